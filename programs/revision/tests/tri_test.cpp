// The sorting player: a pick is judged by the row it came from (item or
// intruder), a right placement moves the item, a wrong one leaves it
// chosen, "Terminé" ends only once every item is placed and then writes
// nothing more, and a line it cannot hold is invalid data.
#include "joueur_fixture.h"
#include "tri.h"

#include "platform/surface.h"

namespace revision::test {
namespace {

// After the number and the title: the number of categories, then for each its name, its number of
// items and the items; then the number of intruders and the intruders; last the order mode, where
// 1 gives the sorted list.
constexpr char kLigne[] = " 11£Tri£ 2£animaux£ 2£chat£lapin£fruits£ 2£pomme£poire£ 1£vélo£ 1£";

const QString kInvalide = QString::fromUtf8("Les données de cet exercice ne sont pas valides.\n\n"
                                            "Impossible de te le présenter.");

class JoueurTri : public JoueurTest {
protected:
  Tri& joueTri(const char* ligne = kLigne) { return joue<Tri>(ligne, 11); }
  // Picks the `n`-th row (from 0) that shows `texte` in the big list.
  static void choisis(Tri& j, const QString& texte, int n = 0) {
    // The list is asked of the player, so the same helper serves the sorted and the shuffled list.
    platform::ListBox& l = j.grandeListe();
    // The count n goes down on matching rows alone, since the text is compared first: n = 1 picks
    // the second row with that text. Emptied rows can be picked with an empty text.
    for (int r = 0; r < l.ListCount(); ++r)
      if (l.List(r) == texte && n-- == 0) {
        l.setListIndex(r);   // the list's click
        return;
      }
    // Reached when no row matched. The failure is recorded but does not stop the test.
    ADD_FAILURE() << "no row " << texte.toStdString();
  }
  static QStringList lignes(const platform::ListBox& l) {
    QStringList t;
    for (int r = 0; r < l.ListCount(); ++r)
      t << l.List(r);
    return t;
  }
};

TEST_F(JoueurTri, AtLoadTheMixedListTheColumnsAndTheFirstItems) {
  Tri& j = joueTri();
  EXPECT_EQ(j.Caption(), "Tri");
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nLa liste jaune contient des éléments mélangés.\n"
                              "Choisis-en un et clique sur l'étiquette verte qui lui correspond.\n"
                              "Quand tu auras fini de trier la liste jaune, tu cliqueras sur < Terminé >\n"
                              "ATTENTION : il y a des intrus."));
  EXPECT_TRUE(j.lstTtTri.Visible());
  EXPECT_FALSE(j.lstTtTriAléa.Visible());
  // Items of both categories and the intruder stand together in alphabetical order, with nothing
  // to tell the intruder apart.
  EXPECT_EQ(lignes(j.lstTtTri), QStringList({"chat", "lapin", "poire", "pomme", QString::fromUtf8("vélo")}));
  ASSERT_EQ(j.lblTri.Count(), 2);
  EXPECT_EQ(j.lblTri(0).Caption(), "animaux");
  EXPECT_EQ(j.lblTri(1).Caption(), "fruits");
  // Two columns share the width; the big list spans them.
  EXPECT_DOUBLE_EQ(j.shaTri(1).Left() - j.shaTri(0).Left(), j.shaTri(0).Width());
  EXPECT_DOUBLE_EQ(j.lstTtTri.Width(), 2 * j.shaTri(0).Width());
  EXPECT_DOUBLE_EQ(j.lstTtTri.Top() + j.lstTtTri.Height(), j.imaStop.Top());
  EXPECT_EQ(pièces(), QStringList({"6 Tri :", "2     "}));
}

TEST_F(JoueurTri, PicksAndPlacementsAreJudgedAndCounted) {
  Tri& j = joueTri();
  // An intruder is judged as soon as it is picked, without a click on a column. An item is judged
  // when it is placed.
  choisis(j, QString::fromUtf8("vélo"));
  EXPECT_EQ(pièces().last(), QString::fromUtf8("4         vélo >> Intrus : faux"));
  EXPECT_EQ(j.lblAppréciation.Caption(), "Tu as choisi un intrus.");
  EXPECT_TRUE(j.lblAppréciation.Visible());
  // This click is not counted, but it does take away the message about the intruder.
  j.lblTri_Click(0);   // nothing chosen after an intruder
  EXPECT_EQ(compte(), (std::array<int, 3>{1, 0, 1}));
  EXPECT_FALSE(j.lblAppréciation.Visible());

  choisis(j, "chat");
  j.lblTri_Click(1);
  EXPECT_EQ(pièces().last(), "4         chat >> fruits : faux");
  EXPECT_EQ(j.lblAppréciation.Caption(), QString::fromUtf8("Tu n'as pas placé cet élément dans la bonne colonne."));
  // The wrong placement left "chat" chosen, so it can be placed again without a new pick. The
  // second click finds nothing chosen and adds no row and no count.
  j.lblTri_Click(0);   // still chosen
  j.lblTri_Click(0);   // placed once only
  EXPECT_EQ(pièces().last(), "3         chat >> animaux : juste");
  EXPECT_EQ(lignes(j.lstTri(0)), QStringList{"chat"});
  // A placed item leaves an empty row instead of being removed, so the rows after it keep their
  // numbers.
  EXPECT_EQ(lignes(j.lstTtTri), QStringList({"", "lapin", "poire", "pomme", QString::fromUtf8("vélo")}));
  EXPECT_EQ(j.lstTtTri.ListIndex(), -1);   // the emptied row no longer shows as chosen
  EXPECT_FALSE(j.lstTtTri.Selected(0));
  // Three judgements: "vélo" picked, wrong; "chat" in fruits, wrong; "chat" in animaux, right.
  EXPECT_EQ(compte(), (std::array<int, 3>{3, 1, 2}));
  choisis(j, "");   // an emptied row chooses nothing
  j.lblTri_Click(0);
  EXPECT_EQ(compte(), (std::array<int, 3>{3, 1, 2}));
}

TEST_F(JoueurTri, TerminéTooEarlyCountsTheItemsLeftThenEndsOnceAndOnlyOnce) {
  Tri& j = joueTri();
  // A null element means no placement before the click, and a null message means no click on
  // "Terminé" at that step. The count goes 4, 3, then 1, where the word turns singular; the
  // intruder is not among the items left.
  const struct {
    const char* élément;
    int catégorie;
    const char* reste;
  } pas[] = {{nullptr, 0, "Il reste encore  4 éléments à trouver."},
             {"chat", 0, "Il reste encore  3 éléments à trouver."},
             {"lapin", 0, nullptr},
             {"pomme", 1, "Il reste encore  1 élément à trouver."},
             {"poire", 1, nullptr}};
  int faux = 0;
  for (const auto& p : pas) {
    if (p.élément) {
      choisis(j, QString::fromUtf8(p.élément));
      j.lblTri_Click(p.catégorie);
    }
    if (p.reste) {
      j.lblCmdTerminéTri_Click();
      ++faux;
      EXPECT_EQ(pièces().last(), QString::fromUtf8("4         Terminé trop tôt : faux"));
      EXPECT_EQ(j.lblAppréciation.Caption(), QString::fromUtf8(p.reste));
      EXPECT_FALSE(j.Fini());
    }
  }
  // Four right placements and three early clicks, each early click counting as a wrong answer: 7,
  // 4, 3.
  EXPECT_EQ(compte(), (std::array<int, 3>{4 + faux, 4, faux}));
  // Kept to show that ending the exercise changes the instruction's text but not its colour.
  const QColor couleur = j.lblConsigne.BackColor();
  j.lblCmdTerminéTri_Click();
  ASSERT_TRUE(j.Fini());
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nTu as trié tous les éléments possibles.\n\nClique ICI pour continuer."));
  EXPECT_EQ(j.lblConsigne.BackColor(), couleur);
  EXPECT_FALSE(j.imaStop.Visible());
  // The whole record is kept, since further clicks on "Terminé" must leave it exactly as it is.
  const QStringList fin = pièces();
  EXPECT_EQ(fin.last(), kSéparation.chopped(1));
  j.lblCmdTerminéTri_Click();
  j.lblCmdTerminéTri_Click();
  EXPECT_EQ(pièces(), fin);
  // Under the pointer the finished instruction turns light red, and stays.
  j.lblConsigne.MouseMove(0, 0, 10, 10);
  j.Form_MouseMove(0, 0, 10, 10);
  EXPECT_EQ(j.lblConsigne.BackColor(), platform::QBColor(12));
}

TEST_F(JoueurTri, EachRowIsJudgedByWhereItCameFrom) {
  // "rose" is an item of "fleurs" and an intruder; "lys" stands in both
  // categories.
  Tri& j = joueTri(" 11£Tri£ 2£fleurs£ 2£rose£lys£blanc£ 1£lys£ 1£rose£ 1£");
  const QStringList rangées = lignes(j.lstTtTri);
  // Equal texts are not merged: "lys" and "rose" each have two rows, and the item "rose" stands
  // before the intruder.
  EXPECT_EQ(rangées, QStringList({"lys", "lys", "rose", "rose"}));
  choisis(j, "rose", 0);
  j.lblTri_Click(0);
  choisis(j, "rose");   // the intruder's row, now the only "rose"
  EXPECT_EQ(pièces().last(), "4         rose >> Intrus : faux");
  // The first "lys" came from fleurs and the second from blanc. Placing them in that order makes
  // both right, because a row is judged by its own origin and not by its text.
  choisis(j, "lys", 0);
  j.lblTri_Click(0);
  choisis(j, "lys");
  j.lblTri_Click(1);
  // Four judgements: "rose" and both "lys" placed right, and the intruder "rose" wrong.
  EXPECT_EQ(compte(), (std::array<int, 3>{4, 3, 1}));
  // The intruder's row still shows its text, but only items hold back the end.
  j.lblCmdTerminéTri_Click();
  EXPECT_TRUE(j.Fini());
}

TEST_F(JoueurTri, TheOrderModeDecidesWhichListShows) {
  // This line stops after the intruders: without an order mode the list is sorted, as with 1. The
  // sort puts "âne" before "midi", so it does not go by character codes.
  Tri& sans = joueTri(" 11£Tri£ 2£a£ 2£zèbre£âne£b£ 1£midi£ 1£soir£");
  EXPECT_EQ(lignes(sans.lstTtTri), QStringList({QString::fromUtf8("âne"), "midi", "soir", QString::fromUtf8("zèbre")}));
  EXPECT_TRUE(sans.lstTtTri.Visible());

  Tri& aléa = joueTri(" 11£Tri£ 2£a£ 2£zèbre£âne£b£ 1£midi£ 1£soir£ 0£");
  EXPECT_FALSE(aléa.lstTtTri.Visible());
  EXPECT_TRUE(aléa.lstTtTriAléa.Visible());
  QStringList mêlées = lignes(aléa.lstTtTriAléa);
  // Sorted here so that the check does not depend on the shuffle. std::sort compares character
  // codes, which puts "âne" after "zèbre", unlike the player's own sort.
  std::sort(mêlées.begin(), mêlées.end());
  EXPECT_EQ(mêlées, QStringList({"midi", "soir", QString::fromUtf8("zèbre"), QString::fromUtf8("âne")}));
  // Picks and placements are judged by origin in the shuffled list too, wherever the rows ended
  // up.
  choisis(aléa, "soir");
  EXPECT_EQ(pièces().last(), "4         soir >> Intrus : faux");
  choisis(aléa, "midi");
  aléa.lblTri_Click(1);
  EXPECT_EQ(lignes(aléa.lstTri(1)), QStringList{"midi"});
}

TEST_F(JoueurTri, ColumnsOfTheBigListAndFontSizes) {
  Tri& j = joueTri();
  // Button 1 takes a column away and stops at 2, which is why 2 comes twice; button 2 adds one.
  // Both lists follow, including the one that is hidden.
  for (const auto& [bouton, attendu] : {std::pair{1, 3}, {1, 2}, {1, 2}, {2, 3}}) {
    j.imaColonnes_MouseUp(bouton);
    EXPECT_EQ(j.lstTtTri.Columns(), attendu);
    EXPECT_EQ(j.lstTtTriAléa.Columns(), attendu);
  }
  const double taille = j.lblTri(1).FontSize();
  j.imaPolPlus_Click();
  EXPECT_EQ(j.lblTri(1).FontSize(), taille + 1);
  EXPECT_EQ(j.lstTri(1).FontSize(), j.lstTri(0).FontSize());
  // Many more steps than needed, to show that the size stops at a lower bound and never falls
  // below 6.
  for (int k = 0; k < 40; ++k)
    j.imaPolMoins_Click();
  EXPECT_GE(j.lblTri(1).FontSize(), 6);
  j.imaColonnes.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(j.lblInfoBouton.Caption(), "Boutons droit/gauche >> colonnes");
  EXPECT_TRUE(j.lblInfoBouton.Visible());
  // The hint stands to the left of the button, its right edge touching the button's left edge.
  EXPECT_DOUBLE_EQ(j.lblInfoBouton.Left() + j.lblInfoBouton.Width(), j.imaColonnes.Left());
  j.Form_MouseMove(0, 0, 1, 1);
  EXPECT_FALSE(j.lblInfoBouton.Visible());
}

TEST_F(JoueurTri, ALineItCannotHoldIsInvalidData) {
  // The announced 102 matches the items added by the loop, so the line is well formed and is
  // refused for its size alone.
  QString beaucoup = QString::fromUtf8(" 11£Tri£ 2£a£ 102£");
  for (int k = 0; k < 102; ++k)
    beaucoup += QString::number(k) + L;
  beaucoup += QString::fromUtf8("b£ 1£x£ 0£ 1£");
  // In the two short lines a count promises more than follows: 2 categories with a single one
  // given, and 3 intruders with one given.
  const QString lignesInvalides[] = {
      QString::fromUtf8(" 11£Tri£ 1£a£ 1£x£ 0£ 1£"),                                  // one category
      QString::fromUtf8(" 11£Tri£ 5£a£ 1£x£b£ 1£y£c£ 1£z£d£ 1£t£e£ 1£u£ 0£ 1£"),      // five
      QString::fromUtf8(" 11£Tri£ 2£a£ 2£x£"),                                        // cut short
      QString::fromUtf8(" 11£Tri£ 2£a£ 1£x£b£ 1£y£ 3£i£"),                            // intruders missing
      beaucoup,
  };
  for (const QString& ligne : lignesInvalides) {
    SCOPED_TRACE(ligne.left(40).toStdString());
    // Cleared for each line, or a box left from the line before could pass for this one's.
    boxes().clearShown();
    const QByteArray l = ligne.toUtf8();
    Tri& j = joueTri(l.constData());
    // An assertion that stops the test, since the next check reads the last box and there must be
    // one.
    ASSERT_FALSE(boxes().shown().empty());
    EXPECT_EQ(boxes().last().text, kInvalide);
    EXPECT_FALSE(j.isLoaded());
  }
}

} // namespace
} // namespace revision::test
