#include "pages.h"

#include <map>

namespace revision {

// Headings: "#A1I10000". Points: "#B0D00010" for their first word, then
// "#B0D00000". Violet words: "#C0E00100".
const PageInfos kPages[kNbPages] = {
    {"Qu'est-ce qu'une révision? ",
     "#A1I10000 Qu'est-ce qu'une révision? "
     "#B0D00010 Une #B0D00000 révision est un ensemble d'exercices portant sur un seul "
     "#C0E00100 sujet, #B0D00000 ou sur plusieurs sujets #C0E00100 différents. "
     "#B0D00010 - #B0D00000 Le nombre d'exercices n'est pas #C0E00100 limité. "
     "#B0D00010 - #B0D00000 Une révision faite un jour peut être #C0E00100 complétée "
     "#B0D00000 plus tard. "
     "#B0D00010 - #B0D00000 Elle peut aussi être #C0E00100 réorganisée. "},
    {"Buts du logiciel",
     "#A1I10000 Buts du logiciel "
     "#B0D00010 1. #B0D00000 Donner à l'enseignant(e) un outil simple pour créer rapidement "
     "des exercices de révision, de contrôle ou d'évaluation. "
     "#B0D00010 2. #B0D00000 Proposer ces #C0E00100 exercices, #B0D00000 à l'élève. "
     "#B0D00010 3. #B0D00000 Repérer d'un coup d'œil les #C0E00100 lacunes "
     "#B0D00000 de chaque élève. "
     "#B0D10010 Remarque : "
     "#A0B01013 Ce #A0B01000 logiciel ne cherche pas à enseigner des notions : il ne fait donc "
     "pas d'analyse détaillée des #C0B01000 erreurs #A0B01000 de l'élève. "},
    {"Création de révisions",
     "#A1I10000 Création de révisions "
     "#B0D00010 1. #B0D00000 Quelques #C0E00100 types, #B0D00000 d'exercices permettent de "
     "créer toutes sortes d'exercices. "
     "#B0D00010 2. #B0D00000 Un #C0E00100 index #B0D00000 aide à choisir le type d'exercice "
     "selon ce que l'on veut faire. "
     "#B0D00010 3. #B0D00000 Une révision peut être corrigée, mais avec "
     "#C0E00100 précaution. "},
    {"Travail de l'élève",
     "#A1I10000 Travail de l'élève "
     "#B0D00010 > #B0D00000 Toutes les réponses, justes ou fausses, sont #C0E00100 enregistrées "
     "#B0D00010 > #B0D00000 L'élève peut choisir sa révision, ou l'enseignant(e) peut en "
     "#C0E00100 imposer #B0D00000 une à tous les élèves. "
     "#B0D00010 > #B0D00000 On peut #C0E00100 sélectionner #B0D00000 des exercices dans une "
     "révision. "
     "#B0D00010 > #B0D00000 On peut #C0E00100 personnaliser #B0D00000 le travail d'un ou de "
     "plusieurs élèves, la classe gardant la révision imposée. "},
    {"Résultats des élèves",
     "#A1I10000 Résultats des élèves "
     "#B0D00010 L'enseignant(e) #B0D00000 repère les #C0E00100 difficultés #B0D00000 de chaque "
     "élève en lisant ses #C0E00100 résultats "
     "#B0D00012 - #B0D00000 à l'écran, "
     "#B0D00012 - #B0D00000 ou en les imprimant. "
     "#A0B01013 Les #A0B01000 erreurs apparaissent en #C0B01000 rouge #A0B01000 et sont "
     "imprimées en gras. "
     "#B0D00010 Des #B0D00000 statistiques montrent les réussites de la classe dans son "
     "#C0D00000 ensemble #B0D00000 pour un même exercice. "},
    {"Exemple de fiche de travail",
     "#A1I10110 Léa #A1I10100 14/03/2013 "
     "#A0D00010 ZARURORA : #A0D00000 \xc2\xa0" "Conjugaison "
     "#A0D00010 Score : #A0D00000 \xc2\xa0" "5/6 "
     "#A0D11010 Calcul #A0D11000 mental "
     "#E1C00013 3 #E1C00000 + 4 = 7 : juste "
     "#E1C00013 5 #E1C00000 + 8 = 13 : juste "
     "#E1C00013 9 #E1C00000 - 2 = 7 : juste "
     "#E1C00013 6 #E1C00000 x 7 = 42 : juste "
     "#F1C00113 8 #F1C00100 x 7 = 54 : faux "
     "#E1C00013 12 #E1C00000 - 5 = 7 : juste "
     "#D0F00010 ------------------------------ "
     "#D0F00010 CETTE #D0F00000 ZARURORA A ETE #C0F00100 ARRETEE #D0F00000 AVANT LA FIN. "},
    {"Paramètres",
     "#A1I10000 Paramètres "
     "#B0D00010 Pour #B0D00000 chaque classe, deux paramètres sont à choisir : "
     "#B0D00010 - #B0D00000 permettre ou non à l'élève d'#C0E00100 imprimer "
     "#B0D00000 sa fiche de travail ; "
     "#B0D00010 - #B0D00000 interdire ou non à l'élève de #C0E00100 refaire "
     "#B0D00000 une révision déjà faite. "},
    {"Transfert d'une révision",
     "#A1I10000 Transfert d'une révision "
     "#B0D00010 Quand #B0D00000 il y a plusieurs classes, chacune peut avoir ses propres "
     "révisions et ses propres paramètres. "
     "#B0D00010 Une #B0D00000 révision faite dans une classe peut être copiée dans une autre, "
     "avec l'explorateur de fichiers ou avec la fonction de copie de la partie réservée à "
     "l'enseignant(e). "},
    {"Bibliothèque de révisions",
     "#A1I10000 Bibliothèque de révisions "
     "#B0D00010 Une #B0D00000 bibliothèque de révisions toutes faites se constitue à partir "
     "des #C0E00100 commandes #B0D00000 des enseignant(e)s. "
     "#B0D00010 Elle #B0D00000 se trouve dans le dossier « Bibliothèque de révisions » du "
     "logiciel. "
     "#B0D00010 Ces #B0D00000 révisions sont #C0E00100 gratuites. "},
};

QString texteDePage(int page) { return QString::fromUtf8(kPages[page].texte); }

QString explication(const QString& motViolet) {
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
       "  Associer, Calcul mental, Classements, Ecrire au clavier,\n"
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
  const auto it = kExplications.find(motViolet);
  return it == kExplications.end() ? QString() : QString::fromUtf8(it->second);
}

} // namespace revision
