// The find-the-tense game's teacher's panel: what it shows when it opens,
// the ranges it accepts with their messages, the summary confirmed, and
// the settings it gives the host only once the teacher confirms them.
#include "trouvetemps/paramostrevi.h"

#include "formaudit.h"
#include "paramname.h"
#include "suitetest.h"

#include "platform/form.h"
#include "platform/messagebox.h"

#include <optional>

namespace trouvetemps {
namespace {

// Fixture that puts the panel inside a host form and stands in for the host's side of the save.
// Each test opens the panel on chosen settings, drives its controls, then compares three things:
// the message boxes shown, the settings passed to `enregistre`, and what `réglages()` returns
// afterwards.
class ParamOstreviTest : public testing_support::SuiteFolderTest {
protected:
  void SetUp() override {
    SuiteFolderTest::SetUp();
    // The host comes first because the panel is built on a pointer to it. The panel in turn exists
    // before the host is loaded and shown.
    hôte_.emplace(QStringLiteral("Hôte"));
    hôte_->setWindowState(platform::Form::vbMaximized);
    panneau_.emplace(&*hôte_);
    // Every call is recorded before the result is returned, so `écrits_` counts attempted writes,
    // refused ones included.
    panneau_->enregistre = [this](const RéglagesOstrevi& r) {
      écrits_.push_back(r);
      return écritureRéussie_;
    };
    hôte_->Load();
    hôte_->Show();
  }
  void TearDown() override {
    // The panel goes before the host it points to, the reverse of SetUp.
    panneau_.reset();
    hôte_.reset();
    SuiteFolderTest::TearDown();
  }
  ParamOstrevi& ouvre(const RéglagesOstrevi& r) {
    panneau_->ouvre(r, 6480);
    // Forgets the boxes shown up to here, so that `shown()` and `last()` speak only of what the
    // test does next.
    boxes().clearShown();
    return *panneau_;
  }
  // Types the two numbers and saves, confirming with `réponse`.
  void sauve(const QString& min, const QString& pourCent, int réponse = platform::vbOK) {
    panneau_->cmbNQMinOstrevi.setText(min);
    panneau_->cmbPourCentOstrevi.setText(pourCent);
    // The answer has to be in place before the click, since the click itself brings up the box
    // that uses it.
    boxes().answer(réponse);
    panneau_->lblSauveParamOstrevi_Click();
  }

  std::optional<platform::Form> hôte_;
  std::optional<ParamOstrevi> panneau_;
  std::vector<RéglagesOstrevi> écrits_;
  // Read through `this` when the panel saves, so a test sets it to false before calling `sauve`.
  bool écritureRéussie_ = true;
};

TEST_F(ParamOstreviTest, OpensOnTheClassSettingsWithEachItemOnce) {
  const RéglagesOstrevi r{.mode = 2, .moduleImposé = 6, .minPhrases = 25, .pourCent = 90, .interdit = 1};
  ouvre(r);
  ParamOstrevi& p = ouvre(r);   // a second opening adds nothing twice
  EXPECT_TRUE(p.fraParamOstrevi.Visible());
  ASSERT_EQ(p.lstModulesOstrevi.ListCount(), 13);
  EXPECT_EQ(p.lstModulesOstrevi.List(0), QStringLiteral("Présent ou passé (facile)"));
  EXPECT_EQ(p.lstModulesOstrevi.List(12), QStringLiteral("Les 5 temps (difficile)"));
  EXPECT_TRUE(p.lstModulesOstrevi.Visible());
  EXPECT_TRUE(p.optModeTravOstrevi(2).Value());
  EXPECT_EQ(p.optModeTravOstrevi(2).Caption(), QStringLiteral("Niveau imposé : Les 3 passés (moyen)"));
  EXPECT_EQ(p.cmbNQMinOstrevi.Text(), QStringLiteral(" 25"));
  ASSERT_EQ(p.cmbNQMinOstrevi.ListCount(), 7);
  EXPECT_EQ(p.cmbNQMinOstrevi.List(0), QStringLiteral(" 10"));
  EXPECT_EQ(p.cmbNQMinOstrevi.List(6), QStringLiteral(" 40"));
  ASSERT_EQ(p.cmbPourCentOstrevi.ListCount(), 9);
  EXPECT_EQ(p.cmbPourCentOstrevi.List(8), QStringLiteral(" 100"));
  EXPECT_EQ(p.chkInterdireOstrevi.Value(), 1);
  // The audit is run on the host form, with the panel open in it.
  EXPECT_EQ(testing_support::auditForm(*hôte_), testing_support::AuditFindings{});
}

// Setting the values is enough to make the panel react. With no module in the settings the caption
// stays bare; clicking a module adds its name and turns "Niveau" into "Module". The index counts
// from 0, so 11 is the twelfth row.
TEST_F(ParamOstreviTest, OptionAndModuleClicksChangeTheThirdCaption) {
  ParamOstrevi& p = ouvre({});
  EXPECT_FALSE(p.lstModulesOstrevi.Visible());
  p.optModeTravOstrevi(2).setValue(true);
  EXPECT_EQ(p.optModeTravOstrevi(2).Caption(), QStringLiteral("Niveau imposé"));
  EXPECT_TRUE(p.lstModulesOstrevi.Visible());
  p.lstModulesOstrevi.setListIndex(11);
  EXPECT_EQ(p.optModeTravOstrevi(2).Caption(), QStringLiteral("Module imposé : Les 5 temps (moyen)"));
  p.optModeTravOstrevi(0).setValue(true);
  EXPECT_FALSE(p.lstModulesOstrevi.Visible());
}

// One pair of typed numbers and the message it must bring.
struct Bornes {
  const char* nom;
  const char* min;
  const char* pourCent;
  const char* message;   // empty: accepted
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of `Bornes`. A
// failure then shows the case's name instead of the raw bytes of four pointers.
void PrintTo(const Bornes& b, std::ostream* os) { *os << b.nom; }

class ParamOstreviBornes : public ParamOstreviTest, public ::testing::WithParamInterface<Bornes> {};

// An accepted pair is confirmed with OK and must give exactly one write; the values written are
// not compared here. A refused pair must give the warning, no write, and settings still equal to
// the defaults.
TEST_P(ParamOstreviBornes, TheRangesAreKept) {
  const Bornes& b = GetParam();
  ouvre({});
  sauve(QString::fromUtf8(b.min), QString::fromUtf8(b.pourCent));
  // Stops the test here if no box came up, before `last()` is asked for one.
  ASSERT_FALSE(boxes().shown().empty());
  if (*b.message == 0) {
    EXPECT_EQ(boxes().last().title, QStringLiteral("CONFIRMATION"));
    ASSERT_EQ(écrits_.size(), 1u);
    return;
  }
  EXPECT_EQ(boxes().last().title, QStringLiteral("Paramètre invalide"));
  EXPECT_EQ(boxes().last().text, QString::fromUtf8(b.message));
  EXPECT_TRUE(écrits_.empty());
  EXPECT_EQ(panneau_->réglages(), RéglagesOstrevi{});
}

const char kPhrases[] = "Impossible de traiter le nombre de phrases que vous avez écrit.";
const char kRéussites[] = "Impossible de traiter le pourcentage de réussites que vous avez écrit.";

// Each refused row has one bad number only, so the message shows which field was rejected. The
// limits are 10 to 40 sentences and 60 to 100 percent. 40.5 passes because a half goes to the even
// number, 40; rounding up would give 41, which is refused. The last row is too large for a 32-bit
// integer and must still end in the ordinary message.
INSTANTIATE_TEST_SUITE_P(, ParamOstreviBornes,
                         ::testing::Values(Bornes{"dix_soixante", " 10", " 60", ""},
                                           Bornes{"quarante_cent", "40", "100", ""},
                                           Bornes{"demi_au_pair", "40.5", "99.5", ""},
                                           Bornes{"neuf", " 9", " 80", kPhrases},
                                           Bornes{"quarante_et_un", "41", "80", kPhrases},
                                           Bornes{"pas_un_nombre", "vingt", "80", kPhrases},
                                           Bornes{"cinquante_neuf", "20", "59", kRéussites},
                                           Bornes{"cent_un", "20", "101", kRéussites},
                                           Bornes{"immense", "20", "99999999999999", kRéussites}),
                         testing_support::ParamName());

TEST_F(ParamOstreviTest, TheSummarySaysWhatIsSavedAndCancelKeepsTheOldSettings) {
  const RéglagesOstrevi avant{.mode = 0, .moduleImposé = 4, .minPhrases = 20, .pourCent = 80, .interdit = 0};
  ParamOstrevi& p = ouvre(avant);
  p.optModeTravOstrevi(2).setValue(true);   // no module clicked: the stored one stays
  sauve(" 30", " 75", platform::vbCancel);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("1- Mode de travail : Niveau imposé : Présent ou passé ou "
                                                   "futur (facile)\n\n2- Nombre minimum de phrases :  30\n\n"
                                                   "3- Pourcentage de réussites :  75 %"));
  // Cancelling undoes nothing on screen: only the write and the stored settings are held back.
  EXPECT_TRUE(écrits_.empty());
  EXPECT_EQ(p.réglages(), avant);

  // The third option is not chosen again, yet mode 2 is written: the choice made before the cancel
  // is still there. Module 4 comes from the settings the panel was opened with.
  sauve(" 30", " 75");
  ASSERT_EQ(écrits_.size(), 1u);
  EXPECT_EQ(écrits_[0], (RéglagesOstrevi{.mode = 2, .moduleImposé = 4, .minPhrases = 30, .pourCent = 75}));
  EXPECT_TRUE(p.fraParamOstrevi.Visible());   // the panel stays open after a save

  // With the pupil choosing, the summary names no module, although module 4 is still stored.
  p.optModeTravOstrevi(1).setValue(true);
  sauve(" 30", " 75");
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("1- Mode de travail : Choix du niveau par l'élève\n\n"
                                                   "2- Nombre minimum de phrases :  30\n\n"
                                                   "3- Pourcentage de réussites :  75 %"));
}

TEST_F(ParamOstreviTest, AForbiddenGameSavesTheBoxesTooAndARefusedWriteGivesBackTheSettings) {
  ParamOstrevi& p = ouvre({});
  p.chkInterdireOstrevi.setValue(1);
  écritureRéussie_ = false;
  sauve("15", "65");
  // Forbidding the game replaces the three-point summary with this sentence, but the numbers typed
  // are still handed over with the rest.
  EXPECT_EQ(boxes().last().text, QStringLiteral("<Ostrevi> ne sera plus accessible."));
  ASSERT_EQ(écrits_.size(), 1u);
  EXPECT_EQ(écrits_[0], (RéglagesOstrevi{.mode = 0, .minPhrases = 15, .pourCent = 65, .interdit = 1}));
  // The attempt recorded above was refused, so the panel must be back on the settings it was
  // opened with, not on those it tried to save.
  EXPECT_EQ(p.réglages(), RéglagesOstrevi{});
}

TEST_F(ParamOstreviTest, TheReturnHidesThePanelForTheHost) {
  bool hub = false;
  panneau_->retour = [&] { hub = true; };
  ouvre({}).imaRetourParamOstrevi_Click();
  EXPECT_FALSE(panneau_->fraParamOstrevi.Visible());
  EXPECT_TRUE(hub);
}

} // namespace
} // namespace trouvetemps
