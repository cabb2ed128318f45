#pragma once
// Clavier, the player of kind 12: each question is asked once, the pupil
// types an answer and presses Enter; it is judged to the letter, by a
// pattern where "?" stands for any one character, by a text it must
// contain, or among several accepted answers in any letter case. The
// verdict stands in the question's own label; the expected answer is never
// shown.
#include "joueur.h"

#include "platform/controlarray.h"

namespace revision {

class Clavier : public Joueur {
public:
  Clavier();

  platform::Label lblQ{this, "lblQ"};
  platform::TextBox txtRép{this, "txtRép"};
  platform::ControlArray<platform::Label> lblRép{this, "lblRép"};

  void txtRép_KeyPress(int& KeyAscii);
  // The verdict on the answer typed for the current question.
  void juge();
  int question() const { return noQuestion_; }

  struct Question {
    QString question;
    int16_t niveau = 0;
    QString réponse;
    QStringList possibles;   // level 2 and above, in small letters
  };
  // Right or wrong, and the answer as the item shows it.
  static bool accepte(const Question& q, QString& réponse);

protected:
  void prépare(const QString& ligne) override;

private:
  void poseQuestion();
  void ajustePolice(platform::Label& l, const QString& texte);
  QList<Question> questions_;
  int noQuestion_ = 0;
};

} // namespace revision
