// The home page: its layout on the screen, its painting from the picture
// sheets, its menus and its quit confirmation.
#include "depart1.h"
#include "suite_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QWidget>

#include <cmath>

namespace vantelo::test {
namespace {

// The page is tested against the shipped suite's own picture sheets, so that the expected pixels
// can be read from the same files the page paints from.
class Accueil : public SuiteTest {
protected:
  void SetUp() override {
    SuiteTest::SetUp();
    installeSuite();
    // QFile::copy reports a failure only by its result, which is not looked at here; a sheet that
    // did not arrive shows later, where a test asserts that its image is not null.
    for (const char* sheet : {"iconesvt.bmp", "iconesfl.bmp"})
      QFile::copy(QStringLiteral(SUITE_DIR "/") + sheet, path(sheet));
  }

  // A second call builds the new form before the old one is destroyed, and a reference from the
  // first call then dangles: a loop must take the returned form anew on each turn.
  depart1& montre() {
    accueil_ = std::make_unique<depart1>();
    accueil_->Show();
    return *accueil_;
  }
  // What the form's drawing area shows, painted now.
  QImage rendu() const { return accueil_->clientArea()->grab().toImage(); }

  std::unique_ptr<depart1> accueil_;
};

// The bounding box of the pixels of a colour.
QRect boîteDe(const QImage& image, QColor couleur) {
  // Starts empty, and a united rectangle grows just enough to take in each match: pixels (2,3) and
  // (5,4) give QRect(2,3,4,2). Without a match it stays empty, which the caller must check before
  // using its centre. The colour must match exactly, so blended edge pixels do not count.
  QRect boîte;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == couleur)
        boîte |= QRect(x, y, 1, 1);
  return boîte;
}

// Places are in twips, 15 to the pixel on these screens, so the half-twip tolerance absorbs a
// rounded division but never a shift of one pixel.
void expectPlace(const platform::Control& c, double left, double top, double width, double height) {
  EXPECT_NEAR(c.Left(), left, 0.5) << c.Name().toStdString();
  EXPECT_NEAR(c.Top(), top, 0.5) << c.Name().toStdString();
  EXPECT_NEAR(c.Width(), width, 0.5) << c.Name().toStdString();
  EXPECT_NEAR(c.Height(), height, 0.5) << c.Name().toStdString();
}

TEST_F(Accueil, DesignScreenPlacesTheControlsAsDesigned) {
  depart1& f = montre();
  // The image is dropped: the call is there to make the page paint once before its places are
  // read.
  rendu();
  expectPlace(f.lblTitre, 480, 480, 8655, 1815);
  expectPlace(f.lblBande, 480, 2280, 8655, 375);
  // The two pictures stand on the band, at its two ends.
  expectPlace(f.picIcone, 480, 2280 - 1320, 1485, 1320);
  // The right picture ends where the band ends: 480 + 8655 - 1260 = 7875. Its top, 2280 - 1320 =
  // 960, sets its bottom edge on the band's top.
  expectPlace(f.picIcone2, 480 + 8655 - 1260, 2280 - 1320, 1260, 1320);
  // The greeting and its notice are centred on the form.
  expectPlace(f.picBonjour, (9600 - 7455) / 2.0, 3720, 7455, 1335);
  // The design screen is 9600 twips wide, so the left edge is 1072.5; a place rounded to either
  // neighbour is still within the tolerance.
  expectPlace(f.lblAvertis, (9600 - 7455) / 2.0, 5040, 7455, 735);
  expectPlace(f.picQuitter, 120, 5775, 1050, 1275);
  // The version shares its right edge with the title, 480 + 8655 = 9135, and its bottom edge with
  // the quit button, 5775 + 1275 = 7050; its own size then gives 7200 and 6555.
  expectPlace(f.lblVersion, 480 + 8655 - 1935, 5775 + 1275 - 495, 1935, 495);
  EXPECT_EQ(f.lblVersion.Caption(), "Version du 5 avril 2013\r\nÉdition pour Linux");
  EXPECT_EQ(f.Caption(), " Accueil");
  EXPECT_EQ(f.WindowState(), platform::Form::vbMaximized);
}

TEST_F(Accueil, LargeScreenScalesTheDesignButNotTheQuitButton) {
  platform::Screen::set(19200, 15360);   // 1280 × 1024 pixels
  module().RéglagesSuite.ModeAffichage = 1;
  // The eighth item, 1, marks the screen-ratio question as settled. With 0 there, this 5:4 screen
  // would raise a message box during the load.
  write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nV\r\nL\r\n2013\r\n 1 \r\nV2\r\n");
  depart1& f = montre();
  rendu();
  // The design is 9600 by 7200 twips and each axis has its own ratio: 19200 / 9600 = 2 across and
  // about 2.133 down, so the title's top goes from 480 to 1024.
  const double rx = 2, ry = 15360.0 / 7200;
  expectPlace(f.lblTitre, 480 * rx, 480 * ry, 8655 * rx, 1815 * ry);
  EXPECT_NEAR(f.picIcone.Top() + f.picIcone.Height(), f.lblBande.Top(), 0.5);
  EXPECT_NEAR(f.picBonjour.Left(), (19200 - 7455 * rx) / 2, 0.5);
  EXPECT_NEAR(f.picBonjour.Top(), 3720 * ry, 0.5);
  // The button's place follows the scaled notice, whose bottom is at 5775 * 2.133 = 12320, while
  // its width and height stay those of the design.
  expectPlace(f.picQuitter, 120 * rx, (5040 + 735) * ry, 1050, 1275);
  EXPECT_NEAR(f.lblVersion.Left() + f.lblVersion.Width(), f.lblTitre.Left() + f.lblTitre.Width(), 0.5);
  // The font follows the width's ratio, the smaller on this screen.
  EXPECT_NEAR(f.lblTitre.FontSize(), 36 * rx * 0.9, 0.01);
}

TEST_F(Accueil, PaintingTilesTheBackgroundFromTheSheet) {
  depart1& f = montre();
  const QImage image = rendu();
  const QImage planche(path("iconesvt.bmp"));
  ASSERT_FALSE(planche.isNull());
  // Points of the background that no control covers: the tile, 95 pixels
  // square, repeats from the top left corner.
  for (const QPoint p : {QPoint(3, 3), QPoint(620, 40), QPoint(620, 300), QPoint(40, 250)}) {
    // A control over the point would be compared with the tile in the background's stead, so a
    // layout change that covers it must stop the test here.
    ASSERT_EQ(f.clientArea()->childAt(p), nullptr);
    // The remainder gives the place inside the tile: point (620,300) must show pixel (50,15) of
    // the sheet, since 620 = 6 * 95 + 50 and 300 = 3 * 95 + 15.
    EXPECT_EQ(image.pixelColor(p), planche.pixelColor(p.x() % 95, p.y() % 95)) << p.x() << "," << p.y();
  }
}

// The pictures are read from their sheets a cell at a time: each shows its
// cell of the whole sheet, pixel for pixel.
TEST_F(Accueil, PicturesShowTheirCellsOfTheSheets) {
  depart1& f = montre();
  rendu();
  const QImage images(path("iconesvt.bmp")), boutons(path("iconesfl.bmp"));
  ASSERT_FALSE(images.isNull() || boutons.isNull());
  const struct {
    // Both members are references, to the form's boxes and to the two images above, which must
    // outlive the table.
    platform::PictureBox& boîte;
    const QImage& planche;
    QRect cellule;   // pixels of the sheet
  } cas[] = {
      {f.picIcone, images, QRect(102, 284, 99, 88)},
      {f.picIcone2, images, QRect(203, 284, 84, 88)},
      {f.picQuitter, boutons, QRect(128, 1, 70, 85)},
  };
  for (const auto& c : cas) {
    // Images of different formats do not compare equal, so both sides are brought to RGB32. The
    // sizes must agree too: 1485 by 1320 twips at 15 to the pixel make the 99 by 88 pixels of the
    // first cell.
    const QImage montrée = c.boîte.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(montrée, c.planche.copy(c.cellule).convertToFormat(QImage::Format_RGB32))
        << c.boîte.Name().toStdString();
  }
}

// A missing sheet must not stop the page: the plain cyan background shows where a tile would be,
// the version stays empty, and the greeting, the way on to the sign-in, is still there.
TEST_F(Accueil, WithoutTheSheetThePageStaysUsable) {
  QFile::remove(path("iconesvt.bmp"));
  QFile::remove(path("iconesfl.bmp"));
  depart1& f = montre();
  const QImage image = rendu();
  EXPECT_EQ(image.pixelColor(3, 3), QColor(0, 255, 255));
  EXPECT_TRUE(f.lblVersion.Caption().isEmpty());
  EXPECT_TRUE(f.picBonjour.Visible());
}

TEST_F(Accueil, GreetingIsCentredInItsPictureInBothModes) {
  platform::Screen::set(15360, 11520);   // 1024 × 768 pixels
  int largeurs[2];
  for (int disquette = 0; disquette < 2; ++disquette) {
    // The third item is the drive: "a:" starts the page in floppy mode, "c:" on the hard disk. It
    // is written before the form is made because the load reads it.
    write("systeme.gen", QByteArray("PROF\r\n 1 \r\n") + (disquette ? "a:" : "c:") +
                             "\r\n 1 \r\nV\r\nL\r\n2013\r\n 1 \r\nV2\r\n");
    depart1& f = montre();
    rendu();
    const QImage bonjour = f.picBonjour.widget()->grab().toImage();
    // The greeting is found by its pure blue ink, so the test needs to know neither its words nor
    // its font.
    const QRect texte = boîteDe(bonjour, QColor(0, 0, 255));
    ASSERT_FALSE(texte.isEmpty());
    EXPECT_NEAR(texte.center().x(), bonjour.width() / 2.0, 3);
    // The tolerance is wider down than across because the inked part of a line need not lie in the
    // middle of the line's height.
    EXPECT_NEAR(texte.center().y(), bonjour.height() / 2.0, 6);
    largeurs[disquette] = texte.width();
  }
  // Different widths prove that the two turns did not draw the same greeting twice.
  EXPECT_NE(largeurs[0], largeurs[1]);
}

TEST_F(Accueil, TraceShowsThePaintingBoxesThenEnds) {
  write("espion.txt", " 1 \r\n");
  montre();
  // The start-up has shown its own trace boxes by now; they are cleared so that only those of the
  // painting are counted.
  boxes().clearShown();
  rendu();
  EXPECT_TRUE(boxes().shown().empty());   // never inside the paint itself
  // The boxes wait for the event loop, because a modal box opened during a paint would start
  // another event loop inside it. This call lets them come.
  QCoreApplication::processEvents();
  EXPECT_EQ(titles(), (QStringList{"Espion No 8", "Espion No 9", "Espion No 10", "Espion No 11"}));
  EXPECT_EQ(boxes().last().text, "Fin de l'affichage. Remettez <espion.txt> à zéro.");
  EXPECT_TRUE(platform::endRequested());
}

// ---- the menus ------------------------------------------------------------

TEST_F(Accueil, MenuBarHoldsTheMenusInOrder) {
  depart1& f = montre();
  QStringList shown;
  // Only visible titles count: the floppy results menu is on the bar too, but hidden in hard-disk
  // mode. Its entries are read further down all the same.
  for (QAction* a : f.menuBar()->actions())
    if (a->isVisible())
      shown << a->text();
  EXPECT_EQ(shown, (QStringList{"&Informations", "&Résultats des élèves et Options...",
                                "&Descriptif succinct des logiciels...", "&Quitter"}));
  QStringList entries;
  for (QAction* a : f.menu("mnuRésD").action()->menu()->actions())
    entries << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(entries, (QStringList{"&L'enseignant(e) écrit son code secret...", "&Verrouillage de la zone protégée",
                                  "-", "Voir les résultats d'une &disquette", "Lire le &code secret de l'élève",
                                  "-", "C&hanger le code secret de l'enseignant(e)..", "Remettre à &zéro la disquette...",
                                  "-", "&Basculer les résultats sur le disque dur"}));
}

// The entries of the hidden floppy menu are checked as well, since both results menus follow the
// same protected zone. The second list must stay usable while the zone is closed.
TEST_F(Accueil, ProtectedEntriesAreDisabledUntilTheZoneOpens) {
  depart1& f = montre();
  for (const char* name : {"mnuVerrouHD", "mnuResElvHD", "mnuLireCodSHD", "mnuChangeCodeSElv", "mnuEffElvHD",
                           "mnuCopieEx", "mnuConfigEcran", "mnuVerrouD", "mnuRazD", "mnuBasculeHD"})
    EXPECT_FALSE(f.menu(name).Enabled()) << name;
  for (const char* name : {"mnuEcriCodHD", "mnuEcriCodD", "mnuCodeS", "mnuQuitter", "mnuSupp1Elv"})
    EXPECT_TRUE(f.menu(name).Enabled()) << name;
}

struct TopicCase {
  const char* menu;
  const char* caption;
  int topic;
};

class Topics : public Accueil, public testing::WithParamInterface<TopicCase> {};

TEST_P(Topics, EntryOpensTheInformationFormOnItsTopic) {
  depart1& f = montre();
  // Some of the entries, mnuCopieEx among them, are disabled while the zone is closed, so it is
  // opened for each case.
  f.ouvreZone(true);
  int ouvertures = 0;
  // The entry refers to a local counter, so it must not be run after the test has returned.
  pages().Infos = [&] { ++ouvertures; };
  platform::Menu& m = f.menu(QString::fromUtf8(GetParam().menu));
  EXPECT_EQ(m.Caption(), QString::fromUtf8(GetParam().caption));
  m.action()->trigger();
  // The topic travels through the shared NoInfo and not as an argument: the menu must set it
  // before it opens the form.
  EXPECT_EQ(module().NoInfo, GetParam().topic);
  EXPECT_EQ(ouvertures, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, Topics,
    testing::Values(TopicCase{"mnuInfoToutFiare", "Tout ce que vous pouvez faire", 41},
                    TopicCase{"mnuRéseau", "&Réseau", 34},
                    TopicCase{"mnuCodeS", "&Code secret", 25},
                    TopicCase{"mnuCopieEx", "Copie de&s exercices créés par l'enseignant(e)...", 33},
                    TopicCase{"mnuPres", "VAZIRUV", 20},
                    TopicCase{"mnuInfWabeline", "WABELINE", 39},
                    TopicCase{"MnuGlimoray", "Glimoray", 49},
                    TopicCase{"mnuInfoCeldoran", "Celdoran", 56}),
    [](const auto& info) {
      // Googletest takes only ASCII letters, digits and underscores in a case name, so mnuRéseau
      // becomes mnuReseau.
      return QString::fromUtf8(info.param.menu).replace("é", "e").toStdString();
    });

TEST_F(Accueil, EntriesWithoutActionDoNothing) {
  depart1& f = montre();
  f.ouvreZone(true);
  f.menu("mnuLireCodSElv").action()->trigger();
  f.menu("mnuRazD").action()->trigger();
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_FALSE(platform::endRequested());
}

TEST_F(Accueil, ScreenConfigurationOpensDiversOnItsScreenPart) {
  depart1& f = montre();
  f.ouvreZone(true);
  int ouvertures = 0;
  pages().Divers = [&] { ++ouvertures; };
  f.menu("mnuConfigEcran").action()->trigger();
  EXPECT_EQ(module().ChoixDivers, 1);
  EXPECT_EQ(ouvertures, 1);
}

// ---- greeting and quit ----------------------------------------------------

TEST_F(Accueil, GreetingOpensTheSignInPageInTheHomePagesPlace) {
  depart1& f = montre();
  // Set to 1 beforehand, so that the 0 expected after the click can only come from the click.
  module().RésultatsParElv = 1;
  f.picBonjour.Click();
  EXPECT_EQ(module().RésultatsParElv, 0);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(écransSuivants(), QStringList{"depart2"});
}

TEST_F(Accueil, QuitAsksFirst) {
  depart1& f = montre();
  // The text shows what became of the clipboard: a refusal must leave it alone, and only a
  // confirmed quit empties it.
  platform::Clipboard::SetText("gardé");
  boxes().answer(platform::vbNo);
  f.picQuitter.Click();
  EXPECT_EQ(boxes().last().title, "CONFIRMEZ");
  EXPECT_EQ(boxes().last().text, "Souhaitez-vous vraiment quitter les Logiciels Vantelo ?");
  EXPECT_EQ(platform::Clipboard::GetText(), "gardé");
  EXPECT_TRUE(f.isLoaded());
  EXPECT_FALSE(platform::endRequested());

  boxes().answer(platform::vbYes);
  // The second try goes through the menu instead of the button, which shows that both lead to the
  // same question and the same end.
  f.menu("mnuQuitter").action()->trigger();
  EXPECT_TRUE(platform::Clipboard::GetText().isEmpty());
  EXPECT_FALSE(f.isLoaded());
  EXPECT_TRUE(platform::endRequested());
}

TEST_F(Accueil, HoverGivesTheQuitButtonABorder) {
  depart1& f = montre();
  f.picQuitter.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(f.picQuitter.BorderStyle(), 1);
  // The border goes when the mouse moves over the form itself; the button is not told that the
  // mouse has left it.
  f.Form_MouseMove(0, 0, 10, 10);
  EXPECT_EQ(f.picQuitter.BorderStyle(), 0);
}

TEST_F(Accueil, ALoadAfterAnUnloadStartsFromTheDesign) {
  platform::Screen::set(19200, 15360);
  depart1& f = montre();
  f.ouvreZone(true);
  f.mnuSuppXElv_Click();
  f.menu("mnuRésHD").setVisible(false);
  // The doubled width puts the title at 960. A reload that scaled the places already scaled, and
  // not those of the design, would put it at 1920.
  const double gauche = f.lblTitre.Left();
  f.Unload();
  f.Show();
  EXPECT_NEAR(f.lblTitre.Left(), gauche, 0.5);
  EXPECT_FALSE(f.zoneOuverte());
  EXPECT_FALSE(f.fraSuppElv.Visible());
  EXPECT_EQ(f.fraSuppElv.Caption(), "Suppression d'élèves");
  EXPECT_TRUE(f.picIcone.Visible());
  EXPECT_TRUE(f.menu("mnuRésHD").Visible());
  EXPECT_EQ(f.ModeSuppression, 0);
}

// ---- the shipped suite ----------------------------------------------------

TEST_F(Accueil, TheShippedSuiteStartsReadyWithItsDemoClass) {
  // The folder is emptied of what SetUp installed, so that the start relies on the shipped files
  // alone.
  QDir(dir_.path()).removeRecursively();
  QDir().mkpath(dir_.path());
  // The old folder was removed, so a process still standing in it could no longer open relative
  // names such as depart.fic below; it has to enter the new one.
  QDir::setCurrent(dir_.path());
  const QDir suite(SUITE_DIR);
  for (const char* f : {"systeme.gen", "param.gen", "inscrip.gen", "depart.fic", "Vers résultats.txt",
                        "iconesvt.bmp", "iconesfl.bmp"})
    ASSERT_TRUE(QFile::copy(suite.filePath(QString::fromUtf8(f)), path(QString::fromUtf8(f)))) << f;
  QDir().mkpath(path("résultats/CM1"));
  for (const char* f : {"LEA.rec", "LEA.res"})
    QFile::copy(suite.filePath(QStringLiteral("résultats/CM1/") + f), path(QStringLiteral("résultats/CM1/") + f));
  montre();
  rendu();
  EXPECT_TRUE(boxes().shown().empty()) << titles().join(" | ").toStdString();
  EXPECT_EQ(module().RacineRésultats, suitePathOf("résultats"));
  EXPECT_EQ(module().NbClasses, 1);
  EXPECT_EQ(module().RéglagesSuite.CodeEnseignant, "PROF");
  EXPECT_EQ(read("résultats/CM1/LEA.rec"), "LEA\r\n1234\r\nCM1\r\n");
  EXPECT_EQ(read("résultats/CM1/LEA.res"), "");

  platform::TextFile liste("depart.fic", platform::TextFile::Mode::Input);
  const int n = static_cast<int>(liste.readNumber());
  EXPECT_EQ(n, 29);
  // The list is a count followed by pairs of a word and a number. Reaching the end after exactly
  // 29 pairs proves that the count and the content agree.
  for (int i = 0; i < n; ++i) {
    const QString mot = liste.readItem();
    EXPECT_TRUE(platform::isPlainFileName(mot));
    liste.readNumber();
  }
  EXPECT_TRUE(liste.eof());
}

} // namespace
} // namespace vantelo::test
