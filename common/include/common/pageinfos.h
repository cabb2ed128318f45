#pragma once
// The information page of the newer programs: a text over the form's width,
// read-only, and the return picture of the icon sheet that closes it. The
// program gives the text of the topic its start form's menu chose.
#include "platform/controls.h"
#include "platform/form.h"

#include <functional>

namespace common {

class PageInfos : public platform::Form {
public:
  // `texte` is read at each activation; `taille` is the text's font size.
  PageInfos(std::function<QString()> texte, double taille);
  ~PageInfos() override;

  platform::TextBox txtInfos{this, "txtInfos"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Activate() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

private:
  std::function<QString()> texte_;
};

} // namespace common
