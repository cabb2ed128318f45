#pragma once
// SuiteRép, "Suite de questions/réponses": chains of four questions answered
// one after another in the same box, each answer becoming part of the next
// question, until the pupil sees the rule of the chain.
#include "riddles/epreuve.h"

#include <cstdint>

namespace pradune {

class SuiteRép : public ÉpreuveÀDonnées {
public:
  SuiteRép();

  int16_t NbQuestions = 0;
  int16_t NoQuestion = 0;   // from 0
  int16_t NbErreurs = 0;    // wrong answers to the current question

  void Form_Activate() override;
  void AfficheQuestion();

protected:
  QString RépAttendue() const override;
  void réponseJuste() override;
  // The hints of the question, by its own count of wrong answers; each one
  // costs a try.
  void réponseFausse() override;
  // SUITE goes on to the next question, and ends the riddle after the last.
  void suite() override;

private:
  const FicheÉpreuve& question() const { return épreuve_.questions[NoQuestion]; }
  ÉpreuveSuite épreuve_;
};

} // namespace pradune
