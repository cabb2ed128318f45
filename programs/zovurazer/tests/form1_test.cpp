// The start form: the start record, the settings record, the work-mode line,
// the information topics, the teacher's code box.
#include "infos.h"

#include "histoires/phtx.h"
#include "zovurazer_fixture.h"

#include "paramname.h"

namespace zovurazer::test {
namespace {

using ZovurazerForm1 = ZovurazerTest;

// The class has no choices file here, so the title line comes from the default mode 0, and
// starting the form must not create that file.
TEST_F(ZovurazerForm1, AStartRecordGivesThePupilAndTheFreeMode) {
  Form1& f = démarre(record());
  const Etat& e = état();
  EXPECT_EQ(e.départ.record.pupilName, "LEA");
  EXPECT_EQ(e.CheminClasse, classe());
  EXPECT_EQ(e.ClasseActive, "CM1");
  EXPECT_EQ(e.départ.resultsPath, classe() + "\\LEA.res");
  EXPECT_EQ(f.lblTitre1.Caption(), "La   zovurazer");
  EXPECT_EQ(f.lblTitre2.Caption(), QString::fromUtf8("L'élève choisira son texte."));
  f.Form_Activate();
  EXPECT_EQ(f.picVersTravail.Caption(), "   LEA,  clique ici.   ");
  // No record stays behind on the clipboard once the form is active. On the way back to the
  // launcher the clipboard is what carries the record.
  EXPECT_TRUE(platform::Clipboard::GetText().isEmpty());
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.trv"));
}

// A saved choices line and the title expected from it.
struct CasMode {
  const char* nom;
  const char* ligne;
  const char* titre;
};
void PrintTo(const CasMode& c, std::ostream* os) { *os << c.nom; }

class ZovurazerModes : public ZovurazerTest, public testing::WithParamInterface<CasMode> {};

TEST_P(ZovurazerModes, TheTitleLineTellsTheWorkMode) {
  // The file has to be there before the form starts, because the title line is made from it during
  // the start.
  write("résultats/CM1/ChoixProf.trv", QByteArray(GetParam().ligne) + "\r\n");
  Form1& f = démarre(record());
  EXPECT_EQ(f.lblTitre2.Caption(), QString::fromUtf8(GetParam().titre));
}

// The seventh field decides the title: 0 leaves the choice to the pupil, 1 shows the level name
// from the ninth field, 2 shows the text name from the eleventh.
INSTANTIATE_TEST_SUITE_P(
    Zovurazer, ZovurazerModes,
    testing::Values(
        CasMode{"free", " 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/0/ 0/0/0/0/0/0/0/0/0/0/0/", "L'élève choisira son texte."},
        CasMode{"level", " 0/ 0/ 0/ 0/ 0/ 0/ 1/ 2/Niveau 2/ 0/0/0/0/0/0/0/0/0/0/0/", "Niveau 2 imposé"},
        CasMode{"text", " 0/ 0/ 0/ 0/ 0/ 0/ 2/ 0/0/ 3/Le chat/0/0/0/0/0/0/0/0/0/", "Texte imposé : < Le chat >"}),
    testing_support::ParamName());

TEST_F(ZovurazerForm1, ARecordWithoutTheSuiteWordEndsTheProgram) {
  // The first field is "Autre" where the suite's word belongs; the rest of the record has the
  // usual shape. One message box appears and the program ends.
  démarre(QStringLiteral("Autre/LEA/1234/0/") + classe() + QStringLiteral("/bidon/bidon/"));
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(titles(), QStringList{"IMPOSSIBLE DE LANCER CET EXERCICE"});
}

TEST_F(ZovurazerForm1, ASettingsRecordOpensTheTeachersAreaAndGoesBackToTheLauncher) {
  // The handler stands in for the teacher and closes the area at once, so that the start can go on
  // to the launcher.
  modals().on("ParamRésult", [](platform::Form& f) { f.Unload(); });
  démarre(QStringLiteral("PARAMVT$") + classe());
  EXPECT_EQ(modals().shownModal, QStringList{QString::fromUtf8("ParamRésult")});
  // The record for the launcher keeps the class folder but leaves the pupil's name and the next
  // field empty. It must be on the clipboard when the launcher starts.
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo///0/" + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.trv"));
}

TEST_F(ZovurazerForm1, TheImposedTextOpensWithTheTeachersValuesAndTheQuickRush) {
  // The line is written as Latin-1, one byte for each accented letter, since the choices file is
  // read on bytes.
  write("résultats/CM1/ChoixProf.trv",
        QString::fromUtf8(" 1/ 7/ 45/ 1/ 0/ 0/ 2/ 0/0/ 2/Le gâteau/0/0/0/0/0/0/0/0/0/\r\n").toLatin1());
  Form1& f = démarre(record());
  EXPECT_EQ(f.lblTitre2.Caption(), QString::fromUtf8("Texte imposé : < Le gâteau >"));
  // The game form can only be examined while it is shown, so the checks run inside the handler,
  // which must be registered before the click. It unloads the form to let the click return.
  modals().on("PhTx", [](platform::Form& forme) {
    auto& jeu = static_cast<histoires::PhTx&>(forme);
    EXPECT_EQ(jeu.NumTexte, 2);
    EXPECT_TRUE(jeu.texteChargé);
    // Speed 7 and duration 45 come from the second and third fields. The 1 in the fourth field,
    // AffMotsTrav in the choices, reaches the game as EffaceTrav.
    EXPECT_EQ(jeu.param.VitesseTrav, 7);
    EXPECT_EQ(jeu.param.DuréeTrav, 45);
    EXPECT_EQ(jeu.param.EffaceTrav, 1);
    EXPECT_EQ(jeu.param.TexteAvantTrav, 0);
    EXPECT_FLOAT_EQ(jeu.étapes.pasRuée, 0.001f);
    EXPECT_EQ(jeu.étapes.questionContinuer(jeu), "LEA. Veux-tu continuer?");
    forme.Unload();
  });
  f.picVersTravail_Click();
  // Also proves that the handler ran; without it the checks inside could be skipped unnoticed.
  EXPECT_EQ(modals().shownModal, QStringList{"PhTx"});
}

// Types a text and Enter in the code box.
void tape(Form1& f, const QString& texte) {
  // The key is passed as a variable and added to the box after the handler, so a change the
  // handler makes to it is what gets typed.
  for (QChar c : texte) {
    int k = c.unicode();
    f.txtEcrisCode_KeyPress(k);
    f.txtEcrisCode.setText(f.txtEcrisCode.Text() + QChar(k));
  }
  int entrée = 13;
  f.txtEcrisCode_KeyPress(entrée);
}

TEST_F(ZovurazerForm1, TheTeachersCodeOpensTheAreaAndThreeWrongOnesEndTheProgram) {
  modals().on("ParamRésult", [](platform::Form& f) { f.Unload(); });
  Form1& f = démarre(record());
  f.mnuEnseignant_Click();
  // The code is accepted in small letters as well as in capitals.
  tape(f, QStringLiteral("prof"));
  EXPECT_EQ(modals().shownModal, QStringList{QString::fromUtf8("ParamRésult")});
  for (int essai = 0; essai < 3; ++essai)
    tape(f, QStringLiteral("NON"));
  EXPECT_EQ(texts(), QStringList(3, "Code secret non valable."));
  EXPECT_FALSE(platform::endRequested());
  // The limit takes effect at the next Enter. Three wrong codes give three messages and the
  // program still runs; the fourth entry ends it although the code is right.
  tape(f, QStringLiteral("PROF"));
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(titles().last(), QString::fromUtf8("Nombre d'essais limité à 3. Le logiciel va s'arrêter."));
}

TEST_F(ZovurazerForm1, WithoutSuiteSettingsAnEmptyBoxOpensNothing) {
  // With the suite's settings gone there is no code to compare with, and an empty entry must not
  // count as a match for it.
  QFile::remove(path("systeme.gen"));
  Form1& f = démarre(record());
  f.mnuEnseignant_Click();
  tape(f, QString());
  EXPECT_TRUE(modals().shownModal.isEmpty());
  EXPECT_EQ(texts(), QStringList{"Code secret non valable."});
}

TEST_F(ZovurazerForm1, TheFourTopicsShowTheirTexts) {
  modals().on("Infos", [](platform::Form& f) { f.Unload(); });
  EXPECT_EQ(texteInfos(2), QString::fromUtf8("  LES TEXTES :\r\n\r\n  <La zovurazer> utilise les textes de <Fimbrel>"));
  EXPECT_EQ(texteInfos(1), QString::fromUtf8(
                               "  BUTS :\r\n\r\n     > Mémoriser une histoire courte, et lire rapidement des mots.\r\n\r\n"
                               "         - 8 exercices différents,\r\n\r\n"
                               "     > Choisir le plus rapidement possible le bon mot."));
  EXPECT_TRUE(texteInfos(4).contains(QString::fromUtf8(
      "      Ces paramètres sont :\r\n      > la vitesse de déplacement des mots,\r\n"
      "      > la durée du jeu en secondes,\r\n")));
  EXPECT_TRUE(texteInfos(3).endsWith(QString::fromUtf8("\r\n\r\n   > 3- L'enseignant impose un texte unique.")));
  // The topics are numbered 1 to 4; a number beyond them gives an empty text.
  EXPECT_EQ(texteInfos(5), QString());
  Form1& f = démarre(record());
  // The click stores the topic's number in the shared state, and the Infos form is then shown.
  f.mnuSujet(2).Click();
  EXPECT_EQ(état().NoInfo, 2);
  EXPECT_EQ(modals().shownModal, QStringList{"Infos"});
}

} // namespace
} // namespace zovurazer::test
