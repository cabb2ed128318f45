#pragma once
// Infos, the information page of the times-tables course: the text of the
// page the start form chose, and the return picture.
#include "platform/controls.h"
#include "platform/form.h"

namespace tables {

// The text of page 1 of the information form; empty for any other page.
QString texteInfos(int page);

class Infos : public platform::Form {
public:
  Infos();
  ~Infos() override;

  platform::Label lblInfos{this, "lblInfos"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Activate() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
};

} // namespace tables
