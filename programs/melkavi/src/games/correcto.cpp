/*
 * Shows a sentence, shows it again with one word replaced, and waits for a click on the
 * replacement. MotsJustes, MotsChangés and Phrases are parallel lists indexed by NoPaire. Etape
 * splits lblSuite_Click into two steps: 0 displays the right sentence in lblPhJ, 1 has
 * PhraseChangée derive the altered one from that caption and PlaceMots lay it out as labels. A
 * right click in lblMot_Click moves on to the next pair and, while pairs remain, sets Etape back
 * to 0.
 */
#include "correcto.h"

#include "lexiquejeux.h"
#include "validateur.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"

#include <cmath>

namespace melkavi {
namespace {

using platform::QBColor;

constexpr double kTailleMots = 15.75;

} // namespace

Correcto::Correcto()
    : CadreJeu(QStringLiteral("Correcto"), QStringLiteral("Correcto"),
               {{120, 6600}, {3600, 6120}, QPointF(7680, 6480), {2160, 6840}, 9840}, 2) {
  lblConsigne.Move(0, 0, 9615, 1335);
  lblConsigne.setBackColor(QBColor(11));
  lblConsigne.setForeColor(QBColor(1));

  lblPhJ.Move(0, 1440, 9615, 975);
  lblPhJ.setBackColor(QBColor(1));
  lblPhJ.setForeColor(Qt::white);
  lblPhJ.setWordWrap(true);
  platform::setFont(lblPhJ, QStringLiteral("Arial"), kTailleMots, true);
  lblPhJ.setVisible(false);

  lblMot(0).Move(240, 2760, 1095, 495);
  lblMot(0).setCaption(QStringLiteral(" "));
  lblMot(0).setBackColor(QBColor(1));
  lblMot(0).setForeColor(QBColor(14));
  platform::setFont(lblMot(0), QStringLiteral("Arial"), kTailleMots, true);
  lblMot(0).setVisible(false);
  lblMot.Click = [this](int i) { lblMot_Click(i); };

  picBidon.setVisible(false);
}

bool Correcto::ChargeJeu(platform::TextFile& bloc) {
  // Read as a double so that a count such as 2.5 is refused; the range is tested before the
  // conversion to int.
  const double n = bloc.readNumber();
  if (n < 1 || n > 40 || n != int(n))
    return false;
  QStringList justes, changés;
  for (int i = 0; i < int(n); ++i) {
    justes << bloc.readItem();
    changés << bloc.readItem();
  }
  // A pair whose sentence the lexicon lacks, or does not hold its word, is
  // passed over.
  const QHash<QString, QString> exemples = exemplesDuLexique(justes);
  MotsJustes.clear();
  MotsChangés.clear();
  Phrases.clear();
  // The three lists grow together, so one index keeps naming the same pair. If 5 pairs are read
  // and one is passed over, NbPaires() is 4 and the game ends after 4.
  for (int i = 0; i < int(n); ++i)
    if (exemples.value(justes[i]).contains(justes[i])) {
      MotsJustes << justes[i];
      MotsChangés << changés[i];
      Phrases << exemples.value(justes[i]);
    }
  return !MotsJustes.isEmpty();
}

void Correcto::construit() {
  NoPaire = Etape = 0;
  MotsPh.clear();
  XDépart = 0;
  YDépart = std::round(lblMot(0).Top());
  // The size is kept here because lblMot_Click shrinks the label of a right answer, which can be
  // box 0.
  tailleMots_ = lblMot(0).FontSize();
  lblConsigne.setCaption(QString::fromUtf8("\nJe vais afficher une phrase. Tu la liras bien.\nEnsuite, j'afficherai à "
                                           "nouveau cette phrase, mais un mot aura été\nremplacé par un autre qui lui "
                                           "ressemblera un peu."));
}

std::vector<platform::Control*> Correcto::commandes() {
  std::vector<platform::Control*> c;
  for (int i = 1; i < MotsPh.size(); ++i)
    c.push_back(&lblMot(i));
  c.push_back(&lblMot(0));
  return c;
}

// MotsPh.size() tells how many labels are loaded, so the list is emptied after the unloading. Box
// 0 is the model for the others and is hidden instead.
void Correcto::retireMots() {
  for (int i = int(MotsPh.size()) - 1; i >= 1; --i)
    lblMot.Unload(i);
  MotsPh.clear();
  lblMot(0).setVisible(false);
}

void Correcto::lblSuite_Click() {
  if (Etape == 0) {
    Etape = 1;
    XMot = XDépart;
    YMot = YDépart;
    lblPhJ.setVisible(false);
    retireMots();
    lblConsigne.setCaption(QString::fromUtf8("\nRelis bien cette phrase : les mots sont correctement écrits."));
    lblConsigne.setBackColor(QBColor(11));
    lblConsigne.setForeColor(QBColor(1));
    lblConsigne.setVisible(true);
    lblPhJ.setCaption(Phrases.value(NoPaire));
    lblPhJ.setVisible(true);
    return;
  }
  lblPhJ.setVisible(false);
  picSuite.setVisible(false);
  lblConsigne.setCaption(QString::fromUtf8("\nClique sur le mot qui n'était pas dans la phrase précédente."));
  lblConsigne.setBackColor(QBColor(13));
  lblConsigne.setForeColor(QBColor(1));
  PhraseChangée();
}

void Correcto::PhraseChangée() {
  QString phrase = lblPhJ.Caption();
  const QString juste = MotsJustes.value(NoPaire);
  // The hidden lblPhJ still holds the right sentence. The first occurrence is replaced, so a word
  // used twice keeps its second place unchanged.
  const qsizetype p = phrase.indexOf(juste);
  if (p >= 0)
    phrase.replace(p, juste.size(), MotsChangés.value(NoPaire));
  MotsPh = validateur::découpePh(phrase, validateur::Découpe::Jeux);
  PlaceMots();
}

void Correcto::PlaceMots() {
  platform::Label& modèle = lblMot(0);
  platform::setFont(picBidon, QStringLiteral("Arial"), tailleMots_, true);
  for (int i = 0; i < MotsPh.size(); ++i) {
    platform::Label& l = i == 0 ? modèle : lblMot.Load(i);
    const QString légende = MotsPh[i] + QStringLiteral("  ");
    // Box 0 is reused from one sentence to the next and may still be green, underlined and
    // smaller.
    l.setBackColor(QBColor(1));
    l.setForeColor(QBColor(14));
    l.setFontSize(tailleMots_);
    l.setFontUnderline(false);
    const double largeur = 90 * common::RapportX + picBidon.TextWidth(légende);
    // A word that would pass the right margin, measured without its two trailing spaces, starts a
    // new row. From the second word on, box 0 has been moved to its place and given the text's
    // height, so new rows take its left edge and step down by that height.
    if (lblConsigne.Width() - 100 * common::RapportX < XMot + picBidon.TextWidth(MotsPh[i])) {
      XMot = modèle.Left();
      YMot += modèle.Height();
    }
    l.Move(XMot, YMot, largeur, picBidon.TextHeight(MotsPh[i]));
    l.setCaption(légende);
    XMot = std::round(XMot + largeur);
  }
  for (int i = 0; i < MotsPh.size(); ++i)
    lblMot(i).setVisible(true);
}

void Correcto::lblMot_Click(int i) {
  if (boîteAffichée() || i >= MotsPh.size() || !lblMot(i).Enabled())
    return;
  platform::Label& l = lblMot(i);
  // A wrong click changes neither NoPaire nor the labels: after a short blink of the instruction
  // the right sentence reappears above them, its caption untouched since the first step.
  if (validateur::motDuJeton(l.Caption()) != MotsChangés.value(NoPaire)) {
    lblConsigne.setVisible(false);
    common::attente(0.2f);
    if (!isLoaded())
      return;
    lblConsigne.setCaption(QStringLiteral("\nNon, le mot < ") + l.Caption() +
                           QString::fromUtf8("> est correctement écrit.\nRevoici la phrase sans erreur. Trouve le mot "
                                             "jaune qui a changé."));
    lblConsigne.setBackColor(QBColor(12));
    lblConsigne.setForeColor(QBColor(15));
    lblConsigne.setVisible(true);
    lblPhJ.setVisible(true);
    return;
  }
  l.setCaption(MotsJustes.value(NoPaire));
  l.setForeColor(QBColor(10));
  l.setFontUnderline(true);
  l.setFontSize(tailleMots_ - 2);
  ++NoPaire;
  AfficheScore();
  if (NoPaire < NbPaires()) {
    lblConsigne.setVisible(false);
    Etape = 0;
    picSuite.setVisible(true);
    return;
  }
  message(2, QStringLiteral("Bravo"), QString::fromUtf8("Tu as trouvé les mots."), 4, QStringLiteral("Suite"));
}

} // namespace melkavi
