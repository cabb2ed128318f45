/*
 * Rebuilds a text whose gaps, written as three dots, the pupil fills one by one by typing the
 * missing ending. prépare reads the text and endings and calls montreTrouSuivant, which adds the
 * text up to the next gap to TexteAffiché_, has it drawn and puts the yellow box right after it.
 * Enter leads to répond: a right answer joins the text and leads to the next gap or to fin, a
 * wrong one leaves the gap open. PosRecherche_ and PosSuite_ are positions counted from 1 in
 * TexteTrous_.
 */
#include "termine.h"

#include "coupure.h"
#include "lignes.h"
#include "routines.h"

#include "common/routines.h"
#include "common/scaling.h"

#include "platform/appearance.h"

namespace revision {
namespace {

using platform::QBColor;

// Stands in an exercise line for a gap where nothing is missing; répond then expects an empty
// answer.
const QString kRien = QStringLiteral("RIEN");

QString consigne() {
  return QString::fromUtf8(
      "Dans le cadre vert, tu vois un texte incomplet.\n"
      "Partout où il y a 3 points (...), tu devras trouver ce qui manque.\n\n"
      "Ecris tes réponses une à une dans le cadre jaune, et valide en pressant < ENTREE >.\n"
      "S'il n'y a rien à rajouter, presse simplement < ENTREE >. ");
}

// The point sizes of the rebuilt text and of the green label by the text's
// length; 0 keeps the design size.
struct Tailles {
  double rebâti, vert;
};
// At the limits, 179 characters keep both design sizes, 180 to 240 change only the rebuilt text,
// and 241 already gives 14 and 12.
Tailles taillesPour(qsizetype longueur) {
  if (longueur < 180)
    return {0, 0};
  if (longueur <= 240)
    return {16, 0};
  if (longueur <= 290)
    return {14, 12};
  if (longueur <= 400)
    return {12, 10};
  if (longueur <= 600)
    return {10, 9};
  return {9, 8};
}

bool estSéparateur(QChar c) { return QStringLiteral(" .,;:?!").contains(c); }

} // namespace

Termine::Termine()
    : Joueur(QStringLiteral("Termine"), QStringLiteral("Recherche de terminaisons"),
             QString::fromUtf8("lblAppréci"), QString::fromUtf8("Arrêter")) {
  lblConsigne.Move(0, 0, 9495, 1335);
  platform::setFont(lblConsigne, QStringLiteral("Times New Roman"), 9.75, true);
  lblTxt.Move(0, 1440, 9495, 1695);
  lblTxt.setBackColor(platform::RGB(0, 255, 0));
  lblTxt.setWordWrap(true);
  platform::setFont(lblTxt, QStringLiteral("Arial"), 14.25, true);
  fraRép.Move(0, 3120, 9495, 2655);
  fraRép.setBackColor(platform::RGB(0, 0, 128));
  fraRép.setCaption(QStringLiteral(" "));
  fraRép.setBorderStyle(0);
  picRép.Move(120, 240, 9255, 2295);
  picRép.setBackColor(platform::RGB(0, 0, 128));
  picRép.setForeColor(QBColor(15));
  picRép.setBorderStyle(0);
  picRép.AutoRedraw = true;
  txtRép.setBackColor(platform::RGB(255, 255, 0));
  txtRép.setForeColor(platform::RGB(0, 0, 128));
  txtRép.setBorderStyle(0);
  txtRép.setVisible(false);
  picBidon.setVisible(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picRép, &txtRép, &picBidon})
    platform::setFont(*c, QStringLiteral("Courier New"), 18, true);
  lblScore.Move(7560, 5880, 1800, 900);
  imaNon.Move(2640, 1200, 3855, 1815);
  imaStop.Move(240, 5880, 480, 480);

  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  imaStop.Click = [this] {
    imaStop_Click();
    // The stop click may have closed the form, and focus is only given back to a form still
    // loaded.
    if (isLoaded() && txtRép.Visible())
      txtRép.SetFocus();
  };
  // A click on the rebuilt text while a gap waits does nothing: the gap
  // and the text stay as they are.
}

void Termine::prépare(const QString& ligne) {
  FinsTrous_.clear();
  TexteAffiché_.clear();
  DébutMot_.clear();
  NbTrousFaits_ = NbErreursTrou_ = 0;
  montreConsigne();
  // Kept before a remark enlarges the label; montreTrouSuivant goes back to it.
  tailleConsigne_ = lblConsigne.FontSize();

  const LigneExercice4 l = LigneExercice4::lis(ligne);
  // Each gap has its ending, and only those: another count could never end.
  if (l.trous.isEmpty() || l.trous.size() != l.texte.count(QStringLiteral("...")))
    throw LigneInvalide();
  TexteTrous_ = l.texte;
  NbTrous_ = int(l.trous.size());
  for (const LigneExercice4::Trou& t : l.trous)
    FinsTrous_ << t.terminaison;

  const Tailles tailles = taillesPour(TexteTrous_.size());
  if (tailles.rebâti > 0)
    for (platform::Control* c : std::initializer_list<platform::Control*>{&picRép, &picBidon, &txtRép})
      c->setFontSize(tailles.rebâti * common::RapportX);
  if (tailles.vert > 0)
    lblTxt.setFontSize(tailles.vert * common::RapportX);
  lblTxt.setCaption(TexteTrous_);
  // Measured after the size is set, since the drawing counts in these units; at least 1, because
  // dessineTexte divides by it.
  LargeurCar_ = std::max(1, int(picBidon.TextWidth(QStringLiteral("AAA")) / 3));

  ajouteFiche(QStringLiteral("6 Recherche des terminaisons dans :") + kLivre + QStringLiteral("2    ") + kLivre +
              u'3' + TexteTrous_ + kLivre + QStringLiteral("2     ") + kLivre);
  PosRecherche_ = PosSuite_ = 1;
  montreTrouSuivant();
}

void Termine::montreConsigne() {
  lblConsigne.setCaption(consigne());
  lblConsigne.setBackColor(QBColor(11));
  lblConsigne.setForeColor(QBColor(0));
}

// Once every gap is filled the last drawing counts the first gap's ending.
int Termine::longueurFinCourante() const {
  return int(FinsTrous_.value(NbTrousFaits_ < NbTrous_ ? NbTrousFaits_ : 0).size());
}

void Termine::montreTrouSuivant() {
  // At least five letters wide, so a short ending does not betray its length; RIEN and its blank
  // make five as well.
  QString mesure = FinsTrous_[NbTrousFaits_] + u' ';
  if (mesure.size() < 5)
    mesure = QStringLiteral("aaaaa");
  txtRép.setWidth(picBidon.TextWidth(mesure));
  txtRép.setHeight(picBidon.TextHeight(mesure));

  // In "Je chant... bien." p is 9: "Je chant" is added, DébutMot_ becomes "chant", and PosSuite_
  // 12 starts the next piece at " bien.".
  const qsizetype p = TexteTrous_.indexOf(QStringLiteral("..."), PosRecherche_ - 1) + 1;
  TexteAffiché_ += TexteTrous_.mid(PosSuite_ - 1, p - PosSuite_);
  qsizetype dernier = TexteAffiché_.size();
  while (dernier > 0 && !estSéparateur(TexteAffiché_[dernier - 1]))
    --dernier;
  DébutMot_ = TexteAffiché_.mid(dernier);

  // Computes XRéponse_ and YRéponse_ and hides the box, so it comes before the box is moved and
  // shown.
  dessineTexte();
  txtRép.setText(QString());
  txtRép.Move(XRéponse_, YRéponse_);
  txtRép.setVisible(true);
  txtRép.SetFocus();
  PosSuite_ = p + 3;
  PosRecherche_ = p + 1;
  // Back at the design size: the instruction does not fit at the size of
  // the last remark.
  lblConsigne.setFontSize(tailleConsigne_);
  montreConsigne();
}

void Termine::dessineTexte() {
  picRép.Cls();
  txtRép.setVisible(false);
  txtRép.setText(QString());
  lignes_.clear();
  const qsizetype W = std::max<qsizetype>(1, qsizetype(picRép.ScaleWidth() / LargeurCar_));
  const int fin = longueurFinCourante();
  qsizetype s = 0;
  QString T = TexteAffiché_;
  // Lines are broken off until the rest leaves room for the ending on the last line: with W 40 and
  // an ending of 3, a rest of 36 stays and one of 37 is broken again. LongueurDeLigne must return
  // at least 1, or s would not move on.
  while (fin + T.size() >= W && s < TexteAffiché_.size()) {
    const QString morceau = TexteAffiché_.mid(s, W);
    const QString ligne = morceau.left(LongueurDeLigne(morceau));
    lignes_ << ligne;
    picRép.Print(ligne);
    s += ligne.size();
    T = TexteAffiché_.mid(s, W);
  }
  lignes_ << T;
  picRép.Print(T);
  // Counting characters works because the font is fixed-pitch.
  XRéponse_ = picRép.Left() + double(T.size()) * LargeurCar_;
  YRéponse_ = picRép.Top() + double(lignes_.size() - 1) * picRép.TextHeight(T);
}

void Termine::txtRép_KeyPress(int& KeyAscii) {
  refuseLivre(KeyAscii);
  if (KeyAscii != 13)
    return;
  répond(txtRép.Text());
}

void Termine::répond(const QString& texte) {
  if (Fini() || NbTrousFaits_ >= NbTrous_)
    return;
  const QString& attendu = FinsTrous_[NbTrousFaits_];
  const QString réponse = SansBlancs(texte);
  txtRép.setText(réponse);
  if (réponse != (attendu == kRien ? QString() : attendu)) {
    // The record shows at most the last 15 characters before the gap.
    const QString contexte =
        TexteAffiché_.size() < 15 ? TexteAffiché_ : QStringLiteral("...") + TexteAffiché_.right(15);
    faux(u'4' + QString(9, u' ') + contexte + réponse.toUpper() + QStringLiteral(" : faux") + kLivre);
    montreNon(0.8f);
    // The first three errors on a gap each bring a remark; the fourth shows the answer and
    // restarts the count. The pupil must still type it, as the gap stays open.
    if (NbErreursTrou_ == 3) {
      lblConsigne.setBackColor(QBColor(10));
      lblConsigne.setForeColor(QBColor(1));
      lblConsigne.setCaption(QString::fromUtf8("\nJe te donne la bonne réponse. C'est : ") + attendu);
      NbErreursTrou_ = 0;
    } else {
      lblConsigne.setVisible(false);
      common::attente(0.1f);
      lblConsigne.setBackColor(QBColor(12));
      lblConsigne.setForeColor(QBColor(14));
      lblConsigne.setFontSize(20);
      lblConsigne.setCaption(QString::fromUtf8("\nTu as écrit : ") + réponse +
                             QString::fromUtf8(". Ce n'est pas la bonne réponse."));
      txtRép.setText(QString());
      lblConsigne.setVisible(true);
      ++NbErreursTrou_;
    }
    return;
  }
  juste(u'3' + QString(9, u' ') + DébutMot_ + réponse + QStringLiteral(" : juste") + kLivre);
  NbErreursTrou_ = 0;
  TexteAffiché_ += réponse;
  dessineTexte();
  if (++NbTrousFaits_ == NbTrous_)
    fin();
  else
    montreTrouSuivant();
}

void Termine::fin() {
  // A text that ends with its last gap has nothing left to add: "Je chant..." has 11 characters
  // and PosSuite_ is 12.
  if (PosSuite_ <= TexteTrous_.size()) {
    TexteAffiché_ += TexteTrous_.mid(PosSuite_ - 1);
    dessineTexte();
  }
  termine(QString::fromUtf8("\nTu as trouvé tout ce qui manquait au texte.\nClique ICI pour continuer."));
  lblConsigne.setForeColor(QBColor(1));
  lblConsigne.setFontSize(20);
  lblConsigne.setVisible(true);
  imaStop.setVisible(false);
}

} // namespace revision
