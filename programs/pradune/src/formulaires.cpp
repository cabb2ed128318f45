#include "formulaires.h"

#include "riddles/carmagiq.h"
#include "riddles/fin.h"
#include "riddles/fleches.h"
#include "riddles/intrus.h"
#include "riddles/questrep.h"
#include "riddles/suiterep.h"

namespace pradune {

TableFormulaires formulairesDuProgramme() {
  return {
      {Formulaire::QuestRép, fabrique<QuestRép>},
      {Formulaire::SuiteRép, fabrique<SuiteRép>},
      {Formulaire::CarMagiq, fabrique<CarMagiq>},
      {Formulaire::Fleches, fabrique<Fleches>},
      {Formulaire::Intrus, fabrique<Intrus>},
      {Formulaire::fin, fabrique<fin>},
  };
}

} // namespace pradune
