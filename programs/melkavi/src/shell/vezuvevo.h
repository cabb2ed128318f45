#pragma once
// Vezuvevo, the short revision offered before a module: a few words the
// pupil misspelt before, written again in the word-writing exercise, whose
// end goes to the module results (which take the words off the list).
#include "platform/controls.h"

namespace melkavi {

class Vezuvevo : public platform::Form {
public:
  Vezuvevo();

  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};

  void Form_Load() override;
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();

  // True once the pupil said "O U I".
  bool acceptée() const { return acceptée_; }

private:
  bool acceptée_ = false;
};

// The words of the revision: the first five distinct waiting words.
QStringList motsDeRévision(const QString& item);
// Runs the accepted revision: its words, their lexicon lines, then the
// word-writing form; without it, the box of a missing exercise.
void lanceRévision();

} // namespace melkavi
