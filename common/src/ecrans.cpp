/*
 * Holds at most one screen to open next: ensuite names it, replacing one already named, and
 * enchaîne opens screens in turn until none is named or the program is ending.
 */
#include "common/ecrans.h"

#include "platform/process.h"

#include <utility>

namespace common {
namespace {

std::function<void()>& suivant() {
  static std::function<void()> s;
  return s;
}

} // namespace

void ensuite(std::function<void()> ouvre) { suivant() = std::move(ouvre); }

void enchaîne() {
  // The slot is emptied before the screen runs, so the screen can name its own successor without
  // having it wiped afterwards.
  while (suivant() && !platform::endRequested())
    std::exchange(suivant(), {})();
}

bool écranNommé() { return static_cast<bool>(suivant()); }

void oublieÉcranNommé() { suivant() = {}; }

bool ensuiteÉcranDuCode(const ÉcransParCode& écrans, int code) {
  const auto écran = écrans.find(code);
  if (écran == écrans.end())
    return false;
  ensuite(écran->second);
  return true;
}

} // namespace common
