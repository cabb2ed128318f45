#pragma once
// Kerta9, exercise 7 "Phrases mélangées": two to four sentences written in
// columns, one word a row, the words of each row mixed between the columns
// but the first. The pupil rebuilds the sentences one after the other by
// clicking, row after row, the word of the sentence being rebuilt; the last
// sentence of a group is not asked. A timer counts a late answer for every
// full period without a click.
#include "exercises/cadre.h"

#include "platform/controlarray.h"

#include <array>

namespace kerta {

inline constexpr int kLignesGrille = 20;
inline constexpr int kMaxPhGroupe = 4;
inline const QString kCaseVide = QStringLiteral("      ");

struct RéglageGroupes {
  int NbPhGroupe;
  int Délai;      // milliseconds of a waiting period
};
RéglageGroupes réglageGroupes(int16_t niveau);

// A group of sentences drawn from the series, and its grid.
struct Groupe {
  int NbPhGroupe = 0;
  std::array<QString, kMaxPhGroupe + 1> PhrasesGroupe;
  std::array<int, kMaxPhGroupe + 1> NbMotsPh{};
  // MotsGroupe[j][k]: word j of sentence k; six blanks below its last word.
  std::array<std::array<QString, kMaxPhGroupe + 1>, kLignesGrille + 1> MotsGroupe;
  // The grid column after column: column m, row j is (m − 1) × 20 + j.
  std::array<QString, kMaxPhGroupe * kLignesGrille + 1> Grille;
};
// Draws the group's sentences, no two beginning with the same three
// characters while the pool has another (when every sentence left begins
// like one of the group, the group takes it); counts them presented; puts
// the last back in the pool; mixes the rows below the first.
Groupe construitGroupe(Module& m, int nbPhGroupe);

class Kerta9 : public CadreExercice {
public:
  Kerta9();

  platform::ControlArray<platform::TextBox> txtGrilMots{this, "txtGrilMots"};
  platform::TimerControl Timer1{this, "Timer1"};
  platform::Label lblAffPh{this, "lblAffPh"};
  platform::Label lblModeEmploi1{this, "lblModeEmploi1"};
  platform::Label lblModeEmploi2{this, "lblModeEmploi2"};
  platform::Label lblModeEmploi3{this, "lblModeEmploi3"};

  void Form_Activate() override;
  void VérifieCase(int index);
  void Timer1_Timer();

  RéglageGroupes réglage{};
  Groupe groupe;
  int PhEnCours = 0;
  int MotsTrouvés = 0;
  QString PhraseRefaite;
  // The word to click now.
  QString motAttendu() const;

protected:
  void BloqueCommandes() override;
  void DébloqueCommandes() override;
  void étape() override;
  Réponse réponse(bool oui, int16_t code) const override;
  void réponsePropre(bool oui, int16_t code) override;
  void avantÉtape() override;
  void focusAprèsReprise() override;
  QString queueScore() const override;

private:
  void AffModeEmploi();
  void AffGroupe();
  void OuvreLigne();
  void relanceTimer();
  void couleurLigne(int ligne);
  void commandes(bool actives);
  int nbCases() const { return réglage.NbPhGroupe * kLignesGrille; }
};

} // namespace kerta
