/*
 * Shows sentences one at a time with a word replaced by dashes, which the pupil types into a box
 * or picks from a list, according to JeuEcrire in the shared state. construit prepares the screen,
 * then lblSuite_Click lays out the sentence for the word at NoPhrase, with metEnPage giving both
 * the line breaks and the place of the box. The answers go through message to ouiMessage, which
 * calls motSuivant; that runs lblSuite_Click again or ends with laFin. MotAidé remembers an error
 * or a letter given, so that a typed word is noted as a fault before NoPhrase moves on.
 */
#include "ecrirmot.h"

#include "exercises/images.h"

#include "common/leavebuttons.h"
#include "common/lexique.h"
#include "common/scaling.h"
#include "platform/appearance.h"

#include <cmath>

namespace melkavi {
namespace {

using platform::QBColor;

constexpr int16_t kTaper = 2, kChoisir = 3;
constexpr int kPhraseLongue = 90;

bool finDeMorceau(QChar c) { return QStringLiteral(". ,;?!:").contains(c); }

} // namespace

MiseEnPage metEnPage(const QString& phrase, int colonnes) {
  MiseEnPage page;
  // phraseATrou writes two dashes more than the word has letters, so even a one-letter word leaves
  // the three sought here.
  const qsizetype trou = phrase.indexOf(QStringLiteral("---"));
  QStringList lignes;
  qsizetype début = 0;
  // A width of 0 would cut empty pieces and the loop would never advance.
  colonnes = std::max(colonnes, 1);
  while (début < phrase.size()) {
    qsizetype coupe = phrase.size() - début;
    if (coupe > colonnes) {
      coupe = colonnes;
      // Searches back from the right edge for the last blank or mark, which stays at the end of
      // its piece. If there is none, the piece is cut at the full width.
      for (qsizetype i = colonnes; i > 0; --i)
        if (finDeMorceau(phrase[début + i - 1])) {
          coupe = i;
          break;
        }
    }
    if (trou >= début && trou < début + coupe) {
      // An empty row precedes each piece, so piece 0 is on row 1 and piece 1 on row 3. "Le ------
      // dort." in 10 columns gives "Le ------ " and "dort.", with the blank at row 1, column 3.
      // Without a blank both stay at -1.
      page.rangée = int(2 * lignes.size() + 1);
      page.colonne = int(trou - début);
    }
    lignes << phrase.mid(début, coupe);
    début += coupe;
  }
  page.légende = u'\n' + lignes.join(QStringLiteral("\n\n"));
  return page;
}

EcrirMot::EcrirMot()
    : CadreJeu(QStringLiteral("EcrirMot"), QStringLiteral("Ecrire des mots"),
               {{120, 6360}, {3480, 6000}, QPointF(7080, 6360), {2160, 6840}, 9600}, 3) {
  lblConsigne.setBackColor(QBColor(1));
  lblConsigne.setForeColor(QBColor(11));

  lblPh.Move(120, 600, 9255, 3015);
  lblPh.setWordWrap(true);
  lblPh.setBackColor(QBColor(1));
  lblPh.setForeColor(Qt::white);
  platform::setFont(lblPh, QStringLiteral("Courier New"), 20.25, true);
  lblPh.setCaption(QStringLiteral(" "));

  lstMots.Move(0, 3720, 855, 345);
  lstMots.setBackColor(QBColor(14));
  lstMots.setColumns(5);
  platform::setFont(lstMots, QStringLiteral("Arial"), 12, true);
  lstMots.setEnabled(false);
  lstMots.setVisible(false);
  lstMots.Click = [this] { lstMots_Click(); };
  // The key code is cancelled, which leaves the list to the mouse.
  lstMots.KeyDown = [](int& k, int) { k = 0; };

  txtRép.Move(0, 0, 1215, 495);
  txtRép.setBackColor(QBColor(14));
  txtRép.setBorderStyle(0);
  txtRép.setVisible(false);
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };

  prépareAide(fraAide, picAide, lblAide,
              {{0, 4440, 4815, 1575}, {4200, 480, 495, 495}, {120, 240, 3855, 975}, QBColor(10)});
  picAide.Click = [this] { picAide_Click(); };

  imaBoutonLett.Move(5400, 6240, 495, 495);
  imaBoutonLett.setStretch(true);
  imaBoutonLett.setPicture(images::aideLettre());
  imaBoutonLett.setVisible(false);
  imaBoutonLett.Click = [this] { imaBoutonLett_Click(); };
  lblInfBout.Move(4800, 6720, 1815, 255);
  lblInfBout.setCaption(QStringLiteral("Pour avoir une lettre"));
  lblInfBout.setAutoSize(true);
  lblInfBout.setBackColor(QBColor(15));
  lblInfBout.setForeColor(QBColor(9));
  lblInfBout.setAlignment(platform::vbCenter);
  platform::setFont(lblInfBout, QStringLiteral("Times New Roman"), 8.25, true);
  lblInfBout.setVisible(false);
  imaBoutonLett.MouseMove = [this](int, int, double, double) {
    imaBoutonLett.setBorderStyle(1);
    lblInfBout.setVisible(true);
  };

  lblBidon.Move(6120, 5760, 255, 255);
  lblBidon.setAutoSize(true);
  platform::setFont(lblBidon, QStringLiteral("Courier New"), 8.25);
  lblBidon.setVisible(false);
}

bool EcrirMot::révision() const { return état().ModeRévision == 1; }

bool EcrirMot::ChargeJeu(platform::TextFile& bloc) {
  const Etat& e = état();
  const double n = bloc.readNumber();
  // Read as a plain number so that a fraction can be refused as well as a count outside 1 to 40.
  if (n < 1 || n > 40 || n != int(n))
    return false;
  MotsAEcrire.clear();
  for (int i = 0; i < int(n); ++i) {
    const QString mot = bloc.readItem();
    // A word its sentence does not hold would leave no blank to fill.
    const qsizetype k = e.MotsModule.indexOf(mot);
    if (k < 0 || !e.PhrasesMots.value(k).contains(mot))
      return false;
    MotsAEcrire << mot;
  }
  return true;
}

void EcrirMot::construit() {
  Etat& e = état();
  NoPhrase = NbLettres = MotAidé = 0;
  TaillePh = int16_t(std::lround(lblPh.FontSize()));
  if (révision()) {
    picRetour.setVisible(false);
    picInfos.setVisible(false);
    // The revision has no block to read, so its words come from the shared state, and JeuEcrire is
    // used as it stands there.
    MotsAEcrire = e.MotsAEcrire;
  } else {
    e.JeuEcrire = e.ListeJeux.value(e.NoEtape);
  }
  const int n = int(MotsAEcrire.size());
  QString annonce = QStringLiteral("Je vais te présenter") + platform::numberText(n).prepend(u' ') +
                    (n <= 1 ? QStringLiteral(" phrase.") : QStringLiteral(" phrases."));
  if (e.JeuEcrire == kChoisir)
    annonce += QString::fromUtf8("\nDans chaque phrase, il manquera un mot que tu devras trouver dans la liste jaune.");
  else if (n == 1)
    annonce += QString::fromUtf8("\nIl y manquera un mot que tu devras écrire.");
  else
    annonce += QString::fromUtf8("\nDans chaque phrase, il manquera un mot que tu devras écrire.");

  if (e.JeuEcrire == kChoisir) {
    // The list needs room, so the sentence gets half the height and a smaller font: 20.25 points
    // give 10 + 2 = 12.
    TaillePh = int16_t(std::floor(lblPh.FontSize() / 2) + 2);
    lblPh.setFontSize(TaillePh);
    lblPh.setHeight(std::floor(lblPh.Height() / 2));
    // The list fills the space between the sentence and the help frame, so the label must have its
    // new height first.
    lstMots.Move(0, lblPh.Top() + lblPh.Height(), ScaleWidth(), fraAide.Top() - lblPh.Top() - lblPh.Height());
    for (const QString& mot : e.MotsModule)
      lstMots.AddItem(mot);
    // Each threshold passed takes one step off the font: 36 words pass 24, 29 and 34, so three
    // steps of 2 scaled points.
    const int paliers = (e.NbMotsModule() > 24) + (e.NbMotsModule() > 29) + (e.NbMotsModule() > 34) +
                        (e.NbMotsModule() > 39);
    lstMots.setFontSize(lstMots.FontSize() - 2 * common::RapportX * paliers);
    lstMots.setVisible(true);
  }
  platform::setFont(txtRép, lblPh.FontName(), lblPh.FontSize(), true);
  lblConsigne.setCaption(annonce);
}

QString EcrirMot::phraseATrou(const QString& phrase, const QString& mot) {
  const qsizetype p = phrase.indexOf(mot);
  // An unknown or empty word returns the sentence unchanged. Otherwise only the first occurrence
  // is replaced: "Le chat dort" with "chat" becomes "Le ------ dort".
  if (p < 0 || mot.isEmpty())
    return phrase;
  return phrase.left(p) + QString(mot.size() + 2, u'-') + phrase.mid(p + mot.size());
}

void EcrirMot::lblSuite_Click() {
  const Etat& e = état();
  const QString mot = motCourant();
  // IndMot is the word's place in the module's lists, used here for the sentence and in
  // picAide_Click for the definition.
  if (const qsizetype k = e.MotsModule.indexOf(mot); k >= 0)
    IndMot = int16_t(k);
  const QString phrase = phraseATrou(e.PhrasesMots.value(IndMot), mot);

  lblPh.setFontSize(phrase.size() <= kPhraseLongue ? TaillePh : TaillePh - 2 * common::RapportX);
  lblBidon.setFontSize(lblPh.FontSize());
  lblBidon.setFontName(lblPh.FontName());
  lblBidon.setFontBold(true);
  txtRép.setFontSize(lblPh.FontSize());
  // Courier New gives all characters one width, so a single "m" in the sentence's font measures
  // the grid of columns and rows. The font must be set before the measure is read.
  lblBidon.setCaption(QStringLiteral("m"));
  const double w = lblBidon.Width(), h = lblBidon.Height();
  // One layout places the lines and the box, so the box covers the blank
  // wherever the line breaks fall.
  const MiseEnPage page = metEnPage(phrase, int(std::floor(lblPh.Width() / w)));
  lblPh.setCaption(page.légende);
  const int l = int(mot.size() + 2);
  // The box is as wide as the dashes, with one more column from ten letters up: "chat" takes 6, a
  // ten-letter word 13. When picking from the list it is placed now but shown only once the word
  // is found.
  txtRép.Move(lblPh.Left() + page.colonne * w, lblPh.Top() + page.rangée * h, w * (l > 11 ? l + 1 : l), h);

  if (état().JeuEcrire == kChoisir) {
    lstMots.setEnabled(true);
    lblConsigne.setCaption(QString::fromUtf8("Clique sur le mot qui manque dans la phrase."));
  } else {
    txtRép.setText(QString());
    txtRép.setVisible(true);
    txtRép.SetFocus();
    imaBoutonLett.setVisible(true);
    lblConsigne.setCaption(QString::fromUtf8("Dans la fenêtre jaune, écris le mot qui manque,\net appuie sur ENTREE."));
  }
  lblConsigne.setForeColor(QBColor(14));
  picSuite.setVisible(false);
  fraAide.setVisible(true);
}

void EcrirMot::txtRép_KeyPress(int& KeyAscii) {
  if (boîteAffichée()) {
    KeyAscii = 0;
    return;
  }
  const QString mot = motCourant();
  switch (KeyAscii) {
  case 8:
    // The key itself is let through, so that the text box deletes its letter while the count
    // follows, never below 0.
    NbLettres = int16_t(std::max(0, NbLettres - 1));
    return;
  case 13:
    KeyAscii = 0;
    if (txtRép.Text() == mot)
      message(6, QStringLiteral("Exact"), QStringLiteral("C'est le bon mot."), 9, QStringLiteral("Suite"));
    else
      message(5, QStringLiteral("Erreur"), QStringLiteral("Ce n'est pas le bon mot."), 12);
    return;
  case 27:
    KeyAscii = 0;
    termine(Fin::Echap);
    return;
  // The marks ! , . ; ? and ^ are dropped without being judged as wrong letters.
  case 33: case 44: case 46: case 59: case 63: case 94:
    KeyAscii = 0;
    return;
  default:
    break;
  }
  if (lettreTapée(KeyAscii, mot, NbLettres) == Lettre::Fausse)
    message(5, QStringLiteral("Erreur"), QStringLiteral("Ce n'est pas la bonne lettre."), 12);
}

void EcrirMot::imaBoutonLett_Click() {
  if (boîteAffichée() || !txtRép.Visible())
    return;
  const QString mot = motCourant();
  // The next letter is taken from the text present in the box. With "ch" typed for "chat",
  // NbLettres is 3 and "a" is added; a full word gains nothing and the count steps back.
  NbLettres = int16_t(txtRép.Text().size() + 1);
  if (NbLettres > mot.size()) {
    --NbLettres;
  } else {
    txtRép.setText(txtRép.Text() + mot.mid(NbLettres - 1, 1));
    txtRép.setSelStart(int(txtRép.Text().size()));
    // A first letter is not noted at once, but MotAidé below makes ouiMessage note the word when
    // it is completed.
    if (NbLettres != 1)
      noteMot();
  }
  txtRép.SetFocus();
  MotAidé = 1;
}

void EcrirMot::picAide_Click() {
  if (boîteAffichée())
    return;
  picAide.setVisible(false);
  fraAide.setCaption(QStringLiteral("La définition du mot est :"));
  lblAide.setCaption(u'\n' + common::lexique::définitionSeule(état().DéfinitionsMots.value(IndMot)));
  lblAide.setVisible(true);
  if (txtRép.Visible())
    txtRép.SetFocus();
}

void EcrirMot::lstMots_Click() {
  // The index test also keeps the reset to -1 below from being judged, should it raise Click
  // again.
  if (!lstMots.Enabled() || lstMots.ListIndex() < 0 || boîteAffichée())
    return;
  const QString choisi = lstMots.Text();
  lstMots.setListIndex(-1);   // so that the same word clicked again is judged again
  if (choisi == motCourant()) {
    txtRép.setText(choisi);
    txtRép.setBackColor(QBColor(1));
    txtRép.setForeColor(QBColor(10));
    // lblBidon sizes itself to the word and lends its height to the box; lblSuite_Click puts "m"
    // back before it measures again.
    lblBidon.setCaption(choisi);
    txtRép.setHeight(lblBidon.Height());
    txtRép.setVisible(true);
    message(4, QStringLiteral("Exact"), QStringLiteral("C'est le bon mot."), 9, QStringLiteral("Suite"));
  } else {
    message(2, QStringLiteral("Attention"), QStringLiteral("Ce n'est pas le bon mot."), 12);
  }
}

void EcrirMot::noteMot() { état().noteFaute(motCourant()); }

void EcrirMot::ouiMessage(int16_t étatBoîte) {
  switch (étatBoîte) {
  case 4:
  case 6:
    fermeBoîte();
    NbLettres = 0;
    lblAide.setVisible(false);
    picAide.setVisible(true);
    fraAide.setCaption(QStringLiteral("AIDE"));
    if (étatBoîte == 4) {
      txtRép.setText(QString());
      txtRép.setVisible(false);
    } else if (MotAidé == 1) {
      // This must come before motSuivant, which clears MotAidé and moves NoPhrase, and so the word
      // that noteMot records.
      noteMot();
    }
    motSuivant();
    return;
  case 5:
    // A wrong letter or word marks the word as helped, so it is noted even if the pupil then
    // writes it correctly.
    MotAidé = 1;
    fermeBoîte();
    return;
  default:
    fermeBoîte();
  }
}

void EcrirMot::motSuivant() {
  ++NoPhrase;
  AfficheScore();
  MotAidé = 0;
  if (NoPhrase < MotsAEcrire.size())
    lblSuite_Click();
  else
    laFin();
}

void EcrirMot::laFin() {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblPh, &lstMots, &fraAide, &lblConsigne,
                                                                         &txtRép, &imaBoutonLett})
    c->setVisible(false);
  // The revision ends at once, without the closing message.
  if (révision()) {
    termine(Fin::Suite);
    return;
  }
  const QString texte = état().JeuEcrire == kChoisir ? QString::fromUtf8("Tu as écrit les mots.")
                                                       : QString::fromUtf8("Tu as trouvé les mots.");
  message(3, QString::fromUtf8("Terminé"), texte, 4, QStringLiteral("Suite"), false);
}

void EcrirMot::aprèsFermeture() {
  // When picking from the list, the box only displays the word found, so it must not receive the
  // focus.
  if (txtRép.Visible() && état().JeuEcrire != kChoisir)
    txtRép.SetFocus();
}

void EcrirMot::Form_MouseMove(int button, int shift, double x, double y) {
  CadreJeu::Form_MouseMove(button, shift, x, y);
  imaBoutonLett.setBorderStyle(0);
  lblInfBout.setVisible(false);
}

} // namespace melkavi
