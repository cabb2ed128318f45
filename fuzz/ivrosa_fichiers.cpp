// Ivrosa's readers on any bytes: the class's ChoixProf.ivr and its record,
// the custom operations of operatio.ivr with the draws of their parameter
// lines, the results of custom operations, the mark of systeme.ivr, and the
// bytes as the pupil's IVROSA item. None throws; every record read is
// whole; a line the checks let through always gives a question above 0.
#include "fuzzing.h"

#include "choixprof.h"
#include "comptage.h"
#include "operatio.h"
#include "opsurmesure.h"
#include "resultop.h"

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
  std::uint32_t graine = 1;
  const auto rnd = [&graine] {
    graine = graine * 1103515245u + 12345u;
    return float((graine >> 8) & 0xffff) / 65536.0f;
  };
  for (const ivrosa::OpérationSurMesure& op : ivrosa::LitOpérations(QStringLiteral("classe"))) {
    fuzzing::check(!op.nom.isNull());
    if (ivrosa::RefusOpérationSM(op.genre, op.nbOpérandes, op.paramètres).isEmpty()) {
      const auto p = ivrosa::LitLigneSM(op.paramètres, op.nbOpérandes);
      if (const auto q = ivrosa::TirageSurMesure(ivrosa::GenreSM(op.genre), *p, rnd))
        fuzzing::check(q->résultat > 0);
    }
    if (const auto c = ivrosa::LitComptage(op.paramètres);
        c && !ivrosa::RefusDeComptage(*c) && c->NCalCompter <= ivrosa::kMaxCalculsComptage)
      fuzzing::check(ivrosa::TireSuite(*c, rnd).valeurs.size() == std::size_t(c->NCalCompter));
  }
  fuzzing::write(QStringLiteral("classe/résult.ivr"), content);
  ivrosa::TexteRésultatsSM(QStringLiteral("classe"));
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
