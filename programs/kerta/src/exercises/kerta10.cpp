/*
 * Runs the exercise on sentence meaning: a sentence is shown, then hidden behind a question with a
 * list of possible answers. étape draws the sentence and the question, imaBouton_Click swaps them
 * and fills the list, and VérifieRéponse judges the row clicked. NoQuestion, TexteQuestion and
 * NoBonneRép carry the current question from one to the next, so this order matters. The question
 * box of the base form then leads to the next sentence.
 */
#include "exercises/kerta10.h"

#include "exercises/images.h"
#include "module.h"
#include "phrases.h"

#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/screen.h"

#include <QListWidget>

#include <algorithm>
#include <vector>

namespace kerta {
namespace {

using platform::RGB;
using platform::u;

const PlacesCadre kPlaces{.retour = {120, 5520},
                          .suite = {7680, 5460},
                          .ouiNon = {7440, 3240, 2055, 855},
                          .fondOuiNon = RGB(255, 0, 0),
                          .score = {0, 6480, 9615, 255},
                          .borneDroite = 9840,
                          .borneBas = 6840};

constexpr common::SheetCell kRevoirPh{9435, 5475, 810, 750};
const QColor kBleuNuit = RGB(0, 0, 128);

} // namespace

// The number of answers offered grows with the level: 2 at level 1, 3 at 2 and 3, 4 at 4 and 5, 5
// at 6 and 7, and 6 at level 8.
int nbRéponses(int16_t niveau) { return 2 + (niveau > 1) + (niveau > 3) + (niveau > 5) + (niveau > 7); }

Kerta10::Kerta10() : CadreExercice(QStringLiteral("Kerta10"), QStringLiteral("KERTA - 10 - Questions de sens"), kPlaces) {
  lblModeEmploi.setBackColor(kBleuNuit);
  lblModeEmploi.setForeColor(RGB(255, 255, 255));
  lblModeEmploi.setFontName(QStringLiteral("Courier New"));
  lblAffPh.Move(0, 0, 9615, 1935);
  lblAffPh.setBackColor(RGB(0, 255, 255));
  lblAffPh.setForeColor(kBleuNuit);
  lblAffPh.setAlignment(platform::vbCenter);
  platform::setFont(lblAffPh, QStringLiteral("Arial"), 12, true);
  lblAffQu.Move(0, 2160, 9615, 975);
  lblAffQu.setBackColor(platform::vbYellow);
  lblAffQu.setAlignment(platform::vbCenter);
  platform::setFont(lblAffQu, QStringLiteral("Arial"), 12, true);
  lblCmdVoirQ.Move(1680, 3240, 5655, 1215);
  lblCmdVoirQ.setBackColor(RGB(255, 224, 192));
  lblCmdVoirQ.setForeColor(RGB(0, 0, 255));
  lblCmdVoirQ.setAlignment(platform::vbCenter);
  platform::setFont(lblCmdVoirQ, QStringLiteral("Arial"), 14.25, true);
  imaBouton.Move(6720, 3840, 495, 495);
  imaBouton.setStretch(true);
  imaBouton.setPicture(imageBouton());
  fraRép.Move(120, 3240, 4335, 1335);
  fraRép.setCaption(QStringLiteral("Clique sur la bonne réponse"));
  fraRép.setBackColor(RGB(192, 255, 192));
  fraRép.setForeColor(RGB(0, 0, 255));
  platform::setFont(fraRép, QStringLiteral("Arial"), 8.25, true);
  lstRép.Move(120, 240, 4095, 975);
  platform::setFont(lstRép, QStringLiteral("Arial"), 9.75);
  picRevoirPh.Move(4800, 5760 - 240, kRevoirPh.width, kRevoirPh.height);
  picRevoirPh.setBackColor(kBleuNuit);
  picRevoirPh.setBorderStyle(0);
  lblCmdRevoirPh.setCaption(QStringLiteral("Revoir la phrase"));
  platform::setFont(picBidon, QStringLiteral("MS Sans Serif"), 9.75);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblAffPh, &lblAffQu, &lblCmdVoirQ, &imaBouton, &fraRép,
                                                                        &picRevoirPh, &lblCmdRevoirPh, &picBidon})
    c->setVisible(false);

  imaBouton.Click = [this] { imaBouton_Click(); };
  imaBouton.MouseMove = [this](int, int, double, double) { imaBouton.setBorderStyle(1); };
  // The button lies within this label's area, so a pointer leaving it meets the label before the
  // form; the border has to be cleared here too.
  lblCmdVoirQ.MouseMove = [this](int, int, double, double) { imaBouton.setBorderStyle(0); };
  lstRép.Click = [this] { lstRép_Click(); };
  // Zeroed keys keep the keyboard from moving the selection, which could be taken for an answer.
  lstRép.KeyDown = [](int& key, int) { key = 0; };
  lstRép.KeyPress = [](int& key) { key = 0; };
  picRevoirPh.Click = [this] { picRevoirPh_Click(); };
  picRevoirPh.MouseMove = [this](int, int, double, double) { picRevoirPh.setBorderStyle(1); };
  picRevoirPh.Paint = [this] { common::paintButtonCell(picRevoirPh, kRevoirPh); };
}

void Kerta10::Form_Activate() {
  if (!commence(8))
    return;
  platform::Random::Randomize();
  AffLigneScore();
  // Must follow commence, which sets the level.
  NbRéponses = nbRéponses(module().Niveau);
  AffModeEmploi();
}

void Kerta10::AffModeEmploi() {
  // The form has been scaled by now, so the design sizes are multiplied by the screen ratios here.
  lblModeEmploi.Move(0, 0, 9165 * common::RapportX, 3255 * common::RapportY);
  lblModeEmploi.setFontSize(10 * common::RapportX);
  lblModeEmploi.setCaption(u("\n\n    Q U E S T I O N S     D E    S E N S    : MODE D'EMPLOI\n\n"
                             "     C'est très simple...\n\n"
                             "     Je vais te présenter une phrase, puis une question sur cette phrase.\n\n"
                             "     Tu devras répondre en choisissant entre plusieurs réponses possibles.\n\n"
                             "     Bon courage !"));
}

// Serves both the first sentence and the later ones. It does the draw itself rather than call
// phraseSuivante, because here the sentence is shown whole from DébutPh and is not cut into parts.
void Kerta10::étape() {
  Module& m = module();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblModeEmploi, &lblAffQu, &fraRép, &picSuite, &picRevoirPh})
    c->setVisible(false);
  if (m.NbPhFaites >= m.série.NbPhrases) {
    m.FinTravail = 3;
    PoseQuestion(QStringLiteral("Exercice terminé"), 13, u("Je n'ai plus de phrases à te présenter."),
                 QStringLiteral("Suite"), false, Placement::Centre, 3);
    return;
  }
  tiragePh(m);
  const int n = m.phrase.NoPhrase;
  m.phrase.PhraseCourante = m.série.DébutPh[std::size_t(n)];
  lblAffPh.setCaption(QStringLiteral("\n    ") + m.phrase.PhraseCourante);
  lblAffPh.setVisible(true);
  ++m.NbPhFaites;
  lblCmdVoirQ.setCaption(u("Pour voir la question, clique sur le bouton.\nLa phrase du cadre bleu va s'effacer."));
  lblCmdVoirQ.setVisible(true);
  imaBouton.setVisible(true);
  // Questions are numbered from 1, index 0 of MotPh being no question. The clamp keeps the draw
  // within the table, and a sentence with a count of 0 is treated as having one.
  NoQuestion = tirage(std::clamp<int>(m.série.NbVariantes[std::size_t(n)], 1, kMaxQuestions));
  TexteQuestion = m.série.MotPh[std::size_t(n)][std::size_t(NoQuestion)];
  AffLigneScore();
}

void Kerta10::imaBouton_Click() {
  // A click is ignored while a question blocks the commands or once the answers are showing;
  // otherwise the list would be drawn again.
  if (!imaBouton.Enabled() || !imaBouton.Visible())
    return;
  const Module& m = module();
  imaBouton.setVisible(false);
  lblCmdVoirQ.setVisible(false);
  lblAffPh.setVisible(false);
  picRevoirPh.setVisible(true);
  lblAffQu.setCaption(u'\n' + TexteQuestion);
  lblAffQu.setVisible(true);
  picBidon.setFontSize(9.75);
  // picBidon stays hidden and serves to measure a line of text: the frame gets two lines more than
  // there are answers, the list one more.
  const double h = picBidon.TextHeight(QStringLiteral("A"));
  fraRép.setHeight((NbRéponses + 2) * h * common::RapportX);
  fraRép.setVisible(true);
  lstRép.setHeight((NbRéponses + 1) * h * common::RapportX);

  const auto& réponses = m.série.RéponsesQds[std::size_t(m.phrase.NoPhrase)][std::size_t(NoQuestion)];
  // The right answer goes in first, so that index 0 identifies it after the shuffle.
  QStringList proposées{réponses[1]};
  std::vector<bool> tirée(kNbRéponses + 1, false);
  while (proposées.size() < NbRéponses) {
    // Gives 2 to 6, the wrong answers: a draw of 0.5 gives 4. An answer already taken is drawn
    // again. Five wrong ones are enough for the largest list of 6; a higher NbRéponses would make
    // this loop endless.
    const int r = int(platform::Random::Rnd() * 5) + 2;
    if (tirée[std::size_t(r)])
      continue;
    tirée[std::size_t(r)] = true;
    proposées << réponses[std::size_t(r)];
  }
  const std::vector<int> ordre = ordreTiré(NbRéponses);
  changeListe_ = true;
  lstRép.Clear();
  for (int i = 0; i < NbRéponses; ++i) {
    lstRép.AddItem(proposées[ordre[std::size_t(i)]]);
    // With the order {2, 0, 1}, the right answer stands in row 1 and NoBonneRép becomes 1.
    if (ordre[std::size_t(i)] == 0)
      NoBonneRép = i;
  }
  changeListe_ = false;
  // The heights above come from another font than the list's: the list
  // shows its rows whole, and the frame holds the list whole.
  if (const auto* liste = qobject_cast<const QListWidget*>(lstRép.widget()); liste && NbRéponses > 0) {
    // Needs the filled list, as it measures row 0. Three rows of 16 pixels with a frame of 1 make
    // 48 + 2 + 2 = 52 pixels, then turned into twips. The height can only grow from the estimate
    // above.
    const int pixels = NbRéponses * liste->sizeHintForRow(0) + 2 * liste->frameWidth() + 2;
    lstRép.setHeight(std::max(lstRép.Height(), double(pixels * platform::Screen::TwipsPerPixelY())));
  }
  fraRép.setHeight(std::max(fraRép.Height(), lstRép.Top() + lstRép.Height() + 120 * common::RapportY));
}

void Kerta10::lstRép_Click() {
  const int choisie = entréeCliquée(lstRép, changeListe_);
  if (choisie >= 0)
    VérifieRéponse(choisie);
}

// A wrong answer leaves the list in place for another try. Two wrong clicks and then the right one
// count as 3 played and 1 succeeded.
void Kerta10::VérifieRéponse(int choisie) {
  Module& m = module();
  ++m.CoupsJoués;
  AffLigneScore();
  if (choisie != NoBonneRép) {
    ouinon(QStringLiteral("non"));
    return;
  }
  ++m.CoupsRéussis;
  AffLigneScore();
  PoseQuestion(QStringLiteral("Réponse exacte"), 10, QStringLiteral("Veux-tu faire une autre phrase ?"),
               QStringLiteral("OUI"), true, Placement::Centre, 2);
}

void Kerta10::picRevoirPh_Click() {
  if (!picRevoirPh.Enabled())
    return;
  lblAffPh.setVisible(true);
  // Each click counts as an aid, even if the sentence is already back on screen.
  ++module().NbAides;
  AffLigneScore();
}

// The answer list is blocked through its frame. The click handlers of imaBouton and picRevoirPh
// also test Enabled themselves, so both must stay in this list.
void Kerta10::commandes(bool actives) {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picRetour, &picRevoirPh, &fraRép, &imaBouton})
    c->setEnabled(actives);
}

void Kerta10::BloqueCommandes() { commandes(false); }
void Kerta10::DébloqueCommandes() { commandes(true); }

void Kerta10::survolFormulaire() {
  imaBouton.setBorderStyle(0);
  picRevoirPh.setBorderStyle(0);
}

} // namespace kerta
