#include "toutfaireinfos.h"

#include "apparence.h"
#include "imprimetexte.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/controls.h"
#include "platform/messagebox.h"

#include <algorithm>
#include <cmath>

namespace vantelo::admin {

using platform::QBColor;
using platform::RGB;

namespace {

const QColor kOrange = RGB(255, 128, 0);

// Extra heights of the buttons whose caption needs more than one line, in
// design twips: the multiple of the button's height, and the twips added.
struct Hauteur {
  int fois;
  double plus;
};

Hauteur hauteurDe(int i) {
  switch (i) {
  case 1:
    return {1, 270};
  case 13:
    return {1, 180};
  case 16:
  case 17:
    return {2, 90};
  case 0:
  case 3:
  case 4:
  case 19:
  case 20:
  case 21:
    return {1, 0};
  default:
    return {1, 90};
  }
}

// Rounded to the nearest whole number, halves to the even one.
double arrondi(double v) { return std::nearbyint(v); }

// Where the screen is proportionally wider than the design, the font
// follows the height ratio and the buttons' widths the smaller width ratio:
// a caption that would need more room than its button gives gets a smaller
// size, so that it shows whole.
void rapetisseÀSaPlace(platform::Label& bouton) {
  auto tient = [&bouton] {
    const auto vue = platform::captionLines(bouton);
    const bool assezLarge = std::all_of(vue->widths.begin(), vue->widths.end(),
                                        [&vue](int w) { return w <= vue->box.width(); });
    return assezLarge && int(vue->lines.size()) * vue->lineHeight <= vue->box.height();
  };
  while (!tient() && bouton.FontSize() > 6)
    bouton.setFontSize(bouton.FontSize() - 0.75);
}

} // namespace

ToutFaireInfos::ToutFaireInfos() : platform::Form(QStringLiteral("ToutFaireInfos")) {
  dessine();
  relieÉvénements();
}

void ToutFaireInfos::dessine() {
  setCaption(QStringLiteral("Tout ce que vous pouvez faire"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(vbCyan);
  platform::Label& bouton = lblCmd[0];
  bouton.Move(120, 120, 1935, 255);
  boutonÉtiquette(bouton, QString(), 8.25);
  couleurs(bouton, vbYellow, vbBlue);
  bouton.setBorderStyle(1);
  bouton.setWordWrap(true);
  lblExplic.Move(4320, 0, 4935, 975);
  platform::setFont(lblExplic, kArial, 9, false, true);
  couleurs(lblExplic, vbYellow, kMarine);
  lblExplic.setAlignment(platform::vbCenter);
  fraInfos.Move(4320, 960, 4935, 6015);
  fraInfos.setCaption(QStringLiteral("Informations"));
  couleurs(fraInfos, kOrange, Qt::black);
  txtInfos.setMultiLine(true);
  txtInfos.setScrollBars(platform::TextBox::vbVertical);
  txtInfos.setLocked(true);
  txtInfos.Move(120, 240, 4695, 5175);
  platform::setFont(txtInfos, kArial, 6.75);
  lblCmdImpInfos.Move(1920, 5520, 1215, 375);
  boutonÉtiquette(lblCmdImpInfos, QStringLiteral("Imprimer"), 14.25);
  couleurs(lblCmdImpInfos, kOrange, vbBlue);
  lblCmdRetour.Move(240, 6600, 1935, 495);
  boutonÉtiquette(lblCmdRetour, QStringLiteral("<<< Retour"), 18);
  couleurs(lblCmdRetour, vbCyan, vbBlue);
}

void ToutFaireInfos::relieÉvénements() {
  lblCmd.Click = [this](int i) { lblCmd_Click(i); };
  lblCmd.MouseMove = [this](int i, int, int, double, double) { lblCmd[i].setBackColor(QBColor(12)); };
  lblCmdImpInfos.Click = [this] { lblCmdImpInfos_Click(); };
  lblCmdImpInfos.MouseMove = [this](int, int, double, double) { lblCmdImpInfos.setBackColor(QBColor(14)); };
  lblCmdRetour.Click = [this] { lblCmdRetour_Click(); };
  lblCmdRetour.MouseMove = [this](int, int, double, double) { lblCmdRetour.setBackColor(QBColor(12)); };
  const auto imprimerAuRepos = [this](int, int, double, double) { lblCmdImpInfos.setBackColor(QBColor(9)); };
  fraInfos.MouseMove = imprimerAuRepos;
  txtInfos.MouseMove = imprimerAuRepos;
}

void ToutFaireInfos::Form_MouseMove(int, int, double, double) {
  for (int i = 0; i < kNbSujets && lblCmd.exists(i); ++i)
    lblCmd[i].setBackColor(QBColor(9));
  lblCmdRetour.setBackColor(QBColor(9));
}

void ToutFaireInfos::Form_Load() {
  common::AdapteEcran(*this, 1, common::scaling::kLauncher);
  lblExplic.setCaption(kLF + QStringLiteral("Voici, rapidement exposées, les plus utiles fonctions que vous pourrez utiliser.") +
                       kLF + QStringLiteral("Il vous sera indiqué où vous pourrez les activer."));
  placeBoutons();
}

// Column 1 holds topics 0 to 14, column 2 topics 15 to 21, each button
// under the one before it; the gaps keep their twips on every screen.
void ToutFaireInfos::placeBoutons() {
  const platform::Label& premier = lblCmd[0];
  const double taille = arrondi(premier.FontSize());
  const double m = arrondi(premier.Height());
  for (int i = 0; i < kNbSujets; ++i) {
    platform::Label& b = lblCmd.Load(i);
    b.setFontSize(taille - 2);
    b.setCaption(Légende(i));
    const Hauteur h = hauteurDe(i);
    b.setHeight(h.fois * m + h.plus * common::RapportY);
    rapetisseÀSaPlace(b);
    const double gauche = i < 15 ? premier.Left() : premier.Left() + premier.Width() + 300;
    if (i == 15)
      b.Move(gauche, premier.Top());
    else if (i > 0)
      b.Move(gauche, lblCmd[i - 1].Top() + lblCmd[i - 1].Height() + 90);
    b.setVisible(true);
  }
}

void ToutFaireInfos::lblCmd_Click(int index) {
  txtInfos.setText(Texte(index));
  txtInfos.setSelStart(0);
}

void ToutFaireInfos::lblCmdImpInfos_Click() {
  const QString texte = txtInfos.Text();
  if (texte.isEmpty()) {
    platform::MsgBox(QStringLiteral("Il n'y a rien à imprimer."), platform::vbOKOnly | platform::vbExclamation,
                     QStringLiteral("PAS D'IMPRESSION"));
    return;
  }
  if (!ImprimantePrête())
    return;
  ImprimeLignes(LignesDuTexte(texte), {QStringLiteral("arial"), 10, {}}, &txtInfos);
}

void ToutFaireInfos::lblCmdRetour_Click() { Unload(); }

} // namespace vantelo::admin
