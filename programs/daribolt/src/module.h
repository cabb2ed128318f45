#pragma once
// Daribolt's program-wide state: the start record and the pupil's item,
// the class's settings, the exercise chosen and its counts, and the way
// its screens follow one another over the start form.
#include "common/startform.h"

#include <cstdint>

namespace daribolt {

class Teba1;

// The screens the waiting screen FondEcran opens, by FormeSuivante.
enum Écran : int16_t {
  kAccueil = 0,       // Teba1, which stays under every other screen
  kExercice1 = 1,     // Teba2 .. Teba8: exercise n has the code n
  kRésultats = 8,
  kChoixExer = 9,
};

inline constexpr int16_t kNbExercices = 11;

struct Module {
  // systeme.gen, the start record, the results path and RésultElève
  // (ChaîneProgrès), the leave mode and the settings record's class.
  common::StartState départ;

  QString& RésultElève() { return départ.ChaîneProgrès; }
  const QString& NomElève() const { return départ.record.pupilName; }
  const QString& CodeEnseignant() const { return départ.suite.CodeEnseignant; }
  // The class folder: the start record's, or the settings record's.
  const QString& CheminClasse() const {
    return DépartParam() == 1 ? départ.teacherClassFolder : départ.record.classFolder;
  }
  // 1 when the program was started by a settings record.
  int16_t DépartParam() const { return départ.teacherMode; }

  int16_t FormeSuivante = 0;
  int EssaisCode = 0;              // wrong teacher's codes since the last right one
  int16_t NbEssais = 5;            // wrong answers allowed on one question of exercise 4
  int16_t ExerciceImposé = 0;      // 1 to 11, 0 for none
  float TauxSouhaité = 0.8f;       // the controlled progression of exercise 4
  int16_t ProgressionContrôlée = 0;
  QString Remplissage = QStringLiteral("0");  // the unused items of the settings

  int16_t IndexExercice = 0;       // 0 to 10
  int16_t Niveau = 1;
  QString TitreExercice;
  QString TitreNiveau;
  int16_t CoupsJoués = 0;
  int16_t CoupsRéussis = 0;
  int16_t SujetInfo = 0;

  Teba1* accueil = nullptr;        // the start form, under every other screen

  void reset();
};

Module& module();

// Names the screen of the code as the next one, through the waiting screen.
void montreÉcran(int16_t code);

// The record of the exercise just ended is appended to RésultElève and the
// pupil's section rewritten (common::enregistreRésultats); false after the
// failure box.
bool enregistre();

// A whole number of Niveau + 2 digits (levels below 5) with a blank before
// its last three: trimmed, then its first Niveau − 1 characters, a blank and
// its last three ("12345" at level 3 becomes "12 345", "123" at level 1
// " 123").
void EspaceMilliers(QString& texte, int16_t niveau);

} // namespace daribolt
