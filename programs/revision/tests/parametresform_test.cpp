// The class settings form: the part limits and their messages, and "Ne
// plus imposer".
#include "parametresform.h"
#include "revision_fixture.h"

namespace revision::test {
namespace {

// Drives the settings form directly, handler by handler, over a class that holds a four-part and a
// one-part revision. Keys go one at a time to the form's key handler, and a refusal is recognised
// by the text of the last message box. The order matters: a start number has to be accepted before
// an end number is, and the accepted pair ends up in the class's choice file.
class ParametresFormTest : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
    revision("Verbes", 4);
    revision("Calcul", 1);
    p_.emplace();
    p_->Load();
    p_->ouvreImposition();
  }
  // The form goes before the fixture it was built on is taken down.
  void TearDown() override {
    p_.reset();
    RevisionTest::TearDown();
  }
  void choisit(const QString& nom) {
    for (int i = 0; i < p_->lstImposer.ListCount(); ++i)
      if (p_->lstImposer.List(i) == nom)
        p_->lstImposer.setListIndex(i);
  }
  // Types the text then Enter into a part box; what the keys left in it.
  QString tape(bool début, const QString& texte) {
    platform::TextBox& boîte = début ? p_->txtLimiterRévDéb : p_->txtLimiterRévFin;
    boîte.setText({});
    for (const QChar c : texte) {
      // The handler clears k to refuse a key, so only a key still non-zero is added to the box.
      int k = c.unicode();
      p_->limite_KeyPress(début, k);
      if (k)
        boîte.setText(boîte.Text() + QChar(k));
    }
    // Read before Enter, so the result doesn't depend on what the handler then does to the box.
    const QString reste = boîte.Text();
    int entrée = 13;
    p_->limite_KeyPress(début, entrée);
    return reste;
  }
  std::optional<Paramètres> p_;
};

TEST_F(ParametresFormTest, PartLimitsAndTheirMessages) {
  choisit("Calcul");
  EXPECT_FALSE(p_->fraLimiterRév.Visible());   // one part: no limits
  choisit("Verbes");
  ASSERT_TRUE(p_->fraLimiterRév.Visible());
  EXPECT_EQ(p_->lblLimiterRév.Caption(),
            "Cette révision contient  4 parties.\nVous pouvez limiter cette révision en choisissant son début et sa fin.\n");
  EXPECT_EQ(p_->lstPourLimiter.List(0), QString::fromUtf8(" 1>9£Verbes 1£"));
  tape(false, "2");
  EXPECT_EQ(texts().back(), "Commencez par le No de début.");
  for (const char* faux : {"0", "5", "", "123456789"}) {
    tape(true, faux);
    EXPECT_EQ(texts().back(), QString::fromUtf8("Ce No ne peut être un début.")) << faux;
  }
  EXPECT_EQ(tape(true, "3a"), "3");   // a letter is dropped
  tape(false, "2");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Le No de fin doit être supérieur ou égal au No de début."));
  tape(false, "9");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Ce No ne peut être une fin."));
  // An accepted number shows no message, so the count must not move: 4 is the last part and not
  // below the start, 3.
  const int boîtes = int(texts().size());
  tape(false, "4");
  EXPECT_EQ(int(texts().size()), boîtes);
  // Both answers are queued first, because the click shows its boxes before it returns.
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbOK);
  p_->lblCmdSauve_Click();
  EXPECT_EQ(read("résultats/CM1/ChoixProf.rev"), " 1/Verbes/ 0/ 0/ 0/ 3/ 4/\r\n");
}

TEST_F(ParametresFormTest, StoppingTheImpositionWithoutOne) {
  p_->lblImposerStop_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Aucune révision n'étant imposée, cette commande n'est pas valide."));
}

} // namespace
} // namespace revision::test
