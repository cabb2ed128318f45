// The road of the measures and time exercises on the real event loop, with
// real modal loops, real clicks and real keys: from the launcher's start
// record the pupil plays the conversions of measures (with the animated
// explanation after two wrong answers the first time), the time units and
// the operations on durations, at least five answers each, to the results
// form, and goes on with Daribolt each time; then the whole road a second
// time at other kinds and levels. The pupil's DARIBOLT item then holds the
// eight exercises: the launcher's viewer counts them and the pupil's list of
// results shows each. Every form the road shows passes the form audit and
// shows whole on each screen size.
#include "convetop.h"
#include "opuntemps.h"
#include "parcours_fixture.h"
#include "teba8.h"
#include "tousresult.h"
#include "untemps.h"

#include "results/visionneur.h"

namespace daribolt::test {
namespace {

using testing_support::clique;

constexpr int kConversions = 6, kConversionsEtOpérations = 7, kUnitésDeTemps = 8, kOpérationsDurées = 9;

class ParcoursMesuresTest : public ParcoursDariboltTest {
protected:
  void SetUp() override {
    ParcoursDariboltTest::SetUp();
    QFile::copy(QStringLiteral(SUITE_DIR "/ListUnit.teb"), path("ListUnit.teb"));
  }

  // The counts of the exercise as the form left them.
  std::pair<int, int> comptes() const { return {module().CoupsRéussis, module().CoupsJoués}; }

  // Exercise 7 at the kind: once two wrong answers and the explanation,
  // then five right ones; stop.
  void conversions(Pilote& pilote, int genre, bool explication) {
    pilote.quandMontrée("Teba8", [this, genre, explication](platform::Form& f) {
      auto& t = dynamic_cast<Teba8&>(f);
      audite(t);
      cliqueEntrée(t.lstChoixConv, genre - 1);
      ASSERT_TRUE(t.fraConv.Visible());
      if (explication) {
        tape(t.txtRép, t.item.RépJuste + u'1');
        audite(t);
        t.txtRép.setText(QString());   // the pupil rubs the answer out
        tape(t.txtRép, t.item.RépJuste + u'2');
        ASSERT_TRUE(t.boîte.visible());
        audite(t);
        clique(t.boîte.lblCmdBoxOui);
        ASSERT_TRUE(t.fraRép.Visible());
        audite(t);
        clique(t.imaBouton);
      }
      for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(t.txtRép.Visible());
        tape(t.txtRép, t.item.RépJuste);
      }
      audite(t);
      clique(t.picStop);
      clique(t.boîte.lblCmdBoxOui);
    });
    résultats(pilote, [this] { return comptes(); });
  }

  // Exercise 8 at level 1 (the numbers placed by clicks) or 3 (the
  // conversion typed): a wrong result, then three items right; stop.
  void conversionsEtOpérations(Pilote& pilote, int niveau) {
    pilote.quandMontrée("ConvEtOp", [this, niveau](platform::Form& f) {
      auto& t = dynamic_cast<ConvEtOp&>(f);
      audite(t);
      clique(t.picSuite);
      audite(t);
      clique(t.optChoixNiveau(niveau - 1));
      clique(t.lblCmdChoixOk);
      auto unité = [](const QString& texte) {
        const qsizetype virgule = texte.indexOf(u',');
        return int(virgule >= 0 ? virgule - 1 : texte.size() - 1);
      };
      auto résultat = [&t] { return texteAttenduConvOp(double(t.item.RésultatAttendu), 7); };
      for (int n = 0; n < 3; ++n) {
        platform::TextBox& boîteRésultat = niveau == 1 ? t.txtPlaceChi : t.txtConvRép;
        if (niveau == 1) {
          clique(t.lblChiU(unité(t.TexteNombre1)));
          clique(t.lblN1EcriChi(t.item.modèle->ColUnitéN1));
          clique(t.lblChiU(unité(t.TexteNombre2)));
          clique(t.lblN2EcriChi(t.item.modèle->ColUnitéN2));
        } else {
          const double n1 = t.item.modèle->NombreAConvertir == 1 ? t.item.Nombre1 : t.item.Nombre2;
          tape(t.txtConv, texteAttenduConvOp(n1, 15));
        }
        ASSERT_TRUE(boîteRésultat.Visible());
        if (n == 0) {
          tape(boîteRésultat, résultat() + u'1');
          ASSERT_TRUE(t.fraVoirOp.Visible());
          audite(t);
          boîteRésultat.setText(QString());   // the pupil rubs the answer out
        }
        audite(t);
        tape(boîteRésultat, résultat());
        ASSERT_EQ(t.boîte.fraBox.Caption(), "EXACT");
        clique(t.boîte.lblCmdBoxOui);
      }
      clique(t.picAide);
      audite(t);
      clique(t.lblCmAide(niveau == 1 ? 1 : 5));
      audite(t);
      clique(t.lblCmAide(0));
      clique(t.picStop);
      clique(t.boîte.lblCmdBoxOui);
    });
    résultats(pilote, [this] { return comptes(); });
  }

  // Exercise 9: one wrong answer, then five items right; stop.
  void unitésDeTemps(Pilote& pilote) {
    pilote.quandMontrée("UnTemps", [this](platform::Form& f) {
      auto& t = dynamic_cast<UnTemps&>(f);
      audite(t);
      clique(t.picSuite);
      auto répond = [&t](bool juste) {
        const ItemTemps& i = t.item;
        const QString faux = QString::number(i.Total + 1);
        if (i.exerciceA()) {
          tape(t.txtrépA, juste ? QString::number(i.Total) : faux);
        } else if (!juste) {
          tape(t.txtRépB1, faux);
        } else {
          tape(t.txtRépB1, QString::number(i.Nombre1));
          tape(t.txtRépB2, QString::number(i.Nombre2));
        }
      };
      répond(false);
      audite(t);
      for (int n = 0; n < 5; ++n)
        répond(true);
      audite(t);
      clique(t.picStop);
      audite(t);
      clique(t.boîte.lblCmdBoxOui);
    });
    résultats(pilote, [this] { return comptes(); });
  }

  // Exercise 10 at the level: a wrong cell and its message, then two
  // operations typed cell by cell; stop.
  void opérations(Pilote& pilote, int niveau) {
    pilote.quandMontrée("OpUnTemps", [this, niveau](platform::Form& f) {
      auto& t = dynamic_cast<OpUnTemps&>(f);
      audite(t);
      clique(t.optChoixTrav(niveau - 1));
      EXPECT_EQ(module().Niveau, niveau);
      clique(t.picSuite);
      tape(t.txtRép, QString::number((t.op.n(kRésultat, t.Colonne) + 7) % 60));
      ASSERT_TRUE(t.boîte.visible());
      audite(t);
      clique(t.boîte.lblCmdBoxOui);
      for (int n = 0; n < 2; ++n) {
        const OpérationDurée op = t.op;
        for (int16_t c = t.Colonne; c <= kHeures; ++c) {
          audite(t);
          tape(t.txtRép, QString::number(op.n(kRésultat, c)));
          if (t.Colonne <= c)
            break;   // the operation is over: the next one is drawn
        }
      }
      clique(t.picStop);
      clique(t.boîte.lblCmdBoxOui);
    });
    résultats(pilote, [this] { return comptes(); });
  }

  void tousLesRésultats(Pilote& pilote, Teba1& accueil) {
    versTousRésult(pilote, accueil, [this](TousRésult& t) {
      for (const int exercice : {kConversions, kConversionsEtOpérations, kUnitésDeTemps, kOpérationsDurées}) {
        cliqueEntrée(t.lstTousRésult, exercice);
        EXPECT_EQ(t.txtTousRésult.Text().count(QStringLiteral("Coups réussis :")), 2)
            << exercice << " " << t.txtTousRésult.Text().toStdString();
        audite(t);
      }
    });
  }
};

TEST_P(ParcoursMesuresTest, APupilPlaysTheMeasuresAndTimeExercisesTwiceAndEachIsRecorded) {
  platform::Clipboard::SetText(record());
  Teba1 accueil;
  accueil.Show();

  Pilote pilote;
  for (int tour = 1; tour <= 2; ++tour) {
    choisit(pilote, accueil, kConversions, 0);
    conversions(pilote, tour == 1 ? 4 : 7, tour == 1);
    choisit(pilote, accueil, kConversionsEtOpérations, 0);
    conversionsEtOpérations(pilote, tour == 1 ? 1 : 3);
    choisit(pilote, accueil, kUnitésDeTemps, 0);
    unitésDeTemps(pilote);
    choisit(pilote, accueil, kOpérationsDurées, 0);
    opérations(pilote, tour == 1 ? 1 : 4);
  }
  tousLesRésultats(pilote, accueil);
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
  EXPECT_EQ(constats, QStringList{}) << constats.join("\n").toStdString();

  const QString fichier = classe() + "\\LEA.res";
  vantelo::resultats::Visionneur viewer;
  viewer.CommenceÉlève(QStringLiteral("LEA"), fichier);
  ASSERT_EQ(viewer.LitRésultatsElève(QStringLiteral("LEA"), fichier), vantelo::resultats::Visionneur::Lecture::Lue);
  EXPECT_TRUE(viewer.travail.BlocEx.contains("\tNombre d'exercices faits :  8")) << viewer.travail.BlocEx.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ParcoursMesuresTest, testing::ValuesIn(kÉcrans),
                         [](const testing::TestParamInfo<Écran>& i) { return std::string(i.param.nom); });

} // namespace
} // namespace daribolt::test
