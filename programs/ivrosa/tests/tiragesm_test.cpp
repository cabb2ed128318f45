// The draws of the custom operations: one routine for the editor's example
// and the pupil's drill, which covers the teacher's range and only it.
#include "comptage.h"
#include "opsurmesure.h"

#include "paramname.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace ivrosa::test {
namespace {

std::function<float()> hasard(unsigned graine) {
  auto g = std::make_shared<std::mt19937>(graine);
  return [g] { return std::uniform_real_distribution<float>(0, 1)(*g); };
}

struct Plage {
  const char* nom;
  NombreSM nombre;
  std::set<float> attendus;
};

std::set<float> multiples(float pas, float de, float à) {
  std::set<float> s;
  for (float v = de; v <= à + 1e-4f; v += pas)
    s.insert(std::round(v * 1000) / 1000);
  return s;
}

class TirageDUnNombre : public testing::TestWithParam<Plage> {};

TEST_P(TirageDUnNombre, EveryValueOfTheRangeComesAndNoneOutside) {
  const Plage& p = GetParam();
  std::set<float> vus;
  for (unsigned graine = 0; graine < 20; ++graine) {
    const auto rnd = hasard(graine);
    for (int i = 0; i < 500; ++i)
      vus.insert(std::round(*TireNombre(p.nombre, rnd) * 1000) / 1000);
  }
  EXPECT_EQ(vus, p.attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Plages, TirageDUnNombre,
    testing::Values(Plage{"de1a10", {0, 1, 10, 1}, multiples(1, 1, 10)},
                    Plage{"de1a10pas3", {0, 1, 10, 3}, {3, 6, 9}},
                    Plage{"de10a100pas5", {0, 10, 100, 5}, multiples(5, 10, 100)},
                    Plage{"de0a4", {0, 0, 4, 1}, {0, 1, 2, 3, 4}},
                    Plage{"constante", {0, 5, 5, 1}, {5}},
                    Plage{"constanteDecimale", {1, 2.5f, 2.5f, 1}, {2.5f}},
                    Plage{"uneDecimale", {1, 1, 3, 1}, multiples(0.1f, 1, 3)},
                    Plage{"deuxDecimales", {1, 0, 1, 2}, multiples(0.01f, 0, 1)},
                    Plage{"troisDecimales", {1, 0, 0, 3}, {0}}),
    [](const testing::TestParamInfo<Plage>& i) { return std::string(i.param.nom); });

TEST(TirageDUnNombre, NothingWhenNoMultipleLiesInTheRange) {
  EXPECT_FALSE(TireNombre({0, 5, 6, 10}, hasard(1)));
}

struct Opération {
  const char* nom;
  GenreSM genre;
  std::vector<NombreSM> nombres;
};

class TirageDUneQuestion : public testing::TestWithParam<Opération> {};

TEST_P(TirageDUneQuestion, ResultsAreAboveZeroWithAtMostThreeDecimals) {
  const Opération& o = GetParam();
  ParamètresSM p;
  p.nombres = o.nombres;
  for (unsigned graine = 0; graine < 50; ++graine) {
    const auto rnd = hasard(graine);
    for (int i = 0; i < 40; ++i) {
      const std::optional<Question> q = TirageSurMesure(o.genre, p, rnd);
      ASSERT_TRUE(q);
      EXPECT_GT(q->résultat, 0);
      EXPECT_NEAR(q->résultat * 1000, std::round(q->résultat * 1000), 0.05 * std::max(1.f, q->résultat));
      for (std::size_t k = 0; k < o.nombres.size(); ++k) {
        EXPECT_GE(q->opérandes[k], o.nombres[k].Min - 1e-5f);
        EXPECT_LE(q->opérandes[k], o.nombres[k].Max + 1e-5f);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Genres, TirageDUneQuestion,
    testing::Values(Opération{"soustractionQuiPeutEtreNulle", GenreSM::Soustraction, {{0, 1, 10, 1}, {0, 1, 10, 1}}},
                    Opération{"divisionParSept", GenreSM::Division, {{0, 1, 100, 1}, {0, 7, 7, 1}}},
                    Opération{"divisionDecimale", GenreSM::Division, {{1, 1, 9, 1}, {0, 1, 9, 1}}},
                    Opération{"additionDeCinq", GenreSM::Addition, {{0, 0, 3, 1}, {0, 0, 3, 1}, {0, 0, 3, 1},
                                                                     {0, 0, 3, 1}, {1, 0, 1, 1}}},
                    Opération{"multiplicationDecimale", GenreSM::Multiplication, {{1, 0, 2, 2}, {1, 1, 2, 2}}}),
    [](const testing::TestParamInfo<Opération>& i) { return std::string(i.param.nom); });

TEST(TirageDUneQuestion, TheTextJoinsTheOperandsWithTheSign) {
  ParamètresSM p;
  p.nombres = {{1, 0.5f, 0.5f, 1}, {0, 3, 3, 1}, {0, 2, 2, 1}};
  const std::optional<Question> q = TirageSurMesure(GenreSM::Addition, p, hasard(3));
  ASSERT_TRUE(q);
  EXPECT_EQ(q->texte, "0.5 + 3 + 2 ");
  EXPECT_FLOAT_EQ(q->résultat, 5.5f);
}

struct Refus {
  const char* nom;
  GenreSM genre;
  int nbOpérandes;
  const char* ligne;
  const char* message;
};

class ParamètresRefusés : public testing::TestWithParam<Refus> {};

TEST_P(ParamètresRefusés, SayWhyNoQuestionCanBeDrawn) {
  const Refus& r = GetParam();
  EXPECT_EQ(RefusOpérationSM(int(r.genre), r.nbOpérandes, QString::fromUtf8(r.ligne)), QString::fromUtf8(r.message));
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, ParamètresRefusés,
    testing::Values(
        Refus{"bonne", GenreSM::Addition, 2, "0/1/100/1/0/1/100/1/0/20/", ""},
        Refus{"pasNul", GenreSM::Addition, 2, "0/1/100/0/0/1/100/1/0/20/", "Le pas ne peut pas être nul."},
        Refus{"minimumAuDessus", GenreSM::Addition, 2, "0/10/5/1/0/1/100/1/0/20/",
              "Le minimum doit être PLUS PETIT que le maximum."},
        Refus{"aucunMultiple", GenreSM::Addition, 2, "0/5/6/10/0/1/100/1/0/20/",
              "Aucun nombre ne peut être tiré entre le minimum et le maximum avec ce pas."},
        Refus{"decimalesHorsPlage", GenreSM::Addition, 2, "1/1/2/4/0/1/100/1/0/20/",
              "Un nombre décimal doit avoir 1, 2 ou 3 décimales."},
        Refus{"diviseurNul", GenreSM::Division, 2, "0/1/100/1/0/0/9/1/0/20/", "Le diviseur peut être égal à 0."},
        Refus{"soustractionNegative", GenreSM::Soustraction, 2, "0/1/5/1/0/5/9/1/0/20/",
              "Le résultat ne peut jamais être plus grand que 0."},
        Refus{"champsManquants", GenreSM::Addition, 2, "0/1/100/1/0/1/100/1/0/", "Les paramètres de cette opération sont incomplets."},
        Refus{"sixNombres", GenreSM::Addition, 6,
              "0/1/2/1/0/1/2/1/0/1/2/1/0/1/2/1/0/1/2/1/0/1/2/1/0/20/", "Une opération doit avoir de 1 à 5 nombres."},
        Refus{"comptage", GenreSM::Comptage, 0, " 0/ 0/ 0/ 0/ 0/ 5/ 0/ 1/ 10/",
              "Cette opération n'est pas une addition, une soustraction, une multiplication ou une division."}),
    [](const testing::TestParamInfo<Refus>& i) { return std::string(i.param.nom); });

TEST(TirageDUneQuestion, AnImpossibleOperationEndsWithNoQuestion) {
  // Ones divided by seven never have three decimals.
  ParamètresSM p;
  p.nombres = {{0, 1, 1, 1}, {0, 7, 7, 1}};
  EXPECT_FALSE(TirageSurMesure(GenreSM::Division, p, hasard(1)));
  p.nombres = {{0, 1, 100, 0}, {0, 1, 1, 1}};
  EXPECT_FALSE(TirageSurMesure(GenreSM::Addition, p, hasard(1)));
}

TEST(SérieSM, RepeatsComeOnlyWhenTheOperationHasTooFewQuestions) {
  ParamètresSM p;
  p.nombres = {{0, 1, 3, 1}, {0, 1, 1, 1}};   // three questions only
  SérieSM série(GenreSM::Addition, p);
  std::set<QString> vus;
  const auto rnd = hasard(5);
  for (int i = 0; i < 3; ++i)
    vus.insert(série.Tirage(i, rnd)->texte);
  EXPECT_EQ(vus.size(), 3u);
  for (int i = 3; i < 10; ++i)
    EXPECT_TRUE(série.Tirage(i, rnd));
}

TEST(LigneSM, WritesTheShortestFormOfEachNumber) {
  ParamètresSM p;
  p.nombres = {{1, 2.5f, 2.5f, 1}, {0, 0.5f, 12345678, 3}};
  p.MargeErr = 0.5f;
  p.TempsCal = 12;
  EXPECT_EQ(LigneSM(p), "1/2.5/2.5/1/0/.5/1.234568E+07/3/.5/12/");
  const std::optional<ParamètresSM> lu = LitLigneSM(" 1/ 2.5/2.5/1/0/.5/9/3/.5/12/", 2);
  ASSERT_TRUE(lu);
  EXPECT_FLOAT_EQ(lu->nombres[0].Min, 2.5f);
  EXPECT_FLOAT_EQ(lu->nombres[1].Min, 0.5f);
  EXPECT_FLOAT_EQ(lu->MargeErr, 0.5f);
  EXPECT_EQ(lu->TempsCal, 12);
}

TEST(VitesseSM, FromTheSecondsPerCalculation) {
  const std::pair<int, int> cas[] = {{0, 10}, {3, 10}, {4, 9}, {5, 9}, {10, 6}, {11, 6}, {19, 2}, {20, 1}, {60, 1}};
  for (const auto& [secondes, vitesse] : cas)
    EXPECT_EQ(VitesseSM(secondes), vitesse) << secondes;
  EXPECT_FALSE(VitesseSM(-1));
}

// ---- counting ----------------------------------------------------------------

TEST(Comptage, CountingByFiveFromZero) {
  ParamComptage p;
  p.PasCompter = 5;
  EXPECT_EQ(LigneComptage(p), " 0/ 0/ 0/ 0/ 0/ 5/ 0/ 1/ 10/");
  const SuiteComptage s = TireSuite(p, hasard(1));
  EXPECT_EQ(s.valeurs, (std::vector<double>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50}));
  EXPECT_EQ(Consigne(p, s), "\nCompte de 5 en 5 en partant de 0. Valide avec ENTREE.\n\nTu auras  10 calculs à faire.");
  EXPECT_EQ(TexteSimulation(p, s), "Compter de  5 en  5 en partant de  0 :\n\nREPONSES des  10 calculs :\n\n"
                                   " 5    10    15    20    25    30    35    40    45    50   ");
}

TEST(Comptage, AddOrSubtractStartsWithFourAdditionsThenTwoSubtractions) {
  ParamComptage p;
  p.NDépart = 10;
  p.OpCompter = 2;
  p.PasCompter = 1;
  for (unsigned graine = 0; graine < 20; ++graine) {
    const SuiteComptage s = TireSuite(p, hasard(graine));
    EXPECT_EQ(std::string(s.signes.begin(), s.signes.begin() + 6), "++++--");
    double v = 10;
    for (double w : s.valeurs) {
      EXPECT_EQ(std::fabs(w - v), 1);
      v = w;
    }
  }
  const SuiteComptage s = TireSuite(p, hasard(0));
  EXPECT_TRUE(TexteSimulation(p, s).startsWith(
      "Suite de  10 additions et soustractions en partant de  10 :\n\nREPONSES des  10 calculs avec + ou -  1 :\n\n"));
}

TEST(Comptage, DrawnStartsAndStepsCoverTheirLimits) {
  ParamComptage p;
  p.ModeDépart = 1;
  p.NDépart = 3;
  p.NDépartMax = 7;
  p.ModePas = 1;
  p.PasCompter = 2;
  p.PasMax = 5;
  std::set<double> départs, pas;
  for (unsigned graine = 0; graine < 200; ++graine) {
    const SuiteComptage s = TireSuite(p, hasard(graine));
    départs.insert(s.départ);
    pas.insert(s.pas);
  }
  EXPECT_EQ(départs, (std::set<double>{3, 4, 5, 6, 7}));
  EXPECT_EQ(pas, (std::set<double>{2, 3, 4}));
  p.PasCompter = 0.5;
  p.PasMax = 2;
  pas.clear();
  for (unsigned graine = 0; graine < 400; ++graine)
    pas.insert(std::round(TireSuite(p, hasard(graine)).pas * 10));
  EXPECT_EQ(*pas.begin(), 5);
  EXPECT_EQ(*pas.rbegin(), 19);
  EXPECT_EQ(pas.size(), 15u);
}

TEST(Comptage, HalvesAndThirdsAreWrittenAsTheDrillExpectsThem) {
  EXPECT_EQ(PasOpération(0.5), "0,5");
  EXPECT_EQ(PasConsigne(0.5), "0.5");
  EXPECT_EQ(Signé(3.5), " 3.5");
  EXPECT_EQ(Signé(10.0 / 3), " 3.33333333333333");
  EXPECT_EQ(RéponseComptage(QStringLiteral(" ,5")), "0,5");
  EXPECT_EQ(RéponseComptage(QStringLiteral("0.5")), "0,5");
  EXPECT_EQ(RéponseComptage(QStringLiteral("-,5")), "-0,5");
  EXPECT_EQ(RéponseComptage(Signé(-0.5)), "-0,5");
}

struct RefusC {
  const char* nom;
  const char* ligne;
  const char* texte;
  const char* titre;
};

class ComptageRefusé : public testing::TestWithParam<RefusC> {};

TEST_P(ComptageRefusé, WithItsMessage) {
  const RefusC& r = GetParam();
  const std::optional<ParamComptage> p = LitComptage(QString::fromLatin1(r.ligne));
  ASSERT_TRUE(p);
  const std::optional<RefusComptage> refus = RefusDeComptage(*p);
  ASSERT_TRUE(refus);
  EXPECT_EQ(refus->texte, QString::fromUtf8(r.texte));
  EXPECT_EQ(refus->titre, QString::fromUtf8(r.titre));
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, ComptageRefusé,
    testing::Values(
        RefusC{"departsEgaux", " 1/ 10/ 10/ 0/ 0/ 5/ 0/ 1/ 10/",
               "Le nombre de départ maximum doit être plus grand que le minimum.", "NOMBRE DE DEPART"},
        RefusC{"pasEgaux", " 0/ 0/ 0/ 0/ 1/ 2/ 2/ 1/ 10/", "Le pas maximum doit être plus grand que le minimum.", "PAS"},
        RefusC{"pasNul", " 0/ 0/ 0/ 4/ 0/ 0/ 0/ 1/ 10/", "Le pas ne peut pas être nul.", "PAS"},
        RefusC{"pasTireDepuisZero", " 0/ 0/ 0/ 0/ 1/ 0/ 3/ 1/ 10/", "Le pas ne peut pas être nul.", "PAS"},
        RefusC{"zeroCalcul", " 0/ 0/ 0/ 0/ 0/ 5/ 0/ 1/ 0/", "Le nombre de calculs ne peut être zéro.", "NOMBRE DE CALCULS"},
        RefusC{"calculsNegatifs", " 0/ 0/ 0/ 0/ 0/ 5/ 0/ 1/-3/", "Le nombre de calculs ne peut pas être négatif.",
               "NOMBRE DE CALCULS"}),
    [](const testing::TestParamInfo<RefusC>& i) { return std::string(i.param.nom); });

TEST(Comptage, ALineCutShortOrBeyondTheRangeIsNotRead) {
  EXPECT_FALSE(LitComptage(QStringLiteral(" 0/ 0/ 0/ 0/ 0/ 5/ 0/ 1/")));
  EXPECT_FALSE(LitComptage(QStringLiteral(" 0/ 99999/ 0/ 0/ 0/ 5/ 0/ 1/ 10/")));
}

} // namespace
} // namespace ivrosa::test
