/*
 * Closes a module: works out what it leaves in the pupil's item, saves it, then offers three ways
 * on. Form_Load does the recording before the buttons appear, so no choice can come ahead of the
 * save. Each button first passes through quitte, which hands the module's errors to the class
 * statistics. Continuing just unloads the form and returns to whoever showed it; the other two go
 * through rendLaMain, which prepares the return record, starts the launcher and ends the program.
 */
#include "resultats.h"

#include "etat.h"
#include "progression.h"
#include "statistiques.h"

#include "common/records.h"
#include "common/resultsfile.h"
#include "common/sauvegarde.h"
#include "common/scaling.h"
#include "common/startform.h"
#include "common/survols.h"
#include "platform/appearance.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/process.h"

namespace melkavi {
namespace {

using platform::QBColor;
using platform::RGB;

const QColor kBleuNuit = RGB(0, 0, 128);
const QColor kOrange = RGB(255, 192, 128);

} // namespace

Résultats::Résultats() : platform::Form(QString::fromUtf8("Résultats")) {
  setCaption(QStringLiteral("MELKAVI - Résultats"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kBleuNuit);

  lblAffRésult.Move(480, 600, 8655, 2655);
  lblAffRésult.setAlignment(platform::vbCenter);
  lblAffRésult.setWordWrap(true);
  platform::setFont(lblAffRésult, QStringLiteral("Arial"), 15.75, true);
  lblAffRésult.setForeColor(Qt::white);
  lblAffRésult.setBackColor(kBleuNuit);

  fraFinTrav.Move(1920, 3720, 5775, 2175);
  fraFinTrav.setCaption(QStringLiteral("Que souhaites-tu faire ?"));
  fraFinTrav.setBackColor(kOrange);
  platform::setFont(fraFinTrav, QStringLiteral("Arial"), 9.75, true);
  // Hidden until Form_Load has recorded the results.
  fraFinTrav.setVisible(false);

  const std::tuple<platform::Label*, double, const char*, void (Résultats::*)()> boutons[] = {
      {&lblCmdAutrTxt, 480, "Continuer MELKAVI", &Résultats::lblCmdAutrTxt_Click},
      {&lblCmdAutrEx, 1020, "Un exercice autre que MELKAVI", &Résultats::lblCmdAutrEx_Click},
      {&lblCmdStop, 1560, "Arrêter et laisser la place à un autre", &Résultats::lblCmdStop_Click},
  };
  for (const auto& [bouton, top, légende, clic] : boutons) {
    bouton->Move(240, top, fraFinTrav.Width() - 480, 375);
    bouton->setCaption(QString::fromUtf8(légende));
    bouton->setAlignment(platform::vbCenter);
    platform::setFont(*bouton, QStringLiteral("Arial"), 12, true);
    bouton->setForeColor(QBColor(9));
    bouton->setBackColor(kOrange);
    // The handler keeps its own copy of the member pointer, because boutons disappears when the
    // constructor returns.
    bouton->Click = [this, clic = clic] { (this->*clic)(); };
  }
  common::relieSurvols(fraFinTrav, {&lblCmdAutrTxt, &lblCmdAutrEx, &lblCmdStop});
}

void Résultats::Form_Load() {
  common::AdapteEcran(*this, 1);
  Etat& e = état();
  // State 3 goes back to 1 and the errors are dropped, so neither the item nor the statistics see
  // the demonstration.
  if (e.EtatDémo == 3) {   // the demonstration records nothing
    e.EtatDémo = 1;
    e.oublieFautes();
    e.ArrêtElève = 0;
    Unload();
    return;
  }
  // bilanDeModule changes the item and must run before SauveRésult. It also reads ArrêtElève,
  // which is why the flag is cleared further down.
  lblAffRésult.setCaption(bilanDeModule(e));
  common::enregistreRésultats([&e] { SauveRésult(e); });
  e.ArrêtElève = 0;
  fraFinTrav.setVisible(true);
}

// Whatever the way on, the class's statistics take the module's errors.
void Résultats::quitte() { ajouteStatistiques(état()); }

void Résultats::lblCmdAutrTxt_Click() {
  quitte();
  Unload();
}

void Résultats::lblCmdAutrEx_Click() { rendLaMain(QStringLiteral("1")); }

void Résultats::lblCmdStop_Click() { rendLaMain(QStringLiteral("0")); }

// Back to the launcher: "1" reopens the pupil's list of exercises, "0" its
// home page for the next pupil.
void Résultats::rendLaMain(const QString& drapeau) {
  // ajouteStatistiques empties the error list, so a second click after a failed launch counts
  // nothing twice.
  quitte();
  common::StartState& départ = état().départ;
  départ.record.flag = drapeau;
  platform::Clipboard::SetText(common::returnRecord(départ.record, drapeau));
  // The list of exercises is reopened for the same pupil, so the name and code are saved for "1";
  // "0" makes way for another pupil and skips this.
  if (drapeau == QLatin1String("1")) {
    try {
      common::retryingFloppy([&départ] {
        common::SauveEA(départ.drivePrefix, départ.record.pupilName, départ.record.pupilCode,
                        QStringLiteral("1"));
      });
    } catch (const platform::FileError&) {
      // The return record alone brings the pupil back to the list.
    }
  }
  // If the launcher does not start, the form stays open and the pupil can choose again.
  if (!common::startLauncher())
    return;
  Unload();
  platform::EndProgram();
}

} // namespace melkavi
