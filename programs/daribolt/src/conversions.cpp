/*
 * Draws and judges unit conversions, and lays out the table that explains them. tireConversion
 * picks a start unit, a target among candidatsArrivée, then a number redrawn until it and its
 * answer fit; conversion derives the answer with déplaceVirgule on the text, so no rounding
 * enters. planExplication turns the finished item into table columns, with the layout of
 * tableauDu. Kinds and units count from 1 and mostly serve as indexes minus 1, so arguments must
 * stay within the tables.
 */
#include "conversions.h"

#include "platform/clock.h"
#include "platform/files.h"

#include <array>
#include <cmath>

namespace daribolt {
namespace {

const char* const kLignes[kNbGenres] = {
    "Longueur (m,dm,cm,mm)                   Facile",
    "Masse    (kg,hg,dag,g)                  Facile",
    "Capacité (l,dl,cl,ml)                   Facile",
    "Longueur (km,hm,dam,m,dm,cm,mm)         Moyen",
    "Masse    (t,q,kg,hg,dag,g,dg,cg,mg)     Moyen",
    "Capacité (m3,hl,dal,l,dl,cl,ml)         Moyen",
    "Aire     (km2,hm2,dam2,m2,dm2,cm2,mm2)  Difficile",
    "Volume   (km3,hm3,dam3,m3,dm3,cm3,mm3)  Difficile",
};

const char* const kTextesGenres[kNbGenres] = {
    " Unités de longueur   -  Facile",  " Unités de masse   -  Facile",   " Unités de capacité   -  Facile",
    " Unités de longueur   -  Moyen",   " Unités de masse   -  Moyen",    " Unités de capacité   -  Moyen",
    " Unités d'aire   -  Difficile",    " Unités de volume     -  Difficile",
};

// The units of each kind; kind 5's column 3, the ten-kilogram place, has none.
constexpr std::array<int, kNbGenres> kUnitésParGenre{4, 4, 4, 7, 10, 7, 7, 7};
constexpr int16_t kColonneSansUnité = 3;

bool masseMoyenne(int16_t genre) { return genre == 5; }

// A draw of n: a whole number from 0 to n - 1.
int tirage(int n) { return int(std::floor(n * double(platform::Random::Rnd()))); }

template <class T>
T tireDans(const std::vector<T>& valeurs) {
  // at() throws on an empty list, so the caller must pass at least one value; the starts that
  // tireDépart gives all have a target.
  return valeurs.at(std::size_t(tirage(int(valeurs.size()))));
}

struct Catégorie {
  int max;
  int16_t décimales;
};
// Categories 1 to 12: n from 1 to max, divided by 10^décimales.
constexpr Catégorie kCatégories[] = {{9, 0},    {99, 0},  {999, 0},  {9999, 0}, {99, 1},  {999, 1},
                                     {9999, 1}, {999, 2}, {9999, 3}, {9999, 2}, {9, 1},   {99, 2}};

// The four categories a first unit offers (a category listed twice comes twice as often).
using Rangée = std::array<int16_t, 4>;
constexpr Rangée kRangéesMoyennes[] = {{1, 5, 8, 9},  {1, 2, 6, 10}, {1, 2, 3, 7}, {1, 2, 11, 5},
                                       {1, 2, 5, 8},  {1, 2, 4, 7},  {1, 2, 3, 4}};
// Row 3 is a filler for the column without a unit. Category numbers start at 1, so its zeros must
// not reach kCatégories; tireDépart turns a 3 into a 4 before a row is chosen.
constexpr Rangée kRangéesMasse[] = {{1, 5, 9, 9}, {1, 2, 8, 10}, {0, 0, 0, 0}, {1, 2, 5, 8}, {1, 2, 5, 8},
                                    {1, 2, 4, 7}, {1, 2, 3, 5},  {1, 2, 5, 8}, {1, 2, 3, 5}, {1, 2, 3, 4}};

int16_t tireDépart(int16_t genre) {
  // Kinds 1 to 3 convert to smaller units only, so the last of their four units is left out as a
  // start.
  const int n = genre <= 3 ? 3 : (masseMoyenne(genre) ? 10 : 7);
  const auto u = int16_t(1 + tirage(n));
  // kg comes twice as often as each other mass.
  return masseMoyenne(genre) && u == kColonneSansUnité ? int16_t(4) : u;
}

// No 0 among the digits of the number as shown, the 0 before the comma apart.
bool sansZéro(QString texte) {
  // "0,35" is accepted, "0,05" and "10" are not.
  if (texte.startsWith(QStringLiteral("0,")))
    texte.remove(0, 1);
  return !texte.contains(u'0');
}

struct Lecture {
  bool négatif = false;
  QString entiers, décimales;
  bool operator==(const Lecture&) const = default;
};

// The typed text read as a number, blanks skipped, up to the first
// character that cannot go on with it; zeros that carry no value dropped.
Lecture lecture(const QString& texte) {
  Lecture l;
  bool signe = false, chiffreVu = false, séparateur = false;
  for (const QChar c : texte) {
    if (c == u' ')
      continue;
    // A sign counts only ahead of the digits and the comma; "5-2" stops at the minus and reads 5.
    if ((c == u'-' || c == u'+') && !signe && !chiffreVu && !séparateur) {
      signe = true;
      l.négatif = c == u'-';
    } else if (c.isDigit() && c.unicode() < 128) {
      chiffreVu = true;
      (séparateur ? l.décimales : l.entiers) += c;
    } else if ((c == u'.' || c == u',') && !séparateur) {
      séparateur = true;
    } else {
      break;
    }
  }
  while (l.entiers.startsWith(u'0'))
    l.entiers.remove(0, 1);
  while (l.décimales.endsWith(u'0'))
    l.décimales.chop(1);
  // "-0" and "0" must compare equal, so a value with no digits left loses its sign.
  if (l.entiers.isEmpty() && l.décimales.isEmpty())
    l.négatif = false;
  return l;
}

} // namespace

QString ligneGenre(int16_t genre) { return QString::fromUtf8(kLignes[std::clamp<int>(genre, 1, kNbGenres) - 1]); }

QString texteGenre(int16_t index) {
  return QString::fromUtf8(kTextesGenres[std::clamp<int>(index, 0, kNbGenres - 1)]);
}

std::optional<std::vector<QStringList>> lisNomsUnités(const QString& chemin) {
  std::vector<QStringList> groupes(kNbGenres);
  try {
    // The 80 names are read one after the other, kind by kind; a FileError at any point discards
    // the whole table, not just one group.
    platform::TextFile f(chemin, platform::TextFile::Mode::Input);
    for (QStringList& groupe : groupes)
      for (int i = 0; i < 10; ++i)
        groupe << f.readItem().trimmed();
  } catch (const platform::FileError&) {
    return std::nullopt;
  }
  // A table with an empty heading over a unit's column would teach nothing.
  for (int g = 0; g < kNbGenres; ++g)
    for (int i = 1; i <= kUnitésParGenre[std::size_t(g)]; ++i)
      if (groupes[std::size_t(g)].at(i - 1).isEmpty() && !(g + 1 == 5 && i == kColonneSansUnité))
        return std::nullopt;
  return groupes;
}

std::vector<int16_t> candidatsArrivée(int16_t genre, int16_t départ) {
  using V = std::vector<int16_t>;
  switch (genre) {
  case 1:
  case 2:
  case 3: {
    V v;
    for (int16_t u = int16_t(départ + 1); u <= 4; ++u)
      v.push_back(u);
    return v;
  }
  case 4:
  case 6: {
    static const V kCandidats[] = {{2, 3, 4}, {1, 3, 4}, {1, 2, 4}, {1, 2, 3, 5, 6, 7}, {4, 6, 7}, {4, 5, 7}, {4, 5, 6}};
    return départ >= 1 && départ <= 7 ? kCandidats[départ - 1] : V{};
  }
  case 5: {
    // Column 3 has no targets and is no target, yet it counts as a place: from q in column 2 to kg
    // in column 4 the comma moves two places.
    static const V kCandidats[] = {{2, 4},    {4, 5},    {},          {1, 2, 5, 6, 7}, {6, 7, 8},
                                   {4, 5, 7}, {4, 5, 6, 8, 9, 10}, {7, 9, 10}, {7, 8, 10}, {7, 8, 9}};
    return départ >= 1 && départ <= 10 ? kCandidats[départ - 1] : V{};
  }
  case 7: {
    static const V kCandidats[] = {{2, 3}, {1, 3, 4}, {1, 2, 4, 5}, {2, 3, 5, 6}, {4, 6, 7}, {4, 5, 7}, {5, 6}};
    return départ >= 1 && départ <= 7 ? kCandidats[départ - 1] : V{};
  }
  case 8: {
    V v;
    if (départ > 1)
      v.push_back(int16_t(départ - 1));
    if (départ < 7)
      v.push_back(int16_t(départ + 1));
    return v;
  }
  default:
    return {};
  }
}

int16_t décalage(int16_t genre, int16_t départ, int16_t arrivée) {
  // An area unit spans two places and a volume unit three: m2 in column 4 to cm2 in column 6 gives
  // 2 x 2 = 4. A larger target unit gives a negative shift.
  const int16_t d = int16_t(arrivée - départ);
  return genre == 7 ? int16_t(2 * d) : genre == 8 ? int16_t(3 * d) : d;
}

int16_t tireCatégorie(int16_t genre, int16_t départ, int16_t arrivée) {
  const bool versPlusGrande = arrivée < départ;
  switch (genre) {
  case 4:
  case 6:
    return kRangéesMoyennes[départ - 1][std::size_t(tirage(4))];
  case 5:
    return kRangéesMasse[départ - 1][std::size_t(tirage(4))];
  case 7:
    // Towards a larger unit the number drawn is whole (categories 1 to 4), as the shift to the
    // left adds decimals of its own.
    return versPlusGrande ? int16_t(1 + tirage(4)) : tireDans<int16_t>({1, 2, 5, 11, 12});
  case 8:
    return versPlusGrande ? int16_t(1 + tirage(4)) : tireDans<int16_t>({1, 5, 8, 9});
  default:
    // For kinds 1 to 3 the start unit is the category: start 1 gives 1 to 9, start 2 up to 99 and
    // start 3 up to 999.
    return départ;
  }
}

Conversion conversion(int16_t genre, int16_t départ, int16_t arrivée, const QString& texteNombre) {
  Conversion c;
  c.UnitéDépart = départ;
  c.UnitéArrivée = arrivée;
  c.Décalage = décalage(genre, départ, arrivée);
  c.TexteNombre = texteNombre;
  c.RépJuste = déplaceVirgule(texteNombre, c.Décalage);
  return c;
}

Conversion tireConversion(int16_t genre) {
  const int16_t départ = tireDépart(genre);
  const int16_t arrivée = tireDans(candidatsArrivée(genre, départ));
  // The units stay fixed while the number is redrawn. It must show no 0 but the one before the
  // comma, a number below 1 must not shift left, and the answer may have nine characters at most,
  // comma included.
  for (;;) {
    const int16_t catégorie = tireCatégorie(genre, départ, arrivée);
    const Catégorie& cat = kCatégories[catégorie - 1];
    Conversion c = conversion(genre, départ, arrivée, texteDécimalExact(1 + tirage(cat.max), cat.décimales));
    c.Catégorie = catégorie;
    const bool sousUn = c.TexteNombre.startsWith(QStringLiteral("0,"));
    if (sansZéro(c.TexteNombre) && !(sousUn && c.Décalage < 0) && c.RépJuste.size() + 1 <= 10)
      return c;
  }
}

QString texteDécimalExact(int n, int décimales) {
  QString chiffres = QString::number(n);
  if (décimales <= 0)
    return chiffres;
  // One digit more than the decimals is needed so that one stays before the comma: 5 with two
  // decimals becomes "005", then "0,05".
  while (chiffres.size() <= décimales)
    chiffres.prepend(u'0');
  return déplaceVirgule(chiffres, -décimales);
}

QString déplaceVirgule(const QString& texte, int places) {
  const qsizetype virgule = texte.indexOf(u',');
  QString chiffres = texte;
  qsizetype position = virgule < 0 ? texte.size() : virgule;
  if (virgule >= 0)
    chiffres.remove(virgule, 1);
  // "2,6" moved by 3 becomes "26" with the comma at 4, padded to "2600"; "35" moved by -3 has it
  // at -1 and becomes "0035", then "0,035".
  position += places;
  while (position > chiffres.size())
    chiffres += u'0';
  while (position <= 0) {
    chiffres.prepend(u'0');
    ++position;
  }
  QString entiers = chiffres.left(position), décimales = chiffres.mid(position);
  while (entiers.size() > 1 && entiers.startsWith(u'0'))
    entiers.remove(0, 1);
  while (décimales.endsWith(u'0'))
    décimales.chop(1);
  return décimales.isEmpty() ? entiers : entiers + u',' + décimales;
}

bool conversionJuste(const QString& tapé, const QString& attendu) { return lecture(tapé) == lecture(attendu); }

Tableau tableauDu(int16_t genre) {
  switch (genre) {
  case 4:
  case 6:
    return {7, 1000, 100, 1};
  case 5:
    return {10, 800, 50, 1};
  case 7:
    return {14, 500, -132, 2};
  case 8:
    return {21, 400, -132, 3};
  default:
    return {4, 1000, 100, 1};
  }
}

std::vector<Trait> traitsTableau(int16_t genre) {
  const Tableau t = tableauDu(genre);
  const double g = kGaucheTableau, h = kHautTableau;
  std::vector<Trait> traits{{g, h, g + t.Colonnes * t.LargeurColonne, 1000, 15, true}};
  for (int i = 0; i <= t.Colonnes; ++i)
    traits.push_back({g + t.LargeurColonne * i, h, g + t.LargeurColonne * i, 1500, 15});
  // The lines inside a unit's heading are drawn over in black.
  if (t.ColonnesParUnité > 1)
    for (int i = 1; i <= t.Colonnes; i += t.ColonnesParUnité)
      for (int j = i; j < i + t.ColonnesParUnité - 1 && j <= t.Colonnes; ++j)
        traits.push_back({g + t.LargeurColonne * j, 505, g + t.LargeurColonne * j, 1000, 0});
  return traits;
}

double gaucheTitre(int16_t genre, int i) {
  const Tableau t = tableauDu(genre);
  // The factor multiplies the margin too, which the negative offset of kinds 7 and 8 makes up for:
  // kind 7 gives 2 x (300 + 500 i - 132) = 336 + 1000 i, 36 to the right of the unit's first
  // column.
  return t.ColonnesParUnité * (kGaucheTableau + t.LargeurColonne * i + t.DécalageTitres);
}

// The fonts let a digit and its comma hold in one label's width.
GéométrieExplication géométrieExplication(int16_t genre) {
  if (genre == 7)
    return {455, 145, 16};
  if (genre == 8)
    return {300, 0, 11};
  return {495, 300, 18};
}

double gaucheColonne(int16_t genre, int j) {
  return j * tableauDu(genre).LargeurColonne - géométrieExplication(genre).décalage;
}

PlanExplication planExplication(int16_t genre, const Conversion& c) {
  PlanExplication p;
  const int parUnité = tableauDu(genre).ColonnesParUnité;
  const qsizetype virgule = c.TexteNombre.indexOf(u',');   // p − 1 of the 1-based position
  QString chiffres = c.TexteNombre;
  if (virgule >= 0)
    chiffres.remove(virgule, 1);
  chiffres = chiffres.trimmed();
  const int L = int(chiffres.size());
  p.indexUnités = int16_t(virgule >= 0 ? virgule - 1 : L - 1);
  for (int k = 0; k < L; ++k)
    p.chiffres << (k == p.indexUnités && virgule >= 0 ? chiffres.mid(k, 1) + u',' : chiffres.mid(k, 1));
  // The units digit goes to the last column of its unit: m2 is unit 4 of kind 7, so column 8, with
  // the tens in column 7.
  const int colonneUnités = c.UnitéDépart * parUnité;
  for (int k = 0; k < L; ++k)
    p.colonnesChiffres.push_back(colonneUnités + (k - p.indexUnités));
  // The zeros of the answer are taken as the filling zeros, which needs a number without zeros of
  // its own, as tireConversion draws it. "12,5" from m (column 4) to mm gives "12500": its digits
  // fill columns 3 to 5 and the two zeros columns 6 and 7. For a shift to the left the zeros run
  // leftwards from the column before the first digit.
  const int z = int(c.RépJuste.count(u'0'));
  const int premier = c.Décalage > 0 ? colonneUnités + (L - p.indexUnités) : colonneUnités - (p.indexUnités + 1);
  for (int m = 0; m < z; ++m)
    p.colonnesZéros.push_back(c.Décalage > 0 ? premier + m : premier - m);
  p.indexRéponse = int16_t(p.indexUnités + c.Décalage);
  const qsizetype virguleRép = c.RépJuste.indexOf(u',');
  p.légendeRéponse = virguleRép < 0 ? c.RépJuste.right(1) : c.RépJuste.mid(virguleRép - 1, 1) + u',';
  p.colonneRéponse = c.UnitéArrivée * parUnité;
  return p;
}

} // namespace daribolt
