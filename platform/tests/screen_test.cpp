#include "platform/screen.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Keeps the variable as the test found it.
class PrepareDisplay : public testing::Test {
protected:
  void SetUp() override {
    if (qEnvironmentVariableIsSet(kName))
      saved_ = qgetenv(kName);
  }
  void TearDown() override {
    if (saved_)
      qputenv(kName, *saved_);
    else
      qunsetenv(kName);
  }
  static constexpr char kName[] = "QT_XCB_NO_MITSHM";
  std::optional<QByteArray> saved_;
};

// The shared-memory flush under X lost painted regions: every program
// starts on the plain image path.
TEST_F(PrepareDisplay, TurnsOffTheSharedMemoryFlushOfTheBackingStore) {
  qunsetenv(kName);
  platform::Screen::prepareDisplay();
  EXPECT_EQ(qgetenv(kName), QByteArray("1"));
}

TEST_F(PrepareDisplay, KeepsTheValueTheUserSet) {
  qputenv(kName, QByteArray("0"));
  platform::Screen::prepareDisplay();
  EXPECT_EQ(qgetenv(kName), QByteArray("0"));
}

} // namespace
