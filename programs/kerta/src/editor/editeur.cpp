/*
 * Builds the teacher's workspace for creating, completing, viewing, printing and saving a series
 * of sentences, and carries each entry from the keyboard to the series held in memory by module().
 * A loose sentence goes from Enter to the choice of a word, its variants, its intruders and then
 * RangePh; a story sentence goes from Enter straight to RangePh, and sense questions branch off in
 * PrépareEntréePh. The steps share the working fields, counts and lists, which must be filled
 * before RangePh stores them at NoPhraseSaisie. The caller then raises NbPhrases before
 * PhraseSuivante asks for another sentence or saves. The correction panel stores through the same
 * RangePh but leaves NbPhrases alone.
 */
#include "editor/editeur.h"

#include "kerta1.h"
#include "kerta2.h"
#include "module.h"

#include "common/ecrans.h"
#include "common/finresultats.h"
#include "common/impression.h"
#include "common/records.h"
#include "common/scaling.h"
#include "common/startform.h"
#include "platform/appearance.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

namespace kerta {
namespace {

using platform::MsgBox;
using platform::u;

// The order is that of the rows in lstTypePh, and PrépareEntréePh also indexes this table with the
// type of the series. Rows 0 and 1 must therefore stay equal to the type numbers they stand for.
const char* const kTypes[] = {"des phrases en vrac", "une petite histoire", "des questions de sens"};

// The limits are written out in this text, so a change to a constant such as kNbRéponses or
// kMaxQuestions has to be carried over here by hand.
const char kExplications[] =
    "   C R E A T I O N     D E      S E R I E S    D E     P H R A S E S\r\n\r\n"
    "  Ce qui est appelé SERIE DE PHRASES pourra être, selon votre choix :\r\n"
    " - des phrases en vrac,\r\n - une petite histoire,\r\n - des questions de sens.\r\n\r\n"
    "   Il existera un certain nombre de contraintes :\r\n\r\n"
    " - phrases en vrac   :\r\n"
    "                          > elles devront avoir entre 10 et 20 mots.\r\n"
    "                          > vous pourrez faire varier un mot.\r\n"
    "                          > vous pourrez inclure des intrus.\r\n\r\n"
    " - petite histoire   :\r\n"
    "                          > les phrases auront entre 10 et 20 mots.\r\n"
    "                          > il n'y aura ni variante, ni intrus.\r\n\r\n"
    " - questions de sens :\r\n"
    "                          > le nombre de mots ne sera pas limité à 20.\r\n"
    "                          > vous pourrez prévoir 3 questions par phrase.\r\n"
    "                          > chaque question devra avoir obligatoirement 6 réponses possibles.\r\n\r\n"
    "   Des explications plus détaillées illustrées d'exemples vous seront fournies\r\n"
    "   au fur et à mesure de vos besoins.";

// Dresses a label as a button. It starts hidden and grows with its caption, which is why the
// captions carry blanks on both sides. The handlers set in the constructor give it a border while
// the mouse is over it.
void boutonLabel(platform::Label& l, const QString& caption, double left, double top) {
  l.setCaption(caption);
  l.setBackColor(platform::RGB(128, 0, 0));
  l.setForeColor(platform::vbWhite);
  platform::setFont(l, QStringLiteral("Arial"), 12, true);
  l.setAutoSize(true);
  l.setAlignment(platform::vbCenter);
  l.Move(left, top);
  l.setVisible(false);
}

// Both bounds are included and each word is followed by a blank. From "Le", "chat", "dort", bounds
// 0 and 1 give "Le chat "; when the first bound passes the second, as with 0 and -1, the result is
// empty.
QString motsJoints(const QStringList& mots, int de, int à) {
  QString t;
  for (int i = de; i <= à; ++i)
    t += mots[i] + QLatin1Char(' ');
  return t;
}

} // namespace

// Creates the controls in design measures, hides the panels and connects the handlers. What
// depends on the screen or on a loaded series waits for Form_Load and lblChoix_Click.
Utilitaire::Utilitaire() : platform::Form(QStringLiteral("Utilitaire")) {
  setCaption(u("Création de séries de phrases"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::RGB(128, 255, 128));

  fraChoix.setCaption(QStringLiteral("Votre choix"));
  fraChoix.setBackColor(platform::RGB(128, 64, 64));
  fraChoix.setForeColor(platform::vbWhite);
  platform::setFont(fraChoix, QStringLiteral("Arial"), 14.25);
  fraChoix.Move(0, 1000, 3855, 4455);
  fraChoix.setVisible(false);
  lblChoix(0).Move(360, 360, 3255, 375);
  lblChoix(0).setAlignment(platform::vbCenter);
  platform::setFont(lblChoix(0), QStringLiteral("Arial"), 9.75);
  imaRetourChoix.Move(240, 3000, common::kCellRetour.width, common::kCellRetour.height);
  common::relieRetour(imaRetourChoix, [this] { imaRetourChoix_Click(); });

  txtInfos.Move(0, 0, 9495, 495);
  txtInfos.setMultiLine(true);
  txtInfos.setLocked(true);
  txtInfos.setForeColor(platform::RGB(0, 0, 255));
  platform::setFont(txtInfos, QStringLiteral("Arial"), 6.75, true);
  txtInfos.setVisible(false);
  cmdAToutFaire.Move(0, 6960, 2055, 735);
  cmdAToutFaire.setVisible(false);
  boutonLabel(lblCmdAnnuler, QStringLiteral("   Annuler   "), 120, 5760);
  boutonLabel(lblCmdSauver, QStringLiteral("   Enregistrer   "), 7320, 5760);
  // The save stays closed until enableSave reports something to store.
  lblCmdSauver.setEnabled(false);
  lblExpliquer.Move(1560, 5280, 5775, 735);
  lblExpliquer.setBackColor(platform::RGB(255, 255, 128));
  lblExpliquer.setBorderStyle(1);
  platform::setFont(lblExpliquer, QStringLiteral("Arial"), 6);
  lblExpliquer.setVisible(false);

  fraCréation.setCaption(u("Création d'une nouvelle série de phrases"));
  fraCréation.setBackColor(platform::RGB(128, 255, 128));
  fraCréation.setVisible(false);
  fraTypePh.setCaption(QStringLiteral("Votre série de phrases sera ..."));
  fraTypePh.setBackColor(platform::RGB(192, 255, 192));
  fraTypePh.setVisible(false);
  for (const char* t : kTypes)
    lstTypePh.AddItem(u(t));
  lblTypePh.setCaption(QStringLiteral("Phrases en vrac  : comme ANIMAUX\nPetite histoire  : comme LOIR\n"
                                      "Questions de sens  : comme QUESTIONS DE SENS 1"));
  lblTypePh.setBorderStyle(1);
  fraEntréePh.Move(120, 240, 9255, 735);
  fraEntréePh.setBackColor(platform::RGB(255, 255, 128));
  fraEntréePh.setVisible(false);
  txtEntréePh.Move(120, 240, 9015, 375);
  platform::setFont(txtEntréePh, QStringLiteral("Arial"), 8.25, true);
  txtSuivi.setMultiLine(true);
  txtSuivi.setLocked(true);
  txtSuivi.setBackColor(platform::RGB(0, 255, 0));
  txtSuivi.setVisible(false);
  fraMotVar.setCaption(QStringLiteral("Quel mot doit varier?"));
  fraMotVar.Move(6480, 960, 3015, 4455);
  fraMotVar.setVisible(false);
  lstMots.Move(120, 240, 1815, 3840);
  cmdVarNon.setCaption(QStringLiteral("Pas de variante"));
  cmdVarNon.Move(2040, 1680, 855, 855);
  fraVarEcrit.setCaption(QStringLiteral("Ecrivez votre variante dans le cadre bleu et pressez ENTREE."));
  fraVarEcrit.setBackColor(platform::RGB(255, 255, 128));
  fraVarEcrit.Move(120, 1080, 6135, 2415);
  fraVarEcrit.setVisible(false);
  lblVarPhIncomplète.Move(120, 240, 5895, 375);
  txtVarEcrit.Move(120, 720, 2400, 375);
  txtVarEcrit.setBackColor(platform::RGB(0, 255, 255));
  lstVar.Move(2640, 720, 1800, 1000);
  cmdVarOk.setCaption(u("D'accord avec cette variante."));
  cmdVarOk.Move(4560, 720, 1455, 495);
  cmdVarOk.setVisible(false);
  cmdVarSupp.setCaption(QStringLiteral("Supprimer cette variante."));
  cmdVarSupp.Move(4560, 1260, 1455, 495);
  cmdVarSupp.setVisible(false);
  lblVarPhComplète.Move(120, 1920, 5895, 375);
  fraIntrus.setCaption(u("Ecrivez dans le cadre bleu un intrus pour la phrase ci-dessous. ( 2 intrus au max.)"));
  fraIntrus.setBackColor(platform::RGB(255, 255, 128));
  fraIntrus.Move(120, 3600, 6135, 1695);
  fraIntrus.setVisible(false);
  lblIntrus.Move(120, 240, 5895, 375);
  txtEcritIntrus.Move(120, 720, 2400, 375);
  txtEcritIntrus.setBackColor(platform::RGB(0, 255, 255));
  lstIntrus.Move(2640, 720, 1800, 735);
  cmdIntrusNon.setCaption(QStringLiteral("Pas d'intrus"));
  cmdIntrusNon.Move(4560, 720, 1455, 495);

  txtVoirSérie.setMultiLine(true);
  txtVoirSérie.setLocked(true);
  txtVoirSérie.setScrollBars(2);
  txtVoirSérie.setVisible(false);
  fraImprimer.setCaption(u("Impression d'une série de phrases"));
  fraImprimer.setVisible(false);
  optImprTout.setCaption(u("Toutes les données entrées"));
  optImprTout.Move(360, 480, 2415, 495);
  optImprTout.setValue(true);
  optImprPh.setCaption(QStringLiteral("Les phrases seules"));
  optImprPh.Move(360, 1080, 2295, 495);
  lblImprExplic.Move(240, 2040, 2535, 1455);
  lblImprExplic.setBackColor(platform::RGB(255, 255, 128));
  lblImprExplic.setBorderStyle(1);
  lblImprExplic.setWordWrap(true);
  cmdImprVoir.setCaption(QStringLiteral("Voir avant d'imprimer"));
  cmdImprVoir.Move(240, 3960, 2535, 615);
  cmdImprLancer.setCaption(QStringLiteral("Lancer l'impression"));
  cmdImprLancer.Move(240, 5040, 2535, 615);
  txtImprPh.setMultiLine(true);
  txtImprPh.setScrollBars(2);
  txtImprPh.Move(3000, 240, 6375, 5535);

  mnuCréCor.setCaption(QStringLiteral("&Créer/Corriger une série de phrases"));
  mnuCréCor.setEnabled(false);
  mnuNelleSérie.setCaption(u("&Nouvelle série de phrases"));
  mnuCharger.setCaption(u("C&harger une série existante"));
  mnuVoirSérie.setCaption(u("&Voir la série  "));
  mnuCompléter.setCaption(u("Com&pléter la série "));
  mnuCorriger.setCaption(QStringLiteral("C&orriger"));
  mnuImprimer.setCaption(QStringLiteral("&Imprimer"));
  // These four act on a series in memory, so they open only when metMenusDeSérie finds one loaded
  // or once a first sentence has been entered.
  for (platform::Menu* m : {&mnuVoirSérie, &mnuCompléter, &mnuCorriger, &mnuImprimer})
    m->setEnabled(false);
  mnuExpliquer.setCaption(QStringLiteral("&Explications"));
  mnuExpliquer.setEnabled(false);

  lblCmdAnnuler.Click = [this] { lblCmdAnnuler_Click(); };
  lblCmdSauver.Click = [this] { lblCmdSauver_Click(); };
  // The mouse over the label draws its border; Form_MouseMove takes it off once the mouse is over
  // the form again.
  lblCmdAnnuler.MouseMove = [this](int, int, double, double) { lblCmdAnnuler.setBorderStyle(1); };
  lblCmdSauver.MouseMove = [this](int, int, double, double) { lblCmdSauver.setBorderStyle(1); };
  cmdAToutFaire.Click = [this] {
    cmdAToutFaire.setVisible(false);
    if (InfosAffichées)
      txtInfos.setVisible(false);
  };
  mnuCréCor.Click = [this] { mnuCréCor_Click(); };
  mnuNelleSérie.Click = [this] { mnuNelleSérie_Click(); };
  mnuCharger.Click = [this] { mnuCharger_Click(); };
  mnuCompléter.Click = [this] { mnuCompléter_Click(); };
  mnuExpliquer.Click = [this] { mnuExpliquer_Click(); };
  mnuVoirSérie.Click = [this] { mnuVoirSérie_Click(); };
  mnuImprimer.Click = [this] { mnuImprimer_Click(); };
  cmdImprVoir.Click = [this] { cmdImprVoir_Click(); };
  cmdImprLancer.Click = [this] { cmdImprLancer_Click(); };
  lstTypePh.Click = [this] { lstTypePh_Click(); };
  txtEntréePh.KeyPress = [this](int& k) { txtEntréePh_KeyPress(k); };
  lstMots.Click = [this] { lstMots_Click(); };
  cmdVarNon.Click = [this] { cmdVarNon_Click(); };
  txtVarEcrit.KeyPress = [this](int& k) { txtVarEcrit_KeyPress(k); };
  lstVar.Click = [this] { lstVar_Click(); };
  cmdVarOk.Click = [this] { cmdVarOk_Click(); };
  cmdVarSupp.Click = [this] { cmdVarSupp_Click(); };
  txtEcritIntrus.KeyPress = [this](int& k) { txtEcritIntrus_KeyPress(k); };
  cmdIntrusNon.Click = [this] { cmdIntrusNon_Click(); };
  mnuCorriger.Click = [this] { mnuCorriger_Click(); };

  // The panels for sense questions and for corrections are built by their own methods, still in
  // design measures, before Form_Load adapts the form.
  construitQuestionsDeSens();
  construitCorrection();
}

// The form is adapted to the screen first, because the lines below compute places from the
// controls' current sizes. The second choice label is then loaded from the first, and the frame is
// fitted around both.
void Utilitaire::Form_Load() {
  common::AdapteEcran(*this, 1);
  fraChoix.Move((Width() - fraChoix.Width()) / 2, 1000);
  fraChoix.setVisible(true);
  lblChoix.Load(1);
  const char* const choix[] = {"Créer/Corriger une série de phrases", "Explication de la création"};
  for (int i = 0; i < 2; ++i) {
    platform::Label& l = lblChoix(i);
    // Label 0 stays where it is and label 1 goes one height and a gap of 200 lower: in design
    // measures 360 + 375 + 200 = 935.
    l.Move(l.Left(), lblChoix(0).Top() + i * (lblChoix(0).Height() + 200));
    l.setCaption(u(choix[i]));
    l.setBackColor(platform::QBColor(10));
    l.setVisible(true);
    l.Click = [this, i] { lblChoix_Click(i); };
    // l is a reference to the control itself, so capturing it by reference still holds after the
    // loop has ended.
    l.MouseMove = [&l](int, int, double, double) { l.setBorderStyle(1); };
  }
  // The return picture stands under the choices rather than over them.
  fraChoix.setHeight(2 * lblChoix(0).Height() + lblChoix(1).Top() + imaRetourChoix.Height() + 200);
  // With the height set above, the picture's top comes to twice a label's height plus the top of
  // label 1: in design measures 750 + 935 = 1685, below that label's end at 1310.
  imaRetourChoix.setTop(fraChoix.Height() - imaRetourChoix.Height() - 200);
  fraChoix.MouseMove = [this](int, int, double, double) {
    lblChoix(0).setBorderStyle(0);
    lblChoix(1).setBorderStyle(0);
    imaRetourChoix.setBorderStyle(0);
  };
}

void Utilitaire::Form_MouseMove(int, int, double, double) {
  lblCmdAnnuler.setBorderStyle(0);
  lblCmdSauver.setBorderStyle(0);
}

// Choice 1 opens only the explanations, with the cancel label as the way out and the creation menu
// still closed. Choice 0 opens the whole workspace.
void Utilitaire::lblChoix_Click(int index) {
  fraChoix.setVisible(false);
  Module& m = module();
  if (index == 1) {
    mnuExpliquer.setEnabled(true);
    mnuExpliquer_Click();
    lblCmdAnnuler.setVisible(true);
    return;
  }
  mnuCréCor.setEnabled(true);
  lblCmdAnnuler.setVisible(true);
  lblCmdSauver.setVisible(true);
  m.ModeEditeur = 1;
  metMenusDeSérie();
  // The message comes only when a series is loaded and has a short name; a new workspace opens
  // without it.
  if (m.SérieChargée == 1 && !m.NomCourt.isEmpty())
    MsgBox(u("Cliquez sur Créer/Corriger pour Voir, Compléter, Corriger ou Imprimer cette série. "),
           platform::vbOKOnly, m.TitreThème + QStringLiteral(" : chargé."));
  // This loads new control elements, so it must run once for each form. The choice frame hidden
  // above keeps the label from being clicked a second time.
  préparePlacesCorrectionQds();
  // The buttons are placed from the bottom of the form, and the explanation label is then set so
  // that its lower edge meets theirs.
  lblCmdAnnuler.setTop(Height() - 4 * lblCmdAnnuler.Height());
  lblCmdSauver.setTop(lblCmdAnnuler.Top());
  lblExpliquer.setTop(lblCmdAnnuler.Top() + lblCmdAnnuler.Height() - lblExpliquer.Height());
}

// The items of a loaded series, or the creation of a new one.
void Utilitaire::metMenusDeSérie() {
  const bool chargée = module().SérieChargée == 1;
  mnuNelleSérie.setEnabled(!chargée);
  for (platform::Menu* m : {&mnuVoirSérie, &mnuCompléter, &mnuCorriger, &mnuImprimer})
    m->setEnabled(chargée);
}

void Utilitaire::imaRetourChoix_Click() { Unload(); }

void Utilitaire::mnuExpliquer_Click() {
  fraCréation.setVisible(false);
  txtVoirSérie.setVisible(false);
  fraImprimer.setVisible(false);
  // The text stops at the top of the cancel label, which must stay in reach while the explanations
  // are shown.
  txtInfos.setHeight(lblCmdAnnuler.Top());
  txtInfos.setText(u(kExplications));
  txtInfos.setVisible(true);
  // lblCmdAnnuler_Click and the return button read this to know that the explanations may need
  // hiding.
  InfosAffichées = true;
  cmdAToutFaire.setCaption(QStringLiteral("<< R E T O U R "));
  cmdAToutFaire.setVisible(true);
  cmdAToutFaire.SetFocus();
}

// Clears the workspace of its panels and opens the menus that fit the present state. Loading is
// allowed again here because mnuNelleSérie_Click and lstTypePh_Click close it.
void Utilitaire::mnuCréCor_Click() {
  mnuCharger.setEnabled(true);
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&txtVoirSérie, &fraQds, &FraCorr, &fraCréation, &fraImprimer,
                                                 &fraCorrQds})
    c->setVisible(false);
  metMenusDeSérie();
}

// The series list serves the editor: the series picked there is loaded and
// a fresh editor opens over it.
void Utilitaire::mnuCharger_Click() {
  mnuNelleSérie.setEnabled(false);
  for (platform::Menu* m : {&mnuVoirSérie, &mnuCompléter, &mnuImprimer, &mnuCorriger})
    m->setEnabled(true);
  // The mark is kept in the module and not in the form, so it outlives the Unload below and the
  // next editor finds it.
  module().SérieChargée = 1;
  Unload();
  common::ensuiteMontre<Kerta2>();
}

void Utilitaire::mnuVoirSérie_Click() {
  fraImprimer.setVisible(false);
  txtVoirSérie.Move(100, 100, 9000 * common::RapportX, 6000 * common::RapportY);
  // The text is made from the series in memory at each call, so corrections not yet saved are
  // shown too.
  txtVoirSérie.setText(texteVue(module().série));
  txtVoirSérie.setVisible(true);
}

void Utilitaire::mnuImprimer_Click() {
  txtVoirSérie.setVisible(false);
  txtImprPh.setText({});
  fraImprimer.Move(0, 0, txtImprPh.Left() + txtImprPh.Width() + 200, txtImprPh.Top() + txtImprPh.Height() + 200);
  fraImprimer.setCaption(QStringLiteral(" Impression de la série ") + module().TitreThème);
  lblImprExplic.setCaption(u("\nTOUT imprimer, c'est imprimer non seulement les phrases, mais aussi, selon le type "
                             "de la série, les variantes, les intrus, les questions, les réponses..."));
  // Printing is offered only after the preview, because cmdImprVoir_Click is what fills TexteImpr.
  // A text left from an earlier opening is thus replaced before it can be printed.
  cmdImprLancer.setVisible(false);
  fraImprimer.setVisible(true);
}

void Utilitaire::cmdImprVoir_Click() {
  cmdImprLancer.setVisible(true);
  // The choice between all the data and the sentences alone is read here. Changing the option
  // afterwards has no effect on the print until the preview is asked for again.
  TexteImpr = texteImpression(module().série, module().TitreThème, optImprTout.Value());
  txtImprPh.setText(TexteImpr);
}

// Prints the text prepared from memory: nothing is read again, so
// corrections not yet saved stay as they are.
void Utilitaire::cmdImprLancer_Click() {
  if (!common::ImprimantePrête())
    return;
  // The pages come from TexteImpr and not from the box, so anything typed into the preview does
  // not reach the paper.
  const std::vector<QStringList> pages = pagesImprimées(TexteImpr);
  common::DocumentImprimé::imprime([&pages](common::DocumentImprimé& d) {
    for (size_t p = 0; p < pages.size(); ++p) {
      // The break comes before each page but the first, which avoids a blank sheet at either end.
      if (p > 0)
        d.NewPage();
      for (const QString& ligne : pages[p])
        d.Print(ligne);
    }
  });
}

void Utilitaire::lblCmdAnnuler_Click() {
  if (InfosAffichées)
    txtInfos.setVisible(false);
  txtVoirSérie.setVisible(false);
  // The question is asked only when something is unsaved, and any answer but Yes keeps the editor
  // open.
  if (sauvegarde_.SaisieEnCours &&
      MsgBox(u("Vous allez perdre ce que vous avez entré. Souhaitez-vous vraiment arrêter?"), platform::vbYesNo,
             QStringLiteral("ATTENTION")) != platform::vbYes)
    return;
  quitte();
}

// Outside the teacher mode the editor just closes and forgets that a series was loaded. In teacher
// mode it hands a return record to the launcher through the clipboard and ends the whole program.
void Utilitaire::quitte() {
  Module& m = module();
  if (m.départ.teacherMode != 1) {
    m.SérieChargée = 0;
    Unload();
    return;
  }
  common::StartRecord retour = m.départ.record;
  // The record started from may name a pupil; those fields are emptied and the teacher's class
  // folder put in, so that the launcher gets the teacher's own return.
  retour.pupilName.clear();
  retour.pupilCode.clear();
  retour.classFolder = m.départ.teacherClassFolder;
  platform::Clipboard::SetText(common::returnRecord(retour, QStringLiteral("0")));
  // The record must be on the clipboard before the launcher starts. If the launcher does not
  // start, nothing is unloaded and the editor stays usable.
  if (!common::startLauncher())
    return;
  Unload();
  if (m.accueil)
    m.accueil->Unload();
  platform::EndProgram();
}

void Utilitaire::lblCmdSauver_Click() { sauve(); }

// Only a control passing the right edge is changed, and only in width: at left 0, a width of 9695
// on a form 9000 wide becomes 9000.
void Utilitaire::dansLaLargeur(platform::Control& c) {
  if (c.Left() + c.Width() > ScaleWidth())
    c.setWidth(ScaleWidth() - c.Left());
}

// Something not yet saved: the save is offered and leaving asks first.
void Utilitaire::enableSave() {
  sauvegarde_.SaisieEnCours = true;
  lblCmdSauver.setEnabled(true);
}

// On a true result the save button closes and the panels stay as they are. On a false one the
// creation panels are hidden and the button stays open, so the save can be asked for again.
void Utilitaire::sauve() {
  if (sauveSérie(module(), sauvegarde_)) {
    lblCmdSauver.setEnabled(false);
    return;
  }
  fraCréation.setVisible(false);
  lblExpliquer.setVisible(false);
}

void Utilitaire::mnuNelleSérie_Click() {
  for (platform::Menu* m : {&mnuVoirSérie, &mnuCharger, &mnuCompléter, &mnuImprimer, &mnuCorriger})
    m->setEnabled(false);
  Module& m = module();
  // The series in memory is replaced by an empty one at once, before a type is chosen. Clearing
  // SérieChargée also makes PrépareEntréePh title the frame as a creation and not as a completion.
  m.série = Série{};
  m.SérieChargée = 0;
  fraCréation.Move(0, 0, fraMotVar.Width() + fraMotVar.Left() + 200, fraMotVar.Height() + fraMotVar.Top() + 200);
  dansLaLargeur(fraCréation);
  fraCréation.setVisible(true);
  fraEntréePh.setVisible(false);
  txtSuivi.setVisible(false);
  // These places are set after the form was adapted to the screen, so the ratio has to be applied
  // here by hand.
  fraTypePh.Move(480, 600, 5415 * common::RapportX, 2295 * common::RapportY);
  lstTypePh.Move(1580, 360, 2535 * common::RapportX, 750 * common::RapportY);
  lblTypePh.Move(240, 1200 * common::RapportY, 4935 * common::RapportX, 855 * common::RapportY);
  lstTypePh.setListIndex(-1);
  fraTypePh.setVisible(true);
}

void Utilitaire::lstTypePh_Click() {
  const int choix = lstTypePh.ListIndex();
  if (choix < 0 ||
      MsgBox(lstTypePh.List(choix), platform::vbOKCancel, QStringLiteral("VOTRE CHOIX EST...")) != platform::vbOK)
    return;
  Module& m = module();
  // Rows 0 and 1 are stored as the type as they stand; row 2 is translated, because the type of
  // sense questions has its own constant.
  m.série.TypeSérie = int16_t(choix == 2 ? kQuestionsDeSens : choix);
  fraTypePh.setVisible(false);
  mnuNelleSérie.setEnabled(false);
  mnuCharger.setEnabled(false);
  // NoPhraseSaisie is the sentence being entered and NbPhrases the number stored, so the first
  // runs one ahead of the second throughout the entry.
  NoPhraseSaisie = 1;
  m.série.NbPhrases = 0;
  PrépareEntréePh();
}

void Utilitaire::mnuCompléter_Click() {
  Module& m = module();
  if (m.série.NbPhrases >= kMaxPhrases) {
    MsgBox(u("Cette série a déjà 50 phrases : on ne peut plus en ajouter."), platform::vbOKOnly,
           QStringLiteral("MAXIMUM ATTEINT"));
    return;
  }
  txtEntréePh.setText({});
  m.SérieChargée = 1;
  // Entry resumes after the last stored sentence: with 12 in the series, the next is number 13.
  // The limit tested above keeps this number within kMaxPhrases.
  NoPhraseSaisie = int16_t(m.série.NbPhrases + 1);
  txtVoirSérie.setVisible(false);
  fraCorrQds.setVisible(false);
  fraImprimer.setVisible(false);
  fraCréation.setVisible(true);
  PrépareEntréePh();
  enableSave();
}

// Opens the entry of sentence NoPhraseSaisie, both for a new series and for one being completed.
// The type must be set before the call, since it decides the panel.
void Utilitaire::PrépareEntréePh() {
  const Module& m = module();
  const Série& s = m.série;
  if (s.TypeSérie == kQuestionsDeSens) {
    DébutQuestionsDeSens();
    return;
  }
  fraQds.setVisible(false);
  // kTypes can be indexed by the type here because sense questions have already left the method.
  fraCréation.setCaption(m.SérieChargée == 1 ? QStringLiteral("Compléter la série ") + m.TitreThème
                                              : u("Création d'une série de phrases de type : ") +
                                                    u(kTypes[s.TypeSérie]));
  fraEntréePh.setCaption(QStringLiteral("Ecrivez la phrase No") + platform::numberText(NoPhraseSaisie) +
                         u(" et pressez ENTREE. (N'oubliez pas le point final.) Pour corriger, sauvegardez d'abord."));
  fraEntréePh.setVisible(true);
  if (s.TypeSérie == kEnVrac) {
    txtSuivi.setVisible(false);
    return;
  }
  txtSuivi.Move(100, 1000 * common::RapportY, 9255 * common::RapportX, 5000 * common::RapportY);
  // A story sentence is stored whole in FinPh, so joining those gives the text so far, which the
  // teacher sees while writing the next one.
  QString histoire = QStringLiteral("   ");
  for (int i = 1; i <= s.NbPhrases; ++i)
    histoire += s.FinPh[i] + QLatin1Char(' ');
  txtSuivi.setText(histoire);
  txtSuivi.setVisible(true);
  txtEntréePh.SetFocus();
}

// On Enter the sentence is given a final mark if it lacks one and is then cut into words. A story
// sentence that passes is stored at once; a loose one waits for the choice of the word that
// varies.
void Utilitaire::txtEntréePh_KeyPress(int& keyAscii) {
  if (!toucheEntrée(keyAscii))
    return;
  sauvegarde_.SaisieEnCours = true;
  QString ph = txtEntréePh.Text().trimmed();
  if (ph.isEmpty())
    return;
  if (!QStringLiteral(".?!").contains(ph.back()))
    ph += QLatin1Char('.');
  txtEntréePh.setText(ph);
  // The mark is kept apart because the cut words do not carry it; RangePh needs it to close a
  // sentence rebuilt from them.
  MarqueFinale = ph.back();
  Série& s = module().série;
  if (s.TypeSérie == kQuestionsDeSens)
    return;
  fraVarEcrit.setVisible(false);
  lstMots.Clear();
  const bool gardée = AnalysePh(ph, false, découpage_);
  if (s.TypeSérie == kEnVrac) {
    AffExplication(1);
    // A loose sentence that was not kept shows no words to choose from, so it stays in its box to
    // be corrected and entered again.
    if (gardée) {
      for (const QString& mot : découpage_.mots)
        lstMots.AddItem(mot);
      fraMotVar.setCaption(QStringLiteral("Lequel de ces ") + platform::numberText(découpage_.NbMots()) +
                           QStringLiteral(" mots doit varier?"));
      fraMotVar.setVisible(true);
    }
    return;
  }
  if (!gardée)
    return;
  PhDroite = ph;
  // RangePh writes at NoPhraseSaisie and does not count the sentence. The count is raised before
  // PhraseSuivante, which compares it with the maximum and may save at once.
  RangePh();
  ++s.NbPhrases;
  txtSuivi.setText(txtSuivi.Text() + QLatin1Char(' ') + ph);
  PhraseSuivante();
}

void Utilitaire::lstMots_Click() {
  const int k = lstMots.ListIndex();
  if (k < 0)
    return;
  const QStringList& mots = découpage_.mots;
  // With "La grippe de Cécile est finie" and Cécile picked, k is 3: the left part is "La grippe de
  // " and the right part "est finie ". With the first word picked the bounds are 0 and -1, and the
  // left part is empty.
  PhGauche = motsJoints(mots, 0, k - 1);
  PhDroite = motsJoints(mots, k + 1, int(mots.size()) - 1);
  MotVariable = mots[k];
  fraVarEcrit.setVisible(true);
  lblVarPhIncomplète.setCaption(PhGauche + QStringLiteral(".......... ") + PhDroite);
  txtVarEcrit.SetFocus();
}

void Utilitaire::cmdVarNon_Click() {
  fraMotVar.setVisible(false);
  fraEntréePh.setVisible(false);
  fraVarEcrit.setVisible(false);
  PhGauche.clear();
  MotVariable.clear();
  // Without a varying word the whole sentence, final mark included, goes into the right part; the
  // empty MotVariable tells RangePh to store it uncut.
  PhDroite = txtEntréePh.Text();
  NbVarPhrase = 0;
  lstVar.Clear();
  AffExplication(2);
  EntréeIntrus();
}

void Utilitaire::txtVarEcrit_KeyPress(int& keyAscii) {
  // The first key typed already hides the word list and the sentence, so the cut can no longer
  // change under a variant being written.
  fraMotVar.setVisible(false);
  fraEntréePh.setVisible(false);
  if (!toucheEntrée(keyAscii))
    return;
  const QString variante = txtVarEcrit.Text().trimmed();
  if (variante.isEmpty())
    return;
  lblVarPhComplète.setCaption(PhGauche + variante + QLatin1Char(' ') + PhDroite);
  cmdVarOk.setVisible(true);
  // NbVarPhrase counts only the variants accepted with OK, so it is also the row of the one still
  // pending. With 2 accepted, a first Enter adds row 2 and a second Enter before OK overwrites
  // that row. When correcting, the row picked in the list is replaced.
  const int place = CorrigeVariante ? lstVar.ListIndex() : NbVarPhrase;
  if (place < lstVar.ListCount())
    lstVar.setList(place, variante);
  else
    lstVar.AddItem(variante);
  // The full sentence is cut into a local object, so découpage_ keeps the words of the sentence
  // first entered.
  Découpage essai;
  AnalysePh(lblVarPhComplète.Caption(), true, essai);
}

void Utilitaire::lstVar_Click() {
  if (lstVar.ListIndex() < 0)
    return;
  cmdVarSupp.setVisible(true);
  cmdVarOk.setVisible(true);
  txtVarEcrit.setText(lstVar.Text());
  // From here the next Enter replaces the picked row and cmdVarOk_Click does not raise the count.
  CorrigeVariante = true;
}

void Utilitaire::cmdVarOk_Click() {
  cmdVarOk.setVisible(false);
  cmdVarSupp.setVisible(false);
  // A corrected variant was counted when it was first accepted, so only a new one raises the
  // count.
  if (!CorrigeVariante)
    ++NbVarPhrase;
  CorrigeVariante = false;
  // At the fourth variant the question about another one is skipped and the entry goes on to the
  // intruders.
  if (NbVarPhrase == 4) {
    MsgBox(u("Vous avez entré le maximum de variantes pour cette phrase."), platform::vbOKOnly,
           QStringLiteral("4 VARIANTES AU PLUS."));
    finVariantes();
    return;
  }
  txtVarEcrit.setText({});
  lblVarPhComplète.setCaption({});
  autreVariante();
}

void Utilitaire::cmdVarSupp_Click() {
  CorrigeVariante = false;
  if (lstVar.ListIndex() >= 0)
    lstVar.RemoveItem(lstVar.ListIndex());
  txtVarEcrit.setText({});
  // The count is taken again from the list, so that it matches the rows left after the removal.
  NbVarPhrase = lstVar.ListCount();
  cmdVarSupp.setVisible(false);
  cmdVarOk.setVisible(false);
  autreVariante();
}

// Yes leaves the variant entry open; No goes on to the intruders.
void Utilitaire::autreVariante() {
  if (MsgBox(u("Souhaitez-vous entrer une autre variante pour cette phrase ou corriger une variante existante? "
               "Si vous cliquez sur NON, l'entrée de variantes s'achèvera."),
             platform::vbYesNo, QStringLiteral("UNE AUTRE VARIANTE?")) == platform::vbNo)
    finVariantes();
}

void Utilitaire::finVariantes() {
  AffExplication(2);
  EntréeIntrus();
}

void Utilitaire::AffExplication(int NoExplication) {
  static const char* const kTextes[] = {
      "",
      "   Supposez que votre phrase soit : La grippe de Cécile est finie.\n"
      "   Vous pouvez remplacer Cécile par Thomas, mon frère, ma petite soeur.\n"
      "   Vous pouvez choisir jusqu'à 4 variantes par phrase.",
      "  Un INTRUS est un mot qui n'a rien à voir avec la phrase.\n"
      "  Exemple : les mots CIEL, LE, BLEU, SERINGUE, EST forment la phrase :\n"
      "  Le ciel est bleu. SERINGUE est un intrus."};
  // Text 1 is about variants and text 2 about intruders; any other number falls back on the empty
  // text and stays inside the table.
  lblExpliquer.setCaption(u(kTextes[NoExplication == 1 || NoExplication == 2 ? NoExplication : 0]));
  lblExpliquer.setVisible(true);
}

void Utilitaire::EntréeIntrus() {
  // Only the count is reset here. The list itself is emptied by RangePh after each sentence
  // stored.
  NbIntrusPhrase = 0;
  fraVarEcrit.setVisible(false);
  fraIntrus.setVisible(true);
  lblIntrus.setCaption(txtEntréePh.Text());
  txtEcritIntrus.setText({});
  txtEcritIntrus.SetFocus();
  cmdIntrusNon.setCaption(QStringLiteral("Pas d'intrus"));
}

void Utilitaire::txtEcritIntrus_KeyPress(int& keyAscii) {
  if (!toucheEntrée(keyAscii))
    return;
  const QString intrus = txtEcritIntrus.Text();
  if (intrus.isEmpty())
    return;
  // The last character is left out of the test, so a blank typed after the word is accepted and
  // trimmed below: "seringue " passes, "ma seringue" is refused.
  if (intrus.left(intrus.size() - 1).contains(QLatin1Char(' '))) {
    MsgBox(QStringLiteral("Un intrus est UN mot et UN SEUL."), platform::vbOKOnly, QStringLiteral("UN SEUL MOT"));
    return;
  }
  lstIntrus.AddItem(intrus.trimmed());
  ++NbIntrusPhrase;
  txtEcritIntrus.setText({});
  cmdIntrusNon.setCaption(QStringLiteral("Plus d'intrus"));
  // Below the maximum the panel stays open for another intruder, and cmdIntrusNon_Click ends the
  // entry. At the maximum the sentence is stored from here by the same three steps.
  if (NbIntrusPhrase < kMaxIntrus)
    return;
  MsgBox(u("Vous avez entré le maximum d'intrus."), platform::vbOKOnly, {});
  fraIntrus.setVisible(false);
  lblExpliquer.setVisible(false);
  RangePh();
  ++module().série.NbPhrases;
  PhraseSuivante();
}

// The button serves both for no intruder and for no more of them: RangePh takes as many as
// NbIntrusPhrase says, and that may be 0.
void Utilitaire::cmdIntrusNon_Click() {
  fraIntrus.setVisible(false);
  lblExpliquer.setCaption({});
  RangePh();
  ++module().série.NbPhrases;
  PhraseSuivante();
}

// Moves the working fields, counts and lists into the series at NoPhraseSaisie, replacing what
// stood there. NbPhrases is left alone, which lets the correction use this for a sentence already
// counted.
void Utilitaire::RangePh() {
  Série& s = module().série;
  const int n = NoPhraseSaisie;
  if (s.TypeSérie == kEnVrac) {
    s.DébutPh[n] = PhGauche;
    if (MotVariable.isEmpty()) {
      s.FinPh[n] = PhDroite.trimmed();
    } else {
      // The cut words lost the final mark; an exercise ends a sentence at
      // its mark, so it goes back after the last word.
      QString fin = PhDroite.trimmed();
      // The mark is added only when it is missing: "est finie " is trimmed, gets its full stop and
      // is stored as " est finie. " with a blank on either side. An end retyped in the correction
      // may already have its own mark.
      if (fin.isEmpty() || !QStringLiteral(".?!").contains(fin.back()))
        fin += MarqueFinale;
      // A length of 1 means that the varying word came last and only the mark follows. It then
      // takes no blank in front, so that it stands right after the word.
      s.FinPh[n] = (fin.size() == 1 ? fin : QLatin1Char(' ') + fin) + QLatin1Char(' ');
    }
    s.NbVariantes[n] = int16_t(NbVarPhrase);
    // The whole row is emptied first, otherwise variants beyond a smaller new count would remain
    // in the series.
    s.MotPh[n] = {};
    s.MotPh[n][0] = MotVariable;
    // Slot 0 holds the word itself, so row i - 1 of the list goes to slot i. The caller must have
    // filled the list with at least NbVarPhrase rows.
    for (int i = 1; i <= NbVarPhrase; ++i)
      s.MotPh[n][i] = lstVar.List(i - 1);
    s.NbIntrus[n] = int16_t(NbIntrusPhrase);
    s.IntrusPh[n] = {};
    for (int i = 1; i <= NbIntrusPhrase; ++i)
      s.IntrusPh[n][i] = lstIntrus.List(i - 1);
  } else {
    // A story sentence is kept whole in FinPh as it came, without parts, variants or intruders.
    s.DébutPh[n].clear();
    s.MotPh[n] = {};
    s.FinPh[n] = PhDroite;
    s.NbVariantes[n] = 0;
    s.NbIntrus[n] = 0;
  }
  // The working state is cleared for the next sentence, so a caller that needs the counts must
  // read them before the call. PhGauche and PhDroite keep their text until they are next set.
  NbVarPhrase = 0;
  NbIntrusPhrase = 0;
  MotVariable.clear();
  lstMots.Clear();
  lstVar.Clear();
  lstIntrus.Clear();
}

void Utilitaire::PhraseSuivante() {
  const Série& s = module().série;
  // NbPhrases must already include the sentence just stored. At the maximum the series is saved
  // without asking and no further entry is prepared.
  if (s.NbPhrases >= kMaxPhrases) {
    MsgBox(u("Vous avez déjà entré ") + platform::numberText(kMaxPhrases) +
               u(" phrases. C'est bien suffisant!! N'oubliez pas de SAUVEGARDER vos phrases."),
           platform::vbOKOnly, QStringLiteral("MAXIMUM ATTEINT"));
    sauve();
    return;
  }
  enableSave();
  mnuImprimer.setEnabled(true);
  mnuCorriger.setEnabled(true);
  mnuVoirSérie.setEnabled(true);
  // Any answer but Yes ends the entry and saves at once.
  if (MsgBox(QStringLiteral("Souhaitez-vous entrer une nouvelle phrase?"), platform::vbYesNo,
             QStringLiteral("NOUVELLE PHRASE?")) != platform::vbYes) {
    sauve();
    return;
  }
  txtEntréePh.setText({});
  txtVarEcrit.setText({});
  lblVarPhComplète.setCaption({});
  // This moves the number one past the stored sentences again, and PrépareEntréePh then shows it
  // in the entry frame.
  ++NoPhraseSaisie;
  fraCréation.setVisible(true);
  cmdVarSupp.setVisible(false);
  cmdVarOk.setVisible(false);
  PrépareEntréePh();
}

} // namespace kerta
