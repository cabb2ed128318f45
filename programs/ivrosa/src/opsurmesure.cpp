/*
 * Draws arithmetic questions from parameters that the user sets for each operand. A
 * slash-separated line is read into settings, and RefusSM then turns those settings into ranges of
 * whole numbers k to see whether a question is possible. TirageSurMesure repeats that check before
 * it draws, which is why it can rely on every operand giving a value. SérieSM adds a memory of the
 * texts already asked and a count of draws, both kept for the whole series.
 */
#include "opsurmesure.h"

#include "choixprof.h"

#include "platform/files.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ivrosa {
namespace {

double puissance10(int d) { return std::pow(10.0, d); }

// The whole numbers k whose value (k × step, or k ÷ 10^d) lies from the
// minimum to the maximum; a small tolerance keeps a bound that single
// precision holds a little off (0.3 × 10) inside.
struct Plage {
  // Starts empty, with the low bound above the high one.
  double kBas = 0, kHaut = -1;
  double facteur = 1;   // value = k × facteur
  bool vide() const { return kBas > kHaut; }
  double valeurBasse() const { return kBas * facteur; }
  double valeurHaute() const { return kHaut * facteur; }
};

Plage plage(const NombreSM& n) {
  Plage p;
  // A constant never reads its step or decimals, so a step of 0 is harmless here and no division
  // by it takes place. One k with the value itself as factor gives exactly one possible draw.
  if (n.constante()) {
    p.kBas = p.kHaut = 1;
    p.facteur = n.Min;
    return p;
  }
  constexpr double eps = 1e-6;
  if (n.Décim != 0) {
    const int d = int(std::lround(n.PasOuDécim));
    p.facteur = 1 / puissance10(d);
    p.kBas = std::ceil(double(n.Min) * puissance10(d) - eps);
    p.kHaut = std::floor(double(n.Max) * puissance10(d) + eps);
  } else {
    p.facteur = n.PasOuDécim;
    // From 5 to 20 by steps of 4, ceil(1.25) = 2 and floor(5) = 5, so k runs from 2 to 5 and the
    // values are 8, 12, 16 and 20. The minimum itself is no multiple and is never drawn.
    p.kBas = std::ceil(double(n.Min) / n.PasOuDécim - eps);
    p.kHaut = std::floor(double(n.Max) / n.PasOuDécim + eps);
  }
  return p;
}

// How many decimals a value shows in its seven-digit form.
int décimales(float v) {
  const QString t = platform::numberText(v, 7);
  const qsizetype point = t.indexOf(u'.');
  if (point < 0 || t.contains(u'E'))
    return 0;
  return int(t.size() - point - 1);
}

QString signe(GenreSM g) {
  switch (g) {
  case GenreSM::Addition: return QStringLiteral(" + ");
  case GenreSM::Soustraction: return QStringLiteral(" - ");
  case GenreSM::Multiplication: return QStringLiteral(" x ");
  default: return QStringLiteral(" : ");
  }
}

} // namespace

QString NombreLigne(double x) { return platform::numberText(x, 7).trimmed(); }

QString LigneSM(const ParamètresSM& p) {
  QString ligne;
  for (const NombreSM& n : p.nombres)
    for (double v : {double(n.Décim), double(n.Min), double(n.Max), double(n.PasOuDécim)})
      ligne += NombreLigne(v) + u'/';
  return ligne + NombreLigne(p.MargeErr) + u'/' + NombreLigne(p.TempsCal) + u'/';
}

// For one operand, "0/1/100/1/0/20/" splits into seven pieces; dropping the empty last one leaves
// the 4 × 1 + 2 = 6 fields needed. Fields beyond that count are ignored.
std::optional<ParamètresSM> LitLigneSM(const QString& ligne, int nbOpérandes) {
  if (nbOpérandes < 1 || nbOpérandes > kMaxOpérandesSM)
    return std::nullopt;
  QStringList champs = ligne.split(u'/');
  champs.removeLast();   // the text after the last "/" is no field
  const qsizetype nbChamps = 4 * nbOpérandes + 2;
  if (champs.size() < nbChamps)
    return std::nullopt;
  ParamètresSM p;
  for (int i = 0; i < nbOpérandes; ++i) {
    NombreSM n;
    // The flag may be stored as -1 as well as 1; both count as decimal, since the rest of the code
    // tests it against 0.
    n.Décim = int16_t(std::lround(std::clamp(ValeurChamp(champs.at(4 * i)), -1.0, 1.0)));
    n.Min = float(ValeurChamp(champs.at(4 * i + 1)));
    n.Max = float(ValeurChamp(champs.at(4 * i + 2)));
    n.PasOuDécim = float(ValeurChamp(champs.at(4 * i + 3)));
    p.nombres.push_back(n);
  }
  p.MargeErr = float(ValeurChamp(champs.at(nbChamps - 2)));
  p.TempsCal = int16_t(std::clamp(std::lround(ValeurChamp(champs.at(nbChamps - 1))), -32768L, 32767L));
  return p;
}

QString RefusSM(GenreSM genre, const ParamètresSM& p) {
  if (p.nombres.empty() || p.nombres.size() > std::size_t(kMaxOpérandesSM))
    return QString::fromUtf8("Une opération doit avoir de 1 à 5 nombres.");
  std::vector<Plage> plages;
  for (const NombreSM& n : p.nombres) {
    if (n.Min < 0 || n.Max < 0)
      return QString::fromUtf8("Les nombres ne peuvent pas être négatifs.");
    if (n.Min > n.Max)
      return QString::fromUtf8("Le minimum doit être PLUS PETIT que le maximum.");
    // These checks must come before plage(), which divides by the step or raises ten to the count
    // of decimals. A constant skips them because it uses neither.
    if (!n.constante()) {
      if (n.Décim != 0 && (n.PasOuDécim < 1 || n.PasOuDécim > 3 || n.PasOuDécim != std::floor(n.PasOuDécim)))
        return QString::fromUtf8("Un nombre décimal doit avoir 1, 2 ou 3 décimales.");
      if (n.Décim == 0 && !(n.PasOuDécim > 0))
        return QString::fromUtf8("Le pas ne peut pas être nul.");
    }
    const Plage pl = plage(n);
    if (pl.vide())
      return QString::fromUtf8("Aucun nombre ne peut être tiré entre le minimum et le maximum avec ce pas.");
    plages.push_back(pl);
  }
  // The largest result the draws can give.
  double haut = plages.front().valeurHaute();
  // Each operand is taken at the end that makes the result largest: the low end when it is
  // subtracted or divides, the high end otherwise. With 1 to 5 minus 5 to 9, the best case is 5 -
  // 5 = 0, which is refused.
  for (std::size_t i = 1; i < plages.size(); ++i) {
    const Plage& pl = plages[i];
    switch (genre) {
    case GenreSM::Addition: haut += pl.valeurHaute(); break;
    case GenreSM::Soustraction: haut -= pl.valeurBasse(); break;
    case GenreSM::Multiplication: haut *= pl.valeurHaute(); break;
    default:
      if (pl.valeurBasse() <= 0)
        return QString::fromUtf8("Le diviseur peut être égal à 0.");
      haut /= pl.valeurBasse();
    }
  }
  if (!(haut > 0))
    return QString::fromUtf8("Le résultat ne peut jamais être plus grand que 0.");
  return {};
}

QString RefusOpérationSM(int genre, int nbOpérandes, const QString& ligne) {
  // The kind is checked before its cast to GenreSM; Comptage (4) is refused here because it has no
  // sign and no arithmetic result.
  if (genre < 0 || genre > 3)
    return QString::fromUtf8("Cette opération n'est pas une addition, une soustraction, une multiplication ou une division.");
  if (nbOpérandes < 1 || nbOpérandes > kMaxOpérandesSM)
    return QString::fromUtf8("Une opération doit avoir de 1 à 5 nombres.");
  const std::optional<ParamètresSM> p = LitLigneSM(ligne, nbOpérandes);
  if (!p)
    return QString::fromUtf8("Les paramètres de cette opération sont incomplets.");
  return RefusSM(GenreSM(genre), *p);
}

std::optional<float> TireNombre(const NombreSM& n, const std::function<float()>& rnd) {
  if (n.constante())
    return n.Min;
  const Plage p = plage(n);
  if (p.vide())
    return std::nullopt;
  const double nb = p.kHaut - p.kBas + 1;
  // With k from 2 to 5 there are four choices, and a random number of 0.5 gives 2 + floor(2) = 4,
  // or 16 for a step of 4. The min keeps k at the high bound at most, should the product ever
  // reach the count.
  const double k = p.kBas + std::min(std::floor(double(rnd()) * nb), nb - 1);
  if (n.Décim != 0)
    return float(k / puissance10(int(std::lround(n.PasOuDécim))));
  return float(k * n.PasOuDécim);
}

std::optional<Question> TirageSurMesure(GenreSM genre, const ParamètresSM& p, const std::function<float()>& rnd) {
  if (!RefusSM(genre, p).isEmpty())
    return std::nullopt;
  for (int essai = 0; essai < kEssaisSM; ++essai) {
    Question q;
    q.niveauTemps = 0;
    for (std::size_t i = 0; i < p.nombres.size(); ++i) {
      // The optional can be read directly because RefusSM has already ruled out an empty range.
      const float v = *TireNombre(p.nombres[i], rnd);
      if (i < q.opérandes.size())
        q.opérandes[i] = v;
      QString écrit = platform::numberText(v, 7).trimmed();
      if (écrit.startsWith(u'.'))
        écrit.prepend(u'0');
      q.texte += écrit + signe(genre);
      // The first operand starts the result; applying the sign to it would subtract it from 0 or
      // divide 0 by it.
      if (i == 0) {
        q.résultat = v;
        continue;
      }
      switch (genre) {
      case GenreSM::Addition: q.résultat += v; break;
      case GenreSM::Soustraction: q.résultat -= v; break;
      case GenreSM::Multiplication: q.résultat *= v; break;
      default: q.résultat /= v; break;
      }
    }
    if (q.résultat > 0 && décimales(q.résultat) <= 3) {
      // Every operand was followed by a three-character sign. Removing two characters leaves one
      // trailing blank, so "12 + 5 + " becomes "12 + 5 ", the form Question describes.
      q.texte.chop(2);
      return q;
    }
  }
  // Settings accepted by RefusSM can still end here: the constants 1 : 3 are above 0 but never
  // have three decimals or fewer. Callers must handle the empty result.
  return std::nullopt;
}

std::optional<Question> SérieSM::Tirage(int noQuestion, const std::function<float()>& rnd) {
  for (;;) {
    std::optional<Question> q = TirageSurMesure(genre_, p_, rnd);
    if (!q)
      return std::nullopt;
    ++nbTirages_;
    if (std::find(historique_.begin(), historique_.end(), q->texte) != historique_.end()) {
      // Forgetting every text lets the next draw through whatever it is, so the loop ends even
      // when the settings allow a single question. With the constants 2 + 3, draw 1 is question 0,
      // draws 2 to 101 are repeats, the last of them clears the history, and draw 102 is accepted.
      if (nbTirages_ > 100)
        historique_.fill(QString());
      continue;
    }
    if (noQuestion >= 0 && noQuestion < int(historique_.size()))
      historique_[std::size_t(noQuestion)] = q->texte;
    return q;
  }
}

std::optional<int16_t> VitesseSM(int secondes) {
  if (secondes < 0)
    return std::nullopt;
  if (secondes <= 3)
    return int16_t(10);
  if (secondes >= 20)
    return int16_t(1);
  // Integer division pairs the seconds: 4 and 5 give 9, 18 and 19 give 2.
  return int16_t(11 - secondes / 2);
}

} // namespace ivrosa
