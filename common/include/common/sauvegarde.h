#pragma once
// The save of the pupil's results that every program makes after a game:
// its section is rewritten, a missing floppy is asked for until it is
// there, and a save that failed says so to the pupil.
#include <functional>

namespace common {

// Runs `sauve` (the start form's SauveRésult) with the floppy retry. False
// after the box "Tes résultats n'ont pas pu être enregistrés." titled
// "ERREUR": the results of the game are lost, the program goes on.
bool enregistreRésultats(const std::function<void()>& sauve);

} // namespace common
