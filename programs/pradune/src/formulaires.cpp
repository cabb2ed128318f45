#include "formulaires.h"

#include "keyboard/clavfou.h"
#include "keyboard/clavlett.h"
#include "keyboard/clavmots.h"
#include "keyboard/dominos.h"
#include "keyboard/partogen.h"
#include "keyboard/puzzle.h"
#include "riddles/carmagiq.h"
#include "riddles/fin.h"
#include "riddles/fleches.h"
#include "riddles/intrus.h"
#include "riddles/questrep.h"
#include "riddles/suiterep.h"
#include "series2/motsentas.h"
#include "series2/motsfacetrous.h"
#include "series2/rizudarodaru.h"
#include "series/fenetres.h"
#include "series/imagesetmots.h"
#include "series/labyrinthe.h"
#include "series/rectoverso.h"

namespace pradune {

TableFormulaires formulairesDuProgramme() {
  return {
      {Formulaire::QuestRép, fabrique<QuestRép>},
      {Formulaire::SuiteRép, fabrique<SuiteRép>},
      {Formulaire::CarMagiq, fabrique<CarMagiq>},
      {Formulaire::Fleches, fabrique<Fleches>},
      {Formulaire::Intrus, fabrique<Intrus>},
      {Formulaire::fin, fabrique<fin>},
      {Formulaire::ClavLett, fabrique<ClavLett>},
      {Formulaire::ClavMots, fabrique<ClavMots>},
      {Formulaire::ClavFou, fabrique<ClavFou>},
      {Formulaire::PartOGén, fabrique<PartOGén>},
      {Formulaire::Puzzle, fabrique<Puzzle>},
      {Formulaire::Dominos, fabrique<Dominos>},
      {Formulaire::MotsEnTas, fabrique<MotsEnTas>},
      {Formulaire::MotsFaceTrous, fabrique<MotsFaceTrous>},
      {Formulaire::Rizudarodaru, fabrique<Rizudarodaru>},
      {Formulaire::Fenêtres, fabrique<Fenêtres>},
      {Formulaire::RectoVerso, fabrique<RectoVerso>},
      {Formulaire::ImagesEtMots, fabrique<ImagesEtMots>},
      {Formulaire::Labyrinthe, fabrique<Labyrinthe>},
  };
}

} // namespace pradune
