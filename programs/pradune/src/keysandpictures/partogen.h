#pragma once
// PartOGén, " Du particulier au général": eight picture riddles in two steps.
// Step 1 shows a drawing and the shape of the word of its class (POISSON,
// OUTIL, FLEUR...); after SUITE, step 2 shows the particular thing to name
// (REQUIN, MARTEAU, ROSE...). Letters are typed as capitals.
#include "keysandpictures/enigmes.h"
#include "riddles/epreuve.h"

#include <cstdint>

namespace pradune {

class PartOGén : public ÉpreuveTapée {
public:
  PartOGén();

  platform::PictureBox Dessin1{this, "Dessin1"};
  platform::Label lblQ1{this, "lblQ1"};

  int16_t NoÉtape = 1;     // 1: the class, 2: the particular thing
  int16_t NbErreurs = 0;   // wrong answers of the step, up to 3

  void Form_Activate() override;

protected:
  QString RépAttendue() const override { return étape().fiche.RépAttendue; }
  void réponseJuste() override;
  void réponseFausse() override;
  double gaucheZone() const override { return 0; }
  double largeurZone() const override { return Width(); }
  bool mesureDansSaPolice() const override { return true; }
  // SUITE after step 1 opens step 2; after step 2 it ends the riddle.
  void suite() override;

private:
  const ÉtapePartOGén& étape() const { return épreuve_.étapes[NoÉtape - 1]; }
  // The step's drawing and question line, and the answer box made ready.
  void AffDessin();
  ÉpreuvePartOGén épreuve_;
};

} // namespace pradune
