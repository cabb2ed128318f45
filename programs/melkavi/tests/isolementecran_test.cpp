// The teacher's frame of the isolated exercise, shown on the two screens
// with the shipped course: every control of it can be seen and clicked,
// the information picture beside the choice of who chooses the module.
#include "route.h"

#include "teacher/melkavi3.h"

#include "paramname.h"
#include "roadpilot.h"

namespace melkavi::test {
namespace {

class IsolementÀLÉcran : public RouteTest {};

TEST_P(IsolementÀLÉcran, SesCommandesSeVoientToutes) {
  état().NomClasse = "CM1";
  Melkavi3 f;
  f.Show();
  testing_support::clique(f.lblCmdChoix(3));
  ASSERT_TRUE(f.fraIsolEx.Visible());
  audit(f);
  f.lstExIsol.setListIndex(5);   // "De ph. en ph.": its modules listed
  ASSERT_GT(f.lstModulIsol.ListCount(), 0);
  audit(f);
}

INSTANTIATE_TEST_SUITE_P(Ecrans, IsolementÀLÉcran,
                         testing::Values(Écran{"Ecran1024x768", 1024, 768}, Écran{"Ecran1280x1024", 1280, 1024}),
                         testing_support::ParamName());

} // namespace
} // namespace melkavi::test
