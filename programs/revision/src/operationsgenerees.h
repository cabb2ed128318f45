#pragma once
// The operations of a mental-calculation template such as
// "20 # 30 + 60 # 100 # 12": the operator, the bounds of each term (their
// decimals give the step of the draw) and the number of operations. The
// draw is in single precision and remembers the operations already shown,
// so that one is not asked twice while the template allows another.
#include <QChar>
#include <QString>
#include <QStringList>

namespace revision {

struct ModèleCalcul {
  QChar Opérateur;           // '+', '-', '*' or '/'
  int NbOpérateurs = 0;      // the operation has NbOpérateurs + 1 terms
  QStringList BornesMin, BornesMax;
  int NbOpsModèle = 0;
  // Throws LigneInvalide for a template it cannot play: no operator, fewer
  // "#" than its terms need, more than four terms, an upper bound below the
  // lower, or a divisor that can only be 0. A bound or a count that is not a
  // number reads 0.
  static ModèleCalcul lis(const QString& modèle);
};

struct OpérationTirée {
  QString texte;       // "23 + 71", "13,57 - 7,3"
  float résultat = 0;
};

class TirageOpérations {
public:
  explicit TirageOpérations(ModèleCalcul modèle) : modèle_(std::move(modèle)) {}
  const ModèleCalcul& modèle() const { return modèle_; }
  // Draws the operation that follows `faites` operations answered, never
  // one of those already shown until more than ten repeats have emptied the
  // memory, never one whose divisor is 0.
  OpérationTirée tire(int faites);

private:
  struct Terme {
    QString texte;
    float valeur = 0;
  };
  Terme tireTerme(int i) const;
  OpérationTirée tireUneFois() const;
  ModèleCalcul modèle_;
  QStringList posées_;
};

// A single-precision value as the sheet writes it: " 6.27", "-2", " .5".
QString texteSimple(float v);

} // namespace revision
