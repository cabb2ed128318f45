/*
 * Turns a case index of the board into its code, colour and riddle number. Two parallel texts hold
 * two characters per case, and casePlateau reads both at the same offset, then finds the form of
 * the code in a small table. The riddle number is stored nowhere: it is recounted from the code
 * text at each call, so changing the order of the codes renumbers the riddles after the change.
 */
#include "cases.h"

#include <array>
#include <stdexcept>
#include <string>

namespace pradune {

// One line per run of cases of one kind, with the case numbers.
extern constexpr char CodesCases[2 * kNbCases + 1] =
    "Pr"                // 1
    "I I I I I "        // 2-6
    "CLCLCLCLCL"        // 7-11
    "QRQRQRQRQRQRQR"    // 12-18
    "P P P P P P P "    // 19-25
    "SRSR"              // 26-27
    "D D D D D D "      // 28-33
    "CNCNCNCN"          // 34-37
    "F F F F "          // 38-41
    "CMCMCMCMCMCM"      // 42-47
    "CFCFCFCFCFCF"      // 48-53
    "PGPGPGPGPGPGPGPG"  // 54-61
    "CLCLCLCLCL"        // 62-66
    "I I I I I "        // 67-71
    "P P P P P P P "    // 72-78
    "CNCNCNCN"          // 79-82
    "D D D D D D "      // 83-88
    "F F F F "          // 89-92
    "I I I I I "        // 93-97
    "CFCFCFCFCFCFCFCF"  // 98-105
    "CMCMCMCMCMCMCM"    // 106-112
    "P P P P P P P P "  // 113-120
    "F F F F "          // 121-124
    "CNCNCNCN"          // 125-128
    "D D D D D D "      // 129-134
    "I I I I I "        // 135-139
    "P P P P P P P P "  // 140-147
    "CNCNCNCN"          // 148-151
    "F F F F "          // 152-155
    "I I I I I "        // 156-160
    "D D D D D D "      // 161-166
    "Fi"                // 167
    ;

// Must stay in step with CodesCases, run by run, because one index reads both. The colour goes
// with the code and not with the form: "Pr" has 12 and "QR" has 02, though both open the same
// form. Numbers below ten keep their leading zero, which holds the width at two characters.
extern constexpr char CouleursCases[2 * kNbCases + 1] =
    "12"                // 1
    "0909090909"        // 2-6
    "1313131313"        // 7-11
    "02020202020202"    // 12-18
    "01010101010101"    // 19-25
    "0606"              // 26-27
    "121212121212"      // 28-33
    "04040404"          // 34-37
    "05050505"          // 38-41
    "101010101010"      // 42-47
    "030303030303"      // 48-53
    "0808080808080808"  // 54-61
    "1313131313"        // 62-66
    "0909090909"        // 67-71
    "01010101010101"    // 72-78
    "04040404"          // 79-82
    "121212121212"      // 83-88
    "05050505"          // 89-92
    "0909090909"        // 93-97
    "0303030303030303"  // 98-105
    "10101010101010"    // 106-112
    "0101010101010101"  // 113-120
    "05050505"          // 121-124
    "04040404"          // 125-128
    "121212121212"      // 129-134
    "0909090909"        // 135-139
    "0101010101010101"  // 140-147
    "04040404"          // 148-151
    "05050505"          // 152-155
    "0909090909"        // 156-160
    "121212121212"      // 161-166
    "03"                // 167
    ;

// A text one case short would be padded with zeros without a word.
static_assert(std::char_traits<char>::length(CodesCases) == 2 * kNbCases);
static_assert(std::char_traits<char>::length(CouleursCases) == 2 * kNbCases);

namespace {

// Links a two-character code to its form. Several codes may share a form, and their cases are then
// numbered together.
struct CodeFormulaire {
  const char* code;
  Formulaire formulaire;
};

// Each code always opens the same form; "Pr" is the first riddle of the
// question-and-answer form, whose other riddles are the "QR" cases.
constexpr std::array<CodeFormulaire, 13> kFormulaires{{
    {"Pr", Formulaire::QuestRép}, {"QR", Formulaire::QuestRép},
    {"SR", Formulaire::SuiteRép}, {"CM", Formulaire::CarMagiq},
    {"F ", Formulaire::Fleches},  {"I ", Formulaire::Intrus},
    {"Fi", Formulaire::fin},      {"CL", Formulaire::ClavLett},
    {"CN", Formulaire::ClavMots}, {"CF", Formulaire::ClavFou},
    {"PG", Formulaire::PartOGén}, {"P ", Formulaire::Puzzle},
    {"D ", Formulaire::Dominos},
}};

// The length is given because the text has no separator between codes: index 11 reads characters
// 22 and 23, "QR".
QString code(int index) { return QString::fromLatin1(CodesCases + 2 * index, 2); }

// Compares both characters, blank included, so "F " and "Fi" stay apart.
Formulaire formulaireDe(const QString& code) {
  for (const CodeFormulaire& c : kFormulaires)
    if (code == QLatin1String(c.code))
      return c.formulaire;
  // Reached when a code in the board text has no row in kFormulaires. As casePlateau looks up the
  // earlier cases too, one such code stops every case from there on.
  throw std::logic_error("a board case without a riddle form");
}

} // namespace

// index must lie between 0 and kNbCases - 1, since it serves directly as an offset into both
// texts.
CasePlateau casePlateau(int index) {
  CasePlateau c;
  c.code = code(index);
  c.couleur = QString::fromLatin1(CouleursCases + 2 * index, 2).toInt();
  c.formulaire = formulaireDe(c.code);
  // Compares forms rather than codes, and counts the case itself, so the result starts at 1. Index
  // 11, the first "QR", gets 2 because "Pr" at index 0 opens the same form; index 61, a "CL" after
  // the five of cases 7 to 11, gets 6.
  for (int k = 0; k <= index; ++k)
    if (formulaireDe(code(k)) == c.formulaire)
      ++c.énigme;
  return c;
}

} // namespace pradune
