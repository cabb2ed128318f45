/*
 * Lets the pupil fill the coloured runs of a letter grid. ChargeJeu reads and checks the words and
 * the grid, and DessineGrille turns each character of Grille into a cell. A click on a coloured
 * cell sets ChiffreChoisi and MotChoisi and opens the answer frame; txtRép_KeyPress then checks
 * the typing letter by letter and, on Enter, writes the word into the grid. MotChoisi is empty
 * while no word is being written, and the keys and picAide do nothing then. Help comes in two
 * steps, the masked example sentence and then the full one.
 */
#include "motcroix.h"

#include "images.h"

#include "platform/appearance.h"
#include "platform/textcodec.h"

namespace melkavi {

using platform::QBColor;

namespace {
constexpr common::SheetCell kCelluleAide{8595, 3510, 660, 840};
constexpr common::SheetCell kCelluleHelp{8265, 5445, 1095, 975};
constexpr common::SheetCell kCelluleFermer{15, 7635, 1050, 555};
} // namespace

MotCroix::MotCroix()
    : CadreExercice(QStringLiteral("MotCroix"), QStringLiteral("Mots en croix et en couleurs"),
                    {{240, 6600}, {3600, 6120}, QPointF(8280, 6600), {2280, 6840}, 9840, 0}) {
  picSuite.setVisible(false);
  lblLet(0).Move(0, 120, 375, 375);
  lblLet(0).setBackColor(Qt::white);
  lblLet(0).setForeColor(Qt::black);
  lblLet(0).setAlignment(platform::vbCenter);
  platform::setFont(lblLet(0), QStringLiteral("Arial"), 14.25, true);
  lblLet(0).setVisible(false);
  lblLet.Click = [this](int k) { lblLet_Click(k); };

  fraRép.Move(5880, 2640, 3735, 2295);
  fraRép.setCaption(QStringLiteral("Ecris le mot et presse ENTREE"));
  fraRép.setBackColor(QBColor(2));
  fraRép.setForeColor(Qt::white);
  platform::setFont(fraRép, QStringLiteral("Arial"), 9.75, true);
  fraRép.setVisible(false);
  txtRép.Move(240, 360, 3255, 615);
  platform::setFont(txtRép, QStringLiteral("Arial"), 14.25, true);
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  picAide.Move(240, 1320);
  picHelp.Move(2760, 1320);
  picHelp.setVisible(false);
  picFermer.Move(2520, 2040);
  picFermer.setVisible(false);
  // The handlers run long after the loop, so they hold their own copies of the button pointer and
  // the cell; references to the loop variables would dangle.
  for (auto [bouton, cellule] : {std::pair{&picAide, kCelluleAide}, std::pair{&picHelp, kCelluleHelp},
                                 std::pair{&picFermer, kCelluleFermer}}) {
    bouton->setBorderStyle(0);
    bouton->Paint = [b = bouton, c = cellule] { common::paintButtonCell(*b, c); };
    bouton->MouseMove = [b = bouton](int, int, double, double) { b->setBorderStyle(1); };
  }
  picAide.Click = [this] { picAide_Click(); };
  picHelp.Click = [this] { picHelp_Click(); };
  picFermer.Click = [this] { picFermer_Click(); };
  fraRép.MouseMove = [this](int, int, double, double) {
    picAide.setBorderStyle(0);
    picHelp.setBorderStyle(0);
  };

  lblPh.Move(0, 5160, 9495, 855);
  lblPh.setAlignment(platform::vbCenter);
  lblPh.setWordWrap(true);
  lblPh.setBackColor(platform::RGB(0, 0, 128));
  lblPh.setForeColor(platform::colours::vbCyan);
  platform::setFont(lblPh, QStringLiteral("Arial"), 14.25, true);
  lblPh.setVisible(false);

  fraModeEmploi.Move(1440, 2640, 1455, 1215);
  fraModeEmploi.setCaption(QString::fromUtf8("Règle du jeu"));
  fraModeEmploi.setBackColor(platform::RGB(128, 128, 128));
  fraModeEmploi.setForeColor(Qt::white);
  platform::setFont(fraModeEmploi, QStringLiteral("Arial"), 8.25, true);
  imaRègleJeu.Move(480, 300, 495, 495);
  imaRègleJeu.setStretch(true);
  imaRègleJeu.setPicture(images::règleDuJeu());
  imaRègleJeu.Click = [this] { imaRègleJeu_Click(); };
  imaRègleJeu.MouseMove = [this](int, int, double, double) {
    imaRègleJeu.setBorderStyle(1);
    lblInf.setVisible(true);
  };
  fraModeEmploi.MouseMove = [this](int, int, double, double) {
    imaRègleJeu.setBorderStyle(0);
    picFermer.setBorderStyle(0);
    lblInf.setVisible(false);
  };
  lblInf.Move(120, 840, 1215, 255);
  lblInf.setCaption(QString::fromUtf8("Règle du jeu"));
  lblInf.setAlignment(platform::vbCenter);
  lblInf.setBackColor(Qt::white);
  lblInf.setForeColor(platform::colours::vbBlue);
  platform::setFont(lblInf, QStringLiteral("Arial"), 8.25, true);
  lblInf.setVisible(false);
  lblModeEmploi.Move(120, 900, 3480, 1095);
  lblModeEmploi.setAlignment(platform::vbCenter);
  lblModeEmploi.setWordWrap(true);
  lblModeEmploi.setBackColor(platform::RGB(128, 128, 128));
  lblModeEmploi.setForeColor(Qt::white);
  platform::setFont(lblModeEmploi, QStringLiteral("Arial"), 8.25, true);
  lblModeEmploi.setVisible(false);
  // Kept invisible: its position marks the lower right corner that the rule panel grows to in
  // imaRègleJeu_Click.
  lblBorne.Move(5160, 5400, 15, 15);
  lblBorne.setVisible(false);
}

bool MotCroix::ChargeJeu(platform::TextFile& bloc) {
  NbColonnes = bloc.readInteger16();
  NbLignes = bloc.readInteger16();
  const int n = bloc.readInteger();
  // Ten words at most, since a single digit names each of them in the grid.
  if (NbColonnes < 1 || NbLignes < 1 || NbColonnes * NbLignes > 400 || n < 1 || n > 10)
    return false;
  // -1 marks a digit without a word; both checks below depend on it.
  std::fill(std::begin(MotDeCouleur), std::end(MotDeCouleur), int16_t(-1));
  MotsCachés.clear();
  for (int i = 0; i < n; ++i) {
    MotsCachés << bloc.readItem();
    const int chiffre = bloc.readInteger();
    if (chiffre < 0 || chiffre > 9 || MotsCachés.back().isEmpty())
      return false;
    MotDeCouleur[chiffre] = int16_t(i);
  }
  Grille = bloc.readItem();
  // The grid is one string, row after row: cell k is at row k / NbColonnes and column k %
  // NbColonnes.
  if (Grille.size() != NbColonnes * NbLignes)
    return false;
  // Every digit of the grid names a word, and every word's run stays on its row.
  for (int k = 0; k < Grille.size(); ++k) {
    const QChar c = Grille[k];
    if (c.isDigit() && MotDeCouleur[c.digitValue()] < 0)
      return false;
  }
  for (int chiffre = 0; chiffre < 10; ++chiffre) {
    if (MotDeCouleur[chiffre] < 0)
      continue;
    // The first cell with the digit starts the word. With 10 columns, a start at 23 is column 3,
    // so 7 letters fit (3 + 7 = 10) and 8 are refused; otherwise the word would run on into the
    // next row.
    const qsizetype début = Grille.indexOf(QChar(u'0' + chiffre));
    if (début < 0 || début % NbColonnes + MotsCachés[MotDeCouleur[chiffre]].size() > NbColonnes)
      return false;
  }
  return true;
}

void MotCroix::construit() {
  NbTrouvés = NbLettresJustes = 0;
  MotChoisi.clear();
  ChiffreChoisi.clear();
  PhraseExemple.clear();
  for (int k = 1; k < NbColonnes * NbLignes; ++k)
    lblLet.Load(k);
  DessineGrille();
}

void MotCroix::DessineGrille() {
  const platform::Label& premier = lblLet(0);
  int k = 0;
  for (int ligne = 0; ligne < NbLignes; ++ligne)
    for (int colonne = 0; colonne < NbColonnes; ++colonne, ++k) {
      platform::Label& cellule = lblLet(k);
      // With cells of 375 and 10 columns, cell 13 (row 1, column 3) goes to left 1125, top 120 +
      // 375 = 495.
      cellule.Move(premier.Left() + colonne * premier.Width(), premier.Top() + ligne * premier.Height(),
                   premier.Width(), premier.Height());
      const QChar c = Grille[k];
      // A dot is a hole, a digit a coloured cell of a word to find, any other character a letter
      // given to the pupil.
      if (c == u'.') {
        cellule.setVisible(false);
      } else if (c.isDigit()) {
        cellule.setCaption(QString());
        cellule.setBorderStyle(0);
        cellule.setBackColor(QBColor(CouleurChiffre[c.digitValue()]));
        cellule.setVisible(true);
      } else {
        cellule.setCaption(QString(c));
        cellule.setBorderStyle(1);
        cellule.setBackColor(Qt::white);
        cellule.setVisible(true);
      }
    }
}

std::vector<platform::Control*> MotCroix::commandes() {
  std::vector<platform::Control*> c{&fraRép, &txtRép};
  for (int k = 0; k < NbColonnes * NbLignes; ++k)
    c.push_back(&lblLet(k));
  return c;
}

void MotCroix::lblLet_Click(int k) {
  // Grille keeps its digits once a word is found, so the white background, set when the word is
  // written in, is what stops a second try.
  if (boîteAffichée() || lblLet(k).BackColor() == QColor(Qt::white) || !Grille[k].isDigit())
    return;
  lblPh.setVisible(false);
  ChiffreChoisi = Grille.mid(k, 1);
  // MotDeCouleur cannot give -1 here: ChargeJeu refuses a grid with a digit that names no word.
  MotChoisi = MotsCachés[MotDeCouleur[ChiffreChoisi.toInt()]];
  const qsizetype début = débutMot();
  for (qsizetype i = 0; i < MotChoisi.size(); ++i)
    lblLet(int(début + i)).setBorderStyle(1);
  AffichePhrase();
  fraRép.setVisible(true);
  txtRép.setText(QString());
  // Goes with the emptied text: the count must equal the right letters in the box.
  NbLettresJustes = 0;
  txtRép.SetFocus();
}

// The example with the word written as "_"; none when the word is no
// module word or does not stand in it.
void MotCroix::AffichePhrase() {
  PhraseExemple = exemple(MotChoisi);
  lblPh.setCaption(phraseMasquée(PhraseExemple, MotChoisi));
}

void MotCroix::txtRép_KeyPress(int& KeyAscii) {
  if (boîteAffichée() || MotChoisi.isEmpty()) {
    KeyAscii = 0;
    return;
  }
  // KeyAscii is left as it is so that the box erases its letter; the count follows, never below 0.
  if (KeyAscii == 8) {
    NbLettresJustes = int16_t(std::max(NbLettresJustes - 1, 0));
    return;
  }
  if (KeyAscii == 13) {
    KeyAscii = 0;
    // Letters are checked as they come, so a mismatch here is taken as an unfinished word.
    if (txtRép.Text().trimmed() != MotChoisi) {
      avertit(3, QString::fromUtf8("Le mot n'est pas terminé."));
      return;
    }
    const qsizetype début = débutMot();
    for (qsizetype i = 0; i < MotChoisi.size(); ++i) {
      platform::Label& cellule = lblLet(int(début + i));
      cellule.setBorderStyle(1);
      cellule.setBackColor(Qt::white);
      cellule.setCaption(MotChoisi.mid(i, 1));
    }
    ++NbTrouvés;
    NbLettresJustes = 0;
    AfficheScore();
    lblPh.setCaption(QString());
    fraRép.setVisible(false);
    picHelp.setVisible(false);
    ErreurNotée = 0;
    MotChoisi.clear();
    if (NbTrouvés == MotsCachés.size())
      montreFin();
    return;
  }
  // Tested first, since the comparison below needs a letter at NbLettresJustes. For "chat" with 2
  // right letters, "a" is let through and the count becomes 3; "b" is swallowed by KeyAscii = 0
  // and brings up the box.
  if (NbLettresJustes == MotChoisi.size()) {
    KeyAscii = 0;
    avertit(5, QString::fromUtf8("Le mot est fini."));
  } else if (KeyAscii == platform::Asc(MotChoisi.mid(NbLettresJustes, 1))) {
    ++NbLettresJustes;
  } else {
    KeyAscii = 0;
    avertit(5, QString::fromUtf8("Ce n'est pas la bonne lettre."));
  }
}

void MotCroix::avertit(int16_t état, const QString& texte) {
  montreBoîte({état, QStringLiteral("Attention"), texte, 12});
}

void MotCroix::ouiMessage(int16_t état) { fermeAvertissement(état == 3 || état == 5, MotChoisi); }

void MotCroix::aprèsFermeture() {
  if (fraRép.Visible()) {
    txtRép.setEnabled(true);
    txtRép.SetFocus();
  }
}

void MotCroix::picAide_Click() {
  if (boîteAffichée() || MotChoisi.isEmpty())
    return;
  lblPh.setVisible(true);
  picHelp.setVisible(true);
  // Asking for help goes through noteFaute even though nothing wrong was typed.
  noteFaute(MotChoisi, false);
  txtRép.SetFocus();
}

void MotCroix::picHelp_Click() {
  if (boîteAffichée())
    return;
  // The full sentence shows the word itself, which is why this button appears only after
  // picAide_Click.
  lblPh.setCaption(PhraseExemple);
  lblPh.setVisible(true);
  if (fraRép.Visible())
    txtRép.SetFocus();
}

void MotCroix::imaRègleJeu_Click() {
  lblModeEmploi.setCaption(QString::fromUtf8("Clique sur une couleur, et tu pourras écrire un des mots manquants."
                                             "\n\nIl y aura aussi des mots verticaux qui seront des aides"
                                             " car les mots sont comme les mots croisés."));
  lblModeEmploi.setVisible(true);
  // The panel grows from 1455 × 1215 to 5160 - 1440 = 3720 by 5400 - 2640 = 2760, which makes room
  // for the text.
  fraModeEmploi.setWidth(lblBorne.Left() - fraModeEmploi.Left());
  fraModeEmploi.setHeight(lblBorne.Top() - fraModeEmploi.Top());
  picFermer.setVisible(true);
}

// Hides the whole panel rather than shrinking it back to its first size.
void MotCroix::picFermer_Click() { fraModeEmploi.setVisible(false); }

} // namespace melkavi
