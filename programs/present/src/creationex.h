#pragma once
// CréationEx, the teacher's editor of conjugation exercises: the function
// menu, the general instruction, the sentence with the answer chosen by a
// mouse selection, its infinitive and tense, the wrong letters foreseen for
// every answer letter with their helps, the conjugation and the rule; the
// save under a name of the class folder, and the load of an exercise begun
// earlier to continue it.
#include "aidescre.h"
#include "exercicecree.h"

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <optional>

namespace present {

class CréationEx : public platform::Form {
public:
  CréationEx();
  ~CréationEx() override;

  platform::Frame FraCré{this, "FraCré"};
  platform::Frame fraFonctions{this, "fraFonctions", &FraCré};
  platform::ControlArray<platform::Label> lblCmdFonctions{this, "lblCmdFonctions", &fraFonctions};
  platform::ControlArray<platform::Label> imaInf{this, "imaInf", &fraFonctions};

  platform::Frame fraNewPh{this, "fraNewPh", &FraCré};
  platform::Label lblConsigneCré{this, "lblConsigneCré", &fraNewPh};
  platform::TextBox txtPh{this, "txtPh", &fraNewPh};
  platform::Label imaPhOk{this, "imaPhOk", &fraNewPh};
  platform::Label lblBonRép{this, "lblBonRép", &fraNewPh};
  platform::TextBox txtInf{this, "txtInf", &fraNewPh};
  platform::TextBox txtTemps{this, "txtTemps", &fraNewPh};
  platform::ListBox lstPh{this, "lstPh", &fraNewPh};

  platform::Frame fraCor2{this, "fraCor2", &fraNewPh};
  platform::ListBox lstCorQuoi2{this, "lstCorQuoi2", &fraCor2};
  // The sentence retyped, over the sentence box, and the question on the
  // place of its answer, over the answer's row.
  platform::TextBox txtCorPh2{this, "txtCorPh2", &fraNewPh};
  platform::Frame fraConfirmeCor2{this, "fraConfirmeCor2", &fraNewPh};
  platform::Label lblConfirmeCor2{this, "lblConfirmeCor2", &fraConfirmeCor2};
  platform::Label lblCmdOui2{this, "lblCmdOui2", &fraConfirmeCor2};
  platform::Label lblCmdNon2{this, "lblCmdNon2", &fraConfirmeCor2};
  platform::Label lblCmdCorOk2{this, "lblCmdCorOk2", &fraCor2};
  platform::Label lblCmdAnnulerCor2{this, "lblCmdAnnulerCor2", &fraCor2};

  platform::Frame fraAide{this, "fraAide", &fraNewPh};
  platform::Label lblLettre1{this, "lblLettre1", &fraAide};
  platform::Label imaAideLettres{this, "imaAideLettres", &fraAide};
  platform::ListBox lstBonLet{this, "lstBonLet", &fraAide};
  platform::ListBox lstCont{this, "lstCont", &fraAide};
  platform::Frame fraLetFau{this, "fraLetFau", &fraAide};
  platform::TextBox txtLetFau{this, "txtLetFau", &fraLetFau};
  platform::Label imaLetFau{this, "imaLetFau", &fraLetFau};
  platform::ListBox lstLetFau{this, "lstLetFau", &fraLetFau};
  platform::ListBox lstAides{this, "lstAides", &fraLetFau};
  platform::ListBox lstContAid{this, "lstContAid", &fraLetFau};
  platform::Label lblCmdFinLet{this, "lblCmdFinLet", &fraLetFau};
  platform::Label imaAide1{this, "imaAide1", &fraLetFau};
  platform::ComboBox cmbAide{this, "cmbAide", &fraAide};
  platform::Label lblCmdRaccourcis{this, "lblCmdRaccourcis", &fraAide};
  platform::Label imaAides2{this, "imaAides2", &fraAide};
  platform::Frame fraConj{this, "fraConj", &fraAide};
  platform::TextBox txtConj{this, "txtConj", &fraConj};
  platform::ListBox lstConj{this, "lstConj", &fraConj};
  platform::Label imaConjOk{this, "imaConjOk", &fraConj};
  platform::Label imaInfoConj{this, "imaInfoConj", &fraConj};
  platform::Frame fraRègle{this, "fraRègle", &fraAide};
  platform::TextBox txtRègle{this, "txtRègle", &fraRègle};
  platform::Label imaRègleOK{this, "imaRègleOK", &fraRègle};
  platform::Label imaInfoRègle{this, "imaInfoRègle", &fraRègle};

  platform::Frame FraChargeData{this, "FraChargeData", &FraCré};
  platform::Label lblChargeData{this, "lblChargeData", &FraChargeData};
  platform::ListBox lstChargeData{this, "lstChargeData", &FraChargeData};
  platform::Label imaChargeDataOK{this, "imaChargeDataOK", &FraChargeData};
  platform::Label imaChargeDataStop{this, "imaChargeDataStop", &FraChargeData};

  platform::Frame fraConsigneGén{this, "fraConsigneGén", &FraCré};
  platform::TextBox txtConsigneGén{this, "txtConsigneGén", &fraConsigneGén};
  platform::Label imaConsigneGénOk{this, "imaConsigneGénOk", &fraConsigneGén};
  platform::Label imaConsigneGénStop{this, "imaConsigneGénStop", &fraConsigneGén};

  platform::Frame fraSauve{this, "fraSauve", &FraCré};
  platform::Label lblSauve{this, "lblSauve", &fraSauve};
  platform::TextBox txtSauve{this, "txtSauve", &fraSauve};
  platform::Label imaInfoSauve{this, "imaInfoSauve", &fraSauve};
  platform::ListBox lstSauve{this, "lstSauve", &fraSauve};

  platform::Frame fraInfoGén{this, "fraInfoGén"};
  platform::Label lblInfoGén{this, "lblInfoGén", &fraInfoGén};
  platform::Label imaStopInfo{this, "imaStopInfo", &fraInfoGén};
  platform::Label imaInfoGén{this, "imaInfoGén"};
  platform::Label imaSortie{this, "imaSortie"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // The function menu, on the release of a mouse button.
  void lblCmdFonctions_MouseUp(int index, int button);
  void imaInf_Click(int index);
  void PhraseSuivante();
  void imaConsigneGénOk_Click();
  void imaConsigneGénStop_Click();
  void imaInfoGén_Click();
  void imaSortie_Click();

  // The sentence.
  void txtPh_MouseUp();
  void imaPhOk_Click();
  void txtConj_Entrée();
  void lstConj_Click();
  void lstConj_Touche(QChar touche);
  void imaConjOk_Click();
  void imaRègleOK_Click();
  void imaInfoConj_Click();
  void imaInfoRègle_Click();

  // The wrong letters and helps.
  bool ChargeAides();
  void lstBonLet_Click();
  void txtLetFau_Entrée();
  void lstLetFau_Click();
  void lstLetFau_MouseUp(int button);
  void cmbAide_Entrée();
  void cmbAide_Plus();
  void lblCmdFinLet_Click();
  void imaLetFau_Click();
  void imaAide1_Click();
  void imaAideLettres_Click();
  void imaAides2_Click();
  void lblCmdRaccourcis_Click();

  // Correcting a sentence.
  void AffCorrection();
  void lstPh_Click();
  void lstCorQuoi2_Click();
  void txtCorPh2_Entrée();
  void lblCmdOui2_Click();
  void lblCmdNon2_Click();
  void lblCmdCorOk2_Click();
  void lblCmdAnnulerCor2_Click();

  // Saving and loading.
  void AffSauvegarde();
  void txtSauve_Entrée();
  void lstSauve_Click();
  void imaInfoSauve_Click();
  void lstChargeData_Click();
  void imaChargeDataOK_Click();
  void imaChargeDataStop_Click();

  // The exercise in memory: its instruction and its finished sentences.
  const ExerciceCréé& exercice() const { return ex_; }
  int NumPhrase() const { return numPhrase_; }
  // Where the answer of the sentence being written starts in the sentence
  // box; none before a selection (an answer may begin the sentence).
  std::optional<int> DébutSélection() const { return débutSélection_; }
  int NbAidesFichier() const { return aides_.nbDuFichier(); }

private:
  void dessine();
  void dessineAide();
  void dessineFenêtres();
  void dessineCorrection();
  void relieÉvénements();
  void relieSurvols();
  void disposeCréation();
  void placeÀCôtéDuMenu(platform::Frame& f, const platform::Control& ok, double haut);
  void ouvreChoixExercice(const QString& titre, const QString& consigne);
  void videPhrase();
  void consignePhrase(int numéro);
  void ouvreConjugaison();
  void placeÀLaPlaceDesLettres(platform::Frame& f);
  PhraseExercice phraseÀlÉcran(int position) const;
  int positionRéponse() const;
  void montreCandidat(qsizetype position, const QString& consigne);
  bool enregistreSous(const QString& nom);
  bool confirmeSortie();

  ExerciceCréé ex_;
  ListeAides aides_;
  int maxPhrases_ = 20;
  int maxLettres_ = 20;
  int maxAides_ = 5;
  int numPhrase_ = -1;
  int modeEdition_ = 0;            // 0 new, 1 continued, 2 corrected
  int phraseCorrigée_ = -1;
  qsizetype candidat_ = -1;        // the answer's place proposed in a retyped sentence
  std::optional<int> débutSélection_;
  int indexConj_ = -1;
  bool remplaceConj_ = false;
  QString lettreCourante_;
  int indexBonLet_ = -1;
  int indexLetFau_ = -1;
  QString nomExercice_;
  int indexExercice_ = -1;
  bool aidesLues_ = false;
  // Finished sentences or an instruction that no save has written yet.
  bool nonEnregistré_ = false;
};

} // namespace present
