// The ready-made teacher's exercises that the suite ships in
// "Vantelo29Log": about twenty records that the player reads whole, each
// word held by its sentence as the games 3 and 5 need it, titles distinct,
// spelt right.
#include "melkavi_fixture.h"

#include "teacher/dataperso.h"
#include "validateur.h"

#include "spelling.h"

#include <QSet>

namespace melkavi::test {
namespace {

TEST(ExercicesPrêts, ChaqueExerciceSeJoue) {
  const QList<ExercicePerso> tous = litExercices(platform::suitePath(QStringLiteral(SUITE_DIR "/Vantelo29Log/dataperso.mlk")));
  ASSERT_EQ(tous.size(), 20);
  QSet<QString> titres;
  QStringList textes;
  for (const ExercicePerso& ex : tous) {
    EXPECT_FALSE(titres.contains(ex.titre)) << ex.titre.toStdString();
    titres.insert(ex.titre);
    EXPECT_FALSE(ex.titre.contains(u',')) << ex.titre.toStdString();
    EXPECT_TRUE(QRegularExpression("^[01]{5}$").match(ex.masque).hasMatch() && ex.masque != "00000")
        << ex.titre.toStdString();
    bool nombre = false;
    const int erreurs = ex.erreurs.toInt(&nombre);
    EXPECT_TRUE(nombre && erreurs >= 0 && erreurs <= 10) << ex.titre.toStdString();
    EXPECT_GE(ex.mots.size(), 1);
    EXPECT_LE(ex.mots.size(), 20);
    textes << ex.titre;
    for (const MotPerso& m : ex.mots) {
      // The word stands whole in one of the pieces the games lay out.
      bool trouvé = false;
      for (QString morceau : validateur::découpePh(m.phrase)) {
        morceau = morceau.trimmed();
        if (!morceau.isEmpty() && QStringLiteral(".,;?!").contains(morceau.back()))
          morceau.chop(1);
        trouvé = trouvé || morceau == m.mot;
      }
      EXPECT_TRUE(trouvé) << m.mot.toStdString() << " : " << m.phrase.toStdString();
      EXPECT_TRUE(m.définition.startsWith(m.mot + " : ")) << m.mot.toStdString();
      textes << m.définition << m.phrase;
    }
  }
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell's French dictionary is not installed";
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes), QStringList{});
}

} // namespace
} // namespace melkavi::test
