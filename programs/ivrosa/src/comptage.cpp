/*
 * Turns the settings of a counting drill into a line of text and back, tells which settings are
 * refused, draws a sequence from them and words it for the pupil and for the editor. The functions
 * share no state: settings go from LitComptage through RefusDeComptage to TireSuite, whose result
 * feeds the two text builders. TireSuite does not test its settings itself, so RefusDeComptage has
 * to come first, above all to keep a zero step out of a division.
 */
#include "comptage.h"

#include "choixprof.h"

#include "platform/files.h"

#include <cmath>

namespace ivrosa {
namespace {

// The range is tested after rounding, since the rounded value is what gets stored: 32767.4 becomes
// 32767 and passes, 32767.5 becomes 32768 and gives nothing. Halves go to the even neighbour in
// the default rounding mode, so 2.5 gives 2.
std::optional<int16_t> entier16(double v) {
  const double r = std::nearbyint(v);
  if (r < -32768 || r > 32767)
    return std::nullopt;
  return int16_t(r);
}

const QChar kLF(10);

} // namespace

QString Signé(double x) { return platform::numberText(x); }

QString LigneComptage(const ParamComptage& p) {
  QString l;
  // The order of this list is the format of the line, and LitComptage reads the fields by the same
  // positions. The casts give the list a single element type.
  for (double v : {double(p.ModeDépart), double(p.NDépart), double(p.NDépartMax), double(p.OpCompter),
                   double(p.ModePas), p.PasCompter, p.PasMax, double(p.ModeFin), double(p.NCalCompter)})
    l += Signé(v) + u'/';
  return l;
}

std::optional<ParamComptage> LitComptage(const QString& ligne) {
  QStringList champs = ligne.split(u'/');
  // Each field ends with a slash, so the split leaves an empty piece after the last one. An empty
  // line splits into one piece and ends up with no field at all.
  champs.removeLast();
  if (champs.size() < 9)
    return std::nullopt;
  ParamComptage p;
  // The first five fields in line order; their positions here are the field numbers.
  int16_t* entiers[] = {&p.ModeDépart, &p.NDépart, &p.NDépartMax, &p.OpCompter, &p.ModePas};
  for (int i = 0; i < 5; ++i) {
    const std::optional<int16_t> v = entier16(ValeurChamp(champs.at(i)));
    if (!v)
      return std::nullopt;
    *entiers[i] = *v;
  }
  p.PasCompter = ValeurChamp(champs.at(5));
  p.PasMax = ValeurChamp(champs.at(6));
  const std::optional<int16_t> fin = entier16(ValeurChamp(champs.at(7)));
  const std::optional<int16_t> n = entier16(ValeurChamp(champs.at(8)));
  if (!fin || !n)
    return std::nullopt;
  p.ModeFin = *fin;
  p.NCalCompter = *n;
  return p;
}

// The first reason found is returned, so the limits are known to be in order before the test for a
// zero step relies on them.
std::optional<RefusComptage> RefusDeComptage(const ParamComptage& p) {
  if (p.ModeDépart != 0 && p.NDépart >= p.NDépartMax)
    return RefusComptage{QString::fromUtf8("Le nombre de départ maximum doit être plus grand que le minimum."),
                         QStringLiteral("NOMBRE DE DEPART")};
  if (p.ModePas != 0 && p.PasMax <= p.PasCompter)
    return RefusComptage{QString::fromUtf8("Le pas maximum doit être plus grand que le minimum."), QStringLiteral("PAS")};
  // A drawn step runs from the lower limit up to less than the upper one.
  if (p.ModePas == 0 ? p.PasCompter == 0 : (p.PasCompter <= 0 && p.PasMax > 0))
    return RefusComptage{QString::fromUtf8("Le pas ne peut pas être nul."), QStringLiteral("PAS")};
  if (p.OpCompter < 0 || p.OpCompter > 4)
    return RefusComptage{QString::fromUtf8("Impossible de faire ces calculs."), QString()};
  if (p.NCalCompter == 0)
    return RefusComptage{QString::fromUtf8("Le nombre de calculs ne peut être zéro."), QStringLiteral("NOMBRE DE CALCULS")};
  if (p.NCalCompter < 0)
    return RefusComptage{QString::fromUtf8("Le nombre de calculs ne peut pas être négatif."),
                         QStringLiteral("NOMBRE DE CALCULS")};
  return std::nullopt;
}

// The draws are taken in a fixed order: the start if it is drawn, the step if it is drawn, then
// one for each calculation from the seventh on when adding and subtracting are mixed. Fixed
// settings use no draw.
SuiteComptage TireSuite(const ParamComptage& p, const std::function<float()>& rnd) {
  SuiteComptage s;
  s.départ = p.NDépart;
  // The + 1 lets the upper limit come out as well: from 5 to 8 with a draw of 0.9, floor(0.9 × 4)
  // = 3 gives 8.
  if (p.ModeDépart != 0)
    s.départ = p.NDépart + std::floor(double(rnd()) * (double(p.NDépartMax) - p.NDépart + 1));
  s.pas = p.PasCompter;
  if (p.ModePas != 0) {
    // One limit with a decimal point is enough to draw in tenths. From 0.5 to 1.5 with a draw of
    // 0.37, floor(3.7) / 10 = 0.3 gives 0.8. Whole limits 2 and 5 with 0.9 give 2 + floor(2.7) =
    // 4.
    const bool dixièmes = Signé(p.PasCompter).contains(u'.') || Signé(p.PasMax).contains(u'.');
    s.pas = dixièmes ? p.PasCompter + std::floor(10 * (p.PasMax - p.PasCompter) * double(rnd())) / 10
                     : p.PasCompter + std::floor(double(rnd()) * (p.PasMax - p.PasCompter));
    // A step of tenths keeps the one decimal that it shows.
    s.pas = std::round(s.pas * 1e9) / 1e9;
  }
  double v = s.départ;
  for (int i = 1; i <= p.NCalCompter; ++i) {
    // The clamp keeps the index inside the five signs for an operator out of range.
    char signe = "+-+x:"[std::clamp<int>(p.OpCompter, 0, 4)];
    if (p.OpCompter == 1)
      signe = '-';
    else if (p.OpCompter == 2)
      signe = i <= 4 ? '+' : i <= 6 ? '-' : (rnd() < 0.5f ? '+' : '-');
    switch (signe) {
    case '+': v += s.pas; break;
    case '-': v -= s.pas; break;
    case 'x': v *= s.pas; break;
    default: v /= s.pas; break;
    }
    s.signes.push_back(signe);
    s.valeurs.push_back(v);
  }
  return s;
}

QString TexteSimulation(const ParamComptage& p, const SuiteComptage& s) {
  const QString pas = Signé(s.pas), départ = Signé(s.départ), n = Signé(p.NCalCompter);
  const QString réponses = QStringLiteral("REPONSES des ") + n + QStringLiteral(" calculs :");
  QString t;
  switch (p.OpCompter) {
  case 0:
    t = QStringLiteral("Compter de ") + pas + QStringLiteral(" en ") + pas + QStringLiteral(" en partant de ") + départ;
    break;
  case 1: t = QStringLiteral("Enlever ") + pas + QStringLiteral(" en partant de ") + départ; break;
  case 2:
    t = QStringLiteral("Suite de ") + n + QStringLiteral(" additions et soustractions en partant de ") + départ;
    break;
  // No blank is needed after the word because Signé puts one before a number that is not negative.
  case 3: t = QStringLiteral("Multiplier par") + pas + QStringLiteral(" en partant de ") + départ; break;
  default: t = QStringLiteral("Diviser par") + pas + QStringLiteral(" en partant de ") + départ; break;
  }
  t += QStringLiteral(" :") + kLF + kLF + réponses;
  // Cuts the final blank and colon off the heading, so that the step can be added before a new
  // colon.
  if (p.OpCompter == 2)
    t.chop(2), t += QStringLiteral(" avec + ou - ") + pas + QStringLiteral(" :");
  t += QString(2, kLF);
  for (double v : s.valeurs)
    t += Signé(v) + QStringLiteral("   ");
  return t;
}

QString PasOpération(double pas) {
  // Signé writes 0.5 as a blank and .5; trimming, the comma and the added zero turn it into 0,5.
  QString t = Signé(pas).trimmed().replace(u'.', u',');
  if (t.startsWith(u','))
    t.prepend(u'0');
  return t;
}

QString PasConsigne(double pas) {
  QString t = Signé(pas).trimmed();
  if (t.startsWith(u'.'))
    t.prepend(u'0');
  return t;
}

QString Consigne(const ParamComptage& p, const SuiteComptage& s) {
  const QString pas = PasConsigne(s.pas);
  QString c;
  switch (p.OpCompter) {
  case 0:
    c = QStringLiteral("Compte de ") + pas + QStringLiteral(" en ") + pas + QStringLiteral(" en partant de ") +
        Signé(s.départ).trimmed() + u'.';
    break;
  case 1: c = QString::fromUtf8("Enlève ") + pas + QStringLiteral(" au nombre blanc."); break;
  case 2: c = QString::fromUtf8("Fais les calculs affichés dans les cadres rouges."); break;
  case 3: c = QStringLiteral("Multiplie le nombre blanc par ") + pas + u'.'; break;
  default: c = QStringLiteral("Divise le nombre blanc par ") + pas + u'.'; break;
  }
  return kLF + c + QStringLiteral(" Valide avec ENTREE.") + kLF + kLF + QStringLiteral("Tu auras ") +
         Signé(p.NCalCompter) + QStringLiteral(" calculs à faire.");
}

QString RéponseComptage(QString texte) {
  // The point becomes a comma first, so the two tests below need to know only one decimal sign: .5
  // and ,5 both end as 0,5.
  texte = texte.trimmed().replace(u'.', u',');
  if (texte.startsWith(u','))
    texte.prepend(u'0');
  else if (texte.startsWith(QStringLiteral("-,")))
    texte.insert(1, u'0');
  return texte;
}

} // namespace ivrosa
