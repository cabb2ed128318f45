#pragma once
// revisio2, the pupil's choice of a revision in free work mode: the class's
// revisions in a list that only the mouse works, the stop picture, and the
// demonstration revision offered to a class that has none.
#include "platform/controls.h"

namespace revision {

class Revisio2 : public platform::Form {
public:
  Revisio2();

  platform::Label lblChoixEx{this, "lblChoixEx"};
  platform::ListBox lstExer{this, "lstExer"};
  platform::Image imaStop{this, "imaStop"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
  void lstExer_Click();
  void imaStop_Click();

private:
  void dessine();
  bool listeLesRévisions();
  void importeLaDémonstration();
};

// Names revisio2 as the next screen; once the pupil has chosen a revision
// or stopped, it names the sequencer.
void ChoisitRévision();

} // namespace revision
