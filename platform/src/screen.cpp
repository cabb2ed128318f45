/*
 * Gives the screen's size in twips, read from the primary screen on each call, or the figures put
 * in place by set() until reset() removes them.
 */
#include "platform/screen.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace platform::Screen {
namespace {

constexpr int kTwipsPerPixel = 15;

struct Figures {
  int width = 0;
  int height = 0;
  int twipsPerPixel = kTwipsPerPixel;
};

std::optional<Figures>& fixed() {
  static std::optional<Figures> figures;
  return figures;
}

// The primary screen's size; a machine without one gets the size the
// suite was designed for.
Figures current() {
  if (fixed())
    return *fixed();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize pixels = screen ? screen->geometry().size() : QSize(640, 480);
  // A pixel counts as 15 twips whatever the screen's own density: 1920 by 1080 pixels give 28800
  // by 16200.
  return {pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel, kTwipsPerPixel};
}

} // namespace

int Width() { return current().width; }
int Height() { return current().height; }
int TwipsPerPixelX() { return current().twipsPerPixel; }
int TwipsPerPixelY() { return current().twipsPerPixel; }

void set(int widthTwips, int heightTwips, int twipsPerPixel) {
  fixed() = Figures{widthTwips, heightTwips, twipsPerPixel};
}

void reset() { fixed().reset(); }

void prepareDisplay() {
  // A value already in the environment is kept. The xcb plugin reads it when it starts, so this
  // has to run before the application object is made.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
    qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

} // namespace platform::Screen
