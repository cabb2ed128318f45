/*
 * Rebuilds a text word by word in labels, stopping at each element until its replacement is typed.
 * prépare cuts the text into MotsPhRE_, then ElémentSuivantRE lays out the words up to the next "(
 * " and puts the answer box there. répond judges the answer, writes the replacement in place of
 * the element and calls ElémentSuivantRE again, until no element is left. MotSuivantRE_ and the
 * pen position XRE_, YRE_ carry the layout from one call to the next. lblBidon measures each
 * caption, so it must be set before a width or height is read.
 */
#include "remplacer.h"

#include "coupure.h"
#include "lignes.h"
#include "routines.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"

namespace revision {
namespace {

// Compared whole with the words of MotsPhRE_, trailing blank included.
const QString kOuvrante = QStringLiteral("( "), kFermante = QStringLiteral(") ");

// The stored text with its parentheses set apart by blanks: «vent
// (souffle), les» gives «vent  ( souffle ) , les».
QString TexteAéré(const QString& stocké) {
  QString aéré;
  for (qsizetype i = 0; i < stocké.size(); ++i) {
    const QChar c = stocké[i];
    // A parenthesis that already has its inner blank is copied as it is. The size test comes first
    // so that a "(" ending the text does not read past it.
    if (c == u'(' && (i + 1 == stocké.size() || stocké[i + 1] != u' '))
      aéré += QStringLiteral(" ( ");
    else if (c == u')' && (i == 0 || stocké[i - 1] != u' '))
      aéré += QStringLiteral(" ) ");
    else
      aéré += c;
  }
  return aéré;
}

} // namespace

Remplacer::Remplacer()
    : Joueur(QStringLiteral("Remplacer"), QStringLiteral("Remplacer"), QStringLiteral("lblAideRE"),
             QStringLiteral("Arrêter"), QStringLiteral("lblConsigneRE")) {
  lblConsigne.Move(240, 0, 9135, 1455);
  lblConsigne.setBackColor(platform::RGB(0, 255, 255));
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 12, true);
  txtPhRE.Move(240, 1560, 9135, 1815);
  txtPhRE.setMultiLine(true);
  txtPhRE.setLocked(true);
  txtPhRE.setBorderStyle(0);
  txtPhRE.setBackColor(platform::RGB(0, 0, 255));
  txtPhRE.setForeColor(platform::QBColor(15));
  platform::setFont(txtPhRE, QStringLiteral("Arial"), 9.75, true);
  platform::Label& modèle = lblRépRE(0);
  modèle.Move(240, 3480, 1935, 615);
  modèle.setBackColor(platform::RGB(0, 0, 128));
  modèle.setForeColor(platform::QBColor(15));
  platform::setFont(modèle, QStringLiteral("Arial"), 9.75, true);
  txtRépRE.Move(240, 4200, 1095, 495);
  txtRépRE.setBackColor(platform::RGB(255, 255, 0));
  txtRépRE.setBorderStyle(0);
  // Stays hidden until ElémentSuivantRE has given it a place and a width.
  txtRépRE.setVisible(false);
  platform::setFont(txtRépRE, QStringLiteral("Times New Roman"), 9, true);
  txtRépRE.setFontItalic(true);
  lblAideRE.Move(1920, 5880, 5055, 615);
  platform::setFont(lblAideRE, QStringLiteral("Times New Roman"), 9, true);
  lblAideRE.setFontItalic(true);
  imaNon.Move(3120, 3480, 3375, 2415);
  platform::setFont(lblBidon, QStringLiteral("Arial"), 9.75, true);
  lblScore.Move(7440, 6000, 1800, 900);
  platform::setFont(lblScore, QStringLiteral("Arial"), 8.25, true);
  imaStop.Move(240, 5880, 480, 480);
  imaPolMoins.Move(960, 5880, 375, 375);
  imaPolPlus.Move(1440, 5880, 375, 375);

  txtRépRE.KeyPress = [this](int& k) { txtRépRE_KeyPress(k); };
}

// PrépareTexteRE must run before the card is added, which quotes TextePhRE_, and the labels must
// be loaded before ElémentSuivantRE fills them.
void Remplacer::prépare(const QString& ligne) {
  XRE_ = txtPhRE.Left();
  // The rebuilt text starts 100 twips under the full one: 1560 + 1815 + 100 = 3475 with the
  // constructor's sizes.
  YRE_ = txtPhRE.Top() + txtPhRE.Height() + 100;
  // NoElémentRE_ starts at 0 because ElémentSuivantRE adds 1 before it looks for an element.
  NoElémentRE_ = NbElémentsRE_ = NbMotsPhRE_ = MotSuivantRE_ = NbEssaisRE_ = 0;
  ContexteRE_.clear();
  PrépareTexteRE(ligne);
  policesRéglables({&txtPhRE}, 6);
  ajouteFiche(QStringLiteral("6 Remplacer :") + kLivre + QStringLiteral("2     ") + kLivre + u'3' +
              QString(9, u' ') + QString(TextePhRE_).remove(u'&') + kLivre + QStringLiteral("2     ") + kLivre);
  for (int i = 1; i <= MaxMotsTexte; ++i)
    lblRépRE.Load(i);
  ElémentSuivantRE();
}

void Remplacer::PrépareTexteRE(const QString& ligne) {
  const LigneExercice13 l = LigneExercice13::lis(ligne);
  TexteConsigneRE_ = l.consigne;
  lblConsigne.setCaption(u'\n' + TexteConsigneRE_ +
                         QStringLiteral("\n\nEcris ta réponse dans la fenêtre jaune et valide avec ENTREE."));
  const qsizetype longueur = l.texte.size();
  if (longueur >= 800)
    txtPhRE.setFontSize(txtPhRE.FontSize() - (longueur <= 900 ? 1 : longueur <= 1200 ? 2 : 0));
  // The marks "&" that keep a "." or "," after its element stay until the
  // text is cut into words: each mark makes its own word of that
  // punctuation, which the cut would otherwise drop after the word ") ".
  TextePhRE_ = TexteAéré(l.texte);
  txtPhRE.setText(QString(TextePhRE_).remove(u'&'));
  NbElémentsRE_ = int(TextePhRE_.count(u')'));
  RemplacementsRE_ = l.remplacements;
  TextePhRE_ = PhraseComplète(TextePhRE_);
  MotsPhRE_ = JetonsDeLaPhrase(TextePhRE_);
  // The index of the last word, not their number: word 0 is the empty one.
  NbMotsPhRE_ = int(MotsPhRE_.size()) - 1;
  for (QString& mot : MotsPhRE_)
    mot.remove(u'&');
  // Each element opens and closes: a parenthesis alone would leave its
  // replacement without a place.
  if (MotsPhRE_.count(kOuvrante) != NbElémentsRE_ || MotsPhRE_.count(kFermante) != NbElémentsRE_)
    throw LigneInvalide();
}

// Moves on to the next element. With the words "", "Le ", "vent ", "( ", "souffle ", ") ", the
// first call finds `fin` = 3, lays out words 0 to 3 and leaves MotSuivantRE_ at 4, the element's
// first word. Once the elements are used up, `fin` is the last word and the player ends.
void Remplacer::ElémentSuivantRE() {
  ++NoElémentRE_;
  NbEssaisRE_ = 0;
  const bool fini = NoElémentRE_ > NbElémentsRE_;
  int fin = 0;
  if (fini) {
    fin = NbMotsPhRE_;
  } else {
    for (int w = 1, vus = 0; w <= NbMotsPhRE_; ++w)
      if (MotsPhRE_[w] == kOuvrante && ++vus == NoElémentRE_) {
        fin = w;
        break;
      }
  }
  const int premier = MotSuivantRE_;
  // tropLong has already ended the exercise in this case.
  if (!disposeMots(fin))
    return;
  // `v` is the index just after the "( ", so v - 3 and v - 2 are the two words before it: with
  // `fin` = 3, v = 4 and labels 1 and 2 give the context. répond quotes it in the record of a
  // wrong answer.
  const int v = std::max(premier, fin + 1);
  if (v == 2)
    ContexteRE_ = lblRépRE(0).Caption();
  else if (v > 2)
    ContexteRE_ = lblRépRE(v - 3).Caption() + QStringLiteral("   ") + lblRépRE(v - 2).Caption();
  if (fini) {
    imaStop.setVisible(false);
    termine(QString::fromUtf8("\nTu as terminé.\n\nClique ici pour continuer."));
    lblConsigne.setBackColor(platform::RGB(0, 255, 255));
    return;
  }
  // The box is sized on the expected replacement, plus 200 twips, and goes to a new line when it
  // would cross the right limit.
  lblBidon.setCaption(RemplacementsRE_[NoElémentRE_ - 1]);
  const double largeur = lblBidon.Width() + 200;
  if (XRE_ + largeur > lblConsigne.Width())
    nouvelleLigne();
  txtRépRE.Move(XRE_, YRE_, largeur, lblBidon.Height());
  txtRépRE.setText(QString());
  txtRépRE.setVisible(true);
  txtRépRE.SetFocus();
  MotSuivantRE_ = fin + 1;
}

// Lays out the words from MotSuivantRE up to `jusquÀ`; false when the text
// proves too long for the labels.
bool Remplacer::disposeMots(int jusquÀ) {
  for (int w = MotSuivantRE_; w <= jusquÀ; ++w) {
    // Labels exist for words 0 to 250, so word 251 must stop the layout before its label is looked
    // up.
    if (w > MaxMotsTexte) {
      tropLong();
      return false;
    }
    platform::Label& étiquette = lblRépRE(w);
    placeMot(étiquette, MotsPhRE_[w]);
    // The "( " of an element stays an invisible gap before its box; the
    // empty word 0 shows nothing.
    étiquette.setVisible(MotsPhRE_[w] != kOuvrante && !MotsPhRE_[w].isEmpty());
  }
  return true;
}

// A word whose last character is "," or "." stands 120 twips further; the
// word that crosses the right limit ends its line. A word wider than a
// whole line is cut at the line's width, on lines of its own.
void Remplacer::placeMot(platform::Label& étiquette, const QString& texte) {
  lblBidon.setCaption(texte);
  const double ligne = lblConsigne.Width() - txtPhRE.Left();
  if (lblBidon.Width() > ligne) {
    if (XRE_ > txtPhRE.Left())
      nouvelleLigne();
    // The caption is read back from lblBidon, which holds the part that fits. The pen then drops
    // by one line and stays at the left margin.
    CoupeÀLaLargeur(lblBidon, texte, ligne);
    étiquette.setCaption(lblBidon.Caption());
    étiquette.Move(XRE_, YRE_, lblBidon.Width(), lblBidon.Height());
    YRE_ += lblBidon.Height();
    return;
  }
  étiquette.Move(XRE_, YRE_);
  // The label is already placed, and keeps that place below, so the 120 twips fall after the word:
  // a 400-wide "les." at 1000 stays at 1000 and the next word starts at 1520.
  if (!texte.isEmpty() && (texte.back() == u',' || texte.back() == u'.'))
    XRE_ += 120;
  étiquette.Move(étiquette.Left(), étiquette.Top(), lblBidon.Width(), lblBidon.Height());
  étiquette.setCaption(texte);
  if (XRE_ + étiquette.Width() > lblConsigne.Width())
    nouvelleLigne();
  else
    XRE_ += étiquette.Width();
}

void Remplacer::nouvelleLigne() {
  XRE_ = txtPhRE.Left();
  // The step is the height of the last caption measured, so lblBidon must hold text of the current
  // line.
  YRE_ += lblBidon.Height();
}

void Remplacer::tropLong() {
  platform::MsgBox(QString::fromUtf8("Le texte est trop long. Impossible de le présenter jusqu'au bout."),
                   platform::vbCritical);
  imaStop.setVisible(false);
  txtRépRE.setVisible(false);
  termine(QString::fromUtf8("\n\nTu ne peux pas aller plus loin dans ce texte.\n\nClique ici pour continuer."));
  lblConsigne.setBackColor(platform::RGB(0, 255, 255));
}

void Remplacer::txtRépRE_KeyPress(int& KeyAscii) {
  refuseLivre(KeyAscii);
  if (KeyAscii == 13)
    répond(txtRépRE.Text());
}

void Remplacer::répond(const QString& texte) {
  // After the last element NoElémentRE_ is NbElémentsRE_ + 1, which would index past the elements'
  // replacements below.
  if (Fini() || NoElémentRE_ > NbElémentsRE_)
    return;
  const QString réponse = SansBlancs(texte);
  // An empty answer is not counted as a wrong one.
  if (réponse.isEmpty()) {
    platform::MsgBox(QString::fromUtf8("Tu n'as rien écrit."), platform::vbExclamation);
    return;
  }
  const QString& stocké = RemplacementsRE_[NoElémentRE_ - 1];
  const QString attendu = SansBlancs(stocké);
  // SansBlancs is applied to both sides, but case still counts; toUpper serves the record alone.
  if (réponse != attendu) {
    faux(QStringLiteral("4      ...") + ContexteRE_ + u' ' + réponse.toUpper() + QStringLiteral(" >> faux") + kLivre);
    montreNon(0.5f);
    // Equality shows the help once, at the third wrong answer. It then stays up through further
    // ones until the right answer hides it, and ElémentSuivantRE resets the count.
    if (++NbEssaisRE_ == 3) {
      lblAideRE.setCaption(QStringLiteral("Tu as bien des soucis avec cette question.\nLa réponse est : ") + attendu +
                           QStringLiteral("\nEcris-la."));
      lblAideRE.setVisible(true);
    }
    return;
  }
  juste(u'3' + QString(9, u' ') + réponse + QStringLiteral(" >> : exact") + kLivre);
  lblAideRE.setVisible(false);
  txtRépRE.setVisible(false);
  if (MotSuivantRE_ > MaxMotsTexte) {
    tropLong();
    return;
  }
  // MotSuivantRE_ still points to the element's first word, whose label takes the replacement as
  // stored, blanks included.
  platform::Label& étiquette = lblRépRE(MotSuivantRE_);
  lblBidon.setCaption(stocké);
  étiquette.setCaption(stocké);
  étiquette.Move(XRE_, YRE_, lblBidon.Width(), lblBidon.Height());
  étiquette.setVisible(true);
  YRE_ = étiquette.Top();
  XRE_ = étiquette.Left() + lblBidon.Width() + 120;
  // Starts a new line when less than 1500 twips remain, so past 7635 for a width of 9135.
  if (XRE_ > lblConsigne.Width() - 1500)
    nouvelleLigne();
  // Skips the original words of the element and its ") ": with "souffle " at 4 and ") " at 5, the
  // layout resumes at word 6.
  const int fermante = int(MotsPhRE_.indexOf(kFermante, MotSuivantRE_));
  if (fermante >= 0)
    MotSuivantRE_ = fermante + 1;
  ElémentSuivantRE();
}

} // namespace revision
