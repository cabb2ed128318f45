#pragma once
// Infos, the information page of the crossing game: the text of the topic the
// start form's menu chose, and the return picture.
#include "common/pageinfos.h"

namespace zovurazer {

// The text of topic 1 to 4, lines joined by CR LF; empty for any other.
QString texteInfos(int topic);

class Infos : public common::PageInfos {
public:
  Infos();
};

} // namespace zovurazer
