#pragma once
// MotsEnTas, "Mots en tas": a short text is shown word by word in the left
// half, each word coloured by its nature, with one slot per word at the
// mirror place in the right half. After a reading time the words fall into a
// heap and the pupil drags each back onto its slot. A right placement earns a
// credit, a wrong one costs two and slows the game down; clues cost credits.
// Credits belong to the text: below zero, the text starts again next time.
#include "pictureseries/cadre.h"

#include <QImage>
#include <QRect>
#include <QStringList>
#include <utility>
#include <vector>

namespace pradune {

// One text's block of the series data file.
struct BlocTas {
  QString NomImage;
  QRect ZoneImage;  // width 0: no picture
  QString TexteComplet;
  QStringList natures;  // one code per token
  int16_t NPlacer = 0;  // right placements that finish the text
  int16_t OptionCouleur = 0;
  float DuréeLecture = 0;
  int16_t CréditsTexte = 0;
  int16_t DépartMinuté = 0;
  int16_t LongueurRécriture = 0;
  std::vector<std::pair<int, QString>> aides;  // token position, help text
};

// Throws série::DonnéesInvalides.
BlocTas lisBlocTas(const QString& fichier, int n);

namespace tas {
inline constexpr int kMotsMax = 101;
// The name the nature clue gives, empty for a code outside the table.
QString natureComplète(const QString& code);
bool natureConnue(const QString& code);
// How many points a slot's font is smaller than its word's.
int réductionCases(int nbMots);
// How many word-heights above the bottom frame the k-th drawn word lands.
int couche(int k);
// The rate of one text, and the running rate after text n (n from 1).
int tauxDuTexte(int nbMots, int erreurs);
int tauxMoyen(int n, int tauxAvant, int tauxTexte);
}  // namespace tas

class MotsEnTas : public CadreSérie {
public:
  MotsEnTas();

  platform::ControlArray<platform::Label> lblMot{this, "lblMot"};
  platform::ControlArray<platform::Label> lbl2Mot{this, "lbl2Mot"};
  platform::Label lblGabarit{this, "lblGabarit"};
  platform::PictureBox PicImage{this, "PicImage"};
  platform::PictureBox picSablier{this, "picSablier"};
  platform::LineControl lineSéparation{this, "lineSéparation"};
  platform::Label lblGo{this, "lblGo"};
  platform::ListBox lstIndices{this, "lstIndices"};
  platform::Frame fraEcrireMot{this, "fraEcrireMot"};
  platform::TextBox txtEcrireMot{this, "txtEcrireMot", &fraEcrireMot};
  platform::Image ImaStopEcrire{this, "ImaStopEcrire", &fraEcrireMot};
  platform::Label lblTxtRevu{this, "lblTxtRevu"};
  platform::Image imaHelp{this, "imaHelp", &fraDuBas};
  platform::Image imaInfo{this, "imaInfo", &fraDuBas};
  platform::PictureBox picAide{this, "picAide"};
  platform::Image imaNon{this, "imaNon"};
  platform::Image imaSuite{this, "imaSuite", &fraDuBas};
  platform::Label lblInf{this, "lblInf", &fraDuBas};
  platform::Label lblPiècesTrouvées{this, "lblPiècesTrouvées", &fraScoreGén};
  platform::Label lblTauxRalentis{this, "lblTauxRalentis", &fraScoreGén};
  platform::Label lblEffIndice{this, "lblEffIndice", &fraScoreGén};
  platform::Image imaBidon{this, "imaBidon"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_DragDrop(platform::Control* source, double x, double y) override;

  void lblGo_Click();
  void lblmot_MouseDown(int index);
  void lblmot_MouseUp(int index);
  void lblmot_DblClick(int index);
  void lbl2Mot_MouseMove(int index);
  void lbl2Mot_Click(int index);
  void lstIndices_Click();
  void txtEcrireMot_KeyPress(int& keyAscii);
  void ImaStopEcrire_Click();
  void imaHelp_Click();
  void lblTxtRevu_Click();
  void imaInfo_Click();
  void picAide_Click();
  void imaSuite_Click();
  void imaStop_Click();

  const BlocTas& bloc() const { return bloc_; }
  int16_t Crédits() const { return Crédits_; }
  int16_t NErreurs() const { return NErreurs_; }
  int16_t NPlacés() const { return NPlacés_; }
  int MotChoisi() const { return MotChoisi_; }
  bool Occupé() const { return Occupé_; }

private:
  void LitDonnéesTas();
  void PrépareTexte();
  void DisposeMots();
  bool placeLesMots();
  void montreLesMots();
  void Verrouille();
  void Déverrouille();
  void AffCompteurs();
  void créditsÉpuisés();
  void FinTexte();
  void commenceRécriture(int index);
  QString légendeCase(int k) const;
  bool ouvert() const;

  BlocTas bloc_;
  QImage images_;
  int16_t TauxRéussite_ = 0;
  int16_t Crédits_ = 0;
  int16_t NErreurs_ = 0;
  int16_t NPlacés_ = 0;
  int MotChoisi_ = -1;
  int CaseCourante_ = 0;
  QString AideCourante_;
  bool Occupé_ = false;
  bool fermé_ = false;
  int nbMots_ = 0;
  double HautNon_ = 0;
};

}  // namespace pradune
