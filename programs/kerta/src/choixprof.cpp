/*
 * Ties the fields of the class's settings line to the members of RéglagesKerta and leaves the
 * reading to the common code, which fills them through this table.
 */
#include "choixprof.h"

namespace kerta {

// The table holds pointers into r, so r must outlive it. Positions start again at 0 in the second
// half, after the "#".
common::ChoixProf choixProfKerta(RéglagesKerta& r) {
  return {.extension = QStringLiteral("krt"),
          .ligneParDéfaut = QString::fromLatin1(kLigneChoixProfParDéfaut),
          .moitiés = {{{{0, &r.PersoTx, true},
                        {1, &r.CréditsTx},
                        {2, &r.TempsLectureTx},
                        {3, &r.ValeurErreurTx},
                        {4, &r.Entre2MotsTx},
                        {5, &r.TexteAvantTx},
                        {6, &r.PasMots23},
                        {7, &r.PasMots45}}},
                      {{{0, &r.PersoTrav, true},
                        {1, &r.VitesseTrav},
                        {2, &r.DuréeTrav},
                        {3, &r.EffaceMotsTrav},
                        {4, &r.TexteAvantTrav}}}}};
}

QString ChargeChoixProf(const QString& dossierClasse, RéglagesKerta& r) {
  return common::ChargeChoixProf(dossierClasse, choixProfKerta(r));
}

} // namespace kerta
