// The rules of the questions on a text: the name of the text file, the
// checks of a question in their order, its record, the selection on the
// laid-out text and the exercise's line.
#include "reglesquestions.h"

#include <gtest/gtest.h>

namespace revision {
namespace {

const QString kTexte = QString::fromUtf8("Le petit chat dort sur le tapis du salon, tout près du feu qui crépite.");

TEST(QuestionsTexteRules, TheFileNameTakesTheLettersOfOneMoreCharacterUntilItIsFree) {
  EXPECT_EQ(NomTexteQST(kTexte, {}), "Lepetitc");
  EXPECT_EQ(NomTexteQST(kTexte, {"Lepetitc"}), "Lepetitch");
  // The class's share compares names without regard to case.
  EXPECT_EQ(NomTexteQST(kTexte, {"LEPETITC", "lepetitch"}), "Lepetitcha");
  // The twelfth character is a blank ("Le petit cha" then "Le petit chat"):
  // the same letters are not tried twice.
  EXPECT_EQ(NomTexteQST(kTexte, {"Lepetitc", "Lepetitch", "Lepetitcha"}), "Lepetitchat");
  // Accents, digits and signs are left out.
  EXPECT_EQ(NomTexteQST(QString::fromUtf8("Été 2024, à la mer : le sable chaud."), {}), "t");
  // A text shorter than ten characters gives all its letters.
  EXPECT_EQ(NomTexteQST("Un chat.", {}), "Unchat");
}

TEST(QuestionsTexteRules, NoNameIsFormedWithoutLettersOrBeyondFortyLetters) {
  const QString chiffres = QStringLiteral("1234567890 0987654321 11 22 33 44 55 66 77 88 99 00");
  EXPECT_EQ(NomTexteQST(chiffres, {}), QString());
  EXPECT_EQ(RefusNomQST(chiffres),
            QString::fromUtf8("Le texte ne contient aucune lettre de a à z : le nom de son fichier ne peut pas être "
                              "formé.\n\nCommencez le texte par quelques mots."));
  // Letters only after the first ten characters: the first letter names it.
  EXPECT_EQ(NomTexteQST(QStringLiteral("1234567890abc"), {}), "a");
  const QString lettres = QString(60, u'a');
  QStringList pris;
  for (int n = 10; n <= kLongueurMaxNomQST; ++n)
    pris << QString(n, u'a');
  EXPECT_EQ(NomTexteQST(lettres, pris), QString());
  EXPECT_EQ(RefusNomQST(lettres),
            QString::fromUtf8("Les premières lettres de ce texte ont déjà servi à nommer les fichiers d'autres "
                              "exercices.\n\nModifiez le début du texte pour que son fichier puisse être nommé."));
  // A short text whose only name is taken.
  EXPECT_EQ(NomTexteQST("Un chat.", {"unchat"}), QString());
}

TEST(QuestionsTexteRules, TheChecksOfAQuestionRunInTheirOrder) {
  const QString texte = kTexte;
  struct Cas {
    const char* nom;
    QuestionQST q;
    QString texte;
    const char* refus;
  };
  const Cas cas[] = {
      {"no question", {.question = "  \r\n ", .type = 1}, "", "Aucune question n'est écrite."},
      {"no text", {.question = "Qui ?", .type = 1}, "   ", "Il faut écrire un texte dans la première fenêtre jaune."},
      {"form 1 without selection", {.question = "Qui ?", .type = 1}, texte,
       "Aucune réponse n'a été sélectionnée dans le texte."},
      {"form 2 without strictness", {.question = "Qui ?", .type = 2, .réponse = "chat"}, texte,
       "Choisissez un type de réponse."},
      {"form 2 empty answer", {.question = "Qui ?", .type = 2, .tolérance = 2}, texte, "Aucune réponse n'est prévue."},
      {"form 2 empty white list", {.question = "Qui ?", .type = 2, .tolérance = 4, .réponse = "chat"}, texte,
       "Aucune réponse n'apparaît dans la liste blanche."},
      {"form 2 no imprecision", {.question = "Qui ?", .type = 2, .tolérance = 3, .réponse = "chat"}, texte,
       "Aucune imprécision n'est prévue dans la réponse.\n\nExemple d'imprécision : dans <?aris>, le <?> peut être "
       "n'importe quelle lettre."},
      {"form 3 no right answer", {.question = "Qui ?", .type = 3, .liste = {"chat", "chien"}}, texte,
       "Aucune réponse n'a été choisie dans le QCM."},
      {"form 4 one item", {.question = "Qui ?", .type = 4, .réponse = "chat", .liste = {"chat"}}, texte,
       "Le QCM doit avoir au moins 2 éléments."},
      {"form 2 imprecise", {.question = "Qui ?", .type = 2, .tolérance = 3, .réponse = "?hat"}, texte, ""},
      {"form 3", {.question = "Qui ?", .type = 3, .réponse = "chat", .liste = {"chat", "chien"}}, texte, ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(RefusQuestionQST(c.q, c.texte), QString::fromUtf8(c.refus)) << c.nom;
  EXPECT_EQ(RefusLongueurQST(QString(49, u'a')), QString::fromUtf8("Votre texte est vraiment trop court.\n\nRallongez-le."));
  EXPECT_EQ(RefusLongueurQST(QString(50, u'a')), QString());
}

TEST(QuestionsTexteRules, EachFormWritesItsRecord) {
  EXPECT_EQ(EnregistrementQST({.question = "Qui dort ?", .type = 1, .réponse = "Le petit chat", .position = 0}),
            QString::fromUtf8("Qui dort ?£ 1£Le petit chat£ 0£"));
  EXPECT_EQ(EnregistrementQST({.question = "Où ?", .type = 2, .tolérance = 2, .réponse = "tapis"}),
            QString::fromUtf8("Où ?£ 2£ 2£tapis£"));
  EXPECT_EQ(EnregistrementQST({.question = "Où ?", .type = 2, .tolérance = 4, .liste = {"tapis", "le tapis"}}),
            QString::fromUtf8("Où ?£ 2£ 4£ 2£tapis£le tapis£"));
  EXPECT_EQ(EnregistrementQST({.question = "Qui ?", .type = 3, .réponse = "chat", .liste = {"chien", "chat"}}),
            QString::fromUtf8("Qui ?£ 3£ 2£chien£chat£chat£"));
  // A question pasted on two lines: the record holds one blank.
  EXPECT_EQ(EnregistrementQST({.question = "Qui\r\ndort ?", .type = 4, .réponse = "chat"}),
            QString::fromUtf8("Qui dort ?£ 4£chat£"));
}

TEST(QuestionsTexteRules, ASelectionCountsOnTheLaidOutText) {
  // "dort" starts at 9 in the box (the line break counts two), at 8 in the
  // text the file holds.
  const QString boîte = QStringLiteral("Le chat\r\ndort sur le tapis.");
  const SélectionTexte s = SélectionAplatieQST(boîte, 9, 4);
  EXPECT_EQ(s.texte, "dort");
  EXPECT_EQ(s.début, 8);
  EXPECT_EQ(AplatitTexte(boîte).mid(s.début, 4), "dort");
  // Over the line break: one blank.
  const SélectionTexte t = SélectionAplatieQST(boîte, 3, 10);
  EXPECT_EQ(t.texte, "chat dort");
  EXPECT_EQ(t.début, 3);
  // Out of range selections are held within the text.
  EXPECT_EQ(SélectionAplatieQST(boîte, 500, 4).texte, QString());
  // A selection that no longer stands at its place is refused.
  const QuestionQST q{.question = "?", .type = 1, .réponse = "dort", .position = 8};
  EXPECT_EQ(RefusSélectionQST(q, AplatitTexte(boîte)), QString());
  EXPECT_EQ(RefusSélectionQST(q, QStringLiteral("Le gros chat dort.")),
            QString::fromUtf8("Le texte a changé depuis votre sélection.\n\nSélectionnez de nouveau la réponse dans "
                              "le texte."));
}

TEST(QuestionsTexteRules, ACorrectionKeepsTheSeparators) {
  const QString avant = QString::fromUtf8("Où ?£ 2£ 2£tapis£");
  EXPECT_EQ(RefusCorrectionQST(avant, QString::fromUtf8("Où dort-il ?£ 2£ 2£tapis£")), QString());
  const QString refus = QString::fromUtf8("Votre correction a changé les signes £ qui séparent les éléments.\n\nLa "
                                          "question garde sa forme d'avant : corrigez sans toucher aux signes £.");
  EXPECT_EQ(RefusCorrectionQST(avant, QString::fromUtf8("Où ?£ 2£ 2tapis£")), refus);
  EXPECT_EQ(RefusCorrectionQST(avant, QString::fromUtf8("Où ?£ 2£ 2£ta£pis")), refus);
}

TEST(QuestionsTexteRules, TheLineHoldsTheRecordsThenTheSharedList) {
  EXPECT_EQ(LigneQST("Lepetitc", {QString::fromUtf8("Qui ?£ 1£chat£ 9£")}, std::nullopt),
            QString::fromUtf8(" 17£Questions sur un texte£Lepetitc£ 1£Qui ?£ 1£chat£ 9£"));
  EXPECT_EQ(LigneQST("Lepetitc", {QString::fromUtf8("Qui ?£ 4£chat£"), QString::fromUtf8("Où ?£ 4£tapis£")},
                     QStringList{"chat", "tapis", "chien"}),
            QString::fromUtf8(" 17£Questions sur un texte£Lepetitc£ 2£Qui ?£ 4£chat£Où ?£ 4£tapis£ 3£chat£tapis£chien£"));
}

} // namespace
} // namespace revision
