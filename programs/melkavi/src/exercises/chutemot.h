#pragma once
// ChuteMot, "La Chute des mots" (kind 8, isolatable as "CHUTE MOTS"): the
// definition of a word is shown; when the pupil is ready its letters fall
// one by one, in random order, down a white frame, and the arrow keys steer
// each one into its column. A letter in the right column stays, coloured;
// any other rises back and falls again. Each finished word stays on its
// row and the next is built above it. Nothing is recorded.
#include "cadre.h"

#include "platform/controlarray.h"

namespace melkavi {

class ChuteMot : public CadreExercice {
public:
  ChuteMot();

  platform::Frame fraChute{this, "fraChute"};
  platform::Label lblLet{this, "lblLet", &fraChute};
  platform::ControlArray<platform::Label> lblLetMot{this, "lblLetMot", &fraChute};
  platform::ControlArray<platform::Label> lblCible{this, "lblCible", &fraChute};
  platform::Frame fraDéf{this, "fraDéf"};
  platform::Label lblDéf{this, "lblDéf", &fraDéf};
  platform::Label lblPret{this, "lblPret", &fraDéf};
  platform::Image imaBoutonNoir{this, "imaBoutonNoir", &fraDéf};
  platform::Frame fraModeEmploi{this, "fraModeEmploi"};
  platform::Image imaBoutInf{this, "imaBoutInf", &fraModeEmploi};
  platform::Label lblInf{this, "lblInf", &fraModeEmploi};
  platform::Label lblModeEmploi{this, "lblModeEmploi", &fraModeEmploi};

  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_KeyPress(int& keyAscii) override;
  void lblPret_Click();
  void imaBoutInf_Click();

  int16_t NbLettres = 0;
  QStringList MotsJeu;
  int16_t NbLignes = 0;
  int16_t NbTrouvés = 0;
  int16_t NbLettresPlacées = 0;
  int16_t Colonne = 0;
  int16_t RejoueLettre = 0;
  float PauseEnCours = 0.5f;
  bool enMouvement() const { return enMouvement_; }

  // The most words a block may hold: one row each, under the fall.
  static constexpr int kMotsMax = 17;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override;
  std::pair<int, int> score() const override { return {NbTrouvés, int(MotsJeu.size())}; }

private:
  void MontreDéfinition();
  void TireLettre();
  // One letter down to the current row, judged there; false once the form is gone.
  bool chute();
  bool remonte(int rangées);
  bool attends();

  static constexpr float kPauseChute = 0.5f, kPauseRemontée = 0.1f;
  static constexpr int kBordPixels = 2;   // the frame's border lines
  double gauche_ = 0, haut_ = 0;          // the first column's left, the top row's top
  QVector<int16_t> LettreTirée;
  double largeurColonne_ = 0, hauteurRangée_ = 0;
  bool enMouvement_ = false;
  double tailleDéf_ = 0;                  // the definition's letters as designed
};

} // namespace melkavi
