#pragma once
// PêcheAuxMots, the player of kind 10: the questions come one at a time in
// an orange label; the pupil clicks the answer in one alphabetical list
// where the answers and the intruders are mixed. A right click empties its
// row and may show the answer with its question for two seconds.
#include "joueur.h"

namespace revision {

class PêcheAuxMots : public Joueur {
public:
  PêcheAuxMots();

  platform::ListBox lstPAM{this, "lstPAM"};
  platform::Label lblQPAM{this, "lblQPAM"};

  // The pupil's click on a row of the list.
  void lstPAM_Click();
  void Form_MouseMove(int button, int shift, double x, double y) override;

protected:
  void prépare(const QString& ligne) override;

private:
  struct Question {
    QString question, réponse;
  };
  void montreQuestion();
  QList<Question> questions_;
  int affichage_ = 0;
  int enCours_ = 0;
};

} // namespace revision
