// A case of each of the six kinds played from the board: the board hands
// the case to its riddle form with the riddle's number, the pupil answers,
// and the results screen scores the question and saves the pupil's progress.
#include "riddles_fixture.h"

#include "cases.h"
#include "presente.h"
#include "progres.h"
#include "riddles/carmagiq.h"
#include "riddles/fin.h"
#include "riddles/fleches.h"
#include "riddles/intrus.h"
#include "riddles/questrep.h"
#include "riddles/suiterep.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;

namespace {

// What the pupil does on a riddle form to find its riddle.
using Joue = std::function<void(platform::Form&)>;

// One board case with the actions that solve it at the first attempt, which the expected ten
// points require.
struct Partie {
  int numéro;        // the board case, from 1
  const char* forme;
  Joue joue;
};
void PrintTo(const Partie& p, std::ostream* os) { *os << "case " << p.numéro; }

// Types as a pupil would, one key event per character, then validates with Return. Qt's key codes
// for letters are those of the capitals, so "u" goes out as Key_U, while the event's text keeps
// the small letter that the box receives.
void tapeEtValide(platform::TextBox& box, const QString& texte) {
  for (QChar c : texte) {
    const auto touche = Qt::Key(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, box.widget(), touche, QString(c), Qt::NoModifier);
  }
  QTest::keyClick(box.widget(), Qt::Key_Return);
}

class Plateau : public ÉpreuveTest, public testing::WithParamInterface<Partie> {
protected:
  void SetUp() override {
    ÉpreuveTest::SetUp();
    auto& table = module().formulaires;
    // Emptied first, so that only the six forms below are available; the total of played cases at
    // the end of this file counts on that.
    table = {};
    table[Formulaire::QuestRép] = fabrique<QuestRép>;
    table[Formulaire::SuiteRép] = fabrique<SuiteRép>;
    table[Formulaire::CarMagiq] = fabrique<CarMagiq>;
    table[Formulaire::Fleches] = fabrique<Fleches>;
    table[Formulaire::Intrus] = fabrique<Intrus>;
    table[Formulaire::fin] = fabrique<fin>;
  }
};

// Follows one question from the board to the saved file. For case 13, index 12 gives 12 cases done
// and 36 points beforehand; afterwards 13 cases and 46 points are expected, in the globals, the
// progress string and the file alike.
TEST_P(Plateau, ACaseIsPlayedFromTheBoardAndTheResultsScreenRecordsIt) {
  const Partie& partie = GetParam();
  const int index = partie.numéro - 1;
  // The pupil LEA has done the cases before this one, all found, 3 points each.
  const int points = 3 * index;
  QString item = progrès::parDéfaut();
  // The four values are the cases done, whether the last was found, the points and the tries left.
  progrès::écritPlateau(item, {int16_t(index), 1, int16_t(points), 10});
  démarreAvec(item);
  // The board is loaded directly here, without the series menu that decodes the progress string,
  // so the globals are set by hand to the values just written into the item.
  module().NoJeu = int16_t(index);
  module().Points = int16_t(points);
  module().EssaisRestants = 10;
  module().Trouvé = 1;

  bool joué = false;
  modals().on(QString::fromUtf8(partie.forme), [&](platform::Form& f) {
    partie.joue(f);
    joué = true;
  });
  {
    // The click only names the riddle form. The block destroys the board before enchaîne opens
    // that form.
    Présente plateau;
    plateau.Load();
    plateau.lblCases_Click(index);
  }
  enchaîne();

  EXPECT_TRUE(joué);
  // The results screen closes without a choice from the pupil, so the chain ends there and no
  // second board appears.
  EXPECT_EQ(modals().shownModal, QStringList({QString::fromUtf8(partie.forme), "Résultats"}));
  EXPECT_EQ(module().NoJeu, index + 1);
  // A riddle found without a wrong answer still has its 10 tries, and these are the points earned.
  EXPECT_EQ(module().Points, points + 10);
  QString attendu = item;
  progrès::écritPlateau(attendu, {int16_t(index + 1), 1, int16_t(points + 10), 10});
  EXPECT_EQ(module().départ.ChaîneProgrès, attendu);
  EXPECT_EQ(read("CM1/LEA.res"), avecPradune(attendu));
}

// Presses the arrows the riddle expects, coded 1 right, 2 down, 3 up and 4 left: "3" takes
// touches[2], the up key. Each entry must be one of these digits; other values would index outside
// the table.
void flèches(Fleches& f) {
  static const Qt::Key touches[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left};
  for (const QString& e : QStringList(f.SuiteAttendue))
    QTest::keyClick(f.txtRép.widget(), touches[e.toInt() - 1]);
}

// Spells the pupil's name by dragging letters into the places in order. For each place it takes
// the first visible label with the wanted letter, and the break keeps a second label with the same
// letter from being dropped there too.
void nom(fin& f) {
  const QString nom = QStringLiteral("LEA");
  for (int j = 0; j < nom.size(); ++j)
    for (int i = 0; i < nom.size(); ++i)
      if (f.lblLett(i).Visible() && f.lblLett(i).Caption() == nom.mid(j, 1)) {
        // The mouse press starts the drag and must come before the drop, which acts on the control
        // being dragged.
        f.lblLett_MouseDown(i);
        platform::Control::dropDragged(&f.lblCases(j), 10, 10);
        break;
      }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Plateau,
    testing::Values(
        Partie{1, "QuestRép",
               [](platform::Form& f) {
                 // The name may stand inside a sentence and in small letters; the answer must
                 // still earn full points.
                 tapeEtValide(comme<QuestRép>(f).txtRép, "Je suis Lea");
                 comme<QuestRép>(f).picSuite_Click();
               }},
        Partie{13, "QuestRép",
               [](platform::Form& f) {
                 tapeEtValide(comme<QuestRép>(f).txtRép, "BDFHJ");
                 comme<QuestRép>(f).picSuite_Click();
               }},
        Partie{27, "SuiteRép",
               [](platform::Form& f) {
                 // This form asks four questions in a row, and each answer has to be confirmed
                 // with picSuite before the next can be typed.
                 for (const char* r : {"6", "12", "15", "21"}) {
                   tapeEtValide(comme<SuiteRép>(f).txtRép, r);
                   comme<SuiteRép>(f).picSuite_Click();
                 }
               }},
        Partie{42, "CarMagiq",
               [](platform::Form& f) {
                 tapeEtValide(comme<CarMagiq>(f).txtRép, "10");
                 comme<CarMagiq>(f).picSuite_Click();
               }},
        Partie{110, "CarMagiq",
               [](platform::Form& f) {
                 tapeEtValide(comme<CarMagiq>(f).txtRép, "u");
                 comme<CarMagiq>(f).picSuite_Click();
               }},
        Partie{89, "Fleches",
               [](platform::Form& f) {
                 flèches(comme<Fleches>(f));
                 comme<Fleches>(f).picSuite_Click();
               }},
        Partie{94, "Intrus",
               [](platform::Form& f) {
                 comme<Intrus>(f).lblCases_Click(5);
                 comme<Intrus>(f).picSuite_Click();
               }},
        Partie{167, "fin", [](platform::Form& f) {
                 // The last case is answered by dragging letters instead of typing.
                 nom(comme<fin>(f));
                 comme<fin>(f).picSuite_Click();
               }}),
    testing_support::ParamName());

// Every case of the six kinds, in the board's order, found with its own
// expected answer: each one earns its ten points.
TEST_F(Plateau, EveryCaseOfTheSixKindsIsPlayableInOrder) {
  // Each handler serves all the cases of its kind, so it looks up the expected answer when its
  // form opens rather than when it is registered. This is a TEST_F on a parameterised class, where
  // GetParam must not be called.
  démarreAvec(progrès::parDéfaut());
  modals().on(QString::fromUtf8("QuestRép"), [&](platform::Form& f) {
    const FicheÉpreuve& e = épreuvesQuestRép()[numéro()];
    // A riddle without a fixed answer asks for the pupil's name, so LEA is typed.
    tapeEtValide(comme<QuestRép>(f).txtRép, e.RépAttendue.isEmpty() ? "LEA" : e.RépAttendue);
    comme<QuestRép>(f).picSuite_Click();
  });
  modals().on(QString::fromUtf8("SuiteRép"), [&](platform::Form& f) {
    for (const FicheÉpreuve& q : épreuvesSuiteRép()[numéro()].questions) {
      tapeEtValide(comme<SuiteRép>(f).txtRép, q.RépAttendue);
      comme<SuiteRép>(f).picSuite_Click();
    }
  });
  modals().on("CarMagiq", [&](platform::Form& f) {
    tapeEtValide(comme<CarMagiq>(f).txtRép, épreuvesCarMagiq()[numéro()].fiche.RépAttendue);
    comme<CarMagiq>(f).picSuite_Click();
  });
  modals().on("Fleches", [&](platform::Form& f) {
    Fleches& forme = comme<Fleches>(f);
    static const Qt::Key touches[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left};
    // An entry that starts with a digit is an arrow code, as in flèches. Any other is spelled out
    // key by key; its characters serve directly as Qt key codes, which for letters means capitals.
    for (const QString& e : QStringList(forme.SuiteAttendue))
      if (e.at(0).isDigit())
        QTest::keyClick(forme.txtRép.widget(), touches[e.toInt() - 1]);
      else
        for (QChar c : e)
          QTest::keyClick(forme.txtRép.widget(), Qt::Key(c.unicode()));
    forme.picSuite_Click();
  });
  modals().on("Intrus", [&](platform::Form& f) {
    Intrus& forme = comme<Intrus>(f);
    const ÉpreuveIntrus& e = épreuvesIntrus()[numéro()];
    // The expected answer is a square's index when TypeRép is 2, otherwise its caption. Several
    // squares may carry that caption, so matching ones are clicked until picSuite shows that the
    // riddle is solved.
    for (int k = 0; k < e.N * e.N && !forme.picSuite.Visible(); ++k)
      if (e.TypeRép == 2 ? k == e.fiche.RépAttendue.toInt()
                         : forme.lblCases(k).Caption() == e.fiche.RépAttendue)
        forme.lblCases_Click(k);
    forme.picSuite_Click();
  });
  modals().on("fin", [&](platform::Form& f) {
    nom(comme<fin>(f));
    comme<fin>(f).picSuite_Click();
  });
  const int joués = joueLesCasesÉcrites();
  // Cases per form in the board's table: QuestRép 1 + 7, SuiteRép 2, CarMagiq 6 + 7, fin 1,
  // Fleches four runs of 4 and Intrus five runs of 5, 65 in all.
  EXPECT_EQ(joués, 8 + 2 + 13 + 1 + 16 + 25);
}

// Two wrong squares bring the tries from 10 to 8, then the stop is confirmed. "BAAAI" reads 1 case
// done, not found, 0 points and 8 tries, so the same case comes back with what was left.
TEST_F(Plateau, AStoppedCaseKeepsItsTriesForTheNextOpening) {
  démarreAvec(progrès::parDéfaut());
  modals().on(QString::fromUtf8("Intrus"), [](platform::Form& f) {
    Intrus& i = comme<Intrus>(f);
    i.lblCases_Click(0);
    i.lblCases_Click(1);
    // This asks for confirmation; the riddle is given up only with the Oui that follows.
    i.picStop_Click();
    i.lblCmdBoxOui_Click();
  });
  module().NoJeu = 1;
  {
    Présente plateau;
    plateau.Load();
    plateau.lblCases_Click(1);
  }
  enchaîne();
  EXPECT_EQ(module().NoJeu, 1);
  EXPECT_EQ(module().EssaisRestants, 8);
  EXPECT_EQ(module().départ.ChaîneProgrès.left(5), "BAAAI");
}

} // namespace
