// The series files as the editor writes them, on their bytes, and the save
// with its questions and refusals.
#include "editor/sauvegarde.h"
#include "kerta_fixture.h"
#include "serie.h"

#include "platform/messagebox.h"

namespace kerta::test {
namespace {

using platform::BoxScript;

// The catalogue as the tests find it: a count, then three lines per series. Numbers have a blank
// on each side and texts have no quotes, unlike in a series file. Several tests compare the file
// with these bytes to prove that nothing was written.
const char kCatalogueInitial[] = " 3 \r\nCHATS\r\nLes chats\r\n 0 \r\nPOMME\r\nLa pomme\r\n 1 \r\nSENS\r\nComprendre\r\n 3 \r\n";

class SérieÉcrite : public KertaTest {
protected:
  // The files are in code page 1252 while the literals here are UTF-8: "é" is two bytes in the
  // source and one in the file.
  QByteArray octets(const char* utf8) const { return platform::toCp1252(QString::fromUtf8(utf8)); }
};

TEST_F(SérieÉcrite, LooseSentencesWithAndWithoutAVaryingWord) {
  Série s;
  s.TypeSérie = kEnVrac;
  s.NbPhrases = 2;
  s.DébutPh[1] = QStringLiteral("La grippe de ");
  s.FinPh[1] = QStringLiteral(" est finie.");
  // The count leaves out word 0, so 2 stands for the three words set below and the file holds
  // three quoted lines after it.
  s.NbVariantes[1] = 2;
  s.MotPh[1][0] = QString::fromUtf8("Cécile");
  s.MotPh[1][1] = QStringLiteral("Thomas");
  // The comma shows that quotes keep a text in one piece when it is read back.
  s.MotPh[1][2] = QStringLiteral("mon frère, Paul");
  s.NbIntrus[1] = 1;
  s.IntrusPh[1][1] = QStringLiteral("seringue");
  // A sentence without a varying word lies wholly in FinPh. Its beginning and its word 0 are still
  // written, as empty quoted lines, because the reader expects them whatever the count.
  s.FinPh[2] = QStringLiteral("Le ciel est bleu.");
  écritSérie(QStringLiteral("GRIPPE"), s);
  EXPECT_EQ(read("GRIPPE.krt"), octets(" 0 \r\n 2 \r\n"
                                       "\"La grippe de \"\r\n\" est finie.\"\r\n 2 \r\n\"Cécile\"\r\n\"Thomas\"\r\n"
                                       "\"mon frère, Paul\"\r\n 1 \r\n\"seringue\"\r\n"
                                       "\"\"\r\n\"Le ciel est bleu.\"\r\n 0 \r\n\"\"\r\n 0 \r\n"));
  // Reads the file back through the pupil's loader, so writer and reader are checked against each
  // other and not only against the bytes.
  Module& m = module();
  m.NomCourt = QStringLiteral("GRIPPE");
  ASSERT_EQ(chargeSérie(m), Chargement::Chargée);
  EXPECT_EQ(m.série.DébutPh[1] + m.série.MotPh[1][2] + m.série.FinPh[1], QString::fromUtf8("La grippe de mon frère, Paul est finie."));
  EXPECT_EQ(m.série.IntrusPh[1][1], "seringue");
  EXPECT_EQ(m.série.FinPh[2], "Le ciel est bleu.");
}

TEST_F(SérieÉcrite, AStoryOfTwoSentences) {
  Série s;
  s.TypeSérie = kHistoire;
  s.NbPhrases = 2;
  s.FinPh[1] = QStringLiteral("Il était une fois.");
  s.FinPh[2] = QStringLiteral("Fin.");
  écritSérie(QStringLiteral("CONTE"), s);
  // Each sentence takes five lines: empty beginning, text, count 0, empty word 0, and no
  // intruders.
  EXPECT_EQ(read("CONTE.krt"), octets(" 1 \r\n 2 \r\n\"\"\r\n\"Il était une fois.\"\r\n 0 \r\n\"\"\r\n 0 \r\n"
                               "\"\"\r\n\"Fin.\"\r\n 0 \r\n\"\"\r\n 0 \r\n"));
}

// The fourteen lines are two questions of one text and six answers each; the sentence itself comes
// before them. There is no end of sentence and no intruder count for this type.
TEST_F(SérieÉcrite, ASenseSentenceWithTwoQuestionsHoldsFourteenQuotedLines) {
  Série s;
  s.TypeSérie = kQuestionsDeSens;
  s.NbPhrases = 1;
  s.DébutPh[1] = QStringLiteral("Le chat dort.");
  s.NbVariantes[1] = 2;
  for (int q = 1; q <= 2; ++q) {
    // The texts carry their own indexes, so a misplaced line shows up: "R12" is answer 2 of
    // question 1.
    s.MotPh[1][q] = QStringLiteral("Q%1 ?").arg(q);
    for (int r = 1; r <= 6; ++r)
      s.RéponsesQds[1][q][r] = QStringLiteral("R%1%2").arg(q).arg(r);
  }
  écritSérie(QStringLiteral("QDS"), s);
  EXPECT_EQ(read("QDS.krt"), " 3 \r\n 1 \r\n\"Le chat dort.\"\r\n 2 \r\n"
                             "\"Q1 ?\"\r\n\"R11\"\r\n\"R12\"\r\n\"R13\"\r\n\"R14\"\r\n\"R15\"\r\n\"R16\"\r\n"
                             "\"Q2 ?\"\r\n\"R21\"\r\n\"R22\"\r\n\"R23\"\r\n\"R24\"\r\n\"R25\"\r\n\"R26\"\r\n");
  Module& m = module();
  m.NomCourt = QStringLiteral("QDS");
  ASSERT_EQ(chargeSérie(m), Chargement::Chargée);
  EXPECT_EQ(m.série.RéponsesQds[1][2][6], "R26");
}

// A new series of one story sentence, ready for its first save.
class Sauvegarde : public KertaTest {
protected:
  void SetUp() override {
    KertaTest::SetUp();
    Module& m = module();
    m.série.TypeSérie = kHistoire;
    m.série.NbPhrases = 1;
    m.série.FinPh[1] = QStringLiteral("Un chat dort.");
  }
  // Lasts for the whole test, so what one save remembers is there for the next.
  ÉtatSauvegarde état;
};

TEST_F(Sauvegarde, FirstSaveAppendsToTheCatalogueThenLaterSavesAskNothing) {
  BoxScript boxes;
  // Typed texts are used in the order they are queued: the title first, then the short name.
  boxes.type(QStringLiteral("Mon histoire"));
  boxes.type(QStringLiteral("neuvieme"));
  ASSERT_TRUE(sauveSérie(module(), état));
  // The count goes from 3 to 4 and the entry is added at the end, with the name in capitals
  // although it was typed in small letters.
  EXPECT_EQ(read("catalog.krt"), QByteArray(kCatalogueInitial).replace(" 3 \r\nCHATS", " 4 \r\nCHATS") +
                                     "NEUVIEME\r\nMon histoire\r\n 1 \r\n");
  EXPECT_EQ(read("NEUVIEME.krt"), " 1 \r\n 1 \r\n\"\"\r\n\"Un chat dort.\"\r\n 0 \r\n\"\"\r\n 0 \r\n");
  EXPECT_EQ(boxes.last().text, QString::fromUtf8("Vos phrases viennent d'être sauvegardées sous le nom de fichier : NEUVIEME"));
  EXPECT_EQ(boxes.last().title, "SAUVEGARDE EFFECTUEE");
  EXPECT_EQ(module().SérieChargée, 1);
  EXPECT_EQ(module().TitreThème, "Mon histoire");

  // Without this the count of boxes below would include those of the first save.
  boxes.clearShown();
  module().série.FinPh[1] = QStringLiteral("Un chien dort.");
  ASSERT_TRUE(sauveSérie(module(), état));
  // The one box is the confirmation: the series now has its title and name, so neither is asked
  // for again.
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_TRUE(read("NEUVIEME.krt").contains("Un chien dort."));
  EXPECT_TRUE(read("catalog.krt").startsWith(" 4 \r\n"));

  // The series the editor wrote is the one the choice form lists and loads.
  const Catalogue c = litCatalogue();
  EXPECT_EQ(c.TitreSérie.last(), "Mon histoire");
  // Takes the name from the catalogue rather than from the save, to prove that the entry leads to
  // the file.
  module().NomCourt = c.NomCourtSérie.last();
  EXPECT_EQ(chargeSérie(module()), Chargement::Chargée);
}

TEST_F(Sauvegarde, ASeriesAnotherMachineAddedWhileTheTeacherTypedKeepsItsEntry) {
  BoxScript boxes;
  boxes.type(QStringLiteral("Mon histoire"));
  boxes.type(QStringLiteral("neuvieme"));
  // Plays the other machine while a box is open. It writes only as long as the catalogue is
  // untouched, so the second and later boxes neither add the entry again nor overwrite the save.
  boxes.onShow = [this](const platform::ShownBox&) {
    if (read("catalog.krt") == kCatalogueInitial)
      write("catalog.krt", QByteArray(kCatalogueInitial).replace(" 3 \r\nCHATS", " 4 \r\nCHATS") +
                               "AUTRE\r\nL'autre classe\r\n 0 \r\n");
  };
  ASSERT_TRUE(sauveSérie(module(), état));
  // The count must be 5, not 4: the save has to build on the catalogue as it stands after the
  // boxes, or the other entry would be lost.
  EXPECT_EQ(read("catalog.krt"), QByteArray(kCatalogueInitial).replace(" 3 \r\nCHATS", " 5 \r\nCHATS") +
                                     "AUTRE\r\nL'autre classe\r\n 0 \r\nNEUVIEME\r\nMon histoire\r\n 1 \r\n");
}

struct NomRefusé {
  const char* nom;
  const char* tapé;
  const char* titre; // of the box that refuses it
};

class NomsRefusés : public Sauvegarde, public testing::WithParamInterface<NomRefusé> {};

TEST_P(NomsRefusés, AreAskedAgain) {
  BoxScript boxes;
  // The title is queued once, so a refused name must lead back to the name box only; "BON" then
  // answers it.
  boxes.type(QStringLiteral("Titre"));
  boxes.type(QString::fromUtf8(GetParam().tapé));
  boxes.type(QStringLiteral("BON"));
  ASSERT_TRUE(sauveSérie(module(), état));
  bool refusé = false;
  // Looks through all the boxes, since the refusal is followed by the new question and the
  // confirmation.
  for (const platform::ShownBox& b : boxes.shown())
    refusé = refusé || b.title == GetParam().titre;
  EXPECT_TRUE(refusé);
  EXPECT_EQ(module().NomCourt, "BON");
  // Thirteen line ends are the count and four entries of three lines, so the refused name left no
  // entry.
  EXPECT_EQ(read("catalog.krt").count("\r\n"), 13);
}

// Beside length and duplicates, the rows cover characters that would lead out of the folder or
// break a comma-separated or quoted text. "chats" meets the existing CHATS, so the comparison
// ignores case.
INSTANTIATE_TEST_SUITE_P(
    Noms, NomsRefusés,
    testing::Values(NomRefusé{"NineCharacters", "abcdefghi", "NOM TROP LONG"},
                    NomRefusé{"UsedInOtherCase", "chats", "NOM DEJA UTILISE"},
                    NomRefusé{"Slash", "a/b", "NOM INCORRECT"},
                    NomRefusé{"DotDot", "..", "NOM INCORRECT"},
                    NomRefusé{"Backslash", "a\\b", "NOM INCORRECT"},
                    NomRefusé{"Comma", "a,b", "NOM INCORRECT"},
                    NomRefusé{"Quote", "\"ab", "NOM INCORRECT"}),
    [](const testing::TestParamInfo<NomRefusé>& i) { return std::string(i.param.nom); });

TEST_F(Sauvegarde, TheBoxesTextsAndEightCharactersAccepted) {
  BoxScript boxes;
  boxes.type(QStringLiteral("Titre"));
  // Exactly eight characters, the longest name accepted; the table of refused names has nine.
  boxes.type(QStringLiteral("HUITCARA"));
  ASSERT_TRUE(sauveSérie(module(), état));
  ASSERT_GE(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[0].title, "SAUVEGARDE DE LA SERIE DE PHRASES");
  EXPECT_EQ(boxes.shown()[0].text, QString::fromUtf8("\nQuel titre donnez-vous à cette série de phrases?"));
  EXPECT_EQ(boxes.shown()[1].title, "TITRE ABREGE DE LA SERIE");
  EXPECT_EQ(boxes.shown()[1].text,
            QString::fromUtf8("\nQuel nom abrégé donnez-vous à cette série de phrases? (8 lettres max.)"));
  EXPECT_EQ(module().NomCourt, "HUITCARA");
}

TEST_F(Sauvegarde, ATitleWithACommaIsAskedAgain) {
  BoxScript boxes;
  boxes.type(QStringLiteral("Chats, chiens"));
  boxes.type(QStringLiteral("Chats et chiens"));
  boxes.type(QStringLiteral("BETES"));
  ASSERT_TRUE(sauveSérie(module(), état));
  // Box 0 is the first title question, so the refusal must follow at once, before the short name
  // is asked for.
  EXPECT_EQ(boxes.shown()[1].title, "TITRE INCORRECT");
  EXPECT_EQ(module().TitreThème, "Chats et chiens");
}

TEST_F(Sauvegarde, CancelAtEitherBoxWritesNothing) {
  for (int boîte = 0; boîte < 2; ++boîte) {
    // A box for which nothing is queued counts as cancelled: round 0 cancels the title, round 1
    // gives the title and cancels the name.
    BoxScript boxes;
    if (boîte == 1)
      boxes.type(QStringLiteral("Titre"));
    EXPECT_FALSE(sauveSérie(module(), état));
    EXPECT_EQ(read("catalog.krt"), kCatalogueInitial);
    EXPECT_EQ(module().SérieChargée, 0);
  }
  // The title typed is offered again at the next save.
  EXPECT_EQ(état.TitreSaisi, "Titre");
}

TEST_F(Sauvegarde, AFileWithoutAnEntryIsReplacedOnlyOnYes) {
  // A file on disk that the catalogue doesn't list, so the name is free there and only the file
  // check can stop the save.
  write("ORPHELIN.krt", "vieux");
  BoxScript boxes;
  boxes.type(QStringLiteral("Titre"));
  boxes.type(QStringLiteral("orphelin"));
  // No leads back to the name box, where the same name is typed again; Yes then lets the file be
  // replaced.
  boxes.answer(platform::vbNo);
  boxes.type(QStringLiteral("orphelin"));
  boxes.answer(platform::vbYes);
  ASSERT_TRUE(sauveSérie(module(), état));
  // The third box, after the title and the name.
  EXPECT_EQ(boxes.shown()[2].title, "FICHIER EXISTANT");
  EXPECT_TRUE(read("ORPHELIN.krt").contains("Un chat dort."));
}

TEST_F(Sauvegarde, AMissingCatalogueSaysSoAndWritesNothing) {
  QFile::remove(path("catalog.krt"));
  BoxScript boxes;
  EXPECT_FALSE(sauveSérie(module(), état));
  EXPECT_EQ(boxes.last().title, "ERREUR DE FICHIER");
  // The absent file must stay absent: the save must not start a new catalogue holding only this
  // series.
  EXPECT_EQ(read("catalog.krt"), "<absent>");
  EXPECT_EQ(module().SérieChargée, 0);
}

} // namespace
} // namespace kerta::test
