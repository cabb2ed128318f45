// Exercise 7's unit names on any bytes: "ListUnit.teb" reads to the ten
// names of each of the eight kinds, every unit of a kind named, or to
// nothing; it never throws.
#include "fuzzing.h"

#include "conversions.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::enterFolder({});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::write(QStringLiteral("ListUnit.teb"), fuzzing::bytes(data, size));
  if (const auto groupes = daribolt::lisNomsUnités()) {
    fuzzing::check(groupes->size() == std::size_t(daribolt::kNbGenres));
    for (const QStringList& g : *groupes)
      fuzzing::check(g.size() == 10 && !g.front().isEmpty());
  }
  return 0;
}
