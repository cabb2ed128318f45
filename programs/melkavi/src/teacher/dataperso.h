#pragma once
// The teacher's own exercises of a class, "dataperso.mlk" in the class
// folder: one record per exercise, in the order of saving, each of
//
//   $£<title>
//   <game mask: five "1"/"0">
//    <number of words N, 1 to 20>
//   N lines: the words
//   N pairs of lines: "£" + definition, "#" + example sentence
//   <allowed errors, 0 to 10>
//   --------------------
//
// The rank of a record is the exercise's number, which the pupil's
// MELKAVIPERSO item follows with one letter (at most 200 exercises).
#include <QString>
#include <QStringList>

#include <optional>

namespace melkavi {

inline constexpr char kDataPerso[] = "dataperso.mlk";
inline constexpr char kCléPerso[] = "MELKAVIPERSO";
inline constexpr int kMaxExercicesPerso = 200;
inline constexpr int kMaxMotsPerso = 20;
inline constexpr int kMaxErreursPerso = 10;

struct MotPerso {
  QString mot;
  QString définition;   // without the "£"
  QString phrase;       // without the "#"
};

struct ExercicePerso {
  QString titre;
  QString masque = QStringLiteral("11111");
  QList<MotPerso> mots;
  QString erreurs = QStringLiteral("2");
};

// The path of the class's file.
QString cheminDataPerso(const QString& dossierClasse);
// The lines of one record, separator included.
QStringList lignesExercice(const ExercicePerso& ex);
// The titles of the file's records in file order (lines beginning "$£").
// A missing file throws platform::FileError NotFound.
QStringList titresExercices(const QString& dossierClasse);
// The record of that title; none when the file or the title is missing or
// the record is cut short.
std::optional<ExercicePerso> chargeExercice(const QString& dossierClasse, const QString& titre);
// Appends the whole record in one write under the file's lock, creating
// the file. False when it cannot be written (nothing of it is then in the
// file).
bool ajouteExercice(const QString& dossierClasse, const ExercicePerso& ex);
// Every record of a file, in order (the ready-made file's check).
QList<ExercicePerso> litExercices(const QString& chemin);

// The pupil's item: 200 "A", one letter per exercise.
QString suiviPersoNeuf();
// A line of the teacher's results list: "Pas fait : ", "En cours : " or
// "TERMINE  : " by the exercise's letter, then its title.
QString ligneRésultatPerso(QChar lettre, const QString& titre);

} // namespace melkavi
