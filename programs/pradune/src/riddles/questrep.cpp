/*
 * Presents one riddle with a typed answer: activation picks its record and shows its data, then
 * the overridden hooks judge the answer and display the result.
 */
#include "riddles/questrep.h"

#include "module.h"

#include "platform/surface.h"

namespace pradune {

using namespace Qt::StringLiterals;

QuestRép::QuestRép() : ÉpreuveÀDonnées(u"QuestRép"_s, u"Une question - Une réponse"_s, false) {}

void QuestRép::Form_Activate() {
  débute();
  prépareRéponse();
  const auto& épreuves = épreuvesQuestRép();
  numéro_ = numéroÉpreuve(int(épreuves.size()));
  fiche_ = épreuves[numéro_ - 1];
  TexteSecours = u"\n"_s + fiche_.TexteSecours;
  montreDonnées(fiche_.Données);
}

bool QuestRép::estJuste(const QString& réponse) const {
  // Riddle 1 looks for the pupil's name instead of the recorded answer, ignoring case: for "Max",
  // "je suis max" is right.
  if (numéro_ != 1)
    return ÉpreuveÀDonnées::estJuste(réponse);
  // An empty answer names nobody, whatever the name.
  return !réponse.isEmpty() &&
         réponse.toLower().contains(module().départ.record.pupilName.toLower());
}

void QuestRép::réponseJuste() {
  txtRép.setVisible(false);
  afficheTrouvé(u"\n"_s + fiche_.TexteTrouvé);
  couleursMessage(platform::QBColor(11), platform::QBColor(1));
}

void QuestRép::réponseFausse() { EssaiManqué(fiche_); }

} // namespace pradune
