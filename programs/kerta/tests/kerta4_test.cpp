// The sentence-completion exercise: the values of the levels, the long
// words of the aid, the lists drawn from the word bank (and a bank too
// short or missing), the choices and a sentence no longer than its given
// beginning.
#include "eleve.h"
#include "exercises/banque.h"
#include "kerta_fixture.h"
#include "phrases.h"

#include "paramname.h"

namespace kerta::test {
namespace {

TEST(Kerta4Réglage, FollowsTheLevel) {
  // The columns are level, words given, length of the choice list, long words in the aid and font
  // size. A higher level gives less of the sentence and a longer list: six words and three
  // candidates at level 1, one word and six candidates at level 9.
  const std::tuple<int16_t, int, int, int, double> table[] = {
      {1, 6, 3, 5, 14}, {2, 6, 3, 5, 14}, {3, 5, 3, 4, 12}, {4, 4, 4, 4, 12}, {5, 4, 4, 4, 11},
      {6, 3, 4, 3, 11}, {7, 3, 5, 3, 10}, {8, 2, 5, 3, 10}, {9, 1, 6, 2, 10}};
  for (const auto& [niveau, début, candidats, longs, taille] : table) {
    const RéglageFinir r = réglageFinir(niveau);
    EXPECT_EQ(r.NbMotsDébut, début) << niveau;
    EXPECT_EQ(r.NbCandidats, candidats) << niveau;
    EXPECT_EQ(r.NbMotsLongs, longs) << niveau;
    EXPECT_EQ(r.taille, taille) << niveau;
  }
}

TEST(Kerta4MotsLongs, TheLongestFirstTheEarlierAmongEqualsTheSignBlankedAndNoneOverTwelve) {
  // The length counts the punctuation: "bonbons" and "rouges." both have 7 characters, so the
  // earlier comes first, then "garçon" with 6. The full stop is turned into a blank after the
  // ranking.
  const PhraseCourante p = coupée(QString::fromUtf8("Le malheureusement petit garçon mange deux bonbons rouges."));
  // "malheureusement" has 15 characters and is never taken.
  EXPECT_EQ(motsLongs(p, 3), (QStringList{"bonbons", "rouges ", QString::fromUtf8("garçon")}));
  // A short sentence gives what it has, never empty lines.
  EXPECT_EQ(motsLongs(coupée(QStringLiteral("Il dort.")), 5), (QStringList{"dort ", "Il"}));
}

TEST(Kerta4Candidats, TheRightWordAmongDifferentBankWords) {
  const QStringList banque{"chat", "Chat", "lune", "arbre", "vent", "pain", "lait"};
  // The draw is random, so it is repeated to give a rare duplicate a chance to show.
  for (int essai = 0; essai < 20; ++essai) {
    const QStringList l = tirageCandidats(QStringLiteral("chat"), banque, 6);
    EXPECT_EQ(l.size(), 6);
    // The bank holds the right word too, and it must not come a second time. Besides "chat" and
    // "Chat" there are five words, just enough to fill a list of six.
    EXPECT_EQ(l.count("chat"), 1);
    EXPECT_EQ(QSet<QString>(l.begin(), l.end()).size(), 6);
  }
}

TEST(Kerta4Candidats, ABankWithTooFewWordsGivesAShorterListAndTheDrawEnds) {
  // Six are asked, but apart from the right word the bank has one different word, so the list
  // stops at two. A draw that insisted on six would loop for ever. Sets are compared because the
  // order is not fixed.
  const QStringList l = tirageCandidats(QStringLiteral("bleu."), {"chat", "chat", "bleu."}, 6);
  EXPECT_EQ(QSet<QString>(l.begin(), l.end()), (QSet<QString>{"bleu.", "chat"}));
  EXPECT_EQ(tirageCandidats(QStringLiteral("bleu."), {}, 6), QStringList{"bleu."});
}

class Kerta4Test : public ExerciceTest {
protected:
  void SetUp() override {
    ExerciceTest::SetUp();
    // Written after the base has set up the files and before a test opens the form. Five words are
    // enough for the four wrong candidates needed at level 7.
    write("BANQMOTS.KRT", "5\r\nlune\r\narbre\r\nvent\r\npain\r\nlait\r\n");
  }
};

TEST_F(Kerta4Test, TheBeginningIsGivenAndEachWordIsChosenInItsList) {
  Kerta4& k = ouvre<Kerta4>(2, QStringLiteral("POMME"), u'H');  // level 7: three words given, lists of five
  EXPECT_EQ(k.lblScore.Caption(), QString::fromUtf8("KERTA - Les chats - Exercice - Niveau  7        Phrase  0/ 3"
                                                    "        Coups réussis= 0        Coups joués= 0"));
  // The series is replaced while the form is open, then loaded again before the first sentence is
  // asked. The second line gives the number of sentences. "pomme" goes between the two pieces,
  // which makes seven words, three given and four to find.
  écrisUtf8("POMME.krt", " 1 \r\n 1 \r\n\"Une \",\" tombe de l'arbre du jardin.\", 0 ,\"pomme\", 0 \r\n");
  chargeSérie(module());
  k.picSuite.Click();
  const Module& m = module();
  EXPECT_EQ(k.txtAffPh.Text(), QString::fromUtf8(" PHRASE  A  COMPLETER :\r\nUne pomme tombe "));
  EXPECT_EQ(k.fraChoixMot.Caption(), QStringLiteral("Choisis le mot No 4 de la phrase."));
  EXPECT_EQ(k.lstChoixMot.ListCount(), 5);
  EXPECT_EQ(k.lblTitreAide1.Caption(), QStringLiteral("Le mot No 5 se trouve dans cette liste."));
  EXPECT_TRUE(k.lblMotSuivant.Caption().contains(QStringLiteral("  - l'arbre\n")));
  // "l'arbre" and "jardin." have 7 characters each and keep their order. "pomme" and "tombe" tie
  // at 5, and the earlier one takes the third place.
  EXPECT_EQ(k.lblMotsLongs.Caption(), QString::fromUtf8("\n   - l'arbre\n   - jardin \n   - pomme\n"));

  // A wrong word counts as played only.
  k.lstChoixMot.setListIndex(k.lstChoixMot.List(0) == QStringLiteral("de") ? 1 : 0);
  EXPECT_EQ(m.CoupsJoués, 1);
  EXPECT_EQ(m.CoupsRéussis, 0);
  EXPECT_EQ(k.NoMotCherché, 4);
  // The first word found comes after two blanks, the next after one.
  k.lstChoixMot.setListIndex(entréeDe(k.lstChoixMot, QStringLiteral("de")));
  k.lstChoixMot.setListIndex(entréeDe(k.lstChoixMot, QStringLiteral("l'arbre")));
  EXPECT_TRUE(k.txtAffPh.Text().endsWith(QStringLiteral("tombe  de l'arbre")));
  k.lstChoixMot.setListIndex(entréeDe(k.lstChoixMot, QStringLiteral("du")));
  // On the last word the aid's left half is empty.
  EXPECT_EQ(k.lblTitreAide1.Caption(), QString());
  EXPECT_EQ(k.lblMotSuivant.Caption(), QString());
  // The list keeps the full stop that the aid leaves out, so the entry is looked up with it.
  k.lstChoixMot.setListIndex(entréeDe(k.lstChoixMot, QStringLiteral("jardin.")));
  EXPECT_EQ(m.CoupsRéussis, 4);
  // Four words found and one wrong choice.
  EXPECT_EQ(m.CoupsJoués, 5);
  ASSERT_TRUE(k.fraBox.Visible());
  EXPECT_EQ(k.fraBox.Caption(), QString::fromUtf8("Phrase terminée"));
  EXPECT_FALSE(k.lstChoixMot.Enabled());
  // OUI after the last sentence: "Exercice terminé".
  k.lblCmdBoxOui_Click();
  EXPECT_EQ(k.fraBox.Caption(), QString::fromUtf8("Exercice terminé"));
  EXPECT_EQ(k.fraBox.BackColor(), platform::QBColor(13));
  EXPECT_EQ(k.lblBox.Caption(), QString::fromUtf8("\n\nL'histoire est finie."));
}

// A real click on the right word: the list of the next word opens with no
// row selected, and the click is judged once.
TEST_F(Kerta4Test, TheNextListOpensWithNothingSelectedAfterARealClick) {
  Kerta4& k = ouvre<Kerta4>(2, QStringLiteral("POMME"), u'H');
  écrisUtf8("POMME.krt", " 1 \r\n 1 \r\n\"Une \",\" tombe de l'arbre du jardin.\", 0 ,\"pomme\", 0 \r\n");
  chargeSérie(module());
  k.picSuite.Click();
  // A real click goes through the widget's own events, unlike setListIndex. The list is refilled
  // while that click is still being handled, which could leave a row of the new list selected.
  ASSERT_TRUE(cliqueEntrée(k.lstChoixMot, entréeDe(k.lstChoixMot, QStringLiteral("de"))));
  // Several rounds, because an event handled in one round may queue another for the next.
  for (int i = 0; i < 5; ++i)
    QCoreApplication::processEvents();
  // A count of 2 would mean that refilling the list had been taken for a second choice.
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(k.NoMotCherché, 5);
  EXPECT_EQ(k.lstChoixMot.SelCount(), 0);
  EXPECT_EQ(k.lstChoixMot.ListIndex(), -1);
}

TEST_F(Kerta4Test, ASentenceNoLongerThanItsBeginningIsGivenWholeAndDone) {
  Kerta4& k = ouvre<Kerta4>(2, QStringLiteral("POMME"), u'B');  // level 1: six words given
  // The first sentence has three words and level 1 gives six, so nothing is left to choose and the
  // closing box comes at once.
  k.picSuite.Click();
  EXPECT_EQ(k.txtAffPh.Text(), QString::fromUtf8(" PHRASE  A  COMPLETER :\r\nUne pomme tombe. "));
  EXPECT_EQ(k.lstChoixMot.ListCount(), 0);
  ASSERT_TRUE(k.fraBox.Visible());
  EXPECT_EQ(k.fraBox.Caption(), QString::fromUtf8("Phrase terminée"));
  EXPECT_EQ(k.TypeQuestion, 2);
}

TEST_F(Kerta4Test, AMissingBankIsSaidOnceAndTheListsHoldTheRightWordAlone) {
  // The file must go before the form opens, because the box is expected before the first sentence
  // is asked.
  QFile::remove(path("BANQMOTS.KRT"));
  Kerta4& k = ouvre<Kerta4>(2, QStringLiteral("CHATS"), u'J');
  EXPECT_EQ(titles(), QStringList{"ERREUR DE FICHIER"});
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Le fichier des mots de KERTA (BANQMOTS.KRT) est absent ou abîmé.\n"
                                                   "L'exercice se fera sans les mots de ce fichier."));
  k.picSuite.Click();
  // Level 9 normally offers six candidates; without the bank the right word is alone. One word is
  // given at this level, so the word sought is number 2.
  EXPECT_EQ(k.lstChoixMot.ListCount(), 1);
  EXPECT_EQ(k.lstChoixMot.List(0), module().phrase.MotsPhrase[2]);
}

struct BanqueAbîmée {
  const char* nom;
  QByteArray contenu;
  // How many words must still be read from the damaged content.
  int mots;
};
// googletest finds this function through the type's namespace and prints the case by its name
// instead of its raw bytes.
void PrintTo(const BanqueAbîmée& b, std::ostream* os) { *os << b.nom; }
class Kerta4Banque : public KertaTest, public testing::WithParamInterface<BanqueAbîmée> {};

TEST_P(Kerta4Banque, KeepsTheWordsItCouldReadAndSaysItIsDamaged) {
  write("BANQMOTS.KRT", GetParam().contenu);
  const BanqueMots b = litBanqueMots();
  // Damage is reported apart from the words, so a caller can warn and still use those that were
  // read.
  EXPECT_FALSE(b.intacte);
  EXPECT_EQ(b.mots.size(), GetParam().mots);
}

// An unreadable count gives no words, even though one follows it. A count of 4 with two words
// keeps both. An empty line among three is skipped and reading goes on, which leaves two. A count
// of 0 is damage too.
INSTANTIATE_TEST_SUITE_P(Banques, Kerta4Banque,
                         testing::Values(BanqueAbîmée{"vide", "", 0}, BanqueAbîmée{"compte_illisible", "beaucoup\r\nlune\r\n", 0},
                                         BanqueAbîmée{"compte_nul", "0\r\n", 0},
                                         BanqueAbîmée{"trop_court", "4\r\nlune\r\nvent\r\n", 2},
                                         BanqueAbîmée{"mot_vide", "3\r\nlune\r\n\r\nvent\r\n", 2}),
                         testing_support::ParamName());

} // namespace
} // namespace kerta::test
