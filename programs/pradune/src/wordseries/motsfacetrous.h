#pragma once
// MotsFaceTrous, "Les mots en face des trous": a grid of letters and a mask
// whose cells cover a letter, show it through a hole, or neither. The pupil
// places the mask, moves it cell by cell, turns it a quarter turn (square
// masks) or over, and checks the letters under the holes against the item's
// word; some items then ask for the word to be typed. Moves and checks cost
// credits when the visit is settled.
#include "pictureseries/cadre.h"

#include <QImage>
#include <QRect>
#include <vector>

namespace pradune {

struct BlocTrous {
  int16_t NColonnes = 0, NLignes = 0;
  QString Lettres;  // row after row; "_" a blank cell
  int16_t NColCache = 0, NLigCache = 0;
  QString MotifCache;  // "1" covers, "2" a hole, other: neither
  int16_t TailleAffichage = 3;
  QString BoutonsOfferts;
  int16_t TypeQuestion = 0;
  QString TxtQuestion;
  QRect ZoneQuestion;
  QString MotAttendu;
  int16_t NCoupsMax = 0;
  double NDéplacementsRéf = 1;
  QRect ZoneAide;
  int16_t SaisieRéponse = 0;
};

// Throws série::DonnéesInvalides.
BlocTrous lisBlocTrous(const QString& fichier, int n);

namespace trous {
// The letters that the holes of `motif` show with its top-left cell on
// cell `origine` of the grid: row by row, a blank for "_".
QString lettresVues(const BlocTrous& b, const QString& motif, int origine);
// The mask's codes after a quarter turn anticlockwise (square masks) and
// after turning it over.
QString quartDeTour(const QString& motif, int n);
QString retourne(const QString& motif, int colonnes, int lignes);
// Credits won by item n.
int gain(int n);
}  // namespace trous

class MotsFaceTrous : public CadreSérie {
public:
  MotsFaceTrous();

  platform::ControlArray<platform::Label> lblTx{this, "lblTx"};
  platform::ControlArray<platform::Label> lblCache{this, "lblCache"};
  platform::Frame fraBoutons{this, "fraBoutons"};
  platform::ControlArray<platform::PictureBox> picBoutons{this, "picBoutons", &fraBoutons};
  platform::Shape shaPourtour{this, "shaPourtour"};
  platform::Shape shaRond{this, "shaRond"};
  platform::Image imaVoir{this, "imaVoir", &fraBoutons};
  platform::Image ImaPlusMoins{this, "ImaPlusMoins", &fraBoutons};
  platform::Image imaHelp{this, "imaHelp", &fraBoutons};
  platform::Label lblInfoBouton{this, "lblInfoBouton", &fraBoutons};
  platform::Label lblQ{this, "lblQ"};
  platform::PictureBox PicQ{this, "PicQ"};
  platform::Image imaBidon{this, "imaBidon"};
  platform::Label lblScore{this, "lblScore", &fraDuBas};
  platform::Label lblNDéplacements{this, "lblNDéplacements", &fraScoreGén};
  platform::Label lblTauxRalentis{this, "lblTauxRalentis", &fraScoreGén};
  platform::Frame fraFin{this, "fraFin"};
  platform::Label lblFin{this, "lblFin", &fraFin};
  platform::TextBox txtRép{this, "txtRép", &fraFin};
  platform::Image ima{this, "ima", &fraFin};
  platform::Image imaJuste{this, "imaJuste", &fraFin};
  platform::Image imaNon{this, "imaNon", &fraFin};
  platform::Image imaSuite{this, "imaSuite", &fraFin};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyUp(int& keyCode, int shift) override;
  void Form_DragDrop(platform::Control* source, double x, double y) override;

  void picBoutons_Click(int index);
  void ImaPlusMoins_MouseUp(int button);
  void imaHelp_Click();
  void imaVoir_Click();
  void txtRép_KeyPress(int& keyAscii);
  void imaStop_Click();
  void ima_MouseDown();
  void imaSuite_Click();

  const BlocTrous& bloc() const { return bloc_; }
  int16_t NCoups() const { return NCoups_; }
  int16_t NDéplacements() const { return NDéplacements_; }
  int Orientation() const { return Orientation_; }
  int origine() const { return origine_; }
  const std::vector<int>& EtatCases() const { return EtatCases_; }
  QString motif() const { return motif_; }

private:
  void LitDonnéesTrous();
  void PrépareGrille();
  void disposeGrille(double côté, double police);
  void poseCache();
  void déplace(int décalage, bool refusé);
  void EffaceCache();
  void ColoreCache();
  void PlaceCadre();
  void PlaceRepère();
  void AffCompteurs();
  void offreAide();
  void AffRésultat(int genre, const QString& texte);
  void approbation();
  void refus();
  void règlement();
  void gagne(int bonus);
  void BloqueBoutons();
  void DébloqueBoutons();

  BlocTrous bloc_;
  QString motif_;  // the mask's codes as it now lies
  int origine_ = 0;
  std::vector<int> EtatCases_;
  int16_t NCoups_ = 0;
  int16_t NDéplacements_ = 0;
  bool AideMontrée_ = false;
  bool posé_ = false;
  int Orientation_ = 0;
  double HautNon_ = 0;
  double HautJuste_ = 0;
};

}  // namespace pradune
