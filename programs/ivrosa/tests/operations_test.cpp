// The catalogue of the built-in operations, the number forms and the draw
// of a series' questions.
#include "etat.h"
#include "operations.h"

#include "paramname.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace ivrosa::test {
namespace {

// Checks the operation table against fixed texts and levels, the two ways a number becomes text,
// the random draw of questions and the time a bar takes to run out. The draw tests mostly pass a
// seeded Hasard, wrapped in a lambda, to TireQuestion or Série::Tirage, so a failing run can be
// repeated with the same numbers. textes plays whole series and makes the checks on repeats
// itself.
struct Décrite {
  int opération;
  const char* texte;
  int niveau;
};

class Catalogue : public testing::TestWithParam<Décrite> {};

TEST_P(Catalogue, DescribesTheOperationAndItsLevel) {
  état().reset();
  const Décrite& d = GetParam();
  // None of the cases expects level 4, so a call that left NiveauOp untouched would fail. This
  // also covers 0 and 105, which must give an empty text and set the level to 1.
  état().NiveauOp = 4;
  EXPECT_EQ(DécritOpération(int16_t(d.opération)), QString::fromUtf8(d.texte));
  EXPECT_EQ(état().DescriptionOp, QString::fromUtf8(d.texte));
  EXPECT_EQ(état().NiveauOp, d.niveau);
}

INSTANTIATE_TEST_SUITE_P(
    Opérations, Catalogue,
    testing::Values(Décrite{1, " TABLES d'addition +2 +3 +4 mélangées (Niv.1)", 1},
                    Décrite{19, " ADDITIONS d'un nombre décimal de 2 chiffres et d'un nombre entier de 1 chiffre (Niv.2)", 2},
                    Décrite{43, " DIFFERENCE entre un nombre à virgule (1 chiffre décimal) et un entier de 1 chiffre(Niv.3) ", 3},
                    Décrite{50, " DIFFERENCE entre 2 nombres à virgule (1 et 2 chiffres décimaux) (Niv.5)", 5},
                    Décrite{52, " DIFFERENCE entre un entier de 1 chiffre et un nombre à virgule (3 chiffres décimaux)(Niv.5)", 5},
                    Décrite{61, " TABLES de multiplication (Niv.1) x 3  à  x 9 mélangées", 1},
                    Décrite{104, " DIVISION par 1000 d'un nombre à virgule à 1 chiffre décimal (Niv.5) ", 5},
                    Décrite{0, "", 1}, Décrite{105, "", 1}),
    [](const testing::TestParamInfo<Décrite>& i) { return "No" + std::to_string(i.param.opération); });

TEST(Catalogue, EveryTextShowsTheLevelItCarries) {
  for (int n = 1; n <= kNbOpérations; ++n) {
    // The qualified name is needed because Catalogue alone means the fixture class in this
    // namespace.
    const std::optional<Description> d = ivrosa::Catalogue(n);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->texte.startsWith(u' ')) << n;
    EXPECT_TRUE(d->texte.contains(QStringLiteral("(Niv.") + QString::number(d->niveau) + u')')) << n;
  }
}

TEST(Formes, SignedAndCommaForms) {
  EXPECT_EQ(S(3), " 3");
  EXPECT_EQ(S(-2), "-2");
  EXPECT_EQ(S(0.5), " .5");
  EXPECT_EQ(S(2.10f), " 2.1");
  EXPECT_EQ(V(12.5), " 12,5");
}

// A generator that a test can replay.
struct Hasard {
  explicit Hasard(unsigned graine) : gen(graine) {}
  float operator()() { return d(gen); }
  std::mt19937 gen;
  std::uniform_real_distribution<float> d{0.0f, 0.99999f};
};

// Collects the distinct texts of several series of ten questions. A text may come back in a later
// series but not within one, which is why dansLaSérie starts empty for each series and vus does
// not.
std::set<QString> textes(int opération, unsigned graine, int séries = 30) {
  std::set<QString> vus;
  Hasard h(graine);
  for (int s = 0; s < séries; ++s) {
    Série série(opération);
    std::set<QString> dansLaSérie;
    for (int q = 0; q < 10; ++q) {
      const std::optional<Question> question = série.Tirage(q, [&] { return h(); });
      EXPECT_TRUE(question) << opération;
      // EXPECT_TRUE does not leave the function, so this return keeps an empty question from being
      // read below.
      if (!question)
        return vus;
      EXPECT_TRUE(dansLaSérie.insert(question->texte).second) << "repeated in a series: " << question->texte.toStdString();
      vus.insert(question->texte);
    }
  }
  return vus;
}

TEST(Tirage, NoQuestionRepeatsWithinASeriesOfAnyOperation) {
  for (int n = 1; n <= kNbOpérations; ++n)
    textes(n, unsigned(n), 3);
}

TEST(Tirage, TheTableOfTwoHasElevenQuestions) {
  // Thirty series make 300 draws, and each series can show at most ten of the eleven texts, so the
  // count has to come from the union of several series.
  EXPECT_EQ(textes(53, 1).size(), 11u);
}

TEST(Tirage, ExcludedValuesAreNeverDrawn) {
  Hasard h(5);
  for (int n = 1; n <= kNbOpérations; ++n) {
    const EntréeOpération e = *Table(n);
    for (int i = 0; i < 200; ++i) {
      const Question q = TireQuestion(n, [&] { return h(); });
      for (int o = 0; o < e.nbOpérandes; ++o) {
        const Opérande& op = e.opérandes[std::size_t(o)];
        // Turns the drawn operand back into the whole number that is compared with exclus: with
        // one decimal and a multiplier of 1, 0.4 * 10 / 1 gives 4. Rounding removes the float
        // error before the cast to int.
        const double entier = std::round(double(q.opérandes[std::size_t(o)]) * std::pow(10.0, op.décimales) / op.multiplicateur);
        if (n != 87)
          EXPECT_TRUE(std::find(e.exclus.begin(), e.exclus.end(), int(entier)) == e.exclus.end())
              << "operation " << n << " drew " << entier;
      }
    }
  }
}

TEST(Tirage, DivisionsOfOperation87AreExactAndSmall) {
  Hasard h(9);
  for (int i = 0; i < 500; ++i) {
    const Question q = TireQuestion(87, [&] { return h(); });
    EXPECT_LE(q.opérandes[0], 99);
    EXPECT_EQ(q.résultat, std::round(q.résultat));
    EXPECT_TRUE(q.texte.startsWith(u' ')) << q.texte.toStdString();
    EXPECT_TRUE(q.texte.contains(QStringLiteral(" :  "))) << q.texte.toStdString();
  }
}

TEST(Tirage, ResultsKeepAtMostThreeDecimalsAndSubtractionsStayPositive) {
  Hasard h(3);
  for (int n = 1; n <= kNbOpérations; ++n)
    for (int i = 0; i < 100; ++i) {
      const Question q = TireQuestion(n, [&] { return h(); });
      const QString r = S(q.résultat);
      const qsizetype point = r.indexOf(u'.');
      // A whole number has no point, so indexOf gives -1 and the check passes. For " .125" the
      // size is 5 and the point is at 1, so 5 - 1 - 1 = 3 decimals.
      EXPECT_TRUE(point < 0 || r.size() - point - 1 <= 3) << n << " " << r.toStdString();
      if (n >= 27 && n <= 52)
        EXPECT_GT(q.résultat, 0) << n;
      // A whole first operand keeps a division by 1000 within three decimals: 125 / 1000 is .125,
      // while 12.5 / 1000 would need four.
      if (n == 104)
        EXPECT_EQ(q.opérandes[0], std::round(q.opérandes[0]));
    }
}

TEST(Tirage, QuestionTexts) {
  // 7 − 0,4: a zero before a value under 1 in a subtraction.
  std::vector<float> suite{0.7f, 0.3f};   // 2-9 → 7; 2-9 /10 → 0.4
  std::size_t i = 0;
  const Question q = TireQuestion(44, [&] { return suite[i++ % suite.size()]; });
  EXPECT_EQ(q.texte, "7 - 0.4 ");
  EXPECT_FLOAT_EQ(q.résultat, 6.6f);
}

TEST(Tirage, AnOperationWhoseQuestionsRunOutEnds) {
  Série série(0);
  Hasard h(1);
  // Operation 0 yields no question, so Tirage must give up with an empty result instead of trying
  // for ever; the counter then stands at 101.
  EXPECT_FALSE(série.Tirage(0, [&] { return h(); }));
  EXPECT_EQ(série.NbTirages(), 101);
}

struct Temps {
  int niveau, vitesse, secondes;
};
class TempsAccordé : public testing::TestWithParam<Temps> {};

TEST_P(TempsAccordé, TicksUntilTheBarRunsOut) {
  int hauteur = HauteurBarre(GetParam().niveau, GetParam().vitesse);
  int secondes = 0;
  for (;;) {
    ++secondes;
    // The tick that would empty the bar is counted before the loop ends, so the result is the
    // height divided by kPasBarre, rounded up: a bar of two and a half steps lasts 3 seconds.
    if (hauteur - kPasBarre <= 0)
      break;
    hauteur -= kPasBarre;
  }
  EXPECT_EQ(secondes, GetParam().secondes);
}

INSTANTIATE_TEST_SUITE_P(Barre, TempsAccordé,
                         testing::Values(Temps{1, 1, 19}, Temps{1, 5, 12}, Temps{1, 10, 3}, Temps{5, 10, 6},
                                         Temps{3, 1, 19}),
                         [](const testing::TestParamInfo<Temps>& i) {
                           return "Niveau" + std::to_string(i.param.niveau) + "Vitesse" + std::to_string(i.param.vitesse);
                         });

} // namespace
} // namespace ivrosa::test
