#pragma once
// The teacher's management of the class's revision files: the raw
// correction with its backup "<name>.sav", the new order of the exercises,
// the recovery of the backup, the copy to another folder and the deletion.
// Each operation tells the teacher its outcome in the boxes of the
// teacher's area.
#include <QList>
#include <QString>
#include <QStringList>

namespace revision {

inline constexpr char kSauvegarde[] = ".sav";

// The names of the class's files of that extension (".rvt", ".sav"),
// without it, in listing order.
QStringList NomsDeLaClasse(const char* extension);

// The explanation of a line's kind shown beside its raw correction; empty
// for kind 17 and any line without a kind.
QString ExplicationDuType(const QString& ligne);

// The raw correction of one revision: its lines in memory, the line under
// correction, and the backup written once per revision chosen, before the
// first line is touched, so that it holds the revision as it stood.
class CorrectionRévision {
public:
  // Loads the revision; false (told) when it cannot be read.
  bool choisit(const QString& nom);
  // The line at p goes into the text box; the backup is written the first
  // time. Returns the line.
  QString sélectionne(int p);
  // The corrected text in place of the selected line, its line breaks
  // turned into blanks; nothing without a selected line. True when done.
  bool valide(const QString& texte);
  // Rewrites the revision file from the lines; "Enregistrement impossible"
  // without lines. True when written.
  bool enregistre();
  void vide();

  const QString& nom() const { return nom_; }
  const QStringList& lignes() const { return lignes_; }

private:
  QString nom_;
  QStringList lignes_;
  int position_ = -1;
  bool sauvegardée_ = false;
};

// The revision rewritten with the lines in their new order; refused while
// some lines are still to place or when no revision was chosen.
bool EnregistreNouvelOrdre(const QString& nom, const QStringList& nouvelOrdre, int resteÀPlacer);

// The backup's exercise lines; throws platform::FileError.
QStringList LitSauvegarde(const QString& nom);
// The backup takes the revision's place in one step, then goes.
bool RécupèreSauvegarde(const QString& nom);

// The revision file, and the text files its kind-17 exercises read, into
// the folder, after the teacher's OK. Refused into the class's own folder.
bool CopieRévision(const QString& nom, const QString& destination);

// The selected revisions, after the general confirmation and one for each.
// The names that are left.
QStringList SupprimeRévisions(const QStringList& noms, const QList<bool>& sélection);

} // namespace revision
