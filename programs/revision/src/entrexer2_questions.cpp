// The panel of questions on a text of the second editor: the text, one
// question after the other with its answer in one of four forms, the text
// file of the class that keeps the text as each question saw it,
// "Terminé" and the storing of the line.
#include "entrexer2.h"

#include "entrexer_commun.h"
#include "etat.h"
#include "gestion.h"
#include "reglesquestions.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace revision {

using editeur::dit;
using editeur::refuseTouche;
using platform::MsgBox;

namespace {

// The order is load-bearing: optRépQst_MouseUp stores index + 1 in TypeRéponse_, so "Q.C.M." at
// index 2 becomes type 3 and "Réponses en vrac" at index 3 becomes type 4. The switches on
// TypeRéponse_ and kExplicationsFormes follow the same order.
const char* const kFormesQST[] = {"Sélection dans le texte", "Ecrire au clavier", "Q.C.M.", "Réponses en vrac"};
// Index + 1 becomes TypeClavier_, so "plusieurs réponses" at index 3 is tolerance 4, the one that
// opens the white list and makes questionQST send that list. A tolerance of 0 means that none has
// been chosen yet.
const char* const kTolérancesQST[] = {"à la lettre près", "doit contenir..", "avec imprécision",
                                      "plusieurs réponses"};

// Shown on a right click and indexed like kFormesQST, so the entries of both tables have to move
// together.
const char* const kExplicationsFormes[] = {
    "L'élève répondra en sélectionnant dans le texte le ou les mots qui seront sa réponse.\n\nATTENTION : cette "
    "option ne concernera que la question en cours.",
    "L'élève écrira au clavier sa réponse.\n\nVous aurez déterminé le degré de permissivité de cette réponse.\n\n1- "
    "écriture à la lettre près\n2- réponse devant contenir un mot donné\n3- réponse avec des imprécisions permises "
    "du genre ?aris pour Paris ou paris.\n4- Vous aurez prévu jusqu'à 10 réponses différentes acceptées.\n\n"
    "ATTENTION : cette option ne concernera que la question en cours.",
    "L'élève répondra en choisissant sa réponse dans un QCM.\n\nATTENTION : cette option ne concernera que la "
    "question en cours.",
    "Imaginez que vous ayez prévu 5 questions.\n\nLes 5 réponses ainsi que des intrus seront réunis en une seule "
    "liste.\n\nL'élève devra choisir sa réponse en cliquant dans cette liste.\n\nATTENTION : cette option "
    "concernera TOUTES LES QUESTIONS.",
};

// Indexed like kTolérancesQST and shown on a right click of the matching option.
const char* const kExplicationsTolérances[] = {
    "Exemple, si la réponse est <Paris>, <paris> sera refusé.",
    "Si la réponse est <Paris>, toute réponse contenant ce mot sera acceptée.\n\nExemple : <Mon chat s'appelle "
    "Paris et ma chienne la Belle Hélène.>",
    "Si vous écrivez <?aris>, les réponses suivantes seront acceptées :\n\n<Paris>, <paris>, <maris>, <saris>.\n\n"
    "Par contre <La capitale est Paris> sera refusée.",
    "Plusieurs réponses seront acceptées, A LA LETTRE PRES. ( 10 au maximum )\n\nExemple de question : quelle est "
    "la capitale de la France?\n\nExemples de réponses que vous prévoirez :\n- Paris\n- paris\n- Paris est la "
    "capitale de la France.\n- La capitale de la France est Paris.\n- La capitale est Paris.\n- C'est Paris.",
};

// The limit is also written out as 10 in the explanations and in the refusal message of
// txtRépClavierQST_KeyPress, which do not follow this constant.
constexpr int kMaxRéponsesClavier = 10;

// Words joined by no-break spaces, so that a box never wraps them.
QString insécables(std::initializer_list<const char*> mots) {
  // The literals are UTF-8, hence fromUtf8 before the join. The separator is U+00A0, which a text
  // box treats as part of the word, so {"ICI", "VOTRE", "TEXTE"} comes out as one unbreakable run.
  QStringList l;
  for (const char* m : mots)
    l << QString::fromUtf8(m);
  return l.join(QChar(0xa0));
}

QString numéro(int n) { return platform::numberText(n); }

void cadreQST(platform::Frame& f, const char* titre) {
  CadreRose(f, titre, 8.25);
}

// The height is the same for each option, while the caller gives the place and width. The option
// is made visible here, so whether the user sees it depends on the frame that holds it.
void option(platform::OptionButton& o, double gauche, double haut, double largeur, const char* texte) {
  o.Move(gauche, haut, largeur, 255);
  o.setBackColor(kRoseCadre);
  platform::setFont(o, QStringLiteral("Arial"), 8.25, true);
  o.setCaption(QString::fromUtf8(texte));
  o.setVisible(true);
}

} // namespace

// Gives the controls their designed places. What depends on the size of the surrounding form, such
// as the panel itself and the button bar, is moved again by prépareQST, and the review frame gets
// its place in lblCmdVoirQQST_Click.
void EntrExer2::dessineQST() {
  panneauÀConsigne(fraQST, "Questions sur un texte", lblConsigneQST, 1160);
  editeur::zone(txtQST, 120, 1400, 6360, 660, platform::vbYellow);
  BoutonImage(imaMiseEnPageQST, Image::MiseEnPage, 6540, 1400, 320);
  BoutonImage(imaInfoQST, Image::Info, 6540, 1740, 320);
  PrépareIndice(lblMiseEnPageQST, 8.25);
  lblMiseEnPageQST.setCaption(QStringLiteral("Mise en page automatique"));
  cadreQST(fraQQST, "Tout pour les questions et les réponses");
  fraQQST.Move(120, 2100, 6840, 3420);
  editeur::zone(txtQQST, 120, 240, 6600, 330, platform::vbYellow, false);
  platform::setFont(txtQQST, QStringLiteral("Arial"), 9, true);
  cadreQST(fraRépQST, "Tout pour les réponses");
  fraRépQST.Move(120, 630, 6600, 2730);
  // Two columns and two rows: i % 2 picks the column and i / 2 the row. For i = 3 the option lands
  // at 120 + 2700 = 2820 across and 220 + 250 = 470 down.
  for (int i = 0; i < 4; ++i)
    option(optRépQst(i), 120 + (i % 2) * 2700, 220 + (i / 2) * 250, 2600, kFormesQST[i]);
  lblRépQST.Move(120, 760, 6360, 300);
  lblRépQST.setBackColor(editeur::kVertVif);
  lblRépQST.setBorderStyle(1);
  platform::setFont(lblRépQST, QStringLiteral("Arial"), 9, true);
  editeur::texteBleu(lblInfoQQst, 120, 1090, 6360, 540);
  platform::setFont(lblInfoQQst, QStringLiteral("Arial"), 8, true);
  cadreQST(fraRépClavierQST, "Click droit = info");
  // The typed-answer frame and the QCM frame get the same rectangle, 120, 1660, 6360, 1000. They
  // must therefore not be visible together, which optRépQst_MouseUp ensures by hiding both before
  // it shows one.
  fraRépClavierQST.Move(120, 1660, 6360, 1000);
  for (int i = 0; i < 4; ++i)
    option(optRépClavierQST(i), 120 + (i % 2) * 1860, 190 + (i / 2) * 240, 1800, kTolérancesQST[i]);
  editeur::zone(txtRépClavierQST, 120, 680, 3660, 260, platform::vbYellow, false);
  platform::setFont(txtRépClavierQST, QStringLiteral("Arial"), 9, true);
  editeur::liste(lstClavierQST, 3900, 180, 2300, 780, platform::vbWhite);
  platform::setFont(lstClavierQST, QStringLiteral("Arial"), 8.25, true);
  cadreQST(fraQcmQST, "Réponse avec un QCM");
  fraQcmQST.Move(120, 1660, 6360, 1000);
  editeur::zone(txtQcmQST, 120, 220, 3000, 280, platform::vbYellow, false);
  platform::setFont(txtQcmQST, QStringLiteral("Arial"), 9, true);
  editeur::texteBleu(lblInfoQcmQST, 120, 560, 3000, 400);
  platform::setFont(lblInfoQcmQST, QStringLiteral("Arial"), 8, true);
  editeur::liste(lstQcmQst, 3240, 160, 3000, 440, platform::vbWhite);
  platform::setFont(lstQcmQst, QStringLiteral("Arial"), 8.25, true);
  boutonBordé(LblCmdFinQcmQST, "QCM terminé", 3240, 620);
  cadreQST(fraVoirQQST, "");
  editeur::zone(txtCorrQQST, 120, 300, 6600, 330, platform::vbYellow, false);
  platform::setFont(txtCorrQQST, QStringLiteral("Arial"), 9, true);
  editeur::liste(lstVoirQQST, 120, 720, 6600, 3900, platform::vbWhite);
  platform::setFont(lstVoirQQST, QStringLiteral("Arial"), 8.25, true);
  boutonBordé(lblCmdFermerVoirQQST, "Fermer", 120, 4740);
  cadreQST(fraBoutonsQST, "");
  fraBoutonsQST.Move(120, 5580, 6840, 840);
  boutonBordé(lblCmdQuitterQST, "Quitter", 120, 90);
  // "Annuler" and the question button share the place 1200, 90. prépareQST hides the first, which
  // leaves the place to the second.
  boutonBordé(lblCmdAnnulerQST, "Annuler", 1200, 90);
  boutonBordé(lblCmdQOKQST, "  Question No 1 OK  ", 1200, 90);
  BoutonImage(imaPolPlusQST, Image::PolPlus, 4320, 60, 340);
  BoutonImage(imaPolMoinsQST, Image::PolMoins, 4740, 60, 340);
  BoutonImage(imaInfoTtQST, Image::Info, 5160, 60, 340);
  boutonBordé(lblCmdTerminéQST, "Terminé", 120, 470);
  boutonBordé(lblCmdVoirQQST, "Voir les questions précédentes", 1200, 470);
  // The panel, the green answer label, the two answer frames and the review frame are left out on
  // purpose of this list: prépareQST, optRépQst_MouseUp and lblCmdVoirQQST_Click show them when
  // their turn comes.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &txtQST, &imaMiseEnPageQST, &imaInfoQST, &fraQQST, &txtQQST, &fraRépQST, &txtRépClavierQST,
           &lstClavierQST, &txtQcmQST, &lstQcmQst, &LblCmdFinQcmQST, &lblInfoQcmQST, &txtCorrQQST, &lstVoirQQST,
           &lblCmdFermerVoirQQST, &fraBoutonsQST})
    c->setVisible(true);
}

void EntrExer2::relieQST() {
  // Setting k to 0 swallows the key. Enter is refused so that typing adds no line break to the
  // text. With type 4 the keys 8, 45 and 46 (Backspace, Insert, Delete) are refused too, because
  // one copy of the text serves the entire set of questions.
  txtQST.KeyDown = [this](int& k, int) {
    if (k == 13 || (TypeRéponse_ == 4 && (k == 8 || k == 45 || k == 46)))
      k = 0;
  };
  txtQST.KeyUp = txtQST.KeyDown;
  // KeyPress receives characters, not key codes: here 45 and 46 would be "-" and ".", so only 8 is
  // tested again for type 4.
  txtQST.KeyPress = [this](int& k) {
    refuseTouche(k);
    if (k == 13 || (TypeRéponse_ == 4 && k == 8))
      k = 0;
  };
  txtQST.MouseUp = [this](int, int, double, double) { txtQST_MouseUp(); };
  txtQQST.KeyPress = [this](int& k) { txtQQST_KeyPress(k); };
  optRépQst.MouseUp = [this](int i, int bouton, int, double, double) { optRépQst_MouseUp(i, bouton); };
  optRépClavierQST.MouseUp = [this](int i, int bouton, int, double, double) {
    optRépClavierQST_MouseUp(i, bouton);
  };
  txtRépClavierQST.KeyPress = [this](int& k) { txtRépClavierQST_KeyPress(k); };
  // A left click in the box announces a correction, but Enter replaces a row only if IndexChoisi_
  // also points at one. With IndexChoisi_ at -1 the text is still added as a new answer.
  txtRépClavierQST.MouseUp = [this](int bouton, int, double, double) {
    if (bouton == platform::vbLeftButton)
      EnCorrection_ = true;
  };
  lstClavierQST.MouseUp = [this](int bouton, int, double, double) { lstClavierQST_MouseUp(bouton); };
  txtQcmQST.KeyPress = [this](int& k) { txtQcmQST_KeyPress(k); };
  lstQcmQst.MouseUp = [this](int bouton, int, double, double) { lstQcmQst_MouseUp(bouton); };
  lblRépQST.MouseUp = [this](int bouton, int, double, double) {
    editeur::changePolice({&lblRépQST}, bouton == platform::vbRightButton ? -1 : 1);
  };
  lstVoirQQST.Click = [this] { lstVoirQQST_Click(); };
  txtCorrQQST.KeyPress = [this](int& k) { txtCorrQQST_KeyPress(k); };
  lblCmdQOKQST.Click = [this] { lblCmdQOKQST_Click(); };
  LblCmdFinQcmQST.Click = [this] { LblCmdFinQcmQST_Click(); };
  lblCmdVoirQQST.Click = [this] { lblCmdVoirQQST_Click(); };
  lblCmdFermerVoirQQST.Click = [this] { fraVoirQQST.setVisible(false); };
  lblCmdTerminéQST.Click = [this] { lblCmdTerminéQST_Click(); };
  lblConsigneQST.Click = [this] { lblConsigneQST_Click(); };
  lblCmdQuitterQST.Click = [this] { lblCmdQuitterQST_Click(); };
  imaMiseEnPageQST.Click = [this] { metEnPage(txtQST); };
  imaPolPlusQST.Click = [this] { editeur::changePolice({&txtQST}, 1); };
  imaPolMoinsQST.Click = [this] { editeur::changePolice({&txtQST}, -1); };
  imaInfoQST.Click = [] {
    dit(QString::fromUtf8(
            "1- Une étude de texte peut demander plusieurs réponses de types différents.\nExemple : 5 réponses, "
            "dont 2 sélections dans le texte, 2 réponses écrites au clavier et 1 choix dans un QCM.\n\n2- Le texte "
            "peut être modifié : (sauf dans <Réponses en vrac>)\nExemple : après la première question, le texte "
            "peut être complété, raccourci ou corrigé pour la deuxième.\n\n3- Si vous avez importé un texte, sa "
            "mise en page DOIT ETRE REFAITE.\nUtilisez la commande <Mise en page automatique>."),
        platform::vbInformation);
  };
  imaInfoTtQST.Click = [] {
    dit(QString::fromUtf8("Les <réponses en vrac> ne peuvent cohabiter avec les 3 autres options.\n\nSi vous les "
                          "choisissez, les 3 autres options seront fermées pour toute l'étude du texte.\n\nSi vous "
                          "commencez l'étude avec une autre option, les <réponses en vrac> ne seront plus "
                          "disponibles."),
        platform::vbExclamation);
  };
  // The hint is placed against the left edge of the picture at each move, from the current
  // positions, so it follows the picture when the form is laid out differently. Moving over the
  // yellow instruction hides it again.
  imaMiseEnPageQST.MouseMove = [this](int, int, double, double) {
    lblMiseEnPageQST.Move(imaMiseEnPageQST.Left() - lblMiseEnPageQST.Width(), imaMiseEnPageQST.Top());
    lblMiseEnPageQST.setVisible(true);
    lblMiseEnPageQST.ZOrder(0);
  };
  lblConsigneQST.MouseMove = [this](int, int, double, double) {
    lblMiseEnPageQST.setVisible(false);
    EffaceBordures({&imaMiseEnPageQST, &imaInfoQST});
  };
  BordureAuSurvol({&imaMiseEnPageQST, &imaInfoQST});
  BorduresAuSurvol(fraBoutonsQST, {&lblCmdQuitterQST, &lblCmdAnnulerQST, &lblCmdQOKQST, &lblCmdVoirQQST,
                                   &lblCmdTerminéQST, &imaPolPlusQST, &imaPolMoinsQST, &imaInfoTtQST});
  BorduresAuSurvol(fraQcmQST, {&LblCmdFinQcmQST});
  BorduresAuSurvol(fraVoirQQST, {&lblCmdFermerVoirQQST});
}

// Puts the panel in its starting state each time it is opened. The counters and flags are reset
// here because videQST touches only controls, and the invitation texts are written after videQST,
// which would otherwise erase them.
void EntrExer2::prépareQST() {
  PanneauValidé_ = false;
  NoQuestion_ = 1;
  IndexChoisi_ = 0;
  TypeRéponse_ = 0;
  TypeClavier_ = 0;
  QcmFermé_ = false;
  // Only the names are forgotten here; no file is removed. Deleting an abandoned text file is the
  // work of abandonneTexteQST, which the "Quitter" command calls.
  NomTexte_.clear();
  CheminTexte_.clear();
  videQST();
  lblCmdVoirEx.setVisible(false);
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nVous allez écrire un texte, puis vous pourrez poser toutes sortes de questions sur ce texte pour en faire "
      "l'étude.\n\nLes réponses de l'élève pourront avoir diverses formes :\n\n - sélection dans le texte\n - choix "
      "dans un QCM\n - écriture au clavier\n\nExisteront aussi des exigences plus ou moins grandes pour la réponse "
      ":\n - à la lettre près\n - contenue dans...\n - imprécision acceptée\n"));
  lblConsigneQST.setCaption(QString::fromUtf8(
      "\nDans la fenêtre jaune écrivez votre texte ou importez-le depuis un fichier extérieur au logiciel. Voir "
      "<IMPORTATION D'UN TEXTE>\nEnsuite écrivez votre première question dans le deuxième cadre jaune."));
  // Twice the left margin plus the width of the label gives the panel equal margins on both sides.
  // The button bar is then hung 60 above the bottom of the panel, so the panel has to be sized
  // first.
  fraQST.Move(lblExplicExer.Left() + lblExplicExer.Width(), 0, 2 * lblConsigneQST.Left() + lblConsigneQST.Width(),
              lblCmdVoirEx.Top());
  fraBoutonsQST.Move(fraBoutonsQST.Left(), fraQST.Height() - fraBoutonsQST.Height() - 60);
  fraQST.setVisible(true);
  renumméroteQST();
  txtQST.setText(insécables({"ICI", "VOTRE", "TEXTE"}));
  txtQQST.setText(insécables({"ICI", "VOTRE", "PREMIERE", "QUESTION", "A", "VALIDER", "AVEC", "ENTREE."}));
  for (int i = 0; i < 4; ++i) {
    // The four forms must be enabled again: a previous exercise may have left either "Réponses en
    // vrac" or the three other options disabled, since optRépQst_MouseUp does not enable any.
    optRépQst(i).setEnabled(true);
    optRépQst(i).setValue(false);
  }
  txtQST.setEnabled(true);
  fraQQST.setEnabled(true);
  // The answer part stays closed until Enter is pressed in the question box, and the question
  // button until a form is chosen. That imposes the order question, form, answer, OK.
  fraRépQST.setEnabled(false);
  lblCmdQOKQST.setEnabled(false);
  lblCmdVoirQQST.setEnabled(false);
  lblCmdTerminéQST.setEnabled(false);
  lblCmdAnnulerQST.setVisible(false);
  fraVoirQQST.setVisible(false);
  lblInfoQQst.setCaption({});
}

// The boxes and lists of the panel emptied and the answer frames hidden.
void EntrExer2::videQST() {
  // lstVoirQQST is emptied with the rest, and it holds the validated questions. Call this only
  // once they have been stored or given up.
  for (platform::ListBox* l : {&lstQcmQst, &lstVoirQQST, &lstClavierQST})
    l->Clear();
  for (platform::TextBox* t : {&txtQST, &txtQQST, &txtRépClavierQST, &txtQcmQST, &txtCorrQQST})
    t->setText({});
  lblRépQST.setCaption({});
  lblInfoQcmQST.setCaption({});
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblRépQST, &fraRépClavierQST, &fraQcmQST})
    c->setVisible(false);
}

// Both captions are rebuilt from NoQuestion_, so this has to be called after each change of the
// counter.
void EntrExer2::renumméroteQST() {
  fraQQST.setCaption(QStringLiteral("Pour la question No") + numéro(NoQuestion_));
  lblCmdQOKQST.setCaption(QStringLiteral("  Question No") + numéro(NoQuestion_) + QStringLiteral(" OK  "));
}

// Takes a snapshot of the panel without changing it, so lblCmdQOKQST_Click can check it and turn
// the same values into a record. Where the answer is read depends on the form: the typed box for
// type 2, the green label for the others.
QuestionQST EntrExer2::questionQST() const {
  QuestionQST q;
  q.question = txtQQST.Text();
  q.type = TypeRéponse_;
  q.tolérance = TypeClavier_;
  // Copied whatever the form, but txtQST_MouseUp refreshes it only for type 1. For the other types
  // it is whatever the last selection left and goes with no answer.
  q.position = PosSélection_;
  switch (TypeRéponse_) {
  case 2:
    q.réponse = txtRépClavierQST.Text();
    // The white list counts only for tolerance 4; with the three other tolerances q.liste stays
    // empty and the single typed answer stands alone.
    if (TypeClavier_ == 4)
      q.liste = common::ÉlémentsDe(lstClavierQST);
    break;
  case 3:
  case 4:
    // For types 3 and 4 the answer is the row picked as the right one, shown in the green label,
    // and the list is the full set of choices offered with it.
    q.réponse = lblRépQST.Caption();
    q.liste = common::ÉlémentsDe(lstQcmQst);
    break;
  default: q.réponse = lblRépQST.Caption(); break;
  }
  return q;
}

// One gesture serves the four forms: the selection becomes the answer (1), fills the typed box (2)
// or adds a choice to the list (3 and 4). Before a form is chosen TypeRéponse_ is 0 and the
// selection is ignored.
void EntrExer2::txtQST_MouseUp() {
  const SélectionTexte s = SélectionAplatieQST(txtQST.Text(), txtQST.SelStart(), txtQST.SelLength());
  switch (TypeRéponse_) {
  case 1:
    lblRépQST.setCaption(s.texte);
    // The start is kept with the text because the same word may occur twice. It is the value given
    // by SélectionAplatieQST, since lblCmdQOKQST_Click checks it against the flattened text and
    // not against the raw content of the box.
    PosSélection_ = s.début;
    break;
  case 2: txtRépClavierQST.setText(s.texte); break;
  case 3:
  case 4:
    // Without this test an empty selection would add a blank choice. For types 1 and 2 an empty
    // selection does replace the current answer.
    if (!s.texte.isEmpty())
      lstQcmQst.AddItem(s.texte);
    break;
  default: break;
  }
}

void EntrExer2::txtQQST_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii);
  if (KeyAscii != 13)
    return;
  // Enter stores nothing: it opens the answer part, and the question is read from the box when the
  // OK button is clicked. It can therefore still be edited in between.
  KeyAscii = 0;
  fraRépQST.setEnabled(true);
  lblInfoQQst.setCaption(QString::fromUtf8("Choisissez le type de réponse voulu. (Click droit = info)"));
}

void EntrExer2::optRépQst_MouseUp(int index, int button) {
  // IndexChoisi_ is shared by the lists of the panel. Dropping it here keeps a row chosen in one
  // list from being corrected or removed in another after a change of form.
  IndexChoisi_ = -1;
  if (button == platform::vbRightButton)
    return dit(QString::fromUtf8(kExplicationsFormes[index]));
  // The handler does its own test of Enabled, because it acts on the mouse event and would
  // otherwise switch to a form that has been closed for this text.
  if (!optRépQst(index).Enabled())
    return;
  // What belonged to the previous form is hidden first; each case then shows only its own part.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblRépQST, &fraRépClavierQST, &fraQcmQST})
    c->setVisible(false);
  TypeRéponse_ = int16_t(index + 1);
  const QString confirmez = QString::fromUtf8("Confirmez en cliquant sur <Question No") + numéro(NoQuestion_) +
                            QStringLiteral(" OK >.");
  switch (index) {
  case 0:
    lblRépQST.setVisible(true);
    // Choosing one of the first three forms closes "Réponses en vrac" for the whole text, and the
    // default case does the reverse. The two groups cannot mix, which the writing of the text file
    // in lblCmdQOKQST_Click relies on.
    optRépQst(3).setEnabled(false);
    lblInfoQQst.setCaption(QString::fromUtf8("Sélectionner dans le texte le ou les mots qui seront la réponse.\n"
                                             "Votre sélection s'affichera dans la fenêtre verte.\n") +
                           confirmez);
    break;
  case 1:
    fraRépClavierQST.setVisible(true);
    largeurClavierQST(false);
    optRépQst(3).setEnabled(false);
    txtRépClavierQST.setText({});
    txtRépClavierQST.SetFocus();
    // The tolerance goes back to 0 together with the unticked options, so that the one used for an
    // earlier question is not silently applied to this one.
    TypeClavier_ = 0;
    for (int i = 0; i < 4; ++i)
      optRépClavierQST(i).setValue(false);
    lblInfoQQst.setCaption({});
    break;
  case 2:
    fraQcmQST.setVisible(true);
    txtQcmQST.SetFocus();
    optRépQst(3).setEnabled(false);
    // A QCM belongs to one question, so its list starts empty. With QcmFermé_ false, clicks in the
    // list serve only to correct rows until "QCM terminé" is clicked.
    lstQcmQst.Clear();
    QcmFermé_ = false;
    lblInfoQQst.setCaption(
        QString::fromUtf8("Ecrivez les éléments du QCM un par un et validez avec ENTREE.\n") + confirmez);
    break;
  default:
    // The list is not emptied here, unlike in the QCM case: for type 4 it gathers the answers and
    // intruders of the questions together, and clicking the option again must not lose them.
    fraQcmQST.setVisible(true);
    for (int i = 0; i < 3; ++i)
      optRépQst(i).setEnabled(false);
    lblInfoQQst.setCaption({});
    break;
  }
  lblCmdQOKQST.setEnabled(true);
}

void EntrExer2::optRépClavierQST_MouseUp(int index, int button) {
  if (button == platform::vbRightButton)
    return dit(QString::fromUtf8(kExplicationsTolérances[index]), platform::vbInformation);
  // Reached only by a click other than the right one, so asking for an explanation does not change
  // the tolerance in force.
  TypeClavier_ = int16_t(index + 1);
  if (index == 3)
    lstClavierQST.Clear();
  largeurClavierQST(index == 3);
}

// The typed-answer frame, narrowed to hide the white list or widened to
// show it.
void EntrExer2::largeurClavierQST(bool listeBlanche) {
  // At designed sizes the frame is 3900 wide without the list, which ends it just where the list
  // begins, and 3900 + 2300 + 120 = 6320 wide with it.
  fraRépClavierQST.Move(fraRépClavierQST.Left(), fraRépClavierQST.Top(),
                        listeBlanche ? lstClavierQST.Left() + lstClavierQST.Width() + 120 : lstClavierQST.Left());
  lstClavierQST.setVisible(listeBlanche);
}

// Enter has three outcomes: it replaces the row being corrected, adds an answer when the tolerance
// is 4, or does nothing for the other tolerances, whose single answer is read from the box by
// questionQST.
void EntrExer2::txtRépClavierQST_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii);
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  // The range is tested as well as the flag because IndexChoisi_ also serves other lists and may
  // be out of date. With 3 rows, an index of 3 falls through and the text is treated as a new
  // answer.
  if (EnCorrection_ && IndexChoisi_ >= 0 && IndexChoisi_ < lstClavierQST.ListCount()) {
    lstClavierQST.setList(IndexChoisi_, txtRépClavierQST.Text());
    EnCorrection_ = false;
    IndexChoisi_ = -1;
    txtRépClavierQST.setText({});
    return;
  }
  EnCorrection_ = false;
  if (TypeClavier_ != 4)
    return;
  // Tested before adding: with 9 rows the tenth goes in, with 10 the next is refused and its text
  // stays in the box. Corrections return earlier, so they remain possible when the list is full.
  if (lstClavierQST.ListCount() >= kMaxRéponsesClavier)
    return dit(QString::fromUtf8("Il y a déjà 10 réponses prévues.\n\nImpossible d'en mettre plus."),
               platform::vbExclamation);
  lstClavierQST.AddItem(txtRépClavierQST.Text());
  txtRépClavierQST.setText({});
}

// Works in two steps: a left click chooses a row and copies it to the box, then a right click
// removes the chosen row, not the one under the mouse.
void EntrExer2::lstClavierQST_MouseUp(int button) {
  if (button == platform::vbRightButton) {
    if (IndexChoisi_ < 0 || IndexChoisi_ >= lstClavierQST.ListCount())
      return dit(QString::fromUtf8("Cliquez d'abord bouton gauche pour sélectionner, puis bouton droit pour "
                                   "supprimer."));
    lstClavierQST.RemoveItem(IndexChoisi_);
    // Once a row is gone the next one takes its index. Resetting to -1 keeps a second right click
    // from removing that neighbour too.
    IndexChoisi_ = -1;
    return;
  }
  IndexChoisi_ = lstClavierQST.ListIndex();
  if (IndexChoisi_ < 0)
    return;
  txtRépClavierQST.setText(lstClavierQST.List(IndexChoisi_));
  EnCorrection_ = true;
}

void EntrExer2::txtQcmQST_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii);
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  // Same correction rule as in the typed-answer list, but without a limit on the number of rows.
  // When the flag or the index does not hold, the text is added as a new choice.
  if (EnCorrection_ && IndexChoisi_ >= 0 && IndexChoisi_ < lstQcmQst.ListCount())
    lstQcmQst.setList(IndexChoisi_, txtQcmQST.Text());
  else
    lstQcmQst.AddItem(txtQcmQST.Text());
  EnCorrection_ = false;
  txtQcmQST.setText({});
}

void EntrExer2::lstQcmQst_MouseUp(int button) {
  if (button == platform::vbRightButton) {
    if (IndexChoisi_ < 0 || IndexChoisi_ >= lstQcmQst.ListCount())
      return dit(QString::fromUtf8("Cliquez d'abord bouton gauche pour sélectionner, puis bouton droit pour "
                                   "supprimer."));
    lstQcmQst.RemoveItem(IndexChoisi_);
    IndexChoisi_ = -1;
    // Removing a row also withdraws the right answer, whichever row it came from, so the user has
    // to click in the list again to name it.
    lblRépQST.setCaption({});
    lblRépQST.setVisible(false);
    return;
  }
  IndexChoisi_ = lstQcmQst.ListIndex();
  if (IndexChoisi_ < 0)
    return;
  txtQcmQST.setText(lstQcmQst.List(IndexChoisi_));
  EnCorrection_ = true;
  // The same click has two uses. Until the QCM is closed it only loads the row for correction;
  // afterwards it also makes that row the right answer, which questionQST reads from the green
  // label.
  if (QcmFermé_) {
    lblRépQST.setCaption(lstQcmQst.List(IndexChoisi_));
    lblRépQST.setVisible(true);
  }
}

void EntrExer2::LblCmdFinQcmQST_Click() {
  lblInfoQcmQST.setCaption(QString::fromUtf8("Cliquez dans le QCM pour choisir la bonne réponse."));
  // The flag holds until the QCM option is clicked again or the panel is prepared anew. With type
  // 4 the list is thus closed once and stays ready for choosing an answer to each question.
  QcmFermé_ = true;
}

void EntrExer2::lstVoirQQST_Click() {
  IndexChoisi_ = lstVoirQQST.ListIndex();
  if (IndexChoisi_ >= 0)
    txtCorrQQST.setText(lstVoirQQST.List(IndexChoisi_));
}

// Corrects a validated question as a raw record, with "£" between its fields. RefusCorrectionQST
// compares the new text with the old row before anything is replaced; after a refusal the row is
// unchanged and the text stays in the box.
void EntrExer2::txtCorrQQST_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  if (IndexChoisi_ < 0 || IndexChoisi_ >= lstVoirQQST.ListCount())
    return;
  // Flattened before the check, so what is checked is exactly what is put in the list.
  const QString corrigé = AplatitTexte(txtCorrQQST.Text());
  if (const QString refus = RefusCorrectionQST(lstVoirQQST.List(IndexChoisi_), corrigé); !refus.isEmpty())
    return dit(refus, platform::vbExclamation);
  lstVoirQQST.setList(IndexChoisi_, corrigé);
}

// Validates the question in a fixed order: checks first, then the file on disk, then the record in
// lstVoirQQST, then the reset of the panel. An early return before the record leaves NoQuestion_
// and the input as they were, so the user can try again.
void EntrExer2::lblCmdQOKQST_Click() {
  const QuestionQST q = questionQST();
  if (const QString refus = RefusQuestionQST(q, txtQST.Text()); !refus.isEmpty())
    return dit(refus, platform::vbExclamation);
  // From here on the flattened text is used: its length is checked, the selection is checked
  // against it, and it is what goes into the file. Mixing it with the raw text would shift the
  // positions.
  const QString texte = AplatitTexte(txtQST.Text());
  if (const QString refus = RefusLongueurQST(texte); !refus.isEmpty())
    return dit(refus, platform::vbExclamation);
  if (const QString refus = RefusSélectionQST(q, texte); !refus.isEmpty())
    return dit(refus, platform::vbExclamation);
  // The answer and the list are checked along with the text and the question, because they all end
  // up in the exercise. The handler adds no message of its own when one is not accepted.
  for (const QString& t : QStringList{texte, q.question, q.réponse} + q.liste)
    if (!texteAccepté(t))
      return;
  // The first question names and creates the text file; the later ones add to it through
  // CheminTexte_. The name comes from the text itself and from the list of names already taken in
  // the class.
  if (NoQuestion_ == 1) {
    QStringList pris;
    try {
      // A folder that cannot be listed leaves the list of taken names empty and does not stop the
      // validation; a failure to create the file is caught separately below.
      pris = NomsDeLaClasse(".rtx");
    } catch (const platform::FileError&) {
    }
    const QString nom = NomTexteQST(texte, pris);
    if (nom.isEmpty())
      return dit(RefusNomQST(texte), platform::vbExclamation);
    try {
      CréeFichierTexteQST(dansLaClasse(nom + QStringLiteral(".rtx")));
    } catch (const platform::FileError&) {
      return dit(QString::fromUtf8("Le fichier du texte n'a pas pu être créé dans le dossier de la classe.\n\nLa "
                                   "question n'est pas enregistrée : vous pouvez essayer de nouveau."),
                 platform::vbCritical);
    }
    // Set only after the file has been created, so abandonneTexteQST has no path to delete when
    // the creation failed.
    NomTexte_ = nom;
    CheminTexte_ = dansLaClasse(nom + QStringLiteral(".rtx"));
  }
  // With types 1 to 3 the text may change between questions, so each question adds its own copy.
  // With type 4 it is written once: three questions give one call to AjouteTexteQST, against three
  // for the other forms.
  if (NoQuestion_ == 1 || TypeRéponse_ < 4) {
    try {
      AjouteTexteQST(CheminTexte_, NoQuestion_, texte);
    } catch (const platform::FileError&) {
      // On the first question the file is removed and its name forgotten, so a new try starts
      // again from the naming. Later on the file already holds the text of earlier questions and
      // has to stay.
      if (NoQuestion_ == 1)
        abandonneTexteQST();
      return dit(QString::fromUtf8("Le texte de la question n'a pas pu être écrit dans le dossier de la classe.\n\n"
                                   "La question n'est pas enregistrée : vous pouvez essayer de nouveau."),
                 platform::vbCritical);
    }
  }
  // Added after the text has been written, so that a listed question has its text on disk. This
  // list is what lblConsigneQST_Click stores.
  lstVoirQQST.AddItem(EnregistrementQST(q));
  lblCmdVoirQQST.setEnabled(true);
  lblCmdTerminéQST.setEnabled(true);
  if (TypeRéponse_ == 2) {
    for (int i = 0; i < 4; ++i)
      optRépClavierQST(i).setValue(false);
    TypeClavier_ = 0;
    largeurClavierQST(false);
  }
  ++NoQuestion_;
  renumméroteQST();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblRépQST, &fraRépClavierQST})
    c->setVisible(false);
  lblRépQST.setCaption({});
  if (TypeRéponse_ >= 3)
    fraQcmQST.setVisible(false);
  txtQQST.setText({});
  txtQQST.SetFocus();
  fraRépQST.setEnabled(false);
  // With type 4 the form stays chosen and the button stays usable. For the other forms the next
  // question needs a new click on an option, which enables it again.
  lblCmdQOKQST.setEnabled(TypeRéponse_ == 4);
  lblInfoQQst.setCaption(
      QString::fromUtf8("Ecrivez une nouvelle question dans le cadre jaune ou cliquez sur <Terminé>."));
  lblInfoQcmQST.setCaption({});
  // A QCM ends with its question, whereas the list of type 4 is kept: it is read again for the
  // next question and once more when the exercise is stored.
  if (TypeRéponse_ == 3)
    lstQcmQst.Clear();
  txtQcmQST.setText({});
  lstClavierQST.Clear();
  txtRépClavierQST.setText({});
  IndexChoisi_ = -1;
  EnCorrection_ = false;
}

void EntrExer2::lblCmdVoirQQST_Click() {
  fraVoirQQST.setCaption(QString::fromUtf8(
      "Pour corriger, cliquez sur la ligne, corrigez dans la fenêtre jaune et validez avec ENTREE."));
  // The review frame covers the panel from the instruction down to 60 above the buttons. Its place
  // is computed at each opening from the current layout, and the box and list then take its width
  // less equal margins.
  fraVoirQQST.Move(lblConsigneQST.Left(), lblConsigneQST.Top(), lblConsigneQST.Width(),
                   fraBoutonsQST.Top() - lblConsigneQST.Top() - 60);
  const double l = fraVoirQQST.Width() - 2 * txtCorrQQST.Left();
  txtCorrQQST.Move(txtCorrQQST.Left(), txtCorrQQST.Top(), l);
  lstVoirQQST.Move(lstVoirQQST.Left(), lstVoirQQST.Top(), l);
  txtCorrQQST.setText(insécables({"LES", "£", "SONT", "DES", "SEPARATEURS.", "N'Y", "TOUCHEZ", "PAS."}));
  // No row is chosen on opening, so pressing Enter on the warning text shown in the yellow box
  // replaces nothing.
  IndexChoisi_ = -1;
  fraVoirQQST.setVisible(true);
  fraVoirQQST.ZOrder(0);
}

void EntrExer2::lblCmdTerminéQST_Click() {
  // The exercise needs a question: its text file is named with the first.
  if (lstVoirQQST.ListCount() == 0)
    return dit(QString::fromUtf8("Aucune question n'a encore été validée.\n\nEcrivez une question, sa réponse, puis "
                                 "cliquez sur <Question No 1 OK>."),
               platform::vbExclamation);
  // The text and the question part are closed, but not the review button: the records can still be
  // corrected before they are stored.
  txtQST.setEnabled(false);
  fraQQST.setEnabled(false);
  lblCmdQOKQST.setEnabled(false);
  lblConsigneQST.setCaption(QString::fromUtf8(
      "\nVous pouvez encore corriger des éléments en cliquant sur <Voir les questions précédentes>\nMais soyez "
      "prudent car ces corrections peuvent rendre vos exercices inutilisables.\n\nSi tout vous convient, cliquez "
      "ici pour continuer."));
  // The yellow label becomes the button that stores the exercise. Its handler returns while
  // PanneauValidé_ is false, as prépareQST sets it, so an early click has no effect.
  arme(lblConsigneQST);
}

void EntrExer2::lblConsigneQST_Click() {
  if (!PanneauValidé_)
    return;
  // An absent list and an empty list are different things for LigneQST: only type 4 has a list
  // common to the questions, the other forms keep theirs inside each record.
  std::optional<QStringList> vrac;
  if (TypeRéponse_ == 4)
    vrac = common::ÉlémentsDe(lstQcmQst);
  fraVoirQQST.setVisible(false);
  // The line is built from lstVoirQQST as it stands now, corrections included, so this must come
  // before videQST empties the list.
  stocke(fraQST, lblConsigneQST, LigneQST(NomTexte_, common::ÉlémentsDe(lstVoirQQST), vrac));
  // The stored exercise owns its text file now.
  NomTexte_.clear();
  CheminTexte_.clear();
  videQST();
}

void EntrExer2::lblCmdQuitterQST_Click() {
  if (MsgBox(QString::fromUtf8("Etes-vous sûr(e) de vouloir quitter < Questions sur un texte >?\n\nSi vous cliquez "
                               "sur < OUI >, vous allez perdre les données de < Questions sur un texte >."),
             platform::vbYesNo | platform::vbExclamation, QStringLiteral("ATTENTION")) != platform::vbYes)
    return;
  // Nothing has been changed before this point, so answering no leaves the work intact. After a
  // yes the controls are emptied and hidden, and the unfinished text file is deleted last.
  videQST();
  désarme(lblConsigneQST);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblCommEx, &fraQST, &lblCmdVoirEx,
                                                                         &lblExplicExer, &fraVoirQQST})
    c->setVisible(false);
  abandonneTexteQST();
}

// Used after a failed first write and on quitting. An empty path means that there is nothing to
// delete, either because no question has been validated or because the exercise has been stored
// and its name cleared.
void EntrExer2::abandonneTexteQST() {
  if (CheminTexte_.isEmpty())
    return;
  try {
    platform::removeFile(CheminTexte_);
  } catch (const platform::FileError&) {
    // A file that cannot be removed stays, unused: no exercise names it.
  }
  // Forgotten even when the removal failed, so the next exercise does not go on writing to that
  // file.
  NomTexte_.clear();
  CheminTexte_.clear();
}

} // namespace revision
