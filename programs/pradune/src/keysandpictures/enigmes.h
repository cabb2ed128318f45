#pragma once
// The riddles of the six keyboard and picture riddle forms (letter keyboard,
// word of a picture, remapped keyboard, from the general to the particular,
// puzzles, dominoes), and the cells of the picture sheets they copy. They
// are fixed data of the program, all kept here; each form takes its riddle
// by number.
//
// Texts are stored without the leading line feed that some forms put in
// front of what they show; a line feed inside a text is "\n". Keys are
// named by their index on the on-screen keyboard (keyboard/clavier.h),
// colours by their standard colour number.
#include "riddles/enigmes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace pradune {

// The picture sheets, opened by their bare names in the current folder.
inline constexpr char kImages1[] = "images1.pdn";   // general to particular
inline constexpr char kImages2[] = "images2.pdn";   // word of a picture
inline constexpr char kImages3[] = "images3.pdn";   // dominoes, remapped keyboard
inline constexpr char kImages4[] = "images4.pdn";   // puzzles

// A cell of a picture sheet, in pixels: columns x1 to x2 - 1, rows y1 to
// y2 - 1. The forms copy it at 15 twips to the pixel.
struct CaseImage {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int largeur() const { return x2 - x1; }
  int hauteur() const { return y2 - y1; }
  bool operator==(const CaseImage&) const = default;
};

// ---- ClavLett ---------------------------------------------------------------
// The key whose writing differs from the others' in riddles 5 and 6.
enum class StyleTouche { Aucun, Penché, Épais };

struct ÉpreuveClavLett {
  std::vector<int> TouchesÉpreuve;     // the keys shown, in the order they are shown
  std::vector<int> CouleursÉpreuve;    // one colour a key; 0 leaves it black
  int Clignotements = 0;               // flashes of each key
  StyleTouche style = StyleTouche::Aucun;   // for the first key shown
  FicheÉpreuve fiche;                  // no Données: the keyboard shows the riddle
};
// Riddles 1 to 10.
const std::vector<ÉpreuveClavLett>& épreuvesClavLett();

// ---- ClavMots ---------------------------------------------------------------
struct ÉpreuveClavMots {
  CaseImage CaseDessin;                // in images2.pdn
  CaseImage CaseIndice;
  std::vector<int> TouchesÉpreuve;     // a key may come twice
  std::vector<int> CouleursÉpreuve;
  QString MotDessin;                   // the name of the drawing
  FicheÉpreuve fiche;                  // no Données; texts shown as stored
};
// Riddles 1 to 16.
const std::vector<ÉpreuveClavMots>& épreuvesClavMots();

// ---- ClavFou ----------------------------------------------------------------
struct ÉpreuveClavFou {
  QStringList Modèles;                 // the texts to copy, the word last
  // Groups of six digits: a key code, then the character code it types.
  QString CodeClavier;
  QString TexteÉtape;                  // after each right text but the last
  FicheÉpreuve fiche;                  // no Données, no RépAttendue: Modèles
  int EffacementsLibres = 0;           // Backspace presses that cost nothing
  std::optional<CaseImage> CaseIndice; // in images3.pdn, riddles 7 to 14
};
// Riddles 1 to 14.
const std::vector<ÉpreuveClavFou>& épreuvesClavFou();

// ---- PartOGén ---------------------------------------------------------------
struct ÉtapePartOGén {
  FicheÉpreuve fiche;                  // Données: the question line
  CaseImage Dessin;                    // in images1.pdn
};

struct ÉpreuvePartOGén {
  std::array<ÉtapePartOGén, 2> étapes; // the class, then the particular thing
  QString TexteSecours;                // names both answers
};
// Riddles 1 to 8.
const std::vector<ÉpreuvePartOGén>& épreuvesPartOGén();

// ---- Puzzle -----------------------------------------------------------------
struct ÉpreuvePuzzle {
  int Côté = 2;                        // cells a side, 2 to 6
  int SansModèle = 0;                  // 0: find the missing piece; 1: rebuild
  int XImage = 0, YImage = 0;          // the picture's corner in images4.pdn, twips
};
// Puzzles 1 to 30.
const std::vector<ÉpreuvePuzzle>& épreuvesPuzzle();

// The side of the four pictures of images4.pdn, in twips.
inline constexpr int kCôtéImagePuzzle = 3900;

// The texts of the puzzles, by mode (SansModèle).
struct TextesPuzzle {
  QString Trouvé;       // the right answer
  QString Manqué;       // a wrong piece
  QString Insistance;   // a wrong piece with no try left
};
const TextesPuzzle& textesPuzzle(int sansModèle);

// ---- Dominos ----------------------------------------------------------------
struct ÉpreuveDominos {
  CaseImage Rangée;                    // the three dominoes, in images3.pdn
  std::array<int, 2> CasesAttendues{}; // the candidate cells of the left, then the right half
  FicheÉpreuve fiche;                  // no Données, no RépAttendue
};
// Riddles 1 to 24.
const std::vector<ÉpreuveDominos>& épreuvesDominos();

// The candidate halves of a riddle: palette A (riddles 1 to 12) or B.
int dernièreCase(int riddle);          // the last cell: 20, 11 or 47
CaseImage casePalette(int riddle, int cell);

} // namespace pradune
