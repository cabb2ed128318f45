#pragma once
// The values a text game plays with: each story text gives its own, and the
// class's teacher's choices, ChoixProf.krt in the class folder, replace
// those the teacher set. The file holds one line of two halves joined by
// "#", each a list of fields closed by "/": the reconstruction's
// (PersoTx, CréditsTx, TempsLecture, ValErreur, Entre2Mots, TexteAvantTx,
// PasMots23, PasMots45) then the crossing's (PersoTrav, VitesseTrav,
// DuréeTrav, EffaceTrav, TexteAvantTrav). Field 0 of a half is always
// taken; another field only when it is not "0".
#include "common/choixprof.h"
#include "histoires/textes.h"

#include <QString>

#include <cstdint>

namespace histoires {

inline constexpr char kLigneChoixProfParDéfaut[] = "0/0/0/0/0/0/0/0/0/0#0/0/0/0/0/0/0/0/0/0/";
// The reconstruction's half when the teacher keeps the texts' values, and
// the crossing's fields after its five.
inline constexpr char kMoitiéTxParDéfaut[] = "0/0/0/0/0/0/0/0/0/0";
inline constexpr char kFinMoitiéTrav[] = "0/0/0/0/0/";

struct Paramètres {
  int16_t PersoTx = 0;
  int16_t CréditsTx = 0;       // also the running credits of a reconstruction
  float TempsLecture = 0;      // seconds
  int16_t ValRépJuste = 0;
  int16_t ValErreur = 0;
  float Entre2Mots = 5;        // tenths of a second
  int16_t TexteAvantTx = 0;
  int16_t PasMots23 = 0;
  int16_t PasMots45 = 0;
  int16_t PersoTrav = 0;
  int16_t VitesseTrav = 0;
  int16_t DuréeTrav = 0;       // also the running count-down of a crossing
  int16_t EffaceTrav = 0;
  int16_t TexteAvantTrav = 0;
};

// The text's own values.
void prendDuTexte(Paramètres& p, const Texte& t);

// The table of fields that fills the values from the class's line.
common::ChoixProf choixProfTextes(Paramètres& p);

// Where a playing program finds the class's teacher's choices: by default
// ChoixProf.krt of the class folder, read by the shared steps (a missing or
// empty file gets the default line).
QString ChargeChoixProf(const QString& dossierClasse, Paramètres& p);

// Rewrites one half of the class's line under the file's lock, keeping the
// other half as another machine may just have written it: the
// reconstruction's half is what stands before the first "#", the
// crossing's what follows it. Throws platform::FileError.
void écritMoitiéReconstruction(const QString& dossierClasse, const QString& moitié);
void écritMoitiéTraversée(const QString& dossierClasse, const QString& moitié);

} // namespace histoires
