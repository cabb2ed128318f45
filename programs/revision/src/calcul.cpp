#include "calcul.h"

#include "lignes.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <QList>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace revision {
namespace {

// ---- the calculator ----------------------------------------------------------------

// An operation read as signs and numbers: a sign is one of + - * / ( ),
// a number the value of the text between two signs (a blank text is no
// number).
struct Elément {
  QChar signe;   // null for a number
  float valeur = 0;
};
using Eléments = QList<Elément>;

bool estSigne(QChar c) { return QStringLiteral("x:*+-/()").contains(c); }

QChar signeLu(QChar c) {
  if (c == u'x')
    return u'*';
  if (c == u':')
    return u'/';
  return c;
}

Eléments découpe(const QString& texte) {
  Eléments e;
  QString nombreLu;
  const auto fin = [&] {
    if (!nombreLu.trimmed().isEmpty())
      e << Elément{QChar(), float(nombre(nombreLu))};
    nombreLu.clear();
  };
  for (const QChar c : texte) {
    if (estSigne(c)) {
      fin();
      e << Elément{signeLu(c)};
    } else {
      nombreLu += c;
    }
  }
  fin();
  return e;
}

Calcul refus(const char* message, const char* titre) {
  return {Calcul::Refusé, {}, QString::fromUtf8(message), QString::fromUtf8(titre), platform::vbOKOnly};
}

Calcul déclin() {
  return {Calcul::Décliné, {},
          QString::fromUtf8("Ecrivez vous-même le résultat dans la fenêtre violette."), {},
          platform::vbOKOnly | platform::vbInformation};
}

// The value of signs and numbers without parentheses, left to right: the
// operations this calculator takes are those whose value that order gives
// (sums with one subtraction; a product with one division).
struct Valeur {
  Calcul refus;   // its issue is Accepté when there is a value
  float valeur = 0;
};

Valeur évalue(const Eléments& e) {
  int plus = 0, moins = 0, fois = 0, divise = 0;
  for (const Elément& x : e) {
    plus += x.signe == u'+';
    moins += x.signe == u'-';
    fois += x.signe == u'*';
    divise += x.signe == u'/';
  }
  if ((fois && (plus || moins)) || (divise && (plus || moins)) || fois > 1 || moins > 1 || divise > 1)
    return {déclin()};
  // An empty number between two signs, or before the first, is 0.
  QList<float> nombres{0};
  QList<QChar> signes;
  bool nombreLu = false;
  for (const Elément& x : e) {
    if (!x.signe.isNull()) {
      signes << x.signe;
      nombres << 0;
      nombreLu = false;
    } else if (nombreLu) {   // two numbers that no sign separates: "2 (3 + 4)"
      return {refus("Il manque un signe opératoire entre deux nombres.", "E R R E U R")};
    } else {
      nombres.back() = x.valeur;
      nombreLu = true;
    }
  }
  float v = nombres[0];
  for (qsizetype i = 0; i < signes.size(); ++i) {
    const float n = nombres[i + 1];
    if (signes[i] == u'+')
      v += n;
    else if (signes[i] == u'-')
      v -= n;
    else if (signes[i] == u'*')
      v *= n;
    else if (n == 0)
      return {refus("Une division par zéro est impossible.", "E R R E U R")};
    else
      v /= n;
  }
  if (!std::isfinite(v))
    return {refus("Le résultat de cette opération est trop grand.", "E R R E U R")};
  return {{Calcul::Accepté, {}, {}, {}, 0}, v};
}

QString texteDuRésultat(float v) {
  const QString s = platform::numberText(v, 7);
  return v > 0 && v < 1 ? QStringLiteral("0") + s.trimmed() : s;
}

// ---- the templates -------------------------------------------------------------------

ExemplesCalcul refusModèle(const QString& message, int icône, const QString& titre = {}) {
  return {false, {}, message, titre, platform::vbOKOnly | icône};
}

ExemplesCalcul ininterprétable() {
  return refusModèle(QStringLiteral("Opération impossible à interpréter"), platform::vbCritical);
}

bool estBorne(const QString& texte) {
  static const QRegularExpression forme(QStringLiteral(R"(^\s*(\d+\.?\d*|\.\d+)\s*$)"));
  return forme.match(texte).hasMatch();
}

int décimales(const QString& borne) {
  const QString t = borne.trimmed();
  const qsizetype point = t.indexOf(u'.');
  return point < 0 ? 0 : int(t.size() - point - 1);
}

// A number between the two bounds, on the grid of the more precise one,
// every value of the grid with the same chance.
float tire(const QString& bas, const QString& haut) {
  const int d = std::max(décimales(bas), décimales(haut));
  const float échelle = std::pow(10.0f, float(d));
  const float b = std::round(float(nombre(bas)) * échelle);
  const float h = std::round(float(nombre(haut)) * échelle);
  const float r = platform::Random::Rnd();
  return (std::floor(r * (h - b + 1)) + b) / échelle;
}

} // namespace

Calcul CalculeOpération(const QString& opération) {
  Eléments e = découpe(opération);
  const auto signes = std::count_if(e.begin(), e.end(), [](const Elément& x) { return !x.signe.isNull(); });
  if (signes > 10)
    return refus("Cette opération est trop compliquée.", "ATTENTION");
  if (signes == 0)
    return refus("Il n'y a pas de signe opératoire. ", "E R R E U R");
  const auto position = [&e](char16_t signe) {
    for (qsizetype i = 0; i < e.size(); ++i)
      if (e[i].signe == signe)
        return i;
    return qsizetype(-1);
  };
  // Each parenthesised group gets its value, then the rest is read as an
  // operation of its own.
  for (qsizetype o = position(u'('), c = position(u')'); o >= 0 || c >= 0; o = position(u'('), c = position(u')')) {
    if (o < 0 || c < o)
      return refus("Il manque une parenthèse.", "PARENTHESE MANQUANTE");
    const Eléments groupe = e.mid(o + 1, c - o - 1);
    if (std::any_of(groupe.begin(), groupe.end(), [](const Elément& x) { return x.signe == u'('; }))
      return refus("Il manque une parenthèse.", "PARENTHESE MANQUANTE");
    const Valeur v = évalue(groupe);
    if (v.refus.issue != Calcul::Accepté)
      return v.refus;
    e.remove(o, c - o + 1);
    e.insert(o, Elément{QChar(), v.valeur});
  }
  if (std::all_of(e.begin(), e.end(), [](const Elément& x) { return x.signe.isNull(); }))
    return e.size() > 1 ? refus("Il manque un signe opératoire entre deux nombres.", "E R R E U R")
                        : refus("Il n'y a pas de signe opératoire. ", "E R R E U R");
  const Valeur v = évalue(e);
  if (v.refus.issue != Calcul::Accepté)
    return v.refus;
  return {Calcul::Accepté, texteDuRésultat(v.valeur), {}, {}, 0};
}

ExemplesCalcul ExemplesModèle(const QString& modèle) {
  QChar signe;
  for (const QChar s : {u'+', u'-', u'*', u'/'})
    if (modèle.contains(s)) {
      signe = s;
      break;
    }
  if (signe.isNull())
    return refusModèle(QString::fromUtf8("Aucun signe opératoire n'a été écrit."), platform::vbCritical);
  // One operation sign only, and a sign other than "+" once.
  const int nbSignes = int(modèle.count(signe));
  for (const QChar s : {u'+', u'-', u'*', u'/'})
    if ((s != signe && modèle.contains(s)) || (signe != u'+' && nbSignes > 1))
      return refusModèle(QString::fromUtf8("Impossible de traiter cette opération."), platform::vbCritical,
                         QStringLiteral("SIGNES OPERATOIRES INCOMPATIBLES"));
  if (nbSignes > 3)
    return refusModèle(QString::fromUtf8("Plus de 4 nombres à additionner mentalement me semble un maximum."),
                       platform::vbExclamation);
  // The separators must come as "# S # S ... # #": each term's two bounds,
  // then the count.
  QList<qsizetype> séparateurs;
  QString suite;
  for (qsizetype i = 0; i < modèle.size(); ++i)
    if (modèle[i] == u'#' || modèle[i] == signe) {
      séparateurs << i;
      suite += modèle[i] == u'#' ? u'#' : u'S';
    }
  QString attendue;
  for (int k = 0; k < nbSignes; ++k)
    attendue += QStringLiteral("#S");
  if (suite != attendue + QStringLiteral("##"))
    return ininterprétable();
  QStringList bas, haut;
  qsizetype début = 0;
  for (int k = 0; k <= nbSignes; ++k) {
    bas << modèle.mid(début, séparateurs[2 * k] - début);
    début = séparateurs[2 * k] + 1;
    haut << modèle.mid(début, séparateurs[2 * k + 1] - début);
    début = séparateurs[2 * k + 1] + 1;
  }
  for (int k = 0; k <= nbSignes; ++k)
    if (!estBorne(bas[k]) || !estBorne(haut[k]) || nombre(haut[k]) > 1e7)
      return ininterprétable();
  const double compte = std::nearbyint(nombre(modèle.mid(début)));
  if (compte > std::numeric_limits<int16_t>::max())
    return ininterprétable();
  if (compte < 1)
    return refusModèle(QString::fromUtf8("Le nombre d'opérations est ") + platform::numberText(compte) + u'.', 0,
                       QStringLiteral("IMPOSSIBLE"));
  for (int k = 0; k <= nbSignes; ++k)
    if (nombre(haut[k]) < nombre(bas[k]))
      return refusModèle(bas[k] + QString::fromUtf8(" doit être un minimum et ") + haut[k] +
                             QString::fromUtf8(" un maximum."),
                         platform::vbCritical);
  if (signe == u'-' && nombre(haut[1]) > nombre(bas[0]))
    return refusModèle(bas[0] + QString::fromUtf8(" est inférieur à ") + haut[1] +
                           QString::fromUtf8(". Cela risque de créer des soustractions avec résultat négatif."),
                       platform::vbCritical);
  if (signe == u'/' && (bas[1].contains(u'.') || haut[1].contains(u'.')))
    return refusModèle(QString::fromUtf8("Un diviseur décimal n'est pas conseillé dans une opération de calcul "
                                         "mental."),
                       platform::vbExclamation);
  // The player draws its own operations from the template: a divisor that
  // may be 0 would ask the pupil for a division by zero.
  if (signe == u'/' && nombre(bas[1]) == 0)
    return refusModèle(QString::fromUtf8("Le diviseur ne doit pas pouvoir être égal à 0 : une division par zéro "
                                         "est impossible."),
                       platform::vbCritical);
  ExemplesCalcul r;
  r.accepté = true;
  r.style = platform::vbOKCancel | platform::vbInformation;
  r.titre = QStringLiteral("Exemples de ") + platform::numberText(compte) +
            QStringLiteral(" opérations. Si elles vous conviennent, cliquez sur OK.");
  for (int n = 0; n < int(compte); ++n) {
    for (int k = 0; k <= nbSignes; ++k) {
      if (k > 0)
        r.exemples += signe;
      r.exemples += platform::numberText(tire(bas[k].trimmed(), haut[k].trimmed()), 7);
    }
    r.exemples += u'\n';
  }
  return r;
}

} // namespace revision
