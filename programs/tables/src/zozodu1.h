#pragma once
// Zozodu1, the start form of the times-tables course, on the newer
// programs' start form: the suite's start steps (a settings record opens the
// teacher's area for its class at once), the class's teacher choices and
// the stage line they give, the greeting that opens the course, the
// teacher's code box, the information page and the three leave buttons.
#include "common/departnouveau.h"

namespace tables {

class Zozodu1 : public common::DépartNouveau {
public:
  Zozodu1();

protected:
  void prépareLaClasse(const QString& cheminClasse) override;
  void ouvreTravail() override;
  void ouvreEnseignant() override;
  void montreInfos(int sujet) override;
};

} // namespace tables
