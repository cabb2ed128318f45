#pragma once
// The teacher's panel of the find-the-tense game, "Paramètres pour
// <Ostrevi >": the class's work mode, imposed module, minimum number of
// sentences, success percentage and whether the game is forbidden. Both
// programs that show the game carry it on their teacher's form; the host
// writes the settings file.
#include "platform/controlarray.h"
#include "platform/controls.h"

#include <cstdint>
#include <functional>

namespace trouvetemps {

// The class's five settings of the game, as the settings file keeps them.
struct RéglagesOstrevi {
  int16_t mode = 0;           // a Mode of jeu.h
  int16_t moduleImposé = 0;   // 0 to 12
  int16_t minPhrases = 20;    // 10 to 40
  int16_t pourCent = 80;      // 60 to 100
  int16_t interdit = 0;       // 1: the class may not play
  bool operator==(const RéglagesOstrevi&) const = default;
};

// How the host shows the panel: the conjugation program offers to forbid
// the game and writes its numbers with the blank of a positive number; the
// find-the-tense program does neither and its summary has no heading.
struct VarianteParam {
  bool interdiction = true;   // the box "Interdire <Ostrevi?>" and its help
  bool blancDevant = true;    // " 20" in the boxes and the summary
  bool titreMode = true;      // "1- Mode de travail : " before the mode
};

class ParamOstrevi {
public:
  // The panel on the host's form, hidden.
  explicit ParamOstrevi(platform::Form* form, VarianteParam variante = {});
  ParamOstrevi(const ParamOstrevi&) = delete;
  ParamOstrevi& operator=(const ParamOstrevi&) = delete;

  // Shows the panel on the class's settings, centred on the form above
  // `basDispo` (the top of the host's leave picture).
  void ouvre(const RéglagesOstrevi& réglages, double basDispo);
  // The settings as the panel holds them.
  const RéglagesOstrevi& réglages() const { return réglages_; }

  // The host writes the settings confirmed and says whether it could; a
  // refusal leaves the panel on the settings it opened with.
  std::function<bool(const RéglagesOstrevi&)> enregistre;
  // The return picture: the panel is hidden, the host shows its hub.
  std::function<void()> retour;

  platform::Frame fraParamOstrevi;
  platform::Frame fraModeTravOstrevi;
  platform::ControlArray<platform::OptionButton> optModeTravOstrevi;
  platform::ListBox lstModulesOstrevi;
  platform::Label imaInfoModeTravOstrevi;
  platform::Label lblNminOstrevi;
  platform::ComboBox cmbNQMinOstrevi;
  platform::Label lblPourCentOstrevi;
  platform::ComboBox cmbPourCentOstrevi;
  platform::CheckBox chkInterdireOstrevi;
  platform::Label imaInfoParamOstrevi2;
  platform::Label lblSauveParamOstrevi;
  platform::Label imaRetourParamOstrevi;

  void optModeTravOstrevi_Click(int index);
  void lstModulesOstrevi_Click();
  void lblSauveParamOstrevi_Click();
  void imaRetourParamOstrevi_Click();
  void imaInfoModeTravOstrevi_Click();
  void imaInfoParamOstrevi2_Click();

private:
  void dessine();
  void relieÉvénements();
  QString résumé() const;

  QString nombre(int n) const;

  platform::Form& form_;
  VarianteParam variante_;
  RéglagesOstrevi réglages_;
};

} // namespace trouvetemps
