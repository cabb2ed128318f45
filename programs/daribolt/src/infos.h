#pragma once
// Infos, the information screen of the start form's menu: one fixed text
// about Daribolt chosen by SujetInfo, and the return picture.
#include "platform/controls.h"

#include <cstdint>

namespace daribolt {

// The text of a topic (1, 2, 3, 4 or 6), its lines ended by CR LF; any
// other topic has none.
QString texteInfos(int16_t sujet);

class Infos : public platform::Form {
public:
  Infos();

  platform::TextBox txtInfos{this, "txtInfos"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

private:
  bool misÀLÉchelle_ = false;   // scaled once per opening
};

} // namespace daribolt
