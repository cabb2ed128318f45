#pragma once
// RectoVerso, "Recto Verso": each item shows 2 to 10 pictures cut from one
// sheet, each with a front and, in the sheet's row below, a back; a clue (a
// sentence or a small picture) designates some of them. Each click turns a
// picture over and is one play, within the item's limit; turning a picture
// to its back may show a word under it. OK judges the pictures that show
// their back: they must be exactly the item's pictures to turn. A right
// answer moves the series on, earns a credit and speeds the game up; each
// wrong picture costs a credit and slows it down.
#include "pictureseries/cadre.h"

#include <QImage>
#include <QRect>
#include <QStringList>
#include <vector>

namespace pradune {

// Right turnings in the whole series (the score line's total).
inline constexpr int16_t kRetournementsSérie = 56;

struct BlocRectoVerso {
  QString FichierPlanche;
  int16_t NImages = 0;
  QRect CadreImage;        // the front of picture 0, in pixels of the sheet
  int16_t TypeIndice = 0;  // 1 a sentence, 2 a picture, other: no clue
  QString TxtIndice;
  QRect ZoneIndice;
  int16_t NARetourner = 0;
  std::vector<int16_t> ARetourner;  // 1: must end on its back
  QStringList Légendes;             // the word under a picture turned to its back
  QStringList Explications;         // shown after a right answer; "0" first: none
  int16_t NCoupsMax = 0;
  int16_t FaceExplication = 0;  // 0 fronts, 1 backs in the explanation view
  QString Aide1;                // one wrong picture; "w": the item has no help
  QString Aide2;                // more than one

  bool aDesExplications() const;
  bool aDeLAide() const { return Aide1 != QLatin1String("w"); }
};

// Throws série::DonnéesInvalides, also for a number of pictures that has no
// layout (2, 3, 4, 5, 6, 8 or 10 only).
BlocRectoVerso lisBlocRectoVerso(const QString& fichier, int n);

class RectoVerso : public CadreSérie {
public:
  RectoVerso();

  platform::Frame fraPions{this, "fraPions"};
  platform::ControlArray<platform::PictureBox> picPions{this, "picPions", &fraPions};
  platform::Label lblPourClick{this, "lblPourClick", &fraPions};
  platform::Label lblQ{this, "lblQ"};
  platform::PictureBox picIndice{this, "picIndice"};
  platform::Image imaBidon{this, "imaBidon"};
  platform::Frame fraRép{this, "fraRép"};
  platform::Image imaNon{this, "imaNon", &fraRép};
  platform::Label lblFin{this, "lblFin", &fraRép};
  platform::Image imaPlusInfos{this, "imaPlusInfos", &fraRép};
  platform::Label lblScore{this, "lblScore", &fraDuBas};
  platform::Label lblNFenOuv{this, "lblNFenOuv", &fraScoreGén};
  platform::Label lblTauxRalentis{this, "lblTauxRalentis", &fraScoreGén};
  platform::Image imaOk{this, "imaOk", &fraDuBas};
  platform::Image imaInfo{this, "imaInfo", &fraDuBas};
  platform::Image imaAide{this, "imaAide", &fraDuBas};
  platform::Image imaSuite{this, "imaSuite", &fraDuBas};

  void Form_Load() override;
  void Form_Activate() override;

  void picPions_Click(int Index);
  void imaOk_Click();
  void imaPlusInfos_Click();
  void imaAide_Click();
  void imaInfo_Click();
  void imaStop_Click();
  void imaSuite_Click();

  const BlocRectoVerso& bloc() const { return bloc_; }
  int16_t NCoups() const { return NCoups_; }
  int16_t NErreurs() const { return NErreurs_; }
  int16_t NRetournementsJustes() const { return NRetournementsJustes_; }
  int16_t Face(int i) const { return Faces_.at(i); }

private:
  void LitDonnéesJeu();
  void PrépareJeu();
  void placePions(double w, double h);
  void AffCompteurs();
  void dessineFace(int i, int face);
  void montreRéponse();
  void bonneRéponse(double base);
  void mauvaiseRéponse(int manquantes, int enTrop);
  void limiteDépassée();
  void pénalité();
  void quitteLaSérie();

  BlocRectoVerso bloc_;
  QImage planche_;
  std::vector<int16_t> Faces_;
  int16_t NCoups_ = 0;
  int16_t NErreurs_ = 0;
  int16_t NRetournementsJustes_ = 0;
  double HautNon_ = 0;
  bool préparé_ = false;  // the item is set up once, at the first activation
  bool finie_ = false;    // the item has been judged or its limit passed
};

}  // namespace pradune
