#pragma once
// Infos, the information pages of Ivrosa, written for the teacher: the
// built-in operations, the custom operations, the results, the reward game
// and the times-tables course. The page is the program state's PageInfos.
#include "platform/controls.h"

namespace ivrosa {

// The text of a page, its lines joined by CR LF; "" for a page that does
// not exist.
QString TexteInfos(int page);

class Infos : public platform::Form {
public:
  Infos();

  platform::TextBox txtInfos{this, "txtInfos"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
};

} // namespace ivrosa
