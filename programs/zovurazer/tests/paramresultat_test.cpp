// The teacher's settings of the crossing game: each refusal of the
// confirmation and its message, the line saved, No and a failed save
// changing nothing that the game or the start form uses.
#include "zovurazer_fixture.h"

#include "paramresultat.h"

#include "formaudit.h"
#include "paramname.h"

#include "platform/screen.h"

#include <QDir>

namespace zovurazer::test {
namespace {

// Opens the area on the test's class folder and keeps each set of choices handed to the callback.
// An empty enregistrés_ therefore means that neither the game nor the start form was told of a
// change.
class Paramétrage : public ZovurazerTest {
protected:
  // Each call builds a new form, which reads the class's file again, and destroys the one before.
  // A reference from an earlier call must not be used afterwards.
  ParamRésult& ouvre() {
    area_ = std::make_unique<ParamRésult>(classe(), QStringLiteral("."), [this](const ChoixTrav& c) {
      enregistrés_.push_back(c);
    });
    area_->Load();
    area_->ouvreParamètres();
    return *area_;
  }
  QByteArray ligne() const { return read("résultats/CM1/ChoixProf.trv"); }

  std::unique_ptr<ParamRésult> area_;
  std::vector<ChoixTrav> enregistrés_;
};

TEST_F(Paramétrage, AClassWithoutChoicesSavesTheFreeModeWithoutPersonalParameters) {
  ParamRésult& f = ouvre();
  EXPECT_EQ(f.chkParamPersoTrav.Value(), 0);
  EXPECT_FALSE(f.fraRalentisseur.Enabled());
  EXPECT_FALSE(f.chkAffMotsTrav.Enabled());
  EXPECT_TRUE(f.optModeTrav(0).Value());
  // The answer is given before the click, because the confirmation box opens and is answered
  // inside imaOkParamTrav_Click.
  boxes().answer(platform::vbYes);
  f.imaOkParamTrav_Click();
  EXPECT_EQ(texts().value(0), "PARAMETRES :\nPas de paramètres personnels, donc les paramètres seront ceux prévus "
                              "dans chaque texte.\n\nMODE DE TRAVAIL :\nL'élève choisit son texte.\n\nVoulez-vous "
                              "enregistrer ce choix?");
  EXPECT_EQ(titles().value(0), "ENREGISTRER?");
  EXPECT_EQ(texts().value(1), "Paramètres enregistrés");
  EXPECT_EQ(ligne(), " 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/0/ 0/0/0/0/0/0/0/0/0/0/0/\r\n");
  EXPECT_FALSE(f.fraParamTrav.Visible());
  // The callback runs once, after the line has been written.
  ASSERT_EQ(enregistrés_.size(), 1u);
}

// A speed and a duration as typed, and the message that refuses them.
struct Refus {
  const char* nom;
  const char* vitesse;
  const char* durée;
  const char* message;
  friend void PrintTo(const Refus& r, std::ostream* os) { *os << r.nom; }
};

class RefusDesValeurs : public Paramétrage, public testing::WithParamInterface<Refus> {};

TEST_P(RefusDesValeurs, AreRefusedWithTheirMessageAndNothingIsWritten) {
  ParamRésult& f = ouvre();
  f.chkParamPersoTrav.setValue(1);
  f.cmbRalentisseur.setText(QString::fromUtf8(GetParam().vitesse));
  f.cmbDurée.setText(QString::fromUtf8(GetParam().durée));
  f.imaOkParamTrav_Click();
  // A single message means that the refusal comes before the confirmation box, which is why no
  // answer is prepared here.
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8(GetParam().message)});
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.trv"));
  EXPECT_TRUE(f.fraParamTrav.Visible());
  EXPECT_TRUE(enregistrés_.empty());
}

// A speed must lie between 1 and 10 and a duration may not pass 100. Zero and an empty box get the
// same message for the speed, and a lone blank counts as no duration.
INSTANTIATE_TEST_SUITE_P(
    Valeurs, RefusDesValeurs,
    testing::Values(Refus{"speed_11", "11", "60", "La vitesse la plus rapide est 10."},
                    Refus{"speed_0", "0", "60", "Choisissez une vitesse de zovurazer."},
                    Refus{"no_speed", "", "60", "Choisissez une vitesse de zovurazer."},
                    Refus{"duration_120", "5", "120", "La durée d'un jeu ne doit pas dépasser 100 secondes."},
                    Refus{"no_duration", "5", " ", "Choisissez une durée de jeu."}),
    testing_support::ParamName());

TEST_F(Paramétrage, PersonalValuesAreSavedAndShownAgainNextTime) {
  {
    // This reference lives in its own block because the second ouvre() destroys the form it names.
    ParamRésult& f = ouvre();
    f.chkParamPersoTrav.setValue(1);
    // The blanks around the typed number are dropped: it is saved as 10 with the usual sign blank
    // and shown again as "10".
    f.cmbRalentisseur.setText(" 10 ");
    f.cmbDurée.setText("15");
    f.chkAffMotsTrav.setValue(1);
    boxes().answer(platform::vbYes);
    f.imaOkParamTrav_Click();
    EXPECT_EQ(texts().value(0), "PARAMETRES :\n1- Vitesse de zovurazer : 10\n2- durée du jeu (en s) : 15\n3- "
                                "effacement d'emblée des mots à trouver : oui\n4- voir le texte avant la zovurazer : "
                                "non\n\nMODE DE TRAVAIL :\nL'élève choisit son texte.\n\nVoulez-vous enregistrer ce "
                                "choix?");
    EXPECT_EQ(ligne(), " 1/ 10/ 15/ 1/ 0/ 0/ 0/ 0/0/ 0/0/0/0/0/0/0/0/0/0/0/\r\n");
  }
  ParamRésult& f = ouvre();
  EXPECT_EQ(f.chkParamPersoTrav.Value(), 1);
  EXPECT_EQ(f.cmbRalentisseur.Text(), "10");
  EXPECT_EQ(f.cmbDurée.Text(), "15");
  EXPECT_EQ(f.chkAffMotsTrav.Value(), 1);
  // Unticked and ticked again, the boxes are empty: a speed is asked for.
  f.chkParamPersoTrav.setValue(0);
  // Unticking has emptied the speed and the duration, and ticking does not bring the saved 10 and
  // 15 back. The message is the third one, after the confirmation and the success of the first
  // save.
  f.chkParamPersoTrav.setValue(1);
  f.imaOkParamTrav_Click();
  EXPECT_EQ(texts().value(2), "Choisissez une vitesse de zovurazer.");
}

TEST_F(Paramétrage, AnImposedLevelOrTextMustBeChosen) {
  ParamRésult& f = ouvre();
  f.optModeTrav(1).setValue(true);
  // The mouse event is what makes the form change its mode; the later steps send it without
  // setting the option's value.
  f.optModeTrav.MouseDown(1, platform::vbLeftButton, 0, 0, 0);
  f.imaOkParamTrav_Click();
  EXPECT_EQ(texts().value(0), "Aucun niveau n'a été choisi.");
  EXPECT_EQ(titles().value(0), "ATTENTION");
  f.optModeTrav.MouseDown(2, platform::vbLeftButton, 0, 0, 0);
  // Index 1 is the second level. Choosing it fills the list of texts and shows it, but a text must
  // still be picked.
  f.cmbNiv.setListIndex(1);
  ASSERT_TRUE(f.cmbTx.Visible());
  // Index 2 is selected below, so the list needs at least three texts.
  ASSERT_GT(f.cmbTx.ListCount(), 2);
  f.imaOkParamTrav_Click();
  EXPECT_EQ(texts().value(1), "Aucun texte n'a été choisi.");
  f.cmbTx.setListIndex(2);
  const QString titre = f.cmbTx.Text();
  boxes().answer(platform::vbYes);
  f.imaOkParamTrav_Click();
  EXPECT_TRUE(texts().value(2).contains("\nMODE DE TRAVAIL :\nTexte imposé : " + titre + "\n"));
  ASSERT_EQ(enregistrés_.size(), 1u);
  EXPECT_EQ(enregistrés_[0].NoNivImposé, 2);
  EXPECT_EQ(enregistrés_[0].NivImposé, "Niveau 2");
  EXPECT_EQ(enregistrés_[0].TxImposé, titre);
  // Texts are numbered through all levels. Index 2 is the third text of level 2 and would give 3
  // if counted within its level; a larger number shows that the texts of level 1 were added.
  EXPECT_GT(enregistrés_[0].NoTxImposé, 3);   // after the texts of level 1
  // An imposed text is saved with its level as well: mode 2, then level number 2 and its name.
  EXPECT_TRUE(ligne().startsWith(" 0/ 0/ 0/ 0/ 0/ 0/ 2/ 2/Niveau 2/"));
}

// No, or a save that fails, leaves the file, the game's choices and the
// start form's line as they were.
TEST_F(Paramétrage, NoOrAFailedSaveChangesNothing) {
  ParamRésult& f = ouvre();
  f.optModeTrav.MouseDown(1, platform::vbLeftButton, 0, 0, 0);
  f.cmbNiv.setListIndex(0);
  boxes().answer(platform::vbNo);
  f.imaOkParamTrav_Click();
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.trv"));
  EXPECT_TRUE(f.fraParamTrav.Visible());
  // Without the class folder the write fails even though the teacher answers yes.
  QDir(path("résultats/CM1")).removeRecursively();
  boxes().answer(platform::vbYes);
  f.imaOkParamTrav_Click();
  // Texts 0 and 1 are the two confirmations, answered no and then yes; the failure message is the
  // third. The frame stays open, so the choices can be confirmed again.
  EXPECT_EQ(texts().value(2), "Impossible d'enregistrer ces paramètres.");
  EXPECT_TRUE(f.fraParamTrav.Visible());
  EXPECT_TRUE(enregistrés_.empty());
}

// The settings frame on a class's two screens: no text cut, no control
// covered.
TEST_F(Paramétrage, TheSettingsFramePassesTheAuditOnBothScreens) {
  // Sizes are in twips, 15 to a pixel: 15360 by 11520 is 1024 by 768, and 19200 by 15360 is 1280
  // by 1024.
  for (auto [largeur, hauteur] : {std::pair{15360, 11520}, std::pair{19200, 15360}}) {
    platform::Screen::set(largeur, hauteur, 15);
    {
      // The screen is set before the form is built, and the block destroys the form before the
      // screen is reset. No callback is passed, as nothing is saved here.
      ParamRésult f(classe(), QStringLiteral("."));
      f.Show();
      EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{}) << largeur << " choice";
      f.ouvreParamètres();
      // Mode 2 with a level chosen shows the level and text lists together, the fullest state of
      // the frame for the audit.
      f.optModeTrav.MouseDown(2, platform::vbLeftButton, 0, 0, 0);
      f.cmbNiv.setListIndex(0);
      EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{}) << largeur;
    }
    platform::Screen::reset();
  }
}

} // namespace
} // namespace zovurazer::test
