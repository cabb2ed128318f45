// The start form: the start record, the imposed-work notice, the greeting's
// road, the menu, the teacher's code box.
#include "ivrosa_fixture.h"

#include "items/ivrosa.h"
#include "surmesure.h"

#include "platform/process.h"

namespace ivrosa::test {
namespace {

class Accueil : public IvrosaTest {};

// The class and the results path are both derived from the start record: the class is the last
// folder of its path, and the pupil's name gives the file PAUL.res in that folder.
TEST_F(Accueil, AStartRecordGreetsThePupilOfItsClass) {
  Ivrosa1& f = démarre(record(QStringLiteral("PAUL")));
  EXPECT_EQ(état().départ.record.pupilName, "PAUL");
  EXPECT_EQ(état().départ.record.flag, "0");
  EXPECT_EQ(état().ClasseElève, "CM1");
  EXPECT_EQ(état().départ.resultsPath, classe() + "\\PAUL.res");
  EXPECT_EQ(f.lblVersion.Caption(), "Version du 29 octobre 2010 ");
  EXPECT_TRUE(f.mnuInfosZozodu.Visible());
  // The clipboard must be empty after the start; it is also the channel by which a start record is
  // handed back in the settings test below.
  EXPECT_EQ(platform::Clipboard::GetText(), "");
}

TEST_F(Accueil, RefusedStartRecords) {
  // The first word is compared exactly: a lower case initial, a trailing space or nothing at all
  // are each refused.
  for (const QString& mot : {QStringLiteral("vantelo"), QStringLiteral("Vantelo "), QString()}) {
    // Fresh boxes for every turn, so that the titles hold only this start's message.
    boxes_.emplace();
    démarre(mot + "/LEA/1234/0/" + classe() + "/bidon/bidon/");
    EXPECT_EQ(titles(), QStringList{"IMPOSSIBLE DE LANCER CET EXERCICE"}) << mot.toStdString();
    EXPECT_TRUE(platform::endRequested());
    // The end request is global to the process. Left standing, it would make the next turn, or the
    // next test, pass or fail for the wrong reason.
    platform::resetEndRequest();
  }
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.ivr"));
}

TEST_F(Accueil, AStartThatCannotGoOnSaysWhyAndEnds) {
  // Two separate failures are tried: the settings file missing, then present but cut after its
  // second line. Each has its own text, and both end the program.
  QFile::remove(path("systeme.gen"));
  démarre(record());
  EXPECT_EQ(titles(), QStringList{"ERREUR"});
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Chemin d'accès introuvable.")});
  EXPECT_TRUE(platform::endRequested());
  platform::resetEndRequest();
  boxes_.emplace();
  write("systeme.gen", "PROF\r\n 1 \r\n");
  démarre(record());
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Les paramètres contenus dans <systeme.gen> ne sont pas utilisables.")});
  platform::resetEndRequest();
}

TEST_F(Accueil, WithoutTheMarkTheTablesEntryStaysHidden) {
  // The second line holds x instead of the mark the start looks for, so the menu entry stays
  // hidden while the start itself goes on.
  write("systeme.ivr", " 1 \r\nx\r\n 612 \r\n");
  EXPECT_FALSE(démarre(record()).mnuInfosZozodu.Visible());
}

// One case of the notice: the fields of the teacher's choice that the text depends on, and the
// text expected.
struct Notice {
  const char* nom;
  int16_t mode, imposition, première, dernière;
  const char* texte;
};
// No form or folder is needed, because the text is worked out by a static function from the choice
// alone.
class NoticeImposée : public testing::TestWithParam<Notice> {};

TEST_P(NoticeImposée, Text) {
  ChoixProf c;
  c.ModeChoix = GetParam().mode;
  c.Imposition = GetParam().imposition;
  c.PremièreImposée = GetParam().première;
  c.DernièreImposée = GetParam().dernière;
  EXPECT_EQ(Ivrosa1::TexteImposition(c), QString::fromUtf8(GetParam().texte));
}

// Imposition 1 names the single operation 60, 2 gives the range from 5 to 9, and 3 leaves the
// choice among several. The last case has the same 1 and 60 as the second, but mode 3 takes
// precedence and the operation is not named.
INSTANTIATE_TEST_SUITE_P(
    Imposition, NoticeImposée,
    testing::Values(Notice{"Rien", 0, 0, 0, 0, ""},
                    Notice{"Une", 0, 1, 60, 0, "Opération imposée :\n TABLE de multiplication  x 9 (Niv.1) "},
                    Notice{"Plage", 0, 2, 5, 9, "Opérations imposées :\nde la No  5\nà la No  9"},
                    Notice{"Plusieurs", 0, 3, 0, 0, "Choix de l'élève entre plusieurs opérations imposées"},
                    Notice{"SurMesure", 3, 1, 60, 0, "Opération sur mesure imposée"}),
    [](const testing::TestParamInfo<Notice>& i) { return std::string(i.param.nom); });

TEST_F(Accueil, TheFirstClickAppendsTheSectionOfANewPupil) {
  Ivrosa1& f = démarre(record());
  platform::ModalScript script;
  // The click opens the choice screen as a modal form, so the script has to close it for the click
  // to return.
  script.on(QStringLiteral("ChOp"), [](platform::Form& ch) { ch.Unload(); });
  f.picVersTravail_Click();
  // The section is appended after the one already in the file, which keeps its bytes: the
  // program's name, 104 letters A for a pupil who has done nothing yet, then 0. The byte \xa3 is
  // the pound sign in Latin-1.
  EXPECT_EQ(read("résultats/CM1/LEA.res"),
            kAutreSection + "RESULT\xa3\r\nIVROSA\r\n" + QByteArray(104, 'A') + "0\r\n");
}

TEST_F(Accueil, TheTeachersCode) {
  Ivrosa1& f = démarre(record());
  platform::ModalScript script;
  int ouvertures = 0;
  script.on(QStringLiteral("SurMesure"), [&](platform::Form& s) {
    ++ouvertures;
    s.Unload();
  });
  // Plays the part of a real text box: each key goes to the handler first, which may change it or
  // cancel it by setting it to 0, and only what remains is added to the text. Enter then submits
  // the code.
  auto tape = [&f](const QString& code) {
    f.mnuOpSurMes_Click();
    for (QChar c : code) {
      int k = c.unicode();
      f.txtEcrisCode_KeyPress(k);
      if (k)
        f.txtEcrisCode.setText(f.txtEcrisCode.Text() + QChar(k));
    }
    int entrée = 13;
    f.txtEcrisCode_KeyPress(entrée);
  };
  // The code is accepted in lower case although the last step types it in capitals.
  tape(QStringLiteral("prof"));
  EXPECT_EQ(ouvertures, 1);
  for (int i = 0; i < 3; ++i)
    tape(QStringLiteral("X"));
  EXPECT_EQ(titles().count("Code secret non valable."), 3);
  // The three wrong codes have used up the tries, so even the right one is refused and the program
  // ends. The count of openings stays at 1.
  tape(QStringLiteral("PROF"));
  EXPECT_EQ(ouvertures, 1);
  EXPECT_EQ(titles().last(), "Nombre d'essais limité à 3. Le logiciel va s'arrêter.");
  EXPECT_TRUE(platform::endRequested());
  platform::resetEndRequest();
}

TEST_F(Accueil, AnEmptyTeachersCodeOpensNothing) {
  // The first line of the settings is the teacher's code, empty here. Pressing Enter on an empty
  // box would match it, and that must still be refused.
  write("systeme.gen", "\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
  Ivrosa1& f = démarre(record());
  f.mnuOpSurMes_Click();
  int entrée = 13;
  f.txtEcrisCode_KeyPress(entrée);
  EXPECT_EQ(titles(), QStringList{"Code secret non valable."});
}

TEST_F(Accueil, TheSettingsRecordOpensTheTeachersAreaAndHandsTheClassBack) {
  platform::ModalScript script;
  // The handler is set before the start, because this record opens the teacher's area during the
  // start itself.
  script.on(QStringLiteral("SurMesure"), [](platform::Form& s) {
    static_cast<SurMesure&>(s).imaretour_Click();
  });
  démarre(QStringLiteral("PARAMVT$") + classe());
  // Going back puts a start record with an empty pupil name on the clipboard and starts the
  // launcher, which can then find the class again.
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo///0/" + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  platform::resetEndRequest();
}

TEST_F(Accueil, TheContestInvitesThePupilOfAClassThatListsIvrosa) {
  common::ParamConcours p;
  p.nom = QStringLiteral("de printemps");
  p.logiciels = {QStringLiteral("Kerta"), QStringLiteral("Ivrosa"), QStringLiteral("Sarvin")};
  // The contest file has to be written before the start, since the start reads it to decide
  // whether to invite the pupil. Ivrosa is placed between two other names to show that the whole
  // list is searched.
  common::ÉcritParamConcours(classe(), p);
  Ivrosa1& f = démarre(record(QStringLiteral("PAUL")));
  ASSERT_TRUE(f.concours.fraConcours.Visible());
  EXPECT_EQ(f.concours.lblInfoCcs.Caption(),
            QString::fromUtf8("Ta classe participe à un concours de printemps .\n\nVeux-tu y participer?\n\n"
                              "Si tu dis <NON>, tu pourras quand même faire <Ivrosa> sans participer au concours."));
  // The pupil is entered in the contest lines as soon as the invitation is shown, before any
  // answer. Taking part is only checked after both clicks.
  ASSERT_EQ(état().concours.LignesConcours.size(), 1u);
  EXPECT_EQ(état().concours.LignesConcours[0].nom, "PAUL");
  f.concours.lblCmdSuiteCcs_Click();
  f.concours.lblCmdSuiteCcs_Click();
  EXPECT_TRUE(état().concours.ParticipeConcours);
}

TEST_F(Accueil, AnImposedOperationGoesStraightToTheDrill) {
  // The ninth field is the kind of imposition, 1 for a single operation, and the tenth its number,
  // 60.
  write("résultats/CM1/ChoixProf.ivr", " 1/15 mai 2008/0/ 0/ 0/ 1/ 0/ 0/ 1/ 60/ 0/ 0/ 0/ 0/\r\n");
  Ivrosa1& f = démarre(record());
  EXPECT_EQ(f.lblInfoOpImposée.Caption(), QString::fromUtf8("Opération imposée :\n TABLE de multiplication  x 9 (Niv.1) "));
  platform::ModalScript script;
  script.on(QStringLiteral("travail"), [](platform::Form& t) { t.Unload(); });
  f.picVersTravail_Click();
  // The choice screen is still opened, but with an imposed operation it passes on to the drill
  // without help: the script has no handler for it.
  EXPECT_EQ(script.shownModal, (QStringList{"ChOp", "travail"}));
  EXPECT_EQ(état().NoOpération, 60);
  EXPECT_EQ(état().Vitesse, 1);
}

TEST_F(Accueil, TheClassCustomOperations) {
  write("résultats/CM1/operatio.ivr", "Compter de 2\r\n 4 \r\n 0 \r\n0/2/1/\r\nTables 7\r\n 2 \r\n 2 \r\n0/1/10/1/0/7/7/1/0/8/\r\n");
  // The pupil chooses among them: the list, and no choice screen.
  write("résultats/CM1/ChoixProf.ivr", " 4/15 mai 2008/0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/\r\n");
  Ivrosa1& f = démarre(record());
  platform::ModalScript script;
  f.picVersTravail_Click();
  EXPECT_TRUE(f.fraChoixOpSM.Visible());
  ASSERT_EQ(f.lstChoixOpSM.ListCount(), 2);
  EXPECT_TRUE(script.shownModal.isEmpty());
  // The first form is destroyed before the shared state is emptied, so that the second start
  // begins afresh and no live form is left on a cleared state.
  accueil_.reset();
  état().reset();
  // The teacher imposes the second: its name is told, then the choice
  // screen hands it to the drill.
  write("résultats/CM1/ChoixProf.ivr", " 3/15 mai 2008/0/ 0/ 2/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/\r\n");
  Ivrosa1& g = démarre(record());
  int16_t enSurMesure = -1;
  script.on(QStringLiteral("travail"), [&](platform::Form& t) {
    // The value is taken while the drill is open, as it describes that moment. The starting -1
    // would remain if the drill never opened.
    enSurMesure = état().EnSurMesure;
    t.Unload();
  });
  g.picVersTravail_Click();
  ASSERT_FALSE(texts().isEmpty());
  EXPECT_EQ(texts().last(), QString::fromUtf8("Une opération sur mesure a été sélectionnée.\nIl s'agit de : Tables 7"));
  EXPECT_EQ(titles().last(), QString::fromUtf8("INFORMATION"));
  EXPECT_EQ(script.shownModal, (QStringList{"ChOp", "travail"}));
  EXPECT_EQ(enSurMesure, 1);
  EXPECT_EQ(état().NomOpSM, "Tables 7");
}

} // namespace
} // namespace ivrosa::test
