#pragma once
// The class's choices of the find-the-tense program, "choixprof.otv" in the
// class folder: ten lines, numbers written " n ", line 3 the imposed
// level's name as text, lines 6 to 10 reserved (0).
#include "trouvetemps/paramostrevi.h"

#include <QString>
#include <QStringList>

namespace ostrevi {

inline const QString kFichierChoix = QStringLiteral("choixprof.otv");

struct ChoixOstrevi {
  int16_t ModeTravail = 0;        // a trouvetemps::Mode
  int16_t NiveauImposé = 0;       // 0 to 12
  QString NomNiveauImposé = QStringLiteral("0");
  int16_t NbPhrasesMin = 20;      // 10 to 40
  int16_t PourCentRéussite = 80;  // 60 to 100
  bool operator==(const ChoixOstrevi&) const = default;

  trouvetemps::RéglagesOstrevi réglages() const;
  void prend(const trouvetemps::RéglagesOstrevi& r);
};

QStringList LignesChoix(const ChoixOstrevi& choix);

// Reads the class's choices. A value outside its range is taken as its
// default. A missing file is written with the defaults; a short or damaged
// one keeps the values read and is written back completed with the
// defaults (under its lock). A file that cannot be written stays as it is.
ChoixOstrevi ChargeChoixProf(const QString& dossierClasse);

// Writes the ten lines under the file's lock. Throws platform::FileError.
void ÉcritChoix(const QString& dossierClasse, const ChoixOstrevi& choix);

// The work-mode line of the start form.
QString texteMode(const ChoixOstrevi& choix);

} // namespace ostrevi
