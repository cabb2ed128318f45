// LEA plays a revision of a bounds exercise, a several-answers exercise and
// an answer fishing, on the real event loop with real modal loops and real
// clicks and keys, twice in one run as a class does all day, on the two
// usual screens: a word outside the bounds first, then one the lexicon
// knows; a number answer with a comma and a word answer completed after its
// hint; an intruder clicked before the answers. She leaves by "Un exercice
// autre que < Révisions >".
#include "encadre.h"
#include "pecheauxmots.h"
#include "qplusrep.h"
#include "route_joueurs.h"

namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::Pilote;

const QStringList kLignes{
    QString::fromUtf8(" 8£Encadrement£ 1£ 1£cabane£chat£cerise£"),
    QString::fromUtf8(" 9£ 1£Ajoute un dixième.£ 2£3,4£3,5£le chat£le grand chat£"),
    QString::fromUtf8(" 10£Pêche aux réponses£ 2£Le petit du chat£chaton£Le petit du chien£chiot£ 1£ours£ 1£"),
};

class RouteBornesTest : public RouteJoueursTest {
protected:
  void SetUp() override {
    RouteJoueursTest::SetUp();
    écritRévision(QStringLiteral("Listes"), kLignes);
    write("lexique1.mlk", platform::toCp1252(QString::fromUtf8("LEXIQUE1\r\n$cabane\r\n 3/\r\n£cabane : petite maison\r\n"
                                                               "#Une cabane.\r\n$chameau\r\n 4/\r\n"
                                                               "£chameau : animal à bosses\r\n#Un chameau.\r\n")));
  }

  // The box emptied, the text typed, then Enter.
  static void tape(platform::TextBox& t, const QString& texte) {
    t.setText(QString());
    saisit(t, texte);
  }

  // The three parts: a word outside the bounds then one the lexicon knows, a
  // number with a comma and a word after its hint, an intruder first.
  static void parties(Pilote& pilote) {
    partie(pilote, 1);
    pilote.quandMontrée("Encadre", [](platform::Form& f) {
      auto& j = dynamic_cast<Encadre&>(f);
      audite(j);
      tape(j.txtRép, QStringLiteral("bateau"));
      EXPECT_TRUE(j.lblAppréciation.Visible());
      audite(j);
      tape(j.txtRép, QStringLiteral("chameau"));
      ASSERT_TRUE(j.Fini());
      clique(j.lblConsigne);
    });
    partie(pilote, 2);
    pilote.quandMontrée(QString::fromUtf8("QPlusRép"), [](platform::Form& f) {
      auto& j = dynamic_cast<QPlusRép&>(f);
      audite(j);
      cliqueLigne(j.lstQ, 0);
      tape(j.txtQ, QStringLiteral("3,5"));
      cliqueLigne(j.lstQ, 1);
      tape(j.txtQ, QStringLiteral("chat"));
      EXPECT_TRUE(j.lblAppréciation.Visible());
      audite(j);
      tape(j.txtQ, QStringLiteral("le grand chat"));
      ASSERT_TRUE(j.Fini());
      audite(j);
      clique(j.lblConsigne);
    });
    partie(pilote, 3);
    pilote.quandMontrée(QString::fromUtf8("PêcheAuxMots"), [](platform::Form& f) {
      auto& j = dynamic_cast<PêcheAuxMots&>(f);
      audite(j);
      for (const char* réponse : {"ours", "chaton", "chiot"})
        cliqueLigne(j.lstPAM, QString::fromUtf8(réponse));
      ASSERT_TRUE(j.Fini());
      audite(j);
      clique(j.lblConsigne);
    });
  }
};

TEST_P(RouteBornesTest, APupilPlaysTheBoundsSeveralAnswersAndFishingExercisesTwice) {
  visite(QStringLiteral("Listes"), parties);
  visite(QStringLiteral("Listes"), parties);
  const QString fiches = platform::fromCp1252(read("résultats/CM1/LEA.rrp"));
  EXPECT_EQ(fiches.count(QStringLiteral("\r\n")), 2);
  for (const char* pièce : {"4               cabane et chat >>> bateau : faux£",
                            "3              cabane et chat >>> chameau : accepté£",
                            "3                3,4 >>> 3,5 : juste£", "4              le chat >>> chat : faux£",
                            "4         ours : faux£", "3         chiot : juste£"})
    EXPECT_EQ(fiches.count(QString::fromUtf8(pièce)), 2) << pièce;
  EXPECT_EQ(fiches.count(QString::fromUtf8(" 5/ 8")), 2);
}

INSTANTIATE_TEST_SUITE_P(Écrans, RouteBornesTest, écransUsuels(), testing_support::ParamName());

} // namespace
} // namespace revision::test
