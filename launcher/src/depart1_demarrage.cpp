// The launcher's start-up sequence, run by each load of the home form: the
// suite's settings and logs, the results root and its class folders, the
// screen warnings, and the hand-back of a pupil whom a program sent back to
// the list of programs.
#include "depart0.h"
#include "depart1.h"
#include "depart3.h"

#include "common/ecrans.h"
#include "common/records.h"
#include "common/scaling.h"
#include "common/suitesettings.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/screen.h"

namespace vantelo {

namespace {

using platform::FileError;
using platform::FileErrorKind;

// Reads a file that has a default content: a missing one is written with
// that content and read again. Any other failure reaches the caller.
template <class Lit, class Crée>
void litOuCrée(Lit lit, Crée crée) {
  try {
    lit();
  } catch (const FileError& e) {
    if (e.kind() != FileErrorKind::NotFound)
      throw;
    crée();
    lit();
  }
}

QString texteRésolution() {
  return QStringLiteral("Peut-être allez-vous constater ici ou là des défauts d'affichage.") + vbCrLf +
         QStringLiteral("Cela peut venir de la configuration de votre écran.") + vbCrLf + vbCrLf +
         QStringLiteral("Cette configuration est facile à changer.") + vbCrLf +
         QStringLiteral("Cliquez sur < Démarrer >, < Paramètres >, < Panneau de configuration >,") +
         QStringLiteral("< Affichage >, < Paramètres >, < Avancé... >.") + vbCrLf +
         QStringLiteral("Choisissez < Petites polices >. Cliquez sur < OK > et redémarrez l'ordinateur.");
}

QString texteRapport() {
  return QStringLiteral("Le rapport Largeur/Hauteur de votre écran n'est pas habituel. Sans doute "
                        "avez-vous un ordinateur particulièrement large!") + vbCrLf +
         QStringLiteral("Mais vous risquez d'observer de petits défauts dans l'affichage de certains "
                        "exercices VANTELO.") + vbCrLf + vbCrLf +
         QStringLiteral("Vous pouvez corriger ces défauts dans :") + vbCrLf +
         QStringLiteral("Résultats des élèves et Options / Configuration de l'affichage qui est une "
                        "zone accessible dans la page qui va s'ouvrir.") + vbCrLf + vbCrLf +
         QStringLiteral("Voulez-vous ne plus afficher ce message ?         ");
}

// A return record hands a pupil back only when it is one the suite wrote:
// the suite word, a pupil name that is a plain file name and a class folder
// that exists.
bool retourValable(const common::StartRecord& r) {
  return common::isSuiteStart(r) && platform::isPlainFileName(r.pupilName) &&
         common::isSafeClassFolder(r.classFolder);
}

} // namespace

void depart1::SéquenceDémarrage() {
  common::AdapteEcran(*this, 1, common::scaling::kLauncher);
  // A second copy of the launcher ends in main() before any form exists.
  Module& m = module();
  m.Options.ImpElv = 0;
  m.NbNouveautés = 14;
  m.NbNouveautésV = 14;
  if (!étapeEspion())
    return;
  étapeRésolution();
  if (!étapeSysGen())
    return;
  if (!étapeRacine())
    return;
  étapeRapport();
  lblTitre.setCaption(QStringLiteral("LOGICIELS SCOLAIRES") + vbCrLf + QStringLiteral("Bienvenue..."));
  étapeMenusDuMode();
  étapeInscrip();
  if (!étapeTravJour())
    return;
  if (!étapeParamGen())
    return;
  if (m.ModeDisquette == 0)
    étapePressePapier();
  if (étapeRetour())
    return;
  lblAvertis.setCaption(QStringLiteral("Des logiciels pour lire, écrire, compter et réfléchir,") + vbCrLf +
                        QStringLiteral("du cours préparatoire au cours moyen.") + vbCrLf +
                        QStringLiteral("Chaque élève retrouve son travail là où il l'a laissé."));
}

bool depart1::étapeEspion() {
  try {
    litOuCrée(LitEspion, CréeEspion);
  } catch (const FileError&) {
    return false;
  }
  if (module().ModeEspion == 1)
    platform::MsgBox(QStringLiteral("Espion activé"));
  return true;
}

void depart1::étapeRésolution() {
  if (platform::Screen::TwipsPerPixelX() != 15)
    platform::MsgBox(texteRésolution(), platform::vbInformation, QStringLiteral("ATTENTION"));
}

bool depart1::étapeSysGen() {
  Module& m = module();
  try {
    LitSysGen(m.RéglagesSuite);
  } catch (const FileError&) {
    return false;
  }
  common::RéglagesSuite& r = m.RéglagesSuite;
  if (r.ModeAffichage >= 10 && r.ModeAffichage <= 19) {
    r.ModeAffichage -= 10;
    m.Options.ImpElv = 1;
  }
  common::ModeAffichage = static_cast<int16_t>(r.ModeAffichage);
  // One test for both values: a drive item other than "a:" (missing, or
  // written "C:") is the hard disk for the menus and the pupils' files alike.
  m.ModeDisquette = common::floppyMode(r) ? 1 : 0;
  m.PréfixeLecteur = common::drivePrefix(r);
  espion(QStringLiteral("Espion 1"), QStringLiteral("<systeme.gen> : LU"));
  return true;
}

// The results root and its class folders (a root without any gets the
// folder "Classe unique"). False ends the sequence.
bool depart1::étapeRacine() {
  Module& m = module();
  try {
    m.RacineRésultats = LitVersRésultats();
  } catch (const FileError& e) {
    // Without the file the results go in the launcher's own folder. An
    // existing file that cannot be read is left as it is: only a missing
    // one gets its default.
    if (e.kind() == FileErrorKind::NotFound) {
      try {
        CréeVersRésultats();
      } catch (const FileError&) {
      }
    }
    m.RacineRésultats = platform::suitePath(dossierLanceur());
    return true;
  }
  espion(QStringLiteral("Espion 2"), QStringLiteral("Chemin d'accès des résultats : ") + m.RacineRésultats);
  try {
    if (!platform::folderExists(m.RacineRésultats))
      return false;
    m.NbClasses = static_cast<int>(platform::listFolders(m.RacineRésultats).size());
    if (m.NbClasses == 0) {
      platform::createFolder(m.RacineRésultats + QStringLiteral("\\Classe unique"));
      m.NbClasses = 1;
    }
  } catch (const FileError&) {
    return false;
  }
  ModeSuppression = 0;
  return true;
}

void depart1::étapeRapport() {
  Module& m = module();
  if (common::RapportX == common::RapportY || m.RéglagesSuite.ModeAffichage != 0)
    return;
  const int réponse = platform::MsgBox(texteRapport(), platform::vbYesNo + platform::vbExclamation,
                                       QStringLiteral("LOGICIELS VANTELO"));
  if (réponse != platform::vbYes)
    return;
  m.RéglagesSuite.ModeAffichage = 1;
  common::ModeAffichage = 1;
  try {
    SauveSysGen();
  } catch (const FileError&) {
    platform::MsgBox(QStringLiteral("Ce choix n'a pas pu être enregistré dans <systeme.gen> : "
                                    "le message reviendra au prochain démarrage."),
                     platform::vbExclamation, QStringLiteral("LOGICIELS VANTELO"));
  }
}

void depart1::étapeMenusDuMode() {
  Module& m = module();
  const bool disquette = m.ModeDisquette == 1;
  if (!disquette)
    m.CodeSElv = QStringLiteral("ordinateur");
  menu(QStringLiteral("mnuRésD")).setVisible(disquette);
  menu(QStringLiteral("mnuRésHD")).setVisible(!disquette);
}

void depart1::étapeInscrip() {
  try {
    LitInscripGen();
  } catch (const FileError& e) {
    // A missing or short file gets its default; one that cannot be read
    // keeps the values last read.
    if (e.kind() == FileErrorKind::NotFound || e.kind() == FileErrorKind::PastEnd) {
      module().Verrou = {};
      try {
        CréeInscripGen();
      } catch (const FileError&) {
      }
    }
  }
  espion(QStringLiteral("Espion 3"), QStringLiteral("<inscrip.gen> : LU "));
}

bool depart1::étapeTravJour() {
  try {
    LitTravJour();
  } catch (const FileError&) {
    return false;
  }
  espion(QStringLiteral("Espion 4"), QStringLiteral("<travjour.txt> : LU "));
  return true;
}

bool depart1::étapeParamGen() {
  try {
    litOuCrée(LitParamGen, CréeParamGen);
  } catch (const FileError&) {
    return false;
  }
  menu(QStringLiteral("mnuChangeCodeSElv"))
      .setCaption(module().Options.ChangeCodeElv == QLatin1String("0")
                      ? QStringLiteral("Permettre à l'élève de cha&nger son code secret")
                      : QStringLiteral("Interdire à l'élève de cha&nger son code secret"));
  espion(QStringLiteral("Espion 5"), QStringLiteral("<param.gen> : LU "));
  return true;
}

// The clipboard is read and cleared at once, before its fields are looked at.
void depart1::étapePressePapier() {
  Module& m = module();
  ChercheElv();
  const QString texte = platform::Clipboard::GetText();
  platform::Clipboard::Clear();
  common::StartRecord avant;
  avant.pupilName = m.NomElv;
  avant.pupilCode = m.CodeSElv;
  avant.flag = m.DrapeauRetour;
  avant.classFolder = m.DossierClasse;
  const common::StartRecord r = common::splitStartRecord(texte, avant);
  if (r.flag.trimmed() == QLatin1String("1") && !retourValable(r)) {
    // Not a record the suite wrote: nothing of it is taken.
    m.DrapeauRetour = QStringLiteral("0");
  } else {
    m.NomElv = r.pupilName;
    m.CodeSElv = r.pupilCode;
    m.DrapeauRetour = r.flag;
    m.DossierClasse = r.classFolder;
  }
  espion(QStringLiteral("Espion 6"), QStringLiteral("Presse papier : LU "));
}

// A pupil sent back by a program goes straight to the list of programs.
bool depart1::étapeRetour() {
  Module& m = module();
  if (m.DrapeauRetour.trimmed().toInt() != 1)
    return false;
  m.DrapeauRetour = QStringLiteral("0");
  QString& dernière = m.Options.DernièreClasse;
  if (dernière.isEmpty() || dernière == QLatin1String("0"))
    dernière = QStringLiteral("classe unique");
  m.ClasseCourante = dernière;
  // The work-choice page takes the home page's place at once.
  Unload();
  common::ensuiteMontre<depart3>();
  return true;
}

} // namespace vantelo
