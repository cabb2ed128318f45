#pragma once
// The items of exercise 9, conversions between days, hours, minutes and
// seconds: the nineteen kinds, their draw, and the texts of the questions
// and of the graded explanations.
#include <QString>

#include <cstdint>
#include <functional>

namespace daribolt {

inline constexpr int kNbGenresTemps = 19;

struct ItemTemps {
  int16_t Genre = 0;          // 0 to 18
  int16_t Nombre1 = 0;        // in the larger unit
  int16_t Nombre2 = 0;        // in the smaller unit
  int16_t Total = 0;          // the whole duration in the smaller unit
  QString Unité1, Unité2;
  QString Signe = QStringLiteral("+");
  int16_t Facteur = 60;

  // Exercise A gives two units and asks for the smaller; B asks how many
  // larger units a duration holds, then what remains.
  bool exerciceA() const { return Genre <= 11; }
};

// The item of a kind with its two quantities.
ItemTemps itemTemps(int16_t genre, int16_t nombre1, int16_t nombre2);
// A kind drawn with equal chances, then its quantities.
ItemTemps tireItemTemps();

// The questions of exercises A and B, and B's second step and its end.
QString questionA(const ItemTemps& i);
QString questionB(const ItemTemps& i);
QString suiteB(const ItemTemps& i);
QString effetB(const ItemTemps& i);

// The explanations of the first, second and third wrong answers `tapé` of
// exercise A, and of the two steps of exercise B.
QString premièreErreur(const ItemTemps& i, const QString& tapé);
QString deuxièmeErreurA(const ItemTemps& i, const QString& tapé);
QString troisièmeErreurA(const ItemTemps& i, const QString& tapé);
QString deuxièmeErreurB1(const ItemTemps& i, const QString& tapé);
QString premièreErreurB2(const ItemTemps& i);
QString deuxièmeErreurB2(const ItemTemps& i);

// The score line of the time exercises: NomElève, TitreExercice and the counts.
QString ligneScoreTemps();
// Below 0.3 of right answers past 20 plays: the work hidden (`cacheTravail`),
// the box "TROP D'ERREURS" that sends the pupil to another exercise, and true.
bool tropDErreurs(const std::function<void()>& cacheTravail);

} // namespace daribolt
