/*
 * Draws the six numbers of a series as one base number plus or minus five gaps, redraws the lot
 * while two of them coincide, then works out the click order and the line of each number. The
 * digits of kNiveaux set how large the base and the gaps are. The text functions build on each
 * other: aideDécimale takes a line as ligneNombre writes it at level 5.
 */
#include "classement.h"

#include "platform/clock.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace daribolt {
namespace {

// The digits of each level: (a, b, e + 3) for the six positions.
const char* const kNiveaux[] = {"823803104813804813", "833803104813105823", "843803804105823106",
                                "853104105823106833", "803802801801800800"};

struct Chiffres {
  int a, b, e;
};

Chiffres chiffres(int16_t niveau, int position) {
  const char* d = kNiveaux[std::clamp<int>(niveau, 1, 5) - 1] + 3 * (position - 1);
  return {d[0] - '0', d[1] - '0', d[2] - '0' - 3};
}

double r() { return platform::Random::Rnd(); }

void tireNombres(Série& s, int16_t niveau) {
  const Chiffres p1 = chiffres(niveau, 1);
  s.Nombres[1] = (std::floor(r() * p1.a * std::pow(10, p1.b)) + std::pow(10, p1.b)) * std::pow(10, p1.e);
  for (int k = 2; k <= kNbNombres; ++k) {
    const Chiffres p = chiffres(niveau, k);
    // At level 1, position 4 has a = 8, b = 1, e = 0, so d runs from 10 to 87. Where a = 1 and b =
    // 0 the factor is -1, and d is 0 unless the draw is exactly 0.
    double d = std::floor(r() * (p.a * std::pow(10, p.b) - 2)) + std::pow(10, p.b);
    // A d ending in 9 would give a gap ending in 0; 19 becomes 20 and the gap 21.
    if (std::fmod(d, 10) == 9)
      d += 1;
    const double écart = std::pow(10, p.e) * (d + 1);
    s.Nombres[k] = std::floor(2 * r()) + 1 == 1 ? s.Nombres[1] + écart : s.Nombres[1] - écart;
  }
}

bool tropProches(const Série& s) {
  for (int i = 1; i <= kNbNombres; ++i)
    for (int j = i + 1; j <= kNbNombres; ++j)
      if (std::abs(s.Nombres[i] - s.Nombres[j]) < 0.0009)
        return true;
  return false;
}

} // namespace

Série TirageNbres(int16_t niveau) {
  Série s;
  do
    tireNombres(s, niveau);
  while (tropProches(s));
  s.croissant = std::floor(2 * r()) + 1 == 1;

  std::array<int16_t, kNbNombres> indices{};
  std::iota(indices.begin(), indices.end(), int16_t(1));
  std::sort(indices.begin(), indices.end(), [&s](int16_t i, int16_t j) {
    return s.croissant ? s.Nombres[i] < s.Nombres[j] : s.Nombres[i] > s.Nombres[j];
  });
  for (int k = 1; k <= kNbNombres; ++k)
    s.Ordre[k] = indices[k - 1];

  for (int16_t k = 1; k <= kNbNombres; ++k) {
    int ligne = 1;
    while (s.Ligne[ligne] != 0)
      ligne = int(std::floor(kNbNombres * r())) + 1;
    s.Ligne[ligne] = k;
  }
  return s;
}

QString troichif(double nombre) {
  QString chiffres = QString::number(std::abs(std::llround(nombre)));
  // The blank six from the end goes in first: one put in before it would shift that place.
  if (chiffres.size() > 6)
    chiffres.insert(chiffres.size() - 6, u' ');
  if (chiffres.size() > 3)
    chiffres.insert(chiffres.size() - 3, u' ');
  return chiffres;
}

QString ligneNombre(double nombre, int16_t niveau) {
  if (niveau != kNiveauDécimaux)
    return QStringLiteral("  ") + troichif(nombre);
  QString texte = platform::numberText(nombre).replace(u'.', u',');
  // The number-to-text form writes no 0 before the comma.
  if (texte.startsWith(QStringLiteral(" ,")))
    texte = QStringLiteral("  0") + texte.mid(1);
  return QStringLiteral("  ") + texte;
}

QString aideDécimale(const QString& ligne) {
  const QString s = ligne.mid(3);
  QString modèle = s.startsWith(u' ') ? QStringLiteral(" 0,000") : QStringLiteral("0,000");
  modèle.replace(0, std::min(s.size(), modèle.size()), s.left(modèle.size()));
  return u'=' + modèle;
}

} // namespace daribolt
