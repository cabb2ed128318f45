// The calculation engine: the lines a pupil types for an operation or a
// conversion, the boxes they get, the three diagnoses, the line of a
// calculation done and the end box by moves.
#include "calcul.h"

#include <gtest/gtest.h>

#include <ostream>

namespace sarvin::test {
namespace {

// Typed lines and expected texts go through this conversion from UTF-8, so that an accent or the
// euro sign compares as one character and not as its bytes.
QString u8(const char* t) { return QString::fromUtf8(t); }

// The box texts are compared whole, so their leading line breaks and double spaces are part of
// what is expected.
const char* kImpossible = "\n\nCette opération est impossible.";
const char* kPraise = "\nTu as écrit le résultat de l'opération. Bravo!\nMais je veux que tu écrives une opération.";
const char* kPasOpération =
    "\nTu n'as pas écrit une opération. Exemple d'opérations : 569 + 57  ou  45 - 12  ou 87 x 8  ou  597 : 12";
const char* kParenthèse = "\n\nIl manque une parenthèse.";
const char* kSigneConversion =
    "\nEcris le résultat de la conversion.\nExemple : si tu dois convertir 1,5 m en cm, tu dois écrire 150.";

// One typed line with its verdict. An accepted row stops at valeur and leaves the box fields null
// or zero; a refused row puts 0 in valeur, which is then not read.
struct CasLigne {
  const char* nom;
  int16_t type;
  // Result the calculation should give. It is handed to the engine and is not compared by the test
  // itself.
  float attendu;
  const char* ligne;
  bool acceptée;
  float valeur;           // when accepted
  const char* titre;      // else the box
  int couleur;
  const char* texte;
  // Left false except in the row "17" for 12+5, where the right result was typed without its
  // operation.
  bool coupRendu = false;
  friend void PrintTo(const CasLigne& c, std::ostream* os) { *os << c.ligne; }
};

class LigneTapée : public testing::TestWithParam<CasLigne> {};

TEST_P(LigneTapée, EstJugéeCommeLeMoteurLeDit) {
  const CasLigne& c = GetParam();
  // The statement's numbers 12 and 5 and 150, 2, 3, 4; the way's results 17 and 51.
  const CalculEnCours calcul{c.type, c.attendu, {12, 5, 150, 2, 3, 4}, {17, 51}};
  const Examen e = AnalyseCalcul(u8(c.ligne), calcul);
  // An accepted row has no title or text to compare, so the test must return before the box
  // checks.
  if (c.acceptée) {
    ASSERT_EQ(e.fin, Examen::Fin::Acceptée) << e.boîte.texte.toStdString();
    EXPECT_FLOAT_EQ(e.valeur, c.valeur);
    return;
  }
  // A division by zero ends with a third value of Fin and would stop here, which is why 12:0 has a
  // test of its own. 0:0 stays in the table because it gets an ordinary box.
  ASSERT_EQ(e.fin, Examen::Fin::Boîte);
  EXPECT_EQ(e.boîte.titre, u8(c.titre));
  EXPECT_EQ(e.boîte.couleur, c.couleur);
  EXPECT_EQ(e.boîte.texte, u8(c.texte));
  EXPECT_EQ(e.boîte.bouton, "Fermer");
  EXPECT_EQ(e.coupRendu, c.coupRendu);
}

// Kinds 1 to 4 are +, -, x and :, 5 is an addition of three terms and 21 a conversion. 10+7 makes
// 17 but is refused because 10 is not among the numbers, while (10+7) passes, as does 20-2 for a
// multiplication worth 18. With two signs inside a group, (2x3+4)x1 counts as 6 and (2+3x4)x1 as
// 9. For a conversion to 150, 15 and 1500 differ in length and get the advice about the table; 160
// has the right length, so its digits are blamed.
const CasLigne kLignes[] = {
    {"Somme", 1, 17, "12+5", true, 17},
    {"SommeALEnvers", 1, 17, "5+12", true, 17},
    {"VirguleDecimale", 1, 17, "12,0+5", true, 17},
    {"PointDecimal", 1, 17, "12.0+5", true, 17},
    {"ResultatSeulJuste", 1, 17, "17", false, 0, "Attention", 8, kPraise, true},
    {"ResultatSeulFaux", 1, 17, "18", false, 0, "Erreur", 12, kPasOpération},
    {"LigneVide", 1, 17, "  ", false, 0, "Erreur", 12, kPasOpération},
    {"NombresAbsents", 1, 17, "10+7", false, 0, "Attention", 8,
     "\n\nJe ne crois pas que le nombre 10 existe dans ce problème."},
    {"NombresAbsentsEntreParentheses", 1, 17, "(10+7)", true, 17},
    {"SignesMeles", 3, 10, "2x3+4", false, 0, "Erreur", 12, kImpossible},
    {"DeuxMoins", 2, 4, "12-5-3", false, 0, "Erreur", 12, kImpossible},
    {"TroisTermes", 5, 20, "12+5+3", true, 20},
    {"GroupeALaFin", 1, 14, "2+(3x4)", true, 14},
    {"GroupePuisDeuxSignes", 3, 19, "(2+3)x4-1", false, 0, "Erreur", 12, kImpossible},
    {"PremierSigneDuGroupe", 3, 6, "(2x3+4)x1", true, 6},
    {"PremierSigneDuGroupePlus", 3, 9, "(2+3x4)x1", true, 9},
    {"GroupeSansSigne", 3, 0, "(5)x3", true, 0},
    {"MultiplicationParUnGroupe", 3, 51, "3x(12+5)", true, 51},
    {"GroupeDansGroupe", 3, 20, "((2+3)x4)", false, 0, "Parenthèse manquante", 8, kParenthèse},
    {"FermanteManquante", 3, 51, "(12+5x3", false, 0, "Parenthèse manquante", 8, kParenthèse},
    {"OuvranteManquante", 3, 51, "12+5)x3", false, 0, "Parenthèse manquante", 8, kParenthèse},
    {"GroupeNegatif", 3, -4, "(3-5)x2", false, 0, "Erreur", 12, kImpossible},
    {"ZeroParZero", 4, 1, "0:0", false, 0, "Erreur", 12, kImpossible},
    {"GroupeAuMilieu", 3, 15, "2x(3+4)+1", false, 0, "Erreur", 12, kImpossible},
    {"FermanteAvantOuvrante", 3, 15, "5)x(3+2", false, 0, "Erreur", 12, kImpossible},
    {"OnzeSignes", 5, 12, "1+1+1+1+1+1+1+1+1+1+1+1", false, 0, "Erreur", 12, kImpossible},
    {"AuDelaDeLaSimplePrecision", 3, 1, "99999999999999999999x99999999999999999999", false, 0, "Erreur", 12, kImpossible},
    {"AutreOperationMemeValeur", 3, 18, "20-2", true, 18},
    {"GroupeSeulDiagnostique", 1, 17, "(12+6)", false, 0, "Attention ?", 9,
     "\nJe suis incapable de comprendre cette opération."},
    {"Division", 4, 49.75f, "597:12", true, 49.75f},
    {"DivisionBarre", 4, 49.75f, "597/12", true, 49.75f},
    {"MultiplicationEtoile", 3, 60, "12*5", true, 60},
    {"Conversion", 21, 150, "150", true, 150},
    {"ConversionVirgule", 21, 150, "150,0", true, 150},
    {"ConversionAvecSigne", 21, 150, "1,5x100", false, 0, "Attention, conversion", 12, kSigneConversion},
    {"ConversionTropCourte", 21, 150, "15", false, 0, "Attention", 12,
     "\nJe crois que tu t'es trompé(e) dans la conversion.\nUtilise le tableau de conversion."},
    {"ConversionTropLongue", 21, 150, "1500", false, 0, "Attention", 12,
     "\nJe crois que tu t'es trompé(e) dans la conversion.\nUtilise le tableau de conversion."},
    {"ConversionChiffres", 21, 150, "160", false, 0, "Attention", 12,
     "\nJe crois que tu t'es trompé(e) dans les chiffres de la conversion."},
    {"ConversionDeuxSignes", 21, 150, "1x5x100", false, 0, "Erreur", 12, kImpossible},
};

// GoogleTest builds test names from nom, so it must be unique in the table and hold just ASCII
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Moteur, LigneTapée, testing::ValuesIn(kLignes),
                         [](const testing::TestParamInfo<CasLigne>& i) { return std::string(i.param.nom); });

// 12:0 yields its own ending, whose text and title come from two separate functions instead of
// from the box in the Examen.
TEST(Moteur, UneDivisionParZéroDonneLaBoîteDuSystème) {
  const Examen e = AnalyseCalcul(u8("12:0"), {4, 1, {12}, {}});
  EXPECT_EQ(e.fin, Examen::Fin::DivisionParZéro);
  EXPECT_EQ(TexteDivisionParZéro(), u8("Ce que tu as écrit correspond à une division par zéro."));
  EXPECT_EQ(TitreDivisionParZéro(), "ERREUR");
}

TEST(Moteur, UnNombreDUnCalculÀVenirEstUnNombreDuProblème) {
  // 51 is the result of a later calculation of the way.
  EXPECT_EQ(AnalyseCalcul(u8("51+5"), {1, 56, {12, 5}, {17, 51}}).fin, Examen::Fin::Acceptée);
  // A result outside the way's calculations is no number of the problem.
  const Examen e = AnalyseCalcul(u8("51+5"), {1, 56, {12, 5}, {17}});
  // 5 is in the statement, so 51 is the number named. The sum 56 equals the expected result and
  // still does not save the line.
  EXPECT_EQ(e.boîte.texte, u8("\n\nJe ne crois pas que le nombre 51 existe dans ce problème."));
}

// A typed operation, the kind that was wanted and the sentence expected. The verdicts carry no
// leading line break; the box for (12+6) in the table above shows the same kind of sentence with
// one.
struct CasDiag {
  int16_t type;
  const char* texte;
  const char* verdict;
  friend void PrintTo(const CasDiag& c, std::ostream* os) { *os << "kind " << c.type << " " << c.texte; }
};

class Diagnostic : public testing::TestWithParam<CasDiag> {};

TEST_P(Diagnostic, DitCeQuiEstFaux) {
  // The function takes the text first and the kind second, the reverse of the field order in
  // CasDiag.
  EXPECT_EQ(DiagOpération(u8(GetParam().texte), GetParam().type), u8(GetParam().verdict));
}

// The four addition verdicts depend on how many terms were typed against how many the kind wants;
// the sum itself plays no part in these rows.
const char* kBienAddition = "C'est bien une addition qu'il faut faire. Mais vérifie bien les nombres que tu as écrits.";
const char* kManqueUn = "L'opération est bien une addition. Mais il manque un nombre.";
const char* kManquePlusieurs = "L'opération est bien une addition. Mais il manque plusieurs nombres.";
const char* kTrop = "L'opération est bien une addition. Mais tu as écrit trop de nombres.";
const char* kPasAddition = "Ce n'est pas une addition qu'il faut faire.";
const char* kPasSoustraction = "Ce n'est pas une soustraction qu'il faut faire.";
const char* kPasMultiplication = "Ce n'est pas une multiplication qu'il faut faire.";
const char* kPasDivision = "Ce n'est pas une division qu'il faut faire.";
const char* kIncapable = "Je suis incapable de comprendre cette opération.";

// Kinds 1, 5, 6, 7 and 8 want 2, 3, 4, 5 and 6 terms. For kind 6, 1+2 lacks two terms and gets
// "plusieurs", 1+2+3 lacks one, and for kind 5 1+2+3+4 is one too many. A wrong sign is named
// after what was typed: 12-5 for kind 1 is "pas une soustraction". A line without a sign, or -2x2
// with its leading minus, is not understood. Kind 40 gets the addition sentence even for 12:4.
const CasDiag kDiags[] = {
    {1, "12+6", kBienAddition},
    {1, "12+5+3", kTrop},
    {5, "1+2", kManqueUn},
    {5, "1+2+3", kBienAddition},
    {5, "1+2+3+4", kTrop},
    {6, "1+2", kManquePlusieurs},
    {6, "1+2+3", kManqueUn},
    {7, "1+2+3", kManquePlusieurs},
    {7, "1+2+3+4", kManqueUn},
    {7, "1+2+3+4+5", kBienAddition},
    {8, "1+2+3+4+5", kManqueUn},
    {8, "1+2+3+4+5+6+7", kTrop},
    {1, "12-5", kPasSoustraction},
    {8, "12x5", kPasMultiplication},
    {5, "12*5", kPasMultiplication},
    {1, "12:5", kPasDivision},
    {1, " 18", kIncapable},
    {2, "12+5", kPasAddition},
    {2, "12-6", "C'est bien une soustraction qu'il faut faire. Mais vérifie bien les nombres que tu as écrits."},
    {2, "12x6", kPasMultiplication},
    {3, "12-6", kPasSoustraction},
    {9, "12x6", "C'est bien une multiplication qu'il faut faire. Mais vérifie bien les nombres que tu as écrits."},
    {3, "12/6", kPasDivision},
    {19, "12:4", "C'est bien une division qu'il faut faire. Mais vérifie bien les nombres que tu as écrits."},
    {13, "12+4", kPasAddition},
    {4, "-2x2", kIncapable},
    {40, "12:4", kPasAddition},
};

// Kinds repeat in the table, so the index is added to keep the names unique.
INSTANTIATE_TEST_SUITE_P(Moteur, Diagnostic, testing::ValuesIn(kDiags), [](const testing::TestParamInfo<CasDiag>& i) {
  return "Type" + std::to_string(i.param.type) + "_" + std::to_string(i.index);
});

TEST(Moteur, LaConversionCompteLesCaractèresSansLeZéroDeTête) {
  // 0,15 reads " .15": three characters, against four typed.
  EXPECT_EQ(DiagConversion(u8("0.14"), 0.15f),
            u8("Je crois que tu t'es trompé(e) dans la conversion.\nUtilise le tableau de conversion."));
  // Spaces around the typed text do not count: .14 has three characters like .15, so the digits
  // are blamed and not the length.
  EXPECT_EQ(DiagConversion(u8(" .14 "), 0.15f),
            u8("Je crois que tu t'es trompé(e) dans les chiffres de la conversion."));
}

// VérifNombres gives back the first number missing from the problem, spelled as it was typed, or
// nullopt when it finds none missing.
TEST(Moteur, LesNombresDUneAdditionSontCeuxDuProblème) {
  const CalculEnCours c{1, 17, {12, 5, 12.5f, 3}, {17}};
  EXPECT_EQ(VérifNombres(u8("12+5"), c), std::nullopt);
  EXPECT_EQ(VérifNombres(u8("10+7"), c), u8("10"));
  EXPECT_EQ(VérifNombres(u8("10+8"), c), u8("10"));
  EXPECT_EQ(VérifNombres(u8("12+8"), c), u8("8"));
  EXPECT_EQ(VérifNombres(u8("12.5+3"), c), std::nullopt);
  EXPECT_EQ(VérifNombres(u8("12.6+3"), c), u8("12.6"));
  // Times pi: only the number in front of the sign is compared.
  EXPECT_EQ(VérifNombres(u8("5x3.14"), c), std::nullopt);
}

// The number keeps the space in front of it, which makes two after the equals sign, and 0.5 keeps
// its zero. The end box tested below writes the same value as .5 instead.
TEST(Moteur, UnCalculFaitSÉcritAvecSonZéroEtSonLibellé) {
  EXPECT_EQ(LigneCalculFait(u8("Prix des billes"), 12.5f, u8("€")), u8("Prix des billes =  12.5  €\n"));
  EXPECT_EQ(LigneCalculFait(u8("Moitié"), 0.5f, u8("m")), u8("Moitié =  0.5  m\n"));
}

// coups is the number of moves the pupil used, calculs the number that would have been enough.
struct CasFin {
  int coups, calculs;
  float réponse;
  const char* titre;
  const char* texte;
  friend void PrintTo(const CasFin& c, std::ostream* os) { *os << c.coups << " moves"; }
};

class FinDesCalculs : public testing::TestWithParam<CasFin> {};

// Equal counts earn the "parfait" ending; 5 moves for 3 calculations bring the reminder that 3
// were possible. The word "coup" stays singular for one move.
TEST_P(FinDesCalculs, DitLesCoupsEtLaRéponse) {
  const Boîte b = BoîteFinCalculs(GetParam().coups, GetParam().calculs, GetParam().réponse, u8("m"));
  EXPECT_EQ(b.titre, u8(GetParam().titre));
  EXPECT_EQ(b.texte, u8(GetParam().texte));
  EXPECT_EQ(b.bouton, "Suite");
  EXPECT_EQ(b.couleur, 8);
}

// Test names come from coups alone, so two rows may not share the same number of moves.
INSTANTIATE_TEST_SUITE_P(
    Moteur, FinDesCalculs,
    testing::Values(CasFin{3, 3, 17, "CALCULS TERMINES . Réponse :  17 m", "\nTu as trouvé en  3 coups.\n P A R F A I T."},
                    CasFin{5, 3, 0.5f, "CALCULS TERMINES . Réponse :  .5 m",
                           "\nTu as trouvé en  5 coups.\n Mais tu aurais pu trouver en  3."},
                    CasFin{1, 1, 2, "CALCULS TERMINES . Réponse :  2 m", "\nTu as trouvé en  1 coup.\n P A R F A I T."}),
    [](const testing::TestParamInfo<CasFin>& i) { return std::to_string(i.param.coups) + "Coups"; });

} // namespace
} // namespace sarvin::test
