// The editor of custom operations: the records it saves, its refusals with
// their texts, the example and the counting frame's tests, simulation,
// replacement and correction.
#include "ivrosa_fixture.h"

#include "creop.h"

namespace ivrosa::test {
namespace {

class Editeur : public IvrosaTest {
protected:
  // The teacher's choice is loaded into the shared state before the editor exists, since saving an
  // operation also rewrites that choice. The record written here imposes custom operation 2 so
  // that the first test can see it cleared.
  void SetUp() override {
    IvrosaTest::SetUp();
    Etat& e = état();
    e.CheminClasse = classe();
    write("résultats/CM1/ChoixProf.ivr", " 3/15 mai 2008/0/ 0/ 2/ 0/ 0/ 1/ 0/ 0/ 0/ 0/ 0/ 0/\r\n");
    e.choix = ChargeChoixProf(classe());
    créop_ = std::make_unique<CréOp>();
    créop_->Show();
  }
  void TearDown() override {
    créop_.reset();
    IvrosaTest::TearDown();
  }
  CréOp& c() { return *créop_; }
  // The list index is also the genre number written on the record's second line: 0 for an
  // addition, 1 for a subtraction, 3 for a division, 4 for counting.
  void genre(int i) { c().lstTypOp.setListIndex(i); }
  // One number set: whole or decimal, variable with its bounds and step
  // (or decimals), or constant.
  void entier(const QString& min, const QString& max, const QString& pas) {
    c().optEnt.setValue(true);
    c().optVar.setValue(true);
    tape(c().txtMin, min);
    tape(c().txtMax, max);
    tape(c().txtPas, pas);
    // Accepting a number moves the editor on to the next one, so successive calls fill number 1,
    // number 2 and so on. After a refusal the same number is asked again.
    c().cmdNbreOk_Click();
  }
  QString opérations() const { return QString::fromLatin1(read("résultats/CM1/operatio.ivr")); }
  std::unique_ptr<CréOp> créop_;
};

TEST_F(Editeur, MonAdditionIsSavedAndTheImposedCustomOperationCleared) {
  genre(0);
  EXPECT_TRUE(c().fraNbreNbre.Visible());
  // The button's index is the count of numbers less two: 0 asks for 2 numbers here, and 3 asks for
  // 5 in the next test.
  c().cmdNbreNbre_Click(0);
  EXPECT_EQ(c().lblTypOp.Caption(), QString::fromUtf8("Création d'une addition de  2 nombres."));
  EXPECT_EQ(c().fraParam.Caption(),
            QString::fromUtf8("Paramètres du nombre No 1.     Toute correction dans une fenêtre bleue doit être validée avec ENTREE."));
  entier("1", "100", "1");
  EXPECT_EQ(c().fraParam.Caption(),
            QString::fromUtf8("Paramètres du nombre No  2.     Toute correction dans une fenêtre bleue doit être validée avec ENTREE."));
  // Answers are queued before the call that shows the box, because the box is answered while that
  // call is still running. Accepting the last number is what brings up the question.
  boxes().answer(platform::vbYes);
  entier("1", "100", "1");
  EXPECT_TRUE(c().lblTypOp.Caption().startsWith(QString::fromUtf8("Exemple d'opération \n ")));
  EXPECT_TRUE(c().lblTypOp.Caption().contains("  +   "));
  EXPECT_TRUE(c().fraEnregistre.Visible());
  boxes().type(QStringLiteral("Mon addition"));
  c().cmdEnregistreOui_Click();
  // Each number gives 0/1/100/1: whole, from 1 to 100, step 1. The closing 0/20/ was not typed; it
  // is the margin and the time the editor proposes by itself.
  EXPECT_EQ(opérations(), "Mon addition\r\n 0 \r\n 2 \r\n0/1/100/1/0/1/100/1/0/20/\r\n");
  EXPECT_EQ(texts().last(), QString::fromUtf8("Votre opération vient d'être enregistrée dans <operatio.ivr>. Vous pourrez "
                                              "la corriger, ou faire travailler les élèves dessus. Pour cette dernière "
                                              "option, choisissez <Mode de travail des élèves>"));
  // Saving keeps the mode 3 and the date, but the fifth field goes from 2 to 0 and the eighth from
  // 1 to 0, so no custom operation stays imposed.
  EXPECT_EQ(QString::fromLatin1(read("résultats/CM1/ChoixProf.ivr")),
            " 3/15 mai 2008/0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/\r\n");
  EXPECT_FALSE(c().isLoaded());
  EXPECT_TRUE(common::écranNommé());
}

TEST_F(Editeur, FiveNumbersAConstantDecimalAndANameInUse) {
  write("résultats/CM1/operatio.ivr", "Cinq\r\n 0 \r\n 2 \r\n0/1/9/1/0/1/9/1/0/9/\r\n");
  genre(0);
  c().cmdNbreNbre_Click(3);
  for (int i = 0; i < 4; ++i)
    entier("1", "9", "1");
  c().optDécim.setValue(true);
  c().optConst.setValue(true);
  // The handler receives the key by reference and can change it, so the test needs a variable.
  // Finding the point unchanged afterwards shows that the constant's box lets it through.
  int point = '.';
  c().txtConst.KeyPress(point);
  EXPECT_EQ(point, '.');
  tape(c().txtConst, QStringLiteral("2.5"));
  boxes().answer(platform::vbYes);
  c().cmdNbreOk_Click();
  // A time above the limit is brought down to 20 and kept, whereas a time that is too small leaves
  // the box white and blocks saving.
  tape(c().txtTempsCal, QStringLiteral("25"));
  EXPECT_EQ(texts().last(), QString::fromUtf8("Vous avez choisi un temps de calcul trop grand. Je l'ai ramené à 20 secondes."));
  EXPECT_EQ(c().txtTempsCal.Text(), "20");
  // Two names are queued because the first is already in the file: the editor says so and asks
  // again within the same click.
  boxes().type(QStringLiteral("Cinq"));
  boxes().type(QStringLiteral("Cinq, dont un demi"));
  c().cmdEnregistreOui_Click();
  EXPECT_TRUE(texts().contains(QString::fromUtf8("Ce nom a déjà été utilisé.")));
  // The fifth number is 1/2.5/2.5/1: decimal, both bounds equal to the constant, then 1 in the
  // last field. The comma of the typed name is stored as a point, and the record already there
  // keeps its bytes since the new one is only appended.
  EXPECT_EQ(opérations(), "Cinq\r\n 0 \r\n 2 \r\n0/1/9/1/0/1/9/1/0/9/\r\n"
                          "Cinq. dont un demi\r\n 0 \r\n 5 \r\n0/1/9/1/0/1/9/1/0/1/9/1/0/1/9/1/1/2.5/2.5/1/0/20/\r\n");
}

// One refusal case: the three texts typed and the message expected. The name also becomes the
// suffix of the test, so it must be unique and hold only letters and digits, as GoogleTest
// requires.
struct Refus {
  const char* nom;
  const char* min;
  const char* max;
  const char* pas;
  const char* texte;
};

class RefusDuNombre : public Editeur, public testing::WithParamInterface<Refus> {};

// The three boxes are validated and then the number is submitted. Whatever the refusal, the editor
// must stay on number 1, so that the user corrects it instead of starting the operation again.
TEST_P(RefusDuNombre, KeepsTheNumberWithItsMessage) {
  const Refus& r = GetParam();
  genre(2);
  c().optEnt.setValue(true);
  c().optVar.setValue(true);
  tape(c().txtMin, QString::fromLatin1(r.min));
  tape(c().txtMax, QString::fromLatin1(r.max));
  tape(c().txtPas, QString::fromLatin1(r.pas));
  // This case uses valid values, so only the click after validation can cause the refusal. It is
  // recognised by its name: renaming the case without changing this test would drop the click.
  if (QString(r.nom) == "boiteBlanche")
    c().txtMax.Click();
  c().cmdNbreOk_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8(r.texte));
  EXPECT_EQ(c().NoNombre, 1);
}

// In the last two cases the step is larger than Max - Min, 10 against 9 and 6 against 5, yet the
// messages differ. The first step also equals its maximum of 10, while the second stays below its
// own, so the pair covers two separate tests.
INSTANTIATE_TEST_SUITE_P(
    Nombres, RefusDuNombre,
    testing::Values(
        Refus{"boiteBlanche", "1", "10", "1", "Une fenêtre de saisie au moins n'est pas bleue. Cliquez dessus et pressez ENTREE."},
        Refus{"minimumAuDessus", "10", "5", "1", "Le minimum doit être PLUS PETIT que le maximum."},
        Refus{"pasNul", "1", "10", "0", "Le pas ne peut pas être nul."},
        Refus{"pasTropGrand", "1", "10", "10",
              "Le pas est trop grand par rapport à l'écart Min/Max. Diminuez le pas ou augmenter le maximum."},
        Refus{"pasPlusGrandQueLIntervalle", "5", "10", "6", "Le pas est plus grand que l'intervalle souhaité."}),
    [](const testing::TestParamInfo<Refus>& i) { return std::string(i.param.nom); });

TEST_F(Editeur, ADecimalNumberNeedsItsCountOfDecimals) {
  genre(3);
  c().optEnt.setValue(true);
  c().optVar.setValue(true);
  // The 5 is typed while the number is still whole. It must not be taken for a count of decimals
  // after the switch to decimal, so the editor still asks for that count.
  tape(c().txtPas, QStringLiteral("5"));
  c().optDécim.setValue(true);
  c().cmdNbreOk_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Choisissez le nombre de décimales : cliquez sur 1, 2 ou 3."));
  // Index 1 stands for two decimals, as the stored value shows. PasOuDécim holds the step for a
  // whole number and the count of decimals for a decimal one.
  c().cmdNbreDécim_Click(1);
  c().cmdNbreOk_Click();
  // NoNombre counts from 1 and the array from 0: number 2 is now being asked for, and the accepted
  // number sits in slot 0.
  EXPECT_EQ(c().NoNombre, 2);
  EXPECT_EQ(c().nombres[0].PasOuDécim, 2);
}

// The check compares extremes: the smallest first number less the largest second one is 10 - 20 =
// -10, so the second number is asked again. With a maximum of 10 the worst case is 10 - 10 = 0,
// which is accepted. The Yes is queued only for that second try, as the refused one never reaches
// the question.
TEST_F(Editeur, ASubtractionThatCanGoBelowZeroSetsItsSecondNumberAgain) {
  genre(1);
  entier("10", "50", "1");
  entier("1", "20", "1");
  EXPECT_EQ(texts().last(), QString::fromUtf8("Les soustractions ainsi créées risquent d'avoir un résultat négatif. "
                                              "Diminuez le maximum du 2ème nombre ou annulez."));
  EXPECT_EQ(c().NoNombre, 2);
  boxes().answer(platform::vbYes);
  entier("1", "10", "1");
  EXPECT_TRUE(c().fraEnregistre.Visible());
}

// The divisor is the second number and its range starts at 0. One possible zero is enough for a
// refusal, whatever the other values of the range, and the saving frame stays hidden.
TEST_F(Editeur, ADivisorThatCanBeZeroIsRefused) {
  genre(3);
  entier("1", "100", "1");
  entier("0", "10", "1");
  EXPECT_EQ(texts().last(), QString::fromUtf8("Le diviseur peut être égal à 0."));
  EXPECT_FALSE(c().fraEnregistre.Visible());
}

// The operation itself is complete here; only the time is wrong. The refused 2 leaves its box
// unvalidated, so the later click on save is stopped by the white box check before any name is
// asked or any file created.
TEST_F(Editeur, ATimeTooSmallKeepsItsBoxWhite) {
  genre(2);
  entier("1", "10", "1");
  boxes().answer(platform::vbYes);
  entier("1", "10", "1");
  tape(c().txtTempsCal, QStringLiteral("2"));
  EXPECT_EQ(texts().last(), QString::fromUtf8("Vous avez choisi un temps de calcul trop petit."));
  EXPECT_EQ(titles().last(), QString::fromUtf8("TROP PETIT"));
  c().cmdEnregistreOui_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Une fenêtre au moins n'est pas bleue. Cliquez dessus et pressez ENTREE."));
  EXPECT_FALSE(exists("résultats/CM1/operatio.ivr"));
}

// No name is queued, which stands for a cancelled name box. The editor still closes, but it must
// not leave an empty or nameless record behind.
TEST_F(Editeur, ACancelledNameWritesNothing) {
  genre(2);
  entier("1", "10", "1");
  boxes().answer(platform::vbYes);
  entier("1", "10", "1");
  c().cmdEnregistreOui_Click();
  EXPECT_FALSE(exists("résultats/CM1/operatio.ivr"));
  EXPECT_FALSE(c().isLoaded());
}

// ---- counting ------------------------------------------------------------------

class EditeurComptage : public Editeur {
protected:
  // Fills the counting frame with a constant start, option 0. The boxes are set directly, with no
  // Enter, because this frame reads their texts when a button is pressed and has no blue or white
  // state to satisfy.
  void compter(const QString& départ, const QString& pas, const QString& n) {
    genre(4);
    c().optNDépart(0).setValue(true);
    c().txtNdépartConstant.setText(départ);
    c().txtPasCompter.setText(pas);
    c().txtNCalCompter.setText(n);
  }
};

TEST_F(EditeurComptage, TheTestsOfTheSettings) {
  // An empty count is read as zero and gets the zero message, while -2 gets a message of its own.
  // Each later step repairs one setting and breaks another, so the order of the steps matters.
  compter("0", "5", "");
  c().lblCmdSauveCompter_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Le nombre de calculs ne peut être zéro."));
  EXPECT_EQ(titles().last(), "NOMBRE DE CALCULS");
  c().txtNCalCompter.setText(QStringLiteral("-2"));
  c().lblCmdSauveCompter_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Le nombre de calculs ne peut pas être négatif."));
  c().txtNCalCompter.setText(QStringLiteral("10"));
  c().txtPasCompter.setText(QString());
  c().lblCmdSauveCompter_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Le pas ne peut pas être nul."));
  // Option 1 draws the start between two bounds, which must differ: 10 and 10 are refused. The
  // step box is still empty at this point, yet the message about the bounds is the last one shown.
  c().optNDépart(1).setValue(true);
  c().txtNDépartMin.setText(QStringLiteral("10"));
  c().txtNDépartMax.setText(QStringLiteral("10"));
  c().lblCmdSimulerCompter_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Le nombre de départ maximum doit être plus grand que le minimum."));
  // With 99999 above 10 the comparison of the bounds holds, and the simulation is refused with
  // another text.
  c().txtNDépartMax.setText(QStringLiteral("99999"));
  c().lblCmdSimulerCompter_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Impossible de faire ces calculs."));
  EXPECT_FALSE(exists("résultats/CM1/operatio.ivr"));
}

TEST_F(EditeurComptage, TheHelpOfTheStep) {
  genre(4);
  c().imaInfoPasCompter.Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Exemple : si vous voulez compter de 2 en 2, on dira que le pas est 2.\n\n"
                                              "- Constant : le pas choisi sera toujours le même.\n\n- Aléatoire : le pas "
                                              "sera choisi dans une fourchette, mais une fois choisi, il restera le même "
                                              "tout au long de l'exercice.\n\nLe pas pourra être un entier ou un "
                                              "décimal à 1 décimale ( ex : 0,5 )    "));
  EXPECT_EQ(boxes().last().style, platform::vbInformation);
}

// A count of 25 brings a question, and after No the question is still the last text, so nothing
// was simulated. A count of 4 goes through without a question. The answers listed are 5, 10, 15
// and 20: the start of 0 is given in the heading but is not one of them.
TEST_F(EditeurComptage, ManyCalculationsAskFirstAndTheSimulationListsTheAnswers) {
  compter("0", "5", "25");
  boxes().answer(platform::vbNo);
  c().lblCmdSimulerCompter_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Attention, un trop grand nombre de calculs peut entraîner un mauvais "
                                              "affichage.\n\nSouhaitez-vous quand même prévoir  25 calculs?"));
  c().txtNCalCompter.setText(QStringLiteral("4"));
  c().lblCmdSimulerCompter_Click();
  EXPECT_EQ(texts().last(), "Compter de  5 en  5 en partant de  0 :\n\nREPONSES des  4 calculs :\n\n 5    10    15    20   ");
}

TEST_F(EditeurComptage, ANameInUseIsReplacedAfterYes) {
  write("résultats/CM1/operatio.ivr", "Avant\r\n 1 \r\n 2 \r\n0/1/9/1/0/1/9/1/0/9/\r\n"
                                      "Pareil\r\n 0 \r\n 2 \r\n0/1/9/1/0/1/9/1/0/9/\r\n");
  compter("3", "0,5", "10");
  // The queue follows the dialogue: a name in use, No to replacing it, so the name is asked again,
  // then another name in use and Yes. A missing entry would shift all the answers after it.
  boxes().type(QStringLiteral("Avant"));
  boxes().answer(platform::vbNo);
  boxes().type(QStringLiteral("Pareil"));
  boxes().answer(platform::vbYes);
  c().lblCmdSauveCompter_Click();
  // "Pareil" turns from an addition into a counting record, with genre 4 and no numbers. Its line
  // holds the start 3 in the second field, the step in the sixth and the count 10 in the last; the
  // step typed as 0,5 is stored as .5. "Avant" keeps its bytes, spaces included.
  EXPECT_EQ(opérations(), "Avant\r\n 1 \r\n 2 \r\n0/1/9/1/0/1/9/1/0/9/\r\n"
                          "Pareil\r\n 4\r\n 0\r\n 0/ 3/ 0/ 0/ 0/ .5/ 0/ 1/ 10/\r\n");
  EXPECT_EQ(texts().last(), QString::fromUtf8("Votre opération vient d'être enregistrée dans <operatio.ivr>. "));
}

TEST_F(EditeurComptage, ACorrectionShowsTheStoredValuesAndRewritesOnlyItsLine) {
  write("résultats/CM1/operatio.ivr", "Avant\r\n 1 \r\n 2 \r\n0/1/9/1/0/1/9/1/0/9/\r\n"
                                      "Compter\r\n 4 \r\n 0 \r\n 1/ 3/ 7/ 2/ 0/ 2/ 0/ 1/ 10/\r\n");
  // The form made by SetUp is dropped first, because the correction is announced through the
  // shared state, which has to be filled before the new form is created and shown.
  créop_.reset();
  Etat& e = état();
  e.CorrectionCompter = 1;
  e.NomOpCorrigée = QStringLiteral("Compter");
  e.LigneCorrigée = QStringLiteral(" 1/ 3/ 7/ 2/ 0/ 2/ 0/ 1/ 10/");
  créop_ = std::make_unique<CréOp>();
  créop_->Show();
  EXPECT_EQ(c().fraCompter.Caption(), "Correction de l'opération : < Compter >");
  EXPECT_TRUE(c().lblCmdAffParam.Visible());
  c().lblCmdAffParam_Click();
  EXPECT_TRUE(c().optNDépart(1).Value());
  // The stored fields are shown with their leading space. In the line, 1 selects the drawn start,
  // 3 and 7 are its bounds, the following 2 is the operation option and the next 2 is the step.
  EXPECT_EQ(c().txtNDépartMin.Text(), " 3");
  EXPECT_EQ(c().txtNDépartMax.Text(), " 7");
  EXPECT_TRUE(c().optOp(2).Value());
  EXPECT_EQ(c().txtPasCompter.Text(), " 2");
  EXPECT_EQ(c().txtNCalCompter.Text(), " 10");
  c().txtNCalCompter.setText(QStringLiteral("8"));
  c().lblCmdSauveCompter_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Les corrections de < Compter > sont enregistrées."));
  // Only the count changes, from 10 to 8. Unlike a replacement, a correction copies the whole file
  // item by item, so the genre and count lines of both records lose their spaces.
  EXPECT_EQ(opérations(), "Avant\r\n1\r\n2\r\n0/1/9/1/0/1/9/1/0/9/\r\n"
                          "Compter\r\n4\r\n0\r\n 1/ 3/ 7/ 2/ 0/ 2/ 0/ 1/ 8/\r\n");
  EXPECT_FALSE(c().fraCompter.Visible());
}

} // namespace
} // namespace ivrosa::test
