#pragma once
// The numbers of exercise 11, drawn by level and written at once in digits
// and in French words: a writer of its own, with draw rules other than
// exercise 4's (a units digit never 1, so that no group ends in 01 to 09;
// hundreds more or less often by level and none at the milliards level;
// a leading group kept across the candidates of one list), the written
// form with hyphens, the cutting into words, the words a game offers near
// a word or puts in its place, and the difficulty that follows the pupil.
#include "motsnombres.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace daribolt {

class TirageLettres {
public:
  explicit TirageLettres(const TablesMots& mots) : mots_(mots) {}

  // Read by the draws.
  int16_t Niveau = 1;                 // 1 to 6
  int16_t TypeExercice = 0;           // the work, 1 to 7
  int16_t ProgressionContrôlée = 0;
  // 0 off; 1 keep the leading group of the next draw; 2 reuse it.
  int16_t TrancheFigée = 0;

  // The number drawn: digits in groups of three split by a blank; words
  // raw after TirageNombre, written after MetTirets.
  QString NbreEnChiffres, NbreEnLettres, DernierNbreEnLettres;
  // Its words (DécoupeMots) or its words and separators
  // (DécoupeMotsEtSéparateurs), in order; for DécoupeMots the 1-based
  // place in NbreEnLettres of the separator after each word.
  QStringList MotsNbre;
  std::vector<int> PosMots;
  int NbMotsNbre() const { return int(MotsNbre.size()); }

  void TirageNombre();
  void MetTirets();
  void DécoupeMots();
  void DécoupeMotsEtSéparateurs();
  // TirageNombre, MetTirets and DécoupeMots until the number has `minimum` words.
  void nouveauNombre(int minimum = 0);

private:
  // Digits and words of a level's routine, for its caller.
  struct Écrit {
    QString chiffres, mots;
  };
  void TirageUnité();
  void EcritDeuxChiffres();
  void EcritTroisChiffres();
  Écrit EcritQuatreChiffres();
  Écrit EcritMilliers();
  Écrit EcritMillions();
  Écrit EcritMilliards();
  // The rest of a number after its leading group, its digits padded to
  // `largeur`; false when the words grow past 80 characters.
  static bool joint(Écrit& tête, const Écrit& suite, int largeur);
  // The leading group of a draw kept for, or taken from, the list in play.
  void figeTranche();

  const TablesMots& mots_;
  int16_t ChiffreUnité = 0;
  QString MotUnité;
  int16_t ValDeuxChiffres = 0;
  QString MotsDeuxChiffres;
  int16_t ValTranche = 0;
  QString ChiffresTranche, MotsTranche;
  int16_t SansPluriel = 0;
  int16_t ValTrancheFigée = 0;
  QString ChiffresTrancheFigée, MotsTrancheFigée;
};

// The words a game offers for a word (the word first), and the wrong words
// that may take its place.
QStringList motsVoisins(const QString& mot);
QStringList motsFaux(const QString& mot);

// The difficulty of a work, which follows the pupil's success: the words
// of the lists (works 1 and 2), the intruders (work 3), the errors allowed
// on one number (works 5 and 6).
struct Difficulté {
  int16_t TypeExercice = 0;
  int16_t NbMotsListe = 3;
  int16_t NbIntrus = 0;
  int16_t NbErreursPermises = 0;

  // After a play is counted: one step within its bound when the plays are a
  // multiple of the work's period and the rate is above 0.8; then the text
  // of the work's information label, or nothing when the work has none or
  // the label keeps its text.
  std::optional<QString> adapte(int16_t joués, int16_t réussis);
};

// The errors work 6 allows on a number at the start, by level.
int16_t erreursPermisesÉcriture(int16_t niveau);

} // namespace daribolt
