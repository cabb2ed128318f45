#pragma once
// Draws the pictures of a sheet description (sheet_description.h). The kind
// named by a draw line decides the picture; its parameters:
//
//   tile     colour dots                   a seamless background pattern
//   picture  emoji [text panel back ink]   a thing, with a small caption
//   word     text [emoji panel back ink]   a big word on a rounded panel
//   arrow    direction text [colour ink]   a left or right arrow holding a word
//   door     text [colour panel back ink]  an open door above a sign: leaving
//   stop     [text colour ink]             a stop sign
//   bead     shape [colour]                a necklace bead: round, square,
//                                          triangle, star, heart, or the mark
//                                          of a bead to replace
//   letters  text borders [panel back ink] letters in a row of boxes, the
//                                          boxes' borders drawn (yes) or not
//
// The panel is the rounded plate of the picture and back the colour around
// it; a panel "transparent" leaves only the back.
// Colours are names ("orange") or #rrggbb. Pictures of things come from the
// Noto Color Emoji font, words are Liberation Sans bold. A picture is drawn in
// the pixels that all its cuts share and never outside its cuts.
#include "sheet_description.h"

#include <QImage>

namespace sheets {

// The sheet, white where no picture lies. What cannot be drawn (a kind or a
// parameter that does not exist, a bad colour, a word too long to read, an
// emoji the font lacks) is added to *errors as "line N: ...".
QImage paintSheet(const Description& description, QStringList* errors);

} // namespace sheets
