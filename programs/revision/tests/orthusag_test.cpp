// The vanished-words player: the words vanish on the first click, the box
// is laid over each gap in text order, the remarks up to the third wrong
// word, the display lines, the end, and the lines it cannot play.
#include "joueur_fixture.h"
#include "orthusag.h"


namespace revision::test {
namespace {

// Plays kind 7 lines through OrthUsag and follows what the pupil sees, what is counted and what is
// saved. A test starts the player with joueOU, clicks the text once to make the words vanish, then
// answers with répond; answers given before that click are ignored. LignesOU holds the display
// lines and TexteOU the text they are cut from, while LigneTrou and ColonneTrou locate the current
// gap. The saved lines and the counts come from the fixture and build up over the answers, so the
// order of calls within a test matters.
const QString kVingt(20, u' ');
// The chat positions count from 1: 4 and 17. The 1 before the count of words shows gaps as blanks;
// a 0 there shows stars.
constexpr char kChats[] = " 7£Orthographe d'usage£Le chat voit le chat du voisin.£ 1£ 2£chat£4£chat£17£";

class OrthUsagTest : public JoueurTest {
protected:
  OrthUsag& joueOU(const char* ligne) { return joue<OrthUsag>(ligne, 7); }
};

TEST_F(OrthUsagTest, TheWordsVanishOnTheFirstClickAndAreAskedInTextOrder) {
  OrthUsag& j = joueOU(kChats);
  EXPECT_EQ(j.Caption(), "Orthographe d'usage");
  EXPECT_EQ(pièces(), QStringList({QString::fromUtf8("6 Récrire des mots du texte suivant :"), "2     ",
                                   "3Le chat voit le chat du voisin.", "2     "}));
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nDans la fenêtre blanche, tu vois un texte. Lis-le bien, car je vais effacer des "
                              "mots que tu devras récrire.\n\nQuand tu seras prêt(e), tu cliqueras dans cette "
                              "fenêtre blanche."));
  EXPECT_EQ(j.txtPh.Text(), "Le chat voit le chat du voisin.");
  EXPECT_FALSE(j.txtRép.Visible());
  j.répond("chat");   // nothing is asked before the click
  EXPECT_EQ(compte(), (std::array{0, 0, 0}));

  j.txtPh_Click();
  // One no-break space for each letter of chat, which keeps the gap distinct from the ordinary
  // blanks around it.
  const QString nbsp4(4, QChar(0xA0));
  EXPECT_EQ(j.LignesOU(), QStringList{"Le " + nbsp4 + " voit le " + nbsp4 + " du voisin. "});
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nDans la fenêtre jaune, écris le mot qui manque,\n\npuis presse ENTREE pour le valider."));
  EXPECT_TRUE(j.txtRép.Visible());
  EXPECT_EQ(j.ColonneTrou(), 4);
  // Kept to show that the box moves right once the gap at column 4 gives way to the one at 17.
  const double x = j.txtRép.Left();
  j.txtPh_Click();   // a second click changes nothing
  EXPECT_EQ(j.LignesOU().size(), 1);

  j.répond("  chat ");
  // Saved right answers start with 3 and wrong ones with 4, followed by twenty blanks.
  EXPECT_EQ(pièces().last(), "3" + kVingt + "chat : juste");
  EXPECT_EQ(j.ColonneTrou(), 17);   // the repeated word: the next gap
  EXPECT_GT(j.txtRép.Left(), x);
  // The display text has one blank at its end after the click and two after the first right word,
  // so the expected string must count them.
  EXPECT_EQ(j.LignesOU(), QStringList{"Le chat voit le " + nbsp4 + " du voisin.  "});
  j.répond("chat");
  EXPECT_TRUE(j.Fini());
  EXPECT_FALSE(j.txtRép.Visible());
  EXPECT_FALSE(j.imaStop.Visible());
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nTu as trouvé tous les mots.\n\nClique ICI pour continuer."));
  EXPECT_EQ(j.lblConsigne.BackColor(), platform::QBColor(14));
  EXPECT_EQ(pièces().last(), kSéparation.chopped(1));
}

TEST_F(OrthUsagTest, FromTheThirdWrongAnswerTheRemarkGivesTheWord) {
  OrthUsag& j = joueOU(kChats);
  j.txtPh_Click();
  j.répond("   ");   // only blanks: nothing
  EXPECT_EQ(compte(), (std::array{0, 0, 0}));
  struct Essai {
    const char* réponse;
    const char* remarque;
  };
  // Case and accents count, so all four answers are wrong. The first two get the mild remark, and
  // the third, chât, is the first to be told the word.
  for (const Essai& e : {Essai{"chats", "\n< chats > n'est pas le mot que j'attends."},
                         Essai{"Chat", "\n< Chat > n'est pas le mot que j'attends."},
                         Essai{"chât", "Tu as bien des soucis !\nLe mot attendu est : chat. Récris-le."},
                         Essai{"cha", "Tu as bien des soucis !\nLe mot attendu est : chat. Récris-le."}}) {
    j.répond(QString::fromUtf8(e.réponse));
    EXPECT_EQ(j.lblAppréciation.Caption(), QString::fromUtf8(e.remarque)) << e.réponse;
    EXPECT_TRUE(j.lblAppréciation.Visible());
    EXPECT_EQ(j.txtRép.Text(), "");
  }
  EXPECT_EQ(pièces().last(), "4" + kVingt + "chat --> cha : faux");
  j.répond("chat");
  EXPECT_FALSE(j.lblAppréciation.Visible());
  j.répond("chien");   // the count starts afresh on the next word
  EXPECT_EQ(j.lblAppréciation.Caption(), QString::fromUtf8("\n< chien > n'est pas le mot que j'attends."));
  // Six answers, one right and five wrong: the four of the loop and chien. The answer made only of
  // blanks is not counted.
  EXPECT_EQ(compte(), (std::array{6, 1, 5}));
}

TEST_F(OrthUsagTest, GapsShownAsBlanksOrStarsPutTheBoxInOnePlace) {
  OrthUsag& blancs = joueOU(kChats);
  blancs.txtPh_Click();
  // Copied as numbers before the second player starts, so the comparison does not depend on what
  // becomes of the first.
  const double x = blancs.txtRép.Left(), y = blancs.txtRép.Top(), l = blancs.txtRép.Width();
  OrthUsag& étoiles = joueOU(" 7£Orthographe d'usage£Le chat voit le chat du voisin.£ 0£ 2£chat£4£chat£17£");
  étoiles.txtPh_Click();
  // mid counts from 0, so index 3 is column 4, the start of the first gap.
  EXPECT_EQ(étoiles.LignesOU().first().mid(3, 4), "****");
  EXPECT_EQ(étoiles.txtRép.Left(), x);
  EXPECT_EQ(étoiles.txtRép.Top(), y);
  EXPECT_EQ(étoiles.txtRép.Width(), l);
}

TEST_F(OrthUsagTest, LongTextsAreCutAtSeparatorsAndAWordWiderThanALineAtItsWidth) {
  const QString mot(150, u'r');
  const QString texte = QStringLiteral("Un ") + mot + QStringLiteral(" et puis le mot chat");
  // The last word has four letters, so its position counted from 1 is the length less 3: with 173
  // characters, chat starts at 170.
  const QByteArray ligne = (QString::fromUtf8(" 7£Orthographe d'usage£") + texte + QString::fromUtf8("£ 1£ 1£chat£") +
                            QString::number(texte.size() - 3) + QString::fromUtf8("£"))
                               .toUtf8();
  OrthUsag& j = joueOU(ligne.constData());
  // The long word has to be wider than a line, otherwise the cut inside a word would not be
  // exercised and the checks below would mean nothing.
  ASSERT_LT(j.CarParLigne(), 150);
  j.txtPh_Click();
  const QStringList& lignes = j.LignesOU();
  // Cutting neither drops nor adds a character: a blank at a cut stays at the end of its line, as
  // in "Un ".
  EXPECT_EQ(lignes.join(QString()), j.TexteOU());
  EXPECT_EQ(lignes[0], "Un ");
  EXPECT_EQ(lignes[1], QString(j.CarParLigne(), u'r'));
  for (const QString& l : lignes)
    EXPECT_LE(l.size(), j.CarParLigne());
  // The gap of the last word, on the last line.
  EXPECT_EQ(j.LigneTrou(), lignes.size() - 1);
  // ColonneTrou counts from 1 and mid from 0, hence the 1 taken off.
  EXPECT_EQ(lignes[j.LigneTrou()].mid(j.ColonneTrou() - 1, 4), QString(4, QChar(0xA0)));
  j.répond("chat");
  // Only the start is compared because the display text carries extra blanks at its end.
  EXPECT_TRUE(j.TexteOU().startsWith(texte));
}

} // namespace
} // namespace revision::test
