#pragma once
// The program-wide state of Ivrosa: set by the start form, read and written
// by the choice screen, the drill, the maze and the results; reset by the
// tests.
#include "choixprof.h"
#include "operations.h"

#include "common/concours.h"
#include "common/startform.h"

#include <QString>
#include <cstdint>

namespace ivrosa {

class Ivrosa1;

struct Etat {
  common::StartState départ;   // systeme.gen, the start record, the leave mode
  Ivrosa1* accueil = nullptr;  // the start form, for its SauveRésult
  QString CheminClasse;
  QString ClasseElève;
  QString CodeProf;            // item 1 of systeme.gen
  int16_t RepèreZozodu = 0;    // 1: systeme.ivr offers the times-tables course
  int16_t DéverrouZozodu = 0;
  int16_t ModeParamètres = 0;
  int NbCodesFaux = 0;
  int16_t PageInfos = 0;

  ChoixProf choix;             // ChoixProf.ivr of the class
  QString& Progression() { return départ.ChaîneProgrès; }   // the IVROSA item

  // The custom operation chosen.
  QString NomOpSM;
  int16_t GenreOpSM = 0;
  int16_t NbOpérandesSM = 0;
  QString ParamOpSM;
  int16_t EnSurMesure = 0;
  int16_t SérieArrêtée = 0;
  int16_t TravailSMFait = 0;      // 1: the series ending was a custom operation's
  int16_t NCalCompter = 0;        // the calculations of the counting drill

  // The custom operation the teacher corrects.
  QString NomOpCorrigée;
  QString LigneCorrigée;
  int16_t CorrectionCompter = 0;  // 1: the editor opens on that counting operation

  common::ÉtatConcours concours;

  // The drill.
  int16_t NoOpération = 1;
  int16_t Vitesse = 0;
  int16_t ScoreSérie = 0;
  long TotalPoints = 0;
  int16_t OrigineRésultats = 0;   // 1 the pupil stopped, 4 the series ended
  int16_t NbCalculs = 10;
  QString DescriptionOp;
  int16_t NiveauOp = 1;

  void reset() { *this = Etat{}; }
};

Etat& état();

// DécritOpération: DescriptionOp and NiveauOp of operation n; an operation
// outside 1 to 104 leaves `texte` as it is, level 1. Returns the text shown.
QString DécritOpération(int16_t opération, QString texte = {});

} // namespace ivrosa
