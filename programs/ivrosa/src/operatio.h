#pragma once
// The class's custom operations "operatio.ivr", written by the teacher's
// editor: records of four lines, the name, the kind (0 addition, 1
// subtraction, 2 multiplication, 3 division, 4 counting by a step), the
// number of operands and the parameter line.
#include <QString>

#include <cstdint>
#include <vector>

namespace ivrosa {

struct OpérationSurMesure {
  QString nom;
  int16_t genre = 0;
  int16_t nbOpérandes = 0;
  QString paramètres;
};

inline constexpr char kFichierOpérations[] = "operatio.ivr";

// The whole records of the class's file, in file order; a record cut short
// at the end is left out, and a missing file gives none.
std::vector<OpérationSurMesure> LitOpérations(const QString& dossierClasse);

// A name as the file keeps it: every "," a "." (a comma would end an item).
QString NomEnregistré(QString nom);

// Appends the record (its two numbers with a blank before and after) when
// no record of the file bears its name yet: the check and the write are
// one step under the file's lock, so two machines never store one name
// twice. False when the name is taken. Throws platform::FileError.
bool AjouteOpération(const QString& dossierClasse, const OpérationSurMesure& op);

// The first record named `nom` becomes a counting record with that
// parameter line (its kind and count written " 4" and " 0"); every other
// line stays as it is. False when no record bears the name. Throws
// platform::FileError.
bool RemplaceComptage(const QString& dossierClasse, const QString& nom, const QString& ligne);

// The parameter line of the first record named `nom` becomes `ligne`.
// The file's lines are copied as items, so their leading and trailing
// blanks go. False when no record bears the name. Throws platform::FileError.
bool EnregistreCorrections(const QString& dossierClasse, const QString& nom, const QString& ligne);

// The record at `position` (from 0) becomes `op` (its two numbers with a
// blank before and after); the other lines are copied as items. False when
// the file holds no such record. Throws platform::FileError.
bool CorrigeOpération(const QString& dossierClasse, int position, const OpérationSurMesure& op);

// The chosen operation becomes the program's custom-operation selection.
void choisitOpération(const OpérationSurMesure& op);

// Names the drill of the chosen custom operation as the next screen: the
// counting drill for a counting operation, the drill for the four others;
// false (no screen named) for a kind the program does not know.
bool ouvreOpérationSurMesure();

} // namespace ivrosa
