/*
 * Turns the pupil's MELKAVI item into a starting point, and a finished, stopped or revised module
 * back into that item. choisitDépart completes the item, compares its marks with the class
 * settings and reads module and step by work mode. recommenceImposé and choisitModuleLibre record
 * the pupil's answer to what it offered. bilanDeModule writes the positions that the next
 * choisitDépart will read, so both sides must agree on position and base for each mode. Nothing
 * here writes to disk: callers save the item.
 */
#include "progression.h"

#include "items/melkavi.h"
#include "platform/files.h"

namespace melkavi {
namespace {

using namespace items::melkavi;

bool dansLeCours(const Etat& e, int n) { return n >= 1 && n <= e.param.NbModules; }

// An empty setting counts as 'A', so a mark never set matches an item whose mark is still 'A' and
// causes no reset.
QChar premier(const QString& texte) { return texte.isEmpty() ? QChar(u'A') : texte.at(0); }

// Modes 0 and 1: the module at `pos`, its step after it, "B" at `fini`
// once all are done.
Départ automatique(const Etat& e, int pos, int fini) {
  const QString& item = e.départ.ChaîneProgrès;
  // The finished mark is tested first because moduleSuivant leaves the last module's number in
  // place when it writes 'B'.
  if (caractère(item, fini) == u'B')
    return {Départ::ToutFini, 0, 0};
  const int n = valeur(item, pos, 64);
  const int s = valeur(item, pos + 1, 64);
  if (!dansLeCours(e, n))
    return {Départ::Module, 1, 1};
  return {Départ::Module, int16_t(n), int16_t(std::max(s, 1))};
}

// The step of the current mode, where a stop keeps it.
int positionÉtape(int16_t mode) {
  // Modes 0, 1 and 3 keep the step right after the module. Mode 2 has a place of its own, since
  // its module comes from the settings.
  switch (mode) {
  case 0: return kPosModeAuto + 1;
  case 1: return kPosModeDépart + 1;
  case 2: return kPosEtapeImposé;
  default: return kPosModeChoisi + 1;
  }
}

// Mode 0 or 1 after module n: the next, or "B" after the last.
void moduleSuivant(Etat& e, QString& item, int pos, int fini) {
  // With 40 modules, ending module 12 writes 13 and step 'A'; ending module 40 writes just 'B' at
  // fini.
  if (e.NoModule < e.param.NbModules) {
    écritValeur(item, pos, 64, e.NoModule + 1);
    écrit(item, pos + 1, u'A');
  } else {
    écrit(item, fini, u'B');
  }
}

QString numéro(int n) { return platform::numberText(n); }

} // namespace

Départ choisitDépart(Etat& e) {
  QString& item = e.ChaîneMelkavi();
  item = complété(item);
  const ParamClasse& p = e.param;
  switch (p.ModeTravail) {
  case 0:
    return automatique(e, kPosModeAuto, kPosToutFaitAuto);
  case 1: {
    bool àSauver = false;
    // A mark that differs from the class's restarts the pupil at the teacher's module. Storing the
    // new mark makes the reset happen once: the next start finds them equal. àSauver tells the
    // caller that the item changed.
    if (caractère(item, kPosMarqueDépart) != premier(p.MarqueDépart)) {
      écrit(item, kPosModeDépart, premier(p.ModuleDépart));
      écrit(item, kPosModeDépart + 1, u'A');
      écrit(item, kPosToutFaitDépart, u'A');
      écrit(item, kPosMarqueDépart, premier(p.MarqueDépart));
      àSauver = true;
    }
    Départ d = automatique(e, kPosModeDépart, kPosToutFaitDépart);
    d.àSauver = àSauver;
    return d;
  }
  case 2: {
    bool àSauver = false;
    if (caractère(item, kPosMarqueImposé) != premier(p.MarqueImposé)) {
      écrit(item, kPosImposéFini, u'A');
      écrit(item, kPosEtapeImposé, u'A');
      écrit(item, kPosMarqueImposé, premier(p.MarqueImposé));
      àSauver = true;
    }
    int n = valeur(p.ModuleImposé, 1, 64);
    if (!dansLeCours(e, n))
      n = 1;
    // The module number is returned for a finished module too, so that the caller can offer to
    // start it again.
    const Départ::Cas cas = caractère(item, kPosImposéFini) == u'B' ? Départ::ImposéFini : Départ::Module;
    return {cas, int16_t(n), int16_t(std::max(valeur(item, kPosEtapeImposé, 64), 1)), àSauver};
  }
  default: {
    const int n = valeur(item, kPosModeChoisi, 65);
    // In mode 3 'A' means that no module is begun, hence base 65 here where the other modes use
    // 64.
    if (caractère(item, kPosModeChoisi) == u'A' || !dansLeCours(e, n))
      return {Départ::Choisir, 0, 0};
    return {Départ::Reprendre, int16_t(n), int16_t(std::max(valeur(item, kPosModeChoisi + 1, 65), 1))};
  }
  }
}

// The mark of the imposed module stays as it is, so the next choisitDépart does not take this
// restart for a new setting.
void recommenceImposé(Etat& e) {
  écrit(e.ChaîneMelkavi(), kPosImposéFini, u'A');
  écrit(e.ChaîneMelkavi(), kPosEtapeImposé, u'A');
}

void choisitModuleLibre(Etat& e, int16_t n) {
  écritValeur(e.ChaîneMelkavi(), kPosModeChoisi, 65, n);
  écritValeur(e.ChaîneMelkavi(), kPosModeChoisi + 1, 65, 1);
}

QString bilanDeModule(Etat& e) {
  QString& item = e.ChaîneMelkavi();
  item = complété(item);
  QString message;
  const QString module = numéro(e.NoModule) + QStringLiteral(" (") + e.TitreModule + QStringLiteral(").");
  // A revision is tested before a stop: its end takes its words off the waiting list and moves no
  // module position.
  if (e.ModeRévision == 1) {
    retireMotsEnAttente(item, e.MotsAEcrire);
    message = QStringLiteral("Tu as terminé cette révision.");
    e.ModeRévision = 2;
  } else if (e.ArrêtElève == 1) {
    const int16_t mode = e.param.ModeTravail;
    // The base must be the one choisitDépart reads with: 65 in mode 3, else 64.
    écritValeur(item, positionÉtape(mode), mode == 3 ? 65 : 64, e.NoEtape);
    message = QStringLiteral("Tu as arrêté le module No") + module +
              QStringLiteral("\nTu pourras le reprendre plus tard, là où tu l'as laissé.");
  } else {
    switch (e.param.ModeTravail) {
    case 0: moduleSuivant(e, item, kPosModeAuto, kPosToutFaitAuto); break;
    case 1: moduleSuivant(e, item, kPosModeDépart, kPosToutFaitDépart); break;
    case 2:
      écrit(item, kPosImposéFini, u'B');
      // Module 1 falls on kPosPremierModuleFini itself; the test keeps a number beyond the
      // reserved range from overwriting other fields.
      if (e.NoModule >= 1 && kPosPremierModuleFini - 1 + e.NoModule <= kPosDernierModuleFini)
        écrit(item, kPosPremierModuleFini - 1 + e.NoModule, u'B');
      écrit(item, kPosEtapeImposé, u'A');
      break;
    default:
      écrit(item, kPosModeChoisi, u'A');
      écrit(item, kPosModeChoisi + 1, u'A');
      break;
    }
    message = QStringLiteral("Tu as terminé le module No") + module;
  }
  // This comes after retireMotsEnAttente, so a word misspelt again during the revision goes back
  // on the waiting list. Emptying the errors keeps them from being added twice.
  if (e.NbFautesElève > 0) {
    ajouteMotsEnAttente(item, e.FautesElève);
    e.FautesElève.clear();
    e.NbFautesElève = 0;
  }
  return message;
}

} // namespace melkavi
