#pragma once
// The launcher's pages as the home page and its start-up open them. Each
// entry is filled in by the page's own code once that page exists; an empty
// entry leaves the home page as it is. Tests replace entries to see what was
// opened.
#include <functional>

namespace vantelo {

class depart1;

struct Pages {
  // The sign-in page depart2, shown modally in the home page's place (it
  // starts afresh: an earlier copy is unloaded first).
  std::function<void()> depart2;
  // The work-choice page depart3 of the pupil NomElv (CodeSElv,
  // DossierClasse, ClasseCourante), shown modally.
  std::function<void()> depart3;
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

// Runs a page entry when it is filled in.
inline void ouvre(const std::function<void()>& page) {
  if (page)
    page();
}

} // namespace vantelo
