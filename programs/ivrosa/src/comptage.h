#pragma once
// The counting operations of a class ("COMPTER DE x EN x"): their
// parameter line of nine fields in signed form (the start mode, the start
// or its two limits, the operator, the step mode, the step or its two
// limits, the end mode and the number of calculations, each followed by
// "/"), the settings refused, and the draw of a sequence as the counting
// drill and the editor's simulation play it.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ivrosa {

struct ParamComptage {
  int16_t ModeDépart = 0;     // 0 a fixed start, 1 drawn from NDépart to NDépartMax
  int16_t NDépart = 0;
  int16_t NDépartMax = 0;
  int16_t OpCompter = 0;      // 0 add, 1 subtract, 2 add or subtract, 3 multiply, 4 divide
  int16_t ModePas = 0;        // 0 a fixed step, 1 drawn once from PasCompter up to PasMax
  double PasCompter = 0;
  double PasMax = 0;
  int16_t ModeFin = 1;
  int16_t NCalCompter = 10;
};

inline constexpr int kMaxCalculsComptage = 50;

// A number in signed form: a blank before one that is not negative, a
// point, no zero before it, fifteen significant digits at most.
QString Signé(double x);

QString LigneComptage(const ParamComptage& p);
// The settings of a line of nine fields; nothing when it holds fewer or a
// whole field lies beyond the 16-bit range.
std::optional<ParamComptage> LitComptage(const QString& ligne);

struct RefusComptage {
  QString texte, titre;
};
// Why the settings cannot be played (nothing when they can): the start
// limits, the step limits, a step that can be 0, a number of calculations
// not above 0.
std::optional<RefusComptage> RefusDeComptage(const ParamComptage& p);

struct SuiteComptage {
  double départ = 0;
  double pas = 0;
  std::vector<char> signes;     // '+', '-', 'x' or ':' for each calculation
  std::vector<double> valeurs;  // the result after each calculation
};
// The start and the step drawn with `rnd` (in [0, 1)), then the
// calculations: with "add or subtract" the first four add, the next two
// subtract, and each later one adds or subtracts with even odds.
SuiteComptage TireSuite(const ParamComptage& p, const std::function<float()>& rnd);

// The editor's preview of a sequence: its heading, then each value
// followed by three blanks.
QString TexteSimulation(const ParamComptage& p, const SuiteComptage& s);

// The step as an operation shows it ("0,5", "3") and as the instruction
// does ("0.5", "3").
QString PasOpération(double pas);
QString PasConsigne(double pas);
// The drill's instruction for the sequence.
QString Consigne(const ParamComptage& p, const SuiteComptage& s);

// An answer as the drill compares it: no blanks around it, a comma for the
// point, a 0 before a comma that starts it ("-,5" and ",5" read as "-0,5"
// and "0,5").
QString RéponseComptage(QString texte);

} // namespace ivrosa
