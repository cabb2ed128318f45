#pragma once
// The questions of exercise 2, adding or removing one unit, ten, hundred,
// thousand or ten thousand (levels 1 to 4), or one tenth, hundredth or
// thousandth (level 5): the draw, the texts, the judging of a typed answer
// and the diagnosis of a wrong one.
#include <QString>

#include <cstdint>

namespace daribolt {

inline constexpr int16_t kNiveauVirgule = 5;

struct QuestionAddSous {
  double Nombre = 0;
  double NbreAttendu = 0;
  float NombreS = 0, NbreAttenduS = 0;   // their single-precision copies
  int16_t Opération = 0;                 // 0 to 15
  QString TexteOp;
  int16_t PlaceChiffre = 5;
  int16_t Ajout = 1;
};

// The kinds of operation the level draws (2 to 5 at levels 1 to 4, 3 at 5).
int16_t NbOpérations(int16_t niveau);
// A question for the level and the choice (1 additions, 2 subtractions,
// 3 both), drawn in the order of the program's generator; two questions
// out of three carry or borrow at the digit changed.
QuestionAddSous tireQuestion(int16_t niveau, int16_t ChoixOp);
// The question of an operation on a number (the digit left as it is).
QuestionAddSous question(double nombre, int16_t opération);

// The number as the question prints it: grouped digits at levels 1 to 4,
// the single-precision text with a comma and its sign place at level 5.
QString texteQuestion(const QuestionAddSous& q, int16_t niveau);
// The right answer as printed after two wrong ones: grouped digits, or the
// decimal text with a 0 before the comma below 1.
QString texteRéponse(const QuestionAddSous& q, int16_t niveau);
// The example of the help picture for the level.
QString exempleAide(int16_t niveau);

// What a sent answer is.
struct Envoi {
  enum Issue { Zéro, Juste, AvertissementEspace, Fausse } issue = Zéro;
  bool espaceBienPlacé = false;   // the praise's " J'ai placé l'espace au bon endroit."
  double valeur = 0;
};
Envoi jugeEnvoi(const QString& texte, const QuestionAddSous& q, int16_t niveau);

// The diagnosis of a wrong answer (its value).
QString AnalyseErreur(double valeur, const QuestionAddSous& q, int16_t niveau);

} // namespace daribolt
