#pragma once
// "Tout ce que vous pouvez faire": 22 topic buttons in two columns; a click
// shows what the teacher can do on that topic and where in the launcher;
// the text can be printed.
#include "platform/controlarray.h"
#include "platform/controls.h"

#include <QString>

namespace vantelo::admin {

class ToutFaireInfos : public platform::Form {
public:
  ToutFaireInfos();

  platform::ControlArray<platform::Label> lblCmd{this, "lblCmd"};
  platform::Label lblExplic{this, "lblExplic"};
  platform::Frame fraInfos{this, "fraInfos"};
  platform::TextBox txtInfos{this, "txtInfos", &fraInfos};
  platform::Label lblCmdImpInfos{this, "lblCmdImpInfos", &fraInfos};
  platform::Label lblCmdRetour{this, "lblCmdRetour"};

  static constexpr int kNbSujets = 22;
  // The text of topic i, as the text box shows it (lines joined by CR LF).
  static QString Texte(int i);
  // The caption of topic i's button.
  static QString Légende(int i);

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCmd_Click(int index);
  void lblCmdImpInfos_Click();
  void lblCmdRetour_Click();

private:
  void dessine();
  void relieÉvénements();
  void placeBoutons();
};

} // namespace vantelo::admin
