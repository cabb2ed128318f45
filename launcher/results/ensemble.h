#pragma once
// The overview of one pupil's work: one line per decoded section, its
// title word and its summary, drawn in a picture and printed in colour or
// in black.
#include "results/travail.h"

#include <QString>
#include <vector>

namespace platform {
class Surface;
}

namespace vantelo::resultats {

struct LigneEnsemble {
  QString titre;
  QString bilan;
};

// The title word of a section as the overview shows it on screen or on
// paper: a few programs have a better name than their stored title.
QString MotDeTitre(const QString& titre, bool surPapier);

// The lines on screen: a title word already shown is not shown again.
std::vector<LigneEnsemble> LignesÀLÉcran(const TravailRésultats& t);
// The lines on paper: every decoded section.
std::vector<LigneEnsemble> LignesSurPapier(const TravailRésultats& t);

// "   Vue d'ensemble du travail de <pupil>       <date>".
QString TitreVueEnsemble(const QString& nom, const QString& date);

// Draws the overview from the top of the surface.
void DessineVueEnsemble(platform::Surface& s, const TravailRésultats& t, const QString& date);

// Prints the overview on the default printer; false when the user gave up
// after a printer error.
bool ImprimeVueEnsemble(const TravailRésultats& t, const QString& date, bool enCouleur);

} // namespace vantelo::resultats
