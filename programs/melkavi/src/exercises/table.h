#pragma once
// The course's exercise forms by kind, for the dispatcher, and the forms
// an isolated exercise opens by its code.
#include "cadre.h"

#include <functional>
#include <map>

namespace melkavi {

// Each function shows the form of its kind for the current step.
std::map<int16_t, std::function<void()>> formesDuCours();
// The isolatable forms built so far by their label ("CHUTE MOTS" ...): the
// function shows the form and says how it ended.
const std::map<QString, std::function<CadreExercice::Fin()>>& formesIsolées();

} // namespace melkavi
