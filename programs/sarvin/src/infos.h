#pragma once
// Infos, the information screen of the start form's menu: one of five
// texts for the teacher (the statements and their modules, the work modes,
// the pupil's work, the writing of operations, the printing of statements),
// chosen by NoInfo, and a return picture.
#include "common/pageinfos.h"

#include <cstdint>

namespace sarvin {

struct Réglages;

// The text of a number, 1 to 5, its lines ended by CR LF as the screen
// shows them; any other number has none.
QString texteInfos(int16_t noInfo, const Réglages& r);

class Infos : public common::PageInfos {
public:
  Infos();
};

} // namespace sarvin
