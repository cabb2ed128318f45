/*
 * Reads a calculation template into bounds, then draws operations from it as a text and a
 * single-precision result. The drawing code tests no bounds again, so it relies on the refusals of
 * ModèleCalcul::lis. A call to tire goes through tireUneFois, which asks tireTerme for each term.
 * The memory posées_ is written by tire alone, and its entry k is the operation drawn after k
 * answers.
 */
#include "operationsgenerees.h"

#include "lignes.h"

#include "platform/clock.h"
#include "platform/files.h"

#include <cmath>

namespace revision {
namespace {

int décimales(const QString& borne) {
  const int point = borne.indexOf(u'.');
  return point < 0 ? 0 : int(borne.size() - point - 1);
}

QString signe(QChar opérateur) {
  switch (opérateur.unicode()) {
  case u'+': return QStringLiteral(" + ");
  case u'-': return QStringLiteral(" - ");
  case u'*': return QStringLiteral(" x ");
  default: return QStringLiteral(" : ");
  }
}

float applique(QChar opérateur, float a, float b) {
  switch (opérateur.unicode()) {
  case u'+': return a + b;
  case u'-': return a - b;
  case u'*': return a * b;
  default: return a / b;
  }
}

} // namespace

QString texteSimple(float v) { return platform::numberText(double(v), 7); }

ModèleCalcul ModèleCalcul::lis(const QString& t) {
  ModèleCalcul m;
  // The order of the search matters: a '+' wins over a '-', so a sum may have negative bounds, as
  // in "-5 # 5 + 1 # 9 # 12".
  for (const QChar o : {u'+', u'-', u'*', u'/'})
    if (t.contains(o)) {
      m.Opérateur = o;
      break;
    }
  if (m.Opérateur.isNull())
    throw LigneInvalide();
  m.NbOpérateurs = m.Opérateur == u'+' ? int(t.count(u'+')) : 1;
  // At most four terms: more could not be drawn.
  if (m.NbOpérateurs > 3)
    throw LigneInvalide();
  QList<qsizetype> p;
  for (qsizetype k = 0; k < t.size(); ++k)
    if (t[k] == m.Opérateur || t[k] == u'#')
      p << k;
  // In "20 # 30 + 60 # 100 # 12" the cuts are 3, 8, 13 and 19: two for each term, and the number
  // of operations follows the last.
  if (p.size() < 2 * (m.NbOpérateurs + 1))
    throw LigneInvalide();
  qsizetype s = 0;
  for (int i = 0; i <= m.NbOpérateurs; ++i) {
    const QString min = t.mid(s, p[2 * i] - s).trimmed();
    const QString max = t.mid(p[2 * i] + 1, p[2 * i + 1] - p[2 * i] - 1).trimmed();
    if (nombre(max) < nombre(min))
      throw LigneInvalide();
    m.BornesMin << min;
    m.BornesMax << max;
    s = p[2 * i + 1] + 1;
  }
  // Without this refusal tireUneFois would draw zero divisors for ever.
  if (m.Opérateur == u'/' && nombre(m.BornesMin[1]) == 0 && nombre(m.BornesMax[1]) == 0)
    throw LigneInvalide();
  m.NbOpsModèle = std::lround(nombre(t.mid(s)));
  return m;
}

TirageOpérations::Terme TirageOpérations::tireTerme(int i) const {
  const QString& b = modèle_.BornesMin[i];
  const QString& a = modèle_.BornesMax[i];
  const float r = platform::Random::Rnd();
  // The finer bound sets the step: 1.5 and 7.25 give two decimals, so r = 0.5 draws floor(0.5 x
  // 576) + 150 = 438, that is 4.38, shown as "4,38".
  const int d = std::max(décimales(a), décimales(b));
  Terme t;
  if (d == 0) {
    t.valeur = float(std::floor(r * (nombre(a) - nombre(b) + 1)) + nombre(b));
    t.texte = texteSimple(t.valeur).trimmed();
    return t;
  }
  const float échelle = std::pow(10.0f, float(d));
  const float A = float(nombre(a)) * échelle, B = float(nombre(b)) * échelle;
  const float n = std::floor(r * (A - B + 1)) + B;
  t.valeur = n / échelle;
  t.texte = texteSimple(t.valeur).trimmed();
  if (t.texte.startsWith(u'.'))
    t.texte.prepend(u'0');
  const int point = int(t.texte.indexOf(u'.'));
  if (point >= 0)
    t.texte[point] = u',';
  return t;
}

OpérationTirée TirageOpérations::tireUneFois() const {
  for (;;) {
    OpérationTirée o;
    const Terme premier = tireTerme(0), second = tireTerme(1);
    // A zero divisor is drawn again: the template allows another.
    if (modèle_.Opérateur == u'/' && second.valeur == 0)
      continue;
    o.texte = premier.texte + signe(modèle_.Opérateur) + second.texte;
    o.résultat = applique(modèle_.Opérateur, premier.valeur, second.valeur);
    for (int i = 2; i <= modèle_.NbOpérateurs; ++i) {
      const Terme t = tireTerme(i);
      o.texte += QStringLiteral("  +  ") + t.texte;
      o.résultat += t.valeur;
    }
    return o;
  }
}

OpérationTirée TirageOpérations::tire(int faites) {
  int retirages = 0;
  for (;;) {
    const OpérationTirée o = tireUneFois();
    // A call repeated with the same `faites` replaces its own entry, which is therefore left out
    // of the comparison.
    const int vues = std::min<int>(faites, int(posées_.size()));
    if (posées_.mid(0, vues).contains(o.texte)) {
      if (++retirages > 10)
        posées_.fill(QString());
      continue;
    }
    while (posées_.size() <= faites)
      posées_ << QString();
    posées_[faites] = o.texte;
    return o;
  }
}

} // namespace revision
