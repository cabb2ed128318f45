#pragma once
// Infos, the information screens of the start form's menu: the verbs the
// program studies, read from verbconj.pre, or one of five texts for the
// teacher. The return picture closes it.
#include "platform/controls.h"

namespace present {

// The text of topics 2 to 6; "" for any other.
QString TexteSujet(int sujet);

class Infos : public platform::Form {
public:
  Infos();

  platform::Label lblTitre{this, "lblTitre"};
  platform::ListBox lstVerbes{this, "lstVerbes"};
  platform::Label lblInfos{this, "lblInfos"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
};

} // namespace present
