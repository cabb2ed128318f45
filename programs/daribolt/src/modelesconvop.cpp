/*
 * Makes the conversion exercises by filling letter templates with drawn digits, and works out the
 * column tables that show their solution. tireItemApte is the outer loop: it has TirageOpération
 * choose a template, digits and a unit, has remplitModèle turn them into an item, and starts again
 * while itemInapte refuses it. AffTableaux then takes such an item and lays its two numbers and
 * the result out by columns. Items keep a pointer into the constant template table, which stays
 * valid for the whole run.
 */
#include "modelesconvop.h"

#include "platform/clock.h"

#include <cmath>

namespace daribolt {
namespace {

// Gives 0 to n − 1 with equal chances for a draw in [0, 1).
int tirage(int n) { return int(std::floor(n * double(platform::Random::Rnd()))); }

// No., question, calculation, common unit, number to convert, first digits,
// white cells of rows 1 and 2, unit columns.
const ModèleOpération kModèles[] = {
    // Additions, lengths, capacities and masses.
    {1, "A.B $ + CD0 c$", "A.B + C.D", "", 2, 4, 4, 4, 5, 4, 6, 4, 6},
    {2, "A.B $ + CD0 c$", "AB0 + CD0", "c", 1, 4, 4, 4, 5, 4, 6, 4, 6},
    {3, "AB m$ + C c$", "AB + C0", "m", 2, 6, 6, 6, 7, 6, 7, 7, 6},
    {4, "AB m$ + C c$", "A.B + C", "c", 1, 6, 6, 6, 7, 6, 7, 7, 6},
    {5, "AB m$ + C.D c$", "A.B + C.D", "c", 1, 6, 6, 6, 7, 6, 7, 7, 6},
    {6, "AB m$ + C.D c$", "AB + CD", "m", 2, 6, 6, 6, 7, 6, 7, 7, 6},
    {7, "A.BC $ + DE c$", "ABC + DE", "c", 1, 4, 5, 4, 6, 5, 6, 4, 6},
    {8, "A.BC $ + DE c$", "ABC + DE", "c", 1, 4, 5, 4, 6, 5, 6, 4, 6},
    {9, "0.AB $ + C00 m$", "0.AB + 0.C", "", 2, 5, 5, 4, 7, 5, 7, 4, 7},
    {10, "AB $ + C0 d$", "AB + C", "", 2, 3, 4, 3, 5, 4, 5, 4, 5},
    {11, "0.A d$ + BC m$", "A0 + BC", "m", 1, 6, 6, 5, 7, 6, 7, 5, 7},
    // The first number is the one written in another unit than the common one.
    {12, "0.00A $ + BC0 m$", "A + BC0", "m", 1, 7, 5, 4, 7, 5, 7, 4, 7},
    {13, "0.00A $ + BC c$", "0.A + BC", "c", 1, 7, 5, 4, 7, 5, 7, 4, 6},
    {14, "0.0A $ + B.C c$", "A + B.C", "c", 1, 6, 6, 4, 7, 6, 7, 4, 6},
    {15, "A $ + BC c$", "A00 + BC", "c", 1, 4, 5, 4, 6, 5, 6, 4, 6},
    {16, "A k$ + B00 $", "A + 0.B", "k", 2, 1, 2, 1, 1, 2, 4, 1, 4},
    {17, "A.B h$ + CD0 $", "AB0 + CD0", "", 1, 2, 2, 2, 3, 2, 4, 2, 4},
    {18, "AB0  $ + 0.C k$", "AB0 + C00", "", 2, 2, 2, 2, 4, 1, 4, 4, 1},
    {19, "A.B k$ + CD h$", "A.B + C.D", "k", 2, 1, 1, 1, 2, 1, 2, 1, 2},
    {20, "0.A k$ + BCD $", "A00 + BCD", "", 1, 2, 2, 1, 2, 2, 4, 1, 4},
    {21, "AB h$ + C000 $", "AB + C0", "h", 2, 1, 1, 1, 2, 1, 4, 2, 4},
    {22, "A k$ + BC00 $", "A + B.C", "k", 2, 1, 1, 1, 1, 1, 4, 1, 4},
    {23, "A k$ + BC00 $", "A000 + BC00", "", 1, 1, 1, 1, 1, 1, 4, 1, 4},
    {24, "A000 $ + BC h$", "A000 + BC00", "", 2, 1, 1, 1, 4, 1, 2, 4, 2},
    {25, "0.A k$ + BC00 $", "0.A + B.C", "k", 2, 2, 1, 1, 2, 1, 4, 1, 4},
    {26, "0.A k$ + BC00 $", "A00 + BC00", "", 1, 2, 1, 1, 2, 1, 4, 1, 4},
    {27, "0.0A k$ + B00 $", "A0 + B00", "", 1, 3, 2, 1, 3, 2, 4, 1, 4},
    {28, "0.AB k$ + C00 $", "0.AB + 0.C", "k", 2, 2, 2, 1, 3, 2, 4, 1, 4},
    {29, "A.B k$ + CD h$", "A.B + C.D", "k", 2, 1, 1, 1, 2, 1, 2, 1, 2},
    // Additions, large masses.
    {30, "A t$ + B000 $", "A + B", "t", 2, 1, 1, 1, 1, 1, 4, 1, 4},
    {31, "A.B t$ + C00 $", "AB00 + C00", "kg", 1, 1, 2, 1, 2, 2, 4, 1, 4},
    {32, "AB q$ + C00 $", "AB00 + C00", "kg", 1, 1, 2, 1, 2, 2, 4, 2, 4},
    {33, "0.A t$ + BC $", "A00 + BC", "kg", 1, 2, 3, 1, 2, 3, 4, 1, 4},
    {34, "0.A q$ + BC $", "A0 + BC", "kg", 1, 3, 3, 2, 3, 3, 4, 2, 4},
    {35, "A t$ + BC q$", "A + B.C", "t", 2, 1, 1, 1, 1, 1, 2, 1, 2},
    {36, "A t$ + BC q$", "A0 + BC", "q", 1, 1, 1, 1, 1, 1, 2, 1, 2},
    // Subtractions, lengths, capacities and masses.
    {100, "A $ - BC c$", "A00 - BC", "c", 1, 4, 5, 4, 6, 5, 6, 4, 6},
    {101, "A.B $ - CD c$", "A.B - 0.CD", "", 2, 4, 5, 4, 5, 5, 6, 4, 6},
    {102, "AB m$ - C c$", "AB - C0", "m", 2, 6, 6, 6, 7, 6, 7, 7, 6},
    {103, "0.A $ - B00 m$", "A00 - B00", "m", 1, 5, 5, 4, 7, 5, 7, 4, 7},
    {104, "A00 c$ - B.C $", "A - B.C", "", 1, 4, 4, 4, 6, 4, 5, 6, 4},
    {105, "ABC m$ - D.E d$", "ABC - DE0", "m", 2, 5, 5, 5, 7, 5, 7, 7, 5},
    {106, "AB.C $ - DE d$", "AB.C - D.E", "", 2, 3, 4, 3, 5, 4, 5, 4, 5},
    {107, "A k$ - B00 $", "A - 0.B", "k", 2, 1, 2, 1, 1, 2, 4, 1, 4},
    {108, "A.B h$ - CD0 $", "AB0 - CD0", "", 1, 2, 2, 2, 3, 2, 4, 2, 4},
    {109, "AB0  $ - 0.C k$", "AB0 - C00", "", 2, 2, 2, 2, 4, 1, 4, 4, 1},
    {110, "A.B k$ - CD h$", "A.B - C.D", "k", 2, 1, 1, 1, 2, 1, 2, 1, 2},
    {111, "0.A k$ - BC0 $", "A00 - BC0", "", 1, 2, 2, 1, 2, 2, 4, 1, 4},
    {112, "AB k$ - C000 $", "AB - C", "k", 2, 0, 1, 0, 1, 1, 4, 1, 4},
    {113, "AB00 $ - C k$", "A.B - C", "k", 1, 1, 1, 1, 4, 1, 1, 4, 1},
    {114, "AB00 $ - C k$", "AB00 - C000", "", 2, 1, 1, 1, 4, 1, 1, 4, 1},
    // Subtractions, large masses.
    {150, "A.B t$ - C00 $", "AB00 - C00", "kg", 1, 1, 2, 1, 2, 2, 4, 1, 4},
    {151, "A.B t$ - C00 $", "A.B - 0.C", "t", 2, 1, 2, 1, 2, 2, 4, 1, 4},
    {152, "AB q$ - C000 $", "AB - C0", "q", 2, 1, 1, 1, 2, 1, 4, 2, 4},
    {153, "0.A q$ - B0 $", "A0 - B0", "kg", 1, 3, 3, 2, 3, 3, 4, 2, 4},
    {154, "AB00 $ - C.D t$", "A.B - C.D", "t", 1, 1, 1, 1, 4, 1, 2, 4, 1},
    {155, "A00 $ - B.C q$", "A - B.C", "q", 1, 2, 2, 2, 4, 2, 3, 4, 2},
    {156, "0.A t$ - B00 $", "0.A - 0.B", "t", 2, 2, 2, 1, 2, 2, 4, 1, 4},
    {157, "A t$ - B0 q$", "A0 - B0", "q", 1, 1, 1, 1, 1, 1, 2, 1, 2},
    {158, "A t$ - B0 q$", "A - B", "t", 2, 1, 1, 1, 1, 1, 2, 1, 2},
    {159, "AB t$ - CD000 $", "AB - CD", "t", 2, 0, 0, 0, 1, 0, 4, 1, 4},
};

// The groups of template numbers: additions and subtractions, of one kind
// or of large masses.
int16_t additions() { return int16_t(1 + tirage(29)); }
// Each group must be an unbroken run of numbers present in kModèles, here 30 to 36.
// TirageOpération uses the looked-up template without a null test, so adding or removing one means
// adjusting these bounds as well.
int16_t additionsGrandesMasses() { return int16_t(30 + tirage(7)); }
int16_t soustractions() { return int16_t(100 + tirage(15)); }
int16_t soustractionsGrandesMasses() { return int16_t(150 + tirage(10)); }

// Operation 0 draws additions, 1 subtractions, and any other value both. With mixed units the
// group is drawn first and the template second, so groups have equal chances whatever their size:
// an addition of large masses comes up at 1/2 × 1/7, an ordinary one at 1/2 × 1/29.
int16_t tireNuméro(int16_t choixOpération, int16_t choixUnités) {
  const bool grandes = choixUnités == kGrandesMasses, mélangées = choixUnités == kUnitésMélangées;
  switch (choixOpération) {
  case 0:
    if (mélangées)
      return tirage(2) == 0 ? additions() : additionsGrandesMasses();
    return grandes ? additionsGrandesMasses() : additions();
  case 1:
    if (mélangées)
      return tirage(2) == 0 ? soustractions() : soustractionsGrandesMasses();
    return grandes ? soustractionsGrandesMasses() : soustractions();
  default:
    if (mélangées) {
      switch (tirage(4)) {
      case 0:
        return additions();
      case 1:
        return soustractions();
      case 2:
        return additionsGrandesMasses();
      default:
        return soustractionsGrandesMasses();
      }
    }
    if (grandes)
      return tirage(2) == 0 ? additionsGrandesMasses() : soustractionsGrandesMasses();
    return tirage(2) == 0 ? additions() : soustractions();
  }
}

// Must follow the group bounds above: TirageOpération relies on it to drop the drawn symbol for a
// large-mass template.
bool grandesMasses(int16_t numéro) { return (numéro >= 30 && numéro <= 36) || numéro >= 150; }

// A number of the calculation in its shortest writing: no zero before the
// point, no zero after the last decimal, no point without decimals.
QString plusCourt(QString t) {
  t.remove(u' ');
  // "0.45" becomes ".45", so the first character that counts is the first significant digit, or
  // the point.
  while (t.startsWith(u'0'))
    t.remove(0, 1);
  // Only decimals lose their final zeros: "400" has no point and stays whole, since cutting it
  // would change its value.
  if (t.contains(u'.')) {
    while (t.endsWith(u'0'))
      t.chop(1);
    if (t.endsWith(u'.'))
      t.chop(1);
  }
  return t;
}

// Leaves the text unchanged when the sought part is absent, so callers need not test for it first.
void remplaceLePremier(QString& texte, const QString& avant, const QString& après) {
  if (const qsizetype i = texte.indexOf(avant); i >= 0)
    texte.replace(i, avant.size(), après);
}

// An empty table cell counts as zero in the column calculation.
int chiffre(const QString& cellule) { return cellule.isEmpty() ? 0 : cellule.toInt(); }

} // namespace

// Returns a pointer into the constant table, or null for a number that no template has.
const ModèleOpération* modèleOpération(int16_t numéro) {
  for (const ModèleOpération& m : kModèles)
    if (m.NumModèle == numéro)
      return &m;
  return nullptr;
}

std::vector<int16_t> numérosModèles() {
  std::vector<int16_t> v;
  for (const ModèleOpération& m : kModèles)
    v.push_back(m.NumModèle);
  return v;
}

// Fills question and calculation together, so both hold the same digits. Template 1 with 2, 5, 3,
// 4 and "m" gives "2,5 m + 340 cm" and the calculation "2.5 + 3.4", with 5.9 expected. The digits
// must be as many as the letters; with fewer, the remaining letters stay in the text.
ItemConvOp remplitModèle(const ModèleOpération& m, int16_t grandeur, const QString& symbole,
                         const std::vector<int>& chiffres) {
  ItemConvOp i;
  i.modèle = &m;
  i.GrandeurItem = grandeur;
  i.SymboleUnité = symbole;
  QString question = QString::fromLatin1(m.ModèleQuestion);
  QString calcul = QString::fromLatin1(m.ModèleCalcul);
  std::size_t k = 0;
  // One pass is enough because the letters of each question appear in the order A, B, C and so on.
  // The k-th letter takes the k-th digit in the question, and everywhere it occurs in the
  // calculation.
  for (qsizetype p = 0; p < question.size(); ++p) {
    const QChar c = question.at(p);
    if (c == u'$' && !symbole.isEmpty()) {
      question.replace(p, 1, symbole);
      // Steps over the inserted symbol so that it is not read again as part of the template.
      p += symbole.size() - 1;
    } else if (c == QChar(u'A' + int(k)) && k < chiffres.size()) {
      const QChar d(u'0' + chiffres[k]);
      question[p] = d;
      calcul.replace(c, d);
      ++k;
    }
  }
  i.Calcul = calcul;
  // Counted from 1, so 0 means no plus sign and the template is a subtraction. In "2.5 + 3.4" it
  // is 5: the first 4 characters hold the first number, and the second starts at index 5.
  i.PosSigne = int16_t(calcul.indexOf(u'+') + 1);
  i.Signe = QStringLiteral("+");
  if (i.PosSigne == 0) {
    i.Signe = QStringLiteral("-");
    i.PosSigne = int16_t(calcul.indexOf(u'-') + 1);
  }
  i.TexteN1 = plusCourt(calcul.left(i.PosSigne - 1));
  i.TexteN2 = plusCourt(calcul.mid(i.PosSigne));
  i.Nombre1 = QString(calcul.left(i.PosSigne - 1)).remove(u' ').toDouble();
  i.Nombre2 = QString(calcul.mid(i.PosSigne)).remove(u' ').toDouble();
  i.RésultatAttendu = float(i.Signe == u'+' ? i.Nombre1 + i.Nombre2 : i.Nombre1 - i.Nombre2);
  question.replace(u'.', u',');
  // The column heading for a thousand litres is m3, so the question and NomU must use the same
  // name.
  remplaceLePremier(question, QStringLiteral("kl"), QStringLiteral("m3"));
  if (grandeur == kGrandesMasses) {
    // The marks are still in the text because large masses come with an empty symbol. "t$" and
    // "q$" go first, so that the bare "$" left over can only be the number in kilograms.
    remplaceLePremier(question, QStringLiteral("t$"), QStringLiteral("t"));
    remplaceLePremier(question, QStringLiteral("q$"), QStringLiteral("q"));
    remplaceLePremier(question, QStringLiteral("$"), QStringLiteral("kg"));
  }
  i.Question = question;
  i.NomU = QStringLiteral("en ") + QString::fromLatin1(m.PréfixeCommun) + symbole;
  remplaceLePremier(i.NomU, QStringLiteral("kl"), QStringLiteral("m3"));
  return i;
}

// With mixed units, the size and symbol passed in are replaced by drawn ones. Otherwise they are
// used as given, so a choice of large masses needs kGrandesMasses as size and an empty symbol;
// with another symbol the marks would be filled by it.
ItemConvOp TirageOpération(int16_t ChoixOpération, int16_t ChoixUnités, int16_t grandeur, const QString& symbole) {
  QString s = symbole;
  if (ChoixUnités == kUnitésMélangées) {
    static const char* const kSymboles[] = {"m", "g", "l"};
    s = QString::fromLatin1(kSymboles[tirage(3)]);
  }
  const int16_t numéro = tireNuméro(ChoixOpération, ChoixUnités);
  if (ChoixUnités == kUnitésMélangées) {
    if (grandesMasses(numéro)) {
      grandeur = kGrandesMasses;
      s.clear();
    } else {
      // Sizes are 0 for metres, 1 for litres and 2 for grams.
      grandeur = s == u'm' ? 0 : s == u'l' ? 1 : 2;
    }
  }
  const ModèleOpération& m = *modèleOpération(numéro);
  std::vector<int> chiffres;
  // Digits run from 1 to 9, never 0, so plusCourt cannot strip a drawn digit and the numbers keep
  // the length that the template's columns expect.
  for (const char* c = m.ModèleQuestion; *c; ++c)
    if (*c >= 'A' && *c <= 'E')
      chiffres.push_back(1 + tirage(9));
  return remplitModèle(m, grandeur, s, chiffres);
}

// Refuses two numbers written alike, and subtractions whose result would be zero or negative. Both
// numbers are already in the common unit here, so they compare directly.
bool itemInapte(const ItemConvOp& i) {
  return i.TexteN1 == i.TexteN2 || (i.Signe == u'-' && i.Nombre2 >= i.Nombre1);
}

// Every try draws the template again as well as the digits, so templates that often give unfit
// items come up less often.
ItemConvOp tireItemApte(int16_t ChoixOpération, int16_t ChoixUnités, int16_t grandeur, const QString& symbole) {
  for (;;) {
    ItemConvOp i = TirageOpération(ChoixOpération, ChoixUnités, grandeur, symbole);
    if (!itemInapte(i))
      return i;
  }
}

// Column 4 holds the base unit, or kg for large masses, and each step to the right is ten times
// smaller. Column 0 has no heading; it only gives room for one more digit on the left. Column 3 of
// large masses is blank because no unit is named between q and kg.
QString enTête(int16_t grandeur, const QString& symbole, int c) {
  static const char* const kGrandes[] = {"", "t", "q", "", "kg", "hg", "dag", "g"};
  static const char* const kPréfixes[] = {"", "k", "h", "da", "", "d", "c", "m"};
  if (c < 1 || c > 7)
    return {};
  if (grandeur == kGrandesMasses)
    return QString::fromLatin1(kGrandes[c]);
  if (c == 1 && symbole == u'l')
    return QStringLiteral("m3");
  return QString::fromLatin1(kPréfixes[c]) + symbole;
}

// Writes both numbers in the common unit, computes the result column by column as on paper, and
// marks the column of the common unit. A subtraction needs its first number to be the larger,
// which tireItemApte ensures; otherwise the borrow would run on through column 0.
TableauxConvOp AffTableaux(const ItemConvOp& i) {
  TableauxConvOp t;
  for (int c = 1; c <= 7; ++c)
    t.U[std::size_t(c)] = enTête(i.GrandeurItem, i.SymboleUnité, c);
  auto place = [](std::array<QString, 8>& ligne, const QString& nombre, int début) {
    int c = début;
    // The point takes no cell, since the column gives each digit its value: "2.5" from column 4
    // puts 2 in column 4 and 5 in column 5.
    for (const QChar ch : nombre)
      if (ch != u'.' && c >= 0 && c <= 7)
        ligne[std::size_t(c++)] = ch;
  };
  place(t.N1, i.TexteN1, i.modèle->ColDébutN1);
  place(t.N2, i.TexteN2, i.modèle->ColDébutN2);
  int r = 0;
  const bool addition = i.Signe == u'+';
  // Goes from right to left, with r holding the carry or the borrow. For 2.5 + 3.8 in columns 4
  // and 5, 5 + 8 writes 3 and carries 1, then 2 + 3 + 1 writes 6.
  for (int c = 7; c >= 0; --c) {
    const auto k = std::size_t(c);
    const bool vides = t.N1[k].isEmpty() && t.N2[k].isEmpty();
    const int a = chiffre(t.N1[k]), b = chiffre(t.N2[k]);
    int d;
    if (addition) {
      // An empty column is skipped only without a carry, so that a final 1 still gets its cell
      // left of both numbers.
      if (vides && r == 0)
        continue;
      const int s = a + b;
      if (s > 9) {
        d = s - 10 + r;
        r = 1;
      } else if (s + r > 9) {
        d = s + r - 10;
        r = 1;
      } else {
        d = s + r;
        r = 0;
      }
    } else {
      // A negative difference borrows ten from the column on the left. For 400 − 37, 0 − 7 writes
      // 3, 0 − 3 − 1 writes 6, and 4 − 1 writes 3, giving 363.
      const int g = a - b - r;
      d = g < 0 ? a + 10 - b - r : g;
      r = g < 0 ? 1 : 0;
      if (vides && r == 0)
        continue;
    }
    t.N3[k] = QString::number(d);
  }
  QString commune = QString::fromLatin1(i.modèle->PréfixeCommun) + i.SymboleUnité;
  // Brings the name to the form used by enTête, or the m3 column would never be recognised as the
  // common one.
  remplaceLePremier(commune, QStringLiteral("kl"), QStringLiteral("m3"));
  for (int c = 0; c <= 7; ++c) {
    const auto k = std::size_t(c);
    t.colonneCommune[k] = !t.U[k].isEmpty() && t.U[k] == commune;
    // Copies the digits of the number to convert, as they stand once it is in the common unit.
    t.N1Conv[k] = i.modèle->NombreAConvertir == 1 ? t.N1[k] : t.N2[k];
  }
  return t;
}

} // namespace daribolt
