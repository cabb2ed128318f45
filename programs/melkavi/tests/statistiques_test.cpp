// The class's error statistics: two machines that add to stat.mlk in turn
// keep each other's words; the count stops at 624; words compare exactly.
#include "melkavi_fixture.h"

#include "shell/statistiques.h"

namespace melkavi::test {
namespace {

using Statistiques = MelkaviTest;

TEST_F(Statistiques, DeuxPostesAjoutentSansSePerdre) {
  Etat premier, second;
  litStatistiques(premier);   // both read the empty file at their start
  litStatistiques(second);
  EXPECT_TRUE(exists("stat.mlk"));
  EXPECT_EQ(premier.DernierStat(), -1);

  premier.FautesClasse = "école/chat/";
  ajouteStatistiques(premier);
  second.FautesClasse = "chat/Chat/ecole/";
  ajouteStatistiques(second);
  EXPECT_EQ(texte("stat.mlk"), "école\r\n 1 \r\nchat\r\n 2 \r\nChat\r\n 1 \r\necole\r\n 1 \r\n");
  EXPECT_EQ(second.MotsStat, QStringList({"école", "chat", "Chat", "ecole"}));
  EXPECT_TRUE(second.FautesClasse.isEmpty());
}

TEST_F(Statistiques, LeCompteSArrêteÀ624) {
  écris("stat.mlk", {"chat", " 623 ", "chien", " 624 "});
  Etat e;
  e.FautesClasse = "chat/chat/chien/";
  ajouteStatistiques(e);
  EXPECT_EQ(texte("stat.mlk"), "chat\r\n 624 \r\nchien\r\n 624 \r\n");
}

} // namespace
} // namespace melkavi::test
