#pragma once
// ChOp, the choice of an operation: the 13 × 8 grid of the built-in
// operations over the picture grille.ivp, with the speed the pupil has
// reached on each in coloured digits, chosen with the mouse or the arrow
// keys (the imposed range framed in green), the list of the class's custom
// operations, the choice between the built-in operations and the teacher's,
// and the frame "Nouveautés" that opens the times-tables course. It closes
// itself before the screen it opens.
#include "platform/controls.h"

namespace ivrosa {

class ChOp : public platform::Form {
public:
  ChOp();

  platform::PictureBox picGrille{this, "picGrille"};
  platform::Label lblPrécision{this, "lblPrécision"};
  platform::Frame fraNouveautés{this, "fraNouveautés"};
  platform::Image imaVersKW{this, "imaVersKW", &fraNouveautés};
  platform::Label lblZozodu{this, "lblZozodu", &fraNouveautés};
  platform::Label lblAutresOp{this, "lblAutresOp", &fraNouveautés};
  platform::Label lblinfo{this, "lblinfo", &fraNouveautés};
  platform::Frame fraChoixOpSM{this, "fraChoixOpSM"};
  platform::ListBox lstChoixOpSM{this, "lstChoixOpSM", &fraChoixOpSM};
  platform::Image imaAnnulerChoixOpSM{this, "imaAnnulerChoixOpSM", &fraChoixOpSM};
  platform::Frame fraSurMesure{this, "fraSurMesure"};
  platform::Label lblCmd104Op{this, "lblCmd104Op", &fraSurMesure};
  platform::Label lblCmdSurMesure{this, "lblCmdSurMesure", &fraSurMesure};
  platform::PictureBox picSuite{this, "picSuite"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picGrille_MouseDown(double x, double y);
  void picGrille_Click();
  void picGrille_KeyDown(int& keyCode);
  void picSuite_Click();
  void picRetour_Click();
  void lblAutresOp_Click();
  void lstChoixOpSM_Click();
  void lblCmd104Op_Click();
  void lblCmdSurMesure_Click();
  void lblZozodu_Click();
  void imaVersKW_Click();

  // The marked cell: column 0..12, row 0..7.
  int Colonne() const { return colonne_; }
  int Rangée() const { return rangée_; }

  // The colour (standard palette) of a speed's digit; 0 for speed 0.
  static int CouleurVitesse(int vitesse);

private:
  void dessine();
  void AffGrille();
  void ChargeOpSM();
  void cadre(int colonne, int rangée, int couleur);
  bool dansLaPlage(int opération) const;
  void marque(int colonne, int rangée);
  // Starts the marked operation, or says why it cannot be.
  void démarre();
  void placePrécision();

  int colonne_ = 0, rangée_ = 0;
  int précédenteColonne_ = 0, précédenteRangée_ = 0;
  bool pressionHors_ = false;
  bool ouvert_ = false;
};

} // namespace ivrosa
