// The drill's help: the advice after a first wrong answer and the worked
// explanation after the second, with the question's own numbers; the
// blank-removal routines.
#include "methode.h"

#include <gtest/gtest.h>

namespace ivrosa::test {
namespace {

// One row serves both suites. The values a, b, c and r are the question's operands and its right
// answer, given as data and not worked out by the test. Only ExplicMéthode receives c, so it stays
// 0 except in the rows for operation 8, which adds three numbers.
struct Cas {
  const char* nom;
  int opération;
  float a, b, c, r;
  const char* texte;   // UTF-8, empty when no help is given
};

// GoogleTest finds this through the argument's namespace and prints the row's name in a failure,
// in place of the raw bytes of the structure.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

// Advice and explanation each have their own fixture class because a parameter table is attached
// to a fixture. With a shared class, both test bodies would run over both tables.
class Conseil : public testing::TestWithParam<Cas> {};

// The whole text is compared, with its line breaks and doubled or trailing blanks. The literals go
// through fromUtf8 because they hold accented letters, and an empty literal stands for a question
// that gets no advice.
TEST_P(Conseil, IsTheOperationsAdvice) {
  const Cas& c = GetParam();
  EXPECT_EQ(ConseilMéthode(c.opération, c.a, c.b, c.r), QString::fromUtf8(c.texte));
}

// Rows of one operation sit on both sides of a condition on the numbers. For operation 3, 8 + 7 =
// 15 goes past ten and gets advice, while 3 + 7 = 10 gets none. For operation 10, 36 + 7 = 43
// passes 40, but 36 + 4 stops on 40 and 31 + 5 stays below it, so both give an empty text. For
// operation 68, the digits of 45 add up to 9, which fits between them; those of 67 add up to 13,
// so the trick is not offered. Much of the text is a fixed example: 8 + 7 is helped with 8 + 6.
const Cas kConseils[] = {
    {"PacketOfTen", 3, 8, 7, 0, 15,
     "essaie de faire un paquet de 10. Exemple :\n"
     "pour calculer 8 + 6, ajoute d'abord 2 à 8 pour atteindre 10,\n"
     "puis ajoute encore 4. Ainsi, tu auras ajouté 2 puis 4, donc 6.\n"
     "La réponse de cet exemple est donc 8 + 2 + 4 = 14."},
    {"NoPacketForTen", 3, 3, 7, 0, 10, ""},
    {"TensWithTrailingBlank", 5, 47, 50, 0, 97,
     "additionne les nombres de dizaines. Exemple :\n"
     "pour calculer 47 + 50, ajoute 4 à 5. Le nombre total de dizaines est donc 9.\n"
     "Ecris 9, et, à côté, le 7 de 47. \n"
     "La réponse de cet exemple est donc 97."},
    {"NextTen", 10, 36, 7, 0, 43,
     "passe par la dizaine supérieure. Exemples :\nla dizaine supérieure à 36 est 40.\n"
     "la dizaine supérieure à 51 est 60.\nla dizaine supérieure à 98 est 100."},
    {"NextTenReachedExactly", 10, 36, 4, 0, 40, ""},
    {"NextTenNotPassed", 10, 31, 5, 0, 36, ""},
    {"NextTenOfHundreds", 13, 398, 5, 0, 403,
     "passe par la dizaine supérieure. Exemples :\nla dizaine supérieure à 36 est 40.\n"
     "la dizaine supérieure à 151 est 160.\nla dizaine supérieure à 398 est 400."},
    {"HundredsNotPassed", 13, 391, 5, 0, 396, ""},
    {"DecimalPartTwoBlanks", 42, 8.3f, 6, 0, 2.3f,
     "d'abord, soustrais les nombres d'unités. Exemple :\npour calculer 8,3 - 6 calcule d'abord 8 - 6 = 2\n"
     "puis écris la partie décimale  ,3 \nLe résultat de cet exemple est donc 2,3"},
    {"WholeWithZeroTenth", 44, 7, 0.3f, 0, 6.7f, "souviens-toi que  7 est égal à  7,0"},
    {"DecimalWithZeroHundredth", 50, 2.5f, 0.3f, 0, 2.2f, "souviens-toi que  2,5 est égal à  2,50"},
    {"TableOfSeven", 58, 4, 7, 0, 28,
     "souviens-toi que dans la table de 7, on compte de 7 en 7 :\n"
     "0 - 7 - 14 - 21 - 28 - 35 - 42 - 49 - 56 - 63 - 70 - 77 - etc..."},
    {"TableOfNine", 60, 3, 9, 0, 27,
     "la table de 9 est composée de nombres\ndont la somme des chiffres est toujours 9.\n"
     "Exemples : dans 27, on voit que 2 + 7 = 9\ndans 63, on voit que 6 + 3 = 9"},
    {"TimesAHundred", 63, 42, 100, 0, 4200,
     "pour multiplier ce nombre par 100, il suffit d'écrire deux zéros\nà droite de ce nombre, comme dans 100."},
    {"ElevenDigitsUnderTen", 68, 45, 11, 0, 495,
     "étudie bien cet exemple : 45 x 11\nOn additionne les 2 chiffres de 45, ce qui donne 4 + 5 = 9\n"
     "On place ce 9 entre le 4 et le 5, ce qui donne 495.\nMiracle, c'est le résultat!"},
    {"ElevenDigitsOverTen", 68, 67, 11, 0, 737, ""},
    {"ElevenHundred", 68, 100, 11, 0, 1100, ""},
    {"ByAThousandWithDecimals", 72, 5.6f, 1000, 0, 5600,
     "regarde bien les exemples ci-dessous :\n5,6 x 1000 = 5600\n8,3 x 1000 = 8300\nRappel : 6 x 1000 = 6000"},
    {"HalvesUnderTwenty", 88, 18, 2, 0, 9, ""},
    {"HalvesOfTens", 88, 24, 2, 0, 12,
     "apprends par coeur ce qui suit :\nla moitié de 20 est 10        la moitié de 30 est 15\n"
     "la moitié de 40 est 20        la moitié de 50 est 25\nla moitié de 60 est 30        la moitié de 70 est 35\n"
     "la moitié de 80 est 40        la moitié de 90 est 45"},
    {"HalvesOfAnEvenNumber", 89, 24, 2, 0, 12, ""},
    {"HalvesOfOddNumbers", 89, 25, 2, 0, 12.5f,
     "apprends par coeur ce qui suit :\nla moitié de 1 est 0,5        la moitié de 3 est 1,5\n"
     "la moitié de 5 est 2,5        la moitié de 7 est 3,5\n             la moitié de 9 est 4,5"},
    {"HalfOfHundredsAndTens", 90, 346, 2, 0, 173,
     "d'abord, divise par 2 le nombre  340\nPuis ajoute à ton résultat la moitié du nombres d'unités."},
    {"ByAThousandSixLines", 104, 6, 1000, 0, 0.006f,
     "pour diviser un nombre par 1000,\nil faut déplacer la virgule de 3 rangs vers la gauche. Exemples :\n"
     "6251 : 1000 = 6,251\n451 : 1000 = 0,451\n38 : 1000 = 0,038\n6 : 1000 = 0,006"},
    {"NoneForDrawnTables", 61, 4, 7, 0, 28, ""},
    {"NoneForDivisionTables", 80, 28, 7, 0, 4, ""},
    {"NoneFor87", 87, 28, 7, 0, 4, ""},
    {"NoneOutsideTheTable", 0, 4, 7, 0, 11, ""},
};
// The row's name becomes the end of the test's name. It must therefore be unique within its table
// and hold only letters, digits or underscores, or GoogleTest refuses the registration.
INSTANTIATE_TEST_SUITE_P(Cas, Conseil, testing::ValuesIn(kConseils),
                         [](const testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

// Kept apart from Conseil so that the same operation number can have different expectations:
// operation 68 with 67 x 11 has no advice but does have an explanation.
class Explication : public testing::TestWithParam<Cas> {};

// All five numbers are passed, the right answer included, since the explanation ends on it. The
// third operand matters in the rows for operation 8, where 3 + 5 + 7 must point out the pair 3 + 7
// = 10.
TEST_P(Explication, UsesTheQuestionsNumbers) {
  const Cas& c = GetParam();
  EXPECT_EQ(ExplicMéthode(c.opération, c.a, c.b, c.c, c.r), QString::fromUtf8(c.texte));
}

// The steps shown must follow from the row's numbers. For 3,5 + 4,8 the units give 7 and the
// tenths 13, that is 1,3, hence 8,3. For 67 x 11 the digits give 13, carried as 60 + 13 = 73 tens,
// hence 737, whereas 45 x 11 just places its 9. For 11 x 9 = 99 a second digit sum is needed: 9 +
// 9 = 18, then 1 + 8 = 9. The operands are floats, yet they must appear with a comma and no
// rounding noise. Blanks before numbers differ between sentences and count in the comparison, as
// does the singular in "1 unité".
const Cas kExplications[] = {
    {"PacketOfTen", 3, 8, 7, 0, 15,
     "ajoute d'abord  2 à  8 pour atteindre 10.\nAjoute ensuite  5. Tu auras ainsi ajouté  7.\n(  8 +  2 ) +  5 =  15"},
    {"UnderTen", 3, 2, 7, 0, 9, ""},
    {"ExactlyTen", 3, 3, 7, 0, 10, ""},
    {"TensAndOneUnit", 5, 41, 30, 0, 71,
     "additionne les nombres de dizaines, c'est-à-dire :  4 et  3.\n"
     "Tu auras donc  7 dizaines et  1 unité, c'est-à-dire :  71."},
    {"TensAndUnits", 5, 47, 50, 0, 97,
     "additionne les nombres de dizaines, c'est-à-dire :  4 et  5.\n"
     "Tu auras donc  9 dizaines et  7 unités, c'est-à-dire :  97."},
    {"PairOfTheFirst", 8, 3, 5, 7, 15, "As-tu remarqué que 3 + 7 = 10 ?"},
    {"PairOfTheSecond", 8, 4, 5, 5, 14, "As-tu remarqué que 5 + 5 = 10 ?"},
    {"NoPair", 8, 2, 3, 4, 9, ""},
    {"NextTen", 10, 36, 7, 0, 43,
     "d'abord ajoute  4 à  36 pour atteindre la dizaine supérieure.\n( Cette dizaine supérieure est  40 ).\n"
     "Ensuite, ajoute  3\n(  36 +  4 ) + 3 =  43"},
    {"NextTenReachedExactly", 10, 36, 4, 0, 40, ""},
    {"NextTenNotPassed", 10, 31, 5, 0, 36, ""},
    {"TensThenUnits", 11, 34, 25, 0, 59,
     "d'abord additionne les nombres de dizaines :  3 +  2 =  5\n"
     "Ensuite, additionne les nombres d'unités :  4 +  5 =  9\n 5 dizaines =  50 unités\n 50 +  9 =  59"},
    {"Hundreds", 16, 529, 300, 0, 829,
     "d'abord additionne les nombres de centaines :  5 +  3 =  8.\n 8 centaines =  800\n"
     "Le résultat est donc  800 +  29 =  829"},
    {"WholePlusDecimal", 19, 2, 6.7f, 0, 8.7f,
     "d'abord additionne les nombres d'unités :  2 +  6 =  8\nPuis écris la partie décimale  ,7\nOn obtient bien  8,7"},
    {"TenthsOverTen", 22, 3.5f, 4.8f, 0, 8.3f,
     "d'abord, additionne les nombres d'unités :  3 +  4 =  7\npuis additionne les nombres de dixièmes : 5 + 8 =  13\n"
     "Or,  13 dixièmes =  1,3\nDonc  7 +  1,3 =  8,3"},
    {"TenthsUnderTen", 21, 3.2f, 4.5f, 0, 7.7f,
     "d'abord, additionne les nombres d'unités :  3 +  4 =  7\npuis additionne les nombres de dixièmes : 2 + 5 =  7\n"
     "Or,  7 dixièmes = 0,7\nDonc  7 + 0,7 =  7,7"},
    {"SubtractUnits", 42, 8.3f, 6, 0, 2.3f,
     "d'abord, soustrais les nombres d'unités :  8 -  6 =  2\npuis écris la partie décimale qui est  ,3\n"
     "On obtient bien  2,3"},
    {"WholeMinusDecimal", 48, 345, 23.4f, 0, 321.6f,
     "souviens-toi que  345 est égal à  345,0\nLe calcul à faire était donc :  345,0 - 23,4"},
    {"WholeMinusTenths", 44, 7, 0.3f, 0, 6.7f,
     "souviens-toi que  7 est égal à  7,0\nLe calcul à faire était donc :  7,0 - 0,3"},
    {"AsIfNoComma", 46, 4.7f, 2.5f, 0, 2.2f,
     "fais le calcul comme s'il n'y avait pas de virgule, c'est-à-dire comme si c'était : 47 -  25\n"
     "Tu obtiens donc  22 dixièmes et tu places la virgule si nécessaire.\n 22 dixièmes =  2,2"},
    {"TimesFour", 55, 8, 4, 0, 32,
     "pour multiplier  8 par 4, multiplie-le par 2 , ce qui donne  16\npuis multiplie  16 encore par 2, ce qui donne  32"},
    {"NineAlone", 60, 1, 9, 0, 9, ""},
    {"DigitSumOfNine", 60, 4, 9, 0, 36, "la somme des chiffres de  36 est égale à 9.\n 3 +  6 = 9"},
    {"DigitSumOfNinetyNine", 60, 11, 9, 0, 99,
     "la somme des chiffres de  99 est égale à  18, et celle de 18 est égale à 9.\n 9 +  9 = 18\n 1 +  8 = 9"},
    {"Double", 65, 37, 2, 0, 74,
     "le double de  30 est  60\nle double de  7 est  14\ndonc le double de  37 est  60 +  14 =  74"},
    {"ByFourDecimal", 67, 2.5f, 4, 0, 10,
     "multiplie  2,5 par 2, ce qui donne  5\npuis multiplie ce résultat encore par 2, ce qui donne bien 10"},
    {"ElevenPlaced", 68, 45, 11, 0, 495,
     "On additionne les 2 chiffres de  45, ce qui donne \n 4 +  5 =  9\nOn place ce  9 entre le  4 et le  5\n"
     "Et l'on obtient bien  495"},
    {"ElevenCarried", 68, 67, 11, 0, 737,
     "On additionne les 2 chiffres de  67, ce qui donne \n 6 +  7 =  13\n 60 +  13 =  73 dizaines\n"
     " 73 dizaines +  7 =  737"},
    {"TimesNineDecimal", 78, 4.5f, 9, 0, 40.5f,
     "multiplie d'abord 4,5 par 10, ce qui donne  45\npuis calcule  45 - 4,5\nce qui donne bien  40,5"},
    {"DoubleOfTenths", 73, 3.6f, 2, 0, 7.2f,
     "multiplie par 2 le nombres d'unités :  3 x 2 =  6\nEnsuite, multiplie par 2 le nombres de dixièmes :  6 x 2 =  12\n"
     "Attention,  12 dixièmes =  1,2\nEnfin, ajoute  6 +  1,2 =  7,2"},
    {"HalfOfWholeTens", 88, 30, 2, 0, 15, ""},
    {"HalfUnderTwenty", 88, 18, 2, 0, 9, ""},
    {"HalfOfAnOddNumber", 89, 21, 2, 0, 10.5f,
     "calcule d'abord la moitié de  20. C'est  10\npuis la moitié de  1 qui est 0,5\n"
     "Enfin, ajoute ces deux moitiés :  10 + 0,5 =  10,5"},
    {"QuarterOfAnOddHalf", 92, 18, 4, 0, 4.5f, "la moitié de  18 est  9\net la moitié de  9 est  4,5"},
    {"ByFive", 97, 35, 5, 0, 7,
     "multiplie d'abord  35 par 2, ce qui donne  70\npuis divise ce résultat par 10, ce qui donne\n 70 : 10 =  7"},
    {"NoneForDivisionTables", 80, 28, 7, 0, 4, ""},
    {"NoneForTenths", 99, 45, 10, 0, 4.5f, ""},
    {"NoneForThousandths", 104, 6, 1000, 0, 0.006f, ""},
    {"NoneForDrawnTables", 61, 4, 7, 0, 28, ""},
};
// The prefix Cas can be used again because the suite name differs. For the same reason row names
// such as PacketOfTen may appear in both tables.
INSTANTIATE_TEST_SUITE_P(Cas, Explication, testing::ValuesIn(kExplications),
                         [](const testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

// The function both returns the result and changes the variable it is given, so a caller who still
// needs the original text must copy it first.
TEST(SupprimeTexte, RemovesEveryOccurrenceAndLeavesTheResultInTheCallersText) {
  QString aaa = QStringLiteral("aaa");
  // Matches do not overlap: taking "aa" out of "aaa" leaves one letter, which no longer matches.
  EXPECT_EQ(SupprimeTexte(aaa, QStringLiteral("aa")), "a");
  EXPECT_EQ(aaa, "a");
  QString abc = QStringLiteral("abc");
  // An empty search text would be found at every position, so it must leave the text as it is and
  // the call must still end.
  EXPECT_EQ(SupprimeTexte(abc, QString()), "abc");
  // Only the middle "ab" goes. The outer letters then form "AB", which differs in case and stays.
  QString casse = QStringLiteral("AabB");
  EXPECT_EQ(SupprimeTexte(casse, QStringLiteral("ab")), "AB") << "the case counts";
}

// The blanks around and inside the calculation go, while digits and signs keep their order. As
// with SupprimeTexte, the caller's variable is changed too.
TEST(SupprimeEspaces, RemovesBlanksAndNonBreakingBlanks) {
  QString calcul = QStringLiteral(" 6 x 7 = 42 ");
  EXPECT_EQ(SupprimeEspaces(calcul), "6x7=42");
  EXPECT_EQ(calcul, "6x7=42");
  // A non-breaking blank looks like an ordinary one in the source, so it is written by its code,
  // 0xA0. A text made only of the two kinds must come out empty.
  QString blancs = QStringLiteral(" ") + QChar(0xA0) + QStringLiteral("  ") + QChar(0xA0);
  EXPECT_EQ(SupprimeEspaces(blancs), QString());
  EXPECT_EQ(blancs, QString());
}

} // namespace
} // namespace ivrosa::test
