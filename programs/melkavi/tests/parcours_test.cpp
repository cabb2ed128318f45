// The pupil's road through the course on the real event loop, with real
// modal loops, real mouse clicks and real keys, twice in one run as a class
// does: LEA of CM1 comes from her start record, clicks the greeting,
// chooses a module in the list, reads its presentation, plays its steps
// (the falling words steered with the arrow keys, the confetti groups
// slid with them, the exploding word, the striped words, the letter
// pyramid, the crossing words, the letter exercises, the missing word
// typed and picked, the word search, the cascade, the common word, the
// alphabetical order, the mixed syllables, the syllable cutting, the
// recapitulation; the dispatcher's
// box for the kinds not in this version) and reaches the module results,
// then goes back to her list of exercises with the return record (the
// second time she says no to the revision of her waiting words). The
// words she misspelt in the crossing words and the recapitulation wait in
// her item and count in stat.mlk; the results viewer shows her block. Each
// screen passes the form audit, on a 4:3 and on a 5:4 screen.
#include "jeux_pilote.h"
#include "melkavi_fixture.h"
#include "route.h"
#include "syllabes_pilote.h"

#include "exercises/chutemot.h"
#include "exercises/confetti.h"
#include "exercises/moexplos.h"
#include "exercises/motcroix.h"
#include "exercises/pyramid1.h"
#include "exercises/rayures.h"
#include "exercises/recapitu.h"
#include "letters/chercdif.h"
#include "letters/coullett.h"
#include "letters/dernlett.h"
#include "letters/letmanqu.h"
#include "letters/lettmuet.h"
#include "letters/quellett.h"
#include "shell/isole.h"
#include "shell/melkavi1.h"
#include "shell/presentemots.h"
#include "shell/resultats.h"
#include "shell/vezuvevo.h"

#include "common/resultsfile.h"
#include "formaudit.h"
#include "items/melkavi.h"
#include "paramname.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "results/decoders/registre.h"
#include "roadpilot.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

namespace melkavi::test {
namespace {

using testing_support::auditForm;
using testing_support::AuditFindings;
using testing_support::clique;
using testing_support::Pilote;

const QString kAbsent = QStringLiteral("Cet exercice n'existe pas dans cette version de Melkavi.");

// A letter other than the one expected, and not its capital either.
QString autreLettre(const QString& attendue) { return attendue == "w" ? "k" : "w"; }

class Parcours : public RouteTest {
protected:

  static void suite(CadreExercice& f) {
    ASSERT_TRUE(f.fraBox.Visible());
    audit(f);
    clique(f.lblCmdBoxOui);
  }

  // The exercise forms, each played as a pupil plays it.
  void joueChercDif(Pilote& p) {
    p.quandMontrée("ChercDif", [](platform::Form& forme) {
      auto& f = dynamic_cast<ChercDif&>(forme);
      audit(f);
      clique(f.picSuite);
      for (const auto& m : f.mots) {
        EXPECT_EQ(f.lblMot.Caption(), m.mot);
        audit(f);
        clique(f.lblCmdChoix(m.bonne - 1));
        EXPECT_EQ(f.lblBox.Caption(), "\n\nC'est la bonne réponse.");
        suite(f);
      }
      EXPECT_EQ(f.fraBox.Caption(), "Bravo");
      suite(f);
    });
  }
  void joueLetManqu(Pilote& p) {
    p.quandMontrée("LetManqu", [](platform::Form& forme) {
      auto& f = dynamic_cast<LetManqu&>(forme);
      clique(f.picSuite);
      for (const QString& mot : f.mots) {
        audit(f);
        tapeTouches(f.txtRép, mot);
        entrée(f.txtRép);
        EXPECT_EQ(f.lblBox.Caption(), "\n\nC'est le bon mot.");
        suite(f);
      }
      suite(f);
    });
  }
  void joueQuelLett(Pilote& p) {
    p.quandMontrée("QuelLett", [](platform::Form& forme) {
      auto& f = dynamic_cast<QuelLett&>(forme);
      clique(f.picSuite);
      for (int i = 0; i < f.mots.size(); ++i) {
        audit(f);
        EXPECT_EQ(f.lblMot.Caption(), "");   // shown, then erased
        tapeTouches(f.txtRép, f.mots[i].mid(f.places[i] - 1, 1));
        EXPECT_EQ(f.lblBox.Caption(), "\n\nC'est la bonne lettre.");
        suite(f);
      }
      suite(f);
    });
  }
  void joueChuteMot(Pilote& p) {
    p.quandMontrée("ChuteMot", [this](platform::Form& forme) {
      auto& f = dynamic_cast<ChuteMot&>(forme);
      audit(f);
      clique(f.imaBoutInf);
      audit(f);
      // The pupil steers each falling letter to a free column of its letter.
      QTimer guide;
      guide.callOnTimeout([&f] {
        if (!f.isLoaded() || !f.lblLet.Visible() || f.NbTrouvés >= f.MotsJeu.size())
          return;
        const QString mot = f.MotsJeu[f.NbTrouvés];
        for (int c = 0; c < mot.size(); ++c)
          if (mot.mid(c, 1) == f.lblLet.Caption() && !f.lblLetMot(f.NbLettres * f.NbTrouvés + c).Visible()) {
            if (c != f.Colonne)
              QTest::keyClick(static_cast<QWidget*>(&f), c < f.Colonne ? Qt::Key_Left : Qt::Key_Right);
            return;
          }
      });
      guide.start(0);
      while (f.NbTrouvés < f.MotsJeu.size() && !f.fraBox.Visible())
        clique(f.imaBoutonNoir);
      guide.stop();
      EXPECT_EQ(f.fraBox.Caption(), "Bravo");
      suite(f);
    });
  }
  void joueMoExplos(Pilote& p) {
    p.quandMontrée("MoExplos", [](platform::Form& forme) {
      auto& f = dynamic_cast<MoExplos&>(forme);
      audit(f);
      clique(f.picSuite);
      while (!f.fraBox.Visible()) {
        audit(f);
        const QString mot = f.MotsJeu[f.NoMot];
        const QString lettre = mot.mid(f.PosLettre - 1, 1);
        bool cliqué = false;
        for (int k = 0; k < mot.size() && !cliqué; ++k)
          if (f.lblLetExpl(k).Visible() && f.lblLetExpl(k).Caption() == lettre) {
            clique(f.lblLetExpl(k));
            cliqué = true;
          }
        ASSERT_TRUE(cliqué) << mot.toStdString();
      }
      suite(f);
    });
  }
  void joueMotCroix(Pilote& p) {
    p.quandMontrée("MotCroix", [this](platform::Form& forme) {
      auto& f = dynamic_cast<MotCroix&>(forme);
      audit(f);
      clique(f.imaRègleJeu);
      audit(f);
      clique(f.picFermer);
      for (int chiffre = 0; chiffre < 10; ++chiffre) {
        const qsizetype k = f.Grille.indexOf(QChar(u'0' + chiffre));
        if (k < 0)
          continue;
        clique(f.lblLet(int(k)));
        audit(f);
        if (chiffre == 0) {   // one wrong letter, then the word
          fauteCroix_ = f.MotChoisi;
          tapeTouches(f.txtRép, autreLettre(f.MotChoisi.left(1)));
          EXPECT_EQ(f.lblBox.Caption(), "\n\nCe n'est pas la bonne lettre.");
          audit(f);
          clique(f.lblCmdBoxOui);
        }
        tapeTouches(f.txtRép, f.MotChoisi);
        entrée(f.txtRép);
      }
      EXPECT_EQ(f.fraBox.Caption(), "Bravo");
      suite(f);
    });
  }
  void joueRécapitu(Pilote& p) {
    p.quandMontrée(QString::fromUtf8("Récapitu"), [this](platform::Form& forme) {
      auto& f = dynamic_cast<Récapitu&>(forme);
      audit(f);
      clique(f.picSuite);
      fauteRécap_ = f.MotAttendu;
      tapeTouches(f.txtMot(f.TrouActuel), autreLettre(f.MotAttendu.left(1)));
      EXPECT_EQ(f.fraBox.Caption(), "Erreur");
      audit(f);
      clique(f.lblCmdBoxOui);
      while (!f.fraBox.Visible()) {
        audit(f);
        tapeTouches(f.txtMot(f.TrouActuel), f.MotAttendu);
        entrée(f.txtMot(f.TrouActuel));
      }
      EXPECT_EQ(f.fraBox.Caption(), "Module fini");
      suite(f);
    });
  }
  void joueCoulLett(Pilote& p) {
    p.quandMontrée("CoulLett", [](platform::Form& forme) {
      auto& f = dynamic_cast<CoulLett&>(forme);
      clique(f.picSuite);
      for (const QString& mot : f.mots) {
        audit(f);
        tapeTouches(f.txtRép, mot);
        entrée(f.txtRép);
        suite(f);
      }
      suite(f);
    });
  }
  void joueDernLett(Pilote& p) {
    p.quandMontrée("DernLett", [](platform::Form& forme) {
      auto& f = dynamic_cast<DernLett&>(forme);
      clique(f.picSuite);
      for (const QString& mot : f.mots) {
        audit(f);
        tapeTouches(f.txtRép, mot.right(1));
        suite(f);
      }
      suite(f);
    });
  }
  void joueLettMuet(Pilote& p) {
    p.quandMontrée("LettMuet", [](platform::Form& forme) {
      auto& f = dynamic_cast<LettMuet&>(forme);
      clique(f.picSuite);
      for (int i = 0; i < f.mots.size(); ++i) {
        audit(f);
        for (int k = 0; k < f.masques[i].size(); ++k)
          if (f.masques[i][k] == u'1')
            clique(f.lblLet(k));
        suite(f);
      }
      suite(f);
    });
  }

  // The letter pyramid: each definition read, the word's letters clicked
  // in the pyramid.
  void jouePyramid1(Pilote& p) {
    p.quandMontrée("Pyramid1", [](platform::Form& forme) {
      auto& f = dynamic_cast<Pyramid1&>(forme);
      audit(f);
      clique(f.picSuite);
      for (const QString& mot : f.MotsJeu) {
        EXPECT_TRUE(f.lblConsigne.Caption().startsWith("\nDéfinition du mot à trouver : "));
        audit(f);
        clique(f.picSuite);
        audit(f);
        for (QChar c : mot)
          for (int k = 0; k < f.NbCases; ++k)
            if (f.lblLet(k).Caption() == c) {
              clique(f.lblLet(k));
              break;
            }
        EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trouvé le mot.");
        suite(f);
      }
      EXPECT_EQ(f.fraBox.Caption(), "Fin de l'exercice");
      suite(f);
    });
  }
  // Confetti: each group slid with the arrow keys to its place and dropped.
  void joueConfetti(Pilote& p) {
    p.quandMontrée("Confetti", [](platform::Form& forme) {
      auto& f = dynamic_cast<Confetti&>(forme);
      audit(f);
      clique(f.picSuite);
      auto* fenêtre = static_cast<QWidget*>(&f);
      while (f.NoGroupe < f.Groupes.size()) {
        audit(f);
        const int place = f.PlaceGroupe[f.NoGroupe];
        while (f.PosGroupe != place)
          QTest::keyClick(fenêtre, f.PosGroupe < place ? Qt::Key_Right : Qt::Key_Left);
        QTest::keyClick(fenêtre, Qt::Key_Space);
      }
      EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trouvé les mots.");
      suite(f);
    });
  }
  // The striped words: each word written at once with the pen.
  void joueRayures(Pilote& p) {
    p.quandMontrée("Rayures", [](platform::Form& forme) {
      auto& f = dynamic_cast<Rayures&>(forme);
      audit(f);
      clique(f.picSuite);
      for (const QString& mot : QStringList(f.MotsJeu)) {
        audit(f);
        clique(f.imaBoutonOeil);
        if (f.fraBox.Visible())   // the end of the free help
          suite(f);
        else
          clique(f.imaBoutonStylo);
        tapeTouches(f.txtRép, mot);
        entrée(f.txtRép);
        EXPECT_EQ(f.fraBox.Caption(), "Bravo");
        suite(f);
      }
      EXPECT_EQ(f.fraBox.Caption(), "Fin de jeu");
      suite(f);
    });
  }

  // One visit: module `module` chosen in the list, its steps played.
  void visite(int module, const QString& titre, int absents, const std::function<void(Pilote&)>& étapes) {
    const QString classe = platform::suitePath(path("CM1"));
    platform::Clipboard::SetText("Vantelo/LEA/K7/0/" + classe + "/bidon/bidon/");
    platform::resetEndRequest();
    starts_.started.clear();
    for (int i = 0; i < absents; ++i)
      boxes().answer(platform::vbOK);

    Melkavi1 accueil;
    accueil.Show();
    ASSERT_TRUE(accueil.isVisible());
    audit(accueil);
    Pilote pilote;
    pilote.quand([] { return true; }, [&accueil] { clique(accueil.picVersTravail); });
    if (!items::melkavi::motsEnAttente(item()).isEmpty())   // the revision offered: not now
      pilote.quandMontrée("Vezuvevo", [](platform::Form& f) {
        audit(f);
        clique(dynamic_cast<Vezuvevo&>(f).lblCmdBoxNon);
      });
    pilote.quand([&accueil] { return accueil.fraChoixMod.Visible(); }, [this, &accueil, module] {
      ASSERT_EQ(accueil.lstChoixMod.ListCount(), 130);
      cliqueEntrée(accueil.lstChoixMod, module - 1);
    });
    pilote.quandMontrée(QString::fromUtf8("PrésenteMots"), [titre](platform::Form& f) {
      auto& p = dynamic_cast<PrésenteMots&>(f);
      EXPECT_EQ(p.lblConsigne.Caption(), titre);
      audit(p);
      clique(p.picSuite);
      clique(p.lblCmdBoxOui);
    });
    étapes(pilote);
    pilote.quandMontrée(QString::fromUtf8("Résultats"), [module, titre](platform::Form& f) {
      auto& r = dynamic_cast<Résultats&>(f);
      EXPECT_EQ(r.lblAffRésult.Caption(),
                QStringLiteral("Tu as terminé le module No %1 (%2).").arg(module).arg(titre));
      audit(r);
      clique(r.lblCmdAutrEx);
    });
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
    EXPECT_EQ(texts(), QStringList(absents, kAbsent));
    EXPECT_TRUE(platform::endRequested());
    EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/LEA/K7/1/" + classe + "/bidon/bidon/");
  }

  QString item() const { return common::ResultsFile(état().départ.resultsPath, "MELKAVI", {}).find(); }

  QString fauteCroix_, fauteRécap_;
};

TEST_P(Parcours, LEAJoueDeuxModulesJusquÀLeursRésultats) {
  // Module 8: 2 19 4 17 8 24 20 26 16 14 5 3 9 10.
  visite(8, "Les jours et les mois", 0, [this](Pilote& p) {
    joueEcrirMot(p);
    joueChercDif(p);
    joueLetManqu(p);
    joueQuelLett(p);
    joueChuteMot(p);
    joueConfetti(p);
    joueMoExplos(p);
    joueRayures(p);
    joueCherchMo(p);
    joueOrdrAlph(p);
    joueCascade(p);
    joueEcrirMot(p);
    joueMotCroix(p);
    joueRécapitu(p);
  });
  const QString après8 = item();
  EXPECT_EQ(items::melkavi::motsEnAttente(après8), QStringList({fauteCroix_, fauteRécap_}));
  EXPECT_TRUE(texte("stat.mlk").startsWith(fauteCroix_ + "\r\n 1 \r\n" + fauteRécap_ + "\r\n 1 \r\n"))
      << texte("stat.mlk").toStdString();

  // Module 6: 2 19 12 6 7 17 23 29 5 21 10, the same day.
  boxes_.reset();
  boxes_.emplace();
  visite(6, "La maison", 0, [this](Pilote& p) {
    joueEcrirMot(p);
    joueChercDif(p);
    joueLettMuet(p);
    joueCoulLett(p);
    joueDernLett(p);
    joueQuelLett(p);
    jouePyramid1(p);
    joueSyllaMél(p);
    joueCascade(p);
    joueMoCommun(p);
    joueRécapitu(p);
  });
  EXPECT_EQ(items::melkavi::motsEnAttente(item()).size(), 3);
  EXPECT_TRUE(read("CM1/LEA.res").startsWith(kAutreSection));
  vantelo::resultats::TravailRésultats travail;
  const QString bilan = vantelo::resultats::RegistreDécodeurs::suite().décodeur("MELKAVI")->Bilan(
      {"LEA", "MELKAVI", item()}, travail);
  EXPECT_FALSE(bilan.isEmpty());

  // Module 4: 2 19 8 24 20 23 26 16 14 5 11 3 9 10, the same day again.
  boxes_.reset();
  boxes_.emplace();
  visite(4, "Les animaux de la ferme", 0, [this](Pilote& p) {
    joueEcrirMot(p);
    joueChercDif(p);
    joueChuteMot(p);
    joueConfetti(p);
    joueMoExplos(p);
    jouePyramid1(p);
    joueRayures(p);
    joueCherchMo(p);
    joueOrdrAlph(p);
    joueCascade(p);
    joueCoupSyll(p);
    joueEcrirMot(p);
    joueMotCroix(p);
    joueRécapitu(p);
  });
}

// The teacher sets the class to the falling words alone, on module 8: the
// greeting opens the exercise at once, and its end marks the module done
// in the pupil's MELKAVIISOL item.
TEST_P(Parcours, UneChuteDesMotsIsoléeFinitDansSonItem) {
  QString code = QStringLiteral("CHUTE MOTS");
  ChercheExIsolé(état(), code);
  const int place = int(état().ModulesExIsolé.indexOf("$Modul8"));
  ASSERT_GT(place, 0);
  écris("CM1/ChoixProf.mlk", {QStringLiteral(" 3/N/J/W/T///Septembre 2000/ 130/ 10/CHUTE MOTS/ 8/ %1/ 0/").arg(place)});
  réinitialiseÉtat();
  platform::Clipboard::SetText("Vantelo/LEA/K7/0/" + platform::suitePath(path("CM1")) + "/bidon/bidon/");
  Melkavi1 accueil;
  accueil.Show();
  EXPECT_EQ(accueil.lblModTrav.Caption(), "Travail uniquement sur l'exercice <CHUTE MOTS> module   8");
  Pilote pilote;
  pilote.quand([] { return true; }, [&accueil] { clique(accueil.picVersTravail); });
  joueChuteMot(pilote);
  pilote.quand([&accueil] { return accueil.picVersTravail.Visible(); }, [] {});
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
  const QString isolé = common::ResultsFile(état().départ.resultsPath, "MELKAVIISOL", {}).find();
  const int lettre = items::melkavi::positionIsolé(isolé, code);
  ASSERT_GT(lettre, 0);
  QString attendu = items::melkavi::isoléParDéfaut();   // that flag alone has changed
  attendu[lettre + place + 3 - 1] = u'1';
  EXPECT_EQ(isolé, attendu);
  EXPECT_EQ(état().ExIsolé, 0);
  EXPECT_EQ(texts(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Ecrans, Parcours,
                         testing::Values(Écran{"Ecran1024x768", 1024, 768}, Écran{"Ecran1280x1024", 1280, 1024}),
                         testing_support::ParamName());

} // namespace
} // namespace melkavi::test
