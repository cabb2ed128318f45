#pragma once
// Pyramid1, "Pyramide 1" (kind 23): the pupil reads a word's definition,
// then sees its letters appear one by one in random cells of a triangle,
// which then fills with random letters; the word is rebuilt by clicking
// its letters in order. A wrong letter records the word once.
#include "cadre.h"

#include "platform/controlarray.h"

#include <QPointF>
#include <vector>

namespace melkavi {

// The layout of a word's pyramid: n − 1 rows, n(n − 1)/2 cells, each row
// one cell longer than the row above and centred under it.
namespace pyramide {
inline constexpr int kLettresMin = 3, kLettresMax = 13;
// The longest pause between two letters a block may ask for, in seconds.
inline constexpr float kDélaiMax = 5;
int nombreCases(int lettres);
// The top left corner of cell `i`, the top cell being at (gauche, haut).
QPointF placeCase(int i, double gauche, double haut, double largeur, double hauteur);
// The pause after the k-th letter (from 1) shown.
float pauseLettre(float délai, int k);
} // namespace pyramide

class Pyramid1 : public CadreExercice {
public:
  Pyramid1();

  platform::ControlArray<platform::Label> lblLet{this, "lblLet"};
  platform::ControlArray<platform::Label> lblMot{this, "lblMot"};
  platform::Label lblAide{this, "lblAide"};

  void picSuite_Click();
  void lblLet_Click(int k);

  QStringList MotsJeu;
  float DélaiLettres = 0;
  int16_t NbTrouvés = 0;
  int16_t NbLettresPlacées = 0;
  int16_t EtapeSuite = 0;
  int16_t NbCases = 0;
  std::vector<int16_t> CaseOccupée;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override;
  void ouiMessage(int16_t état) override;
  std::pair<int, int> score() const override { return {NbTrouvés, int(MotsJeu.size())}; }

private:
  void ConstruitPyramide();
  void RemplitPyramide();
  void motTrouvé();
  void avertit(const QString& texte, int couleur, int16_t état);
  QString mot() const { return MotsJeu.value(NbTrouvés); }
  bool anime_ = false;   // the letters are appearing
};

} // namespace melkavi
