// The bounds player: numbers by value with their forbidden bounds, words by
// their codes with the accents of small letters folded, the lexicon's
// headwords, its riddle and its acceptance of unknown words, and lines it
// cannot play.
#include "encadre.h"
#include "joueur_fixture.h"

#include "platform/screen.h"
#include "platform/textcodec.h"

namespace revision::test {
namespace {

// The entries of a lexicon part, in its four-line layout.
QByteArray partie(const QStringList& entrées) {
  // An entry comes as "word|definition". "chat|animal qui miaule" becomes the four lines "$chat",
  // " 3/", "£chat : animal qui miaule" and "#Un mot chat.". The text is encoded in code page 1252.
  QString t = QStringLiteral("LEXIQUE\r\n");
  for (const QString& e : entrées) {
    const QString mot = e.section(u'|', 0, 0);
    t += u'$' + mot + QStringLiteral("\r\n 3/\r\n") + QString::fromUtf8("£") + mot + QStringLiteral(" : ") +
         e.section(u'|', 1) + QStringLiteral("\r\n#Un mot ") + mot + QStringLiteral(".\r\n");
  }
  return platform::toCp1252(t);
}

// Plays on a small lexicon of its own, so the words that are known, and the neighbour of each, are
// settled by SetUp.
class EncadreTest : public JoueurTest {
protected:
  void SetUp() override {
    JoueurTest::SetUp();
    // The entries must stay in alphabetical order with accents folded, since the riddles depend on
    // which headword follows a bound. Part 1 ends with "cyclone" and part 2 begins with "daigner".
    write("lexique1.mlk",
          partie(QString::fromUtf8("abeille|insecte qui fait le miel;cabane|petite maison de bois;câlin|geste tendre;"
                                   "cerise|fruit rouge à noyau;chameau|grand animal à deux bosses;"
                                   "chat|animal qui miaule;cyclone|vent très violent")
                     .split(u';')));
    write("lexique2.mlk", partie({QStringLiteral("daigner|bien vouloir"), QStringLiteral("daim|animal des bois"),
                                  QStringLiteral("dame|femme")}));
  }

  // After the title, 1 asks for words (0 for numbers), then comes the number of frames. Each frame
  // is a lower bound, an upper bound and a possible answer: here cabane, chat, cerise, then
  // cerise, chat, chameau.
  Encadre& joueMots(const char* ligne = " 8£Encadrement£ 1£ 2£cabane£chat£cerise£cerise£chat£chameau£") {
    return joue<Encadre>(ligne, 8);
  }
  static void entre(Encadre& j, const QString& texte) {
    // The box is filled first, then Enter (13) is sent, as the handler judges the text it finds.
    j.txtRép.setText(texte);
    int touche = 13;
    j.txtRép_KeyPress(touche);
  }
  static QString dernière() { return pièces().last(); }
};

TEST_F(EncadreTest, NumbersAreReadByValueAndTheBoundsAreForbidden) {
  struct Cas {
    const char* tapé;
    QString boîte, pièce, appréciation;
    std::array<int, 3> compte;
  };
  const QString interdit = QString::fromUtf8("N'écris pas un des nombres fournis.");
  const QString hélas = QString::fromUtf8("\nHélas! Ce nombre ne convient pas.");
  // The point is the decimal sign for reading: "3,5" stops at the comma and is the forbidden 3,
  // while "3.5" is 3.5 and is printed with a comma. Spaces are skipped and the reading ends at a
  // letter, so "3 .7 m" is 3.7 and "deux" is 0. A forbidden bound is not counted as an answer.
  const Cas cas[] = {
      {"3", interdit, "4         3 et 4 >>> 3 : borne interdite", "", {0, 0, 0}},
      {"3,5", interdit, "4         3 et 4 >>> 3 : borne interdite", "", {0, 0, 0}},
      {"3.5", "", "3          3 et 4 >>> 3,5 : juste", "", {1, 1, 0}},
      {"3 .7 m", "", "3          3 et 4 >>> 3,7 : juste", "", {1, 1, 0}},
      {"5", "", "4          3 et 4 >>> 5 : faux", hélas, {1, 0, 1}},
      {"deux", "", "4          3 et 4 >>> 0 : faux", hélas, {1, 0, 1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tapé);
    Encadre& j = joue<Encadre>(" 8£Encadrement£ 0£ 2£3£4£3.5£10£20£15£", 8);
    EXPECT_EQ(j.txtMin.Text(), "3 <");
    EXPECT_EQ(j.txtMax.Text(), "< 4");
    boxes().clearShown();
    entre(j, QString::fromUtf8(c.tapé));
    // An empty text in the table stands for no box, and two lines below for a hidden label.
    EXPECT_EQ(boxes().shown().empty() ? QString() : boxes().last().text, c.boîte);
    EXPECT_EQ(dernière(), c.pièce);
    EXPECT_EQ(j.lblAppréciation.Visible() ? j.lblAppréciation.Caption() : QString(), c.appréciation);
    EXPECT_EQ(compte(), c.compte);
  }
}

TEST_F(EncadreTest, TheThirdWrongNumberGivesThePossibleAnswerAndTheLastFrameEnds) {
  Encadre& j = joue<Encadre>(" 8£Encadrement£ 0£ 1£10£20£15£", 8);
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nDans la fenêtre blanche, écris un nombre compris entre :\n\n"
                                                       "10 et 20 .\n\nTu valideras ta réponse en pressant ENTREE."));
  EXPECT_EQ(pièces().mid(0, 2), QStringList({"6 Trouver un nombre compris entre : ", "2   "}));
  // The first two wrong answers only cost a fault; the third also gives the line's possible
  // answer. The box keeps "25", so the pupil still has to type 15, which makes four answers, one
  // right and three wrong.
  for (int i = 0; i < 3; ++i)
    entre(j, QStringLiteral("25"));
  EXPECT_EQ(j.lblAppréciation.Caption(), QString::fromUtf8("\nJe te fournis une réponse possible : \n\n15.\nEcris-la."));
  EXPECT_EQ(j.txtRép.Text(), "25");
  entre(j, QStringLiteral("15"));
  EXPECT_TRUE(j.Fini());
  EXPECT_EQ(j.lblConsigne.Caption(), "\n\nClique ICI pour continuer.");
  EXPECT_FALSE(j.imaStop.Visible());
  EXPECT_EQ(dernière(), kSéparation.chopped(1));
  entre(j, QStringLiteral("12"));   // after the end Enter does nothing
  EXPECT_EQ(compte(), (std::array{4, 1, 3}));
}

TEST_F(EncadreTest, WordsAreJudgedByTheirCodesThePossibleAnswerAndTheLexicon) {
  struct Cas {
    const char* tapé;
    QString boîte, pièce;
    std::array<int, 3> compte;
  };
  // "bateau" comes before "cabane" and is wrong. The é of "cérise" counts as e, so the word falls
  // between "cabane" and "chat". "chameau" is not the possible answer of this frame but is a
  // headword, which is enough. "ce" is too short: it prints nothing, so the last piece is still
  // the spacer.
  const Cas cas[] = {
      {"cabane", QString::fromUtf8("N'écris pas un des mots fournis."),
       "4             cabane et chat >>> cabane : borne interdite", {0, 0, 0}},
      {"bateau", "", "4               cabane et chat >>> bateau : faux", {1, 0, 1}},
      {"Cerise", "", "4               cabane et chat >>> Cerise : faux", {1, 0, 1}},   // capitals first
      {"cérise", "", QString::fromUtf8("3          cabane et chat >>> cérise : accepté"), {1, 1, 0}},
      {"chameau", "", QString::fromUtf8("3              cabane et chat >>> chameau : accepté"), {1, 1, 0}},
      {"ce", "Ecris un mot d'au moins 3 lettres.", "2   ", {0, 0, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tapé);
    Encadre& j = joueMots();
    boxes().clearShown();
    entre(j, QString::fromUtf8(c.tapé));
    EXPECT_EQ(boxes().shown().empty() ? QString() : boxes().last().text, c.boîte);
    EXPECT_EQ(dernière(), c.pièce);
    EXPECT_EQ(compte(), c.compte);
  }
}

TEST_F(EncadreTest, AnUnknownWordEarnsTheRiddleOfTheNextEntryAndIsThenAccepted) {
  Encadre& j = joueMots();
  // Compared as "cesar", the word lies between the bounds, so the lexicon is consulted. Being
  // unknown there is neither right nor wrong.
  entre(j, QString::fromUtf8("césar"));
  // The first headword after "cabane" is "cerise" ("câlin" counts as "aa"),
  // and the riddle is the definition of the entry after it.
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nLe mot que tu as écrit m'est inconnu. J'en suis désolé.\n\n"
                              "Je te propose de trouver le mot dont la définition est :\n\n"
                              " grand animal à deux bosses"));
  EXPECT_EQ(dernière(), QString::fromUtf8("4                    césar : mot inconnu"));
  // A second unknown word is accepted, but not yet scored: the counts stay at zero until Enter is
  // pressed again on it.
  entre(j, QString::fromUtf8("cévenol"));
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nCe mot m'est toujours inconnu. J'en suis désolé.\n\n"
                                                       "Tu aurais pu choisir <chameau  >.\n\n"
                                                       "Mais j'accepte ta réponse. Presse ENTREE."));
  EXPECT_EQ(dernière(), QString::fromUtf8("4                    cévenol : mot inconnu mais accepté"));
  EXPECT_EQ(compte(), (std::array{0, 0, 0}));
  // The same word now scores as right and the second frame opens, with "cerise" as its lower
  // bound.
  entre(j, QString::fromUtf8("cévenol"));
  EXPECT_EQ(dernière(), QString::fromUtf8("3              cabane et chat >>> cévenol : accepté"));
  EXPECT_EQ(compte(), (std::array{1, 1, 0}));
  EXPECT_EQ(j.txtMin.Text(), "cerise");

  // On the second frame the riddle's word is the upper bound itself: the
  // possible answer is given and the frame passes without a score.
  boxes().clearShown();
  // The first headword after "cerise" is "chameau" and the next one is "chat", the upper bound,
  // which cannot serve as a riddle.
  entre(j, QString::fromUtf8("cesse"));
  ASSERT_FALSE(boxes().shown().empty());
  EXPECT_EQ(boxes().last().text, "Je te fournis une réponse possible :\n\nchameau");
  EXPECT_EQ(pièces().mid(pièces().size() - 2),
            QStringList({QString::fromUtf8("4                    cesse : mot inconnu mais accepté "),
                         kSéparation.chopped(1)}));
  EXPECT_TRUE(j.Fini());
  EXPECT_EQ(compte(), (std::array{1, 1, 0}));
}

TEST_F(EncadreTest, TheLexiconPartIsThePossibleAnswersAndALastBoundPassesToTheNextPart) {
  // "cyclone" closes part 1, so the search goes on in part 2: "daigner" is the first headword
  // after it and the riddle is the definition of "daim".
  Encadre& j = joueMots(" 8£Encadrement£ 1£ 1£cyclone£dame£daim£");
  entre(j, QStringLiteral("dague"));
  EXPECT_TRUE(j.lblConsigne.Caption().endsWith(" animal des bois"));
  EXPECT_EQ(compte(), (std::array{0, 0, 0}));
}

TEST_F(EncadreTest, ALexiconItCannotReadAcceptsTheWord) {
  const char* lignes[] = {" 8£Encadrement£ 1£ 1£cabane£chat£cerise£",   // its part is missing
                          " 8£Encadrement£ 1£ 1£cabane£chat£1cerise£"};  // no part for "1"
  for (const char* l : lignes) {
    SCOPED_TRACE(l);
    // The second line meets the same missing file, but its possible answer starts with a digit, so
    // no part can be named for it at all.
    QFile::remove(path("lexique1.mlk"));
    Encadre& j = joueMots(l);
    boxes().clearShown();
    entre(j, QStringLiteral("cerf"));
    ASSERT_FALSE(boxes().shown().empty());
    EXPECT_EQ(boxes().last().text, "Impossible de gérer cette proposition");
    EXPECT_EQ(boxes().last().style, platform::vbCritical);
    EXPECT_EQ(dernière(), kSéparation.chopped(1));
    // When the lexicon fails, the pupil is not penalised: the word counts as right and the
    // exercise ends.
    EXPECT_EQ(compte(), (std::array{1, 1, 0}));
  }
}

TEST_F(EncadreTest, TheBoxesGrowWithTheFontOfTheScreen) {
  // Gives the size of a box divided by its font size. Boxes that stayed the same while the font
  // grew would lower this ratio.
  const auto mesure = [this] {
    Encadre& j = joueMots();
    return std::pair{j.txtMin.Height() / j.txtMin.FontSize(), j.txtMin.Width() / j.txtMin.FontSize()};
  };
  const auto design = mesure();
  // The screen is changed before the second measure, so that player is laid out for the larger
  // size. The ratios may differ by a fifth.
  platform::Screen::set(19200, 15360, 15);
  const auto grand = mesure();
  EXPECT_NEAR(grand.first, design.first, design.first * 0.2);
  EXPECT_NEAR(grand.second, design.second, design.second * 0.2);
}

TEST_F(EncadreTest, ALineItCannotPlayIsInvalidData) {
  // Three frames announced with a single unfinished one, no frame at all, and a line that ends
  // after its title.
  refuseLesLignes<Encadre>({" 8£Encadrement£ 0£ 3£1£5£", " 8£Encadrement£ 0£ 0£", " 8£Encadrement£"}, 8);
}

} // namespace
} // namespace revision::test
