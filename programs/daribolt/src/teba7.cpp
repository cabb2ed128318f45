/*
 * Plays a guessing game in which each proposal narrows an interval around a drawn number. Choosing
 * a range sets the level and calls TirNbre, which draws NbreSecret and sets both bounds; Enter
 * then passes each proposal to juge. The secret stays strictly between BorneMin and BorneMax
 * throughout, because a proposal replaces a bound only when it lies inside them and differs from
 * the secret. TexteMin and TexteMax hold the same bounds as shown to the pupil and must change
 * along with the numbers.
 */
#include "teba7.h"

#include "module.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/surface.h"

#include <array>
#include <cmath>

namespace daribolt {
namespace {

using platform::QBColor;
using platform::RGB;
using namespace platform::colours;

const QColor kNavy = RGB(0, 0, 128);

// One row per level, in the order of the list, so row 0 is level 1. With étendue 98 the secret
// runs from 1 to 98, strictly inside 0 and 100. Two characters are enough for the answer there,
// since the bound 100 would be refused anyway; level 4 needs five, as in 0,257.
struct Gamme {
  const char* titre;
  int étendue;          // the secret is 1 + ⌊étendue × r⌋ (thousandths at level 4)
  const char* min;
  const char* max;
  int longueur;         // of the answer box
};

const std::array<Gamme, 4> kGammes{{{"Nombres de 0 à 100", 98, "0", "100", 2},
                                    {"Nombres de 0 à 500", 498, "0", "500", 3},
                                    {"Nombres de 0 à 1000", 998, "0", "1 000", 3},
                                    {"Nombres à virgule de 0,000 à 1,000", 998, "0,000", "1,000", 5}}};

// A level outside 1 to 4 falls back on the nearest row: 0 gives the first and 9 the last.
const Gamme& gamme(int16_t niveau) { return kGammes[std::clamp<int>(niveau, 1, 4) - 1]; }

// A bound's text read back: comma as the decimal point, blanks ignored.
float borne(const char* texte) {
  QString t = platform::u(texte);
  virg_point(t);
  return float(valeurLue(t));
}

} // namespace

// Expects r from 0 up to but not including 1. With r = 0.5, level 1 gives 1 + 49 = 50 and level 4
// gives 1 + 499 = 500, so 0.5. Dividing a whole number by 1000 yields the float nearest to that
// thousandth, which the exact comparisons in juge depend on.
float nombreSecret(int16_t niveau, float r) {
  const float entier = float(1 + std::floor(gamme(niveau).étendue * r));
  return niveau == 4 ? entier / 1000.0f : entier;
}

Teba7::Teba7() : platform::Form(QStringLiteral("Teba7")) {
  dessine();
  relieÉvénements();
}

void Teba7::dessine() {
  pleinÉcran(*this, QStringLiteral("Daribolt - 7 - Trouver un nombre choisi par l'ordinateur"), kNavy);

  fraExplic.Move(120, 0, 9375, 5295);
  cadre(fraExplic, QStringLiteral("Trouver un nombre : explications"), kNavy);
  platform::setFont(fraExplic, QStringLiteral("Arial"), 9.75, true);
  lblExplic.Move(600, 240, 8295, 3255);
  lblExplic.setWordWrap(true);
  lblExplic.setBackColor(kNavy);
  lblExplic.setForeColor(vbWhite);
  platform::setFont(lblExplic, QStringLiteral("Arial"), 12, true);
  lstChoixNbre.Move(2520, 3720, 4575, 1410);
  platform::setFont(lstChoixNbre, QStringLiteral("Arial"), 12, true);
  picRetour.Move(480, 4320, cellules::kRetour.width, cellules::kRetour.height);
  picRetour.setBackColor(kNavy);

  // Shares its place with fraExplic and stays hidden until TirNbre swaps them.
  fraTrouvNbr.Move(120, 0, 9375, 6615);   // within the form's 9600 twips
  fraTrouvNbr.setBackColor(vbBlack);
  fraTrouvNbr.setVisible(false);
  lblConsigne.Move(360, 240, 9015, 495);
  lblConsigne.setAlignment(platform::vbCenter);
  lblConsigne.setWordWrap(true);
  lblConsigne.setBackColor(vbBlack);
  lblConsigne.setForeColor(vbYellow);
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 8.25, true);
  txtRép.Move(3840, 720, 1335, 585);
  txtRép.setAlignment(platform::vbCenter);
  txtRép.setBackColor(vbCyan);
  platform::setFont(txtRép, QStringLiteral("Times New Roman"), 20.25, true);
  lblNbreTropP.Move(1080, 1440, 975, 375);
  lblNbretropG.Move(6960, 1440, 855, 375);
  for (platform::Label* l : {&lblNbreTropP, &lblNbretropG}) {
    l->setAlignment(platform::vbCenter);
    l->setBackColor(vbBlack);
    l->setForeColor(vbRed);
    platform::setFont(*l, QStringLiteral("Times New Roman"), 14.25, true);
    l->setVisible(false);
  }
  dessineÉchelle({lblTropP, lblZoneOk, lblTropG, lblBorneMin, lblBorneMax}, QStringLiteral("ZONE  DE RECHERCHE"),
                 1920, 1605, 1440, QStringLiteral("Times New Roman"));
  lblZoneOk.setFontSize(21.75);   // "RECHERCHE" holds on its line
  picStop.Move(600, 5400, cellules::kStopJeu.width, cellules::kStopJeu.height);
  picStop.setBackColor(vbBlack);
  lblScore.Move(1920, 5760, 7455, 615);
  habilleLigneScore(lblScore, vbBlack);
  platform::setFont(lblScore, QStringLiteral("Arial"), 9, true);

  boîte.placeBornes(120, 5640, 9600, 0);
}

void Teba7::relieÉvénements() {
  listeSourisSeule(lstChoixNbre);
  lstChoixNbre.Click = [this] { lstChoixNbre_Click(); };
  relieBouton(picRetour, cellules::kRetour);
  relieBouton(picStop, cellules::kStopJeu);
  picRetour.Click = [this] { Unload(); };
  picStop.Click = [this] { picStop_Click(); };
  fraExplic.MouseMove = [this](int, int, double, double) { picRetour.setBorderStyle(0); };
  fraTrouvNbr.MouseMove = [this](int, int, double, double) { picStop.setBorderStyle(0); };
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  boîte.relieCommandes({&picStop, &txtRép}, txtRép);
  boîte.lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  boîte.lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
}

// The flag keeps a later activation from scaling the form a second time. The list is filled from
// kGammes itself, so an entry's position always matches its row.
void Teba7::Form_Activate() {
  if (préparé_)
    return;
  préparé_ = true;
  common::AdapteEcran(*this, 1);
  ModeBoîte = 0;
  lblExplic.setCaption(QStringLiteral(
      "\n    J'ai tiré un nombre au sort. A toi de le trouver. \n\n"
      "    EXEMPLE : imagine que j'aie tiré le nombre 257.\n"
      "             - Si tu proposes 200, je dirai que 200 est trop petit.\n"
      "             - Si tu proposes 300, je dirai que 300 est trop grand.\n\n"
      "              Essaie de trouver en le moins de coups possibles. Bonne chance.\n\n"
      "Clique sur le genre de nombres que tu veux trouver."));
  lstChoixNbre.Clear();
  for (const Gamme& g : kGammes)
    lstChoixNbre.AddItem(platform::u(g.titre));
}

void Teba7::Form_MouseMove(int, int, double, double) {
  picRetour.setBorderStyle(0);
  picStop.setBorderStyle(0);
}

void Teba7::lstChoixNbre_Click() {
  const int index = lstChoixNbre.ListIndex();
  if (index < 0 || index >= int(kGammes.size()))
    return;
  Module& m = module();
  m.Niveau = int16_t(index + 1);
  m.TitreNiveau = lstChoixNbre.List(index);
  boîte.cache();
  // The limit comes from the level just chosen; juge raises it to 15 at the end of a game to fit
  // its message.
  txtRép.setMaxLength(gamme(m.Niveau).longueur);
  TirNbre();
}

// Each game starts its own score at zero. The numeric bounds are read from the very texts shown,
// "1 000" giving 1000, so the display and the comparisons start from the same values.
void Teba7::TirNbre() {
  Module& m = module();
  m.CoupsJoués = 0;
  m.CoupsRéussis = 0;
  Score();
  NbreSecret = nombreSecret(m.Niveau, platform::Random::Rnd());
  TexteMin = platform::u(gamme(m.Niveau).min);
  TexteMax = platform::u(gamme(m.Niveau).max);
  BorneMin = borne(gamme(m.Niveau).min);
  BorneMax = borne(gamme(m.Niveau).max);
  fraExplic.setVisible(false);
  fraTrouvNbr.setTop(0);
  fraTrouvNbr.setVisible(true);
  AffBox();
}

void Teba7::AffBox() {
  // Under the instruction line, which grows with the screen.
  txtRép.setTop(800 * common::RapportY);
  txtRép.setWidth(2000 * common::RapportX);
  // Centres the box over the three zones of the scale, so its width has to be set first. With
  // zones of 6000 in total and a box of 2000, it starts 2000 to the right of lblTropP's left edge.
  txtRép.setLeft(std::floor(lblTropG.Width() + lblTropP.Width() + lblZoneOk.Width() - txtRép.Width()) / 2 +
                 lblTropP.Left());
  lblConsigne.setCaption(QStringLiteral("Ce nombre est compris entre ") + TexteMin + QStringLiteral(" et ") +
                         TexteMax +
                         QStringLiteral(". Dans la fenêtre bleue, écris le nombre que tu proposes et presse ENTREE."));
  lblBorneMin.setCaption(TexteMin);
  lblBorneMax.setCaption(TexteMax);
  if (txtRép.Visible()) {
    txtRép.setEnabled(true);
    txtRép.SetFocus();
  }
}

void Teba7::Score() { lblScore.setCaption(ligneScore(QStringLiteral(" : "), QStringLiteral("\n "))); }

// The comma, and the point turned into one, are let in only at level 4, the one with decimals.
// Setting KeyAscii to 0 swallows the key, which also covers Enter on an empty box.
void Teba7::txtRép_KeyPress(int& KeyAscii) {
  const bool virgule = module().Niveau == 4;
  if (KeyAscii == 8 || KeyAscii == ' ' || (KeyAscii >= '0' && KeyAscii <= '9'))
    return;
  if (KeyAscii == ',' && virgule)
    return;
  if (KeyAscii == '.' && virgule) {
    KeyAscii = ',';
    return;
  }
  if (KeyAscii == 13 && !txtRép.Text().isEmpty()) {
    KeyAscii = 0;
    juge(txtRép.Text());
    return;
  }
  KeyAscii = 0;
}

// The try is counted before any test, so a refused or outlying proposal costs one too. With bounds
// 0 and 60 and the secret 50, 60 is refused, 75 slides to the right, and 40 becomes the new lower
// bound.
void Teba7::juge(const QString& proposition) {
  Module& m = module();
  ++m.CoupsJoués;
  Score();
  QString lu = proposition;
  virg_point(lu);
  const float valeur = float(valeurLue(lu));
  QString montré = proposition;
  point_virg(montré);

  // The margin absorbs float rounding yet stays well below the 0.001 between two neighbours at
  // level 4, so 0,256 is not taken for a bound of 0,257.
  if (std::fabs(valeur - BorneMin) < 0.0001f || std::fabs(valeur - BorneMax) < 0.0001f) {
    boîte.montre(QStringLiteral("Mauvais choix"), QStringLiteral("\n\nTu ne peux choisir un nombre écrit."), QBColor(9),
                 QStringLiteral("Fermer"), QString(), PlaceBoîte::Centrée);
    ModeBoîte = 3;
    return;
  }
  if (valeur < BorneMin || valeur > BorneMax) {
    // A decimal typed without its zero is completed for display: ",25" is shown as "0,25".
    if (valeur < 1 && !montré.trimmed().startsWith(u'0'))
      montré = u'0' + montré.trimmed();
    const bool tropPetit = valeur < BorneMin;
    // The box slides to the side where the proposal falls, then gives way to a label that keeps
    // the number visible there. It comes back empty in the middle and needs the focus again after
    // having been hidden.
    glisse((tropPetit ? 500 : 7000) * common::RapportX);
    txtRép.setVisible(false);
    platform::Label& zone = tropPetit ? lblNbreTropP : lblNbretropG;
    zone.setCaption(montré);
    zone.setVisible(true);
    txtRép.setLeft(3500 * common::RapportX);
    txtRép.setVisible(true);
    txtRép.setText(QString());
    txtRép.SetFocus();
    return;
  }
  // Any proposal strictly between the bounds counts as a success, even when it is not the secret,
  // because it narrows the search.
  ++m.CoupsRéussis;
  Score();
  const QString texte = texteDécimal(valeur);
  if (valeur > NbreSecret) {
    BorneMax = valeur;
    TexteMax = texte;
    lblBorneMax.setCaption(texte);
    txtRép.setText(QString());
  } else if (valeur < NbreSecret) {
    BorneMin = valeur;
    TexteMin = texte;
    lblBorneMin.setCaption(texte);
    txtRép.setText(QString());
  } else {
    // The limit has to be raised before the text is set: "0,257  BRAVO" takes 12 characters, more
    // than the 2 to 5 allowed while guessing.
    txtRép.setMaxLength(15);
    txtRép.setText(texte + QStringLiteral("  BRAVO"));
    txtRép.setWidth(3200 * common::RapportX);
    boîte.montre(QStringLiteral("Bravo !!"), QStringLiteral("\n\nTu as trouvé."), QBColor(10), QStringLiteral("Suite"),
                 QString(), PlaceBoîte::Centrée);
    ModeBoîte = 4;
  }
}

// The answer box moves toward the outer area, one pixel at a time, seen moving.
void Teba7::glisse(double jusquà) {
  // The direction is read from where the box stands, before it is put back at its starting point.
  const double pas = jusquà < txtRép.Left() ? -15 : 15;
  txtRép.setLeft(3500 * common::RapportX);
  // The loop stops before passing the target, and the last setLeft covers the remainder. Unscaled,
  // 3500 to 7000 takes 233 steps of 15 to reach 6995, then jumps to 7000. Refresh draws each
  // position, since the loop does not hand control back in between.
  while ((pas < 0 && txtRép.Left() + pas >= jusquà) || (pas > 0 && txtRép.Left() + pas <= jusquà)) {
    txtRép.setLeft(txtRép.Left() + pas);
    txtRép.Refresh();
  }
  txtRép.setLeft(jusquà);
}

void Teba7::picStop_Click() {
  boîte.montreArrêt();
  ModeBoîte = 1;
}

// Stopping (1) and winning (4) both end the exercise; after a refused bound (3) the box closes and
// the game goes on.
void Teba7::lblCmdBoxOui_Click() {
  switch (ModeBoîte) {
  case 1:
  case 4:
    finExercice(*this);
    break;
  case 3:
    boîte.ferme();
    break;
  default:
    break;
  }
}

// None of the methods here sets ModeBoîte to -1, so no message of this game is singled out for the
// NON button.
void Teba7::lblCmdBoxNon_Click() { réponseNon(boîte, ModeBoîte, -1, *this); }

} // namespace daribolt
