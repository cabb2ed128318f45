// ChoixProf.krt through the suite's one-line reading.
#include "choixprof.h"
#include "kerta_fixture.h"

namespace kerta::test {
namespace {

// Every setting at a value of its own, to see which ones a line keeps.
RéglagesKerta avant() {
  return {7, 50, 4.5f, 3, 2.5f, 1, 1, 1, 1, 5, 60, 1, 1};
}

TEST_F(KertaTest, MissingFileGetsTheDefaultLineWhichKeepsTheSettings) {
  RéglagesKerta r = avant();
  EXPECT_EQ(ChargeChoixProf(classe(), r), QString::fromLatin1(kLigneChoixProfParDéfaut));
  EXPECT_EQ(read("résultats/CM1/ChoixProf.krt"), "0/0/0/0/0/0/0/0/0/0#0/0/0/0/0/0/0/0/0/0/\r\n");
  RéglagesKerta attendu = avant();
  attendu.PersoTx = 0;      // the first field of each half is always taken
  attendu.PersoTrav = 0;
  EXPECT_EQ(std::tie(r.PersoTx, r.CréditsTx, r.TempsLectureTx, r.PersoTrav, r.DuréeTrav),
            std::tie(attendu.PersoTx, attendu.CréditsTx, attendu.TempsLectureTx, attendu.PersoTrav, attendu.DuréeTrav));
}

struct Ligne {
  const char* nom;
  const char* ligne;
  RéglagesKerta attendu;
};

class Lignes : public KertaTest, public testing::WithParamInterface<Ligne> {};

TEST_P(Lignes, FillTheTwoHalves) {
  write("résultats/CM1/ChoixProf.krt", QByteArray(GetParam().ligne) + "\r\n");
  RéglagesKerta r = avant();
  ChargeChoixProf(classe(), r);
  const RéglagesKerta& a = GetParam().attendu;
  EXPECT_EQ(std::tie(r.PersoTx, r.CréditsTx, r.ValeurErreurTx, r.TexteAvantTx, r.PasMots23, r.PasMots45),
            std::tie(a.PersoTx, a.CréditsTx, a.ValeurErreurTx, a.TexteAvantTx, a.PasMots23, a.PasMots45));
  EXPECT_FLOAT_EQ(r.TempsLectureTx, a.TempsLectureTx);
  EXPECT_FLOAT_EQ(r.Entre2MotsTx, a.Entre2MotsTx);
  EXPECT_EQ(std::tie(r.PersoTrav, r.VitesseTrav, r.DuréeTrav, r.EffaceMotsTrav, r.TexteAvantTrav),
            std::tie(a.PersoTrav, a.VitesseTrav, a.DuréeTrav, a.EffaceMotsTrav, a.TexteAvantTrav));
  // The file is read, never rewritten.
  EXPECT_EQ(read("résultats/CM1/ChoixProf.krt"), QByteArray(GetParam().ligne) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    ChoixProf, Lignes,
    testing::Values(
        // The teacher's values on with 30 credits, an error value of 2 and the text first.
        Ligne{"ZeroFieldsKeepTheirValue", "1/30/0/2/0/1/0/0/#0/0/0/0/0/0/0/0/0/0/",
              {1, 30, 4.5f, 2, 2.5f, 1, 1, 1, 0, 5, 60, 1, 1}},
        Ligne{"SecondHalfAlone", "0/0/0/0/0/0/0/0/0/0#1/7/0/0/1/0/0/0/0/0/",
              {0, 50, 4.5f, 3, 2.5f, 1, 1, 1, 1, 7, 60, 1, 1}},
        // A real keeps its fraction; an integer goes to the nearest, a half to the even one.
        Ligne{"HalvesGoToEven", "1/2.5/1.5/3.5/0.25/0/0/0/#1/6.5/0/0/0/", {1, 2, 1.5f, 4, 0.25f, 1, 1, 1, 1, 6, 60, 1, 1}},
        // Without "#" the crossing game reads the first fields too.
        Ligne{"NoHashReadsFromTheStart", "1/9/0/0/0/0/0/0/", {1, 9, 4.5f, 3, 2.5f, 1, 1, 1, 1, 9, 60, 1, 1}}),
    [](const testing::TestParamInfo<Ligne>& i) { return std::string(i.param.nom); });

} // namespace
} // namespace kerta::test
