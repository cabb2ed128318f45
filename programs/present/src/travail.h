#pragma once
// Travail, the conjugation exercise: twenty sentences, each missing the
// letters of a verb, which the pupil types one by one into a read-only box.
// Every key is judged at once; a wrong key never reaches the box and draws
// the help message of its position's code. The rule and the conjugation
// are offered at the price of the sentence's point; two rows of boxes show
// the sentences done and those done right.
#include "donnees.h"

#include "formeexercice.h"

#include <array>

namespace present {

inline constexpr int kPhrasesSérie = 20;

// The heading of a sentence: "Verbe manger au PRESENT", "Verbe finir à
// l'imparfait" (nothing after a verb ending in "sent").
QString EnTête(const QString& temps, const QString& verbe);

class Travail : public FormeExercice {
public:
  Travail();

  void Form_Activate() override;

  // The keys of the answer box.
  void txtRép2_KeyPress(int& keyAscii) override;
  void picAide_Click() override;
  void picVoirConj_Click() override;
  void lblCmdBoxOui_Click() override;

  // What the road and the tests read.
  const LignePhrase& phrase() const { return ligne_; }
  int Position() const { return Position_; }
  int NoPhrase() const { return NoPhrase_; }
  int RôleCadre() const { return RôleCadre_; }

private:
  void ChoisitPhrase();
  void AffichePhrase();
  void juge(QChar touche);
  void finDePhrase();
  void arrêteSurErreur(const QString& message);
  void versRésultats();

  Série série_;
  LignePhrase ligne_;
  int IndicePhrase_ = 0;
  int NoPhrase_ = 0;
  int Position_ = 1;
  int Faute_ = 0;
  std::array<bool, kPhrasesSérie + 1> Tirées_{};
  bool commencé_ = false;
};

} // namespace present
