#pragma once
// Small handlers that many forms carry alike: the hovers of the command
// labels (a results end frame, a question box, a return label) and the
// answer to a right or middle click in a box that takes only the left one.
#include "platform/controls.h"

#include <initializer_list>

namespace common {

// The mouse over a command label: its text turns red (colour 12).
void survoleCommande(platform::Label& commande);
// The mouse over their frame: the command labels turn blue again (colour 9).
void quitteCommandes(std::initializer_list<platform::Label*> commandes);
// Wires both on labels of one frame; a frame whose labels rest in another
// colour gives its number.
void relieSurvols(platform::Frame& cadre, std::initializer_list<platform::Label*> commandes, int couleurRepos = 9);

inline constexpr char kPasCeBouton[] = "N'utilise pas ce bouton.";
// A mouse button pressed in a text box: any but the left one gets the box
// "N'utilise pas ce bouton." (warning, no title).
void refuseAutreBouton(int button);

} // namespace common
