#pragma once
// The pictures of the series forms' buttons and of their answers, drawn by
// code: plain shapes a child reads at a glance. The forms show them
// stretched to their buttons.
#include <QImage>

namespace pradune::boutons {

QImage aide();       // a white "?" on a green disc: help
QImage plusInfos();  // a green "?" on white: more information
QImage suite();      // a green arrow pointing right: next
QImage ok();         // the letters OK in blue on yellow
QImage fermer();     // a white cross on a red square: closes a frame
QImage non();        // a frowning face on yellow above the word NON in magenta
QImage pleurs();     // a sad, crying face on a yellow oval against red
QImage juste();      // a laughing face on green: the maze is left
QImage plusMoins();  // a magnifying glass with + and -: the maze's scale
QImage voirLaby();   // a small maze with an eye: shows the whole maze
QImage poignée();    // four dots: the handle that moves a frame
QImage grille();     // a small grid of letters with a key: the decoding grids
QImage lexique();    // an open book of lines: the list of every word

}  // namespace pradune::boutons
