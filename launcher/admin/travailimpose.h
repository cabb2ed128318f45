#pragma once
// The class's imposed work "imposerelv.txt", as the teacher's choice of
// imposed exercises writes it: one item a line, either "$vide" (nothing
// imposed), or the class name and the mask of the whole class, or pairs of
// a pupil's name and that pupil's mask. A mask has one letter per program
// position, "B" imposed and "A" not: the 29 programs of the pupils' grid,
// then the fourteen newer programs. The work-choice page reads it with
// LitTravailImposé and CalculeTravailImposé (imposes.h).
#include "imposes.h"
#include "lancement.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace vantelo::admin {

inline const QString kRienImposé = QStringLiteral("$vide");
// The class of a results root that holds a single class or none.
inline const QString kClasseUnique = QStringLiteral("Classe unique");

inline constexpr int kNbPlacesMasque = kPlacesGrille + kNbNouveautés;
// The captions of the mask's positions, letter k at index k - 1.
extern const std::array<const char*, kNbPlacesMasque> kNomsLogiciels;

// "B" for each ticked position, "A" for the others.
QString MasqueImposé(const std::vector<bool>& imposés);

// The class folder of a class name under the results root.
QString DossierDeClasse(const QString& classe);
// The class the imposed work of a root with fewer than two class folders
// belongs to: the one folder there is (whatever its name), else "Classe unique".
QString ClasseDuDossierUnique();

// Replaces the class's file by these lines. Throws platform::FileError.
void ÉcritTravailImposé(const QString& dossierClasse, const QStringList& lignes);

} // namespace vantelo::admin
