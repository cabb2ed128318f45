#pragma once
// Phonétiq, "Phonétique" (kind 27, isolatable as "PHONETIC"): each word of
// the block is shown in the signs of the phonetic alphabet, one box a sign,
// side by side and centred under the instruction. A click on a sign shows
// its help (a word and a picture that carry the sound); the pen opens the
// answer, which must be the word exactly as the block spells it. A wrong
// word is refused and may be corrected at once; nothing is recorded.
#include "cadre.h"

#include "platform/controlarray.h"


namespace melkavi {

class Phonétiq : public CadreExercice {
public:
  Phonétiq();

  platform::ControlArray<platform::PictureBox> picPhon{this, "picPhon"};
  platform::Frame fraAidePhon{this, "fraAidePhon"};
  platform::PictureBox picAidePhon{this, "picAidePhon", &fraAidePhon};
  platform::Frame fraRép{this, QString::fromUtf8("fraRép")};
  platform::Image imaBoutonStylo{this, "imaBoutonStylo", &fraRép};
  platform::Label lblInf{this, "lblInf", &fraRép};
  platform::TextBox txtRép{this, QString::fromUtf8("txtRép"), &fraRép};
  platform::PictureBox picRevoirAides{this, "picRevoirAides", &fraRép};
  platform::ListBox lstMots{this, "lstMots"};

  void Form_MouseMove(int button, int shift, double x, double y) override;
  void picSuite_Click();
  void picPhon_Click(int i);
  void picPhon_MouseMove(int i);
  void imaBoutonStylo_Click();
  void picRevoirAides_Click();
  void txtRép_KeyPress(int& KeyAscii);

  QStringList MotsJeu, MotsPhon;
  QString MotPhon;
  int16_t NoMot = 0;
  double LargeurSigne0 = 0;
  int16_t SigneSurvolé = 0;
  int16_t NbMotsJeu() const { return int16_t(MotsJeu.size()); }
  // The sign boxes on show.
  int nombreDeSignes() const { return int(MotPhon.size()); }

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override { return {&fraRép}; }
  void ouiMessage(int16_t état) override;
  void aprèsFermeture() override;
  std::pair<int, int> score() const override { return {NoMot, NbMotsJeu()}; }

private:
  void AfficheSignes();
  void motSuivant();
};

} // namespace melkavi
