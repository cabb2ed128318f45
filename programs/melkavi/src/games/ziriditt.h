#pragma once
// Ziriditt, "Devinettes" (kind 13): riddles whose answers are module words.
// Each click on "Suite" shows the next riddle; the pupil clicks the answer
// in a yellow list of the module's words. A wrong answer brings a help
// picture that shows the explanation; a right one shows "En effet, " and
// the explanation. Nothing is recorded.
#include "cadrejeu.h"

namespace melkavi {

class Ziriditt : public CadreJeu {
public:
  Ziriditt();

  platform::ListBox lstMots{this, "lstMots"};
  platform::Label lblCom{this, "lblCom"};
  platform::PictureBox picAide{this, "picAide"};

  void lblSuite_Click() override;
  void lstMots_Click();
  void picAide_Click();
  void Form_MouseMove(int button, int shift, double x, double y) override;

  QStringList RéponsesZiridittes, ÉnoncésZiridittes, ExplicationsZiridittes;
  int16_t NbTrouvés = 0;
  int16_t NbZiridittes() const { return int16_t(RéponsesZiridittes.size()); }

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override { return {&picAide}; }
  void ouiMessage(int16_t état) override;
  std::pair<int, int> score() const override { return {NbTrouvés, NbZiridittes()}; }

private:
  bool énoncéAffiché_ = false;   // a riddle waits for its answer
};

} // namespace melkavi
