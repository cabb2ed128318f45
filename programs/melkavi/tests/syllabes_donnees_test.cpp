// Every shipped block of the syllable games, played to its end on its form
// with the answers its block gives: each word cut at its cuts, each moved
// word swapped into its row, each word built from its syllables.
#include "melkavi_fixture.h"

#include "exercises/syllamel.h"
#include "games/coupsyll.h"
#include "games/ordralph.h"

#include "common/modulesmlk.h"

namespace melkavi::test {
namespace {

// Drives one form type through the shipped modules: chaqueBloc finds the matching steps and sets
// up the pupil's state, and the callback plays the form up to its closing box.
class BlocsLivrés : public MelkaviTest {
protected:
  // Plays `jouer` on every step of kind `kind` of the shipped modules.
  template <class F>
  int chaqueBloc(int16_t kind, const std::function<void(F&)>& jouer) {
    // Counts the blocks played to the end. A refused block is reported as a failure and left out,
    // and the callers' minimum keeps a kind that matches no step from passing unnoticed.
    int blocs = 0;
    for (const char* nom : {"data01.mlk", "data02.mlk"}) {
      copieLivré(QString::fromLatin1(nom));
      for (const QString& ligne : texte(QString::fromLatin1(nom)).split(QStringLiteral("\r\n"))) {
        if (!ligne.startsWith(QLatin1String("$Modul")))
          continue;
        const auto s = common::modules::litSection(path(nom), ligne);
        if (!s)
          continue;
        for (qsizetype i = 0; i < s->ListeJeux.size(); ++i) {
          if (s->ListeJeux[i] != kind)
            continue;
          SCOPED_TRACE((ligne + QStringLiteral(" step %1").arg(i + 1)).toStdString());
          Etat& e = état();
          e.FichierModule = QString::fromLatin1(nom);
          e.EnTêteModule = ligne;
          e.MotsModule = s->MotsModule;
          // ListeJeux is indexed from 0 but steps are numbered from 1, so index 0 is step 1. The
          // state must be complete before litBloc, which takes no argument.
          e.NoEtape = int16_t(i + 1);
          F f;
          if (!f.litBloc()) {
            ADD_FAILURE() << "the form refuses its block";
            continue;
          }
          f.Show();
          jouer(f);
          EXPECT_TRUE(f.fraBox.Visible());
          EXPECT_EQ(f.fraBox.Caption(), "Bravo");
          ++blocs;
        }
      }
    }
    return blocs;
  }
};

TEST_F(BlocsLivrés, ChaqueMotSeCoupeASesCoupures) {
  const int n = chaqueBloc<CoupSyll>(11, [](CoupSyll& f) {
    f.picSuite.Click();
    for (std::size_t m = 0; m < f.MotsJeu.size(); ++m) {
      for (int16_t p : QVector<int16_t>(f.MotsJeu[m].coupures)) {
        // Cuts count boxes from 1 and labels from 0: a cut at 2 is lblLet(1), the blank after the
        // first letter.
        f.lblLet_Click(p - 1);
        ASSERT_FALSE(f.fraBox.Visible()) << f.MotsJeu[m].texte.toStdString();
      }
      f.imaOK_Click();
    }
  });
  EXPECT_GT(n, 20);
}

TEST_F(BlocsLivrés, ChaqueListeSeRangeEnNMoinsUnCoups) {
  const int n = chaqueBloc<OrdrAlph>(14, [](OrdrAlph& f) {
    f.picSuite.Click();
    for (int coup = 1; coup < f.MotsJeu.size(); ++coup) {
      int r = 0;
      // Finds the first row that differs from the ordered list. The search has no bound, so it
      // relies on a word still being misplaced before each of the N − 1 moves.
      while (f.lstMoMél.List(r) == f.lstMots.List(r))
        ++r;
      const QString mot = f.lstMoMél.List(r);
      // The first selection chooses the word and the second names its destination. The word is
      // read beforehand because the swap changes the rows.
      f.lstMoMél.setListIndex(r);
      f.lstMoMél.setListIndex(f.rangDe(mot));
    }
    EXPECT_EQ(f.NbErreurs, 0);
  });
  EXPECT_GT(n, 20);
}

TEST_F(BlocsLivrés, ChaqueMotSeConstruitDeSesSyllabes) {
  const int n = chaqueBloc<SyllaMél>(29, [](SyllaMél& f) {
    f.picSuite_Click();
    for (int m = 0; m < f.NbMotsJeu; ++m) {
      EXPECT_TRUE(état().MotsModule.contains(f.MotsJeu[m])) << f.MotsJeu[m].toStdString();
      f.lblDéf_Click(m);
      for (const QString& s : f.SyllabesMot[std::size_t(m)]) {
        // Labels are mixed, so the syllable is looked up by caption; the first match will do when
        // two labels read the same.
        int i = 0;
        while (i < f.ListeSyllabes.size() && f.lblSyl(i).Caption() != s)
          ++i;
        ASSERT_LT(i, f.ListeSyllabes.size()) << s.toStdString();
        f.lblSyl_Click(i);
      }
      f.lblCmdMotOk_Click();
      ASSERT_EQ(f.fraBox.Caption(), "Exact") << f.MotsJeu[m].toStdString();
      f.lblCmdBoxOui_Click();
    }
    // The syllables stay inside their frame, above the answer zone.
    for (int i = 0; i < f.ListeSyllabes.size(); ++i)
      EXPECT_LE(f.lblSyl(i).Left() + f.lblSyl(i).Width(), f.fraSyl.Width()) << i;
    EXPECT_LE(f.fraRép.Top() + f.fraRép.Height(), f.picRetour.Top());
  });
  EXPECT_GT(n, 20);
}

} // namespace
} // namespace melkavi::test
