#pragma once
// Form1, the start form of the find-the-tense program, on the newer
// programs' start form: the class's choices and the work-mode line, the
// greeting that opens the game, the three information pages and the
// teacher's area.
#include "common/departnouveau.h"

namespace ostrevi {

class Form1 : public common::DépartNouveau {
public:
  Form1();
  ~Form1() override;

protected:
  void prépareLaClasse(const QString& dossierClasse) override;
  void ouvreTravail() override;
  void ouvreEnseignant() override;
  void montreInfos(int sujet) override;
};

} // namespace ostrevi
