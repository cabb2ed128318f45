// The information screens: the verbs studied, read from the shipped
// conjugations, and the teacher's texts; each passes the form audit.
#include "present_fixture.h"

#include "infos.h"

#include "formaudit.h"

namespace present::test {
namespace {

// Opens the information screen on a numbered subject and reads its title, verb list and text back
// from the controls. The subject travels through the shared module state, so ouvre() sets it
// before it builds, shows and activates the form. The fixture owns one form at a time: a further
// call destroys the previous one, and references to it then dangle.
class InfosTest : public PresentTest {
protected:
  Infos& ouvre(int sujet) {
    module().SujetInfos = int16_t(sujet);
    infos_ = std::make_unique<Infos>();
    infos_->Show();
    infos_->Form_Activate();
    return *infos_;
  }
  // The form goes first, before the base class resets the module state it was opened from.
  void TearDown() override {
    infos_.reset();
    PresentTest::TearDown();
  }
  std::unique_ptr<Infos> infos_;
};

TEST_F(InfosTest, TheVerbsStudiedAreThePresentBlocksOnly) {
  Infos& i = ouvre(1);
  EXPECT_EQ(i.lblTitre.Caption(), QString::fromUtf8(" 200 verbes étudiés"));
  ASSERT_EQ(i.lstVerbes.ListCount(), 200);
  EXPECT_EQ(i.lstVerbes.List(0), QString::fromUtf8("être"));
  EXPECT_EQ(i.lstVerbes.List(199), QString::fromUtf8("goûter"));
  EXPECT_FALSE(i.lblInfos.Visible());
  EXPECT_EQ(testing_support::auditForm(i).lines, QStringList{});
  // Opened again, the same list once.
  EXPECT_EQ(ouvre(1).lstVerbes.ListCount(), 200);
}

TEST_F(InfosTest, TheTeachersTextsKeepTheirHeadingsAndIndentedLines) {
  Infos& i = ouvre(5);
  EXPECT_TRUE(i.lblInfos.Caption().startsWith(QString::fromUtf8("\n\n RESULTATS  DES  ELEVES :\n\n")));
  EXPECT_TRUE(i.lblInfos.Caption().contains(
      QString::fromUtf8("\n           - Pas fait\n           - Test fait\n           - A faire absolument (dans le "
                        "cas de la détection d'une difficulté)\n           - 15/20 qui veut dire : 15 réponses "
                        "justes sur 20\n")));
  for (int sujet = 2; sujet <= 6; ++sujet)
    EXPECT_EQ(testing_support::auditForm(ouvre(sujet)).lines, QStringList{}) << sujet;
  // Subject 7, just past the last one tried in the loop, yields an empty string.
  EXPECT_EQ(TexteSujet(7), QString());
}

} // namespace
} // namespace present::test
