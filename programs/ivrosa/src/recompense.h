#pragma once
// The reward maze after a series: the class's maze "laby.ivr", a joker for
// every four points of the series, the size of a new maze capped to the
// screen, the solution view, Ivrosa's texts and its three picture buttons
// (the rules, stop, the solution); the results follow.
#include "labyrinthe/laby.h"

namespace ivrosa {

class LabyIvrosa : public labyrinthe::Laby {
public:
  LabyIvrosa();

  platform::Image ImaInfo{this, "ImaInfo"};
  platform::Image imaStop{this, "imaStop"};
  platform::Image imaSolution{this, "imaSolution"};
  platform::Label lblInfo{this, "lblInfo"};

  void Form_MouseMove(int button, int shift, double x, double y) override;

  static QString TexteRécompense(int points, int jokers, bool commencé);
  static QString TexteRègles();
};

inline constexpr char kFichierLaby[] = "laby.ivr";

// The maze, shown modally; the results screen follows it.
void montreRécompense();

} // namespace ivrosa
