// The files the program ships, as the build ships them: every series of
// the catalogue has its block of 20 sentences at least; every sentence line
// splits, holds one "$", ends with a separator, counts its answer's letters
// + 1, carries codes of the catalogue, names a verb of its tense's
// conjugations, and reads right with its answer in place; the conjugations
// are verbiste's; the find-the-tense file feeds every key.
#include "present_fixture.h"

#include "diagnostic.h"
#include "donnees.h"

#include "spelling.h"
#include "trouvetemps/jeu.h"

#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace present::test {
namespace {

class Livrées : public PresentTest {};

// The separators a sentence ends with.
bool finitParSéparateur(const QString& phrase) {
  return !phrase.isEmpty() && QStringLiteral(". ,:;?!").contains(phrase.back());
}

// The sentence as the pupil reads it once the answer is typed.
QString phraseComplète(const LignePhrase& l) {
  QString p = l.Phrase;
  const qsizetype d = p.indexOf(u'$');
  qsizetype fin = d + 1;
  while (fin < p.size() && !QStringLiteral(". ,:;?!").contains(p.at(fin)))
    ++fin;
  return p.replace(d, fin - d, l.Réponse);
}

// No text holds the codes the accented-letter conversion would turn into
// letters.
bool sûr(const QString& t) {
  for (QChar c : t) {
    const auto octet = platform::cp1252Byte(c);
    if (!octet || (*octet >= 129 && *octet <= 151))
      return false;
  }
  return true;
}

TEST_F(Livrées, EverySeriesHasItsBlockAndEverySentenceLineKeepsTheRules) {
  const QStringList codes = CodesDuCatalogue();
  QStringList lues;
  int séries = 0, lignes = 0;
  for (const QString& temps : kTemps) {
    const QStringList titres = ListeSéries(temps);
    for (const QString& t : titres) {
      EXPECT_FALSE(t.contains(u',')) << t.toStdString();
      EXPECT_LE(t.size(), 30) << t.toStdString();
    }
    for (int k = 1; k <= titres.size(); ++k) {
      const Série s = ChargeSérie(kPhrases, temps, k);
      const std::string où = (temps + QString::number(k)).toStdString();
      ++séries;
      EXPECT_GE(s.phrases.size(), 20) << où;
      for (const QString& ligne : s.phrases) {
        ++lignes;
        EXPECT_TRUE(sûr(ligne)) << ligne.toStdString();
        LignePhrase l;
        try {
          l = LitPhrase(ligne, temps);
        } catch (const DonnéesIllisibles& e) {
          ADD_FAILURE() << où << " : " << e.what();
          continue;
        }
        EXPECT_TRUE(finitParSéparateur(l.Phrase)) << ligne.toStdString();
        EXPECT_EQ(l.NbPositions, l.Réponse.size() + 1) << ligne.toStdString();
        for (const QString& c : l.TabCodes)
          EXPECT_TRUE(codes.contains(c)) << ligne.toStdString() << " : " << c.toStdString();
        for (QChar c : l.Réponse)
          EXPECT_TRUE(c == u' ' || (c.unicode() >= 97 && c.unicode() <= 252)) << ligne.toStdString();
        EXPECT_EQ(LitConjugaison(temps, l.VerbeClé).size(), 6) << ligne.toStdString();
        lues << phraseComplète(l);
      }
    }
  }
  EXPECT_GE(séries, 32);
  EXPECT_EQ(lignes, séries * 20);
  if (testing_support::frenchSpellingAvailable())
    EXPECT_EQ(testing_support::misspeltFrenchWords(lues).join(u' ').toStdString(), "");
}

TEST_F(Livrées, TheCatalogueFitsTheItemAndStartsWithTheStartTest) {
  const QStringList présent = ListeSéries(QStringLiteral("PRESENT"));
  ASSERT_GE(présent.size(), 21);
  EXPECT_EQ(présent.first(), QStringLiteral("Test de départ"));
  constexpr int places[] = {30, 15, 15, 20, 20};
  for (int i = 0; i < kNbTemps; ++i)
    EXPECT_LE(ListeSéries(kTemps[std::size_t(i)]).size(), places[i]);
}

// Every form of verbconj.pre in the four simple tenses is verbiste's (its
// first spelling where it gives two), and the present lists the 200 verbs.
TEST_F(Livrées, TheConjugationsAreVerbistes) {
  const QStringList verbes = VerbesÉtudiés();
  EXPECT_EQ(verbes.size(), 200);
  const QString conjugueur = QStandardPaths::findExecutable(QStringLiteral("french-conjugator"));
  if (conjugueur.isEmpty())
    GTEST_SKIP() << "verbiste is not installed";
  QProcess p;
  p.start(conjugueur, {QStringLiteral("--pronouns"), QStringLiteral("--mode=indicative")});
  p.write((verbes.join(u'\n') + u'\n').toUtf8());
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished(60000));
  const QStringList sortie = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
  const std::pair<const char*, const char*> temps[] = {
      {"present", "PRESENT"}, {"future", "FUTUR"}, {"imperfect", "IMPARFAIT"}, {"past", "PASSE SIMPLE"}};
  qsizetype début = 0;
  for (const QString& verbe : verbes) {
    // Each verb's block begins with its present.
    début = sortie.indexOf(QStringLiteral("- indicative present:"), début);
    ASSERT_GE(début, 0) << verbe.toStdString();
    for (const auto& [nom, clé] : temps) {
      const qsizetype i = sortie.indexOf(QStringLiteral("- indicative ") + nom + u':', début);
      ASSERT_GE(i, 0) << verbe.toStdString();
      QStringList formes;
      for (const QString& f : sortie.mid(i + 1, 6))
        formes << f.section(QStringLiteral(", "), 0, 0);
      EXPECT_EQ(LitConjugaison(QString::fromUtf8(clé), verbe).join(u'/').toStdString(),
                formes.join(u'/').toStdString())
          << verbe.toStdString() << " " << nom;
    }
    ++début;
  }
}

TEST_F(Livrées, TheFindTheTenseFileFeedsEveryKey) {
  const QStringList clés = trouvetemps::clésLues();
  EXPECT_EQ(clés.size(), 14);
  for (const QString& clé : clés) {
    const QStringList lignes = trouvetemps::ChargePhrases(QStringLiteral("ostrevi.pre"), clé);
    EXPECT_EQ(lignes.size(), 20) << clé.toStdString();
    for (const QString& l : lignes) {
      const trouvetemps::LignePhrase p = trouvetemps::coupeLigne(l);
      EXPECT_TRUE(p.phrase.contains(QStringLiteral("$ "))) << l.toStdString();
      // The verb is a word of its own as the game cuts the sentence (after
      // an elision, "J'$", it would never show).
      const QStringList mots = trouvetemps::DécoupeTexte(p.phrase, p.forme);
      EXPECT_TRUE(std::any_of(mots.begin(), mots.end(), [](const QString& m) { return m.startsWith(u'$'); }))
          << l.toStdString();
      EXPECT_TRUE(finitParSéparateur(p.phrase)) << l.toStdString();
      EXPECT_FALSE(p.forme.trimmed().isEmpty()) << l.toStdString();
    }
  }
  for (int m = 0; m < trouvetemps::kNbModules; ++m)
    EXPECT_NO_THROW(trouvetemps::listesDuModule(QStringLiteral("ostrevi.pre"), m)) << m;
}

} // namespace
} // namespace present::test
