// The pupil's record of teacher-made work and the teacher's results
// document: the supplied part against the catalogue, the teacher-made part
// with its percentages, the pupils listed, the check of an imposed exercise
// already done, and the delete.
#include "present_fixture.h"

#include "resultatsperso.h"

#include "common/resultsfile.h"
#include "items/vaziruv.h"
#include "results/decoders/conjugaison.h"
#include "results/travail.h"

namespace present::test {
namespace {

// Builds one finished line of a pupil's record. Each field ends with "£" and numbers keep a
// leading space: date, name, state, right words, sentences, helps (2), letters typed (30), letters
// to find (25).
QString fin(int justes, int phrases) {
  return QStringLiteral("27/12/2026£ex1£Terminé£ ") + QString::number(justes) + QStringLiteral("£ ") +
         QString::number(phrases) + QStringLiteral("£ 2£ 30£ 25£");
}

TEST(DocExCréés, EachLineKindHasItsLabelsAndPercentage) {
  // The state decides how the later fields are read. After "Terminé" the fourth field is the right
  // words, so 7 of 9 gives 77.8, shown as 78%. After "Inachevé" the fourth is the words written
  // and the sixth the right ones, with no percentage.
  const auto doc = DocExCréés({fin(7, 9), QStringLiteral("28/12/2026£ex2£Inachevé£ 3£ 9£ 2£")});
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->toStdString(),
            QString::fromUtf8("\r\n\r\n      CONJUGAISON : EXERCICES CREES\r\n\r\n"
                              "27/12/2026  ex1  Terminé\r\n     Mots justes :  7 sur  9       ( 78% )\r\n"
                              "     Mots d'aides :  2\r\n     Nombre de lettres tapées :  30 pour  25 à trouver\r\n\r\n"
                              "28/12/2026  ex2  Inachevé\r\n     Nombre de mots écrits :  3 sur  9\r\n"
                              "     Nombre de mots justes :  2\r\n\r\n")
                .toStdString());
}

TEST(DocExCréés, HalvesGoToTheEvenPercentAndNoSentenceIsRefused) {
  // 1 of 8 is 12.5 and goes down to 12, while 3 of 8 is 37.5 and goes up to 38: a half goes to the
  // even neighbour. Plain rounding up would give 13 for the first. The other two pairs are the
  // ends of the range.
  const std::pair<int, int> cas[] = {{1, 8}, {3, 8}, {0, 5}, {5, 5}};
  const char* attendus[] = {"( 12% )", "( 38% )", "( 0% )", "( 100% )"};
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(DocExCréés({fin(cas[i].first, cas[i].second)})->contains(QString::fromUtf8(attendus[i])))
        << attendus[i];
  // With no sentence there is nothing to divide by, so the result is empty rather than a document
  // with a percentage.
  EXPECT_FALSE(DocExCréés({fin(0, 0)}));
}

TEST(ExerciceTerminé, TheMostRecentLineOfThatNameDecides) {
  // The record is held oldest first, so the last line bearing the exact name decides, whatever
  // other exercises follow it.
  const QString ex1Fini = QStringLiteral("1/1£ex1£Terminé£ 2£ 2£ 0£ 5£ 5£");
  const QString ex1Arrêté = QStringLiteral("2/1£ex1£Inachevé£ 1£ 2£ 1£");
  const QString ex10Fini = QStringLiteral("3/1£ex10£Terminé£ 2£ 2£ 0£ 5£ 5£");
  EXPECT_TRUE(exerciceTerminé({ex1Fini, ex10Fini}, QStringLiteral("ex1")));    // older, other lines after it
  EXPECT_FALSE(exerciceTerminé({ex1Fini, ex1Arrêté}, QStringLiteral("ex1")));   // left unfinished since
  EXPECT_FALSE(exerciceTerminé({ex10Fini}, QStringLiteral("ex1")));             // "ex1" is not "ex10"
  EXPECT_FALSE(exerciceTerminé({}, QStringLiteral("ex1")));
}

class RésultatsPersoTest : public PresentTest {};

TEST_F(RésultatsPersoTest, TheSuppliedPartListsTheSeriesDoneAgainstTheCatalogue) {
  // Each position of the item is one series: 0 is the start test, 1 to 3 the present series that
  // follow it, 30 the first future series. The letters used here rise by one per point: L is 9, M
  // is 10, W is 20. B marks the start test as done, and a series as one to do without fail. 9 gets
  // "A refaire" and 10 does not.
  QString item = items::vaziruv::nouveau();
  item[0] = u'B';
  item[1] = u'B';
  item[2] = u'W';
  item[3] = u'L';
  item[30] = u'M';
  const auto doc = DocExFournis(item);
  ASSERT_TRUE(doc);
  const QString attendu = QString::fromUtf8(
      "\r\n\r\n  CONJUGAISON : EXERCICES FOURNIS \r\n\r\nPRESENT\r\n"
      " - Test de départ                > Test de départ fait\r\n"
      " - Le verbe être                  > A faire absolument\r\n"
      " - Le verbe avoir                > FAIT  20/20)\r\n"
      " - Le verbe aller                > FAIT  9/20)>A refaire\r\n\r\n"
      "FUTUR\r\n - Etre et avoir                 > FAIT  10/20)\r\n\r\nIMPARFAIT\r\n\r\nPASSE COMPOSE\r\n\r\n"
      "PASSE SIMPLE\r\n\r\n") + QString(65, u'_');
  EXPECT_EQ(doc->toStdString(), attendu.toStdString());
  // On a fresh item the start test is still asked for, and the text runs straight on to FUTUR:
  // present series not yet done are left out.
  EXPECT_TRUE(DocExFournis(items::vaziruv::nouveau())->contains(QString::fromUtf8("> A faire absolument\r\n\r\nFUTUR")));
  EXPECT_FALSE(DocExFournis(QStringLiteral("AAB")));
}

TEST_F(RésultatsPersoTest, APupilWithTeacherMadeWorkOnlyGetsTheMessageAndThatPart) {
  // TOM has a results file, but it holds just another program's section, so there is no supplied
  // work to list.
  write("CM1/TOM.res", kAutreSection);
  ajouteLignePerso(classe(), QStringLiteral("TOM"), fin(2, 2));
  const QString doc = DocumentÉlève(classe(), QStringLiteral("TOM"), QStringLiteral("27/12/2026"));
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("TOM n'a fait aucun exercice fourni."));
  EXPECT_EQ(boxes().last().title, QStringLiteral("Dozozor"));
  // The teacher-made part follows the name and date directly: the missing supplied part is told in
  // the message box and leaves no heading in the document.
  EXPECT_TRUE(doc.startsWith(QString::fromUtf8("\r\nTOM     27/12/2026\r\n\r\n      CONJUGAISON : EXERCICES CREES")));
  EXPECT_TRUE(doc.contains(QString::fromUtf8("( 100% )")));
}

TEST_F(RésultatsPersoTest, PupilsAreListedOnceInLowerCaseAndOnlyWithAResultsFile) {
  // LEA has both a results file and a .prr record in another letter case, yet must come out as one
  // name.
  write("CM1/Tom.prr", "");
  write("CM1/lea.prr", "");
  EXPECT_EQ(ÉlèvesAvecRésultats(classe()), (QStringList{QStringLiteral("lea"), QStringLiteral("tom")}));
  // Both .prr files are still there, but with LEA.res gone they no longer put anyone on the list.
  QFile::remove(path("CM1/LEA.res"));
  EXPECT_TRUE(ÉlèvesAvecRésultats(classe()).isEmpty());
}

TEST_F(RésultatsPersoTest, DeletingResetsTheItemOnDiskAndInMemoryAndTheRecordGoes) {
  démarre(recordDuLanceur());
  Module& m = module();
  // The section must exist in the file and its item be in memory before the marks below are set
  // and saved.
  m.ProgrèsVazuriz() = common::ResultsFile(m.départ.resultsPath, QStringLiteral("VAZIRUV"), items::vaziruv::nouveau())
                           .findOrAppend();
  m.ProgrèsVazuriz()[0] = u'B';
  m.ProgrèsVazuriz()[2] = u'Q';
  // Puts the marks on disk too, so the delete has old progress to clear in both places.
  accueil_->SauveRésult();
  ajouteLignePerso(classe(), QStringLiteral("LEA"), fin(2, 2));

  // The name is given in lower case, as the pupils' list returns it, while the files are named
  // LEA.
  ASSERT_TRUE(SupprimeRésultats(classe(), QStringLiteral("lea"), m));
  EXPECT_FALSE(exists("CM1/LEA.prr"));
  EXPECT_EQ(m.ProgrèsVazuriz(), items::vaziruv::nouveau());
  // The next save of the pupil signed in writes no old progress back.
  accueil_->SauveRésult();
  // Reads the item back from disk with find, which unlike findOrAppend is not asked to create the
  // section: a lost section would show up here.
  const QString item = common::ResultsFile(m.départ.resultsPath, QStringLiteral("VAZIRUV"), {}).find();
  EXPECT_EQ(item, items::vaziruv::nouveau());
  // The other program's section, at the head of the same file, must outlive the delete.
  EXPECT_TRUE(read("CM1/LEA.res").startsWith(kAutreSection));
  vantelo::resultats::TravailRésultats travail;
  // The suite's own decoder must read the reset item as a pupil who has done nothing. Unlike
  // DocExFournis, it names a series not done, with "Pas fait".
  const QString bloc = vantelo::resultats::BilanVazuriz().Bilan({QStringLiteral("LEA"), QStringLiteral("VAZIRUV"), item},
                                                                travail);
  EXPECT_TRUE(bloc.contains(QString::fromUtf8(" - Test de départ                > A faire absolument"))) << bloc.toStdString();
  EXPECT_TRUE(bloc.contains(QString::fromUtf8(" - Le verbe avoir                > Pas fait")));
  // A pupil with no record of teacher-made work: deleted all the same.
  EXPECT_TRUE(SupprimeRésultats(classe(), QStringLiteral("LEA"), m));
  // No results file: nothing is done.
  EXPECT_FALSE(SupprimeRésultats(classe(), QStringLiteral("ZOE"), m));
}

} // namespace
} // namespace present::test
