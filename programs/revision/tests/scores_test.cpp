// The results of one revision across the class and its score table.
#include "scores.h"
#include "revision_fixture.h"

#include <QLocale>

namespace revision::test {
namespace {

// A work sheet as the pupil's run writes it.
QString fiche(const QString& nom, const QString& date, const QString& score) {
  // Picks a pupil's latest result for one revision out of the work sheets, then lays such results
  // out as a score table. fiche builds a sheet whose fields end with £, the revision name standing
  // just before the score. EntréeÉlève reduces a pupil's sheets to one "name  date >  score" line,
  // ElèvesDeLaRévision gathers these lines from the .rrp files of a class, and TableDesScores
  // formats lines of the same shape.
  return QStringLiteral("1    LEA  -  ") + date + QString::fromUtf8("£2  ZARURORA : ") + nom +
         QString::fromUtf8("£") + score + QString::fromUtf8("XXXXXXXX£2----£");
}

TEST(EntreeEleveTest, TheNewestSheetOfTheRevisionByItsNameField) {
  const QStringList fiches{fiche("Verbes", "01/12/2026", " 3/ 5"),
                           fiche("Verbes CM1", "02/12/2026", " 9/ 9"),
                           fiche("Verbes", "03/12/2026", " 4/ 5"),
                           fiche("Verbes CM1", "04/12/2026", " 1/ 9")};
  // Sheets 1 and 3 match and the later one wins. "Verbes CM1" must not match, since the name is
  // compared whole and not by its beginning.
  EXPECT_EQ(EntréeÉlève("LEA", fiches, "Verbes"), "LEA  03/12/2026 >  4/ 5");
  EXPECT_EQ(EntréeÉlève("LEA", fiches, "Verbes CM1"), "LEA  04/12/2026 >  1/ 9");
  EXPECT_EQ(EntréeÉlève("LEA", fiches, "Verb"), "");
  // A personalised list names the revision among others.
  const QStringList perso{fiche(QString::fromUtf8("Calcul\u00a0Verbes"), "05/12/2026", " 7/ 8")};
  // Names in a personalised list are separated by a no-break space, and each is still compared
  // whole: "Calc" finds nothing.
  EXPECT_EQ(EntréeÉlève("LEA", perso, "Verbes"), "LEA  05/12/2026 >  7/ 8");
  EXPECT_EQ(EntréeÉlève("LEA", perso, "Calc"), "");
}

struct Table {
  const char* nom;
  FormeScore forme;
  int largeur;
  QStringList entrées;
  QStringList lignes;
};
void PrintTo(const Table& t, std::ostream* os) { *os << t.nom; }

class TableDesScoresTest : public ::testing::TestWithParam<Table> {
protected:
  // The expected marks have a decimal comma, as in 13,33. The default locale belongs to the whole
  // process, so TearDown puts the C locale back for later tests.
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(TableDesScoresTest, RowsOfTheTable) {
  const Table& t = GetParam();
  const QString attendu = QString::fromUtf8("Verbes  Edité le 27/12/2026\r\n==============================\r\n") +
                          t.lignes.join("\r\n") + "\r\n";
  EXPECT_EQ(TableDesScores("Verbes", "27/12/2026", t.entrées, t.forme, t.largeur), attendu);
}

// The name column takes the width plus one blank. A name as long as the width is already cut to
// width - 2 letters and "..": at 18, 17 letters stay whole while 18 become 16 and two dots. Marks
// are scaled, 12/15 giving 16 out of 20, and 1/200 is written ",5 %" without its zero.
INSTANTIATE_TEST_SUITE_P(
    Formes, TableDesScoresTest,
    ::testing::Values(
        Table{"RawAtWidth18", FormeScore::Bruts, 18,
              {"ABCDEFGHIJKLMNOPQ  01/12/2026 >  12/ 15", "ABCDEFGHIJKLMNOPQR  01/12/2026 >  2/ 3",
               "LEA  02/12/2026 >  1/ 2"},
              {"ABCDEFGHIJKLMNOPQ  01/12/2026 >  12/ 15", "ABCDEFGHIJKLMNOP.. 01/12/2026 >  2/ 3",
               "LEA                02/12/2026 >  1/ 2"}},
        Table{"MarksOutOf20", FormeScore::SurVingt, 18,
              {"LEA  01/12/2026 >  12/ 15", "TOM  01/12/2026 >  2/ 3", "ZOE  01/12/2026 >  0/ 4"},
              {"LEA                01/12/2026 >  16 / 20", "TOM                01/12/2026 >  13,33 / 20",
               "ZOE                01/12/2026 >  0 / 20"}},
        Table{"Percentages", FormeScore::Pourcentages, 18,
              {"LEA  01/12/2026 >  12/ 15", "TOM  01/12/2026 >  2/ 3", "ZOE  01/12/2026 >  1/ 200"},
              {"LEA                01/12/2026 >  80 %", "TOM                01/12/2026 >  66,67 %",
               "ZOE                01/12/2026 >  ,5 %"}},
        Table{"ATotalOfZeroKeepsTheRawScore", FormeScore::Pourcentages, 18,
              {"LEA  01/12/2026 >  0/ 0"}, {"LEA                01/12/2026 >  0/ 0"}},
        Table{"Width6", FormeScore::Bruts, 6, {"LEA  01/12/2026 >  1/ 2", "MATHILDE  01/12/2026 >  1/ 2"},
              {"LEA    01/12/2026 >  1/ 2", "MATH.. 01/12/2026 >  1/ 2"}},
        Table{"Width20", FormeScore::Bruts, 20, {"ABCDEFGHIJKLMNOPQRS  01/12/2026 >  1/ 2"},
              {"ABCDEFGHIJKLMNOPQRS  01/12/2026 >  1/ 2"}}),
    [](const auto& info) { return std::string(info.param.nom); });

using ElevesDeLaRevisionTest = RevisionTest;

TEST_F(ElevesDeLaRevisionTest, EachPupilOnceWithTheLatestSheet) {
  const auto ligne = [](const char* nom, const char* date, const char* score) {
    return platform::toCp1252(fiche(QString::fromUtf8(nom), date, score) + "\r\n");
  };
  write("résultats/CM1/LEA.rrp", ligne("Verbes", "01/12/2026", " 1/ 2") + ligne("Verbes", "02/12/2026", " 2/ 2"));
  // TOM has only a sheet of "Verbes CM1", so he must be absent from the list.
  write("résultats/CM1/TOM.rrp", ligne("Verbes CM1", "01/12/2026", " 1/ 2"));
  EXPECT_EQ(ElèvesDeLaRévision(classe(), "Verbes"), QStringList{"LEA  02/12/2026 >  2/ 2"});
  // One folder higher the result is empty: the search does not go down into the class folders.
  EXPECT_TRUE(ElèvesDeLaRévision(platform::suitePath(path("résultats")), "Verbes").isEmpty());
}

} // namespace
} // namespace revision::test
