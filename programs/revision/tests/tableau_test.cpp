// The table player: the cells numbered column by column, its five question
// types, the places it refuses twice, the font pictures' floor, and the
// lines it cannot play.
#include "joueur_fixture.h"
#include "tableau.h"

#include "platform/surface.h"

namespace revision::test {
namespace {

// Plays table exercises from lines of data and checks the cells, messages, printed pieces and
// counts for question types 0 to 4. table supplies a fixed grid of three columns and two rows, and
// a test adds only the part that sets the question type. Answers are given by clicking cells or
// names, by choosing in the list, or by typing through tape. Wrong answers are counted too, so the
// final totals depend on each step taken before them.
const QString kInvalide = QString::fromUtf8("Les données de cet exercice ne sont pas valides.\n\n"
                                            "Impossible de te le présenter.");
// Types 2, 3 and 4 refuse with these words; type 1 has a slightly different sentence.
const QString kDéjà = QString::fromUtf8("Cette case est déjà remplie.");

// Three columns, two rows; cell k is column k / 2, row k % 2.
QString table(const QString& question) {
  // After the exercise number and title come the columns, the rows and the cells, each list led by
  // its length. Cell 3, "chant", is in column 3 / 2 = 1, mardi, and row 3 % 2 = 1, soir. The
  // question part goes between the cells and the closing instruction.
  return QString::fromUtf8(" 16£Tableau£ 3£lundi£mardi£jeudi£ 2£matin£soir£ 6£judo£piano£danse£chant£foot£"
                           "dessin£") +
         question + QString::fromUtf8("Complète.£");
}

class JoueurTableau : public JoueurTest {
protected:
  Tableau& joueTableau(const QString& question) {
    // The bytes are kept in a member because constData only points into them: a temporary would be
    // gone once this method returned.
    ligne_ = table(question).toUtf8();
    return joue<Tableau>(ligne_.constData(), 16);
  }
  static void tape(Tableau& j, const QString& texte) {
    j.txtRép.setText(texte);
    // 13 is the ENTER key. The handler takes the key by reference, so it needs a variable.
    int entrée = 13;
    j.txtRép_KeyPress(entrée);
  }
  // A hidden text is drawn in the colour of its background. Its caption stays readable to the
  // code, and the tests use that to type the right answers.
  static bool caché(const platform::Label& l) { return l.ForeColor() == l.BackColor(); }
  QByteArray ligne_;
};

TEST_F(JoueurTableau, CellsAreNumberedColumnByColumnUnderTheirNames) {
  Tableau& j = joueTableau(QString::fromUtf8(" 0£ 1£Le chant ?£ 3£"));
  EXPECT_EQ(j.Caption(), "Tableau");
  ASSERT_EQ(j.lblCases.Count(), 6);
  EXPECT_EQ(j.lblCases(3).Caption(), "chant");
  EXPECT_DOUBLE_EQ(j.lblCases(3).Left(), j.lblColonnes(1).Left());
  EXPECT_DOUBLE_EQ(j.lblCases(3).Top(), j.lblLignes(1).Top());
  EXPECT_DOUBLE_EQ(j.lblLignes(0).Top(), j.lblColonnes(0).Top() + j.lblColonnes(0).Height());
  // A quarter of the width: three columns plus one for the names of the rows.
  EXPECT_DOUBLE_EQ(j.lblColonnes(0).Width(), j.lblConsigne.Width() / 4);
  EXPECT_EQ(j.lblColonnes(2).BackColor(), platform::QBColor(2));
  EXPECT_EQ(j.lblLignes(1).BackColor(), platform::QBColor(4));
  for (int k = 0; k < 6; ++k)
    EXPECT_TRUE(caché(j.lblCases(k)));
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("Complète.\n\nDans le cadre jaune, apparaît la première question.\n\nTu répondras en "
                              "cliquant sur la case blanche qui doit contenir la réponse."));
  EXPECT_EQ(j.lblQ.Caption(), "Le chant ?");
  EXPECT_TRUE(j.lblQ.Visible());
  EXPECT_EQ(pièces(), QStringList({"6 Tableau :", "2     ", QString::fromUtf8("  Complète.    "), "      "}));
}

TEST_F(JoueurTableau, Type0AWrongCellNamesTheExpectedOneAndTwoQuestionsMayShareACell) {
  // Type 0 with two questions, each followed by its cell. Both expect cell 3, so a cell already
  // uncovered must still accept a click.
  Tableau& j = joueTableau(QString::fromUtf8(" 0£ 2£Le chant ?£ 3£Mardi soir ?£ 3£"));
  j.lblCases_Click(0);
  // The piece names the place that was expected, mardi - soir, but the content of the cell
  // clicked, in capitals.
  EXPECT_EQ(pièces().last(), QString::fromUtf8("4         mardi - soir - Réponse : JUDO >> faux"));
  j.lblCases_Click(3);
  EXPECT_EQ(pièces().last(), QString::fromUtf8("3         mardi - soir - Réponse : chant >> : exact"));
  EXPECT_FALSE(caché(j.lblCases(3)));
  EXPECT_EQ(j.lblQ.Caption(), "Mardi soir ?");
  j.lblCases_Click(3);
  ASSERT_TRUE(j.Fini());
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nTu as répondu à toutes les questions.\n\nClique ici pour continuer."));
  for (int k = 0; k < 6; ++k)
    EXPECT_FALSE(caché(j.lblCases(k)));
  EXPECT_FALSE(j.imaStop.Visible());
  EXPECT_FALSE(j.lblQ.Visible());
  EXPECT_EQ(pièces().last(), kSéparation.chopped(1));
  EXPECT_EQ(compte(), (std::array<int, 3>{3, 2, 1}));
  // After the end a click changes no count.
  j.lblCases_Click(1);
  EXPECT_EQ(compte(), (std::array<int, 3>{3, 2, 1}));
}

TEST_F(JoueurTableau, Type1EachElementOfTheListGoesInItsCell) {
  Tableau& j = joueTableau(QString::fromUtf8(" 1£"));
  ASSERT_TRUE(j.lstChoixRép.Visible());
  EXPECT_TRUE(j.imaDblFl.Visible());
  EXPECT_EQ(j.lstChoixRép.ListCount(), 6);
  EXPECT_EQ(j.lstChoixRép.List(0), "chant");   // sorted
  // A click without a choice is judged as an empty answer, and is the first of the two wrong ones
  // in the final count.
  j.lblCases_Click(0);   // nothing chosen yet
  EXPECT_EQ(pièces().last(), QString::fromUtf8("4         lundi - matin - Réponse :  >> faux"));
  const QStringList ordre = {"chant", "danse", "dessin", "foot", "judo", "piano"};
  // The cell of each word in ordre: "chant" is in 3, "danse" in 2.
  const int cellule[] = {3, 2, 5, 4, 0, 1};
  for (int e = 0; e < 6; ++e) {
    const int i = [&] {
      for (int r = 0; r < j.lstChoixRép.ListCount(); ++r)
        if (j.lstChoixRép.List(r) == ordre[e])
          return r;
      return -1;
    }();
    j.lstChoixRép.setListIndex(i);
    // Cell 3 already holds "chant", so it is refused with a box and not counted. Cell 0 is still
    // free, so "danse" there is the second wrong answer.
    if (e == 1) {
      j.lblCases_Click(3);
      EXPECT_EQ(boxes().last().text, QString::fromUtf8("Cette case a déjà été remplie."));
      j.lblCases_Click(0);
      EXPECT_EQ(pièces().last(), QString::fromUtf8("4         lundi - matin - Réponse : DANSE >> faux"));
    }
    j.lblCases_Click(cellule[e]);
    // A placed word leaves an empty row instead of being removed, so the other rows keep their
    // places.
    EXPECT_EQ(j.lstChoixRép.List(i), "");
  }
  ASSERT_TRUE(j.Fini());
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nTu as rempli toutes les cases.\n\nClique ici pour continuer."));
  EXPECT_EQ(compte(), (std::array<int, 3>{8, 6, 2}));
  // The double arrow: one more column and a smaller font, then back.
  const double taille = j.lstChoixRép.FontSize();
  // Button 1 adds a column and takes two points off the font; button 2 undoes both.
  j.imaDblFl_MouseUp(1);
  EXPECT_EQ(j.lstChoixRép.Columns(), 4);
  EXPECT_EQ(j.lstChoixRép.FontSize(), taille - 2);
  j.imaDblFl_MouseUp(2);
  EXPECT_EQ(j.lstChoixRép.Columns(), 3);
  EXPECT_EQ(j.lstChoixRép.FontSize(), taille);
}

TEST_F(JoueurTableau, Type2AndType4TypedCells) {
  {
    SCOPED_TRACE("type 2, every cell, picked by the pupil");
    // After the type, 1 asks for the whole table; 0 would be followed by a number of cells and
    // their list.
    Tableau& j = joueTableau(QString::fromUtf8(" 2£ 1£"));
    EXPECT_TRUE(j.lblConsigne.Caption().endsWith(QString::fromUtf8(
        "Clique sur la case blanche que tu veux remplir.\n\nDans la case rouge qui apparaît, écris ce qu'il faut "
        "et valide avec ENTREE")));
    EXPECT_FALSE(j.txtRép.Visible());
    j.lblCases_Click(4);
    ASSERT_TRUE(j.txtRép.Visible());
    EXPECT_DOUBLE_EQ(j.txtRép.Left(), j.lblCases(4).Left());
    // "fo" is contained in "foot", so a box tells the pupil so, but the answer still counts as
    // wrong. "rugby" has nothing in common and brings no box.
    tape(j, "fo");
    EXPECT_EQ(boxes().last().text, QString::fromUtf8("Ta réponse est une partie de la réponse attendue."));
    EXPECT_EQ(pièces().last(), QString::fromUtf8("4         jeudi - matin - Réponse : FO >> faux"));
    boxes().clearShown();
    tape(j, "rugby");
    EXPECT_TRUE(boxes().shown().empty());
    EXPECT_TRUE(j.txtRép.Visible());
    // Blanks around the answer are dropped. Only a right answer closes the box; after the two
    // wrong ones it stayed open on the same cell.
    tape(j, " foot ");
    EXPECT_FALSE(j.txtRép.Visible());
    EXPECT_FALSE(caché(j.lblCases(4)));
    j.lblCases_Click(4);
    EXPECT_EQ(boxes().last().text, kDéjà);
    for (int k : {0, 1, 2, 3, 5}) {
      j.lblCases_Click(k);
      tape(j, j.lblCases(k).Caption());
    }
    ASSERT_TRUE(j.Fini());
    EXPECT_EQ(j.lblConsigne.Caption(),
              QString::fromUtf8("\nTu as rempli toutes les cases demandées.\n\nClique ici pour continuer."));
    // Six cells right, plus "fo" and "rugby" wrong.
    EXPECT_EQ(compte(), (std::array<int, 3>{8, 6, 2}));
  }
  {
    SCOPED_TRACE("type 2, chosen cells in the teacher's order");
    // Two chosen cells, 5 and then 1. The player goes from one to the next by itself, and a click
    // cannot change the order.
    Tableau& j = joueTableau(QString::fromUtf8(" 2£ 0£ 2£ 5£ 1£"));
    EXPECT_TRUE(j.lblConsigne.Caption().endsWith(
        QString::fromUtf8("Ecris ce qu'il faut dans la case rouge.\n\nValide avec ENTREE.")));
    EXPECT_EQ(j.courante(), 5);
    j.lblCases_Click(1);   // the order is the teacher's
    EXPECT_EQ(j.courante(), 5);
    tape(j, "dessin");
    EXPECT_EQ(j.courante(), 1);
    EXPECT_TRUE(j.txtRép.Visible());
    tape(j, "piano");
    EXPECT_TRUE(j.Fini());
  }
  {
    SCOPED_TRACE("type 4, the other cells shown");
    // Type 4 gives its number of cells directly, here two: 2 and 4. Only these are hidden.
    Tableau& j = joueTableau(QString::fromUtf8(" 4£ 2£ 2£ 4£"));
    EXPECT_EQ(j.courante(), 2);
    EXPECT_TRUE(j.txtRép.Visible());
    EXPECT_TRUE(caché(j.lblCases(2)));
    EXPECT_FALSE(caché(j.lblCases(0)));
    j.lblCases_Click(0);
    EXPECT_EQ(boxes().last().text, kDéjà);
    // Unlike the chosen cells of type 2, the pupil may leave cell 2 and start with cell 4.
    j.lblCases_Click(4);
    tape(j, "foot");
    tape(j, "x");   // the box is hidden: no cell is under way
    j.lblCases_Click(2);
    tape(j, "danse");
    ASSERT_TRUE(j.Fini());
    EXPECT_EQ(compte(), (std::array<int, 3>{2, 2, 0}));
  }
}

TEST_F(JoueurTableau, Type3NamesAreTypedExactlyOrByTheirStem) {
  {
    SCOPED_TRACE("stems");
    // 0 asks for stems, and the five that follow are those of the three columns and then of the
    // two rows.
    Tableau& j = joueTableau(QString::fromUtf8(" 3£ 0£ 5£lun£mar£jeu£mat£soi£"));
    EXPECT_TRUE(caché(j.lblColonnes(0)));
    EXPECT_TRUE(caché(j.lblLignes(1)));
    EXPECT_FALSE(caché(j.lblCases(0)));
    j.lblColonnes_Click(1);
    EXPECT_DOUBLE_EQ(j.txtRép.Left(), j.lblColonnes(1).Left());
    // The stem "mar" must appear in the same case: "MARDI" is wrong, while "le mardi" is accepted
    // because the stem may stand anywhere in the answer.
    tape(j, "MARDI");
    EXPECT_EQ(pièces().last(), QString::fromUtf8("4         MARDI >> faux"));
    tape(j, "le mardi");
    EXPECT_EQ(pièces().last(), QString::fromUtf8("3         le mardi >> : accepté"));
    EXPECT_FALSE(caché(j.lblColonnes(1)));
    j.lblColonnes_Click(1);
    EXPECT_EQ(boxes().last().text, kDéjà);
    // The four names left after mardi, true meaning a column. With "MARDI" wrong they bring the
    // total to six answers, five of them right.
    const std::pair<bool, int> restes[] = {{true, 0}, {true, 2}, {false, 0}, {false, 1}};
    for (const auto& [colonne, i] : restes) {
      colonne ? j.lblColonnes_Click(i) : j.lblLignes_Click(i);
      tape(j, (colonne ? j.lblColonnes(i) : j.lblLignes(i)).Caption());
    }
    ASSERT_TRUE(j.Fini());
    EXPECT_EQ(compte(), (std::array<int, 3>{6, 5, 1}));
  }
  {
    SCOPED_TRACE("exact");
    // 1 asks for the exact name, so the capital of "Matin" is enough to make it wrong.
    Tableau& j = joueTableau(QString::fromUtf8(" 3£ 1£"));
    j.lblLignes_Click(0);
    tape(j, "Matin");
    EXPECT_EQ(pièces().last(), QString::fromUtf8("4         MATIN >> faux"));
    tape(j, "matin");
    EXPECT_EQ(pièces().last(), QString::fromUtf8("3         matin >> : accepté"));
    j.lblCases_Click(0);   // cells take no click in this type
    EXPECT_FALSE(j.txtRép.Visible());
  }
}

TEST_F(JoueurTableau, TheFontPicturesStopAtTenPoints) {
  Tableau& j = joueTableau(QString::fromUtf8(" 1£"));
  // At 8 these labels are already under the floor: a step down must raise them to 10 instead of
  // giving 7, and the next step up then gives 11.
  for (platform::Label* l : {&j.lblColonnes(0), &j.lblLignes(1), &j.lblCases(5)})
    l->setFontSize(8);
  j.imaPolMoins.Click();
  for (platform::Label* l : {&j.lblColonnes(2), &j.lblLignes(1), &j.lblCases(5)})
    EXPECT_EQ(l->FontSize(), 10);
  j.imaPolPlus.Click();
  EXPECT_EQ(j.lblCases(3).FontSize(), 11);
  j.imaPolPlus.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(j.lblInfoBoutons.Caption(), "Augmenter la taille des lettres");
  EXPECT_TRUE(j.lblInfoBoutons.Visible());
  j.Form_MouseMove(0, 0, 1, 1);
  EXPECT_FALSE(j.lblInfoBoutons.Visible());
}

TEST_F(JoueurTableau, ALineItCannotPlayIsInvalidData) {
  // Each line breaks one rule. Six cells are numbered 0 to 5, so 6 is outside; five names need
  // five stems, not two; a table of one column is refused even when it is complete; and the last
  // line announces four cells but gives three.
  const struct {
    const char* nom;
    QString ligne;
  } cas[] = {
      {"type 5", table(QString::fromUtf8(" 5£"))},
      {"answer cell outside", table(QString::fromUtf8(" 0£ 1£Q ?£ 6£"))},
      {"no question", table(QString::fromUtf8(" 0£ 0£"))},
      {"chosen cell negative", table(QString::fromUtf8(" 4£ 1£ -1£"))},
      {"no chosen cell", table(QString::fromUtf8(" 2£ 0£ 0£"))},
      {"stems missing", table(QString::fromUtf8(" 3£ 0£ 2£a£b£"))},
      {"one column", QString::fromUtf8(" 16£Tableau£ 1£a£ 2£x£y£ 2£1£2£ 1£C£")},
      {"cells missing", QString::fromUtf8(" 16£Tableau£ 2£a£b£ 2£x£y£ 4£1£2£3£")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    boxes().clearShown();
    // Held in a variable so that the pointer given to joue stays valid during the checks.
    const QByteArray l = c.ligne.toUtf8();
    Tableau& j = joue<Tableau>(l.constData(), 16);
    ASSERT_FALSE(boxes().shown().empty());
    EXPECT_EQ(boxes().last().text, kInvalide);
    EXPECT_FALSE(j.isLoaded());
  }
}

} // namespace
} // namespace revision::test
