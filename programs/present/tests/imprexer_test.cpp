// The worksheets: a supplied series with or without its rule, a
// teacher-made exercise and its layout options, the cut of a long line, and
// the print, 44 lines a page, each followed by an empty line.
#include "present_fixture.h"

#include "imprexer.h"

#include "platform/messagebox.h"
#include "platform/printer.h"

namespace present::test {
namespace {

const QString CRLF = QStringLiteral("\r\n");
// The top of a teacher-made sheet. A supplied series has its tense and title before "NOM :"
// instead, so its test builds its own.
const QString kEnTête = CRLF + QStringLiteral("  NOM :") + QString(35, u'_') + CRLF + CRLF;
const QString kÉgal = QString(88, u'=') + CRLF;
// Pads the columns of a teacher-made sheet, where a supplied series uses plain blanks. A search
// for a plain blank doesn't stop on it, so a line can't be cut inside its columns.
const QChar kInsécable(160);

PhraseExercice phrase(const char* infinitif, const char* texte, int position, int longueur) {
  PhraseExercice p;
  p.Temps = QStringLiteral("PRESENT");
  p.Infinitif = QString::fromUtf8(infinitif);
  p.Phrase = QString::fromUtf8(texte);
  p.PosRéponse = position;
  // The answer is taken from the sentence itself, so it can't disagree with its position: 5 and 9
  // in "Nous finissons le travail." give "finissons".
  p.BonneRéponse = p.Phrase.mid(position, longueur);
  return p;
}

TEST(FicheFournie, TheRuleTheColumnOfInfinitivesAndALongLineCutOnce) {
  Série s;
  s.règles = {QStringLiteral("Avec nous : -ons.")};
  const QString longue = QStringLiteral("Les enfants de la classe de madame Martin ") + QStringLiteral("ch") +
                         QStringLiteral("ant$ent une chanson très longue pour la fête de fin d'année de l'école.");
  // A line holds the infinitive, the sentence with "$" where the answer starts, the answer, then a
  // number. In this tense its first digit sets the blank, at two "_" each: 4 gives 8, 5 gives 10,
  // 3 gives 6. The letters after "$" up to the next separator disappear.
  s.phrases = {QString::fromUtf8("chanter/Nous chant$ons ensemble./ons/4527512512000/"),
               QString::fromUtf8("s'en aller et partir/Ils s'en $vont vite./vont/5527512512512000/"),
               QStringLiteral("chanter/") + longue + QStringLiteral("/ent/3000/")};
  // The infinitive keeps only its first word, "s'en" for "s'en aller et partir", padded to 12
  // characters.
  const QString lignes = QStringLiteral("  chanter     : Nous chant________ ensemble.") + CRLF +
                         QStringLiteral("  s'en        : Ils s'en __________ vite.") + CRLF;
  const QString r = QStringLiteral("chanter     : Les enfants de la classe de madame Martin chant______ une chanson "
                                   "très longue pour la fête de fin d'année de l'école.");
  // The cut is counted without the margin of two blanks. The last blank at or before index 94 is
  // the one after "longue", at 91, so p is 92 and "pour" begins the second line.
  const qsizetype p = r.lastIndexOf(u' ', 94) + 1;
  // The 16 blanks are the margin, the column and ": " (2 + 12 + 2), which puts the rest of the
  // sentence under its beginning.
  const QString coupée = QStringLiteral("  ") + r.left(p) + CRLF + QString(16, u' ') + r.mid(p) + CRLF;
  const QString titre = CRLF + QStringLiteral("PRESENT : Chanter  -    NOM :") + QString(35, u'_') + CRLF + CRLF;
  EXPECT_EQ(FicheFournie(QStringLiteral("PRESENT"), QStringLiteral("Chanter"), s, true),
            titre + kÉgal + QStringLiteral("     Avec nous : -ons.") + CRLF + kÉgal + lignes + coupée);
  // Without the rule, the line under it stays.
  EXPECT_EQ(FicheFournie(QStringLiteral("PRESENT"), QStringLiteral("Chanter"), s, false),
            titre + kÉgal + lignes + coupée);
}

TEST(FicheFournie, ThePastTenseCountsItsLettersOnTwoDigits) {
  Série s;
  // The number starts with 10, nine characters of "ai chanté" plus one, so the blank is 20 long;
  // reading a single digit would give 2. The hyphen keeps both words of the answer under that one
  // blank.
  s.phrases = {QString::fromUtf8("chanter/Hier, j'$ai-chanté une chanson./ai chanté/10593080081594083083083083083000/")};
  EXPECT_TRUE(FicheFournie(QStringLiteral("PASSE COMPOSE"), QStringLiteral("T"), s, false)
                  .endsWith(QStringLiteral("  chanter     : Hier, j'") + QString(20, u'_') +
                            QStringLiteral(" une chanson.") + CRLF));
}

TEST(FicheCréée, TheColumnsTheBlanksAndTheInstruction) {
  ExerciceCréé ex;
  ex.ConsigneGénérale = QStringLiteral("Complète avec le verbe.");
  ex.phrases = {phrase("finir", "Nous finissons le travail.", 5, 9)};
  // The columns end at characters 20 and 40: "finir" takes 15 blanks, and ": PRESENT", nine
  // characters, takes 11.
  const QString début = QStringLiteral("finir") + QString(15, kInsécable) + QStringLiteral(": PRESENT") +
                        QString(11, kInsécable) + QStringLiteral(": ");
  // Without options the blank is as long as the answer, nine "_" for "finissons".
  EXPECT_EQ(FicheCréée(ex, {}), kEnTête + kÉgal + QStringLiteral("Complète avec le verbe.") + CRLF + kÉgal + début +
                                    QStringLiteral("Nous _________ le travail.") + CRLF);
  // Hidden, or none: an empty line between the two lines of "=".
  const QString sansConsigne = kEnTête + kÉgal + CRLF + kÉgal;
  EXPECT_TRUE(FicheCréée(ex, {.consigneCachée = true}).startsWith(sansConsigne));
  // Both texts stand for no instruction and must not be printed as one.
  for (const char* vide : {"ConsigneVide", "0"}) {
    ex.ConsigneGénérale = QString::fromUtf8(vide);
    EXPECT_TRUE(FicheCréée(ex, {}).startsWith(sansConsigne)) << vide;
  }
  // The line after the blank, columns too narrow for their texts.
  EXPECT_TRUE(FicheCréée(ex, {.longTrait = 3, .espGauche = 2, .espDroite = 4})
                  .endsWith(QStringLiteral("finir: PRESENT: Nous ____________ le travail.") + CRLF));
}

TEST(FicheCréée, ALongLineIsCutOnceAtItsLastBlankBeforeTheNinetyFifthCharacter) {
  ExerciceCréé ex;
  ex.phrases = {phrase("finir", "Les enfants de la classe de madame Martin finissent leur dessin avant la "
                                "récréation de dix heures et demie.",
                       42, 9)};
  const QString début = QStringLiteral("finir") + QString(15, kInsécable) + QStringLiteral(": PRESENT") +
                        QString(11, kInsécable) + QStringLiteral(": ");
  const QString ligne = début + QStringLiteral("Les enfants de la classe de madame Martin _________ leur dessin avant "
                                               "la récréation de dix heures et demie.");
  // The columns take 42 characters, the sentence up to "Martin " another 42, and the blank with
  // its space 10. That space is at index 93, so p is 94 and "leur" starts the next line.
  const qsizetype p = ligne.lastIndexOf(u' ', 94) + 1;
  // Makes sure the sample is long enough to be cut; a shorter one would prove nothing.
  ASSERT_GT(ligne.size(), 95);
  // The rest is indented by 14 blanks here, against 16 on a supplied sheet.
  EXPECT_TRUE(FicheCréée(ex, {}).endsWith(ligne.left(p) + CRLF + QString(14, u' ') + ligne.mid(p) + CRLF));
}

class ImprExerTest : public PresentTest {
protected:
  void SetUp() override {
    PresentTest::SetUp();
    démarre(recordDuLanceur());
    // The recorder must be in place before a test prints. It is given the address of a member, so
    // TearDown has to detach it before the fixture goes.
    platform::Printer::recordPages(&imprimé_);
    forme_ = std::make_unique<ImprExer>();
    forme_->Load();
    forme_->Form_Activate();
    // Forgets the boxes shown while the form opened, so that each test sees only its own.
    boxes().clearShown();
  }
  void TearDown() override {
    // The form goes first, while the recorder and the base fixture it was opened under are still
    // there.
    forme_.reset();
    platform::Printer::recordPages(nullptr);
    PresentTest::TearDown();
  }
  std::unique_ptr<ImprExer> forme_;
  platform::PrintRecorder imprimé_;
};

TEST_F(ImprExerTest, FortyFourLinesAPageEachFollowedByAnEmptyLine) {
  QStringList lignes;
  // One line more than a page holds, the smallest number that forces a turn.
  for (int i = 1; i <= 45; ++i)
    lignes << QString::number(i);
  // The last text has no line end after it, so it is not a line to print and is missing from the
  // expected list.
  ImprimeFiche(LignesImprimées(lignes.join(CRLF) + CRLF + QStringLiteral("pas imprimé")));
  EXPECT_EQ(titles(), QStringList{"IMPRESSION"});
  // Every line and its empty line, in order; the page turns after the
  // 44th (the printer also turns it by itself when the paper is full).
  QStringList attendu{QString()}, tout;
  for (int i = 1; i <= 45; ++i)
    attendu << QString::number(i) << QString();
  // The pages are joined because their number may vary with the paper, while the sequence of lines
  // may not.
  for (std::size_t p = 0; p < imprimé_.pages.size(); ++p)
    tout << imprimé_.texts(p);
  EXPECT_EQ(tout, attendu);
  ASSERT_GE(imprimé_.pages.size(), 2u);
  // The page turns right after "44", so the empty line that follows it opens the last page.
  EXPECT_EQ(imprimé_.texts(imprimé_.pages.size() - 1), (QStringList{QString(), QStringLiteral("45"), QString()}));
  EXPECT_EQ(imprimé_.texts(imprimé_.pages.size() - 2).last(), QStringLiteral("44"));
  // Entry 0 of the last page is that empty line; entry 1 is "45", a real text.
  EXPECT_EQ(imprimé_.pages.back()[1].font.family(), QStringLiteral("Courier New"));
  EXPECT_EQ(imprimé_.pages.back()[1].font.pointSizeF(), 10);
  EXPECT_EQ(imprimé_.ended, 1);
  // Cancel at the question prints nothing.
  boxes().answer(platform::vbCancel);
  // The recorder still holds the pages of the first print, so the count must stay the same rather
  // than be zero.
  const std::size_t pages = imprimé_.pages.size();
  EXPECT_EQ(ImprimeFiche(lignes), common::Impression::Annulée);
  EXPECT_EQ(imprimé_.pages.size(), pages);
}

TEST_F(ImprExerTest, AWorksheetPrintsToAPdfFile) {
  // SetUp directed the pages to the recorder; it has to let go for them to reach the PDF.
  platform::Printer::recordPages(nullptr);
  platform::Printer::printToPdf(path(QStringLiteral("fiche.pdf")));
  QStringList lignes;
  // 50 lines pass the 44 of a page, so the file also goes through a page turn.
  for (int i = 1; i <= 50; ++i)
    lignes << QStringLiteral("  finir       : Nous _________ le travail.");
  EXPECT_EQ(ImprimeFiche(lignes), common::Impression::Faite);
  // The destination is set on the printer class, not on the form, and would carry over to the next
  // test.
  platform::Printer::printToPdf(QString());
  EXPECT_TRUE(read(QStringLiteral("fiche.pdf")).startsWith("%PDF"));
}

TEST_F(ImprExerTest, ASuppliedSeriesIsComposedFromTheShippedFilesAndPrinted) {
  ImprExer& f = *forme_;
  f.picImprime_Click();
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Aucun texte n'est à imprimer.")});
  EXPECT_EQ(titles(), QStringList{"ATTENTION"});
  // The tense must be chosen before the title, as that choice fills the list of titles.
  f.lblCmdFournis_Click();
  EXPECT_FALSE(f.fraQuelleSorte.Visible());
  f.lstTemps.setListIndex(0);
  ASSERT_GT(f.lstTitres.ListCount(), 1);
  f.lstTitres.setListIndex(0);
  EXPECT_TRUE(f.fraRègle.Visible());
  const QString avecRègle = f.txtExer.Text();
  EXPECT_TRUE(avecRègle.startsWith(CRLF + QStringLiteral("PRESENT : ")));
  EXPECT_TRUE(avecRègle.contains(QString::fromUtf8("     Le test de départ repère ce que tu sais déjà.")));
  EXPECT_TRUE(avecRègle.contains(QStringLiteral("  être        : Le ciel ________ tout bleu ce matin.") + CRLF));
  // The sheet is composed again at once, without choosing the series a second time.
  f.optNon.setValue(true);
  EXPECT_FALSE(f.txtExer.Text().contains(QString::fromUtf8("Le test de départ")));
  f.picImprime_Click();
  // One finished print in all, so the first click, on an empty sheet, printed nothing.
  ASSERT_EQ(imprimé_.ended, 1);
  EXPECT_TRUE(imprimé_.texts(0).contains(QStringLiteral("  être        : Le ciel ________ tout bleu ce matin.")));
}

TEST_F(ImprExerTest, ATeacherMadeSheetFollowsItsOptionsAndForgetsHandEdits) {
  ImprExer& f = *forme_;
  f.lblCmdCréés_Click();
  // With no exercise in the class the form stays on its first choice, so the same button can be
  // tried again once a file exists.
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Aucun exercice n'a été créé.")});
  EXPECT_TRUE(f.fraQuelleSorte.Visible());
  ExerciceCréé ex;
  ex.ConsigneGénérale = QStringLiteral("Complète.");
  ex.phrases = {phrase("finir", "Nous finissons le travail.", 5, 9)};
  écrisExercice(cheminExercice(classe(), QStringLiteral("ex1")), ex);
  f.lblCmdCréés_Click();
  f.lstTitres.setListIndex(0);
  ASSERT_TRUE(f.fraOptionsImp.Visible());
  EXPECT_EQ(f.txtExer.Text(), FicheCréée(ex, {}));
  // A hand edit lasts only until the next option: the sheet is then rebuilt from the exercise, as
  // the comparison after the clicks shows.
  f.txtExer.setText(QStringLiteral("à la main"));
  struct Clic {
    platform::Label* bouton;
    int button;
  };
  // A left click adds one and a right click takes one away, but the blank's extra length stops at
  // 0: right, left, left gives 0, 1, 2. The columns go from 20 to 19 and from 40 to 41, and the
  // middle button changes nothing.
  for (const Clic& c : {Clic{&f.lblcmdConsigne, platform::vbLeftButton},
                        Clic{&f.lblCmdModifTrait, platform::vbRightButton},
                        Clic{&f.lblCmdModifTrait, platform::vbLeftButton},
                        Clic{&f.lblCmdModifTrait, platform::vbLeftButton},
                        Clic{&f.lblCmdModifEspG, platform::vbRightButton},
                        Clic{&f.lblCmdModifEspD, platform::vbLeftButton},
                        Clic{&f.lblCmdModifEspD, platform::vbMiddleButton}})
    f.option_MouseUp(*c.bouton, c.button);
  const OptionsFiche attendues{.consigneCachée = true, .longTrait = 2, .espGauche = 19, .espDroite = 41};
  EXPECT_EQ(f.options().consigneCachée, attendues.consigneCachée);
  EXPECT_EQ(f.options().longTrait, attendues.longTrait);
  EXPECT_EQ(f.options().espGauche, attendues.espGauche);
  EXPECT_EQ(f.options().espDroite, attendues.espDroite);
  EXPECT_EQ(f.txtExer.Text(), FicheCréée(ex, attendues));
  // On the instruction the buttons don't count: left hides it, right shows it again.
  f.option_MouseUp(f.lblcmdConsigne, platform::vbRightButton);
  EXPECT_TRUE(f.txtExer.Text().contains(QStringLiteral("Complète.")));
  // Compared with the size just before, so the test doesn't depend on the one the form starts
  // with.
  const double taille = f.txtExer.FontSize();
  f.imaPol_Click(1);
  EXPECT_EQ(f.txtExer.FontSize(), taille + 1);
}

} // namespace
} // namespace present::test
