/*
 * Plays a fill-the-gaps exercise by comparing each word clicked in the list with the answer
 * expected at the current gap. prépare turns the starred text into one with dots and selects the
 * first gap. choisit then either reports an error and keeps the gap, or writes the answer into the
 * text and moves on, until fin. NoTrou_ and PosTrou_ both count from 1 and must advance together.
 */
#include "repqcm.h"

#include "lignes.h"

#include "platform/appearance.h"

namespace revision {

RépQCM::RépQCM()
    : Joueur(QString::fromUtf8("RépQCM"), QString::fromUtf8("Réponses avec un Q.C.M."),
             QString::fromUtf8("lblAppréci"), QString::fromUtf8("Arrêter?")) {
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 12, true);
  txtPh.Move(240, 1560, 6120, 4680);
  txtPh.setMultiLine(true);
  txtPh.setScrollBars(platform::TextBox::vbVertical);
  txtPh.setLocked(true);
  platform::setFont(txtPh, QStringLiteral("Arial"), 12, true);
  lstQCM.Move(6600, 1560, 2760, 4680);
  lstQCM.setBackColor(platform::RGB(0, 255, 0));
  platform::setFont(lstQCM, QStringLiteral("Arial"), 12, true);
  imaNon.Move(3240, 2880, 1440, 1440);
  // Under the list, which reaches down to the stop picture.
  lblScore.Move(6600, 6500, 2760, 700);

  lstQCM.Click = [this] { lstQCM_Click(); };
  // Zeroed keys are dropped, so the list is worked with the mouse alone.
  lstQCM.KeyDown = [](int& keyCode, int) { keyCode = 0; };
  lstQCM.KeyPress = [](int& keyAscii) { keyAscii = 0; };
  // A click or a drag in the text never moves the selected gap.
  txtPh.MouseDown = [this](int, int, double, double) { resélectionne(); };
  txtPh.MouseUp = [this](int, int, double, double) { resélectionne(); };
  txtPh.KeyPress = [](int& keyAscii) { refuseLivre(keyAscii); };
}

void RépQCM::prépare(const QString& ligne) {
  lblConsigne.setCaption(QString::fromUtf8(
      "\nDans le texte ci-dessous, des lettres ou des mots ont été remplacés par des points (...).\n"
      "Tu devras les retrouver en cliquant sur un des mots de la liste verte."));
  const LigneExercice6 l = LigneExercice6::lis(ligne);
  if (l.choix.isEmpty() || l.réponses.isEmpty())
    throw LigneInvalide();
  TexteEtoilé_ = l.texte;
  RéponsesQCM_ = l.réponses;
  lstQCM.Clear();
  for (const QString& mot : l.choix)
    lstQCM.AddItem(mot);
  lstQCM.setHeight(imaStop.Top() - lstQCM.Top());

  // Each answer fills the first run of as many "*" as it has characters;
  // an answer without its run is a line that cannot be played.
  TexteQCM_.clear();
  qsizetype p = 0;
  for (const QString& réponse : RéponsesQCM_) {
    // With the text "Le **** dort" and the answer "chat", trou is 3, the dotted text becomes "Le
    // ... dort" and p moves to 7. An empty answer counts as missing, because indexOf would find an
    // empty string right at p.
    const qsizetype trou = réponse.isEmpty() ? -1 : TexteEtoilé_.indexOf(QString(réponse.size(), u'*'), p);
    if (trou < 0)
      throw LigneInvalide();
    TexteQCM_ += TexteEtoilé_.mid(p, trou - p) + QStringLiteral("...");
    p = trou + réponse.size();
  }
  TexteQCM_ += TexteEtoilé_.mid(p);
  txtPh.setText(TexteQCM_);
  policesRéglables({&txtPh}, 9);

  ajouteFiche(QString::fromUtf8("6 Texte à compléter avec un QCM :") + kLivre + QStringLiteral("2   ") + kLivre +
              u'3' + TexteEtoilé_ + kLivre + QStringLiteral("2     ") + kLivre);
  NoTrou_ = 1;
  PosTrou_ = 1;
  SélectionneTrou();
}

void RépQCM::SélectionneTrou() {
  // PosTrou_ counts from 1 and indexOf from 0: in "Le ... dort" the gap is found at 3 and stored
  // as 4.
  PosTrou_ = TexteQCM_.indexOf(QStringLiteral("..."), PosTrou_ - 1) + 1;
  resélectionne();
}

void RépQCM::resélectionne() {
  if (Fini())
    return;
  txtPh.SetFocus();
  txtPh.setSelStart(int(PosTrou_ - 1));
  txtPh.setSelLength(3);
}

void RépQCM::lstQCM_Click() {
  const int index = lstQCM.ListIndex();
  if (index < 0)
    return;
  choisit(index);
  // The same word clicked again is another answer.
  lstQCM.setListIndex(-1);
}

void RépQCM::choisit(int index) {
  if (Fini() || NoTrou_ > RéponsesQCM_.size())
    return;
  const QString mot = lstQCM.List(index);
  const QString& réponse = RéponsesQCM_[NoTrou_ - 1];
  const qsizetype points = PosTrou_ - 1;
  if (mot != réponse) {
    montreNon(0.8f);
    const qsizetype début = std::max<qsizetype>(0, points - 10);
    const QString avant = TexteQCM_.mid(début, points - début);
    // The 4 skips the three dots and the character after them, in whose place the line below puts
    // a space: "Le ... dort" gives "dort".
    const QString après = TexteQCM_.mid(points + 4, 10);
    faux(u'4' + QString(14, u' ') + QStringLiteral("...") + avant + mot.toUpper() + u' ' + après +
         QStringLiteral("... : faux") + kLivre);
    resélectionne();
    return;
  }
  // The answer replaces three dots whatever its own length, so the text after it shifts and the
  // next gap is searched for, not computed.
  TexteQCM_ = TexteQCM_.left(points) + réponse + TexteQCM_.mid(points + 3);
  txtPh.setText(TexteQCM_);
  juste(u'3' + QString(20, u' ') + réponse + QStringLiteral(" : juste") + kLivre);
  if (++NoTrou_ > RéponsesQCM_.size()) {
    fin();
    return;
  }
  // 4 becomes 8 after "chat", so the search resumes just past the word and cannot find dots inside
  // an answer.
  PosTrou_ += réponse.size();
  SélectionneTrou();
}

void RépQCM::fin() {
  txtPh.setVisible(false);
  imaStop.setVisible(false);
  lstQCM.setVisible(false);
  termine(QString::fromUtf8("\nTu as trouvé tous les mots.\n\nClique ICI pour continuer."));
}

} // namespace revision
