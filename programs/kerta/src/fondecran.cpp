#include "fondecran.h"

#include "editeur.h"
#include "exercises/kerta3.h"
#include "kerta2.h"
#include "module.h"
#include "resultats.h"

#include "common/scaling.h"
#include "platform/appearance.h"

namespace kerta {

FondEcran::FondEcran() : platform::Form(QStringLiteral("FondEcran")) {
  setCaption(QStringLiteral("Logiciels Vantelo"));
  setWindowState(vbMaximized);
  setBackColor(platform::RGB(192, 192, 192));
  Label1.Move(0, 720, 9600, 3495);
  Label1.setAlignment(platform::vbCenter);
  Label1.setBackColor(platform::RGB(0, 0, 128));
  Label1.setForeColor(platform::vbCyan);
  platform::setFont(Label1, QStringLiteral("Times New Roman"), 72);
}

void FondEcran::Form_Activate() {
  common::AdapteEcran(*this, 1);
  Label1.setWidth(ScaleWidth());
  Label1.setCaption(QStringLiteral("Vantelo\nUn petit instant..."));
  switch (module().FeuilleSuivante) {
  case kChoix:
    common::ensuiteMontre<Kerta2>();
    break;
  case kPremierExercice:
    common::ensuiteMontre<Kerta3>();
    break;
  case kRésultats:
    common::ensuiteMontre<Résultats>();
    break;
  case kÉditeur:
    common::ensuiteMontre<Utilitaire>();
    break;
  default:
    // No caller sets another code: the start form shows again.
    break;
  }
  Unload();
}

} // namespace kerta
