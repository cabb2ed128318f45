// The problem files and their loader: the file of a problem code in both
// series, the search of the "DEB" line, the help sections, the numbers
// written into the statement, the expected results, the conversion tables,
// and the clear message of a file the program cannot use.
#include "sarvin_fixture.h"

#include "paramname.h"

namespace sarvin::test {
namespace {

class Problèmes : public SarvinTest {
protected:
  // The system file is read first and the series set afterwards, so the series asked for wins over
  // whatever the read left in r.
  Réglages réglages(int16_t série = 0) {
    Réglages r;
    LitSystèmeSrn(r);
    r.Série = série;
    return r;
  }
  // A problem of the fixture file with its help sections and statement.
  void fixture(const char* aides, const char* énoncé = "Il a@    billes.", const char* règle = " 20 , 12 , 1 , 0 , 0 ") {
    // The first ADDI1DEB has a trailing space and must be passed over: a loader that accepted it
    // would go on with "autre ligne" where the count 2 belongs.
    QString t = QString::fromUtf8(
        "ADDI1DEB \r\nautre ligne\r\nADDI1DEB\r\n 2 \r\nLigne un\r\nLigne deux\r\n 1 , 1 , 1 \r\n\"la donnée\", 4 \r\n 1 \r\n");
    // The counts around the statement and its rule are fixed in this text, so énoncé must stay one
    // line with one @ and règle a single rule.
    t += QString::fromUtf8(énoncé) + "\r\n" + QString::fromUtf8(règle) +
         "\r\n 1 \r\n\"Étape\", 1 \r\n 1 \r\n 2 \r\n 1 , 0 \r\n 1 \r\n\"billes\", 20 , 1 , 2 , 1 , 1 \r\n"
         " 0 , 0 \r\n 0 \r\n\"ADDI2\", 3 ,\"ADDI1\", 7 ,\"ADDI1\", 11 \r\n\"\"\r\n" +
         QString::fromUtf8(aides);
    // The problem file is in Windows-1252, so the accents are converted before writing. Each call
    // replaces the file, which lets a test load two variants in turn.
    write("ENONCE0.srn", platform::toCp1252(t));
  }
};

struct CasFichier {
  const char* code;
  int16_t série;
  // Number in the file name ENONCEn.srn, or -1 when the code belongs to no known module.
  int numéro;
  friend void PrintTo(const CasFichier& c, std::ostream* os) { *os << c.code << " series " << c.série; }
};

class NuméroDuFichier : public Problèmes, public testing::WithParamInterface<CasFichier> {};

TEST_P(NuméroDuFichier, FollowsTheModuleAndTheSeries) {
  EXPECT_EQ(NuméroFichier(QString::fromLatin1(GetParam().code), réglages(GetParam().série)), GetParam().numéro);
}

// ADDI3 and ADDI7 show a module split over two files. Series B shifts both by 20, from 0 and 1 to
// 20 and 21, but AIRE2 stays in file 10 for either series.
INSTANTIATE_TEST_SUITE_P(Cas, NuméroDuFichier,
                         testing::Values(CasFichier{"ADDI3", 0, 0}, CasFichier{"ADDI7", 0, 1}, CasFichier{"ADDI3", 1, 20},
                                         CasFichier{"ADDI7", 1, 21}, CasFichier{"PERI8", 1, 29},
                                         CasFichier{"AIRE2", 0, 10}, CasFichier{"AIRE2", 1, 10},
                                         CasFichier{"POUR8", 0, 19}, CasFichier{"ZZZZ1", 0, -1}),
                         testing_support::ParamName());

TEST_F(Problèmes, TheDebLineMatchesExactlyAndTheHelpCountsComeFromTheLastSection) {
  // Two sections follow: kind 4 gives 3 lines and the zone 1 to 4, then kind 2 gives 2 lines. The
  // later count, 2, replaces 3 while the zone remains; with the sections swapped below, the count
  // ends at 3.
  fixture(" 2 \r\n 4 \r\n 3 , 1 , 2 , 3 , 4 \r\n 2 \r\n 2 \r\nAide un\r\nAide deux\r\n");
  const Problème p = ChargeDonnées(QStringLiteral("ADDI1"), réglages());
  EXPECT_EQ(p.EnoncéDonn, (QStringList{"Ligne un", "Ligne deux"}));
  EXPECT_EQ(p.NbLignesAidePb1, 2);
  EXPECT_EQ(p.ZoneAidePb1, (std::array<int16_t, 4>{1, 2, 3, 4}));
  fixture(" 2 \r\n 2 \r\n 2 \r\nAide un\r\nAide deux\r\n 4 \r\n 3 , 1 , 2 , 3 , 4 \r\n");
  EXPECT_EQ(ChargeDonnées(QStringLiteral("ADDI1"), réglages()).NbLignesAidePb1, 3);
}

TEST_F(Problèmes, SectionsWithNoContentAreFollowedByTheNextKindAndEachLoadStartsWithNoHelp) {
  // Three sections are announced, of kinds 3, 7 and 5. The first two have no content, so the
  // loader must take the following line as the next kind; kind 5 then reads one line.
  fixture(" 3 \r\n 3 \r\n 7 \r\n 5 \r\n 1 \r\nLe *mot\r\n");
  Problème p = ChargeDonnées(QStringLiteral("ADDI1"), réglages());
  EXPECT_EQ(p.TypeRubrique, (std::vector<int16_t>{3, 7, 5}));
  EXPECT_EQ(p.AideMots2, QStringList{"Le *mot"});
  fixture(" 0 \r\n");
  p = ChargeDonnées(QStringLiteral("ADDI1"), réglages());
  EXPECT_EQ(p.NbLignesAideMots2, 0);
}

// The number and its leading space, " 12", replace the @ and the two spaces after it, so the line
// stays 16 characters long. PosValeur is the zero-based place of the @, here 4.
TEST_F(Problèmes, ADrawnNumberTakesItsRoomAndTheLineKeepsItsLength) {
  fixture(" 0 \r\n");
  Problème p = ChargeDonnées(QStringLiteral("ADDI1"), réglages());
  const Tirage t = CréEnoncé(p);
  EXPECT_EQ(p.Enoncé, QStringList{"Il a 12  billes."});
  EXPECT_EQ(t.PosValeur, std::vector<int>{4});
}

TEST_F(Problèmes, NumbersAreDrawnByTheirRule) {
  fixture(" 0 \r\n", "Il a@     billes.", " 2 , 1 , 5 , 1 , 99 ");
  // Fixing the random sequence before CréEnoncé makes the drawn value exact. The default rule of
  // the fixture gives 12 without this.
  platform::Random::setSequence({0.12345f});
  Problème p = ChargeDonnées(QStringLiteral("ADDI1"), réglages());
  // CréEnoncé also fills p.Enoncé, so it has to run before the statement is compared.
  EXPECT_EQ(CréEnoncé(p).Valeur, std::vector<float>{12.f});
  EXPECT_EQ(p.Enoncé, QStringList{"Il a 12   billes."});
}

TEST(TexteValeur, WritesACommaAndAZeroBeforeALeadingComma) {
  EXPECT_EQ(TexteValeur(0.5f), " 0,5");
  EXPECT_EQ(TexteValeur(125), " 125");
  EXPECT_EQ(TexteValeur(12.35f), " 12,35");
}

// Kind 1 adds just the first two of the three operands, 12+5, while kind 5 adds all three to 20.
// Kind 32 has no calculation: calculé is false and the name empty.
TEST(CalculAttendu, GivesTheResultAndTheNameOfEachKind) {
  const std::vector<float> o{12, 5, 3};
  EXPECT_EQ(CalculAttendu(1, o).résultat, 17);
  EXPECT_EQ(CalculAttendu(5, o).résultat, 20);
  EXPECT_EQ(CalculAttendu(9, {10}).résultat, 31.4f);
  EXPECT_EQ(CalculAttendu(9, {10}).nom, "multiplication par Pi. ( Pi = 3,14)         ");
  EXPECT_EQ(CalculAttendu(19, {9}).nom, "division par 3 ");
  EXPECT_EQ(CalculAttendu(25, {2}).résultat, 2000000);
  EXPECT_EQ(CalculAttendu(31, {2000000}).nom, "division par 1 000 000");
  EXPECT_FALSE(CalculAttendu(32, o).calculé);
  EXPECT_TRUE(CalculAttendu(32, o).nom.isEmpty());
}

TEST_F(Problèmes, TheShippedTablesSplitAreasAndVolumes) {
  const std::vector<TableConversion> t = LitTablesConversion();
  // Stops the test before the indexes up to 5 are used on a shorter list.
  ASSERT_GE(t.size(), 6u);
  EXPECT_EQ(t[0].unités.first(), "km");
  EXPECT_EQ(t[3].unités.at(3), QString::fromUtf8("m²"));
  EXPECT_EQ(t[5].unités.first(), QString::fromUtf8("m³"));
  for (const TableConversion& table : t)
    EXPECT_LE(table.unités.size(), 10);
}

struct CasIllisible {
  const char* nom;
  const char* contenu;   // of ENONCE0.srn; "" for no file
  const char* message;
  friend void PrintTo(const CasIllisible& c, std::ostream* os) { *os << c.nom; }
};

class Illisible : public Problèmes, public testing::WithParamInterface<CasIllisible> {};

TEST_P(Illisible, GetsAClearMessage) {
  // An empty contenu removes the file, so that none is left from the fixture to be loaded.
  if (GetParam().contenu[0])
    write("ENONCE0.srn", GetParam().contenu);
  else
    QFile::remove(path("ENONCE0.srn"));
  // The message has to be compared, so the exception is caught by hand; a load that succeeds must
  // then be reported as a failure explicitly.
  try {
    ChargeDonnées(QStringLiteral("ADDI1"), réglages());
    ADD_FAILURE() << "loaded";
  } catch (const ProblèmeIllisible& e) {
    EXPECT_EQ(e.texte(), QString::fromUtf8(GetParam().message));
  }
}

// The short file announces 2 lines and holds one. The last row declares 16 numbers and also ends
// there, yet the limit of 15 is what gets reported, so it is checked before reading on.
INSTANTIATE_TEST_SUITE_P(
    Cas, Illisible,
    testing::Values(
        CasIllisible{"missing file", "", "Le fichier de problèmes ENONCE0.srn est introuvable ou illisible."},
        CasIllisible{"missing problem", "ADDI2DEB\r\n 1 \r\n", "Le problème ADDI1 est absent du fichier ENONCE0.srn."},
        CasIllisible{"short file", "ADDI1DEB\r\n 2 \r\nUne ligne\r\n",
                     "Le fichier ENONCE0.srn s'arrête avant la fin du problème ADDI1."},
        CasIllisible{"too many numbers", "ADDI1DEB\r\n 0 \r\n 1 , 1 , 16 \r\n",
                     "Le problème ADDI1 du fichier ENONCE0.srn dépasse les limites du logiciel : plus de 15 nombres dans "
                     "l'énoncé."}),
    testing_support::ParamName());

} // namespace
} // namespace sarvin::test
