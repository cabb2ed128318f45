#pragma once
// Infos, the information screen of the start form's menu: one of four
// texts about the program, chosen by NoInfo, and a return picture.
#include "platform/controls.h"

#include <cstdint>

namespace pradune {

// The text of a topic, 1 to 4; any other topic has none.
QString texteInfo(int16_t NoInfo, int16_t TotalQuestions);

class Infos : public platform::Form {
public:
  Infos();

  platform::Label lblInfos{this, "lblInfos"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picRetour_Click();
};

} // namespace pradune
