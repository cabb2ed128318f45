// A revision told as text in the teacher's viewer.
#include "afficherevision.h"

#include "common/scaling.h"
#include "platform/messagebox.h"
#include "paramname.h"

#include <gtest/gtest.h>

// This one stands outside the namespaces because GoogleTest looks for PrintTo in the namespace of
// the type, and QString is a global type. A failure then shows readable text in quotes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace revision {
namespace {

// A separator has 80 dashes when RapportX is 1. The length follows that ratio, so the tests that
// compare with this constant need the ratio at 1.
const QString kTirets(80, u'-');

// The text of the lines, "D" standing for a dash line.
QString lignes(const QStringList& l) {
  // Each entry gets its own line end, the last one too, so pieces built here can be added together
  // without anything between them.
  QString t;
  for (const QString& x : l)
    t += (x == QLatin1String("D") ? kTirets : x) + QStringLiteral("\r\n");
  return t;
}
// What comes before the first exercise: an empty line, the title given to AfficheRévision, then a
// dash line.
QString entête() { return lignes({"", "Essai", "D"}); }

// One exercise and its text. The expected lines hold the exercise's own block only; the test adds
// the heading before it and the block of the following exercise after it.
struct Rendu {
  const char* name;
  const char* ligne;
  QStringList attendu;
};
void PrintTo(const Rendu& r, std::ostream* os) { *os << "Kind" << r.name; }

class AfficheRevisionTest : public ::testing::TestWithParam<Rendu> {
protected:
  // RapportX is shared by the whole program and one test below changes it, so it is set again
  // before each case.
  void SetUp() override { common::RapportX = 1; }
};

TEST_P(AfficheRevisionTest, EachKindAsText) {
  const Rendu& r = GetParam();
  // The exercise, then a kind-1 one that must be read from where it stopped.
  const QString suivant = QString::fromUtf8("1£ordre alphabétique£ 1£poire£poire£");
  // The two exercises are read as one text. If the first took one field too many or too few, the
  // second would start at the wrong place and its CLASSEMENT block would not match, even with a
  // correct first block.
  const RévisionEnTexte t = AfficheRévision("Essai", QString::fromUtf8(r.ligne) + "\r\n" + suivant);
  // A refusal stops the case here and prints its message, which says more than a comparison with
  // an empty text.
  ASSERT_TRUE(t.montrée()) << t.refus.toStdString();
  EXPECT_EQ(t.texte, entête() + lignes(r.attendu) +
                         lignes({"CLASSEMENT", QString::fromUtf8("Classement par ordre alphabétique de :"), "poire   ", "D"}));
}

// Fields end with £ and a count comes before the list it measures. In case 1, the 3 is followed by
// three words as shown, then by the same three in order, which the text leaves out. In case 11, 2
// categories follow: Poissons with 2 names, Oiseaux with 1, then 1 intruder, vache. Case 16
// branches on the number after its cells, 0 to 4, and each branch has fields of its own. The last
// case expects no lines at all: an unknown kind adds nothing and the exercise after it is still
// read.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AfficheRevisionTest,
    ::testing::Values(
        Rendu{"1", " 1£ordre alphabétique£ 3£poire£abricot£melon£abricot£melon£poire£",
              {"CLASSEMENT", QString::fromUtf8("Classement par ordre alphabétique de :"), "poire   abricot   melon   ", "D"}},
        Rendu{"2", "2£Groupes de mots£Le chat voit la souris.£ groupe sujet£ 2£Le chat£ 0£la souris£ 3£",
              {"FONCTIONS", "Recherche de <  groupe sujet > dans la phrase :",
               "(Les nombres donnent la position des groupes dans la phrase.)", "", "Le chat voit la souris.",
               "Le chat /  0 / la souris /  3 / ", "D"}},
        Rendu{"3", "3£Nature des mots£La neige tombe.£noms£ 1£ 1£",
              {"NATURE DES MOTS ", "Recherche de < noms > dans la phrase :", "La neige tombe.", "D"}},
        Rendu{"4", " 4£Terminaisons£Les enfant... jou... .£ 2£enfant£s£jou£ent£",
              {"TERMINAISONS ", "Recherche des Terminaisons dans la phrase :", "", "Les enfant... jou... .", "D"}},
        Rendu{"5List", " 5£Calcul Mental£ 2£49 + 2£ 51£8 * 7£ 56£ 1£",
              {"CALCUL MENTAL ", QString::fromUtf8("Calcul mental des opérations suivantes :"), "49 + 2      8 * 7      ", "D"}},
        Rendu{"5Template", " 5£Calcul Mental£20 # 30 + 60 # 100 # 12£",
              {"CALCUL MENTAL ", "", QString::fromUtf8("Plusieurs opérations semblables."), "",
               "Gabarit : 20 # 30 + 60 # 100 # 12", "", "D"}},
        Rendu{"6", " 6£Réponses avec Q.C.M.£Il ** lève et ** chat dort.£ 2£ce£se£ 2£se£ce£",
              {"Q C M ", "Placer les mots :", "ce      se      ", QString::fromUtf8("à la place des étoiles, dans le texte :"),
               "", "Il ** lève et ** chat dort.", "D"}},
        Rendu{"7", " 7£Orthographe d'usage£Le chat dort.£ 0£ 2£chat£4£dort£9£",
              {"ORTHOGRAPHE", QString::fromUtf8("Récrire les mots :"), "chat      dort      ", "du texte :", "",
               "Le chat dort.", "D"}},
        Rendu{"8Numbers", " 8£Encadrement£ 0£ 2£200£300£222£3.4£3.5£3.45£",
              {"ENCADREMENTS", "Trouver un nombre compris entre :", "", "200  et   300", "3.4  et   3.5", "", "D"}},
        Rendu{"8Words", " 8£Encadrement£ 1£ 1£bas£haut£bon£",
              {"ENCADREMENTS", "Trouver un mot compris entre :", "", "bas  et   haut", "", "D"}},
        Rendu{"9", "9£numération£Ajoute 1 dixième aux nombres suivants :£ 2£2,3£2.4£15£15.1£",
              {"1 QUESTION - PLUSIEURS REPONSES ", QString::fromUtf8("Ajoute 1 dixième aux nombres suivants :"), "",
               "2,3   15   ", "D"}},
        Rendu{"10", " 10£Pêche aux réponses£ 2£Capitale du Maroc£Rabat£Capitale de l'Espagne£Madrid£ 1£Paris£ 1£",
              {"PECHE AUX REPONSES", QString::fromUtf8("Questions posées et réponses :"), "", "Capitale du Maroc",
               "Rabat", "Capitale de l'Espagne", "Madrid", "", "Intrus :", "", "Paris", "", "D"}},
        Rendu{"11", " 11£Tri£ 2£Poissons£ 2£brochet£carpe£Oiseaux£ 1£moineau£ 1£vache£ 1£",
              {"T R I ", "", "CATEGORIE No  1 : Poissons", "brochet", "carpe", "", "CATEGORIE No  2 : Oiseaux", "moineau",
               "", "INTRUS : ", "vache", "", "D"}},
        Rendu{"12", " 12£Ecriture au clavier£ 4£Q1£ 0£Rabat£Q2£ 1£lion£Q3£ 2£Le lion/lion/£Q4£ 3£roi/£",
              {"ECRIRE AU CLAVIER", "", "QUESTION No  1 : Q1", QString::fromUtf8("Rabat  > à la lettre près"), "",
               "QUESTION No  2 : Q2", QString::fromUtf8("lion  > imprécision acceptée"), "", "QUESTION No  3 : Q3",
               QString::fromUtf8("Le lion/lion/  > plusieurs réponses possibles"), "", "QUESTION No  4 : Q4",
               QString::fromUtf8("roi/  > plusieurs réponses possibles"), "", "D"}},
        Rendu{"13", " 13£Remplacer£Mets au futur.£Je (mange) et tu (bois)&.£mangerai£boiras£",
              {"REMPLACER", "Mets au futur.", "Je (mange) et tu (bois)&.", QString::fromUtf8("Réponses :"),
               "   > mangerai", "   > boiras", "", "D"}},
        Rendu{"14", " 14£Associer£Range les mots.£Le #chat% noir dort.£1£ 2£noms£verbes£ 2£chat£noms£4£dort£verbes£14£",
              {"ASSOCIER ", "Range les mots.", "Le #chat% noir dort.", "", QString::fromUtf8("affichage souligné"), "D",
               QString::fromUtf8(" 2 catégories :"), "      -noms", "      -verbes", "D"}},
        Rendu{"14NoMarking", " 14£Associer£Range.£Le chat.£ 1£ 1£noms£ 1£chat£noms£4£",
              {"ASSOCIER ", "Range.", "Le chat.", "", "D", QString::fromUtf8(" 1 catégories :"), "      -noms", "D"}},
        Rendu{"15", " 15£Sélectionner£Sélectionne les verbes.£Paul court et saute.£ 2£court£ 6£saute£ 15£",
              {"SELECTIONNER ", QString::fromUtf8("Sélectionne les verbes."), "Paul court et saute.", "",
               QString::fromUtf8(" 2 réponses :"), "      -court", "      -saute", "D"}},
        Rendu{"16Type0", " 16£Tableau£ 2£Nom£Age£ 2£Léa£Tom£ 4£Léa£Tom£9£10£ 0£ 1£Quel âge a Tom ?£ 3£Complète.£",
              {"TABLEAU ", " 2 colonnes : Nom - Age - ", QString::fromUtf8(" 2 lignes : Léa - Tom - "),
               QString::fromUtf8(" 4 cases : Léa - Tom - 9 - 10 - "), "", " 1 questions :",
               QString::fromUtf8("Quel âge a Tom ?"), "", QString::fromUtf8("Consigne : Complète."), "", "D"}},
        Rendu{"16Type1", " 16£Tableau£ 1£A£ 1£B£ 1£x£ 1£Replace.£",
              {"TABLEAU ", " 1 colonnes : A - ", " 1 lignes : B - ", " 1 cases : x - ", "",
               QString::fromUtf8("Il faudra replacer ces éléments dans le tableau."), "", "Consigne : Replace.", "D"}},
        Rendu{"16Type2Cells", " 16£Tableau£ 1£A£ 1£B£ 1£x£ 2£ 0£ 2£ 0£ 4£Ecris.£",
              {"TABLEAU ", " 1 colonnes : A - ", " 1 lignes : B - ", " 1 cases : x - ", "",
               QString::fromUtf8("L'élève devra réécrire le contenu de  2 cases."), " 1 -  5 - ", "Consigne : Ecris.", "",
               "D"}},
        Rendu{"16Type2All", " 16£Tableau£ 1£A£ 1£B£ 1£x£ 2£ 1£Ecris.£",
              {"TABLEAU ", " 1 colonnes : A - ", " 1 lignes : B - ", " 1 cases : x - ", "",
               QString::fromUtf8("L'élève devra réécrire le contenu de toutes les cases."), "", "Consigne : Ecris.", "D"}},
        Rendu{"16Type3", " 16£Tableau£ 1£A£ 1£B£ 1£x£ 3£ 0£ 2£lé£to£Trouve.£",
              {"TABLEAU ", " 1 colonnes : A - ", " 1 lignes : B - ", " 1 cases : x - ", "",
               QString::fromUtf8("Il faudra récrire les noms des lignes et ceux des colonnes."), "",
               QString::fromUtf8("Réponses incomplètes autorisées :"), QString::fromUtf8("lé - to - "), "Consigne : Trouve.",
               "D"}},
        Rendu{"16Type3Exact", " 16£Tableau£ 1£A£ 1£B£ 1£x£ 3£ 1£Trouve.£",
              {"TABLEAU ", " 1 colonnes : A - ", " 1 lignes : B - ", " 1 cases : x - ", "",
               QString::fromUtf8("Il faudra récrire les noms des lignes et ceux des colonnes."), "",
               QString::fromUtf8("Réponses à la lettre près."), "", "Consigne : Trouve.", "D"}},
        Rendu{"16Type4", " 16£Tableau£ 1£A£ 1£B£ 1£x£ 4£ 2£ 0£ 1£Calcule.£",
              {"TABLEAU ", " 1 colonnes : A - ", " 1 lignes : B - ", " 1 cases : x - ", "", "D"}},
        Rendu{"UnknownKindPassedOver", "xyz£",  {}}),
    testing_support::ParamName());

// The edges of the input: no exercise at all, which leaves the heading alone, and a kind number
// with nothing behind it.
TEST(AfficheRevisionLimitsTest, EmptyRevisionWiderScreenAndEnds) {
  common::RapportX = 1;
  EXPECT_EQ(AfficheRévision("Essai", "").texte, entête());
  // A lone kind after the last exercise is not shown.
  EXPECT_EQ(AfficheRévision("Essai", QString::fromUtf8("3£Nature£Le ciel.£noms£ 0£ 1£")).texte,
            entête() + lignes({"NATURE DES MOTS ", "Recherche de < noms > dans la phrase :", "Le ciel.", "D"}));
  // The separator grows with the ratio: 80 × 1.6 = 128 dashes.
  common::RapportX = 1.6;
  EXPECT_EQ(AfficheRévision("Essai", "").texte, QStringLiteral("\r\nEssai\r\n") + QString(128, u'-') + "\r\n");
  // The ratio is put back because it would otherwise stay at 1.6 for whatever runs next in the
  // same process.
  common::RapportX = 1;
}

TEST(AfficheRevisionLimitsTest, RefusalsAndTheirMessages) {
  common::RapportX = 1;
  // A short complete exercise of kind 3. Its last field is a count of 0, so no number follows and
  // copies can be set end to end.
  const QString un = QString::fromUtf8("3£N£Le ciel.£noms£ 0£");
  const auto refus = [](const QString& texte) { return AfficheRévision("Essai", texte); };
  // The kind-17 exercise comes after one that can be shown, yet the whole revision is refused: the
  // text must be empty, without the part already rendered.
  const RévisionEnTexte dixSept = refus(un + QString::fromUtf8(" 17£Questions sur un texte£Lafoudr£ 0£"));
  EXPECT_EQ(dixSept.refus, QString::fromUtf8("Impossible de présenter cette révision. Désolé!"));
  EXPECT_EQ(dixSept.icône, platform::vbCritical);
  EXPECT_TRUE(dixSept.texte.isEmpty());
  // The count announces 5 words and the text ends after two, so reading runs past the end and the
  // data are called unusable.
  EXPECT_EQ(refus(QString::fromUtf8("1£ordre£ 5£a£b£")).refus, QString::fromUtf8("Le fichier de données est inutilisable."));
  // A negative count gets the same refusal as a list cut short.
  EXPECT_EQ(refus(QString::fromUtf8("1£ordre£-2£")).refus, QString::fromUtf8("Le fichier de données est inutilisable."));
  QString long998, long999;
  // 998 exercises is the longest revision shown and 999 the first one refused, so both sides of
  // the limit are tried.
  for (int k = 0; k < 998; ++k)
    long998 += un;
  long999 = long998 + un;
  EXPECT_TRUE(refus(long998).montrée());
  // Counting the headings proves that no exercise was dropped on the way to the limit.
  EXPECT_EQ(refus(long998).texte.count("NATURE DES MOTS"), 998);
  const RévisionEnTexte trop = refus(long999);
  EXPECT_EQ(trop.refus, QString::fromUtf8("Cette révision est beaucoup trop longue. Impossible de l'afficher ici."));
  // Length is told with an exclamation icon, while kind 17 above has the critical one.
  EXPECT_EQ(trop.icône, platform::vbExclamation);
}

// The sentence has two words in brackets but the line gives one answer. Unlike the kind-1 list cut
// short above, this is not refused: the answer read is shown, and the block ends there without the
// empty line and the dashes that close a complete kind 13.
TEST(AfficheRevisionLimitsTest, AKind13LineCutShortShowsWhatWasRead) {
  common::RapportX = 1;
  EXPECT_EQ(AfficheRévision("Essai", QString::fromUtf8(" 13£Remplacer£Mets.£Je (mange) et tu (bois).£mangerai£")).texte,
            entête() + lignes({"REMPLACER", "Mets.", "Je (mange) et tu (bois).", QString::fromUtf8("Réponses :"),
                               "   > mangerai"}));
}

} // namespace
} // namespace revision
