// The course form's picture cards: the cuts of the card sheet into the card
// boxes, the card of a product, and the right clicks on the cards.
#include "zozodu.h"

#include "cartes.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/surface.h"

#include <array>
#include <cmath>

namespace tables {
namespace {

constexpr int kPixel = 15;           // twips
constexpr int kNbCartes = 21;        // picCartes1(0) to picCartes1(20)
constexpr int16_t kStageI = 8;
// The colour of the cards' border: a box a pixel larger than its cell
// shows it along that edge, as the card itself would.
const QColor kBordCarte = platform::RGB(27, 42, 107);

// The banners of the family stages' introductions, cut from the court
// sheet at its left edge: the phase, the size and the top, in twips.
struct Bandeau {
  const char* phase;
  double largeur, hauteur, haut;
};
constexpr std::array<Bandeau, 5> kBandeaux{{{"1-5", 5040, 1470, 9330},
                                            {"1-7", 5820, 1110, 16275},
                                            {"2-3", 4365, 945, 7260},
                                            {"2-4", 4650, 990, 8280},
                                            {"2-5", 10080, 3975, 12150}}};

void styleCarte(platform::PictureBox& boîte) {
  boîte.setBorderStyle(0);
  boîte.AutoRedraw = true;
  boîte.setBackColor(kBordCarte);
  boîte.setVisible(false);
}

} // namespace

void Zozodu::dessineCartes() {
  fra1.setCaption(QStringLiteral("Garde, cousins et carrés, roi et reine, courtisans"));
  fra1.Move(0, 0, 8430, 5495);   // as its stages size it around their arrow
  fraFam.setCaption(QStringLiteral("Quelle famille?"));
  fraBonCase.setCaption(QStringLiteral("Placer le nombre dans la bonne case"));
  for (platform::Frame* cadre : {&fra1, &fraFam, &fraBonCase})
    cadre->setVisible(false);
  pic1.Move(360, 1680, 4335, 855);
  styleCarte(pic1);
  picCartes1(0).Move(360, 2520, 615, 615);
  for (int i = 0; i < 2; ++i) {
    styleCarte(picFam(i));
    styleCarte(picGrille(i));
  }
  styleCarte(picCartes1(0));
  picDiv.Move(720, 600, 615, 615);
  styleCarte(picDiv);
}

void Zozodu::relieCartes() {
  picCartes1.MouseUp = [this](int i, int button, int, double, double) { picCartes1_MouseUp(i, button); };
  picFam.MouseUp = [this](int i, int button, int, double, double) { picFam_MouseUp(i, button); };
  picGrille.MouseUp = [this](int i, int button, int, double, double) { picGrille_MouseUp(i, button); };
}

void Zozodu::créeCartes() {
  for (int i = 1; i < kNbCartes; ++i)
    picCartes1.Load(i);
  GaucheImage = int16_t(std::lround(pic1.Left() / kPixel));
}

// A missing sheet paints nothing: the games that need it check it first.
void Zozodu::DécoupeImage(int16_t boîte, int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t gauche,
                          int16_t haut) {
  const double l = largeur * kPixel, h = hauteur * kPixel;
  try {
    imaBidon = platform::LoadPicturePart(QString::fromLatin1(kFichierCartes), x * kPixel, y * kPixel, l, h);
  } catch (const platform::FileError&) {
    return;
  }
  if (picCartes1.exists(boîte))
    picCartes1(boîte).Move(gauche * kPixel, haut * kPixel, l, h);
  if (NoEtape == kStageI && picFam.exists(boîte))
    picFam(boîte).Move(gauche * kPixel, haut * kPixel, l, h);
  platform::PictureBox* cible = nullptr;
  const int genre = NoEtape < kStageI ? 0 : CibleImage;
  if (genre == 0 && picCartes1.exists(boîte))
    cible = &picCartes1(boîte);
  else if (genre == 1 && picFam.exists(boîte))
    cible = &picFam(boîte);
  else if (genre == 2 && picGrille.exists(boîte))
    cible = &picGrille(boîte);
  else if (genre == 3)
    cible = &picDiv;
  if (cible)
    cible->PaintPicture(imaBidon, 0, 0, l, h);
}

void Zozodu::AffCarteNombre(int16_t nombre, int16_t variante, int16_t boîte, int16_t montrée) {
  const double largeur = carteCarrée(nombre) ? 3330 : 2925;
  const double hauteur = carteCarrée(nombre) ? 3330 : 4245;
  if (CibleImage == 2)
    for (int i = 0; i < 2; ++i) {
      picGrille(i).setWidth(largeur);
      picGrille(i).setHeight(hauteur);
    }
  if (CibleImage == 3) {
    picDiv.setWidth(largeur);
    picDiv.setHeight(hauteur);
  }
  if (const std::optional<CelluleCarte> c = celluleCarte(nombre))
    DécoupeImage(boîte, int16_t(c->x0 + variante * c->pas), c->y, c->largeur, c->hauteur,
                 int16_t(boîte * c->décalage + GaucheImage), int16_t(std::lround(pic1.Top() / kPixel)));
  if (picCartes1.exists(boîte))
    picCartes1(boîte).setVisible(montrée == 1);
  if (picFam.exists(boîte))
    picFam(boîte).setVisible(montrée == 1);
}

// Another phase shows pic1 with what it held.
void Zozodu::AffBandeau(const QString& phase) {
  for (const Bandeau& b : kBandeaux) {
    if (phase != QLatin1String(b.phase))
      continue;
    try {
      imaBidon = platform::LoadPicturePart(QString::fromLatin1(kFichierCour), 0, b.haut, b.largeur, b.hauteur);
    } catch (const platform::FileError&) {
      break;
    }
    pic1.setWidth(b.largeur);
    pic1.setHeight(b.hauteur);
    pic1.setLeft((fra1.Width() - pic1.Width()) / 2);
    pic1.PaintPicture(imaBidon, 0, 0, b.largeur, b.hauteur);
  }
  pic1.setVisible(true);
}

// Cards may lie over one another: the right button brings one to the front.
void Zozodu::picCartes1_MouseUp(int index, int button) {
  if (button == platform::vbRightButton)
    picCartes1(index).ZOrder(0);
}

void Zozodu::picFam_MouseUp(int index, int button) {
  if (button == platform::vbRightButton)
    picFam(index).ZOrder(0);
}

// The second grid picture is the help: the right button takes it away,
// whichever of the two is clicked.
void Zozodu::picGrille_MouseUp(int, int button) {
  if (button == platform::vbRightButton)
    picGrille(1).setVisible(false);
}

// The division games show the card of each product found: without the
// card sheet they stay closed, with a word to say why.
bool Zozodu::cartesLisibles() {
  if (plancheLisible(kFichierCartes))
    return true;
  platform::MsgBox(QString::fromUtf8("Les cartes des nombres sont introuvables : ce jeu ne peut pas s'ouvrir."),
                   platform::vbExclamation, QStringLiteral("ERREUR"));
  return false;
}

// The family stages cut both sheets: without either they stay closed.
bool Zozodu::planchesEtapeLisibles() {
  if (plancheLisible(kFichierCartes) && plancheLisible(kFichierCour))
    return true;
  platform::MsgBox(QString::fromUtf8("Les images de cette étape sont introuvables : cette étape ne peut pas s'ouvrir."),
                   platform::vbExclamation, QStringLiteral("ERREUR"));
  return false;
}

bool Zozodu::plancheLisible(const char* planche) {
  try {
    platform::LoadPicturePart(QString::fromLatin1(planche), 0, 0, kPixel, kPixel);
    return true;
  } catch (const platform::FileError&) {
    return false;
  }
}

// The card of the division found stands between the answer box and the
// score column, and the frame is tall enough for it.
void Zozodu::placeCarteDiv() {
  const double gauche = txtRépDiv.Left() + txtRépDiv.Width();
  picDiv.Move((gauche + shaScDiv.Left() - 2925) / 2, 360);
  const double bas = picDiv.Top() + 4245 + 240;
  if (fraDiv.Height() < bas) {
    fraDiv.setHeight(bas);
    fraDiv.setTop((imaretour.Top() - fraDiv.Height()) / 2);
  }
}

} // namespace tables
