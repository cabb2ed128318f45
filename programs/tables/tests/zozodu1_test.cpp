// The start form: the start record, the settings record, the greeting, the
// teacher's code box.
#include "tables_fixture.h"

#include "platform/keys.h"

namespace tables::test {
namespace {

using Zozodu1Test = TablesTest;

// The record's fields are cut at "/": suite word, name, code, one more field, then the class
// folder. The results path is not in the record: it comes out as the folder plus the pupil's name.
TEST_F(Zozodu1Test, AStartRecordGivesThePupilAndTheClass) {
  Zozodu1& f = démarre(record());
  const Etat& e = état();
  EXPECT_EQ(e.départ.record.pupilName, "LEA");
  EXPECT_EQ(e.départ.record.pupilCode, "1234");
  EXPECT_EQ(e.CheminClasse, classe());
  EXPECT_EQ(e.ClasseActive, "CM1");
  EXPECT_EQ(e.départ.resultsPath, classe() + "\\LEA.res");
  EXPECT_EQ(f.lblTitre2.Caption(), "Progression normale");
  // démarre only loads the form, so the activation is run by hand before the greeting is read.
  f.Form_Activate();
  EXPECT_EQ(f.picVersTravail.Caption(), "   LEA,  clique ici.   ");
  EXPECT_TRUE(platform::Clipboard::GetText().isEmpty());
}

// Only the first field differs from a good record, so the refusal rests on that word alone.
TEST_F(Zozodu1Test, ARecordWithoutTheSuiteWordEndsTheProgram) {
  démarre(QStringLiteral("Autre/LEA/1234/0/") + classe() + QStringLiteral("/bidon/bidon/"));
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(titles(), QStringList{"IMPOSSIBLE DE LANCER CET EXERCICE"});
}

TEST_F(Zozodu1Test, ASettingsRecordOpensTheTeachersAreaAndGoesBackToTheLauncher) {
  // The answer must be scripted before démarre, because the teacher's area opens during the load
  // itself; unloading it lets the start-up go on.
  modals().on("PourEnseignant", [](platform::Form& f) { f.Unload(); });
  démarre(QStringLiteral("PARAMVT$") + classe());
  EXPECT_EQ(modals().shownModal, QStringList{"PourEnseignant"});
  EXPECT_EQ(état().ModeParamètres, 1);
  // The record handed back has an empty name and code, since no pupil was involved.
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo///0/" + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
  // The choices file now exists with its default line, although the area was closed without
  // choosing.
  EXPECT_EQ(read("résultats/CM1/ChoixProf.tbl"), " 0/ 0/0/0/0/0/0/0/0/0/\r\n");
}

TEST_F(Zozodu1Test, TheInformationMenuOpensThePageOfTheCourse) {
  modals().on("Infos", [](platform::Form& f) { f.Unload(); });
  Zozodu1& f = démarre(record());
  f.mnuInfos.Click();
  EXPECT_EQ(modals().shownModal, QStringList{"Infos"});
  EXPECT_EQ(état().ChoixInfos, 1);
}

// Types a text and Enter in the code box.
void tape(Zozodu1& f, const QString& texte) {
  for (QChar c : texte) {
    // The handler may change the key through k, so the character appended below is read from k
    // after the call.
    int k = c.unicode();
    f.txtEcrisCode_KeyPress(k);
    f.txtEcrisCode.setText(f.txtEcrisCode.Text() + QChar(k));
  }
  int entrée = 13;
  f.txtEcrisCode_KeyPress(entrée);
}

TEST_F(Zozodu1Test, TheTeachersCodeOpensTheAreaAndThreeWrongOnesEndTheProgram) {
  modals().on("PourEnseignant", [](platform::Form& f) { f.Unload(); });
  Zozodu1& f = démarre(record());
  f.mnuEnseignant_Click();
  tape(f, QStringLiteral("prof"));   // letters arrive in capitals
  EXPECT_EQ(modals().shownModal, QStringList{"PourEnseignant"});
  // Three wrong codes give three boxes and the program still runs. The fourth entry ends it even
  // with the right code, so the limit is tested before the code is compared.
  for (int essai = 0; essai < 3; ++essai)
    tape(f, QStringLiteral("NON"));
  EXPECT_EQ(texts(), QStringList(3, "Code secret non valable."));
  EXPECT_FALSE(platform::endRequested());
  tape(f, QStringLiteral("PROF"));
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(titles().last(), QString::fromUtf8("Nombre d'essais limité à 3. Le logiciel va s'arrêter."));
}

TEST_F(Zozodu1Test, AMissingResultsFileIsReportedAtTheGreetingsClick) {
  // No file was written for ZOE. The list holds one box in all, and the file is still absent
  // afterwards: the click reports the lack and does not create it.
  Zozodu1& f = démarre(QStringLiteral("Vantelo/ZOE/1/0/") + classe() + QStringLiteral("/bidon/bidon/"));
  f.picVersTravail_Click();
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8(
                         "Une erreur a été détectée qui empêche le bon fonctionnement du logiciel.\n\n"
                         "Le fichier de résultats de l'élève n'a pas été trouvé. Il s'agit de :\n") +
                     classe() + "\\ZOE.res"});
  EXPECT_FALSE(exists("résultats/CM1/ZOE.res"));
}

} // namespace
} // namespace tables::test
