#pragma once
// The fixture of Daribolt's road tests on the real event loop: the screen
// of the parameter, the findings of the form audit and of the screen checks
// on every form the road shows, the way from the start form to an
// exercise, the results form that closes each exercise, and the pupil's
// item as the launcher's viewer reads it.
#include "choixexer.h"
#include "daribolt_fixture.h"
#include "ecran.h"
#include "formaudit.h"
#include "parcours.h"
#include "resultats.h"
#include "roadpilot.h"
#include "tousresult.h"

#include "results/visionneur.h"

#include "platform/files.h"
#include "platform/screen.h"

#include <functional>
#include <utility>

namespace daribolt::test {

class ParcoursDariboltTest : public DariboltTest, public testing::WithParamInterface<Écran> {
protected:
  using Pilote = testing_support::Pilote;

  void SetUp() override {
    DariboltTest::SetUp();
    platform::Screen::set(GetParam().largeur, GetParam().hauteur, 15);
  }

  QStringList constats;
  void audite(const platform::Form& f) {
    for (const QString& ligne : testing_support::auditForm(f).lines)
      constats << f.Name() + QStringLiteral(": ") + ligne;
    constats << constatsÉcran(f);
  }

  // From the start form to the exercise of the index, at the level when it has a list.
  void choisit(Pilote& pilote, Teba1& accueil, int index, int niveau) {
    pilote.quand([&accueil] { return accueil.isVisible() && accueil.picVersTravail.Visible(); },
                 [&accueil] { testing_support::clique(accueil.picVersTravail); });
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

  // The results of the right answers out of the answers, as the road
  // counted them when the results form shows, then Daribolt again.
  void résultats(Pilote& pilote, std::function<std::pair<int, int>()> comptes) {
    pilote.quandMontrée(QString::fromUtf8("Résultats"), [this, comptes](platform::Form& f) {
      auto& r = dynamic_cast<Résultats&>(f);
      audite(r);
      const auto [réussis, joués] = comptes();
      EXPECT_TRUE(r.lblRésult.Caption().contains(QStringLiteral("Coups réussis   : ") +
                                                 platform::numberText(réussis)))
          << r.lblRésult.Caption().toStdString();
      EXPECT_TRUE(r.lblRésult.Caption().contains(QStringLiteral("Coups joués     : ") + platform::numberText(joués)))
          << r.lblRésult.Caption().toStdString();
      testing_support::clique(r.lblCmdAutrTxt);
    });
  }
  // The pupil's list of results from the exercise choice, looked at, then back.
  void versTousRésult(Pilote& pilote, Teba1& accueil, std::function<void(TousRésult&)> regarde) {
    pilote.quand([&accueil] { return accueil.isVisible() && accueil.picVersTravail.Visible(); },
                 [&accueil] { testing_support::clique(accueil.picVersTravail); });
    pilote.quandMontrée("ChoixExer",
                        [](platform::Form& f) { testing_support::clique(dynamic_cast<ChoixExer&>(f).picRésult); });
    pilote.quandMontrée(QString::fromUtf8("TousRésult"), [this, regarde](platform::Form& f) {
      auto& t = dynamic_cast<TousRésult&>(f);
      audite(t);
      regarde(t);
      testing_support::clique(t.picRetour);
    });
  }
  void résultats(Pilote& pilote, int réussis, int joués) {
    résultats(pilote, [réussis, joués] { return std::pair{réussis, joués}; });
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
