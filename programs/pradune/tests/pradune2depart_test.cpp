// The series menu: a finished series offered again, an unfinished one
// opened once the menu has closed, the board opened over the menu with its
// state decoded, the captions under the buttons; and the sheet the buttons
// are cut from.
#include "pradune_fixture.h"

#include "pradune2depart.h"
#include "sheet_description.h"
#include "formaudit.h"
#include "paramname.h"

#include <QImage>

using namespace pradune;
using namespace pradune::test;

namespace {

// Works on the progress string, where each series has a group of four letters. The tests tell the
// two states apart by the group's first letter: 'd' for a finished series, 'c' for an unfinished
// one.
class MenuTest : public PraduneTest {
protected:
  // The start form of LEA, whose group at `début` begins with `premier`.
  void démarreAvecSérie(int début, QChar premier) {
    QString item = progrès::parDéfaut();
    // `début` counts from 1, hence the - 1: a group at 22 fills indexes 21 to 24, for example with
    // "dBCD".
    item.replace(début - 1, 4, QString(premier) + QStringLiteral("BCD"));
    démarreAvec(item);
    // Saves at once, so that the file and the string in memory agree before a test compares either
    // of them.
    enregistre();
  }
};

// `bouton` is an index into `kBoutons`, which gives the place of the series' group; the two texts
// are what the box must show.
struct SérieFinie {
  int bouton;
  Formulaire formulaire;
  const char* première;
  const char* titre;
};
void PrintTo(const SérieFinie& s, std::ostream* os) { *os << "button " << s.bouton; }

class SériesFinies : public MenuTest, public testing::WithParamInterface<SérieFinie> {};

// A yes resets the group and saves it, but does not open the series: the menu stays loaded and no
// next screen is named.
TEST_P(SériesFinies, OfferARestartThatResetsOnlyTheirGroup) {
  const SérieFinie& s = GetParam();
  const int début = kBoutons[s.bouton].début;
  démarreAvecSérie(début, u'd');
  témoin(s.formulaire, QStringLiteral("série"));
  const QString avant = module().départ.ChaîneProgrès;
  Pradune2Départ menu;
  menu.Load();
  // The answer has to be ready before the click, because the box opens and is answered inside it.
  boxes().answer(platform::vbYes);
  menu.picBouton_Click(s.bouton);

  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, QString::fromUtf8(s.titre));
  EXPECT_EQ(boxes().last().text, QString::fromUtf8(s.première) +
                                     QString::fromUtf8("\n\nVeux-tu le recommencer depuis le début?"));
  EXPECT_EQ(boxes().last().style, platform::vbYesNo + platform::vbExclamation);
  // The whole string is compared, not just the group, so a letter changed in another series would
  // be noticed.
  QString attendu = avant;
  attendu.replace(début - 1, 4, QStringLiteral("AAAA"));
  EXPECT_EQ(module().départ.ChaîneProgrès, attendu);
  EXPECT_EQ(read("CM1/LEA.res"), avecPradune(attendu));
  EXPECT_TRUE(menu.isLoaded());
  EXPECT_FALSE(common::écranNommé());
}

// The box titles are not simply the game names in capitals: the first is shortened, and
// Rizudarodaru is called CONSTRUCTION.
INSTANTIATE_TEST_SUITE_P(
    Series, SériesFinies,
    testing::Values(
        SérieFinie{0, Formulaire::Fenêtres, "Tu as terminé le jeu <Ouvrons les fenêtres>.",
                   "RECOMMENCER FENETRES?"},
        SérieFinie{1, Formulaire::RectoVerso, "Tu as terminé le jeu <Recto Verso>.",
                   "RECOMMENCER RECTO VERSO?"},
        SérieFinie{2, Formulaire::ImagesEtMots, "Tu as terminé le jeu <Images et mots>.",
                   "RECOMMENCER IMAGES ET MOTS?"},
        SérieFinie{4, Formulaire::MotsEnTas, "Tu as terminé le jeu <Mots en tas>.",
                   "RECOMMENCER MOTS EN TAS?"},
        SérieFinie{5, Formulaire::MotsFaceTrous, "Tu as terminé le jeu <Mots en face des trous>.",
                   "RECOMMENCER MOTS EN FACE DES TROUS?"},
        SérieFinie{6, Formulaire::Labyrinthe, "Tu as terminé le jeu <Labyrinthe>.",
                   "RECOMMENCER LABYRINTHE?"},
        SérieFinie{7, Formulaire::Rizudarodaru, "Tu as terminé le jeu <Rizudarodaru>.",
                   "RECOMMENCER CONSTRUCTION?"}),
    testing_support::ParamName());

// The file is read after the setup has saved it, so any write caused by the no would show as a
// difference, as would a change in memory.
TEST_F(MenuTest, NoToTheRestartChangesNothing) {
  démarreAvecSérie(22, u'd');
  témoin(Formulaire::MotsEnTas, QStringLiteral("MotsEnTas"));
  const QString avant = module().départ.ChaîneProgrès;
  const QByteArray fichier = read("CM1/LEA.res");
  Pradune2Départ menu;
  menu.Load();
  boxes().answer(platform::vbNo);
  menu.picBouton_Click(4);
  EXPECT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(module().départ.ChaîneProgrès, avant);
  EXPECT_EQ(read("CM1/LEA.res"), fichier);
  EXPECT_TRUE(menu.isLoaded());
}

// The menu does not open the series itself: it closes first, and the series form is shown
// afterwards. In the first pass nothing is chosen in the menu, so nothing follows it.
TEST_F(MenuTest, AnUnfinishedSeriesOpensOnceTheMenuHasClosed) {
  démarreAvecSérie(22, u'c');
  témoin(Formulaire::MotsEnTas, QStringLiteral("MotsEnTas"));
  platform::ModalScript& écrans = modals();
  Pradune1& accueil = *accueil_;
  accueil.picVersTravail_Click();
  ASSERT_EQ(écrans.shownModal, QStringList{QString::fromUtf8("Pradune2Départ")});

  écrans.shownModal.clear();
  écrans.on(QString::fromUtf8("Pradune2Départ"), [](platform::Form& f) {
    auto& menu = static_cast<Pradune2Départ&>(f);
    menu.picBouton_Click(4);
    EXPECT_FALSE(menu.isLoaded());
  });
  // The series form goes back to the menu once, then the pupil stops.
  int retours = 0;
  écrans.on(QStringLiteral("MotsEnTas"), [&](platform::Form& f) {
    f.Unload();
    if (retours++ == 0)
      montreMenu();
  });
  accueil.picVersTravail_Click();
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_EQ(écrans.shownModal, (QStringList{QString::fromUtf8("Pradune2Départ"), "MotsEnTas",
                                            QString::fromUtf8("Pradune2Départ"), "MotsEnTas"}));
  EXPECT_EQ(module().NbJeux.at(Formulaire::MotsEnTas), 35);
  EXPECT_EQ(module().CréditDépart.at(Formulaire::MotsFaceTrous), 50);
  // `count` is used because this series has no entry, and `at` would throw for a missing key.
  EXPECT_EQ(module().CréditDépart.count(Formulaire::MotsEnTas), 0u);
}

// The board takes the first five letters, counted from A = 0. 'è' is 232, so the game number is
// 232 - 65 = 167; A gives 0 found; B and C give 1 × 100 + 2 = 102 points; K gives 10 tries left.
// The board opens over the menu, which therefore stays loaded.
TEST_F(MenuTest, TheBoardButtonDecodesTheBoardAndNeverAsksToRestart) {
  démarreAvec(QStringLiteral("èABCK") + progrès::parDéfaut().mid(5));
  Pradune2Départ menu;
  menu.Load();
  platform::ModalScript& écrans = modals();
  menu.picBouton_Click(kBoutonPlateau);
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_EQ(écrans.shownModal, QStringList{QString::fromUtf8("Présente")});
  EXPECT_EQ(module().NoJeu, 167);
  EXPECT_EQ(module().Trouvé, 0);
  EXPECT_EQ(module().Points, 102);
  EXPECT_EQ(module().EssaisRestants, 10);
  EXPECT_TRUE(menu.isLoaded());
}

// Button 5's caption ends at its button's right edge and button 0's starts at its left edge. Both
// use the same label, so going from 5 to 0 also shows that it is placed afresh; moving onto the
// board's background hides it.
TEST_F(MenuTest, CaptionsStandUnderTheirButtonsSomeEndingAtTheRightEdge) {
  démarre(recordDuLanceur());
  Pradune2Départ menu;
  menu.Load();
  for (int bouton : {5, 0}) {
    menu.picBouton_MouseMove(bouton);
    const platform::PictureBox& b = menu.picBouton[bouton];
    const platform::Label& l = menu.lblInfoBouton;
    EXPECT_TRUE(l.Visible());
    EXPECT_EQ(l.Caption(), QString::fromUtf8(kBoutons[bouton].légende));
    EXPECT_DOUBLE_EQ(l.Top(), b.Top() + b.Height());
    if (bouton == 5)
      EXPECT_DOUBLE_EQ(l.Left() + l.Width(), b.Left() + b.Width());
    else
      EXPECT_DOUBLE_EQ(l.Left(), b.Left());
  }
  menu.picChoixJeu_MouseMove();
  EXPECT_FALSE(menu.lblInfoBouton.Visible());
}

// On a large screen the board keeps its design size while the captions'
// font grows: the caption of a button near the board's right edge stays
// whole inside it.
TEST_F(MenuTest, EveryCaptionIsWholeOnALargeScreen) {
  // 19200 by 15360 twips at 15 to the pixel is a screen of 1280 by 1024. It is set before the
  // start so that the forms are sized for it.
  platform::Screen::set(19200, 15360, 15);
  démarre(recordDuLanceur());
  Pradune2Départ menu;
  menu.Show();
  menu.grab();   // the board takes its place as it paints
  for (int bouton = 0; bouton < int(kBoutons.size()); ++bouton) {
    menu.picBouton_MouseMove(bouton);
    EXPECT_EQ(testing_support::auditForm(menu), testing_support::AuditFindings{})
        << "button " << bouton;
    // A caption moved left to stay inside the right edge must not pass the left edge instead.
    EXPECT_GE(menu.lblInfoBouton.Left(), 0) << "button " << bouton;
  }
  menu.Unload();
}

// ---- the picture sheet --------------------------------------------------------

TEST(ImagesB, EachButtonIsAPictureOfTheSheetAndTheBackgroundIsCovered) {
  const sheets::Parsed parsed = sheets::readDescription(PICTURES_DIR "/imagesb.sheet");
  ASSERT_TRUE(parsed.errors.isEmpty()) << parsed.errors.join('\n').toStdString();
  QList<QRect> cuts;
  for (const sheets::Picture& p : parsed.description.pictures)
    for (const sheets::Cut& c : p.cuts)
      cuts << c.twips;
  // The match is exact: a button whose position or size in the table differs by one twip from its
  // cut in the sheet fails.
  for (const BoutonMenu& b : kBoutons)
    EXPECT_TRUE(cuts.contains(QRect(b.sx, b.sy, b.width, b.height))) << b.légende;
  // Adds up the areas of the cuts lying wholly inside the background's rectangle. As long as the
  // cuts do not overlap, the sum reaches the full area just when there is no gap; a cut that
  // crosses the border adds nothing.
  int fond = 0;
  for (const QRect& c : cuts)
    if (QRect(0, 0, kLargeurChoix, kHauteurChoix).contains(c))
      fond += c.width() * c.height();
  EXPECT_EQ(fond, kLargeurChoix * kHauteurChoix);

  const QImage planche(SUITE_DIR "/imagesb.pdn");
  // Ties the description to the real picture: its size in pixels times 15 must be the size
  // declared in twips.
  EXPECT_EQ(planche.size() * 15, parsed.description.twips);
}

} // namespace
