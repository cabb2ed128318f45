#pragma once
// Utilitaire, the teacher's series editor: its choice panel, its menus, the
// explanation page, the entry of a series of loose sentences or of a short
// story sentence by sentence, and its save. Started by a settings record, it
// leaves to the launcher with the return record of flag 0 and no pupil.
#include "editor/analyseph.h"
#include "editor/sauvegarde.h"
#include "editor/textesserie.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

namespace kerta {

class Utilitaire : public platform::Form {
public:
  Utilitaire();

  platform::Frame fraChoix{this, "fraChoix"};
  platform::ControlArray<platform::Label> lblChoix{this, "lblChoix", &fraChoix};
  platform::PictureBox imaRetourChoix{this, "imaRetourChoix", &fraChoix};
  platform::TextBox txtInfos{this, "txtInfos"};
  platform::CommandButton cmdAToutFaire{this, "cmdAToutFaire"};
  platform::Label lblCmdAnnuler{this, "lblCmdAnnuler"};
  platform::Label lblCmdSauver{this, "lblCmdSauver"};
  platform::Label lblExpliquer{this, "lblExpliquer"};

  platform::Frame fraCréation{this, "fraCréation"};
  platform::Frame fraTypePh{this, "fraTypePh", &fraCréation};
  platform::ListBox lstTypePh{this, "lstTypePh", &fraTypePh};
  platform::Label lblTypePh{this, "lblTypePh", &fraTypePh};
  platform::Frame fraEntréePh{this, "fraEntréePh", &fraCréation};
  platform::TextBox txtEntréePh{this, "txtEntréePh", &fraEntréePh};
  platform::TextBox txtSuivi{this, "txtSuivi", &fraCréation};
  platform::Frame fraMotVar{this, "fraMotVar", &fraCréation};
  platform::ListBox lstMots{this, "lstMots", &fraMotVar};
  platform::CommandButton cmdVarNon{this, "cmdVarNon", &fraMotVar};
  platform::Frame fraVarEcrit{this, "fraVarEcrit", &fraCréation};
  platform::Label lblVarPhIncomplète{this, "lblVarPhIncomplète", &fraVarEcrit};
  platform::TextBox txtVarEcrit{this, "txtVarEcrit", &fraVarEcrit};
  platform::ListBox lstVar{this, "lstVar", &fraVarEcrit};
  platform::CommandButton cmdVarOk{this, "cmdVarOk", &fraVarEcrit};
  platform::CommandButton cmdVarSupp{this, "cmdVarSupp", &fraVarEcrit};
  platform::Label lblVarPhComplète{this, "lblVarPhComplète", &fraVarEcrit};
  platform::Frame fraIntrus{this, "fraIntrus", &fraCréation};
  platform::Label lblIntrus{this, "lblIntrus", &fraIntrus};
  platform::TextBox txtEcritIntrus{this, "txtEcritIntrus", &fraIntrus};
  platform::ListBox lstIntrus{this, "lstIntrus", &fraIntrus};
  platform::CommandButton cmdIntrusNon{this, "cmdIntrusNon", &fraIntrus};

  platform::TextBox txtVoirSérie{this, "txtVoirSérie"};
  platform::Frame fraImprimer{this, "fraImprimer"};
  platform::OptionButton optImprTout{this, "optImprTout", &fraImprimer};
  platform::OptionButton optImprPh{this, "optImprPh", &fraImprimer};
  platform::Label lblImprExplic{this, "lblImprExplic", &fraImprimer};
  platform::CommandButton cmdImprVoir{this, "cmdImprVoir", &fraImprimer};
  platform::CommandButton cmdImprLancer{this, "cmdImprLancer", &fraImprimer};
  platform::TextBox txtImprPh{this, "txtImprPh", &fraImprimer};

  platform::Menu mnuCréCor{this, "mnuCréCor"};
  platform::Menu mnuNelleSérie{this, "mnuNelleSérie", &mnuCréCor};
  platform::Menu mnuCharger{this, "mnuCharger", &mnuCréCor};
  platform::Menu mnuVoirSérie{this, "mnuVoirSérie", &mnuCréCor};
  platform::Menu mnuCompléter{this, "mnuCompléter", &mnuCréCor};
  platform::Menu mnuCorriger{this, "mnuCorriger", &mnuCréCor};
  platform::Menu mnuImprimer{this, "mnuImprimer", &mnuCréCor};
  platform::Menu mnuExpliquer{this, "mnuExpliquer"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
  void lblChoix_Click(int index);
  void imaRetourChoix_Click();
  void lblCmdAnnuler_Click();
  void lblCmdSauver_Click();
  void mnuCréCor_Click();
  void mnuNelleSérie_Click();
  void mnuCharger_Click();
  void mnuCompléter_Click();
  void mnuExpliquer_Click();
  void mnuVoirSérie_Click();
  void mnuImprimer_Click();
  void cmdImprVoir_Click();
  void cmdImprLancer_Click();
  void lstTypePh_Click();
  void txtEntréePh_KeyPress(int& keyAscii);
  void lstMots_Click();
  void cmdVarNon_Click();
  void txtVarEcrit_KeyPress(int& keyAscii);
  void lstVar_Click();
  void cmdVarOk_Click();
  void cmdVarSupp_Click();
  void txtEcritIntrus_KeyPress(int& keyAscii);
  void cmdIntrusNon_Click();

  // The entries not saved, for the question on leaving.
  bool SaisieEnCours() const { return sauvegarde_.SaisieEnCours; }

private:
  void metMenusDeSérie();
  void PrépareEntréePh();
  void AffExplication(int NoExplication);
  void EntréeIntrus();
  void autreVariante();
  void finVariantes();
  void RangePh();
  void PhraseSuivante();
  void sauve();
  void quitte();

  ÉtatSauvegarde sauvegarde_;
  bool InfosAffichées = false;
  int16_t NoPhraseSaisie = 0;
  QString PhGauche;
  QString PhDroite;
  QString MotVariable;
  int NbVarPhrase = 0;
  bool CorrigeVariante = false;
  int NbIntrusPhrase = 0;
  Découpage découpage_;
  QString TexteImpr;
};

} // namespace kerta
