#pragma once
// Screen size and twips per pixel, settable by tests.
namespace platform::Screen {

int Width();            // in twips
int Height();           // in twips
int TwipsPerPixelX();
int TwipsPerPixelY();

// Tests (and the screen-size checks) fix the figures; reset() reads the
// real screen again.
void set(int widthTwips, int heightTwips, int twipsPerPixel = 15);
void reset();

// Settings of the display connection, made before the application is built.
// Under X, Qt's shared-memory path of the window's backing store left regions
// painted after a hidden control unflushed (a score shown stale until its
// next change); the plain image path flushes every painted region. A value
// the user sets for QT_XCB_NO_MITSHM stays.
void prepareDisplay();

} // namespace platform::Screen
