// The pupil's side of the teacher's exercises: the imposed one or the list,
// the check of an exercise already finished, the player's keys and helps,
// and the line the results screen adds to the pupil's record.
#include "present_fixture.h"

#include "exercicecree.h"
#include "resultats.h"
#include "resultatsperso.h"
#include "travailperso.h"

#include "platform/messagebox.h"

namespace present::test {
namespace {

// Gives the class two exercises with the same two sentences, and runs the screens from a script
// instead of a real modal loop.
class TravailPersoTest : public PresentTest {
protected:
  void SetUp() override {
    PresentTest::SetUp();
    ExerciceCréé ex;
    ex.ConsigneGénérale = QStringLiteral("Écris le verbe.");
    PhraseExercice p;
    p.Temps = QStringLiteral("PRESENT");
    p.Infinitif = QStringLiteral("aller");
    p.Phrase = QStringLiteral("Il va à l'école.");
    p.BonneRéponse = QStringLiteral("va");
    // Counted from 0: the "v" of "va" is character 3 of "Il va à l'école.".
    p.PosRéponse = 3;
    // One entry per letter of the answer. In an entry each help ends with "/" and starts with the
    // wrong letter it answers, so typing "b" for the first letter shows "Ce n'est pas un b.".
    p.AidesLettres = {QStringLiteral("bCe n'est pas un b./*/"), QStringLiteral("*/")};
    p.Règle = QStringLiteral("Le verbe aller est irrégulier.");
    ex.phrases = {p, p};
    ex.phrases[1].Phrase = QStringLiteral("Va-t-il bien ?");
    ex.phrases[1].BonneRéponse = QStringLiteral("Va");
    ex.phrases[1].PosRéponse = 0;
    écrisExercice(cheminExercice(classe(), QStringLiteral("ex1")), ex);
    // The name starts with "ex1", so a search by prefix instead of by whole name would mix the two
    // up.
    écrisExercice(cheminExercice(classe(), QStringLiteral("ex10")), ex);
    // The 1 on the second line and the name on the third impose ex1; the list test below writes 0
    // in both places.
    écrisUtf8("CM1/choixprof.pre", " 1 \r\n 1 \r\nex1\r\n 0 \r\n 0 \r\n 20 \r\n 20 \r\n 5 \r\n 0 \r\n 0 \r\n");
  }

  static void tape(TravailPerso& t, const QString& texte) {
    for (QChar c : texte) {
      int k = c.unicode();
      // A "\r" in the text arrives as 13, the Enter key, which ends the sentence.
      t.txtRép2_KeyPress(k);
    }
  }

  // The pupil clicks the start label; the player's keys are `jeu`.
  void joue(std::function<void(TravailPerso&)> jeu) {
    // Both handlers must be registered before the click at the end, since that click is what opens
    // the screens. `jeu` is captured by value because the handler stays in modales_ after this
    // method returns.
    modales_.on(QStringLiteral("TravailPerso"), [jeu](platform::Form& f) {
      auto& t = static_cast<TravailPerso&>(f);
      t.Form_Activate();
      jeu(t);
    });
    modales_.on(QStringLiteral("Résultats"), [](platform::Form& f) {
      static_cast<Résultats&>(f).Form_Activate();
      static_cast<Résultats&>(f).lblcmdAutrTxt_Click();
    });
    accueil_->lblCmdVersTravail_Click();
  }

  platform::ModalScript modales_;
};

TEST_F(TravailPersoTest, TheImposedExerciseIsPlayedAndItsLineRecordedThenRefused) {
  démarre(recordDuLanceur());
  ASSERT_TRUE(accueil_->lblCmdVersTravail.Visible());
  QString message;
  joue([&](TravailPerso& t) {
    EXPECT_TRUE(t.fraConsigneGén.Visible());
    t.imaConsigneGénOk_Click();
    tape(t, QStringLiteral("b"));
    // Read at once, while the help for the wrong letter is still shown: the keys that follow may
    // change the label.
    message = t.lblMess.Caption();
    tape(t, QStringLiteral("va\r"));
    t.picAide_Click();
    EXPECT_EQ(t.lblAide.Caption(), QStringLiteral("\n\nLe verbe aller est irrégulier."));
    tape(t, QStringLiteral("Va\r"));   // a capital letter of the answer can be typed
  });
  EXPECT_EQ(message, QStringLiteral("Ce n'est pas un b."));
  EXPECT_EQ(modales_.shownModal, (QStringList{"TravailPerso", "Résultats"}));
  const QStringList lignes = lignesPerso(classe(), QStringLiteral("LEA"));
  ASSERT_EQ(lignes.size(), 1);
  // Five letters were typed (b, v, a, V, a; Enter is not counted) for the four to find, and one
  // sentence of two is right. The date is that of the run, so it is copied from the recorded line
  // and the other fields are what is checked.
  EXPECT_EQ(lignes[0], QStringLiteral("27/12/2026£ex1£Terminé£ 1£ 2£ 1£ 5£ 4£").replace(
                           QStringLiteral("27/12/2026"), champsPerso(lignes[0]).value(0)));
  EXPECT_EQ(module().LigneRésultPerso.count(u'£'), 12);

  // Finished, and no right to redo: refused; "ex10" finished does not count for "ex1".
  boxes().clearShown();
  accueil_->lblCmdVersTravail_Click();
  EXPECT_EQ(boxes().last().title, QStringLiteral("EXERCICE DEJA FAIT"));
  EXPECT_EQ(boxes().last().text, QStringLiteral("Tu as déjà fait cet exercice.\n\nInutile de le refaire."));
  // The right to redo lifts the refusal for the same exercise.
  module().choix.DroitRefaire = 1;
  joue([](TravailPerso& t) {
    t.picRetour_Click();
    t.lblCmdBoxOui_Click();
  });
  // Leaving through the confirmation box still adds a line, in the shorter unfinished form: 0
  // written, 2 sentences, 0 right. mid(1) drops the date.
  EXPECT_EQ(champsPerso(lignesPerso(classe(), QStringLiteral("LEA")).last()).mid(1),
            (QStringList{"ex1", QStringLiteral("Inachevé"), " 0", " 2", " 0"}));
}

TEST_F(TravailPersoTest, WithoutAnImposedExerciseThePupilPicksOneFromTheList) {
  écrisUtf8("CM1/choixprof.pre", " 1 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 20 \r\n 20 \r\n 5 \r\n 0 \r\n 0 \r\n");
  démarre(recordDuLanceur());
  accueil_->lblCmdVersTravail_Click();
  ASSERT_TRUE(accueil_->fraChoixExPerso.Visible());
  ASSERT_EQ(accueil_->lstChoixExPerso.ListCount(), 2);
  // The handlers registered here stay in place and serve the click on the list below, which opens
  // the player.
  joue([](TravailPerso&) {});   // the list is up again; nothing opens
  modales_.shownModal.clear();
  // The order of the list is not assumed: the row of ex10 is looked up.
  const int i = accueil_->lstChoixExPerso.List(0) == QStringLiteral("ex10") ? 0 : 1;
  accueil_->lstChoixExPerso.setListIndex(i);
  accueil_->lstChoixExPerso_Click();
  EXPECT_EQ(module().ExPersoChoisi, QStringLiteral("ex10"));
  EXPECT_EQ(modales_.shownModal.value(0), QStringLiteral("TravailPerso"));
}

TEST_F(TravailPersoTest, AClassWithoutExercisesOrWithoutTheImposedOneIsTold) {
  // ex10 is still there, so the message is about the imposed exercise and not about an empty
  // class.
  QFile::remove(path("CM1/ex1.prd"));
  démarre(recordDuLanceur());
  accueil_->lblCmdVersTravail_Click();
  EXPECT_EQ(boxes().last().text, QStringLiteral("Impossible de trouver l'exercice < ex1 >."));
  // Lifts the imposition in memory, so that the next click looks for the class's exercises, and
  // the last of these is removed just after.
  module().choix.ExCrééImposé = 0;
  QFile::remove(path("CM1/ex10.prd"));
  accueil_->lblCmdVersTravail_Click();
  EXPECT_EQ(boxes().last().text, QStringLiteral("Aucun exercice n'a été créé dans cette classe."));
}

} // namespace
} // namespace present::test
