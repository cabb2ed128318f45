#pragma once
// A pupil at the games, for the road tests on the real event loop: real
// clicks and real keys, each screen through the form audit.
#include "games/cascade.h"
#include "games/ecrirmot.h"
#include "games/mocommun.h"

#include "roadpilot.h"
#include "route.h"

namespace melkavi::test {

// The box's first button, once the box is up.
inline void ferme(CadreExercice& f, const QString& titre) {
  ASSERT_TRUE(f.fraBox.Visible());
  EXPECT_EQ(f.fraBox.Caption(), titre);
  auditeJeu(f);
  testing_support::clique(f.lblCmdBoxOui);
}

// The missing word: typed (with `faute`, a wrong letter first in the first
// word, which is then recorded) or picked in the list, and the end box; in
// the revision the form ends on the results by itself.
inline void joueEcrirMot(testing_support::Pilote& p, bool faute = false) {
  p.quandMontrée("EcrirMot", [faute](platform::Form& forme) {
    auto& f = dynamic_cast<EcrirMot&>(forme);
    const bool révision = état().ModeRévision == 1;
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    for (const QString& mot : QStringList(f.MotsAEcrire)) {
      auditeJeu(f);
      if (état().JeuEcrire == 3) {
        cliqueEntrée(f.lstMots, int(état().MotsModule.indexOf(mot)));
      } else {
        if (faute && mot == f.MotsAEcrire.first()) {
          tapeTouches(f.txtRép, mot.left(1) == "w" ? "k" : "w");
          ferme(f, "Erreur");
        }
        tapeTouches(f.txtRép, mot);
        entrée(f.txtRép);
      }
      ferme(f, "Exact");
    }
    if (!révision)
      ferme(f, QString::fromUtf8("Terminé"));
  });
}

// The cascade, row after row from the top.
inline void joueCascade(testing_support::Pilote& p) {
  p.quandMontrée("Cascade", [](platform::Form& forme) {
    auto& f = dynamic_cast<Cascade&>(forme);
    for (const QString& mot : QStringList(f.MotsCascade)) {
      auditeJeu(f);
      cliqueEntrée(f.lstMots, int(état().MotsModule.indexOf(mot)));
    }
    ferme(f, "Bravo");
  });
}

// The common word: the word clicked in each sentence, then typed.
inline void joueMoCommun(testing_support::Pilote& p) {
  p.quandMontrée("MoCommun", [](platform::Form& forme) {
    auto& f = dynamic_cast<MoCommun&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    for (std::size_t k = 0; k < f.Items.size(); ++k) {
      const QString mot = f.Items[k].mot;
      auditeJeu(f);
      for (int i = 0; i < f.MotsPh.size() && !f.txtRép.Visible(); ++i)
        if (f.lblMot(i).Caption().toLower().startsWith(mot))
          testing_support::clique(f.lblMot(i));
      ASSERT_TRUE(f.txtRép.Visible()) << mot.toStdString();
      auditeJeu(f);
      tapeTouches(f.txtRép, mot);
      entrée(f.txtRép);
    }
    ferme(f, "Bravo");
  });
}

} // namespace melkavi::test
