/*
 * Declares a form whose state is split between its controls, which hold the user's choices, and a
 * few fields, which hold what the handlers must remember between events. The public handlers react
 * to the controls, and the private methods do the work they share: opening panels, locking
 * buttons, composing and printing. The expected order is a kind of document, its options, OK, then
 * printing or the enlarged view. TypeDoc and PleinEcran steer the handlers shared by several
 * panels.
 */
#pragma once
// Imprime, the worksheet workshop of the teacher's area: the kind of
// document and its options, the editable preview, its font and size, the
// widened preview, printing, and the improved texts.
#include "composition.h"

#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>

namespace melkavi {

class Imprime : public platform::Form {
public:
  Imprime();

  // ---- information panel ----
  platform::Frame fraInfos{this, "fraInfos"};
  // The third argument is the containing frame. Members are built in the order of their
  // declaration, so a frame has to stand before the controls that name it.
  platform::Label lblCmdMo{this, "lblCmdMo", &fraInfos};
  platform::Label lblMoTx{this, "lblMoTx", &fraInfos};
  platform::Label lblCmdPh{this, "lblCmdPh", &fraInfos};
  platform::Label lblPhTx{this, "lblPhTx", &fraInfos};
  platform::Label lblCmdTx{this, "lblCmdTx", &fraInfos};
  platform::Label lblTxTx{this, "lblTxTx", &fraInfos};
  platform::Label lblAvancé{this, "lblAvancé", &fraInfos};
  platform::Label lblAvancéTx{this, "lblAvancéTx", &fraInfos};
  platform::Label lblTxAméliorés{this, "lblTxAméliorés", &fraInfos};

  // ---- words panel ----
  platform::Frame fraMots{this, "fraMots"};
  platform::OptionButton optTsMots{this, "optTsMots", &fraMots};
  platform::OptionButton optMotsComm{this, "optMotsComm", &fraMots};
  platform::TextBox txt1Let{this, "txt1Let", &fraMots};
  platform::OptionButton optMots1Mod{this, "optMots1Mod", &fraMots};
  platform::TextBox txt1Mod{this, "txt1Mod", &fraMots};
  platform::OptionButton optMotsCherche{this, "optMotsCherche", &fraMots};
  platform::TextBox txt1Mot{this, "txt1Mot", &fraMots};
  platform::Frame fraFinMots{this, "fraFinMots", &fraMots};
  platform::Label lblCmdFinMotsOk{this, "lblCmdFinMotsOk", &fraFinMots};
  platform::Label lblCmdFinMotsAnn{this, "lblCmdFinMotsAnn", &fraFinMots};
  platform::Label lblCmdFinMotsImp{this, "lblCmdFinMotsImp", &fraFinMots};
  platform::Label lblCmdFinMotsOpt{this, "lblCmdFinMotsOpt", &fraFinMots};
  platform::Label lblCmdMotsPleinEcran{this, "lblCmdMotsPleinEcran", &fraFinMots};

  // ---- sentences and text panel ----
  platform::Frame fraPhTx{this, "fraPhTx"};
  platform::Frame fraNoMod{this, "fraNoMod", &fraPhTx};
  platform::TextBox txtNoMod{this, "txtNoMod", &fraNoMod};
  platform::CommandButton cmdNoModOk{this, "cmdNoModOk", &fraNoMod};
  platform::CommandButton cmdAideNo{this, "cmdAideNo", &fraNoMod};
  platform::Label lblNomMod{this, "lblNomMod", &fraNoMod};
  platform::Frame fraTrous{this, "fraTrous", &fraPhTx};
  platform::OptionButton optTrousNon{this, "optTrousNon", &fraTrous};
  platform::OptionButton optTrousOui{this, "optTrousOui", &fraTrous};
  platform::CommandButton cmdAideTrous{this, "cmdAideTrous", &fraTrous};
  platform::Frame fraMoDéf{this, "fraMoDéf", &fraPhTx};
  platform::CheckBox chkMo{this, "chkMo", &fraMoDéf};
  platform::CheckBox chkDéf{this, "chkDéf", &fraMoDéf};
  platform::CommandButton cmdAideMoDéf{this, "cmdAideMoDéf", &fraMoDéf};
  platform::Frame fraPrés{this, "fraPrés", &fraPhTx};
  platform::OptionButton opt3gr{this, "opt3gr", &fraPrés};
  platform::OptionButton optEnsemble{this, "optEnsemble", &fraPrés};
  platform::CommandButton cmdAidePrés{this, "cmdAidePrés", &fraPrés};
  platform::Frame fraFin{this, "fraFin", &fraPhTx};
  platform::Label lblcmdFinPhTxOk{this, "lblcmdFinPhTxOk", &fraFin};
  platform::Label lblCmdFinPhTxAnn{this, "lblCmdFinPhTxAnn", &fraFin};
  platform::Label lblCmdFinPhTxImp{this, "lblCmdFinPhTxImp", &fraFin};
  platform::Label lblCmdFinPhTxOpt{this, "lblCmdFinPhTxOpt", &fraFin};
  platform::Label lblCmdFinPhTxPleinEcran{this, "lblCmdFinPhTxPleinEcran", &fraFin};

  // ---- the improved texts ----
  platform::Frame fraTxAméliorés{this, "fraTxAméliorés"};
  platform::Label lblExplicTxAméliorés{this, "lblExplicTxAméliorés", &fraTxAméliorés};
  platform::ListBox lstTxAméliorés{this, "lstTxAméliorés", &fraTxAméliorés};
  platform::Label lblCmdImpTxAméliorés{this, "lblCmdImpTxAméliorés", &fraTxAméliorés};
  platform::Label lcmCmdFermeTxAméliorés{this, "lcmCmdFermeTxAméliorés", &fraTxAméliorés};

  // ---- preview, its options, the way back ----
  platform::TextBox txtImprime{this, "txtImprime"};
  platform::Frame fraOptions{this, "fraOptions"};
  platform::ComboBox cmbPolice{this, "cmbPolice", &fraOptions};
  platform::Label lblChoixPol{this, "lblChoixPol", &fraOptions};
  platform::ComboBox cmbTaille{this, "cmbTaille", &fraOptions};
  platform::Label lblChoixSize{this, "lblChoixSize", &fraOptions};
  platform::Label lblOptionsInfos{this, "lblOptionsInfos", &fraOptions};
  platform::Label lblCmdFermetOptions{this, "lblCmdFermetOptions", &fraOptions};
  platform::Label lblRetour{this, "lblRetour"};
  // Never shown: measures texts in the font of the sheet.
  platform::PictureBox picBidon{this, "picBidon"};
  // Never shown: its position sets the width of the information panel.
  platform::Label lblBidon{this, "lblBidon"};

  // 0 before any choice, 1 for words, 2 for the sentences of a module, 3 for its text.
  int16_t TypeDoc = 0;
  // Counted from 1; 0 means that no number has been entered.
  int16_t NoModule = 0;
  // The last text composed or sent to the printer; the preview may have been edited since.
  QString TexteDoc;
  // Result code of the last composition, put back to 0 when a module is confirmed.
  int16_t CodeCompo = 0;
  // Changes together with the preview and the measuring box; prendPolice updates the latter.
  QString Police;
  int16_t Taille = 0;
  // 0 for the normal view, 1 when the panel of sentences and texts is hidden, 2 when that of the
  // words is.
  int16_t PleinEcran = 0;

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // Prints the preview (after the printer question of the Imprimer labels).
  void ImprimeDoc();

  void lblCmdMo_Click();
  void lblCmdPh_Click();
  void lblCmdTx_Click();
  // Receives the option clicked, since one handler serves all four.
  void optMots_Click(platform::OptionButton& option);
  // The key handlers take the key by reference: writing 0 into it drops the key.
  void txt1Let_KeyPress(int& KeyAscii);
  void txt1Mod_KeyPress(int& KeyAscii);
  void txt1Mot_KeyPress(int& KeyAscii);
  void lblCmdFinMotsOk_Click();
  void lblCmdFinMotsAnn_Click();
  void txtNoMod_KeyPress(int& KeyAscii);
  void txtNoMod_Change();
  void txtNoMod_Click();
  void cmdNoModOk_Click();
  void chkMoDéf_Click();
  // Also reached from the OK of the words panel; TypeDoc tells the two apart.
  void lblcmdFinPhTxOk_Click();
  void lblCmdFinPhTxAnn_Click();
  // Takes 1 or 2, never 0: the normal view comes back through lblRetour_Click.
  void pleinÉcran(int16_t mode);
  void cmbPolice_Click();
  void cmbTaille_Click();
  void lblTxAméliorés_Click();
  void lstTxAméliorés_Click();
  void lcmCmdFermeTxAméliorés_Click();
  void lblRetour_Click();

private:
  // Called once by the constructor, before relie.
  void dessine();
  void relie();
  void montrePanneau(platform::Frame& panneau);
  void ouvrePhTx(int16_t type, const QString& légende);
  void activeMots(bool actif);
  // Takes back the confirmation of the module but leaves NoModule as it is.
  void verrouilleModule();
  // Asks the printer question, then prints; videAprès empties the preview afterwards.
  void imprime(platform::Label& bouton, bool videAprès);
  // Needs the module already loaded when TypeDoc is 2 or 3.
  void ComposeDoc();
  fiches::Choix choix() const;
  // To be called after Police or Taille changes and before any measuring.
  void prendPolice();
};

} // namespace melkavi
