#pragma once
// The picture sheets of the keyboard and picture riddles: loading one, and
// copying one of its cells into a picture box.
#include "keysandpictures/enigmes.h"

#include "platform/controls.h"

#include <QImage>
#include <QString>

namespace pradune::feuille {

// The sheet of that name in the current folder. A sheet that is missing or
// unreadable gives an empty picture: the riddle then shows blank cells and
// can still be played or stopped.
QImage charge(const QString& nom);

// Sizes the box to the cell, at 15 twips to the pixel, and copies the cell
// into it at its top left corner, at its natural size.
void copie(const QImage& feuille, const CaseImage& cellule, platform::PictureBox& boîte);

} // namespace pradune::feuille
