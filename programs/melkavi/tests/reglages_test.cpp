// The course's settings: systeme.mlk and the class's ChoixProf.mlk, each
// present or missing, and the level groups.
#include "melkavi_fixture.h"

#include "shell/reglages.h"

namespace melkavi::test {
namespace {

using Réglages = MelkaviTest;

const QStringList kSystèmeLivré = {" 3 ", "N", "J", "W", "T", " 0 ", " 0 ", "Septembre 2000", " 130 "};

TEST_F(Réglages, LesDeuxFichiersLus) {
  écris("systeme.mlk", {" 1 ", "B", "E", "C", "K", " 0 ", " 0 ", "Mars 2024", " 130 "});
  écris("CM1/ChoixProf.mlk", {" 2/P/G/Q/H/0/0/Avril 2024/ 120/ 0/0/ 0/ 0/ 1/reste"});
  Etat& e = état();
  EXPECT_TRUE(litSystèmeMlk(e.param));
  EXPECT_EQ(e.param.ModeTravail, 1);
  EXPECT_EQ(e.param.ModuleImposé, "K");
  ChoixProfMlk(e.param).ChargeChoixProf(e.DossierClasse);
  EXPECT_EQ(e.param.ModeTravail, 2);
  EXPECT_EQ(e.param.MarqueDépart, "P");
  EXPECT_EQ(e.param.ModuleDépart, "G");
  EXPECT_EQ(e.param.MarqueImposé, "Q");
  EXPECT_EQ(e.param.ModuleImposé, "H");
  EXPECT_EQ(e.param.DateRéglage, "Avril 2024");
  EXPECT_EQ(e.param.NbModules, 120);
  EXPECT_EQ(e.param.CodeExIsolé, "0");
  EXPECT_EQ(e.param.ExPersoActifs, 1);
  EXPECT_EQ(texte("CM1/ChoixProf.mlk"), " 2/P/G/Q/H/0/0/Avril 2024/ 120/ 0/0/ 0/ 0/ 1/reste\r\n");
}

// "0" is a value like any other; fields missing at the end keep theirs.
TEST_F(Réglages, ChaqueChampEstPrisMêmeZéro) {
  ParamClasse p;
  p.EtatExIsolé = 4;
  p.RangExIsolé = 5;
  ChoixProfMlk(p).ExtractionParam(" 0/A/B/C/D/0/0/Juin/ 130/ 0/CASCADE/");
  EXPECT_EQ(p.ModeTravail, 0);
  EXPECT_EQ(p.EtatExIsolé, 0);
  EXPECT_EQ(p.CodeExIsolé, "CASCADE");
  EXPECT_EQ(p.RangExIsolé, 5);
}

// No ChoixProf.mlk: the settings of systeme.mlk are written for the class
// and kept.
TEST_F(Réglages, SansChoixProfLesRéglagesDeSystèmeSontÉcrits) {
  écris("systeme.mlk", {" 0 ", "B", "E", "C", "K", " 0 ", " 0 ", "Mars 2024", " 130 "});
  Etat& e = état();
  litSystèmeMlk(e.param);
  ChoixProfMlk(e.param).ChargeChoixProf(e.DossierClasse);
  EXPECT_EQ(e.param.ModeTravail, 0);
  EXPECT_EQ(texte("CM1/ChoixProf.mlk"), " 0/B/E/C/K///Mars 2024/ 130/ 0/0/ 0/ 0/ 0/\r\n");
}

// Neither file: systeme.mlk is shipped again, the class gets the same.
TEST_F(Réglages, SansAucunFichierLesRéglagesLivrés) {
  Etat& e = état();
  EXPECT_FALSE(litSystèmeMlk(e.param));
  EXPECT_EQ(texte("systeme.mlk"), kSystèmeLivré.join("\r\n") + "\r\n");
  ChoixProfMlk(e.param).ChargeChoixProf(e.DossierClasse);
  EXPECT_EQ(e.param.ModeTravail, 3);
  EXPECT_EQ(texte("CM1/ChoixProf.mlk"), " 3/N/J/W/T///Septembre 2000/ 130/ 0/0/ 0/ 0/ 0/\r\n");
}

// A class folder that does not exist gets no file.
TEST_F(Réglages, RienNEstÉcritHorsDUnDossierDeClasse) {
  ParamClasse p;
  ChoixProfMlk(p).ChargeChoixProf(platform::suitePath(path("CM9")));
  EXPECT_FALSE(exists("CM9"));
  EXPECT_EQ(p.ModeTravail, 3);
}

TEST(Groupes, LeGroupeDUnModule) {
  const std::pair<int, const char*> cas[] = {{0, "CE"},        {1, "CE"},  {30, "CE"},       {31, "CM1"},
                                             {50, "CM1"},      {51, "CM1-CM2"}, {70, "CM1-CM2"}, {71, "CM2"},
                                             {90, "CM2"},      {91, "CM2-6ème"}, {110, "CM2-6ème"},
                                             {111, "6ème"},    {130, "6ème"}, {131, "6ème"}};
  for (const auto& [module, nom] : cas)
    EXPECT_EQ(nomGroupe(CalculNoGroupe(module)), QString::fromUtf8(nom)) << module;
}

} // namespace
} // namespace melkavi::test
