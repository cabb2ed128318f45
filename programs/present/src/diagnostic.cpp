/*
 * Turns the three-digit code attached to a letter position into the French help text shown to the
 * pupil. Codes below 500 index the message table directly; higher ones pick a row of the diagnosis
 * table, which names a message index for the key typed. Message and Diagnostic both parse the code
 * first and share one bounds-checked lookup, so a malformed or unknown code ends as an empty
 * string, not as an error. The tables are constant and nothing is kept between calls, so calls may
 * come in any order.
 */
#include "diagnostic.h"

#include <algorithm>
#include <array>

namespace present {
namespace {
// The help messages, code 000 to 095 at their index.
constexpr std::array<const char*, 96> kMessages{{
    " Le mot est complet.",  // 000
    " N'écris pas n'importe quoi !",  // 001
    " Réfléchis un peu.",  // 002
    " Demande de l'aide.",  // 003
    " Non, ce n'est pas fini.",  // 004
    " Ce mot n'existe pas.",  // 005
    " N'oublie pas que c'est le verbe < avoir >.",  // 006
    " N'oublie pas que c'est le verbe < être >.",  // 007
    " Tu confonds avec le pronom < on >.",  // 008
    " Il faut un accent.",  // 009
    " Ce n'est pas le bon accent.",  // 010
    " On dit : c'est toi qui < as >, avec un < s >.",  // 011
    " N'oublie pas que c'est le présent de l'indicatif.",  // 012
    " < Tu > toujours < s >, sauf < tu peux > et < tu veux >.",  // 013
    " Regarde bien l'infinitif.",  // 014
    " Tu confonds avec un nom au pluriel.",  // 015
    " Attention, c'est la 3ème personne du pluriel.",  // 016
    " Le < y > est remplacé par un < i >.",  // 017
    " Tu n'as encore rien écrit.",  // 018
    " C'est un verbe du 1er groupe.",  // 019
    " Jamais de < s > à la 3ème personne du singulier.",  // 020
    " Tu fais une erreur de lecture.",  // 021
    " Tu t'es trompé(e) de personne.",  // 022
    " C'est la 1ère personne du pluriel.",  // 023
    " Ce n'est pas un verbe du 1er groupe.",  // 024
    " A la 3ème personne du singulier, la terminaison est < e >, < t > ou < d >.",  // 025
    " Non, le < t > disparaît.",  // 026
    " A la 1ère personne du singulier, la terminaison est < e >, < s > ou < x >.",  // 027
    " L'infinitif a 2 < t >. Il en disparaît 1, donc il en reste 1.",  // 028
    " Les verbes en DRE comme < prendre > gardent leur < d >.",  // 029
    " Les verbes en INDRE comme < craindre > perdent leur < d  >.",  // 030
    " On dirait que tu veux conjuguer le verbe < serrer >.",  // 031
    " Attention, c'est la 2ème personne du pluriel.",  // 032
    " < à > avec accent est une préposition, pas le verbe < avoir >.",  // 033
    " Il ne faut pas d'accent.",  // 034
    " < On > = < quelqu'un >. Donc < on > est toujours singulier.",  // 035
    " Deux sujets = ils ( 3ème personne du pluriel )",  // 036
    " Tout le  monde --> LE monde --> singulier.",  // 037
    " La < suie > est une poussière noire qui se dépose dans les cheminées.",  // 038
    " Jamais de < t > à la 1ère et à la 2ème personne du singulier.",  // 039
    " < e > est une conjonction. Ex : toi ET moi. Ce n'est pas le verbe < être >.",  // 040
    " Tu confonds avec le déterminant < son >. Ex : SON copain.",  // 041
    " Tu t'es trompé(e) de sujet.",  // 042
    " Le < y > reste à < nous > et à < vous >. Aux autres personnes, c'est un < i >.",  // 043
    " Ce verbe fait le son < è > en doublant de < t > et pas avec < è >.",  // 044
    " Il faut 2 < t > pour faire le son < è >.",  // 045
    " Ce verbe fait le son < è > en doublant de < l > et pas avec < è >.",  // 046
    " Il faut 2 < L > pour faire le son < è >.",  // 047
    " Il n'a pas de son < è >.",  // 048
    " Il n'y a pas de son < è >, donc pas besoin de doubler la consonne.",  // 049
    " Devant < e >, < i > et < y > jamais de cédille.",  // 050
    " Il faut < ç > pour faire siffler le son < on >.",  // 051
    " Non, cette consonne n'existe pas à < je > et à < tu >.",  // 052
    " L'infinitif n'a qu'un < t > : il n'en reste plus à < je > et à < tu >.",  // 053
    " Il faut < ç > pour faire siffler le son < oi >.",  // 054
    " C'est un verbe du 3ème groupe dont la terminaison est < e >.",  // 055
    " C'est un verbe du 2ème groupe.",  // 056
    " Ce verbe est un des rares à avoir sa terminaison en < x >.",  // 057
    "On entend le son < è > et pas le son < in >.",  // 058
    "Le son < o > s'écrit < au > car c'est le verbe < avoir >.",  // 059
    "Le son < è > s'écrit < ai > car c'est le futur.",  // 060
    "Attention, c'est le futur, pas le présent.",  // 061
    "C'est le verbe < avoir >, pas le verbe < aller >.",  // 062
    "Attention, c'est le futur, pas l'imparfait.",  // 063
    "Attention, c'est le futur.",  // 064
    "Inutile, car le son < è > est déjà fait.",  // 065
    "Verbe en < AYER > : le < Y > aussi est juste, mais écris < i >.",  // 066
    "Attention, c'est la 3ème personne du singulier.",  // 067
    "Attention, c'est l'imparfait.",  // 068
    "Attention, c'est la 1ère personne du singulier.",  // 069
    "Les verbes du 2ème groupe ont une terminaison en ISS....",  // 070
    "Attention, pas de < i >, mais un < y >.",  // 071
    "Attention, il faut < gn >.",  // 072
    "Il faut 2 < i >, un pour le radical, l'autre pour la terminaison.",  // 073
    "Il faut 1 < i > pour la terminaison de l'imparfait.",  // 074
    "Attention, c'est le présent, pas l'imparfait, donc pas de < i >.",  // 075
    "Attention, c'est le présent, pas l'imparfait.",  // 076
    "Il faut une cédille pour faire siffler le son < è >.",  // 077
    "On entend le son < je >. Il faut donc un < e > après le < g >.",  // 078
    "Au passé composé, ce verbe ne se conjugue pas avec l'auxiliaire < être >.",  // 079
    "Au passé composé, ce verbe se conjugue avec l'auxiliaire < avoir >.",  // 080
    "Il faut un espace entre l'auxiliaire et le participe passé.",  // 081
    "Inutile de mettre un deuxième espace.",  // 082
    "Pour écrire le participe passé, regarde l'infinitif.",  // 083
    "Au passé composé, ce verbe se conjugue avec l'auxiliaire < être >.",  // 084
    "Ce participe passé se termine par < i >",  // 085
    "Ce participe passé se termine par < t >",  // 086
    "Ce participe passé se termine par < s >",  // 087
    "Ce participe passé se termine par < u >",  // 088
    "Attention, c'est le passé simple, pas le présent.",  // 089
    "Il faut une cédille pour faire siffler le son < a >.",  // 090
    "Attention, ce verbe est au passé simple.",  // 091
    "Attention, ce n'est pas l'infinitif.",  // 092
    "Le passé simple de ce verbe se fait en < u >.",  // 093
    "Le passé simple de ce verbe se fait en < in >.",  // 094
    "Il faut une cédille pour faire siffler le < u >.",  // 095
}};

// A diagnosis: the message for Enter, for a few keys each, and for any
// other key. "␣" in `touches` stands for the blank.
struct Cas {
  // A set of characters, not a sequence: "èé" matches either letter. The test is case-sensitive,
  // so a typed "E" does not match "e". The pointer is null in the slots a row leaves unused.
  const char* touches;
  // An index into kMessages, not a diagnosis code, so one diagnosis cannot lead to another.
  int message;
};
// One row, filled by position, so the order of the fields must match the table. {500, 8, {{{"s",
// 5}}}, 1} reads: code 500, message 8 for Enter, message 5 for "s", message 1 for the other keys.
struct Diagnose {
  // Stored in the row rather than derived from its place, so that the gap at 569 does not shift
  // the rows after it.
  int code;
  int entrée;
  // Tried in order, the first match winning, so a character listed in two cases of a row gets the
  // first one's message. Slots not given are zeroed, which leaves their `touches` null. A sixth
  // case would not compile until the size is raised.
  std::array<Cas, 5> cas;
  // The fallback message. A row that left it out would get 0, and the pupil would read message
  // 000, which says the word is complete.
  int autre;
};

// The diagnoses, by code (there is no 569).
constexpr Diagnose kDiagnoses[] = {
    {500, 8, {{{"s", 5}}}, 1},
    {501, 18, {{{"a", 16}}}, 1},
    {502, 18, {{{"e", 9}, {"èé", 10}}}, 7},
    {503, 4, {{{"z", 5}}}, 1},
    {504, 18, {{{"e", 6}}}, 1},
    {505, 4, {{{"s", 11}}}, 1},
    {506, 4, {{{"a", 12}, {"s", 19}}}, 1},
    {507, 4, {{}}, 13},
    {508, 4, {{{"s", 15}, {"t", 5}}}, 19},
    {509, 4, {{{"y", 17}}}, 1},
    {510, 4, {{{"s", 20}, {"t", 19}}}, 1},
    {511, 18, {{{"e", 9}, {"èé", 10}}}, 1},
    {512, 4, {{}}, 1},
    {513, 18, {{{"i", 12}, {"o", 21}}}, 1},
    {514, 4, {{{"z", 22}}}, 1},
    {515, 4, {{{"t", 5}}}, 1},
    {516, 4, {{{"e", 24}, {"s", 20}}}, 1},
    {517, 4, {{{"e", 5}, {"s", 20}, {"u", 12}}}, 25},
    {518, 18, {{{"e", 5}, {"t", 26}}}, 27},
    {519, 4, {{{"s", 28}}}, 1},
    {520, 27, {{{"t", 28}}}, 1},
    {521, 4, {{{"s", 20}, {"t", 29}}}, 1},
    {522, 4, {{{"s", 5}}}, 1},
    {523, 4, {{{"d", 30}, {"s", 20}}}, 25},
    {524, 4, {{{"r", 31}, {"t", 27}, {"v", 3}}}, 1},
    {525, 4, {{{"r", 2}, {"s", 3}}}, 1},
    {526, 4, {{{"i", 3}}}, 1},
    {527, 18, {{{"a", 2}}}, 1},
    {528, 4, {{{"e", 23}, {"i", 12}}}, 1},
    {529, 18, {{{"e", 6}, {"à", 33}}}, 1},
    {530, 4, {{{"o", 32}, {"èéê", 34}}}, 1},
    {531, 18, {{{"e", 6}, {"o", 35}, {"à", 33}}}, 1},
    {532, 18, {{{"a", 36}}}, 1},
    {533, 18, {{{"o", 23}}}, 1},
    {534, 18, {{{"eèéê", 3}}}, 1},
    {535, 4, {{{"e", 38}, {"t", 39}}}, 1},
    {536, 18, {{{"èéê", 34}}}, 1},
    {537, 4, {{{"t", 40}}}, 1},
    {538, 41, {{}}, 1},
    {539, 18, {{{"e", 42}}}, 1},
    {540, 18, {{{"a", 16}, {"s", 6}}}, 1},
    {541, 4, {{{"aè", 12}, {"o", 16}, {"s", 19}}}, 1},
    {542, 4, {{{"s", 15}}}, 1},
    {543, 4, {{{"i", 43}}}, 1},
    {544, 4, {{{"è", 44}}}, 1},
    {545, 4, {{{"a", 12}, {"e", 45}}}, 1},
    {546, 4, {{{"è", 46}}}, 1},
    {547, 4, {{{"a", 12}, {"e", 47}}}, 1},
    {548, 4, {{{"è", 48}}}, 1},
    {549, 4, {{{"e", 23}, {"l", 49}}}, 1},
    {550, 4, {{{"o", 32}, {"t", 49}}}, 1},
    {551, 4, {{{"l", 49}, {"o", 32}}}, 1},
    {552, 4, {{{"s", 14}, {"ç", 50}}}, 1},
    {553, 4, {{{"c", 51}, {"s", 14}}}, 1},
    {554, 4, {{{"e", 24}, {"t", 27}}}, 1},
    {555, 4, {{{"st", 16}}}, 1},
    {556, 4, {{{"e", 24}, {"s", 20}}}, 1},
    {557, 4, {{{"e", 24}, {"mtv", 52}}}, 1},
    {558, 4, {{{"st", 29}}}, 1},
    {559, 4, {{{"d", 30}, {"t", 39}}}, 1},
    {560, 4, {{{"e", 24}, {"t", 53}}}, 1},
    {561, 4, {{{"e", 24}, {"t", 39}}}, 1},
    {562, 4, {{{"c", 54}, {"s", 14}}}, 1},
    {563, 4, {{{"i", 12}, {"s", 55}}}, 1},
    {564, 4, {{{"e", 56}, {"t", 39}}}, 1},
    {565, 4, {{{"s", 57}, {"t", 39}}}, 1},
    {566, 4, {{{"o", 45}}}, 1},
    {567, 4, {{{"e", 23}, {"n", 49}}}, 1},
    {568, 4, {{{"n", 58}}}, 1},
    {570, 18, {{{"o", 59}, {"à", 33}}}, 6},
    {571, 4, {{{"is", 61}, {"l", 62}, {"r", 59}, {"v", 63}}}, 1},
    {572, 61, {{{"l", 62}, {"v", 63}}}, 1},
    {573, 18, {{}}, 64},
    {574, 4, {{{"a", 7}, {"u", 61}}}, 1},
    {575, 4, {{{"r", 31}, {"èê", 60}}}, 1},
    {576, 18, {{{"a", 7}, {"e", 61}, {"é", 63}, {"ê", 64}}}, 3},
    {577, 4, {{{"o", 61}}}, 1},
    {578, 4, {{{"rst", 19}}}, 1},
    {579, 4, {{{"y", 66}}}, 1},
    {580, 4, {{{"a", 3}}}, 1},
    {581, 18, {{{"a", 3}}}, 1},
    {582, 18, {{{"e", 9}, {"s", 68}, {"èê", 10}}}, 1},
    {583, 4, {{{"l", 49}}}, 68},
    {584, 4, {{{"i", 71}}}, 1},
    {585, 4, {{{"n", 72}}}, 1},
    {586, 4, {{{"eo", 73}}}, 1},
    {587, 4, {{{"eo", 74}}}, 1},
    {588, 4, {{{"e", 23}, {"i", 75}}}, 1},
    {589, 4, {{{"i", 75}, {"o", 32}}}, 1},
    {590, 4, {{{"a", 76}}}, 1},
    {591, 4, {{{"c", 77}, {"s", 14}}}, 1},
    {592, 4, {{{"a", 78}}}, 1},
    {593, 18, {{{"a", 22}, {"eséê", 79}}}, 80},
    {594, 4, {{{" ", 82}, {"éê", 6}}}, 3},
    {595, 4, {{{" ", 82}, {"e", 7}, {"ê", 10}}}, 3},
    {596, 4, {{{"e", 9}, {"èê", 10}}}, 3},
    {597, 18, {{{"a", 84}}}, 22},
    {598, 4, {{{"e", 89}, {"è", 22}}}, 3},
    {599, 4, {{{"a", 22}}}, 3},
    {600, 4, {{{"c", 90}, {"s", 14}}}, 3},
    {601, 4, {{{"e", 89}, {"lt", 49}}}, 3},
    {602, 4, {{{"e", 91}, {"r", 92}, {"s", 22}}}, 67},
    {603, 4, {{{"s", 89}, {"t", 22}}}, 3},
    {604, 4, {{{"aeo", 91}}}, 3},
    {605, 18, {{{"aoèéê", 89}}}, 3},
    {606, 4, {{{"e", 89}}}, 3},
    {607, 4, {{{"c", 95}, {"s", 14}}}, 3},
};

// The one place where a number becomes text. The range check covers codes 096 to 499 as well as a
// wrong number in a diagnosis row: both give an empty string instead of a read past the array. The
// literals are decoded as UTF-8 for their accents, and the leading blank that many messages carry
// is kept.
QString texteMessage(int code) {
  return code >= 0 && code < int(kMessages.size()) ? QString::fromUtf8(kMessages[std::size_t(code)]) : QString();
}

// A code of three digits, or -1.
int valeurCode(const QString& code) {
  // Length and digits are tested before the conversion, so signs, blanks and short forms are
  // refused: "7", "-12" and "0500" all give -1, and so does an empty code.
  if (code.size() != 3 || !std::all_of(code.begin(), code.end(), [](QChar c) { return c.isDigit(); }))
    return -1;
  // The base is 10 whatever the leading zeros: "010" gives 10, not an octal 8.
  return code.toInt();
}

} // namespace

// Answers without a key, so a diagnosis code gives an empty string: there is nothing to choose its
// message by. "012" gives message 12, while "500" and "12" give nothing.
QString Message(const QString& code) {
  const int n = valeurCode(code);
  return n >= 0 && n < kPremièreDiagnose ? texteMessage(n) : QString();
}

// Resolves in a fixed order: plain message code, row lookup, Enter, listed keys, fallback. With
// code "502", Enter gives message 18, "e" gives 9, "é" fails on "e" then matches "èé" and gives
// 10, and "z" reaches the fallback 7.
QString Diagnostic(const QString& code, QChar touche) {
  const int n = valeurCode(code);
  // Stops a malformed code here, since its -1 would otherwise count as a code below 500.
  if (n < 0)
    return {};
  // The key plays no part for these codes: "009" gives message 9 for a wrong letter and for Enter
  // alike.
  if (n < kPremièreDiagnose)
    return texteMessage(n);
  // A linear search on the code, so the rows need no order and gaps are allowed. Were a code
  // entered twice, only the first row would be found.
  const auto* d = std::find_if(std::begin(kDiagnoses), std::end(kDiagnoses),
                               [n](const Diagnose& x) { return x.code == n; });
  // Reached by 569 and by 608 to 999, which have no row.
  if (d == std::end(kDiagnoses))
    return {};
  // Enter has its own field and is tested before the cases; without this test it would fall to the
  // message for other keys.
  if (touche == QChar(kToucheEntrée))
    return texteMessage(d->entrée);
  // The null test skips the slots a row leaves empty, so a row such as 507, with no case at all,
  // goes straight on to its fallback.
  for (const Cas& c : d->cas)
    if (c.touches && QString::fromUtf8(c.touches).contains(touche))
      return texteMessage(c.message);
  return texteMessage(d->autre);
}

// Lists the 96 message codes, then the 107 diagnosis codes, 203 in all, in table order. Both parts
// are taken from the tables themselves, so a new message or row appears here without another
// change.
QStringList CodesDuCatalogue() {
  QStringList codes;
  // Padded to three digits because valeurCode refuses a shorter code: index 7 becomes "007".
  for (int i = 0; i < int(kMessages.size()); ++i)
    codes << QStringLiteral("%1").arg(i, 3, 10, QChar(u'0'));
  // No padding is needed here, as the diagnosis codes start at 500.
  for (const Diagnose& d : kDiagnoses)
    codes << QString::number(d.code);
  return codes;
}

} // namespace present
