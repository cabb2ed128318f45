// The programs' items as the programs write them into a results file, read
// back by the viewer from the file's bytes.
#include "results/visionneur.h"
#include "results_fixture.h"

#include "items/kerta.h"
#include "items/pradune.h"

#include "common/resultsfile.h"
#include "results/decoders/registre.h"

#include <QFile>

namespace vantelo::resultats::test {
namespace {

// The decoders' blocks are compared with their line ends and tabs included, so the expected texts
// are put together from these two.
const QString FL = QStringLiteral("\r\n");
const QString T = QStringLiteral("\t");

// Keeps the summary of the last reading next to the block that détail returns, so one reading
// serves both checks.
class Items : public RésultatsTest {
protected:
  // Reads with a new viewer each time, so the exercise is entry 1 of its lists. It also sets
  // bilan, which is therefore meaningful only after this call. If nothing was decoded, value(1)
  // gives an empty string rather than failing.
  QString détail(const QString& fichier) {
    Visionneur v{registrePraduneSeul()};
    v.CommenceÉlève(QStringLiteral("LEA"), fichier);
    EXPECT_EQ(v.LitRésultatsElève(QStringLiteral("LEA"), fichier), Visionneur::Lecture::Lue);
    bilan = v.travail.BilansEx.value(1);
    return v.travail.BlocEx;
  }
  // Goes round the viewer to show what is on disk. A file that can't be opened fails the test and
  // gives an empty array.
  static QByteArray octets(const QString& fichier) {
    QFile f(platform::nativePath(fichier));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  QString bilan;
};

TEST_F(Items, PraduneWritesTheWholeBoardAndTwoSeriesAndTheViewerReadsThem) {
  namespace item = items::pradune;
  QString donnée = item::parDéfaut();
  // The first value is the question and the third the points: 167 and 1604 come back in the
  // expected text.
  item::écritPlateau(donnée, {167, 1, 1604, 3});
  item::écritItem(donnée, item::débutSérie(0), 4);     // Ouvrons les fenêtres: game 4 next
  item::écritValeur(donnée, item::débutSérie(0), 2, 7);
  item::écritItem(donnée, item::débutSérie(6), 36);    // Rizudarodaru: all 35 done
  // The search below splits its literal after \xE8 because B is a hex digit and would be taken
  // into the escape.
  const QString fichier = élève("CM1", "LEA", {{"PRADUNE", donnée}});

  // The bytes as the file holds them: 167 is "è" in the code page.
  EXPECT_TRUE(octets(fichier).contains(QByteArray("\xE8" "BQED", 5))) << octets(fichier).toStdString();

  // A series stores the game to play next and the viewer shows the one before it: 4 is read as "No
  // 3" and 36 as "No  35".
  EXPECT_EQ(détail(fichier),
            FL + FL + " PRADUNE :" + FL + T + "Jeu de l'oie : 167 questions" + FL + T + T +
                "Le jeu à faire est le No  167." + FL + T + T +
                "Le nombre de points obtenus est :  1604" + FL + T + T +
                "La performance est de :  96 %." + FL + FL + T +
                "Les fenêtres : jeu atteint : No  3 sur 35." + FL + FL + T +
                "Rizudarodaru : jeu atteint : No  35 sur 35." + FL + FL + FL + QString(65, u'_'));
  // Filled by the détail call just above, so the two checks can't change places.
  EXPECT_EQ(bilan, "Niveaux : Zun 167/Fen 3/Cns 35/ ");
}

// With nothing played, neither the board nor the series is shown: one line replaces them, and the
// summary keeps its heading with no level after it.
TEST_F(Items, ANewPradunePupilIsAnAbandonInTheFirstGame) {
  const QString fichier = élève("CM1", "LEA", {{"PRADUNE", items::pradune::parDéfaut()}});
  EXPECT_EQ(détail(fichier), FL + FL + " PRADUNE :" + FL + T + T + "Abandon dans le premier jeu." +
                                 FL + FL + FL + QString(65, u'_'));
  EXPECT_EQ(bilan, "Niveaux : ");
}

TEST_F(Items, KertaSavesTwoExercisesAndTheViewerNamesTheirThemeAndExercise) {
  // The catalogue and the exercise names that Kerta ships.
  for (const char* nom : {"catalog.krt", "nomsexer.krt"}) {
    // QFile::copy does not overwrite, so a file already there would make the copy fail.
    QFile::remove(path(nom));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_DIR "/") + nom, path(nom))) << nom;
  }
  QString donnée = items::kerta::nouveau(u'D');
  // The file first gets the untouched item. The changes made to donnée after this reach it only
  // through SauveRésult, so the lines checked below prove the save.
  const QString fichier = élève("CM1", "LEA", {{"KERTA", donnée}});
  // Exercise 1 is "Reconstitution de phrases". The level 3 of "Finir une phrase" is not set here;
  // it comes from the new item.
  items::kerta::écritNiveau(donnée, 1, 5);
  // Theme, exercise, score and total: {0, 1, 12, 14} is read back as "Les animaux - Reconstitution
  // de phrases -  12/ 14".
  ASSERT_TRUE(items::kerta::ajoute(donnée, {0, 1, 12, 14}));
  ASSERT_TRUE(items::kerta::ajoute(donnée, {2, 1, 150, 203}));
  // Kerta's save of its item.
  common::ResultsFile(fichier, QStringLiteral("KERTA"), {}).SauveRésult(donnée);

  // The détail helper has a registry for Pradune alone, so this test takes the suite's.
  Visionneur v{RegistreDécodeurs::suite()};
  v.CommenceÉlève(QStringLiteral("LEA"), fichier);
  ASSERT_EQ(v.LitRésultatsElève(QStringLiteral("LEA"), fichier), Visionneur::Lecture::Lue);
  // contains compares whole lines, so the tabs and double spaces of the expected lines count.
  const QStringList lignes = v.travail.BlocEx.split(FL);
  EXPECT_TRUE(lignes.contains(T + "Reconstitution de phrases" + T + " : Niveau  5")) << v.travail.BlocEx.toStdString();
  EXPECT_TRUE(lignes.contains(T + "Finir une phrase" + T + " : Niveau  3"));
  EXPECT_TRUE(lignes.contains(T + "Nombre d'exercices faits :  2"));
  EXPECT_TRUE(lignes.contains(T + " > Les animaux - Reconstitution de phrases -  12/ 14")) << v.travail.BlocEx.toStdString();
  EXPECT_TRUE(lignes.contains(T + " > Le sport - Reconstitution de phrases -  150/ 203"));
}

} // namespace
} // namespace vantelo::resultats::test
