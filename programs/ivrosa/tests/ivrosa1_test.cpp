// The start form: the start record, the imposed-work notice, the greeting's
// road, the menu, the teacher's code box.
#include "ivrosa_fixture.h"

#include "items/ivrosa.h"
#include "surmesure.h"

#include "platform/process.h"

namespace ivrosa::test {
namespace {

class Accueil : public IvrosaTest {};

TEST_F(Accueil, AStartRecordGreetsThePupilOfItsClass) {
  Ivrosa1& f = démarre(record(QStringLiteral("PAUL")));
  EXPECT_EQ(état().départ.record.pupilName, "PAUL");
  EXPECT_EQ(état().départ.record.flag, "0");
  EXPECT_EQ(état().ClasseElève, "CM1");
  EXPECT_EQ(état().départ.resultsPath, classe() + "\\PAUL.res");
  EXPECT_EQ(f.lblVersion.Caption(), "Version du 29 octobre 2010 ");
  EXPECT_TRUE(f.mnuInfosZozodu.Visible());
  EXPECT_EQ(platform::Clipboard::GetText(), "");
}

TEST_F(Accueil, RefusedStartRecords) {
  for (const QString& mot : {QStringLiteral("vantelo"), QStringLiteral("Vantelo "), QString()}) {
    boxes_.emplace();
    démarre(mot + "/LEA/1234/0/" + classe() + "/bidon/bidon/");
    EXPECT_EQ(titles(), QStringList{"IMPOSSIBLE DE LANCER CET EXERCICE"}) << mot.toStdString();
    EXPECT_TRUE(platform::endRequested());
    platform::resetEndRequest();
  }
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.ivr"));
}

TEST_F(Accueil, WithoutTheMarkTheTablesEntryStaysHidden) {
  write("systeme.ivr", " 1 \r\nx\r\n 612 \r\n");
  EXPECT_FALSE(démarre(record()).mnuInfosZozodu.Visible());
}

struct Notice {
  const char* nom;
  int16_t mode, imposition, première, dernière;
  const char* texte;
};
class NoticeImposée : public testing::TestWithParam<Notice> {};

TEST_P(NoticeImposée, Text) {
  ChoixProf c;
  c.ModeChoix = GetParam().mode;
  c.Imposition = GetParam().imposition;
  c.PremièreImposée = GetParam().première;
  c.DernièreImposée = GetParam().dernière;
  EXPECT_EQ(Ivrosa1::TexteImposition(c), QString::fromUtf8(GetParam().texte));
}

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
  script.on(QStringLiteral("ChOp"), [](platform::Form& ch) { ch.Unload(); });
  f.picVersTravail_Click();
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
  tape(QStringLiteral("prof"));
  EXPECT_EQ(ouvertures, 1);
  for (int i = 0; i < 3; ++i)
    tape(QStringLiteral("X"));
  EXPECT_EQ(titles().count("Code secret non valable."), 3);
  tape(QStringLiteral("PROF"));
  EXPECT_EQ(ouvertures, 1);
  EXPECT_EQ(titles().last(), "Nombre d'essais limité à 3. Le logiciel va s'arrêter.");
  EXPECT_TRUE(platform::endRequested());
  platform::resetEndRequest();
}

TEST_F(Accueil, AnEmptyTeachersCodeOpensNothing) {
  write("systeme.gen", "\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
  Ivrosa1& f = démarre(record());
  f.mnuOpSurMes_Click();
  int entrée = 13;
  f.txtEcrisCode_KeyPress(entrée);
  EXPECT_EQ(titles(), QStringList{"Code secret non valable."});
}

TEST_F(Accueil, TheSettingsRecordOpensTheTeachersAreaAndHandsTheClassBack) {
  platform::ModalScript script;
  script.on(QStringLiteral("SurMesure"), [](platform::Form& s) {
    static_cast<SurMesure&>(s).imaretour_Click();
  });
  démarre(QStringLiteral("PARAMVT$") + classe());
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo///0/" + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  platform::resetEndRequest();
}

} // namespace
} // namespace ivrosa::test
