// The replacing player: the text rebuilt word by word up to each element,
// the box where the element stands, the wrong item's context, the help
// from the third wrong answer, the marks "&" that keep the punctuation
// after an element, the end with its separator, and the lines it cannot
// play.
#include "joueur_fixture.h"
#include "remplacer.h"

#include "paramname.h"

namespace revision::test {
namespace {

constexpr char kVent[] = " 13£Remplacer£Mets les verbes à l'imparfait.£"
                         "Quand le vent (souffle)&, les feuilles (tombent)&.£soufflait£tombaient£";

class RemplacerTest : public JoueurTest {
protected:
  Remplacer& joueRE(const QByteArray& ligne) { return joue<Remplacer>(ligne.constData(), 13); }
  // The captions of the visible word labels, in order.
  static QStringList montrés(const Remplacer& j) {
    QStringList mots;
    for (int i = 0; i <= MaxMotsTexte; ++i)
      if (j.lblRépRE.exists(i) && j.lblRépRE(i).Visible() && !j.lblRépRE(i).Caption().isEmpty())
        mots << j.lblRépRE(i).Caption();
    return mots;
  }
};

TEST_F(RemplacerTest, EachReplacementTakesItsElementsPlaceAndThePunctuationAfterItStays) {
  Remplacer& j = joueRE(kVent);
  EXPECT_EQ(j.lblConsigne.Name(), "lblConsigneRE");
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nMets les verbes à l'imparfait.\n\n"
                                                       "Ecris ta réponse dans la fenêtre jaune et valide avec ENTREE."));
  EXPECT_EQ(j.txtPhRE.Text(), "Quand le vent  ( souffle ) , les feuilles  ( tombent ) .");
  EXPECT_EQ(pièces(), QStringList({"6 Remplacer :", "2     ",
                                   "3         Quand le vent  ( souffle ) , les feuilles  ( tombent ) .", "2     "}));
  EXPECT_EQ(j.MotsPhRE().mid(1), QStringList({"Quand ", "le ", "vent ", "( ", "souffle ", ") ", ",", "les ",
                                              "feuilles ", "( ", "tombent ", ") ", "."}));
  EXPECT_EQ(montrés(j), QStringList({"Quand ", "le ", "vent "}));
  EXPECT_TRUE(j.txtRépRE.Visible());
  // After the hidden "( ", a gap before the box.
  EXPECT_FALSE(j.lblRépRE(4).Visible());
  EXPECT_EQ(j.lblRépRE(4).Left(), j.lblRépRE(3).Left() + j.lblRépRE(3).Width());
  EXPECT_EQ(j.txtRépRE.Left(), j.lblRépRE(4).Left() + j.lblRépRE(4).Width());
  EXPECT_EQ(j.txtRépRE.Top(), j.lblRépRE(3).Top());

  j.répond("souffla");
  EXPECT_EQ(pièces().last(), "4      ...le    vent  SOUFFLA >> faux");
  j.répond("Soufflait");   // the case counts
  EXPECT_FALSE(j.lblAideRE.Visible());
  j.répond("soufflaient");
  EXPECT_TRUE(j.lblAideRE.Visible());
  EXPECT_EQ(j.lblAideRE.Caption(),
            QString::fromUtf8("Tu as bien des soucis avec cette question.\nLa réponse est : soufflait\nEcris-la."));
  j.répond("souffle");
  EXPECT_TRUE(j.lblAideRE.Visible());
  EXPECT_EQ(compte(), (std::array{4, 0, 4}));

  j.répond("  soufflait ");
  EXPECT_EQ(pièces().last(), "3         soufflait >> : exact");
  EXPECT_FALSE(j.lblAideRE.Visible());
  EXPECT_EQ(montrés(j), QStringList({"Quand ", "le ", "vent ", "soufflait", ",", "les ", "feuilles "}));
  EXPECT_EQ(j.lblRépRE(5).Caption(), "soufflait");
  j.répond("tombait");
  EXPECT_EQ(pièces().last(), "4      ...les    feuilles  TOMBAIT >> faux");
  j.répond("tombaient");
  EXPECT_EQ(montrés(j), QStringList({"Quand ", "le ", "vent ", "soufflait", ",", "les ", "feuilles ", "tombaient",
                                     "."}));
  EXPECT_TRUE(j.Fini());
  EXPECT_FALSE(j.txtRépRE.Visible());
  EXPECT_FALSE(j.imaStop.Visible());
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nTu as terminé.\n\nClique ici pour continuer."));
  EXPECT_EQ(j.lblConsigne.BackColor(), platform::RGB(0, 255, 255));
  // Closed by a separator, as every exercise.
  EXPECT_EQ(pièces().last(), kSéparation.chopped(1));
}

TEST_F(RemplacerTest, AnEmptyAnswerIsToldAndChangesNothing) {
  Remplacer& j = joueRE(kVent);
  boxes().answer(platform::vbOK);
  j.répond("   ");
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Tu n'as rien écrit."));
  EXPECT_EQ(compte(), (std::array{0, 0, 0}));
}

TEST_F(RemplacerTest, AnElementThatOpensTheTextHasNoContext) {
  Remplacer& j = joueRE(" 13£Remplacer£Mets au féminin.£(Il) dort.£Elle£");
  EXPECT_EQ(montrés(j), QStringList());
  j.répond("elle");
  EXPECT_EQ(pièces().last(), "4      ... ELLE >> faux");
  j.répond("Elle");
  EXPECT_EQ(montrés(j), QStringList({"Elle", "dort."}));
  EXPECT_TRUE(j.Fini());
}

TEST_F(RemplacerTest, ATextWithoutParenthesesIsLaidOutWholeAndFinished) {
  Remplacer& j = joueRE(" 13£Remplacer£Lis.£Le chat dort£");
  EXPECT_EQ(montrés(j), QStringList({"Le ", "chat ", "dort."}));
  EXPECT_EQ(pièces()[2], "3         Le chat dort.");   // the "." added
  EXPECT_FALSE(j.txtRépRE.Visible());
  EXPECT_TRUE(j.Fini());
}

struct Longueur {
  const char* nom;
  int caractères;
  double moins;
  friend void PrintTo(const Longueur& x, std::ostream* os) { *os << x.nom; }
};

class LongueurTest : public RemplacerTest, public testing::WithParamInterface<Longueur> {};

TEST_P(LongueurTest, ALongTextIsShownSmaller) {
  QString texte = QStringLiteral("(Il) ");
  while (texte.size() < GetParam().caractères)
    texte += u'a';
  Remplacer& j = joueRE((QString::fromUtf8(" 13£Remplacer£Remplace.£") + texte.left(GetParam().caractères) +
                         QString::fromUtf8("£Elle£"))
                            .toUtf8());
  EXPECT_EQ(j.txtPhRE.FontSize(), 9.75 - GetParam().moins);
}

INSTANTIATE_TEST_SUITE_P(Remplacer, LongueurTest,
                         testing::Values(Longueur{"Short", 799, 0}, Longueur{"From800", 850, 1},
                                         Longueur{"From901", 1000, 2}, Longueur{"Above1200", 1300, 0}),
                         testing_support::ParamName());

TEST_F(RemplacerTest, AWordWiderThanTheLineIsCutAtTheLineWidthAndStaysWhole) {
  const QString mot(400, u'x');
  Remplacer& j = joueRE((QString::fromUtf8(" 13£Remplacer£Remplace.£Un ") + mot + QString::fromUtf8(" (il) dort.£elle£"))
                            .toUtf8());
  const platform::Label& long_ = j.lblRépRE(2);
  EXPECT_EQ(QString(long_.Caption()).remove(u'\n'), mot + u' ');
  EXPECT_GT(long_.Caption().count(u'\n'), 0);
  EXPECT_LE(long_.Left() + long_.Width(), j.lblConsigne.Width());
  // The box comes below it.
  EXPECT_GE(j.txtRépRE.Top(), long_.Top() + long_.Height());
}

TEST_F(RemplacerTest, ATextBeyondItsLabelsStopsWhereTheyEnd) {
  QString texte;
  for (int i = 0; i < 260; ++i)
    texte += QStringLiteral("mot ");
  boxes().answer(platform::vbOK);
  Remplacer& j = joueRE((QString::fromUtf8(" 13£Remplacer£Remplace.£") + texte + QString::fromUtf8("(il) dort.£elle£"))
                            .toUtf8());
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Le texte est trop long. Impossible de le présenter jusqu'au bout."));
  EXPECT_TRUE(j.Fini());
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\n\nTu ne peux pas aller plus loin dans ce texte.\n\nClique ici pour continuer."));
  EXPECT_TRUE(j.lblRépRE(250).Visible());
  EXPECT_EQ(pièces().last(), kSéparation.chopped(1));
}

} // namespace
} // namespace revision::test
