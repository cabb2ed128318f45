/*
 * Checks three text helpers with fixed inputs: one converts a string in place, one returns the end
 * of a path and one returns a number.
 */
#include "common/textroutines.h"

#include "platform/textcodec.h"

#include <gtest/gtest.h>

#include <vector>

using common::ascii_ansi;
using common::NomClasse;
using common::valeurEnTête;

namespace {
// Builds the text from character codes, so the DOS letters do not depend on the encoding of the
// source.
QString fromCodes(std::initializer_list<int> codes) {
  QString s;
  for (int c : codes)
    s += platform::Chr(c);
  return s;
}
} // namespace

TEST(AsciiAnsi, DosAccentsBecomeWindowsLetters) {
  QString word = fromCodes({130, 108, 138, 118, 101});
  ascii_ansi(word);
  EXPECT_EQ(word, QString::fromUtf8("élève"));

  QString all = fromCodes({129, 130, 131, 132, 133, 135, 136, 137, 138, 139, 140, 147, 150, 151});
  ascii_ansi(all);
  EXPECT_EQ(all, QString::fromUtf8("üéâäàçêëèïîôûù"));
}

TEST(AsciiAnsi, OtherCharactersStay) {
  QString empty;
  ascii_ansi(empty);
  EXPECT_TRUE(empty.isEmpty());
  // These codes lie among the converted ones but are not converted, and letters that are already
  // Windows accents must not be changed a second time.
  QString plain = fromCodes({134, 141, 145, 148, 149}) + QString::fromUtf8("Noël à l'école");
  const QString before = plain;
  ascii_ansi(plain);
  EXPECT_EQ(plain, before);
}

TEST(NomClasse, TakesTheTextAfterTheLastBackslash) {
  EXPECT_EQ(NomClasse("c:\\vantelo\\resultats\\CM2"), "CM2");
  EXPECT_EQ(NomClasse("CM2"), "CM2");
  EXPECT_EQ(NomClasse("c:\\resultats\\"), "");
  EXPECT_EQ(NomClasse(""), "");
}

TEST(ValeurEnTête, ReadsTheNumberTheTextBeginsWith) {
  // Reading stops at the first character that cannot continue the number, so 1.2.3 gives 1.2. A
  // text that does not begin with a number gives 0, not an error.
  const std::vector<std::pair<QString, double>> cas = {
      {" 20", 20}, {"35 phrases", 35}, {"-7", -7}, {"+4.5x", 4.5}, {"1.2.3", 1.2},
      {"vingt", 0}, {"", 0}, {"  ", 0}, {"x20", 0},
  };
  for (const auto& [texte, attendu] : cas)
    EXPECT_DOUBLE_EQ(valeurEnTête(texte), attendu) << texte.toStdString();
}
