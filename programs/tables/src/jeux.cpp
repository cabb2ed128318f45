/*
 * Holds the fixed questions and answers of the games and hands them out by code or game number.
 * Operations, numbers and answer letters sit in parallel: a letter stands for a position in a
 * list, A for 0, so a change to one list means working out its letters again. The lookups return
 * pointers to constants that last as long as the program; the caller does not free them, and an
 * unknown key gives null. The crossings are built anew at each call and returned by value.
 */
#include "jeux.h"

#include <map>

namespace tables {
namespace {

QStringList nombres(std::initializer_list<int> l) {
  QStringList r;
  for (int n : l)
    r << QString::number(n);
  return r;
}

// A target may stay without a number. In 26-3 the letters E and H never appear in the code,
// because 5 x 2 = 10 and 4 x 4 = 16 are not among the falling numbers; a number that falls twice,
// such as 35, repeats its letter B.
const std::vector<JeuChute> kChutes{
    {"26-3", 3,
     {"5 x 6", "7 x 5", "8 x 5", "3 x 5", "5 x 2", "5 x 4", "9 x 5", "4 x 4"},
     nombres({15, 35, 45, 40, 30, 40, 30, 45, 20, 15, 35, 20}), "DBGCACAGFDBF"},
    {"26-4", 4,
     {"9 x 5", "9 x 8", "5 x 6", "9 x 7", "9 x 3", "4 x 5", "6 x 9", "7 x 5"},
     nombres({54, 45, 20, 63, 27, 72, 35, 30, 54, 72, 63, 27}), "GAFDEBHCGBDE"},
    {"19-6", 6,
     {"9 x 4", "7 x 5", "8 x 9", "3 x 8", "6 x 5", "8 x 8", "5 x 9", "9 x 9"},
     nombres({24, 81, 35, 36, 64, 72, 24, 30, 36, 45}), "DHBAFCDEAG"},
    {"Jeu3", kJeuChuteCour,
     {"9 x 5", "4 x 7", "9 x 7", "4 x 4", "8 x 3", "6 x 6", "9 x 8", "7 x 3"},
     nombres({16, 28, 72, 24, 45, 36, 63, 21, 72, 28}), "DBGEAFCHGB"},
    {"Jeu11", kJeuChuteCour,
     {"5 x 4", "8 x 7", "6 x 5", "4 x 3", "9 x 6", "4 x 4", "9 x 7", "7 x 6"},
     nombres({54, 56, 42, 16, 20, 12, 63, 30, 56, 54, 63, 42}), "EBHFADGCBEGH"},
};

// The letters spell the sorted order: 4 x 4 = 16 is at position 2, so C comes first, then F for 5
// x 4 = 20 and J for 3 x 7 = 21.
const JeuClass kClassF{5,
                       {"5 x 5", "9 x 7", "4 x 4", "7 x 5", "8 x 8", "5 x 4", "9 x 9", "5 x 6", "6 x 9", "3 x 7"},
                       nombres({25, 63, 16, 35, 64, 20, 81, 30, 54, 21}),
                       "CFJAHDIBEG"};
const JeuClass kClassH{7,
                       {"4 x 8", "3 x 7", "8 x 7", "6 x 9", "4 x 3", "7 x 6", "5 x 7", "3 x 6", "4 x 7", "6 x 8",
                        "4 x 9", "8 x 3"},
                       nombres({32, 21, 56, 54, 12, 42, 35, 18, 28, 48, 36, 24}),
                       "EHBLIAGKFJDC"};
const JeuClass kClass4{kJeuClassCour,
                       {"4 x 7", "3 x 8", "5 x 5", "9 x 3", "6 x 5", "4 x 5", "7 x 3"},
                       nombres({28, 24, 25, 27, 30, 20, 21}),
                       "FGBCDAE"};
const JeuClass kClass6{kJeuClassCour,
                       {"4 x 9", "9 x 3", "3 x 5", "8 x 6", "5 x 5", "7 x 5", "8 x 8", "4 x 4", "7 x 4", "8 x 3",
                        "7 x 9 ", "7 x 7"},
                       nombres({36, 27, 15, 48, 25, 35, 64, 16, 28, 24, 63, 49}),
                       "CHJEBIFADLKG"};
const JeuClass kClass12{kJeuClassCour,
                        {"9 x 4", "7 x 6", "7 x 7", "8 x 4", "7 x 8", "5 x 9", "9 x 6", "5 x 7", "9 x 7", "8 x 6",
                         "8 x 8 ", "5 x 8"},
                        nombres({36, 42, 49, 32, 56, 45, 54, 35, 63, 48, 64, 40}),
                        "DHALBFJCGEIK"};

const JeuFamille kFamille{
    "Associer un nombre à une ligne de la liste.",
    {"Le roi", "La reine", "Les gardes du 5", "Les cousins du 9", "Les carrés", "Les courtisans"},
    {12, 36, 49, 27, 20, 15, 54, 24},
    "FBEDCCDA"};
// Counts products of two factors from 3 to 9, both orders included: 24 is 3 x 8, 8 x 3, 4 x 6 and
// 6 x 4, hence letter D, while 36 is 4 x 9, 9 x 4 and 6 x 6, hence C.
const JeuFamille kCombien{"Trouver combien d'opérations correspondent au nombre affiché.",
                          {"1", "2", "3", "4"},
                          {18, 35, 25, 40, 24, 64, 56, 36},
                          "BBABDABC"};

// The black cells take away the second place of a product. In game 3, with seven columns, 54 goes
// to cell 31, row 4 and column 3, for 9 x 6; cell 13, which would be 6 x 9, is black.
const std::map<int, JeuGrille> kGrilles{
    {3,
     {{3, 4, 5, 6, 7, 8, 9}, {5, 6, 7, 8, 9}, {13, 17, 29, 33},
      {49, 72, 42, 25, 32, 64, 54, 36, 81, 28}, {18, 27, 11, 2, 22, 26, 31, 10, 34, 15}}},
    {5,
     {{3, 4, 5, 6, 7, 8, 9}, {7, 8, 9}, {6, 11},
      {48, 36, 49, 63, 28, 32, 81, 56, 24, 64}, {10, 15, 4, 18, 1, 8, 20, 5, 7, 12}}},
    {10,
     {{3, 4, 5, 6, 7, 8, 9}, {3, 4, 5, 6, 7, 8, 9}, {2, 3, 24, 26, 28, 30, 36, 42, 13, 47},
      {81, 36, 21, 48, 72, 35, 27, 15, 32, 18}, {48, 43, 4, 38, 41, 18, 6, 14, 12, 21}}},
    {15,
     {{3, 4, 5, 6, 7}, {5, 6, 7, 8, 9}, {8, 9, 6},
      {32, 54, 18, 40, 25, 49, 36, 24, 56, 42}, {16, 23, 5, 17, 2, 14, 21, 15, 19, 13}}},
};

} // namespace

const std::vector<JeuChute>& jeuxChute() { return kChutes; }

const JeuChute* jeuChute(const QString& code) {
  for (const JeuChute& j : kChutes)
    if (j.code == code)
      return &j;
  return nullptr;
}

const JeuClass* classementEtape(const QString& code) {
  if (code == QLatin1String("26-5"))
    return &kClassF;
  if (code == QLatin1String("22-7"))
    return &kClassH;
  return nullptr;
}

const JeuClass* classementCour(int jeu) {
  switch (jeu) {
  case 4: return &kClass4;
  case 6: return &kClass6;
  case 12: return &kClass12;
  default: return nullptr;
  }
}

std::vector<const JeuClass*> classements() { return {&kClassF, &kClassH, &kClass4, &kClass6, &kClass12}; }

const JeuFamille* jeuFamille(int jeu) {
  return jeu == 0 ? &kFamille : jeu == 1 ? &kCombien : nullptr;
}

const JeuGrille* jeuGrille(int jeu) {
  const auto it = kGrilles.find(jeu);
  return it == kGrilles.end() ? nullptr : &it->second;
}

// Repeats the keys of kGrilles by hand, so a new grid must be added in both places.
std::vector<int> jeuxGrille() { return {3, 5, 10, 15}; }

SérieTrav sérieTraversée(int jeu) {
  if (jeu == 9)
    return {{"6 x 5", "9 x 6", "6 x 7", "4 x 3", "5 x 8", "6 x 3", "9 x 5", "3 x 8", "7 x 7", "9 x 3", "4 x 4", "5 x 5",
             "7 x 8", "9 x 7", "8 x 8"},
            nombres({30, 54, 42, 12, 40, 18, 45, 24, 49, 27, 16, 25, 56, 63, 64})};
  if (jeu == 14)
    return {{"4 x 3", "6 x 5", "3 x 7", "5 x 4", "9 x 3", "7 x 6", "5 x 3", "4 x 5", "7 x 9", "4 x 4", "9 x 6", "8 x 3",
             "7 x 4", "6 x 8", "9 x 9"},
            nombres({12, 30, 21, 20, 27, 42, 15, 20, 63, 16, 54, 24, 28, 48, 81})};
  return {};
}

} // namespace tables
