// The readers of the conjugation program's files, on any content: the
// input serves as the series catalogue, the sentences, the conjugations and
// the class settings. A file the program cannot use throws
// DonnéesIllisibles, and nothing else; the settings reader never throws.
#include "fuzzing.h"

#include "choixprof.h"
#include "donnees.h"
#include "module.h"

namespace {

using namespace present;

template <class F>
void essaie(F&& lecture) {
  try {
    lecture();
  } catch (const DonnéesIllisibles&) {
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startQt();
  fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray content = fuzzing::bytes(data, size);
  for (const QString& nom : {kCatalogue, kPhrases, kConjugaisons, kFichierChoixProf})
    fuzzing::write(nom, content);
  for (const QString& temps : kTemps) {
    essaie([&] { ListeSéries(temps); });
    essaie([&] { LitTitreSérie(temps, 2); });
    for (int k : {1, 2, 12})
      essaie([&] {
        for (const QString& ligne : ChargeSérie(kPhrases, temps, k).phrases)
          essaie([&] { DécoupeTexte(LitPhrase(ligne, temps).Phrase); });
      });
    essaie([&] { LitConjugaison(temps, QStringLiteral("manger")); });
  }
  essaie([] { VerbesÉtudiés(); });
  ChoixProfVazuriz choix;
  ChargeChoixProf(QStringLiteral("."), choix);
  return 0;
}
