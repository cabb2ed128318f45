// The find-the-tense program's readers on any bytes: the class's
// choixprof.otv always gives values the game can play, and what it writes
// back reads again as the same choices; the bytes as a pupil's item either
// play as they are or are taken as new.
#include "fuzzing.h"

#include "choixprof.h"

#include "items/vazurizostrevi.h"
#include "platform/textcodec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::enterFolder({"classe"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray content = fuzzing::bytes(data, size);
  fuzzing::write(QStringLiteral("classe/choixprof.otv"), content);
  const ostrevi::ChoixOstrevi lu = ostrevi::ChargeChoixProf(QStringLiteral("classe"));
  fuzzing::check(lu.ModeTravail >= 0 && lu.ModeTravail <= 2 && lu.NiveauImposé >= 0 && lu.NiveauImposé <= 12);
  fuzzing::check(lu.NbPhrasesMin >= 10 && lu.NbPhrasesMin <= 40 && lu.PourCentRéussite >= 60 &&
                 lu.PourCentRéussite <= 100);
  ostrevi::ÉcritChoix(QStringLiteral("classe"), lu);
  const ostrevi::ChoixOstrevi relu = ostrevi::ChargeChoixProf(QStringLiteral("classe"));
  fuzzing::check(relu.ModeTravail == lu.ModeTravail && relu.NbPhrasesMin == lu.NbPhrasesMin &&
                 relu.PourCentRéussite == lu.PourCentRéussite);
  const QString item = platform::fromCp1252(content);
  if (items::vazurizostrevi::lisible(item))
    fuzzing::check(items::vazurizostrevi::moduleAtteint(item) <= 12);
  return 0;
}
