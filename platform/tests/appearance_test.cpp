/*
 * Checks the helpers the form design code leans on: setting a control's whole font in one call,
 * the named colours, joining paths and reading UTF-8 literals.
 */
#include "platform/appearance.h"
#include "platform/controls.h"
#include "platform/path.h"
#include "platform/screen.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Appearance, SetFontSetsNameSizeBoldAndItalicAtOnce) {
  // The screen figures are shared by the whole process, so the test fixes them at 15 twips a pixel
  // and resets them at its end.
  Screen::set(9600, 7200, 15);
  Form form{"frmTest"};
  Label l(&form, "lblTitre");
  l.setFontItalic(true);
  setFont(l, QStringLiteral("Times New Roman"), 14.25, true);
  EXPECT_EQ(l.FontName(), QStringLiteral("Times New Roman"));
  EXPECT_DOUBLE_EQ(l.FontSize(), 14.25);
  EXPECT_TRUE(l.FontBold());
  EXPECT_FALSE(l.FontItalic());   // not named: plain, whatever it was before
  setFont(l, QStringLiteral("Arial"), 8.25, false, true);
  EXPECT_FALSE(l.FontBold());
  EXPECT_TRUE(l.FontItalic());
  Screen::reset();
}

TEST(Appearance, NamedColoursAreVbsValues) {
  EXPECT_EQ(vbBlack, QColor(0, 0, 0));
  EXPECT_EQ(vbRed, QColor(255, 0, 0));
  EXPECT_EQ(vbGreen, QColor(0, 255, 0));
  EXPECT_EQ(vbYellow, QColor(255, 255, 0));
  EXPECT_EQ(vbBlue, QColor(0, 0, 255));
  EXPECT_EQ(vbMagenta, QColor(255, 0, 255));
  EXPECT_EQ(vbCyan, QColor(0, 255, 255));
  EXPECT_EQ(vbWhite, QColor(255, 255, 255));
  EXPECT_EQ(RGB(0, 0, 255), vbBlue);   // the form design code mixes both
}

TEST(Appearance, JoinPathPutsOneBackslashBetween) {
  EXPECT_EQ(joinPath(QStringLiteral("résultats\\CM1"), QStringLiteral("LEA.res")),
            QStringLiteral("résultats\\CM1\\LEA.res"));
}

TEST(Appearance, UReadsUtf8) {
  EXPECT_EQ(u("Très bien !"), QStringLiteral("Très bien !"));
  // The è takes two bytes in UTF-8, so the literal has 12 bytes; a size of 11 shows that
  // characters were decoded, not bytes copied.
  EXPECT_EQ(u("Très bien !").size(), 11);
}

} // namespace
