#pragma once
// Infos, the information screen of the start form's menu: one of six texts
// about the program, chosen by SujetInfos, over a tiled background, and a
// return picture.
#include "platform/controls.h"

#include <cstdint>

namespace kerta {

// The text of a topic, 1 to 6, its lines ended by CR LF but the last; any
// other topic has none.
QString texteInfos(int16_t sujet);

class Infos : public platform::Form {
public:
  Infos();

  platform::TextBox txtInfos{this, "txtInfos"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Activate() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

private:
  bool misÀLÉchelle_ = false;   // scaled once per opening
};

} // namespace kerta
