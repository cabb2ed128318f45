/*
 * Supplies time, waiting, random numbers and the beep, with a replaceable source for time and
 * chance so that a run can be repeated. Once setFake is called, Timer and Date read a clock that
 * moves only by its step and by advance; setSequence does the same for Rnd with a list of values.
 * The two reset functions go back to the real sources.
 */
#include "platform/clock.h"

#include <QApplication>
#include <QDateTime>
#include <QTime>
#include <QTimer>

#include <bit>
#include <cmath>
#include <optional>
#include <random>

namespace platform {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;

struct FakeClock {
  QDate date;
  double seconds = 0;
  double step = 0;

  // Keeps the time within the day, as the real clock does at midnight.
  void move(double by) {
    seconds += by;
    // floor carries backward moves too: at -10 seconds days is -1, so the date goes back one day
    // and seconds becomes 86390.
    const double days = std::floor(seconds / kSecondsPerDay);
    date = date.addDays(static_cast<qint64>(days));
    seconds -= days * kSecondsPerDay;
  }
};

std::optional<FakeClock>& fake() {
  static std::optional<FakeClock> clock;
  return clock;
}

struct RandomState {
  std::mt19937 generator{std::random_device{}()};
  std::vector<float> sequence;
  std::size_t next = 0;
};

RandomState& randomState() {
  static RandomState state;
  return state;
}

int beeps = 0;

} // namespace

namespace Clock {

float Timer() {
  if (!fake())
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
  // The reading is taken before the step: from 10 with a step of 0.5, calls give 10, 10.5, 11.
  const double now = fake()->seconds;
  fake()->move(fake()->step);
  return static_cast<float>(now);
}

QDate Date() { return fake() ? fake()->date : QDate::currentDate(); }

QString ShortDate() { return shortDate(Date()); }

QString shortDate(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

void setFake(const QDate& date, float seconds, float step) {
  // Starting at 0 and then moving carries seconds beyond one day into the date.
  fake() = FakeClock{date, 0, step};
  fake()->move(seconds);
}

void advance(float seconds) {
  if (fake())
    fake()->move(seconds);
}

void reset() { fake().reset(); }

} // namespace Clock

void waitForEvents(float seconds) {
  // Under the fake clock no real time passes: pending events are handled and the call returns.
  if (fake() || seconds <= 0) {
    QCoreApplication::processEvents();
    return;
  }
  // The timer's own event ends the sleep when nothing else comes first.
  QTimer réveil;
  réveil.setSingleShot(true);
  réveil.setTimerType(Qt::PreciseTimer);
  réveil.start(std::max(1, static_cast<int>(std::ceil(seconds * 1000))));
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

namespace Random {

void Randomize() {
  randomState().generator.seed(static_cast<std::mt19937::result_type>(
      QDateTime::currentMSecsSinceEpoch() ^ std::random_device{}()));
}

void Randomize(double seed) {
  const auto bits = std::bit_cast<std::uint64_t>(seed);
  // Both halves of the double feed the generator, so an equal seed repeats the same numbers.
  std::seed_seq sequence{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
  randomState().generator.seed(sequence);
}

float Rnd() {
  RandomState& state = randomState();
  // The given values are handed out in a circle, and the generator is not advanced meanwhile.
  if (!state.sequence.empty())
    return state.sequence[state.next++ % state.sequence.size()];
  // The top 24 bits fill a float's mantissa exactly: never 1.
  return static_cast<float>(state.generator() >> 8) / static_cast<float>(1 << 24);
}

int between(int low, int high) {
  // Both bounds can come out: between(1, 6) with 0.99 gives floor(6.94) = 6. The range is computed
  // in double, as high - low could overflow an int.
  return static_cast<int>(std::floor((double(high) - low + 1) * Rnd() + low));
}

void setSequence(const std::vector<float>& values) {
  randomState().sequence = values;
  randomState().next = 0;
}

void reset() { setSequence({}); }

} // namespace Random

void Beep() {
  ++beeps;
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    QApplication::beep();
}

int beepCount() { return beeps; }

} // namespace platform
