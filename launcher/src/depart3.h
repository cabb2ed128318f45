#pragma once
// The work-choice page of a signed-in pupil: one picture per program of
// "depart.fic" in a grid of four rows, the frame of the fourteen newer
// programs, the work the teacher imposed, the start of a program, and the
// pupil's own actions (class change, code change, own results, back home).
#include "depart0.h"

#include "common/programmes.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace vantelo {

inline const QString kListeDépart = QStringLiteral("depart.fic");

// The program list: its count, then a word and a state item per program.
// Throws platform::FileError when the file is missing or ends before its
// count, or when the count is not a number.
ListeDépart LitListeDépart(const QString& fichier = kListeDépart);

// The page holds places, pictures and subjects for 29 programs.
inline constexpr int kNbPlaces = common::kNbProgrammesGrille;

// Where grid picture i lies, from the place (L0, T0) of the first one, for
// pictures of W × H twips.
QPointF placeIcône(int i, double L0, double T0, double W = 1215, double H = 615);
// The cell of picture i in the picture sheet, in pixels of the sheet, and
// its subject.
QPoint celluleIcône(int i);
QString matièreIcône(int i);

class depart3 : public platform::Form {
  Q_OBJECT
public:
  depart3();

  // The cells of the page's picture buttons in the button sheet, in twips
  // of the sheet; each button takes its cell's size.
  static inline const QString kPlancheBoutons = QStringLiteral("iconesfl.bmp");
  static constexpr QRectF kCelluleRetour{15, 1065, 1860, 1005};
  static constexpr QRectF kCelluleTesRésult{15, 2130, 1695, 1440};
  static constexpr QRectF kCelluleChangerCode{3075, 45, 1530, 975};
  static constexpr QRectF kCelluleAnnuler{1995, 1500, 1185, 1200};
  static constexpr QRectF kCelluleSauveCode{3345, 1110, 1365, 1260};

  // The banner, the program grid and the subject under the mouse.
  platform::Label lblChoixExer{this, "lblChoixExer"};
  platform::Label lblBorne{this, "lblBorne"};
  platform::ControlArray<platform::PictureBox> picExer{this, "picExer"};
  platform::Label lblMatière{this, "lblMatière"};
  platform::PictureBox picBidon{this, "picBidon"};
  platform::PictureBox picBidon2{this, "picBidon2"};
  platform::CommandButton cmdVoirExDispo{this, "cmdVoirExDispo"};
  // The pupil's buttons.
  platform::PictureBox picRetour{this, "picRetour"};
  platform::PictureBox picTesRésult{this, "picTesRésult"};
  platform::PictureBox picChangerCode{this, "picChangerCode"};
  platform::Image ImaInfos{this, "ImaInfos"};
  platform::Label lblCmdChangerClasse{this, "lblCmdChangerClasse"};
  platform::Label lblCmdRetour{this, "lblCmdRetour"};
  // The newer programs.
  platform::Frame fraVanteloNew{this, "fraVanteloNew"};
  platform::Label lblInfoVanteloNew{this, "lblInfoVanteloNew", &fraVanteloNew};
  platform::Label lblCmdTesRésVT2{this, "lblCmdTesRésVT2", &fraVanteloNew};
  platform::Image ImaInfoVT2{this, "ImaInfoVT2", &fraVanteloNew};
  platform::Image imaVersBas{this, "imaVersBas", &fraVanteloNew};
  platform::ControlArray<platform::Label> lblCmdNew{this, "lblCmdNew", &fraVanteloNew};
  // The class change.
  platform::Frame fraChangerClasse{this, "fraChangerClasse"};
  platform::DirListBox dirClasseDestination{this, "dirClasseDestination", &fraChangerClasse};
  platform::Label lblInfoChangerClasse{this, "lblInfoChangerClasse", &fraChangerClasse};
  platform::Image ImaOkChangerClasse{this, "ImaOkChangerClasse", &fraChangerClasse};
  platform::Image imaFermerAutoriserChangeClasse{this, "imaFermerAutoriserChangeClasse", &fraChangerClasse};
  platform::TextBox txtNewNom{this, "txtNewNom", &fraChangerClasse};
  // The code change.
  platform::Frame fraChangerCodeS{this, "fraChangerCodeS"};
  platform::Label lblChangeCodeS{this, "lblChangeCodeS", &fraChangerCodeS};
  platform::TextBox txtChangeCodeS{this, "txtChangeCodeS", &fraChangerCodeS};
  platform::PictureBox picAnnuler{this, "picAnnuler", &fraChangerCodeS};
  platform::PictureBox picSauveCode{this, "picSauveCode", &fraChangerCodeS};

  // Form variables.
  QStringList MatièreIcône;
  int LancementEnCours = 0;
  int NbImposés = 0;
  int NbImposésNouveaux = 0;
  QString MasqueImposé;
  QString ClasseCible;      // the class the pupil moves to
  QString DossierCible;     // its folder

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // Building the page.
  void cmdVoirExDispo_Click();
  void ChargeTravailImposé();

  // Starting a program.
  void picExer_Click(int i);
  void lblCmdNew_Click(int k);
  void picExer_MouseMove(int i);
  void lblCmdNew_MouseMove(int k);
  void fraVanteloNew_MouseMove();

  // The pupil's own actions.
  void lblCmdChangerClasse_Click();
  void ImaOkChangerClasse_Click();
  void txtNewNom_KeyPress(int& KeyAscii);
  void imaFermerAutoriserChangeClasse_Click();
  void picChangerCode_Click();
  void txtChangeCodeS_KeyPress(int& KeyAscii);
  void picSauveCode_Click();
  void picAnnuler_Click();
  void picTesRésult_Click();
  void lblCmdTesRésVT2_Click();
  void picRetour_Click();
  void ImaInfos_Click();
  void imaVersBas_MouseUp(int button);

private:
  void dessine();
  void dessineChangements();
  void relieÉvénements();
  void relieChangements();
  void litPermisChangeClasse();
  void construitGrille();
  void construitNouveautés();
  void dessineIcône(int i, const QImage& partie, const QPoint& origine);
  void marqueIcône(int i);
  void peintBouton(platform::PictureBox& bouton, const QRectF& cellule);
  void aplatitNouveautés();
  void lance(const QString& mot, const QString& absent);
  void déplaceVers(const QString& nouveauNom, const QString& suite);
  void quitteLaPage();
};

} // namespace vantelo
