// The editor's panels of the kinds worked on a whole text: gaps with a
// multiple choice (kind 6) and vanishing words (kind 7).
#include "entrexer.h"

#include "entrexer_commun.h"

#include "platform/files.h"

namespace revision {

using namespace editeur;
using platform::MsgBox;
using platform::RGB;

// ---- kind 6: gaps with a multiple choice ----------------------------------------------

void EntrExer::dessineQCM() {
  panneau(fraRepQcm, "Réponse(s) à l'aide de QCM                              +  -");
  consigne(lblConsigneQCM, 120, 240, 6840, 1800);
  zone(txtRQ, 120, 2160, 2400, 360, kCyanClair, false);
  liste(lstMotsRQ, 120, 2640, 2400, 3240, platform::vbWhite);
  // The list, the end button and the text box start hidden and come up in the order of the work: a
  // first word accepted by txtRQ_KeyPress shows the list and the button, and lblcmdOkRQ_Click then
  // shows the text box.
  lstMotsRQ.setVisible(false);
  bouton(lblcmdOkRQ, "  Liste terminée  ", 2640, 2160);
  lblcmdOkRQ.setVisible(false);
  BoutonImage(imaInfo, Image::Info, 6705, 2160, 255);
  BoutonImage(imaMiseEnPageQCM, Image::MiseEnPage, 5985, 2160, 255);
  BoutonImage(imaInfo2QCM, Image::Info, 6345, 2160, 255);
  PrépareIndice(lblMiseEnPageQCM, 8.25);
  zone(txtPhRQ, 2640, 2640, 4320, 2040, kVertClair);
  txtPhRQ.setVisible(false);
  CadreRose(fraSelRQ, "Recherche des mots dans le texte", 8.25);
  fraSelRQ.Move(2640, 4800, 4320, 1200);
  texteBleu(lblSelRQ, 120, 300, 2520, 780);
  cmdSelOuiRQ.setCaption(QStringLiteral("OUI"));
  cmdSelOuiRQ.Move(2760, 360, 660, 480);
  cmdSelNonRQ.setCaption(QStringLiteral("NON"));
  cmdSelNonRQ.Move(3540, 360, 660, 480);
  bouton(lblcmdRetourRQ, "   Quitter QCM   ", 120, 6120);
  bouton(lblcmdAnnuleRQ, "  Annuler tout  ", 1920, 6120);
  bouton(lblCmdAnnulerSélQCM, "  Annuler sélections  ", 3600, 6120);
  bouton(lblCmdTermineQCM, "  Terminé  ", 5760, 6120);
  // Terminé stays closed until proposeMotQCM has run past the last candidate, and
  // lblConsigneQCM_Click closes it again once the exercise is stored.
  lblCmdTermineQCM.setEnabled(false);
}

// Ties the controls of the panel to their steps. The key handlers take the key by reference and
// set it to 0 to consume it.
void EntrExer::relieQCM() {
  txtRQ.KeyPress = [this](int& k) { txtRQ_KeyPress(k); };
  txtRQ.Click = [this] {
    désarme(lblConsigneQCM);
    fraSelRQ.setVisible(false);
  };
  // A click on a word starts its correction: the word goes back to the blue box, and EnCorrection_
  // with LigneCorrigée_ tell txtRQ_KeyPress to overwrite that line at the next ENTER. A click on
  // the third word sets LigneCorrigée_ to 2.
  lstMotsRQ.Click = [this] {
    const int i = lstMotsRQ.ListIndex();
    if (i < 0)
      return;
    désarme(lblConsigneQCM);
    EnCorrection_ = true;
    LigneCorrigée_ = i;
    txtRQ.setText(lstMotsRQ.List(i));
    txtRQ.SetFocus();
    lblcmdOkRQ.setVisible(true);
  };
  lstMotsRQ.DblClick = [this] {
    const int i = lstMotsRQ.ListIndex();
    if (i >= 0)
      lstMotsRQ.RemoveItem(i);
    // The correction mode must end with the removal; otherwise the next word typed would overwrite
    // whichever line has moved into the removed one's place.
    EnCorrection_ = false;
    txtRQ.setText({});
    txtRQ.SetFocus();
  };
  lstMotsRQ.KeyDown = [](int& k, int) { k = 0; };
  lstMotsRQ.KeyPress = [](int& k) { k = 0; };
  lblcmdOkRQ.Click = [this] { lblcmdOkRQ_Click(); };
  txtPhRQ.KeyPress = [this](int& k) { txtPhRQ_KeyPress(k); };
  // While the text is unlocked, a click in it means more editing, so candidates found earlier are
  // dropped: their positions hold for one text only. Once it is locked the click is ignored and
  // the proposals go on undisturbed.
  txtPhRQ.Click = [this] {
    if (txtPhRQ.Locked())
      return;
    candidatsQCM_.clear();
    acceptésQCM_.clear();
    fraSelRQ.setVisible(false);
    désarme(lblConsigneQCM);
  };
  cmdSelOuiRQ.Click = [this] { réponseQCM(true); };
  cmdSelNonRQ.Click = [this] { réponseQCM(false); };
  lblCmdTermineQCM.Click = [this] { lblCmdTermineQCM_Click(); };
  lblcmdAnnuleRQ.Click = [this] { lblcmdAnnuleRQ_Click(); };
  // Drops the accepted words but keeps the list and the text. The text is unlocked so that it can
  // be edited, and ENTER in it runs the search again from the first candidate. lblcmdOkRQ_Click is
  // called before the message to bring back the instruction and the focus.
  lblCmdAnnulerSélQCM.Click = [this] {
    acceptésQCM_.clear();
    txtPhRQ.setLocked(false);
    lblcmdOkRQ_Click();
    dit("Replacez le curseur à la fin du texte et pressez ENTREE.", platform::vbInformation,
        "RECOMMENCEZ LES SELECTIONS.");
  };
  lblcmdRetourRQ.Click = [this] {
    désarme(lblConsigneQCM);
    // A refusal to leave returns before the text is unlocked or the candidates are cleared, so the
    // selections in progress are kept.
    if (!quitteLePanneau("Création de QCM", true))
      return;
    candidatsQCM_.clear();
    acceptésQCM_.clear();
    txtPhRQ.setLocked(false);
    fraSelRQ.setVisible(false);
    retourAuChoix(fraRepQcm);
  };
  lblConsigneQCM.Click = [this] { lblConsigneQCM_Click(); };
  fraRepQcm.MouseUp = [this](int bouton, int, double, double) {
    // A left click enlarges by 1, a right click reduces by 1, and another button does nothing. The
    // lower limit is tested before the step and on the text box alone: from 10 a right click still
    // gives 9, and the next one is refused.
    const int pas = bouton == platform::vbLeftButton ? 1 : bouton == platform::vbRightButton ? -1 : 0;
    if (pas == 0 || (pas < 0 && txtPhRQ.FontSize() < 10))
      return;
    for (platform::Control* c : std::initializer_list<platform::Control*>{&txtPhRQ, &lblConsigneQCM, &lstMotsRQ})
      c->setFontSize(c->FontSize() + pas);
  };
  imaMiseEnPageQCM.Click = [this] { txtPhRQ.setText(AplatitTexte(txtPhRQ.Text().trimmed())); };
  imaMiseEnPageQCM.MouseMove = [this](int, int, double, double) {
    imaMiseEnPageQCM.setBorderStyle(1);
    MontreIndice(lblMiseEnPageQCM, "  Mise en page automatique  ");
    lblMiseEnPageQCM.Move(imaMiseEnPageQCM.Left() - lblMiseEnPageQCM.Width(), imaMiseEnPageQCM.Top());
  };
  // Moving over the instruction stands for leaving the images: it takes off the border and the
  // hint that the image's own MouseMove put on.
  lblConsigneQCM.MouseMove = [this](int, int, double, double) {
    imaMiseEnPageQCM.setBorderStyle(0);
    imaInfo2QCM.setBorderStyle(0);
    lblMiseEnPageQCM.setVisible(false);
  };
  imaInfo2QCM.Click = [] {
    dit(QString::fromUtf8("Si vous avez importé un texte, sa mise en page DOIT ETRE REFAITE.\nUtilisez la commande "
                          "<Mise en page automatique>."),
        platform::vbInformation, QStringLiteral("PLUS D'INFOS"));
  };
  imaInfo.Click = [] {
    dit(QString::fromUtf8("Si dans votre texte, un mot du QCM doit avoir une majuscule, prévoyez, dans votre QCM le "
                          "mot AVEC majuscule.\n\nExemple : <Ce> et <ce> doivent être tous les 2 dans le QCM si <Ce> "
                          "doit être en début de phrase.\n\nPour recommencer une sélection sans effacer votre texte, "
                          "cliquez sur <Annuler sélections>, puis cliquez dans le texte et pressez ENTREE.\n\nUn "
                          "click droit ou gauche sur le fond rose modifie la taille des lettres du texte et de la "
                          "consigne."),
        platform::vbInformation, QStringLiteral("PLUS D'INFOS"));
  };
}

// Brings the panel to its first step whatever an earlier use left in it: no words, no text,
// nothing proposed, and the text box unlocked and hidden. The focus is given last, once the panel
// is placed.
void EntrExer::prépareQCM() {
  désarme(lblConsigneQCM);
  EnCorrection_ = false;
  LigneCorrigée_ = 0;
  lstMotsRQ.Clear();
  lstMotsRQ.setVisible(false);
  txtRQ.setText({});
  txtPhRQ.setText({});
  txtPhRQ.setLocked(false);
  txtPhRQ.setVisible(false);
  candidatsQCM_.clear();
  acceptésQCM_.clear();
  fraSelRQ.setVisible(false);
  lblcmdOkRQ.setVisible(false);
  // These five controls may have been disabled by exempleQCM, so they are enabled again before
  // real work starts.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtRQ, &lstMotsRQ, &txtPhRQ, &cmdSelOuiRQ,
                                                                          &cmdSelNonRQ})
    c->setEnabled(true);
  place(fraRepQcm, lblConsigneQCM, lblcmdRetourRQ);
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nCette partie vous permet de créer des exercices dans lesquels l'élève devra choisir sa (ses) réponse(s) "
      "dans un Q.C.M.\n\nVous écrirez :\n- les éléments du Q.C.M.\n- le texte de l'exercice,\n\nEnsuite vous "
      "choisirez dans ce texte les mots que l'élève devra trouver."));
  consigneDépartQCM();
  txtRQ.SetFocus();
}

// The first instruction has its own method because both a fresh panel and a full cancel must
// return to it.
void EntrExer::consigneDépartQCM() {
  lblConsigneQCM.setCaption(QString::fromUtf8(
      "Dans la fenêtre bleue écrivez d'abord les réponses possibles parmi lesquelles l'élève aura à choisir.\n"
      "Validez chaque fois en pressant ENTREE.\n\nQuand votre liste de mots sera complète, cliquez sur\n< LISTE "
      "TERMINEE >\nExemple : C'est ce matin que le soleil se lèvera à cinq heures.\n< ce > et < se > seront les "
      "réponses possibles."));
}

// ENTER puts the trimmed word in the list, as a new line or over the line being corrected. An
// empty or refused word returns before the list is touched and stays in the box to be put right.
void EntrExer::txtRQ_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "\"");
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  const QString réponse = txtRQ.Text().trimmed();
  txtRQ.setText(réponse);
  if (réponse.isEmpty()) {
    dit("Vous n'avez rien écrit.", platform::vbOKOnly, "ATTENTION");
    return;
  }
  if (!texteAccepté(réponse))
    return;
  // The test on LigneCorrigée_ keeps setList inside the list. With three lines, indexes 0 to 2 are
  // replaced and any other adds a line.
  if (EnCorrection_ && LigneCorrigée_ < lstMotsRQ.ListCount()) {
    lstMotsRQ.setList(LigneCorrigée_, réponse);
    EnCorrection_ = false;
  } else {
    lstMotsRQ.AddItem(réponse);
  }
  lstMotsRQ.setVisible(true);
  txtRQ.setText({});
  lblcmdOkRQ.setVisible(true);
}

// Ends the word list and opens the text box. Annuler sélections calls it too, with the list
// already filled, to come back to this step.
void EntrExer::lblcmdOkRQ_Click() {
  lblcmdOkRQ.setVisible(false);
  // Double clicks can empty the list after the button has appeared. The button is already hidden
  // at this point and comes back with the next word accepted by txtRQ_KeyPress.
  if (lstMotsRQ.ListCount() == 0) {
    dit("La liste ne contient aucun mot.", platform::vbOKOnly, "ATTENTION");
    txtRQ.SetFocus();
    return;
  }
  lblConsigneQCM.setCaption(QString::fromUtf8(
      "Dans la fenêtre verte, entrez votre texte tel qu'il sera quand l'élève l'aura complété. Validez-le en "
      "pressant ENTREE.\n\n Exemple : C'est ce matin que le soleil se lèvera à cinq heures.\n"));
  txtPhRQ.setVisible(true);
  txtPhRQ.SetFocus();
}

// ENTER validates the whole text, so it can't be used for a line break here. The tests come before
// any change of state: a text that fails one stays unlocked if it was, and can be corrected and
// validated again.
void EntrExer::txtPhRQ_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "\"");
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  // The trim must come before the search: a blank removed from the start afterwards would shift
  // the candidates' positions by one. A locked text already has its positions fixed and is left as
  // it is.
  if (!txtPhRQ.Locked())
    txtPhRQ.setText(txtPhRQ.Text().trimmed());
  const QString texte = txtPhRQ.Text();
  if (texte.isEmpty())
    return;
  // Three full stops in a row are looked for, so the one that ends a sentence passes.
  if (texte.contains(QStringLiteral("..."))) {
    dit("N'écrivez pas de points de suspension dans votre texte.\n\nCes points sont utilisés par l'exercice pour "
        "autre chose.",
        platform::vbExclamation);
    return;
  }
  if (!texteAccepté(texte))
    return;
  QStringList réponses;
  for (int i = 0; i < lstMotsRQ.ListCount(); ++i)
    réponses << lstMotsRQ.List(i);
  // The search covers the list as it stands now. If no listed word is found, the text is neither
  // locked nor proposed, which leaves the teacher free to change it.
  candidatsQCM_ = ChercheMotsQCM(texte, réponses);
  if (candidatsQCM_.isEmpty()) {
    dit("Le texte ne contient aucun mot prévu.", platform::vbCritical, "ATTENTION");
    return;
  }
  lblConsigneQCM.setCaption(QString::fromUtf8("\nUn mot vient d'apparaître en bleu dans votre texte.\n Si vous "
                                              "souhaitez le sélectionner, cliquez sur OUI."));
  // The complete text is kept for now; lblCmdTermineQCM_Click puts the masked text in its place.
  TexteExercice_ = texte;
  fraSelRQ.setVisible(true);
  acceptésQCM_.clear();
  // The rank goes back to 0 and the text is locked before the first proposal: proposeMotQCM reads
  // the rank at once, and the positions found are right only while the text does not change.
  RangProposé_ = 0;
  txtPhRQ.setLocked(true);
  proposeMotQCM();
}

// Each candidate is shown selected in the text, at its place in the text
// as it will be stored.
void EntrExer::proposeMotQCM() {
  // RangProposé_ is the index of the candidate waiting for an answer. When it equals the number of
  // candidates, all of them have been answered.
  if (RangProposé_ < candidatsQCM_.size()) {
    const CandidatQCM& c = candidatsQCM_[RangProposé_];
    txtPhRQ.SetFocus();
    // Candidate positions count from 1 and the selection counts from 0, hence the subtraction. In
    // "Ce matin", the word "Ce" at position 1 gives start 0 and length 2.
    txtPhRQ.setSelStart(c.position - 1);
    txtPhRQ.setSelLength(int(c.mot.size()));
    lblSelRQ.setCaption(QStringLiteral("Voulez-vous sélectionner\n") + c.mot + QStringLiteral(" ?"));
    return;
  }
  // Reached after the last answer, whether or not a word was accepted; lblCmdTermineQCM_Click
  // deals with the case where none was.
  jaunit(lblConsigneQCM);
  fraSelRQ.setVisible(false);
  lblCmdTermineQCM.setEnabled(true);
  lblConsigneQCM.setCaption(QString::fromUtf8("\nSi tout vous convient, cliquez sur < Terminé >."));
}

// Records one answer and moves to the next candidate. With two candidates, OUI then NON leaves one
// accepted word and a rank of 2, which ends the proposals.
void EntrExer::réponseQCM(bool oui) {
  // With no candidate left, a further click would read past the end of the list.
  if (RangProposé_ >= candidatsQCM_.size())
    return;
  if (oui) {
    acceptésQCM_ << candidatsQCM_[RangProposé_];
    // A newly accepted word makes an earlier validation out of date, and lblConsigneQCM_Click
    // stores nothing while this flag is false.
    PanneauValidé_ = false;
  }
  ++RangProposé_;
  proposeMotQCM();
}

// Builds the text with its gaps and shows it for approval in the instruction label, whose click
// then stores the exercise. Nothing is stored here.
void EntrExer::lblCmdTermineQCM_Click() {
  if (RangProposé_ < candidatsQCM_.size())
    return;
  if (acceptésQCM_.isEmpty()) {
    dit(QString::fromUtf8("Aucun mot du texte n'a été sélectionné : l'élève n'aurait rien à trouver.\n\nCliquez sur "
                          "<Annuler sélections> pour recommencer les sélections."),
        platform::vbExclamation, "ATTENTION");
    return;
  }
  // The gaps are made from the complete text in the box, not from TexteExercice_, so a second
  // click on Terminé starts from the full text again instead of masking one already masked.
  TexteExercice_ = TexteMasqué(txtPhRQ.Text(), acceptésQCM_);
  lblConsigneQCM.setCaption(u'\n' + TexteExercice_ +
                            QString::fromUtf8("\n\nSi tout vous convient, cliquez dans cette fenêtre jaune. Vous "
                                              "pouvez aussi faire des corrections ou <Annuler>."));
  arme(lblConsigneQCM);
}

// Cancels everything, words and text included, where Annuler sélections keeps both. exempleQCM
// starts from it to get an empty panel, so it also has to undo what the example leaves: the
// disabled controls and the comment label.
void EntrExer::lblcmdAnnuleRQ_Click() {
  EnCorrection_ = false;
  txtRQ.setText({});
  lstMotsRQ.Clear();
  txtPhRQ.setText({});
  txtPhRQ.setLocked(false);
  txtPhRQ.setVisible(false);
  candidatsQCM_.clear();
  acceptésQCM_.clear();
  désarme(lblConsigneQCM);
  fraSelRQ.setVisible(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtRQ, &lstMotsRQ, &txtPhRQ, &cmdSelOuiRQ,
                                                                          &cmdSelNonRQ})
    c->setEnabled(true);
  lblcmdOkRQ.setVisible(false);
  lblCommEx.setVisible(false);
  consigneDépartQCM();
  txtRQ.SetFocus();
}

// The label also carries plain instructions, so clicks on it can come at any step. They store the
// exercise only when the panel is validated and the kind is 6.
void EntrExer::lblConsigneQCM_Click() {
  if (!PanneauValidé_ || TypeExercice_ != 6)
    return;
  // The stored line holds the masked text, the whole word list as choices, and the accepted words
  // in the order of the OUI answers. It is built before the lists it copies from are cleared.
  LigneExercice6 l;
  l.texte = TexteExercice_;
  for (int i = 0; i < lstMotsRQ.ListCount(); ++i)
    l.choix << lstMotsRQ.List(i);
  for (const CandidatQCM& c : acceptésQCM_)
    l.réponses << c.mot;
  stocke(fraRepQcm, lblConsigneQCM, l.écris());
  candidatsQCM_.clear();
  acceptésQCM_.clear();
  txtPhRQ.setLocked(false);
  fraSelRQ.setVisible(false);
  lblCmdTermineQCM.setEnabled(false);
}

// Shows the panel halfway through its work without running the search: the list, the text and the
// question are filled by hand. No candidate exists, and the controls are disabled so that the
// picture can't be worked on.
void EntrExer::exempleQCM() {
  lblcmdAnnuleRQ_Click();
  for (const char* r : {"ce", "se", "Ce"})
    lstMotsRQ.AddItem(QString::fromUtf8(r));
  lstMotsRQ.setVisible(true);
  txtPhRQ.setText(QString::fromUtf8("Ce matin, le soleil se lèvera et ce sera un magnifique spectacle."));
  txtPhRQ.setVisible(true);
  fraSelRQ.setVisible(true);
  txtPhRQ.setSelStart(0);
  txtPhRQ.setSelLength(2);
  lblSelRQ.setCaption(QStringLiteral("Voulez-vous sélectionner\nCe ?"));
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtRQ, &lstMotsRQ, &txtPhRQ, &cmdSelOuiRQ,
                                                                          &cmdSelNonRQ})
    c->setEnabled(false);
  lblCommEx.setCaption(QString::fromUtf8("Vous choisirez les éléments du QCM, le texte qui les contiendra et vous "
                                         "sélectionnerez ces éléments dans le texte."));
}

// ---- kind 7: vanishing words -------------------------------------------------------------

void EntrExer::dessineOU() {
  panneau(fraOU, "Orthographe d'usage");
  zone(txtConsigneOU, 120, 240, 6840, 1560, kCyanClair);
  // The instruction is a locked text box: it later shows the whole text as a preview, and a click
  // on it stores the exercise.
  txtConsigneOU.setLocked(true);
  platform::setFont(txtConsigneOU, QStringLiteral("Arial"), 9.75, true);
  zone(txtPhOU, 120, 1920, 6840, 2160, kCyanClair);
  liste(lstMotsOU, 120, 4200, 6840, 1320, platform::vbWhite);
  lstMotsOU.setColumns(4);
  lstMotsOU.setVisible(false);
  chkSuppEtoilesOU.setCaption(QStringLiteral("Supprimer les étoiles"));
  chkSuppEtoilesOU.Move(120, 5640, 3000, 300);
  chkSuppEtoilesOU.setBackColor(kRoseCadre);
  platform::setFont(chkSuppEtoilesOU, QStringLiteral("Arial"), 9.75, true);
  bouton(lblcmdRetOU, "  Quitter    ", 120, 6120);
  bouton(lblcmdAnnuleOU, "  Annuler  ", 1560, 6120);
  bouton(lblcmdTxOkOU, "   Texte OK   ", 2760, 6120);
  bouton(lblcmdOkOU, "   Terminé   ", 4440, 6120);
  BoutonImage(imaPolMoinsUS, Image::PolMoins, 6120, 6060, 375);
  BoutonImage(imaPolPlusUS, Image::PolPlus, 6585, 6060, 375);
  BoutonImage(imaInfoUS, Image::Info, 5655, 6060, 375);
}

// Ties the controls of the vanishing words panel to their steps. Here the text is validated by the
// Texte OK button, not by ENTER, which remains a line break.
void EntrExer::relieOU() {
  txtPhOU.KeyPress = [this](int& k) {
    // A key typed in the text brings Texte OK back, and while that button is visible
    // txtPhOU_MouseUp refuses to take words.
    lblcmdTxOkOU.setVisible(true);
    refuseTouche(k);
    // 34 is the double quote. It is never written in the text: it replaces the whole text with a
    // ready-made sample.
    if (k == 34) {
      k = 0;
      txtPhOU.setText(QString::fromUtf8("Demain, le petit train partira à huit heures. Il traversera des champs, des "
                                        "prés et même un petit bois de sapins."));
      return;
    }
    // ENTER is stopped only when the box holds nothing but blanks, which are then removed.
    if (k == 13 && txtPhOU.Text().trimmed().isEmpty()) {
      k = 0;
      txtPhOU.setText({});
      dit("Entrez d'abord votre texte.", platform::vbExclamation, "ATTENTION");
    }
  };
  txtPhOU.Click = [this] { désarme(txtConsigneOU); };
  txtPhOU.MouseUp = [this](int, int, double, double) { txtPhOU_MouseUp(); };
  // A click removes a chosen word. Line i of the list is word i of motsOU_, so both lose the same
  // index. The index is checked against motsOU_ because exempleOU fills the list alone.
  lstMotsOU.Click = [this] {
    const int i = lstMotsOU.ListIndex();
    if (i < 0 || i >= motsOU_.size())
      return;
    LigneCorrigée_ = i;
    motsOU_.removeAt(i);
    lstMotsOU.RemoveItem(i);
    // No line stays selected, and the approval is withdrawn because the set of words has changed.
    lstMotsOU.setListIndex(-1);
    désarme(txtConsigneOU);
  };
  lstMotsOU.KeyDown = [](int& k, int) { k = 0; };
  lstMotsOU.KeyPress = [](int& k) { k = 0; };
  lblcmdTxOkOU.Click = [this] { lblcmdTxOkOU_Click(); };
  lblcmdOkOU.Click = [this] { lblcmdOkOU_Click(); };
  txtConsigneOU.Click = [this] { txtConsigneOU_Click(); };
  imaPolPlusUS.Click = [this] { changePolice({&txtPhOU}, 1); };
  imaInfoUS.Click = [] {
    dit(QString::fromUtf8("Pour SUPPRIMER un mot sélectionné, il suffit de cliquer dessus.\n\nLes lettres des mots "
                          "que l'élève devra écrire sont remplacées par des étoiles. Pour que ces étoiles "
                          "n'apparaissent pas, cochez la case correspondante.\n\n>  Si vous avez importé un texte, "
                          "sa mise en page sera refaite quand vous cliquerez sur <Texte OK>."),
        platform::vbInformation, QStringLiteral("PLUS D'INFOS"));
  };
  imaPolMoinsUS.Click = [this] { changePolice({&txtPhOU}, -1); };
  lblcmdAnnuleOU.Click = [this] {
    lblCommEx.setVisible(false);
    prépareOU();
  };
  lblcmdRetOU.Click = [this] {
    if (!quitteLePanneau("Orthographe d'usage", true))
      return;
    désarme(txtConsigneOU);
    txtPhOU.setText({});
    motsOU_.clear();
    lstMotsOU.Clear();
    lstMotsOU.setVisible(false);
    lblcmdOkOU.setVisible(false);
    retourAuChoix(fraOU);
  };
}

// Empties the panel and returns it to the typing of the text; Annuler and exempleOU use it as
// well. Texte OK is shown and Terminé hidden, the latter coming back with the first word chosen.
void EntrExer::prépareOU() {
  désarme(txtConsigneOU);
  motsOU_.clear();
  texteOU_.clear();
  lstMotsOU.Clear();
  lstMotsOU.setVisible(false);
  txtPhOU.setText({});
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtPhOU, &lstMotsOU, &lblcmdTxOkOU,
                                                                          &lblcmdOkOU})
    c->setEnabled(true);
  lblcmdTxOkOU.setVisible(true);
  lblcmdOkOU.setVisible(false);
  place(fraOU, txtConsigneOU, lblcmdRetOU);
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nCet exercice vous permet de demander à l'élève de retrouver des mots qui auront été au préalable affichés "
      "dans un texte de votre création.\n\n Ces mots peuvent être choisis parmi ceux dont l'orthographe doit être "
      "acquise."));
  txtConsigneOU.setText(QString::fromUtf8("Vous allez écrire votre texte dans la fenêtre bleue.\r\nVous le "
                                          "validerez en cliquant sur TEXTE OK.\r\n\r\n"));
  txtPhOU.SetFocus();
}

// The line breaks of the text become blanks, one each, and the blanks at
// its ends go, so that the positions of the words chosen next are those of
// the stored text.
void EntrExer::lblcmdTxOkOU_Click() {
  const QString texte = txtPhOU.Text();
  if (texte.isEmpty()) {
    dit(QString::fromUtf8("Aucun texte n'a été écrit."), platform::vbCritical);
    return;
  }
  if (!texteAccepté(texte))
    return;
  désarme(txtConsigneOU);
  texteOU_ = AplatitTexte(texte).trimmed();
  // The box gets exactly the string kept in texteOU_. Later steps compare the two to find out
  // whether the text has changed since its validation.
  txtPhOU.setText(texteOU_);
  txtConsigneOU.setText(QString::fromUtf8(
      "Maintenant, sélectionnez les mots que l'élève devra récrire.\r\nPour cela faites glisser la souris dessus."
      "\r\n\r\nRemarque : Le texte que vous avez écrit sera présenté entièrement à l'élève. Puis les mots que vous "
      "allez sélectionner s'effaceront et l'élève devra les récrire."));
  lblcmdTxOkOU.setVisible(false);
  // Words chosen in a previous version of the text go, since their positions belong to that
  // version.
  motsOU_.clear();
  lstMotsOU.Clear();
}

// Runs at the end of a drag in the text and takes the selected word. A selection that gives no
// word adds nothing but still changes the instruction.
void EntrExer::txtPhOU_MouseUp() {
  const QString texte = txtPhOU.Text();
  if (texte.isEmpty())
    return;
  // Positions are those of the text validated: a text changed since, by
  // the keys or by a drag of the mouse, must be validated again.
  if (lblcmdTxOkOU.Visible() || texte != texteOU_) {
    dit("Cliquez d'abord sur < TEXTE OK >", platform::vbOKOnly, "ATTENTION");
    return;
  }
  const MotChoisi m = MotDeLaSélection(sélection(txtPhOU));
  // Repeats are recognised by the spelling of the word, not by its place, so the same word chosen
  // further on is questioned too. Answering No leaves the list as it was.
  for (const LigneExercice7::Mot& déjà : motsOU_)
    if (déjà.mot == m.mot && !m.mot.isEmpty() &&
        MsgBox(QString::fromUtf8("Ce mot a déjà été choisi.\n\nVoulez-vous qu'il soit en double?"),
               platform::vbYesNo | platform::vbExclamation, QStringLiteral("ATTENTION")) == platform::vbNo)
      return;
  if (!m.mot.isEmpty()) {
    // The position is stored one higher than the selection gives it: "chevreuil" at 3 in "Le
    // chevreuil" is kept as 4.
    motsOU_ << LigneExercice7::Mot{m.mot, int16_t(m.position + 1)};
    lstMotsOU.AddItem(m.mot);
    lstMotsOU.setVisible(true);
    lblcmdOkOU.setVisible(true);
    désarme(txtConsigneOU);
  }
  txtConsigneOU.setText(QString::fromUtf8("\r\nPour supprimer un mot sélectionné, cliquez dessus dans la liste."));
}

void EntrExer::lblcmdOkOU_Click() {
  if (motsOU_.isEmpty()) {
    désarme(txtConsigneOU);
    dit(QString::fromUtf8("Aucun mot n'est sélectionné."), platform::vbCritical, "ATTENTION");
    return;
  }
  // Words may be chosen in any order but are put in the order of the text: positions 40 then 4
  // become 4 then 40. Entries at the same position keep their order of choice.
  std::stable_sort(motsOU_.begin(), motsOU_.end(),
                   [](const LigneExercice7::Mot& a, const LigneExercice7::Mot& b) { return a.position < b.position; });
  // The list is filled again from the sorted words, since a click on a line removes the word of
  // the same index.
  lstMotsOU.Clear();
  for (const LigneExercice7::Mot& m : motsOU_)
    lstMotsOU.AddItem(m.mot);
  // The preview takes the letter size of the text; txtConsigneOU_Click sets 9.75 again after
  // storing.
  txtConsigneOU.setFontSize(txtPhOU.FontSize());
  txtConsigneOU.setText(QString::fromUtf8("Voici le texte tel que l'élève le verra au début de son travail.\r\n\r\n") +
                        txtPhOU.Text() +
                        QString::fromUtf8("\r\n\r\nSi tout vous convient, cliquez sur cette fenêtre jaune.\r\nSinon, "
                                          "corrigez ou annulez."));
  arme(txtConsigneOU);
}

void EntrExer::txtConsigneOU_Click() {
  if (!PanneauValidé_ || TypeExercice_ != 7)
    return;
  // The text may have been edited after Terminé. The positions would then point to the wrong
  // words, so nothing is stored until Texte OK has been used again.
  if (txtPhOU.Text() != texteOU_) {
    désarme(txtConsigneOU);
    dit("Cliquez d'abord sur < TEXTE OK >", platform::vbOKOnly, "ATTENTION");
    return;
  }
  LigneExercice7 l;
  l.texte = txtPhOU.Text();
  // 1 when the box is ticked, meaning that no stars replace the hidden letters; 0 otherwise.
  l.sansÉtoiles = int16_t(chkSuppEtoilesOU.Value() == platform::CheckBox::vbChecked ? 1 : 0);
  l.mots = MotsRangésOU(motsOU_);
  stocke(fraOU, txtConsigneOU, l.écris());
  txtConsigneOU.setFontSize(9.75);
  txtPhOU.setText({});
  motsOU_.clear();
  lstMotsOU.Clear();
  lstMotsOU.setVisible(false);
  lblcmdOkOU.setVisible(false);
}

// Shows a filled panel as an example. prépareOU must come first because it enables the controls
// that are disabled at the end. The words go into the list alone, and motsOU_ stays empty.
void EntrExer::exempleOU() {
  prépareOU();
  txtPhOU.setText(QString::fromUtf8("Le chevreuil a sauté sans difficulté la barrière de bois et il s'est régalé "
                                    "avec les boutons de roses."));
  for (const char* m : {"chevreuil", "difficulté", "barrière", "boutons"})
    lstMotsOU.AddItem(QString::fromUtf8(m));
  lstMotsOU.setVisible(true);
  lblcmdTxOkOU.setVisible(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtPhOU, &lstMotsOU, &lblcmdTxOkOU,
                                                                          &lblcmdOkOU})
    c->setEnabled(false);
  lblCommEx.setCaption(QString::fromUtf8("Vous écrirez un texte et vous y sélectionnerez les mots que l'élève devra "
                                         "réécrire après les avoir vus."));
}

} // namespace revision
