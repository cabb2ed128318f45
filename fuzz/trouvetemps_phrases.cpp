// The find-the-tense game's sentence file, on any content: a module's rows
// are loaded and each line cut into its words. A file the game cannot use
// throws PhrasesIllisibles, and nothing else. The module is chosen by the
// input's length and the seeds are a short extract of the shipped file:
// each load scans the whole file, and a bounded run must stay short.
#include "fuzzing.h"

#include "trouvetemps/jeu.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startQt();
  fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString fichier = fuzzing::write(QString::fromUtf8(trouvetemps::kFichierPhrases), fuzzing::bytes(data, size));
  try {
    for (const QStringList& liste : trouvetemps::listesDuModule(fichier, int(size % trouvetemps::kNbModules)))
      for (const QString& ligne : liste) {
        const trouvetemps::LignePhrase l = trouvetemps::coupeLigne(ligne);
        trouvetemps::DécoupeTexte(l.phrase, l.forme);
      }
  } catch (const trouvetemps::PhrasesIllisibles&) {
  }
  return 0;
}
