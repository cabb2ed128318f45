// The results viewer's window: its design, its opening in each view, the
// navigation through the class folders and names, the return and the
// hover feedback of its label buttons.
#include "results/resultats.h"

#include "depart0.h"
#include "depart3.h"
#include "results/apparence.h"
#include "results/cles.h"

#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "common/startform.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <initializer_list>

namespace vantelo {
namespace {

using platform::RGB;

const QColor kFond = RGB(255, 224, 192);
const QColor kOrange = RGB(255, 192, 128);
using namespace platform::colours;
const QColor kGris = RGB(192, 192, 192);
const QColor kRougeSombre = RGB(192, 0, 0);

// The sheet cell painted into the return picture.
constexpr common::SheetCell kCelluleRetour{1755, 2775, 1005, 450};

// The floppy drive, where each pupil of the floppy mode keeps a results file.
const QString kDisquette = QStringLiteral("a:");

// Joins the sentences of an explanation with line feeds, one per line of the label.
QString lignes(std::initializer_list<QString> texte) { return QStringList(texte).join(u'\n'); }

const QString kOuvrezClasseUnique =
    QStringLiteral("Ouvrez le répertoire < Classe unique > en double cliquant dessus.");
const QString kEnsuiteVoirNoms = QStringLiteral("Ensuite, cliquez sur < Voir les noms >");

QString explicationParÉlève() {
  return lignes({QStringLiteral("RESULTATS PAR ELEVE."),
                 QStringLiteral("Ouvrez le répertoire/classe recherché en double cliquant dessus."),
                 kEnsuiteVoirNoms});
}

} // namespace

// The view is not chosen here: the constructor draws what all views share and attaches the
// handlers, and Form_Activate reads the module's settings when the form is shown.
Resultats::Resultats() : platform::Form(QStringLiteral("Resultats")) {
  dessine();
  relieÉvénements();
  relieSurvols();
}

void Resultats::dessine() {
  setCaption(QStringLiteral("Résultats des élèves"));
  setBorderStyle(0);
  setWindowState(vbMaximized);
  setBackColor(kFond);
  dessineNavigation();
  dessineTexte();
  dessineImpression();
  dessineVues();
}

// The controls of this group start hidden, and each view shows the ones it needs. The small sizes
// given to the two lists are provisional, since placeListe or activePourLÉlève stretches them
// before they appear.
void Resultats::dessineNavigation() {
  dirRésult.Move(0, 360, 2055, 1605);
  dirRésult.setVisible(false);
  lblCmdVoirNomElv.Move(0, 0, 2055, 375);
  lblCmdVoirNomElv.setVisible(false);
  lblCmdVoirNomElv.setCaption(QStringLiteral("Voir les noms"));
  platform::setFont(lblCmdVoirNomElv, QStringLiteral("Arial"), 14.25, true);
  lblCmdVoirNomElv.setFontUnderline(true);
  lblCmdVoirNomElv.setForeColor(vbBlue);
  lblCmdVoirNomElv.setBackColor(kOrange);
  fileVoirNomElv.Move(2040, 0, 855, 720);
  fileVoirNomElv.setVisible(false);
  // The pattern keeps a four-character extension on each listed file, which listeLesÉlèves and the
  // class walk cut off with chopped(4). A pattern with another length of extension would damage
  // the names.
  fileVoirNomElv.setPattern(QStringLiteral("*.res"));
  lstListElv2.Move(240, 4200, 2415, 210);
  lstListElv2.setVisible(false);
  // Pupils are sorted by name. The exercise list is left unsorted, so it keeps the order of the
  // program list, with the newer group at its end.
  lstListElv2.setSorted(true);
  platform::setFont(lstListElv2, QStringLiteral("Arial"), 6, true);
  lstListEx.Move(240, 4440, 855, 210);
  lstListEx.setVisible(false);
  platform::setFont(lstListEx, QStringLiteral("Arial"), 6);
  fraRésultatsJour.Move(600, 2280, 1815, 1935);
  fraRésultatsJour.setVisible(false);
  fraRésultatsJour.setCaption(QStringLiteral("Résultats du jour"));
  // Only the first option is placed here; activePourLEnseignant loads the set of three and stacks
  // it from this one's position.
  optChoixRés(0).Move(120, 360, 1455, 375);
}

void Resultats::dessineTexte() {
  txtRésult.Move(2880, 0, 6495, 5655);
  txtRésult.setVisible(false);
  txtRésult.setMultiLine(true);
  txtRésult.setScrollBars(platform::TextBox::vbVertical);
  // The results can be read and selected but not typed over; printing a selection relies on the
  // mouse selection made in this box.
  txtRésult.setLocked(true);
  platform::setFont(txtRésult, QStringLiteral("Courier New"), 6.75);
  lblExplic.Move(2040, 6120, 6015, 735);
  lblExplic.setCaption(QStringLiteral(" "));
  lblExplic.setBorderStyle(1);
  lblExplic.setAlignment(platform::vbCenter);
  platform::setFont(lblExplic, QStringLiteral("Arial"), 6.75, true);
  lblExplic.setForeColor(vbBlue);
  lblExplic.setBackColor(kFond);
  // The three label buttons differ in caption and height on the form only. They stay hidden until
  // a pupil or a program is chosen.
  const struct {
    platform::Label* bouton;
    const char* légende;
    double haut;
  } boutons[] = {
      {&lblCmdIsolerUnEx, "Isoler un exercice", 6120},
      {&lblVersVueEnsemble, "Vue d'ensemble", 6480},
      {&lblCmdProfilClasse, "Profil de la classe", 6720},
  };
  for (const auto& [bouton, légende, haut] : boutons) {
    bouton->Move(8040, haut, 1695, 255);
    bouton->setVisible(false);
    bouton->setCaption(QString::fromUtf8(légende));
    bouton->setAlignment(platform::vbCenter);
    bouton->setBackColor(vbGreen);
  }
  lblBorneX.Move(9360, 0);
  lblBorneX.setVisible(false);
}

void Resultats::dessineImpression() {
  fraImprime.Move(0, 4920, 2055, 1935);
  fraImprime.setCaption(QStringLiteral("IMPRESSION"));
  platform::setFont(fraImprime, QStringLiteral("Arial"), 8.25, true);
  fraImprime.setBackColor(RGB(0, 255, 255));
  optImpTout.Move(120, 240, 1815, 255);
  optImpTout.setCaption(QStringLiteral("Tout imprimer"));
  // The options start in agreement with ImpressionSélection = 0: everything is printed, and the
  // selection cannot be chosen before some text has been selected.
  optImpTout.setValue(true);
  optImpSél.Move(120, 480, 1815, 375);
  optImpSél.setCaption(QStringLiteral("Imprimer la sélection"));
  optImpSél.setEnabled(false);
  lblCmdImpLancer.Move(120, 960, 1815, 375);
  lblCmdImpLancer.setCaption(QStringLiteral("Lancer l'impression"));
  lblCmdImpLancer.setAlignment(platform::vbCenter);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&optImpTout, &optImpSél, &lblCmdImpLancer}) {
    platform::setFont(*c, QStringLiteral("Arial"), 8.25);
    c->setBackColor(kOrange);
  }
  lblImpImpossible.Move(120, 1320, 1815, 135);
  lblImpImpossible.setVisible(false);
  lblImpImpossible.setAlignment(platform::vbCenter);
  platform::setFont(lblImpImpossible, QStringLiteral("Times New Roman"), 6);
  lblImpImpossible.setBackColor(RGB(255, 0, 0));
  picRetour.Move(600, 1560, 855, 255);
  picRetour.setBorderStyle(0);
}

// The overview and the profile frames get no size here, because they cover the whole form and take
// its dimensions each time they are opened. Only the contents that do not depend on the form's
// size are set.
void Resultats::dessineVues() {
  FraIsolerUnEx.Move(0, 0, 1695, 5655);
  FraIsolerUnEx.setVisible(false);
  FraIsolerUnEx.setCaption(QStringLiteral("Quel exercice?     X"));
  FraIsolerUnEx.setBackColor(vbGreen);
  lstIsolerUnEx.Move(60, 240, 1575, 4935);
  platform::setFont(lstIsolerUnEx, QStringLiteral("Arial"), 6);
  lstIsolerUnEx.setBackColor(Qt::white);
  lblCmdRevoirTout.Move(60, 5220, 1575, 375);
  lblCmdRevoirTout.setVisible(false);
  lblCmdRevoirTout.setCaption(QStringLiteral("Revoir tous les résultats"));
  lblCmdRevoirTout.setAlignment(platform::vbCenter);
  lblCmdRevoirTout.setBackColor(RGB(128, 255, 128));

  FraVueEnsemble.setVisible(false);
  FraVueEnsemble.setCaption(QStringLiteral("Vue d'ensemble"));
  FraVueEnsemble.setBackColor(kRougeSombre);
  picVueEnsemble.setBackColor(Qt::white);
  picVueEnsemble.AutoRedraw = true;
  platform::setFont(picVueEnsemble, QStringLiteral("Courier New"), 12);
  for (platform::Image* image : {&imaRetour, &imaRetProfil, &imaImpProfil}) {
    image->setStretch(true);
    image->Move(0, 0, 255, 255);
  }
  imaRetour.setPicture(resultats::PictogrammeRetour());
  imaRetProfil.setPicture(resultats::PictogrammeRetour());
  imaImpProfil.setPicture(resultats::PictogrammeImprimante());
  // These labels fit their width to their caption, so lblVersVueEnsemble_Click has to set the
  // captions before it places them by their widths.
  for (platform::Label* l : {&impCouleurs, &ImpNoir}) {
    l->setAutoSize(true);
    l->setBackColor(RGB(255, 128, 128));
    platform::setFont(*l, QStringLiteral("Arial"), 8.25);
  }

  fraProfil.setVisible(false);
  fraProfil.setCaption(QStringLiteral("Profil de la classe"));
  fraProfil.setBackColor(kRougeSombre);
  fraProfil.setForeColor(Qt::white);
  txtProfil.Move(120, 240, 9000, 6000);
  txtProfil.setMultiLine(true);
  txtProfil.setScrollBars(platform::TextBox::vbVertical);
  platform::setFont(txtProfil, QStringLiteral("Courier New"), 6, true);
  // Only the horizontal places are fixed; the tops follow the height of the profile frame and are
  // set when it opens.
  imaRetProfil.setLeft(120);
  imaImpProfil.setLeft(600);
}

// Each handler captures this and belongs to a control that is itself a member of the form, so it
// does not outlive the object it calls.
void Resultats::relieÉvénements() {
  dirRésult.Click = [this] { dirRésult_Click(); };
  dirRésult.KeyPress = [this](int& k) { dirRésult_KeyPress(k); };
  lblCmdVoirNomElv.Click = [this] { lblCmdVoirNomElv_Click(); };
  lstListElv2.Click = [this] { lstListElv2_Click(); };
  lstListEx.Click = [this] { lstListEx_Click(); };
  optChoixRés.Click = [this](int i) { optChoixRés_Click(i); };
  picRetour.Click = [this] { picRetour_Click(); };
  lblCmdIsolerUnEx.Click = [this] { lblCmdIsolerUnEx_Click(); };
  FraIsolerUnEx.Click = [this] { FraIsolerUnEx_Click(); };
  lstIsolerUnEx.Click = [this] { lstIsolerUnEx_Click(); };
  lblCmdRevoirTout.Click = [this] { lblCmdRevoirTout_Click(); };
  lblVersVueEnsemble.Click = [this] { lblVersVueEnsemble_Click(); };
  imaRetour.Click = [this] { imaRetour_Click(); };
  impCouleurs.Click = [this] { impCouleurs_Click(); };
  ImpNoir.Click = [this] { ImpNoir_Click(); };
  lblCmdProfilClasse.Click = [this] { lblCmdProfilClasse_Click(); };
  imaRetProfil.Click = [this] { imaRetProfil_Click(); };
  imaImpProfil.Click = [this] { imaImpProfil_Click(); };
  lblCmdImpLancer.Click = [this] { ImprimeRésultats(); };
  // The mouse position is dropped: the handler asks the text box for its selection instead.
  txtRésult.MouseUp = [this](int, int, double, double) { txtRésult_MouseUp(); };
  optImpSél.Click = [this] { optImpSél_Click(); };
  optImpTout.Click = [this] { optImpTout_Click(); };
}

// A label button takes a border while the mouse is over it; moving over
// what surrounds it takes the border away.
void Resultats::relieSurvols() {
  const auto sansBordure = [](std::initializer_list<platform::Control*> contrôles) {
    // The pointers are copied into a vector that the returned handler owns. The array behind an
    // initializer_list lasts only for the call, so a handler keeping the list itself would read
    // dead memory at the next mouse move.
    const std::vector<platform::Control*> liste(contrôles);
    return [liste](int, int, double, double) {
      for (platform::Control* c : liste)
        c->setBorderStyle(0);
    };
  };
  // The pointer c is captured by value, so each handler keeps its own button after the loop has
  // moved on.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &lblCmdIsolerUnEx, &lblVersVueEnsemble, &lblCmdProfilClasse, &lblCmdImpLancer,
           &lblCmdRevoirTout, &picRetour, &imaRetour, &imaRetProfil, &imaImpProfil, &impCouleurs,
           &ImpNoir})
    c->MouseMove = [c](int, int, double, double) { c->setBorderStyle(1); };
  // This button shows the hover by its colour and not by a border: yellow under the mouse, grey
  // once the mouse is over the folder list or the form.
  lblCmdVoirNomElv.MouseMove = [this](int, int, double, double) {
    lblCmdVoirNomElv.setBackColor(RGB(255, 255, 0));
  };
  dirRésult.MouseMove = [this](int, int, double, double) { lblCmdVoirNomElv.setBackColor(kGris); };
  // Each surrounding control clears the borders of buttons next to it. A new label button needs an
  // entry in the loop above and one in a neighbour's list, or its border stays.
  lblExplic.MouseMove = sansBordure({&lblCmdIsolerUnEx, &lblCmdProfilClasse});
  txtRésult.MouseMove = sansBordure({&lblCmdIsolerUnEx});
  fraImprime.MouseMove = sansBordure({&picRetour, &lblCmdImpLancer});
  FraIsolerUnEx.MouseMove = sansBordure({&lblCmdRevoirTout});
  fraProfil.MouseMove = sansBordure({&imaRetProfil, &imaImpProfil});
  FraVueEnsemble.MouseMove = sansBordure({&imaRetour, &impCouleurs, &ImpNoir});
}

// The bare form clears the three buttons that lie directly on it; those inside frames are cleared
// by the handlers of their frames.
void Resultats::Form_MouseMove(int, int, double, double) {
  lblCmdVoirNomElv.setBackColor(kGris);
  for (platform::Label* l : {&lblCmdIsolerUnEx, &lblVersVueEnsemble, &lblCmdProfilClasse})
    l->setBorderStyle(0);
}

// ---- opening ----------------------------------------------------------------

void Resultats::Form_Activate() {
  // The set-up runs on the first activation only. Running it again would adapt the form a second
  // time, refill the lists and empty the text already read.
  if (activé_)
    return;
  activé_ = true;
  // The adaptation to the screen comes before the view is opened, because the views compute places
  // from the current sizes of the controls.
  common::AdapteEcran(*this, 1, common::scaling::kLauncher);
  common::paintButtonCell(picRetour, kCelluleRetour);
  // A non-zero RésultatsParElv opens the pupil's view. It is tested before ModeRésultats, which
  // only the teacher's view reads.
  if (module().RésultatsParElv != 0)
    activePourLÉlève();
  else
    activePourLEnseignant();
}

void Resultats::activePourLÉlève() {
  lstListEx.Clear();
  lblExplic.setCaption(QStringLiteral("\nClique sur le nom de l'exercice dont tu veux voir les résultats."));
  // When pupils may not print, the button is disabled and the label under it tells the pupil to
  // ask the teacher. The rest of the view works the same.
  if (module().Options.ImpElv == 0) {
    lblCmdImpLancer.setEnabled(false);
    lblImpImpossible.setCaption(QStringLiteral("Pour imprimer, demande au maître"));
    lblImpImpossible.setVisible(true);
  }
  listeLesProgrammes(false);
  // The pupil has no folder list, so the programs take the whole column from the top of the form
  // down to the printing frame.
  lstListEx.Move(0, 0, fraImprime.Width(), fraImprime.Top());
  lstListEx.setVisible(true);
}

void Resultats::activePourLEnseignant() {
  const Module& m = module();
  // The folder list starts at the root of the results, and its choice decides which folder the
  // names and the class results are read from.
  dirRésult.setPath(m.RacineRésultats);
  dirRésult.setVisible(true);
  lblCmdVoirNomElv.setVisible(true);
  // With a single class the explanation names the folder to open; with several it speaks of the
  // class looked for.
  const bool classeUnique = m.NbClasses == 1;
  switch (m.ModeRésultats) {
  case ParElève:
    lblExplic.setCaption(lignes(
        {QStringLiteral("RESULTATS PAR ELEVE."),
         classeUnique ? kOuvrezClasseUnique
                      : QStringLiteral("Ouvrez le répertoire/classe recherché en double cliquant dessus."),
         kEnsuiteVoirNoms}));
    break;
  case ParExercice:
    lblExplic.setCaption(lignes(
        {QStringLiteral("RESULTATS PAR EXERCICE."),
         classeUnique ? kOuvrezClasseUnique
                      : QStringLiteral("Cliquez 1 fois sur le nom de la classe dont vous voulez les résultats."),
         kEnsuiteVoirNoms}));
    break;
  case Disquette:
    // The pupils of a floppy disk are at its root: no class to open.
    dirRésult.setVisible(false);
    lblExplic.setCaption(lignes({QStringLiteral("RESULTATS D'UNE DISQUETTE."),
                                 QStringLiteral("Placez la disquette de l'élève dans le lecteur."),
                                 kEnsuiteVoirNoms}));
    break;
  // The day's view needs neither folder nor names: the three options replace both, and a click on
  // one of them reads the results.
  case DuJour: {
    lblCmdVoirNomElv.setVisible(false);
    dirRésult.setVisible(false);
    fraRésultatsJour.setLeft(0);
    fraRésultatsJour.setVisible(true);
    lblExplic.setCaption(lignes(
        {QStringLiteral("RESULTATS DU JOUR"),
         QStringLiteral("Vous aurez ici, les résultats du jour avec 3 niveaux d'information."),
         QStringLiteral("Ces résultats sont vidés dès qu'on sort des logiciels Vantelo.")}));
    const QString légendes[] = {QStringLiteral("Noms des élèves"),
                                QStringLiteral("Noms des élèves + Noms des exercices"),
                                QStringLiteral("Noms des élèves + Noms des exercices + Résultats")};
    // The index given to Load comes back in optChoixRés_Click and selects the level of detail, so
    // the captions must stay in this order. With a first top of 360 and a height of 375, the
    // options stand at 360, 735 and 1110.
    for (int i = 0; i < 3; ++i) {
      platform::OptionButton& option = optChoixRés.Load(i);
      option.setCaption(légendes[i]);
      option.setTop(optChoixRés(0).Top() + i * option.Height());
      option.setVisible(true);
    }
    break;
  }
  }
  // Starts the teacher's view with no text left from an earlier reading.
  travail().TexteElève.clear();
}

// The programs of "depart.fic" (the launcher's program list, read again),
// and for the teacher the newer group after them.
void Resultats::listeLesProgrammes(bool avecNouveautés) {
  // A missing or damaged list does not close the viewer: the launcher's shared list is emptied, a
  // message is shown, and the words are still built from what remains. The words are added to the
  // list box as it stands, so callers clear it first.
  try {
    module().Liste = LitListeDépart();
  } catch (const platform::FileError&) {
    module().Liste = {};
    platform::MsgBox(QStringLiteral("La liste des exercices (depart.fic) est absente ou abîmée."),
                     platform::vbExclamation, QStringLiteral("LISTE DES EXERCICES"));
  }
  for (const QString& mot : resultats::MotsDeLaListe(module().Liste.ExeProgramme, avecNouveautés))
    lstListEx.AddItem(mot);
}

// ---- navigation ---------------------------------------------------------------

void Resultats::dirRésult_Click() {
  // Choosing another folder removes the names, the text and the exercise list of the former one,
  // so that nothing on screen belongs to a class no longer selected.
  lstListElv2.Clear();
  lblExplic.setCaption(explicationParÉlève());
  txtRésult.setText(QString());
  lstListEx.setVisible(false);
}

// Whatever key is pressed, the folder list goes back to the root of the results and the names are
// emptied.
void Resultats::dirRésult_KeyPress(int&) {
  dirRésult.setPath(module().RacineRésultats);
  lblExplic.setCaption(QString());
  lstListElv2.Clear();
}

// The class folder: the one selected in the folder list, else the one
// opened in it (a single click is enough).
QString Resultats::dossierChoisi() const {
  // A negative index means that no line is selected, and the opened folder is then taken.
  const int choisi = dirRésult.ListIndex();
  return choisi >= 0 ? dirRésult.List(choisi) : dirRésult.Path();
}

// The folder is the one last given to fileVoirNomElv, not the current choice in dirRésult. The
// names must therefore have been listed before a pupil's file is asked for.
QString Resultats::fichierDe(const QString& nom) const {
  return resultats::FichierÉlève(fileVoirNomElv.Path(), nom);
}

// By pupil and by floppy, the button lists names from the files of the folder. By exercise it
// lists programs, and the pupils' files are read only once a program is clicked.
void Resultats::lblCmdVoirNomElv_Click() {
  switch (module().ModeRésultats) {
  case ParElève:
    fileVoirNomElv.setPath(dossierChoisi());
    listeLesÉlèves();
    break;
  case ParExercice:
    fileVoirNomElv.setPath(dossierChoisi());
    lstListEx.Clear();
    lblExplic.setCaption(QStringLiteral("\nCliquez sur le nom de l'exercice dont vous voulez voir les résultats."));
    listeLesProgrammes(true);
    placeListe(lstListEx);
    break;
  case Disquette:
    // Setting the path is what first touches the drive, so an absent disk shows up here. The
    // message is shown and the names are not listed again; the teacher can insert the disk and
    // click once more.
    try {
      fileVoirNomElv.setPath(kDisquette);
    } catch (const platform::FileError&) {
      platform::MsgBox(QString::fromUtf8(common::kFloppyText), platform::vbExclamation,
                       QString::fromUtf8(common::kFloppyTitle));
      return;
    }
    listeLesÉlèves();
    break;
  // The day's view hides this button, so it has no case here.
  default:
    break;
  }
}

void Resultats::listeLesÉlèves() {
  lstListElv2.Clear();
  const bool disquette = module().ModeRésultats == Disquette;
  for (int i = 0; i < fileVoirNomElv.ListCount(); ++i) {
    // The name is the file name without its extension: "eleve1.res" gives "eleve1", from which
    // fichierDe later finds the file again.
    const QString nom = fileVoirNomElv.List(i).chopped(4);
    // A floppy also holds the file of its active pupil, which is no pupil.
    if (!(disquette && nom.compare(QLatin1String("elvactif"), Qt::CaseInsensitive) == 0))
      lstListElv2.AddItem(nom);
  }
  // Without pupils the list is hidden and the explanation stays on the step of choosing a folder.
  if (lstListElv2.ListCount() == 0) {
    lstListElv2.setVisible(false);
    return;
  }
  placeListe(lstListElv2);
  lblExplic.setCaption(QStringLiteral("Maintenant, cliquez sur le nom de l'élève recherché."));
}

// Under the folder list, down to the printing frame.
void Resultats::placeListe(platform::ListBox& liste) {
  // At the design sizes the list starts at 360 + 1605 = 1965 and is 4920 - 1965 = 2955 high. The
  // folder list's place counts even when it is hidden, as in the floppy view.
  const double haut = dirRésult.Top() + dirRésult.Height();
  liste.Move(0, haut, fraImprime.Width(), fraImprime.Top() - haut);
  liste.setVisible(true);
}

// Right of the folder list up to the right limit, down to the explanation.
void Resultats::placeTexte() {
  // At the design sizes the text starts at 2055, is 9360 - 2055 = 7305 wide and goes down to 6120.
  // Everything is measured from neighbouring controls, so the layout follows them when they are
  // resized.
  const double gauche = dirRésult.Left() + dirRésult.Width();
  txtRésult.Move(gauche, 0, lblBorneX.Left() - gauche, lblExplic.Top());
  txtRésult.setVisible(true);
}

void Resultats::picRetour_Click() {
  // The flag belongs to the launcher's module and outlives this form. It goes back to 0 here so
  // that the pupil's view does not carry over to the next opening.
  module().RésultatsParElv = 0;
  Unload();
}

} // namespace vantelo
