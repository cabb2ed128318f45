// The story texts and the lexicon the suite ships, read as the games read
// them from the suite folder.
#include "histoires/decoupe.h"
#include "histoires/lexique.h"
#include "histoires/textes.h"

#include "platform/files.h"
#include "spelling.h"

#include <QSet>
#include <gtest/gtest.h>

namespace histoires {
namespace {

const QString kTextes = QStringLiteral(SUITE_DIR "/datatx.krt");
const QString kLexique = QStringLiteral(SUITE_DIR "/lexique.krt");

QStringList lignes(const QString& chemin) {
  platform::TextFile f(chemin, platform::TextFile::Mode::Input);
  QStringList l;
  while (!f.eof())
    l.append(f.readLine());
  return l;
}

TEST(Données, LesNiveauxEtLeursTextes) {
  const QList<TexteNuméroté> textes = tousLesTextes(kTextes);
  ASSERT_FALSE(textes.isEmpty());
  // A pupil's result item starts with 200 marks, one character per text, so a 201st text would
  // have no mark of its own.
  EXPECT_LE(textes.size(), 200);
  QStringList entêtes;
  for (const QString& l : lignes(kTextes))
    if (l.startsWith(QString::fromUtf8(kMarqueNiveau)))
      entêtes.append(l.mid(3));
  // The headers must follow one another from level 1 without a gap: the first line found is
  // compared with the caption of level 1, the second with that of level 2.
  for (int n = 0; n < entêtes.size(); ++n)
    EXPECT_EQ(entêtes[n], légendeNiveau(n + 1));
  std::map<int, int> parNiveau;
  QSet<QString> titres;
  for (const TexteNuméroté& t : textes) {
    ++parNiveau[t.niveau];
    EXPECT_FALSE(titres.contains(t.titre)) << t.titre.toStdString();
    titres.insert(t.titre);
  }
  for (const auto& [niveau, nombre] : parNiveau)
    EXPECT_EQ(nombre, 20) << "niveau " << niveau;
}

TEST(Données, ChaqueTexteEstJouable) {
  for (const TexteNuméroté& t : tousLesTextes(kTextes)) {
    SCOPED_TRACE(t.titre.toStdString());
    const Texte& x = t.texte;
    const Découpage jeu = DécoupePh(x.TexteJeu);
    const Découpage lexique = DécoupePh(x.TexteLexique);
    // The two versions are read in parallel: the headword of token i is token i of TexteLexique.
    // One token more or less would shift the definitions of the words after it.
    EXPECT_EQ(jeu.NbMotsTexte, lexique.NbMotsTexte);
    EXPECT_LE(jeu.NbMotsTexte, 200);
    // A last word without a mark is lost by the cutting. "Le chat dort" gives 2 tokens, but 5 once
    // " fin." is added, where 2 + 2 = 4 is expected.
    EXPECT_TRUE(QStringLiteral(".!?").contains(x.TexteJeu.back()));
    // Every character of the text reaches a token: nothing after the last mark.
    EXPECT_EQ(DécoupePh(x.TexteJeu + QStringLiteral(" fin.")).NbMotsTexte, jeu.NbMotsTexte + 2);
    EXPECT_FALSE(x.TextePrésentation.isEmpty());
    EXPECT_GE(x.MotsTrav.size(), 4);
    EXPECT_LE(x.MotsTrav.size(), 10);
    EXPECT_GE(x.NbATrouver, 1);
    EXPECT_LE(x.NbATrouver, x.MotsTrav.size());
    EXPECT_GE(x.DuréeTrav, 20);
    EXPECT_LE(x.DuréeTrav, 100);
    EXPECT_GE(x.VitesseTrav, 1);
    EXPECT_LE(x.VitesseTrav, 10);
    EXPECT_GT(x.CréditsTx, 0);
    EXPECT_LE(x.CréditsTx, 99);
    EXPECT_GT(x.TempsLecture, 0);
    qsizetype avant = 0;
    // A crossing word must stand once in the text, in the same case, and the words must come in
    // reading order. In "Le chat dort sur le lit." the words chat, dort, lit are found at 1, 2 and
    // 5, counted from 0 once the empty slot is cut off.
    for (const QString& m : x.MotsTrav) {
      const QStringList jetons = jeu.MotsTexte.mid(1);
      EXPECT_EQ(jetons.count(m), 1) << m.toStdString();
      const qsizetype p = jetons.indexOf(m);
      EXPECT_GE(p, avant) << m.toStdString();
      avant = p;
    }
  }
}

TEST(Données, LesNiveauxVontDesTextesCourtsAuxLongs) {
  std::map<int, std::pair<int, int>> bornes;   // shortest and longest of each level
  for (const TexteNuméroté& t : tousLesTextes(kTextes)) {
    const int n = DécoupePh(t.texte.TexteJeu).NbMotsTexte;
    // The first text of a level sets both bounds to its own count; the later ones can only widen
    // them.
    auto [it, nouveau] = bornes.try_emplace(t.niveau, n, n);
    it->second = {std::min(it->second.first, n), std::max(it->second.second, n)};
  }
  // Both ends are included, so a text of 45 tokens suits level 1 as well as level 2. A level
  // outside 1 to 4 fails the test through the exception that at() throws.
  const std::map<int, std::pair<int, int>> attendues{{1, {20, 45}}, {2, {45, 80}}, {3, {80, 120}}, {4, {120, 170}}};
  for (const auto& [niveau, b] : bornes) {
    EXPECT_GE(b.first, attendues.at(niveau).first) << niveau;
    EXPECT_LE(b.second, attendues.at(niveau).second) << niveau;
  }
}

TEST(Données, ChaqueMotDuLexiqueASaDéfinition) {
  const QStringList lex = lignes(kLexique);
  // Headwords and definitions alternate, one line each. The even count is asserted because the
  // loop below reads lex[i + 1].
  ASSERT_EQ(lex.size() % 2, 0);
  QSet<QString> entrées;
  for (qsizetype i = 0; i < lex.size(); i += 2) {
    entrées.insert(lex[i].mid(1).trimmed());
    // A definition never reads as a headword (the reader tests every line).
    EXPECT_GT(lex[i + 1].size(), 10) << lex[i].toStdString();
  }
  for (const TexteNuméroté& t : tousLesTextes(kTextes)) {
    const Découpage d = DécoupePh(t.texte.TexteLexique);
    // Punctuation tokens are looked up too, so the lexicon needs entries for the marks; trimming
    // turns " :" into ":".
    for (int i = 1; i <= d.NbMotsTexte; ++i) {
      const QString h = d.MotsTexte[i].trimmed();
      EXPECT_TRUE(entrées.contains(h)) << t.titre.toStdString() << ": " << h.toStdString();
      EXPECT_TRUE(définition(kLexique, h).has_value()) << h.toStdString();
    }
  }
}

TEST(Données, LOrthographeDesTextesEtDesDéfinitions) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "no French dictionary";
  QStringList textes;
  // TexteLexique is left out: it holds headwords in place of the inflected words, not sentences to
  // be read.
  for (const TexteNuméroté& t : tousLesTextes(kTextes))
    textes << t.titre << t.texte.TexteJeu << t.texte.TextePrésentation;
  const QStringList lex = lignes(kLexique);
  for (qsizetype i = 1; i < lex.size(); i += 2)
    textes << lex[i];
  // The children's and the animals' names of the stories.
  const QStringList noms{"Léa", "Filou", "Hugo", "Lina", "Nina", "Zoé", "Léo", "Lou", "Pompon", "Rex"};
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes, noms), QStringList{});
}

} // namespace
} // namespace histoires
