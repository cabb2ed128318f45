/*
 * Shows the launcher's page that opens a program directly on its settings for a given class.
 * Loading fills two lists, and a click in the first opens a panel over the page with that
 * program's explanation and launch button. With two or more classes, the teacher must also pick
 * and confirm a folder before the button works. The chosen executable and class are kept in
 * members between these clicks, then the launch puts a settings record on the clipboard, starts
 * the program and ends the launcher.
 */
#include "accesdir.h"

#include "apparence.h"
#include "depart0.h"
#include "fichiers.h"
#include "travailimpose.h"

#include "common/programmes.h"
#include "common/records.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/process.h"

namespace vantelo::admin {

using platform::RGB;

namespace {

// Gives the panel's command labels one common size and colouring; a caller that needs another
// width sets it afterwards.
void étiquetteOrange(platform::Label& l, const QString& légende, double left, double top) {
  l.Move(left, top, 2295, 495);
  boutonÉtiquette(l, légende, 14.25);
  couleurs(l, kOrangeClair, vbBlue);
}

} // namespace

AccèsDir::AccèsDir() : platform::Form(QStringLiteral("AccèsDir")) {
  dessine();
  relieÉvénements();
}

void AccèsDir::dessine() {
  setCaption(QStringLiteral("Accès direct au paramétrage des exercices"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(kMarine);
  lblInfos.Move(120, 120, 5400, 3255);
  platform::setFont(lblInfos, kArial, 8.25, false, true);
  couleurs(lblInfos, vbCyan, Qt::black);
  lblInfos.setWordWrap(true);
  lstLog.Move(5640, 120, 3840, 3255);
  platform::setFont(lstLog, kArial, 6, true, true);
  couleurs(lstLog, vbCyan, vbBlue);
  lstLog.setColumns(2);
  lblInfos2.Move(120, 3480, 5400, 1455);
  platform::setFont(lblInfos2, kArial, 8.25, true);
  couleurs(lblInfos2, kRoseClair, Qt::black);
  lstLog2.Move(5640, 3480, 3840, 1455);
  platform::setFont(lstLog2, kArial, 6, false, true);
  couleurs(lstLog2, kRoseClair, Qt::black);

  // The panel starts at the same corner as the page's texts and lists and is large enough to cover
  // them all, so it stays hidden until a program is clicked. Its bottom edge, at 120 + 5895 =
  // 6015, leaves the return label at 6600 uncovered.
  fraLancer.Move(120, 120, 9360, 5895);
  fraLancer.setCaption(QStringLiteral("Informations et Accès au logiciel "));
  couleurs(fraLancer, vbYellow, Qt::black);
  fraLancer.setVisible(false);
  lblAccessibilité.Move(240, 240, 8880, 375);
  platform::setFont(lblAccessibilité, kArial, 11.25, true);
  lblAccessibilité.setFontUnderline(true);
  couleurs(lblAccessibilité, vbYellow, vbBlue);
  lblAccessibilité.setAlignment(platform::vbCenter);
  lblAccessibilité.setVisible(false);
  lblLancer.Move(240, 720, 5400, 4095);
  platform::setFont(lblLancer, kTimes, 9, true);
  couleurs(lblLancer, vbYellow, Qt::black);
  lblLancer.setWordWrap(true);
  dirAccèsDirect.Move(5880, 720, 3240, 3375);
  dirAccèsDirect.setVisible(false);
  lblClasseOk.Move(5880, 4200, 3240, 375);
  boutonÉtiquette(lblClasseOk, QStringLiteral("Classe OK"), 8.25);
  couleurs(lblClasseOk, RGB(192, 0, 0), vbWhite);
  lblClasseOk.setVisible(false);
  étiquetteOrange(lblCmdLancer, QStringLiteral("Lancer"), 240, 5040);
  // Widened because the caption will include the program's name: it now ends at 240 + 4200 = 4440,
  // just short of the cancel label at 4680.
  lblCmdLancer.setWidth(4200);
  étiquetteOrange(lblCmdAnnuler, QStringLiteral("Annuler"), 4680, 5040);
  petiteImage(imaRetourAccès, imageRetour(), 8640, 5040, 375);
  lblCmdRetour.Move(120, 6600, 1935, 495);
  boutonÉtiquette(lblCmdRetour, QStringLiteral("<<< Retour"), 15.75);
  couleurs(lblCmdRetour, kMarine, vbWhite);
}

// Only the first list gets a click handler; the second is there to be read. The panel's picture
// and its cancel label share one handler.
void AccèsDir::relieÉvénements() {
  lstLog.Click = [this] { lstLog_Click(); };
  lblClasseOk.Click = [this] { lblClasseOk_Click(); };
  lblCmdLancer.Click = [this] { lblCmdLancer_Click(); };
  lblCmdAnnuler.Click = [this] { lblCmdAnnuler_Click(); };
  imaRetourAccès.Click = [this] { lblCmdAnnuler_Click(); };
  lblCmdRetour.Click = [this] { lblCmdRetour_Click(); };
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &lblCmdLancer, &lblCmdAnnuler, &lblClasseOk, &imaRetourAccès, &lblCmdRetour})
    bordureSousSouris(*c);
  // The surface around the controls resets their borders once the pointer has moved off them: the
  // frame and the explanation label do it inside the panel, the form does it for the return label.
  fraLancer.MouseMove = [this](int, int, double, double) {
    sansBordure({&lblCmdLancer, &lblCmdAnnuler, &imaRetourAccès});
  };
  lblLancer.MouseMove = [this](int, int, double, double) { sansBordure({&lblClasseOk}); };
}

void AccèsDir::Form_MouseMove(int, int, double, double) { sansBordure({&lblCmdRetour}); }

void AccèsDir::Form_Load() {
  common::AdapteEcran(*this, 1, common::scaling::kLauncher);
  const QString retrait = QStringLiteral("   ");
  QString infos = retrait + QStringLiteral("Certains logiciels sont paramétrables. Voir ci-contre.") + kLF + kLF +
                  retrait + QStringLiteral("> Vous pouvez accéder à ces paramètres depuis chaque logiciel.") + kLF +
                  kLF + retrait + QStringLiteral("> Vous pouvez aussi y accéder directement depuis cette page.") +
                  kLF + kLF + retrait;
  // The same limit of one class decides the text here, the panel's layout in lstLog_Click and the
  // folder sent in dossierÀEnvoyer, so the three tests must change together.
  if (module().NbClasses <= 1)
    infos += QStringLiteral("Choisissez le logiciel que vous voulez paramétrer.");
  else
    infos += QStringLiteral("Choisissez d'abord le logiciel que vous voulez paramétrer.") + kLF + retrait +
             QStringLiteral("Vous choisirez ensuite la classe qui sera concernée par ces paramètres.");
  lblInfos.setCaption(infos + kLF + kLF + retrait +
                      QStringLiteral("REMARQUE : vous pouvez prévoir des paramètres différents pour chacune de vos "
                                     "classes."));
  lstLog.Clear();
  // Rows are added in the order of programmesEnAccèsDirect(), because lstLog_Click uses the row
  // number as an index into that same list; sorting or filtering the rows here would launch the
  // wrong program.
  for (const common::Programme* p : common::programmesEnAccèsDirect())
    lstLog.AddItem(QString::fromUtf8(p->nom));
  lstLog2.Clear();
  for (const common::Programme* p : common::programmesÀDonnéesPropres())
    lstLog2.AddItem(QString::fromUtf8(p->nom));
  lblInfos2.setCaption(QStringLiteral("D'autres logiciels vous permettent d'entrer vos propres données") + kLF +
                       QStringLiteral("qui s'ajouteront à celles fournies avec les logiciels.") + kLF +
                       QStringLiteral("Voir la liste ci-contre."));
  // Matches the list beside it, so that both end at the same height.
  lblInfos2.setHeight(lstLog2.Height());
}

void AccèsDir::lstLog_Click() {
  const QList<const common::Programme*> programmes = common::programmesEnAccèsDirect();
  const int i = lstLog.ListIndex();
  // Leaves the page as it is when no row is selected, where the index is negative.
  if (i < 0 || i >= programmes.size())
    return;
  fraLancer.Move(fraLancer.Left(), 0);
  fraLancer.setVisible(true);
  fraLancer.ZOrder(0);
  if (module().NbClasses <= 1) {
    ClasseChoisie = kClasseUnique;
    lblCmdLancer.setEnabled(true);
  } else {
    dirAccèsDirect.setPath(module().RacineRésultats);
    dirAccèsDirect.setVisible(true);
    lblClasseOk.setVisible(true);
    lblAccessibilité.setCaption(QStringLiteral("Choisissez la classe où vos paramètres seront actifs."));
    lblAccessibilité.setVisible(true);
    // Launching stays barred until lblClasseOk_Click confirms a folder. This is done at each
    // program click, so a class confirmed for an earlier program has to be confirmed again.
    lblCmdLancer.setEnabled(false);
  }
  const common::Programme& p = *programmes[i];
  lblLancer.setCaption(QString::fromUtf8(p.paramétrage));
  lblCmdLancer.setCaption(QStringLiteral("Lancer < ") + QString::fromUtf8(p.nom) + QStringLiteral(" >"));
  // Kept without its extension, which lblCmdLancer_Click adds.
  LogicielChoisi = QString::fromUtf8(p.exécutable);
}

void AccèsDir::lblClasseOk_Click() {
  // The highlighted folder is taken, and it counts only after OK: on cancel, the earlier choice
  // and the state of the launch button stay unchanged.
  const QString chemin = dirAccèsDirect.List(dirAccèsDirect.ListIndex());
  if (platform::MsgBox(QStringLiteral("La classe choisie est :") + kLF + kLF + chemin + kLF + kLF +
                           QStringLiteral("Vérifiez bien que c'est un nom de classe et nom de groupe de classes."),
                       platform::vbOKCancel | platform::vbExclamation) != platform::vbOK)
    return;
  ClasseChoisie = chemin;
  lblCmdLancer.setEnabled(true);
}

// With fewer than two class folders the record names the one there is (the
// start-up's "Classe unique" when there is none), so that the program finds
// the class it is to set.
QString AccèsDir::dossierÀEnvoyer() const {
  return module().NbClasses <= 1 ? DossierDeClasse(ClasseDuDossierUnique()) : ClasseChoisie;
}

void AccèsDir::lblCmdLancer_Click() {
  if (LogicielChoisi.isEmpty())
    return;
  // With a single class or none, this check is skipped because dossierÀEnvoyer works out the
  // folder without ClasseChoisie.
  if (ClasseChoisie.isEmpty() && module().NbClasses > 1) {
    platform::MsgBox(QStringLiteral("Choisissez la classe où les paramètres doivent être actifs."),
                     platform::vbExclamation);
    return;
  }
  const QString dossier = dossierÀEnvoyer();
  module().DossierClasse = dossier;
  // The record must be on the clipboard before the program starts, since the program reads it from
  // there. If the copy fails, && prevents the start, and both failures lead to the same message
  // with the page still open.
  const bool lancé = platform::Clipboard::SetText(QString::fromLatin1(common::kSettingsKeyword) + dossier) &&
                     platform::StartProgram(LogicielChoisi + QStringLiteral(".exe"));
  if (!lancé) {
    platform::MsgBox(QStringLiteral("Désolé, mais en réalité, cet exercice est absent."), platform::vbCritical,
                     QStringLiteral("EXERCICE ABSENT"));
    return;
  }
  // The program has its record and runs: the launcher ends.
  Unload();
  platform::EndProgram();
}

// Only hides the panel: the program and class chosen stay in their members, and the next click in
// the list replaces the program.
void AccèsDir::lblCmdAnnuler_Click() { fraLancer.setVisible(false); }

void AccèsDir::lblCmdRetour_Click() { Unload(); }

} // namespace vantelo::admin
