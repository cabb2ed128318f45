#pragma once
// EntrExer2, the second exercise editor, opened by the first for the kinds
// worked on a text with its own tools: replacing marked elements. One
// panel of the kind chosen, "Votre choix" after the exercise is stored,
// "Un autre exercice" back to the first editor.
#include "choixtexte.h"
#include "editeurrevision.h"

#include "platform/controlarray.h"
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

  // ---- kinds 14 and 15: associating and selecting (entrexer2_associer.cpp)
  platform::Frame fraAS{this, "fraAS"};
  platform::Label lblConsigneAS{this, "lblConsigneAS", &fraAS};
  platform::Image ImaInfoAS2{this, "ImaInfoAS2", &fraAS};
  platform::Image imaMiseEnPageAS{this, "imaMiseEnPageAS", &fraAS};
  platform::Label lblMiseEnPageAS{this, "lblMiseEnPageAS", &fraAS};
  platform::Frame fraDonnéesAS{this, "fraDonnéesAS", &fraAS};
  platform::TextBox txtConsigneAS{this, "txtConsigneAS", &fraDonnéesAS};
  platform::TextBox txtPhAS{this, "txtPhAS", &fraDonnéesAS};
  platform::TextBox txtCatAS{this, "txtCatAS", &fraDonnéesAS};
  platform::ListBox lstCatAS{this, "lstCatAS", &fraDonnéesAS};
  platform::ListBox lstCodeAS{this, "lstCodeAS", &fraDonnéesAS};
  platform::ListBox lstElemAS{this, "lstElemAS", &fraDonnéesAS};
  platform::ListBox lstRépAS{this, "lstRépAS", &fraDonnéesAS};
  platform::ListBox lstPosMotsAS{this, "lstPosMotsAS", &fraDonnéesAS};
  platform::Frame fraParamAS{this, "fraParamAS", &fraDonnéesAS};
  platform::ControlArray<platform::OptionButton> optParamAS{this, "optParamAS", &fraParamAS, 2};
  platform::Image imaInfoAS{this, "imaInfoAS", &fraDonnéesAS};
  platform::Image imaPolPlusAS2{this, "imaPolPlusAS2", &fraDonnéesAS};
  platform::Image imaPolMoinsAS2{this, "imaPolMoinsAS2", &fraDonnéesAS};
  platform::Frame fraBoutonsAS{this, "fraBoutonsAS", &fraAS};
  platform::Label lblCmdQuitterAS{this, "lblCmdQuitterAS", &fraBoutonsAS};
  platform::Label lblCmdAnnulerAS{this, "lblCmdAnnulerAS", &fraBoutonsAS};
  platform::Label lblCmdAnnulerListAS{this, "lblCmdAnnulerListAS", &fraBoutonsAS};
  platform::Label lblCmdTerminéAS{this, "lblCmdTerminéAS", &fraBoutonsAS};
  platform::Image imaPolPlusAS{this, "imaPolPlusAS", &fraBoutonsAS};
  platform::Image imaPolMoinsAS{this, "imaPolMoinsAS", &fraBoutonsAS};

  platform::Frame fraSE{this, "fraSE"};
  platform::Label lblConsigneSE{this, "lblConsigneSE", &fraSE};
  platform::Image ImaInfo2SE{this, "ImaInfo2SE", &fraSE};
  platform::Image imaMiseEnPageSE{this, "imaMiseEnPageSE", &fraSE};
  platform::Label lblMiseEnPageSE{this, "lblMiseEnPageSE", &fraSE};
  platform::Frame fraDonnéesSE{this, "fraDonnéesSE", &fraSE};
  platform::TextBox txtConsigneSE{this, "txtConsigneSE", &fraDonnéesSE};
  platform::TextBox txtPhSE{this, "txtPhSE", &fraDonnéesSE};
  platform::ListBox lstRépSE{this, "lstRépSE", &fraDonnéesSE};
  platform::ListBox lstPosMotsSE{this, "lstPosMotsSE", &fraDonnéesSE};
  platform::Image imaInfoSE{this, "imaInfoSE", &fraDonnéesSE};
  platform::Frame fraBoutonsSE{this, "fraBoutonsSE", &fraSE};
  platform::Label lblCmdQuitterSE{this, "lblCmdQuitterSE", &fraBoutonsSE};
  platform::Label lblCmdAnnulerSE{this, "lblCmdAnnulerSE", &fraBoutonsSE};
  platform::Label lblCmdAnnulerListSE{this, "lblCmdAnnulerListSE", &fraBoutonsSE};
  platform::Label lblCmdTerminéSE{this, "lblCmdTerminéSE", &fraBoutonsSE};

  void txtConsigneAS_KeyPress(int& KeyAscii);
  void txtPhAS_KeyPress(int& KeyAscii);
  void txtPhAS_Click();
  void txtPhAS_MouseUp();
  void txtCatAS_Click();
  void txtCatAS_KeyPress(int& KeyAscii);
  void lstCatAS_MouseUp();
  void lstCatAS_DblClick();
  void lstElemAS_DblClick();
  void lstCodeAS_Click();
  void lblCmdTerminéAS_Click();
  void lblConsigneAS_Click();
  void lblCmdAnnulerAS_Click();
  void lblCmdAnnulerListAS_Click();
  void lblCmdQuitterAS_Click();

  void txtPhSE_MouseUp();
  void lstRépSE_DblClick();
  void lblCmdTerminéSE_Click();
  void lblConsigneSE_Click();
  void lblCmdAnnulerSE_Click();
  void lblCmdAnnulerListSE_Click();
  void lblCmdQuitterSE_Click();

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
  // An info picture and the automatic layout picture under it, with its
  // hint.
  static void dessineMiseEnPage(platform::Image& info, platform::Image& miseEnPage, platform::Label& indice,
                                double gauche, double haut);
  // The label-buttons of a panel's buttons frame, in their places.
  static void dessineBoutons(platform::Frame& cadre, double haut, platform::Label& quitter, platform::Label& annuler,
                             platform::Label& annulerListes, const char* texteListes, platform::Label& terminé);
  void place(platform::Frame& panneau, const platform::Control& consigne, const platform::Control& bas);
  // The instruction label's click: the line stored, "Votre choix" shown.
  void stocke(platform::Frame& panneau, platform::Control& consigne, const QString& ligne);
  // A click on an automatic layout picture: the box's text on one line.
  void metEnPage(platform::TextBox& boîte);
  // A panel's "Quitter": asked first, then only the return picture is left.
  static bool quitteConfirmé(const char* panneau);
  void ferme(platform::Frame& panneau);
  // An automatic layout picture: bordered and its hint shown under the
  // mouse; over the instruction label, both taken away with the info
  // picture's border.
  void relieMiseEnPage(platform::Image& image, platform::Label& indice, platform::Label& consigne,
                       platform::Image& info);

  void prépareRE();
  void videRE();
  void exempleRE();

  // ---- kinds 14 and 15
  void dessineAS();
  void dessineSE();
  void relieAS();
  void relieSE();
  void prépareAS();
  void prépareSE();
  void videAS();
  void videSE();
  void exempleAS();
  void exempleSE();
  // The choices of a text: their texts and places in two parallel lists.
  static QList<MotChoisi> choix(const platform::ListBox& textes, const platform::ListBox& positions);
  // The yellow text cleaned up (trimmed when asked, on one line), the places
  // of its choices moved along.
  void remanie(platform::TextBox& boîte, const platform::ListBox& textes, platform::ListBox& positions, bool rogne);

  bool TexteASValidé_ = false;
  bool EnCorrectionAS_ = false;
  bool ElémentChoisi_ = false;
  int IndexCatégorieAS_ = -1;
  int IndexElément_ = -1;

  int16_t TypeExercice_ = 0;
  int IndexChoisi_ = -1;
  QString TexteExercice_;
};

} // namespace revision
