/*
 * Takes the pupil through a module: load, presentation, exercises, results. ouvreModule resets the
 * state and shows the presentation; Aiguille then runs one modal form per step. The forms report
 * through the shared Etat: NoEtape moved on means the step is done, ArrêtElève or an unchanged
 * NoEtape means a stop, and Echappé leaves without results.
 */
#include "sequenceur.h"

#include "chargement.h"
#include "presentemots.h"
#include "resultats.h"
#include "textes.h"
#include "exercises/table.h"

#include "common/modulesmlk.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <utility>

namespace melkavi {
namespace {

// Indexed by kind - 1. Kinds 2 and 3 share the form "EcrirMot".
const char* const kFormes[] = {
    "DiffOrth", "EcrirMot", "EcrirMot", "LetManqu", "Cascade",  "CoulLett", "DernLett", "ChuteMot",
    "MotCroix", "Récapitu", "CoupSyll", "LettMuet", "Ziriditt", "OrdrAlph", "Chenille", "CherchMo",
    "QuelLett", "GénParti", "ChercDif", "MoExplos", "MoCommun", "QuellePh", "Pyramid1", "Confetti",
    "TriMots",  "Rayures",  "Phonétiq", "KimMots",  "SyllaMél", "DePhEnPh", "Correcto"};

constexpr int16_t kRécapitulation = 10;

void montreRésultats() {
  Résultats r;
  r.ShowModal();
}

} // namespace

std::map<int16_t, std::function<void()>>& formesExercices() {
  // Built at the first call and returned by reference, so a change made by a caller lasts for the
  // whole run.
  static std::map<int16_t, std::function<void()>> formes = formesDuCours();
  return formes;
}

QString nomForme(int16_t kind) {
  return kind >= 1 && kind <= 31 ? QString::fromUtf8(kFormes[kind - 1]) : QString();
}

bool CharData(Etat& e) {
  // The order matters: Défin_Ph runs only once Chargement has succeeded.
  if (Chargement(e) && Défin_Ph(e))
    return true;
  platform::MsgBox(QStringLiteral("Impossible de charger le module No") + platform::numberText(e.NoModule) +
                       u'.',
                   platform::vbOKOnly, QString::fromUtf8(textes::kErreur));
  return false;
}

void ouvreModule(Etat& e, int16_t n, int16_t s) {
  choisitModule(e, n);
  // The resume step waits in EtapeReprise while NoEtape stays at 1; Aiguille asks the pupil before
  // it uses it.
  e.NoEtape = 1;
  e.EtapeReprise = s;
  e.ArrêtElève = 0;
  e.ExIsolé = 0;
  e.EnPrésentation = 1;
  if (!CharData(e))
    return;
  PrésenteMots présentation;
  présentation.ShowModal();
  // In the demonstration its own form goes on from the presentation.
  if (présentation.commence() && e.EtatDémo == 0)
    Aiguille(e);
}

bool blocPrésent(const Etat& e, int16_t s) {
  if (e.ListeJeux.value(s) == kRécapitulation)
    return true;
  try {
    // Only the presence of the block counts here. A file that cannot be read is treated as a
    // missing block, so Aiguille skips the step.
    return common::modules::ouvreBloc(e.FichierModule, e.EnTêteModule, common::modules::ligneBloc(s)) !=
           nullptr;
  } catch (const platform::FileError&) {
    return false;
  }
}

void Aiguille(Etat& e) {
  if (e.EtatDémo == 3) {
    e.EtatDémo = 1;
    e.oublieFautes();
    e.ArrêtElève = 0;
    return;
  }
  // The demonstration passes from 1 to 3 and is not asked about resuming; 3 marks it as running.
  if (e.EtatDémo == 1) {
    e.EtatDémo = 3;
  } else if (e.EtapeReprise > 1) {
    const int r = platform::MsgBox(QString::fromUtf8(textes::kContinuer), platform::vbYesNo | platform::vbQuestion,
                                   QStringLiteral("Melkavi"));
    // With EtapeReprise at 4, Yes starts at step 4 and No at step 1. The reset to 1 keeps the
    // question from coming back.
    e.NoEtape = r == platform::vbYes ? e.EtapeReprise : int16_t(1);
    e.EtapeReprise = 1;
  }
  while (e.NoEtape <= e.NbEtapes && !platform::endRequested()) {
    const int16_t kind = e.ListeJeux.value(e.NoEtape);
    const auto forme = formesExercices().find(kind);
    if (forme == formesExercices().end() || !blocPrésent(e, e.NoEtape)) {
      platform::MsgBox(QString::fromUtf8(textes::kExerciceAbsent), platform::vbOKOnly | platform::vbInformation,
                       QStringLiteral("Melkavi"));
      // A skipped step counts as passed, so a module whose last step is missing still ends as
      // finished.
      ++e.NoEtape;
      continue;
    }
    const int16_t avant = e.NoEtape;
    forme->second();
    // Reads the flag and clears it in one go, so it cannot end the next module too.
    if (std::exchange(e.Echappé, false))
      return;
    if (e.EtatDémo == 3) {   // the demonstration plays one exercise
      e.EtatDémo = 1;
      e.oublieFautes();
      e.ArrêtElève = 0;
      return;
    }
    if (e.ArrêtElève == 1 || e.NoEtape == avant)
      break;
  }
  // With 6 steps, leaving at NoEtape 4 becomes a stop that bilanDeModule can record; 7 means that
  // the module is finished.
  if (e.NoEtape <= e.NbEtapes)
    e.ArrêtElève = 1;
  if (!platform::endRequested())
    montreRésultats();
}

} // namespace melkavi
