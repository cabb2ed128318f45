#pragma once
// The pictures of the teacher's area and of the player of the teacher's
// exercises, cut from "enseignant.mlk" (a missing sheet gives an empty
// picture: the button stays, blank but clickable).
#include <QImage>

namespace melkavi::images {

QImage retour();
QImage okEnseignant();
QImage info();
QImage police();
QImage motDePlus();
QImage fermer();
QImage joker();
QImage sourire();
QImage non();

} // namespace melkavi::images
