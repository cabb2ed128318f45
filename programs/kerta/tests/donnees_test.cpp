// The catalogue, the exercise names and every series that Kerta ships, as
// the build ships them: each loads, keeps the limits of a series, has the
// catalogue's type, and every text is spelt right.
#include "eleve.h"
#include "exercises/banque.h"
#include "kerta_fixture.h"
#include "phrases.h"
#include "serie.h"
#include "spelling.h"

#include "platform/textcodec.h"

#include <QFile>

namespace kerta::test {
namespace {

// Puts the shipped files in the folder the tests run in, so the loaders read the real data under
// their usual names.
class Livrées : public KertaTest {
protected:
  void SetUp() override {
    KertaTest::SetUp();
    for (const QString& nom : QDir(QStringLiteral(SUITE_DIR)).entryList({"*.krt"}, QDir::Files)) {
      // QFile::copy never overwrites, so a file of the same name that the base fixture left there
      // must go first.
      QFile::remove(path(nom));
      ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_DIR "/") + nom, path(nom))) << nom.toStdString();
    }
  }
};

// A text of a series: no double quote, none of the codes that the
// accented-letter conversion would turn into letters.
void texteSûr(const QString& t, const QString& où) {
  EXPECT_FALSE(t.contains(u'"')) << où.toStdString();
  for (QChar c : t) {
    const auto octet = platform::cp1252Byte(c);
    // The byte is dereferenced just below, so a character outside code page 1252 must stop here.
    // The assertion leaves only this helper; the calling test goes on with its next text.
    ASSERT_TRUE(octet.has_value()) << où.toStdString();
    EXPECT_FALSE(*octet >= 129 && *octet <= 151) << où.toStdString() << " : " << t.toStdString();
  }
}

TEST_F(Livrées, EverySeriesLoadsWithinItsLimitsAndIsSpeltRight) {
  const Catalogue c = litCatalogue();
  EXPECT_EQ(litNomsExercices(),
            (QStringList{"Reconstitution de phrases", "Finir une phrase", QString::fromUtf8("Les mots effacés"),
                         "Flash ( lecture rapide )", QString::fromUtf8("Phrases à décoder"),
                         QString::fromUtf8("Les mots mélangés"), QString::fromUtf8("Phrases mélangées"),
                         "Questions de sens"}));
  // With an empty catalogue the loop below would check nothing and the test would pass.
  ASSERT_GT(c.NbSéries(), 0);
  QStringList textes;
  Module& m = module();
  for (int i = 0; i < c.NbSéries(); ++i) {
    const QString où = c.NomCourtSérie[i];
    // These are the limits the editor's save also applies: no comma in a title, at most eight
    // characters in a short name, and capitals.
    EXPECT_FALSE(c.TitreSérie[i].contains(u',')) << où.toStdString();
    EXPECT_LE(c.NomCourtSérie[i].size(), 8);
    EXPECT_EQ(c.NomCourtSérie[i], c.NomCourtSérie[i].toUpper());
    textes << c.TitreSérie[i];
    m.NomCourt = c.NomCourtSérie[i];
    // A failed load empties NomCourt, so the messages use où, taken from the catalogue beforehand.
    // The assertion stops the test, since the series would then be empty.
    ASSERT_EQ(chargeSérie(m), Chargement::Chargée) << où.toStdString();
    const Série& s = m.série;
    EXPECT_EQ(s.TypeSérie, c.TypeCatalogue[std::size_t(i)]) << où.toStdString();
    for (int p = 1; p <= s.NbPhrases; ++p) {
      const QString ici = où + QStringLiteral(" phrase ") + QString::number(p);
      if (s.TypeSérie == kQuestionsDeSens) {
        // For this type the whole sentence is in DébutPh; chargeSérie reads no FinPh, no word 0
        // and no intruders.
        texteSûr(s.DébutPh[p], ici);
        textes << s.DébutPh[p];
        for (int q = 1; q <= s.NbVariantes[p]; ++q) {
          textes << s.MotPh[p][q];
          for (int r = 1; r <= kNbRéponses; ++r) {
            EXPECT_FALSE(s.RéponsesQds[p][q][r].isEmpty()) << ici.toStdString();
            textes << s.RéponsesQds[p][q][r];
          }
        }
        continue;
      }
      EXPECT_LE(s.NbVariantes[p], 4) << ici.toStdString();
      // Starts at 0 to include the basic sentence, so a count of 4 gives five versions to check.
      for (int v = 0; v <= s.NbVariantes[p]; ++v) {
        m.phrase.NoPhrase = int16_t(p);
        // The three parts are joined with nothing between them, so the blanks around the varying
        // word must be in the parts themselves. It has to be set before DécoupePh, which cuts the
        // sentence held in m.phrase.
        m.phrase.PhraseCourante = s.DébutPh[p] + s.MotPh[p][v] + s.FinPh[p];
        texteSûr(m.phrase.PhraseCourante, ici);
        textes << m.phrase.PhraseCourante;
        DécoupePh(m);
        // The same 10 to 20 words that the editor advises and enforces for a typed sentence, here
        // checked on each version, because a varying word may itself be several words.
        EXPECT_GE(m.phrase.NbMotsPh, 10) << m.phrase.PhraseCourante.toStdString();
        EXPECT_LE(m.phrase.NbMotsPh, 20) << m.phrase.PhraseCourante.toStdString();
        EXPECT_TRUE(QStringLiteral(".!?").contains(m.phrase.PhraseCourante.back())) << ici.toStdString();
        QStringList motsNus;
        for (int k = 1; k <= m.phrase.NbMotsPh; ++k)
          motsNus << m.phrase.MotsPhrase[k].remove(QRegularExpression("[ .,:;?!]")).toLower();
        for (int j = 1; j <= s.NbIntrus[p]; ++j) {
          // An intruder must not be a word of the sentence in any version. Blanks and punctuation
          // are removed and case is ignored, so "Chat," in the sentence rules out the intruder
          // "chat".
          EXPECT_FALSE(motsNus.contains(s.IntrusPh[p][j].toLower())) << ici.toStdString();
          textes << s.IntrusPh[p][j];
        }
      }
    }
  }
  // The skip comes last, so all the checks on limits have run even on a machine without the
  // dictionary.
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell fr_FR is not installed";
  // The first names are passed as accepted words. Comparing with an empty list makes a failure
  // print the misspelt words.
  EXPECT_EQ(testing_support::misspeltFrenchWords(
                textes, {"Zoé", "Léo", "Lina", "Sarah", "Alice", "Paul", "Julie", "Emma", "Lucas", "Rex", "Mamie"}),
            QStringList{});
}

} // namespace
} // namespace kerta::test

namespace kerta::test {
namespace {

class LivréesJouées : public ExerciceTest {
protected:
  void SetUp() override {
    ExerciceTest::SetUp();
    for (const QString& nom : QDir(QStringLiteral(SUITE_DIR)).entryList({"*.krt", "*.KRT"}, QDir::Files)) {
      QFile::remove(path(nom));
      ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_DIR "/") + nom, path(nom))) << nom.toStdString();
    }
  }
};

// The exercises that the choice form offers for a series type.
QList<int> exercicesOfferts(int16_t type) {
  // Sense questions have exercise 8 alone; a story leaves out 6 and 7, which the remaining type
  // keeps.
  if (type == kQuestionsDeSens)
    return {8};
  return type == kHistoire ? QList<int>{1, 2, 3, 4, 5} : QList<int>{1, 2, 3, 4, 5, 6, 7};
}

TEST_F(LivréesJouées, EverySeriesIsPlayedToTheEndInEachOfItsExercisesAtLevelsOneAndNine) {
  const Catalogue c = litCatalogue();
  for (int i = 0; i < c.NbSéries(); ++i)
    for (int exercice : exercicesOfferts(c.TypeCatalogue[std::size_t(i)]))
      for (QChar lettre : {u'B', u'J'}) {
        // The level is the letter's distance from A: B is level 1 and J is level 9.
        const std::string où = c.NomCourtSérie[i].toStdString() + " exercice " + std::to_string(exercice) +
                               " niveau " + std::to_string(lettre.unicode() - 'A');
        platform::Form& f = ouvreForme(formeExercice(exercice), exercice, c.NomCourtSérie[i], lettre);
        // The cap turns an exercise that never closes into a failure with a message instead of a
        // test that hangs.
        int gestes = 0;
        while (f.isLoaded() && gestes < 20000) {
          // Asks for the next right move on the form as it now stands, plays it, and starts again
          // until the form unloads itself.
          const std::optional<Geste> g = gesteJuste(f);
          ASSERT_TRUE(g.has_value()) << où << ": the pupil has nothing to do";
          faitDirectement(*g);
          ++gestes;
        }
        ASSERT_FALSE(f.isLoaded()) << où << ": the exercise does not end";
        const Module& m = module();
        EXPECT_EQ(m.FeuilleSuivante, kRésultats) << où;
        EXPECT_EQ(m.ArrêtDemandé, 0) << où;
        EXPECT_GT(m.CoupsJoués, 0) << où;
        // Only right moves were played, so every attempt must count as a success; the check above
        // makes sure there was at least one.
        EXPECT_EQ(m.CoupsRéussis, m.CoupsJoués) << où;
        // Exercise 7 may end with up to three sentences unplayed: a series of 20 needs at least
        // 17. The others must go through the whole series.
        if (exercice == 7)
          EXPECT_GE(m.NbPhFaites, m.série.NbPhrases - 3) << où;
        else
          EXPECT_EQ(m.NbPhFaites, m.série.NbPhrases) << où;
        EXPECT_EQ(boxes().shown().size(), 0u) << où;
        // The form and the remembered screen are dropped before the next round, so each
        // combination starts afresh.
        forme_.reset();
        common::oublieÉcranNommé();
      }
}

} // namespace
} // namespace kerta::test

namespace kerta::test {
namespace {

TEST_F(LivréesJouées, TheWordBankHoldsCommonWordsOfEveryLengthTheListsNeed) {
  const BanqueMots b = litBanqueMots();
  ASSERT_TRUE(b.intacte);
  EXPECT_GE(b.mots.size(), 300);
  std::map<int, int> parLongueur;
  for (const QString& mot : b.mots) {
    EXPECT_EQ(mot, mot.toLower()) << mot.toStdString();
    EXPECT_TRUE(std::all_of(mot.begin(), mot.end(), [](QChar c) { return c.isLetter(); })) << mot.toStdString();
    EXPECT_GE(mot.size(), 2) << mot.toStdString();
    EXPECT_LE(mot.size(), 11) << mot.toStdString();
    ++parLongueur[int(mot.size())];
  }
  // Indexing the map gives 0 for a length with no word, so a gap fails the check too. Lengths 9 to
  // 11 are allowed in the bank but have no minimum.
  for (int l = 2; l <= 8; ++l)
    EXPECT_GE(parLongueur[l], 20) << l;
  // A set drops repeats, so equal sizes mean that no word is there twice.
  EXPECT_EQ(QSet<QString>(b.mots.begin(), b.mots.end()).size(), b.mots.size());
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell fr_FR is not installed";
  EXPECT_EQ(testing_support::misspeltFrenchWords(b.mots, {}), QStringList{});
}

// What the exercises ask of the sentences they play, series by series.
TEST_F(LivréesJouées, TheSeriesGiveEachExerciseWhatItNeeds) {
  const Catalogue c = litCatalogue();
  Module& m = module();
  for (int i = 0; i < c.NbSéries(); ++i) {
    const std::string où = c.NomCourtSérie[i].toStdString();
    m.NomCourt = c.NomCourtSérie[i];
    ASSERT_EQ(chargeSérie(m), Chargement::Chargée) << où;
    const Série& s = m.série;
    if (s.TypeSérie == kQuestionsDeSens) {
      // A rise of level needs 20 sentences.
      EXPECT_GE(s.NbPhrases, 20) << où;
      continue;
    }
    int décodables = 0;
    QSet<QString> débuts;
    for (int p = 1; p <= s.NbPhrases; ++p) {
      // Only the basic sentence, with word 0, is examined here; the other versions are left out.
      const QString phrase = s.DébutPh[std::size_t(p)] + s.MotPh[std::size_t(p)][0] + s.FinPh[std::size_t(p)];
      const PhraseCourante cp = coupée(phrase);
      // The first three characters stand for the opening of the sentence, so "Le chat" and "Le
      // chien" count once.
      débuts << phrase.left(3);
      // The erased words of level 1, and the mixed words of level 1, found in the sentence itself.
      EXPECT_EQ(choixEffacés(cp, 1).mots.size(), 3) << où << " " << phrase.toStdString();
      EXPECT_GE(mélangeMots(cp, 1, {}).choisis.size(), 3) << où << " " << phrase.toStdString();
      // The comparison adds 1 when all eleven letters were found and 0 otherwise.
      décodables += tirageCodage(phrase, 9).lettres.size() == 11;
    }
    // The decoding of level 9 finds its eleven letters in most sentences.
    EXPECT_GE(décodables * 5, s.NbPhrases * 4) << où;
    if (s.TypeSérie == kEnVrac) {
      // Needs ten different openings, so a loose series of fewer than ten sentences cannot pass.
      EXPECT_GE(débuts.size(), 10) << où;
    }
  }
}

} // namespace
} // namespace kerta::test
