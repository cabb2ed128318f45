#pragma once
// The rules of the selecting exercise's panel apart from its form: the
// checks of "Terminé" in their order.
#include "choixtexte.h"

#include <QString>

namespace revision {

// The first refusal of the panel, or nothing.
QString RefusSE(const QString& consigne, const QString& texte, const QList<MotChoisi>& réponses);

} // namespace revision
