// The shipped items of the series Fenêtres, RectoVerso, ImagesEtMots and
// Labyrinthe: all 140 read with the games' own readers from the file the
// build ships, the series totals the games show, every rectangle inside a
// picture of its sheet, and every maze solvable with all its letters, its
// reference number of key presses being the least a pupil can make.
#include "pictureseries/dedale.h"
#include "pictureseries/fenetres.h"
#include "pictureseries/imagesetmots.h"
#include "pictureseries/rectoverso.h"

#include "platform/keys.h"
#include "donnees_livrees.h"
#include "sheet_description.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "spelling.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>

using namespace pradune;

namespace {

constexpr int kItems = 35;

class DonnéesDesSéries : public testing::Test {
protected:
  // The source as the build ships it, in Windows-1252, in a folder of the test.
  static void SetUpTestSuite() {
    dossier_ = new QTemporaryDir;
    texte_ = test::livre(QStringLiteral("dataPraduneSuite.pdn"), *dossier_);
  }
  static void TearDownTestSuite() { delete dossier_; }

  static QString fichier() { return dossier_->filePath("dataPraduneSuite.pdn"); }

  // Every cut of the sheet's description, in pixels.
  static QList<QRect> images(const QString& planche) {
    static std::map<QString, QList<QRect>> lues;
    const QString nom = QFileInfo(planche).completeBaseName().toLower();
    if (!lues.count(nom)) {
      const sheets::Parsed p = sheets::readDescription(PICTURES_DIR "/" + nom + ".sheet");
      EXPECT_TRUE(p.errors.isEmpty())
          << nom.toStdString() << ": " << p.errors.join('\n').toStdString();
      QList<QRect> cuts;
      for (const sheets::Picture& picture : p.description.pictures)
        for (const sheets::Cut& c : picture.cuts)
          cuts << QRect(c.twips.topLeft() / 15, c.twips.size() / 15);
      lues[nom] = cuts;
    }
    return lues[nom];
  }

  // The rectangle shows a picture of the sheet, whole.
  static bool dansUneImage(const QString& planche, const QRect& r) {
    for (const QRect& image : images(planche))
      if (image.contains(r))
        return true;
    return false;
  }

  static QTemporaryDir* dossier_;
  static QString texte_;
};

QTemporaryDir* DonnéesDesSéries::dossier_ = nullptr;
QString DonnéesDesSéries::texte_;

TEST_F(DonnéesDesSéries, EachMarkerStandsOnceAndAloneOnItsLine) {
  const QStringList lignes = texte_.split('\n');
  for (const char* mot : {"$fenêtre", "$RectoVerso", "$ImagesEtMots", "$Laby"})
    for (int n = 1; n <= kItems; ++n)
      EXPECT_EQ(lignes.count(QString::fromUtf8(mot) + QString::number(n)), 1) << mot << n;
}

TEST_F(DonnéesDesSéries, WindowsItemsAreWholeAndCountTheSeriesWindows) {
  int fenêtres = 0;
  for (int n = 1; n <= kItems; ++n) {
    SCOPED_TRACE(n);
    const BlocFenêtres b = lisBlocFenêtres(fichier(), n);
    ASSERT_FALSE(b.fenêtres.empty());
    fenêtres += int(b.fenêtres.size());
    EXPECT_TRUE(dansUneImage(b.NomImage, b.ZoneImage));
    const QRect scène(QPoint(0, 0), b.ZoneImage.size());
    for (const BlocFenêtres::Fenêtre& f : b.fenêtres) {
      EXPECT_TRUE(scène.contains(f.zone));
      EXPECT_TRUE(scène.contains(f.dessin));
      EXPECT_TRUE(dansUneImage(b.NomImage, f.ouverte));
    }
    if (b.TypeIndice == 2)
      EXPECT_TRUE(dansUneImage(b.NomImage, b.ZoneIndice));
    else
      EXPECT_EQ(b.TypeIndice, 1);
    EXPECT_GT(b.NCoupsMax, int(b.fenêtres.size()));
    for (const QStringList* textes : {&b.TxtBonneRép, &b.TxtErreur, &b.TxtAide})
      for (const QString& t : *textes)
        EXPECT_FALSE(t.trimmed().isEmpty());
  }
  EXPECT_EQ(fenêtres, kNFenSérie);
}

TEST_F(DonnéesDesSéries, RectoVersoItemsAreWholeAndCountTheSeriesTurnings) {
  int justes = 0;
  for (int n = 1; n <= kItems; ++n) {
    SCOPED_TRACE(n);
    const BlocRectoVerso b = lisBlocRectoVerso(fichier(), n);
    justes += b.NARetourner;
    EXPECT_EQ(std::count(b.ARetourner.begin(), b.ARetourner.end(), 1), b.NARetourner);
    const QRect& c = b.CadreImage;
    for (int i = 0; i < b.NImages; ++i)
      for (int face : {0, 1})
        EXPECT_TRUE(dansUneImage(
            b.FichierPlanche,
            QRect(c.x() + i * c.width(), c.y() + face * c.height(), c.width(), c.height())))
            << "picture " << i << " face " << face;
    if (b.TypeIndice == 2)
      EXPECT_TRUE(dansUneImage(b.FichierPlanche, b.ZoneIndice));
    else
      EXPECT_FALSE(b.TxtIndice.trimmed().isEmpty());
    // Enough plays to look at every back and turn the wrong ones again.
    EXPECT_GE(b.NCoupsMax, 2 * b.NImages - b.NARetourner);
    EXPECT_TRUE(b.aDeLAide());
    // The pictures fit their frame, two rows from four pictures on.
    const int parRangée = b.NImages <= 3 ? b.NImages : (b.NImages + 1) / 2;
    EXPECT_LT(parRangée * c.width() * 15, 9000);
    EXPECT_LT((b.NImages <= 3 ? 1 : 2) * c.height() * 15, 2775 - 210);
  }
  EXPECT_EQ(justes, kRetournementsSérie);
}

TEST_F(DonnéesDesSéries, PicturesAndWordsItemsAreWholeAndCountTheSeriesPieces) {
  int pièces = 0;
  for (int n = 1; n <= kItems; ++n) {
    SCOPED_TRACE(n);
    const BlocImagesEtMots b = lisBlocImagesEtMots(fichier(), n);
    EXPECT_EQ(b.compteurDépart, pièces);
    pièces += b.N();
    for (const QRect& r : {b.indice, b.image, b.motsEnFace()})
      EXPECT_TRUE(dansUneImage(b.fichier, r));
    if (b.typeAide == 2)
      EXPECT_TRUE(dansUneImage(b.fichier, b.zoneAide));
    else
      EXPECT_FALSE(b.texteAide.trimmed().isEmpty());
    // Two areas as wide as the picture with gaps on a design screen, below
    // the clue and above the bottom frame.
    EXPECT_LT(2 * b.image.width() * 15, 9600);
    EXPECT_LE(2280 + b.image.height() * 15, 5520);
    EXPECT_LE(645 + b.indice.height() * 15, 2280);
  }
  EXPECT_EQ(pièces, kPiècesSérie);
}

// ---- mazes ---------------------------------------------------------------------

struct Pion {
  QPoint cellule;
  int16_t côté;
  bool operator<(const Pion& o) const {
    return std::tuple(cellule.x(), cellule.y(), côté) <
           std::tuple(o.cellule.x(), o.cellule.y(), o.côté);
  }
};

// Every place the pawn can reach and where each arrow key takes it from
// there, found with the game's own moves.
std::map<Pion, std::vector<Pion>> pasPossibles(const Dédale& départ) {
  std::map<Pion, std::vector<Pion>> pas;
  std::map<Pion, Dédale> àVoir{{Pion{départ.pion(), départ.côtéEntrée()}, départ}};
  while (!àVoir.empty()) {
    auto [ici, dédale] = *àVoir.begin();
    àVoir.erase(àVoir.begin());
    std::vector<Pion>& suivants = pas[ici];
    for (int touche :
         {platform::vbKeyLeft, platform::vbKeyUp, platform::vbKeyRight, platform::vbKeyDown}) {
      Dédale essai = dédale;
      if (essai.touche(touche).pas != Dédale::Pas::Avancé)
        continue;
      const Pion là{essai.pion(), essai.côtéEntrée()};
      suivants.push_back(là);
      if (!pas.count(là) && !àVoir.count(là))
        àVoir.emplace(là, essai);
    }
  }
  return pas;
}

// The fewest key presses that pick up every letter, one per arrival on a
// cell, and then reach the exit; 0 when no walk does.
int meilleureMarche(const BlocLaby& b) {
  const Dédale dédale(b);
  const auto pas = pasPossibles(dédale);
  std::map<QPoint, int, bool (*)(const QPoint&, const QPoint&)> lettres(
      [](const QPoint& a, const QPoint& c) {
        return std::pair(a.x(), a.y()) < std::pair(c.x(), c.y());
      });
  for (int i = 0; i < int(b.lettres.size()); ++i)
    lettres[b.lettres[i]] = i;
  const int toutes = (1 << b.lettres.size()) - 1;
  std::map<std::pair<Pion, int>, int> distance;
  std::queue<std::pair<Pion, int>> file;
  const std::pair<Pion, int> début{Pion{dédale.pion(), dédale.côtéEntrée()}, 0};
  distance[début] = 0;
  file.push(début);
  while (!file.empty()) {
    const auto [ici, ramassées] = file.front();
    file.pop();
    for (const Pion& là : pas.at(ici)) {
      const auto lettre = lettres.find(là.cellule);
      const int après = lettre != lettres.end() ? ramassées | (1 << lettre->second) : ramassées;
      const int d = distance[{ici, ramassées}] + 1;
      if (là.cellule == dédale.sortie() && après == toutes)
        return d;
      if (distance.emplace(std::pair(là, après), d).second)
        file.push({là, après});
    }
  }
  return 0;
}

TEST_F(DonnéesDesSéries, EveryMazeIsSolvableAndItsReferenceIsThePerfectWalk) {
  int possibles = 0;
  for (int n = 1; n <= kItems; ++n) {
    SCOPED_TRACE(n);
    const BlocLaby b = lisBlocLaby(fichier(), n);
    std::set<std::pair<int, int>> cases;
    for (const QPoint& p : b.lettres)
      cases.insert({p.x(), p.y()});
    EXPECT_EQ(int(cases.size()), int(b.lettres.size())) << "two letters share a cell";
    EXPECT_FALSE(cases.count({b.ColSortie, b.LigSortie})) << "a letter lies on the exit";
    QString mot = b.MotPasse.toUpper(), lettres = b.LettresMotPasse.toUpper();
    std::sort(mot.begin(), mot.end());
    std::sort(lettres.begin(), lettres.end());
    EXPECT_EQ(mot, lettres) << "the letters shown spell the password";
    EXPECT_EQ(meilleureMarche(b), b.NCoupsRéf);
    EXPECT_EQ(b.PointsPossibles, possibles);
    possibles += b.PointsLaby;
    EXPECT_GT(b.CréditsDépart, 0);
    if (b.TypeLaby == kLabyTypeBarrière)
      EXPECT_TRUE(b.ColSortie == 0 || b.ColSortie == b.NColonnes) << "a barrier opens sideways";
    // The maze and its picture clue fit the screen at the block's scale.
    const int s = b.Echelle * 8 * 15;
    EXPECT_LE((b.NColonnes + 2) * s, 9600 - 2 * 2175);
    EXPECT_LE((b.NLignes + 2) * s, 5520 - 1000);
    for (const auto& [type, zone] :
         {std::pair{b.TypeIndice, b.ZoneIndice}, {b.TypeIndice2, b.ZoneIndice2}})
      if (type == 2)
        EXPECT_TRUE(dansUneImage(QStringLiteral("imaLaby1.pdn"), zone));
    if (b.TypeIndice2 == 2)
      EXPECT_EQ(b.NomImage2, QStringLiteral("imaLaby1.pdn"));
  }
  // The points of the series fit in one letter of the progress string.
  EXPECT_LE(possibles, série::kValeurMax);
}

// ---- spelling --------------------------------------------------------------------

// The words a pupil reads, checked with hunspell's French dictionary when
// it is installed; the names of the series' characters are the only words
// it does not know.
TEST_F(DonnéesDesSéries, EveryTextAPupilReadsIsCorrectlySpelt) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell and its French dictionary are not installed";
  QStringList textes;
  for (int n = 1; n <= kItems; ++n) {
    const BlocFenêtres f = lisBlocFenêtres(fichier(), n);
    textes << f.TxtIndice << f.TxtBonneRép << f.TxtErreur << f.TxtAide;
    const BlocRectoVerso r = lisBlocRectoVerso(fichier(), n);
    textes << r.TxtIndice << r.Légendes << r.Explications << r.Aide1 << r.Aide2;
    textes << lisBlocImagesEtMots(fichier(), n).texteAide;
    const BlocLaby l = lisBlocLaby(fichier(), n);
    textes << l.TxtIndice << l.TxtIndice2 << l.MotPasse;
  }
  // The words drawn in the pictures: plaques, word sides, picture words.
  for (const QString& nom :
       QDir(PICTURES_DIR)
           .entryList({"fenetres*.sheet", "rectoverso*.sheet", "imagesmots*.sheet"})) {
    const sheets::Parsed planche = sheets::readDescription(PICTURES_DIR "/" + nom);
    for (const sheets::Picture& image : planche.description.pictures) {
      textes << image.params.value("text") << image.params.value("words").split('|');
      static const QRegularExpression plaque(QStringLiteral("t:(\\S+)"));
      for (auto m = plaque.globalMatch(image.params.value("windows")); m.hasNext();)
        textes << m.next().captured(1);
    }
  }
  const QStringList inconnus = testing_support::misspeltFrenchWords(
      textes, {"Léo", "Léa", "Lina", "Emma", "Hugo", "Paul", "Zoé", "Tom", "Inès", "Noé", "Lou", "Malo", "Julie"});
  EXPECT_TRUE(inconnus.isEmpty()) << inconnus.join(", ").toStdString();
}

}  // namespace
