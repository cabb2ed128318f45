// The reconstruction game as Nivatrel plays it, through the handlers of the
// component's form on the fake clock: the three work modes, a text
// continued with its credits cut, the board's first-error box, aids and
// search, the three ends with their texts, marks, points and record.
#include "nivatrel_fixture.h"
#include "partie.h"
#include "infos.h"

#include "histoires/phtx.h"
#include "paramname.h"
#include "spelling.h"
#include "histoires/regles.h"
#include "items/histoires.h"

#include <gtest/gtest.h>

namespace nivatrel::test {
namespace {

using histoires::PhTx;

// A text record: its text and headwords, whole text first or not, reading
// time 0, credits, gain 1, error 3, one crossing word.
QStringList texte(const QString& titre, const QString& jeu, const QString& lexique, int crédits = 10,
                  int entier = 0) {
  // The title line opens with "£$", unlike a level line, which opens with "$£#". Numbers are
  // padded with a space on both sides, so 10 credits become " 10 ". The crossing word is simply
  // the first word of the text: "Le" for "Le chat dort."
  return {QStringLiteral("£$") + titre, jeu, lexique, QStringLiteral("Présentation de ") + titre,
          QStringLiteral(" %1 ").arg(entier), " 0 ", QStringLiteral(" %1 ").arg(crédits), " 1 ", " 3 ", " 1 ",
          jeu.section(u' ', 0, 0), " 1 ", " 0 ", " 0 ", " 5 ", " 30 "};
}

// Builds "mot1 mot2 ... mot39." The loop stops at 39 because the final period is a token of its
// own, which brings the board to 40 boxes, the total the counter in the Suite test shows.
QString quaranteMots() {
  QStringList m;
  for (int i = 1; i <= 39; ++i)
    m << QStringLiteral("mot%1").arg(i);
  return m.join(u' ') + u'.';
}

// Gives each test a small text file, a lexicon and the class folder. A test first writes what the
// form will find with pose() and poseItem(), then calls ouvre(), picks a text with choisit() and
// plays through dépose(). What was saved is read back with item().
class Partie : public NivatrelTest {
protected:
  void SetUp() override {
    NivatrelTest::SetUp();
    // Texts are numbered through the whole file, not within their level. "La pie" is the first
    // title of Niveau 2 but text 3, the number an imposed text and its mark go by.
    QStringList l{"$£#Niveau 1"};
    l += texte("Le chat", "Le chat dort.", "le chat dormir.");
    l += texte("Les mots", quaranteMots(), quaranteMots(), 30);
    l << "$£#Niveau 2";
    // The headwords run parallel to the words of the text, elision and punctuation included: "l'a"
    // stands against "l'avoir" and "vue" against "voir". Keep both strings in step when changing
    // one.
    l += texte("La pie", "La pie l'a vue, la pie.", "le pie l'avoir voir, le pie.");
    platform::TextFile f(path("datatx.krt"), platform::TextFile::Mode::Output);
    for (const QString& ligne : l)
      f.printLine(ligne);
    f.close();
    // Each entry is a "$" key line followed by its definition. "pie" is left out on purpose, since
    // the definition test needs a word without an entry.
    platform::TextFile lex(path("lexique.krt"), platform::TextFile::Mode::Output);
    for (const char* ligne : {"$chat", "chat : petit animal qui miaule.", "$avoir", "avoir : posséder."})
      lex.printLine(QString::fromUtf8(ligne));
    lex.close();
    état().CheminClasse = classe();
  }

  // Writes the teacher's choices and loads them into the shared state at once, as the start of the
  // program would. Call it before ouvre(), so that the form opens with these choices.
  void pose(const QByteArray& ligne) {
    write("résultats/CM1/ChoixProf.nvt", ligne + "\r\n");
    état().choix = ChargeChoixProf(classe());
  }

  // The pupil is LEA, and her result file is the one poseItem() fills and item() reads. The caller
  // owns the form, so its lifetime ends with the test's scope.
  std::unique_ptr<PhTx> ouvre() {
    auto f = std::make_unique<PhTx>(histoires::kJeuReconstruction,
                                    histoires::Élève{"LEA", classe(), path("résultats/CM1/LEA.res"), "."},
                                    étapesNivatrel());
    f->Show();
    return f;
  }

  // Both indexes count from 0. With an imposed level the level list is hidden, so only the title
  // is selected and niveau is ignored.
  static void choisit(PhTx& f, int niveau, int texte) {
    if (f.lstNivTx.Visible())
      f.lstNivTx.setListIndex(niveau);
    f.lstChoixTx.setListIndex(texte);
  }

  // Returns the line after "PHTX", or an empty string when the section is absent. Latin-1 decoding
  // is enough here because "§" is the single byte A7 in the file.
  QString item() const {
    const QStringList l = QString::fromLatin1(read("résultats/CM1/LEA.res")).split(QStringLiteral("\r\n"));
    const qsizetype k = l.indexOf(QStringLiteral("PHTX"));
    return k >= 0 ? QString::fromLatin1(read("résultats/CM1/LEA.res")).split(QStringLiteral("\r\n")).value(k + 1)
                  : QString();
  }
  // Replaces the whole result file with one section holding this item, so any earlier result is
  // lost. Like pose(), it belongs before ouvre().
  void poseItem(const QString& phtx) {
    platform::TextFile f(path("résultats/CM1/LEA.res"), platform::TextFile::Mode::Output);
    for (const QString& l : {QStringLiteral("RESULT£"), QStringLiteral("PHTX"), phtx})
      f.printLine(l);
    f.close();
  }

  // Drops tile i on box j.
  static void dépose(PhTx& f, int i, int j) {
    // Sets the moved tile by hand, as a drag would have done, then calls the drop handler
    // directly. Equal numbers are a right answer; the tests use different ones for an error.
    f.MotDéplacé = i;
    f.déposeSurCase(j);
  }
  static void trouveTout(PhTx& f) {
    // Boxes already shown, such as those of a continued text, are skipped. The jeuFini test stops
    // the loop as soon as the game has ended, so nothing is dropped on a finished board.
    for (int j = 1; j <= f.mots.NbMotsTexte && !f.jeuFini; ++j)
      if (!f.caseMontrée(j))
        dépose(f, j, j);
  }
};

// ---- work modes and resume -------------------------------------------------------

TEST_F(Partie, LesTroisModesDeTravail) {
  // With zeros throughout, nothing is imposed and the pupil picks both level and title.
  pose("0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/");
  {
    auto f = ouvre();
    EXPECT_EQ(f->fraChoixTx.Caption(), "NIVATREL : choix du niveau et du titre");
    EXPECT_TRUE(f->lstNivTx.Visible());
  }
  // The ninth field is the work mode. Here 1 imposes a level, and the next two fields give its
  // number and name, so the list holds the one title of Niveau 2.
  pose(" 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 1/ 2/Niveau 2/ 0/0/ 0/0/0/0/0/0/0/");
  {
    auto f = ouvre();
    EXPECT_EQ(f->fraChoixTx.Caption(), "NIVATREL : choix du titre");
    EXPECT_FALSE(f->lstNivTx.Visible());
    EXPECT_EQ(f->lblChoixTx.Caption(), QString::fromUtf8("Niveau 2 imposé"));
    ASSERT_EQ(f->lstChoixTx.ListCount(), 1);
    EXPECT_EQ(f->lstChoixTx.List(0), "Pas fait  : La pie");
  }
  // Mode 2 imposes a text: after the level come the text's number in the file, 3, and its title.
  // No list is used, and the board waits for the arrow of the presentation.
  pose(" 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 2/ 2/Niveau 2/ 3/La pie/ 0/0/0/0/0/0/0/");
  {
    auto f = ouvre();
    EXPECT_EQ(f->fraChoixTx.Caption(), QString::fromUtf8("NIVATREL : texte imposé"));
    EXPECT_EQ(f->lblChoixTx.Caption(), "Tu vas faire < La pie >.");
    EXPECT_EQ(f->NumTexte, 3);
    EXPECT_FLOAT_EQ(f->param.Entre2Mots, 4);   // the level's pace
    ASSERT_TRUE(f->imaSuitePrésentation.Visible());
    EXPECT_FALSE(f->fraJeuTx.Visible());
    f->imaSuitePrésentation.Click();
    EXPECT_TRUE(f->fraJeuTx.Visible());
  }
}

// A text without the whole text first starts its board at once; with it,
// the text waits for the arrow, and the presentation line never shows.
TEST_F(Partie, LeTexteEntierSeulementQuandIlEstDemandé) {
  // The leading 1 puts the teacher's values in place of the text's own. The record asks for 10
  // credits and no whole text, so the 40 credits and the whole text seen below can only come from
  // this line.
  pose(" 1/ 40/ 1/ 2/ 1/ 1/ 0/ 0/ 0/ 0/0/ 0/0/ 0/0/0/0/0/0/0/");
  auto f = ouvre();
  choisit(*f, 0, 0);
  EXPECT_FALSE(f->fraJeuTx.Visible());
  EXPECT_EQ(f->fraChoixTx.Caption(), "Voici le texte entier. Lis-le bien avant de le reconstruire.");
  EXPECT_EQ(f->lblChoixTx.Caption(), "\nLe chat dort.");
  EXPECT_EQ(f->param.CréditsTx, 40);
  f->imaSuitePrésentation.Click();
  EXPECT_TRUE(f->fraJeuTx.Visible());

  // Same text without the teacher's values: its own settings apply again, hence 10 credits and a
  // board that opens at once.
  pose("0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/");
  auto g = ouvre();
  choisit(*g, 0, 0);
  EXPECT_TRUE(g->fraJeuTx.Visible());
  EXPECT_EQ(g->param.CréditsTx, 10);
  EXPECT_EQ(g->lblRecPhtx.Caption(), "Tous tes points            :  0\nRecord de <Reconstruction> :  0");
}

// A title gone from the file (changed since the list was read) plays no
// text: the message, and the list again.
TEST_F(Partie, UnTitreDisparuRamèneÀLaListe) {
  auto f = ouvre();
  f->lstNivTx.setListIndex(0);
  // The file is rewritten after the level was chosen, so the list still offers "Le chat" while the
  // file now holds only the level line.
  platform::TextFile t(path("datatx.krt"), platform::TextFile::Mode::Output);
  t.printLine(QStringLiteral("$£#Niveau 1"));
  t.close();
  f->lstChoixTx.setListIndex(0);
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Impossible de trouver le texte demandé.\n\nPeut-être le fichier "
                                                   "<datatx.krt> a-t-il été modifié ou altéré.")});
  EXPECT_FALSE(f->fraJeuTx.Visible());
  EXPECT_TRUE(f->lstChoixTx.Visible());
  EXPECT_TRUE(f->lstNivTx.Visible());
}

// Nivatrel's own topics of the help panel: "Que faire?" says that a text
// can be continued, "Comment faire?" shows its picture; every word French.
TEST_F(Partie, LesSujetsDeLAideDeNivatrel) {
  auto f = ouvre();
  f->lblChoixInfo.Click(0);
  const QString queFaire = f->lblModeEmploi.Caption();
  EXPECT_EQ(queFaire, QString::fromUtf8("\nQUE FAIRE?\n\nIl s'agit de reconstruire un texte en plaçant les mots dans "
                                        "les rectangles vides.\n\nUn texte commencé un jour peut être continué plus tard."));
  f->lblChoixInfo.Click(1);
  const QString commentFaire = f->lblModeEmploi.Caption();
  EXPECT_EQ(commentFaire, QString::fromUtf8("\nCOMMENT FAIRE?\nIl suffit de cliquer sur un mot coloré et de le faire "
                                            "glisser jusqu'au rectangle vide où il doit être. Attention de bien "
                                            "positionner la souris."));
  EXPECT_TRUE(f->picAide.Visible());
  f->lblChoixInfo.Click(3);
  EXPECT_TRUE(f->lblModeEmploi.Caption().contains(QString::fromUtf8("Un clic DROIT sur un rectangle vide")));
  EXPECT_TRUE(f->picAide.Visible());   // until it is clicked
  // The exact texts are checked before this point, so they are tested even where the dictionary is
  // missing; only the spelling check is skipped.
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell-fr is not installed";
  // The four information pages go through the same spelling check. The two program names are
  // passed as accepted words because no dictionary knows them.
  QStringList textes{queFaire, commentFaire};
  for (int sujet = 1; sujet <= 4; ++sujet)
    textes << texteInfos(sujet);
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes, {"Nivatrel", "Fimbrel"}), QStringList{});
}

// One way of setting the teacher's credits: ligne is the whole choice line, crédits what the
// continued text must start with.
struct CasSuite {
  const char* nom;
  const char* ligne;
  int crédits;
};
// Makes GoogleTest print the case by its name in a failure instead of dumping the bytes of the
// struct.
void PrintTo(const CasSuite& c, std::ostream* os) { *os << c.nom; }

class Suite : public Partie, public ::testing::WithParamInterface<CasSuite> {};

// 40 words, 10 kept, 30 credits: 22 at the start. The teacher's credits
// count only above 20, and only with the teacher's own values.
TEST_P(Suite, UnTexteContinuéGardeSesMotsEtLaPartDeSesCrédits) {
  pose(GetParam().ligne);
  // The first mark leaves text 1 untouched, the second says that 10 words of text 2 are kept, and
  // 198 more complete the 200 marks. "§00" adds series 0 and 0 points.
  poseItem(QStringLiteral("*") + items::histoires::marqueMotsGardés(10) + QString(198, u'*') + "§00");
  auto f = ouvre();
  choisit(*f, 0, 1);
  ASSERT_TRUE(f->fraBox.Visible());
  EXPECT_EQ(f->lblBox.Caption(), QString::fromUtf8("\n\nTu as déjà trouvé les  10 premiers mots. Veux-tu continuer?"));
  f->lblCmdBoxOui.Click();
  ASSERT_TRUE(f->fraJeuTx.Visible());
  EXPECT_EQ(f->NbMotsTrouvés, 10);
  EXPECT_TRUE(f->caseMontrée(10));
  EXPECT_FALSE(f->caseMontrée(11));
  // The credits shrink with the words still to find, rounded down. With 30 of 40 words left, 30
  // credits give 22.5, so 22, and 21 credits give 15.75, so 15.
  EXPECT_EQ(f->param.CréditsTx, GetParam().crédits);
  EXPECT_TRUE(f->fraBoutons.Caption().endsWith(QString(50, u' ') + QString::fromUtf8("Nombre de mots trouvés :  10 /  40")))
      << f->fraBoutons.Caption().toStdString();
}

// The values 20 and 21 stand on either side of the limit: 20 is ignored and the text's 30 credits
// count, 21 is used. The last case shows that even 90 credits change nothing when the first field
// is 0.
INSTANTIATE_TEST_SUITE_P(
    Crédits, Suite,
    ::testing::Values(CasSuite{"DuTexte", "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/", 22},
                      CasSuite{"ProfÀVingt", " 1/ 20/ 0/ 3/ 0/ 0/ 0/ 0/ 0/ 0/0/ 0/0/ 0/0/0/0/0/0/0/", 22},
                      CasSuite{"ProfÀVingtEtUn", " 1/ 21/ 0/ 3/ 0/ 0/ 0/ 0/ 0/ 0/0/ 0/0/ 0/0/0/0/0/0/0/", 15},
                      CasSuite{"ProfSansSesParamètres", " 0/ 90/ 0/ 3/ 0/ 0/ 0/ 0/ 0/ 0/0/ 0/0/ 0/0/0/0/0/0/0/", 22}),
    testing_support::ParamName());

// ---- the board ---------------------------------------------------------------------

TEST_F(Partie, LeBoxAideSeulementÀLaPremièreErreur) {
  auto f = ouvre();
  choisit(*f, 0, 0);
  dépose(*f, 1, 2);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "Aide");
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Ton erreur vient soit d'un mot mal choisi, soit d'une mauvaise "
                                                   "position de la souris.\n\nLis l'aide <Comment faire?>"));
  EXPECT_EQ(f->param.CréditsTx, 7);
  // The same error again costs 3 more, from 7 to 4, but opens no second box. The right drop that
  // follows wins 1, which makes the 5 expected at the end.
  dépose(*f, 1, 2);
  EXPECT_EQ(boxes().shown().size(), 1u);
  dépose(*f, 1, 1);
  EXPECT_TRUE(f->caseMontrée(1));
  EXPECT_EQ(f->param.CréditsTx, 5);
}

// The stop question leaves the boxes as they are drawn (a disabled frame
// would grey them and show the hidden words) and the board answers nothing
// until the pupil says no.
TEST_F(Partie, LaQuestionArrêterGèleLePlateauSansMontrerLesMots) {
  auto f = ouvre();
  choisit(*f, 0, 0);
  f->imaRetTx.Click();
  EXPECT_TRUE(f->fraJeuTx.widget()->isEnabled());
  EXPECT_TRUE(f->lblAff(2).widget()->isEnabled());
  EXPECT_FALSE(f->lblRép(2).Enabled());
  // This drop would be right, so the box staying hidden proves that the board itself refuses it.
  // The same drop succeeds once the question is answered with no.
  dépose(*f, 2, 2);
  EXPECT_FALSE(f->caseMontrée(2));
  f->lblAff.MouseUp(2, platform::vbRightButton, 0, 0, 0);
  EXPECT_FALSE(f->lstAides.Visible());
  f->lblCmdBoxNon.Click();
  EXPECT_TRUE(f->lblRép(2).Enabled());
  dépose(*f, 2, 2);
  EXPECT_TRUE(f->caseMontrée(2));
}

// The imposed text serves for its two kinds of word: box 2 holds one without a definition, box 3
// an elided one. The definition must be offered as a fourth entry so that the indexes of the other
// three aids stay the same.
TEST_F(Partie, LaDéfinitionVientEnDernierEtSeulementPourUnMotDuLexique) {
  pose(" 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 2/ 2/Niveau 2/ 3/La pie/ 0/0/0/0/0/0/0/");
  auto f = ouvre();
  f->imaSuitePrésentation.Click();
  const QStringList trois{"Les 3 mots suivants", QString::fromUtf8("Nombre de caractères"),
                          QString::fromUtf8("Première et dernière lettres")};
  f->lblAff.MouseUp(2, platform::vbRightButton, 0, 0, 0);   // "pie": not in the lexicon
  QStringList offertes;
  for (int i = 0; i < f->lstAides.ListCount(); ++i)
    offertes << f->lstAides.List(i);
  EXPECT_EQ(offertes, trois);
  f->lblAff.MouseUp(3, platform::vbRightButton, 0, 0, 0);   // "l'a": looked up as "avoir"
  ASSERT_EQ(f->lstAides.ListCount(), 4);
  EXPECT_EQ(f->lstAides.List(3), QString::fromUtf8("Définition"));
  // Kept before any aid is taken, to compare the costs: the definition is free, while the number
  // of characters takes one credit.
  const int16_t crédits = f->param.CréditsTx;
  f->lstAides.setListIndex(3);
  EXPECT_EQ(f->lblAide.Caption(), QString::fromUtf8("avoir : posséder."));
  EXPECT_EQ(f->FraAide.Caption(), QString::fromUtf8("Définition"));
  EXPECT_EQ(f->param.CréditsTx, crédits);
  // The aids still concern box 3, the last one clicked. "l'a" counts 3 characters because the
  // apostrophe is one of them.
  f->lstAides.setListIndex(1);
  EXPECT_EQ(f->lblAide.Caption(), QString::fromUtf8(" 3 caractères"));
  EXPECT_EQ(f->param.CréditsTx, crédits - 1);
}

TEST_F(Partie, LaRechercheMonteLesMotsSurLaPremièreLigne) {
  auto f = ouvre();
  choisit(*f, 0, 0);
  // Box 0 gives the height of the first line. It is rounded because a tile brought up by the
  // search is set on a whole position, which the exact comparison below relies on.
  const double ligne = std::round(f->lblAff(0).Top());
  f->txtChercheMot.setText("c");
  f->cherche("c");
  EXPECT_EQ(f->lblRép(2).Top(), ligne);   // "chat"
  EXPECT_NE(std::round(f->lblRép(1).Top()), ligne);   // "Le": the capital is another letter
}

// ---- the end of a text -------------------------------------------------------------

TEST_F(Partie, TexteArrêtéSansRienFairePuisAprèsLePremierMot) {
  auto f = ouvre();
  choisit(*f, 0, 0);
  f->imaRetTx.Click();
  EXPECT_EQ(f->lblBox.Caption(), QString::fromUtf8("\n\nEs-tu sûr(e) de vouloir arrêter ?"));
  f->lblCmdBoxOui.Click();
  EXPECT_EQ(f->lblRésults.Caption(), "Texte : Le chat - Niveau 1\n\nTu as quitté ce texte sans rien faire.");
  EXPECT_EQ(f->fraRésults.Caption(), QString::fromUtf8("Résultats de la <Reconstruction>"));
  // Leaving without a word found must not touch the marks: all 200 stay "*", with series 0 and 0
  // points.
  EXPECT_EQ(item(), QString(200, u'*') + QString::fromUtf8("§00"));

  auto g = ouvre();
  choisit(*g, 0, 0);
  dépose(*g, 1, 1);
  // Word 3 is right but word 2 is missing. Only the unbroken run from the start is kept, so the
  // result speaks of one word and the mark is "1", not "2".
  dépose(*g, 3, 3);
  g->imaRetTx.Click();
  g->lblCmdBoxOui.Click();
  EXPECT_TRUE(g->lblRésults.Caption().endsWith(QString::fromUtf8(
      "Tu as trouvé le premier mot.\nIl sera enregistré.\n\nTu pourras reprendre ce texte.\nCe mot sera affiché.")));
  EXPECT_EQ(item().left(1), "1");
}

TEST_F(Partie, CréditsÉpuisésAprèsDeuxMots) {
  auto f = ouvre();
  choisit(*f, 0, 1);
  dépose(*f, 1, 1);
  dépose(*f, 2, 2);
  // Two right words raise the credits from 30 to 32. Tile 5 on box 4 is wrong each time and costs
  // 3, so ten errors leave 2 and the next one uses them up. No other word gets placed on the way.
  while (!f->jeuFini)
    dépose(*f, 5, 4);
  EXPECT_EQ(f->FinRaison, 2);
  EXPECT_EQ(f->lblRésults.Caption(),
            QString::fromUtf8("Texte : Les mots - Niveau 1\n\nTu as épuisé tous tes crédits.\n\nTu as trouvé les  2 "
                              "premiers mots.\nIls sont enregistrés.\n\nTu pourras reprendre ce texte.\nCes  2 mots "
                              "seront affichés."));
  // The second title of the list is text 2, so its mark is the second character. It holds the
  // number of words kept, as a digit.
  EXPECT_EQ(item().mid(1, 1), "2");
}

// One finished text: the points and record it starts from, how the result text must end, and the
// points and record that must then be in the two files.
struct CasFin {
  const char* nom;
  int points;      // before the text, in the class's series
  int record;
  const char* fin;
  int pointsAprès;
  int recordFichier;
};
void PrintTo(const CasFin& c, std::ostream* os) { *os << c.nom; }

class Fin : public Partie, public ::testing::WithParamInterface<CasFin> {};

// "Le chat dort.": 4 tokens, 10 credits, 1 won a word: 14 left.
TEST_P(Fin, LeTexteTrouvéDonneSesPointsContreLeRecord) {
  const CasFin& c = GetParam();
  // The record is followed by its series, 5. The pupil's item below carries the same series,
  // without which the earlier points would not be added.
  pose(QStringLiteral(" 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/0/ 0/0/ %1/5/0/0/0/0/0/").arg(c.record).toLatin1());
  poseItem(QString(200, u'*') + QStringLiteral("§5%1").arg(c.points));
  auto f = ouvre();
  choisit(*f, 0, 0);
  trouveTout(*f);
  EXPECT_EQ(f->FinRaison, 3);
  EXPECT_TRUE(f->lblRésults.Caption().endsWith(QString::fromUtf8(c.fin))) << f->lblRésults.Caption().toStdString();
  // The first mark becomes "+" for a finished text, the other 199 stay as they were, and the new
  // total follows the series.
  EXPECT_EQ(item(), QStringLiteral("+") + QString(199, u'*') + QStringLiteral("§5%1").arg(c.pointsAprès));
  EXPECT_TRUE(read("résultats/CM1/ChoixProf.nvt").contains(QStringLiteral("/ %1/5/").arg(c.recordFichier).toLatin1()));
}

// Each case adds the 14 credits left to the earlier points: 0 gives 14, under 30; 6 gives 20,
// equal to the record; 10 gives 24, which replaces 20. In the last, 32760 would give 32774, is
// held at 32767, the largest 16-bit value, and so only equals the record.
INSTANTIATE_TEST_SUITE_P(
    Records, Fin,
    ::testing::Values(
        CasFin{"PasBattu", 0, 30,
               "Tu as trouvé le texte entier.\n\nB R A V O !\n\nIl te restait  14 crédits.\nTu as donc maintenant  14 "
               "points.\n\nTu n'as pas battu le record qui est de  30.",
               14, 30},
        CasFin{"Égalé", 6, 20, "Tu as égalé le record : pas mal!", 20, 20},
        CasFin{"Battu", 10, 20, "Tu as battu le record qui était de  20.\nUn grand bravo!", 24, 24},
        CasFin{"AuPlafond", 32760, 32767, "Tu as égalé le record : pas mal!", 32767, 32767}),
    testing_support::ParamName());

// Points of another series no longer count; an item without its part
// keeps its marks and gets the class's series.
TEST_F(Partie, UneAutreSérieRepartDeZéro) {
  // The class is in series 2 with a record of 50, while the item below stops after its 200 marks
  // and has no series at all.
  pose(" 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/0/ 0/0/ 50/2/0/0/0/0/0/");
  poseItem(QStringLiteral("*+") + QString(198, u'*'));
  auto f = ouvre();
  choisit(*f, 0, 0);
  trouveTout(*f);
  // Text 2 keeps the "+" it had and text 1 gains its own. After "§" come series 2 and 14 points,
  // counted from zero.
  EXPECT_EQ(item(), QStringLiteral("++") + QString(198, u'*') + QString::fromUtf8("§214"));
}

} // namespace
} // namespace nivatrel::test
