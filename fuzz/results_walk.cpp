// The results viewer's walk over a pupil's results file, on any content:
// the list of exercises begun, every section handed to the decoder of its
// key (the seeds hold a section of each of the suite's keys), and each
// exercise isolated again. A decoder that cannot read its item says so in
// the text; only a data file that a decoder needs and does not find may
// stop the walk.
#include "fuzzing.h"

#include "results/visionneur.h"

#include "platform/files.h"
#include "platform/messagebox.h"

// The programs' title and catalogue files that decoders read, each a list
// of small counts, so that a walk goes on past their sections.
const char* const kDataFiles[] = {"catalog.grk", "catalog.krt", "catalog.zel", "data.flb", "data.fmb",
                                  "nomsexer.krt", "systeme.dev", "systeme.pre", "systeme.srn", "titres.bvl",
                                  "titres.cro", "titres.fmb", "titres.lmd", "titres.mlk", "titres.vmt",
                                  "titres.ylg", "titres2.ylg"};

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startQt();
  fuzzing::enterFolder();
  for (const char* name : kDataFiles)
    fuzzing::write(QString::fromLatin1(name), QByteArray(" 3 \r\n").repeated(40));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using vantelo::resultats::Visionneur;
  const QString path = fuzzing::write(QStringLiteral("LEA.res"), fuzzing::bytes(data, size));
  platform::BoxScript boxes;  // a box a decoder shows is answered at once
  Visionneur viewer;
  try {
    viewer.CommenceÉlève(QStringLiteral("LEA"), path);
    viewer.LitRésultatsElève(QStringLiteral("LEA"), path);
    const QStringList begun = viewer.travail.ExercicesCommencés;
    for (qsizetype i = 0; i < begun.size() && i < 3; ++i) {
      viewer.IsoleExercice(path, begun[i]);
      viewer.IsolementÀAfficher();
    }
  } catch (const platform::FileError& e) {
    fuzzing::check(e.kind() == platform::FileErrorKind::NotFound);
  }
  return 0;
}
