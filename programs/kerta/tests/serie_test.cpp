// The catalogue, the exercise names and the series files as the choice form
// reads them.
#include "kerta_fixture.h"
#include "serie.h"

namespace kerta::test {
namespace {

// Loads series by short name through chargeSérie and checks what lands in the Module: the filled
// fields on success, or a failure status together with an emptied NomCourt. The refused cases
// write their own MAUVAISE.krt before loading it. The catalogue and the exercise names return
// their data directly, so a missing file there shows as a FichierKerta exception instead of a
// status.
TEST_F(KertaTest, EachSeriesTypeLoadsItsItems) {
  Module& m = module();
  m.NomCourt = QStringLiteral("CHATS");
  ASSERT_EQ(chargeSérie(m), Chargement::Chargée);
  const Série& s = m.série;
  EXPECT_EQ(s.TypeSérie, kEnVrac);
  EXPECT_EQ(s.NbPhrases, 2);
  // Sentences and variants count from 1. Slot 0 of MotPh is kept for the sentence's own word, so
  // this joins the first variant between the two halves.
  EXPECT_EQ(s.DébutPh[1] + s.MotPh[1][1] + s.FinPh[1], "Le chien dort sur le lit.");
  EXPECT_EQ(s.FinPh[2], QString::fromUtf8(", dit Zoé."));
  EXPECT_EQ(s.NbIntrus[2], 2);
  EXPECT_EQ(s.IntrusPh[2][2], "pain");

  m.NomCourt = QStringLiteral("SENS");
  ASSERT_EQ(chargeSérie(m), Chargement::Chargée);
  EXPECT_EQ(m.série.TypeSérie, kQuestionsDeSens);
  EXPECT_EQ(m.série.DébutPh[1], "Le soleil brille.");
  // In a sense series the questions take the variant slots from 1 on, which leaves slot 0 empty.
  // RéponsesQds is indexed by sentence, question, then answer from 1 to 6.
  EXPECT_EQ(m.série.MotPh[1][0], "");
  EXPECT_EQ(m.série.MotPh[1][1], "Que fait le soleil ?");
  EXPECT_EQ(m.série.RéponsesQds[1][1][1], "Il brille.");
  EXPECT_EQ(m.série.RéponsesQds[1][1][6], "Il mange.");
  EXPECT_EQ(m.NomCourt, "SENS");
}

struct SérieRefusée {
  const char* nom;
  const char* contenu;
};

class SériesRefusées : public KertaTest, public testing::WithParamInterface<SérieRefusée> {};

TEST_P(SériesRefusées, LoadNothingAndForgetTheSeries) {
  écrisUtf8("MAUVAISE.krt", GetParam().contenu);
  Module& m = module();
  m.NomCourt = QStringLiteral("MAUVAISE");
  EXPECT_EQ(chargeSérie(m), Chargement::Abîmée);
  EXPECT_EQ(m.NomCourt, "");
  // CutShort announces 2 sentences and gives one, so the count must fall back to 0, not stay at
  // what was announced or read.
  EXPECT_EQ(m.série.NbPhrases, 0);
}

// Each text starts with the type and the number of sentences. A type 0 sentence then gives its
// start, its end, the variant count, the word and the intruder count, so SixVariants fails on the
// 6 after "a " and ".".
INSTANTIATE_TEST_SUITE_P(
    Séries, SériesRefusées,
    testing::Values(SérieRefusée{"FiftyOneSentences", " 0 \r\n 51 \r\n"},
                    SérieRefusée{"SixVariants", " 0 \r\n 1 \r\n\"a \",\".\", 6 ,\"b\"\r\n"},
                    SérieRefusée{"FourQuestions", " 3 \r\n 1 \r\n\"a.\", 4 \r\n"},
                    SérieRefusée{"ThreeIntruders", " 0 \r\n 1 \r\n\"a \",\".\", 0 ,\"b\", 3 ,\"x\",\"y\",\"z\"\r\n"},
                    SérieRefusée{"CutShort", " 1 \r\n 2 \r\n\"a \",\".\", 0 ,\"b\", 0 \r\n"},
                    SérieRefusée{"UnknownType", " 2 \r\n 1 \r\n"}),
    [](const testing::TestParamInfo<SérieRefusée>& i) { return std::string(i.param.nom); });

TEST_F(KertaTest, AMissingSeriesIsAbsent) {
  Module& m = module();
  m.NomCourt = QStringLiteral("NULLE");
  // Set beforehand so that the 0 expected below proves the failed load resets it.
  m.SérieChargée = 1;
  EXPECT_EQ(chargeSérie(m), Chargement::Absente);
  EXPECT_EQ(m.NomCourt, "");
  EXPECT_EQ(m.SérieChargée, 0);
}

TEST_F(KertaTest, CatalogueAndNamesAreReadOrSaidMissing) {
  const Catalogue c = litCatalogue();
  EXPECT_EQ(c.NomCourtSérie, (QStringList{"CHATS", "POMME", "SENS"}));
  EXPECT_EQ(c.TitreSérie[1], "La pomme");
  // The catalogue lists run in parallel from index 0, unlike the sentences: entry 1 is POMME,
  // titled La pomme, of type 1.
  EXPECT_EQ(c.TypeCatalogue, (std::vector<int16_t>{0, 1, 3}));
  EXPECT_EQ(litNomsExercices().value(2), QString::fromUtf8("Les mots effacés"));

  // Removed after a successful read, so the next call must go back to the disk to notice.
  QFile::remove(path("catalog.krt"));
  try {
    litCatalogue();
    FAIL();
  } catch (const FichierKerta& e) {
    EXPECT_EQ(QString::fromStdString(e.what()),
              QString::fromUtf8("Le fichier catalog.krt est absent ou abîmé : KERTA ne peut pas continuer."));
  }
  QFile::remove(path("nomsexer.krt"));
  EXPECT_THROW(litNomsExercices(), FichierKerta);
}

} // namespace
} // namespace kerta::test
