#pragma once
// The class's teacher's choices "ChoixProf.ivr": one line of fourteen
// fields, each followed by "/", numbers in their signed form (" 0"), texts
// as they are. And the install folder's "systeme.ivr", of which the
// program reads only its third item (613: the times-tables course is
// offered).
#include <QString>

#include <cstdint>
#include <optional>

namespace ivrosa {

struct ChoixProf {
  int16_t ModeChoix = 0;        // 0 free; 1 one operation imposed; 2 a range; 3 a custom operation imposed; 4 the custom operations
  QString Champ2 = QStringLiteral("15 mai 2008");
  QString Champ3 = QStringLiteral("0");
  int16_t Champ4 = 0;
  int16_t OpSurMesure = 0;      // the custom operation's rank in operatio.ivr, from 1; 0 none
  int16_t SansJeu = 0;          // 1: no reward maze after a series
  int32_t Record = 0;           // the class record of the pupils' totals
  int16_t EtatSurMesure = 0;
  int16_t Imposition = 0;       // 0 nothing, 1 one operation, 2 a range, other: a choice among several
  int16_t PremièreImposée = 0;
  int16_t Champ11 = 0;
  int16_t Champ12 = 0;
  int16_t DernièreImposée = 0;
  int16_t AccèsZozoduDiv = 0;   // 1: every stage of the tables course is open
};

// The number a field of a class file begins with, blanks skipped: a sign,
// digits and at most one point; 0 when it begins with none.
double ValeurChamp(const QString& champ);

// A number of a class file taken to the nearest 16-bit whole number, a
// value beyond the range taking its end.
int16_t Entier16(double valeur);

inline constexpr char kFichierChoixProf[] = "ChoixProf.ivr";
// The line of a class that has none yet: twelve fields.
inline constexpr char kLigneParDéfaut[] = " 0/15 mai 2008/0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/";

// Splits a line into the fields it holds; the fields it lacks keep their
// values, text after the last "/" is ignored.
void ExtractionParam(const QString& ligne, ChoixProf& choix);
// The line of the fourteen fields.
QString LigneParam(const ChoixProf& choix);
// The class's choices; the default line's when the file is missing, empty
// or unreadable (nothing is written then).
ChoixProf ChargeChoixProf(const QString& dossierClasse);
// Rewrites the class's file with the fourteen fields, under its lock.
// Throws platform::FileError.
void SauveParam(const QString& dossierClasse, const ChoixProf& choix);
// The class record raised to `total` when the file holds less: read and
// rewritten under the file's lock, so that a record another machine set
// meanwhile is never lowered and the teacher's other fields stay as the
// file has them. The record the file holds afterwards. Throws
// platform::FileError.
int32_t RelèveRecord(const QString& dossierClasse, int32_t total);
// The record the class's file holds now; nothing when it cannot be read.
std::optional<int32_t> RecordDeLaClasse(const QString& dossierClasse);

inline constexpr char kFichierSystème[] = "systeme.ivr";
inline constexpr int kMarqueZozodu = 613;
// Item 3 of systeme.ivr; 0 when the file or the item cannot be read.
int LitMarqueSystème(const QString& fichier = QString::fromLatin1(kFichierSystème));

} // namespace ivrosa
