#pragma once
// Sarvin's program-wide state: the start record and the pupil's progress
// item, the settings of the class, the problem loaded last, and the start
// form that every other screen of the program stands over.
#include "probleme.h"
#include "reglages.h"

#include "common/ecrans.h"
#include "common/startform.h"

#include <cstdint>

namespace sarvin {

class Sarvin1;

struct Module {
  // The start record, the results path and ChaîneRésult (ChaîneProgrès).
  common::StartState départ;
  QString& ChaîneRésult() { return départ.ChaîneProgrès; }

  Réglages réglages;
  QString LigneChoixProf;
  QString ClasseEnCours;
  int16_t NoInfo = 0;           // the text Infos shows, 1 to 5

  Problème problème;            // the problem loaded last
  QString CodePb;
  int16_t RangPb = 0;
  int16_t PbArrêté = 0;
  int16_t CoupsJoués = 0;       // the moves of the problem's finished phases
  int16_t NbJokers = 0;         // the reward maze's jokers
  int16_t EnoncéSeul = 0;
  QString CléSérie;             // "SARVIN" or "SARVIN2"

  Sarvin1* accueil = nullptr;   // the start form, under every other screen

  // The class folder: the start record's, or the settings record's.
  const QString& CheminClasse() const {
    return départ.teacherMode == 1 ? départ.teacherClassFolder : départ.record.classFolder;
  }

  void reset() {
    *this = Module{};
    common::oublieÉcranNommé();
  }
};

Module& module();

// Writes the class's settings line from memory (the start form's SauveSysPro and SauveParam
// of the start form); false after the failure box.
bool SauveSysPro();

// Loads the problem of the code into the module's record (statement only:
// no screen opens). False after a box that says why it cannot be used.
bool ChargeÉnoncé(const QString& codePb);

} // namespace sarvin
