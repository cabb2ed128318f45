#pragma once
// fin, "Fin": the board's last case. The letters of the pupil's own name are
// dealt in random order on tiles, which the pupil drags into the row of
// cells above them to write the name.
#include "riddles/epreuve.h"

#include "platform/controlarray.h"

#include <cstdint>

namespace pradune {

class fin : public FormeÉpreuve {
public:
  fin();

  platform::ControlArray<platform::Label> lblCases{this, "lblCases"};
  platform::ControlArray<platform::Label> lblLett{this, "lblLett"};

  int NbPlacées = 0;       // letters standing in cells
  int LettreTirée = 0;     // the tile being dragged
  // BoîteOuverte is 2 while the box is the occupied-cell notice.
  static constexpr int16_t kNoticeOuverte = 2;

  static const QString kTexteTrouvé;
  static const QString kTexteAide;

  void Form_Activate() override;
  void lblLett_MouseDown(int index);
  void lblCases_DragDrop(int index);
  void lblCases_Click(int index);
  void lblCmdBoxOui_Click() override;

  void BloqueCases();
  void DébloqueCases();

protected:
  void BloqueRéponse() override { BloqueCases(); }
  void DébloqueRéponse() override { DébloqueCases(); }
  // The help names no answer: its text changes neither colour nor focus.
  void montreAide() override;

private:
  int longueur() const { return int(nom_.size()); }
  void disposeRangées();
  void distribue();
  void montreCaseOccupée();
  void vérifie();
  void motFaux();
  QString nom_;
  bool trouvé_ = false;
};

} // namespace pradune
