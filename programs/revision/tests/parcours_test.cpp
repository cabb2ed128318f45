// The pupil's road through the revision builder on the real event loop, with
// real modal loops and real mouse clicks, twice in one run as a class does:
// the start record greets the pupil; the information pages open from the
// menu, show a page and a violet word's explanation and close; the start
// label lists the class's revisions (the demonstration is imported into an
// empty class) and the chosen one goes to the sequencer; the list-of-
// exercises button leaves with the return record.
#include "infos.h"
#include "revision_fixture.h"
#include "revisio2.h"
#include "roadpilot.h"

#include "platform/process.h"

#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

class ParcoursTest : public RevisionTest {
protected:
  // One visit of LEA in a class, from the start record to the return record.
  void visite(const QString& dossier, bool classeVide) {
    état().reset();
    état().passeLaMain = [this](Suite s) {
      passages_.push_back(s);
      révisionJouée_ = état().RévEnCours;
    };
    const QString classe = platform::suitePath(path(dossier));
    const QString départ = "Vantelo/LEA/1234/0/" + classe + "/bidon/bidon/";
    platform::Clipboard::SetText(départ);
    platform::resetEndRequest();
    starts_.started.clear();
    passages_.clear();
    if (classeVide) {
      boxes().answer(platform::vbOK);    // there is no revision
      boxes().answer(platform::vbYes);   // import the demonstration
      boxes().answer(platform::vbOK);    // imported
    }

    Revisio1 accueil;
    accueil.Show();
    ASSERT_TRUE(accueil.isVisible());
    EXPECT_EQ(accueil.lblCmdVersTravail.Caption(), "   LEA,  clique ici.   ");

    Pilote pilote;
    pilote.quand([] { return true; }, [&accueil] {
      QMenuBar* barre = accueil.menuBar();
      QTest::mouseClick(barre, Qt::LeftButton, {},
                        barre->actionGeometry(accueil.mnuInfos.action()).center());
    });
    pilote.quandMontrée("Infos", [](platform::Form& f) {
      auto& infos = dynamic_cast<Infos&>(f);
      clique(infos.lblGrandsTitres(3));
      int violet = 0;
      for (int i = 1; i <= infos.motsAffichés() && !violet; ++i)
        if (infos.lblMot(i).Caption().trimmed() == "imposer")
          violet = i;
      ASSERT_GT(violet, 0);
      clique(infos.lblMot(violet));
      EXPECT_TRUE(infos.PlusDInfos.Visible());
      clique(infos.lblCmdRetour);
    });
    pilote.quand([] { return !formeMontrée("Infos"); }, [&accueil] { clique(accueil.lblCmdVersTravail); });
    pilote.quandMontrée("revisio2", [this, classeVide](platform::Form& f) {
      auto& choix = dynamic_cast<Revisio2&>(f);
      QStringList liste;
      for (int i = 0; i < choix.lstExer.ListCount(); ++i)
        liste << choix.lstExer.List(i);
      EXPECT_EQ(liste, classeVide ? QStringList{"EssaiDeTout"} : QStringList({"Calcul", "Verbes"}));
      auto* vue = qobject_cast<QListWidget*>(choix.lstExer.widget());
      if (!vue)
        vue = choix.lstExer.widget()->findChild<QListWidget*>();
      ASSERT_NE(vue, nullptr);
      QTest::mouseClick(vue->viewport(), Qt::LeftButton, {},
                        vue->visualItemRect(vue->item(liste.size() - 1)).center());
    });
    pilote.quand([] { return !formeMontrée("revisio2"); }, [&accueil] { clique(accueil.leave.picRetourEx); });
    pilote.quand([&accueil] { return accueil.leave.FraConfirme.Visible(); },
                 [&accueil] { clique(accueil.leave.cmdQuitOui); });
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

    EXPECT_EQ(passages_, std::vector<Suite>{Suite::Aiguille});
    EXPECT_EQ(révisionJouée_, classeVide ? "EssaiDeTout" : "Verbes");
    EXPECT_TRUE(platform::endRequested());
    EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
    EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/LEA/1234/1/" + classe + "/bidon/bidon/");
    EXPECT_TRUE(read(dossier + "/LEA.res").endsWith("RESULT\xa3\r\nZARURORA\r\nA\r\n"));
  }

  QString révisionJouée_;
};

TEST_F(ParcoursTest, APupilGoesThroughTheProgramTwice) {
  revision("Verbes", 3);
  revision("Calcul", 2);
  write("EssaiDeTout.rvt", " 1 \r\n9\xa3" "Essai\xa3\r\n");
  write("Lafoudr.rtx", "La foudre\r\n");
  write("résultats/CE2/LEA.res", "");
  visite(QStringLiteral("résultats/CM1"), false);
  visite(QStringLiteral("résultats/CE2"), true);
  EXPECT_EQ(read("résultats/CE2/EssaiDeTout.rvt"), " 1 \r\n9\xa3" "Essai\xa3\r\n");
}

} // namespace
} // namespace revision::test
