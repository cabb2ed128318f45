// Daribolt's item: the six characters of a record, on the counts a record
// holds and those it cannot, and the reading back of records as pupils'
// files hold them.
#include "items/daribolt.h"
#include "paramname.h"

#include "platform/textcodec.h"

#include <gtest/gtest.h>

namespace daribolt = items::daribolt;

namespace {

struct CasCode {
  const char* nom;
  daribolt::Enregistrement e;
  QString code;
};
void PrintTo(const CasCode& c, std::ostream* os) { *os << c.nom; }

class Code : public testing::TestWithParam<CasCode> {};

TEST_P(Code, WritesSixCharactersOfTheCodePage) {
  EXPECT_EQ(daribolt::code(GetParam().e), GetParam().code);
  // The record is single bytes of the files' code page.
  EXPECT_EQ(platform::toCp1252(GetParam().code).size(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Items, Code,
    testing::Values(
        CasCode{"exercise 3 level 2, 12 answers 9 right", {2, 2, 12, 9}, QStringLiteral("CBAMAJ")},
        CasCode{"250 answers", {0, 1, 250, 0}, QStringLiteral("AAC") + u's' + QStringLiteral("AA")},
        CasCode{"99 answers", {0, 1, 99, 99}, QStringLiteral("AAA") + platform::Chr(164) + u'A' + platform::Chr(164)},
        CasCode{"the last exercise and level 6", {10, 6, 5, 5}, QStringLiteral("KFAFAF")},
        CasCode{"19100 answers, more than a record holds",
                {0, 1, 19100, 19099},
                QStringLiteral("AA") + platform::Chr(255) + platform::Chr(164) + platform::Chr(255) + platform::Chr(164)}),
    testing_support::ParamName());

TEST(DariboltItem, ReadsBackTheRecordsItWrites) {
  const daribolt::Enregistrement e{4, 3, 130, 128};
  const QString item = QStringLiteral("?") + QStringLiteral("CBAMAJ") + daribolt::code(e);
  ASSERT_EQ(daribolt::nombre(item), 2);
  EXPECT_EQ(daribolt::décode(daribolt::enregistrement(item, 0)), (daribolt::Enregistrement{2, 2, 12, 9}));
  EXPECT_EQ(daribolt::décode(daribolt::enregistrement(item, 1)), e);
}

TEST(DariboltItem, CountsRecordsByTheLength) {
  EXPECT_EQ(daribolt::nombre(QStringLiteral("?")), 0);
  EXPECT_EQ(daribolt::nombre(QString()), 0);
  EXPECT_EQ(daribolt::nombre(QStringLiteral("?CBAMAJCBAM")), 1);
  // An item cut inside its last record counts it, cut.
  const QString coupé = QStringLiteral("?CBAMAJCBAMA");
  ASSERT_EQ(daribolt::nombre(coupé), 2);
  EXPECT_EQ(daribolt::enregistrement(coupé, 1), QStringLiteral("CBAMA"));
  EXPECT_FALSE(daribolt::décode(daribolt::enregistrement(coupé, 1)));
}

TEST(DariboltItem, RefusesARecordNoSaveWrites) {
  // No answer, a character below "A", a record cut short.
  for (const char* six : {"CBAAAA", "CB@MAJ", "CBAMA"})
    EXPECT_FALSE(daribolt::décode(QString::fromLatin1(six))) << six;
}

} // namespace
