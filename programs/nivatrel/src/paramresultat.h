#pragma once
// ParamRésult, the teacher's area of Nivatrel: a menu of two label
// buttons, the class's settings (checked, summed up, confirmed, saved into
// ChoixProf.nvt) and the results (a pupil's finished texts by level, a
// class's records.krt, the reset of the class record).
#include "choixprof.h"

#include "histoires/paramresultat.h"

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace nivatrel {

// The settings the frame holds, checked: the summary shown before the save,
// or the refusal (its message and title) of the first value that does not
// pass. `choix` starts from the class's choices and takes what passes.
struct Validation {
  bool acceptée = false;
  QString résumé;        // lines joined by "\n"
  QString refus;
  QString titreRefus;
};

class ParamRésult : public platform::Form {
public:
  // `lblTitre2`: the start form's work-mode line, rewritten after a save.
  explicit ParamRésult(platform::Label& lblTitre2);

  platform::Frame fraChoix{this, "fraChoix"};
  platform::ControlArray<platform::Label> lblChoix{this, "lblChoix", &fraChoix};
  platform::Image RetParam{this, "RetParam"};

  platform::Frame fraParamTX{this, "fraParamTX"};
  platform::CheckBox chkParamPersoTx{this, "chkParamPersoTx", &fraParamTX};
  platform::Frame fraNCrédits{this, "fraNCrédits", &fraParamTX};
  platform::ComboBox cmbNCrédits{this, "cmbNCrédits", &fraNCrédits};
  platform::Frame fraTempsLecture{this, "fraTempsLecture", &fraParamTX};
  platform::ComboBox cmbTLecture{this, "cmbTLecture", &fraTempsLecture};
  platform::Frame fraValMFaux{this, "fraValMFaux", &fraParamTX};
  platform::ComboBox cmbValMFaux{this, "cmbValMFaux", &fraValMFaux};
  platform::Frame fraEntre2M{this, "fraEntre2M", &fraParamTX};
  platform::ComboBox cmbEntre2M{this, "cmbEntre2M", &fraEntre2M};
  platform::CheckBox chkTxEntier{this, "chkTxEntier", &fraParamTX};
  platform::CheckBox chkPasMot{this, "chkPasMot", &fraParamTX};
  platform::CheckBox chkPasMot2{this, "chkPasMot2", &fraParamTX};
  platform::Frame FraModeTrav{this, "FraModeTrav", &fraParamTX};
  platform::ControlArray<platform::OptionButton> optModeTrav{this, "optModeTrav", &FraModeTrav};
  platform::ComboBox cmbNiv{this, "cmbNiv", &FraModeTrav};
  platform::ComboBox cmbTx{this, "cmbTx", &FraModeTrav};
  platform::Image imaRetParamTx{this, "imaRetParamTx", &fraParamTX};
  platform::Image imaInfo{this, "imaInfo", &fraParamTX};
  platform::Image imaOkParamTx{this, "imaOkParamTx", &fraParamTX};

  platform::Frame fraRésult{this, "fraRésult"};
  platform::DirListBox dirClasses{this, "dirClasses", &fraRésult};
  platform::FileListBox fileElv{this, "fileElv", &fraRésult};
  platform::ListBox lstElv{this, "lstElv", &fraRésult};
  platform::TextBox txtRésult{this, "txtRésult", &fraRésult};
  platform::CommandButton cmdRazRec{this, "cmdRazRec", &fraRésult};
  platform::Image imaRetRésult{this, "imaRetRésult", &fraRésult};

  // The settings being edited: the class's, until a save that works.
  ChoixNvt choix;
  int16_t NoNivChoisi = 0;
  QString NivChoisi;
  int TextesAvant = 0;
  int16_t RangTxChoisi = 0;
  QString TxChoisi;
  QString ElèveChoisi;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void ouvreRéglages();
  void choisitMode(int mode);
  void persoTx();
  void choisitNiveau();
  Validation valide();
  void imaOkParamTx_Click();
  void ouvreRésultats();
  void listeÉlèves();
  void résultatsÉlève();
  void AfficheRecords();
  void cmdRazRec_Click();

private:
  void dessine();
  void dessineRéglages();
  void dessineRésultats();
  void relie();
  histoires::CasesRéglagesTx casesTx();

  platform::Label& lblTitre2_;
};

} // namespace nivatrel
