#pragma once
// FondEcran, the waiting screen through which Daribolt passes from one
// screen to the next: it shows "Un petit instant...", names the screen of
// FormeSuivante as the next one and closes itself.
#include "platform/controls.h"

namespace daribolt {

class FondEcran : public platform::Form {
public:
  FondEcran();

  platform::Label Label1{this, "Label1"};

  void Form_Activate() override;
};

} // namespace daribolt
