#pragma once
// ParamRésult, the teacher's area of the crossing game: the choice between
// the class's settings ("Paramétrage", kept in ChoixProf.trv) and its
// results ("Résultats", the story-text games' results frame with this
// program's records and reset).
//
// The settings frame edits a copy of the class's choices: the choices the
// game uses and the start form's work-mode line change only when the line
// has been written.
#include "choixprof.h"

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <functional>

namespace zovurazer {

class ParamRésult : public platform::Form {
public:
  // `dossierProgramme` holds datatx.krt and the pictures; `enregistré`
  // receives the choices once they have been written.
  ParamRésult(QString dossierClasse, QString dossierProgramme,
              std::function<void(const ChoixTrav&)> enregistré = {});

  platform::Frame fraChoix{this, "fraChoix"};
  platform::ControlArray<platform::Label> lblChoix{this, "lblChoix", &fraChoix};
  platform::Image RetParam{this, "RetParam"};

  platform::Frame fraParamTrav{this, "fraParamTrav"};
  platform::CheckBox chkParamPersoTrav{this, "chkParamPersoTrav", &fraParamTrav};
  platform::Image imaInfoParamPerso{this, "imaInfoParamPerso", &fraParamTrav};
  platform::Frame fraRalentisseur{this, "fraRalentisseur", &fraParamTrav};
  platform::ComboBox cmbRalentisseur{this, "cmbRalentisseur", &fraRalentisseur};
  platform::Frame fraDurée{this, "fraDurée", &fraParamTrav};
  platform::ComboBox cmbDurée{this, "cmbDurée", &fraDurée};
  platform::Label fraModeTrav{this, "fraModeTrav", &fraParamTrav};
  platform::ControlArray<platform::OptionButton> optModeTrav{this, "optModeTrav", &fraParamTrav};
  platform::ComboBox cmbNiv{this, "cmbNiv", &fraParamTrav};
  platform::ComboBox cmbTx{this, "cmbTx", &fraParamTrav};
  platform::CheckBox chkAffMotsTrav{this, "chkAffMotsTrav", &fraParamTrav};
  platform::CheckBox chkTxEntierTrav{this, "chkTxEntierTrav", &fraParamTrav};
  platform::Image imaRetParamTrav{this, "imaRetParamTrav", &fraParamTrav};
  platform::Image imaInfoTrav{this, "imaInfoTrav", &fraParamTrav};
  platform::Image imaOkParamTrav{this, "imaOkParamTrav", &fraParamTrav};

  // The choices as the frame holds them, saved or not.
  const ChoixTrav& choixEnCours() const { return copie_; }

  void Form_Load() override;
  void Form_Activate() override;
  void ouvreParamètres();
  void ouvreRésultats();
  void imaOkParamTrav_Click();

private:
  void dessine();
  void relie();
  void persoTrav();
  void modeTrav(int mode);
  void niveauChoisi();
  void texteChoisi();
  QString fichierTextes() const;

  QString dossierClasse_, dossierProgramme_;
  std::function<void(const ChoixTrav&)> enregistré_;
  ChoixTrav copie_;
  int textesAvantNiveau_ = 0;
};

} // namespace zovurazer
