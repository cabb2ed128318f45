#pragma once
// travail, the drill: ten questions of one built-in or custom operation, each
// against a time bar; the answer typed with digits and a comma, judged
// within a tolerance, worth 4 to 0 points; the series score, the pupil's
// total and the class record on screen; then the reward maze or the
// results. The stop picture (or Escape) asks before leaving for the
// results.
#include "operations.h"
#include "opsurmesure.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <QImage>
#include <optional>

namespace ivrosa {

class Travail : public platform::Form {
public:
  Travail();

  platform::Frame fraJeu{this, "fraJeu"};
  platform::Label lblOp{this, "lblOp", &fraJeu};
  platform::Label lblRép{this, "lblRép", &fraJeu};
  platform::TextBox txtRép{this, "txtRép", &fraJeu};
  platform::Label lblApprécie{this, "lblApprécie", &fraJeu};
  platform::Label lblCmdSuite{this, "lblCmdSuite", &fraJeu};
  platform::Image imaBouton{this, "imaBouton", &fraJeu};
  platform::Label lblChrono{this, "lblChrono"};
  platform::TimerControl minuterie1{this, "minuterie1"};
  platform::Frame fraScore{this, "fraScore"};
  platform::Label lblScore{this, "lblScore", &fraScore};
  platform::ControlArray<platform::PictureBox> picScore{this, "picScore", &fraScore, 10};
  platform::Label lblRecord{this, "lblRecord"};
  platform::PictureBox picStop{this, "picStop"};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};
  platform::Label lblBorneBas{this, "lblBorneBas"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void minuterie1_Timer();
  void txtRép_KeyPress(int& KeyAscii);
  void AnalyseRéponse(const QString& réponse);
  void imaBouton_Click();
  void picStop_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();

  int16_t NoQuestion = 0;
  int16_t Erreur = 0;
  int16_t Retard = 0;
  int16_t PointsQuestion = 0;
  int16_t ModeBoîte = 0;
  QString TexteMéthode;   // the help shown with the judgement, empty when none
  const Question& question() const { return question_; }

  // The value an answer begins with: digits with at most one point.
  static double ValeurRéponse(QString réponse);

private:
  void dessine();
  void AffScore();
  void questionSuivante();
  void AffQuestion(const Question& q);
  void peintCase(int index, int points);
  void FinSérie();
  void appréciation(const QString& texte, const QString& finLigne, const QString& débutAide = QString());
  QString conseil() const;
  QString explication() const;
  bool LitParamètresSM();

  std::optional<Série> série_;
  std::optional<SérieSM> sérieSM_;
  float marge_ = 0;
  Question question_;
  QImage grille_;   // the score cells of grille.ivp
  bool ouvert_ = false;
};

} // namespace ivrosa
