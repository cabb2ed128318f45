#pragma once
// The four information texts of Nivatrel, shown by the start form's
// "Informations" menu on the newer programs' information page.
#include <QString>

namespace nivatrel {

// The text of topic 1 to 4, lines joined by CR LF; empty for any other.
QString texteInfos(int sujet);

// Shows the page of état().SujetInfos modally.
void montreInfos();

} // namespace nivatrel
