#pragma once
// What the seven letter-level exercises share on the exercise frame: an
// instruction line, "Suite" that starts the first item, a right answer's
// box "Exact" whose "Suite" brings the next item (or the end box), a wrong
// answer's box whose "Fermer" leaves the same item. Where the exercise
// records errors, an item's word counts once, at its first wrong answer.
#include "exercises/cadre.h"

#include "platform/controlarray.h"

namespace melkavi {

class ExerciceLettres : public CadreExercice {
public:
  ExerciceLettres(const QString& nom, const QString& légende, bool noteLesFautes);

  void picSuite_Click();

  int item() const { return item_; }

  // Design tops of the letter forms' word, letter boxes, definition and
  // answer. The answer ends above the top of the box that judges it, so
  // that the pupil still sees what was typed.
  static constexpr double kHautMot = 1200, kHautLettres = 2040, kHautDéf = 2880, kHautRéponse = 4005;
  // The longest word the letter boxes show on the instruction's width (the
  // boxes narrow past fifteen letters, down to a width still holding one).
  static constexpr int kLettresMax = 20;
  int faits() const { return faits_; }

protected:
  virtual int nbItems() const = 0;
  virtual void montreItem() = 0;
  // The word of the current item, which a wrong answer records.
  virtual QString motDeItem() const = 0;
  // After "Fermer" on a wrong answer (the memory exercise shows its word again).
  virtual void réessaie() {}

  void juste(const QString& message);
  void faux(const QString& message, const QString& titre = QStringLiteral("Erreur"));
  void ouiMessage(int16_t état) override;
  std::pair<int, int> score() const override { return {faits_, nbItems()}; }
  bool enJeu() const { return enJeu_ && !boîteAffichée(); }

  // The working controls and every letter box, which the box freezes too.
  static std::vector<platform::Control*> avecLettres(std::vector<platform::Control*> commandes,
                                                     platform::ControlArray<platform::Label>& boîtes);
  // The word's letters in boxes side by side, centred on the screen's width;
  // a word wider than the instruction at the designed width gets narrower
  // boxes.
  void montreLettres(platform::ControlArray<platform::Label>& boîtes, const QString& lettres);

  int item_ = 0, faits_ = 0;
  bool enJeu_ = false;

private:
  const bool noteLesFautes_;
  double largeurLettre_ = 0;
};

// The letter boxes' look (white, Arial 20 bold, centred).
void dessineLettre(platform::Label& lettre);
// A yellow answer box.
void dessineRéponse(platform::TextBox& réponse);
// A large word, white on the dark blue.
void dessineMot(platform::Label& mot);
// A yellow text on the dark blue, for a definition or a hint.
void dessineDéfinition(platform::Label& déf);

} // namespace melkavi
