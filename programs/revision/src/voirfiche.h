#pragma once
// The work-sheet viewer's renderer, which the pupil's end of revision and
// the teacher's results share: one page of a sheet drawn into a box, each
// segment in its code's style, a text wider than the box broken into lines.
#include <QString>

namespace platform {
class Surface;
}

namespace revision {

// Where the viewer is in a sheet (1-based character positions; a sheet of
// any length fits).
struct EtatVue {
  qsizetype PosLecture = 1;   // the next segment to draw
  qsizetype DébutPage = 1;    // the segment drawn last: the next page starts there
  double HauteurPage = 0;     // twips used on the page

  // The first page of the sheet.
  void auDébut() { *this = EtatVue{}; }
  // The next page: it starts with the segment that crossed the bottom.
  void pageSuivante() {
    HauteurPage = 0;
    PosLecture = DébutPage;
  }
};

// Draws one page from vue.PosLecture down from the box's current drawing
// place; true when a segment took the page past the box's height (its
// "SUITE >>>" shows, and the next page starts with that segment). The score segment (it holds "XXX") reads " Score : "
// and the score. Every character is drawn: a piece of a line with no break
// character is cut at the line's length; but a separator wider than the box
// (its dash count follows the screen it was played on) shows as one line of
// the dashes a line holds. A last segment without "£" and
// an empty segment draw as any other.
bool AfficheFiche(platform::Surface& boîte, const QString& fiche, EtatVue& vue);

} // namespace revision
