#pragma once
// Résultats, the end of every series: how it went, the speed raised after
// 38 points or more, the pupil's item and the class record saved, the
// contest points added; then on with Ivrosa, another program, or stop.
#include "common/cadreconcours.h"

#include "platform/controls.h"

namespace ivrosa {

class Résultats : public platform::Form {
public:
  Résultats();

  platform::Label lblTitre{this, "lblTitre"};
  platform::Label lblRésult{this, "lblRésult"};
  platform::Frame Frame1{this, "Frame1"};
  platform::Label lblCmdAutrTxt{this, "lblCmdAutrTxt", &Frame1};
  platform::Label lblCmdAutrEx{this, "lblCmdAutrEx", &Frame1};
  platform::Label lblCmdStop{this, "lblCmdStop", &Frame1};
  common::CadreConcours concours;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCmdAutrTxt_Click();
  void lblCmdAutrEx_Click();
  void lblCmdStop_Click();

  // The appraisal of a series' points at a speed (which a very good
  // series raises: the new speed is left in `vitesse`).
  static QString Appréciation(int points, int16_t& vitesse);
  // The contest text of a series' points at a level, the points won added
  // to the pupil's line.
  static QString TexteConcours(int points, int niveau);

private:
  void dessine();
  QString bilanDeLaSérie();
  QString bilanSurMesure();
  void cadreConcours();
  bool ouvert_ = false;
};

// A finished series: the reward maze next, or the results when the
// teacher has taken the game away.
void finDeSérie();

} // namespace ivrosa
