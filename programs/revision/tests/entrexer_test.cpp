// The exercise editor: each kind's line made from the teacher's entries,
// byte for byte, each panel's refusals, the autosave after each store,
// naming with its overwrite question, the continue mode and leaving.
#include "entrexer_fixture.h"
#include "naturmot.h"
#include "formaudit.h"
#include "paramname.h"
#include "revision_fixture.h"

#include "platform/files.h"
#include "platform/screen.h"

#include <QDir>

namespace revision::test {
namespace {

// Labels are indexed from 0 while TypeExercice counts from 1, with 0 meaning that no kind is open.
// A right click changes the information text alone: the list stays visible and the kind stays 0.
TEST_F(EntrExerTest, TheKindListAndWhatItsRightClickTells) {
  QStringList libellés;
  for (int i = 0; i < EntrExer::kTypes; ++i)
    libellés << é().lblNomEx(i).Caption();
  EXPECT_EQ(libellés.first(), "Classements");
  EXPECT_EQ(libellés[5], QString::fromUtf8("Réponse(s) avec Q.C.M."));
  EXPECT_EQ(libellés.last(), "Questions sur un texte");
  // Index 16 has to sit exactly sixteen label heights under index 0, so the column has no gap or
  // overlap. The next check keeps the help command below that last label.
  EXPECT_EQ(é().lblNomEx(16).Top(), é().lblNomEx(0).Top() + 16 * é().lblNomEx(0).Height());
  EXPECT_GT(é().lblCmdCommentChoisirEx.Top(), é().lblNomEx(16).Top());
  const double taille = é().lblInfoCommentChoisirEx.FontSize();
  é().lblNomEx_MouseUp(13, platform::vbRightButton);
  EXPECT_EQ(é().lblInfoCommentChoisirEx.Caption(),
            QString::fromUtf8("Exemples : associer une liste de mots à une liste de natures, associer des villes à "
                              "des pays, associer des nombres à leur degré de parité, associer des verbes conjugués "
                              "à leurs infinitifs,..."));
  é().lblNomEx_MouseUp(10, platform::vbRightButton);
  // The text for label 10 is shown six points smaller than the size read before the first right
  // click, so the expected value is relative and does not depend on the form's starting font.
  EXPECT_EQ(é().lblInfoCommentChoisirEx.FontSize(), taille - 6);
  EXPECT_TRUE(é().fraChoixEx.Visible());
  EXPECT_EQ(é().TypeExercice(), 0);
}

// With more than one class, the first exercise of a new revision asks once
// in which class it will be saved.
TEST_F(EntrExerTest, TheClassIsConfirmedOnceWhenThereAreSeveralClasses) {
  // A second class folder has to exist before a kind is chosen, because the question is tied to
  // there being several classes. The Cancel queued below answers the first CONFIRMATION.
  QDir().mkpath(path("résultats/CM2"));
  état().RacineRésultats = platform::suitePath(path("résultats"));
  boxes().answer(platform::vbCancel);
  choisit(2);
  EXPECT_EQ(titles(), QStringList{"CONFIRMATION"});
  EXPECT_EQ(texts().back(), QString::fromUtf8("La révision que vous allez créer s'enregistrera dans le "
                                              "répertoire/classe\n\n < ") +
                                classe() +
                                QString::fromUtf8(" >.\n\nPour l'enregistrer dans une autre classe, revenez à la "
                                                  "page d'accueil et choisissez cette autre classe."));
  // A cancelled confirmation opens nothing and does not count as given, which is why the same
  // choice asks again just below.
  EXPECT_TRUE(é().fraChoixEx.Visible());
  EXPECT_EQ(é().TypeExercice(), 0);
  choisit(2);   // OK
  EXPECT_EQ(é().TypeExercice(), 2);
  é().lblcmdQuitterGM.Click();   // Yes
  choisit(3);
  // The two titles are the cancelled question and the accepted one. Choosing kind 3 after leaving
  // kind 2 adds no third, so the acceptance outlives the panel it was given for.
  EXPECT_EQ(titles().count("CONFIRMATION"), 2);
  EXPECT_EQ(é().TypeExercice(), 3);
}

TEST_F(EntrExerTest, TheHelpIndexOpensAKindWithoutTheClassQuestion) {
  é().lblCmdCommentChoisirEx_Click();
  ASSERT_EQ(é().lstCommentChoi.ListCount(), 63);
  EXPECT_EQ(é().lstCommentChoi.List(0), "Accords : Terminaisons");
  EXPECT_EQ(é().lstCommentChoi.List(62), "Verbes : Grammaire (Nature des mots)");
  // The row is found by its text, so the test survives a new order of the index. If the text
  // disappears, sujet stays -1 and the kind expected below is not opened.
  int sujet = -1;
  for (int i = 0; i < 63; ++i)
    if (é().lstCommentChoi.List(i) == "Sujet : Grammaire (Groupes de mots)")
      sujet = i;
  // Setting the index acts as the click on the row: it opens kind 2 and hides the help frame in
  // one step, with no box shown.
  é().lstCommentChoi.setListIndex(sujet);
  EXPECT_EQ(é().TypeExercice(), 2);
  EXPECT_TRUE(é().fraGM.Visible());
  EXPECT_FALSE(é().fraCommentChoi.Visible());
  EXPECT_TRUE(texts().isEmpty());
}

// The example lines of each kind, made from the entries they describe.
TEST_F(EntrExerTest, KindTwoFromItsGroups) {
  // Each pair is a start counted from 0 and a length: {0, 12} covers "Le chevreuil", 2 + 1 + 9
  // characters. The blank that begins the function's name belongs to the list entry and is found
  // again in the stored line.
  groupes("Le chevreuil a franchi la barrière.", " groupe sujet", {{0, 12}});
  // Validated, the text cannot change under its groups' places.
  EXPECT_TRUE(é().txtPhGM.Locked());
  é().lblExpliGM.Click();   // not validated yet: nothing stored
  EXPECT_EQ(état().NbExercices, 0);
  é().lblCmdTerminéGM.Click();
  // Storing takes two steps: the finish command writes this summary in the yellow label, and a
  // click on the label then stores. The earlier click, made before the summary, had to leave
  // NbExercices at 0.
  EXPECT_EQ(é().lblExpliGM.Caption(), QString::fromUtf8("L'élève devra trouver 1 mot ou groupe de mots dont la "
                                                        "fonction est :\n groupe sujet\n\nSi tout vous convient, "
                                                        "cliquez dans cette fenêtre jaune."));
  é().lblExpliGM.Click();
  // The fields are the kind, its title, the text, the function and the number of groups, then each
  // group followed by its start. A £ closes every field, the last one too, and the two numbers
  // after the function carry a leading blank.
  EXPECT_EQ(stockée(), QString::fromUtf8("2£Groupes de mots£Le chevreuil a franchi la barrière.£ groupe sujet£ 1£Le "
                                         "chevreuil£ 0£"));
  EXPECT_TRUE(é().fraCont.Visible());
  EXPECT_FALSE(é().fraGM.Visible());
}

TEST_F(EntrExerTest, KindTwoCountsPositionsOnTheStoredText) {
  // The blank before the group is not part of it; the final mark goes.
  groupes("Ce matin, il fait très froid.", " groupe C.C.T", {{9, 8}, {23, 6}});
  é().lblCmdTerminéGM.Click();
  é().lblExpliGM.Click();
  // The selection (9, 8) is " il fait": without its blank it starts at 10. The selection (23, 6)
  // is "froid.": it loses its mark at the end, so its start stays 23.
  EXPECT_EQ(stockée(), QString::fromUtf8("2£Groupes de mots£Ce matin, il fait très froid.£ groupe C.C.T£ 2£il fait£ "
                                         "10£froid£ 23£"));
  // A line break of the box is the two blanks it becomes.
  é().lblCmdCont_Click();
  // The entry AUTRE stands for a function the teacher types, so the name goes into txtAutreGM and
  // is confirmed with Enter before any group is selected. The typed name is stored without the
  // leading blank of the list entries.
  groupes("Le chat\r\ndort bien.", " AUTRE", {});
  int entrée = 13;
  é().txtAutreGM.setText(QStringLiteral("groupe verbal"));
  é().txtAutreGM.KeyPress(entrée);
  sélectionne(é().txtPhGM, 9, 4);
  é().txtPhGM_MouseUp();
  // Selecting the same place twice brings the refusal and leaves the first choice alone: the line
  // checked below still counts one group.
  sélectionne(é().txtPhGM, 9, 4);   // the same group again
  é().txtPhGM_MouseUp();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Ce mot a déjà été choisi."));
  é().lblCmdTerminéGM.Click();
  é().lblExpliGM.Click();
  // In the box the break takes places 7 and 8, so "dort" starts at 9. Two blanks in the stored
  // text keep it there; a single blank would move the word to 8 and make the stored place wrong.
  EXPECT_EQ(stockée(1), QString::fromUtf8("2£Groupes de mots£Le chat  dort bien.£groupe verbal£ 1£dort£ 9£"));
}

TEST_F(EntrExerTest, KindThreeFromItsChosenWords) {
  choisit(3);
  entrée(é().txtPhNM, QStringLiteral("La neige tombe."));
  EXPECT_EQ(é().lstVeraRedoNM.ListCount(), 3);
  // The class has to be chosen before a word: with the word first, the panel refuses with
  // "Choisissez d'abord une nature.", as the case ClassesWordBeforeClass checks.
  cliqueLigne(é().lstRadozedNM, "noms");
  é().lstVeraRedoNM.setListIndex(1);
  é().lblcmdOkNM.Click();
  EXPECT_EQ(é().lblConsigneNM.Caption(),
            QString::fromUtf8("Vous voulez que l'élève recherche la nature suivante :\nnoms\n1 mot correspond(ent) à "
                              "cette nature. Si tout vous semble correct, cliquez dans ce cadre jaune, sinon, annulez."));
  é().lblConsigneNM.Click();
  // The first number is how many words were chosen and the second is the rank of the word, counted
  // from 0: "neige" is row 1 of La, neige, tombe.
  EXPECT_EQ(stockée(), QString::fromUtf8("3£Nature des mots£La neige tombe.£noms£ 1£ 1£"));
}

// A lone sign is a token of the player: the editor's word list shows it
// too, so that the rank stored is the word the pupil must click.
TEST_F(EntrExerTest, KindThreeRanksMeanThePlayersWords) {
  choisit(3);
  const QString texte = QString::fromUtf8("Le chat « noir » dort");
  entrée(é().txtPhNM, texte);
  QStringList mots;
  for (int i = 0; i < é().lstVeraRedoNM.ListCount(); ++i)
    mots << é().lstVeraRedoNM.List(i);
  // The text was entered without a final mark, yet its last word is listed as "dort.", so the
  // editor adds the point. Each guillemet takes a row of its own, which puts "noir" at 3; without
  // the opening sign it would be 2.
  EXPECT_EQ(mots, QString::fromUtf8("Le/chat/«/noir/»/dort.").split(u'/'));
  cliqueLigne(é().lstRadozedNM, "adjectifs");
  é().lstVeraRedoNM.setListIndex(3);
  é().lblcmdOkNM.Click();
  é().lblConsigneNM.Click();
  const LigneExercice3 l = LigneExercice3::lis(stockée());
  ASSERT_EQ(l.rangs, QList<int16_t>{3});
  // The using declaration makes prépare callable from the test, so the stored line is split by the
  // player's own code and not by a copy of its rules.
  struct Joueur : NaturMot {
    using NaturMot::prépare;
  } joueur;
  joueur.prépare(stockée());
  // The player's token list is one place ahead of the stored ranks: rank 3 is token 4. The token
  // is trimmed because blanks around it do not matter to the comparison.
  EXPECT_EQ(joueur.jetons()[l.rangs[0] + 1].trimmed(), "noir");
}

TEST_F(EntrExerTest, KindFourFromItsEndings) {
  choisit(4);
  entrée(é().txtPhTER, QStringLiteral("Les enfant... jou... ."));
  // The two series of points give two stems, "enfant" and "jou". The lone point after the blank is
  // punctuation and adds no row.
  ASSERT_EQ(é().lstMotsTER.ListCount(), 2);
  EXPECT_EQ(é().lstMotsTER.List(1), "jou");
  for (auto [i, fin] : {std::pair{0, "s"}, std::pair{1, " ent "}}) {
    é().lstMotsTER.setListIndex(i);
    EXPECT_EQ(é().fraEcritTermTER.Caption(), "Terminaison de " + é().lstMotsTER.List(i));
    entrée(é().txtEcritTermTER, fin);
  }
  é().lblcmdOkTER.Click();
  EXPECT_TRUE(é().lblConsigneTER.Caption().contains("\nLes enfants jouent .\n"));
  é().lblConsigneTER.Click();
  // After the count come pairs of stem and ending. The ending typed as " ent " is stored without
  // its blanks, while the text keeps its points so that the pupil can fill them.
  EXPECT_EQ(stockée(), QString::fromUtf8(" 4£Terminaisons£Les enfant... jou... .£ 2£enfant£s£jou£ent£"));
}

TEST_F(EntrExerTest, KindFourStemsRienAndUntouchedEndings) {
  choisit(4);
  entrée(é().txtPhTER, QString::fromUtf8("Où... 12... l'ami... tombé..."));
  QStringList radicaux;
  for (int i = 0; i < é().lstMotsTER.ListCount(); ++i)
    radicaux << é().lstMotsTER.List(i);
  // A series without a usable stem still has its row, with an empty text, so rows and series stay
  // in step. For "l'ami..." the stem starts after the apostrophe.
  EXPECT_EQ(radicaux, (QStringList{"", "", "ami", QString::fromUtf8("tombé")}));
  é().lstMotsTER.setListIndex(2);
  entrée(é().txtEcritTermTER, "rien");
  é().lstMotsTER.setListIndex(3);
  boxes().answer(platform::vbYes);   // an empty ending: RIEN
  entrée(é().txtEcritTermTER, "  ");
  // Answers are used in the order they are queued. The blank entry for "tombé" has taken the first
  // Yes; these two go to rows 0 and 1, which were left untouched and are asked about when the
  // finish command is clicked.
  boxes().answer(platform::vbYes);   // keep the first ending blank
  boxes().answer(platform::vbYes);   // and the second
  é().lblcmdOkTER.Click();
  é().lblConsigneTER.Click();
  // Three results are told apart here: "rien" in any entry becomes RIEN, a blank entry confirmed
  // with Yes becomes RIEN too, and an ending left untouched is stored as one blank after its empty
  // stem.
  EXPECT_EQ(stockée(), QString::fromUtf8(" 4£Terminaisons£Où... 12... l'ami... tombé...£ 4££ ££ £ami£RIEN£tombé£RIEN£"));
}

TEST_F(EntrExerTest, KindSixFromItsWalk) {
  choisit(6);
  // The possible answers come first, one Enter for each. The text box appears once the list is
  // closed, which is why the test asserts its visibility before writing in it.
  for (const char* r : {"ce", "se"})
    entrée(é().txtRQ, r);
  é().lblcmdOkRQ.Click();
  ASSERT_TRUE(é().txtPhRQ.Visible());
  entrée(é().txtPhRQ, QString::fromUtf8("Il se lève et ce chat dort."));
  // Each candidate shows as a selection in the text.
  EXPECT_EQ(é().txtPhRQ.SelText(), "se");
  EXPECT_EQ(é().lblSelRQ.Caption(), "Voulez-vous sélectionner\nse ?");
  é().cmdSelOuiRQ.Click();
  // Accepting "se" moves the walk to the next candidate in the text. The order of the text
  // decides, not the order of entry, in which "ce" came first.
  EXPECT_EQ(é().txtPhRQ.SelText(), "ce");
  é().cmdSelOuiRQ.Click();
  é().lblCmdTermineQCM.Click();
  é().lblConsigneQCM.Click();
  // Two lists follow the masked text, each with its count: the possible answers in their order of
  // entry (ce, se), then the solutions in the order of their ** in the text (se, ce).
  EXPECT_EQ(stockée(), QString::fromUtf8(" 6£Réponses avec Q.C.M.£Il ** lève et ** chat dort.£ 2£ce£se£ 2£se£ce£"));
}

TEST_F(EntrExerTest, APastedTextIsLaidOutAsOneParagraphAndTheHelpsSaySo) {
  choisit(6);
  entrée(é().txtRQ, "ce");
  é().lblcmdOkRQ.Click();
  // The text is set without Enter, so it stays as pasted until the layout command runs. That
  // command drops the blanks and breaks at both ends and turns the inner break into one blank.
  é().txtPhRQ.setText(QStringLiteral("  Ce matin,\r\nce chat dort.\r\n"));
  é().imaMiseEnPageQCM.Click();
  EXPECT_EQ(é().txtPhRQ.Text(), QStringLiteral("Ce matin, ce chat dort."));
  é().imaInfo2QCM.Click();
  EXPECT_EQ(boxes().last().title, QStringLiteral("PLUS D'INFOS"));
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Si vous avez importé un texte, sa mise en page DOIT ETRE "
                                                   "REFAITE.\nUtilisez la commande <Mise en page automatique>."));
  é().imaImporterDoc.Click();
  EXPECT_TRUE(boxes().last().text.endsWith(QString::fromUtf8(
      "\n\nUne fois importé, le texte doit être remis en page. Utilisez la commande <Mise en page automatique>.")));
  choisit(7);
  é().imaInfoUS.Click();
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Pour SUPPRIMER un mot sélectionné, il suffit de cliquer dessus.\n\nLes lettres des "
                              "mots que l'élève devra écrire sont remplacées par des étoiles. Pour que ces étoiles "
                              "n'apparaissent pas, cochez la case correspondante.\n\n>  Si vous avez importé un "
                              "texte, sa mise en page sera refaite quand vous cliquerez sur <Texte OK>."));
}

TEST_F(EntrExerTest, KindSevenFromItsChosenWords) {
  choisit(7);
  é().txtPhOU.setText(QStringLiteral("Le chat\r\ndort sur l'arbre."));
  // This command fixes the text on which places are counted. It also lays it out, so the break
  // becomes a single blank, unlike the two blanks of kind two.
  é().lblcmdTxOkOU.Click();
  EXPECT_EQ(é().txtPhOU.Text(), "Le chat dort sur l'arbre.");
  // Blanks around the selection are left out; an apostrophe goes when the
  // line is made.
  for (auto [début, longueur] : {std::pair{18, 6}, std::pair{2, 6}}) {
    // On the laid out text (18, 6) is "'arbre" and (2, 6) is " chat ". The later word is chosen
    // first on purpose, to see that the line is sorted by place.
    sélectionne(é().txtPhOU, début, longueur);
    é().txtPhOU_MouseUp();
  }
  é().lblcmdOkOU.Click();
  é().txtConsigneOU.Click();
  // Places count from 1 here, not from 0 as in kind two: "chat" starts at index 3 and is stored as
  // 4, "arbre" at index 19 and is stored as 20.
  EXPECT_EQ(stockée(), QString::fromUtf8(" 7£Orthographe d'usage£Le chat dort sur l'arbre.£ 0£ 2£chat£4£arbre£20£"));
}

// Refusals: what each panel says when it has nothing to store, or when its
// text cannot be stored.
struct Refus {
  const char* nom;
  int type;
  // Runs once the panel of the given kind is open and has to end on the refusal, since the test
  // compares the last box shown.
  std::function<void(EntrExer&)> action;
  const char* message;
};
// GoogleTest finds this overload through the argument's type and prints the case's name in its
// messages; without it the struct would be dumped as raw bytes.
void PrintTo(const Refus& r, std::ostream* os) { *os << r.nom; }

class RefusTest : public EntrExerTest, public ::testing::WithParamInterface<Refus> {};

// The first assertion stops the test when no box came up, because back() on an empty list is
// undefined. Besides the message, the panel must not count as validated and the number of
// exercises must stay 0.
TEST_P(RefusTest, TheBoxAndNothingStored) {
  choisit(GetParam().type);
  GetParam().action(é());
  ASSERT_FALSE(texts().isEmpty());
  EXPECT_EQ(texts().back(), QString::fromUtf8(GetParam().message));
  EXPECT_FALSE(é().panneauValidé());
  EXPECT_EQ(état().NbExercices, 0);
}

// Writes a text and confirms it with Enter, code 13. KeyPress can change the key it receives, so
// the code needs a variable. ClassesTooLong passes 32768 letters through here, one more than its
// message allows.
void entre(platform::TextBox& b, const QString& t) {
  b.setText(t);
  int k = 13;
  b.KeyPress(k);
}

INSTANTIATE_TEST_SUITE_P(
    Panneaux, RefusTest,
    ::testing::Values(
        Refus{"GroupsWithoutText", 2, [](EntrExer& e) { e.imaOkGM.Click(); }, "Vous n'avez rien écrit."},
        Refus{"GroupsWithoutGroup", 2,
              [](EntrExer& e) {
                // The text has to be accepted with the OK image first. Otherwise the finish
                // command would not be tried on a valid text that merely lacks its groups.
                e.txtPhGM.setText("Le chat dort.");
                e.imaOkGM.Click();
                e.lblCmdTerminéGM.Click();
              },
              "Aucun groupe n'a été sélectionné."},
        Refus{"GroupsWithThePoundSign", 2,
              [](EntrExer& e) {
                // £ closes the fields of a stored line, so one inside the text would cut it in two
                // and shift every field after it.
                e.txtPhGM.setText(QString::fromUtf8("Il coûte 3 £."));
                e.imaOkGM.Click();
              },
              "Le signe « £ » ne peut pas être utilisé dans un exercice.\n\nEnlevez-le de votre texte."},
        Refus{"ClassesWithoutWord", 3,
              [](EntrExer& e) {
                entre(e.txtPhNM, "La neige tombe.");
                e.lblcmdOkNM.Click();
              },
              "Vous n'avez rien écrit."},
        Refus{"ClassesWordBeforeClass", 3,
              [](EntrExer& e) {
                entre(e.txtPhNM, "La neige tombe.");
                e.lstVeraRedoNM.setListIndex(1);
              },
              "Choisissez d'abord une nature."},
        Refus{"ClassesTooLong", 3, [](EntrExer& e) { entre(e.txtPhNM, QString(32768, u'a')); },
              "Ce texte est trop long : un exercice ne peut pas dépasser 32 767 caractères."},
        Refus{"EndingsWithoutText", 4, [](EntrExer& e) { entre(e.txtPhTER, "  "); }, "Entrez d'abord votre texte."},
        Refus{"EndingsWithoutSeries", 4, [](EntrExer& e) { entre(e.txtPhTER, "Les enfants jouent."); },
              "Aucune série de 3 points (...) n'a été repérée."},
        Refus{"EndingsFourPoints", 4, [](EntrExer& e) { entre(e.txtPhTER, "Les enfant... jou...."); },
              "Ne prévoyez pas de séries de plus de 3 points.\n\nSi vous voulez un point de ponctuation après la série "
              "de 3 points, laissez un espace.\n\nExemple :     ... ."},
        Refus{"EndingsTerminatedWithoutSeries", 4, [](EntrExer& e) { e.lblcmdOkTER.Click(); },
              "Vous n'avez rien écrit."},
        Refus{"ChoicesEmptyAnswer", 6, [](EntrExer& e) { entre(e.txtRQ, " "); }, "Vous n'avez rien écrit."},
        Refus{"ChoicesEmptyList", 6, [](EntrExer& e) { e.lblcmdOkRQ.Click(); }, "La liste ne contient aucun mot."},
        Refus{"ChoicesSuspensionPoints", 6,
              [](EntrExer& e) {
                // The list needs one answer and has to be closed before the text is entered; only
                // then is the refusal about the text and not about an empty list.
                entre(e.txtRQ, "ce");
                e.lblcmdOkRQ.Click();
                entre(e.txtPhRQ, "Et ce...");
              },
              "N'écrivez pas de points de suspension dans votre texte.\n\nCes points sont utilisés par l'exercice "
              "pour autre chose."},
        Refus{"ChoicesNoOccurrence", 6,
              [](EntrExer& e) {
                entre(e.txtRQ, "ce");
                e.lblcmdOkRQ.Click();
                // The answer is "ce" and the text has "Ce": letter case counts in the search, so
                // there is no candidate.
                entre(e.txtPhRQ, "Ce chat dort.");
              },
              "Le texte ne contient aucun mot prévu."},
        Refus{"ChoicesAllRefused", 6,
              [](EntrExer& e) {
                entre(e.txtRQ, "ce");
                e.lblcmdOkRQ.Click();
                entre(e.txtPhRQ, "Et ce chat.");
                // "Et ce chat." holds a single candidate. Refusing it ends the walk with nothing
                // selected, and the finish command then has no solution to store.
                e.cmdSelNonRQ.Click();
                e.lblCmdTermineQCM.Click();
              },
              "Aucun mot du texte n'a été sélectionné : l'élève n'aurait rien à trouver.\n\nCliquez sur <Annuler "
              "sélections> pour recommencer les sélections."},
        Refus{"WordsWithoutText", 7, [](EntrExer& e) { e.lblcmdTxOkOU.Click(); }, "Aucun texte n'a été écrit."},
        Refus{"WordsWithoutWord", 7,
              [](EntrExer& e) {
                e.txtPhOU.setText("Le chat dort.");
                e.lblcmdTxOkOU.Click();
                e.lblcmdOkOU.Click();
              },
              "Aucun mot n'est sélectionné."},
        Refus{"WordsBeforeTextOk", 7,
              [](EntrExer& e) {
                e.txtPhOU.setText("Le chat dort.");
                e.txtPhOU.setSelStart(3);
                e.txtPhOU.setSelLength(4);
                e.txtPhOU_MouseUp();
              },
              "Cliquez d'abord sur < TEXTE OK >"},
        // A drag of the mouse moves words without a key: the positions
        // would be those of another text.
        Refus{"WordsAfterTheTextMoved", 7,
              [](EntrExer& e) {
                e.txtPhOU.setText("Le chat dort.");
                e.lblcmdTxOkOU.Click();
                // Places 3 to 6 held "chat" in the accepted text and hold "t Le" in this one. The
                // panel has to notice the difference by itself, since no key was pressed, and ask
                // for the text to be accepted again.
                e.txtPhOU.setText("chat Le dort.");
                e.txtPhOU.setSelStart(3);
                e.txtPhOU.setSelLength(4);
                e.txtPhOU_MouseUp();
              },
              "Cliquez d'abord sur < TEXTE OK >"}),
    testing_support::ParamName());

TEST_F(EntrExerTest, ThePoundSignCannotBeTyped) {
  choisit(2);
  for (platform::TextBox* b : {&é().txtPhGM, &é().txtAutreGM}) {
    // 163 is the code of £, the separator of the stored lines. A key set to 0 is cancelled, so the
    // sign does not reach the box; the name printed on failure tells which of the two boxes let it
    // through.
    int livre = 163;
    b->KeyPress(livre);
    EXPECT_EQ(livre, 0) << b->Name().toStdString();
  }
}

// Each store rewrites the autosave with the whole revision so far.
TEST_F(EntrExerTest, EachStoreRewritesTheAutosave) {
  for (int k = 1; k <= 2; ++k) {
    // After a store the editor stands on the frame that offers to continue or finish, so the
    // second exercise has to go through the continue command.
    if (k > 1)
      é().lblCmdCont_Click();
    groupes("Le chat dort.", " groupe sujet", {{0, 7}});
    é().lblCmdTerminéGM.Click();
    é().lblExpliGM.Click();
    // The first line is the number of exercises with a blank on each side. On the second turn it
    // must read 2 and be followed by both lines, so a file that is merely appended to would fail.
    QByteArray attendu = " " + QByteArray::number(k) + " \r\n";
    // The separator is the single byte A3 of Windows-1252, not its UTF-8 form. A \x escape
    // swallows the hexadecimal digits that follow it, so a text beginning with a digit or a letter
    // from a to f would need a literal of its own.
    for (int i = 0; i < k; ++i)
      attendu += "2\xa3Groupes de mots\xa3Le chat dort.\xa3 groupe sujet\xa3 1\xa3Le chat\xa3 0\xa3\r\n";
    EXPECT_EQ(read("résultats/CM1/temporaire.rvt"), attendu);
  }
}

// Starts each test on the naming frame, with one exercise stored but not yet saved under a name,
// and with a revision called Verbes already present in the class to collide with.
class NommageTest : public EntrExerTest {
protected:
  void SetUp() override {
    EntrExerTest::SetUp();
    revision("Verbes", 1);
    ouvre();
    groupes("Le chat dort.", " groupe sujet", {{0, 7}});
    é().lblCmdTerminéGM.Click();
    é().lblExpliGM.Click();
    é().lblCmdFin_Click();
  }
  void nomme(const QString& nom) { entrée(é().txtNomRév, nom); }
};

TEST_F(NommageTest, ANameIsCheckedAndSaved) {
  EXPECT_TRUE(é().fraNomRév.Visible());
  EXPECT_TRUE(é().lstRévDéjà.Visible());
  EXPECT_EQ(é().lstRévDéjà.List(0), "Verbes");   // the autosave is no revision of the list
  for (const char* touche : {",", "/", "\\", ":"}) {
    // The key handler sets the code to 0 to refuse a character that separates folders, drives or
    // list items, so it cannot enter the name.
    int k = touche[0];
    é().txtNomRév_KeyPress(k);
    EXPECT_EQ(k, 0) << touche;
  }
  // ".." contains none of the refused keys but means the parent folder, so it has to be caught
  // when the name is confirmed.
  nomme(QStringLiteral(".."));
  EXPECT_TRUE(texts().back().startsWith("Ce nom ne peut pas servir de nom de révision."));
  EXPECT_FALSE(é().fraTypSauvegarde.Visible());
  nomme(QStringLiteral("  Les chats  "));
  ASSERT_TRUE(é().fraTypSauvegarde.Visible());
  EXPECT_TRUE(é().lblTypSauvegarde.Caption().contains("se nomme donc : < Les chats.rvt >"));
  EXPECT_TRUE(é().lblTypSauvegarde.Caption().contains("Copier/Coller de l'explorateur de fichiers"));
  é().lblCmdSauver_Click();
  EXPECT_EQ(read("résultats/CM1/Les chats.rvt"),
            " 1 \r\n2\xa3Groupes de mots\xa3Le chat dort.\xa3 groupe sujet\xa3 1\xa3Le chat\xa3 0\xa3\r\n");
  EXPECT_EQ(titles().back(), "SAUVEGARDE TERMINEE");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Vos données viennent d'être sauvegardées.\nCliquez sur < OK > puis "
                                              "sur < RETOUR > pour revenir à la page d'accueil."));
  EXPECT_FALSE(é().fraCont.Visible());
  // Saved: leaving asks nothing.
  boxes().clearShown();
  // The question about leaving depends on unsaved work. The boxes were cleared just before, so any
  // text found now comes from this click.
  é().imaRetour_Click();
  EXPECT_TRUE(texts().isEmpty());
}

// The overwrite question compares names whatever their letter case.
TEST_F(NommageTest, AnExistingNameAsksFirst) {
  boxes().answer(platform::vbNo);
  nomme(QStringLiteral("VERBES"));
  EXPECT_EQ(titles().back(), "ATTENTION");
  EXPECT_TRUE(texts().back().startsWith(QString::fromUtf8("Ce nom a déjà été utilisé.\n\nVoulez-vous écraser")));
  EXPECT_FALSE(é().fraTypSauvegarde.Visible());
  // After No the typed name stays in the box for the teacher to correct, and the save frame stays
  // hidden.
  EXPECT_EQ(é().txtNomRév.Text(), "VERBES");
  boxes().answer(platform::vbYes);
  nomme(QStringLiteral("verbes"));
  ASSERT_TRUE(é().fraTypSauvegarde.Visible());
  é().lblCmdSauver_Click();
  // Saving under "verbes" has to replace the existing file Verbes.rvt, whose lines did not contain
  // this title before.
  EXPECT_TRUE(read("résultats/CM1/Verbes.rvt").contains("Groupes de mots"));
}

TEST_F(NommageTest, ASaveThatFailsKeepsTheRevisionAndCanBeTriedAgain) {
  nomme(QStringLiteral("Chats"));
  // The folder is made after the name was accepted, so the failure comes from the save itself. A
  // file cannot be written over a folder, which makes the error certain without touching access
  // rights.
  QDir().mkpath(path("résultats/CM1/Chats.rvt"));   // a folder where the file should go
  é().lblCmdSauver_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("La révision n'a pas pu être enregistrée dans le dossier de la "
                                              "classe.\n\nVos exercices sont gardés : vous pouvez essayer de "
                                              "nouveau."));
  EXPECT_TRUE(é().fraCont.Visible());
  EXPECT_EQ(état().NbExercices, 1);
  // With the folder gone, the same command has to succeed without naming again: the name and the
  // exercise were both kept.
  QDir().rmdir(path("résultats/CM1/Chats.rvt"));
  é().lblCmdSauver_Click();
  EXPECT_TRUE(exists("résultats/CM1/Chats.rvt"));
}

TEST_F(EntrExerTest, LeavingAsksWhileNothingIsSaved) {
  boxes().answer(platform::vbNo);
  é().imaRetour_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Si vous sortez de cette feuille, vous allez perdre tout ce que vous "
                                              "avez écrit.\n\nVoulez-vous effectivement sortir?"));
  // The No above keeps the form open, so work can go on. Once an exercise is stored the question
  // changes, because the autosave then holds the data and leaving no longer loses it.
  groupes("Le chat dort.", " groupe sujet", {{0, 7}});
  é().lblCmdTerminéGM.Click();
  é().lblExpliGM.Click();
  boxes().answer(platform::vbNo);
  é().imaRetour_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Vos données ont été automatiquement enregistrées dans "
                                              "<Temporaire.rvt>.\n\nSouhaitez-vous arrêter d'écrire des données?"));
}

TEST_F(EntrExerTest, TheContinueModeShowsThePartsAndKeepsTheName) {
  revision("Verbes", 2);
  // The mode and the name have to be set before the editor opens: the parts of the revision are
  // loaded and shown, one box each, during the opening.
  état().ModeSuite = 1;
  état().RévisionÀContinuer = QStringLiteral("Verbes");
  ouvre();
  EXPECT_EQ(titles(), (QStringList{QString::fromUtf8("Composition de cette révision : partie No  1/ 2"),
                                   QString::fromUtf8("Composition de cette révision : partie No  2/ 2")}));
  EXPECT_EQ(texts()[1], QString::fromUtf8("9£Verbes 2£"));
  EXPECT_EQ(état().NbExercices, 2);
  groupes("Le chat dort.", " groupe sujet", {{0, 7}});
  é().lblCmdTerminéGM.Click();
  é().lblExpliGM.Click();
  // This Yes accepts the proposed name, so the finish command saves at once and skips the naming
  // frame.
  boxes().answer(platform::vbYes);
  é().lblCmdFin_Click();
  ASSERT_GE(texts().size(), 2);
  // The last box is the notice of the save, so the question about the name is the one before it;
  // the assertion above keeps that index from going below 0.
  EXPECT_EQ(texts()[texts().size() - 2], QString::fromUtf8("Votre révision va être enregistrée sous le nom\n\n"
                                                           "Verbes.rvt\n\nSi vous cliquez sur <NON>, vous pourrez "
                                                           "changer ce nom."));
  EXPECT_EQ(titles().back(), "SAUVEGARDE TERMINEE");
  const QByteArray fichier = read("résultats/CM1/Verbes.rvt");
  // The two earlier lines are kept as they were, the new one is added behind them and the count
  // becomes 3.
  EXPECT_TRUE(fichier.startsWith(" 3 \r\n9\xa3Verbes 1\xa3\r\n9\xa3Verbes 2\xa3\r\n2\xa3Groupes")) << fichier.toStdString();
}

// Continued from the autosave, a revision is named anew: under the
// autosave's name it would be hidden from the lists and overwritten.
TEST_F(EntrExerTest, TheAutosaveContinuedIsNamedAnew) {
  revision("temporaire", 1);
  état().ModeSuite = 1;
  état().RévisionÀContinuer = QStringLiteral("temporaire");
  ouvre();
  groupes("Le chat dort.", " groupe sujet", {{0, 7}});
  é().lblCmdTerminéGM.Click();
  é().lblExpliGM.Click();
  // Opening in the continue mode showed the parts in boxes. Clearing them lets the next check
  // prove that the finish command proposed no name.
  boxes().clearShown();
  é().lblCmdFin_Click();
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_TRUE(é().fraNomRév.Visible());
  entrée(é().txtNomRév, QStringLiteral("Chats"));
  é().lblCmdSauver_Click();
  EXPECT_TRUE(read("résultats/CM1/Chats.rvt").startsWith(" 2 \r\n9\xa3temporaire 1\xa3\r\n2\xa3Groupes"));
}

// The occurrences of the possible answers, in the order of the text.
struct Recherche {
  const char* nom;
  const char* texte;
  QStringList réponses;
  // Places count from 1. At one place the longest answer wins, so "les" hides "le", and matches
  // may overlap: "aaa" gives "aa" at 1 and at 2.
  QList<std::pair<int, QString>> candidats;
};
void PrintTo(const Recherche& r, std::ostream* os) { *os << r.nom; }

class RechercheQcmTest : public ::testing::TestWithParam<Recherche> {};

TEST_P(RechercheQcmTest, Candidates) {
  QList<std::pair<int, QString>> trouvés;
  // Each candidate becomes a pair, so the whole list, its order included, is compared at once with
  // the expected one.
  for (const CandidatQCM& c : ChercheMotsQCM(QString::fromUtf8(GetParam().texte), GetParam().réponses))
    trouvés << std::pair{c.position, c.mot};
  EXPECT_EQ(trouvés, GetParam().candidats);
}

INSTANTIATE_TEST_SUITE_P(
    Textes, RechercheQcmTest,
    ::testing::Values(Recherche{"InsideLongerWords", "cette semaine", {"ce", "se"}, {{1, "ce"}, {7, "se"}}},
                      Recherche{"LongerAnswerAtOnePlace", "les amis", {"le", "les"}, {{1, "les"}}},
                      Recherche{"EarlierAnswerAtEqualLength", "ab", {"ab", "ab"}, {{1, "ab"}}},
                      Recherche{"CaseCounts", "Ce ce", {"ce"}, {{4, "ce"}}},
                      Recherche{"OverlappingInTextOrder", "aaa", {"aa"}, {{1, "aa"}, {2, "aa"}}},
                      Recherche{"SeveralAnswersSorted", "se ce se", {"ce", "se"}, {{1, "se"}, {4, "ce"}, {7, "se"}}}),
    testing_support::ParamName());

// Each panel, filled with its example, and the naming and save frames show
// every text whole on the larger screens.
class EditeurEcranTest : public RevisionTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
    // Screen sizes are given in units of which 15 make a pixel, so a width of 1024 pixels is
    // passed as 15360. The size is set before the editor is built in the test.
    platform::Screen::set(GetParam().first * 15, GetParam().second * 15, 15);
  }
  void TearDown() override {
    // The simulated size is shared by the whole program, so it has to be put back or the tests
    // that follow would run on this screen.
    platform::Screen::reset();
    RevisionTest::TearDown();
  }
  // An empty list of findings is the passing result; étape is printed with a failure to tell at
  // which step of the walk it arose.
  static void audite(const platform::Form& f, const char* étape) {
    EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{}) << étape;
  }
};

TEST_P(EditeurEcranTest, ThePanelsAndTheSaveShowWhole) {
  EntrExer e;
  e.Show();
  audite(e, "kind list");
  e.lblNomEx_MouseUp(13, platform::vbRightButton);
  audite(e, "information text");
  for (int type = 1; type <= 12; ++type) {
    // Kind 9 asks for a text while it opens, so the reply has to be queued before the click.
    if (type == 9)
      boxes().type(QStringLiteral("conversions"));
    e.lblNomEx_MouseUp(type - 1, platform::vbLeftButton);
    ASSERT_EQ(e.TypeExercice(), type);
    audite(e, "panel");
    // From here to the second audit, some kinds are taken one step further, so that controls which
    // are hidden or empty on opening are measured too.
    if (type == 1)
      e.lstTypeOrdreOA.setListIndex(1);
    if (type == 5)
      e.lblConsigneCM.MouseUp(platform::vbRightButton, 0, 1, 1);
    if (type == 8)
      e.cmdChoiNbrEN.Click();
    if (type == 11) {
      e.imaNCatOK.Click();
      audite(e, "category names");
    }
    if (type == 12) {
      int entrée = 13;
      e.txtQEC.setText(QStringLiteral("Capitale ?"));
      e.txtQEC.KeyPress(entrée);
      e.OPTec.Click(1);
      audite(e, "answer modes");
    }
    audite(e, "entries");
    e.lblCmdVoirEx_Click();
    audite(e, "example");
    // The twelve panels each have their own command to leave. Qt's isVisible is true only if the
    // parents are shown as well, so the commands of closed panels are passed over.
    for (platform::Label* quitter : {&e.lblcmdQuitterGM, &e.lblcmdRetNM, &e.lblcmdRetourTER, &e.lblcmdRetourRQ,
                                     &e.lblcmdRetOU, &e.lblCmdRetourOA, &e.lblcmdRetourCM, &e.lblcmdRetEN,
                                     &e.lblcmdRetQPR, &e.lblCmdQuitterPR, &e.lblCmdQuitterTri, &e.lblCmdQuitterEC})
      if (quitter->Visible() && quitter->widget()->isVisible())
        quitter->Click();
    // A panel left open would spoil the audit of the next kind, so the walk stops here and names
    // the kind.
    ASSERT_TRUE(e.fraChoixEx.Visible()) << type;
  }
  // Label 1 is kind 2. One exercise is stored from start to finish because the continue, naming
  // and save frames are reached through it.
  e.lblNomEx_MouseUp(1, platform::vbLeftButton);
  e.txtPhGM.setText(QStringLiteral("Le chat dort."));
  e.imaOkGM.Click();
  e.lstFonctionGM.setListIndex(0);
  e.txtPhGM.setSelStart(0);
  e.txtPhGM.setSelLength(7);
  e.txtPhGM_MouseUp();
  e.lblCmdTerminéGM.Click();
  audite(e, "validated");
  e.lblExpliGM.Click();
  audite(e, "choice frame");
  e.lblCmdFin_Click();
  audite(e, "naming");
  e.txtNomRév.setText(QStringLiteral("Chats"));
  int entrée = 13;
  e.txtNomRév_KeyPress(entrée);
  audite(e, "save frame");
}

INSTANTIATE_TEST_SUITE_P(Ecrans, EditeurEcranTest, ::testing::Values(std::pair{1024, 768}, std::pair{1280, 1024}),
                         [](const auto& i) {
                           // GoogleTest accepts letters, digits and underscores in a case's name,
                           // so the size is written as 1024x768.
                           return std::to_string(i.param.first) + "x" + std::to_string(i.param.second);
                         });

TEST(TexteMasqueTest, OverlappingAcceptedWordsMergeTheirStars) {
  // The words at places 1 and 2 share the second letter: together they cover letters 1 to 3,
  // giving three stars, not four, and the b stays in its place.
  EXPECT_EQ(TexteMasqué("aaab", {{1, "aa"}, {2, "aa"}}), "***b");
  // Two blanks for the two characters of a break keep every later place unchanged; the flattened
  // form below is one character shorter, so places have to be counted after it.
  EXPECT_EQ(RemplaceRetours("ab\r\ncd"), "ab  cd");
  EXPECT_EQ(AplatitTexte("ab\r\ncd"), "ab cd");
}

} // namespace
} // namespace revision::test
