#pragma once
// The exercise forms' own pictures, cells of the sheet "imageskrt.bmp" of
// the install folder; an empty picture when the sheet cannot be read.
#include <QImage>

namespace kerta {

inline constexpr char kFeuilleImages[] = "imageskrt.bmp";

QImage imageVoirLettre();   // the letter aid
QImage imageBouton();       // the button that shows the question

} // namespace kerta
