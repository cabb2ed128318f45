// The reward maze of Ivrosa: the jokers of a series, its texts, the class
// file, a size capped to the screen, the solution view.
#include "ivrosa_fixture.h"

#include "recompense.h"

#include "labyrinthe/labyrinthe.h"
#include "platform/screen.h"

namespace ivrosa::test {
namespace {

// Opens the reward maze with a chosen score and checks its texts, its class file and its size.
// ouvre passes the score through the shared état, and SetUp puts the class folder there first. The
// tests then click the form's controls directly and read the captions, without running an event
// loop.
class Récompense : public IvrosaTest {
protected:
  void SetUp() override {
    IvrosaTest::SetUp();
    état().CheminClasse = classe();
  }
  // The score has to be set before the form is built. The caller owns the form and can close it
  // early with reset.
  std::unique_ptr<LabyIvrosa> ouvre(int16_t points) {
    état().ScoreSérie = points;
    auto f = std::make_unique<LabyIvrosa>();
    f->Show();
    return f;
  }
};

struct Jokers {
  int16_t points;
  const char* texte;
};
class JokersDesPoints : public Récompense, public testing::WithParamInterface<Jokers> {};

// The division drops the remainder: 7 points give 1 joker and 3 give none. The plural starts at 2.
TEST_P(JokersDesPoints, AJokerForEveryFourPoints) {
  auto f = ouvre(GetParam().points);
  EXPECT_EQ(f->lblComJouer.Caption(), QString::fromUtf8(GetParam().texte));
  EXPECT_EQ(f->fraComJouer.Caption(), "JEU/RECOMPENSE");
}

INSTANTIATE_TEST_SUITE_P(Points, JokersDesPoints,
                         testing::Values(Jokers{3, "\nTu as gagné  3 points. Ils te donnent droit à  0 joker. "},
                                         Jokers{7, "\nTu as gagné  7 points. Ils te donnent droit à  1 joker. "},
                                         Jokers{8, "\nTu as gagné  8 points. Ils te donnent droit à  2 jokers. "},
                                         Jokers{40, "\nTu as gagné  40 points. Ils te donnent droit à  10 jokers. "}),
                         [](const testing::TestParamInfo<Jokers>& i) { return "Points" + std::to_string(i.param.points); });

TEST_F(Récompense, TheClassMazeIsWrittenAtLevelOneAndItsSizeFitsTheScreen) {
  auto f = ouvre(40);
  EXPECT_EQ(f->lblNiv.Caption(), "\nNiveau\n 1");
  EXPECT_EQ(f->lblJok.Caption(), "\nJokers\n 10");
  EXPECT_TRUE(read("résultats/CM1/laby.ivr").startsWith(" 1 \r\n 1 \r\n 14 \r\n 9 \r\n"));
  f->imaStop.Click();
  EXPECT_EQ(f->fraBox.Caption(), "Arrêter?");
  EXPECT_EQ(f->lblBox.Caption(), QString::fromUtf8("\nEs-tu sûr(e) de vouloir arrêter ?"));
  // Closes the first form before the file is replaced; assigning the new form directly would build
  // it while the old one still existed.
  f.reset();
  // Level 10 on the design screen: 41 × 27 steps down to 29 × 25.
  write("résultats/CM1/laby.ivr", " 1 \r\n 10 \r\n");
  f = ouvre(8);
  // The size follows the level in the file and the screen, not the score, which differs here just
  // in the jokers it gives.
  EXPECT_EQ(f->partie()->labyrinthe().NbCol, 29);
  EXPECT_EQ(f->partie()->labyrinthe().NbLig, 25);
}

TEST_F(Récompense, TheSolutionPicture) {
  auto f = ouvre(8);
  f->ImaInfo.Click();
  EXPECT_TRUE(f->lblComJouer.Caption().startsWith(" Voici un labyrinthe dont tu dois atteindre la sortie."));
  f->imaSolution.Click();
  EXPECT_EQ(f->lblComJouer.Caption(), QString::fromUtf8("Regarde bien la solution.\nCela pourra t'aider la prochaine "
                                                         "fois.\n\nClique sur STOP."));
  // Once the solution has been shown the maze takes no more input, and the text points to STOP.
  EXPECT_FALSE(f->picL.Enabled());
}

} // namespace
} // namespace ivrosa::test
