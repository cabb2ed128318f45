#include "etat.h"

namespace tables {

Etat& état() {
  static Etat e;
  return e;
}

} // namespace tables
