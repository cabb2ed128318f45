/*
 * Builds the exercise screen and runs its layout, hover effects and question frame. The
 * constructor places the fixed controls and ties their events to methods; placeMots and placeCases
 * then load the labels that depend on the sentence and on the number of sentences. RôleCadre_
 * links the frame's methods: montreCadre sets it and blocks the commands, picRetour_Click does
 * nothing while it is not 0, and lblCmdBoxNon_Click clears it and frees the commands again.
 */
#include "formeexercice.h"

#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "common/survols.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"

namespace present {
namespace {

using platform::QBColor;
using platform::RGB;
using platform::u;

constexpr common::SheetCell kCellAide{4830, 1230, 645, 795};
constexpr common::SheetCell kCellRetour{3270, 2520, 1800, 900};
constexpr common::SheetCell kCellVoirConj{6930, 6135, 945, 675};

const QColor kFond = RGB(0, 0, 128);
const QColor kJaune = RGB(255, 255, 0);
const QColor kSaumon = RGB(255, 224, 192);

// The two buttons differ only by their left edge; montreCadre counts on the 2520 between 720 and
// 3240.
void boutonCadre(platform::Label& l, double left) {
  l.Move(left, 1560, 1935, 855);
  l.setAlignment(platform::vbCenter);
  platform::setFont(l, QStringLiteral("Arial"), 36, true);
  l.setBackColor(RGB(128, 255, 128));
  l.setForeColor(RGB(0, 0, 255));
}

} // namespace

FormeExercice::FormeExercice(const QString& nom, const QString& titre) : platform::Form(nom) {

  setCaption(titre);
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kFond);

  lblInf.Move(120, 120, 9375, 975);
  lblInf.setBackColor(RGB(0, 255, 255));
  lblInf.setForeColor(RGB(0, 0, 255));
  lblInf.setAlignment(platform::vbCenter);
  platform::setFont(lblInf, QStringLiteral("Times New Roman"), 28, true, true);

  fraPh.Move(0, 1200, 9495, 1695);
  fraPh.setBackColor(kJaune);
  // In placeMots its Left starts each row and its Height is the step from one row to the next.
  lblMots(0).Move(120, 240);
  lblMots(0).setAutoSize(true);
  lblMots(0).setBackColor(kJaune);
  lblMots(0).setVisible(false);   // the empty anchor of the words
  platform::setFont(lblMots(0), QStringLiteral("Courier New"), 20, true);
  txtRép2.setForeColor(RGB(0, 0, 255));
  txtRép2.setBackColor(platform::colours::vbWhite);
  txtRép2.setBorderStyle(0);
  txtRép2.setLocked(true);
  platform::setFont(txtRép2, QStringLiteral("Courier New"), 20, true);

  lblMess.Move(120, 3000, 9375, 495);
  lblMess.setBackColor(RGB(0, 255, 0));
  lblMess.setAlignment(platform::vbCenter);
  platform::setFont(lblMess, QStringLiteral("Arial"), 12, true);

  lblConjug.Move(120, 3720, 3975, 2295);
  lblAide.Move(4320, 3720, 5175, 2295);
  lblAide.setAlignment(platform::vbCenter);
  for (platform::Label* l : {&lblConjug, &lblAide}) {
    l->setBackColor(kSaumon);
    l->setForeColor(RGB(0, 0, 255));
    platform::setFont(*l, QStringLiteral("Arial"), 10, true, true);
    l->setVisible(false);
  }

  picRetour.Move(240, 6120);
  picVoirConj.Move(2160, 6120);
  picAide.Move(4440, 6120);
  picAide.setVisible(false);
  for (const auto& bouton : {std::pair{&picRetour, kCellRetour}, std::pair{&picVoirConj, kCellVoirConj},
                             std::pair{&picAide, kCellAide}}) {
    platform::PictureBox* p = bouton.first;
    const common::SheetCell c = bouton.second;
    p->setBorderStyle(0);
    p->setBackColor(kFond);
    // Both are captured by value because they end with each turn of the loop, while Paint is
    // called later.
    p->Paint = [p, c] { common::paintButtonCell(*p, c); };
  }
  lblVoir.Move(3180, 6240);
  lblVoir.setAutoSize(true);
  lblVoir.setCaption(QStringLiteral("Voir la conjugaison"));
  lblVoir.setBackColor(platform::colours::vbWhite);
  lblVoir.setVisible(false);

  lblInfo.Move(2400, 6720);
  lblInfo.setAutoSize(true);
  lblInfo.setForeColor(RGB(0, 255, 255));
  lblInfo.setBackColor(kFond);
  platform::setFont(lblInfo, QStringLiteral("Arial"), 8.25);

  lblJustes(0).Move(5760, 6360, 180, 255);
  lblJoués(0).Move(5760, 6600, 180, 255);
  for (platform::Label* l : {&lblJustes(0), &lblJoués(0)}) {
    l->setBackColor(platform::colours::vbWhite);
    l->setBorderStyle(1);
  }
  lblExplic.Move(5760, 6840, 3600, 255);
  lblExplic.setAutoSize(true);
  lblExplic.setForeColor(platform::colours::vbWhite);
  lblExplic.setBackColor(kFond);
  lblExplic.setAlignment(platform::vbCenter);
  platform::setFont(lblExplic, QStringLiteral("Times New Roman"), 8.25, false, true);

  fraBox.Move(720, 120, 5895, 2535);
  fraBox.setBackColor(RGB(0, 255, 0));
  fraBox.setForeColor(kJaune);
  platform::setFont(fraBox, QStringLiteral("Arial"), 12, true);
  fraBox.setVisible(false);
  lblBox.Move(120, 360, 5655, 1095);
  lblBox.setBackColor(RGB(192, 255, 192));
  lblBox.setForeColor(RGB(0, 0, 255));
  lblBox.setAlignment(platform::vbCenter);
  platform::setFont(lblBox, QStringLiteral("Arial"), 12, true);
  boutonCadre(lblCmdBoxOui, 720);
  boutonCadre(lblCmdBoxNon, 3240);

  // The handlers hold this, so the form must stay at the same address for as long as its controls
  // may call them.
  txtRép2.KeyPress = [this](int& k) { txtRép2_KeyPress(k); };
  picAide.Click = [this] { picAide_Click(); };
  picVoirConj.Click = [this] { picVoirConj_Click(); };
  picRetour.Click = [this] { picRetour_Click(); };
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  txtRép2.KeyDown = [this](int& k, int s) { txtRép2_KeyDown(k, s); };
  // The border marks the button under the pointer; Form_MouseMove takes it away once the pointer
  // is back over the form.
  picAide.MouseMove = [this](int, int, double, double) { picAide.setBorderStyle(1); };
  picRetour.MouseMove = [this](int, int, double, double) { picRetour.setBorderStyle(1); };
  picVoirConj.MouseMove = [this](int, int, double, double) { lblVoir.setVisible(true); };
  common::relieSurvols(fraBox, {&lblCmdBoxOui, &lblCmdBoxNon});
}

// Places the words from left to right, each from the edges of the one before, so the loop must run
// in order and label 0 serves as the first word's predecessor.
void FormeExercice::placeMots(const QStringList& mots) {
  // Runs with the old count, before NbMots_ is replaced; otherwise the last labels of a longer
  // former sentence would stay loaded.
  for (int i = 1; i <= NbMots_; ++i)
    lblMots.Unload(i);
  NbMots_ = int(mots.size());
  lblMots(0).setCaption(QString());
  for (int i = 1; i <= NbMots_; ++i) {
    platform::Label& mot = lblMots.Load(i);
    mot.setCaption(mots[i - 1]);
    const platform::Label& avant = lblMots(i - 1);
    double left = avant.Left() + avant.Width(), top = avant.Top();
    // The frame is 9495 wide at its design size: a word 700 wide starting at 9000 would end at
    // 9700, so it goes to the start of the next row.
    if (left + mot.Width() > fraPh.Width()) {
      left = lblMots(0).Left();
      top = avant.Top() + lblMots(0).Height();
    }
    mot.Move(left, top);
    if (mots[i - 1].contains(u'$')) {
      // The box takes the exact place and size of the hidden "$" label, so the "---" in that label
      // is what gives the pupil extra room to type.
      txtRép2.Move(left, top, mot.Width(), mot.Height());
      mot.setVisible(false);
    } else {
      // An empty word (nothing before the "$") takes no room.
      mot.setVisible(!mots[i - 1].isEmpty());
    }
  }
}

void FormeExercice::placeCases(int nbPhrases) {
  // Box 0 exists already, so loading starts at 1. With 20 sentences and boxes 180 wide from 5760,
  // the last one starts at 5760 + 19 × 180 = 9180 and ends at 9360.
  for (int i = 1; i < nbPhrases; ++i) {
    for (auto* rangée : {&lblJustes, &lblJoués}) {
      platform::Label& b = rangée->Load(i);
      b.Move((*rangée)(0).Left() + i * (*rangée)(0).Width(), (*rangée)(0).Top());
      b.setVisible(true);
    }
  }
  // The legend ends under the last box, as wide as its text.
  lblExplic.setCaption(QStringLiteral("Case verte = verbe juste     -     Case bleue = phrase faite"));
  // The width is read after the caption is set, because the autosized label changes width with its
  // text.
  lblExplic.Move(lblJoués(nbPhrases - 1).Left() + lblJoués(nbPhrases - 1).Width() - lblExplic.Width());
}

void FormeExercice::Form_MouseMove(int, int, double, double) {
  picAide.setBorderStyle(0);
  picRetour.setBorderStyle(0);
  lblVoir.setVisible(false);
}

void FormeExercice::txtRép2_KeyDown(int& keyCode, int) {
  if (keyCode != kToucheCirconflexe)
    return;
  // The first press is only noted, since the accent key writes nothing by itself and an "e" may
  // follow. A second press shows the explanation and starts the count again.
  if (ToucheMorte_ == 0) {
    ToucheMorte_ = 1;
    return;
  }
  ToucheMorte_ = 0;
  platform::MsgBox(u("Pour écrire < ê >, il faut :\n\n- presser la touche < ^ > \n\n- attention, rien ne s'écrit "
                     "sur l'écran\n\n- ensuite, presse la touche < e >\n\n\n\nRecommence."),
                   platform::vbInformation);
}

void FormeExercice::montreCadre(int rôle, const QString& titre, int couleur, const QString& texte, const QString& oui,
                          const QString& non) {
  RôleCadre_ = rôle;
  fraBox.setCaption(titre);
  fraBox.setBackColor(QBColor(couleur));
  lblBox.setCaption(texte);
  lblCmdBoxOui.setCaption(oui);
  lblCmdBoxNon.setCaption(non);
  // An empty `non` asks for a single button. OUI is then moved to (5895 − 1935) / 2 = 1980; with
  // both buttons, 3240 − 2520 puts it back at 720. It is moved at each call because the one before
  // may have left it at the other place.
  lblCmdBoxNon.setVisible(!non.isEmpty());
  // One button alone stands in the middle.
  lblCmdBoxOui.Move(non.isEmpty() ? (fraBox.Width() - lblCmdBoxOui.Width()) / 2 : lblCmdBoxNon.Left() - 2520);
  // Role 1 puts the frame at the left edge, just above the legend, where it starts at 6840 − 2535
  // = 4305 and leaves the sentence in view; other roles centre it.
  if (rôle == 1)
    fraBox.Move(0, lblExplic.Top() - fraBox.Height());
  else
    fraBox.Move((ScaleWidth() - fraBox.Width()) / 2, (lblExplic.Top() - fraBox.Height()) / 2);
  fraBox.setVisible(true);
  fraBox.ZOrder(0);
  BloqueCommandes(true);
}

void FormeExercice::BloqueCommandes(bool bloque) {
  // The frame's own buttons are left out of the list: blocked as well, they could not be used to
  // answer.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picRetour, &picVoirConj, &picAide, &txtRép2})
    c->setEnabled(!bloque);
}

void FormeExercice::picRetour_Click() {
  if (RôleCadre_ != 0)
    return;
  montreCadre(1, QStringLiteral("Arrêter ?"), 9, u("\n\nEs-tu sûr(e) de vouloir arrêter ?"), QStringLiteral("OUI"),
              QStringLiteral("NON"));
}

void FormeExercice::lblCmdBoxNon_Click() {
  if (RôleCadre_ != 1 && RôleCadre_ != 2)
    return;
  RôleCadre_ = 0;
  // Comes before SetFocus, since a disabled box cannot take the focus.
  BloqueCommandes(false);
  fraBox.setVisible(false);
  if (txtRép2.Visible())
    txtRép2.SetFocus();
}

} // namespace present
