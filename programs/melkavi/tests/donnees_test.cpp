// The content validator: the files the course ships (as the build converts
// them into the suite folder) against the rules its readers rely on, and
// the spelling of every text a pupil reads. The blocks' rules come with
// their exercise forms: each adds its kind to blocsVérifiés().
#include "shell/etat.h"
#include "shell/isole.h"
#include "shell/progression.h"

#include "common/lexique.h"
#include "common/modulesmlk.h"
#include "items/melkavi.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "spelling.h"
#include "validateur.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace melkavi::test {
namespace {

const QString kSuite = QStringLiteral(SUITE_DIR);
QString livré(const QString& nom) { return kSuite + u'/' + nom; }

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

// The riddles and the clues: each answer a module word of the list the
// pupil clicks in (the clues' answers distinct), each text there.
void réponsesDansLaListe(platform::TextFile& f, const common::modules::Section& s, bool indices) {
  const int n = f.readInteger16();
  EXPECT_GE(n, 1);
  QStringList réponses;
  for (int i = 0; i < n; ++i) {
    réponses << f.readItem();
    EXPECT_TRUE(s.MotsModule.contains(réponses.back())) << réponses.back().toStdString();
    const QString premier = indices ? f.readItem() : f.readLine();
    const QString second = f.readLine();
    EXPECT_FALSE(premier.trimmed().isEmpty() || second.trimmed().isEmpty()) << réponses.back().toStdString();
    if (!indices) {
      EXPECT_TRUE(!second.isEmpty() && second.front().isUpper()) << second.toStdString();
    }
  }
  if (indices) {
    EXPECT_EQ(QSet<QString>(réponses.begin(), réponses.end()).size(), réponses.size());
  }
}

// The caterpillar's run rebuilt from its words: each shared box holds the
// last letter of one word and the first of the next.
void chenilleSeSépare(platform::TextFile& f, const common::modules::Section& s) {
  const int n = f.readInteger16();
  EXPECT_GE(n, 2);
  QString run;
  QStringList mots;
  for (int i = 0; i < n; ++i) {
    mots << f.readItem();
    EXPECT_TRUE(s.MotsModule.contains(mots.back())) << mots.back().toStdString();
    run += mots.back().chopped(1);
  }
  run += mots.back().right(1);
  qsizetype début = 0;
  for (const QString& mot : mots) {
    EXPECT_EQ(run.mid(début, mot.size()), mot);
    début += mot.size() - 1;
  }
  EXPECT_LE(run.size(), 37);   // the boxes keep their width
}

// The word search's grid filled from its block: every word reads back from
// its cells, inside the grid, none written over by another.
void grilleTientSesMots(platform::TextFile& f, const common::modules::Section& s) {
  const int colonnes = f.readInteger16(), rangées = f.readInteger16(), n = f.readInteger16();
  struct Mot {
    QString mot;
    int sens, début;
  };
  std::vector<Mot> mots;
  QString grille(colonnes * rangées, u'.');
  for (int i = 0; i < n; ++i) {
    Mot m{f.readItem(), f.readInteger16(), f.readInteger16()};
    EXPECT_TRUE(s.MotsModule.contains(m.mot)) << m.mot.toStdString();
    const int pas = m.sens == 1 ? 1 : colonnes;
    const int fin = m.début + int(m.mot.size() - 1) * pas;
    ASSERT_TRUE(m.sens == 1 ? fin / colonnes == m.début / colonnes : fin < colonnes * rangées) << m.mot.toStdString();
    for (int j = 0; j < m.mot.size(); ++j)
      grille[m.début + j * pas] = m.mot[j];
    mots.push_back(m);
  }
  std::set<std::pair<int, int>> départs;
  std::set<QString> distincts;
  for (const Mot& m : mots) {
    QString lu;
    for (int j = 0; j < m.mot.size(); ++j)
      lu += grille[m.début + j * (m.sens == 1 ? 1 : colonnes)];
    EXPECT_EQ(lu, m.mot);
    EXPECT_TRUE(départs.insert({m.début, m.sens}).second) << m.mot.toStdString();
    EXPECT_TRUE(distincts.insert(m.mot).second) << m.mot.toStdString();
  }
}

const bool kJeuxDeMots = [] {
  blocsVérifiés()[13] = [](platform::TextFile& f, const common::modules::Section& s) {
    réponsesDansLaListe(f, s, false);
  };
  blocsVérifiés()[18] = [](platform::TextFile& f, const common::modules::Section& s) {
    réponsesDansLaListe(f, s, true);
  };
  blocsVérifiés()[15] = chenilleSeSépare;
  blocsVérifiés()[16] = grilleTientSesMots;
  return true;
}();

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

TEST(Contenu, LeSystème) {
  EXPECT_EQ(lignes("systeme.mlk"),
            QStringList({" 3 ", "N", "J", "W", "T", " 0 ", " 0 ", "Septembre 2000", " 130 "}));
  EXPECT_EQ(common::modules::litTitres(livré("titres.mlk")), lignes("titres.mlk"));
}

TEST(Contenu, LeValidateurAccepteCeQuiEstLivré) {
  EXPECT_EQ(validateur::défauts(kSuite), QStringList());
}

// The demonstration's steps, and each step's block by its kind's rules.
TEST(Contenu, LesÉtapes) {
  const auto liste = modules();
  ASSERT_FALSE(liste.empty());
  EXPECT_EQ(liste.front().s.ListeJeux, kÉtapesDémo);
  for (const Module& m : liste) {
    SCOPED_TRACE(QStringLiteral("module %1").arg(m.n).toStdString());
    for (qsizetype i = 0; i < m.s.ListeJeux.size(); ++i) {
      const auto règle = blocsVérifiés().find(m.s.ListeJeux[i]);
      if (règle == blocsVérifiés().end())
        continue;
      auto f = common::modules::ouvreBloc(livré(m.fichier), common::modules::enTête(m.n),
                                          common::modules::ligneBloc(int(i + 1)));
      ASSERT_TRUE(f) << "no block for step " << i + 1;
      règle->second(*f, m.s);
    }
  }
}

// The validator's verdict above holds the rules of the whole course. What
// it does not see: the exercises the dispatcher plays, step by step,
// against the item's counts.
TEST(Contenu, LeCoursEntier) {
  std::map<QString, int> isolés;
  for (const Module& m : modules())
    if (m.n != 0)
      for (int16_t k : m.s.ListeJeux)
        if (kIsolables.count(k))
          ++isolés[kIsolables.at(k)];
  for (const auto& e : items::melkavi::kExercicesIsolés)
    EXPECT_EQ(isolés[QString::fromLatin1(e.code)], e.nbModules) << e.code;
}

// Each isolated exercise lists module 0 and then its modules; the flag that
// finishing the k-th one sets lies in that exercise's run of the item.
TEST(Contenu, LesExercicesIsolésDuCours) {
  const QString avant = QDir::currentPath();
  QDir::setCurrent(kSuite);
  réinitialiseÉtat();
  Etat& e = état();
  const QString item = items::melkavi::isoléParDéfaut();
  const auto& liste = items::melkavi::kExercicesIsolés;
  for (size_t i = 0; i < std::size(liste); ++i) {
    QString code = QString::fromLatin1(liste[i].code);
    SCOPED_TRACE(liste[i].code);
    ChercheExIsolé(e, code);
    ASSERT_EQ(e.ModulesExIsolé.size(), liste[i].nbModules + 1);
    EXPECT_EQ(e.ModulesExIsolé.front(), "$Modul0");
    const int lettre = items::melkavi::positionIsolé(item, code);
    const int suivante = i + 1 < std::size(liste) ? int(item.indexOf(QLatin1Char(liste[i + 1].lettre))) + 1
                                                  : int(item.size()) + 1;
    for (int k = 1; k <= e.DernierExIsolé(); ++k) {
      const int position = lettre + k + 3;
      EXPECT_TRUE(position > lettre + 3 && position < suivante && item[position - 1] == u'0') << k;
    }
  }
  réinitialiseÉtat();
  QDir::setCurrent(avant);
}

// The names the texts of the last modules cite, and a plumber's word the
// dictionary lacks.
const QStringList kNomsEtMotsRares = {
    "Amundsen", "Arachné", "Argo",   "Armstrong", "Blériot", "Chiron",   "Fleming",  "Gagarine", "Komodo",
    "Laennec",  "Lerne",   "Marconi", "Nemo",     "Pesquet", "Renart",   "Wei",      "West",     "d'Apollo",
    "Zamenhof", "mousseur"};

TEST(Contenu, LOrthographeDeToutCeQuiEstLivré) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell and its French dictionary are not installed";
  QStringList textes = lignes("titres.mlk");
  for (const Module& m : modules())
    textes << m.s.TitreModule << m.s.lignesTexte << m.s.MotsModule;
  for (int n = 1; n <= 4; ++n)
    for (const QString& l : lignes(common::lexique::nomFichier(n)).mid(1))
      textes << (l.startsWith(u'$') || l.startsWith(u'£') || l.startsWith(u'#') ? l.mid(1) : QString());
  for (const QString& l : lignes(QString::fromUtf8("txt_améliorés.mlk")))
    textes << (l.startsWith(u'$') ? l.mid(1) : l);
  const QStringList desBlocs = validateur::textesDesBlocs(QStringLiteral(SUITE_DIR));
  EXPECT_FALSE(desBlocs.isEmpty());   // the difficulties and the last letters' hints
  textes << desBlocs;
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes, kNomsEtMotsRares), QStringList());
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
