/*
 * Has words cut into syllables on a row of boxes where even indexes hold letters and odd ones the
 * blanks between. LitDonnées checks the whole block, AffMot lays out the current word, and
 * lblLet_Click compares the clicked blank with the next cut due, at index CoupuresFaites. A right
 * cut goes to FermeSyllabe, which closes up the syllable and advances the count. Once the cuts are
 * made, imaOK_Click closes the last syllable and moves MotCourant on, up to the end of MotsJeu.
 */
#include "coupsyll.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"

#include <QPainter>
#include <cmath>

namespace melkavi {
namespace {

using platform::QBColor;

// Letters a word may have: its 2L − 1 boxes of the narrow width fit the
// instruction's width.
constexpr int kLettresMax = 15;
constexpr int kMotsMax = 40;
constexpr int kCommentairesMax = 20;

} // namespace

CoupSyll::CoupSyll()
    : CadreJeu(QStringLiteral("CoupSyll"), QString::fromUtf8("Découpage en syllabes"),
               {{240, 6600}, {3600, 6120}, QPointF(8160, 6480), {2160, 6840}, 9720, 855}, 4) {
  lblConsigne.Move(0, 0, 9495, 855);
  lblConsigne.setBackColor(platform::RGB(0, 255, 255));

  platform::Label& modèle = lblLet(0);
  modèle.Move(120, 1680, 495, 495);
  modèle.setCaption(QStringLiteral(" "));
  modèle.setBorderStyle(1);
  modèle.setAlignment(platform::vbCenter);
  platform::setFont(modèle, QStringLiteral("Arial"), 20.25, true);
  modèle.setVisible(false);
  lblLet.Click = [this](int i) { lblLet_Click(i); };

  imaOK.Move(4080, 2760, 735, 735);
  imaOK.setStretch(true);
  imaOK.setPicture(imageOK());
  imaOK.setVisible(false);
  imaOK.Click = [this] { imaOK_Click(); };
  imaOK.MouseMove = [this](int, int, double, double) {
    imaOK.setBorderStyle(1);
    lblInf.setVisible(true);
  };
  lblInf.Move(3720, 3480, 1395, 210);
  lblInf.setCaption(QString::fromUtf8("Découpage terminé"));
  lblInf.setAutoSize(true);
  lblInf.setBackColor(Qt::white);
  lblInf.setForeColor(platform::RGB(0, 0, 255));
  platform::setFont(lblInf, QStringLiteral("Arial"), 8.25, false);
  lblInf.setVisible(false);

  lblComment.Move(120, 4080, 9255, 855);
  lblComment.setBackColor(platform::RGB(0, 255, 0));
  lblComment.setAlignment(platform::vbCenter);
  lblComment.setWordWrap(true);
  platform::setFont(lblComment, QStringLiteral("Arial"), 12, true);
  lblComment.setVisible(false);

  // This form's box is lower, its buttons higher.
  fraBox.setHeight(2055);
  lblBox.setHeight(975);
  lblCmdBoxOui.setTop(1440);
  lblCmdBoxNon.setTop(1440);
}

QImage CoupSyll::imageOK() {
  QImage image(32, 32, QImage::Format_RGB32);
  image.fill(QColor(255, 255, 0));
  QPainter p(&image);
  p.setPen(QColor(255, 255, 192));
  p.drawLine(0, 0, 31, 0);
  p.drawLine(0, 0, 0, 31);
  p.setPen(QColor(128, 128, 0));
  p.drawLine(31, 1, 31, 31);
  p.drawLine(1, 31, 31, 31);
  const QColor bleu(0, 0, 255);
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(16);
  police.setBold(true);
  p.setFont(police);
  p.setPen(bleu);
  p.drawText(QRect(2, 3, 28, 19), Qt::AlignCenter, QStringLiteral("OK"));
  p.fillRect(5, 23, 22, 2, bleu);
  p.fillRect(5, 27, 22, 2, bleu);
  return image;
}

// Reads, in this order, the word count, the words with their numbers of cuts, the number of slots
// per word, the slots, the comment lines preceded by their count, and one comment number per word.
// A value out of range ends the reading with no block.
std::optional<CoupSyll::Bloc> CoupSyll::LitDonnées(platform::TextFile& bloc) {
  Bloc b;
  const int n = bloc.readInteger();
  if (n < 1 || n > kMotsMax)
    return std::nullopt;
  b.mots.assign(std::size_t(n), {});
  QVector<int> nbCoupures;
  for (Mot& m : b.mots) {
    m.texte = bloc.readItem();
    nbCoupures << bloc.readInteger();
    // A word of L letters has L − 1 gaps, so it takes at most L − 1 cuts; one letter allows none.
    if (m.texte.isEmpty() || m.texte.size() > kLettresMax || nbCoupures.back() < 0 ||
        nbCoupures.back() >= m.texte.size())
      return std::nullopt;
  }
  b.places = bloc.readInteger16();
  if (b.places < 1 || b.places > kLettresMax)
    return std::nullopt;
  for (std::size_t k = 0; k < b.mots.size(); ++k) {
    Mot& m = b.mots[k];
    // The slot after the last cut is read: a word needs fewer cuts than slots.
    if (nbCoupures[int(k)] >= b.places)
      return std::nullopt;
    int16_t avant = 0;
    for (int s = 0; s < b.places; ++s) {
      // Every slot is read, even those past the word's cuts, to keep the reader in step with the
      // next word. For a word of 6 letters a cut must be one of 2, 4, 6, 8, 10: 12 would fall
      // after the last letter. Starting avant at 0 refuses zero and negatives.
      const int16_t p = bloc.readInteger16();
      if (s < nbCoupures[int(k)]) {
        // Cuts stand after a letter, inside the word, from left to right.
        if (p % 2 != 0 || p <= avant || p > 2 * (m.texte.size() - 1))
          return std::nullopt;
        m.coupures << p;
        avant = p;
      }
    }
  }
  const int k = bloc.readInteger();
  if (k < 0 || k > kCommentairesMax)
    return std::nullopt;
  // The empty entry shifts the lines by one, so comment number 1 names the first line and 0 gives
  // no text.
  b.commentaires = QStringList{QString()};
  for (int i = 0; i < k; ++i)
    b.commentaires << bloc.readLine();
  for (Mot& m : b.mots) {
    m.commentaire = bloc.readInteger16();
    if (m.commentaire < 0 || m.commentaire > k)
      return std::nullopt;
  }
  return b;
}

bool CoupSyll::ChargeJeu(platform::TextFile& bloc) {
  auto b = LitDonnées(bloc);
  if (!b)
    return false;
  // The members change after the whole block has passed, so a refused one leaves them as they
  // were.
  MotsJeu = std::move(b->mots);
  NbPlacesCoupures = b->places;
  Commentaires = std::move(b->commentaires);
  return true;
}

void CoupSyll::construit() {
  MotCourant = 0;
  CoupuresFaites = 0;
  LargeurCase = std::round(lblLet(0).Width());
  lblConsigne.setCaption(QString::fromUtf8("\nJe vais te présenter des mots et tu devras les découper en syllabes."));
}

std::vector<platform::Control*> CoupSyll::commandes() {
  std::vector<platform::Control*> c{&imaOK};
  // mot() and nbCases() index MotsJeu with MotCourant, which equals the size once the last word is
  // done, hence this test first.
  if (démarré_ && MotCourant < int(MotsJeu.size()))
    for (int i = 0; i < nbCases() && lblLet.exists(i); ++i)
      c.push_back(&lblLet(i));
  return c;
}

void CoupSyll::lblSuite_Click() {
  if (démarré_)
    return;
  démarré_ = true;
  lblConsigne.setBackColor(QBColor(15));
  lblConsigne.setForeColor(QBColor(12));
  lblConsigne.setCaption(QString::fromUtf8(
      "\nPour séparer les syllabes, clique sur les cases blanches qui sont entre 2 syllabes."));
  picSuite.setVisible(false);
  imaOK.setVisible(true);
  AffMot();
}

void CoupSyll::AffMot() {
  const QString& texte = mot().texte;
  const int l = int(texte.size());
  // With a scale of 1, 9 letters ask for 2 × 9 × 495 = 8910 of the 9495 units and keep the wide
  // boxes; 10 would ask for 9900 and get 495 − 180 = 315, at which 15 letters take 29 × 315 =
  // 9135.
  const double w = lblConsigne.Width() >= 2 * l * LargeurCase ? LargeurCase : LargeurCase - 180 * common::RapportX;
  platform::Label& modèle = lblLet(0);
  modèle.setWidth(w);
  modèle.setLeft((lblConsigne.Width() - w * (2 * l - 2)) / 2);
  const double gauche = modèle.Left();
  for (int i = 0; i < nbCases(); ++i) {
    platform::Label& boîte = lblLet.Load(i);
    boîte.Move(gauche + i * w, modèle.Top(), w, modèle.Height());
    if (i % 2 == 0) {
      boîte.setCaption(texte.mid(i / 2, 1));
      boîte.setBackColor(QBColor(11));
    } else {
      boîte.setCaption(QString());
      boîte.setBackColor(QBColor(15));
    }
    boîte.setVisible(true);
  }
}

void CoupSyll::lblLet_Click(int i) {
  if (!démarré_ || enPause_ || boîteAffichée() || MotCourant >= int(MotsJeu.size()) || i >= nbCases())
    return;
  // The colour marks a letter still open. A letter of a closed syllable is yellow and falls
  // through to the last message: its even index gives an odd i + 1, while cuts are even.
  if (lblLet(i).BackColor() == QBColor(11)) {
    message(3, QStringLiteral("Attention"), QString::fromUtf8("Ne clique pas sur une lettre, mais sur une case blanche."),
            12);
    return;
  }
  for (int s = CoupuresFaites + 1; s < NbPlacesCoupures; ++s)
    if (coupure(s) == i + 1) {
      message(3, QStringLiteral("Attention"), QStringLiteral("Cette coupure se fera plus tard."), 9);
      return;
    }
  if (coupure(CoupuresFaites) == i + 1) {
    FermeSyllabe();
    return;
  }
  message(3, QStringLiteral("Attention"), QString::fromUtf8("Il n'y a pas de séparation à cet endroit."), 12);
  AffCommentaire();
}

// Closes the syllable before cut d, or the last one when no cut is left. With 6 letters and a cut
// at 6, the first call covers boxes 0 to 5: blanks 1, 3, 5 vanish, letter box 2 moves left by one
// width and box 4 by two. The next call covers 6 to 10, where box 6 stays put, which leaves the
// gap between syllables.
void CoupSyll::FermeSyllabe() {
  const int d = CoupuresFaites;
  const int premier = d > 0 ? coupure(d - 1) : 0;
  const int dernier = d == mot().coupures.size() ? nbCases() - 1 : coupure(d) - 1;
  int décalage = 0;
  for (int i = premier; i <= dernier; ++i) {
    platform::Label& boîte = lblLet(i);
    if (i % 2 == 1) {
      boîte.setVisible(false);
      continue;
    }
    boîte.setLeft(boîte.Left() - décalage * lblLet(0).Width());
    boîte.setBackColor(QBColor(14));
    ++décalage;
  }
  ++CoupuresFaites;
}

void CoupSyll::imaOK_Click() {
  if (!démarré_ || enPause_ || boîteAffichée() || !imaOK.Enabled() || MotCourant >= int(MotsJeu.size()))
    return;
  if (CoupuresFaites != mot().coupures.size()) {
    message(2, QStringLiteral("Attention"), QString::fromUtf8("Le découpage n'est pas terminé."), 12);
    return;
  }
  FermeSyllabe();
  // Clicks during the pause would be judged against a word already done.
  enPause_ = true;
  common::attente(0.8f);
  if (!isLoaded())
    return;
  enPause_ = false;
  lblComment.setVisible(false);
  // The boxes go before MotCourant moves on, since nbCases() reads the current word; box 0 stays
  // as the model.
  for (int i = nbCases() - 1; i >= 1; --i)
    lblLet.Unload(i);
  ++MotCourant;
  AfficheScore();
  if (MotCourant == int(MotsJeu.size())) {
    lblLet(0).setVisible(false);
    picSuite.setVisible(false);
    message(4, QStringLiteral("Bravo"), QString::fromUtf8("Tu as terminé cet exercice."), 4, QStringLiteral("Suite"));
    return;
  }
  CoupuresFaites = 0;
  AffMot();
}

void CoupSyll::AffCommentaire() {
  const QString ligne = Commentaires.value(mot().commentaire);
  if (ligne.isEmpty())
    return;
  lblComment.setCaption(u'\n' + ligne);
  lblComment.setVisible(true);
}

// State 2, raised for unfinished cutting, shows the word's comment once the box is closed; a wrong
// blank shows it at once from lblLet_Click.
void CoupSyll::ouiMessage(int16_t étatBoîte) {
  fermeBoîte();
  if (étatBoîte == 2)
    AffCommentaire();
}

void CoupSyll::Form_MouseMove(int button, int shift, double x, double y) {
  CadreJeu::Form_MouseMove(button, shift, x, y);
  imaOK.setBorderStyle(0);
  lblInf.setVisible(false);
}

} // namespace melkavi
