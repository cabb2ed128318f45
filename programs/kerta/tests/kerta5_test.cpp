// The erased-words exercise: the words erased by level, the starred text,
// the judging of every key, Enter, the letter aid, a sentence with nothing
// to erase, and the keys that arrive during the verdict flash.
#include "eleve.h"
#include "kerta_fixture.h"
#include "phrases.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>

namespace kerta::test {
namespace {

struct CasEffacés {
  const char* phrase;
  int16_t niveau;
  QStringList mots;
};

TEST(Kerta5Effacés, ByLevelMadeUpWithLongerWordsOrTheLevelBelow) {
  const CasEffacés cas[] = {
      // The example of the instructions.
      {"Dans le jardin du facteur, poussent des fleurs de toutes les couleurs.", 1, {"le", "du", "de"}},
      // Two words of two letters: the third is the first of three characters, "du," losing its comma.
      {"Paul a vu le chat du, voisin.", 1, {"vu", "le", "du"}},
      // Five words from three letters asked, four found: the level below (four from three letters).
      {"Le chat dort sur le lit.", 3, {"chat", "dort", "sur", "lit"}},
      // Capitals and digits are never erased; the words come in sentence order.
      {"Alice et 12 Zoé l'ont vu.", 4, {"et", "l'ont", "vu"}},
      // An accented capital is above 96: it can be erased.
      {"Élise et Léo y vont.", 1, {QString::fromUtf8("Élise"), "et", "vont"}},
  };
  for (const CasEffacés& c : cas)
    EXPECT_EQ(choixEffacés(coupée(QString::fromUtf8(c.phrase)), c.niveau).mots, c.mots) << c.phrase;
  const QString exemple = QString::fromUtf8(cas[0].phrase);
  EXPECT_EQ(texteÉtoilé(exemple, choixEffacés(coupée(exemple), 1)),
            QStringLiteral("Dans ** jardin ** facteur, poussent des fleurs ** toutes les couleurs."));
  const QString du = QStringLiteral("Paul a vu le chat du, voisin.");
  EXPECT_EQ(texteÉtoilé(du, choixEffacés(coupée(du), 1)), QStringLiteral("Paul a ** ** chat **, voisin."));
  const QString apostrophe = QStringLiteral("Ils l'ont vu.");
  EXPECT_EQ(texteÉtoilé(apostrophe, choixEffacés(coupée(apostrophe), 4)), QStringLiteral("Ils *'*** **."));
}

TEST(Kerta5Effacés, ASentenceWithNothingToEraseErasesNothing) {
  EXPECT_TRUE(choixEffacés(coupée(QStringLiteral("Alice Zoé Paul.")), 9).mots.isEmpty());
  EXPECT_TRUE(choixEffacés(coupée(QString()), 1).mots.isEmpty());
}

class Kerta5Test : public ExerciceTest {
protected:
  Kerta5& premièrePhrase() {
    écrisUtf8("POMME.krt", " 1 \r\n 2 \r\n\"Le \",\" de Léo est là.\", 0 ,\"chat\", 0 \r\n\"Alice Zoé Paul.\",\"\", 0 ,\"\", 0 \r\n");
    Kerta5& k = ouvre<Kerta5>(3, QStringLiteral("POMME"), u'B');
    k.picSuite.Click();
    return k;
  }
  void touche(Kerta5& k, int code) {
    int clé = code;
    k.txRép_KeyPress(clé);
    EXPECT_EQ(clé, 0);
  }
};

TEST_F(Kerta5Test, OnALargerScreenTheExampleLeavesTheLineThatAnnouncesItInSight) {
  platform::Screen::set(19200, 15360, 15);
  écrisUtf8("POMME.krt", " 1 \r\n 1 \r\n\"Le \",\" de Léo est là.\", 0 ,\"chat\", 0 \r\n");
  Kerta5& k = ouvre<Kerta5>(3, QStringLiteral("POMME"), u'B');
  ASSERT_TRUE(k.lblExplic0.Visible() && k.lblExplic1.Visible());
  // An empty line, the title, then "Dans le cadre bleu, tu vois une phrase incomplète."
  const int finDeLAnnonce = k.lblExplic0.widget()->geometry().top() +
                            3 * QFontMetrics(k.lblExplic0.widget()->font()).lineSpacing();
  EXPECT_LE(finDeLAnnonce, k.lblExplic1.widget()->geometry().top());
}

TEST_F(Kerta5Test, EveryKeyIsJudgedAtOnceAndEnterConfirmsTheWholeWord) {
  Kerta5& k = premièrePhrase();
  const Module& m = module();
  ASSERT_EQ(k.effacés.mots, (QStringList{"de", "est", QString::fromUtf8("là")}));
  EXPECT_EQ(k.txRép.Text(), QStringLiteral("** "));
  EXPECT_TRUE(k.txRép.Visible());
  // A wrong letter, and a capital for a small one: refused, counted.
  touche(k, 'x');
  touche(k, 'D');
  EXPECT_EQ(m.CoupsJoués, 2);
  EXPECT_EQ(m.CoupsRéussis, 0);
  EXPECT_EQ(k.txRép.Text(), QStringLiteral("** "));
  // Enter with letters missing.
  touche(k, 13);
  EXPECT_EQ(m.CoupsJoués, 3);
  EXPECT_EQ(k.lblOuiNon.Caption(), QStringLiteral("NON"));
  touche(k, 'd');
  EXPECT_EQ(k.txRép.Text(), QStringLiteral("d* "));
  touche(k, 'e');
  EXPECT_EQ(m.CoupsRéussis, 2);
  // A key once all letters are in counts, and shows nothing.
  touche(k, 'e');
  EXPECT_EQ(m.CoupsJoués, 6);
  EXPECT_EQ(k.txRép.Text(), QStringLiteral("de "));
  touche(k, 13);
  EXPECT_EQ(k.lblOuiNon.Caption(), QStringLiteral("OUI"));
  EXPECT_EQ(m.CoupsJoués, 6);
  EXPECT_EQ(k.NoEffacé, 1);
  EXPECT_EQ(k.txRép.Text(), QStringLiteral("*** "));
  // Backspace, Delete and the left arrow do nothing.
  for (int code : {8, 37, 46}) {
    int clé = code;
    k.txRép_KeyDown(clé);
    EXPECT_EQ(clé, 0);
  }
  touche(k, 8);
  EXPECT_EQ(m.CoupsJoués, 6);
  // "e" does not stand for "à".
  k.imaVoirLett_Click();
  k.imaVoirLett_Click();
  k.imaVoirLett_Click();
  k.imaVoirLett_Click();
  EXPECT_EQ(m.NbAides, 3);
  touche(k, 13);
  ASSERT_EQ(k.NoEffacé, 2);
  touche(k, 'l');
  touche(k, 'a');
  EXPECT_EQ(k.txRép.Text(), QStringLiteral("l* "));
  touche(k, 0xE0);
  touche(k, 13);
  ASSERT_TRUE(k.fraBox.Visible());
  EXPECT_EQ(k.fraBox.Caption(), QString::fromUtf8("Phrase terminée"));
  EXPECT_FALSE(k.txRép.Enabled());
  EXPECT_FALSE(k.imaVoirLett.Enabled());
}

TEST_F(Kerta5Test, ASecondEnterDuringTheFlashIsNotJudgedAgain) {
  Kerta5& k = premièrePhrase();
  touche(k, 'd');
  touche(k, 'e');
  // The pupil presses Enter twice; the second comes while "OUI" shows.
  QCoreApplication::postEvent(k.txRép.widget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
  touche(k, 13);
  QCoreApplication::processEvents();
  EXPECT_EQ(k.NoEffacé, 1);
  EXPECT_EQ(k.txRép.Text(), QStringLiteral("*** "));
}

TEST_F(Kerta5Test, ASentenceWithNothingToEraseIsShownAndDone) {
  Kerta5& k = premièrePhrase();
  for (int code : std::initializer_list<int>{'d', 'e', 13, 'e', 's', 't', 13, 'l', 0xE0, 13})
    touche(k, code);
  ASSERT_EQ(k.TypeQuestion, 3);
  k.lblCmdBoxOui_Click();
  EXPECT_EQ(module().NbPhFaites, 2);
  EXPECT_TRUE(k.effacés.mots.isEmpty());
  EXPECT_EQ(k.TypeQuestion, 3);
  EXPECT_FALSE(k.txRép.Visible());
  EXPECT_EQ(k.lblMot(0).Caption(), QStringLiteral(" Alice"));
  k.lblCmdBoxOui_Click();
  EXPECT_EQ(k.fraBox.Caption(), QString::fromUtf8("Exercice terminé"));
  EXPECT_EQ(module().FinTravail, 2);
}

} // namespace
} // namespace kerta::test
