#pragma once
// Aiguille, the sequencer of a revision: it announces each part, opens the
// player of the part's kind, and once the last part is passed (or the pupil
// stopped) files the work sheet and the resume record; then it offers the
// three ways to leave. It also holds the pupil's work-sheet viewer.
//
// Each step is one showing of the form: a player closes itself and names
// the sequencer as the next screen, whose load acts on EtatAiguille (0 the
// next part, 1 save a stopped run, 2 the leave choices only).
#include "voirfiche.h"

#include "platform/controls.h"

namespace revision {

// The announcement of the part NoPartie.
QString TexteAnnonce();
// The player of a kind as the next screen; false for a kind that this
// version cannot play.
bool ensuiteJoueur(int type);

class Aiguille : public platform::Form {
public:
  Aiguille();

  platform::Frame fraSuite{this, "fraSuite"};
  platform::Label lblSuite{this, "lblSuite", &fraSuite};
  platform::Image imaRetour{this, "imaRetour", &fraSuite};
  platform::Image imaSuite{this, "imaSuite", &fraSuite};
  platform::Label lblInfoFlèche{this, "lblInfoFlèche", &fraSuite};

  platform::Frame fraDeFin{this, "fraDeFin"};
  platform::Label lblInfoFin{this, "lblInfoFin", &fraDeFin};
  platform::Image imaFin{this, "imaFin", &fraDeFin};
  platform::Image ImaVoirRés{this, "ImaVoirRés", &fraDeFin};
  platform::Label lblInfoVoirRés{this, "lblInfoVoirRés", &fraDeFin};

  platform::Frame fraFinTrav{this, "fraFinTrav"};
  platform::Label lblCmdAutrTxt{this, "lblCmdAutrTxt", &fraFinTrav};
  platform::Label lblCmdAutrEx{this, "lblCmdAutrEx", &fraFinTrav};
  platform::Label lblCmdStop{this, "lblCmdStop", &fraFinTrav};

  platform::Frame fraVoir{this, "fraVoir"};
  platform::PictureBox picFiche{this, "picFiche", &fraVoir};
  platform::Image ImaDébDoc{this, "ImaDébDoc", &fraVoir};
  platform::Image imaFinDoc{this, "imaFinDoc", &fraVoir};
  platform::Image imaImprime{this, "imaImprime", &fraVoir};
  platform::Image imaFermer{this, "imaFermer", &fraVoir};
  platform::CommandButton cmdImprime{this, "cmdImprime", &fraVoir};
  platform::CommandButton cmdDébutDoc{this, "cmdDébutDoc", &fraVoir};
  platform::CommandButton cmdSuiteDoc{this, "cmdSuiteDoc", &fraVoir};
  platform::Label lblInfRés{this, "lblInfRés", &fraVoir};

  void Form_Load() override;

  void imaSuite_Click();
  void imaRetour_Click();
  void imaFin_Click();
  void ImaVoirRés_Click();
  void ImaDébDoc_Click();
  void imaFinDoc_Click();
  void imaImprime_Click();
  void imaFermer_Click();
  void lblCmdAutrTxt_Click();
  void lblCmdAutrEx_Click();
  void lblCmdStop_Click();

  int TypeExercice() const { return typeExercice_; }
  const EtatVue& vue() const { return vue_; }

private:
  void dessine();
  void relieÉvénements();
  void annonce();
  void finDeRévision();
  void SauveEnCours();
  void montreFinTrav();
  void montreCadre(platform::Frame& cadre);
  void versLeLanceur(const QString& drapeau, bool disquette);
  void pageDeFiche();

  int typeExercice_ = 0;
  EtatVue vue_;
};

} // namespace revision
