// The how-to texts: for each topic, its button's caption, the title line
// of its text and the body lines.
#include "toutfaireinfos.h"

#include "apparence.h"

namespace vantelo::admin {

namespace {

// One topic as it stands in the table. The members are plain pointers to string literals, decoded
// from UTF-8 when a text is asked for. Rows are filled by position, and the three members share
// one type, so swapping a caption and a title compiles without a word and shows up on screen
// alone.
struct Sujet {
  // Has to fit a button whose height is chosen by topic number in hauteurDe(), not by the
  // caption's length. A longer caption may need a new case there: the font is reduced to fit, but
  // not below size 6, and at the design scale it already starts at 6.
  const char* légende;
  // Kept apart from the caption because the two can differ: the button "Effacer des logiciels
  // inutilisés" opens "Suppression de logiciels inutilisés". Its length sets the length of the
  // underline, trailing blanks included: "Changer un élève de classe " has 26 visible places and
  // one blank, and gets 27 signs.
  const char* titre;
  // Indentation is written out in the text, as nothing adds it later. Two "\n" in a row give an
  // empty line, and a "\n" at the very end would add one to the box and to the printout. An "@"
  // stands alone on its line, because a complete line takes its place; the character cannot be
  // used for anything else in a body.
  const char* corps;   // lines joined by "\n"
};

// "@" stands for the step that most texts begin with.
const QString kÉtapeZone = QStringLiteral("        - allez dans la partie réservée à l'enseignant(e),");

// The position of a row is its topic number, and other code counts on it: hauteurDe() gives
// heights by number, and placeBoutons() puts 0 to 14 in the first column and 15 to 21 in the
// second. Moving a row therefore means moving its height too: the long caption of row 16, placed
// at 5, would get 345 twips at the design scale instead of 600. A row too many does not compile; a
// row too few leaves null pointers at the end, which read as empty strings.
const Sujet kSujets[ToutFaireInfos::kNbSujets] = {
    {"Supprimer des noms d'élèves", "Supprimer des noms d'élèves",
     "   Les listes d'élèves peuvent être mises à jour : vous pouvez supprimer\n"
     "      un nom, plusieurs noms, ou vider une classe.\n\n@\n"
     "        - cliquez sur <Effacer des noms d'élèves>,\n"
     "        - choisissez ce que vous voulez supprimer.\n\n"
     "   REMARQUE : vider une classe ne la supprime pas. Une classe se supprime\n"
     "   avec l'explorateur de fichiers, ce qui évite des fausses manœuvres désastreuses."},
    {"Créer des exercices de révision adaptés à vos besoins", "Création d'exercices de révisions adaptés à vos besoins.",
     "   <Vezuvevo> vous permet de construire des exercices d'évaluation adaptés\n"
     "      au moment de l'année.\n\n"
     "   EXEMPLE : fin novembre, un exercice qui mélange un rangement de nombres,\n"
     "      l'accord de 5 adjectifs, 5 conversions de mètres en kilomètres\n"
     "      et 10 verbes au passé composé.\n\n"
     "   Tout ce que l'élève écrit, juste ou faux, est enregistré ; les erreurs\n"
     "      sont montrées et imprimées en gras.\n\n"
     "   REMARQUE : ces exercices évaluent ; ils ne remédient pas."},
    {"Effacer des logiciels inutilisés", "Suppression de logiciels inutilisés",
     "   Certains logiciels prennent beaucoup de place sur le disque dur.\n"
     "   Vous pouvez supprimer ceux qui ne vous servent pas :\n\n@\n"
     "        - cliquez sur <Options avancées>, puis sur <Autres fonctions>,\n"
     "        - cliquez sur <Supprimer un logiciel inutilisé>.\n\n"
     "   ATTENTION : la suppression est irréversible."},
    {"Créer des groupes classes", "Création de groupes classes",
     "   Vous pouvez répartir les élèves en classes ou en groupes :\n\n@\n"
     "        - cliquez sur <Options avancées>, puis sur <Créer des classes>,\n"
     "        - ouvrez le répertoire où placer la nouvelle classe,\n"
     "        - écrivez son nom dans la fenêtre verte et validez avec <Entrée>.\n\n"
     "   REMARQUE : relancez Vantelo pour que les nouvelles classes soient prises en compte."},
    {"Imprimer la documentation", "Impression de la documentation",
     "   La documentation se trouve sur le CD d'installation :\n\n"
     "        - ouvrez le répertoire <Vantelo/Documentation> du CD,\n"
     "        - cliquez sur une des 50 fiches : elle s'ouvre si un traitement\n"
     "               de texte est installé sur l'ordinateur,\n"
     "        - imprimez-la depuis le traitement de texte."},
    {"Retrouver le code secret oublié par un élève", "Retrouver le code secret oublié par un élève",
     "   Un élève a oublié son code secret :\n\n@\n"
     "        - cliquez sur <Lire les codes secrets des élèves>,\n"
     "        - ouvrez la classe de l'élève par un double clic,\n"
     "        - cliquez sur <Voir les noms>, puis sur le nom de l'élève.\n\n"
     "   Le code et la date d'inscription de l'élève s'affichent."},
    {"Changer le code secret de l'enseignant(e)", "Changer le code secret de l'enseignant(e)",
     "   La partie réservée à l'enseignant(e) est protégée par un code secret.\n"
     "   Pour le changer :\n\n@\n"
     "        - cliquez sur <Changer le code secret de l'enseignant(e)>,\n"
     "        - écrivez le nouveau code et pressez <Entrée>.\n\n"
     "   REMARQUE : ne l'oubliez pas ! Si vous l'avez perdu, demandez-le\n"
     "   à la personne qui a installé les logiciels."},
    {"Sélectionner les logiciels à faire", "Sélectionner les logiciels à faire",
     "   Pour éviter que les élèves passent d'un logiciel à l'autre, vous pouvez\n"
     "      choisir les logiciels à faire et interdire ainsi les autres :\n\n@\n"
     "        - cliquez sur <Imposer un exercice aux élèves>,\n"
     "        - sélectionnez un ou plusieurs logiciels,\n"
     "        - validez avec <Sélection OK>,\n"
     "        - enregistrez avec <Enregistrer>.\n\n"
     "   REMARQUE : la sélection est enregistrée ; elle peut être annulée à tout moment."},
    {"Consulter les résultats des élèves", "Consulter les résultats de vos élèves",
     "   Chaque élève voit ses propres résultats ; vous voyez ceux de tous les élèves,\n"
     "      de trois façons :\n\n"
     "        - tous les résultats d'un élève : <Voir les résultats par élève>,\n"
     "        - les résultats de tous les élèves dans un logiciel :\n"
     "               <Voir les résultats par exercice>,\n"
     "        - les résultats du jour, à trois niveaux.\n\n"
     "   Tout ou partie des résultats peut être imprimé."},
    {"Ajouter vos propres exercices", "Ajouter vos propres exercices",
     "   Certains logiciels sont \"<ouverts>\" : vous y entrez vos propres données.\n\n"
     "        - <Fimbrel> : vos textes,\n"
     "        - <Falbeto> : vos questions à choix multiples,\n"
     "        - <Kerta> : vos séries de phrases ou vos petites histoires,\n"
     "        - <Yolgar> : vos textes,\n"
     "        - <Ivrosa> : vos opérations de calcul mental,\n"
     "        - <Pelintar> : vos grilles de mots croisés,\n"
     "        - <Vezuvevo> : vos exercices d'évaluation,\n"
     "        - <Dozozor> : vos exercices de conjugaison.\n\n"
     "   REMARQUE : chacun de ces 8 logiciels vous guide pas à pas."},
    {"Imprimer des fiches d'exercices à partir des logiciels", "Imprimer des fiches d'exercices à partir des logiciels",
     "   Certaines fiches s'impriment depuis le CD-ROM, d'autres depuis les logiciels.\n"
     "   Les logiciels qui impriment des fiches sont :\n\n"
     "        - <Fimbrel>, <Kerta>, <Falbeto>, <Dozozor>,\n"
     "        - <Melkavi>, <Lomadri> et <Sarvin>.\n\n"
     "   REMARQUE : certains d'entre eux vous laissent régler le choix des exercices\n"
     "   et l'impression."},
    {"Interdire toute nouvelle inscription d'élèves", "Interdire toute nouvelle inscription d'élèves",
     "   Un élève peut s'inscrire plusieurs fois, sous des noms différents,\n"
     "      parfois fantaisistes.\n"
     "   Une fois les classes formées, vous pouvez interdire les nouvelles\n"
     "      inscriptions, classe par classe :\n\n@\n"
     "        - cliquez sur <Options avancées/Autres fonctions/>,\n"
     "        - ouvrez la classe, cliquez sur <Classe OK>,\n"
     "        - cliquez sur <Interdire toute nouvelle inscription>."},
    {"Voir les noms de tous les élèves inscrits", "Voir les noms de tous les élèves inscrits",
     "   Dans les écoles où beaucoup d'élèves sont inscrits, la liste des élèves\n"
     "      indique dans quelle classe se trouve un élève : elle donne le nom,\n"
     "      la classe et la date de première inscription de chacun.\n\n@\n"
     "        - cliquez sur <Options avancées>, puis sur <Voir tous les élèves>."},
    {"Enregistrer les résultats sur une clé USB", "Enregistrer les résultats sur une clé USB",
     "   Quand plusieurs enseignants partagent l'ordinateur ou le réseau, chacun\n"
     "      peut faire enregistrer les résultats sur une clé USB :\n\n@\n"
     "        - cliquez sur <Options avancées>, puis sur <Autres fonctions>,\n"
     "        - cliquez sur <Changer le répertoire où s'enregistrent les résultats>,\n"
     "        - écrivez le chemin du répertoire de la clé.\n\n"
     "   Les résultats déjà enregistrés sur l'ordinateur ne sont pas touchés.\n\n"
     "    ATTENTION : remettez ensuite l'ordinateur dans son état pour vos collègues."},
    {"Paramétrage de certains logiciels", "Paramétrage de certains logiciels",
     "   Certains logiciels offrent trois modes de travail :\n\n"
     "        - automatique : l'ordinateur gère la progression de l'élève,\n"
     "        - enseignant : vous décidez du travail,\n"
     "        - élève : l'élève choisit.\n\n"
     "   Quatre logiciels les proposent : Sarvin et Zelpan (mathématiques),\n"
     "      Melkavi (orthographe) et Lomadri (reconstitution de textes).\n\n"
     "   Le choix vous appartient ; il peut être annulé."},
    {"Résoudre des problèmes d'affichage", "Résoudre des problèmes d'affichage",
     "   Les logiciels sont conçus pour les écrans de 480 x 640, 600 x 800\n"
     "      et 728 x 1024 points.\n"
     "   Les défauts d'affichage (textes tronqués, fenêtres trop petites,\n"
     "      polices peu agréables) se corrigent :\n\n"
     "        - soit en changeant la configuration de l'écran, ce qui touche\n"
     "               tous les logiciels,\n"
     "        - soit en décentrant l'affichage, ce qui ne touche que les logiciels\n"
     "               Vantelo et peut être annulé :\n@\n"
     "        - cliquez sur <Configuration de l'écran>."},
    {"Permettre ou interdire aux élèves de changer leur code secret",
     "Permettre/interdire aux élèves de changer leur code secret",
     "   Un élève peut vouloir changer son code, par exemple quand un camarade\n"
     "      l'a découvert.\n"
     "   Mais un élève pourrait alors changer le code d'un autre et le priver\n"
     "      de ses résultats et de son travail.\n\n"
     "   C'est pourquoi vous permettez ou interdisez ce changement par une option\n"
     "      de la partie réservée à l'enseignant(e) ; elle peut être annulée."},
    {"Permettre ou interdire aux élèves d'imprimer leurs résultats",
     "Permettre/interdire aux élèves d'imprimer leurs résultats",
     "   Par défaut, les élèves ne peuvent pas imprimer leurs résultats, pour éviter\n"
     "      d'abuser de l'imprimante. Vous pouvez le leur permettre :\n\n@\n"
     "        - cliquez sur <Options avancées>,\n"
     "        - cliquez sur <Permettre à l'élève d'imprimer ses résultats>,\n"
     "        - cochez la case <Permettre>.\n\n"
     "   L'option est enregistrée ; elle peut être annulée."},
    {"Imposer un ou plusieurs exercices aux élèves", "Imposer un ou plusieurs exercices aux élèves",
     "   Sans votre intervention, les élèves ont accès à tous les logiciels installés.\n"
     "   Vous pouvez imposer un ou plusieurs logiciels, élève par élève.\n\n"
     "   EXEMPLE :\n"
     "        - <Fimbrel> imposé à un élève,\n"
     "        - seulement les 4 jeux de calcul mental pour un autre,\n"
     "        - seulement les exercices de français pour trois autres.\n\n"
     "   Les élèves non sélectionnés gardent l'accès à tous les logiciels.\n"
     "   Les sélections restent valables jusqu'à ce que vous les supprimiez."},
    {"Voir les résultats du jour", "Voir les résultats du jour",
     "   Les résultats sont enregistrés dès l'inscription de chaque élève.\n"
     "   De plus, les résultats du jour peuvent être vus et imprimés à 3 niveaux :\n\n"
     "        - 1 : les noms des élèves qui ont travaillé ce jour-là,\n"
     "        - 2 : la même chose avec les logiciels faits,\n"
     "        - 3 : la même chose avec chaque résultat.\n\n"
     "   Les résultats du jour sont effacés quand on quitte les logiciels."},
    {"Organiser un concours", "Organiser un concours",
     "   Vous pouvez organiser un concours entre les élèves d'une classe ;\n"
     "      plusieurs classes peuvent avoir chacune le leur.\n"
     "   12 logiciels y participent : 4 de calcul mental, 3 d'orthographe\n"
     "      et 5 jeux de lecture.\n\n"
     "   Le concours s'ajoute au travail habituel sans le changer : avec <Fimbrel>,\n"
     "      par exemple, l'élève gagne des points de concours tandis que ses erreurs\n"
     "      sont comptées comme d'habitude."},
    {"Changer un élève de classe", "Changer un élève de classe ",
     "   Un élève qui change de classe (du CM1 au CM2) peut emporter ses résultats\n"
     "      pour ne pas recommencer les logiciels.\n\n@\n"
     "        - cliquez sur <Options avancées/Autres fonctions>,\n"
     "        - ouvrez la classe, cliquez sur <Classe OK>,\n"
     "        - permettez aux élèves de changer de classe.\n\n"
     "   Vous pouvez aussi interdire les classes où les élèves ne doivent pas entrer."},
};

} // namespace

// Static and free of any form state, so captions can be read without building the form.
// placeBoutons() calls it once for each button while loading, and the caption is set before the
// font is fitted, since the fitting measures it.
QString ToutFaireInfos::Légende(int i) {
  // The range is tested before the table is read: -1 or 22 would reach outside the array, and
  // gives an empty caption instead. The literals hold accented letters as UTF-8 bytes, hence the
  // explicit decoding.
  return i >= 0 && i < kNbSujets ? QString::fromUtf8(kSujets[i].légende) : QString();
}

// Builds the text afresh at each call: seven heading lines, then the body with its "@" filled in,
// all joined by CR LF. lblCmd_Click() puts the result in the text box, and printing reads it back
// from there, so what is printed is what the box holds and not a second call to this method.
QString ToutFaireInfos::Texte(int i) {
  // lblCmd_Click() passes its index on unchecked, so the range is guarded here. An unknown topic
  // empties the text box, and the print button then answers that there is nothing to print.
  if (i < 0 || i >= kNbSujets)
    return {};
  // Decoded before its length is taken. An accented letter is two bytes in UTF-8 but one character
  // in a QString: "Création de groupes classes" counts 27 characters for 28 bytes, and an
  // underline measured on the bytes would be one sign too long.
  const QString titre = QString::fromUtf8(kSujets[i].titre);
  // Two empty lines, the suite's name, an empty line, the title, its underline and an empty line.
  // Title and underline take the same three blanks, so both start at the same place. The title is
  // the fifth line, at index 4, and the tests look for it there; a line added above it shifts that
  // index and the printed lines as well.
  QStringList lignes = {QString(), QString(), QStringLiteral("   Logiciels Vantelo"), QString(),
                        QStringLiteral("   ") + titre, QStringLiteral("   ") + QString(titre.size(), u'='), QString()};
  // The step is put in before the cut, and as it holds no line end it does not change the number
  // of lines. Empty pieces are kept by split(), which preserves the blank lines of the body. Topic
  // 12, for example, gives six lines: three of text, an empty one, the step in place of "@", and
  // the last instruction. With the heading that makes 13.
  lignes += QString::fromUtf8(kSujets[i].corps).replace(u'@', kÉtapeZone).split(kLF);
  // CR LF goes between the lines and not after the last one, so 13 lines carry 12 separators, and
  // splitting the text again at CR LF gives back exactly the same lines. The printing test relies
  // on this when it compares the two counts.
  return lignes.join(kCrLf);
}

} // namespace vantelo::admin
