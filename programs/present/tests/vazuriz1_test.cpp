// The start form: the start record, the tense list and the imposed work,
// the class settings, and a start without the program's files.
#include "present_fixture.h"

#include "pourenseign.h"

#include "choixex.h"
#include "choixprof.h"

#include "items/vaziruv.h"

#include "common/ecrans.h"
#include "common/programmes.h"

namespace present::test {
namespace {

// The tests put or remove class files before démarre, because the start itself already reads the
// settings and the catalogue.
class Départ : public PresentTest {};

TEST_F(Départ, APupilGetsTheTenseListAndTheDefaultSettings) {
  Vazuriz1& v = démarre(recordDuLanceur());
  Module& m = module();
  EXPECT_EQ(m.NomElève(), QStringLiteral("LEA"));
  EXPECT_EQ(m.départ.resultsPath, classe() + QStringLiteral("\\LEA.res"));
  EXPECT_EQ(v.Caption(), QStringLiteral("VAZIRUV - 1 - Accueil"));
  EXPECT_EQ(v.fraChoiTemp.Caption(), QStringLiteral("LEA, quel temps veux-tu étudier?"));
  EXPECT_TRUE(v.fraChoiTemp.Visible());
  EXPECT_FALSE(v.lblCmdVersTravail.Visible());
  EXPECT_FALSE(v.fraOstrevi.Visible());
  // Entries count from 0: the present, then the four other tenses the subtitle mentions. ASSERT
  // ends the test on a wrong count, so List() is not asked for an entry that does not exist.
  ASSERT_EQ(v.lstChoiTemp.ListCount(), 5);
  EXPECT_EQ(v.lstChoiTemp.List(0), QStringLiteral("PRESENT"));
  EXPECT_EQ(v.lstChoiTemp.List(3), QStringLiteral("PASSE COMPOSE"));
  EXPECT_EQ(v.lblSousTitre.Caption(),
            QString::fromUtf8("Etude des verbes les plus courants du présent\net de 4 autres temps de l'indicatif"));
  // A missing settings file is written with the defaults.
  EXPECT_EQ(read("CM1/choixprof.pre"),
            " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 20 \r\n 20 \r\n 5 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
            " 0 \r\n 0 \r\n 20 \r\n 80 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
  // The leave question covers the tense list; NON gives it back.
  v.leave.ask(2);
  // Asking the leave question must hide the list, and NON must undo exactly that: the list comes
  // back and the question's frame goes.
  EXPECT_FALSE(v.fraChoiTemp.Visible());
  v.leave.cmdQuitNon.Click();
  EXPECT_TRUE(v.fraChoiTemp.Visible());
  EXPECT_FALSE(v.leave.FraConfirme.Visible());
  // Keys in the tense list choose nothing.
  int k = 'a';
  // The handler receives the key by reference and sets it to 0, which cancels the keystroke in the
  // Visual Basic convention.
  v.lstChoiTemp.KeyPress(k);
  EXPECT_EQ(k, 0);
}

TEST_F(Départ, AShortSettingsFileKeepsWhatItHoldsAndIsCompleted) {
  // Ten of the 23 values are given. The sixth is MaxPhrasesEx (15), the ninth TempsImposé (2) and
  // the tenth SérieImposée (3).
  write("CM1/choixprof.pre", " 0 \r\n 0 \r\n 0 \r\n 1 \r\n 1 \r\n 15 \r\n 18 \r\n 4 \r\n 2 \r\n 3 \r\n");
  démarre(recordDuLanceur());
  const ChoixProfVazuriz& c = module().choix;
  EXPECT_EQ(c.DroitRefaire, 1);
  EXPECT_EQ(c.MaxPhrasesEx, 15);
  EXPECT_EQ(c.TempsImposé, 2);
  EXPECT_EQ(c.SérieImposée, 3);
  // This value lies beyond the ten given, at the nineteenth place, so it must come from the
  // defaults.
  EXPECT_EQ(c.PourCentOstrevi, 80);
  // The ten values are kept byte for byte, and the eleventh line is the first one added from the
  // defaults.
  EXPECT_TRUE(read("CM1/choixprof.pre").startsWith(" 0 \r\n 0 \r\n 0 \r\n 1 \r\n 1 \r\n 15 \r\n 18 \r\n 4 \r\n 2 \r\n 3 \r\n 0 \r\n"));
  EXPECT_EQ(read("CM1/choixprof.pre").count("\r\n"), 23);
}

TEST_F(Départ, AnImposedSeriesIsNamedAndOpensOnlyWhenNotDone) {
  // The ninth and tenth values, 2 and 2, impose the second series of FUTUR, the one the subtitle
  // names below.
  write("CM1/choixprof.pre", " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 20 \r\n 20 \r\n 5 \r\n 2 \r\n 2 \r\n 0 \r\n 0 \r\n 0 \r\n"
                             " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 20 \r\n 80 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
  // The status line has 100 letters, one for each slot. The 31 leading A fill slots 0 to 30, so M
  // lands in slot 31, the second series of FUTUR. M stands for 10/20, hence a series already done.
  write("CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nVAZIRUV\r\n" + QByteArray(31, 'A') + 'M' + QByteArray(68, 'A') + "\r\n");
  Vazuriz1& v = démarre(recordDuLanceur());
  EXPECT_FALSE(v.fraChoiTemp.Visible());
  EXPECT_TRUE(v.lblCmdVersTravail.Visible());
  EXPECT_EQ(v.lblCmdVersTravail.Caption(), QStringLiteral("    LEA, clique ici...    "));
  EXPECT_EQ(v.lblSousTitre.Caption(), QStringLiteral("Exercice imposé : FUTUR : Aller faire venir"));
  // The click must answer with a message and open nothing, which the last check confirms: no next
  // screen has been named.
  v.lblCmdVersTravail_Click();
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Tu as déjà fait cet exercice.\n\nInutile de le refaire.")});
  // NON after the return question brings back the start label, not the tense list.
  v.leave.ask(4);
  v.leave.cmdQuitNon.Click();
  EXPECT_TRUE(v.lblCmdVersTravail.Visible());
  EXPECT_FALSE(v.fraChoiTemp.Visible());
  EXPECT_FALSE(common::écranNommé());
}

TEST_F(Départ, AnImposedSeriesTheCatalogueLacksIsSaid) {
  // Tense 2 exists but series 14 does not, so the message can still name FUTUR beside the missing
  // number.
  write("CM1/choixprof.pre", " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 20 \r\n 20 \r\n 5 \r\n 2 \r\n 14 \r\n 0 \r\n 0 \r\n 0 \r\n"
                             " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 20 \r\n 80 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
  Vazuriz1& v = démarre(recordDuLanceur());
  // The message appears during the start, without a click. The size is asserted first because
  // texts()[0] needs at least one entry.
  ASSERT_EQ(texts().size(), 1);
  EXPECT_EQ(texts()[0], QString::fromUtf8("Le fichier « systeme.pre » n'a pas de série 14 pour le temps FUTUR.\n\n"
                                          "L'exercice ne peut pas continuer."));
  EXPECT_EQ(v.lblSousTitre.Caption(), QString::fromUtf8("L'exercice imposé n'existe pas : FUTUR, série 14"));
}

TEST_F(Départ, WithoutItsCatalogueTheProgramSaysSoAndEnds) {
  // The catalogue has to go before démarre; the start then shows one message and asks the program
  // to end.
  QFile::remove(path("systeme.pre"));
  démarre(recordDuLanceur());
  EXPECT_EQ(titles(), QStringList{"IMPOSSIBLE DE LANCER CET EXERCICE"});
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Un fichier du logiciel est absent ou abîmé (systeme.gen ou "
                                                   "systeme.pre).\n\nLe logiciel ne peut pas démarrer.")});
  EXPECT_TRUE(platform::endRequested());
}

TEST_F(Départ, ASettingsRecordOpensTheTeachersAreaWhoseLeaveGivesTheLauncherTheClass) {
  // The script must be set up before démarre, because the teacher's form is shown modally during
  // the start. It closes the form through its exit picture; the cast relies on the name
  // "PourEnseign" belonging to that type.
  platform::ModalScript modales;
  modales.on(QStringLiteral("PourEnseign"), [](platform::Form& f) { static_cast<PourEnseign&>(f).imaSortie_Click(); });
  démarre(QStringLiteral("PARAMVT$") + classe());
  EXPECT_EQ(modales.shownModal, QStringList{"PourEnseign"});
  // The class folder travels to the launcher on the clipboard, between a fixed head and a fixed
  // tail, and the launcher is started to read it.
  EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Vantelo///0/") + classe() + QStringLiteral("/bidon/bidon/"));
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
}

// ---- the series choice -----------------------------------------------------------

TEST(Statuts, EachLetterHasItsText) {
  // A and B are marks without a score. The scores checked here count up from C as 0: L is 9, O is
  // 12 and W is 20.
  EXPECT_EQ(TexteStatut(u'A'), QStringLiteral("> Pas fait"));
  EXPECT_EQ(TexteStatut(u'B'), QStringLiteral("> A faire absolument"));
  EXPECT_EQ(TexteStatut(u'O'), QStringLiteral("> FAIT  12/20)"));
  EXPECT_EQ(TexteStatut(u'L'), QStringLiteral("> FAIT  9/20) > A refaire"));
  EXPECT_EQ(TexteStatut(u'W'), QStringLiteral("> FAIT  20/20)"));
  // The score is read back from the displayed text, with one digit or two; a text without a score
  // gives -1.
  EXPECT_EQ(ScoreDuStatut(QStringLiteral("> FAIT  20/20)")), 20);
  EXPECT_EQ(ScoreDuStatut(QStringLiteral("> FAIT  7/20) > A refaire")), 7);
  EXPECT_EQ(ScoreDuStatut(QString::fromUtf8("> Test de départ fait")), -1);
}

class Choix : public PresentTest {
protected:
  // Fills the shared module first, then builds and shows the form on it. A second call replaces
  // the form held in choix_, so a reference returned by an earlier call must not be used
  // afterwards.
  ChoixEx& ouvre(const QString& temps, const QString& item) {
    Module& m = module();
    m.TempsChoisi = temps;
    m.ProgrèsVazuriz() = item;
    choix_ = std::make_unique<ChoixEx>();
    choix_->Show();
    choix_->Form_Activate();
    return *choix_;
  }
  void TearDown() override {
    // The form goes before the fixture is torn down. The named screen outlives a form, so it is
    // forgotten here; otherwise a later check that no screen is named could fail.
    choix_.reset();
    common::oublieÉcranNommé();
    PresentTest::TearDown();
  }
  std::unique_ptr<ChoixEx> choix_;
};

TEST_F(Choix, ThePresentProposesTheStartTestUntilItIsDone) {
  ChoixEx& c = ouvre(QStringLiteral("PRESENT"), items::vaziruv::nouveau());
  EXPECT_TRUE(c.fraTestFait.Visible());
  EXPECT_FALSE(c.fraChoixEx.Visible());
  EXPECT_EQ(c.lblTestFait.Caption(), QString::fromUtf8("Au début, VAZIRUV propose un test de départ.\nIl est vivement "
                                                       "conseillé de le faire.\nVeux-tu le faire ?"));
  c.lblcmdNonTestFait_Click();
  EXPECT_EQ(c.lstMess.List(0), QStringLiteral("> A faire absolument"));
  EXPECT_EQ(c.lstTitres.List(1), QString::fromUtf8("Le verbe être"));
  EXPECT_TRUE(c.lblExplic.Visible());

  QString fait = items::vaziruv::nouveau();
  // In slot 0 the letter B means that the start test is done, whereas TexteStatut turns a B into
  // "A faire absolument".
  fait[0] = u'B';
  ChoixEx& d = ouvre(QStringLiteral("PRESENT"), fait);
  EXPECT_TRUE(d.fraChoixEx.Visible());
  EXPECT_EQ(d.lstMess.List(0), QString::fromUtf8("> Test de départ fait"));
}

TEST_F(Choix, ASeriesDoneAbove14AsksBeforeItIsDoneAgain) {
  QString item = items::vaziruv::nouveau();
  // FUTUR starts at slot 30. W is 20/20 and Q is 14/20, which puts one series above the limit and
  // one exactly on it.
  item[30] = u'W';
  item[31] = u'Q';
  ChoixEx& c = ouvre(QStringLiteral("FUTUR"), item);
  EXPECT_EQ(c.lblTempChoi.Caption(), QStringLiteral("TEMPS CHOISI\nFUTUR"));
  EXPECT_EQ(c.lstMess.List(0), QStringLiteral("> FAIT  20/20)"));
  // The answer is prepared before the selection, since choosing the line shows the question at
  // once.
  boxes().answer(platform::vbCancel);
  c.lstTitres.setListIndex(0);
  EXPECT_EQ(titles(), QStringList{"SERIE DEJA FAITE"});
  // Cancel leaves the form loaded and names no next screen, so the pupil can choose again.
  EXPECT_TRUE(c.isLoaded());
  EXPECT_FALSE(common::écranNommé());
  // 14 asks nothing.
  c.lstTitres.setListIndex(1);
  EXPECT_EQ(titles().size(), 1);
  EXPECT_EQ(module().NumSérie, 2);
  EXPECT_EQ(module().TitreSérie, QStringLiteral("Aller faire venir"));
  EXPECT_TRUE(common::écranNommé());
}

} // namespace
} // namespace present::test

namespace present::test {
namespace {

// The grid and the teacher's direct access both start the executable
// "present" of the suite folder, and the viewer's word leads to the key.
TEST(Registre, BothRoadsStartThisProgram) {
  // Looking up by name and by executable must return the same entry, so the pointers are compared.
  // ASSERT guards the dereferences that follow.
  const common::Programme* p = common::programmeNommé(QStringLiteral("Dozozor"));
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p->exécutable, "present");
  EXPECT_EQ(common::programmeDeLExécutable(QStringLiteral("present")), p);
  EXPECT_TRUE(common::programmesEnAccèsDirect().contains(p));
  // The same word heads this program's section in a pupil's results file.
  EXPECT_STREQ(p->clés[0].clé, "VAZIRUV");
  EXPECT_STREQ(p->motListe, "present");
  EXPECT_STREQ(p->motConcours, "présent");
  EXPECT_TRUE(QFile::exists(QStringLiteral(SUITE_DIR "/present")));
}

} // namespace
} // namespace present::test
