// The sorting game: the lists and arrows for two, three and four classes,
// each arrow pointing at its list, a wrong arrow's help, the words in the
// order sorted, the end, the quit question before the start, and the
// blocks with which the game could not be finished.
#include "jeux_fixture.h"

#include "games/trimots.h"

#include "formaudit.h"
#include "platform/screen.h"

namespace melkavi::test {
namespace {

class TriDesMots : public JeuxTest {
protected:
  void SetUp() override {
    JeuxTest::SetUp();
    écris("data01.mlk", {"$Modul1",
                         "$jeu1", "2", "nom,verbe", "2", "table,0", "Un meuble : c'est une chose.",
                         "lune,0", "On dit : la lune.",
                         "$jeu2", "3", "nom", "verbe", "adjectif", "1", "belle,2", "Elle dit comment est la fleur.",
                         "$jeu3", "4", "nom,verbe,adjectif,adverbe", "2", "chat,0", "Un animal.", "été,0", "Une saison.",
                         "$jeu4", "1", "nom", "1", "chat,0", "Un animal.",
                         "$jeu5", "2", "nom,verbe", "1", "chat,2", "Un animal.",
                         "$Modul2"});
    état().NoEtape = 1;
  }
};

TEST_F(TriDesMots, DeuxTroisEtQuatreClassesAutourDuMot) {
  struct Cas {
    int16_t étape;
    int classes;
    const char* consigne;
  };
  for (const Cas& c : {Cas{1, 2, "\nTu vas trier des mots en  2 catégories."},
                       Cas{2, 3, "\nTu vas trier des mots en  3 catégories."},
                       Cas{3, 4, "\nTu vas trier des mots en  4 catégories."}}) {
    état().NoEtape = c.étape;
    TriMots f;
    ASSERT_TRUE(f.litBloc()) << c.étape;
    f.Show();
    EXPECT_EQ(f.lblConsigne.Caption(), c.consigne);
    f.picSuite.Click();
    EXPECT_FALSE(f.picSuite.Visible());
    EXPECT_EQ(f.lstMots.Count(), c.classes);
    for (int k = 0; k < c.classes; ++k) {
      EXPECT_EQ(f.lstMots(k).List(0), f.Catégories[k]);
      EXPECT_TRUE(f.picFlèches(k).Visible());
    }
    const auto& liste = [&](int k) -> platform::ListBox& { return f.lstMots(k); };
    const auto& flèche = [&](int k) -> platform::PictureBox& { return f.picFlèches(k); };
    // Left and right: each arrow between the word and its list.
    EXPECT_EQ(flèche(0).Left(), 3240);
    EXPECT_EQ(liste(1).Left(), 2 * 3255);
    EXPECT_EQ(liste(1).Left() + liste(1).Width(), 9615);   // within the screen
    EXPECT_EQ(flèche(1).Left() + flèche(1).Width(), liste(1).Left());
    EXPECT_EQ(f.lblMot.Left(), flèche(0).Left() + flèche(0).Width());
    EXPECT_EQ(f.lblMot.Left() + f.lblMot.Width(), flèche(1).Left());
    if (c.classes >= 3) {   // up: the list above, its arrow just under it
      EXPECT_EQ(liste(2).Top(), 2520 - 1485);
      EXPECT_EQ(flèche(2).Top(), liste(2).Top() + liste(2).Height());
      EXPECT_EQ(flèche(2).Left(), 3255 + (3255 - 420) / 2.0);
      EXPECT_LE(flèche(2).Top() + flèche(2).Height(), f.lblMot.Top());
    }
    if (c.classes == 4) {   // down: the word sits just above the arrow
      EXPECT_EQ(flèche(3).Top() + flèche(3).Height(), liste(3).Top());
      EXPECT_EQ(f.lblMot.Top() + f.lblMot.Height(), flèche(3).Top());
    } else {
      EXPECT_EQ(f.lblMot.Top(), 3120);
    }
    EXPECT_EQ(f.lblConsigne.BackColor(), platform::QBColor(13));
  }
}

TEST_F(TriDesMots, UneMauvaiseFlècheMontreLAidePuisLesMotsSontTriés) {
  TriMots f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  f.picFlèches_Click(0);   // before the start: nothing
  EXPECT_EQ(f.NoMot, 0);
  f.picSuite.Click();
  EXPECT_EQ(f.lblConsigne.Caption(), "\nEn cliquant sur la bonne flèche, envoie le mot <table >\ndans la bonne "
                                     "liste. ( Lis la phrase blanche en bas de l'écran.)");
  EXPECT_EQ(f.lblMot.Caption(), "table");
  EXPECT_EQ(f.lblPh.Caption(), "La table est mise.");
  f.picFlèches_Click(1);
  EXPECT_TRUE(f.fraAide.Visible());
  EXPECT_EQ(f.fraAide.Caption(), "AIDE");
  EXPECT_EQ(f.lblAide.Caption(), "Un meuble : c'est une chose.");
  EXPECT_EQ(f.lblScore.Caption(), " 0 /  2");
  EXPECT_EQ(f.lstMots(1).ListCount(), 1);
  EXPECT_EQ(état().NbFautesElève, 0);
  f.picFlèches_Click(0);
  EXPECT_FALSE(f.fraAide.Visible());
  EXPECT_EQ(f.lblScore.Caption(), " 1 /  2");
  EXPECT_EQ(f.lblMot.Caption(), "lune");
  f.picRetour_Click();
  f.picFlèches_Click(0);   // under the quit question: nothing
  EXPECT_EQ(f.NoMot, 1);
  f.lblCmdBoxNon_Click();
  f.picFlèches_Click(0);
  EXPECT_EQ(f.lstMots(0).List(1), "table");
  EXPECT_EQ(f.lstMots(0).List(2), "lune");
  EXPECT_EQ(f.lblScore.Caption(), " 2 /  2");
  EXPECT_EQ(f.fraBox.Caption(), "Fin de l'exercice");
  EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trié les mots.");
  EXPECT_EQ(f.fraBox.BackColor(), platform::QBColor(4));
  EXPECT_EQ(f.lblCmdBoxNon.Visible(), false);
  f.picFlèches_Click(0);   // after the last word: nothing
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.fin(), CadreExercice::Fin::Suite);
  EXPECT_EQ(état().NoEtape, 2);
  EXPECT_EQ(état().NbFautesElève, 0);
}

TEST_F(TriDesMots, NonAvantLeDébutRendLAttente) {
  TriMots f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  f.picRetour_Click();
  EXPECT_FALSE(f.picSuite.Enabled());
  f.lblCmdBoxNon_Click();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&f.picSuite, &f.picRetour, &f.picInfos,
                                                                         &f.picFlèches(0)})
    EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
  EXPECT_FALSE(f.picFlèches(0).Visible());
  EXPECT_TRUE(f.picSuite.Visible());
}

// Every list shows its words whole on both screens, however a block of eight
// words shares them out: all eight in a side list, a half in a middle one.
TEST_F(TriDesMots, ChaqueListeMontreSesMotsEntiers) {
  struct Cas {
    int classes, classe, mots;
  };
  const QStringList noms{"Noms masculins", QString::fromUtf8("Noms féminins"), "Adjectifs", "Adverbes"};
  const QStringList mots{"lune", "table", "chaise", "fleur", "maison", "voiture", "pomme", "tortue"};
  const Cas cas[] = {{2, 1, 8}, {2, 0, 8}, {3, 0, 8}, {3, 1, 8}, {3, 2, 4}, {4, 2, 4}, {4, 3, 4}};
  QStringList bloc{"$Modul1"};
  for (int i = 0; i < int(std::size(cas)); ++i) {
    const Cas& c = cas[i];
    bloc << QStringLiteral("$jeu%1").arg(i + 1) << QString::number(c.classes)
         << QStringList(noms.mid(0, c.classes)).join(u',') << "8";
    for (int m = 0; m < 8; ++m)   // the other words go round the other classes
      bloc << mots[m] + u',' + QString::number(m < c.mots ? c.classe : (c.classe + 1 + m % (c.classes - 1)) % c.classes)
           << "Aide.";
  }
  écris("data01.mlk", bloc << "$Modul2");
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    for (int i = 0; i < int(std::size(cas)); ++i) {
      état().NoEtape = int16_t(i + 1);
      TriMots f;
      ASSERT_TRUE(f.litBloc()) << i;
      f.Show();
      f.picSuite.Click();
      const auto quoi = [&] {
        return std::to_string(largeur) + " : " + std::to_string(cas[i].classes) + " classes, " +
               std::to_string(cas[i].mots) + " mots dans la liste " + std::to_string(cas[i].classe);
      };
      while (f.NoMot + 1 < f.MotsATrier.size())
        f.picFlèches_Click(f.ClasseMot[f.NoMot]);
      EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{}) << quoi();
      f.picFlèches_Click(f.ClasseMot[f.NoMot]);   // the last word, under the end box
      EXPECT_EQ(f.lstMots(cas[i].classe).ListCount(), cas[i].mots + 1);
      for (int k = 0; k < cas[i].classes; ++k)
        EXPECT_TRUE(f.lstMots(k).LinesFit()) << quoi() << " ; liste " << k;
    }
  }
  platform::Screen::reset();
}

TEST_F(TriDesMots, LesBlocsSansIssueSontRefusés) {
  for (int16_t étape : {4, 5}) {   // one class; a class number out of range
    état().NoEtape = étape;
    TriMots f;
    EXPECT_FALSE(f.litBloc()) << étape;
  }
}

} // namespace
} // namespace melkavi::test
