// The play of a teacher-made exercise: each key judged, the teacher's help
// for a wrong key, the order of the sentences, and the results lines.
#include "exercicecree.h"
#include "partieperso.h"
#include "resultatsperso.h"

#include <gtest/gtest.h>

namespace present {
namespace {

// Plays small hand-made exercises key by key and checks the verdict, the help message, the
// sentence order and the final record lines. phrase() builds a sentence and partie() wraps
// sentences into a game, in which phraseSuivante() must make a sentence current before keys go to
// frappe(). The counters build up over the whole game, and ligneRésultat() turns them into the
// text that LignePrr() shortens.
PhraseExercice phrase(const char* texte, const char* réponse, int pos, QStringList aides = {}) {
  PhraseExercice p;
  p.Temps = QStringLiteral("PRESENT");
  p.Infinitif = QStringLiteral("aller");
  p.Phrase = QString::fromUtf8(texte);
  p.BonneRéponse = QString::fromUtf8(réponse);
  p.PosRéponse = pos;
  p.AidesLettres = aides;
  // There must be one help line per letter of the answer, so missing ones are filled with an empty
  // star entry: "vais" without helps gets four.
  while (p.AidesLettres.size() < p.BonneRéponse.size())
    p.AidesLettres << QStringLiteral("*/");
  return p;
}

PartiePerso partie(std::vector<PhraseExercice> phrases, bool aléatoire = false,
                   std::function<int(int)> tirage = [](int) { return 0; }) {
  ExerciceCréé ex;
  ex.phrases = std::move(phrases);
  return PartiePerso(ex, QStringLiteral("ex1"), aléatoire, std::move(tirage));
}

// Counts the keys judged Fausse and nothing else: a result of 0 does not exclude keys that were
// ignored or came after the full answer.
int tape(PartiePerso& p, const QString& texte) {
  int fausses = 0;
  for (QChar c : texte)
    fausses += p.frappe(c) == PartiePerso::Issue::Fausse;
  return fausses;
}

TEST(AideLettre, TheLetterThenTheStarThenNothing) {
  const QString ligne = QStringLiteral("eIl faut un s./sAvec tu !/*Regarde le sujet./");
  EXPECT_EQ(PartiePerso::AideLettre(ligne, u'e'), QStringLiteral("Il faut un s."));
  EXPECT_EQ(PartiePerso::AideLettre(ligne, u'x'), QStringLiteral("Regarde le sujet."));
  // An entry that exists but has no text gives the "aucune aide" sentence, while a letter with
  // neither its own entry nor a star gives "ne correspond à rien".
  EXPECT_EQ(PartiePerso::AideLettre(QStringLiteral("e/"), u'e'),
            QStringLiteral("Tu as fait une erreur, mais je n'ai aucune aide à te proposer."));
  EXPECT_EQ(PartiePerso::AideLettre(QStringLiteral("eAide/"), u'x'), QStringLiteral("Cette lettre ne correspond à rien."));
  EXPECT_EQ(PartiePerso::AideLettre(QString(), u'x'), QStringLiteral("Cette lettre ne correspond à rien."));
}

TEST(PartiePerso, EveryCharacterTheEditorStoresCanBeTyped) {
  PartiePerso p = partie({phrase("Va-t'en Vite 2 fois.", "Va-t'en Vite 2", 0, {QStringLiteral("vUne majuscule !/*/")})});
  ASSERT_TRUE(p.phraseSuivante());
  EXPECT_EQ(p.phraseTrouée(), QStringLiteral("$$$$$$$$$$$$$$$$ fois."));
  EXPECT_EQ(p.frappe(u'v'), PartiePerso::Issue::Fausse);
  EXPECT_EQ(p.message(), QStringLiteral("Une majuscule !"));
  EXPECT_EQ(p.frappe(u'\b'), PartiePerso::Issue::Ignorée);
  EXPECT_EQ(tape(p, QStringLiteral("Va-t'en Vite 2")), 0);
  EXPECT_EQ(p.tapé(), QStringLiteral("Va-t'en Vite 2"));
  EXPECT_EQ(p.frappe(u'x'), PartiePerso::Issue::ToutÉcrit);
  EXPECT_EQ(p.frappe(u'\r'), PartiePerso::Issue::PhraseFinie);
  EXPECT_EQ(p.réponsesJustes(), 0);   // a wrong key was typed in the sentence
  // 14 letters of the answer plus the wrong "v" make 15; the backspace, the extra "x" and Enter
  // are not counted.
  EXPECT_EQ(p.nbLettresTapées(), 15);
  EXPECT_FALSE(p.phraseSuivante());
}

TEST(PartiePerso, EnterTooEarlyIsAWrongKeyWithTheExpectedLettersHelp) {
  PartiePerso p = partie({phrase("Il va.", "va", 3, {QStringLiteral("*Et la lettre v ?/"), QStringLiteral("*/")})});
  p.phraseSuivante();
  EXPECT_EQ(p.frappe(u'\r'), PartiePerso::Issue::Fausse);
  EXPECT_EQ(p.message(), QStringLiteral("Et la lettre v ?"));
  EXPECT_EQ(tape(p, QStringLiteral("va")), 0);
  // Once the answer is complete a space is still judged wrong, whereas the "x" of the test above
  // gets ToutÉcrit.
  EXPECT_EQ(p.frappe(u' '), PartiePerso::Issue::Fausse);
  EXPECT_EQ(p.message(), QStringLiteral("Cette lettre ne correspond à rien."));
}

TEST(PartiePerso, RandomOrderDrawsEachSentenceOnce) {
  // Draws are made over all three sentences and repeats are dropped: 2 gives c, 2 is a repeat, 0
  // gives a, 2 is a repeat, 1 gives b. The list and its index are captured by reference, so they
  // are declared before the game that uses them.
  std::vector<int> tirages{2, 2, 0, 2, 1, 0, 1};
  std::size_t i = 0;
  PartiePerso p = partie({phrase("a.", "a", 0), phrase("b.", "b", 0), phrase("c.", "c", 0)}, true,
                         [&](int n) { EXPECT_EQ(n, 3); return tirages[i++]; });
  QString ordre;
  while (p.phraseSuivante())
    ordre += p.phrase().BonneRéponse;
  EXPECT_EQ(ordre, QStringLiteral("cab"));
}

TEST(PartiePerso, TheResultsLinesFinishedAndStoppedAndTheirRecordLines) {
  PartiePerso p = partie({phrase("Je vais.", "vais", 3), phrase("Tu vas.", "vas", 3)});
  p.phraseSuivante();
  tape(p, QStringLiteral("vais\r"));
  p.phraseSuivante();
  p.aideDemandée();
  tape(p, QStringLiteral("vbas\r"));
  // Taken while the second sentence is still the current one, so the stopped line counts 1 played
  // out of 2.
  const QString arrêt = p.ligneRésultat(QStringLiteral("27/12/2026"), false);
  EXPECT_EQ(arrêt, QStringLiteral("27/12/2026£ex1£Inachevé£ 1£joués sur£ 2£ 1£justes£"));
  EXPECT_EQ(LignePrr(arrêt), QStringLiteral("27/12/2026£ex1£Inachevé£ 1£ 2£ 1£"));
  EXPECT_FALSE(p.phraseSuivante());
  const QString fin = p.ligneRésultat(QStringLiteral("27/12/2026"), true);
  // To find: 4 letters of "vais" and 3 of "vas", so 7. Typed: 4 and then "vbas", so 8. The wrong
  // "b" leaves one right answer out of two.
  EXPECT_EQ(fin, QStringLiteral("27/12/2026£ex1£Terminé£ 1£ justes sur £ 2£Aides demandées : £ 1£"
                                "Nombre de lettres à trouver : £ 7£Nombre de lettres tapées : £ 8£"));
  // The record puts the letters typed before the letters to find, the reverse of the displayed
  // line.
  EXPECT_EQ(LignePrr(fin), QStringLiteral("27/12/2026£ex1£Terminé£ 1£ 2£ 1£ 8£ 7£"));
}

} // namespace
} // namespace present
