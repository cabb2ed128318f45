#include "etat.h"

namespace ostrevi {

Etat& état() {
  static Etat e;
  return e;
}

} // namespace ostrevi
