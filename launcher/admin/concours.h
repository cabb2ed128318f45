#pragma once
// The contest window: the teacher names a class contest, picks the programs
// that take part and its options, chooses the class and saves the class's
// "ChoixProf.ccs"; deletes a class's contest; ranks a class's pupils from
// its "Résultats.ccs" and prints the ranking (concours_classement.cpp).
// The file formats are common/concours.h.
#include "platform/controlarray.h"
#include "platform/controls.h"

#include <QString>

namespace vantelo::admin {

class Concours : public platform::Form {
public:
  Concours();

  platform::Frame fraConcours{this, "fraConcours"};
  platform::CheckBox chkCcs{this, "chkCcs", &fraConcours};
  platform::Label lblCmdKillCcs{this, "lblCmdKillCcs", &fraConcours};
  platform::Label lblCmdRésCcs{this, "lblCmdRésCcs", &fraConcours};
  platform::Label lblCmdInfosCcs{this, "lblCmdInfosCcs", &fraConcours};
  platform::Label lblInfosCcs{this, "lblInfosCcs", &fraConcours};
  // The settings.
  platform::Frame fraParamCcs{this, "fraParamCcs", &fraConcours};
  platform::ComboBox cmbCcs{this, "cmbCcs", &fraParamCcs};
  platform::ListBox lstLogCcs{this, "lstLogCcs", &fraParamCcs};
  platform::DirListBox dirClasses{this, "dirClasses", &fraParamCcs};
  platform::ControlArray<platform::CheckBox> chkParamCcs{this, "chkParamCcs", &fraParamCcs};
  platform::Image imaOk{this, "imaOk", &fraParamCcs};
  platform::Image imaInfo1{this, "imaInfo1", &fraParamCcs};
  platform::Label lblCmdFermerFraParamCcs{this, "lblCmdFermerFraParamCcs", &fraParamCcs};
  // The deletion.
  platform::Frame fraSuppCcs{this, "fraSuppCcs", &fraConcours};
  platform::Label lblInfoSuppCcs{this, "lblInfoSuppCcs", &fraSuppCcs};
  platform::DirListBox DirSuppCcs{this, "DirSuppCcs", &fraSuppCcs};
  platform::Image imaRetourSuppCCS{this, "imaRetourSuppCCS", &fraSuppCcs};
  platform::Label borneBidon1{this, "borneBidon1", &fraSuppCcs};
  // The ranking.
  platform::Frame fraClassementCcs{this, "fraClassementCcs", &fraConcours};
  platform::DirListBox DirClassementCcs{this, "DirClassementCcs", &fraClassementCcs};
  platform::ListBox lstClassementCcs{this, "lstClassementCcs", &fraClassementCcs};
  platform::TextBox txtImprimerCcs{this, "txtImprimerCcs", &fraClassementCcs};
  platform::Label lblCmdImprimerCcs{this, "lblCmdImprimerCcs", &fraClassementCcs};
  platform::Label lblCmdFermerFraClassementCcs{this, "lblCmdFermerFraClassementCcs", &fraClassementCcs};
  platform::Label lblCmdRetour{this, "lblCmdRetour"};

  // Window state.
  QString DossierClasseCcs;    // the class chosen in the settings frame
  QString NomClasseCcs;
  QString NomConcours;         // the contest name read last from a settings file
  int TaillePolice = 0;        // the ranking list's font size after scaling
  int EtatImpression = 0;      // 1 once the text to print is built

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void chkCcs_MouseUp(int button, double x, double y);
  void lblCmdKillCcs_Click();
  void lblCmdKillCcs_MouseUp(int button);
  void lblCmdInfosCcs_Click();
  void chkParamCcs_MouseUp(int index, int button);
  void lstLogCcs_MouseUp(int button);
  void imaInfo1_Click();
  void dirClasses_Click();
  void imaOk_Click();
  void DirSuppCcs_Click();
  void lblCmdRetour_Click();
  // The ranking.
  void lblCmdRésCcs_Click();
  void DirClassementCcs_Click();
  void lblCmdImprimerCcs_Click();

private:
  void dessine();
  void dessineClassement();
  void relieÉvénements();
  void ouvreCadre(platform::Frame& cadre, const platform::Control& voisin, double écart,
                  const platform::Control& borne);
  bool confirmeSuppression();
  // Deletes both files of a class; false when the points file was missing.
  bool supprimeConcours(const QString& dossier);
  void classe(const QString& dossier);
  void construitTexte();
  void imprime();
};

} // namespace vantelo::admin
