// The module loader on a small module file of two sections (an ordinary
// module and a revision module) and a lexicon of a few entries: the
// section's head, the block finder ("$jeu1" is not "$jeu10"), the isolated
// exercise's label line, and the files and words that are missing.
#include "melkavi_fixture.h"

#include "shell/chargement.h"
#include "shell/sequenceur.h"

#include "common/lexique.h"
#include "common/modulesmlk.h"
#include "platform/messagebox.h"

namespace melkavi::test {
namespace {

// Writes a two-section module file and three lexicon files into the test folder, then runs the
// loader against them and checks the fields it leaves in the shared Etat. choisitModule names the
// file and the section head, Chargement fills in the section from them, and Défin_Ph then looks up
// the module's words in the lexicon, so the tests call them in that order. The block finder is
// tried on the same file without going through Etat, and the choice of lexicon file by first
// letter has its own test that needs no files.
class Chargeur : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    // Counts precede what they count: "2" text lines, "2" green words, "3" word,code pairs, "11"
    // steps. The trailing space of the first text line matters, since the lines are joined with
    // nothing between them.
    écris("data01.mlk",
          {"$Modul3", "0", "Le corps humain", "image02.mlk", "0", "193", "2", "Le nez et la bouche ",
           "sont sur le visage.", "2", "nez", "bouche", "3", "nez,0", "bouche,7", "visage,0", "11", "1", "2", "3",
           "4", "5", "6", "7", "8", "9", "10", "8",
           // blocks of steps 1, 10 and 11; the isolated label before step 11
           "$jeu1", "premier", "$jeu10", "dixième", "CHUTE MOTS", "$jeu11", "chute",
           "$Modul4", "1", "Révision des modules 1 à 3", "image02.mlk", "0", "0", "0", "0", "2", "nez,0",
           "visage,0", "2", "3", "19", "$jeu1", "révision"});
    écris("lexique3.mlk", {"LEXIQUE3", "$nez", "3/", "£nez : partie du visage qui sert à sentir.",
                           "#Le chat a le nez rose."});
    écris("lexique1.mlk", {"LEXIQUE1", "$bouche", "3/", "£bouche : partie du visage qui sert à manger.",
                           "#Ouvre la bouche."});
    écris("lexique4.mlk", {"LEXIQUE4", "$visage", "3/", "£visage : le devant de la tête.",
                           "#Son visage sourit."});
  }
};

// nez, bouche and visage come from lexique3, lexique1 and lexique4, so the results must follow the
// module's word order and not the order of the files.
TEST_F(Chargeur, UnModuleOrdinaireEtSesMots) {
  Etat& e = état();
  choisitModule(e, 3);
  EXPECT_EQ(e.FichierModule, "data01.mlk");
  EXPECT_EQ(e.EnTêteModule, "$Modul3");
  ASSERT_TRUE(Chargement(e));
  EXPECT_EQ(e.TypeModule, 0);
  EXPECT_EQ(e.TitreModule, "Le corps humain");
  EXPECT_EQ(e.DessinModule, "image02.mlk");
  EXPECT_EQ(e.YDessin, 193);
  EXPECT_EQ(e.TexteModule, "Le nez et la bouche sont sur le visage.");
  EXPECT_EQ(e.MotsVerts, QStringList({"nez", "bouche"}));
  EXPECT_EQ(e.MotsModule, QStringList({"nez", "bouche", "visage"}));
  EXPECT_EQ(e.CodesMots, QStringList({"0", "7", "0"}));
  EXPECT_EQ(e.NbEtapes, 11);
  // The list keeps 31 entries whatever the step count, with 0 after the last step. Index 0 is
  // unused: step 11 sits at index 11 and holds 8, and index 12 is already 0.
  EXPECT_EQ(e.ListeJeux.size(), 31);
  EXPECT_EQ(e.ListeJeux[0], 0);
  EXPECT_EQ(e.ListeJeux[11], 8);
  EXPECT_EQ(e.ListeJeux[12], 0);

  ASSERT_TRUE(Défin_Ph(e));
  EXPECT_EQ(e.DéfinitionsMots,
            QStringList({"nez : partie du visage qui sert à sentir.", "bouche : partie du visage qui sert à manger.",
                         "visage : le devant de la tête."}));
  EXPECT_EQ(e.PhrasesMots, QStringList({"Le chat a le nez rose.", "Ouvre la bouche.", "Son visage sourit."}));
}

TEST_F(Chargeur, UnModuleDeRévisionNAQueSesMots) {
  Etat& e = état();
  // Text left by an earlier module must be cleared by the load, because a revision module brings
  // none.
  e.TexteModule = "ancien texte";
  choisitModule(e, 4);
  ASSERT_TRUE(Chargement(e));
  EXPECT_EQ(e.TypeModule, 1);
  EXPECT_EQ(e.TexteModule, "");
  EXPECT_TRUE(e.MotsVerts.isEmpty());
  // The section names image02.mlk, yet a revision module gets no drawing.
  EXPECT_EQ(e.DessinModule, "pas de dessin");
  EXPECT_EQ(e.MotsModule, QStringList({"nez", "visage"}));
  EXPECT_EQ(e.NbEtapes, 2);
}

TEST_F(Chargeur, LeBlocDeLEtapeEstCeluiDeSaSection) {
  // The lambda takes over the file and closes it on return; a null pointer becomes "<absent>", so
  // a missing block compares as text.
  auto texte = [](std::unique_ptr<platform::TextFile> f) { return f ? f->readLine() : QStringLiteral("<absent>"); };
  using common::modules::ouvreBloc;
  EXPECT_EQ(texte(ouvreBloc("data01.mlk", "$Modul3", "$jeu1")), "premier");
  EXPECT_EQ(texte(ouvreBloc("data01.mlk", "$Modul3", "$jeu10")), "dixième");
  EXPECT_EQ(texte(ouvreBloc("data01.mlk", "$Modul4", "$jeu1")), "révision");
  // Step 2 of module 3 has no block: the next section's is not taken.
  EXPECT_EQ(texte(ouvreBloc("data01.mlk", "$Modul3", "$jeu2")), "<absent>");
  EXPECT_EQ(texte(ouvreBloc("data01.mlk", "$Modul9", "$jeu1")), "<absent>");

  int16_t étape = 0;
  // The search is by label: "CHUTE MOTS" stands just before "$jeu11", so the step comes back as 11
  // and the next line read is the block's first.
  auto f = common::modules::ouvreBlocIsolé("data01.mlk", "$Modul3", "CHUTE MOTS", étape);
  ASSERT_TRUE(f);
  EXPECT_EQ(étape, 11);
  EXPECT_EQ(f->readLine(), "chute");
}

// Nothing read past the end, no hang: the loader's box and back.
TEST_F(Chargeur, CeQuiManqueDonneLaBoîteDuChargeur) {
  Etat& e = état();
  // data01.mlk exists but has no "$Modul7" section.
  choisitModule(e, 7);
  EXPECT_FALSE(Chargement(e));
  choisitModule(e, 60);   // data02.mlk is missing
  EXPECT_FALSE(Chargement(e));
  // The head announces 3 text lines and the file ends after one.
  écris("data02.mlk", {"$Modul60", "0", "Coupé court", "pas de dessin", "0", "0", "3", "une ligne"});
  EXPECT_FALSE(Chargement(e));

  boxes().answer(platform::vbOK);
  choisitModule(e, 60);
  EXPECT_FALSE(CharData(e));
  EXPECT_EQ(titles(), QStringList({"ERREUR"}));
  EXPECT_EQ(texts(), QStringList({"Impossible de charger le module No 60."}));

  // A word of the module that the lexicon lacks.
  e.MotsModule = {"nez", "oreille"};
  EXPECT_FALSE(Défin_Ph(e));
  // The list keeps one entry per word, blank for the missing one, so definitions stay aligned with
  // MotsModule.
  EXPECT_EQ(e.DéfinitionsMots.size(), 2);
  EXPECT_EQ(e.DéfinitionsMots[1], "");
}

TEST(Lexique, LeFichierDUnMotVaParSaPremièreLettre) {
  using common::lexique::numéroFichier;
  // The cases sit on both sides of the limits: cyclone 1 and daigner 2, ivresse 2 and jadis 3,
  // pyramide 3 and quai 4. Accents and the cedilla do not count, so "ça" goes with c and "être"
  // with e.
  const std::pair<const char*, int> cas[] = {{"arbre", 1}, {"âne", 1},  {"ça", 1},   {"cyclone", 1},
                                             {"daigner", 2}, {"école", 2}, {"être", 2}, {"île", 2},
                                             {"ivresse", 2}, {"jadis", 3}, {"ôter", 3}, {"pyramide", 3},
                                             {"quai", 4},  {"zèbre", 4}};
  for (const auto& [mot, n] : cas)
    EXPECT_EQ(numéroFichier(QString::fromUtf8(mot)), n) << mot;
  EXPECT_EQ(numéroFichier(QStringLiteral("Œuf"), 3), 3);
}

} // namespace
} // namespace melkavi::test
