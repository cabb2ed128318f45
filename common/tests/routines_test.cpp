/*
 * Checks three kinds of routine: cutting a text into words, writing the score captions, and
 * waiting while events are handled. DécoupeTexte leaves its result in the globals NbMots and
 * TabMots, which the tests read after the call. AffScore writes to labels and may correct the
 * caller's count of tries. The waits run first on a fake clock, whose final reading shows how long
 * they took, then on the real one, where Qt timers act during the wait. The clock is shared state,
 * so one wait fixture resets it after each test and the other before.
 */
#include "common/routines.h"

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "paramname.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <utility>
#include <vector>

using namespace common;

// ---- DécoupeTexte ----------------------------------------------------------

struct DecoupeCase {
  const char* text;
  QStringList tokens;
};
// GoogleTest finds this by argument lookup and prints the text in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const DecoupeCase& c, std::ostream* os) { *os << c.text; }

class DecoupeTexteTest : public testing::TestWithParam<DecoupeCase> {};

TEST_P(DecoupeTexteTest, CutsIntoWordsAndMarks) {
  const DecoupeCase& c = GetParam();
  DécoupeTexte(QString::fromUtf8(c.text));
  EXPECT_EQ(NbMots, c.tokens.size());
  // TabMots counts from 1: element 0 is a filler, so "Oui, non." gives 4 tokens but a list of 5.
  ASSERT_EQ(TabMots.size(), c.tokens.size() + 1);
  EXPECT_EQ(TabMots.mid(1), c.tokens);
}

// A blank ends a word and is dropped, a comma or full stop right after a word becomes a token of
// its own, and a hyphen or apostrophe stays on the word it ends, as in "es-" and "l'".
INSTANTIATE_TEST_SUITE_P(
    Examples, DecoupeTexteTest,
    testing::Values(
        DecoupeCase{"Le chat dort.", {"Le", "chat", "dort", "."}},
        DecoupeCase{"Oui, non.", {"Oui", ",", "non", "."}},
        // The mark after a blank follows another separator: dropped.
        DecoupeCase{"Qui es-tu ?", {"Qui", "es-", "tu"}},
        // Nothing after the last separator yields a token.
        DecoupeCase{"l'arbre", {"l'"}},
        DecoupeCase{" Le chat.", {"Le", "chat", "."}},
        DecoupeCase{"", {}},
        DecoupeCase{"Vite !!! Où ; là: ici", {"Vite", "Où", "là", ":"}},
        // Tabs, digits and line breaks belong to words.
        DecoupeCase{"a\tb 12\r\nc.", {"a\tb", "12\r\nc", "."}}),
    testing_support::ParamName());

TEST(DecoupeTexte, EachCallReplacesThePreviousTokens) {
  DécoupeTexte(QStringLiteral("Un deux trois quatre."));
  // The first call left five tokens, four words and the full stop. If the list were only added to,
  // or the count not restarted, they would still show here.
  DécoupeTexte(QStringLiteral("Fin."));
  EXPECT_EQ(NbMots, 2);
  EXPECT_EQ(TabMots, (QStringList{"", "Fin", "."}));
}

// ---- AffScore ----------------------------------------------------------------

class AffScoreTest : public testing::Test {
protected:
  // Declared before the labels because their initializers add them to it. The label names matter:
  // the parameterized test passes AffScore only the form.
  platform::Form form{QStringLiteral("frmJeu")};
  platform::Label* lblNoJeu = form.add<platform::Label>(QStringLiteral("lblNoJeu"));
  platform::Label* lblNPoints = form.add<platform::Label>(QStringLiteral("lblNPoints"));
  platform::Label* lblNEssais = form.add<platform::Label>(QStringLiteral("lblNEssais"));
};

struct ScoreCase {
  // The game number counts from 0 while the caption counts from 1, so 0 gives "Jeu No 1". For the
  // points, a minus sign takes the place of the blank: 15 reads "Score : 15" but -2 reads "Score
  // :-2".
  int16_t jeu, points, essais;
  const char* noJeu;
  const char* nPoints;
  const char* nEssais;
  int16_t essaisAfter;
};
void PrintTo(const ScoreCase& c, std::ostream* os) {
  *os << "game " << c.jeu << " points " << c.points << " tries " << c.essais;
}

class AffScoreCases : public AffScoreTest, public testing::WithParamInterface<ScoreCase> {};

TEST_P(AffScoreCases, WritesTheThreeCaptions) {
  const ScoreCase& c = GetParam();
  // A copy, since AffScore takes the count by reference and may write to it: -1 comes back as 0.
  int16_t essais = c.essais;
  AffScore(form, c.jeu, c.points, essais);
  EXPECT_EQ(lblNoJeu->Caption(), QString::fromUtf8(c.noJeu));
  EXPECT_EQ(lblNPoints->Caption(), QString::fromUtf8(c.nPoints));
  EXPECT_EQ(lblNEssais->Caption(), QString::fromUtf8(c.nEssais));
  EXPECT_EQ(essais, c.essaisAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, AffScoreCases,
    testing::Values(
        ScoreCase{0, 15, 3, "Jeu No 1", "Score : 15", "Nombre d'essais restants : 3", 3},
        ScoreCase{2, -2, 0, "Jeu No 3", "Score :-2", "Nombre d'essais illimité", 0},
        // A negative count is no limit, and the caller's variable is put right.
        ScoreCase{166, 0, -1, "Jeu No 167", "Score : 0", "Nombre d'essais illimité", 0}),
    testing_support::ParamName());

TEST_F(AffScoreTest, TakesTheLabelsDirectlyToo) {
  int16_t essais = 10;
  AffScore(ScoreLabels{*lblNoJeu, *lblNPoints, *lblNEssais}, 4, 7, essais);
  EXPECT_EQ(lblNoJeu->Caption(), "Jeu No 5");
  EXPECT_EQ(lblNEssais->Caption(), "Nombre d'essais restants : 10");
}

// ---- attente -------------------------------------------------------------------

class AttenteTest : public testing::Test {
protected:
  // Without this the fake time would stay in force for whichever test runs next.
  void TearDown() override { platform::Clock::reset(); }
};

TEST_F(AttenteTest, HandlesEventsUntilTheDelayIsOver) {
  platform::Clock::setFake(QDate(2024, 3, 1), 36000, 0.25f);
  bool fired = false;
  // A zero timer fires only when events are processed, so the flag proves that attente ran the
  // event loop and did not merely let time pass.
  QTimer::singleShot(0, [&] { fired = true; });
  attente(2);
  EXPECT_TRUE(fired);
  // Started at 10:00:00, the wait read the clock until 2 s had gone by.
  const float after = platform::Clock::Timer();
  EXPECT_GE(after, 36002.0f);
  EXPECT_LE(after, 36002.5f);
}

TEST_F(AttenteTest, NoDelayReturnsWithoutHandlingEvents) {
  platform::Clock::setFake(QDate(2024, 3, 1), 36000, 0.25f);
  for (float delay : {0.0f, -3.0f}) {
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    attente(delay);
    EXPECT_FALSE(fired) << delay;
    // Runs the timer that attente left pending while the flag it captured by reference still
    // exists; the flag goes out of scope at the end of each turn.
    QCoreApplication::processEvents();
  }
}

TEST_F(AttenteTest, AWaitAcrossMidnightEndsAfterTheDelay) {
  // Half a second before midnight. A plain comparison with 86399.5 + 1 = 86400.5 would never come
  // true, as the clock restarts from 0 at 86400.
  platform::Clock::setFake(QDate(2024, 3, 1), 86399.5f, 0.25f);
  attente(1);
  // The clock went back to 0 at midnight; the wait still ended at 00:00:00.5.
  const float after = platform::Clock::Timer();
  EXPECT_GE(after, 0.5f);
  EXPECT_LE(after, 1.0f);
}

// On the real clock: the wait sleeps between events, and what comes during
// it is handled inside it, in the order it comes.
class AttenteRéelle : public testing::Test {
protected:
  void SetUp() override { platform::Clock::reset(); }

  // Processor time of the whole process, in seconds. It hardly grows while the process sleeps,
  // which is what tells a sleeping wait from a polling one.
  static double tempsProcesseur() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
  }
  double écoulé() const { return horloge_.nsecsElapsed() / 1e9; }

  QElapsedTimer horloge_;
};

TEST_F(AttenteRéelle, ATwoSecondWaitCostsAlmostNoProcessorTime) {
  const double avant = tempsProcesseur();
  horloge_.start();
  attente(2);
  const double durée = écoulé();
  const double processeur = tempsProcesseur() - avant;
  EXPECT_GE(durée, 1.95);
  EXPECT_LT(durée, 3.5);
  // For a wait of 2 s this allows about 0.1 s of processor time; a loop that polled without
  // sleeping would use nearly the full 2 s.
  EXPECT_LT(processeur, 0.05 * durée) << processeur << " s of processor time";
}

TEST_F(AttenteRéelle, AClickDuringTheWaitIsHandledAtOnceInsideIt) {
  platform::Form form("Essai");
  platform::CommandButton bouton{&form, "cmdEssai"};
  form.Show();
  std::vector<std::pair<std::string, double>> ordre;
  bouton.Click = [&] { ordre.emplace_back("clic", écoulé()); };
  // The click comes from a timer, so it can only happen if the wait itself runs the event loop.
  QTimer::singleShot(500, [&] { QTest::mouseClick(bouton.widget(), Qt::LeftButton); });
  horloge_.start();
  attente(2);
  ordre.emplace_back("fin", écoulé());
  ASSERT_EQ(ordre.size(), 2u);
  EXPECT_EQ(ordre[0].first, "clic");
  EXPECT_GE(ordre[0].second, 0.45);
  // The bound lies well below the 2 s of the wait, so a click held back until the end would fail
  // here.
  EXPECT_LT(ordre[0].second, 1.5) << "the click waited";
  EXPECT_EQ(ordre[1].first, "fin");
  EXPECT_GE(ordre[1].second, 1.95) << "the click ended the wait";
}

TEST_F(AttenteRéelle, AHandlerShortensTheWaitInProgress) {
  float délai = 2;
  // The wait has to read the delay again through the reference: with a value copied at the start
  // it would last 2 s and break the upper bound of 1.5 s.
  QTimer::singleShot(300, [&] { délai = 0.5f; });
  horloge_.start();
  attenteRéglable(délai);
  EXPECT_GE(écoulé(), 0.45);
  EXPECT_LT(écoulé(), 1.5);
}

TEST_F(AttenteRéelle, TheEndFlagEndsTheWaitAndIsClearedAgain) {
  int16_t fin = 0;
  QTimer::singleShot(300, [&] { fin = 1; });
  horloge_.start();
  attenteRéglable(2, &fin);
  EXPECT_GE(écoulé(), 0.25);
  EXPECT_LT(écoulé(), 1.5);
  // The wait puts the flag back to 0 itself, so the same variable can serve the next wait without
  // ending it at once.
  EXPECT_EQ(fin, 0);
}
