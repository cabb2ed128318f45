#pragma once
// Clock and pseudo-random generator, both replaceable by tests so that no
// test sleeps for real.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace platform {

namespace Clock {
float Timer();                 // seconds since midnight (VB's Timer)
QDate Date();                  // today
QString ShortDate();           // today in the suite's short form "dd/MM/yyyy"
QString shortDate(const QDate& date);
// Tests: a fixed day and a clock that moves only when told (or by `step`
// seconds at each read, so busy waits end). Nothing set: the real clock.
void setFake(const QDate& date, float seconds, float step = 0);
void advance(float seconds);
void reset();
} // namespace Clock

namespace Random {
void Randomize();              // seeds from the clock
void Randomize(double seed);
float Rnd();                   // in [0, 1)
int between(int low, int high);  // Int((high - low + 1) * Rnd + low)
// Tests: a fixed sequence of values in [0, 1), repeated; Randomize does not
// replace it, reset() does.
void setSequence(const std::vector<float>& values);
void reset();
} // namespace Random

// Handles the pending events; when there is none, first sleeps until one
// comes or `seconds` have passed, so that a wait costs no processor time.
// With a fake clock it does not sleep: the fake time moves only as the test
// says, and a test must not sleep for real.
void waitForEvents(float seconds);

void Beep();
int beepCount();               // for tests

} // namespace platform
