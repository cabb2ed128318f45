#pragma once
// Form1, the start form of Nivatrel on the newer programs' start form: the
// class's teacher's choices and the work-mode line, the greeting that opens
// the reconstruction game, the four information topics, the teacher's area
// behind the code (or at once for a settings record, after which nobody is
// greeted and the teacher leaves by the leave buttons).
#include "common/departnouveau.h"

namespace nivatrel {

// The date of this version, as the start form shows it.
inline constexpr char kDateVersion[] = "27 décembre 2026";

class Form1 : public common::DépartNouveau {
public:
  Form1();

  // Topic 1 to 4 of "Informations", then the greeting back.
  void choisitInfos(int sujet) { montreInfos(sujet); }

protected:
  void prépareLaClasse(const QString& dossierClasse) override;
  void ouvreEnseignant() override;
  void ouvreTravail() override;
  void montreInfos(int sujet) override;
};

} // namespace nivatrel
