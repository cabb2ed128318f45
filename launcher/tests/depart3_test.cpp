// The work-choice page: the program list, the grid of program pictures, the
// newer programs, the imposed work, the start of a program and the pupil's
// own changes.
#include "clavier.h"
#include "depart3.h"
#include "lancement.h"
#include "suite_fixture.h"
#include "paramname.h"

namespace vantelo::test {
namespace {

using platform::QBColor;

// The fixture puts the Module in the state that follows a successful sign-in of LEA in CM1, so the
// page can be loaded directly. Tests change files or fields before Load, and those that alter them
// later unload the page and load it again.
class WorkChoice : public SuiteTest {
protected:
  void SetUp() override {
    SuiteTest::SetUp();
    installeSuite();
    QDir(dir_.path()).mkpath("résultats/CM2");
    // The copy fails without a word when the build has no picture sheets. Tests that compare
    // pixels with a sheet therefore ask planches() first; the others must not depend on the
    // images.
    for (const char* planche : {"iconesvt.bmp", "iconesfl.bmp"})
      QFile::copy(QStringLiteral(SUITE_DIR "/") + planche, path(planche));
    listeDépart(29);
    write("résultats/CM1/LEA.rec", "LEA\r\n1234\r\nCM1\r\n");
    write("résultats/CM1/LEA.res", "");
    Module& m = module();
    m.RacineRésultats = suitePathOf("résultats");
    m.NbClasses = 2;
    m.NomElv = "LEA";
    m.CodeSElv = "1234";
    m.DossierClasse = suitePathOf("résultats/CM1");
    m.ClasseCourante = "CM1";
    m.Options.ChangeCodeElv = "1";
    // The results page is replaced by a counter, so a test can tell that it was asked for without
    // opening it.
    pages().Resultats = [this] { ++résultats; };
  }

  // A program list of n programs "prog0" to "prog<n-1>".
  void listeDépart(int n) {
    // The list is a count followed by two lines per program, its name and its state. For n = 2
    // this gives " 2 ", "prog0", " 1 ", "prog1", " 1 ". Each program written here has state 1.
    QByteArray fic = " " + QByteArray::number(n) + " \r\n";
    for (int i = 0; i < n; ++i)
      fic += "prog" + QByteArray::number(i) + "\r\n 1 \r\n";
    write("depart.fic", fic);
  }
  static bool planches() { return QFile::exists(SUITE_DIR "/iconesvt.bmp") && QFile::exists(SUITE_DIR "/iconesfl.bmp"); }
  int icônes() const {
    int n = 0;
    // The bound of 40 lies above the longest list tested, 35 programs, so pictures created past
    // the 29th would be counted too. The existence test comes first, so that an index without a
    // picture is not asked for its visibility.
    for (int i = 0; i < 40; ++i)
      n += page.picExer.exists(i) && page.picExer(i).Visible();
    return n;
  }

  depart3 page;
  int résultats = 0;
};

// ---- the program list -----------------------------------------------------

TEST_F(WorkChoice, TheProgramListGivesTheWordsAndStates) {
  write("depart.fic", " 2 \r\nmelkavi\r\n 1 \r\nbivola\r\n 0 \r\n");
  const ListeDépart l = LitListeDépart();
  EXPECT_EQ(l.NbProgrammes, 2);
  EXPECT_EQ(l.ExeProgramme, (QStringList{"melkavi", "bivola"}));
  EXPECT_EQ(l.EtatProgramme, (QStringList{"1", "0"}));
}

struct ListeAbîméeCase {
  const char* name;
  const char* contenu;   // nullptr: no file
};

class DamagedList : public WorkChoice, public testing::WithParamInterface<ListeAbîméeCase> {};

// The reader throws on a damaged list, but the page must absorb the error: no box opens, the count
// is 0 and the parts built after the list stay hidden. One picture remains, the first, and a click
// on it must end in the usual message for an absent exercise.
TEST_P(DamagedList, StopsTheBuildingQuietly) {
  if (GetParam().contenu)
    write("depart.fic", GetParam().contenu);
  else
    QFile::remove(path("depart.fic"));
  EXPECT_THROW(LitListeDépart(), platform::FileError);
  page.Load();
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_EQ(module().Liste.NbProgrammes, 0);
  EXPECT_FALSE(page.fraVanteloNew.Visible());
  EXPECT_FALSE(page.lblChoixExer.Visible());
  EXPECT_EQ(page.picExer.Count(), 1);
  // The first picture, empty, starts nothing.
  starts_.succeed = false;
  page.picExer_Click(0);
  EXPECT_EQ(boxes().last().title, "EXERCICE ABSENT");
  EXPECT_TRUE(starts_.started.isEmpty());
}

// Each case fails at a different place. The second announces five programs but stops after the
// name of the second, whose state line is absent, so a partly read list must count as no list at
// all.
INSTANTIATE_TEST_SUITE_P(Files, DamagedList,
                         testing::Values(ListeAbîméeCase{"Missing", nullptr},
                                         ListeAbîméeCase{"EndsBeforeItsCount", " 5 \r\nmelkavi\r\n 1 \r\nbivola\r\n"},
                                         ListeAbîméeCase{"CountNotANumber", "beaucoup\r\nmelkavi\r\n 1 \r\n"},
                                         ListeAbîméeCase{"NegativeCount", "-3 \r\n"},
                                         ListeAbîméeCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the grid -------------------------------------------------------------

struct PlaceCase {
  int i;
  double left, top;
};
// GoogleTest finds this function through the type of its argument, so it has to stay in the same
// namespace as the struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << "picture " << c.i; }

class GridPlaces : public WorkChoice, public testing::WithParamInterface<PlaceCase> {};

// At the design screen: L0 240, T0 1320, columns 1315 apart, rows 1230.
TEST_P(GridPlaces, FollowTheFourRowsOfTheGrid) {
  page.Load();
  ASSERT_TRUE(page.picExer.exists(GetParam().i));
  EXPECT_DOUBLE_EQ(page.picExer(GetParam().i).Left(), GetParam().left);
  EXPECT_DOUBLE_EQ(page.picExer(GetParam().i).Top(), GetParam().top);
  EXPECT_EQ(page.picExer(GetParam().i).Width(), 1215);
  EXPECT_EQ(page.picExer(GetParam().i).Height(), 615);
}

// The numbering does not follow the rows: 23 and 25 end the first one and 21 ends the left part of
// the third. On the left, picture 5 is at 240 + 5 x 1315 = 6815. The right part of the lower rows
// starts at 6207.5 with the same step, so 24 is at 7522.5. The fourth row is at 1320 + 3 x 1230 =
// 5010.
INSTANTIATE_TEST_SUITE_P(
    Pictures, GridPlaces,
    testing::Values(PlaceCase{0, 240, 1320}, PlaceCase{1, 1555, 1320}, PlaceCase{5, 6815, 1320},
                    PlaceCase{23, 8130, 1320}, PlaceCase{25, 9445, 1320}, PlaceCase{6, 240, 2550},
                    PlaceCase{9, 4185, 2550}, PlaceCase{22, 6207.5, 2550}, PlaceCase{24, 7522.5, 2550},
                    PlaceCase{28, 8837.5, 2550}, PlaceCase{10, 240, 3780}, PlaceCase{21, 4185, 3780},
                    PlaceCase{17, 6207.5, 3780}, PlaceCase{18, 7522.5, 3780}, PlaceCase{26, 8837.5, 3780},
                    PlaceCase{13, 240, 5010}, PlaceCase{16, 4185, 5010}, PlaceCase{19, 6207.5, 5010},
                    PlaceCase{20, 7522.5, 5010}, PlaceCase{27, 8837.5, 5010}),
    testing_support::ParamName());

TEST_F(WorkChoice, OnALargerScreenOnlyTheGridsOriginMoves) {
  // The screen must be set before Load, which places the pictures. The origin doubles, from 240 to
  // 480 and from 1320 to 2640, while the steps of 1315 and 1230 and the size of the pictures stay
  // as they were.
  platform::Screen::set(19200, 14400, 15);
  page.Load();
  EXPECT_DOUBLE_EQ(page.picExer(0).Left(), 480);
  EXPECT_DOUBLE_EQ(page.picExer(0).Top(), 2640);
  EXPECT_EQ(page.picExer(0).Width(), 1215);
  EXPECT_DOUBLE_EQ(page.picExer(1).Left(), 480 + 1315);
  EXPECT_DOUBLE_EQ(page.picExer(6).Top(), 2640 + 1230);
  EXPECT_EQ(page.picExer(6).Height(), 615);
}

struct TailleCase {
  int programmes, icônes;
};
void PrintTo(const TailleCase& c, std::ostream* os) { *os << c.programmes << " programs"; }

class GridSizes : public WorkChoice, public testing::WithParamInterface<TailleCase> {};

TEST_P(GridSizes, HoldOnePicturePerProgramUpTo29) {
  listeDépart(GetParam().programmes);
  page.Load();
  EXPECT_EQ(icônes(), GetParam().icônes);
  EXPECT_EQ(module().Liste.NbProgrammes, GetParam().programmes);
  EXPECT_TRUE(page.fraVanteloNew.Visible());
  // The subjects have one entry more than there are programs and are not cut at 29: a list of 35
  // gives 36 entries for 29 pictures.
  EXPECT_EQ(page.MatièreIcône.size(), GetParam().programmes + 1);
}

// The two ends matter most. An empty list still shows one picture, since the first one exists
// before the list is read, and 35 programs show no more than 29.
INSTANTIATE_TEST_SUITE_P(Lists, GridSizes,
                         testing::Values(TailleCase{0, 1}, TailleCase{1, 1}, TailleCase{17, 17}, TailleCase{29, 29},
                                         TailleCase{35, 29}),
                         testing_support::ParamName());

TEST_F(WorkChoice, EachPictureIsItsCellOfThePictureSheet) {
  if (!planches())
    GTEST_SKIP() << "no picture sheets in the build's suite folder";
  page.Load();
  const QImage planche = platform::LoadPicture("iconesvt.bmp");
  // The box is 1215 by 615 twips, or 81 by 41 pixels, and the picture cut from the sheet is 77 by
  // 37. Pixel (76, 36) is thus the last one of the picture, and (79, 39) falls in the margin of
  // four pixels.
  for (int i : {0, 4, 13, 17, 28}) {
    const QPoint c = celluleIcône(i);
    EXPECT_EQ(page.picExer(i).Point(15 * 10, 15 * 20), planche.pixelColor(c + QPoint(10, 20))) << i;
    EXPECT_EQ(page.picExer(i).Point(15 * 76, 15 * 36), planche.pixelColor(c + QPoint(76, 36))) << i;
    // The last 4 pixels of the box show its background.
    EXPECT_EQ(page.picExer(i).Point(15 * 79, 15 * 39), platform::RGB(255, 224, 192)) << i;
  }
  EXPECT_EQ(celluleIcône(17), QPoint(110, 189));
  EXPECT_EQ(matièreIcône(17), "6 jeux (récréation)");
}

TEST_F(WorkChoice, TheSubjectShowsUnderThePictureUnderTheMouse) {
  page.Load();
  page.picExer_MouseMove(3);
  EXPECT_TRUE(page.lblMatière.Visible());
  EXPECT_EQ(page.lblMatière.Caption(), "Lecture");
  EXPECT_EQ(page.lblMatière.Left(), page.picExer(3).Left());
  EXPECT_EQ(page.lblMatière.Top(), page.picExer(3).Top() + page.picExer(3).Height());
  page.picExer_MouseMove(24);
  EXPECT_EQ(page.lblMatière.Caption(), "Dix jeux pour 2 joueurs");
  page.Form_MouseMove(0, 0, 10, 10);
  EXPECT_FALSE(page.lblMatière.Visible());
}

// ---- the page's other parts ------------------------------------------------

TEST_F(WorkChoice, TheBannerInvitesToChooseAndActivateWidensIt) {
  // Show is used here instead of Load, because the banner takes the width of the page only when
  // the page is activated.
  page.Show();
  EXPECT_TRUE(page.lblChoixExer.Visible());
  EXPECT_EQ(page.lblChoixExer.Caption(), "\nClique sur l'exercice que tu veux faire.");
  EXPECT_EQ(page.lblChoixExer.Left(), 0);
  EXPECT_EQ(page.lblChoixExer.Width(), page.Width());
  EXPECT_EQ(page.picTesRésult.Left(), page.Width() - page.picTesRésult.Width() - 500);
  EXPECT_EQ(page.picTesRésult.Top(), page.lblChoixExer.Height());
  page.Unload();
}

TEST_F(WorkChoice, TheNewerProgramsFrameHoldsTwoRowsOfSeven) {
  page.Load();
  EXPECT_TRUE(page.fraVanteloNew.Visible());
  EXPECT_EQ(page.fraVanteloNew.Caption(), "Nouveautés de Vantelo2");
  EXPECT_EQ(page.fraVanteloNew.Left(), 0);
  // The frame sits 50 twips above the return button. The right mouse button on the arrow later
  // brings it back without that gap.
  EXPECT_EQ(page.fraVanteloNew.Top(), page.picRetour.Top() - page.fraVanteloNew.Height() - 50);
  const double hI = page.lblInfoVanteloNew.Height();
  for (int k = 0; k < kNbNouveautés; ++k) {
    const platform::Label& b = page.lblCmdNew(k);
    EXPECT_TRUE(b.Visible()) << k;
    EXPECT_EQ(b.Caption(), QString::fromUtf8(kNouveautés[k].légende)) << k;
    EXPECT_EQ(b.BackColor(), QBColor(kNouveautés[k].couleur)) << k;
    // Two rows of seven: k % 7 gives the column and k < 7 the row. Button 9 is in column 2 of the
    // second row, at 120 + 2 x 1055 = 2230. The second row starts lower by the height of the
    // subtitle label. A fifteenth program would fall on top of button 7 in this formula.
    EXPECT_DOUBLE_EQ(b.Left(), 120 + (k % 7) * 1055) << k;
    EXPECT_DOUBLE_EQ(b.Top(), k < 7 ? 240 : 240 + hI + 270) << k;
  }
  EXPECT_EQ(page.lblCmdNew(3).Caption(), "Nature des mots");
  EXPECT_EQ(page.lblCmdNew(0).BackColor(), QBColor(11));
  EXPECT_EQ(page.lblCmdNew(13).BackColor(), QBColor(13));
}

TEST_F(WorkChoice, HoverOverANewerProgramShowsItsSubtitleInsideTheFrame) {
  page.Load();
  page.lblCmdNew_MouseMove(2);
  EXPECT_EQ(page.lblCmdNew(2).BorderStyle(), 1);
  EXPECT_TRUE(page.lblInfoVanteloNew.Visible());
  EXPECT_EQ(page.lblInfoVanteloNew.Caption(), "Reconstitution d'opérations(jeu de logique)");
  EXPECT_EQ(page.lblInfoVanteloNew.Left(), page.lblCmdNew(2).Left());
  EXPECT_EQ(page.lblInfoVanteloNew.Top(), page.lblCmdNew(2).Top() + page.lblCmdNew(0).Height());
  // The mouse goes straight from one button to another without crossing the frame, so the new
  // button must clear the mark of the old one itself.
  page.lblCmdNew_MouseMove(13);
  EXPECT_EQ(page.lblCmdNew(2).BorderStyle(), 0);
  EXPECT_EQ(page.lblInfoVanteloNew.Caption(), "Détecteur de lacunes");
  // Button 13 is in the last column, where a subtitle aligned with the button could run past the
  // frame. The check is therefore on the right edge and not, as for button 2, on equal left
  // positions.
  EXPECT_LE(page.lblInfoVanteloNew.Left() + page.lblInfoVanteloNew.Width(), page.fraVanteloNew.Width());
  page.fraVanteloNew_MouseMove();
  EXPECT_FALSE(page.lblInfoVanteloNew.Visible());
  EXPECT_EQ(page.lblCmdNew(13).BorderStyle(), 0);
}

struct PermisCase {
  const char* contenu;   // nullptr: no file
  bool bouton;
};
void PrintTo(const PermisCase& c, std::ostream* os) { *os << (c.contenu ? c.contenu : "no file"); }

class ClassChangePermission : public WorkChoice, public testing::WithParamInterface<PermisCase> {};

TEST_P(ClassChangePermission, ShowsTheButtonOnlyFor1) {
  if (GetParam().contenu)
    write("résultats/CM1/zchange.txt", GetParam().contenu);
  page.Load();
  EXPECT_EQ(page.lblCmdChangerClasse.Visible(), GetParam().bouton);
}

// The button needs exactly 1. Every other content tried, from 0 and 2 to a word, counts as a
// refusal, and so does the lack of a file.
INSTANTIATE_TEST_SUITE_P(Files, ClassChangePermission,
                         testing::Values(PermisCase{nullptr, false}, PermisCase{" 1 \r\n", true},
                                         PermisCase{" 0 \r\n", false}, PermisCase{" 2 \r\n", false},
                                         PermisCase{"oui\r\n", false}),
                         testing_support::ParamName());

TEST_F(WorkChoice, TheCodeChangePictureFollowsTheTeachersPermission) {
  // This option works the other way round from the class change: only "0" forbids, so even "x"
  // leaves the picture enabled. The page reads the option when it is built, hence the Unload and
  // Load at each turn.
  for (const char* permis : {"0", "1", "x"}) {
    module().Options.ChangeCodeElv = permis;
    page.Unload();
    page.Load();
    EXPECT_EQ(page.picChangerCode.Enabled(), QString(permis) != "0") << permis;
  }
}

TEST_F(WorkChoice, ThePictureButtonsKeepTheirCellsSize) {
  // The larger screen moves the grid's origin, but these pictures are cut from a sheet and must
  // keep their size in pixels: 1860 by 1005 twips are 124 by 67 pixels.
  platform::Screen::set(19200, 14400, 15);
  page.Load();
  page.Form_Paint();
  EXPECT_EQ(page.picRetour.Width(), 1860);
  EXPECT_EQ(page.picRetour.Height(), 1005);
  EXPECT_EQ(page.picTesRésult.Width(), 1695);
  EXPECT_EQ(page.picChangerCode.Height(), 975);
  EXPECT_EQ(page.picAnnuler.Width(), 1185);
  EXPECT_EQ(page.picSauveCode.Height(), 1260);
  if (planches()) {
    const QImage planche = platform::LoadPicture("iconesfl.bmp");
    EXPECT_EQ(page.picChangerCode.Point(15 * 50, 15 * 30), planche.pixelColor(205 + 50, 3 + 30));
  }
}

TEST_F(WorkChoice, TheMouseOverThePageClearsTheHoverMarks) {
  page.Load();
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &page.picRetour, &page.picTesRésult, &page.picChangerCode, &page.ImaInfos, &page.lblCmdChangerClasse})
    c->MouseMove(0, 0, 1, 1);
  EXPECT_EQ(page.picRetour.BorderStyle(), 1);
  page.Form_MouseMove(0, 0, 1, 1);
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &page.picRetour, &page.picTesRésult, &page.picChangerCode, &page.ImaInfos, &page.lblCmdChangerClasse})
    EXPECT_EQ(c->BorderStyle(), 0) << c->Name().toStdString();
  EXPECT_EQ(page.lblCmdRetour.ForeColor(), QBColor(9));
}

// ---- imposed work ---------------------------------------------------------

QByteArray masque(std::initializer_list<int> places) {
  // One letter per program, B for imposed and A for the rest, with places counted from 1. Places 1
  // to 29 are pictures 0 to 28, and 30 to 43 are the newer programs 0 to 13, so masque({1, 31})
  // marks picture 0 and button 1. A place must lie between 1 and 43, as nothing checks it here.
  QByteArray m(43, 'A');
  for (int p : places)
    m[p - 1] = 'B';
  return m;
}

TEST_F(WorkChoice, WorkImposedOnTheClassIsFramedAndTheRestRefused) {
  // The first line names who the work is for. The class is written in small letters while the
  // current class is CM1, so the match must ignore case.
  write("résultats/CM1/imposerelv.txt", "cm1\r\n" + masque({1, 31}) + "\r\n");
  page.Load();
  EXPECT_EQ(page.NbImposés, 1);
  EXPECT_EQ(page.NbImposésNouveaux, 1);
  EXPECT_EQ(page.lblChoixExer.Caption(), "Les seuls exercices que tu peux faire sont entourés de violet\n"
                                         "ou sur fond violet pour Vantelo2.\nLes autres exercices ne sont pas accessibles.");
  // The violet frame is sampled along the top edge at depths 0, 2 and 4. The point at depth 5 must
  // already belong to the picture, which makes the frame five pixels thick.
  for (int j : {0, 2, 4})
    EXPECT_EQ(page.picExer(0).Point(15 * (j + 20), 15 * j), QBColor(13)) << j;
  EXPECT_NE(page.picExer(0).Point(15 * 25, 15 * 5), QBColor(13));
  EXPECT_NE(page.picExer(1).Point(15 * 20, 0), QBColor(13));
  EXPECT_EQ(page.lblCmdNew(1).BackColor(), QBColor(13));

  page.picExer_Click(1);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "ATTENTION");
  EXPECT_EQ(boxes().last().text, "Cet exercice n'est pas accessible.\n\n"
                                 "Choisis-en un qui soit entouré de violet ou sur fond violet pour Vantelo2.");
  page.lblCmdNew_Click(0);
  EXPECT_EQ(boxes().last().title, "EXERCICE INACCESSIBLE");
  EXPECT_EQ(boxes().last().text, "Cet exercice n'est pas accessible.\n\nChoisis-en un dont le fond soit violet.");
  EXPECT_TRUE(starts_.started.isEmpty());
  // A refused click must not leave a start record behind, so the clipboard is still empty after
  // both refusals.
  EXPECT_EQ(platform::Clipboard::GetText(), "");

  // Each start ends the page: it is loaded again for the next one.
  page.lblCmdNew_Click(13);   // violet from the start
  page.Load();
  page.lblCmdNew_Click(1);
  page.Load();
  page.picExer_Click(0);
  EXPECT_EQ(starts_.started, (QStringList{"Lustracor.exe", "Kamblet.exe", "prog0.exe"}));
}

TEST_F(WorkChoice, WorkImposedOnSinglePupilsIsTheirsAlone) {
  // The file holds pairs of lines, a name and its mask. LEA has places 3 and 4, so she is refused
  // picture 1, which is place 2 and imposed on PAUL only. The newer programs are refused as well,
  // though none of them is imposed on her.
  write("résultats/CM1/imposerelv.txt", "PAUL\r\n" + masque({2}) + "\r\nLEA\r\n" + masque({3, 4}) + "\r\n");
  page.Load();
  EXPECT_EQ(page.NbImposés, 2);
  EXPECT_EQ(page.NbImposésNouveaux, 0);
  page.picExer_Click(1);
  EXPECT_EQ(boxes().last().title, "ATTENTION");
  page.lblCmdNew_Click(0);
  EXPECT_EQ(boxes().last().title, "EXERCICE INACCESSIBLE");

  module().NomElv = "ZOE";
  page.Unload();
  page.Load();
  EXPECT_EQ(page.NbImposés, 0);
  EXPECT_EQ(page.lblChoixExer.Caption(), "\nClique sur l'exercice que tu veux faire.");
}

// The mask covers places 1 and 2 only. Picture 0 has an A and is refused, because the B after it
// means that work is imposed. Picture 5 would be place 6, past the end, and starts normally.
TEST_F(WorkChoice, AShortMaskRefusesNothingPastItsEnd) {
  write("résultats/CM1/imposerelv.txt", "CM1\r\nAB\r\n");
  page.Load();
  page.picExer_Click(0);
  EXPECT_EQ(boxes().last().title, "ATTENTION");
  page.picExer_Click(5);
  EXPECT_EQ(starts_.started, QStringList{"prog5.exe"});
}

TEST_F(WorkChoice, NothingImposedRefusesNothing) {
  write("résultats/CM1/imposerelv.txt", "$vide\r\n");
  page.Load();
  // The marker line gives a full mask of 43 A. Refusals begin only when at least one B is present,
  // so here every click goes through.
  EXPECT_EQ(page.MasqueImposé, QString(43, u'A'));
  page.lblCmdNew_Click(4);
  EXPECT_EQ(starts_.started, QStringList{"Brisvane.exe"});
}

// ---- starting a program ---------------------------------------------------

TEST_F(WorkChoice, AClickStartsTheProgramNotesItAndEndsTheLauncher) {
  page.Show();
  page.picExer_Click(7);
  EXPECT_EQ(starts_.started, QStringList{"prog7.exe"});
  // The started program is handed the pupil through the clipboard, in fields separated by slashes:
  // the name, the code, a number and the class folder among them.
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/LEA/1234/0/" + suitePathOf("résultats/CM1") + "/bidon/bidon/");
  // The first 12 bytes of the journal are its heading and are not compared. What follows is one
  // line with the class, the pupil and the program.
  EXPECT_EQ(read("travjour.txt").mid(12), "CM1\\LEA\\prog7\\\r\n");
  EXPECT_TRUE(platform::endRequested());
  EXPECT_FALSE(page.isLoaded());
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(WorkChoice, AMissingProgramSaysSoAndThePageStays) {
  starts_.succeed = false;
  page.Load();
  page.picExer_Click(2);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "EXERCICE ABSENT");
  EXPECT_EQ(boxes().last().text, "Désolé, mais en réalité, cet exercice est absent.\n");
  EXPECT_EQ(boxes().last().style, platform::vbCritical);
  // The flag must return to 0 after a failure. While it is set, clicks on the pictures are
  // ignored, and the later click on picture 3 could not start anything.
  EXPECT_EQ(page.LancementEnCours, 0);
  EXPECT_TRUE(platform::Clipboard::GetText().startsWith("Vantelo/LEA/1234/0/"));
  // This shows the order of the steps: the clipboard is filled before the start is tried, but the
  // journal line is written only once the program has started.
  EXPECT_EQ(read("travjour.txt").mid(12), "");
  EXPECT_FALSE(platform::endRequested());
  EXPECT_TRUE(page.isLoaded());

  page.lblCmdNew_Click(12);
  EXPECT_EQ(boxes().last().text, "Désolé, mais en réalité, ce logiciel est absent.\n");
  starts_.succeed = true;
  page.picExer_Click(3);
  EXPECT_EQ(starts_.started.last(), "prog3.exe");
  EXPECT_TRUE(platform::endRequested());
}

TEST_F(WorkChoice, AClickDuringALaunchDoesNothing) {
  page.Load();
  page.LancementEnCours = 1;
  page.picExer_Click(0);
  EXPECT_TRUE(starts_.started.isEmpty());
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_EQ(platform::Clipboard::GetText(), "");
}

// ---- the pupil's own actions ----------------------------------------------

TEST_F(WorkChoice, ANewCodeIsSavedAsTypedAndTravelsInTheNextStartRecord) {
  page.Load();
  page.picChangerCode_Click();
  EXPECT_TRUE(page.fraChangerCodeS.Visible());
  EXPECT_EQ(page.fraChangerCodeS.Left(), 0);
  EXPECT_EQ(page.fraChangerCodeS.Width(), page.lblBorne.Left());
  EXPECT_TRUE(page.fraChangerCodeS.Caption().startsWith("Changement de ton code secret ( 8 caractères maximum) Ex : "));
  EXPECT_EQ(page.lblChangeCodeS.Caption(), "\nSi tu le souhaites, tu peux changer ton code secret.\n\n"
                                           "Pour cela, écris ton nouveau code dans la fenêtre jaune et clique sur <Enregistrer>.");
  page.picSauveCode_Click();
  EXPECT_EQ(boxes().last().text, "Tu n'as rien écrit.");
  EXPECT_EQ(boxes().last().title, "ATTENTION");

  // The accented letter, the hyphen and the space are dropped, which leaves the eight characters
  // Zro7xyz1. Unlike the boxes of the sign-in page, this one keeps small letters, and the record
  // receives the code in that form.
  tape(page.txtChangeCodeS, "Zé-r o7xyz1");
  EXPECT_EQ(page.txtChangeCodeS.Text(), "Zro7xyz1");
  page.picSauveCode_Click();
  EXPECT_EQ(boxes().last().text, "Ton nouveau code est enregistré.\n\nTâche de ne pas l'oublier.");
  EXPECT_FALSE(page.fraChangerCodeS.Visible());
  EXPECT_EQ(read("résultats/CM1/LEA.rec"), "LEA\r\nZro7xyz1\r\nCM1\r\n");
  EXPECT_EQ(module().CodeSElv, "Zro7xyz1");
  page.picExer_Click(0);
  EXPECT_TRUE(platform::Clipboard::GetText().startsWith("Vantelo/LEA/Zro7xyz1/0/"));
}

TEST_F(WorkChoice, ACodeThatCannotBeSavedIsNotTaken) {
  page.Load();
  page.picChangerCode_Click();
  // Setting the text directly goes round the filter on typed keys, so saving must check the code
  // again. A slash in it would also add a field to the start record, where slashes separate the
  // fields.
  page.txtChangeCodeS.setText("abc/1");   // what a paste could put there
  page.picSauveCode_Click();
  EXPECT_EQ(boxes().last().title, "ATTENTION");
  // The lock is taken only after the first refusal, so that one is due to the slash alone. The
  // second has a valid code and fails on writing. The code in memory must then stay 1234, or it
  // would no longer match the record.
  platform::FileLock autreMachine(path("résultats/CM1/LEA.rec"));
  page.txtChangeCodeS.setText("abc1");
  page.picSauveCode_Click();
  EXPECT_EQ(boxes().last().text, "Ton nouveau code n'a pas pu être enregistré.\n\nTon code secret n'a pas changé.");
  EXPECT_EQ(module().CodeSElv, "1234");
  EXPECT_EQ(read("résultats/CM1/LEA.rec"), "LEA\r\n1234\r\nCM1\r\n");
}

TEST_F(WorkChoice, OwnResultsOpenTheViewerInThePupilsView) {
  page.Load();
  page.picTesRésult_Click();
  EXPECT_EQ(résultats, 1);
  EXPECT_EQ(module().RésultatsParElv, 1);
  EXPECT_EQ(module().ModeRésultats, ParExercice);
  // The same click chooses its view from the drive prefix: without one the results open by
  // exercise, with "a:" they are those of the floppy.
  module().PréfixeLecteur = "a:";
  page.picTesRésult_Click();
  EXPECT_EQ(module().ModeRésultats, Disquette);
}

TEST_F(WorkChoice, TheNewerProgramsResultsOpenOverThePage) {
  page.Load();
  platform::ModalScript script;
  page.lblCmdTesRésVT2.Click();
  EXPECT_EQ(script.shownModal, QStringList{"RésultVT2"});
  EXPECT_TRUE(page.isLoaded());
}

TEST_F(WorkChoice, TheDownArrowSlidesTheNewerProgramsFrame) {
  page.Load();
  page.imaVersBas_MouseUp(platform::vbLeftButton);
  EXPECT_EQ(page.fraVanteloNew.Top(), page.Height() - page.fraVanteloNew.Height());
  // The left button has lowered the frame to the bottom of the page; the right one lifts it back
  // above the return button. The middle button must leave it where it is, so the last expectation
  // repeats this position.
  page.imaVersBas_MouseUp(platform::vbRightButton);
  EXPECT_EQ(page.fraVanteloNew.Top(), page.picRetour.Top() - page.fraVanteloNew.Height());
  page.imaVersBas_MouseUp(platform::vbMiddleButton);
  EXPECT_EQ(page.fraVanteloNew.Top(), page.picRetour.Top() - page.fraVanteloNew.Height());
}

TEST_F(WorkChoice, TheNoteForTheAdultSaysWhereTheTeachersFunctionsAre) {
  page.Load();
  page.ImaInfos_Click();
  EXPECT_EQ(boxes().last().title, "INFORMATIONS POUR L'ENSEIGNANT(E)");
  EXPECT_TRUE(boxes().last().text.startsWith(
      "1- L'enseignant peut accéder aux résultats de TOUS les élèves depuis\n < Résultats des élèves et options >.\n\n"));
  EXPECT_TRUE(boxes().last().text.endsWith("changer son code secret, allez dans :\n< Options avancées >."));
}

TEST_F(WorkChoice, BackHomeWritesNothing) {
  page.Load();
  page.picRetour_Click();
  EXPECT_FALSE(page.isLoaded());
  EXPECT_EQ(platform::Clipboard::GetText(), "");
  EXPECT_TRUE(starts_.started.isEmpty());
}

// ---- the class change -----------------------------------------------------

class ClassChange : public WorkChoice {
protected:
  // The files come before Load, which reads the permission in zchange.txt. LEAH is there because
  // her name begins with LEA: a move that took every file starting with the pupil's name would
  // carry off her record too.
  void SetUp() override {
    WorkChoice::SetUp();
    write("résultats/CM1/zchange.txt", " 1 \r\n");
    write("résultats/CM1/LEA.res", "RESULT\xa3\r\nPRADUNE\r\nAB\r\n");
    write("résultats/CM1/LEA.ret", "copie");
    write("résultats/CM1/LEAH.rec", "LEAH\r\n55\r\nCM1\r\n");
    page.Load();
    page.lblCmdChangerClasse_Click();
  }
  void vers(const QString& classe) { page.dirClasseDestination.setPath(suitePathOf("résultats/" + classe)); }
};

TEST_F(ClassChange, TheFrameOpensOnTheResultsRootAboveItsButton) {
  EXPECT_TRUE(page.fraChangerClasse.Visible());
  EXPECT_EQ(page.fraChangerClasse.Left(), page.lblCmdChangerClasse.Left());
  // The frame stops 100 twips above the box for a new name, which keeps that box out of sight. It
  // grows to include the box only when the name is already taken in the target class.
  EXPECT_EQ(page.fraChangerClasse.Height(), page.txtNewNom.Top() - 100);
  EXPECT_EQ(page.fraChangerClasse.Top() + page.fraChangerClasse.Height(),
            page.lblCmdChangerClasse.Top() + page.lblCmdChangerClasse.Height());
  EXPECT_EQ(page.dirClasseDestination.Path(), suitePathOf("résultats"));
  EXPECT_TRUE(page.ImaOkChangerClasse.Visible());
  page.imaFermerAutoriserChangeClasse_Click();
  EXPECT_FALSE(page.fraChangerClasse.Visible());
}

TEST_F(ClassChange, MovesEveryFileOfThePupilAfterTheConfirmation) {
  vers("CM2");
  // Only the confirmation needs an answer. The second box merely announces the result.
  boxes().answer(platform::vbYes);
  page.ImaOkChangerClasse_Click();
  ASSERT_EQ(boxes().shown().size(), 2u);
  EXPECT_EQ(boxes().shown()[0].title, "CONFIRMATION");
  EXPECT_EQ(boxes().shown()[0].text, "Es-tu sûr(e) de vouloir t'inscrire dans la classe :\n\n< CM2 >");
  EXPECT_EQ(boxes().shown()[0].style, platform::vbYesNo | platform::vbInformation);
  EXPECT_EQ(boxes().last().text, "Maintenant, tu es inscrit(e) dans < CM2 >.\n\nDonc cherche ta nouvelle classe.");
  // The record is not a plain copy: its third line must name the new class. The results file and
  // the .ret file keep their content byte for byte.
  EXPECT_EQ(read("résultats/CM2/LEA.rec"), "LEA\r\n1234\r\nCM2\r\n");
  EXPECT_EQ(read("résultats/CM2/LEA.res"), "RESULT\xa3\r\nPRADUNE\r\nAB\r\n");
  EXPECT_EQ(read("résultats/CM2/LEA.ret"), "copie");
  EXPECT_FALSE(exists("résultats/CM1/LEA.rec"));
  EXPECT_FALSE(exists("résultats/CM1/LEA.res"));
  EXPECT_FALSE(exists("résultats/CM1/LEA.ret"));
  EXPECT_TRUE(exists("résultats/CM1/LEAH.rec"));
  EXPECT_FALSE(page.isLoaded());
}

TEST_F(ClassChange, NoLeavesEverythingInPlace) {
  vers("CM2");
  boxes().answer(platform::vbNo);
  page.ImaOkChangerClasse_Click();
  EXPECT_TRUE(exists("résultats/CM1/LEA.rec"));
  EXPECT_FALSE(exists("résultats/CM2/LEA.rec"));
  EXPECT_TRUE(page.fraChangerClasse.Visible());
}

struct RefusCase {
  const char* name;
  const char* cible;
  const char* texte;
  const char* titre;
};

class ClassChangeRefused : public ClassChange, public testing::WithParamInterface<RefusCase> {};

// No answer is queued and exactly one box is expected, so each refusal must come before the
// confirmation is asked. CM2 is locked, and Cycle3 holds a subfolder and is refused with the same
// text as the results root.
TEST_P(ClassChangeRefused, SaysWhyAndMovesNothing) {
  write("résultats/CM2/zverrou.txt", " 1 \r\n");
  QDir(dir_.path()).mkpath("résultats/Cycle3/CE2");
  vers(GetParam().cible);
  page.ImaOkChangerClasse_Click();
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8(GetParam().texte));
  EXPECT_EQ(boxes().last().title, QString::fromUtf8(GetParam().titre));
  EXPECT_TRUE(exists("résultats/CM1/LEA.rec"));
  EXPECT_TRUE(page.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ClassChangeRefused,
    testing::Values(RefusCase{"OwnClass", "CM1", "Tu ne peux pas choisir la classe où tu es inscrit(e).", ""},
                    RefusCase{"LockedClass", "CM2", "Impossible de t'inscrire dans cette classe.\n\nLes inscriptions y sont interdites.",
                              "CHANGEMENT DE CLASSE IMPOSSIBLE"},
                    RefusCase{"NotAClass", "Cycle3",
                              "Ce choix ne peut être pris en compte.\n\nOuvre ta nouvelle classe en double cliquant dessus.", ""},
                    RefusCase{"ResultsRoot", "", "Ce choix ne peut être pris en compte.\n\nOuvre ta nouvelle classe en double cliquant dessus.", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassChange, ANameTakenInTheTargetAsksForANewOne) {
  // The results file alone is enough for the name to be taken, even without a record. Its content
  // differs from LEA's own file, so that the end of the test can show it was not overwritten.
  write("résultats/CM2/LEA.res", "autre");
  write("résultats/CM2/ALI.res", "");
  vers("CM2");
  // Two answers are needed, in this order: the first confirms the class, the second agrees to
  // change the name.
  boxes().answer(platform::vbYes);
  boxes().answer(platform::vbYes);
  page.ImaOkChangerClasse_Click();
  EXPECT_EQ(boxes().last().title, "IMPOSSIBLE DE GARDER TON NOM");
  EXPECT_EQ(boxes().last().text, "Ton nom est déjà utilisé dans ta nouvelle classe.\n\nIl faut que tu changes de nom.\n\n"
                                 "Veux-tu changer de nom ?");
  EXPECT_EQ(page.lblInfoChangerClasse.Caption(), "Ecris ton nouveau nom et valide avec ENTREE.");
  EXPECT_EQ(page.fraChangerClasse.Height(), page.txtNewNom.Top() + page.txtNewNom.Height() + 200);
  EXPECT_TRUE(page.txtNewNom.Visible());
  EXPECT_FALSE(page.ImaOkChangerClasse.Visible());

  tape(page.txtNewNom, "ali");
  EXPECT_EQ(page.txtNewNom.Text(), "ALI");
  entrée(page.txtNewNom);
  EXPECT_EQ(boxes().last().title, "NOM DEJA UTILISE");
  EXPECT_EQ(boxes().last().text, "Ce nom est aussi utilisé dans ta nouvelle classe.\n\nTu n'as pas de chance!!\n\nChoisis-en un autre.");
  EXPECT_TRUE(exists("résultats/CM1/LEA.rec"));

  // The box is emptied first, so that LOU is not added to whatever the refused attempt left there.
  page.txtNewNom.setText("");
  tape(page.txtNewNom, "lou");
  entrée(page.txtNewNom);
  EXPECT_EQ(boxes().last().text, "Maintenant, tu es inscrit(e) dans < CM2 >.\n\nDonc cherche ta nouvelle classe et ton nouveau nom.\n\n"
                                 "IMPORTANT : ton code secret n'a pas changé.");
  // Both the name and the class change in the record while the code stays 1234. The other files
  // take the new name as well.
  EXPECT_EQ(read("résultats/CM2/LOU.rec"), "LOU\r\n1234\r\nCM2\r\n");
  EXPECT_EQ(read("résultats/CM2/LOU.res"), "RESULT\xa3\r\nPRADUNE\r\nAB\r\n");
  EXPECT_EQ(read("résultats/CM2/LOU.ret"), "copie");
  EXPECT_EQ(read("résultats/CM2/LEA.res"), "autre");
  EXPECT_FALSE(exists("résultats/CM1/LEA.res"));
  EXPECT_FALSE(page.isLoaded());
}

TEST_F(ClassChange, AMoveThatFailsKeepsThePupilInHisClass) {
  // The record has only its name line, without code or class, so it cannot be rewritten for CM2.
  // The move must then leave no file at all in the target, not even the intact results file, and
  // keep the pupil's files where they were.
  write("résultats/CM1/LEA.rec", "LEA\r\n");   // damaged record
  vers("CM2");
  boxes().answer(platform::vbYes);
  page.ImaOkChangerClasse_Click();
  EXPECT_EQ(boxes().last().title, "CHANGEMENT DE CLASSE IMPOSSIBLE");
  EXPECT_EQ(platform::listFiles(suitePathOf("résultats/CM2"), "*"), QStringList{});
  EXPECT_TRUE(exists("résultats/CM1/LEA.res"));
  EXPECT_TRUE(page.isLoaded());
}

} // namespace
} // namespace vantelo::test
