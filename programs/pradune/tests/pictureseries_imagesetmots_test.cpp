// ImagesEtMots: the shuffle, right and wrong drops, the verdict of the
// first pass and the second pass, the finished picture with its rewards and
// its writes, the word side, the clue's erasing and the help.
#include "pictureseries_fixture.h"

#include "pictureseries/imagesetmots.h"

#include "platform/clock.h"

#include <QTest>

using namespace pradune;
using namespace pradune::test;

namespace {

// The fields of a data block that the tests vary; joue() writes them in the order the block needs.
// The defaults give one row of three pieces with one error allowed.
struct Bloc {
  int n = 5;
  int lignes = 1, colonnes = 3;
  int permises = 1;
  int compteur = 7;
  // A kind, then its content: kind 0 stands alone, 1 has a line of text, 2 a rectangle of the
  // sheet.
  QString aide = QStringLiteral("1\nLis les mots.");
  int effacement = 0;
};

class ImagesEtMotsTest : public SérieTest {
protected:
  void SetUp() override {
    SérieTest::SetUp();
    planche("puzzle.pdn", 80, 60);
    // A fixed sequence makes the shuffle the same on each run. It is not tied to this fixture
    // object, which is why TearDown puts the generator back.
    platform::Random::setSequence({0.1f, 0.5f, 0.9f, 0.3f, 0.7f});
  }
  void TearDown() override {
    platform::Random::reset();
    SérieTest::TearDown();
  }

  // The first of the letters is replaced by the block's number, 5 giving E, so block and group
  // cannot disagree. The rate and the credits are the third and fourth, counted from A = 0: C is
  // 2, K is 10.
  std::unique_ptr<ImagesEtMots> joue(const Bloc& b,
                                     const QString& lettres = QStringLiteral("xBCK")) {
    données(QString::fromUtf8("$ImagesEtMots%1\npuzzle.pdn\n0, 40, 20, 10\n0, 0, 40, "
                              "20\n%2\n%3\n1\n%4\n%5\n%6\n%7\n1\n")
                .arg(b.n)
                .arg(b.lignes)
                .arg(b.colonnes)
                .arg(b.permises)
                .arg(b.compteur)
                .arg(b.aide)
                .arg(b.effacement));
    groupe(18, QChar(64 + b.n) + lettres.mid(1));
    return ouvre<ImagesEtMots>();
  }
  // Piece p dragged onto empty cell c.
  static void dépose(ImagesEtMots& f, int p, int c) {
    // The drop handler gets only the cell; the press before it tells the form which piece is in
    // hand. Piece p belongs in cell p, so p == c is a right drop.
    f.picimamél_MouseDown(p);
    f.picVide_DragDrop(c);
  }
};

TEST_F(ImagesEtMotsTest, ThePiecesAreShuffledOverAGridLikeTheTarget) {
  Bloc b;
  b.lignes = 2;
  b.colonnes = 2;
  auto f = joue(b);
  std::vector<int> pièces;
  for (int k = 0; k < 4; ++k)
    pièces.push_back(f->pièceDeLaCase(k));
  std::sort(pièces.begin(), pièces.end());
  EXPECT_EQ(pièces, (std::vector<int>{0, 1, 2, 3}));
  // The picture is 40 × 20 pixels: half of each side, at 15 twips a pixel, gives 300 × 150.
  const double PW = 300, PH = 150;
  // Two grids of 2 * PW leave three equal gaps: at the left, between them and at the right. The
  // target grid therefore starts at 2 * G + 2 * PW.
  const double G = (f->Width() - 2 * PW * 2) / 3;
  for (int k = 0; k < 4; ++k) {
    const platform::PictureBox& cible = f->picVide[k];
    EXPECT_DOUBLE_EQ(cible.Left(), 2 * G + 2 * PW + (k % 2) * PW);
    EXPECT_DOUBLE_EQ(cible.Top(), 2280 + (k / 2) * PH);
    const platform::PictureBox& pièce = f->picImaMél[f->pièceDeLaCase(k)];
    EXPECT_DOUBLE_EQ(pièce.Left(), std::round(G + (k % 2) * PW));
    EXPECT_DOUBLE_EQ(pièce.Top(), 2280 + (k / 2) * PH);
    EXPECT_DOUBLE_EQ(f->picLettres[f->pièceDeLaCase(k)].Left(), pièce.Left());
  }
}

TEST_F(ImagesEtMotsTest, OnePieceRightAtOnceFinishesThePicture) {
  Bloc b;
  b.lignes = b.colonnes = 1;
  auto f = joue(b, QStringLiteral("xBEK"));
  dépose(*f, 0, 0);
  EXPECT_EQ(f->phase(), ImagesEtMots::kImageFinie);
  // The rate goes from 4 to 2 and the credits from 10 to 12. That is the reward for the finished
  // picture, since a right drop alone changes neither.
  EXPECT_EQ(TauxRalentissement, 2);
  EXPECT_EQ(f->NCrédits(), 12);
  EXPECT_EQ(f->lblPhase2.Caption(),
            QString::fromUtf8("\n\n\n\n\nTu as reconstitué l'image. Bravo!!"));
  EXPECT_TRUE(f->imaPhase2OK.Visible());
  EXPECT_FALSE(f->PicIndice.Visible());
  EXPECT_EQ(groupeDe(18), QStringLiteral("FBCM")) << "letter 2 as it was";
  EXPECT_EQ(read("CM1/LEA.res"), sauvé());
  const QByteArray fichier = read("CM1/LEA.res");
  f->imaPhase2OK_Click();
  EXPECT_TRUE(revientAuMenu(*f));
  EXPECT_EQ(read("CM1/LEA.res"), fichier) << "nothing more to write";
}

TEST_F(ImagesEtMotsTest, TheRewardKeepsTheRateAndCreditsInTheirBounds) {
  Bloc b;
  b.lignes = 1;
  b.colonnes = 5;
  // 98 credits are stored as code 65 + 98 = 163, well past Z: the letter is a number, not a member
  // of the alphabet. With a reward of 3, the 101 credits are cut to 99.
  auto f = joue(b, QStringLiteral("xBB") + QChar(65 + 98));
  for (int p = 0; p < 5; ++p)
    dépose(*f, p, p);
  EXPECT_EQ(TauxRalentissement, 0) << "1 - 3 is brought back to 0";
  EXPECT_EQ(f->NCrédits(), 99);
  EXPECT_FALSE(f->lblPhase2.Caption().contains("droit"))
      << "the first pass never ended in a verdict";
}

TEST_F(ImagesEtMotsTest, ErrorsWithinTheAllowanceLeadToASecondPassWithoutAny) {
  auto f = joue(Bloc{}, QStringLiteral("xBCK"));
  // A wrong drop leaves the cell empty and puts the piece aside, so piece 1 can still take cell 1
  // below. The verdict comes once all three pieces have been tried: one error made, one allowed.
  dépose(*f, 0, 1);
  EXPECT_FALSE(f->picImaMél[0].Enabled()) << "set aside";
  EXPECT_TRUE(f->lblPionsFaux.Visible());
  EXPECT_EQ(f->phase(), ImagesEtMots::kPremièrePasse);
  f->picimamél_DblClick(0);
  EXPECT_TRUE(f->picImaMél[0].Visible()) << "a set-aside piece cannot be turned";
  dépose(*f, 1, 1);
  dépose(*f, 2, 2);
  EXPECT_EQ(f->phase(), ImagesEtMots::kPasseFinie);
  EXPECT_EQ(
      f->lblPhase2.Caption(),
      QString::fromUtf8("Tu avais droit à  1 erreur.\n\nTu vas pouvoir finir la reconstitution de "
                        "l'image.\n\nMais attention, tu n'as plus droit à la moindre erreur."));
  EXPECT_EQ(f->erreursPermises(), 0);
  EXPECT_EQ(f->erreurs(), 0);
  EXPECT_EQ(TauxRalentissement, 3);
  EXPECT_EQ(f->NCrédits(), 9);
  f->imaPhase2OK_Click();
  EXPECT_TRUE(f->picImaMél[0].Enabled());
  // The word side has stayed where the piece started, so it gives the place the piece must return
  // to.
  EXPECT_DOUBLE_EQ(f->picImaMél[0].Left(), f->picLettres[0].Left());
  EXPECT_DOUBLE_EQ(f->picImaMél[0].Top(), f->picLettres[0].Top());
  dépose(*f, 0, 0);
  EXPECT_EQ(f->phase(), ImagesEtMots::kImageFinie);
}

TEST_F(ImagesEtMotsTest, OneErrorTooManyLosesThePictureOnceEveryPieceIsTried) {
  auto f = joue(Bloc{}, QStringLiteral("xBCK"));
  dépose(*f, 0, 1);
  dépose(*f, 1, 2);
  EXPECT_EQ(f->phase(), ImagesEtMots::kPremièrePasse) << "no verdict before the last piece";
  dépose(*f, 2, 2);
  EXPECT_EQ(f->phase(), ImagesEtMots::kPasseFinie);
  EXPECT_EQ(f->lblPhase2.Caption(),
            QString::fromUtf8("Tu avais droit à  1 erreur.\n\nTu en as donc trop fait.\n\n"
                              "Il faut reprendre cette image depuis le début."));
  EXPECT_TRUE(f->imaPhase2Non.Visible());
  EXPECT_FALSE(f->imaPhase2OK.Visible());
  ASSERT_TRUE(f->imaAide.Visible());
  f->imaAide_Click();
  EXPECT_EQ(f->lblPhase2.Caption(), QStringLiteral("\n\nLis les mots."));
  f->imaPhase2Non_Click();
  EXPECT_TRUE(revientAuMenu(*f));
  // Two errors: rate 2 + 2 = 4 (E), credits 10 - 2 = 8 (I); the item letter stays E.
  EXPECT_EQ(groupeDe(18), QStringLiteral("EBEI")) << "the picture comes back, costs saved";
}

TEST_F(ImagesEtMotsTest, TheVerdictCountsTheErrorsAllowed) {
  // The one error made here exceeds an allowance of 0 and fits within 2. Both captions open with
  // the allowance, and 0 takes the singular.
  for (int permises : {0, 2}) {
    Bloc b;
    b.permises = permises;
    b.aide = QStringLiteral("0");
    auto f = joue(b);
    dépose(*f, 0, 1);
    dépose(*f, 1, 1);
    dépose(*f, 2, 2);
    EXPECT_TRUE(f->lblPhase2.Caption().startsWith(QString::fromUtf8(
        permises == 0 ? "Tu avais droit à  0 erreur.\n\n" : "Tu avais droit à  2 erreurs.\n\n")));
    EXPECT_FALSE(f->imaAide.Visible()) << "no help of kind 0";
  }
}

TEST_F(ImagesEtMotsTest, AnErrorOfTheSecondPassStopsEveryPiece) {
  Bloc b;
  b.permises = 2;
  auto f = joue(b, QStringLiteral("xBCK"));
  dépose(*f, 0, 1);
  dépose(*f, 1, 0);
  dépose(*f, 2, 2);
  f->imaPhase2OK_Click();
  dépose(*f, 0, 2);
  EXPECT_TRUE(f->picImaMél[0].Visible()) << "a filled cell takes no drop";
  dépose(*f, 1, 0);
  EXPECT_EQ(
      f->lblPhase2.Caption(),
      QString::fromUtf8(
          "Tu n'avais droit à aucune erreur.\n\nIl te faut recommencer cette image du début."));
  EXPECT_TRUE(f->imaPhase2Non.Visible());
  EXPECT_TRUE(f->occupé());
  dépose(*f, 0, 0);
  EXPECT_TRUE(f->picVide[0].Visible()) << "no piece moves any more";
  f->imaStop_Click();
  EXPECT_TRUE(revientAuMenu(*f));
  // Three errors over the two passes: rate 2 + 3 = 5 (F), credits 10 - 3 = 7 (H). The drop refused
  // by the filled cell cost nothing.
  EXPECT_EQ(groupeDe(18), QStringLiteral("EBFH"));
}

TEST_F(ImagesEtMotsTest, APieceDraggedWithTheMouseDropsOnItsCell) {
  auto f = joue(Bloc{});
  // Real mouse events go through the widget here, unlike dépose(), so the links from widget to
  // handler and the start of the drag are tested as well.
  QTest::mousePress(f->picImaMél[1].widget(), Qt::LeftButton);
  ASSERT_EQ(platform::Control::dragged(), &f->picImaMél[1]);
  EXPECT_TRUE(platform::Control::dropDragged(&f->picVide[1], 20, 20));
  EXPECT_EQ(f->piècesPlacées(), 1);
  EXPECT_TRUE(f->picIma[1].Visible());
  QTest::mouseDClick(f->picImaMél[2].widget(), Qt::LeftButton);
  EXPECT_TRUE(f->picLettres[2].Visible()) << "a double click turns the piece over";
  // A double click begins with a press, which starts a drag; turning the piece must leave none
  // pending.
  EXPECT_EQ(platform::Control::dragged(), nullptr);
}

TEST_F(ImagesEtMotsTest, AWordSideIsReadAndTurnedBack) {
  auto f = joue(Bloc{});
  f->picimamél_DblClick(1);
  EXPECT_FALSE(f->picImaMél[1].Visible());
  EXPECT_TRUE(f->picLettres[1].Visible());
  f->picLettres_Click(1);
  EXPECT_TRUE(f->picImaMél[1].Visible());
  EXPECT_FALSE(f->picLettres[1].Visible());
}

TEST_F(ImagesEtMotsTest, TheClueIsCoveredOnlyWhenTheItemSaysSo) {
  for (int effacement : {1, 2}) {
    Bloc b;
    b.effacement = effacement;
    auto f = joue(b);
    dépose(*f, 1, 1);
    EXPECT_EQ(f->lblEffIndice.Visible(), effacement == 1);
  }
}

TEST_F(ImagesEtMotsTest, TheSeriesCounterStartsFromTheBlockAtEachOpening) {
  auto f = joue(Bloc{});
  // One right piece adds 1 to the block's 7. The total comes from the block, so the next opening
  // of the same item shows 7 again.
  dépose(*f, 1, 1);
  EXPECT_EQ(f->lblPiècesTrouvées.Caption(),
            QString::fromUtf8("Nombre de pièces trouvées :  8 sur  622"));
  EXPECT_EQ(f->lblScore.Caption(),
            QString::fromUtf8("Pièces placées :  1 sur  3    Nombre d'erreurs permises :  1"));
  auto g = joue(Bloc{});
  EXPECT_EQ(g->lblPiècesTrouvées.Caption(),
            QString::fromUtf8("Nombre de pièces trouvées :  7 sur  622"));
}

TEST_F(ImagesEtMotsTest, AHelpPictureShowsInTheFrame) {
  Bloc b;
  b.aide = QStringLiteral("2\n40, 40, 20, 10");
  auto f = joue(b);
  dépose(*f, 0, 1);
  dépose(*f, 1, 2);
  dépose(*f, 2, 2);
  f->imaAide_Click();
  EXPECT_TRUE(f->picAide.Visible());
  EXPECT_DOUBLE_EQ(f->picAide.Width(), 300);
  EXPECT_DOUBLE_EQ(f->picAide.Top(), f->fraPhase2.Height() / 2);
}

}  // namespace
