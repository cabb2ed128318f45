// The teacher's road through the exercise editor on the real event loop,
// twice in one run: from the teacher's area a revision is made of one
// exercise of each kind worked inside a text, named and saved, then
// continued with one more exercise; LEA then plays its word groups and its
// word classes with the pupil's players.
#include "aiguille.h"
#include "entrexer.h"
#include "formaudit.h"
#include "groupmot.h"
#include "naturmot.h"
#include "pourenseignant.h"
#include "revisio2.h"
#include "revision_fixture.h"
#include "roadpilot.h"
#include "route_enseignant.h"
#include "voirrev.h"

#include "platform/process.h"

#include <QKeyEvent>

namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

const QString kNom = QStringLiteral("Les animaux");

class ParcoursEditeurTest : public RevisionTest {
protected:
  ParcoursEditeurTest() : RevisionTest(0.05f) {}

  static EntrExer& éditeur() { return dynamic_cast<EntrExer&>(*formeMontrée("EntrExer")); }
  static PourEnseignant& espace() { return dynamic_cast<PourEnseignant&>(*formeMontrée("PourEnseignant")); }
  static Aiguille* aiguille() { return dynamic_cast<Aiguille*>(formeMontrée("Aiguille")); }

  static void audite(const platform::Form& f, const std::vector<testing_support::AuditException>& exceptions = {}) {
    EXPECT_EQ(testing_support::auditForm(f, exceptions), testing_support::AuditFindings{}) << f.Name().toStdString();
  }
  // The kind frames lie over the kind list, which they hide.
  static void auditeLePanneau(const EntrExer& e) {
    audite(e);
  }
  // The text typed key by key, the accented letters too, then Enter.
  static void saisit(platform::TextBox& boîte, const QString& texte) {
    for (const QChar c : texte) {
      QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QKeyEvent relâche(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(boîte.widget(), &appui);
      QCoreApplication::sendEvent(boîte.widget(), &relâche);
    }
    QTest::keyClick(boîte.widget(), Qt::Key_Return);
  }
  // A mouse selection of the text box, read as its button is released.
  static void sélectionne(platform::TextBox& boîte, const QString& mots, int après = 0) {
    const int début = int(boîte.Text().indexOf(mots, après));
    ASSERT_GE(début, 0) << mots.toStdString();
    boîte.setSelStart(début);
    boîte.setSelLength(int(mots.size()));
    boîte.MouseUp(platform::vbLeftButton, 0, 1, 1);
  }
  static void ouvreLeType(EntrExer& e, int type) {
    ASSERT_TRUE(e.fraChoixEx.Visible());
    clique(e.lblNomEx(type - 1));
    ASSERT_EQ(e.TypeExercice(), type);
  }
  static void stockeEtContinue(EntrExer& e, platform::Control& consigne) {
    ASSERT_TRUE(e.panneauValidé());
    clique(consigne);
    ASSERT_TRUE(e.fraCont.Visible());
    audite(e);
    clique(e.lblCmdCont);
  }

  void groupesDeMots(EntrExer& e) {
    ouvreLeType(e, 2);
    saisit(e.txtPhGM, QString::fromUtf8("Le renard roux guette les poules."));
    clique(e.imaOkGM);
    cliqueLigne(e.lstFonctionGM, QStringLiteral(" groupe sujet"));
    sélectionne(e.txtPhGM, QStringLiteral("Le renard roux "));
    auditeLePanneau(e);
    clique(e.lblCmdTerminéGM);
    stockeEtContinue(e, e.lblExpliGM);
  }
  void natureDesMots(EntrExer& e) {
    ouvreLeType(e, 3);
    saisit(e.txtPhNM, QString::fromUtf8("Le chat noir dort sur le tapis."));
    cliqueLigne(e.lstRadozedNM, QStringLiteral("noms"));
    cliqueLigne(e.lstVeraRedoNM, QStringLiteral("chat"));
    cliqueLigne(e.lstVeraRedoNM, QStringLiteral("tapis."));
    auditeLePanneau(e);
    clique(e.lblcmdOkNM);
    stockeEtContinue(e, e.lblConsigneNM);
  }
  void terminaisons(EntrExer& e) {
    ouvreLeType(e, 4);
    saisit(e.txtPhTER, QString::fromUtf8("Les oiseau... chant... ."));
    for (auto [ligne, fin] : {std::pair{0, "x"}, std::pair{1, "ent"}}) {
      cliqueLigne(e.lstMotsTER, ligne);
      ASSERT_TRUE(e.fraEcritTermTER.Visible());
      saisit(e.txtEcritTermTER, QString::fromUtf8(fin));
    }
    auditeLePanneau(e);
    clique(e.lblcmdOkTER);
    stockeEtContinue(e, e.lblConsigneTER);
  }
  void qcm(EntrExer& e) {
    ouvreLeType(e, 6);
    for (const char* r : {"a", "à"})
      saisit(e.txtRQ, QString::fromUtf8(r));
    clique(e.lblcmdOkRQ);
    saisit(e.txtPhRQ, QString::fromUtf8("Il a mal à la tête."));
    // "a" inside "mal" and "la" is refused; "a" and "à" are kept.
    for (int k = 0; k < 4; ++k) {
      ASSERT_TRUE(e.fraSelRQ.Visible()) << k;
      const QString proposé = e.txtPhRQ.SelText();
      const bool garde = proposé == QString::fromUtf8("à") || (proposé == "a" && e.txtPhRQ.SelStart() == 3);
      clique(garde ? e.cmdSelOuiRQ : e.cmdSelNonRQ);
    }
    auditeLePanneau(e);
    clique(e.lblCmdTermineQCM);
    stockeEtContinue(e, e.lblConsigneQCM);
  }
  void orthographe(EntrExer& e) {
    ouvreLeType(e, 7);
    saisit(e.txtPhOU, QString::fromUtf8("La grenouille saute dans l'étang."));
    clique(e.lblcmdTxOkOU);
    sélectionne(e.txtPhOU, QStringLiteral(" grenouille "));
    sélectionne(e.txtPhOU, QString::fromUtf8("'étang"));
    auditeLePanneau(e);
    clique(e.lblcmdOkOU);
    ASSERT_TRUE(e.panneauValidé());
    clique(e.txtConsigneOU);
    ASSERT_TRUE(e.fraCont.Visible());
  }

  // The teacher creates the revision through the code box, then continues
  // it from the menu's entry 7.
  void crée() {
    état().reset();
    état().passeLaMain = nullptr;
    platform::resetEndRequest();
    platform::Clipboard::SetText(record());
    Revisio1 accueil;
    accueil.Show();
    Pilote pilote;
    entreParLeCode(pilote, accueil);
    pilote.quandMontrée("PourEnseignant", [](platform::Form&) { clique(espace().lblChoix(1)); });
    pilote.quandMontrée("EntrExer", [this](platform::Form& f) {
      auto& e = dynamic_cast<EntrExer&>(f);
      audite(e);
      groupesDeMots(e);
      natureDesMots(e);
      terminaisons(e);
      qcm(e);
      orthographe(e);
      EXPECT_EQ(read("résultats/CM1/temporaire.rvt").left(5), " 5 \r\n");
      clique(e.lblCmdFin);
      ASSERT_TRUE(e.fraNomRév.Visible());
      audite(e);
      saisit(e.txtNomRév, kNom);
      ASSERT_TRUE(e.fraTypSauvegarde.Visible());
      audite(e);
      clique(e.lblCmdSauver);
      EXPECT_EQ(titles().back(), "SAUVEGARDE TERMINEE");
      clique(e.imaRetour);
    });
    pilote.quand([] { return !formeMontrée("EntrExer") && formeMontrée("PourEnseignant"); },
                 [] { clique(espace().lblChoix(6)); });
    pilote.quandMontrée(QString::fromUtf8("VoirRév"),
                        [](platform::Form& f) { cliqueLigne(dynamic_cast<VoirRév&>(f).lstTitresRév, kNom); });
    pilote.quand([] { return formeMontrée("EntrExer") && état().NbExercices == 5; }, [this] {
      EntrExer& e = éditeur();
      ouvreLeType(e, 2);
      saisit(e.txtPhGM, QString::fromUtf8("Le soir, les lapins sortent du terrier."));
      clique(e.imaOkGM);
      cliqueLigne(e.lstFonctionGM, QStringLiteral(" groupe C.C.T"));
      sélectionne(e.txtPhGM, QStringLiteral("Le soir,"));
      clique(e.lblCmdTerminéGM);
      clique(e.lblExpliGM);
      boxes().answer(platform::vbYes);   // saved under its own name
      clique(e.lblCmdFin);
      clique(e.imaRetour);
    });
    pilote.quand([] { return !formeMontrée("EntrExer") && formeMontrée("PourEnseignant"); },
                 [] { clique(espace().imaRetour); });
    ASSERT_TRUE(pilote.roule()) << "the teacher's road stopped on the way";
  }

  // LEA plays parts 1 and 2, then leaves at the announcement of part 3.
  void joue() {
    QFile::remove(path("résultats/CM1/LEA.rex"));   // the stop of the round before
    état().reset();
    platform::resetEndRequest();
    platform::Clipboard::SetText(record());
    Revisio1 accueil;
    accueil.Show();
    Pilote pilote;
    pilote.quand([] { return true; }, [&accueil] { clique(accueil.lblCmdVersTravail); });
    pilote.quandMontrée("revisio2", [](platform::Form& f) { cliqueLigne(dynamic_cast<Revisio2&>(f).lstExer, kNom); });
    const auto annonce = [](int partie) {
      return [partie] {
        Aiguille* a = aiguille();
        return a && a->fraSuite.Visible() &&
               a->lblSuite.Caption().contains(QStringLiteral("Tu vas faire la partie No ") +
                                              platform::numberText(partie) + u'.');
      };
    };
    pilote.quand(annonce(1), [] { clique(aiguille()->imaSuite); });
    pilote.quandMontrée("GroupMot", [](platform::Form& f) {
      auto& j = dynamic_cast<GroupMot&>(f);
      audite(j);
      j.txtTexte.setSelStart(0);
      j.txtTexte.setSelLength(14);
      j.juge(j.txtTexte.SelStart(), j.txtTexte.SelText());
      ASSERT_TRUE(j.Fini());
      clique(j.lblConsigne);
    });
    pilote.quand(annonce(2), [] { clique(aiguille()->imaSuite); });
    pilote.quandMontrée("NaturMot", [](platform::Form& f) {
      auto& j = dynamic_cast<NaturMot&>(f);
      audite(j);
      for (int r : {1, 6})
        clique(j.lblMot(r));
      ASSERT_TRUE(j.Fini());
      clique(j.lblConsigne);
    });
    pilote.quand(annonce(3), [this] {
      boxes().answer(platform::vbYes);
      clique(aiguille()->imaRetour);
    });
    pilote.quand([] { return aiguille() && aiguille()->fraFinTrav.Visible(); },
                 [] { clique(aiguille()->lblCmdAutrEx); });
    ASSERT_TRUE(pilote.roule()) << "the pupil's road stopped on the way";
  }
};

TEST_F(ParcoursEditeurTest, TheTeacherMakesARevisionThatLeaPlaysTwice) {
  for (int tour = 0; tour < 2; ++tour) {
    boxes().clearShown();
    crée();
    const QStringList lignes = platform::fromCp1252(read("résultats/CM1/" + kNom + ".rvt")).split("\r\n");
    ASSERT_EQ(lignes.size(), 8) << lignes.join(u'|').toStdString();
    EXPECT_EQ(lignes[0], " 6 ");
    EXPECT_EQ(lignes[1], QString::fromUtf8("2£Groupes de mots£Le renard roux guette les poules.£ groupe sujet£ 1£"
                                           "Le renard roux£ 0£"));
    EXPECT_EQ(lignes[2], QString::fromUtf8("3£Nature des mots£Le chat noir dort sur le tapis.£noms£ 2£ 1£ 6£"));
    EXPECT_EQ(lignes[3], QString::fromUtf8(" 4£Terminaisons£Les oiseau... chant... .£ 2£oiseau£x£chant£ent£"));
    EXPECT_EQ(lignes[4], QString::fromUtf8(" 6£Réponses avec Q.C.M.£Il * mal * la tête.£ 2£a£à£ 2£a£à£"));
    EXPECT_EQ(lignes[5], QString::fromUtf8(" 7£Orthographe d'usage£La grenouille saute dans l'étang.£ 0£ 2£"
                                           "grenouille£4£étang£28£"));
    EXPECT_EQ(lignes[6], QString::fromUtf8("2£Groupes de mots£Le soir, les lapins sortent du terrier.£ groupe C.C.T£ "
                                           "1£Le soir£ 0£"));
    EXPECT_TRUE(std::none_of(boxes().shown().begin(), boxes().shown().end(),
                             [](const platform::ShownBox& b) { return (b.style & 0x70) == platform::vbCritical; }));
    joue();
    const QByteArray fiches = read("résultats/CM1/LEA.rrp");
    EXPECT_TRUE(fiches.contains("ZARURORA : " + platform::toCp1252(kNom))) << fiches.toStdString();
  }
}

} // namespace
} // namespace revision::test
