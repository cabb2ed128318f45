/*
 * Turns words shown in phonetic signs back into ordinary spelling. ChargeJeu fills two lists that
 * share an index, picSuite_Click copies the first word's signs into MotPhon and AfficheSignes
 * gives each sign a box. The pupil then goes back and forth between reading, with help on the
 * signs, and writing, with the text box open. A right answer shows box 4, which leads through
 * ouiMessage to motSuivant. MotPhon must match the loaded boxes, since its length drives the loops
 * that enable, disable and unload them.
 */
#include "phonetiq.h"

#include "images.h"
#include "signesphon.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/surface.h"

namespace melkavi {

using platform::QBColor;

namespace {

constexpr common::SheetCell kCelluleRevoirAides{9315, 3525, 855, 915};

// Cuts one picture out of a sheet. The rectangle comes in pixels but LoadPicturePart is handed
// twips, so its four values are multiplied by kTwipsParPixel.
QImage cellule(const QString& planche, const QRect& pixels) {
  try {
    return platform::LoadPicturePart(planche, pixels.x() * kTwipsParPixel, pixels.y() * kTwipsParPixel,
                                     pixels.width() * kTwipsParPixel, pixels.height() * kTwipsParPixel);
  } catch (const platform::FileError&) {
    return {};   // a missing sheet leaves the box white
  }
}

} // namespace

Phonétiq::Phonétiq()
    : CadreExercice(QString::fromUtf8("Phonétiq"), QString::fromUtf8("Phonétique"),
                    {{240, 6600}, {3600, 6120}, QPointF(8160, 6480), {2160, 6840}, 9600, 1335}) {
  lblConsigne.setWidth(kLargeurConsignePhon);

  platform::PictureBox& signe = picPhon(0);
  signe.Move(360, 1560, 735, 975);
  signe.setBackColor(Qt::white);
  signe.setBorderStyle(0);
  signe.AutoRedraw = true;
  signe.setVisible(false);
  picPhon.Click = [this](int i) { picPhon_Click(i); };
  picPhon.MouseMove = [this](int i, int, int, double, double) { picPhon_MouseMove(i); };

  fraAidePhon.Move(7800, 0, 1815, 3375);
  fraAidePhon.setCaption(QStringLiteral("Aide"));
  fraAidePhon.setBackColor(Qt::black);
  fraAidePhon.setForeColor(platform::colours::vbYellow);
  platform::setFont(fraAidePhon, QStringLiteral("MS Sans Serif"), 9.75, true);
  fraAidePhon.setVisible(false);
  picAidePhon.Move(240, 240, 1335, 2895);
  picAidePhon.setBackColor(QBColor(8));
  picAidePhon.setBorderStyle(0);
  picAidePhon.AutoRedraw = true;

  fraRép.Move(2400, 2880, 4815, 2775);
  fraRép.setCaption(QString::fromUtf8("Zone de réponse"));
  fraRép.setBackColor(platform::RGB(128, 0, 0));
  fraRép.setForeColor(Qt::white);
  platform::setFont(fraRép, QStringLiteral("Arial"), 9.75, true);
  fraRép.setVisible(false);
  fraRép.MouseMove = [this](int, int, double, double) {
    imaBoutonStylo.setBorderStyle(0);
    picRevoirAides.setBorderStyle(0);
    lblInf.setVisible(false);
  };
  imaBoutonStylo.Move(360, 360, 495, 495);
  imaBoutonStylo.setStretch(true);
  imaBoutonStylo.setPicture(images::stylo());
  imaBoutonStylo.Click = [this] { imaBoutonStylo_Click(); };
  imaBoutonStylo.MouseMove = [this](int, int, double, double) {
    imaBoutonStylo.setBorderStyle(1);
    lblInf.setVisible(true);
  };
  lblInf.Move(210, 840);
  lblInf.setCaption(QStringLiteral("Ecrire le mot"));
  lblInf.setAutoSize(true);
  lblInf.setBackColor(Qt::white);
  lblInf.setForeColor(platform::colours::vbBlue);
  platform::setFont(lblInf, QStringLiteral("Arial"), 8.25);
  lblInf.setVisible(false);
  txtRép.Move(1560, 480, 3015, 495);
  txtRép.setAlignment(platform::vbCenter);
  platform::setFont(txtRép, QStringLiteral("Arial"), 14.25, true);
  // A lone space counts as no answer, because txtRép_KeyPress trims the text before testing it.
  txtRép.setText(QStringLiteral(" "));
  txtRép.setVisible(false);
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  picRevoirAides.Move(3600, 1680);
  picRevoirAides.setBorderStyle(0);
  picRevoirAides.setBackColor(platform::RGB(128, 0, 0));
  picRevoirAides.setVisible(false);
  picRevoirAides.Paint = [this] { common::paintButtonCell(picRevoirAides, kCelluleRevoirAides); };
  picRevoirAides.Click = [this] { picRevoirAides_Click(); };
  picRevoirAides.MouseMove = [this](int, int, double, double) { picRevoirAides.setBorderStyle(1); };

  lstMots.Move(0, 2880, 2295, 2625);
  lstMots.setBackColor(platform::colours::vbYellow);
  // One column: in five columns of this narrow list a word showed cut.
  lstMots.setColumns(0);
  platform::setFont(lstMots, QStringLiteral("Arial"), 12, false, true);
  lstMots.setVisible(false);

  picSuite.Click = [this] { picSuite_Click(); };
}

// The block gives a count, then word and signs in turn: a count of 2 is followed by four items.
// Both lists so keep a word at the same index, which lets NoMot serve the two. A count under 1 is
// refused before the lists are touched.
bool Phonétiq::ChargeJeu(platform::TextFile& bloc) {
  const int n = bloc.readInteger16();
  if (n < 1)
    return false;
  MotsJeu.clear();
  MotsPhon.clear();
  for (int i = 0; i < n; ++i) {
    MotsJeu << bloc.readItem();
    MotsPhon << bloc.readItem();
    // A word that cannot be typed, or more signs than any row holds, makes
    // the exercise impossible to finish.
    if (MotsJeu.back().trimmed().isEmpty() || MotsPhon.back().isEmpty() || MotsPhon.back().size() > kSignesMax)
      return false;
  }
  return true;
}

void Phonétiq::construit() {
  NoMot = 0;
  LargeurSigne0 = std::round(picPhon(0).Width());
  // With no signs nombreDeSignes is 0, so a click on box 0 is refused until picSuite_Click sets
  // the first word.
  MotPhon.clear();
  lblConsigne.setCaption(QString::fromUtf8(
      "\nJe vais t'écrire des mots en utilisant l'alphabet phonétique.\n"
      "Tu devras les récrire en utilisant l'alphabet que tu connais.\n"
      "Rassure-toi, je t'aiderai si tu as des difficultés à lire l'alphabet phonétique."));
}

void Phonétiq::Form_MouseMove(int button, int shift, double x, double y) {
  CadreExercice::Form_MouseMove(button, shift, x, y);
  // motSuivant may have unloaded the sign last hovered without changing SigneSurvolé, hence the
  // test with exists.
  if (picPhon.exists(SigneSurvolé))
    picPhon(SigneSurvolé).setBorderStyle(0);
}

// Boxes stand side by side, so the pointer can pass from one to the next without crossing the
// form; the old border must be taken off here too.
void Phonétiq::picPhon_MouseMove(int i) {
  if (i != SigneSurvolé && picPhon.exists(SigneSurvolé))
    picPhon(SigneSurvolé).setBorderStyle(0);
  picPhon(i).setBorderStyle(1);
  SigneSurvolé = int16_t(i);
}

void Phonétiq::picSuite_Click() {
  if (!picSuite.Enabled() || !picSuite.Visible() || boîteAffichée())
    return;
  picSuite.setVisible(false);
  lblConsigne.setBackColor(QBColor(10));
  lblConsigne.setCaption(QString::fromUtf8("Voici un mot écrit avec l'alphabet phonétique.\n"
                                           "Si tu ignores ce que veut dire un de ces signes, clique dessus.\n"
                                           "Quand tu voudras écrire le mot, clique sur le stylo."));
  fraRép.setVisible(true);
  MotPhon = MotsPhon[NoMot];
  AfficheSignes();
}

// Expects boxes 1 and up to be unloaded, as at the first word or after motSuivant. Widths vary
// with the sign, so one pass sets and adds them and a second places the boxes. With an instruction
// 9000 wide and three boxes of 700, the total is 2100 and the boxes stand at 3450, 4150 and 4850.
void Phonétiq::AfficheSignes() {
  const int n = nombreDeSignes();
  platform::PictureBox& premier = picPhon(0);
  premier.Cls();
  premier.setPicture({});
  premier.setWidth(LargeurSigne0);
  for (int i = 1; i < n; ++i)
    picPhon.Load(i).setVisible(false);
  double total = 0;
  for (int i = 0; i < n; ++i) {
    platform::PictureBox& boîte = picPhon(i);
    const SignePhonétique* s = signePhonétique(MotPhon[i]);
    // A code outside the table shows an empty box of its own width.
    boîte.setPicture(s ? cellule(QStringLiteral("image01.mlk"), s->signe) : QImage());
    boîte.setWidth(largeurSignes(MotPhon.mid(i, 1)));
    total += boîte.Width();
  }
  // A row wider than the instruction starts at the left edge.
  double gauche = std::max(0.0, (lblConsigne.Width() - total) / 2);
  for (int i = 0; i < n; ++i) {
    picPhon(i).setLeft(gauche);
    picPhon(i).setVisible(true);
    gauche += picPhon(i).Width();
  }
}

// The signs are disabled while the pupil writes, so no help opens then. The index test covers box
// 0, which exists even when MotPhon is empty.
void Phonétiq::picPhon_Click(int i) {
  if (!picPhon(i).Enabled() || i >= nombreDeSignes())
    return;
  const SignePhonétique* s = signePhonétique(MotPhon[i]);
  if (!s || !s->aide)
    return;   // a bracket has no help: the one on show stays
  picAidePhon.setPicture(cellule(QStringLiteral("imaaidph.mlk"), *s->aide));
  fraAidePhon.setVisible(true);
  picAidePhon.setWidth(s->aide->width() * kTwipsParPixel);
  picAidePhon.setHeight(s->aide->height() * kTwipsParPixel);
  // The left margin is repeated on the right and below, so the frame follows the picture's size.
  // With the constructor's values, 1335 + 2 * 240 gives 1815 and 240 + 2895 + 240 gives 3375, the
  // frame's starting size.
  const double m = picAidePhon.Left();
  fraAidePhon.setWidth(picAidePhon.Width() + 2 * m);
  fraAidePhon.setHeight(picAidePhon.Top() + picAidePhon.Height() + m);
  // The right edge stays on lblBorneDroite and a wider help grows to the left, so the width must
  // be set first.
  fraAidePhon.setLeft(lblBorneDroite.Left() - fraAidePhon.Width());
}

void Phonétiq::imaBoutonStylo_Click() {
  if (!fraRép.Enabled() || !imaBoutonStylo.Visible() || boîteAffichée())
    return;
  for (int i = 0; i < nombreDeSignes(); ++i)
    picPhon(i).setEnabled(false);
  fraRép.setCaption(QStringLiteral("Ecris le mot et presse ENTREE."));
  fraAidePhon.setVisible(false);
  imaBoutonStylo.setVisible(false);
  lblInf.setVisible(false);
  picRevoirAides.setVisible(true);
  txtRép.setVisible(true);
  txtRép.SetFocus();
}

// Goes back from writing to reading. What was typed stays in txtRép and shows again at the next
// click on the pen.
void Phonétiq::picRevoirAides_Click() {
  if (!fraRép.Enabled() || !picRevoirAides.Visible() || boîteAffichée())
    return;
  for (int i = 0; i < nombreDeSignes(); ++i)
    picPhon(i).setEnabled(true);
  imaBoutonStylo.setVisible(true);
  picRevoirAides.setVisible(false);
  txtRép.setVisible(false);
}

void Phonétiq::txtRép_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  if (boîteAffichée() || NoMot >= NbMotsJeu())
    return;
  const QString a = txtRép.Text().trimmed();
  if (a.isEmpty())
    return;
  // The match is exact, capitals and accents included; just the spaces around the answer are
  // dropped. Box 4 makes ouiMessage go on to the next word, while box 3 merely closes and leaves
  // the text in place to be corrected.
  if (a == MotsJeu[NoMot]) {
    lstMots.AddItem(QStringLiteral("  ") + a);
    lstMots.setVisible(true);
    montreBoîte({4, QString::fromUtf8("C'est juste"), QString::fromUtf8("C'est le bon mot."), 10,
                 QStringLiteral("Suite")});
  } else {
    montreBoîte({3, QStringLiteral("Erreur"),
                 QString::fromUtf8("Tu peux trouver le mot en cliquant sur < Infos et Options >"), 12});
  }
}

void Phonétiq::aprèsFermeture() {
  if (txtRép.Visible()) {
    txtRép.setEnabled(true);
    txtRép.SetFocus();
  }
}

void Phonétiq::ouiMessage(int16_t état) {
  // The box closes first, because motSuivant may end with montreFin and closing afterwards could
  // take away what that shows.
  fermeBoîte();
  if (état == 4)
    motSuivant();
}

void Phonétiq::motSuivant() {
  // Works on the word just finished, so it must run before MotPhon changes: after a word of 6
  // signs, boxes 1 to 5 are unloaded. Box 0 is kept for the next word and enabled again, since
  // writing had disabled it.
  for (int i = 0; i < nombreDeSignes(); ++i) {
    picPhon(i).setEnabled(true);
    if (i != 0)
      picPhon.Unload(i);
  }
  txtRép.setText(QString());
  picRevoirAides.setVisible(false);
  txtRép.setVisible(false);
  imaBoutonStylo.setVisible(true);
  ++NoMot;
  AfficheScore();
  // NoMot now equals the size of the lists; returning here keeps MotsPhon[NoMot] below from being
  // read past the end.
  if (NoMot == NbMotsJeu()) {
    picPhon(0).setVisible(false);
    fraRép.setVisible(false);
    montreFin();
    return;
  }
  MotPhon = MotsPhon[NoMot];
  AfficheSignes();
}

} // namespace melkavi
