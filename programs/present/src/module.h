#pragma once
// Dozozor's program-wide state: the pupil and the class, the class settings
// of choixprof.pre, the tense and series being worked, the outcome of the
// exercise for the results screen, and the contest standing.
#include "common/concours.h"
#include "common/startform.h"

#include <array>
#include <cstdint>

namespace present {

class Vazuriz1;

// The program's section of the pupil's results file.
inline constexpr char kClé[] = "VAZIRUV";

// The tense keys, in the order of the tense list and of the item's blocks.
inline constexpr int kNbTemps = 5;
extern const std::array<QString, kNbTemps> kTemps;
inline const QString kPrésent = QStringLiteral("PRESENT");
inline const QString kPasséComposé = QStringLiteral("PASSE COMPOSE");
// The tense's number from 1, 0 for none.
int numéroTemps(const QString& temps);

// The class settings, the items of choixprof.pre in order.
struct ChoixProfVazuriz {
  int16_t ModeExercices = 0;     // 0 the program's series, 1 the teacher's exercises
  int16_t ExCrééImposé = 0;
  QString NomExCrééImposé;
  int16_t DroitRefaire = 0;
  int16_t OrdreAléatoire = 0;
  int16_t MaxPhrasesEx = 20;
  int16_t MaxLongSélection = 20;
  int16_t MaxAidesLettre = 5;
  int16_t TempsImposé = 0;       // 1 to 5, 0 none
  int16_t SérieImposée = 0;      // 0 none
  int16_t ModeOstrevi = 0;
  int16_t NiveauImposéOstrevi = 0;
  int16_t MinPhrasesOstrevi = 20;
  int16_t PourCentOstrevi = 80;
  int16_t InterditOstrevi = 0;
};

struct Module {
  // The start record, the results path and ProgrèsVazuriz (ChaîneProgrès).
  common::StartState départ;
  QString& ProgrèsVazuriz() { return départ.ChaîneProgrès; }
  const QString& NomElève() const { return départ.record.pupilName; }
  // The class worked on: the pupil's, or that of the settings record.
  const QString& CheminClasse() const {
    return départ.teacherMode == 1 ? départ.teacherClassFolder : départ.record.classFolder;
  }
  // The last part of the class folder's path.
  QString NomDeLaClasse() const;

  ChoixProfVazuriz choix;

  QString TempsChoisi;
  int16_t NumSérie = 0;
  int16_t DébutBloc = 0;
  QString TitreSérie;
  int16_t NbSéries = 0;
  int16_t RéponsesJustes = 0;
  int16_t ExAbandonné = 0;
  int16_t FinTravail = 0;        // 1 abandoned, 4 finished
  int16_t SujetInfos = 0;
  QString ExPersoChoisi;         // the teacher's exercise the pupil picked
  QString LigneRésultPerso;      // the results line of a teacher's exercise played

  common::ÉtatConcours concours;

  Vazuriz1* accueil = nullptr;   // the start form, under every other screen

  bool estTestDeDépart() const { return TempsChoisi == kPrésent && NumSérie == 1; }

  void reset();
};

Module& module();

// Rewrites the pupil's section from ProgrèsVazuriz (common::enregistreRésultats).
bool enregistre();

} // namespace present
