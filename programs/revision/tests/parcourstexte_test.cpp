// LEA plays a revision of three exercises worked inside a text, on the real
// event loop with real modal loops and real clicks, twice in one run as a
// class does all day, on the two usual screens: she selects the nouns of a
// sentence (one wrong selection first), associates each marked word with
// its class (one wrong category first), then reads a text and answers its
// three questions by a selection, a typed answer and a choice in a list;
// at the end she leaves by "Un exercice autre que < Révisions >".
#include "associer.h"
#include "qtexte.h"
#include "route_joueurs.h"
#include "selectionner.h"

#include <QTest>

namespace revision::test {
namespace {

using testing_support::auditForm;
using testing_support::AuditFindings;
using testing_support::clique;
using testing_support::Pilote;

constexpr char kTexte[] = "Le matin, Tom promène son chien dans le parc. Le soir, il lit un livre.";

const QStringList kLignes{
    QString::fromUtf8(" 15£Sélectionner£Sélectionne les noms.£Le petit chat dort sur le tapis.£ 2£chat£ 10£"
                      "tapis£ 27£"),
    QString::fromUtf8(" 14£Associer£Classe les mots.£Il dort, elle lit£1£ 2£pronom£verbe£ 4£Il£pronom£1£"
                      "dort£verbe£4£elle£pronom£10£lit£verbe£15£"),
    QString::fromUtf8(" 17£Questions sur un texte£Tom£ 3£Qui promène son chien ?£ 1£Tom£ 10£"
                      "Où va-t-il ?£ 2£ 2£parc£Que fait-il le soir ?£ 3£ 2£il dort£il lit£il lit£"),
};

class RouteTexteTest : public RouteJoueursTest {
protected:
  void SetUp() override {
    RouteJoueursTest::SetUp();
    écritRévision(QStringLiteral("Dans un texte"), kLignes);
    const QByteArray texte = platform::toCp1252(QString::fromUtf8(kTexte));
    write("résultats/CM1/Tom.rtx", "$QUESTION1$\r\n" + texte + "\r\n$QUESTION2$\r\n" + texte +
                                       "\r\n$QUESTION3$\r\n" + texte + "\r\n");
  }

  void visite() {
    RouteJoueursTest::visite(QStringLiteral("Dans un texte"), [](Pilote& pilote) {
      partie(pilote, 1);
      pilote.quandMontrée(QString::fromUtf8("Sélectionner"), [](platform::Form& f) {
        auto& j = dynamic_cast<Sélectionner&>(f);
        audite(j);
        // The pupil's selections with the mouse, judged as their release is.
        for (const auto& [début, longueur] : {std::pair{14, 4}, {9, 4}, {26, 5}}) {
          j.txtPh.setSelStart(début);
          j.txtPh.setSelLength(longueur);
          j.juge(j.txtPh.SelStart(), j.txtPh.SelText());
        }
        ASSERT_TRUE(j.Fini());
        clique(j.lblConsigne);
      });
      partie(pilote, 2);
      pilote.quandMontrée("Associer", [](platform::Form& f) {
        auto& j = dynamic_cast<Associer&>(f);
        audite(j);
        clique(j.lblMot(0));
        clique(j.lblCat(1));   // wrong
        for (const auto& [mot, catégorie] : {std::pair{0, 0}, {2, 1}, {4, 0}, {6, 1}}) {
          clique(j.lblMot(mot));
          clique(j.lblCat(catégorie));
        }
        ASSERT_TRUE(j.Fini());
        clique(j.lblConsigne);
      });
      partie(pilote, 3);
      pilote.quandMontrée("QTexte", [](platform::Form& f) {
        auto& j = dynamic_cast<QTexte&>(f);
        audite(j);
        clique(j.imaPrêt);
        j.txtTexte.setSelStart(10);
        j.txtTexte.setSelLength(3);
        j.jugeSélection(j.txtTexte.SelStart(), j.txtTexte.SelText());
        audite(j);
        clique(j.sél.imaSuite);
        ASSERT_TRUE(j.clavier.fra.Visible());
        audite(j);
        QTest::keyClicks(j.txtclavier.widget(), QStringLiteral("dans le parc"));
        QTest::keyClick(j.txtclavier.widget(), Qt::Key_Return);
        clique(j.clavier.imaSuite);
        ASSERT_TRUE(j.qcm.fra.Visible());
        audite(j);
        cliqueLigne(j.lstQcm, 1);
        clique(j.qcm.imaSuite);
        ASSERT_TRUE(j.Fini());
        clique(j.lblConsigne);
      });
    });
  }
};

TEST_P(RouteTexteTest, APupilPlaysTheExercisesInsideATextTwice) {
  visite();
  visite();
  const QString fiches = platform::fromCp1252(read("résultats/CM1/LEA.rrp"));
  EXPECT_EQ(fiches.count(QStringLiteral("\r\n")), 2);
  EXPECT_EQ(fiches.count(QString::fromUtf8("4       ...petit chat DORT >> faux£")), 2);
  EXPECT_EQ(fiches.count(QString::fromUtf8("4         ... IL = pronom - Réponse : VERBE >> faux£")), 2);
  EXPECT_EQ(fiches.count(QString::fromUtf8("3       Bonne réponse : parc -    Réponse fournie : dans le parc "
                                           ">> accepté£")),
            2);
  EXPECT_EQ(fiches.count(QString::fromUtf8("3       Bonne réponse : il lit -    Réponse fournie : il lit >> "
                                           "exact£")),
            2);
  EXPECT_EQ(fiches.count(QString::fromUtf8(" 9/ 11")), 2);
  const QByteArray stats = read("résultats/CM1/TtesFautes.rev");
  EXPECT_EQ(stats.count("LEA"), 3);   // one slot in each of the three kinds
}

INSTANTIATE_TEST_SUITE_P(Écrans, RouteTexteTest, écransUsuels(), testing_support::ParamName());

} // namespace
} // namespace revision::test
