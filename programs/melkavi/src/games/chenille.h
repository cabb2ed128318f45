#pragma once
// Chenille, "Chenille des mots" (kind 15): a chain of words, each ending
// with the letter the next begins with, written as one run of letter boxes
// with each shared letter once. The pupil separates the words from the
// left, clicking the letter two neighbours share; a wrong box brings a
// help frame that can name the word sought. Nothing is recorded.
#include "cadrejeu.h"

#include "platform/controlarray.h"

namespace melkavi {

class Chenille : public CadreJeu {
public:
  Chenille();

  platform::ControlArray<platform::Label> lblLet{this, "lblLet"};
  platform::ListBox lstMots{this, "lstMots"};
  platform::Frame fraAide{this, "fraAide"};
  platform::PictureBox picAide{this, "picAide", &fraAide};
  platform::Label lblAide{this, "lblAide", &fraAide};
  platform::PictureBox picBordures{this, QString::fromUtf8("picBordures")};
  platform::Label lblInf{this, "lblInf"};
  platform::PictureBox picBidon{this, "picBidon"};

  void lblSuite_Click() override;
  void lblLet_Click(int k);
  void picAide_Click();
  void picBordures_Click();
  void Form_MouseMove(int button, int shift, double x, double y) override;

  QStringList MotsJeu;
  int16_t NbLettres = 0;
  int16_t NbTrouvés = 0;
  int16_t LettreCommune = 0;
  int16_t SansBordures = 0;

  // The most boxes a run holds while a box stays wide enough for a letter.
  static constexpr int kLettresMax = 60;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override;
  std::pair<int, int> score() const override { return {NbTrouvés, int(MotsJeu.size())}; }

private:
  void consigneSéparation();
  void dessineBordures();
  bool commencé_ = false;
};

} // namespace melkavi
