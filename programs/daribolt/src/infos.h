#pragma once
// Infos, the information screen of the start form's menu: one fixed text
// about Daribolt chosen by SujetInfo, and the return picture.
#include "common/pageinfos.h"

#include <cstdint>

namespace daribolt {

// The text of a topic (1, 2, 3, 4 or 6), its lines ended by CR LF; any
// other topic has none.
QString texteInfos(int16_t sujet);

class Infos : public common::PageInfos {
public:
  Infos();
};

} // namespace daribolt
