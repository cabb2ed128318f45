#pragma once
// ChoixEx, the choice of a series: the series titles of the tense with the
// pupil's status beside each; for the present, the start test is proposed
// first until it is done. A title (or "O U I" to the test) opens the
// exercise; the return picture goes back to the start form.
#include "platform/controls.h"

namespace present {

// The status text of a series letter of the pupil's item.
QString TexteStatut(QChar lettre);
// The score a status text shows ("> FAIT  15/20)"), or -1 for none.
int ScoreDuStatut(const QString& texte);

class ChoixEx : public platform::Form {
public:
  ChoixEx();

  platform::Label lblTempChoi{this, "lblTempChoi"};
  platform::Frame fraTestFait{this, "fraTestFait"};
  platform::Label lblTestFait{this, "lblTestFait", &fraTestFait};
  platform::Label lblcmdOuiTestFait{this, "lblcmdOuiTestFait", &fraTestFait};
  platform::Label lblcmdNonTestFait{this, "lblcmdNonTestFait", &fraTestFait};
  platform::Label lblExplic{this, "lblExplic"};
  platform::Frame fraChoixEx{this, "fraChoixEx"};
  platform::ListBox lstTitres{this, "lstTitres", &fraChoixEx};
  platform::ListBox lstMess{this, "lstMess", &fraChoixEx};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Activate() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblcmdOuiTestFait_Click();
  void lblcmdNonTestFait_Click();
  void lstTitres_Click();

private:
  void montreSéries();
};

} // namespace present
