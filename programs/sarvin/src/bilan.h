#pragma once
// The judgement of a finished problem for the results page: the bands of
// moves against the problem's thresholds and the errors the teacher allows,
// the next work, the progress item moved on by the work mode, and the list
// of the next problems of every mode.
#include <QString>

#include <array>
#include <cstdint>

namespace sarvin {

struct Réglages;

// What the page knows of the problem just finished.
struct ProblèmeFini {
  QString CodePb;
  int16_t RangModulePb = 0;
  int16_t RangPb = 0;
  int16_t CoupsJoués = 0;
  std::array<QString, 3> PbSuivant;
  std::array<int16_t, 3> CoupsPb{};
};

struct Bilan {
  QString texte;              // the left panel
  QString TravailSuivant;
  bool avance = false;        // the item moves on (a good result, not the end)
  bool ModuleRéussi = false;
  QString CodePb;             // as the one-problem mode names it
  int16_t RangModulePb = 0;
};

// The judgement; the problem's code and module as the one-problem mode
// gives them.
Bilan JugeProblème(const ProblèmeFini& p, const Réglages& r);

// The item after a good result, by the work mode; RangPb moves on. The
// pupil's-choice group is not added once the item is too long: `plein`
// then says so. Moves beyond the item's characters are clamped.
struct Avancée {
  QString item;
  bool plein = false;
};
Avancée AvanceItem(const QString& item, ProblèmeFini& p, const Réglages& r);

// The right panel: the next problem of the automatic mode and of each module.
QString ProchainsProblèmes(const QString& item, const Réglages& r);

} // namespace sarvin
