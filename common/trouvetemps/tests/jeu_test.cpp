// The find-the-tense game's rules: the modules' rows, the sentence file,
// the cutting of a sentence, the score, the bars and the end of a module.
#include "trouvetemps/jeu.h"

#include "suitetest.h"

#include "items/vazurizostrevi.h"
#include "platform/textcodec.h"

#include <gtest/gtest.h>

namespace trouvetemps {
namespace {

TEST(Modules, RowsAndKeysFollowTheTable) {
  EXPECT_EQ(kNiveaux[0], QString::fromUtf8("Présent ou passé (facile)"));
  EXPECT_EQ(kNiveaux[12], QStringLiteral("Les 5 temps (difficile)"));
  const std::vector<Rangée>& un = rangées(0);
  ASSERT_EQ(un.size(), 2u);
  EXPECT_EQ(un[0].nom, QString::fromUtf8("Présent"));
  EXPECT_EQ(un[1].clés, (QStringList{"EA", "CA"}));
  EXPECT_EQ(rangées(4)[2].clés, (QStringList{"CA", "EA"}));
  EXPECT_EQ(rangées(7)[1].clés, (QStringList{"CC", "DC", "EC"}));
  EXPECT_EQ(rangées(6)[1].nom, QString::fromUtf8("Passé simple"));
  EXPECT_EQ(rangées(11).size(), 5u);
  EXPECT_EQ(clésLues(), (QStringList{"AA", "AB", "AC", "BA", "BB", "BC", "CA", "CB", "CC", "DB", "DC", "EA", "EB",
                                     "EC"}));
}

TEST(Phrases, ALineIsCutAndTheMarkerTakesTheVerbForm) {
  const LignePhrase l = coupeLigne(QString::fromUtf8("AAêtre/Le chat $ gris, et il dort.#est "));
  EXPECT_EQ(l.clé, QStringLiteral("AA"));
  EXPECT_EQ(l.verbe, QString::fromUtf8("être"));
  EXPECT_EQ(l.lettreTemps(), 0);
  EXPECT_EQ(DécoupeTexte(l.phrase, l.forme),
            (QStringList{"Le ", "chat ", "$est ", "gris, ", "et ", "il ", "dort. "}));
  // After a comma the blank is passed over and one added: two blanks on screen.
  EXPECT_EQ(DécoupeTexte(QStringLiteral("Oui, non."), QString()), (QStringList{"Oui, ", "non. "}));
  EXPECT_THROW(coupeLigne(QStringLiteral("AAêtre#Le chat/")), PhrasesIllisibles);
  EXPECT_THROW(coupeLigne(QStringLiteral("AA")), PhrasesIllisibles);
}

class Fichier : public testing_support::SuiteFolderTest {};

TEST_F(Fichier, EachRowGetsItsKeysLinesAndAMissingRowIsSaid) {
  write("ostrevi.pre", platform::toCp1252(QString::fromUtf8("AAêtre/Il $ là.#est \r\naAêtre/Non $ .#est\r\n"
                                                            "EAavoir/Il $ faim.#avait \r\nCAaller/Il $ loin.#est allé \r\n")));
  EXPECT_EQ(ChargePhrases(QStringLiteral("ostrevi.pre"), QStringLiteral("AA")).size(), 1);
  const std::vector<QStringList> listes = listesDuModule(QStringLiteral("ostrevi.pre"), 0);
  ASSERT_EQ(listes.size(), 2u);
  EXPECT_EQ(listes[1].size(), 2);
  EXPECT_TRUE(listes[1][0].startsWith(QStringLiteral("EA")));
  EXPECT_THROW(listesDuModule(QStringLiteral("ostrevi.pre"), 1), PhrasesIllisibles);
  EXPECT_THROW(ChargePhrases(QStringLiteral("absent.pre"), QStringLiteral("AA")), PhrasesIllisibles);
}

TEST(Score, AFirstRightAnswerScoresAndASecondWrongOneCosts) {
  Score s;
  s.NbPhrases = 1;
  EXPECT_TRUE(s.répond(true));
  EXPECT_EQ(s.NbBonnes, 1);
  s.NbPhrases = 2;
  EXPECT_FALSE(s.répond(false));
  EXPECT_TRUE(s.répond(true));
  EXPECT_EQ(s.NbBonnes, 1);
  s.NbPhrases = 3;
  s.répond(false);
  s.répond(false);
  EXPECT_EQ(s.NbBonnes, 0);
  s.répond(false);
  EXPECT_EQ(s.NbBonnes, 0);   // never below 0
  Score deux{3, 2, 0};
  EXPECT_EQ(deux.pourcentage(), 66);
}

// The sentences bar stops full at the rectangle however many sentences are
// done (past 164 of them too), and the threshold sits at its share.
TEST(Barres, NoNumberOfSentencesOverflows) {
  EXPECT_EQ(barres(4000, 10, 20, 50).hauteurPhrases, 2000);
  EXPECT_EQ(barres(4000, 20, 20, 80).hauteurPourcentage, 3200);
  EXPECT_EQ(barres(4000, 164, 20, 100).hauteurPhrases, 4000);
  EXPECT_EQ(barres(4000, 32767, 20, 100).hauteurPhrases, 4000);
  EXPECT_EQ(barres(4000, 5, 0, 0).hauteurPhrases, 0);
}

TEST(FinModule, TooFewEnoughButShortOfTheThresholdAndPassed) {
  QString item = items::vazurizostrevi::nouveau();
  FinModule f = finModule(item, 0, true, 1, 20, 100, 80);
  EXPECT_EQ(f.texte, QString::fromUtf8("Tu as travaillé sur 1 phrase.\nIl fallait en faire 20.\nTu n'en as pas fait assez.\n"));
  EXPECT_FALSE(f.enregistre);

  f = finModule(item, 0, true, 25, 20, 79, 80);
  EXPECT_EQ(f.texte, QString::fromUtf8("Tu as travaillé sur 25 phrases.\nIl fallait en faire 20.\nDonc, pour la quantité, "
                                       "c'est bien.\nMais ton pourcentage de réussites n'est pas suffisant.\nIl est de "
                                       "79% alors qu'il doit être de 80%."));
  EXPECT_TRUE(f.enregistre);
  EXPECT_EQ(item, items::vazurizostrevi::nouveau());

  f = finModule(item, 0, true, 20, 20, 80, 80);
  EXPECT_TRUE(f.réussi);
  EXPECT_TRUE(f.texte.endsWith(QString::fromUtf8("Ton pourcentage de réussites est de 80%.\nComme il devait être de 80%, "
                                                 "tu as donc réussi cet exercice.\nC'est parfait!\n\nTu pourras "
                                                 "accéder au niveau supérieur.")));
  EXPECT_EQ(item, QStringLiteral("1§o") + QString(19, u'N'));

  QString dernier = QStringLiteral("12§") + QString(20, u'N');
  f = finModule(dernier, 12, true, 20, 20, 90, 80);
  EXPECT_TRUE(f.texte.endsWith(QString::fromUtf8("Tu viens de faire le dernier module. Je n'en ai plus à te proposer.")));
  EXPECT_EQ(items::vazurizostrevi::moduleAtteint(dernier), 12);
}

} // namespace
} // namespace trouvetemps
