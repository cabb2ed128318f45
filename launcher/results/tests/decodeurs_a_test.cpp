// The decoders of the older programs' sections: each block character for
// character on a typical item, the edge cases that change it, and the
// items and data files they cannot read.
#include "results/decoders/registre.h"

#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/textcodec.h"
#include "paramname.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

// gtest looks for PrintTo in the namespace of the printed type, so this one has to stand outside
// the test namespaces. With it a failed comparison shows readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vantelo::resultats::test {
namespace {

const QString FL = QStringLiteral("\r\n");
const QString T = QStringLiteral("\t");
const QString T2 = QStringLiteral("\t\t");
// Rules of 65 characters. R closes most of the blocks; H closes those of TIRLAME and separates the
// texts from the error table in FIMBREL.
const QString R = QString(65, u'_');
const QString H = QString(65, u'-');
// "é", "è" and "ê" as the old DOS data files write them.
const QString kDosÉ = platform::Chr(130);
// The data files below mix these codes with ordinary accented letters, as in "Thème deux" and
// "Métiers". The expected blocks show the proper accent in both cases, so a decoder has to convert
// the old codes and leave the others alone.
const QString kDosÈ = platform::Chr(138);
const QString kDosÊ = platform::Chr(136);

QString lignes(const QStringList& l) { return l.join(FL); }
// leftJustified adds blanks but cuts nothing by default: a string longer than n comes back whole.
QString pad(const QString& s, int n) { return s.leftJustified(n, u' '); }
QString blancs(int n) { return QString(n, u' '); }

// A suite folder of its own, where the programs' data files are written.
class DécodeursA : public testing::Test {
protected:
  // The data files are written and removed by bare name, so the current folder has to be the
  // temporary one before the first of them is written. The former folder is kept for TearDown.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ancien_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    donnéesDesProgrammes();
  }
  // Runs before the fixture and its dir_ are destroyed. The process must have left the folder by
  // then, as some systems refuse to delete the current folder.
  void TearDown() override { QDir::setCurrent(ancien_); }

  // The data and title files of every program, small.
  static void donnéesDesProgrammes();

  // A data file as the programs write it: one item a line, Windows-1252.
  static void écris(const QString& nom, const QStringList& lignesFichier) {
    // Opening with WriteOnly empties an existing file, which lets a test replace one of the
    // fixture's files by calling écris again. The last item gets a line end too.
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::toCp1252(lignesFichier.join(FL) + FL));
  }

  // The section decoded by the decoder that the suite plugs in for its key.
  QString décode(const char* clé, const QString& item) {
    // Goes through the registry instead of naming a decoder class, so each decoding also checks
    // that the key leads to the right decoder. A key without a decoder throws here with its name
    // rather than calling through a null pointer.
    const Décodeur* d = RegistreDécodeurs::suite().décodeur(QString::fromLatin1(clé));
    if (!d)
      throw std::logic_error(std::string("pas de décodeur pour ") + clé);
    // The decoder gets the pupil's name, the key and the item. It returns the block as its value
    // and leaves title and summary in t, where titre() and bilan() find them.
    return d->Bilan({QStringLiteral("LEA"), QString::fromLatin1(clé), item}, t);
  }
  // NbEx is 1 after the first decoding into a new t, so it is the index of the latest entry. Tests
  // that decode several items in a row therefore have to read bilan() before the next decoding.
  QString bilan() const { return t.BilansEx[t.NbEx]; }
  QString titre() const { return t.TitresEx[t.NbEx]; }

  // Shared by the decodings of one test; gtest builds a new fixture for each test, so nothing
  // passes from one test to the next.
  TravailRésultats t;
  // Keeps the message boxes a decoder shows, so that a test can look at their title, text and
  // style.
  platform::BoxScript boîtes;
  QTemporaryDir dir_;
  QString ancien_;
};

// The numbers in the tests depend on these files: how many titles a list holds decides how many
// characters of an item are read. Whoever changes a count or a title here has to go through the
// expected blocks of that program as well.
void DécodeursA::donnéesDesProgrammes() {
  // Self-dictation: four lists of titles behind their markers, three kinds of error.
  écris("titres.fmb", {"Titres", "CoursE", "2", "Le chat", "Un " + kDosÉ + "t" + kDosÉ, "CoursM1", "6", "M1a",
                       "M1b", "M1c", "M1d", "M1e", "M1f", "CoursM2", "1", "Douzelettres", "Sixieme", "2", "S1",
                       "S2"});
  // The number of kinds, then one name for each. Three names against 51 counts in an item leave 48
  // counts without a name.
  écris("data.fmb", {"3", "Accord", "Pluriel", "Homophones " + kDosÉ});

  // Riddles: five themes; crosswords: 50 grids; vocabulary: 20 themes.
  QStringList dev(7, "x");
  // Seven lines that no expected block shows, then the number of themes, then three lines a theme
  // with the name in the middle.
  dev << "5";
  for (int k = 1; k <= 5; ++k)
    dev << "c" << (k == 2 ? "Th" + kDosÈ + "me 2" : "Theme " + QString::number(k)) << "i";
  écris("systeme.dev", dev);
  QStringList cro, bvl;
  // Two lines a grid, the title first: 100 lines in all, a number that
  // DudorevaSummariesAndShortItems undercuts by one.
  for (int k = 1; k <= 50; ++k)
    cro << "Grille " + QString::number(k) << "x";
  for (int k = 1; k <= 20; ++k)
    bvl << (k == 7 ? "For" + kDosÊ + "t" : "Vocab " + QString::number(k)) << "x";
  écris("titres.cro", cro);
  écris("titres.bvl", bvl);

  // Word problems: three modules A, B, C.
  écris("systeme.srn", QStringList(9, "x") + QStringList{"3", "A", "B", "C", "Addition", "Soustraction " + kDosÉ,
                                                         "Partage"});

  // Themed word games: four themes.
  écris("catalog.grk", {"4", "g", "Animaux", "g", "Fruits", "g", "Métiers", "g", "Sports"});

  // Conjugation: five groups, the third empty.
  écris("systeme.pre", {"x", "x", "Présent", "3", "Test", "Etre et avoir", "Verbes " + kDosÉ, "Imparfait", "2",
                        "Verbes en -er", "Verbes en -ir", "Futur", "0", "Passé", "1", "Aller",
                        "Plus-que-parfait", "1", "Venir"});
  // Proportionality: 25 categories, entry k holding k + 5 modules.
  QStringList zel{"25"};
  // Pairs of a category and its number of modules. The number differs for each category, 6 for the
  // first and 30 for the last, so a decoder that took the wrong pair would show a wrong total.
  for (int k = 1; k <= 25; ++k)
    zel << "cat" << QString::number(k + 5);
  // The short names C01 to C25 come after this marker, in the order of the pairs; the line
  // "divers" stands between the pairs and the marker.
  zel << "divers" << "£Abréviations";
  for (int k = 1; k <= 25; ++k)
    zel << QStringLiteral("C%1").arg(k, 2, 10, QChar(u'0'));
  écris("catalog.zel", zel);

  // Spelling course: four module titles; spelling in sentences: six exercises.
  écris("titres.mlk", {"Module un", "Module deux", "Module trois", "Quatre"});
  // Lines that begin with "£" are the titles of the exercises. The plain line after the first one
  // makes sure that other text is not counted as an exercise.
  écris("data.flb", {"£Accords", "une ligne de texte", "£Pluriels", "£Homophones", "£Conjugaison", "£Dernier",
                     "£Sixième"});

  // Sentence work: eight exercises, two themes.
  écris("nomsexer.krt", {"8", "N1", "N2", "N3", "N4", "N5", "N" + kDosÉ + "6", "N7", "N8"});
  // Three lines a theme with the name in the middle, one name with the old code and one with the
  // plain letter.
  écris("catalog.krt", {"2", "x", "Th" + kDosÈ + "me un", "y", "x", "Thème deux", "y"});

  // Text lists: 40 + 3 stories, five texts in four groups, 50 story texts.
  QStringList ylg, vmt;
  // Two lines a text, the title first. The 40 titles match the first 40 characters of an item; the
  // characters after these belong to titres2.ylg.
  for (int k = 1; k <= 40; ++k)
    ylg << (k == 1 ? "R" + kDosÉ + "cit 1" : "Texte " + QString::number(k)) << "x";
  // Eight lines a story, the title and seven others, hence 50 x 8 = 400 lines.
  for (int k = 1; k <= 50; ++k)
    vmt << "Histoire " + QString::number(k) << QStringList(7, "x");
  écris("titres.ylg", ylg);
  // The comma in the second title checks that a title is read as a whole line and not cut at the
  // comma.
  écris("titres2.ylg", {"Suite un", "x", "Suite deux, la fin", "x", "Suite trois", "x"});
  // After a group's name come two numbers, the second being how many titles follow: 2 for A, none
  // for B, 3 for C, none for D, so five texts. The first number is no such count, as group C has 5
  // there.
  écris("titres.lmd", {"Groupe A", "1", "2", "T1", "T2", "Groupe B", "0", "0", "Groupe C", "5", "3", "T3", "T4", "T5",
                       "Groupe D", "0", "0"});
  écris("titres.vmt", vmt);
}

TEST(InscriptionA, EveryKeyOfTheseProgramsHasItsDecoder) {
  // EXPECT and not ASSERT, so that one run names each key that is missing from the registry.
  for (const char* clé : {"FIMBREL", "ZIRIDI",  "DUDOREVA", "BIVOLA", "DEZUDE",  "DEDUVUD", "TERNAB",
                          "RASTELIN", "DARIBOLT", "IVROSA", "SOLBANE", "SARVIN",  "SARVIN2", "HOBRAK",
                          "GRESK",   "DRUMELO", "VAZIRUV", "ZELPAN",  "MELKAVI", "FALBETO", "KERTA",
                          "TIRLAME", "WABELINE", "YOLGAR", "LOMADRI", "VIMTARO", "PRADUNE"})
    EXPECT_NE(RegistreDécodeurs::suite().décodeur(QString::fromLatin1(clé)), nullptr) << clé;
}

// Items a decoder cannot read: the decoding fails, nothing crashes.
struct Illisible {
  const char* clé;
  // An item that does not fit the fixture's data files. The cases stand near the end, with the
  // suite Illisibles.
  QString item;
  friend void PrintTo(const Illisible& c, std::ostream* os) { *os << c.clé << ' ' << c.item.toStdString(); }
};

// ---- self-dictation -------------------------------------------------------

class Fimbrel : public DécodeursA {
protected:
  // Error counts, 19 characters not read, then one mark per text.
  static QString item(const QString& marques, const QString& erreurs = QString()) {
    // Pads the counts with "A", which is 0, up to 51 characters. With the 19 that follow, the
    // marks begin at character 71. A longer erreurs would shift them, so it must hold 51
    // characters at most.
    return erreurs + QString(51 - erreurs.size(), u'A') + QString(19, u'z') + marques;
  }
};

TEST_F(Fimbrel, ListsTheTextsOfEachLevelAndCountsTheErrorsByKind) {
  // "P" sets all four levels, "B" the first, "C" the second.
  const QString bloc = décode("FIMBREL", item("PBCCCC", "F@"));
  // A mark is its code less 65, read as four bits, one a level. "P" is 15 and counts for the first
  // text of all four levels; "B" is 1, "C" is 2. Level 1 gets 2 texts, level 2 gets 5 (M1b has
  // only "B"), levels 3 and 4 one each: 9 texts. Five titles fill a line and open the next one,
  // hence the lone tab after level 2. "F" gives 5 errors and "@" gives -1.
  QStringList attendu{"", "", " FIMBREL   - Les textes suivants ont été faits :", T, "", T + "NIVEAU 1 (CE)",
                      T + pad("Le chat", 12) + pad("Un été", 12), "", T + "NIVEAU 2 (CM1)",
                      T + pad("M1a", 12) + pad("M1c", 12) + pad("M1d", 12) + pad("M1e", 12) + pad("M1f", 12), T,
                      "", T + "NIVEAU 3 (CM2)", T + "Douzelettres", "", T + "NIVEAU 4 (Sixième)",
                      T + pad("S1", 12), H, T + "Nombres d'erreurs classées par sortes :",
                      T + pad("Accord", 20) + " 5" + T + pad("Pluriel", 20) + "-1" + T,
                      T + pad("Homophones é", 20) + " 0" + T + blancs(20) + " 0" + T};
  // Two counts a line: the two lines above hold four, these 23 lines hold 46, and the last line
  // holds the 51st.
  for (int ligne = 3; ligne <= 25; ++ligne)
    attendu << T + blancs(20) + " 0" + T + blancs(20) + " 0" + T;
  attendu << T + blancs(20) + " 0" + T << R;
  EXPECT_EQ(bloc, lignes(attendu));
  EXPECT_EQ(titre(), "FIMBREL     ");
  EXPECT_EQ(bilan(), " 9 textes ont été faits.");
  // The summary is also added to the pupil's running text, as a line of its own after blanks and a
  // colon.
  EXPECT_EQ(t.BilansElève, "      :  9 textes ont été faits." + FL);
}

// The marks of six texts, as many as the longest level has titles, and the summary expected for
// them.
struct Marques {
  const char* marques;
  const char* bilan;
};
void PrintTo(const Marques& c, std::ostream* os) { *os << c.marques; }
class FimbrelMarques : public Fimbrel, public testing::WithParamInterface<Marques> {};
TEST_P(FimbrelMarques, SetTheLevelsOfTheirFourBits) {
  décode("FIMBREL", item(QString::fromLatin1(GetParam().marques)));
  EXPECT_EQ(bilan(), QString::fromUtf8(GetParam().bilan));
}
// "I" is 8 and "E" is 4, the bits of levels 4 and 3. In "BB" both marks have the bit of level 1,
// which has two titles, so both count. For "@" the value is -1, whose bits are all set in two's
// complement, and yet no text may be counted.
INSTANTIATE_TEST_SUITE_P(Textes, FimbrelMarques,
                         testing::Values(Marques{"AAAAAA", "Aucun texte n'a été fait."},
                                         Marques{"IAAAAA", "Un seul texte a été fait."},   // level 4 only
                                         Marques{"EAAAAA", "Un seul texte a été fait."},   // level 3 only
                                         Marques{"QAAAAA", "Aucun texte n'a été fait."},   // 16: no level
                                         Marques{"@AAAAA", "Aucun texte n'a été fait."},   // -1: no level
                                         Marques{"PAAAAA", " 4 textes ont été faits."},
                                         Marques{"BBAAAA", " 2 textes ont été faits."}),
                         testing_support::ParamName());

TEST_F(Fimbrel, NoTextDoneSaysSoBeforeTheErrorTable) {
  // Skips the two empty lines and the title line. The rule H follows the message, so the error
  // table is still shown when no text was done.
  const QStringList l = décode("FIMBREL", item("AAAAAA")).split(FL);
  EXPECT_EQ(l.mid(3, 4), (QStringList{T, "     Aucun texte n'a encore été fait.", "", H}));
}

TEST_F(Fimbrel, UnreadableItemsAndDataFilesFail) {
  // One character short of the 51 counts. This test keeps two failures apart: an item or a count
  // that does not fit gives ÉchecDécodage, a file that is missing or ends too early gives
  // platform::FileError.
  EXPECT_THROW(décode("FIMBREL", QString(50, u'A')), ÉchecDécodage);
  EXPECT_THROW(décode("FIMBREL", item("AAA")), ÉchecDécodage);   // level 2 has six titles
  // The file itself is complete with its 52 names; what fails is the number, one more than the 51
  // counts of an item.
  écris("data.fmb", QStringList{"52"} + QStringList(52, "x"));
  EXPECT_THROW(décode("FIMBREL", item("AAAAAA")), ÉchecDécodage);
  // Announces three names and holds one, so reading runs past the end of the file.
  écris("data.fmb", {"3", "Accord"});
  EXPECT_THROW(décode("FIMBREL", item("AAAAAA")), platform::FileError);
  // The markers of levels 3 and 4 are absent.
  écris("titres.fmb", {"CoursE", "0", "CoursM1", "0"});
  EXPECT_THROW(décode("FIMBREL", item("AAAAAA")), platform::FileError);
  QFile::remove("titres.fmb");
  // EXPECT_THROW cannot look at the exception it catches, and here the kind has to be NotFound.
  // ADD_FAILURE covers the case where nothing is thrown.
  try {
    décode("FIMBREL", item("AAAAAA"));
    ADD_FAILURE();
  } catch (const platform::FileError& e) {
    EXPECT_EQ(e.kind(), platform::FileErrorKind::NotFound);
  }
}

// ---- riddles, crosswords, vocabulary --------------------------------------

using Devinettes = DécodeursA;

TEST_F(Devinettes, ZiridiShowsTheThemeInProgressTheThemesDoneAndTheScore) {
  // The first "C" is theme 2 and the second is riddle 2. The next two characters, "BC", hold the
  // score, expected as 192. Then comes one mark a theme: "ABAAB" has its "B" at 2 and 5, the
  // themes done.
  EXPECT_EQ(décode("ZIRIDI", "CCBC" + QStringLiteral("ABAAB")),
            lignes({"", "", "", "  ZIRIDI.. - Thème en cours : Thème 2", T2 + "Devinette à trouver : No  2", "",
                    T + "- Les thèmes suivants ont été faits entièrement : ", "", T2 + "Thème 2", T2 + "Theme 5", "",
                    T + "- Score :  192", R}));
  EXPECT_EQ(titre(), "ZIRIDI      ");
  EXPECT_EQ(bilan(), "2 thèmes faits.  -   192 points obtenus.");
}

TEST_F(Devinettes, ZiridiWithNothingBegun) {
  // Theme 0 means that none is in progress, and the riddle line is then left out altogether, which
  // moves the following lines up by one.
  EXPECT_EQ(décode("ZIRIDI", "AAAAAAAAA"),
            lignes({"", "", "", "  ZIRIDI.. - Thème en cours :     Aucun", "",
                    T + "- Les thèmes suivants ont été faits entièrement : ", "", "                  AUCUN", "",
                    T + "- Score :  0", R}));
  EXPECT_EQ(bilan(), "Aucun thème n'a été fait.");
}

struct Devinette {
  const char* item;
  const char* ligne5;   // the riddle line
  const char* bilan;
};
void PrintTo(const Devinette& c, std::ostream* os) { *os << c.item; }
class ZiridiCas : public Devinettes, public testing::WithParamInterface<Devinette> {};
TEST_P(ZiridiCas, RiddleAndSummary) {
  const QStringList l = décode("ZIRIDI", QString::fromLatin1(GetParam().item)).split(FL);
  EXPECT_EQ(l[4], QString::fromUtf8(GetParam().ligne5));
  EXPECT_EQ(bilan(), QString::fromUtf8(GetParam().bilan));
}
// Riddle code "A" is 0 and reads "No 1" with one blank; code "B" is 1 and reads "No  1" with two.
// The points appear in the summary only when a theme is done, even if they are 0. In the last item
// "F" is theme 5, the last one in the file.
INSTANTIATE_TEST_SUITE_P(
    Items, ZiridiCas,
    testing::Values(Devinette{"BAAA", "\t\tDevinette à trouver : No 1", "Aucun thème n'a été fait."},
                    Devinette{"BBAAB", "\t\tDevinette à trouver : No  1", "Un seul thème a été fait.  -   0 points obtenus."},
                    // Themes past the end of a short item are not completed.
                    Devinette{"FCAB", "\t\tDevinette à trouver : No  2", "Aucun thème n'a été fait."}),
    testing_support::ParamName());

TEST_F(Devinettes, DudorevaListsGridsInProgressAndDone) {
  // "A" is a grid not started and gets no line, "B" is in progress, "E" and "Z" are done. The
  // summary counts the done ones only, here 2. The missing blank before the colon of the line in
  // progress is part of the text.
  EXPECT_EQ(décode("DUDOREVA", "ABEZ" + QString(46, u'A')),
            lignes({"", "", "  DUDOREVA  LES  MOTS", "", blancs(9) + "Grille 2: >>>>> en cours",
                    blancs(9) + "Grille 3 : fait ", blancs(9) + "Grille 4 : fait ", "", R}));
  EXPECT_EQ(titre(), "DUDOREVA    ");
  EXPECT_EQ(bilan(), "2 grilles trouvées.");
}

TEST_F(Devinettes, DudorevaSummariesAndShortItems) {
  // Grids past the end of a short item were never started.
  EXPECT_EQ(décode("DUDOREVA", "AAE"), lignes({"", "", "  DUDOREVA  LES  MOTS", "", blancs(9) + "Grille 3 : fait ", "", R}));
  EXPECT_EQ(bilan(), "Une seule grille a été trouvée.");
  // An empty item is a valid one: it means that nothing was begun, and does not fail.
  décode("DUDOREVA", "");
  EXPECT_EQ(bilan(), "Aucune grille n'a été achevée.");
  // One line short of the 100 for 50 grids. The item has a single character, so the titles are
  // read to the end whatever the item's length.
  écris("titres.cro", QStringList(99, "x"));
  EXPECT_THROW(décode("DUDOREVA", "A"), platform::FileError);
}

TEST_F(Devinettes, BivolaListsThreeThemesALine) {
  // The third title closes its line and the next line starts with a tab, so the fourth theme done
  // has three tabs before it. Marks 4 to 6 are "A" and leave no gap.
  EXPECT_EQ(décode("BIVOLA", "BBBAAAB"),
            lignes({"", "", "  BIVOLA    -   Les thèmes suivants ont été faits entièrement : ", "",
                    T2 + pad("Vocab 1", 19) + T2 + pad("Vocab 2", 19) + T2 + pad("Vocab 3", 19),
                    T + T2 + pad("Forêt", 19), R}));
  EXPECT_EQ(titre(), "BIVOLA      ");
  EXPECT_EQ(bilan(), "4 thèmes ont été faits.");
}

TEST_F(Devinettes, BivolaEdges) {
  // Only a capital "B" marks a theme as done; "C" and a small "b" count for nothing. The summary
  // for none is "0 thèmes", unlike the wording used in the block.
  EXPECT_EQ(décode("BIVOLA", "ACb"),
            lignes({"", "", "  BIVOLA    -   Les thèmes suivants ont été faits entièrement : ", "",
                    "    Aucun thème n'a été réussi.", R}));
  EXPECT_EQ(bilan(), "0 thèmes ont été faits.");
  // Exactly three themes: the new line has been opened already, so a lone tab stands before the
  // rule.
  EXPECT_TRUE(décode("BIVOLA", "BBB").endsWith(pad("Vocab 3", 19) + FL + T + FL + R));
  décode("BIVOLA", "AB");
  EXPECT_EQ(bilan(), "Un seul thème a été fait.");
}

// ---- single values ------------------------------------------------------

struct Valeur {
  const char* clé;
  QString item;
  // An empty string in this list stands for an empty line of the block.
  QStringList lignes;   // between the two empty lines and the rule
  const char* bilan;
  friend void PrintTo(const Valeur& v, std::ostream* os) { *os << v.clé << " \"" << v.item.toStdString() << '"'; }
};
class ValeurUnique : public DécodeursA, public testing::WithParamInterface<Valeur> {};
TEST_P(ValeurUnique, BlockAndSummary) {
  const Valeur& v = GetParam();
  // These programs share one frame, two empty lines above and the rule below, so a case gives only
  // what lies between.
  EXPECT_EQ(décode(v.clé, v.item), lignes(QStringList{"", ""} + v.lignes + QStringList{R}));
  EXPECT_EQ(titre(), pad(QString::fromLatin1(v.clé), 12));
  EXPECT_EQ(bilan(), QString::fromUtf8(v.bilan));
}
// The fixed text that the block shows whatever the item holds. The number of exercises follows it
// only for longer items.
const QStringList kDaribolt{"  Daribolt    -  ", "",
                            "     Les résultats de <Daribolt> sont trop longs pour être affichés ici.", "",
                            "     Vous les trouverez dans le logiciel <Daribolt>, dans la zone", "",
                            "     qui vous est réservée."};
// DEZUDE and RASTELIN show the item as it stands, even when it is empty for DEZUDE. DEDUVUD and
// TERNAB take the code of the first character less 64: "A" is 1, "@" is 0, "J" is 10; a second
// character changes nothing. For DARIBOLT just the length counts: 12 or 13 characters give 2
// exercises, 5 give 0, and with one or none the line with the number is left out.
INSTANTIATE_TEST_SUITE_P(
    Items, ValeurUnique,
    testing::Values(
        Valeur{"DEZUDE", "12", {"  DEZUDE   -   Le prochain jeu à faire sera le jeu No 12."},
               "Le prochain jeu à faire sera le jeu No 12."},
        Valeur{"DEZUDE", "", {"  DEZUDE   -   Le prochain jeu à faire sera le jeu No ."},
               "Le prochain jeu à faire sera le jeu No ."},
        Valeur{"DEDUVUD", "A", {" DEDUVUD ( Calcul Mental ) :", T + "Le niveau  1 a été atteint.", ""},
               "Le niveau  1 a été atteint."},
        Valeur{"DEDUVUD", "@", {" DEDUVUD ( Calcul Mental ) :", T + "Le niveau  0 a été atteint.", ""},
               "Le niveau  0 a été atteint."},
        Valeur{"DEDUVUD", "CZ", {" DEDUVUD ( Calcul Mental ) :", T + "Le niveau  3 a été atteint.", ""},
               "Le niveau  3 a été atteint."},
        Valeur{"TERNAB", "J", {" TERNAB :", T + "Le niveau 10 a été atteint.", ""}, "Le niveau 10 a été atteint."},
        Valeur{"TERNAB", "C", {" TERNAB :", T + "Le niveau 3 a été atteint.", ""}, "Le niveau 3 a été atteint."},
        Valeur{"RASTELIN", "7", {"    RASTELIN  : ", "", "     Le niveau maximum atteint est le niveau 7 sur 10."},
               "Le niveau maximum atteint est le niveau 7 sur 10."},
        Valeur{"DARIBOLT", QString(13, u'x'), kDaribolt + QStringList{"", T + "Nombre d'exercices faits :  2"},
               "Nombre d'exercices faits :  2"},
        Valeur{"DARIBOLT", QString(12, u'x'), kDaribolt + QStringList{"", T + "Nombre d'exercices faits :  2"},
               "Nombre d'exercices faits :  2"},
        Valeur{"DARIBOLT", QString(5, u'x'), kDaribolt + QStringList{"", T + "Nombre d'exercices faits :  0"},
               "Aucun exercice fait."},
        Valeur{"DARIBOLT", "x", kDaribolt, "Aucun exercice fait."},
        Valeur{"DARIBOLT", "", kDaribolt, "Aucun exercice fait."}),
    testing_support::ParamName());

// ---- mental arithmetic, two-player games ---------------------------------

using CalculDéfis = DécodeursA;

TEST_F(CalculDéfis, IvrosaShowsTheLevelsOfEachOperationAndThePoints) {
  // 104 characters are four runs of 26, one for each operation, so index 77 = 2 x 26 + 25 is the
  // 26th multiplication. A level is the code less 65. What follows the 104 characters is the total
  // of points, written in digits.
  QString item(104, u'A');
  item[0] = u'D';     // addition 1: level 3
  item[26] = u'C';    // subtraction 1: level 2
  item[77] = u'F';    // multiplication 26: level 5
  item[103] = u'B';   // division 26: level 1
  const QString bloc = décode("IVROSA", item + "1234");
  QStringList attendu{"", "", "  IVROSA  -  Les nombres sont les niveaux atteints.",
                      "              0 --> opération non commencée.", "",
                      "     ADDITIONS" + T + "   SOUSTRACTIONS   MULTIPLICATIONS   DIVISIONS",
                      "No  1" + T + "   3" + T2 + " 2" + T2 + " 0" + T2 + " 0"};
  // All 26 lines are shown, those with nothing but zeros too.
  for (int d = 2; d <= 25; ++d)
    attendu << "No  " + QString::number(d) + T + "   0" + T2 + " 0" + T2 + " 0" + T2 + " 0";
  // The last empty string gives this block a line end after its rule, which the blocks of the
  // other programs do not have.
  attendu << "No  26" + T + "   0" + T2 + " 0" + T2 + " 5" + T2 + " 1" << ""
          << T + "TOTAL DES POINTS OBTENUS : 1234" << R << "";
  EXPECT_EQ(bloc, lignes(attendu));
  EXPECT_EQ(titre(), "IVROSA      ");
  EXPECT_EQ(bilan(), "4 opérations étudiées.  -  1234 points obtenus.");
}

TEST_F(CalculDéfis, IvrosaPointsAndCounts) {
  // Exactly 104 characters leave no digits for the points. The block then shows 0, while the
  // summary leaves the number out and keeps its blanks.
  EXPECT_TRUE(décode("IVROSA", QString(104, u'A')).endsWith(T + "TOTAL DES POINTS OBTENUS : 0" + FL + R + FL));
  EXPECT_EQ(bilan(), "Aucune opération étudiée.  -   points obtenus.");
  décode("IVROSA", QString(104, u'A') + "250");
  EXPECT_EQ(bilan(), "Aucune opération étudiée.  -  250 points obtenus.");
  // Index 26 is the first subtraction. The count is of operations with a level above 0, and one
  // alone takes the singular.
  décode("IVROSA", QString(26, u'A') + "C" + QString(77, u'A'));
  EXPECT_EQ(bilan(), "1 opération étudiée.  -   points obtenus.");
}

TEST_F(CalculDéfis, SolbaneGamesAgainstTheComputerAndOpponents) {
  // Twelve fields that end with "/" come before the opponents: two others, then ten games. In a
  // game the number before "$" goes to the pupil and the one after it to the computer: 3 + 4 = 7
  // against 5 + 1 = 6, so the computer loses 6 to 7. Empty games add nothing.
  const QString douze = "a/b/3$5/4$1/" + QString(8, u'/');
  EXPECT_EQ(décode("SOLBANE", douze + "NOM1$x/NOM2$y/"),
            lignes({"", "", " SOLBANE :", T2 + "> L'ordinateur a été défié.", T2 + T + "Il perd :  6 à  7", "",
                    T2 + "> Un défi a été lancé à :", T2 + T + "NOM1", T2 + T + "NOM2", "", R}));
  EXPECT_EQ(titre(), "SOLBANE     ");
  EXPECT_EQ(bilan(), "L'ordinateur a été défié. Il perd :  6 à  7.");
}

struct Défi {
  QString item;
  QStringList milieu;   // lines 4 on, before the empty line and the rule
  const char* bilan;
  friend void PrintTo(const Défi& d, std::ostream* os) { *os << d.item.toStdString(); }
};
class SolbaneCas : public DécodeursA, public testing::WithParamInterface<Défi> {};
TEST_P(SolbaneCas, BlockAndSummary) {
  // The lines about the computer and about the opponents vary; the frame around them is the same
  // for each case.
  EXPECT_EQ(décode("SOLBANE", GetParam().item), lignes(QStringList{"", "", " SOLBANE :"} + GetParam().milieu +
                                                       QStringList{"", R}));
  EXPECT_EQ(bilan(), QString::fromUtf8(GetParam().bilan));
}
// Each item keeps its twelve "/" before the opponents, however many games are filled in. 3$3 is a
// draw; 1$4 gives the computer 4 against 1. In the last item "ZOE" has no "/" after it, so the
// heading for opponents is shown with no name under it.
INSTANTIATE_TEST_SUITE_P(
    Items, SolbaneCas,
    testing::Values(
        Défi{"x/y/" + QString(10, u'/'),
             {T2 + "> L'ordinateur n'a pas été défié.", "", T2 + "> Personne n'a été défié."},
             "L'ordinateur n'a pas été défié."},
        Défi{"x/y/3$3/" + QString(9, u'/'),
             {T2 + "> L'ordinateur a été défié.", T2 + T + "Egalité :  3 à  3", "", T2 + "> Personne n'a été défié."},
             "L'ordinateur a été défié. Egalité :  3 à  3."},
        // Text after the last "/" is no complete field.
        Défi{"x/y/1$4/" + QString(9, u'/') + "NOM1$x/NOM2$y",
             {T2 + "> L'ordinateur a été défié.", T2 + T + "Il gagne :  4 à  1", "",
              T2 + "> Un défi a été lancé à :", T2 + T + "NOM1"},
             "L'ordinateur a été défié. Il gagne :  4 à  1."},
        // A "$" in the first two fields is a challenge too; a game "$" alone counts nothing.
        Défi{"x$/y/$/" + QString(9, u'/') + "ZOE",
             {T2 + "> L'ordinateur a été défié.", T2 + T + "Egalité :  0 à  0", "", T2 + "> Un défi a été lancé à :"},
             "L'ordinateur a été défié. Egalité :  0 à  0."}),
    testing_support::ParamName());

// ---- word problems ---------------------------------------------------------

using Sarvin = DécodeursA;

// Automatic mode at "J" (problem 2 of module 2); modules 1 to 10; one
// character not read; the problems chosen.
const QString kModulesSarvin = QStringLiteral("JIACHAAAAAA") + u'x';

// The block expected for kModulesSarvin. With eight problems a module, "J" is 9 = 8 + 1, that is
// module B, problem 2. In the list of modules "I" is 8, a finished module; "A" is 0, so B1; "C" is
// 2, so C3.
QStringList lignesSarvin(const QString& entête, const QStringList& choisis) {
  QStringList l{"", "", entête, "", T + "MODE  AUTOMATIQUE : B2", "", T + "MODE  MODULE PAR MODULE :",
                T + pad("Addition", 20) + ": Module terminé", T + pad("Soustraction é", 20) + ": B1",
                T + pad("Partage", 20) + ": C3"};
  // systeme.srn names three modules, but ten are shown: the others have a blank name and no
  // problem code, though the fourth one's mark is "H".
  for (int i = 4; i <= 10; ++i)
    l << T + blancs(20) + ": ";
  return l + QStringList{"", T + "   PROBLEMES CHOISIS PAR L'ELEVE :"} + choisis + QStringList{R};
}

TEST_F(Sarvin, BothSeriesShowBothModesAndTheProblemsChosen) {
  // A choice is three characters: the problem, the moves made and the moves possible, the last two
  // being the code less 64. "AFD" is A1 with 6 and 4. "J0B" is B2 with 48 - 64 = -16 and 2, shown
  // as it comes out. The final "QQ" is no complete group and is dropped.
  const QStringList choisis{T + "A1 : en  6 coups pour  4 coups possibles.",
                            T + "B2 : en -16 coups pour  2 coups possibles.", ""};
  const QString item = kModulesSarvin + "AFD" + "J0B" + "QQ";
  EXPECT_EQ(décode("SARVIN", item),
            lignes(lignesSarvin("  SARVIN    -   Noms des prochains problèmes à faire :", choisis)));
  EXPECT_EQ(titre(), "SARVIN      ");
  EXPECT_EQ(bilan(), "Mode auto : pb atteint : B2 - Pb choisis par l'élève : 2");
  // The same item for the other series: the block may differ in the title line alone, and the
  // second series reads the same settings file.
  EXPECT_EQ(décode("SARVIN2", item),
            lignes(lignesSarvin("  SARVIN2    -   Noms des prochains problèmes à faire :", choisis)));
  EXPECT_EQ(titre(), "SARVIN2     ");
}

struct Choix {
  // The length to which the full item is cut. The first 12 characters are the two modes and the
  // one not read, so choices can only start after them.
  int longueur;
  QStringList choisis;
  const char* compte;
};
void PrintTo(const Choix& c, std::ostream* os) { *os << "length " << c.longueur; }
class SarvinChoix : public DécodeursA, public testing::WithParamInterface<Choix> {};
TEST_P(SarvinChoix, AreCompleteGroupsOfThreeAfterPosition12) {
  const QString item = (kModulesSarvin + "HCC" + "ZZZZ").left(GetParam().longueur);
  EXPECT_EQ(décode("SARVIN", item),
            lignes(lignesSarvin("  SARVIN    -   Noms des prochains problèmes à faire :", GetParam().choisis)));
  EXPECT_EQ(bilan(), "Mode auto : pb atteint : B2 - Pb choisis par l'élève : " + QString::fromLatin1(GetParam().compte));
}
// At 12 characters there is nothing after the modes and the block says "aucun". At 13 and 14
// something is there but no group is complete: an empty line, and a count of 0. At 15 "HCC" is
// complete: "H" is 7, so A8, with 3 and 3 moves. At 17 the two extra characters do not count.
INSTANTIATE_TEST_SUITE_P(Longueurs, SarvinChoix,
                         testing::Values(Choix{12, {T + "aucun"}, "0"}, Choix{13, {""}, "0"}, Choix{14, {""}, "0"},
                                         Choix{15, {T + "A8 : en  3 coups pour  3 coups possibles.", ""}, "1"},
                                         Choix{17, {T + "A8 : en  3 coups pour  3 coups possibles.", ""}, "1"}),
                         testing_support::ParamName());

TEST_F(Sarvin, ProblemCodesAndModulesBeyondTheSettings) {
  // Puts a character in front as the automatic mode's problem and returns the summary up to its
  // first " - ", leaving the count of chosen problems aside.
  const auto auto_ = [&](QChar c) {
    décode("SARVIN", c + QStringLiteral("AAAAAAAAAII"));
    return bilan().section(" - ", 0, 0);
  };
  // The step between two modules: 7 is still the eighth problem of A, 8 is the first of B.
  EXPECT_EQ(auto_(u'H'), "Mode auto : pb atteint : A8");
  EXPECT_EQ(auto_(u'I'), "Mode auto : pb atteint : B1");
  EXPECT_EQ(auto_(u'@'), "Mode auto : pb atteint : ");   // module 0 has no names
  const QStringList l = décode("SARVIN", "AAAAAAAAAII").split(FL);
  EXPECT_EQ(l[7], T + pad("Addition", 20) + ": A1");
  EXPECT_EQ(l[16], T + blancs(20) + ": Module terminé");
}

// ---- recreations, themed words, operation puzzles -------------------------

using Récréations = DécodeursA;

TEST_F(Récréations, HobrakShowsTheLevelOfEachGame) {
  // The six games lie ten characters apart, at 0, 10, 20, 30, 40 and 50. Index 0 is thus the first
  // game with "D", level 3, and index 30 the fourth with "C", level 2.
  QString item(60, u'A');
  item[0] = u'D';
  item[30] = u'C';
  EXPECT_EQ(décode("HOBRAK", item),
            lignes({"", "", " HOBRAK :", T + "Le niveau atteint dans chaque jeu est :", T + "Radu-Vezo" + T + " 3",
                    T + "RerOvuz" + T2 + " 0", T + "Varad-Varad" + T + " 0", T + "Kim" + T2 + " 2",
                    T + "ZodEzo" + T2 + " 0", T + "Zare Rev Evuv" + T + " 0", "", R}));
  EXPECT_EQ(titre(), "HOBRAK      ");
  // The summary leaves out the games at level 0 and uses short names.
  EXPECT_EQ(bilan(), "Niveaux : Puz 3 / Kim 2 / ");
  décode("HOBRAK", QString(60, u'A'));
  EXPECT_EQ(bilan(), "Niveaux : ");
  // 51 characters are just enough to reach the last game, at index 50. "@" gives -1, which is not
  // 0 and therefore appears in the summary as well.
  item = QString(51, u'A');
  item[40] = u'@';
  EXPECT_TRUE(décode("HOBRAK", item).contains(T + "ZodEzo" + T2 + "-1" + FL));
  EXPECT_EQ(bilan(), "Niveaux : Méo-1 / ");
}

TEST_F(Récréations, GreskThemesInProgressAndDone) {
  // "B" is a theme in progress, "C" a finished one, and a small "b" is neither. The themes in
  // progress follow each other on one line with nothing between them, and the finished ones have a
  // line each.
  EXPECT_EQ(décode("GRESK", "BBCb"),
            lignes({"", "", " Gresk :", "", T + "Thème en cours : AnimauxThème en cours : Fruits", "",
                    T + "Thèmes entièrement faits :", T2 + "Métiers", T2, R}));
  EXPECT_EQ(titre(), "GRESK       ");
  EXPECT_EQ(bilan(), "En cours : Animaux - En cours : Fruits -  - Un seul thème terminé");
  // An empty item gives both messages for nothing done, and the summary starts with its separator.
  // With only finished themes, as below, that separator is absent.
  EXPECT_EQ(décode("GRESK", ""), lignes({"", "", " Gresk :", "", T + "Aucun thème en cours.", "",
                                         T + "Thèmes entièrement faits :", T2 + "Aucun", R}));
  EXPECT_EQ(bilan(), " - Aucun thème terminé");
  décode("GRESK", "CACC");
  EXPECT_EQ(bilan(), "3 thèmes terminés");
}

TEST_F(Récréations, DrumeloBestScoresByOperationAndLevel) {
  // 28 characters are four operations of seven levels, so index 7 is the first level of
  // subtraction and 27 the last of division. The number of moves is the code less 66: "E" is 3,
  // "C" is 1. "B" would be 0 and means given up, "A" means not tried.
  QString item(28, u'A');
  item[1] = u'E';    // addition 2: 3 moves
  item[7] = u'B';    // subtraction 1: given up
  item[27] = u'C';   // division 7: 1 move
  EXPECT_EQ(décode("DRUMELO", item),
            lignes({"", "", "    DRUMELO   -   Meilleurs scores réalisés : ", "",
                    "        ADDITION       - Niveau  2 :  3", "        SOUSTRACTION   - Niveau  1 : Abandon", "",
                    "        DIVISION       - Niveau  7 :  1", "", R}));
  EXPECT_EQ(titre(), "DRUMELO     ");
  // The summary does not show the moves: it has the level's own number where something was tried,
  // "B" included, and 0 elsewhere.
  EXPECT_EQ(bilan(), " Add :0,2,0,0,0,0,0, Sou :1,0,0,0,0,0,0, Mul :0,0,0,0,0,0,0, Div :0,0,0,0,0,0,7,");
}

TEST_F(Récréations, DrumeloShortAndLongItems) {
  EXPECT_EQ(décode("DRUMELO", QString(28, u'A')),
            lignes({"", "", "    DRUMELO   -   Meilleurs scores réalisés : ", "", "", R}));
  EXPECT_EQ(bilan(), " Add :0,0,0,0,0,0,0, Sou :0,0,0,0,0,0,0, Mul :0,0,0,0,0,0,0, Div :0,0,0,0,0,0,0,");
  // A short item ends the summary where it ends itself: two characters give two values, and the
  // other operations do not appear.
  EXPECT_EQ(décode("DRUMELO", "AE"), lignes({"", "", "    DRUMELO   -   Meilleurs scores réalisés : ", "",
                                             "        ADDITION       - Niveau  2 :  3", "", R}));
  EXPECT_EQ(bilan(), " Add :0,2,");
  // Two characters beyond the 28 are no failure. They add just one 0 to the seven values of
  // division.
  décode("DRUMELO", QString(28, u'A') + "AB");
  EXPECT_TRUE(bilan().endsWith(" Div :0,0,0,0,0,0,0,0,"));
  décode("DRUMELO", "");
  EXPECT_EQ(bilan(), "");
}

// ---- conjugation, proportionality -----------------------------------------

using Conjugaison = DécodeursA;

TEST_F(Conjugaison, VazurizShowsEachExerciseOfEachGroup) {
  // The groups have fixed places in the item, whatever their number of exercises: the second
  // starts at 30, the fourth at 60 and the fifth at 80. With one exercise in the fifth group, 81
  // characters are therefore needed.
  QString item(81, u'A');
  item[0] = u'B';    // the starting test done
  item[1] = u'R';    // 15
  item[2] = u'H';    // 5
  item[31] = u'B';   // must be done
  item[60] = u'M';   // 10
  item[80] = u'C';   // 0
  const QString nom = QStringLiteral(" - %1");
  // "A" is not done, "B" is to be done, and from "C" on the mark is the code less 67: "R" is 15,
  // "H" is 5, "M" is 10, "C" is 0. A mark below 10 adds "A refaire". The very first exercise is
  // the starting test, where "B" means done. The empty group keeps its heading.
  EXPECT_EQ(décode("VAZIRUV", item),
            lignes({"", "", "  CONJUGAISON DE L'INDICATIF ", "", "Présent",
                    nom.arg(pad("Test", 30)) + "> Test de départ fait",
                    nom.arg(pad("Etre et avoir", 30)) + "> FAIT  15/20)",
                    nom.arg(pad("Verbes é", 30)) + "> FAIT  5/20)>A refaire", "", "Imparfait",
                    nom.arg(pad("Verbes en -er", 30)) + "> Pas fait",
                    nom.arg(pad("Verbes en -ir", 30)) + "> A faire absolument", "", "Futur", "", "Passé",
                    nom.arg(pad("Aller", 30)) + "> FAIT  10/20)", "", "Plus-que-parfait",
                    nom.arg(pad("Venir", 30)) + "> FAIT  0/20)>A refaire", "", "", R}));
  EXPECT_EQ(titre(), "VAZIRUV     ");
  // The exercises with a mark, 15, 5, 10 and 0. The starting test is done too but is not counted.
  EXPECT_EQ(bilan(), "4 exercices ont été faits.");
}

TEST_F(Conjugaison, VazurizMarksAndTheStartingTest) {
  QString item(81, u'A');
  // Sets one character of an otherwise empty item, with the position counted from 1, and returns
  // the lines of the block. The bilan() read after it belongs to the same decoding.
  const auto ligne = [&](int position, QChar code) {
    QString i = item;
    i[position - 1] = code;
    return décode("VAZIRUV", i).split(FL);
  };
  // Writes "A" over an "A", so this is the item with nothing done: the starting test is then the
  // one that has to be done.
  EXPECT_EQ(ligne(2, u'A')[5], " - " + pad("Test", 30) + "> A faire absolument");
  EXPECT_EQ(bilan(), "Aucun exercice n'a été fait.");
  // 76 - 67 = 9 is the highest mark that still has to be done again; the 10 in the test above does
  // not.
  EXPECT_EQ(ligne(2, u'L')[6], " - " + pad("Etre et avoir", 30) + "> FAIT  9/20)>A refaire");
  EXPECT_EQ(bilan(), "Un seul exercice a été fait.");
  // A character below "A" gives a negative mark, 48 - 67 = -19. It is shown as such and the
  // exercise counts as done.
  EXPECT_EQ(ligne(2, u'0')[6], " - " + pad("Etre et avoir", 30) + "> FAIT -19/20)>A refaire");
  EXPECT_EQ(bilan(), "Un seul exercice a été fait.");
}

TEST_F(Conjugaison, ZelpanShowsTheModulesFinishedInEachCategory) {
  // One character a category, the code less 65 being the modules finished: 3 of 6 for C01 and 1 of
  // 30 for C25. The "ZZZ" added in the decoding lies beyond the 25 and is not read.
  QString item(25, u'A');
  item[0] = u'D';
  item[24] = u'B';
  QStringList attendu{"", "", "  LES  VUDEDORAVUV  :  modules achevés :", "", "  >>  C01   3 /  6"};
  // The totals come from catalog.zel, where category k has k + 5 modules.
  for (int k = 2; k <= 24; ++k)
    attendu << QStringLiteral("  >>  C%1   0 /  %2").arg(k, 2, 10, QChar(u'0')).arg(k + 5);
  attendu << "  >>  C25   1 /  30" << "" << R;
  EXPECT_EQ(décode("ZELPAN", item + "ZZZ"), lignes(attendu));
  // The title is not the key here, which the suite Illisibles has to allow for too.
  EXPECT_EQ(titre(), "VUDEDORAVUV ");
  EXPECT_EQ(bilan(), "4 modules ont été terminés.");
  décode("ZELPAN", QString(25, u'A'));
  EXPECT_EQ(bilan(), "Aucun module n'a été terminé.");
  // The summary adds up the modules of the 25 categories; a single one, even in the last category,
  // takes the singular.
  décode("ZELPAN", QString(24, u'A') + "B");
  EXPECT_EQ(bilan(), "Un seul module a été terminé.");
}

// ---- spelling --------------------------------------------------------------

using Orthographe = DécodeursA;

TEST_F(Orthographe, MelkaviShowsEachWorkMode) {
  // In the automatic modes the shown number is one more than the code less 65: "C" is module 3,
  // "E" is game 5. For the module chosen by the pupil nothing is added: "C" is module 2 and "D" is
  // game 3. In the list of finished modules, which starts at index 19, only a capital "B" counts.
  QString item(30, u'A');
  item[1] = u'C';    // mode 1: module 3 ...
  item[2] = u'E';    // ... game 5
  item[8] = u'B';    // mode 2: first module begun
  item[15] = u'C';   // chosen module 2 ...
  item[16] = u'D';   // ... game 3
  item[19] = u'B';   // modules 1 and 3 done, not 2 nor 4
  item[20] = u'C';
  item[21] = u'B';
  item[22] = u'b';
  item[24] = u'B';   // module 6: beyond the title file
  EXPECT_EQ(décode("MELKAVI", item),
            lignes({"", "", "    MELKAVI ( Melkavi ) : ", "", "      > MODE AUTOMATIQUE DEPUIS LE MODULE No 1",
                    "         Le module No  3 a été commencé. (Module trois).",
                    "         Le dernier jeu fait est le No  5.", "",
                    "      > MODE AUTOMATIQUE DEPUIS UN MODULE CHOISI", "         Le premier module a été commencé.",
                    "", "      > TRAVAIL SUR UN SEUL MODULE", "            Modules entièrement faits :",
                    "              -No  1 : Module un", "              -No  3 : Module trois", "",
                    "     > MODULE CHOISI PAR L'ELEVE", "                 Module  2  Jeu No  3", R}));
  EXPECT_EQ(titre(), "MELKAVI     ");
  EXPECT_EQ(bilan(), "Mode 3 seulement : 2 modules terminés");
}

TEST_F(Orthographe, MelkaviNothingDoneAndAModuleOnlyExplored) {
  // 17 characters reach just to the chosen module's game, at index 16. The list of finished
  // modules may be missing altogether; it then reads "aucun".
  EXPECT_EQ(décode("MELKAVI", QString(17, u'A')),
            lignes({"", "", "    MELKAVI ( Melkavi ) : ", "", "      > MODE AUTOMATIQUE DEPUIS LE MODULE No 1",
                    "         Ce mode n'a pas encore été utilisé.", "",
                    "      > MODE AUTOMATIQUE DEPUIS UN MODULE CHOISI", "         Ce mode n'a pas encore été utilisé.",
                    "", "      > TRAVAIL SUR UN SEUL MODULE", "            Modules entièrement faits :",
                    "             aucun", "", "     > MODULE CHOISI PAR L'ELEVE",
                    "                 Module  0  Jeu No  0", R}));
  EXPECT_EQ(bilan(), "Mode 3 seulement : Aucun module terminé");
  // Mode 1 has module code 0 and game code 1: the first module is begun, with no line about a
  // game. Mode 2, at indexes 7 and 8, has module code 1 and game code 0: module 2, whose first
  // game was only explored. The "B" at the end is at index 22, module 4.
  const QStringList l = décode("MELKAVI", "AABAAAABA" + QString(10, u'A') + "AAAB").split(FL);
  EXPECT_EQ(l.mid(5, 2), (QStringList{"         Le premier module a été commencé.", ""}));
  EXPECT_EQ(l.mid(8, 3), (QStringList{"         Le module No  2 a été commencé. (Module deux).",
                                      "         Le premier jeu a juste été exploré.", ""}));
  EXPECT_EQ(l[13], "              -No  4 : Quatre");
  EXPECT_EQ(bilan(), "Mode 3 seulement : Un seul module terminé");
}

TEST_F(Orthographe, FalbetoOneLinePerExerciseUnfinishedPassedOrToRedo) {
  // "B" is unfinished, "F" passed, "G" to be redone. The "A" and the small "z" give no line. The
  // summary counts the passed ones only.
  EXPECT_EQ(décode("FALBETO", "BFGAz"),
            lignes({"", "", "  FALBETO   -   Les exercices suivants ont été faits : ", "",
                    T + "Inachevé  : Accords", T + "REUSSI    : Pluriels", T + "A refaire : Homophones", "", R}));
  EXPECT_EQ(titre(), "FALBETO     ");
  EXPECT_EQ(bilan(), "Un seul exercice réussi");
  EXPECT_EQ(décode("FALBETO", ""),
            lignes({"", "", "  FALBETO   -   Les exercices suivants ont été faits : ", "", "", R}));
  EXPECT_EQ(bilan(), "Aucun exercice réussi");
  // A "Z" is still to be redone, so that range goes on after "G". The sixth title is also the last
  // in the file.
  EXPECT_TRUE(décode("FALBETO", "CAAAAZ").contains(T + "A refaire : Sixième" + FL));
  // These four letters are the whole range of a passed exercise, between "B" unfinished and "G" to
  // be redone.
  décode("FALBETO", "CDEF");
  EXPECT_EQ(bilan(), "4 exercices réussis");
}

// ---- sentence work ---------------------------------------------------------

using Kerta = DécodeursA;

TEST_F(Kerta, LevelsThenTheExercisesDone) {
  // Levels of the eight exercises; 9 to 15 are never read; two records.
  const QString item = QStringLiteral("DAACJAAA") + "zzzzzzz" + "C" + "BCAKBD" + "CAABAC";
  // Levels are the code less 65. Character 16, "C", announces two records of six characters:
  // theme, exercise, then two characters each for the moves made and the moves played, the first
  // of the two counting hundreds. "BCAKBD" is theme 1, exercise 2, 0 x 100 + 10 = 10 and 1 x 100 +
  // 3 = 103. In "CAABAC" the exercise is 0, which has no name, so a blank place is left.
  EXPECT_EQ(décode("KERTA", item),
            lignes({"", "", "  KERTA   -   Niveaux atteints ( 1 à 9 )", "", T + "N1" + T + " : Niveau  3",
                    T + "N2" + T + " : Pas commencé", T + "N3" + T + " : Pas commencé",
                    T + "N4" + T + T2 + " : Niveau  2", T + "N5" + T + T + " : Niveau  9",
                    T + "Né6" + T + T + " : Pas commencé", T + "N7" + T + " : Pas commencé",
                    T + "N8" + T + " : Pas commencé", T + QString(60, u'-'), "",
                    "         -   Thèmes - Exercices - Coups Réussis/Coups Joués", "",
                    T + "Nombre d'exercices faits :  2", "", T + " > Thème un - N2 -  10/ 103",
                    T + " > Thème deux -  -  1/ 2", "", R}));
  EXPECT_EQ(titre(), "KERTA       ");
  // Only exercises 1, 4 and 5 have a short name in the summary here, and all three have a level
  // above 0.
  EXPECT_EQ(bilan(), "Niv: Rec=3 Fla=2 Déc=9");
}

TEST_F(Kerta, NoRecordAndARecordCutShort) {
  // Character 16 is "A", so no record is read and the item may end there.
  EXPECT_TRUE(décode("KERTA", QString(16, u'A'))
                  .endsWith(T + "Nombre d'exercices faits :  0" + FL + FL + FL + R));
  EXPECT_EQ(bilan(), "Niv:");
  // Cut after its fifth character, the moves played read it twice.
  EXPECT_TRUE(décode("KERTA", QString(15, u'A') + "B" + "BCAKB").contains(T + " > Thème un - N2 -  10/ 101" + FL));
}

TEST_F(Kerta, AFurtherExerciseHasNoFillerAndNoSummaryPart) {
  // The number of levels follows the name file: with nine names, character 9 is read as a level,
  // although it is passed over when there are eight.
  écris("nomsexer.krt", {"9", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "Neuf"});
  const QStringList l = décode("KERTA", QString(8, u'A') + "C" + QString(7, u'A')).split(FL);
  EXPECT_EQ(l[12], T + "Neuf" + T + " : Niveau  2");
  EXPECT_EQ(bilan(), "Niv:");
}

// ---- geometry, world tour --------------------------------------------------

using Géométrie = DécodeursA;

TEST_F(Géométrie, TirlameShowsTheModuleOfEachModeAndTheImposedLevels) {
  const QString mode = T2 + "Travail sur le module No ";
  // One field a mode, each ended by "/". The first three characters are the module number and the
  // letter after them is ignored. In the fourth field the levels come after character 4, "B"
  // meaning done, and five of the six marks are shown. The fields after the fourth are not used.
  EXPECT_EQ(décode("TIRLAME", "012x/000x/031x/037aBBAAAA/005/000/000/"),
            lignes({"", "", " TIRLAME :", T + "(Les résultats des modules choisis par l'élève ne sont pas enregistrés.)",
                    T, T + "Mode automatique 1", mode + " 12. ( Angles )", "", T + "Mode automatique 2",
                    T2 + "Ce mode de travail n'a pas été utilisé.", "", "", T + "Chapitre imposé",
                    mode + " 31. ( Parallélogrammes )", "", T + "Niveau imposé", mode + " 37. ( Rectangles )", "",
                    T2 + "- niveau  1 : FAIT", T2 + "- niveau  2 : FAIT", T2 + "- niveau  3 : non fait",
                    T2 + "- niveau  4 : non fait", T2 + "- niveau  5 : non fait", "", H}));
  EXPECT_EQ(titre(), "TIRLAME     ");
  EXPECT_EQ(bilan(), "Mode auto : Module No 12 atteint : Angles");
}

TEST_F(Géométrie, TirlameBadDataIsSaidInTheBlock) {
  const QStringList tête{"", "", " TIRLAME :",
                         T + "(Les résultats des modules choisis par l'élève ne sont pas enregistrés.)", T};
  // Nothing is thrown for an empty item: the block itself carries the message, and the pupil's
  // text still gets a line, with an empty summary.
  EXPECT_EQ(décode("TIRLAME", ""),
            lignes(tête + QStringList{T + "Les résultats de <Tirlame> ont mal été enregistrés. Impossible de les fournir.",
                                      "", H}));
  EXPECT_EQ(bilan(), "");
  EXPECT_EQ(t.BilansElève, "      : " + FL);
  // Without a "/" there is no complete field, so no mode is shown at all, and no message either.
  EXPECT_EQ(décode("TIRLAME", "012"), lignes(tête + QStringList{"", H}));
  EXPECT_EQ(bilan(), "");
  // Three fields show three modes. "0ab" is not a number and spoils its own mode only; the third
  // one is still read. The summary speaks of mode 1 alone, which is unused here.
  EXPECT_EQ(décode("TIRLAME", "000/0ab/040/"),
            lignes(tête + QStringList{T + "Mode automatique 1", T2 + "Ce mode de travail n'a pas été utilisé.", "", "",
                                      T + "Mode automatique 2",
                                      T2 + "Résultats mal enregistrés, donc impossible de les fournir. ", "",
                                      T + "Chapitre imposé", T2 + "Travail sur le module No  40. ( Rectangles )", "",
                                      "", H}));
  EXPECT_EQ(bilan(), "Mode auto : ");
}

TEST_F(Géométrie, TirlameImposedLevels) {
  // The five levels are read even when the module is 000, and a "B" counts at its own place
  // whatever stands before it.
  const QStringList l = décode("TIRLAME", "000/000/000/000xBABAB/").split(FL);
  EXPECT_EQ(l.mid(21, 5), (QStringList{T2 + "- niveau  1 : FAIT", T2 + "- niveau  2 : non fait",
                                       T2 + "- niveau  3 : FAIT", T2 + "- niveau  4 : non fait",
                                       T2 + "- niveau  5 : FAIT"}));
  // The field ends before its level marks; the missing marks read as not done.
  const QString court = décode("TIRLAME", "000/000/000/037x/");
  EXPECT_EQ(court.count(" : non fait"), 5);
}

struct Chapitre {
  const char* champ;
  const char* résumé;
};
void PrintTo(const Chapitre& c, std::ostream* os) { *os << c.champ; }
class TirlameChapitres : public DécodeursA, public testing::WithParamInterface<Chapitre> {};
// The summary takes its chapter from the first field, so an item of one field is enough to check
// the table of chapters.
TEST_P(TirlameChapitres, ComeFromTheModuleNumber) {
  décode("TIRLAME", QString::fromLatin1(GetParam().champ) + "/");
  EXPECT_EQ(bilan(), "Mode auto : Module No" + QString::fromUtf8(GetParam().résumé));
}
// Module numbers at or near the limits between chapters: 6 is the last of the curved lines, 7 the
// first of the straight ones. "21" shows that two digits are enough, and "012a" that a trailing
// letter does no harm.
INSTANTIATE_TEST_SUITE_P(Modules, TirlameChapitres,
                         testing::Values(Chapitre{"001", " 1 atteint : Présentation"},
                                         Chapitre{"006", " 6 atteint : Lignes courbes"},
                                         Chapitre{"007", " 7 atteint : Lignes droites"},
                                         Chapitre{"012a", " 12 atteint : Angles"},
                                         Chapitre{"21", " 21 atteint : Perpendiculaires"},
                                         Chapitre{"026", " 26 atteint : Parallèles"},
                                         Chapitre{"036", " 36 atteint : Losanges"},
                                         Chapitre{"040", " 40 atteint : Rectangles"},
                                         // No chapter beyond the last module.
                                         Chapitre{"041", " 41 atteint : "}),
                         testing_support::ParamName());

TEST_F(Géométrie, WabelineTheCountriesVisitedAndTheOneBeingVisited) {
  // Country 8 with game 2 means that the seven countries before it have been visited. Six names
  // fill a line, so the seventh stands on the next one.
  EXPECT_EQ(décode("WABELINE", "8/2/"),
            lignes({"", "", " WABELINE :", T + "Pays entièrement visité(s) :",
                    T + "le Mexique - la Hongrie - l'Australie - l'Egypte - le Brésil - la Chine - ",
                    T + "la Grèce - ", "", T + "Visite en cours : l'Islande", T + "Le jeu No  2 doit être fait. ", R}));
  EXPECT_EQ(titre(), "WABELINE    ");
  EXPECT_EQ(bilan(), "Visite en cours : l'Islande");
}

struct Étape {
  const char* item;
  QStringList milieu;   // lines 4 on, before the rule
  const char* bilan;
};
void PrintTo(const Étape& c, std::ostream* os) { *os << c.item; }
class WabelineÉtapes : public DécodeursA, public testing::WithParamInterface<Étape> {};
TEST_P(WabelineÉtapes, BlockAndSummary) {
  EXPECT_EQ(décode("WABELINE", QString::fromLatin1(GetParam().item)),
            lignes(QStringList{"", "", " WABELINE :"} + GetParam().milieu + QStringList{R}));
  EXPECT_EQ(bilan(), QString::fromUtf8(GetParam().bilan));
}
// Country 1 with game 1 is the state before any work; from game 3 on the country is being
// explored. " 2/ 2.6/" shows that blanks are ignored and 2.6 becomes 3. Country 7 has exactly six
// before it, which leaves a lone tab on the new line. 13 is past the twelve countries and means
// the puzzle.
INSTANTIATE_TEST_SUITE_P(
    Items, WabelineÉtapes,
    testing::Values(
        Étape{"1/1/", {T + "Wabeline n'a pas été vraiment commencé."}, "Visite en cours : le Mexique"},
        Étape{"1/3/x", {T + "Le Mexique est en train d'être exploré.", T + "Le jeu No  3 doit être fait. "},
              "Visite en cours : le Mexique"},
        Étape{" 2/ 2.6/",
              {T + "Pays entièrement visité(s) :", T + "le Mexique - ", "", T + "Visite en cours : la Hongrie",
               T + "Le jeu No  3 doit être fait. "},
              "Visite en cours : la Hongrie"},
        Étape{"7/1/",
              {T + "Pays entièrement visité(s) :",
               T + "le Mexique - la Hongrie - l'Australie - l'Egypte - le Brésil - la Chine - ", T, "",
               T + "Visite en cours : la Grèce", T + "Le jeu No  1 doit être fait. "},
              "Visite en cours : la Grèce"},
        Étape{"13/4/", {T + "Les 12 pays ont été visités.", "", T + "Jeux sur le puzzle en cours."},
              "Visite en cours : le puzzle"}),
    testing_support::ParamName());

TEST_F(Géométrie, WabelineWithoutTwoSlashesSaysSoInABox) {
  // One "/" is as bad as none: both fields need theirs.
  for (const char* item : {"5", "5/2"}) {
    TravailRésultats neuf;
    // A new t for each item, so that NbEx can be compared with 1, and the list of boxes is emptied
    // for the same reason.
    t = neuf;
    boîtes.clearShown();
    EXPECT_EQ(décode("WABELINE", QString::fromLatin1(item)), QString()) << item;
    ASSERT_EQ(boîtes.shown().size(), 1u);
    EXPECT_EQ(boîtes.last().title, "Désolé!");
    EXPECT_EQ(boîtes.last().text, "Résultats de Wabeline inaccessibles.");
    EXPECT_EQ(boîtes.last().style, platform::vbCritical);
    // The title was entered before the failure came out, so the entry exists with an empty
    // summary, and the pupil's running text gets no line.
    EXPECT_EQ(t.NbEx, 1);
    EXPECT_EQ(titre(), "WABELINE    ");
    EXPECT_EQ(bilan(), "");
    EXPECT_EQ(t.BilansElève, "");
  }
}

// ---- text lists ------------------------------------------------------------

using ListesTextes = DécodeursA;

const QString kYolgar = QStringLiteral("  YOLGAR    -   Reconstitution réussie des textes suivants: ");

TEST_F(ListesTextes, YolgarListsTheTextsRebuiltFromBothLists) {
  // "C" marks a text as rebuilt. The first 40 characters go with titres.ylg, the rest with
  // titres2.ylg, whose second text is marked here. Two titles fill a line. A title of the second
  // list is not padded and ends its line, hence the lone tab.
  const QString item = "CCC" + QString(37, u'A') + "AC";
  EXPECT_EQ(décode("YOLGAR", item),
            lignes({"", "", kYolgar, "", T + "->" + pad("Récit 1", 30) + "->" + pad("Texte 2", 30),
                    T + "->" + pad("Texte 3", 30) + "->Suite deux, la fin", T, R}));
  EXPECT_EQ(titre(), "YOLGAR      ");
  EXPECT_EQ(bilan(), "4 textes ont été terminés.");
}

TEST_F(ListesTextes, YolgarEdges) {
  QFile::remove("titres2.ylg");   // not opened for an item of 40 characters
  // One title leaves its line open, so the rule follows directly. "B" does not count as rebuilt.
  EXPECT_EQ(décode("YOLGAR", "C" + QString(39, u'B')), lignes({"", "", kYolgar, "", T + "->" + pad("Récit 1", 30), R}));
  EXPECT_EQ(bilan(), "Un seul texte a été terminé.");
  EXPECT_EQ(décode("YOLGAR", ""), lignes({"", "", kYolgar, "", T, T + "Aucun texte n'a été achevé.", R}));
  EXPECT_EQ(bilan(), "Aucun texte n'a été terminé.");
  // The 41st character is enough to need the second file, even though it marks nothing.
  EXPECT_THROW(décode("YOLGAR", QString(41, u'A')), platform::FileError);
  // The second list ends with its file.
  écris("titres2.ylg", {"Suite un", "x"});
  // Five marks against one title: the marks that are left when the file ends are dropped without a
  // failure.
  EXPECT_EQ(décode("YOLGAR", QString(40, u'A') + "CCCCC"),
            lignes({"", "", kYolgar, "", T + "->Suite un", T, R}));
  écris("titres2.ylg", {"Suite un", "x", "Suite deux"});
  // Here the file ends in the middle of a text, after a title without its second line, and that is
  // a failure.
  EXPECT_THROW(décode("YOLGAR", QString(40, u'A') + "C"), platform::FileError);
}

const QString kLomadri = QStringLiteral("  LOMADRI    -   Reconstitution des textes suivants: ");

TEST_F(ListesTextes, LomadriUnfinishedTextsAndRatesOfSuccess) {
  // From "G" on the rate is the code less 70: 170 gives 100% and "G", 71, gives 1%. "C" is an
  // unfinished text. The titles of the groups run on, so character 5 is T5 of group C.
  EXPECT_EQ(décode("LOMADRI", "ACA" + platform::Chr(170) + "G"),
            lignes({"", "", kLomadri, "", T + pad("T2", 30) + "     Inachevé", T + pad("T4", 30) + "     Réussi à  100%",
                    T + pad("T5", 30) + "     Réussi à  1%", "", R}));
  EXPECT_EQ(titre(), "LOMADRI     ");
  EXPECT_EQ(bilan(), "2 textes ont été faits.");
}

TEST_F(ListesTextes, LomadriEdges) {
  const QString rien = lignes({"", "", kLomadri, "", "", T + "Aucun texte n'a été achevé.", R});
  EXPECT_EQ(décode("LOMADRI", "AAAAA"), rien);
  EXPECT_EQ(bilan(), "Aucun texte n'a été fait.");
  // "F" is 70 and would be a rate of 0: it is treated like a text never begun, with no line and no
  // count.
  EXPECT_EQ(décode("LOMADRI", "AFAAF"), rien);
  // "B" and "E" are the two ends of the range for an unfinished text. Such texts have a line but
  // are not counted as done.
  EXPECT_EQ(décode("LOMADRI", "BAAAE"),
            lignes({"", "", kLomadri, "", T + pad("T1", 30) + "     Inachevé", T + pad("T5", 30) + "     Inachevé", "", R}));
  EXPECT_EQ(bilan(), "Aucun texte n'a été fait.");
  décode("LOMADRI", "AAAAH");
  EXPECT_EQ(bilan(), "Un seul texte a été fait.");
}

const QString kVimtaro = QStringLiteral("  VIMTARO    -   Total des points : ");

TEST_F(ListesTextes, VimtaroTheStateOfEachTextAndThePoints) {
  // One character for each of the 50 stories, from "B" given up to "E" succeeded, then the points,
  // copied with their leading blank. Only "E" counts in the summary.
  EXPECT_EQ(décode("VIMTARO", "BCDE" + QString(46, u'A') + " 125"),
            lignes({"", "", kVimtaro + " 125", "", T + pad("Histoire 1", 30) + "Abandon",
                    T + pad("Histoire 2", 30) + "Exploré", T + pad("Histoire 3", 30) + "A refaire",
                    T + pad("Histoire 4", 30) + "Réussi", "", R}));
  EXPECT_EQ(titre(), "VIMTARO     ");
  EXPECT_EQ(bilan(), "Un seul texte a été terminé.");
}

TEST_F(ListesTextes, VimtaroEdges) {
  EXPECT_EQ(décode("VIMTARO", QString(50, u'A') + "0"), lignes({"", "", kVimtaro + "0", "", "", R}));
  EXPECT_EQ(bilan(), "Aucun texte n'a été terminé.");
  // With an item of ten characters, stories 11 to 50 have no mark: each shows its padded title
  // with no state and no line end, so all 40 run together on a single line.
  QString suite;
  for (int k = 11; k <= 50; ++k)
    suite += T + pad("Histoire " + QString::number(k), 30);
  EXPECT_EQ(décode("VIMTARO", QString(10, u'A')), lignes({"", "", kVimtaro, "", suite, R}));
  // "Z" is none of the known states and is not counted.
  décode("VIMTARO", "EEAZ" + QString(46, u'A'));
  EXPECT_EQ(bilan(), "2 textes ont été terminés.");
}

// ---- names longer than their column ----------------------------------------

using NomsLongs = DécodeursA;

// The names here exceed their columns, which are 20 wide for SARVIN and 30 for the two others.
// They must come out uncut, with the next text directly after them.
TEST_F(NomsLongs, AreShownWholeWithNoBlankAfterThem) {
  const QString long31 = QString(31, u'n');
  écris("systeme.srn", QStringList(9, "x") + QStringList{"1", "A", QString(25, u't')});
  EXPECT_EQ(décode("SARVIN", "AAAAAAAAAAA").split(FL)[7], T + QString(25, u't') + ": A1");
  // Four of the five groups are empty, so only the first character of the item is needed and an
  // item of one character can be read.
  écris("systeme.pre", {"x", "x", "Présent", "1", long31, "G2", "0", "G3", "0", "G4", "0", "G5", "0"});
  EXPECT_EQ(décode("VAZIRUV", "A").split(FL)[5], " - " + long31 + "> A faire absolument");
  // 400 lines as in the full file, the long title being the first of them.
  QStringList vmt{long31};
  for (int k = 1; k < 400; ++k)
    vmt << "x";
  écris("titres.vmt", vmt);
  EXPECT_EQ(décode("VIMTARO", "E" + QString(49, u'A')).split(FL)[4], T + long31 + "Réussi");
}

// ---- items and files that cannot be read ----------------------------------

class Illisibles : public DécodeursA, public testing::WithParamInterface<Illisible> {};
// The title is checked after the exception: a decoder has to enter it before it reads the item, so
// that the failed section can still be named.
TEST_P(Illisibles, FailTheDecodingAndKeepTheTitle) {
  EXPECT_THROW(décode(GetParam().clé, GetParam().item), ÉchecDécodage);
  const QString clé = QString::fromLatin1(GetParam().clé);
  EXPECT_EQ(titre(), pad(clé == "ZELPAN" ? QStringLiteral("VUDEDORAVUV") : clé, 12));
}
// Many of these items are one character short of the least that can be read: 103 for IVROSA, 50
// for HOBRAK, 80 for VAZIRUV, 24 for ZELPAN, 16 for MELKAVI. Others have a number past its range:
// 64 + 81 is 80 once 65 is taken off, and 80 / 8 leads to module 11. They match the limits
// accepted in the tests above.
INSTANTIATE_TEST_SUITE_P(
    Items, Illisibles,
    testing::Values(
        Illisible{"ZIRIDI", "AAA"},                        // no score
        Illisible{"ZIRIDI", "GAAA"},                       // theme 6 of 5
        Illisible{"ZIRIDI", "@AAA"},                       // negative theme
        Illisible{"DEDUVUD", ""}, Illisible{"TERNAB", ""},
        Illisible{"IVROSA", QString(103, u'A')},
        Illisible{"SOLBANE", "x/y/" + QString(9, u'/')},   // eleven "/"
        Illisible{"SOLBANE", "x/y/5/" + QString(9, u'/')},   // a game without "$"
        Illisible{"SOLBANE", "x/y/" + QString(10, u'/') + "NOM1/"},   // an opponent without "$"
        Illisible{"SARVIN", ""}, Illisible{"SARVIN", "AAAAAAAAAA"},     // ten characters
        Illisible{"SARVIN", platform::Chr(64 + 81) + "AAAAAAAAAA"},   // module 11
        Illisible{"SARVIN2", "AJAAAAAAAAA"},                          // problem 10 of a module
        Illisible{"HOBRAK", QString(50, u'A')},
        Illisible{"GRESK", "AAAAB"},                                  // theme 5 of 4
        Illisible{"GRESK", "AAAAAAAC"},
        Illisible{"VAZIRUV", QString(80, u'A')},                      // last group's exercise missing
        Illisible{"ZELPAN", QString(24, u'A')},
        Illisible{"MELKAVI", QString(16, u'A')},
        Illisible{"KERTA", "AAAAA"},                                  // fewer levels than exercises
        Illisible{"KERTA", QString(15, u'A')},
        Illisible{"KERTA", QString(15, u'A') + "B" + "BCAK"},         // record of four characters
        Illisible{"KERTA", QString(15, u'A') + "B" + "DCAKBD"},       // theme 3 of 2
        Illisible{"KERTA", QString(15, u'A') + "B" + "BJAKBD"},       // exercise 9 of 8
        Illisible{"WABELINE", "14/1/"}, Illisible{"WABELINE", "0/1/"},
        Illisible{"LOMADRI", "AAAA"}),
    testing_support::ParamName());                               // fewer characters than titles

struct FichierManquant {
  const char* clé;
  const char* fichier;
  // Has to be readable with the file in place, so that the missing file is the only reason to
  // fail.
  QString item;
  friend void PrintTo(const FichierManquant& f, std::ostream* os) { *os << f.clé << ' ' << f.fichier; }
};
class FichiersManquants : public DécodeursA, public testing::WithParamInterface<FichierManquant> {};
TEST_P(FichiersManquants, AreNotFound) {
  // ASSERT on the removal also proves that the fixture wrote a file of this name; with a wrong
  // name the test would otherwise check nothing.
  ASSERT_TRUE(QFile::remove(QString::fromLatin1(GetParam().fichier)));
  try {
    décode(GetParam().clé, GetParam().item);
    ADD_FAILURE() << "pas d'échec";
  } catch (const platform::FileError& e) {
    EXPECT_EQ(e.kind(), platform::FileErrorKind::NotFound);
  }
}
// KERTA reads two files and is listed once for each. Where the item is empty, the file must be
// opened before the item's content matters. titres.fmb is checked in the self-dictation tests,
// titres2.ylg in those of YOLGAR.
INSTANTIATE_TEST_SUITE_P(
    Fichiers, FichiersManquants,
    testing::Values(FichierManquant{"FIMBREL", "data.fmb", QString(80, u'A')},
                    FichierManquant{"ZIRIDI", "systeme.dev", "AAAA"}, FichierManquant{"DUDOREVA", "titres.cro", ""},
                    FichierManquant{"BIVOLA", "titres.bvl", ""},
                    FichierManquant{"SARVIN", "systeme.srn", QString(12, u'A')},
                    FichierManquant{"GRESK", "catalog.grk", ""},
                    FichierManquant{"VAZIRUV", "systeme.pre", QString(81, u'A')},
                    FichierManquant{"ZELPAN", "catalog.zel", QString(25, u'A')},
                    FichierManquant{"MELKAVI", "titres.mlk", QString(17, u'A')},
                    FichierManquant{"FALBETO", "data.flb", ""},
                    FichierManquant{"KERTA", "nomsexer.krt", QString(16, u'A')},
                    FichierManquant{"KERTA", "catalog.krt", QString(16, u'A')},
                    FichierManquant{"YOLGAR", "titres.ylg", ""}, FichierManquant{"LOMADRI", "titres.lmd", ""},
                    FichierManquant{"VIMTARO", "titres.vmt", ""}),
    testing_support::ParamName());

class FichiersCourts : public DécodeursA {};
TEST_F(FichiersCourts, ThatHoldLessThanAnnouncedFail) {
  // Eleven modules are one more than the ten an item has room for. Like the word "trois" below,
  // this is a number that cannot be used and gives ÉchecDécodage, not a file that ends too early.
  écris("systeme.srn", QStringList(9, "x") + QStringList{"11"});
  EXPECT_THROW(décode("SARVIN", QString(12, u'A')), ÉchecDécodage);
  écris("systeme.srn", QStringList(9, "x") + QStringList{"trois"});
  EXPECT_THROW(décode("SARVIN", QString(12, u'A')), ÉchecDécodage);
  // Two modules are announced with both letters but only one title, so here it is the end of the
  // file that stops the reading.
  écris("systeme.srn", QStringList(9, "x") + QStringList{"2", "A", "B", "Un"});
  EXPECT_THROW(décode("SARVIN", QString(12, u'A')), platform::FileError);
  écris("catalog.grk", {"3", "g", "Animaux"});
  EXPECT_THROW(décode("GRESK", ""), platform::FileError);
  écris("systeme.pre", {"x", "x", "Présent", "2", "Test"});
  EXPECT_THROW(décode("VAZIRUV", QString(81, u'A')), platform::FileError);
  écris("catalog.zel", {"25", "c", "1"});
  EXPECT_THROW(décode("ZELPAN", QString(25, u'A')), platform::FileError);
  // The file is complete for its 24 categories, pairs and short names alike. The number itself is
  // refused, since 25 are expected.
  écris("catalog.zel", QStringList{"24"} + QStringList(48, "1") + QStringList{"£Abréviations"} + QStringList(24, "a"));
  EXPECT_THROW(décode("ZELPAN", QString(25, u'A')), ÉchecDécodage);
  EXPECT_THROW(décode("MELKAVI", "AF" + QString(15, u'A')), platform::FileError);   // module 6 of 4
  // 101 titles in the first group, and an item of 101 characters below. File and item agree, so
  // the failure comes from the number of texts alone.
  QStringList lmd{"G", "0", "101"};
  lmd << QStringList(101, "t") << QStringList{"G", "0", "0", "G", "0", "0", "G", "0", "0"};
  écris("titres.lmd", lmd);
  EXPECT_THROW(décode("LOMADRI", QString(101, u'A')), ÉchecDécodage);
  // One line short of 50 stories of eight lines. The item is empty, so the whole file is read even
  // when no story has a mark.
  écris("titres.vmt", QStringList(399, "x"));
  EXPECT_THROW(décode("VIMTARO", ""), platform::FileError);
}

} // namespace
} // namespace vantelo::resultats::test
