#pragma once
// What the two results forms share in their looks: the small pictures of
// their buttons (the way back and the printer), drawn from the colour emoji
// font.
#include <QImage>
#include <QString>

namespace platform {
class Control;
}

namespace vantelo::resultats {

QImage PictogrammeRetour();
QImage PictogrammeImprimante();

} // namespace vantelo::resultats
