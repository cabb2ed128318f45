// The multiplication trainer's screens: the title screen goes on once, the
// grid's colours follow the ticks, six collected numbers lead to the
// verification, the all-products exercise and the operations tally at
// their levels, the counters start empty at each visit, the summary shows
// a row per level tried.
#include "ivrosa_fixture.h"

#include "methode.h"
#include "mult.h"

#include <QSet>


namespace ivrosa::test {
namespace {

using mult::tallies;

// The tallies outlive the forms and are shared by the tests in the process. The fixture therefore
// keeps a copy taken at the start and checks what each test added, which makes the result
// independent of the order of the tests.
class Entraîneur : public IvrosaTest {
protected:
  // The base class prepares the folder and the settings before the copy is taken, so nothing done
  // during that preparation counts as the test's own answers.
  void SetUp() override {
    IvrosaTest::SetUp();
    avant_ = tallies();
  }
  // Right answers added at this level since SetUp: with 3 before and 8 now, it gives 5. The level
  // is used directly as an index and must be one the tallies hold.
  int justes(int niveau) const { return tallies().ExJustes[std::size_t(niveau)] - avant_.ExJustes[std::size_t(niveau)]; }
  int faux(int niveau) const { return tallies().ExFaux[std::size_t(niveau)] - avant_.ExFaux[std::size_t(niveau)]; }
  // QColor gives its name in lower case as #rrggbb, the form the expectations use.
  static QString couleur(Mult& m, int n) { return m.nb(n).BackColor().name(); }
  mult::Tallies avant_;
};

TEST_F(Entraîneur, TheTitleScreenGoesOnOnceOrGoesBack) {
  {
    // The inner block destroys the first form before the second is shown.
    TitreGen t;
    t.Show();
    EXPECT_TRUE(t.minuterie.Enabled());
    // The timer's handler is called by hand, so the test neither waits nor needs an event loop.
    t.minuterie.Timer();
    EXPECT_TRUE(common::écranNommé());
    // Forgetting the named screen is what lets the next check tell a new request from the one the
    // timer made.
    common::oublieÉcranNommé();
    t.Dessin1.Click();
    EXPECT_FALSE(common::écranNommé()) << "the trainer opens once only";
  }
  TitreGen t;
  t.Show();
  // Going back must also stop the timer, which would otherwise open the trainer after the pupil
  // has left.
  t.imaRetPrésentationKW.Click();
  EXPECT_FALSE(common::écranNommé());
  EXPECT_FALSE(t.minuterie.Enabled());
}

// A picture drawn, not an empty or one-coloured rectangle.
int couleurs(const QImage& image) {
  // One pixel in two is read in each direction, enough to tell a drawing from a flat fill. A
  // picture that failed to load has no rows, gives 0 and fails the checks for more than 3.
  QSet<QRgb> vues;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      vues.insert(image.pixel(x, y));
  return int(vues.size());
}

TEST_F(Entraîneur, TheTitlePictureAndTheSmallButtonsAreDrawnAndBorderedUnderThePointer) {
  TitreGen t;
  t.Show();
  EXPECT_EQ(t.Dessin1.Picture().size(), QSize(640, 480));
  EXPECT_TRUE(t.Dessin1.Stretch());
  for (platform::Image* b : {&t.Dessin1, &t.imaRetPrésentationKW, &t.imaSuitePrésentationKW})
    EXPECT_GT(couleurs(b->Picture()), 3) << b->Name().toStdString();
  // The pointer enters both buttons without leaving either, so both borders are on together.
  // Moving over the picture behind them must then clear both.
  t.imaSuitePrésentationKW.MouseMove(0, 0, 10, 10);
  t.imaRetPrésentationKW.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(t.imaSuitePrésentationKW.BorderStyle(), 1);
  EXPECT_EQ(t.imaRetPrésentationKW.BorderStyle(), 1);
  t.Dessin1.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(t.imaSuitePrésentationKW.BorderStyle(), 0);
  EXPECT_EQ(t.imaRetPrésentationKW.BorderStyle(), 0);

  Mult m;
  m.Show();
  EXPECT_GT(couleurs(m.retMultKW.Picture()), 3);
  EXPECT_EQ(m.retMultKW.Top(), m.table(0).Top()) << "on the row of the tables' boxes";
  m.retMultKW.MouseMove(0, 0, 10, 10);
  // Passing from the button to its label must not take the button's border away; the form's own
  // background clears the two.
  m.lblRetour.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(m.retMultKW.BorderStyle(), 1);
  m.Form_MouseMove(0, 0, 10, 10);
  EXPECT_EQ(m.retMultKW.BorderStyle(), 0);
  EXPECT_EQ(m.lblRetour.BorderStyle(), 0);
  m.retMultKW.Click();
  EXPECT_FALSE(m.isLoaded());
}

// Level 1 from end to end: choosing numbers on the grid, then giving a product for them. Refused
// entries must leave the counters alone.
TEST_F(Entraîneur, TheGridFollowsTheTicksAndSixNumbersLeadToTheVerification) {
  Mult m;
  m.Show();
  EXPECT_EQ(couleur(m, 4), "#00ff00");
  EXPECT_EQ(couleur(m, 22), "#c0ffc0");
  EXPECT_EQ(couleur(m, 11), "#e0e0e0");
  EXPECT_EQ(couleur(m, 7), "#ff0000");
  // Box 0 is the table of 2, box 1 that of 3, and so on. Ticking it turns 4 yellow, and it is
  // unticked again so that the clicks below start from the plain grid.
  m.table(0).setValue(1);
  EXPECT_EQ(couleur(m, 4), "#ffff80");
  m.table(0).setValue(0);
  m.nb_Click(11);
  EXPECT_EQ(texts().last(), "Il faut cliquer sur une case verte ou jaune");
  m.nb_Click(24);
  EXPECT_EQ(m.List1.ListCount(), 3);
  EXPECT_EQ(m.List1.List(0), " 2 *  12");
  // The second click on 24 is refused and does not count towards the six, which the five clicks
  // that follow complete.
  m.nb_Click(24);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Tu as déjà cliqué sur cette case"));
  for (int n : {12, 14, 16, 18, 20})
    m.nb_Click(n);
  ASSERT_TRUE(m.Verification.Visible());
  EXPECT_EQ(m.question.Caption(), QString::fromUtf8("Donne une multiplication dont le résultat est 12"));
  // Three kinds of bad entry follow. An unreadable product and one with a factor 1 are only
  // refused; 5*3 = 15 is a real wrong answer for 12 and is the one that raises the count of
  // errors.
  tape(m.textexer, "6*");
  EXPECT_EQ(texts().last(), QString::fromUtf8("Le calcul n'est pas valide. Recommence."));
  tape(m.textexer, "1*12");
  EXPECT_EQ(texts().last(), QString::fromUtf8("Le calcul avec 1 n'est pas intéressant. Recommence."));
  tape(m.textexer, "5*3");
  EXPECT_EQ(texts().last(), QString::fromUtf8("Le calcul est faux. Recommence."));
  EXPECT_EQ(m.repf.Caption(), "1");
  EXPECT_EQ(m.nfaux.Caption(), QString::fromUtf8("Réponse fausse"));
  // The answers are for 12, 14, 16, 18 and 20 in turn. 24 was clicked first but is not among them:
  // it remains in List2 when the grid returns after the fifth.
  for (const char* calcul : {"3*4", "7*2", "4*4", "2*9", "5*4"})
    tape(m.textexer, calcul);
  EXPECT_EQ(justes(1), 5);
  EXPECT_EQ(faux(1), 1);
  EXPECT_EQ(m.ex.Caption(), "5");
  EXPECT_EQ(m.nexe.Caption(), "Exercices");
  EXPECT_TRUE(m.Frame1.Visible()) << "back on the grid";
  EXPECT_EQ(m.List2.ListCount(), 1);
  EXPECT_EQ(m.List2.List(0), "24");
}

TEST_F(Entraîneur, TablesToStudyNameTheirCommonMultiple) {
  Mult m;
  m.Show();
  // In this mode two ticks leave yellow only on the multiples common to both tables, so 18 is
  // yellow for 2 and 3. A third tick hides the remark.
  m.entréeGrille(2);
  m.table(0).setValue(1);
  m.table(1).setValue(1);
  EXPECT_TRUE(m.remarque.Visible());
  EXPECT_EQ(m.remarque.Caption(), "En Jaune on a les multiples de  6");
  EXPECT_EQ(couleur(m, 18), "#ffff80");
  EXPECT_EQ(m.choixtable.Caption(), QString::fromUtf8("Je vais étudier la (les) table(s) de :"));
  m.table(2).setValue(1);
  EXPECT_FALSE(m.remarque.Visible());
}

TEST_F(Entraîneur, TheAllProductsExerciseAcceptsEachProductOnce) {
  Mult m;
  m.Show();
  m.exercices_Click();
  EXPECT_EQ(m.Verification.Caption(), "Exercice");
  // The test does not fix the number, so it takes the answers from the form's own list of products
  // still to find.
  const int n = m.nbre.Caption().toInt();
  EXPECT_GE(n, 6);
  EXPECT_TRUE(m.question.Caption().endsWith(" " + m.nbre.Caption()));
  const QString premier = m.List2.List(0);
  QString sansBlancs = premier;
  SupprimeEspaces(sansBlancs);
  // Swaps the factors around the sign, so that 2*12 becomes 12*2. The first answer is given this
  // way to show that the reversed product is accepted.
  const QString inverse = sansBlancs.section(u'*', 1) + "*" + sansBlancs.section(u'*', 0, 0);
  // Read before typing, because the list shrinks with each product found.
  const int àTrouver = m.List2.ListCount();
  tape(m.textexer, inverse);
  // When the number has a single product, the first answer ends the exercise and there is no
  // question left in which to repeat it.
  if (àTrouver > 1) {
    tape(m.textexer, inverse);
    EXPECT_EQ(texts().last(), QString::fromUtf8("Cette opération a déjà été donnée. Recommence."));
    // The loop ends because each accepted answer leaves the list, so its first entry is always one
    // still to find. SupprimeEspaces needs a named variable, since it changes it.
    while (texts().last() != "C'est bien") {
      QString suivant = m.List2.List(0);
      tape(m.textexer, SupprimeEspaces(suivant));
    }
  }
  EXPECT_EQ(texts().last(), "C'est bien");
  EXPECT_EQ(titles().last(), "Exercice");
  // The finished exercise counts once at level 5, however many products it took; the form's own
  // counter shows the products.
  EXPECT_EQ(justes(5), 1);
  EXPECT_EQ(m.ex.Caption(), QString::number(àTrouver));
}

TEST_F(Entraîneur, OperationsCountOnceAndTheHelpBreaksTheProduct) {
  Mult m;
  m.Show();
  m.opérations_Click();
  ASSERT_TRUE(m.opera.Visible());
  // The product and its caption are set together to replace the question drawn by the form, so
  // that the answers and the help can be known in advance.
  m.Produit = 56;
  m.op1.setCaption(" 7 *  8");
  tape(m.rep1, "50");
  EXPECT_EQ(m.repf.Caption(), "1");
  tape(m.rep1, "50");
  EXPECT_EQ(m.repf.Caption(), "1") << "the same wrong value counts once";
  EXPECT_FALSE(m.text2.Visible());
  // A second, different wrong value brings the help. 7 * 8 is split by halving the 8: 7 * 4 = 28,
  // and twice 28 is 56.
  tape(m.rep1, "54");
  ASSERT_TRUE(m.text2.Visible());
  EXPECT_EQ(m.text2.Caption(), "Calcule d'abord");
  EXPECT_EQ(m.op2.Caption(), " 7 * 4");
  EXPECT_EQ(m.aide.Caption(), "Il suffit ensuite de multiplier par 2.");
  tape(m.rep2, "28");
  EXPECT_TRUE(m.aide.Visible());
  tape(m.rep1, "56");
  EXPECT_EQ(justes(6), 1) << "the help step answered right makes the operation count as right";
  m.Produit = 12;
  m.op1.setCaption(" 3 *  4");
  // Asking for the solution shows 12 and marks the operation as failed, so typing that 12
  // afterwards counts as a wrong answer at level 6. The exercise counter still moves on, to 2.
  m.solop_Click();
  EXPECT_EQ(m.op2.Caption(), "12");
  EXPECT_EQ(m.sol.Caption(), "1");
  tape(m.rep1, "12");
  EXPECT_EQ(faux(6), 1);
  EXPECT_EQ(m.ex.Caption(), "2");
}

TEST_F(Entraîneur, ASecondVisitStartsItsCountersAgainButKeepsTheTallies) {
  {
    Mult m;
    m.Show();
    m.nb_Click(11);
    // The option is swapped three times and left on Non, so that finding Oui at the second visit
    // proves the form starts afresh.
    m.commutativité_Click();
    EXPECT_TRUE(m.mnuNon.Checked());
    m.commutativité_Click();
    EXPECT_TRUE(m.mnuOui.Checked()) << "either entry swaps the ticks";
    m.commutativité_Click();
    m.opérations_Click();
    // The question is not fixed here, so the answer is read from the form.
    tape(m.rep1, QString::number(m.Produit));
  }
  Mult m;
  m.Show();
  EXPECT_EQ(m.ex.Caption(), QString());
  EXPECT_TRUE(m.mnuOui.Checked());
  EXPECT_EQ(justes(6), 1);
}

TEST_F(Entraîneur, TheLatticeExerciseHidesItsNumbersUntilFound) {
  Mult m;
  m.Show();
  m.entréeGrille(3);
  m.treillis(5);
  EXPECT_FALSE(m.table(2).Enabled()) << "only 2, 3, 5 and 7 can be ticked";
  // Boxes 3 and 5 are the tables of 5 and 7.
  m.table(3).setValue(1);
  m.table(5).setValue(1);
  QStringList cachés;
  // The lattice has 21 cells, three rows of seven. Along a row the power of 5 rises, down a column
  // that of 7, so cell 2 is 25, cell 8 is 35 and cell 14 is 49. A hidden number is written in the
  // colour of its own background.
  for (int i = 0; i < 21; ++i)
    if (m.tn(i).BackColor() == Mult::couleur(mult::Couleur::Vert)) {
      cachés << m.tn(i).Caption();
      EXPECT_EQ(m.tn(i).ForeColor(), m.tn(i).BackColor()) << "the number is hidden";
    }
  EXPECT_EQ(cachés, QStringList({" 25", " 35", " 49"}));
  m.tn_Click(0);
  EXPECT_EQ(texts().last(), "Il faut cliquer sur une case verte ");
  m.tn_Click(2);
  // A wrong number counts at level 4 but leaves the cell open, so 25 can be typed without clicking
  // it again.
  tape(m.extr, "24");
  EXPECT_EQ(faux(4), 1);
  tape(m.extr, "25");
  EXPECT_EQ(m.tn(2).ForeColor(), QColor(Qt::black));
  m.tn_Click(8);
  tape(m.extr, "35");
  m.tn_Click(14);
  tape(m.extr, "49");
  EXPECT_EQ(justes(4), 3);
  EXPECT_EQ(titles().last(), QString::fromUtf8("Le treillis est terminé avec des nombres <100"));
  EXPECT_EQ(texts().last(), QString::fromUtf8("Sélectionne deux autres nombres ou fais un autre exercice."));

  m.treillis(3);
  m.table(3).setValue(1);
  m.table(5).setValue(1);
  EXPECT_EQ(m.tn(8).Caption(), " 35");
  EXPECT_EQ(m.tn(8).ForeColor(), QColor(Qt::black)) << "the lattice of two numbers shows every number";
  // The picture is not in the test folder yet: the pupil gets a message and the picture box stays
  // hidden. Once the other picture is copied there, it replaces the grid.
  m.imageTreillis(QStringLiteral("treillis1.ivr"));
  EXPECT_EQ(texts().last(), QString::fromUtf8("L'image du treillis est introuvable (treillis1.ivr). Choisis un autre "
                                              "exercice."));
  EXPECT_FALSE(m.tr.Visible());
  ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_DIR "/treillis2.ivr"), path("treillis2.ivr")));
  m.imageTreillis(QStringLiteral("treillis2.ivr"));
  EXPECT_TRUE(m.tr.Visible());
  EXPECT_FALSE(m.Frame1.Visible());
  EXPECT_EQ(m.Niveau, 0);
}

TEST_F(Entraîneur, TheSummaryShowsARowPerLevelTried) {
  // The shared tallies are written directly, so the fixture's copy is put back at the end;
  // otherwise later tests would start from these figures.
  tallies().ExJustes[1] = 3;
  tallies().ExFaux[1] = 2;
  tallies().ExJustes[6] = 1;
  tallies().ExFaux[6] = 0;
  tallies().ExJustes[2] = tallies().ExFaux[2] = 0;
  BilanF b;
  b.Show();
  EXPECT_TRUE(b.niveaux(1).Visible());
  EXPECT_EQ(b.niveaux(1).Caption(), QString::fromUtf8("Cas général"));
  EXPECT_EQ(b.exerc(1).Caption(), " 3 exercices justes sur 5");
  // The bar is the share of right answers: 3 out of 5 fills three fifths of the full width.
  EXPECT_DOUBLE_EQ(b.def(1).Width(), b.def1(1).Width() * 3 / 5);
  EXPECT_FALSE(b.niveaux(2).Visible()) << "a level not tried leaves its row empty";
  EXPECT_EQ(b.exerc(6).Caption(), " 1 exercice  juste  sur 1");
  // The gap between the title and the first row serves as the measure. Row 6 must lie more than
  // four such gaps below row 1, so it keeps its place and does not move up when level 2 is empty.
  EXPECT_GT(b.niveaux(6).Top(), b.niveaux(1).Top() + 4 * (b.niveaux(1).Top() - b.bil.Top() - b.bil.Height()));
  tallies() = avant_;
}

} // namespace
} // namespace ivrosa::test
