#pragma once
// TravailCompter, the counting drill: from a start number the pupil applies
// one operation with one step again and again, typing each result; a row
// of numbers grows as the answers are found. Each calculation is worth 4
// points, then 2, 1 and 0 after wrong answers, after which the answer is
// shown; the drill ends on the reward maze or the results.
#include "comptage.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

namespace ivrosa {

class TravailCompter : public platform::Form {
public:
  TravailCompter();

  platform::Frame fraCompter{this, "fraCompter"};
  platform::Label lblConsigne{this, "lblConsigne", &fraCompter};
  platform::ControlArray<platform::Label> lblRép{this, "lblRép", &fraCompter};
  platform::Label lblOp{this, "lblOp", &fraCompter};
  platform::Shape cadre{this, "cadre", &fraCompter};
  platform::Shape cadreRép{this, "cadreRép", &fraCompter};
  platform::TextBox txtRép{this, "txtRép", &fraCompter};
  platform::Label imaNon{this, "imaNon", &fraCompter};
  platform::Frame fraScore{this, "fraScore", &fraCompter};
  platform::ControlArray<platform::Label> lblScore{this, "lblScore", &fraScore};
  platform::Frame fraBonRép{this, "fraBonRép", &fraCompter};
  platform::Label lblBonRép{this, "lblBonRép", &fraBonRép};
  platform::Image imaFermerBonRép{this, "imaFermerBonRép", &fraBonRép};
  platform::PictureBox imaRetour{this, "imaRetour"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void txtRép_KeyPress(int& KeyAscii);
  void imaFermerBonRép_Click();
  void imaRetour_Click();

  int16_t NoCalcul = 0;
  int16_t PointsCalcul = 4;
  int16_t Score = 0;
  const ParamComptage& paramètres() const { return p_; }
  // The texts of the operations, "\u00a0+ 5" and so on, from 1.
  const QStringList& Opérations() const { return opérations_; }

private:
  void dessine();
  bool LitParamCompter();
  bool place();
  void TireSuite();
  void PlaceCalcul();
  void AfficheBarre(int k, int points);
  void légende();
  void vérifie();
  void FinCompter();

  ParamComptage p_;
  QStringList opérations_;
  bool ouvert_ = false;
  bool effaceRéponse_ = false;
  double hauteurBarre_ = 0, basBarres_ = 0;
};

} // namespace ivrosa
