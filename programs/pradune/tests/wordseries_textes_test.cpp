// The shipped texts of Rizudarodaru: all 35 blocks read with the game's own
// reader from the file the build ships; every word with a role its place
// allows, every text one the pupil can finish, the second stage one that
// starts unsolved and can be solved, the decoding grids those of the coded
// words, the word list that of the texts, every word spelt as the French
// dictionary spells it, and the pictures the build drew from the blocks
// holding every rectangle the game cuts from them.
#include "wordseries/bloctexte.h"

#include "donnees_livrees.h"
#include "spelling.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace pradune;
using texte::Rôle;

namespace {

constexpr int kTextes = 35;
constexpr int kHauteurLigne = 30;
const QString kFichierGrilles = QStringLiteral("rizugrilles.pdn");
// The grid that decodes each code of a coded word, where the build draws it
// in the grid picture.
const std::map<int, QRect> kGrilles{{-20, QRect(0, 0, 400, 200)},
                                    {-30, QRect(0, 200, 400, 200)},
                                    {-40, QRect(0, 400, 400, 200)}};

bool estUneMarque(const QString& mot) {
  static const QRegularExpression marque(QStringLiteral("^[.!?*]$"));
  return marque.match(mot).hasMatch();
}

class TextesDeRizudarodaru : public testing::Test {
protected:
  // The source as the build ships it, in Windows-1252, in a folder of the test.
  static void SetUpTestSuite() {
    dossier_ = new QTemporaryDir;
    texte_ = test::livre(QStringLiteral("dataPraduneSuite2.pdn"), *dossier_);
  }
  static void TearDownTestSuite() { delete dossier_; }

  static QString fichier() { return dossier_->filePath("dataPraduneSuite2.pdn"); }
  static BlocTexte bloc(int n) { return lisBlocTexte(fichier(), n); }

  static inline QTemporaryDir* dossier_ = nullptr;
  static inline QString texte_;
};

TEST_F(TextesDeRizudarodaru, EachMarkerStandsOnceAndAloneOnItsLine) {
  const QStringList lignes = texte_.split('\n');
  for (int n = 1; n <= kTextes + 1; ++n)
    EXPECT_EQ(lignes.count(QStringLiteral("$Rizudarodaru%1").arg(n)), n <= kTextes) << n;
  EXPECT_EQ(lignes.count(QStringLiteral("$TousLesMots")), 1);
  EXPECT_EQ(lignes.count(QStringLiteral("$FinDeTousLesMots")), 1);
}

// Text words are given, typed or placed in their own gap (or, for a word
// that repeats, in any gap that reads the same); decoys fit no gap and read
// like no word of the text; the marks are given words of their own.
TEST_F(TextesDeRizudarodaru, EveryWordHasARoleItsPlaceAllows) {
  for (int n = 1; n <= kTextes; ++n) {
    SCOPED_TRACE(n);
    const BlocTexte b = bloc(n);
    const int P = b.P();
    ASSERT_GE(P, 2);
    EXPECT_GE(b.NbIntrus, 2);
    EXPECT_LE(b.NbIntrus, 5);
    for (int i = 0; i < b.Mots.size(); ++i) {
      SCOPED_TRACE(b.Mots[i].toStdString());
      const int code = b.CodeMot[i];
      if (i >= P) {
        EXPECT_EQ(code, 1);
        EXPECT_FALSE(b.Mots.first(P).contains(b.Mots[i]));
        continue;
      }
      if (estUneMarque(b.Mots[i])) {
        EXPECT_EQ(code, -1) << "a mark is given";
      } else {
        EXPECT_FALSE(b.Mots[i].contains(QRegularExpression("[.,;:!?*]"))) << "a mark is a word";
      }
      switch (texte::rôle(code)) {
      case Rôle::Donné:
        break;
      case Rôle::ÀÉcrire:
        EXPECT_TRUE(code == -10 || kGrilles.count(code)) << code;
        break;
      case Rôle::Intrus:
        ADD_FAILURE() << "a word of the text coded as a decoy";
        break;
      case Rôle::ÀPlacer:
        EXPECT_TRUE(code == i + 10 || (code > 100 && code / 10 - 10 <= i)) << code;
        EXPECT_TRUE(texte::convient(b, i, i)) << code;
        break;
      }
    }
  }
}

// A label fits exactly the gaps to place whose word reads like its own: no
// pupil loses a credit for an article put in its twin's place.
TEST_F(TextesDeRizudarodaru, WordsThatReadTheSameFitEachOthersGaps) {
  for (int n = 1; n <= kTextes; ++n) {
    SCOPED_TRACE(n);
    const BlocTexte b = bloc(n);
    const auto àPlacer = [&](int i) { return texte::rôle(b.CodeMot[i]) == Rôle::ÀPlacer; };
    for (int w = 0; w < b.P(); ++w)
      for (int g = 0; g < b.P(); ++g) {
        if (àPlacer(w) && àPlacer(g)) {
          EXPECT_EQ(texte::convient(b, w, g), b.Mots[w] == b.Mots[g])
              << b.Mots[w].toStdString() << " on the gap of " << b.Mots[g].toStdString();
        }
      }
  }
}

TEST_F(TextesDeRizudarodaru, EveryTextCountsItsWordsToFindAndCanBeFinished) {
  for (int n = 1; n <= kTextes; ++n) {
    SCOPED_TRACE(n);
    const BlocTexte b = bloc(n);
    int àTrouver = 0;
    for (int i = 0; i < b.P(); ++i)
      àTrouver += b.CodeMot[i] <= -10 || b.CodeMot[i] >= 10;
    EXPECT_EQ(b.NbATrouver, àTrouver);
    EXPECT_GE(b.NbCrédits, 3);
    EXPECT_LE(b.NbCrédits, 12);
    if (n <= 4) {
      EXPECT_EQ(b.NiveauTexte, 1) << "the series starts with texts alone";
    }
    if (b.NiveauTexte > 1) {
      EXPECT_LE(b.P(), texte::kMotsJeu2);
    }
  }
}

// The lines of the upper copy, one line height apart; the words of a line
// side by side with a space between them.
TEST_F(TextesDeRizudarodaru, WordsStandOnTheirLinesWithoutOverlapping) {
  for (int n = 1; n <= kTextes; ++n) {
    SCOPED_TRACE(n);
    const BlocTexte b = bloc(n);
    EXPECT_EQ(b.HauteurLigne, kHauteurLigne);
    EXPECT_GE(b.NbLignes, 2);
    EXPECT_LE(b.NbLignes, 5);
    std::set<int> lignes;
    for (int i = 0; i < b.P(); ++i) {
      EXPECT_EQ(b.YMot[i] % b.HauteurLigne, 0) << i;
      EXPECT_LT(b.YMot[i], b.NbLignes * b.HauteurLigne) << i;
      lignes.insert(b.YMot[i]);
      for (int k = 0; k < i; ++k)
        EXPECT_FALSE(b.imageMot(i).adjusted(-1, 0, 1, 0).intersects(b.imageMot(k)))
            << b.Mots[k].toStdString() << " and " << b.Mots[i].toStdString();
    }
    EXPECT_EQ(int(lignes.size()), b.NbLignes) << "every line holds words";
  }
}

// Each coded word can be decoded with the grids that its text lists, and
// only those.
TEST_F(TextesDeRizudarodaru, CodedWordsListTheirGrids) {
  int toutesLesGrilles = 0, uneGrille = 0;
  for (int n = 1; n <= kTextes; ++n) {
    SCOPED_TRACE(n);
    const BlocTexte b = bloc(n);
    std::set<int> attendues, listées;
    for (int i = 0; i < b.P(); ++i)
      if (kGrilles.count(b.CodeMot[i])) {
        EXPECT_TRUE(QRegularExpression("^[a-z]+$").match(b.Mots[i]).hasMatch())
            << b.Mots[i].toStdString();
        attendues.insert(b.CodeMot[i]);
      }
    for (const QRect& r : b.CadreGrille) {
      const auto g = std::find_if(kGrilles.begin(), kGrilles.end(),
                                  [&](const auto& grille) { return grille.second == r; });
      if (g == kGrilles.end())
        ADD_FAILURE() << r.x() << ", " << r.y() << " is no grid";
      else
        EXPECT_TRUE(listées.insert(g->first).second) << "a grid listed twice";
    }
    EXPECT_EQ(listées, attendues);
    if (!b.CadreGrille.empty()) {
      EXPECT_EQ(b.FichierGrilles, kFichierGrilles);
    }
    toutesLesGrilles += b.CadreGrille.size() == kGrilles.size();
    uneGrille += b.CadreGrille.size() == 1;
  }
  EXPECT_GE(toutesLesGrilles, 1);
  EXPECT_GE(uneGrille, 2);
}

// Given words already have the title's colour and size, no word starts in
// the labels' back colour where it could not be seen, every size lies
// within the cycle the clicks run through, and some word still needs a
// click.
TEST_F(TextesDeRizudarodaru, SecondStageStartsUnsolvedAndCanBeSolved) {
  for (int n = 1; n <= kTextes; ++n) {
    SCOPED_TRACE(n);
    const BlocTexte b = bloc(n);
    if (b.NiveauTexte == 1)
      continue;
    const bool couleurs = b.NiveauTexte != 3, tailles = b.NiveauTexte != 2;
    if (couleurs) {
      EXPECT_NE(b.CouleurFond, b.CouleurTitre);
    }
    bool résolu = true;
    for (int i = 0; i < b.P(); ++i) {
      SCOPED_TRACE(b.Mots[i].toStdString());
      if (couleurs) {
        EXPECT_NE(b.CouleurMot[i], b.CouleurFond);
        résolu = résolu && b.CouleurMot[i] == b.CouleurTitre;
      }
      if (tailles) {
        EXPECT_GT(b.TailleMot[i], -20);
        EXPECT_LE(b.TailleMot[i], 20);
        résolu = résolu && b.TailleMot[i] == 0;
      }
      if (b.CodeMot[i] == -1 && couleurs) {
        EXPECT_EQ(b.CouleurMot[i], b.CouleurTitre);
      }
      if (b.CodeMot[i] == -1 && tailles) {
        EXPECT_EQ(b.TailleMot[i], 0);
      }
    }
    EXPECT_FALSE(résolu);
  }
}

// The word list holds the words of the texts, each once: every word a pupil
// types or places can be looked up there.
TEST_F(TextesDeRizudarodaru, WordListHoldsEveryWordOfTheTextsOnce) {
  const QStringList lexique = lisLexique(fichier());
  const QSet<QString> mots(lexique.begin(), lexique.end());
  EXPECT_EQ(mots.size(), lexique.size()) << "a word listed twice";
  QSet<QString> desTextes;
  for (int n = 1; n <= kTextes; ++n) {
    const BlocTexte b = bloc(n);
    for (const QString& mot : b.Mots.first(b.P()))
      if (!estUneMarque(mot))
        desTextes.insert(mot);
  }
  EXPECT_EQ(QStringList((mots - desTextes).values()).join(", ").toStdString(), "")
      << "listed, and in no text";
  EXPECT_EQ(QStringList((desTextes - mots).values()).join(", ").toStdString(), "")
      << "in a text, and not listed";
}

TEST_F(TextesDeRizudarodaru, AreSpeltAsTheFrenchDictionarySpellsThem) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell and its French dictionary are not installed";
  QStringList mots;
  for (int n = 1; n <= kTextes; ++n)
    mots << bloc(n).Mots;
  const QStringList inconnus =
      testing_support::misspeltFrenchWords(mots, {"Léo", "Zoé", "Hugo", "Lina", "Tom"});
  EXPECT_TRUE(inconnus.isEmpty()) << inconnus.join(", ").toStdString();
}

// A text picture holds both copies and the illustration under them; a given
// word shows in its gap as in the text, a word to find does not.
TEST_F(TextesDeRizudarodaru, TextPicturesHoldEveryRectangleOfTheirBlock) {
  for (int n = 1; n <= kTextes; ++n) {
    SCOPED_TRACE(n);
    const BlocTexte b = bloc(n);
    const QImage image(QStringLiteral(SUITE_DIR "/") + b.FichierTexte, "BMP");
    ASSERT_FALSE(image.isNull()) << b.FichierTexte.toStdString();
    const QRect page = image.rect();
    for (int i = 0; i < b.P(); ++i) {
      SCOPED_TRACE(b.Mots[i].toStdString());
      ASSERT_TRUE(page.contains(b.imageMot(i)));
      ASSERT_TRUE(page.contains(b.caseMot(i)));
      const bool pareils = image.copy(b.imageMot(i)) == image.copy(b.caseMot(i));
      EXPECT_EQ(pareils, b.CodeMot[i] == -1);
    }
    if (b.TypeIllustration == 2) {
      EXPECT_TRUE(page.contains(b.CadreIllustration));
      EXPECT_GE(b.CadreIllustration.top(), 2 * b.NbLignes * b.HauteurLigne);
    }
  }
}

TEST_F(TextesDeRizudarodaru, GridPictureHoldsEveryGrid) {
  const QImage grilles(QStringLiteral(SUITE_DIR "/") + kFichierGrilles, "BMP");
  ASSERT_FALSE(grilles.isNull());
  for (const auto& [code, grille] : kGrilles)
    EXPECT_TRUE(grilles.rect().contains(grille)) << code;
}

}  // namespace
