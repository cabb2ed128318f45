// The key table, the display words and key spellings, and the logic-games
// decoder.
#include "results/cles.h"
#include "results/decoders/pradune.h"
#include "results/decoders/registre.h"
#include "results_fixture.h"
#include "paramname.h"

#include <QSet>

namespace vantelo::resultats::test {
namespace {

// Decoded blocks are compared as whole strings, so the expected text spells out CR LF at its line
// ends; a bare line feed would fail the comparison.
const QString FL = QStringLiteral("\r\n");
const QString T = QStringLiteral("\t");

// The set drops repeats, so its size counts distinct keys. inscrit wants the table's exact
// spelling: the old form PELINTÉR and the mixed-case Pradune both throw instead of being
// corrected.
TEST(TableDesClés, HoldsTheFortyTwoKeysOnceEachAndOnlyKnownKeysCanBePluggedIn) {
  QSet<QString> clés;
  for (const CléConnue& c : kClésConnues)
    clés.insert(QString::fromLatin1(c.clé));
  EXPECT_EQ(clés.size(), 42);
  RegistreDécodeurs r;
  EXPECT_THROW(r.inscrit(QStringLiteral("PELINTÉR"), std::make_unique<BilanPradune>()),
               std::invalid_argument);
  EXPECT_THROW(r.inscrit(QStringLiteral("Pradune"), std::make_unique<BilanPradune>()),
               std::invalid_argument);
}

// The lookup neither trims nor folds case: a trailing blank or a small letter is enough to miss. A
// miss gives a null pointer, not an exception, so a caller has to test the result.
TEST(TableDesClés, TheSuiteDecodesPraduneAndKeysAreComparedExactly) {
  const RegistreDécodeurs& suite = RegistreDécodeurs::suite();
  EXPECT_NE(suite.décodeur(QStringLiteral("PRADUNE")), nullptr);
  for (const char* autre : {"Pradune", "PRADUNE ", "pradune", "INCONNU", ""})
    EXPECT_EQ(suite.décodeur(QString::fromLatin1(autre)), nullptr) << autre;
}

// Serves two tables with different meanings. For MotsAffichés it pairs a key with its display
// word; for ClésDesProgrammes clé holds the list text and mot the key expected from it.
struct Mot {
  const char* clé;
  const char* mot;
  friend void PrintTo(const Mot& m, std::ostream* os) { *os << m.clé; }
};
class MotsAffichés : public testing::TestWithParam<Mot> {};
// A key without a display word comes back unchanged, and the match depends on case: IvrosaZozodu
// gives DUZAZE while ivrosazozodu stays as it is. PELINTÉR also stays, so showing a key is not the
// same as normalising it.
TEST_P(MotsAffichés, AreTheWordsOfTheTable) {
  EXPECT_EQ(MotAffiché(QString::fromUtf8(GetParam().clé)), QString::fromUtf8(GetParam().mot));
}
INSTANTIATE_TEST_SUITE_P(Clés, MotsAffichés,
                         testing::Values(Mot{"IvrosaZozodu", "DUZAZE"}, Mot{"TIRLÉME", "TIRLAME"},
                                         Mot{"Tirlame", "TIRLAME"}, Mot{"DRUMELOGLIMORAY", "Glimoray"},
                                         Mot{"FALBETOTTLIRE", "BRISVANE"},
                                         Mot{"FALBETO212", "Zirovane lett."}, Mot{"PHTRAV", "DIVOVAVEV"},
                                         Mot{"PHTX", "Nivatrel"}, Mot{"VAZURIZOSTREVI", "Ostrevi"},
                                         Mot{"PELINTÉR", "PELINTÉR"}, Mot{"PRADUNE", "PRADUNE"},
                                         Mot{"ivrosazozodu", "ivrosazozodu"}),
                         testing_support::ParamName());

// Three exact spellings are rewritten. Near misses such as tirlame or Pelintér pass through
// untouched, and so does TIRLAME, so normalising a second time does no harm.
TEST(Clés, OnlyTheOldSpellingsOfTwoKeysAreNormalised) {
  EXPECT_EQ(NormaliseClé(QStringLiteral("PELINTÉR")), "PELINTAR");
  EXPECT_EQ(NormaliseClé(QStringLiteral("TIRLÉME")), "TIRLAME");
  EXPECT_EQ(NormaliseClé(QStringLiteral("Tirlame")), "TIRLAME");
  for (const char* tel : {"tirlame", "Pelintér", "PRADUNE", "TIRLAME"})
    EXPECT_EQ(NormaliseClé(QString::fromUtf8(tel)), QString::fromUtf8(tel));
}

class ClésDesProgrammes : public testing::TestWithParam<Mot> {};
// The keys agree with putting the text in capitals and then normalising it: tirléme becomes
// TIRLÉME, then TIRLAME. Some words have a key of their own instead, as Duzaze, whose key
// IvrosaZozodu is not in capitals.
TEST_P(ClésDesProgrammes, ComeFromTheListTextInCapitals) {
  EXPECT_EQ(CléDuProgramme(QString::fromUtf8(GetParam().clé)), QString::fromUtf8(GetParam().mot));
}
INSTANTIATE_TEST_SUITE_P(
    Liste, ClésDesProgrammes,
    testing::Values(Mot{"pradune", "PRADUNE"}, Mot{"Duzaze", "IvrosaZozodu"},
                    Mot{"Glimoray", "DRUMELOGLIMORAY"}, Mot{"Brisvane", "FALBETOTTLIRE"},
                    Mot{"Zirovane", "FALBETO212"}, Mot{"Zovurazer", "PHTRAV"}, Mot{"Nivatrel", "PHTX"},
                    Mot{"Ostrevi", "VAZURIZOSTREVI"}, Mot{"Kamblet", "KAMBLET"},
                    Mot{"pelintér", "PELINTAR"}, Mot{"tirléme", "TIRLAME"}, Mot{"Tirlame", "TIRLAME"},
                    Mot{"Revision", "ZARURORA"}, Mot{"present", "VAZIRUV"}, Mot{"sarvin2", "SARVIN2"},
                    Mot{"doriruzi", "DORIRUZI"}),
    testing_support::ParamName());

// ---- the logic-games decoder ------------------------------------------------

QString décode(const QString& item, TravailRésultats& t) {
  // A new decoder is made for each call, so whatever carries over from one decoding to the next
  // lives in t. The block is returned; titles and summaries are left in t as a side effect.
  return BilanPradune().Bilan({QStringLiteral("LEA"), QStringLiteral("PRADUNE"), item}, t);
}

// The seven numbers after the points are the series. A zero means not started and gives no line
// and no summary part, so just the first and the last appear here. The performance is 10 * 123 / 5
// = 246.
TEST(BilanPradune, ABoardUnderWayWithTwoSeriesStarted) {
  TravailRésultats t;
  t.BilansElève = QStringLiteral("avant") + FL;
  const QString bloc = décode(itemPradune(5, 123, {3, 0, 0, 0, 0, 0, 2}), t);
  EXPECT_EQ(bloc, FL + FL + " PRADUNE :" + FL + T + "Jeu de l'oie : 167 questions" + FL + T + T +
                      "Le jeu à faire est le No  5." + FL + T + T +
                      "Le nombre de points obtenus est :  123" + FL + T + T +
                      "La performance est de :  246 %." + FL + FL + T +
                      "Les fenêtres : jeu atteint : No  3 sur 35." + FL + FL + T +
                      "Rizudarodaru : jeu atteint : No  2 sur 35." + FL + FL + FL + QString(65, u'_'));
  EXPECT_EQ(t.NbEx, 1);
  // Exercises are counted from 1, so the first title sits at index 1. Titles are padded with
  // blanks to twelve characters, here seven letters and five blanks.
  EXPECT_EQ(t.TitresEx[1], "PRADUNE     ");
  EXPECT_EQ(t.BilansEx[1], "Niveaux : Zun 5/Fen 3/Cns 2/ ");
  // The decoder appends to BilansElève and must keep what is there, since this string gathers the
  // summaries of several decodings.
  EXPECT_EQ(t.BilansElève, "avant" + FL + "      : Niveaux : Zun 5/Fen 3/Cns 2/ " + FL);
}

// With no game reached, the abandon line replaces the whole board part, its heading included. The
// summary is still recorded, with nothing after its label.
TEST(BilanPradune, AnAbandonInTheFirstGameWithNoSeries) {
  TravailRésultats t;
  EXPECT_EQ(décode(QString(50, u'A'), t),
            FL + FL + " PRADUNE :" + FL + T + T + "Abandon dans le premier jeu." + FL + FL + FL +
                QString(65, u'_'));
  EXPECT_EQ(t.BilansEx[1], "Niveaux : ");
}

struct Performance {
  int jeu, points;
  const char* ligne;
  friend void PrintTo(const Performance& p, std::ostream* os) { *os << p.jeu << '/' << p.points; }
};
class Performances : public testing::TestWithParam<Performance> {};
// The block starts with two empty lines, so after the split index 2 is the program's heading and
// index 6 the performance. The expected numbers carry their own leading blank.
TEST_P(Performances, KeepTheWholePartOfTenTimesThePointsOverTheGame) {
  TravailRésultats t;
  const QStringList lignes = décode(itemPradune(GetParam().jeu, GetParam().points), t).split(FL);
  EXPECT_EQ(lignes[6], T + T + "La performance est de : " + GetParam().ligne + " %.");
}
// The division drops the fraction: 10 * 10 / 3 gives 33, and 10 * 3276 / 167 = 196.17 gives 196.
// Zero points give 0 and still print the line.
INSTANTIATE_TEST_SUITE_P(Jeux, Performances,
                         testing::Values(Performance{1, 10, " 100"}, Performance{3, 10, " 33"},
                                         Performance{7, 0, " 0"}, Performance{167, 3276, " 196"}),
                         testing_support::ParamName());

// Seven different values tie each series to its label, so two swapped places would show. Zun and
// Fen have no blank after their slash, while the later parts do.
TEST(BilanPradune, EverySeriesAddsItsLineAndItsSummaryPart) {
  TravailRésultats t;
  const QString bloc = décode(itemPradune(2, 5, {1, 2, 3, 4, 5, 6, 7}), t);
  EXPECT_EQ(t.BilansEx[1], "Niveaux : Zun 2/Fen 1/ReV 2/ IMo 3/ Tas 4/ Tro 5/ Lab 6/ Cns 7/ ");
  for (const char* libellé : {"Recto verso : jeu atteint : No  2", "Images et mots : jeu atteint : No  3",
                              "Mots en tas : jeu atteint : No  4",
                              "Mots en face des trous : jeu atteint : No  5",
                              "Labyrinthe : jeu atteint : No  6"})
    EXPECT_TRUE(bloc.contains(T + QString::fromUtf8(libellé) + " sur 35." + FL)) << libellé;
}

// Some places of the item are not read, and text after its end is ignored. Two separate work
// records are used because a decoding adds to the one it gets.
TEST(BilanPradune, CharactersOutsideTheReadPlacesChangeNothing) {
  TravailRésultats a, b;
  QString brouillé = itemPradune(4, 40, {0, 9});
  for (int i : {1, 4, 5, 6, 7, 8, 10, 11, 12, 34, 40, 49})
    brouillé[i] = u'z';
  EXPECT_EQ(décode(itemPradune(4, 40, {0, 9}), a), décode(brouillé + "ajout", b));
  EXPECT_EQ(a.BilansEx, b.BilansEx);
}

class ItemsIllisibles : public testing::TestWithParam<const char*> {};
// A short item must throw rather than decode as zeros. Fifty letters A decode well in the abandon
// test, so here it is the missing length that fails, and in the last item the size of the points.
TEST_P(ItemsIllisibles, AreAFailureOfTheDecoding) {
  TravailRésultats t;
  EXPECT_THROW(décode(QString::fromLatin1(GetParam()), t), ÉchecDécodage);
}
INSTANTIATE_TEST_SUITE_P(Items, ItemsIllisibles,
                         testing::Values("",                 // no first character
                                         "F",                // no points
                                         "FAAA",             // no series
                                         "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",   // last series missing
                                         "BAhhAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"),
                         testing_support::ParamName());   // points overflow

} // namespace
} // namespace vantelo::resultats::test
