#pragma once
// Résultats, the form that closes every exercise of Daribolt: the exercise,
// the level and the score, the record of the exercise from five answers on,
// and three ways on: Daribolt again, another program, or stopping.
#include "platform/controls.h"

#include <cstdint>

namespace daribolt {

// The answers from which an exercise is recorded.
inline constexpr int16_t kCoupsMinimum = 5;

// The results text of the counts, exercise and level.
QString texteRésultats(const QString& exercice, const QString& niveau, int16_t réussis, int16_t joués);

class Résultats : public platform::Form {
public:
  Résultats();

  platform::Label lblTitre{this, "lblTitre"};
  platform::Label lblRésult{this, "lblRésult"};
  platform::Frame fraFinTrav{this, "fraFinTrav"};
  platform::Label lblCmdAutrTxt{this, "lblCmdAutrTxt", &fraFinTrav};
  platform::Label lblCmdAutrEx{this, "lblCmdAutrEx", &fraFinTrav};
  platform::Label lblCmdStop{this, "lblCmdStop", &fraFinTrav};

  void Form_Activate() override;

  void lblCmdAutrTxt_Click();
  void lblCmdAutrEx_Click();
  void lblCmdStop_Click();

private:
  bool jugé_ = false;   // shown and recorded once per exercise
};

} // namespace daribolt
