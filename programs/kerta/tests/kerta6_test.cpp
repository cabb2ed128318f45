// The flash-reading exercise: the pieces at levels 3 and 5 (and a word
// longer than a group), pieces never empty and covering the words once,
// the starring of letters only, the typed answers accepted and refused,
// and the two aids.
#include "eleve.h"
#include "kerta_fixture.h"
#include "phrases.h"

namespace kerta::test {
namespace {

// Checks how a sentence is cut into the pieces that are flashed, how a text is masked with stars,
// and how the exercise form answers what is typed. The first tests call the cutting and starring
// functions directly, on sentences that coupée cuts into words through the shared module. The form
// tests start from premierBout, which leaves the form waiting for the first piece, then read the
// counters kept in that same module.
TEST(Kerta6Bouts, WordsAtLevelThreeGroupsEndingAtAMarkAtLevelFive) {
  EXPECT_EQ(découpeBouts(coupée(QStringLiteral("Le chat dort.")), réglageFlashLecture(3)).textes,
            (QStringList{"Le", "chat", "dort."}));
  EXPECT_FLOAT_EQ(réglageFlashLecture(3).DuréeFlash, 1.0f);
  // "Jeudi dernier," would make 14 characters and is split, while "le chat a" with 9 stays
  // together.
  EXPECT_EQ(découpeBouts(coupée(QString::fromUtf8("Jeudi dernier, le chat a mangé la souris.")), réglageFlashLecture(5)).textes,
            (QStringList{"Jeudi", "dernier,", "le chat a", QString::fromUtf8("mangé la"), "souris."}));
  EXPECT_EQ(découpeBouts(coupée(QStringLiteral("Il pleut, malheureusement, ce matin.")), réglageFlashLecture(5)).textes,
            (QStringList{"Il pleut,", "malheureusement,", "ce matin."}));
}

TEST(Kerta6Bouts, NeverEmptyAndCoveringEveryWordOnceAtEveryLevel) {
  // Short words found inside longer ones were the trap of the grouping.
  const char* phrases[] = {"Papa a ri, a dit a, ri a.", "Le chat, le chaton, la chatte, le chat.",
                           "Un, deux, trois, quatre, cinq, six, sept, huit.", "Oui."};
  for (const char* phrase : phrases)
    for (int16_t niveau = 1; niveau <= 9; ++niveau) {
      const PhraseCourante p = coupée(QString::fromUtf8(phrase));
      const Bouts b = découpeBouts(p, réglageFlashLecture(niveau));
      QStringList mots;
      for (int k = 1; k <= p.NbMotsPh; ++k)
        mots << p.MotsPhrase[std::size_t(k)];
      // Comparing the joined texts catches a word lost, repeated or out of order in one step.
      EXPECT_EQ(b.textes.join(u' '), mots.join(u' ')) << phrase << " " << niveau;
      for (const QString& t : b.textes)
        EXPECT_FALSE(t.isEmpty()) << phrase << " " << niveau;
    }
}

TEST(Kerta6Etoiles, OnlyLettersAreStarred) {
  // The é takes one star like a plain letter; the apostrophe, the digit, the blanks and the full
  // stop stay.
  EXPECT_EQ(étoilé(QString::fromUtf8("L'école a 2 classes.")), QStringLiteral("*'***** * 2 *******."));
}

class Kerta6Test : public ExerciceTest {
protected:
  Kerta6& premierBout() {
    // Written before ouvre, which loads the series. Beginning, key word and end join into the only
    // sentence, "Le petit chat dort."
    écrisUtf8("POMME.krt", " 1 \r\n 1 \r\n\"Le \",\" chat dort.\", 0 ,\"petit\", 0 \r\n");
    Kerta6& k = ouvre<Kerta6>(4, QStringLiteral("POMME"), u'D');  // level 3: words
    k.picSuite.Click();
    k.picPret_Click();
    return k;
  }
  void tapeEtValide(Kerta6& k, const QString& texte) {
    k.txtFlash.setText(texte);
    int clé = 13;
    k.txtFlash_KeyPress(clé);
  }
};

TEST_F(Kerta6Test, TheTypedPieceIsComparedWithoutItsOuterBlanksOnly) {
  Kerta6& k = premierBout();
  const Module& m = module();
  EXPECT_EQ(k.lblAffPh.Caption(), QStringLiteral("PHRASE A TROUVER :\n\n** ***** **** ****.\n\n"));
  // The capital matters, so "le" is refused; the empty answer below is refused too, and each costs
  // a try.
  tapeEtValide(k, QStringLiteral("le"));
  EXPECT_TRUE(k.fraFaux.Visible());
  EXPECT_EQ(k.lblFaux.Caption(), QStringLiteral("le"));
  tapeEtValide(k, QString());
  EXPECT_EQ(k.lblFaux.Caption(), QString());
  EXPECT_EQ(m.CoupsJoués, 2);
  tapeEtValide(k, QStringLiteral("  Le  "));
  EXPECT_EQ(m.CoupsRéussis, 1);
  EXPECT_EQ(k.NoBout, 2);
  EXPECT_EQ(k.lblAffPh.Caption(), QStringLiteral("PHRASE A TROUVER :\n\nLe ***** **** ****.\n\n"));
  // The next piece is flashed at once.
  EXPECT_EQ(k.txtFlash.Text(), QString());
  // Five stars for "petit": the word itself is already masked when the key handler returns.
  EXPECT_EQ(k.lblFlash.Caption(), QStringLiteral("\n*****"));
}

TEST_F(Kerta6Test, TheLetterAidAndTheReplayCountAsHelps) {
  Kerta6& k = premierBout();
  const Module& m = module();
  k.imaVoirLett_Click();
  k.imaVoirLett_Click();
  EXPECT_EQ(k.txtFlash.Text(), QStringLiteral("Le"));
  // Nothing more to give: no help counted.
  k.imaVoirLett_Click();
  EXPECT_EQ(m.NbAides, 2);
  int retour = 8;
  // Four backspaces against two letters show that the count stops at zero. Only the handler is
  // called, so the box keeps "Le", and the key is set afresh for each call.
  for (int i = 0; i < 4; ++i)
    k.txtFlash_KeyPress(retour = 8);
  EXPECT_EQ(k.NbFrappes, 0);
  k.picRevoirFlash_Click();
  k.picRevoirFlash_Click();
  // Two letters given and two replays: 2 + 2 = 4.
  EXPECT_EQ(m.NbAides, 4);
  EXPECT_EQ(k.txtFlash.Text(), QStringLiteral("Le"));
  EXPECT_EQ(k.lblFlash.Caption(), QStringLiteral("\n**"));
}

} // namespace
} // namespace kerta::test
