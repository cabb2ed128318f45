// Ivrosa's readers on any bytes: the class's ChoixProf.ivr and its record,
// the custom operations of operatio.ivr, the mark of systeme.ivr, and the
// bytes as the pupil's IVROSA item. None throws; every record read is
// whole.
#include "fuzzing.h"

#include "choixprof.h"
#include "operatio.h"

#include "items/ivrosa.h"

#include "platform/textcodec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::enterFolder({"classe"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray content = fuzzing::bytes(data, size);
  fuzzing::write(QStringLiteral("classe/ChoixProf.ivr"), content);
  ivrosa::ChargeChoixProf(QStringLiteral("classe"));
  ivrosa::RecordDeLaClasse(QStringLiteral("classe"));
  fuzzing::write(QStringLiteral("classe/operatio.ivr"), content);
  for (const ivrosa::OpérationSurMesure& op : ivrosa::LitOpérations(QStringLiteral("classe")))
    fuzzing::check(!op.nom.isNull());
  fuzzing::write(QStringLiteral("systeme.ivr"), content);
  ivrosa::LitMarqueSystème();
  const QString item = platform::fromCp1252(content);
  for (int n = 0; n <= 105; ++n) {
    const int v = items::ivrosa::vitesse(item, n);
    fuzzing::check(v >= 0 && v <= items::ivrosa::kVitesseMax);
  }
  fuzzing::check(items::ivrosa::total(item) >= 0);
  return 0;
}
