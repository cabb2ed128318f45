// The results page's judgement: the bands of moves with two and four errors
// allowed, the next-work line of each mode, the item moved on by each work
// mode, and the list of the next problems.
#include "bilan.h"
#include "reglages.h"
#include "sarvin_fixture.h"

namespace sarvin::test {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

class Bilans : public SarvinTest {
protected:
  // The defaults are the automatic mode, two errors allowed and no choice by the pupil. The three
  // fields are set after the read so that the test's values prevail.
  Réglages réglages(int16_t mode = 0, int16_t erreurs = 2, int16_t choix = 0) {
    Réglages r;
    LitSystèmeSrn(r);
    r.ModeTravail = mode;
    r.NbErreursPermises = erreurs;
    r.ChoixParElève = choix;
    return r;
  }
  // SOUS3 (module 2, place 11): 6 moves needed, thresholds 9 and 12.
  static ProblèmeFini sous3(int coups) {
    return {u8("SOUS3"), 2, 11, int16_t(coups), {u8("SOUS4"), u8("SOUS3"), u8("SOUS3")}, {6, 9, 12}};
  }
};

// One row: errors allowed, moves played, the text expected without the blanks that open its first
// line, and whether the pupil moves on.
struct CasBande {
  int erreurs, coups;
  const char* lignes;
  bool avance;
};

TEST_F(Bilans, LesBandesSuiventLesCoupsEtLesErreursPermises) {
  // With 6 moves needed, the pupil moves on up to 6 plus the errors allowed: 8 with two, 10 with
  // four. The upper limits shift by the same two moves, so being lost starts at 13 in one case and
  // at 15 in the other.
  const CasBande cas[] = {
      {2, 5, "Tu as trouvé d'une façon très astucieuse!!\n         Je te félicite. \n         Excellent travail.\n", true},
      {2, 6, "Excellent travail.\n         Tu as fait un sans faute.\n", true},
      {2, 7, "Excellent travail.\n         Mais tu aurais pu trouver en  6 coups.\n", true},
      {2, 8, "Tu aurais pu trouver en  6 coups.\n         Mais tu pourras faire l'exercice suivant.\n", true},
      {2, 9, "Tu aurais pu trouver en  6 coups.\n         Je suis sûr que tu vas trouver juste\n         la prochaine fois.\n",
       false},
      {2, 10, "Tu as fait des erreurs.\n         Recommence en faisant plus attention.\n", false},
      {2, 12, "Tu as fait des erreurs.\n", false},
      {2, 13, "Je crois que tu es complètement perdu(e).\n", false},
      {4, 10, "Mais tu pourras faire l'exercice suivant.\n", true},
      {4, 11, "Je suis sûr que tu vas trouver juste\n", false},
      {4, 14, "Recommence en faisant plus attention.\n", false},
      {4, 15, "Je crois que tu es complètement perdu(e).\n", false},
  };
  for (const CasBande& c : cas) {
    const Bilan b = JugeProblème(sous3(c.coups), réglages(0, int16_t(c.erreurs)));
    // The nine blanks put back the page's margin, so the expected text must begin at its column
    // and not in the middle of a sentence.
    EXPECT_TRUE(b.texte.contains(u8("         ") + u8(c.lignes))) << c.coups << "\n" << b.texte.toStdString();
    EXPECT_EQ(b.avance, c.avance) << c.coups;
  }
}

TEST_F(Bilans, LeTexteDuModeAutomatique) {
  // Place 11 is shown as problem 3 because the automatic order runs through modules of eight: 11 -
  // 8 = 3.
  const Bilan b = JugeProblème(sous3(6), réglages());
  EXPECT_EQ(b.texte, u8("\n         MODE DE TRAVAIL : AUTOMATIQUE\n\n"
                        "         MODULE  :  Soustractions\n"
                        "         PROBLEME No  :  3\n"
                        "         NOM abrégé   :  SOUS3\n\n"
                        "         Nombre de coups nécessaires :  6\n"
                        "         Nombre de coups joués       :  6\n\n"
                        "         Excellent travail.\n"
                        "         Tu as fait un sans faute.\n"
                        "\n         Prochain travail : SOUS4"));
  ProblèmeFini dernier = sous3(6);
  // "FINI1" as next code marks the end of the order: even a faultless result then gives no
  // advance.
  dernier.PbSuivant[0] = u8("FINI1");
  const Bilan fin = JugeProblème(dernier, réglages());
  EXPECT_TRUE(fin.texte.endsWith(u8("\n         Tu as fait le dernier problème. Bravo!")));
  EXPECT_FALSE(fin.avance);
}

TEST_F(Bilans, ChaqueModeAvanceSonItem) {
  // Automatic: position 1 to the next place.
  ProblèmeFini p = sous3(6);
  // "K" is the 11th letter and "L" the 12th, so the letter in position 1 is the place to do next.
  EXPECT_EQ(AvanceItem(u8("KAAAAAAAAAA0"), p, réglages(0)).item, u8("LAAAAAAAAAA0"));
  // The finished problem itself is changed too, so p stands at place 12 from here on.
  EXPECT_EQ(p.RangPb, 12);
  // Module by module: problem 5 of module 3 ("C") writes "F" in position 4.
  Réglages r = réglages(1);
  r.LettreModule = u8("C");
  ProblèmeFini m{u8("PERI5"), 3, 5, 6, {u8("PERI6"), u8("PERI5"), u8("PERI5")}, {6, 9, 12}};
  // Position 1 belongs to the automatic order, so module m has position m + 1. "E" is the 5th
  // letter, "F" the 6th; the other positions must not move.
  EXPECT_EQ(AvanceItem(u8("AAAEAAAAAAA0"), m, r).item, u8("AAAFAAAAAAA0"));
  // The pupil's choice: problem 2 of module 3 in 7 moves for 6.
  ProblèmeFini c{u8("PERI2"), 3, 2, 7, {u8("PERI3"), u8("PERI2"), u8("PERI2")}, {6, 9, 12}};
  // Three characters are appended: "R", the 18th letter, for place (3 - 1) * 8 + 2 = 18, then "G"
  // for 7 moves played and "F" for 6 needed.
  EXPECT_EQ(AvanceItem(u8("AAAAAAAAAAA0"), c, réglages(0, 2, 1)).item, u8("AAAAAAAAAAA0RGF"));
  // More moves than a character holds are clamped.
  c.CoupsJoués = 300;
  // Index 13 is the second character of the group, after the 12 of the item and the place.
  EXPECT_EQ(AvanceItem(u8("AAAAAAAAAAA0"), c, réglages(0, 2, 1)).item.at(13).unicode(), 255);
  // A full item takes no group.
  const Avancée plein = AvanceItem(u8("AAAAAAAAAAA0") + QString(30000, u'A'), c, réglages(0, 2, 1));
  // The flag tells the caller that nothing was recorded, and the length stays at 12 + 30000.
  EXPECT_TRUE(plein.plein);
  EXPECT_EQ(plein.item.size(), 30012);
  // One problem: unchanged.
  EXPECT_EQ(AvanceItem(u8("BAAAAAAAAAA0"), p, réglages(12)).item, u8("BAAAAAAAAAA0"));
}

TEST_F(Bilans, LeModuleParModuleSArrêteAuHuitième) {
  Réglages r = réglages(1);
  // The next code already belongs to another module, yet this mode must stop at the eighth problem
  // instead of following it.
  ProblèmeFini m{u8("PERI8"), 3, 8, 6, {u8("AIRE1"), u8("PERI8"), u8("PERI8")}, {6, 9, 12}};
  const Bilan b = JugeProblème(m, r);
  EXPECT_TRUE(b.ModuleRéussi);
  EXPECT_FALSE(b.avance);
  EXPECT_TRUE(b.texte.endsWith(u8("\n         Tu as terminé le module. Bravo!")));
  // 8 moves are still within the two errors allowed, a band that normally promises the next
  // exercise; at the end of a module that promise has to go.
  m.CoupsJoués = 8;
  EXPECT_FALSE(JugeProblème(m, r).texte.contains(u8("Mais tu pourras faire l'exercice suivant.")));
}

TEST_F(Bilans, UnSeulProblèmeEtLeChoixDeLÉlève) {
  const Bilan un = JugeProblème(sous3(6), réglages(12));
  EXPECT_EQ(un.CodePb, u8("SOUS3"));
  EXPECT_EQ(un.RangModulePb, 2);
  EXPECT_TRUE(un.texte.contains(u8("MODE DE TRAVAIL : un seul problème")));
  EXPECT_FALSE(un.texte.contains(u8("Prochain travail")));
  // The mode is still 0 here, so the pupil's choice must win over the automatic heading and its
  // next-work line.
  const Bilan choix = JugeProblème(sous3(6), réglages(0, 2, 1));
  EXPECT_TRUE(choix.texte.startsWith(u8("\n    TU AS CHOISI TON PROBLEME.\n\n")));
  EXPECT_FALSE(choix.texte.contains(u8("Prochain travail")));
}

TEST_F(Bilans, LaListeDesProchainsProblèmes) {
  // "P" is the 16th letter, the eighth problem of module 2, hence SOUS8. Then "A" gives ADDI1,
  // "I", the 9th, lies past a module's eight problems and reads as finished, and the "B" of the
  // last module gives POUR2.
  const QString t = ProchainsProblèmes(u8("PAIAAAAAAAB0"), réglages());
  EXPECT_TRUE(t.startsWith(u8("\n     PROCHAINS PROBLEMES A FAIRE :\n\n     MODE AUTOMATIQUE : SOUS8\n\n"
                              "     MODULE PAR MODULE :\n       - Additions           : ADDI1\n"
                              "       - Soustractions       : Module terminé\n")))
      << t.toStdString();
  EXPECT_TRUE(t.endsWith(u8("       - Pourcentages        : POUR2\n"))) << t.toStdString();
}

} // namespace
} // namespace sarvin::test
