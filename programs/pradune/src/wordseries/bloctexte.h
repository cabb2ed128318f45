#pragma once
// One text of Rizudarodaru as its block in the game's data file gives it,
// and the word list of the whole series.
//
// The text picture holds the text twice: above, the finished text, each
// word in its rectangle (XMot, YMot, LargeurMot, HauteurLigne); below, from
// row NbLignes × HauteurLigne on, the same rectangles as the pupil first
// sees them, the gaps. Words 0 to P − 1 are the text's, word i owning gap
// i; the NbIntrus words after them are decoys.
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace pradune {

struct BlocTexte {
  int16_t NiveauTexte = 1;  // 1 the text alone; 2 colour, 3 size, 4 both
  QString FichierTexte;
  int16_t NbLignes = 0;
  int16_t HauteurLigne = 0;
  QStringList Mots;
  std::vector<int16_t> XMot, YMot, LargeurMot;
  int16_t NbIntrus = 0;
  std::vector<int16_t> CodeMot;
  int16_t NbATrouver = 0;
  int16_t NbCrédits = 0;
  int16_t TypeIllustration = 0;  // 0 none, 1 a line not used, 2 a rectangle
  QRect CadreIllustration;
  QString FichierGrilles;
  std::vector<QRect> CadreGrille;
  int16_t CouleurTitre = 0, CouleurFond = 0;  // levels 2 and 4
  std::vector<int16_t> CouleurMot;            // levels 2 and 4, P colours
  std::vector<int16_t> TailleMot;             // levels 3 and 4, P sizes

  int P() const { return int(Mots.size()) - NbIntrus; }
  // The gap's rectangle of word i, in pixels of the text picture.
  QRect caseMot(int i) const;
  QRect imageMot(int i) const;
};

namespace texte {

inline constexpr int kMotsJeu2 = 20;  // the second stage's labels
inline constexpr int kCrédits = 100;

// What a word's code makes of it.
enum class Rôle { Donné, ÀÉcrire, Intrus, ÀPlacer };
Rôle rôle(int16_t code);
// True when word `mot` may fill gap `g`: its own gap, or, for a code above
// 100, every gap whose word reads as the word the code names.
bool convient(const BlocTexte& b, int mot, int g);

}  // namespace texte

// The block of text n; throws série::DonnéesInvalides for a file, a marker
// or a value the game cannot use.
BlocTexte lisBlocTexte(const QString& fichier, int n);

// The items between "$TousLesMots" and "$FinDeTousLesMots", in file order;
// empty when the file or the first marker is missing, what was read when
// the end marker is.
QStringList lisLexique(const QString& fichier);

}  // namespace pradune
