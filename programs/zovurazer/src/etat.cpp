/*
 * Holds the program's single Etat, built at the first call.
 */
#include "etat.h"

namespace zovurazer {

Etat& état() {
  static Etat e;
  return e;
}

} // namespace zovurazer
