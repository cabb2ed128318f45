/*
 * Shows a full-screen waiting form that hands over to another screen as soon as it is activated.
 * The constructor sets the fixed look; activation scales the form, writes the text, looks up the
 * code in module().FormeSuivante and unloads the form. That code must be set before activation,
 * because it is read there.
 */
#include "fondecran.h"

#include "choixexer.h"
#include "module.h"
#include "resultats.h"
#include "teba2.h"
#include "teba3.h"
#include "teba4.h"
#include "teba5.h"
#include "teba6.h"
#include "teba7.h"
#include "teba8.h"

#include "common/ecrans.h"
#include "common/scaling.h"
#include "platform/appearance.h"

namespace daribolt {
namespace {

// The screens by their code. The start form (0) stays beneath every screen:
// naming none shows it again, as does a code outside the table.
const common::ÉcransParCode kÉcrans{{kExercice1, common::montreModal<Teba2>},
                                   {kExercice1 + 1, common::montreModal<Teba3>},
                                   {kExercice1 + 2, common::montreModal<Teba4>},
                                   {kExercice1 + 3, common::montreModal<Teba5>},
                                   {kExercice1 + 4, common::montreModal<Teba6>},
                                   {kExercice1 + 5, common::montreModal<Teba7>},
                                   {kExercice1 + 6, common::montreModal<Teba8>},
                                   {kRésultats, common::montreModal<Résultats>},
                                   {kChoixExer, common::montreModal<ChoixExer>}};

} // namespace

FondEcran::FondEcran() : platform::Form(QStringLiteral("FondEcran")) {
  setCaption(QStringLiteral("Logiciels Vantelo"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(platform::RGB(192, 192, 192));
  Label1.Move(0, 960, 9615, 2655);
  Label1.setAlignment(platform::vbCenter);
  Label1.setBackColor(platform::RGB(0, 0, 128));
  Label1.setForeColor(platform::RGB(0, 255, 255));
  platform::setFont(Label1, QStringLiteral("Times New Roman"), 48);
}

void FondEcran::Form_Activate() {
  common::AdapteEcran(*this, 1);
  Label1.setCaption(QStringLiteral("Vantelo\nUn petit instant..."));
  // Only a code with a row in kÉcrans leads to a form of its own: kExercice1 + 2 picks Teba4, for
  // example. A new screen therefore needs its row there as well as its code.
  common::ensuiteÉcranDuCode(kÉcrans, module().FormeSuivante);
  Unload();
}

} // namespace daribolt
