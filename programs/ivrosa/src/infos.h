#pragma once
// Infos, the information pages of Ivrosa, written for the teacher: the
// built-in operations, the custom operations, the results, the reward game
// and the times-tables course. The page is the program state's PageInfos.
#include "common/pageinfos.h"

namespace ivrosa {

// The text of a page, its lines joined by CR LF; "" for a page that does
// not exist.
QString TexteInfos(int page);

class Infos : public common::PageInfos {
public:
  Infos();
};

} // namespace ivrosa
