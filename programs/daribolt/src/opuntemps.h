#pragma once
// OpUnTemps, exercise 10: column operations on durations in hours,
// minutes and seconds. The pupil picks a level; each operation is set out
// in columns and its result cells typed one by one from the seconds, every
// wrong cell diagnosed in the message frame with its carry or borrow hint,
// the answer given after six errors; operations solved at the first try
// light the column on the left edge.
#include "durees.h"
#include "exercice.h"
#include "sablier.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <cstdint>

namespace daribolt {

class OpUnTemps : public platform::Form {
public:
  OpUnTemps();

  platform::Frame fraChoixTrav{this, "fraChoixTrav"};
  platform::Label lblChoixTrav{this, "lblChoixTrav", &fraChoixTrav};
  platform::ControlArray<platform::OptionButton> optChoixTrav{this, "optChoixTrav", &fraChoixTrav};
  platform::PictureBox picSuite{this, "picSuite", &fraChoixTrav};
  platform::Frame FraTrav{this, "FraTrav"};
  platform::Label lblConsigne{this, "lblConsigne", &FraTrav};
  platform::Label lblQ{this, "lblQ", &FraTrav};
  platform::ControlArray<platform::Label> lblU{this, "lblU", &FraTrav};
  platform::Label lblRet{this, "lblRet", &FraTrav};
  platform::Label lblRet60{this, "lblRet60", &FraTrav};
  platform::ControlArray<platform::Label> lblN1{this, "lblN1", &FraTrav};
  platform::Label lblSig{this, "lblSig", &FraTrav};
  platform::ControlArray<platform::Label> lblN2{this, "lblN2", &FraTrav};
  platform::LineControl Trait{this, "Trait", &FraTrav};
  platform::ControlArray<platform::Label> lblN3{this, "lblN3", &FraTrav};
  platform::TextBox txtRép{this, "txtRép", &FraTrav};
  platform::Label lblRép{this, "lblRép", &FraTrav};
  platform::Label lblAide{this, "lblAide", &FraTrav};
  platform::Label lblAffVides{this, "lblAffVides", &FraTrav};
  ColonneSablier sablier{this};
  platform::PictureBox picStop{this, "picStop"};
  platform::Label lblScore{this, "lblScore"};
  CadreMessage boîte{this};

  OpérationDurée op;
  int16_t Colonne = kSecondes;
  int16_t RépTapée = 0;
  int16_t RépAttendue = 0;
  int16_t PremierCoup = 1;
  int16_t OpFinie = 0;
  int16_t NbErreurs = 0;
  int16_t TropErreurs = 0;
  int16_t TypeMessage = 0;
  int16_t ActionOui = 0;   // 1 quit to the results, 2 go on
  int16_t ActionNon = 0;   // 1 close the frame, 2 the borrowing help

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void optChoixTrav_Click(int index);
  void picSuite_Click();
  void picStop_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();
  void fraBox_MouseUp(int button);
  void lblAffVides_Click();
  void lblRép_Click();
  void txtRép_KeyPress(int& KeyAscii);

  void TirOpération();
  void AnalyseErreur();
  void AffMessage();
  void MajScore();
  void BloqueSaisie();
  void LibèreSaisie();

private:
  void dessine();
  void relieÉvénements();
  void disposeColonnes();
  void appliqueMasque();
  void répond(const QString& t);
  void juste(const QString& t);
  void finit();
  void montreRéponse(const QString& texte);
  void placeIndice(platform::Label& l, const Indice& i);

  bool préparé_ = false;
  bool réponseDonnée_ = false;   // lblRép shows the answer after six errors
};

// The level buttons' captions.
QString légendeNiveauDurée(int niveau);

} // namespace daribolt
