/*
 * Keeps the program's one state record, created at the first call of module(), and saves its
 * settings and loads its problems.
 */
#include "module.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"

namespace sarvin {

Module& module() {
  static Module m;
  return m;
}

bool SauveSysPro() {
  Module& m = module();
  if (!SauveParam(m.CheminClasse(), m.réglages))
    return false;
  m.LigneChoixProf = LigneParam(m.réglages);
  return true;
}

bool ChargeÉnoncé(const QString& codePb) {
  Module& m = module();
  m.CodePb = codePb;
  try {
    // A throw comes before the assignment: the previous problème stays, beside the new CodePb.
    m.problème = ChargeDonnées(codePb, m.réglages);
    return true;
  } catch (const ProblèmeIllisible& e) {
    platform::MsgBox(e.texte(), platform::vbExclamation, platform::u("PROBLEME INUTILISABLE"));
    return false;
  }
}

} // namespace sarvin
