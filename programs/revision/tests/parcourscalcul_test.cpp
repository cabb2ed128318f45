// LEA plays a revision of mental calculation on the real event loop, with
// real modal loops, clicks and keys, twice in one run, on the two usual
// screens: a list answered in any order (one wrong answer), the same
// operations one at a time, and operations drawn from a template; then she
// leaves from the end choices.
#include "calcment.h"
#include "route_joueurs.h"

#include "platform/textcodec.h"

#include <QTest>

namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::Pilote;

const QStringList kLignes{
    QString::fromUtf8(" 5£Calcul Mental£ 3£12+7£ 19£3.5*2£ 7£9-4£ 5£ 0£"),
    QString::fromUtf8(" 5£Calcul Mental£ 3£12+7£ 19£3.5*2£ 7£9-4£ 5£ 1£"),
    QString::fromUtf8(" 5£Calcul Mental£2 # 2 * 3 # 3 # 2£"),
};

// Keys typed into a text box over what it holds, erased with Backspace,
// then Enter.
void tape(platform::TextBox& boîte, const QString& texte) {
  QWidget* w = boîte.widget();
  for (qsizetype n = boîte.Text().size(); n > 0; --n)
    QTest::keyClick(w, Qt::Key_Backspace);
  QTest::keyClicks(w, texte);
  QTest::keyClick(w, Qt::Key_Return);
}

class RouteCalculTest : public RouteJoueursTest {
protected:
  void SetUp() override {
    RouteJoueursTest::SetUp();
    écritRévision(QStringLiteral("Calcul"), kLignes);
  }

  static CalcMent& calcul(platform::Form& f) {
    auto& j = dynamic_cast<CalcMent&>(f);
    audite(j);
    return j;
  }

  static void parties(Pilote& pilote) {
    const QStringList résultats{"19", "7", "5"};
    partie(pilote, 1);
    pilote.quandMontrée("CalcMent", [résultats](platform::Form& f) {
      CalcMent& j = calcul(f);
      for (int i : {2, 0, 1}) {
        clique(j.lstOp);   // the list takes the focus; the row is chosen below
        j.choisit(i);
        if (i == 0)
          tape(j.txtRép, "20");
        tape(j.txtRép, résultats[i]);
      }
      EXPECT_EQ(j.lstRép.List(1), "7");
      ASSERT_TRUE(j.Fini());
      clique(j.lblConsigne);
    });
    partie(pilote, 2);
    pilote.quandMontrée("CalcMent", [résultats](platform::Form& f) {
      CalcMent& j = calcul(f);
      const QStringList ops{"12 + 7", "3,5 x 2", "9 - 4"};
      for (int k = 0; k < 3; ++k) {
        const QString montrée = j.lblOp.Caption().trimmed();
        ASSERT_TRUE(ops.contains(montrée)) << montrée.toStdString();
        tape(j.txtRépAléa, résultats[int(ops.indexOf(montrée))]);
      }
      ASSERT_TRUE(j.Fini());
      clique(j.lblConsigne);
    });
    partie(pilote, 3);
    pilote.quandMontrée("CalcMent", [](platform::Form& f) {
      CalcMent& j = calcul(f);
      ASSERT_EQ(j.lblOpTyp2.Caption(), "2 x 3");
      tape(j.txtRépTyp2, "6");
      tape(j.txtRépTyp2, "6.0");   // "." is typed as ","
      ASSERT_TRUE(j.Fini());
      clique(j.lblConsigne);
    });
  }

  // The sheet of the last visit.
  QString dernièreFiche() {
    const QStringList fiches = platform::fromCp1252(read("résultats/CM1/LEA.rrp")).split("\r\n");
    return fiches.size() >= 2 ? fiches[fiches.size() - 2] : QString();
  }
};

TEST_P(RouteCalculTest, APupilPlaysTheThreeArrangementsTwice) {
  for (int fois = 0; fois < 2; ++fois) {
    visite(QStringLiteral("Calcul"), parties);
    EXPECT_TRUE(dernièreFiche().contains(QString::fromUtf8("ZARURORA : Calcul£ 8/ 9")));
    EXPECT_TRUE(dernièreFiche().contains(QString::fromUtf8("4          12 + 7 = 20 : faux£")));
  }
  EXPECT_EQ(read("résultats/CM1/LEA.rrp").count("\r\n"), 2);
}

INSTANTIATE_TEST_SUITE_P(Écrans, RouteCalculTest, écransUsuels(), testing_support::ParamName());

} // namespace
} // namespace revision::test
