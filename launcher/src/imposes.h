#pragma once
// The work a teacher imposed on a pupil: the class's "imposerelv.txt", in
// one of its three forms ("$vide"; the class name and one mask for the whole
// class; pairs of a pupil's name and that pupil's mask), read into the mask
// of the signed-in pupil and the programs it marks.
#include "common/programmes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vantelo {

inline const QString kTravailImposé = QStringLiteral("imposerelv.txt");

// Mask positions (1-based): 1 to 29 the programs of the grid, 30 + k the
// newer program k.
inline constexpr int kPlacesGrille = common::kNbProgrammesGrille;
inline constexpr int kPremièreNouveauté = 30;

struct TravailImposé {
  QString masque;          // MasqueImposé: "B" imposed, "A" not
  QList<int> icônes;       // imposed grid programs (0-based)
  QList<int> nouveautés;   // imposed newer programs (0-based)
  // While something is imposed, the rest is refused.
  bool restreint() const { return !icônes.isEmpty() || !nouveautés.isEmpty(); }
};

// The lines of "imposerelv.txt" in a class folder. Throws platform::FileError.
QStringList LitTravailImposé(const QString& DossierClasse);

// The pupil's imposed work from those lines, for a grid of nbProgrammes
// programs (at most 29 count); only an exact "B" imposes.
TravailImposé CalculeTravailImposé(const QStringList& lignes, const QString& ClasseCourante,
                                   const QString& NomElv, int nbProgrammes);

} // namespace vantelo
