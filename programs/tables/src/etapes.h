#pragma once
// The stage bar of the course: what each stage's letter makes of its
// button, the legend under the pointer, and the gate a stage to redo puts
// on the others.
#include <QString>
#include <optional>

namespace tables {

inline constexpr int kNbEtapes = 11;   // A to K

// The button of a stage whose letter is `lettre`: its standard colour (11
// open, 12 to redo, 10 done; none: the colour stays) and whether it is
// enabled. A stage imposed by the teacher enables buttons A to J.
struct Bouton {
  std::optional<int> couleur;
  bool actif;
};
Bouton boutonEtape(int étape, QChar lettre, bool étapeImposée);

// The legend of button `étape` (0 to 10) with its colour, " Les exclus  : à refaire ".
QString légendeEtape(int étape, std::optional<int> couleur);

// Whether stage `étape` (0 to 10) opens while `EtapeARefaire` (a position,
// -1 for none) must be redone first.
bool étapeOuvre(int étape, int EtapeARefaire, bool déverrou);

// "Désolé, mais tu dois faire l'étape D avant d'aller plus loin."
QString texteRefus(int EtapeARefaire);

} // namespace tables
