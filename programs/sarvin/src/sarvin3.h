#pragma once
// Sarvin3, the teacher's options for one class: a menu of five choices,
// each opening a frame of the form: the work mode (automatic, module by
// module, one problem, the pupil's choice) with the reset of the
// module-by-module results, the errors allowed, the printing of statements,
// the reward maze and the series A or B. Every change is made in memory and
// written with the class's settings line when it is confirmed; a cancelled
// change puts the settings back as they were.
#include "reglages.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <cstdint>

namespace sarvin {

class Sarvin3 : public platform::Form {
public:
  Sarvin3();

  platform::Frame fraChoix{this, "fraChoix"};
  platform::ControlArray<platform::Label> lblCmdChoix{this, "lblCmdChoix", &fraChoix};

  platform::Frame fraModTrav{this, "fraModTrav"};
  platform::Label lblModeActuel{this, "lblModeActuel", &fraModTrav};
  platform::OptionButton optModAuto{this, "optModAuto", &fraModTrav};
  platform::OptionButton optModAutoDécal{this, "optModAutoDécal", &fraModTrav};
  platform::OptionButton optModUnPb{this, "optModUnPb", &fraModTrav};
  platform::OptionButton optChoixElv{this, "optChoixElv", &fraModTrav};
  platform::ListBox lstModTrav{this, "lstModTrav", &fraModTrav};
  platform::ControlArray<platform::Label> lblDébEnoncé{this, "lblDébEnoncé", &fraModTrav, 8};
  platform::TextBox txtModTrav{this, "txtModTrav", &fraModTrav};
  platform::CommandButton cmdRaz{this, "cmdRaz", &fraModTrav};
  platform::Label imaQuitterModeTrav{this, "imaQuitterModeTrav", &fraModTrav};

  platform::Frame fraFixerValRésult{this, "fraFixerValRésult"};
  platform::Label lblFixerValRésult{this, "lblFixerValRésult", &fraFixerValRésult};
  platform::ListBox lstFixerValRésult{this, "lstFixerValRésult", &fraFixerValRésult};
  platform::CommandButton cmdFixerValRésult{this, "cmdFixerValRésult", &fraFixerValRésult};

  platform::Frame fraLaby{this, "fraLaby"};
  platform::CheckBox chkJeu{this, "chkJeu", &fraLaby};
  platform::CheckBox chkNiv1{this, "chkNiv1", &fraLaby};
  platform::Label lblCmdSauveChLaby{this, "lblCmdSauveChLaby", &fraLaby};
  platform::Label lblCmdAnnChLaby{this, "lblCmdAnnChLaby", &fraLaby};

  platform::Frame fraSérieB{this, "fraSérieB"};
  platform::CheckBox chkSérieB{this, "chkSérieB", &fraSérieB};
  platform::Label imaInfoSérieB{this, "imaInfoSérieB", &fraSérieB};
  platform::Label imaSérieBOK{this, "imaSérieBOK", &fraSérieB};
  platform::Label imaAnnulerSérieB{this, "imaAnnulerSérieB", &fraSérieB};

  platform::Frame fraImprime{this, "fraImprime"};
  platform::Label lblImprime{this, "lblImprime", &fraImprime};
  platform::Label lblAvertis{this, "lblAvertis", &fraImprime};
  platform::ListBox lstModules{this, "lstModules", &fraImprime};
  platform::ListBox lstFirstLigne{this, "lstFirstLigne", &fraImprime};
  platform::TextBox txtDocument{this, "txtDocument", &fraImprime};
  platform::ComboBox cboPolice{this, "cboPolice", &fraImprime};
  platform::ComboBox cboTaille{this, "cboTaille", &fraImprime};
  platform::CommandButton cmdAgrandirFen{this, "cmdAgrandirFen", &fraImprime};
  platform::CommandButton cmdImprime{this, "cmdImprime", &fraImprime};
  platform::Label lblCmdAnnulerImprime{this, "lblCmdAnnulerImprime", &fraImprime};

  platform::PictureBox imaRetour{this, "imaRetour"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCmdChoix_Click(int choix);
  void optModAuto_Click();
  void optModAutoDécal_Click();
  void optModUnPb_Click();
  void optChoixElv_Click();
  void lstModTrav_Click();
  void lstModTrav_KeyPress(int& KeyAscii);
  void lblDébEnoncé_Click(int k);
  void cmdRaz_Click();
  void cmdFixerValRésult_Click();
  void lblCmdSauveChLaby_Click();
  void imaInfoSérieB_Click();
  void imaSérieBOK_Click();
  void lstModules_Click();
  void lstFirstLigne_Click();
  void cmdAgrandirFen_Click();
  void cmdImprime_Click();
  void imaRetour_Click();

  // The document the print frame composes.
  QString TexteDocument;
  QString NomPolice = QStringLiteral("Courier New");
  int16_t TaillePolice = 10;
  bool FenêtreAgrandie = false;

private:
  void dessine();
  void relieÉvénements();
  void montreMenu(platform::Frame& quitté);
  void ouvreModTrav();
  void ouvreFixerValRésult();
  void ouvreImprime();
  void ouvreLaby();
  void ouvreSérieB();
  void remplitModules(platform::ListBox& liste) const;
  void cacheEnoncés();
  // Fills the eight labels or rows with the beginnings of the module's
  // problems; false when one cannot be loaded.
  bool débutsDuModule(int rangModule, const std::function<void(int, const QString&)>& montre);
  // The end of a confirmed change of mode: the settings written, the start
  // form's caption, then back to the start form or to the launcher.
  void finChangementMode(const QString& libellé);
  // A cancelled choice leaves the settings as they were.
  void annuleChoix();

  Réglages avantChoix_;   // the settings as the work-mode frame found them
  QString TitreModule;
  QString CodeModule;
  int rangModule_ = 0;    // the module of the statement labels, from 1
  int optionChoisie_ = 0; // the mode whose module list is shown: 2 or 3
};

// The lines of the document box printed, one per CR LF and the text after
// the last one too; the print pages of the size (60, 53 or 45 lines).
QStringList LignesDocument(const QString& texte);
int LignesParPage(int taillePolice);

} // namespace sarvin
