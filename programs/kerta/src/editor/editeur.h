#pragma once
// Utilitaire, the teacher's series editor: its choice panel, its menus, the
// explanation page, the entry of a series of loose sentences or of a short
// story sentence by sentence (editeur.cpp), the entry of sense questions
// (questionsdesens.cpp), the correction of a series (correction.cpp), its
// view, its print and its save. Started by a settings record, it leaves to
// the launcher with the return record of flag 0 and no pupil.
#include "editor/analyseph.h"
#include "editor/sauvegarde.h"
#include "editor/textesserie.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <array>

namespace kerta {

// A series file cannot hold a double quote inside a text: a typed one
// becomes a hyphen in every box whose text goes into the series.
inline void sansGuillemet(int& keyAscii) {
  if (keyAscii == '"')
    keyAscii = '-';
}

// The key of such a box: true for Enter, which then goes no further.
inline bool toucheEntrée(int& keyAscii) {
  sansGuillemet(keyAscii);
  if (keyAscii != 13)
    return false;
  keyAscii = 0;
  return true;
}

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

  platform::Frame fraQds{this, "fraQds"};
  platform::TextBox txtPhQds{this, "txtPhQds", &fraQds};
  platform::Frame fraQQds{this, "fraQQds", &fraQds};
  platform::TextBox txtQQds{this, "txtQQds", &fraQQds};
  platform::TextBox txtQdsRép{this, "txtQdsRép", &fraQQds};
  platform::ListBox lstQdsRép{this, "lstQdsRép", &fraQQds};
  platform::Label lblExplicQds{this, "lblExplicQds", &fraQds};
  platform::CommandButton cmdQRépOk{this, "cmdQRépOk", &fraQds};
  platform::CommandButton cmdNelleQQds{this, "cmdNelleQQds", &fraQds};
  platform::CommandButton cmdNellePhQds{this, "cmdNellePhQds", &fraQds};

  platform::Frame FraCorr{this, "FraCorr"};
  platform::ListBox lstPhCorr{this, "lstPhCorr", &FraCorr};
  platform::TextBox txtCorrPhGauche{this, "txtCorrPhGauche", &FraCorr};
  platform::TextBox txtCorrPhVariante{this, "txtCorrPhVariante", &FraCorr};
  platform::TextBox txtCorrPhDroite{this, "txtCorrPhDroite", &FraCorr};
  platform::Frame fraCorrVar{this, "fraCorrVar", &FraCorr};
  platform::TextBox txtVarCorr{this, "txtVarCorr", &fraCorrVar};
  platform::ListBox lstVarCorr{this, "lstVarCorr", &fraCorrVar};
  platform::Frame fraCorrIntrus{this, "fraCorrIntrus", &FraCorr};
  platform::TextBox txtIntrusCorr{this, "txtIntrusCorr", &fraCorrIntrus};
  platform::ListBox lstIntrusCorr{this, "lstIntrusCorr", &fraCorrIntrus};
  platform::Frame fraBoutons{this, "fraBoutons", &FraCorr};
  platform::CommandButton cmdAjouterVar{this, "cmdAjouterVar", &fraBoutons};
  platform::CommandButton cmdSuppVar{this, "cmdSuppVar", &fraBoutons};
  platform::CommandButton cmdAjouterIntrus{this, "cmdAjouterIntrus", &fraBoutons};
  platform::CommandButton cmdSuppIntrus{this, "cmdSuppIntrus", &fraBoutons};
  platform::CommandButton cmdPhCorrOk{this, "cmdPhCorrOk", &fraBoutons};
  platform::CommandButton cmdFinCorrections{this, "cmdFinCorrections", &fraBoutons};
  platform::Label lblExplicCorr{this, "lblExplicCorr", &FraCorr};

  platform::Frame fraCorrQds{this, "fraCorrQds"};
  platform::ListBox lstCorrPhQds{this, "lstCorrPhQds", &fraCorrQds};
  platform::TextBox txtCorrPhQds{this, "txtCorrPhQds", &fraCorrQds};
  platform::Frame fraCorrQQds{this, "fraCorrQQds", &fraCorrQds};
  platform::ControlArray<platform::TextBox> txtCorrQQds{this, "txtCorrQQds", &fraCorrQQds};
  platform::ControlArray<platform::TextBox> txtCorrRépQds{this, "txtCorrRépQds", &fraCorrQQds};
  platform::ControlArray<platform::ListBox> lstCorrRépQds{this, "lstCorrRépQds", &fraCorrQQds};
  platform::CommandButton cmdCorrQdsOk{this, "cmdCorrQdsOk", &fraCorrQds};
  platform::Label lblExplicCorrQds{this, "lblExplicCorrQds", &fraCorrQds};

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

  void txtPhQds_KeyPress(int& keyAscii);
  void txtQQds_KeyPress(int& keyAscii);
  void txtQdsRép_KeyPress(int& keyAscii);
  void lstQdsRép_Click();
  void cmdQRépOk_Click();
  void cmdNelleQQds_Click();
  void cmdNellePhQds_Click();

  void mnuCorriger_Click();
  void lstPhCorr_Click();
  void txtCorrPh_KeyPress(platform::TextBox& box, int& keyAscii);
  void cmdAjouterVar_Click();
  void cmdSuppVar_Click();
  void lstVarCorr_Click();
  void txtVarCorr_KeyPress(int& keyAscii);
  void cmdAjouterIntrus_Click();
  void cmdSuppIntrus_Click();
  void lstIntrusCorr_Click();
  void txtIntrusCorr_KeyPress(int& keyAscii);
  void cmdPhCorrOk_Click();
  void cmdFinCorrections_Click();
  void lstCorrPhQds_Click();
  void lstCorrRépQds_Click(int index);
  void txtCorrRépQds_KeyPress(int index, int& keyAscii);
  void cmdCorrQdsOk_Click();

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
  void enableSave();
  // A work frame no wider than the screen: its design passes the 9600
  // twips of its screen by a little, and would lose its right border.
  void dansLaLargeur(platform::Control& c);

  // The sense questions' controls and the correction frames, laid out and
  // wired once by the constructor.
  void construitQuestionsDeSens();
  void construitCorrection();
  void préparePlacesCorrectionQds();
  void DébutQuestionsDeSens();
  void montreBoutonsVariantes();
  void montreBoutonsIntrus();
  QString ligneCorrection(int i) const;

  ÉtatSauvegarde sauvegarde_;
  bool InfosAffichées = false;
  int16_t NoPhraseSaisie = 0;
  QString PhGauche;
  QString PhDroite;
  QString MotVariable;
  int NbVarPhrase = 0;
  bool CorrigeVariante = false;
  // The mark that ends the sentence being stored.
  QChar MarqueFinale = QLatin1Char('.');
  int NbIntrusPhrase = 0;
  Découpage découpage_;
  QString TexteImpr;

  // The sense question being entered.
  std::array<QString, kMaxQuestions + 1> QuestionsPh;
  std::array<std::array<QString, kNbRéponses + 1>, kMaxQuestions + 1> RéponsesPh;
  int NbRéponsesQ = 0;
  int NoRéponseQ = 0;
  bool CorrigeRéponse = false;

  // The sentence being corrected: 0 before one is chosen.
  int NoPhCorr = 0;
  int NoVarCorr = -1;
  int NoIntrusCorr = -1;
  bool AjoutVariante = false;
  bool SuppressionVariante = false;
  bool AjoutIntrus = false;
  bool SuppressionIntrus = false;
  int NoQCorr = -1;
  int NoRépCorr = -1;
};

} // namespace kerta
