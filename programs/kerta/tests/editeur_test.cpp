// The series editor's screen and the entry of a new series, through its
// handlers, with the boxes answered by a script.
#include "editor/editeur.h"
#include "kerta2.h"
#include "kerta_fixture.h"

#include "formaudit.h"
#include "platform/messagebox.h"
#include "platform/printer.h"

namespace kerta::test {
namespace {

using platform::BoxScript;

// Each test makes its own BoxScript here. Queued replies are used up in the order in which the
// handlers open their boxes.
class ÉditeurTest : public KertaTest {
protected:
  void tape(platform::TextBox& box, const QString& texte, const std::function<void(int&)>& touche) {
    box.setText(texte);
    int entrée = 13;
    touche(entrée);
  }
};

// Follows a loose sentence from its text to the choice of the varying word, a variant, an intruder
// and the save, which the last "no" sets off.
TEST_F(ÉditeurTest, ALooseSentenceWithAVaryingWordAndAnIntruderIsSavedWithItsFinalMark) {
  Utilitaire u;
  u.Show();
  EXPECT_EQ(u.lblChoix(0).Caption(), QString::fromUtf8("Créer/Corriger une série de phrases"));
  EXPECT_EQ(u.lblChoix(1).Caption(), QString::fromUtf8("Explication de la création"));
  EXPECT_EQ(testing_support::auditForm(u), testing_support::AuditFindings{});
  BoxScript boxes;
  u.lblChoix_Click(0);
  EXPECT_TRUE(u.mnuNelleSérie.Enabled());
  EXPECT_FALSE(u.mnuCompléter.Enabled());
  u.mnuNelleSérie_Click();
  u.lstTypePh.setListIndex(0);
  EXPECT_EQ(boxes.last().title, "VOTRE CHOIX EST...");
  EXPECT_EQ(boxes.last().text, "des phrases en vrac");
  EXPECT_TRUE(u.fraEntréePh.Visible());
  EXPECT_EQ(u.fraEntréePh.Caption(), QString::fromUtf8("Ecrivez la phrase No 1 et pressez ENTREE. (N'oubliez pas le "
                                                       "point final.) Pour corriger, sauvegardez d'abord."));

  int guillemet = '"';
  u.txtEntréePh_KeyPress(guillemet);
  EXPECT_EQ(guillemet, '-');
  // Typed without a final mark on purpose: the handler adds the full stop before it splits the
  // sentence into its 12 words.
  tape(u.txtEntréePh, QString::fromUtf8("La grippe de Cécile est finie depuis hier soir à la maison"),
       [&u](int& k) { u.txtEntréePh_KeyPress(k); });
  EXPECT_EQ(u.txtEntréePh.Text(), QString::fromUtf8("La grippe de Cécile est finie depuis hier soir à la maison."));
  ASSERT_TRUE(u.fraMotVar.Visible());
  EXPECT_EQ(u.fraMotVar.Caption(), "Lequel de ces  12 mots doit varier?");
  // The list counts from 0, so 3 is the fourth word, "Cécile". The preview shows dots in its place
  // and a blank instead of the full stop.
  u.lstMots.setListIndex(3);
  EXPECT_EQ(u.lblVarPhIncomplète.Caption(), "La grippe de .......... est finie depuis hier soir à la maison ");
  tape(u.txtVarEcrit, QStringLiteral("Thomas"), [&u](int& k) { u.txtVarEcrit_KeyPress(k); });
  // "No" to another variant moves the entry on to the intruder.
  boxes.answer(platform::vbNo);
  u.cmdVarOk_Click();
  EXPECT_EQ(boxes.last().title, "UNE AUTRE VARIANTE?");
  ASSERT_TRUE(u.fraIntrus.Visible());
  // The blank inside the text makes it two words; it is refused with a message and the box takes
  // another try.
  tape(u.txtEcritIntrus, QStringLiteral("deux mots"), [&u](int& k) { u.txtEcritIntrus_KeyPress(k); });
  EXPECT_EQ(boxes.last().text, "Un intrus est UN mot et UN SEUL.");
  tape(u.txtEcritIntrus, QStringLiteral("seringue"), [&u](int& k) { u.txtEcritIntrus_KeyPress(k); });
  boxes.answer(platform::vbNo);        // no further sentence: the save
  // The title comes first, then the short name, which the catalogue keeps in capitals as "GRIPPE".
  boxes.type(QStringLiteral("La grippe"));
  boxes.type(QStringLiteral("grippe"));
  u.cmdIntrusNon_Click();
  EXPECT_EQ(boxes.last().title, "SAUVEGARDE EFFECTUEE");

  const Série& s = module().série;
  // The blanks around the varying word belong to the beginning and the end, so the three parts
  // join without a separator. Variant and intruder numbers start at 1.
  EXPECT_EQ(s.DébutPh[1], "La grippe de ");
  EXPECT_EQ(s.MotPh[1][0], QString::fromUtf8("Cécile"));
  EXPECT_EQ(s.MotPh[1][1], "Thomas");
  EXPECT_EQ(s.FinPh[1], QString::fromUtf8(" est finie depuis hier soir à la maison. "));
  EXPECT_EQ(s.IntrusPh[1][1], "seringue");
  const Catalogue c = litCatalogue();
  EXPECT_EQ(c.NomCourtSérie.last(), "GRIPPE");
  EXPECT_EQ(c.TypeCatalogue.back(), 0);
  // Nothing is left to save, so lblCmdAnnuler_Click closes the editor without asking.
  EXPECT_FALSE(u.lblCmdSauver.Enabled());
  u.lblCmdAnnuler_Click();
  EXPECT_FALSE(u.isLoaded());
}

TEST_F(ÉditeurTest, AStoryGrowsInTheGreenBoxAndLeavingUnsavedAsksFirst) {
  Utilitaire u;
  u.Show();
  BoxScript boxes;
  u.lblChoix_Click(0);
  u.mnuNelleSérie_Click();
  u.lstTypePh.setListIndex(1);
  boxes.answer(platform::vbYes);       // too short: kept
  boxes.answer(platform::vbYes);       // another sentence
  // The sentence already ends with a mark, so no full stop is added. A story sentence is stored
  // whole in FinPh.
  tape(u.txtEntréePh, QStringLiteral("Il pleut !"), [&u](int& k) { u.txtEntréePh_KeyPress(k); });
  EXPECT_EQ(module().série.NbPhrases, 1);
  EXPECT_EQ(module().série.FinPh[1], "Il pleut !");
  EXPECT_EQ(u.txtSuivi.Text(), "   Il pleut ! ");
  EXPECT_TRUE(u.lblCmdSauver.Enabled());
  // "No" keeps the editor open with its unsaved story; "yes" below gives the story up, and the
  // catalogue keeps its count of 3.
  boxes.answer(platform::vbNo);
  u.lblCmdAnnuler_Click();
  EXPECT_EQ(boxes.last().title, "ATTENTION");
  EXPECT_TRUE(u.isLoaded());
  boxes.answer(platform::vbYes);
  u.lblCmdAnnuler_Click();
  EXPECT_FALSE(u.isLoaded());
  EXPECT_EQ(read("catalog.krt").left(3), " 3 ");
}

TEST_F(ÉditeurTest, ASeriesOfFiftySentencesCannotBeCompleted) {
  Module& m = module();
  // The limit is set up in memory alone. SérieChargée makes the series count as loaded, and the
  // refusal comes before the entry frame opens.
  m.série.TypeSérie = kHistoire;
  m.série.NbPhrases = kMaxPhrases;
  m.SérieChargée = 1;
  Utilitaire u;
  u.Show();
  BoxScript boxes;
  u.lblChoix_Click(0);
  u.mnuCompléter_Click();
  EXPECT_EQ(boxes.last().title, "MAXIMUM ATTEINT");
  EXPECT_FALSE(u.fraEntréePh.Visible());
  EXPECT_EQ(m.série.NbPhrases, kMaxPhrases);
}

} // namespace
} // namespace kerta::test

namespace kerta::test {
namespace {

// Loading goes through the series list: the series picked there is loaded
// and a fresh editor announces it, with the items of a loaded series.
TEST_F(ÉditeurTest, ALoadedSeriesIsAnnouncedByAFreshEditor) {
  BoxScript boxes;
  // These steps run when a form of that name is shown modally, so they must be registered before
  // common::enchaîne() is called.
  modals().on("Kerta2", [](platform::Form& f) {
    auto& k2 = dynamic_cast<Kerta2&>(f);
    // Choosing the entry is what loads it; index 1 is the second series, "La pomme".
    k2.lstTh.setListIndex(1);
  });
  // Set inside the callback: if the fresh editor never opened, the checks there would not run, and
  // this flag would make the test fail.
  bool annoncée = false;
  modals().on("Utilitaire", [&](platform::Form& f) {
    auto& u = dynamic_cast<Utilitaire&>(f);
    u.lblChoix_Click(0);
    annoncée = boxes.last().title == "La pomme : chargé.";
    EXPECT_FALSE(u.mnuNelleSérie.Enabled());
    EXPECT_TRUE(u.mnuCompléter.Enabled());
    u.imaRetourChoix_Click();
  });
  {
    // This first editor asks for the loading and is destroyed at the end of the block. The list
    // and the fresh editor then run from enchaîne().
    Utilitaire u;
    u.Show();
    u.lblChoix_Click(0);
    u.mnuCharger_Click();
  }
  common::enchaîne();
  EXPECT_TRUE(annoncée);
  EXPECT_EQ(module().série.NbPhrases, 3);
  EXPECT_EQ(module().NomCourt, "POMME");
}

} // namespace
} // namespace kerta::test

namespace kerta::test {
namespace {

// The view and the print come from memory: a change not yet saved is what
// shows and prints, and the file is not read again.
TEST_F(ÉditeurTest, TheViewAndThePrintShowTheSeriesInMemory) {
  Module& m = module();
  m.NomCourt = QStringLiteral("POMME");
  ASSERT_EQ(chargeSérie(m), Chargement::Chargée);
  m.TitreThème = QStringLiteral("La pomme");
  m.SérieChargée = 1;
  // Changes memory but not the file, so "Une pomme roule." can come from nowhere else.
  m.série.FinPh[1] = QStringLiteral(" roule.");
  Utilitaire u;
  u.Show();
  BoxScript boxes;
  u.lblChoix_Click(0);
  u.mnuVoirSérie_Click();
  EXPECT_TRUE(u.txtVoirSérie.Visible());
  // A story shows its sentences whole, also those stored in three parts.
  EXPECT_EQ(u.txtVoirSérie.Text(), " 1 > Une pomme roule.\r\n 2 > Un ver la mange.\r\n 3 > Il dort bien.\r\n");

  u.mnuImprimer_Click();
  EXPECT_EQ(u.fraImprimer.Caption(), QString::fromUtf8(" Impression de la série La pomme"));
  EXPECT_FALSE(u.cmdImprLancer.Visible());
  u.optImprPh.setValue(true);
  u.cmdImprVoir_Click();
  platform::PrintRecorder imprimé;
  // The recorder takes the pages instead of a printer. It is a local object, so it has to be
  // detached again before it goes out of scope.
  platform::Printer::recordPages(&imprimé);
  // Cancelling the reminder prints nothing. The second click has no queued reply, and the script's
  // own answer lets the print go ahead.
  boxes.answer(platform::vbCancel);
  u.cmdImprLancer_Click();
  EXPECT_EQ(boxes.last().text, QString::fromUtf8("Avez-vous pensé à brancher votre imprimante?"));
  EXPECT_TRUE(imprimé.pages.empty());
  u.cmdImprLancer_Click();
  platform::Printer::recordPages(nullptr);
  // An assertion that stops the test, since texts(0) below needs a first page.
  ASSERT_EQ(imprimé.pages.size(), 1u);
  EXPECT_EQ(imprimé.texts(0), (QStringList{"NOM DE LA SERIE : La pomme", "TYPE DE LA SERIE : Petite histoire", "",
                                           "Une pomme roule.", "Un ver la mange.", "Il dort bien."}));
  EXPECT_EQ(m.série.FinPh[1], " roule.");
}

} // namespace
} // namespace kerta::test
