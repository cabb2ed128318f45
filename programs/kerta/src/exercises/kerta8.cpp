/*
 * Mixes words of a sentence and walks the pupil through it place by place. mélangeMots builds the
 * Mélange, AffMotsMêlés lays it out in the text boxes, and marque opens the box at PosMot. A click
 * on that box or on a list entry leads to VérifieMot, which either adds the word to PhraseRefaite
 * and moves on, or opens the list through changeMot. PosMot counts from 1 as MotsPhrase does,
 * while mots, mêlée and the boxes count from 0; at 0 no word can be checked or changed.
 */
#include "exercises/kerta8.h"

#include "exercises/banque.h"
#include "module.h"
#include "phrases.h"

#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/textcodec.h"

#include <algorithm>

namespace kerta {
namespace {

using platform::QBColor;
using platform::RGB;
using platform::u;

const PlacesCadre kPlaces{.retour = {240, 5520},
                          .suite = {7680, 5460},
                          .ouiNon = {0, 4200, 2295, 975},
                          .fondOuiNon = RGB(255, 0, 0),
                          .score = {0, 6480, 9615, 255},
                          .borneDroite = 9840,
                          .borneBas = 6840};

constexpr common::SheetCell kChangerMot{10395, 3660, 1050, 780};
// Room for 24 words and the closing box that carries the full stop.
constexpr int kNbBoîtes = 25;
constexpr double kLargeurLettre = 152;
const QColor kCyan = RGB(0, 255, 255);

struct RéglageMêlés {
  int nombre;
  bool intrus;
};
// Levels 1 to 8 go in pairs, the same number of words without and then with an extra one; level 9
// mixes 7 and adds one. Other levels take the nearest row.
RéglageMêlés réglageMêlés(int niveau) {
  static const RéglageMêlés table[] = {{3, false}, {3, true}, {4, false}, {4, true}, {5, false},
                                       {5, true},  {6, false}, {6, true}, {7, true}};
  return table[std::clamp(niveau, 1, 9) - 1];
}

QString sansSignesFinaux(QString mot) {
  // Cuts from the end whatever has a code below 65, the letter A: points, commas, digits, spaces.
  // "route." gives "route", while "12." gives an empty string, which mélangeMots replaces by the
  // whole word.
  while (!mot.isEmpty() && platform::Asc(mot.right(1)) < 65)
    mot.chop(1);
  return mot;
}

} // namespace

Mélange mélangeMots(const PhraseCourante& p, int16_t niveau, const QStringList& banque) {
  const RéglageMêlés r = réglageMêlés(niveau);
  Mélange m;
  std::vector<bool> mêlable;
  for (int k = 1; k <= p.NbMotsPh; ++k) {
    const QString& entier = p.MotsPhrase[std::size_t(k)];
    const QString mot = sansSignesFinaux(entier);
    m.mots << (mot.isEmpty() ? entier : mot);
    // The empty test comes first, so Asc is not asked for the code of nothing. A code above 96
    // lets in a to z and keeps out A to Z, so an opening word with a plain capital stays in its
    // place.
    mêlable.push_back(!mot.isEmpty() && platform::Asc(mot) > 96);
  }
  m.mêlée.assign(std::size_t(p.NbMotsPh), false);
  // Goes from the longest length down, and from left to right within a length, until the level's
  // count is reached. At level 1, "Le petit chien traverse la route." gives traverse, petit and
  // chien; route, as long as petit, comes too late and stays put.
  for (int l = 11; l >= 1 && m.choisis.size() < r.nombre; --l)
    for (int k = 0; k < p.NbMotsPh && m.choisis.size() < r.nombre; ++k)
      if (mêlable[std::size_t(k)] && m.mots[k].size() == l) {
        m.choisis << m.mots[k];
        m.mêlée[std::size_t(k)] = true;
      }
  if (r.intrus && !banque.isEmpty()) {
    QString extra = banque[tirage(int(banque.size())) - 1];
    // Only the last character is looked at: one with a code below the letter a is cut, and an
    // entry with nothing left adds no word.
    if (platform::Asc(extra.right(1)) < 97)
      extra.chop(1);
    if (!extra.isEmpty()) {
      m.choisis << extra;
      m.avecIntrus = true;
    }
  }
  // places has to be a permutation counted from 0, or a word would be lost. With {2, 0, 1}, the
  // first chosen word goes to position 2, the second to 0 and the third to 1.
  const std::vector<int> places = ordreTiré(int(m.choisis.size()));
  // Given its full size beforehand, because the loop fills it by position and not in order.
  m.mêlés = QStringList(QList<QString>(m.choisis.size()));
  for (std::size_t k = 0; k < places.size(); ++k)
    m.mêlés[places[k]] = m.choisis[qsizetype(k)];
  return m;
}

Kerta8::Kerta8() : CadreExercice(QStringLiteral("Kerta8"), QStringLiteral("KERTA - 8 - Les mots mélangés"), kPlaces) {
  fraMotsMel.Move(0, 0, 9615, 2535);
  fraMotsMel.setCaption(QStringLiteral("PHRASE  A  RECONSTRUIRE"));
  fraMotsMel.setBackColor(kCyan);
  fraMotsMel.setVisible(false);
  lblConsigne.Move(120, 240, 9375, 375);
  lblConsigne.setAlignment(platform::vbCenter);
  lblConsigne.setBackColor(kCyan);
  lblConsigne.setCaption(
      QStringLiteral("Si le mot rouge te convient, clique dessus. Sinon, clique sur CHANGER DE MOT."));
  platform::TextBox& boîte = txtMotsMel(0);
  boîte.Move(120, 720, 735, 390);
  boîte.setLocked(true);
  boîte.setBorderStyle(0);
  boîte.setBackColor(kCyan);
  boîte.setForeColor(RGB(255, 255, 255));
  platform::setFont(boîte, QStringLiteral("Courier New"), 12);
  boîte.setEnabled(false);
  boîte.setVisible(false);

  fraChange.Move(2400, 4080, 5055, 2295);
  fraChange.setCaption(QStringLiteral(" "));
  fraChange.setBackColor(RGB(255, 224, 192));
  fraChange.setVisible(false);
  picChangerMot.Move(240, 720, kChangerMot.width, kChangerMot.height);
  picChangerMot.setBorderStyle(0);
  lstChange.Move(2160, 240, 2775, 300);
  lstChange.setVisible(false);
  lblCmdChange.Move(960, 1320, 615, 615);
  lblCmdChange.setCaption(QStringLiteral("Changer de mot"));
  lblCmdChange.setVisible(false);

  lblAffPh.Move(0, 2520, 9615, 1455);
  lblAffPh.setBackColor(RGB(0, 0, 128));
  lblAffPh.setForeColor(RGB(255, 255, 255));
  lblAffPh.setVisible(false);

  // Kept hidden: it sizes itself to a text, and AffModeEmploi and AffMotsMêlés read its width and
  // height to lay out other controls.
  lblBidon.setAutoSize(true);
  lblBidon.setVisible(false);
  lblModeEmploi(0).setBackColor(RGB(0, 0, 128));
  lblModeEmploi(0).setForeColor(RGB(255, 255, 255));
  platform::setFont(lblModeEmploi(0), QStringLiteral("Courier New"), 8.25);
  lblModeEmploi2.setBackColor(RGB(0, 255, 0));
  lblModeEmploi3.setBackColor(platform::vbYellow);
  lblModeEmploi3.setForeColor(RGB(0, 0, 255));
  for (platform::Label* l : {&lblModeEmploi2, &lblModeEmploi3}) {
    platform::setFont(*l, QStringLiteral("Arial"), 14.25, true, true);
    l->setAlignment(platform::vbCenter);
    l->setHeight(495);
  }

  txtMotsMel.Click = [this](int i) { txtMotsMel_Click(i); };
  txtMotsMel.KeyPress = [this](int i, int& key) {
    // The code is saved before key is zeroed, so nothing typed reaches the box while Enter still
    // does what a click does.
    const int code = key;
    key = 0;
    if (code == platform::vbKeyReturn)
      txtMotsMel_Click(i);
  };
  picChangerMot.Click = [this] { changeMot(); };
  lblCmdChange.Click = [this] { changeMot(); };
  lstChange.Click = [this] { lstChange_Click(); };
  // Keys are swallowed so that the list is not walked from the keyboard, where passing over an
  // entry could count as choosing it.
  lstChange.KeyDown = [](int& key, int) { key = 0; };
  lstChange.KeyPress = [](int& key) { key = 0; };
  picChangerMot.Paint = [this] { common::paintButtonCell(picChangerMot, kChangerMot); };
  picChangerMot.MouseMove = [this](int, int, double, double) { picChangerMot.setBorderStyle(1); };
  fraChange.MouseMove = [this](int, int, double, double) { picChangerMot.setBorderStyle(0); };
}

void Kerta8::Form_Activate() {
  if (!commence(6))
    return;
  PosMot = 0;
  // Labels 1 and 2 have to exist before AffModeEmploi, which stacks all three.
  lblModeEmploi.Load(1);
  lblModeEmploi.Load(2);
  AffModeEmploi();
  BanqueMots = chargeBanqueMots();
  AffLigneScore();
  for (int i = 1; i < kNbBoîtes; ++i)
    txtMotsMel.Load(i);
}

void Kerta8::AffModeEmploi() {
  const QString textes[] = {
      u("\n   M O T S     M E L A N G E S : MODE  D'EMPLOI.\n\n"
        "   Je vais te présenter une phrase. Mais en ce moment mes puces sont toutes folles et\n"
        "   je crois qu'elles font n'importe quoi. Juges-en par toi-même.\n"
        "   Voici un exemple de ce qu'elles me font afficher :\n"),
      u("\n   Je crois qu'elles ont mélangé des mots. Je te demanderai de m'aider à remettre\n"
        "   mes phrases en ordre.\n   Bien sûr, tu as trouvé que la bonne phrase est :\n"),
      u("\n   ATTENTION :\n   Il arrive aussi que mes puces rajoutent un mot qui n'a rien à voir avec la   \n"
        "   phrase. Ce qui fait des horreurs. Exemple :\n\n"
        "   Ma niche épagneul dort carotte dans une chienne peinte en vert.\n"
        "                     BON  COURAGE  !")};
  lblModeEmploi2.setCaption(u("Ma niche épagneul dort dans une chienne peinte en vert."));
  lblModeEmploi3.setCaption(u("   Ma chienne épagneul dort dans une niche peinte en vert."));
  // The hidden label must have the font of the text it measures, or the heights would not fit.
  lblBidon.setFont(lblModeEmploi(0).FontName(), lblModeEmploi(0).FontSize(), false, false);
  double haut = 0, largeur = 0;
  platform::Label* pile[] = {&lblModeEmploi(0), &lblModeEmploi2, &lblModeEmploi(1), &lblModeEmploi3, &lblModeEmploi(2)};
  for (int i = 0; i < 5; ++i) {
    platform::Label& l = *pile[i];
    // Even places of the pile are text blocks, measured through lblBidon: 0, 2 and 4 take textes
    // 0, 1 and 2. Odd places are the one-line examples, which keep their own height. The first
    // block sets the width for all five.
    if (i % 2 == 0) {
      lblBidon.setCaption(textes[i / 2]);
      l.setCaption(textes[i / 2]);
      if (i == 0)
        largeur = lblBidon.Width();
      l.Move(0, haut, largeur, lblBidon.Height());
    } else {
      l.Move(0, haut, largeur, l.Height());
    }
    l.setVisible(true);
    haut += l.Height();
  }
}

void Kerta8::étape() {
  Module& m = module();
  for (int i = 0; i < 3; ++i)
    if (lblModeEmploi.exists(i))
      lblModeEmploi(i).setVisible(false);
  lblModeEmploi2.setVisible(false);
  lblModeEmploi3.setVisible(false);
  picSuite.setVisible(false);
  picRetour.setVisible(true);
  PhraseRefaite.clear();
  lblAffPh.setCaption(QString());
  // Stays 0 until AffMotsMêlés has filled the boxes, so an early click finds no open word.
  PosMot = 0;
  // Boxes left from a longer sentence would otherwise stay on screen behind a shorter one. Box 0
  // is left alone, since the new layout fills it first.
  for (int i = 1; i < kNbBoîtes; ++i)
    if (txtMotsMel.exists(i)) {
      txtMotsMel(i).setTop(txtMotsMel(0).Top());
      txtMotsMel(i).setVisible(false);
    }
  // The 3 here and the 2 given to demandeAutrePhrase are the codes that réponse hands on, the
  // reverse of those in Kerta7.
  if (!phraseSuivante(13, 3))
    return;
  mélange = mélangeMots(m.phrase, m.Niveau, BanqueMots);
  AffMotsMêlés();
}

void Kerta8::AffMotsMêlés() {
  const double x0 = txtMotsMel(0).Left(), hauteur = txtMotsMel(0).Height();
  // One box is held back for the full stop.
  const int nbMots = std::min<int>(int(mélange.mots.size()), kNbBoîtes - 1);
  fraMotsMel.setVisible(true);
  txtMotsMel(0).setFontSize(12 * common::RapportX);
  double x = x0, haut = txtMotsMel(0).Top();
  int v = 0;
  auto montre = [&](int boîte, const QString& texte, int lettres) {
    platform::TextBox& b = txtMotsMel(boîte);
    b.setText(texte);
    b.Move(x, haut, lettres * kLargeurLettre * common::RapportX, hauteur);
    b.setForeColor(RGB(255, 255, 255));
    b.setBackColor(kCyan);
    b.setEnabled(false);
    b.setVisible(true);
    x += lettres * kLargeurLettre * common::RapportX;
  };
  for (int k = 0; k < nbMots; ++k) {
    // v moves on only at a mixed place, so these places receive the words of mêlés in turn; the
    // other places show their own word.
    const QString mot = mélange.mêlée[std::size_t(k)] ? mélange.mêlés[v++] : mélange.mots[k];
    montre(k, mot, int(mot.size()) + 1);
    // The break comes after the box that passes the limit. At scale 1, a five-letter word takes 6
    // × 152 = 912; starting from 120, the ninth such box ends at 8328, and the tenth opens the
    // next line.
    if (x > 8000 * common::RapportX) {
      x = x0;
      haut += hauteur;
    }
  }
  // With an extra word, mêlés is one longer than the number of mixed places. Its last entry is
  // left over, and goes here so that no word is missing from the screen.
  const QString fin = (mélange.avecIntrus ? mélange.mêlés.back() : QString()) + u'.';
  montre(nbMots, fin, int(fin.size()));
  fraChange.setVisible(true);
  lstChange.setVisible(false);
  lblBidon.setFontSize(lstChange.FontSize());
  // Any single letter would do: it gives the height of one line in the list's font size, and the
  // list gets one line more than it has words.
  lblBidon.setCaption(QStringLiteral("A"));
  lstChange.setHeight((mélange.mêlés.size() + 1) * lblBidon.Height());
  PosMot = 1;
  marque(PosMot);
}

// position counts from 1, the boxes from 0. The box is enabled before SetFocus, since a disabled
// control cannot take the focus; with it, Enter reaches the KeyPress handler.
void Kerta8::marque(int position) {
  platform::TextBox& b = txtMotsMel(position - 1);
  b.setForeColor(QBColor(14));
  b.setBackColor(QBColor(12));
  b.setEnabled(true);
  b.SetFocus();
}

void Kerta8::txtMotsMel_Click(int index) {
  Module& m = module();
  // Only the red box answers, and not while commandes has locked the frame. Other clicks cost the
  // pupil nothing.
  if (PosMot < 1 || index != PosMot - 1 || !fraMotsMel.Enabled())
    return;
  ++m.CoupsJoués;
  AffLigneScore();
  VérifieMot(txtMotsMel(index).Text());
}

void Kerta8::lstChange_Click() {
  const int k = entréeCliquée(lstChange, changeListe_);
  if (k < 0)
    return;
  // A copy is needed: after a wrong choice VérifieMot calls changeMot, which clears the list.
  const QString choisi = lstChange.List(k);
  ++module().CoupsJoués;
  AffLigneScore();
  VérifieMot(choisi);
}

void Kerta8::VérifieMot(const QString& proposé) {
  Module& m = module();
  if (PosMot < 1 || PosMot > mélange.mots.size())
    return;
  if (proposé != mélange.mots[PosMot - 1]) {
    AffNonMotJuste(QStringLiteral("non"));
    if (isLoaded())
      changeMot();
    return;
  }
  // The word comes from MotsPhrase and not from mots, so its comma or full stop returns in the
  // rebuilt sentence. Both indexes mean the same word, as MotsPhrase counts from 1.
  PhraseRefaite += m.phrase.MotsPhrase[std::size_t(PosMot)] + u' ';
  AffPhraseRefaite();
  platform::TextBox& b = txtMotsMel(PosMot - 1);
  b.setEnabled(false);
  // Only the colour marks the place as settled. The box keeps the text it had, even when the right
  // word came from the list.
  b.setBackColor(QBColor(11));
  ++m.CoupsRéussis;
  AffLigneScore();
  lstChange.setVisible(false);
  fraChange.setCaption(QString());
  ++PosMot;
  if (PosMot > mélange.mots.size())
    demandeAutrePhrase(2);
  else
    marque(PosMot);
}

// Opening the list costs nothing; asking to change a word that was right counts as a try without
// success. A wrong word can only stand at a mixed place, so the right one is among those offered.
void Kerta8::changeMot() {
  Module& m = module();
  if (PosMot < 1 || PosMot > mélange.mots.size() || !fraChange.Enabled())
    return;
  if (txtMotsMel(PosMot - 1).Text() == mélange.mots[PosMot - 1]) {
    AffNonMotJuste(QStringLiteral("et si"));
    ++m.CoupsJoués;
    AffLigneScore();
    return;
  }
  // A mixed word settled already at an earlier place is offered no more.
  QStringList proposés = mélange.mêlés;
  // k stops before the open place. removeOne takes out a single copy, so a word that is mixed
  // twice is still offered for its second place.
  for (int k = 0; k + 1 < PosMot && k < int(mélange.mêlée.size()); ++k)
    if (mélange.mêlée[std::size_t(k)])
      proposés.removeOne(mélange.mots[k]);
  // Raised during the refill and handed to entréeCliquée by lstChange_Click, so that a Click
  // caused by the refill can be told from the pupil's.
  changeListe_ = true;
  lstChange.Clear();
  for (const QString& mot : proposés)
    lstChange.AddItem(mot);
  changeListe_ = false;
  fraChange.setCaption(QStringLiteral("  Choisis le mot qui convient."));
  lstChange.setVisible(true);
}

// genre is either "non" or "et si"; another value would show the caption left from the last call.
void Kerta8::AffNonMotJuste(const QString& genre) {
  if (genre == QLatin1String("non")) {
    lblOuiNon.setCaption(QStringLiteral("NON"));
    lblOuiNon.setFontSize(36);
  } else if (genre == QLatin1String("et si")) {
    lblOuiNon.setCaption(QStringLiteral("\nMOT JUSTE"));
    lblOuiNon.setFontSize(24);
  }
  lblOuiNon.setVisible(true);
  lblOuiNon.ZOrder(0);
  attente(0.7f);
  lblOuiNon.setVisible(false);
}

void Kerta8::AffPhraseRefaite() {
  const int p = coupureLigne(PhraseRefaite, 70);
  lblAffPh.setCaption(QStringLiteral("\n  PHRASE RECONSTRUITE :\n  ") + PhraseRefaite.left(p) + QStringLiteral("\n\n  ") +
                      PhraseRefaite.mid(p));
  lblAffPh.setFontSize(10 * common::RapportX);
  lblAffPh.setVisible(true);
}

// Only the frames are switched, so each box keeps its own state and the red one is still open
// after unlocking.
void Kerta8::commandes(bool actives) {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picRetour, &fraChange, &fraMotsMel})
    c->setEnabled(actives);
}

void Kerta8::BloqueCommandes() { commandes(false); }
void Kerta8::DébloqueCommandes() { commandes(true); }

void Kerta8::avantÉtape() {
  PosMot = 1;
  PhraseRefaite.clear();
}

} // namespace kerta
