#pragma once
// The class's custom operations "operatio.ivr", written by the teacher's
// editor: records of four lines, the name, the kind (0 addition, 1
// subtraction, 2 multiplication, 3 division, 4 counting by a step), the
// number of operands and the parameter line.
#include <QString>

#include <cstdint>
#include <vector>

namespace ivrosa {

struct OpérationSurMesure {
  QString nom;
  int16_t genre = 0;
  int16_t nbOpérandes = 0;
  QString paramètres;
};

inline constexpr char kFichierOpérations[] = "operatio.ivr";

// The whole records of the class's file, in file order; a record cut short
// at the end is left out, and a missing file gives none.
std::vector<OpérationSurMesure> LitOpérations(const QString& dossierClasse);

// The chosen operation becomes the program's custom-operation selection.
void choisitOpération(const OpérationSurMesure& op);

// The drill of a custom operation, which this version of the program does
// not have yet: a box says so, and the pupil stays where she is.
void ouvreOpérationSurMesure();

} // namespace ivrosa
