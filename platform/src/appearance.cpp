#include "platform/appearance.h"

#include "platform/form.h"

namespace platform {

void setFont(Control& c, const QString& name, double size, bool bold, bool italic) {
  c.setFontName(name);
  c.setFontSize(size);
  c.setFontBold(bold);
  c.setFontItalic(italic);
}

} // namespace platform
