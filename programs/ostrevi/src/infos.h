#pragma once
// Infos, the information page of the find-the-tense program: the page the
// start form's menu chose (1 aims, 2 work modes, 3 parameters) and the
// return picture.
#include "common/pageinfos.h"

namespace ostrevi {

// The text of page 1 to 3, lines ended by CR LF as given; empty for any other.
QString texteInfos(int page);

class Infos : public common::PageInfos {
public:
  Infos();
};

} // namespace ostrevi
