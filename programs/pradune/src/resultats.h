#pragma once
// Résultats, the screen that closes every question of the riddle board: it
// tells the pupil the outcome, scores the question, stores the board's part
// of the progress string and rewrites the pupil's section, then offers to
// go on with the board, to go back to the series menu, to choose another
// program or to stop and leave the computer to someone else.
#include "platform/controls.h"

namespace pradune {

class Résultats : public platform::Form {
public:
  Résultats();

  platform::Label lblTitre{this, "lblTitre"};
  platform::Label lbltousrésult{this, "lbltousrésult"};
  platform::Frame fraFinTrav{this, "fraFinTrav"};
  platform::Label lblCmdAutrTx{this, "lblCmdAutrTx", &fraFinTrav};
  platform::Label lblRetAccueil{this, "lblRetAccueil", &fraFinTrav};
  platform::Label lblCmdAutreEx{this, "lblCmdAutreEx", &fraFinTrav};
  platform::Label lblCmdStop{this, "lblCmdStop", &fraFinTrav};

  // The question is scored and saved once, as the screen loads, whatever
  // the pupil chooses afterwards.
  void Form_Load() override;

  void lblCmdAutrTx_Click();
  void lblRetAccueil_Click();
  void lblCmdAutreEx_Click();
  void lblCmdStop_Click();
  void lblCmd_MouseMove(platform::Label& bouton);
  void fraFinTrav_MouseMove();

private:
  QString compteLaQuestion();
  void rendLaMain(const QString& drapeau);
};

} // namespace pradune
