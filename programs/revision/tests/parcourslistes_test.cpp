// LEA plays a revision of four exercises on lists and tables, on the real
// event loop with real modal loops, real clicks and real keys, twice in one
// run as a class does all day, on the two usual screens: she sorts animals
// and fruits (an intruder and a wrong column first, and "Terminé" too
// early), types two answers, finds the cells of a table that answer two
// questions (one wrong cell first), then types the hidden cell of another;
// at the end she leaves by "Un exercice autre que < Révisions >".
#include "clavier.h"
#include "route_joueurs.h"
#include "tableau.h"
#include "tri.h"

#include <QTest>

namespace revision::test {
namespace {

using testing_support::AuditFindings;
using testing_support::clique;
using testing_support::Pilote;

const QStringList kLignes{
    QString::fromUtf8(" 11£Tri£ 2£animaux£ 2£chat£lapin£fruits£ 1£pomme£ 1£vélo£ 1£"),
    QString::fromUtf8(" 12£Ecriture au clavier£ 2£Capitale de la France ?£ 2£Paris/Lutèce/£"
                      "Combien font 3 x 4 ?£ 0£12£"),
    QString::fromUtf8(" 16£Tableau£ 2£lundi£mardi£ 2£matin£soir£ 4£judo£piano£danse£chant£ 0£ 2£"
                      "Le judo ?£ 0£Le chant ?£ 3£Trouve les activités.£"),
    QString::fromUtf8(" 16£Tableau£ 2£lundi£mardi£ 2£matin£soir£ 4£judo£piano£danse£chant£ 4£ 1£ 2£"
                      "Complète le tableau.£"),
};

class RouteListesTest : public RouteJoueursTest {
protected:
  // These players draw lists and pictures near their texts.
  static void auditeStrictement(platform::Form& f) {
    EXPECT_EQ(testing_support::auditFormStrictly(f), AuditFindings{}) << f.Name().toStdString();
  }

  void SetUp() override {
    RouteJoueursTest::SetUp();
    écritRévision(QStringLiteral("Listes"), kLignes);
  }

  void visite() {
    RouteJoueursTest::visite(QStringLiteral("Listes"), [](Pilote& pilote) {
      partie(pilote, 1);
      pilote.quandMontrée("Tri", [](platform::Form& f) {
        auto& j = dynamic_cast<Tri&>(f);
        auditeStrictement(j);
        cliqueLigne(j.lstTtTri, QString::fromUtf8("vélo"));   // an intruder
        clique(j.lblCmdTerminéTri);                            // too early
        auditeStrictement(j);
        j.imaColonnes.MouseMove(0, 0, 1, 1);   // the hint beside the columns picture
        auditeStrictement(j);
        j.Form_MouseMove(0, 0, 1, 1);
        for (const auto& [élément, catégorie] :
             {std::pair{"chat", 0}, {"lapin", 1}, {"lapin", 0}, {"pomme", 1}}) {
          if (élément != QStringLiteral("lapin") || catégorie == 1)
            cliqueLigne(j.lstTtTri, QString::fromUtf8(élément));
          clique(j.lblTri(catégorie));
        }
        clique(j.lblCmdTerminéTri);
        ASSERT_TRUE(j.Fini());
        clique(j.lblConsigne);
      });
      partie(pilote, 2);
      pilote.quandMontrée("Clavier", [](platform::Form& f) {
        auto& j = dynamic_cast<Clavier&>(f);
        auditeStrictement(j);
        for (const char* réponse : {"paris", "13"}) {
          QTest::keyClicks(j.txtRép.widget(), QString::fromUtf8(réponse));
          QTest::keyClick(j.txtRép.widget(), Qt::Key_Return);
        }
        ASSERT_TRUE(j.Fini());
        auditeStrictement(j);
        clique(j.lblConsigne);
      });
      partie(pilote, 3);
      pilote.quandMontrée("Tableau", [](platform::Form& f) {
        auto& j = dynamic_cast<Tableau&>(f);
        auditeStrictement(j);
        for (int k : {1, 0, 3})
          clique(j.lblCases(k));
        ASSERT_TRUE(j.Fini());
        clique(j.lblConsigne);
      });
      partie(pilote, 4);
      pilote.quandMontrée("Tableau", [](platform::Form& f) {
        auto& j = dynamic_cast<Tableau&>(f);
        ASSERT_TRUE(j.txtRép.Visible());
        EXPECT_EQ(testing_support::auditFormStrictly(
                      j, {{"lblCases(2)", "the red box stands over the cell written in it"}}),
                  AuditFindings{});
        QTest::keyClicks(j.txtRép.widget(), QStringLiteral("danse"));
        QTest::keyClick(j.txtRép.widget(), Qt::Key_Return);
        ASSERT_TRUE(j.Fini());
        clique(j.lblConsigne);
      });
    });
  }
};

TEST_P(RouteListesTest, APupilPlaysTheListAndTableExercisesTwice) {
  visite();
  visite();
  const QString fiches = platform::fromCp1252(read("résultats/CM1/LEA.rrp"));
  EXPECT_EQ(fiches.count(QStringLiteral("\r\n")), 2);
  for (const char* pièce : {"4         vélo >> Intrus : faux£", "4         Terminé trop tôt : faux£",
                            "4         lapin >> fruits : faux£", "3         pomme >> fruits : juste£",
                            "3         Capitale de la France ? >> paris >> : réponse correcte£",
                            "4         Combien font 3 x 4 ? >> 13 >> : réponse incorrecte£",
                            "4         lundi - matin - Réponse : PIANO >> faux£",
                            "3         mardi - soir - Réponse : chant >> : exact£",
                            "3         mardi - matin - Réponse : danse >> : exact£"})
    EXPECT_EQ(fiches.count(QString::fromUtf8(pièce)), 2) << pièce;
  const QByteArray stats = read("résultats/CM1/TtesFautes.rev");
  EXPECT_EQ(stats.count("LEA"), 3);   // one slot in each of the three kinds
}

INSTANTIATE_TEST_SUITE_P(Écrans, RouteListesTest, écransUsuels(), testing_support::ParamName());

} // namespace
} // namespace revision::test
