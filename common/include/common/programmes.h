#pragma once
// The registry of the suite's programs: one entry per program, and all that
// the launcher knows of it. The launcher's tables (the work-choice grid and
// "depart.fic", the newer programs' frame, the imposed-work mask, the
// contest list, the results keys and the viewer's program list, the direct
// access to a program's settings) are read from here.
//
// The entries stand in the order of the imposed-work mask: the 29 programs
// of the work-choice grid, in the order of "depart.fic", then the fourteen
// newer programs, in the order of their buttons. Every program of the suite
// has its entry already, written or not; a program that is written fills in
// what its entry still lacks (its results keys, its contest word...).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace common {

// Its place on the work-choice page: row and column of the grid (a column
// ending in .5 lies half a picture to the left of the next whole one), the
// top-left corner of its picture in the picture sheet (pixels), and the
// subject shown under its picture.
struct PlaceGrille {
  int rangée = 0;
  double colonne = 0;
  int celluleX = 0, celluleY = 0;
  const char* matière = nullptr;
};

// Its button in the frame "Nouveautés de Vantelo2": text, standard colour,
// and the subtitle shown while the mouse is over it.
struct BoutonNouveauté {
  const char* légende = nullptr;
  int couleur = 0;
  const char* sousTitre = nullptr;
};

// A results key as it stands in a pupil's file, and the word under which the
// viewer lists it (nullptr: the key is its own word).
struct CléRésultats {
  const char* clé = nullptr;
  const char* mot = nullptr;
};

struct Programme {
  // The name the teacher's lists give it (imposed work, contest, direct
  // access).
  const char* nom = nullptr;
  // Its executable's file name without ".exe", in the suite folder.
  const char* exécutable = nullptr;
  // The word an older "depart.fic" named it by; the viewer lists it under
  // the word of today.
  const char* ancienExécutable = nullptr;
  PlaceGrille grille{};            // programs of the grid (matière set)
  BoutonNouveauté bouton{};        // newer programs (légende set)

  // The results: the keys of its sections (the first is the one its name in
  // the viewer's list leads to) and the spellings older versions wrote,
  // read as the first key.
  std::array<CléRésultats, 2> clés{};
  std::array<CléRésultats, 2> anciennesClés{};
  // Its word in the viewer's program list (nullptr: not listed).
  const char* motListe = nullptr;

  // The contest: its place in the teacher's list (from 1; 0: it cannot
  // take part) and the word the settings file names it by.
  int rangConcours = 0;
  const char* motConcours = nullptr;

  // Direct access to its settings: its place in the teacher's list (from
  // 1; 0: none), what its settings allow, and its place in the list of
  // programs that take the teacher's own data (0: none).
  int rangAccèsDirect = 0;
  const char* paramétrage = nullptr;
  int rangDonnéesPropres = 0;

  bool dansLaGrille() const { return grille.matière != nullptr; }
};

inline constexpr int kNbProgrammesGrille = 29;
inline constexpr int kNbNouveautésSuite = 14;
inline constexpr int kNbProgrammesSuite = kNbProgrammesGrille + kNbNouveautésSuite;

// Every program, in mask order.
extern const std::array<Programme, kNbProgrammesSuite> kProgrammes;

// The grid's programs (entry i is picture i and letter i + 1 of the mask),
// and the newer programs (entry k is button k and letter 30 + k).
std::span<const Programme, kNbProgrammesGrille> programmesDeLaGrille();
std::span<const Programme, kNbNouveautésSuite> programmesNouveaux();

// The program started by this executable word (exactly, or an older word);
// nullptr when the suite has none.
const Programme* programmeDeLExécutable(const QString& mot);
// The program of this name in the teacher's lists; nullptr when none.
const Programme* programmeNommé(const QString& nom);

// The teacher's lists, in their order: the programs that can take part in a
// contest, and those whose settings direct access opens.
QList<const Programme*> programmesDuConcours();
QList<const Programme*> programmesEnAccèsDirect();
QList<const Programme*> programmesÀDonnéesPropres();

// The shipped program list "depart.fic": the count, then each grid
// program's executable word and its state item, one item a line.
QByteArray ListeDépartDeLaSuite();

} // namespace common
