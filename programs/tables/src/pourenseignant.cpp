/*
 * Runs the teacher's screen as panels that replace one another: the menu, the stage settings and
 * the class results. The constructor lays out the controls and connects their handlers, and
 * Form_Load completes the menu and fills the stage list. The settings panel works on the shared
 * state returned by état(), saves the class parameters and updates the title of the start form;
 * the results panel turns the folder's .res files into text through the functions of
 * resultatsclasse. The ways out show the start form's picVersTravail again before Unload.
 */
#include "pourenseignant.h"

#include "choixprof.h"
#include "etat.h"
#include "resultatsclasse.h"
#include "zozodu1.h"

#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

namespace tables {
namespace {

const QString LF = QStringLiteral("\n");
const QString CRLF = QStringLiteral("\r\n");
const QString kTestsEnseignant = QString::fromUtf8("Tous les modules sont ouverts pour les tests de l'enseignant(e).");

// The position in this list is the stage number stored by lstEtapes_Click, so the order must stay
// that of the stages, from 0 for Présentation to 9 for Divisions de pros.
constexpr const char* kEtapes[] = {"Présentation",    "Les exclus", "La Cour du roi 24", "Les gardes du 5",
                                   "Les cousins du 9", "Les carrés", "Le roi et la reine", "Les courtisans",
                                   "Jeux à la cour",  "Divisions de pros"};
// Same order again, because the row clicked in lstRésEtapes is passed as k to étapeFaite. Only the
// wording differs from kEtapes; it appears in the heading of the list of pupils.
constexpr const char* kEtapesRésultats[] = {
    "Présentation", "Les exclus", "La cour du roi 24", "Les gardes du 5", "Les petits cousins",
    "Les carrés",   "Le roi et la reine", "Les courtisans", "Les jeux à la cour", "Divisions pour pros"};

void styleBouton(platform::Label& l) {
  l.setAlignment(platform::vbCenter);
  l.setBackColor(platform::vbYellow);
  l.setForeColor(platform::vbBlue);
  platform::setFont(l, QStringLiteral("Arial"), 12, true);
}

} // namespace

PourEnseignant::PourEnseignant(Zozodu1& départ)
    : platform::Form(QStringLiteral("PourEnseignant")), départ_(départ) {
  dessine();
  relieÉvénements();
}

PourEnseignant::~PourEnseignant() = default;

void PourEnseignant::dessine() {
  setCaption(QStringLiteral("Pour l'enseignant(e)"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::vbCyan);

  fraChoix.setCaption(QStringLiteral("Votre choix...."));
  fraChoix.setBackColor(platform::vbWhite);
  platform::setFont(fraChoix, QStringLiteral("Arial"), 9.75, true);
  platform::Label& c0 = lblCmdChoix(0);
  c0.Move(360, 360, 4200, 435);
  styleBouton(c0);

  // The X is only a character of the caption. What closes the panel is fraZozoduDiv_Click, which
  // gets no coordinates, so a click anywhere on the bare frame has the same effect.
  fraZozoduDiv.setCaption(QString::fromUtf8("Paramétrage") + QString(26, u' ') + u'X');
  fraZozoduDiv.setBackColor(platform::vbWhite);
  platform::setFont(fraZozoduDiv, QStringLiteral("Arial"), 9.75, true);
  fraZozoduDiv.setVisible(false);
  chkZozoduDiv.Move(240, 360, 3000, 375);
  chkZozoduDiv.setCaption(QString::fromUtf8("Imposer une étape"));
  lstEtapes.Move(240, 840, 3000, 2535);
  lstEtapes.setVisible(false);
  lblInfo.Move(3480, 840, 3000, 975);
  lblInfo.setWordWrap(true);
  chkDéverrouZozodu.Move(240, 3600, 6240, 375);
  chkDéverrouZozodu.setCaption(QString::fromUtf8("Déverrouille toutes les étapes : pour test enseignants"));
  for (platform::Control* c : std::initializer_list<platform::Control*>{&chkZozoduDiv, &lblInfo, &chkDéverrouZozodu})
    c->setBackColor(platform::vbWhite);
  imaZozoduDivOk.Move(5520, 2160, 855, 495);
  imaZozoduDivOk.setCaption(QStringLiteral("OK"));
  styleBouton(imaZozoduDivOk);
  imaInfisZozoduDiv.Move(5520, 2880, 855, 495);
  imaInfisZozoduDiv.setCaption(QStringLiteral("?"));
  styleBouton(imaInfisZozoduDiv);

  fraRésZozodu.setCaption(QString::fromUtf8("Résultats des tables de division/multiplication"));
  fraRésZozodu.setBackColor(platform::vbWhite);
  platform::setFont(fraRésZozodu, QStringLiteral("Arial"), 9.75, true);
  fraRésZozodu.setVisible(false);
  dirListRésZozodu.Move(240, 360, 2400, 1935);
  // This list stays hidden and serves as a directory reader: it filters the folder on *.res, and
  // lstRésZozodu is filled from it without the extensions.
  fileRésZozodu.setVisible(false);
  fileRésZozodu.setPattern(QStringLiteral("*.res"));
  lstRésZozodu.Move(240, 2400, 2400, 2535);
  // Shares the rectangle of lstRésZozodu; ouvreRésultats shows one of the two, depending on the
  // view.
  lstRésEtapes.Move(240, 2400, 2400, 2535);
  lstRésEtapes.setVisible(false);
  txtRésZozodu.Move(2880, 360, 5520, 4575);
  txtRésZozodu.setMultiLine(true);
  txtRésZozodu.setScrollBars(2);
  // A fixed-width font keeps the columns of rapportElève aligned, since it pads its labels with
  // blanks.
  platform::setFont(txtRésZozodu, QStringLiteral("Courier New"), 9.75, true);
  lblCmdVueGén.Move(240, 5040, 3600, 375);
  lblCmdVueGén.setCaption(QString::fromUtf8("  Vue d'ensemble de la classe  "));
  styleBouton(lblCmdVueGén);
  imaRetRésZozodu.Move(7560, 5040, 855, 495);
  imaRetRésZozodu.setCaption(QStringLiteral("Retour"));
  styleBouton(imaRetRésZozodu);

  imaretour.Move(240, 6240, 855, 495);
  imaretour.setCaption(QStringLiteral("Retour"));
  styleBouton(imaretour);
}

// Border 1 marks the label under the mouse, and goes away when the mouse next moves over the
// container: fraChoix, fraZozoduDiv and fraRésZozodu do this for their own labels, Form_MouseMove
// for imaretour. A new label with a hover border needs both halves.
void PourEnseignant::relieÉvénements() {
  lblCmdChoix.Click = [this](int i) { lblCmdChoix_Click(i); };
  lblCmdChoix.MouseMove = [this](int i, int, int, double, double) { lblCmdChoix(i).setBorderStyle(1); };
  fraChoix.MouseMove = [this](int, int, double, double) {
    for (int i = 0; i < 3; ++i)
      lblCmdChoix(i).setBorderStyle(0);
  };
  chkZozoduDiv.Click = [this] { chkZozoduDiv_Click(); };
  lstEtapes.Click = [this] { lstEtapes_Click(); };
  chkDéverrouZozodu.Click = [this] { chkDéverrouZozodu_Click(); };
  imaInfisZozoduDiv.Click = [this] { imaInfisZozoduDiv_Click(); };
  imaZozoduDivOk.Click = [this] { imaZozoduDivOk_Click(); };
  fraZozoduDiv.Click = [this] { fraZozoduDiv_Click(); };
  fraZozoduDiv.MouseMove = [this](int, int, double, double) {
    imaZozoduDivOk.setBorderStyle(0);
    imaInfisZozoduDiv.setBorderStyle(0);
  };
  for (platform::Label* l : {&imaZozoduDivOk, &imaInfisZozoduDiv, &imaRetRésZozodu, &lblCmdVueGén, &imaretour})
    l->MouseMove = [l](int, int, double, double) { l->setBorderStyle(1); };
  fraRésZozodu.MouseMove = [this](int, int, double, double) {
    imaRetRésZozodu.setBorderStyle(0);
    lblCmdVueGén.setBorderStyle(0);
  };
  dirListRésZozodu.Change = [this] { dirListRésZozodu_Change(); };
  lstRésZozodu.Click = [this] { lstRésZozodu_Click(); };
  lblCmdVueGén.Click = [this] { lblCmdVueGén_Click(); };
  lstRésEtapes.Click = [this] { lstRésEtapes_Click(); };
  imaRetRésZozodu.Click = [this] { imaRetRésZozodu_Click(); };
  imaretour.Click = [this] { imaretour_Click(); };
}

// Element 0 of lblCmdChoix exists already; elements 1 and 2 are loaded here and take their place
// below it. With top 360, height 435 and a gap of 200, the three tops are 360, 995 and 1630.
void PourEnseignant::Form_Load() {
  const platform::Label& c0 = lblCmdChoix(0);
  const char* légendes[] = {"Paramétrage", "Résultats - progression normale", "Résultats - étapes imposées"};
  for (int i = 0; i < 3; ++i) {
    platform::Label& c = i == 0 ? lblCmdChoix(0) : lblCmdChoix.Load(i);
    c.setTop(c0.Top() + i * (c0.Height() + 200));
    c.setCaption(QString::fromUtf8(légendes[i]));
    c.setVisible(true);
  }
  // Measured from element 1, so the loop above must have placed it first: 995 + 3 x 435 = 2300
  // leaves a margin under the third label, which ends at 2065.
  fraChoix.setHeight(lblCmdChoix(1).Top() + 3 * lblCmdChoix(1).Height());
  fraChoix.setWidth(lblCmdChoix(1).Width() + 2 * c0.Left());
  fraChoix.setTop(500);
  chkDéverrouZozodu.setValue(état().DéverrouZozodu == 1 ? 1 : 0);
  for (const char* nom : kEtapes)
    lstEtapes.AddItem(QString::fromUtf8(nom));
}

void PourEnseignant::Form_Activate() { fraChoix.setLeft((Width() - fraChoix.Width()) / 2); }

void PourEnseignant::Form_MouseMove(int, int, double, double) { imaretour.setBorderStyle(0); }

void PourEnseignant::lblCmdChoix_Click(int index) {
  if (index != 0) {
    ouvreRésultats(index);
    return;
  }
  fraChoix.setVisible(false);
  fraZozoduDiv.setWidth(imaZozoduDivOk.Left() + 2 * imaZozoduDivOk.Width());
  fraZozoduDiv.setHeight(chkDéverrouZozodu.Top() + 2 * chkDéverrouZozodu.Height());
  fraZozoduDiv.setTop(fraChoix.Top() + fraChoix.Height());
  fraZozoduDiv.setLeft((Width() - fraZozoduDiv.Width()) / 2);
  fraZozoduDiv.setVisible(true);
  const Etat& e = état();
  chkZozoduDiv.setValue(e.EtapeImposée == 1 ? 1 : 0);
  // Called by hand so that the stage list follows the box whether or not setValue raises a click.
  // It also clears lblInfo, which is why the caption is set after it.
  chkZozoduDiv_Click();
  lblInfo.setCaption(e.EtapeImposée == 1 ? QString::fromUtf8("Etape actuellement imposée : ") + e.NomEtapeImposée
                                         : QString());
}

// ---- settings ------------------------------------------------------------------

void PourEnseignant::chkZozoduDiv_Click() {
  lblInfo.setCaption(QString());
  lstEtapes.setVisible(chkZozoduDiv.Value() == 1);
}

// Number and name are stored together as soon as a stage is picked, because imaZozoduDivOk_Click
// builds its question from NomEtapeImposée. The flag EtapeImposée is not touched here. A click
// without a selected row gives a negative index and changes nothing.
void PourEnseignant::lstEtapes_Click() {
  if (lstEtapes.ListIndex() < 0)
    return;
  état().NoEtapeImposée = int16_t(lstEtapes.ListIndex());
  état().NomEtapeImposée = lstEtapes.Text();
}

void PourEnseignant::chkDéverrouZozodu_Click() { état().DéverrouZozodu = int16_t(chkDéverrouZozodu.Value() == 1); }

void PourEnseignant::imaInfisZozoduDiv_Click() {
  platform::MsgBox(
      QString::fromUtf8("PREMIERE CASE : Il vaut mieux laisser l'ordinateur gérer la progression des élèves.") + LF +
          QString::fromUtf8("Mais vous pouvez imposer une des étapes. Pour cela, cochez la première case.") +
          QString::fromUtf8(" Vous choisirez ensuite l'étape voulue.") + LF + LF +
          QString::fromUtf8("DEUXIEME CASE : Elle est réservée à l'enseignant(e) pour ses tests. ") +
          QString::fromUtf8("Ce paramètre n'est pas enregistré. Mais il vous permettra d'explorer toutes les étapes") +
          QString::fromUtf8(" sans être obligé(e) de les faire entièrement pour passer à la suite."),
      platform::vbInformation, QStringLiteral("DUZAZE DE DIVISION/MULTIPLICATION"));
}

// Handles two exclusive cases. With the tests box ticked, the unlocking stays in memory, no
// parameter is written and the form closes. Otherwise the unlocking is switched off, the teacher
// is asked to confirm, and only a Yes writes the parameters and closes the form.
void PourEnseignant::imaZozoduDivOk_Click() {
  Etat& e = état();
  if (chkDéverrouZozodu.Value() == 1) {
    e.DéverrouZozodu = 1;
    départ_.lblTitre2.setCaption(kTestsEnseignant);
    départ_.picVersTravail.setVisible(true);
    platform::MsgBox(kTestsEnseignant + LF + LF + QStringLiteral("Mais cette option ne sera pas enregistrée."),
                     platform::vbInformation, QStringLiteral("POUR VOS TESTS"));
    Unload();
    return;
  }
  e.DéverrouZozodu = 0;
  const int16_t imposée = int16_t(chkZozoduDiv.Value() == 1);
  const QString question =
      imposée == 0 ? QString::fromUtf8("C'est l'ordinateur qui gèrera la progression des élèves.")
                   : QString::fromUtf8("Vous voulez imposer l'étape < ") + e.NomEtapeImposée + QStringLiteral(" >.");
  // Non leaves the imposed stage and the title line as they were.
  if (platform::MsgBox(question, platform::vbQuestion | platform::vbYesNo,
                       QStringLiteral("CONFIRMEZ-VOUS CE CHOIX?")) != platform::vbYes)
    return;
  e.EtapeImposée = imposée;
  départ_.lblTitre2.setCaption(imposée == 0 ? QStringLiteral("Progression normale")
                                            : QString::fromUtf8("Etape imposée : < ") + e.NomEtapeImposée +
                                                  QStringLiteral(" >."));
  // DéverrouZozodu is left out of the saved values, as both the help text and the tests message
  // announce.
  SauveParam(e.CheminClasse, {e.EtapeImposée, e.NoEtapeImposée, e.NomEtapeImposée});
  platform::MsgBox(QStringLiteral("VOTRE CHOIX EST ENREGISTRE."), platform::vbInformation, QString());
  fraZozoduDiv.setVisible(false);
  fraChoix.setVisible(true);
  départ_.picVersTravail.setVisible(true);
  Unload();
}

void PourEnseignant::fraZozoduDiv_Click() {
  fraZozoduDiv.setVisible(false);
  fraChoix.setVisible(true);
}

// ---- class results ---------------------------------------------------------------

void PourEnseignant::ouvreRésultats(int entrée) {
  fraChoix.setVisible(false);
  fraRésZozodu.setWidth(txtRésZozodu.Left() + txtRésZozodu.Width() + 200);
  fraRésZozodu.setHeight(imaRetRésZozodu.Top() + imaRetRésZozodu.Height() + 200);
  fraRésZozodu.setTop(1000);
  fraRésZozodu.setLeft((Width() - fraRésZozodu.Width()) / 2);
  fraRésZozodu.setVisible(true);
  dirListRésZozodu.setPath(état().CheminClasse);
  // Refills the lists even when the path is the one already set. lstRésEtapes_Click reads
  // fileRésZozodu, so the stage view needs this as much as the pupil view.
  dirListRésZozodu_Change();
  txtRésZozodu.setText(QString());
  // Entry 1 lists the pupils and offers the class overview; entry 2 lists the stages and hides
  // both.
  const bool parElève = entrée == 1;
  lstRésZozodu.setVisible(parElève);
  lblCmdVueGén.setVisible(parElève);
  lstRésEtapes.setVisible(!parElève);
  // Emptied first, otherwise each opening of the stage view would add the ten names again.
  lstRésEtapes.Clear();
  if (!parElève)
    for (const char* nom : kEtapesRésultats)
      lstRésEtapes.AddItem(QString::fromUtf8(nom));
  fraRésZozodu.setCaption(QString::fromUtf8("Résultats des tables de division/multiplication - ") +
                          (parElève ? QString::fromUtf8("Choisissez l'élève") : QString::fromUtf8("Choisissez l'étape")));
}

// Carries the chosen folder to the hidden file list, then copies its names without the four
// characters of .res: LEA.res is shown as LEA, and fichierElève puts the extension back.
void PourEnseignant::dirListRésZozodu_Change() {
  fileRésZozodu.setPath(dirListRésZozodu.Path());
  lstRésZozodu.Clear();
  for (int i = 0; i < fileRésZozodu.ListCount(); ++i)
    lstRésZozodu.AddItem(fileRésZozodu.List(i).chopped(4));
}

QString PourEnseignant::fichierElève(const QString& nom) const {
  return platform::joinPath(dirListRésZozodu.Path(), nom + QStringLiteral(".res"));
}

// Three outcomes: a file that cannot be read, a file without a section of this course, and a
// report. The text box is emptied beforehand so that the first two do not leave another pupil's
// report on view. The report uses the first section only.
void PourEnseignant::lstRésZozodu_Click() {
  const QString nom = lstRésZozodu.Text();
  if (nom.isEmpty())
    return;
  txtRésZozodu.setText(QString());
  QStringList items;
  try {
    items = itemsZozodu(fichierElève(nom));
  } catch (const platform::FileError&) {
    platform::MsgBox(QString::fromUtf8("Ces résultats sont inexploitables."), platform::vbCritical);
    return;
  }
  if (items.isEmpty()) {
    platform::MsgBox(nom + QString::fromUtf8(" n'a pas encore travaillé sur les tables de division/multiplication."),
                     platform::vbInformation);
    return;
  }
  txtRésZozodu.setText(rapportElève(nom, items.first()));
}

// Gathers the whole text before it reaches the box. itemsZozodu throws before ligneVueDEnsemble is
// called, so a failed file adds nothing to texte and the loop goes on with the next pupil.
void PourEnseignant::lblCmdVueGén_Click() {
  QString texte = platform::Clock::ShortDate() + QStringLiteral("   ") + état().ClasseActive + CRLF + CRLF;
  for (int i = 0; i < lstRésZozodu.ListCount(); ++i) {
    const QString nom = lstRésZozodu.List(i);
    try {
      texte += ligneVueDEnsemble(nom, itemsZozodu(fichierElève(nom)));
    } catch (const platform::FileError&) {
      // A file that cannot be read gives no line.
    }
  }
  txtRésZozodu.setText(texte);
}

// Reads each pupil's file in turn and writes the name for a section whose letter for stage k is D.
// Unlike the class overview, one unreadable file ends the search, and the text box keeps what it
// showed before.
void PourEnseignant::lstRésEtapes_Click() {
  const int k = lstRésEtapes.ListIndex();
  if (k < 0)
    return;
  QString texte = platform::Clock::ShortDate() + CRLF + QString::fromUtf8("Elèves ayant fait < ") + lstRésEtapes.Text() +
                  QStringLiteral(" > :") + CRLF + CRLF;
  bool aucun = true;
  for (int i = 0; i < fileRésZozodu.ListCount(); ++i) {
    const QString nom = fileRésZozodu.List(i).chopped(4);
    try {
      for (const QString& item : itemsZozodu(fichierElève(nom)))
        if (étapeFaite(item, k)) {
          texte += nom + CRLF;
          aucun = false;
        }
    } catch (const platform::FileError&) {
      platform::MsgBox(QString::fromUtf8("Ces résultats sont inexploitables."), platform::vbCritical);
      return;
    }
  }
  if (aucun)
    texte += QString::fromUtf8("Aucun élève n'a fait cette étape.") + CRLF;
  txtRésZozodu.setText(texte);
}

void PourEnseignant::imaRetRésZozodu_Click() {
  fraRésZozodu.setVisible(false);
  fraChoix.setVisible(true);
}

// Entered from a settings record, the start form writes the return record
// and starts the launcher once the area has closed.
void PourEnseignant::imaretour_Click() {
  départ_.picVersTravail.setVisible(true);
  Unload();
}

} // namespace tables
