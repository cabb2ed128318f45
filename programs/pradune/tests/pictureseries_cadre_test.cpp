// The frame of the series forms: the group's letters, the marker search in
// the series data file, the start and restart prompts, the credits column,
// the data-failure message and the series menu's refusal of a finished
// series.
#include "pictureseries_fixture.h"

#include "pradune2depart.h"
#include "pictureseries/fenetres.h"
#include "pictureseries/imagesetmots.h"
#include "pictureseries/labyrinthe.h"
#include "pictureseries/rectoverso.h"

#include "platform/textcodec.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;

namespace {

// ---- letters ----------------------------------------------------------------------

TEST(GroupeDeSérie, LettersHoldTheItemAndTheValuesPastZ) {
  // The item letter counts from A as 1 and a value letter from A as 0, so the same letter gives
  // two numbers one apart. With [ (code 91), 91 - 64 is item 27 and 91 - 65 is value 26. Letters
  // past Z simply carry on through the character codes.
  const struct {
    QString lettre;
    int item, valeur;
  } cas[] = {{"A", 1, 0},
             {"B", 2, 1},
             {"[", 27, 26},
             {"c", 35, 34},
             {"d", 36, 35},
             {"@", 0, -1},
             {platform::Chr(165), 101, 100}};
  for (const auto& c : cas) {
    // Positions count from 1: nine fillers put the letter at 10, where the group starts, and again
    // at 11. The last argument of valeur is the place inside the group, so 2 reads position 11.
    const QString chaîne = QStringLiteral("xxxxxxxxx") + c.lettre + c.lettre + QStringLiteral("AA");
    EXPECT_EQ(série::numéroItem(chaîne, 10), c.item) << c.lettre.toStdString();
    EXPECT_EQ(série::valeur(chaîne, 10, 2), c.valeur) << c.lettre.toStdString();
  }
  QString chaîne = progrès::parDéfaut();
  // Each value in the permitted range must survive being written and read back, including the
  // negative ones and both ends.
  for (int v = série::kValeurMin; v <= série::kValeurMax; ++v) {
    série::écritValeur(chaîne, 14, 4, v);
    ASSERT_EQ(série::valeur(chaîne, 14, 4), v);
  }
  // Item 27 is written as code 64 + 27 = 91, the [ character. Position 14 counted from 1 is index
  // 13 for mid, and the unchanged size shows that the letter is replaced, not inserted.
  série::écritItem(chaîne, 14, 27);
  EXPECT_EQ(chaîne.mid(13, 1), QStringLiteral("["));
  EXPECT_EQ(chaîne.size(), progrès::kLongueur);
}

// A value the results file could not hold inside its item (a blank, a quote
// or a comma) is never written: the count stops at the first safe letter.
TEST(GroupeDeSérie, ValuesBeyondOneLetterStopAtItsBounds) {
  QString chaîne = progrès::parDéfaut();
  série::écritValeur(chaîne, 10, 4, -45);
  EXPECT_EQ(série::valeur(chaîne, 10, 4), série::kValeurMin);
  // Place 4 of the group at 10 is position 13, so index 12. The hyphen has code 45, hence a lowest
  // value of 45 - 65 = -20; the next code down, 44, is the comma.
  EXPECT_EQ(chaîne.at(12), u'-');
  série::écritValeur(chaîne, 10, 3, 400);
  EXPECT_EQ(série::valeur(chaîne, 10, 3), série::kValeurMax);
}

// A number that is not negative has a blank where the minus sign would stand. The prompts join
// this text in as it is, which is why the start prompt reads "de  20 points" with two blanks.
TEST(GroupeDeSérie, NumbersShowWithTheirSignPlace) {
  EXPECT_EQ(série::nombre(0), QStringLiteral(" 0"));
  EXPECT_EQ(série::nombre(20), QStringLiteral(" 20"));
  EXPECT_EQ(série::nombre(-3), QStringLiteral("-3"));
}

// ---- the marker search -------------------------------------------------------------

class RepèreDeSérie : public SérieTest {};

TEST_F(RepèreDeSérie, OnlyTheWholeLineOfItsOwnMarkerCounts) {
  // Each decoy before the real marker fails in its own way: a longer number that begins with the
  // same text, a trailing blank, another case, and the marker at the end of a longer line. Taking
  // one of them would return its text instead of "un".
  données(
      QString::fromUtf8("$fenêtre12\ndouze\n$fenêtre1 \nblanc\n$Fenêtre1\nmajuscule\n"
                        "texte, $fenêtre1\n$fenêtre1\nun, 7\n"));
  série::LecteurBloc l(QStringLiteral("dataPraduneSuite.pdn"), QString::fromUtf8("$fenêtre1"));
  EXPECT_EQ(l.texte(), QStringLiteral("un"));
  // The comma separates the two fields, and the blank before 7 must not spoil the number.
  EXPECT_EQ(l.entier(), 7);
}

TEST_F(RepèreDeSérie, AnythingThatCannotBeReadIsADataFailure) {
  // Builds a reader on the marker, then reads the given number of integers, each limited to 0 to
  // 100. With 0 items the constructor alone has to throw.
  const auto lit = [](const char* marqueur, int items) {
    série::LecteurBloc l(QStringLiteral("dataPraduneSuite.pdn"), QString::fromUtf8(marqueur));
    for (int i = 0; i < items; ++i)
      l.entier(0, 100);
  };
  // This check has to come before données, which writes the file.
  EXPECT_THROW(lit("$Laby1", 0), série::DonnéesInvalides) << "no file";
  données(QString::fromUtf8("$fenêtre12\n 3\n$Laby2\n douze\n$Laby3\n 300\n$Laby4\n 1, 2\n"));
  EXPECT_THROW(lit("$fenêtre1", 0), série::DonnéesInvalides) << "only the marker of item 12";
  EXPECT_THROW(lit("$Laby2", 1), série::DonnéesInvalides) << "not a number";
  EXPECT_THROW(lit("$Laby3", 1), série::DonnéesInvalides) << "out of range";
  EXPECT_THROW(lit("$Laby4", 3), série::DonnéesInvalides) << "the block ends early";
  // The same block gives its two numbers without trouble, so the failure just above comes from the
  // third read.
  EXPECT_NO_THROW(lit("$Laby4", 2));
}

// ---- prompts and the credits column ---------------------------------------------------

// One window in a scene of 60 × 40 pixels.
const char kFenêtre[] =
    "$fenêtre%1\nscene.pdn\n0, 0, 60, 40\n1\nOuvre la fenêtre.\n1\n"
    "10, 10, 10, 10, 60, 0, 10, 10, 10, 10, 10, 10\n4\nBravo.\nNon.\nCherche.\n";

class CadreDesSéries : public SérieTest {
protected:
  // The sheet is 80 pixels wide and the scene takes 60, so the window's rectangle at 60, 0 lies in
  // the columns to the right of the scene. Blocks exist for items 1, 2, 3 and 5, and a test that
  // opens a window here needs its group on one of them.
  void SetUp() override {
    SérieTest::SetUp();
    planche("scene.pdn", 80, 40);
    QString texte;
    for (int n : {1, 2, 3, 5})
      texte += QString::fromUtf8(kFenêtre).arg(n);
    données(texte);
  }
  static int visibles(const CadreSérie& f) {
    int n = 0;
    for (int i = 0; i < kNbCrédits; ++i)
      n += f.lblCrédits[i].Visible();
    return n;
  }
};

// The first item with a credit letter of A, meaning 0, stands for a pupil who has not begun, and
// so earns the 20 points. The same 0 at a later item means spent credits and brings the restart
// prompt instead.
TEST_F(CadreDesSéries, ANewPupilGetsTheStartCreditAndItsColumn) {
  groupe(10, "AAAA");
  auto f = ouvre<Fenêtres>();
  ASSERT_EQ(boxes().shown().size(), 1u);
  const platform::ShownBox& box = boxes().last();
  EXPECT_EQ(box.text, QString::fromUtf8(
                          "Tu vas commencer <Fenêtres>.\n\nJe te donne un crédit de  20 points.\n\n"
                          "ATTENTION : si tu épuises ce crédit, il faudra recommencer <Fenêtres> "
                          "depuis le début."));
  EXPECT_EQ(box.style, platform::vbInformation);
  EXPECT_TRUE(box.title.isEmpty());
  EXPECT_EQ(f->NCrédits(), 20);
  EXPECT_EQ(visibles(*f), 20);
  EXPECT_TRUE(f->lblCrédits[19].Visible());
  EXPECT_FALSE(f->lblCrédits[20].Visible());
  for (int i = 0; i < 20; ++i) {
    const platform::Label& l = f->lblCrédits[i];
    EXPECT_EQ(l.Caption(), série::nombre(i + 1));
    // Index 0 carries number 1, so odd numbers get colour 14 and even ones colour 11.
    EXPECT_EQ(l.BackColor(), platform::QBColor(i % 2 == 0 ? 14 : 11));
    if (i > 0)  // numbered from the bottom, growing upwards from the stop picture
      EXPECT_DOUBLE_EQ(l.Top(), f->lblCrédits[i - 1].Top() - l.Height());
  }
  // The bottom of the lowest label may pass the top of the stop picture by one unit at most.
  EXPECT_LE(f->lblCrédits[0].Top() + f->lblCrédits[0].Height(), f->imaStop.Top() + 1);
}

// The @ reads as -1. At the first item a count of exactly 0 brings the start credit, while one
// below zero is kept and played without a prompt.
TEST_F(CadreDesSéries, CreditsBelowZeroAtTheFirstItemArePlayedWithAnEmptyColumn) {
  groupe(10, "AAA@");
  auto f = ouvre<Fenêtres>();
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_TRUE(f->isLoaded());
  EXPECT_EQ(f->NCrédits(), -1);
  EXPECT_EQ(visibles(*f), 0);
}

TEST_F(CadreDesSéries, ACountOfAHundredOrMoreShowsAndKeeps99) {
  // Code 65 + 150 reads as 150 credits, which the form cuts to 99 on opening. The stop click then
  // writes the reduced count back into the progress string.
  groupe(10, QStringLiteral("EAA") + platform::Chr(65 + 150));
  auto f = ouvre<Fenêtres>();
  EXPECT_EQ(f->NCrédits(), 99);
  EXPECT_EQ(visibles(*f), 99);
  f->imaStop_Click();
  EXPECT_EQ(série::valeur(module().départ.ChaîneProgrès, 10, 4), 99);
}

struct Recommencer {
  // Plain letters without accents, since it is used for naming the test case; jeu holds the
  // accented title that the prompt shows.
  const char* nom;
  int début;
  // A factory rather than a form, because the tests need a fresh form for each opening and the
  // concrete types differ.
  std::function<std::unique_ptr<CadreSérie>()> forme;
  const char* jeu;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failure would print raw bytes.
void PrintTo(const Recommencer& r, std::ostream* os) { *os << r.nom; }

class Recommencement : public CadreDesSéries, public testing::WithParamInterface<Recommencer> {
protected:
  std::unique_ptr<CadreSérie> ouvreLaForme() {
    auto f = GetParam().forme();
    f->Show();
    return f;
  }
};

TEST_P(Recommencement, SpentCreditsAskToRestartAndNoChangesNothing) {
  const Recommencer& r = GetParam();
  // C is item 3 and the final A is 0 credits. SetUp writes $fenêtre blocks alone, so for the other
  // two games the prompt has to come up without their item's data.
  groupe(r.début, "CBDA");
  const QByteArray fichier = read("CM1/LEA.res");
  // The answer is queued before the form opens, because the prompt appears during Show.
  boxes().answer(platform::vbNo);
  auto f = ouvreLaForme();
  ASSERT_EQ(boxes().shown().size(), 1u);
  const platform::ShownBox& box = boxes().last();
  EXPECT_EQ(box.title, QStringLiteral("RECOMMENCER?"));
  EXPECT_EQ(box.style, platform::vbYesNo + platform::vbExclamation);
  EXPECT_EQ(box.text,
            QString::fromUtf8("Tu as épuisé tous tes crédits.\n\nTu dois recommencer <%1> "
                              "depuis le début.\n\nVeux-tu recommencer <%1>?")
                .arg(QString::fromUtf8(r.jeu)));
  EXPECT_FALSE(f->isLoaded());
  EXPECT_FALSE(common::écranNommé()) << "the pupil is back on the start form";
  EXPECT_EQ(groupeDe(r.début), QStringLiteral("CBDA"));
  EXPECT_EQ(read("CM1/LEA.res"), fichier);

  // Answering no left the credits at 0, so a second form asks again. Yes resets the group to AAAA
  // and saves it but does not open the game, and no start prompt follows: two openings, two boxes
  // in all.
  boxes().answer(platform::vbYes);
  auto encore = ouvreLaForme();
  EXPECT_EQ(boxes().shown().size(), 2u) << "the same prompt comes back";
  EXPECT_FALSE(encore->isLoaded());
  EXPECT_FALSE(common::écranNommé());
  EXPECT_EQ(groupeDe(r.début), QStringLiteral("AAAA"));
  EXPECT_EQ(read("CM1/LEA.res"), sauvé());
}

// The second value is the position where the game's four-letter group starts in the progress
// string, counted from 1.
INSTANTIATE_TEST_SUITE_P(
    Formes, Recommencement,
    testing::Values(
        Recommencer{"Fenetres", 10, [] { return std::make_unique<Fenêtres>(); }, "Fenêtres"},
        Recommencer{"RectoVerso", 14, [] { return std::make_unique<RectoVerso>(); }, "Recto Verso"},
        Recommencer{"ImagesEtMots", 18, [] { return std::make_unique<ImagesEtMots>(); },
                    "Images et mots"}),
    testing_support::ParamName());

// The item's block or its sheet cannot be used: the form does not open and
// its group stays as it was.
struct Échec {
  const char* nom;
  int début;
  std::function<std::unique_ptr<CadreSérie>()> forme;
};
void PrintTo(const Échec& e, std::ostream* os) { *os << e.nom; }

// Built on SérieTest directly, not on CadreDesSéries, so that no $fenêtre blocks or sheet are
// prepared and the item's data cannot be found.
class ÉchecDesDonnées : public SérieTest, public testing::WithParamInterface<Échec> {};

TEST_P(ÉchecDesDonnées, ShowsTheMessageAndLeavesTheGroupAsItWas) {
  const Échec& e = GetParam();
  // Item 2 with distinct letters after it, so that a reset or a partial write would show in the
  // comparison at the end.
  groupe(e.début, "BBCF");
  auto f = e.forme();
  f->Show();
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8(
                "Impossible d'afficher ce jeu.\n\nLe fichier de données n'est pas utilisable."));
  EXPECT_EQ(boxes().last().style, platform::vbCritical);
  EXPECT_FALSE(f->isLoaded());
  EXPECT_FALSE(common::écranNommé());
  EXPECT_EQ(groupeDe(e.début), QStringLiteral("BBCF"));
}

INSTANTIATE_TEST_SUITE_P(
    Formes, ÉchecDesDonnées,
    testing::Values(Échec{"Fenetres", 10, [] { return std::make_unique<Fenêtres>(); }},
                    Échec{"RectoVerso", 14, [] { return std::make_unique<RectoVerso>(); }},
                    Échec{"ImagesEtMots", 18, [] { return std::make_unique<ImagesEtMots>(); }},
                    Échec{"Labyrinthe", 30, [] { return std::make_unique<Labyrinthe>(); }}),
    testing_support::ParamName());

TEST_F(CadreDesSéries, AMissingSheetIsADataFailureToo) {
  groupe(10, "BBCF");
  // Item 2 has a valid block from SetUp, so removing the sheet leaves the picture as the one thing
  // that can fail.
  QFile::remove(path("scene.pdn"));
  auto f = ouvre<Fenêtres>();
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().style, platform::vbCritical);
  EXPECT_FALSE(f->isLoaded());
}

// ---- through the series menu ---------------------------------------------------------

TEST_F(CadreDesSéries, AFinishedSeriesIsOfferedAgainAndThenStartsWithTheStartCredit) {
  // The d is code 100, item 36, one past the 35 items of a series, which marks it as finished.
  groupe(10, "dCDE");
  module().formulaires[Formulaire::Fenêtres] = fabrique<Fenêtres>;
  Pradune2Départ menu;
  menu.Load();
  boxes().answer(platform::vbYes);
  menu.picBouton_Click(0);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, QStringLiteral("RECOMMENCER FENETRES?"));
  EXPECT_EQ(groupeDe(10), QStringLiteral("AAAA"));

  platform::ModalScript& écrans = modals();
  // The script must be in place before the second click: it acts on the form while it is shown
  // modally and presses stop, with nobody there to do so.
  écrans.on(QString::fromUtf8("Fenêtres"), [](platform::Form& f) {
    EXPECT_EQ(static_cast<Fenêtres&>(f).NCrédits(), 20);
    static_cast<Fenêtres&>(f).imaStop_Click();
  });
  // The first click used up the yes answer and only reset the group; this one opens the game.
  menu.picBouton_Click(0);
  enchaîne();
  EXPECT_EQ(écrans.shownModal,
            (QStringList{QString::fromUtf8("Fenêtres"), QString::fromUtf8("Pradune2Départ")}));
  EXPECT_TRUE(boxes().last().text.startsWith(QString::fromUtf8("Tu vas commencer <Fenêtres>.")));
  // U is code 85, and 85 - 65 gives the 20 credits, with the item still the first.
  EXPECT_EQ(groupeDe(10), QStringLiteral("AAAU")) << "the start credit is saved at the stop";
  EXPECT_EQ(read("CM1/LEA.res"), sauvé());
}

}  // namespace
