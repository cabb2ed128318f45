/*
 * Declares the form with its controls as members, each built with the form, its own name and,
 * where it has one, the frame that contains it. The handlers show one frame and hide another to
 * change panel; apart from the controls, the object holds only the link back to the start form.
 */
#pragma once
// PourEnseignant, the teacher's area of the times-tables course: a menu of
// three, the stage settings (impose a stage on the class, or open every
// stage for the teacher's own tests) and two views of the class results.
#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tables {

class Zozodu1;

class PourEnseignant : public platform::Form {
public:
  explicit PourEnseignant(Zozodu1& départ);
  ~PourEnseignant() override;

  // A frame comes before the controls that receive its address: members are built in the order of
  // declaration and destroyed in the reverse order.
  platform::Frame fraChoix{this, "fraChoix"};
  // Element 0 is usable from the start; Form_Load adds elements 1 and 2.
  platform::ControlArray<platform::Label> lblCmdChoix{this, "lblCmdChoix", &fraChoix};

  platform::Frame fraZozoduDiv{this, "fraZozoduDiv"};
  platform::CheckBox chkZozoduDiv{this, "chkZozoduDiv", &fraZozoduDiv};
  platform::ListBox lstEtapes{this, "lstEtapes", &fraZozoduDiv};
  platform::Label lblInfo{this, "lblInfo", &fraZozoduDiv};
  platform::CheckBox chkDéverrouZozodu{this, "chkDéverrouZozodu", &fraZozoduDiv};
  platform::Label imaZozoduDivOk{this, "imaZozoduDivOk", &fraZozoduDiv};
  platform::Label imaInfisZozoduDiv{this, "imaInfisZozoduDiv", &fraZozoduDiv};

  platform::Frame fraRésZozodu{this, "fraRésZozodu"};
  platform::DirListBox dirListRésZozodu{this, "dirListRésZozodu", &fraRésZozodu};
  platform::FileListBox fileRésZozodu{this, "fileRésZozodu", &fraRésZozodu};
  platform::ListBox lstRésZozodu{this, "lstRésZozodu", &fraRésZozodu};
  platform::ListBox lstRésEtapes{this, "lstRésEtapes", &fraRésZozodu};
  platform::TextBox txtRésZozodu{this, "txtRésZozodu", &fraRésZozodu};
  platform::Label lblCmdVueGén{this, "lblCmdVueGén", &fraRésZozodu};
  platform::Label imaRetRésZozodu{this, "imaRetRésZozodu", &fraRésZozodu};

  platform::Label imaretour{this, "imaretour"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCmdChoix_Click(int index);
  void chkZozoduDiv_Click();
  void lstEtapes_Click();
  void chkDéverrouZozodu_Click();
  void imaInfisZozoduDiv_Click();
  void imaZozoduDivOk_Click();
  void fraZozoduDiv_Click();
  void dirListRésZozodu_Change();
  void lstRésZozodu_Click();
  void lblCmdVueGén_Click();
  void lstRésEtapes_Click();
  void imaRetRésZozodu_Click();
  void imaretour_Click();

private:
  void dessine();
  void relieÉvénements();
  void ouvreRésultats(int entrée);
  QString fichierElève(const QString& nom) const;

  // Held by reference, so the start form must outlive this one; the handlers write its title and
  // its picVersTravail.
  Zozodu1& départ_;
};

} // namespace tables
