// The phonetic spelling's and Kim's game's blocks on any content, after a
// module's first step line: each form reads the block, and a block it takes
// is shown and played a little (the signs drawn and each one's help asked;
// the words shown, hidden and asked, a wrong and a right answer). Neither
// form fails: a block it cannot use is refused, any other is played.
#include "fuzzing.h"

#include "exercises/kimmots.h"
#include "exercises/phonetiq.h"
#include "shell/etat.h"

#include "platform/messagebox.h"

namespace {

void joue(const QByteArray& bloc) {
  fuzzing::write(QStringLiteral("data01.mlk"), QByteArray("$Modul1\r\n$jeu1\r\n") + bloc + QByteArray("\r\n$Modul2\r\n"));
  melkavi::réinitialiseÉtat();
  melkavi::Etat& e = melkavi::état();
  e.FichierModule = QStringLiteral("data01.mlk");
  e.EnTêteModule = QStringLiteral("$Modul1");
  e.NoEtape = 1;
  platform::BoxScript boîtes;
  {
    melkavi::Phonétiq f;
    if (f.litBloc()) {
      f.Show();
      f.picSuite_Click();
      for (int i = 0; i < f.nombreDeSignes() && i < 40; ++i)
        f.picPhon_Click(i);
      f.imaBoutonStylo_Click();
      f.txtRép.setText(f.MotsJeu.value(0));
      int entrée = 13;
      f.txtRép_KeyPress(entrée);
      f.lblCmdBoxOui_Click();
    }
  }
  e.NoEtape = 1;
  {
    melkavi::KimMots f;
    if (f.litBloc()) {
      f.Show();
      for (const QString& réponse : {QStringLiteral("?"), f.Questions.value(0).MotCherché}) {
        f.picSuite_Click();
        f.picSuite_Click();
        f.txtRép.setText(réponse);
        int entrée = 13;
        f.txtRép_KeyPress(entrée);
        f.lblCmdBoxOui_Click();
      }
    }
  }
}

} // namespace

// Fontconfig keeps what it finds for each new character a form lays out,
// and Qt its font cache, for the life of the process (the cache is still
// held at exit): the forms' own memory is still checked.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libQt6Gui.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startQt();
  fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  joue(fuzzing::bytes(data, size));
  return 0;
}
