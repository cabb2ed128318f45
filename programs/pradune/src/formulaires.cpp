#include "formulaires.h"

namespace pradune {

TableFormulaires formulairesDuProgramme() {
  // Each riddle or series form adds its line here once it is written:
  //   {Formulaire::QuestRép, fabrique<QuestRép>},
  return {};
}

} // namespace pradune
