// The data of the family stages, checked against the arithmetic it stands
// for: the expected answers of every question list, the pairs keys, the
// cards of stage G's series.
#include "familles.h"

#include "calcul.h"

#include <gtest/gtest.h>

namespace tables::test {
namespace {

TEST(DonnéesFamilles, EveryQuestionListExpectsTheRightAnswers) {
  for (const QString& code : codesListes()) {
    SCOPED_TRACE(code.toStdString());
    const ListeQuestions& l = *listeQuestions(code);
    for (int i = 0; i < l.lignes.size(); ++i) {
      const QString& ligne = l.lignes[i];
      if (ligne.contains(u'=') && ligne.contains(u'x')) {   // "40 = 5 x": the missing factor
        const QStringList t = ligne.split(u' ', Qt::SkipEmptyParts);
        ASSERT_LT(std::size_t(i), l.RépAttendues.size());
        EXPECT_EQ(l.RépAttendues[std::size_t(i)] * t[2].toInt(), t[0].toInt()) << ligne.toStdString();
      } else if (ligne.contains(u'=')) {                   // "27 = ": its operation, either order
        const int n = ligne.section(u'=', 0, 0).toInt();
        EXPECT_EQ(produit(QString(l.RéponsesA[i]).replace(u'x', QStringLiteral(" x "))), n);
        EXPECT_EQ(produit(QString(l.RéponsesB[i]).replace(u'x', QStringLiteral(" x "))), n);
      } else if (!l.RépAttendues.empty()) {                // "6 x 5 ": its product
        EXPECT_EQ(l.RépAttendues[std::size_t(i)], produit(ligne)) << ligne.toStdString();
      } else if (!l.RéponsesA.isEmpty()) {
        EXPECT_EQ(l.RéponsesA[i].toInt(), produit(ligne)) << ligne.toStdString();
      }
    }
    EXPECT_LE(l.lignes.size(), 21);
  }
  EXPECT_EQ(listeQuestions("8-3")->nbRéponses, 7);
  EXPECT_EQ(listeQuestions("4-6")->nbRéponses, 0);
  EXPECT_EQ(listeQuestions("4-6")->lignes.count("6 x 7"), 2);
  EXPECT_EQ(listeQuestions("5-3"), nullptr);
}

// The keys of the picking lists: "B" for an operation of the king or the
// queen; a card's letter for the rank of its product in stage G's series.
TEST(DonnéesFamilles, ThePickingKeysNameTheKingsAndQueensOperationsAndTheCardsRanks) {
  for (const char* code : {"3-6", "4-6"}) {
    const ListeQuestions& l = *listeQuestions(code);
    ASSERT_EQ(l.CodeRéponses.size(), l.lignes.size());
    for (int i = 0; i < l.lignes.size(); ++i) {
      const int n = produit(l.lignes[i]);
      EXPECT_EQ(l.CodeRéponses[i] == u'B', n == 24 || n == 36) << code << " " << i;
    }
    EXPECT_EQ(l.CodeRéponses.count(u'B'), 7);
  }
  const ListeQuestions& série = *listeQuestions("10-6");
  for (const CarteRoiReine& c : cartesRoiReine()) {
    int opérations = 0;
    for (int i = 0; i < série.lignes.size(); ++i)
      if (série.CodeRéponses[i].unicode() - 64 == c.rang) {
        EXPECT_EQ(produit(série.lignes[i]), c.nombre);
        ++opérations;
      }
    EXPECT_EQ(opérations, c.NbATrouver) << c.nombre;
  }
}

// Each pairs key names, two letters at a time, the twin operations of one
// number ("8 x 4" and "4 x 8"), in the order of the series.
struct Paires {
  const char* code;
  const char* clé;
  std::vector<int> série;
};

TEST(DonnéesFamilles, ThePairsKeysNameTheTwinOperationsOfEachNumber) {
  for (const Paires& p : {Paires{"12-3", "DHFIBJEKACGL", {30, 15, 45, 35, 20, 40}},
                          Paires{"12-4", "AGBJFLDHIMCEKN", {54, 27, 72, 40, 63, 45, 35}},
                          Paires{"13-7", "AGBJEKDOCHIMFNLP", {32, 21, 48, 12, 56, 28, 18, 42}}}) {
    SCOPED_TRACE(p.code);
    const QStringList& lignes = listeQuestions(p.code)->lignes;
    const QString clé = QString::fromLatin1(p.clé);
    ASSERT_EQ(clé.size(), 2 * int(p.série.size()));
    for (std::size_t k = 0; k < p.série.size(); ++k) {
      const QString a = lignes[clé[2 * int(k)].unicode() - 'A'], b = lignes[clé[2 * int(k) + 1].unicode() - 'A'];
      EXPECT_EQ(produit(a), p.série[k]);
      EXPECT_EQ(produit(b), p.série[k]);
      EXPECT_EQ(a.section(u'x', 0, 0).trimmed(), b.section(u'x', 1, 1).trimmed()) << a.toStdString();
    }
  }
  EXPECT_EQ(étapeGardes(3)->CléPaires, "DHFIBJEKACGL");
  EXPECT_EQ(étapeGardes(4)->CléPaires, "AGBJFLDHIMCEKN");
}

} // namespace
} // namespace tables::test
