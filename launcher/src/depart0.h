#pragma once
// The launcher's module state: the values every page of the launcher shares
// within one run (one process, one thread), and the suite files' records.
// Pages read and write these fields directly; tests reset them with reset().
#include "common/suitesettings.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace vantelo {

// "param.gen": the launcher's options.
struct OptionsLanceur {
  QString ChangeCodeElv = "0";   // "1": pupils may change their own code
  int ImpElv = 0;                // 1: pupils may print their results
  int Arborescence = 0;          // 1: classes shown as a folder tree
  int ChangerClasse = 0;         // 1: pupils may change class
  QString DernièreClasse;        // last class chosen; "" or "0": none
};

// "inscrip.gen": the registration lock and two carried items.
struct VerrouInscriptions {
  int InscripImpossibles = 0;    // 1: no new pupil may register
  double Edition2 = 0;
  double Edition3 = 0;
};

// "depart.fic": the programs of the work-choice page's grid.
struct ListeDépart {
  int NbProgrammes = 0;
  QStringList ExeProgramme;      // executable word of each program, from index 0
  QStringList EtatProgramme;     // state item of each program
};

// How the results viewer opens (ModeRésultats).
enum ModeRésultatsKind : int {
  ParElève = 0,         // by pupil
  ParExercice = 1,      // by exercise, or a pupil's own results on the hard disk
  Disquette = 2,        // a floppy's results, or a pupil's own results in floppy mode
  DuJour = 3,           // the day's results
};

struct Module {
  common::RéglagesSuite RéglagesSuite;
  int ModeDisquette = 0;         // 1: floppy mode
  QString PréfixeLecteur;        // "a:" in floppy mode, else ""
  int ModeEspion = 0;            // the start-up's step boxes
  QString RacineRésultats;       // results root (suite path)
  int NbClasses = 0;
  QStringList NomsClasses;       // class folders under the results root
  QString DossierClasse;         // current class folder (suite path)
  QString ClasseCourante;        // current class name
  QString NomElv;                // current pupil
  QString CodeSElv;              // current pupil's secret code
  QString DrapeauRetour;         // flag of the clipboard record read at start-up
  QStringList NomsElv;           // pupil records of the current folder
  int NbElv = 0;
  int NbNouveautés = 14;         // the newer programs of the work-choice page
  QVariant NbNouveautésV = 14;   // the same, for the pages that take it as a variant
  int NoInfo = 0;                // topic of the information form
  int ChoixDivers = 0;           // part of the form Divers
  int RésultatsParElv = 0;       // 1 while a pupil opened the results viewer
  int ModeRésultats = ParElève;
  int NbEssaisCode = 0;          // Enter presses in the teacher's code box
  OptionsLanceur Options;
  VerrouInscriptions Verrou;
  ListeDépart Liste;

  // The folder of the launcher's executable, where "Vers résultats.txt"
  // lies (native path); empty: the executable's own folder.
  QString DossierLanceur;
  // How long a writer waits for a suite file that another machine holds
  // locked before it gives up.
  int AttenteVerrouMs = 10000;

  void reset() { *this = Module{}; }
};

// The one instance of the launcher's process.
Module& module();

// ---- the suite files -------------------------------------------------------
// Bare names resolve in the current folder, the install folder. Every reader
// and writer throws platform::FileError; the callers decide what a failure
// means. Writers put the new content in place in one step (under the file's
// lock when it exists), so a reader never meets a half-written file.

inline const QString kSystemeGen = QStringLiteral("systeme.gen");
inline const QString kParamGen = QStringLiteral("param.gen");
inline const QString kInscripGen = QStringLiteral("inscrip.gen");
inline const QString kEspion = QStringLiteral("espion.txt");
inline const QString kEspionCréé = QStringLiteral("Espion.txt");   // the name a new one takes
inline const QString kTravJour = QStringLiteral("travjour.txt");
inline const QString kVersRésultats = QStringLiteral("Vers résultats.txt");

// The line break of the launcher's captions and boxes.
inline const QString vbCrLf = QStringLiteral("\r\n");

// "espion.txt" into ModeEspion; a missing file is created holding 0 first.
void LitEspion();
// Writes the default "Espion.txt": the number 0.
void CréeEspion();

// The nine items of "systeme.gen" into `réglages`, in order; the items a
// short file lacks keep the values they had.
void LitSysGen(common::RéglagesSuite& réglages);
// Rewrites "systeme.gen" from the nine values in memory.
void SauveSysGen();

// The results root named by "Vers résultats.txt", as a suite path: the
// launcher's own folder for an empty line, a relative path taken from the
// launcher's own folder.
QString LitVersRésultats();
// Writes "Vers résultats.txt" holding one empty line.
void CréeVersRésultats();
// The folder of "Vers résultats.txt" (native path).
QString dossierLanceur();

// The first three items of "inscrip.gen" into Verrou.
void LitInscripGen();
// Writes the default "inscrip.gen": ten lines 0.
void CréeInscripGen();

// Line 1 of "travjour.txt": when it is not today's date, the log of another
// day is emptied (today's date alone). A missing log is created so.
void LitTravJour();

// Lines 1 to 9 of "param.gen" into Options (lines 3 to 6 are dropped).
void LitParamGen();
// Writes the default "param.gen": eleven lines "0".
void CréeParamGen();
// Rewrites "param.gen" from Options.
void SauveParamGen();

// Replaces the item of index NoElem (from 0) of a file by NewVar and writes
// every item back as text, one a line; an index past the last item rewrites
// the same items. The file is locked from the read to the replacement.
void CorrSyst(const QString& fichier, int NoElem, const QString& NewVar);

// Writes a pupil record "<pupil>.rec": the name, the secret code and the
// class name, one a line.
void ÉcritFicheElève(const QString& fichier, const QString& nom, const QString& code,
                     const QString& classe);

// NomsElv and NbElv from the "*.rec" files of the current folder.
void ChercheElv();
// NomsClasses and NbClasses from the folders under RacineRésultats.
void ChercheClasses();
// ClasseCourante from the part of a class folder path after its last "\";
// a path without "\" leaves it unchanged.
void NomClasse(const QString& chemin);

} // namespace vantelo
