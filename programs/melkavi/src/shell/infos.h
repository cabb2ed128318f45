#pragma once
// Infos, the course's information screen from the start form's menu: what
// the course does, its modules and levels, how a module runs, its buttons.
#include "platform/controls.h"

namespace melkavi {

inline constexpr char kInfosMlk[] = "infos.mlk";

class Infos : public platform::Form {
public:
  Infos();

  platform::TextBox txtInfos{this, "txtInfos"};
  platform::PictureBox picRetour{this, "picRetour"};
  platform::Label lblCmdRetour{this, "lblCmdRetour"};

  void Form_Load() override;
};

// The text of infos.mlk, lines joined by CR LF; a clear message when the
// file cannot be read.
QString texteDesInfos();

} // namespace melkavi
