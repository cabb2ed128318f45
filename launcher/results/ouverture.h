#pragma once
// How the launcher opens the two results forms, and the results file of
// the pupil who signed in.
#include <QString>
#include <QStringList>

namespace vantelo {

// Fills the launcher's page entry of the results viewer: each opening
// builds the viewer afresh in the view ModeRésultats and shows it modally.
void InscritPagesRésultats();

// Shows the newer programs' results form to the signed-in pupil, modally;
// its list takes the captions of the work-choice page's buttons of the
// newer group.
void OuvreRésultVT2(const QStringList& légendes);

// The signed-in pupil's results file: on the pupil's floppy disk in floppy
// mode, where the programs keep it then, else in the class folder.
QString FichierDeLÉlèveConnecté();

} // namespace vantelo
