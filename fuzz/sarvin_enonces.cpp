// Sarvin's readers on any content: every problem whose "DEB" line the
// input holds is loaded, its numbers drawn and the expected results of its
// ways computed; the input read as the conversion tables and as a class's
// settings line. A problem the program cannot use throws
// sarvin::ProblèmeIllisible, and nothing else.
#include "fuzzing.h"

#include "probleme.h"
#include "reglages.h"

#include "platform/textcodec.h"

namespace {

// Problems read per input, so that a file of many stays quick.
constexpr int kProblèmesLus = 4;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startQt();
  fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray content = fuzzing::bytes(data, size);
  const QString fichier = fuzzing::write(QStringLiteral("ENONCE0.srn"), content);
  int lus = 0;
  for (const QByteArray& ligne : content.split('\n')) {
    const QString code = platform::fromCp1252(ligne).remove(u'\r');
    if (!code.endsWith(QStringLiteral("DEB")) || lus++ >= kProblèmesLus)
      continue;
    try {
      sarvin::Problème p = sarvin::ChargeProblème(fichier, code.chopped(3));
      const sarvin::Tirage t = sarvin::CréEnoncé(p);
      for (int w = 0; w < p.NbFaçons(); ++w)
        sarvin::RésultatsFaçon(p, w, t.Valeur);
    } catch (const sarvin::ProblèmeIllisible&) {
    }
  }
  try {
    sarvin::LitTablesConversion(fichier);
  } catch (const sarvin::ProblèmeIllisible&) {
  }
  sarvin::Réglages r;
  sarvin::ExtractionParam(platform::fromCp1252(content.left(content.indexOf('\n'))), r);
  return 0;
}
