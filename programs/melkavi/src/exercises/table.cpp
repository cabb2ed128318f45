/*
 * Two tables lead to the exercise forms: one by kind number for the course, one by label for an
 * isolated exercise. Their entries are small functions around joue, which opens a form only when
 * the entry is called, so building a table opens nothing. The course's functions return nothing,
 * while the isolated ones hand back the Fin that joue gives. The course table is made anew at each
 * call and returned by value; the other is made once and shared by reference.
 */
#include "table.h"

#include "chutemot.h"
#include "confetti.h"
#include "moexplos.h"
#include "motcroix.h"
#include "pyramid1.h"
#include "rayures.h"
#include "kimmots.h"
#include "phonetiq.h"
#include "recapitu.h"
#include "syllamel.h"
#include "games/cascade.h"
#include "games/chenille.h"
#include "games/cherchmo.h"
#include "games/correcto.h"
#include "games/coupsyll.h"
#include "games/dephenph.h"
#include "games/ecrirmot.h"
#include "games/genparti.h"
#include "games/mocommun.h"
#include "games/ordralph.h"
#include "games/quelleph.h"
#include "games/trimots.h"
#include "games/ziriditt.h"
#include "shell/resultats.h"
#include "letters/chercdif.h"
#include "letters/coullett.h"
#include "letters/dernlett.h"
#include "letters/difforth.h"
#include "letters/letmanqu.h"
#include "letters/lettmuet.h"
#include "letters/quellett.h"

namespace melkavi {
namespace {

// The revision's words end on the module results, without the dispatcher.
void écrisMots() {
  // The left side runs the form to its end before ModeRévision is read. Any end other than Suite,
  // or another mode, returns without the results.
  if (joue<EcrirMot>() == CadreExercice::Fin::Suite && état().ModeRévision == 1) {
    Résultats résultats;
    résultats.ShowModal();
  }
}

} // namespace

// Kinds 2 and 3 open the same word form through écrisMots. The order of the entries has no effect,
// since std::map sorts by key, but a number written twice would keep only one of its entries,
// without an error.
std::map<int16_t, std::function<void()>> formesDuCours() {
  return {
      {1, [] { joue<DiffOrth>(); }},  {2, écrisMots}, {3, écrisMots}, {5, [] { joue<Cascade>(); }}, {31, [] { joue<Correcto>(); }}, {21, [] { joue<MoCommun>(); }}, {22, [] { joue<QuellePh>(); }}, {30, [] { joue<DePhEnPh>(); }}, {4, [] { joue<LetManqu>(); }}, {6, [] { joue<CoulLett>(); }},
      {7, [] { joue<DernLett>(); }},  {8, [] { joue<ChuteMot>(); }}, {9, [] { joue<MotCroix>(); }},
      {10, [] { joue<Récapitu>(); }}, {12, [] { joue<LettMuet>(); }}, {17, [] { joue<QuelLett>(); }},
      {19, [] { joue<ChercDif>(); }}, {20, [] { joue<MoExplos>(); }},
      {16, [] { joue<CherchMo>(); }}, {15, [] { joue<Chenille>(); }}, {13, [] { joue<Ziriditt>(); }},
      {18, [] { joue<GénParti>(); }},
      {11, [] { joue<CoupSyll>(); }}, {14, [] { joue<OrdrAlph>(); }}, {29, [] { joue<SyllaMél>(); }},
      {23, [] { joue<Pyramid1>(); }}, {24, [] { joue<Confetti>(); }},
      {25, [] { joue<TriMots>(); }}, {26, [] { joue<Rayures>(); }},
      {27, [] { joue<Phonétiq>(); }}, {28, [] { joue<KimMots>(); }},
  };
}

const std::map<QString, std::function<CadreExercice::Fin()>>& formesIsolées() {
  // Static, so that the reference returned stays valid after the call. A lookup must give the
  // label exactly, capitals and spaces included: "CHUTE MOTS" is found, "Chute mots" is not.
  static const std::map<QString, std::function<CadreExercice::Fin()>> formes = {
      {QStringLiteral("CASCADE"), [] { return joue<Cascade>(); }},
      {QStringLiteral("CHERCHE MOTS"), [] { return joue<CherchMo>(); }},
      {QStringLiteral("CHUTE MOTS"), [] { return joue<ChuteMot>(); }},
      {QStringLiteral("CONFETTI"), [] { return joue<Confetti>(); }},
      {QStringLiteral("CORRECTO"), [] { return joue<Correcto>(); }},
      {QStringLiteral("DE PH EN PH"), [] { return joue<DePhEnPh>(); }},
      {QStringLiteral("MOT COMMUN"), [] { return joue<MoCommun>(); }},
      {QStringLiteral("MOT EXPLOSE"), [] { return joue<MoExplos>(); }},
      {QStringLiteral("PHONETIC"), [] { return joue<Phonétiq>(); }},
  };
  return formes;
}

} // namespace melkavi
