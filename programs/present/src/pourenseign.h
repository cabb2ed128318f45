#pragma once
// The teacher's area. Until it is built, opening it leaves for the launcher
// as a results screen's "stop" does: the return record with the flag "0",
// and the launcher shows its home page.
namespace present {

struct PourEnseign {
  static void ouvre();
};

} // namespace present
