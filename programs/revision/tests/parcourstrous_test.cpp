// LEA plays a revision of four exercises worked inside a text on the real
// event loop, with real modal loops, clicks and keys, twice in one run, on
// a small and a large screen: the endings (one wrong answer, a gap where
// nothing is missing), the gaps with a choice list (one wrong word), the
// vanished words and the replacements (one wrong answer); then she leaves
// from the end choices and her sheet holds every exercise.
#include "orthusag.h"
#include "remplacer.h"
#include "repqcm.h"
#include "route_joueurs.h"
#include "termine.h"

#include "platform/textcodec.h"

#include <QTest>

namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::Pilote;

const QStringList kLignes{
    QString::fromUtf8(" 4£Terminaisons£Les enfant... jou... dans la cour... .£ 3£enfant£s£jou£ent£cour£RIEN£"),
    QString::fromUtf8(" 6£Réponses avec Q.C.M.£Il ** * l'école avec *** amis.£ 4£va£à£ses£ces£ 3£va£à£ses£"),
    QString::fromUtf8(" 7£Orthographe d'usage£Le hérisson traverse le jardin.£ 1£ 2£hérisson£4£jardin£25£"),
    QString::fromUtf8(" 13£Remplacer£Mets les verbes à l'imparfait.£"
                      "Quand le vent (souffle)&, les feuilles (tombent)&.£soufflait£tombaient£"),
};

class RouteTrousTest : public RouteJoueursTest {
protected:
  void SetUp() override {
    RouteJoueursTest::SetUp();
    écritRévision(QStringLiteral("Trous"), kLignes);
  }

  template <class T>
  static T& joueur(platform::Form& f) {
    auto& j = dynamic_cast<T&>(f);
    audite(j);
    return j;
  }

  void parties(Pilote& pilote) {
    partie(pilote, 1);
    pilote.quandMontrée("Termine", [](platform::Form& f) {
      auto& j = joueur<Termine>(f);
      tapeEtEntrée(j.txtRép, "t");
      EXPECT_EQ(testing_support::auditForm(j), testing_support::AuditFindings{}) << "after a wrong answer";
      for (const char* fin : {"s", "ent", ""})
        tapeEtEntrée(j.txtRép, QString::fromUtf8(fin));
      ASSERT_TRUE(j.Fini());
      EXPECT_EQ(j.TexteAffiché(), "Les enfants jouent dans la cour .");
      EXPECT_EQ(testing_support::auditForm(j), testing_support::AuditFindings{}) << "at the end";
      clique(j.lblConsigne);
    });

    partie(pilote, 2);
    qcm_ = nullptr;
    pilote.quandMontrée(QString::fromUtf8("RépQCM"), [this](platform::Form& f) {
      qcm_ = &joueur<RépQCM>(f);
      for (int i : {0, 1, 3, 2})   // "ces" where "ses" is expected
        ASSERT_TRUE(testing_support::posteClicEntrée(qcm_->lstQCM, i));
    });
    pilote.quand([this] { return qcm_ && qcm_->Fini(); }, [this] {
      EXPECT_EQ(qcm_->TexteQCM(), QString::fromUtf8("Il va à l'école avec ses amis."));
      clique(qcm_->lblConsigne);
    });

    partie(pilote, 3);
    pilote.quandMontrée("OrthUsag", [](platform::Form& f) {
      auto& j = joueur<OrthUsag>(f);
      clique(j.txtPh);
      ASSERT_TRUE(j.txtRép.Visible());
      EXPECT_EQ(testing_support::auditForm(j), testing_support::AuditFindings{}) << "the words gone";
      tapeEtEntrée(j.txtRép, QString::fromUtf8("hérisson"));
      tapeEtEntrée(j.txtRép, "jardin");
      ASSERT_TRUE(j.Fini());
      clique(j.lblConsigne);
    });

    partie(pilote, 4);
    pilote.quandMontrée("Remplacer", [](platform::Form& f) {
      auto& j = joueur<Remplacer>(f);
      tapeEtEntrée(j.txtRépRE, "souffla");
      // The box keeps a wrong answer: the pupil erases it.
      for (int k = 0; k < 7; ++k)
        QTest::keyClick(j.txtRépRE.widget(), Qt::Key_Backspace);
      for (const char* r : {"soufflait", "tombaient"})
        tapeEtEntrée(j.txtRépRE, r);
      ASSERT_TRUE(j.Fini());
      EXPECT_EQ(testing_support::auditForm(j), testing_support::AuditFindings{}) << "at the end";
      clique(j.lblConsigne);
    });
  }

  // The sheet of the last visit holds every exercise.
  void vérifieLaFiche() {
    const QStringList fiches = platform::fromCp1252(read("résultats/CM1/LEA.rrp")).split("\r\n");
    ASSERT_GE(fiches.size(), 2);
    const QString fiche = fiches[fiches.size() - 2];
    EXPECT_TRUE(fiche.contains(QString::fromUtf8("£ 10/ 13"))) << fiche.toStdString();
    for (const char* pièce : {"6 Recherche des terminaisons dans :£", "4         Les enfantT : faux£",
                              "3         cour : juste£", "6 Texte à compléter avec un QCM :£",
                              "4              ...cole avec CES amis.... : faux£",
                              "6 Récrire des mots du texte suivant :£", "3                    jardin : juste£",
                              "6 Remplacer :£", "4      ...le    vent  SOUFFLA >> faux£",
                              "3         tombaient >> : exact£"})
      EXPECT_TRUE(fiche.contains(QString::fromUtf8(pièce))) << pièce;
    // Under the heading, after each of the four exercises and at the end;
    // the screen's width in pixels over 640 gives the dashes per hundred.
    EXPECT_EQ(fiche.count(QString(100 * GetParam().largeur / (15 * 640), u'-') + QString::fromUtf8("£")), 6);
  }

  // The choice list's player, shown by the run, until its part ends.
  RépQCM* qcm_ = nullptr;
};

TEST_P(RouteTrousTest, APupilPlaysTheFourExercisesTwice) {
  for (int fois = 0; fois < 2; ++fois) {
    visite(QStringLiteral("Trous"), [this](Pilote& pilote) { parties(pilote); });
    vérifieLaFiche();
  }
  EXPECT_EQ(read("résultats/CM1/LEA.rrp").count("\r\n"), 2);
  // Each exercise's errors went into the class statistics.
  EXPECT_EQ(read("résultats/CM1/TtesFautes.rev").count("LEA"), 4);
}

INSTANTIATE_TEST_SUITE_P(Écrans, RouteTrousTest, écransUsuels(), testing_support::ParamName());

} // namespace
} // namespace revision::test
