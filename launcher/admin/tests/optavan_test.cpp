/*
 * Drives the advanced options form and checks its effects on disk and on the pages that read them:
 * class flags, launcher options, results folder, new classes, emptied classes and removed
 * programs. Handlers are mostly called directly, with folders picked first through clique and box
 * answers queued before the call that asks. Deletions are checked by listing what remains, so a
 * file removed by mistake shows up as well as one left behind. Refused input must leave the files,
 * and the settings held by module(), as they were.
 */
#include "admin_fixture.h"

#include "depart3.h"
#include "inscription.h"
#include "admin/optavan.h"
#include "paramname.h"

#include <QRegularExpression>

#include <unistd.h>

#include <memory>

namespace vantelo::admin::test {
namespace {

class OptAvanTest : public AdminTest {
protected:
  std::unique_ptr<OptAvan> ouvre() {
    auto f = std::make_unique<OptAvan>();
    f->Show();
    return f;
  }
  // The form with CM1 open to be emptied of the pupils DUPONT and LEA, the
  // next cmdVider_Click confirmed.
  std::unique_ptr<OptAvan> ouvreCM1ÀVider() {
    classes({"CM1"});
    for (const char* n : {"DUPONT", "LEA"})
      élève("CM1", n);
    auto f = ouvre();
    // Agrees to the warning that comes before the emptying mode opens; Cancel there would leave
    // the pupils' frame closed.
    boxes().answer(platform::vbOK);
    f->cmdViderTtesClasses_Click();
    clique(f->dirTsElv, "CM1");
    // A key handler may change the code it is given, so it needs a variable and not a constant.
    int entrée = 13;
    f->dirTsElv_KeyPress(entrée);
    // Stays queued for the caller's cmdVider_Click. A caller that raises another question first
    // would use it up there.
    boxes().answer(platform::vbYes);
    return f;
  }
  // In index order the buttons forbid registrations, allow them, permit changing class and forbid
  // it.
  static QList<bool> actifs(OptAvan& f) {
    QList<bool> a;
    for (int i = 0; i < 4; ++i)
      a << f.cmd4Boutons[i].Enabled();
    return a;
  }
};

// ---- the form and its list ----------------------------------------------------

TEST_F(OptAvanTest, ListEntriesOpenFramesWithTheLeftButtonAndExplainWithTheRight) {
  auto f = ouvre();
  EXPECT_EQ(f->lblCmdAutresFonctions.Count(), 5);
  EXPECT_EQ(f->cmd4Boutons.Count(), 4);
  f->CmdAutresFonctions_Click();
  EXPECT_TRUE(f->fraAutresFonctions.Visible());
  // The frame must reach down to the bottom edge of the last entry, index 4, or that entry would
  // be cut off.
  EXPECT_GE(f->fraAutresFonctions.Height(),
            f->lblCmdAutresFonctions[4].Top() + f->lblCmdAutresFonctions[4].Height());

  f->lblCmdAutresFonctions_MouseUp(1, platform::vbMiddleButton);
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_FALSE(f->fraKillLog.Visible());
  f->lblCmdAutresFonctions_MouseUp(1, platform::vbRightButton);
  EXPECT_EQ(boxes().last().text, "Cette fonction vous permettra de faire de la place sur votre disque dur.");
  EXPECT_EQ(boxes().last().style, platform::vbInformation);

  for (int entrée : {0, 2, 4})
    f->lblCmdAutresFonctions_MouseUp(entrée, platform::vbLeftButton);
  EXPECT_TRUE(f->fraArborescence.Visible());
  EXPECT_TRUE(f->fraImpElv.Visible());
  EXPECT_TRUE(f->fraChangerInterdire.Visible());
  EXPECT_EQ(f->lblConsigneChanger.Caption(), "Ouvrez la classe concernée.");

  // Every opening lays the entries and the buttons out once.
  f->lblCmdRetour_Click();
  EXPECT_FALSE(f->isLoaded());
  // The new form is built and shown before the assignment destroys the old one. Entries added
  // twice would show as a count above 5 or 4.
  f = ouvre();
  EXPECT_EQ(f->lblCmdAutresFonctions.Count(), 5);
  EXPECT_EQ(f->cmd4Boutons.Count(), 4);
  EXPECT_FALSE(f->fraChangerInterdire.Visible());
}

// The results lie by default in the suite's own folder, which the texts
// name as this edition has it.
TEST_F(OptAvanTest, TheTextsNameTheSuiteFolderAsTheResultsFolder) {
  auto f = ouvre();
  f->cmdClasses_Click();
  EXPECT_TRUE(f->lblInfCréClasses.Caption().contains(
      "\n\nSauf choix contraire de votre part, les répertoires des résultats se trouvent dans le "
      "répertoire de Vantelo, \"" + dir_.path() + "\".\n\n"))
      << f->lblInfCréClasses.Caption().toStdString();
  f->lblCmdAutresFonctions_MouseUp(3, platform::vbRightButton);
  EXPECT_TRUE(boxes().last().text.startsWith(
      "Par défaut, les résultats sont enregistrés dans le répertoire où Vantelo a été installé.\n"
      "Généralement, c'est dans < " + dir_.path() + " >.\n\n"))
      << boxes().last().text.toStdString();
  // Both texts are checked, the caption and the help box, since each names the folder on its own.
  for (const QString& texte : {f->lblInfCréClasses.Caption(), boxes().last().text})
    EXPECT_FALSE(texte.contains("Program Files")) << texte.toStdString();
}

// ---- class flags ----------------------------------------------------------------

TEST_F(OptAvanTest, RegistrationLockIsWrittenAsANumberAndTheSignInReadsIt) {
  classes({"CE2", "CM1"});
  auto f = ouvre();
  f->lblCmdAutresFonctions_MouseUp(4, platform::vbLeftButton);
  f->lblCmdClasseOK_Click();   // no folder clicked yet: nothing happens
  EXPECT_EQ(actifs(*f), QList<bool>({false, false, false, false}));

  clique(f->DirChanger, "CM1");
  f->lblCmdClasseOK_Click();
  EXPECT_EQ(f->lblConsigneChanger.Caption(),
            "Classe sélectionnée : " + classe("CM1") + "\nPour cette classe, il n'y a que 2 boutons actifs.");
  // Neither flag file exists, so both flags count as 0. Each pair of buttons then offers only the
  // one that would change something: 0 for the lock and 2 for the permission.
  EXPECT_EQ(actifs(*f), QList<bool>({true, false, true, false}));

  // A later click elsewhere does not change the class the buttons work on.
  clique(f->DirChanger, "CE2");
  f->cmd4Boutons_Click(0);
  // The number is written with a space on either side, and the sign-in's reader must take it as 1.
  EXPECT_EQ(read("résultats/CM1/zverrou.txt"), " 1 \r\n");
  EXPECT_FALSE(exists("résultats/CE2/zverrou.txt"));
  EXPECT_EQ(f->lblConsigneChanger.Caption(), "Interdiction de nouvelles inscriptions enregistrée.");
  // Only the lock's pair swaps; the permission's pair, buttons 2 and 3, keeps its state.
  EXPECT_EQ(actifs(*f), QList<bool>({false, true, true, false}));
  EXPECT_EQ(LitVerrouClasse(classe("CM1")), 1);

  f->cmd4Boutons_Click(1);
  EXPECT_EQ(read("résultats/CM1/zverrou.txt"), " 0 \r\n");
  EXPECT_EQ(f->lblConsigneChanger.Caption(), "Nouvelles inscriptions autorisées.");
  EXPECT_EQ(LitVerrouClasse(classe("CM1")), 0);
}

TEST_F(OptAvanTest, ClassChangePermissionReachesTheWorkChoicePage) {
  classes({"CM1", "CM2"});
  auto f = ouvre();
  f->lblCmdAutresFonctions_MouseUp(4, platform::vbLeftButton);
  clique(f->DirChanger, "CM1");
  f->lblCmdClasseOK_Click();
  f->cmd4Boutons_Click(2);
  EXPECT_EQ(read("résultats/CM1/zchange.txt"), " 1 \r\n");
  EXPECT_EQ(f->lblConsigneChanger.Caption(), "Permission de changer de classe enregistrée.");

  // The page takes its class from module(), so this must be set before Load.
  module().DossierClasse = classe("CM1");
  depart3 page;
  page.Load();
  EXPECT_TRUE(page.lblCmdChangerClasse.Visible());
  // Unloaded so that the next Load reads the flag file afresh.
  page.Unload();

  f->cmd4Boutons_Click(3);
  EXPECT_EQ(read("résultats/CM1/zchange.txt"), " 0 \r\n");
  EXPECT_EQ(f->lblConsigneChanger.Caption(), "Impossibilité de changer de classe enregistrée.");
  page.Load();
  EXPECT_FALSE(page.lblCmdChangerClasse.Visible());
}

TEST_F(OptAvanTest, FlagsThatHoldAWordCountAsZero) {
  classes({"CM1", "CM2"});
  // A word in place of a number counts as 0, so button 0 is active. The 1 in zchange.txt makes
  // button 3 the active one of the other pair.
  write("résultats/CM2/zverrou.txt", "oui\r\n");
  write("résultats/CM2/zchange.txt", " 1 \r\n");
  auto f = ouvre();
  f->lblCmdAutresFonctions_MouseUp(4, platform::vbLeftButton);
  clique(f->DirChanger, "CM2");
  f->lblCmdClasseOK_Click();
  EXPECT_EQ(actifs(*f), QList<bool>({true, false, false, true}));
}

// ---- launcher options and results folder -----------------------------------------

TEST_F(OptAvanTest, ShowingThePrintPermissionChangesNothingAndEachClickRewritesParamGen) {
  // Memory says 1 while the file holds only zeros, so a write caused by merely showing the box
  // would be seen in the file.
  module().Options.ImpElv = 1;
  const QByteArray param = QByteArray("0\r\n").repeated(11);
  write("param.gen", param);
  auto f = ouvre();
  EXPECT_EQ(f->chkImpElv.Value(), platform::CheckBox::vbChecked);
  EXPECT_EQ(f->chkImpElv.Caption(), "Permettre");
  EXPECT_EQ(read("param.gen"), param);

  // Setting the value counts as a click: the option changes and param.gen is rewritten.
  f->chkImpElv.setValue(platform::CheckBox::vbUnchecked);
  EXPECT_EQ(module().Options.ImpElv, 0);
  f->chkArborescence.setValue(platform::CheckBox::vbChecked);
  EXPECT_EQ(read("param.gen"), "0\r\n 0 \r\n\r\n\r\n\r\n\r\n 1 \r\n 0 \r\n\r\n0\r\n0\r\n");
}

TEST_F(OptAvanTest, ResultsFolderIsStoredTrimmedAndUsedAtOnce) {
  // The folder has to exist beforehand, since an unknown one is refused.
  QDir(path(".")).mkpath("partage/vantelo");
  write("Vers résultats.txt", "r\xe9sultats\r\n");
  auto f = ouvre();
  f->lblCmdAutresFonctions_MouseUp(3, platform::vbLeftButton);
  EXPECT_TRUE(f->lblChangerRépertoire.Caption().startsWith(
      "Actuellement, les résultats sont enregistrés dans le répertoire < résultats >."));

  const QString dossier = path("partage/vantelo");
  // The spaces around the path must reach neither the file nor the setting.
  f->txtChangerRépertoire.setText("  " + dossier + "  ");
  int entrée = 13;
  f->txtChangerRépertoire_KeyPress(entrée);
  EXPECT_EQ(read("Vers résultats.txt"), dossier.toLocal8Bit() + "\r\n");
  // The new root applies at once, in the form suitePath gives it, without restarting the launcher.
  EXPECT_EQ(module().RacineRésultats, platform::suitePath(dossier));
  EXPECT_EQ(boxes().last().text, "Maintenant, les résultats seront enregistrés dans <  " + dossier + " >.");
  EXPECT_FALSE(f->fraChangerRépertoire.Visible());

  // An empty box gives the launcher's own folder.
  f->lblCmdAutresFonctions_MouseUp(3, platform::vbLeftButton);
  f->txtChangerRépertoire.setText("");
  entrée = 13;
  f->txtChangerRépertoire_KeyPress(entrée);
  EXPECT_EQ(read("Vers résultats.txt"), "\r\n");
  EXPECT_EQ(module().RacineRésultats, platform::suitePath(dir_.path()));
  EXPECT_EQ(boxes().last().text, "Maintenant, les résultats seront enregistrés dans <  " +
                                     QDir::toNativeSeparators(dir_.path()) + " >.");
}

TEST_F(OptAvanTest, AResultsFolderThatIsNotThereKeepsTheOldOne) {
  write("Vers résultats.txt", "r\xe9sultats\r\n");
  write("un fichier", "x");
  const QString racine = module().RacineRésultats;
  auto f = ouvre();
  f->lblCmdAutresFonctions_MouseUp(3, platform::vbLeftButton);
  // A missing absolute path, an ordinary file and a missing relative name are all refused with the
  // same title.
  for (const QString& saisie : {path("nulle part"), path("un fichier"), QString("nulle part")}) {
    f->txtChangerRépertoire.setText(saisie);
    int entrée = 13;
    f->txtChangerRépertoire_KeyPress(entrée);
    EXPECT_EQ(boxes().last().title, "REPERTOIRE INTROUVABLE") << saisie.toStdString();
  }
  EXPECT_EQ(read("Vers résultats.txt"), "r\xe9sultats\r\n");
  EXPECT_EQ(module().RacineRésultats, racine);
  // The frame stays open so that another path can be typed.
  EXPECT_TRUE(f->fraChangerRépertoire.Visible());
}

TEST_F(OptAvanTest, AResultsFolderThatCannotBeWrittenKeepsTheOldOne) {
  // Folder rights do not bind the super-user, but no one creates files in /proc.
  QString protégé = "/proc";
  if (geteuid() != 0) {
    QDir(path(".")).mkpath("protégé");
    protégé = path("protégé");
    // Readable and enterable but not writable, so that only an attempt to write reveals the
    // problem.
    QFile(protégé).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  }
  write("Vers résultats.txt", "\r\n");
  auto f = ouvre();
  f->lblCmdAutresFonctions_MouseUp(3, platform::vbLeftButton);
  f->txtChangerRépertoire.setText(protégé);
  int entrée = 13;
  f->txtChangerRépertoire_KeyPress(entrée);
  EXPECT_EQ(boxes().last().title, "REPERTOIRE PROTEGE");
  EXPECT_EQ(read("Vers résultats.txt"), "\r\n");
  // The write permission is given back so that no read-only folder is left behind in the test's
  // own.
  if (protégé != "/proc")
    QFile(protégé).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// ---- classes and pupil lists -----------------------------------------------------

struct Touche {
  int code;
  // True if the handler must leave the code as it is, false if it must set it to 0, which drops
  // the key.
  bool passe;
};
// GoogleTest finds this by argument type and uses it to print the parameter in its messages.
void PrintTo(const Touche& c, std::ostream* os) { *os << "key " << c.code; }

class ClassNameKeys : public OptAvanTest, public testing::WithParamInterface<Touche> {};

TEST_P(ClassNameKeys, PassOrAreDropped) {
  auto f = ouvre();
  // The handler changes this variable, and the check below reads the result from it.
  int k = GetParam().code;
  f->txtListeClasses_KeyPress(k);
  EXPECT_EQ(k, GetParam().passe ? GetParam().code : 0) << GetParam().code;
}

// Codes are Latin-1: the capital É (0xC9) is dropped while é (0xE9) passes. Code 8 is the
// backspace, which must pass or typing errors could not be corrected.
INSTANTIATE_TEST_SUITE_P(OptAvan, ClassNameKeys,
                         testing::Values(Touche{'/', false}, Touche{'\\', false}, Touche{':', false},
                                         Touche{'*', false}, Touche{'?', false}, Touche{'<', false},
                                         Touche{'>', false}, Touche{'|', false}, Touche{'.', false},
                                         Touche{'-', false}, Touche{0xC9, false}, Touche{0xE9, true},
                                         Touche{' ', true}, Touche{'7', true}, Touche{'A', true},
                                         Touche{'z', true}, Touche{8, true}),
                         testing_support::ParamName());

TEST_F(OptAvanTest, EnterCreatesTheClassInsideTheSelectedFolder) {
  classes({"CM1"});
  auto f = ouvre();
  f->cmdClasses_Click();
  EXPECT_TRUE(f->fraListeClasses.Visible());
  int entrée = 13;
  // A name of spaces only creates nothing and raises no box.
  f->txtListeClasses.setText("   ");
  f->txtListeClasses_KeyPress(entrée);
  EXPECT_TRUE(boxes().shown().empty());

  // The name is trimmed, and with no folder clicked the class goes directly into the results
  // folder.
  f->txtListeClasses.setText(" CM2 ");
  entrée = 13;
  f->txtListeClasses_KeyPress(entrée);
  EXPECT_TRUE(QFileInfo(path("résultats/CM2")).isDir());
  EXPECT_EQ(f->txtListeClasses.Text(), "");
  EXPECT_EQ(boxes().last().text, "Quand vos classes seront écrites, quittez le logiciel et relancez-le.");

  // The clicked folder becomes the parent, so S1 is created inside CM1.
  clique(f->dirCréClasse, "CM1");
  f->txtListeClasses.setText("S1");
  entrée = 13;
  f->txtListeClasses_KeyPress(entrée);
  EXPECT_TRUE(QFileInfo(path("résultats/CM1/S1")).isDir());

  clique(f->dirCréClasse, "CM1");
  f->txtListeClasses.setText("S1");
  entrée = 13;
  f->txtListeClasses_KeyPress(entrée);
  EXPECT_EQ(boxes().last().text, "Il semble qu'une classe porte déjà ce nom.");

  // setText goes past the key filter, so the handler itself must refuse the name. Seen from
  // résultats the path would lead to ailleurs beside it, seen from CM1 to résultats/ailleurs; both
  // are checked.
  f->txtListeClasses.setText("../ailleurs");
  entrée = 13;
  f->txtListeClasses_KeyPress(entrée);
  EXPECT_FALSE(exists("ailleurs"));
  EXPECT_FALSE(exists("résultats/ailleurs"));
}

TEST_F(OptAvanTest, SeeingPupilsListsNamesAndDatesBetweenDashes) {
  classes({"CM1", "CP"});
  élève("CM1", "LEA");
  élève("CM1", "TOM");
  auto f = ouvre();
  f->cmdVoirTsElv_Click();
  // While the pupils are being viewed, the button that leads to emptying is disabled.
  EXPECT_FALSE(f->cmdViderTtesClasses.Enabled());
  clique(f->dirTsElv, "CM1");
  int entrée = 13;
  f->dirTsElv_KeyPress(entrée);
  // Four lines of frame and heading plus one for each pupil: 4 + 2 = 6. The list for CP, without
  // pupils, has just the 4, and replaces the one for CM1.
  ASSERT_EQ(f->lstTsElv.ListCount(), 6);
  EXPECT_EQ(f->lstTsElv.List(0), QString(43, '-'));
  EXPECT_EQ(f->lstTsElv.List(1), "CLASSE : CM1");
  EXPECT_TRUE(f->lstTsElv.List(3).startsWith("LEA                 "));
  EXPECT_TRUE(f->lstTsElv.List(3).contains(QRegularExpression(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d$)")));
  EXPECT_EQ(f->lstTsElv.List(5), QString(44, '-'));

  clique(f->dirTsElv, "CP");
  entrée = 13;
  f->dirTsElv_KeyPress(entrée);
  EXPECT_EQ(f->lstTsElv.ListCount(), 4);
}

TEST_F(OptAvanTest, EmptyingAClassDeletesExactlyThePupilsFiles) {
  classes({"CM1"});
  // Chosen to collide: DUPONT begins DUPONTEL, and a pupil called Résultats shares that name with
  // the class's points file, Résultats.ccs.
  for (const char* n : {"DUPONT", "DUPONTEL", "Résultats"})
    élève("CM1", n);
  for (const char* f : {"DUPONT.res", "DUPONT.ret", "DUPONT.mlk", "DUPONTEL.res", "Résultats.ccs",
                        "ChoixProf.ccs", "ChoixProf.mlk", "zverrou.txt", "zchange.txt", "imposerelv.txt",
                        "ANCIEN.res", "sous/DUPONT.res"})
    write(QString("résultats/CM1/") + f, "x");
  auto f = ouvre();
  boxes().answer(platform::vbCancel);
  f->cmdViderTtesClasses_Click();
  EXPECT_FALSE(f->fraVoirTsElv.Visible());
  boxes().answer(platform::vbOK);
  f->cmdViderTtesClasses_Click();
  EXPECT_FALSE(f->cmdVoirTsElv.Enabled());
  EXPECT_TRUE(f->cmdVider.Visible());
  clique(f->dirTsElv, "CM1");
  int entrée = 13;
  f->dirTsElv_KeyPress(entrée);
  // Here the list holds just the three pupils, without the dashes and headings of the viewing
  // mode.
  EXPECT_EQ(f->lstTsElv.ListCount(), 3);

  boxes().answer(platform::vbNo);
  f->cmdVider_Click();
  // Three .rec files from the pupils, eleven files written above and the folder sous make 15.
  EXPECT_EQ(listing("résultats/CM1").size(), 15);
  boxes().answer(platform::vbYes);
  f->cmdVider_Click();
  // Seven of the 15 go: the three .rec files, the .res, .ret and .mlk of DUPONT, and DUPONTEL.res.
  // ANCIEN.res stays because no such pupil is registered, and sous is not entered.
  EXPECT_EQ(listing("résultats/CM1"),
            QStringList({"ANCIEN.res", "ChoixProf.ccs", "ChoixProf.mlk", "Résultats.ccs", "imposerelv.txt", "sous",
                         "zchange.txt", "zverrou.txt"}));
  EXPECT_EQ(listing("résultats/CM1/sous"), QStringList({"DUPONT.res"}));
  EXPECT_EQ(boxes().last().text, "Classe vidée de ses habitants!!\n\nVous pouvez en vider une autre.");
  EXPECT_EQ(f->lstTsElv.ListCount(), 0);
}

// What killed writers leave: hidden copies named after the file each was to
// replace. The pupils' go with the class's pupils; those of the class's
// own files, of another folder's pupils and of names that are no copy stay.
TEST_F(OptAvanTest, EmptyingAClassRemovesThePupilsStaleCopies) {
  // DUPONTEL is no pupil in this test, so matching by the beginning of the name would wrongly take
  // its copy. The last name lacks the eight hexadecimal digits and .tmp of a real copy.
  const QStringList restent{".ANCIEN.res.0123abcd.tmp", ".DUPONTEL.res.0123abcd.tmp", ".zverrou.txt.0123abcd.tmp",
                            ".DUPONT.res.notacopy"};
  // The lower-case dupont must be recognised as the pupil DUPONT.
  for (const QString& f : restent + QStringList{".DUPONT.res.0123abcd.tmp", ".dupont.rec.89abcdef.tmp",
                                                 ".DUPONT.mlk.00000000.tmp", ".LEA.res.ffffffff.tmp"})
    write("résultats/CM1/" + f, "x");
  auto f = ouvreCM1ÀVider();
  f->cmdVider_Click();
  // Names starting with a dot are listed only with QDir::Hidden; the filter then drops the
  // ordinary files.
  QStringList cachés = QDir(path("résultats/CM1")).entryList(QDir::Files | QDir::Hidden, QDir::Name).filter(QRegularExpression("^\\."));
  QStringList attendus = restent;
  // entryList returns names in order, so the expected ones need sorting before the comparison.
  attendus.sort();
  EXPECT_EQ(cachés, attendus);
  EXPECT_FALSE(QFile::exists(path("résultats/CM1/DUPONT.res")));
}

// A program's rewrite in flight holds the lock of the pupil's results file:
// the pupil keeps its files, the others still go.
TEST_F(OptAvanTest, EmptyingAClassLeavesAPupilWhoseResultsAreBeingRewritten) {
  auto f = ouvreCM1ÀVider();
  write("résultats/CM1/DUPONT.res", "x");
  write("résultats/CM1/LEA.res", "x");
  {
    // The block limits the lock to the click; it is released before the files are checked.
    platform::FileLock réécriture(path("résultats/CM1/LEA.res"));
    f->cmdVider_Click();
  }
  EXPECT_TRUE(QFile::exists(path("résultats/CM1/LEA.res")));
  // The registration stays along with the results, so the pupil is kept whole and not half
  // deleted.
  EXPECT_TRUE(QFile::exists(path("résultats/CM1/LEA.rec")));
  EXPECT_FALSE(QFile::exists(path("résultats/CM1/DUPONT.res")));
  EXPECT_FALSE(QFile::exists(path("résultats/CM1/DUPONT.rec")));
}

// ---- removal of unused programs -------------------------------------------------

TEST_F(OptAvanTest, RemovingAProgramDeletesItsFilesInTheSuiteFolderOnly) {
  // The suite folder is a folder of the test's own, so that a file beside it
  // shows that nothing outside is touched, whatever the program list says.
  QDir(path(".")).mkpath("suite");
  // Both the suite folder and the current directory are moved, so that relative names also resolve
  // inside it.
  platform::setSuiteFolder(path("suite"));
  QDir::setCurrent(path("suite"));
  // Names in either case, imag1.mlk and IMAG22.MLK, belong to the program. The rest come close
  // without belonging: another .mlk, a .cfg with the program's name and an image in a subfolder.
  for (const char* f : {"melkavi", "imag1.mlk", "IMAG22.MLK", "mots.mlk", "melkavi.cfg", "gresk", "sous/imag3.mlk"})
    write(QString("suite/") + f, "x");
  write("imag-dehors.mlk", "x");
  // The list names a file one level up, which exists, so following that entry would delete it
  // visibly.
  write("suite/depart.fic", " 1 \r\n..\\imag-dehors.mlk\r\n1\r\n");
  const QStringList avant = listing("suite");
  auto f = ouvre();
  f->lblCmdAutresFonctions_MouseUp(1, platform::vbLeftButton);
  EXPECT_TRUE(f->fraKillLog.Visible());
  EXPECT_EQ(f->optKillLog[3].Caption(), "Melkavi");
  EXPECT_EQ(f->lblTailleKillLog[3].Caption(), " 3 Mo environ");
  EXPECT_FALSE(f->lblCmdKillLog.Enabled());
  f->optKillLog_Click(3);
  EXPECT_TRUE(f->lblCmdKillLog.Enabled());

  // Yes to the first question and Cancel at the second must leave each file in place.
  boxes().answer(platform::vbYes);
  boxes().answer(platform::vbCancel);
  f->lblCmdKillLog_Click();
  EXPECT_EQ(listing("suite"), avant);

  boxes().answer(platform::vbYes);
  boxes().answer(platform::vbOK);
  f->lblCmdKillLog_Click();
  EXPECT_EQ(listing("suite"), QStringList({"depart.fic", "gresk", "melkavi.cfg", "mots.mlk", "sous"}));
  EXPECT_TRUE(exists("suite/sous/imag3.mlk"));
  EXPECT_TRUE(exists("imag-dehors.mlk"));
  EXPECT_EQ(boxes().last().title, "SUPPRESSION EFFECTUEE");
  EXPECT_EQ(boxes().last().text, "Melkavi n'est plus sur votre disque dur.\n\nJ'espère que vous ne le regretterez pas!");

  // A second removal finds nothing and says the same.
  boxes().answer(platform::vbYes);
  boxes().answer(platform::vbOK);
  f->lblCmdKillLog_Click();
  EXPECT_EQ(boxes().last().title, "SUPPRESSION EFFECTUEE");
  // The five entries that the first removal left are still there.
  EXPECT_EQ(listing("suite").size(), 5);
}

} // namespace
} // namespace vantelo::admin::test
