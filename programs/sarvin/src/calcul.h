#pragma once
// The calculation engine of the solving form: the examination of a line
// the pupil typed for a calculation (AnalyseCalcul), the value of a text of
// numbers and signs (EvalueCalcul), and the three diagnoses of a wrong line
// (DiagOpération, DiagConversion, VérifNombres). No form: the engine says
// how the examination ends, and the solving form shows it.
//
// A line is numbers separated by signs: one sign between two numbers, or
// several "+" between several numbers; a group in parentheses that opens or
// ends the line is computed first. There is no priority between
// operations, and inside a group only the first sign counts. Every value is
// single precision, and a value matches an expected one within 0.0001.
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace sarvin {

// What the engine knows of the current calculation: its kind, its expected
// result, the numbers of the statement and the expected results of every
// calculation of the way (the numbers an addition may add).
struct CalculEnCours {
  int16_t TypeCalcul = 0;
  float Attendu = 0;
  std::vector<float> Valeur;
  std::vector<float> RésultatsFaçon;
};

// The form's message box as a verdict fills it.
struct Boîte {
  QString titre;
  int couleur = 8;     // a standard colour number
  QString texte;       // lblBox, line feeds included
  QString bouton = QStringLiteral("Fermer");
};

struct Examen {
  enum class Fin {
    Acceptée,          // valeur is the calculation's value
    Boîte,             // the box to show; the line stays to be corrected
    DivisionParZéro,   // the system's message box
  };
  Fin fin = Fin::Boîte;
  float valeur = 0;
  Boîte boîte;
  bool coupRendu = false;   // the Enter does not count (the result typed alone)
};

// The system box of a division by zero.
QString TexteDivisionParZéro();
QString TitreDivisionParZéro();

// Examines the typed line for the current calculation.
Examen AnalyseCalcul(const QString& ligne, const CalculEnCours& calcul);

// The number at the start of a text: blanks skipped, digits with at most
// one point; 0 when the text does not begin with one.
double LitNombre(const QString& texte);

// The number text of a value (" 17", " .5", "-2"), at most seven digits.
QString TexteNombre(double v);
// The same with a 0 before a leading point (" 0.5"), for the calculations done.
QString TexteValeurCalcul(float v);

// The verdict of a wrong operation, by its signs and the calculation's kind.
QString DiagOpération(const QString& texte, int16_t typeCalcul);
// The verdict of a wrong conversion, by its length and the expected one's.
QString DiagConversion(const QString& texte, float attendu);
// The first number of an addition, as written, that is neither a number of
// the statement nor a result of the way; none when all are.
std::optional<QString> VérifNombres(const QString& texte, const CalculEnCours& calcul);

// The line of a calculation done in the list of calculations done.
QString LigneCalculFait(const QString& texteEtape, float valeur, const QString& libellé);
// The end box of the calculations: m moves for j calculations.
Boîte BoîteFinCalculs(int coups, int calculs, float réponse, const QString& libellé);

} // namespace sarvin
