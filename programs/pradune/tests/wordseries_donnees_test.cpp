// The shipped items of the word-and-text series: every block read with the
// game's own reader from the file the build ships, one valid nature code per
// token (the marks coded as marks and nothing else), placements and helps
// within the text, every mask's word found in one place only, and every
// text a pupil reads spelt as the French dictionary spells it.
#include "wordseries/motsentas.h"
#include "wordseries/motsfacetrous.h"

#include "common/routines.h"
#include "donnees_livrees.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace pradune;

namespace {

constexpr int kItems = 35;

class DonnéesDesTextes : public testing::Test {
protected:
  // The source as the build ships it, in Windows-1252, in a folder of the test.
  static void SetUpTestSuite() {
    dossier_ = new QTemporaryDir;
    test::livre(QStringLiteral("dataPraduneSuite.pdn"), *dossier_);
  }
  static void TearDownTestSuite() { delete dossier_; }
  void SetUp() override {
    ancien_ = QDir::currentPath();
    QDir::setCurrent(dossier_->path());
  }
  void TearDown() override { QDir::setCurrent(ancien_); }

  static inline QTemporaryDir* dossier_ = nullptr;
  QString ancien_;
};

TEST_F(DonnéesDesTextes, EveryHeapedTextHasOneValidNatureCodePerToken) {
  const QRegularExpression marque(QStringLiteral("^[.,:;?!]$"));
  for (int n = 1; n <= kItems; ++n) {
    SCOPED_TRACE(n);
    const BlocTas b = lisBlocTas(QStringLiteral("dataPraduneSuite.pdn"), n);
    common::DécoupeTexte(b.TexteComplet);
    ASSERT_EQ(common::NbMots, b.natures.size());
    ASSERT_LE(common::NbMots, tas::kMotsMax);
    EXPECT_EQ(b.NPlacer, common::NbMots) << "every token is placed";
    EXPECT_TRUE(b.TexteComplet.endsWith('.') || b.TexteComplet.endsWith('!') ||
                b.TexteComplet.endsWith('?'));
    for (int k = 0; k < common::NbMots; ++k) {
      const QString& jeton = common::TabMots[k + 1];
      const QString& code = b.natures[k];
      EXPECT_TRUE(tas::natureConnue(code)) << code.toStdString();
      EXPECT_EQ(code == QStringLiteral("Pct"), marque.match(jeton).hasMatch())
          << jeton.toStdString() << " " << code.toStdString();
    }
    for (const auto& [position, texte] : b.aides) {
      EXPECT_LT(position, common::NbMots);
      EXPECT_FALSE(texte.isEmpty());
    }
    EXPECT_GT(b.CréditsTexte, 0);
  }
}

// Every position and every way the mask can lie (turned over, and turned a
// quarter at a time when it is square): the word shows in exactly one.
TEST_F(DonnéesDesTextes, EveryGridShowsItsWordUnderTheMaskInExactlyOnePlace) {
  for (int n = 1; n <= kItems; ++n) {
    SCOPED_TRACE(n);
    const BlocTrous b = lisBlocTrous(QStringLiteral("dataPraduneSuite.pdn"), n);
    std::set<QString> motifs{b.MotifCache};
    std::vector<QString> àVoir{b.MotifCache};
    while (!àVoir.empty()) {
      const QString m = àVoir.back();
      àVoir.pop_back();
      QStringList suivants{trous::retourne(m, b.NColCache, b.NLigCache)};
      if (b.NColCache == b.NLigCache)
        suivants << trous::quartDeTour(m, b.NColCache);
      for (const QString& s : suivants)
        if (motifs.insert(s).second)
          àVoir.push_back(s);
    }
    int trouvés = 0;
    for (const QString& m : motifs)
      for (int r = 0; r + b.NLigCache <= b.NLignes; ++r)
        for (int c = 0; c + b.NColCache <= b.NColonnes; ++c)
          trouvés += trous::lettresVues(b, m, r * b.NColonnes + c) == b.MotAttendu;
    EXPECT_EQ(trouvés, 1) << b.MotAttendu.toStdString();
    EXPECT_EQ(b.TypeQuestion, 1);
    EXPECT_FALSE(b.TxtQuestion.isEmpty());
  }
}

TEST_F(DonnéesDesTextes, AreSpeltAsTheFrenchDictionarySpellsThem) {
  const QString hunspell = QStandardPaths::findExecutable("hunspell");
  if (hunspell.isEmpty() || !QFile::exists("/usr/share/hunspell/fr_FR.dic"))
    GTEST_SKIP() << "no French hunspell dictionary on this machine";
  std::set<QString> mots;
  const QRegularExpression séparateurs(QStringLiteral("[^\\p{L}'-]+"));
  for (int n = 1; n <= kItems; ++n) {
    const BlocTas b = lisBlocTas(QStringLiteral("dataPraduneSuite.pdn"), n);
    QStringList textes{b.TexteComplet};
    for (const auto& aide : b.aides)
      textes << aide.second;
    for (const QString& t : textes)
      for (QString mot : t.split(séparateurs, Qt::SkipEmptyParts)) {
        mot.remove(QRegularExpression("^[-']+|[-']+$"));
        if (mot.size() >= 2)
          mots.insert(mot);
      }
  }
  for (int n = 1; n <= kItems; ++n) {
    const BlocTrous b = lisBlocTrous(QStringLiteral("dataPraduneSuite.pdn"), n);
    for (const QString& t : {b.TxtQuestion, b.MotAttendu.toLower()})
      for (QString mot : t.split(séparateurs, Qt::SkipEmptyParts)) {
        mot.remove(QRegularExpression("^[-']+|[-']+$"));
        if (mot.size() >= 2)
          mots.insert(mot);
      }
  }
  QProcess p;
  p.start(hunspell, {"-d", "fr_FR", "-l", "-i", "utf-8"});
  ASSERT_TRUE(p.waitForStarted());
  for (const QString& mot : mots)
    p.write(mot.toUtf8() + "\n");
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished());
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), "");
}

}  // namespace
