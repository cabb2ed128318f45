#pragma once
// The numbers of exercise 5, multiplying and dividing by 10, 100 and 1000,
// handled as text and never through floating point: the sixteen shapes of
// the drawn number, the six kinds of operation, the fixed form of eight
// characters (four integer places, a comma, three decimal places), the
// judging of an answer, and the seven-cell step-by-step explanation.
#include <QString>

#include <array>
#include <cstdint>

namespace daribolt {

inline constexpr int kNbFormes = 16;

// A shape: the digit places (1 thousands .. 7 thousandths) that receive a
// drawn digit, the kinds of operation its result allows, and the places
// of the shown number's first character and last digit.
struct FormeNombre {
  std::array<bool, 8> places;   // index 1 to 7
  int16_t typeMin, typeMax;
  int16_t CasePremier, CaseDernier;
};
const FormeNombre& formeNombre(int forme);

struct OpérationMultDiv {
  QString NbreFixe, NbreAffiché, RésultatFixe, RépAttendue;
  int16_t TypeOp = 1;
  QString SigneOp;
  int16_t NbDécalages = 1;
  int16_t Multiplie = 1;
  int16_t CasePremier = 4, CaseDernier = 4;
};

// Takes at most three leading and three trailing zeros of a fixed-form
// number, then a comma left last (0000,500 gives 0,5; 1230,000 gives 1230).
void OteZéros(QString& texte);
// The fixed form of the result: the seven digits turned one place left
// (multiplication) or right (division) per place the comma moves.
QString OpMulDiv(const QString& NbreFixe, int16_t TypeOp);
// The operation on a number in fixed form, of a shape and a kind.
OpérationMultDiv opération(const QString& NbreFixe, int forme, int16_t TypeOp);
// A drawn operation for the choice (1 multiplications, 2 divisions, 3 both):
// shape and kind again until they fit, then the digits 1 to 9.
OpérationMultDiv tireOpération(int16_t niveau);

enum class Jugement { ErreurChiffres, Fausse, Juste };
// The answer typed against the expected one: a copying error when their
// digits differ (without commas, leading and trailing zeros), else right or
// wrong once the answer's useless zeros and comma are taken away.
Jugement jugeRéponse(QString RépElève, const QString& RépAttendue);

// The step-by-step explanation on seven cells (0 thousands .. 6
// thousandths), each empty, a digit, or a digit and its comma; a cell may be
// struck through as a useless zero.
struct Explication {
  std::array<QString, 7> cases;
  std::array<bool, 7> barrées{};
  int16_t NoEtape = 0;
  int16_t CaseVirgule = 0;
  QString légende;        // the reminder of the rule (step 0)
  QString commentaire;    // the comment of the step just done

  // Runs step NoEtape and sets the next one; true when the step was the
  // answer's end (step 11), which the form answers with its frame.
  bool ExpliqueEtape(const OpérationMultDiv& op);
};

} // namespace daribolt
