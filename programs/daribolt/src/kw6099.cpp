/*
 * Draws sixteen numbers in words and a digit to look for, then judges the rows the pupil clicks.
 * NouvelleSérie fills Listeproposee and, under the same indices, chiffresProposés, whose digits
 * decide every later test. A click moves a right row to Listechoisie or charges a loss, and the
 * check then searches for matching rows still in place. SérieFinie gates the flow: the check sets
 * it once nothing is forgotten, and only then does a click on lblInfo start another series. The
 * counters run on from series to series until the pupil stops.
 */
#include "kw6099.h"

#include "images.h"
#include "module.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <cmath>

namespace daribolt {
namespace {

using platform::RGB;
using namespace platform::colours;

// 80 takes its "s": nothing follows it.
const char* const kLignes[] = {
    "14&quatorze",          "16&seize",           "17&dix-sept",           "34&trente-quatre",
    "56&cinquante-six",     "60&soixante",        "61&soixante et un",     "62&soixante-deux",
    "63&soixante-trois",    "64&soixante-quatre", "65&soixante-cinq",      "68&soixante-huit",
    "69&soixante-neuf",     "70&soixante-dix",    "71&soixante et onze",   "72&soixante-douze",
    "73&soixante-treize",   "74&soixante-quatorze", "75&soixante-quinze",  "78&soixante-dix-huit",
    "79&soixante-dix-neuf", "80&quatre-vingts",   "81&quatre-vingt-un",    "82&quatre-vingt-deux",
    "83&quatre-vingt-trois", "85&quatre-vingt-cinq", "86&quatre-vingt-six", "87&quatre-vingt-sept",
    "90&quatre-vingt-dix",  "91&quatre-vingt-onze", "92&quatre-vingt-douze", "93&quatre-vingt-treize",
    "95&quatre-vingt-quinze", "96&quatre-vingt-seize", "97&quatre-vingt-dix-sept", "98&quatre-vingt-dix-huit"};

// The digit of a series: the 9 twice, so that it comes most often.
const char* const kChiffres[] = {"4", "6", "7", "8", "9", "9"};

// Must not exceed the 36 rows of kLignes: NouvelleSérie removes each row it draws, so a larger
// count would end up drawing from an empty list.
constexpr int kNbProposés = 16;

int tirage(int n) { return rangTiré(platform::Random::Rnd(), n); }

} // namespace

// Builds a new list at each call, so NouvelleSérie can take rows out of it without touching the
// table.
QStringList lignesKW6099() {
  QStringList l;
  for (const char* ligne : kLignes)
    l << QString::fromUtf8(ligne);
  return l;
}

// Rounding, where truncation would be even, gives the two end rows half the chance of the others.
// For the six entries of kChiffres, r × 5 picks row 0 up to 0.5 and row 5 above 4.5: 4 comes about
// one time in ten, 6, 7 and 8 two in ten each, and 9, on rows 4 and 5, three in ten.
int rangTiré(float r, int n) { return int(std::nearbyint(r * float(n - 1))); }

KW6099::KW6099() : platform::Form(QStringLiteral("KW6099")) { dessine(); }

// Gives the controls their starting places and colours and ties their events to the methods.
// DisposeEcran later recomputes most of these positions from the real size of the form.
void KW6099::dessine() {
  setCaption(QStringLiteral("Nombres de 60 à 99"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(vbCyan);

  Enonce.Move(240, 120, 9120, 615);
  Enonce.setAlignment(platform::vbCenter);
  Enonce.setWordWrap(true);
  Enonce.setBackColor(RGB(128, 255, 128));
  Enonce.setForeColor(vbBlue);
  platform::setFont(Enonce, QStringLiteral("Arial"), 12, true);
  Listechoisie.Move(240, 960, 3000, 4200);
  Listeproposee.Move(6360, 960, 3000, 4200);
  for (platform::ListBox* l : {&Listechoisie, &Listeproposee}) {
    l->setBackColor(RGB(255, 192, 128));
    platform::setFont(*l, QStringLiteral("Arial"), 12, true);
  }
  lblInfo.Move(3480, 1920, 2655, 2415);
  lblInfo.setAlignment(platform::vbCenter);
  lblInfo.setWordWrap(true);
  lblInfo.setBackColor(vbWhite);
  lblInfo.setForeColor(vbBlue);
  platform::setFont(lblInfo, QStringLiteral("Arial"), 12, true);
  lblInfo.setVisible(false);

  imaStop.Move(200, 6120, 720, 720);
  imaStop.setStretch(true);
  fraDuBas.Move(1120, 5865, 8280, 975);
  fraDuBas.setBackColor(RGB(0, 0, 128));
  fraDuBas.setForeColor(vbWhite);
  platform::setFont(fraDuBas, QStringLiteral("Arial"), 8.25, true);
  lblCmdVérif.Move(120, 300, 1695, 495);
  lblCmdVérif.setCaption(QStringLiteral("Vérification"));
  lblCmdVérif.setAlignment(platform::vbCenter);
  lblCmdVérif.setBackColor(RGB(255, 128, 128));
  lblCmdVérif.setForeColor(vbBlue);
  platform::setFont(lblCmdVérif, QStringLiteral("Arial"), 12, true);
  // The four counters start hidden on the same spot; AffCompteurs shows them and spreads them out
  // once their captions are known.
  const std::pair<platform::Label*, QColor> compteurs[] = {{&LblJustes, RGB(0, 255, 0)},
                                                           {&lblFaux, RGB(255, 0, 0)},
                                                           {&lblPourCent, RGB(255, 255, 0)},
                                                           {&lblNSéries, RGB(255, 128, 255)}};
  for (const auto& [l, couleur] : compteurs) {
    l->Move(2040, 240);
    l->setAutoSize(true);
    l->setAlignment(platform::vbCenter);
    l->setBackColor(couleur);
    l->setForeColor(vbBlack);
    platform::setFont(*l, QStringLiteral("Arial"), 8.25, true);
    l->setVisible(false);
  }

  Listeproposee.Click = [this] { Listeproposee_Click(); };
  lblCmdVérif.Click = [this] { lblCmdVérif_Click(); };
  lblInfo.Click = [this] { lblInfo_Click(); };
  imaStop.Click = [this] { imaStop_Click(); };
  // The border marks the control under the pointer; Form_MouseMove takes it off again when the
  // pointer is back over the form itself.
  imaStop.MouseMove = [this](int, int, double, double) { imaStop.setBorderStyle(1); };
  lblCmdVérif.MouseMove = [this](int, int, double, double) { lblCmdVérif.setBorderStyle(1); };
}

// Randomize comes before NouvelleSérie, which already draws from the generator. AffCompteurs is
// not called here, so the counters stay hidden until the first judged click.
void KW6099::Form_Load() {
  common::AdapteEcran(*this, 1);
  platform::Random::Randomize();
  imaStop.setPicture(images::cellule(images::kStopKW));
  lblFaux.setCaption(QStringLiteral("  0  "));
  LblJustes.setCaption(QStringLiteral("  0  "));
  Pertes = Gains = Performance = 0;
  NbSéries = 0;
  SérieFinie = 0;
  DisposeEcran();
  NouvelleSérie();
}

void KW6099::Form_MouseMove(int, int, double, double) {
  imaStop.setBorderStyle(0);
  lblCmdVérif.setBorderStyle(0);
}

// The order matters: the frame is placed from imaStop, the lists take their height from the
// frame's top, and Listeproposee is placed from lblInfo.
void KW6099::DisposeEcran() {
  const double W = ScaleWidth(), H = ScaleHeight();
  Enonce.setWidth(W - 2 * Enonce.Left());
  imaStop.Move(200, H - 2 * imaStop.Height());
  fraDuBas.Move(imaStop.Left() + imaStop.Width() + 200, imaStop.Top() + imaStop.Height() - fraDuBas.Height(),
                W - 2 * imaStop.Width());
  fraDuBas.setCaption(module().NomElève() + QStringLiteral("    -    ") + QStringLiteral("Nombres de 60 à 99"));
  // Half of what is left after lblInfo and four margins. With a form 12000 wide, margins of 240
  // and lblInfo at 2655, 8385 is left, and half of it rounds to 4193. Only Listechoisie takes this
  // width; Listeproposee keeps its own.
  const double w = std::round(std::round(W - 4 * Enonce.Left() - lblInfo.Width()) / 2);
  Listechoisie.Move(Enonce.Left(), Listechoisie.Top(), w, fraDuBas.Top() - Listechoisie.Top() - 100);
  lblInfo.Move(2 * Enonce.Left() + w, (H - lblInfo.Height()) / 2);
  Listeproposee.Move(lblInfo.Left() + lblInfo.Width() + Enonce.Left(), Listechoisie.Top(), Listeproposee.Width(),
                     Listechoisie.Height());
}

// Resets what belongs to one series: tables, both lists, hidden digits and the error flag. Gains,
// Pertes and NbSéries are left alone because they cover the whole session.
void KW6099::NouvelleSérie() {
  Listechiffres.clear();
  for (const char* c : kChiffres)
    Listechiffres << QString::fromLatin1(c);
  Listecomplete = lignesKW6099();
  ErreurSérie = 0;
  Listeproposee.Clear();
  Listechoisie.Clear();
  chiffresProposés.clear();
  for (int i = 0; i < kNbProposés; ++i) {
    const int k = tirage(int(Listecomplete.size()));
    // Taking the row out of the table keeps a number from appearing twice in a series.
    // "80&quatre-vingts" is then cut into the words shown, from position 3, and the digits "80"
    // kept aside.
    const QString ligne = Listecomplete.takeAt(k);
    Listeproposee.AddItem(ligne.mid(3));
    chiffresProposés.push_back(ligne.left(2));
  }
  ChiffreCherché = int16_t(Listechiffres.at(tirage(int(Listechiffres.size()))).toInt());
  Enonce.setCaption(QStringLiteral("Clique sur les nombres qui s'écrivent avec le chiffre ") +
                    QString::number(ChiffreCherché) + u'.');
}

// A taken row has an empty string here, so it never matches and the check cannot report it as
// forgotten. With 6 as the digit, "56" and "60" match and "75" does not. An index out of range
// gives false.
bool KW6099::contientChiffre(int ligne) const {
  return ligne >= 0 && ligne < int(chiffresProposés.size()) &&
         chiffresProposés[size_t(ligne)].contains(QChar(u'0' + ChiffreCherché));
}

QString KW6099::motsDe(int ligne) const { return Listeproposee.List(ligne); }

void KW6099::Listeproposee_Click() {
  lblInfo.setVisible(false);
  const int ligne = Listeproposee.ListIndex();
  if (ligne < 0 || chiffresProposés[size_t(ligne)].isEmpty())
    return;
  if (contientChiffre(ligne)) {
    Listechoisie.AddItem(motsDe(ligne));
    // The row is blanked and not removed: removing it would shift the rows below and break their
    // match with chiffresProposés. The words must be copied to Listechoisie before this.
    Listeproposee.setList(ligne, QString());
    chiffresProposés[size_t(ligne)].clear();
    ++Gains;
  } else {
    lblInfo.setCaption(QStringLiteral("\nNon, \n") + motsDe(ligne) + QStringLiteral(" s'écrit ") +
                       chiffresProposés[size_t(ligne)] + u'.');
    lblInfo.setVisible(true);
    // Remembered until the next series, so a single wrong click loses the bonus that the check
    // gives for a faultless one.
    ErreurSérie = 1;
    ++Pertes;
  }
  AffCompteurs();
}

// Charges one loss for each matching row still in the list, and leaves the series open so that the
// pupil can take them and check again. A later check charges again for the rows still left.
void KW6099::lblCmdVérif_Click() {
  // A series is checked once: checked again it would count one more series.
  if (SérieFinie == 1)
    return;
  bool oubli = false;
  for (int ligne = 0; ligne < Listeproposee.ListCount(); ++ligne) {
    if (!contientChiffre(ligne))
      continue;
    // Each forgotten row overwrites the caption, so the last one found is the one the pupil reads.
    lblInfo.setCaption(QStringLiteral("\nTu as oublié \n") + motsDe(ligne) + u'.');
    lblInfo.setVisible(true);
    ErreurSérie = 1;
    ++Pertes;
    AffCompteurs();
    oubli = true;
  }
  // A faultless series earns one gain more. A row forgotten just above has already set
  // ErreurSérie, so the bonus and a forgotten row exclude each other.
  if (ErreurSérie == 0) {
    ++Gains;
    AffCompteurs();
  }
  if (oubli)
    return;
  ++NbSéries;
  AffCompteurs();
  lblInfo.setCaption(QStringLiteral("\nNombre de séries\nfaites : ") + platform::numberText(NbSéries) +
                     QStringLiteral("\nClique ICI pour\n en faire une autre."));
  lblInfo.setVisible(true);
  // From here the check does nothing, and lblInfo works as the button for the next series.
  SérieFinie = 1;
}

// Outside a finished series lblInfo only carries a message, and a click on it has no effect.
void KW6099::lblInfo_Click() {
  if (SérieFinie != 1)
    return;
  lblInfo.setVisible(false);
  SérieFinie = 0;
  NouvelleSérie();
}

void KW6099::AffCompteurs() {
  // The percentage is rounded down: 2 gains and 1 loss give 66. The test for zero avoids a
  // division by zero before anything has been scored.
  Performance = Gains + Pertes == 0 ? 0 : int(std::floor(100.0 * Gains / (Gains + Pertes)));
  LblJustes.setCaption(QStringLiteral("  Gains  \n") + platform::numberText(Gains));
  lblFaux.setCaption(QStringLiteral("  Pertes  \n") + platform::numberText(Pertes));
  lblPourCent.setCaption(QStringLiteral("  Performance  \n") +
                         (Gains + Pertes == 0 ? QStringLiteral(" 0 %") : platform::numberText(Performance) + " %"));
  lblNSéries.setCaption(QStringLiteral("  Nombre de séries  \nfaites : ") + platform::numberText(NbSéries));
  platform::Label* précédent = nullptr;
  // The captions are set before this loop because the labels size themselves to their text, and
  // each one is placed 300 past the right edge of the one before.
  for (platform::Label* l : {&LblJustes, &lblFaux, &lblPourCent, &lblNSéries}) {
    l->setVisible(true);
    if (précédent)
      l->setLeft(précédent->Left() + précédent->Width() + 300);
    précédent = l;
  }
}

// Any answer but yes leaves the form as it was. Under five finished series, a warning precedes the
// question.
void KW6099::imaStop_Click() {
  const QString avertissement =
      NbSéries < 5 ? QStringLiteral("Pour que ton travail soit valable, il faut faire au moins 5 séries.") : QString();
  if (platform::MsgBox(avertissement + QStringLiteral("\n\nEs-tu sûr(e) de vouloir arrêter?"),
                       platform::vbYesNo | platform::vbQuestion, QStringLiteral("ARRETER?")) != platform::vbYes)
    return;
  Module& m = module();
  // The scores are copied to the module before Unload, so nothing after it reads this form's
  // fields. Moves played are gains plus losses, the faultless-series bonuses included.
  m.CoupsRéussis = int16_t(Gains);
  m.CoupsJoués = int16_t(Gains + Pertes);
  Unload();
  montreÉcran(kRésultats);
}

} // namespace daribolt
