#pragma once
// Infos, the information page of the crossing game: the text of the topic the
// start form's menu chose, and the return picture.
#include "platform/controls.h"
#include "platform/form.h"

namespace zovurazer {

// The text of topic 1 to 4, lines joined by CR LF; empty for any other.
QString texteInfos(int topic);

class Infos : public platform::Form {
public:
  Infos();
  ~Infos() override;

  platform::TextBox txtInfos{this, "txtInfos"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Activate() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
};

} // namespace zovurazer
