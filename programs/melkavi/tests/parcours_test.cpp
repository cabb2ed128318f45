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
#include "exercices_pilote.h"
#include "melkavi_fixture.h"
#include "route.h"
#include "syllabes_pilote.h"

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

class Parcours : public RouteTest {
protected:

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
    joueMotCroix(p, &fauteCroix_);
    joueRécapitu(p, &fauteRécap_);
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
    joueRécapitu(p, &fauteRécap_);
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
    joueMotCroix(p, &fauteCroix_);
    joueRécapitu(p, &fauteRécap_);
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
