// Daribolt's readers on any bytes: systeme.teb and the class's
// ChoixProf.teb read into the program's state (a file they cannot read
// throws platform::FileError, and nothing else), and the bytes as the
// pupil's item read by the list of results for every exercise.
#include "fuzzing.h"

#include "module.h"
#include "reglages.h"
#include "tousresult.h"

#include "platform/files.h"
#include "platform/textcodec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::enterFolder({"classe"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray content = fuzzing::bytes(data, size);
  daribolt::Module m;
  m.départ.record.classFolder = QStringLiteral("classe");
  fuzzing::write(QStringLiteral("systeme.teb"), content);
  try {
    daribolt::litSystèmeTeb(m);
    fuzzing::check(m.ExerciceImposé <= 20 && m.NbEssais != 0);
  } catch (const platform::FileError&) {
  }
  fuzzing::write(QStringLiteral("classe/ChoixProf.teb"), content);
  daribolt::ChargeChoixProf(m);
  fuzzing::check(m.ExerciceImposé >= 0 && m.ExerciceImposé <= daribolt::kNbExercices);
  const QString item = platform::fromCp1252(content);
  for (int x = 0; x < daribolt::kNbExercices; ++x)
    daribolt::AffRésultExercice(item, x);
  return 0;
}
