#pragma once
// SurMesure, the teacher's area of Ivrosa for one class: a list of eight
// choices opening the frames of the pupils' work mode (the 104 operations,
// imposed ones picked on the grid, one custom operation or the pupil's
// choice among them), the custom-operation editor, the corrections, the
// results of custom operations, the reward game, the copy to another class,
// the access to the times-tables course and its results. Each confirmed
// choice is saved at once in the class's ChoixProf.ivr. Its return closes
// it over the start form, or, entered through a settings record, hands the
// launcher the class with the flag "0".
#include "platform/controls.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

namespace ivrosa {

class SurMesure : public platform::Form {
public:
  SurMesure();

  platform::Frame fraChoix{this, "fraChoix"};
  platform::ControlArray<platform::Label> lblCmdChoix{this, "lblCmdChoix", &fraChoix};
  platform::PictureBox imaretour{this, "imaretour"};

  // The work mode.
  platform::Frame fraModTrav{this, "fraModTrav"};
  platform::Label lblInfoChoix{this, "lblInfoChoix", &fraModTrav};
  platform::CommandButton cmd104op{this, "cmd104op", &fraModTrav};
  platform::CommandButton cmdImposerOp{this, "cmdImposerOp", &fraModTrav};
  platform::CommandButton cmdUneOpSM{this, "cmdUneOpSM", &fraModTrav};
  platform::CommandButton cmdChoixElv{this, "cmdChoixElv", &fraModTrav};
  platform::CommandButton cmdAnnuler{this, "cmdAnnuler", &fraModTrav};
  platform::Frame fraOpImposée{this, "fraOpImposée"};
  platform::Label lblOpImposée{this, "lblOpImposée", &fraOpImposée};
  platform::PictureBox picGrille{this, "picGrille", &fraOpImposée};
  platform::ControlArray<platform::OptionButton> optNOp{this, "optNOp", &fraOpImposée, 3};
  platform::Label lblBorneDroite{this, "lblBorneDroite"};

  // The names of the class's custom operations.
  platform::Frame fraChargerOp{this, "fraChargerOp"};
  platform::ListBox lstNomsOpSM{this, "lstNomsOpSM", &fraChargerOp};

  // The results of custom operations.
  platform::Frame fraRésultOpSM{this, "fraRésultOpSM"};
  platform::TextBox txtRésultOpSM{this, "txtRésultOpSM", &fraRésultOpSM};
  platform::CommandButton cmdImprRésultOpSM{this, "cmdImprRésultOpSM", &fraRésultOpSM};
  platform::CommandButton cmdEffRésOpSM{this, "cmdEffRésOpSM", &fraRésultOpSM};
  platform::CommandButton cmdRetRésultOpSM{this, "cmdRetRésultOpSM", &fraRésultOpSM};

  // The reward game.
  platform::Frame fraJeu{this, "fraJeu"};
  platform::ControlArray<platform::CheckBox> chkParamJeu{this, "chkParamJeu", &fraJeu, 3};
  platform::ControlArray<platform::Image> imaInfoJeu{this, "imaInfoJeu", &fraJeu, 3};
  platform::Label lblCmdSauverJeu{this, "lblCmdSauverJeu", &fraJeu};
  platform::Label lblCmdAnnulerJeu{this, "lblCmdAnnulerJeu", &fraJeu};

  // The copy to another class.
  platform::Frame fraCopierOp{this, "fraCopierOp"};
  platform::Label lblCopierOp{this, "lblCopierOp", &fraCopierOp};
  platform::DirListBox dirCopierOp{this, "dirCopierOp", &fraCopierOp};
  platform::Image imaOkCopier{this, "imaOkCopier", &fraCopierOp};
  platform::Image imaInfoCopier{this, "imaInfoCopier", &fraCopierOp};
  platform::Image imaSortieCopierOp{this, "imaSortieCopierOp", &fraCopierOp};

  // The access to the times-tables course.
  platform::Frame fraZozoduDiv{this, "fraZozoduDiv"};
  platform::CheckBox chkZozoduDiv{this, "chkZozoduDiv", &fraZozoduDiv};
  platform::CheckBox chkDéverrouZozodu{this, "chkDéverrouZozodu", &fraZozoduDiv};
  platform::Image imaZozoduDivOk{this, "imaZozoduDivOk", &fraZozoduDiv};
  platform::Image imaInfisZozoduDiv{this, "imaInfisZozoduDiv", &fraZozoduDiv};

  // The pupils' times-tables results.
  platform::Frame fraRésZozodu{this, "fraRésZozodu"};
  platform::DirListBox dirListRésZozodu{this, "dirListRésZozodu", &fraRésZozodu};
  platform::ListBox lstRésZozodu{this, "lstRésZozodu", &fraRésZozodu};
  platform::TextBox txtRésZozodu{this, "txtRésZozodu", &fraRésZozodu};
  platform::PictureBox imaRetRésZozodu{this, "imaRetRésZozodu", &fraRésZozodu};


  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCmdChoix_Click(int index);
  void imaretour_Click();

  void cmd104op_Click();
  void cmdImposerOp_Click();
  void optNOp_Click(int index);
  void picGrille_MouseDown(double x, double y);
  void picGrille_Click();
  void cmdUneOpSM_Click();
  void cmdChoixElv_Click();
  void cmdAnnuler_Click();
  void lstNomsOpSM_Click();

  void AfficheRésultatsOpSM();
  void cmdImprRésultOpSM_Click();
  void cmdEffRésOpSM_Click();

  void lblCmdSauverJeu_Click();
  void lblCmdAnnulerJeu_Click();

  void imaOkCopier_Click();

  void imaZozoduDivOk_Click();
  void chkDéverrouZozodu_Click();
  void fraZozoduDiv_Click();

  void dirListRésZozodu_Change();
  void lstRésZozodu_Click();

  int16_t UsageListe = 0;
  int16_t EtatPlage = 0;
  int16_t NoCase = 0;
  // The status line's text of a work mode.
  static QString TexteModeTravail(int mode);
  // The start form's notice after a decision of the work mode.
  static QString TexteOpImposée(int16_t nbImposées, int16_t première, int16_t dernière);

private:
  void dessine();
  void dessineModeTravail();
  void dessineRésultats();
  void dessineJeu();
  void dessineCopie();
  void dessineZozodu();
  void relieÉvénements();
  void montreChoix();
  void fermeModeTravail();
  void sauve();
  void notice(const QString& texte, bool visible);
  void ChargeNomsOp();
  void cadreCase(int colonne, int rangée, int couleur);
  bool copie(const QString& destination);
  void ouvreCorrection(int position, const struct OpérationSurMesure& op);

  QString texteRésultats_;
  int colonne_ = 0, rangée_ = 0;
  int colonneMarquée_ = 0, rangéeMarquée_ = 0;
  bool pressionHors_ = false;
  int premièreCase_ = 0;
  QString destination_;
};

} // namespace ivrosa
