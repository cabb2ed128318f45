#pragma once
// Confetti (kind 24, isolatable as "CONFETTI"): the step's words in one row
// of letter cells, most letters erased at the start; yellow groups of
// letters come one after the other above the row, slid with the arrow keys
// and dropped with the space bar. A group dropped at its place fills its
// erased cells; anywhere else its hint shows. Nothing is recorded.
#include "cadre.h"

#include "platform/controlarray.h"

namespace melkavi {

class Confetti : public CadreExercice {
public:
  Confetti();

  platform::ControlArray<platform::Label> lblLet{this, "lblLet"};
  platform::ControlArray<platform::Label> lblCoulisse{this, "lblCoulisse"};

  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_KeyPress(int& keyAscii) override { keyAscii = 0; }
  void picSuite_Click();

  QStringList MotsJeu;
  QString LigneMasque;
  QStringList Groupes;
  QVector<int16_t> PlaceGroupe;
  QStringList MessageGroupe;
  int16_t Séparateur = 0;
  int16_t NbCoulisses = 0;
  QString LigneMots;
  int16_t NoGroupe = 0;
  int16_t PosGroupe = 0;
  double HautGroupe = 0;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::pair<int, int> score() const override { return {NoGroupe, int(Groupes.size())}; }

private:
  void MontreGroupe();
  // The rule of the game in the instruction band, on its pink.
  void MontreRègle();
  void placeGroupe();
  void lâche();
  // The keys act only on a group shown, with no box up and no hint coming.
  bool enJeu() const;
  bool commencé_ = false;
  bool indiceEnCours_ = false;
};

} // namespace melkavi
