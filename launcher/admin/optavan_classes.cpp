// The class folders under the results root: creating a class (or a group
// inside a class), listing a class's pupils with the date of their record,
// and emptying a class of its pupils while keeping its folder and settings.
#include "optavan.h"

#include "apparence.h"
#include "depart0.h"
#include "drapeauxclasse.h"
#include "fichiers.h"
#include "imposes.h"

#include "common/concours.h"
#include "common/resultsfile.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

#include <QDir>

#include <algorithm>

namespace vantelo::admin {

using platform::RGB;

namespace {

const QString kTirets43(43, u'-');
const QString kTirets44(44, u'-');

// The characters a class name may hold: the blank, digits, letters and the
// accented small letters; no separator, point, dash or sign of any kind.
bool admisDansUnNomDeClasse(int code) {
  // Works by refusing ranges, so what lies between them passes: 8 (Backspace, needed to correct a
  // name), 32, the digits, A to Z, a to z, and 224 upwards. Thus é (233) is accepted and É (201)
  // refused. Enter (13) is refused too, so a caller must treat it first. Codes above 255 are not
  // stopped here.
  return !((code >= 9 && code <= 31) || (code >= 33 && code <= 47) || (code >= 58 && code <= 64) ||
           (code >= 91 && code <= 96) || (code >= 123 && code <= 223));
}

bool nomDeClasseValable(const QString& nom) {
  for (QChar c : nom) {
    // Characters beyond 255 are all turned into 0x100 and refused, since admisDansUnNomDeClasse
    // would let them through. "CM2 A" passes this loop, "CM2-A" stops at the dash (45). An empty
    // name passes it as well and is left to isPlainFileName.
    const auto code = c.unicode() < 256 ? int(c.unicode()) : 0x100;
    if (code > 255 || !admisDansUnNomDeClasse(code))
      return false;
  }
  return platform::isPlainFileName(nom);
}

// The files of a class that belong to the class, not to a pupil: emptying
// the class keeps them whatever a pupil is called.
bool fichierDeLaClasse(const QString& fichier) {
  // The name is compared in lower case. kVerrouClasse and kPermisChangeClasse are compared as they
  // stand, so they must be written in lower case; the other two constants are lowered here. A new
  // settings file of a class has to be added to this test, or emptying the class could take it for
  // the file of a pupil with the same name.
  const QString f = fichier.toLower();
  return f == kVerrouClasse || f == kPermisChangeClasse || f == kTravailImposé.toLower() ||
         f.startsWith(QStringLiteral("choixprof.")) || f == common::kScoresConcours.toLower();
}

// The pupil's files of a folder: "<name>.<any extension>", the name exact
// whatever its letter case (DUPONT never takes DUPONTEL's files), also
// those of which only a hidden copy is left, whose copies go with them.
QStringList fichiersDeLÉlève(const QString& dossier, const QString& nom) {
  QStringList siens;
  // A name that is not a plain file name gets an empty list, so nothing is picked for deletion
  // under it.
  if (!platform::isPlainFileName(nom))
    return siens;
  // The point belongs to the prefix, and that is what makes the name exact: "DUPONT." matches
  // "dupont.rec" but not "DUPONTEL.rec".
  const QString préfixe = nom + u'.';
  // Shared by the two searches below. It sees the list as it grows, so a file found both on disk
  // and as a copy is entered once, whatever its letter case. The size test refuses a name with
  // nothing after the point.
  const auto sien = [&](const QString& f) {
    return f.startsWith(préfixe, Qt::CaseInsensitive) && f.size() > préfixe.size() && !fichierDeLaClasse(f) &&
           !siens.contains(f, Qt::CaseInsensitive);
  };
  for (const QString& f : platform::listFiles(dossier, QStringLiteral("*")))
    if (sien(f))
      siens << f;
  for (const platform::AsideCopy& copie : platform::asideCopies(dossier))
    if (sien(copie.fileName))
      siens << copie.fileName;
  return siens;
}

// True when the folder is the results root or lies inside it.
bool dansLaRacine(const QString& dossier) {
  // Both paths are brought to the same form before they are compared as text, without regard to
  // case. The added "/" keeps out a neighbour whose name merely begins like the root: with a root
  // "D:/notes", "D:/notes/CM2" is inside and "D:/notes2" is not. A path that raises a FileError
  // counts as outside.
  try {
    const QString racine = QDir::cleanPath(platform::nativePath(module().RacineRésultats));
    const QString d = QDir::cleanPath(platform::nativePath(dossier));
    return d.compare(racine, Qt::CaseInsensitive) == 0 || d.startsWith(racine + u'/', Qt::CaseInsensitive);
  } catch (const platform::FileError&) {
    return false;
  }
}

} // namespace

// The places given here are starting values: the click handlers move the two frames under the bar,
// and some also fit their height to the form. Both frames are hidden by dessine, not here.
void OptAvan::dessineClasses() {
  fraListeClasses.Move(0, 0, 4815, 6015);
  fraListeClasses.setCaption(QStringLiteral("Liste des classes ou des groupes"));
  couleurs(fraListeClasses, vbWhite, Qt::black);
  lblListeClasses.Move(120, 360, 4575, 1695);
  couleurs(lblListeClasses, vbWhite, Qt::black);
  lblListeClasses.setAlignment(platform::vbCenter);
  dirCréClasse.Move(240, 2160, 2055, 3405);
  txtListeClasses.Move(2520, 2160, 2175, 315);
  // The box starts with one blank, which créeClasse trims away: Enter on the untouched box creates
  // nothing.
  txtListeClasses.setText(QStringLiteral(" "));
  txtListeClasses.setAlignment(platform::vbCenter);
  couleurs(txtListeClasses, vbGreen, Qt::black);
  lblInfCréClasses.Move(2520, 2520, 2175, 3015);
  couleurs(lblInfCréClasses, RGB(224, 224, 224), vbBlue);
  platform::setFont(lblInfCréClasses, kArial, 6);
  lblInfCréClasses.setAlignment(platform::vbCenter);

  fraVoirTsElv.Move(9000, 960, 9615, 5895);
  platform::setFont(fraVoirTsElv, kArial, 14.25, true);
  couleurs(fraVoirTsElv, kOrangeClair, Qt::black);
  dirTsElv.Move(240, 480, 1815, 2910);
  // Never shown to the teacher: it supplies the record names to dirTsElv_KeyPress and keeps the
  // folder that cmdVider_Click will empty.
  fileTsElv.setVisible(false);
  fileTsElv.setPattern(QStringLiteral("*.rec"));
  lstTsElv.Move(2640, 480, 6855, 4920);
  lstTsElv.setColumns(2);
  // The dates are lined up by padding the names with blanks, which needs a font with characters of
  // equal width.
  platform::setFont(lstTsElv, kCourier, 6.75);
  cmdVider.Move(600, 3600, 1095, 615);
  cmdVider.setCaption(QStringLiteral("Vider la classe"));
  platform::setFont(cmdVider, kArial, 9.75, true);
  // Two separate locks: the button becomes visible when the teacher chooses to empty classes, and
  // enabled when a class has been listed with Enter.
  cmdVider.setVisible(false);
  cmdVider.setEnabled(false);
}

void OptAvan::relieClasses() {
  // The key code is passed by reference, so that the handler can cancel a key by setting it to 0.
  txtListeClasses.KeyPress = [this](int& k) { txtListeClasses_KeyPress(k); };
  dirTsElv.Click = [this] { dirTsElv_Click(); };
  dirTsElv.KeyPress = [this](int& k) { dirTsElv_KeyPress(k); };
  cmdVider.Click = [this] { cmdVider_Click(); };
  fraListeClasses.Click = [this] { fraListeClasses.ZOrder(0); };
}

// ---- creating classes -------------------------------------------------------

void OptAvan::cmdClasses_Click() {
  // The other frames are hidden because they open in the same place, under the bar. This frame is
  // shown before the results root is checked, so it is already visible behind the error message
  // when the root cannot be reached.
  fraVoirTsElv.setVisible(false);
  fraAutresFonctions.setVisible(false);
  const double haut = fraOptions.Top() + fraOptions.Height();
  fraListeClasses.Move(0, haut, fraListeClasses.Width(), lblCmdRetour.Top() - haut);
  fraListeClasses.setVisible(true);
  const QString racine = module().RacineRésultats;
  // Stays false both when the folder is missing and when asking for it raises a FileError, as an
  // unplugged network drive may do; one message covers the two cases.
  bool accessible = false;
  try {
    accessible = platform::folderExists(racine);
  } catch (const platform::FileError&) {
  }
  if (!accessible) {
    platform::MsgBox(QStringLiteral("Le périphérique est inaccessible.") + kLF + kLF +
                         QStringLiteral("Vérifiez que les cables des ordinateurs sont bien branchés.") + kLF + kLF +
                         QStringLiteral("Autres possibilités :") + kLF + kLF +
                         QStringLiteral(" - le contenu de <Vers résultats> n'est pas valide.") + kLF + kLF +
                         QStringLiteral(" - le répertoire qui doit accueillir les résultats des élèves n'est pas "
                                        "créé ou nommé différemment de ce que contient <Vers résultats>."),
                     platform::vbCritical, QStringLiteral("Périphérique inaccessible."));
    return;
  }
  // Set only once the root is known to exist. It is read again at each opening, so the list starts
  // from the root and not from the folder used last time.
  dirCréClasse.setPath(racine);
  lblListeClasses.setCaption(
      QStringLiteral("Il peut être pratique de répartir les élèves en différents groupes ou classes.") +
      QStringLiteral(" Ouvrez le répertoire/classe où vous voulez placer la nouvelle classe.") + kLF +
      QStringLiteral(" Dans la fenêtre verte, écrivez le nom d'une classe, validez avec ENTREE.") + kLF +
      QStringLiteral("Relancez Vantelo pour que les nouvelles classes soient prises en compte."));
  lblInfCréClasses.setCaption(
      QStringLiteral("INFORMATIONS COMPLEMENTAIRES") + kLF + kLF +
      QStringLiteral("Pour éviter les erreurs de manipulation, la suppression et le changement de nom des classes "
                     "se font avec l'explorateur de fichiers : vous disposez alors de la corbeille.") +
      kLF + kLF +
      QStringLiteral("Sauf choix contraire de votre part, les répertoires des résultats se trouvent dans "
                     "le répertoire de Vantelo, \"") +
      QDir::toNativeSeparators(dossierLanceur()) + QStringLiteral("\".") +
      kLF + kLF +
      QStringLiteral("\"classe unique\" est le répertoire où sont enregistrés les résultats quand aucune autre "
                     "classe n'a été créée.") +
      kLF + kLF +
      QStringLiteral("Vous pouvez aussi créer des groupes dans une classe déjà créée. Exemple : la classe "
                     "<Sixième> contiendra <S1>, <S2>, <S3>."));
  if (txtListeClasses.Visible())
    txtListeClasses.SetFocus();
}

void OptAvan::txtListeClasses_KeyPress(int& KeyAscii) {
  // Enter has to be caught before the filter, which would refuse code 13. Setting the key to 0
  // keeps it from reaching the text box.
  if (KeyAscii == 13) {
    KeyAscii = 0;
    créeClasse();
    return;
  }
  if (!admisDansUnNomDeClasse(KeyAscii))
    KeyAscii = 0;
}

void OptAvan::créeClasse() {
  const QString nom = txtListeClasses.Text().trimmed();
  if (nom.isEmpty())
    return;
  // Typed names pass the key filter; a pasted one is checked here, so that
  // a class name never names a place outside its folder.
  if (!nomDeClasseValable(nom)) {
    platform::MsgBox(QStringLiteral("Ce nom ne peut pas être un nom de classe.") + kLF +
                         QStringLiteral("Utilisez seulement des lettres, des chiffres et des blancs."),
                     platform::vbCritical, QStringLiteral("ATTENTION"));
    return;
  }
  // The new class goes into the folder selected in the list, which is how a group is made inside a
  // class. A selection outside the results root is replaced by the root itself.
  QString parent = dirCréClasse.List(dirCréClasse.ListIndex());
  if (!dansLaRacine(parent))
    parent = module().RacineRésultats;
  const QString dossier = joinPath(parent, nom);
  // The test and the creation share one try, because either can raise a FileError. An access
  // refusal at creation gets the same message as a name already taken.
  try {
    if (platform::folderExists(dossier)) {
      platform::MsgBox(QStringLiteral("Il semble qu'une classe porte déjà ce nom."), platform::vbCritical,
                       QStringLiteral("ATTENTION"));
      return;
    }
    platform::createFolder(dossier);
  } catch (const platform::FileError& e) {
    if (e.kind() == platform::FileErrorKind::Access)
      platform::MsgBox(QStringLiteral("Il semble qu'une classe porte déjà ce nom."), platform::vbCritical,
                       QStringLiteral("ATTENTION"));
    return;
  }
  // Reached only when the creation raised no error; the earlier returns leave the typed name in
  // the box to be corrected. Refreshing the list lets the new folder be opened at once to hold
  // groups.
  txtListeClasses.setText(QString());
  dirCréClasse.Refresh();
  platform::MsgBox(QStringLiteral("Quand vos classes seront écrites, quittez le logiciel et relancez-le."),
                   platform::vbExclamation);
}

// ---- listing and emptying a class -------------------------------------------

void OptAvan::montreÉlèves(const QString& légende) {
  // Common to listing and emptying. The pupils shown before are cleared, so the list stays empty
  // until a class is validated with Enter, and browsing starts again from the results root.
  fraVoirTsElv.setCaption(légende);
  fraVoirTsElv.ZOrder(0);
  fraVoirTsElv.setVisible(true);
  lstTsElv.Clear();
  dirTsElv.setPath(module().RacineRésultats);
}

void OptAvan::cmdVoirTsElv_Click() {
  // Set before any class can be validated: dirTsElv_KeyPress reads it to choose between dated
  // lines and bare names.
  ModeVider = false;
  fraAutresFonctions.setVisible(false);
  const double haut = fraOptions.Top() + fraOptions.Height();
  fraVoirTsElv.Move(0, haut, fraVoirTsElv.Width(), lblCmdRetour.Top() - haut);
  montreÉlèves(QStringLiteral("Classe - noms - dates d'inscription. (Ouvrez la classe et validez avec ENTREE)"));
  // Listing and emptying share one frame, one list and ModeVider, so opening one disables the
  // button of the other.
  cmdViderTtesClasses.setEnabled(false);
}

void OptAvan::cmdViderTtesClasses_Click() {
  fraAutresFonctions.setVisible(false);
  if (platform::MsgBox(
          QStringLiteral("Cette fonction vous permet de VIDER une classe  et non de la supprimer.") + kLF + kLF +
              QStringLiteral("Vous vous en servirez principalement en fin d'année scolaire pour faire place nette.") +
              kLF + kLF +
              QStringLiteral("IMPORTANT : cette fonction n'affectera pas les paramètres affectés à cette classe, par "
                             "exemple tous vos choix sur le mode de travail des élèves de la classe choisie."),
          platform::vbOKCancel | platform::vbInformation, QStringLiteral("VIDER DES CLASSES")) != platform::vbOK)
    return;
  // Only the left edge is changed here; the top and the size stay as they were.
  fraVoirTsElv.setLeft(0);
  montreÉlèves(QStringLiteral("Ouvrez la classe à vider, validez avec ENTREE et cliquez sur <Vider la classe>."));
  // Reached only after OK. From now on the list holds bare names, the form that cmdVider_Click
  // needs to find the files.
  ModeVider = true;
  cmdVider.setVisible(true);
  cmdVoirTsElv.setEnabled(false);
}

// Selecting another folder blocks the emptying until Enter has listed it, so the teacher confirms
// with the right pupils on screen.
void OptAvan::dirTsElv_Click() { cmdVider.setEnabled(false); }

void OptAvan::dirTsElv_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13)
    return;
  const QString dossier = dirTsElv.List(dirTsElv.ListIndex());
  // Besides filling the file list, this fixes the folder that cmdVider_Click will work on.
  fileTsElv.setPath(dossier);
  fileTsElv.setPattern(QStringLiteral("*.rec"));
  lstTsElv.Clear();
  NomClasse(dossier);
  // The heading and the dashes are for reading only. They must stay out when emptying, since
  // cmdVider_Click takes each line of the list for a pupil's name.
  if (!ModeVider) {
    lstTsElv.AddItem(kTirets43);
    lstTsElv.AddItem(QStringLiteral("CLASSE : ") + module().ClasseCourante);
    lstTsElv.AddItem(kTirets43);
  }
  for (int i = 0; i < fileTsElv.ListCount(); ++i) {
    const QString fiche = fileTsElv.List(i);
    // Takes off ".rec", the four characters guaranteed by the pattern: "DUPONT.rec" gives
    // "DUPONT".
    const QString nom = fiche.chopped(4);
    if (ModeVider) {
      lstTsElv.AddItem(nom);
      continue;
    }
    // Left empty when the file's date cannot be read, so the pupil is still listed, without a
    // date. A name of 6 letters is padded to 20 characters before the date, one of 25 letters to
    // 26.
    QString date;
    try {
      const QDateTime quand = platform::fileDate(joinPath(dossier, fiche));
      date = platform::Clock::shortDate(quand.date()) + u' ' + quand.time().toString(QStringLiteral("HH:mm:ss"));
    } catch (const platform::FileError&) {
    }
    // A name longer than the column keeps one blank before its date.
    lstTsElv.AddItem(nom.leftJustified(std::max<qsizetype>(20, nom.size() + 1)) + date);
  }
  if (!ModeVider)
    lstTsElv.AddItem(kTirets44);
  cmdVider.setEnabled(true);
}

void OptAvan::cmdVider_Click() {
  // The hourglass is set before the question, so both ways out, refusal and completion, must put
  // the pointer back.
  cmdVider.setMousePointer(platform::vbHourglass);
  if (platform::MsgBox(QStringLiteral("Si vous cliquez sur <OUI>, tous les résultats des élèves affichés seront détruits.") +
                           kLF + kLF + QStringLiteral("Confirmez-vous cette destruction ?"),
                       platform::vbYesNo | platform::vbInformation, QStringLiteral("CONFIRMATION")) != platform::vbYes) {
    cmdVider.setMousePointer(platform::vbDefault);
    return;
  }
  // Taken from the file list, not from the selection in dirTsElv: it is the folder whose pupils
  // were listed by the last Enter.
  const QString dossier = fileTsElv.Path();
  // Under the lock of each pupil's results file, so that a program's
  // rewrite in flight cannot put it back; a pupil whose files stay in use
  // keeps them, and the others still go.
  for (int i = 0; i < lstTsElv.ListCount(); ++i) {
    // The names come from the list on screen, not from a new reading of the folder, so a pupil who
    // registered after the listing is not touched. For "DUPONT", every "DUPONT." file goes, not
    // the record alone, while the class's "choixprof." files remain.
    const QString nom = lstTsElv.List(i);
    common::effaceFichiersÉlève(dossier, nom, fichiersDeLÉlève(dossier, nom), module().AttenteVerrouMs);
  }
  // With the list empty, a second click on the button finds no name to treat. Another class has to
  // be validated with Enter first.
  lstTsElv.Clear();
  cmdVider.setMousePointer(platform::vbDefault);
  platform::MsgBox(QStringLiteral("Classe vidée de ses habitants!!") + kLF + kLF +
                   QStringLiteral("Vous pouvez en vider une autre."));
}

} // namespace vantelo::admin
