// The pupil's road through Kerta on the real event loop: every screen is a
// real modal loop, and the pupil acts only with mouse clicks on what the
// screen shows. From the launcher's start record, a new pupil chooses the
// level, a series and the rebuilding exercise, rebuilds every sentence,
// reads the results, goes on with Kerta for the same road a second time, and
// then leaves for another program of the suite.
#include "editor/editeur.h"
#include "eleve.h"
#include "kerta2.h"
#include "kerta_fixture.h"
#include "resultats.h"

#include "formaudit.h"
#include "results/visionneur.h"
#include "items/kerta.h"

#include "platform/screen.h"

#include <QListWidget>
#include <QTimer>

namespace kerta::test {
namespace {

// The pupil: at each tick, one click on what the active screen asks for.
class Élève {
public:
  explicit Élève(int exercice = 1, int série = -1) : exercice(exercice), série(série) {}
  int exercice;           // the exercise chosen, 1 to 8
  int série;              // the place of the series in the list; -1: the first of its kind
  int tours = 0;          // results screens passed
  QStringList vus;        // the screens, in order
  QStringList constats;   // what the form audit finds on them, each once
  bool agit(platform::Form* f) {
    if (!f || !f->isLoaded() || !f->isVisible())
      return false;
    QStringList lignes = testing_support::auditForm(*f).lines;
    // A control past the screen's right edge loses its border there.
    for (const platform::Control* c : f->Controls())
      if (!c->container() && c->Visible() && c->Left() + c->Width() > f->ScaleWidth())
        lignes << c->Name() + QStringLiteral(" goes past the right edge");
    // Nor does a control pass the bottom of its frame.
    for (const platform::Control* c : f->Controls())
      if (c->container() && c->Visible() && c->container()->Visible() &&
          c->Top() + c->Height() > c->container()->Height())
        lignes << c->Name() + QStringLiteral(" goes past the bottom of ") + c->container()->Name();
    // A list shown to the pupil shows every entry whole.
    for (const platform::Control* c : f->Controls()) {
      const auto* l = qobject_cast<const QListWidget*>(c->widget());
      if (l && l->isVisible() && l->count() > 0 &&
          l->visualItemRect(l->item(l->count() - 1)).bottom() >= l->viewport()->height())
        lignes << c->Name() + QStringLiteral(" cuts its last entries");
    }
    for (const QString& ligne : lignes)
      if (!constats.contains(f->Name() + QStringLiteral(": ") + ligne))
        constats << f->Name() + QStringLiteral(": ") + ligne;
    if (vus.isEmpty() || vus.last() != f->Name())
      vus << f->Name();
    if (auto* k1 = dynamic_cast<Kerta1*>(f)) {
      if (k1->fraChoixNiv.Visible())
        return cliqueEntrée(k1->lstChoixNiv, 1);
      if (k1->picVersTravail.Visible()) {
        clique(k1->picVersTravail);
        return true;
      }
      return false;
    }
    if (auto* k2 = dynamic_cast<Kerta2*>(f)) {
      if (k2->fraBox.Visible()) {
        clique(k2->lblCmdBoxOui);
        return true;
      }
      if (k2->fraChoixEx.Visible())
        return cliqueEntrée(k2->lstEx, exercice - 1);
      return cliqueEntrée(k2->lstTh, série >= 0 ? série : exercice == 8 ? 2 : 0);
    }
    if (auto* exercice = dynamic_cast<CadreExercice*>(f)) {
      const std::optional<Geste> g = gesteJuste(*exercice);
      return g && faitVraiment(*g);
    }
    if (auto* r = dynamic_cast<Résultats*>(f)) {
      if (!r->fraFinTrav.Enabled())
        return false;
      clique(++tours == 1 ? r->lblCmdAutrTxt : r->lblCmdAutrEx);
      return true;
    }
    return false;
  }
};

// The teacher in the series editor, opened by the launcher's teacher's
// area: a new short story of one sentence, saved under its title and short
// name, then back to the launcher.
class Maîtresse {
public:
  explicit Maîtresse(QString phrase) : phrase(std::move(phrase)) {}
  QString phrase;
  bool tapée = false;
  QStringList vus;
  QStringList constats;
  bool agit(platform::Form* f) {
    auto* u = dynamic_cast<Utilitaire*>(f);
    if (!u || !u->isLoaded() || !u->isVisible())
      return false;
    if (vus.isEmpty())
      for (const QString& ligne : testing_support::auditForm(*u).lines)
        constats << ligne;
    vus << QStringLiteral("Utilitaire");
    if (u->fraChoix.Visible()) {
      clique(u->lblChoix(0));
      return true;
    }
    if (module().SérieChargée == 1) {
      clique(u->lblCmdAnnuler);
      return true;
    }
    if (!u->fraCréation.Visible()) {
      u->mnuNelleSérie.action()->trigger();
      return true;
    }
    if (u->fraTypePh.Visible())
      return cliqueEntrée(u->lstTypePh, 1);
    if (u->fraEntréePh.Visible() && !tapée) {
      tape(u->txtEntréePh, phrase + QLatin1Char('\r'));
      tapée = true;
      return true;
    }
    return false;
  }
};


// The teacher in the series editor, opened by the launcher's teacher's
// area: a new series of sense questions of one sentence, one question and
// its six answers, saved; then its third answer completed, saved again,
// and back to the launcher.
class Correctrice {
public:
  explicit Correctrice(QString phrase) : phrase(std::move(phrase)) {}
  QString phrase;
  int étape = 0;
  int réponses = 0;
  QStringList vus;
  QStringList constats;
  void regarde(Utilitaire& u) {
    QStringList lignes = testing_support::auditForm(u).lines;
    for (const platform::Control* c : u.Controls())
      if (c->Visible() && (c->container() ? c->container()->Visible() &&
                                                 c->Top() + c->Height() > c->container()->Height()
                                           : c->Left() + c->Width() > u.ScaleWidth()))
        lignes << c->Name() + QStringLiteral(" passes the edge of its frame or of the screen");
    for (const QString& ligne : lignes)
      if (!constats.contains(ligne))
        constats << ligne;
  }
  bool agit(platform::Form* f) {
    auto* u = dynamic_cast<Utilitaire*>(f);
    if (!u || !u->isLoaded() || !u->isVisible())
      return false;
    vus << QString::number(étape);
    if (u->fraChoix.Visible()) {
      clique(u->lblChoix(0));
      return true;
    }
    switch (étape) {
    case 0: // the entry
      if (u->fraTypePh.Visible())
        return cliqueEntrée(u->lstTypePh, 2);
      if (!u->fraQds.Visible()) {
        u->mnuNelleSérie.action()->trigger();
        return true;
      }
      regarde(*u);
      if (!u->fraQQds.Visible()) {
        tape(u->txtPhQds, phrase + QLatin1Char('\r'));
      } else if (!u->txtQdsRép.Visible()) {
        tape(u->txtQQds, QStringLiteral("Qui dort\r"));
      } else if (réponses < 6) {
        tape(u->txtQdsRép, QStringLiteral("reponse %1\r").arg(++réponses));
      } else if (u->cmdQRépOk.Visible()) {
        clique(u->cmdQRépOk);
      } else if (u->cmdNellePhQds.Visible()) {
        clique(u->cmdNellePhQds);
        étape = 1;
      }
      return true;
    case 1: // the first save
    case 4: // the save of the correction
      clique(u->lblCmdSauver);
      ++étape;
      return true;
    case 2: // the correction of the third answer
      if (!u->fraCorrQds.Visible()) {
        u->mnuCréCor.action()->trigger();
        u->mnuCorriger.action()->trigger();
        return true;
      }
      regarde(*u);
      if (!u->fraCorrQQds.Visible())
        return cliqueEntrée(u->lstCorrPhQds, 0);
      if (u->txtCorrRépQds(0).Text().isEmpty())
        return cliqueEntrée(u->lstCorrRépQds(0), 2);
      tape(u->txtCorrRépQds(0), QStringLiteral(" bis\r"));
      étape = 3;
      return true;
    case 3:
      clique(u->cmdCorrQdsOk);
      étape = 4;
      return true;
    default:
      clique(u->lblCmdAnnuler);
      return true;
    }
  }
};

class Route : public KertaTest {
protected:
  // One run of the program from that clipboard record, the actor acting on
  // each screen until the program ends.
  template <class Acteur>
  void rouleAvec(Acteur& acteur, const QString& enregistrement) {
    platform::Clipboard::SetText(enregistrement);
    int ticks = 0, pause = 0;
    QTimer pilote;
    QObject::connect(&pilote, &QTimer::timeout, [&] {
      // A click is answered before the pupil looks again.
      if (pause > 0) {
        --pause;
        return;
      }
      if (++ticks > 3000) {
        ADD_FAILURE() << "the road does not end; screens: " << acteur.vus.join(", ").toStdString();
        if (platform::Form* f = platform::Form::ActiveForm())
          f->Unload();
      } else {
        if (acteur.agit(platform::Form::ActiveForm()))
          pause = 3;
      }
    });
    pilote.start(20);
    {
      Kerta1 accueil;
      accueil.ShowModal();
    }
    pilote.stop();
  }
  // The whole day from the launcher's start record.
  void roule(Élève& élève) { rouleAvec(élève, record()); }
};

TEST_F(Route, TheTeacherCreatesAStoryThatAPupilThenPlaysTwiceInADay) {
  const char* const phrases[] = {"Le chat dort.", "Il pleut fort."};
  for (int tour = 0; tour < 2; ++tour) {
    // Kerta started anew each time, by the teacher then by the pupil.
    module().reset();
    platform::resetEndRequest();
    Maîtresse maîtresse{QString::fromUtf8(phrases[tour])};
    platform::BoxScript boxes;
    boxes.answer(platform::vbOK);   // the type of series
    boxes.answer(platform::vbYes);  // keep a short sentence
    boxes.answer(platform::vbNo);   // no further sentence: the save
    boxes.type(QStringLiteral("Histoire %1").arg(tour + 1));
    boxes.type(QStringLiteral("hist%1").arg(tour + 1));
    rouleAvec(maîtresse, QStringLiteral("PARAMVT$") + classe());
    EXPECT_EQ(maîtresse.constats, QStringList{});
    EXPECT_EQ(boxes.last().title, "SAUVEGARDE EFFECTUEE");
    EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo///0/" + classe() + "/bidon/bidon/");
    EXPECT_TRUE(platform::endRequested());

    module().reset();
    platform::resetEndRequest();
    Élève élève(1, 3 + tour);
    roule(élève);
    EXPECT_EQ(élève.tours, 2);
    EXPECT_EQ(module().TitreThème, QStringLiteral("Histoire %1").arg(tour + 1));
    EXPECT_EQ(module().série.FinPh[1], QString::fromUtf8(phrases[tour]));
  }
  const Catalogue c = litCatalogue();
  EXPECT_EQ(c.NomCourtSérie, (QStringList{"CHATS", "POMME", "SENS", "HIST1", "HIST2"}));
  // The viewer names a pupil's work on the new series by its catalogue title.
  const items::kerta::Relevé r = items::kerta::relevé(module().RésultKerta());
  ASSERT_FALSE(r.enregistrements.empty());
  EXPECT_EQ(r.enregistrements.back().série, 5);
}

TEST_F(Route, ANewPupilRebuildsASeriesTwiceAndLeavesForAnotherProgram) {
  Élève élève;
  roule(élève);

  EXPECT_EQ(élève.tours, 2);
  EXPECT_EQ(élève.constats, QStringList{}) << élève.constats.join("\n").toStdString();
  // The waiting screen closes before the pupil can see it.
  EXPECT_EQ(élève.vus, (QStringList{"Kerta1", "Kerta2", "Kerta3", QString::fromUtf8("Résultats"), "Kerta2", "Kerta3",
                                    QString::fromUtf8("Résultats")}))
      << élève.vus.join(", ").toStdString();
  // Two faultless exercises of two sentences: the level stays "D" (too few
  // sentences for a rise), two records of series 1, exercise 1.
  const items::kerta::Relevé r = items::kerta::relevé(module().RésultKerta());
  ASSERT_EQ(r.enregistrements.size(), 2u);
  EXPECT_EQ(r.enregistrements[0].série, 1);
  EXPECT_EQ(r.enregistrements[0].exercice, 1);
  EXPECT_EQ(r.enregistrements[0].réussis, r.enregistrements[0].joués);
  EXPECT_TRUE(read("résultats/CM1/LEA.res").startsWith(kAutreSection + "RESULT\xa3\r\nKERTA\r\nDDDDDDDDDDDDDDDC"));
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/LEA/1234/1/" + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
}

// The screens of the classes: the design size and the two larger ones.
struct Écran {
  const char* nom;
  int largeur, hauteur; // twips
};

// Each exercise on a series of six short sentences (the sense questions on
// their own series), played twice to the results form in one run, on each
// screen size: texts that wrap differently show their faults at one size.
class RouteExercice : public Route, public testing::WithParamInterface<std::tuple<int, Écran>> {
protected:
  void SetUp() override {
    Route::SetUp();
    platform::Screen::set(std::get<1>(GetParam()).largeur, std::get<1>(GetParam()).hauteur, 15);
    écrisUtf8("CHATS.krt", " 0 \r\n 6 \r\n"
                           "\"Le \",\" dort sur le lit.\", 1 ,\"chat\",\"chien\", 0 \r\n"
                           "\"Un oiseau chante dans le \",\".\", 0 ,\"jardin\", 0 \r\n"
                           "\"Mon frère mange une pomme \",\".\", 0 ,\"rouge\", 1 ,\"vite\"\r\n"
                           "\"La pluie tombe sur la \",\".\", 0 ,\"ville\", 0 \r\n"
                           "\"Des enfants jouent au \",\" dans la cour.\", 0 ,\"ballon\", 0 \r\n"
                           "\"Papa lit le journal du \",\".\", 0 ,\"matin\", 0 \r\n");
    // Titles as long as the shipped ones: the score line names the series.
    écrisUtf8("catalog.krt", " 3 \r\nCHATS\r\nLes chats et les chiens de la maison\r\n 0 \r\nPOMME\r\nLa pomme\r\n 1 \r\n"
                             "SENS\r\nComprendre des phrases sur les animaux\r\n 3 \r\n");
    for (const char* nom : {"BANQMOTS.KRT", "imageskrt.bmp", "iconesfl.bmp"})
      if (QFile::exists(QStringLiteral(SUITE_DIR "/") + nom)) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_DIR "/") + nom, path(nom))) << nom;
      }
  }
};

TEST_P(RouteExercice, IsPlayedToTheResultsTwiceAndLeavesForAnotherProgram) {
  const int exercice = std::get<0>(GetParam());
  Élève élève(exercice);
  roule(élève);

  const QString forme = QStringLiteral("Kerta") + QString::number(exercice + 2);
  EXPECT_EQ(élève.tours, 2);
  EXPECT_EQ(élève.constats.join(u'\n').toStdString(), "");
  EXPECT_EQ(élève.vus, (QStringList{"Kerta1", "Kerta2", forme, QString::fromUtf8("Résultats"), "Kerta2", forme,
                                    QString::fromUtf8("Résultats")}))
      << élève.vus.join(", ").toStdString();
  const items::kerta::Relevé r = items::kerta::relevé(module().RésultKerta());
  ASSERT_EQ(r.enregistrements.size(), 2u);
  for (const items::kerta::Enregistrement& e : r.enregistrements) {
    EXPECT_EQ(e.série, exercice == 8 ? 3 : 1);
    EXPECT_EQ(e.exercice, exercice);
    EXPECT_GT(e.joués, 0);
    EXPECT_EQ(e.réussis, e.joués);
  }
  // The launcher's viewer names the exercise from the exercise names: in the
  // levels reached, and in each of the two exercises done.
  const QString fichier = classe() + QStringLiteral("\\LEA.res");
  vantelo::resultats::Visionneur viewer;
  viewer.CommenceÉlève(QStringLiteral("LEA"), fichier);
  ASSERT_EQ(viewer.LitRésultatsElève(QStringLiteral("LEA"), fichier), vantelo::resultats::Visionneur::Lecture::Lue);
  const QString nom = QStringList{"Reconstitution de phrases", "Finir une phrase", QString::fromUtf8("Les mots effacés"),
                                  "Flash ( lecture rapide )", QString::fromUtf8("Phrases à décoder"),
                                  QString::fromUtf8("Les mots mélangés"), QString::fromUtf8("Phrases mélangées"),
                                  "Questions de sens"}[exercice - 1];
  EXPECT_EQ(viewer.travail.BlocEx.count(nom), 3) << viewer.travail.BlocEx.toStdString();
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/LEA/1234/1/" + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
}

// The editor's road on each screen size.
class RouteÉditeur : public Route, public testing::WithParamInterface<Écran> {
protected:
  void SetUp() override {
    Route::SetUp();
    platform::Screen::set(GetParam().largeur, GetParam().hauteur, 15);
  }
};

TEST_P(RouteÉditeur, TheTeacherEntersSavesAndCorrectsASenseSeriesTwiceInADay) {
  for (int tour = 1; tour <= 2; ++tour) {
    module().reset();
    platform::resetEndRequest();
    Correctrice maîtresse{QStringLiteral("Le chat %1 dort sur le lit.").arg(tour)};
    platform::BoxScript boxes;
    boxes.type(QStringLiteral("Le chat %1").arg(tour));
    boxes.type(QStringLiteral("chat%1").arg(tour));
    rouleAvec(maîtresse, QStringLiteral("PARAMVT$") + classe());
    EXPECT_EQ(maîtresse.constats, QStringList{}) << maîtresse.constats.join("\n").toStdString();
    QStringList titres;
    for (const platform::ShownBox& b : boxes.shown())
      titres << b.title;
    EXPECT_EQ(titres, (QStringList{"VOTRE CHOIX EST...", "6 REPONSES OK", "SAUVEGARDE DE LA SERIE DE PHRASES",
                                   "TITRE ABREGE DE LA SERIE", "SAUVEGARDE EFFECTUEE", "LIMITATIONS DES CORRECTIONS :",
                                   "CORRECTIONS FAITES.", "SAUVEGARDE EFFECTUEE"}));
    EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo///0/" + classe() + "/bidon/bidon/");
    EXPECT_TRUE(platform::endRequested());
    EXPECT_EQ(read(QStringLiteral("CHAT%1.krt").arg(tour)).toStdString(),
              QStringLiteral(" 3 \r\n 1 \r\n\"Le chat %1 dort sur le lit.\"\r\n 1 \r\n\"Qui dort\"\r\n\"reponse 1\"\r\n"
                             "\"reponse 2\"\r\n\"reponse 3 bis\"\r\n\"reponse 4\"\r\n\"reponse 5\"\r\n\"reponse 6\"\r\n")
                  .arg(tour)
                  .toStdString());
  }
  EXPECT_EQ(litCatalogue().NomCourtSérie, (QStringList{"CHATS", "POMME", "SENS", "CHAT1", "CHAT2"}));
}

INSTANTIATE_TEST_SUITE_P(Écrans, RouteÉditeur,
                         testing::Values(Écran{"640x480", 9600, 7200}, Écran{"1024x768", 15360, 11520},
                                         Écran{"1280x1024", 19200, 15360}),
                         [](const testing::TestParamInfo<Écran>& i) { return std::string(i.param.nom); });

INSTANTIATE_TEST_SUITE_P(Exercices, RouteExercice,
                         testing::Combine(testing::Range(1, 9),
                                          testing::Values(Écran{"640x480", 9600, 7200}, Écran{"1024x768", 15360, 11520},
                                                          Écran{"1280x1024", 19200, 15360})),
                         [](const testing::TestParamInfo<std::tuple<int, Écran>>& i) {
                           return "Exercice" + std::to_string(std::get<0>(i.param)) + "_" + std::get<1>(i.param).nom;
                         });

} // namespace
} // namespace kerta::test
