#include "unecopie.h"

#include "platform/keys.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vantelo {

bool AutreCopieActivée(platform::SingleInstance& copie) {
  if (copie.isFirst())
    return false;
  // Whether or not the running copy answers in time, it is there: this
  // copy ends either way.
  copie.activateRunning(platform::vbKeyReturn);
  return true;
}

void ReçoitTouche(int keyCode) {
  if (keyCode != platform::vbKeyReturn)
    return;
  QWidget* cible = QApplication::focusWidget();
  if (!cible)
    cible = QApplication::activeWindow();
  if (!cible)
    return;
  const QString texte = QStringLiteral("\r");
  QApplication::postEvent(cible, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, texte));
  QApplication::postEvent(cible, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, texte));
}

} // namespace vantelo
