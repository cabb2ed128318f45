// The texts the program shows: the help pages, the catalogue of the
// operations and the maze's texts pass the French spelling check; the
// pages are the ones the menu asks for.
#include "infos.h"
#include "operations.h"
#include "recompense.h"

#include "spelling.h"

#include <gtest/gtest.h>

namespace ivrosa::test {
namespace {

TEST(Textes, TheHelpPages) {
  EXPECT_TRUE(TexteInfos(8).startsWith(QStringLiteral("\r\n\r\nTABLES DE DIVISION/MULTIPLICATION\r\n")));
  EXPECT_TRUE(TexteInfos(1).startsWith(QStringLiteral("  LES 104 OPERATIONS TOUTES PRETES...\r\n\r\n")));
  EXPECT_TRUE(TexteInfos(1).endsWith(QString::fromUtf8("organisé par l'enseignant.\r\n")));
  EXPECT_TRUE(TexteInfos(3).contains(QStringLiteral("\r\n     ") + QString(52, u'-') + QStringLiteral("\r\n")));
  EXPECT_EQ(TexteInfos(0), QString());
  EXPECT_EQ(TexteInfos(9), QString());
}

TEST(Textes, PassTheSpellingCheck) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell-fr is not installed";
  QStringList textes;
  for (int page : {1, 2, 3, 4, 8})
    textes << TexteInfos(page);
  for (int n = 1; n <= kNbOpérations; ++n)
    textes << Catalogue(n)->texte;
  textes << LabyIvrosa::TexteRègles() << LabyIvrosa::TexteRécompense(12, 3, true);
  // "25x11" is a calculation, not a word.
  static const QRegularExpression produit(QStringLiteral("(\\d)x(\\d)"));
  for (QString& t : textes)
    t.replace(produit, QStringLiteral("\\1 \\2"));
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes, {"Ivrosa", "Niv", "chiff", "Ex", "x", "etc"}), QStringList{});
}

} // namespace
} // namespace ivrosa::test
