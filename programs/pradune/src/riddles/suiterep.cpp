/*
 * Runs a chain of questions as one riddle. Activation picks the chain and resets both counters. A
 * right answer shows the question's found text, and suite() then moves NoQuestion forward or ends
 * the riddle.
 */
#include "riddles/suiterep.h"

#include "module.h"

#include "platform/surface.h"

namespace pradune {

using namespace Qt::StringLiterals;
using épreuve::place;
using platform::QBColor;

SuiteRép::SuiteRép() : ÉpreuveÀDonnées(u"SuiteRép"_s, u"Suite de questions/réponses"_s, true) {
  place(picStop, 360, 6480, 735, 735);
  place(fraScore, 1560, 6360, 7935, 975);
  place(fraAppréci, 840, 2760, 7935, 3015);
  place(picHelp, 600, 2280, 495, 375);
  place(picSuite, 6840, 2280, 495, 375);
  place(lblCmdHelp, 2040, 2400, 1815, 375);
  place(lblCmdSuite, 3840, 2400, 2535, 375);
  place(lblCmdAbandon, 2400, 7560, 1335, 375);
  place(fraBox, 0, 0, 5895, 2535);
  place(imaBidon, 4440, 7680, 615, 375);
  place(lblBorneBas, 240, 7440, 1215, 135);
  place(lblBorneDroite, 9720, 5880, 375, 855);
}

void SuiteRép::Form_Activate() {
  débute();
  NoQuestion = 0;
  NbErreurs = 0;
  prépareRéponse();
  const auto& épreuves = épreuvesSuiteRép();
  épreuve_ = épreuves[numéroÉpreuve(int(épreuves.size())) - 1];
  NbQuestions = int16_t(épreuve_.questions.size());
  TexteSecours = épreuve_.TexteSecours;
  AfficheQuestion();
}

void SuiteRép::AfficheQuestion() { montreDonnées(question().Données); }

QString SuiteRép::RépAttendue() const { return question().RépAttendue; }

void SuiteRép::réponseJuste() {
  txtRép.setVisible(false);
  afficheTrouvé(u"\n"_s + question().TexteTrouvé);
  couleursMessage(QBColor(14), QBColor(1));
}

void SuiteRép::réponseFausse() {
  QString texte;
  // The count is read before it is raised, so 0 means the first wrong answer: three hints, then an
  // encouragement, then the last-try branch from the fifth error on.
  switch (NbErreurs) {
  case 0:
    texte = question().Piste1;
    break;
  case 1:
    texte = question().Piste2;
    break;
  case 2:
    texte = question().Piste3;
    break;
  case 3:
    montreCadreMessage();
    clignote();
    texte = kEncouragement;
    break;
  default:
    montreCadreMessage();
    clignote();
    dernierEssai();
    texte = kToujoursPas;
    break;
  }
  // Held at 4, so further errors stay in the default branch.
  if (NbErreurs < 4)
    ++NbErreurs;
  --module().EssaisRestants;
  montreScore();
  picSuite.setVisible(false);
  montreMessage(u"\n"_s + texte);
}

void SuiteRép::suite() {
  ++NoQuestion;
  // Tested before question() indexes the chain again: with four questions, NoQuestion 4 ends the
  // riddle.
  if (NoQuestion >= NbQuestions) {
    termine(1);
    return;
  }
  NbErreurs = 0;
  fraAppréci.setVisible(false);
  // Replaces the colours set by réponseJuste(), which the next question's hints would otherwise
  // inherit.
  couleursMessage(QBColor(10), QBColor(1));
  AfficheQuestion();
}

} // namespace pradune
