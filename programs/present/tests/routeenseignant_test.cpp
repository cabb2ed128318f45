// The teacher's exercises on the real event loop, twice in one run: the
// teacher, entering from the launcher's direct access, imposes one of the
// class's exercises of two sentences; a pupil of the class plays it to the
// results screen; the teacher reads the pupil's results and prints them.
// Every click and key goes to the widgets shown; every screen passes the
// form audit.
#include "present_fixture.h"

#include "creationex.h"
#include "exercicecree.h"
#include "pourenseign.h"
#include "resultats.h"
#include "resultatsperso.h"
#include "travailperso.h"

#include "formaudit.h"
#include "roadpilot.h"
#include "platform/messagebox.h"
#include "platform/printer.h"

#include <QComboBox>
#include <QLineEdit>
#include <deque>

namespace present::test {
namespace {

using testing_support::posteClic;
using testing_support::posteClicEntrée;

// The left button pressed, or released, over a text box.
void bouton(const platform::TextBox& t, QEvent::Type type) {
  const QPointF où(t.widget()->rect().center());
  const Qt::MouseButtons tenus = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QCoreApplication::postEvent(t.widget(), new QMouseEvent(type, où, t.widget()->mapToGlobal(où), Qt::LeftButton, tenus,
                                                          Qt::NoModifier));
}

void tape(QWidget* w, const QString& texte) {
  for (QChar c : texte)
    tapeTouche(w, c);
}

// A sentence the teacher writes: the answer is the letters `longueur` from
// `début`.
struct PhraseÉcrite {
  QString phrase, infinitif;
  int début, longueur;
};

// Whoever sits at the machine: the teacher imposing `exercice` (written
// first in the editor when `crée` is set), or reading the results of
// `élève`, or the pupil playing.
struct Acteur {
  enum Rôle { Impose, Lit } rôle = Impose;
  QString exercice;
  Témoin témoin;
  int pas = 0;
  int calme = 0;
  bool crée = false;
  std::vector<PhraseÉcrite> phrases;
  platform::BoxScript* boîtes = nullptr;
  std::deque<std::function<void(CréationEx&)>> gestes;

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
    if (auto* e = dynamic_cast<CréationEx*>(f))
      return éditeur(*e);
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

  // The editor's visit, planned when it opens: the exercise's sentences one
  // after the other, each with the wrong letter "*" and a help of the list
  // for every answer letter, no conjugation, no rule; then the save under
  // the exercise's name and the exit.
  bool éditeur(CréationEx& e) {
    if (gestes.empty() && crée) {
      crée = false;
      planifie(e);
    }
    if (gestes.empty())
      return false;
    gestes.front()(e);
    gestes.pop_front();
    return true;
  }

  void planifie(CréationEx&) {
    gestes.push_back([](CréationEx& e) { posteClic(e.lblCmdFonctions(0)); });
    for (std::size_t k = 0; k < phrases.size(); ++k) {
      const PhraseÉcrite p = phrases[k];
      gestes.push_back([p](CréationEx& e) { tape(e.txtPh.widget(), p.phrase); });
      // The drag over the answer's letters, its selection made for it.
      gestes.push_back([](CréationEx& e) { bouton(e.txtPh, QEvent::MouseButtonPress); });
      gestes.push_back([p](CréationEx& e) {
        e.txtPh.setSelStart(p.début);
        e.txtPh.setSelLength(p.longueur);
        bouton(e.txtPh, QEvent::MouseButtonRelease);
      });
      gestes.push_back([p](CréationEx& e) {
        e.txtInf.setText(QString());
        tape(e.txtInf.widget(), p.infinitif);
        e.txtTemps.setText(QString());
        tape(e.txtTemps.widget(), QStringLiteral("PRESENT"));
      });
      gestes.push_back([](CréationEx& e) { posteClic(e.imaPhOk); });
      for (int i = 0; i < p.longueur; ++i) {
        gestes.push_back([i](CréationEx& e) { posteClicEntrée(e.lstBonLet, i); });
        gestes.push_back([](CréationEx& e) { tape(e.txtLetFau.widget(), QStringLiteral("*\r")); });
        gestes.push_back([](CréationEx& e) { posteClicEntrée(e.lstLetFau, 0); });
        gestes.push_back([](CréationEx& e) {
          e.cmbAide.setText(QStringLiteral("Regarde bien le temps de la phrase."));
          tape(qobject_cast<QComboBox*>(e.cmbAide.widget())->lineEdit(), QStringLiteral("\r"));
        });
        gestes.push_back([](CréationEx& e) { posteClic(e.lblCmdFinLet); });
      }
      gestes.push_back([](CréationEx& e) {
        e.txtConj.setText(QString());
        tape(e.txtConj.widget(), QStringLiteral("0\r"));
      });
      gestes.push_back([](CréationEx& e) { posteClic(e.imaConjOk); });
      gestes.push_back([](CréationEx& e) { tape(e.txtRègle.widget(), QStringLiteral("0")); });
      const bool dernière = k + 1 == phrases.size();
      gestes.push_back([this, dernière](CréationEx& e) {
        boîtes->answer(dernière ? platform::vbNo : platform::vbYes);
        posteClic(e.imaRègleOK);
      });
    }
    gestes.push_back([this](CréationEx& e) { tape(e.txtSauve.widget(), exercice + u'\r'); });
    gestes.push_back([](CréationEx& e) { posteClic(e.imaSortie); });
  }

  bool enseignant(PourEnseign& z) {
    if (crée) {
      posteClic(z.LblChoix(1));
      return true;
    }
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

  // LEA plays the imposed exercise `ex` of two sentences and `lettres`
  // letters to find: its line is her `jour`th.
  void élèveJoue(int jour, const QString& ex, int lettres) {
    Acteur élève;
    lance(recordDuLanceur(), élève);
    EXPECT_EQ(élève.témoin.vus, (QStringList{"vazuriz1", "TravailPerso", QString::fromUtf8("Résultats")}))
        << élève.témoin.vus.join(", ").toStdString();
    const QStringList lignes = lignesPerso(classe(), QStringLiteral("LEA"));
    ASSERT_EQ(lignes.size(), jour);
    const QString n = u' ' + QString::number(lettres);
    EXPECT_EQ(champsPerso(lignes.last()).mid(1),
              (QStringList{ex, QString::fromUtf8("Terminé"), " 2", " 2", " 0", n, n}));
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

    ASSERT_NO_FATAL_FAILURE(élèveJoue(jour, ex, 14));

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

// The teacher writes an exercise of two sentences in the editor and
// imposes it; the pupil plays it to the results screen; twice in one run,
// a new exercise each day.
TEST_F(RouteEnseignant, TheTeacherWritesAnExerciseThatThePupilThenPlaysTwice) {
  const QString direct = QStringLiteral("PARAMVT$") + classe();
  ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_DIR "/") + QString::fromUtf8("aidecré.pre"),
                          path(QString::fromUtf8("aidecré.pre"))));
  for (int jour = 1; jour <= 2; ++jour) {
    const QString ex = QStringLiteral("jour") + QString::number(jour);
    Acteur impose{.rôle = Acteur::Impose, .exercice = ex, .crée = true,
                  .phrases = {{QStringLiteral("Nous chantons une chanson."), QStringLiteral("chanter"), 5, 8},
                              {QStringLiteral("Vous finissez le travail."), QStringLiteral("finir"), 5, 8}},
                  .boîtes = &boxes()};
    lance(direct, impose);
    EXPECT_EQ(impose.témoin.vus, (QStringList{"PourEnseign", QString::fromUtf8("CréationEx"), "PourEnseign"}))
        << impose.témoin.vus.join(", ").toStdString();
    const auto écrit = lisExercice(cheminExercice(classe(), ex));
    ASSERT_TRUE(écrit) << read("CM1/" + ex + ".prd").toStdString();
    ASSERT_EQ(écrit->phrases.size(), 2u);
    EXPECT_EQ(écrit->phrases[0].Temps, QStringLiteral("PRESENT")) << read("CM1/" + ex + ".prd").toStdString();
    EXPECT_EQ(écrit->phrases[1].BonneRéponse, QStringLiteral("finissez"));
    EXPECT_EQ(écrit->phrases[1].AidesLettres,
              QStringList(8, QStringLiteral("*Regarde bien le temps de la phrase./")));
    EXPECT_TRUE(read("CM1/choixprof.pre").startsWith(" 1 \r\n 1 \r\n" + ex.toLatin1() + "\r\n"));

    ASSERT_NO_FATAL_FAILURE(élèveJoue(jour, ex, 16));
  }
}

} // namespace
} // namespace present::test
