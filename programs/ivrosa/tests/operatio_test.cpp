// The class's custom operations as the pupil side reads them.
#include "ivrosa_fixture.h"

#include "operatio.h"

namespace ivrosa::test {
namespace {

class Opérations : public IvrosaTest {};

// A record takes four lines: name, kind, number of operands, parameters. The third one here stops
// after its kind and is dropped whole. A folder that does not exist gives an empty list.
TEST_F(Opérations, WholeRecordsInFileOrder) {
  write("résultats/CM1/operatio.ivr",
        "Compter de 2\r\n 4 \r\n 0 \r\n0/2/1/\r\nTables 7\r\n 2 \r\n 2 \r\n0/1/10/1/0/7/7/1/0/8/\r\nCoupé\r\n 1 \r\n");
  const std::vector<OpérationSurMesure> ops = LitOpérations(classe());
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].nom, "Compter de 2");
  EXPECT_EQ(ops[0].genre, 4);
  EXPECT_EQ(ops[1].nom, "Tables 7");
  EXPECT_EQ(ops[1].nbOpérandes, 2);
  EXPECT_EQ(ops[1].paramètres, "0/1/10/1/0/7/7/1/0/8/");
  EXPECT_TRUE(LitOpérations(path("nulle-part")).empty());
}

// Both figures are held to the 16-bit range, -32768 to 32767, and an exponent form such as -9e30
// is read as a number too. The record itself is kept.
TEST_F(Opérations, NumbersBeyondTheRangeTakeItsEnd) {
  write("résultats/CM1/operatio.ivr", "X\r\n 55555555555555555555 \r\n-9e30\r\n/\r\n");
  const std::vector<OpérationSurMesure> ops = LitOpérations(classe());
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].genre, 32767);
  EXPECT_EQ(ops[0].nbOpérandes, -32768);
}

} // namespace
} // namespace ivrosa::test
