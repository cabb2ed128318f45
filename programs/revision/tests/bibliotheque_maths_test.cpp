// The demonstration revision "EssaiDeTout" with its text "Lafoudr.rtx" and
// the library's "Mathématiques" revisions, as the suite ships them: every
// line reads and writes back unchanged, every result follows from its item
// (recomputed here), every template passes the editor's check, every
// position and cell number points at what the line says, every player
// answered with the expected answers ends with every answer right, and
// every text is spelt right.
#include "calcul.h"
#include "donnees_fixture.h"
#include "joueur_fixture.h"
#include "lignes.h"
#include "nomrevision.h"
#include "reponses_attendues.h"
#include "routines.h"
#include "textesqst.h"

#include "formaudit.h"
#include "paramname.h"
#include "spelling.h"

#include "platform/screen.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

namespace revision::test {
namespace {

// Checks each revision listed in kLivrées with the same set of tests, without playing it in the
// suite folder itself. SetUp copies the file and the texts beside it into the test folder as
// "Livrée", loads it with ChargeRévision and keeps its exercise lines in lignes_. The tests then
// read those lines through the LigneExercice types, recompute results and positions, and open the
// matching players on them. lisEnLettres serves the questions that ask for a number in digits. The
// last two tests take no parameter: one compares the demo class with the library, the other tries
// lisEnLettres itself.
struct Livrée {
  const char* nom;     // for the test's name
  const char* chemin;  // in the suite folder
};
// GoogleTest calls this to show the parameter in a failure; without it the struct would be printed
// as raw bytes.
void PrintTo(const Livrée& l, std::ostream* os) { *os << l.chemin; }

// The names do more than label: "EssaiDeTout" and the prefix "Maths" choose which expectations
// apply, and "/CP/" or "/CE1/" in the path marks the lower levels. Each name must be unique and
// made of plain letters and digits, as it becomes part of a test name.
const Livrée kLivrées[] = {
    {"EssaiDeTout", "EssaiDeTout.rvt"},
    {"MathsCP", "Bibliothèque de révisions/CP/Mathématiques.rvt"},
    {"MathsCE1", "Bibliothèque de révisions/CE1/Mathématiques.rvt"},
    {"MathsCE2", "Bibliothèque de révisions/CE2/Mathématiques.rvt"},
    {"MathsCM1", "Bibliothèque de révisions/CM1/Mathématiques.rvt"},
    {"MathsCM2", "Bibliothèque de révisions/CM2/Mathématiques.rvt"},
    {"MathsClasseDemo", "résultats/CM1/Mathématiques.rvt"},
    {"ToutCP", "Bibliothèque de révisions/CP/Questions de tout.rvt"},
    {"ToutCE1", "Bibliothèque de révisions/CE1/Questions de tout.rvt"},
    {"ToutCE2", "Bibliothèque de révisions/CE2/Questions de tout.rvt"},
    {"ToutCM1", "Bibliothèque de révisions/CM1/Questions de tout.rvt"},
    {"ToutCM2", "Bibliothèque de révisions/CM2/Questions de tout.rvt"},
    {"ToutClasseDemo", "résultats/CM1/Questions de tout.rvt"},
};

// SUITE_DIR is joined to the slash at compile time. The path is decoded as UTF-8 because folder
// and file names carry accents.
QString livrée(const char* chemin) { return QStringLiteral(SUITE_DIR "/") + QString::fromUtf8(chemin); }

// A whole number written in French words, read back: "deux cent un mille
// trois cents" is 201300. Unknown words make it -1.
long long lisEnLettres(const QString& mots) {
  // Missing numbers come from adding parts: "dix-sept" is 10 + 7, "soixante et onze" 60 + 11.
  // "vingts" is left out on purpose of the sum, since it counts only after "quatre".
  static const QMap<QString, int> kValeurs{
      {"zéro", 0},     {"un", 1},        {"deux", 2},      {"trois", 3},     {"quatre", 4},
      {"cinq", 5},     {"six", 6},       {"sept", 7},      {"huit", 8},      {"neuf", 9},
      {"dix", 10},     {"onze", 11},     {"douze", 12},    {"treize", 13},   {"quatorze", 14},
      {"quinze", 15},  {"seize", 16},    {"vingt", 20},    {"trente", 30},   {"quarante", 40},
      {"cinquante", 50}, {"soixante", 60}};
  // groupe gathers the part below a thousand and total keeps the thousands already closed. "deux
  // cent un mille trois cents" takes groupe through 2, 200 and 201; "mille" moves 201000 to total,
  // and "trois cents" leaves 300 to add at the end.
  long long total = 0, groupe = 0;
  // Value of the previous word, or -1 when it has none, as after "cent" or "mille".
  int dernier = -1;
  for (const QString& mot : mots.split(QRegularExpression(QStringLiteral("[ -]")), Qt::SkipEmptyParts)) {
    // "et" adds nothing and leaves dernier as it was.
    if (mot == QStringLiteral("et"))
      continue;
    if (mot == QStringLiteral("cent") || mot == QStringLiteral("cents")) {
      // Multiplies what precedes it, an empty group counting as 1, so "cent" alone is 100.
      groupe = (groupe == 0 ? 1 : groupe) * 100;
    } else if (mot == QStringLiteral("mille")) {
      // The same rule makes "mille" alone 1000. The group restarts at 0 so that the hundreds that
      // follow are not mixed with the thousands.
      total += (groupe == 0 ? 1 : groupe) * 1000;
      groupe = 0;
    } else if ((mot == QStringLiteral("vingt") || mot == QStringLiteral("vingts")) && dernier == 4) {
      // The 4 of "quatre" is already in the group, so only 76 is added. The test looks at the last
      // word, not at groupe: in "quatre cent quatre-vingt" the group is 404 at this point and
      // becomes 480.
      groupe += 80 - 4;
    } else if (kValeurs.contains(mot)) {
      groupe += kValeurs.value(mot);
    } else {
      // One unknown word refuses the whole text, so "cent chats" is -1 and not 100.
      return -1;
    }
    dernier = kValeurs.value(mot, -1);
  }
  return total + groupe;
}

class BibliothequeMathsTest : public JoueurTest, public testing::WithParamInterface<Livrée> {
protected:
  // Works on a copy with a fixed name, so one RévEnCours serves every revision of the list.
  void SetUp() override {
    JoueurTest::SetUp();
    ASSERT_TRUE(QFile::exists(livrée(GetParam().chemin))) << GetParam().chemin;
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(path("résultats/CM1/Livrée.rvt"));
    ASSERT_TRUE(QFile::copy(livrée(GetParam().chemin), path("résultats/CM1/Livrée.rvt")));
    // The texts of its questions on a text lie beside it.
    const QFileInfo rvt(livrée(GetParam().chemin));
    for (const QFileInfo& rtx : rvt.dir().entryInfoList({QStringLiteral("*.rtx")}, QDir::Files))
      QFile::copy(rtx.filePath(), path("résultats/CM1/") + rtx.fileName());
    // The name must be set before ChargeRévision, which takes no argument.
    état().RévEnCours = QStringLiteral("Livrée");
    ChargeRévision();
    // The first entry of Parties is not an exercise line; without it lignes_[0] is the first
    // exercise.
    lignes_ = état().Parties.mid(1);
  }
  bool estEssai() const { return QByteArray(GetParam().nom) == "EssaiDeTout"; }
  bool estMaths() const { return QByteArray(GetParam().nom).startsWith("Maths"); }
  // The slashes keep the match to whole folder names. The demo class lies under CM1 and so counts
  // among the upper levels.
  bool petitNiveau() const {
    return QByteArray(GetParam().chemin).contains("/CP/") || QByteArray(GetParam().chemin).contains("/CE1/");
  }
  // Keeps the order of the revision and its repeated kinds, both of which the expectations
  // compare.
  QList<int16_t> types() const {
    QList<int16_t> t;
    for (const QString& l : lignes_)
      t << TypeDeLigne(l);
    return t;
  }
  QStringList lignes_;
};

TEST_P(BibliothequeMathsTest, HoldsTheKindsOfItsRevision) {
  if (estEssai()) {
    // The demonstration revision holds the kinds 1 to 17, once each and in order.
    QList<int16_t> attendus;
    for (int16_t k = 1; k <= 17; ++k)
      attendus << k;
    EXPECT_EQ(types(), attendus);
    return;
  }
  if (!estMaths()) {
    // The lower levels end with a second exercise of kind 11 where the others have a text with
    // questions, kind 17.
    EXPECT_EQ(types(), (QList<int16_t>{9, 10, 11, 12, 16, int16_t(petitNiveau() ? 11 : 17)}));
    return;
  }
  // Kind 5 comes twice: first with its operations written out, then as a template.
  EXPECT_EQ(types(), (QList<int16_t>{1, 5, 5, 8, 9, 11, 12, 16}));
  QList<bool> modèles;
  for (const QString& l : lignes_)
    if (TypeDeLigne(l) == 5)
      modèles << LigneExercice5::lis(l).estModèle();
  EXPECT_EQ(modèles, (QList<bool>{false, true}));
}

TEST_P(BibliothequeMathsTest, ItsNameIsOneATeacherCouldHaveTyped) {
  // completeBaseName drops the ".rvt", so the name is checked as it would be typed.
  const NomProposé nom = NomDeRévision(QFileInfo(livrée(GetParam().chemin)).completeBaseName(), {});
  EXPECT_TRUE(nom.accepté()) << nom.refus.toStdString();
}

TEST_P(BibliothequeMathsTest, EveryLineReadsAndWritesBackUnchanged) {
  for (const QString& l : lignes_) {
    // Stays empty when the kind is unknown or the line is refused, so the comparison below fails
    // and shows the line instead of ending the test with an exception.
    QString relue;
    try {
      switch (TypeDeLigne(l)) {
      case 1: relue = LigneExercice1::lis(l).écris(); break;
      case 2: relue = LigneExercice2::lis(l).écris(); break;
      case 3: relue = LigneExercice3::lis(l).écris(); break;
      case 4: relue = LigneExercice4::lis(l).écris(); break;
      case 5: relue = LigneExercice5::lis(l).écris(); break;
      case 6: relue = LigneExercice6::lis(l).écris(); break;
      case 7: relue = LigneExercice7::lis(l).écris(); break;
      case 8: relue = LigneExercice8::lis(l).écris(); break;
      case 9: relue = LigneExercice9::lis(l).écris(); break;
      case 10: relue = LigneExercice10::lis(l).écris(); break;
      case 11: relue = LigneExercice11::lis(l).écris(); break;
      case 12: relue = LigneExercice12::lis(l).écris(); break;
      case 13: relue = LigneExercice13::lis(l).écris(); break;
      case 14: relue = LigneExercice14::lis(l).écris(); break;
      case 15: relue = LigneExercice15::lis(l).écris(); break;
      case 16: relue = LigneExercice16::lis(l).écris(); break;
      case 17: relue = LigneExercice17::lis(l).écris(); break;
      default: break;
      }
    } catch (const LigneInvalide&) {
    }
    EXPECT_EQ(relue, l);
  }
}

TEST_P(BibliothequeMathsTest, EveryResultFollowsFromItsItem) {
  // What the kind-9 exercises ask, by their type.
  const QMap<QString, std::function<double(double)>> kOpérations{
      {"Le double", [](double n) { return 2 * n; }},
      {"La moitié", [](double n) { return n / 2; }},
      {"Le triple", [](double n) { return 3 * n; }},
      {"Multiplier par 10", [](double n) { return 10 * n; }},
      {"Diviser par 10", [](double n) { return n / 10; }}};
  for (const QString& l : lignes_) {
    SCOPED_TRACE(l.toStdString());
    switch (TypeDeLigne(l)) {
    case 1: {
      const LigneExercice1 e = LigneExercice1::lis(l);
      const QStringList triés = entréesTriées(e);
      // The expected answers must be the entries in sorted order. Two equal entries would leave
      // that order open, hence the check through a set, which drops duplicates.
      EXPECT_EQ(e.attendus, triés);
      EXPECT_EQ(QSet<QString>(triés.begin(), triés.end()).size(), triés.size());
      break;
    }
    case 5: {
      const LigneExercice5 e = LigneExercice5::lis(l);
      // A template is tried through its examples. Operations written out in the line are
      // recomputed one by one below, and a line without any simply skips that loop.
      if (e.estModèle()) {
        const ExemplesCalcul ex = ExemplesModèle(e.modèle);
        EXPECT_TRUE(ex.accepté) << ex.message.toStdString();
      }
      for (const LigneExercice5::Opération& o : e.opérations) {
        const Calcul c = CalculeOpération(o.opération);
        EXPECT_EQ(c.issue, Calcul::Accepté) << o.opération.toStdString();
        EXPECT_EQ(c.résultat, o.résultat) << o.opération.toStdString();
      }
      break;
    }
    case 8:
      for (const LigneExercice8::Encadrement& s : LigneExercice8::lis(l).séries) {
        // Both comparisons are strict: a bound is not itself a possible answer.
        EXPECT_LT(nombre(s.minimum), nombre(s.possible));
        EXPECT_LT(nombre(s.possible), nombre(s.maximum));
        // The player reads no decimal comma: whole numbers only.
        for (const QString& n : {s.minimum, s.maximum, s.possible})
          EXPECT_EQ(n, QString::number(qint64(nombre(n))));
      }
      break;
    case 9: {
      const LigneExercice9 e = LigneExercice9::lis(l);
      for (const LigneExercice9::Donnée& d : e.données) {
        // The plural is built by rule, "un chat" giving "des chats", so only nouns with a regular
        // plural in "s" pass. In a mathematics revision a type with neither this rule nor one in
        // kOpérations fails, so a new type cannot go unchecked; elsewhere its fields need only be
        // filled.
        if (e.typeExercice == QStringLiteral("Le pluriel"))
          EXPECT_EQ(d.réponse, QString(d.donnée).replace(QStringLiteral("un "), QStringLiteral("des ")) + u's');
        else if (kOpérations.contains(e.typeExercice))
          EXPECT_DOUBLE_EQ(nombre(d.réponse), kOpérations.value(e.typeExercice)(nombre(d.donnée)));
        else if (estMaths())
          ADD_FAILURE() << e.typeExercice.toStdString();
        else
          EXPECT_FALSE(d.réponse.isEmpty() || d.donnée.isEmpty());
      }
      break;
    }
    case 11: {
      const LigneExercice11 e = LigneExercice11::lis(l);
      // Each number category's rule; an intruder fits none. An item stands
      // in one category only and is never an intruder.
      const auto dans = [](const QString& catégorie, const QString& élément) {
        // Reads the rule from the category's name: "multiples de 5" accepts 35, and "plus petits
        // que 50" accepts 49 but not 50.
        static const QRegularExpression règle(QStringLiteral("^(multiples de|plus petits que|plus grands que) (\\d+)$"));
        const QRegularExpressionMatch m = règle.match(catégorie);
        bool chiffres = false;
        // An item that is not a whole number fits no rule, so in categories of words this function
        // gives false and only the comparisons of lists decide.
        const int n = élément.toInt(&chiffres);
        if (!m.hasMatch() || !chiffres)
          return false;
        const int borne = m.captured(2).toInt();
        if (m.captured(1) == QStringLiteral("multiples de"))
          return n % borne == 0;
        return m.captured(1) == QStringLiteral("plus petits que") ? n < borne : n > borne;
      };
      for (const LigneExercice11::Catégorie& c : e.catégories)
        for (const QString& él : c.éléments) {
          // Only mathematics categories must be described by a rule; the others may sort words.
          if (estMaths()) {
            EXPECT_TRUE(dans(c.nom, él)) << él.toStdString();
          }
          EXPECT_FALSE(e.intrus.contains(él)) << él.toStdString();
          for (const LigneExercice11::Catégorie& autre : e.catégories)
            if (autre.nom != c.nom) {
              EXPECT_FALSE(dans(autre.nom, él)) << él.toStdString();
              EXPECT_FALSE(autre.éléments.contains(él)) << él.toStdString();
            }
        }
      for (const QString& intrus : e.intrus)
        for (const LigneExercice11::Catégorie& c : e.catégories)
          EXPECT_FALSE(dans(c.nom, intrus)) << intrus.toStdString();
      break;
    }
    case 12:
      for (const LigneExercice12::Question& q : LigneExercice12::lis(l).questions) {
        const QString enChiffres = QStringLiteral("Écris en chiffres : ");
        if (q.question.startsWith(enChiffres)) {
          // The digits run together and, from 1000 on, in groups of three
          // as the class writes them: "12500" and "12 500".
          const long long n = lisEnLettres(q.question.mid(enChiffres.size()));
          // The blanks are inserted from the right, three digits at a time. "12500" gets one at
          // place 2 and becomes "12 500"; the test k > 0 keeps "201300" from getting one in front.
          QString groupés = QString::number(n);
          for (qsizetype k = groupés.size() - 3; k > 0; k -= 3)
            groupés.insert(k, u' ');
          // Words that lisEnLettres cannot read give -1, which comes here and fails against an
          // answer in digits.
          if (n < 1000) {
            EXPECT_EQ(q.exactitude, 0);
            EXPECT_EQ(q.réponse, QString::number(n));
          } else {
            // From 1000 on both spellings are accepted, each closed by a slash: "12500/12 500/".
            EXPECT_EQ(q.exactitude, 2);
            EXPECT_EQ(q.réponse, QString::number(n) + u'/' + groupés + u'/');
          }
        } else if (q.exactitude == 2) {
          // Other questions with a list of answers follow the same form, with a slash after each
          // and ten at most.
          EXPECT_TRUE(q.réponse.endsWith(u'/'));
          EXPECT_LE(q.réponse.count(u'/'), 10);
        }
        EXPECT_FALSE(q.réponse.isEmpty());
      }
      break;
    case 16: {
      const LigneExercice16 e = LigneExercice16::lis(l);
      // The cells are stored column after column, so the number of rows is the step from one
      // column to the next.
      const int nr = int(e.rangées.size());
      ASSERT_EQ(e.cellules.size(), e.colonnes.size() * nr);
      // Each question has one cell that answers it.
      EXPECT_EQ(QSet<QString>(e.cellules.begin(), e.cellules.end()).size(), e.cellules.size());
      static const QRegularExpression opération(QStringLiteral("^(\\S+) ([×+]) (\\S+)$"));
      static const QRegularExpression phrase(QStringLiteral("^(Le double|La moitié) de (\\d+)$"));
      for (const LigneExercice16::Question& q : e.questions) {
        // The range is checked first because the cell number is used as an index just below.
        ASSERT_GE(q.cellule, 0);
        ASSERT_LT(q.cellule, e.cellules.size());
        // With 3 rows, cell 7 stands in column 2 and row 1, both counted from 0.
        const QString colonne = e.colonnes[q.cellule / nr], rangée = e.rangées[q.cellule % nr];
        const QString cellule = e.cellules[q.cellule];
        // The argument is taken by value, so turning the decimal comma into a point leaves the
        // table's text as it is.
        const auto lu = [](QString t) { return nombre(t.replace(u',', u'.')); };
        // A question such as "Le double de 8" must point at the row "8" and the column "double",
        // whose cell then has to hold 16.
        if (const QRegularExpressionMatch m = phrase.match(q.question); m.hasMatch()) {
          EXPECT_EQ(rangée, m.captured(2));
          EXPECT_EQ(colonne, m.captured(1) == QStringLiteral("Le double") ? "double" : QString::fromUtf8("moitié"));
          EXPECT_DOUBLE_EQ(lu(cellule), m.captured(1) == QStringLiteral("Le double") ? lu(rangée) * 2 : lu(rangée) / 2);
        } else if (const QRegularExpressionMatch o = opération.match(q.question); o.hasMatch()) {
          // The sign belongs to the column's heading: row "7" and column "× 8" make the question
          // "7 × 8". Questions of neither form are checked only for their cell number.
          EXPECT_EQ(q.question, rangée + u' ' + colonne);
          const double a = lu(o.captured(1)), b = lu(o.captured(3));
          EXPECT_DOUBLE_EQ(lu(cellule), o.captured(2) == QStringLiteral("+") ? a + b : a * b);
        }
      }
      break;
    }
    default: break;
    }
  }
}

// Not every kind counts from the same start. Kind 2 and the passages of kind 17 give positions
// from 0; kinds 7, 14 and 15 count from 1, hence the "- 1" in their checks.
TEST_P(BibliothequeMathsTest, EveryPositionPointsAtItsWords) {
  for (const QString& l : lignes_) {
    SCOPED_TRACE(l.toStdString());
    switch (TypeDeLigne(l)) {
    case 2: {
      const LigneExercice2 e = LigneExercice2::lis(l);
      for (const LigneExercice2::Groupe& g : e.groupes)
        EXPECT_EQ(e.texte.mid(g.position, g.mots.size()), g.mots);
      break;
    }
    case 3: {
      // The two words are fixed because kind 3 occurs only in the demonstration revision.
      EXPECT_EQ(motsChoisis(LigneExercice3::lis(l)), (QStringList{"gris", "gros"}));
      break;
    }
    case 4: {
      const LigneExercice4 e = LigneExercice4::lis(l);
      EXPECT_EQ(e.texte.count(QStringLiteral("...")), e.trous.size());
      qsizetype depuis = 0;
      for (const LigneExercice4::Trou& t : e.trous) {
        // Each gap is looked for after the one before. In "Il mang..." the dots are at 7, so a
        // beginning "mang" must stand at 3, just before them; the 3 added afterwards steps over
        // the dots.
        depuis = e.texte.indexOf(QStringLiteral("..."), depuis);
        EXPECT_EQ(e.texte.mid(depuis - t.début.size(), t.début.size()), t.début);
        depuis += 3;
      }
      break;
    }
    case 6: {
      const LigneExercice6 e = LigneExercice6::lis(l);
      // A run of stars is one gap, and its length must be that of its answer: a word of four
      // letters needs "****".
      static const QRegularExpression trou(QStringLiteral("\\*+"));
      QList<qsizetype> longueurs;
      for (const QRegularExpressionMatch& m : trou.globalMatch(e.texte))
        longueurs << m.capturedLength();
      // Equal counts are required before the loop, which reads both lists with the same index.
      ASSERT_EQ(longueurs.size(), e.réponses.size());
      for (qsizetype i = 0; i < longueurs.size(); ++i) {
        EXPECT_EQ(longueurs[i], e.réponses[i].size());
        EXPECT_TRUE(e.choix.contains(e.réponses[i]));
      }
      break;
    }
    case 7: {
      const LigneExercice7 e = LigneExercice7::lis(l);
      for (const LigneExercice7::Mot& m : e.mots)
        EXPECT_EQ(e.texte.mid(m.position - 1, m.mot.size()), m.mot);
      break;
    }
    case 13: {
      const LigneExercice13 e = LigneExercice13::lis(l);
      // One pair of brackets for each replacement, checked by number only.
      EXPECT_EQ(e.texte.count(u')'), e.remplacements.size());
      EXPECT_EQ(e.texte.count(u'('), e.remplacements.size());
      break;
    }
    case 14: {
      const LigneExercice14 e = LigneExercice14::lis(l);
      QStringList jetons;
      int16_t n = 0;
      // An element must also be one whole token of the text, not merely stand at its position. The
      // tokens are trimmed for the comparison because one may carry a blank, as " elle" after a
      // comma.
      DécoupePhrPoncSép(e.texte, jetons, n);
      for (const LigneExercice14::Elément& él : e.éléments) {
        EXPECT_EQ(e.texte.mid(él.position - 1, él.texte.size()), él.texte);
        EXPECT_TRUE(e.catégories.contains(él.catégorie));
        EXPECT_TRUE(std::any_of(jetons.begin(), jetons.end(),
                                [&](const QString& j) { return j.trimmed() == él.texte; }));
      }
      break;
    }
    case 15: {
      const LigneExercice15 e = LigneExercice15::lis(l);
      for (const LigneExercice15::Sélection& s : e.sélections)
        EXPECT_EQ(e.phrase.mid(s.position - 1, s.texte.size()), s.texte);
      break;
    }
    case 17: {
      const LigneExercice17 e = LigneExercice17::lis(l);
      // The file is found by name among the texts that SetUp copied.
      const FichierTexteQST texte = FichierTexteQST::lis(e.fichier);
      EXPECT_GE(e.questions.size(), 4);
      EXPECT_LE(e.questions.size(), 6);
      for (qsizetype i = 0; i < e.questions.size(); ++i) {
        const LigneExercice17::Question& q = e.questions[i];
        // Texts are numbered from 1, one number for each question, while the list starts at 0.
        const std::optional<QString> t = texte.texte(int(i + 1));
        ASSERT_TRUE(t.has_value()) << i + 1;
        if (e.fichier == QStringLiteral("Lafoudr")) {
          const qsizetype mots = t->split(u' ', Qt::SkipEmptyParts).size();
          EXPECT_GE(mots, 150);
          EXPECT_LE(mots, 250);
        }
        // What is checked depends on the mode: in 1 the expected passage stands at its index, in 3
        // the expected answer is among those offered, and in 2 with tolerance 4 each accepted
        // answer occurs in the text.
        if (q.mode == 1) {
          EXPECT_EQ(t->mid(q.index, q.attendu.size()), q.attendu);
        } else if (q.mode == 3) {
          EXPECT_TRUE(q.réponses.contains(q.attendu));
        } else if (q.mode == 2 && q.tolérance == 4) {
          for (const QString& r : q.réponses)
            EXPECT_TRUE(t->contains(r)) << r.toStdString();
        }
        EXPECT_GE(q.mode, 1);
        EXPECT_LE(q.mode, 3);
      }
      break;
    }
    default: break;
    }
  }
}

// Every player opens its line and, answered with the expected answers, ends
// with every answer right.
TEST_P(BibliothequeMathsTest, PlayedWithItsAnswersEveryExerciseEndsWithEveryAnswerRight) {
  for (const QString& ligne : lignes_) {
    boxes().clearShown();
    joueSansFaute(ligne);
    // A pupil who answers right meets no message box.
    EXPECT_EQ(texts(), QStringList{}) << ligne.toStdString();
  }
  // The counts run on from line to line, so this compares the whole revision, not its last
  // exercise.
  EXPECT_EQ(état().BonnesRépRév, état().NbRépRév);
}

// On the two usual screens, late in a long revision (three-digit counts),
// every player shows its exercise and its score whole.
TEST_P(BibliothequeMathsTest, OnTheUsualScreensEveryPlayerShowsItsExerciseWhole) {
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, {1280, 1024}}) {
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    for (const QString& l : lignes_) {
      SCOPED_TRACE(QString::number(largeur).toStdString() + ' ' + l.toStdString());
      // Set again for each line, so that each player opens with the same wide score.
      état().BonnesRépRév = 141;
      état().NbRépRév = 144;
      const std::unique_ptr<Joueur> joueur = ouvreJoueur(l);
      joueur->Show();
      EXPECT_EQ(testing_support::auditFormStrictly(*joueur), testing_support::AuditFindings{});
      // Each player is closed before the next opens, and the last one before the screen is reset.
      joueur->Unload();
    }
    platform::Screen::reset();
  }
}

// Each accepted answer of a typed question is judged right, the last as well
// as the first: "12 500" as the class writes it.
TEST_P(BibliothequeMathsTest, EveryAcceptedTypedAnswerIsRight) {
  for (const QString& l : lignes_) {
    if (TypeDeLigne(l) != 12)
      continue;
    const std::unique_ptr<Joueur> joueur = ouvreJoueur(l);
    // The cast holds because only lines of kind 12 get this far.
    auto& j = static_cast<Clavier&>(*joueur);
    // The list ends with a slash, so its last section is empty and the one before it is the last
    // accepted answer: "12500/12 500/" gives "12 500". With an exactness below 2 the answer is a
    // single text and is typed as it stands.
    for (const LigneExercice12::Question& q : LigneExercice12::lis(l).questions)
      tapeEtValide(j.txtRép, q.exactitude >= 2 ? q.réponse.section(u'/', -2, -2) : q.réponse,
                   [&j](int& k) { j.txtRép_KeyPress(k); });
    EXPECT_TRUE(j.Fini()) << l.toStdString();
    EXPECT_EQ(état().FautesExo, 0) << l.toStdString();
  }
}

TEST_P(BibliothequeMathsTest, ItsTextsAreSpeltRight) {
  // Without a dictionary the test is skipped rather than failed.
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "no French dictionary";
  // The fields the pupil reads: not the kinds' fixed titles nor the text
  // file's name; a text with endings to find is checked with them found.
  QStringList textes;
  for (const QString& l : lignes_) {
    const int type = TypeDeLigne(l);
    // Kinds 1 and 9 keep their second field, which the other kinds lose with the first.
    QStringList cs = champs(l).mid(type == 1 || type == 9 ? 1 : 2);
    if (type == 4) {
      const LigneExercice4 e = LigneExercice4::lis(l);
      QString rempli = e.texte;
      // Each turn replaces the first dots still left, so the endings go in from left to right.
      for (const LigneExercice4::Trou& t : e.trous)
        rempli.replace(rempli.indexOf(QStringLiteral("...")), 3, t.terminaison);
      cs = QStringList{rempli};
    }
    if (type == 17) {
      cs.removeFirst();
      textes << FichierTexteQST::lis(LigneExercice17::lis(l).fichier).texte(1).value_or(QString());
    }
    textes << cs;
  }
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes), QStringList{});
}

// The suite runs once for each entry, and nom makes a failure readable in place of a plain index.
INSTANTIATE_TEST_SUITE_P(Livrées, BibliothequeMathsTest, testing::ValuesIn(kLivrées),
                         [](const testing::TestParamInfo<Livrée>& i) { return std::string(i.param.nom); });

// The demo class keeps its own copies, which must match the library byte for byte; a change to one
// has to be made to the other.
TEST(BibliothequeMathsClasse, TheDemoClassHoldsTheLibrarysCM1Revisions) {
  for (const char* fichier : {"Mathématiques.rvt", "Questions de tout.rvt", "Lecyclede.rtx"}) {
    QFile bibliothèque(livrée("Bibliothèque de révisions/CM1/") + QString::fromUtf8(fichier));
    QFile classe(livrée("résultats/CM1/") + QString::fromUtf8(fichier));
    ASSERT_TRUE(bibliothèque.open(QIODevice::ReadOnly)) << fichier;
    ASSERT_TRUE(classe.open(QIODevice::ReadOnly)) << fichier;
    EXPECT_EQ(bibliothèque.readAll(), classe.readAll()) << fichier;
  }
}

TEST(BibliothequeMathsClasse, NumberWordsReadBack) {
  // The cases cover "et", sums above sixty, "quatre-vingt" with and without its "s", and "mille"
  // without a number before it. "quatre cent quatre-vingt mille" has the hundreds and the eighty
  // in one group, and the last case must be refused.
  const std::pair<const char*, long long> kCas[] = {
      {"vingt et un", 21}, {"soixante et onze", 71}, {"quatre-vingts", 80},
      {"quatre-vingt-dix-neuf", 99}, {"deux cent un mille trois cents", 201300},
      {"quatre cent quatre-vingt mille", 480000}, {"mille", 1000}, {"cent chats", -1}};
  for (const auto& [mots, valeur] : kCas)
    EXPECT_EQ(lisEnLettres(QString::fromUtf8(mots)), valeur) << mots;
}

} // namespace
} // namespace revision::test
