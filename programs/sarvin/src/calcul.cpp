/*
 * Examines a typed calculation and returns an accepted value, a message box or a division by zero.
 * AnalyseCalcul runs Examine, which cuts the line at its signs, replaces a group in parentheses by
 * its value and starts again until one operation is left, then compares the result with the
 * expected one. A wrong result goes to DiagOpération or DiagConversion; a right addition may still
 * have its numbers checked by VérifNombres. Impossible and DivisionParZéro are thrown during the
 * evaluation and turned into results in AnalyseCalcul. Nothing is kept between calls.
 */
#include "calcul.h"

#include "probleme.h"

#include "platform/files.h"

#include <algorithm>
#include <cmath>

namespace sarvin {
namespace {

QString u8(const char* texte) { return QString::fromUtf8(texte); }

constexpr double kTolérance = 0.0001;
// A line records at most ten signs; more cannot be examined.
constexpr int kMaxSignes = 10;
const QString kSignes = QStringLiteral("x:*+-/()");

// The difference is rounded to single precision before the comparison, like the values themselves.
bool Égal(double attendu, double v) { return std::fabs(double(float(attendu - v))) <= kTolérance; }

struct Signe {
  QChar c;
  qsizetype pos;
};

// The line cannot be examined: refused with the box that says so.
struct Impossible {};
// Thrown for a nonzero number divided by zero; 0 : 0 is Impossible instead.
struct DivisionParZéro {};

std::vector<Signe> Signes(const QString& texte) {
  std::vector<Signe> s;
  for (qsizetype i = 0; i < texte.size(); ++i)
    if (kSignes.contains(texte.at(i)))
      s.push_back({texte.at(i), i});
  return s;
}

bool EstParenthèse(QChar c) { return c == u'(' || c == u')'; }

// The value of a text by its first sign; the other signs only cut terms.
float EvalueCalcul(const QString& texte, const std::vector<Signe>& signes) {
  // With no sign, or with a parenthesis first, there is no operation to compute. Past this test at
  // least one sign exists, so termes has at least two entries.
  if (signes.empty() || EstParenthèse(signes.front().c))
    return 0;
  // Stricter than the test in Examine, which lets ten signs through: a text computed here has nine
  // at most.
  if (signes.size() >= std::size_t(kMaxSignes))
    throw Impossible{};
  std::vector<double> termes;
  qsizetype début = 0;
  for (const Signe& s : signes) {
    // An empty piece reads as 0, so "-2" is computed as 0 - 2.
    termes.push_back(LitNombre(texte.mid(début, s.pos - début)));
    début = s.pos + 1;
  }
  termes.push_back(LitNombre(texte.mid(début)));
  double v = 0;
  switch (signes.front().c.unicode()) {
  // An addition takes in all the terms, rounding to single precision at each step. The other
  // operations use the first two terms: in a group, "5+2-1" gives 8 and "2x3x4" gives 6.
  case u'+': {
    float somme = 0;
    for (double t : termes)
      somme = float(double(somme) + t);
    v = somme;
    break;
  }
  case u'x':
  case u'*': v = termes[0] * termes[1]; break;
  case u'-': v = termes[0] - termes[1]; break;
  default:
    if (termes[1] == 0) {
      if (termes[0] == 0)
        throw Impossible{};
      throw DivisionParZéro{};
    }
    v = termes[0] / termes[1];
  }
  const float f = float(v);
  // A result too large for single precision becomes infinite and is refused.
  if (!std::isfinite(f))
    throw Impossible{};
  return f;
}

Boîte Refus(const char* titre, int couleur, const char* texte) { return {u8(titre), couleur, u8(texte)}; }

// Leaves fin at its default, Boîte, so the form shows the box and the line stays to be corrected.
Examen Refusé(Boîte b) {
  Examen e;
  e.boîte = std::move(b);
  return e;
}

Examen Accepté(float v) {
  Examen e;
  e.fin = Examen::Fin::Acceptée;
  e.valeur = v;
  return e;
}

enum class Groupe { Addition, Soustraction, Multiplication, Division, Autre };

Groupe GroupeDe(int16_t type) {
  switch (type) {
  case 1: case 5: case 6: case 7: case 8: return Groupe::Addition;
  case 2: return Groupe::Soustraction;
  case 3: case 9: case 10: case 11: case 15: case 17: return Groupe::Multiplication;
  case 4: case 12: case 13: case 14: case 16: case 18: case 19: return Groupe::Division;
  default: return Groupe::Autre;
  }
}

// The number of "+" expected: 1 for kind 1, then 2 for kind 5 up to 5 for kind 8. It is meaningful
// for the addition kinds alone, which DiagOpération checks first.
int PlusAttendus(int16_t type) { return type == 1 ? 1 : type - 3; }

// L is a copy because each round may rewrite it with the value of a group.
Examen Examine(QString L, const CalculEnCours& calcul) {
  const int16_t k = calcul.TypeCalcul;
  const double E = calcul.Attendu;
  // Stays true over the rounds, while groupe is worked out afresh for the line as it then stands.
  bool avecParenthèses = false;
  for (;;) {
    // LitNombre knows only the point, so without this "12,5" would be read as 12.
    L.replace(u',', u'.');
    const std::vector<Signe> signes = Signes(L);
    if (signes.size() > std::size_t(kMaxSignes))
      throw Impossible{};
    bool groupe = false;
    for (std::size_t n = 0; n < signes.size(); ++n) {
      if (EstParenthèse(signes[n].c))
        groupe = avecParenthèses = true;
      // Without a group, several signs are allowed only if they are all "+": "2+3+4" passes and
      // "2+3x4" is refused. Once a parenthesis is met the test stops; what lies outside the group
      // is tested on the next round, after the replacement.
      if (n > 0 && !groupe && (signes[n].c != u'+' || signes[0].c != u'+'))
        throw Impossible{};
    }
    if (EstConversion(k)) {
      if (!signes.empty())
        return Refusé(Refus("Attention, conversion", 12,
                            "\nEcris le résultat de la conversion.\nExemple : si tu dois convertir 1,5 m en cm, tu dois "
                            "écrire 150."));
      const float v = float(LitNombre(L));
      if (Égal(E, v))
        return Accepté(v);
      return Refusé({u8("Attention"), 12, u'\n' + DiagConversion(L, calcul.Attendu)});
    }
    if (signes.empty()) {
      const float v = float(LitNombre(L));
      if (std::fabs(double(float(E - v))) < kTolérance) {
        Examen e = Refusé(Refus("Attention", 8,
                                "\nTu as écrit le résultat de l'opération. Bravo!\nMais je veux que tu écrives une opération."));
        // The right result typed without an operation is refused, but the move is given back.
        e.coupRendu = true;
        return e;
      }
      return Refusé(Refus("Erreur", 12,
                          "\nTu n'as pas écrit une opération. Exemple d'opérations : 569 + 57  ou  45 - 12  ou 87 x 8  "
                          "ou  597 : 12"));
    }
    float v = 0;
    if (!groupe) {
      v = EvalueCalcul(L, signes);
    } else {
      const qsizetype p1 = L.indexOf(u'('), p2 = L.indexOf(u')');
      if (p1 < 0 || p2 < 0)
        return Refusé(Refus("Parenthèse manquante", 8, "\n\nIl manque une parenthèse."));
      // A ")" before its "(", or a group that neither opens nor ends the line.
      if (p2 < p1 || (p1 > 0 && !L.mid(p2 + 1).trimmed().isEmpty()))
        throw Impossible{};
      const QString texteGroupe = L.mid(p1 + 1, p2 - p1 - 1);
      const float vg = EvalueCalcul(texteGroupe, Signes(texteGroupe));
      // "(3x2)+(5x2)" becomes " 6+(5x2)", then " 6+ 10", and the third round finds 16. The blank
      // that TexteNombre puts before a positive number does no harm, as LitNombre skips it.
      L = p1 == 0 ? TexteNombre(vg) + L.mid(p2 + 1) : L.left(p1) + TexteNombre(vg);
      // If no sign is left, the group was the whole line. Another round would take its value for a
      // result typed alone, so vg is kept as the value instead.
      if (!Signes(L).empty())
        continue;
      v = vg;
    }
    // L is the reduced line here: for "(3+4)x2" the diagnosis sees the "x" and not the "+".
    if (!Égal(E, v))
      return Refusé({u8("Attention ?"), 9, u'\n' + DiagOpération(L, k)});
    // After a group the check is skipped, because L then holds a computed value that need not be
    // among the known numbers.
    if ((k == 1 || (k >= 5 && k <= 9)) && !avecParenthèses) {
      if (const auto nombre = VérifNombres(L, calcul))
        return Refusé({u8("Attention"), 8,
                       u8("\n\nJe ne crois pas que le nombre ") + *nombre + u8(" existe dans ce problème.")});
    }
    return Accepté(v);
  }
}

} // namespace

QString TexteDivisionParZéro() { return u8("Ce que tu as écrit correspond à une division par zéro."); }
QString TitreDivisionParZéro() { return u8("ERREUR"); }

Examen AnalyseCalcul(const QString& ligne, const CalculEnCours& calcul) {
  try {
    return Examine(ligne, calcul);
  } catch (const DivisionParZéro&) {
    Examen e;
    e.fin = Examen::Fin::DivisionParZéro;
    return e;
  } catch (const Impossible&) {
    return Refusé(Refus("Erreur", 12, "\n\nCette opération est impossible."));
  }
}

// Reading stops at the first character that does not fit: "12 x" gives 12 and "1.5.2" gives 1.5. A
// minus sign does not fit either, so the result is never negative. Digits outside ASCII are
// refused, though isDigit accepts them.
double LitNombre(const QString& texte) {
  qsizetype i = 0;
  while (i < texte.size() && texte.at(i) == u' ')
    ++i;
  QString chiffres;
  bool point = false;
  for (; i < texte.size(); ++i) {
    const QChar c = texte.at(i);
    if (c == u'.' && !point)
      point = true;
    else if (!c.isDigit() || c.unicode() > 127)
      break;
    chiffres += c;
  }
  bool ok = false;
  const double v = chiffres.toDouble(&ok);
  return ok ? v : 0;
}

QString TexteNombre(double v) { return platform::numberText(double(float(v)), 7); }

QString TexteValeurCalcul(float v) {
  QString t = TexteNombre(v);
  const qsizetype point = t.indexOf(u'.');
  // Covers both " .5" and "-.5", which become " 0.5" and "-0.5"; "10.5" has a digit before its
  // point and is left alone.
  if (point >= 0 && (point == 0 || !t.at(point - 1).isDigit()))
    t.insert(point, u'0');
  return t;
}

QString DiagOpération(const QString& texte, int16_t typeCalcul) {
  // Each kind of sign has its own decimal place, so S counts them apart: "a+b+c" gives 2 and
  // "a+b-c" gives 11. Examine passes lines of at most nine signs, so no place overflows into the
  // next.
  int16_t S = 0;
  for (QChar c : texte) {
    switch (c.unicode()) {
    case u'+': S += 1; break;
    case u'-': S += 10; break;
    case u'*':
    case u'x': S += 100; break;
    case u'/':
    case u':': S += 1000; break;
    default: break;
    }
  }
  const Groupe g = GroupeDe(typeCalcul);
  const char* bien = "Mais vérifie bien les nombres que tu as écrits.";
  if (g == Groupe::Autre)
    return u8("Ce n'est pas une addition qu'il faut faire.");
  if (S >= 1 && S <= 9) {
    if (g != Groupe::Addition)
      return u8("Ce n'est pas une addition qu'il faut faire.");
    // For kind 6, which expects 3 signs, S = 3 is right, 2 lacks one number, 1 lacks several and 4
    // has too many.
    const int E = PlusAttendus(typeCalcul);
    if (S == E)
      return u8("C'est bien une addition qu'il faut faire. ") + u8(bien);
    if (S == E - 1)
      return u8("L'opération est bien une addition. Mais il manque un nombre.");
    if (S < E)
      return u8("L'opération est bien une addition. Mais il manque plusieurs nombres.");
    return u8("L'opération est bien une addition. Mais tu as écrit trop de nombres.");
  }
  struct Colonne {
    int16_t S;
    Groupe groupe;
    const char* nom;
  };
  for (const Colonne& c : {Colonne{10, Groupe::Soustraction, "soustraction"}, Colonne{100, Groupe::Multiplication, "multiplication"},
                           Colonne{1000, Groupe::Division, "division"}}) {
    // The match is exact, so one sign is recognised but "8-3-2", with S = 20, falls through to the
    // last message.
    if (S == c.S)
      return g == c.groupe ? u8("C'est bien une ") + u8(c.nom) + u8(" qu'il faut faire. ") + u8(bien)
                           : u8("Ce n'est pas une ") + u8(c.nom) + u8(" qu'il faut faire.");
  }
  return u8("Je suis incapable de comprendre cette opération.");
}

QString DiagConversion(const QString& texte, float attendu) {
  // Only lengths are compared. When 150 is expected, 105 is blamed on the digits and 15 on the
  // conversion itself.
  const qsizetype L1 = texte.trimmed().size();
  const qsizetype L2 = TexteNombre(attendu).remove(u' ').size();
  if (L1 == L2)
    return u8("Je crois que tu t'es trompé(e) dans les chiffres de la conversion.");
  return u8("Je crois que tu t'es trompé(e) dans la conversion.\nUtilise le tableau de conversion.");
}

std::optional<QString> VérifNombres(const QString& texte, const CalculEnCours& calcul) {
  for (const QString& morceau : texte.split(u'+')) {
    const double v = LitNombre(morceau);
    // Results of the way count as known too, since an addition may reuse what an earlier
    // calculation gave.
    auto proche = [v](float x) { return std::fabs(v - double(x)) < kTolérance; };
    const bool connu = std::any_of(calcul.Valeur.begin(), calcul.Valeur.end(), proche) ||
                       std::any_of(calcul.RésultatsFaçon.begin(), calcul.RésultatsFaçon.end(), proche);
    if (!connu)
      return morceau;
  }
  return std::nullopt;
}

QString LigneCalculFait(const QString& texteEtape, float valeur, const QString& libellé) {
  return texteEtape + u8(" = ") + TexteValeurCalcul(valeur) + u8("  ") + libellé + u'\n';
}

Boîte BoîteFinCalculs(int coups, int calculs, float réponse, const QString& libellé) {
  QString t = u8("\nTu as trouvé en ") + TexteNombre(coups) + (coups == 1 ? u8(" coup.") : u8(" coups."));
  t += coups == calculs ? u8("\n P A R F A I T.") : u8("\n Mais tu aurais pu trouver en ") + TexteNombre(calculs) + u'.';
  return {u8("CALCULS TERMINES . Réponse : ") + TexteNombre(réponse) + u' ' + libellé, 8, t, u8("Suite")};
}

} // namespace sarvin
