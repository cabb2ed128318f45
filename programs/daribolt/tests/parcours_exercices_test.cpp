// The road of the number-sense exercises on the real event loop, with real
// modal loops, real clicks and real keys: from the launcher's start record
// the pupil plays exercises 2, 3, 5 and 6, then exercise 4 at level 1 with
// the controlled progression and its drill on 60 to 99, one after the
// other, at least five answers each, to the results form (at level 1 of
// exercise 2 the teacher first opens the counting animation, and the pupil
// uses the counters help), and goes on with Daribolt each time; then the
// whole road a second time, as a class does all day. The pupil's DARIBOLT
// item then holds the twelve exercises: the launcher's viewer counts them
// and the pupil's list of results shows each exercise. Every form the road
// shows passes the form audit and shows whole on each screen size.
#include "choixexer.h"
#include "kw6099.h"
#include "parcours_fixture.h"
#include "resultats.h"
#include "roadpilot.h"
#include "teba3.h"
#include "teba4.h"
#include "teba5.h"
#include "teba6.h"
#include "teba7.h"
#include "tousresult.h"


namespace daribolt::test {
namespace {

using testing_support::clique;

class ParcoursExercicesTest : public ParcoursDariboltTest {
protected:
  // Exercise 2: additions, a wrong answer (diagnosed from level 2 on), then five right ones; stop.
  void exercice2(Pilote& pilote, int niveau) {
    pilote.quandMontrée("Teba3", [this, niveau](platform::Form& f) {
      auto& t = dynamic_cast<Teba3&>(f);
      audite(t);
      cliqueEntrée(t.lstChoixOp, 0);
      if (niveau == 1) {
        // The teacher opens the counting animation, looks at it and leaves.
        ASSERT_TRUE(t.imaProf.Visible());
        clique(t.imaProf);
        ASSERT_TRUE(t.fraParamAnim.Visible());
        tape(t.txtCodeSecret, QStringLiteral("prof"));
        ASSERT_TRUE(t.imaAnimOK.Visible());
        audite(t);
        clique(t.imaAnimOK);
        ASSERT_TRUE(t.fraCommandesAnim.Visible());
        audite(t);
        clique(t.imaQuitterAnim);
        // A wrong answer, the reminder, and the counters help: the question's
        // number in tokens, then the operation on them.
        tape(t.txtRép, QStringLiteral("1"));
        clique(t.picAide);
        ASSERT_TRUE(t.fraAide.Visible());
        const int n = int(t.q.Nombre), attendu = int(t.q.NbreAttendu);
        auto pose = [&t](int h, int d, int u) {
          for (int i = 0; i < h; ++i)
            clique(t.lblCPlus);
          for (int i = 0; i < d; ++i)
            clique(t.lblDPLus);
          for (int i = 0; i < u; ++i)
            clique(t.lblUPlus);
        };
        pose(n / 100, n / 10 % 10, n % 10);
        clique(t.imaAideOK);
        EXPECT_EQ(t.Etape, 2);
        audite(t);
        while (t.jetons.JetonsC > 0)
          clique(t.lblCMoins);
        while (t.jetons.JetonsD > 0)
          clique(t.lblDMoins);
        while (t.jetons.JetonsU > 0)
          clique(t.lblUMoins);
        pose(attendu / 100, attendu / 10 % 10, attendu % 10);
        clique(t.imaAideOK);
        EXPECT_FALSE(t.fraAide.Visible());
        t.txtRép.setText(QString());
      }
      if (niveau > 1) {
        tape(t.txtRép, troichif(t.q.Nombre));
        ASSERT_TRUE(t.boîte.visible());
        EXPECT_EQ(t.boîte.lblBox.Caption(), "\nNe recopie pas le nombre, mais fais le calcul demandé.");
        audite(t);
        clique(t.boîte.lblCmdBoxOui);
      }
      for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(t.txtRép.Visible() && t.txtRép.Enabled());
        // The answer holds in its box, as the pupil types it.
        t.txtRép.setText(texteRéponse(t.q, int16_t(niveau)));
        audite(t);
        t.txtRép.setText(QString());
        tape(t.txtRép, texteRéponse(t.q, int16_t(niveau)));
      }
      audite(t);
      clique(t.picStop);
      clique(t.boîte.lblCmdBoxOui);
    });
  }

  // Exercise 3: the explanation, one answer too small, then five pairs found.
  void exercice3(Pilote& pilote, int niveau) {
    pilote.quandMontrée("Teba4", [this, niveau](platform::Form& f) {
      auto& t = dynamic_cast<Teba4&>(f);
      audite(t);
      clique(t.picSuite);
      clique(t.picSuite);
      audite(t);
      tape(t.txtRép, troichif(t.BorneMin - 1));
      EXPECT_TRUE(t.lblNbreTropP.Visible());
      for (int paire = 1; paire <= 5; ++paire) {
        t.txtRép.setText(QString());
        tape(t.txtRép, texteNiveau(t.BorneMin + 1, int16_t(niveau)));
        ASSERT_EQ(t.boîte.fraBox.Caption(), "Réponse juste");
        audite(t);
        clique(paire < 5 ? t.boîte.lblCmdBoxOui : t.boîte.lblCmdBoxNon);
      }
    });
  }

  // Exercise 5: the chosen operations, a wrong answer (the rule), five right ones; stop.
  void exercice5(Pilote& pilote, int choix) {
    pilote.quandMontrée("Teba6", [this, choix](platform::Form& f) {
      auto& t = dynamic_cast<Teba6&>(f);
      audite(t);
      cliqueEntrée(t.lstChoixOp, choix - 1);
      QString faux = t.op.RépAttendue + u'0';
      if (t.op.RépAttendue.contains(u','))
        faux = QString(t.op.RépAttendue).remove(u',');
      tape(t.txtRép, faux);
      EXPECT_TRUE(t.lblRègle.Visible());
      audite(t);
      for (int i = 0; i < 5; ++i) {
        t.txtRép.setText(t.op.RépAttendue);
        audite(t);
        t.txtRép.setText(QString());
        tape(t.txtRép, t.op.RépAttendue);
      }
      clique(t.picStop);
      audite(t);
      clique(t.boîte.lblCmdBoxOui);
    });
  }

  // Exercise 6: numbers 0 to 100; four proposals that narrow the zone, then the number.
  void exercice6(Pilote& pilote) {
    pilote.quandMontrée("Teba7", [this](platform::Form& f) {
      auto& t = dynamic_cast<Teba7&>(f);
      audite(t);
      cliqueEntrée(t.lstChoixNbre, 0);
      audite(t);
      for (int i = 0; i < 4; ++i) {
        const int proposition = t.BorneMin + 1 < t.NbreSecret ? int(t.BorneMin) + 1 : int(t.BorneMax) - 1;
        tape(t.txtRép, QString::number(proposition));
      }
      tape(t.txtRép, QString::number(int(t.NbreSecret)));
      ASSERT_EQ(t.boîte.fraBox.Caption(), "Bravo !!");
      audite(t);
      clique(t.boîte.lblCmdBoxOui);
    });
  }

  // Exercise 4 at level 1 with the controlled progression: a number written
  // with a digit too many, then five right; stop.
  void exercice4(Pilote& pilote, Teba1& accueil) {
    pilote.quand([&accueil] { return accueil.isVisible() && accueil.picVersTravail.Visible(); },
                 [&accueil] { clique(accueil.picVersTravail); });
    pilote.quandMontrée("ChoixExer", [this](platform::Form& f) {
      auto& c = dynamic_cast<ChoixExer&>(f);
      cliqueEntrée(c.lstChoixEx, 3);
      cliqueEntrée(c.lstChoixNiv, 0);
      ASSERT_TRUE(c.fraChoixNiv1.Visible());
      audite(c);
      cliqueEntrée(c.lstChoixNiv1, 0);
    });
    pilote.quandMontrée("Teba5", [this](platform::Form& f) {
      auto& t = dynamic_cast<Teba5&>(f);
      audite(t);
      clique(t.picSuite);
      EXPECT_TRUE(t.fraProgressif.Visible());
      tape(t.txtRép, t.tirage->NbreEnChiffres + u'1');
      EXPECT_TRUE(t.txtGabarit.Visible());
      audite(t);
      for (int i = 0; i < 5; ++i) {
        const int n = t.tirage->NbreEnChiffres.toInt();
        EXPECT_TRUE(n >= 10 && n <= 19) << n;
        t.txtRép.setText(t.tirage->NbreEnChiffres);
        audite(t);
        t.txtRép.setText(QString());
        tape(t.txtRép, t.tirage->NbreEnChiffres);
      }
      clique(t.picStop);
      clique(t.boîte.lblCmdBoxOui);
    });
  }

  // The drill on 60 to 99: five series, a wrong click in each when one can
  // be made, the numbers of the digit taken, the check; stop.
  void exercice4Niveau6(Pilote& pilote, Teba1& accueil) {
    choisit(pilote, accueil, 3, 6);
    pilote.quandMontrée("KW6099", [this](platform::Form& f) {
      auto& k = dynamic_cast<KW6099&>(f);
      audite(k);
      for (int série = 1; série <= 5; ++série) {
        const QChar c(u'0' + k.ChiffreCherché);
        bool faute = false;
        for (int i = 0; i < 16 && !faute; ++i)
          if (!k.chiffresProposés[size_t(i)].contains(c)) {
            cliqueEntrée(k.Listeproposee, i);
            faute = true;
          }
        for (int i = 0; i < 16; ++i)
          if (k.chiffresProposés[size_t(i)].contains(c))
            cliqueEntrée(k.Listeproposee, i);
        clique(k.lblCmdVérif);
        ASSERT_EQ(k.NbSéries, série);
        audite(k);
        clique(k.lblInfo);
      }
      réussisKW = k.Gains;
      jouésKW = k.Gains + k.Pertes;
      boxes().answer(platform::vbYes);
      clique(k.imaStop);
    });
    pilote.quandMontrée(QString::fromUtf8("Résultats"), [this](platform::Form& f) {
      auto& r = dynamic_cast<Résultats&>(f);
      audite(r);
      EXPECT_TRUE(r.lblRésult.Caption().contains(QStringLiteral("Coups réussis   : ") + platform::numberText(réussisKW)));
      EXPECT_TRUE(r.lblRésult.Caption().contains(QStringLiteral("Coups joués     : ") + platform::numberText(jouésKW)));
      clique(r.lblCmdAutrTxt);
    });
  }
  int réussisKW = 0, jouésKW = 0;

  // The pupil's list of results from the exercise choice: each exercise played, then back.
  void tousLesRésultats(Pilote& pilote, Teba1& accueil) {
    versTousRésult(pilote, accueil, [this](TousRésult& t) {
      for (const int exercice : {1, 2, 3, 4, 5}) {
        cliqueEntrée(t.lstTousRésult, exercice);
        EXPECT_TRUE(t.txtTousRésult.Text().contains(QStringLiteral("Coups réussis :  5")));
        audite(t);
      }
    });
  }
};

TEST_P(ParcoursExercicesTest, APupilPlaysTheFourExercisesTwiceAndEachIsRecorded) {
  platform::Clipboard::SetText(record());
  Teba1 accueil;
  accueil.Show();

  Pilote pilote;
  for (int tour = 1; tour <= 2; ++tour) {
    choisit(pilote, accueil, 1, tour);
    exercice2(pilote, tour);
    résultats(pilote, 5, 6);
    choisit(pilote, accueil, 2, tour);
    exercice3(pilote, tour);
    résultats(pilote, 5, 6);
    choisit(pilote, accueil, 4, 0);
    exercice5(pilote, tour);
    résultats(pilote, 5, 6);
    choisit(pilote, accueil, 5, 0);
    exercice6(pilote);
    résultats(pilote, 5, 5);
    exercice4(pilote, accueil);
    résultats(pilote, 5, 6);
    exercice4Niveau6(pilote, accueil);
  }
  tousLesRésultats(pilote, accueil);
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
  EXPECT_EQ(constats, QStringList{}) << constats.join("\n").toStdString();
  EXPECT_EQ(texts(), (QStringList{"Utilise l'aide.", "Retiens bien ce nombre.\n\nTu vas devoir le récrire.",
                                  "\n\nEs-tu sûr(e) de vouloir arrêter?", "\n\nEs-tu sûr(e) de vouloir arrêter?"}));

  // The eight records in the launcher's viewer, and in the pupil's list by exercise.
  const QString item = itemLu(12);
  ASSERT_FALSE(item.isEmpty());
  for (const int exercice : {1, 2, 4, 5}) {
    const auto r = AffRésultExercice(item, exercice);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texte.count(QStringLiteral("Coups réussis :  5")), 2) << exercice << " " << r->texte.toStdString();
  }
  // Exercise 4: the writing at level 1 and the drill at level 6, twice each.
  const auto écriture = AffRésultExercice(item, 3);
  ASSERT_TRUE(écriture);
  EXPECT_EQ(écriture->texte.count(QStringLiteral(" Niveau  1 : Coups réussis :  5 ")), 2) << écriture->texte.toStdString();
  EXPECT_EQ(écriture->texte.count(QStringLiteral(" Niveau  6 : ")), 2) << écriture->texte.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ParcoursExercicesTest, testing::ValuesIn(kÉcrans),
                         [](const testing::TestParamInfo<Écran>& i) { return std::string(i.param.nom); });

} // namespace
} // namespace daribolt::test
