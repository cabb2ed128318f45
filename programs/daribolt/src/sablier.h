#pragma once
// The column of the work done at the first try, on the left edge of the
// time exercises: a cell lit per success at the first try, from just above
// the stop picture up to the head "Réussis du 1er coup"; when a cell reaches
// the head, once per visit, the celebration darkens the column, writes
// "Bravo!" on the head and lights the column red again from the top.
#include "platform/controlarray.h"
#include "platform/controls.h"

#include <cstdint>
#include <functional>

namespace daribolt {

class ColonneSablier {
public:
  explicit ColonneSablier(platform::Form* form);

  platform::Label lblBorneHaut;
  platform::ControlArray<platform::Label> lblSablier;

  // The cells over the first, each one cell higher, up to the first whose
  // top is past the top edge (that one included), at most 50.
  void crée();
  // The next cell lit with its number; the celebration, between
  // bloque(true) and bloque(false), the first time a lit cell reaches the head.
  void allume(const std::function<void(bool)>& bloque);
  int16_t Dernière() const { return dernière_; }
  bool BravoFait() const { return bravoFait_; }

private:
  int16_t dernière_ = -1;
  bool bravoFait_ = false;
};

} // namespace daribolt
