#pragma once
// Melkavi3, the course's teacher's area for one class: the hub of nine
// choices and the frames it opens, one at a time (work mode, isolated
// exercise, results of the isolated and of the teacher's exercises,
// creation of exercises, transfer between classes); the statistics form
// opens over it. Its return picture leaves the area.
#include "dataperso.h"
#include "shell/etat.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <QStringList>

namespace melkavi {

class Melkavi1;

class Melkavi3 : public platform::Form {
public:
  // accueil: the start form whose work label the area keeps up to date, and
  // which a settings-record start closes on leaving (none in some tests).
  explicit Melkavi3(Melkavi1* accueil = nullptr);
  ~Melkavi3() override;

  // Writes the class settings as they are into the class's ChoixProf.mlk;
  // false after the box "Impossible d'enregistrer ces paramètres.".
  bool Sauveparam();

  // ---- the hub ----
  platform::Frame fraChoix{this, "fraChoix"};
  platform::ControlArray<platform::Label> lblCmdChoix{this, "lblCmdChoix", &fraChoix};
  platform::Image imaRetour{this, "imaRetour"};

  // ---- work mode ----
  platform::Frame fraModTrav{this, "fraModTrav"};
  platform::OptionButton optModAuto{this, "optModAuto", &fraModTrav};
  platform::OptionButton optModAutoChoisi{this, "optModAutoChoisi", &fraModTrav};
  platform::OptionButton optModUnModule{this, "optModUnModule", &fraModTrav};
  platform::OptionButton optModulChoisiElv{this, "optModulChoisiElv", &fraModTrav};
  platform::ControlArray<platform::CommandButton> cmdAide{this, "cmdAide", &fraModTrav, 4};
  platform::TextBox txtModTrav{this, "txtModTrav", &fraModTrav};
  platform::Label lblNiveaux{this, "lblNiveaux", &fraModTrav};
  platform::Frame fraChoixModule{this, "fraChoixModule", &fraModTrav};
  platform::TextBox txtChoixModule{this, "txtChoixModule", &fraChoixModule};
  platform::CommandButton cmdChoixModule{this, "cmdChoixModule", &fraChoixModule};
  platform::CommandButton cmdAnnuleModule{this, "cmdAnnuleModule", &fraChoixModule};
  platform::CommandButton cmdVoirTitres{this, "cmdVoirTitres", &fraChoixModule};
  platform::ListBox lstTitres{this, "lstTitres", &fraChoixModule};
  platform::Label lblTitre{this, "lblTitre", &fraChoixModule};
  platform::Image imaRetModTrav{this, "imaRetModTrav", &fraModTrav};

  // ---- isolated exercise ----
  platform::Frame fraIsolEx{this, "fraIsolEx"};
  platform::ListBox lstExIsol{this, "lstExIsol", &fraIsolEx};
  platform::ListBox lstModulIsol{this, "lstModulIsol", &fraIsolEx};
  platform::ControlArray<platform::OptionButton> optChoixModule{this, "optChoixModule", &fraIsolEx};
  platform::Image imaIsolOk{this, "imaIsolOk", &fraIsolEx};
  platform::Image imaInfoIsol{this, "imaInfoIsol", &fraIsolEx};
  platform::Image imaRetourIsol{this, "imaRetourIsol", &fraIsolEx};

  // ---- results of the isolated exercises ----
  platform::Frame fraREI{this, "fraREI"};
  platform::DirListBox dirListREI{this, "dirListREI", &fraREI};
  platform::FileListBox fileElvREI{this, "fileElvREI", &fraREI};
  platform::ListBox lstExRei{this, "lstExRei", &fraREI};
  platform::ListBox lstRésRei{this, "lstRésRei", &fraREI};
  platform::Image imaRetRésREI{this, "imaRetRésREI", &fraREI};

  // ---- results of the teacher's exercises ----
  platform::Frame fraRésEP{this, "fraRésEP"};
  platform::DirListBox dirListEP{this, "dirListEP", &fraRésEP};
  platform::FileListBox fileElvEP{this, "fileElvEP", &fraRésEP};
  platform::ListBox lstRésEP{this, "lstRésEP", &fraRésEP};
  platform::Image imaRetourRésEP{this, "imaRetourRésEP", &fraRésEP};

  // ---- transfer ----
  platform::Frame fraTrans{this, "fraTrans"};
  platform::Frame fraTransSource{this, "fraTransSource", &fraTrans};
  platform::DriveListBox driveSource{this, "driveSource", &fraTransSource};
  platform::DirListBox dirListSource{this, "dirListSource", &fraTransSource};
  platform::Frame fratransDest{this, "fratransDest", &fraTrans};
  platform::DriveListBox driveDestin{this, "driveDestin", &fratransDest};
  platform::DirListBox dirListDestin{this, "dirListDestin", &fratransDest};
  platform::Image imaInfoTrans{this, "imaInfoTrans", &fraTrans};
  platform::Image imaOkTrans{this, "imaOkTrans", &fraTrans};
  platform::Image imaRetTrans{this, "imaRetTrans", &fraTrans};

  // ---- creation of exercises ----
  platform::Frame fraCréerEx{this, "fraCréerEx"};
  platform::ListBox lstTsMots{this, "lstTsMots", &fraCréerEx};
  platform::ListBox lstMotsSél{this, "lstMotsSél", &fraCréerEx};
  platform::Label lblNMots{this, "lblNMots", &fraCréerEx};
  platform::ListBox lstMotDePlus{this, "lstMotDePlus", &fraCréerEx};
  platform::ListBox lstDéfinDePLus{this, "lstDéfinDePLus", &fraCréerEx};
  platform::ListBox lstPhDePlus{this, "lstPhDePlus", &fraCréerEx};
  platform::ListBox lstControle{this, "lstControle", &fraCréerEx};
  platform::Image imaPolice{this, "imaPolice", &fraCréerEx};
  platform::Image imaInfoCré{this, "imaInfoCré", &fraCréerEx};
  platform::Image imaSélOk{this, "imaSélOk", &fraCréerEx};
  platform::Image imaRetourCréer{this, "imaRetourCréer", &fraCréerEx};
  platform::Image UnMotDePlus{this, "UnMotDePlus", &fraCréerEx};
  platform::Label lbllbl{this, "lbllbl", &fraCréerEx};
  platform::Frame fra1DePlus{this, "fra1DePlus", &fraCréerEx};
  platform::Label lblInfo1DePlus{this, "lblInfo1DePlus", &fra1DePlus};
  platform::TextBox txtMotDePlus{this, "txtMotDePlus", &fra1DePlus};
  platform::TextBox txtDéfinDePlus{this, "txtDéfinDePlus", &fra1DePlus};
  platform::TextBox txtPhDePlus{this, "txtPhDePlus", &fra1DePlus};
  platform::Image ima1DePlus{this, "ima1DePlus", &fra1DePlus};
  platform::Image imaFermerMotAbsent{this, "imaFermerMotAbsent", &fra1DePlus};
  platform::Frame fraSauverCréer{this, "fraSauverCréer", &fraCréerEx};
  platform::ControlArray<platform::CheckBox> chkCréer{this, "chkCréer", &fraSauverCréer};
  platform::Label lblSauverCréer{this, "lblSauverCréer", &fraSauverCréer};
  platform::TextBox txtSauveCréer{this, "txtSauveCréer", &fraSauverCréer};
  platform::Label lblNErr{this, "lblNErr", &fraSauverCréer};
  platform::ComboBox cbmNErr{this, "cbmNErr", &fraSauverCréer};
  platform::Image imaRetCréer{this, "imaRetCréer", &fraSauverCréer};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // The hub.
  void lblCmdChoix_Click(int index);
  void imaRetour_Click();

  // Work mode.
  void cmdAide_Click(int index);
  void optModAuto_Click();
  void optModAutoChoisi_Click();
  void optModUnModule_Click();
  void optModulChoisiElv_Click();
  void txtChoixModule_KeyPress(int& KeyAscii);
  void cmdVoirTitres_Click();
  void lstTitres_Click();
  void cmdAnnuleModule_Click();
  void cmdChoixModule_Click();
  void imaRetModTrav_Click();

  // Isolated exercise.
  void lstExIsol_Click();
  void lstModulIsol_Click();
  void optChoixModule_Click(int index);
  void imaIsolOk_Click();
  void imaInfoIsol_Click();
  void imaRetourIsol_Click();

  // Results.
  void fileElvREI_Click();
  void lstExRei_Click();
  void fileElvEP_Click();

  // Transfer.
  void imaOkTrans_Click();
  void imaInfoTrans_Click();

  // Creation.
  void lstTsMots_KeyPress(int& KeyAscii);
  void lstTsMots_MouseDown(int button);
  void lstMotsSél_Click();
  void lstMotDePlus_Click();
  void imaPolice_MouseUp(int button);
  void imaInfoCré_Click();
  void UnMotDePlus_Click();
  void ima1DePlus_Click();
  void imaSélOk_Click();
  void imaRetCréer_Click();
  void imaRetourCréer_Click();
  void txtSauveCréer_KeyPress(int& KeyAscii);

  // The lexicon list's words (filled by choice 5), at the indexes of
  // DéfinitionsMots and PhrasesMots.
  QStringList tousLesMots;

private:
  void dessine();
  void dessineModTrav();
  void dessineIsolEx();
  void dessineRésultats();
  void dessineTransfert();
  void dessineCréation();
  void relieÉvénements();
  void relieModTrav();
  void relieIsolEx();
  void relieRésultats();
  void relieTransfert();
  void relieCréation();

  void montreChoix();
  void ouvreFiches();
  void ouvreModTrav();
  void ouvreIsolEx();
  void ouvreREI();
  void ouvreCréerEx();
  void basculeExPerso();
  void ouvreRésEP();
  void ouvreTrans();
  void ouvreStatistiques();

  // Writes new settings (systeme.mlk first when asked); only settings
  // written reach the course's state, else the box says so.
  bool enregistre(const ParamClasse& nouveau, bool système);
  void metLégende(const QString& légende);
  void confirmeMode(int16_t mode, const QString& légende);
  void fermeModTrav();
  QString titreModule(int n) const;

  bool enregistreCréation();
  void sauveCréation();

  Melkavi1* accueil_;
  // The working copy of the isolation settings while fraIsolEx is open.
  struct Isolement {
    int16_t mode = 0;
    QString code;
    int16_t rang = 0;
    int16_t position = 0;
  } isolement_;
  QString itemIsolé_;        // the last pupil's MELKAVIISOL item
  bool titresCachés_ = false;
};

} // namespace melkavi
