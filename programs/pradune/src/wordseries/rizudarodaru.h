#pragma once
// Rizudarodaru, the text-construction game: a short text drawn as a picture
// with a gap in place of each word, a heap of word labels below a red line.
// The pupil drops each label on its gap or types the words that have no
// label; decoys fit no gap, and every wrong word costs a credit of the text.
// Decoding grids and the list of every word of the series help. Texts of
// level 2 to 4 then have a second stage: the words shown again, to be
// recoloured and resized by clicks until they match the title.
#include "pictureseries/cadre.h"
#include "wordseries/bloctexte.h"

#include <QImage>

namespace pradune {

class Rizudarodaru : public CadreSérie {
public:
  Rizudarodaru();

  platform::ControlArray<platform::PictureBox> picA{this, "picA"};
  platform::ControlArray<platform::PictureBox> picG{this, "picG"};
  platform::ControlArray<platform::Label> lblMots{this, "lblMots"};
  platform::LineControl lineErreur{this, "lineErreur"};
  platform::Image imaBidon{this, "imaBidon"};
  platform::Image imaBidon2{this, "imaBidon2"};
  platform::PictureBox picIll{this, "picIll"};
  platform::Frame fraEcrire{this, "fraEcrire"};
  platform::TextBox txtMot{this, "txtMot", &fraEcrire};
  platform::Image imaGrille{this, "imaGrille", &fraDuBas};
  platform::Frame fraGrille{this, "fraGrille"};
  platform::PictureBox picGrille{this, "picGrille", &fraGrille};
  platform::Image imaSuiteDécodage{this, "imaSuiteDécodage", &fraGrille};
  platform::Image imaFermerDécodage{this, "imaFermerDécodage", &fraGrille};
  platform::Image imaLexique{this, "imaLexique", &fraDuBas};
  platform::Frame fraLexique{this, "fraLexique"};
  platform::ListBox lstTsMots{this, "lstTsMots", &fraLexique};
  platform::Image imaPlusMoins{this, "imaPlusMoins", &fraDuBas};
  platform::Label lblInfo{this, "lblInfo", &fraDuBas};
  platform::Label lblNPts{this, "lblNPts", &fraScoreGén};
  platform::Label lblCréditsAuDépart{this, "lblCréditsAuDépart", &fraDuBas};
  platform::Frame fraFin{this, "fraFin"};
  platform::Label lblFin{this, "lblFin", &fraFin};
  platform::Image imaSuite{this, "imaSuite", &fraFin};
  platform::Image imaNon{this, "imaNon"};
  platform::ControlArray<platform::Label> lblJeu2{this, "lblJeu2"};
  platform::Label lblBidon{this, "lblBidon"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_DragDrop(platform::Control* source, double x, double y) override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblMots_MouseDown(int index);
  void lblMots_MouseUp(int index);
  void pica_MouseMove(int index);
  void pica_MouseUp(int index, int button);
  void txtMot_KeyPress(int& keyAscii);
  void fraEcrire_Click();
  void imaGrille_Click();
  void imaSuiteDécodage_Click();
  void imaFermerDécodage_Click();
  void imaLexique_Click();
  void fraLexique_Click();
  void ImaPlusMoins_MouseUp(int button);
  void imaSuite_Click();
  void imaStop_Click();
  void lblJeu2_MouseUp(int index, int button);

  // How the visit stands; FinTexte acts on it.
  enum État : int16_t {
    Jeu = 0,
    Quitter = 1,
    TexteComplet = 2,
    PlusDeCrédit = 5,
    Niveau1Réussi = 6,
    Jeu2 = 7,
    Jeu2Réussi = 8,
  };

  const BlocTexte& bloc() const { return bloc_; }
  int16_t Etat() const { return Etat_; }
  int16_t NbTrouvés() const { return NbTrouvés_; }
  int16_t GrilleCourante() const { return GrilleCourante_; }
  int16_t TailleTitre() const { return TailleTitre_; }
  bool MotEnMain() const { return MotEnMain_; }
  double ligneY() const { return lineErreur.Y1(); }

private:
  void PrépareTexte();
  void placeMot(int i);
  void placeDansLeTas(int i, double marge, int rangées);
  bool placeLibre(int i);
  bool recouvreLeTas(int i);
  void dessineCase(int g);
  void dessineTexte(platform::Surface& surface, const QRect& source);
  double enTwips(int pixels) const;  // pixels of the text picture
  void montreImage(int g);
  void VérifieMot(int g);
  void refuse(int g);
  void trouvé();
  void AffCrédits();
  void AffGrille();
  void avanceGrille();
  void FinTexte();
  void montreFin(double haut, const QString& texte);
  void créditsÉpuisés();
  void animationFinale();

  // ---- the second stage ----
  void PrépareJeu2();
  void clignoteTitre();
  void placeJeu2(int i, int& rangée);
  void disposeJeu2();
  void colore(int i);
  void dimensionne(int i);
  void VérifieJeu2();

  bool ouvert() const { return isLoaded(); }

  BlocTexte bloc_;
  QImage planche_;
  // How much the screen scaling has grown the heap labels' fonts. The text
  // picture and the heap's rows grow as much, so that they keep beside the
  // labels the proportions of the design screen.
  double agrandissement_ = 1;
  QImage texteAgrandi_;  // smoothed once, when the text is read
  double OrigineX_ = 0, OrigineY_ = 0;
  int16_t NbTrouvés_ = 0;
  int16_t Etat_ = Jeu;
  bool MotEnMain_ = false;
  int16_t MotGlissé_ = 0;
  int16_t CaseEcrite_ = 0;
  int16_t GrilleCourante_ = -1;
  int16_t TailleTitre_ = 0;
  bool préparé_ = false;
  bool vérifie_ = false;  // a typed word is being refused
};

}  // namespace pradune
