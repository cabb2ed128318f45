#pragma once
// EntrExer2, the second exercise editor, opened by the first for the kinds
// worked on a text with its own tools: replacing marked elements. One
// panel of the kind chosen, "Votre choix" after the exercise is stored,
// "Un autre exercice" back to the first editor.
#include "editeurrevision.h"
#include "questionstexte.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

namespace revision {

class EntrExer2 : public EditeurRévision {
public:
  EntrExer2();

  platform::Label lblExplicExer{this, "lblExplicExer"};
  platform::Label lblCmdVoirEx{this, "lblCmdVoirEx"};
  platform::Label lblCommEx{this, "lblCommEx"};
  platform::Image imaRetour{this, "imaRetour"};

  // ---- kind 13: replacing
  platform::Frame fraRE{this, "fraRE"};
  platform::Label lblConsigneRE{this, "lblConsigneRE", &fraRE};
  platform::Frame fraUnePhRE{this, "fraUnePhRE", &fraRE};
  platform::TextBox txtConsigneRE{this, "txtConsigneRE", &fraUnePhRE};
  platform::TextBox txtPhRE{this, "txtPhRE", &fraUnePhRE};
  platform::ListBox lstMotsRE{this, "lstMotsRE", &fraUnePhRE};
  platform::Label lblRemplacésRE{this, "lblRemplacésRE", &fraUnePhRE};
  platform::ListBox lstRépRE{this, "lstRépRE", &fraUnePhRE};
  platform::TextBox txtRépRe{this, "txtRépRe", &fraUnePhRE};
  platform::Image imaInfoRE2{this, "imaInfoRE2", &fraUnePhRE};
  platform::Image imaMiseEnPageRE{this, "imaMiseEnPageRE", &fraUnePhRE};
  platform::Label lblMiseEnPageRE{this, "lblMiseEnPageRE", &fraUnePhRE};
  platform::Frame fraBoutonsRE{this, "fraBoutonsRE", &fraRE};
  platform::Label lblCmdQuitterRE{this, "lblCmdQuitterRE", &fraBoutonsRE};
  platform::Label lblCmdAnnulerRE{this, "lblCmdAnnulerRE", &fraBoutonsRE};
  platform::Label lblCmdAnnulerPh{this, "lblCmdAnnulerPh", &fraBoutonsRE};
  platform::Label lblCmdTerminéRE{this, "lblCmdTerminéRE", &fraBoutonsRE};

  // ---- kind 16: table
  platform::Frame fraTA{this, "fraTA"};
  platform::Label lblConsigneTA{this, "lblConsigneTA", &fraTA};
  platform::Frame fraColLigTA{this, "fraColLigTA", &fraTA};
  platform::Label lblColLigTA{this, "lblColLigTA", &fraColLigTA};
  platform::ComboBox cmbColTA{this, "cmbColTA", &fraColLigTA};
  platform::ComboBox cmbLigTA{this, "cmbLigTA", &fraColLigTA};
  platform::Image imaColLigTA{this, "imaColLigTA", &fraColLigTA};
  platform::ControlArray<platform::TextBox> txtColTA{this, "txtColTA", &fraTA, 6};
  platform::ControlArray<platform::TextBox> txtLigTA{this, "txtLigTA", &fraTA, 6};
  platform::ControlArray<platform::TextBox> txtCases{this, "txtCases", &fraTA, 36};
  platform::Frame fraQRépTA{this, "fraQRépTA", &fraTA};
  platform::Frame fraTypeQTA{this, "fraTypeQTA", &fraQRépTA};
  platform::ControlArray<platform::OptionButton> optTypeQTA{this, "optTypeQTA", &fraTypeQTA, 5};
  platform::TextBox txtQTA{this, "txtQTA", &fraQRépTA};
  platform::ListBox lstQTA{this, "lstQTA", &fraQRépTA};
  platform::ListBox lstRépTA{this, "lstRépTA", &fraQRépTA};
  platform::ListBox lstNoTA{this, "lstNoTA", &fraQRépTA};
  platform::CheckBox chkTtesCasesTA{this, "chkTtesCasesTA", &fraQRépTA};
  platform::CheckBox chkRépExactesTA{this, "chkRépExactesTA", &fraQRépTA};
  platform::TextBox txtConsigneTA{this, "txtConsigneTA", &fraQRépTA};
  platform::Frame fraBoutonsTA{this, "fraBoutonsTA", &fraTA};
  platform::Label lblCmdQuitterTA{this, "lblCmdQuitterTA", &fraBoutonsTA};
  platform::Label lblCmdRefaireTA{this, "lblCmdRefaireTA", &fraBoutonsTA};
  platform::Label lblCmdAnnulerListTA{this, "lblCmdAnnulerListTA", &fraBoutonsTA};
  platform::Label lblCmdTableauOkTA{this, "lblCmdTableauOkTA", &fraBoutonsTA};
  platform::Label lblCmdAnnulerTA{this, "lblCmdAnnulerTA", &fraBoutonsTA};
  platform::Label lblCmdTerminéTA{this, "lblCmdTerminéTA", &fraBoutonsTA};
  platform::Image imaPolPlusTA{this, "imaPolPlusTA", &fraBoutonsTA};
  platform::Image imaPolMoinsTA{this, "imaPolMoinsTA", &fraBoutonsTA};
  platform::Image imaInfoTA{this, "imaInfoTA", &fraBoutonsTA};

  // ---- kind 17: questions on a text
  platform::Frame fraQST{this, "fraQST"};
  platform::Label lblConsigneQST{this, "lblConsigneQST", &fraQST};
  platform::TextBox txtQST{this, "txtQST", &fraQST};
  platform::Image imaMiseEnPageQST{this, "imaMiseEnPageQST", &fraQST};
  platform::Label lblMiseEnPageQST{this, "lblMiseEnPageQST", &fraQST};
  platform::Image imaInfoQST{this, "imaInfoQST", &fraQST};
  platform::Frame fraQQST{this, "fraQQST", &fraQST};
  platform::TextBox txtQQST{this, "txtQQST", &fraQQST};
  platform::Frame fraRépQST{this, "fraRépQST", &fraQQST};
  platform::ControlArray<platform::OptionButton> optRépQst{this, "optRépQst", &fraRépQST, 4};
  platform::Label lblRépQST{this, "lblRépQST", &fraRépQST};
  platform::Label lblInfoQQst{this, "lblInfoQQst", &fraRépQST};
  platform::Frame fraRépClavierQST{this, "fraRépClavierQST", &fraRépQST};
  platform::ControlArray<platform::OptionButton> optRépClavierQST{this, "optRépClavierQST", &fraRépClavierQST, 4};
  platform::TextBox txtRépClavierQST{this, "txtRépClavierQST", &fraRépClavierQST};
  platform::ListBox lstClavierQST{this, "lstClavierQST", &fraRépClavierQST};
  platform::Frame fraQcmQST{this, "fraQcmQST", &fraRépQST};
  platform::TextBox txtQcmQST{this, "txtQcmQST", &fraQcmQST};
  platform::ListBox lstQcmQst{this, "lstQcmQst", &fraQcmQST};
  platform::Label LblCmdFinQcmQST{this, "LblCmdFinQcmQST", &fraQcmQST};
  platform::Label lblInfoQcmQST{this, "lblInfoQcmQST", &fraQcmQST};
  platform::Frame fraVoirQQST{this, "fraVoirQQST", &fraQST};
  platform::ListBox lstVoirQQST{this, "lstVoirQQST", &fraVoirQQST};
  platform::TextBox txtCorrQQST{this, "txtCorrQQST", &fraVoirQQST};
  platform::Label lblCmdFermerVoirQQST{this, "lblCmdFermerVoirQQST", &fraVoirQQST};
  platform::Frame fraBoutonsQST{this, "fraBoutonsQST", &fraQST};
  platform::Label lblCmdQuitterQST{this, "lblCmdQuitterQST", &fraBoutonsQST};
  platform::Label lblCmdAnnulerQST{this, "lblCmdAnnulerQST", &fraBoutonsQST};
  platform::Label lblCmdQOKQST{this, "lblCmdQOKQST", &fraBoutonsQST};
  platform::Label lblCmdVoirQQST{this, "lblCmdVoirQQST", &fraBoutonsQST};
  platform::Label lblCmdTerminéQST{this, "lblCmdTerminéQST", &fraBoutonsQST};
  platform::Image imaPolPlusQST{this, "imaPolPlusQST", &fraBoutonsQST};
  platform::Image imaPolMoinsQST{this, "imaPolMoinsQST", &fraBoutonsQST};
  platform::Image imaInfoTtQST{this, "imaInfoTtQST", &fraBoutonsQST};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCmdCont_Click() override;
  void imaRetour_Click();
  void lblCmdVoirEx_Click();

  void txtConsigneRE_KeyPress(int& KeyAscii);
  void txtPhRE_KeyPress(int& KeyAscii);
  void lstRépRE_MouseUp();
  void txtRépRe_KeyPress(int& KeyAscii);
  void lblCmdTerminéRE_Click();
  void lblConsigneRE_Click();
  void lblCmdAnnulerRE_Click();
  void lblCmdAnnulerPh_Click();
  void lblCmdQuitterRE_Click();

  // kind 16
  void imaColLigTA_Click();
  void lblCmdTableauOkTA_Click();
  void optTypeQTA_MouseUp(int index, int button);
  void txtQTA_KeyPress(int& KeyAscii);
  void txtCases_Click(int index);
  void lstQTA_MouseUp();
  void lstQTA_DblClick();
  void lstRépTA_Click();
  void chkTtesCasesTA_Click();
  void chkRépExactesTA_Click();
  void lblCmdAnnulerTA_Click();
  void lblCmdTerminéTA_Click();
  void lblConsigneTA_Click();
  void lblCmdAnnulerListTA_Click();
  void lblCmdRefaireTA_Click();
  void lblCmdQuitterTA_Click();

  // kind 17
  void txtQST_MouseUp();
  void txtQQST_KeyPress(int& KeyAscii);
  void optRépQst_MouseUp(int index, int button);
  void optRépClavierQST_MouseUp(int index, int button);
  void txtRépClavierQST_KeyPress(int& KeyAscii);
  void lstClavierQST_MouseUp(int button);
  void txtQcmQST_KeyPress(int& KeyAscii);
  void lstQcmQst_MouseUp(int button);
  void lstVoirQQST_Click();
  void txtCorrQQST_KeyPress(int& KeyAscii);
  void lblCmdQOKQST_Click();
  void LblCmdFinQcmQST_Click();
  void lblCmdVoirQQST_Click();
  void lblCmdTerminéQST_Click();
  void lblConsigneQST_Click();
  void lblCmdQuitterQST_Click();
  // The text file of the exercise being written, "" before question 1.
  const QString& CheminTexte() const { return CheminTexte_; }

  int16_t TypeExercice() const { return TypeExercice_; }

private:
  void dessine();
  void dessineRE();
  void relie();
  void relieRE();
  void place(platform::Frame& panneau, const platform::Control& consigne, const platform::Control& bas);
  // The instruction label's click: the line stored, "Votre choix" shown.
  void stocke(platform::Frame& panneau, platform::Control& consigne, const QString& ligne);
  // A click on an automatic layout picture: the box's text on one line.
  void metEnPage(platform::TextBox& boîte);

  void prépareRE();
  void videRE();
  void exempleRE();

  // A panel of kinds 16 and 17: light pink, its instruction label on top.
  static void panneauÀConsigne(platform::Frame& panneau, const char* titre, platform::Label& consigne,
                               double hauteur);
  void dessineTA();
  void relieTA();
  void prépareTA();
  void exempleTA();
  // The table of the chosen size laid out under the instruction label.
  void disposeTA();
  void videGrilleTA(bool cacher);
  void montreTypesTA();
  void consigneTA(const char* texte);
  QStringList textesTA(const platform::ControlArray<platform::TextBox>& boîtes, int n) const;
  void tailleTA(int pas);

  int16_t NbColonnes_ = 0, NbLignes_ = 0;
  bool ExempleTableau_ = false;
  int16_t ModeTableau_ = 0;
  bool ToutesCases_ = true;
  int16_t QuestionEnAttente_ = 0;
  bool EnCorrection_ = false;

  void dessineQST();
  void relieQST();
  void prépareQST();
  void videQST();
  // The question as the panel holds it.
  QuestionQST questionQST() const;
  // The text file made for questions that are then abandoned is removed.
  void abandonneTexteQST();
  void renumméroteQST();
  void largeurClavierQST(bool listeBlanche);

  int16_t NoQuestion_ = 1;
  int16_t TypeRéponse_ = 0;
  int16_t TypeClavier_ = 0;
  int PosSélection_ = 0;
  bool QcmFermé_ = false;
  QString NomTexte_, CheminTexte_;

  int16_t TypeExercice_ = 0;
  int IndexChoisi_ = -1;
  QString TexteExercice_;
};

} // namespace revision
