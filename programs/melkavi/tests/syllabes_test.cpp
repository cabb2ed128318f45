// The syllable games: the cutting of words into syllables, the
// alphabetical order, the mixed syllables; each over a small module whose
// blocks stand at steps 1 to 4.
#include "melkavi_fixture.h"

#include "exercises/syllamel.h"
#include "games/coupsyll.h"
#include "games/ordralph.h"

#include "paramname.h"
#include "roadpilot.h"

#include "platform/appearance.h"
#include "platform/clock.h"

#include <QTimer>

namespace melkavi::test {
namespace {

using platform::QBColor;
using Fin = CadreExercice::Fin;

// Base of the three games' tests. It writes one module with a block for each step from 1 to 4 and
// sets the state as if the pupil had opened it; ouvre then builds the form for a given step.
class SyllabesTest : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    // In the cutting block, the 4 after the words is the number of places in each row of cuts, and
    // unused places hold 0. Letter n is followed by box 2n, so "gomme", cut after its third
    // letter, has 6, and "récréation", cut after letters 2, 5 and 6, has 4, 10 and 12. The last
    // row gives each word the number of its comment, counted from 1, with 0 for none. In the mixed
    // blocks, the number after the extra syllables is the places per group, followed by the errors
    // allowed.
    écris("data01.mlk",
          {"$Modul1",
           // the cutting: é-co-le, chat, gom-me, ré-cré-a-tion
           "$jeu1", "4", "école,2", "chat,0", "gomme,1", "récréation,3", "4", "2,6,0,0", "0,0,0,0", "6,0,0,0",
           "4,10,12,0", "2", "On sépare deux consonnes doubles.",
           "Une consonne seule entre deux voyelles va avec la voyelle qui la suit.", "2,0,1,2",
           // the alphabetical order
           "$jeu2", "3", "balle,école,lune", "1",
           // the mixed syllables: two words, three extra syllables
           "$jeu3", "2", "é/co/le/", "Lieu où l'on apprend, avec un maître.", "gom/me/", "Elle efface le crayon.",
           "ta/ble/ret/", "3", "1",
           // thirteen syllables, no error allowed
           "$jeu4", "3", "ré/cré/a/tion/", "Pause.", "é/co/le/", "Lieu.", "ca/hier/", "Feuilles.", "ta/bou/ret/lu/",
           "4", "0",
           "$Modul2"});
    Etat& e = état();
    e.NoModule = 1;
    e.FichierModule = "data01.mlk";
    e.EnTêteModule = "$Modul1";
    // The alphabetical game shuffles this whole list, not only the words its block names, so those
    // words must be present here.
    e.MotsModule = {"arbre", "balle", "cahier", "école", "gomme", "lune"};
    e.NbEtapes = 4;
  }
  void TearDown() override {
    platform::Random::reset();
    MelkaviTest::TearDown();
  }
  template <class F>
  std::unique_ptr<F> ouvre(int16_t étape) {
    // The step number has to be set before litBloc, which reads the block of the current step.
    état().NoEtape = étape;
    auto f = std::make_unique<F>();
    // A fatal assertion cannot be used in a function that returns a value, so a refused block is
    // recorded and the form is shown all the same.
    EXPECT_TRUE(f->litBloc());
    f->Show();
    return f;
  }
};

// ---- the syllable cutting ----------------------------------------------------------

class Découpage : public SyllabesTest {
protected:
  void SetUp() override {
    SyllabesTest::SetUp();
    f_ = ouvre<CoupSyll>(1);
    f_->picSuite.Click();
  }
  // The boxes of the current word that show, left to right: their letters,
  // yellow ones in capitals, a closed-up syllable's gap as "-".
  QString rangée() const {
    std::vector<std::pair<double, QString>> boîtes;
    // A word of L letters has 2L − 1 boxes, letters at even indexes and blanks at odd ones:
    // "école" uses 0 to 8. Blanks hidden by a closed syllable are passed over.
    for (int i = 0; i < 2 * int(f_->MotsJeu[std::size_t(f_->MotCourant)].texte.size()) - 1; ++i) {
      const platform::Label& l = f_->lblLet(i);
      if (l.Visible())
        boîtes.emplace_back(l.Left(), l.BackColor() == QBColor(14) ? l.Caption().toUpper()
                                                                    : (i % 2 ? QStringLiteral("_") : l.Caption()));
    }
    // Sorting by left edge makes the string follow the positions on screen and not the label
    // indexes.
    std::sort(boîtes.begin(), boîtes.end());
    QString r;
    // Starting from the first box's own left edge prevents a leading dash. After that, bord is the
    // right edge of the last box, and a box that begins more than one unit beyond it leaves a
    // visible gap.
    double bord = boîtes.front().first;
    const double w = f_->lblLet(0).Width();
    for (const auto& [gauche, t] : boîtes) {
      if (gauche > bord + 1)
        r += u'-';
      r += t;
      bord = gauche + w;
    }
    return r;
  }
  void ferme() {
    // The assertion leaves only this helper when no box is up: the test is marked failed but its
    // next lines still run.
    ASSERT_TRUE(f_->fraBox.Visible());
    f_->lblCmdBoxOui_Click();
  }
  std::unique_ptr<CoupSyll> f_;
};

TEST_F(Découpage, LAttenteAvantLeDépartPuisLaConsigne) {
  // Two forms are compared: f has just been opened and waits for its start, while f_ was started
  // by SetUp.
  auto f = ouvre<CoupSyll>(1);
  EXPECT_EQ(f->lblConsigne.Caption(),
            QString::fromUtf8("\nJe vais te présenter des mots et tu devras les découper en syllabes."));
  EXPECT_FALSE(f->lblLet(0).Visible());
  EXPECT_FALSE(f->imaOK.Visible());
  EXPECT_EQ(f->lblScore.Caption(), " 0 /  4");
  EXPECT_EQ(f_->lblConsigne.Caption(), QString::fromUtf8("\nPour séparer les syllabes, clique sur les cases blanches "
                                                         "qui sont entre 2 syllabes."));
  EXPECT_EQ(f_->lblConsigne.ForeColor(), QBColor(12));
  EXPECT_TRUE(f_->imaOK.Visible());
  EXPECT_FALSE(f_->picSuite.Visible());
  EXPECT_EQ(rangée(), QString::fromUtf8("é_c_o_l_e"));
}

// The clicks on "é-co-le" before its first cut: each gives its message and
// leaves the row as it was; a wrong place also shows the word's comment.
TEST_F(Découpage, LesMauvaisClics) {
  struct Cas {
    int boîte;   // -1: the OK picture
    const char* texte;
    int couleur;
    bool commentaire;
  };
  // Boxes of "école" counted from 0: 0 is the letter "é", 5 is the second cut, too early while the
  // first is missing, and 3 lies between "c" and "o", which belong to one syllable.
  const Cas cas[] = {
      {0, "Ne clique pas sur une lettre, mais sur une case blanche.", 12, false},
      {5, "Cette coupure se fera plus tard.", 9, false},
      {3, "Il n'y a pas de séparation à cet endroit.", 12, true},
      {-1, "Le découpage n'est pas terminé.", 12, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    // A new form for each case, so that a comment shown by one wrong click is not still there for
    // the next.
    f_ = ouvre<CoupSyll>(1);
    f_->picSuite.Click();
    const QString avant = rangée();
    if (c.boîte < 0)
      f_->imaOK_Click();
    else
      f_->lblLet_Click(c.boîte);
    ASSERT_TRUE(f_->fraBox.Visible());
    EXPECT_EQ(f_->fraBox.Caption(), "Attention");
    EXPECT_EQ(f_->lblBox.Caption(), "\n\n" + QString::fromUtf8(c.texte));
    EXPECT_EQ(f_->fraBox.BackColor(), QBColor(c.couleur));
    EXPECT_EQ(f_->lblCmdBoxOui.Caption(), "Fermer");
    EXPECT_EQ(f_->fraBox.Top() + f_->fraBox.Height(), f_->lblBorneBas.Top());
    // The row is locked while a message is up and must be usable again once the message is closed.
    EXPECT_FALSE(f_->lblLet(1).Enabled());
    ferme();
    EXPECT_TRUE(f_->lblLet(1).Enabled());
    EXPECT_EQ(rangée(), avant);
    EXPECT_EQ(f_->CoupuresFaites, 0);
    EXPECT_EQ(f_->lblComment.Visible(), c.commentaire);
    if (c.commentaire)
      EXPECT_EQ(f_->lblComment.Caption(),
                QString::fromUtf8("\nUne consonne seule entre deux voyelles va avec la voyelle qui la suit."));
  }
}

TEST_F(Découpage, LesCoupuresJustesRefermentLesSyllabesJusquauMotSuivant) {
  // Each right cut closes the syllable on its left. Box 1 closes "é" and box 5 closes "co"; the
  // last syllable has no cut after it and stays open until OK.
  f_->lblLet_Click(1);
  EXPECT_EQ(rangée(), QString::fromUtf8("É-c_o_l_e"));
  f_->lblLet_Click(5);
  EXPECT_EQ(rangée(), QString::fromUtf8("É-CO-l_e"));
  // A yellow letter never matches a cut.
  f_->lblLet_Click(2);
  // Before any cut a click on a letter gets the message about letters; once the letter is yellow
  // it gets the one for a wrong place.
  EXPECT_EQ(f_->lblBox.Caption(), QString::fromUtf8("\n\nIl n'y a pas de séparation à cet endroit."));
  ferme();
  f_->imaOK_Click();
  EXPECT_FALSE(f_->lblComment.Visible());
  EXPECT_EQ(f_->lblScore.Caption(), " 1 /  4");
  EXPECT_EQ(f_->CoupuresFaites, 0);
  EXPECT_EQ(rangée(), "c_h_a_t");
  // "chat" needs boxes 0 to 6, so those left over from the nine of "école" must be gone.
  EXPECT_FALSE(f_->lblLet.exists(7));
}

// "chat" has no cut and no comment: no box but "no separation", and OK
// closes the whole word up.
TEST_F(Découpage, UnMotSansCoupure) {
  // These three clicks finish "école" and bring up "chat", whose three blanks are then tried in
  // turn.
  f_->lblLet_Click(1);
  f_->lblLet_Click(5);
  f_->imaOK_Click();
  for (int boîte : {1, 3, 5}) {
    f_->lblLet_Click(boîte);
    EXPECT_EQ(f_->lblBox.Caption(), QString::fromUtf8("\n\nIl n'y a pas de séparation à cet endroit."));
    ferme();
    EXPECT_FALSE(f_->lblComment.Visible());
  }
  bool vu = false;
  // The pause's events: a click on a box of the finished word is ignored.
  QTimer::singleShot(0, [&] {
    vu = true;
    EXPECT_EQ(rangée(), "CHAT");
    f_->lblLet_Click(1);
    f_->imaOK_Click();
    EXPECT_FALSE(f_->fraBox.Visible());
  });
  f_->imaOK_Click();
  EXPECT_TRUE(vu);
  EXPECT_FALSE(f_->fraBox.Visible());
  // Words count from 0, so 2 is "gomme". Had the OK clicked during the pause been accepted, the
  // game would have moved on once too often.
  EXPECT_EQ(f_->MotCourant, 2);
  EXPECT_EQ(rangée(), "g_o_m_m_e");
}

TEST_F(Découpage, LaLargeurDesCasesEtLeBordDeLaRangée) {
  // The long word gets narrower boxes: 495 for the 5 letters of "école", 315 for the 10 of
  // "récréation".
  const std::pair<int, double> cas[] = {{0, 495}, {3, 315}};   // école, récréation
  for (const auto& [mot, largeur] : cas) {
    f_ = ouvre<CoupSyll>(1);
    f_->picSuite.Click();
    // The words before the wanted one have to be played through, since the game presents them in
    // order.
    for (int m = 0; m < mot; ++m) {
      for (int16_t p : QVector<int16_t>(f_->MotsJeu[std::size_t(m)].coupures))
        f_->lblLet_Click(p - 1);
      f_->imaOK_Click();
    }
    const int l = int(f_->MotsJeu[std::size_t(mot)].texte.size());
    EXPECT_EQ(f_->lblLet(0).Width(), largeur) << l;
    // For "école" this is (9495 − 8 × 495) / 2 = 2767.5, and for "récréation" (9495 − 18 × 315) /
    // 2 = 1912.5. The next check confirms that the boxes stand side by side with no space between
    // them.
    EXPECT_EQ(f_->lblLet(0).Left(), (9495 - largeur * (2 * l - 2)) / 2) << l;
    EXPECT_EQ(f_->lblLet(2 * l - 2).Left(), f_->lblLet(0).Left() + (2 * l - 2) * largeur) << l;
  }
}

TEST_F(Découpage, LaFinEtLaSuite) {
  for (std::size_t m = 0; m < f_->MotsJeu.size(); ++m) {
    for (int16_t p : QVector<int16_t>(f_->MotsJeu[m].coupures))
      f_->lblLet_Click(p - 1);
    f_->imaOK_Click();
  }
  EXPECT_EQ(f_->lblScore.Caption(), " 4 /  4");
  EXPECT_EQ(f_->fraBox.Caption(), "Bravo");
  EXPECT_EQ(f_->lblBox.Caption(), QString::fromUtf8("\n\nTu as terminé cet exercice."));
  EXPECT_EQ(f_->lblCmdBoxOui.Caption(), "Suite");
  EXPECT_FALSE(f_->lblLet(0).Visible());
  EXPECT_FALSE(f_->imaOK.Enabled());
  EXPECT_EQ(état().FautesElève, QString());
  // Closing the final box ends the form with Suite and moves the state from step 1 to step 2.
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->fin(), Fin::Suite);
  EXPECT_EQ(état().NoEtape, 2);
}

TEST_F(Découpage, LImageOKEstDessinéeDansLaForme) {
  const QImage ok = CoupSyll::imageOK();
  EXPECT_EQ(ok.size(), QSize(32, 32));
  // Single pixels are sampled, one on the yellow ground and one on each blue stroke, so a missing
  // stroke is caught without comparing whole images.
  EXPECT_EQ(ok.pixelColor(16, 2), QColor(255, 255, 0));
  EXPECT_EQ(ok.pixelColor(16, 24), QColor(0, 0, 255));   // the first stroke
  EXPECT_EQ(ok.pixelColor(16, 28), QColor(0, 0, 255));   // the second
}

// The blocks a pupil could not finish are refused, never played.
TEST_F(SyllabesTest, LeDécoupageRefuseUnBlocInjouable) {
  // "gomme" has 5 letters and 9 boxes, so its possible cuts are 2, 4, 6 and 8: 5 is a letter and
  // 10 lies past the end. A row also needs more places than the word has cuts, which is why one
  // cut in one place is refused.
  const std::pair<const char*, QStringList> cas[] = {
      {"autant de coupures que de places", {"1", "gomme,1", "1", "6"}},
      {"une coupure sur une lettre", {"1", "gomme,1", "2", "5,0"}},
      {"une coupure après le mot", {"1", "gomme,1", "2", "10,0"}},
      {"des coupures à rebours", {"1", "école,2", "3", "6,2,0"}},
      {"un commentaire qui n'existe pas", {"1", "gomme,1", "2", "6,0", "0", "1"}},
  };
  for (const auto& [quoi, bloc] : cas) {
    // The two zeros stand for no comments and no comment number, so that the first four blocks are
    // refused for their cuts alone. The last block brings its own pair, where the word asks for
    // comment 1 out of none.
    écris("data01.mlk", QStringList{"$Modul1", "$jeu1"} + bloc + QStringList{"0", "0", "$Modul2"});
    état().NoEtape = 1;
    CoupSyll f;
    EXPECT_FALSE(f.litBloc()) << quoi;
  }
}

// ---- the alphabetical order ---------------------------------------------------------

class Ordre : public SyllabesTest {
protected:
  void SetUp() override {
    SyllabesTest::SetUp();
    f_ = ouvre<OrdrAlph>(2);
  }
  QStringList liste() const {
    QStringList l;
    for (int r = 0; r < f_->lstMoMél.ListCount(); ++r)
      l << f_->lstMoMél.List(r);
    return l;
  }
  // Selecting a row stands for a click on it: the first one chooses a word, the next one gives its
  // place.
  void clique(int r) { f_->lstMoMél.setListIndex(r); }
  void ferme() {
    ASSERT_TRUE(f_->fraBox.Visible());
    f_->lblCmdBoxOui_Click();
  }
  // Only the three words of the block have moved, in a ring over rows 1, 3 and 5: "école" stands
  // in the row of "balle", "lune" in that of "école" and "balle" in that of "lune". The other
  // words keep their rows.
  const QStringList mélangée = {"arbre", QString::fromUtf8("école"), "cahier", "lune", "gomme", "balle"};
  const QStringList rangée = {"arbre", "balle", "cahier", QString::fromUtf8("école"), "gomme", "lune"};
  std::unique_ptr<OrdrAlph> f_;
};

TEST_F(Ordre, LaListeMélangéeAttendLeDépart) {
  EXPECT_EQ(liste(), mélangée);
  EXPECT_FALSE(f_->lstMoMél.Enabled());
  EXPECT_EQ(f_->lblConsigne.Caption(), QString::fromUtf8("\nLa liste des mots n'est plus dans l'ordre alphabétique.\n"
                                                         "Tu devras la remettre dans cet ordre alphabétique."));
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  3");
  EXPECT_EQ(f_->lblNErrPermises.Caption(), QString::fromUtf8("Nombre d'erreurs permises :  1"));
  // NON to the quit question gives back the list as it found it.
  f_->picRetour_Click();
  f_->lblCmdBoxNon_Click();
  EXPECT_FALSE(f_->lstMoMél.Enabled());
  EXPECT_TRUE(f_->picSuite.Visible());
  f_->picSuite.Click();
  EXPECT_TRUE(f_->lstMoMél.Enabled());
  EXPECT_EQ(f_->lblConsigne.Caption(), QString::fromUtf8("\nClique sur un des mots qui n'est pas à sa place."));
}

// Whatever the order of the moves, N − 1 of them put the list back.
TEST_F(Ordre, NMoinsUnCoupsRemettentLaListeEnOrdre) {
  // Each pair is the row clicked and then the destination. In the first game "école" goes from 1
  // to 3, which brings "lune" to row 1; "lune" then goes to 5, which brings "balle" home to row 1.
  const std::vector<std::vector<std::pair<int, int>>> parties = {{{1, 3}, {1, 5}}, {{5, 1}, {5, 3}}, {{3, 5}, {3, 1}}};
  for (const auto& coups : parties) {
    f_ = ouvre<OrdrAlph>(2);
    f_->picSuite.Click();
    for (const auto& [mot, place] : coups) {
      // Read before the clicks, since the move puts another word in this row.
      const QString choisi = f_->lstMoMél.List(mot);
      clique(mot);
      EXPECT_EQ(f_->lblConsigne.Caption(), QStringLiteral("\nOui, < ") + choisi +
                                               QString::fromUtf8(" > n'est pas à sa place.\nClique à l'endroit où il "
                                                                 "devrait se trouver."));
      clique(place);
    }
    EXPECT_EQ(liste(), rangée);
    // Two moves give three words placed, because the last swap puts both of its words in their
    // rows.
    EXPECT_EQ(f_->lblScore.Caption(), " 3 /  3");
    EXPECT_EQ(f_->fraBox.Caption(), "Bravo");
    EXPECT_EQ(f_->lblBox.Caption(), QString::fromUtf8("\n\nTu as remis de l'ordre dans cette liste."));
    EXPECT_FALSE(f_->lblConsigne.Visible());
  }
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->fin(), Fin::Suite);
  EXPECT_EQ(état().NoEtape, 3);
}

TEST_F(Ordre, LesErreursJusquàLaPermissionEtAuDelà) {
  f_->picSuite.Click();
  clique(0);   // a word in its place
  EXPECT_EQ(f_->lblBox.Caption(), QString::fromUtf8("\n\nNon, ce mot est bien à sa place."));
  EXPECT_EQ(f_->lblConsigne.Caption(), QString::fromUtf8("\nClique sur un des mots qui n'est pas à sa place."));
  ferme();
  clique(1);
  clique(1);   // the chosen word's own row is a wrong place
  EXPECT_EQ(f_->lblBox.Caption(), QString::fromUtf8("\n\nCe n'est pas la bonne place."));
  ferme();
  // A wrong place costs an error but keeps the chosen word, so the next click, on row 3, places
  // "école" directly without choosing it again.
  EXPECT_EQ(f_->EtapeChoix, 1);
  clique(3);
  clique(1);
  clique(5);
  // One error for the word already in place and one for the wrong row make 2, above the single one
  // allowed. The list is in order, yet the score stops at 2 and the game must be played again.
  EXPECT_EQ(f_->NbErreurs, 2);
  EXPECT_EQ(f_->fraBox.Caption(), "Attention");
  EXPECT_EQ(f_->lblBox.Caption(), QString::fromUtf8("\nTu as remis de l'ordre dans cette liste.\nMais tu as fait trop "
                                                    "d'erreurs.\n\nJe te propose de refaire cet exercice."));
  EXPECT_EQ(f_->lblScore.Caption(), " 2 /  3");
  ferme();
  // Closing the box deals the same mixed list again, with the counters at zero and the list
  // already open to clicks, so Suite is not needed a second time.
  EXPECT_EQ(liste(), mélangée);
  EXPECT_EQ(f_->NbErreurs, 0);
  EXPECT_EQ(f_->NbMotsPlacés, 0);
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  3");
  EXPECT_EQ(f_->lblConsigne.Caption(), QString::fromUtf8("\nClique sur un des mots qui n'est pas à sa place."));
  EXPECT_TRUE(f_->lstMoMél.Enabled());
  // One error, as many as allowed, still wins.
  clique(0);
  ferme();
  clique(1);
  clique(3);
  clique(1);
  clique(5);
  EXPECT_EQ(f_->fraBox.Caption(), "Bravo");
}

TEST_F(Ordre, FermerLePanneauInfosGardeLesCoups) {
  f_->picSuite.Click();
  clique(1);
  clique(3);
  testing_support::Pilote p;
  // The first step opens the panel from within the pilot's run and the second closes it once it
  // shows. The word moved beforehand must still be counted and in its row afterwards.
  p.quand([] { return true; }, [this] { f_->picInfos_Click(); });
  p.quandMontrée("InfosOpt", [](platform::Form& infos) { infos.Unload(); });
  ASSERT_TRUE(p.roule());
  EXPECT_EQ(f_->NbMotsPlacés, 1);
  EXPECT_EQ(f_->lblScore.Caption(), " 1 /  3");
  EXPECT_EQ(liste(), QStringList({"arbre", "lune", "cahier", QString::fromUtf8("école"), "gomme", "balle"}));
}

// Accents and capitals only separate words that are otherwise equal: "ane" comes before "âne", yet
// "âne" comes before "Arbre". "œ" is ordered as "oe", which puts "oeil" before "œuf". A comparison
// by character codes would send the accented words to the end.
TEST(OrdreAlphabétique, CommeLeDictionnaire) {
  const QStringList mots = {"lune", QString::fromUtf8("écurie"), "eau", QString::fromUtf8("âne"), "Arbre",
                            QString::fromUtf8("œuf"), "oeil", QString::fromUtf8("école"), "ane", "arbre"};
  EXPECT_EQ(ordreAlphabétique(mots),
            QStringList({"ane", QString::fromUtf8("âne"), "Arbre", "arbre", "eau", QString::fromUtf8("école"),
                         QString::fromUtf8("écurie"), "lune", "oeil", QString::fromUtf8("œuf")}));
}

// A module that lists its words in another order still plays the
// alphabetical order.
TEST_F(SyllabesTest, LOrdreEstCeluiDeLAlphabet) {
  état().MotsModule = {"lune", QString::fromUtf8("école"), "arbre", "gomme", "cahier", "balle"};
  auto f = ouvre<OrdrAlph>(2);
  QStringList l;
  for (int r = 0; r < f->lstMoMél.ListCount(); ++r)
    l << f->lstMoMél.List(r);
  // The same mixed list as from a sorted module, which shows that the words are sorted before they
  // are mixed.
  EXPECT_EQ(l, QStringList({"arbre", QString::fromUtf8("école"), "cahier", "lune", "gomme", "balle"}));
}

TEST_F(SyllabesTest, LOrdreRefuseUnBlocInjouable) {
  // A lone word has nothing to be swapped with, "ballon" is not among the module's words, and a
  // repeated word would have a single row for two entries.
  const std::pair<const char*, QStringList> cas[] = {
      {"un seul mot", {"1", "balle", "1"}},
      {"un mot hors de la liste", {"2", "balle,ballon", "1"}},
      {"un mot deux fois", {"2", "balle,balle", "1"}},
  };
  for (const auto& [quoi, bloc] : cas) {
    écris("data01.mlk", QStringList{"$Modul1", "$jeu2"} + bloc + QStringList{"$Modul2"});
    état().NoEtape = 2;
    OrdrAlph f;
    EXPECT_FALSE(f.litBloc()) << quoi;
  }
}

// ---- the mixed syllables ------------------------------------------------------------

class Mélange : public SyllabesTest {
protected:
  void SetUp() override {
    SyllabesTest::SetUp();
    f_ = ouvre<SyllaMél>(3);
  }
  // A click on the first label showing `syllabe`.
  void syllabe(const QString& s) {
    for (int i = 0; i < f_->ListeSyllabes.size(); ++i)
      if (f_->lblSyl(i).Caption() == s) {
        f_->lblSyl_Click(i);
        return;
      }
    ADD_FAILURE() << "no label " << s.toStdString();
  }
  void construit(const QStringList& syllabes) {
    for (const QString& s : syllabes)
      syllabe(s);
  }
  // Checking the title before closing keeps a test from dismissing a box it did not expect.
  void ferme(const char* titre) {
    ASSERT_TRUE(f_->fraBox.Visible());
    EXPECT_EQ(f_->fraBox.Caption(), QString::fromUtf8(titre));
    f_->lblCmdBoxOui_Click();
  }
  // Plays one whole word. When it is the last one, closing "Exact" brings up the final box, which
  // the caller still has to check.
  void trouve(int déf, const QStringList& syllabes) {
    f_->lblDéf_Click(déf);
    construit(syllabes);
    f_->lblCmdMotOk_Click();
    ferme("Exact");
  }
  QStringList légendes() const {
    QStringList l;
    for (int i = 0; i < f_->ListeSyllabes.size(); ++i)
      l << f_->lblSyl(i).Caption();
    return l;
  }
  std::unique_ptr<SyllaMél> f_;
};

TEST_F(Mélange, LEntréeMontreLesSyllabesMêlées) {
  EXPECT_EQ(f_->lblConsigne.Caption(), QString::fromUtf8("\nVoici des syllabes appartenant à plusieurs mots.\nCes "
                                                         "syllabes sont toutes mélangées. Tu devras reconstituer les "
                                                         "mots."));
  // Sorted before comparing because the labels are mixed. The 8 captions are the 3 syllables of
  // "école", the 2 of "gomme" and the 3 extra ones; "é" comes last because this sort goes by
  // character code.
  QStringList l = légendes();
  l.sort();
  EXPECT_EQ(l, QStringList({"ble", "co", "gom", "le", "me", "ret", "ta", QString::fromUtf8("é")}));
  EXPECT_TRUE(f_->fraSyl.Visible());
  EXPECT_FALSE(f_->fraDéf.Visible());
  EXPECT_FALSE(f_->fraRép.Visible());
  // Two definitions take three rows of 375, or 1125, and the syllables start below them at 1080 +
  // 1125 = 2205.
  EXPECT_EQ(f_->fraDéf.Height(), 3 * 375);
  EXPECT_EQ(f_->fraSyl.Top(), 1080 + 3 * 375);
  EXPECT_EQ(f_->lblDéf(1).Caption(), "Elle efface le crayon.");
  EXPECT_EQ(f_->lblDéf(1).Top(), 240 + 375);
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  2");
  // Before the definitions a syllable only flashes.
  syllabe("gom");
  EXPECT_FALSE(f_->fraRép.Visible());
  EXPECT_FALSE(f_->fraBox.Visible());
  f_->picSuite_Click();
  EXPECT_TRUE(f_->fraDéf.Visible());
  EXPECT_FALSE(f_->picSuite.Visible());
  EXPECT_EQ(f_->lblConsigne.Caption(),
            QString::fromUtf8("\nClique sur une définition.\nPuis clique sur les syllabes pour construire le mot."));
  EXPECT_EQ(f_->lblConsigne.BackColor(), QBColor(13));
}

TEST_F(Mélange, LaTreizièmeSyllabeOuvreLaSecondeRangée) {
  f_ = ouvre<SyllaMél>(4);
  // The words give 4 + 3 + 2 syllables and the extra group 4. A row holds 12 labels, so index 12
  // goes back to the first column, one row of 375 lower.
  ASSERT_EQ(f_->ListeSyllabes.size(), 13);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(f_->lblSyl(i).Top(), 240) << i;
  EXPECT_EQ(f_->lblSyl(12).Left(), f_->lblSyl(0).Left());
  EXPECT_EQ(f_->lblSyl(12).Top(), 240 + 375);
}

TEST_F(Mélange, LesAvisQuiNeCoûtentRien) {
  f_->picSuite_Click();
  syllabe("gom");
  EXPECT_EQ(f_->lblBox.Caption(), QString::fromUtf8("\n\nClique d'abord sur une définition."));
  EXPECT_EQ(f_->fraBox.BackColor(), QBColor(9));
  ferme("Attention");
  f_->lblDéf_Click(0);
  EXPECT_EQ(f_->lblDéf(0).BackColor(), QBColor(12));
  syllabe("le");
  EXPECT_TRUE(f_->fraRép.Visible());
  EXPECT_EQ(f_->fraRép.Top(), f_->fraSyl.Top() + f_->fraSyl.Height());
  // Cancelling empties the word but keeps the game going, so OK then finds no syllable and gives a
  // notice, not an error.
  f_->picAnnuler_Click();
  EXPECT_EQ(f_->lblRép.Caption(), QString());
  f_->lblCmdMotOk_Click();
  EXPECT_EQ(f_->lblBox.Caption(), QString::fromUtf8("\n\nTu n'as choisi aucune syllabe."));
  ferme("Attention");
  EXPECT_EQ(f_->NbErreursAides, 0);
}

TEST_F(Mélange, UnMotJusteVaDansLaListe) {
  f_->picSuite_Click();
  // The second definition is solved first: the words may be found in whatever order the pupil
  // likes.
  trouve(1, {"gom", "me"});
  EXPECT_EQ(f_->lstMots.ListCount(), 1);
  EXPECT_EQ(f_->lstMots.List(0), "gomme");
  EXPECT_TRUE(f_->lstMots.Visible());
  EXPECT_FALSE(f_->lblDéf(1).Enabled());
  EXPECT_EQ(f_->lblDéf(1).BackColor(), QBColor(15));
  EXPECT_EQ(f_->lblScore.Caption(), " 1 /  2");
  EXPECT_EQ(f_->lblRép.Caption(), QString());
  // A found definition takes no click.
  f_->lblDéf_Click(1);
  EXPECT_EQ(f_->DéfChoisie, 0);
}

TEST_F(Mélange, UnMotFauxResteEtOuvreLAide) {
  f_->picSuite_Click();
  f_->lblDéf_Click(0);
  construit({QString::fromUtf8("é"), "co"});
  f_->lblCmdMotOk_Click();
  EXPECT_EQ(f_->lblBox.Caption(), QString::fromUtf8("\n\nCe n'est pas le bon mot.\n\nAnnule ou demande de l'aide."));
  EXPECT_EQ(f_->fraBox.BackColor(), QBColor(12));
  ferme("Attention");
  EXPECT_EQ(f_->NbErreursAides, 1);
  EXPECT_TRUE(f_->picAide.Visible());
  EXPECT_EQ(f_->lblRép.Caption(), QString::fromUtf8("éco"));
  // The help flashes "é", "co", "le" in their order, then empties the word.
  QStringList éclairées;
  // Looks at the labels on each pass of the event loop that picAide_Click runs while it flashes
  // them. A flash can last over several looks, so a caption equal to the last one noted is not
  // added again. The watch stops when the help picture is back, which marks the end of the help.
  std::function<void()> guette = [&] {
    for (int i = 0; i < f_->ListeSyllabes.size(); ++i)
      if (f_->lblSyl(i).BackColor() == QBColor(12) && (éclairées.isEmpty() || éclairées.back() != f_->lblSyl(i).Caption()))
        éclairées << f_->lblSyl(i).Caption();
    if (!f_->picAide.Visible())
      QTimer::singleShot(0, guette);
  };
  // Queued before the help is asked for, because picAide_Click returns only after the flashes are
  // over.
  QTimer::singleShot(0, guette);
  f_->picAide_Click();
  EXPECT_EQ(éclairées, QStringList({QString::fromUtf8("é"), "co", "le"}));
  // The help costs as much as a wrong word: one of each makes 2. Going over the allowance does not
  // stop the word from being built and accepted.
  EXPECT_EQ(f_->NbErreursAides, 2);
  EXPECT_TRUE(f_->picAide.Visible());
  EXPECT_TRUE(f_->picRetour.Enabled());
  EXPECT_EQ(f_->lblRép.Caption(), QString());
  construit({QString::fromUtf8("é"), "co", "le"});
  f_->lblCmdMotOk_Click();
  ferme("Exact");
  EXPECT_FALSE(f_->picAide.Visible());
}

// The allowance counts wrong words and helps together: as many as allowed
// still win; one more brings the game again with the same syllables.
TEST_F(Mélange, LaPermissionEtLeJeuARefaire) {
  // Makes one error: "ta" is an extra syllable and no word by itself. The answer is not cancelled
  // afterwards, so the next click on a definition has to start an empty word, or "école" would be
  // built after "ta".
  const auto faute = [this](int déf) {
    f_->lblDéf_Click(déf);
    syllabe("ta");
    f_->lblCmdMotOk_Click();
    ferme("Attention");
  };
  f_->picSuite_Click();
  faute(0);
  trouve(0, {QString::fromUtf8("é"), "co", "le"});
  trouve(1, {"gom", "me"});
  ASSERT_EQ(f_->fraBox.Caption(), "Bravo");
  EXPECT_EQ(f_->lblBox.Caption(), QString::fromUtf8("\n\nTu as trouvé les mots."));
  EXPECT_EQ(f_->fraBox.Top(), (f_->lblBorneBas.Top() - f_->fraBox.Height()) / 2);
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->fin(), Fin::Suite);
  EXPECT_EQ(état().NoEtape, 4);

  // A second game on the same block, now with two errors where one is allowed.
  f_ = ouvre<SyllaMél>(3);
  f_->picSuite_Click();
  faute(0);
  faute(1);
  trouve(0, {QString::fromUtf8("é"), "co", "le"});
  // Noted before the last word, whose box leads to the verdict, so that the order of the labels
  // can be compared after the restart.
  const QStringList avant = légendes();
  trouve(1, {"gom", "me"});
  EXPECT_EQ(f_->lblBox.Caption(), QString::fromUtf8("\n\nTu as trop fait d'erreurs ou trop demandé d'aide.\n\nJe "
                                                    "crois qu'il vaut mieux que tu refasses ce jeu."));
  ferme("Attention");
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  2");
  EXPECT_EQ(f_->lstMots.ListCount(), 0);
  EXPECT_FALSE(f_->lstMots.Visible());
  EXPECT_FALSE(f_->fraRép.Visible());
  EXPECT_TRUE(f_->lblDéf(0).Enabled());
  EXPECT_TRUE(f_->lblDéf(1).Enabled());
  EXPECT_EQ(légendes(), avant);
  EXPECT_EQ(état().FautesElève, QString());
}

TEST_F(SyllabesTest, SansErreurPermiseUneAideSuffitARecommencer) {
  auto f = ouvre<SyllaMél>(4);
  EXPECT_EQ(f->ErreursPermises, 0);
  f->picSuite_Click();
  f->lblDéf_Click(0);
  // Whichever syllable the mixing put first, it makes a wrong word, as each word of this block has
  // at least two syllables.
  f->lblSyl_Click(0);
  f->lblCmdMotOk_Click();
  f->lblCmdBoxOui_Click();
  f->picAnnuler_Click();
  for (const QString& mot : {QStringLiteral("récréation"), QStringLiteral("école"), QStringLiteral("cahier")}) {
    // The definition is found through the word's own index in MotsJeu, so the test does not depend
    // on the order in which the words are stored.
    f->lblDéf_Click(int(f->MotsJeu.indexOf(mot)));
    for (const QString& s : f->SyllabesMot[std::size_t(f->MotsJeu.indexOf(mot))])
      for (int i = 0; i < f->ListeSyllabes.size(); ++i)
        if (f->lblSyl(i).Caption() == s) {
          f->lblSyl_Click(i);
          break;
        }
    f->lblCmdMotOk_Click();
    f->lblCmdBoxOui_Click();
  }
  // All the words were found, but a single error already exceeds an allowance of zero, so the last
  // box is in state 5.
  EXPECT_EQ(f->EtatBox, 5);
}

TEST_F(SyllabesTest, LeMélangeRefuseUnBlocHorsDeSesLimites) {
  // One syllable more than the limit of 31. Its block declares 32 places, so the refusal comes
  // from the total and not from a group too long for its places.
  QStringList trenteDeux;
  for (int i = 0; i < 32; ++i)
    trenteDeux << QStringLiteral("a/");
  // In each block the number before the last is the places per group: "école" has three syllables
  // for 2 places in the first. In the second, "ecole" carries no slash and so yields no syllable.
  const std::pair<const char*, QStringList> cas[] = {
      {"un groupe plus long que ses places", {"1", "é/co/le/", "Lieu.", "", "2", "1"}},
      {"un mot sans syllabe", {"1", "ecole", "Lieu.", "", "3", "1"}},
      {"plus de 31 syllabes", {"1", trenteDeux.join(QString()), "Lieu.", "", "32", "1"}},
      {"aucun mot", {"0", "", "1", "1"}},
  };
  for (const auto& [quoi, bloc] : cas) {
    écris("data01.mlk", QStringList{"$Modul1", "$jeu3"} + bloc + QStringList{"$Modul2"});
    état().NoEtape = 3;
    SyllaMél f;
    EXPECT_FALSE(f.litBloc()) << quoi;
  }
}

} // namespace
} // namespace melkavi::test
