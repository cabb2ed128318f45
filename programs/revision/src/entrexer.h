#pragma once
// EntrExer, the exercise editor in which the teacher composes a revision
// exercise by exercise: the list of the seventeen kinds and its help index,
// one panel per kind (here the kinds worked inside a text: word groups,
// word classes, endings, multiple choice, vanishing words), the choice
// frame "Votre choix" after each stored exercise, the naming and the save
// of the revision, and the way out.
#include "editeur.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <QColor>

namespace revision {

class EntrExer : public platform::Form {
public:
  EntrExer();

  static constexpr int kTypes = 17;

  // ---- the kind list and its help index
  platform::Frame fraChoixEx{this, "fraChoixEx"};
  platform::Label lblTitreExer{this, "lblTitreExer", &fraChoixEx};
  platform::ControlArray<platform::Label> lblNomEx{this, "lblNomEx", &fraChoixEx};
  platform::Label lblCmdCommentChoisirEx{this, "lblCmdCommentChoisirEx", &fraChoixEx};
  platform::Label lblInfoCommentChoisirEx{this, "lblInfoCommentChoisirEx", &fraChoixEx};
  platform::Frame fraCommentChoi{this, "fraCommentChoi"};
  platform::ListBox lstCommentChoi{this, "lstCommentChoi", &fraCommentChoi};
  platform::Image imaRetourCommentChoisirEx{this, "imaRetourCommentChoisirEx", &fraCommentChoi};

  // ---- beside an open kind
  platform::Label lblExplicExer{this, "lblExplicExer"};
  platform::Label lblCmdVoirEx{this, "lblCmdVoirEx"};
  platform::Label lblCommEx{this, "lblCommEx"};
  platform::Image imaImporterDoc{this, "imaImporterDoc"};
  platform::Label lblInfoImporter{this, "lblInfoImporter"};
  platform::Image imaRetour{this, "imaRetour"};

  // ---- kind 2: word groups
  platform::Frame fraGM{this, "fraGM"};
  platform::Label lblExpliGM{this, "lblExpliGM", &fraGM};
  platform::TextBox txtPhGM{this, "txtPhGM", &fraGM};
  platform::Image imaOkGM{this, "imaOkGM", &fraGM};
  platform::Image imaCorrGM{this, "imaCorrGM", &fraGM};
  platform::Image imaPoliceMoins{this, "imaPoliceMoins", &fraGM};
  platform::Image imaPolicePlus{this, "imaPolicePlus", &fraGM};
  platform::Label lblInfoBoutonGM{this, "lblInfoBoutonGM", &fraGM};
  platform::ListBox lstFonctionGM{this, "lstFonctionGM", &fraGM};
  platform::Frame fraAutreGM{this, "fraAutreGM", &fraGM};
  platform::TextBox txtAutreGM{this, "txtAutreGM", &fraAutreGM};
  platform::Frame fraGroupesGM{this, "fraGroupesGM", &fraGM};
  platform::ListBox lstGroupesAffGM{this, "lstGroupesAffGM", &fraGroupesGM};
  platform::Label lblCmdTerminéGM{this, "lblCmdTerminéGM", &fraGM};
  platform::Label lblcmdAnnulGM{this, "lblcmdAnnulGM", &fraGM};
  platform::Label lblcmdQuitterGM{this, "lblcmdQuitterGM", &fraGM};

  // ---- kind 3: word classes
  platform::Frame fraNM{this, "fraNM"};
  platform::Label lblConsigneNM{this, "lblConsigneNM", &fraNM};
  platform::TextBox txtPhNM{this, "txtPhNM", &fraNM};
  platform::ListBox lstVeraRedoNM{this, "lstVeraRedoNM", &fraNM};
  platform::ListBox lstRadozedNM{this, "lstRadozedNM", &fraNM};
  platform::Frame fraAutreNatNM{this, "fraAutreNatNM", &fraNM};
  platform::TextBox txtAutreNatNM{this, "txtAutreNatNM", &fraAutreNatNM};
  platform::ListBox lstBonsMotsNM{this, "lstBonsMotsNM", &fraNM};
  platform::Label lblcmdOkNM{this, "lblcmdOkNM", &fraNM};
  platform::Label lblcmdAnnulerNM{this, "lblcmdAnnulerNM", &fraNM};
  platform::Label lblcmdRetNM{this, "lblcmdRetNM", &fraNM};
  platform::Image imaPolPlusNM{this, "imaPolPlusNM", &fraNM};
  platform::Image imaPolMoinsNM{this, "imaPolMoinsNM", &fraNM};

  // ---- kind 4: endings
  platform::Frame fraTerm{this, "fraTerm"};
  platform::Label lblConsigneTER{this, "lblConsigneTER", &fraTerm};
  platform::TextBox txtPhTER{this, "txtPhTER", &fraTerm};
  platform::ListBox lstMotsTER{this, "lstMotsTER", &fraTerm};
  platform::ListBox lstTermTER{this, "lstTermTER", &fraTerm};
  platform::Frame fraEcritTermTER{this, "fraEcritTermTER", &fraTerm};
  platform::TextBox txtEcritTermTER{this, "txtEcritTermTER", &fraEcritTermTER};
  platform::Label lblcmdOkTER{this, "lblcmdOkTER", &fraTerm};
  platform::Label lblcmdAnnuleTER{this, "lblcmdAnnuleTER", &fraTerm};
  platform::Label lblcmdRetourTER{this, "lblcmdRetourTER", &fraTerm};
  platform::Image imaInfoTER{this, "imaInfoTER", &fraTerm};

  // ---- kind 6: gaps with a multiple choice
  platform::Frame fraRepQcm{this, "fraRepQcm"};
  platform::Label lblConsigneQCM{this, "lblConsigneQCM", &fraRepQcm};
  platform::TextBox txtRQ{this, "txtRQ", &fraRepQcm};
  platform::ListBox lstMotsRQ{this, "lstMotsRQ", &fraRepQcm};
  platform::Label lblcmdOkRQ{this, "lblcmdOkRQ", &fraRepQcm};
  platform::TextBox txtPhRQ{this, "txtPhRQ", &fraRepQcm};
  platform::Frame fraSelRQ{this, "fraSelRQ", &fraRepQcm};
  platform::Label lblSelRQ{this, "lblSelRQ", &fraSelRQ};
  platform::CommandButton cmdSelOuiRQ{this, "cmdSelOuiRQ", &fraSelRQ};
  platform::CommandButton cmdSelNonRQ{this, "cmdSelNonRQ", &fraSelRQ};
  platform::Label lblCmdTermineQCM{this, "lblCmdTermineQCM", &fraRepQcm};
  platform::Label lblcmdAnnuleRQ{this, "lblcmdAnnuleRQ", &fraRepQcm};
  platform::Label lblCmdAnnulerSélQCM{this, "lblCmdAnnulerSélQCM", &fraRepQcm};
  platform::Label lblcmdRetourRQ{this, "lblcmdRetourRQ", &fraRepQcm};
  platform::Image imaInfo{this, "imaInfo", &fraRepQcm};

  // ---- kind 7: vanishing words
  platform::Frame fraOU{this, "fraOU"};
  platform::TextBox txtConsigneOU{this, "txtConsigneOU", &fraOU};
  platform::TextBox txtPhOU{this, "txtPhOU", &fraOU};
  platform::ListBox lstMotsOU{this, "lstMotsOU", &fraOU};
  platform::CheckBox chkSuppEtoilesOU{this, "chkSuppEtoilesOU", &fraOU};
  platform::Label lblcmdTxOkOU{this, "lblcmdTxOkOU", &fraOU};
  platform::Label lblcmdOkOU{this, "lblcmdOkOU", &fraOU};
  platform::Label lblcmdAnnuleOU{this, "lblcmdAnnuleOU", &fraOU};
  platform::Label lblcmdRetOU{this, "lblcmdRetOU", &fraOU};
  platform::Image imaPolPlusUS{this, "imaPolPlusUS", &fraOU};
  platform::Image imaPolMoinsUS{this, "imaPolMoinsUS", &fraOU};

  // ---- "Votre choix", the naming and the save
  platform::Frame fraCont{this, "fraCont"};
  platform::Label lblCmdCont{this, "lblCmdCont", &fraCont};
  platform::Label lblCmdFin{this, "lblCmdFin", &fraCont};
  platform::Label lblSauveTemp{this, "lblSauveTemp", &fraCont};
  platform::Frame fraNomRév{this, "fraNomRév", &fraCont};
  platform::TextBox txtNomRév{this, "txtNomRév", &fraNomRév};
  platform::ListBox lstRévDéjà{this, "lstRévDéjà", &fraCont};
  platform::Frame fraTypSauvegarde{this, "fraTypSauvegarde", &fraCont};
  platform::Label lblTypSauvegarde{this, "lblTypSauvegarde", &fraTypSauvegarde};
  platform::Label lblCmdSauver{this, "lblCmdSauver", &fraTypSauvegarde};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblNomEx_MouseUp(int index, int button);
  void lblCmdCommentChoisirEx_Click();
  void lstCommentChoi_Click();
  void lblCmdCont_Click();
  void lblCmdFin_Click();
  void txtNomRév_KeyPress(int& KeyAscii);
  void lblCmdSauver_Click();
  void imaRetour_Click();
  void lblCmdVoirEx_Click();

  // The selection read as the mouse button is released: a kind's text box
  // calls this on MouseUp.
  void txtPhGM_MouseUp();
  void txtPhOU_MouseUp();

  // The kind being written (1 to 17; 0 in the kind list).
  int16_t TypeExercice() const { return TypeExercice_; }
  bool panneauValidé() const { return PanneauValidé_; }
  const QString& NomRévision() const { return NomRévision_; }

private:
  void dessine();
  void dessineGM();
  void dessineNM();
  void dessineTER();
  void dessineQCM();
  void dessineOU();
  void dessineCont();
  void relie();
  void relieGM();
  void relieNM();
  void relieTER();
  void relieQCM();
  void relieOU();
  void relieSurvols();

  // Opens the kind of chooser index i, as a left click or a help topic.
  void ouvreType(int index);
  void retourAuChoix(platform::Frame& panneau);
  bool quitteLePanneau(const char* question, bool perteAnnoncée);
  // The instruction label turns yellow, keeping its own colour; arme also
  // validates the panel.
  void jaunit(platform::Control& consigne);
  void arme(platform::Control& consigne);
  void désarme(platform::Control& consigne);
  // The instruction label's click: the line stored, "Votre choix" shown.
  void stocke(platform::Frame& panneau, platform::Control& consigne, const QString& ligne);
  void place(platform::Frame& panneau, platform::Control& consigne, const platform::Control& bas);
  // A text the panel refuses at validation is told here; true when it is
  // accepted.
  bool texteAccepté(const QString& texte);

  void prépareGM();
  void imaOkGM_Click();
  void imaCorrGM_Click();
  void lstFonctionGM_Click();
  void lblCmdTerminéGM_Click();
  void lblExpliGM_Click();
  void exempleGM();

  void prépareNM();
  void txtPhNM_KeyPress(int& KeyAscii);
  void lstRadozedNM_Click();
  void lstVeraRedoNM_Click();
  void lblcmdOkNM_Click();
  void lblConsigneNM_Click();
  void exempleNM();

  void prépareTER();
  void txtPhTER_KeyPress(int& KeyAscii);
  void ouvreTerminaison(int index);
  void txtEcritTermTER_KeyPress(int& KeyAscii);
  void lblcmdOkTER_Click();
  void lblConsigneTER_Click();
  void exempleTER();

  void prépareQCM();
  void consigneDépartQCM();
  void txtRQ_KeyPress(int& KeyAscii);
  void lblcmdOkRQ_Click();
  void txtPhRQ_KeyPress(int& KeyAscii);
  void proposeMotQCM();
  void réponseQCM(bool oui);
  void lblCmdTermineQCM_Click();
  void lblcmdAnnuleRQ_Click();
  void lblConsigneQCM_Click();
  void exempleQCM();

  void prépareOU();
  void lblcmdTxOkOU_Click();
  void lblcmdOkOU_Click();
  void txtConsigneOU_Click();
  void exempleOU();

  void montreListeDesNoms();

  int16_t TypeExercice_ = 0;
  bool PanneauValidé_ = false;
  bool EnCorrection_ = false;
  int LigneCorrigée_ = 0;
  bool ClasseConfirmée_ = false;
  bool RévisionNonSauvée_ = false;
  QColor CouleurConsigne_;
  double TaillePoliceInfo_ = 0;
  QList<int> ExercicesDesSujets_;
  QString NomRévision_;
  QString TexteExercice_;

  QString FonctionChoisie_;
  QList<LigneExercice2::Groupe> groupesGM_;
  QString NatureChoisie_;
  QList<int16_t> PositionsBonsMots_;
  LigneExercice4 ter_;
  QList<CandidatQCM> candidatsQCM_, acceptésQCM_;
  int RangProposé_ = 0;
  QList<LigneExercice7::Mot> motsOU_;
  QString texteOU_;   // the text as "Texte OK" validated it
};

} // namespace revision
