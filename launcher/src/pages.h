#pragma once
// The forms that the home page and the pupil's pages open over themselves,
// kept apart from the pages that open them: each is filled in at start by
// the code of its part of the launcher (pupil's pages, results,
// administration), and tests replace entries to see what was opened. An
// empty entry opens nothing.
#include <functional>

namespace vantelo {

class depart1;

struct Pages {
  // The results viewer Resultats in the view ModeRésultats, modal.
  std::function<void()> Resultats;
  // The information form Infos on the topic NoInfo, modal.
  std::function<void()> Infos;
  // The form Divers on its part ChoixDivers, modal.
  std::function<void()> Divers;
  // "Tout ce que vous pouvez faire", modal.
  std::function<void()> ToutFaireInfos;
  // The administration forms: advanced options and contests (modal), the
  // choice of imposed work (modeless; a failure to load it throws).
  std::function<void()> OptAvan;
  std::function<void()> Concours;
  std::function<void()> SélExer;
  // Adds to a new home form what other pages keep on it (the reading and
  // changing of pupils' codes behind its protected menu entries).
  std::function<void(depart1&)> compléteAccueil;
};

Pages& pages();

// Runs a page entry; an empty one opens nothing.
inline void ouvre(const std::function<void()>& page) {
  if (page)
    page();
}

} // namespace vantelo
