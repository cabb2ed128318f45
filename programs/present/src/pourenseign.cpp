#include "pourenseign.h"

#include "module.h"
#include "vazuriz1.h"

#include "common/records.h"
#include "common/startform.h"
#include "platform/clipboard.h"
#include "platform/form.h"
#include "platform/process.h"

namespace present {

void PourEnseign::ouvre() {
  Module& m = module();
  m.départ.record.flag = QStringLiteral("0");
  platform::Clipboard::SetText(common::returnRecord(m.départ.record, QStringLiteral("0")));
  if (!common::startLauncher())
    return;
  if (m.accueil)
    m.accueil->Unload();
  platform::EndProgram();
}

} // namespace present
