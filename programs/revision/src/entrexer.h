/*
 * Describes one window that holds all its panels at once and shows at most one of the twelve kinds
 * at a time. The controls are direct members, built in declaration order, so a frame has to be
 * declared before the controls that name it as their parent. For each kind a family of functions
 * shares a suffix: dessine and relie run once at construction, prépare at each opening, the event
 * handlers during typing, and exemple on request. The private fields at the end carry the work
 * between those events and live as long as the window, not as long as a panel.
 */
#pragma once
// EntrExer, the exercise editor in which the teacher composes a revision
// exercise by exercise: the list of the seventeen kinds and its help index,
// one panel per kind (the kinds worked inside a text: word groups, word
// classes, endings, multiple choice, vanishing words; and the list and
// number kinds: ordering, mental calculation, bounds, one question with
// several answers, answer fishing, sorting, typed answers), the choice
// frame "Votre choix" after each stored exercise, the naming and the save
// of the revision, and the way out.
#include "editeur.h"
#include "editeurrevision.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <QColor>

namespace revision {

// The suffixes stand for the kinds as ouvreType numbers them: OA 1, GM 2, NM 3, TER 4, CM 5, QCM
// 6, OU 7, EN 8, QPR 9, PR 10, Tri 11, EC 12. The choice frame, the name of the revision and the
// unsaved flag are used here but come from the base class.
class EntrExer : public EditeurRévision {
public:
  EntrExer();

  // Fixes the length of the name and explanation tables and the number of labels loaded. It also
  // counts kinds 13 to 17, which are listed here although their panels are in the second editor.
  static constexpr int kTypes = 17;

  // ---- the kind list and its help index
  platform::Frame fraChoixEx{this, "fraChoixEx"};
  // Has its own visibility besides that of its frame: stocke hides it, and both ways back to the
  // list have to show it again.
  platform::Label lblTitreExer{this, "lblTitreExer", &fraChoixEx};
  // Label i stands for kind i + 1. Only element 0 is laid out at construction; the others are
  // loaded and placed by Form_Load.
  platform::ControlArray<platform::Label> lblNomEx{this, "lblNomEx", &fraChoixEx};
  platform::Label lblCmdCommentChoisirEx{this, "lblCmdCommentChoisirEx", &fraChoixEx};
  // Filled by a right click on a kind. Its font size varies with the text, so code that needs the
  // normal size must read TaillePoliceInfo_ and not the label.
  platform::Label lblInfoCommentChoisirEx{this, "lblInfoCommentChoisirEx", &fraChoixEx};
  platform::Frame fraCommentChoi{this, "fraCommentChoi"};
  // Its rows follow ExercicesDesSujets_ one for one. Sorting the list or adding a row to it alone
  // would make a topic open the wrong kind.
  platform::ListBox lstCommentChoi{this, "lstCommentChoi", &fraCommentChoi};
  platform::Image imaRetourCommentChoisirEx{this, "imaRetourCommentChoisirEx", &fraCommentChoi};

  // ---- beside an open kind
  platform::Label lblExplicExer{this, "lblExplicExer"};
  // Depends on TypeExercice_ to know which example to load, and is therefore visible only while a
  // panel is open.
  platform::Label lblCmdVoirEx{this, "lblCmdVoirEx"};
  // Comes up with an example and lies over the lower part of the instruction label. It is hidden
  // again when a kind is clicked, stored or left.
  platform::Label lblCommEx{this, "lblCommEx"};
  // Besides offering its help text, its Top decides the height of lblExplicExer, so moving it
  // means resizing that label.
  platform::Image imaImporterDoc{this, "imaImporterDoc"};
  // Serves the import icon alone. It disappears when the mouse reaches the bare form or the
  // explanation label.
  platform::Label lblInfoImporter{this, "lblInfoImporter"};
  // Belongs to the form and to no frame, so hiding the list or a panel leaves it in place as the
  // way out of the window.
  platform::Image imaRetour{this, "imaRetour"};

  // ---- kind 2: word groups
  platform::Frame fraGM{this, "fraGM"};
  platform::Label lblExpliGM{this, "lblExpliGM", &fraGM};
  platform::TextBox txtPhGM{this, "txtPhGM", &fraGM};
  platform::Image imaOkGM{this, "imaOkGM", &fraGM};
  platform::Image imaCorrGM{this, "imaCorrGM", &fraGM};
  platform::Image imaPoliceMoins{this, "imaPoliceMoins", &fraGM};
  platform::Image imaPolicePlus{this, "imaPolicePlus", &fraGM};
  platform::Label lblInfoBoutonGM{this, "lblInfoBoutonGM", &fraGM};
  platform::ListBox lstFonctionGM{this, "lstFonctionGM", &fraGM};
  // A frame inside the panel's frame: it disappears with fraGM, and its position counts from the
  // corner of fraGM and not from the form.
  platform::Frame fraAutreGM{this, "fraAutreGM", &fraGM};
  platform::TextBox txtAutreGM{this, "txtAutreGM", &fraAutreGM};
  platform::Frame fraGroupesGM{this, "fraGroupesGM", &fraGM};
  platform::ListBox lstGroupesAffGM{this, "lstGroupesAffGM", &fraGroupesGM};
  platform::Label lblCmdTerminéGM{this, "lblCmdTerminéGM", &fraGM};
  platform::Label lblcmdAnnulGM{this, "lblcmdAnnulGM", &fraGM};
  platform::Label lblcmdQuitterGM{this, "lblcmdQuitterGM", &fraGM};

  // ---- kind 3: word classes
  platform::Frame fraNM{this, "fraNM"};
  platform::Label lblConsigneNM{this, "lblConsigneNM", &fraNM};
  platform::TextBox txtPhNM{this, "txtPhNM", &fraNM};
  platform::ListBox lstVeraRedoNM{this, "lstVeraRedoNM", &fraNM};
  platform::ListBox lstRadozedNM{this, "lstRadozedNM", &fraNM};
  platform::Frame fraAutreNatNM{this, "fraAutreNatNM", &fraNM};
  platform::TextBox txtAutreNatNM{this, "txtAutreNatNM", &fraAutreNatNM};
  platform::ListBox lstBonsMotsNM{this, "lstBonsMotsNM", &fraNM};
  platform::Label lblcmdOkNM{this, "lblcmdOkNM", &fraNM};
  platform::Label lblcmdAnnulerNM{this, "lblcmdAnnulerNM", &fraNM};
  platform::Label lblcmdRetNM{this, "lblcmdRetNM", &fraNM};
  platform::Image imaPolPlusNM{this, "imaPolPlusNM", &fraNM};
  platform::Image imaPolMoinsNM{this, "imaPolMoinsNM", &fraNM};

  // ---- kind 4: endings
  platform::Frame fraTerm{this, "fraTerm"};
  platform::Label lblConsigneTER{this, "lblConsigneTER", &fraTerm};
  platform::TextBox txtPhTER{this, "txtPhTER", &fraTerm};
  platform::ListBox lstMotsTER{this, "lstMotsTER", &fraTerm};
  platform::ListBox lstTermTER{this, "lstTermTER", &fraTerm};
  platform::Frame fraEcritTermTER{this, "fraEcritTermTER", &fraTerm};
  platform::TextBox txtEcritTermTER{this, "txtEcritTermTER", &fraEcritTermTER};
  platform::Label lblcmdOkTER{this, "lblcmdOkTER", &fraTerm};
  platform::Label lblcmdAnnuleTER{this, "lblcmdAnnuleTER", &fraTerm};
  platform::Label lblcmdRetourTER{this, "lblcmdRetourTER", &fraTerm};
  platform::Image imaInfoTER{this, "imaInfoTER", &fraTerm};

  // ---- kind 6: gaps with a multiple choice
  platform::Frame fraRepQcm{this, "fraRepQcm"};
  platform::Label lblConsigneQCM{this, "lblConsigneQCM", &fraRepQcm};
  platform::TextBox txtRQ{this, "txtRQ", &fraRepQcm};
  platform::ListBox lstMotsRQ{this, "lstMotsRQ", &fraRepQcm};
  platform::Label lblcmdOkRQ{this, "lblcmdOkRQ", &fraRepQcm};
  platform::TextBox txtPhRQ{this, "txtPhRQ", &fraRepQcm};
  platform::Frame fraSelRQ{this, "fraSelRQ", &fraRepQcm};
  platform::Label lblSelRQ{this, "lblSelRQ", &fraSelRQ};
  platform::CommandButton cmdSelOuiRQ{this, "cmdSelOuiRQ", &fraSelRQ};
  platform::CommandButton cmdSelNonRQ{this, "cmdSelNonRQ", &fraSelRQ};
  platform::Label lblCmdTermineQCM{this, "lblCmdTermineQCM", &fraRepQcm};
  platform::Label lblcmdAnnuleRQ{this, "lblcmdAnnuleRQ", &fraRepQcm};
  platform::Label lblCmdAnnulerSélQCM{this, "lblCmdAnnulerSélQCM", &fraRepQcm};
  platform::Label lblcmdRetourRQ{this, "lblcmdRetourRQ", &fraRepQcm};
  // Its border is cleared from two surfaces, the panel and the instruction label, as relieSurvols
  // sets out.
  platform::Image imaInfo{this, "imaInfo", &fraRepQcm};
  platform::Image imaMiseEnPageQCM{this, "imaMiseEnPageQCM", &fraRepQcm};
  platform::Label lblMiseEnPageQCM{this, "lblMiseEnPageQCM", &fraRepQcm};
  platform::Image imaInfo2QCM{this, "imaInfo2QCM", &fraRepQcm};

  // ---- kind 7: vanishing words
  platform::Frame fraOU{this, "fraOU"};
  // Here the instruction is a text box, where the other panels have a label. stocke and place
  // accept any control in that role, so both fit.
  platform::TextBox txtConsigneOU{this, "txtConsigneOU", &fraOU};
  platform::TextBox txtPhOU{this, "txtPhOU", &fraOU};
  platform::ListBox lstMotsOU{this, "lstMotsOU", &fraOU};
  platform::CheckBox chkSuppEtoilesOU{this, "chkSuppEtoilesOU", &fraOU};
  platform::Label lblcmdTxOkOU{this, "lblcmdTxOkOU", &fraOU};
  platform::Label lblcmdOkOU{this, "lblcmdOkOU", &fraOU};
  platform::Label lblcmdAnnuleOU{this, "lblcmdAnnuleOU", &fraOU};
  platform::Label lblcmdRetOU{this, "lblcmdRetOU", &fraOU};
  platform::Image imaPolPlusUS{this, "imaPolPlusUS", &fraOU};
  platform::Image imaPolMoinsUS{this, "imaPolMoinsUS", &fraOU};
  platform::Image imaInfoUS{this, "imaInfoUS", &fraOU};

  // ---- kind 1: ordering
  platform::Frame fraOA{this, "fraOA"};
  platform::Label lblExpliOA{this, "lblExpliOA", &fraOA};
  platform::ListBox lstTypeOrdreOA{this, "lstTypeOrdreOA", &fraOA};
  platform::TextBox txtMotOA{this, "txtMotOA", &fraOA};
  platform::ListBox lstMotsOA{this, "lstMotsOA", &fraOA};
  platform::ListBox lstRépOA{this, "lstRépOA", &fraOA};
  platform::ListBox lstRépNbrOA{this, "lstRépNbrOA", &fraOA};
  platform::Label lblCmdRetourOA{this, "lblCmdRetourOA", &fraOA};
  platform::Label lblCmdAnnulerOA{this, "lblCmdAnnulerOA", &fraOA};
  platform::Label lblCmdOkOA{this, "lblCmdOkOA", &fraOA};

  // ---- kind 5: mental calculation
  platform::Frame fraCM{this, "fraCM"};
  platform::Label lblConsigneCM{this, "lblConsigneCM", &fraCM};
  platform::TextBox txtCM{this, "txtCM", &fraCM};
  platform::ListBox lstOpCM{this, "lstOpCM", &fraCM};
  platform::TextBox txtCorrCM{this, "txtCorrCM", &fraCM};
  platform::ListBox lstRésultCM{this, "lstRésultCM", &fraCM};
  platform::CheckBox chkAléaCM{this, "chkAléaCM", &fraCM};
  platform::Label lblcmdRetourCM{this, "lblcmdRetourCM", &fraCM};
  platform::Label lblcmdAnnulerCM{this, "lblcmdAnnulerCM", &fraCM};
  platform::Label lblcmdOkCM{this, "lblcmdOkCM", &fraCM};
  platform::Image imaInfoCM{this, "imaInfoCM", &fraCM};

  // ---- kind 8: bounds
  platform::Frame fraEN{this, "fraEN"};
  platform::Label lblConsigneEN{this, "lblConsigneEN", &fraEN};
  platform::Frame fraChoiEN{this, "fraChoiEN", &fraEN};
  platform::CommandButton cmdChoiNbrEN{this, "cmdChoiNbrEN", &fraChoiEN};
  platform::CommandButton cmdChoiMotsEN{this, "cmdChoiMotsEN", &fraChoiEN};
  platform::Frame fraDonnEN{this, "fraDonnEN", &fraEN};
  platform::TextBox txtMinEN{this, "txtMinEN", &fraDonnEN};
  platform::TextBox txtMaxEN{this, "txtMaxEN", &fraDonnEN};
  platform::TextBox txtPossEN{this, "txtPossEN", &fraDonnEN};
  platform::ListBox lstMinEN{this, "lstMinEN", &fraDonnEN};
  platform::ListBox lstMaxEN{this, "lstMaxEN", &fraDonnEN};
  platform::ListBox lstPossEN{this, "lstPossEN", &fraDonnEN};
  platform::Label lblcmdRetEN{this, "lblcmdRetEN", &fraEN};
  platform::Label lblcmdAnnuleEN{this, "lblcmdAnnuleEN", &fraEN};
  platform::Label lblcmdOkEN{this, "lblcmdOkEN", &fraEN};
  platform::Image imaInfoEN{this, "imaInfoEN", &fraEN};

  // ---- kind 9: one question, several answers
  platform::Frame fraQPR{this, "fraQPR"};
  platform::Label lblConsigneQPR{this, "lblConsigneQPR", &fraQPR};
  platform::TextBox txtQuestionQPR{this, "txtQuestionQPR", &fraQPR};
  platform::TextBox txtDonnQPR{this, "txtDonnQPR", &fraQPR};
  platform::ListBox lstDonnQPR{this, "lstDonnQPR", &fraQPR};
  platform::TextBox txtRépQPR{this, "txtRépQPR", &fraQPR};
  platform::ListBox lstRépQPR{this, "lstRépQPR", &fraQPR};
  platform::Label lblcmdRetQPR{this, "lblcmdRetQPR", &fraQPR};
  platform::Label lblcmdAnnuleQPR{this, "lblcmdAnnuleQPR", &fraQPR};
  platform::Label lblcmdOkQPR{this, "lblcmdOkQPR", &fraQPR};
  platform::Image imaInfoQPR{this, "imaInfoQPR", &fraQPR};

  // ---- kind 10: answer fishing
  platform::Frame fraPR{this, "fraPR"};
  platform::Label lblConsignePR{this, "lblConsignePR", &fraPR};
  // Covers a part of the panel and receives the mouse moves there, which is why it has its own
  // line in relieSurvols for buttons that lie outside it.
  platform::Frame fraDonnéesPR{this, "fraDonnéesPR", &fraPR};
  platform::TextBox txtQPR{this, "txtQPR", &fraDonnéesPR};
  platform::ListBox lstQPR{this, "lstQPR", &fraDonnéesPR};
  platform::TextBox txtRépPR{this, "txtRépPR", &fraDonnéesPR};
  platform::ListBox lstRépPR{this, "lstRépPR", &fraDonnéesPR};
  platform::TextBox txtIntrusPR{this, "txtIntrusPR", &fraDonnéesPR};
  platform::ListBox lstIntrusPR{this, "lstIntrusPR", &fraDonnéesPR};
  platform::ControlArray<platform::OptionButton> optAffRépPE{this, "optAffRépPE", &fraDonnéesPR, 4};
  platform::Label lblCmdQuitterPR{this, "lblCmdQuitterPR", &fraPR};
  platform::Label lblCmdAnnulerPR{this, "lblCmdAnnulerPR", &fraPR};
  platform::Label lblCmdQRépPROK{this, "lblCmdQRépPROK", &fraPR};
  platform::Label lblCmdFinPR{this, "lblCmdFinPR", &fraPR};

  // ---- kind 11: sorting
  platform::Frame fraTri{this, "fraTri"};
  platform::Label lblConsigneTri{this, "lblConsigneTri", &fraTri};
  platform::Frame fraCatTri{this, "fraCatTri", &fraTri};
  platform::ComboBox cbmCatTri{this, "cbmCatTri", &fraCatTri};
  platform::Image imaNCatOK{this, "imaNCatOK", &fraCatTri};
  platform::TextBox txtCatTri{this, "txtCatTri", &fraCatTri};
  platform::ListBox lstCatTri{this, "lstCatTri", &fraCatTri};
  // The shape, label, text box and list with the same index form one column. The four arrays are
  // created with the same number, 5, and have to change together.
  platform::ControlArray<platform::Shape> shaTri{this, "shaTri", &fraTri, 5};
  platform::ControlArray<platform::Label> lblTri{this, "lblTri", &fraTri, 5};
  platform::ControlArray<platform::TextBox> txtTri{this, "txtTri", &fraTri, 5};
  platform::ControlArray<platform::ListBox> lstTri{this, "lstTri", &fraTri, 5};
  platform::Label lblCmdQuitterTri{this, "lblCmdQuitterTri", &fraTri};
  platform::Label lblCmdAnnulerTri{this, "lblCmdAnnulerTri", &fraTri};
  platform::Image imaInfoTri{this, "imaInfoTri", &fraTri};
  platform::Label lblCmdTerminéTri{this, "lblCmdTerminéTri", &fraTri};

  // ---- kind 12: typed answers
  platform::Frame fraEC{this, "fraEC"};
  platform::Label lblConsigneEC{this, "lblConsigneEC", &fraEC};
  platform::TextBox txtQEC{this, "txtQEC", &fraEC};
  platform::ListBox lstQEC{this, "lstQEC", &fraEC};
  platform::TextBox txtCorrTypRépEC{this, "txtCorrTypRépEC", &fraEC};
  platform::ListBox lstTypRépEC{this, "lstTypRépEC", &fraEC};
  platform::Frame fraPermEC{this, "fraPermEC", &fraEC};
  platform::ControlArray<platform::OptionButton> OPTec{this, "OPTec", &fraPermEC, 3};
  platform::TextBox txtRépEC{this, "txtRépEC", &fraPermEC};
  platform::Label lblExplicrépEC{this, "lblExplicrépEC", &fraPermEC};
  platform::ListBox lstRépMêmeEC{this, "lstRépMêmeEC", &fraPermEC};
  platform::Image imaOkEC{this, "imaOkEC", &fraPermEC};
  platform::TextBox txtCorrEC{this, "txtCorrEC", &fraEC};
  platform::ListBox lstRépEC{this, "lstRépEC", &fraEC};
  platform::Label lblCmdQuitterEC{this, "lblCmdQuitterEC", &fraEC};
  platform::Label lblCmdAnnulerEC{this, "lblCmdAnnulerEC", &fraEC};
  platform::Image imaInfos{this, "imaInfos", &fraEC};
  platform::Label lblCmdTerminéEC{this, "lblCmdTerminéEC", &fraEC};
  platform::Image ImaElargirQ{this, "ImaElargirQ", &fraEC};
  platform::Image imaRétrécirQ{this, "imaRétrécirQ", &fraEC};
  platform::Image imaAgrandirRép{this, "imaAgrandirRép", &fraEC};
  platform::Image imaRétrécirRép{this, "imaRétrécirRép", &fraEC};
  platform::Label lblInfoBoutons{this, "lblInfoBoutons", &fraEC};

  // Runs after construction and sets every flag it needs again, so it does not count on the
  // initial values of the fields. It may also read a whole revision and show its parts one after
  // the other.
  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // The index counts from 0. The left button opens the kind, after a possible confirmation of the
  // class; the right one only shows its explanation and changes no editing state.
  void lblNomEx_MouseUp(int index, int button);
  void lblCmdCommentChoisirEx_Click();
  void lstCommentChoi_Click();
  void imaRetour_Click();
  // Overrides the base class because only this window knows the kind list that must return once
  // the choice frame closes.
  void lblCmdCont_Click() override;
  void lblCmdVoirEx_Click();

  // The selection read as the mouse button is released: a kind's text box
  // calls this on MouseUp.
  void txtPhGM_MouseUp();
  void txtPhOU_MouseUp();

  // The kind being written (1 to 17; 0 in the kind list).
  int16_t TypeExercice() const { return TypeExercice_; }

private:
  // Called by the constructor alone. It calls the dessine function of each panel, so a new panel
  // has to be added to its body as well as declared here.
  void dessine();
  void dessineGM();
  void dessineNM();
  void dessineTER();
  void dessineQCM();
  void dessineOU();
  // Gives the controls their handlers, which capture this window by pointer; they are valid only
  // as long as the window exists. The hover borders are wired last.
  void relie();
  void relieGM();
  void relieNM();
  void relieTER();
  void relieQCM();
  void relieOU();
  void relieSurvols();

  // Opens the kind of chooser index i, as a left click or a help topic.
  void ouvreType(int index);
  // For leaving a panel without storing anything. It resets TypeExercice_ to 0, which stocke does
  // not do.
  void retourAuChoix(platform::Frame& panneau);
  // The text passed is the name of the panel, not a whole sentence: "QCM" gives a question about
  // leaving < QCM >. The second argument adds the warning that the data will be lost. True means
  // that the teacher answered yes.
  bool quitteLePanneau(const char* question, bool perteAnnoncée);
  // The instruction label's click: the line stored, "Votre choix" shown.
  void stocke(platform::Frame& panneau, platform::Control& consigne, const QString& ligne);
  // The panel's width comes from the instruction control and its height from the lowest control,
  // so both must be in place first. It also makes the panel visible.
  void place(platform::Frame& panneau, platform::Control& consigne, const platform::Control& bas);

  // Like the other prépare functions, called by ouvreType once the side controls are visible and
  // TypeExercice_ is set. It is called at each opening, so it has to cope with what an earlier
  // visit left in the panel.
  void prépareGM();
  void imaOkGM_Click();
  void imaCorrGM_Click();
  void lstFonctionGM_Click();
  void lblCmdTerminéGM_Click();
  void lblExpliGM_Click();
  // Returns nothing, as do most of the exemple functions: the yellow comment is then shown in
  // every case. Those of kinds 1 and 8 can refuse.
  void exempleGM();

  void prépareNM();
  // The key is passed by reference here and in the other KeyPress handlers, so a handler can
  // change it for its caller and not only read it.
  void txtPhNM_KeyPress(int& KeyAscii);
  void lstRadozedNM_Click();
  void lstVeraRedoNM_Click();
  void lblcmdOkNM_Click();
  void lblConsigneNM_Click();
  void exempleNM();

  void prépareTER();
  void txtPhTER_KeyPress(int& KeyAscii);
  void ouvreTerminaison(int index);
  void txtEcritTermTER_KeyPress(int& KeyAscii);
  void lblcmdOkTER_Click();
  void lblConsigneTER_Click();
  void exempleTER();

  void prépareQCM();
  void consigneDépartQCM();
  void txtRQ_KeyPress(int& KeyAscii);
  void lblcmdOkRQ_Click();
  void txtPhRQ_KeyPress(int& KeyAscii);
  void proposeMotQCM();
  void réponseQCM(bool oui);
  void lblCmdTermineQCM_Click();
  void lblcmdAnnuleRQ_Click();
  void lblConsigneQCM_Click();
  void exempleQCM();

  void prépareOU();
  void lblcmdTxOkOU_Click();
  void lblcmdOkOU_Click();
  void txtConsigneOU_Click();
  void exempleOU();

  void dessineOA();
  void relieOA();
  void prépareOA();
  void lstTypeOrdreOA_Click();
  void saisieOA();
  void txtMotOA_KeyPress(int& KeyAscii);
  void lblCmdOkOA_Click();
  void lblCmdAnnulerOA_Click();
  void lblExpliOA_Click();
  // False means that no example was put in place; the caller then leaves the comment label hidden.
  bool exempleOA();

  void dessineCM();
  void relieCM();
  void prépareCM();
  // Receives the mouse button, unlike the plain Click handlers of the other instruction controls,
  // so left and right can be told apart.
  void lblConsigneCM_MouseUp(int bouton);
  void txtCM_KeyPress(int& KeyAscii);
  void lstOpCM_MouseDown(int bouton);
  void lstOpCM_DblClick();
  void lstRésultCM_Click();
  void txtCorrCM_KeyPress(int& KeyAscii);
  void lblcmdOkCM_Click();
  void montreOpérationsCM();
  void exempleCM();

  void dessineEN();
  void relieEN();
  void prépareEN();
  void choisitModeEN(int mode);
  void cmdChoiMotsEN_Click();
  void txtMinEN_KeyPress(int& KeyAscii);
  void txtMaxEN_KeyPress(int& KeyAscii);
  void txtPossEN_KeyPress(int& KeyAscii);
  void vérifieSérieEN(int série);
  // Takes the list and its text box as arguments, so one function can serve the lower bounds, the
  // upper bounds and the possible answers alike.
  void corrigeEN(platform::ListBox& liste, platform::TextBox& boîte);
  void lblcmdOkEN_Click();
  void lblConsigneEN_Click();
  void videEN();
  // Follows the same convention as exempleOA: on false the caller stops before showing the
  // comment.
  bool exempleEN();

  void dessineQPR();
  void relieQPR();
  void prépareQPR();
  void txtQuestionQPR_KeyPress(int& KeyAscii);
  void txtDonnQPR_KeyPress(int& KeyAscii);
  void txtRépQPR_KeyPress(int& KeyAscii);
  void lblcmdOkQPR_Click();
  void lblcmdRetQPR_Click();
  void lblConsigneQPR_Click();
  void exempleQPR();

  void dessinePR();
  void reliePR();
  void préparePR();
  // The box and the list are arguments because the questions, the answers and the intruders each
  // have such a pair. The key stays a reference down to here, so a change still reaches the
  // caller.
  void entréePR(platform::TextBox& boîte, platform::ListBox& liste, int& KeyAscii);
  void lblCmdQRépPROK_Click();
  void lblCmdFinPR_Click();
  void lblConsignePR_Click();
  void exemplePR();

  void dessineTri();
  void relieTri();
  void prépareTri();
  void imaNCatOK_Click();
  void txtCatTri_KeyPress(int& KeyAscii);
  // The number of columns is bounded by the column arrays, which are created with 5.
  void disposeColonnesTri(int n);
  void txtTri_KeyPress(int colonne, int& KeyAscii);
  void lblTri_Click(int colonne);
  void lblCmdTerminéTri_Click();
  void lblCmdAnnulerTri_Click();
  void lblConsigneTri_Click();
  void exempleTri();

  void dessineEC();
  void relieEC();
  void prépareEC();
  void consigneDépartEC();
  void txtQEC_KeyPress(int& KeyAscii);
  void OPTec_Click(int index);
  void txtRépEC_KeyPress(int& KeyAscii);
  void imaOkEC_Click();
  void lstQEC_MouseUp();
  void lstQEC_DblClick();
  void txtCorrEC_KeyPress(int& KeyAscii);
  void txtCorrTypRépEC_KeyPress(int& KeyAscii);
  void réponseFaiteEC();
  void lblCmdTerminéEC_Click();
  void lblCmdAnnulerEC_Click();
  void lblConsigneEC_Click();
  void exempleEC();


  // From 1 to 12 while a panel is open and 0 in the kind list. Kinds 13 to 17 never reach it,
  // since ouvreType hands them over first. After a stored exercise it keeps the old kind until the
  // choice frame is left by continuing.
  int16_t TypeExercice_ = 0;
  // Cleared with LigneCorrigée_ at loading and at each left click that opens a kind, so a
  // correction begun in one panel cannot carry over to the next.
  bool EnCorrection_ = false;
  int LigneCorrigée_ = 0;
  // Turns true only when the teacher accepts the class in the question, and falls back only at the
  // next loading of the window.
  bool ClasseConfirmée_ = false;
  // The size after adaptation to the screen. Explanations are shown at this size, or 6 below it
  // for sorting.
  double TaillePoliceInfo_ = 0;
  // Holds indexes counted from 0, as ouvreType expects them, and not kind numbers: 3 stands for
  // kind 4, endings.
  QList<int> ExercicesDesSujets_;
  QString TexteExercice_;

  QString FonctionChoisie_;
  QList<LigneExercice2::Groupe> groupesGM_;
  QString NatureChoisie_;
  QList<int16_t> PositionsBonsMots_;
  LigneExercice4 ter_;
  QList<CandidatQCM> candidatsQCM_, acceptésQCM_;
  int RangProposé_ = 0;
  QList<LigneExercice7::Mot> motsOU_;
  QString texteOU_;   // the text as "Texte OK" validated it

  QString TypeOrdre_;
  bool ListeFigéeOA_ = false;
  int ModeCM_ = 0;
  QList<LigneExercice5::Opération> opérationsCM_;   // a result "" waits for the teacher's
  // -1 can never be a row of a list, whereas 0 is the first one; a test for "none" must therefore
  // compare with -1 or look for a negative value.
  int RésultatCorrigé_ = -1;
  QString ModèleAccepté_;
  int ModeEN_ = -1;
  QString TypeQPR_;
  int CorrectionQPR_ = 0;   // 1 a data item, 2 an answer
  int ChoixAffRép_ = 0;
  int NbCatégories_ = 0;
  int16_t OrdreAlpha_ = 1;
  int ToléranceEC_ = 0;
  bool RéponseFaite_ = false;
  bool CorrectionRépEC_ = false;
};

} // namespace revision
