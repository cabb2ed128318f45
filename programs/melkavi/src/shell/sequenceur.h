#pragma once
// The course's road through a module, one screen at a time under the start
// form: the loader, the presentation, the dispatcher's steps (each
// exercise form shown modally, its outcome read back), and the module
// results.
#include "etat.h"

#include <functional>
#include <map>

namespace melkavi {

// The exercise forms by kind (1-31), the course's table at first: the
// function shows the form modally. A form ends a step by adding 1 to
// NoEtape, or stops the module with ArrêtElève = 1.
std::map<int16_t, std::function<void()>>& formesExercices();
// The form's name of a kind ("DiffOrth" ... "Correcto"), "" outside 1-31.
QString nomForme(int16_t kind);

// Module n from step s: CharData, then PrésenteMots and the steps.
void ouvreModule(Etat& e, int16_t n, int16_t s);
// Loads the module of FichierModule / EnTêteModule: false after the box
// "Impossible de charger le module No n.".
bool CharData(Etat& e);
// The dispatcher: the resume question, each step's form or the box of a
// kind not there, and Résultats past the last step or after a stop.
void Aiguille(Etat& e);
// True when step s of the module has its block (kind 10 needs none).
bool blocPrésent(const Etat& e, int16_t s);

} // namespace melkavi
