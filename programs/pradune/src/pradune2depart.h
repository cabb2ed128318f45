#pragma once
// Pradune2Départ, the series menu: eight picture buttons cut from the sheet
// "imagesb.pdn", seven series of 35 games and the riddle board. A series
// that the pupil has finished is offered again from its first game; an
// unfinished one opens in its series form, once the menu has closed. The
// board opens over the menu, which stays open beneath it.
#include "formulaires.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <array>
#include <optional>

namespace pradune {

struct BoutonMenu {
  double top, left, width, height;  // on the board, in twips; never scaled
  double sx, sy;                    // its region of the sheet, of the same size
  const char* légende;              // shown under it while the mouse is over it
  // A series: its form and the first position of its group in the
  // progress string, then the box of a finished series. None: the board.
  std::optional<Formulaire> série;
  int début;
  const char* premièreLigne;
  const char* titre;
};

inline constexpr int kBoutonPlateau = 3;
extern const std::array<BoutonMenu, 8> kBoutons;

// The sheet and its region that is the board's background.
inline constexpr char kPlancheMenu[] = "imagesb.pdn";
inline constexpr double kLargeurChoix = 14010;
inline constexpr double kHauteurChoix = 8040;

class Pradune2Départ : public platform::Form {
public:
  Pradune2Départ();

  platform::Label lblConsigne{this, "lblConsigne"};
  platform::PictureBox picChoixJeu{this, "picChoixJeu"};
  platform::Label lblInfoBouton{this, "lblInfoBouton", &picChoixJeu};
  platform::ControlArray<platform::PictureBox> picBouton{this, "picBouton", &picChoixJeu};
  platform::Image imaStop{this, "imaStop"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picChoixJeu_Paint();
  void picChoixJeu_MouseMove();
  void picBouton_MouseMove(int Index);
  void picBouton_Click(int Index);
  void imaStop_MouseMove();
  void imaStop_Click();

private:
  void ouvrePlateau();
  void ouvreSérie(const BoutonMenu& bouton);
};

} // namespace pradune
