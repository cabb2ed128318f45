// The mixed-sentences exercise: the groups (first three characters, the
// last sentence back in the pool, a pool where every sentence begins
// alike), the grid with its blank cells, the cells judged in the open row,
// and the late answers counted by the timer, also under a question box.
#include "eleve.h"
#include "kerta_fixture.h"

namespace kerta::test {
namespace {

class Kerta9Test : public ExerciceTest {
protected:
  void série(const QStringList& phrases) {
    QString t = QStringLiteral(" 0 \r\n ") + QString::number(phrases.size()) + QStringLiteral(" \r\n");
    for (const QString& p : phrases)
      t += u'"' + p + QStringLiteral("\",\"\", 0 ,\"\", 0 \r\n");
    écrisUtf8("CHATS.krt", t.toUtf8().constData());
  }
};

TEST_F(Kerta9Test, AGroupNeverHoldsTwoSentencesBeginningAlikeAndItsLastGoesBack) {
  série({"Le chat dort.", "Le chien court.", "Un oiseau chante.", "La pluie tombe fort.", "Le lit est fait.",
         "Des enfants jouent."});
  Kerta9& k = ouvre<Kerta9>(7, QStringLiteral("CHATS"), u'D');  // level 3: two sentences
  EXPECT_TRUE(k.lblScore.Caption().endsWith(QStringLiteral("Coups joués= 0      Retards  0")));
  for (int essai = 0; essai < 10; ++essai) {
    module().série.PhTirée.fill(0);
    module().NbPhFaites = 0;
    const Groupe g = construitGroupe(module(), 4);
    QSet<QString> débuts;
    for (int s = 1; s <= 4; ++s)
      débuts << g.PhrasesGroupe[std::size_t(s)].left(3);
    EXPECT_EQ(débuts.size(), 4);
    EXPECT_EQ(module().NbPhFaites, 4);
    EXPECT_EQ(std::count(module().série.PhTirée.begin(), module().série.PhTirée.end(), 1), 3);
    // Each column starts with its own sentence's first word.
    for (int s = 1; s <= 4; ++s)
      EXPECT_EQ(g.Grille[std::size_t((s - 1) * kLignesGrille + 1)], g.MotsGroupe[1][std::size_t(s)]);
  }
}

TEST_F(Kerta9Test, WhenEverySentenceLeftBeginsAlikeTheGroupTakesIt) {
  série({"Le chat dort.", "Le chien court.", "Le lit est fait.", "Le ciel est bleu.", "Le pain est bon."});
  ouvre<Kerta9>(7, QStringLiteral("CHATS"), u'J');
  const Groupe g = construitGroupe(module(), 4);
  for (int s = 1; s <= 4; ++s)
    EXPECT_TRUE(g.PhrasesGroupe[std::size_t(s)].startsWith(QStringLiteral("Le "))) << s;
}

TEST_F(Kerta9Test, ShortSentencesLeaveBlankCellsAndOnlyTheOpenRowCounts) {
  série({"Le chat dort.", "Un oiseau chante dans le jardin.", "Mon frère mange une pomme.", "La pluie tombe.",
         "Des enfants jouent."});
  Kerta9& k = ouvre<Kerta9>(7, QStringLiteral("CHATS"), u'D');
  const Module& m = module();
  k.picSuite.Click();
  ASSERT_TRUE(k.Timer1.Enabled());
  EXPECT_EQ(k.Timer1.Interval(), 4000);
  int vides = 0;
  for (int i = 0; i < 2 * kLignesGrille; ++i)
    vides += k.txtGrilMots(i).Text() == QStringLiteral("  ") + kCaseVide;
  EXPECT_EQ(vides, 2 * kLignesGrille - k.groupe.NbMotsPh[1] - k.groupe.NbMotsPh[2]);
  // A click on the other column's first word: NON, one try.
  k.VérifieCase(kLignesGrille);
  EXPECT_EQ(m.CoupsJoués, 1);
  EXPECT_EQ(m.CoupsRéussis, 0);
  k.VérifieCase(0);
  EXPECT_EQ(m.CoupsRéussis, 1);
  EXPECT_EQ(k.txtGrilMots(0).Text(), QString());
  EXPECT_EQ(k.MotsTrouvés, 1);
  // Late answers: one a full period, also while a question box is open.
  k.Timer1.fire();
  k.picRetour_Click();
  k.Timer1.fire();
  EXPECT_TRUE(k.lblScore.Caption().endsWith(QStringLiteral("Retards  2")));
  k.lblCmdBoxNon_Click();
  while (k.PhEnCours == 1 && !k.fraBox.Visible())
    faitDirectement(*gesteJuste(k));
  // The last sentence of the group is not asked.
  EXPECT_EQ(k.fraBox.Caption(), QStringLiteral("Trop facile"));
  EXPECT_EQ(k.lblBox.Caption(),
            QString::fromUtf8("\n\n Je ne te demande pas de trouver la dernière phrase. Ce serait trop facile."));
  k.lblCmdBoxOui_Click();
  EXPECT_TRUE(k.fraBox.Visible());
  EXPECT_EQ(k.fraBox.Caption(), QString::fromUtf8("Groupe de phrases terminé"));
  EXPECT_FALSE(k.picRetour.Enabled());
  // Two sentences presented of five, no fewer than 5 − 3: no more group.
  k.lblCmdBoxOui_Click();
  EXPECT_EQ(m.NbPhFaites, 2);
  EXPECT_EQ(k.fraBox.Caption(), QString::fromUtf8("Exercice terminé"));
  EXPECT_EQ(m.FinTravail, 3);
}

} // namespace
} // namespace kerta::test
