/*
 * Declares the settings form as a set of frames that the open and close methods show and hide.
 * Control events reach the click methods through the handlers set in relie. Two paths share the
 * form but keep separate state: choix_, ModeChoisi and nbParties_ serve the imposed revision,
 * travaux_ the personalised works.
 */
#pragma once
// Paramètres, the teacher's settings of the class: the revision imposed on
// every pupil, with its part limits and three options, saved in
// "ChoixProf.rev".
#include "parametres.h"
#include "personnalisation.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

namespace revision {

class Paramètres : public platform::Form {
public:
  Paramètres();

  // A control inside a frame takes a pointer to it, so the frame must be declared before its
  // contents: members are built in declaration order.
  platform::Frame fraTypeImposer{this, "fraTypeImposer"};
  platform::Label lblCmdLaMême{this, "lblCmdLaMême", &fraTypeImposer};
  platform::Label lblCmdPersonnaliser{this, "lblCmdPersonnaliser", &fraTypeImposer};
  platform::Image imaConseil{this, "imaConseil", &fraTypeImposer};

  platform::Frame fraImposer{this, "fraImposer"};
  platform::Label lblInfoImposer{this, "lblInfoImposer", &fraImposer};
  platform::ListBox lstImposer{this, "lstImposer", &fraImposer};
  platform::Label lblImposerStop{this, "lblImposerStop", &fraImposer};
  platform::CheckBox chkConserver{this, "chkConserver", &fraImposer};
  platform::Image imaQuitterImposer{this, "imaQuitterImposer", &fraImposer};
  platform::Image imaInfoImposer{this, "imaInfoImposer", &fraImposer};

  platform::Frame fraParam{this, "fraParam"};
  platform::ControlArray<platform::CheckBox> chkParam{this, "chkParam", &fraParam};
  platform::ControlArray<platform::Label> lblInfoParam{this, "lblInfoParam", &fraParam};
  platform::Frame fraLimiterRév{this, "fraLimiterRév", &fraParam};
  platform::Label lblLimiterRév{this, "lblLimiterRév", &fraLimiterRév};
  platform::ListBox lstPourLimiter{this, "lstPourLimiter", &fraLimiterRév};
  platform::TextBox txtLimiterRévDéb{this, "txtLimiterRévDéb", &fraLimiterRév};
  platform::TextBox txtLimiterRévFin{this, "txtLimiterRévFin", &fraLimiterRév};
  platform::Label lblCmdLimiterNonRév{this, "lblCmdLimiterNonRév", &fraLimiterRév};
  platform::Image imaInfoParam{this, "imaInfoParam", &fraLimiterRév};

  // The personalised work per pupil.
  platform::Frame fraPersonn{this, "fraPersonn"};
  platform::ListBox lstRévPersonn{this, "lstRévPersonn", &fraPersonn};
  platform::ListBox lstElvPersonn{this, "lstElvPersonn", &fraPersonn};
  platform::ListBox lstPersonn{this, "lstPersonn", &fraPersonn};
  platform::Label lblCmdSavePersonn{this, "lblCmdSavePersonn", &fraPersonn};
  platform::Image imaInfoPersonn{this, "imaInfoPersonn", &fraPersonn};
  platform::Image imaQuitterPersonn{this, "imaQuitterPersonn", &fraPersonn};
  platform::Image imaPolMoins{this, "imaPolMoins", &fraPersonn};
  platform::Image imaPolPlus{this, "imaPolPlus", &fraPersonn};

  platform::Label lblCmdSauve{this, "lblCmdSauve"};
  platform::Image imaRetour{this, "imaRetour"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
  void ouvreImposition();
  void lstImposer_Click();
  void lblImposerStop_Click();
  void lblCmdSauve_Click();
  // Enter in a part number box; digits and Backspace pass, other keys go.
  void limite_KeyPress(bool début, int& KeyAscii);
  void ouvrePersonnalisation();
  void lstElvPersonn_Click();

private:
  void dessine();
  void relie();
  void relieSurvols();
  void ferme();
  void infoImposer();

  // 1 after a click on a name, 0 after Ne plus imposer. Kept apart from choix_.mode, which the
  // form takes from the run state or sets to 0.
  int16_t ModeChoisi = 0;
  ChoixDeLaClasse choix_;
  // Parts of the revision last clicked, the upper bound of both limits; 0 before a click or after
  // a failed read.
  int nbParties_ = 0;
  // One entry per pupil, in the row order of lstElvPersonn and lstPersonn; unsaved changes live
  // here.
  QList<TravailPerso> travaux_;
  void montreTravaux();
};

} // namespace revision
