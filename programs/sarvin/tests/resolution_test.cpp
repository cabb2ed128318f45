// The first two phases of a problem: the answer to each kind of datum and
// of step with its move counted or taken back, two ways sharing a first
// step, "mais plus tard", the verdicts of each phase, and the jokers.
#include "resolution.h"

#include <gtest/gtest.h>

namespace sarvin::test {
namespace {

// The accented literals are UTF-8 bytes, so expected texts pass through here before being compared
// with a QString.
QString u8(const char* t) { return QString::fromUtf8(t); }

// Two needed data among the seven kinds; six steps, two ways that share
// their first step: way 1 is A, B, F and way 2 is A, C.
Problème Fixture() {
  Problème p;
  p.CodePb = QStringLiteral("TEST1");
  p.NbDonnéesUtiles = 2;
  p.TexteDonnée = {"d1", "d2", "réponse", "à trouver", "inutile", "compliquée", "absurde"};
  // The kind decides the answer: 4 is needed, 5 the answer itself, 6 for the pupil to find, 7
  // useless, 8 too complicated and 9 absurd. The two 4s match NbDonnéesUtiles.
  p.TypeDonnée = {4, 4, 5, 6, 7, 8, 9};
  p.TexteEtape = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
  // Steps of kind 1 belong to a way. The others each have their own refusal, checked in
  // LesAutresÉtapesEtLesVerdicts.
  p.TypeEtape = {1, 1, 1, 8, 4, 1, 5, 6, 10, 11};
  // Each length is one more than the number of steps: 4 for A, B, F and 3 for A, C.
  p.LongFaçon = {4, 3};
  // Step numbers count from 1 and zeros fill the row, so 6 is F, whereas JugeEtape takes an index
  // from 0 and receives 5 for the same step.
  p.EtapeFaçon = {{1, 2, 6, 0}, {1, 3, 0, 0}};
  return p;
}

struct CasDonnée {
  int index;
  const char* texte;
  bool rouge;
  int coups;
  friend void PrintTo(const CasDonnée& c, std::ostream* os) { *os << "datum " << c.index; }
};

// Each case judges one datum on a new Résolution, so coups is the cost of that single choice: 1
// when the move stands, 0 when it is given back.
class Donnée : public testing::TestWithParam<CasDonnée> {};

TEST_P(Donnée, DitSaRéponseEtCompteOuRend) {
  Problème p = Fixture();
  Résolution r(p);
  const Réponse réponse = r.JugeDonnée(GetParam().index);
  EXPECT_EQ(réponse.texte, u8("\n\n") + u8(GetParam().texte));
  EXPECT_EQ(réponse.rouge, GetParam().rouge);
  EXPECT_EQ(r.CoupsPhase, GetParam().coups);
}

// Index 1 is left out because it has the same kind as index 0. The test names use the index, which
// is unique here, and stay in plain ASCII.
INSTANTIATE_TEST_SUITE_P(
    Phase1, Donnée,
    testing::Values(CasDonnée{0, "Oui, cette donnée est nécessaire.", false, 1},
                    CasDonnée{2, "Ce n'est pas une donnée. C'est la réponse que j'attends.", true, 1},
                    CasDonnée{3, "Ce sera à toi de trouver.", false, 0},
                    CasDonnée{4, "Cette donnée ne servirait à rien.", true, 1},
                    CasDonnée{5, "Ce serait trop compliqué. Réfléchis...", false, 0},
                    CasDonnée{6, "C'est ridicule!!! Cette donnée n'a rien à voir avec le problème.", true, 1}),
    [](const testing::TestParamInfo<CasDonnée>& i) { return "Donnee" + std::to_string(i.param.index); });

// The repeated choice gets its own answer but changes neither the move count nor Avancement.
TEST(Phase1, UneDonnéeChoisieDeuxFoisNeCompteQuUneFois) {
  Problème p = Fixture();
  Résolution r(p);
  EXPECT_EQ(r.JugeDonnée(1).ouiNon, " OUI");
  EXPECT_EQ(r.JugeDonnée(1).texte, u8("\n\nTu as déjà choisi cette donnée."));
  EXPECT_EQ(r.CoupsPhase, 1);
  EXPECT_EQ(r.Avancement, 1);
}

TEST(Phase1, LesVerdictsDesDonnées) {
  Problème p = Fixture();
  Résolution r(p);
  VerdictPhase v = r.DonnéesOK();
  EXPECT_FALSE(v.complet);
  EXPECT_EQ(v.texte, u8("Il manque plusieurs données."));
  EXPECT_EQ(r.CoupsPhase, 1);  // checking too early costs a move
  r.JugeDonnée(0);
  EXPECT_EQ(r.DonnéesOK().texte, u8("Il manque une donnée."));
  r.JugeDonnée(1);
  // Two early checks and two data make 4 moves. This successful check adds none, otherwise the
  // text would say 5.
  v = r.DonnéesOK();
  EXPECT_TRUE(v.complet);
  EXPECT_EQ(v.texte, u8("D'accord. Tu as trouvé en  4 coups.\nMais tu aurais dû trouver en  2 coups."));

  // Counts build up inside a Résolution, so each further scenario needs its own object.
  Problème q = Fixture();
  Résolution parfaite(q);
  parfaite.JugeDonnée(0);
  parfaite.JugeDonnée(3);  // not counted
  parfaite.JugeDonnée(1);
  EXPECT_EQ(parfaite.DonnéesOK().texte, u8("D'accord. Tu as trouvé en  2 coups.\n                 P A R F A I T "));

  Problème un = Fixture();
  // Completeness follows NbDonnéesUtiles: with 1, a single needed datum is enough although the
  // fixture still has two of kind 4. The text then uses the singular "coup".
  un.NbDonnéesUtiles = 1;
  Résolution seul(un);
  seul.JugeDonnée(0);
  EXPECT_EQ(seul.DonnéesOK().texte, u8("D'accord. Tu as trouvé en  1 coup.\n                 P A R F A I T "));
}

TEST(Phase2, DeuxFaçonsPartagentLeurPremièreÉtape) {
  Problème p = Fixture();
  Résolution r(p);
  r.JugeDonnée(0);
  r.JugeDonnée(1);
  // Adds the two moves of the data phase to CoupsJoués and lets CoupsPhase count the steps from 0.
  r.CommenceEtapes();
  EXPECT_EQ(r.CoupsJoués, 2);

  Réponse a = r.JugeEtape(0);
  EXPECT_EQ(a.texte, u8("\n\nO  U  I, cette étape est nécessaire"));
  EXPECT_EQ(a.ouiNon, " Etape No  1");
  EXPECT_EQ(r.FaçonChoisie, 2);  // both ways kept: the highest-numbered
  EXPECT_EQ(r.JugeEtape(0).texte, u8("\n\nTu as déjà choisi cette étape."));
  EXPECT_EQ(r.CoupsPhase, 1);

  // F is the third step of way 1 and B has not been chosen, so it is accepted in principle but not
  // placed. The move still counts.
  EXPECT_EQ(r.JugeEtape(5).texte, u8("\n\nO  U  I, cette étape est nécessaire, mais plus tard."));
  EXPECT_EQ(r.CoupsPhase, 2);

  // C is second in way 2 only. Choosing it rules out way 1, which is why B, and F asked again, are
  // now refused in red.
  EXPECT_EQ(r.JugeEtape(2).ouiNon, " Etape No  2");  // way 2 only: way 1 goes
  const Réponse b = r.JugeEtape(1);
  EXPECT_EQ(b.texte,
            u8("\n\nMaintenant, cette étape ne sert à  rien, car tu as choisi une autre façon de faire le problème."));
  EXPECT_TRUE(b.rouge);
  EXPECT_EQ(r.JugeEtape(5).texte, b.texte);
  // A, F too early, C, B and F again make 5; the repeated A cost nothing.
  EXPECT_EQ(r.CoupsPhase, 5);

  const VerdictPhase v = r.EtapesOK();
  EXPECT_TRUE(v.complet);
  EXPECT_EQ(v.texte, u8("D'accord. Tu as trouvé en  5 coups.\nMais tu aurais dû trouver en  2."));
  // Only the placed steps are listed, numbered by their order in the way followed.
  EXPECT_EQ(r.EtapesDansLOrdre(), QStringList({u8("Etape  1  > A"), u8("Etape  2  > C")}));
  // Closes the phase as CommenceEtapes did: 2 moves for the data and 5 for the steps give 7.
  r.CommenceCalculs();
  EXPECT_EQ(r.CoupsJoués, 7);
  EXPECT_EQ(r.CoupsPhase, 0);
}

TEST(Phase2, LesAutresÉtapesEtLesVerdicts) {
  Problème p = Fixture();
  Résolution r(p);
  r.CommenceEtapes();
  struct {
    int index;
    const char* texte;
    int coups;
  } cas[] = {{3, "Si tu choisissais cette étape, ton problème serait trop long.", 0},
             {4, "Cette étape ne sert à rien.", 1},
             {6, "INUTILE : ce n'est pas une étape du problème. C'est une donnée.", 2},
             {7, "RIDICULE!!! Tu fais n'importe quoi!", 3},
             {8, "Ce renseignement n'est pas demandé.", 4},
             {9, "Ceci ne peut pas être calculé avec les données fournies.", 5}};
  // All six choices go to the same Résolution, so coups is a running total and the order of the
  // cases matters. The first refusal is red yet free; each of the others adds 1.
  for (const auto& c : cas) {
    const Réponse rép = r.JugeEtape(c.index);
    EXPECT_EQ(rép.texte, u8("\n\n") + u8(c.texte));
    EXPECT_TRUE(rép.rouge);
    EXPECT_EQ(r.CoupsPhase, c.coups) << c.texte;
  }
  EXPECT_EQ(r.EtapesOK().texte, u8("Il manque plusieurs étapes."));
  // Way 2 (A, C) followed: complete.
  Problème q = Fixture();
  Résolution parfaite(q);
  parfaite.CommenceEtapes();
  parfaite.JugeEtape(0);
  EXPECT_EQ(parfaite.EtapesOK().texte, u8("Il manque une étape."));
  // Puts the count back to the single move of A, so that the check just made cannot weigh on the
  // figure and C brings it to exactly 2.
  parfaite.CoupsPhase = 1;
  parfaite.JugeEtape(2);
  EXPECT_EQ(parfaite.EtapesOK().texte, u8("D'accord. Tu as trouvé en  2 coups.\n                 P A R F A I T "));
}

struct CasJokers {
  int coups, nécessaires, jokers;
};

// Ten jokers less one for each move above the necessary number: 17 for 8 leaves 1. Fewer moves
// than necessary do not exceed 10, but there is no floor, so 30 for 8 gives -12.
TEST(Récompense, LesJokersSuiventLesCoupsEnTrop) {
  for (const CasJokers c : {CasJokers{8, 8, 10}, CasJokers{5, 8, 10}, CasJokers{9, 8, 9}, CasJokers{17, 8, 1},
                            CasJokers{18, 8, 0}, CasJokers{30, 8, -12}})
    EXPECT_EQ(NbJokers(c.coups, c.nécessaires), c.jokers) << c.coups;
  EXPECT_EQ(TexteRécompense(1, true),
            u8("Tu as résolu ce problème.\nTu vas pouvoir faire le petit jeu prévu à la fin de chaque problème.\n"
               "Tu disposeras de  1 joker.( 10 au maximum )"));
  // Comparing the last 37 characters is enough to cover the number and the plural "jokers".
  EXPECT_EQ(TexteRécompense(10, true).right(37), u8("Tu disposeras de  10 jokers.( 10 au maximum )").right(37));
  EXPECT_EQ(TexteRécompense(4, false), u8("Tu as résolu ce problème.\n"));
  const QString refus = u8("Tu as fait tellement d'erreurs que tu ne peux pas accéder au petit jeu prévu à la fin de "
                           "chaque problème. Désolé!\nSans doute la prochaine fois pourras-tu y jouer.");
  // With 0 jokers the refusal replaces the whole text, whatever the second argument says.
  EXPECT_EQ(TexteRécompense(0, true), refus);
  EXPECT_EQ(TexteRécompense(0, false), refus);
}

} // namespace
} // namespace sarvin::test
