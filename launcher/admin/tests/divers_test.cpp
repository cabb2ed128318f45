/*
 * Checks the form that switches the display mode, and that the administration pages open modally.
 * The mode lives in three places that must agree: the eighth line of systeme.gen,
 * module().RéglagesSuite and common::ModeAffichage, with the scaling ratios depending on it. One
 * click saves the new mode, applies it and closes the form.
 */
#include "admin_fixture.h"

#include "admin/admin.h"
#include "admin/divers.h"

#include "common/scaling.h"
#include "platform/form.h"

namespace vantelo::admin::test {
namespace {

class DiversTest : public AdminTest {
protected:
  void SetUp() override {
    AdminTest::SetUp();
    // The eighth line, here 0, is the display mode; the others must come through a save unchanged.
    write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\nVantelo2\r\n");
    // Loaded at once, so that memory and file agree before a form opens.
    LitSysGen(module().RéglagesSuite);
  }
  // The switch's caption when the form opens, then after one click.
  std::pair<QString, QString> bascule() {
    // The click unloads the form but the object lives until the end of the function, so its new
    // caption can still be read.
    Divers f;
    f.Show();
    const QString avant = f.lblCmdChanger.Caption();
    f.lblCmdChanger_Click();
    EXPECT_FALSE(f.isLoaded());
    return {avant, f.lblCmdChanger.Caption()};
  }
};

TEST_F(DiversTest, FromZeroTheSwitchGoesToTwoThenBackToOneNeverZero) {
  platform::Screen::set(12000, 7200, 15);   // a screen wider than the design
  // Mode 2 makes the horizontal ratio equal to RapportY, and going back to mode 1 must restore
  // this 1.25.
  common::RapportX = 1.25;
  EXPECT_EQ(bascule(), std::make_pair(QString("Modifier l'affichage"), QString("Recentrer l'affichage")));
  EXPECT_EQ(read("systeme.gen"), "PROF\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 2 \r\nVantelo2\r\n");
  EXPECT_EQ(common::ModeAffichage, 2);
  EXPECT_EQ(common::RapportX, common::RapportY);
  EXPECT_EQ(boxes().last().title, "C'est enregistré.");
  EXPECT_EQ(boxes().last().text, "Votre affichage sera décentré.");

  EXPECT_EQ(bascule(), std::make_pair(QString("Revenir à l'affichage d'origine"), QString("Décentrer l'affichage")));
  EXPECT_EQ(module().RéglagesSuite.ModeAffichage, 1);
  EXPECT_EQ(common::RapportX, 1.25);
  EXPECT_TRUE(read("systeme.gen").contains("\r\n 1 \r\nVantelo2"));
  EXPECT_EQ(boxes().last().text, "Votre affichage sera recentré.");

  // Settings 0 and 1 show the same caption.
  EXPECT_EQ(bascule().first, "Modifier l'affichage");
}

TEST_F(DiversTest, ReturnLeavesTheSettingsUntouchedAndAFailedSaveChangesNothing) {
  const QByteArray avant = read("systeme.gen");
  Divers f;
  f.Show();
  EXPECT_TRUE(f.fraConfigEcran.Visible());
  EXPECT_TRUE(f.lblConfigEcran.Caption().startsWith(
      "Les logiciels Vantelo sont conçus pour fonctionner avec les configurations d'écran suivantes :"));
  f.lblCmdRetour_Click();
  EXPECT_EQ(read("systeme.gen"), avant);
  EXPECT_TRUE(boxes().shown().empty());

  // systeme.gen held by another machine: nothing is said to be saved.
  platform::FileLock autre(path("systeme.gen"));
  f.Show();
  f.lblCmdChanger_Click();
  EXPECT_EQ(titles(), QStringList({"ERREUR D'ENREGISTREMENT"}));
  EXPECT_EQ(module().RéglagesSuite.ModeAffichage, 0);
  EXPECT_EQ(common::ModeAffichage, 0);
  EXPECT_EQ(read("systeme.gen"), avant);
}

TEST_F(DiversTest, TheHomePagesEntriesOpenTheAdministrationFormsModally) {
  // The pages must be registered before they can be opened by name.
  enregistrePagesAdmin();
  platform::ModalScript script;
  for (const auto& page : {pages().Infos, pages().Divers, pages().ToutFaireInfos, pages().OptAvan, pages().Concours})
    vantelo::ouvre(page);
  // This form is opened by its own function and not through a page name, yet must be modal like
  // the others.
  ouvreAccèsDir();
  EXPECT_EQ(script.shownModal,
            QStringList({"Infos", "Divers", "ToutFaireInfos", "OptAvan", "Concours", "AccèsDir"}));
}

} // namespace
} // namespace vantelo::admin::test
