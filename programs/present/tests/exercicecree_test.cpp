// The teacher-made exercise file: its lines on bytes, the reader's limits
// and refusals, the tidying of an unfinished record, the ".prv" copy, and
// the names an exercise may take.
#include "present_fixture.h"

#include "exercicecree.h"

#include "platform/files.h"

namespace present {
// A failed comparison shows the file's lines.
void PrintTo(const ExerciceCréé& ex, std::ostream* os) { *os << lignesExercice(ex).join(u'|').toStdString(); }
} // namespace present

namespace present::test {
namespace {

// Two sentences, the first answered from its first character, the second
// with a blank inside its answer.
ExerciceCréé deuxPhrases() {
  ExerciceCréé ex;
  ex.ConsigneGénérale = QStringLiteral("Complète avec le verbe, au bon temps.");
  // This first sentence sets neither Conjugaison nor Règle, so it keeps what a new record starts
  // with; the round trip below finds them in the file as "0/" and "0".
  PhraseExercice a;
  a.Temps = QStringLiteral("PRESENT");
  a.Infinitif = QStringLiteral("aimer");
  a.Phrase = QStringLiteral("Aimes-tu les frites ?");
  a.BonneRéponse = QStringLiteral("Aimes");
  a.PosRéponse = 0;
  // One entry for each character of the answer, five for "Aimes". An entry can hold several items,
  // each ended by "/", as the last one does.
  a.AidesLettres = {QStringLiteral("aUne majuscule en début de phrase./"), QStringLiteral("*/"),
                    QStringLiteral("*/"), QStringLiteral("*/"),
                    QStringLiteral("tAvec tu, le verbe se termine par s./*/")};
  PhraseExercice b;
  b.Temps = QStringLiteral("PASSE COMPOSE");
  b.Infinitif = QStringLiteral("partir");
  b.Phrase = QStringLiteral("Nous sommes partis tôt, très tôt.");
  b.BonneRéponse = QStringLiteral("sommes partis");
  // Positions count from zero: "Nous " fills 0 to 4, so the answer starts at 5.
  b.PosRéponse = 5;
  // The blank inside the answer takes an entry too: 6 + 1 + 6 = 13.
  for (int i = 0; i < 13; ++i)
    b.AidesLettres << QStringLiteral("*/");
  b.Conjugaison = QStringLiteral("je suis parti/tu es parti/");
  // The comma is there on purpose: a rule must come back whole, not cut at its comma.
  b.Règle = QStringLiteral("Avec être, le participe s'accorde, avec le sujet.");
  ex.phrases = {a, b};
  return ex;
}

class ExerciceCrééTest : public PresentTest {};

TEST_F(ExerciceCrééTest, TheFileRoundTripsOnItsBytes) {
  const QString chemin = cheminExercice(classe(), QStringLiteral("ex1"));
  écrisExercice(chemin, deuxPhrases());
  // The bytes are checked before the file is read back, since a writer and a reader sharing the
  // same mistake would still agree with each other.
  const QByteArray octets = platform::readAllBytes(chemin);
  // 1 + (8 + 5) + (8 + 13) lines, each ended by CR LF.
  EXPECT_EQ(octets.count("\r\n"), 1 + 13 + 21);
  // The expected text is written in UTF-8 here and converted, because the file holds its accented
  // letters in code page 1252, one byte each.
  EXPECT_TRUE(octets.startsWith(platform::toCp1252(QString::fromUtf8(
      "Complète avec le verbe, au bon temps.\r\n$Q1\r\nPRESENT\r\naimer\r\nAimes-tu les frites ?\r\nAimes\r\n0\r\n"
      "aUne majuscule en début de phrase./\r\n"))));
  EXPECT_TRUE(octets.contains("s./*/\r\n0/\r\n0\r\n$Q2\r\nPASSE COMPOSE\r\n"));
  EXPECT_TRUE(octets.endsWith(platform::toCp1252(QString::fromUtf8(
      "je suis parti/tu es parti/\r\nAvec être, le participe s'accorde, avec le sujet.\r\n"))));
  const auto relu = lisExercice(chemin);
  ASSERT_TRUE(relu);
  EXPECT_EQ(*relu, deuxPhrases());
}

TEST_F(ExerciceCrééTest, ItemsAreReadAsItemsAndWholeLinesAsLines) {
  // Blanks stand before the tense and the position and after the infinitive, and must be dropped;
  // the commas of the instruction and the sentence must stay. "aime" has four letters, hence four
  // help lines.
  écrisUtf8("CM1/a.prd", "Une consigne, avec virgule\r\n$Q1\r\n  PRESENT\r\naimer  \r\nIl aime, elle aime.\r\n"
                         "aime\r\n 3\r\n*/\r\n*/\r\n*/\r\n*/\r\n0/\r\n0\r\n");
  const auto ex = lisExercice(cheminExercice(classe(), QStringLiteral("a")));
  ASSERT_TRUE(ex);
  EXPECT_EQ(ex->ConsigneGénérale, QStringLiteral("Une consigne, avec virgule"));
  ASSERT_EQ(ex->phrases.size(), 1u);
  EXPECT_EQ(ex->phrases[0].Temps, QStringLiteral("PRESENT"));
  EXPECT_EQ(ex->phrases[0].Infinitif, QStringLiteral("aimer"));
  EXPECT_EQ(ex->phrases[0].Phrase, QStringLiteral("Il aime, elle aime."));
  EXPECT_EQ(ex->phrases[0].PosRéponse, 3);
}

TEST_F(ExerciceCrééTest, AnInstructionAloneIsAnExerciseOfNoSentence) {
  écrisUtf8("CM1/vide.prd", "ConsigneVide\r\n");
  const auto ex = lisExercice(cheminExercice(classe(), QStringLiteral("vide")));
  ASSERT_TRUE(ex);
  EXPECT_TRUE(ex->phrases.empty());
}

TEST_F(ExerciceCrééTest, DamagedFilesAndFilesPastTheLimitsAreRefused) {
  écrisExercice(cheminExercice(classe(), QStringLiteral("ex")), deuxPhrases());
  const QByteArray bon = platform::readAllBytes(cheminExercice(classe(), QStringLiteral("ex")));
  // Each call overwrites the same t.prd and tells only whether it was accepted. The limits are the
  // number of sentences, then the length of an answer.
  const auto lit = [&](const QByteArray& octets, LimitesExercice limites = {20, 20}) {
    write("CM1/t.prd", octets);
    return lisExercice(cheminExercice(classe(), QStringLiteral("t")), limites).has_value();
  };
  EXPECT_TRUE(lit(bon));
  // All 13 helps of the second sentence are still there; its conjugation and its rule are gone.
  EXPECT_FALSE(lit(bon.first(bon.lastIndexOf("je suis"))));            // cut inside the last record
  // The help line in the pattern ties the "5" to the second sentence's position. The replacement
  // works on a copy, as `bon` serves again below.
  EXPECT_FALSE(lit(QByteArray(bon).replace("\r\n5\r\n*/", "\r\nx\r\n*/")));  // position not a number
  EXPECT_FALSE(lit(bon, {1, 20}));                           // one record too many
  EXPECT_FALSE(lit(bon, {20, 12}));                          // an answer too long
  // Both limits are inclusive: two sentences and an answer of 13 characters just fit.
  EXPECT_TRUE(lit(bon, {2, 13}));
  // An empty file lacks even the instruction line, which is the least an exercise needs.
  EXPECT_FALSE(lit(""));
  EXPECT_FALSE(lisExercice(cheminExercice(classe(), QStringLiteral("absent"))));
}

TEST_F(ExerciceCrééTest, TidyingDropsAnUnfinishedLastRecordOnly) {
  const QString chemin = cheminExercice(classe(), QStringLiteral("ex"));
  ExerciceCréé ex = deuxPhrases();
  ex.phrases.push_back({});   // begun after "NOUVELLE PHRASE?", never written
  // A new record would otherwise write "0/" and "0" here and look more finished than the one
  // meant.
  ex.phrases.back().Conjugaison.clear();
  ex.phrases.back().Règle.clear();
  écrisExercice(chemin, ex);
  NettoieFichier(chemin);
  EXPECT_EQ(*lisExercice(chemin), deuxPhrases());
  // Reading back equal isn't enough: nothing of the third record, not even its "$Q3" line, may
  // stay after the last rule.
  EXPECT_TRUE(platform::readAllBytes(chemin).endsWith("avec le sujet.\r\n"));
  // A complete last record whose rule is empty keeps its empty line.
  ex = deuxPhrases();
  ex.phrases.back().Règle.clear();
  écrisExercice(chemin, ex);
  // This file ends with an empty line that belongs to the record. Comparing bytes shows that
  // tidying doesn't take it for a leftover.
  const QByteArray avant = platform::readAllBytes(chemin);
  NettoieFichier(chemin);
  EXPECT_EQ(platform::readAllBytes(chemin), avant);
  EXPECT_EQ(*lisExercice(chemin), ex);
}

TEST_F(ExerciceCrééTest, LoadingKeepsTheVersionLoadedAsItsCopy) {
  écrisExercice(cheminExercice(classe(), QStringLiteral("ex")), deuxPhrases());
  const auto ex = ChargeExercice(classe(), QStringLiteral("ex"), {20, 20});
  ASSERT_TRUE(ex);
  ExerciceCréé nouveau = *ex;
  nouveau.phrases.pop_back();
  écrisExercice(cheminExercice(classe(), QStringLiteral("ex")), nouveau);
  // The copy still has both sentences after the save, so it is made by the load and writing the
  // exercise doesn't touch it.
  EXPECT_EQ(*lisExercice(cheminExercice(classe(), QStringLiteral("ex"), kExtensionCopie)), deuxPhrases());
  EXPECT_EQ(*lisExercice(cheminExercice(classe(), QStringLiteral("ex"))), nouveau);
  // A load that fails writes no copy.
  write("CM1/abimé.prd", "ConsigneVide\r\n$Q1\r\n");
  EXPECT_FALSE(ChargeExercice(classe(), QStringLiteral("abimé"), {20, 20}));
  EXPECT_FALSE(platform::fileExists(cheminExercice(classe(), QStringLiteral("abimé"), kExtensionCopie)));
}

TEST_F(ExerciceCrééTest, TheClassListsItsExercisesWithoutTheirExtension) {
  écrisExercice(cheminExercice(classe(), QStringLiteral("verbes en er")), deuxPhrases());
  écrisExercice(cheminExercice(classe(), QStringLiteral("ex10")), deuxPhrases());
  // The copy shares its exercise's name; if it were listed, "ex10" would appear twice.
  write("CM1/ex10.prv", "x");
  QStringList noms = exercicesDeLaClasse(classe());
  // Sorted so that the check doesn't depend on the order in which the folder is listed.
  noms.sort();
  EXPECT_EQ(noms, (QStringList{QStringLiteral("ex10"), QStringLiteral("verbes en er")}));
}

TEST(NomExercice, OnlyPlainFileNamesAreAccepted) {
  // Inner blanks, accents, an apostrophe and a single dot are all accepted.
  for (const char* bon : {"ex1", "Les verbes du 1er groupe", "passé-composé", "l'été", "a.b"})
    EXPECT_TRUE(nomExerciceValide(QString::fromUtf8(bon))) << bon;
  // Two dots in a row are refused even inside a name, and so is a leading blank, while "a.b" and
  // names with inner blanks pass above.
  for (const char* mauvais : {"", "..", "a..b", "../ex", "sous/ex", "sous\\ex", "c:ex", "ex*", "ex?",
                              "\"ex\"", "<ex>", "a|b", "ex,2", "ex£", "ex\t1", " ex"})
    EXPECT_FALSE(nomExerciceValide(QString::fromUtf8(mauvais))) << mauvais;
}

} // namespace
} // namespace present::test
