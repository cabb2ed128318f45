/*
 * Drives the AccèsDir form through its lists and click handlers, from the choice of a program to
 * its start. A successful start leaves a settings record with the class folder on the clipboard
 * and launches the executable; the fixture records starts and message boxes so that both can be
 * checked. Class folders must exist before the form is shown, since their number decides whether a
 * class has to be confirmed.
 */
#include "admin_fixture.h"

#include "admin/accesdir.h"

#include "common/records.h"

namespace vantelo::admin::test {
namespace {

class AccèsDirTest : public AdminTest {
protected:
  // Selects by caption, which sets off the form's reaction as a click would. A caption that is not
  // in lstLog selects nothing, and lstLog2 is not searched.
  static void choisit(AccèsDir& f, const QString& entrée) {
    for (int i = 0; i < f.lstLog.ListCount(); ++i)
      if (f.lstLog.List(i) == entrée)
        f.lstLog.setListIndex(i);
  }
};

TEST_F(AccèsDirTest, WithOneClassTheRecordNamesThatClassAndTheProgramStarts) {
  classes({"CM1"});
  AccèsDir f;
  f.Show();
  EXPECT_EQ(f.lstLog.ListCount(), 21);
  EXPECT_EQ(f.lstLog2.ListCount(), 8);
  choisit(f, "Dozozor");
  EXPECT_FALSE(f.dirAccèsDirect.Visible());
  EXPECT_TRUE(f.lblCmdLancer.Enabled());
  EXPECT_EQ(f.lblCmdLancer.Caption(), "Lancer < Dozozor >");
  // The caption shown and the program's internal word differ: "Dozozor" gives "present", from
  // which "present.exe" is started.
  EXPECT_EQ(f.LogicielChoisi, "present");
  f.lblCmdLancer_Click();
  EXPECT_EQ(starts_.started, QStringList({"present.exe"}));
  const QString record = platform::Clipboard::GetText();
  EXPECT_EQ(record, "PARAMVT$" + classe("CM1"));
  EXPECT_TRUE(common::isSettingsRecord(record));
  EXPECT_EQ(common::settingsClassFolder(record), classe("CM1"));
  EXPECT_EQ(module().DossierClasse, classe("CM1"));
  EXPECT_FALSE(f.isLoaded());
  EXPECT_TRUE(platform::endRequested());
  // The end request outlives the form, so it is cleared here to keep it from reaching later tests.
  platform::resetEndRequest();
}

TEST_F(AccèsDirTest, WithSeveralClassesTheClassMustBeConfirmedAfterEachProgramChoice) {
  classes({"CM1", "CM2"});
  AccèsDir f;
  f.Show();
  choisit(f, "Fimbrel");
  EXPECT_TRUE(f.dirAccèsDirect.Visible());
  EXPECT_FALSE(f.lblCmdLancer.Enabled());
  EXPECT_EQ(f.lblAccessibilité.Caption(), "Choisissez la classe où vos paramètres seront actifs.");

  // With nothing selected, "Classe OK" proposes the folder the list shows.
  boxes().answer(platform::vbCancel);
  f.lblClasseOk_Click();
  EXPECT_EQ(boxes().last().text, "La classe choisie est :\n\n" + module().RacineRésultats +
                                     "\n\nVérifiez bien que c'est un nom de classe et nom de groupe de classes.");
  EXPECT_FALSE(f.lblCmdLancer.Enabled());
  // The list gives full paths, hence the comparison on the ending rather than on the whole entry.
  for (int i = 0; i < f.dirAccèsDirect.ListCount(); ++i)
    if (f.dirAccèsDirect.List(i).endsWith("CM2"))
      f.dirAccèsDirect.setListIndex(i);
  boxes().answer(platform::vbOK);
  f.lblClasseOk_Click();
  EXPECT_TRUE(f.lblCmdLancer.Enabled());
  // A new program choice withdraws the confirmation given for Fimbrel, although CM2 is still the
  // folder selected.
  choisit(f, "Kerta");
  EXPECT_FALSE(f.lblCmdLancer.Enabled());

  // A missing program: the box, and the record stays for the next try.
  starts_.succeed = false;
  // Calling the handler directly works even though the label is disabled at this point; the record
  // still names CM2, chosen before Kerta.
  f.lblCmdLancer_Click();
  EXPECT_EQ(boxes().last().title, "EXERCICE ABSENT");
  EXPECT_EQ(boxes().last().text, "Désolé, mais en réalité, cet exercice est absent.");
  EXPECT_EQ(platform::Clipboard::GetText(), "PARAMVT$" + classe("CM2"));
  EXPECT_TRUE(f.fraLancer.Visible());
}

// The revision builder is started by the word the work-choice grid starts
// it by.
TEST_F(AccèsDirTest, TheRevisionBuilderStartsAsTheGridStartsIt) {
  classes({"CM1"});
  AccèsDir f;
  f.Show();
  choisit(f, "Vezuvevo");
  EXPECT_EQ(f.lblCmdLancer.Caption(), "Lancer < Vezuvevo >");
  f.lblCmdLancer_Click();
  EXPECT_EQ(starts_.started, QStringList({"revision.exe"}));
  platform::resetEndRequest();
}

TEST_F(AccèsDirTest, ReturnWritesNothing) {
  classes({"CM1"});
  // A known text is put on the clipboard first, so that any record written on the way out would
  // show.
  platform::Clipboard::SetText("rien");
  AccèsDir f;
  f.Show();
  choisit(f, "Gresk");
  f.lblCmdAnnuler_Click();
  EXPECT_FALSE(f.fraLancer.Visible());
  // Cancelling hides the launch frame but keeps the chosen program's word.
  EXPECT_EQ(f.LogicielChoisi, "gresk");
  f.lblCmdRetour_Click();
  EXPECT_EQ(platform::Clipboard::GetText(), "rien");
  EXPECT_TRUE(starts_.started.isEmpty());
}

} // namespace
} // namespace vantelo::admin::test
