/*
 * Lets the teacher look up pupils' secret codes on the home form and switch whether pupils may
 * change their own. The constructor adds a hidden frame to the form, lays out its controls and
 * ties the handlers to them and to two menu entries. A look-up runs in order: the menu entry shows
 * the frame on the results root, a class folder is opened, its *.rec files become a list of names,
 * and a click on a name reads that record. The switch changes ChangeCodeElv in the shared module
 * state, saves param.gen and restores the former value when the save fails.
 */
#include "codes.h"

#include "depart0.h"
#include "depart1.h"
#include "depart2.h"
#include "inscription.h"

#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <QEvent>
#include <QPointer>

namespace vantelo {

namespace {

using platform::RGB;

const QString kLF = QStringLiteral("\n");
using namespace platform::colours;

// Hides the frame whenever the home form goes: it comes back as designed.
// The form's controls go before its window does, so the frame may be gone
// by the time the window hides for the last time.
class CacheÀLaFermeture : public QObject {
public:
  // The widget is taken while the frame surely exists. QPointer turns null by itself once Qt
  // destroys that widget, which the plain reference cadre_ cannot tell.
  CacheÀLaFermeture(QObject* parent, platform::Frame& cadre)
      : QObject(parent), cadre_(cadre), fenêtre_(cadre.widget()) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Hide && fenêtre_)
      cadre_.setVisible(false);
    // False lets the form go on handling the event; true would swallow it, whatever its type.
    return false;
  }
private:
  platform::Frame& cadre_;
  QPointer<QWidget> fenêtre_;
};

} // namespace

// The frame must be built before the six other controls, which receive it as their parent; members
// are initialised in the order the header declares them, so fraLireCodesElv has to stay first
// there. The handlers are tied in the body, once accueil_ is bound too.
CodesSecrets::CodesSecrets(depart1& accueil)
    : QObject(&accueil),
      fraLireCodesElv(*accueil.add<platform::Frame>(QStringLiteral("fraLireCodesElv"))),
      dirLireCodesElv(*accueil.add<platform::DirListBox>(QStringLiteral("dirLireCodesElv"), &fraLireCodesElv)),
      lblCmdLireCodeSElv(*accueil.add<platform::Label>(QStringLiteral("lblCmdLireCodeSElv"), &fraLireCodesElv)),
      fileLireCodeSElv(*accueil.add<platform::FileListBox>(QStringLiteral("fileLireCodeSElv"), &fraLireCodesElv)),
      lstLireCodesSElv(*accueil.add<platform::ListBox>(QStringLiteral("lstLireCodesSElv"), &fraLireCodesElv)),
      lblInfLireCSE(*accueil.add<platform::Label>(QStringLiteral("lblInfLireCSE"), &fraLireCodesElv)),
      lblCmdFermerFCSE(*accueil.add<platform::Label>(QStringLiteral("lblCmdFermerFCSE"), &fraLireCodesElv)),
      accueil_(accueil) {
  dessine();
  relieÉvénements();
  accueil.installEventFilter(new CacheÀLaFermeture(this, fraLireCodesElv));
}

void CodesSecrets::dessine() {
  fraLireCodesElv.setCaption(QStringLiteral("Lire les codes secrets des élèves"));
  fraLireCodesElv.setBackColor(vbCyan);
  fraLireCodesElv.setVisible(false);

  dirLireCodesElv.Move(600, 240, 1935, 4350);
  dirLireCodesElv.setBackColor(Qt::white);
  dirLireCodesElv.setForeColor(RGB(64, 64, 64));

  lblCmdLireCodeSElv.Move(2760, 480, 3015, 735);
  lblCmdLireCodeSElv.setCaption(QStringLiteral("Voir les noms"));
  platform::setFont(lblCmdLireCodeSElv, QStringLiteral("Arial"), 20.25, true);
  lblCmdLireCodeSElv.setFontUnderline(true);

  // This file box stays hidden and serves as a directory reader: its pattern picks the pupil
  // records, and lblCmdLireCodeSElv_Click copies the names into the visible list.
  fileLireCodeSElv.setPattern(QStringLiteral("*.rec"));
  fileLireCodeSElv.setVisible(false);

  lstLireCodesSElv.Move(6000, 240, 2295, 4260);
  // Sorting means that a row here need not have the same index in fileLireCodeSElv, so the click
  // handler works from the row's text and not from its position.
  lstLireCodesSElv.setSorted(true);
  platform::setFont(lstLireCodesSElv, QStringLiteral("Arial"), 8.25, true);
  lstLireCodesSElv.setVisible(false);

  lblInfLireCSE.Move(2400, 4920, 6855, 975);
  lblInfLireCSE.setForeColor(RGB(128, 128, 128));
  platform::setFont(lblInfLireCSE, QStringLiteral("Arial"), 12, true);
  lblInfLireCSE.setFontItalic(true);

  lblCmdFermerFCSE.Move(240, 5400, 1815, 495);
  lblCmdFermerFCSE.setCaption(QStringLiteral("<< RETOUR"));
  platform::setFont(lblCmdFermerFCSE, QStringLiteral("Arial"), 15.75, true);

  for (platform::Label* l : {&lblCmdLireCodeSElv, &lblInfLireCSE, &lblCmdFermerFCSE}) {
    l->setBackColor(vbCyan);
    l->setAlignment(platform::vbCenter);
  }
  lblCmdLireCodeSElv.setForeColor(vbBlue);
  lblCmdFermerFCSE.setForeColor(vbBlue);
}

void CodesSecrets::relieÉvénements() {
  // menu() dereferences the entry it looks up, so the home form must have created its menus before
  // this object is built.
  accueil_.menu(QStringLiteral("mnuLireCodSHD")).Click = [this] { mnuLireCodSHD_Click(); };
  accueil_.menu(QStringLiteral("mnuChangeCodeSElv")).Click = [this] { mnuChangeCodeSElv_Click(); };
  // The floppy menu's entry of the same name does nothing: a floppy holds
  // no pupil record.
  dirLireCodesElv.Click = [this] { dirLireCodesElv_Click(); };
  lblCmdLireCodeSElv.Click = [this] { lblCmdLireCodeSElv_Click(); };
  lstLireCodesSElv.Click = [this] { lstLireCodesSElv_Click(); };
  lblCmdFermerFCSE.Click = [this] { lblCmdFermerFCSE_Click(); };

  lblCmdLireCodeSElv.MouseMove = [this](int, int, double, double) { lblCmdLireCodeSElv.setBorderStyle(1); };
  lblCmdFermerFCSE.MouseMove = [this](int, int, double, double) { lblCmdFermerFCSE.setBorderStyle(1); };
  // The two label borders are cleared by different neighbours: the frame's background clears that
  // of the names button, and the information label clears that of the return button.
  fraLireCodesElv.MouseMove = [this](int, int, double, double) { lblCmdLireCodeSElv.setBorderStyle(0); };
  lblInfLireCSE.MouseMove = [this](int, int, double, double) { lblCmdFermerFCSE.setBorderStyle(0); };
}

// Opening the frame calls this with false and the return button calls it with true. When the form
// goes away with the frame still open, the pictures come back through depart1::dessine() at the
// next load.
void CodesSecrets::montreImages(bool visibles) {
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &accueil_.picQuitter, &accueil_.picIcone, &accueil_.picIcone2})
    c->setVisible(visibles);
}

void CodesSecrets::consigne() {
  // With exactly one class the text names the single folder to open; zero or several classes get
  // the general wording.
  const QString ouvrir = module().NbClasses == 1
      ? QStringLiteral("Double cliquez sur < Classe unique > pour ouvrir ce répertoire/classe.")
      : QStringLiteral("Ouvrez le répertoire/classe de l'élève recherché.") + kLF +
            QStringLiteral("Pour cela, double cliquez dessus.");
  lblInfLireCSE.setCaption(ouvrir + kLF + QStringLiteral("Ensuite cliquez sur < Voir les noms >."));
}

void CodesSecrets::mnuLireCodSHD_Click() {
  montreImages(false);
  consigne();
  // The frame runs from the top left corner to the two hidden marker labels, 9360 by 6000 twips as
  // designed, and so follows them if they have been moved.
  fraLireCodesElv.Move(0, 0, accueil_.lblBorneX.Left(), accueil_.lblBorneY.Top());
  fraLireCodesElv.setVisible(true);
  fraLireCodesElv.ZOrder(0);
  dirLireCodesElv.setPath(module().RacineRésultats);
}

void CodesSecrets::dirLireCodesElv_Click() {
  // The names listed belong to the folder shown before, so they go, and the instructions return to
  // the first step.
  lstLireCodesSElv.Clear();
  consigne();
}

void CodesSecrets::lblCmdLireCodeSElv_Click() {
  fileLireCodeSElv.setPath(dirLireCodesElv.Path());
  lstLireCodesSElv.Clear();
  // Dropping the last four characters removes ".rec": "Paul.rec" is listed as "Paul".
  for (int i = 0; i < fileLireCodeSElv.ListCount(); ++i)
    lstLireCodesSElv.AddItem(fileLireCodeSElv.List(i).chopped(4));
  lstLireCodesSElv.setVisible(true);
  lblInfLireCSE.setCaption(QStringLiteral("Maintenant, cliquez sur le nom de l'élève recherché."));
}

void CodesSecrets::lstLireCodesSElv_Click() {
  const QString nom = lstLireCodesSElv.Text();
  if (nom.isEmpty())
    return;
  // The name is joined to the folder open now, so the list must hold names of that folder;
  // dirLireCodesElv_Click empties it to keep this true.
  const QString chemin = cheminFiche(dirLireCodesElv.Path(), nom);
  const QString titre = QStringLiteral("CODE SECRET ET DATE D'INSCRIPTION");
  try {
    const FicheElève fiche = LitFicheElève(chemin);
    // A record holds the name, the code and the class, as ÉcritFicheElève writes it, so the date
    // has to come from the file itself. It is read inside the try, so that a failure here ends in
    // the same message as an unreadable record.
    const QString date = platform::Clock::shortDate(platform::fileDate(chemin).date());
    platform::MsgBox(QStringLiteral("Le code secret de ") + fiche.nom + QStringLiteral(" est : ") +
                         fiche.code + u'.' + kLF + kLF + QStringLiteral("Inscription faite le ") + date + u'.',
                     platform::vbOKOnly, titre);
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("La fiche de ") + nom + QStringLiteral(" ne peut pas être lue.") + kLF +
                         kLF + QStringLiteral("Elle est absente ou abîmée."),
                     platform::vbOKOnly | platform::vbExclamation, titre);
  }
}

void CodesSecrets::lblCmdFermerFCSE_Click() {
  fraLireCodesElv.setVisible(false);
  montreImages(true);
}

void CodesSecrets::mnuChangeCodeSElv_Click() {
  // A reference into the shared options: assigning to it changes what SauveParamGen() writes.
  QString& permis = module().Options.ChangeCodeElv;
  QString titre, texte;
  if (permis == QLatin1String("0")) {
    titre = QStringLiteral("Permettre aux élèves de changer leur code secret");
    texte = QStringLiteral("Si vous cliquez sur <OK>, les élèves pourront eux-mêmes changer leur code secret.") +
            kLF + kLF +
            QStringLiteral("Attention : Si Pierre connaît le code de Paul et que Pierre change le code de "
                           "Paul, ce dernier ne pourra plus travailler.    ");
  } else if (permis == QLatin1String("1")) {
    titre = QStringLiteral("Interdire aux élèves de changer leur code secret");
    texte = QStringLiteral("Si vous cliquez sur <OK>, les élèves ne pourront plus changer leur code secret.");
  }
  if (platform::MsgBox(texte, platform::vbOKCancel, titre) != platform::vbOK)
    return;

  // A copy is needed because permis is a reference and is about to change; the failure branch
  // restores from it.
  const QString avant = permis;
  platform::Menu& entrée = accueil_.menu(QStringLiteral("mnuChangeCodeSElv"));
  const QString légendeAvant = entrée.Caption();
  // The entry's caption offers the opposite of the new state: once "0" has become "1", pupils may
  // change their code and the entry proposes to forbid it.
  if (avant == QLatin1String("0")) {
    permis = QStringLiteral("1");
    entrée.setCaption(QStringLiteral("Interdire aux élèves de cha&nger leur code secret"));
  } else if (avant == QLatin1String("1")) {
    permis = QStringLiteral("0");
    entrée.setCaption(QStringLiteral("Permettre aux élèves de cha&nger leur code secret"));
  }
  try {
    // This writes the options held in memory, so permis has to be changed before the call.
    SauveParamGen();
  } catch (const platform::FileError&) {
    // The choice holds only once it is on disk.
    permis = avant;
    entrée.setCaption(légendeAvant);
    platform::MsgBox(QStringLiteral("Votre choix n'a pas pu être enregistré.") + kLF + kLF +
                         QStringLiteral("Le fichier <param.gen> ne peut pas être écrit."),
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral("ERREUR"));
    return;
  }
  platform::MsgBox(QStringLiteral("Votre choix est enregistré.") + kLF + kLF + QStringLiteral("Il est réversible."));
}

} // namespace vantelo
