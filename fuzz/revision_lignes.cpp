// The revision builder's reader of a revision file, on any content: the
// file is loaded as a revision and each of its lines goes through the
// reader of its kind, which refuses a short line with LigneInvalide and
// nothing else; the teacher's viewer tells the whole revision as text, or
// refuses it with its message.
#include "fuzzing.h"

#include "afficherevision.h"
#include "etat.h"
#include "lignes.h"
#include "routines.h"

#include "platform/files.h"

namespace {

using namespace revision;

void lisLigne(const QString& ligne) {
  switch (TypeDeLigne(ligne)) {
  case 1: LigneExercice1::lis(ligne); break;
  case 2: LigneExercice2::lis(ligne); break;
  case 3: LigneExercice3::lis(ligne); break;
  case 4: LigneExercice4::lis(ligne); break;
  case 5: LigneExercice5::lis(ligne); break;
  case 6: LigneExercice6::lis(ligne); break;
  case 7: LigneExercice7::lis(ligne); break;
  case 8: LigneExercice8::lis(ligne); break;
  case 9: LigneExercice9::lis(ligne); break;
  case 10: LigneExercice10::lis(ligne); break;
  case 11: LigneExercice11::lis(ligne); break;
  case 12: LigneExercice12::lis(ligne); break;
  case 13: LigneExercice13::lis(ligne); break;
  case 14: LigneExercice14::lis(ligne); break;
  case 15: LigneExercice15::lis(ligne); break;
  case 16: LigneExercice16::lis(ligne); break;
  case 17: LigneExercice17::lis(ligne); break;
  default: break;
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startQt();
  état().CheminClasse = fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::write(QStringLiteral("essai.rvt"), fuzzing::bytes(data, size));
  état().RévEnCours = QStringLiteral("essai");
  QStringList lignes;
  try {
    ChargeRévision();
    lignes = état().Parties.mid(1);
  } catch (const platform::FileError&) {
    return 0;
  }
  AfficheRévision(QStringLiteral("essai"), lignes.join(QString()));
  for (const QString& ligne : lignes) {
    try {
      lisLigne(ligne);
    } catch (const LigneInvalide&) {
    }
  }
  return 0;
}
