// The spelling course's teacher's exercises, dataperso.mlk, on any content:
// the titles, each record of a title, every record, and a record appended
// and read back whole. The readers never fail: a record cut short or
// damaged is passed over.
#include "fuzzing.h"

#include "teacher/dataperso.h"

#include "platform/files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::write(QStringLiteral("dataperso.mlk"), fuzzing::bytes(data, size));
  const QString dossier = QStringLiteral(".");
  try {
    for (const QString& titre : melkavi::titresExercices(dossier))
      if (const auto ex = melkavi::chargeExercice(dossier, titre))
        fuzzing::check(ex->mots.size() >= 1 && ex->mots.size() <= melkavi::kMaxMotsPerso);
    melkavi::litExercices(QStringLiteral("dataperso.mlk"));
  } catch (const platform::FileError&) {
  }
  melkavi::ExercicePerso ajouté{QStringLiteral("Ajouté"), QStringLiteral("10101"),
                                {{QStringLiteral("chat"), QStringLiteral("chat : animal."),
                                  QStringLiteral("Le chat dort.")}},
                                QStringLiteral("2")};
  if (melkavi::ajouteExercice(dossier, ajouté)) {
    const auto relu = melkavi::chargeExercice(dossier, QStringLiteral("Ajouté"));
    fuzzing::check(!relu || relu->mots.size() >= 1);
  }
  return 0;
}
