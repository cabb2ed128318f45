/*
 * Leads from a results screen back to the launcher. relieRetour turns a picture into the return
 * button, and rendLaMain puts the return record on the clipboard, starts the launcher, closes both
 * forms and ends the program.
 */
#include "common/finresultats.h"

#include "common/records.h"
#include "common/resultsfile.h"
#include "common/startform.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/process.h"
#include "platform/surface.h"

namespace common {

void relieRetour(platform::PictureBox& picture, std::function<void()> clic) {
  picture.setBorderStyle(0);
  picture.Paint = [&picture] { paintButtonCell(picture, kCellRetour); };
  picture.MouseMove = [&picture](int, int, double, double) { picture.setBorderStyle(1); };
  picture.Click = std::move(clic);
}

void rendLaMain(StartState& state, const QString& drapeau, platform::Form& résultats, platform::Form& accueil) {
  state.record.flag = drapeau;
  platform::Clipboard::SetText(returnRecord(state.record, drapeau));
  // Only flag "1" also saves the pupil through SauveEA; a file error there does not stop the
  // return.
  if (drapeau == QLatin1String("1")) {
    try {
      retryingFloppy([&state] {
        SauveEA(state.drivePrefix, state.record.pupilName, state.record.pupilCode, QStringLiteral("1"));
      });
    } catch (const platform::FileError&) {
      // The return record alone brings the pupil back to the list.
    }
  }
  // If the launcher does not start, both forms stay open and the program goes on.
  if (!startLauncher())
    return;
  résultats.Unload();
  accueil.Unload();
  platform::EndProgram();
}

} // namespace common
