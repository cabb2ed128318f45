#pragma once
// A pupil's files in a class folder: the record "<pupil>.rec" (name, secret
// code, class name, one a line), the results file "<pupil>.res" that
// registration creates empty, and the other "<pupil>.<ext>" files that
// programs keep there. Also the rules that every name and code follows,
// whatever box they were typed in: a name is always a plain file name of the
// class folder, and neither a name nor a code can hold the "/" that separates
// the fields of the start record.
#include <QString>
#include <QStringList>

namespace vantelo {

// ---- names and codes ------------------------------------------------------

inline constexpr int kLongueurNom = 10;
inline constexpr int kLongueurCode = 8;

// 1 to 10 digits or capital letters A to Z.
bool nomValable(const QString& nom);
// A code typed at registration or sign-in: 1 to 8 digits or capitals.
bool codeValable(const QString& code);
// A code the pupil chose on the work-choice page: 1 to 8 digits or letters
// of either case.
bool codeChangéValable(const QString& code);

// KeyPress filters: each leaves KeyAscii as it should reach the box, or sets
// it to 0 to drop the key. Enter and Esc are the callers' to handle first.
//
// Name and new code: Backspace, digits and A to Z pass; a to z become capitals.
void FiltreNom(int& KeyAscii);
// Code of a listed pupil: as FiltreNom, and the accented small letters
// become their plain capital ("é" gives E).
void FiltreCodeConnexion(int& KeyAscii);
// Code chosen on the work-choice page: Backspace, digits and letters of
// either case, as typed.
void FiltreCodeChangé(int& KeyAscii);

// ---- the pupil's files ----------------------------------------------------

inline const QString kPasDeClasse = QStringLiteral("pas de classe");

// The pupil record FicheElève.
struct FicheElève {
  QString nom;
  QString code;
  QString classe = kPasDeClasse;   // a record without line 3 has none
};

// "<folder>\<name>.rec" and "<folder>\<name>.res" (suite paths).
QString cheminFiche(const QString& dossier, const QString& nom);
QString cheminRésultats(const QString& dossier, const QString& nom);

// Reads a record: lines 1 and 2 must be there (else platform::FileError),
// line 3 may be missing.
FicheElève LitFicheElève(const QString& chemin);

// Creates an empty results file when there is none; an existing one is
// left as it is. The file is locked while it is open.
void CréeRésultatsVides(const QString& chemin);

// Registers a pupil in a class folder: the results file (kept when one is
// there already) and the record. False, and nothing written, when the
// folder holds a record of that name already: an existing pupil's record is
// never replaced. Throws platform::FileError when a file cannot be written.
bool InscritElève(const QString& dossier, const FicheElève& fiche);

// Rewrites the record of a pupil with a new code; the name and the class
// name it holds stay. Throws platform::FileError.
void ChangeCodeElève(const QString& dossier, const QString& nom, const QString& code);

// The names of the pupil's files in a folder: "<name>.<ext>", the name
// compared without regard to letter case, as the suite's file names are.
QStringList FichiersElève(const QString& dossier, const QString& nom);

// True when a folder holds any file of a pupil of that name.
bool NomPris(const QString& dossier, const QString& nom);

// Moves every file of a pupil from one class folder to another, under a new
// name (or the same), and rewrites the moved record with that name and the
// target class. Nothing is ever overwritten. The files are copied first,
// the record last, and the old ones deleted only once every copy is in
// place, the record first: a failure while copying removes the copies and
// leaves the pupil where he or she was; a process that dies at any point
// leaves every file at least once, with one complete record. Throws
// platform::FileError.
void DéplaceElève(const QString& source, const QString& cible, const QString& nom,
                  const QString& nouveauNom, const QString& classeCible);

// ---- class folders ----------------------------------------------------------

// The first item of a class folder's "zverrou.txt" as a number: 1 closes the
// class to new pupils. A missing or unreadable file leaves the class open (0).
int LitVerrouClasse(const QString& dossier);

// True when two paths name the same folder, however they are written.
bool mêmeDossier(const QString& a, const QString& b);

// A folder a pupil may belong to: strictly inside the results root, and
// without sub-folders (a folder that holds others groups classes). Pupils'
// files never go anywhere else, whatever folder a tree was opened on.
bool estUneClasse(const QString& dossier);

} // namespace vantelo
