/*
 * Holds the wording of the information pages and looks up what each of their violet words
 * explains. The two tables are tied by the words themselves: a word set in violet in kPages is the
 * key of its entry in explication, so rewording one side means rewording the other. The array has
 * its size fixed by kNbPages: a tenth entry would not compile, while a missing one would leave
 * null pointers at the end. A page's title and the heading inside its text are written separately
 * and change separately.
 */
#include "pages.h"

#include <map>

namespace revision {

// Headings: "#A1I10000". Points: "#B0C00010" for their first word, then
// "#B0C00000". Violet words: "#C0C00100". The page area keeps two line
// heights from one line to the next, so the pages are short.
const PageInfos kPages[kNbPages] = {
    {"Qu'est-ce qu'une révision? ",
     "#A1I10000 Qu'est-ce qu'une révision? "
     "#B0C00010 Un #B0C00000 ensemble d'exercices sur un seul #C0C00100 sujet, "
     "#B0C00000 ou sur des sujets #C0C00100 différents. "
     "#B0C00010 - #B0C00000 Leur nombre n'est pas #C0C00100 limité. "
     "#B0C00010 - #B0C00000 Elle peut être #C0C00100 complétée #B0C00000 plus tard, "
     "#B0C00010 - #B0C00000 ou #C0C00100 réorganisée. "},
    {"Buts du logiciel",
     "#A1I10000 Buts du logiciel "
     "#B0C00010 1. #B0C00000 Créer vite des exercices de révision, de contrôle ou d'évaluation. "
     "#B0C00010 2. #B0C00000 Proposer ces #C0C00100 exercices, #B0C00000 à l'élève. "
     "#B0C00010 3. #B0C00000 Repérer d'un coup d'œil ses #C0C00100 lacunes "
     "#B0C10010 Remarque : "
     "#A0B01013 Le #A0B01000 logiciel n'enseigne pas de notions : il n'analyse pas en détail "
     "les #C0B01000 erreurs "},
    {"Création de révisions",
     "#A1I10000 Création de révisions "
     "#B0C00010 1. #B0C00000 Quelques #C0C00100 types, #B0C00000 d'exercices donnent toutes "
     "sortes d'exercices. "
     "#B0C00010 2. #B0C00000 Un #C0C00100 index #B0C00000 aide à choisir selon ce que l'on "
     "veut faire. "
     "#B0C00010 3. #B0C00000 Une révision se corrige, avec #C0C00100 précaution. "},
    {"Travail de l'élève",
     "#A1I10000 Travail de l'élève "
     "#B0C00010 > #B0C00000 Toutes les réponses sont #C0C00100 enregistrées "
     "#B0C00010 > #B0C00000 L'élève choisit, ou l'on peut #C0C00100 imposer #B0C00000 une "
     "révision à tous. "
     "#B0C00010 > #B0C00000 On peut #C0C00100 sélectionner #B0C00000 des exercices. "
     "#B0C00010 > #B0C00000 On peut #C0C00100 personnaliser #B0C00000 le travail de quelques "
     "élèves. "},
    {"Résultats des élèves",
     "#A1I10000 Résultats "
     "#B0C00010 Les #C0C00100 difficultés #B0C00000 de chacun se lisent dans ses "
     "#C0C00100 résultats "
     "#B0C00012 - #B0C00000 à l'écran ou imprimés. "
     "#A0B01013 Les #A0B01000 erreurs sont en #C0B01000 rouge #A0B01000 et imprimées en gras. "
     "#B0C00010 Les #B0C00000 statistiques montrent la classe dans son #C0D00000 ensemble "},
    {"Exemple de fiche de travail",
     "#A1H10110 Léa #A1H10100 14/03/2013 "
     "#A0C00010 ZARURORA : #A0C00000 \xc2\xa0" "Conjugaison, Score : \xc2\xa0" "5/6 "
     "#A0B11010 Calcul #A0B11000 mental "
     "#B1B00013 3 #B1B00000 + 4 = 7, juste. 5 + 8 = 13, juste. "
     "#B1B00013 9 #B1B00000 - 2 = 7, juste. 6 x 7 = 42, juste. "
     "#B1B00013 12 #B1B00000 - 5 = 7, juste. #F1B00100 8 x 7 = 54, faux. "
     "#D0A00010 ---------------------------------------- "
     "#D0E00010 CETTE #D0E00000 ZARURORA A ETE #C0E00100 ARRETEE #D0E00000 AVANT LA FIN. "},
    {"Paramètres",
     "#A1I10000 Paramètres "
     "#B0C00010 Pour #B0C00000 chaque classe : "
     "#B0C00010 - #B0C00000 l'élève peut-il #C0C00100 imprimer #B0C00000 sa fiche ? "
     "#B0C00010 - #B0C00000 peut-il #C0C00100 refaire #B0C00000 une révision déjà faite ? "},
    {"Transfert d'une révision",
     "#A1I10000 Transfert "
     "#B0C00010 Chaque #B0C00000 classe a ses révisions et ses paramètres. "
     "#B0C00010 Une #B0C00000 révision se copie d'une classe à une autre avec l'explorateur "
     "de fichiers ou avec la copie de la partie réservée à l'enseignant(e). "},
    {"Bibliothèque de révisions",
     "#A1I10000 Bibliothèque "
     "#B0C00010 Des #B0C00000 révisions toutes faites, nées des #C0C00100 commandes "
     "#B0C00000 des collègues de l'école, sont dans le dossier « Bibliothèque de révisions ». "
     "#B0C00010 Elles #B0C00000 sont #C0C00100 gratuites. "},
};

// `page` counts from 0 to kNbPages - 1 and is not checked. When editing a text, keep the blank
// that ends each piece, for adjacent literals are joined as they stand and a code would otherwise
// stick to the word before it. A no-break space written in hexadecimal must close its literal
// before a following "C" or "5", which would be read as one more digit of the escape. The sample
// sheet must also agree with itself: six operations, five of them "juste", make its score of 5/6.
QString texteDePage(int page) { return QString::fromUtf8(kPages[page].texte); }

// Finds the text by the exact word, punctuation and letter case included: "sujet," has an
// explanation and "sujet" has none, because a word of the page keeps the comma that touches it.
// Colour plays no part here: "erreurs" also stands in black on the results page and would get the
// same answer, so the caller must ask for violet words alone. As one key serves all the pages, a
// word in violet on two of them would share one explanation.
QString explication(const QString& motViolet) {
  // The map is built once, at the first call, and the later ones reuse it. Each violet word of
  // kPages has its entry; should a key be written twice, the first would win and the second be
  // ignored without a message. Three entries send the reader to the page « Exemple de fiche de
  // travail », so they must follow if its title changes. The figures under "résultats" are a
  // single score in three forms, to be changed together: 22 / 25 = 0.88, then 0.88 x 20 = 17.6,
  // and 88 %.
  static const std::map<QString, const char*> kExplications{
      {"sujet,",
       "  Par exemple : l'imparfait, multiplier par 10, 100 ou 1000,\n"
       "  les homophones, les adverbes...\n"
       "  Ce genre de révision permet d'épuiser un sujet."},
      {"différents.",
       "  Une révision peut aussi faire le point à un moment de l'année :\n"
       "  ordre alphabétique, calcul mental, conjugaison, accord du verbe\n"
       "  et recherche des compléments d'objet dans un texte, par exemple."},
      {"limité.",
       "  Une révision peut ne comporter qu'un seul exercice, ou plus de 20,\n"
       "  ce qui est déconseillé : deux petites révisions valent mieux\n"
       "  qu'une grosse."},
      {"complétée",
       "  Exemple : une révision de cinq exercices sur l'imparfait\n"
       "  oublie un cas. On peut lui ajouter un sixième exercice."},
      {"réorganisée.",
       "  Les exercices se suivent dans un ordre donné.\n"
       "  On peut reconstruire la révision dans un autre ordre."},
      {"exercices,",
       "  Une longue révision peut être commencée un jour\n"
       "  et terminée le lendemain."},
      {"lacunes", "  Voir la page « Exemple de fiche de travail »."},
      {"erreurs",
       "  Exemples : une erreur de conversion est signalée sans explication\n"
       "  (le logiciel de numération Daribolt aide pour les conversions) ;\n"
       "  une erreur d'accord du verbe est seulement signalée\n"
       "  (le logiciel d'autodictées Fimbrel aide pour les accords)."},
      {"types,",
       "  Associer, Calcul mental, Classements, Écrire au clavier,\n"
       "  Encadrements, Groupes fonctionnels, Nature des mots,\n"
       "  Orthographe d'usage, Pêche aux réponses, QCM,\n"
       "  Question/réponses, Remplacer, Sélectionner, Tableau,\n"
       "  Terminaisons, Trier."},
      {"index",
       "  Trois exemples de ce que propose l'index :\n"
       "  - trouver le sujet des verbes d'un texte : Groupes fonctionnels ;\n"
       "  - un exercice sur la proportionnalité : Tableau ;\n"
       "  - la conjugaison : Terminaisons, Orthographe d'usage, Remplacer,\n"
       "    Associer ou Tableau."},
      {"précaution.",
       "  Une révision contient beaucoup de paramètres : les modifier\n"
       "  peut la rendre inutilisable. La version d'avant la correction\n"
       "  est sauvegardée et peut être rétablie."},
      {"enregistrées", "  Voir la page « Exemple de fiche de travail »."},
      {"imposer", "  C'est l'option que l'enseignant(e) trouvera la plus utile."},
      {"sélectionner",
       "  Exemple : d'une révision imposée de dix exercices de difficulté\n"
       "  croissante, les élèves font les cinq premiers en début d'année\n"
       "  et les cinq derniers en fin d'année."},
      {"personnaliser",
       "  Exemple : deux élèves qui ont besoin de calcul mental reçoivent\n"
       "  une révision à eux, pendant que la classe garde la révision\n"
       "  imposée d'orthographe."},
      {"difficultés",
       "  Les erreurs sont affichées en rouge ou imprimées en gras :\n"
       "  l'enseignant(e) les voit tout de suite."},
      {"résultats",
       "  Les résultats sont donnés sous trois formes :\n"
       "  bruts (22 / 25), sur 20 (17,6 / 20) et en pourcentage (88 %)."},
      {"rouge", "  Voir la page « Exemple de fiche de travail »."},
      {"ensemble",
       "  Exemple : les résultats de tous les exercices de conjugaison\n"
       "  sont rassemblés avec le nombre d'erreurs de chaque élève,\n"
       "  dans une liste de prénoms et de nombres."},
      {"ARRETEE",
       "  Quand l'élève reprend son travail, la fiche est complétée :\n"
       "  l'enseignant(e) sait que la révision a été faite en deux fois."},
      {"imprimer",
       "  L'enseignant(e) peut imprimer les résultats des élèves,\n"
       "  que ce paramètre soit choisi ou non."},
      {"refaire",
       "  Permet de tester un premier essai, et évite que l'élève\n"
       "  s'entraîne sur une révision pour obtenir un meilleur score\n"
       "  au deuxième essai."},
      {"commandes",
       "  Un(e) enseignant(e) qui manque de temps peut demander à un(e)\n"
       "  collègue de l'école des révisions faites sur mesure,\n"
       "  puis les copier dans le dossier de sa classe."},
      {"gratuites.",
       "  Les enseignant(e)s qui ont fait des révisions sont invité(e)s\n"
       "  à les partager avec les autres classes de l'école."},
  };
  // The search compares the characters as they are, so an accent must be coded the same way in the
  // page and in the key: a letter followed by a combining accent would not match the single
  // accented letter.
  const auto it = kExplications.find(motViolet);
  // A word without an entry is an ordinary case, not an error: the empty string tells the caller
  // that there is nothing to show. The values stay UTF-8 literals and are decoded at each call, so
  // the string returned belongs to the caller.
  return it == kExplications.end() ? QString() : QString::fromUtf8(it->second);
}

} // namespace revision
