// The start form: its two start paths, the start-up's failures, the
// greeting, the teacher's code box and the leave paths.
#include "revision_fixture.h"

#include "platform/process.h"

namespace revision::test {
namespace {

using Revisio1Test = RevisionTest;

TEST_F(Revisio1Test, APupilIsGreetedWithTheClassPrepared) {
  // Fields are parted by slashes, and the second one, Verbes, is the name that lblImposer must
  // show below.
  write("résultats/CM1/ChoixProf.rev", " 1/Verbes/ 1/ 1/ 0/ 0/ 0/\r\n");
  // The file gives the results root a second class folder beside the fixture's CM1, hence the
  // NbClasses of 2.
  write("résultats/CE2/x.rec", "");
  Revisio1& f = démarre(record());
  // The start-up empties the clipboard once it has taken the record, so the same record cannot
  // serve twice.
  EXPECT_EQ(platform::Clipboard::GetText(), "");
  EXPECT_EQ(f.lblCmdVersTravail.Caption(), "   LEA,  clique ici.   ");
  EXPECT_TRUE(f.lblCmdVersTravail.Visible());
  EXPECT_DOUBLE_EQ(f.lblCmdVersTravail.Top(), f.lblImposer.Top() + 2 * f.lblImposer.Height());
  EXPECT_EQ(f.lblImposer.Caption(),
            QString::fromUtf8("Révision à faire : Verbes. Sauf pour les travaux personnalisés."));
  // The values come from record(), "Vantelo/LEA/1234/0/<class path>/bidon/bidon/": LEA and 1234
  // are its second and third fields, CM1 is the last folder of the path and the results root is
  // the folder above it.
  const Etat& e = état();
  EXPECT_EQ(e.NomElv, "LEA");
  EXPECT_EQ(e.CodeElv, "1234");
  EXPECT_EQ(e.ClasseEnCours, "CM1");
  EXPECT_EQ(e.RacineRésultats, platform::suitePath(path("résultats")));
  EXPECT_EQ(e.NbClasses, 2);
  // PROF is the first line of the systeme.gen that the fixture writes.
  EXPECT_EQ(e.CodeEnseignant, "PROF");
  EXPECT_EQ(e.AccèsDirect, 0);
  // The start-up itself creates this file, since the fixture writes none. lignesDe counts line
  // ends, so a last line without one would not be counted.
  EXPECT_EQ(lignesDe("résultats/CM1/TtesFautes.rev"), 1021);
  EXPECT_EQ(f.lblVersion.Caption().left(11), "Version du ");
  EXPECT_TRUE(boxes().shown().empty());
  // Nothing is handed over yet: the form waits for the pupil's click on the label.
  EXPECT_TRUE(passages_.empty());
}

TEST_F(Revisio1Test, ASettingsRecordOpensTheTeachersAreaAndGoesBack) {
  write("résultats/CM1/ChoixProf.rev", " 0// 1/ 0/ 0/ 0/ 0/\r\n");
  // A settings record is the prefix with the class path right behind it, without pupil or code.
  // The hand-over is only recorded and returns at once, so the way back has already run when
  // démarre returns.
  démarre("PARAMVT$" + classe());
  EXPECT_EQ(passages_, std::vector<Suite>{Suite::PourEnseignant});
  EXPECT_EQ(état().AccèsDirect, 1);
  EXPECT_EQ(état().ClasseEnCours, "CM1");
  EXPECT_EQ(état().ImpressionPermise, 1);
  EXPECT_FALSE(exists("résultats/CM1/TtesFautes.rev"));
  // The record given back has empty name and code fields, as no pupil took part.
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo///0/" + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
}

// The start record is checked before anything of the class is read or
// created: an empty clipboard creates no statistics file anywhere.
TEST_F(Revisio1Test, AWrongStartRecordEndsTheProgramBeforeAnyFile) {
  // An empty clipboard, another program's name in the first field, and ".." in the place of the
  // pupil's name.
  for (const QString& texte : {QString(), QStringLiteral("Autre/LEA/1234/0/") + classe() + "/bidon/bidon/",
                               "Vantelo/../1234/0/" + classe() + "/bidon/bidon/"}) {
    // The end request and the recorded boxes outlive a start. Without these resets the second text
    // could pass on the first one's end request, and its titles would be two instead of one.
    platform::resetEndRequest();
    boxes().clearShown();
    démarre(texte);
    EXPECT_EQ(titles(), QStringList{"IMPOSSIBLE DE LANCER CET EXERCICE"}) << texte.toStdString();
    EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Cet exercice n'a pas démarré de manière correcte.")});
    EXPECT_TRUE(platform::endRequested());
  }
  EXPECT_FALSE(exists("résultats/CM1/TtesFautes.rev"));
  EXPECT_FALSE(exists("TtesFautes.rev"));
  // A file name built on an empty class path would begin with the slash and land here.
  EXPECT_FALSE(QFile::exists("/TtesFautes.rev"));
}

TEST_F(Revisio1Test, AnEmptyChoicesFileShowsItsBoxAndNoStartLabel) {
  // An empty file differs from a missing one: the tests that write no ChoixProf.rev start without
  // a box and do get the start label.
  write("résultats/CM1/ChoixProf.rev", "");
  Revisio1& f = démarre(record());
  EXPECT_EQ(titles(), QStringList{"ERREUR"});
  EXPECT_FALSE(f.lblCmdVersTravail.Visible());
  EXPECT_FALSE(platform::endRequested());
}

TEST_F(Revisio1Test, AMissingSystemeRvtStopsTheStartUpSilently) {
  // The fixture has just written this file, so it must go before démarre, whose Load reads it.
  QFile::remove(path("systeme.rvt"));
  Revisio1& f = démarre(record());
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_FALSE(f.lblCmdVersTravail.Visible());
}

// The handler is called directly, so the widget inserts nothing and the text is appended by hand.
// The handler may change the key it is given, and a key set to 0 is dropped, as a real key press
// would be.
void tape(Revisio1& f, const QString& texte) {
  for (const QChar c : texte) {
    int k = c.unicode();
    f.txtEcrisCode_KeyPress(k);
    if (k)
      f.txtEcrisCode.setText(f.txtEcrisCode.Text() + QChar(k));
  }
  // The key has to be a variable because the handler can write to it. Enter submits the code and
  // is not added to the text.
  int entrée = 13;
  f.txtEcrisCode_KeyPress(entrée);
}

TEST_F(Revisio1Test, TheCodeBoxOpensTheTeachersAreaWithTheRightCode) {
  Revisio1& f = démarre(record());
  f.mnuEnseignant_Click();
  EXPECT_TRUE(f.fraCodS.Visible());
  EXPECT_EQ(f.txtEcrisCode.PasswordChar(), "*");
  // Small letters match the stored PROF, because the typed code is compared in capitals.
  tape(f, "prof");
  EXPECT_EQ(passages_, std::vector<Suite>{Suite::PourEnseignant});
  // AccèsDirect stays 0 here, while a settings record sets it to 1, though both ways lead to the
  // same area.
  EXPECT_EQ(état().AccèsDirect, 0);
  EXPECT_FALSE(f.fraCodS.Visible());
  EXPECT_TRUE(f.lblCmdVersTravail.Visible());
  EXPECT_FALSE(platform::endRequested());
}

TEST_F(Revisio1Test, ThreeWrongCodesThenTheNextEnterEndsTheProgram) {
  Revisio1& f = démarre(record());
  f.mnuEnseignant_Click();
  for (int i = 0; i < 3; ++i)
    tape(f, "faux");
  EXPECT_EQ(titles(), QStringList(3, "Code secret non valable."));
  EXPECT_FALSE(platform::endRequested());
  // Even the right code comes too late: the fourth Enter meets the limit before any comparison, so
  // no passage is recorded.
  tape(f, "prof");
  EXPECT_TRUE(passages_.empty());
  EXPECT_EQ(boxes().last().title, QString::fromUtf8("Nombre d'essais limité à 3. Le logiciel va s'arrêter."));
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Vous trouverez le code d'accès dans la documentation jointe au logiciel."));
  EXPECT_TRUE(platform::endRequested());
}

TEST_F(Revisio1Test, ACodeStoredInSmallLettersIsNeverAccepted) {
  // Only the first line differs from the fixture's file. It is written before démarre because the
  // start-up reads the code, and typed letters turned into capitals can then never equal "prof".
  write("systeme.gen", "prof\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
  Revisio1& f = démarre(record());
  f.mnuEnseignant_Click();
  tape(f, "prof");
  EXPECT_TRUE(passages_.empty());
  EXPECT_EQ(titles(), QStringList{"Code secret non valable."});
}

TEST_F(Revisio1Test, EscapeClosesTheCodeBox) {
  Revisio1& f = démarre(record());
  f.mnuEnseignant_Click();
  int échap = 27;
  f.txtEcrisCode_KeyPress(échap);
  EXPECT_FALSE(f.fraCodS.Visible());
  EXPECT_TRUE(f.lblCmdVersTravail.Visible());
}

struct Sortie {
  const char* nom;
  int bouton;   // 1 quit, 2 home page, 4 list of exercises
  const char* légende;
  // Whether RévFusionnées.rvt must be gone from the class folder after the exit.
  bool supprimeLaFusion;
  // Whether vantelo.exe must be started again on the way out.
  bool lanceLeLanceur;
};
void PrintTo(const Sortie& x, std::ostream* os) { *os << x.nom; }

class SortieTest : public RevisionTest, public ::testing::WithParamInterface<Sortie> {};

TEST_P(SortieTest, LeavesWithItsRecord) {
  const Sortie& s = GetParam();
  // The file has to exist beforehand, otherwise an exit that deletes it and one that keeps it
  // would look alike.
  write(QString::fromUtf8("résultats/CM1/RévFusionnées.rvt"), " 0 \r\n");
  Revisio1& f = démarre(record());
  platform::PictureBox& bouton = s.bouton == 1   ? f.leave.picQuitter
                                 : s.bouton == 2 ? f.leave.picRetDéb
                                                 : f.leave.picRetourEx;
  // The click only opens the confirmation and hides the start label; the exit itself waits for
  // cmdQuitOui.
  bouton.Click();
  EXPECT_TRUE(f.leave.FraConfirme.Visible());
  EXPECT_EQ(f.leave.FraConfirme.Caption(), QString::fromUtf8(s.légende));
  EXPECT_FALSE(f.lblCmdVersTravail.Visible());
  f.leave.cmdQuitOui.Click();
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(exists(QString::fromUtf8("résultats/CM1/RévFusionnées.rvt")), !s.supprimeLaFusion);
  EXPECT_EQ(starts_.started, s.lanceLeLanceur ? QStringList{"vantelo.exe"} : QStringList{});
  // Only the return to the list leaves a record, with 1 in the fourth field where the start record
  // had 0. The other exits leave the clipboard empty, as the start-up made it.
  EXPECT_EQ(platform::Clipboard::GetText(),
            s.bouton == 4 ? "Vantelo/LEA/1234/1/" + classe() + "/bidon/bidon/" : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Boutons, SortieTest,
    ::testing::Values(Sortie{"Quit", 1, "CONFIRMATION - Quitter Vantelo", true, false},
                      Sortie{"HomePage", 2, "CONFIRMATION - Retour au début", true, true},
                      Sortie{"ListOfExercises", 4, "CONFIRMATION - Retour à la liste d'exercices", false, true}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Revisio1Test, NoBringsTheStartLabelBack) {
  Revisio1& f = démarre(record());
  f.leave.picQuitter.Click();
  f.leave.cmdQuitNon.Click();
  EXPECT_FALSE(f.leave.FraConfirme.Visible());
  EXPECT_TRUE(f.lblCmdVersTravail.Visible());
  EXPECT_FALSE(platform::endRequested());
}

// The background and the icons of the title band, pixel for pixel as the
// whole sheet has them.
TEST_F(Revisio1Test, TheTitleScreenShowsItsCellsOfTheSheet) {
  Revisio1& f = démarre(record());
  const QImage écran = f.clientArea()->grab().toImage();
  const QImage planche(path("iconesvt.bmp"));
  // Without the sheet, the comparisons below would have nothing valid to compare with.
  ASSERT_FALSE(planche.isNull());
  EXPECT_EQ(écran.pixelColor(3, 3), planche.pixelColor(3, 258));
  // Images of different pixel formats can compare unequal even when they look the same, so both
  // sides are brought to RGB32.
  const auto montrée = [](platform::PictureBox& b) {
    return b.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  // The cell begins at column 102, row 284, and is 99 wide, so it ends at column 200. Equality
  // covers the size too: a picture box one pixel larger would fail.
  EXPECT_EQ(montrée(f.picIcone), planche.copy(102, 284, 99, 88).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(montrée(f.picIcone2), planche.copy(203, 284, 84, 88).convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace revision::test
