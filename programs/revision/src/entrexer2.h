#pragma once
// EntrExer2, the second exercise editor, opened by the first for the kinds
// worked on a text with its own tools: replacing marked elements. One
// panel of the kind chosen, "Votre choix" after the exercise is stored,
// "Un autre exercice" back to the first editor.
#include "editeurrevision.h"

#include "platform/controls.h"

namespace revision {

class EntrExer2 : public EditeurRévision {
public:
  EntrExer2();

  platform::Label lblExplicExer{this, "lblExplicExer"};
  platform::Label lblCmdVoirEx{this, "lblCmdVoirEx"};
  platform::Label lblCommEx{this, "lblCommEx"};
  platform::Image imaRetour{this, "imaRetour"};

  // ---- kind 13: replacing
  platform::Frame fraRE{this, "fraRE"};
  platform::Label lblConsigneRE{this, "lblConsigneRE", &fraRE};
  platform::Frame fraUnePhRE{this, "fraUnePhRE", &fraRE};
  platform::TextBox txtConsigneRE{this, "txtConsigneRE", &fraUnePhRE};
  platform::TextBox txtPhRE{this, "txtPhRE", &fraUnePhRE};
  platform::ListBox lstMotsRE{this, "lstMotsRE", &fraUnePhRE};
  platform::Label lblRemplacésRE{this, "lblRemplacésRE", &fraUnePhRE};
  platform::ListBox lstRépRE{this, "lstRépRE", &fraUnePhRE};
  platform::TextBox txtRépRe{this, "txtRépRe", &fraUnePhRE};
  platform::Image imaInfoRE2{this, "imaInfoRE2", &fraUnePhRE};
  platform::Image imaMiseEnPageRE{this, "imaMiseEnPageRE", &fraUnePhRE};
  platform::Label lblMiseEnPageRE{this, "lblMiseEnPageRE", &fraUnePhRE};
  platform::Frame fraBoutonsRE{this, "fraBoutonsRE", &fraRE};
  platform::Label lblCmdQuitterRE{this, "lblCmdQuitterRE", &fraBoutonsRE};
  platform::Label lblCmdAnnulerRE{this, "lblCmdAnnulerRE", &fraBoutonsRE};
  platform::Label lblCmdAnnulerPh{this, "lblCmdAnnulerPh", &fraBoutonsRE};
  platform::Label lblCmdTerminéRE{this, "lblCmdTerminéRE", &fraBoutonsRE};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCmdCont_Click() override;
  void imaRetour_Click();
  void lblCmdVoirEx_Click();

  void txtConsigneRE_KeyPress(int& KeyAscii);
  void txtPhRE_KeyPress(int& KeyAscii);
  void lstRépRE_MouseUp();
  void txtRépRe_KeyPress(int& KeyAscii);
  void lblCmdTerminéRE_Click();
  void lblConsigneRE_Click();
  void lblCmdAnnulerRE_Click();
  void lblCmdAnnulerPh_Click();
  void lblCmdQuitterRE_Click();

  int16_t TypeExercice() const { return TypeExercice_; }

private:
  void dessine();
  void dessineRE();
  void relie();
  void relieRE();
  void place(platform::Frame& panneau, const platform::Control& consigne, const platform::Control& bas);
  // The instruction label's click: the line stored, "Votre choix" shown.
  void stocke(platform::Frame& panneau, platform::Control& consigne, const QString& ligne);
  // A click on an automatic layout picture: the box's text on one line.
  void metEnPage(platform::TextBox& boîte);

  void prépareRE();
  void videRE();
  void exempleRE();

  int16_t TypeExercice_ = 0;
  int IndexChoisi_ = -1;
  QString TexteExercice_;
};

} // namespace revision
