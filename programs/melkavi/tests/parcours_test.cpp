// The pupil's road through the course on the real event loop, with real
// modal loops and real mouse clicks, twice in one run as a class does: LEA
// of CM1 comes from her start record, clicks the greeting, chooses module 1
// in the list, reads its presentation and a word's definition, starts the
// exercises (whose forms are not in this version: the dispatcher's box at
// each step), reaches the module results and goes back to her list of
// exercises with the return record. The results viewer then shows her
// MELKAVI block.
#include "melkavi_fixture.h"

#include "shell/melkavi1.h"
#include "shell/presentemots.h"
#include "shell/resultats.h"

#include "common/resultsfile.h"
#include "formaudit.h"
#include "items/melkavi.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "results/decoders/registre.h"
#include "roadpilot.h"

#include <QListWidget>

namespace melkavi::test {
namespace {

using testing_support::clique;
using testing_support::Pilote;

const QString kAbsent = QStringLiteral("Cet exercice n'existe pas dans cette version de Melkavi.");

class Parcours : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    for (const char* nom : {"systeme.mlk", "titres.mlk", "data01.mlk", "lexique1.mlk", "lexique2.mlk",
                            "lexique3.mlk", "lexique4.mlk", "image02.mlk"})
      copieLivré(QString::fromLatin1(nom));
  }

  void cliqueEntrée(platform::ListBox& liste, int index) {
    auto* vue = qobject_cast<QListWidget*>(liste.widget());
    if (!vue)
      vue = liste.widget()->findChild<QListWidget*>();
    ASSERT_NE(vue, nullptr);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualItemRect(vue->item(index)).center());
  }

  // One visit; in mode 3 the pupil picks module 1 in the list, in mode 0 it opens at once.
  void visite(bool choisit) {
    const QString classe = platform::suitePath(path("CM1"));
    platform::Clipboard::SetText("Vantelo/LEA/K7/0/" + classe + "/bidon/bidon/");
    platform::resetEndRequest();
    starts_.started.clear();
    for (int étape = 0; étape < 12; ++étape)   // module 1 has 12 steps, none of whose forms is here yet
      boxes().answer(platform::vbOK);

    Melkavi1 accueil;
    accueil.Show();
    ASSERT_TRUE(accueil.isVisible());
    EXPECT_EQ(accueil.lblModTrav.Caption(),
              choisit ? "L'ELEVE CHOISIT LE MODULE QU'IL VEUT FAIRE." : "MODE ENTIEREMENT AUTOMATIQUE");
    EXPECT_EQ(testing_support::auditForm(accueil, kExceptionsAccueil), testing_support::AuditFindings{});

    Pilote pilote;
    pilote.quand([] { return true; }, [&accueil] { clique(accueil.picVersTravail); });
    if (choisit)
      pilote.quand([&accueil] { return accueil.fraChoixMod.Visible(); }, [this, &accueil] {
        ASSERT_EQ(accueil.lstChoixMod.ListCount(), 130);
        EXPECT_EQ(accueil.lstChoixMod.List(0), " 1 La rentrée des classes");
        EXPECT_EQ(testing_support::auditForm(accueil, kExceptionsAccueil), testing_support::AuditFindings{});
        cliqueEntrée(accueil.lstChoixMod, 0);
      });
    pilote.quandMontrée(QString::fromUtf8("PrésenteMots"), [this](platform::Form& f) {
      auto& p = dynamic_cast<PrésenteMots&>(f);
      EXPECT_EQ(p.lblConsigne.Caption(), "La rentrée des classes");
      EXPECT_EQ(p.lstMots.ListCount(), 32);
      EXPECT_TRUE(p.picDessin.Visible());   // the module's cell of image02.mlk
      cliqueEntrée(p.lstMots, 0);
      EXPECT_EQ(p.lblDéf.Caption(), "petite plaque sur laquelle on écrit à la craie ou au feutre.\n"
                                    "Le maître nous demande d'écrire la réponse sur notre ardoise.");
      EXPECT_EQ(testing_support::auditForm(p), testing_support::AuditFindings{});
      clique(p.picSuite);
      EXPECT_EQ(p.lblBox.Caption(), "\n\nEs-tu prêt(e) à commencer les exercices ?");
      EXPECT_EQ(testing_support::auditForm(p), testing_support::AuditFindings{});
      clique(p.lblCmdBoxOui);
    });
    pilote.quandMontrée(QString::fromUtf8("Résultats"), [](platform::Form& f) {
      auto& r = dynamic_cast<Résultats&>(f);
      EXPECT_EQ(r.lblAffRésult.Caption(), "Tu as terminé le module No 1 (La rentrée des classes).");
      EXPECT_EQ(testing_support::auditForm(r), testing_support::AuditFindings{});
      clique(r.lblCmdAutrEx);
    });
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

    EXPECT_EQ(texts(), QStringList(12, kAbsent));
    EXPECT_TRUE(platform::endRequested());
    EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
    EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/LEA/K7/1/" + classe + "/bidon/bidon/");
  }

  const std::vector<testing_support::AuditException> kExceptionsAccueil{};
};

TEST_F(Parcours, LEAFaitLeModule1DeuxFois) {
  visite(true);
  // Mode 3: module 1 chosen, then finished: no module in progress.
  EXPECT_EQ(common::ResultsFile(état().départ.resultsPath, "MELKAVI", {}).find(), items::melkavi::parDéfaut());

  // The teacher sets the class to the automatic mode.
  écris("CM1/ChoixProf.mlk", {" 0/N/J/W/T///Septembre 2000/ 130/ 0/0/ 0/ 0/ 0/"});
  boxes_.reset();
  boxes_.emplace();
  visite(false);
  const QString item = common::ResultsFile(état().départ.resultsPath, "MELKAVI", {}).find();
  EXPECT_EQ(item.left(4), "ABAA");   // module 2 is next
  EXPECT_TRUE(read("CM1/LEA.res").startsWith(kAutreSection));
  vantelo::resultats::TravailRésultats travail;
  const QString bilan = vantelo::resultats::RegistreDécodeurs::suite()
                            .décodeur("MELKAVI")
                            ->Bilan({"LEA", "MELKAVI", item}, travail);
  EXPECT_TRUE(bilan.contains("         Le module No  2 a été commencé. (La famille).\r\n"
                            "         Le premier jeu a juste été exploré.")) << bilan.toStdString();
}

} // namespace
} // namespace melkavi::test
