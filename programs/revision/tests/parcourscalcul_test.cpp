// LEA plays a revision of mental calculation on the real event loop, with
// real modal loops, clicks and keys, twice in one run: a list answered in
// any order (one wrong answer), the same operations one at a time, and
// operations drawn from a template; then she leaves from the end choices.
#include "aiguille.h"
#include "calcment.h"
#include "lignes.h"
#include "revision_fixture.h"
#include "revisio1.h"
#include "revisio2.h"
#include "roadpilot.h"

#include "formaudit.h"

#include "platform/process.h"
#include "platform/textcodec.h"

#include <QTest>

namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

constexpr char kListe[] = " 5£Calcul Mental£ 3£12+7£ 19£3.5*2£ 7£9-4£ 5£ 0£";
constexpr char kUneÀUne[] = " 5£Calcul Mental£ 3£12+7£ 19£3.5*2£ 7£9-4£ 5£ 1£";
constexpr char kModèle[] = " 5£Calcul Mental£2 # 2 * 3 # 3 # 2£";

// Keys typed into a text box over what it holds, erased with Backspace,
// then Enter.
void tape(platform::TextBox& boîte, const QString& texte) {
  QWidget* w = boîte.widget();
  for (qsizetype n = boîte.Text().size(); n > 0; --n)
    QTest::keyClick(w, Qt::Key_Backspace);
  QTest::keyClicks(w, texte);
  QTest::keyClick(w, Qt::Key_Return);
}

class RouteCalculTest : public RevisionTest {
protected:
  RouteCalculTest() : RevisionTest(0.05f) {}

  void SetUp() override {
    RevisionTest::SetUp();
    write("résultats/CM1/Calcul.rvt",
          platform::toCp1252(QString::fromUtf8(" 3 \r\n%1\r\n%2\r\n%3\r\n")
                                 .arg(QString::fromUtf8(kListe), QString::fromUtf8(kUneÀUne),
                                      QString::fromUtf8(kModèle))));
  }

  static Aiguille* aiguille() { return dynamic_cast<Aiguille*>(formeMontrée("Aiguille")); }
  static CalcMent& calcul(platform::Form& f) {
    auto& j = dynamic_cast<CalcMent&>(f);
    EXPECT_EQ(testing_support::auditForm(j), testing_support::AuditFindings{});
    return j;
  }

  void suivante(Pilote& pilote) {
    pilote.quand([] { return aiguille() && aiguille()->fraSuite.Visible(); },
                 [] { clique(aiguille()->imaSuite); });
  }

  void visite() {
    état().reset();
    élève();
    platform::resetEndRequest();
    platform::Clipboard::SetText(record());
    Revisio1 accueil;
    accueil.Show();

    Pilote pilote;
    pilote.quand([] { return true; }, [&accueil] { clique(accueil.lblCmdVersTravail); });
    pilote.quandMontrée("revisio2", [](platform::Form& f) {
      auto& choix = dynamic_cast<Revisio2&>(f);
      ASSERT_EQ(choix.lstExer.List(0), "Calcul");
      ASSERT_TRUE(testing_support::posteClicEntrée(choix.lstExer, 0));
    });
    suivante(pilote);
    const QStringList résultats{"19", "7", "5"};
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
    suivante(pilote);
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
    suivante(pilote);
    pilote.quandMontrée("CalcMent", [](platform::Form& f) {
      CalcMent& j = calcul(f);
      ASSERT_EQ(j.lblOpTyp2.Caption(), "2 x 3");
      tape(j.txtRépTyp2, "6");
      tape(j.txtRépTyp2, "6.0");   // "." is typed as ","
      ASSERT_TRUE(j.Fini());
      clique(j.lblConsigne);
    });
    pilote.quand([] { return aiguille() && aiguille()->fraDeFin.Visible(); }, [] {
      EXPECT_EQ(testing_support::auditForm(*aiguille()), testing_support::AuditFindings{});
      clique(aiguille()->imaFin);
      ASSERT_TRUE(aiguille()->fraFinTrav.Visible());
      clique(aiguille()->lblCmdAutrEx);
    });
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
    EXPECT_TRUE(platform::endRequested());
    const QStringList fiches = platform::fromCp1252(read("résultats/CM1/LEA.rrp")).split("\r\n");
    ASSERT_GE(fiches.size(), 2);
    EXPECT_TRUE(fiches[fiches.size() - 2].contains(QString::fromUtf8("ZARURORA : Calcul£ 8/ 9")));
    EXPECT_TRUE(fiches[fiches.size() - 2].contains(QString::fromUtf8("4          12 + 7 = 20 : faux£")));
  }
};

TEST_F(RouteCalculTest, APupilPlaysTheThreeArrangementsTwice) {
  visite();
  visite();
  EXPECT_EQ(read("résultats/CM1/LEA.rrp").count("\r\n"), 2);
}

} // namespace
} // namespace revision::test
