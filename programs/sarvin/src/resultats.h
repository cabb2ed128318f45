#pragma once
// Résultats, the page that closes every problem: the judgement of the moves
// played, the next work, the progress item moved on and saved, the list of
// the next problems, and the three ways on (another problem, another
// program, the next pupil). A stopped problem shows only the three ways.
#include "platform/controls.h"

namespace sarvin {

class Résultats : public platform::Form {
public:
  Résultats();

  platform::Label lblTitre{this, "lblTitre"};
  platform::Label lblAffRésult{this, "lblAffRésult"};
  platform::Label lblTitreTousRésult{this, "lblTitreTousRésult"};
  platform::Label lbltousrésult{this, "lbltousrésult"};
  platform::Frame FraFinTrav{this, "FraFinTrav"};
  platform::Label lblCmdAutrTxt{this, "lblCmdAutrTxt", &FraFinTrav};
  platform::Label lblCmdAutrEx{this, "lblCmdAutrEx", &FraFinTrav};
  platform::Label lblCmdStop{this, "lblCmdStop", &FraFinTrav};

  void Form_Activate() override;
  void lblCmdAutrTxt_Click();
  void lblCmdAutrEx_Click();
  void lblCmdStop_Click();

private:
  void dessine();
  void sauve();
  bool misÀLÉchelle_ = false;
};

} // namespace sarvin
