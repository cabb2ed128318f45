// The remapped-keyboard riddles: what each key types through the riddle's
// key table, the texts copied one after another, the riddle's own count of
// wrong answers, the paid erasures and the clue pictures.
#include "keysandpictures_fixture.h"

#include "keysandpictures/clavfou.h"

using namespace pradune;
using namespace pradune::test;
using platform::QBColor;

namespace {

const QString kAvertissement = QStringLiteral(
    "\nSi vous avez un ordinateur portable, il faut utiliser le pavé numérique pour écrire les "
    "chiffres.\nPour activer ce pavé, pressez la touche bleue <fn> et la touche bleue <ver num>.");

class ClavFouTest : public ClavierTest {
protected:
  void SetUp() override {
    ClavierTest::SetUp();
    posePlanche(QStringLiteral("images3"));
  }
  // Riddles are numbered from 1 and the table from 0: riddle 7 is entry 6.
  const ÉpreuveClavFou& épreuve(int n) const { return épreuvesClavFou()[n - 1]; }
  // Takes a capital: Qt numbers its letter keys by the ASCII codes of the capitals, so 'A'
  // converts to Qt::Key_A while 'a' would name no letter key. The text goes in lower case, as
  // without Shift.
  static void lettre(platform::TextBox& box, char c) {
    presse(box, Qt::Key(c), QString(QChar(c)).toLower());
  }
  // Puts the text in the box directly, past the key table, and replaces what stood there, so that
  // repeated misses do not pile up.
  static void faux(ClavFou& forme) {
    forme.txtRép.setText(QStringLiteral("?"));
    entrée(forme.txtRép);
  }
};

// Riddle 1 exchanges A and 1: the A key types 1 with or without Shift, and the keypad 1 types A.
// The D key has no pair and types itself.
TEST_F(ClavFouTest, TheKeysTypeWhatTheRiddlesTableGives) {
  ClavFou& forme = ouvre<ClavFou>(1);
  platform::TextBox& box = forme.txtRép;
  lettre(box, 'A');
  presse(box, Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier);
  pavé(box, 1);
  lettre(box, 'D');
  pavé(box, 5);     // no pair: the keypad digits 1 to 9 type A to I
  pavé(box, 0);     // and the keypad 0 the grave accent
  EXPECT_EQ(box.Text(), QStringLiteral("11ADE`"));
  // The space bar, the top-row digits and keys of another layout type
  // nothing; the accented keys of the top row type E and A where the caret is.
  presse(box, Qt::Key_Space, QStringLiteral(" "));
  presse(box, Qt::Key_1, QStringLiteral("1"), Qt::ShiftModifier);
  presse(box, Qt::Key_Less, QStringLiteral("<"));
  presse(box, Qt::Key_unknown, QStringLiteral("?"));
  EXPECT_EQ(box.Text(), QStringLiteral("11ADE`"));
  presse(box, Qt::Key_Eacute, QString::fromUtf8("é"));
  presse(box, Qt::Key_Agrave, QString::fromUtf8("à"));
  presse(box, Qt::Key_Ccedilla, QString::fromUtf8("ç"));
  EXPECT_EQ(box.Text(), QString::fromUtf8("11ADE`EAç"));
}

// In riddle 4 the keypad 1 types C through the riddle's table, while 3 and 9 fall back on the
// third and ninth letters, C and I. Two keys may thus type the same letter.
TEST_F(ClavFouTest, KeysWithoutAPairTypeThemselvesBesideTheRiddlesPairs) {
  ClavFou& forme = ouvre<ClavFou>(4);
  pavé(forme.txtRép, 1);
  pavé(forme.txtRép, 3);
  pavé(forme.txtRép, 9);
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("CCI"));
}

TEST_F(ClavFouTest, EachRightTextBringsTheNextUntilTheWord) {
  ClavFou& forme = ouvre<ClavFou>(1);
  // Keypad 1, 2 and 3 type A, B and C. A right text empties the box but leaves it in view, so each
  // turn types one character.
  for (int chiffre : {1, 2, 3}) {
    EXPECT_EQ(forme.lblAff.Caption(), épreuve(1).Modèles[chiffre - 1]);
    pavé(forme.txtRép, chiffre);
    entrée(forme.txtRép);
    EXPECT_EQ(forme.lblAppréci.Caption(), message(épreuve(1).TexteÉtape));
    EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(11));
    EXPECT_TRUE(forme.txtRép.Visible());
    EXPECT_EQ(forme.txtRép.Text(), QString());
  }
  EXPECT_EQ(forme.lblAff.Caption(), QStringLiteral("BAC"));
  EXPECT_EQ(forme.lblAff.Left(), std::floor((forme.Width() - forme.lblAff.Width()) / 2));
  for (int chiffre : {2, 1, 3})
    pavé(forme.txtRép, chiffre);
  entrée(forme.txtRép);
  EXPECT_FALSE(forme.txtRép.Visible());
  EXPECT_EQ(forme.lblAppréci.Caption(), message(épreuve(1).fiche.TexteTrouvé));
  EXPECT_TRUE(forme.picSuite.Visible());
  EXPECT_EQ(module().EssaisRestants, 10);
  clique(forme.picSuite);
  vérifieFin(1);
}

TEST_F(ClavFouTest, WrongAnswersGoByTheRiddlesOwnCount) {
  ClavFou& forme = ouvre<ClavFou>(7, 3);
  const FicheÉpreuve& f = épreuve(7).fiche;
  // One row per miss: the message, then the tries left. The clues come at misses 2, 3 and 9; the
  // tenth miss takes the count from 1 to 0, which brings the help, and the eleventh leaves it
  // there. The 3 given to ouvre plays no part, as the first miss leaves 9.
  const std::vector<std::pair<QString, int>> attendus{
      {attendu::kPasLaRéponse, 9}, {f.Piste1, 8}, {f.Piste2, 7},
      {attendu::kEncouragement, 6}, {attendu::kEncouragement, 5},
      {attendu::kEncouragement, 4}, {attendu::kEncouragement, 3},
      {attendu::kEncouragement, 2}, {f.Piste3, 1}, {attendu::kToujoursPas, 0},
      {attendu::kToujoursPas, 0}};
  for (std::size_t i = 0; i < attendus.size(); ++i) {
    faux(forme);
    EXPECT_EQ(forme.lblAppréci.Caption(), message(attendus[i].first)) << i;
    EXPECT_EQ(module().EssaisRestants, attendus[i].second) << i;
    EXPECT_EQ(forme.picHelp.Visible(), i >= 9) << i;
  }
  EXPECT_EQ(forme.fraAppréci.BackColor(), QBColor(12));
  EXPECT_EQ(forme.lblNEssais.Caption(), QStringLiteral("Nombre d'essais illimité"));
}

TEST_F(ClavFouTest, ARightTextAfterTheLastTryHidesTheHelpUntilTheNextMiss) {
  ClavFou& forme = ouvre<ClavFou>(2);
  for (int i = 0; i < 10; ++i)
    faux(forme);
  ASSERT_TRUE(forme.picHelp.Visible());
  forme.txtRép.setText({});
  lettre(forme.txtRép, 'D');    // types 4; the keypad 4 types D
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("4"));
  forme.txtRép.setText({});
  pavé(forme.txtRép, 4);
  entrée(forme.txtRép);
  // The right text hides the help without giving tries back, so the very next miss shows it again.
  EXPECT_FALSE(forme.picHelp.Visible());
  EXPECT_EQ(forme.lblAff.Caption(), QStringLiteral("E"));
  faux(forme);
  EXPECT_TRUE(forme.picHelp.Visible());
  EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kToujoursPas));
}

TEST_F(ClavFouTest, ErasuresBeyondTheRiddlesAllowanceCostATry) {
  ClavFou& forme = ouvre<ClavFou>(7);
  // The first two erasures are free, the third and fourth cost a try each: 10, 10, 9, 8.
  // EffacementsFaits counts the free ones too, hence 4 below.
  for (int tries : {10, 10, 9, 8}) {
    effacement(forme.txtRép);
    EXPECT_EQ(module().EssaisRestants, tries);
  }
  EXPECT_EQ(forme.EffacementsFaits, 4);
  EXPECT_EQ(forme.lblNEssais.Caption(), QStringLiteral("Nombre d'essais restants : 8"));
}

TEST_F(ClavFouTest, TheLettersThatChangePlacesTypeTheWordWithTheClueBeside) {
  ClavFou& forme = ouvre<ClavFou>(7);
  EXPECT_TRUE(forme.fraIndice.Visible());
  const CaseImage& indice = *épreuve(7).CaseIndice;
  // Controls measure in twips and cells in pixels, 15 twips to a pixel here. The frame is 500
  // twips larger than the picture each way.
  EXPECT_EQ(forme.picIndice.Width(), 15 * indice.largeur());
  EXPECT_EQ(forme.picIndice.Height(), 15 * indice.hauteur());
  EXPECT_EQ(forme.fraIndice.Width(), forme.picIndice.Width() + 500);
  EXPECT_EQ(forme.fraIndice.Height(), forme.picIndice.Height() + 500);
  EXPECT_EQ(forme.lblAvertis.Caption(), kAvertissement);
  lettre(forme.txtRép, 'N');
  lettre(forme.txtRép, 'U');
  entrée(forme.txtRép);
  EXPECT_EQ(forme.lblAppréci.Caption(), message(épreuve(7).fiche.TexteTrouvé));
}

TEST_F(ClavFouTest, TheRiddlesWithoutLetterPairsShowNoClueButTheNotice) {
  ClavFou& forme = ouvre<ClavFou>(3);
  EXPECT_FALSE(forme.fraIndice.Visible());
  EXPECT_EQ(forme.lblAvertis.Caption(), kAvertissement);
  // Riddles 8 and 10 must have the same clue cell; this compares the table only and opens no form.
  EXPECT_EQ(épreuve(8).CaseIndice, épreuve(10).CaseIndice);
}

} // namespace
