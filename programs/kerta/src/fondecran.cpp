/*
 * Shows a full-screen waiting title and passes control to the next screen. On activation the form
 * hands the module's FeuilleSuivante to a table that pairs each screen code with a function
 * showing one form modally, then unloads itself. The exercise codes run on from kPremierExercice,
 * so adding 2 to it, for example, leads to Kerta5; a screen added to the program needs its own
 * entry here.
 */
#include "fondecran.h"

#include "editor/editeur.h"
#include "exercises/kerta10.h"
#include "exercises/kerta3.h"
#include "exercises/kerta4.h"
#include "exercises/kerta5.h"
#include "exercises/kerta6.h"
#include "exercises/kerta7.h"
#include "exercises/kerta8.h"
#include "exercises/kerta9.h"
#include "kerta2.h"
#include "module.h"
#include "resultats.h"

#include "common/scaling.h"
#include "platform/appearance.h"

namespace kerta {
namespace {

// The screens by their code.
const common::ÉcransParCode kÉcrans{{kChoix, common::montreModal<Kerta2>},
                                   {kPremierExercice, common::montreModal<Kerta3>},
                                   {kPremierExercice + 1, common::montreModal<Kerta4>},
                                   {kPremierExercice + 2, common::montreModal<Kerta5>},
                                   {kPremierExercice + 3, common::montreModal<Kerta6>},
                                   {kPremierExercice + 4, common::montreModal<Kerta7>},
                                   {kPremierExercice + 5, common::montreModal<Kerta8>},
                                   {kPremierExercice + 6, common::montreModal<Kerta9>},
                                   {kPremierExercice + 7, common::montreModal<Kerta10>},
                                   {kRésultats, common::montreModal<Résultats>},
                                   {kÉditeur, common::montreModal<Utilitaire>}};

} // namespace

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
  // The width is taken after AdapteEcran, so the title spans the inside of the form as it stands
  // on this screen and not the 9600 set at construction.
  Label1.setWidth(ScaleWidth());
  Label1.setCaption(QStringLiteral("Vantelo\nUn petit instant..."));
  // No caller sets a code outside the table; one would show the start form again.
  common::ensuiteÉcranDuCode(kÉcrans, module().FeuilleSuivante);
  // Unloading comes last, once the code has been handed over; the form serves a single transition.
  Unload();
}

} // namespace kerta
