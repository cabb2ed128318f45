#pragma once
// Sarvin's settings: the program settings "systeme.srn" of the install
// folder (the first values and the ten modules), then the class's teacher's
// choices "ChoixProf.srn", one line of 39 fields numbered 0 to 38, each
// closed by "/": the work mode, the reset stamp of the module-by-module
// results, the module of that mode, the errors allowed, the pupil's choice,
// a date, the ten module codes and names, the reward maze, the series, and
// the mini-problems settings (fields 32 to 38), which this program only
// carries through.
#include <QString>

#include <array>
#include <cstdint>

namespace sarvin {

inline constexpr int kNbModules = 10;
inline constexpr int kProblèmesParModule = 8;
// Series B has problems of its own for the first five modules only.
inline constexpr int kModulesSérieB = 5;

struct Réglages {
  QString MotLogiciel;               // fields 0, 7 and 8: one value
  int16_t ModeTravail = 0;           // 0 automatic, 1 module by module, 2 and more one problem
  QString MarqueRaz = QStringLiteral("0");
  QString LettreModule = QStringLiteral("A");
  int16_t NbErreursPermises = 2;
  int16_t ChoixParElève = 0;
  QString DateParam;
  int16_t NbModules = kNbModules;
  std::array<QString, kNbModules + 1> CodeModule;   // index 0 unused
  std::array<QString, kNbModules + 1> NomModule;
  // CodeModule(module) followed by the number, "ADDI3"; index 0 unused.
  std::array<std::array<QString, kProblèmesParModule + 1>, kNbModules + 1> CodeProblème;
  int16_t JeuProposé = 1;
  int16_t Série = 0;                 // 0 series A, 1 series B
  int16_t KambletActif = 0;
  int16_t KambletImposé = 0;
  QString KambletMarqueRaz;
  int16_t KambletErreurs = 0;
  int16_t KambletAccéléré = 0;
  int16_t KambletChoixElève = 0;
  int16_t KambletToucheX = 0;
};

// The line used when the class's file is missing or unreadable.
QString ligneParDéfaut();

// Reads systeme.srn (fields 0 to 31, one a line; the names through the
// accented-letter conversion). Throws platform::FileError; a module count
// other than ten throws PastEnd, as a file too short for its modules would.
void LitSystèmeSrn(Réglages& r);

// Splits the line into the settings; the fields it lacks keep their values.
// True when the line stopped before the mini-problems stamp, which then
// becomes "A": the caller writes the whole line back at once.
bool ExtractionParam(const QString& LigneChoixProf, Réglages& r);

// The line SauveParam writes: the 39 fields, numbers and the stamp with the
// blank of the number-to-text conversion.
QString LigneParam(const Réglages& r);

// Writes the line as the only line of <dossierClasse>\ChoixProf.srn, under
// the file's lock, never leaving it half written. False after the box
// "Impossible d'enregistrer ces paramètres.".
bool SauveParam(const QString& dossierClasse, const Réglages& r);

// Reads the class's line into the settings and returns it. A missing, empty
// or unreadable file gets the default line, which SauveParam writes back.
QString ChargeChoixProf(const QString& dossierClasse, Réglages& r);

// The stamp after a confirmed reset of the module-by-module results: one
// digit, "9" going back to "0", so that the line can always store it.
QString MarqueSuivante(const QString& marque);

// The caption of the start form's work-mode label.
QString LibelléModeTravail(const Réglages& r);


} // namespace sarvin
