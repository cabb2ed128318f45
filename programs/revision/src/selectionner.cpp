/*
 * Runs an exercise in which the pupil marks pieces of a sentence with the mouse. prépare turns the
 * exercise line into attendues_, the list of expected texts with their places, rejects a line that
 * could not be finished, and sizes the font. Each mouse release over the sentence then goes to
 * juge, which compares the selected text and its place with that list, marks a hit as done, and
 * ends the exercise once faites_ reaches the length of the list.
 */
#include "selectionner.h"

#include "images.h"
#include "lignes.h"
#include "routines.h"

#include "common/routines.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"

#include <cmath>

namespace revision {
namespace {

// The font of the sentence goes down by this much until the sentence
// fits, never below the floor.
constexpr double kPasDePolice = 2, kPlancher = 1;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int arrondi(double v) { return int(std::nearbyint(v)); }

} // namespace

Sélectionner::Sélectionner()
    : Joueur(QString::fromUtf8("Sélectionner"), QString::fromUtf8("Sélectionner"),
             QString::fromUtf8("lblAppréci"), QString::fromUtf8("Arrêter")) {
  finSansCouleur();
  lblConsigne.Move(120, 120, 9135, 1455);
  txtPh.Move(120, 1680, 9135, 2175);
  txtPh.setMultiLine(true);
  txtPh.setLocked(true);
  txtPh.setBackColor(platform::RGB(255, 255, 0));
  platform::setFont(txtPh, QStringLiteral("Courier New"), 20.25, true);
  lstRép.Move(120, 3960, 9135, 1500);
  lstRép.setColumns(2);
  platform::setFont(lstRép, QStringLiteral("Arial"), 9.75, false);
  lstRép.KeyDown = [](int& keyCode, int) { keyCode = 0; };
  lstRép.KeyPress = [](int& keyAscii) { keyAscii = 0; };
  imaOui.Move(3840, 3960, 1455, 1575);
  imaOui.setStretch(true);
  imaOui.setPicture(image(Image::Oui));
  imaOui.setVisible(false);
  imaNon.Move(3360, 240, 2535, 3855);
  lblBidon.setCaption(QStringLiteral("L"));
  platform::setFont(lblBidon, QStringLiteral("Courier New"), 20.25, true);
  // A box of its own, wide enough for the score of a long revision: sized
  // to its caption, it wrapped the last count out of sight.
  lblScore.Move(6240, 5880, 2280, 1000);
  platform::setFont(lblScore, QStringLiteral("Arial"), 8.25, true);
  imaStop.Move(240, 5880, 480, 480);
  txtPh.KeyPress = [](int& keyAscii) { keyAscii = 0; };
  txtPh.MouseUp = [this](int, int, double, double) { juge(txtPh.SelStart(), txtPh.SelText()); };
}

void Sélectionner::prépare(const QString& ligne) {
  const LigneExercice15 l = LigneExercice15::lis(ligne);
  phrase_ = l.phrase;
  attendues_.clear();
  faites_ = 0;
  // Positions count from 1 and QString from 0: in "Le chat dort", "chat" has position 4 and is
  // read with mid(3, 4).
  for (const LigneExercice15::Sélection& s : l.sélections) {
    // A selection that is not in the sentence at its place could never be
    // found, nor an exercise without any.
    if (s.texte.isEmpty() || s.position < 1 || phrase_.mid(s.position - 1, s.texte.size()) != s.texte)
      throw LigneInvalide();
    attendues_ << Attendue{s.texte, s.position, false};
  }
  if (attendues_.isEmpty())
    throw LigneInvalide();
  lblConsigne.setCaption(u'\n' + l.consigne + QStringLiteral("\n\n"));
  ajustePolice();
  txtPh.setText(phrase_);
  ajouteFiche(QString::fromUtf8("6 Sélectionner :") + kLivre + u'2' + QString(5, u' ') + kLivre +
              QStringLiteral("  ") + l.consigne + QString(4, u' ') + kLivre + u'2' + QString(3, u' ') +
              kLivre + QStringLiteral("  ") + phrase_ + QString(4, u' ') + kLivre);
}

// Measures with lblBidon, whose one letter in fixed-pitch Courier New gives the width and height
// of a character, and gives txtPh the size it ends on.
void Sélectionner::ajustePolice() {
  const auto hauteurNécessaire = [this](int lignesEnPlus) {
    // Ten characters are kept as a margin. At 9135 wide with letters of 240, 38.06 - 10 rounds to
    // 28 per line, so 100 characters and 2 spare lines make 5.57, rounded to 6.
    const int parLigne = arrondi(txtPh.Width() / lblBidon.Width() - 10);
    if (parLigne <= 0)
      return std::numeric_limits<int>::max();
    const int lignes = arrondi(double(phrase_.size()) / parLigne + lignesEnPlus);
    return arrondi(lignes * lblBidon.Height());
  };
  int nécessaire = hauteurNécessaire(2);
  txtPh.setFontSize(lblBidon.FontSize());
  while (nécessaire >= txtPh.Height() && lblBidon.FontSize() - kPasDePolice >= kPlancher) {
    lblBidon.setFontSize(lblBidon.FontSize() - kPasDePolice);
    nécessaire = hauteurNécessaire(1);
    txtPh.setFontSize(lblBidon.FontSize());
  }
}

void Sélectionner::juge(int début, const QString& sélection) {
  // A release that selects nothing is no answer.
  if (Fini() || sélection.isEmpty())
    return;
  const QString choisie = SansBlancs(sélection);
  // début counts from 0 and the expected positions from 1. Selecting " chat" from 2 in "Le chat
  // dort" has one leading blank, so 2 + 1 + 1 gives 4.
  const int position = début + BlancsEnTête(sélection) + 1;
  Attendue* trouvée = nullptr;
  bool àCettePlace = false;
  for (Attendue& a : attendues_) {
    if (a.position != position)
      continue;
    // Two expected pieces may start at the same place with different lengths, so the search goes
    // on until the text matches too.
    àCettePlace = true;
    if (a.texte == choisie) {
      trouvée = &a;
      break;
    }
  }
  // The right start with the wrong text only earns a warning: neither juste nor faux is called.
  if (!trouvée && àCettePlace) {
    platform::MsgBox(QString::fromUtf8("Sélection incorrecte.\n\nTu as peut-être sélectionné trop de "
                                       "caractères."),
                     platform::vbExclamation, QStringLiteral("ATTENTION"));
    return;
  }
  if (trouvée && trouvée->faite) {
    platform::MsgBox(QString::fromUtf8("Cette sélection a déjà été faite."), platform::vbExclamation,
                     QString::fromUtf8("Déjà joué ici"));
    return;
  }
  if (!trouvée) {
    txtPh.setVisible(false);
    montreNon(0.5f);
    txtPh.setVisible(true);
    // Up to ten characters of context, without the one just before the selection: début 15 gives
    // depuis 5 and mid(4, 10), début 5 gives depuis 1 and mid(0, 4).
    const int depuis = std::max(1, début - 10);
    const QString contexte = début < 2 ? QString() : phrase_.mid(depuis - 1, début - depuis);
    faux(QStringLiteral("4       ...") + contexte + u' ' + choisie.toUpper() + QStringLiteral(" >> faux") +
         kLivre);
    return;
  }
  // Found from now on, also for a release during the pause.
  trouvée->faite = true;
  lstRép.setVisible(false);
  imaOui.setVisible(true);
  common::attente(0.5f);
  imaOui.setVisible(false);
  lstRép.setVisible(true);
  juste(u'3' + QString(9, u' ') + choisie + QStringLiteral(" >> : exact") + kLivre);
  lstRép.AddItem(choisie);
  if (++faites_ == attendues_.size()) {
    txtPh.setEnabled(false);
    imaStop.setVisible(false);
    termine(QString::fromUtf8("\nTu as terminé.\n\nClique ici pour continuer."));
  }
}

} // namespace revision
