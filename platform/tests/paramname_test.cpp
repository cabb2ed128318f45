/*
 * Checks that free text becomes a valid gtest name: accents and ligatures fold to ASCII, a leading
 * minus becomes m, other signs become underscores, and length stops at 60.
 */
#include "paramname.h"

#include <gtest/gtest.h>

namespace {

TEST(ParamName, ATextBecomesAValidTestName) {
  using testing_support::testName;
  EXPECT_EQ(testName(QStringLiteral("Mots en face des trous")), "Mots_en_face_des_trous");
  EXPECT_EQ(testName(QStringLiteral("résultats\\CM1.res")), "resultats_CM1_res");
  EXPECT_EQ(testName(QStringLiteral("Œuvre à cœur")), "Oeuvre_a_coeur");
  EXPECT_EQ(testName(QStringLiteral("-3 et 4-5")), "m3_et_4_5");
  EXPECT_EQ(testName(QStringLiteral(" \"\" ")), "empty");
  EXPECT_EQ(testName(QString(100, u'a')).size(), 60u);
}

} // namespace
