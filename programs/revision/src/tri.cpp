/*
 * Runs the sorting exercise: fills the big lists with items and intruders, lays out one column per
 * category and judges the clicks. prépare gives each row a code for its origin; a click on the big
 * list turns the code into a chosen item, and a click on a label compares that item's category
 * with the label's index. The choice is held in rangChoisi_ and élémentChoisi_, which are set and
 * cleared together. Placed items are counted, and the finish label ends the exercise when the
 * count reaches the total.
 */
#include "tri.h"

#include "images.h"
#include "lignes.h"

#include "common/routines.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/clock.h"

#include <cmath>

namespace revision {
namespace {

using platform::QBColor;

// What one player holds at most.
constexpr int kMaxParCatégorie = 101, kMaxEléments = 401, kMaxIntrus = 51;
// The smallest size the font pictures leave to the category columns.
constexpr double kPlancher = 6;
constexpr int kRougeClair = 12;

// A row of the big list keeps where it came from: item k is k + 1,
// intruder j is -(j + 1).
int codeElément(int k) { return k + 1; }
// Neither code can be 0, which lblTri_Click writes into a row it has emptied. Item 0 gives 1,
// intruder 0 gives -1.
int codeIntrus(int j) { return -(j + 1); }

} // namespace

Tri::Tri()
    : Joueur(QStringLiteral("Tri"), QStringLiteral("Tri"), QStringLiteral("lblErrTri"),
             QString::fromUtf8("Arrêter")) {
  finSansCouleur();
  // Once finished, the instruction turns light red under the pointer and
  // stays so.
  lblConsigne.MouseMove = [this](int, int, double, double) {
    if (Fini())
      lblConsigne.setBackColor(QBColor(kRougeClair));
  };

  // Element 0 of each control array is also the model for the other columns: disposeColonnes takes
  // top and height from it.
  platform::Shape& cadre = shaTri(0);
  cadre.Move(120, 1560, 9360, 2400);
  cadre.setBorderColor(QBColor(15));
  platform::Label& étiquette = lblTri(0);
  étiquette.Move(220, 1640, 9160, 375);
  étiquette.setAlignment(platform::vbCenter);
  étiquette.setBackColor(platform::RGB(0, 255, 0));
  étiquette.setForeColor(platform::RGB(0, 0, 255));
  platform::setFont(étiquette, QStringLiteral("Arial"), 12, true);
  platform::ListBox& rangés = lstTri(0);
  rangés.Move(220, 2100, 9160, 1760);
  platform::setFont(rangés, QStringLiteral("Arial"), 12, false);

  for (platform::ListBox* l : {&lstTtTri, &lstTtTriAléa}) {
    l->Move(120, 4080, 9360, 2400);
    l->setBackColor(platform::RGB(255, 255, 0));
    l->setColumns(4);
    platform::setFont(*l, QStringLiteral("Arial"), 12, true);
    // Both lists share one handler, which is told which of them was clicked.
    l->Click = [this, l] { lstTtTri_Click(*l); };
  }
  lstTtTri.setSorted(true);
  lstTtTriAléa.setVisible(false);

  lblAppréciation.Move(4800, 6480, 2400, 600);
  platform::setFont(lblAppréciation, QStringLiteral("Arial"), 9.75, true);
  lblCmdTerminéTri.Move(2880, 6540, 1680, 375);
  lblCmdTerminéTri.setCaption(QString::fromUtf8("   Terminé   "));
  lblCmdTerminéTri.setAlignment(platform::vbCenter);
  lblCmdTerminéTri.setBackColor(platform::RGB(255, 255, 0));
  platform::setFont(lblCmdTerminéTri, QStringLiteral("Arial"), 12, true);
  imaColonnes.Move(2160, 6480, 480, 480);
  imaColonnes.setStretch(true);
  imaColonnes.setPicture(image(Image::Colonnes));
  lblInfoBouton.setAutoSize(true);
  lblInfoBouton.setBackColor(platform::RGB(255, 255, 225));
  platform::setFont(lblInfoBouton, QStringLiteral("Arial"), 6, false);
  lblInfoBouton.setVisible(false);
  lblScore.Move(7320, 6480, 2200, 720);

  lblTri.Click = [this](int i) { lblTri_Click(i); };
  // The borders set under the pointer here and below are taken off again by Form_MouseMove.
  lblTri.MouseMove = [this](int i, int, int, double, double) { lblTri(i).setBorderStyle(1); };
  lblCmdTerminéTri.Click = [this] { lblCmdTerminéTri_Click(); };
  lblCmdTerminéTri.MouseMove = [this](int, int, double, double) { lblCmdTerminéTri.setBorderStyle(1); };
  imaColonnes.MouseUp = [this](int bouton, int, double, double) { imaColonnes_MouseUp(bouton); };
  imaColonnes.MouseMove = [this](int, int, double, double) {
    imaColonnes.setBorderStyle(1);
    // The caption comes before the move: the label sizes itself to its text, and that width is
    // needed to end it at the picture's left edge.
    lblInfoBouton.setCaption(QStringLiteral("Boutons droit/gauche >> colonnes"));
    lblInfoBouton.Move(imaColonnes.Left() - lblInfoBouton.Width(), imaColonnes.Top());
    lblInfoBouton.setVisible(true);
  };
}

void Tri::prépare(const QString& ligne) {
  platform::Random::Randomize();
  const LigneExercice11 l = LigneExercice11::lis(ligne);
  const qsizetype k = l.catégories.size();
  if (k < 2 || k > 4 || l.intrus.size() > kMaxIntrus)
    throw LigneInvalide();
  catégories_.clear();
  éléments_.clear();
  for (qsizetype c = 0; c < k; ++c) {
    const LigneExercice11::Catégorie& cat = l.catégories[c];
    if (cat.éléments.size() > kMaxParCatégorie)
      throw LigneInvalide();
    catégories_ << cat.nom;
    // The row codes refer to positions in this list, so its order must not change during the
    // exercise.
    for (const QString& é : cat.éléments)
      éléments_ << Elément{é, int(c)};
  }
  // The limit per category is not enough: four full categories would make 4 x 101 = 404 items,
  // more than the 401 allowed.
  if (éléments_.size() > kMaxEléments)
    throw LigneInvalide();
  ordre_ = l.ordre;
  placés_ = 0;
  rangChoisi_ = élémentChoisi_ = -1;

  // Both lists receive every row; ordre_ decides further down which one is shown.
  for (platform::ListBox* liste : {&lstTtTri, &lstTtTriAléa}) {
    for (int e = 0; e < éléments_.size(); ++e) {
      liste->AddItem(éléments_[e].texte);
      // The sorted list may insert the row anywhere, so the code is attached through NewIndex and
      // not through the loop counter.
      liste->setItemData(liste->NewIndex(), codeElément(e));
    }
    for (int j = 0; j < l.intrus.size(); ++j) {
      liste->AddItem(l.intrus[j]);
      liste->setItemData(liste->NewIndex(), codeIntrus(j));
    }
  }
  lblConsigne.setCaption(QString::fromUtf8(
      "\nLa liste jaune contient des éléments mélangés.\n"
      "Choisis-en un et clique sur l'étiquette verte qui lui correspond.\n"
      "Quand tu auras fini de trier la liste jaune, tu cliqueras sur < Terminé >\n"
      "ATTENTION : il y a des intrus."));
  disposeColonnes();
  if (ordre_ == 0)
    mélange();
  lstTtTri.setVisible(ordre_ != 0);
  lstTtTriAléa.setVisible(ordre_ == 0);
  ajouteFiche(QStringLiteral("6 Tri :") + kLivre + u'2' + QString(5, u' ') + kLivre);
}

void Tri::disposeColonnes() {
  const int k = int(catégories_.size());
  const double gauche = shaTri(0).Left();
  // The columns share the instruction's width less a margin on both sides: with a margin of 120
  // and a width of 9600, three columns get (9600 - 240) / 3 = 3120 each.
  const double largeur = (lblConsigne.Width() - 2 * gauche) / k;
  std::vector<platform::Control*> réglables;
  for (int i = 0; i < k; ++i) {
    platform::Shape& cadre = shaTri.Load(i);
    platform::Label& étiquette = lblTri.Load(i);
    platform::ListBox& rangés = lstTri.Load(i);
    const double x = gauche + i * largeur;
    cadre.Move(x, shaTri(0).Top(), largeur, shaTri(0).Height());
    étiquette.Move(x + 100, lblTri(0).Top(), largeur - 200, lblTri(0).Height());
    rangés.Move(x + 100, lstTri(0).Top(), largeur - 200, lstTri(0).Height());
    étiquette.setCaption(catégories_[i]);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&cadre, &étiquette, &rangés})
      c->setVisible(true);
    réglables.push_back(&étiquette);
    réglables.push_back(&rangés);
  }
  // The big lists span all the columns and reach down to the top of the stop picture.
  for (platform::ListBox* liste : {&lstTtTri, &lstTtTriAléa})
    liste->Move(gauche, liste->Top(), k * largeur, imaStop.Top() - liste->Top());
  policesRéglables(std::move(réglables), kPlancher);
}

void Tri::mélange() {
  platform::ListBox& liste = lstTtTriAléa;
  QList<std::pair<QString, int>> entrées;
  // Text and code are taken out as a pair, so a shuffled row still knows its origin.
  for (int r = 0; r < liste.ListCount(); ++r)
    entrées << std::pair{liste.List(r), liste.ItemData(r)};
  liste.Clear();
  // Each remaining entry in turn is drawn among those left.
  while (!entrées.isEmpty()) {
    // With 5 entries left, a draw of 0.5 gives 2.5, cut to row 2. The minimum keeps the index
    // valid should the float product reach the size.
    const int r = std::min(int(platform::Random::Rnd() * float(entrées.size())), int(entrées.size()) - 1);
    liste.AddItem(entrées[r].first);
    liste.setItemData(liste.NewIndex(), entrées[r].second);
    entrées.removeAt(r);
  }
}

void Tri::erreur(const QString& texte) {
  lblAppréciation.setCaption(texte);
  lblAppréciation.setVisible(true);
}

void Tri::lstTtTri_Click(platform::ListBox& liste) {
  lblAppréciation.setVisible(false);
  const int rang = liste.ListIndex();
  const QString texte = liste.List(rang).trimmed();
  const int code = liste.ItemData(rang);
  // The former choice is dropped before the tests, so after a click on an intruder or an emptied
  // row a label click has nothing to place.
  rangChoisi_ = élémentChoisi_ = -1;
  if (Fini() || rang < 0 || texte.isEmpty() || code == 0)
    return;
  // An intruder counts as a wrong answer as soon as it is picked, before any label is clicked.
  if (code < 0) {
    faux(u'4' + QString(9, u' ') + texte + QStringLiteral(" >> Intrus : faux") + kLivre);
    common::attente(0.1f);
    erreur(QStringLiteral("Tu as choisi un intrus."));
    return;
  }
  rangChoisi_ = rang;
  // Reverses codeElément: code 3 is item 2.
  élémentChoisi_ = code - 1;
}

void Tri::lblTri_Click(int index) {
  lblAppréciation.setVisible(false);
  if (élémentChoisi_ < 0)
    return;
  const Elément& é = éléments_[élémentChoisi_];
  const QString pièce = QString(9, u' ') + é.texte + QStringLiteral(" >> ") + catégories_[index];
  // After a wrong label the choice stays, so the pupil can try another label without picking the
  // item again.
  if (é.catégorie != index) {
    faux(u'4' + pièce + QStringLiteral(" : faux") + kLivre);
    erreur(QString::fromUtf8("Tu n'as pas placé cet élément dans la bonne colonne."));
    return;
  }
  juste(u'3' + pièce + QStringLiteral(" : juste") + kLivre);
  lstTri(index).AddItem(é.texte);
  // The row is blanked instead of removed. Its empty text and code 0 make lstTtTri_Click ignore
  // it, so an item cannot be placed and counted twice.
  grandeListe().setList(rangChoisi_, QString());
  grandeListe().setItemData(rangChoisi_, 0);
  grandeListe().setListIndex(-1);   // its row, now empty, no longer reads as chosen
  ++placés_;
  rangChoisi_ = élémentChoisi_ = -1;
}

void Tri::lblCmdTerminéTri_Click() {
  lblAppréciation.setVisible(false);
  // Once finished the label has done its work: a further click writes
  // nothing more.
  if (Fini())
    return;
  // Intruders are left out of the count: with 12 items and 9 placed, 3 remain however many
  // intruders the list still shows.
  const int reste = int(éléments_.size()) - placés_;
  if (reste == 0) {
    imaStop.setVisible(false);
    termine(QString::fromUtf8("\nTu as trié tous les éléments possibles.\n\nClique ICI pour continuer."));
    return;
  }
  faux(QString::fromUtf8("4         Terminé trop tôt : faux") + kLivre);
  erreur(QStringLiteral("Il reste encore ") + platform::numberText(reste) + QString::fromUtf8(" élément") +
         (reste > 1 ? QStringLiteral("s") : QString()) + QString::fromUtf8(" à trouver."));
}

void Tri::imaColonnes_MouseUp(int bouton) {
  int colonnes = lstTtTri.Columns();
  // From the initial 4 columns, left clicks give 3, then 2, and stay there; right clicks add one
  // each time. Both lists get the same number, so the hidden one keeps in step.
  if (bouton == platform::vbLeftButton)
    colonnes = std::max(2, colonnes - 1);
  else if (bouton == platform::vbRightButton)
    ++colonnes;
  else
    return;
  lstTtTri.setColumns(colonnes);
  lstTtTriAléa.setColumns(colonnes);
}

void Tri::Form_MouseMove(int button, int shift, double x, double y) {
  Joueur::Form_MouseMove(button, shift, x, y);
  // Bounded by the categories of the current exercise, since disposeColonnes loads one label for
  // each.
  for (int i = 0; i < catégories_.size(); ++i)
    lblTri(i).setBorderStyle(0);
  lblCmdTerminéTri.setBorderStyle(0);
  imaColonnes.setBorderStyle(0);
  lblInfoBouton.setVisible(false);
}

} // namespace revision
