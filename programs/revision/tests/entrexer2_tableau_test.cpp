// The table panel of the second editor: the line made from the teacher's
// entries byte for byte, the size refusals, the question types and their
// data, the checks of "Terminé" and what the reset commands withdraw.
#include "entrexer2.h"
#include "entrexer_fixture.h"
#include "spelling.h"

#include "common/listes.h"
#include "platform/screen.h"

namespace revision::test {
namespace {

// Drives the table panel through its controls and reads back captions, message boxes, visibility
// and the stored line. Each test opens the editor with type 16 in the run state. Most then give
// the size, fill and accept the table, choose a question type and enter its data. "Terminé" checks
// those entries and validates the panel; the later click on the yellow label stores the line, and
// stores nothing once the validation is withdrawn. The three lists below are the table typed by
// pays(), and kDébut is the same table as the line holds it.
const QStringList kColonnes{"pays", "villes", "fleuves"};
const QStringList kRangées{"Afrique", "Europe", QString::fromUtf8("Amérique")};
// Cells run column by column: index = 3 * column + row. Berlin is 4, column 1 (villes) and row 1
// (Europe). The cell numbers in the tests and in the stored lines follow this order.
const QStringList kCases{"Egypte", "Hollande", QString::fromUtf8("Brésil"), "Dakar",  "Berlin",
                         QString::fromUtf8("Montréal"), "Nil", "Danube", "Amazone"};

class PanneauTableau : public EditeurTest<EntrExer2> {
protected:
  // SetUp calls this before ouvre(), so the type is already in the run state when Load reads it.
  // Set later, it would miss the opening of the panel.
  void préparer() override { état().TypeExEnCréation = 16; }

  // The texts go in raw, so a test can also pass a size that must be refused; only the click
  // judges them.
  void dimensions(const QString& colonnes, const QString& lignes) {
    é().cmbColTA.setText(colonnes);
    é().cmbLigTA.setText(lignes);
    é().imaColLigTA_Click();
  }
  // The 3 x 3 table of countries, then "Tableau OK".
  void pays() {
    // The leading blank is that of the combo's own items, " 2" to " 6".
    dimensions(" 3", " 3");
    for (int i = 0; i < 3; ++i) {
      é().txtColTA(i).setText(kColonnes[i]);
      é().txtLigTA(i).setText(kRangées[i]);
    }
    for (int k = 0; k < 9; ++k)
      é().txtCases(k).setText(kCases[k]);
    // The names and the nine cells must all be in place by now: this click refuses a table with an
    // empty box.
    é().lblCmdTableauOkTA_Click();
  }
  // That table with the type chosen.
  void tableau(int type) {
    pays();
    // The type comes after "Tableau OK", which has to accept the table first.
    é().optTypeQTA_MouseUp(type, platform::vbLeftButton);
  }
  // Enter puts the question in the list, then the clicked cell becomes its answer. The order
  // cannot be turned round: the click answers the question that is waiting.
  void question(const QString& q, int cellule) {
    entrée(é().txtQTA, q);
    é().txtCases_Click(cellule);
  }
  // "Terminé" must come first, since the label stores only a validated panel. Nothing is asserted
  // here: after a refusal no line is stored and the caller's comparison of ligne() fails.
  void stocke(const QString& consigne) {
    é().lblCmdTerminéTA_Click();
    é().txtConsigneTA.setText(consigne);
    é().lblConsigneTA_Click();
  }
  // value(0) gives an empty string when no line is stored, so a failed storing shows as a plain
  // mismatch and not as an index out of range.
  QString ligne() const { return état().ListeExercices.value(0); }
};

// Each group follows its count: 3 columns, 3 rows, 9 cells. Every field ends with the pound sign,
// so one inside an entry would shift all the fields after it. The bytes are UTF-8 and need
// fromUtf8.
const char* const kDébut = " 16£Tableau£ 3£pays£villes£fleuves£ 3£Afrique£Europe£Amérique£ 9£Egypte£Hollande£"
                           "Brésil£Dakar£Berlin£Montréal£Nil£Danube£Amazone£";

TEST_F(PanneauTableau, TheExampleTableGivesItsLineByteForByteAndTheAutosave) {
  EXPECT_TRUE(é().fraTA.Visible());
  EXPECT_EQ(common::ÉlémentsDe(é().cmbColTA), (QStringList{" 2", " 3", " 4", " 5", " 6"}));
  // Type 1 asks for no question and no cell, so "Terminé" can follow at once.
  tableau(1);
  EXPECT_EQ(é().lblConsigneTA.Caption(), QString::fromUtf8("\nLe tableau se suffit à lui-même.\n\nCliquez sur "
                                                           "<Terminé>."));
  é().lblCmdTerminéTA_Click();
  EXPECT_EQ(é().lblConsigneTA.Caption(),
            QString::fromUtf8("Vous pouvez écrire, dans la fenêtre bleu clair, une consigne pour le remplissage du "
                              "tableau.\r\n\nSi tout vous convient, cliquez sur cette fenêtre jaune.\r\nSinon, "
                              "corrigez ou annulez."));
  EXPECT_TRUE(é().txtConsigneTA.Visible());
  // An empty instruction is refused; one pasted on two lines is one line.
  é().lblConsigneTA_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Ecrivez une consigne, même minimale."));
  // The refusal stores nothing but keeps the validation: the second click on the label succeeds
  // without another "Terminé".
  EXPECT_EQ(état().NbExercices, 0);
  é().txtConsigneTA.setText(QString::fromUtf8("Complète\r\nle tableau."));
  é().lblConsigneTA_Click();
  // The carriage return and the line feed each become one blank, hence two spaces between
  // "Complète" and "le".
  const QString attendue = QString::fromUtf8(kDébut) + QString::fromUtf8(" 1£Complète  le tableau.£");
  EXPECT_EQ(ligne(), attendue);
  // The autosave holds the number of lines, then the line in code page 1252, where the pound sign
  // and each accented letter take one byte.
  EXPECT_EQ(read("résultats/CM1/temporaire.rvt"), " 1 \r\n" + platform::toCp1252(attendue) + "\r\n");
  EXPECT_TRUE(é().fraCont.Visible());
  // Storing also empties and hides the table, so the next exercise starts from nothing.
  EXPECT_FALSE(é().txtCases(0).Visible());
  EXPECT_EQ(é().txtCases(0).Text(), QString());
}

TEST_F(PanneauTableau, SizesAreCheckedColumnsFirst) {
  // Both sizes are out of range, yet a single box appears: the rows are not judged while the
  // columns are refused.
  dimensions("6.6", "9");
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Ce nombre de colonnes n'est pas autorisé.")});
  // 6.5 passes as 6 where 6.6 is refused, as when rounding to the nearest whole number with halves
  // going to the even one. The empty row count is then what is refused.
  dimensions("6.5", "");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Ce nombre de lignes n'est pas autorisé."));
  EXPECT_TRUE(é().fraColLigTA.Visible());
  dimensions("6.5", "2,5");
  EXPECT_FALSE(é().fraColLigTA.Visible());
  // Still the two earlier refusals: an accepted size raises no box.
  EXPECT_EQ(texts().size(), 2);
  // Six columns of two rows: cells 0 to 11 shown, column by column.
  EXPECT_TRUE(é().txtCases(11).Visible());
  // 6 * 2 = 12 cells, so 11 is the last one shown.
  EXPECT_FALSE(é().txtCases(12).Visible());
  EXPECT_FALSE(é().txtLigTA(2).Visible());
  // With two rows, cells 0 and 1 share the first column and cell 2 opens the second column on the
  // first row.
  EXPECT_EQ(é().txtCases(1).Left(), é().txtCases(0).Left());
  EXPECT_GT(é().txtCases(1).Top(), é().txtCases(0).Top());
  EXPECT_EQ(é().txtCases(2).Top(), é().txtCases(0).Top());
  EXPECT_GT(é().txtCases(2).Left(), é().txtCases(0).Left());
}

TEST_F(PanneauTableau, OnALargeScreenTheTableStandsUnderItsInstruction) {
  // The size is in twips, 15 to the pixel, for a screen of 1280 by 1024.
  platform::Screen::set(1280 * 15, 1024 * 15, 15);
  // SetUp loaded its editor on the default screen; a new one has to be loaded after the change to
  // be laid out for this size.
  ouvre();
  dimensions(" 6", " 6");
  const auto bas = [](const platform::Control& c) { return c.Top() + c.Height(); };
  EXPECT_GE(é().txtColTA(0).Top(), bas(é().lblConsigneTA));
  EXPECT_GE(é().txtCases(1).Top(), bas(é().txtCases(0)));
  // One unit of slack allows for rounding in the scaled positions.
  EXPECT_LE(bas(é().txtLigTA(5)), é().fraQRépTA.Top() + 1);
  EXPECT_GT(é().fraQRépTA.Height(), é().fraTypeQTA.Height());
  EXPECT_GT(é().txtCases(0).Height(), 285);   // scaled with the form
  // The options stay under the caption of their frame, at the form's scale.
  EXPECT_GT(é().fraTypeQTA.Top(), 240);
  // The screen size is shared by the whole test program; left as it is, the tests run afterwards
  // would open on the large screen.
  platform::Screen::reset();
}

TEST_F(PanneauTableau, TableauOkWantsEveryBoxAndNoSeparator) {
  dimensions(" 2", " 2");
  é().lblCmdTableauOkTA_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Il faut remplir TOUS les noms de colonnes."));
  for (int i = 0; i < 2; ++i) {
    é().txtColTA(i).setText("c");
    é().txtLigTA(i).setText("l");
  }
  // Three of the four cells are filled, so the names pass and the last cell alone causes the
  // refusal.
  for (int k = 0; k < 3; ++k)
    é().txtCases(k).setText("x");
  é().lblCmdTableauOkTA_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Il faut remplir TOUTES les cases du tableau."));
  // setText does not go through KeyPress, as with a paste, so the pound sign gets into the box and
  // "Tableau OK" has to stop it.
  é().txtCases(3).setText(QString::fromUtf8("10 £"));
  é().lblCmdTableauOkTA_Click();
  EXPECT_FALSE(é().fraQRépTA.Visible());
  // 163 is the code of the pound sign; a key set to 0 by the handler is dropped.
  int k = 163;
  é().txtCases(2).KeyPress(k);
  EXPECT_EQ(k, 0);
}

TEST_F(PanneauTableau, QuestionsWaitForTheirCellsEachCellAnsweringOnce) {
  tableau(0);
  é().lblCmdTerminéTA_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Ecrivez au moins une question dans la fenêtre verte, puis cliquez "
                                              "sur la case qui y répond."));
  question(QString::fromUtf8("Quel fleuve traverse l'Allemagne ?"), 7);
  // Cell 7 already answers the first question. The new question stays in the list without an
  // answer, so "Terminé" next finds two questions for one answer.
  question(QString::fromUtf8("Quelle ville est au Canada ?"), 7);
  EXPECT_EQ(texts().back(), QString::fromUtf8("Cet élément a déjà été utilisé."));
  // The question box stays hidden until a cell answers the question that is waiting.
  EXPECT_FALSE(é().txtQTA.Visible());
  é().lblCmdTerminéTA_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Le nombre de questions doit être égal au nombre de réponses."));
  // A free cell settles the waiting question, without the question being typed again.
  é().txtCases_Click(5);
  question("Question de trop", 0);
  EXPECT_EQ(common::ÉlémentsDe(é().lstRépTA), (QStringList{"Danube", QString::fromUtf8("Montréal"), "Egypte"}));
  // A double click removes a question with its answer and its cell.
  é().lstQTA.setListIndex(2);
  é().lstQTA_DblClick();
  é().lstQTA_MouseUp();   // the release that ends the double click
  EXPECT_EQ(é().lstNoTA.ListCount(), 2);
  // The release must not load a question for correction after the double click has removed one.
  EXPECT_EQ(é().txtQTA.Text(), QString());
  // A click on a question corrects it, its cell kept.
  é().lstQTA.setListIndex(1);
  int touche = 'x';
  é().txtQTA_KeyPress(touche);
  é().lstQTA_MouseUp();
  entrée(é().txtQTA, QString::fromUtf8("Quelle ville est au Québec ?"));
  stocke("Clique sur la bonne case.");
  // Type 0, two questions, then each question with its cell: 7 = 3 * 2 + 1 is Danube, 5 = 3 * 1 +
  // 2 is Montréal. The corrected question keeps its 5.
  EXPECT_EQ(ligne(), QString::fromUtf8(kDébut) +
                         QString::fromUtf8(" 0£ 2£Quel fleuve traverse l'Allemagne ?£ 7£Quelle ville est au Québec ?£"
                                           " 5£Clique sur la bonne case.£"));
}

TEST_F(PanneauTableau, ChosenCellsAreListedOnceInTheOrderOfTheClicks) {
  tableau(2);
  é().txtCases_Click(4);   // "Toutes les cases" ticked: nothing chosen
  EXPECT_TRUE(é().txtCases(4).Enabled());
  é().chkTtesCasesTA.setValue(platform::CheckBox::vbUnchecked);
  EXPECT_TRUE(é().lblCmdAnnulerTA.Visible());
  é().lblCmdTerminéTA_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Aucune case n'est choisie.\n\nCliquez sur les cases dont l'élève "
                                              "devra réécrire le contenu, ou cochez <Toutes les cases>."));
  é().txtCases_Click(4);
  // A second click on a chosen cell adds nothing: the caption counts 2 cells after three clicks.
  é().txtCases_Click(4);
  é().txtCases_Click(1);
  EXPECT_FALSE(é().txtCases(4).Enabled());
  é().lblCmdTerminéTA_Click();
  // Section 1 is the second line of the caption, between its first two line feeds.
  EXPECT_EQ(é().lblConsigneTA.Caption().section(u'\n', 1, 1),
            QString::fromUtf8("L'élève devra écrire le contenu de  2 cases."));
  // A single blank is accepted as an instruction, where an empty box is refused.
  é().txtConsigneTA.setText(" ");
  é().lblConsigneTA_Click();
  // Type 2, 0 for the unticked box, 2 cells, then 4 before 1: the numbers keep the order of the
  // clicks and are not sorted.
  EXPECT_EQ(ligne(), QString::fromUtf8(kDébut) + QString::fromUtf8(" 2£ 0£ 2£ 4£ 1£ £"));
}

TEST_F(PanneauTableau, RecheckingAllCellsWritesNoCellNumbers) {
  tableau(2);
  é().chkTtesCasesTA.setValue(platform::CheckBox::vbUnchecked);
  é().txtCases_Click(3);
  é().chkTtesCasesTA.setValue(platform::CheckBox::vbChecked);
  // Ticking the box again leaves the earlier choice marked on the table, but the line ignores it.
  EXPECT_FALSE(é().txtCases(3).Enabled());
  stocke("Ecris.");
  // After the 1 the instruction follows directly, with neither count nor cells. A reader of the
  // line has to test this field before going on.
  EXPECT_EQ(ligne(), QString::fromUtf8(kDébut) + QString::fromUtf8(" 2£ 1£Ecris.£"));
}

TEST_F(PanneauTableau, TypeFourWantsAtLeastOneCell) {
  tableau(4);
  é().lblCmdTerminéTA_Click();
  EXPECT_EQ(texts().back(),
            QString::fromUtf8("Aucune case n'est choisie.\n\nCliquez sur les cases que l'élève devra trouver."));
  é().txtCases_Click(8);
  é().txtCases_Click(0);
  é().lblCmdAnnulerTA_Click();   // every choice undone
  EXPECT_TRUE(é().txtCases(8).Enabled());
  é().txtCases_Click(6);
  stocke("Trouve.");
  // Only the cell clicked after the cancel is counted. Unlike type 2, there is no field for all
  // cells before the count.
  EXPECT_EQ(ligne(), QString::fromUtf8(kDébut) + QString::fromUtf8(" 4£ 1£ 6£Trouve.£"));
}

TEST_F(PanneauTableau, AbbreviationsAreGivenForEveryName) {
  tableau(3);
  é().chkRépExactesTA.setValue(platform::CheckBox::vbUnchecked);
  // Column names first, then row names: six in all, and the abbreviations must follow the same
  // order.
  EXPECT_EQ(common::ÉlémentsDe(é().lstQTA), kColonnes + kRangées);
  const QStringList abréviations{"pay", "vil", "fleu", "Afri", "Euro", QString::fromUtf8("Amér")};
  // Stops one short of the six names, so that "Terminé" finds "Amérique" without its abbreviation.
  for (int i = 0; i < 5; ++i) {
    é().lstQTA.setListIndex(i);
    é().lstQTA_MouseUp();
    entrée(é().txtQTA, abréviations[i]);
  }
  é().lblCmdTerminéTA_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("La liste des abréviations n'est pas entièrement remplie."));
  é().lstQTA.setListIndex(5);
  é().lstQTA_MouseUp();
  entrée(é().txtQTA, abréviations[5]);
  // Correcting an abbreviation from its own list.
  é().lstRépTA.setListIndex(0);
  entrée(é().txtQTA, "pa");
  stocke("Nomme.");
  // Type 3, 0 for the unticked box, six abbreviations; "pa" has replaced "pay" in the first place.
  EXPECT_EQ(ligne(), QString::fromUtf8(kDébut) + QString::fromUtf8(" 3£ 0£ 6£pa£vil£fleu£Afri£Euro£Amér£Nomme.£"));
}

TEST_F(PanneauTableau, TheResetCommandsWithdrawTheValidation) {
  tableau(1);
  é().lblCmdTerminéTA_Click();
  // Without a validation here, the checks on its withdrawal would pass for nothing.
  ASSERT_TRUE(é().panneauValidé());
  é().lblCmdAnnulerListTA_Click();
  EXPECT_FALSE(é().panneauValidé());
  EXPECT_EQ(é().txtCases(0).Text(), QString());
  EXPECT_TRUE(é().txtCases(0).Visible());   // the layout stays
  EXPECT_TRUE(é().fraTypeQTA.Visible());
  EXPECT_FALSE(é().fraQRépTA.Visible());
  é().lblConsigneTA_Click();
  EXPECT_EQ(état().NbExercices, 0);

  tableau(1);
  é().lblCmdTerminéTA_Click();
  é().lblCmdRefaireTA_Click();
  EXPECT_FALSE(é().panneauValidé());
  // This command goes back further than the previous one: the boxes disappear and the size has to
  // be given again.
  EXPECT_FALSE(é().txtCases(0).Visible());
  EXPECT_TRUE(é().fraColLigTA.Visible());
  // The instruction is filled in, so the withdrawn validation alone can be what stops the storing.
  é().txtConsigneTA.setText("Consigne");
  é().lblConsigneTA_Click();
  EXPECT_EQ(état().NbExercices, 0);
}

TEST_F(PanneauTableau, ACellEmptiedAfterTerminéIsNotStored) {
  tableau(1);
  é().lblCmdTerminéTA_Click();
  // The cell changes after the checks of "Terminé", so the label has to check the table again
  // before it writes the line.
  é().txtCases(4).setText({});
  é().txtConsigneTA.setText("Complète.");
  é().lblConsigneTA_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Il faut remplir TOUTES les cases du tableau."));
  EXPECT_EQ(état().NbExercices, 0);
  EXPECT_FALSE(é().panneauValidé());
}

TEST_F(PanneauTableau, ARightClickExplainsATypeWithoutChoosingIt) {
  // Two types are chosen and reset, each by a different command, so that a type left over from
  // before would show in the checks below.
  tableau(0);
  é().lblCmdRefaireTA_Click();
  tableau(1);
  é().lblCmdAnnulerListTA_Click();
  pays();
  é().optTypeQTA_MouseUp(4, platform::vbRightButton);
  EXPECT_EQ(titles().back(), "Ecrire le contenu de certaines cases");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Imaginez un tableau de nombres. Certaines cases sont remplies.\n\n"
                                              "L'élève devra remplir les cases vides en se servant des données "
                                              "contenues dans les cases remplies."));
  EXPECT_TRUE(é().fraTypeQTA.Visible());
  // No type is chosen after the right click, so "Terminé" stays out of reach.
  EXPECT_FALSE(é().lblCmdTerminéTA.Enabled());
}

TEST_F(PanneauTableau, TheExampleShowsTheTableLockedUntilANewTable) {
  // The second pass shows the example over a panel already filled and locked.
  for (int fois = 0; fois < 2; ++fois) {
    boxes().answer(platform::vbYes);
    é().lblCmdVoirEx.Click();
  }
  EXPECT_EQ(é().txtColTA(2).Text(), "fleuves");
  EXPECT_EQ(é().txtLigTA(2).Text(), QString::fromUtf8("Amérique"));
  EXPECT_EQ(é().txtCases(5).Text(), QString::fromUtf8("Montréal"));
  EXPECT_FALSE(é().txtColTA(3).Visible());
  EXPECT_TRUE(é().txtCases(8).Locked());
  EXPECT_FALSE(é().fraColLigTA.Visible());
  EXPECT_FALSE(é().fraQRépTA.Visible());
  EXPECT_FALSE(é().lblCmdTableauOkTA.Enabled());
  EXPECT_FALSE(é().lblCmdTerminéTA.Enabled());
  EXPECT_TRUE(é().lblCmdRefaireTA.Enabled());
  EXPECT_EQ(é().lblCommEx.Caption(), QString::fromUtf8("\nCliquez sur <Refaire le tableau> pour écrire vos données."));
  é().lblCmdRefaireTA_Click();
  EXPECT_FALSE(é().txtCases(0).Visible());
  // The lock has to go with the example, or the teacher could not type in the new table.
  EXPECT_FALSE(é().txtCases(0).Locked());
  EXPECT_FALSE(é().lblCommEx.Visible());
  EXPECT_TRUE(é().fraColLigTA.Visible());
}

TEST_F(PanneauTableau, QuittingAsksThenHidesThePanel) {
  tableau(0);
  question("Q", 1);
  // Answers are queued before the click that raises the question, since the box takes its answer
  // while the click is being handled.
  boxes().answer(platform::vbNo);
  é().lblCmdQuitterTA_Click();
  EXPECT_TRUE(é().fraTA.Visible());
  EXPECT_EQ(texts().back(), QString::fromUtf8("Etes-vous sûr(e) de vouloir quitter < Création de Tableau >?\n\nSi "
                                              "vous cliquez sur < OUI >, vous allez perdre les données de < Création "
                                              "de Tableau >."));
  boxes().answer(platform::vbYes);
  é().lblCmdQuitterTA_Click();
  EXPECT_FALSE(é().fraTA.Visible());
  EXPECT_EQ(é().lstQTA.ListCount(), 0);
}

TEST_F(PanneauTableau, ItsTextsAreSpeltRight) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "no French dictionary";
  QStringList textes{é().lblExplicExer.Caption(), é().lblConsigneTA.Caption(), é().lblColLigTA.Caption()};
  pays();
  textes << é().lblConsigneTA.Caption();
  for (int type = 0; type < 5; ++type) {
    // The right click comes first, for the title and text of the explanation; the left click then
    // gives the caption of the chosen type.
    é().optTypeQTA_MouseUp(type, platform::vbRightButton);
    textes << titles().back() << é().optTypeQTA(type).Caption();
    é().optTypeQTA_MouseUp(type, platform::vbLeftButton);
    textes << é().lblConsigneTA.Caption();
    if (type == 2) {
      é().chkTtesCasesTA.setValue(platform::CheckBox::vbUnchecked);
      textes << é().lblConsigneTA.Caption();
    }
    if (type == 3) {
      é().chkRépExactesTA.setValue(platform::CheckBox::vbUnchecked);
      textes << é().lblConsigneTA.Caption();
    }
    // Types that still need data answer with a refusal here. Its text is not lost: texts() is
    // added to the list at the end.
    é().lblCmdTerminéTA_Click();
    textes << é().lblConsigneTA.Caption();
    // Empties the panel so that the next type starts from a freshly accepted table.
    é().lblCmdAnnulerListTA_Click();
    pays();
  }
  é().imaInfoTA.Click();
  // "No" keeps the panel open, because the example is shown on it next.
  boxes().answer(platform::vbNo);
  é().lblCmdQuitterTA_Click();
  boxes().answer(platform::vbYes);
  é().lblCmdVoirEx.Click();
  textes << texts() << é().lblCommEx.Caption();
  // Capitals without their accents and "Click" stand as the teacher has
  // always read them.
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes, {"Click", "Ecrire", "Ecrivez", "Etes-vous"}),
            QStringList{});
}

} // namespace
} // namespace revision::test
