// The riddle board: its case table, its snake-shaped path, the states of
// its cases as the series menu decodes them from the pupil's progress, the
// hand-over of the current case to its riddle form and the end of the board.
#include "pradune_fixture.h"

#include "cases.h"
#include "pradune2depart.h"
#include "presente.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;
using platform::QBColor;

namespace {

// ---- the case table --------------------------------------------------------

// A run of cases of one kind, as the board's table lists them.
struct Série {
  int première, dernière;
  const char* code;
  // Index into the sixteen QBColor colours, 0 to 15; the board test below passes the table's value
  // through QBColor.
  int couleur;
  Formulaire formulaire;
  int énigme;     // the riddle of the run's first case
};
// GoogleTest finds this printer by argument lookup, so it has to stay in the namespace of its
// type. Without it a failure would show the parameter as raw bytes.
void PrintTo(const Série& s, std::ostream* os) { *os << "cases " << s.première << "-" << s.dernière; }

class TableDesCases : public testing::TestWithParam<Série> {};

// Walks a whole run and expects one code, colour and form throughout, while the riddle number
// climbs by one per case. In the run 62 to 66, which starts at riddle 6, case 64 must give riddle
// 6 + 64 - 62 = 8.
TEST_P(TableDesCases, GivesEachCaseItsCodeColourFormAndRiddle) {
  const Série& s = GetParam();
  for (int numéro = s.première; numéro <= s.dernière; ++numéro) {
    // Case numbers count from 1, as on the board; casePlateau takes an index from 0.
    const CasePlateau c = casePlateau(numéro - 1);
    EXPECT_EQ(c.code, QLatin1String(s.code)) << numéro;
    EXPECT_EQ(c.couleur, s.couleur) << numéro;
    EXPECT_EQ(c.formulaire, s.formulaire) << numéro;
    EXPECT_EQ(c.énigme, s.énigme + numéro - s.première) << numéro;
  }
}

using F = Formulaire;
// The runs follow each other without gap or overlap from 1 to 167. Riddle numbers belong to the
// form, not to the run: Intrus has riddles 1 to 5 in cases 2 to 6 and goes on with 6 at case 67.
// QuestRép is shared by two codes, so "Pr" takes its riddle 1 and "QR" starts at 2. A run that is
// lengthened shifts the first riddle of each later run of the same form.
INSTANTIATE_TEST_SUITE_P(
    Runs, TableDesCases,
    testing::Values(
        Série{1, 1, "Pr", 12, F::QuestRép, 1}, Série{2, 6, "I ", 9, F::Intrus, 1},
        Série{7, 11, "CL", 13, F::ClavLett, 1}, Série{12, 18, "QR", 2, F::QuestRép, 2},
        Série{19, 25, "P ", 1, F::Puzzle, 1}, Série{26, 27, "SR", 6, F::SuiteRép, 1},
        Série{28, 33, "D ", 12, F::Dominos, 1}, Série{34, 37, "CN", 4, F::ClavMots, 1},
        Série{38, 41, "F ", 5, F::Fleches, 1}, Série{42, 47, "CM", 10, F::CarMagiq, 1},
        Série{48, 53, "CF", 3, F::ClavFou, 1}, Série{54, 61, "PG", 8, F::PartOGén, 1},
        Série{62, 66, "CL", 13, F::ClavLett, 6}, Série{67, 71, "I ", 9, F::Intrus, 6},
        Série{72, 78, "P ", 1, F::Puzzle, 8}, Série{79, 82, "CN", 4, F::ClavMots, 5},
        Série{83, 88, "D ", 12, F::Dominos, 7}, Série{89, 92, "F ", 5, F::Fleches, 5},
        Série{93, 97, "I ", 9, F::Intrus, 11}, Série{98, 105, "CF", 3, F::ClavFou, 7},
        Série{106, 112, "CM", 10, F::CarMagiq, 7}, Série{113, 120, "P ", 1, F::Puzzle, 15},
        Série{121, 124, "F ", 5, F::Fleches, 9}, Série{125, 128, "CN", 4, F::ClavMots, 9},
        Série{129, 134, "D ", 12, F::Dominos, 13}, Série{135, 139, "I ", 9, F::Intrus, 16},
        Série{140, 147, "P ", 1, F::Puzzle, 23}, Série{148, 151, "CN", 4, F::ClavMots, 13},
        Série{152, 155, "F ", 5, F::Fleches, 13}, Série{156, 160, "I ", 9, F::Intrus, 21},
        Série{161, 166, "D ", 12, F::Dominos, 19}, Série{167, 167, "Fi", 3, F::fin, 1}),
    testing_support::ParamName());

// ---- the board -------------------------------------------------------------

class PrésenteTest : public PraduneTest {
protected:
  // Loads a board on which NoJeu cases are done, so that the case of index NoJeu is current;
  // kNbCases gives the finished board. NoJeu must be set before Load, which draws the states from
  // it. The board is loaded but not shown modally, so the test can go on to click and inspect it.
  std::unique_ptr<Présente> plateau(int16_t NoJeu) {
    module().NoJeu = NoJeu;
    auto p = std::make_unique<Présente>();
    p->Load();
    return p;
  }
};

// The expected corner of a case, numbered from 1.
struct Place {
  int numéro;
  double left, top;
};
void PrintTo(const Place& p, std::ostream* os) { *os << "case " << p.numéro; }

class Chemin : public PrésenteTest, public testing::WithParamInterface<Place> {};

// Cases lie 375 apart. A row has 18 of them, so case 18 is at 2640 + 17 * 375 = 9015; case 19
// stands alone above it as a link, and case 20 begins the next row, which runs back to case 37 at
// 2640. Each row with its link takes 19 cases and climbs 750, so case 152 = 8 * 19 is the eighth
// link, at 6000 - 8 * 750 + 375 = 375.
TEST_P(Chemin, ClimbsInRowsJoinedAtAlternateEnds) {
  démarre(recordDuLanceur());
  const auto p = plateau(0);
  const platform::Label& c = p->lblCases[GetParam().numéro - 1];
  EXPECT_DOUBLE_EQ(c.Left(), GetParam().left);
  EXPECT_DOUBLE_EQ(c.Top(), GetParam().top);
  EXPECT_TRUE(c.Visible());
}

// The samples sit at the turns, where an error in the direction or in the link would show, and at
// the last case: 14 steps after case 153, at 2640 + 14 * 375 = 7890.
INSTANTIATE_TEST_SUITE_P(Cases, Chemin,
                         testing::Values(Place{1, 2640, 6000}, Place{18, 9015, 6000},
                                         Place{19, 9015, 5625}, Place{20, 9015, 5250},
                                         Place{37, 2640, 5250}, Place{38, 2640, 4875},
                                         Place{39, 2640, 4500}, Place{152, 2640, 375},
                                         Place{153, 2640, 0}, Place{167, 7890, 0}),
                         testing_support::ParamName());

TEST_F(PrésenteTest, CountsItsCasesAndListsTheCodes) {
  démarre(recordDuLanceur());
  const auto p = plateau(0);
  EXPECT_EQ(p->lblInfos.Caption(), "\n 167 questions en tout.");
  EXPECT_TRUE(p->lblExpli.Caption().startsWith(
      QString::fromUtf8("\n  CM= Carré Magique\n\n  CF= Le Clavier Fou\n")));
  // The opening checked above has a newline before and after each entry. The table has thirteen
  // different codes, and two newlines for each make 26.
  EXPECT_EQ(p->lblExpli.Caption().count(u'\n'), 26);
}

// What the series menu's board button makes of the progress string.
struct ÉtatsDuPlateau {
  const char* nom;
  QString item;
  // An index from 0, so it equals the number of cases done.
  int courant;      // the case that answers; -1: none
  bool fin;         // the end frame is open
};
void PrintTo(const ÉtatsDuPlateau& e, std::ostream* os) { *os << e.nom; }

class États : public PrésenteTest, public testing::WithParamInterface<ÉtatsDuPlateau> {};

// Goes through the series menu instead of setting NoJeu, so the decoding of the progress string is
// tested along with the drawing. The first character holds the number of cases done, counted from
// 'A': "R" is 17, and "è", code 232, is 232 - 65 = 167. A first character below 'A' must count as
// no case done.
TEST_P(États, DoneInColourCurrentInBoldLockedInBlack) {
  démarreAvec(GetParam().item);
  Pradune2Départ menu;
  menu.Load();
  const int courant = GetParam().courant;
  // With no current case the bound is kNbCases, so the colour check below expects each case in its
  // colour. Otherwise the bound is the current case itself, which is coloured like the done ones.
  const int faits = courant < 0 ? kNbCases : courant;
  // The checks sit in a handler that runs only if the board opens; this flag makes the test fail
  // when it does not.
  bool vu = false;
  // The handler must be registered before the click, because the board is shown and closed again
  // within it.
  modals().on(QString::fromUtf8("Présente"), [&](platform::Form& f) {
    const auto& p = static_cast<Présente&>(f);
    for (int k = 0; k < kNbCases; ++k) {
      const platform::Label& c = p.lblCases[k];
      EXPECT_EQ(c.Enabled(), k == courant) << k;
      EXPECT_EQ(c.FontBold(), k == courant) << k;
      EXPECT_EQ(c.BackColor(), k <= faits ? QBColor(casePlateau(k).couleur) : QBColor(0)) << k;
    }
    EXPECT_EQ(p.fraBox.Visible(), GetParam().fin);
    vu = true;
  });
  menu.picBouton_Click(kBoutonPlateau);
  EXPECT_TRUE(vu);
  // The menu stays loaded beneath the board, ready for when the board closes.
  EXPECT_TRUE(menu.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Items, États,
    testing::Values(ÉtatsDuPlateau{"a new pupil", progrès::parDéfaut(), 0, false},
                    ÉtatsDuPlateau{"seventeen done", "RBBRK", 17, false},
                    ÉtatsDuPlateau{"all done", QString::fromUtf8("èBQEK"), -1, true},
                    ÉtatsDuPlateau{"a damaged first character", "\x01" "BBRK", 0, false},
                    ÉtatsDuPlateau{"an item cut short", "", 0, false}),
    testing_support::ParamName());

// ---- hand-over to the riddle forms ------------------------------------------

struct Remise {
  int numéro;
  Formulaire formulaire;
  const char* nom;
  int énigme;
};
void PrintTo(const Remise& r, std::ostream* os) { *os << "case " << r.numéro; }

class Remises : public PrésenteTest, public testing::WithParamInterface<Remise> {};

TEST_P(Remises, TheCurrentCaseClosesTheBoardAndOpensItsRiddle) {
  démarre(recordDuLanceur());
  témoin(GetParam().formulaire, QString::fromUtf8(GetParam().nom));
  // A marker that no riddle uses, which shows whether the click wrote a number. Case 167 must
  // leave it at 99, although the case table lists riddle 1 for it.
  module().NoÉnigme = 99;
  const auto p = plateau(int16_t(GetParam().numéro - 1));
  p->lblCases_Click(GetParam().numéro - 1);
  EXPECT_FALSE(p->isLoaded());
  EXPECT_EQ(module().NoÉnigme, GetParam().énigme);
  platform::ModalScript& écrans = modals();
  enchaîne();
  EXPECT_EQ(écrans.shownModal, QStringList{QString::fromUtf8(GetParam().nom)});
}

INSTANTIATE_TEST_SUITE_P(Cases, Remises,
                         testing::Values(Remise{1, Formulaire::QuestRép, "QuestRép", 1},
                                         Remise{12, Formulaire::QuestRép, "QuestRép", 2},
                                         Remise{62, Formulaire::ClavLett, "ClavLett", 6},
                                         Remise{140, Formulaire::Puzzle, "Puzzle", 23},
                                         // The last case has no riddle number.
                                         Remise{167, Formulaire::fin, "fin", 99}),
                         testing_support::ParamName());

// With three cases done, index 3 is current, index 2 is done and index 4 is still locked. All
// three belong to Intrus, whose form is registered, so a click wrongly accepted would name a
// screen and be noticed.
TEST_F(PrésenteTest, OnlyTheCurrentCaseAnswers) {
  démarre(recordDuLanceur());
  témoin(Formulaire::Intrus, QStringLiteral("Intrus"));
  const auto p = plateau(3);
  p->lblCases_Click(2);
  p->lblCases_Click(4);
  EXPECT_TRUE(p->isLoaded());
  EXPECT_FALSE(common::écranNommé());
}

// ---- end of the board --------------------------------------------------------

TEST_F(PrésenteTest, GoingOnToTheSeriesIsNotedAndSaved) {
  démarreAvec(QString::fromUtf8("èBQEK") + progrès::parDéfaut().mid(5));
  const auto p = plateau(kNbCases);
  ASSERT_TRUE(p->fraBox.Visible());
  EXPECT_EQ(p->fraBox.Caption(), QString::fromUtf8("Terminé"));
  EXPECT_EQ(p->lblBox.Caption(), QString::fromUtf8("\nTu as fait tous les jeux de Pradune. Bravo!\n"
                                                   "Il existe une suite à Pradune.\n"
                                                   "Souhaites-tu y accéder ?"));
  p->lblCmdBoxOui_Click();
  EXPECT_FALSE(p->isLoaded());
  const QString attendu = QString::fromUtf8("èBQEKB") + progrès::parDéfaut().mid(6);
  EXPECT_EQ(module().départ.ChaîneProgrès, attendu);
  EXPECT_EQ(read("CM1/LEA.res"), avecPradune(attendu));
}

TEST_F(PrésenteTest, DecliningTheSeriesOnlyClosesTheBoard) {
  démarre(recordDuLanceur());
  // Read after the start steps, so that the comparison covers only what the board and the refusal
  // do to the file.
  const QByteArray avant = read("CM1/LEA.res");
  const auto p = plateau(kNbCases);
  p->lblCmdBoxNon_Click();
  EXPECT_FALSE(p->isLoaded());
  EXPECT_EQ(read("CM1/LEA.res"), avant);
}

} // namespace

// A case opens its form from the program's table: a case whose form the
// table lacked would end the program.
TEST(FormulairesTest, EveryBoardCaseHasItsFormInTheTable) {
  const TableFormulaires table = formulairesDuProgramme();
  for (int i = 0; i < kNbCases; ++i)
    EXPECT_TRUE(table.contains(casePlateau(i).formulaire)) << "case " << i;
}
