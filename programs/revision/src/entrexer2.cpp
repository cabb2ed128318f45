/*
 * Builds the window in which one exercise of kinds 13 to 17 is written, and takes kind 13 from
 * typed text to stored line. The constructor draws and wires the controls once; Form_Load then
 * reads the kind from the shared état() and opens its panel. In kind 13, Enter in the yellow box
 * fills two lists whose rows match by index, the white one is corrected through the green box, and
 * Terminé checks the whole. The exercise is stored by a later click on the instruction label,
 * which counts only while PanneauValidé_ is true. Rereading the text, correcting an answer,
 * cancelling or loading the example calls désarme, so Terminé has to be passed again.
 */
#include "entrexer2.h"

#include "apparence.h"
#include "editeur.h"
#include "entrexer_commun.h"
#include "etat.h"
#include "lignes.h"
#include "reglesremplacer.h"
#include "routines.h"
#include "zarurora.h"

#include "common/listes.h"
#include "common/scaling.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace revision {

using editeur::dit;
using editeur::refuseTouche;
using platform::MsgBox;
using platform::RGB;

// The controls are members with their own initializers, so they already exist when this body
// starts to place them and attach handlers.
EntrExer2::EntrExer2() : EditeurRévision(QStringLiteral("EntrExer2")) {
  dessine();
  relie();
}

// Sets up what the panels share, then lets each kind draw its own. The explanation, the example
// button and the example comment start hidden: Form_Load brings up the first two,
// lblCmdVoirEx_Click the third.
void EntrExer2::dessine() {
  // The height here is provisional; Form_Load works it out again from the return picture.
  lblExplicExer.Move(0, 0, 2400, 6120);
  lblExplicExer.setWordWrap(true);
  lblExplicExer.setForeColor(platform::vbWhite);
  lblExplicExer.setBackColor(RGB(0, 0, 128));
  platform::setFont(lblExplicExer, QStringLiteral("Arial"), 9.75, true);
  lblExplicExer.setVisible(false);
  BoutonImage(imaRetour, Image::Retour, 120, 6600, 480);
  BoutonTexte(lblCmdVoirEx, "   Voir un exemple   ");
  lblCmdVoirEx.setForeColor(platform::vbYellow);
  lblCmdVoirEx.setBackColor(RGB(0, 0, 255));
  lblCmdVoirEx.Move(720, 6660);
  lblCmdVoirEx.setVisible(false);
  lblCommEx.Move(3600, 6600, 5880, 480);
  lblCommEx.setWordWrap(true);
  lblCommEx.setForeColor(platform::vbWhite);
  lblCommEx.setBackColor(RGB(0, 0, 128));
  platform::setFont(lblCommEx, QStringLiteral("Arial"), 8.25, true);
  lblCommEx.setVisible(false);

  dessineRE();
  dessineAS();
  dessineSE();
  dessineTA();
  dessineQST();
  dessineCont();
}

// Lays out kind 13 from top to bottom: the work frame starts at 1680 and is 4080 high, so it ends
// at 5760, and the buttons frame follows at 5820. The outer frame gets its size later, from
// place().
void EntrExer2::dessineRE() {
  editeur::panneau(fraRE, "Remplacer                                   +   -");
  fraRE.setBackColor(RGB(255, 192, 192));
  editeur::consigne(lblConsigneRE, 120, 240, 6840, 1320);
  lblConsigneRE.setBackColor(RGB(255, 128, 128));
  CadreRose(fraUnePhRE, "Phrase/texte/exercice", 8.25);
  fraUnePhRE.Move(120, 1680, 6840, 4080);
  editeur::zone(txtConsigneRE, 120, 300, 6120, 600, RGB(0, 0, 255));
  txtConsigneRE.setForeColor(platform::vbWhite);
  editeur::zone(txtPhRE, 120, 960, 6120, 1320, platform::vbYellow);
  editeur::liste(lstMotsRE, 120, 2400, 2520, 1080, RGB(192, 128, 255));
  editeur::texteBleu(lblRemplacésRE, 2700, 2760, 1320, 480);
  lblRemplacésRE.setCaption(QStringLiteral("Remplacés par >>>"));
  editeur::liste(lstRépRE, 4080, 2400, 2640, 1080, platform::vbWhite);
  editeur::zone(txtRépRe, 4080, 3540, 2640, 420, editeur::kVertClair, false);
  // The text boxes end at 120 + 6120 = 6240, so pictures placed at 6300 stand just to their right.
  dessineMiseEnPage(imaInfoRE2, imaMiseEnPageRE, lblMiseEnPageRE, 6300, 300);
  dessineBoutons(fraBoutonsRE, 5820, lblCmdQuitterRE, lblCmdAnnulerRE, lblCmdAnnulerPh, "   Annuler  les listes   ",
                 lblCmdTerminéRE);
  fraUnePhRE.setVisible(true);
}

// The second picture sits 540 below the first; with pictures of 420 that leaves a gap of 120. For
// haut = 300 they start at 300 and 840.
void EntrExer2::dessineMiseEnPage(platform::Image& info, platform::Image& miseEnPage, platform::Label& indice,
                                  double gauche, double haut) {
  BoutonImage(info, Image::Info, gauche, haut, 420);
  BoutonImage(miseEnPage, Image::MiseEnPage, gauche, haut + 540, 420);
  PrépareIndice(indice, 8.25);
  indice.setCaption(QStringLiteral("  Mise en page automatique  "));
}

// Only the third caption is a parameter, because what that button clears differs between panels.
// The offsets are relative to the frame, so they hold wherever haut puts it.
void EntrExer2::dessineBoutons(platform::Frame& cadre, double haut, platform::Label& quitter,
                               platform::Label& annuler, platform::Label& annulerListes, const char* texteListes,
                               platform::Label& terminé) {
  CadreRose(cadre, "", 8.25);
  cadre.Move(120, haut, 6840, 600);
  editeur::bouton(quitter, "   Quitter   ", 120, 180);
  editeur::bouton(annuler, "   Annuler  tout    ", 1200, 180);
  editeur::bouton(annulerListes, texteListes, 2760, 180);
  editeur::bouton(terminé, "   Terminé   ", 4860, 180);
  cadre.setVisible(true);
}

// Attaches the handlers for the shared controls and for each kind, whichever panel will open. It
// needs no exercise kind, which is not known before Form_Load.
void EntrExer2::relie() {
  relieCont();
  imaRetour.Click = [this] { imaRetour_Click(); };
  lblCmdVoirEx.Click = [this] { lblCmdVoirEx_Click(); };
  relieRE();
  relieAS();
  relieSE();
  relieTA();
  relieQST();
  BordureAuSurvol({&imaRetour, &lblCmdVoirEx});
  BorduresAuSurvol(fraCont, {&lblCmdCont, &lblCmdFin});
  BorduresAuSurvol(fraTypSauvegarde, {&lblCmdSauver});
}

void EntrExer2::relieRE() {
  txtConsigneRE.KeyPress = [this](int& k) { txtConsigneRE_KeyPress(k); };
  txtPhRE.KeyPress = [this](int& k) { txtPhRE_KeyPress(k); };
  // Takes the row out of this list alone. Rows of the two lists are paired by index, so the rows
  // below it move up by one against the white list until the matching row is removed there too.
  lstMotsRE.DblClick = [this] {
    if (lstMotsRE.ListIndex() >= 0)
      lstMotsRE.RemoveItem(lstMotsRE.ListIndex());
  };
  // Same rule for the white list; the index test covers a double-click with no row selected, where
  // ListIndex is -1.
  lstRépRE.DblClick = [this] {
    if (lstRépRE.ListIndex() >= 0)
      lstRépRE.RemoveItem(lstRépRE.ListIndex());
  };
  lstRépRE.Click = [this] { IndexChoisi_ = lstRépRE.ListIndex(); };
  lstRépRE.MouseUp = [this](int bouton, int, double, double) {
    if (bouton == platform::vbLeftButton)
      lstRépRE_MouseUp();
  };
  // Enter on the selected row does the same as a left click, so an answer can be opened for
  // correction from the keyboard.
  lstRépRE.KeyPress = [this](int& k) {
    if (k == 13)
      lstRépRE_MouseUp();
  };
  txtRépRe.KeyPress = [this](int& k) { txtRépRe_KeyPress(k); };
  lblCmdTerminéRE.Click = [this] { lblCmdTerminéRE_Click(); };
  lblConsigneRE.Click = [this] { lblConsigneRE_Click(); };
  lblCmdAnnulerRE.Click = [this] { lblCmdAnnulerRE_Click(); };
  lblCmdAnnulerPh.Click = [this] { lblCmdAnnulerPh_Click(); };
  lblCmdQuitterRE.Click = [this] { lblCmdQuitterRE_Click(); };
  imaMiseEnPageRE.Click = [this] { metEnPage(txtPhRE); };
  relieMiseEnPage(imaMiseEnPageRE, lblMiseEnPageRE, lblConsigneRE, imaInfoRE2);
  imaInfoRE2.Click = [] {
    dit(QString::fromUtf8(
            "> Pour corriger un élément de la liste blanche, cliquez dessus, corrigez-le dans la fenêtre verte et "
            "appuyez sur ENTREE.\n\n> Pour supprimer un élément d'une liste, double-cliquez dessus.\n\n> Pour changer "
            "la taille des lettres du texte jaune, cliquez sur le fond rose.\n\n> Si vous avez importé un texte, sa "
            "mise en page DOIT ETRE REFAITE.\nUtilisez la commande <Mise en page automatique>."),
        platform::vbInformation, QString::fromUtf8("PLUS D'INFOS"));
  };
  BorduresAuSurvol(fraBoutonsRE, {&lblCmdQuitterRE, &lblCmdAnnulerRE, &lblCmdAnnulerPh, &lblCmdTerminéRE});
  EffaceBorduresAuSurvol(fraRE, {&lblCmdAnnulerRE, &lblCmdAnnulerPh});
  EffaceBorduresAuSurvol(fraUnePhRE, {&imaInfoRE2, &imaMiseEnPageRE});
}

void EntrExer2::relieMiseEnPage(platform::Image& image, platform::Label& indice, platform::Label& consigne,
                                platform::Image& info) {
  // The lambdas outlive this call, but the captured references lead to the controls themselves,
  // not to the parameters, so they stay valid as long as the form does. The hint's right edge
  // touches the picture: at Left 6300, a hint 2000 wide goes to 4300.
  image.MouseMove = [&image, &indice](int, int, double, double) {
    indice.Move(image.Left() - indice.Width(), image.Top());
    indice.setVisible(true);
    indice.ZOrder(0);
  };
  BordureAuSurvol({&info, &image});
  consigne.MouseMove = [&image, &indice, &info](int, int, double, double) {
    EffaceBordures({&info, &image});
    indice.setVisible(false);
  };
}

void EntrExer2::Form_MouseMove(int, int, double, double) { EffaceBordures({&imaRetour, &lblCmdVoirEx}); }

// Prepares the window for the kind found in état(). The order matters: the explanation label must
// have its final place before a prépare method runs, since place() sets the panel against its
// right edge. A kind outside 13 to 17 opens no panel.
void EntrExer2::Form_Load() {
  common::AdapteEcran(*this, 1);
  PanneauValidé_ = false;
  RévisionNonSauvée_ = true;
  TypeExercice_ = état().TypeExEnCréation;
  // Computed after AdapteEcran, so it follows the position and size that call leaves. With the
  // drawn values, 6600 - 3 * 480 gives a height of 5160.
  lblExplicExer.Move(0, 0, lblExplicExer.Width(), imaRetour.Top() - 3 * imaRetour.Height());
  lblExplicExer.setVisible(true);
  lblCmdVoirEx.setVisible(true);
  switch (TypeExercice_) {
  case 13: prépareRE(); break;
  case 14: prépareAS(); break;
  case 15: prépareSE(); break;
  case 16: prépareTA(); break;
  case 17: prépareQST(); break;
  }
  prépareCont();
}

// ---- the protocol of the instruction label -------------------------------------------

void EntrExer2::place(platform::Frame& panneau, const platform::Control& consigne, const platform::Control& bas) {
  panneau.Move(lblExplicExer.Left() + lblExplicExer.Width(), 0, 2 * consigne.Left() + consigne.Width(),
               bas.Top() + bas.Height() + 120);
  panneau.setVisible(true);
}

// The colour and the font are set after the editeur calls, so they have the last word over
// anything those calls choose.
void EntrExer2::panneauÀConsigne(platform::Frame& panneau, const char* titre, platform::Label& consigne,
                                 double hauteur) {
  editeur::panneau(panneau, titre);
  panneau.setBackColor(RGB(255, 192, 192));
  editeur::consigne(consigne, 120, 200, 6840, hauteur);
  platform::setFont(consigne, QStringLiteral("Arial"), 8.25, true);
}

// The size is read once the caption is in place, and auto sizing is turned off before the label is
// enlarged, since it would pull the label back to its caption. A caption of 900 by 210 becomes
// 1050 by 285.
void EntrExer2::boutonBordé(platform::Label& l, const char* texte, double gauche, double haut) {
  editeur::bouton(l, texte, gauche, haut);
  l.setAutoSize(false);
  l.Move(gauche, haut, l.Width() + 150, l.Height() + 75);
}

// Closes the panel once its exercise is complete. The boxes and lists are hidden, not emptied:
// clearing them is left to the caller, after this returns. The final désarme keeps a validation
// already used from serving a second time.
void EntrExer2::stocke(platform::Frame& panneau, platform::Control& consigne, const QString& ligne) {
  montreChoix(ScaleWidth() - 240, imaRetour.Top() - 120);
  panneau.setVisible(false);
  lblCmdVoirEx.setVisible(false);
  lblCommEx.setVisible(false);
  AjouteExercice(RemplaceRetours(ligne));
  lblExplicExer.setVisible(false);
  désarme(consigne);
}

// Keeps a copy in TexteExercice_ and puts the same text back in the box. Lists already drawn from
// the text are not refilled; in kind 13, Enter in the yellow box does that.
void EntrExer2::metEnPage(platform::TextBox& boîte) {
  TexteExercice_ = AplatitTexte(boîte.Text().trimmed());
  boîte.setText(TexteExercice_);
}

void EntrExer2::lblCmdCont_Click() {
  Unload();
  passeLaMain(Suite::EntrExer);
}

// Leaves only after confirmation. With at least one exercise in the series control goes back to
// the first editor; with none, the window just closes.
void EntrExer2::imaRetour_Click() {
  if (!sortieAcceptée(QString::fromUtf8("Si vous sortez de cette feuille, vous allez perdre tout ce que vous avez "
                                        "écrit, si vous avez écrit quelque chose, bien sûr!\n\n"
                                        "Voulez-vous effectivement sortir?")))
    return;
  // Read before the cleanup and Unload, so neither can affect where control goes next.
  const bool exercices = état().NbExercices > 0;
  abandonneTexteQST();
  Unload();
  if (exercices)
    passeLaMain(Suite::EntrExer);
}

// Replaces the panel's contents with a sample after confirmation. In kinds 13 to 15 désarme comes
// first, so that a validation given to the user's own text cannot be used to store the sample.
// Kind 17 falls to the default and returns before the comment label is displayed.
void EntrExer2::lblCmdVoirEx_Click() {
  if (!exempleConfirmé())
    return;
  switch (TypeExercice_) {
  case 13: désarme(lblConsigneRE); exempleRE(); break;
  case 14: désarme(lblConsigneAS); exempleAS(); break;
  case 15: désarme(lblConsigneSE); exempleSE(); break;
  case 16: exempleTA(); break;
  default: return;
  }
  lblCommEx.setVisible(true);
  lblCommEx.ZOrder(0);
}

// ---- kind 13: replacing ----------------------------------------------------------------

void EntrExer2::prépareRE() {
  PanneauValidé_ = false;
  IndexChoisi_ = -1;
  videRE();
  lblCmdTerminéRE.setEnabled(false);
  place(fraRE, lblConsigneRE, fraBoutonsRE);
  fraUnePhRE.setCaption(QStringLiteral("Phrase/texte/exercice"));
  lblConsigneRE.setCaption(QString::fromUtf8(
      "Dans la fenêtre bleue, écrivez la consigne pour l'élève et ENTREE.\nDans la fenêtre jaune, écrivez votre "
      "phrase/texte/exercice et ENTREE.\n Chaque élément à remplacer sera entre parenthèses.\nDans la fenêtre "
      "blanche, cliquez sur un élément à remplacer.\nDans la fenêtre verte, écrivez la réponse de l'élève."));
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nCet exercice vous permet de demander à l'élève de trouver des remplaçants à des mots ou des nombres.\n\n "
      "Exemples :\n\nremplacer des verbes au présent par des verbes au futur.\n\n remplacer des mesures par leurs "
      "conversions en mètres.\n\n remplacer des groupes de mots par un pronom."));
}

// IndexChoisi_ is left as it was; with an empty list, the range test in txtRépRe_KeyPress rejects
// any old value.
void EntrExer2::videRE() {
  lstMotsRE.Clear();
  lstRépRE.Clear();
  txtConsigneRE.setText({});
  txtPhRE.setText({});
  txtRépRe.setText({});
}

void EntrExer2::txtConsigneRE_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "\"");
  if (KeyAscii != 13)
    return;
  // Setting the key to 0 swallows the Enter, which here means moving on to the yellow box and not
  // a line break.
  KeyAscii = 0;
  txtPhRE.SetFocus();
}

// Turns the text into the two lists when Enter is pressed; other keys only pass the quote filter.
// A refusal returns before the lists and the validation are touched, so the previous state
// survives a faulty text.
void EntrExer2::txtPhRE_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "\"");
  if (KeyAscii != 13)
    return;
  const QString texte = txtPhRE.Text();
  QStringList mots;
  int16_t n = 0;
  DécoupePhrAvecPonc(texte.trimmed(), mots, n);
  const int16_t maxi = état().NbMaxMots;
  // The question is asked only for a text that reaches the limit. Yes goes back to the box for
  // correction; No carries on with the text as it is.
  if (n >= maxi &&
      MsgBox(QString::fromUtf8("Votre texte a ") + platform::numberText(n - maxi) +
                 QString::fromUtf8(" mot(s) en trop.\n\nIl sera tronqué lors de l'exercice de l'élève.\n\n"
                                   "Voulez-vous corriger ou le laisser tel quel?"),
             platform::vbYesNo | platform::vbExclamation, QStringLiteral("TEXTE TROP LONG")) == platform::vbYes)
    return;
  // An empty string means that no objection was found; otherwise it is the message to display.
  if (const QString refus = RefusParenthèsesRE(texte); !refus.isEmpty())
    return dit(refus, platform::vbCritical);
  désarme(lblConsigneRE);
  const QStringList éléments = ElémentsRE(texte);
  // Both lists receive the same elements, so each answer starts as the element it is to replace
  // and row i of one belongs to row i of the other.
  editeur::remplit(lstMotsRE, éléments);
  editeur::remplit(lstRépRE, éléments);
  lblCmdTerminéRE.setEnabled(true);
  // Also undoes the example, which disables this button and Terminé.
  lblCmdAnnulerPh.setEnabled(true);
}

// Remembers the row before the focus moves to the green box, as txtRépRe_KeyPress writes the
// corrected answer back to that row.
void EntrExer2::lstRépRE_MouseUp() {
  IndexChoisi_ = lstRépRE.ListIndex();
  if (IndexChoisi_ < 0)
    return;
  txtRépRe.setText(lstRépRE.List(IndexChoisi_));
  txtRépRe.SetFocus();
}

// Writes the green box into the remembered row. If row 1 holds an answer to correct, clicking it
// sets IndexChoisi_ to 1, and typing "bougeaient" then Enter replaces row 1 alone.
void EntrExer2::txtRépRe_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "\"");
  if (!editeur::entrée(KeyAscii, txtRépRe))
    return;
  if (txtRépRe.Text().isEmpty())
    return dit(QString::fromUtf8("Vous n'avez écrit aucune réponse."), platform::vbOKOnly,
               QStringLiteral("ATTENTION"));
  // The list may have shrunk since the row was clicked: index 3 is out of range once only 3 rows
  // remain.
  if (IndexChoisi_ < 0 || IndexChoisi_ >= lstRépRE.ListCount())
    return;
  désarme(lblConsigneRE);
  lstRépRE.setList(IndexChoisi_, txtRépRe.Text());
  lstRépRE.SetFocus();
}

// Runs the blocking checks first, then the notice about identical words, then the final question.
// Nothing is stored here: a Yes only turns the instruction label into the button that does it.
void EntrExer2::lblCmdTerminéRE_Click() {
  const QStringList éléments = common::ÉlémentsDe(lstMotsRE), réponses = common::ÉlémentsDe(lstRépRE);
  if (const QString refus = RefusRE(txtPhRE.Text(), éléments, réponses); !refus.isEmpty())
    return dit(refus, platform::vbCritical);
  // Covers the instruction, the text and every answer, but texteAccepté is called only for those
  // containing kLivre. The first one it turns down stops the validation.
  for (const QString& t : QStringList{txtConsigneRE.Text(), txtPhRE.Text()} + réponses)
    if (t.contains(kLivre) && !texteAccepté(t))
      return;
  if (RéponseIdentiqueRE(éléments, réponses))
    dit(QString::fromUtf8("J'ai repéré 2 mots identiques dans les listes violette et blanche.\nC'est peut-être ce "
                          "que vous souhaitez.\nSinon, cliquez sur <NON> dans la prochaine fenêtre pour corriger."),
        platform::vbExclamation);
  if (MsgBox(QString::fromUtf8("Voulez-vous vraiment terminer <Remplacer> ?"),
             platform::vbYesNo | platform::vbQuestion) != platform::vbYes)
    return;
  lblConsigneRE.setCaption(QString::fromUtf8(
      "\nSi tout vous convient, cliquez sur cette fenêtre jaune pour continuer,\nsinon, corrigez ou complétez."));
  arme(lblConsigneRE);
}

// Stores the exercise, provided Terminé has been confirmed. The line is built in full before
// stocke and videRE run, because videRE empties the boxes and the list it is read from.
void EntrExer2::lblConsigneRE_Click() {
  if (!PanneauValidé_)
    return;
  // The marking waits until this last click, so the user's text stays as typed while it can still
  // be corrected.
  txtPhRE.setText(MarqueRE(txtPhRE.Text()));
  LigneExercice13 l;
  l.consigne = txtConsigneRE.Text();
  l.texte = txtPhRE.Text();
  l.remplacements = common::ÉlémentsDe(lstRépRE);
  stocke(fraRE, lblConsigneRE, l.écris());
  videRE();
  fraUnePhRE.setCaption({});
  fraUnePhRE.setEnabled(true);
  lblCmdAnnulerRE.setEnabled(true);
}

// Besides emptying the panel, this is the way out of the example: it enables the work frame again,
// which exempleRE had disabled.
void EntrExer2::lblCmdAnnulerRE_Click() {
  videRE();
  fraUnePhRE.setCaption({});
  fraUnePhRE.setEnabled(true);
  lblCmdAnnulerRE.setEnabled(true);
  lblCommEx.setVisible(false);
  désarme(lblConsigneRE);
}

// Drops the lists and the answer being typed but keeps the instruction and the yellow text, so
// Enter in the yellow box can build the lists afresh.
void EntrExer2::lblCmdAnnulerPh_Click() {
  lstMotsRE.Clear();
  lstRépRE.Clear();
  txtRépRe.setText({});
  lblCmdAnnulerRE.setEnabled(true);
  lblCommEx.setVisible(false);
  désarme(lblConsigneRE);
}

void EntrExer2::lblCmdQuitterRE_Click() {
  if (!quitteConfirmé("Remplacer"))
    return;
  videRE();
  fraUnePhRE.setCaption({});
  désarme(lblConsigneRE);
  ferme(fraRE);
}

// Anything but an explicit Yes counts as a refusal, so closing the question leaves the data in
// place.
bool EntrExer2::quitteConfirmé(const char* panneau) {
  const QString nom = QString::fromUtf8(panneau);
  return MsgBox(QString::fromUtf8("Etes-vous sûr(e) de vouloir quitter < Création de ") + nom +
                    QString::fromUtf8(" >?\n\nSi vous cliquez sur < OUI >, vous allez perdre les données de < "
                                      "Création de ") +
                    nom + QStringLiteral(" >."),
                platform::vbYesNo | platform::vbExclamation, QStringLiteral("ATTENTION")) == platform::vbYes;
}

void EntrExer2::ferme(platform::Frame& panneau) {
  // The element type is spelled out because the addresses are of different control types and a
  // bare braced list could not deduce a common one.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblCommEx, &panneau, &lblCmdVoirEx,
                                                                         &lblExplicExer})
    c->setVisible(false);
}

// Fills the panel directly, without the key handlers and their checks. Row 0 of each list is a
// heading, so the three verbs take rows 1 to 3, for instance "(souffle)" facing "soufflait".
void EntrExer2::exempleRE() {
  txtConsigneRE.setText(QString::fromUtf8("ICI, LA CONSIGNE.\r\nMets les verbes entre parenthèses à l'imparfait."));
  txtPhRE.setText(QString::fromUtf8("ICI, LA PHRASE A TRANSFORMER.\r\nQuand le vent (souffle), les feuilles "
                                    "(bougent) et les branches (s'agitent)."));
  editeur::remplit(lstMotsRE, {QStringLiteral("ICI, LES MOTS A REMPLACER"), QStringLiteral("(souffle)"),
                               QStringLiteral("(bougent)"), QStringLiteral("(s'agitent)")});
  editeur::remplit(lstRépRE, {QString::fromUtf8("ICI, LES REPONSES DE L'ELEVE"), QStringLiteral("soufflait"),
                              QStringLiteral("bougeaient"), QStringLiteral("s'agitaient")});
  fraUnePhRE.setCaption(QStringLiteral("Phrase/texte/exercice"));
  txtRépRe.setText(QString::fromUtf8("ICI, L'ECRITURE DES REPONSES"));
  lblCmdAnnulerRE.setEnabled(true);
  lblCmdAnnulerPh.setEnabled(false);
  lblCmdTerminéRE.setEnabled(false);
  // With the work frame, Terminé and the list button disabled, the sample can be neither edited
  // nor validated; "Annuler tout" clears it for real data.
  fraUnePhRE.setEnabled(false);
  lblCommEx.setCaption(QString::fromUtf8("Dans cet exemple, 3 verbes sont à mettre à l'imparfait. Il pourrait y en "
                                         "avoir plus.\nCliquez sur <Annuler tout> pour écrire vos données."));
}

} // namespace revision
