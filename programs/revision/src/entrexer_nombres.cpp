// The editor's panels of ordering (kind 1), mental calculation (kind 5) and
// bounds (kind 8).
#include "entrexer.h"

#include "calcul.h"
#include "entrexer_commun.h"

#include "common/lexique.h"
#include "common/listes.h"

#include "platform/files.h"

#include <QFileInfo>

namespace revision {

using namespace editeur;
using platform::MsgBox;
using platform::RGB;


// ---- kind 1: ordering --------------------------------------------------------------------

void EntrExer::dessineOA() {
  // The panel is laid out once with overlapping controls. Which of them the teacher sees depends
  // on the step: prépareOA, saisieOA and lblCmdOkOA_Click switch them on and off.
  panneau(fraOA, "Classements (alphabétique, ordre croissant ou décroissant) ");
  consigne(lblExpliOA, 120, 240, 6840, 2400);
  // The list of orders and the green entry box below share the same corner. prépareOA shows the
  // list and hides the box; once an order is picked, lstTypeOrdreOA_Click and saisieOA do the
  // reverse.
  liste(lstTypeOrdreOA, 120, 2760, 3240, 840, platform::vbWhite);
  zone(txtMotOA, 120, 2760, 3240, 375, kVertClair, false);
  liste(lstMotsOA, 120, 3240, 3240, 2760, platform::vbWhite);
  // Both answer lists cover the same rectangle, so just one may be visible: lstRépOA for words,
  // lstRépNbrOA for numbers, as TypeOrdre_ decides.
  liste(lstRépOA, 3720, 3240, 3240, 2760, kBleuClair);
  liste(lstRépNbrOA, 3720, 3240, 3240, 2760, kBleuClair);
  bouton(lblCmdRetourOA, "  Quitter <Classements>  ", 120, 6120);
  bouton(lblCmdAnnulerOA, "  Annuler  ", 3000, 6120);
  bouton(lblCmdOkOA, "  Liste prête  ", 4440, 6120);
}

void EntrExer::relieOA() {
  lstTypeOrdreOA.Click = [this] { lstTypeOrdreOA_Click(); };
  txtMotOA.KeyPress = [this](int& k) { txtMotOA_KeyPress(k); };
  txtMotOA.Click = [this] { désarme(lblExpliOA); };
  // Picking a line loads it into the green box and remembers its row. The line itself stays in the
  // list until ENTREE, when txtMotOA_KeyPress overwrites that row. Nothing happens when no line is
  // selected, or once the list is frozen by a ranking or by the example.
  lstMotsOA.Click = [this] {
    const int i = lstMotsOA.ListIndex();
    if (ListeFigéeOA_ || i < 0)
      return;
    txtMotOA.setText(lstMotsOA.List(i));
    EnCorrection_ = true;
    LigneCorrigée_ = i;
    txtMotOA.SetFocus();
  };
  sansClavier(lstTypeOrdreOA);
  sansClavier(lstMotsOA);
  lblCmdOkOA.Click = [this] { lblCmdOkOA_Click(); };
  lblCmdAnnulerOA.Click = [this] { lblCmdAnnulerOA_Click(); };
  lblExpliOA.Click = [this] { lblExpliOA_Click(); };
  lblCmdRetourOA.Click = [this] {
    if (MsgBox(QString::fromUtf8("Etes-vous sûr(e) de vouloir quitter <Classements>?"),
               platform::vbYesNo | platform::vbQuestion) != platform::vbYes)
      return;
    désarme(lblExpliOA);
    retourAuChoix(fraOA);
  };
}

// Puts the panel back to its first step, the choice of an order. EnCorrection_ and LigneCorrigée_
// also serve the two other panels, so they have to be reset here before this one uses them.
void EntrExer::prépareOA() {
  désarme(lblExpliOA);
  ListeFigéeOA_ = EnCorrection_ = false;
  LigneCorrigée_ = 0;
  // An empty TypeOrdre_ means that no order has been chosen yet. lblCmdAnnulerOA_Click and
  // exempleOA both test it.
  TypeOrdre_.clear();
  for (platform::ListBox* l : {&lstMotsOA, &lstRépOA, &lstRépNbrOA}) {
    l->Clear();
    l->setVisible(false);
    // exempleOA disables the white list and the entry box; they are enabled again here and below,
    // or typing would stay blocked after an example.
    l->setEnabled(true);
  }
  txtMotOA.setVisible(false);
  txtMotOA.setEnabled(true);
  lblCmdAnnulerOA.setVisible(false);
  lblCmdOkOA.setVisible(false);
  fraOA.setCaption(QString::fromUtf8("Classements (alphabétique, ordre croissant ou décroissant) "));
  place(fraOA, lblExpliOA, lblCmdRetourOA);
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nIl s'agit de fournir à l'élève une liste de mots ou de nombres qu'il devra classer:\n\n - les mots, par "
      "ordre alphabétique,\n\n - les nombres, par ordre croissant ou décroissant.\n"));
  // The three lines must keep the order of kOrdres in lstTypeOrdreOA_Click, which finds the order
  // by the row number.
  remplit(lstTypeOrdreOA, {QStringLiteral("Ordre alphabétique (Mots)"), QStringLiteral("Ordre croissant (Nombres)"),
                           QString::fromUtf8("Ordre décroissant (Nombres)")});
  lstTypeOrdreOA.setVisible(true);
  lblExpliOA.setCaption(QStringLiteral("\n\nQuelle sorte de classement voulez-vous ?"));
}

// Turns the row clicked into the order's name and moves on to typing. Row 2, for instance, gives
// "ordre décroissant"; a click without a selection leaves the panel as it is.
void EntrExer::lstTypeOrdreOA_Click() {
  static const char* const kOrdres[] = {"ordre alphabétique", "ordre croissant", "ordre décroissant"};
  const int i = lstTypeOrdreOA.ListIndex();
  if (i < 0 || i > 2)
    return;
  // This text is more than a caption: it is compared word for word in the methods below and goes
  // into the stored exercise as its ordre, so changing a spelling means changing it in every
  // comparison.
  TypeOrdre_ = QString::fromUtf8(kOrdres[i]);
  fraOA.setCaption(TypeOrdre_);
  lstTypeOrdreOA.setVisible(false);
  saisieOA();
}

// Opens the typing step, both after the choice of an order and after <Annuler>. It doesn't empty
// the white list: lblCmdAnnulerOA_Click does so before calling it.
void EntrExer::saisieOA() {
  lblExpliOA.setCaption(QString::fromUtf8(
      "\nDans la fenêtre verte, écrivez les mots ou les nombres dans le désordre, tels que l'élève les verra.\nPressez "
      "ENTREE après chaque élément pour le valider.\n\nPour corriger un élément, cliquez dessus et corrigez-le dans "
      "la fenêtre verte.\n\nQuand votre liste sera prête, cliquez sur\n< LISTE PRETE >."));
  txtMotOA.setText({});
  txtMotOA.setVisible(true);
  txtMotOA.setEnabled(true);
  lblCmdAnnulerOA.setVisible(true);
  lblCmdOkOA.setVisible(true);
  lstMotsOA.setVisible(true);
  txtMotOA.SetFocus();
}

// Lets keys through until ENTREE, then checks the entry and places it in the white list. On a
// refusal the method returns before the box is emptied, so the teacher can mend the text instead
// of typing it again.
void EntrExer::txtMotOA_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "-");
  // The decimal comma becomes a point as it is typed, so 3,5 enters the list as 3.5.
  if (KeyAscii == ',')
    KeyAscii = '.';
  if (KeyAscii != 13)
    return;
  // KeyAscii is passed by reference: setting it to zero swallows the ENTREE so that the box
  // doesn't handle it as well.
  KeyAscii = 0;
  const QString texte = txtMotOA.Text();
  if (texte.isEmpty() || texte == QLatin1String(" ") || !texteAccepté(texte))
    return;
  // The first character alone tells a number from a word. The empty text has been turned away just
  // above, which front() requires.
  const bool chiffre = texte.front().isDigit();
  if (TypeOrdre_ != QString::fromUtf8("ordre alphabétique")) {
    if (!chiffre)
      return attention("Je crains que vous n'ayez pas écrit un nombre.");
    // The limit itself is accepted: 9999999 passes, 10000000 is refused.
    if (nombre(texte) > 9999999)
      return attention("Impossible de gérer supérieur à 9 999 999.");
  } else if (chiffre) {
    return attention("Je crains que vous n'ayez pas écrit un mot.");
  }
  // The comparison runs over the whole list, the line being corrected included, so a correction
  // has to bring a text that is not there yet.
  for (int i = 0; i < lstMotsOA.ListCount(); ++i)
    if (lstMotsOA.List(i).trimmed() == texte)
      return attention("Vous avez déjà écrit cet élément.");
  // A correction takes the place of the old line and keeps its rank in the list; otherwise the
  // entry goes to the end. The count is checked so that a stale row number can't be written to.
  if (EnCorrection_ && LigneCorrigée_ < lstMotsOA.ListCount())
    lstMotsOA.setList(LigneCorrigée_, texte);
  else
    lstMotsOA.AddItem(texte);
  EnCorrection_ = false;
  txtMotOA.setText({});
  lblCmdOkOA.setVisible(true);
  // Any change to the list withdraws the approval: the teacher has to go through <Liste prête>
  // again, which ranks the new content.
  désarme(lblExpliOA);
}

// Ranks the entries and shows the result for approval; nothing is stored yet. Two elements are the
// least that can be put in order.
void EntrExer::lblCmdOkOA_Click() {
  const QStringList entrées = common::ÉlémentsDe(lstMotsOA);
  if (entrées.isEmpty())
    return attention(kRienÉcrit);
  if (entrées.size() == 1)
    return attention("Vous n'avez qu'un élément.");
  const bool mots = TypeOrdre_ == QString::fromUtf8("ordre alphabétique");
  platform::ListBox& rangée = mots ? lstRépOA : lstRépNbrOA;
  // The flag given to RangeNombres asks for ascending order. With 2358, 1500 and 1689 it gives
  // 1500, 1689, 2358 when true, and the reverse for "ordre décroissant".
  remplit(rangée, mots ? RangeMots(entrées) : RangeNombres(entrées, TypeOrdre_ == QLatin1String("ordre croissant")));
  rangée.setVisible(true);
  lblExpliOA.setCaption(QString::fromUtf8("Dans la fenêtre bleue apparaissent les éléments classés dans l'ordre "
                                          "voulu.\nSi tout vous convient, cliquez dans cette fenêtre jaune ou annulez "
                                          "la liste."));
  arme(lblExpliOA);
  // From here on a click on a white line no longer opens a correction. Without this the entries
  // could change after the ranking, and the stored answers would no longer match them.
  ListeFigéeOA_ = true;
  lblCmdOkOA.setVisible(false);
  txtMotOA.setVisible(false);
}

// Empties the lists but keeps the chosen order, so the teacher goes straight back to typing. It is
// also the way out of the example, hence the lists enabled again and the comment hidden.
void EntrExer::lblCmdAnnulerOA_Click() {
  for (platform::ListBox* l : {&lstMotsOA, &lstRépOA, &lstRépNbrOA}) {
    l->Clear();
    l->setEnabled(true);
  }
  lstRépOA.setVisible(false);
  lstRépNbrOA.setVisible(false);
  EnCorrection_ = ListeFigéeOA_ = false;
  LigneCorrigée_ = 0;
  désarme(lblExpliOA);
  lblCommEx.setVisible(false);
  // With no order chosen there is nothing to type for yet, so the panel starts again from the
  // choice.
  if (TypeOrdre_.isEmpty())
    return prépareOA();
  saisieOA();
}

// The instruction label doubles as the approval button. The click counts only when the panel is
// validated and the exercise is of kind 1, because PanneauValidé_ is shared by the three panels.
void EntrExer::lblExpliOA_Click() {
  if (!PanneauValidé_ || TypeExercice_ != 1)
    return;
  LigneExercice1 l;
  l.ordre = TypeOrdre_;
  l.entrées = common::ÉlémentsDe(lstMotsOA);
  // The expected answers are read from the list that lblCmdOkOA_Click filled, not ranked again:
  // what is stored is what the teacher saw. ordre is set before numérique() is asked.
  l.attendus = common::ÉlémentsDe(l.numérique() ? lstRépNbrOA : lstRépOA);
  stocke(fraOA, lblExpliOA, l.écris());
  // The answers are emptied after the store, once their content has been copied into the line.
  lstRépOA.Clear();
  lstRépNbrOA.Clear();
}

// Returns false when no order has been chosen, since the example depends on it. Otherwise it fills
// the panel with ready data and locks it until <Annuler>.
bool EntrExer::exempleOA() {
  if (TypeOrdre_.isEmpty()) {
    dit("Choisissez d'abord un type de classement.");
    return false;
  }
  désarme(lblExpliOA);
  ListeFigéeOA_ = true;
  const bool mots = TypeOrdre_ == QString::fromUtf8("ordre alphabétique");
  const QStringList villes{QStringLiteral("Londres"), QStringLiteral("Bruxelles"), QStringLiteral("Copenhague"),
                           QStringLiteral("Rome")};
  const QStringList nombres{QStringLiteral("2358"), QStringLiteral("1500"), QStringLiteral("1689"),
                            QStringLiteral("2055")};
  remplit(lstMotsOA, mots ? villes : nombres);
  // The box shows the last element of the sample list, as if it had just been typed.
  txtMotOA.setText(mots ? QStringLiteral("Rome") : QStringLiteral("2055"));
  platform::ListBox& rangée = mots ? lstRépOA : lstRépNbrOA;
  // The sample goes through the same ranking functions as real entries, so it shows the order that
  // the teacher's own list would get.
  remplit(rangée, mots ? RangeMots(villes) : RangeNombres(nombres, TypeOrdre_ == QLatin1String("ordre croissant")));
  rangée.setVisible(true);
  // Without <Liste prête> the sample can't be validated, and so can't be stored as an exercise.
  lblCmdOkOA.setVisible(false);
  txtMotOA.setEnabled(false);
  lstMotsOA.setEnabled(false);
  lblCmdAnnulerOA.setVisible(true);
  const char* comment = mots ? "Dans cet exemple, les mots de la liste blanche ont été automatiquement classés dans "
                               "la liste bleue."
                        : TypeOrdre_ == QLatin1String("ordre croissant")
                            ? "Dans cet exemple, les nombres de la liste blanche ont été automatiquement classés par "
                              "ordre croissant dans la liste bleue."
                            : "Dans cet exemple, les nombres de la liste blanche ont été automatiquement classés par "
                              "ordre décroissant dans la liste bleue.";
  lblCommEx.setCaption(QString::fromUtf8(comment) + QStringLiteral("\nCliquez sur <Annuler> pour écrire vos données."));
  return true;
}

// ---- kind 5: mental calculation -------------------------------------------------------------

void EntrExer::dessineCM() {
  panneau(fraCM, "Calcul mental   +   -");
  consigne(lblConsigneCM, 120, 240, 6600, 2760);
  lblConsigneCM.setBackColor(kRougeClair);
  lblConsigneCM.setAlignment(platform::vbCenter);
  // At this width the green box stops at 3255, short of the violet one that starts at 3480 on the
  // same row. lblConsigneCM_MouseUp doubles the width for models, and must then hide the violet
  // box.
  zone(txtCM, 480, 3120, 2775, 375, RGB(0, 255, 0), false);
  platform::setFont(txtCM, QStringLiteral("Times New Roman"), 12, true);
  liste(lstOpCM, 480, 3600, 2775, 1920, platform::vbWhite);
  liste(lstRésultCM, 3480, 3600, 2775, 1920, platform::vbWhite);
  zone(txtCorrCM, 3480, 3120, 2775, 375, RGB(255, 0, 255), false);
  txtCorrCM.setAlignment(platform::vbCenter);
  // The two lists share one font and one height so that an operation and its result stand on the
  // same line.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstOpCM, &lstRésultCM, &txtCorrCM})
    platform::setFont(*c, QStringLiteral("Times New Roman"), 12, true);
  chkAléaCM.setCaption(QString::fromUtf8("Présentation aléatoire"));
  chkAléaCM.Move(3480, 5640, 2775, 300);
  chkAléaCM.setBackColor(kRoseCadre);
  platform::setFont(chkAléaCM, QStringLiteral("Arial"), 9.75, true);
  bouton(lblcmdRetourCM, "   Quitter    ", 120, 6120);
  bouton(lblcmdAnnulerCM, "   Annuler   ", 1560, 6120);
  bouton(lblcmdOkCM, "   Terminé   ", 3000, 6120);
  BoutonImage(imaInfoCM, Image::Info, 6345, 6060, 375);
}

void EntrExer::relieCM() {
  // MouseUp is used rather than Click because the handler needs to know which button was pressed:
  // left and right choose different kinds of exercise.
  lblConsigneCM.MouseUp = [this](int bouton, int, double, double) { lblConsigneCM_MouseUp(bouton); };
  txtCM.KeyPress = [this](int& k) { txtCM_KeyPress(k); };
  // A double click also raises MouseDown, so the operation is first loaded for correction and then
  // removed. lstOpCM_DblClick therefore has to undo the correction.
  lstOpCM.MouseDown = [this](int bouton, int, double, double) { lstOpCM_MouseDown(bouton); };
  lstOpCM.DblClick = [this] { lstOpCM_DblClick(); };
  sansClavier(lstOpCM);
  lstRésultCM.Click = [this] { lstRésultCM_Click(); };
  sansClavier(lstRésultCM);
  txtCorrCM.KeyPress = [this](int& k) { txtCorrCM_KeyPress(k); };
  chkAléaCM.Click = [this] { désarme(lblConsigneCM); };
  lblcmdOkCM.Click = [this] { lblcmdOkCM_Click(); };
  // Unlike <Annuler> in the ordering panel, this one goes back to the very start, the choice
  // between the two kinds of exercise included.
  lblcmdAnnulerCM.Click = [this] {
    lblCommEx.setVisible(false);
    prépareCM();
  };
  lblcmdRetourCM.Click = [this] {
    if (!quitteLePanneau("Calcul Mental", true))
      return;
    désarme(lblConsigneCM);
    retourAuChoix(fraCM);
  };
  imaInfoCM.Click = [this] {
    static const char* const kAides[] = {
        "Cliquez d'abord dans la fenêtre rouge.",
        "Ecrivez une opération dans la fenêtre verte et pressez ENTREE : le résultat est calculé.\n\nN'écrivez pas "
        "3 + 4 x 5, mais (3+4)x5 ou 3 + (4 x 5)\n\nPour corriger une opération, cliquez dessus, corrigez-la dans la "
        "fenêtre verte et pressez ENTREE. Pour la supprimer, double-cliquez dessus.\nPour corriger un résultat, "
        "cliquez dessus et corrigez-le dans la fenêtre violette.\n\n<Présentation aléatoire> : les opérations "
        "seront proposées à l'élève dans le désordre.",
        "Un clic gauche sur la fenêtre rouge agrandit ses caractères, un clic droit les diminue.\n\nAutres "
        "modèles :\n2 # 15 * 11 # 11 # 7\n1 # 8 + 1 # 8 + 1 # 8 + 1 # 8 # 10\n\nDans les soustractions, les "
        "résultats négatifs sont acceptés."};
    // ModeCM_ picks the help text directly: 0 before a choice, 1 for separate operations, 2 for a
    // model. The clamp keeps the index inside the three texts.
    dit(kAides[std::clamp(ModeCM_, 0, 2)], platform::vbInformation, "PLUS D'INFOS");
  };
}

// Resets the data before the controls. Since the lists are drawn from opérationsCM_, emptying it
// and calling montreOpérationsCM is enough to clear both.
void EntrExer::prépareCM() {
  désarme(lblConsigneCM);
  LigneCorrigée_ = 0;
  EnCorrection_ = false;
  // Minus one means that no operation is waiting for a typed result; txtCorrCM_KeyPress ignores
  // the entry in that case.
  RésultatCorrigé_ = -1;
  ModeCM_ = 0;
  opérationsCM_.clear();
  ModèleAccepté_.clear();
  montreOpérationsCM();
  txtCM.setText({});
  txtCorrCM.setText({});
  chkAléaCM.setValue(0);
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&lstOpCM, &txtCM, &lstRésultCM, &txtCorrCM, &chkAléaCM}) {
    // Enabling undoes exempleCM, which locks its controls. They stay hidden until a click on the
    // label has chosen a mode.
    c->setEnabled(true);
    c->setVisible(false);
  }
  lblcmdOkCM.setVisible(false);
  place(fraCM, lblConsigneCM, lblcmdRetourCM);
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nCette partie vous permet de créer de petits exercices de calcul mental.\n\n2 types d'exercices vous sont "
      "proposés :\n\n1> mélange d'additions, de soustractions, de multiplications, de divisions à votre "
      "convenance.\nVeillez à bien respecter les règles des parenthèses, sinon vous aurez des résultats "
      "bizarres.\n\n2> Plusieurs fois le même type d'opérations, par exemple 6 additions de 2 nombres entiers de 3 "
      "chiffres.\n\n"));
  lblConsigneCM.setCaption(QString::fromUtf8("\n\nClick gauche = mélange d'opérations\n\nClick droit = plusieurs "
                                             "opérations du même type."));
}

// The operations and their results, side by side; a result not typed yet
// shows as an empty line.
void EntrExer::montreOpérationsCM() {
  // opérationsCM_ holds the data and both lists are rebuilt from it, so row i of either list is
  // operation i. The click handlers use the row as an index on the strength of this; change the
  // data first, then call this method.
  lstOpCM.Clear();
  lstRésultCM.Clear();
  for (const LigneExercice5::Opération& o : opérationsCM_) {
    lstOpCM.AddItem(o.opération);
    lstRésultCM.AddItem(o.résultat);
  }
}

// The label has two roles. Once armed, a left click stores the exercise; before that, left chooses
// separate operations, right chooses a model, and a repeated click also changes the size of the
// text.
void EntrExer::lblConsigneCM_MouseUp(int bouton) {
  if (PanneauValidé_) {
    if (bouton != platform::vbLeftButton || TypeExercice_ != 5)
      return;
    LigneExercice5 l;
    // An exercise carries either a model or a list of operations. Operations typed before
    // switching to a model are left out of the line.
    if (ModeCM_ == 2) {
      l.modèle = ModèleAccepté_;
    } else {
      l.opérations = opérationsCM_;
      l.aléatoire = int16_t(chkAléaCM.Value());
    }
    stocke(fraCM, lblConsigneCM, l.écris());
    return;
  }
  if (bouton == platform::vbLeftButton) {
    lblConsigneCM.setCaption(QString::fromUtf8(
        "Ecrivez vos opérations de calcul mental dans la fenêtre verte.\nValidez-les en pressant ENTREE à chaque "
        "fois.\n\nExemples d'opérations acceptées :\n 8 + 5        6 + 7 + 3 + 5         100 - 45       7 * 8 \n 63 "
        "/ 9      ( 5 + 2 ) * 3"));
    lstOpCM.setVisible(true);
    // Operations already typed survive a passage through the model mode, so their results and the
    // <Terminé> button come back with them.
    lstRésultCM.setVisible(!opérationsCM_.isEmpty());
    chkAléaCM.setVisible(true);
    txtCM.setWidth(lstOpCM.Width());
    lblcmdOkCM.setVisible(!opérationsCM_.isEmpty());
    // Growth stops at 15.75: from 14 the next click gives 15.75, not 16. The right button goes
    // down the same way and stops at 8.
    lblConsigneCM.setFontSize(std::min(lblConsigneCM.FontSize() + 2, 15.75));
    ModeCM_ = 1;
  } else if (bouton == platform::vbRightButton) {
    lblConsigneCM.setCaption(QString::fromUtf8(
        "\nVous indiquerez les paramètres de l'opération en suivant les modèles suivants :\n\nModèle No 1 :    20 # "
        "30 + 60 # 100 # 12\n12 additions de 2 nombres entiers, le 1er compris entre 20 et 30, le second, entre 60 "
        "et 100.\n\nModèle No 2 :    10.00 # 20.00 - 5.0 # 9.0 # 8\n8 soustractions de nombres décimaux, le "
        "premier compris entre 10 et 20 avec 2 décimales, le second entre 5 et 9 avec 1 décimale.\n\nModèle No 3 :  "
        "  100 # 500 / 100 # 100 # 20\n20 divisions par 100 de nombres entiers compris entre 100 et 500.\n\nEcrivez "
        "dans la fenêtre verte et validez avec ENTREE."));
    // The model box takes the width of both columns, so the violet box on the same row has to go.
    // <Terminé> goes too: in this mode ENTREE is what leads to the approval.
    for (platform::Control* c :
         std::initializer_list<platform::Control*>{&lstOpCM, &chkAléaCM, &lstRésultCM, &txtCorrCM, &lblcmdOkCM})
      c->setVisible(false);
    // A model is longer than an operation. Twice 2775 gives 5550, which covers the place of the
    // violet box.
    txtCM.setWidth(2 * lstOpCM.Width());
    lblConsigneCM.setFontSize(std::max(lblConsigneCM.FontSize() - 2, 8.0));
    ModeCM_ = 2;
  } else {
    return;
  }
  txtCM.setVisible(true);
  txtCM.SetFocus();
}

// Filters the keys of the green box and, on ENTREE, handles the text as a model or as an operation
// according to ModeCM_.
void EntrExer::txtCM_KeyPress(int& KeyAscii) {
  // Usual ways of writing are turned into operators as they are typed: 8 x 7,5 becomes 8 * 7.5,
  // and 63 : 9 becomes 63 / 9. This comes before the filter, which would refuse the original
  // signs.
  if (KeyAscii == 'x')
    KeyAscii = '*';
  else if (KeyAscii == ',')
    KeyAscii = '.';
  else if (KeyAscii == ':')
    KeyAscii = '/';
  // The sign # separates the parts of a model and is refused among separate operations; brackets
  // are the opposite case. Key 8 is the backspace, which must pass or nothing could be erased.
  const bool gardée = KeyAscii == 8 || KeyAscii == ' ' || (KeyAscii >= '0' && KeyAscii <= '9') ||
                      QByteArray("+-./*").contains(char(KeyAscii)) || (KeyAscii == '#' && ModeCM_ != 1) ||
                      ((KeyAscii == '(' || KeyAscii == ')') && ModeCM_ != 2);
  if (KeyAscii != 13) {
    if (!gardée)
      KeyAscii = 0;
    else if (KeyAscii != 8)
      désarme(lblConsigneCM);
    return;
  }
  KeyAscii = 0;
  const QString texte = txtCM.Text();
  if (!texteAccepté(texte))
    return;
  if (ModeCM_ != 1) {
    // A model is judged by the examples drawn from it: the teacher sees them and has to answer OK
    // before it is kept. After a refusal or another answer, the text stays in the box to be
    // corrected.
    const ExemplesCalcul e = ExemplesModèle(texte);
    if (!e.accepté)
      return dit(e.message, e.style, e.titre);
    if (MsgBox(e.exemples, e.style, e.titre) != platform::vbOK)
      return;
    // The text is kept apart from the box because this copy, and not the box, goes into the
    // exercise when the label is clicked.
    ModèleAccepté_ = texte;
    lblConsigneCM.setCaption(QString::fromUtf8("\n\nSi tout vous semble correct, cliquez dans cette fenêtre jaune."));
    arme(lblConsigneCM);
    return;
  }
  // Three outcomes are possible. Refusé drops the text, Accepté keeps it with its result, and
  // Décliné keeps the operation but asks the teacher for the result.
  const Calcul c = CalculeOpération(texte);
  if (c.issue == Calcul::Refusé) {
    dit(c.message, c.style, c.titre);
    txtCM.setText({});
    EnCorrection_ = false;
    return;
  }
  // A declined operation is added at the end even during a correction. The block for declined
  // operations below relies on this when it takes the last index as the one waiting.
  const bool remplace = EnCorrection_ && c.issue == Calcul::Accepté && LigneCorrigée_ < opérationsCM_.size();
  if (remplace)
    opérationsCM_[LigneCorrigée_] = {texte, c.résultat};
  else
    opérationsCM_ << LigneExercice5::Opération{texte, c.résultat};
  EnCorrection_ = false;
  montreOpérationsCM();
  lstOpCM.setVisible(true);
  lstRésultCM.setVisible(true);
  txtCM.setText({});
  lblcmdOkCM.setVisible(true);
  désarme(lblConsigneCM);
  if (c.issue == Calcul::Décliné) {
    dit(c.message, c.style, c.titre);
    // With three operations already in the list, the new one makes four and index 3 is waiting.
    // txtCorrCM_KeyPress will write the typed result there.
    RésultatCorrigé_ = int(opérationsCM_.size() - 1);
    txtCorrCM.setText({});
    txtCorrCM.setVisible(true);
    txtCorrCM.SetFocus();
  }
}

// Loads the operation for correction without touching the data: the old line remains until a new
// one is accepted. The Enabled test keeps the sample lines of exempleCM out.
void EntrExer::lstOpCM_MouseDown(int bouton) {
  const int i = lstOpCM.ListIndex();
  if (bouton != platform::vbLeftButton || i < 0 || !lstOpCM.Enabled())
    return;
  EnCorrection_ = true;
  LigneCorrigée_ = i;
  txtCM.setText(lstOpCM.List(i));
  txtCM.SetFocus();
}

// The pair goes, an operation still waiting for its result alone.
void EntrExer::lstOpCM_DblClick() {
  // The upper bound matters as well as the lower one: exempleCM fills the lists while
  // opérationsCM_ is empty, so a row can exist with no operation behind it.
  const int i = lstOpCM.ListIndex();
  if (i < 0 || i >= opérationsCM_.size())
    return;
  opérationsCM_.removeAt(i);
  montreOpérationsCM();
  EnCorrection_ = false;
  if (RésultatCorrigé_ == i)
    txtCorrCM.setVisible(false);
  // The index is dropped whichever line goes, because the following rows move up: after row 1 is
  // removed, the old index 3 would point to another operation.
  RésultatCorrigé_ = -1;
  txtCM.setText({});
  txtCM.SetFocus();
  désarme(lblConsigneCM);
}

// Opens the violet box on the chosen result, whether it was calculated or typed. The index stays
// in RésultatCorrigé_ until ENTREE.
void EntrExer::lstRésultCM_Click() {
  const int i = lstRésultCM.ListIndex();
  if (i < 0 || i >= opérationsCM_.size())
    return;
  RésultatCorrigé_ = i;
  txtCorrCM.setText(opérationsCM_[i].résultat);
  txtCorrCM.setVisible(true);
  txtCorrCM.SetFocus();
}

// The result typed goes to the operation that waits for it, or replaces
// the one picked.
void EntrExer::txtCorrCM_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "#");
  if (!entrée(KeyAscii, txtCorrCM))
    return;
  // The result is kept as typed and isn't compared with the calculation, so the teacher has the
  // last word on it.
  const QString résultat = txtCorrCM.Text();
  if (résultat.isEmpty())
    return attention(kRienÉcrit);
  // The operation may have been removed since the box was opened; without a valid index there is
  // nowhere to put the result.
  if (RésultatCorrigé_ < 0 || RésultatCorrigé_ >= opérationsCM_.size())
    return;
  opérationsCM_[RésultatCorrigé_].résultat = résultat;
  RésultatCorrigé_ = -1;
  montreOpérationsCM();
  txtCorrCM.setText({});
  txtCorrCM.setVisible(false);
  désarme(lblConsigneCM);
  txtCM.SetFocus();
}

// Checks that no operation lacks a result, then asks for approval. The first one missing stops the
// check and is named in the message.
void EntrExer::lblcmdOkCM_Click() {
  if (opérationsCM_.isEmpty())
    return attention(kRienÉcrit);
  for (const LigneExercice5::Opération& o : opérationsCM_)
    if (o.résultat.isEmpty())
      return dit(QString::fromUtf8("L'opération < ") + o.opération +
                     QString::fromUtf8(" > n'a pas de résultat.\n\nEcrivez-le dans la fenêtre violette."),
                 platform::vbExclamation, QStringLiteral("ATTENTION"));
  const int n = int(opérationsCM_.size());
  lblConsigneCM.setCaption(QStringLiteral("\nVous avez préparé ") + platform::numberText(n) +
                           (n == 1 ? QStringLiteral(" calcul.") : QStringLiteral(" calculs.")) +
                           QString::fromUtf8("\n\nSi tout vous semble correct, cliquez dans cette fenêtre jaune."));
  arme(lblConsigneCM);
}

// Shows a sample without asking for a choice first, so unlike the two other examples it has no
// failure to report.
void EntrExer::exempleCM() {
  désarme(lblConsigneCM);
  ModeCM_ = 1;
  // The sample is written straight into the lists and the data stay empty. The row checks in the
  // click handlers then reject it, and it can't be stored.
  opérationsCM_.clear();
  remplit(lstOpCM, {QStringLiteral("49 + 2"), QStringLiteral("100 - 5"), QStringLiteral("8 x 7"),
                    QStringLiteral("100 + 10 + 1")});
  remplit(lstRésultCM, {QStringLiteral("51"), QStringLiteral("95"), QStringLiteral("56"), QStringLiteral("111")});
  txtCM.setText(QStringLiteral("100 + 10 + 1"));
  // The box may still have the double width of a model; it is narrowed to fit above its own list.
  txtCM.setWidth(lstOpCM.Width());
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstOpCM, &txtCM, &lstRésultCM}) {
    c->setVisible(true);
    c->setEnabled(false);
  }
  lblcmdOkCM.setVisible(false);
  txtCorrCM.setVisible(false);
  lblCommEx.setCaption(QString::fromUtf8("Dans cet exemple, vous devrez simplement écrire des opérations. Les calculs "
                                         "seront faits automatiquement.\nCliquez sur <Annuler> pour écrire vos "
                                         "données."));
}

// ---- kind 8: bounds -------------------------------------------------------------------------

void EntrExer::dessineEN() {
  panneau(fraEN, "Encadrements");
  consigne(lblConsigneEN, 120, 240, 6840, 1320);
  CadreRose(fraChoiEN, "Votre choix...", 9.75);
  // The choice frame and the entry frame below take turns: videEN shows the first, choisitModeEN
  // the second.
  fraChoiEN.Move(1680, 2160, 3720, 1200);
  fraChoiEN.setVisible(true);
  for (auto [b, texte, gauche] : {std::tuple{&cmdChoiNbrEN, "NOMBRES", 240.0}, std::tuple{&cmdChoiMotsEN, "MOTS", 2040.0}}) {
    b->setCaption(QString::fromUtf8(texte));
    b->Move(gauche, 480, 1440, 480);
    platform::setFont(*b, QStringLiteral("Arial"), 9.75, true);
  }
  CadreRose(fraDonnEN, "Entrée des nombres", 9.75);
  fraDonnEN.Move(120, 1680, 6840, 4320);
  // Three columns, each a box above its list: minimum, maximum, possible answer. One series is the
  // same row read across the three lists.
  for (auto [t, l, gauche] : {std::tuple{&txtMinEN, &lstMinEN, 120.0}, std::tuple{&txtMaxEN, &lstMaxEN, 2400.0},
                              std::tuple{&txtPossEN, &lstPossEN, 4680.0}}) {
    zone(*t, gauche, 480, 2040, 375, kCyanClair, false);
    liste(*l, gauche, 960, 2040, 3240, platform::vbWhite);
  }
  bouton(lblcmdRetEN, "   Quitter   ", 120, 6120);
  bouton(lblcmdAnnuleEN, "   Annuler   ", 1560, 6120);
  bouton(lblcmdOkEN, "   Terminé   ", 3000, 6120);
  BoutonImage(imaInfoEN, Image::Info, 6585, 6060, 375);
}

void EntrExer::relieEN() {
  cmdChoiNbrEN.Click = [this] { choisitModeEN(0); };
  cmdChoiMotsEN.Click = [this] { cmdChoiMotsEN_Click(); };
  txtMinEN.KeyPress = [this](int& k) { txtMinEN_KeyPress(k); };
  txtMaxEN.KeyPress = [this](int& k) { txtMaxEN_KeyPress(k); };
  txtPossEN.KeyPress = [this](int& k) { txtPossEN_KeyPress(k); };
  for (auto [l, t] : {std::pair{&lstMinEN, &txtMinEN}, std::pair{&lstMaxEN, &txtMaxEN},
                      std::pair{&lstPossEN, &txtPossEN}}) {
    // The pointers are copied into the lambda by name, because a plain capture of structured
    // bindings isn't accepted before C++20. A capture by reference would outlive the loop's
    // variables.
    l->Click = [this, l = l, t = t] { corrigeEN(*l, *t); };
    sansClavier(*l);
  }
  lblcmdOkEN.Click = [this] { lblcmdOkEN_Click(); };
  lblConsigneEN.Click = [this] { lblConsigneEN_Click(); };
  lblcmdAnnuleEN.Click = [this] {
    lblCommEx.setVisible(false);
    prépareEN();
  };
  lblcmdRetEN.Click = [this] {
    if (!quitteLePanneau("Encadrements", true))
      return;
    désarme(lblConsigneEN);
    // Emptying the lists here means that leaving the panel drops the series that weren't stored.
    videEN();
    retourAuChoix(fraEN);
  };
  imaInfoEN.Click = [] {
    dit(QString::fromUtf8("Evitez les mots commençant par une lettre accentuée ou par « ç » : pour l'ordinateur, ils "
                          "se classent après « z ».\n\nVous pouvez écrire les mots en majuscules : l'exercice les "
                          "présentera en minuscules."),
        platform::vbExclamation);
  };
}

// Clears the entries and returns to the choice of a mode. It leaves ModeEN_ and the correction
// state alone; prépareEN resets those.
void EntrExer::videEN() {
  for (platform::TextBox* t : {&txtMinEN, &txtMaxEN, &txtPossEN}) {
    t->setText({});
    t->setVisible(true);
    // exempleEN disables the boxes and the lists, so both are enabled again in this method.
    t->setEnabled(true);
  }
  for (platform::ListBox* l : {&lstMinEN, &lstMaxEN, &lstPossEN}) {
    l->Clear();
    l->setEnabled(true);
  }
  fraDonnEN.setVisible(false);
  fraChoiEN.setVisible(true);
  fraEN.setCaption(QStringLiteral("Encadrements"));
}

void EntrExer::prépareEN() {
  désarme(lblConsigneEN);
  videEN();
  EnCorrection_ = false;
  LigneCorrigée_ = 0;
  // Minus one stands for no choice yet, 0 for numbers and 1 for words. exempleEN refuses to run on
  // the first.
  ModeEN_ = -1;
  // Hidden by exempleEN, this button has to come back when the panel is prepared again.
  lblcmdOkEN.setVisible(true);
  place(fraEN, lblConsigneEN, lblcmdRetEN);
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nVous allez proposer à l'élève de trouver un nombre ou un mot compris entre deux bornes.\n\nExemples :\n\n> "
      "222 est compris entre 200 et 300.\n\n> LAIT est entre JOLI et MAIN ( dans l'ordre alphabétique bien sûr).\n\n"));
  lblConsigneEN.setCaption(QStringLiteral("\nChoisissez NOMBRES ou MOTS."));
}

// The words are judged with the spelling course's lexicon: without it the
// exercise could not be played.
void EntrExer::cmdChoiMotsEN_Click() {
  // The four files must all be present. The first one missing is named and the method stops there,
  // with the choice frame still on screen.
  for (int n = 1; n <= 4; ++n) {
    const QString fichier = common::lexique::nomFichier(n);
    if (!QFileInfo(fichier).isFile()) {
      dit(QString::fromUtf8("Impossible de créer cet exercice car le fichier < ") + fichier +
              QString::fromUtf8(" > est absent."),
          platform::vbCritical);
      return;
    }
  }
  choisitModeEN(1);
}

// Opens the entry of the first series. The three boxes appear one after the other, each handler
// showing the next, so a row is filled from left to right.
void EntrExer::choisitModeEN(int mode) {
  ModeEN_ = mode;
  fraChoiEN.setVisible(false);
  fraDonnEN.setCaption(mode == 0 ? QString::fromUtf8("Entrée des nombres") : QString::fromUtf8("Entrée des mots"));
  fraDonnEN.setVisible(true);
  fraEN.setCaption(mode == 0 ? QStringLiteral("Encadrement de nombres") : QStringLiteral("Encadrement de mots"));
  lblConsigneEN.setCaption(QString::fromUtf8(
      "\nEntrez d'abord le minimum, puis le maximum enfin prévoyez une réponse possible qui sera fournie à l'élève "
      "s'il a une difficulté.\n\nValidez chaque entrée en pressant ENTREE."));
  fraDonnEN.setCaption(QStringLiteral("Ecrivez le minimum   et ENTREE"));
  txtMinEN.setVisible(true);
  txtMaxEN.setVisible(false);
  txtPossEN.setVisible(false);
  txtMinEN.SetFocus();
}

namespace {

// A box's entry: the comma a point, the pound sign refused.
void toucheEN(int& KeyAscii) {
  refuseTouche(KeyAscii);
  if (KeyAscii == ',')
    KeyAscii = '.';
}

// Writes over the row if it exists, otherwise adds one. For a new series LigneCorrigée_ equals the
// number of rows in the column, so the text is added; in a correction it replaces the old one.
void posePlace(platform::ListBox& l, int ligne, const QString& texte) {
  if (ligne < l.ListCount())
    l.setList(ligne, texte);
  else
    l.AddItem(texte);
}

} // namespace

void EntrExer::txtMinEN_KeyPress(int& KeyAscii) {
  toucheEN(KeyAscii);
  if (!entrée(KeyAscii, txtMinEN) || txtMinEN.Text().isEmpty() || !texteAccepté(txtMinEN.Text()))
    return;
  const QString texte = txtMinEN.Text();
  // 122 is the code of z. A first letter beyond it, such as é (233), is refused because it would
  // rank after all the plain letters; accents further inside the word are not concerned here.
  if (texte.front().unicode() > 122)
    return dit(QStringLiteral("Un mot commençant par <") + texte.front() +
               QString::fromUtf8("> provoquera une erreur de classement."));
  désarme(lblConsigneEN);
  posePlace(lstMinEN, LigneCorrigée_, texte);
  txtMinEN.setVisible(false);
  // In a correction the two other entries of the row already exist, so the series is judged at
  // once instead of asking for the maximum.
  if (EnCorrection_)
    return vérifieSérieEN(LigneCorrigée_);
  // The leading spaces push the prompt to the right, towards the column to be filled; the next
  // step uses 30 for the third column.
  fraDonnEN.setCaption(QString(23, u' ') + QStringLiteral("Ecrivez le maximum  et ENTREE"));
  txtMaxEN.setVisible(true);
  txtMaxEN.SetFocus();
}

void EntrExer::txtMaxEN_KeyPress(int& KeyAscii) {
  toucheEN(KeyAscii);
  if (!entrée(KeyAscii, txtMaxEN) || txtMaxEN.Text().isEmpty() || !texteAccepté(txtMaxEN.Text()))
    return;
  const QString texte = txtMaxEN.Text();
  // The minimum comes from the same row, which txtMinEN_KeyPress has just filled or which is being
  // corrected.
  const QString minimum = lstMinEN.List(LigneCorrigée_);
  // As the bounds player compares them: numbers by value, words by their
  // letters without accents.
  const bool égaux = ModeEN_ == 0 ? nombre(minimum) == nombre(texte) : MotSansAccents(minimum) == MotSansAccents(texte);
  const bool désordre =
      ModeEN_ == 0 ? nombre(minimum) > nombre(texte) : MotSansAccents(minimum) > MotSansAccents(texte);
  // With a minimum of 200, a maximum of 200 is refused as equal and 150 as out of order. The list
  // isn't touched yet, so a correction refused here leaves the old maximum in place.
  if (égaux || désordre) {
    attention(égaux ? "Le minimum et le maximum doivent être différents."
                    : "Je crois qu'il y a une erreur dans l'ordre.");
    txtMaxEN.setText({});
    txtMaxEN.SetFocus();
    return;
  }
  désarme(lblConsigneEN);
  posePlace(lstMaxEN, LigneCorrigée_, texte);
  txtMaxEN.setVisible(false);
  if (EnCorrection_)
    return vérifieSérieEN(LigneCorrigée_);
  fraDonnEN.setCaption(QString(30, u' ') + QString::fromUtf8("Ecrivez une réponse possible et ENTREE"));
  txtPossEN.setVisible(true);
  txtPossEN.SetFocus();
}

void EntrExer::txtPossEN_KeyPress(int& KeyAscii) {
  toucheEN(KeyAscii);
  if (!entrée(KeyAscii, txtPossEN) || txtPossEN.Text().isEmpty() || !texteAccepté(txtPossEN.Text()))
    return;
  const QString texte = txtPossEN.Text();
  // This is a plain comparison of texts that catches a bound copied as the answer. Whether the
  // answer lies between the bounds is judged by vérifieSérieEN.
  if (texte == lstMinEN.List(LigneCorrigée_) || texte == lstMaxEN.List(LigneCorrigée_)) {
    attention("Le minimum et le maximum doivent être différents de la réponse possible.");
    txtPossEN.setText({});
    txtPossEN.SetFocus();
    return;
  }
  désarme(lblConsigneEN);
  posePlace(lstPossEN, LigneCorrigée_, texte);
  txtPossEN.setVisible(false);
  vérifieSérieEN(LigneCorrigée_);
}

// A complete series is judged as the pupil's player will judge an answer:
// numbers by value, words by their letters without accents, both strictly
// in order; a series it could not judge goes.
void EntrExer::vérifieSérieEN(int série) {
  // The correction ends here whatever the verdict: a rejected series is removed and has to be
  // typed again from the minimum.
  EnCorrection_ = false;
  const QString minimum = lstMinEN.List(série), maximum = lstMaxEN.List(série), possible = lstPossEN.List(série);
  // Takes 0 to 9 only, where QChar::isDigit would also accept the digits of other scripts. An
  // empty text counts as no digit.
  const auto chiffre = [](const QString& t) { return !t.isEmpty() && t.front() >= u'0' && t.front() <= u'9'; };
  bool rejetée = false;
  if (ModeEN_ == 1) {
    if (chiffre(minimum) || chiffre(maximum) || chiffre(possible)) {
      attention("Je crains que vous n'ayez pas entré des mots.");
      rejetée = true;
    }
    const QString bas = MotSansAccents(minimum), milieu = MotSansAccents(possible), haut = MotSansAccents(maximum);
    // Both signs are strict: armoire, chaise, table passes, while an answer that differs from a
    // bound by its accents alone is rejected.
    if (!(bas < milieu && milieu < haut)) {
      attention("Il semblerait que l'ordre alphabétique ne soit pas respecté.");
      rejetée = true;
    }
  } else {
    if (!chiffre(minimum) || !chiffre(maximum) || !chiffre(possible)) {
      attention("Je crains que vous n'ayez pas entré des nombres.");
      rejetée = true;
    }
    // For example 200 < 222 < 300 passes. The test runs even after the one above has failed, so a
    // series can bring up both messages.
    if (!(nombre(minimum) < nombre(possible) && nombre(possible) < nombre(maximum))) {
      attention("Il semblerait que l'ordre croissant ne soit pas respecté.");
      rejetée = true;
    }
  }
  if (rejetée) {
    fraDonnEN.setCaption(QString::fromUtf8("Récrivez le minimum"));
    // The row goes from all three lists together, or the later series would be read with mixed
    // bounds. The count is checked for each list because their lengths may differ.
    for (platform::ListBox* l : {&lstMinEN, &lstMaxEN, &lstPossEN})
      if (série < l->ListCount())
        l->RemoveItem(série);
  } else {
    fraDonnEN.setCaption(QString::fromUtf8("Ecrivez le minimum d'une nouvelle série ou terminez"));
  }
  // The next series goes after the last one: with two kept, LigneCorrigée_ becomes 2 and posePlace
  // adds a third row.
  LigneCorrigée_ = lstMinEN.ListCount();
  for (platform::TextBox* t : {&txtMinEN, &txtMaxEN, &txtPossEN})
    t->setText({});
  txtMinEN.setVisible(true);
  txtMaxEN.setVisible(false);
  txtPossEN.setVisible(false);
  txtMinEN.SetFocus();
}

// A click on a line of a complete series: its entry is typed again in its
// box, then the series is judged again.
void EntrExer::corrigeEN(platform::ListBox& liste, platform::TextBox& boîte) {
  const int i = liste.ListIndex();
  // The limit is the length of the third list because that column is filled last: a row beyond it
  // has a minimum but no answer yet, and can't be judged. With two complete series, a click on the
  // third minimum is ignored.
  if (i < 0 || i >= lstPossEN.ListCount() || !liste.Enabled())
    return;
  LigneCorrigée_ = i;
  EnCorrection_ = true;
  // Just the box of the clicked column is shown, so one entry is changed and its own handler leads
  // back to vérifieSérieEN.
  for (platform::TextBox* t : {&txtMinEN, &txtMaxEN, &txtPossEN})
    t->setVisible(t == &boîte);
  boîte.setText(liste.List(i));
  boîte.SetFocus();
}

void EntrExer::lblcmdOkEN_Click() {
  if (lstPossEN.ListCount() == 0)
    return attention(kRienÉcrit);
  // More minima than answers means that a series has been started and not finished. An open
  // correction blocks the approval too, as its new text hasn't been judged.
  if (lstMinEN.ListCount() != lstPossEN.ListCount() || EnCorrection_)
    return attention("Terminez d'abord la série commencée.");
  lblConsigneEN.setCaption(QString::fromUtf8("\nSi tout vous convient, cliquez sur cette fenêtre jaune,\n\nsinon "
                                             "cliquez sur < ANNULER >."));
  arme(lblConsigneEN);
}

// Stores the series after approval. As in the two other panels, the kind is checked along with
// PanneauValidé_.
void EntrExer::lblConsigneEN_Click() {
  if (!PanneauValidé_ || TypeExercice_ != 8)
    return;
  LigneExercice8 l;
  l.typeEncadrement = int16_t(ModeEN_);
  // Each row becomes one series, in the order minimum, maximum, possible answer. lblcmdOkEN_Click
  // has compared the first and last columns before arming the label.
  for (int i = 0; i < lstPossEN.ListCount(); ++i)
    l.séries << LigneExercice8::Encadrement{lstMinEN.List(i), lstMaxEN.List(i), lstPossEN.List(i)};
  stocke(fraEN, lblConsigneEN, l.écris());
  // The lists are emptied after the line has been built from them and stored.
  videEN();
}

// Needs a mode, since the sample differs for numbers and words; without one it returns false and
// changes nothing.
bool EntrExer::exempleEN() {
  if (ModeEN_ < 0) {
    dit("Choisissez < Mots > ou < Nombres >");
    return false;
  }
  désarme(lblConsigneEN);
  // A flat list read three by three: minimum, maximum, possible answer. So 128, 200, 150 is one
  // series, with 150 between its bounds.
  const QStringList séries = ModeEN_ == 0
                                 ? QStringList{"128", "200", "150", "1099", "2000", "1500", "3,4", "3,5", "3,45"}
                                 : QStringList{"armoire", "table", "chaise", "chapeau", "chat",
                                               "charrue", "poire", "poteau", "pomme"};
  for (platform::ListBox* l : {&lstMinEN, &lstMaxEN, &lstPossEN})
    l->Clear();
  for (qsizetype k = 0; k < séries.size(); ++k) {
    // The remainder gives the column: charrue has index 5, 5 % 3 is 2, so it goes to the possible
    // answers, on the same row as chapeau and chat.
    platform::ListBox* l = std::array{&lstMinEN, &lstMaxEN, &lstPossEN}[std::size_t(k % 3)];
    l->AddItem(u' ' + séries[k]);
  }
  // Disabling the lists makes corrigeEN ignore clicks on the sample, and with <Terminé> hidden
  // below it can't be approved. <Annuler> restores both through prépareEN.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstMinEN, &lstMaxEN, &lstPossEN, &txtMinEN,
                                                                          &txtMaxEN, &txtPossEN})
    c->setEnabled(false);
  lblcmdOkEN.setVisible(false);
  lblCommEx.setCaption(QString::fromUtf8("Colonne de gauche : les minima. Colonne du milieu : les maxima. Colonne de "
                                         "droite : une réponse possible.\nCliquez sur <Annuler> pour écrire vos "
                                         "données."));
  return true;
}

} // namespace revision
