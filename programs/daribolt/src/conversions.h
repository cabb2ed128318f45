#pragma once
// The measures of exercise 7, conversions between the units of one kind:
// the eight kinds and their units, the drawing of the two units and of the
// number, the texts of the number and of the right answer (the comma moved
// on the text, never through floating point), the judging of a typed
// answer by its exact decimal value, the conversion table's geometry and
// the places of the explanation's labels.
#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace daribolt {

inline constexpr int kNbGenres = 8;
inline constexpr char kFichierUnités[] = "ListUnit.teb";

// The line of the kind in the choice list, kind 1 to 8.
QString ligneGenre(int16_t genre);
// The kind's words in the score line, by the list's index 0 to 7.
QString texteGenre(int16_t index);

// The ten column names of each kind, read from "ListUnit.teb" (eight
// groups of ten items); none when the file is missing, short, or leaves
// a unit of a kind without its name.
std::optional<std::vector<QStringList>> lisNomsUnités(const QString& chemin = QString::fromLatin1(kFichierUnités));

// The units the given unit of a kind converts to.
std::vector<int16_t> candidatsArrivée(int16_t genre, int16_t départ);

struct Conversion {
  int16_t UnitéDépart = 1, UnitéArrivée = 2;
  int16_t Catégorie = 1;
  int16_t Décalage = 1;     // places the comma moves to the right
  QString TexteNombre, RépJuste;
};

// The item of a kind for its units and the number's text.
Conversion conversion(int16_t genre, int16_t départ, int16_t arrivée, const QString& texteNombre);
// An item of the kind: units, then a number redrawn until it fits.
Conversion tireConversion(int16_t genre);
// The number's category for the kind and units (the categories' table).
int16_t tireCatégorie(int16_t genre, int16_t départ, int16_t arrivée);
// Places the comma moves for a kind from one column to another.
int16_t décalage(int16_t genre, int16_t départ, int16_t arrivée);

// The number n / 10^décimales written with a comma, no trailing zero after
// it, a 0 before it below 1 (7, 12,5, 0,35).
QString texteDécimalExact(int n, int décimales);
// The text with its comma moved `places` to the right (left when
// negative), zeros added where digits are missing, by the same rules.
QString déplaceVirgule(const QString& texte, int places);
// True when the typed text reads to the exact value of the expected text:
// blanks anywhere, leading and trailing zeros and a missing 0 before the
// comma do not matter; the reading stops at the first character that
// cannot go on with the number (",5" reads 0,5; "1,2,5" reads 1,2).
bool conversionJuste(const QString& tapé, const QString& attendu);

// The conversion table of a kind.
struct Tableau {
  int16_t Colonnes = 4;
  int16_t LargeurColonne = 1000;
  int16_t DécalageTitres = 100;
  int16_t ColonnesParUnité = 1;
};
inline constexpr int16_t kGaucheTableau = 300;
inline constexpr int16_t kHautTableau = 500;
Tableau tableauDu(int16_t genre);

struct Trait {
  double x1, y1, x2, y2;
  int couleur;          // standard colour
  bool boîte = false;
  bool operator==(const Trait&) const = default;
};
// The outline of the headings, the columns' lines and, for areas and
// volumes, the black lines that join the columns of one unit.
std::vector<Trait> traitsTableau(int16_t genre);
// The left of the heading of column i (0 to 9).
double gaucheTitre(int16_t genre, int i);

// The explanation's labels: their width, the offset of a table column and
// their font size, by kind.
struct GéométrieExplication {
  double largeur, décalage, taillePolice;
};
GéométrieExplication géométrieExplication(int16_t genre);
// The left of a label in table column j (1-based).
double gaucheColonne(int16_t genre, int j);

// What the explanation shows of an item, computed from its texts: the
// digits of the number and the table columns they fly to, the filling
// zeros' columns, and the green answer digit.
struct PlanExplication {
  QStringList chiffres;           // captions of the digits in the item line
  int16_t indexUnités = 0;        // the digit before the comma
  std::vector<int> colonnesChiffres;
  std::vector<int> colonnesZéros;
  int16_t indexRéponse = 0;       // digit label of the answer's units, when no zero is added
  QString légendeRéponse;         // its caption: the digit, and a comma when the answer has decimals
  int colonneRéponse = 0;
};
PlanExplication planExplication(int16_t genre, const Conversion& c);

} // namespace daribolt
