// What the phonetic spelling reads from the shipped files: every block of
// kind 27 writes module words in signs of the table, between the brackets
// of a transcription, in a row the instruction holds; and the two sheets it
// cuts, whose cells laid out to the pixel may run into each other only as
// pictures kept to their own pixels, the shared pixels left white.
#include "signesphon.h"
#include "sheet_description.h"

#include "common/modulesmlk.h"
#include "platform/files.h"
#include "platform/surface.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace melkavi::test {
namespace {

// Reads the course files as the exercise would and checks them against the sign table. The first
// test collects the section headers of a module file, then opens the block of each step whose game
// is 27 and checks its word and code pairs. The second pins which codes the table knows and which
// of them have a help. The last loads each sheet beside its description, and checks the layout,
// the size, then the pixels of each cut and of the bands that pictures share.
const QString kSuite = QStringLiteral(SUITE_DIR);

TEST(ContenuPhonétique, ChaqueMotEstÉcritEnSignesDeLaTable) {
  int blocs = 0;
  for (int16_t n = 1; n <= 4; ++n) {
    const QString fichier = kSuite + u'/' + common::modules::nomFichier(n);
    // A missing module file is passed over, so the minimum of 17 blocks at the end is what stops
    // the test from succeeding on an empty folder.
    if (!QFile::exists(fichier))
      continue;
    QStringList têtes;
    platform::TextFile f(fichier, platform::TextFile::Mode::Input);
    while (!f.eof())
      if (const QString ligne = f.readLine(); ligne.startsWith(QLatin1String("$Modul")))
        têtes << ligne;
    for (const QString& tête : têtes) {
      const auto s = common::modules::litSection(fichier, tête);
      ASSERT_TRUE(s) << tête.toStdString();
      // ListeJeux counts from 0 but steps count from 1, hence i + 1 for the block's line and for
      // the trace.
      for (qsizetype i = 0; i < s->ListeJeux.size(); ++i) {
        if (s->ListeJeux[i] != 27)
          continue;
        SCOPED_TRACE(QStringLiteral("%1 step %2").arg(tête).arg(i + 1).toStdString());
        auto bloc = common::modules::ouvreBloc(fichier, tête,
                                               common::modules::ligneBloc(int(i + 1)));
        ASSERT_TRUE(bloc);
        ++blocs;
        const int mots = bloc->readInteger16();
        EXPECT_GE(mots, 1);
        for (int m = 0; m < mots; ++m) {
          const QString mot = bloc->readItem();
          const QString codes = bloc->readItem();
          EXPECT_TRUE(s->MotsModule.contains(mot)) << mot.toStdString();
          // The shortest row is an opening bracket, one sign and a closing bracket. The loop below
          // drops both ends, so "0Bq9" leaves "Bq" to look up.
          ASSERT_GE(codes.size(), 3) << mot.toStdString();
          EXPECT_EQ(codes.front(), u'0') << mot.toStdString();
          EXPECT_EQ(codes.back(), u'9') << mot.toStdString();
          for (const QChar c : codes.mid(1, codes.size() - 2)) {
            const SignePhonétique* signe = signePhonétique(c);
            ASSERT_TRUE(signe) << mot.toStdString() << ": " << QString(c).toStdString();
            // The codes 0 and 9 are in the table without a help, so one of them between the ends
            // fails here and not at the lookup.
            EXPECT_TRUE(signe->aide) << mot.toStdString() << ": a bracket inside the word";
          }
          EXPECT_LE(largeurSignes(codes), kLargeurConsignePhon) << mot.toStdString();
        }
      }
    }
  }
  EXPECT_GE(blocs, 17);
}

// Every sign and every help of the table is a cell of its sheet.
TEST(ContenuPhonétique, LesCellulesDesSignesEtDesAides) {
  for (const QChar c : QStringLiteral("09abcdefghijklmnopqrstuvwxyzABCDEFGHIJ")) {
    const SignePhonétique* s = signePhonétique(c);
    ASSERT_TRUE(s) << QString(c).toStdString();
    EXPECT_EQ(s->aide.has_value(), c != u'0' && c != u'9');
  }
  EXPECT_FALSE(signePhonétique(u'K'));
  EXPECT_FALSE(signePhonétique(u'1'));
}

// Counts the distinct colours of a rectangle, its right and bottom pixels included as QRect
// defines them; a blank cell gives 1.
int couleurs(const QImage& image, const QRect& r) {
  QSet<QRgb> vues;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      vues.insert(image.pixel(x, y));
  return int(vues.size());
}

class LesPlanches : public testing::TestWithParam<const char*> {};

TEST_P(LesPlanches, NePartagentDePixelQueParLaRègleDesBords) {
  const sheets::Parsed p =
      sheets::readDescription(QStringLiteral(PICTURES_DIR "/%1.sheet").arg(QLatin1String(GetParam())));
  ASSERT_TRUE(p.errors.isEmpty()) << p.errors.join(u'\n').toStdString();
  EXPECT_TRUE(sheets::layoutProblems(p.description).isEmpty());
  const QImage planche = QImage(kSuite + QStringLiteral("/%1.mlk").arg(QLatin1String(GetParam())))
                             .convertToFormat(QImage::Format_RGB32);
  // Stops on a size mismatch, since the pixel coordinates below come from the description and must
  // fall inside the picture.
  ASSERT_EQ(planche.size(), p.description.pixels());
  const QList<sheets::Picture>& images = p.description.pictures;
  int partagés = 0;
  for (qsizetype i = 0; i < images.size(); ++i) {
    for (const sheets::Cut& cut : images[i].cuts)
      EXPECT_GT(couleurs(planche, sheets::pixelBounds(cut.twips)), 1) << "line " << cut.line;
    for (const QRect& bande : sheets::sharedPixels(p.description, i)) {
      ++partagés;
      for (int y = bande.top(); y <= bande.bottom(); ++y)
        for (int x = bande.left(); x <= bande.right(); ++x)
          ASSERT_EQ(planche.pixel(x, y), qRgb(255, 255, 255)) << "line " << images[i].line << " at " << x << ", " << y;
    }
  }
  // The count starts again for each sheet, so both must have a shared band for the white rule to
  // be really tested.
  EXPECT_GT(partagés, 0);
}

INSTANTIATE_TEST_SUITE_P(Melkavi, LesPlanches, testing::Values("image01", "imaaidph"));

} // namespace
} // namespace melkavi::test
