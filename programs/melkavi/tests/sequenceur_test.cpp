// The dispatcher: each step's kind to its form, or the box of a kind whose
// form or block is not there; the resume question; Résultats past the last
// step or after a stop; the demonstration's states.
#include "melkavi_fixture.h"

#include "shell/chargement.h"
#include "shell/sequenceur.h"

#include "common/resultsfile.h"
#include "items/melkavi.h"
#include "platform/form.h"
#include "platform/messagebox.h"

namespace melkavi::test {
namespace {

const QString kAbsent = QStringLiteral("Cet exercice n'existe pas dans cette version de Melkavi.");

class Aiguillage : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    // Module 2: steps of kinds 1, 19, 10, 1; blocks for steps 1 and 2 only.
    écris("data01.mlk", {"$Modul2", "0", "La famille", "pas de dessin", "0", "0", "0", "0", "1", "père,0", "4",
                         "1", "19", "10", "1", "$jeu1", "x", "$jeu2", "y"});
    common::ResultsFile(état().départ.resultsPath, "MELKAVI", items::melkavi::parDéfaut()).findOrAppend();
    choisitModule(état(), 2);
    ASSERT_TRUE(Chargement(état()));
    état().param.ModeTravail = 0;
  }
  void TearDown() override {
    formesExercices().clear();
    MelkaviTest::TearDown();
  }
  // A form that ends its step and says which one it played.
  void formeQuiFinit(int16_t kind) {
    formesExercices()[kind] = [this, kind] { joués_ << QStringLiteral("%1@%2").arg(kind).arg(état().NoEtape);
                                             ++état().NoEtape; };
  }
  QStringList joués_;
  platform::ModalScript modals_;
};

TEST_F(Aiguillage, ChaqueTypeVaÀSaFormeOuÀLaBoîte) {
  formeQuiFinit(1);    // step 1 has its block; step 4 has none: the box
  formeQuiFinit(10);   // the recapitulation needs no block
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbOK);
  Aiguille(état());
  EXPECT_EQ(joués_, QStringList({"1@1", "10@3"}));
  EXPECT_EQ(texts(), QStringList({kAbsent, kAbsent}));   // step 2: no form; step 4: no block
  EXPECT_EQ(état().NoEtape, 5);
  EXPECT_EQ(modals_.shownModal, QStringList({"Résultats"}));
  // Past the last step: the module is finished, module 3 is next.
  EXPECT_EQ(items::melkavi::caractère(état().ChaîneMelkavi(), 2), u'C');
}

TEST_F(Aiguillage, LaQuestionDeReprise) {
  formeQuiFinit(10);
  formeQuiFinit(1);
  état().EtapeReprise = 3;
  boxes().answer(platform::vbYes);
  boxes().answer(platform::vbOK);
  Aiguille(état());
  EXPECT_EQ(texts().first(), "Continuer le module ?");
  EXPECT_EQ(joués_, QStringList({"10@3"}));
  EXPECT_EQ(état().EtapeReprise, 1);

  réinitialiseÉtat();
  SetUp();
  formeQuiFinit(1);
  état().EtapeReprise = 3;
  boxes().answer(platform::vbNo);
  Aiguille(état());
  EXPECT_EQ(joués_.mid(1).first(), "1@1");
}

TEST_F(Aiguillage, UnArrêtMèneAuxRésultatsÀLÉtapeOùIlAEuLieu) {
  formeQuiFinit(1);
  formesExercices()[19] = [] { état().ArrêtElève = 1; };
  Aiguille(état());
  EXPECT_EQ(modals_.shownModal, QStringList({"Résultats"}));
  EXPECT_EQ(items::melkavi::caractère(état().ChaîneMelkavi(), 3), u'B');   // step 2 kept
  EXPECT_EQ(état().ArrêtElève, 0);
}

TEST_F(Aiguillage, LaDémonstrationJoueUnExerciceEtNEnregistreRien) {
  formesExercices()[19] = [] { état().noteFaute(QStringLiteral("père")); ++état().NoEtape; };
  état().EtatDémo = 1;
  état().NoEtape = 2;
  Aiguille(état());
  EXPECT_EQ(état().EtatDémo, 1);
  EXPECT_TRUE(état().FautesElève.isEmpty());
  EXPECT_TRUE(état().FautesClasse.isEmpty());
  EXPECT_TRUE(modals_.shownModal.isEmpty());

  état().EtatDémo = 3;
  Aiguille(état());
  EXPECT_EQ(état().EtatDémo, 1);
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(read("CM1/LEA.res").count("MELKAVI"), 1);
}

TEST(Formes, LesNomsDesFormesParType) {
  EXPECT_EQ(nomForme(1), "DiffOrth");
  EXPECT_EQ(nomForme(2), "EcrirMot");
  EXPECT_EQ(nomForme(10), "Récapitu");
  EXPECT_EQ(nomForme(27), "Phonétiq");
  EXPECT_EQ(nomForme(31), "Correcto");
  EXPECT_EQ(nomForme(0), "");
  EXPECT_EQ(nomForme(32), "");
}

} // namespace
} // namespace melkavi::test
