// The content validator refuses what would break the course's readers:
// each case breaks one rule in a copy of the shipped files.
#include "melkavi_fixture.h"
#include "paramname.h"
#include "validateur.h"

#include "common/lexique.h"
#include "common/modulesmlk.h"
#include "items/melkavi.h"

#include <QDir>

#include <functional>

namespace melkavi::test {
namespace {

// Changes the lines of one file.
using Casse = std::function<void(QStringList&)>;

// The first line equal to `ancienne` (or beginning with it, when `début`)
// becomes `nouvelle`.
Casse remplace(const QString& ancienne, const QString& nouvelle, bool début = false) {
  // The captures are by value because the returned function runs later, inside the test, when the
  // two strings passed here are gone.
  return [=](QStringList& l) {
    for (QString& ligne : l)
      if (début ? ligne.startsWith(ancienne) : ligne == ancienne) {
        ligne = nouvelle;
        // Stopping at the first match keeps the break to one place. A label or a block header such
        // as $jeu3 comes back in other modules of the same file, and changing each of them would
        // bury the expected fault under others.
        return;
      }
    // Reaching this point means the shipped text no longer has the line. The failure names it, so
    // that a reworded course file shows up as an outdated case and not as a validator that missed
    // its fault.
    ADD_FAILURE() << "no line " << ancienne.toStdString();
  };
}
// The line `j` (0 to 3) of a lexicon entry.
Casse entrée(const QString& mot, int j, const QString& nouvelle) {
  // An entry takes four lines: 0 the headword after its $, 1 its module as in "10/", 2 the
  // definition starting with £, 3 the example starting with #. For instance entrée("ardoise", 3,
  // ...) swaps the example and leaves the entry four lines long, so the entries after it keep
  // their places.
  return [=](QStringList& l) {
    const qsizetype i = l.indexOf(u'$' + mot);
    // A fatal assertion leaves only this lambda, which must return void for it to compile. The
    // test body goes on with the lines unchanged.
    ASSERT_GE(i, 0) << mot.toStdString();
    l[i + j] = nouvelle;
  };
}
// The line `décalage` lines after the first line equal to `repère`.
Casse après(const QString& repère, int décalage, const QString& nouvelle) {
  return [=](QStringList& l) {
    // The whole line has to match, so "$jeu1" does not stop at "$jeu12", nor "$Modul1" at
    // "$Modul15".
    const qsizetype i = l.indexOf(repère);
    ASSERT_GE(i, 0) << repère.toStdString();
    // The offset may be negative: the riddle case passes -1, as the answer stands on the line
    // before its clue. Only the marker is checked, so marker plus offset must stay inside the
    // file.
    l[i + décalage] = nouvelle;
  };
}
// The first line equal to `ancienne` after the line `repère`.
Casse remplaceAprès(const QString& repère, const QString& ancienne, const QString& nouvelle) {
  return [=](QStringList& l) {
    // The search starts at the marker, which lets a case pass over module 0. With "$Modul1" as the
    // marker, "récréation" is changed in module 1 even if the demonstration, earlier in
    // data01.mlk, has the same line.
    const qsizetype i = l.indexOf(ancienne, l.indexOf(repère));
    // Strictly above 0, unlike the other helpers: a line that follows a marker cannot be the first
    // of the file.
    ASSERT_GT(i, 0) << ancienne.toStdString();
    l[i] = nouvelle;
  };
}
// Adds whole lines after the last one of the file. The cygne case uses it to put a complete
// four-line entry behind cyclone, so that only its alphabetical place is wrong.
Casse ajoute(const QStringList& fin) {
  return [=](QStringList& l) { l << fin; };
}
// `ligne` inserted before the first line equal to `repère`.
Casse insèreAvant(const QString& repère, const QString& ligne) {
  return [=](QStringList& l) {
    const qsizetype i = l.indexOf(repère);
    ASSERT_GE(i, 0) << repère.toStdString();
    // The marker and what follows move down by one and nothing is overwritten. Inserting
    // "CONFETTI" before the first "$jeu1" therefore gives module 0 that label a second time, hence
    // "2 times, not once".
    l.insert(i, ligne);
  };
}
// The section of module `n` taken out of its file.
Casse retireSection(int n) {
  return [=](QStringList& l) {
    // The section runs from its own header up to the next module's header, which stays. Module n +
    // 1 must be in the same file, so this cannot take out the last module of a file.
    const qsizetype début = l.indexOf(common::modules::enTête(n)), fin = l.indexOf(common::modules::enTête(n + 1));
    // Checking that fin comes after début also covers a missing next header, whose index is -1,
    // and keeps the length given to remove() positive.
    ASSERT_TRUE(début >= 0 && fin > début) << n;
    l.remove(début, fin - début);
  };
}

// The last line of the first improved text.
Casse finDuPremierTexte(const QString& nouvelle) {
  return [=](QStringList& l) {
    ASSERT_GE(l.size(), 3);
    l[1 + l[1].trimmed().toInt()] = nouvelle;
  };
}

// One break and the fault it must cause. `nom` identifies the case in the test output, `casse`
// edits the lines of `fichier` in memory, and `refus` is searched as a substring, so it may leave
// out the parts of a message that do not matter.
struct Cas {
  const char* nom;
  QString fichier;
  Casse casse;
  QString refus;   // part of the fault the validator must report
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Cas.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

// The value interface is added to MelkaviTest, which is already a test fixture and supplies the
// directory and the file helpers; TestWithParam would bring in a second fixture base.
class LeValidateurRefuse : public MelkaviTest, public testing::WithParamInterface<Cas> {
protected:
  // The course's files as shipped; its picture sheets, large and never
  // broken here, linked.
  void copieLeCours() {
    const QDir suite(QStringLiteral(SUITE_DIR));
    const QStringList fichiers = {"titres.mlk", "data0?.mlk", "lexique?.mlk", QString::fromUtf8("txt_améliorés.mlk")};
    // These files are real copies because a case rewrites one of them; the shipped ones must stay
    // as they are for the next case.
    for (const QString& nom : suite.entryList(fichiers, QDir::Files))
      copieLivré(nom);
    // The validator compares picture cells with the size of their sheet, for example 2135 x 1930
    // for image02.mlk, so the sheets have to be present even though no case edits them. A link
    // leads to the shipped file itself: a new case that wants to break a sheet must copy it first.
    for (const QString& nom : suite.entryList({"image??.mlk"}, QDir::Files))
      if (nom != QLatin1String("image01.mlk")) {
        // The result is checked because QFile::link reports a failure only by returning false, for
        // instance when the name is already taken. The assertion ends this method, not the test
        // that called it.
        ASSERT_TRUE(QFile::link(suite.filePath(nom), path(nom)));
      }
  }
};

// Each case goes through the same steps: copy the course, prove it has no fault, break one file,
// validate again. The order matters, since a fault seen at the end can be put down to the break
// only if the first validation found nothing.
TEST_P(LeValidateurRefuse, LeFichierCassé) {
  copieLeCours();
  ASSERT_EQ(validateur::défauts(dir_.path()), QStringList());
  // The course files end their lines with CR LF. Splitting on both characters leaves no CR at the
  // end of a line, where it would defeat the helpers' exact comparisons.
  QStringList l = texte(GetParam().fichier).split(QStringLiteral("\r\n"));
  // The CR LF that closes the file leaves an empty piece after it. Dropping that piece makes the
  // lines of ajoute() follow the last real line directly.
  l.removeLast();
  // If the helper finds nothing to change it has already recorded a failure, and the unchanged
  // file written next gives no fault to match either.
  GetParam().casse(l);
  écris(GetParam().fichier, l);
  const QStringList fautes = validateur::défauts(dir_.path());
  // One break may cause several faults: renaming "$Modul6" to "$Modul4" puts a module out of order
  // and also takes module 6 away. The test asks only that the expected one is among them and
  // prints the whole list otherwise.
  EXPECT_TRUE(fautes.join(u'\n').contains(GetParam().refus)) << fautes.join(u'\n').toStdString();
}

const QString kAméliorés = QString::fromUtf8("txt_améliorés.mlk");

// The same edit can break different rules by file: "MOT EXPLOSE" renamed in data04.mlk lowers the
// module count from 27 to 26, while in data01.mlk it hits module 0, which needs the label once.
// Some numbers are worked out: the confetti mask "c*******-l****-f****" has 8 + 1 + 5 + 1 + 5 = 20
// cells for a row of 21. Syllable cuts count two per letter, so 6 cuts feutre after "feu", 2 cuts
// it after "f", which has no vowel, and the odd 7 falls on no letter's end.
INSTANTIATE_TEST_SUITE_P(
    Contenu, LeValidateurRefuse,
    testing::Values(
        Cas{"un mot vert dans un mot plus long", "data01.mlk", remplace("matin", "mat"), "would make a hole of matin"},
        Cas{"un mot vert sans trou", "data01.mlk", remplaceAprès("$Modul1", QString::fromUtf8("récréation"), "ardoise"),
            "the green word ardoise gives no hole"},
        Cas{"un mot vert hors du module", "data01.mlk", remplace("craie", "craies"), "craies is no module word"},
        Cas{"un mot absent du lexique", "data01.mlk", remplace("ardoise,0", "ardoize,0"),
            "ardoize is not in its lexicon file lexique1.mlk"},
        Cas{"un mot en capitales", "lexique1.mlk", remplace("$ardoise", "$Ardoise"),
            "no lexicon file for its first character"},
        Cas{"un mot qui commence par un chiffre", "lexique1.mlk", remplace("$ardoise", "$2ardoise"),
            "no lexicon file for its first character"},
        Cas{"une virgule dans une définition", "lexique1.mlk",
            entrée("ardoise", 2, QString::fromUtf8("£ardoise : petite plaque, pour écrire.")), "a comma or a double quote"},
        Cas{"un guillemet dans un exemple", "lexique1.mlk",
            entrée("ardoise", 3, QString::fromUtf8("#Le maître dit \"Prenez votre ardoise\" à la classe.")),
            "a comma or a double quote"},
        Cas{"un exemple où le mot est dans un autre", "lexique1.mlk",
            entrée("ardoise", 3, "#Les ardoises de la classe sont sales et mon ardoise aussi."), "inside another word"},
        Cas{"un exemple où le mot a une capitale", "lexique1.mlk",
            entrée("ardoise", 3, QString::fromUtf8("#Ardoise et craie sont rangées dans la classe.")), "with a capital"},
        Cas{"un exemple trop court", "lexique1.mlk", entrée("ardoise", 3, "#Mon ardoise est propre."), "not 6 to 15"},
        Cas{"un exemple sans point final", "lexique1.mlk",
            entrée("ardoise", 3, QString::fromUtf8("#J'écris la réponse sur mon ardoise blanche")), "does not end"},
        Cas{"une entrée du fichier 1 après cyclone", "lexique1.mlk",
            ajoute({"$cygne", "1/", QString::fromUtf8("£cygne : grand oiseau blanc au long cou."),
                    "#Le cygne glisse sur le lac du parc."}),
            "sorts after cyclone"},
        Cas{"une ligne de texte lue comme un bloc", "data01.mlk", remplace("@@@ ", "$jeu3"),
            "reads as a block's line: $jeu3"},
        Cas{"une ligne de texte lue comme une étiquette", "data01.mlk", remplace("@@@ ", "CASCADE"),
            "reads as a block's line: CASCADE"},
        Cas{"une section manquante", "data01.mlk", retireSection(5), "module 5: missing"},
        Cas{"un module dans le mauvais fichier", "data01.mlk", remplace("$Modul50", "$Modul51"),
            "module 51: in the wrong file"},
        Cas{"un module hors de son rang", "data01.mlk", remplace("$Modul6", "$Modul4"), "module 4: out of order"},
        Cas{"un module de révision hors de la liste", "data01.mlk", après("$Modul15", 1, "1"), "module 15: TypeModule 1"},
        Cas{"un mot explosé de moins", "data04.mlk", remplace("MOT EXPLOSE", "MOT EXPLOSES"),
            "MOT EXPLOSE: in 26 modules, not 27"},
        Cas{"des phrases en phrases de trop", "data04.mlk", insèreAvant("$jeu1", "DE PH EN PH"),
            "DE PH EN PH: in 31 modules, not 30"},
        Cas{"la démonstration sans une étiquette", "data01.mlk", remplace("MOT EXPLOSE", "MOT EXPLOSES"),
            "module 0: the label MOT EXPLOSE 0 times, not once"},
        Cas{"une étiquette de trop", "data01.mlk", insèreAvant("$jeu1", "CONFETTI"),
            "module 0: the label CONFETTI 2 times, not once"},
        Cas{"une entrée d'un module de révision", "lexique1.mlk", entrée("ardoise", 1, "10/"),
            "lexique1.mlk ardoise: its module 10 is no ordinary module"},
        Cas{"une entrée d'un module qui n'a pas le mot", "lexique1.mlk", entrée("ardoise", 1, "2/"),
            "lexique1.mlk ardoise: module 2 does not hold it"},
        Cas{"un dessin qui dépasse sa feuille", "data02.mlk", après("$Modul70", 5, "1738"),
            "module 70: its picture cell at 0, 1738 is not inside image02.mlk (2135 x 1930)"},
        Cas{"deux modules sur un même dessin", "data01.mlk", après("$Modul2", 4, "0"),
            "module 2: its picture cell is the one of module 1"},
        Cas{"une feuille de dessins absente", "data01.mlk", remplaceAprès("$Modul1", "image02.mlk", "image09.mlk"),
            "module 1: its picture sheet image09.mlk is missing or holds no picture"},
        Cas{"un titre de section différent", "titres.mlk",
            remplace(QString::fromUtf8("La rentrée des classes"), QString::fromUtf8("La rentrée")),
            "module 1: its title differs from line 1 of titres.mlk"},
        Cas{"un titre de texte amélioré différent", kAméliorés,
            remplace(QString::fromUtf8("$La rentrée des classes"), QString::fromUtf8("$La rentrée")),
            QString::fromUtf8("module 1: 0 records of its title in txt_améliorés.mlk")},
        Cas{"un texte amélioré sans fin de paragraphe", kAméliorés, finDuPremierTexte(QString::fromUtf8("Fin.")),
            "ending with \"@@@\""},
        // The blocks of the letter and word forms (module 0's come first in the file).
        Cas{"un mot qui tombe d'une autre longueur", "data01.mlk", remplace("devoir", "pupitre"),
            "step 8 (kind 8): pupitre has not 6 letters"},
        Cas{"une étiquette d'exercice isolé manquante", "data01.mlk", remplace("CHUTE MOTS", "CHUTE"),
            "step 8 (kind 8): no label line before its block"},
        Cas{"un bloc absent", "data01.mlk", remplace("$jeu3", "$jeu33"), "step 3 (kind 12): no block"},
        Cas{"un masque d'une autre longueur", "data01.mlk", remplace("cahier,001001", "cahier,00101"),
            "cahier: a form of another length"},
        Cas{"un masque sans lettre muette", "data01.mlk", remplace("cahier,001001", "cahier,000000"),
            "cahier: nothing to find"},
        Cas{"un mot explosé de deux lettres", "data01.mlk", remplace("craie", "ou"),
            "ou: an exploding word of fewer than three letters"},
        Cas{"une grille trop courte", "data01.mlk",
            remplace(".00p00....11a11111222i222.....l.....333l3.......e.....", ".00p00"),
            "a grid of 6 characters, not 54"},
        Cas{"un croisement qui ne concorde pas", "data01.mlk",
            remplace(".00p00....11a11111222i222.....l.....333l3.......e.....",
                     ".00q00....11a11111222i222.....l.....333l3.......e....."),
            "lapin: its run crosses the letter q at its letter p"},
        Cas{"deux mots de la même couleur", "data01.mlk", remplace("tracteur,1", "tracteur,0"),
            "two words of one digit"},
        // The games' blocks.
        Cas{"un mot à écrire absent de sa phrase", "lexique3.mlk",
            entrée(QString::fromUtf8("maître"), 3, QString::fromUtf8("#Le professeur explique la règle du jeu.")),
            QString::fromUtf8("step 22 (kind 3): maître is not in its example sentence")},
        Cas{"une flèche sans lettre commune", "data01.mlk", remplace("7,5,6,6", "0,5,6,6"),
            QString::fromUtf8("step 20 (kind 5): the arrow under maîtresse marks no letter it shares with trousse")},
        Cas{"une lettre donnée qui n'est pas celle du mot", "data01.mlk", remplace("o,13", "a,13"),
            "step 20 (kind 5): the letter a given in box 13 is not its word's"},
        Cas{"une rangée où deux mots tiennent", "data01.mlk", remplace("o,13", "e,39"),
            "step 20 (kind 5): row 1: more than one module word fits where trousse goes"},
        Cas{"une cascade trouée", "data01.mlk",
            remplace("xxxxxxxxx??xxxxxxxxxxxxxxx??xxxxxxxx??xxxxxx?", "xxxx?xxxx??xxxxxxxxxxxxxxx??xxxxxxxx??xxxxxx?"),
            QString::fromUtf8("step 20 (kind 5): row 0: its boxes do not hold maîtresse unbroken")},
        Cas{"une cascade sans son étiquette", "data01.mlk", remplace("CASCADE", "CASCADES"),
            "step 20 (kind 5): no label line before its block"},
        Cas{"un sosie qui n'en est pas un", "data01.mlk", remplace("ardoise,ardoase", "ardoise,crayon"),
            "step 26 (kind 31): crayon is no near misspelling of ardoise"},
        Cas{"une phrase sans le mot commun", "data01.mlk", remplace("marelle", "zèbre"),
            "step 27 (kind 21): the sentence of zèbre does not hold craie"},
        Cas{"une classe de mot inconnue", "data01.mlk", remplace("craie,2,2", "craie,9,2"),
            "step 27 (kind 21): word class 9, not 0 to 8"},
        Cas{"une mauvaise phrase juste", "data01.mlk",
            remplace("dictée,10", "copain,10"),
            "step 28 (kind 22): the right sentence of dictée does not hold it"},
        Cas{"une chaîne rompue", "data01.mlk",
            remplace("La craie crisse sur le tableau noir.", "La craie crisse sur le mur noir."),
            "step 29 (kind 30): sentences 2 and 3 do not share tableau"},
        // The letter pyramid, confetti, sorting and striped words of module 0.
        Cas{"un mot de pyramide trop court", "data01.mlk", après("$jeu12", 2, "ou"),
            "step 12 (kind 23): ou: 2 letters, not 3 to 13 for a pyramid"},
        Cas{"un masque de confetti trop court", "data01.mlk",
            remplace("c*******-l****-f*****", "c*******-l****-f****"),
            "step 9 (kind 24): a mask of 20 cells for a row of 21"},
        Cas{"un groupe de confetti qui ne remplit pas sa place", "data01.mlk", remplace("am,1", "am,3"),
            "step 9 (kind 24): the group am does not fill erased cells of the row at 3"},
        Cas{"un groupe de confetti hors de portée", "data01.mlk", remplace("tre,18", "tre,19"),
            "step 9 (kind 24): the group tre cannot reach its place 19"},
        Cas{"un groupe de confetti qui tient ailleurs aussi", "data01.mlk", remplace("ar,3", "a,3"),
            "step 9 (kind 24): the group a fits at"},
        Cas{"des confettis sans leur étiquette", "data01.mlk", remplace("CONFETTI", "CONFETI"),
            "step 9 (kind 24): no label line before its block"},
        Cas{"une classe de tri hors des listes", "data01.mlk", remplace(QString::fromUtf8("écriture,1"), QString::fromUtf8("écriture,2")),
            "step 24 (kind 25): class 2, not 0 to 1"},
        Cas{"un tri en cinq classes", "data01.mlk", après("$jeu24", 1, "5"),
            "step 24 (kind 25): classes 5, not 2 to 4"},
        Cas{"une limite d'aide des rayures trop haute", "data01.mlk", après("$jeu14", 7, "12"),
            "step 14 (kind 26): help limit 12, not 0 to 11"},
        Cas{"un sosie coupé en deux", "data01.mlk", remplace("ardoise,ardoase", "ardoise,ard'oise"),
            "step 26 (kind 31): no label of ard'oise can be clicked in its sentence"},
        Cas{"une devinette dont la réponse manque à la liste", "data01.mlk",
            après(QString::fromUtf8("Je fais disparaître les traits de crayon. Qui suis-je ?"), -1, "gommes"),
            "step 23 (kind 13): gommes is no module word"},
        Cas{"une explication sans sa capitale", "data01.mlk",
            remplace("La gomme efface les traits de crayon.", "la gomme efface les traits de crayon."),
            "step 23 (kind 13): gomme: an explanation without its capital"},
        Cas{"deux indices d'une même réponse", "data01.mlk", remplace("sonnerie,bruit", "cantine,bruit"),
            "step 25 (kind 18): cantine answers two clues"},
        Cas{"un indice sans aide", "data01.mlk", remplace("On y prend le repas de midi.", " "),
            "step 25 (kind 18): cantine: no help line"},
        Cas{"une chenille d'un mot", "data01.mlk", après("$jeu17", 1, "1"),
            "step 17 (kind 15): caterpillar words 1, not 2 to 20"},
        Cas{"une chenille dont les lettres ne se rejoignent pas", "data01.mlk", après("$jeu17", 4, "classe"),
            QString::fromUtf8("step 17 (kind 15): règle does not end with the letter classe begins with")},
        Cas{"un mot qui sort de la grille", "data01.mlk", remplace("trousse,1,97", "trousse,1,106"),
            "step 18 (kind 16): trousse (direction 1, cell 106) leaves the grid"},
        Cas{"deux mots qui se croisent sans concorder", "data01.mlk", remplace("craie,2,20", "craie,2,7"),
            "step 18 (kind 16): craie crosses another word on cell 7 with another letter"},
        Cas{"une grille sans son étiquette", "data01.mlk", remplace("CHERCHE MOTS", "CHERCHE MOT"),
            "step 18 (kind 16): no label line before its block"},
        Cas{"autant de coupures que de places", "data01.mlk", remplace("feutre,1", "feutre,3"),
            "step 21 (kind 11): feutre: 3 cuts and only 3 slots"},
        Cas{"une coupure sur une lettre", "data01.mlk", remplace("4,8,0", "4,7,0"),
            "step 21 (kind 11): pupitre: the cut 7 is not after a letter, left to right"},
        Cas{"une syllabe sans voyelle", "data01.mlk", remplace("6,0,0", "2,0,0"),
            "step 21 (kind 11): feutre: the syllable f has no vowel"},
        Cas{"un ordre alphabétique d'un seul mot", "data01.mlk",
            [](QStringList& l) {
              // Written out because two lines must change together, while each helper changes one.
              const qsizetype i = l.indexOf("$jeu19");
              ASSERT_GE(i, 0);
              // The count and the list are both brought down to one word. Changing the count alone
              // would leave it at odds with the list, and the case is about the lower limit of 2.
              l[i + 1] = "1";
              l[i + 2] = "craie";
            },
            "step 19 (kind 14): words to move 1, not 2 to 32"},
        Cas{"un mot à ranger deux fois", "data01.mlk",
            remplace(QString::fromUtf8("craie,maître,matin,maîtresse,récréation"),
                     QString::fromUtf8("craie,maître,matin,maîtresse,craie")),
            "step 19 (kind 14): craie twice among the words to move"},
        Cas{"des syllabes qui ne font pas le mot", "data01.mlk",
            remplace(QString::fromUtf8("ren/trée/"), QString::fromUtf8("ren/trées/")),
            QString::fromUtf8("step 15 (kind 29): the syllables ren/trées join into rentrées, no module word")},
        Cas{"un groupe plus long que ses places", "data01.mlk", remplace("son/e/can/", "son/e/can/a/b/"),
            "step 15 (kind 29): 5 syllables in a group of 4 places"},
        Cas{"des syllabes sur une troisième rangée", "data01.mlk",
            remplace("son/e/can/", "son/e/can/a/b/c/d/e/f/g/h/i/j/k/l/"),
            "step 15 (kind 29): 25 syllables, more than two rows of 12"}),
    testing_support::ParamName());

// The phonetic spelling's signs: codes of the table, in a row the
// instruction holds, under their label.
INSTANTIATE_TEST_SUITE_P(
    Phonétique, LeValidateurRefuse,
    testing::Values(
        Cas{"un code hors de la table", "data01.mlk", remplace("0FewEei9", "0Few#Eei9"),
            "step 13 (kind 27): maîtresse: # is no phonetic sign"},
        Cas{"des signes plus larges que la consigne", "data01.mlk",
            remplace("0FewEei9", "0tttttttttttttt9"),
            "step 13 (kind 27): maîtresse: its signs are wider than the instruction"},
        Cas{"un mot sans signe", "data01.mlk", remplace("0FewEei9", ""), "step 13 (kind 27): maîtresse: no signs"},
        Cas{"sans son étiquette", "data01.mlk", remplace("PHONETIC", "PHONETIQUE"),
            "step 13 (kind 27): no label line before its block"}),
    testing_support::ParamName());

// Kim's game of words: exactly one shown word fits each question, and it is
// the word asked for.
INSTANTIATE_TEST_SUITE_P(
    Kim, LeValidateurRefuse,
    testing::Values(
        Cas{"deux mots de la couleur demandée", "data01.mlk", remplace("pupitre,10", "pupitre,14"),
            "step 10 (kind 28): 2 shown words fit \"Écris le mot qui était jaune.\""},
        Cas{"la question désigne un autre mot", "data01.mlk",
            remplace("Écris le mot qui était jaune.", "Écris le mot qui était vert."),
            "step 10 (kind 28): \"Écris le mot qui était vert.\" names pupitre, not devoir"},
        Cas{"une couleur que le jeu ne connaît pas", "data01.mlk",
            remplace("Écris le mot qui était jaune.", "Écris le mot qui était violet."),
            "step 10 (kind 28): the question \"Écris le mot qui était violet.\" names no style of kind 1"},
        Cas{"une couleur hors des seize", "data01.mlk", remplace("pupitre,10", "pupitre,16"),
            "step 10 (kind 28): style value 16, not 0 to 15"}),
    testing_support::ParamName());

// A whole course as the rules of the whole course read it: 131 modules,
// the labels of each isolated exercise in the first of the ordinary modules
// up to its count, 33 words in each ordinary module, the words of every
// length in every lexicon file, its boundary words and the duel's fallback
// words among them.
validateur::Relevé coursEntier() {
  // Builds in memory the record that the validator otherwise draws from the files, so that
  // whole-course rules can be tested without a complete set of files. The parts must agree with
  // each other, as défautsDuCours() compares them.
  validateur::Relevé r;
  std::vector<int> ordinaires;
  for (int n = 0; n <= 130; ++n) {
    r.modules[n].fichier = common::modules::numéroFichier(n);
    // Module 0, the demonstration, and the revision modules are left out. The numbers are stored
    // in rising order, so ordinaires[i] is the i-th ordinary module and not module i.
    if (n != 0 && !validateur::estRévision(n))
      ordinaires.push_back(n);
  }
  for (const auto& e : items::melkavi::kExercicesIsolés) {
    // Module 0 has each label once, on top of the exercise's count: with CASCADE in 100 ordinary
    // modules the course is accepted although module 0 has it too.
    r.modules[0].étiquettes[e.code] = 1;
    // nbModules must not exceed the number of ordinary modules, since the index is not checked.
    for (int i = 0; i < e.nbModules; ++i)
      r.modules[ordinaires[i]].étiquettes[e.code] = 1;
  }
  // Enters a word in the three places that have to tell the same story: the lexicon with its file
  // and module, the word list of that module, and the lengths present in that file. A word put in
  // only one of them would itself be a fault.
  const auto ajoute = [&r](const QString& mot, int module) {
    // File numbers start at 1 and the arrays at 0, hence f - 1 below. The word needs a first
    // letter that belongs to a lexicon file, accented ones such as the â of âne included.
    const int f = common::lexique::numéroFichier(mot, 0);
    r.lexique[mot] = {f, module};
    r.modules[module].mots << mot;
    r.longueurs[f - 1].insert(mot.size());
  };
  // The k-th word: its first letter cycles through the alphabet, its length
  // through 4 to 11, the rest counts.
  for (int k = 0; k < 33 * int(ordinaires.size()); ++k) {
    // k % 26 chooses the first letter and k / 26 the rest, so 26 words in a row share one length
    // and start with 26 different letters. After 8 such rounds, 208 words, each letter has had the
    // lengths 4 to 11, and so has each lexicon file.
    QString mot(QChar(u'a' + k % 26));
    // Writes k / 26 in base 26, lowest digit first, then pads with "a". For k = 27 the first
    // letter is b, the length 4 + 1 = 5 and the word "bbaaa"; for k = 208 the length is back to 4
    // and the word is "aiaa". The words stay distinct because at least three letters are left for
    // k / 26, which remains below 26 * 26 here.
    for (int reste = k / 26; mot.size() < 4 + (k / 26) % 8; reste /= 26)
      mot += QChar(u'a' + reste % 26);
    // Dividing by 33 gives words 0 to 32 to the first ordinary module, 33 to 65 to the second, and
    // so on.
    ajoute(mot, ordinaires[k / 33]);
  }
  // Index f stands for file f + 1: abaisser to cyclone in file 1, daigner to ivresse in file 2,
  // jadis to pyramide in file 3, quai to zoo in file 4.
  const QStringList premiers = {"abaisser", "daigner", "jadis", "quai"};
  const QStringList derniers = {"cyclone", "ivresse", "pyramide", "zoo"};
  for (int f = 0; f < 4; ++f) {
    // The boundary words are set by hand and not worked out from the words added above, some of
    // which sort outside them. A case can thus change a boundary and leave the lexicon untouched.
    r.premiers[f] = premiers[f];
    r.derniers[f] = derniers[f];
    ajoute(premiers[f], 1);
    // The last words go to module 2. The zoo cases below depend on this: they point its entry at
    // another module while module 2 goes on listing the word.
    ajoute(derniers[f], 2);
  }
  // The validator wants each of the duel's fallback words in the lexicon. A word added to that
  // fallback list has to be added here as well, or LeCoursEntierFictifEstSain fails.
  for (const char* mot : {"aviation", "arrêter", "amour", "âne", "bulle", "balle", "bille", "curieux", "chapeau",
                          "camion", "donjon", "danger", "déranger", "essayer", "entretien", "exister", "émotion",
                          "être", "furieux", "farine", "forêt", "garage", "guerre", "grue", "hache", "hors", "hurler",
                          "ingénieur", "idée", "idiot", "île", "justice", "jeter", "képi", "kilomètre",
                          "lumière", "lâcher", "lancer", "museau", "marine", "milieu", "noyer", "nettoyer", "nager",
                          "orage", "otage", "odeur", "ôter", "poule", "plongeur", "paradis", "question",
                          "quoique", "russe", "rougir", "rêver", "sucre", "sirène", "silence", "tuile", "taureau",
                          "tonnerre", "usage", "utile", "unité", "voiture", "vendange", "vidange", "wagon", "yeux",
                          "zèbre"})
    ajoute(QString::fromUtf8(mot), 3);
  return r;
}

using CasseDuCours = std::function<void(validateur::Relevé&)>;
// Like Cas, but the break acts on the record in memory, and `refus` must be the complete message,
// since it is compared with whole list items.
struct CasDuCours {
  const char* nom;
  CasseDuCours casse;
  QString refus;
};
void PrintTo(const CasDuCours& c, std::ostream* os) { *os << c.nom; }

// The counterpart of the first validation in LeFichierCassé, done once for the suite below: if the
// made-up course had a fault of its own, a refusal there would prove nothing.
TEST(Contenu, LeCoursEntierFictifEstSain) {
  EXPECT_EQ(validateur::défautsDuCours(coursEntier()), QStringList());
}

class LeCoursEntierRefuse : public testing::TestWithParam<CasDuCours> {};

TEST_P(LeCoursEntierRefuse, LeCoursCassé) {
  // A fresh course for each case, so that no break carries over into the next one.
  validateur::Relevé r = coursEntier();
  GetParam().casse(r);
  const QStringList fautes = validateur::défautsDuCours(r);
  // QStringList::contains compares complete strings, where the file cases search inside the joined
  // text. Further faults caused by the same break are accepted.
  EXPECT_TRUE(fautes.contains(GetParam().refus)) << fautes.join(u'\n').toStdString();
}

// Indexing a module that does not exist creates it, which is how module 131 comes into being.
// Module 130 lies past the first 100 ordinary modules, so giving it CASCADE makes 101. In the
// per-file arrays the index is one less than the file: longueurs[2] is lexique3.mlk and
// premiers[3] is lexique4.mlk.
INSTANTIATE_TEST_SUITE_P(
    Contenu, LeCoursEntierRefuse,
    testing::Values(
        CasDuCours{"une cascade de trop", [](validateur::Relevé& r) { r.modules[130].étiquettes["CASCADE"] = 1; },
                   "CASCADE: in 101 modules, not 100"},
        CasDuCours{"un mot explosé de moins", [](validateur::Relevé& r) { r.modules[1].étiquettes.erase("MOT EXPLOSE"); },
                   "MOT EXPLOSE: in 26 modules, not 27"},
        CasDuCours{"une section manquante", [](validateur::Relevé& r) { r.modules.erase(75); }, "module 75: missing"},
        CasDuCours{"le dernier module manquant", [](validateur::Relevé& r) { r.modules.erase(130); },
                   "module 130: missing"},
        CasDuCours{"une étiquette deux fois dans un module",
                   [](validateur::Relevé& r) { r.modules[7].étiquettes["CONFETTI"] = 2; },
                   "module 7: the label CONFETTI 2 times, not once at most"},
        CasDuCours{"un module après le dernier", [](validateur::Relevé& r) { r.modules[131].fichier = 4; },
                   "module 131: past the last module of the course, 130"},
        CasDuCours{"un lexique de 4000 entrées",
                   [](validateur::Relevé& r) {
                     // Stops at exactly 4000, the largest size still refused. The made-up course
                     // must start with more entries than that, or the loop does nothing. The words
                     // removed are still listed by their modules and may cause other faults, which
                     // the test tolerates.
                     while (r.lexique.size() > 4000)
                       r.lexique.erase(r.lexique.begin());
                   },
                   "the lexicon: 4000 entries, not more than 4000"},
        CasDuCours{"une entrée d'un module de révision", [](validateur::Relevé& r) { r.lexique["zoo"].module = 90; },
                   "lexique4.mlk zoo: its module 90 is no ordinary module"},
        CasDuCours{"une entrée d'un module qui n'a pas le mot",
                   [](validateur::Relevé& r) { r.lexique["zoo"].module = 130; },
                   "lexique4.mlk zoo: module 130 does not hold it"},
        CasDuCours{"un fichier sans mot de onze lettres", [](validateur::Relevé& r) { r.longueurs[2].erase(11); },
                   "lexique3.mlk: no headword of 11 letters"},
        CasDuCours{"un mot après cyclone", [](validateur::Relevé& r) { r.derniers[0] = "cygne"; },
                   "lexique1.mlk: its last headword is cygne, not cyclone"},
        CasDuCours{"un mot avant daigner", [](validateur::Relevé& r) { r.premiers[1] = "dague"; },
                   "lexique2.mlk: its first headword is dague, not daigner"},
        CasDuCours{"ivresse manquante", [](validateur::Relevé& r) { r.derniers[1] = "ivre"; },
                   "lexique2.mlk: its last headword is ivre, not ivresse"},
        CasDuCours{"un mot avant quai", [](validateur::Relevé& r) { r.premiers[3] = "quadrille"; },
                   "lexique4.mlk: its first headword is quadrille, not quai"},
        CasDuCours{"un mot de secours absent", [](validateur::Relevé& r) { r.lexique.erase("vidange"); },
                   "the duel's fallback word vidange: no lexicon word"}),
    testing_support::ParamName());

TEST(Contenu, LaDécoupeDuTexte) {
  // A piece keeps its punctuation and the space after it, so that joining the pieces gives the
  // sentence back.
  EXPECT_EQ(validateur::découpePh("Le chat, le chien. "), QStringList({"Le ", "chat, ", "le ", "chien. "}));
  // An apostrophe ends a piece without any space, giving "l'" and then "arbre ". The question mark
  // stands alone after the last space and is in no piece.
  EXPECT_EQ(validateur::découpePh(QString::fromUtf8("l'arbre est là ?")),
            QStringList({"l'", "arbre ", "est ", QString::fromUtf8("là ")}));
  // The paragraph mark "@@@ " is a piece of its own, and "Puis", with no space behind it, is not
  // returned.
  EXPECT_EQ(validateur::découpePh("fin. @@@ Puis"), QStringList({"fin. ", "@@@ "}));
}

} // namespace
} // namespace melkavi::test
