#pragma once
// ConvEtOp, exercise 8: a conversion then an addition or a subtraction of
// two measures. An explanation, the choice of the work (operations, units,
// level), then items one after the other: at levels 1 and 2 the two
// numbers placed in a place-value table by clicks, then the result typed;
// at level 3 the conversion typed, then the result; at level 4 the result
// alone. Wrong answers show the tables, then a diagnosis, then the answer.
#include "exercice.h"
#include "messagesconvop.h"
#include "modelesconvop.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <cstdint>
#include <functional>

namespace daribolt {

class ConvEtOp : public platform::Form {
public:
  ConvEtOp();

  platform::Frame fraExplic{this, "fraExplic"};
  platform::Label lblExplic{this, "lblExplic", &fraExplic};
  platform::PictureBox picSuite{this, "picSuite", &fraExplic};
  platform::Frame fraChoixNiv{this, "fraChoixNiv"};
  platform::Label lblChoixTrav{this, "lblChoixTrav", &fraChoixNiv};
  platform::Frame fraChoixOp{this, "fraChoixOp", &fraChoixNiv};
  platform::Label lblChoixOp{this, "lblChoixOp", &fraChoixOp};
  platform::ControlArray<platform::OptionButton> optChoixOp{this, "optChoixOp", &fraChoixOp};
  platform::Frame fraChoixU{this, "fraChoixU", &fraChoixNiv};
  platform::Label lblChoixU{this, "lblChoixU", &fraChoixU};
  platform::ControlArray<platform::OptionButton> optChoixU{this, "optChoixU", &fraChoixU};
  platform::Frame fraNiveau{this, "fraNiveau", &fraChoixNiv};
  platform::Label lblChoixNiveau{this, "lblChoixNiveau", &fraNiveau};
  platform::ControlArray<platform::OptionButton> optChoixNiveau{this, "optChoixNiveau", &fraNiveau};
  platform::Label lblCmdChoixOk{this, "lblCmdChoixOk", &fraChoixNiv};
  platform::Frame fraTrav{this, "fraTrav"};
  platform::Label lblQ{this, "lblQ", &fraTrav};
  platform::Label lblNomU{this, "lblNomU", &fraTrav};
  platform::Frame fraPlaceChi{this, "fraPlaceChi", &fraTrav};
  platform::Frame fraChiU{this, "fraChiU", &fraPlaceChi};
  platform::Label lblConsigneChiU{this, "lblConsigneChiU", &fraChiU};
  platform::ControlArray<platform::Label> lblChiU{this, "lblChiU", &fraChiU};
  platform::TextBox txtPlaceChi{this, "txtPlaceChi", &fraChiU};
  platform::Frame fraEcriChi{this, "fraEcriChi", &fraPlaceChi};
  platform::ControlArray<platform::Label> lblUEcriChi{this, "lblUEcriChi", &fraEcriChi};
  platform::ControlArray<platform::Label> lblN1EcriChi{this, "lblN1EcriChi", &fraEcriChi};
  platform::ControlArray<platform::Label> lblN2EcriChi{this, "lblN2EcriChi", &fraEcriChi};
  platform::Frame fraConvEtOp{this, "fraConvEtOp", &fraTrav};
  platform::TextBox txtConv{this, "txtConv", &fraConvEtOp};
  platform::Label lblConv{this, "lblConv", &fraConvEtOp};
  platform::TextBox txtConvRép{this, "txtConvRép", &fraConvEtOp};
  platform::Label lblConvRép{this, "lblConvRép", &fraConvEtOp};
  platform::Frame fraVoirConv{this, "fraVoirConv", &fraTrav};
  platform::ControlArray<platform::Label> lblUConv{this, "lblUConv", &fraVoirConv};
  platform::ControlArray<platform::Label> lblN1Conv{this, "lblN1Conv", &fraVoirConv};
  platform::Frame fraEcrireRép{this, "fraEcrireRép", &fraTrav};
  platform::TextBox txtEcrireRép{this, "txtEcrireRép", &fraEcrireRép};
  platform::Label lblCommRép{this, "lblCommRép", &fraEcrireRép};
  platform::Frame fraVoirOp{this, "fraVoirOp", &fraTrav};
  platform::Label lblSigne{this, "lblSigne", &fraVoirOp};
  platform::ControlArray<platform::Label> lblU{this, "lblU", &fraVoirOp};
  platform::ControlArray<platform::Label> lblN1{this, "lblN1", &fraVoirOp};
  platform::ControlArray<platform::Label> lblN2{this, "lblN2", &fraVoirOp};
  platform::ControlArray<platform::Label> lblN3{this, "lblN3", &fraVoirOp};
  platform::Frame fraAide{this, "fraAide"};
  platform::ControlArray<platform::Label> lblCmAide{this, "lblCmAide", &fraAide};
  platform::Label lblAide{this, "lblAide", &fraAide};
  platform::Frame fraOutils{this, "fraOutils"};
  platform::PictureBox picStop{this, "picStop", &fraOutils};
  platform::Label lblTypTrav{this, "lblTypTrav", &fraOutils};
  platform::Label lblScore{this, "lblScore", &fraOutils};
  platform::PictureBox picAide{this, "picAide", &fraOutils};
  CadreMessage boîte{this};

  int16_t ChoixOpération = 0, ChoixUnités = 0, GrandeurItem = 0, ChoixNiveau = 0;
  QString SymboleUnité;
  ItemConvOp item;
  TableauxConvOp tableaux;
  QString TexteNombre1, TexteNombre2;
  int16_t EtapePlace = 0, NbErreurs = 0, ArrêtTropDErreurs = 0, EntréeTraitée = 0;
  int16_t NumMessage = 0, ActionOui = 0;

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picSuite_Click();
  void lblCmdChoixOk_Click();
  void picAide_Click();
  void lblCmAide_Click(int index);
  void picStop_Click();
  void lblChiU_Click(int index);
  void lblN1EcriChi_Click(int index);
  void lblN2EcriChi_Click(int index);
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();
  void réponse_KeyPress(platform::TextBox& boîteRép, int& KeyAscii);

  void TirageOpération();
  void AffTableaux();
  void MiseEnPlaceNiveau();
  void AffMessage();
  void ContrôleScore();
  void AffChiffresNombre();

private:
  void dessine();
  void relieÉvénements();
  void juge(platform::TextBox& boîteRép, const QString& texte);
  void juste(platform::TextBox& boîteRép);
  void faux(platform::TextBox& boîteRép, const QString& tapé, const QString& attendu);
  platform::Label& consigne(const platform::TextBox& boîteRép);
  // A row of the table: its stage, its two messages, the number and its columns.
  struct Rangée {
    int16_t étape, messageHorsÉtape, messageMauvaiseCase;
    const QString& texte;
    int16_t colonneUnité, colonneDébut;
    std::function<void()> avantAttente;
  };
  // The click on a cell of a row: the number copied when it is the unit's
  // column; true once its cell has its colours back.
  bool place(platform::ControlArray<platform::Label>& rangée, int index, const Rangée& r);
  void montreTableau(platform::Frame& tableau, const platform::Frame& sous);
  void travailBloqué(bool bloqué);

  bool préparé_ = false;
};

// The texts of the explanation and of the help buttons.
QString explicationConvOp();
QString aideConvOp(int index);

} // namespace daribolt
