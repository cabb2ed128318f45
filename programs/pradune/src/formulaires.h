#pragma once
// The forms that the riddle board and the series menu open: the twelve
// riddle forms of the board's cases and the seven series forms. One table
// says which of them exist; a case or a button whose form is not in it does
// nothing.
#include "platform/form.h"

#include <functional>
#include <map>
#include <memory>

// moc, which reads the headers that Q_OBJECT classes include, does not read
// accented names; it needs nothing of this file.
#ifndef Q_MOC_RUN
namespace pradune {

enum class Formulaire {
  // Riddle forms of the board.
  QuestRép, SuiteRép, CarMagiq, Fleches, Intrus, fin,
  ClavLett, ClavMots, ClavFou, PartOGén, Puzzle, Dominos,
  // Series forms of the menu.
  Fenêtres, RectoVerso, ImagesEtMots, MotsEnTas, MotsFaceTrous, Labyrinthe, Rizudarodaru,
};

// Builds a new form, which its opener shows modally and destroys once it has
// closed.
using Fabrique = std::function<std::unique_ptr<platform::Form>()>;
using TableFormulaires = std::map<Formulaire, Fabrique>;

template <class T>
std::unique_ptr<platform::Form> fabrique() {
  return std::make_unique<T>();
}

// Every riddle and series form of the program (tests may put witnesses in
// their place).
TableFormulaires formulairesDuProgramme();

} // namespace pradune
#endif
