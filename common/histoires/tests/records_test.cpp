/*
 * Exercises the score file records.krt, where one heading and two class records come before three
 * lines for each pupil: name, then two point totals. LitRecords both reads the file and enters an
 * unknown pupil, so the tests call it before saving or adding points. SauveRecords has to merge
 * one pupil's result into what the file holds by then, since several machines share it. AffRecords
 * lays the same lines out as a fixed-width table.
 */
#include "fichiers.h"
#include "histoires/records.h"

#include "suitetest.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace histoires {
namespace {

class RecordsDeClasse : public testing_support::SuiteFolderTest {};

TEST_F(RecordsDeClasse, CrééPuisComplétéParUnNouvelÉlève) {
  const Records r = LitRecords(".", "LEA");
  EXPECT_EQ(test::litLignes("records.krt"), (QStringList{"RECORDS", " 0", " 0", "LEA", " 0", " 0"}));
  EXPECT_EQ(r.lstRec.size(), 6);
  EXPECT_EQ(r.PointsTx, 0);
  // Reading under a new name appends three lines, the name and two zeros, and leaves LEA's entry
  // in place.
  LitRecords(".", "TOM");
  EXPECT_EQ(test::litLignes("records.krt"),
            (QStringList{"RECORDS", " 0", " 0", "LEA", " 0", " 0", "TOM", " 0", " 0"}));
  test::écrit("records.krt", {"RECORDS", " 12 ", " 30 ", "LEA", " 12 ", " 4 ", "TOM", " 3 ", " 30 "});
  const Records tom = LitRecords(".", "TOM");
  EXPECT_EQ(tom.RecClasseTx, 12);
  EXPECT_EQ(tom.RecClasseTrav, 30);
  EXPECT_EQ(tom.PointsTx, 3);
  EXPECT_EQ(tom.PointsTrav, 30);
  // TOM was already listed, so reading him again must not add a second entry: 3 heading lines + 2
  // pupils × 3 lines = 9.
  EXPECT_EQ(test::litLignes("records.krt").size(), 9);
  // A damaged number counts as no points instead of a wrapped value.
  test::écrit("records.krt", {"RECORDS", " 7E+122 ", " 40000 ", "LEA", " 12 ", " 4 "});
  // Each number is judged alone: 40000 is past 32767, the signed 16-bit maximum, and gives 0,
  // while LEA's valid 12 on a later line is still read.
  const Records abîmé = LitRecords(".", "LEA");
  EXPECT_EQ(abîmé.RecClasseTx, 0);
  EXPECT_EQ(abîmé.RecClasseTrav, 0);
  EXPECT_EQ(abîmé.PointsTx, 12);
}

TEST_F(RecordsDeClasse, CeQuUneAutreMachineAÉcritEntreTempsReste) {
  Records léa = LitRecords(".", "LEA");
  // Meanwhile TOM, on another machine, opens a game and wins 40 points.
  Records tom = LitRecords(".", "TOM");
  tom.PointsTrav = 40;
  tom.RecClasseTrav = 40;
  SauveRecords(".", "TOM", tom);
  léa.PointsTrav = 25;
  léa.RecClasseTrav = 25;
  // léa was loaded before TOM had an entry, so writing her copy back whole would erase him. The
  // save must also keep the class record at 40, because her 25 is lower.
  SauveRecords(".", "LEA", léa);
  EXPECT_EQ(test::litLignes("records.krt"),
            (QStringList{"RECORDS", " 0", " 40", "LEA", " 0", " 25", "TOM", " 0", " 40"}));
}

TEST_F(RecordsDeClasse, DeuxProcessusAjoutentLeursPoints) {
  LitRecords(".", "LEA");
  LitRecords(".", "TOM");
  const QString outil = QStringLiteral(TEST_TOOLS_DIR "/ajoutepoints");
  QProcess a, b;
  a.start(outil, {dir_.path(), "LEA", "30"});
  // Both processes start before either is waited for, so that their updates of the one file can
  // overlap.
  b.start(outil, {dir_.path(), "TOM", "30"});
  ASSERT_TRUE(a.waitForFinished(60000));
  ASSERT_TRUE(b.waitForFinished(60000));
  EXPECT_EQ(a.exitCode(), 0);
  EXPECT_EQ(b.exitCode(), 0);
  const Records r = LitRecords(".", "LEA");
  EXPECT_EQ(r.PointsTrav, 30);
  EXPECT_EQ(LitRecords(".", "TOM").PointsTrav, 30);
  // The class record is the best single total, not a sum: two pupils with 30 points each leave it
  // at 30, not 60.
  EXPECT_EQ(r.RecClasseTrav, 30);
}

TEST_F(RecordsDeClasse, LeTableauDuMaître) {
  test::écrit("records.krt", {"RECORDS", " 124 ", " 86 ", "PDUPONT", " 124 ", " 12 ", "ABCDEFGHIJ", " 7 ", " 0 ", "MARIE-CHARLOTTE", " 3 ", " 1 "});
  const QString fl = "\r\n";
  // Names are cut to 10 characters and padded to 12 columns, so MARIE-CHARLOTTE becomes
  // "MARIE-CHAR" and two spaces. Numbers are zero-filled to four digits, 86 giving "0086", and
  // pupils stay in file order.
  EXPECT_EQ(AffRecords("records.krt"),
            QString(13, u' ') + "R E C O R D S" + fl + fl + "    RECONSTRUCTION          DIVOVAVEV" + fl + fl +
                QString(12, u' ') + "0124" + QString(15, u' ') + "0086" + fl + fl + QString(54, u'=') + fl + fl +
                "PDUPONT     0124" + QString(15, u' ') + "0012" + fl + "ABCDEFGHIJ  0007" + QString(15, u' ') +
                "0000" + fl + "MARIE-CHAR  0003" + QString(15, u' ') + "0001" + fl);
  EXPECT_THROW(AffRecords("absent.krt"), platform::FileError);
}

} // namespace
} // namespace histoires
