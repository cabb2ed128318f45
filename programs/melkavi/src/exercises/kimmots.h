#pragma once
// KimMots, "Kim des mots" (kind 28): at each question a column of words,
// each set apart by a style (the colour of its letters or of its rectangle,
// its size, its slant or line, an icon before it, or only its length). The
// pupil looks, hides them with "Suite", reads the question that points at
// one of them by its style and writes it. A wrong answer records the word
// once a question; past the number of questions plus one, wrong answers and
// looks back together, the game is offered again from the start.
#include "cadre.h"

#include "platform/controlarray.h"

namespace melkavi {

// The introduction of a display kind (1 to 6), empty for any other.
QString introductionKim(int16_t type);

class KimMots : public CadreExercice {
public:
  KimMots();

  platform::ControlArray<platform::Label> lblMots{this, "lblMots"};
  platform::ControlArray<platform::PictureBox> picIcone{this, "picIcone"};
  platform::Frame fraRép{this, QString::fromUtf8("fraRép")};
  platform::TextBox txtRép{this, QString::fromUtf8("txtRép"), &fraRép};
  platform::PictureBox picRevoir{this, "picRevoir", &fraRép};
  platform::PictureBox picBidon{this, "picBidon"};

  void picSuite_Click();
  void picRevoir_Click();
  void txtRép_KeyPress(int& KeyAscii);

  struct Question {
    int16_t TypeAffichage = 0;
    QString TexteQuestion, MotCherché;
    QStringList MotsAffichés;
    QVector<int16_t> ValeurStyle;
  };
  QVector<Question> Questions;
  int16_t NbMotsAffichés = 0;
  int16_t NoQuestion = 0, MotsMontrés = 0, NbDifficultés = 0, Rejeu = 0;
  double TailleMots = 0;
  int16_t NbQuestions() const { return int16_t(Questions.size()); }

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override { return {&fraRép}; }
  void ouiMessage(int16_t état) override;
  void aprèsFermeture() override;
  std::pair<int, int> score() const override { return {NoQuestion, NbQuestions()}; }

private:
  void commence();
  void AfficheConsigne();
  void montreMots();
  void demande();
  void style(platform::Label& mot, int16_t type, int16_t valeur);
  void motTrouvé();
  void finDuJeu();
  void rejoue();
};

} // namespace melkavi
