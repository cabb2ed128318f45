#pragma once
// The small pictures the exercise forms keep, cut from the course's sheet
// "image01.mlk" (a missing sheet gives an empty picture: the button stays,
// blank but clickable).
#include <QImage>

namespace melkavi::images {

QImage boutonNoir();     // starts a fall of letters
QImage règleDuJeu();     // opens the rule panel
QImage revoir();         // "Revoir le mot"
QImage saitPas();        // "Si tu ne sais pas ..."
QImage aideLettre();     // gives the next letter of a word to write
QImage flècheDouble();   // the cascade's arrow between two rows
QImage information();    // opens a game's explanation
QImage ok();             // goes on once a word is found
QImage oeil();           // "Mieux voir" of the striped words
QImage crayon();         // "Ecrire le mot" of the striped words
QImage stylo();          // opens the writing of a word

} // namespace melkavi::images
