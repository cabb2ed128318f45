#pragma once
// Labyrinthe: 35 mazes, each played twice. The pupil moves a yellow pawn
// with the arrow keys from the entry to the exit; inner walls are seen only
// once the pawn has bumped into them. In the exploration pass nothing is
// counted and the whole maze is shown at the exit. In the exit pass every
// bump costs a credit, the letters of a password lie in some cells and must
// be picked up, and at the exit the password lifts the barrier; the key
// presses, held against the maze's reference, give its points. When the
// credits run out the maze closes.
#include "pictureseries/cadre.h"
#include "pictureseries/dedale.h"

#include <QImage>
#include <memory>

namespace pradune {

class Labyrinthe : public CadreSérie {
public:
  Labyrinthe();

  platform::PictureBox picL{this, "picL"};
  platform::ControlArray<platform::TextBox> txtlett{this, "txtlett", &picL};
  platform::Image imaJuste{this, "imaJuste", &picL};
  platform::Image imaNon{this, "imaNon", &picL};
  platform::PictureBox picHelp{this, "picHelp"};
  platform::Image imaHelp{this, "imaHelp", &fraDuBas};
  platform::Image imaPlusMoins{this, "imaPlusMoins", &fraDuBas};
  platform::Label lblInf{this, "lblInf", &fraDuBas};
  platform::Frame fraScanner{this, "fraScanner"};
  platform::PictureBox picScanner{this, "picScanner", &fraScanner};
  platform::Label lblNPts{this, "lblNPts", &fraScoreGén};
  platform::Label lblCoupsJoués{this, "lblCoupsJoués", &fraScoreGén};
  platform::Label lblCréditsAuDépart{this, "lblCréditsAuDépart", &fraDuBas};
  platform::Frame fraFin{this, "fraFin"};
  platform::Label lblFin{this, "lblFin", &fraFin};
  platform::TextBox txtMotPasse{this, "txtMotPasse", &fraFin};
  platform::Image imaSuite{this, "imaSuite", &fraFin};
  platform::Image ima{this, "ima", &fraFin};
  platform::Label lblSortie{this, "lblSortie"};
  platform::Label lblAide{this, "lblAide"};
  platform::PictureBox picIndice{this, "picIndice"};
  platform::Image imabidon{this, "imabidon"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_DragDrop(platform::Control* source, double x, double y) override;

  void picL_KeyDown(int KeyCode);
  void imaHelp_Click();
  void picHelp_Click();
  void ImaPlusMoins_MouseDown(int Button);
  void ima_MouseDown();
  void txtMotPasse_KeyPress(int& KeyAscii);
  void imaSuite_Click();
  void imaStop_Click();

  // What ends the item.
  enum CodeFin : int16_t {
    kEnJeu = 0,
    kArrêtExploration = 1,
    kArrêtSortie = 3,
    kBarrièreLevée = 4,
    kCréditsÉpuisés = 5,
    kTerminé = 6,
    kExplorationFinie = 7,
  };
  const BlocLaby& bloc() const { return bloc_; }
  const Dédale& dédale() const { return *dédale_; }
  bool exploration() const { return Exploration_; }
  int16_t NCoups() const { return NCoups_; }
  int16_t NPoints() const { return NPoints_; }
  int16_t codeFin() const { return CodeFin_; }
  int16_t EtatSortie() const { return EtatSortie_; }
  double TailleCase() const { return TailleCase_; }
  int16_t Echelle() const { return bloc_.Echelle; }

private:
  void PrépareLaby();
  void calculeTailleCase();
  void placePicL();
  void ConstruitLaby();
  void DessineMurs();
  void DévoileLaby();
  void dessineMurs(platform::PictureBox& où, bool cachés, const QColor& couleur);
  void DessineSortie(const QColor& couleur);
  void DessinePion(QPoint cellule, int couleur);
  void placeLettres();
  void ramasse(QPoint cellule);
  void vérifieSortie();
  void premierIndice();
  void secondIndice();
  void montreImage(const QString& fichier, const QRect& zone);
  void scanne(QPoint cellule);
  void PerdCrédit();
  void AffCompteurs();
  void FinLaby();
  void compteLesPoints();
  void referme();
  void finDExploration();
  void placeFin();
  double coinLettre(int cellule) const;
  bool enJeu() const { return CodeFin_ == kEnJeu; }

  BlocLaby bloc_;
  std::unique_ptr<Dédale> dédale_;
  bool Exploration_ = true;
  int16_t NPoints_ = 0;
  int16_t NCoups_ = 0;
  int16_t EtatSortie_ = 0;
  int16_t CodeFin_ = kEnJeu;
  double TailleCase_ = 0;
  bool AideVisible_ = false;
  bool préparé_ = false;
};

}  // namespace pradune
