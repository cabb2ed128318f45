// The series editor's entry of sense questions and its corrections, through
// its handlers, with the boxes answered by a script.
#include "editor/editeur.h"
#include "kerta_fixture.h"

#include "formaudit.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "platform/surface.h"

namespace kerta::test {
namespace {

using platform::BoxScript;

// Calls the editor's handlers directly, as its window would. A reply must be queued in the script
// before the handler that opens the box, because the box is answered inside that call; the test
// then reads what was shown through last().
class ÉditeurSaisie : public KertaTest {
protected:
  // Types a text in a box and presses Enter, as the box's key handler sees it.
  static void tape(platform::TextBox& box, const QString& texte, const std::function<void(int&)>& touche) {
    // The text must be in the box before the key: the handler is given the code 13 alone and takes
    // the sentence from the box. It swallows the key by setting the code to 0.
    box.setText(texte);
    int entrée = 13;
    touche(entrée);
    EXPECT_EQ(entrée, 0) << "Enter never goes into the text";
  }
  void réponds(Utilitaire& u, const QString& réponse) {
    tape(u.txtQdsRép, réponse, [&u](int& k) { u.txtQdsRép_KeyPress(k); });
  }
  // A question and its six answers "<q>1" .. "<q>6", confirmed.
  void question(Utilitaire& u, const QString& q) {
    // The box for the question must be open already, after a sentence or after cmdNelleQQds_Click.
    // The numbered answers let a test tell the slots apart: "Où ?" leaves "Où ?6" in answer 6 of
    // its question.
    tape(u.txtQQds, q, [&u](int& k) { u.txtQQds_KeyPress(k); });
    for (int r = 1; r <= 6; ++r)
      réponds(u, q + QString::number(r));
    u.cmdQRépOk_Click();
  }
  // An editor in its workspace over the series of the fixture, loaded.
  void ouvreChargée(Utilitaire& u, const QString& série) {
    // The fields of a loaded series are filled before Show, so the editor opens as it would after
    // a real loading, and lblChoix_Click(0) announces the series in a box.
    Module& m = module();
    m.NomCourt = série;
    ASSERT_EQ(chargeSérie(m), Chargement::Chargée);
    m.SérieChargée = 1;
    m.TitreThème = série;
    u.Show();
    boxes().answer(platform::vbOK);
    u.lblChoix_Click(0);
  }
  // Made after the suite folder's own box handling is in place.
  void SetUp() override {
    KertaTest::SetUp();
    script_.emplace();
  }
  void TearDown() override {
    // Reverse order of SetUp: the script goes while the base fixture's box handling still stands.
    // Left to the destructor, it would outlive KertaTest::TearDown.
    script_.reset();
    KertaTest::TearDown();
  }
  // Optional because the script has to start in SetUp and not when the fixture is constructed.
  // boxes() may be used between SetUp and TearDown, while it holds a value.
  std::optional<BoxScript> script_;
  BoxScript& boxes() { return *script_; }
};

// Follows the whole entry: a sentence, a question, six answers, their confirmation, up to three
// questions, then the sentence is stored. Each step opens the control for the next one, so the
// calls can't be reordered.
TEST_F(ÉditeurSaisie, ASenseSeriesIsEnteredQuestionByQuestionAndSaved) {
  Utilitaire u;
  u.Show();
  u.lblChoix_Click(0);
  u.mnuNelleSérie_Click();
  boxes().answer(platform::vbOK);
  // Entry 2 of the list is the sense questions, which the series stores as type 3, not 2.
  u.lstTypePh.setListIndex(2);
  ASSERT_TRUE(u.fraQds.Visible());
  EXPECT_FALSE(u.fraCréation.Visible());
  EXPECT_EQ(u.fraQds.Caption(), QString::fromUtf8("Pour QUESTIONS DE SENS. Ecrivez dans la fenêtre bleue la phrase "
                                                  "No  1 et pressez ENTREE."));
  // The light cyan background marks the box that waits for input; it turns white again once the
  // sentence is accepted.
  EXPECT_EQ(u.txtPhQds.BackColor(), platform::QBColor(11));
  EXPECT_EQ(u.lstQdsRép.ListCount(), 1) << "one blank entry waits for the first answer";

  // The handler changes the key through its reference. A typed double quote becomes a hyphen; the
  // saved file uses double quotes around its texts.
  int guillemet = '"';
  u.txtQdsRép_KeyPress(guillemet);
  EXPECT_EQ(guillemet, '-');
  tape(u.txtPhQds, QStringLiteral("Le chat dort sur le lit."), [&u](int& k) { u.txtPhQds_KeyPress(k); });
  EXPECT_EQ(u.fraQQds.Caption(), "Ecrivez la question No  1 et pressez ENTREE.");
  EXPECT_EQ(u.txtPhQds.BackColor(), platform::QBColor(15));
  tape(u.txtQQds, QStringLiteral("Qui dort ?"), [&u](int& k) { u.txtQQds_KeyPress(k); });
  EXPECT_EQ(u.lblExplicQds.Caption(),
            QString::fromUtf8("Ecrivez une à une les 6 réponses possibles dans le cadre bleu, et pressez ENTREE après "
                              "chacune d'elle. ATTENTION : la bonne réponse doit OBLIGATOIREMENT être la première."));
  // The first answer takes the place of the blank entry, so the count stays at 1. It is also the
  // right answer, by its position alone.
  réponds(u, QStringLiteral("Le chat."));
  EXPECT_EQ(u.lstQdsRép.List(0), "Le chat.");
  EXPECT_EQ(u.lstQdsRép.ListCount(), 1);
  for (const char* r : {"Le chien.", "Le lit.", "Paul.", "Zoé.", "Le loup."})
    réponds(u, QString::fromUtf8(r));
  EXPECT_EQ(boxes().last().title, "6 REPONSES OK");
  EXPECT_TRUE(u.cmdQRépOk.Visible());

  // A correction brings the message again; a seventh answer is refused and
  // stays in the box.
  boxes().clearShown();
  // With an entry selected, Enter replaces it instead of adding one: index 2 held "Le lit." and
  // now holds "Le tapis.", and the count stays at six.
  u.lstQdsRép.setListIndex(2);
  réponds(u, QStringLiteral("Le tapis."));
  EXPECT_EQ(u.lstQdsRép.List(2), "Le tapis.");
  EXPECT_EQ(boxes().last().title, "6 REPONSES OK");
  // The replacement is over after one Enter, so this text counts as a new answer and meets the
  // limit of six.
  u.txtQdsRép.setText(QStringLiteral("Un septième"));
  int entrée = 13;
  u.txtQdsRép_KeyPress(entrée);
  EXPECT_EQ(boxes().last().title, "6 REPONSES AU PLUS");
  EXPECT_EQ(u.lstQdsRép.ListCount(), 6);
  EXPECT_EQ(u.txtQdsRép.Text(), QString::fromUtf8("Un septième"));

  u.cmdQRépOk_Click();
  EXPECT_EQ(u.cmdNellePhQds.Caption(), QString::fromUtf8("Entrées pour la phrase  1 terminées"));
  EXPECT_TRUE(u.cmdNelleQQds.Visible());
  u.cmdNelleQQds_Click();
  EXPECT_EQ(u.fraQQds.Caption(), "Ecrivez la question No  2");
  EXPECT_FALSE(u.cmdNellePhQds.Visible()) << "no sentence stored before its question is confirmed";
  question(u, QStringLiteral("Où ?"));
  // Emptying the list of shown boxes after this click ensures that last() below is the box brought
  // by the third question.
  u.cmdNelleQQds_Click();
  boxes().clearShown();
  question(u, QStringLiteral("Quand ?"));
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("On ne peut poser que 3 questions au plus."));
  EXPECT_FALSE(u.cmdNelleQQds.Visible());
  EXPECT_TRUE(u.cmdNellePhQds.Visible());
  // Three confirmed questions are not yet a stored sentence. cmdNellePhQds_Click counts it, and
  // saving becomes possible from then on.
  EXPECT_FALSE(u.lblCmdSauver.Enabled());
  u.cmdNellePhQds_Click();
  EXPECT_EQ(u.fraQds.Caption(), "Ecrivez la phrase No  2 .");
  EXPECT_TRUE(u.lblCmdSauver.Enabled());

  const Série& s = module().série;
  // The arrays count from 1. For this type DébutPh holds the whole sentence, NbVariantes the
  // number of questions, MotPh[sentence][question] the question and
  // RéponsesQds[sentence][question][answer] its answers. List entry 2 is therefore answer 3.
  EXPECT_EQ(s.TypeSérie, 3);
  EXPECT_EQ(s.NbPhrases, 1);
  EXPECT_EQ(s.DébutPh[1], "Le chat dort sur le lit.");
  EXPECT_EQ(s.NbVariantes[1], 3);
  EXPECT_EQ(s.MotPh[1][1], "Qui dort ?");
  EXPECT_EQ(s.MotPh[1][3], "Quand ?");
  EXPECT_EQ(s.RéponsesQds[1][1][1], "Le chat.");
  EXPECT_EQ(s.RéponsesQds[1][1][3], "Le tapis.");
  EXPECT_EQ(s.RéponsesQds[1][2][6], QString::fromUtf8("Où ?6"));

  // The save asks for two texts, taken in this order: the title, then the short name, which gives
  // the file name in capitals, "chat" becoming CHAT.krt.
  boxes().type(QStringLiteral("Le chat"));
  boxes().type(QStringLiteral("chat"));
  u.lblCmdSauver_Click();
  EXPECT_EQ(boxes().last().title, "SAUVEGARDE EFFECTUEE");
  const QByteArray fichier = read("CHAT.krt");
  EXPECT_TRUE(fichier.startsWith(" 3 \r\n 1 \r\n\"Le chat dort sur le lit.\"\r\n 3 \r\n\"Qui dort ?\"\r\n\"Le chat.\"\r\n"
                                 "\"Le chien.\"\r\n\"Le tapis.\"\r\n"))
      << fichier.toStdString();
  // Four lines for the type, the number of sentences, the sentence and its number of questions,
  // then seven for each of the three questions: its text and six answers. That makes 25.
  EXPECT_EQ(fichier.count("\r\n"), 4 + 3 * 7);
  EXPECT_EQ(litCatalogue().TypeCatalogue.back(), 3);
}

// On the classes' screens the answer lists stay inside their frames.
TEST_F(ÉditeurSaisie, TheAnswerListsStayInsideTheirFrames) {
  for (const auto& [largeur, hauteur] : {std::pair{9600, 7200}, {15360, 11520}, {19200, 15360}}) {
    // The screen is set before the form is made, so each round lays out a new editor for its size.
    // Divided by 15, the sizes are 640 x 480, 1024 x 768 and 1280 x 1024.
    platform::Screen::set(largeur, hauteur, 15);
    Utilitaire u;
    u.Show();
    u.lblChoix_Click(0);
    // Top is measured inside the frame, so Top plus Height is the list's lower edge and can be
    // compared with the frame's height.
    EXPECT_LE(u.lstQdsRép.Top() + u.lstQdsRép.Height(), u.fraQQds.Height()) << largeur;
    for (int c = 0; c < 3; ++c)
      EXPECT_LE(u.lstCorrRépQds(c).Top() + u.lstCorrRépQds(c).Height(), u.fraCorrQQds.Height()) << largeur;
  }
}

TEST_F(ÉditeurSaisie, TheFiftiethSenseSentenceIsStoredThenTheEntryEnds) {
  Module& m = module();
  Utilitaire u;
  ouvreChargée(u, QStringLiteral("SENS"));
  // Raising the count is enough to come near the limit: the entry goes on at NbPhrases + 1, here
  // 50.
  m.série.NbPhrases = 49;
  u.mnuCompléter_Click();
  ASSERT_TRUE(u.fraQds.Visible());
  EXPECT_EQ(u.fraQds.Caption(), QString::fromUtf8("Pour QUESTIONS DE SENS. Ecrivez dans la fenêtre bleue la phrase "
                                                  "No  50 et pressez ENTREE."));
  tape(u.txtPhQds, QStringLiteral("Il neige."), [&u](int& k) { u.txtPhQds_KeyPress(k); });
  question(u, QStringLiteral("Que fait-il ?"));
  // The order matters: sentence 50 is stored first, and the refusal of a further one comes after.
  // Both entry buttons go, but saving stays possible, so the last sentence isn't lost.
  u.cmdNellePhQds_Click();
  EXPECT_EQ(m.série.NbPhrases, 50);
  EXPECT_EQ(m.série.DébutPh[50], "Il neige.");
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Le nombre de phrases de cette série est bien suffisant. "
                                                  "Sauvegardez-les."));
  EXPECT_FALSE(u.cmdNellePhQds.Visible());
  EXPECT_FALSE(u.cmdNelleQQds.Visible());
  EXPECT_TRUE(u.lblCmdSauver.Enabled());
}

class ÉditeurCorrection : public ÉditeurSaisie {
protected:
  // Opens a series in correction mode. The sentence number counts from 1 and the list from 0,
  // hence the minus one; 0 leaves no sentence chosen.
  void corrige(Utilitaire& u, const QString& série, int phrase) {
    ouvreChargée(u, série);
    u.mnuCorriger_Click();
    EXPECT_EQ(boxes().last().title, "LIMITATIONS DES CORRECTIONS :");
    EXPECT_TRUE(u.lblCmdSauver.Enabled());
    EXPECT_TRUE(u.SaisieEnCours());
    if (phrase > 0)
      u.lstPhCorr.setListIndex(phrase - 1);
  }
  static void entrée(platform::TextBox& box, const QString& texte, const std::function<void(int&)>& touche) {
    tape(box, texte, touche);
  }
};

TEST_F(ÉditeurCorrection, TheVariantAndIntruderButtonsFollowTheirCounts) {
  Module& m = module();
  // The variants are written to the file because corrige() loads the series again and would
  // overwrite a change made in memory.
  m.NomCourt = QStringLiteral("CHATS");
  ASSERT_EQ(chargeSérie(m), Chargement::Chargée);
  for (int k = 2; k <= 4; ++k)
    m.série.MotPh[1][k] = QStringLiteral("v") + QString::number(k);
  m.série.NbVariantes[1] = 4;
  écritSérie(QStringLiteral("CHATS"), m.série);

  Utilitaire u;
  corrige(u, QStringLiteral("CHATS"), 0);
  // The list puts one more blank on each side of the varying word: "Le " and " dort sur le lit."
  // already carry their own, so two show.
  EXPECT_EQ(u.lstPhCorr.List(0), "Le  chat  dort sur le lit.");
  EXPECT_EQ(u.lstPhCorr.List(1), "Il y a un  oiseau , dit Zoé.");
  EXPECT_EQ(testing_support::auditForm(u), testing_support::AuditFindings{});
  u.cmdPhCorrOk_Click();
  EXPECT_EQ(module().série.FinPh[1], " dort sur le lit.") << "nothing to store before a sentence is chosen";

  u.lstPhCorr.setListIndex(0);
  EXPECT_EQ(u.lblExplicCorr.Caption(), " Les zones de corrections apparaissent en bleu clair.");
  // Four variants are the maximum, so adding is hidden while deleting is offered.
  EXPECT_FALSE(u.cmdAjouterVar.Visible());
  EXPECT_TRUE(u.cmdSuppVar.Visible());
  // Deleting takes two steps: the button, then a click on the entry to remove. Index 1 drops "v2",
  // and with three variants left both buttons show.
  u.cmdSuppVar_Click();
  u.lstVarCorr.setListIndex(1);
  EXPECT_EQ(u.lstVarCorr.ListCount(), 3);
  EXPECT_TRUE(u.cmdAjouterVar.Visible());
  EXPECT_TRUE(u.cmdSuppVar.Visible());
  u.cmdAjouterVar_Click();
  entrée(u.txtVarCorr, QStringLiteral("lapin"), [&u](int& k) { u.txtVarCorr_KeyPress(k); });
  EXPECT_EQ(u.lstVarCorr.List(3), "lapin");
  EXPECT_FALSE(u.cmdAjouterVar.Visible());

  // One intruder: both buttons; deleting it leaves the add button alone.
  EXPECT_TRUE(u.cmdAjouterIntrus.Visible());
  EXPECT_TRUE(u.cmdSuppIntrus.Visible());
  u.cmdSuppIntrus_Click();
  u.lstIntrusCorr.setListIndex(0);
  EXPECT_FALSE(u.cmdSuppIntrus.Visible());
  EXPECT_TRUE(u.cmdAjouterIntrus.Visible());

  // Without the delete button first, choosing an entry opens it for correction, and Enter replaces
  // it in place.
  u.lstVarCorr.setListIndex(0);
  entrée(u.txtVarCorr, QStringLiteral("chaton"), [&u](int& k) { u.txtVarCorr_KeyPress(k); });
  entrée(u.txtCorrPhDroite, QStringLiteral("dort sur le tapis."), [&u](int& k) { u.txtCorrPhDroite.KeyPress(k); });
  u.cmdPhCorrOk_Click();
  const Série& s = module().série;
  EXPECT_EQ(s.DébutPh[1], "Le ") << "the beginning unchanged when its box was not edited";
  // Slot 0 keeps the original word; the variants start at 1. After the deletion and the addition
  // they are "chaton", "v3", "v4" and "lapin".
  EXPECT_EQ(s.MotPh[1][0], "chat");
  // The typed end gets a blank on each side; the leading one separates it from the varying word
  // when the parts are joined.
  EXPECT_EQ(s.FinPh[1], " dort sur le tapis. ");
  EXPECT_EQ(s.NbVariantes[1], 4);
  EXPECT_EQ(s.MotPh[1][1], "chaton");
  EXPECT_EQ(s.MotPh[1][4], "lapin");
  EXPECT_EQ(s.NbIntrus[1], 0);
  EXPECT_EQ(u.lstPhCorr.List(0), "Le  chat  dort sur le tapis. ");
  EXPECT_TRUE(u.cmdFinCorrections.Visible());

  // The loaded series is rewritten at once, without a question.
  boxes().clearShown();
  u.cmdFinCorrections_Click();
  EXPECT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "SAUVEGARDE EFFECTUEE");
  // Loading again shows that the corrections reached the file. The catalogue still has three
  // series, so the rewriting added no entry.
  m.NomCourt = QStringLiteral("CHATS");
  ASSERT_EQ(chargeSérie(m), Chargement::Chargée);
  EXPECT_EQ(m.série.DébutPh[1] + m.série.MotPh[1][4] + m.série.FinPh[1], "Le lapin dort sur le tapis. ");
  EXPECT_EQ(litCatalogue().NbSéries(), 3);
}

TEST_F(ÉditeurCorrection, AStorySentenceIsCorrectedWholeInABoxSizedToIt) {
  Utilitaire u;
  corrige(u, QStringLiteral("POMME"), 1);
  EXPECT_EQ(u.lstPhCorr.List(0), "Une pomme tombe.");
  EXPECT_FALSE(u.txtCorrPhGauche.Visible());
  EXPECT_FALSE(u.txtCorrPhVariante.Visible());
  EXPECT_FALSE(u.fraCorrVar.Visible());
  EXPECT_FALSE(u.cmdAjouterIntrus.Visible());
  EXPECT_EQ(u.txtCorrPhDroite.Text(), "Une pomme tombe.");
  // 2320 is 20 times 116, though the sentence has 16 characters, which would give 1856: a short
  // sentence still gets a box of 20.
  EXPECT_EQ(u.txtCorrPhDroite.Width(), 2320);
  entrée(u.txtCorrPhDroite, QStringLiteral("Une pomme rouge tombe vite."),
         [&u](int& k) { u.txtCorrPhDroite.KeyPress(k); });
  u.cmdPhCorrOk_Click();
  const Série& s = module().série;
  EXPECT_EQ(phraseJouée(s, 1), "Une pomme rouge tombe vite.");
  EXPECT_EQ(phraseJouée(s, 2), "Un ver la mange.") << "the other sentences stay";
  // The width is set when a sentence is chosen, so the test leaves the first one and comes back.
  // The new text has 27 characters.
  u.lstPhCorr.setListIndex(1);
  u.lstPhCorr.setListIndex(0);
  EXPECT_EQ(u.txtCorrPhDroite.Width(), 27 * 116);
}

TEST_F(ÉditeurCorrection, ASenseAnswerIsCorrectedInItsColumnAndStoredWithCorrectionsOk) {
  Utilitaire u;
  ouvreChargée(u, QStringLiteral("SENS"));
  // A reference to the module's own series: the changes below are seen by the editor, and its
  // later writes are seen here. They come after the loading, which would undo them, and before
  // mnuCorriger_Click.
  Série& s = module().série;
  s.NbVariantes[1] = 2;
  s.MotPh[1][2] = QStringLiteral("Quand ?");
  for (int r = 1; r <= 6; ++r)
    s.RéponsesQds[1][2][r] = QStringLiteral("q2r") + QString::number(r);
  u.mnuCorriger_Click();
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Vous pouvez tout corriger, sauf le nombre de questions."));
  ASSERT_TRUE(u.fraCorrQds.Visible());
  EXPECT_FALSE(u.FraCorr.Visible());
  u.lstCorrPhQds.setListIndex(0);
  EXPECT_TRUE(u.lstCorrRépQds(1).Visible());
  EXPECT_FALSE(u.lstCorrRépQds(2).Visible());
  EXPECT_EQ(u.lstCorrRépQds(1).Left(), u.lstCorrRépQds(0).Left() + u.lstCorrRépQds(0).Width());
  EXPECT_EQ(u.txtCorrQQds(0).Text(), "Que fait le soleil ?");
  EXPECT_EQ(u.lblExplicCorrQds.Caption(),
            QString::fromUtf8("Les zones de corrections sont en bleu. Pour que les corrections soient enregistrées, "
                              "il faut OBLIGATOIREMENT cliquer sur Corrections OK."));
  EXPECT_EQ(testing_support::auditForm(u), testing_support::AuditFindings{});

  // Columns and entries count from 0, the series from 1: column 1, entry 2 is
  // RéponsesQds[1][2][3].
  u.lstCorrRépQds(1).setListIndex(2);
  EXPECT_EQ(u.txtCorrRépQds(1).Text(), "q2r3");
  u.txtCorrRépQds(1).setText(QStringLiteral("Demain."));
  int entréeRép = 13;
  u.txtCorrRépQds_KeyPress(1, entréeRép);
  EXPECT_EQ(u.lstCorrRépQds(1).List(2), "Demain.");
  EXPECT_EQ(u.lstCorrRépQds(1).List(1), "q2r2");
  EXPECT_EQ(u.lstCorrRépQds(0).List(2), "Il dort.");
  EXPECT_EQ(s.RéponsesQds[1][2][3], "q2r3") << "nothing reaches the series before Corrections OK";
  u.txtCorrPhQds.setText(QStringLiteral("Le soleil brille fort."));
  u.cmdCorrQdsOk_Click();
  EXPECT_EQ(boxes().last().title, "CORRECTIONS FAITES.");
  EXPECT_EQ(s.RéponsesQds[1][2][3], "Demain.");
  EXPECT_EQ(s.RéponsesQds[1][1][1], QString::fromUtf8("Il brille."));
  EXPECT_EQ(s.DébutPh[1], "Le soleil brille fort.");
  EXPECT_EQ(u.lstCorrPhQds.List(0), "Le soleil brille fort.");
  EXPECT_EQ(u.lblExplicCorrQds.Caption(), QString::fromUtf8("  Vous pouvez sélectionner une autre phrase."));
}

} // namespace
} // namespace kerta::test
