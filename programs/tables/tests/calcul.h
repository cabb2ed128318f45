#pragma once
// The arithmetic the tests check the games against.
#include <QString>
#include <QStringList>

namespace tables::test {

// The product of "a x b" (blanks around it allowed); -1 for another text.
inline int produit(const QString& op) {
  const QStringList f = op.simplified().split(QStringLiteral(" x "));
  return f.size() == 2 ? f[0].toInt() * f[1].toInt() : -1;
}

// How many multiplications a x b, both factors from 3 to 9, give n.
inline int nbOpérations(int n) {
  int k = 0;
  for (int a = 3; a <= 9; ++a)
    for (int b = 3; b <= 9; ++b)
      k += a * b == n;
  return k;
}

} // namespace tables::test
