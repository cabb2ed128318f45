#pragma once
// Param, the teacher's parameters of Daribolt: impose one exercise on the
// class, for this run only or saved in the class's and the program's
// settings files. Reached through the start form's code box, or from the
// launcher's settings record, in which case leaving it hands back to the
// launcher.
#include "platform/controls.h"

#include <QStringList>

namespace daribolt {

// The names of the list, by exercise number − 1.
QStringList nomsExercicesParam();

class Param : public platform::Form {
public:
  Param();

  platform::Frame fraParam{this, "fraParam"};
  platform::CheckBox chkImposerEx{this, "chkImposerEx", &fraParam};
  platform::ListBox lstEx{this, "lstEx", &fraParam};
  platform::Label lblInfos{this, "lblInfos", &fraParam};
  platform::Label lblNonSauver{this, "lblNonSauver", &fraParam};
  platform::Label lblAnnuler{this, "lblAnnuler", &fraParam};
  platform::Label lblSauver{this, "lblSauver", &fraParam};
  platform::Image imaRetour{this, "imaRetour"};

  QString NomExImposé;

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void chkImposerEx_MouseDown(int button);
  void lstEx_Click();
  void lblNonSauver_Click();
  void lblSauver_Click();
  void lblAnnuler_Click();
  void imaRetour_Click();

private:
  void dessine();
  void relieÉvénements();
  // True, after its box, when the box is ticked and no exercise is chosen.
  bool choixManquant();
  void montreSurAccueil();
  // The name of the imposed exercise: the entry chosen during this visit,
  // or the list's entry of the number held.
  QString nomImposé() const;
};

} // namespace daribolt
