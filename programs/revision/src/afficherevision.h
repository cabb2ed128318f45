#pragma once
// A revision told as French text for the teacher's viewer and its printing:
// an empty line, the title and a dash line, then a heading and a few lines
// per exercise, each closed by a dash line. What the teacher stored is shown
// as stored, markers included.
#include <QString>

namespace revision {

struct RévisionEnTexte {
  QString texte;    // the rendering, lines ended by CR LF; empty on a refusal
  QString refus;    // the box's text when the revision cannot be shown
  int icône = 0;    // its icon
  bool montrée() const { return refus.isEmpty(); }
};

// The walk over the revision's exercise lines joined end to end (their line
// breaks are dropped). A kind-17 exercise anywhere refuses the revision, so
// does a walk of 1000 passes (999 exercises or more) and a line cut short.
RévisionEnTexte AfficheRévision(const QString& titre, QString texteRévision);

} // namespace revision
