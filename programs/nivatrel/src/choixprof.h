#pragma once
// The teacher's choices of a class for Nivatrel, "ChoixProf.nvt" in the
// class folder: one line of twenty fields, each closed by "/":
//
//   1 ParamPerso   1: fields 2 to 8 replace every text's own values
//   2 NCrédits     credits a text starts with
//   3 TLecture     reading time, seconds (real)
//   4 ValMFaux     credits a wrong word takes
//   5 Entre2M      delay between two words, tenths of a second (real)
//   6 TxEntier     1: the whole text is shown before the board
//   7 PasMot       1: no buttons for the words of 2 and 3 letters
//   8 PasMot2      1: no buttons for the words of 4 and 5 letters
//   9 ModeTrav     0 the pupil chooses, 1 imposed level, 2 imposed text
//  10 NoNivImposé, 11 NivImposé      the imposed level, "Niveau 1".."Niveau 4"
//  12 NoTxImposé,  13 TxImposé       the imposed text's number and title
//  14 RecordClasse the class record of points
//  15 SérieRecord  "0" to "9", one step on at each reset of the record
//  16 to 20        "0"
//
// Numbers 1 to 14 are written with their sign blank (" 2.5", "." as decimal
// point, a whole real without decimals); field 15, the reserved fields and
// the titles as they are.
#include <QString>

#include <cstdint>

namespace nivatrel {

inline constexpr char kFichierChoixProf[] = "ChoixProf.nvt";

struct ChoixNvt {
  int16_t ParamPerso = 0;
  int16_t NCrédits = 0;
  float TLecture = 0;
  int16_t ValMFaux = 0;
  float Entre2M = 0;
  int16_t TxEntier = 0;
  int16_t PasMot = 0;
  int16_t PasMot2 = 0;
  int16_t ModeTrav = 0;
  int16_t NoNivImposé = 0;
  QString NivImposé = QStringLiteral("0");
  int16_t NoTxImposé = 0;
  QString TxImposé = QStringLiteral("0");
  int16_t RecordClasse = 0;
  QString SérieRecord = QStringLiteral("0");
};

// The line of twenty "0/".
QString ligneParDéfaut();

// Fills the choices from the fields of the line that a "/" closes; the
// others keep their values. A number no 16-bit field can hold is damage:
// that field keeps its value, the others are read.
void ExtractionParam(const QString& ligne, ChoixNvt& choix);

// The line as the program writes it.
QString LigneParam(const ChoixNvt& choix);

// The class's choices. A missing, empty or unreadable file gives the
// defaults; nothing is written.
ChoixNvt ChargeChoixProf(const QString& dossierClasse);

// Writes the default line into a class folder that has no file (or an
// empty one), once the start is accepted. Failures are passed over: the
// defaults serve for the run.
void CréeChoixProf(const QString& dossierClasse);

// The teacher's settings (fields 1 to 13) written under the file's lock;
// the record and its series stay as the file holds them, for a pupil on
// another machine may just have beaten it. False when it cannot be written.
bool SauveParam(const QString& dossierClasse, const ChoixNvt& choix);

// A pupil's points against the class record, under the file's lock: the
// record is written only when the points beat the file's record of the same
// series at that moment, every other field as the file holds it. Returns
// the record the file holds afterwards; throws platform::FileError.
int16_t SauveRecord(const QString& dossierClasse, int16_t points, const QString& série);

// The teacher's reset: the next series ("9" is followed by "0") and a
// record of 0, the other fields as the file holds them. Returns the choices
// written; throws platform::FileError.
ChoixNvt RemiseÀZéroRecord(const QString& dossierClasse);

// The series after this one.
QString sérieSuivante(const QString& série);

// The work-mode line of the start form.
QString titreModeTravail(const ChoixNvt& choix);

} // namespace nivatrel
