// The associating and selecting panels of the second editor: their lines
// made from the teacher's entries byte for byte, the categories and the
// choices picked with the mouse, the refusals, the examples and the
// clearing buttons that withdraw the validation.
#include "entrexer2.h"
#include "entrexer_fixture.h"
#include "paramname.h"
#include "revision_fixture.h"
#include "spelling.h"

#include "common/listes.h"
#include "platform/clock.h"
#include "platform/textcodec.h"

namespace revision::test {
namespace {

// Drives two panels of the EntrExer2 form through é(), with TypeExEnCréation choosing which one
// opens: 14 shows fraAS and 15 shows fraSE. The helpers fill the boxes and replay mouse
// selections; the tests then click the end button, which validates, and the instruction label,
// which stores the exercise in état(). That order matters, since a label click without a
// validation stores nothing. Stored lines are compared whole with the kLigne constants, and the
// messages shown are read back with texts() and titles(). The parameterised fixtures at the end
// run the same checks over both panels.
QString u8(const char* s) { return QString::fromUtf8(s); }

const char* const kConsigneAS = "Quelle est la nature des mots soulignés?";
const char* const kTexteAS = "Le vieux village n'abrite plus que quelques personnes âgées.";
// The fields are closed by £, and the counts carry a leading blank: " 3" categories, then " 2"
// elements, these given as word, category and place. Places count from 1 and have no blank: in "Le
// vieux village" the v of vieux is character 4 and village starts at 10. The 1 after the text is
// the marking option.
const char* const kLigneAS =
    " 14£Associer£Quelle est la nature des mots soulignés?£Le vieux village n'abrite plus que quelques personnes "
    "âgées.£1£ 3£noms£verbes£adjectifs£ 2£vieux£adjectifs£4£village£noms£10£";

const char* const kConsigneSE = "Avec la souris, sélectionne les groupes sujets des phrases ci-dessous.";
const char* const kTexteSE =
    "Le vieux village n'abrite plus que quelques personnes âgées. Les autres habitants sont partis à la ville. Mais "
    "ils reviennent au village pendant les vacances.";
// Here the count of answers follows the text directly, then come pairs of answer and place. The
// first sentence has 60 characters and a blank follows it, so "Les autres habitants" stands at 62;
// "ils" comes at 112.
const char* const kLigneSE =
    " 15£Sélectionner£Avec la souris, sélectionne les groupes sujets des phrases ci-dessous.£Le vieux village "
    "n'abrite plus que quelques personnes âgées. Les autres habitants sont partis à la ville. Mais ils reviennent au "
    "village pendant les vacances.£ 3£Le vieux village£1£Les autres habitants£62£ils£112£";

const char* const kValidé = "\nSi tout vous convient, cliquez sur cette fenêtre jaune.\r\nSinon, corrigez ou annulez.";

// The mouse released after the selection of the given text, its
// occurrence after the given start.
void sélectionne(platform::TextBox& boîte, const QString& choisi, int après = 0) {
  // indexOf counts from 0 and the stored places from 1, so a selection starting at 3 is stored as
  // 4. It gives -1 for a text it does not find, so choisi must stand in the box at or after the
  // start given.
  boîte.setSelStart(int(boîte.Text().indexOf(choisi, après)));
  boîte.setSelLength(int(choisi.size()));
  // The panel takes the selection when the button is released, so start and length have to be set
  // before this call.
  boîte.MouseUp(platform::vbLeftButton, 0, 1, 1);
}

// The flash of the instruction label waits on the clock.
void horlogeQuiAvance() { platform::Clock::setFake(platform::Clock::Date(), 36000, 0.05f); }

// The row is chosen first because the click handler works on the current row of the list.
void cliqueLigne(platform::ListBox& l, int i) {
  l.setListIndex(i);
  l.Click();
}

// Fixture of the associating panel. Its lists run in parallel: row i of lstElemAS, lstPosMotsAS
// and lstRépAS describes one element, while row i of lstCodeAS is the arrow facing row i of
// lstCatAS.
class AssocierTest : public EditeurTest<EntrExer2> {
protected:
  void préparer() override {
    horlogeQuiAvance();
    état().TypeExEnCréation = 14;
  }

  // The click stands for the teacher going to the category box, a move that also lays out the text
  // in txtPhAS, as ThePlacesFollowTheLayoutOfTheText shows. The text must therefore be in place
  // before this helper is called.
  void catégories(const QStringList& noms) {
    é().txtCatAS.Click();
    for (const QString& n : noms)
      entrée(é().txtCatAS, n);
  }
  // The element of the list given the category.
  void associe(int élément, int catégorie) {
    // The element comes before the arrow: an arrow clicked with no element chosen brings a message
    // and associates nothing.
    cliqueLigne(é().lstElemAS, élément);
    cliqueLigne(é().lstCodeAS, catégorie);
  }
  // Builds the entries behind kLigneAS. Elements take their rows in the order they are selected,
  // so vieux is row 0 and village row 1; associe(0, 2) gives vieux the third category, adjectifs,
  // and associe(1, 0) gives village the first, noms.
  void exemple() {
    entrée(é().txtConsigneAS, u8(kConsigneAS));
    entrée(é().txtPhAS, u8(kTexteAS));
    catégories({"noms", "verbes", "adjectifs"});
    sélectionne(é().txtPhAS, "vieux");
    sélectionne(é().txtPhAS, "village");
    associe(0, 2);
    associe(1, 0);
  }
  // The category held by each element, in the order of lstElemAS and not in that of the
  // categories.
  QStringList données() { return common::ÉlémentsDe(é().lstRépAS); }
};

TEST_F(AssocierTest, TheEntriesGiveTheirLineAndTheAutosave) {
  EXPECT_TRUE(é().fraAS.Visible());
  EXPECT_FALSE(é().lblCmdTerminéAS.Enabled());
  EXPECT_EQ(é().lblConsigneAS.Caption(),
            u8("\n1- Dans la fenêtre bleue, écrivez la consigne de travail pour l'élève, et ENTREE.\n2- Dans la "
               "fenêtre jaune, écrivez vos données et ENTREE.\n3- Dans la fenêtre verte, vous écrirez les catégories "
               "souhaitées.\n... et après, on verra."));
  exemple();
  // One arrow faces each of the three categories. The extra parentheses keep the commas of the
  // braces from being read as separate arguments of the macro.
  EXPECT_EQ(common::ÉlémentsDe(é().lstCodeAS), (QStringList{"<<<", "<<<", "<<<"}));
  EXPECT_EQ(é().lblConsigneAS.BackColor(), platform::QBColor(12));
  EXPECT_EQ(données(), (QStringList{"adjectifs", "noms"}));
  é().lblConsigneAS.Click();   // not validated: nothing stored
  EXPECT_EQ(état().NbExercices, 0);
  // Validating shows no message when the entries are complete; it changes the caption of the
  // label, and the next click on that label stores the exercise.
  é().lblCmdTerminéAS.Click();
  EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
  EXPECT_EQ(é().lblConsigneAS.Caption(), u8(kValidé));
  é().lblConsigneAS.Click();
  ASSERT_EQ(état().NbExercices, 1);
  EXPECT_EQ(état().ListeExercices[0], u8(kLigneAS));
  // The autosave starts with the number of exercises, written with a blank on both sides, then
  // gives one line per exercise, with CR LF at the ends. It is decoded from code page 1252 before
  // the comparison, since £ and the accented letters are single bytes there.
  EXPECT_EQ(platform::fromCp1252(read("résultats/CM1/temporaire.rvt")), " 1 \r\n" + u8(kLigneAS) + "\r\n");
  EXPECT_TRUE(é().fraCont.Visible());
  EXPECT_FALSE(é().fraAS.Visible());
  // Storing empties the panel, so that the next exercise does not inherit these elements.
  EXPECT_EQ(é().lstElemAS.ListCount(), 0);
}

TEST_F(AssocierTest, ACorrectedCategoryFollowsInItsElementsAndARemovedOneLeavesThemWithout) {
  entrée(é().txtPhAS, "Le chat noir dort.");
  catégories({"nom", "verbes", "adjectifs"});
  sélectionne(é().txtPhAS, "chat");
  sélectionne(é().txtPhAS, "noir");
  associe(0, 0);
  associe(1, 2);
  é().lstCatAS.setListIndex(0);
  // Releasing the button on a category copies it to the box and makes the next entry replace that
  // row instead of adding one.
  é().lstCatAS.MouseUp(platform::vbLeftButton, 0, 1, 1);
  EXPECT_EQ(é().txtCatAS.Text(), "nom");
  entrée(é().txtCatAS, "noms");
  EXPECT_EQ(common::ÉlémentsDe(é().lstCatAS), (QStringList{"noms", "verbes", "adjectifs"}));
  // The answers hold the name of the category, not its row, so the correction of "nom" has to be
  // carried into lstRépAS as well; otherwise chat would keep a category that no longer exists.
  EXPECT_EQ(données(), (QStringList{"noms", "adjectifs"}));
  é().lstCatAS.setListIndex(2);
  é().lstCatAS.DblClick();
  EXPECT_EQ(common::ÉlémentsDe(é().lstCodeAS), (QStringList{"<<<", "<<<"}));
  // The element that loses its category keeps its row with a blank in it. Dropping the row would
  // shift the answers after it against lstElemAS and lstPosMotsAS.
  EXPECT_EQ(données(), (QStringList{"noms", " "}));
  // The next category typed is added, not put in place of one.
  entrée(é().txtCatAS, "adjectifs");
  EXPECT_EQ(common::ÉlémentsDe(é().lstCatAS), (QStringList{"noms", "verbes", "adjectifs"}));
}

TEST_F(AssocierTest, AnArrowBeforeAnElementIsExplainedAndTheSameArrowServesTwice) {
  entrée(é().txtPhAS, "Le chat et le loup.");
  catégories({"noms"});
  cliqueLigne(é().lstCodeAS, 0);
  EXPECT_EQ(texts().back(), u8("Choisissez d'abord un élément dans la liste bleu clair.\n\nPuis cliquez sur un des "
                               "<<< qui fait face à la catégorie voulue."));
  sélectionne(é().txtPhAS, "chat");
  sélectionne(é().txtPhAS, "loup");
  associe(0, 0);
  associe(1, 0);
  EXPECT_EQ(données(), (QStringList{"noms", "noms"}));
  // The count is still the one message from the arrow clicked too early: using arrow 0 for the
  // second element raised no objection.
  EXPECT_EQ(texts().size(), 1);
  é().lstElemAS.setListIndex(0);
  é().lstElemAS.DblClick();
  EXPECT_EQ(common::ÉlémentsDe(é().lstElemAS), QStringList{"loup"});
  // Removing an element takes its row out of the three parallel lists. What remains is loup with
  // its own place: "Le chat et le " has 14 characters, so loup starts at 15.
  EXPECT_EQ(common::ÉlémentsDe(é().lstPosMotsAS), QStringList{"15"});
  EXPECT_EQ(données(), QStringList{"noms"});
}

// The teacher picks on a text typed on two lines, then lays it out: the
// places follow the text that is stored.
TEST_F(AssocierTest, ThePlacesFollowTheLayoutOfTheText) {
  entrée(é().txtConsigneAS, "Range.");
  é().txtPhAS.setText(QStringLiteral("  Le chat\r\ndort."));
  é().txtPhAS.Click();
  catégories({"noms", "verbes"});
  // The layout removes the blanks at the start and turns the line break into one blank.
  EXPECT_EQ(é().txtPhAS.Text(), "Le chat dort.");
  é().txtPhAS.Click();   // the text forgets it was laid out
  // The broken text is put back so that the selection is made before the layout. A selection made
  // on a text already laid out would not show whether places are moved.
  é().txtPhAS.setText(QStringLiteral("Le chat\r\ndort."));
  sélectionne(é().txtPhAS, "dort");
  // CR and LF count as two characters in the box: "Le chat" ends at 7, the break takes 8 and 9,
  // and dort starts at 10.
  EXPECT_EQ(common::ÉlémentsDe(é().lstPosMotsAS), QStringList{"10"});
  é().imaMiseEnPageAS.Click();
  EXPECT_EQ(é().txtPhAS.Text(), "Le chat dort.");
  // The break has become one blank, at 8, so the place recorded earlier drops from 10 to 9.
  // Without that shift the stored place would point at the o of dort.
  EXPECT_EQ(common::ÉlémentsDe(é().lstPosMotsAS), QStringList{"9"});
  associe(0, 1);
  é().lblCmdTerminéAS.Click();
  é().lblConsigneAS.Click();
  EXPECT_EQ(état().ListeExercices[0], u8(" 14£Associer£Range.£Le chat dort.£1£ 2£noms£verbes£ 1£dort£verbes£9£"));
}

TEST_F(AssocierTest, TheGreenMarkingAndTheClearingButtonsWithdrawingTheValidation) {
  exemple();
  // Option 1 is written as 2 in the line. It is chosen once here and still holds after both
  // clearing buttons, since the line stored at the end carries the 2.
  é().optParamAS(1).setValue(true);
  é().lblCmdTerminéAS.Click();
  ASSERT_TRUE(é().panneauValidé());
  é().lblCmdAnnulerListAS.Click();
  // Clearing the lists withdraws the validation but leaves the text in its box. Were the
  // validation kept, the label click below would store an exercise without categories or elements.
  EXPECT_FALSE(é().panneauValidé());
  EXPECT_EQ(é().txtPhAS.Text(), u8(kTexteAS));
  EXPECT_EQ(é().lstCatAS.ListCount(), 0);
  é().lblConsigneAS.Click();
  EXPECT_EQ(état().NbExercices, 0);
  exemple();
  é().lblCmdTerminéAS.Click();
  // This button clears more than the one above: the instruction goes too, which is why exemple()
  // has to fill the whole panel again before the last validation.
  é().lblCmdAnnulerAS.Click();
  EXPECT_FALSE(é().panneauValidé());
  EXPECT_EQ(é().txtConsigneAS.Text(), "");
  exemple();
  é().lblCmdTerminéAS.Click();
  é().lblConsigneAS.Click();
  // The search text includes the end of the sentence, so the replacement can touch nothing but the
  // marking field.
  EXPECT_EQ(état().ListeExercices[0], u8(kLigneAS).replace(u8("âgées.£1£"), u8("âgées.£2£")));
}

TEST_F(AssocierTest, TheExampleFillsThePanelAndStoresNothing) {
  exemple();
  // The panel is validated first to check that loading the example cancels it: the label click
  // further down must not store the example under the earlier validation.
  é().lblCmdTerminéAS.Click();
  // The example is loaded twice to show that it replaces what is there. If it were added instead,
  // the headings and the words would appear two times. The yes has to be given before the click
  // that opens the box.
  for (int fois = 0; fois < 2; ++fois) {
    boxes().answer(platform::vbYes);
    é().lblCmdVoirEx.Click();
  }
  EXPECT_EQ(é().txtPhAS.Text(),
            u8("ICI LA PHRASE :\r\nLe vieux village n'abrite plus que quelques personnes âgées."));
  EXPECT_EQ(common::ÉlémentsDe(é().lstCatAS), (QStringList{"ICI LES CATEGORIES", "noms", "verbes", "adjectifs"}));
  EXPECT_EQ(common::ÉlémentsDe(é().lstElemAS),
            (QStringList{"ICI LES MOTS ", "vieux", "village", "abrite", "personnes", u8("âgées")}));
  // The example is for reading: data frame, end button and list clearing are all locked, and the
  // button that clears everything is the way back to an empty panel.
  EXPECT_FALSE(é().fraDonnéesAS.Enabled());
  EXPECT_FALSE(é().lblCmdTerminéAS.Enabled());
  EXPECT_FALSE(é().lblCmdAnnulerListAS.Enabled());
  EXPECT_EQ(é().lblCommEx.Caption(), u8("\nCliquez sur <Annuler tout> pour écrire vos données."));
  é().lblConsigneAS.Click();
  EXPECT_EQ(état().NbExercices, 0);
  é().lblCmdAnnulerAS.Click();
  EXPECT_TRUE(é().fraDonnéesAS.Enabled());
  EXPECT_FALSE(é().lblCommEx.Visible());
  EXPECT_EQ(é().lstCatAS.ListCount(), 0);
}

TEST_F(AssocierTest, QuitterAsksThenLeavesOnlyTheReturnPicture) {
  exemple();
  boxes().answer(platform::vbNo);
  é().lblCmdQuitterAS.Click();
  EXPECT_EQ(texts().back(), u8("Etes-vous sûr(e) de vouloir quitter < Création de Associer >?\n\nSi vous cliquez "
                               "sur < OUI >, vous allez perdre les données de < Création de Associer >."));
  // After a no the panel must stay open; the yes that follows closes it and empties its lists.
  EXPECT_TRUE(é().fraAS.Visible());
  boxes().answer(platform::vbYes);
  é().lblCmdQuitterAS.Click();
  EXPECT_FALSE(é().fraAS.Visible());
  EXPECT_FALSE(é().lblCmdVoirEx.Visible());
  EXPECT_EQ(é().lstElemAS.ListCount(), 0);
}

TEST_F(AssocierTest, TheInfoPicturesAndTheLayoutHint) {
  é().imaInfoAS.Click();
  é().ImaInfoAS2.Click();
  // The titles come in the order of the clicks, which also tells which picture opened which box.
  EXPECT_EQ(titles(), (QStringList{"CAS PARTICULIERS", "PLUS D'INFOS"}));
  EXPECT_EQ(texts(),
            (QStringList{u8("1- bleu clair : ce sont 2 mots. bleu#clair sera considéré comme 1 seul mot.\n2- l'éclair : "
                            "ce sont 2 mots. l%éclair sera considéré comme 1 mot.\n3- viendras-tu : considéré comme 1 "
                            "mot composé. viendras -tu (avec un espace) : 2 mots.\nDans le travail de l'élève, les # "
                            "et % redeviendront un espace et une apostrophe.\n\nPour supprimer une réponse, "
                            "double-cliquez dessus.\n\nSi vous corrigez une catégorie violette, elle est aussi "
                            "corrigée dans la colonne bleu clair."),
                         u8(">  Si vous avez importé un texte, sa mise en page DOIT ETRE REFAITE.\nUtilisez la "
                            "commande <Mise en page automatique>.")}));
  é().imaMiseEnPageAS.MouseMove(0, 0, 1, 1);
  EXPECT_TRUE(é().lblMiseEnPageAS.Visible());
  EXPECT_EQ(é().lblMiseEnPageAS.Caption(), "  Mise en page automatique  ");
  // The hint ends exactly where the picture begins, so it does not cover the picture it explains.
  EXPECT_EQ(é().lblMiseEnPageAS.Left() + é().lblMiseEnPageAS.Width(), é().imaMiseEnPageAS.Left());
  // No event tells that the mouse has left the picture; the hint goes away when the mouse moves
  // over another control, here the label.
  é().lblConsigneAS.MouseMove(0, 0, 1, 1);
  EXPECT_FALSE(é().lblMiseEnPageAS.Visible());
}

class SélectionnerTest : public EditeurTest<EntrExer2> {
protected:
  void préparer() override { état().TypeExEnCréation = 15; }
  // The boxes of this panel need no ENTREE, so plain setText is enough. The second selection takes
  // a blank on either side on purpose: it starts at character 61, and the trimmed answer must be
  // stored at 62.
  void exemple() {
    é().txtConsigneSE.setText(u8(kConsigneSE));
    é().txtPhSE.setText(u8(kTexteSE));
    sélectionne(é().txtPhSE, "Le vieux village");
    sélectionne(é().txtPhSE, " Les autres habitants ");
    sélectionne(é().txtPhSE, "ils");
  }
};

TEST_F(SélectionnerTest, TheEntriesGiveTheirLineAndTheAutosave) {
  EXPECT_TRUE(é().fraSE.Visible());
  EXPECT_FALSE(é().lblCmdTerminéSE.Enabled());
  EXPECT_EQ(é().lblConsigneSE.Caption(),
            u8("\n1- Dans la fenêtre bleue, écrivez la consigne de travail pour l'élève.\n2- Dans la fenêtre jaune, "
               "écrivez vos données (phrase, texte, nombres, etc...\n3- Dans la fenêtre jaune, sélectionnez à la "
               "souris les réponses que l'élève devra trouver."));
  exemple();
  // The answers are there but not validated, so the label must not store them yet.
  é().lblConsigneSE.Click();
  EXPECT_EQ(état().NbExercices, 0);
  é().lblCmdTerminéSE.Click();
  EXPECT_EQ(é().lblConsigneSE.Caption(), u8(kValidé));
  é().lblConsigneSE.Click();
  ASSERT_EQ(état().NbExercices, 1);
  EXPECT_EQ(état().ListeExercices[0], u8(kLigneSE));
  EXPECT_EQ(platform::fromCp1252(read("résultats/CM1/temporaire.rvt")), " 1 \r\n" + u8(kLigneSE) + "\r\n");
  EXPECT_TRUE(é().fraCont.Visible());
  EXPECT_EQ(é().lstRépSE.ListCount(), 0);
}

TEST_F(SélectionnerTest, ASelectionIsTrimmedAndTakenOncePerPlace) {
  é().txtPhSE.setText(QStringLiteral("Paris. Je vais le village. Je vois le village."));
  // The trimming drops the full stop along with the blank: "Paris. " gives Paris. In the next
  // selection the leading blank goes too, and the place moves from 15 to 16.
  sélectionne(é().txtPhSE, "Paris. ");
  sélectionne(é().txtPhSE, " le village.");
  // The search starts at 20, past the first "le village", and finds the second at 35, stored as
  // 36. The same words at another place count as a new answer.
  sélectionne(é().txtPhSE, "le village", 20);
  // A blank trims to nothing: no answer is added and no message appears.
  sélectionne(é().txtPhSE, " ");
  EXPECT_TRUE(texts().isEmpty());
  // Without its full stop this is the answer already held at place 16. Duplicates are thus judged
  // after trimming, by words and place together.
  sélectionne(é().txtPhSE, "le village.");
  EXPECT_EQ(titles().back(), "ATTENTION");
  EXPECT_EQ(texts().back(), u8("Cette sélection a déjà été faite."));
  EXPECT_EQ(common::ÉlémentsDe(é().lstRépSE), (QStringList{"Paris", "le village", "le village"}));
  EXPECT_EQ(common::ÉlémentsDe(é().lstPosMotsSE), (QStringList{"1", "16", "36"}));
  EXPECT_TRUE(é().lblCmdTerminéSE.Enabled());
  é().lstRépSE.setListIndex(1);
  é().lstRépSE.DblClick();
  EXPECT_EQ(common::ÉlémentsDe(é().lstPosMotsSE), (QStringList{"1", "36"}));
}

// Typed on several lines, the text is stored with a blank for each
// character of a line break: the places still point at the answers, also
// after the automatic layout.
TEST_F(SélectionnerTest, ThePlacesPointIntoTheStoredText) {
  é().txtConsigneSE.setText(QStringLiteral("Trouve\r\nles verbes."));
  é().txtPhSE.setText(QStringLiteral("Le chat\r\ndort. Il\r\nronfle."));
  // dort starts at 10 in the box and stays at 10 in the stored text, because CR and LF each give
  // one blank.
  sélectionne(é().txtPhSE, "dort");
  é().lblCmdTerminéSE.Click();
  é().lblConsigneSE.Click();
  EXPECT_EQ(état().ListeExercices[0],
            u8(" 15£Sélectionner£Trouve  les verbes.£Le chat  dort. Il  ronfle.£ 1£dort£10£"));
  // The same session goes on and the panel is opened again, so the next exercise is stored at
  // index 1.
  é().lblCmdCont_Click();
  ouvre();
  é().txtConsigneSE.setText(QStringLiteral("Trouve."));
  é().txtPhSE.setText(QStringLiteral("Le chat\r\ndort. Il\r\nronfle."));
  sélectionne(é().txtPhSE, "ronfle");
  // Two line breaks stand before ronfle. It starts at 20 when selected, and the layout turns each
  // break into a single blank, which brings it to 18.
  é().imaMiseEnPageSE.Click();
  é().lblCmdTerminéSE.Click();
  é().lblConsigneSE.Click();
  EXPECT_EQ(état().ListeExercices[1], u8(" 15£Sélectionner£Trouve.£Le chat dort. Il ronfle.£ 1£ronfle£18£"));
}

TEST_F(SélectionnerTest, TheExampleLocksThePanelAndTheClearingButtonsWithdrawTheValidation) {
  exemple();
  é().lblCmdTerminéSE.Click();
  ASSERT_TRUE(é().panneauValidé());
  é().lblCmdAnnulerListSE.Click();
  EXPECT_FALSE(é().panneauValidé());
  // With the answers gone there is nothing to validate, so the end button goes off again while the
  // text stays.
  EXPECT_FALSE(é().lblCmdTerminéSE.Enabled());
  EXPECT_EQ(é().txtPhSE.Text(), u8(kTexteSE));
  exemple();
  é().lblCmdTerminéSE.Click();
  for (int fois = 0; fois < 2; ++fois) {
    boxes().answer(platform::vbYes);
    é().lblCmdVoirEx.Click();
  }
  EXPECT_FALSE(é().panneauValidé());
  // The answers of the example are the ones exemple() selects, so the heading in the first row is
  // what tells that the list was replaced and not merely kept.
  EXPECT_EQ(common::ÉlémentsDe(é().lstRépSE),
            (QStringList{"ICI LES REPONSES", "Le vieux village", "Les autres habitants", "ils"}));
  EXPECT_EQ(é().txtConsigneSE.Text(), u8("ICI LA CONSIGNE :\r\n") + u8(kConsigneSE));
  EXPECT_EQ(é().txtPhSE.Text(), u8("ICI LA PHRASE :\r\n") + u8(kTexteSE));
  EXPECT_FALSE(é().fraDonnéesSE.Enabled());
  EXPECT_FALSE(é().lblCmdTerminéSE.Enabled());
  EXPECT_FALSE(é().lblCmdAnnulerListSE.Enabled());
  é().lblConsigneSE.Click();
  EXPECT_EQ(état().NbExercices, 0);
  é().lblCmdAnnulerSE.Click();
  EXPECT_TRUE(é().fraDonnéesSE.Enabled());
  EXPECT_EQ(é().lstRépSE.ListCount(), 0);
}

TEST_F(SélectionnerTest, TheInfoPicturesAndQuitter) {
  é().imaInfoSE.Click();
  é().ImaInfo2SE.Click();
  EXPECT_EQ(titles(), (QStringList{"PLUS D'INFOS", "PLUS D'INFOS"}));
  EXPECT_EQ(texts(), (QStringList{u8("Pour supprimer une réponse de la liste violette, double-cliquez dessus."),
                                  u8(">  Si vous avez importé un texte, sa mise en page DOIT ETRE REFAITE.\nUtilisez "
                                     "la commande <Mise en page automatique>.")}));
  exemple();
  boxes().answer(platform::vbYes);
  é().lblCmdQuitterSE.Click();
  EXPECT_EQ(texts().back(), u8("Etes-vous sûr(e) de vouloir quitter < Création de Sélectionner >?\n\nSi vous "
                               "cliquez sur < OUI >, vous allez perdre les données de < Création de Sélectionner >."));
  EXPECT_FALSE(é().fraSE.Visible());
  EXPECT_FALSE(é().lblExplicExer.Visible());
  EXPECT_EQ(é().lstRépSE.ListCount(), 0);
}

// "£" has no escape in the lines: no box of the two panels lets it through,
// typed or pasted.
struct Livre {
  const char* nom;
  int type;
  platform::TextBox EntrExer2::*boîte;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Livre. It prints
// the name instead of the raw bytes of the struct.
void PrintTo(const Livre& l, std::ostream* os) { *os << l.nom; }

class LivreRefusé : public EditeurTest<EntrExer2>, public testing::WithParamInterface<Livre> {
protected:
  void préparer() override {
    horlogeQuiAvance();
    état().TypeExEnCréation = int16_t(GetParam().type);
  }
};

TEST_P(LivreRefusé, EveryBoxRefusesThePound) {
  platform::TextBox& boîte = é().*GetParam().boîte;
  // 163 is the code of £ in Latin-1 and code page 1252. The handler takes the key by reference and
  // sets it to 0 to swallow it.
  int k = 163;
  boîte.KeyPress(k);
  EXPECT_EQ(k, 0);
  // The panel is filled with entries that would validate, so that the £ added below is the one
  // reason left for a refusal.
  if (GetParam().type == 14) {
    entrée(é().txtConsigneAS, "Range.");
    entrée(é().txtPhAS, "Le chat dort.");
    entrée(é().txtCatAS, "noms");
    sélectionne(é().txtPhAS, "chat");
    cliqueLigne(é().lstElemAS, 0);
    cliqueLigne(é().lstCodeAS, 0);
  } else {
    é().txtConsigneSE.setText(QStringLiteral("Trouve."));
    é().txtPhSE.setText(QStringLiteral("Le chat dort."));
    sélectionne(é().txtPhSE, "chat");
  }
  // Setting the text goes round KeyPress as pasting does, so the refusal has to come from the
  // later check.
  boîte.setText(boîte.Text() + kLivre);
  // A category is checked when it is entered, not by the end button. The count of 1 shows that the
  // refused one was not added beside noms.
  if (&boîte == &é().txtCatAS) {
    entrée(é().txtCatAS, é().txtCatAS.Text());
    EXPECT_EQ(é().lstCatAS.ListCount(), 1);
  } else {
    (GetParam().type == 14 ? é().lblCmdTerminéAS : é().lblCmdTerminéSE).Click();
  }
  EXPECT_EQ(texts().back(),
            u8("Le signe « £ » ne peut pas être utilisé dans un exercice.\n\nEnlevez-le de votre texte."));
  EXPECT_FALSE(é().panneauValidé());
}

// The names become part of the test names, where GoogleTest accepts ASCII letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EntrExer2, LivreRefusé,
                         testing::Values(Livre{"ConsigneAS", 14, &EntrExer2::txtConsigneAS},
                                         Livre{"PhAS", 14, &EntrExer2::txtPhAS},
                                         Livre{"CatAS", 14, &EntrExer2::txtCatAS},
                                         Livre{"ConsigneSE", 15, &EntrExer2::txtConsigneSE},
                                         Livre{"PhSE", 15, &EntrExer2::txtPhSE}),
                         testing_support::ParamName());

// Each control of the panels inside its frame: a real screen shows a frame
// cut where a box reaches past it.
class PanneauEntier : public EditeurTest<EntrExer2>, public testing::WithParamInterface<int> {
protected:
  void préparer() override {
    horlogeQuiAvance();
    état().TypeExEnCréation = int16_t(GetParam());
  }
};

TEST_P(PanneauEntier, EveryControlStaysInsideItsFrame) {
  const platform::Control* panneau = GetParam() == 14 ? &é().fraAS : &é().fraSE;
  // Climbs from a control through its containers until it meets the panel, so controls in nested
  // frames are found too; reaching the top without meeting it gives false.
  const auto dansLePanneau = [panneau](const platform::Control* c) {
    for (; c; c = c->container())
      if (c == panneau)
        return true;
    return false;
  };
  for (const platform::Control* c : é().Controls()) {
    // The walk starts from the container and not from the control, so the panel itself is not
    // measured. A control without a container has no frame to stay in.
    const platform::Control* cadre = c->container();
    if (!cadre || !dansLePanneau(cadre) || !c->Visible())
      continue;
    // Left and Top are counted from the container, so the far edge is compared with the size of
    // the nearest frame and not with that of the whole panel.
    EXPECT_LE(c->Left() + c->Width(), cadre->Width()) << c->Name().toStdString();
    EXPECT_LE(c->Top() + c->Height(), cadre->Height()) << c->Name().toStdString();
  }
}

// The teacher reads every text of the panels: the steps, the explanation,
// the boxes of the pictures, the example and its comment.
TEST_P(PanneauEntier, ItsTextsAreSpeltRight) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "no French dictionary";
  const bool associer = GetParam() == 14;
  QStringList textes{é().lblExplicExer.Caption(), (associer ? é().lblConsigneAS : é().lblConsigneSE).Caption()};
  if (associer) {
    // Entering a category changes the steps shown in the label, so its caption is collected a
    // second time.
    entrée(é().txtCatAS, "noms");
    textes << é().lblConsigneAS.Caption();
    é().imaInfoAS.Click();
    é().ImaInfoAS2.Click();
  } else {
    é().imaInfoSE.Click();
    é().ImaInfo2SE.Click();
  }
  boxes().answer(platform::vbYes);
  é().lblCmdVoirEx.Click();
  // texts() is read after all the clicks, so it brings the two information boxes and the question
  // asked before the example together.
  textes << texts() << é().lblCommEx.Caption();
  if (associer)
    textes << é().txtConsigneAS.Text() << é().txtPhAS.Text();
  else
    textes << é().txtConsigneSE.Text() << é().txtPhSE.Text();
  // Comparing with an empty list makes a failure print the misspelt words themselves.
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(EntrExer2, PanneauEntier, testing::Values(14, 15),
                         [](const testing::TestParamInfo<int>& i) {
                           // The accent is left out because test names must be plain ASCII.
                           return std::string(i.param == 14 ? "Associer" : "Selectionner");
                         });

} // namespace
} // namespace revision::test
