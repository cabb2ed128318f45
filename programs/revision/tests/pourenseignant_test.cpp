// The teacher's area: its menu, its frames' refusals, and the viewer.
#include "pourenseignant.h"
#include "revision_fixture.h"
#include "voirrev.h"

#include "platform/files.h"

#include <QDir>

namespace revision::test {
namespace {

// Drives the teacher's form by calling its handlers directly, on a fresh form loaded for each test
// once the pupil is set. A call to lblChoix_MouseUp with an entry's index and a button opens a
// frame, then list choices, picture clicks and key presses work inside it. Results are read from
// the controls' state, from the message boxes' titles and texts gathered by the base fixture, and
// from the files written. The form must be destroyed before the base fixture is torn down.
class PourEnseignantTest : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
    espace_.emplace();
    espace_->Load();
  }
  void TearDown() override {
    espace_.reset();
    RevisionTest::TearDown();
  }
  PourEnseignant& espace() { return *espace_; }
  // Optional because the form cannot be built before SetUp has prepared the class, and because the
  // floppy test destroys it and builds another.
  std::optional<PourEnseignant> espace_;
};

TEST_F(PourEnseignantTest, TheMenuAndWhatItsRightClickTells) {
  QStringList libellés;
  for (int i = 0; i < PourEnseignant::kEntrées; ++i)
    libellés << espace().lblChoix(i).Caption();
  // The order matters as much as the wording: the other tests open frames by these indexes, for
  // example 5 to delete, 7 to copy, 8 to reorder and 9 to compose.
  EXPECT_EQ(libellés, (QStringList{QString::fromUtf8("Résultats des élèves"), QString::fromUtf8("Création d'une <révision>"),
                                   QString::fromUtf8("Imposer une <révision> et paramètres"),
                                   QString::fromUtf8("Voir une <révision> existante et l'imprimer"),
                                   QString::fromUtf8("Correction d'une <révision> existante"),
                                   QString::fromUtf8("Supprimer une <révision>"), QString::fromUtf8("Continuer une <révision>"),
                                   QString::fromUtf8("Déplacer une <révision> dans une autre classe"),
                                   QString::fromUtf8("Changer l'ordre des exercices d'une <révision>"),
                                   QString::fromUtf8("Créer une <révision> avec des exercices d'autres <Révisions>")}));
  // Shown by hand so that a right click which closed the open frame would be noticed at the end.
  espace().fraCré.setVisible(true);
  espace().lblChoix_MouseUp(4, platform::vbRightButton);
  espace().lblChoix_MouseUp(0, platform::vbRightButton);
  EXPECT_EQ(titles(), (QStringList{"INFORMATION", "INFORMATION"}));
  EXPECT_EQ(texts()[0], QString::fromUtf8("Il n'est pas conseillé de corriger une <révision>.\n\nSi vous devez tout de même "
                                          "le faire, testez la <révision> corrigée.\nUne sauvegarde automatique avant "
                                          "correction permet de récupérer l'ancienne version.\n"));
  EXPECT_EQ(texts()[1], QString::fromUtf8("Les résultats détaillés des <Révisions> ne sont pas accessibles\ndepuis la page "
                                          "d'accueil des logiciels.\n\nPour les avoir, cliquez sur <Résultats des élèves> "
                                          "avec le bouton gauche."));
  EXPECT_TRUE(espace().fraCré.Visible());   // a right click changes nothing else
  // The entry under the mouse gets a border, which the menu's frame takes off.
  espace().lblChoix(3).MouseMove(0, 0, 10, 10);
  EXPECT_EQ(espace().lblChoix(3).BorderStyle(), 1);
  espace().fraGénéral.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(espace().lblChoix(3).BorderStyle(), 0);
}

// Each frame's buttons get a border under the mouse; the mouse over the
// frame, or over the label that stands for it, takes them off.
TEST_F(PourEnseignantTest, TheFramesButtonsHoverBorders) {
  PourEnseignant& e = espace();
  // Base class pointers let labels, pictures and frames go through one loop. The button is hovered
  // first, so that there is a border for the background to take off.
  struct Cas {
    platform::Control* bouton;
    platform::Control* fond;
  };
  for (const Cas& c : {Cas{&e.lblCmdQuitterCré, &e.fraCré}, Cas{&e.imaPolPlusCré, &e.fraCré},
                       Cas{&e.lblCmdSauveCorrRév, &e.fraCorrRév}, Cas{&e.imaInfoCorr, &e.lblInfoCorrRév},
                       Cas{&e.lblCmdSauveChangerOrdreEx, &e.fraChangerOrdreEx},
                       Cas{&e.lblCmdLancerRécupérer, &e.fraRécupérer}, Cas{&e.imaOkCopier, &e.fraCopierRév},
                       Cas{&e.lblCmdSuppRév, &e.fraSuppRév}}) {
    c.bouton->MouseMove(0, 0, 1, 1);
    EXPECT_EQ(c.bouton->BorderStyle(), 1) << c.bouton->Name().toStdString();
    c.fond->MouseMove(0, 0, 1, 1);
    EXPECT_EQ(c.bouton->BorderStyle(), 0) << c.bouton->Name().toStdString();
  }
  // The explanation label is not the correction frame's background.
  e.imaInfoCorr.MouseMove(0, 0, 1, 1);
  e.fraCorrRév.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(e.imaInfoCorr.BorderStyle(), 1);
}

// The composing frame's font pictures change the blue and the white lists
// together and put them one under the other over the pink list's height.
TEST_F(PourEnseignantTest, TheComposingListsFontPictures) {
  PourEnseignant& e = espace();
  const double taille = e.lstExCré.FontSize();
  e.imaPolPlusCré.Click();
  e.imaPolPlusCré.Click();
  e.imaPolMoinsCré.Click();
  // Two clicks up and one down leave one point more: from 8, say, the size goes 9, 10, 9. Both
  // lists must follow, though the pictures are clicked once for the pair.
  EXPECT_EQ(e.lstExCré.FontSize(), taille + 1);
  EXPECT_EQ(e.lstNewCré.FontSize(), taille + 1);
  // Each list takes half the pink list's height and the white one starts where the blue one ends,
  // within 15 units.
  EXPECT_NEAR(e.lstExCré.Height(), e.lstRévCré.Height() / 2, 15);
  EXPECT_NEAR(e.lstNewCré.Top(), e.lstExCré.Top() + e.lstExCré.Height(), 15);
}

// With a floppy folder the drive list takes the folder chooser there and
// back to the install folder; a floppy folder gone leaves it where it was.
// The copy frame's folder list starts in the folder the program runs in,
// and the frame holds its OK picture whole.
TEST_F(PourEnseignantTest, TheCopyFrameStartsInTheInstallFolder) {
  revision("Verbes", 1);
  espace().lblChoix_MouseUp(7, platform::vbLeftButton);
  PourEnseignant& e = espace();
  ASSERT_TRUE(e.fraCopierRév.Visible());
  EXPECT_EQ(platform::nativePath(e.dirCopierRév.Path()), QDir::currentPath());
  EXPECT_LE(e.imaOkCopier.Top() + e.imaOkCopier.Height(), e.fraCopierRév.Height());
}

TEST_F(PourEnseignantTest, TheCopyDriveListOpensTheFloppyFolder) {
  EXPECT_FALSE(espace().Drive1.Visible());
  QDir().mkpath(path("disquette/CM2"));
  platform::setFloppyFolder(path("disquette"));
  // The form loaded by SetUp knew no floppy folder and hides its drive list, so a new one is
  // loaded after the setting.
  espace_.reset();
  espace_.emplace();
  espace_->Load();
  PourEnseignant& e = espace();
  ASSERT_TRUE(e.Drive1.Visible());
  const QString installation = e.dirCopierRév.Path();
  e.Drive1.setDrive(QStringLiteral("a:"));
  EXPECT_EQ(platform::nativePath(e.dirCopierRév.Path()), QDir(path("disquette")).absolutePath());
  // The one subfolder created above is the whole content, so exactly one row is expected.
  ASSERT_EQ(e.dirCopierRév.ListCount(), 1);
  EXPECT_TRUE(e.dirCopierRév.List(0).endsWith("CM2"));
  e.Drive1.setDrive(QStringLiteral("c:"));
  EXPECT_EQ(e.dirCopierRév.Path(), installation);
  // The folder goes while the setting still names it: choosing a: must then fail and leave the
  // chooser on the install folder reached just before.
  QDir(path("disquette")).removeRecursively();
  e.Drive1.setDrive(QStringLiteral("a:"));
  EXPECT_EQ(e.dirCopierRév.Path(), installation);
  // Comparing the whole list also proves that the two successful drive changes showed no message.
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Périphérique non disponible.")});
  // The floppy folder is a setting of the platform, not of the form, so it would outlive this test
  // and show the drive list in the next ones.
  platform::setFloppyFolder({});
}

TEST_F(PourEnseignantTest, TheHelpOfTheComposingFrame) {
  espace().imaInfoCré.Click();
  EXPECT_EQ(titles(), QStringList{"PLUS D'INFOS"});
  EXPECT_EQ(texts().back(),
            QString::fromUtf8("> Fenêtre bleue :\n   - un click sélectionne l'exercice\n   - un double click, sélectionne "
                              "l'exercice ET l'affiche entièrement.\n\n> Fenêtre blanche :\n   - un click supprime "
                              "l'exercice sélectionné\n\n> Fenêtre jaune :\n   - écrivez-y le nom de la nouvelle "
                              "révision et validez avec ENTREE.\n\n"));
}

TEST_F(PourEnseignantTest, TheEditorEntryHandsAnEmptyComposition) {
  // Leftovers of an earlier composition, which the entry has to clear before it hands over.
  état().ListeExercices = QStringList{"1£a£", "2£b£"};
  état().NbExercices = 2;
  espace().lblChoix_MouseUp(1, platform::vbLeftButton);
  EXPECT_EQ(passages_, std::vector<Suite>{Suite::EntrExer});
  // An empty composition is a list holding one empty string, not a list without elements, while
  // the count is 0.
  EXPECT_EQ(état().ListeExercices, QStringList{QString()});
  EXPECT_EQ(état().NbExercices, 0);
}

TEST_F(PourEnseignantTest, AClassWithoutRevisions) {
  espace().lblChoix_MouseUp(5, platform::vbLeftButton);
  EXPECT_FALSE(espace().fraSuppRév.Visible());
  EXPECT_EQ(texts().back(), QString::fromUtf8("Aucune révision n'a été créée dans < CM1 >."));
  // The answer is queued before the click, since the correction entry asks its question while the
  // click is being handled.
  boxes().answer(platform::vbNo);
  espace().lblChoix_MouseUp(4, platform::vbLeftButton);
  EXPECT_FALSE(espace().fraCorrRév.Visible());
  espace().lblChoix_MouseUp(8, platform::vbLeftButton);
  // Unlike deletion, reordering opens its frame even when there is nothing to list.
  EXPECT_TRUE(espace().fraChangerOrdreEx.Visible());
  EXPECT_EQ(espace().lstRévChangerOrdreEx.ListCount(), 0);
}

TEST_F(PourEnseignantTest, ComposingRefusesTheUntouchedProposalThenWritesTheNewRevision) {
  revision("Verbes", 2);
  espace().lblChoix_MouseUp(9, platform::vbLeftButton);
  ASSERT_TRUE(espace().fraCré.Visible());
  espace().lstRévCré.setListIndex(0);
  // Each choice counts as a click and adds the line, even when the row is the one already chosen,
  // so two calls give two copies.
  espace().lstExCré.setListIndex(1);
  espace().lstExCré.setListIndex(1);
  ASSERT_EQ(espace().lstNewCré.ListCount(), 2);   // the same line twice
  // A double click answered No takes back the line its first click added.
  espace().lstExCré.setListIndex(0);
  // The single click has brought the white list to three lines; No must bring it back to two.
  boxes().answer(platform::vbNo);
  espace().lstExCré.DblClick();
  EXPECT_EQ(titles().back(), "Voulez-vous cet exercice?");
  ASSERT_EQ(espace().lstNewCré.ListCount(), 2);
  // Key 13 is Enter. KeyPress takes a variable, which is set to 13 again before the second press
  // so as not to depend on what the first left in it.
  int entrée = 13;
  espace().txtNewCré.KeyPress(entrée);
  EXPECT_TRUE(texts().back().startsWith("Ce nom ne peut pas servir de nom de révision."));
  // The spaces around the name must be trimmed: the file checked below is "Verbes bis.rvt".
  espace().txtNewCré.setText(QString::fromUtf8(" Verbes bis "));
  entrée = 13;
  espace().txtNewCré.KeyPress(entrée);
  // The first line counts the exercises, then each follows on its own line. Row 1 is the second
  // exercise, hence "Verbes 2" twice; byte A3 is the pound sign in the file's encoding.
  EXPECT_EQ(read("résultats/CM1/Verbes bis.rvt"), " 2 \r\n9\xa3Verbes 2\xa3\r\n9\xa3Verbes 2\xa3\r\n");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Votre nouvelle révision vient d'être enregistrée sous le nom :\n\nVerbes bis"));
  EXPECT_FALSE(espace().fraCré.Visible());
}

TEST_F(PourEnseignantTest, TheViewerShowsHidesAndSurvivesAVanishedFile) {
  write("résultats/CM1/Nature.rvt", " 1 \r\n3\xa3N\xa3Le ciel.\xa3noms\xa3 0\xa3\r\n");
  write("résultats/CM1/Perdue.rvt", " 1 \r\n3\xa3N\xa3Le ciel.\xa3noms\xa3 0\xa3\r\n");
  VoirRév v;
  v.Load();
  // The test does not rely on the order of the titles: with two rows, the other one is always 1 -
  // nature.
  const int nature = v.lstTitresRév.List(0) == "Nature" ? 0 : 1;
  v.lstTitresRév.setListIndex(nature);
  EXPECT_TRUE(v.txtAffRév.Visible());
  const QString montré = v.txtAffRév.Text();
  EXPECT_TRUE(montré.contains("NATURE DES MOTS "));
  v.lstTitresRév.setListIndex(1 - nature);   // a second click hides
  EXPECT_FALSE(v.txtAffRév.Visible());
  // The file is removed after the titles were listed, so its row can still be chosen.
  QFile::remove(path("résultats/CM1/Perdue.rvt"));
  v.lstTitresRév.setListIndex(-1);
  v.lstTitresRév.setListIndex(1 - nature);
  EXPECT_EQ(texts().back(), QString::fromUtf8("Le fichier de données est inutilisable."));
  // A failed reading leaves the text of the revision shown before, not a blank or half-filled box.
  EXPECT_EQ(v.txtAffRév.Text(), montré);
  // The printed text is made from the displayed one: the title comes first, and a line of 89
  // dashes stands alone further down.
  EXPECT_EQ(TexteÀImprimer(montré).split("\r\n").first(), "Nature");
  EXPECT_TRUE(TexteÀImprimer(montré).contains("\r\n" + QString(89, u'-') + "\r\n"));
}

} // namespace
} // namespace revision::test
