/*
 * Runs a text with gaps in two phases, told apart by TexteCaché_. First prépare checks the words,
 * fits the font and shows the whole text; then a click in it masks the words, cuts the text into
 * lines and lays the answer box over the first gap. Each right answer puts its word back, cuts the
 * lines again and moves the box. Word positions, counted from 1, index TexteOU_ throughout, so
 * whatever replaces a word must have its length.
 */
#include "orthusag.h"

#include "coupure.h"
#include "lignes.h"
#include "routines.h"

#include "common/routines.h"

#include "platform/appearance.h"

#include <cmath>

namespace revision {
namespace {

// Halves to the even one, as every quantity of the fitting is stored.
int arrondi(double x) { return int(std::nearbyint(x)); }

// The fitting makes the text two points smaller at a time, never below this.
constexpr double kPlancher = 6;

} // namespace

OrthUsag::OrthUsag()
    : Joueur(QStringLiteral("OrthUsag"), QStringLiteral("Orthographe d'usage"), QString::fromUtf8("lblAppréci"),
             QString::fromUtf8("Arrêter?")) {
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 12, true);
  txtPh.Move(0, 1560, 9600, 4320);
  txtPh.setMultiLine(true);
  txtPh.setLocked(true);
  txtPh.setBackColor(platform::QBColor(15));
  txtPh.setBorderStyle(0);
  txtRép.setBackColor(platform::RGB(255, 255, 0));
  txtRép.setBorderStyle(0);
  txtRép.setVisible(false);
  // The three controls share one fixed-pitch font: lblBidon, holding a single letter, is the ruler
  // that gives the width and height of a character cell for the other two.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtPh, &txtRép, &lblBidon})
    platform::setFont(*c, QStringLiteral("Courier New"), 12, true);
  lblBidon.setCaption(QStringLiteral("L"));
  lblAppréciation.Move(2400, 6000, 4560, 960);
  platform::setFont(lblAppréciation, QStringLiteral("Arial"), 9, true);
  imaNon.Move(1080, 6240, 720, 720);

  txtPh.Click = [this] { txtPh_Click(); };
  txtPh.KeyPress = [](int& keyAscii) { refuseLivre(keyAscii); };
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
}

void OrthUsag::prépare(const QString& ligne) {
  NoMotOU_ = EssaisMotOU_ = LigneTrou_ = ColonneTrou_ = 0;
  TexteCaché_ = false;
  const LigneExercice7 l = LigneExercice7::lis(ligne);
  TexteOU_ = l.texte;
  BlancsOU_ = l.sansÉtoiles != 0;
  MotsOU_.clear();
  // Each word stands at its place, after the word before it: else its gap
  // could never be found, nor the word written back.
  qsizetype aprèsPrécédent = 0;
  for (const LigneExercice7::Mot& m : l.mots) {
    // Positions count from 1. In "le chat dort", "chat" at 4 starts at index 3, and the next word
    // may not start before index 7. A position of 0 gives -1 and is refused.
    const qsizetype début = m.position - 1;
    if (m.mot.isEmpty() || début < aprèsPrécédent || TexteOU_.mid(début, m.mot.size()) != m.mot)
      throw LigneInvalide();
    aprèsPrécédent = début + m.mot.size();
    MotsOU_ << Mot{m.mot, m.position};
  }
  if (MotsOU_.isEmpty())
    throw LigneInvalide();

  lblConsigne.setCaption(QString::fromUtf8("\nDans la fenêtre blanche, tu vois un texte. Lis-le bien, "
                                           "car je vais effacer des mots que tu devras récrire.\n\n"
                                           "Quand tu seras prêt(e), tu cliqueras dans cette fenêtre blanche."));
  // The fit comes before the text is shown and before the answer box copies the ruler's size and
  // height, which it may reduce.
  ajustePolice();
  txtPh.setText(TexteOU_);
  txtRép.setFontSize(lblBidon.FontSize());
  txtRép.setHeight(lblBidon.Height());
  ajouteFiche(QStringLiteral("6 Récrire des mots du texte suivant :") + kLivre + QStringLiteral("2     ") + kLivre +
              u'3' + TexteOU_ + kLivre + QStringLiteral("2     ") + kLivre);
}

// Estimates the height of the text from its length and the ruler's cell, and shrinks the font
// until that fits in txtPh with one line to spare. At the floor the loop stops even if the text is
// still too tall. CarParLigne_ keeps the last width found, which DécoupeLignes then uses to cut.
void OrthUsag::ajustePolice() {
  const auto carParLigne = [this] {
    // Ten characters are kept as a margin: a cell 150 wide in a box of 9600 gives 64 - 10 = 54
    // characters. Below 1 the division that follows and the cutting loop would break down, hence
    // the refusal.
    CarParLigne_ = arrondi(txtPh.Width() / lblBidon.Width() - 10);
    if (CarParLigne_ < 1)
      throw LigneInvalide();
  };
  const double longueur = double(TexteOU_.size());
  carParLigne();
  // For 540 characters at 54 a line this gives 12 lines; at a height of 270 they take 3240, less
  // than 4320 - 270 = 4050, so the font stays as it is.
  int lignes = arrondi(longueur / CarParLigne_ + 2);
  int hauteur = arrondi(lignes * lblBidon.Height());
  txtPh.setFontSize(lblBidon.FontSize());
  while (txtPh.Height() - lblBidon.Height() <= hauteur && lblBidon.FontSize() - 2 >= kPlancher) {
    lblBidon.setFontSize(lblBidon.FontSize() - 2);
    carParLigne();
    lignes = arrondi(longueur / CarParLigne_);
    hauteur = arrondi(lignes * lblBidon.Height());
    txtPh.setFontSize(lblBidon.FontSize());
  }
}

void OrthUsag::txtPh_Click() {
  // A second click would mask words already found, hence the test.
  if (TexteCaché_ || Fini())
    return;
  const QChar remplissage = BlancsOU_ ? QChar(0xA0) : QChar(u'*');
  // One filler for each letter keeps the length of the text, and with it the positions of the
  // words that follow.
  for (const Mot& m : MotsOU_)
    TexteOU_.replace(m.position - 1, m.mot.size(), QString(m.mot.size(), remplissage));
  DécoupeLignes();
  PlaceRéponse();
  lblConsigne.setCaption(QString::fromUtf8("\nDans la fenêtre jaune, écris le mot qui manque,\n\n"
                                           "puis presse ENTREE pour le valider."));
  TexteCaché_ = true;
  txtPh.setLocked(true);
}

void OrthUsag::DécoupeLignes() {
  LargeurCar_ = arrondi(lblBidon.Width());
  HauteurLigne_ = arrondi(lblBidon.Height());
  txtRép.setHeight(HauteurLigne_);
  // The text always ends with a separator, so that its last word is cut
  // like the others.
  TexteOU_ += u' ';
  LignesOU_.clear();
  QString affiché;
  // The pieces joined together give TexteOU_ back exactly. The line ends go to the displayed text
  // alone, so the sizes in LignesOU_ can be added up to find a position.
  for (qsizetype s = 0; s < TexteOU_.size();) {
    const QString morceau = TexteOU_.mid(s, CarParLigne_);
    const QString ligne = morceau.left(LongueurDeLigne(morceau));
    LignesOU_ << ligne;
    affiché += ligne + QStringLiteral("\r\n");
    s += ligne.size();
  }
  txtPh.setText(affiché);
}

// The gap's display line and column come from the word's place in the
// text, which the cut into lines keeps in order.
void OrthUsag::PlaceRéponse() {
  const Mot& m = MotsOU_[NoMotOU_];
  qsizetype début = 0;
  LigneTrou_ = 0;
  while (LigneTrou_ + 1 < LignesOU_.size() && début + LignesOU_[LigneTrou_].size() < m.position) {
    début += LignesOU_[LigneTrou_].size();
    ++LigneTrou_;
  }
  ColonneTrou_ = int(m.position - début);
  txtRép.Move(double(ColonneTrou_ - 1) * LargeurCar_, txtPh.Top() + LigneTrou_ * HauteurLigne_,
              double(m.mot.size()) * LargeurCar_ + 100, HauteurLigne_);
  txtRép.setVisible(true);
  txtRép.SetFocus();
}

void OrthUsag::txtRép_KeyPress(int& KeyAscii) {
  refuseLivre(KeyAscii);
  if (KeyAscii == 13)
    répond(txtRép.Text());
}

// Judges an answer and moves on when it is right. The comparison is exact, letter case and accents
// included.
void OrthUsag::répond(const QString& texte) {
  if (!TexteCaché_ || Fini())
    return;
  const QString réponse = SansBlancs(texte);
  txtRép.setText(réponse);
  // Enter on an empty box costs no attempt.
  if (réponse.isEmpty())
    return;
  const Mot& m = MotsOU_[NoMotOU_];
  const QString blancs(20, u' ');
  if (réponse != m.mot) {
    faux(u'4' + blancs + m.mot + QStringLiteral(" --> ") + réponse + QStringLiteral(" : faux") + kLivre);
    lblAppréciation.setVisible(false);
    montreNon(0.8f);
    ++EssaisMotOU_;
    txtRép.setText(QString());
    // The counter has already gone up: the first two errors get a plain refusal, the third and
    // later ones show the word, which must still be typed.
    lblAppréciation.setCaption(EssaisMotOU_ < 3
                                   ? QStringLiteral("\n< ") + réponse + QString::fromUtf8(" > n'est pas le mot que j'attends.")
                                   : QString::fromUtf8("Tu as bien des soucis !\nLe mot attendu est : ") + m.mot +
                                         QString::fromUtf8(". Récris-le."));
    lblAppréciation.setVisible(true);
    return;
  }
  juste(u'3' + blancs + m.mot + QStringLiteral(" : juste") + kLivre);
  lblAppréciation.setVisible(false);
  // The word takes back the place of its filler, then the lines are cut again because the breaks
  // may move; PlaceRéponse reads the new lines, so it comes last.
  TexteOU_.replace(m.position - 1, m.mot.size(), m.mot);
  DécoupeLignes();
  txtRép.setText(QString());
  EssaisMotOU_ = 0;
  // After the last word the index is past the end of MotsOU_, so the return must come before
  // PlaceRéponse.
  if (++NoMotOU_ == MotsOU_.size()) {
    txtRép.setVisible(false);
    imaStop.setVisible(false);
    termine(QString::fromUtf8("\nTu as trouvé tous les mots.\n\nClique ICI pour continuer."));
    return;
  }
  PlaceRéponse();
}

} // namespace revision
