// The end of a crossing: the results texts, the points and the class
// record, the text's state and the records file.
#include "findejeu.h"
#include "zovurazer_fixture.h"

#include "histoires/phtx.h"
#include "items/histoires.h"
#include "paramname.h"

namespace zovurazer::test {
namespace {

// One ending of a game: the state before it, then the text, mark, points and record expected after
// it. A finRaison of 2 is the won crossing, 1 the stopped one and 3 the one that ran out of time.
struct CasFin {
  const char* nom;
  int16_t finRaison, restant, points, record;
  const char* suite;   // after "Texte : Le chat - Niveau 1\n\n"
  char16_t état;
  int16_t pointsAprès, recordAprès;
};
// googletest calls this to print a case by its name instead of as raw bytes.
void PrintTo(const CasFin& c, std::ostream* os) { *os << c.nom; }

class ZovurazerFin : public ZovurazerTest, public testing::WithParamInterface<CasFin> {};

TEST_P(ZovurazerFin, TellsTheResultAndSavesIt) {
  const CasFin& c = GetParam();
  const QString fichier = classe() + QStringLiteral("\\LEA.res");
  histoires::PhTx f(histoires::kJeuTraversée, {QStringLiteral("LEA"), classe(), fichier, QStringLiteral(".")});
  // The form is loaded first and its fields set afterwards, so AffRésultats works on the values of
  // the case without a game being played.
  f.Load();
  f.TitreTexte = QStringLiteral("Le chat");
  f.NiveauChoisi = QStringLiteral("Niveau 1");
  f.NumTexte = 3;
  f.FinRaison = c.finRaison;
  // At the end of a game DuréeTrav holds the seconds left, which a won crossing adds to the
  // points.
  f.param.DuréeTrav = c.restant;
  f.records.PointsTrav = c.points;
  f.records.RecClasseTrav = c.record;
  const QString texte = AffRésultats(f);
  EXPECT_EQ(texte, QString::fromUtf8("Texte : Le chat - Niveau 1\n\n") + QString::fromUtf8(c.suite));
  EXPECT_EQ(f.lblRésults.Caption(), texte);
  EXPECT_EQ(items::histoires::marque(f.Avancement, 3), QChar(c.état));
  // The marks stand in text order after the PHTRAV line. Text 3 has the third place, behind two
  // asterisks for texts 1 and 2.
  EXPECT_TRUE(read("résultats/CM1/LEA.res").contains("PHTRAV\r\n**" + QByteArray(1, char(c.état))));
  EXPECT_EQ(f.records.PointsTrav, c.pointsAprès);
  EXPECT_EQ(f.records.RecClasseTrav, c.recordAprès);
  // Only a won crossing changes the points, so only then are they read back from the class's
  // records.
  if (c.finRaison == 2)
    EXPECT_EQ(histoires::LitRecords(classe(), QStringLiteral("LEA")).PointsTrav, c.pointsAprès);
}

// The new total, not the old one, is compared with the record of 9: 8 + 1 = 9 equals it, 8 + 2 =
// 10 beats it and becomes the new record. Zero and one take the singular "seconde". The stopped
// game had 12 seconds left, yet its 5 points stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Zovurazer, ZovurazerFin,
    testing::Values(
        CasFin{"stopped", 1, 12, 5, 9, "Tu as arrêté la <Zovurazer> sans atteindre le port.", u'.', 5, 9},
        CasFin{"timeOut", 3, 0, 5, 9,
               "Tu n'as pas eu le temps de trouver tous les mots.\n\nSans doute la prochaine fois.", u'-', 5, 9},
        CasFin{"noSecondLeft", 2, 0, 0, 9,
               "Tu as trouvé tous les mots dans le temps prévu.\n\nBravo!\n\nIl te restait  0 seconde.\n"
               "Tu as donc maintenant  0 point.\n\nTu n'as pas battu le record qui est de  9.",
               u'+', 0, 9},
        CasFin{"oneSecondEqualsTheRecord", 2, 1, 8, 9,
               "Tu as trouvé tous les mots dans le temps prévu.\n\nBravo!\n\nIl te restait  1 seconde.\n"
               "Tu as donc maintenant  9 points.\n\nTu as égalé le record : pas mal!",
               u'+', 9, 9},
        CasFin{"twoSecondsBeatTheRecord", 2, 2, 8, 9,
               "Tu as trouvé tous les mots dans le temps prévu.\n\nBravo!\n\nIl te restait  2 secondes.\n"
               "Tu as donc maintenant  10 points.\n\nTu as battu le record qui était de  9.\nUn grand bravo!",
               u'+', 10, 10}),
    testing_support::ParamName());

} // namespace
} // namespace zovurazer::test
