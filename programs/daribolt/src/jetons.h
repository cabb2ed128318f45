#pragma once
// The tokens of exercise 2's counters help: hundreds, tens and units
// columns (at most 9, 19 and 19 tokens), the exchanges they offer, and the
// check of each of the help's two steps.
#include <QString>

#include <cstdint>

namespace daribolt {

enum Colonne : int16_t { kAucune = 0, kUnités = 1, kDizaines = 2, kCentaines = 3 };

struct Jetons {
  int16_t JetonsU = 0, JetonsD = 0, JetonsC = 0;

  static int16_t limite(Colonne c) { return c == kCentaines ? 9 : 19; }
  int16_t& compte(Colonne c) { return c == kUnités ? JetonsU : c == kDizaines ? JetonsD : JetonsC; }
  // One token more or less in the column, within its limits; false when nothing changed.
  bool ajoute(Colonne c);
  bool enlève(Colonne c);

  // The exchanges offered: none takes a column past its limit.
  bool offre10U() const { return JetonsU >= 10 && JetonsD <= 18; }
  bool offre1D() const { return JetonsD >= 1 && JetonsU <= 9; }
  bool offre10d() const { return JetonsD >= 10 && JetonsC <= 8; }
  bool offre1c() const { return JetonsC >= 1 && JetonsD <= 9; }

  int valeur() const { return 100 * JetonsC + 10 * JetonsD + JetonsU; }
};

// The check of a step (1: the question's number, 2: the result).
struct VérificationJetons {
  QString commentaire;   // lblComm
  QString consigne;      // lblConsigne's new text, or empty
  int16_t étape = 1;     // the step that follows
  bool terminé = false;  // step 2 right: the help closes
  bool valeurMontrée = false;
};
// `nombre` is the question's number text S, `texteOp` its instruction.
VérificationJetons vérifie(const Jetons& j, int16_t étape, const QString& nombre, double attendu,
                           const QString& texteOp);

// The first step's instruction for the question's number text S.
QString consigneÉtape1(const QString& nombre);

} // namespace daribolt
