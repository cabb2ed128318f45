#pragma once
// datatx.krt, the story texts of the text games (install folder, shipped):
// a level opens with a line "$£#" + its caption ("Niveau 1" to "Niveau 4"),
// a text with a line "£$" + its title, followed by its record, one item a
// line:
//
//   TexteJeu            the text, one line of words and marks
//   TexteLexique        the lexicon's headword of every token, in step
//   TextePrésentation   shown once the text is chosen
//   TexteAvantTx TempsLecture CréditsTx ValRépJuste ValErreur
//   NbMotsTrav, then the NbMotsTrav crossing words, one a line
//   NbATrouver TexteAvantTrav EffaceTrav VitesseTrav DuréeTrav
//
// The texts are numbered from 1 over the whole file, all levels together:
// that number is the text's place in the pupils' progress items.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>

namespace histoires {

inline constexpr char kFichierTextes[] = "datatx.krt";
inline constexpr char kMarqueNiveau[] = "$£#";
inline constexpr char kMarqueTexte[] = "£$";
inline constexpr int kNbNiveaux = 4;

// "Niveau 1" .. "Niveau 4".
QString légendeNiveau(int niveau);

struct Texte {
  QString TexteJeu, TexteLexique, TextePrésentation;
  int16_t TexteAvantTx = 0;
  float TempsLecture = 0;
  int16_t CréditsTx = 0, ValRépJuste = 0, ValErreur = 0;
  QStringList MotsTrav;
  int16_t NbATrouver = 0, TexteAvantTrav = 0, EffaceTrav = 0, VitesseTrav = 0, DuréeTrav = 0;
};

// Why a text could not be loaded; message() gives the pupil's box.
enum class ÉchecTexte { FichierAbsent, TitreAbsent, LignesDiscordantes, NombreImpossible, MotTravAbsent };
class TexteIllisible : public std::runtime_error {
public:
  explicit TexteIllisible(ÉchecTexte raison);
  ÉchecTexte raison() const { return raison_; }
  QString message() const;

private:
  ÉchecTexte raison_;
};

// The titles of a level and the number of texts before its header. A level
// absent from the file has no title. Throws platform::FileError for a file
// that cannot be read.
struct TextesDuNiveau {
  int TextesAvant = 0;
  QStringList titres;
};
TextesDuNiveau litNiveau(const QString& fichier, const QString& niveau);

// The record of the first text of that title. Throws TexteIllisible: a
// missing file, a missing title, a record whose second line does not cut
// into as many tokens as its first (the lexicon aid would give the wrong
// word's definition), or one whose words to find in the crossing are not
// all in the text, in their order (the crossing would ask for a word with
// no place to go).
Texte ChargeTexte(const QString& fichier, const QString& titre);

// Every text of the file in order, with its level (1 to 4, 0 before the
// first header); for the checks of the shipped data.
struct TexteNuméroté {
  int numéro = 0;
  int niveau = 0;
  QString titre;
  Texte texte;
};
QList<TexteNuméroté> tousLesTextes(const QString& fichier);

} // namespace histoires
