#pragma once
// QuellePh, "Quelle phrase ?" (kind 22): for each question, a few lexicon
// sentences at once, each in a look of its own; the pupil clicks the one
// that answers before the allowance runs out (then they come back at other
// places with a second more, up to 20 s), and types the question's word
// from memory, key by key. A word misspelt is recorded once. The countdown
// waits while a box or the information panel is up.
#include "cadrejeu.h"

#include "platform/controlarray.h"

namespace melkavi {

class QuellePh : public CadreJeu {
public:
  QuellePh();

  platform::ControlArray<platform::Label> lblPh{this, "lblPh"};
  platform::Frame fraRép{this, QString::fromUtf8("fraRép")};
  platform::PictureBox picAide{this, "picAide", &fraRép};
  platform::TextBox txtRép{this, QString::fromUtf8("txtRép"), &fraRép};
  platform::Frame fraAide{this, "fraAide"};
  platform::PictureBox picAide2{this, "picAide2", &fraAide};
  platform::Label lblAide{this, "lblAide", &fraAide};
  platform::TimerControl Timer1{this, "Timer1"};

  void lblSuite_Click() override;
  void lblPh_Click(int s);
  void Timer1_Timer();
  void txtRép_KeyPress(int& KeyAscii);

  struct Question {
    QString mot, question, aide;
    int16_t juste = 0;
    QStringList phrases;
    QVector<int16_t> tailles;
  };
  std::vector<Question> Questions;
  int16_t NbPhrases = 0;
  int16_t Délai = 0;
  int16_t NoQuestion = 0;
  int16_t NbLettres = 0;
  int16_t FauteMot = 0;
  double HautPhrases = 0;

  static constexpr int kDélaiMax = 20000;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override { return {&fraRép}; }
  void ouiMessage(int16_t état) override;
  void aprèsFermeture() override;
  std::pair<int, int> score() const override { return {NoQuestion, int(Questions.size())}; }

private:
  const Question& question() const { return Questions[std::size_t(NoQuestion)]; }
  void place(int s, int p);
  void montrePhrases(bool visibles);
  void rebat();
  // The countdown, stopped behind every box and panel, runs again when the
  // choice goes on.
  void arrêteDécompte() { Timer1.setEnabled(false); }
  bool enChoix_ = false;
};

} // namespace melkavi
