// The sentence-construction program's teacher's choices, ChoixProf.nvt, on
// any content: read, split again from the line it writes, its record raised
// and its series moved on under the lock, read again. The reader never
// fails: a damaged line keeps the fields it can; the series stays one
// character.
#include "fuzzing.h"

#include "choixprof.h"

#include "platform/files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::write(QStringLiteral("ChoixProf.nvt"), fuzzing::bytes(data, size));
  const nivatrel::ChoixNvt lu = nivatrel::ChargeChoixProf(QStringLiteral("."));
  const QString ligne = nivatrel::LigneParam(lu);
  nivatrel::ChoixNvt relu;
  nivatrel::ExtractionParam(ligne, relu);
  try {
    nivatrel::SauveRecord(QStringLiteral("."), 100, lu.SérieRecord);
    fuzzing::check(nivatrel::RemiseÀZéroRecord(QStringLiteral(".")).SérieRecord.size() == 1);
  } catch (const platform::FileError&) {
  }
  nivatrel::ChargeChoixProf(QStringLiteral("."));
  return 0;
}
