// The words and tokens of a text, the score caption, the revision file and
// the class list.
#include "revision_fixture.h"
#include "routines.h"

namespace revision::test {
namespace {

// Splits texts into words and tokens, formats the score caption, loads revision files and lists
// class folders, then compares the results. The splitters fill an array and a counter passed by
// reference; the other results are read back from the shared état(), which a test must prepare
// before the call. Lists count from 1: slot 0 is a placeholder, which mots drops before a
// comparison.
QStringList mots(const QStringList& tableau) { return tableau.mid(1); }

TEST(ExtraitMots, KeepsWordCharactersAndTrimsTheText) {
  QString texte = QString::fromUtf8("  Le chat-huant, dit-il : 100 % !");
  QStringList tableau{QString()};
  int16_t n = 0;
  ExtraitMots(texte, tableau, n);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(mots(tableau), QStringList({"Le", "chat-huant", "dit-il", "100", "%"}));
  EXPECT_EQ(texte, QString::fromUtf8("Le chat-huant, dit-il : 100 % !"));
}

// With three words already in slots 1 to 3, the new ones go to slots 4 and 5 and the count becomes
// 5.
TEST(ExtraitMots, AppendsAfterTheCountItIsGiven) {
  QString texte = QStringLiteral("pain sec");
  QStringList tableau{QString(), "a", "b", "c"};
  int16_t n = 3;
  ExtraitMots(texte, tableau, n);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(tableau.value(4), "pain");
  EXPECT_EQ(tableau.value(5), "sec");
  EXPECT_EQ(tableau.value(1), "a");
}

// É and œ act as separators, so "Élan œuvre" gives "lan" and "uvre".
TEST(ExtraitMots, CapitalAccentedLettersEndAWord) {
  QString texte = QString::fromUtf8("Élan œuvre");
  QStringList tableau{QString()};
  int16_t n = 0;
  ExtraitMots(texte, tableau, n);
  EXPECT_EQ(mots(tableau), QStringList({"lan", "uvre"}));
}

struct Découpe {
  const char* nom;
  bool séparés;
  const char* texte;
  QStringList jetons;
  QStringList positions;
};
void PrintTo(const Découpe& x, std::ostream* os) { *os << x.nom; }

class DécoupeTest : public ::testing::TestWithParam<Découpe> {};

TEST_P(DécoupeTest, GivesTheTokensAndTheirPositions) {
  const Découpe& d = GetParam();
  // Stale entries and a count of 99 prove that both splitters start afresh, where ExtraitMots
  // appends.
  QStringList tableau{"reste", "reste"};
  int16_t n = 99;
  const QString texte = QString::fromUtf8(d.texte);
  if (d.séparés)
    DécoupePhrPoncSép(texte, tableau, n);
  else
    DécoupePhrAvecPonc(texte, tableau, n);
  EXPECT_EQ(n, d.jetons.size());
  EXPECT_EQ(mots(tableau), d.jetons);
  EXPECT_EQ(état().Positions.mid(1), d.positions);
  EXPECT_EQ(tableau.size(), n + 1);
}

// Positions count from 1 and give the start of the word: in "Il dit : l'enfant part." the d is
// character 4 and the l character 10. In separated mode a mark repeats the position of the word
// before it, hence the pairs.
INSTANTIATE_TEST_SUITE_P(
    Phrases, DécoupeTest,
    ::testing::Values(
        Découpe{"ColonAfterABlankTravelsWithTheWord", false, "Il dit : l'enfant part.",
                {"Il ", "dit :", "l'", "enfant ", "part."}, {"1", "4", "10", "12", "19"}},
        Découpe{"QuestionMarkAfterABlankIsDropped", false, "Quoi ? Oui.",
                {"Quoi ", "Oui."}, {"1", "8"}},
        Découpe{"LastWordWithoutSeparatorMakesNoToken", false, "sans fin", {"sans "}, {"1"}},
        Découpe{"EmptyText", false, "", {}, {}},
        Découpe{"SeparatedWordsAndMarks", true, "Il dit : l'enfant part.",
                {"Il", " ", "dit", " :", "l", "'", "enfant", " ", "part", "."},
                {"1", "1", "4", "4", "10", "10", "12", "12", "19", "19"}},
        Découpe{"SeparatedBlankAfterCommaDropped", true, "Oui, non.",
                {"Oui", ",", "non", "."}, {"1", "1", "6", "6"}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(EnlèveRetours, RemovesCarriageReturnsAndLineFeeds) {
  EXPECT_EQ(EnlèveRetours(QStringLiteral("a\r\nb\n")), "ab");
}

TEST(TexteScore, ThreeLinesWithTheNumbersOfTheConversion) {
  // The state is shared between tests, so old counters would show in the first caption.
  état().reset();
  état().NomElv = QStringLiteral("LEA");
  TexteScore();
  EXPECT_EQ(état().LibelléScore, "LEA\nExercice : 0/ 0\nRévision : 0/ 0");
  état().BonnesRépEx = 3;
  état().NbRépEx = 5;
  état().BonnesRépRév = -1;
  état().NbRépRév = 12;
  TexteScore();
  // A number keeps a leading place for its sign: 3 is written " 3", but -1 fills that place.
  EXPECT_EQ(état().LibelléScore, "LEA\nExercice : 3/ 5\nRévision :-1/ 12");
}

using RévisionTest = RevisionTest;

TEST_F(RévisionTest, ChargeRévisionReadsTheAnnouncedLinesWhole) {
  // The bytes are in code page 1252, where \xa3 is £. The first line announces two parts, so
  // "reste" must not be loaded.
  write("résultats/CM1/Verbes.rvt", " 2 \r\n4\xa3un, deux\xa3\r\n9\xa3\"trois\"\xa3\r\nreste\r\n");
  élève();
  état().RévEnCours = QStringLiteral("Verbes");
  ChargeRévision();
  EXPECT_EQ(état().NbParties, 2);
  EXPECT_EQ(état().Parties,
            QStringList({"", QString::fromUtf8("4£un, deux£"), QString::fromUtf8("9£\"trois\"£")}));
  EXPECT_EQ(état().NoPartie, 0);
}

TEST_F(RévisionTest, ChargeRévisionOfNothingChangesNothing) {
  élève();
  état().NbParties = 4;
  // No revision has been named yet, so the count of 4 must survive.
  ChargeRévision();
  EXPECT_EQ(état().NbParties, 4);
  write("résultats/CM1/Vide.rvt", " 0 \r\n");
  état().RévEnCours = QStringLiteral("Vide");
  ChargeRévision();
  EXPECT_EQ(état().NbParties, 0);
  EXPECT_EQ(état().Parties, QStringList{QString()});
}

TEST_F(RévisionTest, ChargeRévisionFailsOnABadFile) {
  élève();
  write("résultats/CM1/Court.rvt", " 3 \r\n1\xa3\r\n");
  write("résultats/CM1/Texte.rvt", "trois\r\n1\xa3\r\n");
  // This file is well formed, so "../../autre" can fail only because of its path, not its content.
  write("autre.rvt", " 1 \r\n1\xa3\r\n");
  for (const char* nom : {"Court", "Texte", "Absente", "../../autre"}) {
    état().RévEnCours = QString::fromUtf8(nom);
    EXPECT_THROW(ChargeRévision(), platform::FileError) << nom;
  }
}

TEST_F(RévisionTest, ChercheClassesListsTheFoldersOnly) {
  write("résultats/CE1/x.rec", "");
  write("résultats/notes.txt", "");
  état().RacineRésultats = platform::suitePath(path("résultats"));
  ChercheClasses();
  EXPECT_EQ(état().NbClasses, 2);
  QStringList classes = état().Classes;
  // Sorted first, because the order in which folders are listed is not part of the check.
  classes.sort();
  EXPECT_EQ(classes, QStringList({"CE1", "CM1"}));
  // A missing folder gives zero classes rather than an error.
  état().RacineRésultats = platform::suitePath(path("nulle part"));
  ChercheClasses();
  EXPECT_EQ(état().NbClasses, 0);
}

} // namespace
} // namespace revision::test
