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

} // namespace platform::Screen
