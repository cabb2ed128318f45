#pragma once
// Fenêtres, "Ouvrons les fenêtres": each item is a scene cut from a picture
// sheet and a clue, a sentence or a small picture. The pupil clicks the
// window or windows the clue designates; a right click opens the window
// (the sheet's view behind it is drawn into the scene), a wrong one costs a
// credit, slows the game down and shows the refusal picture that shrinks
// away. The item ends well when every window is open, badly when the tries
// allowed are used up.
#include "pictureseries/cadre.h"

#include <QImage>
#include <QRect>
#include <QStringList>
#include <vector>

namespace pradune {

// Windows opened in the whole series so far, 0 to 58 (letter 2).
inline int16_t NFenOuvSérie = 0;
inline constexpr int16_t kNFenSérie = 58;

// One item's block; rectangles in pixels, the windows' relative to the scene.
struct BlocFenêtres {
  struct Fenêtre {
    QRect zone;     // where a click opens it
    QRect ouverte;  // the sheet's view that shows through it once open
    QRect dessin;   // where in the scene that view is drawn
  };
  QString NomImage;
  QRect ZoneImage;
  int16_t TypeIndice = 0;  // 1 a text, 2 a picture, other: no clue
  QString TxtIndice;
  QRect ZoneIndice;
  std::vector<Fenêtre> fenêtres;
  int16_t NCoupsMax = 0;
  // Texts of the steps: index k while k windows are open.
  QStringList TxtBonneRép, TxtErreur, TxtAide;
};

// Throws série::DonnéesInvalides.
BlocFenêtres lisBlocFenêtres(const QString& fichier, int n);

class Fenêtres : public CadreSérie {
public:
  Fenêtres();

  platform::PictureBox picImage{this, "picImage"};
  platform::Image imaBidon{this, "imaBidon"};
  platform::Label lblIndice{this, "lblIndice"};
  platform::PictureBox imaIndice{this, "imaIndice"};
  platform::Frame fraInfos{this, "fraInfos"};
  platform::Label lblInfos{this, "lblInfos", &fraInfos};
  platform::Image imaFermerInfos{this, "imaFermerInfos", &fraInfos};
  platform::Image imaNon{this, "imaNon"};
  platform::Label lblScore{this, "lblScore", &fraDuBas};
  platform::Label lblNFenOuv{this, "lblNFenOuv", &fraScoreGén};
  platform::Label lblTauxRalentis{this, "lblTauxRalentis", &fraScoreGén};
  platform::Image imaInfo{this, "imaInfo", &fraDuBas};
  platform::Image imaAide{this, "imaAide", &fraDuBas};
  platform::Image imaSuite{this, "imaSuite", &fraDuBas};
  platform::Label lblInf{this, "lblInf", &fraDuBas};

  void Form_Load() override;
  void Form_Activate() override;

  void picImage_MouseUp(int Button, int Shift, double X, double Y);
  void imaInfo_Click();
  void imaAide_Click();
  void imaFermerInfos_Click();
  void lblNFenOuv_Click();
  void lblTauxRalentis_Click();
  void imaSuite_Click();
  void imaStop_Click();

  const BlocFenêtres& bloc() const { return bloc_; }
  int16_t NFenOuvertes() const { return NFenOuvertes_; }
  int16_t NCoups() const { return NCoups_; }
  int16_t NErreurs() const { return NErreurs_; }

private:
  void LitDonnéesFenêtres();
  void AffImage();
  void AffCompteurs();
  void bonneRéponse(int fenêtre);
  void erreur();
  void refus();
  void rétrécitLaScène();
  void quitteCoupsÉpuisés();
  void montreInfos(const QString& titre, const QString& texte);
  void placeInfos();
  static QString texteDeLÉtape(const QStringList& textes, int k);

  BlocFenêtres bloc_;
  QImage planche_;
  std::vector<bool> ouverte_;
  int16_t NFenOuvertes_ = 0;
  int16_t NCoups_ = 0;
  int16_t NErreurs_ = 0;
  double HautNon_ = 0;
};

}  // namespace pradune
