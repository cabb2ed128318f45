// The arrow-path riddles: keys judged as they are released (arrows in
// riddles 1 to 6, compass letters from riddle 7 on, pairs of letters for the
// oblique arrows), two hint counts, the message box of a wrong pair, and the
// pupil's path drawn tip to tail on the form's persistent drawing.
#include "riddles_fixture.h"

#include "riddles/fleches.h"

#include "common/scaling.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;

namespace {

// Every key goes through the answer box of the open form, so a test has to call ouvre<Fleches>
// before any of these helpers. Until then forme_ is null and f() has nothing to refer to.
class Flèches : public ÉpreuveTest {
protected:
  Fleches& f() { return static_cast<Fleches&>(*forme_); }
  // keyClick sends a press and a release; both are needed, as this form judges a key when it is
  // released.
  void touche(Qt::Key k) { QTest::keyClick(f().txtRép.widget(), k); }
  // Qt's codes for the letter keys are those of the capitals, so "SE" becomes Key_S, then Key_E.
  // The entry must be in capitals for the cast to name a real key.
  void lettres(const QString& entrée) {
    for (QChar c : entrée)
      touche(Qt::Key(c.unicode()));
  }
  // The key or keys that draw an entry of the expected list.
  void joue(const QString& entrée) {
    // Ordered by direction digit, from 1 to 4: "3" reads index 2 and presses Up. Only these four
    // digits have a key here; an oblique direction must come as its two letters, since a digit
    // from 5 to 8 would index past the table.
    static const Qt::Key flèches[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left};
    if (entrée.at(0).isDigit())
      touche(flèches[entrée.toInt() - 1]);
    else
      lettres(entrée);
  }
  // Riddles are numbered from 1 and the table from 0, so riddle 12 is entry 11.
  const ÉpreuveFlèches& données(int n) const { return épreuvesFleches()[n - 1]; }
};

// The shaft of each direction digit, for an arrow of length l.
QPointF hampe(QChar d, double l) {
  // y grows downwards, so south (2) adds to y and north (3) takes from it. The oblique digits move
  // by l on both axes: 5 with l = 100 goes to (100, 100), which makes the shaft longer than a
  // straight one. The default stands for 8, but it also takes any other character, so a wrong path
  // string would not be caught here.
  switch (d.unicode()) {
  case u'1': return {l, 0};
  case u'2': return {0, l};
  case u'3': return {0, -l};
  case u'4': return {-l, 0};
  case u'5': return {l, l};
  case u'6': return {l, -l};
  case u'7': return {-l, l};
  default: return {-l, -l};
  }
}

// The parameter is the riddle number, counted from 1.
class Tracés : public Flèches, public testing::WithParamInterface<int> {};

// Follows the pen arrow by arrow: the test adds up the shafts by itself and compares its point
// with the form's current position after each entry.
TEST_P(Tracés, ArePlayedToTheEndByTheirExpectedKeysWithoutATryLost) {
  const int n = GetParam();
  Fleches& forme = ouvre<Fleches>(n);
  const ÉpreuveFlèches& d = données(n);
  QPointF point(forme.XDépart, forme.YDépart);
  // The pupil's first arrow is already drawn when the form opens, so the expected point begins at
  // its tip. The direction is the second character of DépartÉlève; the first is not a direction.
  point += hampe(d.DépartÉlève.at(1), forme.LongFlèche);
  // Empty parts are dropped because joue reads the first character of each entry.
  const QStringList attendues = d.SuiteAttendue.split(u'/', Qt::SkipEmptyParts);
  for (const QString& entrée : attendues) {
    // SUITE must stay hidden up to the last entry; checking before the key also covers the moment
    // just before the final arrow.
    EXPECT_FALSE(forme.picSuite.Visible());
    joue(entrée);
    // Must be read after joue: drawing an arrow replaces its entry by the direction digit ("SE"
    // becomes "5") and moves NoFlèche on, hence the - 1. An entry still in letters would fall into
    // the default of hampe.
    const QString chiffre = forme.SuiteAttendue[forme.NoFlèche - 1];
    point += hampe(chiffre.at(0), forme.LongFlèche);
    EXPECT_DOUBLE_EQ(forme.CurrentX, point.x());
    EXPECT_DOUBLE_EQ(forme.CurrentY, point.y());
  }
  EXPECT_EQ(forme.NoFlèche, attendues.size());
  EXPECT_EQ(forme.lblAppréci.Caption(), d.TexteTrouvé);
  EXPECT_TRUE(forme.picSuite.Visible());
  EXPECT_FALSE(forme.picHelp.Visible());
  EXPECT_EQ(module().EssaisRestants, 10);
  EXPECT_TRUE(boxes().shown().empty());
  touche(Qt::Key_Right);   // after the last arrow nothing counts
  EXPECT_EQ(module().EssaisRestants, 10);
  // The form is unloaded by this click but forme_ still owns the object, so vérifieFin can go on
  // asking it whether it is loaded.
  forme.picSuite_Click();
  vérifieFin(1);
}

// Both paths stand whole on the form, above the message frame, and apart.
TEST_P(Tracés, StandOnTheFormAboveTheMessageFrame) {
  // No key is played here: both paths are worked out from the data, so even the arrows the pupil
  // has yet to draw are checked against the form's edges.
  const int n = GetParam();
  Fleches& forme = ouvre<Fleches>(n);
  const ÉpreuveFlèches& d = données(n);
  RepèresTracé r{forme.Width(), forme.fraAppréci.Top(), 1, 1, double(forme.LongFlèche), {}};
  const QPointF modèle = d.départModèle(r);
  // Gives the start and then the tip of each arrow, skipping the path's first character. From (0,
  // 0) with l = 100, the directions 1 then 2 give (0, 0), (100, 0) and (100, 100). The point is
  // passed by value, so the caller's start is not moved.
  auto points = [&](QPointF p, const QString& chemin) {
    std::vector<QPointF> v{p};
    for (QChar c : chemin.mid(1))
      v.push_back(p += hampe(c, forme.LongFlèche));
    return v;
  };
  // The order matches the digits of hampe: a name's index plus 1 is its digit, so "SE" at index 4
  // becomes 5.
  static const QStringList lettres{"E", "S", "N", "O", "SE", "NE", "SO", "NO"};
  QString élève = d.DépartÉlève;
  // Nothing has been drawn by the pupil yet, so the entries still hold letters where the riddle
  // uses them, and they are turned into digits to make one path string.
  for (const QString& e : forme.SuiteAttendue)
    élève += e.at(0).isDigit() ? e : QString::number(lettres.indexOf(e) + 1);
  const auto m = points(modèle, d.Tracé);
  const auto é = points(QPointF(forme.XDépart, forme.YDépart), élève);
  for (const auto& chemin : {m, é})
    for (const QPointF& p : chemin) {
      // Checking the points is enough for the shafts: a straight line between two points of a
      // rectangle stays inside it.
      EXPECT_GE(p.x(), 0);
      EXPECT_LE(p.x(), forme.Width());
      EXPECT_GE(p.y(), 0);
      EXPECT_LE(p.y(), forme.fraAppréci.Top());
    }
}

// Range leaves out its end, so this runs riddles 1 to 16.
INSTANTIATE_TEST_SUITE_P(Épreuves, Tracés, testing::Range(1, 17),
                         testing_support::ParamName());

TEST_F(Flèches, TheStartMarksAndArrowsStayOnTheFormsDrawing) {
  Fleches& forme = ouvre<Fleches>(1);
  const QPointF départ(forme.XDépart, forme.YDépart);
  // A point slightly above and to the left of the start lies on the red start mark.
  EXPECT_EQ(forme.Point(départ.x() - 45, départ.y() - 45), platform::QBColor(12));
  // The pupil's first arrow goes east from the mark: its shaft is white.
  EXPECT_EQ(forme.Point(départ.x() + forme.LongFlèche / 2, départ.y()), QColor(Qt::white));
  // The same x, 200 units below the shaft, shows the dark blue ground. Without this check a form
  // painted white all over would pass the one above.
  EXPECT_EQ(forme.Point(départ.x() + forme.LongFlèche / 2, départ.y() + 200),
            QColor(0, 0, 128));
  // Riddle 1 expects Down first. The new arrow ends at the current position, so the middle of its
  // shaft is half a length above that point.
  joue("2");
  EXPECT_EQ(forme.Point(forme.CurrentX, forme.CurrentY - forme.LongFlèche / 2), QColor(Qt::white));
}

TEST_F(Flèches, StartPointsAndArrowLengthsFollowTheScreenRatios) {
  // The size must be set before the form opens, because the layout is worked out from it. This
  // screen doubles both ratios: the arrow length 810 becomes 1620 and the head 225 becomes 450.
  platform::Screen::set(19200, 14400, 15);
  Fleches& forme = ouvre<Fleches>(3);
  EXPECT_EQ(forme.LongFlèche, 1620);
  EXPECT_EQ(forme.Pointe, 450);
  // The pupil's path of riddle 3 starts opposite the model's (1500, 210).
  EXPECT_EQ(forme.XDépart, 19200 - 3000);
  // The height is measured up from the message frame: the model's 210 doubled is 420. The frame's
  // top may have a fraction, so it is rounded before the comparison with YDépart.
  EXPECT_EQ(forme.YDépart, qRound(forme.fraAppréci.Top()) - 420);
}

// The answer box stays enabled under the stop box, so the keys do reach the form and it is the
// form that has to ignore them. A would otherwise cost a try and Down would draw the first arrow,
// as it does once NON has closed the box.
TEST_F(Flèches, KeysDoNothingWhileTheStopBoxIsOpen) {
  Fleches& forme = ouvre<Fleches>(1);
  forme.picStop_Click();
  EXPECT_TRUE(forme.txtRép.Enabled());
  touche(Qt::Key_A);
  touche(Qt::Key_Down);
  EXPECT_EQ(module().EssaisRestants, 10);
  EXPECT_EQ(forme.NoFlèche, 0);
  forme.lblCmdBoxNon_Click();
  touche(Qt::Key_Down);
  EXPECT_EQ(forme.NoFlèche, 1);
}

// One first key and the hint list it must draw from: Sens for PisteSens, Clé for PisteTouche.
struct Touche {
  int épreuve;
  Qt::Key touche;
  enum { Sens, Clé } faute;
};
// GoogleTest finds this by argument lookup and uses it to print the parameter; the key shows as
// its number.
void PrintTo(const Touche& t, std::ostream* os) { *os << "riddle " << t.épreuve << " key " << t.touche; }

class MauvaisesTouches : public Flèches, public testing::WithParamInterface<Touche> {};

TEST_P(MauvaisesTouches, AreAWrongDirectionOrAWrongKind) {
  const Touche& t = GetParam();
  Fleches& forme = ouvre<Fleches>(t.épreuve);
  touche(t.touche);
  const ÉpreuveFlèches& d = données(t.épreuve);
  // The key is the first error of the riddle, so the first hint of its list is due, whichever list
  // that is.
  EXPECT_EQ(forme.lblAppréci.Caption(),
            t.faute == Touche::Sens ? d.PisteSens[0] : d.PisteTouche[0]);
  EXPECT_TRUE(forme.fraAppréci.Visible());
  EXPECT_TRUE(forme.lblAppréci.Visible());
  EXPECT_EQ(module().EssaisRestants, 9);
  EXPECT_EQ(forme.NoFlèche, 0);
}

// The two kinds of riddle are not symmetrical. In riddle 1, a compass letter still counts as a
// direction, so E, N, O and S give the direction hint; in riddle 7, an arrow key is the wrong kind
// of key. Shift pressed alone is judged like any other key and costs a try.
INSTANTIATE_TEST_SUITE_P(
    Touches, MauvaisesTouches,
    testing::Values(Touche{1, Qt::Key_E, Touche::Sens}, Touche{1, Qt::Key_N, Touche::Sens},
                    Touche{1, Qt::Key_O, Touche::Sens}, Touche{1, Qt::Key_S, Touche::Sens},
                    Touche{1, Qt::Key_Up, Touche::Sens}, Touche{1, Qt::Key_A, Touche::Clé},
                    Touche{1, Qt::Key_Shift, Touche::Clé}, Touche{1, Qt::Key_2, Touche::Clé},
                    Touche{7, Qt::Key_Up, Touche::Clé}, Touche{7, Qt::Key_Right, Touche::Clé},
                    Touche{7, Qt::Key_S, Touche::Sens}, Touche{7, Qt::Key_Shift, Touche::Clé},
                    Touche{12, Qt::Key_Right, Touche::Clé}, Touche{12, Qt::Key_N, Touche::Sens}),
    testing_support::ParamName());

// The text is written out here because the parameterised test compares the form only with its own
// table.
TEST_F(Flèches, RiddleOneShowsItsOwnWrongArrowText) {
  Fleches& forme = ouvre<Fleches>(1);
  touche(Qt::Key_E);
  EXPECT_EQ(forme.lblAppréci.Caption(), "Ce n'est pas la bonne flèche.");
}

class Oblique : public Flèches {
protected:
  // Riddle 12 after its first arrow: the next entry is "SE".
  Fleches& prête() {
    // Riddle 12 takes letters, and its first arrow is a plain E. Playing it leaves NoFlèche at 1,
    // which the pair checks below rely on.
    Fleches& forme = ouvre<Fleches>(12);
    touche(Qt::Key_E);
    EXPECT_EQ(forme.SuiteAttendue[forme.NoFlèche], "SE");
    return forme;
  }
  void vérifieErreurDePaire(Fleches& forme) {
    // An ASSERT, because last() needs a box to have been shown; it leaves this helper only, not
    // the calling test. Exactly one box also means that a wrong pair is judged once, not once per
    // letter.
    ASSERT_EQ(boxes().shown().size(), 1u);
    EXPECT_EQ(boxes().last().title, "ERREUR DE DIRECTION");
    EXPECT_EQ(boxes().last().text, QString::fromUtf8("Retape les 2 lettres nécessaires."));
    EXPECT_EQ(boxes().last().style, platform::vbExclamation);
    EXPECT_EQ(forme.lblAppréci.Caption(), données(12).PisteTouche[0]);
    EXPECT_EQ(module().EssaisRestants, 9);
    EXPECT_EQ(forme.NoFlèche, 1);
    // The waiting letters are cleared, so the pupil has to type the pair again from its first
    // letter.
    EXPECT_TRUE(forme.LettresTapées.isEmpty());
  }
};

TEST_F(Oblique, SThenEDrawsTheArrow) {
  Fleches& forme = prête();
  const double x = forme.CurrentX, y = forme.CurrentY;
  // The first letter only waits: no arrow is drawn until the second completes the pair.
  touche(Qt::Key_S);
  EXPECT_EQ(forme.NoFlèche, 1);
  touche(Qt::Key_E);
  EXPECT_EQ(forme.NoFlèche, 2);
  EXPECT_EQ(forme.SuiteAttendue[1], "5");
  EXPECT_DOUBLE_EQ(forme.CurrentX, x + forme.LongFlèche);
  EXPECT_DOUBLE_EQ(forme.CurrentY, y + forme.LongFlèche);
  EXPECT_EQ(module().EssaisRestants, 10);
}

// Once S waits, only a letter can end the pair. Down and Shift are neither added to LettresTapées
// nor charged, though Shift does cost a try when no letter is waiting.
TEST_F(Oblique, AnArrowKeyOrShiftWhileTheFirstLetterWaitsChangesNothing) {
  Fleches& forme = prête();
  touche(Qt::Key_S);
  touche(Qt::Key_Down);
  touche(Qt::Key_Shift);
  EXPECT_EQ(forme.LettresTapées, "S");
  EXPECT_EQ(module().EssaisRestants, 10);
  touche(Qt::Key_E);
  EXPECT_EQ(forme.NoFlèche, 2);
}

class PairesFausses : public Oblique, public testing::WithParamInterface<std::vector<Qt::Key>> {};

TEST_P(PairesFausses, ShowTheBoxThenCountAsAWrongKind) {
  Fleches& forme = prête();
  for (Qt::Key k : GetParam())
    touche(k);
  vérifieErreurDePaire(forme);
}

// S then O fails on the second letter. E then S holds the right letters in the wrong order, and is
// judged only after the second one, for a single try. The last three are no compass letters and
// are refused at once, without waiting for a second key.
INSTANTIATE_TEST_SUITE_P(Paires, PairesFausses,
                         testing::Values(std::vector<Qt::Key>{Qt::Key_S, Qt::Key_O},
                                         std::vector<Qt::Key>{Qt::Key_E, Qt::Key_S},
                                         std::vector<Qt::Key>{Qt::Key_Right},
                                         std::vector<Qt::Key>{Qt::Key_A},
                                         std::vector<Qt::Key>{Qt::Key_Shift}),
                         testing_support::ParamName());

// Three wrong directions use up the three hints; the fourth repeats the last one and brings the
// help button. A wrong kind of key then starts its own list at the first hint. Five errors in all
// leave 10 - 5 = 5 tries.
TEST_F(Flèches, EachKindOfErrorKeepsItsOwnHintsAndTheFourthBringsHelp) {
  Fleches& forme = ouvre<Fleches>(1);
  const ÉpreuveFlèches& d = données(1);
  for (int i = 0; i < 3; ++i) {
    touche(Qt::Key_Up);
    EXPECT_EQ(forme.lblAppréci.Caption(), d.PisteSens[i]);
  }
  EXPECT_FALSE(forme.picHelp.Visible());
  touche(Qt::Key_Up);
  EXPECT_EQ(forme.lblAppréci.Caption(), d.PisteSens[2]);
  EXPECT_TRUE(forme.picHelp.Visible());
  touche(Qt::Key_A);
  EXPECT_EQ(forme.lblAppréci.Caption(), d.PisteTouche[0]);
  EXPECT_EQ(module().EssaisRestants, 5);
  forme.picHelp_Click();
  EXPECT_EQ(forme.lblAppréci.Caption(), d.TexteSecours);
  touche(Qt::Key_Down);   // the right arrow still draws, and hides the message
  EXPECT_EQ(forme.NoFlèche, 1);
  EXPECT_FALSE(forme.fraAppréci.Visible());
}

TEST_F(Flèches, TheLastTryLeavesUnlimitedTriesThatStayAtZero) {
  // Opened with a single try, so the first error brings the count to 0. The second must leave it
  // there instead of going to -1.
  Fleches& forme = ouvre<Fleches>(5, 1);
  touche(Qt::Key_A);
  EXPECT_EQ(module().EssaisRestants, 0);
  EXPECT_EQ(forme.lblNEssais.Caption(), "Nombre d'essais illimité");
  touche(Qt::Key_A);
  EXPECT_EQ(module().EssaisRestants, 0);
}

} // namespace
