// The blocks of the letter pyramid, confetti, the sorting game and the
// striped words on any content: each "$jeu" line of the input is a step
// whose block the four forms read; a block a form accepts is shown and
// played a little, and the validator's rules read it too. A block outside
// a form's limits is refused, and nothing crashes.
#include "fuzzing.h"

#include "exercises/confetti.h"
#include "exercises/pyramid1.h"
#include "exercises/rayures.h"
#include "games/trimots.h"
#include "memoire.h"
#include "shell/etat.h"

#include "common/modulesmlk.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/messagebox.h"
#include "platform/textcodec.h"

namespace {

using namespace melkavi;

constexpr int kÉtapesLues = 4;

template <class F>
void joue(const std::function<void(F&)>& coups) {
  F f;
  if (!f.litBloc())
    return;
  f.Show();
  coups(f);
  if (f.isLoaded())
    f.Unload();
}

void lisÉtape(int16_t étape) {
  état().NoEtape = étape;
  joue<Pyramid1>([](Pyramid1& f) {
    f.picSuite_Click();
    f.picSuite_Click();
    for (int k = 0; k < f.NbCases; ++k)
      f.lblLet_Click(k);
  });
  joue<Confetti>([](Confetti& f) {
    f.picSuite_Click();
    for (int touche : {platform::vbKeyLeft, platform::vbKeySpace, platform::vbKeyRight, platform::vbKeySpace}) {
      int code = touche;
      f.Form_KeyDown(code, 0);
    }
  });
  joue<Rayures>([](Rayures& f) {
    f.picSuite_Click();
    f.imaBoutonOeil_Click();
  });
  joue<TriMots>([](TriMots& f) {
    f.lblSuite_Click();
    for (int k = 0; k < 4; ++k)
      if (f.picFlèches.exists(k))
        f.picFlèches_Click(k);
  });
  for (const auto règle : {validateur::memoire::pyramide, validateur::memoire::confetti, validateur::memoire::tri,
                           validateur::memoire::rayures}) {
    try {
      auto bloc = common::modules::ouvreBloc(QStringLiteral("data01.mlk"), QStringLiteral("$Modul1"),
                                             common::modules::ligneBloc(étape));
      QStringList textes;
      if (bloc)
        règle(*bloc, {QStringLiteral("chat")}, textes);
    } catch (const platform::FileError&) {
      // the block ends too soon: the validator says so
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Each new font size the forms draw in adds an entry to the font library's
// cache, which lives as long as the process: not a leak of an input.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Qt kept to the end of the process: the forms shown leave devices that
  // its destruction at exit would meet after their own libraries.
  static int argc = 1;
  static char nom[] = "fuzz";
  static char* argv[] = {nom, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* const app = new QApplication(argc, argv);
  (void)app;
  fuzzing::enterFolder();
  platform::Clock::setFake(QDate(2013, 9, 2), 36000, 0.5f);
  // Fonts are looked up once, at the first text drawn: their cache is not
  // a leak of the inputs.
  static const char kBloc[] =
      "$jeu1\r\n1\r\nchat\r\n0\r\n$jeu2\r\n1\r\nchat\r\nc***\r\n1\r\nhat,1\r\nAide.\r\n1\r\n3\r\n"
      "$jeu3\r\n2\r\na,b\r\n1\r\nchat,0\r\nAide.\r\n$jeu4\r\n1\r\nchat\r\n0\r\n";
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(kBloc), sizeof kBloc - 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray contenu = fuzzing::bytes(data, size);
  fuzzing::write(QStringLiteral("data01.mlk"), "$Modul1\r\n" + contenu);
  réinitialiseÉtat();
  Etat& e = état();
  e.FichierModule = QStringLiteral("data01.mlk");
  e.EnTêteModule = QStringLiteral("$Modul1");
  e.ExIsolé = 0;
  platform::BoxScript boîtes;
  int lues = 0;
  for (const QByteArray& ligne : contenu.split('\n')) {
    const QString l = platform::fromCp1252(ligne).trimmed();
    if (!l.startsWith(QStringLiteral("$jeu")))
      continue;
    bool nombre = false;
    const int étape = l.mid(4).toInt(&nombre);
    if (nombre && étape > 0 && étape < 100)
      lisÉtape(int16_t(étape));
    if (++lues == kÉtapesLues)
      break;
  }
  return 0;
}
