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
  // Stops the test here on a wrong size, since the next lines index both rows.
  ASSERT_EQ(un.size(), 2u);
  EXPECT_EQ(un[0].nom, QString::fromUtf8("Présent"));
  EXPECT_EQ(un[1].clés, (QStringList{"EA", "CA"}));
  // The same two keys as row 1 of module 0 but the other way round: the order of the keys within a
  // row is part of the table.
  EXPECT_EQ(rangées(4)[2].clés, (QStringList{"CA", "EA"}));
  EXPECT_EQ(rangées(7)[1].clés, (QStringList{"CC", "DC", "EC"}));
  EXPECT_EQ(rangées(6)[1].nom, QString::fromUtf8("Passé simple"));
  EXPECT_EQ(rangées(11).size(), 5u);
  // The keys used by all the modules, each once and sorted, however many rows share them. DA is
  // not among them, as no row asks for it.
  EXPECT_EQ(clésLues(), (QStringList{"AA", "AB", "AC", "BA", "BB", "BC", "CA", "CB", "CC", "DB", "DC", "EA", "EB",
                                     "EC"}));
}

TEST(Phrases, ALineIsCutAndTheMarkerTakesTheVerbForm) {
  // The key is the first two characters, the verb runs to the slash, the sentence to the # and the
  // verb form to the end. The form keeps its final blank, which the cut words below rely on.
  const LignePhrase l = coupeLigne(QString::fromUtf8("AAêtre/Le chat $ gris, et il dort.#est "));
  EXPECT_EQ(l.clé, QStringLiteral("AA"));
  EXPECT_EQ(l.verbe, QString::fromUtf8("être"));
  EXPECT_EQ(l.lettreTemps(), 0);
  // The form takes the place of the marker, but its word keeps the $ in front, which is how the
  // verb is told from the other words. Each word carries its own blank, even the last one.
  EXPECT_EQ(DécoupeTexte(l.phrase, l.forme),
            (QStringList{"Le ", "chat ", "$est ", "gris, ", "et ", "il ", "dort. "}));
  // The blank after a comma is the comma's word's: one blank on screen, and
  // a verb after the comma is found; a digit after a decimal comma stays.
  EXPECT_EQ(DécoupeTexte(QStringLiteral("Hier, $ une pomme."), QStringLiteral("mangea ")),
            (QStringList{"Hier, ", "$mangea ", "une ", "pomme. "}));
  EXPECT_EQ(DécoupeTexte(QStringLiteral("Il $ 2,5 kilos."), QStringLiteral("pèse ")),
            (QStringList{"Il ", "$pèse ", "2, ", "5 ", "kilos. "}));
  // Both separators are there but in the wrong order, which is refused just like the line below
  // that has none.
  EXPECT_THROW(coupeLigne(QStringLiteral("AAêtre#Le chat/")), PhrasesIllisibles);
  EXPECT_THROW(coupeLigne(QStringLiteral("AA")), PhrasesIllisibles);
}

class Fichier : public testing_support::SuiteFolderTest {};

TEST_F(Fichier, EachRowGetsItsKeysLinesAndAMissingRowIsSaid) {
  // The second line's key is aA, so the single line expected for AA also shows that keys are
  // compared with their case. The EA and CA lines both belong to row 1 of module 0.
  write("ostrevi.pre", platform::toCp1252(QString::fromUtf8("AAêtre/Il $ là.#est \r\naAêtre/Non $ .#est\r\n"
                                                            "EAavoir/Il $ faim.#avait \r\nCAaller/Il $ loin.#est allé \r\n")));
  EXPECT_EQ(ChargePhrases(QStringLiteral("ostrevi.pre"), QStringLiteral("AA")).size(), 1);
  const std::vector<QStringList> listes = listesDuModule(QStringLiteral("ostrevi.pre"), 0);
  ASSERT_EQ(listes.size(), 2u);
  EXPECT_EQ(listes[1].size(), 2);
  EXPECT_TRUE(listes[1][0].startsWith(QStringLiteral("EA")));
  // None of the four lines serves one of module 1's rows, and that throws rather than giving an
  // empty list from which nothing could be drawn.
  EXPECT_THROW(listesDuModule(QStringLiteral("ostrevi.pre"), 1), PhrasesIllisibles);
  EXPECT_THROW(ChargePhrases(QStringLiteral("absent.pre"), QStringLiteral("AA")), PhrasesIllisibles);
}

TEST(Score, AFirstRightAnswerScoresAndASecondWrongOneCosts) {
  Score s;
  s.NbPhrases = 1;
  EXPECT_TRUE(s.répond(true));
  EXPECT_EQ(s.NbBonnes, 1);
  s.NbPhrases = 2;
  // A first wrong answer costs nothing, but the right one after it no longer scores: the count
  // stays at 1.
  EXPECT_FALSE(s.répond(false));
  EXPECT_TRUE(s.répond(true));
  EXPECT_EQ(s.NbBonnes, 1);
  s.NbPhrases = 3;
  s.répond(false);
  // The second wrong answer on the same sentence takes a point away, from 1 to 0.
  s.répond(false);
  EXPECT_EQ(s.NbBonnes, 0);
  s.répond(false);
  EXPECT_EQ(s.NbBonnes, 0);   // never below 0
  Score deux{3, 2, 0};
  // 2 right out of 3 is 66.67 %, cut to 66 and not rounded up.
  EXPECT_EQ(deux.pourcentage(), 66);
}

// The sentences bar stops full at the rectangle however many sentences are
// done (past 164 of them too), and the threshold sits at its share.
TEST(Barres, NoNumberOfSentencesOverflows) {
  // 10 sentences of the 20 required fill half of the 4000 high rectangle.
  EXPECT_EQ(barres(4000, 10, 20, 50).hauteurPhrases, 2000);
  // The threshold depends only on the percentage: 80 % of 4000 is 3200.
  EXPECT_EQ(barres(4000, 20, 20, 80).hauteurPourcentage, 3200);
  EXPECT_EQ(barres(4000, 164, 20, 100).hauteurPhrases, 4000);
  EXPECT_EQ(barres(4000, 32767, 20, 100).hauteurPhrases, 4000);
  // A minimum of 0 gives an empty bar instead of a division by zero.
  EXPECT_EQ(barres(4000, 5, 0, 0).hauteurPhrases, 0);
}

TEST(FinModule, TooFewEnoughButShortOfTheThresholdAndPassed) {
  QString item = items::vazurizostrevi::nouveau();
  // Even 100 % does not make up for 1 sentence out of 20: quantity is judged first, the percentage
  // is not mentioned, and there is nothing to record.
  FinModule f = finModule(item, 0, true, 1, 20, 100, 80);
  EXPECT_EQ(f.texte, QString::fromUtf8("Tu as travaillé sur 1 phrase.\nIl fallait en faire 20.\nTu n'en as pas fait assez.\n"));
  EXPECT_FALSE(f.enregistre);

  f = finModule(item, 0, true, 25, 20, 79, 80);
  EXPECT_EQ(f.texte, QString::fromUtf8("Tu as travaillé sur 25 phrases.\nIl fallait en faire 20.\nDonc, pour la quantité, "
                                       "c'est bien.\nMais ton pourcentage de réussites n'est pas suffisant.\nIl est de "
                                       "79% alors qu'il doit être de 80%."));
  // Enough sentences make the result worth recording, yet at 79 % for 80 the pupil's item stays as
  // it was.
  EXPECT_TRUE(f.enregistre);
  EXPECT_EQ(item, items::vazurizostrevi::nouveau());

  // Exactly 20 of 20 and 80 % of 80 is a pass: both limits are inclusive.
  f = finModule(item, 0, true, 20, 20, 80, 80);
  EXPECT_TRUE(f.réussi);
  EXPECT_TRUE(f.texte.endsWith(QString::fromUtf8("Ton pourcentage de réussites est de 80%.\nComme il devait être de 80%, "
                                                 "tu as donc réussi cet exercice.\nC'est parfait!\n\nTu pourras "
                                                 "accéder au niveau supérieur.")));
  // The number before the § goes from 0 to 1, and the first of the 20 marks turns from N to o.
  EXPECT_EQ(item, QStringLiteral("1§o") + QString(19, u'N'));

  QString dernier = QStringLiteral("12§") + QString(20, u'N');
  f = finModule(dernier, 12, true, 20, 20, 90, 80);
  EXPECT_TRUE(f.texte.endsWith(QString::fromUtf8("Tu viens de faire le dernier module. Je n'en ai plus à te proposer.")));
  // Passing module 12, the last, leaves the module reached at 12, so it never points past the
  // table.
  EXPECT_EQ(items::vazurizostrevi::moduleAtteint(dernier), 12);
}

TEST(ÉcranChoix, EachModeSaysWhereThePupilStands) {
  namespace o = items::vazurizostrevi;
  ÉcranChoix é = écranChoix(o::nouveau(), kProgressionNormale, 0);
  EXPECT_EQ(é.cadre, QStringLiteral("Progression normale"));
  EXPECT_EQ(é.texte, QString::fromUtf8("Tu en es au tout début de <Ostrevi>.\n\nTu vas donc faire le premier module "
                                       "\n\n< Présent ou passé (facile) >."));
  EXPECT_TRUE(é.flècheDroite);
  EXPECT_EQ(é.modulesOuverts, 0);

  é = écranChoix(QStringLiteral("3§") + QString(20, u'N'), kProgressionNormale, 0);
  // The item counts from 0 and the text from 1: a stored 3 is shown as module No 4, and modules 0
  // to 3 are open.
  EXPECT_EQ(é.texte, QString::fromUtf8("Tu en es au module No 4.\n\nMais tu peux refaire un module plus facile.\n\n"
                                       "Clique sur le module que tu veux faire."));
  EXPECT_EQ(é.modulesOuverts, 4);
  EXPECT_FALSE(é.flècheDroite);

  é = écranChoix(o::nouveau(), kChoixDeLÉlève, 0);
  // With a free choice all 13 modules are open even to a pupil who has passed none.
  EXPECT_EQ(é.modulesOuverts, 13);
  EXPECT_TRUE(é.passésEnVert);

  QString passé = o::nouveau();
  o::passe(passé, 6, false);
  é = écranChoix(passé, kModuleImposé, 6);
  EXPECT_EQ(é.cadre, QString::fromUtf8("Module imposé"));
  EXPECT_EQ(é.module, 6);
  EXPECT_EQ(é.texte, QString::fromUtf8("Tu dois faire le module\n\n< Les 3 passés (moyen) >.\n\nMais tu l'as déjà "
                                       "fait.\n\nSi tu veux le refaire, clique sur la flèche de droite, sinon, sur "
                                       "celle de gauche."));
  // An unknown mode gives an empty text and does not throw.
  EXPECT_EQ(écranChoix(passé, 7, 0).texte, QString());
  EXPECT_EQ(QuestionDéjàFait(1), QString::fromUtf8("Tu as déjà fait le module < Présent ou futur (facile) >\n\n"
                                                   "Es-tu sûr(e) de vouloir le refaire?"));
}

TEST(Tirage, EveryRowIsEquallyLikelyWhateverItsLines) {
  platform::Random::setSequence({0.0f, 0.99f, 0.6f, 0.5f});
  const std::vector<QStringList> listes{{"a", "b", "c"}, {"d"}};
  const Tirage premier = tire(listes);
  EXPECT_EQ(premier.rangée, 0);
  EXPECT_EQ(premier.ligne, 2);
  const Tirage second = tire(listes);
  EXPECT_EQ(second.rangée, 1);
  EXPECT_EQ(second.ligne, 0);
  // The fixed sequence is shared by the whole program, so it is put back for the tests that
  // follow.
  platform::Random::reset();
}

TEST_F(Fichier, TheItemIsAppendedOnceAndRewrittenInPlace) {
  write("CM1/LEA.res", "RESULT\xa3\r\nMELKAVI\r\nB,C\r\n");
  EXPECT_EQ(ProgrèsOstrevi(path("CM1/LEA.res")), items::vazurizostrevi::nouveau());
  // The first call appended a new item to the file; this one must find it and add nothing, which
  // the single block in the final text confirms.
  EXPECT_EQ(ProgrèsOstrevi(path("CM1/LEA.res")), items::vazurizostrevi::nouveau());
  SauveRésultOstrevi(path("CM1/LEA.res"), QStringLiteral("1§o") + QString(19, u'N'));
  // The other exercise's block keeps its place and content, and only the item's own line has
  // changed.
  EXPECT_EQ(platform::fromCp1252(read("CM1/LEA.res")),
            QString::fromUtf8("RESULT£\r\nMELKAVI\r\nB,C\r\nRESULT£\r\nVAZURIZOSTREVI\r\n1§o") +
                QString(19, u'N') + QStringLiteral("\r\n"));
}

} // namespace
} // namespace trouvetemps
