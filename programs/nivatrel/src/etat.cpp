#include "etat.h"

namespace nivatrel {

Etat& état() {
  static Etat e;
  return e;
}

} // namespace nivatrel
