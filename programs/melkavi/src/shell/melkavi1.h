#pragma once
// Melkavi1, the spelling course's start form: it runs the suite's start
// steps with the course's settings, tells the class's work mode, greets the
// pupil, whose click opens the module of the work mode (or the list of
// modules, the short revision, the isolated exercise), and offers the code
// box of the teacher's area and the three leave buttons. It stays loaded
// under every other screen of the course.
#include "common/leavebuttons.h"
#include "common/startform.h"

#include "platform/controls.h"

namespace melkavi {

class Melkavi1 : public platform::Form {
public:
  Melkavi1();
  ~Melkavi1() override;

  // Public methods the course's other forms call.
  void SauveRésult();
  void SauveEA(const QString& NomElvActif, const QString& CodSElvUn, const QString& CntrElvActif);
  void SauveSysMlk();
  void attente(const float& zdélai);

  platform::Shape shpRectangle{this, "shpRectangle"};
  platform::Label lblTitre{this, "lblTitre"};
  platform::Label lblModTrav{this, "lblModTrav"};
  platform::PictureBox picVersTravail{this, "picVersTravail"};
  common::LeaveButtons leave;
  platform::Frame fraCodS{this, "fraCodS"};
  platform::TextBox txtEcrisCode{this, "txtEcrisCode", &fraCodS};
  platform::Frame fraChoixMod{this, "fraChoixMod"};
  platform::ListBox lstChoixMod{this, "lstChoixMod", &fraChoixMod};
  platform::PictureBox picBidon2{this, "picBidon2"};

  platform::Menu mnuDémo{this, "mnuDémo"};
  platform::Menu mnuEnseignant{this, "mnuEnseignant"};
  platform::Menu mnuInformations{this, "mnuInformations"};

  void Form_Load() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picVersTravail_Click();
  void picVersTravail_MouseMove();
  void txtEcrisCode_KeyPress(int& KeyAscii);
  void txtEcrisCode_MouseDown(int button);
  void lstChoixMod_Click();
  void mnuEnseignant_Click();
  void mnuDémo_Click();

  // The caption of lblModTrav for the class's settings.
  QString légendeModTrav() const;

private:
  void dessine();
  void relieÉvénements();
  void litRéglages();
  void metEnRoute();
  void montreSalut();
  void listeModules();
  void exerciceIsolé();
  void joueIsolé(int16_t place, int16_t n);

  common::ProgramStart start_;
  bool salutPermis_ = false;
  bool listeIsolée_ = false;   // fraChoixMod lists the isolated exercise's modules
  int essaisCode_ = 0;
};

} // namespace melkavi
