// The road of exercise 11 on the real event loop, with real modal loops,
// real clicks and real keys: from the launcher's start record the pupil
// opens exercise 11, reads a work's information with the right button,
// plays the missing word at level 1 (a wrong word, then five right), types
// five whole numbers at level 2 and builds five from the word grid at
// level 3, each to the results form, and goes on with Daribolt; then the
// whole road a second time, as a class does all day. The pupil's DARIBOLT
// item then holds the six visits, which the launcher's viewer counts.
// Every form the road shows passes the form audit on each screen size.
#include "ecriturelettres.h"
#include "parcours_fixture.h"
#include "tousresult.h"


namespace daribolt::test {
namespace {

using testing_support::clique;

class ParcoursLettresTest : public ParcoursDariboltTest {
protected:
  // What a real X server shows beyond the audit, on the classes' screens:
  // letters hidden by a control over them, captions run past their
  // container, small captions.
  void strict(const platform::Form& f) {
    if (GetParam().largeur <= 9600)
      return;
    for (const QString& ligne : testing_support::auditFormStrictly(f).lines)
      constats << f.Name() + QStringLiteral(" (strict): ") + ligne;
  }

  // The choice screen: the information of a work, then the level and the work.
  void choix(EcritureLettres& e, int niveau, int travail) {
    audite(e);
    QWidget* w = e.chkChoixEx(1).widget();
    QTest::mouseClick(w, Qt::RightButton, {}, w->rect().center());
    EXPECT_TRUE(e.lblTsChoix.Caption().startsWith("Il s'agit de trouver le bon nombre dans une liste."));
    audite(e);
    clique(e.chkChoixNiv(niveau - 1));
    clique(e.chkChoixEx(travail - 1));
    clique(e.imaOk);
    audite(e);
  }

  void arrête(EcritureLettres& e) {
    clique(e.imaStop);
    ASSERT_TRUE(e.boîte.visible());
    audite(e);
    clique(e.boîte.lblCmdBoxOui);
  }

  // Work 1: a word that is not the hidden one, then the hidden word five times.
  void motManquant(Pilote& pilote) {
    pilote.quandMontrée("EcritureLettres", [this](platform::Form& f) {
      auto& e = dynamic_cast<EcritureLettres&>(f);
      choix(e, 1, 1);
      ASSERT_TRUE(e.fraCeQuiManque.Visible());
      auto entrée = [&e](bool juste) {
        for (int i = 0; i < e.lstChoixManque.ListCount(); ++i)
          if ((e.lstChoixManque.List(i) == e.MotCaché) == juste)
            return i;
        return -1;
      };
      cliqueEntrée(e.lstChoixManque, entrée(false));
      EXPECT_EQ(module().CoupsJoués, 1);
      for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(e.lblAffNbrLet.Caption().contains(" ?????????? "));
        audite(e);
        cliqueEntrée(e.lstChoixManque, entrée(true));
      }
      arrête(e);
    });
  }

  // Work 6: each number typed in letters only, the program adding the rest.
  void nombreTapé(Pilote& pilote) {
    pilote.quandMontrée("EcritureLettres", [this](platform::Form& f) {
      auto& e = dynamic_cast<EcritureLettres&>(f);
      choix(e, 2, 6);
      ASSERT_TRUE(e.fraET.Visible());
      for (int i = 0; i < 5; ++i) {
        const QString lettres = e.tirage->NbreEnLettres;
        tape(e.txtETRép, QString(lettres).remove(u' ').remove(u'-').chopped(1));
        EXPECT_EQ(e.txtETRép.Text(), lettres.chopped(1));
        audite(e);
        tape(e.txtETRép, lettres.right(1));
        EXPECT_EQ(module().CoupsRéussis, i + 1);
      }
      arrête(e);
    });
  }

  // Work 7: each number clicked word by word in the grid.
  void grille(Pilote& pilote) {
    pilote.quandMontrée("EcritureLettres", [this](platform::Form& f) {
      auto& e = dynamic_cast<EcritureLettres&>(f);
      choix(e, 3, 7);
      ASSERT_TRUE(e.fraTT.Visible());
      for (int i = 0; i < 5; ++i) {
        const QStringList mots = e.tirage->MotsNbre;
        for (const QString& mot : mots) {
          QString singulier = mot;
          if (singulier == "cents" || singulier == "vingts")
            singulier.chop(1);
          for (int j = 0; j < 26; ++j)
            if (e.lblTTMots(j).Caption() == singulier) {
              clique(e.lblTTMots(j));
              break;
            }
          if (&mot != &mots.last())
            audite(e);
        }
        EXPECT_EQ(module().CoupsRéussis, i + 1) << mots.join(u' ').toStdString();
      }
      arrête(e);
    });
  }
};

TEST_P(ParcoursLettresTest, APupilPlaysThreeWorksTwiceAndEachIsRecorded) {
  platform::Clipboard::SetText(record());
  Teba1 accueil;
  accueil.Show();

  Pilote pilote;
  for (int tour = 1; tour <= 2; ++tour) {
    choisit(pilote, accueil, 10, 0);
    motManquant(pilote);
    résultats(pilote, 5, 6);
    choisit(pilote, accueil, 10, 0);
    nombreTapé(pilote);
    résultats(pilote, 5, 5);
    choisit(pilote, accueil, 10, 0);
    grille(pilote);
    résultats(pilote, 5, 5);
  }
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
  EXPECT_EQ(constats, QStringList{}) << constats.join("\n").toStdString();

  const QString item = itemLu(6);
  ASSERT_FALSE(item.isEmpty());
  const auto r = AffRésultExercice(item, 10);
  ASSERT_TRUE(r);
  for (const char* niveau : {" Niveau  1 : Coups réussis :  5 ", " Niveau  2 : Coups réussis :  5 ",
                             " Niveau  3 : Coups réussis :  5 "})
    EXPECT_EQ(r->texte.count(QString::fromUtf8(niveau)), 2) << r->texte.toStdString();
}

// Each work at the smallest and the largest numbers shows whole, with the
// rules window of the works that offer it and the stop box over it.
TEST_P(ParcoursLettresTest, EveryWorkShowsWholeAtTheFirstAndLastLevels) {
  démarre(record());
  modals();
  module().TitreExercice = QStringLiteral("Ecriture en LETTRES de nombres écrits en chiffres");
  for (int travail = 1; travail <= 7; ++travail)
    for (int niveau : {1, 6}) {
      EcritureLettres e;
      e.Show();
      e.chkChoixNiv(niveau - 1).setValue(true);
      e.chkChoixEx(travail - 1).setValue(true);
      e.imaOk_Click();
      audite(e);
      strict(e);
      if (travail == 3 || travail == 5 || travail == 6) {
        e.AffRègle();
        audite(e);
        e.fraRègle.setVisible(false);
      }
      e.imaStop_Click();
      audite(e);
    }
  EXPECT_EQ(constats, QStringList{}) << constats.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ParcoursLettresTest, testing::ValuesIn(kÉcrans),
                         [](const testing::TestParamInfo<Écran>& i) { return std::string(i.param.nom); });

} // namespace
} // namespace daribolt::test
