#pragma once
// PourEnseign, the teacher's area of the conjugation program: the hub
// "Votre choix...", the class settings panel (the kind of exercises, the
// imposed tense, series or teacher-made exercise, the order of the
// sentences) saved into choixprof.pre, the find-the-tense game's settings,
// and the pupils' results panel (the
// document of a pupil, its print, the delete of a pupil's results).
#include "module.h"

#include "trouvetemps/paramostrevi.h"

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace present {

class PourEnseign : public platform::Form {
public:
  PourEnseign();
  ~PourEnseign() override;

  // Shows the area modally over the start form: from the code box, or at
  // once for a start by the settings record.
  static void ouvre();

  // Writes the 23 lines of the class settings under the file's lock and
  // says so; a class folder that cannot be written is said too (false).
  static bool SauveParam();

  platform::Frame fraSommaire{this, "fraSommaire"};
  platform::ControlArray<platform::Label> LblChoix{this, "LblChoix", &fraSommaire};
  platform::Label imaSortie{this, "imaSortie"};

  platform::Frame fraParam{this, "fraParam"};
  platform::Label lblInfoGén{this, "lblInfoGén", &fraParam};
  platform::ControlArray<platform::OptionButton> optFourniPerso{this, "optFourniPerso", &fraParam};
  platform::Frame fraExFournis{this, "fraExFournis", &fraParam};
  platform::CheckBox chkTempsImposé{this, "chkTempsImposé", &fraExFournis};
  platform::ListBox lstTempsFournis{this, "lstTempsFournis", &fraExFournis};
  platform::CheckBox chkExImposé{this, "chkExImposé", &fraExFournis};
  platform::ListBox lstExImposé{this, "lstExImposé", &fraExFournis};
  platform::Label imaInfoFournis{this, "imaInfoFournis", &fraExFournis};
  platform::Frame fraParamPerso{this, "fraParamPerso", &fraParam};
  platform::CheckBox chkImposéPerso{this, "chkImposéPerso", &fraParamPerso};
  platform::ListBox lstImposéPerso{this, "lstImposéPerso", &fraParamPerso};
  platform::Label imaInfoPerso{this, "imaInfoPerso", &fraParamPerso};
  platform::Label lblBorne1{this, "lblBorne1", &fraParamPerso};
  platform::Frame fraAléa{this, "fraAléa", &fraParam};
  platform::ControlArray<platform::OptionButton> optAléa{this, "optAléa", &fraAléa};
  platform::Label imaAléa{this, "imaAléa", &fraAléa};
  platform::CheckBox chkRefaireImposé{this, "chkRefaireImposé", &fraParam};
  platform::Label lblCmdSauver{this, "lblCmdSauver", &fraParam};
  platform::Label imaRetourParam{this, "imaRetourParam", &fraParam};

  // The find-the-tense game's settings: built for the find-the-tense
  // program, which opens it from its own area; the hub has no button for it.
  trouvetemps::ParamOstrevi paramOstrevi{this};

  platform::Frame fraTsRés{this, "fraTsRés"};
  platform::ListBox lstElvRés{this, "lstElvRés", &fraTsRés};
  platform::TextBox txtTsRés{this, "txtTsRés", &fraTsRés};
  platform::Label lblCmdImpRés{this, "lblCmdImpRés", &fraTsRés};
  platform::Label imaInfoRés{this, "imaInfoRés", &fraTsRés};
  platform::Label imaRetourRés{this, "imaRetourRés", &fraTsRés};

  // "Autres fonctions": a teacher's exercise exported to another class or
  // imported from one.
  platform::Frame fraAutresF{this, "fraAutresF"};
  platform::Label lblConsigneAutresF{this, "lblConsigneAutresF", &fraAutresF};
  platform::ControlArray<platform::Label> lblCmdAutresF{this, "lblCmdAutresF", &fraAutresF};
  platform::ListBox lstNomsEx{this, "lstNomsEx", &fraAutresF};
  platform::DirListBox dirCopierRév{this, "dirCopierRév", &fraAutresF};
  platform::DriveListBox Drive1{this, "Drive1", &fraAutresF};
  platform::Label imaOkCopier{this, "imaOkCopier", &fraAutresF};
  platform::Label imaInfosAutresF{this, "imaInfosAutresF", &fraAutresF};
  platform::Label imaRetourAutresF{this, "imaRetourAutresF", &fraAutresF};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void LblChoix_Click(int index);
  void optFourniPerso_Click(int index);
  void chkTempsImposé_Click();
  void lstTempsFournis_Click();
  void chkExImposé_Click();
  void lstExImposé_Click();
  void chkImposéPerso_Click();
  void lstImposéPerso_Click();
  void lblCmdSauver_Click();
  void imaRetourParam_Click();
  void imaAléa_Click();
  void imaInfoFournis_Click();
  void imaInfoPerso_Click();
  void imaSortie_Click();

  void lstElvRés_MouseUp(int button);
  void lblCmdImpRés_Click();
  void imaInfoRés_Click();
  void imaRetourRés_Click();

  void lblCmdAutresF_Click(int index);
  void lstNomsEx_Click();
  void dirCopierRév_Click();
  void imaOkCopier_Click();
  void imaInfosAutresF_Click();
  void imaRetourAutresF_Click();
  // A click on a folder of the folder list, as the teacher makes it.
  void dossierCopie(const QString& dossier);

private:
  void dessine();
  void relieÉvénements();
  void ouvreParamètres();
  void ouvreRésultats();
  void ouvreParamOstrevi();
  void dessineAutresF();
  void relieAutresF();
  void ouvreAutresF();
  void listeExercices(const QString& dossier, const char* consigne);
  bool copie(const QString& source, const QString& destination);
  bool enregistreOstrevi(const trouvetemps::RéglagesOstrevi& réglages);
  void montrePanneau(platform::Frame& panneau, const platform::Control& bord);
  void retourAuSommaire(platform::Frame& panneau);
  QString résumé();
  void appliqueLesChoix();

  // The choices of the panel, kept for the life of the form.
  int16_t tempsChoisi_ = 0;       // 1 to 5, 0 none
  int16_t sérieChoisie_ = 0;      // row of the series list from 1, 0 none
  int16_t persoChoisi_ = 0;       // a teacher-made exercise is chosen
  QString nomPersoChoisi_;
  // The settings as they were when the panel opened: a cancelled save
  // gives them back.
  ChoixProfVazuriz avant_;
  QString élève_;                 // the pupil selected in the results list
  // "Autres fonctions", kept while the form lives.
  int fonctionAutresF_ = 0;       // 0 export, 1 import
  QString exerciceAutresF_;       // the exercise's name, without ".prd"
  QString dossierChoisi_;         // the folder clicked in the folder list
  QString dossierSource_;         // the folder an import reads
  QString dossierInstallation_;
};

} // namespace present
