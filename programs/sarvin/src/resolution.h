#pragma once
// The judging of the first two phases of a problem, without a form: the
// data the pupil clicks, the steps of the reasoning in their order (the
// ways of solving that a step keeps or eliminates), the verdicts that close
// each phase, the move counts, and the jokers of the reward game.
//
// A move is one counted choice; some harmless choices are taken back.
#include "probleme.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace sarvin {

// The answer to one click in a list: the text of the instructions, whether
// they turn light red with yellow writing, and what the answer list shows
// beside the line (empty: unchanged).
struct Réponse {
  QString texte;
  bool rouge = false;
  QString ouiNon;
};

// The verdict closing a phase: complete or not, and its text.
struct VerdictPhase {
  bool complet = false;
  QString texte;
};

class Résolution {
public:
  // Works on the kinds of the problem's data and steps, which the phases
  // change (a datum found, a step left to eliminated ways).
  explicit Résolution(Problème& p) : p_(p) {}

  int16_t CoupsPhase = 0;
  int16_t CoupsJoués = 0;
  int16_t Avancement = 0;
  int16_t FaçonChoisie = 1;   // from 1

  // Data phase: the datum at a list index.
  Réponse JugeDonnée(int index);
  VerdictPhase DonnéesOK();

  // Steps phase, once the statement is drawn.
  void CommenceEtapes();
  Réponse JugeEtape(int index);
  VerdictPhase EtapesOK();
  // The steps of the way followed, in their order, as the list shows them.
  QStringList EtapesDansLOrdre() const;
  // The calculations start: the moves of the steps phase are kept.
  void CommenceCalculs();

private:
  int LongFaçon(int façon) const { return p_.LongFaçon[std::size_t(façon - 1)]; }
  int16_t& EtapeFaçon(int façon, int place) { return p_.EtapeFaçon[std::size_t(façon - 1)][std::size_t(place - 1)]; }
  int Places() const { return p_.LongFaçon.empty() ? 0 : p_.LongFaçon[0]; }

  Problème& p_;
  std::vector<bool> EtapeDéjàChoisie;
};

// The jokers of the reward game: 10 when no move was wasted, one fewer per
// extra move; 0 or less refuses the game.
int16_t NbJokers(int coupsJoués, int coupsNécessaires);
// The text of the end box: the jokers and the game, or the refusal.
QString TexteRécompense(int16_t jokers, bool jeuProposé);

} // namespace sarvin
