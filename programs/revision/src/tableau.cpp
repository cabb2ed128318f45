/*
 * Plays a table exercise in which the pupil finds or writes the contents or the headers. prépare
 * reads the line into t_, checks it, sizes the flags, lays out the labels and makes the first
 * request; after that, clicks and the Enter key drive the game. The text is in the labels from the
 * start, hidden by having the colour of its background, so showing it is a change of colour.
 * justes_ counts right answers and also picks the next question or cell, and the exercise ends
 * when it reaches cible(). courante_ holds the cell or header being written, or -1.
 */
#include "tableau.h"

#include "images.h"

#include "common/routines.h"
#include "common/scaling.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"

#include <algorithm>
#include <cmath>

namespace revision {
namespace {

using platform::QBColor;

constexpr int kVert = 2, kMarron = 4, kBleuClair = 9, kBlanc = 15, kJauneClair = 14;
// The table's sizes that the editor allows.
constexpr int kMinCôté = 2, kMaxCôté = 6;
// The font pictures never make the table's labels smaller than this.
constexpr double kPlancher = 10;
// The yellow list's columns and font size stay within these bounds.
constexpr int kMaxColonnesListe = 6;
constexpr double kMinPoliceListe = 6, kMaxPoliceListe = 24;

const QString kDéjàRemplie = QString::fromUtf8("Cette case est déjà remplie.");

} // namespace

Tableau::Tableau()
    : Joueur(QStringLiteral("Tableau"), QStringLiteral("Tableau"), QString::fromUtf8("lblAppréciation"),
             QString::fromUtf8("Arrêter")) {
  finSansCouleur();
  lblConsigne.Move(120, 120, 9135, 1455);
  const auto enTête = [](platform::Label& l, double gauche, double largeur) {
    l.Move(gauche, 1680, largeur, 375);
    l.setBorderStyle(1);
    l.setAlignment(platform::vbCenter);
    platform::setFont(l, QStringLiteral("Arial"), 10, true);
  };
  // Only element 0 of each array is set up here; prépare loads the others and disposeTableau
  // places them.
  enTête(lblLignes(0), 120, 1455);
  enTête(lblColonnes(0), 1800, 1335);
  enTête(lblCases(0), 3360, 1335);
  lblQ.Move(120, 2880, 9135, 735);
  lblQ.setBackColor(QBColor(kJauneClair));
  lblQ.setForeColor(platform::RGB(0, 0, 255));
  lblQ.setAlignment(platform::vbCenter);
  lblQ.setWordWrap(true);
  platform::setFont(lblQ, QStringLiteral("Arial"), 11.25, true, true);
  lblQ.setVisible(false);
  lstChoixRép.Move(120, 4320, 9135, 1410);
  lstChoixRép.setBackColor(platform::RGB(255, 255, 0));
  lstChoixRép.setForeColor(platform::RGB(0, 0, 255));
  platform::setFont(lstChoixRép, QStringLiteral("Arial"), 12, true, true);
  // Sorted, so that the order of the elements does not give away their cells.
  lstChoixRép.setSorted(true);
  lstChoixRép.setColumns(3);
  lstChoixRép.setVisible(false);
  txtRép.Move(240, 5160, 1335, 375);
  txtRép.setBackColor(QBColor(12));
  txtRép.setAlignment(platform::vbCenter);
  platform::setFont(txtRép, QStringLiteral("Arial"), 10, true);
  txtRép.setVisible(false);
  imaStop.Move(0, 5880, 480, 480);
  imaPolMoins.Move(1200, 6060, 255, 255);
  imaPolPlus.Move(2400, 6060, 255, 255);
  imaDblFl.Move(3600, 6060, 255, 255);
  imaDblFl.setStretch(true);
  imaDblFl.setPicture(image(Image::DoubleFl));
  imaDblFl.setVisible(false);
  imaPolPlus.setVisible(true);
  imaPolMoins.setVisible(true);
  lblInfoBoutons.setAutoSize(true);
  lblInfoBoutons.setBackColor(platform::RGB(255, 255, 225));
  platform::setFont(lblInfoBoutons, QStringLiteral("Arial"), 6, false);
  lblInfoBoutons.setVisible(false);
  // Wide enough for the score of a long revision.
  lblScore.Move(5640, 5880, 2400, 1000);
  platform::setFont(lblScore, QStringLiteral("Arial"), 8.25, true);
  imaNon.Move(2880, 3600, 3375, 2415);

  lblCases.Click = [this](int k) { lblCases_Click(k); };
  lblColonnes.Click = [this](int j) { lblColonnes_Click(j); };
  lblLignes.Click = [this](int i) { lblLignes_Click(i); };
  lstChoixRép.Click = [this] { lstChoixRép_Click(); };
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  imaDblFl.MouseUp = [this](int b, int, double, double) { imaDblFl_MouseUp(b); };
  imaPolPlus.Click = [this] { changePolice(1); };
  imaPolMoins.Click = [this] { changePolice(-1); };
  // The caption is set first because the label sizes itself to it, and its width and height place
  // it. With àDroite the right edge stays at 4455 scaled units and the text extends to the left.
  // The handlers copy this lambda, since it is gone once the constructor returns.
  const auto info = [this](platform::Image& ima, const char* texte, bool àDroite) {
    ima.setBorderStyle(1);
    lblInfoBoutons.setCaption(QString::fromUtf8(texte));
    const double gauche = àDroite ? 960 * common::RapportX + 3495 * common::RapportX - lblInfoBoutons.Width()
                                  : ima.Left();
    lblInfoBoutons.Move(gauche, ima.Top() - lblInfoBoutons.Height());
    lblInfoBoutons.setVisible(true);
  };
  imaPolMoins.MouseMove = [this, info](int, int, double, double) {
    info(imaPolMoins, "Diminuer la taille des lettres", false);
  };
  imaPolPlus.MouseMove = [this, info](int, int, double, double) {
    info(imaPolPlus, "Augmenter la taille des lettres", false);
  };
  imaDblFl.MouseMove = [this, info](int, int, double, double) {
    info(imaDblFl, "Modifier les colonnes de la liste jaune", true);
  };
}

void Tableau::prépare(const QString& ligne) {
  t_ = LigneExercice16::lis(ligne);
  // Must come before the flags and labels are made: both are sized from counts that are only
  // bounded here.
  vérifie();
  // Type 2 needs no such filter: with drapeau 0 it asks the chosen cells in turn, and a repeated
  // one is just asked again.
  if (t_.typeQuestion == 4) {
    // A cell chosen twice could be written only once.
    QList<int16_t> uniques;
    for (int16_t k : t_.choisies)
      if (!uniques.contains(k))
        uniques << k;
    t_.choisies = uniques;
    t_.drapeau = 1;
  }
  justes_ = 0;
  courante_ = indexChoisi_ = -1;
  choisi_.clear();
  // Type 3 starts with the cells shown and the headers to find; the other types start the other
  // way round.
  montrées_.assign(size_t(nc() * nr()), t_.typeQuestion == 3);
  colonnesTrouvées_.assign(size_t(nc()), t_.typeQuestion != 3);
  rangéesTrouvées_.assign(size_t(nr()), t_.typeQuestion != 3);
  for (int j = 1; j < nc(); ++j)
    lblColonnes.Load(j);
  for (int i = 1; i < nr(); ++i)
    lblLignes.Load(i);
  for (int k = 1; k < nc() * nr(); ++k)
    lblCases.Load(k);
  // Reads montrées_ for the text colours, and prochaineDemande needs the positions set here, so
  // the order matters.
  disposeTableau();
  consigneTableau();
  ajouteFiche(QStringLiteral("6 Tableau :") + kLivre + u'2' + QString(5, u' ') + kLivre + QStringLiteral("  ") +
              t_.consigne + QString(4, u' ') + kLivre + QString(6, u' ') + kLivre);
  prochaineDemande();
}

// Counts and cell numbers that the table cannot hold make a line that
// cannot be played.
void Tableau::vérifie() const {
  // Cells are numbered from 0: 3 columns and 4 rows allow 0 to 11.
  const int cases = nc() * nr();
  const auto dansLeTableau = [cases](int k) { return k >= 0 && k < cases; };
  const auto côté = [](int n) { return n >= kMinCôté && n <= kMaxCôté; };
  bool bon = côté(nc()) && côté(nr());
  switch (t_.typeQuestion) {
  case 0:
    bon = bon && !t_.questions.isEmpty() &&
          std::all_of(t_.questions.begin(), t_.questions.end(),
                      [&](const LigneExercice16::Question& q) { return dansLeTableau(q.cellule); });
    break;
  case 1: break;
  case 2:
  case 4:
    // With drapeau set, type 2 has the whole table as its target and needs no chosen cells.
    if (t_.typeQuestion == 4 || t_.drapeau == 0)
      bon = bon && !t_.choisies.isEmpty() && std::all_of(t_.choisies.begin(), t_.choisies.end(), dansLeTableau);
    break;
  // Without drapeau each header needs its radical, columns first: 3 columns and 4 rows take 7.
  case 3: bon = bon && (t_.drapeau != 0 || t_.radicaux.size() == nc() + nr()); break;
  default: bon = false;
  }
  if (!bon)
    throw LigneInvalide();
}

bool Tableau::choixParLÉlève() const { return t_.typeQuestion == 4 || (t_.typeQuestion == 2 && t_.drapeau != 0); }

// How many right answers end the exercise: for 3 columns and 4 rows, 7 headers in type 3 and 12
// cells in type 1.
int Tableau::cible() const {
  switch (t_.typeQuestion) {
  case 0: return int(t_.questions.size());
  case 3: return nc() + nr();
  case 4: return int(t_.choisies.size());
  case 2: return t_.drapeau != 0 ? nc() * nr() : int(t_.choisies.size());
  default: return nc() * nr();
  }
}

void Tableau::disposeTableau() {
  // One share more than the columns, for the row names: 3 columns on a width of 9135 get 2283.75
  // each.
  const double w = lblConsigne.Width() / (nc() + 1);
  platform::Label& colonne0 = lblColonnes(0);
  platform::Label& rangée0 = lblLignes(0);
  platform::Label& case0 = lblCases(0);
  colonne0.Move(lblConsigne.Left() + w, colonne0.Top(), w, colonne0.Height());
  rangée0.Move(lblConsigne.Left(), colonne0.Top() + rangée0.Height(), w, rangée0.Height());
  case0.Move(colonne0.Left(), rangée0.Top(), w, case0.Height());
  const auto montre = [](platform::Label& l, int fond, int texte, const QString& légende) {
    l.setBackColor(QBColor(fond));
    l.setForeColor(QBColor(texte));
    l.setCaption(légende);
    l.setVisible(true);
  };
  const bool type3 = t_.typeQuestion == 3;
  // In type 3 the name is written in its own background colour, so it is there but cannot be read;
  // with drapeau set, jugeEnTête compares with this caption.
  for (int j = 0; j < nc(); ++j) {
    lblColonnes(j).Move(colonne0.Left() + j * w, colonne0.Top(), w, colonne0.Height());
    montre(lblColonnes(j), kVert, type3 ? kVert : kJauneClair, t_.colonnes[j]);
  }
  for (int i = 0; i < nr(); ++i) {
    lblLignes(i).Move(rangée0.Left(), rangée0.Top() + i * rangée0.Height(), w, rangée0.Height());
    montre(lblLignes(i), kMarron, type3 ? kMarron : kJauneClair, t_.rangées[i]);
  }
  for (int j = 0; j < nc(); ++j)
    for (int i = 0; i < nr(); ++i) {
      // Column by column: with 4 rows, column 2 and row 1 give 9, and réponseCase goes back with 9
      // / 4 = 2 and 9 % 4 = 1.
      const int k = j * nr() + i;
      // The rows are stepped by the column header's height; cells stay level with their names
      // because the constructor gives all three kinds of label the same height.
      lblCases(k).Move(case0.Left() + j * w, colonne0.Top() + (i + 1) * colonne0.Height(), w, case0.Height());
      montre(lblCases(k), kBlanc, montrées_[size_t(k)] ? kBleuClair : kBlanc, t_.cellules[k]);
    }
  const double sousLeTableau = lblLignes(nr() - 1).Top() + rangée0.Height();
  switch (t_.typeQuestion) {
  case 0:
    lblQ.Move(lblQ.Left(), sousLeTableau);
    lblQ.setVisible(true);
    break;
  case 1:
    lstChoixRép.Move(lstChoixRép.Left(), sousLeTableau, lstChoixRép.Width(), imaStop.Top() - sousLeTableau);
    for (const QString& c : t_.cellules)
      lstChoixRép.AddItem(c);
    lstChoixRép.setVisible(true);
    break;
  case 4:
    // The cells that are not asked are shown from the start; marked as shown, they also refuse a
    // click.
    for (int k = 0; k < nc() * nr(); ++k)
      if (!t_.choisies.contains(int16_t(k))) {
        montrées_[size_t(k)] = true;
        lblCases(k).setForeColor(QBColor(kBleuClair));
      }
    [[fallthrough]];
  case 2: txtRép.Move(txtRép.Left(), txtRép.Top(), case0.Width(), case0.Height()); break;
  default: break;
  }
}

void Tableau::consigneTableau() {
  QString suite;
  switch (t_.typeQuestion) {
  case 0:
    suite = QString::fromUtf8("Dans le cadre jaune, apparaît la première question.\n\nTu répondras en cliquant "
                              "sur la case blanche qui doit contenir la réponse.");
    break;
  case 1:
    suite = QString::fromUtf8("Remplis le tableau en cliquant sur un élément de la liste jaune puis en cliquant "
                              "sur la bonne case blanche.");
    imaDblFl.setVisible(true);
    break;
  case 3:
    suite = QString::fromUtf8("Clique sur une case verte ou une case marron.\n\nDans la case rouge qui apparaît, "
                              "écris ce qu'il faut et valide avec ENTREE");
    break;
  default:
    suite = choixParLÉlève()
                ? QString::fromUtf8("Clique sur la case blanche que tu veux remplir.\n\nDans la case rouge qui "
                                    "apparaît, écris ce qu'il faut et valide avec ENTREE")
                : QString::fromUtf8("Ecris ce qu'il faut dans la case rouge.\n\nValide avec ENTREE.");
  }
  lblConsigne.setCaption(t_.consigne + QStringLiteral("\n\n") + suite);
}

void Tableau::prochaineDemande() {
  if (t_.typeQuestion == 0) {
    lblQ.setCaption(t_.questions[justes_].question);
  } else if (t_.typeQuestion == 4 || (t_.typeQuestion == 2 && t_.drapeau == 0)) {
    // For type 4 this is reached only at the start, with justes_ at 0: it offers the first chosen
    // cell, and later ones wait for a click.
    choisitCase(t_.choisies[justes_]);
  }
}

void Tableau::choisitCase(int k) {
  txtRép.Move(lblCases(k).Left(), lblCases(k).Top());
  montreBoîte();
  courante_ = k;
}

// The red box stands over the cell or the name it is written in.
void Tableau::montreBoîte() {
  txtRép.ZOrder(0);
  txtRép.setVisible(true);
}

void Tableau::montre(int k) {
  montrées_[size_t(k)] = true;
  lblCases(k).setForeColor(QBColor(kBleuClair));
}

// The item of an answer on a cell names the column and the row of the cell
// `nommée`.
void Tableau::réponseCase(int k, bool bon, const QString& réponse, int nommée) {
  // A wrong click in type 0 names the expected cell here while `réponse` holds the content of the
  // clicked one; elsewhere both are the same cell.
  const QString lieu = QString(9, u' ') + t_.colonnes[nommée / nr()] + QStringLiteral(" - ") +
                       t_.rangées[nommée % nr()] + QString::fromUtf8(" - Réponse : ");
  if (bon) {
    juste(u'3' + lieu + t_.cellules[k] + QStringLiteral(" >> : exact") + kLivre);
    // Only right answers count, and callers compare justes_ with cible() after this call.
    ++justes_;
  } else {
    faux(u'4' + lieu + réponse.toUpper() + QStringLiteral(" >> faux") + kLivre);
  }
}

void Tableau::fin(const char* texte) {
  imaStop.setVisible(false);
  lblQ.setVisible(false);
  txtRép.setVisible(false);
  termine(QStringLiteral("\n") + QString::fromUtf8(texte) + QStringLiteral("\n\nClique ici pour continuer."));
}

void Tableau::lblCases_Click(int k) {
  if (Fini())
    return;
  switch (t_.typeQuestion) {
  case 0: {
    // An answered cell stays open: a later question with the same answer
    // can still be answered.
    const int attendue = t_.questions[justes_].cellule;
    // The cell number decides, not the content: another cell with the same text is wrong.
    if (k != attendue) {
      réponseCase(k, false, t_.cellules[k], attendue);
      montreNon(0.5f);
      return;
    }
    montre(k);
    réponseCase(k, true, QString(), k);
    if (justes_ < cible()) {
      prochaineDemande();
      return;
    }
    for (int c = 0; c < nc() * nr(); ++c)
      montre(c);
    fin("Tu as répondu à toutes les questions.");
    return;
  }
  case 1:
    if (montrées_[size_t(k)]) {
      platform::MsgBox(QString::fromUtf8("Cette case a déjà été remplie."), platform::vbExclamation);
      return;
    }
    // Contents are compared, so equal elements fit any cell with that text. Before the first
    // choice choisi_ is empty, and a click on a cell with text counts as wrong.
    if (t_.cellules[k] != choisi_) {
      réponseCase(k, false, choisi_, k);
      lstChoixRép.setVisible(false);
      montreNon(0.5f);
      lstChoixRép.setVisible(true);
      return;
    }
    montre(k);
    // Blanked rather than removed: the item is used up, and lstChoixRép_Click passes over empty
    // items.
    lstChoixRép.setList(indexChoisi_, QString());
    réponseCase(k, true, QString(), k);
    if (justes_ == cible())
      fin("Tu as rempli toutes les cases.");
    return;
  case 2:
  case 4:
    // In type 2 with drapeau 0 the box already stands on the cell to fill, and clicks are ignored.
    if (!choixParLÉlève())
      return;
    if (montrées_[size_t(k)]) {
      platform::MsgBox(kDéjàRemplie, platform::vbExclamation);
      return;
    }
    choisitCase(k);
    txtRép.SetFocus();
    return;
  default: return;
  }
}

void Tableau::lstChoixRép_Click() {
  const int i = lstChoixRép.ListIndex();
  if (i < 0 || lstChoixRép.List(i).isEmpty())
    return;
  choisi_ = lstChoixRép.List(i);
  indexChoisi_ = i;
}

void Tableau::lblColonnes_Click(int j) { enTête(true, j); }

void Tableau::lblLignes_Click(int i) { enTête(false, i); }

void Tableau::enTête(bool colonne, int j) {
  if (Fini() || t_.typeQuestion != 3)
    return;
  if ((colonne ? colonnesTrouvées_ : rangéesTrouvées_)[size_t(j)]) {
    platform::MsgBox(kDéjàRemplie, platform::vbExclamation);
    return;
  }
  const platform::Label& l = colonne ? lblColonnes(j) : lblLignes(j);
  // Takes the header's width too, since disposeTableau sizes the box only for types 2 and 4.
  txtRép.Move(l.Left(), l.Top(), l.Width());
  montreBoîte();
  txtRép.SetFocus();
  colonneEnCours_ = colonne;
  // Here courante_ is a column or row number, not a cell, and colonneEnCours_ tells which.
  courante_ = j;
}

void Tableau::txtRép_KeyPress(int& KeyAscii) {
  refuseLivre(KeyAscii);
  // 13 is Enter; a negative courante_ means that no box is waiting for an answer.
  if (KeyAscii != 13 || Fini() || courante_ < 0)
    return;
  t_.typeQuestion == 3 ? jugeEnTête() : jugeCase();
}

void Tableau::jugeCase() {
  const QString réponse = txtRép.Text().trimmed();
  const QString& contenu = t_.cellules[courante_];
  if (réponse != contenu) {
    réponseCase(courante_, false, réponse, courante_);
    // The answer has already counted as wrong. A partial one gets this hint instead of the
    // picture, and so does an empty one, which any string contains. The box stays on the cell for
    // another try.
    if (contenu.contains(réponse))
      platform::MsgBox(QString::fromUtf8("Ta réponse est une partie de la réponse attendue."),
                       platform::vbExclamation);
    else
      montreNon(0.5f);
    return;
  }
  txtRép.setText(QString());
  txtRép.setVisible(false);
  montre(courante_);
  réponseCase(courante_, true, QString(), courante_);
  // Cleared before prochaineDemande, which sets it to the next cell.
  courante_ = -1;
  if (justes_ == cible())
    fin("Tu as rempli toutes les cases demandées.");
  else if (!choixParLÉlève())
    prochaineDemande();
}

void Tableau::jugeEnTête() {
  const QString réponse = txtRép.Text().trimmed();
  const int j = courante_;
  platform::Label& l = colonneEnCours_ ? lblColonnes(j) : lblLignes(j);
  // With drapeau the name must match exactly; without it the answer need only contain the radical,
  // so "chant" accepts "chantons".
  const bool bon = t_.drapeau != 0 ? réponse == l.Caption()
                                   : réponse.contains(t_.radicaux[colonneEnCours_ ? j : nc() + j]);
  if (!bon) {
    faux(u'4' + QString(9, u' ') + réponse.toUpper() + QStringLiteral(" >> faux") + kLivre);
    montreNon(0.5f);
    return;
  }
  (colonneEnCours_ ? colonnesTrouvées_ : rangéesTrouvées_)[size_t(j)] = true;
  // The name from the exercise line becomes readable, not the pupil's own form.
  l.setForeColor(QBColor(kJauneClair));
  juste(u'3' + QString(9, u' ') + réponse + QString::fromUtf8(" >> : accepté") + kLivre);
  txtRép.setText(QString());
  txtRép.setVisible(false);
  courante_ = -1;
  if (++justes_ == cible())
    fin("Tu as rempli toutes les cases demandées.");
}

// Columns and size change together or not at all: from 3 columns and 12 points, three left clicks
// give 6 and 6, two right clicks 1 and 16.
void Tableau::imaDblFl_MouseUp(int bouton) {
  int colonnes = lstChoixRép.Columns();
  double taille = lstChoixRép.FontSize();
  if (bouton == platform::vbLeftButton && colonnes < kMaxColonnesListe && taille - 2 >= kMinPoliceListe)
    ++colonnes, taille -= 2;
  else if (bouton == platform::vbRightButton && colonnes > 1 && taille + 2 <= kMaxPoliceListe)
    --colonnes, taille += 2;
  else
    return;
  lstChoixRép.setColumns(colonnes);
  lstChoixRép.setFontSize(taille);
}

void Tableau::changePolice(int pas) {
  // Read from one label and given to all, so the three arrays keep one size. Rounding first keeps
  // whole points: 9.75 plus 1 gives 11.
  double taille = std::nearbyint(lblColonnes(0).FontSize()) + pas;
  if (pas < 0 && taille < kPlancher)
    taille = kPlancher;
  for (auto* tableau : {&lblColonnes, &lblLignes, &lblCases})
    for (int i = 0; i < tableau->Count(); ++i)
      (*tableau)(i).setFontSize(taille);
}

// Once the mouse is back on the form, the hint that `info` put up goes away.
void Tableau::Form_MouseMove(int button, int shift, double x, double y) {
  Joueur::Form_MouseMove(button, shift, x, y);
  imaDblFl.setBorderStyle(0);
  lblInfoBoutons.setVisible(false);
}

} // namespace revision
