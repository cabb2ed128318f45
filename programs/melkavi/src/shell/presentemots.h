#pragma once
// PrésenteMots, the module's presentation: its title, its text with the
// studied words in green, its picture, and the list of its words, each
// with its definition and an example. "Suite" asks whether the pupil is
// ready for the exercises. A revision module shows its list only.
#include "platform/controls.h"

namespace melkavi {

// The words of a presentation text as it is laid out: from blank to blank.
QStringList motsDuTexte(const QString& texte);

class PrésenteMots : public platform::Form {
public:
  PrésenteMots();

  platform::Label lblConsigne{this, "lblConsigne"};
  platform::PictureBox picTexte{this, "picTexte"};
  platform::PictureBox picDessin{this, "picDessin"};
  platform::ListBox lstMots{this, "lstMots"};
  platform::Label lblDéf{this, "lblDéf"};
  platform::PictureBox picSuite{this, "picSuite"};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};

  void Form_Load() override;

  void lstMots_Click();
  void picSuite_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();

  // True once the pupil said "O U I": the exercises follow.
  bool commence() const { return commence_; }

private:
  void afficheTexte();
  bool commence_ = false;
};

} // namespace melkavi
