// Every riddle of the six forms: its texts are there, and its expected
// answer follows from the riddle's own rule, computed here from the data
// the forms show (sequences, sums of the grids, crossed words, arrow paths,
// the odd cell of each grid).
#include "riddles/enigmes.h"
#include "paramname.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>

using namespace pradune;

namespace {

// The grid and odd-cell riddles pass false, since their content lies in fields of their own and
// not in Données. The checks are EXPECTs, so one failing text does not hide the others, and the
// caller's SCOPED_TRACE tells which riddle it was.
void vérifieTextes(const FicheÉpreuve& f, bool avecDonnées) {
  if (avecDonnées) {
    EXPECT_FALSE(f.Données.isEmpty());
  }
  for (const QString* t : {&f.TexteTrouvé, &f.Piste1, &f.Piste2, &f.Piste3, &f.TexteSecours})
    EXPECT_FALSE(t->trimmed().isEmpty());
  // The first and third hints must differ, so that a pupil who goes on failing is told something
  // new.
  EXPECT_NE(f.Piste1, f.Piste3);
}

// ---- QuestRép ----------------------------------------------------------------

TEST(DonnéesQuestRép, EightRiddlesWithTheirTextsAndAHelpThatNamesTheAnswer) {
  // An ASSERT, because the lines below index the table and must not run on a shorter one.
  ASSERT_EQ(épreuvesQuestRép().size(), 8u);
  // The first riddle has no fixed answer in the table, so the loop starts at index 1.
  EXPECT_TRUE(épreuvesQuestRép()[0].RépAttendue.isEmpty());
  for (size_t i = 1; i < 8; ++i) {
    // Table indexes start from 0 and riddle numbers from 1, hence the + 1 in the trace.
    SCOPED_TRACE(i + 1);
    const FicheÉpreuve& f = épreuvesQuestRép()[i];
    vérifieTextes(f, true);
    EXPECT_TRUE(f.TexteSecours.contains(f.RépAttendue));
  }
}

TEST(DonnéesQuestRép, TheMissingSymbolsCompleteTheirSequence) {
  const auto& e = épreuvesQuestRép();
  // The dashes mark the missing digits. Shown digits and answer are joined and sorted, so a digit
  // that is missing or written twice makes the result differ from the ten expected ones; the order
  // within the answer is not checked here.
  QString chiffres = QString(e[1].Données).remove(u'-') + e[1].RépAttendue;
  std::sort(chiffres.begin(), chiffres.end());
  EXPECT_EQ(chiffres, "0123456789");

  // Here the order does count: each answer letter goes into the leftmost dash still there, so the
  // letters must come in the order of their gaps.
  QString lettres = e[2].Données;
  for (QChar c : e[2].RépAttendue)
    lettres.replace(lettres.indexOf(u'-'), 1, c);
  EXPECT_EQ(lettres, "ABCDEFGHIJ");

  QString alphabet = e[3].Données + e[3].RépAttendue;
  std::sort(alphabet.begin(), alphabet.end());
  EXPECT_EQ(alphabet, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // The sort above loses the order of the answer, so its own alphabetical order is checked apart.
  EXPECT_TRUE(std::is_sorted(e[3].RépAttendue.begin(), e[3].RépAttendue.end()));
}

struct SuiteNombres {
  int épreuve;
  // Computes the term that must follow the one given.
  std::function<int(int)> suivant;
};
void PrintTo(const SuiteNombres& s, std::ostream* os) { *os << "riddle " << s.épreuve; }

class SuitesDeNombres : public testing::TestWithParam<SuiteNombres> {};

TEST_P(SuitesDeNombres, FollowTheirRuleUpToTheAnswerWhoseDigitsTheDashesCount) {
  const FicheÉpreuve& f = épreuvesQuestRép()[GetParam().épreuve - 1];
  // Terms are separated by three spaces and the last part is the row of dashes. It is taken off,
  // compared with the length of the answer, then replaced by the answer itself.
  QStringList termes = f.Données.split(QStringLiteral("   "));
  const QString tirets = termes.takeLast();
  EXPECT_EQ(tirets, QString(f.RépAttendue.size(), u'-'));
  termes << f.RépAttendue;
  // The last pair compared is the final shown term and the answer, so the rule is checked over the
  // whole sequence and on the answer alike.
  for (int i = 0; i + 1 < termes.size(); ++i)
    EXPECT_EQ(GetParam().suivant(termes[i].toInt()), termes[i + 1].toInt()) << termes[i].toStdString();
}

// Each rule depends on the previous term alone. With 3x - 1, for instance, 2 is followed by 5 and
// then by 14.
INSTANTIATE_TEST_SUITE_P(Règles, SuitesDeNombres,
                         testing::Values(SuiteNombres{5, [](int x) { return x + 5; }},
                                         SuiteNombres{6, [](int x) { return 2 * x; }},
                                         SuiteNombres{7, [](int x) { return 3 * x - 1; }},
                                         SuiteNombres{8, [](int x) { return 2 * (x + 1); }}),
                         testing_support::ParamName());

// ---- SuiteRép ----------------------------------------------------------------

TEST(DonnéesSuiteRép, TwoChainsOfFourQuestionsWithTheirTexts) {
  ASSERT_EQ(épreuvesSuiteRép().size(), 2u);
  for (const ÉpreuveSuite& e : épreuvesSuiteRép()) {
    // Another ASSERT inside the loop: the two tests that follow rely on the same shape of the
    // table.
    ASSERT_EQ(e.questions.size(), 4u);
    for (const FicheÉpreuve& q : e.questions) {
      EXPECT_FALSE(q.Données.isEmpty());
      for (const QString* t : {&q.TexteTrouvé, &q.Piste1, &q.Piste2, &q.Piste3})
        EXPECT_FALSE(t->isEmpty());
      // A chain has a single help text for its four questions, so it must hold the wording "tape "
      // with the answer of each of them.
      EXPECT_TRUE(e.TexteSecours.contains(QStringLiteral("tape ") + q.RépAttendue));
    }
  }
}

TEST(DonnéesSuiteRép, TheAlphabetGoesOnAndStartsAgainAfterZ) {
  const auto& questions = épreuvesSuiteRép()[0].questions;
  for (size_t k = 0; k < questions.size(); ++k) {
    SCOPED_TRACE(k + 1);
    // Every letter shown so far, without the blanks between groups.
    const QString montré = QString(questions[k].Données).remove(u' ');
    // The group after the last blank sets the length of the answer: the pupil adds as many letters
    // as were added last.
    const QString nouvelles = questions[k].Données.section(u' ', -1);
    const QString& réponse = questions[k].RépAttendue;
    EXPECT_EQ(réponse.size(), nouvelles.size());
    // Letters are counted from A modulo 26. If the last one shown is Y, number 24, a three-letter
    // answer must be Z, A, B, from 25, 26 and 27 modulo 26.
    for (int i = 0; i < réponse.size(); ++i)
      EXPECT_EQ(réponse.at(i).unicode(), u'A' + (montré.back().unicode() - u'A' + 1 + i) % 26);
    // The next question starts with all the letters of this one and its answer run together, so an
    // answer cannot be changed without the question after it.
    if (k + 1 < questions.size()) {
      EXPECT_TRUE(questions[k + 1].Données.startsWith(montré + réponse));
    }
  }
}

TEST(DonnéesSuiteRép, EachAnswerAddsUpEveryDigitShownAndIsShownDigitByDigit) {
  const auto& questions = épreuvesSuiteRép()[1].questions;
  for (size_t k = 0; k < questions.size(); ++k) {
    // Digits are added one by one, not as numbers: an earlier answer 13, shown as "1  3", adds 4
    // to the next sum.
    int somme = 0;
    for (QChar c : questions[k].Données)
      somme += c.isDigit() ? c.digitValue() : 0;
    EXPECT_EQ(questions[k].RépAttendue, QString::number(somme));
    if (k + 1 < questions.size()) {
      // The next question is rebuilt exactly, with two spaces before each digit of the answer, so
      // the spacing is checked along with the digits.
      QString suite = questions[k].Données;
      for (QChar c : questions[k].RépAttendue)
        suite += QStringLiteral("  ") + c;
      EXPECT_EQ(questions[k + 1].Données, suite);
    }
  }
}

// ---- CarMagiq ----------------------------------------------------------------

// The grid as the form shows it, with the answer written into its blank or
// "?" cell: "" for an empty place.
using Grille = std::vector<QStringList>;

Grille grilleRésolue(const ÉpreuveCarré& e) {
  // Each text ends with a "/", so split leaves an empty part after the last one: "7/8/" gives "7",
  // "8" and "". That part is removed, or it would pass for a text.
  QStringList textes = e.ContenuCases.split(u'/');
  textes.removeLast();
  Grille g(e.NbLignes, QStringList(e.NbColonnes, QString()));
  // Counts the texts used, and so moves on only at a "B" place.
  int suivant = 0;
  // Place k is row k / NbColonnes, column k % NbColonnes. A "B" place left when the texts run out
  // gets " ", which keeps the cell to answer apart from "", the empty place. Riddle 1 has eight
  // texts for nine cells, so its ninth becomes " ".
  for (int k = 0; k < e.MotifCases.size(); ++k)
    if (e.MotifCases.at(k) == u'B')
      g[k / e.NbColonnes][k % e.NbColonnes] = suivant < textes.size() ? textes[suivant++] : " ";
  // These letters replace the "*" and "?" texts, so this loop must come after the one that writes
  // the texts.
  for (const LettresÉcrites& l : e.lettresTrouvées)
    for (int k : l.cases)
      g[k / e.NbColonnes][k % e.NbColonnes] = QString(l.lettre);
  return g;
}

// A caption that is not a number reads as 0, so the blank cell must be filled before a rule uses
// it.
int n(const Grille& g, int ligne, int colonne) { return g[ligne][colonne].toInt(); }

TEST(DonnéesCarMagiq, ThirteenGridsWhosePatternAndTextsAgree) {
  ASSERT_EQ(épreuvesCarMagiq().size(), 13u);
  for (size_t i = 0; i < 13; ++i) {
    SCOPED_TRACE(i + 1);
    const ÉpreuveCarré& e = épreuvesCarMagiq()[i];
    vérifieTextes(e.fiche, false);
    EXPECT_TRUE(e.fiche.TexteSecours.contains(e.fiche.RépAttendue));
    // One pattern character for each place; the row and column arithmetic of grilleRésolue relies
    // on it.
    EXPECT_EQ(e.MotifCases.size(), e.NbColonnes * e.NbLignes);
    // There may be fewer texts than cells, the difference being the cells left blank, but never
    // more, or some text would have no place.
    EXPECT_LE(e.ContenuCases.count(u'/'), e.MotifCases.count(u'B'));
    // The closing "/" is what makes it right for grilleRésolue to drop the last part.
    EXPECT_TRUE(e.ContenuCases.endsWith(u'/'));
  }
}

// Each number grid with its blank cell answered obeys its rule.
struct Règle {
  int épreuve;
  // Receives the grid with its blanks filled, and the answer alone for a rule that compares a
  // whole word.
  std::function<void(const Grille&, const QString&)> vérifie;
};
void PrintTo(const Règle& r, std::ostream* os) { *os << "riddle " << r.épreuve; }

class GrillesDeNombres : public testing::TestWithParam<Règle> {};

TEST_P(GrillesDeNombres, ObeyTheirRuleOnceTheAnswerIsWrittenIn) {
  const ÉpreuveCarré& e = épreuvesCarMagiq()[GetParam().épreuve - 1];
  Grille g = grilleRésolue(e);
  // Blanks are counted while they are filled, so that a text missing from the data cannot pass for
  // a second cell to answer.
  int blancs = 0;
  for (QStringList& ligne : g)
    for (QString& c : ligne)
      if (c == " ") {
        // Each blank gets the whole answer. In riddle 6 the five blanks of the last row therefore
        // all hold the full word, and its rule leaves that row unread.
        c = e.fiche.RépAttendue;
        ++blancs;
      }
  EXPECT_EQ(blancs, GetParam().épreuve == 6 ? 5 : 1);
  GetParam().vérifie(g, e.fiche.RépAttendue);
}

INSTANTIATE_TEST_SUITE_P(
    Règles, GrillesDeNombres,
    testing::Values(
        Règle{1, [](const Grille& g, const QString&) {
                // Across, the first two numbers add up to the third: 1 + 5 = 6, 4 + 7 = 11, and 8
                // + 2 gives the answer 10.
                for (int l = 0; l < 3; ++l)
                  EXPECT_EQ(n(g, l, 0) + n(g, l, 1), n(g, l, 2)) << l;
              }},
        Règle{2, [](const Grille& g, const QString&) {
                // Down each column, the top number less the middle one is the bottom one.
                for (int c = 0; c < 4; ++c)
                  EXPECT_EQ(n(g, 0, c) - n(g, 1, c), n(g, 2, c)) << c;
              }},
        Règle{3, [](const Grille& g, const QString&) {
                // Three blocks of three columns start at 0, 4 and 8, with columns 3 and 7 as gaps.
                // The four corners of a block add up to its centre.
                for (int c : {0, 4, 8})
                  EXPECT_EQ(n(g, 0, c) + n(g, 0, c + 2) + n(g, 2, c) + n(g, 2, c + 2), n(g, 1, c + 1));
              }},
        Règle{4, [](const Grille& g, const QString&) {
                // The corners are read in pairs as two-digit numbers, the top one less the bottom
                // one giving the centre: 4 and 2 over 1 and 7 would need 42 - 17 = 25.
                for (int c : {0, 4, 8})
                  EXPECT_EQ(10 * n(g, 0, c) + n(g, 0, c + 2) - (10 * n(g, 2, c) + n(g, 2, c + 2)),
                            n(g, 1, c + 1));
              }},
        Règle{5, [](const Grille& g, const QString&) {
                // The three top digits add up to the two-digit number below them, whose own digits
                // add up to the last row: 9, 8 and 7 would give 24, then 6.
                for (int c : {0, 4, 8}) {
                  EXPECT_EQ(n(g, 0, c) + n(g, 0, c + 1) + n(g, 0, c + 2), 10 * n(g, 1, c) + n(g, 1, c + 1));
                  EXPECT_EQ(n(g, 1, c) + n(g, 1, c + 1), n(g, 2, c));
                }
              }},
        Règle{6, [](const Grille& g, const QString& réponse) {
                // The first two rows are a key from digit to letter: 0 V, 1 R, 4 O, 5 A, 7 B. The
                // third row, 7 1 5 0 4, then reads BRAVO.
                QMap<QString, QString> code;
                for (int c = 0; c < 5; ++c)
                  code[g[0][c]] = g[1][c];
                QString mot;
                for (int c = 0; c < 5; ++c)
                  mot += code.value(g[2][c]);
                EXPECT_EQ(mot, réponse);
              }},
        Règle{7, [](const Grille& g, const QString&) {
                // The same three digits are read down the first column, across the middle row and
                // along a slanting line. The blank lies in the middle of that last path, which
                // makes it 1.
                EXPECT_EQ(g[0][0] + g[1][0] + g[2][0], "718");
                EXPECT_EQ(g[1][6] + g[1][7] + g[1][8], "718");
                EXPECT_EQ(g[0][2] + g[1][3] + g[2][4], "718");
              }},
        Règle{8, [](const Grille& g, const QString&) {
                // Cells of one colour are added together: 7 + 6 = 13, 8 + 7 = 15, 8 + 8 = 16, and
                // the blank with 5 must give 14, so it is 9. Two equal sums would merge in the set
                // and fail the comparison.
                const auto& couleurs = épreuvesCarMagiq()[7].couleurs;
                std::map<int, int> sommes;
                for (int k = 0; k < 8; ++k)
                  sommes[couleurs[k]] += n(g, k / 4, k % 4);
                std::set<int> valeurs;
                for (auto [couleur, somme] : sommes)
                  valeurs.insert(somme);
                EXPECT_EQ(valeurs, (std::set<int>{13, 14, 15, 16}));
              }}),
    testing_support::ParamName());

// The crossed words: once found, the words of the riddle read across and
// down, and every longer run of letters is one of them; no "*" or "?" is left, and the masked
// letters are those found in the earlier crossed words.
struct MotsCroisés {
  int épreuve;
  // The words that must be read in the grid; a further run of three letters or more is a failure.
  std::set<QString> mots;
};
void PrintTo(const MotsCroisés& m, std::ostream* os) { *os << "riddle " << m.épreuve; }

class GrillesDeMots : public testing::TestWithParam<MotsCroisés> {};

TEST_P(GrillesDeMots, SpellTheirWordsOnceTheLettersAreWrittenIn) {
  const ÉpreuveCarré& e = épreuvesCarMagiq()[GetParam().épreuve - 1];
  const Grille g = grilleRésolue(e);
  std::set<QString> lus;
  // Cuts each line into runs of letters. The inner loop goes one step past the end, where an empty
  // string stands in for a cell, so a word that touches the edge is closed like one followed by an
  // empty place. Single letters are dropped, since each belongs to a word in the other direction
  // or to none.
  auto lit = [&](auto cellule, int longueur, int lignes) {
    for (int a = 0; a < lignes; ++a) {
      QString mot;
      for (int b = 0; b <= longueur; ++b) {
        const QString c = b < longueur ? cellule(a, b) : QString();
        if (!c.isEmpty()) {
          mot += c;
        } else {
          if (mot.size() >= 2)
            lus.insert(mot);
          mot.clear();
        }
      }
    }
  };
  // The first call reads the rows, the second swaps the roles of row and column, and the two
  // counts with them, to read downwards.
  lit([&](int l, int c) { return g[l][c]; }, e.NbColonnes, e.NbLignes);
  lit([&](int c, int l) { return g[l][c]; }, e.NbLignes, e.NbColonnes);
  // Two letters may meet by chance where the words cross ("SE" in riddle 10).
  for (const QString& mot : GetParam().mots)
    EXPECT_TRUE(lus.count(mot)) << mot.toStdString();
  for (const QString& mot : lus)
    EXPECT_TRUE(mot.size() == 2 || GetParam().mots.count(mot)) << mot.toStdString();
  // In riddle 10 the answer cell is 20, that is row 3 and column 2 with six columns, and it must
  // hold R.
  const int k = e.caseRéponse;
  EXPECT_EQ(g[k / e.NbColonnes][k % e.NbColonnes], e.fiche.RépAttendue);
  EXPECT_EQ(e.ContenuCases.count(u'?'), 1);
  // Gathers the answers of the crossed words from riddle 9 up to the one before this. The set is
  // empty for riddle 9, which can therefore mask no letter.
  std::set<QChar> connues;
  for (int avant = 9; avant < GetParam().épreuve; ++avant)
    connues.insert(épreuvesCarMagiq()[avant - 1].fiche.RépAttendue.at(0));
  // Counts the cells of the earlier letters only, leaving out the letter being asked for. In
  // riddle 10 the E found in riddle 9 fills five cells, matching its five "*".
  int masquées = 0;
  for (const LettresÉcrites& l : e.lettresTrouvées)
    if (l.lettre != e.fiche.RépAttendue.at(0)) {
      EXPECT_TRUE(connues.count(l.lettre)) << QString(l.lettre).toStdString();
      masquées += int(l.cases.size());
    }
  EXPECT_EQ(masquées, e.ContenuCases.count(u'*'));
}

INSTANTIATE_TEST_SUITE_P(
    Mots, GrillesDeMots,
    testing::Values(MotsCroisés{9, {"OISEAU", "MENHIR"}},
                    MotsCroisés{10, {"CHERE", "CERISE", "ETE"}},
                    MotsCroisés{11, {"TORTUE", "LEUR"}},
                    MotsCroisés{12, {"GRACE", "GARAGE", "EUROPE", "CLEF"}},
                    MotsCroisés{13, {"FOURRURE", "FACILE", "RICHE", "FUSIL", "ETAT", "CHALET"}}),
    testing_support::ParamName());

// ---- Fleches -----------------------------------------------------------------

QString appliqueRègle(int épreuve, QChar d) {
  static const QString inverse = "43218765";     // 1..8 reversed
  static const QString quartDroite = "2413";     // east → south, south → west, ...
  static const QString quartGauche = "3142";
  // A direction is a digit from 1 to 8, in the order of the letters E, S, N, O, SE, NE, SO, NO,
  // and indexes the strings above. Reversing 1, east, gives 4, west; reversing 5, SE, gives 8, NO.
  const int i = d.digitValue() - 1;
  if (épreuve == 3 || épreuve == 4 || épreuve == 9 || épreuve == 15 || épreuve == 16)
    return inverse.mid(i, 1);
  // The quarter turns have four entries only, and mid returns nothing for 5 to 8. Riddles that use
  // them must have no slanting arrow, which the test below checks.
  if (épreuve == 5 || épreuve == 10 || épreuve == 11)
    return quartDroite.mid(i, 1);
  if (épreuve == 6)
    return quartGauche.mid(i, 1);
  // In the remaining riddles the pupil copies the model as it is.
  return QString(d);
}

class DonnéesFleches : public testing::TestWithParam<int> {};

TEST_P(DonnéesFleches, TheExpectedArrowsFollowTheModelByTheRiddlesRule) {
  const int épreuve = GetParam();
  const ÉpreuveFlèches& e = épreuvesFleches()[épreuve - 1];
  // In the order of the digits 1 to 8, so digit d is entry d - 1.
  static const QStringList lettres{"E", "S", "N", "O", "SE", "NE", "SO", "NO"};
  // Both paths begin with a 0 before their first direction; the positions read below depend on it.
  ASSERT_TRUE(e.Tracé.startsWith(u'0'));
  ASSERT_TRUE(e.DépartÉlève.startsWith(u'0'));
  // The first arrow is already drawn for the pupil, and it must be the model's first arrow changed
  // by the rule.
  EXPECT_EQ(e.DépartÉlève.mid(1), appliqueRègle(épreuve, e.Tracé.at(1)));
  QStringList attendues;
  // Position 2 skips the 0 and the arrow already given. With a reversing rule, a model 0123 gives
  // the start 04 and leaves two arrows to find, 3 then 2.
  for (QChar d : e.Tracé.mid(2)) {
    const QString chiffre = appliqueRègle(épreuve, d);
    // Riddles 1 to 6 expect digits and the later ones compass letters, so the same two arrows are
    // written 3/2/ in riddle 3 and N/S/ in riddle 9.
    attendues << (épreuve <= 6 ? chiffre : lettres[chiffre.toInt() - 1]);
  }
  // The part after the final "/" is empty and is skipped; the next line checks that this final "/"
  // is there.
  EXPECT_EQ(e.SuiteAttendue.split(u'/', Qt::SkipEmptyParts), attendues);
  EXPECT_TRUE(e.SuiteAttendue.endsWith(u'/'));
  // Digits 5 to 8 are the slanting arrows. The equality works both ways: none before riddle 12, at
  // least one in each riddle from 12 on.
  const bool obliques = QRegularExpression("[5-8]").match(e.Tracé).hasMatch();
  EXPECT_EQ(obliques, épreuve >= 12);
  EXPECT_FALSE(e.TexteTrouvé.isEmpty());
  EXPECT_EQ(e.PisteTouche.size(), 3);
  EXPECT_EQ(e.PisteSens.size(), 3);
  for (const QString& t : e.PisteTouche + e.PisteSens)
    EXPECT_FALSE(t.isEmpty());
  EXPECT_FALSE(e.TexteSecours.isEmpty());
  EXPECT_GT(e.LongFlèche, 2 * e.Pointe);
}

// The end of Range is excluded, so this runs riddles 1 to 16.
INSTANTIATE_TEST_SUITE_P(Épreuves, DonnéesFleches, testing::Range(1, 17),
                         testing_support::ParamName());

TEST(DonnéesFleches, SixteenRiddlesAndTheLastTwoHelpNoMore) {
  ASSERT_EQ(épreuvesFleches().size(), 16u);
  EXPECT_EQ(épreuvesFleches()[14].TexteSecours, QString::fromUtf8("Je t'ai assez aidé(e)."));
  EXPECT_EQ(épreuvesFleches()[15].TexteSecours, QString::fromUtf8("Je t'ai assez aidé(e)."));
}

// ---- Intrus ------------------------------------------------------------------

struct Case {
  QString lettre;   // "" for an empty cell
  // A QBColor number, from 0 to 15.
  int couleur;
};

// Each cell takes three characters, a letter and then a two-character colour: "A12" is an A in
// colour 12, and " 10" an empty cell in colour 10. Cases must hold 3 * N * N characters, or the
// last pieces would be too short to read.
std::vector<Case> casesDe(const ÉpreuveIntrus& e) {
  std::vector<Case> c;
  for (int k = 0; k < e.N * e.N; ++k) {
    const QString g = e.Cases.mid(3 * k, 3);
    c.push_back({g.at(0) == u' ' ? QString() : g.left(1), g.mid(1).toInt()});
  }
  return c;
}

int compte(const std::vector<Case>& cases, const QString& lettre) {
  return int(std::count_if(cases.begin(), cases.end(), [&](const Case& c) { return c.lettre == lettre; }));
}

// The initial of a colour's name, for the colours whose name a cell's letter
// can begin.
QString initiale(int couleur) {
  static const std::map<int, QString> noms{{8, "G"}, {10, "V"}, {12, "R"}, {14, "J"}, {15, "B"}};
  // A colour without an entry gives an empty string, which differs from any letter, so a letter in
  // such a colour counts as not matching it.
  const auto it = noms.find(couleur);
  return it == noms.end() ? QString() : it->second;
}

// The right cells of a riddle: those of the answer's character, or the one
// at its position.
std::vector<int> justes(const ÉpreuveIntrus& e) {
  const auto cases = casesDe(e);
  std::vector<int> j;
  // With TypeRép 2 the answer is a position counted from 0 and gives one cell; otherwise it is a
  // character, and each cell that holds it is right.
  for (int k = 0; k < int(cases.size()); ++k)
    if (e.TypeRép == 2 ? k == e.fiche.RépAttendue.toInt() : cases[k].lettre == e.fiche.RépAttendue)
      j.push_back(k);
  return j;
}

struct CasIntrus {
  int épreuve;
  std::function<void(const std::vector<Case>&, const ÉpreuveIntrus&)> vérifie;
};
void PrintTo(const CasIntrus& i, std::ostream* os) { *os << "riddle " << i.épreuve; }

class RèglesIntrus : public testing::TestWithParam<CasIntrus> {};

TEST_P(RèglesIntrus, TheOddCellIsTheAnswerByTheRiddlesRule) {
  const ÉpreuveIntrus& e = épreuvesIntrus()[GetParam().épreuve - 1];
  // Comes before casesDe, which takes that length for granted.
  ASSERT_EQ(e.Cases.size(), 3 * e.N * e.N);
  const auto cases = casesDe(e);
  for (const Case& c : cases)
    EXPECT_TRUE(c.couleur >= 0 && c.couleur <= 15);
  // There must be a right cell to click, and also at least one wrong one.
  EXPECT_FALSE(justes(e).empty());
  EXPECT_LT(justes(e).size(), cases.size());
  GetParam().vérifie(cases, e);
}

// The answer's count breaks the rule that every other character keeps.
auto comptes(std::function<int(const QString&)> attendu) {
  // The rule is captured by value because the returned function runs long after the parameter of
  // comptes is gone.
  return [attendu](const std::vector<Case>& cases, const ÉpreuveIntrus& e) {
    std::set<QString> lettres;
    for (const Case& c : cases)
      if (!c.lettre.isEmpty())
        lettres.insert(c.lettre);
    // Two truths are compared: a character must have its expected count exactly when it is not the
    // answer. Under the rule of riddle 16, a 3 is written three times, while the answer 4 could
    // appear any number of times but four.
    for (const QString& l : lettres)
      EXPECT_EQ(compte(cases, l) == attendu(l), l != e.fiche.RépAttendue) << l.toStdString();
  };
}
// Every letter but the answer is written the same number of times.
void mêmeCompteSaufRéponse(const std::vector<Case>& cases, const ÉpreuveIntrus& e) {
  // A set of the counts, so a single element means that all the other letters agree.
  std::set<int> autres;
  for (const Case& c : cases)
    if (!c.lettre.isEmpty() && c.lettre != e.fiche.RépAttendue)
      autres.insert(compte(cases, c.lettre));
  // Must stop here on failure, as the next line reads the first element of the set.
  ASSERT_EQ(autres.size(), 1u);
  EXPECT_NE(compte(cases, e.fiche.RépAttendue), *autres.begin());
}
// Exactly the right cells satisfy the test.
auto seules(std::function<bool(const Case&, int)> test) {
  return [test](const std::vector<Case>& cases, const ÉpreuveIntrus& e) {
    const auto j = justes(e);
    // Checked in both directions: a right cell that fails the test is an error, and so is a wrong
    // cell that passes it.
    for (int k = 0; k < int(cases.size()); ++k)
      EXPECT_EQ(test(cases[k], k), std::find(j.begin(), j.end(), k) != j.end()) << k;
  };
}
// Y is taken as a vowel. An empty cell would count as one too, since contains is true for an empty
// string.
bool estVoyelle(const QString& l) { return QStringLiteral("AEIOUY").contains(l); }

// Three helpers cover most rules: seules where a cell can be judged alone, comptes where the
// number of times a character is written matters, and mêmeCompteSaufRéponse where the common count
// itself is free. Riddles 9 and 15 need the order of the whole grid and have their own functions.
INSTANTIATE_TEST_SUITE_P(
    Règles, RèglesIntrus,
    testing::Values(
        CasIntrus{1, seules([](const Case& c, int) { return c.couleur != 10; })},
        CasIntrus{2, seules([](const Case&, int k) { return k == 3; })},
        CasIntrus{3, seules([](const Case&, int k) { return k == 2; })},
        CasIntrus{4, seules([](const Case&, int k) { return k == 7; })},
        CasIntrus{5, seules([](const Case& c, int) { return c.lettre == c.lettre.toLower(); })},
        CasIntrus{6, comptes([](const QString&) { return 1; })},
        CasIntrus{7, comptes([](const QString&) { return 1; })},
        CasIntrus{8, seules([](const Case& c, int) { return c.lettre != "A"; })},
        CasIntrus{9, [](const std::vector<Case>& cases, const ÉpreuveIntrus& e) {
                 // One string takes every letter in reading order, the other leaves out the
                 // answer. Only the second may be in alphabetical order: in A B G C D, taking away
                 // G restores it.
                 QString suite, sans;
                 for (const Case& c : cases) {
                   suite += c.lettre;
                   if (c.lettre != e.fiche.RépAttendue)
                     sans += c.lettre;
                 }
                 EXPECT_FALSE(std::is_sorted(suite.begin(), suite.end()));
                 EXPECT_TRUE(std::is_sorted(sans.begin(), sans.end()));
               }},
        CasIntrus{10, seules([](const Case& c, int) { return estVoyelle(c.lettre); })},
        CasIntrus{11, seules([](const Case& c, int) { return initiale(c.couleur) != c.lettre; })},
        CasIntrus{12, seules([](const Case& c, int) { return initiale(c.couleur) != c.lettre; })},
        CasIntrus{13, seules([](const Case& c, int) { return initiale(c.couleur) == c.lettre; })},
        CasIntrus{14, seules([](const Case& c, int) { return initiale(c.couleur) == c.lettre; })},
        CasIntrus{15, [](const std::vector<Case>& cases, const ÉpreuveIntrus& e) {
                 // Each row of four cells is written in one colour and spells its name; the colour
                 // is taken from the first cell of the row.
                 static const std::map<int, QString> noms{
                     {10, "VERT"}, {11, "BLEU"}, {14, "JAUNE"}, {8, "GRIS"}};
                 for (int ligne = 0; ligne < 4; ++ligne) {
                   QString mot;
                   for (int c = 0; c < 4; ++c)
                     mot += cases[4 * ligne + c].lettre;
                   // A colour outside the four named ones makes at() throw, which fails the test.
                   const QString nom = noms.at(cases[4 * ligne].couleur);
                   // JAUNE has five letters for four cells, so its row is the one that cannot
                   // match. It reads JAUN, and the answer E completes it.
                   EXPECT_EQ(mot == nom, nom != "JAUNE");
                   if (nom == "JAUNE") {
                     EXPECT_EQ(mot + e.fiche.RépAttendue, nom);
                   }
                 }
               }},
        CasIntrus{16, comptes([](const QString& l) { return l.toInt(); })},
        CasIntrus{17, comptes([](const QString& l) { return l.toInt(); })},
        CasIntrus{18, comptes([](const QString& l) { return l.toInt(); })},
        CasIntrus{19, comptes([](const QString& l) { return l.toInt() + 1; })},
        CasIntrus{20, comptes([](const QString& l) { return l.toInt() - 1; })},
        CasIntrus{21, mêmeCompteSaufRéponse}, CasIntrus{22, mêmeCompteSaufRéponse},
        CasIntrus{23, mêmeCompteSaufRéponse}, CasIntrus{24, mêmeCompteSaufRéponse},
        CasIntrus{25, comptes([](const QString& l) {
                 // The position in the string gives the count: U once, D twice, up to C five
                 // times. A letter not in the string gives -1 + 1 = 0, a count it cannot have, so
                 // only the answer may be such a letter.
                 return int(QStringLiteral("UDTQC").indexOf(l)) + 1;   // un, deux, trois, ...
               })}),
    testing_support::ParamName());

TEST(DonnéesIntrus, TwentyFiveRiddlesWhoseTextsFollowTheModel) {
  ASSERT_EQ(épreuvesIntrus().size(), 25u);
  for (size_t i = 0; i < 25; ++i) {
    SCOPED_TRACE(i + 1);
    const ÉpreuveIntrus& e = épreuvesIntrus()[i];
    vérifieTextes(e.fiche, false);
    EXPECT_TRUE(e.fiche.TexteTrouvé.startsWith(QString::fromUtf8("Tu as compris qu'il fallait cliquer sur")));
    EXPECT_TRUE(e.fiche.TexteSecours.startsWith(QStringLiteral("Clique sur")));
    EXPECT_TRUE(e.fiche.TexteSecours.endsWith(QString::fromUtf8("J'espère que tu comprendras pourquoi.")));
    // Only riddles 2 to 4, at indexes 1 to 3, have a special lettering; both its absence elsewhere
    // and its presence there are checked.
    EXPECT_EQ(e.style != StyleIntrus::Aucun, i >= 1 && i <= 3);
  }
  // The same three riddles turn on how a letter is written, so they share their first two hints.
  for (int i : {1, 2, 3}) {
    EXPECT_EQ(épreuvesIntrus()[i].fiche.Piste1, "Regarde bien les lettres.");
    EXPECT_EQ(épreuvesIntrus()[i].fiche.Piste2,
              QString::fromUtf8("Il me semble qu'une lettre est écrite d'une façon différente de celle des autres."));
  }
}

} // namespace
