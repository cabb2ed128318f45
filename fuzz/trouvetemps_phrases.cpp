// The find-the-tense game's sentence file, on any content: every module's
// rows are loaded and each line cut into its words. A file the game cannot
// use throws PhrasesIllisibles, and nothing else.
#include "fuzzing.h"

#include "trouvetemps/jeu.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startQt();
  fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString fichier = fuzzing::write(QString::fromUtf8(trouvetemps::kFichierPhrases), fuzzing::bytes(data, size));
  for (int m = 0; m < trouvetemps::kNbModules; ++m) {
    try {
      for (const QStringList& liste : trouvetemps::listesDuModule(fichier, m))
        for (const QString& ligne : liste) {
          const trouvetemps::LignePhrase l = trouvetemps::coupeLigne(ligne);
          trouvetemps::DécoupeTexte(l.phrase, l.forme);
        }
    } catch (const trouvetemps::PhrasesIllisibles&) {
    }
  }
  return 0;
}
