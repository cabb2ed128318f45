/*
 * Lets callers set a control's font through a free function that forwards to the control.
 */
#include "platform/appearance.h"

#include "platform/form.h"

namespace platform {

void setFont(Control& c, const QString& name, double size, bool bold, bool italic) {
  c.setFont(name, size, bold, italic);
}

} // namespace platform
