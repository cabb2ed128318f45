// The editor's list and number kinds: each kind's line from the teacher's
// entries, byte for byte; each panel's refusals; the mental-calculation
// lists kept paired; the bounds judged as the player judges them; the
// validation withdrawn by "Annuler".
#include "entrexer_fixture.h"
#include "paramname.h"

#include "platform/clock.h"

#include <QFile>

namespace revision::test {
namespace {

// Gives the entries of the list and number kinds and checks the line each one stores. The helpers
// choose the kind, then type in the order the panel expects. "Terminé" validates, and a click on
// the instruction label stores; the calculation template is validated by Enter alone. Two tables
// carry most cases, one of accepted entries with their line, one of refusals with their message.
// The tests after them follow corrections, cancels and key filters, where parallel lists must keep
// their lines in step.
class EntrExerListesTest : public EntrExerTest {
public:
  using EntrExerTest::boxes;
  using EntrExerTest::choisit;
  using EntrExerTest::é;

protected:
  // A test may fix the random draws; the reset stops that sequence from reaching the next test.
  void TearDown() override {
    platform::Random::reset();
    EntrExerTest::TearDown();
  }

public:
  // The lexicon files the word bounds need.
  void lexique() {
    // Four files of one word each are enough: words mode is refused when lexique1.mlk is absent.
    for (int n = 1; n <= 4; ++n)
      write(QStringLiteral("lexique%1.mlk").arg(n), "Vantelo\r\n");
  }
  // Picking the line does not stand for the click, so both are done, in the order the handler
  // needs.
  static void clique(platform::ListBox& l, int ligne) {
    l.setListIndex(ligne);
    l.Click();
  }
  void stocke(platform::Control& consigne) {
    ASSERT_TRUE(é().panneauValidé()) << (texts().isEmpty() ? "" : texts().back().toStdString());
    consigne.Click();
  }
  // rang is the line of the list of orders: 0 alphabetical, 1 increasing, 2 decreasing. It must be
  // picked before the first entry, which is judged as a word or as a number accordingly.
  void ordre(int rang, const QStringList& entrées) {
    choisit(1);
    é().lstTypeOrdreOA.setListIndex(rang);
    for (const QString& e : entrées)
      entrée(é().txtMotOA, e);
  }
  void opérations(const QStringList& ops) {
    choisit(5);
    // The left button picks the list of operations; the right one would open the template.
    é().lblConsigneCM.MouseUp(platform::vbLeftButton, 0, 1, 1);
    for (const QString& o : ops)
      entrée(é().txtCM, o);
  }
  // Entries go by threes: minimum, maximum, possible answer. An incomplete last group is allowed
  // and leaves a series begun.
  void séries(int mode, const QStringList& entrées) {
    choisit(8);
    mode == 0 ? é().cmdChoiNbrEN.Click() : é().cmdChoiMotsEN.Click();
    // k % 3 picks the box: "200", "300", "222" go to the minimum, the maximum and the answer, and
    // a fourth entry starts a new series in the minimum box.
    for (qsizetype k = 0; k < entrées.size(); ++k)
      entrée(*std::array{&é().txtMinEN, &é().txtMaxEN, &é().txtPossEN}[std::size_t(k % 3)], entrées[k]);
  }
  // paires alternates question and answer, so even indices go to the question box and odd ones to
  // the answer box.
  void pêche(const QStringList& paires, const QStringList& intrus) {
    choisit(10);
    for (qsizetype k = 0; k < paires.size(); ++k)
      entrée(k % 2 ? é().txtRépPR : é().txtQPR, paires[k]);
    // Closes the pairs before the intruders are typed.
    é().lblCmdQRépPROK.Click();
    for (const QString& i : intrus)
      entrée(é().txtIntrusPR, i);
  }
  // Each inner list is a category name followed by its elements, except the last, which holds the
  // intruders and has no name. {{"poissons", "truite"}, {"chêne"}} is one category and one
  // intruder.
  void tri(const QList<QStringList>& colonnes) {
    choisit(11);
    // The intruders' column is not counted as a category.
    const int n = int(colonnes.size() - 1);
    é().cbmCatTri.setText(QString::number(n));
    é().imaNCatOK.Click();
    // All the names are given before any element.
    for (int i = 0; i < n; ++i)
      entrée(é().txtCatTri, colonnes[i].first());
    // Goes up to n to include the intruders. mid(1) skips the name of a category; mid(0) keeps the
    // whole of the last list.
    for (int i = 0; i <= n; ++i)
      for (const QString& e : colonnes[i].mid(i < n ? 1 : 0))
        entrée(é().txtTri(i), e);
  }
  // A question, its mode (0 to 2) and its answers.
  void question(const QString& q, int mode, const QStringList& réponses) {
    // The question, then its mode, then the answers: the mode decides whether one answer ends the
    // entry or several are gathered.
    entrée(é().txtQEC, q);
    é().OPTec.Click(mode);
    for (const QString& r : réponses)
      entrée(é().txtRépEC, r);
    // In mode 2 Enter only adds an answer, so the end of the list has to be given by a click.
    if (mode == 2)
      é().imaOkEC.Click();
  }
};

// ---- each kind's line ------------------------------------------------------------------

struct Exemple {
  // Becomes the last part of the test's name, so it must be unique in its table and made of
  // letters and digits.
  const char* nom;
  // Receives the fixture, for its helpers, and the open editor, for its controls. It has to go as
  // far as storing the line.
  std::function<void(EntrExerListesTest&, EntrExer&)> entrées;
  const char* ligne;
};
// GoogleTest finds this by the type of its argument and prints the name in place of the bytes of
// the structure.
void PrintTo(const Exemple& e, std::ostream* os) { *os << e.nom; }

class LigneTest : public EntrExerListesTest, public ::testing::WithParamInterface<Exemple> {};

TEST_P(LigneTest, ByteForByte) {
  // Kind 9 asks for the type of exercise as it opens. The answer is queued for every case, before
  // any kind is chosen.
  boxes().type(QStringLiteral("conversions"));
  GetParam().entrées(*this, é());
  // On a failure the last box is printed: most often it says which entry was refused.
  ASSERT_EQ(état().NbExercices, 1) << (texts().isEmpty() ? "" : texts().back().toStdString());
  EXPECT_EQ(état().ListeExercices.value(0), QString::fromUtf8(GetParam().ligne));
  EXPECT_TRUE(é().fraCont.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Types, LigneTest,
    ::testing::Values(
        Exemple{"OrderOfNumbers",
                [](EntrExerListesTest& t, EntrExer& e) {
                  // The line holds the entries as typed, then sorted. They sort by value: as text,
                  // "10" would come before "2.5".
                  t.ordre(1, {"2.5", "10", "0.75"});
                  e.lblCmdOkOA.Click();
                  e.lblExpliOA.Click();
                },
                " 1£ordre croissant£ 3£2.5£10£0.75£0.75£2.5£10£"},
        Exemple{"DecreasingOrder",
                [](EntrExerListesTest& t, EntrExer& e) {
                  // "12abc" stays as typed in the first half but counts as 12 in the sorted one.
                  // 9999999 is the largest number accepted: 10000000 is refused further down.
                  t.ordre(2, {"12abc", "9999999", "7"});
                  e.lblCmdOkOA.Click();
                  e.lblExpliOA.Click();
                },
                " 1£ordre décroissant£ 3£12abc£9999999£7£9999999£12£7£"},
        // Case and accents after the letter itself.
        Exemple{"FrenchAlphabeticalOrder",
                [](EntrExerListesTest& t, EntrExer& e) {
                  // "etable" comes before "été" because the third letters, a and e, are compared
                  // before the accents. With equal letters, "abricot" comes before "Abricot".
                  t.ordre(0, {"poire", "Abricot", "été", "etable", "abricot"});
                  e.lblCmdOkOA.Click();
                  e.lblExpliOA.Click();
                },
                " 1£ordre alphabétique£ 5£poire£Abricot£été£etable£abricot£abricot£Abricot£etable£été£poire£"},
        Exemple{"CalculationList",
                [](EntrExerListesTest& t, EntrExer& e) {
                  // Both results are worked out by the panel, hence their leading blank: " 13" and
                  // " 7". The last field is 0 when the order is not random.
                  t.opérations({"8 + 5", "63 / 9"});
                  e.lblcmdOkCM.Click();
                  e.lblConsigneCM.MouseUp(platform::vbLeftButton, 0, 1, 1);
                },
                " 5£Calcul Mental£ 2£8 + 5£ 13£63 / 9£ 7£ 0£"},
        Exemple{"CalculationInRandomOrderWithATypedResult",
                [](EntrExerListesTest& t, EntrExer& e) {
                  t.opérations({"8 + 5", "3 + 4 * 5"});
                  // The panel gives no result for this operation, so 3 + 20 = 23 is typed. A typed
                  // result is stored as it is, without the leading blank of a computed one.
                  entrée(e.txtCorrCM, "23");
                  e.chkAléaCM.setValue(1);
                  e.lblcmdOkCM.Click();
                  e.lblConsigneCM.MouseUp(platform::vbLeftButton, 0, 1, 1);
                },
                " 5£Calcul Mental£ 2£8 + 5£ 13£3 + 4 * 5£23£ 1£"},
        Exemple{"CalculationTemplate",
                [](EntrExerListesTest& t, EntrExer& e) {
                  t.choisit(5);
                  e.lblConsigneCM.MouseUp(platform::vbRightButton, 0, 1, 1);
                  // Enter checks the template and validates it. There is no "Terminé" in this
                  // mode, and the left click that follows stores the line.
                  entrée(e.txtCM, "20 # 30 + 60 # 100 # 12");
                  e.lblConsigneCM.MouseUp(platform::vbLeftButton, 0, 1, 1);
                },
                " 5£Calcul Mental£20 # 30 + 60 # 100 # 12£"},
        Exemple{"BoundsOfNumbers",
                [](EntrExerListesTest& t, EntrExer& e) {
                  // The 0 after the title stands for numbers, the 2 for two series of three
                  // fields. The decimals are stored as typed.
                  t.séries(0, {"200", "300", "222", "3.4", "3.5", "3.45"});
                  e.lblcmdOkEN.Click();
                  e.lblConsigneEN.Click();
                },
                " 8£Encadrement£ 0£ 2£200£300£222£3.4£3.5£3.45£"},
        Exemple{"BoundsOfWords",
                [](EntrExerListesTest& t, EntrExer& e) {
                  // The files must exist before the words button is clicked, since that click
                  // looks for them.
                  t.lexique();
                  // "élan" is "elan" for the player.
                  t.séries(1, {"JOLI", "MAIN", "LAIT", "ecole", "fable", "élan"});
                  e.lblcmdOkEN.Click();
                  e.lblConsigneEN.Click();
                },
                " 8£Encadrement£ 1£ 2£JOLI£MAIN£LAIT£ecole£fable£élan£"},
        Exemple{"OneQuestionSeveralAnswers",
                [](EntrExerListesTest& t, EntrExer& e) {
                  t.choisit(9);
                  entrée(e.txtQuestionQPR, "Ajoute 1 dixième aux nombres suivants :");
                  // The data box and the answer box take turns, so the visible one shows which is
                  // expected: 2,3 then 2.4, 15 then 15.1. The comma of the data is kept.
                  for (const char* s : {"2,3", "2.4", "15", "15.1"})
                    entrée(e.txtDonnQPR.Visible() ? e.txtDonnQPR : e.txtRépQPR, s);
                  e.lblcmdOkQPR.Click();
                  e.lblConsigneQPR.Click();
                },
                "9£conversions£Ajoute 1 dixième aux nombres suivants :£ 2£2,3£2.4£15£15.1£"},
        Exemple{"AnswerFishing",
                [](EntrExerListesTest& t, EntrExer& e) {
                  // Two pairs, then one intruder. The last field keeps its default of 0 here and
                  // becomes 1 with the option of the next example.
                  t.pêche({"Capitale de l'Italie ?", "Rome", "7 x 8 ?", "56"}, {"Berlin"});
                  e.lblCmdFinPR.Click();
                  e.lblConsignePR.Click();
                },
                " 10£Pêche aux réponses£ 2£Capitale de l'Italie ?£Rome£7 x 8 ?£56£ 1£Berlin£ 0£"},
        Exemple{"AnswerFishingShownRight",
                [](EntrExerListesTest& t, EntrExer& e) {
                  t.pêche({"Capitale du Maroc", "Rabat", "Capitale de l'Espagne", "Madrid"}, {"Paris"});
                  // Chosen before "Terminé"; it changes only the last field of the line.
                  e.optAffRépPE.Click(1);
                  e.lblCmdFinPR.Click();
                  e.lblConsignePR.Click();
                },
                " 10£Pêche aux réponses£ 2£Capitale du Maroc£Rabat£Capitale de l'Espagne£Madrid£ 1£Paris£ 1£"},
        Exemple{"Sorting",
                [](EntrExerListesTest& t, EntrExer& e) {
                  // Each category gives its name, its count and its elements; the intruders follow
                  // with a count but no name. The last field is 1 by default.
                  t.tri({{"poissons", "truite", "carpe"}, {"oiseaux", "merle"}, {"chêne"}});
                  e.lblCmdTerminéTri.Click();
                  e.lblConsigneTri.Click();
                },
                " 11£Tri£ 2£poissons£ 2£truite£carpe£oiseaux£ 1£merle£ 1£chêne£ 1£"},
        Exemple{"SortingInRandomOrder",
                [](EntrExerListesTest& t, EntrExer& e) {
                  t.tri({{"Poissons", "brochet", "carpe"}, {"Oiseaux", "moineau"}, {"vache"}});
                  // Queued for the question raised by the click on the column heading. "No" turns
                  // the last field of the line from 1 to 0.
                  t.boxes().answer(platform::vbNo);
                  e.lblTri.Click(0);
                  e.lblCmdTerminéTri.Click();
                  e.lblConsigneTri.Click();
                },
                " 11£Tri£ 2£Poissons£ 2£brochet£carpe£Oiseaux£ 1£moineau£ 1£vache£ 0£"},
        Exemple{"TypedAnswers",
                [](EntrExerListesTest& t, EntrExer& e) {
                  t.choisit(12);
                  // Several answers are joined in one field, each followed by "/", the last one
                  // included. The mode stands between the question and its answers.
                  t.question("Capitale de la France ?", 2, {"Paris", "la ville lumière"});
                  t.question("7 x 8 ?", 0, {"56"});
                  e.lblCmdTerminéEC.Click();
                  e.lblConsigneEC.Click();
                },
                " 12£Ecriture au clavier£ 2£Capitale de la France ?£ 2£Paris/la ville lumière/£7 x 8 ?£ 0£56£"},
        // The stored code is the one listed, less one, after a correction
        // of the mode column too.
        Exemple{"TypedAnswersWithACorrectedMode",
                [](EntrExerListesTest& t, EntrExer& e) {
                  t.choisit(12);
                  t.question("Quelle est l'altitude du Mont Blanc?", 0, {"4807"});
                  t.clique(e.lstTypRépEC, 0);
                  // The teacher reads modes from 1, the line counts them from 0: the 2 typed here
                  // is stored as 1, and the answer is untouched.
                  entrée(e.txtCorrTypRépEC, "2");
                  e.lblCmdTerminéEC.Click();
                  e.lblConsigneEC.Click();
                },
                " 12£Ecriture au clavier£ 1£Quelle est l'altitude du Mont Blanc?£ 1£4807£"}),
    testing_support::ParamName());

// ---- refusals ------------------------------------------------------------------------

struct Refus {
  const char* nom;
  int type;
  // The test has already chosen the kind. The action has only to raise the refusal, though some
  // helpers choose the kind again.
  std::function<void(EntrExerListesTest&, EntrExer&)> action;
  // Compared with the last box only: an action may raise others before it.
  const char* message;
};
void PrintTo(const Refus& r, std::ostream* os) { *os << r.nom; }

class RefusListesTest : public EntrExerListesTest, public ::testing::WithParamInterface<Refus> {};

TEST_P(RefusListesTest, TheBoxAndNothingStored) {
  // Queued for the cases of kind 9, which ask for a type as they open.
  boxes().type(QStringLiteral("conversions"));
  choisit(GetParam().type);
  GetParam().action(*this, é());
  ASSERT_FALSE(texts().isEmpty());
  EXPECT_EQ(texts().back(), QString::fromUtf8(GetParam().message));
  // A refusal must leave no validation behind, or a click on the label could still store the line.
  EXPECT_FALSE(é().panneauValidé());
  EXPECT_EQ(état().NbExercices, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Panneaux, RefusListesTest,
    ::testing::Values(
        Refus{"OrderNothing", 1,
              [](EntrExerListesTest&, EntrExer& e) {
                // The order is chosen so that the empty list is the only thing left to refuse.
                e.lstTypeOrdreOA.setListIndex(0);
                e.lblCmdOkOA.Click();
              },
              "Vous n'avez rien écrit."},
        Refus{"OrderOneElement", 1,
              [](EntrExerListesTest& t, EntrExer& e) {
                t.ordre(0, {"poire"});
                e.lblCmdOkOA.Click();
              },
              "Vous n'avez qu'un élément."},
        Refus{"OrderWordWithADigit", 1, [](EntrExerListesTest& t, EntrExer&) { t.ordre(0, {"3 poires"}); },
              "Je crains que vous n'ayez pas écrit un mot."},
        Refus{"OrderNumberWithoutDigit", 1, [](EntrExerListesTest& t, EntrExer&) { t.ordre(1, {".25"}); },
              "Je crains que vous n'ayez pas écrit un nombre."},
        Refus{"OrderNumberTooLarge", 1, [](EntrExerListesTest& t, EntrExer&) { t.ordre(1, {"10000000"}); },
              "Impossible de gérer supérieur à 9 999 999."},
        Refus{"OrderTwice", 1, [](EntrExerListesTest& t, EntrExer&) { t.ordre(0, {"poire", "poire"}); },
              "Vous avez déjà écrit cet élément."},
        Refus{"OrderPound", 1, [](EntrExerListesTest& t, EntrExer&) { t.ordre(0, {"3 £"}); },
              "Le signe « £ » ne peut pas être utilisé dans un exercice.\n\nEnlevez-le de votre texte."},
        Refus{"OrderExampleWithoutOrder", 1, [](EntrExerListesTest&, EntrExer& e) { e.lblCmdVoirEx_Click(); },
              "Choisissez d'abord un type de classement."},
        Refus{"CalculationNothing", 5,
              [](EntrExerListesTest&, EntrExer& e) {
                // Picks the list mode, whose "Terminé" is the one tested.
                e.lblConsigneCM.MouseUp(platform::vbLeftButton, 0, 1, 1);
                e.lblcmdOkCM.Click();
              },
              "Vous n'avez rien écrit."},
        Refus{"CalculationWithoutItsResult", 5,
              [](EntrExerListesTest& t, EntrExer& e) {
                // The second operation gets no result from the panel and none is typed, so the two
                // lists have different lengths.
                t.opérations({"8 + 5", "2 * 3 * 4"});
                e.lblcmdOkCM.Click();
              },
              "L'opération < 2 * 3 * 4 > n'a pas de résultat.\n\nEcrivez-le dans la fenêtre violette."},
        Refus{"CalculationDividedByZero", 5, [](EntrExerListesTest& t, EntrExer&) { t.opérations({"7 / 0"}); },
              "Une division par zéro est impossible."},
        Refus{"TemplateRefused", 5,
              [](EntrExerListesTest&, EntrExer& e) {
                e.lblConsigneCM.MouseUp(platform::vbRightButton, 0, 1, 1);
                // The first number may be as low as 5 and the second as high as 9: 5 - 9 would be
                // negative.
                entrée(e.txtCM, "5 # 20 - 3 # 9 # 8");
              },
              "5  est inférieur à  9 . Cela risque de créer des soustractions avec résultat négatif."},
        Refus{"BoundsNothing", 8,
              [](EntrExerListesTest&, EntrExer& e) {
                e.cmdChoiNbrEN.Click();
                e.lblcmdOkEN.Click();
              },
              "Vous n'avez rien écrit."},
        Refus{"BoundsWithoutLexicon", 8, [](EntrExerListesTest&, EntrExer& e) { e.cmdChoiMotsEN.Click(); },
              "Impossible de créer cet exercice car le fichier < lexique1.mlk > est absent."},
        Refus{"BoundsMaximumBelow", 8, [](EntrExerListesTest& t, EntrExer&) { t.séries(0, {"300", "200"}); },
              "Je crois qu'il y a une erreur dans l'ordre."},
        Refus{"BoundsEqualValues", 8, [](EntrExerListesTest& t, EntrExer&) { t.séries(0, {"5", "5.0"}); },
              "Le minimum et le maximum doivent être différents."},
        Refus{"BoundsAnswerIsABound", 8, [](EntrExerListesTest& t, EntrExer&) { t.séries(0, {"200", "300", "300"}); },
              "Le minimum et le maximum doivent être différents de la réponse possible."},
        Refus{"BoundsOutOfOrder", 8,
              [](EntrExerListesTest& t, EntrExer& e) {
                // 350 is not between 200 and 300, so the series is dropped. "Terminé" then finds
                // no series at all, and its box is the last one.
                t.séries(0, {"200", "300", "350"});
                e.lblcmdOkEN.Click();
              },
              "Vous n'avez rien écrit."},
        Refus{"BoundsNotNumbers", 8, [](EntrExerListesTest& t, EntrExer&) { t.séries(0, {"-5", "3", "1"}); },
              "Je crains que vous n'ayez pas entré des nombres."},
        Refus{"BoundsIncomplete", 8,
              [](EntrExerListesTest& t, EntrExer& e) {
                // The fourth entry is the minimum of a second series, left without a maximum or an
                // answer.
                t.séries(0, {"200", "300", "222", "1"});
                e.lblcmdOkEN.Click();
              },
              "Terminez d'abord la série commencée."},
        Refus{"BoundsAccentedFirstLetter", 8,
              [](EntrExerListesTest& t, EntrExer&) {
                // Without the files the words mode would be refused first, with another message.
                t.lexique();
                t.séries(1, {"écrou"});
              },
              "Un mot commençant par <é> provoquera une erreur de classement."},
        // "élan" is "elan" for the player: before "gare".
        Refus{"BoundsWordsAsThePlayerOrdersThem", 8,
              [](EntrExerListesTest& t, EntrExer&) {
                t.lexique();
                // Both bounds are in order; the answer is at fault, since e comes before g.
                t.séries(1, {"gare", "hibou", "élan"});
              },
              "Il semblerait que l'ordre alphabétique ne soit pas respecté."},
        Refus{"BoundsWordsExampleWithoutMode", 8, [](EntrExerListesTest&, EntrExer& e) { e.lblCmdVoirEx_Click(); },
              "Choisissez < Mots > ou < Nombres >"},
        Refus{"QuestionEmpty", 9, [](EntrExerListesTest&, EntrExer& e) { entrée(e.txtQuestionQPR, "  "); },
              "Vous devez écrire la question."},
        Refus{"QuestionWithoutPair", 9,
              [](EntrExerListesTest&, EntrExer& e) {
                entrée(e.txtQuestionQPR, "Convertis en cm :");
                e.lblcmdOkQPR.Click();
              },
              "Vous n'avez rien écrit."},
        Refus{"QuestionAnswerMissing", 9,
              [](EntrExerListesTest&, EntrExer& e) {
                entrée(e.txtQuestionQPR, "Convertis en cm :");
                // One data item is waiting for its answer, so the lists hold one and none.
                entrée(e.txtDonnQPR, "1 m");
                e.lblcmdOkQPR.Click();
              },
              "Le nombre de réponses ne correspond pas au nombre de questions."},
        Refus{"FishingNoQuestion", 10, [](EntrExerListesTest&, EntrExer& e) { e.lblCmdQRépPROK.Click(); },
              "Vous n'avez écrit aucune question."},
        Refus{"FishingAnswerMissing", 10,
              [](EntrExerListesTest& t, EntrExer& e) {
                t.pêche({"Capitale du Maroc", "Rabat"}, {"Paris"});
                // The first pair and the intruder are complete: the added question alone makes the
                // lists unequal.
                entrée(e.txtQPR, "Capitale de l'Espagne");
                e.lblCmdFinPR.Click();
              },
              "Le nombre de réponses ne correspond pas au nombre de questions."},
        Refus{"FishingNoIntruder", 10,
              [](EntrExerListesTest& t, EntrExer& e) {
                t.pêche({"Capitale du Maroc", "Rabat"}, {});
                e.lblCmdFinPR.Click();
              },
              "Prévoyez au moins 1 intrus."},
        Refus{"FishingEmptyAnswer", 10, [](EntrExerListesTest&, EntrExer& e) { entrée(e.txtRépPR, " "); },
              "Vous n'avez écrit aucune réponse."},
        Refus{"SortingEmptyColumn", 11,
              [](EntrExerListesTest& t, EntrExer& e) {
                // The second category has a name but no element.
                t.tri({{"poissons", "truite"}, {"oiseaux"}, {"chêne"}});
                e.lblCmdTerminéTri.Click();
              },
              "Ne laissez pas de colonne vide."},
        Refus{"SortingNoIntruder", 11,
              [](EntrExerListesTest& t, EntrExer& e) {
                // Both categories are filled; only the last list, the intruders, is empty.
                t.tri({{"poissons", "truite"}, {"oiseaux", "merle"}, {}});
                e.lblCmdTerminéTri.Click();
              },
              "Prévoyez au moins 1 intrus."},
        Refus{"SortingBeforeTheCategories", 11, [](EntrExerListesTest&, EntrExer& e) { e.lblCmdTerminéTri.Click(); },
              "Vous n'avez rien écrit."},
        Refus{"TypedNothing", 12, [](EntrExerListesTest&, EntrExer& e) { e.lblCmdTerminéEC.Click(); }, "Vous n'avez rien écrit."},
        Refus{"TypedAnswerMissing", 12,
              [](EntrExerListesTest& t, EntrExer& e) {
                t.question("7 x 8 ?", 0, {"56"});
                entrée(e.txtQEC, "9 x 9 ?");
                e.lblCmdTerminéEC.Click();
              },
              "Le nombre de réponses ne correspond pas au nombre de questions."},
        Refus{"TypedSlashInOneOfSeveral", 12,
              [](EntrExerListesTest&, EntrExer& e) {
                entrée(e.txtQEC, "Capitale ?");
                e.OPTec.Click(2);
                // "/" joins the accepted answers in the line: "Paris/Lyon" would be read back as
                // two of them.
                entrée(e.txtRépEC, "Paris/Lyon");
              },
              "Le signe « / » sépare les réponses acceptées : il ne peut pas être écrit dans une réponse."},
        Refus{"TypedEleventhAnswer", 12,
              [](EntrExerListesTest&, EntrExer& e) {
                entrée(e.txtQEC, "Un nombre pair ?");
                e.OPTec.Click(2);
                // n goes from 0 to 10, which makes eleven answers, 0 to 20. The first ten are
                // accepted and the last raises the box.
                for (int n = 0; n <= 10; ++n)
                  entrée(e.txtRépEC, QString::number(2 * n));
              },
              "Pas plus de 10 réponses possibles."},
        Refus{"TypedModeKeyOutOfRange", 12,
              [](EntrExerListesTest& t, EntrExer& e) {
                t.question("7 x 8 ?", 0, {"56"});
                e.lstTypRépEC.setListIndex(0);
                e.lstTypRépEC.Click();
                int quatre = '4';
                // There are three modes, typed 1 to 3, so a 4 is dropped as it is typed.
                e.txtCorrTypRépEC.KeyPress(quatre);
                EXPECT_EQ(quatre, 0);
                // With the key dropped the box is empty, and Enter on it is what raises the
                // message.
                entrée(e.txtCorrTypRépEC, "");
              },
              "Vous n'avez rien écrit."}),
    testing_support::ParamName());

// The line format has no escape for the field separator: no box of these
// panels takes it.
TEST_F(EntrExerListesTest, ThePoundSignCannotBeTypedInAnyBox) {
  EntrExer& e = é();
  // The filters are tried without choosing a kind: KeyPress acts on a box whether its panel is
  // shown or not. For sorting, the first and the last of the five columns are tried.
  for (platform::TextBox* b : {&e.txtMotOA, &e.txtCM, &e.txtCorrCM, &e.txtMinEN, &e.txtMaxEN, &e.txtPossEN,
                               &e.txtQuestionQPR, &e.txtDonnQPR, &e.txtRépQPR, &e.txtQPR, &e.txtRépPR, &e.txtIntrusPR,
                               &e.txtCatTri, &e.txtTri(0), &e.txtTri(4), &e.txtQEC, &e.txtRépEC, &e.txtCorrEC,
                               &e.txtCorrTypRépEC}) {
    int livre = 163;
    b->KeyPress(livre);
    EXPECT_EQ(livre, 0) << b->Name().toStdString();
  }
  // Pasted, it is refused at Enter.
  choisit(5);
  é().lblConsigneCM.MouseUp(platform::vbLeftButton, 0, 1, 1);
  // setText skips the filter on typed keys, so the check made at Enter is the last one before the
  // list.
  entrée(é().txtCM, QString::fromUtf8("8 + 5£"));
  EXPECT_EQ(texts().back(), QString::fromUtf8("Le signe « £ » ne peut pas être utilisé dans un exercice.\n\nEnlevez-le "
                                              "de votre texte."));
  EXPECT_EQ(é().lstOpCM.ListCount(), 0);
}

// ---- "Annuler" after "Terminé" ---------------------------------------------------------------

TEST_F(EntrExerListesTest, CancelAfterTheValidationStoresNothing) {
  struct Cas {
    int type;
    // Does everything up to "Terminé", including the choice of the kind, so the loop finds a
    // validated panel.
    std::function<void()> remplit;
    platform::Label* annuler;
    platform::Control* consigne;
    platform::Label* quitter;
  };
  EntrExer& e = é();
  // The three panels share one editor, so each case has to leave its panel before the next can
  // choose its kind.
  const std::vector<Cas> cas{
      {10,
       [&] {
         pêche({"Capitale du Maroc", "Rabat"}, {"Paris"});
         e.lblCmdFinPR.Click();
       },
       &e.lblCmdAnnulerPR, &e.lblConsignePR, &e.lblCmdQuitterPR},
      {11,
       [&] {
         tri({{"poissons", "truite"}, {"oiseaux", "merle"}, {"chêne"}});
         e.lblCmdTerminéTri.Click();
       },
       &e.lblCmdAnnulerTri, &e.lblConsigneTri, &e.lblCmdQuitterTri},
      {12,
       [&] {
         choisit(12);
         question("7 x 8 ?", 0, {"56"});
         e.lblCmdTerminéEC.Click();
       },
       &e.lblCmdAnnulerEC, &e.lblConsigneEC, &e.lblCmdQuitterEC}};
  for (const Cas& c : cas) {
    c.remplit();
    ASSERT_TRUE(e.panneauValidé()) << c.type;
    // The label takes colour 14 when the panel is validated and loses it on the cancel, so the
    // teacher sees whether a click will store.
    EXPECT_EQ(c.consigne->BackColor(), platform::QBColor(14)) << c.type;
    c.annuler->Click();
    EXPECT_FALSE(e.panneauValidé()) << c.type;
    EXPECT_NE(c.consigne->BackColor(), platform::QBColor(14)) << c.type;
    // The same click would have stored the line before the cancel.
    c.consigne->Click();
    EXPECT_EQ(état().NbExercices, 0) << c.type;
    c.quitter->Click();
    // An assertion, because the next case chooses its kind from this frame and could not start
    // without it.
    ASSERT_TRUE(e.fraChoixEx.Visible()) << c.type;
  }
}

// Typed, a comma is a point, except in the data of kind 9.
TEST_F(EntrExerListesTest, CommasTypedBecomePoints) {
  struct Cas {
    int type;
    platform::TextBox* boîte;
    char attendu;
  };
  // For the two cases of kind 9, which ask for a type when the kind is chosen.
  boxes().type(QStringLiteral("conversions"));
  for (const Cas& c : {Cas{1, &é().txtMotOA, '.'}, Cas{8, &é().txtMinEN, '.'}, Cas{8, &é().txtPossEN, '.'},
                       Cas{9, &é().txtRépQPR, '.'}, Cas{9, &é().txtDonnQPR, ','}}) {
    // Neighbouring cases of the same kind share the open panel.
    if (é().TypeExercice() != c.type) {
      if (é().TypeExercice() != 0)
        é().imaRetour.Click(), ouvre();
      choisit(c.type);
    }
    int k = ',';
    c.boîte->KeyPress(k);
    // The handler rewrites the key in place, so k holds the character that will reach the box.
    // Data of kind 9 such as "2,3" keep their comma.
    EXPECT_EQ(char(k), c.attendu) << c.boîte->Name().toStdString();
  }
}

// ---- mental calculation --------------------------------------------------------------------

TEST_F(EntrExerListesTest, CalculationKeysAndModes) {
  choisit(5);
  EXPECT_FALSE(é().txtCM.Visible());
  é().lblConsigneCM.MouseUp(platform::vbLeftButton, 0, 1, 1);
  EXPECT_EQ(é().txtCM.Width(), é().lstOpCM.Width());
  // Returns the key as the handler left it: unchanged, replaced, or 0 when it is dropped.
  const auto tape = [this](char touche) {
    int k = touche;
    é().txtCM.KeyPress(k);
    return char(k);
  };
  // The small x is a multiplication sign, while the capital, tried below, is dropped.
  EXPECT_EQ(tape('x'), '*');
  EXPECT_EQ(tape(','), '.');
  EXPECT_EQ(tape(':'), '/');
  // "#" belongs to templates only; it is accepted once the right button has changed the mode.
  EXPECT_EQ(tape('#'), 0);
  EXPECT_EQ(tape('X'), 0);
  EXPECT_EQ(tape('('), '(');
  int livre = 163;
  é().txtCorrCM.KeyPress(livre);
  EXPECT_EQ(livre, 0);
  entrée(é().txtCM, "8 + 5");
  EXPECT_TRUE(é().lblcmdOkCM.Visible());
  é().lblConsigneCM.MouseUp(platform::vbRightButton, 0, 1, 1);
  // A template needs more room, so the box spreads over the two lists, which are hidden.
  EXPECT_EQ(é().txtCM.Width(), 2 * é().lstOpCM.Width());
  EXPECT_FALSE(é().lstOpCM.Visible());
  EXPECT_FALSE(é().lstRésultCM.Visible());
  // Mode 1's "Terminé" cannot validate a template.
  EXPECT_FALSE(é().lblcmdOkCM.Visible());
  EXPECT_EQ(tape('#'), '#');
  // Brackets are the reverse of "#": accepted in an operation, dropped in a template.
  EXPECT_EQ(tape('('), 0);
  // Back to mode 1, the lists are as they were.
  é().lblConsigneCM.MouseUp(platform::vbLeftButton, 0, 1, 1);
  EXPECT_EQ(é().lstOpCM.List(0), "8 + 5");
  EXPECT_EQ(é().lstRésultCM.List(0), " 13");
}

TEST_F(EntrExerListesTest, CalculationListsStayPaired) {
  opérations({"8 + 5", "100 - 45", "7 * 8"});
  // A correction replaces the operation and its result.
  é().lstOpCM.setListIndex(0);
  // The press loads the picked operation into the box; the next Enter replaces that line and adds
  // none.
  é().lstOpCM.MouseDown(platform::vbLeftButton, 0, 1, 1);
  EXPECT_EQ(é().txtCM.Text(), "8 + 5");
  // The result is worked out again: 14 takes the place of 13 on the same line.
  entrée(é().txtCM, "8 + 6");
  // A double click removes a pair.
  é().lstOpCM.setListIndex(1);
  é().lstOpCM.DblClick();
  // A declined operation waits for its result; removed, it goes alone.
  entrée(é().txtCM, "2 * 3 * 4");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Ecrivez vous-même le résultat dans la fenêtre violette."));
  EXPECT_TRUE(é().txtCorrCM.Visible());
  é().lstOpCM.setListIndex(2);
  // This operation has no result yet. Removing it must not take the result of another line.
  é().lstOpCM.DblClick();
  entrée(é().txtCM, "10 - 2 - 3");
  entrée(é().txtCorrCM, "5");
  // A result corrected in the violet box.
  é().lstRésultCM.setListIndex(1);
  é().lstRésultCM.Click();
  // The value is the same but now typed, so it loses the leading blank of a computed one: "56"
  // beside " 14".
  entrée(é().txtCorrCM, "56");
  const QStringList ops{"8 + 6", "7 * 8", "10 - 2 - 3"}, résultats{" 14", "56", "5"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(é().lstOpCM.List(i), ops[i]);
    EXPECT_EQ(é().lstRésultCM.List(i), résultats[i]);
  }
  // Equal lengths alone would not prove the pairs; the loop above checks them line by line.
  EXPECT_EQ(é().lstRésultCM.ListCount(), 3);
  é().lblcmdOkCM.Click();
  EXPECT_EQ(é().lblConsigneCM.Caption(), QString::fromUtf8("\nVous avez préparé  3 calculs.\n\nSi tout vous semble "
                                                           "correct, cliquez dans cette fenêtre jaune."));
  é().lblConsigneCM.MouseUp(platform::vbRightButton, 0, 1, 1);   // a right click on the yellow label stores nothing
  EXPECT_EQ(état().NbExercices, 0);
  é().lblConsigneCM.MouseUp(platform::vbLeftButton, 0, 1, 1);
  // The literal is cut after each \xa3 because a hexadecimal escape takes in every hexadecimal
  // digit after it: \xa38 or \xa3C would be read as one number.
  const QByteArray ligne = " 5\xa3" "Calcul Mental\xa3 3\xa3" "8 + 6\xa3 14\xa3" "7 * 8\xa3" "56\xa3" "10 - 2 - 3\xa3"
                           "5\xa3 0\xa3";
  // Stored, the exercise is in the autosave at once.
  EXPECT_EQ(read("résultats/CM1/temporaire.rvt"), " 1 \r\n" + ligne + "\r\n");
}

// The line holds the template whose examples the teacher accepted.
TEST_F(EntrExerListesTest, TheTemplateStoredIsTheOneAccepted) {
  // Every draw gives 0.5, so the two examples are the same. From 2 to 15 it falls on 2 + 7 = 9,
  // and from 11 to 11 only 11 is possible.
  platform::Random::setSequence({0.5f});
  choisit(5);
  é().lblConsigneCM.MouseUp(platform::vbRightButton, 0, 1, 1);
  entrée(é().txtCM, "2 # 15 * 11 # 11 # 2");
  EXPECT_EQ(titles().back(), QStringLiteral("Exemples de  2 opérations. Si elles vous conviennent, cliquez sur OK."));
  EXPECT_EQ(texts().back(), QStringLiteral(" 9* 11\n 9* 11\n"));
  ASSERT_TRUE(é().panneauValidé());
  // The text changes after the examples were accepted, without Enter. The label must store the
  // accepted template, with 2 at the end and not 200.
  é().txtCM.setText(QStringLiteral("2 # 15 * 11 # 11 # 200"));
  é().lblConsigneCM.MouseUp(platform::vbLeftButton, 0, 1, 1);
  EXPECT_EQ(stockée(), QString::fromUtf8(" 5£Calcul Mental£2 # 15 * 11 # 11 # 2£"));
}

// ---- bounds ---------------------------------------------------------------------------------

TEST_F(EntrExerListesTest, BoundsSeriesAreCheckedAgainAfterACorrection) {
  séries(0, {"200", "300", "222", "1099", "2000", "1500"});
  // The maximum of the second series made smaller than its answer: the
  // series goes.
  é().lstMaxEN.setListIndex(1);
  // The click brings back the maximum box with this line to correct, though all the series are
  // complete.
  é().lstMaxEN.Click();
  EXPECT_TRUE(é().txtMaxEN.Visible());
  // 1099 < 1400 still holds between the bounds, but the answer 1500 is now above the maximum.
  entrée(é().txtMaxEN, "1400");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Il semblerait que l'ordre croissant ne soit pas respecté."));
  // The minimum goes too, so the three lists keep the same length and the first series stays
  // whole.
  EXPECT_EQ(é().lstMinEN.ListCount(), 1);
  EXPECT_EQ(é().fraDonnEN.Caption(), QString::fromUtf8("Récrivez le minimum"));
  é().lblcmdOkEN.Click();
  é().lblConsigneEN.Click();
  EXPECT_EQ(stockée(), QString::fromUtf8(" 8£Encadrement£ 0£ 1£200£300£222£"));
}

TEST_F(EntrExerListesTest, BoundsExamplesAndTheWordsMode) {
  choisit(8);
  é().cmdChoiNbrEN.Click();
  é().lblCmdVoirEx_Click();
  EXPECT_EQ(é().lstPossEN.List(2), " 3,45");
  // Cancelling returns to the choice between numbers and words, which is what lets the same panel
  // change mode.
  é().lblcmdAnnuleEN.Click();
  EXPECT_TRUE(é().fraChoiEN.Visible());
  // Written only now: numbers need no file, and the words button looks for them at the next click.
  lexique();
  é().cmdChoiMotsEN.Click();
  EXPECT_EQ(é().fraEN.Caption(), QStringLiteral("Encadrement de mots"));
  é().lblCmdVoirEx_Click();
  EXPECT_EQ(é().lstMinEN.List(0), " armoire");
  EXPECT_EQ(é().lstMaxEN.List(0), " table");
  EXPECT_EQ(é().lstPossEN.List(0), " chaise");
  // The example is there to be read, so it cannot be validated as the teacher's own work.
  EXPECT_FALSE(é().lblcmdOkEN.Visible());
}

// ---- corrections in the lists of kinds 9 to 12 ---------------------------------------------

TEST_F(EntrExerListesTest, OneQuestionCorrectionsKeepThePairs) {
  boxes().type(QStringLiteral("conversions"));
  choisit(9);
  entrée(é().txtQuestionQPR, "Convertis en cm :");
  // Five entries make two complete pairs and "3 m", whose answer is still expected.
  for (const char* s : {"1 m", "100", "2 m", "200", "3 m"})
    entrée(é().txtDonnQPR.Visible() ? é().txtDonnQPR : é().txtRépQPR, s);
  // The last data item has no answer yet: corrected, its answer is the
  // next one typed.
  é().lstDonnQPR.setListIndex(2);
  é().lstDonnQPR.MouseUp(platform::vbLeftButton, 0, 1, 1);
  entrée(é().txtDonnQPR, "3 dm");
  // The correction must not lose the wait: the answer box comes back for "3 dm".
  EXPECT_TRUE(é().txtRépQPR.Visible());
  entrée(é().txtRépQPR, "30");
  // One with its answer offers it for correction.
  é().lstDonnQPR.setListIndex(0);
  é().lstDonnQPR.MouseUp(platform::vbLeftButton, 0, 1, 1);
  entrée(é().txtDonnQPR, "1 dm");
  // The old answer is offered because it may no longer fit the corrected data: 1 dm is 10 cm, not
  // 100.
  EXPECT_EQ(é().txtRépQPR.Text(), "100");
  entrée(é().txtRépQPR, "10");
  é().lstDonnQPR.setListIndex(1);
  // Removes "2 m" and its 200 together; the line keeps the two corrected pairs.
  é().lstDonnQPR.DblClick();
  é().lblcmdOkQPR.Click();
  é().lblConsigneQPR.Click();
  EXPECT_EQ(stockée(), QString::fromUtf8("9£conversions£Convertis en cm :£ 2£1 dm£10£3 dm£30£"));
}

// A type of exercise the teacher does not give leaves the panel, after
// the question.
TEST_F(EntrExerListesTest, OneQuestionWithoutTypeLeaves) {
  // An empty reply to the question about the type of exercise.
  boxes().type({});
  choisit(9);
  EXPECT_EQ(texts().back(), QString::fromUtf8("Etes-vous sûr(e) de vouloir quitter < Une Question - Plusieurs "
                                              "réponses >?\n\nSi vous cliquez sur < OUI >, vous allez perdre les "
                                              "données de < Une Question - Plusieurs réponses >."));
  // The panel is closed and the choice of kinds is back, so nothing half started remains open.
  EXPECT_TRUE(é().fraChoixEx.Visible());
  EXPECT_FALSE(é().fraQPR.Visible());
}

TEST_F(EntrExerListesTest, FishingCorrectionGoesToTheBoxesOwnList) {
  pêche({"Capitale du Maroc", "Rabat", "Capitale de l'Espagne", "Madrid"}, {"Paris"});
  é().lstQPR.setListIndex(1);
  é().lstQPR.Click();
  entrée(é().txtRépPR, "Madrid !");   // answer 2, not question 2
  EXPECT_EQ(é().lstRépPR.List(1), "Madrid !");
  EXPECT_EQ(é().lstQPR.List(1), "Capitale de l'Espagne");
  // The line picked is not in the intruders' list: nothing is stored, the
  // text stays for a second Enter, which adds it.
  é().lstQPR.setListIndex(1);
  é().lstQPR.Click();
  entrée(é().txtIntrusPR, "Rome");
  EXPECT_EQ(é().lstIntrusPR.ListCount(), 1);
  EXPECT_EQ(é().txtIntrusPR.Text(), "Rome");
  // With the correction over, the same text is a plain new entry.
  entrée(é().txtIntrusPR, "Rome");
  EXPECT_EQ(é().lstIntrusPR.List(1), "Rome");
}

TEST_F(EntrExerListesTest, SortingColumnsAndDuplicates) {
  choisit(11);
  // The list offers three choices, and 4 is typed by hand: this is why the panel asks for a
  // confirmation.
  EXPECT_EQ(é().cbmCatTri.ListCount(), 3);
  é().cbmCatTri.setText(QStringLiteral("4"));
  é().imaNCatOK.Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Vous souhaitez 4 catégories.\nConfirmez"));
  for (const char* c : {"poissons", "oiseaux", "insectes", "mammifères"})
    entrée(é().txtCatTri, c);
  // Four categories and the intruders share the width of the label.
  const double w = é().lblConsigneTri.Width() / 5;
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(é().lstTri(i).Visible()) << i;
    EXPECT_DOUBLE_EQ(é().shaTri(i).Width(), w) << i;
  }
  EXPECT_EQ(é().lblTri(0).Caption(), "poissons  *");
  // The intruders always come after the last category: column 4 with four categories.
  EXPECT_EQ(é().lblTri(4).Caption(), "Intrus");
  entrée(é().txtTri(0), "carpe");
  entrée(é().txtTri(1), "carpe");   // another column: no question
  EXPECT_EQ(é().lstTri(1).ListCount(), 1);
  // Queued for the repeated word in the same column. The entry before it needed no answer, as it
  // was in another column.
  boxes().answer(platform::vbNo);
  entrée(é().txtTri(0), "carpe");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Ce mot a déjà été écrit. Voulez-vous le mettre en double ?"));
  EXPECT_EQ(é().lstTri(0).ListCount(), 1);
  // The refused word stays in its box, where the teacher can change it.
  EXPECT_EQ(é().txtTri(0).Text(), "carpe");
  // A click where no line is picked starts no correction.
  é().lstTri(2).MouseUp(platform::vbLeftButton, 0, 1, 1);
  // If the click had started a correction, this word would have no line to replace; it is added as
  // the first one.
  entrée(é().txtTri(2), "abeille");
  EXPECT_EQ(é().lstTri(2).List(0), "abeille");
}

TEST_F(EntrExerListesTest, TypedAnswersCorrectionWaitsForTheAnswer) {
  choisit(12);
  question("7 x 8 ?", 0, {"56"});
  // This question has no answer yet, and another must not be opened for correction until it has
  // one.
  entrée(é().txtQEC, "9 x 9 ?");
  é().lstQEC.setListIndex(0);
  é().lstQEC.MouseUp(platform::vbLeftButton, 0, 1, 1);
  EXPECT_EQ(texts().back(), QString::fromUtf8("Vous corrigerez une question après avoir écrit la réponse "
                                              "actuellement attendue."));
  // The mode and the answer complete the second question, after which the same click on the first
  // is accepted.
  é().OPTec.Click(1);
  entrée(é().txtRépEC, "81");
  é().lstQEC.setListIndex(0);
  é().lstQEC.MouseUp(platform::vbLeftButton, 0, 1, 1);
  entrée(é().txtQEC, "8 x 7 ?");
  // A question removed goes with its answer and its mode.
  é().lstQEC.setListIndex(1);
  // Removes "9 x 9 ?" from the three lists at once. If 81 or its mode stayed, the counts would no
  // longer match at "Terminé".
  é().lstQEC.DblClick();
  é().lblCmdTerminéEC.Click();
  é().lblConsigneEC.Click();
  // The corrected question keeps the mode 0 and the answer 56 it had on its line.
  EXPECT_EQ(stockée(), QString::fromUtf8(" 12£Ecriture au clavier£ 1£8 x 7 ?£ 0£56£"));
}

// Answers joined with "/" outgrow their list: the teacher widens it to the
// left, and the question list to the right.
TEST_F(EntrExerListesTest, TypedAnswersListsWidenAndNarrow) {
  choisit(12);
  EntrExer& e = é();
  // Measured before any click: the answer list must grow to the left with its right edge fixed.
  const double droite = e.lstRépEC.Left() + e.lstRépEC.Width(), largeurQ = e.lstQEC.Width();
  e.imaAgrandirRép.Click();
  e.imaAgrandirRép.Click();
  EXPECT_DOUBLE_EQ(e.lstRépEC.Left() + e.lstRépEC.Width(), droite);
  // Two clicks of 1000 each, starting from the width of the correction box.
  EXPECT_DOUBLE_EQ(e.lstRépEC.Width(), e.txtCorrEC.Width() + 2000);
  // Four clicks for two widenings: the last two must do nothing, since the list never gets
  // narrower than the correction box.
  for (int k = 0; k < 4; ++k)
    e.imaRétrécirRép.Click();
  EXPECT_DOUBLE_EQ(e.lstRépEC.Width(), e.txtCorrEC.Width());
  EXPECT_DOUBLE_EQ(e.lstRépEC.Left() + e.lstRépEC.Width(), droite);
  e.ImaElargirQ.Click();
  EXPECT_DOUBLE_EQ(e.lstQEC.Width(), largeurQ + 1000);
  // One click undoes the widening; the others must stop at the width of the question box.
  for (int k = 0; k < 3; ++k)
    e.imaRétrécirQ.Click();
  EXPECT_DOUBLE_EQ(e.lstQEC.Width(), e.txtQEC.Width());
}

} // namespace
} // namespace revision::test
