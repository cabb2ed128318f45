#pragma once
// The 104 built-in operations: their catalogue (the text that names each
// one and its level) and their table (how the operands of a question are
// drawn), with the draw of one question of a series.
//
// Numbers 1 to 104 stand in four blocks of 26: additions, subtractions,
// multiplications, divisions. On the choice grid of 13 columns and 8 rows,
// the cell of row R and column K (from 0) is operation 13 × R + K + 1.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace ivrosa {

inline constexpr int kNbOpérations = 104;

// ---- the catalogue -------------------------------------------------------------

struct Description {
  QString texte;    // as the choice screen and the results show it
  int16_t niveau;   // 1 to 5: the contest points are multiplied by it
};
// Operation n's text and level; nothing outside 1 to 104.
std::optional<Description> Catalogue(int opération);

// ---- the number forms ----------------------------------------------------------

// S(x): a blank before a number that is zero or more, a point before the
// decimals, no trailing zero, no zero before the point, seven significant
// digits at most.
QString S(double x);
// The same with a comma in place of the point.
QString V(double x);
// Every "." of the text becomes ",", and the reverse.
void PointVirgule(QString& texte);
void VirgulePoint(QString& texte);

// ---- the table -----------------------------------------------------------------

struct Opérande {
  int mini = 0, maxi = 0;
  int multiplicateur = 1;
  int décimales = 0;
};

struct EntréeOpération {
  int nbOpérandes = 2;
  std::array<Opérande, 4> opérandes{};
  std::vector<int> exclus;   // whole numbers no operand's draw may give
  int16_t niveauTemps = 1;   // 1 to 5: lengthens the time allowed
};

// Operation n's entry; nothing outside 1 to 104.
std::optional<EntréeOpération> Table(int opération);

// One question as the drill shows it.
struct Question {
  std::array<float, 6> opérandes{};
  float résultat = 0;
  QString texte;             // as drawn, with points ("7 - 0.4 ")
  int16_t niveauTemps = 1;
};

// A draw of operation n: the operands drawn uniformly with `rnd` (a number
// in [0, 1)), excluded values and refused draws drawn again, a result with
// more than three decimals drawn again. The text of an operation outside
// 1 to 104 is empty.
Question TireQuestion(int opération, const std::function<float()>& rnd);

// The questions of one series: a question equal to one already asked is
// drawn again, and once 100 questions have been drawn in the series a
// repeat ends it (nothing is left to ask).
class Série {
public:
  explicit Série(int opération) : opération_(opération) {}
  // The next question, kept as question `noQuestion` (0 to 9) of the series;
  // nothing when the questions have run out.
  std::optional<Question> Tirage(int noQuestion, const std::function<float()>& rnd);
  int NbTirages() const { return nbTirages_; }

private:
  int opération_;
  std::array<QString, 11> historique_{};
  int nbTirages_ = 0;
};

// The seconds a question may take before its time bar runs out: a level
// and the pupil's speed give n = level + 21 − 2 × speed within 3 to 20; the
// bar is 250 × n twips high and loses 270 twips a second.
int HauteurBarre(int niveauTemps, int vitesse);
inline constexpr int kPasBarre = 270;

} // namespace ivrosa
