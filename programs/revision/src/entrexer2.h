/*
 * Declares one form that holds the controls of five exercise panels at once, of which loading
 * opens the one for the current kind. Controls are constructed in the order written here and
 * receive the form, their name and, when nested, the address of their frame, so a frame has to
 * stay above the controls it contains. Handlers are public members named after control and event,
 * while drawing, wiring and clearing helpers are private. State that must last from one event to
 * the next, such as a selected row or the exercise kind, is kept in the fields at the end of each
 * private group.
 */
#pragma once
// EntrExer2, the second exercise editor, opened by the first for the kinds
// worked on a text with its own tools: replacing marked elements. One
// panel of the kind chosen, "Votre choix" after the exercise is stored,
// "Un autre exercice" back to the first editor.
#include "choixtexte.h"
#include "editeurrevision.h"
#include "reglesquestions.h"
#include "reglestableau.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

namespace revision {

// Suffixes tell the panels apart: RE is kind 13, AS 14, SE 15, TA 16 and QST 17, the numbers
// Form_Load switches on. Members without such a suffix are mostly shared, but a few fields, such
// as IndexChoisi_, serve a single kind.
class EntrExer2 : public EditeurRévision {
public:
  // Leaves the form drawn and wired but with no panel chosen; that waits for Form_Load.
  EntrExer2();

  // The column at the left, explaining the kind of exercise. Its right edge is where place()
  // starts the panel, so changing its width moves the panels.
  platform::Label lblExplicExer{this, "lblExplicExer"};
  // Offered while an exercise is being written and hidden once it is stored or the panel is left.
  platform::Label lblCmdVoirEx{this, "lblCmdVoirEx"};
  // The remark that goes with an example, at the foot of the window. Storing, cancelling or
  // leaving in kind 13 hides it again.
  platform::Label lblCommEx{this, "lblCommEx"};
  // Stays in view when a panel is closed, so there is still a way out. Its position also serves as
  // a measure for the explanation's height and for where montreChoix is placed.
  platform::Image imaRetour{this, "imaRetour"};

  // ---- kind 13: replacing
  platform::Frame fraRE{this, "fraRE"};
  // Has two roles: it gives the instructions, then becomes the button that stores the exercise
  // once Terminé is confirmed. Its left and width also set the panel's width.
  platform::Label lblConsigneRE{this, "lblConsigneRE", &fraRE};
  // Holds all the input controls of kind 13, so disabling this one frame locks them together
  // during the example.
  platform::Frame fraUnePhRE{this, "fraUnePhRE", &fraRE};
  // The instruction for the pupil, in the blue box; Enter passes on to txtPhRE.
  platform::TextBox txtConsigneRE{this, "txtConsigneRE", &fraUnePhRE};
  // The yellow box: elements to replace are written in parentheses, and Enter extracts them into
  // the two lists.
  platform::TextBox txtPhRE{this, "txtPhRE", &fraUnePhRE};
  // The violet list of elements found in the text. It is not edited by typing; a double-click
  // removes a row.
  platform::ListBox lstMotsRE{this, "lstMotsRE", &fraUnePhRE};
  platform::Label lblRemplacésRE{this, "lblRemplacésRE", &fraUnePhRE};
  // The white list of answers, matched to lstMotsRE by row number. These rows are stored with the
  // exercise, in this order.
  platform::ListBox lstRépRE{this, "lstRépRE", &fraUnePhRE};
  // The green box where the selected answer is rewritten. Enter puts it back in its row; an empty
  // answer is refused.
  platform::TextBox txtRépRe{this, "txtRépRe", &fraUnePhRE};
  platform::Image imaInfoRE2{this, "imaInfoRE2", &fraUnePhRE};
  platform::Image imaMiseEnPageRE{this, "imaMiseEnPageRE", &fraUnePhRE};
  // The hint slides in at the left of the layout picture and goes away when the mouse reaches the
  // instruction label.
  platform::Label lblMiseEnPageRE{this, "lblMiseEnPageRE", &fraUnePhRE};
  platform::Frame fraBoutonsRE{this, "fraBoutonsRE", &fraRE};
  platform::Label lblCmdQuitterRE{this, "lblCmdQuitterRE", &fraBoutonsRE};
  platform::Label lblCmdAnnulerRE{this, "lblCmdAnnulerRE", &fraBoutonsRE};
  // Clears the lists only, unlike lblCmdAnnulerRE, which also empties the instruction and the
  // text.
  platform::Label lblCmdAnnulerPh{this, "lblCmdAnnulerPh", &fraBoutonsRE};
  // Enabled only after a text has been accepted, and disabled again by the example.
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
  // Goes with the positions argument of choix() and remanie(): a place must stay on the same row
  // as the text it belongs to.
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

  // The key arrives by reference in the KeyPress handlers, so that a handler can change it, or set
  // it to 0 to swallow it.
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

  // ---- kind 16: table
  platform::Frame fraTA{this, "fraTA"};
  platform::Label lblConsigneTA{this, "lblConsigneTA", &fraTA};
  platform::Frame fraColLigTA{this, "fraColLigTA", &fraTA};
  platform::Label lblColLigTA{this, "lblColLigTA", &fraColLigTA};
  platform::ComboBox cmbColTA{this, "cmbColTA", &fraColLigTA};
  platform::ComboBox cmbLigTA{this, "cmbLigTA", &fraColLigTA};
  platform::Image imaColLigTA{this, "imaColLigTA", &fraColLigTA};
  // Six column boxes and six row boxes go with 36 cells, 6 * 6, enough for the largest table. The
  // three sizes depend on each other and have to change together.
  platform::ControlArray<platform::TextBox> txtColTA{this, "txtColTA", &fraTA, 6};
  platform::ControlArray<platform::TextBox> txtLigTA{this, "txtLigTA", &fraTA, 6};
  platform::ControlArray<platform::TextBox> txtCases{this, "txtCases", &fraTA, 36};
  platform::Frame fraQRépTA{this, "fraQRépTA", &fraTA};
  platform::Frame fraTypeQTA{this, "fraTypeQTA", &fraQRépTA};
  platform::ControlArray<platform::OptionButton> optTypeQTA{this, "optTypeQTA", &fraTypeQTA, 5};
  platform::TextBox txtQTA{this, "txtQTA", &fraQRépTA};
  platform::ListBox lstQTA{this, "lstQTA", &fraQRépTA};
  platform::ListBox lstRépTA{this, "lstRépTA", &fraQRépTA};
  platform::ListBox lstNoTA{this, "lstNoTA", &fraQRépTA};
  platform::CheckBox chkTtesCasesTA{this, "chkTtesCasesTA", &fraQRépTA};
  platform::CheckBox chkRépExactesTA{this, "chkRépExactesTA", &fraQRépTA};
  platform::TextBox txtConsigneTA{this, "txtConsigneTA", &fraQRépTA};
  platform::Frame fraBoutonsTA{this, "fraBoutonsTA", &fraTA};
  platform::Label lblCmdQuitterTA{this, "lblCmdQuitterTA", &fraBoutonsTA};
  platform::Label lblCmdRefaireTA{this, "lblCmdRefaireTA", &fraBoutonsTA};
  platform::Label lblCmdAnnulerListTA{this, "lblCmdAnnulerListTA", &fraBoutonsTA};
  platform::Label lblCmdTableauOkTA{this, "lblCmdTableauOkTA", &fraBoutonsTA};
  platform::Label lblCmdAnnulerTA{this, "lblCmdAnnulerTA", &fraBoutonsTA};
  platform::Label lblCmdTerminéTA{this, "lblCmdTerminéTA", &fraBoutonsTA};
  platform::Image imaPolPlusTA{this, "imaPolPlusTA", &fraBoutonsTA};
  platform::Image imaPolMoinsTA{this, "imaPolMoinsTA", &fraBoutonsTA};
  platform::Image imaInfoTA{this, "imaInfoTA", &fraBoutonsTA};

  // ---- kind 17: questions on a text
  platform::Frame fraQST{this, "fraQST"};
  platform::Label lblConsigneQST{this, "lblConsigneQST", &fraQST};
  platform::TextBox txtQST{this, "txtQST", &fraQST};
  platform::Image imaMiseEnPageQST{this, "imaMiseEnPageQST", &fraQST};
  platform::Label lblMiseEnPageQST{this, "lblMiseEnPageQST", &fraQST};
  platform::Image imaInfoQST{this, "imaInfoQST", &fraQST};
  platform::Frame fraQQST{this, "fraQQST", &fraQST};
  platform::TextBox txtQQST{this, "txtQQST", &fraQQST};
  platform::Frame fraRépQST{this, "fraRépQST", &fraQQST};
  platform::ControlArray<platform::OptionButton> optRépQst{this, "optRépQst", &fraRépQST, 4};
  platform::Label lblRépQST{this, "lblRépQST", &fraRépQST};
  platform::Label lblInfoQQst{this, "lblInfoQQst", &fraRépQST};
  platform::Frame fraRépClavierQST{this, "fraRépClavierQST", &fraRépQST};
  platform::ControlArray<platform::OptionButton> optRépClavierQST{this, "optRépClavierQST", &fraRépClavierQST, 4};
  platform::TextBox txtRépClavierQST{this, "txtRépClavierQST", &fraRépClavierQST};
  platform::ListBox lstClavierQST{this, "lstClavierQST", &fraRépClavierQST};
  platform::Frame fraQcmQST{this, "fraQcmQST", &fraRépQST};
  platform::TextBox txtQcmQST{this, "txtQcmQST", &fraQcmQST};
  platform::ListBox lstQcmQst{this, "lstQcmQst", &fraQcmQST};
  platform::Label LblCmdFinQcmQST{this, "LblCmdFinQcmQST", &fraQcmQST};
  platform::Label lblInfoQcmQST{this, "lblInfoQcmQST", &fraQcmQST};
  platform::Frame fraVoirQQST{this, "fraVoirQQST", &fraQST};
  platform::ListBox lstVoirQQST{this, "lstVoirQQST", &fraVoirQQST};
  platform::TextBox txtCorrQQST{this, "txtCorrQQST", &fraVoirQQST};
  platform::Label lblCmdFermerVoirQQST{this, "lblCmdFermerVoirQQST", &fraVoirQQST};
  platform::Frame fraBoutonsQST{this, "fraBoutonsQST", &fraQST};
  platform::Label lblCmdQuitterQST{this, "lblCmdQuitterQST", &fraBoutonsQST};
  platform::Label lblCmdAnnulerQST{this, "lblCmdAnnulerQST", &fraBoutonsQST};
  platform::Label lblCmdQOKQST{this, "lblCmdQOKQST", &fraBoutonsQST};
  platform::Label lblCmdVoirQQST{this, "lblCmdVoirQQST", &fraBoutonsQST};
  platform::Label lblCmdTerminéQST{this, "lblCmdTerminéQST", &fraBoutonsQST};
  platform::Image imaPolPlusQST{this, "imaPolPlusQST", &fraBoutonsQST};
  platform::Image imaPolMoinsQST{this, "imaPolMoinsQST", &fraBoutonsQST};
  platform::Image imaInfoTtQST{this, "imaInfoTtQST", &fraBoutonsQST};

  // Must run before a panel is used: it reads the kind, shows the shared labels and calls the
  // matching prépare method.
  void Form_Load() override;
  // Takes the borders off the return picture and the example button when the mouse is over the
  // bare form.
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // Unloads this form before handing over to the first editor.
  void lblCmdCont_Click() override;
  // Asks before leaving, then removes a question text file that was abandoned. The first editor is
  // reopened only if the series already has an exercise.
  void imaRetour_Click();
  // Asks before overwriting what has been typed. Kind 17 has no example, so nothing changes there.
  void lblCmdVoirEx_Click();

  void txtConsigneRE_KeyPress(int& KeyAscii);
  // Checks the length and the parentheses before filling the lists; a text refused here leaves the
  // earlier lists alone.
  void txtPhRE_KeyPress(int& KeyAscii);
  // Reached by a left click or by Enter on the list. It must come before txtRépRe_KeyPress, which
  // relies on the row remembered here.
  void lstRépRE_MouseUp();
  // Does nothing to the list unless a row is remembered and still exists.
  void txtRépRe_KeyPress(int& KeyAscii);
  // Checks and asks, but does not store; that is left to lblConsigneRE_Click.
  void lblCmdTerminéRE_Click();
  // Ignored while PanneauValidé_ is false, so an ordinary click on the instructions has no effect.
  void lblConsigneRE_Click();
  void lblCmdAnnulerRE_Click();
  void lblCmdAnnulerPh_Click();
  void lblCmdQuitterRE_Click();

  // kind 16
  void imaColLigTA_Click();
  void lblCmdTableauOkTA_Click();
  // For a control array, one handler serves all the elements and the index tells which of them was
  // used.
  void optTypeQTA_MouseUp(int index, int button);
  void txtQTA_KeyPress(int& KeyAscii);
  // The index runs over the single array of 36 cells, not over a row and a column.
  void txtCases_Click(int index);
  void lstQTA_MouseUp();
  void lstQTA_DblClick();
  void lstRépTA_Click();
  void chkTtesCasesTA_Click();
  void chkRépExactesTA_Click();
  void lblCmdAnnulerTA_Click();
  void lblCmdTerminéTA_Click();
  void lblConsigneTA_Click();
  void lblCmdAnnulerListTA_Click();
  void lblCmdRefaireTA_Click();
  void lblCmdQuitterTA_Click();

  // kind 17
  void txtQST_MouseUp();
  void txtQQST_KeyPress(int& KeyAscii);
  void optRépQst_MouseUp(int index, int button);
  void optRépClavierQST_MouseUp(int index, int button);
  void txtRépClavierQST_KeyPress(int& KeyAscii);
  void lstClavierQST_MouseUp(int button);
  void txtQcmQST_KeyPress(int& KeyAscii);
  void lstQcmQst_MouseUp(int button);
  void lstVoirQQST_Click();
  void txtCorrQQST_KeyPress(int& KeyAscii);
  void lblCmdQOKQST_Click();
  void LblCmdFinQcmQST_Click();
  void lblCmdVoirQQST_Click();
  void lblCmdTerminéQST_Click();
  void lblConsigneQST_Click();
  void lblCmdQuitterQST_Click();
  // The text file of the exercise being written, "" before question 1.
  const QString& CheminTexte() const { return CheminTexte_; }

  // Gives 0 until Form_Load has copied the kind from état().
  int16_t TypeExercice() const { return TypeExercice_; }

private:
  // Called once, from the constructor, ahead of relie(). Sizes set here are those of the design,
  // before AdapteEcran.
  void dessine();
  void dessineRE();
  // Handlers capture this, so they are valid only for the lifetime of the form.
  void relie();
  void relieRE();
  // An info picture and the automatic layout picture under it, with its
  // hint.
  static void dessineMiseEnPage(platform::Image& info, platform::Image& miseEnPage, platform::Label& indice,
                                double gauche, double haut);
  // The label-buttons of a panel's buttons frame, in their places.
  static void dessineBoutons(platform::Frame& cadre, double haut, platform::Label& quitter, platform::Label& annuler,
                             platform::Label& annulerListes, const char* texteListes, platform::Label& terminé);
  // Not static, as it reads the explanation label's right edge. The last argument has to be the
  // lowest control of the panel, since the height is taken from its bottom plus 120.
  void place(platform::Frame& panneau, const platform::Control& consigne, const platform::Control& bas);
  // The instruction label's click: the line stored, "Votre choix" shown.
  void stocke(platform::Frame& panneau, platform::Control& consigne, const QString& ligne);
  // A click on an automatic layout picture: the box's text on one line.
  void metEnPage(platform::TextBox& boîte);
  // A panel's "Quitter": asked first, then only the return picture is left.
  static bool quitteConfirmé(const char* panneau);
  // Hides without clearing, so a caller that wants the data gone empties the panel first, as
  // lblCmdQuitterRE_Click does.
  void ferme(platform::Frame& panneau);
  // An automatic layout picture: bordered and its hint shown under the
  // mouse; over the instruction label, both taken away with the info
  // picture's border.
  void relieMiseEnPage(platform::Image& image, platform::Label& indice, platform::Label& consigne,
                       platform::Image& info);

  // Empties the panel and sets its captions at each load; it needs the explanation label already
  // placed.
  void prépareRE();
  // Clears the boxes and lists but not the validation, which callers withdraw separately through
  // désarme or stocke.
  void videRE();
  // Locks the panel after filling it; lblCmdAnnulerRE_Click unlocks it.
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

  // A panel of kinds 16 and 17: light pink, its instruction label on top.
  static void panneauÀConsigne(platform::Frame& panneau, const char* titre, platform::Label& consigne,
                               double hauteur);
  // A label-button of kinds 16 and 17, a little wider than its caption so
  // that the hover border never wraps it.
  static void boutonBordé(platform::Label& l, const char* texte, double gauche, double haut);
  void dessineTA();
  void relieTA();
  void prépareTA();
  void exempleTA();
  // The table of the chosen size laid out under the instruction label.
  void disposeTA();
  void videGrilleTA(bool cacher);
  void montreTypesTA();
  void consigneTA(const char* texte);
  QStringList textesTA(const platform::ControlArray<platform::TextBox>& boîtes, int n) const;
  void tailleTA(int pas);
  // What "Terminé" checks of the type data.
  ChoixTA choixTA() const;

  int16_t NbColonnes_ = 0, NbLignes_ = 0;
  bool ExempleTableau_ = false;
  int16_t ModeTableau_ = 0;
  bool ToutesCases_ = true;
  int16_t QuestionEnAttente_ = 0;
  bool EnCorrection_ = false;

  void dessineQST();
  void relieQST();
  void prépareQST();
  void videQST();
  // The question as the panel holds it.
  QuestionQST questionQST() const;
  // The text file made for questions that are then abandoned is removed.
  void abandonneTexteQST();
  void renumméroteQST();
  void largeurClavierQST(bool listeBlanche);

  int16_t NoQuestion_ = 1;
  int16_t TypeRéponse_ = 0;
  int16_t TypeClavier_ = 0;
  int PosSélection_ = 0;
  bool QcmFermé_ = false;
  // The path is also used from outside through CheminTexte(), and an empty one means that no file
  // has been made yet. abandonneTexteQST is called on leaving by the return picture, whatever the
  // kind.
  QString NomTexte_, CheminTexte_;

  // The kind being written, 13 to 17, or 0 before loading. Form_Load picks the panel by it and
  // lblCmdVoirEx_Click the example, so a new kind needs a case in both.
  int16_t TypeExercice_ = 0;
  // The row of lstRépRE being corrected, or -1 for none. It is not adjusted when rows are removed,
  // so it has to be checked against the list's size before use.
  int IndexChoisi_ = -1;
  // The last text put on one line by metEnPage, the same as what the box then contains; typing
  // afterwards does not update it.
  QString TexteExercice_;
};

} // namespace revision
