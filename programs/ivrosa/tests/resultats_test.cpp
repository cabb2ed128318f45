// The results: the appraisal and the speed raised, the item and the class
// record saved, the contest points; and the section as the launcher reads it.
#include "ivrosa_fixture.h"

#include "resultats.h"

#include "items/ivrosa.h"

#include "results/decoders/calculdefis.h"
#include "results/visionneur.h"

namespace ivrosa::test {
namespace {

struct Appréciée {
  int points, vitesse;
  const char* texte;
  int vitesseAprès;
};
class Appréciation : public testing::TestWithParam<Appréciée> {};

TEST_P(Appréciation, OfTheSeriesPoints) {
  int16_t v = int16_t(GetParam().vitesse);
  EXPECT_EQ(Résultats::Appréciation(GetParam().points, v), QString::fromUtf8(GetParam().texte));
  EXPECT_EQ(v, GetParam().vitesseAprès);
}

INSTANTIATE_TEST_SUITE_P(
    Points, Appréciation,
    testing::Values(
        Appréciée{40, 3, "Voilà un sans faute. Tu es un champion ou une championne !\nTu pourras jouer à la vitesse supérieure.", 4},
        Appréciée{39, 10, "Tu as atteint la vitesse maximum. Bravo !", 10},
        Appréciée{38, 1, "Tu pourras jouer à la vitesse supérieure.", 2},
        Appréciée{37, 1, "C'est bien. Encore un petit effort, et tu pourras faire un sans faute.", 1},
        Appréciée{29, 1, "Pas mal, mais il faudra refaire cet exercice pour améliorer ton résultat.", 1},
        Appréciée{19, 1, "Aïe ! Tu t'en vois avec cet exercice. Mais ne perds pas courage. Tu finiras par y arriver.", 1},
        Appréciée{9, 1, "Je crois que cet exercice est trop difficile pour toi. Abandonne-le pour le moment.\nTu y reviendras plus tard.", 1}),
    [](const testing::TestParamInfo<Appréciée>& i) { return "Points" + std::to_string(i.param.points); });

class Bilan : public IvrosaTest {
protected:
  void SetUp() override {
    IvrosaTest::SetUp();
    élèveLEA();
    Etat& e = état();
    items::ivrosa::placeVitesse(e.Progression(), 27, 3);
    e.NoOpération = 27;
    e.Vitesse = 3;
    DécritOpération(27);
  }
  QString montre() {
    Résultats r;
    r.Show();
    const QString t = r.lblRésult.Caption();
    r.Unload();
    return t;
  }
};

TEST_F(Bilan, AFaultlessSeriesRaisesTheSpeedAndTheRecord) {
  état().ScoreSérie = 40;
  état().TotalPoints = 125;
  const QString t = montre();
  EXPECT_EQ(t, QString::fromUtf8("Opération choisie :\n TABLES de soustraction -2 -3 -4 mélangées (Niv.1)\n"
                                 "Vitesse de calcul : 3\nPoints gagnés :  40     Ton Total : 125\n"
                                 "Voilà un sans faute. Tu es un champion ou une championne !\n"
                                 "Tu pourras jouer à la vitesse supérieure.\n\nTu as battu le record. Excellent !"));
  const QByteArray lea = read("résultats/CM1/LEA.res");
  EXPECT_EQ(lea, kAutreSection + "RESULT\xa3\r\nIVROSA\r\n" + QByteArray(26, 'A') + "E" + QByteArray(77, 'A') +
                     " 125\r\n");
  EXPECT_EQ(RecordDeLaClasse(classe()), 125);
  // The launcher's viewer reads the section as the program wrote it.
  vantelo::resultats::Visionneur viewer;
  const QString fichier = classe() + "\\LEA.res";
  viewer.CommenceÉlève(QStringLiteral("LEA"), fichier);
  ASSERT_EQ(viewer.LitRésultatsElève(QStringLiteral("LEA"), fichier), vantelo::resultats::Visionneur::Lecture::Lue);
  EXPECT_TRUE(viewer.travail.BlocEx.contains(QString::fromUtf8("TOTAL DES POINTS OBTENUS :  125")))
      << viewer.travail.BlocEx.toStdString();
}

TEST_F(Bilan, AResultsFileThatCannotBeRewrittenIsTold) {
  QFile::remove(path("résultats/CM1/LEA.res"));
  état().ScoreSérie = 12;
  état().TotalPoints = 12;
  montre();
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Tes résultats n'ont pas pu être enregistrés.")});
}

TEST_F(Bilan, AnEqualTotalDoesNotBeatTheRecord) {
  write("résultats/CM1/ChoixProf.ivr", " 0/15 mai 2008/0/ 0/ 0/ 0/ 130/ 0/ 0/ 0/ 0/ 0/ 0/ 0/\r\n");
  état().choix.Record = 130;
  état().ScoreSérie = 20;
  état().TotalPoints = 130;
  EXPECT_TRUE(montre().endsWith(QString::fromUtf8("\n\nTu n'as pas battu le record qui est  130. Courage !")));
}

TEST_F(Bilan, AStoppedSeriesSavesNothing) {
  état().SérieArrêtée = 1;
  const QByteArray avant = read("résultats/CM1/LEA.res");
  EXPECT_EQ(montre(), QString::fromUtf8("\n\nDommage que tu aies abandonné.\n\n"
                                        "Je pense que la prochaine fois, tu iras au bout de la série de calculs."));
  EXPECT_EQ(read("résultats/CM1/LEA.res"), avant);
  EXPECT_EQ(état().SérieArrêtée, 0);
}

struct Concours {
  int points, niveau;
  const char* texte;
  const char* ligne;
};
class PointsConcours : public IvrosaTest, public testing::WithParamInterface<Concours> {};

TEST_P(PointsConcours, AreAddedToThePupilsLineUnderTheLock) {
  // JeanPaul's line and a line another machine wrote stay as they are.
  write("résultats/CM1/Résultats.ccs", "JEANPAUL/12/\r\nPAUL/3/\r\n");
  Etat& e = état();
  e.CheminClasse = classe();
  e.départ.record.pupilName = QStringLiteral("PAUL");
  e.concours.LignesConcours = {{QStringLiteral("JEANPAUL"), 12}, {QStringLiteral("PAUL"), 3}};
  e.concours.RangElèveConcours = 1;
  e.concours.PointsElève = 3;
  e.concours.MeilleurScore = 12;
  EXPECT_EQ(Résultats::TexteConcours(GetParam().points, GetParam().niveau), QString::fromUtf8(GetParam().texte));
  EXPECT_EQ(read("résultats/CM1/Résultats.ccs"), QByteArray("JEANPAUL/12/\r\n") + GetParam().ligne + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Séries, PointsConcours,
    testing::Values(
        Concours{37, 3,
                 "Ton score est augmenté de  54 points pour le concours.\n"
                 "Comme les calculs sont du  niveau  3 les points gagnés ont été multipliés par  3.\n"
                 "Maintenant, tu as donc  57 points.\nTu as battu le record. Bravo!",
                 "PAUL/57/"},
        Concours{37, 1,
                 "Ton score est augmenté de  18 points pour le concours.\n\n"
                 "Maintenant, tu as donc  21 points.\nTu as battu le record. Bravo!",
                 "PAUL/21/"},
        Concours{1, 1,
                 "Ton score est augmenté de  0 point pour le concours.\n\n"
                 "Maintenant, tu as donc  3 points.\nTu n'as pas battu le record.",
                 "PAUL/3/"}),
    [](const testing::TestParamInfo<Concours>& i) {
      return "Points" + std::to_string(i.param.points) + "Niveau" + std::to_string(i.param.niveau);
    });

} // namespace
} // namespace ivrosa::test
