/*
 * Checks the conversions between QString and code page 1252 in both directions, the ok flag that
 * tells whether a text fitted, and the single-character Asc and Chr.
 */
#include "platform/textcodec.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(TextCodec, EveryByteSurvivesARoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b)
    all.append(static_cast<char>(b));
  bool ok = false;
  EXPECT_EQ(toCp1252(fromCp1252(all), &ok), all);
  EXPECT_TRUE(ok);
}

TEST(TextCodec, FrenchLettersAndPoundAreOneByteEach) {
  const QString letters = QString::fromUtf8("àâäçéèêëîïôöùûüÿœæÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ£€«»");
  bool ok = false;
  const QByteArray bytes = toCp1252(letters, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(bytes.size(), letters.size());
  EXPECT_EQ(fromCp1252(bytes), letters);
  EXPECT_EQ(Asc(QString::fromUtf8("£")), 163);
  EXPECT_EQ(Asc(QString::fromUtf8("é")), 233);
  EXPECT_EQ(Asc(QString::fromUtf8("œ")), 156);
  EXPECT_EQ(Chr(163), QString::fromUtf8("£"));
  EXPECT_EQ(Chr(65 + 10), "K");
}

TEST(TextCodec, CharacterOutsideTheCodePageIsReported) {
  bool ok = true;
  // The flag starts true, so only the call can make it false; the arrow has no byte and comes out
  // as '?'.
  EXPECT_EQ(toCp1252(QString::fromUtf8("a→b"), &ok), QByteArray("a?b"));
  EXPECT_FALSE(ok);
}
