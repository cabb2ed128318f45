#pragma once
// The contest frame "Concours" of a contest program's forms. On the start
// form it asks the pupil whether to take part ("O U I" on the right, "N O N"
// on the left), then shows the standing ("Suite", "Annuler"); "Suite" there
// enrols the pupil. On a results form it shows the points of the exercise
// with "Suite" alone, which closes it and gives the rest of the form back.
#include "common/concours.h"

#include "platform/controls.h"

#include <functional>

namespace common {

class CadreConcours {
public:
  // The frame and its labels on the form, hidden (design size 5055 × 2655).
  CadreConcours(platform::Form* form, ÉtatConcours& état);
  CadreConcours(const CadreConcours&) = delete;
  CadreConcours& operator=(const CadreConcours&) = delete;

  // Step 0 on the start form: the question, at the given place; `fermé`
  // runs once the pupil has answered (either way) and the frame is hidden.
  void pose(const QString& question, double left, double top, std::function<void()> fermé = {});
  // On a results form: the message, centred on the form; `referme` runs
  // when the pupil closes it with "Suite".
  void montre(const QString& message, std::function<void()> referme);

  void lblCmdSuiteCcs_Click();
  void lblCmdAnnulerCcs_Click();

  int16_t EtapeConcours = 0;   // 0 the question, 1 the standing shown

  platform::Frame fraConcours;
  platform::Label lblInfoCcs;
  platform::Label lblCmdSuiteCcs;
  platform::Label lblCmdAnnulerCcs;

private:
  platform::Form& form_;
  ÉtatConcours& état_;
  std::function<void()> referme_;
  std::function<void()> fermé_;
};

} // namespace common
