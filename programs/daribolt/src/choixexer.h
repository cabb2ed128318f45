#pragma once
// ChoixExer, Daribolt's menu: the eleven exercises, the levels of those that
// have levels here, the imposed exercise, the kind of level 1 of exercise 4
// with the desired rate of its controlled progression (behind the teacher's
// code), and the pupil's list of previous results.
#include "platform/controls.h"

#include <QStringList>
#include <cstdint>

namespace daribolt {

// The entries of the exercise list, by IndexExercice.
QStringList entréesExercices();
// The level list of an exercise: list A (indexes 0 to 2), list B (index 3),
// none for the others.
QStringList niveauxDe(int16_t index);
// The rate a text of the rate box asks for; any other text gives 0.8.
float tauxDe(const QString& texte);

class ChoixExer : public platform::Form {
public:
  ChoixExer();

  platform::Frame fraChoixEx{this, "fraChoixEx"};
  platform::Label lblChoixEx{this, "lblChoixEx", &fraChoixEx};
  platform::ListBox lstChoixEx{this, "lstChoixEx", &fraChoixEx};
  platform::ListBox lstChoixNiv{this, "lstChoixNiv", &fraChoixEx};
  platform::PictureBox picRésult{this, "picRésult", &fraChoixEx};
  platform::PictureBox picRetour{this, "picRetour"};
  platform::Frame fraChoixNiv1{this, "fraChoixNiv1"};
  platform::ListBox lstChoixNiv1{this, "lstChoixNiv1", &fraChoixNiv1};
  platform::Image boutonInfo{this, "boutonInfo", &fraChoixNiv1};
  platform::Image BoutonAnnuler{this, "BoutonAnnuler", &fraChoixNiv1};
  platform::Label lblInfoChoixNiv1{this, "lblInfoChoixNiv1", &fraChoixNiv1};
  platform::TextBox txtCodeS{this, "txtCodeS", &fraChoixNiv1};
  platform::ComboBox cmbChoixNiv1{this, "cmbChoixNiv1", &fraChoixNiv1};
  platform::Image boutonOk{this, "boutonOk", &fraChoixNiv1};

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lstChoixEx_Click();
  void lstChoixNiv_Click();
  void lstChoixNiv1_Click();
  void boutonInfo_Click();
  void txtCodeS_KeyPress(int& KeyAscii);
  void boutonOk_Click();
  void BoutonAnnuler_Click();
  void picRésult_Click();
  void picRetour_Click();

private:
  void dessine();
  void relieÉvénements();
  void AffNiveaux();
  // Closes the choice and opens the chosen exercise, or says that this
  // version does not hold it yet.
  void ouvreExercice();
  // The sub-choice frame cut to the bottom of boutonInfo + marge.
  void réduitSousChoix(double marge);

  bool préparé_ = false;     // prepared once per opening
};

} // namespace daribolt
