// The teacher's options: the menu, the work modes with their confirmations
// and the reset of the module-by-module results, the errors allowed, the
// reward maze, the series, the printing of statements and the return; a
// cancelled choice stores nothing and a failed save never says it worked.
#include "sarvin3.h"
#include "sarvin_fixture.h"

#include "platform/printer.h"

namespace sarvin::test {
namespace {

// Holds the options form over a loaded start form, so a test can drive the handlers directly and
// then compare three places: the class's settings file, the settings in memory and the start
// form's captions. Answers to message boxes are queued before the action that opens the box.
class Options : public SarvinTest {
protected:
  // The start form of LEA's visit, and the options over it.
  Sarvin3& ouvre(const QString& pressePapier = {}) {
    // The start form has to load first: démarre fills the clipboard it starts from and creates
    // accueil_, whose captions the options change. With no argument the visit is LEA's ordinary
    // one.
    démarre(pressePapier.isEmpty() ? recordDuLanceur() : pressePapier);
    options_ = std::make_unique<Sarvin3>();
    options_->Load();
    return *options_;
  }
  // Splits the settings line at its slashes. Numbers keep their leading space, hence " 1" in the
  // expectations, while letters have none. The tests below use field 1 for the mode or problem, 2
  // for the reset stamp, 3 for the module letter, 4 for the errors allowed, 5 for the pupil's
  // choice, 30 for the game and 31 for the series.
  QStringList champs() const { return texte("CM1/ChoixProf.srn").trimmed().split(u'/'); }
  void TearDown() override {
    // The options go before the base class destroys the start form and resets the module state.
    options_.reset();
    SarvinTest::TearDown();
  }
  std::unique_ptr<Sarvin3> options_;
};

TEST_F(Options, TheMenuOffersTheFiveChoices) {
  Sarvin3& o = ouvre();
  QStringList choix;
  for (int i = 0; i < 5; ++i)
    choix << o.lblCmdChoix(i).Caption();
  EXPECT_EQ(choix, (QStringList{"Mode de travail de Sarvin", "Fixer la valeur des résultats de Sarvin",
                                "Imprimer des énoncés de Sarvin", QString::fromUtf8("Jeu/Récompense dans Sarvin"),
                                QString::fromUtf8("Remplacer la série A par la série B et vice versa")}));
  EXPECT_EQ(o.fraChoix.Caption(), "Votre choix pour la classe < CM1 >");
}

TEST_F(Options, ModeTwoOnTheLastModuleIsStoredAndShownOnTheStartForm) {
  Sarvin3& o = ouvre();
  o.lblCmdChoix_Click(0);
  // The number shown is one more than the number stored: ModeTravail 0 reads as mode 1, and mode 2
  // is stored further down as " 1".
  EXPECT_TRUE(o.lblModeActuel.Caption().endsWith(QString::fromUtf8("c'est le mode  1 qui est en cours d'utilisation dans "
                                                                "la classe < CM1 >")));
  o.optModAutoDécal_Click();
  boxes().answer(platform::vbOK);
  // Setting the index runs the click handler at once, so the answer must already be waiting. Row 9
  // is the tenth module, which gives the letter J.
  o.lstModTrav.setListIndex(9);   // a click on the row
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Vous avez choisi de ne faire travailler les élèves\nque sur le module "
                                                   "Pourcentages")});
  EXPECT_EQ(champs()[1], " 1");
  EXPECT_EQ(champs()[3], "J");
  EXPECT_EQ(accueil_->lblModTrav.Caption(), "MODE  MODULE  PAR  MODULE  Pourcentages");
  EXPECT_FALSE(o.isLoaded());
}

// The click on row 2 asks and is cancelled, then Enter stores the same row, the letter C. The
// count of one box at the end shows that Enter asked nothing itself.
TEST_F(Options, EnterInTheModuleListStoresItsModuleWithoutAQuestion) {
  Sarvin3& o = ouvre();
  o.lblCmdChoix_Click(0);
  o.optModAutoDécal_Click();
  boxes().answer(platform::vbCancel);
  o.lstModTrav.setListIndex(2);
  int touche = 13;
  o.lstModTrav_KeyPress(touche);
  // The key is passed by reference, and zero means that the handler consumed it.
  EXPECT_EQ(touche, 0);
  EXPECT_EQ(champs()[3], "C");
  EXPECT_EQ(texts().size(), 1);
}

// Modes one and two occupy the values 0 and 1, and a module has eight statements, so row 1 and
// statement index 2 give 2 + 8 × 1 + 2 = 12.
TEST_F(Options, ModeThreeOnTheThirdStatementOfModuleTwoStoresTwelve) {
  Sarvin3& o = ouvre();
  o.lblCmdChoix_Click(0);
  o.optModUnPb_Click();
  o.lstModTrav.setListIndex(1);
  EXPECT_TRUE(o.lblDébEnoncé(2).Caption().startsWith(QString::fromUtf8(" 3-Paul paie des croissants")));
  EXPECT_EQ(o.lblDébEnoncé(2).BackColor(), platform::QBColor(14));
  // The last beginning leaves the frame's bottom border in sight.
  EXPECT_LE(o.lblDébEnoncé(7).Top() + o.lblDébEnoncé(7).Height(), o.fraModTrav.Height() - 45);
  boxes().answer(platform::vbOK);
  o.lblDébEnoncé_Click(2);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Les élèves travailleront sur un seul problème :\nSoustractions -  3"));
  EXPECT_EQ(champs()[1], " 12");
  EXPECT_EQ(accueil_->lblModTrav.Caption(), "MODE UN SEUL PROBLEME : Soustractions -  3");
}

TEST_F(Options, ACancelledModeStoresNothingLater) {
  Sarvin3& o = ouvre();
  o.lblCmdChoix_Click(0);
  o.optModAutoDécal_Click();
  boxes().answer(platform::vbCancel);
  o.lstModTrav.setListIndex(4);
  EXPECT_EQ(module().réglages.ModeTravail, 0);
  EXPECT_EQ(module().réglages.LettreModule, "A");
  // A later save of another frame keeps the mode in force.
  o.lblCmdChoix_Click(1);
  // Saving the errors allowed writes the whole settings line, so a cancelled mode left behind in
  // memory would reach the file here.
  o.cmdFixerValRésult_Click();
  EXPECT_EQ(champs()[1], " 0");
  EXPECT_EQ(champs()[3], "A");
}

TEST_F(Options, ACancelledProblemOrAModeLeftUnconfirmedStoresNothingLater) {
  Sarvin3& o = ouvre();
  o.lblCmdChoix_Click(0);
  o.optModUnPb_Click();
  o.lstModTrav.setListIndex(3);
  // Picking the module only lists its statements; this answer is meant for the question raised by
  // the click on a statement.
  boxes().answer(platform::vbCancel);
  o.lblDébEnoncé_Click(5);
  EXPECT_EQ(module().réglages.ModeTravail, 0);
  // Another module of the same list still shows its statements.
  o.lstModTrav.setListIndex(1);
  EXPECT_TRUE(o.lblDébEnoncé(0).Caption().startsWith(QString::fromUtf8(" 1-Dans un paquet")));
  // The reset writes the stamp alone; leaving the frame forgets the option.
  boxes().answer(platform::vbYes);
  o.cmdRaz_Click();
  EXPECT_EQ(champs()[1], " 0");
  EXPECT_EQ(champs()[2], " 1");
  o.optModAutoDécal_Click();
  // Mode two was picked without a module row, so there is no confirmation to refuse, and leaving
  // the frame must itself drop the choice. The stamp, already saved, stays at 1.
  o.imaQuitterModeTrav.Click();
  EXPECT_EQ(module().réglages.ModeTravail, 0);
  EXPECT_EQ(module().réglages.MarqueRaz, "1");
}

TEST_F(Options, ModeFourFromASettingsVisitHandsBackToTheLauncher) {
  // The script is registered before démarre because the settings record makes the start form open
  // the options modally while it loads; the test gets no chance to act between the two.
  modals().on("Sarvin3", [&](platform::Form& f) {
    auto& o = dynamic_cast<Sarvin3&>(f);
    boxes().answer(platform::vbOK);
    o.lblCmdChoix_Click(0);
    o.optChoixElv_Click();
  });
  démarre(QStringLiteral("PARAMVT$") + classe());
  EXPECT_EQ(champs()[5], " 1");
  // Mode four has its own field, 5, and leaves the mode field at 0.
  EXPECT_EQ(champs()[1], " 0");
  EXPECT_EQ(platform::Clipboard::GetText(), "PARAMVT$");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
}

TEST_F(Options, ModeOneAfterModeFourClearsThePupilsChoice) {
  // The settings are written before the forms load them. Field 1 holds problem 12 as well, yet the
  // caption announces mode 4: the pupil's choice takes precedence over a stored problem. Going
  // back to mode one has to clear both fields.
  choixProf({{5, " 1"}, {1, " 12"}});
  Sarvin3& o = ouvre();
  o.lblCmdChoix_Click(0);
  EXPECT_EQ(o.lblModeActuel.Caption(), QString::fromUtf8("Actuellement, c'est le mode  4 qui est en cours d'utilisation dans la classe < CM1 >"));
  boxes().answer(platform::vbOK);
  o.optModAuto_Click();
  EXPECT_EQ(champs()[1], " 0");
  EXPECT_EQ(champs()[5], " 0");
  EXPECT_EQ(accueil_->lblModTrav.Caption(), "MODE AUTOMATIQUE ");
  // An ordinary visit stays in the program: the launcher's record has gone from the clipboard, no
  // new one replaces it and the launcher isn't started.
  EXPECT_TRUE(platform::Clipboard::GetText().isEmpty());
  EXPECT_TRUE(starts_.started.isEmpty());
}

TEST_F(Options, TheResetMovesTheStampOneDigitOnAndNineGoesBackToZero) {
  // The stamp is a single digit, so 9 wraps to 0 instead of becoming 10. The second reset,
  // refused, shows that a No leaves it there.
  choixProf({{2, " 9"}});
  Sarvin3& o = ouvre();
  o.lblCmdChoix_Click(0);
  boxes().answer(platform::vbYes);
  o.cmdRaz_Click();
  EXPECT_EQ(champs()[2], " 0");
  boxes().answer(platform::vbNo);
  o.cmdRaz_Click();
  EXPECT_EQ(champs()[2], " 0");
  EXPECT_TRUE(o.fraModTrav.Visible());
}

TEST_F(Options, TheErrorsAllowedAreStoredAndConfirmedOnlyAfterASaveThatWorked) {
  Sarvin3& o = ouvre();
  o.lblCmdChoix_Click(1);
  EXPECT_TRUE(o.lblFixerValRésult.Caption().endsWith(QString::fromUtf8("le nombre d'erreurs permises est :  2")));
  ASSERT_EQ(o.lstFixerValRésult.ListCount(), 6);
  EXPECT_EQ(o.lstFixerValRésult.List(5), " 7");
  o.lstFixerValRésult.setListIndex(5);
  o.cmdFixerValRésult_Click();
  EXPECT_EQ(champs()[4], " 7");
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Le nombre d'erreurs (  7 ) est enregistré.")});
  EXPECT_TRUE(o.fraChoix.Visible());
  // A settings file that can no longer be written.
  boxes().clearShown();
  QFile::remove(path("CM1/ChoixProf.srn"));
  // A folder bearing the file's name makes the write fail whatever rights the test runs with. The
  // frame must then stay open, with the failure as the one message shown.
  QDir(path("CM1")).mkdir("ChoixProf.srn");
  o.lblCmdChoix_Click(1);
  o.cmdFixerValRésult_Click();
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Impossible d'enregistrer ces paramètres.")});
  EXPECT_TRUE(o.fraFixerValRésult.Visible());
}

TEST_F(Options, TheMazeFrameStoresTheGameAndResetsTheLevelFileOnlyWhenAsked) {
  // Three lines with values unlike those of a reset, so that an unwanted rewrite of the level file
  // would show.
  write("laby.srn", " 0 \r\n 4 \r\n 12 \r\n");
  Sarvin3& o = ouvre();
  o.lblCmdChoix_Click(3);
  EXPECT_EQ(o.chkJeu.Value(), 1);
  o.chkJeu.setValue(0);
  boxes().answer(platform::vbNo);
  o.lblCmdSauveChLaby_Click();
  EXPECT_EQ(module().réglages.JeuProposé, 1);   // the No puts it back
  EXPECT_EQ(texts().last(),
            QString::fromUtf8("Le jeu/récompense n'est pas autorisé.\n\nLe niveau du jeu ne sera pas changé."));
  boxes().answer(platform::vbYes);
  o.lblCmdSauveChLaby_Click();
  EXPECT_EQ(champs()[30], " 0");
  // The level box was left unticked, so even a confirmed save keeps the file byte for byte. Once
  // chkNiv1 is ticked, the same button replaces its three lines with two.
  EXPECT_EQ(read("laby.srn"), " 0 \r\n 4 \r\n 12 \r\n");
  EXPECT_EQ(texts().last(), QString::fromUtf8("Enregistrement effectué"));
  o.lblCmdChoix_Click(3);
  o.chkNiv1.setValue(1);
  boxes().answer(platform::vbYes);
  o.lblCmdSauveChLaby_Click();
  EXPECT_EQ(read("laby.srn"), " 1 \r\n 1 \r\n");
}

TEST_F(Options, TheSeriesFrameChangesTheBannerLetter) {
  Sarvin3& o = ouvre();
  o.lblCmdChoix_Click(4);
  o.chkSérieB.setValue(1);
  boxes().answer(platform::vbCancel);
  // The cancelled click leaves the box ticked, so the second click asks the same question again.
  // That is why the expected texts hold the question twice before the confirmation.
  o.imaSérieBOK_Click();
  EXPECT_EQ(module().réglages.Série, 0);
  boxes().answer(platform::vbOK);
  o.imaSérieBOK_Click();
  EXPECT_EQ(texts(), (QStringList{QString::fromUtf8("Vous allez travailler sur la série B."),
                                  QString::fromUtf8("Vous allez travailler sur la série B."),
                                  QString::fromUtf8("Paramètre enregistré")}));
  EXPECT_EQ(champs()[31], " 1");
  EXPECT_EQ(accueil_->lblBandeau.Caption(), QString::fromUtf8("avec 120 problèmes - Série B"));
}

TEST_F(Options, TheReturnOfASettingsVisitHandsTheClassBackToTheLaunchersHomePage) {
  modals().on("Sarvin3", [](platform::Form& f) { dynamic_cast<Sarvin3&>(f).imaRetour_Click(); });
  démarre(QStringLiteral("PARAMVT$") + classe());
  // The pupil's field and the one after it are blank, where the record of an ordinary visit
  // carries LEA and K7: the class goes back without a pupil.
  EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Vantelo///0/") + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
}

// Sends printed pages to a recorder, so the tests can read the text and font of a page without a
// printer.
class Impression : public Options {
protected:
  void SetUp() override {
    Options::SetUp();
    platform::Printer::recordPages(&imprimé_);
  }
  void TearDown() override {
    // The printer holds a pointer to a member of this fixture, so it must be released before the
    // fixture is destroyed.
    platform::Printer::recordPages(nullptr);
    Options::TearDown();
  }
  platform::PrintRecorder imprimé_;
};

TEST_F(Impression, TwoStatementsFollowWhatTheTeacherTypedAndArePrintedLineByLine) {
  Sarvin3& o = ouvre();
  o.lblCmdChoix_Click(2);
  o.lstModules.setListIndex(0);
  ASSERT_EQ(o.lstFirstLigne.ListCount(), 8);
  EXPECT_TRUE(o.lstFirstLigne.List(2).startsWith(QString::fromUtf8("No  3  Pendant trois jours")));
  o.lstFirstLigne.setListIndex(0);
  // The typed text has no line ending on purpose. Choosing the next statement must begin a new
  // line, or the search for this exact line below would fail.
  o.txtDocument.setText(o.txtDocument.Text() + QString::fromUtf8("Nom : ______"));
  o.lstFirstLigne.setListIndex(4);
  const QStringList lignes = o.txtDocument.Text().split(QStringLiteral("\r\n"));
  EXPECT_TRUE(lignes[0].startsWith(QString::fromUtf8("Léa a ")));
  EXPECT_TRUE(lignes.contains(QString::fromUtf8("Nom : ______")));
  EXPECT_TRUE(o.txtDocument.Text().contains(QString::fromUtf8("Hugo a ")));
  o.txtDocument.setText(o.txtDocument.Text() + QString::fromUtf8("Fin sans retour"));
  // A Cancel at the printer question must leave no page at all; the same document is then printed
  // after an OK.
  boxes().answer(platform::vbCancel);
  o.cmdImprime_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Avez-vous pensé à brancher votre imprimante?"));
  EXPECT_TRUE(imprimé_.pages.empty());
  boxes().answer(platform::vbOK);
  o.cmdImprime_Click();
  ASSERT_EQ(imprimé_.pages.size(), 1u);
  QStringList imprimées;
  // Blank lines are dropped so that first and last compare real text, including a last line typed
  // without its ending.
  for (const QString& t : imprimé_.texts(0))
    if (!t.isEmpty())
      imprimées << t;
  EXPECT_EQ(imprimées.first(), lignes[0]);
  EXPECT_EQ(imprimées.last(), QString::fromUtf8("Fin sans retour"));
  EXPECT_EQ(imprimé_.pages[0].back().font.family(), "Courier New");
}

// Text in the document isn't enough to print: without a chosen statement the button does nothing
// and doesn't even ask about the printer.
TEST_F(Impression, NothingIsPrintedBeforeAStatementIsChosen) {
  Sarvin3& o = ouvre();
  o.lblCmdChoix_Click(2);
  o.txtDocument.setText(QStringLiteral("Une ligne\r\n"));
  o.cmdImprime_Click();
  EXPECT_TRUE(imprimé_.pages.empty());
  EXPECT_TRUE(boxes().shown().empty());
}

TEST(LignesDocument, PageSizesAndTheLastLineWithoutItsEnd) {
  EXPECT_EQ(LignesDocument(QStringLiteral("a\r\nb\r\nc")), (QStringList{"a", "b", "c"}));
  // A final line ending closes its line and adds no further one: two endings give "a" and one
  // blank line, not two.
  EXPECT_EQ(LignesDocument(QStringLiteral("a\r\n\r\n")), (QStringList{"a", ""}));
  EXPECT_EQ(LignesParPage(10), 60);
  EXPECT_EQ(LignesParPage(12), 53);
  EXPECT_EQ(LignesParPage(14), 45);
}

TEST_F(Impression, ALongDocumentStartsANewPageEverySixtyLines) {
  Sarvin3& o = ouvre();
  o.lblCmdChoix_Click(2);
  // Stands in for choosing a statement, since printing is refused while none has been chosen.
  o.TexteDocument = QStringLiteral("x");
  QString texte;
  for (int i = 1; i <= 130; ++i)
    texte += QString::number(i) + QStringLiteral("\r\n");
  o.txtDocument.setText(texte);
  boxes().answer(platform::vbOK);
  o.cmdImprime_Click();
  // At 60 lines a page, 130 lines fill 1 to 60, 61 to 120 and 121 to 130. The assertion stops the
  // test before a missing page is indexed.
  ASSERT_EQ(imprimé_.pages.size(), 3u);
  EXPECT_TRUE(imprimé_.texts(1).contains("61"));
  EXPECT_TRUE(imprimé_.texts(2).contains("121"));
}

} // namespace
} // namespace sarvin::test
