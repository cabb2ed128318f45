// The teacher's area: the work modes and the class settings they write,
// the switch of the teacher's exercises, the isolated exercise, the two
// results views, the transfer between classes and the creation of an
// exercise with its record.
#include "melkavi_fixture.h"

#include "teacher/dataperso.h"
#include "teacher/melkavi3.h"
#include "shell/reglages.h"
#include "items/melkavi.h"

#include "common/lexique.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/messagebox.h"

#include <QDir>

namespace melkavi::test {
namespace {

using platform::vbCancel;
using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

// Drives the teacher's form through its own event handlers, as clicks and key presses would, and
// checks the boxes it shows and the bytes it leaves in the class folder CM1. Answers to message
// boxes are queued before the call that opens them, and the titles and texts shown pile up until
// clearShown. The settings live in the shared Etat, and a confirmed choice writes them to
// ChoixProf.mlk as one line of fields ended by slashes. The creation tests derive from this
// fixture and add a lexicon.
class Enseignant : public MelkaviTest {
public:
  void SetUp() override {
    MelkaviTest::SetUp();
    écris("titres.mlk", {"Démonstration", "Les couleurs", "Le jardin"});
    // Three modules, 0, 5 and 12, each with a single step of kind 8 whose block follows the label
    // "CHUTE MOTS". The isolated exercise and its results find their modules through that label.
    écris("data01.mlk", {"$Modul0", "0", "Démonstration", "pas de dessin", "0", "0", "0", "0", "2", "chat,0",
                         "chien,0", "1", "8", "CHUTE MOTS", "$jeu1", "$Modul5", "0", "Les couleurs", "pas de dessin",
                         "0", "0", "0", "0", "2", "rouge,0", "vert,0", "1", "8", "CHUTE MOTS", "$jeu1", "$Modul12",
                         "0", "Le jardin", "pas de dessin", "0", "0", "0", "0", "1", "rose,0", "1", "8", "CHUTE MOTS",
                         "$jeu1"});
    état().NomClasse = "CM1";
    // The form is loaded once the files and the class name are in place; files a test writes later
    // are seen when a handler or a Refresh reads them.
    f_.Load();
  }
  QString choixProf() const { return texte("CM1/ChoixProf.mlk"); }
  void choisitModule(const QString& texte) {
    f_.txtChoixModule.setText(texte);
    f_.cmdChoixModule_Click();
  }

  Melkavi3 f_;
};

TEST_F(Enseignant, LeHubEtSesNeufChoix) {
  EXPECT_EQ(f_.fraChoix.Caption(), "Votre choix pour la classe < CM1 >");
  QStringList légendes;
  // The index of a caption is the argument the other tests give to lblCmdChoix_Click: 0 for the
  // work mode, 3 to isolate an exercise, 5 to create, 8 to transfer.
  for (int i = 0; i <= 8; ++i)
    légendes << f_.lblCmdChoix(i).Caption();
  EXPECT_EQ(légendes, QStringList({"Choix du mode de travail", "Statistiques", "Imprimer une fiche de travail",
                                   "Isoler un exercice", "Résultats des exercices isolés", "Créer des exercices",
                                   "Faire les exercices créés", "Résultats des exercices créés",
                                   "Transférer des exercices créés"}));
  EXPECT_EQ(f_.fraChoixModule.Caption(), "Ecrivez le No du module voulu.(De 1 à  130)");
}

// The four modes: what each confirmation writes, byte for byte, in the
// class's file and in systeme.mlk.
TEST_F(Enseignant, LesQuatreModesEtLeursFichiers) {
  // réponses holds the box answers in the order the boxes open; modeDansSysteme is the start of
  // systeme.mlk, which carries the mode as well.
  struct Cas {
    const char* nom;
    std::function<void(Melkavi3&)> choisit;
    QByteArray choixProf;
    const char* modeDansSysteme;
    std::vector<int> réponses;
  };
  // The first field is the mode less one. A module is written as the character 64 + its number, in
  // the Windows code page: 130 gives 194 (\xc2), 27 gives 91 ("["), 64 gives 128 (\x80). The
  // letter before the module's own place moves on by one: N becomes O for a start module, W
  // becomes X for an imposed one. Modes 1 and 4 leave the four letters as they were.
  const Cas cas[] = {
      {"mode 1", [](Melkavi3& f) { f.optModAuto.setValue(true); }, " 0/N/J/W/T///Septembre 2000/ 130/ 0/0/ 0/ 0/ 0/\r\n", " 0 ",
       {vbOK, vbOK}},
      {"mode 4", [](Melkavi3& f) { f.optModulChoisiElv.setValue(true); },
       " 3/N/J/W/T///Septembre 2000/ 130/ 0/0/ 0/ 0/ 0/\r\n", " 3 ", {vbOK, vbOK}},
      {"mode 2, module 130",
       [this](Melkavi3& f) {
         f.optModAutoChoisi.setValue(true);
         choisitModule("130");
       },
       " 1/O/\xc2/W/T///Septembre 2000/ 130/ 0/0/ 0/ 0/ 0/\r\n", " 1 ", {vbOK, vbYes, vbOK}},
      {"mode 3, module 27",
       [this](Melkavi3& f) {
         f.optModUnModule.setValue(true);
         choisitModule("27");
       },
       " 2/N/J/X/[///Septembre 2000/ 130/ 0/0/ 0/ 0/ 0/\r\n", " 2 ", {vbOK, vbOK}},
      {"mode 3, module 64",
       [this](Melkavi3& f) {
         f.optModUnModule.setValue(true);
         choisitModule("64");
       },
       " 2/N/J/X/\x80///Septembre 2000/ 130/ 0/0/ 0/ 0/ 0/\r\n", " 2 ", {vbOK, vbOK}},
  };
  for (const Cas& c : cas) {
    // Each case starts from the default settings, otherwise the letters moved by one case would
    // show in the next line expected. The reset is followed by setting the class folder again,
    // since the save goes there.
    réinitialiseÉtat();
    état().DossierClasse = platform::suitePath(path("CM1"));
    for (int r : c.réponses)   // the current mode, the start module's warning, the confirmation
      boxes().answer(r);
    // This click opens the box giving the current mode, so its answer must already be queued; the
    // handlers called by choisit use up the remaining ones.
    f_.lblCmdChoix_Click(0);
    c.choisit(f_);
    EXPECT_EQ(read("CM1/ChoixProf.mlk"), c.choixProf) << c.nom;
    EXPECT_TRUE(read("systeme.mlk").startsWith(c.modeDansSysteme)) << c.nom;
    EXPECT_FALSE(f_.fraModTrav.Visible()) << c.nom;
    EXPECT_TRUE(f_.fraChoix.Visible()) << c.nom;
  }
  // The boxes of the five cases are kept together: 2 + 2 + 3 + 2 + 2 = 11. The third case has one
  // more, the warning about the start module, so its confirmation is at index 6 and the next two
  // are at 8 and 10.
  EXPECT_EQ(titles(), QStringList({"", "CONFIRMATION", "", "CONFIRMATION", "", "ATTENTION", "VOTRE CHOIX...", "",
                                   "VOTRE CHOIX...", "", "VOTRE CHOIX..."}));
  // The default mode is stored as 3 and shown as No 4.
  EXPECT_EQ(texts().at(0), "Actuellement, le mode de travail est le No  4.");
  EXPECT_EQ(texts().at(6), "Vous avez choisi le mode automatique\navec début au module No  130.");
  EXPECT_EQ(texts().at(8), "Vous allez imposer à vos élèves le module No  27:\n");
  EXPECT_EQ(texts().at(10), "Vous allez imposer à vos élèves le module No  64:\n");
}

TEST_F(Enseignant, LesTamponsLesRefusEtLAnnulation) {
  ParamClasse& p = état().param;
  // "A" is module 1 (64 + 1), and "Y" is two steps away from the point where the mark goes round.
  p.ModuleDépart = "A";
  p.MarqueDépart = "Y";
  boxes().answer(vbOK);
  f_.lblCmdChoix_Click(0);
  f_.optModAutoChoisi.setValue(true);
  // Drops the box of the current mode, so that the list below shows that 0 and an empty entry are
  // refused without a word.
  boxes().clearShown();
  choisitModule("0");
  choisitModule("");
  EXPECT_TRUE(texts().isEmpty());
  choisitModule("131");
  EXPECT_EQ(texts(), QStringList{"Le nombre maximum de modules est  130"});
  EXPECT_FALSE(exists("CM1/ChoixProf.mlk"));
  // Module 3 is within range, but one Cancel leaves the class file unwritten.
  boxes().answer(vbCancel);
  choisitModule("3");
  EXPECT_FALSE(exists("CM1/ChoixProf.mlk"));
  // The mark moves at each confirmed choice, even when the module stays the same: Y to Z, then Z
  // back to A. Reading Z first also shows that the cancelled choice did not move it.
  for (const char* attendue : {"Z", "A"}) {
    boxes().answer(vbOK);
    f_.lblCmdChoix_Click(0);
    boxes().answer(vbOK);
    f_.optModAutoChoisi.setValue(true);
    choisitModule("1");
    EXPECT_EQ(p.MarqueDépart, attendue);
  }
  EXPECT_EQ(p.ModuleDépart, "A");
}

TEST_F(Enseignant, UnEnregistrementManquéGardeLesRéglages) {
  // The folder does not exist, so the save fails. The settings line is taken before and after to
  // show that the mode chosen is not kept in memory either, and the frame stays open for another
  // try.
  état().DossierClasse = platform::suitePath(path("absente"));
  const QString avant = ChoixProfMlk(état().param).ligne();
  boxes().answer(vbOK);
  f_.lblCmdChoix_Click(0);
  boxes().answer(vbOK);
  f_.optModAuto.setValue(true);
  EXPECT_EQ(texts().last(), "Impossible d'enregistrer ces paramètres.");
  EXPECT_EQ(ChoixProfMlk(état().param).ligne(), avant);
  EXPECT_TRUE(f_.fraModTrav.Visible());
}

TEST_F(Enseignant, LesTitresDesModules) {
  boxes().answer(vbOK);
  f_.lblCmdChoix_Click(0);
  f_.optModUnModule.setValue(true);
  f_.cmdVoirTitres_Click();
  ASSERT_EQ(f_.lstTitres.ListCount(), 3);
  EXPECT_EQ(f_.lstTitres.List(1), " 2 Les couleurs");
  // The list is numbered from 1, so index 2 writes " 3" in the module box, with the leading space,
  // and shows the title of that line.
  f_.lstTitres.setListIndex(2);
  EXPECT_EQ(f_.txtChoixModule.Text(), " 3");
  EXPECT_EQ(f_.lblTitre.Caption(), "Le jardin");
  for (auto [touche, gardée] : {std::pair{int('7'), true}, {int('a'), false}, {8, true}, {int(' '), false}}) {
    // The handler receives the key by reference and sets it to 0 to refuse it. Digits and
    // backspace (8) pass, letters and the space do not; the copy keeps the key for the failure
    // message.
    int k = touche;
    f_.txtChoixModule_KeyPress(k);
    EXPECT_EQ(k != 0, gardée) << touche;
  }
}

// Choice 6 counts the class's exercises before switching them on, and
// switching them on ends an isolated exercise.
TEST_F(Enseignant, LesExercicesCréésActivésEtDésactivés) {
  boxes().answer(vbOK);
  f_.lblCmdChoix_Click(6);
  EXPECT_EQ(texts(), QStringList{"Aucun exercice n'a été créé."});
  EXPECT_TRUE(f_.fraChoix.Visible());

  const std::pair<int, const char*> cas[] = {{0, " 0 exercices ont été créés."},
                                             {1, "1 seul exercice a été créé."},
                                             {3, " 3 exercices ont été créés."}};
  for (const auto& [n, début] : cas) {
    // The first line belongs to no exercise, so a count of 0 is tested on a file that exists and
    // is not empty. The records that follow have a title, five game flags, a word count, the
    // words, their definitions and sentences, the errors allowed and a line of dashes.
    QStringList lignes{"sans exercice"};
    for (int i = 0; i < n; ++i)
      lignes << "$£Exercice " + QString::number(i) << "11111" << " 1" << "chat" << "£chat : animal." << "#Le chat dort."
             << "2" << QString(20, u'-');
    écris("CM1/dataperso.mlk", lignes);
    boxes().clearShown();
    boxes().answer(vbNo);
    f_.lblCmdChoix_Click(6);
    EXPECT_EQ(texts(), QStringList{QString::fromUtf8(début) +
                                   "\n\nVoulez-vous vraiment que les élèves travaillent sur ces exercices?"});
    EXPECT_EQ(titles(), QStringList{"CONFIRMATION"});
    EXPECT_FALSE(exists("CM1/ChoixProf.mlk"));
  }
  // An isolated exercise is under way. After Yes its field is back to 0 in the line written, and
  // the last field, the switch of the teacher's exercises, is 1.
  état().param.EtatExIsolé = 3;
  boxes().answer(vbYes);
  f_.lblCmdChoix_Click(6);
  EXPECT_EQ(choixProf(), " 3/N/J/W/T///Septembre 2000/ 130/ 0/0/ 0/ 0/ 1/\r\n");
  EXPECT_FALSE(f_.fraChoix.Visible());
  EXPECT_EQ(f_.lblCmdChoix(6).Caption(), "Faire les exercices créés");
  boxes().clearShown();
  // The same choice now switches the exercises off: a plain notice replaces the question, and the
  // last field returns to 0.
  f_.lblCmdChoix_Click(6);
  EXPECT_EQ(texts(), QStringList{"Retour au déroulement normal de <Melkavi>."});
  EXPECT_EQ(choixProf(), " 3/N/J/W/T///Septembre 2000/ 130/ 0/0/ 0/ 0/ 0/\r\n");
}

// Looking at a choice changes nothing: only a confirmed isolated exercise
// ends the teacher's exercises.
TEST_F(Enseignant, RegarderUnChoixNEffaceRien) {
  // Opening and leaving the isolation and creation frames must not touch the switch. The mode is
  // then saved because that writes the whole settings line, where the final 1 can be read.
  état().param.ExPersoActifs = 1;
  f_.lblCmdChoix_Click(3);
  f_.imaRetourIsol_Click();
  f_.lblCmdChoix_Click(5);
  f_.imaRetourCréer_Click();
  boxes().answer(vbOK);
  f_.lblCmdChoix_Click(0);
  boxes().answer(vbOK);
  f_.optModAuto.setValue(true);
  EXPECT_EQ(choixProf(), " 0/N/J/W/T///Septembre 2000/ 130/ 0/0/ 0/ 0/ 1/\r\n");
}

TEST_F(Enseignant, LExerciceIsolé) {
  f_.lblCmdChoix_Click(3);
  EXPECT_EQ(f_.fraIsolEx.Caption(),
            "Isoler un exercice : sélectionnez l'exercice puis, éventuellement, le module à imposer.");
  // "AUCUN" takes index 0 ahead of the nine exercises, so "Chute des mots" is at 8, the number
  // that also goes into the settings line.
  ASSERT_EQ(f_.lstExIsol.ListCount(), 10);
  EXPECT_EQ(f_.lstExIsol.List(0), "AUCUN");
  EXPECT_EQ(f_.lstExIsol.List(8), "Chute des mots");

  struct Cas {
    const char* nom;
    int exercice, module;   // -1: no module clicked
    bool élèveChoisit;
    const char* confirmation;
    const char* ligne;
  };
  // After the maximum 130 come the isolation state, the exercise's code, its index in the list and
  // the module's place counted from 1. The state is 1 when the pupil chooses and 7 for module 5
  // imposed. In the last case the module clicked leaves its place, 2, in the line although the
  // state is back to 1.
  const Cas cas[] = {
      {"aucun", 0, -1, false, "Aucun exercice ne sera isolé.\n\n<Melkavi> suivra son cours normal.",
       " 3/N/J/W/T///Septembre 2000/ 130/ 0// 0/ 0/ 0/\r\n"},
      {"module de l'élève", 8, -1, false, "L'élève choisira le module qu'il fera dans l'exercice CHUTE MOTS.",
       " 3/N/J/W/T///Septembre 2000/ 130/ 1/CHUTE MOTS/ 8/ 0/ 0/\r\n"},
      {"module imposé", 8, 0, false, "L'élève fera le module No 5  \n\ndans l'exercice CHUTE MOTS.",
       " 3/N/J/W/T///Septembre 2000/ 130/ 7/CHUTE MOTS/ 8/ 1/ 0/\r\n"},
      {"module cliqué puis l'élève", 8, 1, true, "L'élève choisira le module qu'il fera dans l'exercice CHUTE MOTS.",
       " 3/N/J/W/T///Septembre 2000/ 130/ 1/CHUTE MOTS/ 8/ 2/ 0/\r\n"},
  };
  for (const Cas& c : cas) {
    f_.lblCmdChoix_Click(3);
    f_.lstExIsol.setListIndex(c.exercice);
    if (c.exercice > 0) {
      // The first module found carries no entry.
      EXPECT_EQ(f_.lstModulIsol.ListCount(), 2) << c.nom;
      EXPECT_EQ(f_.lstModulIsol.List(0), "$Modul5  :  rouge,vert,") << c.nom;
    }
    if (c.module >= 0)
      f_.lstModulIsol.setListIndex(c.module);
    // The option is set after the module is clicked, because the case is about a teacher who picks
    // a module and then leaves the choice to the pupil.
    if (c.élèveChoisit)
      f_.optChoixModule(1).setValue(true);
    boxes().clearShown();
    boxes().answer(vbOK);
    f_.imaIsolOk_Click();
    EXPECT_EQ(texts(), QStringList{QString::fromUtf8(c.confirmation)}) << c.nom;
    EXPECT_EQ(titles(), QStringList{"Confirmez ce choix"}) << c.nom;
    EXPECT_EQ(choixProf(), QString::fromUtf8(c.ligne)) << c.nom;
    EXPECT_TRUE(f_.fraChoix.Visible()) << c.nom;
  }

  const QString avant = choixProf();
  f_.lblCmdChoix_Click(3);
  f_.lstExIsol.setListIndex(1);
  // Cancel keeps the isolation frame open and the file as the last case left it, even though
  // another exercise is selected.
  boxes().answer(vbCancel);
  f_.imaIsolOk_Click();
  EXPECT_TRUE(f_.fraIsolEx.Visible());
  f_.imaRetourIsol_Click();
  EXPECT_EQ(choixProf(), avant);
}

TEST_F(Enseignant, LesRésultatsDesExercicesIsolés) {
  QString item = items::melkavi::isoléParDéfaut();
  const int h = int(item.indexOf(u'H'));
  // The letter H opens this exercise's run, three characters follow, then one flag per module in
  // list order. "1" marks the first module, No 5, as done and "0" leaves No 12 to do, which is
  // what the two result lines show.
  item.replace(h, 7, "H002" "10");
  write("CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nMELKAVIISOL\r\n" + platform::toCp1252(item) + "\r\n");
  // This pupil has a results file, but without the section for isolated exercises.
  write("CM1/ZOE.res", kAutreSection);
  f_.lblCmdChoix_Click(4);
  f_.fileElvREI.Refresh();
  ASSERT_EQ(f_.fileElvREI.ListCount(), 2);
  // The index is looked up by name, so the test does not depend on the order in which the folder
  // is listed.
  f_.fileElvREI.setListIndex(f_.fileElvREI.List(0) == "ZOE.res" ? 0 : 1);
  EXPECT_EQ(texts(), QStringList{"ZOE n'a pas encore travaillé sur les exercices isolés."});
  EXPECT_FALSE(f_.lstExRei.Visible());
  f_.fileElvREI.setListIndex(f_.fileElvREI.List(0) == "LEA.res" ? 0 : 1);
  EXPECT_TRUE(f_.lstExRei.Visible());
  // This list has no "AUCUN" entry, so the exercise that was at 8 in the isolation list is at 7
  // here.
  f_.lstExRei.setListIndex(7);
  ASSERT_EQ(f_.lstRésRei.ListCount(), 2);
  EXPECT_EQ(f_.lstRésRei.List(0), "FAIT > Module No 5  :  rouge,vert,");
  EXPECT_EQ(f_.lstRésRei.List(1), "Module No 12  :  rose,");
}

TEST_F(Enseignant, LesRésultatsDesExercicesCréés) {
  écris("CM1/dataperso.mlk", {"$£Les animaux", "11111", " 1", "chat", "£chat : animal.", "#Le chat dort.", "2",
                              QString(20, u'-'), "$£Les fleurs", "10101", " 1", "rose", "£rose : fleur.",
                              "#La rose sent bon.", "2", QString(20, u'-'), "$£La mer", "11111", " 1", "vague",
                              "£vague : eau.", "#La vague monte.", "0", QString(20, u'-')});
  // The results hold 200 letters, the n-th one for the n-th exercise of the file. Here G shows as
  // finished, F as under way and A as not done.
  write("CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nMELKAVIPERSO\r\nGFA" + QByteArray(197, 'A') + "\r\n");
  f_.lblCmdChoix_Click(7);
  f_.fileElvEP.Refresh();
  f_.fileElvEP.setListIndex(0);
  QStringList lignes;
  for (int i = 0; i < f_.lstRésEP.ListCount(); ++i)
    lignes << f_.lstRésEP.List(i);
  EXPECT_EQ(lignes, QStringList({"TERMINE  : Les animaux", "En cours : Les fleurs", "Pas fait : La mer"}));
}

// The three cases of a transfer; a copy that fails leaves the
// destination's file as it was.
TEST_F(Enseignant, UnLecteurIllisibleAuTransfert) {
  // The drive list offers "a:" when the suite has a floppy folder; this one is missing.
  platform::setFloppyFolder(path("disquette"));
  // A second form is needed: the fixture's own was loaded in SetUp, before the floppy folder was
  // set.
  Melkavi3 f;
  f.Load();
  f.lblCmdChoix_Click(8);
  // A drive that cannot be read must give the box and leave the destination folder where it was.
  const QString destination = f.dirListDestin.Path();
  f.driveDestin.setDrive(QStringLiteral("a:"));
  EXPECT_EQ(texts(), QStringList{"Périphérique indisponible"});
  EXPECT_EQ(f.dirListDestin.Path(), destination);
  // The floppy folder is a setting of the platform layer and not of this form, so it is cleared
  // for the tests that follow.
  platform::setFloppyFolder({});
}

// The cases follow one another on the same two folders: no file to copy, an empty destination,
// then a destination that already holds a file. The frame stays open after a failure and closes
// after a copy, hence the new click on choice 8 before the last case.
TEST_F(Enseignant, LeTransfertDesExercices) {
  QDir(dir_.path()).mkpath("CM2");
  const QString cm2 = platform::suitePath(path("CM2"));
  f_.lblCmdChoix_Click(8);
  f_.dirListDestin.setPath(cm2);
  boxes().answer(vbOK);
  f_.imaOkTrans_Click();
  EXPECT_EQ(texts(), QStringList{"Le fichier <dataperso.mlk> est introuvable dans la classe d'origine."});
  EXPECT_FALSE(exists("CM2/dataperso.mlk"));
  EXPECT_TRUE(f_.fraTrans.Visible());

  write("CM1/dataperso.mlk", "$\xa3Un\r\n");
  boxes().clearShown();
  f_.imaOkTrans_Click();
  EXPECT_EQ(texts(), QStringList{"Le fichier <dataperso.mlk> est maintenant dans la classe de destination.\n\n"
                                 "Il n'a pas été supprimé dans la classe d'origine."});
  EXPECT_EQ(read("CM2/dataperso.mlk"), "$\xa3Un\r\n");
  EXPECT_FALSE(f_.fraTrans.Visible());

  // The literal is cut after \xa3 because a hexadecimal escape takes in as many hex digits as
  // follow, and the D of "Deux" is one. "\xa3Un" needs no cut.
  write("CM1/dataperso.mlk", "$\xa3" "Deux\r\n");
  f_.lblCmdChoix_Click(8);
  f_.dirListDestin.setPath(cm2);
  boxes().clearShown();
  boxes().answer(vbNo);
  f_.imaOkTrans_Click();
  EXPECT_EQ(texts(), QStringList{"Le fichier <Dataperso.mlk> est déjà dans la classe de destination.\n\n"
                                 "Voulez-vous vraiment remplacer ce fichier par celui de la classe d'origine?"});
  EXPECT_EQ(read("CM2/dataperso.mlk"), "$\xa3Un\r\n");
  // After No the frame and the destination are unchanged, so the same button can be pressed again,
  // this time to replace the file.
  boxes().answer(vbYes);
  f_.imaOkTrans_Click();
  EXPECT_EQ(read("CM2/dataperso.mlk"), "$\xa3" "Deux\r\n");
}

// ---- creation ----------------------------------------------------------------

class Création : public Enseignant {
public:
  // The lexicon must be written before choice 5, which reads it to fill the word list. File order
  // gives the indexes used below: arbre 0, chat 1, fleur 2, lune 3. lexique4 has a heading and no
  // words.
  void SetUp() override {
    Enseignant::SetUp();
    écris("lexique1.mlk", {"LEXIQUE1", "$arbre", "2/", "£arbre : grande plante.", "#L'arbre est grand.", "$chat",
                           "3/", "£chat : animal qui miaule.", "#Le chat dort."});
    écris("lexique2.mlk", {"LEXIQUE2", "$fleur", "2/", "£fleur : partie colorée d'une plante.",
                           "#La fleur est rouge."});
    écris("lexique3.mlk", {"LEXIQUE3", "$lune", "4/", "£lune : astre de la nuit.", "#La lune brille."});
    écris("lexique4.mlk", {"LEXIQUE4"});
    f_.lblCmdChoix_Click(5);
  }
  // Selecting a word does not take it; the Enter key (13) does. The handler receives the key by
  // reference, hence the variable.
  void choisit(int index) {
    f_.lstTsMots.setListIndex(index);
    int entrée = 13;
    f_.lstTsMots_KeyPress(entrée);
  }
  void ajoute(const QString& mot, const QString& déf, const QString& phrase) {
    f_.UnMotDePlus_Click();
    f_.txtMotDePlus.setText(mot);
    f_.txtDéfinDePlus.setText(déf);
    f_.txtPhDePlus.setText(phrase);
    f_.ima1DePlus_Click();
  }
  // Enter in the title box starts the save, so the number of errors has to be set before it.
  void sauve(const QString& titre, const QString& erreurs = "2") {
    f_.txtSauveCréer.setText(titre);
    f_.cbmNErr.setText(erreurs);
    int entrée = 13;
    f_.txtSauveCréer_KeyPress(entrée);
  }
};

TEST_F(Création, LeLexiqueEntierDansLaListe) {
  ASSERT_EQ(f_.lstTsMots.ListCount(), 4);
  EXPECT_EQ(f_.lstTsMots.List(3), "lune");
  // The sentences in Etat share the index of the list, so entry 3 is the sentence of lune.
  EXPECT_EQ(état().PhrasesMots.value(3), "La lune brille.");
  f_.lstTsMots.setListIndex(1);
  // Button 2 is the right button: it shows the word's entry without choosing it.
  f_.lstTsMots_MouseDown(2);
  EXPECT_EQ(texts(), QStringList{"chat : animal qui miaule.\n\nLe chat dort."});
  EXPECT_EQ(titles(), QStringList{"Définition et phrase d'exemple"});
}

// Three words of the lexicon and one added, games 1, 2 and 5: the record
// appended, line for line.
TEST_F(Création, UnExerciceEnregistré) {
  write("CM1/dataperso.mlk", "$\xa3" "Ancien\r\n");
  // The words are taken out of list order, lune, arbre, fleur, to show that the record keeps the
  // order of choice, with the added word last.
  choisit(3);
  choisit(0);
  choisit(2);
  EXPECT_EQ(f_.lblNMots.Caption(), "Nombre de mots :  3   ( max : 20)");
  ajoute("Soleil", "astre du jour.", "Le Soleil se lève.");
  f_.imaSélOk_Click();
  ASSERT_TRUE(f_.fraSauverCréer.Visible());
  // The boxes are numbered from 0, so clearing 2 and 3 removes games 3 and 4 and the flags become
  // 11001.
  f_.chkCréer(2).setValue(0);
  f_.chkCréer(3).setValue(0);
  boxes().answer(vbYes);
  sauve("  Le ciel et la terre ");
  EXPECT_EQ(texts(), QStringList({"Votre exercice contient  4 mots.\n\nVous avez prévu  3 jeux.",
                                  "Votre exercice est enregistré."}));
  // The earlier content stays in front and the title loses its outer spaces. The words come first,
  // then a definition and a sentence for each. A lexicon definition keeps its "lune : " prefix,
  // while that of the added word is written as typed.
  EXPECT_EQ(texte("CM1/dataperso.mlk"),
            "$£Ancien\r\n$£Le ciel et la terre\r\n11001\r\n 4\r\nlune\r\narbre\r\nfleur\r\nSoleil\r\n"
            "£lune : astre de la nuit.\r\n#La lune brille.\r\n£arbre : grande plante.\r\n#L'arbre est grand.\r\n"
            "£fleur : partie colorée d'une plante.\r\n#La fleur est rouge.\r\n£astre du jour.\r\n"
            "#Le Soleil se lève.\r\n2\r\n--------------------\r\n");
  EXPECT_TRUE(f_.fraChoix.Visible());
  // Reading the record back by its trimmed title shows that the writer and the reader agree on the
  // layout.
  const auto relu = chargeExercice(état().DossierClasse, "Le ciel et la terre");
  ASSERT_TRUE(relu);
  EXPECT_EQ(relu->mots.size(), 4);
  EXPECT_EQ(relu->mots[3].phrase, "Le Soleil se lève.");
}

TEST_F(Création, LesRefusNÉcriventRien) {
  write("CM1/dataperso.mlk", "$\xa3" "Pris\r\n");
  struct Cas {
    const char* nom;
    std::function<void(Création&)> prépare;
    const char* titre;
    const char* erreurs;
    const char* message;
  };
  // The first case adds a word by hand but takes none from the lexicon, and that is not enough. "
  // Pris " is compared once trimmed, so it meets the title already in the file. The errors allowed
  // run from 0 to 10, hence 11, -1 and a word in letters.
  const Cas cas[] = {
      {"sans mot choisi", [](Création& t) { t.ajoute("ver", "petit animal.", "Un ver de terre."); }, "Titre", "2",
       "Aucun mot n'a été sélectionné."},
      {"sans jeu",
       [](Création& t) {
         t.choisit(0);
         for (int i = 0; i <= 4; ++i)
           t.f_.chkCréer(i).setValue(0);
       },
       "Titre", "2", "Aucun exercice n'a été sélectionné."},
      {"titre blanc", [](Création& t) { t.choisit(0); }, "   ", "2", "Aucun titre n'a été écrit."},
      {"titre pris", [](Création& t) { t.choisit(0); }, " Pris ", "2", "Ce titre a déjà été choisi. Trouvez-en un autre."},
      {"virgule", [](Création& t) { t.choisit(0); }, "Un, deux", "2",
       "Le titre ne peut contenir ni virgule ni guillemet : l'exercice ne serait pas retrouvé."},
      {"11 erreurs", [](Création& t) { t.choisit(0); }, "Titre", "11",
       "Ce nombre d'erreurs autorisées ne pourra pas être géré.\n\nÉcrivez un nombre entier de 0 à 10."},
      {"erreurs négatives", [](Création& t) { t.choisit(0); }, "Titre", "-1",
       "Ce nombre d'erreurs autorisées ne pourra pas être géré.\n\nÉcrivez un nombre entier de 0 à 10."},
      {"erreurs en lettres", [](Création& t) { t.choisit(0); }, "Titre", "deux",
       "Ce nombre d'erreurs autorisées ne pourra pas être géré.\n\nÉcrivez un nombre entier de 0 à 10."},
  };
  for (const Cas& c : cas) {
    f_.lblCmdChoix_Click(5);
    // Words added by an earlier case would still count, so the list is emptied. Selecting an entry
    // removes it; the index goes back to -1 so that the next removal starts from no selection.
    while (f_.lstMotDePlus.ListCount() > 0) {
      f_.lstMotDePlus.setListIndex(0);
      f_.lstMotDePlus.setListIndex(-1);
    }
    // The case without a game clears the five boxes, so they are ticked again before each case.
    for (int i = 0; i <= 4; ++i)
      f_.chkCréer(i).setValue(1);
    c.prépare(*this);
    f_.imaSélOk_Click();
    // Cleared after the words are confirmed, so that the one text expected is the refusal given by
    // the save.
    boxes().clearShown();
    sauve(QString::fromUtf8(c.titre), c.erreurs);
    EXPECT_EQ(texts(), QStringList{QString::fromUtf8(c.message)}) << c.nom;
    EXPECT_TRUE(f_.fraSauverCréer.Visible()) << c.nom;
    EXPECT_EQ(read("CM1/dataperso.mlk"), "$\xa3Pris\r\n") << c.nom;
  }
}

TEST_F(Création, LesLimitesDesMotsEtLesDoublons) {
  // i % 4 takes each of the four words five times, since a word may be chosen more than once. The
  // twentieth is accepted and the next one refused at once.
  for (int i = 0; i < 20; ++i)
    choisit(i % 4);
  choisit(0);
  EXPECT_EQ(texts(), QStringList{"Le nombre maximum de mots est atteint."});
  EXPECT_EQ(f_.lstMotsSél.ListCount(), 20);
  // A word added by hand is not stopped on entry; the total of 21 is refused when the selection is
  // confirmed.
  ajoute("ver", "petit animal.", "Un ver de terre.");
  boxes().clearShown();
  f_.imaSélOk_Click();
  EXPECT_EQ(texts(), QStringList{"Le nombre de mots dépasse 20.\n\nImpossible de gérer un tel nombre de questions."});
  f_.lstMotDePlus.setListIndex(0);
  EXPECT_EQ(f_.lstMotDePlus.ListCount(), 0);
  // Selecting a chosen word removes it. Index 3 is removed until arbre, chat and fleur remain, so
  // the arbre taken next is the only duplicate.
  while (f_.lstMotsSél.ListCount() > 3) {
    f_.lstMotsSél.setListIndex(3);
    f_.lstMotsSél.setListIndex(-1);
  }
  choisit(0);   // arbre twice
  boxes().clearShown();
  // No keeps both copies and goes on to the save frame.
  boxes().answer(vbNo);
  f_.imaSélOk_Click();
  EXPECT_EQ(texts(), QStringList{"Il y a 2 fois le mot < arbre>.\n\nVoulez-vous corriger?\n\nSi vous cliquez sur "
                                 "<NON>, le mot sera présenté 2 fois aux élèves.\n\nPour corriger, cliquez d'abord "
                                 "sur <OUI> puis sur le mot qui est en trop."});
  EXPECT_TRUE(f_.fraSauverCréer.Visible());
}

TEST_F(Création, LeMotAjoutéDoitÊtreDansSaPhrase) {
  // The search for the word in its sentence heeds capitals: "Ver" is not found in "Un ver de
  // terre." The second try has the word right but an empty definition.
  ajoute("Ver", "petit animal.", "Un ver de terre.");
  ajoute("ver", "", "Un ver de terre.");
  EXPECT_EQ(texts(), QStringList({"La phrase d'exemple doit contenir le mot < Ver >.", "Il manque au moins 1 élément."}));
  EXPECT_EQ(f_.lstMotDePlus.ListCount(), 0);
}

// A file that cannot be written keeps nothing of the record, and the box
// says so: the readers never meet half a record.
TEST_F(Création, UnEnregistrementManquéNÉcritRien) {
  choisit(1);
  f_.imaSélOk_Click();
  // The folder is changed after the words are confirmed, so the failure comes from the write
  // itself, once the summary box has had its Yes.
  état().DossierClasse = platform::suitePath(path("absente"));
  boxes().answer(vbYes);
  sauve("Les chats");
  EXPECT_EQ(texts().last(), "Impossible d'enregistrer cet exercice : le fichier des exercices de la classe n'a pas "
                            "pu être écrit. Rien n'a été enregistré.");
  EXPECT_FALSE(exists("absente/dataperso.mlk"));
  EXPECT_TRUE(f_.fraSauverCréer.Visible());

  état().DossierClasse = platform::suitePath(path("CM1"));
  write("CM1/dataperso.mlk", "$\xa3" "Avant\r\n");
  // chat was chosen while it was in the lexicon and is then taken out of the file. The save looks
  // its words up again, names the missing one and leaves the class's exercises byte for byte as
  // they were.
  écris("lexique1.mlk", {"LEXIQUE1", "$arbre", "2/", "£arbre : grande plante.", "#L'arbre est grand."});
  boxes().clearShown();
  boxes().answer(vbYes);
  sauve("Les chats");
  EXPECT_EQ(texts().last(), "Le mot < chat > n'est plus dans le lexique : l'exercice n'a pas été enregistré.");
  EXPECT_EQ(read("CM1/dataperso.mlk"), "$\xa3" "Avant\r\n");
}

} // namespace
} // namespace melkavi::test
