#pragma once
// "Fonctions diverses": the screen configuration of the whole suite, one
// switch between forms stretched to the screen and forms that keep their
// designed proportions (item 8 of "systeme.gen").
#include "platform/controls.h"

namespace vantelo::admin {

class Divers : public platform::Form {
public:
  Divers();

  platform::Frame fraConfigEcran{this, "fraConfigEcran"};
  platform::Label lblConfigEcran{this, "lblConfigEcran", &fraConfigEcran};
  platform::Label lblCmdChanger{this, "lblCmdChanger", &fraConfigEcran};
  platform::Label lblCmdRetour{this, "lblCmdRetour"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCmdChanger_Click();
  void lblCmdRetour_Click();
};

} // namespace vantelo::admin
