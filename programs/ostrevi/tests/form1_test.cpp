// The start form: the title, the greeting and the version line, the code
// box in capitals with its three tries, the information pages, and the
// settings record that opens the teacher's area and hands the launcher the
// class back with the flag 0.
#include "ostrevi_fixture.h"

#include "infos.h"
#include "pourenseign.h"

#include "formaudit.h"

#include "platform/keys.h"
#include "platform/messagebox.h"
#include "platform/process.h"

namespace ostrevi::test {
namespace {

// Checks the start form with a class that has no choices file, hence the normal progression in the
// second title.
TEST_F(OstreviTest, ThePupilIsGreetedUnderTheTitle) {
  Form1& f = démarre(record());
  EXPECT_EQ(f.lblTitre1.Caption(), "Ostrevi");
  EXPECT_EQ(f.lblTitre2.Caption(), "Progression normale");
  EXPECT_EQ(f.lblVersion.Caption(), QStringLiteral("Logiciels Vantelo\nVersion du 22 septembre 2011"));
  f.Show();
  f.Form_Activate();
  EXPECT_EQ(f.picVersTravail.Caption(), "   LEA,  clique ici.   ");
  EXPECT_EQ(état().départ.resultsPath, classe() + QStringLiteral("\\LEA.res"));
  EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{});
}

// Three wrong codes bring the message without ending the program. The entry after them ends it,
// even with the right code, and the area is not opened again.
TEST_F(OstreviTest, TheCodeBoxTakesCapitalsAndEndsAfterThreeWrongCodes) {
  Form1& f = démarre(record());
  f.Show();
  int ouvertures = 0;
  // Stands in for the teacher's area when it is shown modally: it counts the opening and unloads
  // the form at once, so the test goes on.
  modals().on("PourEnseign", [&](platform::Form& zone) {
    ++ouvertures;
    zone.Unload();
  });
  // Types a code as a pupil's keyboard would: open the box, send each key, then Return.
  const auto tape = [&f](const QString& code) {
    f.mnuEnseignant_Click();
    for (QChar c : code) {
      int k = c.unicode();
      // The handler runs before the character is added, and k is read again afterwards, so a
      // letter it turned into a capital enters the box as a capital.
      f.txtEcrisCode_KeyPress(k);
      f.txtEcrisCode.setText(f.txtEcrisCode.Text() + QChar(k));
    }
    int entrée = platform::vbKeyReturn;
    f.txtEcrisCode_KeyPress(entrée);
  };
  tape(QStringLiteral("prof"));
  EXPECT_EQ(ouvertures, 1);
  // The right code given earlier does not count among the tries: three wrong ones still pass here
  // before the end.
  for (int essai = 0; essai < 3; ++essai)
    tape(QStringLiteral("x"));
  EXPECT_EQ(boxes().last().text, QStringLiteral("Code secret non valable."));
  EXPECT_FALSE(platform::endRequested());
  tape(QStringLiteral("prof"));
  EXPECT_EQ(ouvertures, 1);
  EXPECT_TRUE(platform::endRequested());
}

// A record made of the settings mark and the class folder leads straight to the teacher's area,
// with no code typed. The choices file is deliberately unreadable, and the panel must still open
// with its full list of levels.
TEST_F(OstreviTest, ASettingsRecordOpensTheTeachersAreaAndGivesTheLauncherTheClass) {
  write("résultats/CM1/choixprof.otv", "garbage");
  QStringList niveaux;
  // Registered before démarre, because the area opens during that call.
  modals().on("PourEnseign", [&](platform::Form& f) {
    auto& zone = static_cast<PourEnseign&>(f);
    zone.LblChoix_Click(0);
    for (int i = 0; i < zone.paramOstrevi.lstModulesOstrevi.ListCount(); ++i)
      niveaux << zone.paramOstrevi.lstModulesOstrevi.List(i);
    zone.imaSortie_Click();
  });
  démarre(QStringLiteral("PARAMVT$") + classe());
  EXPECT_EQ(niveaux.size(), 13);
  // Rows count from 0, so row 6 is the seventh level, the same number that the choices file holds
  // for it.
  EXPECT_EQ(niveaux.value(6), QStringLiteral("Les 3 passés (moyen)"));
  // The name and code fields are empty between their slashes, since a settings record carries a
  // class and no pupil.
  EXPECT_EQ(platform::Clipboard::GetText(),
            QStringLiteral("Vantelo///0/") + classe() + QStringLiteral("/bidon/bidon/"));
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
}

// Compares the pages in full, so a changed space or line end fails the test. Page 4 checks the
// empty answer for a number outside 1 to 3.
TEST(InfosOstrevi, TheThreePagesAsWritten) {
  EXPECT_EQ(texteInfos(1).toStdString(),
            QString::fromUtf8("\r\n BUTS :\r\n\r\n     > Faire découvrir le temps d'un verbe.\r\n\r\n     > Bien sûr, "
                              "le verbe est employé dans une phrase.\r\n\r\n     > 13 niveaux de difficulté.")
                .toStdString());
  EXPECT_EQ(texteInfos(2).toStdString(),
            QString::fromUtf8("\r\n LES 3 MODES DE TRAVAIL :\r\n\r\n     > 1- L'ordinateur gère la progression de "
                              "l'élève.\r\n\r\n     > 2- C'est l'élève qui choisit le niveau qu'il veut faire.\r\n\r\n"
                              "     > 3- L'enseignant(e) impose le niveau que les élèves doivent faire.\r\n\r\n")
                .toStdString());
  EXPECT_EQ(texteInfos(3).toStdString(),
            QString::fromUtf8("\r\n PARAMETRES :\r\n\r\n     > Nombre de questions par exercice : 20 par défaut."
                              "\r\n\r\n     > Pourcentage de réussites nécessaire pour passer au niveau supérieur : "
                              "90% par défaut.\r\n\r\n\r\n\r\n     > Ces paramètres sont évidemment modifiables.\r\n\r\n")
                .toStdString());
  EXPECT_EQ(texteInfos(4), QString());
}

TEST_F(OstreviTest, EachMenuEntryShowsItsPage) {
  Form1& f = démarre(record());
  QStringList textes;
  modals().on("Infos", [&](platform::Form& page) {
    page.Form_Activate();
    // The text opens with a line end, so section 0 is empty and section 1 is the heading, enough
    // to tell the pages apart.
    textes << static_cast<Infos&>(page).txtInfos.Text().section(QStringLiteral("\r\n"), 1, 1);
    EXPECT_EQ(testing_support::auditForm(page), testing_support::AuditFindings{});
    page.Unload();
  });
  // Menu entries are numbered from 1, like the pages of texteInfos.
  for (int sujet = 1; sujet <= 3; ++sujet)
    f.mnuSujet(sujet).Click();
  EXPECT_EQ(textes, (QStringList{" BUTS :", " LES 3 MODES DE TRAVAIL :", " PARAMETRES :"}));
  EXPECT_EQ(f.mnuSujet(3).Caption(), QStringLiteral("Paramètres"));
}

} // namespace
} // namespace ostrevi::test
