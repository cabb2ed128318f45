#pragma once
// "Options avancées": the teacher's tools on the class folders and the
// launcher's options, each in a frame of its own that the top bar or the
// list "Autres fonctions" opens. The form itself is in optavan.cpp; the
// frames' work in optavan_classes.cpp (creating classes, listing and
// emptying a class), optavan_drapeaux.cpp (registration lock and class
// change), optavan_options.cpp (class tree, print permission, results
// folder) and optavan_killlog.cpp (removal of unused programs).
#include "platform/controlarray.h"
#include "platform/controls.h"

#include <QString>
#include <QStringList>

namespace vantelo::admin {

class OptAvan : public platform::Form {
public:
  OptAvan();

  // The top bar and the list of other functions.
  platform::Frame fraOptions{this, "fraOptions"};
  platform::CommandButton cmdClasses{this, "cmdClasses", &fraOptions};
  platform::CommandButton cmdVoirTsElv{this, "cmdVoirTsElv", &fraOptions};
  platform::CommandButton cmdViderTtesClasses{this, "cmdViderTtesClasses", &fraOptions};
  platform::CommandButton CmdAutresFonctions{this, "CmdAutresFonctions", &fraOptions};
  platform::Frame fraAutresFonctions{this, "fraAutresFonctions"};
  platform::ControlArray<platform::Label> lblCmdAutresFonctions{this, "lblCmdAutresFonctions",
                                                                &fraAutresFonctions};
  platform::Label lblCmdRetour{this, "lblCmdRetour"};

  // Classes and pupil lists.
  platform::Frame fraListeClasses{this, "fraListeClasses"};
  platform::Label lblListeClasses{this, "lblListeClasses", &fraListeClasses};
  platform::DirListBox dirCréClasse{this, "dirCréClasse", &fraListeClasses};
  platform::TextBox txtListeClasses{this, "txtListeClasses", &fraListeClasses};
  platform::Label lblInfCréClasses{this, "lblInfCréClasses", &fraListeClasses};
  platform::Frame fraVoirTsElv{this, "fraVoirTsElv"};
  platform::DirListBox dirTsElv{this, "dirTsElv", &fraVoirTsElv};
  platform::FileListBox fileTsElv{this, "fileTsElv", &fraVoirTsElv};
  platform::ListBox lstTsElv{this, "lstTsElv", &fraVoirTsElv};
  platform::CommandButton cmdVider{this, "cmdVider", &fraVoirTsElv};

  // Registration lock and class change of a class.
  platform::Frame fraChangerInterdire{this, "fraChangerInterdire"};
  platform::ControlArray<platform::CommandButton> cmd4Boutons{this, "cmd4Boutons", &fraChangerInterdire};
  platform::DirListBox DirChanger{this, "DirChanger", &fraChangerInterdire};
  platform::Label lblCmdClasseOK{this, "lblCmdClasseOK", &fraChangerInterdire};
  platform::Label lblConsigneChanger{this, "lblConsigneChanger", &fraChangerInterdire};
  platform::Image imaInfoChange{this, "imaInfoChange", &fraChangerInterdire};
  platform::Image imaRetourChange{this, "imaRetourChange", &fraChangerInterdire};

  // Class tree, print permission, results folder.
  platform::Frame fraArborescence{this, "fraArborescence"};
  platform::CheckBox chkArborescence{this, "chkArborescence", &fraArborescence};
  platform::Image imaInfoArborescence{this, "imaInfoArborescence", &fraArborescence};
  platform::Label lblFermerArborescence{this, "lblFermerArborescence", &fraArborescence};
  platform::Frame fraImpElv{this, "fraImpElv"};
  platform::CheckBox chkImpElv{this, "chkImpElv", &fraImpElv};
  platform::Label lblCmdFermerImpElv{this, "lblCmdFermerImpElv", &fraImpElv};
  platform::Frame fraChangerRépertoire{this, "fraChangerRépertoire"};
  platform::Label lblChangerRépertoire{this, "lblChangerRépertoire", &fraChangerRépertoire};
  platform::TextBox txtChangerRépertoire{this, "txtChangerRépertoire", &fraChangerRépertoire};
  platform::Image imaInfoChangerRép{this, "imaInfoChangerRép", &fraChangerRépertoire};
  platform::Label lblCmdFermerChangerRépertoire{this, "lblCmdFermerChangerRépertoire", &fraChangerRépertoire};

  // Removal of unused programs.
  platform::Frame fraKillLog{this, "fraKillLog"};
  platform::Label lblKillLog{this, "lblKillLog", &fraKillLog};
  platform::ControlArray<platform::OptionButton> optKillLog{this, "optKillLog", &fraKillLog};
  platform::ControlArray<platform::Label> lblTailleKillLog{this, "lblTailleKillLog", &fraKillLog};
  platform::Label lblCmdKillLog{this, "lblCmdKillLog", &fraKillLog};
  platform::Label lblCmfFermerKillLog{this, "lblCmfFermerKillLog", &fraKillLog};

  // Form state.
  bool ModeVider = false;           // the pupils' frame lists pupils to delete
  QString DossierSélectionné;       // the folder last clicked in DirChanger
  QString ClasseConfirmée;          // the folder the last "Classe OK" confirmed
  int IndexKillLog = -1;

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // The form.
  void CmdAutresFonctions_Click();
  void lblCmdAutresFonctions_MouseUp(int index, int button);
  void lblCmdRetour_Click();
  // Classes and pupil lists.
  void cmdClasses_Click();
  void txtListeClasses_KeyPress(int& KeyAscii);
  void cmdVoirTsElv_Click();
  void cmdViderTtesClasses_Click();
  void dirTsElv_Click();
  void dirTsElv_KeyPress(int& KeyAscii);
  void cmdVider_Click();
  // Registration lock and class change.
  void DirChanger_Click();
  void lblCmdClasseOK_Click();
  void cmd4Boutons_Click(int index);
  void imaInfoChange_Click();
  void imaRetourChange_Click();
  // Class tree, print permission, results folder.
  void chkArborescence_Click();
  void chkImpElv_Click();
  void imaInfoArborescence_Click();
  void imaInfoChangerRép_Click();
  void txtChangerRépertoire_KeyPress(int& KeyAscii);
  // Removal of unused programs.
  void fraKillLog_Click();
  void optKillLog_Click(int index);
  void lblCmdKillLog_Click();

private:
  void dessine();
  void dessineClasses();
  void dessineDrapeaux();
  void dessineOptions();
  void dessineKillLog();
  void relieÉvénements();
  void relieClasses();
  void relieDrapeaux();
  void relieOptions();
  void relieKillLog();
  void montreCadre(int entrée);
  void cadreÀDroite(platform::Frame& cadre, const platform::Control& fermer);
  // Preparations run once a frame is shown.
  void MontreOptions();
  void PrépareChangerRépertoire();
  void PrépareChangerInterdire();
  void montreÉlèves(const QString& légende);
  void créeClasse();
  bool litDrapeauxDe(const QString& dossier);

  bool montreLesOptions_ = false;   // the stored options are being shown, not changed
};

} // namespace vantelo::admin
