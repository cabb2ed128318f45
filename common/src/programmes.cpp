/*
 * Holds the one table that describes the suite's programs, and the views and searches built on it.
 * The grid programs come first and the newer ones last, so two spans can cut the table without
 * copying. The ranked lists ignore that order: they keep the entries with a positive rank and sort
 * by it. The results are pointers or spans into the constant table, so they stay valid for the
 * whole run and the caller frees nothing. The start list is generated from the same grid span.
 */
#include "common/programmes.h"

#include <algorithm>

namespace common {

namespace {

// The colours of the newer programs' buttons.
constexpr int kVertClair = 10, kCyanClair = 11, kMagentaClair = 13;

} // namespace

// Position matters here: the 29 entries with a grille must come first and the 14 with a bouton
// last, because the spans below cut by count alone. A new entry also needs the matching constants
// raised; too many entries fail to compile, while too few leave blank ones at the end. Names and
// executables may differ, as with "Dozozor" and "present", so use the search meant for the word in
// hand. constinit has the table built at compile time, so start-up code elsewhere can read it
// whatever the order of initialisation.
constinit const std::array<Programme, kNbProgrammesSuite> kProgrammes{{
    // ---- the work-choice grid, in the order of "depart.fic" -----------------
    {.nom = "Fimbrel", .exécutable = "fimbrel",
     .grille = {0, 0, 105, 44, "Orthographe"},
     .clés = {{{"FIMBREL"}}}, .motListe = "fimbrel",
     .rangConcours = 2, .motConcours = "Fimbrel",
     .rangAccèsDirect = 1,
     .paramétrage = "Fimbrel vous permet :\n> de créer vos propres textes ;\n"
                    "> d'imprimer des fiches de travail pour vos élèves ;\n"
                    "> de paramétrer le travail de vos élèves, notamment leur niveau de difficulté.\n\n"
                    "Le CD-ROM contient 72 fiches d'autodictée toutes prêtes.",
     .rangDonnéesPropres = 1},
    {.nom = "Bivola", .exécutable = "bivola",
     .grille = {0, 1, 193, 45, "Vocabulaire"},
     .clés = {{{"BIVOLA"}}}, .motListe = "bivola",
     .rangConcours = 4, .motConcours = "Bivola",
     .rangAccèsDirect = 3,
     .paramétrage = "Bivola vous permet :\n> d'imposer ou non un thème à la classe ;\n"
                    "> d'autoriser ou non le jeu de fin de thème."},
    {.nom = "Falbeto", .exécutable = "falbeto",
     .grille = {0, 2, 291, 48, "Orthographe"},
     .clés = {{{"FALBETO"}}}, .motListe = "falbeto",
     .rangConcours = 8, .motConcours = "Falbeto",
     .rangAccèsDirect = 11,
     .paramétrage = "Falbeto vous permet :\n> de créer vos propres séries de phrases ;\n"
                    "> d'imprimer des fiches de travail ;\n"
                    "> de paramétrer le travail : imposer un exercice, autoriser une trace écrite, autoriser le jeu "
                    "de récompense, fixer le nombre de questions, etc.",
     .rangDonnéesPropres = 4},
    {.nom = "Kerta", .exécutable = "kerta",
     .grille = {0, 3, 384, 50, "Lecture"},
     .clés = {{{"KERTA"}}}, .motListe = "kerta",
     .rangConcours = 10, .motConcours = "Kerta",
     .rangAccèsDirect = 13,
     .paramétrage = "Kerta vous permet :\n> de créer vos propres séries de phrases ;\n"
                    "> d'imprimer les fiches qui les archivent.",
     .rangDonnéesPropres = 5},
    {.nom = "Dozozor", .exécutable = "present",
     .grille = {0, 4, 472, 51, "conjugaison"},
     .clés = {{{"VAZIRUV"}}}, .motListe = "present",
     .rangConcours = 11, .motConcours = "présent",
     .rangAccèsDirect = 14,
     .paramétrage = "< Dozozor > vous permet :\n> de créer vos propres exercices ;\n"
                    "> d'imposer ou non un temps ou un exercice ;\n> d'imprimer des fiches d'exercices ;\n"
                    "> de choisir l'ordre de présentation des phrases ;\n> etc ...",
     .rangDonnéesPropres = 6},
    {.nom = "Yolgar", .exécutable = "yolgar",
     .grille = {0, 5, 556, 48, "Reconstitution de textes"},
     .clés = {{{"YOLGAR"}}}, .motListe = "yolgar",
     .rangConcours = 12, .motConcours = "Yolgar",
     .rangAccèsDirect = 18,
     .paramétrage = "Yolgar vous permet :\n> de créer vos propres textes ;\n> d'imposer ou non un texte ;\n"
                    "> de montrer ou non le texte entier avant la reconstitution ;\n"
                    "> de choisir le nombre d'erreurs permises ;\n> d'autoriser ou non le jeu de récompense.",
     .rangDonnéesPropres = 7},
    {.nom = "Dezude", .exécutable = "dezude",
     .grille = {1, 0, 110, 140, "Décodage"},
     .clés = {{{"DEZUDE"}}}, .motListe = "dezude",
     .rangConcours = 5, .motConcours = "dezude"},
    {.nom = "Ziridi", .exécutable = "ziridi",
     .grille = {1, 1, 202, 140, "Jeu de lecture"},
     .clés = {{{"ZIRIDI"}}}, .motListe = "ziridi"},
    {.nom = "Gresk", .exécutable = "gresk",
     .grille = {1, 2, 297, 141, "Jeu de lecture"},
     .clés = {{{"GRESK"}}}, .motListe = "gresk",
     .rangConcours = 7, .motConcours = "Gresk",
     .rangAccèsDirect = 8,
     .paramétrage = "Gresk vous permet :\n> d'imposer ou non un thème ;\n> de voir les records par thème ;\n"
                    "> de remettre ces records à zéro."},
    {.nom = "Vimtaro", .exécutable = "vimtaro",
     .grille = {1, 3, 386, 141, "Reconstitution de textes"},
     .clés = {{{"VIMTARO"}}}, .motListe = "vimtaro",
     .rangAccèsDirect = 17,
     .paramétrage = "Vimtaro vous permet :\n> d'imposer ou non un texte."},
    {.nom = "Ivrosa", .exécutable = "ivrosa",
     .grille = {2, 0, 106, 92, "Calcul mental"},
     .clés = {{{"IVROSA"}}}, .motListe = "ivrosa",
     .rangConcours = 3, .motConcours = "Ivrosa",
     .rangAccèsDirect = 2,
     .paramétrage = "Ivrosa vous permet de créer vos propres opérations.\n> Ce sont les < Opérations sur Mesure >.\n"
                    "> Vous pouvez paramétrer le travail des élèves : imposer une ou plusieurs opérations, ou "
                    "laisser l'élève choisir son opération.",
     .rangDonnéesPropres = 2},
    {.nom = "Daribolt", .exécutable = "daribolt",
     .grille = {2, 1, 198, 93, "Numération et conversions"},
     .clés = {{{"DARIBOLT"}}}, .motListe = "daribolt",
     .rangAccèsDirect = 9,
     .paramétrage = "Daribolt vous permet :\n> d'imposer un exercice aux élèves."},
    {.nom = "Sarvin", .exécutable = "sarvin",
     .grille = {2, 2, 290, 92, "Problèmes"},
     .clés = {{{"SARVIN"}, {"SARVIN2"}}}, .motListe = "sarvin",
     .rangAccèsDirect = 15,
     .paramétrage = "Sarvin vous permet :\n> de choisir le mode de travail des élèves ;\n"
                    "> d'imprimer des fiches d'énoncés pour eux ;\n> de leur proposer ou non le jeu de récompense ;\n"
                    "> de choisir le niveau de difficulté de leur travail."},
    {.nom = "Deduvud", .exécutable = "deduvud",
     .grille = {3, 0, 105, 0, "Jeu de calcul mental"},
     .clés = {{{"DEDUVUD"}}}, .motListe = "deduvud",
     .rangConcours = 1, .motConcours = "deduvud"},
    {.nom = "Ternab", .exécutable = "ternab",
     .grille = {3, 1, 193, 0, "Jeu de calcul mental"},
     .clés = {{{"TERNAB"}}}, .motListe = "ternab",
     .rangConcours = 6, .motConcours = "Ternab"},
    {.nom = "Drumelo", .exécutable = "drumelo",
     .grille = {3, 2, 289, 0, "Reconstitution d'opérations"},
     .clés = {{{"DRUMELO"}}}, .motListe = "drumelo",
     .rangAccèsDirect = 10,
     .paramétrage = "Drumelo vous permet :\n> de voir les records par opération ;\n"
                    "> de remettre ces records à zéro."},
    {.nom = "Rastelin", .exécutable = "rastelin",
     .grille = {3, 3, 386, 0, "Jeu de calcul mental"},
     .clés = {{{"RASTELIN"}}}, .motListe = "rastelin",
     .rangConcours = 9, .motConcours = "Rastelin"},
    {.nom = "Hobrak", .exécutable = "hobrak", .ancienExécutable = "varnique",
     .grille = {2, 4.5, 110, 189, "6 jeux (récréation)"},
     .clés = {{{"HOBRAK"}}}, .motListe = "hobrak"},
    {.nom = "Vezuvevo", .exécutable = "revision",
     .grille = {2, 5.5, 207, 191, "Création de révisions"},
     .clés = {{{"ZARURORA"}}}, .motListe = "revision",
     .rangAccèsDirect = 19,
     .paramétrage = "< Vezuvevo > vous permet :\n> de créer vos propres séries de révisions ;\n"
                    "> d'imposer ou non une série de révisions aux élèves ;\n> de voir leurs résultats détaillés.",
     .rangDonnéesPropres = 8},
    {.nom = "Ustreni", .exécutable = "ustreni",
     .grille = {3, 4.5, 317, 191, "Décodage pour les cracks"},
     .clés = {{{"USTRENI"}}}, .motListe = "ustreni",
     .rangAccèsDirect = 5,
     .paramétrage = "Ustreni vous permet :\n> de voir les textes que les élèves doivent déchiffrer."},
    {.nom = "Pradune", .exécutable = "pradune",
     .grille = {3, 5.5, 417, 192, "Jeu de logique"},
     .clés = {{{"PRADUNE"}}}, .motListe = "pradune"},
    {.nom = "Vudedoravuv", .exécutable = "zelpan",
     .grille = {2, 3, 383, 89, "Les proportions"},
     .clés = {{{"ZELPAN"}}}, .motListe = "zelpan",
     .rangAccèsDirect = 16,
     .paramétrage = "< Vudedoravuv > vous permet :\n> de choisir le mode de travail des élèves.\n"
                    "> Le CD-ROM contient 24 fiches d'exercices toutes prêtes, dans "
                    "\"Vantelo/Fiches à éditer/Vudedoravuv\"."},
    {.nom = "Dudoreva", .exécutable = "dudoreva",
     .grille = {1, 4.5, 511, 190, "Mots en croix"},
     .clés = {{{"DUDOREVA"}}}, .motListe = "dudoreva",
     .rangAccèsDirect = 4,
     .paramétrage = "Dudoreva vous permet :\n> d'imposer ou non un texte aux élèves."},
    {.nom = "Melkavi", .exécutable = "melkavi",
     .grille = {0, 6, 478, 141, "Orthographe d'usage"},
     .clés = {{{"MELKAVI"}}}, .motListe = "melkavi",
     .rangAccèsDirect = 12,
     .paramétrage = "< Melkavi > vous permet :\n> de choisir le mode de travail des élèves ;\n"
                    "> de consulter les statistiques des résultats des élèves ;\n"
                    "> d'imprimer des fiches qui archivent les données du logiciel ;\n"
                    "> d'imprimer des fiches de travail."},
    {.nom = "Solbane", .exécutable = "solbane",
     .grille = {1, 5.5, 477, 0, "Dix jeux pour 2 joueurs"},
     .clés = {{{"SOLBANE"}}}, .motListe = "solbane"},
    {.nom = "Lomadri", .exécutable = "lomadri",
     .grille = {0, 7, 472, 91, "Reconstitution de textes"},
     .clés = {{{"LOMADRI"}}}, .motListe = "lomadri",
     .rangAccèsDirect = 20,
     .paramétrage = "Lomadri vous permet :\n> d'imprimer des fiches de travail pour les élèves ;\n"
                    "> de paramétrer leur travail ;\n> de leur imposer ou non un texte."},
    {.nom = "Pelintar", .exécutable = "pelintar",
     .grille = {2, 6.5, 208, 239, "Mots croisés"},
     .clés = {{{"PELINTAR"}}}, .anciennesClés = {{{"PELINTÉR"}}}, .motListe = "pelintar",
     .rangAccèsDirect = 7,
     .paramétrage = "Pelintar vous permet :\n> de créer vos propres grilles, qui s'ajoutent à celles du logiciel.",
     .rangDonnéesPropres = 3},
    {.nom = "Wabeline", .exécutable = "wabeline",
     .grille = {3, 6.5, 110, 237, "Visite de 12 pays"},
     .clés = {{{"WABELINE"}}}, .motListe = "wabeline",
     .rangAccèsDirect = 21,
     .paramétrage = "Wabeline vous permet :\n> de paramétrer le travail des élèves ;\n"
                    "> de voir les illustrations et la documentation du logiciel."},
    {.nom = "Tirlame", .exécutable = "tirlame",
     .grille = {1, 6.5, 299, 239, "Tirlame"},
     .clés = {{{"TIRLAME"}}}, .anciennesClés = {{{"TIRLÉME", "TIRLAME"}, {"Tirlame", "TIRLAME"}}},
     .motListe = "tirlame",
     .rangAccèsDirect = 6,
     .paramétrage = "Tirlame vous permet :\n> de choisir le mode de travail des élèves ;\n"
                    "> de régler la précision demandée dans le tracé des figures."},

    // ---- the frame "Nouveautés de Vantelo2", in the order of its buttons ----
    {.nom = "Duzaze", .exécutable = "Duzaze",
     .bouton = {"Duzaze", kCyanClair, "Apprentissage des tables de multiplication"},
     .clés = {{{"IvrosaZozodu", "DUZAZE"}}}, .motListe = "Duzaze"},
    {.nom = "Kamblet", .exécutable = "Kamblet",
     .bouton = {"Kamblet", kCyanClair, "Problèmes pour débutants"},
     .clés = {{{"KAMBLET"}}}, .motListe = "Kamblet"},
    {.nom = "Glimoray", .exécutable = "Glimoray",
     .bouton = {"Glimoray", kCyanClair, "Reconstitution d'opérations(jeu de logique)"},
     .clés = {{{"DRUMELOGLIMORAY", "Glimoray"}}}, .motListe = "Glimoray"},
    // Its results are in a file of its own, which its viewer reads.
    {.nom = "Radozed", .exécutable = "Radozed",
     .bouton = {"Nature des mots", kVertClair, "Grammaire"},
     .motListe = "Radozed"},
    {.nom = "Brisvane", .exécutable = "Brisvane",
     .bouton = {"Brisvane", kVertClair, "Orthographe"},
     .clés = {{{"FALBETOTTLIRE", "BRISVANE"}}}, .motListe = "Brisvane"},
    {.nom = "Zirovane", .exécutable = "Zirovane",
     .bouton = {"Zirovane lettres", kVertClair, "Orthographe"},
     .clés = {{{"FALBETO212", "Zirovane lett."}}}, .motListe = "Zirovane"},
    {.nom = "Zovurazer", .exécutable = "Zovurazer",
     .bouton = {"La zovurazer", kVertClair, "Lecture et réflexes"},
     .clés = {{{"PHTRAV", "DIVOVAVEV"}}}, .motListe = "Zovurazer"},
    {.nom = "Nivatrel", .exécutable = "Nivatrel",
     .bouton = {"Nivatrel", kVertClair, "Orthographe"},
     .clés = {{{"PHTX", "Nivatrel"}}}, .motListe = "Nivatrel"},
    {.nom = "Ostrevi", .exécutable = "Ostrevi",
     .bouton = {"Ostrevi", kVertClair, "Conjugaison"},
     .clés = {{{"VAZURIZOSTREVI", "Ostrevi"}}}, .motListe = "Ostrevi"},
    {.nom = "Astrulo", .exécutable = "Astrulo",
     .bouton = {"Astrulo", kVertClair, "Jeu : l'enquêteur pose des questions"},
     .clés = {{{"ASTRULO"}}}, .motListe = "Astrulo"},
    {.nom = "Hulmeri", .exécutable = "Hulmeri",
     .bouton = {"Hulmeri", kVertClair, "Jeu de lecture"},
     .clés = {{{"HULMERI"}}}, .motListe = "Hulmeri"},
    {.nom = "Celdoran", .exécutable = "Celdoran",
     .bouton = {"Celdoran", kVertClair, "Transformations grammaticales"},
     .clés = {{{"CELDORAN"}}}, .motListe = "Celdoran"},
    {.nom = "Vosquil", .exécutable = "Vosquil",
     .bouton = {"Vosquil", kVertClair, "Reconstitution de textes"},
     .clés = {{{"VOSQUIL"}}}, .motListe = "Vosquil"},
    // Not delivered with the suite: its button ends in the absent-program
    // message.
    {.nom = "Lustracor", .exécutable = "Lustracor",
     .bouton = {"Lustracor", kMagentaClair, "Détecteur de lacunes"}},
}};

// Takes the leading entries by count and does not look at their grille, so a grid program placed
// after the newer ones would be missed. The order is that of the table, not of the grille numbers:
// "Vudedoravuv", with {2, 3}, comes after "Pradune", with {3, 5.5}.
std::span<const Programme, kNbProgrammesGrille> programmesDeLaGrille() {
  return std::span(kProgrammes).first<kNbProgrammesGrille>();
}

// Counts back from the end of the table. It meets the grid span exactly, with no gap or overlap,
// only while the two counts add up to kNbProgrammesSuite; a count larger than the table would not
// compile.
std::span<const Programme, kNbNouveautésSuite> programmesNouveaux() {
  return std::span(kProgrammes).last<kNbNouveautésSuite>();
}

// Finds a program by its present or former executable, case included: "varnique" leads to "Hobrak"
// just as "hobrak" does, but "Hobrak" finds nothing here. The test on ancienExécutable matters for
// an empty word too: a null pointer makes an empty QLatin1String, which would equal it and return
// the first program without a former name.
const Programme* programmeDeLExécutable(const QString& mot) {
  for (const Programme& p : kProgrammes)
    if (mot == QLatin1String(p.exécutable) || (p.ancienExécutable && mot == QLatin1String(p.ancienExécutable)))
      return &p;
  // Callers must allow for null, the answer to an unknown word.
  return nullptr;
}

// Finds a program by nom, again with case: "Dozozor" is found, its executable "present" is not.
// QLatin1String reads one character per byte, which suits the plain ASCII names in the table; an
// accented name stored as UTF-8 would never match. Names are unique in the table, so stopping at
// the first match loses nothing. An unknown name gives null.
const Programme* programmeNommé(const QString& nom) {
  for (const Programme& p : kProgrammes)
    if (nom == QLatin1String(p.nom))
      return &p;
  return nullptr;
}

namespace {

// Builds one ordered list from whichever rank field is passed as a member pointer, so the three
// lists below share the same filter and sort. A rank of zero or less means the program is not in
// that list. Ranks are only compared with each other: a gap does no harm, and a program can be
// inserted by renumbering those after it.
QList<const Programme*> parRang(int Programme::*rang) {
  QList<const Programme*> liste;
  for (const Programme& p : kProgrammes)
    if (p.*rang > 0)
      liste << &p;
  // std::sort does not keep the order of equal elements, so two programs with the same rank could
  // come out either way. Within each of the three fields the table's positive ranks are distinct,
  // which fixes the result; keep them so when adding a program.
  std::sort(liste.begin(), liste.end(), [rang](const Programme* a, const Programme* b) { return a->*rang < b->*rang; });
  return liste;
}

} // namespace

// Ranks 1 to 12 are in use. The table meets "Fimbrel" (2), "Bivola" (4) and "Falbeto" (8) first,
// but the sorted list begins with "Deduvud" (1), "Fimbrel" (2) and "Ivrosa" (3). Each ranked entry
// also carries a motConcours, and a new one should too.
QList<const Programme*> programmesDuConcours() { return parRang(&Programme::rangConcours); }
// Ranks 1 to 21 are in use, and the entries that have one are exactly those with a paramétrage
// text. Give a new program both or neither to keep that pairing.
QList<const Programme*> programmesEnAccèsDirect() { return parRang(&Programme::rangAccèsDirect); }
// Ranks 1 to 8 are in use, from "Fimbrel" to "Vezuvevo". Each of these programs has a
// rangAccèsDirect as well, with a different number: "Pelintar" is third here and seventh there.
QList<const Programme*> programmesÀDonnéesPropres() { return parRang(&Programme::rangDonnéesPropres); }

// Writes the count, then two lines for each grid program: its executable and a 1. With the 29 grid
// entries the text starts " 29 \nfimbrel\n 1 \nbivola\n 1 \n" and has 59 lines. The newer programs
// are left out.
QByteArray ListeDépartDeLaSuite() {
  // The spaces around the numbers are those that Visual Basic's Print # puts around a positive
  // number. The count comes from the same constant that sizes the span in the loop, so it always
  // agrees with the number of names that follow.
  QByteArray liste = " " + QByteArray::number(kNbProgrammesGrille) + " \n";
  // The executable is written, not nom, so "Dozozor" appears as "present". A reader that goes by
  // position depends on the table's order, so moving a grid entry changes this text too.
  for (const Programme& p : programmesDeLaGrille())
    liste += QByteArray(p.exécutable) + "\n 1 \n";
  return liste;
}

} // namespace common
