/*
 * Runs a memory game as a cycle of questions. ChargeJeu fills Questions, commence resets the
 * counters, and each question goes from its introduction to the words (montreMots), then to the
 * answer box (demande). The Suite button drives both steps, with MotsMontrés telling which is
 * next. An answer opens a message box whose state number comes back through ouiMessage, which
 * counts a difficulty, moves on by motTrouvé or restarts by rejoue. NbDifficultés gathers wrong
 * answers and looks back, and finDuJeu reads it at the end.
 */
#include "kimmots.h"

#include "shell/textes.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/surface.h"

#include <algorithm>
#include <array>

namespace melkavi {

using platform::QBColor;

namespace {

constexpr common::SheetCell kCelluleRevoir{9450, 4500, 840, 900};
// The icons of kind 5 by number, 390 × 390 twips of "image01.mlk".
constexpr std::array<QPointF, 5> kIcônes{{{1695, 2520}, {3120, 1635}, {3525, 1635}, {3930, 1635}, {4350, 1635}}};
constexpr double kCôtéIcône = 390;

// The value comes straight from the exercise file, so it is checked before it indexes the table: 0
// to 4 give a picture, 5 or -1 a null image, just like an unreadable sheet.
QImage icône(int16_t v) {
  if (v < 0 || v >= int16_t(kIcônes.size()))
    return {};   // no icon of that number
  try {
    return platform::LoadPicturePart(QStringLiteral("image01.mlk"), kIcônes[v].x(), kIcônes[v].y(), kCôtéIcône,
                                     kCôtéIcône);
  } catch (const platform::FileError&) {
    return {};
  }
}

// QBColor's palette has sixteen entries, so a value from the file is brought into 0 to 15: 20
// gives 15, -3 gives 0.
QColor couleur(int16_t v) { return QBColor(std::clamp<int>(v, 0, 15)); }

} // namespace

QString introductionKim(int16_t type) {
  static const std::array<std::pair<const char*, const char*>, 6> phrases{{
      {"Je vais te présenter des mots de couleurs différentes.",
       "Par exemple, je te dirai : < Ecris le mot qui était rouge. >"},
      {"Je vais te présenter des mots affichés dans des rectangles de couleurs différentes.",
       "Par exemple, je te dirai : < Ecris le mot affiché sur fond rouge. >"},
      {"Je vais te présenter des mots affichés avec des lettres de tailles différentes.",
       "Par exemple, je te dirai : < Ecris le mot affiché avec les plus grosses lettres >."},
      {"Je vais te présenter des mots écrits de façons différentes.",
       "Par exemple, je te dirai : < Ecris le mot affiché en lettres penchées >."},
      {"Je vais te présenter des mots précédés d'une icône.",
       "Par exemple, je te dirai : < Ecris le mot précédé d'un triangle vert >."},
      {"Je vais te présenter des mots.", "Par exemple, je te dirai : < Ecris le mot qui avait 5 lettres >."},
  }};
  if (type < 1 || type > 6)
    return {};
  // Kinds count from 1 and the table from 0, so kind 3 reads entry 2; the test above keeps the
  // index within 0 to 5.
  const auto& [première, exemple] = phrases[type - 1];
  return u'\n' + QString::fromUtf8(première) + u'\n' +
         QString::fromUtf8("Regarde-les bien. Je les effacerai et il faudra récrire l'un d'eux.") + u'\n' +
         QString::fromUtf8(exemple);
}

KimMots::KimMots()
    : CadreExercice(QStringLiteral("KimMots"), QStringLiteral("Kim des mots"),
                    {{240, 6480}, {3600, 6120}, QPointF(8280, 6480), {2160, 6840}, 9600, 1215}, 3) {
  platform::Label& mot = lblMots(0);
  mot.Move(0, 1320, 2295, 495);
  mot.setAlignment(platform::vbCenter);
  platform::setFont(mot, QStringLiteral("Arial"), 20.25, true);
  mot.setVisible(false);
  platform::PictureBox& icône0 = picIcone(0);
  icône0.Move(120, 1920, 405, 420);
  icône0.setBorderStyle(0);
  icône0.setBackColor(platform::RGB(0, 0, 128));
  icône0.setVisible(false);

  fraRép.Move(2520, 4320, 4695, 1815);
  fraRép.setCaption(QString::fromUtf8("Ecris ta réponse et presse ENTREE"));
  fraRép.setBackColor(platform::RGB(128, 0, 0));
  fraRép.setForeColor(platform::colours::vbYellow);
  platform::setFont(fraRép, QStringLiteral("Arial"), 9.75, true);
  fraRép.setVisible(false);
  txtRép.Move(360, 360, 3975, 450);
  txtRép.setAlignment(platform::vbCenter);
  platform::setFont(txtRép, QStringLiteral("Arial"), 14.25, true);
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  picRevoir.Move(1800, 960);
  picRevoir.setBorderStyle(0);
  picRevoir.setBackColor(platform::RGB(128, 0, 0));
  picRevoir.Paint = [this] { common::paintButtonCell(picRevoir, kCelluleRevoir); };
  picRevoir.Click = [this] { picRevoir_Click(); };
  picBidon.setVisible(false);
  platform::setFont(picBidon, QStringLiteral("Arial"), 9.75);

  picSuite.Click = [this] { picSuite_Click(); };
}

bool KimMots::ChargeJeu(platform::TextFile& bloc) {
  const int n = bloc.readInteger16();
  const int mots = bloc.readInteger16();
  if (n < 1 || mots < 1 || mots > 12)
    return false;
  // New questions have empty lists, which the appends below need: when rejoue reads the block
  // again, the old words must not stay in front of the new ones.
  Questions = QVector<Question>(n);
  NbMotsAffichés = int16_t(mots);
  for (Question& q : Questions) {
    q.TypeAffichage = bloc.readInteger16();
    q.TexteQuestion = bloc.readItem();
    q.MotCherché = bloc.readItem();
    for (int m = 0; m < mots; ++m) {
      q.MotsAffichés << bloc.readItem();
      q.ValeurStyle << bloc.readInteger16();
    }
  }
  return true;
}

void KimMots::construit() {
  picRevoir.Move(picRevoir.Left(), picRevoir.Top(), kCelluleRevoir.width, kCelluleRevoir.height);
  commence();
}

void KimMots::commence() {
  NoQuestion = 0;
  MotsMontrés = 0;
  NbDifficultés = 0;
  ErreurNotée = 0;
  // Kept so that picSuite_Click can undo the size that style gives element 0 for kind 3.
  TailleMots = std::round(lblMots(0).FontSize());
  Rejeu = 0;
  AfficheConsigne();
}

void KimMots::AfficheConsigne() {
  lblConsigne.setCaption(introductionKim(Questions[NoQuestion].TypeAffichage));
  lblConsigne.setBackColor(QBColor(11));
  picSuite.setVisible(true);
  MotsMontrés = 0;
}

void KimMots::picSuite_Click() {
  if (!picSuite.Enabled() || !picSuite.Visible() || boîteAffichée())
    return;
  lblMots(0).setFontSize(TailleMots);
  lblConsigne.setVisible(true);
  // MotsMontrés serves as a switch: 0 means the next click shows the words, 1 that they are on
  // screen and the next click hides them and asks.
  if (MotsMontrés == 0)
    montreMots();
  else
    demande();
}

void KimMots::montreMots() {
  const Question& q = Questions[NoQuestion];
  MotsMontrés = 1;
  platform::Label& premier = lblMots(0);
  // The hidden picBidon only measures text: the width comes from the question's first word with
  // four spaces on either side, in the label's font size scaled by RapportX. The label is then
  // centred on the band: with a band 9600 wide and w = 1600, the left is 4000.
  picBidon.setFontSize(premier.FontSize() * common::RapportX);
  const QString blancs(4, u' ');
  const double w = picBidon.TextWidth(blancs + q.MotsAffichés.value(0) + blancs);
  premier.setWidth(w);
  premier.setLeft((lblConsigne.Width() - w) / 2);
  if (q.TypeAffichage < 1 || q.TypeAffichage > 6)
    return;   // an unknown display kind shows no word
  for (int m = 0; m < NbMotsAffichés; ++m) {
    platform::Label& mot = lblMots.Load(m);
    mot.setTop(premier.Top() + m * premier.Height());
    mot.setCaption(q.MotsAffichés[m]);
    mot.setVisible(true);
    style(mot, q.TypeAffichage, q.ValeurStyle[m]);
    if (q.TypeAffichage == 5) {
      platform::PictureBox& boîte = picIcone.Load(m);
      boîte.Move(mot.Left() - boîte.Width(), mot.Top());
      boîte.setPicture(icône(q.ValeurStyle[m]));
      boîte.setVisible(true);
    }
  }
}

// Applies the value v read with the word; its meaning depends on the kind: letter colour (1),
// rectangle colour (2), font size (3), font variant (4). Kinds 5 and 6 use fixed colours, since
// the icon or the word's length is the clue.
void KimMots::style(platform::Label& mot, int16_t type, int16_t v) {
  switch (type) {
  case 1:
    mot.setForeColor(couleur(v));
    mot.setBackColor(QBColor(0));
    break;
  case 2:
    mot.setForeColor(QBColor(0));
    mot.setBackColor(couleur(v));
    break;
  case 3:
    mot.setForeColor(QBColor(15));
    mot.setBackColor(QBColor(0));
    mot.setFontSize(std::clamp<int>(v, 8, 48));
    break;
  case 4:
    mot.setForeColor(QBColor(15));
    mot.setBackColor(QBColor(1));
    // 0 is plain, 1 underlined, 2 italic, 3 struck through; the three flags are written together
    // so that none lingers from an earlier question. Any other value leaves the font as it is.
    if (v >= 0 && v <= 3) {
      mot.setFontBold(false);
      mot.setFontUnderline(v == 1);
      mot.setFontItalic(v == 2);
      mot.setFontStrikethru(v == 3);
    }
    break;
  case 5:
    mot.setForeColor(QBColor(15));
    mot.setBackColor(QBColor(1));
    break;
  default:
    mot.setForeColor(QBColor(1));
    mot.setBackColor(QBColor(14));
    break;
  }
}

void KimMots::demande() {
  for (int m = 0; m < NbMotsAffichés; ++m)
    if (lblMots.exists(m))
      lblMots(m).setVisible(false);
  lblConsigne.setBackColor(QBColor(13));
  lblConsigne.setCaption(u'\n' + Questions[NoQuestion].TexteQuestion);
  // Suite is hidden below; it comes back through picRevoir_Click, which sets this to 1 again, or
  // through AfficheConsigne for the next question.
  MotsMontrés = 0;
  fraRép.setVisible(true);
  txtRép.setText(QString());
  txtRép.SetFocus();
  picSuite.setVisible(false);
}

void KimMots::picRevoir_Click() {
  if (!fraRép.Enabled() || !fraRép.Visible() || boîteAffichée())
    return;
  const Question& q = Questions[NoQuestion];
  fraRép.setVisible(false);
  lblConsigne.setVisible(false);
  for (int m = 0; m < NbMotsAffichés; ++m) {
    if (!lblMots.exists(m))
      continue;
    // The click on Suite that led to the question put element 0 back to TailleMots, so the sizes
    // of kind 3 are set again before the words show.
    if (q.TypeAffichage == 3)
      lblMots(m).setFontSize(std::clamp<int>(q.ValeurStyle[m], 8, 48));
    lblMots(m).setVisible(true);
  }
  picSuite.setVisible(true);
  MotsMontrés = 1;
  // A look back weighs as much as a wrong answer in finDuJeu.
  ++NbDifficultés;
}

void KimMots::txtRép_KeyPress(int& KeyAscii) {
  if (KeyAscii == 94) {   // the caret never reaches the answer
    KeyAscii = 0;
    return;
  }
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  if (boîteAffichée() || NoQuestion >= NbQuestions())
    return;
  const QString réponse = txtRép.Text().trimmed();
  if (réponse.isEmpty())
    return;
  // The comparison is exact: case and accents count, and only the outer blanks of the answer are
  // dropped, so "Rouge" is wrong for "rouge". The first number of each box is the state that
  // ouiMessage tests.
  if (réponse == Questions[NoQuestion].MotCherché)
    montreBoîte({6, QStringLiteral("Exact"), QString::fromUtf8("C'est le bon mot."), 10, QStringLiteral("Suite")});
  else
    montreBoîte({4, QStringLiteral("Erreur"),
                 QString::fromUtf8("Ce n'est pas le bon mot.\n\nDemande à revoir les mots."), 12});
}

void KimMots::aprèsFermeture() {
  if (fraRép.Visible() && txtRép.Visible()) {
    txtRép.setEnabled(true);
    txtRép.SetFocus();
  }
}

void KimMots::ouiMessage(int16_t état) {
  if (état == 4) {
    fermeBoîte();
    ++NbDifficultés;
    noteFaute(Questions[NoQuestion].MotCherché);
  } else if (état == 6) {
    fermeBoîte();
    motTrouvé();
  } else if (état == 2) {
    ActiveCommandes();
    fraBox.setVisible(false);
    fraRép.setVisible(false);
    rejoue();
  }
}

void KimMots::motTrouvé() {
  for (int m = 0; m < NbMotsAffichés; ++m)
    if (picIcone.exists(m))
      picIcone(m).setVisible(false);
  platform::Label& premier = lblMots(0);
  premier.setFontItalic(false);
  premier.setFontStrikethru(false);
  premier.setFontUnderline(false);
  premier.setFontBold(false);
  // Element 0 stays loaded, since montreMots measures and places the column from it; that is also
  // why its font flags are cleared above.
  for (int m = 1; m < NbMotsAffichés; ++m) {
    lblMots.Unload(m);
    picIcone.Unload(m);
  }
  premier.setVisible(false);
  ++NoQuestion;
  AfficheScore();
  ErreurNotée = 0;
  // Must return before AfficheConsigne, which would read Questions past its end.
  if (NoQuestion == NbQuestions()) {
    finDuJeu();
    return;
  }
  fraRép.setVisible(false);
  AfficheConsigne();
}

void KimMots::finDuJeu() {
  // With 5 questions, 6 difficulties still end the game normally and 7 bring the offer to replay.
  if (NbDifficultés > NbQuestions() + 1) {
    montreBoîte({2, QString::fromUtf8("Terminé"),
                 QString::fromUtf8(textes::kMotsTrouvés) +
                     QString::fromUtf8("\nMais tu as eu un peu de peine à y arriver.\n"
                                       "Je te propose donc de refaire ce jeu."),
                 10, QStringLiteral("Suite"), true, false});
    Rejeu = 1;
    return;
  }
  montreFin();
}

// The game again from its first question, the block read anew; the words
// already recorded stay recorded.
void KimMots::rejoue() {
  if (!litBloc()) {
    termine(Fin::Suite);
    return;
  }
  commence();
  // Drawn after commence, since score() reads the NoQuestion that it sets back to 0.
  AfficheScore();
}

} // namespace melkavi
