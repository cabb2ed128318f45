// The exercise editor: a sentence written step by step and saved, the file
// it writes byte for byte and read back by the pupil's player; the answer's
// place (one that begins the sentence included), the help lines afresh at
// each selection, the limits, the helps file read once and appended to, the
// names refused, the questions before replacing an exercise or leaving
// unsaved work, and the load of an exercise to continue it.
#include "present_fixture.h"

#include "creationex.h"
#include "exercicecree.h"

#include "platform/messagebox.h"

namespace present::test {
namespace {

// Five lines: three titles that begin with "$" and two helps a pupil can be given. The tests count
// on this number, and on "$z" being the last line, because a help added in the editor is appended
// right after it.
const QString kAidesDeTest = QString::fromUtf8("$a  ACCENTS\nAs-tu oublié un accent ?\n$p  PERSONNES\n"
                                               "Avec nous, le verbe se termine par -ons.\n$z  VOS AIDES\n");

// Drives the editor without a window: the tests fill the controls and call the event handlers
// themselves, in the order the teacher's clicks and keys would. A message box is answered by
// calling boxes().answer before the action that asks, and what was shown is read back afterwards.
class CréationExTest : public PresentTest {
protected:
  // The helps file must exist before the editor is opened, since an editor that doesn't find it
  // closes itself. Its line ends become CR LF, which the byte comparisons on the saved file rely
  // on.
  void SetUp() override {
    PresentTest::SetUp();
    écrisUtf8(QString::fromUtf8("aidecré.pre"), kAidesDeTest.toUtf8().replace("\n", "\r\n").constData());
    démarre(recordDuLanceur());
    // A fatal failure here leaves SetUp before the editor exists, and googletest then skips the
    // test body, so e() isn't called on a null pointer.
    ASSERT_TRUE(accueil_->isLoaded());
    ouvreÉditeur();
  }
  // The editor goes first because it was built on top of the program the base fixture started.
  // Resetting an empty pointer is harmless, so this also holds after a SetUp that stopped early.
  void TearDown() override {
    éditeur_.reset();
    PresentTest::TearDown();
  }
  // Also used in mid-test to get an editor with nothing in memory. The new form is built before
  // the assignment destroys the old one, so references taken from the old one don't survive this
  // call. The boxes shown while opening are cleared, so a test that wants to see them must open
  // the form by hand.
  void ouvreÉditeur() {
    éditeur_ = std::make_unique<CréationEx>();
    éditeur_->Load();
    éditeur_->Form_Activate();
    boxes().clearShown();
  }
  CréationEx& e() { return *éditeur_; }

  // Selects `longueur` characters from `début` in the sentence box, as the
  // mouse does.
  void sélectionne(int début, int longueur) {
    // Start first, then length: in a Visual Basic text box, moving SelStart drops the selected
    // length. The handler comes last so that it finds both values in place.
    e().txtPh.setSelStart(début);
    e().txtPh.setSelLength(longueur);
    e().txtPh_MouseUp();
  }
  // Gives the open letter the wrong letter `lettre` with the help `aide`.
  void lettreFausse(const QString& lettre, const QString& aide) {
    // Needs an answer letter already selected in lstBonLet. The new wrong letter lands at the end
    // of lstLetFau, hence ListCount() - 1; if the letter were refused, that index would point at
    // an earlier one. `aide` must already be in the help list, as a merely typed text is turned
    // down.
    e().txtLetFau.setText(lettre);
    e().txtLetFau_Entrée();
    e().lstLetFau.setListIndex(e().lstLetFau.ListCount() - 1);
    e().lstLetFau_MouseUp(platform::vbLeftButton);
    e().cmbAide.setText(aide);
    e().cmbAide_Entrée();
  }
  // Every answer letter gets the one wrong letter "*" with `aide`.
  void aidesPourToutes(const QString& aide) {
    // The star can serve for every letter because it is never one of the answer's own. Each letter
    // has to be closed with lblCmdFinLet_Click, which demands as many helps as wrong letters;
    // after the last one the conjugation step opens.
    for (int i = 0; i < e().lstBonLet.ListCount(); ++i) {
      e().lstBonLet.setListIndex(i);
      lettreFausse(QStringLiteral("*"), aide);
      e().lblCmdFinLet_Click();
    }
  }
  // A sentence from its text to its rule, answered `encore` at the end.
  void écritPhrase(const QString& phrase, int début, int longueur, const QString& infinitif, bool encore) {
    // The editor must already be at the sentence step. `début` counts from 0 in `phrase`: for "Tu
    // finis." the values 3 and 5 select "finis". The order of the calls is that of the steps, each
    // of which opens the next.
    e().txtPh.setText(phrase);
    sélectionne(début, longueur);
    e().txtInf.setText(infinitif);
    e().txtTemps.setText(QStringLiteral("PRESENT"));
    e().imaPhOk_Click();
    aidesPourToutes(QString::fromUtf8("As-tu oublié un accent ?"));
    // A "0" stands for no conjugation: it hides the input box and is stored as "0/". The rule gets
    // the same "0" below.
    e().txtConj.setText(QStringLiteral("0"));
    e().txtConj_Entrée();
    e().imaConjOk_Click();
    e().txtRègle.setText(QStringLiteral("0"));
    // The answer is set before the click because the question is asked inside imaRègleOK_Click.
    // Yes goes on to another sentence, No leads to the save box.
    boxes().answer(encore ? platform::vbYes : platform::vbNo);
    e().imaRègleOK_Click();
  }
  void enregistre(const QString& nom) {
    e().txtSauve.setText(nom);
    e().txtSauve_Entrée();
  }

  // Owned here and replaced by ouvreÉditeur. Leaving the form unloads it but keeps the object, so
  // isLoaded() can still be asked afterwards.
  std::unique_ptr<CréationEx> éditeur_;
};

TEST_F(CréationExTest, ASentenceWrittenStepByStepIsSavedByteForByteAndPlayedBack) {
  // The index picks the function: 0 writes a sentence, 1 continues an exercise, 2 opens the
  // general instruction, 3 saves and 5 corrects.
  e().lblCmdFonctions_MouseUp(0, platform::vbLeftButton);
  EXPECT_EQ(e().lblConsigneCré.Caption(),
            QString::fromUtf8("Ecrivez la phrase No 1 dans la fenêtre jaune.\nAvec la souris, sélectionnez les lettres "
                              "que l'élève doit trouver.\nDans les fenêtres violette et noire écrivez l'infinitif et le "
                              "temps. Validez avec PhOk."));
  // A selection taken with the blank before it: the answer and its place
  // are those of its letters, in the sentence without its leading blanks.
  e().txtPh.setText(QStringLiteral("  Nous finissons, le travail."));
  // Characters 6 to 15 are the blank and "finissons". Without that blank the answer starts at 7,
  // and without the sentence's two leading blanks at 5, the place found in the saved file.
  sélectionne(6, 10);
  EXPECT_EQ(e().lblBonRép.Caption(), QStringLiteral("finissons"));
  e().txtInf.setText(QStringLiteral("finir"));
  e().txtTemps.setText(QStringLiteral("PRESENT"));
  e().imaPhOk_Click();
  ASSERT_TRUE(e().fraAide.Visible());
  // The first letter: a letter and the star, each with its help.
  e().lstBonLet.setListIndex(0);
  EXPECT_EQ(e().lblCmdFinLet.Caption(), QString::fromUtf8("  Terminé pour ce f  "));
  // The capital is accepted as a wrong letter although the right one is "f": the comparison heeds
  // case.
  lettreFausse(QStringLiteral("F"), QString::fromUtf8("As-tu oublié un accent ?"));
  e().cmbAide.setText(QStringLiteral("Regarde bien, Léa."));
  // The new help has to enter the list through "+" before lettreFausse can choose it for the star.
  e().cmbAide_Plus();
  lettreFausse(QStringLiteral("*"), QStringLiteral("Regarde bien, Léa."));
  e().lblCmdFinLet_Click();
  // The eight letters left after the first; they give the eight identical help lines expected in
  // the file.
  for (int i = 1; i < 9; ++i) {
    e().lstBonLet.setListIndex(i);
    lettreFausse(QStringLiteral("x"), QStringLiteral("Avec nous, le verbe se termine par -ons."));
    e().lblCmdFinLet_Click();
  }
  ASSERT_TRUE(e().fraConj.Visible());
  EXPECT_EQ(e().txtConj.Text(), QStringLiteral("Je finir"));
  // Each entry moves on to the next person. Two forms are given, and confirming while "Il finir"
  // is still only the proposal adds no third one.
  for (const char* forme : {"je finis", "tu finis"}) {
    e().txtConj.setText(QString::fromUtf8(forme));
    e().txtConj_Entrée();
  }
  EXPECT_EQ(e().txtConj.Text(), QStringLiteral("Il finir"));
  e().imaConjOk_Click();
  e().txtRègle.setText(QStringLiteral(" Avec nous, -issons. "));
  boxes().clearShown();
  boxes().answer(platform::vbNo);
  e().imaRègleOK_Click();
  // The question, the summary, the count, and the class's empty list.
  ASSERT_EQ(boxes().shown().size(), 4u);
  EXPECT_EQ(boxes().shown()[0].title, QStringLiteral("NOUVELLE PHRASE?"));
  EXPECT_EQ(boxes().shown()[0].text,
            QString::fromUtf8("Toutes les informations concernant la phrase No  1 ont été écrites.\n\nVoulez-vous "
                              "écrire une nouvelle phrase? (Le maximum est  20.)\n\nSi vous cliquez sur <NON>, vous "
                              "enregistrerez ce que vous avez écrit que vous pourrez compléter plus tard."));
  EXPECT_EQ(boxes().shown()[2].text,
            QString::fromUtf8("Votre exercice contient 1 phrase et vous pourrez en rajouter plus tard à concurrence "
                              "de 20.\n\nMaintenant, vous allez enregistrer votre exercice."));
  ASSERT_TRUE(e().fraSauve.Visible());
  // The blanks around the name are dropped, so the file is finir.prd.
  enregistre(QStringLiteral("  finir "));
  EXPECT_EQ(boxes().last().text, QStringLiteral("Exercice enregistré"));
  // One line for each answer letter, each help written as the wrong letter, its text and a closing
  // "/". That is why a help may not contain a slash.
  const QByteArray aide = "xAvec nous, le verbe se termine par -ons./\r\n";
  // After the general instruction and the sentence's mark come tense, infinitive, sentence,
  // answer, its place, nine help lines, conjugation and rule. Accented letters are single Latin-1
  // bytes. The literal is cut after \xe9 because a hex escape takes in every hex digit that
  // follows, and the "a" of the name is one.
  EXPECT_EQ(read("CM1/finir.prd"),
            QByteArray("ConsigneVide\r\n$Q1\r\nPRESENT\r\nfinir\r\nNous finissons, le travail.\r\nfinissons\r\n5\r\n"
                       "FAs-tu oubli\xe9 un accent ?/*Regarde bien, L\xe9" "a./\r\n") +
                aide.repeated(8) + "je finis/tu finis/\r\nAvec nous, -issons.\r\n");
  // Reading the file back must give the very exercise held in memory, so writer and reader have to
  // change together.
  const auto lu = lisExercice(path("CM1/finir.prd"));
  ASSERT_TRUE(lu);
  EXPECT_EQ(*lu, e().exercice());
  EXPECT_EQ(lu->phrases[0].Phrase.mid(lu->phrases[0].PosRéponse, 9), QStringLiteral("finissons"));
  // The help added with "+" is appended once, at the first save only.
  const QByteArray aides = read(QString::fromUtf8("aidecré.pre"));
  EXPECT_TRUE(aides.endsWith("$z  VOS AIDES\r\nRegarde bien, L\xe9" "a.\r\n")) << aides.toStdString();
  e().lblCmdFonctions_MouseUp(3, platform::vbLeftButton);
  enregistre(QStringLiteral("finir"));
  EXPECT_EQ(read(QString::fromUtf8("aidecré.pre")), aides);
  // The five lines of kAidesDeTest and the one added; a second append would also have changed the
  // bytes compared above.
  EXPECT_EQ(e().NbAidesFichier(), 6);
}

TEST_F(CréationExTest, AnAnswerThatBeginsTheSentenceKeepsPlaceZeroAndEachSelectionStartsItsHelpsAfresh) {
  e().lblCmdFonctions_MouseUp(0, platform::vbLeftButton);
  e().txtPh.setText(QStringLiteral("Finissons le travail."));
  sélectionne(0, 4);
  // The place is an optional: 0 is a real place and nullopt means no selection. Testing it as a
  // plain number would lose an answer that begins the sentence.
  EXPECT_EQ(e().DébutSélection(), 0);
  EXPECT_EQ(e().lstCont.ListCount(), 4);
  // A selection at place 0 is a selection: the next one asks first.
  boxes().answer(platform::vbYes);
  sélectionne(0, 9);
  ASSERT_EQ(titles(), QStringList{"NOUVELLE SELECTION?"});
  // Nine entries and not thirteen: the four of "Fini" are gone before those of "Finissons" come
  // in.
  EXPECT_EQ(e().lstCont.ListCount(), 9);
  EXPECT_EQ(e().lstBonLet.ListCount(), 9);
  // No keeps the selection; a bare click answered Yes leaves none.
  boxes().answer(platform::vbNo);
  sélectionne(3, 0);
  EXPECT_EQ(e().lblBonRép.Caption(), QStringLiteral("Finissons"));
  boxes().answer(platform::vbYes);
  sélectionne(3, 0);
  EXPECT_EQ(e().DébutSélection(), std::nullopt);
  e().txtInf.setText(QStringLiteral("finir"));
  e().txtTemps.setText(QStringLiteral("PRESENT"));
  e().imaPhOk_Click();
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Aucune lettre n'a été sélectionnée."));
  // No answer is prepared here, as with no selection left there is nothing to replace and no
  // question to ask.
  sélectionne(0, 9);
  e().imaPhOk_Click();
  aidesPourToutes(QStringLiteral("Avec nous, le verbe se termine par -ons."));
  e().txtConj.setText(QStringLiteral("0"));
  e().txtConj_Entrée();
  EXPECT_FALSE(e().txtConj.Visible());
  e().imaConjOk_Click();
  boxes().answer(platform::vbYes);
  e().imaRègleOK_Click();
  // at() makes the test fail with an exception if the sentence was not stored, where an index
  // would read past the end.
  const PhraseExercice& p = e().exercice().phrases.at(0);
  EXPECT_EQ(p.PosRéponse, 0);
  EXPECT_EQ(p.AidesLettres.size(), 9);
  EXPECT_EQ(p.Conjugaison, QStringLiteral("0/"));
  // The next sentence starts afresh, with the tense kept.
  EXPECT_EQ(e().txtPh.Text(), QString());
  EXPECT_EQ(e().txtTemps.Text(), QStringLiteral("PRESENT"));
  EXPECT_EQ(e().DébutSélection(), std::nullopt);
  EXPECT_TRUE(e().lblConsigneCré.Caption().startsWith(QStringLiteral("Ecrivez la phrase No 2 ")));
}

TEST_F(CréationExTest, EachStepRefusesWhatItCannotTake) {
  e().lblCmdFonctions_MouseUp(0, platform::vbLeftButton);
  e().txtPh.setText(QStringLiteral("Vous finissez toujours les premiers de la classe."));
  // Both sides of the limit: 21 characters, "finissez toujours les", are refused and leave the
  // answer empty, while 20, without the last "s", are taken.
  sélectionne(5, 21);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Sélection trop longue. Ne dépassez pas 20 caractères."));
  EXPECT_EQ(e().lblBonRép.Caption(), QString());
  sélectionne(5, 20);
  EXPECT_EQ(e().lblBonRép.Caption(), QStringLiteral("finissez toujours le"));
  boxes().answer(platform::vbYes);
  sélectionne(5, 8);
  struct Refus {
    const char* infinitif;
    const char* temps;
    const char* message;
  };
  // The words INFINITIF and TEMPS count as nothing written, just like an empty box. Each row keeps
  // the other box valid, so the message can only come from the one under test.
  for (const Refus& r : {Refus{"INFINITIF", "PRESENT", "Vous n'avez pas écrit l'infinitif."},
                         Refus{"", "PRESENT", "Vous n'avez pas écrit l'infinitif."},
                         Refus{"finir", "TEMPS", "Vous n'avez pas écrit le temps."},
                         Refus{"finir", "", "Vous n'avez pas écrit le temps."}}) {
    e().txtInf.setText(QString::fromUtf8(r.infinitif));
    e().txtTemps.setText(QString::fromUtf8(r.temps));
    e().imaPhOk_Click();
    EXPECT_EQ(boxes().last().text, QString::fromUtf8(r.message)) << r.infinitif << " " << r.temps;
    EXPECT_FALSE(e().fraAide.Visible());
  }
  e().txtInf.setText(QStringLiteral("finir"));
  e().txtTemps.setText(QStringLiteral("PRESENT"));
  e().imaPhOk_Click();
  e().lstBonLet.setListIndex(0);
  // The right letter is refused, its capital is not; a sixth is too many.
  e().txtLetFau.setText(QStringLiteral("f"));
  e().txtLetFau_Entrée();
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Cette lettre est la lettre exacte.\n\nImpossible de la mettre dans les lettres fausses."));
  // F, p, v, ph and * fill the five places, "ph" counting as one wrong letter; g is the sixth and
  // is refused.
  for (const char* l : {"F", "p", "v", "ph", "*", "g"}) {
    e().txtLetFau.setText(QString::fromUtf8(l));
    e().txtLetFau_Entrée();
  }
  EXPECT_EQ(e().lstLetFau.ListCount(), 5);
  EXPECT_EQ(boxes().last().text, QStringLiteral("Le maximum d'aides pour 1 lettre est de 5."));
  // Left then right click takes a wrong letter away; then one more fits.
  e().lstLetFau.setListIndex(1);
  // Index 1 held "p". Once it is removed "v" moves up into its place, and four letters remain, so
  // "g" now fits.
  e().lstLetFau_MouseUp(platform::vbRightButton);
  EXPECT_EQ(e().lstLetFau.List(1), QStringLiteral("v"));
  e().txtLetFau.setText(QStringLiteral("g"));
  e().txtLetFau_Entrée();
  EXPECT_EQ(e().lstLetFau.ListCount(), 5);
  // Five wrong letters and no help yet, so the letter can't be closed.
  e().lblCmdFinLet_Click();
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Le nombre d'aides doit être le même que le nombre de lettres fausses."));
  // Titles, typed texts, slashes.
  e().lstLetFau.setListIndex(0);
  for (const char* aide : {"$p  PERSONNES", "Une aide qui n'est pas dans la liste."}) {
    e().cmbAide.setText(QString::fromUtf8(aide));
    e().cmbAide_Entrée();
  }
  EXPECT_EQ(texts().mid(texts().size() - 2),
            (QStringList{QString::fromUtf8("Votre choix est un titre et non une aide."),
                         QString::fromUtf8("Enregistrez d'abord votre message avec la touche < + >\n\nEnsuite, allez "
                                           "chercher ce message tout à la fin de la liste ou avec le raccourci <$z>.")}));
  // The slash would end the help early in the saved file, so the text isn't added and the list
  // stays at five entries.
  e().cmbAide.setText(QStringLiteral("oui/non"));
  e().cmbAide_Plus();
  EXPECT_EQ(e().cmbAide.ListCount(), 5);
  EXPECT_EQ(e().lstAides.List(0), QString());
}

TEST_F(CréationExTest, NamesThatAreNoFileNamesAreRefusedAndAnExistingExerciseIsReplacedOnlyWhenConfirmed) {
  e().lblCmdFonctions_MouseUp(0, platform::vbLeftButton);
  écritPhrase(QStringLiteral("Tu finis."), 3, 5, QStringLiteral("finir"), false);
  const QString refus = QString::fromUtf8(
      "Ce nom ne peut pas être celui d'un fichier.\n\n"
      "N'utilisez ni barre (/ ou \\), ni deux points de suite, ni les signes : * ? \" < > | , £");
  // The first name would step out of the class's folder into CM2, which the check on that folder
  // below rules out. Clearing the boxes on each turn proves that a name gives exactly one message.
  for (const char* nom : {"../CM2/ex", "a/b", "a\\b", "..", "ex:1", "ex*", "ex?", "<ex>", "ex|1", "ex,1"}) {
    boxes().clearShown();
    enregistre(QString::fromUtf8(nom));
    EXPECT_EQ(texts(), QStringList{refus}) << nom;
  }
  // Blanks alone shrink to an empty name, which has its own message.
  enregistre(QStringLiteral("   "));
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Vous n'avez rien écrit."));
  EXPECT_EQ(QDir(path("CM1")).entryList({"*.prd"}), QStringList{});
  EXPECT_TRUE(QDir(path("CM2")).entryList({"*.prd"}).isEmpty());

  write("CM1/ancien.prd", "ConsigneVide\r\n");
  boxes().clearShown();
  // No must leave the bytes of the existing file as they were. The next attempt asks again, and
  // only then does Yes replace it.
  boxes().answer(platform::vbNo);
  enregistre(QStringLiteral("ancien"));
  EXPECT_EQ(titles(), QStringList{"REMPLACER?"});
  EXPECT_EQ(read("CM1/ancien.prd"), "ConsigneVide\r\n");
  boxes().answer(platform::vbYes);
  enregistre(QStringLiteral("ancien"));
  EXPECT_TRUE(read("CM1/ancien.prd").contains("Tu finis."));
}

TEST_F(CréationExTest, LeavingWithWorkNotSavedAsksFirst) {
  // Nothing written: no question.
  e().imaSortie_Click();
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_FALSE(e().isLoaded());

  ouvreÉditeur();
  // Goes to the instruction, on to the sentence and back, to show that its box opens again after
  // another function was used.
  e().lblCmdFonctions_MouseUp(2, platform::vbLeftButton);
  e().lblCmdFonctions_MouseUp(0, platform::vbLeftButton);
  e().lblCmdFonctions_MouseUp(2, platform::vbLeftButton);
  ASSERT_TRUE(e().fraConsigneGén.Visible());
  e().txtConsigneGén.setText(QStringLiteral("Ecris les verbes au présent."));
  // A validated instruction counts as unsaved work even when no sentence has been written.
  e().imaConsigneGénOk_Click();
  boxes().clearShown();
  boxes().answer(platform::vbNo);
  e().imaSortie_Click();
  EXPECT_EQ(titles(), QStringList{"QUITTER?"});
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Des phrases ou la consigne générale de cet exercice ne sont pas "
                                                   "enregistrées : elles seront perdues.\n\nVoulez-vous vraiment "
                                                   "quitter?")});
  EXPECT_TRUE(e().isLoaded());
  // Saved, it leaves at once.
  e().lblCmdFonctions_MouseUp(3, platform::vbLeftButton);
  enregistre(QStringLiteral("consigne"));
  // An exercise without sentences is the instruction line alone, standing where "ConsigneVide"
  // stands otherwise.
  EXPECT_EQ(read("CM1/consigne.prd"), "Ecris les verbes au pr\xe9sent.\r\n");
  boxes().clearShown();
  e().imaSortie_Click();
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_FALSE(e().isLoaded());
}

TEST_F(CréationExTest, AContinuedExerciseKeepsItsLoadedVersionAsACopyAndGoesOnAfterItsSentences) {
  e().lblCmdFonctions_MouseUp(0, platform::vbLeftButton);
  écritPhrase(QStringLiteral("Tu finis."), 3, 5, QStringLiteral("finir"), true);
  écritPhrase(QStringLiteral("Il part."), 3, 4, QStringLiteral("partir"), false);
  enregistre(QStringLiteral("deux"));
  const QByteArray avant = read("CM1/deux.prd");
  // Cut off after the tense, so the reader finds a sentence begun but not complete and must reject
  // the file.
  write("CM1/abime.prd", "ConsigneVide\r\n$Q1\r\nPRESENT\r\n");

  // A new editor, so that the two sentences can only come from the file.
  ouvreÉditeur();
  e().lblCmdFonctions_MouseUp(1, platform::vbLeftButton);
  EXPECT_FALSE(e().lblCmdFonctions(0).Enabled());
  ASSERT_TRUE(e().FraChargeData.Visible());
  e().imaChargeDataOK_Click();
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Vous n'avez choisi aucun exercice."));
  const QStringList noms = exercicesDeLaClasse(classe());
  e().lstChargeData.setListIndex(int(noms.indexOf(QStringLiteral("abime"))));
  e().imaChargeDataOK_Click();
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Les données de cet exercice ne peuvent être chargées, car l'une "
                                                   "d'elles au moins n'est pas valide."));
  // The .prv copy is made only once an exercise has loaded; after a failure the list stays open
  // for another choice.
  EXPECT_FALSE(exists("CM1/abime.prv"));
  EXPECT_TRUE(e().FraChargeData.Visible());
  e().lstChargeData.setListIndex(int(noms.indexOf(QStringLiteral("deux"))));
  e().imaChargeDataOK_Click();
  EXPECT_EQ(read("CM1/deux.prv"), avant);
  EXPECT_EQ(e().fraNewPh.Caption(), QString::fromUtf8("Continuer l'exercice commencé. Il contient déjà 2 phrases."));
  EXPECT_EQ(e().lstPh.ListCount(), 2);
  EXPECT_TRUE(e().lblConsigneCré.Caption().startsWith(QStringLiteral("Ecrivez la phrase No 3 ")));
  écritPhrase(QStringLiteral("Nous venons."), 5, 6, QStringLiteral("venir"), false);
  EXPECT_EQ(e().txtSauve.Text(), QStringLiteral("deux"));
  // Its own name replaces it without a question.
  boxes().clearShown();
  enregistre(QStringLiteral("deux"));
  // A single box without a title, the one that confirms the save: "REMPLACER?" was not asked.
  EXPECT_EQ(titles(), QStringList{""});
  EXPECT_EQ(lisExercice(path("CM1/deux.prd"))->phrases.size(), 3u);
  // Saving doesn't renew the copy: it still holds the two sentences as loaded, while the exercise
  // now has three.
  EXPECT_EQ(read("CM1/deux.prv"), avant);
}

TEST_F(CréationExTest, TheHelpsAreReadOnceAVisitAndAMissingFileClosesTheEditor) {
  const int entrées = e().cmbAide.ListCount();
  EXPECT_EQ(entrées, 5);
  EXPECT_EQ(e().cmbAide.Text(), QString::fromUtf8("$VOIR\u00a0LES\u00a0AIDES"));
  e().imaInfoGén_Click();
  // A second activation, as when the form comes back to the front. Reading the helps again would
  // double the five entries, and resetting the form would close the information box.
  e().Form_Activate();
  EXPECT_EQ(e().cmbAide.ListCount(), entrées);
  EXPECT_TRUE(e().fraInfoGén.Visible());
  EXPECT_TRUE(boxes().shown().empty());

  QFile::remove(path(QString::fromUtf8("aidecré.pre")));
  // Opened by hand because ouvreÉditeur would clear the message this test is about.
  éditeur_ = std::make_unique<CréationEx>();
  éditeur_->Load();
  éditeur_->Form_Activate();
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Le fichier d'aides < aidecré.pre > est absent.\n\n"
                                                   "Impossible donc de créer un exercice."));
  EXPECT_FALSE(éditeur_->isLoaded());
}

TEST_F(CréationExTest, ACorrectedSentenceFindsItsAnswerAgainAndKeepsWhatWasNotCorrected) {
  e().lblCmdFonctions_MouseUp(0, platform::vbLeftButton);
  écritPhrase(QStringLiteral("Tu finis."), 3, 5, QStringLiteral("finir"), true);
  écritPhrase(QStringLiteral("Partons vite."), 0, 7, QStringLiteral("partir"), false);
  enregistre(QStringLiteral("corrige"));
  // A copy and not a reference, since the editor that owns this exercise is destroyed just below.
  const ExerciceCréé avant = e().exercice();

  ouvreÉditeur();
  e().lblCmdFonctions_MouseUp(5, platform::vbLeftButton);
  e().lstChargeData.setListIndex(0);
  e().imaChargeDataOK_Click();
  EXPECT_EQ(e().fraNewPh.Caption(), QString::fromUtf8("Choisissez la phrase à corriger."));
  // Gives the list an entry to select, so that the choice of what to correct comes before the
  // choice of a sentence.
  e().lstCorQuoi2.AddItem(QStringLiteral("x"));
  e().lstCorQuoi2.setListIndex(0);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Choisissez d'abord la phrase à corriger."));
  // The sentence retyped with its answer moved: each place is proposed in
  // turn, then none is left.
  e().lstPh.setListIndex(0);
  ASSERT_TRUE(e().fraCor2.Visible());
  e().lstCorQuoi2.setListIndex(0);
  ASSERT_TRUE(e().txtCorPh2.Visible());
  // "finis" doesn't occur in "finiras", so no place can be proposed.
  e().txtCorPh2.setText(QStringLiteral("Tu ne finiras pas."));
  e().txtCorPh2_Entrée();
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("L'ancienne sélection ne peut être trouvée dans la nouvelle phrase.\n\n"));
  // Once the outer blanks are dropped, "finis" stands at 8 and at 20. The first No moves from one
  // to the other; the second finds no further place and leaves 20 as the one Oui accepts.
  e().txtCorPh2.setText(QStringLiteral(" Oui, tu finis et tu finis. "));
  e().txtCorPh2_Entrée();
  ASSERT_TRUE(e().fraConfirmeCor2.Visible());
  EXPECT_EQ(e().txtCorPh2.SelText(), QStringLiteral("finis"));
  EXPECT_EQ(e().txtCorPh2.SelStart(), 8);
  e().lblCmdNon2_Click();
  EXPECT_EQ(e().lblConfirmeCor2.Caption(), QStringLiteral("Et maintenant?"));
  EXPECT_EQ(e().txtCorPh2.SelStart(), 20);
  boxes().clearShown();
  e().lblCmdNon2_Click();
  EXPECT_EQ(titles(), QStringList{""});
  e().lblCmdOui2_Click();
  boxes().answer(platform::vbYes);
  e().lblCmdCorOk2_Click();
  EXPECT_EQ(boxes().last().title, QStringLiteral("NOUVELLE PHRASE?"));
  const PhraseExercice& p = e().exercice().phrases[0];
  EXPECT_EQ(p.Phrase, QStringLiteral("Oui, tu finis et tu finis."));
  EXPECT_EQ(p.PosRéponse, 20);
  // The answer's letters haven't changed, so their helps and the conjugation must come through the
  // new sentence untouched.
  EXPECT_EQ(p.AidesLettres, avant.phrases[0].AidesLettres);
  EXPECT_EQ(p.Conjugaison, avant.phrases[0].Conjugaison);
  EXPECT_EQ(e().lstPh.List(0), QStringLiteral("Oui, tu finis et tu finis."));

  // An answer at the sentence's first character is a selection like any
  // other: its rule alone is corrected.
  e().lstPh.setListIndex(1);
  // Entry 0 corrects the sentence and entry 4 the rule. The "0" typed when the sentence was
  // written means no rule and is shown as an empty box.
  e().lstCorQuoi2.setListIndex(4);
  EXPECT_EQ(e().txtRègle.Text(), QString());
  e().txtRègle.setText(QStringLiteral("Nous partons."));
  e().imaRègleOK_Click();
  boxes().answer(platform::vbNo);
  e().lblCmdCorOk2_Click();
  EXPECT_EQ(e().exercice().phrases[1].Règle, QStringLiteral("Nous partons."));
  EXPECT_EQ(e().exercice().phrases[1].PosRéponse, 0);
  EXPECT_EQ(e().exercice().phrases[1].AidesLettres, avant.phrases[1].AidesLettres);
  ASSERT_TRUE(e().fraSauve.Visible());
  EXPECT_TRUE(e().lblSauve.Caption().startsWith(QString::fromUtf8("L'exercice que vous avez corrigé s'appelle < corrige >.")));
  enregistre(QStringLiteral("corrige"));
  EXPECT_EQ(*lisExercice(path("CM1/corrige.prd")), e().exercice());
  // The copy holds the exercise as it was loaded, before both corrections.
  EXPECT_EQ(*lisExercice(path("CM1/corrige.prv")), avant);
  // Nothing on screen: nothing to write back.
  boxes().clearShown();
  e().lblCmdCorOk2_Click();
  EXPECT_EQ(texts(), QStringList{"Pas de phrase."});
}

TEST_F(CréationExTest, TheMaximumOfSentencesClosesTheSentenceSteps) {
  // Set before the editor is opened again, so that this one works with a limit of two from the
  // start.
  module().choix.MaxPhrasesEx = 2;
  ouvreÉditeur();
  e().lblCmdFonctions_MouseUp(0, platform::vbLeftButton);
  écritPhrase(QStringLiteral("Tu finis."), 3, 5, QStringLiteral("finir"), true);
  // Answered Yes, but this is the second sentence of two, so the editor goes to the save box
  // instead of a third one.
  écritPhrase(QStringLiteral("Il part."), 3, 4, QStringLiteral("partir"), true);
  EXPECT_TRUE(texts().contains(
      QString::fromUtf8("Le maximum de phrases est atteint.\n\nVous allez maintenant enregistrer votre exercice.")));
  EXPECT_TRUE(e().fraSauve.Visible());
  e().lblCmdFonctions_MouseUp(0, platform::vbLeftButton);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Le maximum de phrases de cet exercice est 2.\n\nImpossible d'en "
                                                   "créer plus.\n\nPensez bien à enregistrer votre travail."));
  // Confirming a sentence directly must not get round the limit either: the count stays at two and
  // the help step stays closed.
  e().imaPhOk_Click();
  EXPECT_EQ(e().exercice().phrases.size(), 2u);
  EXPECT_FALSE(e().fraAide.Visible());
}

} // namespace
} // namespace present::test
