#pragma once
// Utilitaire, the teacher's series editor. Until it is written, a screen
// that says so and leaves as the editor does: started by a settings record,
// it hands the launcher the return record with the flag 0 and no pupil, so
// that the launcher shows its home page; opened by the teacher's code, it
// closes over the start form.
#include "platform/controls.h"

namespace kerta {

class Utilitaire : public platform::Form {
public:
  Utilitaire();

  platform::Label lblAttente{this, "lblAttente"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
  void picRetour_Click();
};

} // namespace kerta
