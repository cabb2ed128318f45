// The start form: the work-mode caption by the class's settings, the code
// box and its three tries, the short revision's words, and what the audit
// finds on the forms the road test does not show.
#include "melkavi_fixture.h"

#include "shell/infos.h"
#include "shell/melkavi1.h"
#include "shell/vezuvevo.h"
#include "teacher/melkavi3.h"

#include "formaudit.h"
#include "items/melkavi.h"
#include "platform/clipboard.h"
#include "platform/form.h"
#include "platform/messagebox.h"
#include "platform/process.h"

namespace melkavi::test {
namespace {

// Drives the start form with records put on the clipboard and checks what comes out: captions,
// message boxes, files, programs started and the request to end. The form reads its record while
// loading, so a test fills the clipboard and writes any class settings before Load or Show. The
// pupil tests that need a running form go through démarre, which loads it without showing it and
// hands it to the caller. Answers to message boxes and scripts for modal forms are likewise set up
// before the action that opens them.
class Accueil : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    copieLivré("systeme.mlk");
    copieLivré("titres.mlk");
  }
  std::unique_ptr<Melkavi1> démarre() {
    platform::Clipboard::SetText("Vantelo/LEA/K7/0/" + platform::suitePath(path("CM1")) + "/bidon/bidon/");
    auto f = std::make_unique<Melkavi1>();
    f->Load();
    return f;
  }
};

TEST_F(Accueil, LaLégendeDuModeDeTravail) {
  // The first field picks the mode, but mode 3 is refined by the later ones: with 0/0/ 0/ 0/ 0/
  // the pupil chooses the module, CASCADE gives a caption without a module, PHONETIC with 7 names
  // module 7, and a final 1 announces the user's own exercises.
  const std::pair<const char*, const char*> cas[] = {
      {" 0/N/J/W/T///x/ 130/ 0/0/ 0/ 0/ 0/", "MODE ENTIEREMENT AUTOMATIQUE"},
      {" 1/N/J/W/T///x/ 130/ 0/0/ 0/ 0/ 0/", "MODE AUTOMATIQUE - Départ choisi : MODULE 10"},
      {" 2/N/J/W/T///x/ 130/ 0/0/ 0/ 0/ 0/", "TRAVAIL UNIQUEMENT SUR LE MODULE 20"},
      {" 3/N/J/W/T///x/ 130/ 0/0/ 0/ 0/ 0/", "L'ELEVE CHOISIT LE MODULE QU'IL VEUT FAIRE."},
      {" 3/N/J/W/T///x/ 130/ 1/CASCADE/ 1/ 0/ 0/", "Travail uniquement sur l'exercice <CASCADE>."},
      {" 3/N/J/W/T///x/ 130/ 9/PHONETIC/ 7/ 3/ 0/", "Travail uniquement sur l'exercice <PHONETIC> module   7"},
      {" 3/N/J/W/T///x/ 130/ 0/0/ 0/ 0/ 1/", "Travail sur les exercices créés par l'utilisateur."},
  };
  // Each row rewrites the settings file and loads a new form. The loop does not reset the course
  // state, so a caption must come from the row just written and not from the one before.
  for (const auto& [ligne, légende] : cas) {
    écris("CM1/ChoixProf.mlk", {QString::fromUtf8(ligne)});
    EXPECT_EQ(démarre()->lblModTrav.Caption(), QString::fromUtf8(légende)) << ligne;
  }
}

// Nothing is written for a start record the suite did not write.
TEST_F(Accueil, UnDépartRefuséNÉcritRien) {
  // Only the first field differs from the record démarre uses, so the refusal can come from
  // nothing else.
  platform::Clipboard::SetText("Autre/LEA/K7/0/" + platform::suitePath(path("CM1")) + "/bidon/bidon/");
  boxes().answer(platform::vbOK);
  Melkavi1 f;
  f.Load();
  EXPECT_EQ(texts(), QStringList({"Cet exercice n'a pas démarré de manière correcte."}));
  EXPECT_FALSE(exists("CM1/ChoixProf.mlk"));
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection);
  EXPECT_TRUE(platform::endRequested());
}

// A settings record reads the class's settings, opens the teacher's area
// for the class, whose return hands back to the launcher's home page.
TEST_F(Accueil, UnEnregistrementDeRéglagesOuvreLEspaceEnseignant) {
  const QString classe = platform::suitePath(path("CM1"));
  platform::Clipboard::SetText("PARAMVT$" + classe);
  // The script must outlive Load, because the teacher's form opens and closes inside that call.
  // The caption is copied out there, to be checked once the form has gone.
  platform::ModalScript modales;
  QString légende;
  modales.on("Melkavi3", [&légende](platform::Form& f) {
    auto& enseignant = dynamic_cast<Melkavi3&>(f);
    légende = enseignant.fraChoix.Caption();
    enseignant.imaRetour_Click();
  });
  Melkavi1 f;
  f.Load();
  EXPECT_EQ(légende, "Votre choix pour la classe < CM1 >");
  EXPECT_EQ(état().DépartParam, 1);
  // The test writes no ChoixProf.mlk, so this line is the default settings created for a class
  // that has none.
  EXPECT_EQ(texte("CM1/ChoixProf.mlk"), " 3/N/J/W/T///Septembre 2000/ 130/ 0/0/ 0/ 0/ 0/\r\n");
  // The pupil and the field after it come back empty, as a settings record names a class and no
  // pupil.
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo///0/" + classe + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection);
}

TEST_F(Accueil, LeCodeSecretEnTroisEssais) {
  auto f = démarre();
  f->Show();
  f->mnuEnseignant_Click();
  EXPECT_TRUE(f->fraCodS.Visible());
  EXPECT_EQ(testing_support::auditForm(*f), testing_support::AuditFindings{});
  auto tape = [&f](const QString& code) {
    f->txtEcrisCode.setText(code);
    int entrée = 13;
    f->txtEcrisCode_KeyPress(entrée);
  };
  {
    platform::ModalScript modales;
    int ouvertures = 0;
    modales.on("Melkavi3", [&ouvertures](platform::Form& e) {
      ++ouvertures;
      dynamic_cast<Melkavi3&>(e).imaRetour_Click();
    });
    tape("PROF");
    EXPECT_EQ(ouvertures, 1);
  }
  EXPECT_FALSE(f->fraCodS.Visible());
  EXPECT_EQ(f->txtEcrisCode.Text(), "");
  EXPECT_TRUE(f->picVersTravail.Visible());
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_FALSE(platform::endRequested());

  // The accepted code has not used up a try: three wrong ones are still needed from here. The case
  // must match, and an empty code counts as a try. Two refusals leave the program running, and the
  // third has its own text and title and asks for the end.
  f->mnuEnseignant_Click();
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbOK);
  tape("prof");
  tape("PROFS");
  EXPECT_FALSE(platform::endRequested());
  tape("");
  EXPECT_EQ(texts(), QStringList({"Code secret non valable", "Code secret non valable",
                                  "Vous trouverez le code d'accès dans la documentation jointe au logiciel."}));
  EXPECT_EQ(titles().last(), "Nombre d'essais limité à 3. Le logiciel va s'arrêter.");
  EXPECT_TRUE(platform::endRequested());
}

TEST_F(Accueil, LaRévisionPrendLesCinqPremiersMotsDistincts) {
  // Seven words wait, chat twice: the second chat is skipped without taking a place, and arbre,
  // the sixth distinct word, is left out.
  const QString item = items::melkavi::parDéfaut() + "chat/école/chat/règle/lune/vélo/arbre/";
  EXPECT_EQ(motsDeRévision(item), QStringList({"chat", "école", "règle", "lune", "vélo"}));
  Vezuvevo v;
  v.Show();
  EXPECT_EQ(v.lblBox.Caption(), "Avant de commencer, je te propose de revoir quelques mots que tu as mal écrits.");
  EXPECT_EQ(testing_support::auditForm(v), testing_support::AuditFindings{});
}

TEST_F(Accueil, LÉcranDInformations) {
  copieLivré("infos.mlk");
  copieLivré("iconesfl.bmp");
  Infos i;
  i.Show();
  EXPECT_TRUE(i.txtInfos.Text().startsWith("MELKAVI : apprendre l'orthographe des mots, module après module.\r\n"));
  EXPECT_EQ(testing_support::auditForm(i), testing_support::AuditFindings{});
  boxes().answer(platform::vbOK);
  i.txtInfos.MouseDown(2, 0, 0, 0);
  EXPECT_EQ(texts(), QStringList({"N'utilise pas ce bouton."}));
}

} // namespace
} // namespace melkavi::test
