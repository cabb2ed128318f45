/*
 * Plays an exercise in which the pupil picks a row of lstQ and types its answer in txtQ. The row
 * number ties the parts together: données_, lstQ and lstRép hold the same item at the same index,
 * and rang_ keeps the chosen one. A click sets rang_ and opens the box, Enter there runs valide,
 * and the verdict goes to bonneRéponse, to mauvaiseRéponse or to a hint. A found item has its row
 * of lstQ blanked, which keeps it from being asked again. Once trouvées_ reaches the number of
 * items, the exercise ends.
 */
#include "qplusrep.h"

#include "lignes.h"

#include "common/routines.h"

#include "platform/appearance.h"
#include "platform/keys.h"
#include "platform/messagebox.h"

namespace revision {
namespace {

using platform::QBColor;

constexpr int kRougeClair = 12, kMagentaClair = 13, kBlancVif = 15;
// The buttons of the font never make the lists smaller than this.
constexpr double kPlancher = 10;
// The fit of many data items may go down to this size.
constexpr double kPlancherAjustement = 6;

// The words of a text with one blank appended: each separator ends a word
// and begins the next, so only the first word has none in front.
QStringList motsAvecSéparateurs(const QString& texte) {
  static const QString séparateurs = QStringLiteral(" ,.;:!?");
  QStringList mots;
  QString mot;
  // The blank added at the end pushes the last word out, and the separator then left in mot is
  // dropped. "le chat, noir" gives "le", " chat", "," and " noir"; an empty text gives an empty
  // list.
  for (const QChar c : texte + u' ') {
    if (séparateurs.contains(c)) {
      if (!mot.isEmpty())
        mots << mot;
      mot = c;
    } else {
      mot += c;
    }
  }
  return mots;
}

} // namespace

QString IndiceQPlusRép(const QString& tapé, const QString& attendu, bool& remiseAZéro) {
  remiseAZéro = false;
  // Equal texts would also end here, and an empty tapé would pass for a part of the answer below,
  // so valide settles both cases before it asks for a hint.
  if (tapé.contains(attendu)) {
    remiseAZéro = true;
    return QString::fromUtf8("\nTa réponse contient la réponse attendue.\nMais il y a des lettres ou des mots "
                             "en trop.\nCorrige.");
  }
  if (attendu.contains(tapé))
    return QString::fromUtf8("\nTa réponse est une partie de la réponse attendue.\n\nComplète ta réponse.");
  const QStringList attendus = motsAvecSéparateurs(attendu);
  QString communs;
  // With "le chat noir" expected and "un chat gris" typed, only " chat" stands in both lists. The
  // separator in front takes part in the comparison, so a first word does not match the same word
  // further on.
  for (const QString& mot : motsAvecSéparateurs(tapé))
    for (const QString& a : attendus)
      if (a == mot)
        communs += QStringLiteral("  ") + a;
  if (communs.isEmpty())
    return {};
  return QStringLiteral("\nLes mots :") + communs +
         QString::fromUtf8("\nfont partie de la bonne réponse.\n\nCorrige ta réponse.");
}

QPlusRép::QPlusRép()
    : Joueur(QString::fromUtf8("QPlusRép"), QStringLiteral("Une question - Plusieurs réponses"),
             QString::fromUtf8("lblAppréci"), QStringLiteral("Arrêter?")) {
  lblConsigne.Move(120, 120, 9135, 1455);
  lblConsigne.setBackColor(QBColor(kBlancVif));
  lstQ.Move(120, 1680, 3975, 4560);
  lstQ.setBackColor(platform::RGB(0, 255, 255));
  lstRép.Move(6120, 1680, 3135, 4560);
  lstRép.setVisible(false);
  txtQ.Move(4200, 1680, 1815, 375);
  txtQ.setBackColor(platform::RGB(0, 255, 0));
  txtQ.setVisible(false);
  // lblBidon wears the font of the lists because lstQ_Click takes its height as the height of one
  // row.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstQ, &lstRép, &txtQ, &lblBidon})
    platform::setFont(*c, QStringLiteral("Arial"), 12, true);
  lblAppréciation.Move(4200, 3960, 5055, 1815);
  platform::setFont(lblAppréciation, QStringLiteral("Arial"), 12, true);
  imaNon.Move(4560, 2400, 1200, 1200);
  // Below the lists, which reach the stop picture.
  lblScore.Move(7200, 6480, 2200, 700);
  policesRéglables({&lstQ, &lstRép, &txtQ, &lblBidon}, kPlancher);
  lstQ.Click = [this] { lstQ_Click(); };
  lstQ.KeyPress = [this](int& k) {
    // Enter is noted before the key is cleared; the list itself gets no character, and Enter only
    // leads back to the typing box.
    const bool entrée = k == 13;
    k = 0;
    if (entrée && txtQ.Visible())
      txtQ.SetFocus();
  };
  lstQ.KeyUp = [](int& code, int) {
    if (code != platform::vbKeyDown && code != platform::vbKeyUp && code != platform::vbKeyReturn)
      code = 0;
  };
  lstRép.KeyPress = [](int& k) { k = 0; };
  txtQ.KeyPress = [this](int& k) { txtQ_KeyPress(k); };
  imaStop.Click = [this] {
    imaStop_Click();
    // The form may be unloaded once the stop has been handled, so isLoaded() has to come before
    // txtQ is used.
    if (isLoaded() && txtQ.Visible())
      txtQ.SetFocus();
  };
}

void QPlusRép::Form_MouseMove(int, int, double, double) {
  imaStop.setBorderStyle(0);
  imaPolPlus.setBorderStyle(0);
  imaPolMoins.setBorderStyle(0);
  if (Fini())
    lblConsigne.setBackColor(QBColor(kBlancVif));
}

void QPlusRép::prépare(const QString& ligne) {
  const LigneExercice9 l = LigneExercice9::lis(ligne);
  if (l.données.isEmpty())
    throw LigneInvalide();
  données_.clear();
  trouvées_ = essaisRatés_ = 0;
  rang_ = -1;
  for (const LigneExercice9::Donnée& d : l.données) {
    données_ << Donnée{d.donnée, d.réponse};
    lstQ.AddItem(d.donnée);
    // One empty row for each item, so that bonneRéponse finds a row to write in at rang_.
    lstRép.AddItem(QString());
  }
  lblConsigne.setCaption(u'\n' + l.question +
                         QString::fromUtf8("\n\nClique sur une question de la fenêtre bleue, puis écris ta réponse"
                                           " dans la fenêtre verte qui va apparaître."));
  const double taille = tailleAjustée(int(données_.size()) + 1, lstQ.Top(), kPlancherAjustement);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstQ, &lstRép, &txtQ})
    c->setFontSize(taille);
  const double haut = imaStop.Top() - lstQ.Top();
  lstQ.setHeight(haut);
  lstRép.setHeight(haut);
  txtQ.setHeight(lblBidon.Height());
  ajouteFiche(QStringLiteral("6 ") + l.question + u' ' + kLivre + QStringLiteral("2    ") + kLivre);
}

void QPlusRép::lstQ_Click() {
  const int rang = lstQ.ListIndex();
  if (Fini() || rang < 0 || lstQ.List(rang).isEmpty())
    return;
  // Read again at each click, since the font buttons can change it. With rows 300 high, row 2 puts
  // the box at 1680 + 600 = 2280.
  hauteurLigne_ = lblBidon.Height();
  txtQ.setTop(lstQ.Top() + hauteurLigne_ * rang);
  txtQ.setHeight(hauteurLigne_);
  rang_ = rang;
  Donnée& d = données_[rang];
  // valide trims what is typed, so a blank left around the expected answer would make the two
  // differ.
  d.réponse = d.réponse.trimmed();
  // The first character alone decides: "12 kg" is judged as a number, "le 12" as words.
  nombre_ = !d.réponse.isEmpty() && d.réponse.at(0) >= u'0' && d.réponse.at(0) <= u'9';
  lblAppréciation.setVisible(false);
  txtQ.setVisible(true);
  txtQ.setText(QString());
  essaisRatés_ = 0;
  txtQ.SetFocus();
}

void QPlusRép::txtQ_KeyPress(int& KeyAscii) {
  refuseLivre(KeyAscii);
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  valide();
}

void QPlusRép::apprécie(int couleur, const QString& texte) {
  lblAppréciation.setBackColor(QBColor(couleur));
  lblAppréciation.setCaption(texte);
  lblAppréciation.setVisible(true);
}

void QPlusRép::valide() {
  txtQ.setText(txtQ.Text().trimmed());
  if (Fini() || rang_ < 0)
    return;
  const QString tapé = txtQ.Text();
  if (tapé.isEmpty()) {
    platform::MsgBox(QString::fromUtf8("Tu n'as rien écrit."), platform::vbExclamation,
                     QStringLiteral("ATTENTION"));
    return;
  }
  const QString& attendu = données_[rang_].réponse;
  const QString fin = lstQ.List(rang_) + QStringLiteral(" >>> ") + tapé;
  const QString pièceFausse = u'4' + QString(14, u' ') + fin + QStringLiteral(" : faux") + kLivre;
  // A number leaves here whether right or wrong, so it never reaches the hints.
  if (nombre_) {
    if (nombre(avecPoint(tapé)) == nombre(avecPoint(attendu)))
      bonneRéponse(u'3' + QString(16, u' ') + fin + QStringLiteral(" : juste") + kLivre);
    else
      mauvaiseRéponse(pièceFausse);
    return;
  }
  if (tapé == attendu) {
    bonneRéponse(u'3' + QString(16, u' ') + fin + QStringLiteral(" : juste") + kLivre);
    return;
  }
  bool remiseAZéro = false;
  const QString indice = IndiceQPlusRép(tapé, attendu, remiseAZéro);
  if (indice.isEmpty()) {
    mauvaiseRéponse(pièceFausse);
    return;
  }
  apprécie(kMagentaClair, indice);
  // compteÉchec still counts this try, so a reset leaves the count at 1 and the answer shows after
  // two more failures in a row.
  if (remiseAZéro)
    essaisRatés_ = 0;
  faux(pièceFausse);
  compteÉchec();
}

void QPlusRép::compteÉchec() {
  // The count is not reset here: from the third failure on, each one shows the answer, in place of
  // the hint or comment just displayed.
  if (++essaisRatés_ >= 3)
    apprécie(kMagentaClair, QStringLiteral("\nTu as bien des soucis !\n\nLa réponse attendue est : ") +
                                données_[rang_].réponse);
}

void QPlusRép::bonneRéponse(const QString& pièce) {
  lblAppréciation.setVisible(false);
  essaisRatés_ = 0;
  juste(pièce);
  lstRép.setVisible(true);
  lstRép.setList(rang_, données_[rang_].réponse);
  lstQ.setList(rang_, QString());
  txtQ.setText(QString());
  // A blanked row cannot be chosen again, so each item is counted once. rang_ stays on the old
  // row, and hiding the box is what stops further typing for it.
  if (++trouvées_ < données_.size()) {
    txtQ.setVisible(false);
    return;
  }
  txtQ.setVisible(false);
  lstQ.setVisible(false);
  imaStop.setVisible(false);
  termine(QString::fromUtf8("\nTu as trouvé toutes les réponses.\nClique ICI pour continuer."));
}

void QPlusRép::mauvaiseRéponse(const QString& pièce) {
  lblAppréciation.setVisible(false);
  txtQ.setVisible(false);
  montreNon(0.8f);
  txtQ.setVisible(true);
  // Hiding the box for the picture took the focus away. The typed text is kept, so the pupil can
  // correct it.
  txtQ.SetFocus();
  apprécie(kRougeClair, QStringLiteral("\nCe n'est pas la réponse attendue."));
  faux(pièce);
  compteÉchec();
}

} // namespace revision
