#pragma once
// The teacher's choices of a class for the crossing game, "ChoixProf.trv" in
// the class folder: one line of twenty fields each closed by "/": the
// personal-parameters flag, the speed, the duration, the two display flags,
// a reserved field, the work mode, the imposed level's position and name,
// the imposed text's position and title, then nine "0". Numbers are written
// with their sign blank (" 0"), texts as they are.
#include <QString>

#include <cstdint>

namespace zovurazer {

inline constexpr char kLigneParDéfaut[] = "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/";

struct ChoixTrav {
  int16_t ParamPersoTrav = 0;
  int16_t VitesseTrav = 0;
  int16_t DuréeJeu = 0;
  int16_t AffMotsTrav = 0;
  int16_t TxEntierTrav = 0;
  int16_t Réservé = 0;
  int16_t ModeTrav = 0;
  int16_t NoNivImposé = 0;
  QString NivImposé;
  int16_t NoTxImposé = 0;
  QString TxImposé;
};

// Fills the choices from the fields a line has; a field without its closing
// "/" leaves its value as it was.
void ExtractionParam(const QString& ligne, ChoixTrav& choix);

// The line as the teacher's save writes it.
QString LigneParam(const ChoixTrav& choix);

// Reads the class's file. A missing, empty or unreadable one gives the
// default line, and nothing is written.
ChoixTrav ChargeChoixProf(const QString& dossierClasse);

// Rewrites the class's file under its lock; false when it cannot be written.
bool SauveParam(const QString& dossierClasse, const ChoixTrav& choix);

// The work-mode line of the start form.
QString titreModeTravail(const ChoixTrav& choix);

} // namespace zovurazer
