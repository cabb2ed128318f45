// Exercise 8's judging texts: the expected answer's writing, the reading
// of a typed answer, the diagnosis of a second wrong answer, the messages
// of its box by number.
#include "messagesconvop.h"

#include <gtest/gtest.h>

namespace daribolt::test {
namespace {

// A float widened to double carries noise past its seventh significant digit: 2.94f is about
// 2.94000006 and 5.3f - 2.6f about 2.7000003. With 7 as the second argument these must still come
// out as 2,94 and 2,7, while a true double such as 0.37 is given 15. The 0 before the comma is
// dropped.
TEST(MessagesConvOpTest, TheExpectedAnswerIsWrittenPlainWithAComma) {
  EXPECT_EQ(texteAttenduConvOp(0.5, 7), ",5");
  EXPECT_EQ(texteAttenduConvOp(2600, 7), "2600");
  EXPECT_EQ(texteAttenduConvOp(double(2.94f), 7), "2,94");
  EXPECT_EQ(texteAttenduConvOp(double(5.3f - 2.6f), 7), "2,7");
  EXPECT_EQ(texteAttenduConvOp(0.37, 15), ",37");
}

// The reading takes what a pupil may well type: trailing zeros, no 0 before the comma, spaces
// around the number.
TEST(MessagesConvOpTest, ATypedAnswerReadsOrIsToldUnreadable) {
  EXPECT_EQ(lectureConvOp("2,50"), 2.5);
  EXPECT_EQ(lectureConvOp(",5"), 0.5);
  EXPECT_EQ(lectureConvOp(" 3400 "), 3400);
  // A comma without a digit, a second comma, an empty text, a letter or a space after the minus
  // sign makes the text unreadable.
  for (const char* illisible : {",", "1,,2", "1,2,3", "", "1a", "- 3"})
    EXPECT_FALSE(lectureConvOp(QString::fromLatin1(illisible))) << illisible;
}

// Digits are compared with the commas taken out, and the comma is looked at when they agree. So
// 29,4 against 2,94 is 294 both times and the comma is blamed, while 0,05 against ,5 is 005
// against 5 and the digits are blamed. Two equal texts get the last message.
TEST(MessagesConvOpTest, TheSecondWrongAnswerIsDiagnosedByItsDigitsThenItsComma) {
  EXPECT_EQ(diagnosticConvOp("5", ",5"), "Tu as oublié la virgule.");
  EXPECT_EQ(diagnosticConvOp("0,05", ",5"), "Tu as fait une erreur en recopiant les chiffres.");
  EXPECT_EQ(diagnosticConvOp("29,4", "2,94"), "La virgule est mal placée.");
  EXPECT_EQ(diagnosticConvOp("2,94", "294"), "Il ne faut pas de virgule.");
  EXPECT_EQ(diagnosticConvOp("2,94", "2,94"), "Tu n'as pas bien recopié les chiffres.");
}

TEST(MessagesConvOpTest, TheMessagesByNumber) {
  const MessageConvOp arrêt = messageConvOp(1);
  EXPECT_EQ(arrêt.titre, "Arrêter");
  EXPECT_EQ(arrêt.texte, "\n\nEs-tu sûr(e) de vouloir arrêter?");
  EXPECT_TRUE(arrêt.non);
  EXPECT_EQ(arrêt.ancre, AncreConvOp::BasÉcran);
  // Message 6 takes its unit from the second argument and message 9 from the third, so two
  // different units show a swap.
  const MessageConvOp caseN1 = messageConvOp(6, "cm", "m");
  EXPECT_EQ(caseN1.texte, "\n\nLe chiffre de l'unité n'est pas dans cette case.\n\nL'unité est : cm.");
  EXPECT_EQ(messageConvOp(9, "cm", "m").texte,
            "\n\nLe chiffre de l'unité n'est pas dans cette case.\n\nL'unité est : m.");
  EXPECT_EQ(messageConvOp(3).texte, "\n\nTu n'as pas cliqué sur le chiffre de l'unité.\n\n"
                                    "Si tu as oublié comment on le reconnaît, clique sur l'aide.");
  EXPECT_EQ(messageConvOp(12).texte, "\n\nTu n'as rien écrit.\n\nN'appuie donc pas sur la touche ENTREE.");
  EXPECT_EQ(messageConvOp(12).ancre, AncreConvOp::ConvEtOp);
  EXPECT_EQ(messageConvOp(18).texte, "\n\nC'est une soustraction qu'il faut faire\net non une addition.");
  EXPECT_EQ(messageConvOp(19).texte, "\n\nC'est une addition qu'il faut faire\net non une soustraction.");
  EXPECT_EQ(messageConvOp(20).titre, "MAUVAIS CHOIX");
  EXPECT_EQ(messageConvOp(20).texte,
            "\n\nLe nombre que tu as écrit n'a pas besoin d'être converti.\nConvertis l'autre nombre.");
  EXPECT_EQ(messageConvOp(17).légendeOui, "FERMER");
  for (const auto& [numéro, action] : std::vector<std::pair<int16_t, int16_t>>{
           {1, 1}, {2, 2}, {4, 3}, {10, 2}, {11, 4}, {14, 6}, {16, 7}, {20, 2}})
    EXPECT_EQ(messageConvOp(numéro).actionOui, action) << numéro;
  // Message 1, the confirmation of a stop, has a second button; 2 to 20 have none, hence the start
  // at 2.
  for (int16_t n = 2; n <= 20; ++n)
    EXPECT_FALSE(messageConvOp(n).non) << n;
}

} // namespace
} // namespace daribolt::test
