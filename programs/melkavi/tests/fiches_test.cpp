// The worksheets composed from a small course: a module of two studied
// words (one definition without a colon, one word twice in its sentence, a
// text whose last word stands before its full stop), two modules at the
// edge of their files and a lexicon of nine entries. Texts are measured at
// a fixed 100 twips a character, so that the column filling is known.
#include "melkavi_fixture.h"

#include "paramname.h"
#include "shell/chargement.h"
#include "worksheets/ameliores.h"
#include "worksheets/composition.h"
#include "worksheets/impression.h"

#include "platform/messagebox.h"
#include "platform/printer.h"

namespace melkavi::test {
namespace {

using fiches::Choix;
using fiches::Issue;

// Writes a small course to files, composes worksheets from it and compares the resulting text
// whole, blanks and line breaks included. A request travels as a Choix. The helper module4 first
// loads a module into the shared état(), while mots goes straight to compose, which finds its
// words in the files. The answer is a Document with a code, an issue and a text. A refused request
// shows one message box and a failed one shows none, so the tests check the boxes along with the
// issue.
class Fiches : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    QStringList titres;
    // A title's index is its module number less one: index 0 holds "Titre 1", so the indexes 3, 49
    // and 50 replaced below belong to modules 4, 50 and 51.
    for (int n = 1; n <= 51; ++n)
      titres << QStringLiteral("Titre %1").arg(n);
    titres[3] = "Le visage";
    titres[49] = "Les arbres";
    titres[50] = "Les dents";
    écris("titres.mlk", titres);
    // The "2" before module 4's text counts its lines, which are joined as they stand: the blank
    // that ends the first one is what separates "nez" from "est". Module 50 ends this file and
    // module 51 begins the next, so that a wrong choice of file finds no section.
    écris("data01.mlk", {"$Modul4", "0", "Le visage", "image02.mlk", "0", "193", "2", "Mon visage>Il est rond.@@@ Le nez ",
                         "est au milieu du visage.", "2", "nez", "visage", "2", "nez,0", "visage,0", "1", "1",
                         "$Modul50", "0", "Les arbres", "image02.mlk", "0", "0", "1", "Un arbre.", "1", "arbre",
                         "1", "arbre,0", "1", "1"});
    écris("data02.mlk", {"$Modul51", "0", "Les dents", "image02.mlk", "0", "0", "1", "Une dent.", "1", "dent",
                         "1", "dent,0", "1", "1"});
    // A lexicon entry takes four lines: the word after $, its module number before a slash, the
    // definition after £ and the sentence after #. The words in é, ê and è are filed among those
    // in e, and the tests on the lexicon depend on this order.
    écris("lexique1.mlk", {"LEXIQUE1", "$arbre", "50/", "£arbre : grande plante.", "#L'arbre pousse."});
    écris("lexique2.mlk", {"LEXIQUE2", "$dent", "51/", "£dent : os de la bouche.", "#Une dent tombe.",
                           "$eau  ", "7/", "£eau : liquide.", "#De l'eau.", "$école", "12/", "£école : classe.",
                           "#Une école.", "$être", "9/", "£être : exister.", "#Il faut être sage.", "$ère", "9/",
                           "£ère : époque.", "#Une ère.", "$fée", "8/", "£fée : magicienne.", "#Une fée."});
    écris("lexique3.mlk", {"LEXIQUE3", "$nez", "4/", "£nez : partie du visage.", "#Le nez sent, le nez coule."});
    écris("lexique4.mlk", {"LEXIQUE4", "$visage", "4/", "£le devant de la tête", "#Un visage rond."});
  }

  static fiches::Mise mise(int16_t taille = 10) {
    // At 100 a character, the width of 1000 is reached by ten characters: "eau  /7" measures 700
    // and so gets three blanks. A change to either number moves the blanks in the expected texts.
    return {taille, 1000, [](const QString& t) { return 100.0 * t.size(); }};
  }

  // Kinds 2 and 3 on module 4, loaded as the form's OK loads it.
  fiches::Document module4(int16_t type, bool trous, bool mots, bool déf, bool groupés) {
    // The order matters: the module is chosen, then loaded, then its words get their definitions
    // and sentences. The function compose reads what these calls leave in état().
    choisitModule(état(), 4);
    EXPECT_TRUE(Chargement(état()));
    EXPECT_TRUE(Défin_Ph(état()));
    Choix c;
    c.TypeDoc = type;
    c.NoModule = 4;
    // The heading takes its number and title from the request, so both must agree with the module
    // loaded above.
    c.titreModule = "Le visage";
    c.trous = trous;
    c.avecMots = mots;
    c.avecDéf = déf;
    c.groupés = groupés;
    return fiches::compose(état(), c, mise());
  }

  static fiches::Document mots(Choix::Mots choix, const QString& texte, int16_t taille = 10) {
    Choix c;
    c.TypeDoc = 1;
    c.mots = choix;
    // The three text boxes receive the same string, so that c.mots alone decides how it is read:
    // as a letter, a module number or a word.
    c.txt1Let = c.txt1Mod = c.txt1Mot = texte;
    return fiches::compose(état(), c, mise(taille));
  }

};

const QString kTête = " MODULE No  4  :  Le visage\r\n\r\n";
const QString kPhrases = "  1- Le nez sent, le nez coule.\r\n  2- Un visage rond.\r\n";
// A hole grows with its word, 13 strokes for the three letters of nez and 16 for the six of
// visage, and brings a blank of its own before the one in the sentence. In the first sentence the
// second "nez" stays, since one occurrence is replaced.
const QString kTrous = "  1- Le _____________  sent, le nez coule.\r\n  2- Un ________________  rond.\r\n";
// The text after formatting: the heading ends at ">", and the mark @@@ has become a line break
// with three blanks. The last line has a fourth blank, the one that followed the mark.
const QString kTexte = "Mon visage>\r\n   Il est rond.\r\n    Le nez est au milieu du visage.";

struct Cas {
  const char* nom;
  int16_t type;
  bool trous, mots, déf, groupés;
  // The digits of the code follow the request: the kind, then 1 without holes or 2 with them, then
  // 0 for no aid, 1 for words, 2 for definitions or 3 for both, then 1 for separate lists or 2 for
  // grouped ones. So 2132 is sentences without holes, both aids, grouped.
  int16_t code;
  QString suite;   // what follows the module heading
};
// GoogleTest finds this overload through the namespace of Cas and prints the case's name in a
// failure instead of its raw bytes.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

class FichesModule : public Fiches, public testing::WithParamInterface<Cas> {};

TEST_P(FichesModule, ComposeLeDocumentDuModule) {
  const Cas& c = GetParam();
  const auto d = module4(c.type, c.trous, c.mots, c.déf, c.groupés);
  EXPECT_EQ(d.code, c.code);
  // An assertion, because the text is worth comparing only when the composition went through.
  ASSERT_EQ(d.issue, Issue::Faite);
  EXPECT_EQ(d.texte, kTête + c.suite);
  EXPECT_TRUE(boxes().shown().empty());
}

// The definition of visage has no colon, which shows how an entry is cut. Where definitions stand
// without their words, nez loses everything up to its colon and visage is kept whole. In 2132 the
// entry is copied as it is, so visage appears without its word, while 2232 writes the word in
// front itself. In a text with holes, the numbers (1) and (2) appear when definitions are asked
// for, to tie each hole to its definition.
INSTANTIATE_TEST_SUITE_P(
    Codes, FichesModule,
    testing::Values(
        Cas{"PhrasesSeules", 2, false, false, false, false, 2101,
            "\r\n PHRASES D'EXEMPLES POUR LES MOTS DE CE MODULE.\r\n\r\n" + kPhrases},
        Cas{"MotsPuisPhrases", 2, false, true, false, false, 2111,
            "\r\n MOTS ETUDIES DANS CE MODULE :\r\n\r\n 1- nez     2- visage "
            "\r\n\r\n PHRASES D'EXEMPLES POUR LES MOTS DE CE MODULE.\r\n\r\n" + kPhrases},
        Cas{"ChaqueMotAvecSaPhrase", 2, false, true, false, true, 2112,
            "\r\n MOTS ETUDIES DANS CE MODULE SUIVIS DES PHRASES D'EXEMPLES :\r\n\r\n"
            "  1- nez : Le nez sent, le nez coule.\r\n  2- visage : Un visage rond.\r\n"},
        Cas{"DéfinitionsEntièresSansDeuxPoints", 2, false, false, true, false, 2121,
            "\r\n DEFINITIONS DES MOTS ETUDIES DANS CE MODULE :\r\n\r\n  1- partie du visage.\r\n"
            "  2- le devant de la tête\r\n\r\n PHRASES D'EXEMPLES POUR LES MOTS DE CE MODULE.\r\n\r\n" + kPhrases},
        Cas{"DéfinitionsEtPhrases", 2, false, false, true, true, 2122,
            "\r\n DEFINITIONS DES MOTS ETUDIES DANS CE MODULE SUIVIES DES PHRASES D'EXEMPLES :\r\n\r\n"
            "  1- partie du visage. : Le nez sent, le nez coule.\r\n  2- le devant de la tête : Un visage rond.\r\n"},
        Cas{"DéfinitionsEntières", 2, false, true, true, true, 2132,
            "\r\n MOTS ETUDIES DANS CE MODULE SUIVIS DE LEURS DEFINITIONS ET DES PHRASES D'EXEMPLES :\r\n\r\n"
            "  1- nez : partie du visage.\r\n     Le nez sent, le nez coule.\r\n"
            "  2- le devant de la tête\r\n     Un visage rond.\r\n"},
        Cas{"GroupéSansAideNAQueLEnTête", 2, false, false, false, true, 2102, ""},
        Cas{"PhrasesÀTrous", 2, true, false, false, false, 2201,
            "\r\n PHRASES D'EXEMPLES DE CE MODULE SANS LES MOTS ETUDIES :\r\n\r\n" + kTrous},
        Cas{"MotsParOrdreAlphabétique", 2, true, true, false, false, 2211,
            "\r\n MOTS ETUDIES DANS CE MODULE ECRITS PAR ORDRE ALPHABETIQUE :\r\n\r\n - nez     - visage "
            "\r\n\r\n PHRASES D'EXEMPLES DE CE MODULE :\r\n\r\n" + kTrous},
        Cas{"DéfinitionsDansLOrdreDesPhrases", 2, true, false, true, false, 2221,
            "\r\n DEFINITIONS DES MOTS ETUDIES DANS CE MODULE ECRITES DANS L'ORDRE DES PHRASES :\r\n\r\n"
            "  1- partie du visage.     \r\n  2- le devant de la tête     \r\n"
            "\r\n PHRASES D'EXEMPLES DE CE MODULE :\r\n\r\n" + kTrous},
        Cas{"EntréesComplètes", 2, true, true, true, true, 2232,
            "\r\n MOTS ETUDIES DANS CE MODULE, LEURS DEFINITIONS ET LES PHRASES D'EXEMPLES:\r\n\r\n"
            "  1- nez : partie du visage. - Le _____________  sent, le nez coule.\r\n\r\n"
            "  2- visage : le devant de la tête - Un ________________  rond.\r\n\r\n"},
        Cas{"TexteEntier", 3, false, false, false, false, 3101,
            "\r\n TEXTE DE PRÉSENTATION DE CE MODULE :\r\n\r\n " + kTexte + "\r\n"},
        Cas{"MotsDuTexteNumérotés", 3, false, true, false, false, 3111,
            "\r\n MOTS DU TEXTE ETUDIES DANS CE MODULE :\r\n\r\n 1 - nez   2 - visage"
            "\r\n\r\n TEXTE DE PRÉSENTATION DE CE MODULE :\r\n\r\n " + kTexte + "\r\n"},
        Cas{"TexteÀTrous", 3, true, false, false, false, 3201,
            "\r\n\r\n TEXTE DE PRÉSENTATION DE CE MODULE SANS LES MOTS ETUDIES :\r\n\r\n"
            "Mon visage>\r\n   Il est rond.\r\n    Le   __________   est au milieu du   __________  .\r\n"},
        Cas{"TrousNumérotésParLesDéfinitions", 3, true, true, true, false, 3231,
            "\r\n MOTS MANQUANTS DANS LE TEXTE ECRITS PAR ORDRE ALPHABETIQUE :\r\n\r\n - nez     - visage "
            "\r\n\r\n DEFINITIONS DES MOTS MANQUANTS DU TEXTE :\r\n\r\n"
            "  1- partie du visage.     \r\n  2- le devant de la tête     \r\n"
            "\r\n\r\n TEXTE DE PRÉSENTATION DE CE MODULE SANS LES MOTS ETUDIES :\r\n\r\n"
            "Mon visage>\r\n   Il est rond.\r\n    Le (1)__________   est au milieu du (2)__________  .\r\n"}),
    testing_support::ParamName());

TEST_F(Fiches, UnTexteSansMotÉtudiéGardeSesTitresEtSonTexte) {
  choisitModule(état(), 4);
  ASSERT_TRUE(Chargement(état()));
  ASSERT_TRUE(Défin_Ph(état()));
  // Emptied after loading, since the loading fills it. The two lists then keep their titles with
  // nothing beneath, and the text comes out without a hole.
  état().MotsVerts.clear();
  Choix c;
  c.TypeDoc = 3;
  c.NoModule = 4;
  c.titreModule = "Le visage";
  c.trous = c.avecMots = c.avecDéf = true;
  const auto d = fiches::compose(état(), c, mise());
  ASSERT_EQ(d.issue, Issue::Faite);
  EXPECT_EQ(d.texte, kTête + "\r\n MOTS MANQUANTS DANS LE TEXTE ECRITS PAR ORDRE ALPHABETIQUE :\r\n\r\n"
                             "\r\n\r\n DEFINITIONS DES MOTS MANQUANTS DU TEXTE :\r\n\r\n"
                             "\r\n\r\n TEXTE DE PRÉSENTATION DE CE MODULE SANS LES MOTS ETUDIES :\r\n\r\n"
                         + kTexte + "\r\n");
  // The loaded text stays as the module gives it, for the exercises.
  EXPECT_EQ(état().TexteModule, "Mon visage>Il est rond.@@@ Le nez est au milieu du visage.");
}

TEST_F(Fiches, UnMotAbsentDeSaPhraseArrêteLaCompositionSansMessage) {
  choisitModule(état(), 4);
  ASSERT_TRUE(Chargement(état()));
  ASSERT_TRUE(Défin_Ph(état()));
  // The capital is enough to make the word missing: "visage" is sought with its case, so no hole
  // can be made and the whole document fails.
  état().PhrasesMots[1] = "Un Visage rond.";
  Choix c;
  c.TypeDoc = 2;
  c.trous = true;
  EXPECT_EQ(fiches::compose(état(), c, mise()).issue, Issue::Échouée);
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(Fiches, TrousGroupésSansAideSontRefusés) {
  const auto d = module4(2, true, false, false, true);
  // The same request without holes, code 2102, is composed and gives the heading alone; with holes
  // it is refused.
  EXPECT_EQ(d.code, 2202);
  EXPECT_EQ(d.issue, Issue::Refusée);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "ATTENTION");
  EXPECT_EQ(boxes().last().text, "Cette combinaison n'est pas valide.");
  EXPECT_EQ(boxes().last().style, platform::vbExclamation);
}

TEST_F(Fiches, TousLesMotsDuLexique) {
  const QString tête =
      " LES MOTS ETUDIES DANS Melkavi ET LE NUMERO DU MODULE où ILS APPARAISSENT :\r\n\r\n";
  // Nine a line at size 8: the ninth closes the line, then two more breaks.
  EXPECT_EQ(mots(Choix::Mots::Tous, "", 8).texte,
            tête + "arbre/50 -dent/51 -eau  /7 -école/12 -être/9 -ère/9 -fée/8 -nez/4 -visage/4 -\r\n"
                   "\r\n\r\n 9 mots en tout.");
  // At size 16 a line takes five words: the break falls after "être/9 -" and the last four leave
  // their line open, so that two breaks, not three, come before the total. The words keep the
  // order of the lexicon files.
  EXPECT_EQ(mots(Choix::Mots::Tous, "", 16).texte,
            tête + "arbre/50 -dent/51 -eau  /7 -école/12 -être/9 -\r\nère/9 -fée/8 -nez/4 -visage/4 -"
                   "\r\n\r\n 9 mots en tout.");
}

TEST_F(Fiches, LesMotsDUnModuleDansLeFichierDeSonNuméro) {
  // No module is loaded beforehand: compose itself picks the data file from the number and leaves
  // its name in FichierModule.
  auto d = mots(Choix::Mots::UnModule, "50");
  EXPECT_EQ(d.code, 1003);
  EXPECT_EQ(d.texte, " LES MOTS DU MODULE No  50.\r\n\r\n TITRE DU MODULE : Les arbres\r\n\r\n 1-arbre  ");
  EXPECT_EQ(état().FichierModule, "data01.mlk");
  d = mots(Choix::Mots::UnModule, "51");
  EXPECT_EQ(d.texte, " LES MOTS DU MODULE No  51.\r\n\r\n TITRE DU MODULE : Les dents\r\n\r\n 1-dent   ");
  EXPECT_EQ(état().FichierModule, "data02.mlk");
  EXPECT_EQ(mots(Choix::Mots::UnModule, "30").issue, Issue::Échouée);   // no such section
}

TEST_F(Fiches, ChercherUnMot) {
  // The lexicon's line "$eau  " carries blanks after the word.
  auto d = mots(Choix::Mots::Cherche, "eau ");
  EXPECT_EQ(d.code, 1004);
  ASSERT_EQ(d.issue, Issue::Faite);
  // The heading repeats the word as typed, with its blank. Module 7 has no section in the data
  // files, so "Titre 7" can come only from the list of titles.
  EXPECT_EQ(d.texte, " MOT RECHERCHE : eau \r\n\r\n Ce mot est étudié dans le module No  7 : Titre 7\r\n\r\n"
                     " > Définition : \r\n\r\n eau : liquide.\r\n\r\n"
                     " > Phrase d'exemple contenant ce mot :\r\n\r\n De l'eau.");
  EXPECT_TRUE(boxes().shown().empty());

  // A blank before the word chooses no lexicon file: nothing told.
  EXPECT_EQ(mots(Choix::Mots::Cherche, " eau").issue, Issue::Échouée);
  EXPECT_TRUE(boxes().shown().empty());

  // "eAu" differs from an entry by its case alone, and "nul" begins like nez without being there.
  // Both are told to the user, unlike the leading blank above.
  for (const QString absent : {"eAu", "nul"}) {
    boxes().clearShown();
    EXPECT_EQ(mots(Choix::Mots::Cherche, absent).issue, Issue::Refusée);
    ASSERT_EQ(boxes().shown().size(), 1u);
    EXPECT_EQ(boxes().last().title, "MOT ABSENT");
    EXPECT_EQ(boxes().last().text, "Ce mot ne fait pas partie de l'étude de Melkavi.");
  }
}

TEST_F(Fiches, LesMotsDUneLettreVontJusquÀUneAutreLettre) {
  const auto d = mots(Choix::Mots::Commençant, "e");
  EXPECT_EQ(d.code, 1005);
  // The run takes eau, école and être and stops at ère: é and ê count with e, è does not. Hence
  // three words, and "fée" is never reached.
  EXPECT_EQ(d.texte, " MOTS COMMENCANT PAR <e> ET LE NUMERO DU MODULE où ILS APPARAISSENT :\r\n\r\n"
                     "eau  /7   école/12  être/9    \r\n\r\n 3 mots commençant par e\r\n\r\n");
  // A letter that begins no word ends the search at the end of the file.
  EXPECT_EQ(mots(Choix::Mots::Commençant, "g").issue, Issue::Échouée);
  EXPECT_TRUE(boxes().shown().empty());
}

TEST(NbCol, ChaqueTailleEtChaqueSorte) {
  struct {
    // The column counts for sentences (kind 2), for the two other kinds and for the list of all
    // words. The sizes 6 and 20 lie outside the range of the others and get the counts of 8 and
    // 16.
    int16_t taille, phrases, autres, tousMots;
  } const cas[] = {{8, 7, 6, 9}, {9, 7, 6, 9},  {10, 6, 5, 8}, {11, 6, 5, 7}, {12, 5, 4, 6},
                   {13, 5, 4, 6}, {14, 5, 4, 6}, {16, 4, 3, 5}, {6, 7, 6, 9}, {20, 4, 3, 5}};
  for (const auto& c : cas) {
    EXPECT_EQ(fiches::NbCol(c.taille, 2), c.phrases) << c.taille;
    EXPECT_EQ(fiches::NbCol(c.taille, 1), c.autres) << c.taille;
    EXPECT_EQ(fiches::NbCol(c.taille, 3), c.autres) << c.taille;
    EXPECT_EQ(fiches::NbColTousMots(c.taille), c.tousMots) << c.taille;
  }
  // The preview's width over the columns, back to the design scale.
  EXPECT_EQ(fiches::LargCol(10283, 5, 1.5), 1371);
}

TEST(FormateTexte, TêteParagraphesEtTexteSansMarque) {
  EXPECT_EQ(fiches::FormateTexte("Tête>Un.@@@ Deux.@@@ Trois."),
            "Tête>\r\n   Un.\r\n    Deux.\r\n    Trois.");
  EXPECT_EQ(fiches::FormateTexte("Un texte."), "\r\n   Un texte.");
}

TEST_F(Fiches, UnTexteAmélioréEtSesParagraphes) {
  // A section gives its title, a count of lines and the lines. The count " 3 " is read despite its
  // blanks, and "Court" announces four lines where the file has one left.
  écris("txt_améliorés.mlk", {"$Les dents", "2", "Une dent", " est tombée.@@@", "$Le visage", " 3 ",
                              "Il sourit.@@@Son nez", "bouge.@@@ Fin sans", " marque.", "$Court", "4", "Une ligne."});
  // A word cut across two lines is whole; lines that meet without a blank
  // run together; what follows the last mark is not shown.
  EXPECT_EQ(fiches::TexteAmélioré("Le visage"), QString("Il sourit.\r\n\r\nSon nezbouge.\r\n\r\n"));
  EXPECT_EQ(fiches::TexteAmélioré("Les dents"), QString("Une dent est tombée.\r\n\r\n"));
  EXPECT_TRUE(boxes().shown().empty());
  // A title without a section and a text without any closing mark end alike: no value, and the
  // same message.
  for (const QString titre : {"Les arbres", "Court"}) {
    boxes().clearShown();
    EXPECT_EQ(fiches::TexteAmélioré(titre), std::nullopt);
    ASSERT_EQ(boxes().shown().size(), 1u) << titre.toStdString();
    EXPECT_EQ(boxes().last().title, "DESOLE");
    EXPECT_EQ(boxes().last().text, "Ce texte n'existe pas.");
    EXPECT_EQ(boxes().last().style, platform::vbCritical);
  }
}

}  // namespace
}  // namespace melkavi::test
