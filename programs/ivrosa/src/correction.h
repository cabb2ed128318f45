#pragma once
// The correction of an arithmetic custom operation, over the teacher's
// area: each number's kind, its constant or bounds and step or decimals,
// the margin, the time and the name, every box accepted with Enter; then
// the checks and the record rewritten in its place.
#include "operatio.h"
#include "opsurmesure.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <array>

namespace ivrosa {

class CorrectionOp : public platform::Form {
public:
  CorrectionOp(int position, const OpérationSurMesure& op);

  platform::Frame fraCorr{this, "fraCorr"};
  platform::Label lblCorNomOp{this, "lblCorNomOp", &fraCorr};
  platform::ControlArray<platform::Frame> fraCor{this, "fraCor", &fraCorr, 5};
  platform::ControlArray<platform::OptionButton> optCorEnt1{this, "optCorEnt1", nullptr, 5};
  platform::ControlArray<platform::OptionButton> optCorDéc1{this, "optCorDéc1", nullptr, 5};
  platform::ControlArray<platform::OptionButton> optCorVar1{this, "optCorVar1", nullptr, 5};
  platform::ControlArray<platform::OptionButton> optCorCte1{this, "optCorCte1", nullptr, 5};
  platform::ControlArray<platform::TextBox> txtCorNbD1{this, "txtCorNbD1", nullptr, 5};
  platform::ControlArray<platform::TextBox> txtCorVlC1{this, "txtCorVlC1", nullptr, 5};
  platform::ControlArray<platform::TextBox> txtCorMin1{this, "txtCorMin1", nullptr, 5};
  platform::ControlArray<platform::TextBox> txtCorMax1{this, "txtCorMax1", nullptr, 5};
  platform::ControlArray<platform::TextBox> txtCorPas1{this, "txtCorPas1", nullptr, 5};
  platform::ControlArray<platform::Label> lblCorNombre{this, "lblCorNombre", nullptr, 5};
  platform::Frame fraCor6{this, "fraCor6", &fraCorr};
  platform::TextBox txtCorMrg{this, "txtCorMrg", &fraCor6};
  platform::TextBox txtCorTCa{this, "txtCorTCa", &fraCor6};
  platform::TextBox txtCorNOp{this, "txtCorNOp", &fraCor6};
  platform::Label lblCorMrg{this, "lblCorMrg", &fraCor6};
  platform::Label lblCorTCa{this, "lblCorTCa", &fraCor6};
  platform::Label Label1{this, "Label1", &fraCor6};
  platform::Label lblCorCom{this, "lblCorCom", &fraCor6};
  platform::CommandButton cmdCorOk{this, "cmdCorOk", &fraCor6};
  platform::CommandButton cmdCorAnn{this, "cmdCorAnn", &fraCor6};

  void Form_Load() override;
  void boîte_KeyPress(platform::TextBox& boîte, int& KeyAscii);
  void cmdCorOk_Click();

  // The name the record has after the correction ("" while not written).
  const QString& nomCorrigé() const { return nomCorrigé_; }
  OpérationSurMesure op;
  std::array<NombreSM, 5> nombres{};

private:
  void dessine();
  void AfficheCorrection();
  platform::TextBox* boîtes(int k, int j);
  bool toutesBleues() const;

  int position_;
  float marge_ = 0;
  int16_t temps_ = 20;
  QString nomCorrigé_;
  std::vector<platform::TextBox*> toutes_;
};

} // namespace ivrosa
