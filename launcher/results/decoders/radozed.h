#pragma once
// The word-class exercise ("Radozed", also inside the self-dictation
// program) keeps a file of its own per pupil, one record per text done:
// the pupil's form shows each record as a few lines and a table of the
// words to classify, the classes expected and the pupil's answers.
#include "results/decoders/vt2.h"

#include <QString>

namespace vantelo::resultats {

// The pupil's word-class results file: the name with this extension, in
// the class folder.
inline const QString kExtensionRadozed = QStringLiteral(".fmr");

class BilanVT2Radozed final : public DécodeurVT2 {
public:
  void Bilan(RésultVT2& formulaire) const override;
};

// The lines of one record, appended to `texte`; the record's fields are
// left in the form's first work list.
void AjouteTravailRadozed(RésultVT2& formulaire, QString& texte, const QString& enregistrement);

} // namespace vantelo::resultats
