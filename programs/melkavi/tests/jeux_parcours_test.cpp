// The missing word on the real event loop, in one run of the course as a
// class has it: LEA plays module 8's first step with a wrong letter, stops
// at the next one, is offered the revision of her misspelt word at once,
// writes it again (it leaves her item), then takes module 8 again from its
// start and writes its words right. Each screen passes the form audit.
#include "jeux_pilote.h"
#include "melkavi_fixture.h"

#include "letters/chercdif.h"
#include "shell/melkavi1.h"
#include "shell/presentemots.h"
#include "shell/resultats.h"
#include "shell/vezuvevo.h"

#include "common/resultsfile.h"
#include "items/melkavi.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/screen.h"

namespace melkavi::test {
namespace {

using testing_support::clique;
using testing_support::Pilote;

class ParcoursJeux : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    platform::Screen::set(1024 * 15, 768 * 15, 15);
    for (const char* nom : {"systeme.mlk", "titres.mlk", "data01.mlk", "lexique1.mlk", "lexique2.mlk",
                            "lexique3.mlk", "lexique4.mlk", "image01.mlk", "image02.mlk", "iconesfl.bmp"})
      copieLivré(QString::fromLatin1(nom));
    platform::Clipboard::SetText("Vantelo/LEA/K7/0/" + platform::suitePath(path("CM1")) + "/bidon/bidon/");
    platform::resetEndRequest();
  }
  void TearDown() override {
    platform::Screen::reset();
    MelkaviTest::TearDown();
  }
  QString item() const { return common::ResultsFile(état().départ.resultsPath, "MELKAVI", {}).find(); }

  // Module 8 from the list, its presentation, then `étapes`.
  void module8(Pilote& p, Melkavi1& accueil) {
    p.quand([&accueil] { return accueil.fraChoixMod.Visible(); },
            [&accueil] { cliqueEntrée(accueil.lstChoixMod, 7); });
    p.quandMontrée(QString::fromUtf8("PrésenteMots"), [](platform::Form& f) {
      auto& présentation = dynamic_cast<PrésenteMots&>(f);
      clique(présentation.picSuite);
      clique(présentation.lblCmdBoxOui);
    });
  }
  // The stop at the step after the missing word, and its results.
  void arrêteAprès(Pilote& p) {
    p.quandMontrée("ChercDif", [](platform::Form& f) {
      auto& forme = dynamic_cast<ChercDif&>(f);
      clique(forme.picRetour);
      clique(forme.lblCmdBoxOui);
    });
  }
  void résultats(Pilote& p, const QString& texte, bool fin) {
    p.quandMontrée(QString::fromUtf8("Résultats"), [texte, fin](platform::Form& f) {
      auto& r = dynamic_cast<Résultats&>(f);
      EXPECT_EQ(r.lblAffRésult.Caption(), texte);
      auditeJeu(r);
      clique(fin ? r.lblCmdAutrEx : r.lblCmdAutrTxt);
    });
  }
};

TEST_F(ParcoursJeux, UnMotManquéRevientÀLaRévisionPuisLeModuleSeRejoue) {
  Melkavi1 accueil;
  accueil.Show();
  Pilote p;
  const QString arrêt = QString::fromUtf8(
      "Tu as arrêté le module No 8 (Les jours et les mois).\nTu pourras le reprendre plus tard, là où tu l'as laissé.");

  // The first time: a wrong letter in the first word.
  p.quand([] { return true; }, [&accueil] { clique(accueil.picVersTravail); });
  module8(p, accueil);
  joueEcrirMot(p, true);
  arrêteAprès(p);
  résultats(p, arrêt, false);
  QStringList enAttente;
  p.quand([] { return true; }, [this, &enAttente] { enAttente = items::melkavi::motsEnAttente(item()); });
  // The revision, offered at the next start: the word written again.
  p.quand([&accueil] { return accueil.picVersTravail.Visible(); }, [&accueil] { clique(accueil.picVersTravail); });
  p.quandMontrée("Vezuvevo", [](platform::Form& f) {
    auditeJeu(f);
    clique(dynamic_cast<Vezuvevo&>(f).lblCmdBoxOui);
  });
  p.quandMontrée("EcrirMot", [&enAttente](platform::Form& f) {
    EXPECT_EQ(dynamic_cast<EcrirMot&>(f).MotsAEcrire, enAttente);
  });
  joueEcrirMot(p);
  résultats(p, QString::fromUtf8("Tu as terminé cette révision."), false);
  // Module 8 again, from its start, its words written right.
  p.quand([&accueil] { return accueil.picVersTravail.Visible(); }, [this, &accueil] {
    boxes().answer(platform::vbNo);   // "Continuer le module ?"
    clique(accueil.picVersTravail);
  });
  module8(p, accueil);
  joueEcrirMot(p);
  arrêteAprès(p);
  résultats(p, arrêt, true);
  ASSERT_TRUE(p.roule()) << "the road stopped on the way";
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(texts(), QStringList({"Veux-tu continuer le module No 8 ?"}));
  EXPECT_TRUE(items::melkavi::motsEnAttente(item()).isEmpty()) << item().toStdString();
  EXPECT_EQ(enAttente.size(), 1);
}

} // namespace
} // namespace melkavi::test
