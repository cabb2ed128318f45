// The pupil's road through Sarvin on the real event loop, with real modal
// loops, clicks and keys, twice in one run as a class does: the greeting
// proposes the problem of the work mode; LEA solves it on the solving form
// (the first time with a mistake in each phase), plays the reward maze (out
// of it the first time, stopped the second), reads the results page, then
// takes the next problem and at last goes back to her list of exercises;
// in a class of series B she solves two perimeter problems so, opening
// their help pictures in both phases. Both roads run on the design screen
// and on the larger screens of a class. Every form shown passes the form
// audit, the options form frame by frame and the information screen too.
#include "infos.h"
#include "lignes_justes.h"
#include "resultats.h"
#include "sarvin4.h"
#include "sarvin3.h"
#include "sarvin_fixture.h"

#include "formaudit.h"
#include "paramname.h"
#include "roadpilot.h"

#include "labyrinthe/laby.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <QListWidget>
#include <queue>

namespace sarvin::test {
namespace {

using testing_support::auditForm;
using testing_support::AuditFindings;
using testing_support::clique;
using testing_support::Pilote;

struct Écran {
  const char* nom;
  int largeur, hauteur;  // twips
  friend void PrintTo(const Écran& e, std::ostream* os) { *os << e.nom; }
};

class Parcours : public SarvinTest {};

class ParcoursÉcran : public SarvinTest, public testing::WithParamInterface<Écran> {
protected:
  void SetUp() override {
    SarvinTest::SetUp();
    platform::Screen::set(GetParam().largeur, GetParam().hauteur, 15);
  }
  void TearDown() override {
    platform::Screen::reset();
    SarvinTest::TearDown();
  }
  void deuxProblèmes(const QString& item, const char* clé, const QStringList& prochains, bool aides);
};

// A click on one row of a list.
void cliqueLigne(const platform::ListBox& liste, int ligne) {
  auto* vue = qobject_cast<QListWidget*>(liste.widget());
  ASSERT_TRUE(vue && vue->isVisible()) << liste.Name().toStdString();
  QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualItemRect(vue->item(ligne)).center());
}

void tape(platform::TextBox& boîte, const QString& ligne) {
  boîte.setText(QString());
  QTest::keyClicks(boîte.widget(), ligne);
  QTest::keyClick(boîte.widget(), Qt::Key_Return);
}

// The arrow keys from the start of the maze to the cell outside its exit.
std::vector<Qt::Key> CheminDeSortie(const labyrinthe::Labyrinthe& l) {
  const int cols = l.NbCol + 2, n = cols * (l.NbLig + 2);
  auto id = [&](int x, int y) { return (y + 1) * cols + x + 1; };
  std::vector<int> venu(static_cast<std::size_t>(n), -1);
  std::vector<Qt::Key> touche(static_cast<std::size_t>(n));
  std::queue<std::pair<int, int>> file;
  file.push({l.DépartX, l.DépartY});
  venu[std::size_t(id(l.DépartX, l.DépartY))] = id(l.DépartX, l.DépartY);
  const int sortie = id(l.SortieX - 1, l.SortieY - 1);
  while (!file.empty() && venu[std::size_t(sortie)] < 0) {
    auto [x, y] = file.front();
    file.pop();
    if (x < 0 || y < 0 || x >= l.NbCol || y >= l.NbLig)
      continue;
    const std::tuple<int, int, int16_t, Qt::Key> voisins[] = {{x - 1, y, l.MurGauche(x, y), Qt::Key_Left},
                                                              {x + 1, y, l.MurGauche(x + 1, y), Qt::Key_Right},
                                                              {x, y - 1, l.MurHaut(x, y), Qt::Key_Up},
                                                              {x, y + 1, l.MurHaut(x, y + 1), Qt::Key_Down}};
    for (auto [nx, ny, mur, k] : voisins)
      if (mur == labyrinthe::kOuvert && venu[std::size_t(id(nx, ny))] < 0) {
        venu[std::size_t(id(nx, ny))] = id(x, y);
        touche[std::size_t(id(nx, ny))] = k;
        file.push({nx, ny});
      }
  }
  std::vector<Qt::Key> chemin;
  for (int c = sortie; venu[std::size_t(c)] >= 0 && venu[std::size_t(c)] != c; c = venu[std::size_t(c)])
    chemin.insert(chemin.begin(), touche[std::size_t(c)]);
  return chemin;
}

Sarvin4& solveur() { return dynamic_cast<Sarvin4&>(*testing_support::formeMontrée("Sarvin4")); }

QRect place(const platform::Control& c) {
  return QRect(int(c.Left()), int(c.Top()), int(c.Width()), int(c.Height()));
}

// The problem help of a phase opened and closed with real clicks: its
// picture in the place of the lists, inside its frame, over none of the
// frame's buttons, the form audited while it shows.
void ouvreEtFermeLAide(platform::PictureBox& bouton, const platform::PictureBox& image,
                       const platform::Frame& cadre, std::initializer_list<const platform::Control*> boutons) {
  ASSERT_TRUE(bouton.Visible()) << bouton.Name().toStdString();
  clique(bouton);
  ASSERT_TRUE(image.Visible()) << image.Name().toStdString();
  EXPECT_TRUE(QRect(0, 0, int(cadre.Width()), int(cadre.Height())).contains(place(image)));
  for (const platform::Control* b : boutons)
    EXPECT_FALSE(b->Visible() && place(image).intersects(place(*b))) << b->Name().toStdString();
  EXPECT_EQ(auditForm(solveur()), AuditFindings{});
  clique(bouton);
  EXPECT_FALSE(image.Visible());
}

// One problem from the solving form to the results page: the needed data,
// the steps of the last way, each calculation, the end boxes; with `fautes`
// a wrong datum, a wrong step and a wrong operation come first; with
// `aides` the problem help is opened and closed in the first two phases.
void résous(Pilote& pilote, bool fautes, bool aides) {
  pilote.quandMontrée("Sarvin4", [fautes, aides](platform::Form&) {
    Sarvin4& s = solveur();
    EXPECT_EQ(auditForm(s), AuditFindings{});
    if (aides)
      ouvreEtFermeLAide(s.picAidePb1, s.picChD, s.fraChD, {&s.picDonnéesOK, &s.picAideMots1, &s.picstop1});
    const Problème& p = module().problème;
    if (fautes) {
      const auto faux = std::find_if(p.TypeDonnée.begin(), p.TypeDonnée.end(),
                                     [](int16_t t) { return t == kInutile || t == kAbsurde || t == kRéponse; });
      ASSERT_NE(faux, p.TypeDonnée.end());
      cliqueLigne(s.lstChDDonn, int(faux - p.TypeDonnée.begin()));
      EXPECT_EQ(s.lblChDConsignes.BackColor(), platform::QBColor(12));
    }
    for (int i = 0; i < p.NbDonnées(); ++i)
      if (p.TypeDonnée[std::size_t(i)] == kNécessaire)
        cliqueLigne(s.lstChDDonn, i);
    clique(s.picDonnéesOK);
  });
  pilote.quand([] { return solveur().EtatBox == 2; }, [] {
    EXPECT_TRUE(solveur().lblBox.Caption().startsWith(QString::fromUtf8("\nD'accord. Tu as trouvé en ")));
    EXPECT_EQ(auditForm(solveur()), AuditFindings{});
    clique(solveur().lblCmdBoxOui);
  });
  pilote.quand([] { return solveur().fraEtap.Visible(); }, [fautes, aides] {
    Sarvin4& s = solveur();
    EXPECT_EQ(auditForm(s), AuditFindings{});
    if (aides)
      ouvreEtFermeLAide(s.picAidePB2, s.picEtap, s.fraEtap, {&s.picEtapesOK, &s.picAideMots2, &s.picStop2});
    const Problème& p = module().problème;
    if (fautes) {
      const auto faux = std::find_if(p.TypeEtape.begin(), p.TypeEtape.end(),
                                     [](int16_t t) { return t == kEtapeInutile || t == kEtapeDonnée || t == kEtapeAbsurde; });
      ASSERT_NE(faux, p.TypeEtape.end());
      cliqueLigne(s.lstEtapEtap, int(faux - p.TypeEtape.begin()));
      EXPECT_EQ(s.lblEtapConsignes.BackColor(), platform::QBColor(12));
      EXPECT_EQ(s.résolution().CoupsPhase, 1);
    }
    const std::vector<int16_t>& façon = p.EtapeFaçon.back();
    for (int k = 0; k + 1 < p.LongFaçon.back(); ++k)
      cliqueLigne(s.lstEtapEtap, façon[std::size_t(k)] - 1);
    clique(s.picEtapesOK);
  });
  pilote.quand([] { return solveur().EtatBox == 4; }, [] { clique(solveur().lblCmdBoxOui); });
  pilote.quand([] { return solveur().EtapesFinies == 1 && !solveur().fraBox.Visible(); }, [] {
    EXPECT_EQ(auditForm(solveur()), AuditFindings{});
    clique(solveur().picEtapesOK);
  });
  pilote.quand([] { return solveur().txtCalcul.Visible(); }, [fautes, &pilote] {
    Sarvin4& s = solveur();
    EXPECT_EQ(auditForm(s), AuditFindings{});
    if (fautes) {
      tape(s.txtCalcul, QStringLiteral("1:7"));
      ASSERT_EQ(s.EtatBox, 5);
      EXPECT_EQ(auditForm(s), AuditFindings{});
      clique(s.lblCmdBoxOui);
    }
    const Problème& p = module().problème;
    const CalculEnCours& c = s.calculEnCours();
    const auto résultats = RésultatsFaçon(p, int(p.NbFaçons()) - 1, c.Valeur);
    for (const Calcul& calcul : p.Calculs.back()) {
      std::vector<float> opérandes;
      for (int16_t o : calcul.Opérande)
        opérandes.push_back(o > 19 ? résultats[std::size_t(o)] : c.Valeur[std::size_t(o - 1)]);
      tape(s.txtCalcul, LigneJuste(calcul, opérandes, résultats[std::size_t(calcul.RangRésultat)]));
    }
    ASSERT_EQ(s.EtatBox, 6) << s.lblBox.Caption().toStdString();
    EXPECT_EQ(auditForm(s), AuditFindings{});
    clique(s.lblCmdBoxOui);
  });
  pilote.quand([] { return solveur().EtatBox == 8; }, [] {
    EXPECT_TRUE(solveur().lblBox.Caption().startsWith(QString::fromUtf8("Tu as résolu ce problème.\n")));
    clique(solveur().lblCmdBoxOui);
  });
}

// Two problems from the greeting, as the work mode proposes them after
// `item`: the first with a mistake in each phase, out of the maze, on to the
// next problem; the second cleanly, the maze stopped, back to her list.
void ParcoursÉcran::deuxProblèmes(const QString& item, const char* clé, const QStringList& prochains, bool aides) {
  write("CM1/LEA.res", kAutreSection + section(clé, item));
  platform::Clipboard::SetText(recordDuLanceur());
  Sarvin1 accueil;
  accueil.Show();
  ASSERT_TRUE(accueil.isVisible());
  EXPECT_EQ(auditForm(accueil), AuditFindings{});
  QByteArray labyAvant;

  Pilote pilote;
  for (int tour = 0; tour < 2; ++tour) {
    pilote.quand([&accueil] { return accueil.picVersTravail.Visible() && !accueil.fraBox.Visible(); },
                 [&accueil] { clique(accueil.picVersTravail); });
    pilote.quand([&accueil] { return accueil.fraBox.Visible(); }, [&accueil] { clique(accueil.lblCmdBoxOui); });
    résous(pilote, tour == 0, aides);
    pilote.quandMontrée("laby", [this, tour, &labyAvant](platform::Form& f) {
      auto& laby = dynamic_cast<labyrinthe::Laby&>(f);
      EXPECT_EQ(auditForm(laby), AuditFindings{});
      ASSERT_TRUE(laby.partie());
      if (tour == 0) {
        EXPECT_EQ(laby.lblJok.Caption(), QStringLiteral("\nJokers\n") + TexteNombre(module().NbJokers));
        EXPECT_GT(module().NbJokers, 0);
        for (Qt::Key k : CheminDeSortie(laby.partie()->labyrinthe()))
          QTest::keyClick(laby.picL.widget(), k);
        ASSERT_EQ(laby.EtatBox, 2);
        EXPECT_EQ(laby.fraBox.Caption(), "Bravo!!");
      } else {
        EXPECT_EQ(laby.lblJok.Caption(), QStringLiteral("\nJokers\n 10"));
        labyAvant = read("laby.srn");
        clique(laby.lblcmdAbandon);
        EXPECT_EQ(auditForm(laby), AuditFindings{});
      }
      clique(laby.lblCmdBoxOui);
    });
    pilote.quandMontrée("Résultats", [tour, &prochains](platform::Form& f) {
      auto& r = dynamic_cast<Résultats&>(f);
      EXPECT_EQ(auditForm(r), AuditFindings{});
      EXPECT_TRUE(r.lblAffRésult.Caption().contains(QStringLiteral("Prochain travail : ") + prochains[tour]))
          << r.lblAffRésult.Caption().toStdString();
      clique(tour == 0 ? r.lblCmdAutrTxt : r.lblCmdAutrEx);
    });
  }
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
  EXPECT_EQ(read("laby.srn"), labyAvant);
  EXPECT_TRUE(labyAvant.startsWith(" 1 \r\n 2 \r\n")) << labyAvant.left(12).toStdString();
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Vantelo/LEA/K7/1/") + classe() + "/bidon/bidon/");
}

TEST_P(ParcoursÉcran, LeaSolvesTwoProblemsPlaysTheMazeAndGoesBackToHerList) {
  // Four errors allowed: a mistake in each phase still moves her on.
  choixProf({{4, " 4"}});
  deuxProblèmes(QStringLiteral("CAAAAAAAAAA0"), "SARVIN", {"ADDI4", "ADDI5"}, false);
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection + section("SARVIN", "EAAAAAAAAAA0"));
  // The launcher's viewer reads the automatic mode moved on by two problems.
  const QString bloc = blocDuVisionneur(path("CM1/LEA.res"));
  EXPECT_TRUE(bloc.contains(QStringLiteral("MODE  AUTOMATIQUE : ADDI5"))) << bloc.toStdString();
}

TEST_P(ParcoursÉcran, InSeriesBLeaSolvesTwoPerimeterProblemsWithTheirHelpPictures) {
  choixProf({{4, " 4"}, {31, " 1"}});
  // The automatic mode stands at the first perimeter problem (the 33rd).
  deuxProblèmes(QStringLiteral("aAAAAAAAAAA0"), "SARVIN2", {"PERI2", "PERI3"}, true);
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection + section("SARVIN2", "cAAAAAAAAAA0"));
  const QString bloc = blocDuVisionneur(path("CM1/LEA.res"));
  EXPECT_TRUE(bloc.contains(QStringLiteral("MODE  AUTOMATIQUE : PERI3"))) << bloc.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Écrans, ParcoursÉcran,
                         testing::Values(Écran{"Ecran640x480", 9600, 7200}, Écran{"Ecran1024x768", 15360, 11520},
                                         Écran{"Ecran1280x1024", 19200, 15360}),
                         testing_support::ParamName());

TEST_F(Parcours, ThePupilsChoiceFramesPassTheAudit) {
  choixProf({{5, " 1"}});
  platform::Clipboard::SetText(recordDuLanceur());
  Sarvin1 accueil;
  accueil.Show();
  accueil.picVersTravail_Click();
  EXPECT_EQ(auditForm(accueil), AuditFindings{});
  accueil.lstChoixElvModule.setListIndex(5);
  EXPECT_EQ(auditForm(accueil), AuditFindings{});
  accueil.lblDébEnoncé_Click(7);
  EXPECT_EQ(auditForm(accueil), AuditFindings{});
  modals();  // the solving form opens and closes at once
  accueil.lblCmdBoxOui_Click();
  EXPECT_TRUE(accueil.leave.picQuitter.Visible());
  EXPECT_TRUE(accueil.picVersTravail.Visible());
  EXPECT_EQ(auditForm(accueil), AuditFindings{});
}

TEST_F(Parcours, TheOptionsFramesAndTheInformationScreenPassTheAudit) {
  démarre(recordDuLanceur());
  Sarvin3 options;
  options.Show();
  EXPECT_EQ(auditForm(options), AuditFindings{});
  for (int choix : {0, 1, 2, 3, 4}) {
    options.lblCmdChoix_Click(choix);
    if (choix == 0) {
      options.optModUnPb_Click();
      options.lstModTrav.setListIndex(0);
    }
    EXPECT_EQ(auditForm(options), AuditFindings{}) << "choice " << choix;
    for (platform::Frame* f : {&options.fraModTrav, &options.fraFixerValRésult, &options.fraImprime,
                               &options.fraLaby, &options.fraSérieB})
      f->setVisible(false);
    options.fraChoix.setVisible(true);
  }
  for (int16_t n = 1; n <= 5; ++n) {
    module().NoInfo = n;
    Infos infos;
    infos.Show();
    EXPECT_EQ(auditForm(infos), AuditFindings{}) << "text " << n;
  }
}

} // namespace
} // namespace sarvin::test
