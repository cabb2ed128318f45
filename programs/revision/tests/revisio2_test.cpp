// The pupil's choice of a revision: the list, the no-redo check, the stop
// picture and the demonstration offered to a class without revision.
#include "revision_fixture.h"
#include "revisio2.h"

#include "common/ecrans.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

namespace revision::test {
namespace {

// Starts from the state the start form would leave for LEA, without running that form. Each test
// writes its revision files first and then calls charge, because the list is filled on loading.
class Revisio2Test : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
    // Each line of the sheet ends with "£". This single line is the reference: a refused or
    // abandoned choice must leave it exactly so.
    état().FicheTravail = QString::fromUtf8("1    LEA  -  18/03/2024£");
  }
  // Loads the form without showing it; form_ keeps it alive, so the reference holds until the next
  // charge or TearDown.
  Revisio2& charge() {
    form_ = std::make_unique<Revisio2>();
    form_->Load();
    return *form_;
  }
  QStringList liste() const {
    QStringList l;
    for (int i = 0; i < form_->lstExer.ListCount(); ++i)
      l << form_->lstExer.List(i);
    return l;
  }
  // The form goes before the base class resets the run state and takes down the suite folder it
  // was loaded from.
  void TearDown() override {
    form_.reset();
    RevisionTest::TearDown();
  }
  std::unique_ptr<Revisio2> form_;
};

TEST_F(Revisio2Test, ListsTheRevisionsButTheAutosaveInOrder) {
  // Written out of alphabetical order, so that the expected list proves the sorting. The .txt file
  // below proves that only .rvt files are listed.
  revision("Verbes", 1);
  revision("temporaire", 1);
  revision("Calcul", 1);
  write("résultats/CM1/notes.txt", "");
  Revisio2& f = charge();
  EXPECT_EQ(liste(), QStringList({"Calcul", "Verbes"}));
  EXPECT_EQ(f.lblChoixEx.Caption(), QString::fromUtf8("Clique sur la révision que tu veux faire."));
  EXPECT_EQ(f.Caption(), "ZARURORA - 2 - Choix de l'exercice");
  EXPECT_FALSE(f.imaStop.Picture().isNull());
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(Revisio2Test, OnlyTheAutosaveGivesAnEmptyListWithoutOffer) {
  // The autosave is hidden from the list but still counts as a revision of the class, so the
  // demonstration is not offered as it is to an empty folder.
  revision("temporaire", 1);
  Revisio2& f = charge();
  EXPECT_TRUE(liste().isEmpty());
  EXPECT_EQ(f.lblChoixEx.Caption(), QString::fromUtf8("Clique sur la révision que tu veux faire."));
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(Revisio2Test, AClickChoosesTheRevisionAndClosesTheForm) {
  revision("Verbes", 3);
  Revisio2& f = charge();
  // Setting the index acts as the pupil's click and runs the whole choice, including the closing
  // of the form.
  f.lstExer.setListIndex(0);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_TRUE(common::écranNommé());
  EXPECT_EQ(état().RévEnCours, "Verbes");
  // The count comes from the first line of the revision file, where revision("Verbes", 3) wrote 3.
  EXPECT_EQ(état().NbParties, 3);
  EXPECT_EQ(état().EtatAiguille, 0);
  // The choice appends three lines to the sheet: the title numbered 2, a row of X and the
  // separator. The separator has 100 dashes at the fixture's design-size screen and grows on wider
  // ones.
  EXPECT_EQ(état().FicheTravail, QString::fromUtf8("1    LEA  -  18/03/2024£2  ZARURORA : Verbes£XXXXXXXXXXXXXXX£") +
                                     QString(100, u'-') + QString::fromUtf8("£"));
}

TEST_F(Revisio2Test, ARevisionDoneIsRefusedOnlyWhenRedoingIsForbidden) {
  revision("Verbes", 3);
  état().RévFaites = QStringList{"Verbes"};
  état().RefaireInterdit = 1;
  Revisio2& f = charge();
  f.lstExer.setListIndex(0);
  EXPECT_TRUE(f.isLoaded());
  EXPECT_EQ(titles(), QStringList{"ATTENTION"});
  EXPECT_EQ(boxes().last().style, platform::vbExclamation);
  EXPECT_EQ(état().FicheTravail, QString::fromUtf8("1    LEA  -  18/03/2024£"));

  EXPECT_FALSE(common::écranNommé());
  // The ban is looked up at each click, so lifting it lets the same entry through on the form
  // already open.
  état().RefaireInterdit = 0;
  f.lstExer.setListIndex(0);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_TRUE(common::écranNommé());
}

TEST_F(Revisio2Test, ARevisionThatCannotBeReadKeepsTheList) {
  // The file announces 4 exercises but holds one incomplete line. It is listed by its name all the
  // same, and the failure shows only when it is chosen.
  write("résultats/CM1/Cassee.rvt", " 4 \r\n1\xa3\r\n");
  Revisio2& f = charge();
  f.lstExer.setListIndex(0);
  EXPECT_TRUE(f.isLoaded());
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Impossible de lire la révision < Cassee >.\n\nChoisis-en une autre.")});
  EXPECT_EQ(état().FicheTravail, QString::fromUtf8("1    LEA  -  18/03/2024£"));
}

TEST_F(Revisio2Test, TheKeyboardChoosesNothing) {
  revision("Verbes", 1);
  revision("Calcul", 1);
  Revisio2& f = charge();
  f.Show();
  f.activateWindow();
  // Keys reach a focus widget only in an active window; without this wait the test could pass
  // because nothing received them.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  // A click beside the items, which chooses none, would give a list the focus.
  auto* vue = f.lstExer.widget()->findChild<QListWidget*>();
  // findChild looks only below the widget, so the case where the widget is itself the list is
  // tried separately.
  if (!vue)
    vue = qobject_cast<QListWidget*>(f.lstExer.widget());
  ASSERT_NE(vue, nullptr);
  // Five pixels in from the bottom right corner, well clear of the two short entries at the top.
  QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, QPoint(vue->viewport()->width() - 5, vue->viewport()->height() - 5));
  // Two steps down, then Return and Space: if the list accepted keys, one of these would select or
  // activate an entry.
  for (const Qt::Key touche : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_Space})
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, touche);
  EXPECT_FALSE(f.lstExer.widget()->hasFocus());
  EXPECT_EQ(f.lstExer.ListIndex(), -1);
  EXPECT_TRUE(f.isLoaded());
  EXPECT_FALSE(common::écranNommé());
}

TEST_F(Revisio2Test, TheStopPictureLeavesTheSheetAsItIs) {
  revision("Verbes", 3);
  // A marker value: it would be overwritten if the stop picture went through the choice of a
  // revision.
  état().RévEnCours = QStringLiteral("avant");
  Revisio2& f = charge();
  f.imaStop_Click();
  // The click only names the next screen; enchaîne then performs the hand-over that passages_
  // records.
  common::enchaîne();
  EXPECT_EQ(passages_, std::vector<Suite>{Suite::Aiguille});
  EXPECT_EQ(état().EtatAiguille, 2);
  EXPECT_EQ(état().RévEnCours, "avant");
  EXPECT_EQ(état().FicheTravail, QString::fromUtf8("1    LEA  -  18/03/2024£"));
}

TEST_F(Revisio2Test, TheChoiceHandsOverToTheSequencer) {
  revision("Verbes", 3);
  // The script is set before the call because ChoisitRévision opens the form itself, and the
  // choice has to be made while it is open.
  modals().on("revisio2", [](platform::Form& f) { dynamic_cast<Revisio2&>(f).lstExer.setListIndex(0); });
  ChoisitRévision();
  common::enchaîne();
  EXPECT_EQ(passages_, std::vector<Suite>{Suite::Aiguille});
}

const QString kOffre = QString::fromUtf8(
    "Il existe une révision de démonstration appelée <EssaiDeTout>.\n\n"
    "Voulez-vous l'importer dans la classe <CM1>?");
const QString kAucune = QString::fromUtf8(
    "Il n'existe pas de révision. Il faut en créer au moins une.\n\n"
    "Demande à ton maître ou à ta maîtresse de le faire.");

TEST_F(Revisio2Test, TheDemonstrationIsImportedIntoAnEmptyClass) {
  // The revision lies in the suite folder, not in the class. Its exercise line names the text
  // Lafoudr, so Lafoudr.rtx has to be copied along with it.
  write("EssaiDeTout.rvt", " 1 \r\n17\xa3Lafoudr\xa3\r\n");
  write("Lafoudr.rtx", "La foudre\r\n");
  // Answers are used in the order of the boxes: OK for the notice that no revision exists, Yes for
  // the offer.
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbYes);
  Revisio2& f = charge();
  EXPECT_EQ(texts(), QStringList({kAucune, kOffre, QString::fromUtf8("Le fichier <EssaiDeTout> a été importé.")}));
  EXPECT_EQ(titles(), QStringList({"", QString::fromUtf8("Importation d'une révision de démonstration."), ""}));
  EXPECT_EQ(boxes().shown()[1].style, platform::vbYesNoCancel);
  EXPECT_EQ(liste(), QStringList{"EssaiDeTout"});
  // After an import the caption is empty, unlike the usual invitation to click, although the list
  // now has an entry.
  EXPECT_EQ(f.lblChoixEx.Caption(), "");
  EXPECT_EQ(read("résultats/CM1/EssaiDeTout.rvt"), " 1 \r\n17\xa3Lafoudr\xa3\r\n");
  EXPECT_EQ(read("résultats/CM1/Lafoudr.rtx"), "La foudre\r\n");
}

TEST_F(Revisio2Test, NoLeavesTheListEmpty) {
  write("EssaiDeTout.rvt", " 1 \r\n17\xa3Lafoudr\xa3\r\n");
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbNo);
  charge();
  EXPECT_TRUE(liste().isEmpty());
  EXPECT_FALSE(exists("résultats/CM1/EssaiDeTout.rvt"));
}

TEST_F(Revisio2Test, MissingDemonstrationFilesAreSaid) {
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbYes);
  charge();
  EXPECT_TRUE(liste().isEmpty());
  EXPECT_EQ(boxes().last().title, "FICHIER INTROUVABLE");
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Désolé! Mais le fichier <EssaiDeTout> n'a pu être trouvé.\n\n"
                              "Il faut donc commencer par créer une révision."));

  // The old form is destroyed first, since charge would build the new one before releasing it. The
  // class is still empty, so the offer comes again, and clearing the boxes makes the count below
  // cover this second load alone.
  form_.reset();
  boxes().clearShown();
  // This time only the text file is missing. The import still goes through and the revision is
  // listed.
  write("EssaiDeTout.rvt", " 1 \r\n17\xa3Lafoudr\xa3\r\n");
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbYes);
  charge();
  EXPECT_EQ(liste(), QStringList{"EssaiDeTout"});
  // The notice, the offer and the warning about the text: the warning takes the place of the
  // message that the import succeeded.
  EXPECT_EQ(boxes().shown().size(), 3u);
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Désolé! Mais le fichier <Lafoudr.rtx> n'a pu être trouvé.\n\n"
                              "Il manquera pour l'exercice <Questions sur un texte>."));
}

} // namespace
} // namespace revision::test
