#pragma once
// Résultats, the end of a module: what the module's end, the pupil's stop
// or the revision leaves in the pupil's results, saved at once, then three
// ways on: the course again, another program, or the next pupil.
#include "platform/controls.h"

namespace melkavi {

class Résultats : public platform::Form {
public:
  Résultats();

  platform::Label lblAffRésult{this, "lblAffRésult"};
  platform::Frame fraFinTrav{this, "fraFinTrav"};
  platform::Label lblCmdAutrTxt{this, "lblCmdAutrTxt", &fraFinTrav};
  platform::Label lblCmdAutrEx{this, "lblCmdAutrEx", &fraFinTrav};
  platform::Label lblCmdStop{this, "lblCmdStop", &fraFinTrav};

  void Form_Load() override;

  void lblCmdAutrTxt_Click();
  void lblCmdAutrEx_Click();
  void lblCmdStop_Click();

private:
  void quitte();
  void rendLaMain(const QString& drapeau);
};

} // namespace melkavi
