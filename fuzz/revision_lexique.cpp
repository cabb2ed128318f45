// The bounds player's look-up in a lexicon part, on any content: it tells
// a known word, a riddle or a failure, never crashes, and a riddle's word
// holds no colon.
#include "fuzzing.h"

#include "encadre.h"

using namespace revision;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startQt();
  fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::write(QStringLiteral("lexique1.mlk"), fuzzing::bytes(data, size));
  for (const char* tapé : {"cerf", "cabane"}) {
    const RechercheLexique r = ChercheLexique(QString::fromLatin1(tapé), QStringLiteral("bateau"),
                                              QStringLiteral("cerise"));
    fuzzing::check(!(r.échec && r.connu));
    fuzzing::check(!r.trouvée || !r.mot.contains(u':'));
  }
  return 0;
}
