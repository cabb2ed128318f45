#pragma once
// A teacher-made exercise and its file "<name>.prd" in the class folder:
// the general instruction, then one record a sentence ("$Q<n>", tense,
// infinitive, sentence, the answer letters, their place in the sentence,
// one help line per answer letter, the conjugation, the rule). The editor
// writes it, the pupil's player and the worksheets read it; the copy
// "<name>.prv" keeps the version an exercise had when it was loaded.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace present {

inline const QString kConsigneVide = QStringLiteral("ConsigneVide");
inline const QString kExtensionExercice = QStringLiteral(".prd");
inline const QString kExtensionCopie = QStringLiteral(".prv");

struct PhraseExercice {
  QString Temps;
  QString Infinitif;
  QString Phrase;
  QString BonneRéponse;
  int PosRéponse = 0;          // characters of the sentence before the answer
  QStringList AidesLettres;    // one line per answer letter: "<letter><help>/" entries
  QString Conjugaison = QStringLiteral("0/");
  QString Règle = QStringLiteral("0");

  bool operator==(const PhraseExercice&) const = default;
};

struct ExerciceCréé {
  QString ConsigneGénérale = kConsigneVide;
  std::vector<PhraseExercice> phrases;

  bool operator==(const ExerciceCréé&) const = default;
};

// The limits a file must keep to be loaded (the class settings' items 6 to
// 8 in the editor; the player sizes its tables from the file).
struct LimitesExercice {
  int maxPhrases = 20;
  int maxLettres = 20;
};

// True for a name the teacher may give an exercise: a plain file name (no
// "/", "\", ".." or control character), none of the characters a file name
// of the suite's shared folders cannot hold (: * ? " < > |), and no comma
// or "£", which would cut the name where the class settings and the pupil's
// record store it.
bool nomExerciceValide(const QString& nom);
// The refusal shown for a name that is not valid.
inline const QString kNomExerciceRefusé = QStringLiteral(
    "Ce nom ne peut pas être celui d'un fichier.\n\n"
    "N'utilisez ni barre (/ ou \\), ni deux points de suite, ni les signes : * ? \" < > | , £");

// The file's lines, without their line ends: 1 + the sum of 8 + L a record.
QStringList lignesExercice(const ExerciceCréé& ex);

// Reads an exercise file; nullopt for a missing file, a record cut short,
// more records or a longer answer than the limits allow, or a position that
// is not a number.
std::optional<ExerciceCréé> lisExercice(const QString& chemin,
                                        const LimitesExercice& limites = {10000, 10000});

// Writes the exercise whole under the file's lock. Throws platform::FileError.
void écrisExercice(const QString& chemin, const ExerciceCréé& ex);

// Drops an unfinished record (its "$Q" header followed by empty lines only)
// from the end of the file just written; the lines kept lose their leading
// and trailing blanks, as the readers take them. A file that ends with a
// complete record stays as it is.
void NettoieFichier(const QString& chemin);

// The editor's load of the exercise `nom` of the class folder: read as
// lisExercice does, then the version read is copied to "<nom>.prv" (a load
// that fails writes no copy). Throws platform::FileError when the copy
// cannot be written.
std::optional<ExerciceCréé> ChargeExercice(const QString& dossierClasse, const QString& nom,
                                           const LimitesExercice& limites);

// The path of the exercise `nom` in the class folder, with its extension.
QString cheminExercice(const QString& dossierClasse, const QString& nom,
                       const QString& extension = kExtensionExercice);

// The class's exercises: its "*.prd" names without the extension, in the
// folder's order.
QStringList exercicesDeLaClasse(const QString& dossierClasse);

} // namespace present
