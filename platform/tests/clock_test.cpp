/*
 * Checks the sources of time, chance, sound count and screen size that the programs read, each of
 * which can be fixed for a test. All of them are static state, so the fixtures and tests reset the
 * clock, the generator and the screen figures after use.
 */
#include "platform/clock.h"
#include "platform/screen.h"

#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QTime>

#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

class FakeClock : public ::testing::Test {
protected:
  void TearDown() override { Clock::reset(); }
  const QDate day{2024, 3, 5};
};

TEST_F(FakeClock, StandsStillOrMovesByItsStepAtEachRead) {
  Clock::setFake(day, 100, 0.5f);
  EXPECT_FLOAT_EQ(Clock::Timer(), 100);
  EXPECT_FLOAT_EQ(Clock::Timer(), 100.5f);
  // Each read gives the time and then adds the step: 100, 100.5, and 101 waiting for the next
  // read. Advancing by 10 makes that 111.
  Clock::advance(10);
  EXPECT_FLOAT_EQ(Clock::Timer(), 111);
  EXPECT_EQ(Clock::Date(), day);
  EXPECT_EQ(Clock::ShortDate(), "05/03/2024");

  Clock::setFake(day, 200);
  EXPECT_FLOAT_EQ(Clock::Timer(), 200);
  EXPECT_FLOAT_EQ(Clock::Timer(), 200);
}

TEST_F(FakeClock, BusyWaitEndsWithoutSleeping) {
  Clock::setFake(day, 3600, 0.25f);
  const float start = Clock::Timer();
  int reads = 0;
  // The start reads 3600, then the loop sees 3600.25 up to 3601.75, which is seven turns, and the
  // eighth read gives 3602 and ends it. Quarters are exact in a float, so the count is too.
  while (Clock::Timer() < start + 2)
    ++reads;
  EXPECT_EQ(reads, 7);
}

TEST_F(FakeClock, PassesMidnightIntoTheNextDay) {
  Clock::setFake(day, 86399);
  // 86399 + 2.5 is 86401.5; a day has 86400 seconds, which leaves 1.5 in the next day.
  Clock::advance(2.5f);
  EXPECT_FLOAT_EQ(Clock::Timer(), 1.5f);
  EXPECT_EQ(Clock::ShortDate(), "06/03/2024");
}

TEST_F(FakeClock, ResetGoesBackToTheRealClock) {
  Clock::setFake(day, 100);
  Clock::reset();
  EXPECT_EQ(Clock::Date(), QDate::currentDate());
  const float now = QTime::currentTime().msecsSinceStartOfDay() / 1000.0f;
  EXPECT_NEAR(Clock::Timer(), now, 2);
  EXPECT_EQ(Clock::shortDate(QDate(1999, 12, 31)), "31/12/1999");
}

class RandomGenerator : public ::testing::Test {
protected:
  void TearDown() override { Random::reset(); }
};

std::vector<float> draws(int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i)
    values.push_back(Random::Rnd());
  return values;
}

TEST_F(RandomGenerator, SameSeedSameSequence) {
  Random::Randomize(42);
  const std::vector<float> first = draws(20);
  Random::Randomize(42);
  EXPECT_EQ(draws(20), first);
  Random::Randomize(43);
  EXPECT_NE(draws(20), first);
}

TEST_F(RandomGenerator, BetweenGivesEveryValueOfTheRangeAndNothingElse) {
  Random::Randomize(7);
  std::set<int> seen;
  // With about a thousand draws for each value, one missing from the set means a wrong range and
  // not bad luck.
  for (int i = 0; i < 6000; ++i)
    seen.insert(Random::between(1, 6));
  EXPECT_EQ(seen, std::set<int>({1, 2, 3, 4, 5, 6}));
  for (float value : draws(10000)) {
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
  }
}

TEST_F(RandomGenerator, FixedSequenceRepeatsAndSurvivesRandomize) {
  Random::setSequence({0.0f, 0.5f, 0.999f});
  Random::Randomize();
  // The draws 0, 0.5 and 0.999 spread over ten values give 1 + 0, 1 + 5 and 1 + 9. The fourth draw
  // starts the sequence again at 0, hence the low end, -3.
  EXPECT_EQ(Random::between(1, 10), 1);
  EXPECT_EQ(Random::between(1, 10), 6);
  EXPECT_EQ(Random::between(1, 10), 10);
  EXPECT_EQ(Random::between(-3, 3), -3);
  Random::reset();
  Random::Randomize(1);
  // Four draws were taken from three values, so these five are what would follow if reset had left
  // the fixed sequence in place.
  EXPECT_NE(draws(5), std::vector<float>({0.5f, 0.999f, 0.0f, 0.5f, 0.999f}));
}

TEST(Beep, IsCounted) {
  // The count runs for the whole process, so only the difference is checked.
  const int before = beepCount();
  Beep();
  Beep();
  EXPECT_EQ(beepCount(), before + 2);
}

TEST(Screen, FixedFiguresOrThoseOfThePrimaryScreen) {
  Screen::set(1280 * 12, 1024 * 12, 12);
  EXPECT_EQ(Screen::Width(), 15360);
  EXPECT_EQ(Screen::Height(), 12288);
  EXPECT_EQ(Screen::TwipsPerPixelX(), 12);
  EXPECT_EQ(Screen::TwipsPerPixelY(), 12);
  Screen::reset();
  const QSize pixels = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(Screen::Width(), pixels.width() * 15);
  EXPECT_EQ(Screen::Height(), pixels.height() * 15);
  EXPECT_EQ(Screen::TwipsPerPixelX(), 15);
}

} // namespace
