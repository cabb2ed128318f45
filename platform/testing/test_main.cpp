// The main of every test executable: a QApplication on the offscreen
// platform, so that forms and controls are real widgets without a display.
#include "platform/printer.h"
#include "platform/process.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // A program ending must not end the test process.
  platform::recordEnds(true);
  // A test that forgets its recorder must reach no printer and no suite folder.
  QTemporaryDir prints;
  platform::Printer::useSystemPrinter(false);
  platform::Printer::setPdfFolder(prints.path());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
