// The letter keyboard riddles: keys shown on the on-screen keyboard, typed
// on the real keyboard through their on-screen keys; clicks on the keys cost
// tries.
#include "keysandpictures_fixture.h"

#include "keysandpictures/clavlett.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;
using platform::QBColor;

namespace {

class ClavLettTest : public ClavierTest {
protected:
  ClavLett& f() { return static_cast<ClavLett&>(*forme_); }
  const FicheÉpreuve& fiche(int n) const { return épreuvesClavLett()[n - 1].fiche; }
};

TEST_F(ClavLettTest, TheFlashedLetterTypedOnTheKeyboardIsFoundAtTheFirstTry) {
  ClavLett& forme = ouvre<ClavLett>(1);
  EXPECT_EQ(forme.lblTouche(15).BackColor(), QBColor(13));
  EXPECT_EQ(forme.lblTouche(16).BackColor(), QBColor(0));
  EXPECT_TRUE(forme.picStop.Visible());
  // Riddle 1 opens with a blank in the box, so the A key gives " A", which Enter turns into "A".
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral(" "));
  presse(forme.txtRép, Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral(" A"));
  entrée(forme.txtRép);
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("A"));
  EXPECT_EQ(forme.lblAppréci.Caption(), message(fiche(1).TexteTrouvé));
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(14));
  EXPECT_EQ(forme.lblAppréci.ForeColor(), QBColor(1));
  EXPECT_TRUE(forme.picSuite.Visible());
  EXPECT_FALSE(forme.picHelp.Visible());
  EXPECT_TRUE(forme.txtRép.Visible());
  EXPECT_EQ(module().EssaisRestants, 10);
  clique(forme.picSuite);
  vérifieFin(1);
}

// Each physical key types its on-screen key's caption, whatever Shift says;
// the box itself inserts nothing, Backspace included.
TEST_F(ClavLettTest, EachPhysicalKeyTypesItsOnScreenKey) {
  ClavLett& forme = ouvre<ClavLett>(1);
  // Takes away the blank that riddle 1 opens with, so that the text compared below holds only what
  // the keys typed.
  forme.txtRép.setText({});
  presse(forme.txtRép, Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier);
  // On an AZERTY keyboard & and 1 are one top-row key, without and with Shift, and the keypad 1 is
  // another key with the same caption: the three presses give 111.
  presse(forme.txtRép, Qt::Key_Ampersand, QStringLiteral("&"));
  presse(forme.txtRép, Qt::Key_1, QStringLiteral("1"), Qt::ShiftModifier);
  pavé(forme.txtRép, 1);
  presse(forme.txtRép, Qt::Key_Ugrave, QStringLiteral("ù"));
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("A111ù"));
  effacement(forme.txtRép);
  presse(forme.txtRép, Qt::Key_Space, QStringLiteral(" "));
  // A key of another layout, and one Qt does not name: nothing, no harm.
  presse(forme.txtRép, Qt::Key_Less, QStringLiteral("<"));
  presse(forme.txtRép, Qt::Key_unknown, QStringLiteral("?"));
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("A111ù"));
}

// One riddle with the presses that answer it: each key and the UTF-8 text it gives on an AZERTY
// keyboard, which may differ from the caption that lands in the box.
struct Frappe {
  int épreuve;
  std::vector<std::pair<Qt::Key, const char*>> touches;
};
// GoogleTest finds this by argument-dependent lookup and prints the riddle number in place of the
// raw bytes of the struct.
void PrintTo(const Frappe& f, std::ostream* os) { *os << "riddle " << f.épreuve; }

// ClavLettTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class Réponses : public ClavLettTest, public testing::WithParamInterface<Frappe> {};

TEST_P(Réponses, AreTypedWithTheKeysOfTheirCaptions) {
  ClavLett& forme = ouvre<ClavLett>(GetParam().épreuve);
  for (const auto& [touche, texte] : GetParam().touches)
    presse(forme.txtRép, touche, QString::fromUtf8(texte));
  // The text is compared after Enter and not before, since Enter may change it: in riddle 1 " A"
  // becomes "A".
  entrée(forme.txtRép);
  EXPECT_EQ(forme.txtRép.Text(), fiche(GetParam().épreuve).RépAttendue);
  EXPECT_EQ(forme.lblAppréci.Caption(), message(fiche(GetParam().épreuve).TexteTrouvé));
}

INSTANTIATE_TEST_SUITE_P(
    Riddles, Réponses,
    testing::Values(
        Frappe{8, {{Qt::Key_H, "h"}, {Qt::Key_U, "u"}, {Qt::Key_Underscore, "_"},
                   {Qt::Key_I, "i"}, {Qt::Key_K, "k"}, {Qt::Key_Semicolon, ";"}}},
        Frappe{10, {{Qt::Key_Dollar, "$"}, {Qt::Key_Q, "q"}, {Qt::Key_Exclam, "!"}}},
        Frappe{3, {{Qt::Key_P, "p"}, {Qt::Key_R, "r"}, {Qt::Key_A, "a"}, {Qt::Key_D, "d"},
                   {Qt::Key_U, "u"}, {Qt::Key_N, "n"}, {Qt::Key_E, "e"}}}),
    testing_support::ParamName());

// The box holds what was typed after a miss; new keys go after it.
TEST_F(ClavLettTest, AMissLeavesTheTextForTheNextKeysWithoutTheContainmentNotice) {
  ClavLett& forme = ouvre<ClavLett>(1);
  // Enter on the opening blank alone counts as a miss and takes the tries from 10 to 9.
  entrée(forme.txtRép);
  EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kPasLaRéponse));
  EXPECT_EQ(module().EssaisRestants, 9);
  presse(forme.txtRép, Qt::Key_Z, QStringLiteral("z"));
  presse(forme.txtRép, Qt::Key_A, QStringLiteral("a"));
  // ZA holds riddle 1's answer, A, but is judged a plain second miss: the first clue, 9 tries down
  // to 8, and no kContenance message.
  entrée(forme.txtRép);
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("ZA"));
  EXPECT_EQ(forme.lblAppréci.Caption(), message(fiche(1).Piste1));
  EXPECT_EQ(module().EssaisRestants, 8);
}

TEST_F(ClavLettTest, AClickOnAnyKeyCostsATryAndNeverGoesBelowNone) {
  // The riddle starts with one try. The blank key 57 costs it, which makes the tries unlimited;
  // key 34 then leaves the count at 0 rather than -1.
  ClavLett& forme = ouvre<ClavLett>(2, 1);
  clique(forme.lblTouche(57));
  EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kSourisFâchée));
  EXPECT_TRUE(forme.fraAppréci.Visible());
  EXPECT_EQ(module().EssaisRestants, 0);
  EXPECT_EQ(forme.lblNEssais.Caption(), QStringLiteral("Nombre d'essais illimité"));
  clique(forme.lblTouche(34));
  EXPECT_EQ(module().EssaisRestants, 0);
}

TEST_F(ClavLettTest, TheKeysOfTheRiddleTakeTheirColoursEachItsOwnInTheProgramName) {
  ClavLett& forme = ouvre<ClavLett>(3);
  // A set keeps equal colours once: if two of the seven keys shared a colour, the count below
  // would fall to 6.
  QSet<QRgb> couleurs;
  for (int touche : épreuvesClavLett()[2].TouchesÉpreuve) {
    EXPECT_NE(forme.lblTouche(touche).BackColor(), QBColor(0)) << touche;
    couleurs.insert(forme.lblTouche(touche).BackColor().rgb());
  }
  EXPECT_EQ(couleurs.size(), 7);
}

TEST_F(ClavLettTest, OneKeyIsWrittenInAnotherStyleAndNoneIsColoured) {
  ClavLett& penché = ouvre<ClavLett>(5);
  // Copied as a number, the size does not depend on the form it was read from and serves again for
  // riddle 6 below.
  const double taille = penché.lblTouche(0).FontSize();
  EXPECT_TRUE(penché.lblTouche(20).FontItalic());
  EXPECT_EQ(penché.lblTouche(20).FontSize(), taille + 8);
  EXPECT_FALSE(penché.lblTouche(21).FontItalic());
  for (int i = 0; i < kNbTouches; ++i)
    EXPECT_EQ(penché.lblTouche(i).BackColor(), QBColor(0)) << i;

  ClavLett& épais = ouvre<ClavLett>(6);
  EXPECT_EQ(épais.lblTouche(37).FontName(), QStringLiteral("arial black"));
  EXPECT_DOUBLE_EQ(épais.lblTouche(37).FontSize(), taille * 1.2);
  EXPECT_EQ(épais.lblTouche(36).FontName(), QStringLiteral("Times New Roman"));
}

TEST_F(ClavLettTest, TheStopBoxTakesTheKeysAndTheBoxAwayUntilNon) {
  ClavLett& forme = ouvre<ClavLett>(1);
  clique(forme.picStop);
  EXPECT_FALSE(forme.txtRép.Enabled());
  EXPECT_FALSE(forme.fraClavier.Enabled());
  // The key belongs to the disabled frame, so this click costs no try.
  clique(forme.lblTouche(15));
  EXPECT_EQ(module().EssaisRestants, 10);
  clique(forme.lblCmdBoxNon);
  EXPECT_TRUE(forme.txtRép.Enabled());
  EXPECT_TRUE(forme.fraClavier.Enabled());
  // The keys typed next reach the box through the window.
  QTest::keyClick(forme.windowHandle(), Qt::Key_A);
  // The press went to the window and not to the box: the A arrives only if Non gave the focus back
  // to txtRép.
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral(" A"));
  clique(forme.picStop);
  clique(forme.lblCmdBoxOui);
  vérifieFin(0);
}

} // namespace
