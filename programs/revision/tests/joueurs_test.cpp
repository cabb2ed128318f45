// The players of kinds 1, 2 and 3 on the frame they share: the start, the
// stop, the continue click, a line that cannot be played, and each
// player's judging.
#include "fautes.h"
#include "groupmot.h"
#include "joueur_fixture.h"
#include "naturmot.h"
#include "ordralph.h"

#include "common/ecrans.h"

#include "formaudit.h"

#include "platform/screen.h"

namespace revision::test {
namespace {

// Plays exercises of kinds 1, 2 and 3 through their players, without a real mouse. joue() stores
// the exercise line in the shared state and loads the player, and the tests then call its judging
// methods directly. Each judged try changes two things that are read back: the counters, given by
// compte() as tries, right answers and errors, and the work sheet, which gains a piece starting
// with 3 when right and 4 when wrong. The frame common to the players is tested first, then the
// judging of each kind. Loading a new player destroys the previous one, so a reference to it must
// not be kept.
constexpr char kClassement[] =
    " 1£ordre alphabétique£ 3£pomme£ cerise £abricot£abricot£cerise£pomme£";

// ---- the frame ---------------------------------------------------------------

TEST_F(JoueurTest, AtStartTheScoreShowsTheExerciseAtNoughtAndTheRevisionAsItWas) {
  // Set before loading: the start must clear the errors of the exercise and leave the score of the
  // revision alone.
  état().BonnesRépRév = 4;
  état().NbRépRév = 6;
  état().FautesExo = 3;
  OrdrAlph& j = joue<OrdrAlph>(kClassement, 1);
  EXPECT_EQ(j.lblScore.Caption(), "LEA\nExercice : 0/ 0\nRévision : 4/ 6");
  EXPECT_EQ(état().FautesExo, 0);
  EXPECT_EQ(j.Caption(), "CLASSEMENT");
}

TEST_F(JoueurTest, AStopRightAfterTheStartClosesTheExerciseAndHandsBackToTheSequencer) {
  OrdrAlph& j = joue<OrdrAlph>(kClassement, 1);
  // The stop is asked twice, and the No must leave the exercise running.
  boxes().answer(platform::vbNo);
  j.imaStop_Click();
  EXPECT_TRUE(j.isLoaded());
  boxes().answer(platform::vbYes);
  j.imaStop_Click();
  EXPECT_EQ(boxes().last().title, "Arrêter?");
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Es-tu sûr(e) de vouloir arrêter ?"));
  // The title is already on the sheet when the stop comes. The last piece is compared without its
  // final "£", which pièces() removes when it splits the sheet.
  EXPECT_EQ(pièces(), QStringList({"6 Classement par ordre alphabétique", "2      ",
                                   "4CETTE REVISION A ETE ARRETEE AVANT LA FIN.", kSéparation.chopped(1)}));
  // EtatAiguille tells the sequencer how the exercise ended: 1 after a stop, 0 after a normal
  // finish.
  EXPECT_EQ(état().EtatAiguille, 1);
  EXPECT_FALSE(j.isLoaded());
  EXPECT_TRUE(common::écranNommé());
  // The errors of a stopped exercise are not counted.
  EXPECT_FALSE(read("résultats/CM1/TtesFautes.rev").contains("LEA"));
}

TEST_F(JoueurTest, TheContinueClickWorksOnlyOnceTheExerciseIsFinished) {
  OrdrAlph& j = joue<OrdrAlph>(kClassement, 1);
  // The instruction label doubles as the continue button, so a click before the end must not close
  // the player.
  j.lblConsigne_Click();
  EXPECT_TRUE(j.isLoaded());
  // The right order is abricot, cerise, pomme, which is 2, 1, 0 in the list. Starting with index 1
  // therefore costs one error before the three right clicks.
  j.choisit(1);   // pomme, wrong
  for (int i : {2, 1, 0})
    j.choisit(i);
  ASSERT_TRUE(j.Fini());
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nTu as terminé le classement.\n\nClique ICI pour continuer."));
  EXPECT_EQ(j.lblConsigne.BackColor(), platform::QBColor(14));
  j.lblConsigne_Click();
  EXPECT_FALSE(j.isLoaded());
  EXPECT_EQ(état().EtatAiguille, 0);
  EXPECT_TRUE(common::écranNommé());
  const QByteArray stats = read("résultats/CM1/TtesFautes.rev");
  // The errors are written once, when the continue click closes the player.
  EXPECT_EQ(stats.count("LEA"), 1);
  EXPECT_TRUE(stats.startsWith("LEA\r\n"));   // kind 1, first slot
}

TEST_F(JoueurTest, ALineThatCannotBePlayedIsToldAndSavedAsAStop) {
  // Queued before loading, because the message appears while the player loads.
  boxes().answer(platform::vbOK);
  // The line announces three words and gives one. It is refused before a title is written, so the
  // sheet holds just the stop notice and the separator.
  joue<OrdrAlph>(" 1£ordre alphabétique£ 3£a£", 1);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Les données de cet exercice ne sont pas valides.\n\n"
                                                   "Impossible de te le présenter."));
  EXPECT_EQ(état().EtatAiguille, 1);
  EXPECT_EQ(pièces(), QStringList({"4CETTE REVISION A ETE ARRETEE AVANT LA FIN.", kSéparation.chopped(1)}));
  EXPECT_TRUE(common::écranNommé());
}

TEST_F(JoueurTest, ThePoundSignCannotBeTypedAndTheFittedFontHasAFloor) {
  // The key is passed by reference and set to 0 to cancel it. A "£" typed by a pupil would split a
  // piece of the sheet in two, since that character ends each piece.
  int touche = 0xA3;
  Joueur::refuseLivre(touche);
  EXPECT_EQ(touche, 0);
  touche = 'a';
  Joueur::refuseLivre(touche);
  EXPECT_EQ(touche, 'a');
  OrdrAlph& j = joue<OrdrAlph>(kClassement, 1);
  // A text of 500 characters does not fit above the list, and the size stops at 8 instead of
  // shrinking further.
  EXPECT_EQ(j.tailleAjustée(500, j.lstMots.Top()), 8);
}

// A player whose text the pupil may enlarge, down to 9 points.
class JoueurÀPolices : public Joueur {
public:
  JoueurÀPolices() : Joueur("Essai", "Essai", "lblAppréci", "Arrêter") {}

protected:
  // Ignores the exercise line, which is why this player loads with an empty one where OrdrAlph
  // refuses incomplete data.
  void prépare(const QString&) override { policesRéglables({&lblConsigne}, 9); }
};

TEST_F(JoueurTest, TheFontPicturesChangeTheTextByOnePointDownToTheFloor) {
  JoueurÀPolices& j = joue<JoueurÀPolices>("", 1);
  EXPECT_TRUE(j.imaPolPlus.Visible());
  const double taille = j.lblConsigne.FontSize();
  j.imaPolPlus_Click();
  EXPECT_EQ(j.lblConsigne.FontSize(), taille + 1);
  // Twenty clicks are more than enough to reach the floor, and the extra ones must have no effect.
  for (int k = 0; k < 20; ++k)
    j.imaPolMoins_Click();
  EXPECT_EQ(j.lblConsigne.FontSize(), 9);
  EXPECT_FALSE(OrdrAlph().imaPolPlus.Visible());
}

// ---- kind 1 --------------------------------------------------------------------

TEST_F(JoueurTest, OrderingComparesTrimmedWordsWithTheirCase) {
  OrdrAlph& j = joue<OrdrAlph>(" 1£ordre alphabétique£ 3£Pomme£ cerise £abricot£abricot£cerise£pomme£", 1);
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nClasse par ordre alphabétique ce que tu vois dans la fenêtre verte.\n"
                              "Pour cela, clique sur les mots que tu auras choisis."));
  j.choisit(2);
  j.choisit(1);
  // The first two pieces are the title and its blank line. Words are compared without their outer
  // blanks, but the sheet keeps them, hence the wider gap around cerise.
  EXPECT_EQ(pièces().mid(2), QStringList({"3          abricot : juste", "3           cerise  : juste"}));
  j.choisit(2);   // the blank line of a placed entry
  EXPECT_EQ(compte(), (std::array{2, 2, 0}));
  j.choisit(0);   // Pomme where pomme is expected
  EXPECT_EQ(pièces().last(), "4          Pomme : faux");
  EXPECT_TRUE(j.lblAppréciation.Visible());
  EXPECT_EQ(j.lblAppréciation.Caption(), "\nEt non ! ce n'est pas le bon mot.");
  // A wrong word is not moved to the answers, so the list still holds the two right ones.
  EXPECT_EQ(j.lstRép.ListCount(), 2);
}

TEST_F(JoueurTest, OrderingNumbersComparesTheirValues) {
  // The expected order is 2, 2.5, 7, 7. Values are compared, not spellings, and reading stops at a
  // comma, so the second entry counts as 2 and goes first.
  OrdrAlph& j = joue<OrdrAlph>(" 1£ordre croissant£ 4£2.50£2,5£7£7£2£2.5£7£7£", 1);
  EXPECT_TRUE(j.lblConsigne.Caption().contains("clique sur les nombres"));
  j.choisit(2);   // 7 where 2 is expected
  EXPECT_EQ(j.lblAppréciation.Caption(), "\nEt non ! ce n'est pas le bon nombre.");
  j.choisit(1);   // 2,5 reads 2
  EXPECT_FALSE(j.lblAppréciation.Visible());
  j.choisit(0);   // 2.50 is 2.5
  j.choisit(3);   // either 7 does
  // The two 7 are taken in the reverse order of the list, which shows that equal values are
  // interchangeable.
  j.choisit(2);
  EXPECT_TRUE(j.Fini());
  EXPECT_FALSE(j.lstMots.Visible());
  EXPECT_EQ(compte(), (std::array{5, 4, 1}));
}

TEST_F(JoueurTest, SixEntriesWithThreeWrongClicksEndAtNineTries) {
  // The list runs from f down to a. The clicks give f wrong, a, e wrong, b, f wrong, then c, d, e,
  // f: nine tries, six right. A placed entry leaves a blank line, so the indices of the others do
  // not move.
  OrdrAlph& j = joue<OrdrAlph>(" 1£ordre alphabétique£ 6£f£e£d£c£b£a£a£b£c£d£e£f£", 1);
  for (int i : {0, 5, 1, 4, 0, 3, 2, 1, 0})
    j.choisit(i);
  EXPECT_TRUE(j.Fini());
  EXPECT_EQ(compte(), (std::array{9, 6, 3}));
  const QStringList p = pièces();
  // Title, blank line, nine tries and the separator make twelve.
  EXPECT_EQ(p.size(), 12);
  EXPECT_EQ(p.front(), "6 Classement par ordre alphabétique");
  EXPECT_EQ(p[2], "4          f : faux");
  EXPECT_EQ(p.back(), kSéparation.chopped(1));
}

// ---- kind 2 --------------------------------------------------------------------

constexpr char kGroupes[] =
    "2£Groupes de mots£Le chevreuil a franchi la barrière. Les chiens aboient et le chevreuil fuit.£"
    "groupe sujet£ 3£Le chevreuil£ 0£Les chiens£ 36£le chevreuil£ 58£";

TEST_F(JoueurTest, WordGroupsAreJudgedByTheirStartAndTheirWords) {
  GroupMot& j = joue<GroupMot>(kGroupes, 2);
  EXPECT_EQ(pièces(), QStringList({"6 Recherche : groupe sujet dans :", "2    ",
                                   "3Le chevreuil a franchi la barrière. Les chiens aboient et le chevreuil fuit.",
                                   "2    "}));
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nDans le texte du cadre vert, cherche le ou les groupes de mots dont la "
                              "fonction est :\n< groupe sujet >\n\nPour cela, sélectionne avec la souris "
                              "le ou les mots qui te paraissent avoir cette fonction."));
  // The leading blank moves the start from 35 to 36, where the group is stored, so this counts as
  // right.
  j.juge(35, QStringLiteral(" Les chiens"));       // with the blank before it
  j.juge(0, QStringLiteral("Le"));                 // the first words of a group not found
  j.juge(35, QStringLiteral(" Les"));              // the first words of a found group
  EXPECT_EQ(j.lblAppréciation.Caption(), QString::fromUtf8("\n\nTu as déjà choisi ce mot ou ce groupe de mots."));
  j.juge(36, QStringLiteral("Les chiens"));        // found again
  j.juge(5, QStringLiteral(""));                   // a click that selects nothing
  j.juge(5, QStringLiteral("   "));
  // Two tries out of seven calls count: the group found and the lone "Le", which is wrong.
  // Choosing a found group again, even in part, gives a message, and an empty or blank selection
  // is ignored.
  EXPECT_EQ(compte(), (std::array{2, 1, 1}));
  j.juge(58, QStringLiteral("le chevreuil fuit."));  // other words at the place
  j.juge(58, QStringLiteral("le chevreuil."));       // a final mark is dropped
  EXPECT_EQ(compte(), (std::array{4, 2, 2}));
  // The earlier wrong "Le" does not block its group, which can still be found whole.
  j.juge(0, QStringLiteral("Le chevreuil"));
  EXPECT_TRUE(j.Fini());
  EXPECT_FALSE(j.txtTexte.Visible());
  EXPECT_FALSE(j.imaStop.Visible());
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nTu as trouvé tous les mots ou groupes de mots.\nClique ICI pour continuer."));
  EXPECT_EQ(j.lstGroup.ListCount(), 3);
  EXPECT_EQ(pièces().back(), kSéparation.chopped(1));
}

TEST_F(JoueurTest, AWrongGroupQuotesTheTenCharactersBeforeItsPreviousOne) {
  GroupMot& j = joue<GroupMot>(kGroupes, 2);
  struct Cas {
    int début;
    const char* sélection;
    const char* pièce;
  };
  // The quotation leaves out the character just before the selection and takes up to ten before
  // that. A start at 5 skips index 4 and quotes 0 to 3, "Le c"; a start at 18 quotes 7 to 16,
  // "reuil a fr". A start at 1 leaves nothing to quote. In the fifth case one final mark is
  // dropped, so the full stop before it stays.
  for (const Cas& c : {Cas{12, " a franchi", "4      ...e chevreui A FRANCHI : faux"},
                       Cas{5, "evreuil", "4      ...Le c EVREUIL : faux"},
                       Cas{10, "il a", "4      ...Le chevre IL A : faux"},
                       Cas{1, "e", "4      ... E : faux"},
                       Cas{18, "nchi la barrière.;", "4      ...reuil a fr NCHI LA BARRIÈRE. : faux"},
                       Cas{63, "evreuil", "4      ...nt et le c EVREUIL : faux"}}) {
    j.juge(c.début, QString::fromUtf8(c.sélection));
    EXPECT_EQ(pièces().last(), QString::fromUtf8(c.pièce));
  }
  EXPECT_EQ(j.lblAppréciation.Caption(), "\n\nTu n'as pas bien choisi.");
}

// ---- kind 3 --------------------------------------------------------------------

TEST_F(JoueurTest, WordClassesAreJudgedByTheirRankInTheCutSentence) {
  // The last two numbers are ranks counted from 0, so 1 and 3 are petit and noir.
  NaturMot& j = joue<NaturMot>("3£Nature des mots£Le petit chat noir dort£adjectifs£ 2£ 1£ 3£", 3);
  // Entry 0 is skipped: the words start at 1 here, while their labels start at 0. The sentence has
  // no final mark, so a full stop is added to its last word.
  EXPECT_EQ(j.jetons().mid(1), QStringList({"Le ", "petit ", "chat ", "noir ", QString::fromUtf8("dort.\u00a0")}));
  EXPECT_EQ(pièces(), QStringList({"6 Recherche : < adjectifs > dans :", "2    ", "3Le petit chat noir dort.",
                                   "2          "}));
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nDans la phrase ci-dessous, cherche tous les mots dont la nature est :\n"
                              "< adjectifs >.\n\nPour cela, clique sur les mots qui te paraissent convenir."));
  j.lblMot_Click(0);
  EXPECT_EQ(pièces().last(), "4       ... LE  : faux");
  EXPECT_EQ(j.lblAppréciation.Caption(), QString::fromUtf8("\nNon. Nature cherchée :\n < adjectifs >."));
  j.lblMot_Click(2);
  EXPECT_EQ(pièces().last(), "4       ...Le   petit  CHAT  : faux");
  j.lblMot_Click(2);   // a wrong word counts again
  j.lblMot_Click(1);
  EXPECT_EQ(pièces().last(), "3         petit  : juste");
  EXPECT_EQ(j.lblMot(1).ForeColor(), platform::QBColor(10));
  boxes().answer(platform::vbOK);
  j.lblMot_Click(1);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Ne choisis pas deux fois le même mot."));
  // The four tries are Le, chat twice and petit. Clicking petit again brings up a message and is
  // not counted.
  EXPECT_EQ(compte(), (std::array{4, 1, 3}));
  j.lblMot_Click(3);
  EXPECT_TRUE(j.Fini());
  EXPECT_FALSE(j.imaStop.Visible());
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nTu as trouvé tous les mots.\n\nClique ICI pour continuer."));
  j.lblMot_Click(4);   // after the end a word does nothing
  EXPECT_EQ(compte(), (std::array{5, 2, 3}));
}

TEST_F(JoueurTest, ASentenceWithAFinalMarkIsKeptAndALongOneIsLaidOutSmaller) {
  // The question mark already ends the sentence, so no full stop is added.
  joue<NaturMot>("3£Nature des mots£Il pleut ?£verbes£ 1£ 1£", 3);
  EXPECT_EQ(pièces()[2], "3Il pleut ?");
  QString longue;
  for (int i = 0; i < 60; ++i)
    longue += QStringLiteral("maison ");
  // Written as UTF-8 bytes, in which "£" is C2 A3, because joue() takes a char pointer and decodes
  // it as UTF-8.
  const QByteArray ligne = "3\xc2\xa3Nature des mots\xc2\xa3" + longue.toUtf8() + "\xc2\xa3noms\xc2\xa3 1\xc2\xa3 0\xc2\xa3";
  NaturMot& j = joue<NaturMot>(ligne.constData(), 3);
  // At 420 characters the sentence does not fit at 24 points, and the size is reduced but never
  // below 8.
  EXPECT_LT(j.lblMot(0).FontSize(), 24);
  EXPECT_GE(j.lblMot(0).FontSize(), 8);
}

TEST_F(JoueurTest, ARankOutsideTheSentenceCannotBePlayed) {
  boxes().answer(platform::vbOK);
  // The four words have ranks 0 to 3, so 7 points at no word and the exercise ends as a stop.
  joue<NaturMot>("3£Nature des mots£Le chat dort.£noms£ 1£ 7£", 3);
  EXPECT_EQ(état().EtatAiguille, 1);
}

// On the usual screens each word shows whole in its label, a "j" that
// reaches left of its start too.
TEST_F(JoueurTest, OnTheUsualScreensEveryWordShowsWhole) {
  for (const int largeur : {1024, 1280}) {
    SCOPED_TRACE(largeur);
    // Sizes are in twips, 15 to the pixel, with a height of three quarters of the width: 1024
    // gives 15360 by 11520, a screen of 1024 by 768. It is set before the player loads so that the
    // layout uses it.
    platform::Screen::set(largeur * 15, largeur * 15 * 3 / 4, 15);
    NaturMot& j = joue<NaturMot>("3£Nature des mots£La grande maison blanche a un joli jardin.£adjectifs£ 1£ 1£", 3);
    j.Show();
    // An expectation, not an assertion: a failure still lets the loop unload the form and restore
    // the screen, which later tests share.
    EXPECT_EQ(testing_support::auditFormStrictly(j), testing_support::AuditFindings{});
    j.Unload();
    platform::Screen::reset();
  }
}

} // namespace
} // namespace revision::test
