// The teacher's road and the class's, on the real event loop, twice in one
// run: the teacher opens the area with the code box, imposes module 2,
// creates an exercise of three words with two games (and, the first time,
// switches the class to the exercises made); LEA then clicks the greeting,
// chooses that exercise and plays its games to the end. Her letter of the
// exercise is saved, each screen passes the form audit, on a 4:3 and on a
// 5:4 screen.
#include "melkavi_fixture.h"
#include "route.h"

#include "shell/melkavi1.h"
#include "teacher/demodeta.h"
#include "teacher/experso.h"
#include "teacher/melkavi3.h"

#include "common/resultsfile.h"
#include "formaudit.h"
#include "paramname.h"
#include "platform/clipboard.h"
#include "platform/form.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "roadpilot.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

namespace melkavi::test {
namespace {

using testing_support::auditForm;
using testing_support::AuditFindings;
using testing_support::clique;
using testing_support::Pilote;

// Plays two rounds of a teacher making an exercise and a pupil playing it, then checks the
// settings, exercises and results left on disk. The steps are registered on a Pilote before
// roule() starts the event loop, and each waits for its form or for a condition on the greeting.
// The teacher's steps must come first, since the pupil picks the exercise they have just saved.
// Both rounds share one class folder, so the second builds on the files of the first. To send keys
// to a list, vue finds the QListWidget that is the control's widget or lies inside it, and falls
// back on the widget itself.
QWidget* vue(const platform::Control& c) {
  if (auto* l = qobject_cast<QListWidget*>(c.widget()))
    return l;
  auto* l = c.widget()->findChild<QListWidget*>();
  return l ? static_cast<QWidget*>(l) : c.widget();
}
void entréeListe(const platform::Control& c) { QTest::keyClick(vue(c), Qt::Key_Return); }
// Gives the first row whose text is exactly the one sought, or -1 if there is none.
int indexDe(const platform::ListBox& liste, const QString& texte) {
  for (int i = 0; i < liste.ListCount(); ++i)
    if (liste.List(i) == texte)
      return i;
  return -1;
}

// mots and triés hold the same three words: crayon, ardoise, cantine are chosen in that order and
// sorted as ardoise, cantine, crayon. The alphabetical game follows triés and the writing game
// follows mots, so a change to one list must be made in the other.
struct Exercice {
  const char* titre;
  QStringList mots;   // in the order chosen
  QStringList triés;
};

class ParcoursEnseignant : public RouteTest {
public:


  // The exercise is captured by copy, as the step runs later from the event loop. A failed ASSERT
  // leaves only this lambda, not the whole test.
  void enseignant(Pilote& p, const Exercice& ex, bool active) {
    p.quandMontrée("Melkavi3", [ex, active](platform::Form& forme) {
      auto& f = dynamic_cast<Melkavi3&>(forme);
      audit(f);
      clique(f.lblCmdChoix(0));
      audit(f);
      clique(f.optModUnModule);
      audit(f);
      tapeTouches(f.txtChoixModule, "2");
      entrée(f.txtChoixModule);
      ASSERT_TRUE(f.fraChoix.Visible());

      clique(f.lblCmdChoix(5));
      ASSERT_TRUE(f.lstTsMots.Visible());
      for (const QString& mot : ex.mots) {
        // The place of the word in tousLesMots serves as the row in lstTsMots, so the two must
        // keep the same order. A word missing from the course stops the step here instead of
        // selecting row -1.
        const int i = int(f.tousLesMots.indexOf(mot));
        ASSERT_GE(i, 0) << mot.toStdString();
        f.lstTsMots.setListIndex(i);
        entréeListe(f.lstTsMots);
      }
      EXPECT_EQ(f.lstMotsSél.ListCount(), 3);
      audit(f);
      clique(f.imaSélOk);
      ASSERT_TRUE(f.fraSauverCréer.Visible());
      for (int jeu : {1, 2, 4})
        clique(f.chkCréer(jeu));
      audit(f);
      tapeTouches(f.txtSauveCréer, QString::fromUtf8(ex.titre));
      entrée(f.txtSauveCréer);
      ASSERT_TRUE(f.fraChoix.Visible());
      if (active)
        clique(f.lblCmdChoix(6));
      clique(f.imaRetour);
    });
  }

  // rang is the row of the exercise in the pupil's list: each round adds one at the end, so round
  // 0 clicks row 0 and round 1 clicks row 1.
  void élève(Pilote& p, const Exercice& ex, int rang) {
    p.quandMontrée("ExPerso", [this, ex, rang](platform::Form& forme) {
      auto& f = dynamic_cast<ExPerso&>(forme);
      audit(f);
      cliqueEntrée(f.lstChoixEx, rang);
      ASSERT_TRUE(f.fraOrdreAlpha.Visible());
      audit(f);
      for (const QString& mot : ex.triés)
        cliqueEntrée(f.lstMél, indexDe(f.lstMél, mot));
      ASSERT_TRUE(f.fraBox.Visible());
      clique(f.lblCmdBoxOui);
      ASSERT_TRUE(f.fraEcrireD.Visible());
      audit(f);
      for (const QString& mot : ex.mots) {
        tapeTouches(f.txtD, mot);
        entrée(f.txtD);
      }
      ASSERT_TRUE(f.fraBox.Visible());
      // The answer is queued before the click, because the question comes up while the click is
      // being handled.
      boxes().answer(platform::vbNo);   // not again from the start
      clique(f.lblCmdBoxOui);
    });
  }
};

TEST_P(ParcoursEnseignant, LEnseignantCréeLEAJoue) {
  const Exercice exercices[] = {
      {"Les affaires de classe", {"crayon", "ardoise", "cantine"}, {"ardoise", "cantine", "crayon"}},
      {"La lecture en classe", {"pupitre", "lecture", "crayon"}, {"crayon", "lecture", "pupitre"}}};
  const QString classe = platform::suitePath(path("CM1"));
  for (int tour = 0; tour < 2; ++tour) {
    const Exercice& ex = exercices[tour];
    platform::Clipboard::SetText("Vantelo/LEA/K7/0/" + classe + "/bidon/bidon/");
    Melkavi1 accueil;
    accueil.Show();
    audit(accueil);
    Pilote pilote;
    pilote.quand([] { return true; }, [&accueil] {
      accueil.mnuEnseignant_Click();
      tapeTouches(accueil.txtEcrisCode, "PROF");
      entrée(accueil.txtEcrisCode);
    });
    enseignant(pilote, ex, tour == 0);
    // Both conditions are needed: the greeting may be visible while the teacher's form is still
    // up. In round 0 the switch to the made exercises comes after the module and gives the
    // caption; in round 1 only the module is set, so its caption shows, yet the pupil still gets
    // the made exercises.
    pilote.quand([&accueil] { return accueil.picVersTravail.Visible() && !testing_support::formeMontrée("Melkavi3"); },
                 [&accueil, tour] {
                   // The last change made states the class's work.
                   EXPECT_EQ(accueil.lblModTrav.Caption(), tour == 0
                                                               ? "Travail sur les exercices créés par l'utilisateur."
                                                               : "UNIQUEMENT ETUDE DU MODULE No  2.");
                   clique(accueil.picVersTravail);
                 });
    élève(pilote, ex, tour);
    pilote.quand([&accueil] { return accueil.picVersTravail.Visible() && !testing_support::formeMontrée("ExPerso"); },
                 [] {});
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way, round " << tour;
    // The final 1, set in round 0, is still there in round 1, where the switch is not clicked. The
    // letter after J moves on with each exercise made: X after the first, Y after the second.
    EXPECT_EQ(texte("CM1/ChoixProf.mlk"),
              QString(" 2/N/J/") + QChar(u'X' + tour) + "/B///Septembre 2000/ 130/ 0/0/ 0/ 0/ 1/\r\n");
    EXPECT_EQ(titresExercices(classe).size(), tour + 1);
    const QString suivi = common::ResultsFile(état().départ.resultsPath, "MELKAVIPERSO", {}).find();
    // One letter per exercise, in list order: F after round 0, FF after round 1, so the second
    // game must not disturb the first one's mark.
    EXPECT_EQ(suivi.left(tour + 1), QString(tour + 1, u'F')) << "round " << tour;
    accueil.Unload();
  }
  EXPECT_TRUE(read("CM1/LEA.res").startsWith(kAutreSection));
}

// The demonstration's lists show their exercises' names whole, before and
// after the presentation.
TEST_P(ParcoursEnseignant, LaDémonstrationSeLitEnEntier) {
  platform::ModalScript modales;
  DémoDéta f;
  f.Show();
  f.lblTxPrésent_Click();
  ASSERT_TRUE(f.lblBoutonDroit.Visible());
  audit(f);
  for (platform::ListBox* l : {&f.lstExLett, &f.lstExEcrire, &f.lstJeuxMots, &f.lstPh})
    EXPECT_TRUE(l->LinesFit()) << l->Name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ParcoursEnseignant,
                         testing::Values(Écran{"Ecran1024x768", 1024, 768}, Écran{"Ecran1280x1024", 1280, 1024}),
                         testing_support::ParamName());

} // namespace
} // namespace melkavi::test
