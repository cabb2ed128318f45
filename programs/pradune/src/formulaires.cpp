/*
 * Ties each form identifier to a function that builds the matching class. The concrete form
 * headers are needed here because fabrique must see the whole class to construct it, while users
 * of the table only need the base form type.
 */
#include "formulaires.h"

#include "keysandpictures/clavfou.h"
#include "keysandpictures/clavlett.h"
#include "keysandpictures/clavmots.h"
#include "keysandpictures/dominos.h"
#include "keysandpictures/partogen.h"
#include "keysandpictures/puzzle.h"
#include "riddles/carmagiq.h"
#include "riddles/fin.h"
#include "riddles/fleches.h"
#include "riddles/intrus.h"
#include "riddles/questrep.h"
#include "riddles/suiterep.h"
#include "wordseries/motsentas.h"
#include "wordseries/motsfacetrous.h"
#include "wordseries/rizudarodaru.h"
#include "pictureseries/fenetres.h"
#include "pictureseries/imagesetmots.h"
#include "pictureseries/labyrinthe.h"
#include "pictureseries/rectoverso.h"

namespace pradune {

// Returns a new map at each call, so a caller can replace entries in its own copy without touching
// another's. No form is built until an entry is called.
TableFormulaires formulairesDuProgramme() {
  // The map sorts by enum value, so the order of the rows has no effect; of two rows with the same
  // key, the first would be kept.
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
