// The imposed work of a pupil, from the lines of the class's "imposerelv.txt".
#include "imposes.h"

#include <gtest/gtest.h>

namespace vantelo {
namespace {

// A mask of 43 letters with "B" at the given 1-based places.
QString masque(std::initializer_list<int> places, int longueur = 43) {
  QString m(longueur, u'A');
  // Places count from 1, so place 1 is index 0. A place below 1 or above longueur would index
  // outside the string.
  for (int p : places)
    m[p - 1] = u'B';
  return m;
}

// One file's lines with the pupil who signs in and the number of programs on the page. The class
// is CM1 in each case.
struct ImposéCase {
  const char* name;
  QStringList lignes;
  const char* élève;
  int nbProgrammes;
  // Both lists count from 0 but start at different places of the mask: place p gives icon p - 1 up
  // to nbProgrammes, and novelty p - 30 from place 30 on. With 29 programs, places 1, 3 and 31
  // give icons 0 and 2 and novelty 1.
  QList<int> icônes, nouveautés;
};

void PrintTo(const ImposéCase& c, std::ostream* os) { *os << c.name; }

class ImposedWork : public testing::TestWithParam<ImposéCase> {};

TEST_P(ImposedWork, MarksThePupilsProgramsOnly) {
  const ImposéCase& c = GetParam();
  const TravailImposé t = CalculeTravailImposé(c.lignes, "CM1", QString::fromUtf8(c.élève), c.nbProgrammes);
  EXPECT_EQ(t.icônes, c.icônes);
  EXPECT_EQ(t.nouveautés, c.nouveautés);
  // The pupil is restricted as soon as either list has an entry, so a mask without "B" restricts
  // nothing.
  EXPECT_EQ(t.restreint(), !c.icônes.isEmpty() || !c.nouveautés.isEmpty());
}

// A first line "$vide", in any case, cancels the masks after it. The class matches whatever its
// case, a pupil's name just exactly, and the last mask of a repeated name wins. A name without a
// mask line imposes nothing. In "ShortList", with 17 programs, place 18 is neither an icon nor a
// novelty and is dropped. In "abAB" the small "b" does not count, which leaves index 3.
INSTANTIATE_TEST_SUITE_P(
    Files, ImposedWork,
    testing::Values(
        ImposéCase{"Empty", {"$vide"}, "LEA", 29, {}, {}},
        ImposéCase{"EmptyInCapitals", {"$VIDE", "CM1", masque({1})}, "LEA", 29, {}, {}},
        ImposéCase{"EmptyFile", {}, "LEA", 29, {}, {}},
        ImposéCase{"WholeClass", {"CM1", masque({1, 3, 31})}, "LEA", 29, {0, 2}, {1}},
        ImposéCase{"ClassInSmallLetters", {"cm1", masque({2})}, "LEA", 29, {1}, {}},
        ImposéCase{"ClassWithoutMask", {"CM1"}, "LEA", 29, {}, {}},
        ImposéCase{"MaskWithoutB", {"CM1", masque({})}, "LEA", 29, {}, {}},
        ImposéCase{"Pupil", {"PAUL", masque({5}), "LEA", masque({7, 43})}, "LEA", 29, {6}, {13}},
        ImposéCase{"PupilNotListed", {"PAUL", masque({5}), "ZOE", masque({7})}, "LEA", 29, {}, {}},
        ImposéCase{"PupilTwice", {"LEA", masque({1}), "LEA", masque({2})}, "LEA", 29, {1}, {}},
        ImposéCase{"ExactName", {"lea", masque({1}), "LEANE", masque({2})}, "LEA", 29, {}, {}},
        ImposéCase{"NameOnLastLine", {"PAUL", masque({1}), "LEA"}, "LEA", 29, {}, {}},
        ImposéCase{"OnlyNewerPrograms", {"CM1", masque({30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43})},
                   "LEA", 29, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        ImposéCase{"ShortMask", {"CM1", "AB"}, "LEA", 29, {1}, {}},
        ImposéCase{"ShortList", {"CM1", masque({17, 18, 30})}, "LEA", 17, {16}, {0}},
        ImposéCase{"SmallLetter", {"CM1", "abAB"}, "LEA", 29, {3}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImposedMask, NothingImposedLeavesAMaskOfAOnly) {
  EXPECT_EQ(CalculeTravailImposé({"$vide"}, "CM1", "LEA", 29).masque, QString(43, u'A'));
  // A mask from the file is kept at its own length and is not padded to 43, so code that indexes
  // it must check its size.
  EXPECT_EQ(CalculeTravailImposé({"CM1", "AB"}, "CM1", "LEA", 29).masque, "AB");
}

} // namespace
} // namespace vantelo
