#pragma once
// "Sélection des exercices": the teacher restricts the programs that the
// pupils of one class may start, for the whole class or for some pupils,
// in the class's "imposerelv.txt"; the form first shows what the file
// already says. Its print-out of what is imposed and its explanations
// ("Comment faire?") are in selexer_explications.cpp.
#include "platform/controlarray.h"
#include "platform/controls.h"

#include <QStringList>

namespace vantelo::admin {

class SélExer : public platform::Form {
public:
  SélExer();

  platform::Label lblExplic{this, "lblExplic"};
  platform::Frame fraOldSél{this, "fraOldSél"};
  platform::Label lblInfoOldSél{this, "lblInfoOldSél", &fraOldSél};
  platform::ListBox lstClasses{this, "lstClasses", &fraOldSél};
  platform::TextBox txtOldSél{this, "txtOldSél", &fraOldSél};
  platform::Frame fraGarderChanger{this, "fraGarderChanger", &fraOldSél};
  platform::Label lblGarder{this, "lblGarder", &fraGarderChanger};
  platform::Label lblChanger{this, "lblChanger", &fraGarderChanger};
  platform::Label lblAnnuler{this, "lblAnnuler", &fraGarderChanger};
  platform::Frame fraCompléterRefaire{this, "fraCompléterRefaire", &fraOldSél};
  platform::Label lblCompléter{this, "lblCompléter", &fraCompléterRefaire};
  platform::Label lblRefaire{this, "lblRefaire", &fraCompléterRefaire};
  platform::Label lblSuite{this, "lblSuite", &fraOldSél};
  platform::ControlArray<platform::CheckBox> optSélExer{this, "optSélExer"};
  platform::Frame fraImposer{this, "fraImposer"};
  platform::OptionButton optATous{this, "optATous", &fraImposer};
  platform::OptionButton optElv{this, "optElv", &fraImposer};
  platform::Frame fraSélExerc{this, "fraSélExerc"};
  platform::Label lblCmdAnnulerSél{this, "lblCmdAnnulerSél", &fraSélExerc};
  platform::Label lblCmdSélOk{this, "lblCmdSélOk", &fraSélExerc};
  platform::Label lblSél{this, "lblSél", &fraSélExerc};
  platform::Label lblSauverVide{this, "lblSauverVide", &fraSélExerc};
  platform::ListBox lstListElv{this, "lstListElv"};
  platform::Frame fraVoirImposé{this, "fraVoirImposé"};
  platform::TextBox txtImposé{this, "txtImposé", &fraVoirImposé};
  platform::Label lblCmdImprimer{this, "lblCmdImprimer", &fraVoirImposé};
  platform::Label lblCmdInfo{this, "lblCmdInfo"};
  platform::Label lblCmdRetour{this, "lblCmdRetour"};
  platform::Frame fraExplic{this, "fraExplic"};
  platform::ListBox lstExplic{this, "lstExplic", &fraExplic};
  platform::TextBox txtExplic{this, "txtExplic", &fraExplic};

  // Form state.
  QString ClasseChoisie;
  int ModeSélection = 0;       // 0 kept, 1 new selection, 2 completing the pupils' one
  int ModeEnregistrement = 0;  // 1 whole class, 2 pupils, 3 pupils completing
  int ElèveCliqué = -1;
  QStringList NomsLogiciels;
  QStringList lstbidon;        // the file's lines, as they will be written back

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lstClasses_Click();
  void lblGarder_Click();
  void lblAnnuler_Click();
  void lblChanger_Click();
  void lblRefaire_Click();
  void lblCompléter_Click();
  void lblSuite_Click();
  void optATous_Click();
  void optElv_Click();
  void lstListElv_Click(int index);
  void lblCmdSélOk_MouseDown(int button);
  void lblCmdAnnulerSél_MouseDown(int button);
  void lblSauverVide_MouseDown(int button);
  void lblCmdRetour_Click();
  // Print-out and explanations.
  void lblCmdImprimer_Click();
  void lblCmdInfo_Click();
  void lstExplic_Click();
  void fraExplic_Click();

  // The text that "Imprimer" prints: its heading with today's date, then
  // what is imposed.
  QString TexteÀImprimer() const;
  // The explanation of topic i (0 to 6) of "Comment faire?".
  QString Explication(int i) const;

private:
  void dessine();
  void relieÉvénements();
  void créeBoîtes();
  void DébutRecherche();
  void LitAncienneSél();
  void SauveSélection();
  void videSélection();
  bool enregistre(const QStringList& lignes);
  QString masqueCoché() const;
  void ajouteÉlèves(const QString& masque);
};

} // namespace vantelo::admin
