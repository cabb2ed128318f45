#pragma once
// What the pupil's road tests share: the two usual screens they are played
// on, the way from the start form to the class's only revision, and the
// sequencer's announcement of a part.
#include "aiguille.h"
#include "revisio1.h"
#include "revisio2.h"
#include "route_enseignant.h"

#include <gtest/gtest.h>

#include <ostream>

namespace revision::test {

struct Écran {
  const char* nom;
  int largeur, hauteur;   // twips
  friend void PrintTo(const Écran& e, std::ostream* os) { *os << e.nom; }
};
inline auto écransUsuels() {
  return testing::Values(Écran{"Ecran1024x768", 15360, 11520}, Écran{"Ecran1280x1024", 19200, 15360});
}

inline Aiguille* aiguille() { return dynamic_cast<Aiguille*>(testing_support::formeMontrée("Aiguille")); }

inline bool annonce(int partie) {
  Aiguille* a = aiguille();
  return a && a->fraSuite.Visible() &&
         a->lblSuite.Caption().contains(QStringLiteral("Tu vas faire la partie No ") +
                                        platform::numberText(partie) + u'.');
}

// The steps from the shown start form to the revision `nom`, the only one
// of the class, chosen in the list.
inline void versLaRévision(testing_support::Pilote& pilote, Revisio1& accueil, const QString& nom) {
  pilote.quand([] { return true; }, [&accueil] { testing_support::clique(accueil.lblCmdVersTravail); });
  pilote.quandMontrée("revisio2", [nom](platform::Form& f) {
    auto& choix = dynamic_cast<Revisio2&>(f);
    ASSERT_EQ(choix.lstExer.ListCount(), 1);
    EXPECT_EQ(choix.lstExer.List(0), nom);
    cliqueLigne(choix.lstExer, 0);
  });
}

} // namespace revision::test
