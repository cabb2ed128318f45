// The teacher's area: the game's settings saved into choixprof.otv (the
// panel without the forbid box, its numbers without a blank), Cancel that
// changes nothing, a write refused; the levels each pupil passed, for one
// pupil and for the class.
#include "ostrevi_fixture.h"

#include "pourenseign.h"

#include "formaudit.h"

#include "platform/messagebox.h"

namespace ostrevi::test {
namespace {

// Opens the teacher's area over a started program, without a modal loop, so that each test can
// call its handlers and look at the controls between two steps.
class PourEnseignTest : public OstreviTest {
protected:
  void SetUp() override {
    OstreviTest::SetUp();
    // Must come before the area is built: it loads the class's choices and creates the start form
    // whose mode line the tests read.
    démarre(record());
    zone_ = std::make_unique<PourEnseign>();
    zone_->Load();
    zone_->Show();
    zone_->Form_Activate();
    // Forgets the boxes shown during the start, so last() speaks of the test's own steps.
    boxes().clearShown();
  }
  void TearDown() override {
    // The area goes before the base fixture is torn down, since its handlers use the run state and
    // the start form.
    zone_.reset();
    OstreviTest::TearDown();
  }
  trouvetemps::ParamOstrevi& panneau() { return zone_->paramOstrevi; }
  // Fills both number boxes and presses save. The answer is given beforehand because the
  // confirmation is asked inside the click itself.
  void sauve(const QString& min, const QString& pourCent, int réponse) {
    panneau().cmbNQMinOstrevi.setText(min);
    panneau().cmbPourCentOstrevi.setText(pourCent);
    boxes().answer(réponse);
    panneau().lblSauveParamOstrevi_Click();
  }
  std::unique_ptr<PourEnseign> zone_;
};

// Saves the same values twice, first cancelled and then confirmed, so the only difference between
// the two outcomes is the answer.
TEST_F(PourEnseignTest, TheSettingsAreSavedOnceConfirmedAndCancelChangesNothing) {
  zone_->LblChoix_Click(0);
  EXPECT_FALSE(panneau().chkInterdireOstrevi.Visible());
  EXPECT_EQ(panneau().cmbNQMinOstrevi.Text(), QStringLiteral("20"));
  EXPECT_EQ(panneau().cmbNQMinOstrevi.List(0), QStringLiteral("10"));
  EXPECT_EQ(testing_support::auditForm(*zone_), testing_support::AuditFindings{});
  // The bytes before any save, to prove that Cancel left the file untouched.
  const QByteArray avant = read("résultats/CM1/choixprof.otv");
  panneau().optModeTravOstrevi(2).setValue(true);
  panneau().lstModulesOstrevi.setListIndex(6);

  // A fraction loses its decimals: "22.5" is announced as 22 and later written as 22.
  sauve(QStringLiteral("22.5"), QStringLiteral("90"), platform::vbCancel);
  EXPECT_EQ(boxes().last().title, QStringLiteral("CONFIRMATION"));
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Niveau imposé : Les 3 passés (moyen)\n\n2- Nombre minimum de "
                                                   "phrases : 22\n\n3- Pourcentage de réussites : 90 %"));
  EXPECT_EQ(read("résultats/CM1/choixprof.otv"), avant);
  EXPECT_EQ(accueil_->lblTitre2.Caption(), QStringLiteral("Progression normale"));
  EXPECT_EQ(état().choix.NbPhrasesMin, 20);

  sauve(QStringLiteral("22.5"), QStringLiteral("90"), platform::vbOK);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Les paramètres sont enregistrés."));
  // Mode 2 and level 6 fill the first two lines, and the level's name goes on the third, in one
  // byte per accented letter (\xe9 for é).
  EXPECT_EQ(read("résultats/CM1/choixprof.otv"),
            " 2 \r\n 6 \r\nLes 3 pass\xe9s (moyen)\r\n 22 \r\n 90 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
  EXPECT_EQ(accueil_->lblTitre2.Caption(), QString::fromUtf8("Niveau imposé : Les 3 passés (moyen)"));
  EXPECT_FALSE(panneau().fraParamOstrevi.Visible());
  EXPECT_TRUE(zone_->fraSommaire.Visible());
}

// A failed write must leave the old minimum of 20 both in the shared choices and in the panel,
// although 30 was typed and confirmed.
TEST_F(PourEnseignTest, AWriteRefusedSaysSoAndKeepsTheSettings) {
  zone_->LblChoix_Click(0);
  // Makes the write fail with an access error. The hook is emptied right after the save so that
  // later writes go through.
  platform::setBeforeReplaceHook([] { throw platform::FileError(platform::FileErrorKind::Access, {}); });
  sauve(QStringLiteral("30"), QStringLiteral("70"), platform::vbOK);
  platform::setBeforeReplaceHook({});
  EXPECT_EQ(boxes().last().title, QStringLiteral("ATTENTION"));
  EXPECT_EQ(boxes().last().text, QStringLiteral("Paramètre invalide"));
  EXPECT_EQ(état().choix.NbPhrasesMin, 20);
  EXPECT_EQ(panneau().réglages().minPhrases, 20);
}

TEST_F(PourEnseignTest, TheLevelsPassedByOnePupilAndByTheClass) {
  // Each letter after the § stands for a level, counted from 1. The o's are at places 1, 3 and 13,
  // hence "1/3/13/" below.
  write("résultats/CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nVAZURIZOSTREVI\r\n3\xa7oNoNNNNNNNNNoNNNNNNN\r\n");
  write("résultats/CM1/Tom.res", kAutreSection);
  write("résultats/CM1/zoe.res", "RESULT\xa3\r\nVAZURIZOSTREVI\r\n0\xa7NNNNNNNNNNNNNNNNNNNN\r\n");
  write("résultats/CM1/max.prr", "x\r\n");
  zone_->LblChoix_Click(1);
  QStringList liste;
  for (int i = 0; i < zone_->lstElvRés.ListCount(); ++i)
    liste << zone_->lstElvRés.List(i);
  // Sorted so that the check does not depend on the order in which the files are found. The names
  // come out in small letters, even for LEA.res and Tom.res.
  liste.sort();
  EXPECT_EQ(liste, (QStringList{"lea", "max", "tom", "zoe"}));
  EXPECT_EQ(zone_->fraTsRés.Caption(), QString::fromUtf8("Ostrevi Résultats des élèves dans < CM1 >"));

  const QString trait(60, u'_');
  EXPECT_EQ(RésultatsÉlève(classe(), "lea", "18/03/2024"),
            "\r\nlea     18/03/2024\r\n" + trait + QString::fromUtf8("\r\n     Ostrevi  -  Niveaux réussis :\r\n\r\n"
                                                                     "1/3/13/\r\n") + trait);
  EXPECT_EQ(RésultatsÉlève(classe(), "tom", "18/03/2024"),
            QString::fromUtf8("\r\ntom     18/03/2024     Ostrevi n' a pas été commencé.\r\n") + trait);

  boxes().clearShown();
  // Selects max by name, as his row is not known in advance; the handler then reads the selected
  // text.
  for (int i = 0; i < zone_->lstElvRés.ListCount(); ++i)
    if (zone_->lstElvRés.List(i) == "max")
      zone_->lstElvRés.setListIndex(i);
  zone_->lstElvRés_MouseUp(platform::vbLeftButton);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("max n'a fait aucun exercice dans <Ostrevi>."));
  EXPECT_EQ(boxes().last().title, QStringLiteral("Dozozor"));

  // The missing file becomes a line of the text here, where the view of one pupil shows a box
  // instead.
  EXPECT_EQ(RésultatsClasse(classe(), {"lea", "tom", "zoe", "max"}),
            QString::fromUtf8("     Ostrevi : Niveaux réussis :\r\n") + QString(60, u'=') + "\r\nlea\r\n1/3/13/\r\n" +
                trait + "\r\ntom\r\n     Pas commencé \r\n" + trait + "\r\nzoe\r\n" +
                QString::fromUtf8("     Aucun niveau n'a été réussi\r\n") + trait + "\r\nmax\r\n" +
                "     Résultats introuvables\r\n" + trait + "\r\n");
  // Checks the class button on the form itself, with the text box filled for the audit.
  zone_->lblCmdTteLaClasse_Click();
  EXPECT_TRUE(zone_->txtTsRés.Visible());
  EXPECT_EQ(testing_support::auditForm(*zone_), testing_support::AuditFindings{});
}

} // namespace
} // namespace ostrevi::test
