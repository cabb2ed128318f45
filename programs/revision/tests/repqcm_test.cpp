// The multiple-choice gap player: the gaps filled in text order, the
// selected gap, the wrong item's excerpts, the text size, the end, and the
// lines it cannot play.
#include "joueur_fixture.h"
#include "repqcm.h"

#include "paramname.h"

namespace revision::test {
namespace {

constexpr char kVaÀ[] = " 6£Réponses avec Q.C.M.£Il ** * l'école.£ 4£a£va£à£vont£ 2£va£à£";

class RépQCMTest : public JoueurTest {
protected:
  RépQCM& joueQCM(const char* ligne) { return joue<RépQCM>(ligne, 6); }
  static int index(const RépQCM& j, const char* mot) {
    for (int i = 0; i < j.lstQCM.ListCount(); ++i)
      if (j.lstQCM.List(i) == QString::fromUtf8(mot))
        return i;
    return -1;
  }
};

TEST_F(RépQCMTest, TheGapsAreFilledInTextOrderAndTheCurrentOneStaysSelected) {
  RépQCM& j = joueQCM(kVaÀ);
  EXPECT_EQ(j.Caption(), QString::fromUtf8("Réponses avec un Q.C.M."));
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nDans le texte ci-dessous, des lettres ou des mots ont été remplacés par des "
                              "points (...).\nTu devras les retrouver en cliquant sur un des mots de la liste verte."));
  EXPECT_EQ(pièces(), QStringList({QString::fromUtf8("6 Texte à compléter avec un QCM :"), "2   ",
                                   QString::fromUtf8("3Il ** * l'école."), "2     "}));
  EXPECT_EQ(j.txtPh.Text(), QString::fromUtf8("Il ... ... l'école."));
  // The list reaches down to the stop picture; the score stands below it.
  EXPECT_EQ(j.lstQCM.Top() + j.lstQCM.Height(), j.imaStop.Top());
  EXPECT_GE(j.lblScore.Top(), j.lstQCM.Top() + j.lstQCM.Height());
  // The list keeps the line's order.
  EXPECT_EQ(j.lstQCM.List(0), "a");
  EXPECT_EQ(j.lstQCM.List(3), "vont");
  EXPECT_EQ(j.txtPh.SelStart(), 3);
  EXPECT_EQ(j.txtPh.SelLength(), 3);
  // A click or a drag in the text leaves the gap selected.
  j.txtPh.setSelStart(12);
  j.txtPh.setSelLength(2);
  j.txtPh.MouseUp(1, 0, 0, 0);
  EXPECT_EQ(j.txtPh.SelStart(), 3);
  EXPECT_EQ(j.txtPh.SelLength(), 3);

  j.choisit(index(j, "va"));
  EXPECT_EQ(pièces().last(), "3" + QString(20, u' ') + "va : juste");
  EXPECT_EQ(j.txtPh.Text(), QString::fromUtf8("Il va ... l'école."));
  // The next gap, a single blank after the word placed.
  EXPECT_EQ(j.txtPh.SelStart(), 6);
  EXPECT_EQ(j.txtPh.SelLength(), 3);
  j.choisit(index(j, "a"));   // an accent missing
  EXPECT_EQ(j.NoTrou(), 2);
  j.choisit(index(j, "à"));
  EXPECT_EQ(j.TexteQCM(), QString::fromUtf8("Il va à l'école."));
  EXPECT_TRUE(j.Fini());
  EXPECT_FALSE(j.txtPh.Visible());
  EXPECT_FALSE(j.lstQCM.Visible());
  EXPECT_FALSE(j.imaStop.Visible());
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nTu as trouvé tous les mots.\n\nClique ICI pour continuer."));
  EXPECT_EQ(j.lblConsigne.BackColor(), platform::QBColor(14));
  EXPECT_EQ(pièces().last(), kSéparation.chopped(1));
  EXPECT_EQ(compte(), (std::array{3, 2, 1}));
}

struct Extrait {
  const char* nom;
  const char* ligne;
  const char* mot;
  const char* pièce;
  friend void PrintTo(const Extrait& x, std::ostream* os) { *os << x.nom; }
};

class ExtraitTest : public RépQCMTest, public testing::WithParamInterface<Extrait> {};

TEST_P(ExtraitTest, AWrongWordIsQuotedBetweenTheTextsAroundTheGap) {
  RépQCM& j = joueQCM(GetParam().ligne);
  j.choisit(index(j, GetParam().mot));
  EXPECT_EQ(pièces().last(), u'4' + QString(14, u' ') + QString::fromUtf8(GetParam().pièce));
  EXPECT_EQ(compte(), (std::array{1, 0, 1}));
  EXPECT_EQ(j.NoTrou(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    RépQCM, ExtraitTest,
    testing::Values(
        Extrait{"WithinTheFirstTenCharacters", kVaÀ, "vont", "...Il VONT ... l'écol... : faux"},
        Extrait{"TenBeforeTenAfter",
                " 6£Réponses avec Q.C.M.£Dans le jardin, les ****** dorment au soleil.£ 2£chats£chiens£ 1£chiens£",
                "chats", "...rdin, les CHATS dorment au... : faux"},
        Extrait{"AtTheEndOfTheText", " 6£Réponses avec Q.C.M.£Il fait très ****.£ 2£beau£Beau£ 1£beau£",
                "Beau", "...fait très BEAU ... : faux"}),
    testing_support::ParamName());

TEST_F(RépQCMTest, TheCharacterAfterTheLastGapStaysShown) {
  RépQCM& j = joueQCM(" 6£Réponses avec Q.C.M.£Elle ***.£ 1£lit£ 1£lit£");
  EXPECT_EQ(j.txtPh.Text(), "Elle ....");
  j.choisit(0);
  EXPECT_EQ(j.TexteQCM(), "Elle lit.");
}

TEST_F(RépQCMTest, TheTextGetsSmallerDownToNinePointsAndBiggerWithoutLimit) {
  RépQCM& j = joueQCM(kVaÀ);
  EXPECT_TRUE(j.imaPolMoins.Visible());
  j.txtPh.setFontSize(10);
  j.imaPolMoins_Click();
  EXPECT_EQ(j.txtPh.FontSize(), 9);
  j.imaPolMoins_Click();
  EXPECT_EQ(j.txtPh.FontSize(), 9);
  for (int i = 0; i < 30; ++i)
    j.imaPolPlus_Click();
  EXPECT_EQ(j.txtPh.FontSize(), 39);
}

} // namespace
} // namespace revision::test
