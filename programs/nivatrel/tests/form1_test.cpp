// The start form: the start record, the settings record, the class's file
// created only once the start is accepted, the work-mode line, the
// information topics, the teacher's code box.
#include "infos.h"
#include "nivatrel_fixture.h"

#include "paramname.h"

namespace nivatrel::test {
namespace {

using NivatrelForm1 = NivatrelTest;

TEST_F(NivatrelForm1, UnEnregistrementDeDépartDonneLÉlèveEtLeFichierDeLaClasse) {
  Form1& f = démarre(record());
  const Etat& e = état();
  EXPECT_EQ(e.départ.record.pupilName, "LEA");
  EXPECT_EQ(e.CheminClasse, classe());
  EXPECT_EQ(e.NomDeClasse, "CM1");
  EXPECT_EQ(f.lblTitre1.Caption(), "Nivatrel");
  EXPECT_EQ(f.lblTitre2.Caption(), QString::fromUtf8("L'élève choisira son texte."));
  EXPECT_EQ(f.lblVersion.Caption(), QString::fromUtf8("Version du 27 décembre 2026"));
  f.Form_Activate();
  EXPECT_EQ(f.picVersTravail.Caption(), "   LEA,  clique ici.   ");
  EXPECT_TRUE(platform::Clipboard::GetText().isEmpty());
  // The default line is twenty fields of a bare 0. A line saved from the settings puts a blank
  // before its numbers, so the two can be told apart in the file.
  EXPECT_EQ(read("résultats/CM1/ChoixProf.nvt"), "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/\r\n");
  // The section is found or appended when the game opens, not here.
  EXPECT_EQ(read("résultats/CM1/LEA.res"), kAutreSection);
}

// One line of ChoixProf.nvt, without its line end, and the title the start form must build from
// it.
struct CasMode {
  const char* nom;
  const char* ligne;
  const char* titre;
};
// googletest finds this overload through the namespace of CasMode and prints the case's name in
// its messages instead of the bytes of three pointers.
void PrintTo(const CasMode& c, std::ostream* os) { *os << c.nom; }

class NivatrelModes : public NivatrelTest, public testing::WithParamInterface<CasMode> {};

TEST_P(NivatrelModes, LaLigneDuTitreDitLeModeDeTravail) {
  // The line has to be on disk before démarre, since the title is read from it at the start. The
  // literals are UTF-8 but the file is Latin-1, so the "â" of "Le gâteau" takes a single byte
  // there.
  write("résultats/CM1/ChoixProf.nvt", QString::fromUtf8(GetParam().ligne).toLatin1() + "\r\n");
  Form1& f = démarre(record());
  EXPECT_EQ(f.lblTitre2.Caption(), QString::fromUtf8(GetParam().titre));
}

// The ninth field decides: 0 leaves the choice to the pupil, 1 takes the level's name from the
// eleventh field, 2 the text's title from the thirteenth. The case "texte" also carries "Niveau 1"
// in its line, and the title must ignore it because the mode is 2.
INSTANTIATE_TEST_SUITE_P(
    Nivatrel, NivatrelModes,
    testing::Values(CasMode{"libre", " 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/0/ 0/0/ 0/0/0/0/0/0/0/", "L'élève choisira son texte."},
                    CasMode{"niveau", " 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 1/ 2/Niveau 2/ 0/0/ 0/0/0/0/0/0/0/", "Niveau 2 imposé"},
                    CasMode{"texte", " 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 2/ 1/Niveau 1/ 2/Le gâteau/ 0/0/0/0/0/0/0/",
                            "Texte imposé : < Le gâteau >"}),
    testing_support::ParamName());

// A refused record must end the program before the class folder is touched: one message box, the
// end requested, and no default line left behind in ChoixProf.nvt.
TEST_F(NivatrelForm1, UnEnregistrementSansLeMotDeLaSuiteArrêteSansRienÉcrire) {
  démarre(QStringLiteral("vantelo/LEA/1234/0/") + classe() + QStringLiteral("/bidon/bidon/"));
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(titles(), QStringList{"IMPOSSIBLE DE LANCER CET EXERCICE"});
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.nvt"));
}

// The teacher leaves the area back to the start form, where nobody is
// greeted; nothing is written on the clipboard and nothing started.
TEST_F(NivatrelForm1, UnEnregistrementDeParamètresOuvreLEspaceDeLEnseignant) {
  // The answer to the modal form is set before démarre because a settings record opens ParamRésult
  // during the start itself; unloading it lets the start go on.
  modals().on("ParamRésult", [](platform::Form& f) { f.Unload(); });
  Form1& f = démarre(QStringLiteral("PARAMVT$") + classe());
  EXPECT_EQ(modals().shownModal, QStringList{QString::fromUtf8("ParamRésult")});
  EXPECT_EQ(état().ModeEnseignant, 1);
  EXPECT_FALSE(platform::endRequested());
  EXPECT_TRUE(starts_.started.isEmpty());
  EXPECT_TRUE(platform::Clipboard::GetText().isEmpty());
  EXPECT_FALSE(f.picVersTravail.Visible());
  // For a pupil, closing an information topic brings the greeting back. With ModeEnseignant at 1
  // there is no pupil to greet, so the picture must stay hidden here.
  f.choisitInfos(1);
  EXPECT_FALSE(f.picVersTravail.Visible());
  EXPECT_EQ(read("résultats/CM1/ChoixProf.nvt"), "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/\r\n");
}

// Types a text and Enter in the code box.
void tape(Form1& f, const QString& texte) {
  // The handler gets each key before its character is in the box, as with a real keyboard, and the
  // box then receives k as the call left it. An empty text skips the loop and sends Enter alone.
  for (QChar c : texte) {
    int k = c.unicode();
    f.txtEcrisCode_KeyPress(k);
    f.txtEcrisCode.setText(f.txtEcrisCode.Text() + QChar(k));
  }
  int entrée = 13;
  f.txtEcrisCode_KeyPress(entrée);
}

TEST_F(NivatrelForm1, LeCodeOuvreLEspaceEtTroisErreursArrêtentLeProgramme) {
  modals().on("ParamRésult", [](platform::Form& f) { f.Unload(); });
  Form1& f = démarre(record());
  f.mnuEnseignant_Click();
  tape(f, QStringLiteral("prof"));
  EXPECT_EQ(modals().shownModal, QStringList{QString::fromUtf8("ParamRésult")});
  // The accepted "prof" before this loop must not use up a try: three refusals still fit after it
  // without the program ending.
  for (int essai = 0; essai < 3; ++essai)
    tape(f, QStringLiteral("NON"));
  EXPECT_EQ(texts(), QStringList(3, "Code secret non valable."));
  EXPECT_FALSE(platform::endRequested());
  // The fourth try carries the right code and still ends the program: once three errors are
  // counted, a good code no longer helps.
  tape(f, QStringLiteral("PROF"));
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(titles().last(), QString::fromUtf8("Nombre d'essais limité à 3. Le logiciel va s'arrêter."));
}

TEST_F(NivatrelForm1, SansRéglagesDeLaSuiteUneCaseVideNOuvreRien) {
  // The settings go before the start, so that the program never sees them. Enter in an empty box
  // must then be refused like a wrong code, not taken as a match.
  QFile::remove(path("systeme.gen"));
  Form1& f = démarre(record());
  f.mnuEnseignant_Click();
  tape(f, QString());
  EXPECT_TRUE(modals().shownModal.isEmpty());
  EXPECT_EQ(texts(), QStringList{"Code secret non valable."});
}

TEST_F(NivatrelForm1, LesQuatreSujetsDInformation) {
  EXPECT_EQ(texteInfos(2), QString::fromUtf8("  LES TEXTES :\r\n\r\n  <Nivatrel> utilise les textes de <Fimbrel>"));
  EXPECT_EQ(texteInfos(1), QString::fromUtf8("  BUTS :\r\n\r\n     > Mémoriser une histoire courte, et la reconstituer."
                                             "\r\n\r\n     > Des aides sont fournies qui donnent, au choix,\r\n"
                                             "          - la définition du mot cherché,\r\n"
                                             "          - le nombre de ses lettres,\r\n"
                                             "          - la première et la dernière lettre,\r\n"
                                             "          - les 3 mots suivants le mot cherché."));
  EXPECT_TRUE(texteInfos(3).endsWith(QString::fromUtf8("\r\n\r\n   > 3- L'enseignant impose un texte unique.")));
  EXPECT_TRUE(texteInfos(4).endsWith(QString::fromUtf8(
      "      > la durée de l'attente avant l'affichage de chaque mot.\r\n      > etc.")));
  // Topics run from 1 to 4; a number on either side gives an empty text.
  EXPECT_EQ(texteInfos(0), QString());
  EXPECT_EQ(texteInfos(5), QString());
  // The caption is checked inside the handler, while the modal form is open; the Unload then gives
  // control back to the menu click, after which the greeting must show again.
  modals().on("Infos", [](platform::Form& f) {
    EXPECT_EQ(f.Caption(), "Nivatrel - Informations");
    f.Unload();
  });
  Form1& f = démarre(record());
  f.mnuEnseignant_Click();
  f.mnuSujet(2).Click();
  EXPECT_EQ(état().SujetInfos, 2);
  EXPECT_EQ(modals().shownModal, QStringList{"Infos"});
  EXPECT_TRUE(f.picVersTravail.Visible());
}

} // namespace
} // namespace nivatrel::test
