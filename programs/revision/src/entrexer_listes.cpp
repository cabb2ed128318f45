// The editor's panels of the question-and-answer kinds: one question with
// several answers (kind 9), answer fishing (kind 10), sorting into
// categories (kind 11) and typed answers (kind 12).
#include "entrexer.h"

#include "entrexer_commun.h"

#include "common/listes.h"
#include "common/scaling.h"

#include "platform/files.h"

namespace revision {

using namespace editeur;
using platform::MsgBox;
using platform::RGB;

namespace {

// Shared by the panels that keep questions and answers in parallel lists (kinds 9, 10 and 12).
// Line i of one list belongs to line i of the other, so unequal counts mean that some line has no
// partner and nothing may be stored yet.
const char* const kNombreDeRéponses = "Le nombre de réponses ne correspond pas au nombre de questions.";

// The look of the later panels' instruction labels: light red, centred.
void consigneRouge(platform::Label& l, double gauche, double haut, double largeur, double hauteur) {
  consigne(l, gauche, haut, largeur, hauteur);
  l.setBackColor(kRougeClair);
  l.setAlignment(platform::vbCenter);
}

// The font of the controls one point larger or smaller, never below 8.
void changeTaille(const QList<platform::Control*>& contrôles, int pas) {
  for (platform::Control* c : contrôles)
    c->setFontSize(std::max(8.0, c->FontSize() + pas));
}

} // namespace

// ---- kind 9: one question, several answers ---------------------------------------------------

void EntrExer::dessineQPR() {
  panneau(fraQPR, "Une question - plusieurs réponses");
  consigneRouge(lblConsigneQPR, 120, 240, 6840, 1200);
  zone(txtQuestionQPR, 120, 1560, 6840, 840, kCyan);
  zone(txtDonnQPR, 120, 2520, 3300, 375, kVertVif, false);
  liste(lstDonnQPR, 120, 3000, 3300, 3000, platform::vbWhite);
  zone(txtRépQPR, 3660, 2520, 3300, 375, kVertVif, false);
  liste(lstRépQPR, 3660, 3000, 3300, 3000, platform::vbWhite);
  bouton(lblcmdRetQPR, "   Quitter   ", 120, 6120);
  bouton(lblcmdAnnuleQPR, "   Annuler   ", 1560, 6120);
  bouton(lblcmdOkQPR, "   Terminé   ", 3000, 6120);
  BoutonImage(imaInfoQPR, Image::Info, 6585, 6060, 375);
}

// Two fields carry the correction state between these handlers and the key handlers.
// CorrectionQPR_ is 0 when the next Enter adds a line, 1 when a given on the left is being
// corrected and 2 when an answer is. LigneCorrigée_ holds the row meant and counts only while
// CorrectionQPR_ is not 0.
void EntrExer::relieQPR() {
  txtQuestionQPR.KeyPress = [this](int& k) { txtQuestionQPR_KeyPress(k); };
  txtDonnQPR.KeyPress = [this](int& k) { txtDonnQPR_KeyPress(k); };
  txtRépQPR.KeyPress = [this](int& k) { txtRépQPR_KeyPress(k); };
  lstDonnQPR.MouseUp = [this](int, int, double, double) {
    const int i = lstDonnQPR.ListIndex();
    // The Enabled test matters because the example fills these same lists and disables them.
    // Without it a click could open a correction box on the example's lines.
    if (i < 0 || !lstDonnQPR.Enabled())
      return;
    CorrectionQPR_ = 1;
    LigneCorrigée_ = i;
    txtDonnQPR.setText(lstDonnQPR.List(i));
    // One green box is shown at a time, so the Enter that follows can only concern the column just
    // picked.
    txtDonnQPR.setVisible(true);
    txtRépQPR.setVisible(false);
    txtDonnQPR.SetFocus();
  };
  lstDonnQPR.DblClick = [this] {
    const int i = lstDonnQPR.ListIndex();
    if (i < 0 || !lstDonnQPR.Enabled())
      return;
    lstDonnQPR.RemoveItem(i);
    // The last given may still be waiting for its answer, hence the range test. With 3 givens and
    // 2 answers, deleting row 2 removes nothing on the right, while deleting row 0 removes the
    // answer of row 0 too and keeps the other pairs aligned.
    if (i < lstRépQPR.ListCount())
      lstRépQPR.RemoveItem(i);
    // The row number picked before the removal may now point to the line that moved up, or past
    // the end. Dropping the correction makes the next Enter add a given instead of overwriting
    // that line.
    CorrectionQPR_ = 0;
    txtDonnQPR.setText({});
    txtDonnQPR.setVisible(true);
    txtRépQPR.setVisible(false);
    txtDonnQPR.SetFocus();
    désarme(lblConsigneQPR);
  };
  // Correcting an answer leaves its given alone. The reverse does not hold: a corrected given
  // leads on to its answer in txtDonnQPR_KeyPress, since a changed given generally needs another
  // answer.
  lstRépQPR.Click = [this] {
    const int i = lstRépQPR.ListIndex();
    if (i < 0 || !lstRépQPR.Enabled())
      return;
    CorrectionQPR_ = 2;
    LigneCorrigée_ = i;
    txtRépQPR.setText(lstRépQPR.List(i));
    txtRépQPR.setVisible(true);
    txtDonnQPR.setVisible(false);
    txtRépQPR.SetFocus();
  };
  sansClavier(lstDonnQPR);
  sansClavier(lstRépQPR);
  lblcmdOkQPR.Click = [this] { lblcmdOkQPR_Click(); };
  lblConsigneQPR.Click = [this] { lblConsigneQPR_Click(); };
  // Starts the panel afresh through prépareQPR, which also asks for the exercise type again. It is
  // the way out of the example as well, because prépareQPR enables the controls that exempleQPR
  // disabled.
  lblcmdAnnuleQPR.Click = [this] {
    lblCommEx.setVisible(false);
    prépareQPR();
  };
  lblcmdRetQPR.Click = [this] { lblcmdRetQPR_Click(); };
  imaInfoQPR.Click = [] {
    dit(QString::fromUtf8("Pour supprimer une question, double-cliquez dessus.\n\nPour corriger une question ou une "
                          "réponse, cliquez dessus et corrigez dans la fenêtre verte, puis ENTREE."),
        platform::vbInformation, "PLUS D'INFOS");
  };
}

// Puts the panel in its starting state, then asks for the exercise type before showing the
// question box. The instruction label and the three text boxes stay hidden until a type is
// accepted, so nothing can be typed for an exercise without a type.
void EntrExer::prépareQPR() {
  désarme(lblConsigneQPR);
  CorrectionQPR_ = 0;
  LigneCorrigée_ = 0;
  TypeQPR_.clear();
  for (platform::ListBox* l : {&lstDonnQPR, &lstRépQPR}) {
    l->Clear();
    l->setEnabled(true);
  }
  for (platform::TextBox* t : {&txtQuestionQPR, &txtDonnQPR, &txtRépQPR}) {
    t->setText({});
    t->setEnabled(true);
    t->setVisible(false);
  }
  lblConsigneQPR.setVisible(false);
  lblcmdOkQPR.setVisible(true);
  lblcmdOkQPR.setEnabled(true);
  place(fraQPR, lblConsigneQPR, lblcmdRetQPR);
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nCet exercice vous permet de poser à l'élève une question qui appellera plusieurs réponses.\n\n Exemples "
      ":\n\n Enlever 1 dixième aux nombres suivants...\n\nMettre au futur les verbes suivants...\n\nEnoncé de "
      "problème...\n\nConvertir en cm les mesures suivantes...\n\netc..."));
  QString type;
  // Asks again while the text is not empty and texteAccepté refuses it. Because of the trim, an
  // entry made of spaces alone counts as empty and ends the loop like no entry at all.
  do {
    type = platform::InputBox(QString::fromUtf8("Quel type d'exercice voulez-vous créer ?\nExemple : conversions, "
                                                "problème, numération, conjugaison, etc...)"),
                              QStringLiteral("Type d'exercice ?"))
               .trimmed();
  } while (!type.isEmpty() && !texteAccepté(type));
  TypeQPR_ = type;
  // Without a type there is no exercise to build, so the panel is left by the same path as its
  // Quitter button, including the quitteLePanneau test there.
  if (TypeQPR_.isEmpty()) {
    lblCmdVoirEx.setVisible(false);
    lblCommEx.setVisible(false);
    lblcmdRetQPR_Click();
    return;
  }
  lblConsigneQPR.setVisible(true);
  txtQuestionQPR.setVisible(true);
  lblConsigneQPR.setCaption(QString::fromUtf8("Dans la fenêtre bleue, vous écrirez la question.\nExemple : Ajoute un "
                                              "dixième aux nombres suivants.\n\nEnsuite, vous devrez écrire les "
                                              "données nécessaires, puis les réponses que devra trouver l'élève."));
  txtQuestionQPR.SetFocus();
}

// The lists and boxes are emptied only after quitteLePanneau has agreed. On a refusal the method
// returns at once and the work in progress is still there.
void EntrExer::lblcmdRetQPR_Click() {
  if (!quitteLePanneau("Une Question - Plusieurs réponses", true))
    return;
  désarme(lblConsigneQPR);
  for (platform::ListBox* l : {&lstDonnQPR, &lstRépQPR})
    l->Clear();
  for (platform::TextBox* t : {&txtQuestionQPR, &txtDonnQPR, &txtRépQPR})
    t->setText({});
  retourAuChoix(fraQPR);
}

// The accepted question is not copied anywhere: it stays in txtQuestionQPR, where the Terminé
// check and the final storing read it. Enter here merely checks the text and opens the box for the
// first given.
void EntrExer::txtQuestionQPR_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii);
  if (!entrée(KeyAscii, txtQuestionQPR))
    return;
  const QString question = txtQuestionQPR.Text();
  if (question.isEmpty())
    return attention("Vous devez écrire la question.");
  if (!texteAccepté(question))
    return;
  désarme(lblConsigneQPR);
  lblConsigneQPR.setCaption(QString::fromUtf8("\nEcrivez une donnée.\nExemples : un nombre à convertir, un nom à "
                                              "mettre au pluriel, une question de problème, etc..."));
  txtDonnQPR.setVisible(true);
  txtDonnQPR.SetFocus();
}

// Adds a given or replaces the one picked, then hands over to the answer box. After a replacement
// the existing answer of that row is loaded for correction, with CorrectionQPR_ set to 2 so that
// Enter there replaces it instead of adding one.
void EntrExer::txtDonnQPR_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii);
  if (!entrée(KeyAscii, txtDonnQPR))
    return;
  const QString donnée = txtDonnQPR.Text();
  if (donnée.isEmpty())
    return attention(kRienÉcrit);
  désarme(lblConsigneQPR);
  bool réponseÀCorriger = false;
  // The row is tested again because lines can be removed between the pick and this Enter. When the
  // row no longer exists, the text is added as a new given.
  if (CorrectionQPR_ != 0 && LigneCorrigée_ < lstDonnQPR.ListCount()) {
    CorrectionQPR_ = 0;
    lstDonnQPR.setList(LigneCorrigée_, donnée);
    // A given corrected before it had an answer has nothing to load. With 3 givens and 2 answers,
    // correcting row 2 fails this test, CorrectionQPR_ stays 0 and the answer typed next is added
    // as the third.
    if (LigneCorrigée_ < lstRépQPR.ListCount()) {
      txtRépQPR.setText(lstRépQPR.List(LigneCorrigée_));
      CorrectionQPR_ = 2;
      réponseÀCorriger = true;
      lblConsigneQPR.setCaption(QStringLiteral("\nCorrigez aussi la réponse."));
    }
  } else {
    CorrectionQPR_ = 0;
    lstDonnQPR.AddItem(donnée);
  }
  txtDonnQPR.setText({});
  txtDonnQPR.setVisible(false);
  txtRépQPR.setVisible(true);
  txtRépQPR.SetFocus();
  if (!réponseÀCorriger)
    lblConsigneQPR.setCaption(QStringLiteral("\nEcrivez la réponse correspondante."));
}

// Completes the pair begun in txtDonnQPR_KeyPress and goes back to the given box, so the two boxes
// take turns until the user clicks Terminé.
void EntrExer::txtRépQPR_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii);
  // A typed comma enters the answer as a point, so 2,4 is kept as 2.4. The change is made on the
  // key itself and applies to this box, not to the one for the givens.
  if (KeyAscii == ',')
    KeyAscii = '.';
  if (!entrée(KeyAscii, txtRépQPR))
    return;
  const QString réponse = txtRépQPR.Text();
  if (réponse.isEmpty())
    return attention(kRienÉcrit);
  désarme(lblConsigneQPR);
  // An answer is added only while a given lacks one: with 3 givens and 2 answers the text becomes
  // row 2, with 3 and 3 it is not added. This keeps the right column from growing longer than the
  // left.
  if (CorrectionQPR_ == 2 && LigneCorrigée_ < lstRépQPR.ListCount())
    lstRépQPR.setList(LigneCorrigée_, réponse);
  else if (lstRépQPR.ListCount() < lstDonnQPR.ListCount())
    lstRépQPR.AddItem(réponse);
  CorrectionQPR_ = 0;
  txtRépQPR.setText({});
  txtRépQPR.setVisible(false);
  lblConsigneQPR.setCaption(QStringLiteral("\nEcrivez une nouvelle donnée."));
  txtDonnQPR.setVisible(true);
  txtDonnQPR.SetFocus();
}

// First of two steps to store the exercise. It stores nothing itself: once the lists are found
// complete and of equal length, it arms the instruction label, and the click on that label does
// the storing.
void EntrExer::lblcmdOkQPR_Click() {
  if (lstDonnQPR.ListCount() == 0 || txtQuestionQPR.Text().trimmed().isEmpty())
    return attention(kRienÉcrit);
  if (lstDonnQPR.ListCount() != lstRépQPR.ListCount())
    return dit(kNombreDeRéponses, platform::vbCritical);
  lblConsigneQPR.setCaption(QString::fromUtf8("\nSi tout vous paraît correct, cliquez sur cette fenêtre jaune.\nSinon, "
                                              "corrigez en cliquant sur ce que vous voulez modifier."));
  arme(lblConsigneQPR);
}

// Second step. The click does nothing unless the panel has been validated and the current exercise
// is of kind 9, so the same label can serve as plain instructions the rest of the time.
void EntrExer::lblConsigneQPR_Click() {
  if (!PanneauValidé_ || TypeExercice_ != 9)
    return;
  LigneExercice9 l;
  l.typeExercice = TypeQPR_;
  l.question = txtQuestionQPR.Text().trimmed();
  // Givens and answers are paired by row. Reading both lists with the same index relies on the
  // equal counts required by lblcmdOkQPR_Click.
  for (int i = 0; i < lstDonnQPR.ListCount(); ++i)
    l.données << LigneExercice9::Donnée{lstDonnQPR.List(i), lstRépQPR.List(i)};
  stocke(fraQPR, lblConsigneQPR, l.écris());
}

// Shows a filled panel that cannot be changed or stored. The boxes and lists are disabled, and so
// is Terminé, the button that arms the label. The rows follow the question: 15 plus one tenth
// gives 15,1 and 0,005 gives 0,105.
void EntrExer::exempleQPR() {
  désarme(lblConsigneQPR);
  lblConsigneQPR.setVisible(true);
  txtQuestionQPR.setVisible(true);
  txtQuestionQPR.setText(QString::fromUtf8("Ajoute 1 dixième aux nombres suivants :"));
  remplit(lstDonnQPR, {QStringLiteral("2,3"), QStringLiteral("4,126"), QStringLiteral("15"), QStringLiteral("0,005")});
  remplit(lstRépQPR, {QStringLiteral("2,4"), QStringLiteral("4,226"), QStringLiteral("15,1"), QStringLiteral("0,105")});
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtQuestionQPR, &lstDonnQPR, &lstRépQPR,
                                                                          &lblcmdOkQPR})
    c->setEnabled(false);
  txtDonnQPR.setVisible(false);
  txtRépQPR.setVisible(false);
  lblCommEx.setCaption(QString::fromUtf8("Colonne de gauche : les nombres fournis à l'élève. Colonne de droite : les "
                                         "réponses de l'élève.\nCliquez sur <Annuler> pour écrire vos données."));
}

// ---- kind 10: answer fishing ----------------------------------------------------------------

void EntrExer::dessinePR() {
  panneau(fraPR, "La pêche aux réponses");
  consigneRouge(lblConsignePR, 120, 240, 6840, 1440);
  CadreRose(fraDonnéesPR, " ", 8.25);
  fraDonnéesPR.setBackColor(kRougeClair);
  fraDonnéesPR.Move(120, 1800, 6840, 4200);
  fraDonnéesPR.setVisible(true);
  zone(txtQPR, 120, 360, 4215, 375, kCyan, false);
  liste(lstQPR, 120, 840, 4215, 1290, platform::vbWhite);
  zone(txtRépPR, 4440, 360, 2280, 375, kVertVif, false);
  liste(lstRépPR, 4440, 840, 2280, 1290, platform::vbWhite);
  zone(txtIntrusPR, 120, 2280, 2400, 375, kMagenta, false);
  liste(lstIntrusPR, 120, 2760, 2400, 1320, platform::vbWhite);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtQPR, &lstQPR, &txtRépPR, &lstRépPR,
                                                                          &txtIntrusPR, &lstIntrusPR})
    platform::setFont(*c, QStringLiteral("Arial"), 8.25, true);
  // The order of these texts is part of the stored data: the button's index goes into ChoixAffRép_
  // and from there into the affichage field. Moving a text would change the meaning of exercises
  // already written.
  static const char* const kAffichages[] = {"Ne pas afficher la réponse de l'élève",
                                            "L'afficher à droite de la question", "L'afficher à gauche de la question",
                                            "L'afficher à la place de la question"};
  // The buttons are 375 high and 375 apart, from 2280 down to 3405, so the last ends at 3780,
  // inside the frame's 4200. A further choice would still fit, ending at 4155.
  for (int i = 0; i < 4; ++i) {
    platform::OptionButton& o = optAffRépPE(i);
    o.setCaption(QString::fromUtf8(kAffichages[i]));
    o.Move(2640, 2280 + i * 375, 4080, 375);
    o.setBackColor(kRougeClair);
    platform::setFont(o, QStringLiteral("Arial"), 8.25, true);
  }
  bouton(lblCmdQuitterPR, "   Quitter   ", 120, 6120);
  bouton(lblCmdAnnulerPR, "   Annuler   ", 1440, 6120);
  bouton(lblCmdQRépPROK, "   Questions et Réponses OK   ", 2760, 6120);
  bouton(lblCmdFinPR, "   Terminé   ", 5520, 6120);
}

// The three boxes share one key handler, entréePR, and the three lists one click handler. They
// also share EnCorrection_ and LigneCorrigée_, which record that a line was picked and its number
// but not the list it came from.
void EntrExer::reliePR() {
  txtQPR.KeyPress = [this](int& k) { entréePR(txtQPR, lstQPR, k); };
  txtRépPR.KeyPress = [this](int& k) { entréePR(txtRépPR, lstRépPR, k); };
  txtIntrusPR.KeyPress = [this](int& k) { entréePR(txtIntrusPR, lstIntrusPR, k); };
  for (auto [l, t] : {std::pair{&lstQPR, &txtQPR}, std::pair{&lstRépPR, &txtRépPR},
                      std::pair{&lstIntrusPR, &txtIntrusPR}}) {
    // The two pointers are copied into the handler under the same names. The loop's own variables
    // are gone when a click arrives, whereas the controls they point to belong to the object
    // captured as this.
    l->Click = [this, l = l, t = t] {
      const int i = l->ListIndex();
      if (i < 0 || !l->Enabled())
        return;
      EnCorrection_ = true;
      LigneCorrigée_ = i;
      t->setText(l->List(i));
      t->SetFocus();
    };
    sansClavier(*l);
  }
  // Changing how the student's answer is displayed changes what will be stored, so the label is
  // disarmed as it is after a change to the lists.
  optAffRépPE.Click = [this](int i) {
    ChoixAffRép_ = i;
    désarme(lblConsignePR);
  };
  lblCmdQRépPROK.Click = [this] { lblCmdQRépPROK_Click(); };
  lblCmdFinPR.Click = [this] { lblCmdFinPR_Click(); };
  lblConsignePR.Click = [this] { lblConsignePR_Click(); };
  // Undoes what exemplePR does to the controls: it enables the six boxes and lists and the two
  // buttons again, and empties the example's texts. The display choice and the visibility of the
  // intruder box are left as they are; préparePR is the one that resets those.
  lblCmdAnnulerPR.Click = [this] {
    désarme(lblConsignePR);
    lblCommEx.setVisible(false);
    for (platform::TextBox* t : {&txtQPR, &txtRépPR, &txtIntrusPR}) {
      t->setText({});
      t->setEnabled(true);
    }
    for (platform::ListBox* l : {&lstQPR, &lstRépPR, &lstIntrusPR}) {
      l->Clear();
      l->setEnabled(true);
    }
    lblCmdQRépPROK.setEnabled(true);
    lblCmdFinPR.setEnabled(true);
    EnCorrection_ = false;
  };
  lblCmdQuitterPR.Click = [this] {
    if (!quitteLePanneau("La pêche aux réponses", true))
      return;
    désarme(lblConsignePR);
    retourAuChoix(fraPR);
  };
}

// The panel opens on its first stage, questions and answers. The intruder box, its list and
// Terminé stay hidden until lblCmdQRépPROK_Click finds as many answers as questions.
void EntrExer::préparePR() {
  désarme(lblConsignePR);
  EnCorrection_ = false;
  LigneCorrigée_ = 0;
  // Field and button are set together so that the value stored agrees with the choice shown,
  // without relying on setValue to run the Click handler.
  ChoixAffRép_ = 0;
  optAffRépPE(0).setValue(true);
  for (platform::ListBox* l : {&lstQPR, &lstRépPR, &lstIntrusPR}) {
    l->Clear();
    l->setEnabled(true);
  }
  for (platform::TextBox* t : {&txtQPR, &txtRépPR, &txtIntrusPR}) {
    t->setText({});
    t->setEnabled(true);
  }
  txtIntrusPR.setVisible(false);
  lstIntrusPR.setVisible(false);
  lblCmdFinPR.setVisible(false);
  lblCmdQRépPROK.setEnabled(true);
  lblCmdFinPR.setEnabled(true);
  place(fraPR, lblConsignePR, lblCmdQuitterPR);
  // The second stage turns this label violet. A panel left during that stage would otherwise open
  // again with the wrong colour.
  lblConsignePR.setBackColor(kRougeClair);
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nCet exercice vous permet de poser plusieurs questions sans nécessairement de rapport entre elles.\n\n Toutes "
      "les réponses seront regroupées et mélangées à des intrus.\n\nL'élève devra choisir la réponse à chaque "
      "question dans cet ensemble."));
  lblConsignePR.setCaption(QString::fromUtf8("Dans la fenêtre bleue, vous écrirez les questions,\n et, dans la fenêtre "
                                             "verte, les réponses à ces questions.\n\nPour corriger, cliquez sur la "
                                             "ligne à corriger.\n\nPour valider, pressez ENTREE."));
  txtQPR.SetFocus();
}

// Enter in one of the three boxes: the text added to the box's own list,
// or replacing the line picked when that list has it.
void EntrExer::entréePR(platform::TextBox& boîte, platform::ListBox& liste, int& KeyAscii) {
  refuseTouche(KeyAscii, "\"");
  if (!entrée(KeyAscii, boîte))
    return;
  const QString texte = boîte.Text();
  if (texte.isEmpty()) {
    // The box is recognised by its address, since the same handler serves all three. A fourth box
    // would fall into the last case here and be taken for the intruders.
    dit(&boîte == &txtQPR      ? kRienÉcrit
        : &boîte == &txtRépPR ? "Vous n'avez écrit aucune réponse."
                               : "Vous n'avez écrit aucun intrus.",
        platform::vbOKOnly, "ATTENTION");
    return;
  }
  if (!texteAccepté(texte))
    return;
  if (EnCorrection_) {
    // The flag is cleared before the range test on purpose. If row 5 was picked and this list has
    // 2 lines, nothing is written, but the next Enter finds the flag off and adds the text.
    EnCorrection_ = false;
    if (LigneCorrigée_ >= liste.ListCount())
      return;   // the line picked was another list's: the text stays for a second Enter
    liste.setList(LigneCorrigée_, texte);
  } else {
    liste.AddItem(texte);
  }
  désarme(lblConsignePR);
  boîte.setText({});
  // Questions and answers are typed in turn, so the focus goes from one box to the other. The
  // intruders have no partner and the focus stays where it is for the next one.
  if (&boîte == &txtQPR)
    txtRépPR.SetFocus();
  else if (&boîte == &txtRépPR)
    txtQPR.SetFocus();
}

// Opens the second stage once there is at least one question and each has its answer. The colour
// of the label then matches the violet box that its text speaks of.
void EntrExer::lblCmdQRépPROK_Click() {
  if (lstQPR.ListCount() == 0)
    return dit("Vous n'avez écrit aucune question.", platform::vbCritical);
  if (lstRépPR.ListCount() == 0)
    return dit("Vous n'avez écrit aucune réponse.", platform::vbCritical);
  if (lstQPR.ListCount() != lstRépPR.ListCount())
    return dit(kNombreDeRéponses, platform::vbCritical);
  lblConsignePR.setCaption(QStringLiteral("\nMaintenant, dans la fenêtre violette, écrivez les intrus."));
  lblConsignePR.setBackColor(platform::QBColor(13));
  txtIntrusPR.setVisible(true);
  lstIntrusPR.setVisible(true);
  lblCmdFinPR.setVisible(true);
  txtIntrusPR.SetFocus();
}

// The questions and answers are counted again because their boxes stay usable during the intruder
// stage, so lines may have been added since the first check. At least one intruder is required
// too.
void EntrExer::lblCmdFinPR_Click() {
  if (lstQPR.ListCount() == 0)
    return dit("Vous n'avez écrit aucune question.", platform::vbCritical);
  if (lstQPR.ListCount() != lstRépPR.ListCount())
    return dit(kNombreDeRéponses, platform::vbCritical);
  if (lstIntrusPR.ListCount() == 0)
    return dit("Prévoyez au moins 1 intrus.", platform::vbCritical);
  lblConsignePR.setCaption(QStringLiteral("Vous avez prévu ") + platform::numberText(lstQPR.ListCount()) +
                           QStringLiteral(" questions avec ") + platform::numberText(lstIntrusPR.ListCount()) +
                           QString::fromUtf8(" intrus.\nSi tout vous convient, cliquez sur cette fenêtre jaune pour "
                                             "continuer,\nsinon, corrigez ou complétez."));
  arme(lblConsignePR);
}

void EntrExer::lblConsignePR_Click() {
  if (!PanneauValidé_ || TypeExercice_ != 10)
    return;
  // The record is filled from the lists before they are cleared below. Question i takes answer i,
  // which holds because lblCmdFinPR_Click refused unequal counts.
  LigneExercice10 l;
  for (int i = 0; i < lstQPR.ListCount(); ++i)
    l.questions << LigneExercice10::Question{lstQPR.List(i), lstRépPR.List(i)};
  l.intrus = common::ÉlémentsDe(lstIntrusPR);
  l.affichage = int16_t(ChoixAffRép_);
  stocke(fraPR, lblConsignePR, l.écris());
  lblConsignePR.setBackColor(kRougeClair);
  // Inside this loop l is a list and hides the record of the same name, which has already been
  // written out by then.
  for (platform::ListBox* l : {&lstQPR, &lstRépPR, &lstIntrusPR})
    l->Clear();
}

// The answers are listed in the order of the questions, since the pairs are made by row: Londres
// is second because England is. The controls, including both validation buttons, are then
// disabled, and Annuler enables them again.
void EntrExer::exemplePR() {
  désarme(lblConsignePR);
  remplit(lstQPR, QString::fromUtf8("Capitale du Maroc/Capitale de l'Angleterre/Capitale du Portugal/Capitale de "
                                    "l'Espagne")
                      .split(u'/'));
  remplit(lstRépPR, QString::fromUtf8("Rabat/Londres/Lisbonne/Madrid").split(u'/'));
  remplit(lstIntrusPR, QString::fromUtf8("Paris/Berlin/Rome").split(u'/'));
  txtIntrusPR.setText(QStringLiteral("LES INTRUS"));
  txtIntrusPR.setVisible(true);
  lstIntrusPR.setVisible(true);
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &txtQPR, &txtRépPR, &txtIntrusPR, &lstQPR, &lstRépPR, &lstIntrusPR, &lblCmdQRépPROK, &lblCmdFinPR})
    c->setEnabled(false);
  lblCommEx.setCaption(QString::fromUtf8("Colonne de gauche : les questions. Colonne de droite : les réponses de "
                                         "l'élève.\nCliquez sur <Annuler> pour écrire vos données."));
}

// ---- kind 11: sorting -------------------------------------------------------------------------

void EntrExer::dessineTri() {
  panneau(fraTri, "Tri    +  -");
  consigneRouge(lblConsigneTri, 240, 240, 6600, 975);
  CadreRose(fraCatTri, "Combien de catégories? (2 à 4 )", 9.75);
  fraCatTri.setBackColor(platform::vbYellow);
  fraCatTri.Move(1920, 1415, 3480, 2880);
  fraCatTri.setVisible(true);
  cbmCatTri.setStyle(platform::ComboBox::DropDownList);
  cbmCatTri.Move(360, 360, 1200, 480);
  platform::setFont(cbmCatTri, QStringLiteral("Arial"), 14.25, true);
  BoutonImage(imaNCatOK, Image::Ok, 1800, 360, 480);
  zone(txtCatTri, 360, 960, 2775, 375, kCyan, false);
  txtCatTri.setAlignment(platform::vbCenter);
  liste(lstCatTri, 360, 1440, 2775, 1260, platform::vbWhite);
  // Five sets of controls cover the largest case, four categories and the intruders. They are all
  // created hidden in the same place, and disposeColonnesTri later spreads out the ones needed,
  // taking their tops and heights from set 0.
  for (int i = 0; i < 5; ++i) {
    platform::Shape& s = shaTri(i);
    s.Move(240, 1440, 1455, 3735);
    s.setBorderColor(RGB(0, 0, 255));
    s.setBorderWidth(2);
    s.setVisible(false);
    platform::Label& l = lblTri(i);
    l.Move(340, 1530, 1255, 405);
    l.setBackColor(kRougeClair);
    l.setForeColor(platform::vbWhite);
    l.setAlignment(platform::vbCenter);
    platform::setFont(l, QStringLiteral("Arial"), 9, true);
    l.setVisible(false);
    zone(txtTri(i), 340, 2040, 1255, 330, kCyan, false);
    txtTri(i).setAlignment(platform::vbCenter);
    platform::setFont(txtTri(i), QStringLiteral("Times New Roman"), 9, true);
    txtTri(i).setVisible(false);
    liste(lstTri(i), 340, 2520, 1255, 2370, platform::vbWhite);
    lstTri(i).setVisible(false);
  }
  bouton(lblCmdQuitterTri, "   Quitter   ", 360, 5520);
  bouton(lblCmdAnnulerTri, "   Annuler   ", 1800, 5520);
  BoutonImage(imaInfoTri, Image::Info, 3240, 5460, 375);
  bouton(lblCmdTerminéTri, "   Terminé   ", 3840, 5520);
}

void EntrExer::relieTri() {
  imaNCatOK.Click = [this] { imaNCatOK_Click(); };
  txtCatTri.KeyPress = [this](int& k) { txtCatTri_KeyPress(k); };
  // Corrects a category name while the names are still being entered. It uses the same two
  // correction fields as the columns, which is possible because txtCatTri_KeyPress clears the flag
  // before the columns appear.
  lstCatTri.Click = [this] {
    const int i = lstCatTri.ListIndex();
    if (i < 0)
      return;
    EnCorrection_ = true;
    LigneCorrigée_ = i;
    txtCatTri.setText(lstCatTri.List(i));
    txtCatTri.SetFocus();
  };
  sansClavier(lstCatTri);
  txtTri.KeyPress = [this](int i, int& k) { txtTri_KeyPress(i, k); };
  lstTri.MouseUp = [this](int i, int, int, double, double) {
    const int ligne = lstTri(i).ListIndex();
    if (ligne < 0 || !lstTri(i).Enabled())
      return;   // no line picked: the next Enter adds
    EnCorrection_ = true;
    LigneCorrigée_ = ligne;
    txtTri(i).setText(lstTri(i).List(ligne));
    txtTri(i).SetFocus();
  };
  lstTri.DblClick = [this](int i) {
    const int ligne = lstTri(i).ListIndex();
    if (ligne < 0 || !lstTri(i).Enabled())
      return;
    lstTri(i).RemoveItem(ligne);
    // A removal shifts the lines below it up by one, so the number picked earlier no longer names
    // the same line. With the flag off, the next Enter adds.
    EnCorrection_ = false;
    désarme(lblConsigneTri);
  };
  lblTri.Click = [this](int i) { lblTri_Click(i); };
  lblCmdTerminéTri.Click = [this] { lblCmdTerminéTri_Click(); };
  lblCmdAnnulerTri.Click = [this] { lblCmdAnnulerTri_Click(); };
  lblConsigneTri.Click = [this] { lblConsigneTri_Click(); };
  lblCmdQuitterTri.Click = [this] {
    if (!quitteLePanneau("Tri", true))
      return;
    lblCmdAnnulerTri_Click();
    retourAuChoix(fraTri);
  };
  imaInfoTri.Click = [] {
    dit(QString::fromUtf8("Pour corriger un élément, cliquez dessus.\nPour le supprimer, double-cliquez dessus.\n\nPour "
                          "changer l'ordre d'affichage des réponses possibles, cliquez sur la case rouge où il y a une "
                          "étoile."),
        platform::vbInformation, "PLUS D'INFOS");
  };
  // A click on the panel's background enlarges the column texts with the left button and shrinks
  // them with another one.
  fraTri.MouseUp = [this](int bouton, int, double, double) {
    QList<platform::Control*> textes;
    // The loop includes the intruder column at index NbCatégories_: 3 categories give 4 columns
    // and 12 controls. The second condition is needed because with no number chosen the loop would
    // still take column 0.
    for (int i = 0; i <= NbCatégories_ && NbCatégories_ > 0; ++i)
      textes << &lblTri(i) << &txtTri(i) << &lstTri(i);
    changeTaille(textes, bouton == platform::vbLeftButton ? 1 : -1);
  };
}

void EntrExer::prépareTri() {
  désarme(lblConsigneTri);
  EnCorrection_ = false;
  LigneCorrigée_ = 0;
  // Alphabetical order is the default, stored as 1. It is set here and not in
  // lblCmdAnnulerTri_Click, so a choice made by clicking the first label outlives Annuler until
  // the panel is prepared again.
  OrdreAlpha_ = 1;
  NbCatégories_ = 0;
  remplit(lstCatTri, {});
  cbmCatTri.Clear();
  for (const char* n : {"2", "3", "4"})
    cbmCatTri.AddItem(QString::fromUtf8(n));
  cbmCatTri.setText(QStringLiteral("2"));
  place(fraTri, lblConsigneTri, lblCmdQuitterTri);
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nCet exercice demandera à l'élève de trier des éléments en plusieurs catégories\n\n Par exemple, trier des "
      "noms d'animaux : poissons, oiseaux, insectes.\n\nVous pourrez prévoir de 2 à 4 catégories ainsi que des "
      "intrus."));
  // Centres the frame under the instruction label. With the sizes given in dessineTri, (2 * 240 +
  // 6600 - 3480) / 2 gives 1800, and the top is 240 + 975 + 200 = 1415. The label's present
  // position is read because place has been called just before.
  fraCatTri.Move((2 * lblConsigneTri.Left() + lblConsigneTri.Width() - fraCatTri.Width()) / 2,
                 lblConsigneTri.Top() + lblConsigneTri.Height() + 200);
  lblConsigneTri.setCaption(QString::fromUtf8("\nCommencez par choisir les catégories souhaitées pour le tri.\n\n"));
  lblCmdAnnulerTri_Click();
}

// Fixes the number of categories and moves on to their names. Text that is not a number converts
// to 0 and is caught by the range test, and NbCatégories_ is not changed until the user has
// confirmed.
void EntrExer::imaNCatOK_Click() {
  const int n = cbmCatTri.Text().toInt();
  if (n < 2 || n > 4)
    return dit(QString::fromUtf8("Choisissez un nombre de catégories."), platform::vbCritical);
  if (MsgBox(QStringLiteral("Vous souhaitez ") + QString::number(n) + QString::fromUtf8(" catégories.\nConfirmez"),
             platform::vbOKCancel, QStringLiteral("CONFIRMATION")) != platform::vbOK)
    return;
  NbCatégories_ = n;
  // The number can no longer be changed once names are being typed, because the columns appear
  // when the count of names reaches it. To change it the user must go back to the start.
  cbmCatTri.setVisible(false);
  imaNCatOK.setVisible(false);
  lblConsigneTri.setCaption(QString::fromUtf8("Dans la fenêtre bleue, écrivez la première catégorie.\nValidez avec "
                                              "ENTREE."));
  lstCatTri.Clear();
  lstCatTri.setVisible(true);
  txtCatTri.setVisible(true);
  txtCatTri.SetFocus();
}

void EntrExer::txtCatTri_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "\"");
  if (!entrée(KeyAscii, txtCatTri))
    return;
  const QString nom = txtCatTri.Text();
  if (nom.isEmpty())
    return dit(kRienÉcrit, platform::vbOKOnly, "ATTENTION");
  if (!texteAccepté(nom))
    return;
  // Replacing a name leaves the count as it is, so only an added name can bring up the columns.
  // With 3 categories chosen, the third addition makes the count equal to 3 and
  // disposeColonnesTri(3) runs.
  if (EnCorrection_ && LigneCorrigée_ < lstCatTri.ListCount())
    lstCatTri.setList(LigneCorrigée_, nom);
  else
    lstCatTri.AddItem(nom);
  EnCorrection_ = false;
  txtCatTri.setText({});
  if (lstCatTri.ListCount() == NbCatégories_)
    disposeColonnesTri(NbCatégories_);
}

// One column for each category and a last one for the intruders, sharing
// the width of the instruction label.
void EntrExer::disposeColonnesTri(int n) {
  fraCatTri.setVisible(false);
  lblConsigneTri.setCaption(QString::fromUtf8("\nMaintenant, écrivez dans les fenêtres bleues les éléments de chacune "
                                              "des catégories que vous avez prévues.\nVous pouvez aussi prévoir des "
                                              "intrus."));
  lblCmdAnnulerTri.setVisible(true);
  lblCmdTerminéTri.setVisible(true);
  // With a label 6600 wide starting at 240 and n = 2, each column is 2200 wide and they start at
  // 240, 2440 and 4640, ending at 6840 like the label. The boxes inside are inset by 100 on both
  // sides, so 2000 wide. With n = 4 they shrink to 1120.
  const double w = lblConsigneTri.Width() / (n + 1);
  const double gauche = shaTri(0).Left();
  for (int i = 0; i <= n; ++i) {
    const double x = gauche + i * w;
    shaTri(i).Move(x, shaTri(0).Top(), w, shaTri(0).Height());
    lblTri(i).Move(x + 100, lblTri(0).Top(), w - 200, lblTri(0).Height());
    txtTri(i).Move(x + 100, txtTri(0).Top(), w - 200, txtTri(0).Height());
    lstTri(i).Move(x + 100, lstTri(0).Top(), w - 200, lstTri(0).Height());
    for (platform::Control* c : std::initializer_list<platform::Control*>{&shaTri(i), &lblTri(i), &txtTri(i),
                                                                            &lstTri(i)})
      c->setVisible(true);
    // The example disables these boxes, and this is where they become usable again. The lists are
    // enabled in lblCmdAnnulerTri_Click instead.
    txtTri(i).setEnabled(true);
    lblTri(i).setCaption(i == n ? QStringLiteral("Intrus") : lstCatTri.List(i));
  }
  // The star marks the label that can be clicked to choose the display order. It lives in the
  // caption alone: the stored category names come from lstCatTri, so it does not end up in the
  // exercise.
  lblTri(0).setCaption(lblTri(0).Caption() + QStringLiteral("  *"));
}

void EntrExer::txtTri_KeyPress(int colonne, int& KeyAscii) {
  refuseTouche(KeyAscii, "\"");
  platform::TextBox& boîte = txtTri(colonne);
  platform::ListBox& liste = lstTri(colonne);
  if (!entrée(KeyAscii, boîte))
    return;
  const QString texte = boîte.Text();
  if (texte.isEmpty())
    return dit(kRienÉcrit, platform::vbOKOnly, "ATTENTION");
  if (!texteAccepté(texte))
    return;
  // The search covers this column only, so the same word in two columns raises no question. On a
  // refusal the method returns before touching the text or the correction flag, and the user can
  // go on editing the same entry.
  if (common::ÉlémentsDe(liste).contains(texte) &&
      MsgBox(QString::fromUtf8("Ce mot a déjà été écrit. Voulez-vous le mettre en double ?"),
             platform::vbYesNo | platform::vbInformation) == platform::vbNo)
    return;
  if (EnCorrection_) {
    // Cleared before the range test so that a second Enter takes the adding branch, as in
    // entréePR.
    EnCorrection_ = false;
    if (LigneCorrigée_ >= liste.ListCount())
      return;   // the line picked was another column's: the text stays for a second Enter
    liste.setList(LigneCorrigée_, texte);
  } else {
    liste.AddItem(texte);
  }
  désarme(lblConsigneTri);
  boîte.setText({});
}

// Only the first label reacts, the one with the star. The test on txtTri(0) keeps the question
// from appearing over the example, whose boxes are disabled. The result, 1 for alphabetical and 0
// for random, is what lblConsigneTri_Click stores as ordre.
void EntrExer::lblTri_Click(int colonne) {
  if (colonne != 0 || !txtTri(0).Enabled())
    return;
  OrdreAlpha_ = MsgBox(QString::fromUtf8("Les éléments des différentes listes seront regroupés en une seule grande "
                                         "liste.\n\nPar défaut, cette liste sera affichée par ordre alphabétique.\n\n"
                                         "Si vous cliquez sur < OUI >, ce sera l'ordre alphabétique.\n\nSi vous "
                                         "cliquez sur < NON >, l'ordre sera aléatoire."),
                       platform::vbYesNo | platform::vbQuestion,
                       QString::fromUtf8("QUEL ORDRE D'AFFICHAGE VOULEZ-VOUS?")) == platform::vbYes
                    ? 1
                    : 0;
  désarme(lblConsigneTri);
}

void EntrExer::lblCmdTerminéTri_Click() {
  // This test must come first. With NbCatégories_ at 0 the loop below would check nothing, and
  // lstTri(NbCatégories_) would be the first column rather than the intruders.
  if (NbCatégories_ == 0 || lstCatTri.ListCount() < NbCatégories_)
    return dit(kRienÉcrit, platform::vbCritical, "ATTENTION");
  for (int i = 0; i < NbCatégories_; ++i)
    if (lstTri(i).ListCount() == 0)
      return dit(QString::fromUtf8("Ne laissez pas de colonne vide."), platform::vbCritical);
  // The intruder column sits right after the categories, so its index equals their number: with 3
  // categories the lists 0 to 2 are categories and list 3 holds the intruders.
  if (lstTri(NbCatégories_).ListCount() == 0)
    return dit(QString::fromUtf8("Prévoyez au moins 1 intrus."), platform::vbCritical);
  lblConsigneTri.setCaption(QString::fromUtf8("Si tout vous convient, cliquez sur cette fenêtre jaune pour "
                                              "continuer,\nsinon, corrigez ou complétez."));
  arme(lblConsigneTri);
}

// Back to the number of categories, the columns emptied.
void EntrExer::lblCmdAnnulerTri_Click() {
  désarme(lblConsigneTri);
  lblCommEx.setVisible(false);
  fraCatTri.setVisible(true);
  cbmCatTri.setVisible(true);
  imaNCatOK.setVisible(true);
  txtCatTri.setText({});
  txtCatTri.setVisible(false);
  lstCatTri.Clear();
  lstCatTri.setVisible(false);
  lblCmdAnnulerTri.setVisible(false);
  lblCmdTerminéTri.setVisible(false);
  // All five sets are handled whatever the current number of categories, so columns left from a
  // larger choice cannot stay on screen or keep words for a later one.
  for (int i = 0; i < 5; ++i) {
    for (platform::Control* c : std::initializer_list<platform::Control*>{&shaTri(i), &lblTri(i), &txtTri(i),
                                                                            &lstTri(i)})
      c->setVisible(false);
    txtTri(i).setText({});
    lstTri(i).Clear();
    lstTri(i).setEnabled(true);
    lblTri(i).setCaption({});
  }
  NbCatégories_ = 0;
  EnCorrection_ = false;
}

void EntrExer::lblConsigneTri_Click() {
  if (!PanneauValidé_ || TypeExercice_ != 11)
    return;
  LigneExercice11 l;
  for (int i = 0; i < NbCatégories_; ++i)
    l.catégories << LigneExercice11::Catégorie{lstCatTri.List(i), common::ÉlémentsDe(lstTri(i))};
  // Read while NbCatégories_ still has its value. The reset below puts it back to 0 and empties
  // the lists, which is why it comes after stocke.
  l.intrus = common::ÉlémentsDe(lstTri(NbCatégories_));
  l.ordre = OrdreAlpha_;
  stocke(fraTri, lblConsigneTri, l.écris());
  lblCmdAnnulerTri_Click();
  cbmCatTri.setText(QStringLiteral("2"));
}

// The order of the steps counts. The reset comes first because it would erase the example, the
// names go in before disposeColonnesTri because it reads them for the captions, and the words come
// last.
void EntrExer::exempleTri() {
  lblCmdAnnulerTri_Click();
  NbCatégories_ = 2;
  remplit(lstCatTri, {QStringLiteral("Poissons"), QStringLiteral("Oiseaux")});
  disposeColonnesTri(2);
  remplit(lstTri(0), QString::fromUtf8("brochet/carpe/goujon/poisson-chat").split(u'/'));
  remplit(lstTri(1), QString::fromUtf8("hirondelle/moineau/rouge-gorge").split(u'/'));
  remplit(lstTri(2), QString::fromUtf8("vache/renard/tracteur").split(u'/'));
  for (int i = 0; i < 3; ++i) {
    txtTri(i).setEnabled(false);
    lstTri(i).setEnabled(false);
  }
  // disposeColonnesTri has just shown this button. Hiding it keeps the example from being
  // validated, while Annuler remains visible as the way back.
  lblCmdTerminéTri.setVisible(false);
  lblCommEx.setCaption(QString::fromUtf8("Dans cet exemple, il y a 2 catégories, plus des intrus. Tous ces mots seront "
                                         "présentés mélangés à l'élève.\nCliquez sur <Annuler> pour écrire vos "
                                         "données."));
}

// ---- kind 12: typed answers -------------------------------------------------------------------

void EntrExer::dessineEC() {
  panneau(fraEC, "Ecrire au clavier");
  consigneRouge(lblConsigneEC, 120, 240, 6840, 1560);
  zone(txtQEC, 120, 1920, 2640, 375, kCyan, false);
  liste(lstQEC, 120, 2400, 2640, 3600, platform::vbWhite);
  zone(txtCorrTypRépEC, 2880, 1920, 300, 375, kCyan, false);
  liste(lstTypRépEC, 2880, 2400, 300, 3600, platform::vbYellow);
  CadreRose(fraPermEC, "Réponses", 8.25);
  fraPermEC.setBackColor(kRougeClair);
  fraPermEC.Move(3300, 1920, 2040, 4080);
  // The position of a text is the mode kept in ToléranceEC_, from 0 to 2. The code shown in the
  // yellow list is one more, from 1 to 3, and the storing takes the one off again.
  static const char* const kModes[] = {"Réponse à la lettre près", "Permettre des imprécisions",
                                       "Accepter plusieurs réponses"};
  for (int i = 0; i < 3; ++i) {
    platform::OptionButton& o = OPTec(i);
    o.setCaption(QString::fromUtf8(kModes[i]));
    o.Move(120, 240 + i * 390, 1860, 375);
    o.setBackColor(kRougeClair);
    platform::setFont(o, QStringLiteral("Arial"), 8.25, true);
  }
  zone(txtRépEC, 120, 1440, 1800, 375, kCyan, false);
  txtRépEC.setAlignment(platform::vbCenter);
  lblExplicrépEC.Move(120, 1860, 1800, 960);
  lblExplicrépEC.setWordWrap(true);
  lblExplicrépEC.setAlignment(platform::vbCenter);
  lblExplicrépEC.setBackStyle(0);
  platform::setFont(lblExplicrépEC, QStringLiteral("Times New Roman"), 8.25);
  liste(lstRépMêmeEC, 120, 2820, 1800, 720, platform::vbWhite);
  BoutonImage(imaOkEC, Image::Ok, 120, 3600, 375);
  zone(txtCorrEC, 5460, 1920, 1500, 375, kVertVif, false);
  liste(lstRépEC, 5460, 2400, 1500, 3600, platform::vbWhite);
  bouton(lblCmdQuitterEC, "   Quitter   ", 120, 6120);
  bouton(lblCmdAnnulerEC, "   Annuler   ", 1560, 6120);
  BoutonImage(imaInfos, Image::Info, 3000, 6060, 375);
  bouton(lblCmdTerminéEC, "   Terminé   ", 3600, 6120);
  BoutonImage(ImaElargirQ, Image::PolPlus, 5265, 6060, 375);
  BoutonImage(imaRétrécirQ, Image::PolMoins, 5700, 6060, 375);
  BoutonImage(imaAgrandirRép, Image::PolPlus, 6150, 6060, 375);
  BoutonImage(imaRétrécirRép, Image::PolMoins, 6585, 6060, 375);
  PrépareIndice(lblInfoBoutons, 8.25);
}

// Answers to one question being gathered have their own correction flag, CorrectionRépEC_, apart
// from EnCorrection_, which is for questions. Both use LigneCorrigée_ for the row, as do the
// correction boxes for answers and codes.
void EntrExer::relieEC() {
  // A click in the question box empties it, including a question loaded there for correction. The
  // up and down arrows are swallowed by the next handler.
  txtQEC.Click = [this] { txtQEC.setText({}); };
  txtQEC.KeyDown = [](int& k, int) {
    if (k == platform::vbKeyUp || k == platform::vbKeyDown)
      k = 0;
  };
  txtQEC.KeyPress = [this](int& k) { txtQEC_KeyPress(k); };
  OPTec.Click = [this](int i) { OPTec_Click(i); };
  txtRépEC.KeyPress = [this](int& k) { txtRépEC_KeyPress(k); };
  lstRépMêmeEC.Click = [this] {
    const int i = lstRépMêmeEC.ListIndex();
    if (i < 0)
      return;
    CorrectionRépEC_ = true;
    LigneCorrigée_ = i;
    txtRépEC.setText(lstRépMêmeEC.List(i));
    txtRépEC.setVisible(true);
    txtRépEC.SetFocus();
  };
  imaOkEC.Click = [this] { imaOkEC_Click(); };
  lstQEC.MouseUp = [this](int, int, double, double) { lstQEC_MouseUp(); };
  lstQEC.DblClick = [this] { lstQEC_DblClick(); };
  lstRépEC.Click = [this] {
    const int i = lstRépEC.ListIndex();
    if (i < 0 || !lstRépEC.Enabled())
      return;
    LigneCorrigée_ = i;
    txtQEC.setVisible(false);
    txtCorrEC.setText(lstRépEC.List(i));
    txtCorrEC.setVisible(true);
    txtCorrEC.SetFocus();
  };
  txtCorrEC.KeyPress = [this](int& k) { txtCorrEC_KeyPress(k); };
  lstTypRépEC.Click = [this] {
    const int i = lstTypRépEC.ListIndex();
    if (i < 0 || !lstTypRépEC.Enabled())
      return;
    LigneCorrigée_ = i;
    txtQEC.setVisible(false);
    txtCorrTypRépEC.setText(lstTypRépEC.List(i).trimmed());
    txtCorrTypRépEC.setVisible(true);
    txtCorrTypRépEC.SetFocus();
  };
  txtCorrTypRépEC.KeyPress = [this](int& k) { txtCorrTypRépEC_KeyPress(k); };
  // The question list grows to the right, the answer list to the left, by
  // 1000 twips at a click, never narrower than their boxes.
  const auto pas = [] { return 1000 * common::RapportX; };
  ImaElargirQ.Click = [this, pas] { lstQEC.setWidth(lstQEC.Width() + pas()); };
  imaRétrécirQ.Click = [this, pas] { lstQEC.setWidth(std::max(txtQEC.Width(), lstQEC.Width() - pas())); };
  imaAgrandirRép.Click = [this, pas] {
    // The right edge stays in place while the left one moves. At a scale of 1, a list at 5460 and
    // 1500 wide goes to 4460 and 2500, still ending at 6960. From the first position the sixth
    // click reaches the limit of 0, with a width of 6960.
    const double gauche = std::max(0.0, lstRépEC.Left() - pas());
    lstRépEC.Move(gauche, lstRépEC.Top(), lstRépEC.Left() + lstRépEC.Width() - gauche, lstRépEC.Height());
  };
  imaRétrécirRép.Click = [this, pas] {
    // The reverse of the widening, again with the right edge fixed. From 4460 and 2500 wide, the
    // width falls to 1500 and the left returns to 5460. A further click changes nothing, as 1500
    // is the width of the correction box.
    const double largeur = std::max(txtCorrEC.Width(), lstRépEC.Width() - pas());
    lstRépEC.Move(lstRépEC.Left() + lstRépEC.Width() - largeur, lstRépEC.Top(), largeur, lstRépEC.Height());
  };
  for (const auto& [imageLue, texteLu] : {std::pair{&ImaElargirQ, "Elargir la liste des questions"},
                                          std::pair{&imaRétrécirQ, "Rétrécir la liste des questions"},
                                          std::pair{&imaAgrandirRép, "Elargir la liste des réponses"},
                                          std::pair{&imaRétrécirRép, "Rétrécir la liste des réponses"}})
    imageLue->MouseMove = [this, image = imageLue, texte = texteLu](int, int, double, double) {
      image->setBorderStyle(1);
      // The text is set before the label is moved, since the position is worked out from the
      // label's width. The hint sits just above its button and is pushed left where it would pass
      // the right edge of the frame.
      MontreIndice(lblInfoBoutons, texte);
      lblInfoBoutons.Move(std::min(image->Left(), fraEC.Width() - lblInfoBoutons.Width()),
                          image->Top() - lblInfoBoutons.Height());
    };
  fraEC.MouseMove = [this](int, int, double, double) { lblInfoBoutons.setVisible(false); };
  for (platform::ListBox* l : {&lstQEC, &lstTypRépEC, &lstRépEC, &lstRépMêmeEC})
    sansClavier(*l);
  lblCmdTerminéEC.Click = [this] { lblCmdTerminéEC_Click(); };
  lblCmdAnnulerEC.Click = [this] { lblCmdAnnulerEC_Click(); };
  lblConsigneEC.Click = [this] { lblConsigneEC_Click(); };
  lblCmdQuitterEC.Click = [this] {
    if (!quitteLePanneau("Ecrire au clavier", true))
      return;
    lblCmdAnnulerEC_Click();
    retourAuChoix(fraEC);
  };
  imaInfos.Click = [] {
    dit(QString::fromUtf8("Il existe 4 niveaux d'exigence pour les réponses :\n\n> Réponse à la lettre près : <Paris> "
                          "est accepté, <paris> est refusé.\n\n> Imprécisions permises : la réponse de l'élève doit "
                          "contenir la réponse prévue. Avec <aris>, <Paris> et <paris> sont acceptés ; le point "
                          "d'interrogation remplace n'importe quelle lettre : <?aris>.\n\n> Plusieurs réponses "
                          "possibles (10 au max), mais toutes à la lettre près. On peut donc accepter <paris>, "
                          "<Paris>, <la ville lumière>, <la capitale de la France>, etc..."),
        platform::vbInformation, "PLUS D'INFOS");
  };
}

// The reset supplies the starting state, including the first instruction text, so only the
// placing, the explanation and the focus remain to be done here.
void EntrExer::prépareEC() {
  lblCmdAnnulerEC_Click();
  place(fraEC, lblConsigneEC, lblCmdQuitterEC);
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nCet exercice demandera à l'élève d'écrire au clavier les réponses que vous aurez prévues.\n\n Vous "
      "pourrez,\n\n > soit exiger une réponse à la lettre près,\n\n> soit accepter plusieurs réponses différentes à la "
      "même question,\n\n> soit permettre à l'élève des imprécisions orthographiques."));
  txtQEC.SetFocus();
}

void EntrExer::consigneDépartEC() {
  lblConsigneEC.setCaption(QString::fromUtf8("\nDans la fenêtre bleue, écrivez une question.\n\nVous choisirez "
                                             "ensuite quel sera le degré de permissivité des réponses de l'élève.\n\n"));
}

void EntrExer::txtQEC_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "\"");
  if (!entrée(KeyAscii, txtQEC))
    return;
  const QString question = txtQEC.Text();
  if (question.isEmpty())
    return dit(kRienÉcrit, platform::vbOKOnly, "ATTENTION");
  if (!texteAccepté(question))
    return;
  désarme(lblConsigneEC);
  // A corrected question keeps the answer and the code already on its row, so the answer frame is
  // closed instead of asking for them again.
  if (EnCorrection_ && LigneCorrigée_ < lstQEC.ListCount()) {
    lstQEC.setList(LigneCorrigée_, question);
    fraPermEC.setVisible(false);
  } else {
    // A new question must get its answer before another can be typed. The question box disappears
    // and the three modes are shown with none chosen; the answer box follows when OPTec_Click
    // receives the choice.
    lstQEC.AddItem(question);
    fraPermEC.setVisible(true);
    lblConsigneEC.setCaption(QString::fromUtf8("\n\nChoisissez le type de réponse que l'élève devra fournir."));
    txtQEC.setVisible(false);
    for (int i = 0; i < 3; ++i) {
      OPTec(i).setVisible(true);
      OPTec(i).setValue(false);
    }
    txtRépEC.setVisible(false);
    lblExplicrépEC.setCaption({});
  }
  RéponseFaite_ = false;
  txtQEC.setText({});
  EnCorrection_ = false;
}

// Keeps the mode for txtRépEC_KeyPress, which decides from it whether one answer is enough or
// several are gathered, and opens the answer box with the matching explanation.
void EntrExer::OPTec_Click(int index) {
  txtQEC.setVisible(false);
  txtQEC.setText({});
  ToléranceEC_ = index;
  lblConsigneEC.setCaption(index == 2 ? QStringLiteral("\nEcrivez les réponses puis cliquez sur OK.")
                                      : QStringLiteral("\nEcrivez la réponse et validez avec ENTREE."));
  static const char* const kExplications[] = {
      "Si la réponse est <Paris>, <paris> sera refusé.",
      "Pour que <Paris> et <paris> soient acceptés, choisissez <aris> comme réponse. Vous pouvez aussi choisir "
      "<?aris>. Mais <maris> sera accepté.",
      "<Paris>, <la ville lumière>, <la capitale de la France> peuvent être des réponses acceptées."};
  lblExplicrépEC.setCaption(QString::fromUtf8(kExplications[std::clamp(index, 0, 2)]));
  fraPermEC.setVisible(true);
  fraPermEC.setEnabled(true);
  txtRépEC.setVisible(true);
  txtRépEC.setEnabled(true);
  txtRépEC.SetFocus();
}

// The answer of the current question; in the several-answers mode each
// accepted answer is kept until OK joins them with "/", which no answer
// may hold.
void EntrExer::txtRépEC_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, ToléranceEC_ == 2 ? "/" : "");
  if (!entrée(KeyAscii, txtRépEC))
    return;
  const QString réponse = txtRépEC.Text();
  if (réponse.isEmpty())
    return dit(kRienÉcrit, platform::vbCritical);
  if (!texteAccepté(réponse))
    return;
  // The key filter alone is not enough. The text stays in the box when the mode changes, so a
  // slash typed under one of the first two modes could still be there when the third is chosen.
  if (ToléranceEC_ == 2 && réponse.contains(u'/'))
    return dit(QString::fromUtf8("Le signe « / » sépare les réponses acceptées : il ne peut pas être écrit dans une "
                                 "réponse."),
               platform::vbExclamation, QStringLiteral("ATTENTION"));
  // In the first two modes one answer completes the question. The answer and its code are added
  // together, so both lists gain a row at the same time and stay level with the question: mode 0
  // is written as 1 and mode 1 as 2.
  if (ToléranceEC_ != 2) {
    lstRépEC.AddItem(réponse);
    lstTypRépEC.AddItem(platform::numberText(ToléranceEC_ + 1));
    réponseFaiteEC();
    return;
  }
  // Comes before the limit of 10, because replacing a line does not add one: a full list can still
  // be corrected.
  if (CorrectionRépEC_ && LigneCorrigée_ < lstRépMêmeEC.ListCount()) {
    lstRépMêmeEC.setList(LigneCorrigée_, réponse);
    CorrectionRépEC_ = false;
    return;
  }
  CorrectionRépEC_ = false;
  // The eleventh answer is refused and its text stays in the box. The ten already given are
  // untouched and can be validated with OK.
  if (lstRépMêmeEC.ListCount() >= 10)
    return dit("Pas plus de 10 réponses possibles.", platform::vbInformation);
  lstRépMêmeEC.AddItem(réponse);
  // The list and the OK button appear with the first accepted answer, as there is nothing to join
  // before that.
  lstRépMêmeEC.setVisible(true);
  imaOkEC.setVisible(true);
  txtRépEC.setText({});
  txtRépEC.SetFocus();
}

void EntrExer::imaOkEC_Click() {
  if (lstRépMêmeEC.ListCount() == 0)
    return dit(kRienÉcrit, platform::vbCritical);
  QString réponses;
  // A slash follows each answer, the last one included: three answers give three slashes, as in
  // the example's text for the lion. Code that splits this string meets an empty piece at the end.
  for (const QString& r : common::ÉlémentsDe(lstRépMêmeEC))
    réponses += r + u'/';
  lstRépEC.AddItem(réponses);
  // Emptied once its content has been joined, so the next question with several answers does not
  // inherit these.
  lstRépMêmeEC.Clear();
  lstTypRépEC.AddItem(platform::numberText(ToléranceEC_ + 1));
  réponseFaiteEC();
}

// The current question has its answer: on to the next one.
void EntrExer::réponseFaiteEC() {
  désarme(lblConsigneEC);
  lstRépMêmeEC.setVisible(false);
  imaOkEC.setVisible(false);
  lstRépEC.setVisible(true);
  fraPermEC.setVisible(false);
  lblCmdTerminéEC.setVisible(true);
  lblConsigneEC.setCaption(QString::fromUtf8("Ecrivez une nouvelle question ou terminez.\n\nVous pouvez corriger un "
                                             "élément en cliquant dessus."));
  txtRépEC.setText({});
  txtQEC.setText({});
  txtQEC.setVisible(true);
  txtQEC.SetFocus();
  RéponseFaite_ = true;
}

void EntrExer::lstQEC_MouseUp() {
  const int i = lstQEC.ListIndex();
  if (i < 0 || !lstQEC.Enabled())
    return;
  // Answers are added at the end of their list and find their question by row. Leaving a new
  // question unanswered to correct another would break that order, so the answer frame is shown
  // again instead.
  if (!RéponseFaite_) {
    dit(QString::fromUtf8("Vous corrigerez une question après avoir écrit la réponse actuellement attendue."),
        platform::vbExclamation);
    fraPermEC.setVisible(true);
    return;
  }
  EnCorrection_ = true;
  LigneCorrigée_ = i;
  txtQEC.setText(lstQEC.List(i));
  txtQEC.setVisible(true);
  fraPermEC.setVisible(false);
  txtQEC.SetFocus();
}

// A question goes with its answer and its mode; one still waiting for its
// answer goes alone, and the panel asks the next question.
void EntrExer::lstQEC_DblClick() {
  const int i = lstQEC.ListIndex();
  if (i < 0 || !lstQEC.Enabled())
    return;
  lstQEC.RemoveItem(i);
  // With 3 questions and 2 answers, deleting row 2 finds no line to remove in the other two lists.
  // Deleting row 0 removes one from each, leaving 2 questions and 1 answer, and the last question
  // is still waiting.
  for (platform::ListBox* l : {&lstRépEC, &lstTypRépEC})
    if (i < l->ListCount())
      l->RemoveItem(i);
  // Equal counts mean that no question is waiting. Answers gathered so far for a question just
  // deleted are dropped here, so they cannot be joined into the next one.
  if (lstRépEC.ListCount() == lstQEC.ListCount()) {
    lstRépMêmeEC.Clear();
    réponseFaiteEC();
  }
  // The rows have moved, so a correction begun on one of them is abandoned and the next question
  // typed is added.
  EnCorrection_ = false;
}

// Corrects the stored text of an answer. For a question with several answers this is the whole
// joined string, which is why the slash is not among the characters refused here: the user edits
// the separators along with the answers.
void EntrExer::txtCorrEC_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "\"");
  if (!entrée(KeyAscii, txtCorrEC))
    return;
  const QString réponse = txtCorrEC.Text();
  if (réponse.isEmpty())
    return dit(kRienÉcrit, platform::vbOKOnly, "ATTENTION");
  if (!texteAccepté(réponse))
    return;
  // The row may have been deleted since it was picked. In that case nothing is written and the box
  // simply closes.
  if (LigneCorrigée_ < lstRépEC.ListCount())
    lstRépEC.setList(LigneCorrigée_, réponse);
  désarme(lblConsigneEC);
  txtCorrEC.setText({});
  txtCorrEC.setVisible(false);
  txtQEC.setVisible(true);
  for (int k = 0; k < 3; ++k)
    OPTec(k).setValue(false);
  RéponseFaite_ = true;
}

void EntrExer::txtCorrTypRépEC_KeyPress(int& KeyAscii) {
  // Lets through backspace (8), Enter (13) and the digits 1 to 3, and turns other keys into 0.
  if (KeyAscii != 8 && KeyAscii != 13 && (KeyAscii < '1' || KeyAscii > '3'))
    KeyAscii = 0;
  if (!entrée(KeyAscii, txtCorrTypRépEC))
    return;
  const QString mode = txtCorrTypRépEC.Text();
  if (mode.isEmpty())
    return dit(kRienÉcrit, platform::vbOKOnly, "ATTENTION");
  const int valeur = mode.toInt();
  // The filter judges one key at a time, so 12 can be typed although both digits are allowed. This
  // test refuses the number as a whole.
  if (valeur < 1 || valeur > 3)
    return dit("Les seules valeurs permises sont 1, 2 ou 3.", platform::vbCritical);
  if (LigneCorrigée_ < lstTypRépEC.ListCount())
    lstTypRépEC.setList(LigneCorrigée_, platform::numberText(valeur));
  désarme(lblConsigneEC);
  txtCorrTypRépEC.setText({});
  txtCorrTypRépEC.setVisible(false);
  txtQEC.setVisible(true);
}

void EntrExer::lblCmdTerminéEC_Click() {
  if (lstQEC.ListCount() == 0)
    return dit(kRienÉcrit, platform::vbExclamation, "ATTENTION");
  // The answers and the codes are both compared with the questions. A question still waiting has
  // neither, so the panel cannot be validated until it is answered or deleted.
  if (lstRépEC.ListCount() != lstQEC.ListCount() || lstTypRépEC.ListCount() != lstQEC.ListCount())
    return dit(kNombreDeRéponses, platform::vbCritical);
  lblConsigneEC.setCaption(QString::fromUtf8("Si tout vous convient, cliquez sur cette fenêtre jaune pour "
                                             "continuer,\nsinon, corrigez ou complétez."));
  arme(lblConsigneEC);
}

// The common reset of this panel, used by the button and also by the preparation, the exit, the
// storing and the example. Enabling the lists and boxes undoes exempleEC, and hiding Terminé
// closes the way to validation until an answer is given.
void EntrExer::lblCmdAnnulerEC_Click() {
  désarme(lblConsigneEC);
  lblCommEx.setVisible(false);
  for (platform::ListBox* l : {&lstQEC, &lstTypRépEC, &lstRépEC, &lstRépMêmeEC}) {
    l->Clear();
    l->setEnabled(true);
  }
  for (platform::TextBox* t : {&txtQEC, &txtCorrTypRépEC, &txtCorrEC, &txtRépEC}) {
    t->setText({});
    t->setEnabled(true);
  }
  for (platform::Control* c : std::initializer_list<platform::Control*>{&imaOkEC, &fraPermEC, &lstRépEC, &txtCorrEC,
                                                                          &txtCorrTypRépEC, &lstRépMêmeEC,
                                                                          &lblCmdTerminéEC})
    c->setVisible(false);
  fraPermEC.setEnabled(true);
  txtQEC.setVisible(true);
  EnCorrection_ = CorrectionRépEC_ = RéponseFaite_ = false;
  LigneCorrigée_ = 0;
  consigneDépartEC();
}

void EntrExer::lblConsigneEC_Click() {
  if (!PanneauValidé_ || TypeExercice_ != 12)
    return;
  LigneExercice12 l;
  // The code shown becomes the stored mode again by taking one off: 1 gives 0 and 3 gives 2. The
  // three lists are read with one index, relying on the equal lengths checked by
  // lblCmdTerminéEC_Click.
  for (int i = 0; i < lstQEC.ListCount(); ++i)
    l.questions << LigneExercice12::Question{lstQEC.List(i), int16_t(entier(lstTypRépEC.List(i)) - 1),
                                             lstRépEC.List(i)};
  stocke(fraEC, lblConsigneEC, l.écris());
  // Comes after the record is written, because it empties the three lists that the record was
  // built from.
  lblCmdAnnulerEC_Click();
}

// The reset goes first, as it would clear the example's rows and enable the controls again. It
// also hides Terminé, which this method does not show, so the example cannot be validated. The
// three rows show one code each.
void EntrExer::exempleEC() {
  lblCmdAnnulerEC_Click();
  remplit(lstQEC, {QStringLiteral("Quelle est la capitale du Maroc ? (avec la majuscule)"),
                   QStringLiteral("Quelle est l'altitude du Mont Blanc?"),
                   QStringLiteral("Quel est l'animal qui rugit?")});
  remplit(lstTypRépEC, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
  remplit(lstRépEC, {QStringLiteral("Rabat"), QStringLiteral("4807"), QStringLiteral("Le lion/lion/le roi des animaux/")});
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstQEC, &lstTypRépEC, &lstRépEC,
                                                                          &lstRépMêmeEC, &txtQEC, &txtCorrEC,
                                                                          &txtRépEC, &fraPermEC})
    c->setEnabled(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtCorrEC, &lstRépEC, &fraPermEC})
    c->setVisible(true);
  lblCommEx.setCaption(QString::fromUtf8("1ère question, son code est 1 : la réponse doit être fournie à la lettre "
                                         "près.\n2ème question, son code est 2 : la réponse doit contenir 4807. Donc "
                                         "4807, 4807m, 4807 m, 4807 mètres sont acceptés.\n3ème question, son code "
                                         "est 3 : les 3 réponses sont acceptées. (maximum : 10 réponses)"));
}

} // namespace revision
