/*
 * Supplies the contents of the riddles: for each kind a function returns the list of its riddles,
 * with what to show, what to answer and the texts for success, hints and help. Small builders fill
 * in what the riddles of one family share, so that a list spells out little more than what
 * differs. Each list is a local static, built on the first call and handed out as a const
 * reference; a form such as Dominos takes entry n - 1 for riddle n and copies it. The order of the
 * entries therefore matters, and several texts also speak of the riddle before. The functions on
 * rows and palette cells at the end have to agree with the picture sheet and with the cells that
 * the domino form creates.
 */
#include "keysandpictures/enigmes.h"

namespace pradune {

using namespace Qt::StringLiterals;

namespace {

// Packs the texts of one riddle: the answer, the found text, the three hints and the help. All six
// parameters are strings, so two arguments swapped by mistake still compile and show up as a text
// at the wrong moment. Riddles that are not judged by this answer field pass {} for réponse: the
// dominoes compare cell numbers, and the ClavFou riddles carry their words in their models.
FicheÉpreuve fiche(const QString& réponse, const QString& trouvé, const QString& piste1,
                   const QString& piste2, const QString& piste3, const QString& secours) {
  // The leading {} is the question, which the PartOGén steps fill through étape. Fields are
  // matched by position, so a change to the order of FicheÉpreuve has to be followed here and in
  // étape.
  return {{}, réponse, trouvé, piste1, piste2, piste3, secours};
}

// The help of a keyboard riddle names the answer to type.
QString écris(const QString& réponse) {
  // The text must be the same as the réponse of the riddle, since the pupil will type what the
  // help says. For JEU it reads "Ecris JEU et presse la touche ENTREE."
  return u"Ecris "_s + réponse + u" et presse la touche ENTREE."_s;
}

// The hint of the remapped keyboard that starts from the first letter shown.
QString appuieSur(const QString& lettre) {
  // The hint names one key and lets the screen tell the next. In the first ClavFou riddle key A
  // gives 1 and key 1 gives A, so the sign that appears is itself the key to press for the letter
  // wanted. lettres uses this text for its third hint, and so do the permutation riddles from UN
  // to FACILE.
  return u"Appuie sur "_s + lettre + u" et appuie sur la lettre qui s'affichera."_s;
}

} // namespace

// ---- ClavLett -----------------------------------------------------------------

const std::vector<ÉpreuveClavLett>& épreuvesClavLett() {
  // An entry holds the keys in the order they are shown, their colours, the number of flashes, the
  // style and the texts. Keys and colours are parallel lists: montreTouches reads the colour with
  // the index of the key, so both need the same length. changeStyle fetches the first key before
  // it looks at the style, so the list of keys may not be empty even with StyleTouche::Aucun. The
  // answer has to consist of key captions in typing order, because the box receives nothing but
  // captions. Keys 34, 17 and 21 in the second riddle are J, E and U.
  static const std::vector<ÉpreuveClavLett> épreuves{
      {{15}, {13}, 5, StyleTouche::Aucun,
       fiche(u"A"_s,
             u"En effet, il suffisait de taper au clavier la lettre qui a clignoté."_s,
             u"Une lettre a clignoté. Ce n'est sûrement pas par hasard."_s,
             u"Tu ne te demandes pas ce qu'il faut écrire dans le rectangle jaune."_s,
             u"Allons, un dernier effort. Ecris la lettre qui est affichée en violet."_s,
             u"Presse la touche A, puis la touche ENTREE, qu'on en finisse..."_s)},
      {{34, 17, 21}, {10, 10, 10}, 5, StyleTouche::Aucun,
       fiche(u"JEU"_s,
             u"En effet, il fallait taper les lettres qui ont clignoté, dans l'ordre : J, E, U."_s,
             u"Trois lettres ont clignoté l'une après l'autre. Regarde bien leur ordre."_s,
             u"Les lettres vertes forment un mot de trois lettres."_s,
             u"Tape les lettres vertes dans l'ordre où elles ont clignoté : elles forment le mot "
             u"JEU."_s,
             écris(u"JEU"_s))},
      {{24, 18, 15, 30, 21, 48, 17}, {10, 11, 12, 13, 14, 9, 6}, 5, StyleTouche::Aucun,
       fiche(u"PRADUNE"_s,
             u"En effet, il fallait taper les lettres qui ont clignoté, dans l'ordre. "
             u"Elles forment le nom de ce programme : PRADUNE."_s,
             u"Sept lettres ont clignoté, chacune dans sa couleur. Retiens bien leur ordre."_s,
             u"Les lettres qui ont clignoté forment un mot que tu connais bien."_s,
             u"Les lettres colorées, dans l'ordre où elles ont clignoté, forment le nom de ce "
             u"programme."_s,
             écris(u"PRADUNE"_s))},
      {{36, 23, 32, 22, 28, 21, 17}, {11, 11, 11, 11, 12, 12, 12}, 5, StyleTouche::Aucun,
       fiche(u"LOGIQUE"_s,
             u"En effet, il fallait taper les lettres bleues, puis les lettres rouges, dans "
             u"l'ordre où elles ont clignoté : LOGIQUE."_s,
             u"Des lettres bleues et des lettres rouges ont clignoté. Leur ordre est important."_s,
             u"Commence par les lettres bleues et termine par les lettres rouges."_s,
             u"Les sept lettres forment le mot qui dit ce qu'il faut pour résoudre ces énigmes."_s,
             écris(u"LOGIQUE"_s))},
      {{20}, {0}, 0, StyleTouche::Penché,
       fiche(u"Y"_s,
             u"En effet, la lettre Y n'était pas écrite comme les autres : elle était penchée et "
             u"plus grande."_s,
             u"Aucune touche n'a clignoté cette fois. Regarde bien toutes les lettres du "
             u"clavier."_s,
             u"Une des lettres n'est pas écrite comme les autres."_s,
             u"Cherche sur la première rangée de lettres une lettre penchée et plus grande que les "
             u"autres."_s,
             écris(u"Y"_s))},
      {{37}, {0}, 0, StyleTouche::Épais,
       fiche(u"M"_s,
             u"En effet, la lettre M n'était pas écrite comme les autres : elle était plus grosse "
             u"et plus épaisse."_s,
             u"Aucune touche n'a clignoté cette fois. Regarde bien toutes les lettres du "
             u"clavier."_s,
             u"Une des lettres n'est pas écrite avec la même écriture que les autres."_s,
             u"Cherche au bout de la deuxième rangée de lettres une lettre plus épaisse que les "
             u"autres."_s,
             écris(u"M"_s))},
      {{1, 15, 28, 43, 4}, {11, 11, 11, 11, 12}, 0, StyleTouche::Aucun,
       fiche(u"RFV"_s,
             u"En effet, les touches 4, R, F et V sont placées comme les touches bleues 1, A, Q et "
             u"W. Il fallait taper R, F et V."_s,
             u"Les touches bleues forment une colonne qui descend en penchant vers la droite."_s,
             u"La touche rouge 4 est le haut d'une autre colonne qui a la même forme."_s,
             u"Sous la touche 4, descends comme les touches bleues : tu trouves trois lettres."_s,
             écris(u"RFV"_s))},
      {{43, 29, 17, 4, 18, 31, 46, 47}, {10, 10, 10, 10, 10, 10, 10, 13}, 0, StyleTouche::Aucun,
       fiche(u"HU8IK;"_s,
             u"En effet, en faisant glisser la figure verte pour que le W tombe sur le B violet, "
             u"les autres touches vertes arrivent sur les touches H, U, 8, I, K et "
             u"point-virgule."_s,
             u"Les touches vertes dessinent une figure. La touche violette n'est pas là par "
             u"hasard."_s,
             u"Fais glisser la figure verte vers la droite, jusqu'à ce que le W arrive sur le B "
             u"violet."_s,
             u"Les touches S, E, 4, R, F et V glissent de quatre touches vers la droite. Tape les "
             u"touches où elles arrivent, dans le même ordre."_s,
             écris(u"HU8IK;"_s))},
      {{6, 10, 52, 48, 1}, {12, 12, 12, 12, 11}, 5, StyleTouche::Aucun,
       fiche(u"5BW"_s,
             u"En effet, les touches rouges 6, 0, ! et N forment un parallélogramme. Celui qui "
             u"commence par le 1 bleu passe par 5, B et W."_s,
             u"Relie les touches rouges : elles dessinent une figure à quatre côtés."_s,
             u"La touche bleue 1 est le premier coin d'une figure toute pareille, placée plus à "
             u"gauche."_s,
             u"Fais glisser la figure rouge de cinq touches vers la gauche : le 6 arrive sur le 1. "
             u"Tape les trois autres coins."_s,
             écris(u"5BW"_s))},
      {{12, 15, 39, 43, 1}, {13, 13, 13, 13, 11}, 5, StyleTouche::Aucun,
       fiche(u"$Q!"_s,
             u"En effet, les touches violettes sont des bouts de rangées du clavier. Il manquait "
             u"le $, le Q et le !."_s,
             u"Regarde où sont placées les touches violettes : toutes au bord du clavier."_s,
             u"Chaque rangée de touches a deux bouts. La touche bleue 1 est le premier bout de la "
             u"rangée des chiffres."_s,
             u"Trouve les bouts de rangées qui ne sont pas colorés, de haut en bas : à droite, à "
             u"gauche, puis à droite."_s,
             écris(u"$Q!"_s))},
  };
  // Riddles that slide a figure over the keyboard can be checked by adding to the key numbers. For
  // RFV, the blue 1, 15, 28, 43 plus 3 give 4, 18, 31, 46: the red key 4, then R, F and V. For
  // HU8IK; the step is 4, which carries W (43) to B (47) and 29, 17, 4, 18, 31, 46 to 33, 21, 8,
  // 22, 35, 50. For 5BW, the red 6, 10, 52, 48 minus 5 give 1, 5, 47, 43: the blue key 1, then 5,
  // B and W.
  return épreuves;
}

// ---- ClavMots -----------------------------------------------------------------

namespace {

// The keys of the house riddles, and their colours: P yellow, F red, H green,
// L the riddle's own colour, the others grey.
const std::vector<int> kTouchesMaison{15, 29, 24, 31, 45, 33, 17, 36, 37, 22, 23, 48, 18, 19};
// Gives the colours that go with kTouchesMaison, position by position: index 2 is the yellow P, 3
// the red F, 5 the green H and 7 the L, whose colour is the argument. Form_Activate pairs the two
// lists by index, so a key inserted above needs its colour inserted at the same place here.
std::vector<int> couleursMaison(int couleurL) {
  // Fourteen colours for fourteen keys. PORTE passes 11 and the other three house riddles pass 9,
  // so the board hardly changes between them; the texts send the pupil to the hint picture to
  // learn which colour counts.
  return {8, 8, 14, 12, 8, 10, 8, couleurL, 8, 8, 8, 8, 8, 8};
}

// Builds a riddle whose shown keys all have one colour; the house riddles, which need a colour for
// each key, are written out in braces instead. mot is the name of the drawing, which the form puts
// into the answer box once the riddle is solved. The text to type stands in f and may differ from
// it: the drawing LAVABO is answered with MBWBCP.
ÉpreuveClavMots clavMots(CaseImage dessin, CaseImage indice, std::vector<int> touches,
                         int couleur, const QString& mot, FicheÉpreuve f) {
  // Made before touches is moved away below, and with as many colours as keys, which keeps the
  // pairing by index valid. The round brackets mean a count and a value; braces would choose the
  // constructor that takes a list of colours. A key may stand twice in touches, as B (47) does for
  // LAVABO, and simply gets the same colour again.
  std::vector<int> couleurs(touches.size(), couleur);
  // The order is drawing, hint picture, keys, colours, word, texts; the house riddles below follow
  // it by hand.
  return {dessin, indice, std::move(touches), std::move(couleurs), mot, std::move(f)};
}

} // namespace

// The riddles come in groups that lean on each other. PIANO is typed as it is; then letters move
// along the alphabet, by one place for LAVABO and PARAPLUIE and by two for ESCARGOT, where E
// becomes G. From LIVRE to ARAIGNEE the word is read from a later letter, so LIVRE becomes IVREL.
// From POULE to VIOLON letters move on the keyboard, and the last four riddles share one house.
// Texts such as "comme dans l'exercice précédent" and "la même maison" rely on this order.
const std::vector<ÉpreuveClavMots>& épreuvesClavMots() {
  // The four house riddles show this same drawing. The numbers are left, top, right and bottom,
  // the order in which casePalette fills a CaseImage too. It is declared ahead of the list because
  // the list copies it while it is being built.
  static const CaseImage kMaison{0, 91, 158, 226};
  // What the coloured keys stand for changes with the group. In the alphabet riddles they are the
  // answer itself: 37, 47, 43, 47, 45, 24 spell MBWBCP. In the rotations they are the letters of
  // the drawing's name, each listed once, so the eight letters of ARROSOIR need just the five keys
  // 15, 18, 23, 29 and 22. In the riddles that move on the keyboard they are again the letters of
  // the name, and the answer can need keys without colour, such as the M of MLJ:D.
  static const std::vector<ÉpreuveClavMots> épreuves{
      clavMots({270, 351, 397, 478}, {408, 6, 524, 46}, {24, 22, 15, 48, 23}, 13, u"PIANO"_s,
               fiche(u"PIANO"_s,
                     u"En effet, il suffisait d'écrire le nom du dessin : PIANO."_s,
                     u"Les lettres colorées ne sont pas là par hasard. Regarde bien le dessin."_s,
                     u"L'indice te montre que chaque lettre reste la même."_s,
                     u"Clique sur les lettres du nom de l'instrument dessiné."_s,
                     écris(u"PIANO"_s))),
      clavMots({5, 353, 82, 470}, {409, 45, 521, 84}, {37, 47, 43, 47, 45, 24}, 10, u"LAVABO"_s,
               fiche(u"MBWBCP"_s,
                     u"En effet, il fallait choisir les lettres qui suivent celles du mot LAVABO "
                     u"dans l'ordre alphabétique.\nNote que l'indice t'indique qu'il fallait "
                     u"cliquer sur la lettre suivante dans l'ordre alphabétique."_s,
                     u"Tu constates que les lettres colorées ne correspondent pas au nom du "
                     u"dessin. "
                     u"Observe-les bien."_s,
                     u"L'indice te montre la lettre E alors que la lettre importante est le D. "
                     u"Réfléchis à cela."_s,
                     u"Le mot qui désigne le dessin commence par L. Mais il n'y a pas de L vert. "
                     u"Par contre, il y a un M..."_s,
                     écris(u"MBWBCP"_s))),
      clavMots({225, 238, 345, 351}, {409, 45, 521, 84}, {28, 47, 29, 47, 28, 37, 46, 34, 31}, 9,
               u"PARAPLUIE"_s,
               fiche(u"QBSBQMVJF"_s,
                     u"En effet, il fallait remplacer chaque lettre du mot PARAPLUIE par la lettre "
                     u"qui la suit dans l'ordre alphabétique, comme dans l'exercice précédent."_s,
                     u"Les lettres bleues ne forment pas le nom du dessin. Pense à l'exercice "
                     u"précédent."_s,
                     u"L'indice est le même que la dernière fois : le D devient E."_s,
                     u"Le dessin est un parapluie. Le P devient Q, le A devient B..."_s,
                     écris(u"QBSBQMVJF"_s))),
      clavMots({382, 254, 505, 350}, {409, 122, 523, 159}, {32, 21, 17, 45, 19, 22, 28, 46}, 9,
               u"ESCARGOT"_s,
               fiche(u"GUECTIQV"_s,
                     u"En effet, il fallait remplacer chaque lettre du mot ESCARGOT par la lettre "
                     u"qui se trouve deux places plus loin dans l'ordre alphabétique."_s,
                     u"Les lettres bleues ne forment pas le nom du dessin. Regarde bien "
                     u"l'indice."_s,
                     u"L'indice te montre deux flèches entre le D et le F : on saute une lettre."_s,
                     u"Le dessin est un escargot. Le E devient G, le S devient U..."_s,
                     écris(u"GUECTIQV"_s))),
      clavMots({400, 403, 519, 475}, {301, 12, 404, 44}, {36, 22, 46, 18, 17}, 13, u"LIVRE"_s,
               fiche(u"IVREL"_s,
                     u"En effet, il fallait lire le mot LIVRE à partir de sa deuxième lettre et "
                     u"mettre la première à la fin."_s,
                     u"Les lettres colorées sont celles du nom du dessin. Mais dans quel ordre "
                     u"faut-il les écrire ?"_s,
                     u"Dans l'indice, la deuxième lettre du mot EXEMPLE est marquée en jaune. "
                     u"C'est par elle qu'on commence."_s,
                     u"Commence par le I du mot LIVRE, écris la suite du mot, puis termine par le "
                     u"L."_s,
                     écris(u"IVREL"_s))),
      clavMots({12, 230, 138, 349}, {298, 52, 409, 80}, {15, 18, 23, 29, 22}, 10, u"ARROSOIR"_s,
               fiche(u"ROSOIRAR"_s,
                     u"En effet, il fallait lire le mot ARROSOIR à partir de sa troisième lettre "
                     u"et mettre les deux premières à la fin."_s,
                     u"Les lettres colorées sont celles du nom du dessin. Cherche dans quel ordre "
                     u"les écrire."_s,
                     u"Dans l'indice, c'est la troisième lettre du mot EXEMPLE qui est marquée en "
                     u"jaune."_s,
                     u"Commence par la troisième lettre du mot ARROSOIR, écris la suite du mot, "
                     u"puis termine par A et R."_s,
                     écris(u"ROSOIRAR"_s))),
      clavMots({391, 175, 516, 241}, {301, 82, 404, 114}, {45, 22, 29, 17, 15, 21, 44}, 9,
               u"CISEAUX"_s,
               fiche(u"EAUXCIS"_s,
                     u"En effet, il fallait lire le mot CISEAUX à partir de sa quatrième lettre et "
                     u"mettre les trois premières à la fin."_s,
                     u"Les lettres colorées sont celles du nom du dessin. Mais l'ordre n'est pas "
                     u"le "
                     u"bon."_s,
                     u"Dans l'indice, c'est la quatrième lettre du mot EXEMPLE qui est marquée en "
                     u"jaune."_s,
                     u"Commence par le E du mot CISEAUX, écris la suite du mot, puis termine par "
                     u"C, "
                     u"I et S."_s,
                     écris(u"EAUXCIS"_s))),
      clavMots({532, 5, 639, 150}, {302, 120, 399, 153}, {15, 18, 22, 32, 48, 17}, 9,
               u"ARAIGNEE"_s,
               fiche(u"NEEARAIG"_s,
                     u"En effet, il fallait lire le mot ARAIGNEE à partir de sa sixième lettre et "
                     u"mettre les cinq premières à la fin."_s,
                     u"Les lettres colorées sont celles du nom du dessin. Cherche par quelle "
                     u"lettre "
                     u"commencer."_s,
                     u"Dans l'indice, c'est la sixième lettre du mot EXEMPLE qui est marquée en "
                     u"jaune."_s,
                     u"Commence par le N du mot ARAIGNEE, écris la suite du mot, puis termine par "
                     u"A, R, A, I et G."_s,
                     écris(u"NEEARAIG"_s))),
      clavMots({505, 241, 634, 373}, {232, 6, 287, 50}, {24, 23, 21, 36, 17}, 13, u"POULE"_s,
               fiche(u"MLJ:D"_s,
                     u"En effet, il fallait remplacer chaque lettre du mot POULE par la touche "
                     u"placée juste en dessous, à droite, sur le clavier."_s,
                     u"Les lettres colorées ne forment pas le nom du dessin. Regarde où elles sont "
                     u"placées sur le clavier."_s,
                     u"L'indice te montre qu'on passe du Z au S : on descend d'une rangée en "
                     u"allant "
                     u"vers la droite."_s,
                     u"Le dessin est une poule. Sous le P, un peu à droite, il y a le M ; sous le "
                     u"O, "
                     u"il y a le L..."_s,
                     écris(u"MLJ:D"_s))),
      clavMots({135, 379, 262, 467}, {231, 118, 279, 148}, {45, 33, 15, 19}, 10, u"CHAT"_s,
               fiche(u"FU26"_s,
                     u"En effet, il fallait remplacer chaque lettre du mot CHAT par la touche "
                     u"placée juste au-dessus, à droite, sur le clavier."_s,
                     u"Les touches colorées ne forment pas le nom du dessin. Regarde où elles sont "
                     u"placées."_s,
                     u"L'indice te montre qu'on passe du S au E : on monte d'une rangée en allant "
                     u"vers la droite."_s,
                     u"Le dessin est un chat. Au-dessus du C, un peu à droite, il y a le F ; "
                     u"au-dessus du A, il y a le 2..."_s,
                     écris(u"FU26"_s))),
      clavMots({518, 375, 639, 478}, {223, 45, 288, 81}, {32, 21, 22, 19, 15, 18, 17}, 9,
               u"GUITARE"_s,
               fiche(u"JOPUEYT"_s,
                     u"En effet, il fallait remplacer chaque lettre du mot GUITARE par la touche "
                     u"placée deux touches plus à droite, sur la même rangée."_s,
                     u"Les lettres colorées ne forment pas le nom du dessin. Cherche leur place "
                     u"sur "
                     u"le clavier."_s,
                     u"L'indice te montre qu'on passe du A au E en sautant le Z : deux touches "
                     u"vers "
                     u"la droite."_s,
                     u"Le dessin est une guitare. Deux touches à droite du G, il y a le J ; deux "
                     u"touches à droite du U, il y a le O..."_s,
                     écris(u"JOPUEYT"_s))),
      clavMots({138, 230, 225, 362}, {210, 83, 293, 110}, {46, 22, 23, 36, 48}, 9, u"VIOLON"_s,
               fiche(u"WTYHYC"_s,
                     u"En effet, il fallait remplacer chaque lettre du mot VIOLON par la touche "
                     u"placée trois touches plus à gauche, sur la même rangée."_s,
                     u"Les lettres colorées ne forment pas le nom du dessin. Cherche leur place "
                     u"sur "
                     u"le clavier."_s,
                     u"L'indice te montre qu'on passe du Y au E : trois touches vers la gauche."_s,
                     u"Le dessin est un violon. Trois touches à gauche du V, il y a le W ; trois "
                     u"touches à gauche du I, il y a le T..."_s,
                     écris(u"WTYHYC"_s))),
      {kMaison, {168, 150, 276, 182}, kTouchesMaison, couleursMaison(11), u"PORTE"_s,
       fiche(u"PORTE"_s,
             u"En effet, la lettre jaune P désignait la partie de la maison dont le nom commence "
             u"par P : la porte."_s,
             u"Le dessin montre une maison. Regarde les lettres qui ne sont pas grises."_s,
             u"L'indice te montre un mot qui commence par la lettre jaune."_s,
             u"Cherche sur le dessin une partie de la maison dont le nom commence par P."_s,
             écris(u"PORTE"_s))},
      {kMaison, {161, 183, 220, 214}, kTouchesMaison, couleursMaison(9), u"ESCALIER"_s,
       fiche(u"ESCALIER"_s,
             u"En effet, la lettre bleue L désignait la partie de la maison dont le nom contient "
             u"un L : l'escalier."_s,
             u"Le dessin montre la même maison. Cette fois, c'est une lettre bleue qui compte."_s,
             u"L'indice te montre un mot qui contient la lettre bleue, quelque part au milieu."_s,
             u"Cherche sur le dessin une partie de la maison dont le nom contient un L. On y monte "
             u"pour arriver à la porte."_s,
             écris(u"ESCALIER"_s))},
      {kMaison, {282, 156, 450, 180}, [] {
         // kTouchesMaison is const and serves the other house riddles too, so the extra key goes
         // into a copy. The lambda is called on the spot, which lets a list made in several steps
         // stand inside the braces.
         std::vector<int> touches = kTouchesMaison;
         // Key 51 is the colon between the two words of the answer. It is appended, so it lands at
         // index 14, where the violet of the second lambda lands as well.
         touches.push_back(51);
         return touches;
       }(),
       [] {
         // Starts from the same colours as ESCALIER and MAISON, with a blue L, so that the colon
         // is the one addition to the board.
         std::vector<int> couleurs = couleursMaison(9);
         // The fifteenth colour for the fifteenth key. The form loops over the keys and reads a
         // colour for each, so without this entry it would read past the end of the colours.
         couleurs.push_back(13);
         return couleurs;
       }(),
       u"FENETRE:CHEMINEE"_s,
       fiche(u"FENETRE:CHEMINEE"_s,
             u"En effet, le F rouge et le H vert désignaient deux parties de la maison, la fenêtre "
             u"et la cheminée, et les deux-points violets les reliaient."_s,
             u"Cette fois, il y a une lettre rouge, une lettre verte et une touche violette."_s,
             u"L'indice te montre deux mots reliés par les deux-points : le premier commence par "
             u"la lettre rouge, le second contient la lettre verte."_s,
             u"Cherche une partie de la maison qui commence par F et une autre qui contient un H. "
             u"Sépare-les par les deux-points."_s,
             écris(u"FENETRE:CHEMINEE"_s))},
      {kMaison, {239, 183, 364, 212}, kTouchesMaison, couleursMaison(9), u"MAISON"_s,
       fiche(u"MAISON"_s,
             u"En effet, les lettres grises désignaient le dessin tout entier : la maison."_s,
             u"Les lettres colorées ne servent pas cette fois. Regarde les lettres grises."_s,
             u"L'indice te montre six touches grises : le mot a six lettres."_s,
             u"Il faut nommer le dessin en entier, pas seulement une de ses parties."_s,
             écris(u"MAISON"_s))},
  };
  // Answers that move along a keyboard row can be checked with key numbers. GUITARE adds 2: 32,
  // 21, 22, 19, 15, 18, 17 become 34, 23, 24, 21, 17, 20, 19, which are J, O, P, U, E, Y, T.
  // VIOLON subtracts 3, so V (46) becomes W (43) and I (22) becomes T (19). A change of row has no
  // single step: in POULE the P (24) goes to M (37), 13 further, but the L (36) goes to the colon
  // (51), 15 further.
  return épreuves;
}

// ---- ClavFou ------------------------------------------------------------------

namespace {

// The step text that lettres gives to its riddles. The first ClavFou riddle words its own, and
// permutation leaves the step text empty, because its riddles have a single model.
const QString kÉtapeClavFou =
    u"Tu as trouvé le moyen d'écrire ce qui était affiché dans la fenêtre bleue. Continue."_s;
// The help of the six riddles that build a word from single letters. It can serve them all because
// it names no key, unlike the help of the permutation riddles.
const QString kSecoursClavFou =
    u"Tu devrais appuyer sur toutes les touches jusqu'à ce que la lettre attendue s'affiche."_s;
// The first hint in lettres. It speaks of the exercise before, so riddles built that way need
// another one with a mad keyboard ahead of them; the entry written out at the head of the list
// provides it.
const QString kMêmeClavier = u"Ton clavier est toujours aussi fou que dans l'exercice précédent."_s;
// The second hint for DEFI, ECHEC and ACACIA.
const QString kPavé = u"Les chiffres du pavé numérique t'aideront à écrire les lettres."_s;
const QString kAlphabet =
    u"Les lettres à écrire sont affichées dans l'ordre alphabétique. Cela peut t'aider."_s;
// The first hint of the permutation riddles from UN to MAIS, whose second hints then explain the
// arrows of the picture.
const QString kIndice = u"Regarde bien l'indice."_s;
// The first hint of QUI, SE and COMPLIQUE, where the key depends on the place of the letter in the
// alphabet and no longer on the other letters of the word.
const QString kIndiceAlphabet =
    u"Regarde bien l'indice. Il y a un rapport avec l'ordre alphabétique."_s;

// The keys to press, in the help of the letter-permutation riddles.
QString appuieSurLesTouches(const QString& touches) {
  // touches arrives ready made, with its commas and its "et", and lists the keys to press rather
  // than the letters of the word: TRES passes "R, T, S et E". UN has its own sentence and does not
  // come through here.
  return u"Appuie sur les touches "_s + touches + u", puis presse la touche ENTREE."_s;
}

ÉpreuveClavFou lettres(QStringList modèles, const QString& code, const QString& trouvé,
                       const QString& piste2, const QString& premièreLettre, int effacements) {
  // The answer field stays empty, since the texts to write are the models themselves. std::nullopt
  // stands where permutation puts its hint picture: these riddles have none.
  return {std::move(modèles), code, kÉtapeClavFou,
          fiche({}, trouvé, kMêmeClavier, piste2, appuieSur(premièreLettre), kSecoursClavFou),
          effacements, std::nullopt};
}

// Builds a riddle in which letters have changed keys among themselves and the pupil writes a whole
// word at once. Most of the wording differs from riddle to riddle, so the texts come complete in
// f, whose answer field the callers leave empty, as lettres does.
ÉpreuveClavFou permutation(const QString& mot, const QString& code, CaseImage indice,
                           FicheÉpreuve f, int effacements) {
  // {mot} makes a list of models with one entry. The {} after the code is the step text, left
  // empty because there is no earlier model to praise, and indice fills the optional at the end.
  return {{mot}, code, {}, std::move(f), effacements, indice};
}

} // namespace

// Six riddles lead from single letters to a word, then eight play on exchanged letters. The words
// of the second group, read one after the other, make the sentence quoted by the last found text:
// UN JEU TRES FACILE MAIS QUI SE COMPLIQUE. From TRES on, the found texts repeat it as far as it
// has come, so moving, adding or dropping one of these entries means rewriting the texts after it.
const std::vector<ÉpreuveClavFou>& épreuvesClavFou() {
  // The hint picture that JEU and FACILE share. JEU turns one group of three letters and FACILE
  // turns two, F, A, C and I, L, E; the second hint of FACILE refers back to the word JEU instead
  // of explaining the arrows again.
  static const CaseImage kTrois{500, 114, 619, 203};
  // The first entry is written out and not made by lettres, because its texts introduce the mad
  // keyboard: the step text explains the blue window, and no hint may refer to an exercise before.
  // In all entries the long strings of digits are passed on untouched. Nothing derives the hints
  // or the help from them, so texts that name keys have to be kept in step with them by hand.
  static const std::vector<ÉpreuveClavFou> épreuves{
      {{u"A"_s, u"B"_s, u"C"_s, u"BAC"_s},
       u"065049066050067051097065098066099067"_s,
       u"Tu as compris qu'il fallait écrire ce qui était affiché dans la fenêtre bleue. "
       u"Continue."_s,
       fiche({}, u"Tu as écrit le mot bien que ton clavier soit un peu fou. Bravo !"_s,
             u"C'est bizarre ce qui arrive. Tu ne trouves pas ?"_s,
             u"Bizarre! On presse une touche, et c'est autre chose qui s'affiche."_s,
             u"La touche A donne 1. La touche 1 donne A. Le clavier est un peu fou, mais on s'y "
             u"habitue."_s,
             kSecoursClavFou),
       10, std::nullopt},
      lettres({u"D"_s, u"E"_s, u"F"_s, u"I"_s, u"DEFI"_s},
              u"068052069053070054073057100068101069102070105073"_s,
              u"Tu as relevé le défi : ton clavier fou ne t'a pas empêché d'écrire DEFI. Bravo !"_s,
              kPavé, u"D"_s, 8),
      lettres({u"C"_s, u"E"_s, u"H"_s, u"ECHEC"_s}, u"067055069056072057103067104069105072"_s,
              u"Ce n'est pas un échec, bien au contraire : tu as écrit ECHEC avec ton clavier fou. "
              u"Bravo !"_s,
              kPavé, u"C"_s, 6),
      lettres({u"A"_s, u"C"_s, u"I"_s, u"ACACIA"_s}, u"065048067049073050096065097067098073"_s,
              u"Tu as écrit ACACIA, le nom d'un arbre, avec ton clavier fou. Bravo !"_s, kPavé,
              u"A"_s, 5),
      lettres({u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"I"_s, u"EDIFICE"_s},
              u"067051068052069053070054073057099067100068101069102070105073"_s,
              u"Tu as écrit EDIFICE, un mot de sept lettres, sans te laisser troubler. Bravo !"_s,
              kAlphabet, u"C"_s, 4),
      lettres({u"A"_s, u"C"_s, u"E"_s, u"F"_s, u"I"_s, u"EFFICACE"_s},
              u"065048067049069050070051073052096065097067098069099070100073"_s,
              u"Tu as été efficace : EFFICACE est écrit malgré ton clavier fou. Bravo !"_s,
              kAlphabet, u"A"_s, 4),
      permutation(u"UN"_s, u"085078078085"_s, {396, 126, 466, 166},
                  fiche({}, u"Tu as compris que les touches U et N avaient échangé leurs "
                            u"lettres."_s,
                        kIndice,
                        u"Dans l'indice, la flèche montre que les touches U et N ont échangé leurs "
                        u"lettres."_s,
                        appuieSur(u"U"_s),
                        u"Appuie sur la touche N, puis sur la touche U, puis presse la touche "
                        u"ENTREE."_s),
                  2),
      permutation(u"JEU"_s, u"074085085069069074"_s, kTrois,
                  fiche({}, u"Tu as compris que les lettres J, E et U avaient tourné sur le "
                            u"clavier."_s,
                        kIndice,
                        u"Dans l'indice, les flèches montrent que trois touches ont échangé leurs "
                        u"lettres en tournant."_s,
                        appuieSur(u"J"_s), appuieSurLesTouches(u"E, U et J"_s)),
                  3),
      permutation(u"TRES"_s, u"084082082084069083083069"_s, {384, 175, 500, 213},
                  fiche({}, u"Tu as compris que les touches T et R, puis E et S, avaient échangé "
                            u"leurs lettres.\nUn jeu très..."_s,
                        kIndice,
                        u"Dans l'indice, les flèches montrent deux paires de touches qui ont "
                        u"échangé leurs lettres."_s,
                        appuieSur(u"T"_s), appuieSurLesTouches(u"R, T, S et E"_s)),
                  4),
      permutation(u"FACILE"_s, u"070067067065065070073069069076076073"_s, kTrois,
                  fiche({}, u"Tu as compris que les lettres tournaient par trois : F, A et C d'un "
                            u"côté, I, L et E de l'autre.\nUn jeu très facile..."_s,
                        kIndice,
                        u"L'indice est le même que dans l'exercice du mot JEU : les lettres "
                        u"tournent par trois."_s,
                        appuieSur(u"F"_s), appuieSurLesTouches(u"A, C, F, L, E et I"_s)),
                  4),
      permutation(u"MAIS"_s, u"077083083073073065065077"_s, {368, 212, 518, 275},
                  fiche({}, u"Tu as compris que chaque lettre du mot s'écrivait avec la lettre qui "
                            u"la suit.\nUn jeu très facile mais..."_s,
                        kIndice,
                        u"Dans l'indice, les flèches montrent que quatre touches se sont passé "
                        u"leurs lettres, chacune à la suivante."_s,
                        u"Chaque lettre du mot s'écrit avec la touche de la lettre qui la suit "
                        u"dans "
                        u"le mot : le M avec le A, le A avec le I..."_s,
                        appuieSurLesTouches(u"A, I, S et M"_s)),
                  3),
      permutation(u"QUI"_s, u"081082085086073074082081086085074073"_s, {521, 215, 576, 272},
                  fiche({}, u"Tu as compris que chaque lettre s'écrivait avec la lettre suivante "
                            u"de "
                            u"l'alphabet.\nUn jeu très facile mais qui..."_s,
                        kIndiceAlphabet,
                        u"Dans l'indice, chaque lettre échange sa place avec celle qui la suit "
                        u"dans "
                        u"l'alphabet."_s,
                        u"Pour écrire Q, appuie sur la lettre qui vient après Q dans l'alphabet. "
                        u"Fais de même pour U et pour I."_s,
                        appuieSurLesTouches(u"R, V et J"_s)),
                  4),
      permutation(u"SE"_s, u"083082069068082083068069"_s, {578, 221, 633, 273},
                  fiche({}, u"Tu as compris que chaque lettre s'écrivait avec la lettre précédente "
                            u"de l'alphabet.\nUn jeu très facile mais qui se..."_s,
                        kIndiceAlphabet,
                        u"Dans l'indice, chaque lettre échange sa place avec celle qui la précède "
                        u"dans l'alphabet."_s,
                        u"Pour écrire S, appuie sur la lettre qui vient avant S dans l'alphabet. "
                        u"Fais de même pour E."_s,
                        appuieSurLesTouches(u"R et D"_s)),
                  2),
      permutation(u"COMPLIQUE"_s,
                  u"067066079078077075080082076074073072081083085090069065"
                  u"066067078079075077082080074076072073083081090085065069"_s,
                  {6, 113, 339, 151},
                  fiche({}, u"Voilà, tu as construit sans le savoir la phrase suivante :\n"
                            u"Un jeu très facile mais qui se complique."_s,
                        kIndiceAlphabet,
                        u"Sous chaque lettre de l'indice, un nombre dit de combien de lettres il "
                        u"faut avancer ou reculer dans l'alphabet pour trouver sa touche."_s,
                        u"Le C s'écrit avec B, car -1 veut dire une lettre en arrière. Le P "
                        u"s'écrit "
                        u"avec R, car +2 veut dire deux lettres en avant."_s,
                        appuieSurLesTouches(u"B, N, K, R, J, H, S, Z et A"_s)),
                  6),
  };
  return épreuves;
}

// ---- PartOGén -----------------------------------------------------------------

namespace {

// Makes one of the two steps of a PartOGén riddle: the line with its dashes, the word to type, the
// rectangle of the drawing and the texts. The dashes are written by hand and have to count out the
// answer: "P - - - - - N" has two letters and five dashes for the seven letters of POISSON.
ÉtapePartOGén étape(const QString& question, const QString& réponse, CaseImage dessin,
                    const QString& trouvé, const QString& piste1, const QString& piste2,
                    const QString& piste3) {
  // The help is left empty in the step because it names both words and so belongs to the riddle as
  // a whole, where partOGén puts it. The drawing goes behind the texts here, although it stands
  // before the found text in the parameters.
  return {{question, réponse, trouvé, piste1, piste2, piste3, {}}, dessin};
}

// Joins a class of things and one member of it, such as POISSON and REQUIN, into a riddle. The
// class has to be the first argument: the question of the second step begins with the class word,
// and the help names the words in that order.
ÉpreuvePartOGén partOGén(ÉtapePartOGén classe, ÉtapePartOGén chose) {
  // Has to be put together before the moves below, since the two answers may be gone from classe
  // and chose afterwards. The first riddle gets "Les mots à écrire sont POISSON et REQUIN."
  const QString secours = u"Les mots à écrire sont "_s + classe.fiche.RépAttendue + u" et "_s +
                          chose.fiche.RépAttendue + u"."_s;
  // The class lands at index 0 and the thing at index 1; the help stands beside the pair and
  // serves both steps.
  return {{std::move(classe), std::move(chose)}, secours};
}

// The found text for POISSON, OISEAU and INSECTE. The other classes are objects, plants or
// buildings and bring their own sentence.
const QString kAnimal = u"Tu as compris qu'il fallait nommer cette sorte d'animal."_s;
// Ends in the masculine singular "un", so it suits words like OUTIL or OISEAU. FLEUR needs "une"
// and ARMES needs "deux", and these two write their hint out.
const QString kUn = u"Regarde bien le dessin : il représente un ..."_s;

} // namespace

// The questions give less help as the list goes on. POISSON and REQUIN show their first and last
// letters, while from BATIMENT onwards there are dashes alone. Where the second question shows no
// letter, its first hint gives the initial, as "commence par R" does for ROSE.
const std::vector<ÉpreuvePartOGén>& épreuvesPartOGén() {
  // Answers are written in capitals without accents, which the last hint for BATIMENT says openly
  // and GUEPE takes for granted. The fifth riddle expects the plural ARMES, because its drawing
  // shows two of them, but its second question starts with the singular ARME. This is why the
  // class word in a second question is written out and not taken from the first answer.
  static const std::vector<ÉpreuvePartOGén> épreuves{
      partOGén(étape(u">>> P - - - - - N"_s, u"POISSON"_s, {312, 388, 441, 479}, kAnimal,
                     u"Le mot que tu dois écrire désigne l'ensemble des animaux comme la truite, "
                     u"la sardine, le saumon, etc..."_s,
                     kUn, u"Il vit dans l'eau et respire avec des branchies."_s),
               étape(u"POISSON >>> R - - - - N"_s, u"REQUIN"_s, {360, 261, 483, 370},
                     u"Tu as compris qu'il fallait nommer le poisson de la nouvelle image."_s,
                     u"Le mot que tu dois écrire commence par R."_s,
                     u"Tu dois nommer ce poisson particulier."_s,
                     u"C'est un grand poisson des mers, aux dents très pointues."_s)),
      partOGén(étape(u">>> O - - - -"_s, u"OUTIL"_s, {263, 109, 378, 261},
                     u"Tu as compris qu'il fallait nommer cette sorte d'objet."_s,
                     u"Le mot que tu dois écrire désigne l'ensemble des objets comme le tournevis, "
                     u"la scie, la pince, etc..."_s,
                     kUn,
                     u"Les bricoleurs en utilisent. Dans les garages,il y en a beaucoup. "_s),
               étape(u"OUTIL >>> M - - - - - -"_s, u"MARTEAU"_s, {150, 103, 256, 220},
                     u"Tu as compris qu'il fallait nommer l'outil de la nouvelle image."_s,
                     u"Le mot que tu dois écrire commence par M."_s,
                     u"Tu dois nommer cet outil particulier."_s,
                     u"Le maçon, le menuisier et tous les bricoleurs l'utilisent."_s)),
      partOGén(étape(u">>> F - - - -"_s, u"FLEUR"_s, {0, 0, 112, 161},
                     u"Tu as compris qu'il fallait nommer cette sorte de plante."_s,
                     u"Le mot que tu dois écrire désigne l'ensemble des plantes comme la tulipe, "
                     u"la marguerite, le coquelicot, etc..."_s,
                     u"Regarde bien le dessin : il représente une ..."_s,
                     u"On en cueille pour faire un bouquet."_s),
               étape(u"FLEUR >>> - - - -"_s, u"ROSE"_s, {384, 125, 492, 255},
                     u"Tu as compris qu'il fallait nommer la fleur de la nouvelle image."_s,
                     u"Le mot que tu dois écrire commence par R."_s,
                     u"Tu dois nommer cette fleur particulière."_s,
                     u"Elle est souvent rouge, elle sent très bon et sa tige a des épines."_s)),
      partOGén(étape(u">>> M - - - - E"_s, u"MEUBLE"_s, {177, 339, 272, 479},
                     u"Tu as compris qu'il fallait nommer cette sorte d'objet."_s,
                     u"Le mot que tu dois écrire désigne l'ensemble des objets comme la table, "
                     u"l'armoire, le lit, etc..."_s,
                     kUn, u"On en trouve dans toutes les pièces d'une maison."_s),
               étape(u"MEUBLE >>> - - - - - -"_s, u"CHAISE"_s, {450, 366, 534, 477},
                     u"Tu as compris qu'il fallait nommer le meuble de la nouvelle image."_s,
                     u"Le mot que tu dois écrire commence par C."_s,
                     u"Tu dois nommer ce meuble particulier."_s,
                     u"On s'assoit dessus pour manger ou pour travailler."_s)),
      partOGén(étape(u">>> A - - - S"_s, u"ARMES"_s, {115, 0, 284, 98},
                     u"Tu as compris qu'il fallait nommer cette sorte d'objets."_s,
                     u"Le mot que tu dois écrire désigne l'ensemble des objets comme l'épée, "
                     u"l'arc, "
                     u"le sabre, etc..."_s,
                     u"Regarde bien le dessin : il représente deux ..."_s,
                     u"Les chevaliers en portaient pour se battre. Attention, il y en a deux sur "
                     u"le "
                     u"dessin."_s),
               étape(u"ARME >>> - - - - -"_s, u"FUSIL"_s, {388, 0, 507, 43},
                     u"Tu as compris qu'il fallait nommer l'arme de la nouvelle image."_s,
                     u"Le mot que tu dois écrire commence par F."_s,
                     u"Tu dois nommer cette arme particulière."_s,
                     u"Le chasseur la porte sur son épaule."_s)),
      partOGén(étape(u">>> - - - - - - - -"_s, u"BATIMENT"_s, {487, 269, 636, 365},
                     u"Tu as compris qu'il fallait nommer cette sorte de construction."_s,
                     u"Le mot que tu dois écrire désigne l'ensemble des constructions comme "
                     u"l'immeuble, l'école, la gare, etc..."_s,
                     kUn, u"Le mot commence par B et se termine par T. Écris-le sans accent."_s),
               étape(u"BATIMENT >>> - - - - - - - -"_s, u"CHAPELLE"_s, {521, 162, 631, 258},
                     u"Tu as compris qu'il fallait nommer le bâtiment de la nouvelle image."_s,
                     u"Le mot que tu dois écrire commence par C."_s,
                     u"Tu dois nommer ce bâtiment particulier."_s, u"C'est une petite église."_s)),
      partOGén(étape(u">>> - - - - - -"_s, u"OISEAU"_s, {0, 191, 199, 330}, kAnimal,
                     u"Le mot que tu dois écrire désigne l'ensemble des animaux comme le moineau, "
                     u"le merle, le pigeon, etc..."_s,
                     kUn, u"Il a des plumes et des ailes, et il sait voler."_s),
               étape(u"OISEAU >>> - - - - - - - -"_s, u"CHOUETTE"_s, {500, 0, 637, 165},
                     u"Tu as compris qu'il fallait nommer l'oiseau de la nouvelle image."_s,
                     u"Le mot que tu dois écrire commence par C."_s,
                     u"Tu dois nommer cet oiseau particulier."_s,
                     u"Elle chasse la nuit et ses grands yeux voient dans le noir."_s)),
      partOGén(étape(u">>> - - - - - - -"_s, u"INSECTE"_s, {293, 0, 381, 77}, kAnimal,
                     u"Le mot que tu dois écrire désigne l'ensemble des petites bêtes comme la "
                     u"fourmi, la mouche, le papillon, etc..."_s,
                     kUn, u"Il a six pattes et son corps est fait de trois parties."_s),
               étape(u"INSECTE >>> - - - - -"_s, u"GUEPE"_s, {386, 40, 493, 126},
                     u"Tu as compris qu'il fallait nommer l'insecte de la nouvelle image."_s,
                     u"Le mot que tu dois écrire commence par G."_s,
                     u"Tu dois nommer cet insecte particulier."_s,
                     u"Elle est jaune et noire, comme l'abeille, mais sa taille est très fine."_s)),
  };
  // All entries pass through partOGén, so each has exactly two steps and a help made from its own
  // two answers.
  return épreuves;
}

// ---- Puzzle -------------------------------------------------------------------

const std::vector<ÉpreuvePuzzle>& épreuvesPuzzle() {
  // Each picture gives a run of puzzles: missing-piece grids of 2 to 6 cells
  // a side, then rebuilds from 2 cells a side up to the run's largest.
  static const std::vector<ÉpreuvePuzzle> épreuves = [] {
    // The order of the pushes is the numbering of the puzzles. The first two pictures give 5 + 2 =
    // 7 puzzles each and the last two 5 + 3 = 8 each, 30 in all. Puzzle 1 is the first picture
    // with 2 cells a side and a piece missing, puzzles 6 and 7 are its rebuilds, and puzzle 8
    // begins the second picture.
    std::vector<ÉpreuvePuzzle> liste;
    // x and y go unchanged into the puzzles of their picture. plusGrandRecomposé is the last side
    // of the rebuild loop: 3 gives the sides 2 and 3, 4 gives 2, 3 and 4, and a value below 2
    // would give no rebuild for that picture.
    const struct { int x, y, plusGrandRecomposé; } images[] = {
        {3975, 0, 3}, {0, 0, 3}, {0, 3975, 4}, {3975, 3975, 4}};
    // The pictures form the outer loop, so all puzzles on one picture follow each other before the
    // next picture starts.
    for (const auto& image : images) {
      // The second field tells the kinds apart, 0 for a missing piece and 1 for a rebuild, the
      // same distinction that textesPuzzle makes with its argument. This range is fixed, so five
      // puzzles of this kind come from each picture whatever its rebuild limit.
      for (int côté = 2; côté <= 6; ++côté)
        liste.push_back({côté, 0, image.x, image.y});
      // The side starts again from 2 after the grid of 6, so the size does not rise steadily
      // within the puzzles of one picture.
      for (int côté = 2; côté <= image.plusGrandRecomposé; ++côté)
        liste.push_back({côté, 1, image.x, image.y});
    }
    // The lambda runs once, during the initialisation of épreuves. That lets the list be filled by
    // loops and still be const afterwards.
    return liste;
  }();
  return épreuves;
}

// Picks the set of texts for a kind of puzzle; a value other than 0 counts as a rebuild. Both sets
// are static, so the reference returned stays valid after the call.
const TextesPuzzle& textesPuzzle(int sansModèle) {
  // The three texts are, in order, the one for success, the one for a wrong piece and the advice
  // to try all the cells.
  static const TextesPuzzle manquant{
      u"Tu as choisi le bon morceau."_s, u"Tu n'as pas choisi le bon morceau."_s,
      u"Clique sur toutes les cases. Tu finiras bien par tomber sur la bonne."_s};
  // Differs from manquant in its first text alone: success here means the whole picture is
  // redrawn, there one right choice. The other two texts are written twice, so a change to one set
  // has to be repeated in the other.
  static const TextesPuzzle recomposé{
      u"Tu as redessiné toute l'image. C'est bien."_s, u"Tu n'as pas choisi le bon morceau."_s,
      u"Clique sur toutes les cases. Tu finiras bien par tomber sur la bonne."_s};
  return sansModèle ? recomposé : manquant;
}

// ---- Dominos ------------------------------------------------------------------

namespace {

// The first hint of riddles 1 to 4, which also tells where to click. The later riddles open with
// the same first sentence but go on to say what to compare.
const QString kQuatrième =
    u"Il faut trouver le quatrième domino. Clique à droite sur les bonnes cases."_s;
// The first hint of riddles 19, 20, 22 and 24, where colour counts as well as place. Riddle 21 has
// its own wording because both its figures are triangles, and riddle 23 because its colours stay
// the same.
const QString kPlaceCouleur =
    u"Il faut trouver le quatrième domino. Regarde la place des figures, puis leur couleur."_s;
// The help of riddles 13 to 24. Their third hint already describes both halves of the fourth
// domino, so there is nothing more to tell; riddles 1 to 12 use the help to name the two clicks.
const QString kAssezAidé = u"Je t'ai déjà suffisamment aidé(e)."_s;

// The rows of riddles 1 to 12 lie in the column from x 0, those of riddles
// 13 to 24 in the column from x 186; each starts 27 pixels below the last.
CaseImage rangée(int riddle) {
  // The place of the riddle in its column, from 0 to 11. Riddles count from 1, hence the
  // subtraction: riddles 1 and 13 both get 0 and riddles 12 and 24 both get 11, whereas without it
  // riddle 12 would go to the top of the column.
  const int rang = (riddle - 1) % 12;
  // The rows start below the palettes, whose last cells end at 4 * 27 = 108. Riddle 6 has place 5
  // and starts at 155 + 135 = 290; riddle 12 starts at 452.
  const int haut = 155 + 27 * rang;
  // A row is 28 pixels high while the step is 27, so neighbouring rectangles share one line of
  // pixels: riddle 1 covers 155 to 183 and riddle 2 begins at 182.
  if (riddle <= 12)
    return {0, haut, 174, haut + 28};
  // Riddles 13 and 14 are 190 pixels wide and the later ones 178, and riddle 18 is one pixel
  // taller, which makes it {186, 290, 364, 319}. The form sizes the box of the row from this
  // rectangle and sets the answer cells after the box, so a changed edge moves or resizes them
  // too.
  return {186, haut, riddle <= 14 ? 376 : 364, haut + (riddle == 18 ? 29 : 28)};
}

// gauche and droite are the palette cells to click, in this order, numbered as casePalette counts
// them. Neither may exceed dernièreCase for the same riddle: the form creates no candidate beyond
// that number, and the half could never be clicked. The riddle number is used for the row alone
// and is not stored in the result.
ÉpreuveDominos dominos(int riddle, int gauche, int droite, const QString& trouvé,
                       const QString& piste1, const QString& piste2, const QString& piste3,
                       const QString& secours) {
  // The answer text is empty because Dominos::picChoix_Click compares the clicked cell with the
  // two numbers and never looks at a word.
  return {rangée(riddle), {gauche, droite}, fiche({}, trouvé, piste1, piste2, piste3, secours)};
}

} // namespace

// The entry at index n - 1 has to be built with the number n. The form finds its entry by position
// and then passes the same number to casePalette and dernièreCase, while the row was fixed by the
// number written in the entry. If the two differ, the row and the expected cells no longer belong
// to the palette on screen.
const std::vector<ÉpreuveDominos>& épreuvesDominos() {
  // In riddles 1 to 12 the number of a cell follows from its figure: n points are cell n - 1, a
  // figure of n lines is cell 6 + n and n bars are cell 13 + n. Riddle 2 asks for 4 points and a
  // square, so it expects 3 and 10. Riddle 11 asks for 2 bars and 4 bars, so it expects 15 and 17.
  static const std::vector<ÉpreuveDominos> épreuves{
      dominos(1, 3, 4, u"Tu as compris que le quatrième domino était 4-5."_s, kQuatrième,
              u"Le premier domino est 1-2. Le 2ème est 2-3. Le 3ème est 3-4. Trouve le 4ème."_s,
              u"Le 3ème domino est 3-4. Le 4ème est forcément 4-5."_s,
              u"Clique sur les 4 points, puis sur les 5 points."_s),
      dominos(2, 3, 10,
              u"Tu as compris que le quatrième domino avait 4 points et une figure de 4 traits : "
              u"un carré."_s,
              kQuatrième, u"Compte les points à gauche et les traits à droite de chaque domino."_s,
              u"Le troisième domino a 3 points et un triangle. Le quatrième a 4 points et une "
              u"figure de 4 "
              u"traits."_s,
              u"Clique sur les 4 points, puis sur le carré."_s),
      dominos(3, 3, 17, u"Tu as compris que le quatrième domino avait 4 points et 4 barres."_s,
              kQuatrième, u"Compte les points à gauche et les barres à droite de chaque domino."_s,
              u"Le troisième domino a 3 points et 3 barres. Le quatrième a forcément 4 points et 4 "
              u"barres."_s,
              u"Clique sur les 4 points, puis sur les 4 barres."_s),
      dominos(4, 10, 11, u"Tu as compris que le quatrième domino était un carré et un pentagone."_s,
              kQuatrième, u"Compte les traits de chaque figure : 1-2, puis 2-3, puis 3-4."_s,
              u"Le troisième domino est un triangle et un carré. Le quatrième a une figure de 4 "
              u"traits et "
              u"une figure de 5 traits."_s,
              u"Clique sur le carré, puis sur le pentagone, la figure à 5 côtés."_s),
      dominos(5, 3, 11,
              u"Tu as compris que les points, les traits et les barres se suivaient toujours dans "
              u"le même ordre, avec 4 à gauche et 5 à droite."_s,
              u"Il faut trouver le quatrième domino. Regarde comment changent les dessins d'une "
              u"moitié à l'autre."_s,
              u"Les moitiés de gauche ont toutes 4 éléments, celles de droite en ont toutes 5."_s,
              u"Points, traits, barres, puis de nouveau points, traits... Le quatrième domino est "
              u"comme "
              u"le premier : 4 points et un pentagone."_s,
              u"Clique sur les 4 points, puis sur le pentagone."_s),
      dominos(6, 3, 11,
              u"Tu as compris que les points, les traits et les barres se suivaient dans le même "
              u"ordre, en comptant 1-2, 2-3, 3-4, puis 4-5."_s,
              u"Il faut trouver le quatrième domino. Regarde comment changent les dessins d'une "
              u"moitié à l'autre."_s,
              u"Compte les éléments de chaque domino : 1-2, puis 2-3, puis 3-4. Et regarde l'ordre "
              u"des dessins : points, traits, barres..."_s,
              u"Le quatrième domino a 4 éléments à gauche et 5 à droite. À gauche viennent les "
              u"points, "
              u"à droite les traits."_s,
              u"Clique sur les 4 points, puis sur le pentagone."_s),
      dominos(7, 14, 11,
              u"Tu as compris que tous les dominos étaient pareils : une barre et un pentagone."_s,
              u"Il faut trouver le quatrième domino. Regarde bien les trois premiers."_s,
              u"Compare les trois dominos : ont-ils quelque chose de différent ?"_s,
              u"Les trois dominos sont identiques. Le quatrième a donc une barre et un "
              u"pentagone."_s,
              u"Clique sur la barre, puis sur le pentagone."_s),
      dominos(8, 5, 0,
              u"Tu as compris que le quatrième domino était le troisième retourné : 6-1."_s,
              u"Il faut trouver le quatrième domino. Compare le premier et le deuxième."_s,
              u"Le deuxième domino est le premier retourné : ses deux moitiés ont changé de "
              u"côté."_s,
              u"Le troisième domino a 1 point et 6 points. Le quatrième est le même, retourné : 6 "
              u"points et "
              u"1 point."_s,
              u"Clique sur les 6 points, puis sur le point tout seul."_s),
      dominos(9, 6, 14,
              u"Tu as compris qu'à gauche on comptait 1, 3, 5, 7 points et à droite 7, 5, 3, 1 "
              u"barres."_s,
              u"Il faut trouver le quatrième domino. Compte les points et les barres."_s,
              u"À gauche, le nombre de points augmente de 2 à chaque fois. À droite, le nombre de "
              u"barres diminue de 2."_s,
              u"Le troisième domino a 5 points et 3 barres. Le quatrième a 7 points et 1 barre."_s,
              u"Clique sur les 7 points, puis sur la barre toute seule."_s),
      dominos(10, 3, 17,
              u"Tu as compris que les dominos allaient par paires : les deux derniers sont "
              u"pareils, comme les deux premiers."_s,
              u"Il faut trouver le quatrième domino. Compare le premier et le deuxième."_s,
              u"Les deux premiers dominos sont identiques. Et si les deux derniers l'étaient "
              u"aussi ?"_s,
              u"Le quatrième domino est le même que le troisième : 4 points et 4 barres."_s,
              u"Clique sur les 4 points, puis sur les 4 barres."_s),
      dominos(11, 15, 17,
              u"Tu as compris qu'on comptait 1-1, 2-4 avec des points, puis 1-1, 2-4 avec des "
              u"barres."_s,
              u"Il faut trouver le quatrième domino. Compte les éléments de chaque moitié."_s,
              u"Les deux premiers dominos font 1-1 et 2-4. Le troisième recommence avec des "
              u"barres."_s,
              u"Le troisième domino fait 1-1 avec des barres. Le quatrième fait 2-4 avec des "
              u"barres : une "
              u"croix et 4 barres."_s,
              u"Clique sur les 2 barres en croix, puis sur les 4 barres."_s),
      dominos(12, 1, 10,
              u"Tu as compris qu'on comptait deux fois 1-1, 2-4, et que les dessins suivaient "
              u"l'ordre points, traits, barres."_s,
              u"Il faut trouver le quatrième domino. Compte les éléments de chaque moitié."_s,
              u"On compte 1, 1, 2, 4, puis de nouveau 1, 1... Et les dessins vont dans l'ordre : "
              u"points, traits, barres."_s,
              u"Le quatrième domino a 2 éléments à gauche et 4 à droite. À gauche viennent les "
              u"points, "
              u"à droite les traits."_s,
              u"Clique sur les 2 points, puis sur le carré."_s),
      dominos(13, 3, 3,
              u"Tu as compris que les carrés noirs tournaient dans le sens des aiguilles d'une "
              u"montre, de la même façon des deux côtés."_s,
              u"Il faut trouver le quatrième domino. Regarde où se trouvent les carrés noirs."_s,
              u"Les deux moitiés de chaque domino sont pareilles. D'un domino à l'autre, le carré "
              u"noir tourne."_s,
              u"Le carré noir est passé en haut à gauche, en haut à droite, puis en bas à droite. "
              u"Il va maintenant en bas à gauche, des deux côtés."_s,
              kAssezAidé),
      dominos(14, 0, 1,
              u"Tu as compris que les carrés noirs tournaient en sens contraires : à gauche comme "
              u"les aiguilles d'une montre, à droite dans l'autre sens."_s,
              u"Il faut trouver le quatrième domino. Suis le carré noir de gauche, puis celui de "
              u"droite."_s,
              u"À gauche, le carré tourne comme les aiguilles d'une montre. À droite, il tourne "
              u"dans l'autre sens."_s,
              u"Sur le quatrième domino, le carré de gauche est en haut à gauche et celui de "
              u"droite en "
              u"haut à droite."_s,
              kAssezAidé),
      dominos(15, 1, 3,
              u"Tu as compris que les deux carrés noirs tournaient dans le sens contraire des "
              u"aiguilles d'une montre."_s,
              u"Il faut trouver le quatrième domino. Suis le carré noir de chaque moitié."_s,
              u"Les deux carrés tournent dans le même sens, mais pas dans celui des aiguilles "
              u"d'une "
              u"montre."_s,
              u"Sur le quatrième domino, le carré de gauche est en haut à droite et celui de "
              u"droite en "
              u"bas à gauche."_s,
              kAssezAidé),
      dominos(16, 8, 7,
              u"Tu as compris que les triangles noirs tournaient dans le sens des aiguilles d'une "
              u"montre, des deux côtés."_s,
              u"Il faut trouver le quatrième domino. Cette fois, ce sont des triangles qui "
              u"bougent."_s,
              u"Les triangles tournent comme les carrés des dominos précédents, un petit pas à la "
              u"fois."_s,
              u"Sur le quatrième domino, le triangle de gauche est placé vers 5 heures, comme la "
              u"petite "
              u"aiguille d'une horloge, et celui de droite vers 3 heures."_s,
              kAssezAidé),
      dominos(17, 4, 2,
              u"Tu as compris que les triangles et les carrés noirs tournaient tous dans le sens "
              u"contraire des aiguilles d'une montre."_s,
              u"Il faut trouver le quatrième domino. À gauche, il y a des triangles, à droite des "
              u"carrés."_s,
              u"Les triangles et les carrés tournent dans le même sens, mais pas dans celui des "
              u"aiguilles d'une montre."_s,
              u"Sur le quatrième domino, le triangle est vers 11 heures et le carré en bas à "
              u"droite."_s,
              kAssezAidé),
      dominos(18, 4, 1,
              u"Tu as compris que les triangles et les carrés tournaient en sens contraires, et "
              u"que "
              u"les triangles sautaient une place à chaque fois."_s,
              u"Il faut trouver le quatrième domino. Suis le triangle de gauche et le carré de "
              u"droite."_s,
              u"Le carré tourne dans le sens des aiguilles d'une montre, le triangle dans l'autre "
              u"sens. Et le triangle va plus vite !"_s,
              u"Sur le quatrième domino, le triangle est vers 11 heures et le carré en haut à "
              u"droite."_s,
              kAssezAidé),
      dominos(19, 0, 42,
              u"Tu as compris que les figures tournaient dans le sens des aiguilles d'une montre "
              u"et "
              u"changeaient de couleur à chaque domino."_s,
              kPlaceCouleur,
              u"Les figures tournent dans le sens des aiguilles d'une montre. À gauche, les carrés "
              u"foncent à chaque domino ; à droite, les triangles s'éclaircissent."_s,
              u"Sur le quatrième domino, le carré est noir, en haut à gauche. Le triangle est "
              u"blanc, "
              u"vers 2 heures."_s,
              kAssezAidé),
      dominos(20, 26, 17,
              u"Tu as compris que les carrés et les triangles tournaient en sens contraires et que "
              u"chaque couleur ne servait qu'une fois de chaque côté."_s,
              kPlaceCouleur,
              u"Le carré tourne dans le sens des aiguilles d'une montre, le triangle dans l'autre "
              u"sens. Chaque moitié prend une couleur qu'elle n'a pas encore eue."_s,
              u"Sur le quatrième domino, le carré est gris, en bas à droite. Le triangle est "
              u"presque "
              u"noir, vers midi."_s,
              kAssezAidé),
      dominos(21, 23, 40,
              u"Tu as compris que les deux triangles tournaient en sens contraires et que chacun "
              u"changeait de couleur à chaque domino."_s,
              u"Il faut trouver le quatrième domino. Regarde la place des triangles, puis leur "
              u"couleur."_s,
              u"Le triangle de gauche tourne dans le sens des aiguilles d'une montre, celui de "
              u"droite dans l'autre sens. Chacun prend une couleur qu'il n'a pas encore eue."_s,
              u"Sur le quatrième domino, le triangle de gauche est presque noir, vers 9 heures. "
              u"Celui de "
              u"droite est blanc, vers 11 heures."_s,
              kAssezAidé),
      dominos(22, 2, 19,
              u"Tu as compris que les carrés et les triangles sautaient une place à chaque domino "
              u"et changeaient de couleur."_s,
              kPlaceCouleur,
              u"Les figures ne vont pas à la place voisine : elles en sautent une. Les couleurs "
              u"changent aussi à chaque domino."_s,
              u"Sur le quatrième domino, le carré est noir, en bas à droite. Le triangle est "
              u"presque "
              u"noir, vers 3 heures."_s,
              kAssezAidé),
      dominos(23, 6, 16,
              u"Tu as compris que les triangles tournaient en sens contraires sans changer de "
              u"couleur."_s,
              u"Il faut trouver le quatrième domino. Cette fois, les couleurs ne changent pas."_s,
              u"Le triangle noir tourne dans le sens des aiguilles d'une montre, le triangle "
              u"presque noir dans l'autre sens."_s,
              u"Sur le quatrième domino, le triangle noir est vers 2 heures et le triangle presque "
              u"noir "
              u"vers 11 heures."_s,
              kAssezAidé),
      dominos(24, 24, 5,
              u"Tu as compris que les figures tournaient dans le même sens et que chaque moitié "
              u"prenait la seule couleur qu'elle n'avait pas encore eue."_s,
              kPlaceCouleur,
              u"Les deux figures tournent dans le sens des aiguilles d'une montre. Il y a quatre "
              u"couleurs : cherche celle qui manque de chaque côté."_s,
              u"Sur le quatrième domino, le carré est gris, en haut à gauche. Le triangle est "
              u"noir, vers "
              u"midi."_s,
              kAssezAidé),
  };
  // From riddle 13 on, a cell is 12 times the shade plus the position. The shades are black 0,
  // nearly black 1, grey 2 and white 3. Positions 0 to 3 are the corners of the square, clockwise
  // from the upper left, and the triangles follow clockwise from 4 at 11 o'clock. Riddle 20 wants
  // a grey square at the lower right, 2 * 12 + 2 = 26, and a nearly black triangle at noon, 12 + 5
  // = 17.
  return épreuves;
}

// Gives the number of the last candidate, counted from 0, so there is one candidate more than the
// number returned. The form creates its cells up to this number and switches the same range off
// and on.
int dernièreCase(int riddle) {
  // The three rows of seven figures in the first palette: points, lines and bars.
  if (riddle <= 12)
    return 20;
  // Riddles 13 to 18 offer the first row of the second palette alone, the twelve black figures,
  // because colour plays no part in them yet. The later riddles offer all four shades, 4 * 12 - 1
  // = 47.
  return riddle <= 18 ? 11 : 47;
}

// Palette A: three sheet rows of seven cells from x 0; palette B: four rows
// of twelve from x 196. Every cell is 28 × 27 pixels.
CaseImage casePalette(int riddle, int cell) {
  // The border between riddles 12 and 13 also appears in rangée, in dernièreCase and in
  // Dominos::dessineLesChoix, which uses 7 and 12 as the length of a column. A palette of another
  // shape means changing all of them.
  const int parRangée = riddle <= 12 ? 7 : 12;
  // The second palette begins where the first one ends, at 7 * 28 = 196. Cell 10 in riddle 2 is
  // the fourth of its row and gets x = 84; cell 26 in riddle 20 is the third of its row and gets
  // 196 + 56 = 252.
  const int x = (riddle <= 12 ? 0 : 196) + 28 * (cell % parRangée);
  // The integer division gives the row on the sheet: 10 / 7 is 1, so y is 27, and 26 / 12 is 2, so
  // y is 54.
  const int y = 27 * (cell / parRangée);
  // For cell 10 in riddle 2 this is {84, 27, 112, 54}. The domino form uses the left and top edges
  // and takes width and height from its own constants, so a new cell size has to be entered there
  // as well.
  return {x, y, x + 28, y + 27};
}

} // namespace pradune
