#pragma once
// Présente, the riddle board: the 167 cases on their snake-shaped path up
// the screen, each with the code and the colour of its kind of riddle, the
// legend of the codes and the count line. The cases before NoJeu are done,
// the case NoJeu is the one to play and the only one that answers, the
// others are locked. A click on it closes the board and opens its riddle
// form with the riddle's number. Once every case is done, the board says so
// and offers the series.
#include "platform/controlarray.h"
#include "platform/controls.h"

namespace pradune {

class Présente : public platform::Form {
public:
  Présente();

  platform::ControlArray<platform::Label> lblCases{this, "lblCases"};
  platform::Label lblExpli{this, "lblExpli"};
  platform::Label lblInfos{this, "lblInfos"};
  platform::Image imaRetour{this, "imaRetour"};
  // Invisible marks of the right and bottom bounds, by which the end frame
  // is centred.
  platform::Label lblBorneDroite{this, "lblBorneDroite"};
  platform::Label lblBorneBas{this, "lblBorneBas"};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};

  // Every opening builds a new board, so it is laid out once, as it loads.
  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCases_Click(int Index);
  void imaRetour_Click();
  void imaRetour_MouseMove();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();
  void lblCmdBox_MouseMove(platform::Label& bouton);
  void fraBox_MouseMove();

private:
  void dessine();
  void poseLeChemin();
  void montreLesÉtats();
  void ouvreLaFin();
};

} // namespace pradune
