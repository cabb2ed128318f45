#include "keysandpictures/clavier.h"

#include "platform/surface.h"

#include <cmath>
#include <cstring>

namespace pradune {

using namespace Qt::StringLiterals;
using platform::QBColor;

const QString kLégendeTouches =
    u" 1234567890)=  AZERTYUIOP^$ QSDFGHJKLMù*   WXCVBN,;:!             7894561230."_s;

std::optional<int> ToucheDuCode(int code) {
  if (code >= '1' && code <= '9')
    return code - '0';
  if (code == '0')
    return 10;
  if (code >= 'A' && code <= 'Z') {
    // The letters by their rows, each row from the index of its first key.
    static const struct { const char* lettres; int première; } rangées[] = {
        {"AZERTYUIOP", 15}, {"QSDFGHJKLM", 28}, {"WXCVBN", 43}};
    for (const auto& rangée : rangées)
      if (const char* trouvée = std::strchr(rangée.lettres, code))
        return rangée.première + int(trouvée - rangée.lettres);
    return std::nullopt;
  }
  switch (code) {
  case 219: return 11;   // )
  case 187: return 12;   // =
  case 221: return 25;   // ^
  case 186: return 26;   // $
  case 192: return 38;   // ù
  case 220: return 39;   // *
  case 188: return 49;   // ,
  case 190: return 50;   // ;
  case 191: return 51;   // :
  case 223: return 52;   // !
  case 96: return 75;    // keypad 0
  case 110: return 76;   // keypad decimal point
  default: break;
  }
  // The keypad digits, whose rows run 7 8 9, 4 5 6, 1 2 3 from the top.
  if (code >= 97 && code <= 105)
    return 72 - 3 * ((code - 97) / 3) + (code - 97) % 3;
  return std::nullopt;
}

ClavierSimplifié::ClavierSimplifié(platform::Form* forme)
    : fraClavier(forme, u"fraClavier"_s), lblTouche(forme, u"lblTouche"_s, &fraClavier),
      forme_(*forme) {
  fraClavier.Move(0, 0, 6495, 3135);
  fraClavier.setCaption(u"Clavier simplifié"_s);
  fraClavier.setBackColor(QBColor(0));
  fraClavier.setForeColor(QBColor(14));
  fraClavier.setFontName(u"MS Sans Serif"_s);
  fraClavier.setFontSize(9.75);
  fraClavier.setFontBold(true);

  platform::Label& touche = lblTouche(0);
  touche.Move(120, 240, 495, 495);
  touche.setCaption(u" "_s);
  touche.setBackColor(QBColor(0));
  touche.setForeColor(QBColor(15));
  touche.setBorderStyle(1);
  touche.setAlignment(platform::vbCenter);
  touche.setFontName(u"Times New Roman"_s);
  touche.setFontSize(9.75);
  touche.setFontBold(true);
}

// u is the step from one key to the next, s the side of an ordinary key,
// g the width of the bottom-row keys and h their step; only these four are
// rounded (down to whole pixels of 15 twips), so some keys start on half
// twips.
void ClavierSimplifié::DisposeClavier() {
  fraClavier.setWidth(forme_.Width());
  const double u = std::floor(fraClavier.Width() / 23);
  const auto enPixels = [](double twips) { return std::floor(twips / 15) * 15; };
  const double s = enPixels(u);
  const double g = enPixels(1.4 * s);
  const double h = enPixels(1.4 * u);

  platform::Label& première = lblTouche(0);
  première.setWidth(s);
  première.setHeight(s);
  fraClavier.setHeight(7 * s);
  for (int i = 1; i < kNbTouches; ++i)
    lblTouche.Load(i);

  const double x0 = première.Left();
  const double y0 = première.Top();
  const auto gauche = [this](int i) { return lblTouche(i).Left(); };
  const auto droite = [this](int i) { return lblTouche(i).Left() + lblTouche(i).Width(); };
  const auto pose = [this, s](int i, double left, double top, double width = -1,
                              double height = -1) {
    platform::Label& touche = lblTouche(i);
    touche.Move(left, top, width < 0 ? s : width, height < 0 ? s : height);
    touche.setVisible(true);
  };

  for (int i = 1; i <= 12; ++i)
    pose(i, x0 + i * u, y0);
  pose(13, x0 + 13 * u, y0, 2 * s);
  pose(14, x0, y0 + u, 1.5 * s);
  for (int i = 15; i <= 26; ++i)
    pose(i, x0 + 1.5 * u + (i - 15) * u, y0 + u);
  pose(27, x0, y0 + 2 * u, 2 * s);
  for (int i = 28; i <= 39; ++i)
    pose(i, x0 + 2 * u + (i - 28) * u, y0 + 2 * u);
  // Enter spans the second and third rows.
  pose(40, gauche(39) + u, y0 + u, s, 2 * u);
  pose(41, x0, y0 + 3 * u, 1.4 * s);
  for (int i = 42; i <= 52; ++i)
    pose(i, droite(41) + (i - 42) * u, y0 + 3 * u);
  // The right Shift ends one gap to the right of Enter.
  pose(53, gauche(52) + u, y0 + 3 * u, droite(40) - droite(52));
  for (int i = 54; i <= 56; ++i)
    pose(i, x0 + (i - 54) * h, y0 + 4 * u, g);
  for (int i = 58; i <= 61; ++i)
    pose(i, droite(53) - (62 - i) * h, y0 + 4 * u, g);
  // The space bar reaches the key after it with no gap.
  pose(57, x0 + 3 * h, y0 + 4 * u, gauche(58) - (x0 + 3 * h));
  // The four blank keys where the arrows stand.
  pose(62, droite(53) + 1.5 * u, y0 + 3 * u);
  for (int i = 63; i <= 65; ++i)
    pose(i, gauche(62) + (i - 64) * u, y0 + 4 * u);
  const double pavé = gauche(65) + 1.5 * u;
  for (int rangée = 0; rangée < 3; ++rangée)
    for (int colonne = 0; colonne < 3; ++colonne)
      pose(66 + 3 * rangée + colonne, pavé + colonne * u, y0 + (rangée + 1) * u);
  pose(75, gauche(72), y0 + 4 * u, 2 * s);
  pose(76, gauche(74), y0 + 4 * u);
}

void ClavierSimplifié::LégendeTouches() {
  for (int i = 0; i < kNbTouches; ++i)
    lblTouche(i).setCaption(kLégendeTouches.mid(i, 1));
}

} // namespace pradune
