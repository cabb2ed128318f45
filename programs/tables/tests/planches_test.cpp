// The course's two picture sheets as the build draws them: every cell that
// the course cuts lies inside its sheet and shows something; a card cell
// shows one whole card (its border all round, no second card inside),
// whichever of its slightly different rectangles cuts it; the figures wear
// the colours of their tables; the small cards of the searches carry
// numbers that make each search key right.
#include "sheet_description.h"

#include "paramname.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tables::test {
namespace {

const QColor kBord(27, 42, 107);

const QImage& planche(const char* nom) {
  static std::map<std::string, QImage> lues;
  auto [it, nouvelle] = lues.try_emplace(nom);
  if (nouvelle)
    it->second = QImage(QStringLiteral(SUITE_DIR "/") + QString::fromLatin1(nom)).convertToFormat(QImage::Format_RGB32);
  return it->second;
}
const QImage& cartes() { return planche("imaIvrosaZozodu.ivr"); }
const QImage& cour() { return planche("imaIvrosaZozoduLaCour.ivr"); }

int couleurs(const QImage& image, const QRect& r) {
  QSet<QRgb> vues;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      vues.insert(image.pixel(x, y));
  return int(vues.size());
}

bool bord(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)) == kBord; }

// A cell of the card sheet in pixels, with the number and the variant it
// must show (0 the figure, 1 the number).
struct Cellule {
  int nombre, variante;
  QRect pixels;
  friend void PrintTo(const Cellule& c, std::ostream* os) {
    *os << c.nombre << " v" << c.variante << " at " << c.pixels.x() << " " << c.pixels.y() << " "
        << c.pixels.width() << "x" << c.pixels.height();
  }
};

std::vector<Cellule> cellulesDesCartes() {
  std::vector<Cellule> c;
  // The card routine's geometry: number, width, height, row, first left, step.
  struct G {
    int n, w, h, y, x0, s;
  };
  for (const G& g : std::vector<G>{
           {12, 194, 283, 0, 0, 194},     {15, 195, 283, 0, 389, 194},    {18, 194, 283, 0, 779, 194},
           {20, 195, 284, 284, 0, 194},   {21, 194, 283, 284, 389, 194},  {24, 196, 284, 284, 779, 194},
           {27, 195, 283, 567, 0, 194},   {28, 194, 283, 567, 389, 194},  {30, 195, 283, 567, 779, 195},
           {32, 194, 283, 851, 0, 194},   {35, 195, 283, 852, 389, 195},  {40, 195, 283, 851, 779, 194},
           {42, 194, 283, 1135, 0, 194},  {45, 194, 283, 1135, 389, 194}, {48, 194, 283, 1135, 779, 194},
           {54, 195, 283, 1419, 0, 194},  {56, 194, 283, 1419, 389, 194}, {63, 195, 283, 1419, 780, 195},
           {72, 195, 283, 1703, 0, 195},  {16, 222, 222, 1704, 389, 222}, {25, 222, 222, 1987, 0, 222},
           {36, 222, 222, 1987, 441, 222}, {49, 222, 222, 2208, 0, 222},  {64, 222, 222, 2208, 441, 222},
           {81, 222, 222, 2429, 0, 222}})
    for (int v = 0; v < 2; ++v)
      c.push_back({g.n, v, QRect(g.x0 + v * g.s, g.y, g.w, g.h)});
  // The cells the stages and the games cut themselves, in pixels.
  const std::vector<Cellule> autres{
      // The queen and the king, their numbers, and the king and queen phases.
      {36, 0, {441, 1988, 220, 220}}, {36, 1, {661, 1988, 220, 220}}, {24, 0, {779, 283, 196, 284}},
      {24, 1, {975, 283, 196, 284}},  {24, 0, {779, 283, 195, 283}},  {24, 1, {974, 283, 195, 283}},
      {16, 0, {390, 1704, 220, 220}}, {16, 1, {610, 1704, 220, 220}}, {64, 0, {441, 2208, 220, 220}},
      {64, 1, {661, 2208, 220, 220}}, {40, 0, {779, 851, 195, 283}},  {40, 1, {974, 851, 195, 283}},
      {54, 0, {0, 1419, 195, 283}},   {54, 1, {195, 1419, 195, 283}}, {30, 0, {779, 568, 195, 283}},
      {30, 1, {974, 568, 195, 283}},  {27, 0, {0, 567, 195, 283}},    {27, 1, {195, 567, 195, 283}},
      // The fans of the guards, the cousins and the squares.
      {15, 0, {389, 0, 195, 283}},    {20, 0, {0, 284, 195, 283}},    {35, 0, {389, 852, 195, 283}},
      {45, 0, {389, 1136, 195, 283}}, {45, 0, {389, 1135, 195, 283}}, {63, 0, {780, 1419, 195, 283}},
      {72, 0, {0, 1703, 195, 283}},   {25, 0, {0, 1987, 220, 220}},   {49, 0, {0, 2208, 220, 220}},
      {81, 0, {0, 2429, 220, 220}},
      // The number series of the guards and the cousins (cells 4230 twips
      // high) and of the squares.
      {15, 1, {584, 0, 195, 282}},    {15, 0, {389, 0, 195, 282}},    {45, 1, {584, 1136, 195, 282}},
      {45, 0, {389, 1136, 195, 282}}, {35, 1, {584, 852, 195, 282}},  {35, 0, {389, 852, 195, 282}},
      {20, 1, {195, 284, 195, 282}},  {20, 0, {0, 284, 195, 282}},    {40, 1, {974, 851, 195, 282}},
      {40, 0, {779, 851, 195, 282}},  {27, 1, {195, 567, 195, 282}},  {27, 0, {0, 567, 195, 282}},
      {72, 1, {195, 1703, 195, 282}}, {72, 0, {0, 1703, 195, 282}},   {63, 1, {975, 1419, 195, 282}},
      {63, 0, {780, 1419, 195, 282}}, {45, 1, {584, 1135, 195, 282}}, {45, 0, {389, 1135, 195, 282}},
      {25, 1, {220, 1987, 220, 220}}, {81, 1, {220, 2429, 220, 220}}, {49, 1, {220, 2208, 220, 220}},
  };
  c.insert(c.end(), autres.begin(), autres.end());
  return c;
}

class CelluleCarte : public testing::TestWithParam<Cellule> {};

// The cut shows one whole card: border on its four edges, and inside no
// row or column of border only, as there would be between two cards.
TEST_P(CelluleCarte, ShowsOneWholeCard) {
  const QImage& sheet = cartes();
  const QRect r = GetParam().pixels;
  ASSERT_TRUE(sheet.rect().contains(r));
  EXPECT_GT(couleurs(sheet, r), 8);
  for (int x = r.left(); x <= r.right(); ++x)
    ASSERT_TRUE(bord(sheet, x, r.top()) && bord(sheet, x, r.bottom())) << "column " << x;
  for (int y = r.top(); y <= r.bottom(); ++y)
    ASSERT_TRUE(bord(sheet, r.left(), y) && bord(sheet, r.right(), y)) << "row " << y;
  const QRect dedans = r.adjusted(8, 8, -8, -8);
  for (int x = dedans.left(); x <= dedans.right(); ++x) {
    bool face = false;
    for (int y = dedans.top(); y <= dedans.bottom() && !face; ++y)
      face = !bord(sheet, x, y);
    ASSERT_TRUE(face) << "a card ends at column " << x;
  }
  for (int y = dedans.top(); y <= dedans.bottom(); ++y) {
    bool face = false;
    for (int x = dedans.left(); x <= dedans.right() && !face; ++x)
      face = !bord(sheet, x, y);
    ASSERT_TRUE(face) << "a card ends at row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Planche, CelluleCarte, testing::ValuesIn(cellulesDesCartes()),
                         testing_support::ParamName());

// The two rectangles by which the king and queen phases and the card
// routine cut 16, 24, 36 and 64 fall on one card: they cover the same one.
TEST(PlancheCartes, TheKingAndQueenRectanglesFallOnOneCard) {
  struct Paire {
    int nombre;
    QRect phase, routine;
  };
  for (const Paire& p : std::vector<Paire>{
           {16, {610, 1704, 220, 220}, {611, 1704, 222, 222}}, {16, {390, 1704, 220, 220}, {389, 1704, 222, 222}},
           {24, {974, 283, 195, 283}, {973, 284, 196, 284}},  {24, {779, 283, 195, 283}, {779, 284, 196, 284}},
           {36, {661, 1988, 220, 220}, {663, 1987, 222, 222}}, {36, {441, 1988, 220, 220}, {441, 1987, 222, 222}},
           {64, {661, 2208, 220, 220}, {663, 2208, 222, 222}}, {64, {441, 2208, 220, 220}, {441, 2208, 222, 222}}}) {
    const QRect commun = p.phase & p.routine;
    EXPECT_GT(commun.width() * commun.height(), 0.95 * p.phase.width() * p.phase.height()) << p.nombre;
    // The face of the card lies inside both.
    for (const QRect& r : {p.phase, p.routine})
      EXPECT_TRUE(bord(cartes(), r.left(), r.center().y()) && bord(cartes(), r.right(), r.center().y()) &&
                  !bord(cartes(), r.left() + 8, r.center().y()) && !bord(cartes(), r.right() - 8, r.center().y()))
          << p.nombre;
  }
}

// The figure of each product wears one colour for each table it belongs
// to: the king 24 four, the queen 36 three, 40 two, a square one.
TEST(PlancheCartes, EachFigureWearsTheColoursOfItsTables) {
  const std::map<int, QColor> table{{3, QColor("#e53935")}, {4, QColor("#fb8c00")}, {5, QColor("#fdd835")},
                                    {6, QColor("#43a047")}, {7, QColor("#3949ab")}, {8, QColor("#d81b60")},
                                    {9, QColor("#00acc1")}};
  for (const Cellule& c : cellulesDesCartes()) {
    if (c.variante != 0)
      continue;
    std::set<int> attendues, vues;
    for (int a = 3; a <= 9; ++a)
      if (c.nombre % a == 0 && c.nombre / a >= 3 && c.nombre / a <= 9)
        attendues.insert(a);
    for (int y = c.pixels.top(); y <= c.pixels.bottom(); ++y)
      for (int x = c.pixels.left(); x <= c.pixels.right(); ++x)
        for (const auto& [t, couleur] : table)
          if (QColor(cartes().pixel(x, y)) == couleur)
            vues.insert(t);
    EXPECT_EQ(vues, attendues) << c.nombre;
  }
  // The number cards carry no colour of a table.
  const QRect vingtQuatre(973, 284, 196, 284);
  for (int y = vingtQuatre.top(); y <= vingtQuatre.bottom(); ++y)
    for (int x = vingtQuatre.left(); x <= vingtQuatre.right(); ++x)
      for (const auto& [t, couleur] : table)
        ASSERT_NE(QColor(cartes().pixel(x, y)), couleur) << t;
}

// ---- the court sheet ---------------------------------------------------------

struct Région {
  const char* quoi;
  QRect twips;
  friend void PrintTo(const Région& r, std::ostream* os) { *os << r.quoi; }
};

std::vector<Région> régionsDeLaCour() {
  std::vector<Région> r{
      {"the king", {4470, 0, 1350, 2100}},           {"the king and the queen", {4470, 0, 2700, 2520}},
      {"the cousins of Nine", {2760, 0, 6765, 3930}}, {"the guard of Five", {0, 3675, 10590, 1875}},
      {"the courtiers", {0, 5325, 10590, 1890}},      {"the little square cousins", {10770, 0, 3885, 2940}},
      {"banner 1-5", {0, 9330, 5040, 1470}},          {"banner 1-7", {0, 16275, 5820, 1110}},
      {"banner 2-3", {0, 7260, 4365, 945}},           {"banner 2-4", {0, 8280, 4650, 990}},
      {"banner 2-5", {0, 12150, 10080, 3975}},
  };
  return r;
}

class RégionCour : public testing::TestWithParam<Région> {};

TEST_P(RégionCour, LiesInTheSheetAndShowsSomething) {
  const QRect p = sheets::pixelBounds(GetParam().twips);
  ASSERT_TRUE(cour().rect().contains(p));
  EXPECT_GT(couleurs(cour(), p), 20);
}

INSTANTIATE_TEST_SUITE_P(Planche, RégionCour, testing::ValuesIn(régionsDeLaCour()), testing_support::ParamName());

// A row of small cards of a search: where the stage cuts them, the key
// whose letters they must answer ("B" a member of the family, "A" another
// number), and the height to which a turned card is cut again.
struct Recherche {
  const char* étape;
  int x0, y, largeur, hauteur, retournée;
  const char* clé;
  std::set<int> famille;
  friend void PrintTo(const Recherche& r, std::ostream* os) { *os << r.étape; }
};

const std::set<int> kGardes{15, 20, 30, 35, 40, 45}, kCousins{27, 45, 54, 63, 72}, kCarrés{16, 25, 49, 64, 81},
    kCourtisans{12, 18, 21, 28, 32, 42, 48, 56};

class RechercheCour : public testing::TestWithParam<Recherche> {};

// The card of each cell, as the sheet's description draws it, answers its
// letter; the cells lie in the sheet and show something, turned or not.
TEST_P(RechercheCour, TheNumbersOfTheCardsMakeTheKeyRight) {
  const Recherche& r = GetParam();
  const sheets::Parsed lue =
      sheets::readDescription(QStringLiteral(PICTURES_DIR "/imaIvrosaZozoduLaCour.sheet"));
  ASSERT_TRUE(lue.errors.isEmpty());
  for (int i = 0; i < int(std::strlen(r.clé)); ++i) {
    const QRect cellule(r.x0 + i * r.largeur, r.y, r.largeur, r.hauteur);
    const sheets::Picture* carte = nullptr;
    for (const sheets::Picture& p : lue.description.pictures)
      for (const sheets::Cut& c : p.cuts)
        if (c.twips == cellule)
          carte = &p;
    ASSERT_NE(carte, nullptr) << "card " << i;
    const int nombre = carte->params.value("number").toInt();
    EXPECT_EQ(r.famille.count(nombre) == 1, r.clé[i] == 'B') << "card " << i << ": " << nombre;
    for (int h : {r.hauteur, r.retournée}) {
      const QRect p = sheets::pixelBounds(QRect(cellule.topLeft(), QSize(r.largeur, h)));
      ASSERT_TRUE(cour().rect().contains(p)) << "card " << i;
      EXPECT_GT(couleurs(cour(), p), 8) << "card " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Planche, RechercheCour,
    testing::Values(Recherche{"D step 3", 4455, 7275, 600, 885, 885, "BAABBAABBAB", kGardes},
                    Recherche{"E step 3", 4710, 8295, 600, 885, 885, "ABABABAAABABA", kCousins},
                    Recherche{"F step 3", 5070, 9465, 675, 930, 930, "BBABAABABAA", kCarrés},
                    Recherche{"F step 5", 0, 10800, 1020, 930, 1350, "BABBAABBAAA", kCarrés},
                    Recherche{"H step 2", 5820, 16275, 600, 900, 1305, "BAABABBABABABA", kCourtisans}),
    testing_support::ParamName());

} // namespace
} // namespace tables::test
