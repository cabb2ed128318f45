// Drawing and cutting the sentences of a series.
#include "kerta_fixture.h"
#include "phrases.h"
#include "serie.h"

#include "platform/clock.h"

#include <set>

namespace kerta::test {
namespace {

// Checks the cutting of a sentence into words, positions and groups, and the drawing of sentences
// from a loaded series. The work passes through the shared module: a test puts a sentence in
// m.phrase or lets tiragePh draw one, and DécoupePh fills the word arrays beside it. Those arrays
// count from 1, so the three helpers copy slots 1 to the stored count into lists that can be
// compared whole.
QStringList mots(const Module& m) {
  QStringList l;
  for (int k = 1; k <= m.phrase.NbMotsPh; ++k)
    l << m.phrase.MotsPhrase[k];
  return l;
}

QList<int> positions(const Module& m) {
  QList<int> l;
  for (int k = 1; k <= m.phrase.NbMotsPh; ++k)
    l << m.phrase.PosMots[k];
  return l;
}

QStringList groupes(const Module& m) {
  QStringList l;
  for (int k = 1; k <= m.phrase.NbGroupes; ++k)
    l << m.phrase.GroupesPh[k];
  return l;
}

struct Coupe {
  const char* nom;
  const char* phrase;
  QStringList mots;
  QList<int> positions;
};

// These cases need no files, so they do without the Kerta fixture and its folder; the shared
// module must still be reset on both sides, or a sentence would leak into other tests.
class Coupes : public testing::TestWithParam<Coupe> {
protected:
  void SetUp() override { module().reset(); }
  void TearDown() override { module().reset(); }
};

TEST_P(Coupes, KeepTheMarksOnTheirWord) {
  Module& m = module();
  m.phrase.PhraseCourante = QString::fromUtf8(GetParam().phrase);
  DécoupePh(m, 0);
  EXPECT_EQ(mots(m), GetParam().mots);
  EXPECT_EQ(positions(m), GetParam().positions);
  // With no limit every word is a group, followed by a blank.
  QStringList attendus;
  for (const QString& mot : GetParam().mots)
    attendus << mot + u' ';
  EXPECT_EQ(groupes(m), attendus);
}

// Positions count characters from 1. In "Il dit : viens." the second word starts at 4 and keeps
// its colon, filling 4 to 8, so after the blank "viens." starts at 10.
INSTANTIATE_TEST_SUITE_P(
    Phrases, Coupes,
    testing::Values(Coupe{"Plain", "Il y a un chat.", {"Il", "y", "a", "un", "chat."}, {1, 4, 6, 8, 11}},
                    Coupe{"ColonAfterABlank", "Il dit : viens.", {"Il", "dit :", "viens."}, {1, 4, 10}},
                    Coupe{"MarkAfterABlankIsDropped", "Tu viens ?", {"Tu", "viens"}, {1, 4}},
                    Coupe{"CommaStays", "Oui, la fin.", {"Oui,", "la", "fin."}, {1, 6, 9}},
                    Coupe{"NoFinalMarkLosesTheLastWord", "Le ciel est bleu", {"Le", "ciel", "est"}, {1, 4, 9}}),
    [](const testing::TestParamInfo<Coupe>& i) { return std::string(i.param.nom); });

TEST_F(KertaTest, GroupsGatherWordsUpToTheLimitAndJoinBackToTheSentence) {
  Module& m = module();
  m.phrase.PhraseCourante = QString::fromUtf8("Le petit chat gris dort sur le canapé extraordinairement confortable.");
  DécoupePh(m);
  // "Le petit chat gris" has 18 characters and "dort" would bring it to 23, so a new group begins.
  // A long word such as "extraordinairement" stands alone.
  EXPECT_EQ(groupes(m), (QStringList{"Le petit chat gris ", "dort sur le canapé ", "extraordinairement ", "confortable. "}));
  EXPECT_EQ(groupes(m).join(QString()), mots(m).join(u' ') + u' ');
}

TEST_F(KertaTest, IntrudersFollowTheWordsAndTheOrderIsAPermutation) {
  Module& m = module();
  // The intruders are stored by sentence number, so row 4 must agree with the NoPhrase set below.
  m.série.NbIntrus[4] = 2;
  m.série.IntrusPh[4][1] = QStringLiteral("mer");
  m.série.IntrusPh[4][2] = QStringLiteral("pain");
  m.phrase.NoPhrase = 4;
  m.phrase.PhraseCourante = QStringLiteral("Un deux trois quatre cinq six sept huit.");
  DécoupePh(m);
  EXPECT_EQ(m.phrase.NbMotsPh, 8);
  EXPECT_EQ(m.phrase.MotsPhrase[9], "mer");
  EXPECT_EQ(m.phrase.MotsPhrase[10], "pain");
  // Slots 1 to 10 hold the eight words and two intruders. Ten slots giving ten different values in
  // the set prove that no number is repeated; slot 11 must stay untouched.
  std::set<int> ordre(m.phrase.OrdreMots.begin() + 1, m.phrase.OrdreMots.begin() + 11);
  EXPECT_EQ(ordre, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(m.phrase.OrdreMots[11], 0);
}

TEST_F(KertaTest, AStoryComesInOrderAndLooseSentencesEachOnce) {
  Module& m = module();
  m.NomCourt = QStringLiteral("POMME");
  ASSERT_EQ(chargeSérie(m), Chargement::Chargée);
  QStringList lues;
  for (int i = 0; i < 3; ++i) {
    tiragePh(m);
    lues << m.phrase.PhraseCourante;
  }
  EXPECT_EQ(lues, (QStringList{"Une pomme tombe.", "Un ver la mange.", "Il dort bien."}));

  m.NomCourt = QStringLiteral("CHATS");
  ASSERT_EQ(chargeSérie(m), Chargement::Chargée);
  m.phrase.NoPhrase = 0;
  // The draw gives sentence 2 first, then 2 again (already drawn), then 1.
  platform::Random::setSequence({0.6f, 0.0f, 0.7f, 0.1f, 0.9f});
  std::set<int> tirées;
  for (int i = 0; i < 2; ++i) {
    tiragePh(m);
    tirées.insert(m.phrase.NoPhrase);
  }
  EXPECT_EQ(tirées, (std::set<int>{1, 2}));
  // The key word or its variant, each making the sentence.
  m.série.PhTirée.fill(0);
  std::set<QString> formes;
  for (float r : {0.2f, 0.8f}) {
    // 0.1 falls on sentence 1, the one with a variant; the second number then chooses between
    // "chat" and "chien".
    platform::Random::setSequence({0.1f, r});
    // Without this, the second pass would find sentence 1 already drawn and could not take it
    // again.
    m.série.PhTirée.fill(0);
    tiragePh(m);
    formes.insert(m.phrase.PhraseCourante);
  }
  EXPECT_EQ(formes, (std::set<QString>{"Le chat dort sur le lit.", "Le chien dort sur le lit."}));
}

} // namespace
} // namespace kerta::test
