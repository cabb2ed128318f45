/*
 * Lets the teacher set the options of one class from a menu of five choices and print problem
 * statements. A choice hides the menu and opens its own frame; montreMenu closes that frame and
 * brings the menu back, while a confirmed work mode leaves the form through finChangementMode. The
 * handlers edit the program-wide settings in module().réglages directly, SauveSysPro writes them
 * out, and the previous values are put back when the teacher declines or the save fails. For work
 * modes that undo is a snapshot of the whole settings record, taken when the frame opens. Printing
 * works apart from this: statements picked from the lists pile up in an editable text box, whose
 * lines then go to the printer.
 */
#include "sarvin3.h"

#include "module.h"
#include "sarvin1.h"

#include "common/finresultats.h"
#include "common/impression.h"
#include "common/reecriture.h"
#include "common/records.h"
#include "common/scaling.h"
#include "common/startform.h"

#include "platform/appearance.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/process.h"

#include <cmath>

namespace sarvin {
namespace {

using platform::u;
using namespace platform::colours;

const QColor kRosePâle = platform::RGB(255, 192, 192);
const QColor kRougeFoncé = platform::RGB(128, 0, 0);
const QString kCRLF = QStringLiteral("\r\n");

// The position in this table is the menu index: Form_Load captions lblCmdChoix(i) with entry i,
// and the switch in lblCmdChoix_Click opens the frame for the same i. Reordering the texts means
// reordering the cases too.
const char* const kChoix[] = {"Mode de travail de Sarvin", "Fixer la valeur des résultats de Sarvin",
                              "Imprimer des énoncés de Sarvin", "Jeu/Récompense dans Sarvin",
                              "Remplacer la série A par la série B et vice versa"};

// One entry per paragraph; ouvreModTrav adds the line end after it, so an empty string here shows
// as a blank line.
const char* const kExplicationModes[] = {
    "MODE 1 : AUTOMATIQUE",
    "    L'élève commence au problème No 1, et l'ordinateur le fait passer aux problèmes suivants jusqu'au No 80 "
    "lorsque ses résultats sont jugés satisfaisants. ( Voir FIXER LA VALEUR DES RESULTATS )",
    "    L'enseignant n'a donc pas à intervenir.", "", "MODE 2 : MODULE PAR MODULE :",
    "    L'enseignant choisit le module de 8 problèmes dont les résultats seront enregistrés. L'élève qui aura fait "
    "les 8 problèmes du module ne pourra plus travailler tant que l'enseignant n'aura pas choisi un nouveau module, "
    "ou changé de mode de travail.",
    "", "MODE 3 : UN SEUL ENONCE CHOISI PAR L'ENSEIGNANT(E)",
    "     Les élèves travailleront sur un seul problème que l'enseignant choisira en début de séance.", "",
    "MODE 4 : L'ELEVE CHOISIRA LUI-MEME LE PROBLEME QU'IL VEUT FAIRE",
    "     Quand il aura réussi le problème choisi, il devra en choisir un autre.",
    "     Les résultats de ce mode sont enregistrés mais non effaçables.", "", "RAPPEL :",
    "              Les modules de problèmes sont présentés dans l'ordre suivant :",
    "              additions, soustractions, multiplications, divisions, périmètres,",
    "              aires, proportions, échelles, fractions, pourcentages."};

QString n1(int n) { return platform::numberText(n); }

// A label that serves as a button: white on dark red, centred.
void styleBouton(platform::Label& l, const QString& texte, double taille = 9.75) {
  l.setCaption(texte);
  l.setAlignment(platform::vbCenter);
  l.setBackColor(kRougeFoncé);
  l.setForeColor(vbWhite);
  platform::setFont(l, QStringLiteral("Arial"), taille, true);
}

// OK and Yes both count as agreement, so one helper serves the OK/Cancel and the Yes/No boxes; any
// other answer is a refusal.
bool confirme(const QString& texte, const QString& titre, int boutons) {
  const int r = platform::MsgBox(texte, boutons, titre);
  return r == platform::vbOK || r == platform::vbYes;
}

// The labyrinth starts again at level 1 at the next game, for every class.
bool RemetLabyrinthe() {
  // A file error stops here: the box is shown and false comes back, so the caller needs no message
  // of its own and just leaves its frame open.
  try {
    common::RéécritFichier(QStringLiteral("laby.srn"), [](platform::TextFile& f) {
      f.printNumber(1);
      f.printNumber(1);
    });
    return true;
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Impossible d'enregistrer ces paramètres."), platform::vbOKOnly, QString());
    return false;
  }
}

// May be null: the callers in this form test it before they touch the start form.
Sarvin1* accueil() { return module().accueil; }

} // namespace

// Cuts the text at CR LF pairs. "a\r\nb\r\n" splits into "a", "b" and an empty piece, which is
// dropped, leaving two lines. One such piece goes at most, so a blank line typed at the end
// survives, and an empty text gives an empty list.
QStringList LignesDocument(const QString& texte) {
  QStringList lignes = texte.split(kCRLF);
  // What follows the last line end is a line too, once it holds something.
  if (!lignes.isEmpty() && lignes.last().isEmpty())
    lignes.removeLast();
  // A lone CR or LF is deleted, not treated as a line end: "a\nb" becomes the single line "ab". No
  // printed line can then hold a break that the page count would miss.
  for (QString& l : lignes)
    l.remove(u'\r').remove(u'\n');
  return lignes;
}

// The bigger the type, the fewer lines fit: the three sizes offered by cboTaille, 10, 12 and 14,
// give 60, 53 and 45 lines. cmdImprime_Click breaks its pages on this number.
int LignesParPage(int taille) { return taille >= 14 ? 45 : taille >= 12 ? 53 : 60; }

Sarvin3::Sarvin3() : platform::Form(QStringLiteral("Sarvin3")) {
  dessine();
  relieÉvénements();
}

// Positions are in the units of the unscaled design. Form_Load passes the form to AdapteEcran
// afterwards, so code that moves a control later must start from another control's current
// position or multiply its literal by RapportY.
void Sarvin3::dessine() {
  setCaption(QStringLiteral("SARVIN - 3 - Options pour l'enseignant "));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kRosePâle);

  fraChoix.Move(0, 1080, 4935, 3735);
  platform::setFont(fraChoix, QStringLiteral("Arial"), 12, false);
  fraChoix.setBackColor(kRosePâle);
  // Entry 0 is the one laid out here; Form_Load loads entries 1 to 4 and spaces them from its top
  // and height.
  lblCmdChoix(0).Move(120, 360, 4695, 615);
  styleBouton(lblCmdChoix(0), u(kChoix[0]), 12);
  platform::setFont(lblCmdChoix(0), QStringLiteral("Arial"), 12, false);

  fraModTrav.Move(0, 0, 9355, 5635);
  fraModTrav.setCaption(QStringLiteral("Choix du mode de travail"));
  platform::setFont(fraModTrav, QStringLiteral("Arial"), 14.25, true, true);
  fraModTrav.setBackColor(kRosePâle);
  lblModeActuel.Move(240, 180, 8880, 255);
  lblModeActuel.setBackColor(kRosePâle);
  platform::setFont(lblModeActuel, QStringLiteral("Arial"), 8.25, true);
  // Left and width are shared, so the table holds top, height and text. Mode 2 gets 615 instead of
  // 375 because ouvreModTrav may add a second line to its caption with the module in progress.
  const std::tuple<platform::OptionButton*, double, double, const char*> options[] = {
      {&optModAuto, 480, 375, "Mode 1 : automatique "},
      {&optModAutoDécal, 960, 615, "Mode 2 : module par module. "},
      {&optModUnPb, 1680, 375, "Mode 3 : un seul problème"},
      {&optChoixElv, 2160, 375, "Mode 4 : l'élève choisit un problème"}};
  for (auto [o, top, hauteur, texte] : options) {
    o->Move(240, top, 4560, hauteur);
    o->setCaption(u(texte));
    o->setBackColor(kRosePâle);
    platform::setFont(*o, QStringLiteral("Arial"), 9.75, true);
  }
  lstModTrav.Move(0, 2640, 1920, 2400);
  platform::setFont(lstModTrav, QStringLiteral("Arial"), 8.25, true);
  lstModTrav.setVisible(false);
  // Eight labels of 300 from 2640 end at 5040, level with the bottom of the module list beside
  // them. lstModTrav_Click moves them again before it shows them.
  for (int i = 0; i < 8; ++i) {
    lblDébEnoncé(i).Move(2040, 2640 + i * 300, 2880, 300);
    platform::setFont(lblDébEnoncé(i), QStringLiteral("Arial"), 6, false);
    lblDébEnoncé(i).setWordWrap(true);
    lblDébEnoncé(i).setVisible(false);
  }
  txtModTrav.Move(5040, 480, 4215, 4560);
  txtModTrav.setMultiLine(true);
  txtModTrav.setScrollBars(2);
  txtModTrav.setLocked(true);
  txtModTrav.setBackColor(platform::RGB(192, 192, 192));
  platform::setFont(txtModTrav, QStringLiteral("Arial"), 6.75, true);
  cmdRaz.Move(5040, 5160, 4215, 375);
  cmdRaz.setCaption(u("Remise à zéro de tous les résultats du mode 2"));
  imaQuitterModeTrav.Move(240, 5160, 1440, 375);
  styleBouton(imaQuitterModeTrav, QStringLiteral("Retour"));

  fraFixerValRésult.Move(0, 0, 8255, 3455);
  fraFixerValRésult.setCaption(u(" Fixer la valeur des résultats des élèves"));
  platform::setFont(fraFixerValRésult, QStringLiteral("Arial"), 8.25, false);
  fraFixerValRésult.setBackColor(kRosePâle);
  lblFixerValRésult.Move(1800, 240, 6135, 2400);
  lblFixerValRésult.setBorderStyle(1);
  lblFixerValRésult.setWordWrap(true);
  lblFixerValRésult.setBackColor(vbWhite);
  platform::setFont(lblFixerValRésult, QStringLiteral("Arial"), 8.25, false);
  lstFixerValRésult.Move(600, 840, 720, 1800);
  platform::setFont(lstFixerValRésult, QStringLiteral("Arial"), 9.75, true);
  cmdFixerValRésult.Move(6480, 2760, 1575, 495);
  cmdFixerValRésult.setCaption(QStringLiteral("O K"));

  fraLaby.Move(0, 1000, 2295, 3255);
  fraLaby.setCaption(QStringLiteral("Jeu labyrinthe"));
  platform::setFont(fraLaby, QStringLiteral("Arial"), 8.25, false);
  fraLaby.setBackColor(kRosePâle);
  chkJeu.Move(120, 480, 2055, 495);
  chkJeu.setCaption(u("Proposer le jeu/récompense"));
  chkNiv1.Move(120, 1200, 2055, 495);
  chkNiv1.setCaption(u("Remettre le jeu au niveau 1"));
  for (platform::CheckBox* c : {&chkJeu, &chkNiv1}) {
    c->setBackColor(kRosePâle);
    platform::setFont(*c, QStringLiteral("Arial"), 8.25, false);
  }
  lblCmdSauveChLaby.Move(360, 2040, 1575, 375);
  styleBouton(lblCmdSauveChLaby, QStringLiteral("Enregistrer"));
  lblCmdAnnChLaby.Move(360, 2640, 1575, 375);
  styleBouton(lblCmdAnnChLaby, QStringLiteral("Annuler"));

  fraSérieB.Move(0, 2000, 3855, 1455);
  fraSérieB.setCaption(u("Remplacer la série A par la série B"));
  platform::setFont(fraSérieB, QStringLiteral("Arial"), 9.75, false);
  fraSérieB.setBackColor(kRosePâle);
  chkSérieB.Move(240, 360, 2520, 375);
  chkSérieB.setCaption(u("Choisir la série B"));
  chkSérieB.setBackColor(kRosePâle);
  platform::setFont(chkSérieB, QStringLiteral("Arial"), 9.75, false);
  imaInfoSérieB.Move(2880, 360, 855, 375);
  styleBouton(imaInfoSérieB, QStringLiteral("?"));
  imaSérieBOK.Move(2880, 960, 855, 375);
  styleBouton(imaSérieBOK, QStringLiteral("OK"));
  imaAnnulerSérieB.Move(240, 960, 1335, 375);
  styleBouton(imaAnnulerSérieB, QStringLiteral("Annuler"));

  fraImprime.Move(0, 0, 9575, 6215);
  fraImprime.setCaption(u("Imprimer des énoncés"));
  platform::setFont(fraImprime, QStringLiteral("Arial"), 8.25, false);
  fraImprime.setBackColor(kRosePâle);
  lblImprime.Move(1440, 240, 7815, 975);
  lblImprime.setWordWrap(true);
  lblImprime.setForeColor(vbBlue);
  lblImprime.setBackColor(kRosePâle);
  platform::setFont(lblImprime, QStringLiteral("Arial"), 6.75, true);
  lblAvertis.Move(1440, 1200, 7815, 375);
  lblAvertis.setBorderStyle(1);
  lblAvertis.setAlignment(platform::vbCenter);
  lblAvertis.setForeColor(vbYellow);
  lblAvertis.setBackColor(vbRed);
  platform::setFont(lblAvertis, QStringLiteral("Arial"), 8.25, true);
  lstModules.Move(120, 600, 1215, 2550);
  lstModules.setBackColor(vbCyan);
  platform::setFont(lstModules, QStringLiteral("Arial"), 6.75, true);
  lstFirstLigne.Move(1440, 1620, 7815, 1530);
  lstFirstLigne.setBackColor(vbGreen);
  platform::setFont(lstFirstLigne, QStringLiteral("Arial"), 6.75, true);
  txtDocument.Move(0, 3240, 9495, 2175);
  txtDocument.setMultiLine(true);
  txtDocument.setScrollBars(2);
  platform::setFont(txtDocument, QStringLiteral("Courier New"), 9.75, false);
  cboPolice.Move(120, 5520, 2040, 315);
  cboTaille.Move(2280, 5520, 855, 315);
  cboTaille.setStyle(2);
  cmdAgrandirFen.Move(4080, 5520, 2655, 495);
  cmdAgrandirFen.setCaption(QStringLiteral("Agrandir la fenêtre texte"));
  cmdImprime.Move(7200, 5520, 2175, 495);
  cmdImprime.setCaption(QStringLiteral("Lancer l'impression"));
  lblCmdAnnulerImprime.Move(165, 5880, 1695, 255);
  styleBouton(lblCmdAnnulerImprime, QStringLiteral("   Annuler   "), 8.25);

  // These frames share the form's surface with the menu frame, so they start hidden and a menu
  // choice reveals the one it needs.
  for (platform::Frame* f : {&fraModTrav, &fraFixerValRésult, &fraLaby, &fraSérieB, &fraImprime})
    f->setVisible(false);

  imaRetour.Move(120, 5880, common::kCellRetour.width, common::kCellRetour.height);
  imaRetour.setBackColor(kRosePâle);
}

void Sarvin3::relieÉvénements() {
  lblCmdChoix.Click = [this](int i) { lblCmdChoix_Click(i); };
  lblCmdChoix.MouseMove = [this](int i, int, int, double, double) { lblCmdChoix(i).setBorderStyle(1); };
  // Takes away the border that the menu labels put on under the mouse. The exists test lets this
  // run even when entries 1 to 4 have not been loaded yet.
  fraChoix.MouseMove = [this](int, int, double, double) {
    for (int i = 0; i < 5; ++i)
      if (lblCmdChoix.exists(i))
        lblCmdChoix(i).setBorderStyle(0);
  };
  optModAuto.Click = [this] { optModAuto_Click(); };
  optModAutoDécal.Click = [this] { optModAutoDécal_Click(); };
  optModUnPb.Click = [this] { optModUnPb_Click(); };
  optChoixElv.Click = [this] { optChoixElv_Click(); };
  lstModTrav.Click = [this] { lstModTrav_Click(); };
  // The key arrives by reference, and setting it to 0 is the Visual Basic way to discard it. The
  // row is meant to be picked with the mouse, since a Click on this list starts a choice.
  lstModTrav.KeyDown = [](int& key, int) { key = 0; };
  lstModTrav.KeyPress = [this](int& key) { lstModTrav_KeyPress(key); };
  lblDébEnoncé.Click = [this](int k) { lblDébEnoncé_Click(k); };
  cmdRaz.Click = [this] { cmdRaz_Click(); };
  // The option buttons write to the shared settings as soon as they are clicked, so leaving the
  // frame must first put the snapshot back; otherwise an unconfirmed mode would stay in force in
  // memory.
  imaQuitterModeTrav.Click = [this] {
    annuleChoix();
    montreMenu(fraModTrav);
  };
  // Row 0 stands for 2 errors, so rows 0 to 5 give 2 to 7. The value changes in memory here and is
  // written out by cmdFixerValRésult_Click. Without the test, an index of -1 for no selection
  // would store 1.
  lstFixerValRésult.Click = [this] {
    if (lstFixerValRésult.ListIndex() >= 0)
      module().réglages.NbErreursPermises = int16_t(lstFixerValRésult.ListIndex() + 2);
  };
  lstFixerValRésult.KeyDown = [](int& key, int) { key = 0; };
  lstFixerValRésult.KeyPress = [](int& key) { key = 0; };
  cmdFixerValRésult.Click = [this] { cmdFixerValRésult_Click(); };
  lblCmdSauveChLaby.Click = [this] { lblCmdSauveChLaby_Click(); };
  lblCmdAnnChLaby.Click = [this] { montreMenu(fraLaby); };
  imaInfoSérieB.Click = [this] { imaInfoSérieB_Click(); };
  imaSérieBOK.Click = [this] { imaSérieBOK_Click(); };
  imaAnnulerSérieB.Click = [this] { montreMenu(fraSérieB); };
  lstModules.Click = [this] { lstModules_Click(); };
  lstFirstLigne.Click = [this] { lstFirstLigne_Click(); };
  for (platform::ListBox* l : {&lstModules, &lstFirstLigne}) {
    l->KeyDown = [](int& key, int) { key = 0; };
    l->KeyPress = [](int& key) { key = 0; };
  }
  // The name is kept as well as shown: cmdImprime_Click prints with NomPolice and TaillePolice,
  // not with the font of the text box.
  cboPolice.Click = [this] {
    NomPolice = cboPolice.Text();
    txtDocument.setFontName(NomPolice);
  };
  cboTaille.Click = [this] {
    TaillePolice = int16_t(cboTaille.Text().toInt());
    txtDocument.setFontSize(TaillePolice);
  };
  cmdAgrandirFen.Click = [this] { cmdAgrandirFen_Click(); };
  cmdImprime.Click = [this] { cmdImprime_Click(); };
  // Cancelling goes through montreMenu, which also brings back the return picture that
  // ouvreImprime hid.
  lblCmdAnnulerImprime.Click = [this] { montreMenu(fraImprime); };
  common::relieRetour(imaRetour, [this] { imaRetour_Click(); });
  // The labels that serve as buttons get a border under the mouse; their
  // frame takes it away.
  const std::pair<platform::Frame*, std::vector<platform::Label*>> boutons[] = {
      {&fraModTrav, {&imaQuitterModeTrav}},
      {&fraImprime, {&lblCmdAnnulerImprime}},
      {&fraLaby, {&lblCmdSauveChLaby, &lblCmdAnnChLaby}},
      {&fraSérieB, {&imaAnnulerSérieB, &imaInfoSérieB, &imaSérieBOK}}};
  for (const auto& bouton : boutons) {
    // The lambdas below outlive the local table, so the list of labels is captured by value. The
    // pointers in it stay good because they point to members of the form.
    const std::vector<platform::Label*> labels = bouton.second;
    platform::Frame* cadre = bouton.first;
    for (platform::Label* l : labels)
      l->MouseMove = [l](int, int, double, double) { l->setBorderStyle(1); };
    cadre->MouseMove = [labels](int, int, double, double) {
      for (platform::Label* l : labels)
        l->setBorderStyle(0);
    };
  }
}

// AdapteEcran must come first: the top and height read from entry 0 just after it are then the
// adapted ones, and the whole menu is spaced from them.
void Sarvin3::Form_Load() {
  common::AdapteEcran(*this, 1);
  for (platform::OptionButton* o : {&optModAuto, &optModAutoDécal, &optModUnPb})
    o->setValue(false);
  const double haut0 = lblCmdChoix(0).Top(), hauteur0 = lblCmdChoix(0).Height();
  for (int i = 0; i < 5; ++i) {
    // Entry 0 exists from the design and the others are created here. With RapportY at 1 the step
    // is 615 + 200 = 815, so the tops run 360, 1175, 1990, 2805, 3620.
    platform::Label& l = i == 0 ? lblCmdChoix(0) : lblCmdChoix.Load(i);
    l.setTop(haut0 + i * (hauteur0 + 200 * common::RapportY));
    l.setCaption(u(kChoix[i]));
    l.setVisible(true);
  }
  // Leaves the same margin under the last entry as above the first: 615 + 3620 + 360 = 4595 at a
  // scale of 1.
  fraChoix.setHeight(hauteur0 + lblCmdChoix(4).Top() + haut0);
  fraChoix.setCaption(QStringLiteral("Votre choix pour la classe < ") + module().ClasseEnCours + QStringLiteral(" >"));
}

void Sarvin3::Form_Activate() { fraChoix.setLeft(std::floor((Width() - fraChoix.Width()) / 2)); }

void Sarvin3::Form_MouseMove(int, int, double, double) { imaRetour.setBorderStyle(0); }

// The menu goes away before the chosen frame opens. An index with no case shows it again, so the
// teacher is not left with an empty form.
void Sarvin3::lblCmdChoix_Click(int choix) {
  fraChoix.setVisible(false);
  switch (choix) {
  case 0: ouvreModTrav(); break;
  case 1: ouvreFixerValRésult(); break;
  case 2: ouvreImprime(); break;
  case 3: ouvreLaby(); break;
  case 4: ouvreSérieB(); break;
  default: fraChoix.setVisible(true); break;
  }
}

// Common way back from an option frame. It changes no settings: a caller with unsaved changes must
// undo them itself before or after the call.
void Sarvin3::montreMenu(platform::Frame& quitté) {
  quitté.setVisible(false);
  fraChoix.setVisible(true);
  imaRetour.setVisible(true);
}

// Fills the list so that row n is module n + 1, the rule by which lstModTrav_Click finds its
// module again. The names start at index 1, and the smaller of the two counts keeps the loop
// inside both the modules declared and the table.
void Sarvin3::remplitModules(platform::ListBox& liste) const {
  const Réglages& r = module().réglages;
  liste.Clear();
  for (int m = 1; m <= std::min<int>(r.NbModules, kNbModules); ++m)
    liste.AddItem(r.NomModule[std::size_t(m)]);
}

// ---- work modes ------------------------------------------------------------------

void Sarvin3::ouvreModTrav() {
  const Réglages& r = module().réglages;
  // A full copy, taken before an option can be clicked; annuleChoix puts it back.
  avantChoix_ = r;
  // 0 means no option yet. The options for modes 2 and 3 set it to 2 or 3, which tells
  // lstModTrav_Click what a click on the shared module list means.
  optionChoisie_ = 0;
  fraFixerValRésult.setVisible(false);
  fraImprime.setVisible(false);
  lstModTrav.setVisible(false);
  QString mode2 = QStringLiteral("Mode 2 : module par module. ");
  if (r.ModeTravail == 1 && !r.LettreModule.isEmpty()) {
    // Module letters count from A, code 65, so 'A' gives 1 and 'C' gives 3. A character outside
    // the range leaves the module name blank instead of reading past the table.
    const int m = r.LettreModule.at(0).unicode() - 64;
    mode2 += QStringLiteral("\nModule en cours : ") + (m >= 1 && m <= kNbModules ? r.NomModule[std::size_t(m)] : QString());
  }
  optModAutoDécal.setCaption(mode2);
  // The frame is fitted around its bottom right button with a margin of 100; in design units that
  // is 5040 + 4215 + 100 = 9355 wide and 5160 + 375 + 100 = 5635 high.
  fraModTrav.Move(0, 0, cmdRaz.Width() + cmdRaz.Left() + 100, cmdRaz.Height() + cmdRaz.Top() + 100);
  fraModTrav.setVisible(true);
  // ChoixParElève is tested first because mode 4 has no value of its own in ModeTravail. Otherwise
  // 0 is mode 1, 1 is mode 2, and any other value is mode 3 with the problem's number packed in
  // it, as lblDébEnoncé_Click computes it.
  const int mode = r.ChoixParElève == 1 ? 4 : r.ModeTravail == 0 ? 1 : r.ModeTravail == 1 ? 2 : 3;
  // The frame's caption would not hold the mode in force at its font: a
  // line under it says it.
  fraModTrav.setCaption(QStringLiteral("Choix du mode de travail"));
  lblModeActuel.setCaption(u("Actuellement, c'est le mode ") + n1(mode) +
                           u(" qui est en cours d'utilisation dans la classe < ") + module().ClasseEnCours +
                           QStringLiteral(" >"));
  QString texte;
  for (const char* l : kExplicationModes)
    texte += u(l) + kCRLF;
  txtModTrav.setText(texte + kCRLF);
}

void Sarvin3::cacheEnoncés() {
  for (int i = 0; i < 8; ++i)
    lblDébEnoncé(i).setVisible(false);
}

// Puts back the whole record, not just the work mode. A field saved while the frame is open must
// therefore be copied to avantChoix_ as well, or the next cancel would bring its old value back in
// memory.
void Sarvin3::annuleChoix() { module().réglages = avantChoix_; }

// Last step of the four modes, reached once the teacher has agreed. The caption also carries data:
// a text starting with "L'ELEVE" sets ChoixParElève to 1, any other sets it to 0, so rewording the
// mode 4 caption would change the mode saved. If the save fails, the snapshot returns and the form
// stays open.
void Sarvin3::finChangementMode(const QString& libellé) {
  Module& m = module();
  m.réglages.ChoixParElève = libellé.startsWith(QStringLiteral("L'ELEVE")) ? 1 : 0;
  if (!SauveSysPro()) {
    annuleChoix();
    return;
  }
  // The start form's caption changes after the save has succeeded, so it does not announce a mode
  // that was not written.
  if (accueil())
    accueil()->lblModTrav.setCaption(libellé);
  // When the program was started in teacher mode, leaving goes through the shared exit with the
  // start data; otherwise closing this form is enough.
  if (m.départ.teacherMode == 1 && accueil()) {
    common::leaveTeacherArea(*this, *accueil(), m.départ);
    return;
  }
  Unload();
}

// The mode is written before the question is asked, so a refusal has to restore the snapshot and
// clear the button.
void Sarvin3::optModAuto_Click() {
  lstModTrav.setVisible(false);
  cacheEnoncés();
  module().réglages.ModeTravail = 0;
  if (confirme(u("Vous avez choisi de faire travailler les élèves en mode automatique."), QStringLiteral("VOTRE CHOIX"),
               platform::vbOKCancel)) {
    finChangementMode(QStringLiteral("MODE AUTOMATIQUE "));
    return;
  }
  annuleChoix();
  optModAuto.setValue(false);
}

// Mode 2 is not complete without a module, so nothing is confirmed here: the list opens beside the
// button, and the click on a row sets the letter and asks.
void Sarvin3::optModAutoDécal_Click() {
  optionChoisie_ = 2;
  cacheEnoncés();
  module().réglages.ModeTravail = 1;
  lstModTrav.Move(optModAutoDécal.Left() + optModAutoDécal.Width(), optModAutoDécal.Top());
  remplitModules(lstModTrav);
  lstModTrav.setVisible(true);
}

// The list goes under the option buttons, which leaves room on its right for the eight beginnings.
void Sarvin3::optModUnPb_Click() {
  optionChoisie_ = 3;
  remplitModules(lstModTrav);
  lstModTrav.Move(0, optChoixElv.Top() + optChoixElv.Height());
  lstModTrav.setVisible(true);
  // A provisional value, the number of the first problem of module 1; lblDébEnoncé_Click replaces
  // it with that of the problem chosen.
  module().réglages.ModeTravail = 2;
}

// Leaves ModeTravail alone: the pupil's choice is recorded in ChoixParElève, which
// finChangementMode derives from the caption passed here.
void Sarvin3::optChoixElv_Click() {
  lstModTrav.setVisible(false);
  if (confirme(u("Désormais, c'est l'élève qui choisira son problème.\n"
                 "Il en sera ainsi, tant que vous n'aurez pas choisi un autre mode de travail."),
               QStringLiteral("VOTRE CHOIX"), platform::vbOKCancel)) {
    finChangementMode(QStringLiteral("L'ELEVE CHOISIT LUI-MEME SON PROBLEME"));
    return;
  }
  annuleChoix();
  optChoixElv.setValue(false);
}

void Sarvin3::lstModTrav_Click() {
  const int ligne = lstModTrav.ListIndex();
  if (ligne < 0)
    return;
  Réglages& r = module().réglages;
  TitreModule = r.NomModule[std::size_t(ligne + 1)];
  CodeModule = r.CodeModule[std::size_t(ligne + 1)];
  if (optionChoisie_ == 2) {
    // Row 0 is A, so row 2 stores 'C'; ouvreModTrav decodes the letter the same way.
    r.LettreModule = QChar(u'A' + ligne);
    if (confirme(u("Vous avez choisi de ne faire travailler les élèves\nque sur le module ") + TitreModule,
                 QStringLiteral("VOTRE CHOIX"), platform::vbOKCancel)) {
      finChangementMode(QStringLiteral("MODE  MODULE  PAR  MODULE  ") + TitreModule);
      return;
    }
    annuleChoix();
    optModAutoDécal.setValue(false);
    lstModTrav.setVisible(false);
    return;
  }
  // In mode 3 a module is just a step: its rank is kept for lblDébEnoncé_Click, and no setting
  // changes until a beginning is clicked.
  rangModule_ = ligne + 1;
  // The eight beginnings stand above the frame's bottom border.
  const double top = lstModTrav.Top();
  // Shares the height between the top of the list and 60 above the frame's bottom among eight
  // labels, rounded down so that they cannot overrun it. In design units: (5635 - 60 - 2535) / 8 =
  // 380.
  const double hauteur = std::floor((fraModTrav.Height() - 60 - top) / 8);
  débutsDuModule(rangModule_, [&](int i, const QString& début) {
    platform::Label& l = lblDébEnoncé(i - 1);
    // The label starts 120 to the right of the list, and the width takes off 240, so it also stops
    // 120 short of the column of cmdRaz.
    l.Move(lstModTrav.Left() + lstModTrav.Width() + 120, top + (i - 1) * hauteur, cmdRaz.Left() - 240 -
                                                                                      lstModTrav.Left() -
                                                                                      lstModTrav.Width(),
           hauteur);
    l.setCaption(n1(i) + u'-' + début + QStringLiteral("..."));
    l.setBackColor(platform::QBColor(i % 2 == 1 ? 14 : 11));
    l.setVisible(true);
  });
}

// Loads the problems of a module one after the other into the shared m.problème and hands montre
// the rank, from 1, and the first line of the statement. Afterwards m.problème holds the last one
// loaded and EnoncéSeul stays at 1. The first problem that fails to load ends the loop with false,
// and the beginnings already shown remain.
bool Sarvin3::débutsDuModule(int rang, const std::function<void(int, const QString&)>& montre) {
  Module& m = module();
  m.EnoncéSeul = 1;
  const QString code = m.réglages.CodeModule[std::size_t(rang)];
  for (int i = 1; i <= kProblèmesParModule; ++i) {
    if (!ChargeÉnoncé(code + QString::number(i)))
      return false;
    montre(i, m.problème.EnoncéDonn.value(0));
  }
  return true;
}

void Sarvin3::lstModTrav_KeyPress(int& key) {
  const int ligne = lstModTrav.ListIndex();
  if (key == 13 && ligne >= 0) {
    module().réglages.LettreModule = QChar(u'A' + ligne);
    // Enter saves without a question and keeps the frame open. The snapshot is renewed because the
    // settings just written are now the ones a later cancel must return to.
    if (SauveSysPro())
      avantChoix_ = module().réglages;
  }
  key = 0;
}

void Sarvin3::lblDébEnoncé_Click(int k) {
  Réglages& r = module().réglages;
  // Packs module and problem into one number that starts at 2, since 0 and 1 mean modes 1 and 2.
  // Module 3 and its fourth problem (k = 3) give 16 + 3 + 2 = 21.
  r.ModeTravail = int16_t((rangModule_ - 1) * 8 + k + 2);
  const QString titre = TitreModule + QStringLiteral(" - ") + n1(k + 1);
  if (confirme(u("Les élèves travailleront sur un seul problème :\n") + titre, QStringLiteral("VOTRE CHOIX"),
               platform::vbOKCancel)) {
    finChangementMode(QStringLiteral("MODE UN SEUL PROBLEME : ") + titre);
    return;
  }
  // The beginnings stay on screen and rangModule_ is unchanged, so the teacher can click another
  // one at once.
  annuleChoix();
}

void Sarvin3::cmdRaz_Click() {
  if (platform::MsgBox(u("Si vous cliquez sur OUI, vous allez remettre à zéro les résultats du Mode 2.\n"
                         "Confirmez-vous cette remise à zéro?"),
                       platform::vbYesNo, QStringLiteral("ATTENTION")) != platform::vbYes)
    return;
  // Only the stamp is written: a mode not confirmed yet stays unwritten.
  annuleChoix();
  Réglages& r = module().réglages;
  const QString avant = r.MarqueRaz;
  // No results file is touched here: the reset consists of moving MarqueRaz on to the value that
  // MarqueSuivante derives from the old one.
  r.MarqueRaz = MarqueSuivante(avant);
  if (SauveSysPro()) {
    // The snapshot must receive the new stamp too, or leaving the frame with "Retour" would put
    // the old one back in memory.
    avantChoix_.MarqueRaz = r.MarqueRaz;
    return;
  }
  r.MarqueRaz = avant;
}

// ---- errors allowed ---------------------------------------------------------------

void Sarvin3::ouvreFixerValRésult() {
  fraFixerValRésult.Move(0, 0, cmdFixerValRésult.Width() + cmdFixerValRésult.Left() + 200,
                         cmdFixerValRésult.Height() + cmdFixerValRésult.Top() + 200);
  fraFixerValRésult.setVisible(true);
  fraModTrav.setVisible(false);
  fraImprime.setVisible(false);
  const QStringList parties{
      QString(),
      u("    Un problème se fait en un certain nombre de coups."),
      u("   Pour passer au problème suivant, l'élève doit faire un minimum d'erreurs."),
      u("   Par défaut, 2 erreurs sont permises, mais vous pouvez souhaiter être plus indulgent."),
      u("   Vous pouvez donc augmenter ce nombre d'erreurs autorisées."),
      QString(),
      u("   Remarque : ce nombre est enregistré et reste le même tant que vous ne le changez pas."),
      QString(),
      u("   Actuellement, le nombre d'erreurs permises est : ") + n1(module().réglages.NbErreursPermises)};
  // The number in force is told in the text, as the list opens with no row chosen. Pressing OK
  // without a pick saves that same number again.
  lblFixerValRésult.setCaption(parties.join(u'\n'));
  lstFixerValRésult.Clear();
  for (int i = 0; i < 6; ++i)
    lstFixerValRésult.AddItem(n1(i + 2));
}

void Sarvin3::cmdFixerValRésult_Click() {
  // After a failed save the frame stays open with the chosen number still in memory, so OK can be
  // pressed again.
  if (!SauveSysPro())
    return;
  platform::MsgBox(u("Le nombre d'erreurs ( ") + n1(module().réglages.NbErreursPermises) + u(" ) est enregistré."),
                   platform::vbInformation, QString());
  montreMenu(fraFixerValRésult);
}

// ---- reward maze ------------------------------------------------------------------

void Sarvin3::ouvreLaby() {
  fraLaby.Move(std::floor((Width() - fraLaby.Width()) / 2), 1000 * common::RapportY);
  chkJeu.setValue(module().réglages.JeuProposé == 1 ? 1 : 0);
  fraLaby.setVisible(true);
}

// One question covers both boxes. JeuProposé is set before it is asked, so the refusal and the
// failed save each restore the former value.
void Sarvin3::lblCmdSauveChLaby_Click() {
  Réglages& r = module().réglages;
  const int16_t avant = r.JeuProposé;
  r.JeuProposé = chkJeu.Value() == 1 ? 1 : 0;
  const QString texte = r.JeuProposé == 1 ? u("Le jeu/récompense est autorisé.") : u("Le jeu/récompense n'est pas autorisé.");
  const bool niveau1 = chkNiv1.Value() == 1;
  if (!confirme(texte + QStringLiteral("\n\n") +
                    (niveau1 ? u("Le jeu va être remis au niveau 1.") : u("Le niveau du jeu ne sera pas changé.")),
                QStringLiteral("CONFIRMATION"), platform::vbYesNo + platform::vbInformation)) {
    r.JeuProposé = avant;
    return;
  }
  if (!SauveSysPro()) {
    r.JeuProposé = avant;
    return;
  }
  // The settings are already saved at this point. If the maze file cannot be rewritten, the frame
  // stays open and the success message is skipped.
  if (niveau1 && !RemetLabyrinthe())
    return;
  platform::MsgBox(QStringLiteral("Enregistrement effectué"), platform::vbOKOnly, QString());
  montreMenu(fraLaby);
}

// ---- series ----------------------------------------------------------------------

void Sarvin3::ouvreSérieB() {
  fraSérieB.Move(std::floor((Width() - fraSérieB.Width()) / 2), 2000 * common::RapportY);
  chkSérieB.setValue(module().réglages.Série != 0 ? 1 : 0);
  fraSérieB.setVisible(true);
}

void Sarvin3::imaInfoSérieB_Click() {
  platform::MsgBox(u("<Sarvin> est fourni avec 80 énoncés. Appelons cette série d'énoncés, la série A.\n\n"
                     "Quand vous aurez épuisé les 40 premiers problèmes,\n"
                     "8 d'additions, 8 de soustractions, 8 de multiplications, 8 de divisions et 8 de périmètres, \n"
                     "vous pourrez remplacer ces 40 problèmes par une nouvelle série appelée la série B.\n\n"
                     "ATTENTION : les 40 autres énoncés seront inchangés.\n\n"
                     "Les résultats de la série A et ceux de la série B ne se mélangent pas."),
                   platform::vbInformation, QString());
}

// Nothing changes before the teacher agrees; then Série becomes 0 for A or 1 for B, and a failed
// save restores the former value.
void Sarvin3::imaSérieBOK_Click() {
  const bool b = chkSérieB.Value() == 1;
  if (!confirme(u("Vous allez travailler sur la série ") + (b ? QStringLiteral("B.") : QStringLiteral("A.")),
                QStringLiteral("CONFIRMATION"), platform::vbOKCancel + platform::vbQuestion))
    return;
  Réglages& r = module().réglages;
  const int16_t avant = r.Série;
  r.Série = b ? 1 : 0;
  if (!SauveSysPro()) {
    r.Série = avant;
    return;
  }
  if (accueil()) {
    QString bandeau = accueil()->lblBandeau.Caption();
    // Relies on the banner ending with the series letter: "avec 120 problèmes - Série A" loses its
    // last character and gains the new one. Text added after the letter would break this.
    bandeau.chop(1);
    accueil()->lblBandeau.setCaption(bandeau + (b ? u'B' : u'A'));
  }
  platform::MsgBox(QStringLiteral("Paramètre enregistré"), platform::vbOKOnly, QString());
  montreMenu(fraSérieB);
}

// ---- printing --------------------------------------------------------------------

void Sarvin3::ouvreImprime() {
  fraFixerValRésult.setVisible(false);
  fraModTrav.setVisible(false);
  fraImprime.Move(0, 0, cmdImprime.Width() + cmdImprime.Left() + 200, cmdImprime.Height() + cmdImprime.Top() + 200);
  fraImprime.setVisible(true);
  // The frame reaches down to the return picture, which waits for its cancel.
  imaRetour.setVisible(false);
  module().EnoncéSeul = 1;
  // Each opening starts an empty document; what was gathered during an earlier visit is dropped.
  TexteDocument.clear();
  txtDocument.setText(QString());
  lblImprime.setCaption(
      u("Vous choisirez un module dans la liste bleue en cliquant dessus. Ce module contiendra 8 énoncés.\n"
        "Le début de chaque énoncé vous sera fourni dans la liste verte pour que vous puissiez vous rappeler de quoi "
        "il parle. Cliquez sur la ligne choisie.\n"
        "L'énoncé complet apparaîtra dans la zone blanche qui est la zone où votre document prendra forme.  Vous "
        "pourrez modifier ce document.Vous pourrez choisir un autre énoncé qui apparaîtra sous le précédent.\n"));
  lblAvertis.setCaption(u("ATTENTION : si vous changez le texte, pressez ENTREE à la fin des lignes modifiées."));
  lstModules.Clear();
  for (int m = 1; m <= kNbModules; ++m)
    lstModules.AddItem(module().réglages.NomModule[std::size_t(m)]);
  cboPolice.Clear();
  for (const char* p : {"MS Sans Serif", "Arial", "Courier New", "Times New Roman"})
    cboPolice.AddItem(QString::fromLatin1(p));
  cboPolice.setText(QStringLiteral("Courier New"));
  // The font and size are stored along with the boxes' texts, so that printing has both even if
  // the teacher picks neither.
  NomPolice = QStringLiteral("Courier New");
  cboTaille.Clear();
  for (const char* t : {"10", "12", "14"})
    cboTaille.AddItem(QString::fromLatin1(t));
  cboTaille.setText(QStringLiteral("10"));
  TaillePolice = 10;
}

void Sarvin3::lstModules_Click() {
  const int ligne = lstModules.ListIndex();
  if (ligne < 0)
    return;
  const Réglages& r = module().réglages;
  TitreModule = r.NomModule[std::size_t(ligne + 1)];
  // Kept for lstFirstLigne_Click, which adds the row's number to it to form the code of the
  // problem to load.
  CodeModule = r.CodeModule[std::size_t(ligne + 1)];
  rangModule_ = ligne + 1;
  lstFirstLigne.Clear();
  lstModules.setMousePointer(platform::vbHourglass);
  // The result is not looked at: after a failed load the list holds the beginnings read so far,
  // and the pointer is still set back to normal.
  débutsDuModule(rangModule_, [&](int i, const QString& début) {
    lstFirstLigne.AddItem(QStringLiteral("No ") + n1(i) + QStringLiteral("  ") + début);
  });
  lstModules.setMousePointer(platform::vbDefault);
}

// Adds a whole statement to the document. The text is put together after loading and CréEnoncé
// have both succeeded, so a problem that cannot be used leaves the document as it was.
void Sarvin3::lstFirstLigne_Click() {
  const int ligne = lstFirstLigne.ListIndex();
  if (ligne < 0 || CodeModule.isEmpty())
    return;
  Module& m = module();
  m.EnoncéSeul = 1;
  if (!ChargeÉnoncé(CodeModule + QString::number(ligne + 1)))
    return;
  try {
    CréEnoncé(m.problème);
  } catch (const ProblèmeIllisible& e) {
    platform::MsgBox(e.texte(), platform::vbExclamation, u("PROBLEME INUTILISABLE"));
    return;
  }
  // What the teacher typed in the box stays: the statement goes under it.
  TexteDocument = txtDocument.Text();
  // Without this line end, the first line of the statement would run on from the last line the
  // teacher typed.
  if (!TexteDocument.isEmpty() && !TexteDocument.endsWith(kCRLF))
    TexteDocument += kCRLF;
  for (const QString& l : m.problème.Enoncé)
    TexteDocument += l + kCRLF;
  // An empty line separates this statement from the next one added.
  TexteDocument += kCRLF;
  txtDocument.setText(TexteDocument);
}

void Sarvin3::cmdAgrandirFen_Click() {
  FenêtreAgrandie = !FenêtreAgrandie;
  if (FenêtreAgrandie) {
    // 5415 is the design's 3240 + 2175: the box grows upwards over the lists, and its lower edge
    // stays above the font boxes and buttons at 5520.
    txtDocument.Move(txtDocument.Left(), 0, txtDocument.Width(), 5415 * common::RapportY);
    cmdAgrandirFen.setCaption(QStringLiteral("Réduire la fenêtre texte"));
  } else {
    txtDocument.Move(txtDocument.Left(), lstFirstLigne.Top() + lstFirstLigne.Height(), txtDocument.Width(),
                     2175 * common::RapportY);
    cmdAgrandirFen.setCaption(QStringLiteral("Agrandir la fenêtre texte"));
  }
}

// The first test looks at TexteDocument, which is filled when a statement is picked. The lines
// printed are read from the box itself, so they include the teacher's changes.
void Sarvin3::cmdImprime_Click() {
  if (TexteDocument.isEmpty())
    return;
  if (!common::ImprimantePrête())
    return;
  const QStringList lignes = LignesDocument(txtDocument.Text());
  const int parPage = LignesParPage(TaillePolice);
  const QString police = NomPolice;
  const double taille = TaillePolice;
  cmdImprime.setMousePointer(platform::vbHourglass);
  common::DocumentImprimé::imprime([&](common::DocumentImprimé& d) {
    // Replaces the printer's font as a whole, style included. It is applied again after a page
    // break, so the lines that follow do not depend on the font NewPage leaves behind.
    auto policeDuDocument = [&] {
      QFont f(police);
      f.setPointSizeF(taille);
      f.setBold(false);
      f.setItalic(false);
      f.setUnderline(false);
      d.imprimante().Font = f;
    };
    // One printed line per line of the box: with an empty line after each,
    // a page of the table's size would run over its sheet.
    d.Print();
    policeDuDocument();
    for (int n = 1; n <= lignes.size(); ++n) {
      d.Print(lignes[n - 1]);
      if (n % parPage == 0 && n < lignes.size()) {
        d.NewPage();
        d.Print();
        policeDuDocument();
      }
    }
  });
  cmdImprime.setMousePointer(platform::vbDefault);
}

// ---- return ----------------------------------------------------------------------

void Sarvin3::imaRetour_Click() {
  Module& m = module();
  // Without a teacher-mode start there is no launcher to return to: closing this form shows what
  // was under it.
  if (m.départ.teacherMode != 1 || !accueil()) {
    Unload();
    return;
  }
  // Works on a copy, so the start record kept in the module is not altered when the class folder
  // is updated.
  common::StartRecord retour = m.départ.record;
  retour.classFolder = m.CheminClasse();
  // The record must be on the clipboard before the launcher starts, so that it is already there
  // when the launcher runs.
  platform::Clipboard::SetText(common::returnRecord(retour, QStringLiteral("0")));
  // If the launcher does not start, the form stays open and the program goes on; closing first
  // would leave the teacher with nothing on screen.
  if (!common::startLauncher())
    return;
  Unload();
  accueil()->Unload();
  platform::EndProgram();
}

} // namespace sarvin
