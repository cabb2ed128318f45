/*
 * Plays series of keys on a secret-code box and checks the messages, the remaining text, the key
 * handed back and the calls made. Each case in the table is one series, run by a single
 * parameterized test. The fixture holds the count of wrong codes and the counters that the three
 * callbacks raise, so they add up over the keys of a case.
 */
#include "common/codebox.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/messagebox.h"
#include "paramname.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

using namespace common;

namespace {

// A key reaches the box with what the box holds at that moment.
struct Touche {
  QString texte;
  int touche;
};

struct CodeCase {
  const char* nom;
  std::vector<Touche> touches;
  FinEssais fin;
  QStringList boîtes;      // "title | text" of each box shown
  QString reste;           // what the box holds at the end
  // 0 means the key was used up, as with Enter and Escape; a letter or digit comes back as the
  // character to type.
  int rendue;              // the last key as the box gets it back
  int fermetures, bons, arrêts, essais;
};
// GoogleTest finds this by its name and prints the case's title on a failure, instead of the raw
// bytes of the struct.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.nom; }

const QString kFaux = QStringLiteral("ERREUR | Code secret non valable.");
const QString kFin = QStringLiteral("Nombre d'essais limité à 3. Le logiciel va s'arrêter. | "
                                    "Vous trouverez le code d'accès dans la documentation jointe au logiciel.");

class ToucheCodeTest : public testing::TestWithParam<CodeCase> {
protected:
  // The form is declared before the text box, which is built with a pointer to it.
  platform::Form form{QStringLiteral("frmCode")};
  platform::TextBox zone{&form, QStringLiteral("txtEcrisCode")};
  const QString code = QStringLiteral("PROF");
  int essais = 0, fermetures = 0, bons = 0, arrêts = 0;
  platform::BoxScript boxes;
};

TEST_P(ToucheCodeTest, PlaysTheKeys) {
  const CodeCase& c = GetParam();
  int rendue = 0;
  for (const Touche& t : c.touches) {
    // The text is set afresh before each key, so only what the last key leaves in the box is
    // checked.
    zone.setText(t.texte);
    rendue = t.touche;
    // A new BoîteCode is made for each key, while the count of wrong codes stays in the fixture;
    // three wrong codes therefore add up to 3 across three boxes.
    BoîteCode boîte{zone, code, essais, QStringLiteral("Code secret non valable."), QStringLiteral("ERREUR"),
                    [this] { ++fermetures; }, [this] { ++bons; }, [this] { ++arrêts; }};
    boîte.fin = c.fin;
    ToucheCode(rendue, boîte);
  }
  QStringList boîtes;
  for (const platform::ShownBox& b : boxes.shown())
    boîtes << b.title + QStringLiteral(" | ") + b.text;
  EXPECT_EQ(boîtes, c.boîtes);
  EXPECT_EQ(zone.Text(), c.reste);
  EXPECT_EQ(rendue, c.rendue);
  EXPECT_EQ(fermetures, c.fermetures);
  EXPECT_EQ(bons, c.bons);
  EXPECT_EQ(arrêts, c.arrêts);
  EXPECT_EQ(essais, c.essais);
}

// The two rules differ on the third wrong code. With kAprès it only gets the error, and the next
// Enter ends the program even if the code is right, leaving "PROF" in the box. With kAu the error
// and the final message follow each other on the same key.
constexpr FinEssais kAprès = FinEssais::AprèsLeTroisième;
constexpr FinEssais kAu = FinEssais::AuTroisième;

INSTANTIATE_TEST_SUITE_P(
    Essais, ToucheCodeTest,
    testing::Values(
        CodeCase{"right code opens and empties the box", {{"PROF", 13}}, kAprès, {}, "", 0, 0, 1, 0, 0},
        CodeCase{"wrong code once", {{"PROS", 13}}, kAprès, {kFaux}, "", 0, 0, 0, 0, 1},
        CodeCase{"wrong code twice then right", {{"A", 13}, {"B", 13}, {"PROF", 13}}, kAprès, {kFaux, kFaux}, "", 0,
                 0, 1, 0, 2},
        CodeCase{"third wrong is told, the next Enter ends",
                 {{"A", 13}, {"B", 13}, {"C", 13}, {"PROF", 13}},
                 kAprès,
                 {kFaux, kFaux, kFaux, kFin},
                 "PROF",
                 0,
                 0,
                 0,
                 1,
                 3},
        CodeCase{"third wrong ends at once", {{"A", 13}, {"B", 13}, {"C", 13}}, kAu, {kFaux, kFaux, kFin}, "", 0, 0,
                 0, 1, 3},
        CodeCase{"Escape closes and keeps the text", {{"PR", 27}}, kAprès, {}, "PR", 0, 1, 0, 0, 0},
        CodeCase{"small letter becomes a capital", {{"PR", 'o'}}, kAprès, {}, "PR", 'O', 0, 0, 0, 0},
        CodeCase{"capital and digit pass as they are", {{"PR", '7'}}, kAprès, {}, "PR", '7', 0, 0, 0, 0},
        CodeCase{"small letters typed are no right code", {{"prof", 13}}, kAprès, {kFaux}, "", 0, 0, 0, 0, 1}),
    testing_support::ParamName());

} // namespace
