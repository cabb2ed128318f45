#pragma once
// ImagesEtMots, "Images et mots": each item is a picture cut into a grid of
// pieces, shuffled over a grid of the same shape on the left; the pupil
// drags each piece onto its cell of an empty grid on the right. Every piece
// also has a word side, cut from the twin picture beside it on the sheet,
// which a double click shows. In the first pass a wrong drop costs a credit
// and sets the piece aside; once every piece is placed or set aside, the
// errors are held against those the item allows: within them the set-aside
// pieces come back and the picture must be finished without a further
// error, beyond them (or at an error of that second pass) the picture is
// lost. A finished picture earns credits and moves the series on.
#include "pictureseries/cadre.h"

#include <QImage>
#include <QRect>
#include <vector>

namespace pradune {

// Pieces of the whole series (the score line's total).
inline constexpr int16_t kPiècesSérie = 622;

struct BlocImagesEtMots {
  QString fichier;
  QRect indice;  // the clue, in pixels of the picture file
  QRect image;   // the picture; its word side is as large, right beside it
  int16_t lignes = 1, colonnes = 1;
  int16_t bordure = 0;  // of the target grid's cells: 0 none, 1 single line
  int16_t erreursPermises = 0;
  int16_t compteurDépart = 0;  // pieces of the series' earlier pictures
  int16_t typeAide = 0;        // 0 none, 1 a text, 2 a part of the picture file
  QString texteAide;
  QRect zoneAide;
  int16_t effacement = 0;  // 1: each placed piece covers a part of the clue
  int16_t couleurEffacement = 0;

  int N() const { return lignes * colonnes; }
  QRect motsEnFace() const { return image.translated(image.width(), 0); }
};

// Throws série::DonnéesInvalides.
BlocImagesEtMots lisBlocImagesEtMots(const QString& fichier, int n);

class ImagesEtMots : public CadreSérie {
public:
  ImagesEtMots();

  platform::ControlArray<platform::PictureBox> picImaMél{this, "picImaMél"};
  platform::ControlArray<platform::PictureBox> picLettres{this, "picLettres"};
  platform::ControlArray<platform::PictureBox> picIma{this, "picIma"};
  platform::ControlArray<platform::PictureBox> picVide{this, "picVide"};
  platform::PictureBox PicIndice{this, "PicIndice"};
  platform::Image imabidon{this, "imabidon"};
  platform::Label lblPionsFaux{this, "lblPionsFaux"};
  platform::Frame fraPhase2{this, "fraPhase2"};
  platform::Label lblPhase2{this, "lblPhase2", &fraPhase2};
  platform::Image imaPhase2Non{this, "imaPhase2Non", &fraPhase2};
  platform::Image imaAide{this, "imaAide", &fraPhase2};
  platform::Image imaPhase2OK{this, "imaPhase2OK", &fraPhase2};
  platform::PictureBox picAide{this, "picAide", &fraPhase2};
  platform::Image imaNon{this, "imaNon", &fraPhase2};
  platform::Label lblScore{this, "lblScore", &fraDuBas};
  platform::Label lblPiècesTrouvées{this, "lblPiècesTrouvées", &fraScoreGén};
  platform::Label lblTauxRalentis{this, "lblTauxRalentis", &fraScoreGén};
  platform::Label lblEffIndice{this, "lblEffIndice", &fraScoreGén};

  void Form_Load() override;
  void Form_Activate() override;

  void picimamél_MouseDown(int index);
  void picimamél_DblClick(int index);
  void picLettres_Click(int index);
  void picVide_DragDrop(int index);
  void imaPhase2OK_Click();
  void imaPhase2Non_Click();
  void imaAide_Click();
  void imaStop_Click();

  enum Phase : int16_t { kPremièrePasse = 0, kPasseFinie = 1, kImageFinie = 2 };
  const BlocImagesEtMots& bloc() const { return bloc_; }
  int16_t phase() const { return phase_; }
  int16_t piècesPlacées() const { return placées_; }
  int16_t erreurs() const { return erreurs_; }
  int16_t erreursPermises() const { return permises_; }
  bool occupé() const { return occupé_; }
  // The piece that lies on scattered cell k.
  int pièceDeLaCase(int k) const { return cases_.at(k); }

private:
  void LitDonnéesImage();
  void PrépareImage();
  void mélange();
  void BilanErreurs();
  void AffCompteurs();
  void bonneDépose(int index);
  void metDeCôté();
  void erreurDeLaSecondePasse();
  void imageFinie();
  void rétrécitNon();
  void effaceUnIndice();
  void quitteSansFinir();

  BlocImagesEtMots bloc_;
  QImage planche_;
  std::vector<int> cases_;  // piece drawn for each scattered cell
  double PW_ = 0, PH_ = 0;
  int pièceTirée_ = -1;
  int16_t placées_ = 0;
  int16_t erreurs_ = 0;
  int16_t permises_ = 0;
  int16_t compteur_ = 0;  // pieces found in the series
  int16_t phase_ = kPremièrePasse;
  bool occupé_ = false;
  bool préparé_ = false;
  double HautNon_ = 0;
};

}  // namespace pradune
