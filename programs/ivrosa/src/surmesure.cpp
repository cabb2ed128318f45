#include "surmesure.h"

#include "etat.h"
#include "ivrosa1.h"

#include "common/finresultats.h"
#include "common/scaling.h"
#include "common/startform.h"

#include "platform/appearance.h"

namespace ivrosa {

SurMesure::SurMesure() : platform::Form(QStringLiteral("SurMesure")) {
  setCaption(platform::u("Ivrosa - Opérations sur mesure"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::RGB(0, 0, 128));
  lblAbsent.Move(1200, 2400, 7200, 1095);
  lblAbsent.setCaption(platform::u("Les opérations sur mesure et les paramètres de la classe ne sont pas encore "
                                   "disponibles dans cette version d'Ivrosa."));
  lblAbsent.setBackColor(platform::RGB(0, 0, 128));
  lblAbsent.setForeColor(platform::colours::vbWhite);
  lblAbsent.setAlignment(platform::vbCenter);
  lblAbsent.setWordWrap(true);
  platform::setFont(lblAbsent, QStringLiteral("Arial"), 12, true);
  imaretour.Move(240, 6000);
  common::relieRetour(imaretour, [this] { imaretour_Click(); });
}

void SurMesure::Form_Load() { common::AdapteEcran(*this, 1); }

void SurMesure::Form_MouseMove(int, int, double, double) { imaretour.setBorderStyle(0); }

void SurMesure::imaretour_Click() {
  Etat& e = état();
  if (e.accueil)
    common::leaveTeacherAreaForClass(*this, *e.accueil, e.départ);
  else
    Unload();
}

} // namespace ivrosa
