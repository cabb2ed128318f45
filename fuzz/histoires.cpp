// The readers of the story-text games, on any content: the texts file read
// level by level, text by text and whole, the lexicon's lookup, and the
// class records read, written back and shown to the teacher. A file the
// games cannot use throws histoires::TexteIllisible or platform::FileError,
// and nothing else. The readers take the files item by item, slow under
// the instrumentation: each input reads one level, chosen by its length,
// and the seeds are short extracts of the shipped files, so that a bounded
// run stays within minutes.
#include "fuzzing.h"

#include "histoires/lexique.h"
#include "histoires/records.h"
#include "histoires/textes.h"

#include "platform/files.h"

namespace {

template <class F>
void tolère(F&& lecture) {
  try {
    lecture();
  } catch (const histoires::TexteIllisible&) {
  } catch (const platform::FileError&) {
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray contenu = fuzzing::bytes(data, size);
  const QString textes = fuzzing::write(QStringLiteral("datatx.krt"), contenu);
  const int niveau = 1 + int(size % histoires::kNbNiveaux);
  tolère([&] {
    for (const QString& titre : histoires::litNiveau(textes, histoires::légendeNiveau(niveau)).titres.mid(0, 4))
      tolère([&] { histoires::ChargeTexte(textes, titre); });
  });
  tolère([&] { histoires::tousLesTextes(textes); });
  tolère([&] { histoires::définition(textes, QStringLiteral("qu'il")); });
  fuzzing::write(QStringLiteral("records.krt"), contenu);
  tolère([] {
    histoires::Records r = histoires::LitRecords(QStringLiteral("."), QStringLiteral("LEA"));
    r.PointsTrav = int16_t(r.PointsTrav + 1);
    histoires::SauveRecords(QStringLiteral("."), QStringLiteral("LEA"), r);
    histoires::AffRecords(QStringLiteral("records.krt"));
  });
  return 0;
}
