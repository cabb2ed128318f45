#pragma once
// SurMesure, the teacher's area of Ivrosa for one class. This version of
// the program offers only its return: entered through a settings record, it
// hands the launcher the class with the flag "0"; entered through the code
// box, it closes over the start form.
#include "platform/controls.h"

namespace ivrosa {

class SurMesure : public platform::Form {
public:
  SurMesure();

  platform::Label lblAbsent{this, "lblAbsent"};
  platform::PictureBox imaretour{this, "imaretour"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
  void imaretour_Click();
};

} // namespace ivrosa
