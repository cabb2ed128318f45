// The crossing's progress as the game saves it into LEA's file, read back by
// the launcher's results viewer, beside another program's section.
#include "zovurazer_fixture.h"

#include "form1.h"

#include "histoires/paramresultat.h"
#include "histoires/phtx.h"
#include "items/histoires.h"
#include "results/visionneur.h"

#include "formaudit.h"

#include "platform/screen.h"

namespace zovurazer::test {
namespace {

using ZovurazerRésultats = ZovurazerTest;

TEST_F(ZovurazerRésultats, TheViewerCountsTheTextsTheGameSaved) {
  const QString fichier = classe() + QStringLiteral("\\LEA.res");
  histoires::PhTx jeu(histoires::kJeuTraversée, {QStringLiteral("LEA"), classe(), fichier, QStringLiteral(".")});
  jeu.Load();   // finds the section, or appends a new one
  EXPECT_EQ(jeu.Avancement, items::histoires::nouveau());
  items::histoires::écritMarque(jeu.Avancement, 2, items::histoires::kTerminé);
  items::histoires::écritMarque(jeu.Avancement, 7, items::histoires::kTerminé);
  jeu.SauveRésult();
  EXPECT_TRUE(read("résultats/CM1/LEA.res").startsWith(kAutreSection));

  vantelo::resultats::Visionneur viewer;
  viewer.CommenceÉlève(QStringLiteral("LEA"), fichier);
  ASSERT_EQ(viewer.LitRésultatsElève(QStringLiteral("LEA"), fichier), vantelo::resultats::Visionneur::Lecture::Lue);
  EXPECT_TRUE(viewer.travail.BlocEx.contains(QString::fromUtf8(" La Zovurazer")));
  EXPECT_TRUE(viewer.travail.BlocEx.contains(QString::fromUtf8("Nombre de textes faits :  2 sur  200.")))
      << viewer.travail.BlocEx.toStdString() << "\n" << read("résultats/CM1/LEA.res").constData();
}

// The records in the results frame: names cut to ten characters so that
// the columns hold; the reset names the class and says the scores go too.
TEST_F(ZovurazerRésultats, TheClassRecordsAreShownAndResetInTheResultsFrame) {
  write("résultats/CM1/records.krt", "RECORDS\r\n 124 \r\n 86 \r\nMARGUERITE-ANNE\r\n 0 \r\n 37 \r\nLEA\r\n 0 \r\n 86 \r\n");
  histoires::ParamRésult area(histoires::kVueRésultatsTrav, classe(), QStringLiteral("."), {}, vueDesRésultats());
  area.ouvreRésultats();
  EXPECT_EQ(area.fraRésult.Caption(), "Résultats de <Zovurazer>");
  ASSERT_TRUE(area.cmdRazRec.Visible());
  area.AffRecords();
  const QString fl = "\r\n";
  EXPECT_TRUE(area.txtRésult.Text().endsWith("MARGUERITE  0000" + QString(15, u' ') + "0037" + fl + "LEA         0000" +
                                            QString(15, u' ') + "0086" + fl))
      << area.txtRésult.Text().toStdString();
  boxes().answer(platform::vbNo);
  area.cmdRazRec.Click();
  EXPECT_EQ(texts().value(0), "Etes-vous sûr(e) de vouloir remettre à zéro :\n\n - les records de la classe < CM1 >,\n"
                              " - les scores de TOUS les élèves ?");
  EXPECT_EQ(titles().value(0), "CONFIRMATION DE REMISE A ZERO");
  EXPECT_TRUE(exists("résultats/CM1/records.krt"));
  boxes().answer(platform::vbYes);
  area.cmdRazRec.Click();
  EXPECT_FALSE(exists("résultats/CM1/records.krt"));
  EXPECT_EQ(texts().value(2), "Les records et les scores de cette classe ont été remis à zéro.");
  EXPECT_EQ(area.txtRésult.Text(), "");
}

// The reset stands under the pupils' list, which it must not hide, above
// the return picture; the frame passes the audit on a class's screen.
TEST_F(ZovurazerRésultats, TheResetLeavesThePupilsListInSight) {
  platform::Screen::set(19200, 15360, 15);
  histoires::ParamRésult area(histoires::kVueRésultatsTrav, classe(), QStringLiteral("."), {}, vueDesRésultats());
  area.Show();
  ASSERT_TRUE(area.fraRésult.Visible());
  ASSERT_TRUE(area.cmdRazRec.Visible());
  EXPECT_GE(area.cmdRazRec.Top(), area.fileElv.Top() + area.fileElv.Height());
  EXPECT_LE(area.cmdRazRec.Top() + area.cmdRazRec.Height(), area.imaRetRésult.Top());
  EXPECT_EQ(testing_support::auditFormStrictly(area), testing_support::AuditFindings{});
  platform::Screen::reset();
}

// A pupil who has not begun the game: the box says so, and the text box no
// longer shows the pupil looked at before.
TEST_F(ZovurazerRésultats, APupilsListStartsOnAnEmptyTextBox) {
  write("résultats/CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nPHTRAV\r\n*+" + QByteArray(198, '*') + "\r\n");
  write("résultats/CM1/TOM.res", kAutreSection);
  histoires::ParamRésult area(histoires::kVueRésultatsTrav, classe(), QStringLiteral("."), {}, vueDesRésultats());
  area.ouvreRésultats();
  const auto choisis = [&area](const QString& nom) {
    for (int i = 0; i < area.fileElv.ListCount(); ++i)
      if (area.fileElv.List(i) == nom)
        area.fileElv.setListIndex(i);
  };
  choisis("LEA.res");
  EXPECT_TRUE(area.txtRésult.Text().startsWith("<Zovurazer>  -  Résultats de LEA")) << area.txtRésult.Text().toStdString();
  choisis("TOM.res");
  EXPECT_EQ(texts().value(0), "TOM n'a pas encore commencé <Zovurazer>");
  EXPECT_EQ(area.txtRésult.Text(), "");
}

} // namespace
} // namespace zovurazer::test
