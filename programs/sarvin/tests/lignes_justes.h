#pragma once
// The line a pupil who knows the way types for a calculation: its operands
// joined by its sign, or for a conversion the converted number.
#include "calcul.h"
#include "probleme.h"

#include <map>

namespace sarvin::test {

inline QString LigneJuste(const Calcul& c, const std::vector<float>& opérandes, float attendu) {
  if (EstConversion(c.TypeCalcul))
    return TexteNombre(attendu);
  auto o = [&](std::size_t i) { return TexteNombre(i < opérandes.size() ? opérandes[i] : 0.f).trimmed(); };
  static const std::map<int, const char*> facteur = {{9, "x3.14"}, {10, "x2"},   {11, "x4"},    {12, ":3.14"},
                                                     {13, ":2"},   {14, ":4"},   {15, "x100"},  {16, ":100"},
                                                     {17, "x1000"}, {18, ":1000"}, {19, ":3"}};
  switch (c.TypeCalcul) {
  case 2: return o(0) + u'-' + o(1);
  case 3: return o(0) + u'x' + o(1);
  case 4: return o(0) + u':' + o(1);
  case 1: case 5: case 6: case 7: case 8: {
    QStringList termes;
    for (std::size_t i = 0; i < opérandes.size(); ++i)
      termes << o(i);
    return termes.join(u'+');
  }
  default: return o(0) + QString::fromUtf8(facteur.at(c.TypeCalcul));
  }
}

} // namespace sarvin::test
