// The help messages: every diagnosis of the table with Enter, each key it
// names and another key, written out here as the pupil reads them.
#include "diagnostic.h"

#include "paramname.h"

#include <gtest/gtest.h>

namespace present {
namespace {

const QChar kEntrée(char16_t(13));

struct Cas {
  const char* code;
  char16_t touche;
  const char* message;
};

// A few codes through each kind of entry.
const Cas kCas[] = {
    {"500", 13, " Tu confonds avec le pronom < on >."},
    {"500", u's', " Ce mot n'existe pas."},
    {"500", u'z', " N'écris pas n'importe quoi !"},
    {"507", u'a', " < Tu > toujours < s >, sauf < tu peux > et < tu veux >."},
    {"507", u' ', " < Tu > toujours < s >, sauf < tu peux > et < tu veux >."},
    {"507", 13, " Non, ce n'est pas fini."},
    {"582", u'è', " Ce n'est pas le bon accent."},
    {"582", u'ê', " Ce n'est pas le bon accent."},
    {"582", u'e', " Il faut un accent."},
    {"582", u's', "Attention, c'est l'imparfait."},
    {"582", 13, " Tu n'as encore rien écrit."},
    {"594", u' ', "Inutile de mettre un deuxième espace."},
    {"595", u'ê', " Ce n'est pas le bon accent."},
    {"541", u'è', " N'oublie pas que c'est le présent de l'indicatif."},
    {"607", u'c', "Il faut une cédille pour faire siffler le < u >."},
    {"083", u'x', "Pour écrire le participe passé, regarde l'infinitif."},
    {"083", 13, "Pour écrire le participe passé, regarde l'infinitif."},
    {"085", u'a', "Ce participe passé se termine par < i >"},
    {"030", u'a', " Les verbes en INDRE comme < craindre > perdent leur < d  >."},
    {"037", u'a', " Tout le  monde --> LE monde --> singulier."},
    {"055", u'a', " C'est un verbe du 3ème groupe dont la terminaison est < e >."},
    {"569", u'a', ""},
    {"", u'a', ""},
    {"096", u'a', ""},
    {"608", 13, ""},
    {"5a0", u'a', ""},
};

void PrintTo(const Cas& c, std::ostream* os) {
  *os << "code_" << (*c.code ? c.code : "vide") << "_touche_" << int(c.touche);
}

class DiagnosticCas : public ::testing::TestWithParam<Cas> {};

TEST_P(DiagnosticCas, GivesTheMessageOfTheKey) {
  const Cas& c = GetParam();
  EXPECT_EQ(Diagnostic(QString::fromUtf8(c.code), QChar(c.touche)), QString::fromUtf8(c.message));
}

INSTANTIATE_TEST_SUITE_P(Codes, DiagnosticCas, ::testing::ValuesIn(kCas), testing_support::ParamName());

// Every diagnosis leads to a message of the catalogue, for Enter and for
// every key that reaches it, and the table holds 107 of them.
TEST(Diagnostic, EveryRuleLeadsToAMessageOfTheCatalogue) {
  QStringList diagnoses;
  for (const QString& c : CodesDuCatalogue())
    if (c.toInt() >= kPremièreDiagnose)
      diagnoses << c;
  EXPECT_EQ(diagnoses.size(), 107);
  EXPECT_FALSE(diagnoses.contains(QStringLiteral("569")));
  EXPECT_EQ(CodesDuCatalogue().size(), 96 + 107);
  QStringList touches{QString(kEntrée), QStringLiteral(" ")};
  for (int c = 97; c <= 252; ++c)
    touches << QString(QChar(char16_t(c)));
  for (const QString& code : diagnoses)
    for (const QString& t : touches)
      EXPECT_FALSE(Diagnostic(code, t.at(0)).isEmpty()) << code.toStdString() << " " << t.toStdString();
  // The messages begin with a blank up to 057, and not from 058 on.
  EXPECT_TRUE(Message(QStringLiteral("057")).startsWith(u' '));
  EXPECT_FALSE(Message(QStringLiteral("058")).startsWith(u' '));
  EXPECT_EQ(Message(QStringLiteral("500")), QString());
}

} // namespace
} // namespace present
