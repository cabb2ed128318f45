#include "accesdir.h"

#include "apparence.h"
#include "depart0.h"
#include "fichiers.h"
#include "travailimpose.h"

#include "common/records.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/process.h"

namespace vantelo::admin {

using platform::RGB;

namespace {

struct Programme {
  const char* entrée;
  const char* exécutable;
  const char* information;   // its possibilities, one a line
};

const Programme kProgrammes[] = {
    {"Fimbrel", "fimbrel",
     "Fimbrel vous permet :\n> de créer vos propres textes ;\n> d'imprimer des fiches de travail pour vos élèves ;\n"
     "> de paramétrer le travail de vos élèves, notamment leur niveau de difficulté.\n\n"
     "Le CD-ROM contient 72 fiches d'autodictée toutes prêtes."},
    {"Ivrosa", "ivrosa",
     "Ivrosa vous permet de créer vos propres opérations.\n> Ce sont les < Opérations sur Mesure >.\n"
     "> Vous pouvez paramétrer le travail des élèves : imposer une ou plusieurs opérations, ou laisser l'élève "
     "choisir son opération."},
    {"Bivola", "bivola",
     "Bivola vous permet :\n> d'imposer ou non un thème à la classe ;\n> d'autoriser ou non le jeu de fin de thème."},
    {"Dudoreva", "dudoreva", "Dudoreva vous permet :\n> d'imposer ou non un texte aux élèves."},
    {"Ustreni", "ustreni", "Ustreni vous permet :\n> de voir les textes que les élèves doivent déchiffrer."},
    {"Tirlame", "tirlame",
     "Tirlame vous permet :\n> de choisir le mode de travail des élèves ;\n"
     "> de régler la précision demandée dans le tracé des figures."},
    {"Pelintar", "pelintar",
     "Pelintar vous permet :\n> de créer vos propres grilles, qui s'ajoutent à celles du logiciel."},
    {"Gresk", "gresk",
     "Gresk vous permet :\n> d'imposer ou non un thème ;\n> de voir les records par thème ;\n"
     "> de remettre ces records à zéro."},
    {"Daribolt", "daribolt", "Daribolt vous permet :\n> d'imposer un exercice aux élèves."},
    {"Drumelo", "drumelo",
     "Drumelo vous permet :\n> de voir les records par opération ;\n> de remettre ces records à zéro."},
    {"Falbeto", "falbeto",
     "Falbeto vous permet :\n> de créer vos propres séries de phrases ;\n> d'imprimer des fiches de travail ;\n"
     "> de paramétrer le travail : imposer un exercice, autoriser une trace écrite, autoriser le jeu de "
     "récompense, fixer le nombre de questions, etc."},
    {"Melkavi", "melkavi",
     "< Melkavi > vous permet :\n> de choisir le mode de travail des élèves ;\n"
     "> de consulter les statistiques des résultats des élèves ;\n"
     "> d'imprimer des fiches qui archivent les données du logiciel ;\n> d'imprimer des fiches de travail."},
    {"Kerta", "kerta",
     "Kerta vous permet :\n> de créer vos propres séries de phrases ;\n> d'imprimer les fiches qui les archivent."},
    {"Dozozor", "vazuriz",
     "< Dozozor > vous permet :\n> de créer vos propres exercices ;\n> d'imposer ou non un temps ou un exercice ;\n"
     "> d'imprimer des fiches d'exercices ;\n> de choisir l'ordre de présentation des phrases ;\n> etc ..."},
    {"Sarvin", "sarvin",
     "Sarvin vous permet :\n> de choisir le mode de travail des élèves ;\n"
     "> d'imprimer des fiches d'énoncés pour eux ;\n> de leur proposer ou non le jeu de récompense ;\n"
     "> de choisir le niveau de difficulté de leur travail."},
    {"Vudedoravuv", "zelpan",
     "< Vudedoravuv > vous permet :\n> de choisir le mode de travail des élèves.\n"
     "> Le CD-ROM contient 24 fiches d'exercices toutes prêtes, dans \"Vantelo/Fiches à éditer/Vudedoravuv\"."},
    {"Vimtaro", "vimtaro", "Vimtaro vous permet :\n> d'imposer ou non un texte."},
    {"Yolgar", "yolgar",
     "Yolgar vous permet :\n> de créer vos propres textes ;\n> d'imposer ou non un texte ;\n"
     "> de montrer ou non le texte entier avant la reconstitution ;\n> de choisir le nombre d'erreurs permises ;\n"
     "> d'autoriser ou non le jeu de récompense."},
    {"Vezuvevo", "doriruzi",
     "< Vezuvevo > vous permet :\n> de créer vos propres séries de révisions ;\n"
     "> d'imposer ou non une série de révisions aux élèves ;\n> de voir leurs résultats détaillés."},
    {"Lomadri", "lomadri",
     "Lomadri vous permet :\n> d'imprimer des fiches de travail pour les élèves ;\n> de paramétrer leur travail ;\n"
     "> de leur imposer ou non un texte."},
    {"Wabeline", "wabeline",
     "Wabeline vous permet :\n> de paramétrer le travail des élèves ;\n"
     "> de voir les illustrations et la documentation du logiciel."},
};

const char* const kAvecDonnées[] = {"Fimbrel", "Ivrosa", "Pelintar", "Falbeto",
                                     "Kerta", "Dozozor", "Yolgar", "Vezuvevo"};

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
  lblCmdLancer.setWidth(4200);
  étiquetteOrange(lblCmdAnnuler, QStringLiteral("Annuler"), 4680, 5040);
  petiteImage(imaRetourAccès, imageRetour(), 8640, 5040, 375);
  lblCmdRetour.Move(120, 6600, 1935, 495);
  boutonÉtiquette(lblCmdRetour, QStringLiteral("<<< Retour"), 15.75);
  couleurs(lblCmdRetour, kMarine, vbWhite);
}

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
  if (module().NbClasses <= 1)
    infos += QStringLiteral("Choisissez le logiciel que vous voulez paramétrer.");
  else
    infos += QStringLiteral("Choisissez d'abord le logiciel que vous voulez paramétrer.") + kLF + retrait +
             QStringLiteral("Vous choisirez ensuite la classe qui sera concernée par ces paramètres.");
  lblInfos.setCaption(infos + kLF + kLF + retrait +
                      QStringLiteral("REMARQUE : vous pouvez prévoir des paramètres différents pour chacune de vos "
                                     "classes."));
  lstLog.Clear();
  for (const Programme& p : kProgrammes)
    lstLog.AddItem(QString::fromUtf8(p.entrée));
  lstLog2.Clear();
  for (const char* nom : kAvecDonnées)
    lstLog2.AddItem(QString::fromUtf8(nom));
  lblInfos2.setCaption(QStringLiteral("D'autres logiciels vous permettent d'entrer vos propres données") + kLF +
                       QStringLiteral("qui s'ajouteront à celles fournies avec les logiciels.") + kLF +
                       QStringLiteral("Voir la liste ci-contre."));
  lblInfos2.setHeight(lstLog2.Height());
}

void AccèsDir::lstLog_Click() {
  const int i = lstLog.ListIndex();
  if (i < 0 || i >= int(std::size(kProgrammes)))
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
    lblCmdLancer.setEnabled(false);
  }
  const Programme& p = kProgrammes[i];
  lblLancer.setCaption(QString::fromUtf8(p.information));
  lblCmdLancer.setCaption(QStringLiteral("Lancer < ") + QString::fromUtf8(p.entrée) + QStringLiteral(" >"));
  LogicielChoisi = QString::fromUtf8(p.exécutable);
}

void AccèsDir::lblClasseOk_Click() {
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
  if (ClasseChoisie.isEmpty() && module().NbClasses > 1) {
    platform::MsgBox(QStringLiteral("Choisissez la classe où les paramètres doivent être actifs."),
                     platform::vbExclamation);
    return;
  }
  const QString dossier = dossierÀEnvoyer();
  module().DossierClasse = dossier;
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

void AccèsDir::lblCmdAnnuler_Click() { fraLancer.setVisible(false); }

void AccèsDir::lblCmdRetour_Click() { Unload(); }

} // namespace vantelo::admin
