#pragma once
// OrdrAlph, the player of kind 1: the pupil clicks the entries of the green
// list in alphabetical order (words) or in increasing or decreasing order
// (numbers); each entry clicked in its place moves to the second list.
#include "joueur.h"

namespace revision {

class OrdrAlph : public Joueur {
public:
  OrdrAlph();

  platform::ListBox lstMots{this, "lstMots"};
  platform::ListBox lstRép{this, "lstRép"};

  void lstMots_Click();
  // The click on entry `index` of lstMots, judged.
  void choisit(int index);

protected:
  void prépare(const QString& ligne) override;

private:
  bool numérique_ = false;
  QStringList attendus_;
  int placés_ = 0;
};

} // namespace revision
