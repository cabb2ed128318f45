/*
 * Applies the trainer's rules to plain values; the tallies are the one thing that changes between
 * calls. Colouring rewrites the caller's Grille in place and paints the primes last, so that they
 * stay red over the colour of any table. For the all-products exercise, Multiplications lists what
 * is to be found, LitCalcul turns typed text into two factors, and RetireProduit strikes an
 * accepted product off the list.
 */
#include "multiplication.h"

#include "methode.h"
#include "operations.h"

#include "platform/appearance.h"

#include <cmath>
#include <limits>

namespace ivrosa::mult {

using platform::u;

Tallies& tallies() {
  // Built zeroed at the first call; callers get a reference and change the counts in place.
  static Tallies t;
  return t;
}

namespace {

bool vert(Couleur c) { return c == Couleur::Vert || c == Couleur::VertClair; }

void premiersEnRouge(Grille& g) {
  for (int n : {2, 3, 5, 7})
    g.cases[std::size_t(n)] = Couleur::Rouge;
}

void colorieTablesConnues(Grille& g, const Tables& tables) {
  for (int n = 4; n <= 99; ++n)
    for (int d = 2; d <= 9; ++d)
      if (n % d == 0)
        g.cases[std::size_t(n)] = Couleur::Vert;
  // The tables go in rising order and yellow is final, so a multiple of a ticked table ends
  // yellow. Otherwise the largest divisor up to 9 decides: with nothing ticked, 28 is light green
  // for 2 (28 / 2 = 14), then green for 4 and 7. Primes from 11 on keep the colour they came with.
  for (int d = 2; d <= 9; ++d)
    for (int n = 4; n <= 99; ++n) {
      Couleur& c = g.cases[std::size_t(n)];
      if (n % d != 0 || c == Couleur::Jaune)
        continue;
      if (!tables[std::size_t(d - 2)])
        c = n / d > 9 ? Couleur::VertClair : Couleur::Vert;
      else
        c = vert(c) ? Couleur::Jaune : Couleur::VertClair;
    }
  g.remarque.clear();
}

void colorieTablesÀÉtudier(Grille& g, const Tables& tables) {
  for (int n = 4; n <= 99; ++n)
    g.cases[std::size_t(n)] = Couleur::Gris;
  int premierCommun = 0, cochées = 0;
  for (int t = 2; t <= 9; ++t) {
    if (!tables[std::size_t(t - 2)])
      continue;
    ++cochées;
    for (int k = 1; k * t <= 99 && k <= 50; ++k) {
      Couleur& c = g.cases[std::size_t(k * t)];
      // Already green means that an earlier table reached this cell. For tables 4 and 6 the first
      // such cell is 12, their least common multiple, which the remark then names.
      if (vert(c)) {
        c = Couleur::Jaune;
        if (premierCommun == 0)
          premierCommun = k * t;
      } else {
        c = k > 9 ? Couleur::VertClair : Couleur::Vert;
      }
    }
  }
  g.remarque = cochées == 2 ? u("En Jaune on a les multiples de ") + S(premierCommun) : QString();
}

QString sansBlancs(QString texte) { return SupprimeEspaces(texte); }

// The whole number the text begins with (0 when it begins with no digit),
// or nothing when it passes the 16-bit range of the trainer's numbers.
std::optional<int> nombreEnTête(const QString& texte) {
  long long n = 0;
  for (QChar c : texte) {
    if (!c.isDigit())
      break;
    n = n * 10 + c.digitValue();
    // Tested after each digit, so n stays far below overflow however long the text is.
    if (n > std::numeric_limits<int16_t>::max())
      return std::nullopt;
  }
  return int(n);
}

} // namespace

Grille grilleInitiale() {
  Grille g;
  g.cases.fill(Couleur::Gris);
  for (int n : {2, 3, 5})
    g.cases[std::size_t(n)] = Couleur::Rouge;
  return g;
}

void colorie(Grille& g, int niveau, const Tables& tables) {
  if (niveau == 1)
    colorieTablesConnues(g, tables);
  else if (niveau == 2)
    colorieTablesÀÉtudier(g, tables);
  premiersEnRouge(g);
}

std::optional<std::array<CaseTreillis, 21>> treillis(const Tables& tables) {
  int p = 0, q = 0, cochées = 0;
  for (int t : {2, 3, 5, 7}) {
    if (!tables[std::size_t(t - 2)])
      continue;
    ++cochées;
    if (p == 0)
      p = t;
    q = t;
  }
  if (cochées != 2)
    return std::nullopt;
  std::array<CaseTreillis, 21> cases;
  for (int r = 0; r < 3; ++r)
    for (int m = 0; m < 7; ++m) {
      const double v = std::pow(p, m) * std::pow(q, r);
      CaseTreillis& c = cases[std::size_t(m + 7 * r)];
      if (v <= 99)
        c = {Couleur::Vert, S(v)};
    }
  // Cell 0 is 1, the product of two zero powers: it goes grey but keeps its text. Cells 1 and 7
  // are the primes themselves.
  cases[0].couleur = Couleur::Gris;
  cases[1].couleur = cases[7].couleur = Couleur::Rouge;
  return cases;
}

QStringList Multiplications(int n, bool commutativité) {
  // Rounding up cannot list a pair twice: if i * j = n with j < i, the root of n is below i - 0.5.
  // For 12 it is 3.46, so the loop stops at 3 with 2 * 6 and 3 * 4; without commutativity 4 * 3
  // and 6 * 2 follow.
  const int limite = commutativité ? int(std::lround(std::sqrt(double(n)))) : n - 1;
  QStringList l;
  for (int i = 2; i <= limite; ++i)
    if (n % i == 0)
      l << S(i) + u(" * ") + S(n / i);
  return l;
}

QString InverseProduit(const QString& texte) {
  const qsizetype p = texte.indexOf(u'*');
  if (p < 0)
    return {};
  return texte.mid(p + 1) + u(" * ") + texte.left(p);
}

Lecture LitCalcul(const QString& texte) {
  const qsizetype p = texte.indexOf(u'*');
  if (p < 0 || p == texte.size() - 1)
    return {std::nullopt, u("Le calcul n'est pas valide. Recommence.")};
  const auto a = nombreEnTête(sansBlancs(texte.left(p)));
  const auto b = nombreEnTête(sansBlancs(texte.mid(p + 1)));
  // Both factors are at most 32767 here, so their product fits an int before it is compared; 200 *
  // 200 is refused.
  if (!a || !b || *a * *b > std::numeric_limits<int16_t>::max())
    return {std::nullopt, u("Ce calcul est trop grand pour les tables. Recommence.")};
  if (*a == 1 || *b == 1)
    return {std::nullopt, u("Le calcul avec 1 n'est pas intéressant. Recommence.")};
  return {Calcul{*a, *b}, QString()};
}

void RetireProduit(QStringList& àTrouver, const QString& s, bool commutativité) {
  const QString inverse = sansBlancs(InverseProduit(s));
  const qsizetype avant = àTrouver.size();
  // The list shrinks during the loop, so each access checks the current size. With commutativity,
  // "4*3" also removes the entry for 3 * 4.
  for (qsizetype j = 0; j <= avant; ++j) {
    if (j < àTrouver.size() && sansBlancs(àTrouver.at(j)) == s)
      àTrouver.removeAt(j);
    if (commutativité && j < àTrouver.size() && sansBlancs(àTrouver.at(j)) == inverse)
      àTrouver.removeAt(j);
  }
}

std::optional<Etape> Décomposition(int a, int b) {
  struct Règle {
    int facteur;
    int moitié;   // the easier factor
  };
  static constexpr Règle règles[] = {{9, 10}, {8, 4}, {4, 2}, {6, 3}};
  // The order of the rules settles pairs that match two of them: 8 * 9 is taken as 8 * 10 = 80
  // less 8, not as 4 * 9 doubled.
  for (const Règle& r : règles) {
    const bool neuf = r.facteur == 9;
    if (a == r.facteur)
      return Etape{QString::number(r.moitié) + u(" * ") + S(b), r.moitié * b,
                   neuf ? u("Il suffit ensuite de retirer ") + S(b) + u(".") : u("Il suffit de multiplier par 2. ")};
    if (b == r.facteur)
      return Etape{S(a) + u(" * ") + QString::number(r.moitié), r.moitié * a,
                   neuf ? u("Il suffit ensuite de retirer ") + S(a) + u(".")
                        : u("Il suffit ensuite de multiplier par 2.")};
  }
  return std::nullopt;
}

bool AideOfferte(int a, int b) {
  // 10 counts here but has no rule in Décomposition, so 10 * 7 is offered help and yet yields no
  // step.
  for (int f : {4, 6, 8, 9, 10})
    if (a == f || b == f)
      return true;
  return false;
}

QString TexteBilan(int justes, int faux) {
  return S(justes) + (justes > 1 ? u(" exercices justes sur") : u(" exercice  juste  sur")) + S(justes + faux);
}

} // namespace ivrosa::mult
