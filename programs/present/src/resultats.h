#pragma once
// Résultats, the screen that closes a series: it writes the series' letter
// into the pupil's item, shows an appreciation by score band, hands the
// contest the right answers as points, rewrites the pupil's section, and
// offers more conjugation, another program, or stopping.
#include "common/cadreconcours.h"

#include "platform/controls.h"

namespace present {

struct Module;

// The appreciation of a series' right answers, 0 to 20 ("" outside).
QString Appréciation(int réponsesJustes);
// The letter of the finished series into ProgrèsVazuriz, and the text of
// the results screen.
QString NoteLaSérie(Module& m);
// The contest's words for a finished series' right answers, before the
// standing.
QString TextePointsConcours(int n);

// The teacher's exercise played: its summary for the screen, and its line
// added to the pupil's record of teacher-made work.
QString SauveRésultPerso(const Module& m);

class Résultats : public platform::Form {
public:
  Résultats();

  platform::Label lblTitre{this, "lblTitre"};
  platform::Label lbltousrésult{this, "lbltousrésult"};
  platform::Frame fraFinTrav{this, "fraFinTrav"};
  platform::Label lblcmdAutrTxt{this, "lblcmdAutrTxt", &fraFinTrav};
  platform::Label lblCmdAutrEx{this, "lblCmdAutrEx", &fraFinTrav};
  platform::Label lblCmdStop{this, "lblCmdStop", &fraFinTrav};
  common::CadreConcours concours;

  void Form_Activate() override;

  void lblcmdAutrTxt_Click();
  void lblCmdAutrEx_Click();
  void lblCmdStop_Click();

private:
  void AjoutePointsConcours();
  bool fait_ = false;   // recorded once per showing
};

} // namespace present
