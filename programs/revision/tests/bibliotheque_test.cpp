// The library's French revisions, one per school level, as they ship: each
// line reads and is written back the same by the line module, each expected
// answer stands where its item says, every player opens its exercise and,
// answered with the expected answers, ends it with every answer right; the
// texts of the questions hold a text for every question that shows one,
// everything is spelt right, and the demonstration class holds the CM1 one.
#include "editeur.h"
#include "joueur_fixture.h"
#include "lignes.h"
#include "reponses_attendues.h"
#include "routines.h"
#include "textesqst.h"

#include "paramname.h"
#include "spelling.h"

#include <QDir>

#include <algorithm>
#include <set>

namespace revision::test {
namespace {

// The path ends with a slash, so the tests append a level's folder straight to it.
const QString kBibliothèque = QString::fromUtf8(SUITE_DIR "/Bibliothèque de révisions/");

struct Niveau {
  const char* nom;
  // A line of another kind fails EachLineReadsAndIsWrittenBackTheSame for that level, even when
  // the line module can read it.
  std::set<int> types;   // the kinds it may use
};
// Lets GoogleTest show a level as "CM1" in its messages rather than as the bytes of the struct.
void PrintTo(const Niveau& n, std::ostream* os) { *os << n.nom; }

const std::set<int> kTousLesTypes{1, 2, 3, 4, 6, 7, 13, 14, 15, 17};
const Niveau kNiveaux[] = {{"CP", {1, 3, 7, 15}},
                           {"CE1", kTousLesTypes},
                           {"CE2", kTousLesTypes},
                           {"CM1", kTousLesTypes},
                           {"CM2", kTousLesTypes}};

// The words each word-class exercise asks for, as a teacher reads them.
const QMap<QString, QStringList> kMotsChoisis{
    {QStringLiteral("Le chat boit du lait."), {"chat", "lait."}},
    {QString::fromUtf8("Tom court et Léa saute."), {"court", "saute."}},
    {QString::fromUtf8("La maîtresse lit une histoire aux enfants."), {QString::fromUtf8("maîtresse"), "histoire", "enfants."}},
    {QString::fromUtf8("Pendant les vacances, nous visitons un château et nous mangeons une glace."),
     {"visitons", "mangeons"}},
};

// Gives bare file names in name order, without the folder. A missing folder gives an empty list
// and no error, which is why SetUp asserts that the revision is in it.
QStringList fichiersDe(const QString& dossier, const QString& filtre) {
  return QDir(dossier).entryList({filtre}, QDir::Files, QDir::Name);
}

class BibliothequeTest : public JoueurTest, public testing::WithParamInterface<Niveau> {
protected:
  // Brings a level's files into the test's own folder and loads its revision, so each test starts
  // with the lines already in état().Parties. The files must be there before ChargeRévision runs.
  void SetUp() override {
    JoueurTest::SetUp();
    const QString dossier = kBibliothèque + QString::fromUtf8(GetParam().nom);
    // Whatever the level, the files go to the CM1 class folder of the test. QFile::copy doesn't
    // overwrite: a file of the same name already there makes it return false and stops the set-up.
    for (const QString& f : fichiersDe(dossier, QStringLiteral("*")))
      ASSERT_TRUE(QFile::copy(dossier + u'/' + f, path(QString::fromUtf8("résultats/CM1/") + f)));
    const QString français = QString::fromUtf8("Français ") + QString::fromUtf8(GetParam().nom);
    ASSERT_TRUE(fichiersDe(dossier, QStringLiteral("*.rvt")).contains(français + ".rvt"));
    rtx_ = fichiersDe(dossier, QStringLiteral("*.rtx"));
    // The revision goes by its name without ".rvt", and the name must be set before the load.
    état().RévEnCours = français;
    ChargeRévision();
  }
  // The first entry isn't an exercise and is skipped, as the first line of the .rvt file is in
  // EachKindWorkedInsideATextComesAtLeastTwice.
  QStringList parties() const { return état().Parties.mid(1); }
  // File names with their extension, as fichiersDe gives them; the kind 17 check therefore adds
  // ".rtx" to the name its line holds.
  QStringList rtx_;
};

TEST_P(BibliothequeTest, EachLineReadsAndIsWrittenBackTheSame) {
  // Asserted before the loop, since a loop over no line would check nothing and pass.
  ASSERT_GE(parties().size(), 6);
  ASSERT_LE(parties().size(), 10);
  for (const QString& ligne : parties()) {
    const int type = TypeDeLigne(ligne);
    EXPECT_TRUE(GetParam().types.count(type)) << ligne.toStdString();
    // Stays empty for a kind the switch doesn't know, so the comparison after the switch fails
    // too. A new kind needs its case here, in the next test and in kTousLesTypes.
    QString relue;
    switch (type) {
    case 1: relue = LigneExercice1::lis(ligne).écris(); break;
    case 2: relue = LigneExercice2::lis(ligne).écris(); break;
    case 3: relue = LigneExercice3::lis(ligne).écris(); break;
    case 4: relue = LigneExercice4::lis(ligne).écris(); break;
    case 6: relue = LigneExercice6::lis(ligne).écris(); break;
    case 7: relue = LigneExercice7::lis(ligne).écris(); break;
    case 13: relue = LigneExercice13::lis(ligne).écris(); break;
    case 14: relue = LigneExercice14::lis(ligne).écris(); break;
    case 15: relue = LigneExercice15::lis(ligne).écris(); break;
    case 17: relue = LigneExercice17::lis(ligne).écris(); break;
    default: break;
    }
    EXPECT_EQ(relue, ligne);
  }
}

// Each position, rank and count points at what its exercise expects.
TEST_P(BibliothequeTest, EveryAnswerStandsWhereItsItemSays) {
  for (const QString& ligne : parties()) {
    SCOPED_TRACE(ligne.toStdString());
    switch (TypeDeLigne(ligne)) {
    case 1: {
      const LigneExercice1 l = LigneExercice1::lis(ligne);
      // QString's own order goes by character code, not by the French alphabet: "école" would come
      // after "zoo". Words given to this exercise must have the same order both ways.
      QStringList triés = l.entrées;
      std::sort(triés.begin(), triés.end());
      EXPECT_EQ(l.attendus, triés);
      break;
    }
    case 2: {
      const LigneExercice2 l = LigneExercice2::lis(ligne);
      // A line without a group would skip the loop and pass unchecked.
      ASSERT_FALSE(l.groupes.isEmpty());
      // Here a position counts from 0 and goes to mid() as it is, whereas kinds 7, 14 and 15 count
      // from 1.
      for (const LigneExercice2::Groupe& g : l.groupes)
        EXPECT_EQ(l.texte.mid(g.position, g.mots.size()), g.mots);
      break;
    }
    case 3: {
      const LigneExercice3 l = LigneExercice3::lis(ligne);
      const QStringList mots = MotsDuTexteNM(l.phrase);
      QStringList choisis;
      // value() gives an empty string for a rank outside the sentence, so a wrong rank shows up as
      // a failed comparison instead of stopping the program.
      for (const int16_t r : l.rangs)
        choisis << mots.value(r);
      // The sentence itself is the key: changing one in a revision means changing kMotsChoisis as
      // well. Words keep their full stop, as in "lait.".
      EXPECT_EQ(choisis, kMotsChoisis.value(l.phrase));
      break;
    }
    case 4: {
      const LigneExercice4 l = LigneExercice4::lis(ligne);
      const QStringList morceaux = l.texte.split(QStringLiteral("..."));
      // Two gaps cut the text into three pieces: "Il mang... et boi..." gives "Il mang", " et boi"
      // and an empty one. Piece k must then end with the start of word k, and this assertion keeps
      // morceaux[k] within the list.
      ASSERT_EQ(morceaux.size(), l.trous.size() + 1);
      for (qsizetype k = 0; k < l.trous.size(); ++k)
        EXPECT_TRUE(morceaux[k].endsWith(l.trous[k].début)) << l.trous[k].début.toStdString();
      break;
    }
    case 6: {
      const LigneExercice6 l = LigneExercice6::lis(ligne);
      // Each run of stars is one gap, as long as its answer: "** ***" gives 2 and 3. Two gaps with
      // nothing between them would count as one and fail.
      static const QRegularExpression kTrous(QStringLiteral("\\*+"));
      QList<qsizetype> longueurs;
      for (const QRegularExpressionMatch& m : kTrous.globalMatch(l.texte))
        longueurs << m.capturedLength();
      QList<qsizetype> attendues;
      for (const QString& r : l.réponses) {
        attendues << r.size();
        EXPECT_TRUE(l.choix.contains(r));
      }
      EXPECT_EQ(longueurs, attendues);
      break;
    }
    case 7: {
      const LigneExercice7 l = LigneExercice7::lis(ligne);
      ASSERT_FALSE(l.mots.isEmpty());
      // Positions count from 1, so a word at the very start has position 1 and is read with
      // mid(0).
      for (const LigneExercice7::Mot& m : l.mots)
        EXPECT_EQ(l.texte.mid(m.position - 1, m.mot.size()), m.mot);
      break;
    }
    case 13: {
      const LigneExercice13 l = LigneExercice13::lis(ligne);
      // Each opening parenthesis in the text marks one replacement, so the text can't hold one for
      // any other purpose.
      EXPECT_EQ(l.texte.count(u'('), l.remplacements.size());
      EXPECT_FALSE(l.remplacements.contains(QString()));
      break;
    }
    case 14: {
      const LigneExercice14 l = LigneExercice14::lis(ligne);
      for (const LigneExercice14::Elément& el : l.éléments) {
        EXPECT_EQ(l.texte.mid(el.position - 1, el.texte.size()), el.texte);
        EXPECT_TRUE(l.catégories.contains(el.catégorie)) << el.catégorie.toStdString();
      }
      break;
    }
    case 15: {
      const LigneExercice15 l = LigneExercice15::lis(ligne);
      ASSERT_FALSE(l.sélections.isEmpty());
      for (const LigneExercice15::Sélection& s : l.sélections)
        EXPECT_EQ(l.phrase.mid(s.position - 1, s.texte.size()), s.texte);
      break;
    }
    case 17: {
      const LigneExercice17 l = LigneExercice17::lis(ligne);
      EXPECT_TRUE(rtx_.contains(l.fichier + QStringLiteral(".rtx"))) << l.fichier.toStdString();
      const FichierTexteQST f = FichierTexteQST::lis(l.fichier);
      // A missing first text becomes an empty one, which then fails on its count of 0 words.
      const QString texte = f.texte(1).value_or(QString());
      // Only spaces part the words: two in a row add nothing, and words parted by a line break
      // alone count as one.
      const qsizetype mots = texte.split(u' ', Qt::SkipEmptyParts).size();
      EXPECT_GE(mots, 120);
      EXPECT_LE(mots, 250);
      // The texts are numbered from 1 and the questions from 0, hence q for the one and q - 1 for
      // the other.
      for (int q = 1; q <= l.questions.size(); ++q) {
        const LigneExercice17::Question& question = l.questions[q - 1];
        // Questions of modes 1 to 3 must each have their own copy of the first text; an absent
        // copy isn't equal to it and fails. Mode 4 looks for its answer in the loose list instead.
        if (question.mode < 4)
          EXPECT_EQ(f.texte(q), texte) << q;
        if (question.mode == 1)
          EXPECT_EQ(texte.mid(question.index, question.attendu.size()), question.attendu);
        if (question.mode == 4)
          EXPECT_TRUE(l.vrac.contains(question.attendu));
      }
      break;
    }
    default: ADD_FAILURE();
    }
  }
}

TEST_P(BibliothequeTest, PlayedWithItsAnswersEveryExerciseEndsWithEveryAnswerRight) {
  for (const QString& ligne : parties()) {
    // Forgets the messages of the exercise before, so that they aren't taken for this one's.
    boxes().clearShown();
    joueSansFaute(ligne);
  }
  // The two totals run over the whole revision, so they are compared once, after the last
  // exercise.
  EXPECT_EQ(état().BonnesRépRév, état().NbRépRév);
}

// What the pupil reads of an exercise: the text with its gaps filled where
// the line cuts words into a start and an ending.
QStringList textesÀLire(const QString& ligne) {
  switch (TypeDeLigne(ligne)) {
  case 4: {
    const LigneExercice4 l = LigneExercice4::lis(ligne);
    QString texte = l.texte;
    // Each ending takes the place of the first "..." still left, so the gaps fill from left to
    // right: "mang..." with "e" becomes "mange". The endings must come in the order of the gaps.
    for (const LigneExercice4::Trou& t : l.trous)
      texte.replace(texte.indexOf(QStringLiteral("...")), 3, t.terminaison);
    return {texte};
  }
  case 6: {
    const LigneExercice6 l = LigneExercice6::lis(ligne);
    QString texte = l.texte;
    // Looks for the first run with room for the answer. That is the right gap only because the
    // runs and answers have the same lengths in the same order, which
    // EveryAnswerStandsWhereItsItemSays checks.
    for (const QString& r : l.réponses)
      texte.replace(texte.indexOf(QString(r.size(), u'*')), r.size(), r);
    return QStringList{texte} + l.choix;
  }
  default: return champs(ligne);
  }
}

TEST_P(BibliothequeTest, ItsTextsAreSpeltRight) {
  // Without a dictionary the test is reported as skipped, not as passed.
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "no French dictionary";
  QStringList textes;
  for (const QString& ligne : parties())
    textes << textesÀLire(ligne);
  for (const QString& f : rtx_)
    textes << LitLignes(path(QString::fromUtf8("résultats/CM1/") + f));
  // The list holds first names and marks that aren't dictionary words. Comparing with an empty
  // list makes a failure print the misspelt words themselves.
  EXPECT_EQ(testing_support::misspeltFrenchWords(
                textes, {"Léa", "Tom", "Léo", "Zoé", "Paul", "Lucas", "Emma", "Noémie", "QUESTION1", "QUESTION2",
                         "QUESTION3", "QUESTION4", "RIEN", "C.C.T", "Q.C.M."}),
            QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Niveaux, BibliothequeTest, testing::ValuesIn(kNiveaux), testing_support::ParamName());

// Over the five, every kind worked inside a text is played at least twice.
TEST(BibliothequeDeRevisions, EachKindWorkedInsideATextComesAtLeastTwice) {
  // Read straight from the library, without the fixture, because the count runs over the five
  // levels together.
  QMap<int, int> fois;
  for (const Niveau& n : kNiveaux) {
    const QString chemin = kBibliothèque + QString::fromUtf8(n.nom) + QString::fromUtf8("/Français ") +
                           QString::fromUtf8(n.nom) + QStringLiteral(".rvt");
    for (const QString& ligne : LitLignes(chemin).mid(1))
      ++fois[TypeDeLigne(ligne)];
  }
  // Kinds 1, 2 and 3 are left out. A kind that doesn't come at all has no entry, and value() then
  // gives 0.
  for (const int type : {4, 6, 7, 13, 14, 15, 17})
    EXPECT_GE(fois.value(type), 2) << type;
}

// LEA finds the CM1 revision and its text in her class from the first start.
TEST(BibliothequeDeRevisions, TheDemonstrationClassHoldsTheCm1RevisionAndItsTexts) {
  const QString bibliothèque = kBibliothèque + QStringLiteral("CM1/");
  const QString classe = QString::fromUtf8(SUITE_DIR "/résultats/CM1/");
  // Goes from the library to the class: other files in the class folder don't matter. The files
  // are opened without text mode, so even a difference in line ends fails.
  for (const QString& f : fichiersDe(bibliothèque, QStringLiteral("*"))) {
    QFile a(bibliothèque + f), b(classe + f);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << f.toStdString();
    EXPECT_EQ(a.readAll(), b.readAll()) << f.toStdString();
  }
}

} // namespace
} // namespace revision::test
