// The revision builder's reader of the text file of a questions-on-a-text
// exercise, on any content: it reads or refuses the file with a FileError
// and nothing else, and every question's text it gives is a line of the
// file that follows its marker.
#include "fuzzing.h"

#include "etat.h"
#include "textesqst.h"

#include "platform/files.h"

using namespace revision;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startQt();
  état().CheminClasse = fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::write(QStringLiteral("essai.rtx"), fuzzing::bytes(data, size));
  try {
    const FichierTexteQST f = FichierTexteQST::lis(QStringLiteral("essai"));
    for (int q = 0; q <= 12; ++q) {
      const std::optional<QString> texte = f.texte(q);
      fuzzing::check(!texte || !texte->contains(u'\n'));
    }
  } catch (const platform::FileError&) {
  }
  return 0;
}
