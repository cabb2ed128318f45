/*
 * Holds one table of page openers, built on first use and shared by callers.
 */
#include "pages.h"

namespace vantelo {

Pages& pages() {
  static Pages p;
  return p;
}

} // namespace vantelo
