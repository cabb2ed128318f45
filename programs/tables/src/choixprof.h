#pragma once
// The teacher's choices of a class for the times-tables course,
// "ChoixProf.tbl" in the class folder: one line of ten fields each closed by
// "/": the imposed-stage flag, the stage's index and its name, then seven
// reserved "0".
#include <QString>
#include <cstdint>

namespace tables {

struct ChoixEtape {
  int16_t EtapeImposée = 0;
  int16_t NoEtapeImposée = 0;
  QString NomEtapeImposée;
};

// The line as SauveParam writes it: " 1/ 3/Les gardes du 5/0/0/0/0/0/0/0/".
QString LigneParam(const ChoixEtape& choix);

// Splits a line into the three choices; missing fields keep their defaults.
ChoixEtape ExtractionParam(const QString& ligne);

// Reads the class's file; a missing, empty or unreadable one gets the
// default choices (nothing imposed, the stage name "0") written back.
ChoixEtape ChargeChoixProf(const QString& cheminClasse);

// Rewrites the class's file under its lock. False after the box
// "Impossible d'enregistrer ces paramètres.".
bool SauveParam(const QString& cheminClasse, const ChoixEtape& choix);

} // namespace tables
