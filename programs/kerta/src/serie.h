#pragma once
// Kerta's shipped files as the choice form reads them: the catalogue of
// series "catalog.krt", the exercise names "nomsexer.krt" and a series file
// "<short name>.krt", all in the install folder.
#include "module.h"

#include <QStringList>
#include <stdexcept>
#include <vector>

namespace kerta {

inline const QString kCatalogue = QStringLiteral("catalog.krt");
inline const QString kNomsExercices = QStringLiteral("nomsexer.krt");

// A file that is missing or that the program cannot use; what() is the
// message for the pupil or the teacher.
class FichierKerta : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct Catalogue {
  QStringList NomCourtSérie;
  QStringList TitreSérie;
  std::vector<int16_t> TypeCatalogue;
  int NbSéries() const { return int(NomCourtSérie.size()); }
};

// Throws FichierKerta.
Catalogue litCatalogue();
// Names from exercise 1. Throws FichierKerta.
QStringList litNomsExercices();

enum class Chargement { Chargée, Absente, Abîmée };

// ChargerDonn: loads the series that NomCourt names into the series (every
// text through the accented-letter conversion). A missing file or one whose
// counts pass the series' bounds loads nothing and empties NomCourt.
Chargement chargeSérie(Module& m);

// The series file that chargeSérie reads, written from the series: one item
// a line, texts between double quotes. Replaces "<nomCourt>.krt" under its
// lock and through an aside copy, so that a failed write leaves the old file
// whole. Throws platform::FileError.
void écritSérie(const QString& nomCourt, const Série& s);

} // namespace kerta
