// The teacher's road through both editors on the real event loop, twice in
// one run: from the teacher's area a replacing, an associating and a
// selecting exercise are written in the second editor, "Un autre exercice"
// going back to the first, which hands the next kind over; the revision is
// named and saved.
#include "entrexer.h"
#include "entrexer2.h"
#include "formaudit.h"
#include "pourenseignant.h"
#include "revisio1.h"
#include "revision_fixture.h"
#include "roadpilot.h"
#include "route_enseignant.h"

#include "platform/files.h"
#include "platform/screen.h"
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
  void TearDown() override {
    platform::Screen::reset();
    RevisionTest::TearDown();
  }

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

  // The mouse released after a selection of the yellow text.
  static void sélectionne(platform::TextBox& boîte, const QString& mots) {
    boîte.setSelStart(int(boîte.Text().indexOf(mots)));
    boîte.setSelLength(int(mots.size()));
    boîte.MouseUp(platform::vbLeftButton, 0, 1, 1);
  }

  void associer(EntrExer2& e) {
    audite(e);
    tapeEtEntrée(e.txtConsigneAS, QString::fromUtf8("Quelle est la nature des mots soulignés?"));
    tapeEtEntrée(e.txtPhAS, QString::fromUtf8("Le vieux village n'abrite plus que quelques personnes âgées."));
    clique(e.txtCatAS);
    for (const char* catégorie : {"noms", "verbes", "adjectifs"})
      tapeEtEntrée(e.txtCatAS, QString::fromUtf8(catégorie));
    sélectionne(e.txtPhAS, QStringLiteral("vieux "));
    sélectionne(e.txtPhAS, QStringLiteral("village"));
    cliqueLigne(e.lstElemAS, 0);
    cliqueLigne(e.lstCodeAS, 2);
    cliqueLigne(e.lstElemAS, 1);
    cliqueLigne(e.lstCodeAS, 0);
    audite(e);
    clique(e.lblCmdTerminéAS);
    ASSERT_TRUE(e.panneauValidé());
    clique(e.lblConsigneAS);
    ASSERT_TRUE(e.fraCont.Visible());
  }

  void sélectionner(EntrExer2& e) {
    audite(e);
    tape(e.txtConsigneSE, QString::fromUtf8("Avec la souris, sélectionne les groupes sujets des phrases "
                                            "ci-dessous."));
    e.txtPhSE.SetFocus();
    tapeEtEntrée(e.txtPhSE, QString::fromUtf8("Le vieux village n'abrite plus que quelques personnes âgées. Les "
                                              "autres habitants sont partis à la ville. Mais ils reviennent au "
                                              "village pendant les vacances."));
    clique(e.imaMiseEnPageSE);   // the line breaks of Enter dropped
    for (const char* sujet : {"Le vieux village", " Les autres habitants ", "ils"})
      sélectionne(e.txtPhSE, QString::fromUtf8(sujet));
    audite(e);
    clique(e.lblCmdTerminéSE);
    ASSERT_TRUE(e.panneauValidé());
    clique(e.lblConsigneSE);
    ASSERT_TRUE(e.fraCont.Visible());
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
    // The first editor hands each kind over; the second editor gives the
    // first back for another exercise, then finishes the revision.
    const auto choisit = [](int type) {
      return [type] { clique(dynamic_cast<EntrExer&>(*formeMontrée("EntrExer")).lblNomEx(type - 1)); };
    };
    const auto montrée = [](const char* forme, int exercices) {
      return [forme, exercices] { return formeMontrée(forme) && état().NbExercices == exercices; };
    };
    const auto éditeur = [] { return &dynamic_cast<EntrExer2&>(*formeMontrée("EntrExer2")); };
    pilote.quand(montrée("EntrExer", 0), choisit(13));
    pilote.quand(montrée("EntrExer2", 0), [this, éditeur] {
      remplacer(*éditeur());
      clique(éditeur()->lblCmdCont);
    });
    pilote.quand(montrée("EntrExer", 1), choisit(14));
    pilote.quand(montrée("EntrExer2", 1), [this, éditeur] {
      associer(*éditeur());
      clique(éditeur()->lblCmdCont);
    });
    pilote.quand(montrée("EntrExer", 2), choisit(15));
    pilote.quand(montrée("EntrExer2", 2), [this, éditeur] {
      EntrExer2& e = *éditeur();
      sélectionner(e);
      clique(e.lblCmdFin);
      ASSERT_TRUE(e.fraNomRév.Visible());
      saisit(e.txtNomRév, kNom);
      audite(e);
      clique(e.lblCmdSauver);
      EXPECT_EQ(titles().back(), "SAUVEGARDE TERMINEE");
      clique(e.imaRetour);
    });
    pilote.quand(montrée("EntrExer", 3), [] { clique(dynamic_cast<EntrExer&>(*formeMontrée("EntrExer")).imaRetour); });
    pilote.quand([] { return !formeMontrée("EntrExer") && !formeMontrée("EntrExer2") && formeMontrée("PourEnseignant"); },
                 [] { clique(espace().imaRetour); });
    ASSERT_TRUE(pilote.roule()) << "the teacher's road stopped on the way";
  }
};

// The first time on a screen of 1024 x 768, the second on one of 1280 x
// 1024: the forms are audited at both sizes.
TEST_F(ParcoursEditeur2Test, TheTeacherWritesThreeKindsTwice) {
  const std::pair<int, int> écrans[] = {{1024, 768}, {1280, 1024}};
  for (const auto& [largeur, hauteur] : écrans) {
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    boxes().clearShown();
    crée();
    const QString lignes = QString::fromUtf8(
        " 3 \r\n"
        " 13£Remplacer£Mets les verbes entre parenthèses à l'imparfait.£Quand le vent (souffle)&, les feuilles "
        "(bougent) et les branches (s'agitent)&.£soufflait£bougeaient£s'agitaient£\r\n"
        " 14£Associer£Quelle est la nature des mots soulignés?£Le vieux village n'abrite plus que quelques "
        "personnes âgées.£1£ 3£noms£verbes£adjectifs£ 2£vieux£adjectifs£4£village£noms£10£\r\n"
        " 15£Sélectionner£Avec la souris, sélectionne les groupes sujets des phrases ci-dessous.£Le vieux village "
        "n'abrite plus que quelques personnes âgées. Les autres habitants sont partis à la ville. Mais ils "
        "reviennent au village pendant les vacances.£ 3£Le vieux village£1£Les autres habitants£62£ils£112£\r\n");
    EXPECT_EQ(platform::fromCp1252(read("résultats/CM1/" + kNom + ".rvt")), lignes);
  }
}

} // namespace
} // namespace revision::test
