/*
 * Shows a full-screen notice with a single way out, the return button. Where that leads depends on
 * the teacher mode in the module's start data: either this form alone closes, or the launcher is
 * started and the whole program ends.
 */
#include "editeur.h"

#include "kerta1.h"
#include "module.h"

#include "common/finresultats.h"
#include "common/records.h"
#include "common/scaling.h"
#include "common/startform.h"
#include "platform/appearance.h"
#include "platform/clipboard.h"
#include "platform/process.h"

namespace kerta {

Utilitaire::Utilitaire() : platform::Form(QStringLiteral("Utilitaire")) {
  setCaption(QStringLiteral("KERTA - Création de séries de phrases"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::RGB(0, 0, 128));
  lblAttente.Move(960, 1440, 7680, 1815);
  lblAttente.setAlignment(platform::vbCenter);
  platform::setFont(lblAttente, QStringLiteral("Arial"), 12, true);
  lblAttente.setForeColor(platform::vbYellow);
  lblAttente.setBackColor(platform::RGB(0, 0, 128));
  lblAttente.setCaption(platform::u("\nLa création de séries de phrases n'est pas encore disponible "
                                    "dans cette version de KERTA.\n\nClique sur le bouton RETOUR."));
  picRetour.Move(240, 6000, common::kCellRetour.width, common::kCellRetour.height);
  common::relieRetour(picRetour, [this] { picRetour_Click(); });
}

void Utilitaire::Form_Load() { common::AdapteEcran(*this, 1); }

void Utilitaire::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

void Utilitaire::picRetour_Click() {
  Module& m = module();
  if (m.départ.teacherMode != 1) {
    Unload();
    return;
  }
  // A copy, so that the module's own record keeps its pupil if the launcher does not start and the
  // screen stays open.
  common::StartRecord retour = m.départ.record;
  retour.pupilName.clear();
  retour.pupilCode.clear();
  retour.classFolder = m.départ.teacherClassFolder;
  // The record must be on the clipboard before the launcher starts and can look for it.
  platform::Clipboard::SetText(common::returnRecord(retour, QStringLiteral("0")));
  if (!common::startLauncher())
    return;
  Unload();
  // The start form may not exist, hence the test before it is unloaded.
  if (m.accueil)
    m.accueil->Unload();
  platform::EndProgram();
}

} // namespace kerta
