#pragma once
// The rules of the multiplication trainer, apart from its screens: the
// tallies of the program's run, the colouring of the grid of 0 to 99 by
// the tables, the lattice of two primes, the multiplications of a number,
// the reading and judging of a typed multiplication, the all-products
// exercise, the decomposition help of the operations and the summary rows.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace ivrosa::mult {

// Exercises done right and wrong attempts per level (1 grid with known
// tables, 2 grid with tables to study, 3 lattice of two numbers, 4 lattice
// exercise, 5 all-products exercise, 6 operations), kept for the program's
// run and never written.
struct Tallies {
  std::array<int16_t, 8> ExJustes{};
  std::array<int16_t, 8> ExFaux{};
};
Tallies& tallies();

// A cell's colour is its state.
enum class Couleur { Gris, Rouge, Vert, VertClair, VertCliqué, Jaune };

// The tables ticked: index k stands for the table k + 2.
using Tables = std::array<bool, 8>;

struct Grille {
  std::array<Couleur, 100> cases{};
  QString remarque;   // the common-multiple remark, empty when hidden
};
// The grid's cells at design: grey, 2, 3 and 5 red.
Grille grilleInitiale();
// Colours the grid for the known tables (niveau 1) or the tables to study
// (niveau 2); cells 2, 3, 5 and 7 end red.
void colorie(Grille& g, int niveau, const Tables& tables);

// A lattice cell: its colour and its text (empty for grey).
struct CaseTreillis {
  Couleur couleur = Couleur::Gris;
  QString texte;
};
// The lattice p^m · q^r (m = 0..6, r = 0..2, cell m + 7r) of the two ticked
// primes, or nothing when not exactly two of 2, 3, 5, 7 are ticked.
std::optional<std::array<CaseTreillis, 21>> treillis(const Tables& tables);

// The multiplications of n without the factor 1, each factor with its
// leading blank ("  2 *  12"): each pair once, smaller factor first, with
// commutativity, both orders without it.
QStringList Multiplications(int n, bool commutativité);
// "b * a" for "a*b"; empty without "*".
QString InverseProduit(const QString& texte);

// A typed multiplication, two factors joined by "*".
struct Calcul {
  int a = 0, b = 0;
};
// The factors of the text, or the message that refuses it: no "*" or a
// "*" at the end, a factor 1, a factor or product out of range.
struct Lecture {
  std::optional<Calcul> calcul;
  QString refus;
};
Lecture LitCalcul(const QString& texte);

// The products of the all-products exercise still to be found, after the
// accepted product s (blank-free "a*b").
void RetireProduit(QStringList& àTrouver, const QString& s, bool commutativité);

// The operations' decomposition help for a · b: the easier product, the
// expected intermediate result and the finishing hint; nothing for factors
// that have none.
struct Etape {
  QString opération;
  int résultat = 0;
  QString aide;
};
std::optional<Etape> Décomposition(int a, int b);
// The help is offered when a factor is 4, 6, 8, 9 or 10.
bool AideOfferte(int a, int b);

// The summary's result of a level: "  3 exercices justes sur  5".
QString TexteBilan(int justes, int faux);

} // namespace ivrosa::mult
