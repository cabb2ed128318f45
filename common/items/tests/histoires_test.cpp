/*
 * Checks a pupil's item made of 200 one-character marks, which a "§" and further text may follow.
 * A mark tells whether a text is untouched, done, begun or to redo, or how many words of it were
 * kept. The tests take marks from count to character and back, then write them into items that
 * have a tail, which has to survive.
 */
#include "items/histoires.h"

#include "paramname.h"
#include "platform/textcodec.h"

#include <gtest/gtest.h>

namespace items::histoires {
namespace {

TEST(Histoires, NouvelItemDeDeuxCentsÉtoiles) {
  EXPECT_EQ(nouveau(), QString(200, u'*'));
  EXPECT_EQ(textesFaits(nouveau()), 0);
}

struct CasLégende {
  const char* nom;
  QChar marque;
  const char* légende;
  int motsGardés;
};
void PrintTo(const CasLégende& c, std::ostream* os) { *os << c.nom; }

class Légendes : public ::testing::TestWithParam<CasLégende> {};

TEST_P(Légendes, LégendeEtMotsGardés) {
  const CasLégende& c = GetParam();
  EXPECT_EQ(légende(c.marque), QString::fromUtf8(c.légende));
  // The length is counted after decoding: "Terminé   : " is 12 characters although its UTF-8 form
  // takes 13 bytes.
  EXPECT_EQ(légende(c.marque).size(), 12);
  EXPECT_EQ(motsGardés(c.marque), c.motsGardés);
}

INSTANTIATE_TEST_SUITE_P(
    Marques, Légendes,
    ::testing::Values(CasLégende{"PasFait", u'*', "Pas fait  : ", 0},
                      CasLégende{"Zéro", u'0', "Pas fait  : ", 0},
                      CasLégende{"Terminé", u'+', "Terminé   : ", 0},
                      CasLégende{"Commencé", u'.', "Commencé  : ", 0},
                      CasLégende{"ARefaire", u'-', "A refaire : ", 0},
                      CasLégende{"QuatreMots", u'4', "En cours  : ", 4},
                      CasLégende{"DixMots", u':', "En cours  : ", 10}),
    testing_support::ParamName());

// Every mark goes through the results file's code page and back; none is the
// "§" that ends the marks (119 words keep 118).
TEST(Histoires, MarqueDesMotsGardésAllerRetour) {
  for (int n = 1; n <= kNbTextes; ++n) {
    const QChar m = marqueMotsGardés(n);
    bool ok = false;
    const QByteArray octet = platform::toCp1252(QString(m), &ok);
    // Stops the test here on a failed conversion, so that at(0) below is not read from a result
    // that may be empty.
    ASSERT_TRUE(ok) << n;
    // A count is stored as the character of code 48 + n; 119 would give 167, the code of "§", and
    // the marks would end there.
    EXPECT_EQ(motsGardés(platform::fromCp1252(octet).at(0)), n == 119 ? 118 : n) << n;
    EXPECT_NE(m, QChar(u'§')) << n;
  }
  // 48 + 80 = 128, which is "€" in Windows-1252 but U+20AC in Unicode, hence the mapping through
  // the code page.
  EXPECT_EQ(marqueMotsGardés(80), QChar(u'€'));
  EXPECT_EQ(marqueMotsGardés(1), QChar(u'1'));
  EXPECT_EQ(marqueMotsGardés(0), QChar(u'0'));
}

TEST(Histoires, LesMarquesS_arrêtentAuParagraphe) {
  QString item = nouveau() + QStringLiteral("§312");
  EXPECT_EQ(marques(item).size(), 200);
  écritMarque(item, 7, u'+');
  EXPECT_EQ(marque(item, 7), QChar(u'+'));
  EXPECT_EQ(textesFaits(marques(item)), 1);
  EXPECT_TRUE(item.endsWith(QStringLiteral("§312")));
  // Place 201 holds the "§" itself; reading past the marks gives the untouched mark and not a
  // piece of the tail.
  EXPECT_EQ(marque(item, 201), QChar(u'*'));
}

TEST(Histoires, UnItemCourtEstComplété) {
  QString item = QStringLiteral("+§05");
  écritMarque(item, 4, u'-');
  // The item has one mark, so places 2 and 3 are filled with "*" and the fourth goes in before the
  // "§".
  EXPECT_EQ(item, QStringLiteral("+**-§05"));
}

} // namespace
} // namespace items::histoires
