// The teacher's parameters: imposing an exercise saved in both settings
// files or for the run only, the box ticked at opening, the refusals, a
// save that fails, the information of the right button, and the return to
// the launcher of a start by the settings record.
#include "daribolt_fixture.h"
#include "param.h"

#include <QDir>

namespace daribolt::test {
namespace {

// The button numbers the MouseDown handler receives, numbered as in Visual Basic.
constexpr int kGauche = 1, kDroit = 2;

class ParamTest : public DariboltTest {
protected:
  // Starts Daribolt on the first call only; later calls return the same form. A test that needs
  // its own ChoixProf.teb writes it before the first call.
  Teba1& accueil() {
    if (!accueil_)
      démarre(record());
    return *accueil_;
  }
  // The left button on the box, and the tick it then gives.
  static void coche(Param& p) {
    // The press comes before the change of value, as with a real click, so the handler still sees
    // the old tick.
    p.chkImposerEx_MouseDown(kGauche);
    p.chkImposerEx.setValue(p.chkImposerEx.Value() == 1 ? 0 : 1);
  }
  static void choisit(Param& p, int index) {
    // The index is set first, so that the click handler finds the new choice.
    p.lstEx.setListIndex(index);
    p.lstEx_Click();
  }
};

TEST_F(ParamTest, ImposingEncadrementAndSavingWritesBothFiles) {
  Teba1& a = accueil();
  Param p;
  p.Show();
  EXPECT_EQ(p.chkImposerEx.Value(), 0);
  EXPECT_FALSE(p.lstEx.Visible());
  coche(p);
  ASSERT_TRUE(p.lstEx.Visible());
  EXPECT_EQ(p.lstEx.ListCount(), 11);
  EXPECT_EQ(p.lstEx.List(1), "Addition et/ou soustraction d'une unité...");
  // List indexes start at 0 and exercise numbers at 1: index 2 is exercise 3, the first field of
  // ChoixProf.teb and the eighth line of systeme.teb below.
  choisit(p, 2);
  p.lblSauver_Click();
  EXPECT_EQ(texts(), QStringList{"Paramètre enregistré"});
  // Both files are compared whole, so the spaces around the numbers and the CRLF line ends count
  // too.
  EXPECT_EQ(read("CM1/ChoixProf.teb"), " 3/ 5/0/0/0/0/0/0/0/0/\r\n");
  EXPECT_EQ(read("systeme.teb"), " 5 \r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n 3 \r\n0\r\n0\r\n0\r\n");
  EXPECT_TRUE(a.lblImposerEx.Visible());
  EXPECT_EQ(a.lblImposerEx.Caption(), "Exercice imposé : Encadrement");
  EXPECT_FALSE(p.fraParam.Visible());
}

TEST_F(ParamTest, AClassWithAnImposedExerciseOpensTickedAndKeepsItOnSaving) {
  write("CM1/ChoixProf.teb", " 4/ 5/0/0/0/0/0/0/0/0/\r\n");
  Teba1& a = accueil();
  Param p;
  p.Show();
  EXPECT_EQ(p.chkImposerEx.Value(), 1);
  EXPECT_FALSE(p.lstEx.Visible());
  // Saved with no click in the list, which stays hidden: exercise 4 must come from what was
  // already imposed, not from the list's selection.
  p.lblSauver_Click();
  EXPECT_EQ(read("CM1/ChoixProf.teb"), " 4/ 5/0/0/0/0/0/0/0/0/\r\n");
  EXPECT_EQ(a.lblImposerEx.Caption(), "Exercice imposé : Ecriture en chiffres d'un nombre");
}

TEST_F(ParamTest, UntickingTakesTheExerciseAwayAtOnce) {
  write("CM1/ChoixProf.teb", " 4/ 5/0/0/0/0/0/0/0/0/\r\n");
  Teba1& a = accueil();
  Param p;
  p.Show();
  coche(p);
  // Checked before the save, because unticking alone must already clear the exercise in memory.
  EXPECT_EQ(module().ExerciceImposé, 0);
  p.lblSauver_Click();
  EXPECT_EQ(texts(), QStringList{"Il n'y a pas d'exercice imposé"});
  // Only the first field drops to 0; the 5 after it must survive the rewrite.
  EXPECT_EQ(read("CM1/ChoixProf.teb"), " 0/ 5/0/0/0/0/0/0/0/0/\r\n");
  EXPECT_FALSE(a.lblImposerEx.Visible());
}

TEST_F(ParamTest, ImposingWithoutSavingLastsForTheRunOnly) {
  Teba1& a = accueil();
  // Taken before the form opens, to prove at the end that the class file has not changed by a
  // byte.
  const QByteArray classeAvant = read("CM1/ChoixProf.teb");
  Param p;
  p.Show();
  coche(p);
  // The box is ticked but no exercise is chosen, so this first try is refused.
  p.lblNonSauver_Click();
  EXPECT_EQ(texts(), QStringList{"Il vous faut choisir un exercice à imposer aux élèves ou décocher la case "
                                 "<Imposer un exercice>"});
  choisit(p, 0);
  p.lblNonSauver_Click();
  // The messages accumulate and the refusal is still first in the list, hence last().
  EXPECT_EQ(texts().last(), "Exercice imposé activé");
  EXPECT_EQ(module().ExerciceImposé, 1);
  EXPECT_EQ(a.lblImposerEx.Caption(), "Exercice imposé : Classement de nombres");
  EXPECT_EQ(read("CM1/ChoixProf.teb"), classeAvant);
  EXPECT_EQ(read("systeme.teb"), kSystèmeTeb);
}

TEST_F(ParamTest, AFailedSaveDoesNotConfirm) {
  accueil();
  QFile::remove(path("CM1/ChoixProf.teb"));
  // A directory now bears the file's name, so it cannot be opened for writing; the subdirectory
  // keeps it from being empty, so a plain remove fails as well.
  ASSERT_TRUE(QDir(path("CM1")).mkpath("ChoixProf.teb/copie"));
  Param p;
  p.Show();
  coche(p);
  choisit(p, 2);
  p.lblSauver_Click();
  EXPECT_EQ(texts(), QStringList{"Impossible d'enregistrer ces paramètres."});
  // The panel stays open after the failure, whereas a successful save hides it.
  EXPECT_TRUE(p.fraParam.Visible());
}

TEST_F(ParamTest, TheRightButtonExplains) {
  accueil();
  Param p;
  p.Show();
  // The handler is called alone, without coche(), since a right click does not change the tick.
  p.chkImposerEx_MouseDown(kDroit);
  EXPECT_EQ(p.lblInfos.Caption(),
            "Vous pouvez imposer un exercice aux élèves.\n"
            "Une fois votre choix fait, vous avez 2 possibilités :\n"
            "   - soit vous enregistrez ce choix qui sera donc actif tant que vous ne le changerez pas.\n"
            "   - soit vous ne l'enregistrez pas et il sera actif tant qu'on ne sortira pas de Daribolt.\n\n"
            "Pour changer d'exercice imposé, décochez puis recochez la case <Imposer un exercice>.");
  EXPECT_FALSE(p.lstEx.Visible());
  EXPECT_EQ(module().ExerciceImposé, 0);
}

TEST_F(ParamTest, FromTheLauncherImposingWithoutSavingIsRefusedAndTheReturnHandsTheClassBack) {
  std::vector<QStringList> vus;
  // Registered before the start, because the form is shown during démarre() and the test can only
  // act on it from here.
  modals().on("Param", [&](platform::Form& f) {
    auto& p = dynamic_cast<Param&>(f);
    p.lblNonSauver_Click();
    p.imaRetour_Click();
  });
  const Teba1& a = démarre(QStringLiteral("PARAMVT$") + classe());
  EXPECT_EQ(titles(), QStringList{"COMMANDE INACCESSIBLE"});
  EXPECT_EQ(texts(), QStringList{"Cette commande n'est accessible que depuis le logiciel."});
  // The return leaves the launcher's record on the clipboard, with the class in it, before
  // vantelo.exe is started.
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo///0/" + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
  EXPECT_FALSE(a.isLoaded());
}

TEST_F(ParamTest, FromTheCodeBoxTheReturnOnlyCloses) {
  accueil();
  Param p;
  p.Show();
  p.imaRetour_Click();
  EXPECT_FALSE(p.isLoaded());
  EXPECT_TRUE(starts_.started.isEmpty());
  // accueil_ is already set, so this call looks at the same start form and does not start Daribolt
  // again.
  EXPECT_TRUE(accueil().isLoaded());
}

} // namespace
} // namespace daribolt::test
