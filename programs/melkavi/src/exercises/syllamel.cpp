/*
 * Runs a game where the pupil rebuilds words from shuffled syllables, one word for each
 * definition. A block is read and checked as a whole, then its definitions are listed and its
 * syllables dealt out at random. Clicking a definition chooses the word, clicking syllables
 * extends the answer, and the OK button opens a message whose number decides what happens once it
 * is closed. The chosen index ties together the parallel lists of definitions, words and
 * syllables. Wrong words and help share one counter, which decides at the end between success and
 * a replay.
 */
#include "syllamel.h"

#include "images.h"

#include "common/routines.h"
#include "platform/appearance.h"
#include "platform/clock.h"

namespace melkavi {
namespace {

using platform::QBColor;

constexpr common::SheetCell kCelluleAide{8610, 4455, 645, 855};
constexpr common::SheetCell kCelluleAnnuler{1695, 7560, 1140, 570};
constexpr double kMarge = 60;

} // namespace

// A slash ends each syllable, so the split leaves one piece too many: "ba/teau/" gives "ba",
// "teau" and "", and the last is dropped. Text without a slash, or an empty item, gives an empty
// list.
QStringList syllabesDe(const QString& item) {
  QStringList syllabes = item.split(u'/');
  syllabes.removeLast();
  return syllabes;
}

SyllaMél::SyllaMél()
    : CadreExercice(QString::fromUtf8("SyllaMél"), QString::fromUtf8("Syllabes mélangées"),
                    {{120, 6480}, {3600, 6120}, QPointF(8280, 6480), {2160, 6840}, 9840, 975}, 3) {
  fraDéf.Move(0, 1080, 9615, 1095);
  fraDéf.setCaption(QString::fromUtf8("Définitions des mots à trouver"));
  fraDéf.setBackColor(Qt::white);
  fraDéf.setVisible(false);
  // Row 0 is the pattern: construit stacks the other definitions from its top, height and font
  // size.
  lblDéf(0).Move(120, 240, 9375, 375);
  lblDéf(0).setBackColor(Qt::white);
  lblDéf(0).setForeColor(platform::RGB(0, 0, 255));
  lblDéf(0).setBorderStyle(1);
  lblDéf(0).setAlignment(platform::vbCenter);
  platform::setFont(lblDéf(0), QStringLiteral("Arial"), 12, true);
  lblDéf.Click = [this](int i) { lblDéf_Click(i); };

  fraSyl.Move(0, 2520, 9615, 1215);
  fraSyl.setCaption(QString::fromUtf8("Syllabes mélangées"));
  fraSyl.setBackColor(QBColor(1));
  fraSyl.setForeColor(Qt::white);
  fraSyl.setVisible(false);
  lblSyl(0).Move(120, 240, 735, 375);
  lblSyl(0).setBackColor(QBColor(1));
  lblSyl(0).setForeColor(Qt::white);
  lblSyl(0).setAlignment(platform::vbCenter);
  platform::setFont(lblSyl(0), QStringLiteral("Arial"), 14.25, true);
  lblSyl.Click = [this](int i) { lblSyl_Click(i); };

  fraRép.Move(2760, 3840, 5535, 1455);
  fraRép.setCaption(QString::fromUtf8("Zone de réponse"));
  fraRép.setBackColor(platform::RGB(128, 0, 0));
  fraRép.setForeColor(platform::colours::vbYellow);
  fraRép.setVisible(false);
  // The pointer is on the bare frame, so the buttons lose their hover borders and the hint goes.
  fraRép.MouseMove = [this](int, int, double, double) {
    imaBoutonOK.setBorderStyle(0);
    picAide.setBorderStyle(0);
    picAnnuler.setBorderStyle(0);
    lblInf.setVisible(false);
  };
  lblRép.Move(840, 240, 3855, 495);
  lblRép.setBackColor(Qt::white);
  lblRép.setBorderStyle(1);
  lblRép.setAlignment(platform::vbCenter);
  platform::setFont(lblRép, QStringLiteral("Arial"), 15.75, true);
  imaBoutonOK.Move(240, 840, 495, 495);
  imaBoutonOK.setStretch(true);
  imaBoutonOK.setPicture(images::ok());
  imaBoutonOK.Click = [this] { lblCmdMotOk_Click(); };
  imaBoutonOK.MouseMove = [this](int, int, double, double) {
    imaBoutonOK.setBorderStyle(1);
    lblInf.setVisible(true);
  };
  lblInf.Move(720, 960);
  lblInf.setCaption(QStringLiteral("Mot complet"));
  lblInf.setAutoSize(true);
  lblInf.setBackColor(Qt::white);
  lblInf.setForeColor(platform::colours::vbBlue);
  lblInf.setVisible(false);
  const std::tuple<platform::PictureBox*, QPointF, common::SheetCell> boutons[] = {
      {&picAide, {2640, 840}, kCelluleAide}, {&picAnnuler, {4560, 840}, kCelluleAnnuler}};
  for (const auto& [bouton, où, cellule] : boutons) {
    bouton->Move(où.x(), où.y(), cellule.width, cellule.height);
    bouton->setBorderStyle(0);
    bouton->setBackColor(platform::RGB(128, 0, 0));
    bouton->Paint = [b = bouton, c = cellule] { common::paintButtonCell(*b, c); };
    bouton->MouseMove = [b = bouton](int, int, double, double) { b->setBorderStyle(1); };
  }
  picAide.setVisible(false);
  picAide.Click = [this] { picAide_Click(); };
  picAnnuler.Click = [this] { picAnnuler_Click(); };

  lstMots.Move(0, 3720, 1575, 2340);
  lstMots.setBackColor(platform::RGB(255, 255, 0));
  platform::setFont(lstMots, QStringLiteral("Arial"), 12, false);
  lstMots.setFontItalic(true);
  lstMots.setVisible(false);
  // Clearing the key code keeps the keyboard from acting on the list, which is there for display.
  lstMots.KeyDown = [](int& k, int) { k = 0; };
  picSuite.Click = [this] { picSuite_Click(); };
}

// The order of reads is the block's format: the word count, an item and a definition per word, one
// more item, then the two limits. Any value out of range gives up the whole block.
std::optional<SyllaMél::Bloc> SyllaMél::LitBloc(platform::TextFile& bloc) {
  const int n = bloc.readInteger();
  if (n < 1 || n > kMotsMax)
    return std::nullopt;
  Bloc b;
  for (int k = 0; k < n; ++k) {
    b.items << bloc.readItem();
    b.définitions << bloc.readLine();
  }
  // This last item has no definition: its syllables are mixed in with the others but belong to no
  // word. It may therefore be empty, which the check below refuses for the first n items.
  b.items << bloc.readItem();
  b.syllabesMax = bloc.readInteger16();
  b.erreursPermises = bloc.readInteger16();
  if (b.erreursPermises < 0)
    return std::nullopt;
  // The syllables' table has 31 places and each group NbSyllabesMax: a
  // block past them, or a word of no syllable, cannot be played.
  qsizetype total = 0;
  for (int k = 0; k <= n; ++k) {
    const qsizetype syllabes = syllabesDe(b.items[k]).size();
    if (syllabes > b.syllabesMax || (k < n && syllabes == 0))
      return std::nullopt;
    total += syllabes;
  }
  if (total > kSyllabesMax)
    return std::nullopt;
  return b;
}

bool SyllaMél::ChargeJeu(platform::TextFile& bloc) {
  auto b = LitBloc(bloc);
  if (!b)
    return false;
  // Members are filled after the whole block has been accepted, so a refused one leaves them
  // untouched.
  NbMotsJeu = int16_t(b->définitions.size());
  ItemsSyllabes = b->items;
  DéfinitionsJeu = b->définitions;
  NbSyllabesMax = b->syllabesMax;
  ErreursPermises = b->erreursPermises;
  return true;
}

void SyllaMél::construit() {
  NoMotChoisi = DéfChoisie = NbTrouvés = NbErreursAides = 0;
  MotConstruit.clear();
  // PrépareSyllabes appends to this list, so it must be empty beforehand or the syllables of an
  // earlier game would stay in it.
  ListeSyllabes.clear();
  lblConsigne.setCaption(QString::fromUtf8("\nVoici des syllabes appartenant à plusieurs mots.\n"
                                           "Ces syllabes sont toutes mélangées. Tu devras reconstituer les mots."));
  // The picture buttons keep their cells' size: the answer zone holds them.
  fraRép.setWidth(std::max(fraRép.Width(), picAnnuler.Left() + kCelluleAnnuler.width + kMarge));
  fraRép.setHeight(std::max(fraRép.Height(), picAide.Top() + kCelluleAide.height + kMarge));
  PrépareSyllabes();
  platform::Label& modèle = lblDéf(0);
  // Kept before the loop because row 0 is itself the pattern and ajusteLégende may shrink its
  // letters.
  const double taille = modèle.FontSize();
  for (int i = 0; i < NbMotsJeu; ++i) {
    platform::Label& l = lblDéf.Load(i);
    l.setTop(modèle.Top() + i * modèle.Height());
    l.setCaption(DéfinitionsJeu[i]);
    // A definition longer than its row takes smaller letters.
    l.setFontSize(taille);
    ajusteLégende(l);
    l.setVisible(true);
  }
  // One row more than the definitions leaves room for the frame's title: five rows of 375 make a
  // frame 2250 high. The syllable frame then goes directly below.
  fraDéf.setHeight((NbMotsJeu + 1) * modèle.Height());
  fraSyl.setTop(fraDéf.Top() + fraDéf.Height());
}

void SyllaMél::PrépareSyllabes() {
  SyllabesMot.clear();
  MotsJeu.clear();
  // The loop runs one past the words to take in the extra item, which adds syllables to the pool
  // but no entry to MotsJeu.
  for (int k = 0; k <= NbMotsJeu; ++k) {
    const QStringList syllabes = syllabesDe(ItemsSyllabes[k]);
    SyllabesMot.push_back(syllabes);
    ListeSyllabes << syllabes;
    if (k < NbMotsJeu)
      MotsJeu << syllabes.join(QString());
  }
  platform::Label& modèle = lblSyl(0);
  const double W = modèle.Width();
  // Holds the index of the first label that does not fit, from which the second row is counted.
  // With a left of 120, a width of 735 and a frame of 9615, labels 0 to 11 fit; label 12 would end
  // at 9675, so it starts the second row and 13 stands next to it.
  int secondeRangée = -1;
  for (int i = 0; i < ListeSyllabes.size(); ++i) {
    platform::Label& l = lblSyl.Load(i);
    l.Move(modèle.Left() + i * W, modèle.Top());
    if (l.Left() + W > fraSyl.Width()) {
      if (secondeRangée < 0)
        secondeRangée = i;
      l.Move(modèle.Left() + (i - secondeRangée) * W, modèle.Top() + modèle.Height());
    }
    l.setVisible(true);
  }
  fraSyl.setVisible(true);
  const int n = int(ListeSyllabes.size());
  // Each label draws until it meets a syllable not yet used, so every syllable is dealt exactly
  // once, repeats in the list included. With n = 3, a draw of 0.7 gives index 2.
  QVector<bool> placée(n, false);
  for (int i = 0; i < n; ++i) {
    int r;
    do {
      r = int(platform::Random::Rnd() * n);
    } while (placée[r]);
    placée[r] = true;
    // The list keeps its own order and the shuffle exists in the captions alone, so later code has
    // to read the caption of label i, not ListeSyllabes[i].
    lblSyl(i).setCaption(ListeSyllabes[r]);
  }
}

void SyllaMél::picSuite_Click() {
  if (!picSuite.Enabled() || !picSuite.Visible() || boîteAffichée())
    return;
  picSuite.setVisible(false);
  fraDéf.setVisible(true);
  lblConsigne.setCaption(QString::fromUtf8("\nClique sur une définition.\nPuis clique sur les syllabes pour "
                                           "construire le mot."));
  lblConsigne.setBackColor(QBColor(13));
}

void SyllaMél::videRéponse() {
  MotConstruit.clear();
  lblRép.setCaption(QString());
}

void SyllaMél::lblDéf_Click(int i) {
  if (boîteAffichée() || i >= NbMotsJeu || !lblDéf(i).Enabled())
    return;
  // The old row is whitened before the new one is coloured, so clicking the same definition twice
  // leaves it marked.
  lblDéf(NoMotChoisi).setBackColor(QBColor(15));
  lblDéf(i).setBackColor(QBColor(12));
  DéfChoisie = 1;
  NoMotChoisi = int16_t(i);
  // Syllables gathered for the previous definition must not count towards this one.
  videRéponse();
}

void SyllaMél::lblSyl_Click(int i) {
  if (boîteAffichée() || i >= ListeSyllabes.size())
    return;
  // The answer zone and the word list hang below the syllable frame, whose place depends on the
  // number of definitions. The list takes the height left above the return button, and 0 if there
  // is none.
  fraRép.setTop(fraSyl.Top() + fraSyl.Height());
  lstMots.setTop(fraRép.Top());
  lstMots.setHeight(std::max(0.0, picRetour.Top() - lstMots.Top()));
  if (DéfChoisie == 1) {
    fraRép.setVisible(true);
  } else if (fraDéf.Visible()) {
    montreBoîte({2, QStringLiteral("Attention"), QString::fromUtf8("Clique d'abord sur une définition."), 9});
    return;
  }
  platform::Label& l = lblSyl(i);
  l.setBorderStyle(1);
  common::attente(0.2f);
  // The form may have been closed during the wait, in which case its controls must be left alone.
  if (!isLoaded())
    return;
  l.setBorderStyle(0);
  // The label stays available after use, so a syllable can be clicked again for a word that
  // repeats it.
  MotConstruit += l.Caption();
  lblRép.setCaption(MotConstruit);
}

void SyllaMél::picAnnuler_Click() {
  if (!boîteAffichée())
    videRéponse();
}

// The spelling is compared, not the labels clicked, so an identical syllable dealt for another
// word is accepted. The word is recorded later, when message 6 is closed.
void SyllaMél::lblCmdMotOk_Click() {
  if (boîteAffichée())
    return;
  if (MotConstruit.isEmpty())
    montreBoîte({2, QStringLiteral("Attention"), QString::fromUtf8("Tu n'as choisi aucune syllabe."), 9});
  else if (MotConstruit == MotsJeu[NoMotChoisi])
    montreBoîte({6, QStringLiteral("Exact"), QString::fromUtf8("C'est le bon mot."), 10, QStringLiteral("Suite")});
  else
    montreBoîte({4, QStringLiteral("Attention"),
                 QString::fromUtf8("Ce n'est pas le bon mot.\n\nAnnule ou demande de l'aide."), 12});
}

void SyllaMél::picAide_Click() {
  if (!picAide.Visible() || boîteAffichée())
    return;
  // Hiding the button stops a second help from starting during the waits, since the test above
  // needs it visible; the return button is blocked for the same time.
  picAide.setVisible(false);
  picRetour.setEnabled(false);
  // The word of the definition chosen when the help began, whatever the
  // pupil chooses meanwhile.
  const QStringList syllabes = SyllabesMot[std::size_t(NoMotChoisi)];
  for (const QString& s : syllabes) {
    // The first label with the right caption is lit, so a word such as "bon/bon/" lights one label
    // twice.
    int i = 0;
    while (i < ListeSyllabes.size() && lblSyl(i).Caption() != s)
      ++i;
    if (i == ListeSyllabes.size())
      continue;
    lblSyl(i).setBackColor(QBColor(12));
    common::attente(1.5f);
    if (!isLoaded())
      return;
    lblSyl(i).setBackColor(QBColor(1));
  }
  picAide.setVisible(true);
  // Help costs the answer begun so far and counts as much as a wrong word.
  videRéponse();
  ++NbErreursAides;
  // A message may have opened during the waits; the return button then stays disabled.
  picRetour.setEnabled(!boîteAffichée());
}

void SyllaMél::ouiMessage(int16_t étatBoîte) {
  // The box is closed first because the cases below may open another one, which a later close
  // would take away.
  fermeBoîte();
  switch (étatBoîte) {
  case 4:
    // Help becomes available after a wrong word, and enregistreMot withdraws it once the word is
    // found.
    picAide.setVisible(true);
    ++NbErreursAides;
    break;
  case 5:
    recommence();
    break;
  case 6:
    enregistreMot();
    break;
  default:
    break;
  }
}

void SyllaMél::enregistreMot() {
  // The word goes into the list before videRéponse empties MotConstruit.
  lstMots.AddItem(MotConstruit);
  lstMots.setVisible(true);
  videRéponse();
  lblDéf(NoMotChoisi).setBackColor(QBColor(15));
  // A disabled row is refused by lblDéf_Click, so a word cannot be found and counted twice.
  lblDéf(NoMotChoisi).setEnabled(false);
  picAide.setVisible(false);
  DéfChoisie = 0;
  ++NbTrouvés;
  AfficheScore();
  if (NbTrouvés < NbMotsJeu)
    return;
  // The limit itself still passes: with 3 allowed, 3 ends the game normally and 4 leads to message
  // 5, whose closing calls recommence.
  if (NbErreursAides > ErreursPermises)
    montreBoîte({5, QStringLiteral("Attention"),
                 QString::fromUtf8("Tu as trop fait d'erreurs ou trop demandé d'aide.\n\nJe crois qu'il vaut mieux "
                                   "que tu refasses ce jeu."),
                 12});
  else
    montreFin();
}

// The same game starts over with the syllables where they were, as they are not shuffled again.
// The error counter has to return to 0 with the rest, or the replay would inherit the old faults.
void SyllaMél::recommence() {
  NbTrouvés = NbErreursAides = NoMotChoisi = DéfChoisie = 0;
  videRéponse();
  // The answer zone comes back with the first syllable clicked after a definition is chosen.
  fraRép.setVisible(false);
  lstMots.Clear();
  lstMots.setVisible(false);
  for (int i = 0; i < NbMotsJeu; ++i)
    lblDéf(i).setEnabled(true);
  AfficheScore();
}

} // namespace melkavi
