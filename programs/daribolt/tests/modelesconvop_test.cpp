// Exercise 8's items as plain code: every template's question converts to
// its calculation, the worked examples with their tables and column
// operation, the unfit items that are never shown, the groups' draw.
#include "modelesconvop.h"

#include "platform/clock.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace daribolt::test {
namespace {

// The digits are in the order the template uses them: 3, 7, 5, 4, 2 in template 7 gives 3,75 m +
// 42 cm.
std::vector<int> chiffres(std::initializer_list<int> l) { return l; }

// The value of a unit in the base unit of its kind (the kilogram for large masses).
double facteur(const QString& unité, const QString& symbole) {
  // The cubic metre counts in litres and must be caught first: with the symbol l, chopping one
  // character from m3 would leave m, read below as the prefix of a thousandth.
  if (unité == "m3")
    return 1000;
  // An empty symbol stands for the large masses, counted in kilograms; a unit other than t or q is
  // taken as the kilogram itself.
  if (symbole.isEmpty())
    return unité == "t" ? 1000 : unité == "q" ? 100 : 1;
  static const std::map<QString, double> kPréfixes{{"k", 1000}, {"h", 100}, {"da", 10}, {"", 1},
                                                  {"d", 0.1},   {"c", 0.01}, {"m", 0.001}};
  // Taking the symbol off leaves the prefix: dam with m gives da, so 10, and m alone gives the
  // empty prefix, so 1. An unknown prefix makes at() throw, which fails the test.
  return kPréfixes.at(unité.chopped(symbole.size()));
}

// Each template is filled 20 times per symbol with random digits, then its written question is
// converted back with facteur, apart from the program's own conversion, and compared with the two
// numbers of the calculation.
TEST(ModèlesConvOpTest, EveryTemplatesQuestionConvertsToItsCalculation) {
  platform::Random::Randomize(5);
  const auto numéros = numérosModèles();
  ASSERT_EQ(numéros.size(), 61u);
  for (const int16_t n : numéros) {
    const ModèleOpération& m = *modèleOpération(n);
    // The large masses are templates 30 to 36 and those from 150 on. They have no symbol, so they
    // are tried once with an empty one; the others are tried with m, l and g.
    const bool grandes = (n >= 30 && n <= 36) || n >= 150;
    for (const char* s : grandes ? std::vector<const char*>{""} : std::vector<const char*>{"m", "l", "g"}) {
      const QString symbole = QString::fromLatin1(s);
      for (int essai = 0; essai < 20; ++essai) {
        std::vector<int> d;
        for (int k = 0; k < 5; ++k)
          d.push_back(1 + int(std::floor(9 * double(platform::Random::Rnd()))));
        const ItemConvOp i = remplitModèle(m, grandes ? kGrandesMasses : 0, symbole, d);
        SCOPED_TRACE(testing::Message() << n << " " << i.Question.toStdString() << " = " << i.Calcul.toStdString());
        // The text may hold two spaces in a row, as in "450  m + 0,5 km", so empty parts are
        // skipped to get five words: number, unit, sign, number, unit.
        const QStringList mots = i.Question.split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(mots.size(), 5);
        ASSERT_TRUE(i.NomU.startsWith("en "));
        // NomU reads like "en cm"; what follows its first three characters is the unit of the
        // calculation.
        QString commune = i.NomU.mid(3);
        const double f = facteur(commune, symbole);
        auto valeur = [&symbole](const QString& nombre, const QString& unité) {
          return QString(nombre).replace(u',', u'.').toDouble() * facteur(unité, symbole);
        };
        // Through the base unit and back to the common one: 42 cm is 0.42 m, and 0.42 / 0.01 is
        // 42. The tolerance absorbs the rounding of the decimal factors.
        EXPECT_NEAR(valeur(mots[0], mots[1]) / f, i.Nombre1, 1e-9);
        EXPECT_NEAR(valeur(mots[3], mots[4]) / f, i.Nombre2, 1e-9);
        EXPECT_EQ(mots[2], i.Signe);
        EXPECT_FALSE(i.Question.contains(u'$'));
        // The number to convert is the one written in another unit.
        EXPECT_NE(mots[m.NombreAConvertir == 1 ? 1 : 4], commune);
        EXPECT_EQ(mots[m.NombreAConvertir == 1 ? 4 : 1], commune);
      }
    }
  }
  // Templates 7 and 8 share one question text; the strings are compared, not their addresses.
  EXPECT_STREQ(modèleOpération(8)->ModèleQuestion, modèleOpération(7)->ModèleQuestion);
  // 37 lies in a gap of the numbering, and a number without a template gives a null pointer. The
  // loop above may dereference because its numbers come from numérosModèles.
  EXPECT_EQ(modèleOpération(37), nullptr);
}

// 375 + 42: 5 + 2 is 7, 7 + 4 is 11, so 1 is written and 1 carried, and 3 + 1 is 4. The columns of
// the tables run from 1 to 7 for the units, with column 0 kept for a carry out of the largest one.
TEST(ModèlesConvOpTest, AnAdditionOfLengthsLaidOutWithItsCarry) {
  const ItemConvOp i = remplitModèle(*modèleOpération(7), 0, "m", chiffres({3, 7, 5, 4, 2}));
  EXPECT_EQ(i.Question, "3,75 m + 42 cm");
  EXPECT_EQ(i.NomU, "en cm");
  EXPECT_EQ(i.Calcul, "375 + 42");
  EXPECT_EQ(i.Signe, "+");
  // The position counts from 1: in "375 + 42" the sign is the fifth character.
  EXPECT_EQ(i.PosSigne, 5);
  EXPECT_EQ(i.Nombre1, 375);
  EXPECT_EQ(i.Nombre2, 42);
  EXPECT_EQ(i.RésultatAttendu, 417.0f);
  const TableauxConvOp t = AffTableaux(i);
  EXPECT_EQ(t.U, (std::array<QString, 8>{"", "km", "hm", "dam", "m", "dm", "cm", "mm"}));
  EXPECT_EQ(t.N1, (std::array<QString, 8>{"", "", "", "", "3", "7", "5", ""}));
  EXPECT_EQ(t.N2, (std::array<QString, 8>{"", "", "", "", "", "4", "2", ""}));
  EXPECT_EQ(t.N3, (std::array<QString, 8>{"", "", "", "", "4", "1", "7", ""}));
  EXPECT_EQ(t.colonneCommune, (std::array<bool, 8>{false, false, false, false, false, false, true, false}));
  // A digit keeps its column whatever unit the number is written in: 3,75 m and 375 cm both put 3
  // under m and 5 under cm.
  EXPECT_EQ(t.N1Conv, t.N1);
}

// 5300 kg becomes 5,3 t. In the quintals 3 - 6 needs a borrow, so 13 - 6 is 7, and the tonnes give
// 5 - 1 - 2, which is 2.
TEST(ModèlesConvOpTest, ASubtractionOfLargeMassesWithItsBorrow) {
  const ItemConvOp i = remplitModèle(*modèleOpération(154), kGrandesMasses, "", chiffres({5, 3, 2, 6}));
  EXPECT_EQ(i.Question, "5300 kg - 2,6 t");
  EXPECT_EQ(i.NomU, "en t");
  EXPECT_DOUBLE_EQ(i.Nombre1, 5.3);
  EXPECT_DOUBLE_EQ(i.Nombre2, 2.6);
  // The comparison is exact: the result must be the float nearest to 2.7. Subtracting 5.3f and
  // 2.6f as floats would give about 2.7000003 and miss it.
  EXPECT_EQ(i.RésultatAttendu, 2.7f);
  const TableauxConvOp t = AffTableaux(i);
  EXPECT_EQ(t.U, (std::array<QString, 8>{"", "t", "q", "", "kg", "hg", "dag", "g"}));
  // The two zeros of 5300 are not shown. Column 3, between the quintal and the kilogram, has no
  // unit name but keeps its place.
  EXPECT_EQ(t.N1, (std::array<QString, 8>{"", "5", "3", "", "", "", "", ""}));
  EXPECT_EQ(t.N3, (std::array<QString, 8>{"", "2", "7", "", "", "", "", ""}));
  EXPECT_TRUE(t.colonneCommune[1]);
  EXPECT_FALSE(t.colonneCommune[3]);
  EXPECT_EQ(t.N1Conv, t.N1);
}

TEST(ModèlesConvOpTest, TheParticularTexts) {
  const ItemConvOp litres = remplitModèle(*modèleOpération(19), 1, "l", chiffres({3, 7, 4, 5}));
  EXPECT_EQ(litres.Question, "3,7 m3 + 45 hl");
  EXPECT_EQ(litres.NomU, "en m3");
  // The common unit, m3, sits in column 1 of the litres' table.
  EXPECT_TRUE(AffTableaux(litres).colonneCommune[1]);
  EXPECT_EQ(remplitModèle(*modèleOpération(18), 0, "m", chiffres({4, 5, 5})).Question, "450  m + 0,5 km");
  EXPECT_EQ(remplitModèle(*modèleOpération(109), 2, "g", chiffres({4, 5, 3})).Question, "450  g - 0,3 kg");
  // Below 1 the tables start at the tenths: no 0 in the units.
  const TableauxConvOp dixièmes = AffTableaux(remplitModèle(*modèleOpération(9), 0, "m", chiffres({3, 7, 5})));
  EXPECT_EQ(dixièmes.N1, (std::array<QString, 8>{"", "", "", "", "", "3", "7", ""}));
  // The carry reaches column 0.
  const TableauxConvOp tonnes = AffTableaux(remplitModèle(*modèleOpération(30), kGrandesMasses, "", chiffres({9, 9})));
  // A sum of 18 in column 1 leaves its 8 there and sends its 1 to column 0.
  EXPECT_EQ(tonnes.N3[0], "1");
  EXPECT_EQ(tonnes.N3[1], "8");
  // A column where the first number has a digit shows one, 0 included.
  const TableauxConvOp zéro = AffTableaux(remplitModèle(*modèleOpération(110), 0, "m", chiffres({5, 2, 4, 8})));
  // 5,2 less 4,8 is 0,4, so the 0 stays in front of the 4.
  EXPECT_EQ(zéro.N3[1], "0");
  EXPECT_EQ(zéro.N3[2], "4");
}

TEST(ModèlesConvOpTest, UnfitItemsAreNeverShown) {
  // The digits 3, 7 twice make two equal numbers, which is enough to refuse an item.
  EXPECT_TRUE(itemInapte(remplitModèle(*modèleOpération(1), 0, "m", chiffres({3, 7, 3, 7}))));
  // The digits decide, not the template: template 102 is unfit with 4, 5, 6 and fit with 6, 5, 4.
  EXPECT_TRUE(itemInapte(remplitModèle(*modèleOpération(102), 0, "m", chiffres({4, 5, 6}))));
  EXPECT_FALSE(itemInapte(remplitModèle(*modèleOpération(102), 0, "m", chiffres({6, 5, 4}))));
  platform::Random::Randomize(9);
  for (int n = 0; n < 5000; ++n) {
    // Whatever the draw, the item that comes out must have two different numbers, and a
    // subtraction must leave more than 0.
    const ItemConvOp i = tireItemApte(2, kUnitésMélangées, 0, "x");
    ASSERT_NE(i.Nombre1, i.Nombre2);
    if (i.Signe == u'-')
      ASSERT_GT(i.RésultatAttendu, 0);
  }
}

// With mixed units the quantity and the symbol passed in must play no part. The symbol x belongs
// to no unit, so finding it in a question would show that the argument had been used.
TEST(ModèlesConvOpTest, MixedChoicesDrawEachGroupAlikeAndTheirOwnUnits) {
  platform::Random::Randomize(4);
  std::map<int, int> groupes;
  for (int n = 0; n < 8000; ++n) {
    const ItemConvOp i = TirageOpération(2, kUnitésMélangées, 0, "x");
    const int num = i.modèle->NumModèle;
    // Four groups by number: below 30, 30 to 99, 100 to 149, and 150 on. 8000 draws should give
    // about 2000 each; the margin of 200 is some five standard deviations, so chance alone hardly
    // reaches it.
    groupes[num < 30 ? 0 : num < 100 ? 1 : num < 150 ? 2 : 3]++;
    ASSERT_FALSE(i.Question.contains(u'x'));
    if (i.GrandeurItem == kGrandesMasses)
      ASSERT_TRUE(i.SymboleUnité.isEmpty());
    else
      ASSERT_EQ(i.SymboleUnité, QString("mlg").mid(i.GrandeurItem, 1));
  }
  for (const auto& [g, compte] : groupes)
    EXPECT_NEAR(compte, 2000, 200) << g;
  for (int n = 0; n < 200; ++n) {
    // With the large masses asked for instead of the mixture, the draw stays within the templates
    // from 150 on.
    const ItemConvOp i = TirageOpération(1, 3, kGrandesMasses, "");
    ASSERT_GE(i.modèle->NumModèle, 150);
  }
}

} // namespace
} // namespace daribolt::test
