// The blocks of the spelling course's word games (the riddles, from
// general to particular, the caterpillar, the word search) on any content:
// each game reads the block, and lays itself out when it takes it. A block
// the game cannot be finished on is refused, and nothing else happens.
#include "fuzzing.h"

#include "games/chenille.h"
#include "games/cherchmo.h"
#include "games/genparti.h"
#include "games/ziriditt.h"
#include "shell/etat.h"

namespace {

void écritBloc(const QByteArray& bloc) {
  fuzzing::write(QStringLiteral("data01.mlk"), QByteArray("$Modul1\r\n$jeu1\r\n") + bloc);
  melkavi::Etat& e = melkavi::état();
  e.FichierModule = QStringLiteral("data01.mlk");
  e.EnTêteModule = QStringLiteral("$Modul1");
  e.MotsModule = {QStringLiteral("chat"), QStringLiteral("table"), QStringLiteral("lune")};
  e.NoEtape = 1;
  e.ExIsolé = 0;
}

template <class F>
void joue() {
  F forme;
  if (forme.litBloc()) {
    forme.Show();
    forme.Unload();
  }
}

void joueLesQuatre() {
  joue<melkavi::Ziriditt>();
  joue<melkavi::GénParti>();
  joue<melkavi::Chenille>();
  joue<melkavi::CherchMo>();
}

} // namespace

// Qt's font database, Fontconfig, FreeType and HarfBuzz keep a cache entry
// for each new font, pattern, face and shape plan that a layout asks for:
// they live as long as the process (the application is never torn down),
// and are no leak of the games, whose own allocations stay checked.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libfreetype.so\nleak:libharfbuzz.so\nleak:libQt6Gui.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::enterFolder();
  fuzzing::startQt();
  // The fonts' caches, made once at each game's first layout, are no leak
  // of a run.
  for (const char* bloc : {"1\r\nchat\r\nJe miaule.\r\nLe chat.\r\n", "1\r\nchat,animal\r\nIl miaule.\r\n",
                           "2\r\nchat\r\ntable\r\n", "6,6\r\n1\r\nchat,1,0\r\n"}) {
    écritBloc(bloc);
    joueLesQuatre();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  écritBloc(fuzzing::bytes(data, size));
  joueLesQuatre();
  return 0;
}
