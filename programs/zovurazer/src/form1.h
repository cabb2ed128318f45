#pragma once
// Form1, the start form of the crossing game, on the newer programs' start
// form: the class's teacher's choices and the work-mode line, the greeting
// that opens the game, the information topics and the teacher's area.
#include "common/departnouveau.h"

#include "histoires/paramresultat.h"

namespace zovurazer {

// The class results as this program shows them through the story-text
// games' teacher's form.
histoires::VueDuProgramme vueDesRésultats();

class Form1 : public common::DépartNouveau {
public:
  Form1();

  // Reads the class's ChoixProf.trv again and rewrites the work-mode line.
  void ChargeChoixProf();

protected:
  void prépareLaClasse(const QString& dossierClasse) override;
  void ouvreTravail() override;
  void ouvreEnseignant() override;
  void montreInfos(int sujet) override;
};

} // namespace zovurazer
