#pragma once
// Draws the pictures of a sheet description (sheet_description.h). The kind
// named by a draw line decides the picture; its parameters:
//
//   tile     colour dots                   a seamless background pattern
//   picture  emoji [text panel back ink]   a thing, with a small caption
//   word     text [emoji panel back ink]   a big word on a rounded panel
//   arrow    direction [text colour ink]   an arrow pointing left or right,
//                                          holding a word, or up or down
//   door     text [colour panel back ink]  an open door above a sign: leaving
//   stop     [text colour ink]             a stop sign
//   sound    sign emoji word [panel back   the help of a phonetic sign: the
//            ink mark]                     sign, a thing, and its name with the
//                                          letters of the sound in brackets
//                                          ("l[ou]p") drawn in the mark colour
//   sign     text [size baseline ink]      a sign of the phonetic alphabet in
//                                          Liberation Sans of size pixels, its
//                                          line baseline pixels below the
//                                          cell's top (0.8 × size)
//   bead     shape [colour]                a necklace bead: round, square,
//                                          triangle, star, heart, or the mark
//                                          of a bead to replace
//   letters  text borders [panel back ink] letters in a row of boxes, the
//                                          boxes' borders drawn (yes) or not
//   keys     text [key panel back ink]     rows of key caps, arrows and words:
//                                          lines of blank-separated tokens, a
//                                          single character (or "_", a blank
//                                          key) is a key cap, "A@red" a
//                                          coloured one, → ← ↔ ↗ ↘ ↖ ↙ ↑ ↓
//                                          arrows, "." an empty slot, anything
//                                          else a word ("+2")
//   domino   halves [face back]            one domino half, or a row of
//                                          dominoes, two halves each: p1-p7
//                                          points, l1-l7 a figure of lines,
//                                          b1-b7 bars through the middle,
//                                          q<0-3><shade> a quarter square (NW,
//                                          NE, SE, SW), t<0-7><shade> a
//                                          triangle clockwise from eleven
//                                          o'clock; shades 0 black, 1 almost
//                                          black, 2 grey, 3 white
//   scene    items [back back2 subject]    a drawing made of items separated
//                                          by ";" (emoji, rect, round, poly,
//                                          line, tag, write: a word turned by
//                                          an angle; see sceneItem) on back, or on
//                                          a diagonal gradient to back2; the
//                                          subject names what it shows and is
//                                          not drawn
//   facade   sky ground windows            houses with closed windows, places in
//            [houses doors horizon]       pixels from the picture's corner (see
//                                          Artist::facade); a window's mark
//                                          "t:word" or "e:emoji" under it
//   wordgrid rows cols words [panel ink]  one word per cell, "|" between the
//                                          words, read row by row
//   card     number [colours crown panel  a card of the times-tables court:
//            ink border]                  the number, and in colours (blanks
//                                          between) the tables it belongs to;
//                                          see Artist::card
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

// Writes a sheet as the suite's programs read it, a 24-bit BMP, all at once:
// a failed write leaves any earlier file as it was.
bool writeSheet(const QImage& sheet, const QString& path);

} // namespace sheets
