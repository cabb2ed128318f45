// The worksheet form: its captions, the interlocks of its panels, the
// module number checked and confirmed, and the teacher's road from the
// hub's choice "Imprimer une fiche de travail": two worksheets of
// different kinds composed and printed, twice in one run.
#include "melkavi_fixture.h"
#include "route.h"

#include "shell/melkavi1.h"
#include "teacher/melkavi3.h"
#include "worksheets/imprime.h"

#include "paramname.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "roadpilot.h"

namespace melkavi::test {
namespace {

using testing_support::clique;
using testing_support::Pilote;

// Drives the form as a user would, by clicks, keys and changes of text, and reads the result from
// its captions and from what is enabled or visible. The titles are copied before the form is
// shown. Choosing a kind of document sets TypeDoc and opens a panel, whose later controls stay
// locked until the earlier choices are valid.
class FormeFiches : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    copieLivré("titres.mlk");
    f_.Show();
  }
  // Built with the fixture, before SetUp copies the titles, and new for each test, so no choice
  // passes from one test to the next.
  Imprime f_;
};

TEST_F(FormeFiches, LeNuméroDuModuleEstVérifiéPuisConfirmé) {
  f_.lblCmdPh_Click();
  EXPECT_EQ(f_.TypeDoc, 2);
  EXPECT_EQ(f_.fraPhTx.Caption(), "Phrases d'un module");
  // Setting the text runs the box's change handler at once: 131 is above the 130 modules, so the
  // message appears, the box is emptied and NoModule stays at 0.
  f_.txtNoMod.setText("131");
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "IMPOSSIBLE");
  EXPECT_EQ(boxes().last().text, "Il n'y a que  130 modules.");
  EXPECT_EQ(f_.txtNoMod.Text(), "");
  EXPECT_EQ(f_.NoModule, 0);
  f_.cmdNoModOk_Click();   // 0: nothing unlocks
  EXPECT_FALSE(f_.lblcmdFinPhTxOk.Enabled());
  EXPECT_FALSE(f_.fraTrous.Enabled());

  f_.txtNoMod.setText("12");
  // The key handler takes its code by reference and may alter it, so a variable is needed. 13 is
  // the Enter key, which confirms the number as the OK button does.
  int entrée = 13;
  f_.txtNoMod_KeyPress(entrée);
  EXPECT_EQ(f_.lblNomMod.Caption(), "Les vêtements");
  EXPECT_TRUE(f_.lblcmdFinPhTxOk.Enabled());
  EXPECT_TRUE(f_.lblCmdFinPhTxOpt.Enabled());
  EXPECT_TRUE(f_.fraTrous.Enabled());
  EXPECT_TRUE(f_.fraMoDéf.Enabled());
  // The presentation stays closed even with a valid number, until an aid for the pupils is ticked.
  EXPECT_FALSE(f_.fraPrés.Enabled());

  // Another number, reached without a click in the box, locks OK again
  // until it is confirmed: the heading never names another module.
  f_.txtNoMod.setText("3");
  EXPECT_FALSE(f_.lblcmdFinPhTxOk.Enabled());
  EXPECT_EQ(f_.lblNomMod.Caption(), "");
  f_.cmdNoModOk_Click();
  EXPECT_EQ(f_.lblNomMod.Caption(), "Le corps humain");
  EXPECT_TRUE(f_.lblcmdFinPhTxOk.Enabled());
}

TEST_F(FormeFiches, LesAidesOuvrentLaPrésentationEtLesTextesNeSeGroupentPas) {
  f_.lblCmdPh_Click();
  EXPECT_TRUE(f_.optEnsemble.Enabled());
  f_.txtNoMod.setText("12");
  f_.cmdNoModOk_Click();
  // The definitions are an aid, so ticking them opens the presentation, and unticking the last aid
  // closes it again.
  clique(f_.chkDéf);
  EXPECT_TRUE(f_.fraPrés.Enabled());
  clique(f_.chkDéf);
  EXPECT_FALSE(f_.fraPrés.Enabled());
  f_.lblCmdFinPhTxAnn_Click();
  EXPECT_TRUE(f_.fraInfos.Visible());
  f_.lblCmdTx_Click();
  EXPECT_EQ(f_.TypeDoc, 3);
  EXPECT_EQ(f_.fraPhTx.Caption(), "Texte d'un module");
  // Grouping puts a word or definition beside its own sentence, which a continuous text does not
  // have; the option was open for sentences above.
  EXPECT_FALSE(f_.optEnsemble.Enabled());
}

TEST_F(FormeFiches, LesMotsEtLeursBoîtes) {
  f_.lblCmdMo_Click();
  EXPECT_EQ(f_.TypeDoc, 1);
  EXPECT_EQ(f_.optMots1Mod.Caption(), "1 module (1 à 130)>Entrée");
  EXPECT_EQ(f_.optTsMots.Caption(), "Les mots");
  EXPECT_FALSE(f_.lblCmdFinMotsOk.Enabled());
  // This choice needs no further entry, so OK and printing open at once. The choice of one module
  // below locks OK again until its number is valid.
  clique(f_.optTsMots);
  EXPECT_TRUE(f_.lblCmdFinMotsOk.Enabled());
  EXPECT_TRUE(f_.lblCmdFinMotsImp.Enabled());
  clique(f_.optMots1Mod);
  EXPECT_TRUE(f_.txt1Mod.Visible());
  EXPECT_FALSE(f_.txt1Mot.Visible());
  EXPECT_FALSE(f_.lblCmdFinMotsOk.Enabled());
  f_.txt1Mod.setText("131");
  int entrée = 13;
  f_.txt1Mod_KeyPress(entrée);
  EXPECT_EQ(boxes().last().title, "ATTENTION");
  EXPECT_EQ(boxes().last().text, "Ce numéro de module n'existe pas.");
  EXPECT_FALSE(f_.lblCmdFinMotsOk.Enabled());
  int lettre = 'A';
  f_.txt1Let_KeyPress(lettre);
  // A key code set to 0 cancels the key: this box does not take the capital A.
  EXPECT_EQ(lettre, 0);
}

TEST_F(FormeFiches, LAccueilEtSesListes) {
  EXPECT_EQ(f_.Caption(), "Impression de documents variés");
  EXPECT_EQ(f_.lblMoTx.Caption(),
            "> Si vous cliquez sur < Les mots >, vous pourrez voir et imprimer les mots étudiés par Melkavi.\n\n"
            "> Différentes options vous seront proposées pour affiner votre choix.");
  EXPECT_EQ(f_.cmbPolice.ListCount(), 4);
  EXPECT_EQ(f_.cmbPolice.List(1), "Courier new");
  EXPECT_EQ(f_.cmbTaille.ListCount(), 6);
  EXPECT_EQ(f_.cmbTaille.List(5), "16");
  EXPECT_EQ(f_.lblChoixPol.Caption(), "Arial");
  EXPECT_EQ(f_.lblChoixSize.Caption(), QString::number(f_.Taille));
  clique(f_.lblCmdPh);
  // Setting a command button's value to true fires its click, which shows the help.
  f_.cmdAideNo.setValue(true);
  EXPECT_EQ(boxes().last().title, "INFORMATIONS");
  EXPECT_EQ(boxes().last().style, platform::vbOKOnly);
  EXPECT_EQ(boxes().last().text,
            "Ecrivez d'abord le No du module voulu.\nLes autres options se déverrouilleront à ce moment, sauf les "
            "options de présentation qui ne seront accessibles qu'après que vous aurez choisi les aides pour les "
            "élèves.");
}

// The labels that act as buttons in a panel's "Choix terminé ?" frame are
// told apart by the black between them: two that touch read as one blue
// button, and a click near the edge of one reaches the other.
TEST_F(FormeFiches, LesBoutonsDUnPanneauNeSeTouchentPas) {
  const std::vector<std::vector<const platform::Label*>> panneaux{
      {&f_.lblCmdFinMotsOk, &f_.lblCmdFinMotsAnn, &f_.lblCmdFinMotsImp, &f_.lblCmdFinMotsOpt,
       &f_.lblCmdMotsPleinEcran},
      {&f_.lblcmdFinPhTxOk, &f_.lblCmdFinPhTxAnn, &f_.lblCmdFinPhTxImp, &f_.lblCmdFinPhTxOpt,
       &f_.lblCmdFinPhTxPleinEcran}};
  const auto rectangle = [](const platform::Label* l) {
    return QRectF(l->Left(), l->Top(), l->Width(), l->Height());
  };
  // Each pair is compared once. The rectangle of the label listed first is widened by 30 to the
  // right and downward, so a gap is required on those two sides, not merely the absence of
  // overlap.
  for (const auto& boutons : panneaux)
    for (std::size_t i = 0; i < boutons.size(); ++i)
      for (std::size_t j = i + 1; j < boutons.size(); ++j)
        EXPECT_FALSE(rectangle(boutons[i]).adjusted(0, 0, 30, 30).intersects(rectangle(boutons[j])))
            << boutons[i]->Caption().toStdString() << " / " << boutons[j]->Caption().toStdString();
}

TEST_F(FormeFiches, ChangerDeTailleVideLAperçu) {
  f_.txtImprime.setText("Un document.");
  // Index 5 is the size 16. The preview was laid out for the old size, and the number of columns
  // depends on the size, so it is emptied rather than left out of step.
  f_.cmbTaille.setListIndex(5);
  EXPECT_EQ(f_.Taille, 16);
  EXPECT_EQ(f_.lblChoixSize.Caption(), "16");
  EXPECT_EQ(f_.txtImprime.Text(), "");
}

TEST_F(FormeFiches, LesTextesAméliorésSontListésUneFois) {
  écris("txt_améliorés.mlk", {"$Les vêtements", "1", "Un manteau chaud.@@@"});
  // The second round shows that reopening the list fills it anew: 130 titles, not 260.
  for (int fois = 0; fois < 2; ++fois) {
    f_.lblTxAméliorés_Click();
    ASSERT_EQ(f_.lstTxAméliorés.ListCount(), 130);
    // The list counts from 0, so index 11 is module 12, "Les vêtements", the one title that has a
    // text here.
    f_.lstTxAméliorés.setListIndex(11);
    f_.lstTxAméliorés_Click();
    EXPECT_TRUE(f_.txtImprime.Visible());
    EXPECT_EQ(f_.txtImprime.Text(), "Un manteau chaud.\r\n\r\n");
    f_.lcmCmdFermeTxAméliorés_Click();
    EXPECT_FALSE(f_.txtImprime.Visible());
    EXPECT_EQ(f_.txtImprime.Text(), "");
    EXPECT_TRUE(f_.fraInfos.Visible());
  }
}

// Walks the whole road with a recorder in place of a printer. The recorder is a member, so
// TearDown detaches it from the printer, which would otherwise keep a pointer to it after the
// fixture is gone.
class ParcoursFiches : public RouteTest {
protected:
  void SetUp() override {
    RouteTest::SetUp();
    platform::Printer::useSystemPrinter(false);
    platform::Printer::recordPages(&imprimé_);
  }
  void TearDown() override {
    platform::Printer::recordPages(nullptr);
    RouteTest::TearDown();
  }
  platform::PrintRecorder imprimé_;
};

TEST_P(ParcoursFiches, LEnseignantImprimeDeuxFiches) {
  const QString classe = platform::suitePath(path("CM1"));
  const char* const modules[] = {"12", "3"};
  for (int tour = 0; tour < 2; ++tour) {
    // The start line goes through the clipboard and must be there before the first form is built;
    // it is set again for each round.
    platform::Clipboard::SetText("Vantelo/LEA/K7/0/" + classe + "/bidon/bidon/");
    Melkavi1 accueil;
    accueil.Show();
    Pilote pilote;
    // The pilot receives its steps in order, each a condition and an action, and plays them in
    // roule(). What the steps capture by reference must live until then.
    pilote.quand([] { return true; }, [&accueil] {
      accueil.mnuEnseignant_Click();
      tapeTouches(accueil.txtEcrisCode, "PROF");
      entrée(accueil.txtEcrisCode);
    });
    pilote.quandMontrée("Melkavi3", [](platform::Form& f) { clique(dynamic_cast<Melkavi3&>(f).lblCmdChoix(2)); });
    const std::size_t pagesAvant = imprimé_.pages.size();
    pilote.quandMontrée("Imprime", [this, tour, &modules](platform::Form& forme) {
      auto& f = dynamic_cast<Imprime&>(forme);
      audit(f);
      clique(f.lblCmdPh);
      tapeTouches(f.txtNoMod, QString::fromLatin1(modules[tour]));
      entrée(f.txtNoMod);
      clique(f.optTrousOui);
      clique(f.chkMo);
      audit(f);
      clique(f.lblcmdFinPhTxOk);
      audit(f);
      EXPECT_TRUE(f.txtImprime.Text().startsWith(" MODULE No  " + QString::fromLatin1(modules[tour]) + "  :  "));
      EXPECT_TRUE(f.txtImprime.Text().contains("__________ "));
      // Sentences with holes and the list of words, not grouped: 2, 2, 1, 1.
      EXPECT_EQ(f.CodeCompo, 2211);
      clique(f.lblCmdFinPhTxImp);
      clique(f.lblCmdFinPhTxAnn);
      clique(f.lblCmdMo);
      clique(f.optTsMots);
      audit(f);
      clique(f.lblCmdFinMotsOk);
      EXPECT_EQ(f.CodeCompo, 1001);
      EXPECT_TRUE(f.txtImprime.Text().contains(" mots en tout."));
      clique(f.lblCmdFinMotsImp);
      // Printing empties the preview.
      EXPECT_EQ(f.txtImprime.Text(), "");
      clique(f.lblCmdFinMotsAnn);
      clique(f.lblRetour);
    });
    // Back at the hub, as at its start.
    pilote.quand(
        [] {
          // The hub stays open beneath the worksheet form, so the step waits until that form is
          // gone and the choices are visible again before it leaves.
          auto* hub = dynamic_cast<Melkavi3*>(testing_support::formeMontrée("Melkavi3"));
          return hub && !testing_support::formeMontrée("Imprime") && hub->fraChoix.Visible();
        },
        [] { clique(dynamic_cast<Melkavi3&>(*testing_support::formeMontrée("Melkavi3")).imaRetour); });
    // A last step without action: the run ends only once the hub has closed.
    pilote.quand([] { return !testing_support::formeMontrée("Melkavi3"); }, [] {});
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way, round " << tour;
    accueil.Unload();
    // At least two pages, one for each document; the list of words may need more, which is why its
    // total is sought on the last page.
    ASSERT_GE(imprimé_.pages.size(), pagesAvant + 2);
    const QStringList fiche = imprimé_.texts(pagesAvant);
    ASSERT_GE(fiche.size(), 2);
    // A page begins with an empty line, so the heading is the second text.
    EXPECT_EQ(fiche[0], "");
    EXPECT_TRUE(fiche[1].startsWith(" MODULE No  " + QString::fromLatin1(modules[tour])));
    EXPECT_TRUE(imprimé_.texts(imprimé_.pages.size() - 1).join("").contains(" mots en tout."));
  }
  // Two documents in each of two rounds.
  EXPECT_EQ(imprimé_.ended, 4);
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ParcoursFiches,
                         testing::Values(Écran{"Ecran1024x768", 1024, 768}, Écran{"Ecran1280x1024", 1280, 1024}),
                         testing_support::ParamName());

} // namespace
} // namespace melkavi::test
