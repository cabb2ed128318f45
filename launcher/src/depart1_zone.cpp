// The teacher's protected zone of the home page: the code box with its three
// tries, unlocking and locking, the change of the teacher's code, the switch
// from floppy to hard-disk mode, the entries that open the teacher's pages,
// and the conversion of the results of older installations.
#include "depart0.h"
#include "depart1.h"
#include "pages.h"

#include "common/codebox.h"

#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <algorithm>

namespace vantelo {

namespace {

using platform::FileError;
using platform::FileErrorKind;

// Typed in the code box, it starts the conversion of old results.
const QString kCodeService = QStringLiteral("KOVITANE");

const QString kListeAncienne = QStringLiteral("listelv.res");
const QString kElvActif = QStringLiteral("elvactif.res");

constexpr int kEntrée = 13;
constexpr int kÉchap = 27;

// Small letters reach the box as capitals.
void enCapitale(int& KeyAscii) {
  if (KeyAscii >= 'a' && KeyAscii <= 'z')
    KeyAscii -= 32;
}

// What the items of "systeme.gen" cannot hold: a comma ends an item, a
// quote opens a quoted one and blanks around an item are dropped, so such a
// code would not read back as it was typed.
bool codeEnregistrable(const QString& code) {
  return !code.contains(',') && !code.contains('"') && code == code.trimmed();
}

void effaceSiPrésent(const QString& fichier) {
  try {
    platform::removeFile(fichier);
  } catch (const FileError& e) {
    if (e.kind() != FileErrorKind::NotFound)
      throw;
  }
}

} // namespace

void depart1::ouvreZone(bool ouverte) {
  for (platform::Menu* m : protégées_)
    m->setEnabled(ouverte);
}

bool depart1::zoneOuverte() const {
  return std::all_of(protégées_.begin(), protégées_.end(), [](platform::Menu* m) { return m->Enabled(); });
}

// ---- the two results menus ------------------------------------------------

void depart1::mnuRésHD_Click() {
  module().NbEssaisCode = 0;
  fraSuppElv.setVisible(false);
}

void depart1::mnuRésD_Click() { module().NbEssaisCode = 0; }

// ---- the code box ---------------------------------------------------------

void depart1::mnuEcriCodHD_Click() {
  txtEcritCode.setText(QString());
  entréeCode();
}

// The floppy entry keeps what an earlier opening left in the box.
void depart1::mnuEcriCodD_Click() { entréeCode(); }

void depart1::entréeCode() {
  picBonjour.setVisible(false);
  txtEcritCode.setVisible(true);
  fraEcritCode.setVisible(true);
  txtEcritCode.SetFocus();
}

void depart1::txtEcritCode_KeyPress(int& KeyAscii) {
  enCapitale(KeyAscii);
  if (KeyAscii == kEntrée && txtEcritCode.Text() == kCodeService) {
    KeyAscii = 0;
    récupèreRésultatsAntérieurs();
    return;
  }
  Module& m = module();
  common::ToucheCode(KeyAscii, {txtEcritCode, m.RéglagesSuite.CodeEnseignant, m.NbEssaisCode,
                                QString(), QStringLiteral("Code secret non valable"),
                                [this] {
                                  fraEcritCode.setVisible(false);
                                  picBonjour.setVisible(true);
                                },
                                // Right codes count too, until a results menu starts again.
                                [this, &m] {
                                  ++m.NbEssaisCode;
                                  déverrouille();
                                },
                                platform::EndProgram});
}

void depart1::déverrouille() {
  ouvreZone(true);
  txtEcritCode.setText(QString());
  picBonjour.setVisible(false);
  platform::MsgBox(QStringLiteral("Cliquez sur OK puis sur <Résultats des élèves et Options>.") + vbCrLf + vbCrLf +
                       QStringLiteral("Pour faire travailler les élèves, il faudra VERROUILLER la zone protégée."),
                   platform::vbOKOnly, QStringLiteral("Code correct. La zone protégée est déverrouillée."));
  fraEcritCode.setVisible(false);
}

// ---- locking --------------------------------------------------------------

void depart1::mnuVerrouHD_Click() { verrouille(true); }

void depart1::mnuVerrouD_Click() { verrouille(false); }

void depart1::verrouille(bool disqueDur) {
  ouvreZone(false);
  FraNewCode.setVisible(false);
  if (disqueDur)
    fraEcritCode.setVisible(false);
  const QString titre = QStringLiteral("La zone protégée est verrouillée.");
  platform::MsgBox(disqueDur ? titre : QString(), platform::vbOKOnly, titre);
  picBonjour.setVisible(true);
  if (disqueDur) {
    picIcone.setVisible(true);
    picIcone2.setVisible(true);
  }
}

// ---- the teacher's new code -----------------------------------------------

void depart1::mnuChangeCodEnseignHD_Click() {
  nouveauCode_.clear();
  FraNewCode.setCaption(QStringLiteral("Entrez le nouveau code et pressez ENTREE.(Esc=Retour)"));
  txtNewCode.setText(QString());
  FraNewCode.setVisible(true);
  txtNewCode.setVisible(true);
  txtNewCode.SetFocus();
  cmdNewCodeOk.setVisible(false);
}

void depart1::txtNewCode_KeyPress(int& KeyAscii) {
  enCapitale(KeyAscii);
  if (KeyAscii == kÉchap) {
    FraNewCode.setVisible(false);
    picBonjour.setVisible(true);
    ouvreZone(false);
    return;
  }
  if (KeyAscii != kEntrée)
    return;
  KeyAscii = 0;
  enregistreNouveauCode();
}

// The masked code is typed twice; only a code the file can hold and the
// second entry confirms is written, and the frame says so only once it is.
void depart1::enregistreNouveauCode() {
  const QString code = txtNewCode.Text();
  txtNewCode.setText(QString());
  if (!codeEnregistrable(code)) {
    platform::MsgBox(QStringLiteral("Le code ne peut contenir ni virgule, ni guillemet, ni espace au "
                                    "début ou à la fin."),
                     platform::vbExclamation, QStringLiteral("CODE NON ENREGISTRE"));
    return;
  }
  if (nouveauCode_.isNull()) {
    nouveauCode_ = code;
    FraNewCode.setCaption(QStringLiteral("Entrez-le une deuxième fois et pressez ENTREE.(Esc=Retour)"));
    return;
  }
  const bool confirmé = code == nouveauCode_;
  nouveauCode_.clear();
  FraNewCode.setCaption(QStringLiteral("Entrez le nouveau code et pressez ENTREE.(Esc=Retour)"));
  if (!confirmé) {
    platform::MsgBox(QStringLiteral("Les deux codes sont différents. Recommencez."), platform::vbExclamation,
                     QStringLiteral("CODE NON ENREGISTRE"));
    return;
  }
  try {
    CorrSyst(kSystemeGen, 0, code);
  } catch (const FileError&) {
    platform::MsgBox(QStringLiteral("Le nouveau code n'a pas pu être enregistré dans <systeme.gen>. "
                                    "L'ancien code reste valable."),
                     platform::vbCritical, QStringLiteral("ERREUR"));
    return;
  }
  txtNewCode.setVisible(false);
  FraNewCode.setCaption(QStringLiteral("Le nouveau code est enregistré."));
  cmdNewCodeOk.setVisible(true);
  module().RéglagesSuite.CodeEnseignant = code;
}

void depart1::cmdNewCodeOk_Click() { FraNewCode.setVisible(false); }

// ---- floppy mode to hard-disk mode ----------------------------------------

void depart1::mnuBasculeHD_Click() {
  // The file first: the mode changes only once the suite's settings say so.
  try {
    CorrSyst(kSystemeGen, 2, QStringLiteral("c:"));
  } catch (const FileError&) {
    platform::MsgBox(QStringLiteral("Le changement n'a pas pu être enregistré dans <systeme.gen>. "
                                    "Les résultats restent enregistrés sur les disquettes."),
                     platform::vbCritical, QStringLiteral("ERREUR"));
    return;
  }
  Module& m = module();
  m.ModeDisquette = 0;
  m.RéglagesSuite.LecteurRésultats = QStringLiteral("c:");
  m.PréfixeLecteur.clear();
  menu(QStringLiteral("mnuRésD")).setVisible(false);
  menu(QStringLiteral("mnuRésHD")).setVisible(true);
  platform::MsgBox(QStringLiteral("Maintenant, les résultats seront enregistrés sur le disque dur."),
                   platform::vbOKOnly, QStringLiteral("Enregistrement des résultats"));
  Refresh();
}

// ---- the teacher's pages --------------------------------------------------

void depart1::ouvreRésultats(int mode) {
  module().ModeRésultats = mode;
  ouvre(pages().Resultats);
}

void depart1::mnuImposerEx_Click() {
  try {
    ouvre(pages().SélExer);
  } catch (const std::exception&) {
    platform::MsgBox(QStringLiteral("Impossible d'ouvrir cette page.") + vbCrLf + vbCrLf +
                         QStringLiteral("Un nom d'élève ou son code secret a peut-être mal été enregistré."),
                     platform::vbCritical);
  }
}

// ---- results of older installations ---------------------------------------

// Older installations kept every pupil in "listelv.res" (a name, then its
// code) and the results files in the install folder: each pupil whose
// results file is there gets a pupil record beside it.
void depart1::récupèreRésultatsAntérieurs() {
  const int réponse = platform::MsgBox(
      QStringLiteral("Si vous cliquez sur OK, les résultats antérieurs de vos élèves seront") +
          QStringLiteral(" convertis pour pouvoir être utilisés par cette nouvelle version.") + vbCrLf +
          QStringLiteral("Sinon, ils seront ignorés ou remis à zéro."),
      platform::vbOKCancel, QStringLiteral("RECUPERATION DES RESULTATS ANTERIEURS"));
  if (réponse != platform::vbOK)
    return;
  try {
    platform::TextFile liste(kListeAncienne, platform::TextFile::Mode::Input);
    while (!liste.eof()) {
      const QString nom = liste.readItem();
      const bool trouvé = platform::isPlainFileName(nom) && platform::fileExists(nom + QStringLiteral(".res"));
      const QString code = liste.readItem();
      if (trouvé) {
        ÉcritFicheElève(nom + QStringLiteral(".rec"), nom, code, QStringLiteral("pas de classe"));
      } else {
        platform::MsgBox(QStringLiteral("Les résultats ne ") + nom + QStringLiteral(" n'ont pas été trouvés."),
                         platform::vbExclamation, QStringLiteral("ELEVE NON TROUVE"));
      }
    }
    effaceSiPrésent(kElvActif);
    effaceSiPrésent(kListeAncienne);
  } catch (const FileError& e) {
    if (e.kind() == FileErrorKind::NotFound && !platform::fileExists(kListeAncienne)) {
      platform::MsgBox(QStringLiteral("Aucune liste d'élèves n'a été trouvée."), platform::vbExclamation,
                       QStringLiteral("PAS DE LISTE"));
      fraEcritCode.setVisible(false);
      picBonjour.setVisible(true);
      return;
    }
    // The records written so far stay, and so does the list: the
    // conversion can be run again.
    platform::MsgBox(QStringLiteral("La récupération s'est interrompue avant la fin. "
                                    "Vous pourrez la relancer."),
                     platform::vbExclamation, QStringLiteral("RECUPERATION DES RESULTATS ANTERIEURS"));
    return;
  }
  platform::MsgBox(QStringLiteral("Les résultats antérieurs existants sont récupérés."), platform::vbOKOnly,
                   QString());
  ChercheElv();
  fraEcritCode.setVisible(false);
  picBonjour.setVisible(true);
}

} // namespace vantelo
