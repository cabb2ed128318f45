// The teacher's road through both editors on the real event loop, twice in
// one run: from the teacher's area a replacing exercise is written in the
// second editor, "Un autre exercice" goes back to the first, which hands
// the next one over again; the revision is named and saved.
#include "entrexer.h"
#include "entrexer2.h"
#include "formaudit.h"
#include "pourenseignant.h"
#include "revisio1.h"
#include "revision_fixture.h"
#include "roadpilot.h"
#include "route_enseignant.h"

#include "platform/files.h"
#include "platform/textcodec.h"

namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

const QString kNom = QStringLiteral("Les verbes");

class ParcoursEditeur2Test : public RevisionTest {
protected:
  ParcoursEditeur2Test() : RevisionTest(0.05f) {}

  static PourEnseignant& espace() { return dynamic_cast<PourEnseignant&>(*formeMontrée("PourEnseignant")); }
  static void audite(const platform::Form& f) {
    EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{}) << f.Name().toStdString();
  }

  void remplacer(EntrExer2& e) {
    audite(e);
    tapeEtEntrée(e.txtConsigneRE, QString::fromUtf8("Mets les verbes entre parenthèses à l'imparfait."));
    tapeEtEntrée(e.txtPhRE, QString::fromUtf8("Quand le vent (souffle), les feuilles (bougent) et les branches "
                                        "(s'agitent)."));
    clique(e.imaMiseEnPageRE);   // the line break of Enter dropped
    const char* réponses[] = {"soufflait", "bougeaient", "s'agitaient"};
    for (int k = 0; k < 3; ++k) {
      cliqueLigne(e.lstRépRE, k);
      e.txtRépRe.setText({});
      tapeEtEntrée(e.txtRépRe, QString::fromUtf8(réponses[k]));
    }
    audite(e);
    boxes().answer(platform::vbYes);
    clique(e.lblCmdTerminéRE);
    ASSERT_TRUE(e.panneauValidé());
    clique(e.lblConsigneRE);
    ASSERT_TRUE(e.fraCont.Visible());
    audite(e);
  }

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
    // The first editor hands kind 13 over, twice; the second editor gives
    // the first back for another exercise, then finishes the revision.
    const auto choisit13 = [] { clique(dynamic_cast<EntrExer&>(*formeMontrée("EntrExer")).lblNomEx(12)); };
    const auto montrée = [](const char* forme, int exercices) {
      return [forme, exercices] { return formeMontrée(forme) && état().NbExercices == exercices; };
    };
    pilote.quand(montrée("EntrExer", 0), choisit13);
    pilote.quand(montrée("EntrExer2", 0), [this] {
      auto& e = dynamic_cast<EntrExer2&>(*formeMontrée("EntrExer2"));
      remplacer(e);
      clique(e.lblCmdCont);
    });
    pilote.quand(montrée("EntrExer", 1), choisit13);
    pilote.quand(montrée("EntrExer2", 1), [this] {
      auto& e = dynamic_cast<EntrExer2&>(*formeMontrée("EntrExer2"));
      remplacer(e);
      clique(e.lblCmdFin);
      ASSERT_TRUE(e.fraNomRév.Visible());
      saisit(e.txtNomRév, kNom);
      audite(e);
      clique(e.lblCmdSauver);
      EXPECT_EQ(titles().back(), "SAUVEGARDE TERMINEE");
      clique(e.imaRetour);
    });
    pilote.quand(montrée("EntrExer", 2), [] { clique(dynamic_cast<EntrExer&>(*formeMontrée("EntrExer")).imaRetour); });
    pilote.quand([] { return !formeMontrée("EntrExer") && !formeMontrée("EntrExer2") && formeMontrée("PourEnseignant"); },
                 [] { clique(espace().imaRetour); });
    ASSERT_TRUE(pilote.roule()) << "the teacher's road stopped on the way";
  }
};

TEST_F(ParcoursEditeur2Test, TheTeacherWritesAReplacingExerciseTwice) {
  for (int tour = 0; tour < 2; ++tour) {
    boxes().clearShown();
    crée();
    const QString ligne = QString::fromUtf8(
        " 13£Remplacer£Mets les verbes entre parenthèses à l'imparfait.£Quand le vent (souffle)&, les feuilles "
        "(bougent) et les branches (s'agitent)&.£soufflait£bougeaient£s'agitaient£\r\n");
    EXPECT_EQ(platform::fromCp1252(read("résultats/CM1/" + kNom + ".rvt")), " 2 \r\n" + ligne + ligne);
  }
}

} // namespace
} // namespace revision::test
