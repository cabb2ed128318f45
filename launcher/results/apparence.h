#pragma once
// What the two results forms share in their looks: setting a control's
// font in one step, and the small pictures of their buttons (the way back
// and the printer), drawn from the colour emoji font.
#include <QImage>
#include <QString>

namespace platform {
class Control;
}

namespace vantelo::resultats {

void Police(platform::Control& contrôle, const QString& nom, double taille, bool gras = false);

QImage PictogrammeRetour();
QImage PictogrammeImprimante();

} // namespace vantelo::resultats
