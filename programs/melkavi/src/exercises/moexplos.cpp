/*
 * Plays a list of words one at a time. ExploseMot flashes a word, scatters its letters over tiles
 * placed by placeTuiles and lays out empty boxes. lblLetExpl_Click then checks each clicked tile
 * against PosLettre and, at the last letter, clears the tiles and starts the next word itself, so
 * Suite serves only for the first. occupé_ blocks clicks during the timed pauses, and after each
 * pause isLoaded is tested before the form is touched again.
 */
#include "moexplos.h"

#include "images.h"

#include "common/routines.h"
#include "platform/appearance.h"
#include "platform/clock.h"

namespace melkavi {

using platform::QBColor;

namespace {
const char kÉcris[] = "Ecris le mot en cliquant sur les lettres une par une.";
}

// For n = 7, W = 615 and largeur = 9495: m = 1230, h = 4, g = (9495 - 2460 - 2460) / 3 = 1525. The
// first row starts at 1230, 3370, 5510 and 7650, the second at 2300, 4440 and 6580, each centred
// under a gap. Three letters, or more than twelve, get no margin.
std::vector<QPointF> placeTuiles(int n, double W, double H, double haut, double largeur) {
  double m = 0;
  if (n >= 4 && n <= 6)
    m = 3 * W;
  else if (n >= 7 && n <= 10)
    m = 2 * W;
  else if (n == 11 || n == 12)
    m = W;
  const int h = (n + 1) / 2;
  std::vector<QPointF> places;
  // The gap formula below divides by h - 1, which is 0 for one or two letters.
  if (h <= 1) {   // one or two letters: no gap to spread over
    places.emplace_back((largeur - W) / 2, haut);
    if (n == 2)
      places.emplace_back((largeur - W) / 2, haut + 2 * H);
    return places;
  }
  const double g = (largeur - W * h - 2 * m) / (h - 1);
  for (int i = 0; i < h; ++i)
    places.emplace_back(m + i * (W + g), haut);
  const double s = n % 2 == 1 ? m + W / 2 + g / 2 : m;
  for (int i = h; i < n; ++i)
    places.emplace_back(s + (i - h) * (g + W), haut + 2 * H);
  return places;
}

MoExplos::MoExplos()
    : CadreExercice(QStringLiteral("MoExplos"), QString::fromUtf8("Le mot explosé "),
                    {{120, 6360}, {3600, 6120}, QPointF(8400, 6360), {2160, 6840}, 9840, 1335}) {
  lblAffMot.Move(0, 1440, 9495, 735);
  lblAffMot.setAlignment(platform::vbCenter);
  lblAffMot.setBackColor(platform::RGB(0, 0, 128));
  lblAffMot.setForeColor(Qt::white);
  platform::setFont(lblAffMot, QStringLiteral("Arial"), 27.75, true);
  lblAffMot.setFontUnderline(true);
  lblAffMot.setVisible(false);
  lblLetRép(0).Move(360, 2280, 615, 735);
  lblLetRép(0).setBackColor(platform::colours::vbYellow);
  lblLetRép(0).setBorderStyle(1);
  lblLetExpl(0).Move(360, 3360, 615, 735);
  lblLetExpl(0).setBackColor(Qt::white);
  for (platform::Label* tuile : {&lblLetRép(0), &lblLetExpl(0)}) {
    tuile->setAlignment(platform::vbCenter);
    tuile->setForeColor(Qt::black);
    platform::setFont(*tuile, QStringLiteral("Arial"), 27.75, true);
    tuile->setVisible(false);
  }
  lblLetExpl.Click = [this](int k) { lblLetExpl_Click(k); };

  imaRevoir.Move(6600, 5880, 855, 855);
  imaRevoir.setStretch(true);
  imaRevoir.setPicture(images::revoir());
  imaRevoir.setVisible(false);
  imaRevoir.Click = [this] { imaRevoir_Click(); };
  // Undone by Form_MouseMove once the pointer is back over the form.
  imaRevoir.MouseMove = [this](int, int, double, double) {
    imaRevoir.setBorderStyle(1);
    lblInf.setVisible(true);
  };
  lblInf.Move(6600, 6840);
  lblInf.setCaption(QStringLiteral("Revoir le mot"));
  lblInf.setAutoSize(true);
  lblInf.setBackColor(Qt::white);
  lblInf.setForeColor(platform::colours::vbBlue);
  platform::setFont(lblInf, QStringLiteral("Arial"), 8.25, true);
  lblInf.setVisible(false);
  picSuite.Click = [this] { picSuite_Click(); };
  picInfos.Paint = [this] { picInfos.setBorderStyle(1); };
}

bool MoExplos::ChargeJeu(platform::TextFile& bloc) {
  const int n = bloc.readInteger();
  if (n < 1 || n > 30)
    return false;
  MotsJeu.clear();
  for (int i = 0; i < n; ++i)
    MotsJeu << bloc.readItem();
  DuréeAffichage = float(bloc.readNumber());
  // An empty word would have no tile to click, and the game moves on only by a right click.
  return std::none_of(MotsJeu.begin(), MotsJeu.end(), [](const QString& m) { return m.isEmpty(); });
}

void MoExplos::construit() {
  NoMot = 0;
  PosLettre = 1;
  consigne(QString::fromUtf8("\nJe vais afficher un mot pendant un temps très court.\n"
                             "Ensuite, il explosera. C'est-à-dire que ses lettres se disperseront\n"
                             "dans l'écran. Tu devras reconstruire le mot lettre par lettre. Bon courage !"),
           -1, -1);
}

// A negative encre keeps both colours; fond is then not read.
void MoExplos::consigne(const QString& texte, int encre, int fond) {
  lblConsigne.setCaption(texte);
  if (encre >= 0) {
    lblConsigne.setForeColor(QBColor(encre));
    lblConsigne.setBackColor(QBColor(fond));
  }
}

void MoExplos::Form_MouseMove(int button, int shift, double x, double y) {
  CadreExercice::Form_MouseMove(button, shift, x, y);
  imaRevoir.setBorderStyle(0);
  lblInf.setVisible(false);
}

void MoExplos::picSuite_Click() {
  if (!picSuite.Enabled() || boîteAffichée() || occupé_)
    return;
  picSuite.setVisible(false);
  picRetour.setVisible(false);
  ExploseMot();
  if (isLoaded())
    picRetour.setVisible(true);
}

void MoExplos::ExploseMot() {
  const QString w = MotsJeu[NoMot];
  const int n = int(w.size());
  occupé_ = true;
  lblAffMot.setCaption(w);
  lblAffMot.setVisible(true);
  common::attente(DuréeAffichage);
  if (!isLoaded())
    return;
  lblAffMot.setVisible(false);
  occupé_ = false;

  const double W = lblLetExpl(0).Width(), H = lblLetExpl(0).Height();
  const auto places = placeTuiles(n, W, H, lblLetExpl(0).Top(), lblConsigne.Width());
  for (int i = 0; i < n; ++i) {
    platform::Label& tuile = lblLetExpl.Load(i);
    tuile.Move(places[i].x(), places[i].y());
    tuile.setVisible(true);
  }
  // Letter i goes to a tile drawn at random, and the draw is repeated until it falls on a free
  // one; letters and tiles are equal in number, so a free tile is left for each letter.
  QVector<bool> prise(n, false);
  for (int i = 0; i < n; ++i) {
    int k;
    do {
      k = int(platform::Random::Rnd() * n);
    } while (prise[k]);
    prise[k] = true;
    lblLetExpl(k).setCaption(w.mid(i, 1));
  }
  // Centres the row of answer boxes: 5 letters of 615 in a band 9495 wide start at (9495 - 3075) /
  // 2 = 3210.
  const double gauche = (lblConsigne.Width() - n * W) / 2;
  for (int i = 0; i < n; ++i) {
    platform::Label& boîte = lblLetRép.Load(i);
    boîte.Move(gauche + i * W, lblLetRép(0).Top());
    boîte.setCaption(QString());
    boîte.setVisible(true);
  }
  consigne(u'\n' + QString::fromUtf8(kÉcris), 1, 15);
  // imaRevoir_Click hides the band, so a new word has to show it again.
  lblConsigne.setVisible(true);
}

void MoExplos::lblLetExpl_Click(int k) {
  if (boîteAffichée() || occupé_ || NoMot >= MotsJeu.size() || !lblLetExpl(k).Visible())
    return;
  const QString w = MotsJeu[NoMot];
  const QString c = lblLetExpl(k).Caption();
  // PosLettre counts from 1, mid from 0. The letter is compared, not the tile, so either of two
  // equal letters will do.
  if (c != w.mid(PosLettre - 1, 1)) {
    consigne(QString::fromUtf8("\nNon, ce n'est pas la bonne lettre."), 14, 12);
    imaRevoir.setVisible(true);
    return;
  }
  consigne(u'\n' + QString::fromUtf8(kÉcris), 1, 15);
  lblLetRép(PosLettre - 1).setCaption(c);
  lblLetExpl(k).setVisible(false);
  if (++PosLettre <= w.size())
    return;

  occupé_ = true;
  picRetour.setVisible(false);
  common::attente(1);
  if (!isLoaded())
    return;
  occupé_ = false;
  picRetour.setVisible(true);
  imaRevoir.setVisible(false);
  // Element 0 stays loaded and is only hidden, because ExploseMot reads its size and top to place
  // the next word.
  for (int i = 1; i < w.size(); ++i) {
    lblLetExpl.Unload(i);
    lblLetRép.Unload(i);
  }
  lblLetExpl(0).setVisible(false);
  lblLetRép(0).setVisible(false);
  lblLetRép(0).setCaption(QString());
  ++NoMot;
  AfficheScore();
  if (NoMot < MotsJeu.size()) {
    PosLettre = 1;
    ExploseMot();
  } else {
    montreFin();
  }
}

void MoExplos::imaRevoir_Click() {
  if (!imaRevoir.Enabled() || boîteAffichée() || occupé_)
    return;
  occupé_ = true;
  lblAffMot.setCaption(MotsJeu[NoMot]);
  lblAffMot.setVisible(true);
  // The new look grows with the word's rank: with DuréeAffichage at 1, the third word (NoMot 2)
  // gets 1.8.
  common::attente(float(NoMot * 0.4 + DuréeAffichage));
  if (!isLoaded())
    return;
  occupé_ = false;
  lblAffMot.setVisible(false);
  // The button returns only at the next wrong tile.
  imaRevoir.setVisible(false);
  lblConsigne.setVisible(false);
}

} // namespace melkavi
