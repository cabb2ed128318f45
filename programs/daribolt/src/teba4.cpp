/*
 * Asks the pupil for a number strictly between two bounds, after an explanation in two clicks. The
 * first activation draws the bounds through TirNbre, which keeps them both as numbers, compared by
 * juge, and as texts, shown by AffBox. Enter sends the answer to juge, which refuses unreadable or
 * badly spaced texts, then places the others on a scale and updates the score shared through
 * module(). Each message box goes with a value of ModeBoîte that tells the button handlers what to
 * do: end, close, or draw the next question.
 */
#include "teba4.h"

#include "module.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/surface.h"

#include <cmath>

namespace daribolt {
namespace {

using platform::QBColor;
using platform::RGB;
using platform::Random::Rnd;
using namespace platform::colours;

const QColor kNavy = RGB(0, 0, 128);
constexpr int16_t kDécimaux = 5;

// As Rnd stays below 1, this gives a whole number from 0 to n - 1.
float tire(int n) { return float(std::floor(n * Rnd())); }

// The single-precision text with its sign place cut to six characters, read back.
float coupéÀSix(float v) {
  // Six characters are the sign place, one digit, the point and three decimals, so a sum that came
  // out as 2.4950001 would be cut to 2.495.
  const QString t = platform::numberText(v, 7);
  return t.size() > 6 ? float(valeurLue(t.left(6))) : v;
}

// The answer box's length by level.
int longueurRéponse(int16_t niveau) {
  // Room for the digits and, at levels 2 to 4, for the thousands space: 1 234 takes 5 characters,
  // 123 456 takes 7. The clamp keeps the index inside the table whatever the level.
  static constexpr int kLongueurs[] = {3, 5, 6, 7, 5};
  return kLongueurs[std::clamp<int>(niveau, 1, 5) - 1];
}

} // namespace

Encadrement tirageEncadrement(int16_t niveau) {
  Encadrement e;
  switch (niveau) {
  case 1:
    e.BorneMin = 100 + tire(800);
    e.BorneMax = e.BorneMin + 10 + tire(50);
    break;
  case 2:
  case 3:
  case 4: {
    // p is the smallest number with the level's count of digits, 1000 at level 2. The lower bound
    // stays below 9p and the upper one adds at most 109, so both have the same number of digits
    // and take their space at the same place.
    const float p = float(std::pow(10, niveau + 1));
    e.BorneMin = p + tire(int(8 * p));
    e.BorneMax = e.BorneMin + 10 + tire(100);
    break;
  }
  default: {
    // First the decimals of the lower bound, none to three, then the gap: 2.345 gives 2.495, 3,
    // 2.445 or 2.355, the first being twice as likely.
    switch (int(tire(4))) {
    case 0: e.BorneMin = 1 + tire(8); break;
    case 1: e.BorneMin = (10 + tire(80)) / 10; break;
    case 2: e.BorneMin = (100 + tire(800)) / 100; break;
    default: e.BorneMin = (1000 + tire(8000)) / 1000; break;
    }
    switch (int(tire(5))) {
    case 0:
    case 1: e.BorneMax = e.BorneMin + 0.15f; break;
    case 2: e.BorneMax = std::floor(e.BorneMin) + 1; break;
    case 3: e.BorneMax = (e.BorneMin * 10 + 1) / 10; break;
    default: e.BorneMax = (e.BorneMin * 100 + 1) / 100; break;
    }
    e.BorneMax = coupéÀSix(e.BorneMax);
    break;
  }
  }
  return e;
}

// The space goes in only when the text has the level's usual length, four digits at level 2; a
// shorter or longer answer, or one with a comma, is shown without it.
QString texteNiveau(float valeur, int16_t niveau) {
  QString t = texteDécimal(valeur);
  if (niveau >= 2 && niveau <= 4 && t.size() == niveau + 2 && !t.contains(u','))
    EspaceMilliers(t, niveau);
  return t;
}

// At the whole-number levels the bounds are at least 10 apart, so adding 1 to 5 stays inside. At
// the decimal level the steps are thousandths: from 2.3 the list starts at 2.301.
QString cinqRéponses(float borneMin, int16_t niveau) {
  QStringList réponses;
  for (int i = 1; i <= 5; ++i) {
    if (niveau == kDécimaux) {
      QString t = platform::numberText(float(borneMin + i / 1000.0f), 7).left(6).trimmed();
      point_virg(t);
      réponses << t;
    } else {
      réponses << troichif(borneMin + i);
    }
  }
  return réponses.join(QStringLiteral("    ")) + QStringLiteral("  etc...");
}

Teba4::Teba4() : platform::Form(QStringLiteral("Teba4")) {
  dessine();
  relieÉvénements();
}

void Teba4::dessine() {
  pleinÉcran(*this, QStringLiteral("Daribolt - 4 - Ecrire un nombre dans un encadrement donné"), kNavy);

  fraExplic.Move(0, 0, 9375, 5535);
  cadre(fraExplic, QStringLiteral("Explication de ENCADREMENT"), kNavy);
  picExplic.Move(360, 360, 8655, 3975);
  picExplic.AutoRedraw = true;
  picExplic.setBackColor(vbGreen);
  platform::setFont(picExplic, QStringLiteral("Arial"), 12, true);
  // Both pictures within the frame.
  picSuite.Move(7440, 4500, cellules::kSuite.width, cellules::kSuite.height);
  picRetour.Move(240, 4500, cellules::kRetour.width, cellules::kRetour.height);

  fraEncadre.Move(0, 480, 9375, 6255);
  fraEncadre.setBackColor(kNavy);
  fraEncadre.setVisible(false);
  picEncadre.Move(120, 240, 9135, 4575);
  picEncadre.AutoRedraw = true;
  picEncadre.setBackColor(vbBlack);
  lblConsignes.Move(0, 0, 9015, 375);
  lblConsignes.setAlignment(platform::vbCenter);
  lblConsignes.setBackColor(vbBlack);
  lblConsignes.setForeColor(vbYellow);
  lblConsignes.setWordWrap(true);
  platform::setFont(lblConsignes, QStringLiteral("Arial"), 8.25, true);
  txtRép.Move(3600, 360, 1575, 510);
  txtRép.setBackColor(vbCyan);
  platform::setFont(txtRép, QStringLiteral("Times New Roman"), 18, true);
  dessineÉchelle({lblTropP, lblZoneOk, lblTropG, lblBorneMin, lblBorneMax}, QStringLiteral("ZONE CORRECTE"), 1400,
                 1600, 960, QStringLiteral("Arial"));
  lblNbreTropP.Move(0, 600, 735, 255);
  lblNbretropG.Move(0, 600, 735, 255);
  lblNbreJuste.Move(0, 600, 1095, 255);
  for (platform::Label* l : {&lblNbreTropP, &lblNbretropG, &lblNbreJuste}) {
    l->setBackColor(l == &lblNbreJuste ? vbGreen : vbRed);
    l->setForeColor(l == &lblNbreJuste ? vbBlue : vbYellow);
    platform::setFont(*l, QStringLiteral("Arial"), 8.25, true);
    l->setVisible(false);
  }
  picStop.Move(240, 4920, cellules::kStop.width, cellules::kStop.height);
  picStop.setBackColor(kNavy);
  // Beside the stop picture, on two lines: the titles and the counts do not hold on one.
  lblScore.Move(1440, 5040, 7815, 615);
  habilleLigneScore(lblScore, kNavy);
  platform::setFont(lblScore, QStringLiteral("Arial"), 8.25, true);

  boîte.placeBornes(120, 6360, 9480, 120);
}

void Teba4::relieÉvénements() {
  relieBouton(picSuite, cellules::kSuite);
  relieBouton(picRetour, cellules::kRetour);
  relieBouton(picStop, cellules::kStop);
  picSuite.Click = [this] { picSuite_Click(); };
  picRetour.Click = [this] { Unload(); };
  picStop.Click = [this] { picStop_Click(); };
  fraExplic.MouseMove = [this](int, int, double, double) {
    picSuite.setBorderStyle(0);
    picRetour.setBorderStyle(0);
  };
  fraEncadre.MouseMove = [this](int, int, double, double) { picStop.setBorderStyle(0); };
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  boîte.relieCommandes({&picStop, &txtRép}, txtRép);
  boîte.lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  boîte.lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
}

// Activation can come again when the form regains the focus; only the first one prepares it, or
// the question would change under the pupil.
void Teba4::Form_Activate() {
  if (préparé_)
    return;
  préparé_ = true;
  common::AdapteEcran(*this, 1);
  SéparateurTapé = 0;
  ModeBoîte = 0;
  Explic();
  TirNbre();
  txtRép.setMaxLength(longueurRéponse(module().Niveau));
  txtRép.setText(QString());
}

void Teba4::Form_MouseMove(int, int, double, double) {
  for (platform::PictureBox* p : {&picSuite, &picRetour, &picStop})
    p->setBorderStyle(0);
}

void Teba4::Explic() {
  ÉtapeExplication = 0;
  fraExplic.setVisible(true);
  picExplic.Cls();
  picExplic.ForeColor = vbBlack;
  auto écrit = [this](double x, double y, const QString& texte) {
    picExplic.CurrentX = x;
    picExplic.CurrentY = y;
    picExplic.Print(texte);
  };
  écrit(300, 300, QStringLiteral("Imagine que tu doives trouver un nombre compris entre 150 et 200."));
  // The scale puts 150 at 2000 and 200 at 7000, so 100 for each number. The marks in
  // picSuite_Click follow it: 164 stands at 2000 + 14 x 100 = 3400.
  picExplic.Line(300, 1300, 8000, 1300);
  picExplic.Line(2000, 1250, 2000, 1350);
  picExplic.Line(7000, 1250, 7000, 1350);
  écrit(1830, 1000, QStringLiteral("150"));
  écrit(6830, 1000, QStringLiteral("200"));
  écrit(300, 3000, QStringLiteral("Il y a beaucoup de réponses possibles. Exemples : 164, 170, 199, etc..."));
}

void Teba4::picSuite_Click() {
  // The first click adds the three example marks and the new sentence, the second leaves for the
  // exercise. There fraEncadre is shown before AffBox, which gives the focus to the answer box
  // inside it.
  if (ÉtapeExplication == 0) {
    ÉtapeExplication = 1;
    struct Marque {
      double x, bas, texteX, texteY;
      const char* nombre;
    };
    for (const Marque& m : {Marque{3400, 1550, 3230, 1650, "164"}, Marque{4000, 1950, 3830, 2050, "170"},
                            Marque{6900, 2350, 6730, 2450, "199"}}) {
      picExplic.Line(m.x, 1250, m.x, m.bas);
      picExplic.CurrentX = m.texteX;
      picExplic.CurrentY = m.texteY;
      picExplic.Print(QString::fromLatin1(m.nombre));
    }
    // The new sentence takes the old one's place.
    picExplic.Line(0, 2950, picExplic.ScaleWidth(), 3400, picExplic.backColor(), platform::LineStyle::FilledBox);
    picExplic.CurrentX = 300;
    picExplic.CurrentY = 3000;
    picExplic.Print(QStringLiteral("On dit que les nombres 164, 170 et 199 sont COMPRIS ENTRE 150 et 200."));
    return;
  }
  fraExplic.setVisible(false);
  fraEncadre.setVisible(true);
  AffBox();
}

void Teba4::TirNbre() {
  const int16_t niveau = module().Niveau;
  const Encadrement e = tirageEncadrement(niveau);
  BorneMin = e.BorneMin;
  BorneMax = e.BorneMax;
  TexteMin = platform::numberText(BorneMin, 7).trimmed();
  TexteMax = platform::numberText(BorneMax, 7).trimmed();
  if (niveau >= 2 && niveau <= 4) {
    EspaceMilliers(TexteMin, niveau);
    EspaceMilliers(TexteMax, niveau);
  } else if (niveau == kDécimaux) {
    point_virg(TexteMin);
    point_virg(TexteMax);
  }
  NbErreurs = 0;
  // A right answer hides the box; it must be back before AffBox, which gives the focus only to a
  // visible box.
  txtRép.setVisible(true);
}

void Teba4::AffBox() {
  lblConsignes.setCaption(QStringLiteral("Trouve un nombre compris entre  ") + TexteMin + QStringLiteral("  et  ") +
                          TexteMax + QStringLiteral(" . Ecris ta réponse dans la fenêtre bleue."));
  lblBorneMin.setCaption(TexteMin);
  lblBorneMax.setCaption(TexteMax);
  if (txtRép.Visible())
    txtRép.SetFocus();
}

void Teba4::Score() { lblScore.setCaption(ligneScore(QStringLiteral(" : "), QStringLiteral(" -  "))); }

// A point is turned into a comma. SéparateurTapé refuses only a separator typed straight after
// another; the text as a whole is checked by juge on Enter.
void Teba4::txtRép_KeyPress(int& KeyAscii) {
  if (KeyAscii == 8 || KeyAscii == ' ' || (KeyAscii >= '0' && KeyAscii <= '9')) {
    SéparateurTapé = 0;
  } else if (KeyAscii == ',' || KeyAscii == '.') {
    if (SéparateurTapé == 1) {
      KeyAscii = 0;
    } else {
      KeyAscii = ',';
      SéparateurTapé = 1;
    }
  } else if (KeyAscii == 13) {
    KeyAscii = 0;
    if (txtRép.Text().isEmpty())
      return;
    SéparateurTapé = 0;
    juge(txtRép.Text());
  } else {
    KeyAscii = 0;
  }
}

void Teba4::juge(const QString& réponse) {
  Module& m = module();
  const int16_t niveau = m.Niveau;
  const bool blancs = niveau >= 2 && niveau <= 4;
  // A text that reads as no number is told so and counts nothing.
  if (!nombreLisible(réponse, u',', blancs)) {
    attention(QStringLiteral("Je ne peux pas lire ce nombre. Vérifie ce que tu as écrit."));
    return;
  }
  // Counted before the checks on the space, so a missing or misplaced one costs a try, while an
  // answer equal to a bound gets its try back below.
  ++m.CoupsJoués;
  Score();
  if (blancs) {
    // Position counted from 1, with 0 for no space. The right place equals the level: 1 234 has it
    // at 2, 12 345 at 3, 123 456 at 4.
    const qsizetype blanc = réponse.indexOf(u' ') + 1;
    if (blanc == 0) {
      attention(QStringLiteral("Ton nombre doit avoir un espace entre les chiffres."));
      return;
    }
    if (blanc != niveau) {
      attention(QStringLiteral("Je crois que l'espace entre les chiffres est mal placé."));
      return;
    }
  }
  QString lu = réponse;
  lu.replace(u',', u'.');
  const float valeur = float(valeurLue(lu));
  // An answer this close to a bound is taken as the bound itself, since single-precision values
  // read from text may not compare equal.
  if (std::fabs(valeur - BorneMin) < 0.0001f || std::fabs(valeur - BorneMax) < 0.0001f) {
    --m.CoupsJoués;
    Score();
    attention(QStringLiteral("Tu ne peux choisir un nombre écrit."));
    return;
  }
  // The correct zone runs from 3000 to 6000 in 300 steps of 10. Between 100 and 130 a step is 0.1,
  // so 115 lands at 4500 and 85 at 1500; 60 would fall off the left and is held at 300. RapportX
  // brings these places to the adapted screen.
  const float pas = (BorneMax - BorneMin) / 300;
  const double rx = common::RapportX;
  if (valeur < BorneMin || valeur > BorneMax) {
    ++NbErreurs;
    double x;
    platform::Label* étiquette;
    if (valeur < BorneMin) {
      x = std::max((3000 - 10 * std::floor((BorneMin - valeur) / pas)) * rx, 300.0);
      étiquette = &lblNbreTropP;
    } else {
      x = (6000 + 10 * std::floor((valeur - BorneMax) / pas)) * rx;
      if (x > picEncadre.ScaleWidth())
        x = picEncadre.ScaleWidth() - 100 * rx;
      étiquette = &lblNbretropG;
    }
    marque(x, 11);
    étiquette->setCaption(texteNiveau(valeur, niveau));
    // The label extends from its mark towards the middle of the scale, which keeps it in the
    // picture when the mark is near an edge.
    étiquette->setLeft(étiquette == &lblNbreTropP ? x : x - étiquette->Width());
    étiquette->setVisible(true);
    // On the third error only; TirNbre resets the count for the next question.
    if (NbErreurs == 3)
      NbresPossibles();
    return;
  }
  // Hidden so that a solved question takes no second answer; TirNbre shows it again.
  txtRép.setVisible(false);
  ++m.CoupsRéussis;
  Score();
  const double x = (3000 + 10 * std::floor((valeur - BorneMin) / pas)) * rx;
  marque(x, 14);
  lblNbreJuste.setCaption(texteNiveau(valeur, niveau));
  lblNbreJuste.setLeft(x);
  lblNbreJuste.setVisible(true);
  boîte.montre(QStringLiteral("Réponse juste"), QStringLiteral("\n\n Veux-tu trouver un autre nombre?"), QBColor(10),
               QStringLiteral("OUI"), QStringLiteral("NON"), PlaceBoîte::Centrée);
  ModeBoîte = 3;
}

void Teba4::marque(double x, int couleur) { picEncadre.Line(x, 1400, x, 800, QBColor(couleur)); }

void Teba4::attention(const QString& message) {
  boîte.montre(QStringLiteral("Attention"), QStringLiteral("\n\n") + message, QBColor(12), QStringLiteral("Suite"),
               QString(), PlaceBoîte::Centrée);
  // Mode 2 makes the button only close the box, so the same question goes on.
  ModeBoîte = 2;
}

void Teba4::NbresPossibles() {
  boîte.montre(QStringLiteral("VOICI 5 REPONSES POSSIBLES et il y en a beaucoup d'autres..."),
               QStringLiteral("\n\n") + cinqRéponses(BorneMin, module().Niveau) +
                   QStringLiteral("\n\nChoisis-en une, et écris-la."),
               QBColor(12), QStringLiteral("Suite"), QString(), PlaceBoîte::Centrée);
  ModeBoîte = 2;
}

void Teba4::picStop_Click() {
  boîte.montreArrêt();
  ModeBoîte = 1;
}

void Teba4::lblCmdBoxOui_Click() {
  switch (ModeBoîte) {
  case 1:
    finExercice(*this);
    return;
  case 2:
    boîte.ferme();
    return;
  case 3:
    boîte.bloque(false);
    boîte.cache();
    // The marks of wrong answers stay in the picture until this point, so they are wiped, with
    // their labels, before new bounds are drawn.
    picEncadre.Cls();
    txtRép.setText(QString());
    for (platform::Label* l : {&lblNbreJuste, &lblNbreTropP, &lblNbretropG})
      l->setVisible(false);
    TirNbre();
    AffBox();
    return;
  default:
    return;
  }
}

void Teba4::lblCmdBoxNon_Click() { réponseNon(boîte, ModeBoîte, 3, *this); }

} // namespace daribolt
