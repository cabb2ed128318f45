// The texts of the information form, by topic number.
#include "infos.h"

#include "apparence.h"

#include <array>

namespace vantelo::admin {

namespace {

// One topic of the older table. Entries are filled by position, so the order of the members
// matters. The coordinates have default values, which lets an entry stop after its text: topic 1
// does so, gets 0 for both and shows no icon. The text is a pointer to a string literal, which
// lasts for the whole run, so an entry owns nothing and has nothing to free.
struct Sujet {
  // The key TexteInfo searches for. It must be unique in the table, because the search stops at
  // the first match, and it must lie outside 46 to 56, because those numbers are sent to the other
  // table before this one is read.
  int numéro;
  // Leading spaces, ">" and "-" are part of the text, since nothing adds them later: three spaces
  // come before a main point and six before a detail. Adjacent literals are joined by the
  // compiler, so a break in the source starts no new line on the screen. In topic 4, "un exercice
  // de " and "révision est proposé." make one sentence, and the space that ends the first piece
  // keeps the words apart.
  const char* texte;   // lines joined by "\n"
  // An x of 0 means that there is no icon, so no cell can begin at the sheet's left edge. A y of 0
  // is valid: topic 3 has its cell at (105, 0). Infos::dessineIcône multiplies both by 15 to get
  // twips, which turns (105, 44) of topic 4 into (1575, 660).
  int x = 0, y = 0;    // the program's cell in the icon sheet, in pixels
};

// The entries are grouped, not sorted: general topics come first, then the programs. The order
// changes nothing as long as the numbers are unique. Gaps are allowed: 2, 26 and 45, for example,
// have no entry and give an empty result. Topics 43 and 44 are programs without coordinates, so
// they show no icon. The heading USTRENI appears under both 23 and 44, with different texts, and
// only 23 has an icon; a change to one does not reach the other.
const Sujet kSujets[] = {
    {1, " ORGANISATION DES LOGICIELS :\n\n"
        "   > Les logiciels Vantelo sont organisés comme une roue :\n"
        "      - la page d'accueil est au centre,\n"
        "      - un logiciel se trouve au bout de chaque rayon.\n"
        "   > L'élève part de la page d'accueil vers un logiciel, puis revient à la page d'accueil pour en "
        "choisir un autre.\n"
        "   > La partie \"Résultats des élèves et Options\" est protégée par un code secret fourni avec les "
        "logiciels.\n"
        "      - Elle contient tout ce dont l'enseignant(e) a besoin pour contrôler le travail de chaque enfant,\n"
        "      - ainsi que d'autres informations et options."},
    {19, "\n  L'AUTEUR\n\n"
         "   > Cette édition des logiciels Vantelo a été réalisée par l'équipe qui développe la suite.\n"
         "   > Sa documentation se trouve dans le fichier README du répertoire des logiciels.\n"
         "      - Ce fichier indique aussi comment signaler un problème."},
    {25, "CODE SECRET\n\n"
         "   > Certaines parties des logiciels sont réservées aux enseignants ou aux parents.\n"
         "   > Elles sont protégées par le code secret de l'enseignant(e), fourni lors de l'installation.\n"
         "   > Ce code donne accès à toutes les parties réservées."},
    {33, "COPIE DES EXERCICES CREES PAR L'ENSEIGNANT(E)\n\n"
         "   > Sans réseau, les exercices créés sur un ordinateur ne sont pas connus des autres ordinateurs.\n"
         "   > Cinq logiciels permettent à l'enseignant(e) d'écrire ses propres exercices :\n"
         "      - Falbeto, Kerta, Ivrosa, Fimbrel et Zarurora (fichier data.rvt).\n"
         "   > Pour retrouver ces exercices sur un autre ordinateur, copiez leurs fichiers, avec une disquette ou "
         "une clé USB, dans le répertoire des logiciels Vantelo de cet ordinateur :\n"
         "      - Falbeto : ses séries de phrases ;\n"
         "      - Kerta : ses séries de phrases et ses histoires ;\n"
         "      - Ivrosa : ses opérations sur mesure ;\n"
         "      - Fimbrel : ses textes ;\n"
         "      - Zarurora : le fichier data.rvt."},
    {34, "ORDINATEURS RELIES EN RESEAU\n\n"
         "   > Les logiciels fonctionnent en réseau.\n"
         "   > Une liste de classes ou de groupes peut être créée dans les options avancées.\n"
         "   > Par défaut, les résultats sont enregistrés dans un répertoire du répertoire d'installation.\n"
         "      - L'administrateur du réseau peut les envoyer ailleurs en écrivant le chemin du répertoire dans "
         "le fichier \"Vers résultats.txt\" (vide par défaut),\n"
         "      - ou depuis les options avancées.\n"
         "   > Les nouvelles inscriptions peuvent être interdites dans toutes les classes ou dans certaines."},
    {41, "TOUT CE QUE VOUS POUVEZ FAIRE\n\n"
         "   > Les logiciels offrent de nombreuses fonctions réservées à l'enseignant(e).\n"
         "   > Elles sont décrites dans la partie protégée \"Résultats des élèves et Options\",\n"
         "      - rubrique \"Tout ce que vous pouvez faire...\"."},
    {42, "REMERCIEMENTS :\n\n"
         "   > Merci à la collègue qui a testé, corrigé et amélioré ces logiciels avec patience et bonne humeur."},
    {3, "DEDUVUD\n\n"
        "   > Jeu de calcul mental en 10 niveaux, surtout des additions et des soustractions.\n"
        "   > Il faut ouvrir les 24 tiroirs d'une armoire avec des numéros de clés obtenus par le calcul.\n"
        "   > Attention : un des tiroirs est piégé !",
     105, 0},
    {4, "FIMBREL\n\n"
        "   > Exercices d'orthographe grammaticale : accords, homophones.\n"
        "   > Les erreurs sont enregistrées par type ; après trop d'erreurs d'un même type, un exercice de "
        "révision est proposé.\n"
        "   > Aucune faute d'orthographe n'apparaît jamais à l'écran.\n"
        "   > 200 textes, des niveaux CE, CM1, CM2, Sixième, et des révisions.\n"
        "   > L'enseignant(e) peut ajouter ses textes et choisir le niveau.",
     105, 44},
    {5, "IVROSA\n\n"
        "   > 104 opérations toutes prêtes : 26 sortes pour chacune des quatre opérations.\n"
        "   > Nombres entiers et décimaux.\n"
        "   > 10 niveaux, selon la rapidité du calcul.\n"
        "   > L'enseignant(e) peut ajouter ses opérations, et même faire compter de tant en tant.",
     106, 92},
    {6, "BIVOLA\n\n"
        "   > Lecture, vocabulaire et orthographe en 20 thèmes.\n"
        "   > Neuf exercices successifs par thème :\n"
        "      - le sens des mots d'après le contexte, leur réemploi,\n"
        "      - l'orthographe lettre à lettre, les associations,\n"
        "      - la reconstitution de phrases, les synonymes et les familles de mots,\n"
        "      - les préfixes et les suffixes, deux jeux de lettres,\n"
        "      - une récapitulation.",
     193, 45},
    {7, "DEZUDE\n\n"
        "   > 40 textes de difficulté croissante à déchiffrer.\n"
        "   > Les lettres sont remplacées par des icônes.",
     110, 140},
    {8, "ZIRIDI...\n\n"
        "   > Jeu de lecture, de raisonnement et de mémoire.\n"
        "   > Il utilise des cartes, des tableaux, des schémas et un lexique.\n"
        "   > 5 thèmes de 200 questions.\n"
        "   > Pour la dernière année de l'école primaire et au-delà.",
     202, 140},
    {9, "TERNAB\n\n"
        "   > Jeu de calcul mental : associer une opération à son résultat.\n"
        "   > 4 niveaux de six épreuves dans un château :\n"
        "      - le mur, l'escalier, le labyrinthe, le coffre, l'écrin,\n"
        "      - et la sortie, sans tomber dans un cachot !",
     193, 0},
    {10, "GRESK\n\n"
         "   > Jeu de lecture pour trouver des mots.\n"
         "   > 20 thèmes d'une vingtaine de questions.",
     297, 141},
    {11, "DARIBOLT\n\n"
         "   > Numération : ranger, valeur des chiffres, multiplier et diviser par 10, 100, 1000, écrire les "
         "nombres en chiffres, encadrer.\n"
         "   > Conversions de longueurs, de capacités, de masses, d'aires et de volumes.\n"
         "   > Conversions avec opérations, unités de temps.\n"
         "   > Nombres entiers et décimaux.\n"
         "   > Analyse fine des erreurs.",
     198, 93},
    {12, "DRUMELO\n\n"
         "   > Reconstitution des quatre opérations.\n"
         "   > 7 niveaux pour chacune.",
     289, 0},
    {13, "FALBETO\n\n"
         "   > Création d'exercices à choix multiples en orthographe, en vocabulaire, etc.\n"
         "   > Une vingtaine d'exercices tout prêts.\n"
         "   > Des fiches de travail peuvent être imprimées.",
     291, 48},
    {14, "RASTELIN\n\n"
         "   > Jeu de calcul mental : seulement des additions et des soustractions.\n"
         "   > 10 niveaux.",
     386, 0},
    {15, "KERTA\n\n"
         "   > Huit exercices de lecture :\n"
         "      - reconstitution de phrases, lecture rapide, fin de phrase à trouver,\n"
         "      - phrases mélangées, mots effacés, décodage, questions sur le sens.\n"
         "   > 700 phrases, en thèmes ou en petites histoires.\n"
         "   > 10 niveaux, réglés par les résultats de chaque élève.\n"
         "   > L'enseignant(e) peut ajouter ses phrases.",
     384, 50},
    {16, "SARVIN\n\n"
         "   > 120 problèmes gradués, en trois étapes :\n"
         "      - trouver les données,\n"
         "      - les étapes du raisonnement,\n"
         "      - les opérations.\n"
         "   > Trois modes de travail.\n"
         "   > Les énoncés peuvent être imprimés.",
     290, 92},
    {17, "VIMTARO\n\n"
         "   > Reconstitution de textes à partir d'indices variés : définitions, devinettes, lexique, dessins.\n"
         "   > 50 textes.\n"
         "   > Pour la dernière année de l'école primaire et au-delà.",
     386, 141},
    {18, "YOLGAR\n\n"
         "   > Reconstitution de textes à partir de leur contexte.\n"
         "   > Le texte est montré quand l'élève est bloqué.\n"
         "   > 50 textes, dont certains ont deux fins au choix.\n"
         "   > L'enseignant(e) peut ajouter ses textes.",
     556, 48},
    {20, "VAZIRUV\n\n"
         "   > Les 200 verbes les plus courants à l'indicatif, à cinq temps (le passé simple aux troisièmes "
         "personnes seulement).\n"
         "   > Les erreurs sont traitées lettre à lettre, chacune avec un message.\n"
         "   > Une lettre fausse n'est jamais montrée.\n"
         "   > Des aides : la conjugaison, la règle.\n"
         "   > Fiches de travail, exercices personnels, possibilité d'imposer un temps ou un exercice.",
     472, 51},
    {21, "HOBRAK\n\n"
         "   > Six jeux de 100 questions chacun :\n"
         "      - deux jeux de briques et de symétrie,\n"
         "      - une grille de mots aux lettres glissantes,\n"
         "      - le jeu de Kim, la mémoire visuelle et l'observation,\n"
         "      - tous les mots à partir de lettres données.",
     110, 189},
    {22, "ZARURORA\n\n"
         "   > Création d'exercices de révision.\n"
         "   > Une révision contient au plus 10 exercices de sortes variées :\n"
         "      - rangement, calcul mental, conversion, orthographe, autodictée,\n"
         "      - choix multiples, nature des mots, groupes grammaticaux,\n"
         "      - questions et réponses, encadrements.\n"
         "   > Chaque réponse est enregistrée : l'enseignant(e) voit les lacunes de chaque enfant.",
     207, 191},
    {23, "USTRENI\n\n"
         "   > Jeu de décodage difficile.\n"
         "   > Des idéogrammes remplacent les lettres et l'alphabet phonétique remplace les sons.\n"
         "   > 32 textes tirés de livres dont il faut trouver le titre et l'auteur.",
     317, 191},
    {24, "PRADUNE\n\n"
         "   > Jeu de logique : 412 parties en 8 séries indépendantes.\n"
         "   > Aucune question n'est posée : le joueur découvre ce qu'il faut chercher.",
     417, 192},
    {28, "DUDOREVA LES MOTS\n\n"
         "   > Une sorte de mots croisés qui sert à reconstituer un petit texte.\n"
         "   > 50 grilles, avec trois exercices chacune.",
     511, 190},
    {29, "VUDEDORAVUV\n\n"
         "   > La proportionnalité par des dessins, des tableaux, des graphiques et des problèmes.\n"
         "   > 25 modules : coloriages, recettes, tableaux de proportionnalité, graphiques, partages, règle de "
         "trois, pourcentages, fractions.\n"
         "   > Une dizaine d'exercices par module, trois modes de travail.\n"
         "   > Une fiche imprimable pour chaque module.",
     383, 89},
    {35, "MELKAVI\n\n"
         "   > L'orthographe systématique d'environ 4000 mots classés par niveau scolaire.\n"
         "   > Des jeux de lettres et des exercices de réflexion.\n"
         "   > Chaque mot est accompagné d'une définition et d'une phrase d'exemple.\n"
         "   > Les mots mal orthographiés reviennent.\n"
         "   > Des statistiques détaillées montrent à l'enseignant(e) les mots les plus difficiles.\n"
         "   > Des documents sur papier peuvent être réalisés.",
     478, 141},
    {36, "SOLBANE\n\n"
         "   > Dix jeux pour deux joueurs, ou un joueur contre l'ordinateur.\n"
         "   > Calcul mental, orthographe ou lecture, 10 niveaux chacun.\n"
         "   > Le joueur qui invite joue avec la souris, l'invité avec le clavier.",
     477, 0},
    {37, "LOMADRI\n\n"
         "   > Reconstitution de textes.\n"
         "   > Les mots sont présentés avec de petits dessins et expliqués d'un clic.\n"
         "   > Cinq phases de préparation avant l'écriture du texte entier.\n"
         "   > L'enseignant(e) peut faire écrire seulement les verbes ou seulement les noms.",
     472, 91},
    {38, "PELINTAR\n\n"
         "   > Mots croisés : 80 grilles.\n"
         "   > Trois modes :\n"
         "      - un joueur remplit la grille,\n"
         "      - deux joueurs placent un mot chacun à leur tour,\n"
         "      - un joueur remet en place des lettres mélangées.\n"
         "   > Vous pouvez ajouter vos propres grilles.",
     208, 239},
    {39, "WABELINE\n\n"
         "   > Un tour de 12 pays.\n"
         "   > Dans chaque pays, une pièce de puzzle est gagnée en résolvant des énigmes avec des cartes, des "
         "plans, des tableaux et des documents.\n"
         "   > Les 12 pièces sont ensuite remises en ordre.\n"
         "   > Le joueur n'est jamais bloqué.",
     110, 237},
    {43, "TIRLAME \n\n"
         "   > Ce n'est pas un logiciel de géométrie, mais des jeux et des exercices pour découvrir la "
         "géométrie.\n"
         "   > Cinq niveaux : découvrir, jouer, apprendre, tracer, en savoir plus."},
    {44, "USTRENI \n\n"
         "   > Un jeu de décodage assez difficile, avec l'alphabet phonétique international.\n"
         "   > Il faut décoder un texte, puis trouver son auteur et le livre d'où il est tiré."},
};

// The newer programs: their texts only, no icon.
struct Nouveauté {
  // Must lie from 46 to 56, the range TexteInfo sends to this table. An entry numbered 57 would
  // not be found until that range is widened too, since 57 would be looked up in kSujets instead.
  int numéro;
  // Written like the texts of Sujet, with one more rule: it should not end with a line feed.
  // texteNouveauté starts its added sentence with a line end of its own, so a final "\n" here
  // would leave an empty line between the two.
  const char* texte;
  // When true, texteNouveauté adds a last point saying that the exercise can be configured. That
  // sentence must not be written in the text as well, or it would show twice.
  bool paramétrable;
};

// The numbers run from 46 to 56 without a gap, so each one that TexteInfo sends here finds a text.
// Removing an entry does not bring kSujets back into play: its number would simply give an empty
// text. Only 52 and 56 have the flag false; the others end with the added sentence. The flag has
// no default member value, but leaving it out of an entry would still compile as false, and the
// sentence would be missing.
const Nouveauté kNouveautés[] = {
    {46, "NIVATREL :\n\n"
         "   > Un texte s'affiche quelques secondes, puis disparaît et ses mots s'éparpillent.\n"
         "   > Le joueur doit les remettre en place.\n"
         "   > Les aides coûtent des points.",
     true},
    {47, "ZIROVANE LETTRES\n\n"
         "   > Les mots de deux lettres d'un texte disparaissent et doivent être retrouvés,\n"
         "   > puis les mots de trois lettres, et ainsi de suite jusqu'à douze lettres.\n"
         "   > La technique change avec la longueur des mots.",
     true},
    {48, "NATURE  DES MOTS\n\n"
         "   > Il faut trouver la nature de certains mots d'un texte.\n"
         "   > Les mots sont choisis par le logiciel ou par l'enseignant(e).",
     true},
    {49, "GLIMORAY\n\n"
         "   > Reconstituer une opération dont les chiffres sont remplacés par des symboles, par la seule "
         "logique.\n"
         "   > 100 opérations en 4 niveaux.",
     true},
    {50, "KAMBLET\n\n"
         "   > Des premiers problèmes en douceur, dès le CE2.\n"
         "   > 112 problèmes en 14 modules de difficulté croissante.",
     true},
    {51, "OSTREVI\n\n"
         "   > Trouver le temps du verbe d'une phrase.\n"
         "   > 13 niveaux.",
     true},
    {52, "DUZAZE\n\n"
         "   > Apprendre les tables de multiplication et de division par des jeux, dès le CE1.\n"
         "   > Une remarque de départ : il n'y a que 25 résultats à apprendre.",
     false},
    {53, "BRISVANE\n\n"
         "   > Le premier mot d'un texte apparaît un instant.\n"
         "   > Le joueur le récrit, le retrouve dans une liste ou le reconstitue lettre par lettre.",
     true},
    {54, "LA DIVOVAVEV\n\n"
         "   > Lecture rapide et réflexes : des mots disparaissent d'un texte.\n"
         "   > Il faut les attraper un par un dans une liste qui traverse l'écran plus ou moins vite.",
     true},
    {55, "HULMERI\n\n"
         "   > Jeu de lecture : ouvrir des portes pour atteindre des épreuves.\n"
         "   > Les réponses, trouvées dans la documentation du logiciel, complètent un texte inachevé.",
     true},
    {56, "CELDORAN\n\n"
         "   > Transformations grammaticales.\n"
         "   > Connaître la langue en manipulant et en transformant des phrases plutôt qu'en les analysant.",
     false},
};

// Decodes the literal as UTF-8, which the accented letters need, and turns each line feed into CR
// LF, the line end promised for SujetInfo. The texts must hold no carriage return of their own, or
// it would be doubled. For topic 7, the two line feeds after DEZUDE become two CR LF pairs: the
// heading, an empty line, then the first point.
QString enLignes(const char* texte) { return QString::fromUtf8(texte).replace(kLF, kCrLf); }

// The second routine: the newer programs' texts, which show no icon.
QString texteNouveauté(int sujet) {
  // The parentheses around the choice are needed: + binds tighter than ?:, so without them the
  // joined text would become part of the condition. For 46 the result is the text, a CR LF and the
  // added point. For 52, whose flag is false, an empty string is added and the text stays as the
  // table gives it.
  for (const Nouveauté& n : kNouveautés)
    if (n.numéro == sujet)
      return enLignes(n.texte) + (n.paramétrable ? kCrLf + QStringLiteral("   > Cet exercice est paramétrable.") : QString());
  // An empty string, not an error, for a number without an entry. With the present table and
  // range, a call from TexteInfo returns before this point.
  return {};
}

} // namespace

// Infos::Form_Load passes the module's number without checking it, so each int must give a usable
// result, known topic or not. The strings are built again at each call and nothing is kept between
// calls.
SujetInfo TexteInfo(int sujet) {
  // Both bounds are included and must follow the numbers of kNouveautés. The test comes before the
  // older table is read, so an entry numbered 50 in kSujets would never be found, while 45 and 57
  // go on to the loop below. The empty braces make a point at (0, 0), whose x of 0 tells the form
  // to hide the icon.
  if (sujet >= 46 && sujet <= 56)
    return {texteNouveauté(sujet), {}};
  // A plain scan that returns at the first match. For 4 it gives the FIMBREL text with the cell
  // (105, 44); for 25, whose entry stops after its text, the point is (0, 0) and no icon shows.
  for (const Sujet& s : kSujets)
    if (s.numéro == sujet)
      return {enLignes(s.texte), QPoint(s.x, s.y)};
  // Numbers such as 0, 2 or 45 end here with an empty text and a point at (0, 0). The form then
  // opens with a blank text box and no icon, and its return arrow still closes it.
  return {};
}

} // namespace vantelo::admin
