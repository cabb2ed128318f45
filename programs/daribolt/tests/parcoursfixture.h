#pragma once
// What Daribolt's road tests share: the screen size of the run, the form
// audit of every form the road shows, the way from the start form to an
// exercise (and its level), and the results form with its counts, from
// which the pupil goes on with Daribolt.
#include "choixexer.h"
#include "daribolt_fixture.h"
#include "ecran.h"
#include "formaudit.h"
#include "parcours.h"
#include "resultats.h"
#include "roadpilot.h"

#include "results/visionneur.h"

#include "platform/screen.h"

namespace daribolt::test {

using testing_support::auditForm;
using testing_support::clique;
using testing_support::Pilote;

class ParcoursDariboltTest : public DariboltTest, public testing::WithParamInterface<Écran> {
protected:
  void SetUp() override {
    DariboltTest::SetUp();
    platform::Screen::set(GetParam().largeur, GetParam().hauteur, 15);
  }

  QStringList constats;
  void audite(const platform::Form& f) {
    for (const QString& ligne : auditForm(f).lines)
      constats << f.Name() + QStringLiteral(": ") + ligne;
    constats << constatsÉcran(f);
  }

  // From the start form to the exercise of the index, at the level when it has a list.
  void choisit(Pilote& pilote, Teba1& accueil, int index, int niveau) {
    pilote.quand([&accueil] { return accueil.isVisible() && accueil.picVersTravail.Visible(); },
                 [&accueil] { clique(accueil.picVersTravail); });
    pilote.quandMontrée("ChoixExer", [this, index, niveau](platform::Form& f) {
      auto& c = dynamic_cast<ChoixExer&>(f);
      cliqueEntrée(c.lstChoixEx, index);
      if (niveau > 0) {
        ASSERT_TRUE(c.lstChoixNiv.Visible());
        audite(c);
        cliqueEntrée(c.lstChoixNiv, niveau - 1);
      }
    });
  }

  // The results of `réussis` out of `joués`, then Daribolt again.
  void résultats(Pilote& pilote, int réussis, int joués) {
    pilote.quandMontrée(QString::fromUtf8("Résultats"), [this, réussis, joués](platform::Form& f) {
      auto& r = dynamic_cast<Résultats&>(f);
      audite(r);
      EXPECT_TRUE(r.lblRésult.Caption().contains(QStringLiteral("Coups réussis   : ") +
                                                 platform::numberText(réussis)))
          << r.lblRésult.Caption().toStdString();
      EXPECT_TRUE(r.lblRésult.Caption().contains(QStringLiteral("Coups joués     : ") + platform::numberText(joués)))
          << r.lblRésult.Caption().toStdString();
      clique(r.lblCmdAutrTxt);
    });
  }

  // LEA's DARIBOLT item, after Daribolt's section, once the launcher's
  // viewer has read her file and counted `faits` exercises in it; "" otherwise.
  QString itemLu(int faits) {
    const QString fichier = classe() + "\\LEA.res";
    vantelo::resultats::Visionneur viewer;
    viewer.CommenceÉlève(QStringLiteral("LEA"), fichier);
    const QString compte = QStringLiteral("\tNombre d'exercices faits : ") + platform::numberText(faits);
    const QByteArray contenu = read("CM1/LEA.res");
    if (viewer.LitRésultatsElève(QStringLiteral("LEA"), fichier) != vantelo::resultats::Visionneur::Lecture::Lue ||
        !viewer.travail.BlocEx.contains(compte) || !contenu.startsWith(kAutreSection)) {
      ADD_FAILURE() << viewer.travail.BlocEx.toStdString();
      return QString();
    }
    return QString::fromLatin1(contenu.mid(kAutreSection.size()).split('\n').value(2)).trimmed();
  }
};

} // namespace daribolt::test
