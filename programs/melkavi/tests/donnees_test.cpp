// The content validator: the files the course ships (as the build converts
// them into the suite folder) against the rules its readers rely on, and
// the spelling of every text a pupil reads. The blocks' rules come with
// their exercise forms: each adds its kind to blocsVérifiés().
#include "shell/presentemots.h"
#include "shell/progression.h"

#include "common/lexique.h"
#include "common/modulesmlk.h"
#include "items/melkavi.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "spelling.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace melkavi::test {
namespace {

const QString kSuite = QStringLiteral(SUITE_DIR);
QString livré(const QString& nom) { return kSuite + u'/' + nom; }

const std::set<int> kRévisions = {10, 20, 30, 40, 50, 60, 90};
const QVector<int16_t> kÉtapesDémo = {1,  19, 12, 6,  7,  4,  17, 8,  24, 28, 20, 23, 27, 26, 29,
                                      10, 15, 16, 14, 5,  11, 3,  13, 25, 18, 31, 21, 22, 30};
// The kinds that carry an isolated exercise's label line before their block.
const std::map<int16_t, QString> kIsolables = {{5, "CASCADE"},      {8, "CHUTE MOTS"},  {16, "CHERCHE MOTS"},
                                               {20, "MOT EXPLOSE"}, {21, "MOT COMMUN"}, {24, "CONFETTI"},
                                               {27, "PHONETIC"},    {30, "DE PH EN PH"}, {31, "CORRECTO"}};

// The rules of each kind's block: the block's file opened just past its
// "$jeu" line; failures through gtest.
using RègleDeBloc = std::function<void(platform::TextFile&, const common::modules::Section&)>;
std::map<int16_t, RègleDeBloc>& blocsVérifiés() {
  static std::map<int16_t, RègleDeBloc> règles;
  return règles;
}

QStringList lignes(const QString& nom) {
  platform::TextFile f(livré(nom), platform::TextFile::Mode::Input);
  QStringList l;
  while (!f.eof())
    l << f.readLine();
  return l;
}

struct Module {
  int n;
  QString fichier;
  common::modules::Section s;
};

// Every section of the four module files, in file order.
std::vector<Module> modules() {
  std::vector<Module> liste;
  for (int16_t f = 1; f <= 4; ++f) {
    const QString nom = common::modules::nomFichier(f);
    if (!QFile::exists(livré(nom)))
      continue;
    for (const QString& ligne : lignes(nom))
      if (ligne.startsWith("$Modul")) {
        const int n = ligne.mid(6).toInt();
        auto s = common::modules::litSection(livré(nom), ligne);
        EXPECT_TRUE(s) << ligne.toStdString();
        if (s)
          liste.push_back({n, nom, *s});
      }
  }
  return liste;
}

QString sansAccents(const QString& mot) {
  QString r;
  for (QChar c : mot.normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing)
      r += c;
  return r;
}

TEST(Contenu, SystèmeEtTitres) {
  EXPECT_EQ(lignes("systeme.mlk"),
            QStringList({" 3 ", "N", "J", "W", "T", " 0 ", " 0 ", "Septembre 2000", " 130 "}));
  const QStringList titres = lignes("titres.mlk");
  ASSERT_EQ(titres.size(), 130);
  EXPECT_EQ(common::modules::litTitres(livré("titres.mlk")), titres);
  for (int n = 1; n <= 130; ++n) {
    const QString& t = titres[n - 1];
    EXPECT_FALSE(t.contains(u',') || t.contains(u'"') || t.trimmed() != t || t.isEmpty()) << n;
    EXPECT_EQ(t.startsWith(QString::fromUtf8("Révis")), kRévisions.count(n) == 1) << n;
  }
}

TEST(Contenu, LesModules) {
  const QStringList titres = lignes("titres.mlk");
  const auto liste = modules();
  ASSERT_FALSE(liste.empty());
  EXPECT_EQ(liste.front().n, 0);
  int précédent = -1;
  for (const Module& m : liste) {
    SCOPED_TRACE(QStringLiteral("module %1").arg(m.n).toStdString());
    const auto& s = m.s;
    EXPECT_GT(m.n, précédent);
    précédent = m.n;
    EXPECT_EQ(m.fichier, common::modules::nomFichier(common::modules::numéroFichier(m.n)));
    if (m.n >= 1) {
      EXPECT_EQ(s.TitreModule, titres.value(m.n - 1));
    }
    const bool révision = kRévisions.count(m.n) == 1;
    EXPECT_EQ(s.TypeModule, révision ? 1 : 0);
    if (!révision && m.n != 0) {
      EXPECT_GE(s.MotsModule.size(), 30);
      EXPECT_LE(s.MotsModule.size(), 40);
    }
    EXPECT_EQ(QSet<QString>(s.MotsModule.begin(), s.MotsModule.end()).size(), s.MotsModule.size());
    EXPECT_TRUE(s.DessinModule == "pas de dessin" || QRegularExpression("^imag\\d\\d\\.mlk$").match(s.DessinModule).hasMatch());
    ASSERT_GE(s.ListeJeux.size(), 1);
    ASSERT_LE(s.ListeJeux.size(), 30);
    if (m.n == 0) {
      EXPECT_EQ(s.ListeJeux, kÉtapesDémo);
    }
    std::set<int16_t> isolés;
    for (qsizetype i = 0; i < s.ListeJeux.size(); ++i) {
      const int16_t k = s.ListeJeux[i];
      EXPECT_TRUE(k >= 1 && k <= 31);
      if (k == 10 && m.n != 0) {   // the demonstration shows the recapitulation at its step 16
        EXPECT_TRUE(!révision && i == s.ListeJeux.size() - 1);
      }
      if (m.n != 0 && kIsolables.count(k)) {
        EXPECT_TRUE(isolés.insert(k).second) << "kind " << k << " twice";
      }
      const auto règle = blocsVérifiés().find(k);
      if (règle != blocsVérifiés().end()) {
        auto f = common::modules::ouvreBloc(livré(m.fichier), common::modules::enTête(m.n),
                                            common::modules::ligneBloc(int(i + 1)));
        ASSERT_TRUE(f) << "no block for step " << i + 1;
        règle->second(*f, s);
      }
    }
    // The green words: module words, in the text's order, each inside one word of it.
    const QStringList mots = motsDuTexte(s.lignesTexte.join(QString()));
    qsizetype t = 0;
    for (const QString& vert : s.MotsVerts) {
      EXPECT_TRUE(s.MotsModule.contains(vert)) << vert.toStdString();
      while (t < mots.size() && !mots[t].contains(vert))
        ++t;
      EXPECT_LT(t, mots.size()) << "green word not in the text in order: " << vert.toStdString();
      ++t;
    }
    if (révision) {
      EXPECT_TRUE(s.lignesTexte.isEmpty() && s.MotsVerts.isEmpty());
    }
  }
}

TEST(Contenu, LeLexique) {
  std::map<QString, QString> moduleDuMot;   // every word once in the whole lexicon
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(common::lexique::nomFichier(n).toStdString());
    const QStringList l = lignes(common::lexique::nomFichier(n));
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.first(), QStringLiteral("LEXIQUE%1").arg(n));
    ASSERT_EQ((l.size() - 1) % 4, 0);
    QString avant;
    for (qsizetype i = 1; i < l.size(); i += 4) {
      const QString mot = l[i].mid(1);
      SCOPED_TRACE(mot.toStdString());
      for (int j = 0; j < 4; ++j)
        EXPECT_FALSE(l[i + j].contains(u',') || l[i + j].contains(u'"'));
      EXPECT_TRUE(l[i].startsWith(u'$'));
      EXPECT_EQ(mot, mot.toLower());
      EXPECT_EQ(common::lexique::numéroFichier(mot, 0), n);
      EXPECT_TRUE(QRegularExpression("^\\d+/$").match(l[i + 1]).hasMatch());
      EXPECT_TRUE(l[i + 2].startsWith(QStringLiteral("£") + mot + QStringLiteral(" : ")));
      const QString exemple = l[i + 3];
      EXPECT_TRUE(exemple.startsWith(u'#'));
      EXPECT_TRUE(exemple.endsWith(u'.') || exemple.endsWith(u'!') || exemple.endsWith(u'?'));
      const qsizetype où = exemple.indexOf(mot);
      EXPECT_GE(où, 1) << "the example lacks the word";
      if (où >= 1) {
        const QChar avantMot = exemple.at(où - 1), aprèsMot = où + mot.size() < exemple.size() ? exemple.at(où + mot.size()) : QChar(u' ');
        EXPECT_FALSE(avantMot.isLetter() || aprèsMot.isLetter()) << "not a whole word at its first occurrence";
      }
      const auto clé = [](const QString& m) { return std::make_pair(sansAccents(m), m); };
      if (!avant.isEmpty()) {
        EXPECT_LT(clé(avant), clé(mot));
      }
      avant = mot;
      EXPECT_TRUE(moduleDuMot.emplace(mot, l[i + 1]).second) << "twice in the lexicon";
    }
  }
  for (const Module& m : modules())
    for (const QString& mot : m.s.MotsModule) {
      const auto it = moduleDuMot.find(mot);
      ASSERT_NE(it, moduleDuMot.end()) << mot.toStdString() << " (module " << m.n << ") not in the lexicon";
      if (m.n != 0 && kRévisions.count(m.n) == 0) {
        EXPECT_EQ(it->second, QString::number(m.n) + u'/') << mot.toStdString();
      }
    }
}

// Rules of the whole course, once its 130 modules are shipped.
TEST(Contenu, LeCoursEntier) {
  const auto liste = modules();
  if (liste.size() < 131)
    GTEST_SKIP() << "the course's modules are not all shipped yet";
  std::map<QString, int> isolés;
  for (const Module& m : liste)
    if (m.n != 0)
      for (int16_t k : m.s.ListeJeux)
        if (kIsolables.count(k))
          ++isolés[kIsolables.at(k)];
  for (const auto& e : items::melkavi::kExercicesIsolés)
    EXPECT_EQ(isolés[QString::fromLatin1(e.code)], e.nbModules) << e.code;
  for (int n = 1; n <= 4; ++n) {
    std::set<qsizetype> longueurs;
    const QStringList l = lignes(common::lexique::nomFichier(n));
    for (qsizetype i = 1; i < l.size(); i += 4)
      longueurs.insert(l[i].size() - 1);
    for (qsizetype longueur = 4; longueur <= 11; ++longueur)
      EXPECT_TRUE(longueurs.count(longueur)) << "no word of " << longueur << " letters in file " << n;
  }
  const QStringList l1 = lignes("lexique1.mlk"), l2 = lignes("lexique2.mlk"), l3 = lignes("lexique3.mlk"),
                    l4 = lignes("lexique4.mlk");
  EXPECT_EQ(l1[l1.size() - 4], "$cyclone");
  EXPECT_EQ(l2[1], "$daigner");
  EXPECT_EQ(l2[l2.size() - 4], "$ivresse");
  EXPECT_EQ(l3[1], "$jadis");
  EXPECT_EQ(l3[l3.size() - 4], "$pyramide");
  EXPECT_EQ(l4[1], "$quai");
}

TEST(Contenu, LOrthographeDeToutCeQuiEstLivré) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell and its French dictionary are not installed";
  QStringList textes = lignes("titres.mlk");
  for (const Module& m : modules())
    textes << m.s.TitreModule << m.s.lignesTexte << m.s.MotsModule;
  for (int n = 1; n <= 4; ++n)
    for (const QString& l : lignes(common::lexique::nomFichier(n)).mid(1))
      textes << (l.startsWith(u'$') || l.startsWith(u'£') || l.startsWith(u'#') ? l.mid(1) : QString());
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes), QStringList());
}

} // namespace
} // namespace melkavi::test

namespace melkavi::test {
namespace {

TEST(Contenu, LesInformations) {
  const QStringList l = lignes("infos.mlk");
  EXPECT_GE(l.size(), 18);
  EXPECT_LE(l.size(), 26);
  EXPECT_EQ(l.first(), "MELKAVI : apprendre l'orthographe des mots, module après module.");
  // The class levels are written as schools write them.
  if (testing_support::frenchSpellingAvailable()) {
    EXPECT_EQ(testing_support::misspeltFrenchWords(l, {"Melkavi", "6ème", "CM2-6ème"}), QStringList());
  }
}

TEST(Contenu, LaCaseInfosDeImage01) {
  const QImage cellule = platform::LoadPicturePart(livré("image01.mlk"), 45, 1395, 1215, 1080);
  ASSERT_FALSE(cellule.isNull());
  EXPECT_EQ(cellule.size(), QSize(81, 72));
  EXPECT_NE(cellule.pixelColor(2, 2), cellule.pixelColor(40, 36));   // drawn, not blank
}

} // namespace
} // namespace melkavi::test
