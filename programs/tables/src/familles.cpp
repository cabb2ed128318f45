/*
 * Holds the fixed data of two family stages and the question lists of their steps, found by stage
 * index or by step code. Both stages fill the same structure, so one script can serve either. Both
 * lookups give a null pointer for an unknown key, and otherwise point into constant tables.
 */
#include "familles.h"


namespace tables {
namespace {

// The pairs key follows the order of the series, two letters a number: D and H are the fourth and
// eighth lines of list "12-3", 6 x 5 and 5 x 6, for the leading 30. Only that first entry is in
// pixels, so reordering the series breaks both the key and the units.
const EtapeGardes kGardes{
    {11, 4455, 7275, 600, 885},
    "BAABBAABBAB",
    6,
    {{5835, 0}, {0, 4260}, {11685, 8520}, {5835, 12780}, {11685, 12765}, {5835, 17040}},
    12,
    "DHFIBJEKACGL",
    {{30, {974, 568}, {779, 568}},
     {15, {8760, 0}, {5835, 0}},
     {45, {8760, 17040}, {5835, 17040}},
     {35, {8760, 12780}, {5835, 12780}},
     {20, {2925, 4260}, {0, 4260}},
     {40, {14610, 12765}, {11685, 12765}}},
    "26-3"};

const EtapeGardes kCousins{
    {13, 4710, 8295, 600, 885},
    "ABABABAAABABABA",
    5,
    {{0, 8505}, {5835, 17025}, {0, 21285}, {11700, 21285}, {0, 25545}},
    14,
    "AGBJFLDHIMCEKN",
    {{54, {195, 1419}, {0, 1419}},
     {27, {2925, 8505}, {0, 8505}},
     {72, {2925, 25545}, {0, 25545}},
     {40, {14610, 12765}, {11685, 12765}},
     {63, {14625, 21285}, {11700, 21285}},
     {45, {8760, 17025}, {5835, 17025}},
     {35, {8760, 12780}, {5835, 12780}}},
    "26-4"};

// Expected numbers run parallel to the lines: "20 = 5 x" awaits 4, "35 = 5 x" awaits 7.
const std::vector<std::pair<QString, ListeQuestions>> kListes{
    {"8-3", {{"20 = 5 x", "35 = 5 x", "15 = 5 x", "40 = 5 x", "30 = 5 x", "45 = 5 x"}, 7, {4, 7, 3, 8, 6, 9}}},
    {"8-4",
     {{"63 = 9 x", "45 = 9 x", "27 = 9 x", "72 = 9 x", "30 = 5 x", "45 = 5 x", "54 = 9 x"}, 7, {7, 5, 3, 8, 6, 9, 6}}},
    {"10-3", {{"40 = 5 x", "15 = 5 x", "30 = 5 x", "35 = 5 x", "45 = 5 x", "20 = 5 x"}, 7, {8, 3, 6, 7, 9, 4}}},
    {"10-4",
     {{"45 = 9 x", "72 = 9 x", "27 = 9 x", "40 = 5 x", "63 = 9 x", "54 = 9 x", "35 = 5 x"}, 7, {5, 8, 3, 8, 7, 6, 7}}},
    {"12-3",
     {{"5 x 4", "9 x 5", "4 x 5", "6 x 5", "5 x 7", "3 x 5", "8 x 5", "5 x 6", "5 x 3", "5 x 9", "7 x 5", "5 x 8"},
      0,
      {}}},
    {"12-4",
     {{"9 x 6", "9 x 3", "5 x 9", "5 x 8", "9 x 5", "8 x 9", "6 x 9", "8 x 5", "9 x 7", "3 x 9", "7 x 5", "9 x 8",
       "7 x 9", "5 x 7"},
      0,
      {}}},
};

} // namespace

const EtapeGardes* étapeGardes(int étape) {
  return étape == 3 ? &kGardes : étape == 4 ? &kCousins : nullptr;
}

const ListeQuestions* listeQuestions(const QString& code) {
  // Bound by reference: with a copy, the address returned would dangle.
  for (const auto& [c, l] : kListes)
    if (c == code)
      return &l;
  return nullptr;
}

std::vector<QString> codesListes() {
  std::vector<QString> r;
  for (const auto& [c, l] : kListes)
    r.push_back(c);
  return r;
}

} // namespace tables
