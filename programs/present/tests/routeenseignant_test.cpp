// The teacher's exercises on the real event loop, twice in one run: the
// teacher, entering from the launcher's direct access, imposes one of the
// class's exercises of two sentences; a pupil of the class plays it to the
// results screen; the teacher reads the pupil's results and prints them.
// Every click and key goes to the widgets shown; every screen passes the
// form audit.
#include "present_fixture.h"

#include "exercicecree.h"
#include "pourenseign.h"
#include "resultats.h"
#include "resultatsperso.h"
#include "travailperso.h"

#include "formaudit.h"
#include "roadpilot.h"
#include "platform/printer.h"


namespace present::test {
namespace {

using testing_support::posteClic;
using testing_support::posteClicEntrée;

// Whoever sits at the machine: the teacher imposing `exercice`, or reading
// the results of `élève`, or the pupil playing.
struct Acteur {
  enum Rôle { Impose, Lit } rôle = Impose;
  QString exercice;
  Témoin témoin;
  int pas = 0;
  int calme = 0;

  bool agit(platform::Form* f) {
    if (!f || !f->isLoaded() || !f->isVisible())
      return false;
    if (témoin.regarde(*f))
      calme = 5;
    // A screen just shown is still taking its size: the pupil looks first.
    if (calme > 0) {
      --calme;
      return false;
    }
    if (auto* z = dynamic_cast<PourEnseign*>(f))
      return enseignant(*z);
    if (auto* v = dynamic_cast<Vazuriz1*>(f)) {
      if (!v->lblCmdVersTravail.Visible() || pas++ > 0)
        return false;
      posteClic(v->lblCmdVersTravail);
      return true;
    }
    if (auto* t = dynamic_cast<TravailPerso*>(f)) {
      if (t->fraConsigneGén.Visible()) {
        posteClic(t->imaConsigneGénOk);
        return true;
      }
      if (!t->partie() || !t->txtRép2.Visible())
        return false;
      for (QChar c : t->partie()->phrase().BonneRéponse.mid(t->partie()->tapé().size()))
        tapeTouche(t->txtRép2.widget(), c);
      tapeTouche(t->txtRép2.widget(), u'\r');
      return true;
    }
    if (auto* r = dynamic_cast<Résultats*>(f)) {
      if (!r->fraFinTrav.Enabled())
        return false;
      posteClic(r->lblCmdStop);
      return true;
    }
    return false;
  }

  bool enseignant(PourEnseign& z) {
    if (rôle == Impose) {
      switch (pas++) {
      case 0: posteClic(z.LblChoix(0)); return true;
      case 1: posteClic(z.optFourniPerso(1)); return true;
      case 2: posteClic(z.chkImposéPerso); return true;
      case 3: {
        const auto* liste = qobject_cast<QListWidget*>(z.lstImposéPerso.widget());
        for (int i = 0; i < liste->count(); ++i)
          if (liste->item(i)->text() == exercice)
            posteClicEntrée(z.lstImposéPerso, i);
        return true;
      }
      case 4: posteClic(z.lblCmdSauver); return true;   // the confirmation gets OK
      default: posteClic(z.imaSortie); return true;
      }
    }
    switch (pas++) {
    case 0: posteClic(z.LblChoix(3)); return true;
    case 1: return posteClicEntrée(z.lstElvRés, 0);
    case 2: posteClic(z.lblCmdImpRés); return true;    // the printer question gets OK
    case 3: posteClic(z.imaRetourRés); return true;
    default: posteClic(z.imaSortie); return true;
    }
  }
};

class RouteEnseignant : public PresentTest {
protected:
  void SetUp() override {
    PresentTest::SetUp();
    for (const char* nom : {"ex1", "ex2"}) {
      ExerciceCréé ex;
      PhraseExercice p;
      p.Temps = QStringLiteral("PRESENT");
      p.Infinitif = QStringLiteral("finir");
      p.Phrase = QStringLiteral("Nous finissons le travail.");
      p.BonneRéponse = QStringLiteral("finissons");
      p.PosRéponse = 5;
      for (int i = 0; i < 9; ++i)
        p.AidesLettres << QStringLiteral("*Regarde bien le sujet./");
      ex.phrases = {p, p};
      ex.phrases[1].Phrase = QStringLiteral("Tu finis ton dessin.");
      ex.phrases[1].BonneRéponse = QStringLiteral("finis");
      ex.phrases[1].PosRéponse = 3;
      ex.phrases[1].AidesLettres = ex.phrases[1].AidesLettres.mid(0, 5);
      écrisExercice(cheminExercice(classe(), QString::fromLatin1(nom)), ex);
    }
    platform::Printer::recordPages(&impressions_);
  }
  void TearDown() override {
    platform::Printer::recordPages(nullptr);
    PresentTest::TearDown();
  }

  // One program run from the clipboard's record, with its actor.
  void lance(const QString& record, Acteur& acteur) {
    platform::resetEndRequest();
    module().reset();
    platform::Clipboard::SetText(record);
    rouleLeProgramme([&](platform::Form* f) { return acteur.agit(f); }, [&] { return acteur.témoin.vus.join(", "); }, 2000);
    EXPECT_EQ(acteur.témoin.constats, QStringList{}) << acteur.témoin.constats.join("\n").toStdString();
  }

  platform::PrintRecorder impressions_;
};

TEST_F(RouteEnseignant, TheTeacherImposesAPupilPlaysTheTeacherPrintsTwice) {
  const QString direct = QStringLiteral("PARAMVT$") + classe();
  for (int jour = 1; jour <= 2; ++jour) {
    const QString ex = QStringLiteral("ex") + QString::number(jour);
    Acteur impose{.rôle = Acteur::Impose, .exercice = ex};
    lance(direct, impose);
    EXPECT_EQ(impose.témoin.vus, QStringList{"PourEnseign"}) << impose.témoin.vus.join(", ").toStdString();
    EXPECT_TRUE(read("CM1/choixprof.pre").startsWith(" 1 \r\n 1 \r\n" + ex.toLatin1() + "\r\n 0 \r\n"))
        << read("CM1/choixprof.pre").toStdString() << boxes().shown().size();

    Acteur élève;
    lance(recordDuLanceur(), élève);
    EXPECT_EQ(élève.témoin.vus, (QStringList{"vazuriz1", "TravailPerso", QString::fromUtf8("Résultats")}))
        << élève.témoin.vus.join(", ").toStdString();
    const QStringList lignes = lignesPerso(classe(), QStringLiteral("LEA"));
    ASSERT_EQ(lignes.size(), jour);
    EXPECT_EQ(champsPerso(lignes.last()).mid(1), (QStringList{ex, QStringLiteral("Terminé"), " 2", " 2", " 0",
                                                              " 14", " 14"}));

    Acteur lit{.rôle = Acteur::Lit};
    lance(direct, lit);
    ASSERT_EQ(impressions_.ended, jour);
    QStringList imprimé;
    for (std::size_t p = 0; p < impressions_.pages.size(); ++p)
      imprimé << impressions_.texts(p);
    EXPECT_TRUE(imprimé.contains(QStringLiteral("     Mots justes :  2 sur  2       ( 100% )")))
        << imprimé.join("\n").toStdString();
    EXPECT_TRUE(imprimé.join(u'\n').contains(ex + QStringLiteral("  Terminé")));
  }
  EXPECT_EQ(starts_.started.size(), 6u);   // each leave of the teacher and each stop of the pupil
}

} // namespace
} // namespace present::test
