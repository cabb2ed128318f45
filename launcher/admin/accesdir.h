#pragma once
// "Accès direct au paramétrage des exercices": the teacher picks a program
// and a class; the launcher puts the settings record "PARAMVT$" and the
// class folder on the clipboard, starts the program, which opens its
// teacher's area for that class, and closes.
#include "platform/controls.h"

#include <QString>

namespace vantelo::admin {

class AccèsDir : public platform::Form {
public:
  AccèsDir();

  platform::Label lblInfos{this, "lblInfos"};
  platform::ListBox lstLog{this, "lstLog"};
  platform::Label lblInfos2{this, "lblInfos2"};
  platform::ListBox lstLog2{this, "lstLog2"};
  platform::Frame fraLancer{this, "fraLancer"};
  platform::Label lblAccessibilité{this, "lblAccessibilité", &fraLancer};
  platform::Label lblLancer{this, "lblLancer", &fraLancer};
  platform::DirListBox dirAccèsDirect{this, "dirAccèsDirect", &fraLancer};
  platform::Label lblClasseOk{this, "lblClasseOk", &fraLancer};
  platform::Label lblCmdLancer{this, "lblCmdLancer", &fraLancer};
  platform::Label lblCmdAnnuler{this, "lblCmdAnnuler", &fraLancer};
  platform::Image imaRetourAccès{this, "imaRetourAccès", &fraLancer};
  platform::Label lblCmdRetour{this, "lblCmdRetour"};

  QString LogicielChoisi;   // the chosen program's executable
  QString ClasseChoisie;    // the chosen class folder

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lstLog_Click();
  void lblClasseOk_Click();
  void lblCmdLancer_Click();
  void lblCmdAnnuler_Click();
  void lblCmdRetour_Click();

private:
  void dessine();
  void relieÉvénements();
  // The class folder the record names.
  QString dossierÀEnvoyer() const;
};

} // namespace vantelo::admin
