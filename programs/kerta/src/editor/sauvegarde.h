#pragma once
// The save of a series from the editor: the first save of a new series asks
// its title and short name, adds it to the catalogue and writes its file;
// later saves rewrite the series file alone.
#include <QString>

namespace kerta {

struct Module;

// What the editor keeps between saves while it stays loaded.
struct ÉtatSauvegarde {
  QString TitreSaisi;
  QString NomAbrégéSaisi;
  bool SaisieEnCours = false;
};

// Why a short name (in capitals) cannot name a series file beside the
// catalogue; empty when it can.
QString refusNomAbrégé(const QString& nom);
// Why a title cannot stand in the catalogue; empty when it can.
QString refusTitre(const QString& titre);

// The save, with its questions and messages. True when the series was
// written; false when the teacher gave up or a file could not be written
// (a message said so), nothing then changed on disk.
bool sauveSérie(Module& m, ÉtatSauvegarde& é);

} // namespace kerta
