/*
 * Holds the riddles as data: for each kind of riddle, one function builds a table on its first
 * call and returns it by const reference. CarMagiq picks its entry by place in the table, from the
 * number numéroÉpreuve gives, so order is part of the content, and some hints speak of the riddle
 * before. Small helpers fill the records whose texts share a pattern. An entry states the same
 * fact in several forms, such as a grid, its answer, the hints and the help, so a change to one
 * form calls for a change to the others.
 */
#include "riddles/enigmes.h"

namespace pradune {

using namespace Qt::StringLiterals;

// ---- QuestRép ---------------------------------------------------------------

const std::vector<FicheÉpreuve>& épreuvesQuestRép() {
  // A fiche is filled by position: the question, the expected answer, the text for success, three
  // hints that grow more precise, and the help that says what to type. These are strings side by
  // side, so the compiler cannot notice two that are swapped. In the number series the answer
  // follows from the rule in the third hint: 1, 2, 5, 14, 41 uses n × 3 - 1, so 41 gives 122, and
  // 1, 4, 10, 22, 46 uses (n + 1) × 2, so 46 gives 94. Changing a number in the question means
  // working these out again.
  static const std::vector<FicheÉpreuve> épreuves{
      {u"Bonjour, je m'appelle Dalbrin."_s, {},
       u"Je savais bien que tu comprendrais qu'il fallait te nommer.\n"
       u"Pour les autres épreuves, ce serait la même chose : deviner ce qu'il "
       u" faut chercher, et donner une réponse."_s,
       u"Moi, je m'appelle Dalbrin."_s,
       u"Moi, je m'appelle Dalbrin.\nCela devrait t'aider à trouver ce que j'attends."_s,
       u"Je t'ai donné mon nom. Pourquoi ne me donnes-tu pas le tien?"_s,
       u"Ecris ton nom comme tu l'as fait au début, puis presse la touche ENTREE."_s},
      {u"0-1-2-3-5-6-7-8-9"_s, u"4"_s,
       u"Tu as vu qu'il manquait le chiffre 4 entre le 3 et le 5.\n"
       u"Maintenant, les dix chiffres sont au complet."_s,
       u"Regarde bien ces chiffres."_s,
       u"Ces chiffres sont rangés dans l'ordre, mais il en manque un."_s,
       u"Quel chiffre vient juste après le 3 ?"_s,
       u"Écris 4, puis presse la touche ENTRÉE."_s},
      {u"A-C-E-G-I-"_s, u"BDFHJ"_s,
       u"Tu as trouvé les lettres que cachaient les tirets : B, D, F, H et J.\n"
       u"Avec elles, l'alphabet se suit de A à J."_s,
       u"Regarde bien les lettres et les tirets."_s,
       u"Chaque tiret prend la place d'une lettre de l'alphabet."_s,
       u"Écris en majuscules, dans l'ordre, les 5 lettres que cachent les tirets."_s,
       u"Écris BDFHJ, puis presse la touche ENTRÉE."_s},
      {u"ABCGHJKLMNOPQRSTUVWXYZ"_s, u"DEFI"_s,
       u"Tu as retrouvé les 4 lettres qui manquaient à l'alphabet : D, E, F et I."_s,
       u"Regarde bien cette suite de lettres."_s,
       u"C'est l'alphabet, mais il n'est pas complet."_s,
       u"Écris en majuscules, dans l'ordre, les 4 lettres qui manquent à l'alphabet."_s,
       u"Écris DEFI, puis presse la touche ENTRÉE."_s},
      {u"1   6   11   16   21   --"_s, u"26"_s,
       u"Tu as compris qu'il fallait ajouter 5 à chaque fois : 21 + 5 = 26."_s,
       u"Regarde bien comment les nombres grandissent."_s,
       u"Compare chaque nombre avec le suivant : 1 et 6, puis 6 et 11."_s,
       u"Pour passer d'un nombre au suivant, on ajoute toujours 5 : 1 + 5 = 6."_s,
       u"Écris 26, puis presse la touche ENTRÉE."_s},
      {u"1   2   4   8   16   --"_s, u"32"_s,
       u"Tu as compris que chaque nombre est le double du précédent : 16 + 16 = 32."_s,
       u"Regarde bien comment les nombres grandissent."_s,
       u"Cette fois, on n'ajoute pas toujours le même nombre."_s,
       u"Chaque nombre est le double de celui qui le précède : 8 + 8 = 16."_s,
       u"Écris 32, puis presse la touche ENTRÉE."_s},
      {u"1   2   5   14   41   ---"_s, u"122"_s,
       u"Tu as compris qu'il fallait multiplier par 3, puis enlever 1 :\n"
       u"41 × 3 = 123 et 123 - 1 = 122. Bravo !"_s,
       u"Regarde bien comment les nombres grandissent."_s,
       u"Pour passer d'un nombre au suivant, il faut faire deux opérations."_s,
       u"5 × 3 = 15 et 15 - 1 = 14. Fais de même avec 41."_s,
       u"Écris 122, puis presse la touche ENTRÉE."_s},
      {u"1   4   10   22   46   --"_s, u"94"_s,
       u"Tu as compris qu'il fallait ajouter 1, puis multiplier par 2 :\n"
       u"46 + 1 = 47 et 47 × 2 = 94. Bravo !"_s,
       u"Regarde bien comment les nombres grandissent."_s,
       u"Pour passer d'un nombre au suivant, il faut faire deux opérations."_s,
       u"4 + 1 = 5 et 5 × 2 = 10. Fais de même avec 46."_s,
       u"Écris 94, puis presse la touche ENTRÉE."_s},
  };
  // The table is a function-local static, so it is built once, even if several threads arrive
  // together, and the reference stays valid until the program ends.
  return épreuves;
}

// ---- SuiteRép ---------------------------------------------------------------

const std::vector<ÉpreuveSuite>& épreuvesSuiteRép() {
  // A series is a list of fiches followed by one help text for the whole series, which is why the
  // fiches leave their own last field empty. In the first series the answer is as long as the last
  // group shown: EFG calls for HIJ, and after STUVW, with three letters remaining, the alphabet
  // starts again to give XYZAB. In the second, the last answer joins the question as separate
  // digits: 5 + 1 + 6 = 12, then 5 + 1 + 6 + 1 + 2 = 15. Changing one answer therefore changes the
  // questions after it.
  static const std::vector<ÉpreuveSuite> épreuves{
      {{{u"AB"_s, u"CD"_s,
         u"Je t'ai fourni les 2 premières lettres de l'alphabet et tu m'as fourni les 2 "
         u"suivantes.\nC'est cela. Continuons..."_s,
         u"Je te fournis le début de l'alphabet."_s,
         u"Généralement, un alphabet ne s'arrête pas à la deuxième lettre."_s,
         u"Je t'ai fourni 2 lettres. Sois gentil, fais de même."_s, {}},
        {u"ABCD      EFG"_s, u"HIJ"_s,
         u"Je t'ai fourni les 3 lettres suivantes de l'alphabet et tu m'as fourni les 3 "
         u"suivantes.\nC'est juste. Continuons..."_s,
         u"Tu vois toujours le début de l'alphabet."_s,
         u"Maintenant, j'ai rajouté 3 lettres."_s,
         u"3 lettres pour moi, autant pour toi."_s, {}},
        {u"ABCDEFGHIJ      KLMN"_s, u"OPQR"_s,
         u"Je t'ai fourni les 4 lettres suivantes de l'alphabet et tu m'as fourni les 4 "
         u"suivantes.\nC'est bien. Continuons..."_s,
         u"L'alphabet continue à s'afficher."_s,
         u"Maintenant, j'ai rajouté 4 lettres."_s,
         u"4 lettres pour moi, autant pour toi."_s, {}},
        {u"ABCDEFGHIJKLMNOPQR     STUVW"_s, u"XYZAB"_s,
         u"Je t'ai fourni les 5 lettres suivantes de l'alphabet et tu m'as fourni les 3 "
         u"dernières de l'alphabet.\n"
         u"Tu as pensé à recommencer tout au début pour avoir encore 2 lettres. Bravo !"_s,
         u"Maintenant, j'ai rajouté 5 lettres. En auras-tu assez?"_s,
         u"L'alphabet n'est pas assez long. Où trouver les lettres manquantes?"_s,
         u"Pourquoi ne pas recommencer au début?"_s, {}}},
       u"Après AB, tape CD. Après EFG, tape HIJ. Après KLMN, tape OPQR. "
       u"Après STUVW, tape XYZAB."_s},
      {{{u"5  1"_s, u"6"_s,
         u"Tu as additionné les 2 chiffres : 5 + 1 = 6.\nC'est cela. Continuons..."_s,
         u"Je te montre 2 chiffres. Que peut-on en faire ?"_s,
         u"Avec 2 chiffres, on peut faire une opération."_s,
         u"Additionne les 2 chiffres."_s, {}},
        {u"5  1  6"_s, u"12"_s,
         u"Tu as additionné les 3 chiffres : 5 + 1 + 6 = 12.\nC'est juste. Continuons..."_s,
         u"J'ai écrit ta réponse à la suite des chiffres."_s,
         u"Fais comme tout à l'heure, avec un chiffre de plus."_s,
         u"Additionne tous les chiffres que tu vois."_s, {}},
        {u"5  1  6  1  2"_s, u"15"_s,
         u"Tu as additionné les 5 chiffres : 5 + 1 + 6 + 1 + 2 = 15.\n"
         u"C'est bien. Continuons..."_s,
         u"Ta réponse 12 s'affiche en 2 chiffres : 1 et 2."_s,
         u"Il y a maintenant 5 chiffres à additionner."_s,
         u"Additionne tous les chiffres : 5, 1, 6, 1 et 2."_s, {}},
        {u"5  1  6  1  2  1  5"_s, u"21"_s,
         u"Tu as additionné les 7 chiffres : 5 + 1 + 6 + 1 + 2 + 1 + 5 = 21.\n"
         u"Tu as suivi la règle jusqu'au bout. Bravo !"_s,
         u"Ta réponse 15 s'affiche, elle aussi, en 2 chiffres : 1 et 5."_s,
         u"Il y a maintenant 7 chiffres à additionner."_s,
         u"Additionne tous les chiffres : 5, 1, 6, 1, 2, 1 et 5."_s, {}}},
       u"Après 5 1, tape 6. Après 5 1 6, tape 12. Après 5 1 6 1 2, tape 15. "
       u"Après 5 1 6 1 2 1 5, tape 21."_s},
  };
  // The steps of a series have to be played in the order of its list, since a question shows the
  // answers given before it.
  return épreuves;
}

// ---- CarMagiq ---------------------------------------------------------------
// Each grid is noted row by row in its comment: a text is a cell, "_" a blank
// cell, "." an empty place, "*" a masked letter, "?" the letter to find.

namespace {

// Builds the fiche of a grid from its answer, the text for success and three hints. The question
// is left empty because the grid itself poses it. The help sentence is derived from the answer, so
// the two cannot drift apart: for 19 it reads "Écris 19 et presse la touche ENTRÉE." The hints
// must be passed from the vaguest to the most telling.
FicheÉpreuve carré(QString réponse, QString trouvé, QString piste1, QString piste2,
                   QString piste3) {
  // réponse is copied where the other texts are moved, because the last field reads it again. A
  // braced list is evaluated from left to right, so moving it into the second field would leave
  // the help sentence to be built from a moved-from string.
  return {{}, réponse, std::move(trouvé), std::move(piste1), std::move(piste2),
          std::move(piste3), u"Écris "_s + réponse + u" et presse la touche ENTRÉE."_s};
}

// Gathers the record of one grid. motif has one letter per place, row by row, and B marks a place
// to show; contenu gives the texts of those places in the same order, with a slash after each.
// CarMagiq::remplitGrille looks for the slash from one character past the start of a text, so a
// blank cell in the middle must be written as a space; two slashes in a row would be misread.
// Blank cells at the end can be left out: the first grid has nine B and eight texts, and its last
// cell stays empty.
ÉpreuveCarré grille(int colonnes, int lignes, QString motif, QString contenu, FicheÉpreuve fiche,
                    std::vector<int> couleurs = {}, int caseRéponse = -1,
                    std::vector<LettresÉcrites> lettres = {}) {
  // The members are set by name, so this function does not depend on the order in which
  // ÉpreuveCarré declares them.
  ÉpreuveCarré épreuve;
  // CarMagiq divides by both counts to size the cells, and finds the row and column of place k
  // with k / NbColonnes and k % NbColonnes. Neither count may be zero, and motif has to hold
  // colonnes × lignes letters: 11 × 3 = 33 for the grids made of groups of five cells.
  épreuve.NbColonnes = colonnes;
  épreuve.NbLignes = lignes;
  épreuve.MotifCases = std::move(motif);
  épreuve.ContenuCases = std::move(contenu);
  épreuve.fiche = std::move(fiche);
  // One QBColor number per place from place 0 on, hidden places included. An empty list leaves the
  // cells as designed, and the list must not be longer than motif, which decides how many labels
  // are loaded. In the 4 × 2 grid, places 0 and 2 share colour 11 and hold 7 and 6, which make 13.
  // Places 5 and 6 share colour 12, and the totals 13, 15 and 16 of the other pairs leave 14 for
  // them: 14 - 5 = 9.
  épreuve.couleurs = std::move(couleurs);
  // A place counted from 0, or -1 when no cell is to be marked. The screen gives it colour 14 when
  // the grid opens, after couleurs has been applied and so in place of any colour given there, and
  // colour 12 once the answer is right. In the OISEAU grid, row 3 and column 1, both counted from
  // 0, give 3 × 6 + 1 = 19.
  épreuve.caseRéponse = caseRéponse;
  // The letters written into the grid on success. The place of the answer must be listed too,
  // since caseRéponse changes its colour alone and the question mark would otherwise stay. For
  // CHÈRE and CERISE, E goes to 14, 19, 23, 26 and 28, and R to 20, where the two words cross.
  épreuve.lettresTrouvées = std::move(lettres);
  return épreuve;
}

// These constants are initialised with the program's other globals, while the tables copy them on
// their first call. A table should therefore not be asked for by a global initialiser in another
// source file, whose order relative to these is not fixed.
const QString kPisteÉtoiles = u"Regarde bien les lettres et les étoiles."_s;
// This hint holds only while the grids keep their order. The answers E, R, U and F come one after
// the other, and the next grids mask what has been found so far: E and R in the TORTUE grid, then
// U as well, then F. Moving one of them would hide a letter the pupil has yet to find.
const QString kPisteLettresCachées =
    u"Les étoiles cachent les lettres que tu as trouvées dans les énigmes précédentes."_s;

} // namespace

// Grids for CarMagiq, in the order of play. Form_Activate turns the number it gets into an index
// by taking 1 away, so the first grid is number 1, and a grid inserted in the middle shifts the
// ones after it.
const std::vector<ÉpreuveCarré>& épreuvesCarMagiq() {
  // The third grid shows how the parts fit. Its first row of motif, BABABABABAB, takes the six
  // texts 3 to 9; the second, ABAAABAAABA, takes 14, 18 and the space that leaves the cell to be
  // found blank; the last row takes 2 to 2. The middle of a group is the sum of its four corners,
  // so 5 + 9 + 3 + 2 = 19. The BRAVO grid has 20 B and 15 texts, which leaves its whole bottom row
  // blank. The first grid fills its fiche by hand, as its help is worded differently from the one
  // carré builds.
  static const std::vector<ÉpreuveCarré> épreuves{
      // [1 5 6] [4 7 11] [8 2 _]
      grille(3, 3, u"BBBBBBBBB"_s, u"1/5/6/4/7/11/8/2/"_s,
             {{}, u"10"_s,
              u"Tu as compris que 1 + 5 = 6 et que 4 + 7 = 11. Donc il fallait calculer "
              u"8 + 2. C'est bien."_s,
              u"Regarde bien les lignes de ce carré."_s,
              u"Essaie d'additionner certains nombres du carré."_s,
              u"1 + 5 = 6 . Cela devrait t'aider."_s, u"Ecris 10 et presse la touche ENTREE."_s}),
      // [7 8 6 9] [2 1 2 5] [_ 7 4 4]
      grille(4, 3, u"BBBBBBBBBBBB"_s, u"7/8/6/9/2/1/2/5/ /7/4/4/"_s,
             carré(u"5"_s,
                   u"Tu as compris que, dans chaque colonne, on enlève le deuxième nombre au "
                   u"premier : "
                   u"8 - 1 = 7 et 6 - 2 = 4. Donc il fallait calculer 7 - 2. C'est bien."_s,
                   u"Regarde bien les colonnes de ce carré."_s,
                   u"Essaie de faire des soustractions avec les nombres d'une colonne."_s,
                   u"8 - 1 = 7 . Cela devrait t'aider."_s)),
      // [3 . 8 . 10 . 1 . 5 . 9] [. 14 . . . 18 . . . _ .] [2 . 1 . 0 . 7 . 3 . 2]
      grille(11, 3, u"BABABABABABABAAABAAABABABABABABAB"_s, u"3/8/10/1/5/9/14/18/ /2/1/0/7/3/2/"_s,
             carré(u"19"_s,
                   u"Tu as compris que le nombre du milieu est la somme des 4 nombres qui "
                   u"l'entourent : "
                   u"3 + 8 + 2 + 1 = 14. Donc il fallait calculer 5 + 9 + 3 + 2. C'est bien."_s,
                   u"Regarde bien les groupes de 5 cases."_s,
                   u"Le nombre du milieu dépend des 4 nombres placés autour de lui."_s,
                   u"3 + 8 + 2 + 1 = 14 . Cela devrait t'aider."_s)),
      // [1 . 5 . 3 . 0 . 2 . 5] [. 3 . . . 18 . . . _ .] [1 . 2 . 1 . 2 . 1 . 3]
      grille(11, 3, u"BABABABABABABAAABAAABABABABABABAB"_s, u"1/5/3/0/2/5/3/18/ /1/2/1/2/1/3/"_s,
             carré(u"12"_s,
                   u"Tu as compris qu'il fallait lire 2 chiffres comme un seul nombre : "
                   u"15 - 12 = 3 et 30 - 12 = 18. Donc il fallait calculer 25 - 13. C'est bien."_s,
                   u"Regarde bien les groupes de 5 cases."_s,
                   u"Lis les 2 chiffres du haut comme un seul nombre, et fais de même avec ceux du "
                   u"bas."_s,
                   u"15 - 12 = 3 . Cela devrait t'aider."_s)),
      // [9 4 5 . 8 7 6 . 4 9 7] [1 8 . . 2 1 . . 2 0 .] [9 . . . 3 . . . _ . .]
      grille(11, 3, u"BBBABBBABBBBBAABBAABBABAAABAAABAA"_s, u"9/4/5/8/7/6/4/9/7/1/8/2/1/2/0/9/3/"_s,
             carré(u"2"_s,
                   u"Tu as compris que 9 + 4 + 5 = 18, puis que 1 + 8 = 9. Donc il fallait "
                   u"calculer 4 + 9 + 7 = 20, puis 2 + 0. C'est bien."_s,
                   u"Regarde bien les 3 triangles de cases."_s,
                   u"Additionne les chiffres d'une ligne d'un triangle et regarde la ligne du "
                   u"dessous."_s,
                   u"9 + 4 + 5 = 18 et 1 + 8 = 9 . Cela devrait t'aider."_s)),
      // [0 1 4 5 7] [V R O A B] [7 1 5 0 4] [_ _ _ _ _]
      grille(5, 4, u"BBBBBBBBBBBBBBBBBBBB"_s, u"0/1/4/5/7/V/R/O/A/B/7/1/5/0/4/"_s,
             carré(u"BRAVO"_s,
                   u"Tu as compris que chaque chiffre remplace la lettre écrite sous lui : 7 donne "
                   u"B, 1 donne R, 5 donne A, 0 donne V et 4 donne O. C'est bien."_s,
                   u"Regarde bien les 2 premières lignes de ce carré."_s,
                   u"Chaque chiffre de la première ligne correspond à une lettre."_s,
                   u"0 correspond à V et 1 correspond à R. Cela devrait t'aider."_s)),
      // [7 . 7 . . . . . .] [1 . . _ . . 7 1 8] [8 . . . 8 . . . .]
      grille(9, 3, u"BABAAAAAABAABAABBBBAAABAAAA"_s, u"7/7/1/ /7/1/8/8/8/"_s,
             carré(u"1"_s,
                   u"Tu as compris que le nombre 718 est écrit 3 fois : en colonne, à la fin d'une "
                   u"ligne et en biais. Il manquait donc le 1 du milieu. C'est bien."_s,
                   u"Regarde bien les chiffres de ce carré."_s,
                   u"Le même nombre est écrit plusieurs fois, dans des directions différentes."_s,
                   u"Lis la première colonne de haut en bas : 718 . Cela devrait t'aider."_s)),
      // [7 8 6 8] [8 _ 5 7], coloured in pairs
      grille(4, 2, u"BBBBBBBB"_s, u"7/8/6/8/8/ /5/7/"_s,
             carré(u"9"_s,
                   u"Tu as compris que les 2 cases de même couleur vont ensemble : 7 + 6 = 13, "
                   u"8 + 7 = 15 et 8 + 8 = 16. Les cases rouges devaient donc faire 14 : "
                   u"9 + 5 = 14. C'est bien."_s,
                   u"Regarde bien les couleurs des cases."_s,
                   u"Additionne les 2 nombres des cases qui ont la même couleur."_s,
                   u"7 + 6 = 13, 8 + 7 = 15 et 8 + 8 = 16 . Cela devrait t'aider."_s),
             {11, 13, 11, 10, 10, 12, 12, 13}),
      // [. O . . . .] [. I . . . .] [. S . . . .] [M ? N H I R] [. A . . . .] [. U . . . .]
      grille(6, 6, u"ABAAAAABAAAAABAAAABBBBBBABAAAAABAAAA"_s, u"O/I/S/M/?/N/H/I/R/A/U/"_s,
             carré(u"E"_s,
                   u"Tu as compris que la lettre E complète à la fois le mot OISEAU, de haut en "
                   u"bas, et le mot MENHIR, de gauche à droite. C'est bien."_s,
                   u"Regarde bien les lettres de ce carré."_s,
                   u"Les lettres forment des mots, de haut en bas et de gauche à droite."_s,
                   u"De haut en bas, on peut lire le nom d'un animal qui vole. Cela devrait "
                   u"t'aider."_s),
             {}, 19, {{u'E', {19}}}),
      // [. . C . . .] [. . H . . .] [. . * . . .] [C * ? I S *] [. . * T * .]
      grille(6, 5, u"AABAAAAABAAAAABAAABBBBBBAABBBA"_s, u"C/H/*/C/*/?/I/S/*/*/T/*/"_s,
             carré(u"R"_s,
                   u"Tu as compris que chaque étoile cache la lettre E et que la lettre R complète "
                   u"les mots CHÈRE et CERISE. C'est bien."_s,
                   kPisteÉtoiles,
                   u"Chaque étoile cache la même lettre : celle que tu as trouvée dans l'énigme "
                   u"précédente."_s,
                   u"De gauche à droite, on peut lire le nom d'un petit fruit rouge. Cela devrait "
                   u"t'aider."_s),
             {}, 20, {{u'E', {14, 19, 23, 26, 28}}, {u'R', {20}}}),
      // [. . T .] [. . O .] [. . * .] [. . T .] [L * ? *] [. . * .]
      grille(4, 6, u"AABAAABAAABAAABABBBBAABA"_s, u"T/O/*/T/L/*/?/*/*/"_s,
             carré(u"U"_s,
                   u"Tu as compris que les étoiles cachent les lettres E et R, et que la lettre U "
                   u"complète les mots TORTUE et LEUR. C'est bien."_s,
                   kPisteÉtoiles, kPisteLettresCachées,
                   u"De haut en bas, on peut lire le nom d'un animal qui porte une carapace. Cela "
                   u"devrait t'aider."_s),
             {}, 18, {{u'R', {10, 19}}, {u'E', {17, 22}}, {u'U', {18}}}),
      // [. . G * A C *] [. . A . . L .] [* * * O P * .] [. . A . . ? .] [. . G . . . .]
      // [. . * . . . .]
      grille(7, 6, u"AABBBBBAABAABABBBBBBAAABAABAAABAAAAAABAAAA"_s,
             u"G/*/A/C/*/A/L/*/*/*/O/P/*/A/?/G/*/"_s,
             carré(u"F"_s,
                   u"Tu as compris que les étoiles cachent les lettres E, R et U, et que la lettre "
                   u"F complète le mot CLEF. C'est bien."_s,
                   kPisteÉtoiles, kPisteLettresCachées,
                   u"De haut en bas, à droite, on peut lire le nom de ce qui ouvre une porte. Cela "
                   u"devrait t'aider."_s),
             {}, 26, {{u'R', {3, 16}}, {u'E', {6, 14, 19, 37}}, {u'U', {15}}, {u'F', {26}}}),
      // [. . . . . * . .] [* ? * * * * * *] [A . . I . S . T] [C . . C . I . A]
      // [I . C H A L * T] [L . . * . . . .] [* . . . . . . .]
      grille(8, 7, u"AAAAABAABBBBBBBBBAABABABBAABABABBABBBBBBBAABAAAABAAAAAAA"_s,
                   u"*/*/?/*/*/*/*/*/*/A/I/S/T/C/C/I/A/I/C/H/A/L/*/T/L/*/*/"_s,
             carré(u"O"_s,
                   u"Tu as compris que les étoiles cachent les lettres E, R, U et F, et que la "
                   u"lettre O complète le mot FOURRURE. C'est bien."_s,
                   kPisteÉtoiles, kPisteLettresCachées,
                   u"Sur la deuxième ligne, on peut lire le nom du poil épais de certains animaux. "
                   u"Cela devrait t'aider."_s),
             {}, 9, {{u'F', {5, 8}},
        {u'U', {10, 13}},
        {u'R', {11, 12, 14}},
        {u'E', {15, 38, 43, 48}},
        {u'O', {9}}}),
  };
  // CarMagiq copies the chosen entry into its own member, so what the form does with it cannot
  // alter this table.
  return épreuves;
}

// ---- Fleches ----------------------------------------------------------------

namespace {

using Départ = std::function<QPointF(const RepèresTracé&)>;

QPointF àDroite(const RepèresTracé& r) { return {r.W / 2 + r.modèle.x(), r.modèle.y()}; }
// Start of a reversed path: the model's start turned half a turn about the middle of the r.W by
// r.T area. With 8000 by 4000, (1500, 210) gives (6500, 3790). As the pupil's arrows are the
// opposites of the model's, the whole path then mirrors the model through that same middle point.
QPointF enFace(const RepèresTracé& r) { return {r.W - r.modèle.x(), r.T - r.modèle.y()}; }

// The first reproach for a wrong key, used by the riddles answered with arrow keys; the two that
// follow it in an entry say more. The riddles answered with letters open with the next constant
// instead.
const QString kFlèchePasBonne = u"Ce n'est pas la bonne flèche."_s;
const QString kDirectionPasBonne = u"Ce n'est pas la bonne direction."_s;
const QString kLettresClavier = u"Pour tracer, utilise les lettres N, S, E et O du clavier."_s;
const QString kLettresSens =
    u"N : nord, en haut. S : sud, en bas. E : est, à droite. O : ouest, à gauche."_s;
// The order told to the pupil is the one the answers are spelled in: SE, NE, SO and NO put N or S
// first. Changing one means changing the other.
const QString kBiais =
    u"Pour une flèche en biais, appuie sur 2 lettres, l'une après l'autre : d'abord N ou S, "
    u"puis E ou O."_s;
const QString kBiaisSens =
    u"NE : en haut à droite. SE : en bas à droite. NO : en haut à gauche. SO : en bas à "
    u"gauche."_s;
// Stands where the other entries explain the keys to press: the last two riddles of the table give
// no such help.
const QString kAssezAidé = u"Je t'ai assez aidé(e)."_s;

} // namespace

// Builds the path riddles: six answered with arrow keys, five with the letters N, S, E and O, then
// five that add slanting arrows. An entry holds one function that places the start of the model
// and a second that places the start of the pupil's path. Many of the second kind read r.modèle,
// so that point must be set before they are called; the first kind does not read it. Because they
// are functions and not fixed points, the positions are worked out from the measures in r at the
// time of the call.
const std::vector<ÉpreuveFlèches>& épreuvesFleches() {
  // In the models 1 is right, 2 down, 3 up and 4 left, and 5 to 8 are SE, NE, SO and NO. The
  // answers start from the model's third character, as the short string after them already gives
  // the pupil's first arrow: 17 characters, 15 answers in the first entry. A reversed path swaps 1
  // with 4, 2 with 3, 5 with 8 and 6 with 7. A clockwise quarter turn sends 1 to 2, 2 to 4, 4 to 3
  // and 3 to 1, so model 01221124 starts with 02 and expects 4, 4, 2, 2, 4, 3.
  static const std::vector<ÉpreuveFlèches> épreuves{
      {810, 225,
       [](const RepèresTracé& r) { return QPointF(1500 * r.rx, 210 * r.ry); },
       [](const RepèresTracé& r) { return QPointF(r.modèle.x(), r.T / 2 + 210 * r.ry); },
       u"01221133121312244"_s, u"2/2/1/1/3/3/1/2/1/3/1/2/2/4/4/"_s, u"01"_s,
       u"Tu as reproduit le tracé. C'est bien."_s,
       {u"Ce tracé est composé de flèches. Tu devrais réfléchir à cela."_s,
        u"Il me semble que, sur le clavier, il y a aussi des flèches."_s,
        u"Appuie sur la bonne flèche du clavier pour reproduire ce tracé."_s},
       {kFlèchePasBonne, u"Ce n'est pas la bonne flèche. Regarde bien le tracé du haut."_s,
        u"Ce n'est pas la bonne flèche. Fais plus attention."_s},
       u"Utilise la touche sur laquelle la flèche que tu veux est dessinée."_s},
      {600, 150,
       [](const RepèresTracé& r) { return QPointF(1500 * r.rx, 210 * r.ry); }, àDroite,
       u"02422211342211333444422221111133333443"_s,
       u"4/2/2/2/1/1/3/4/2/2/1/1/3/3/3/4/4/4/4/2/2/2/2/1/1/1/1/1/3/3/3/3/3/4/4/3/"_s, u"02"_s,
       u"Tu as reproduit ce long tracé. C'est bien."_s,
       {u"Ce tracé est encore composé de flèches."_s,
        u"Sur le clavier, il y a des touches avec des flèches."_s,
        u"Appuie sur la bonne flèche du clavier pour continuer le tracé."_s},
       {kFlèchePasBonne,
        u"Ce n'est pas la bonne flèche. Suis le tracé de gauche, une flèche après l'autre."_s,
        u"Ce n'est pas la bonne flèche. Compte bien les flèches qui vont dans le même sens."_s},
       u"Appuie sur la touche où est dessinée la flèche qui vient ensuite dans le tracé de "
       u"gauche."_s},
      {810, 225,
       [](const RepèresTracé& r) { return QPointF(1500 * r.rx, 210 * r.ry); }, enFace,
       u"012121113431112211"_s, u"3/4/3/4/4/4/2/1/2/4/4/4/3/3/4/4/"_s, u"04"_s,
       u"Tu as terminé le tracé inversé. C'est bien."_s,
       {u"Ce tracé est composé de flèches. Sers-toi des flèches du clavier."_s,
        u"Il me semble que, sur le clavier, il y a des touches avec des flèches."_s,
        u"Appuie sur une flèche du clavier pour continuer le tracé."_s},
       {kFlèchePasBonne,
        u"Ce n'est pas la bonne flèche. Regarde bien le sens de la première flèche de ton "
        u"tracé."_s,
        u"Ce n'est pas la bonne flèche. La droite devient la gauche et le haut devient le bas."_s},
       u"Le modèle va à droite ? Appuie sur la flèche de gauche. Il monte ? Appuie sur celle "
       u"du bas."_s},
      {600, 150,
       [](const RepèresTracé& r) { return QPointF(210 * r.rx, r.T - 210 * r.ry); }, enFace,
       u"013312443331111244433112222211333333444442"_s,
       u"2/2/4/3/1/1/2/2/2/4/4/4/4/3/1/1/1/2/2/4/4/3/3/3/3/3/4/4/2/2/2/2/2/2/1/1/1/1/1/3/"_s,
       u"04"_s, u"Tu as terminé ce long tracé inversé. C'est bien."_s,
       {u"Ce tracé est composé de flèches. Sers-toi des flèches du clavier."_s,
        u"Il me semble que, sur le clavier, il y a des touches avec des flèches."_s,
        u"Appuie sur une flèche du clavier pour continuer le tracé."_s},
       {kFlèchePasBonne,
        u"Ce n'est pas la bonne flèche. Comme dans le jeu précédent, ton tracé va dans "
        u"l'autre sens."_s,
        u"Ce n'est pas la bonne flèche. La droite devient la gauche, le haut devient le "
        u"bas, et inversement."_s},
       u"Appuie sur la flèche contraire de celle du modèle : gauche pour droite, bas pour "
       u"haut."_s},
      {810, 225,
       [](const RepèresTracé& r) { return QPointF(1050 * r.rx, 420 * r.ry); },
       [](const RepèresTracé& r) { return QPointF(r.W - r.modèle.x(), r.modèle.y()); },
       u"01221124"_s, u"4/4/2/2/4/3/"_s, u"02"_s,
       u"Tu as terminé le tracé tourné d'un quart de tour. C'est bien."_s,
       {u"Ce tracé est composé de flèches. Sers-toi des flèches du clavier."_s,
        u"Il me semble que, sur le clavier, il y a des touches avec des flèches."_s,
        u"Appuie sur une flèche du clavier pour continuer le tracé."_s},
       {kFlèchePasBonne,
        u"Ce n'est pas la bonne flèche. Compare ta première flèche avec celle du modèle."_s,
        u"Ce n'est pas la bonne flèche. Ton tracé a tourné d'un quart de tour, dans le sens "
        u"des aiguilles d'une montre."_s},
       u"La droite devient le bas, le bas la gauche, la gauche le haut et le haut la droite."_s},
      {540, 150,
       [](const RepèresTracé& r) { return QPointF(r.W / 2 - 2 * r.L, r.T - 2 * r.L); },
       [](const RepèresTracé& r) { return QPointF(r.W - 3 * r.L, 2 * r.L); },
       u"03444421334422211133333311244444211112221"_s,
       u"2/2/2/2/1/3/4/4/2/2/1/1/1/3/3/3/4/4/4/4/4/4/3/3/1/2/2/2/2/2/1/3/3/3/3/1/1/1/3/"_s,
       u"04"_s, u"Tu as terminé le tracé tourné d'un quart de tour. C'est bien."_s,
       {u"Ce tracé est composé de flèches. Sers-toi des flèches du clavier."_s,
        u"Il me semble que, sur le clavier, il y a des touches avec des flèches."_s,
        u"Appuie sur une flèche du clavier pour continuer le tracé."_s},
       {kFlèchePasBonne,
        u"Ce n'est pas la bonne flèche. Compare ta première flèche avec celle du modèle."_s,
        u"Ce n'est pas la bonne flèche. Ton tracé a tourné d'un quart de tour vers la gauche."_s},
       u"La droite devient le haut, le haut la gauche, la gauche le bas et le bas la droite."_s},
      {810, 225,
       [](const RepèresTracé& r) { return QPointF(r.W / 4, r.T / 2); }, àDroite,
       u"03312224431"_s, u"N/E/S/S/S/O/O/N/E/"_s, u"03"_s,
       u"Tu as reproduit le tracé avec les lettres. C'est bien."_s,
       {u"Maintenant, les flèches du clavier ne servent plus : les lettres N, S, E et O les "
        u"remplacent."_s,
        kLettresSens, u"Appuie sur la lettre N, S, E ou O qui donne la bonne direction."_s},
       {kDirectionPasBonne,
        u"Ce n'est pas la bonne direction. Regarde bien le tracé de gauche."_s,
        u"Ce n'est pas la bonne direction. Pense aux points cardinaux : nord, sud, est, "
        u"ouest."_s},
       u"Appuie sur N pour monter, sur S pour descendre, sur E pour aller à droite et sur O "
       u"pour aller à gauche."_s},
      {540, 150,
       [](const RepèresTracé& r) { return QPointF(450 * r.rx, 450 * r.ry); }, àDroite,
       u"022131222133312244422111133313342"_s,
       u"S/E/N/E/S/S/S/E/N/N/N/E/S/S/O/O/O/S/S/E/E/E/E/N/N/N/E/N/N/O/S/"_s, u"02"_s,
       u"Tu as reproduit ce long tracé avec les lettres. C'est bien."_s,
       {kLettresClavier, kLettresSens,
        u"Appuie sur la lettre de la direction que prend la flèche suivante."_s},
       {kDirectionPasBonne,
        u"Ce n'est pas la bonne direction. Suis le tracé de gauche, une flèche après "
        u"l'autre."_s,
        u"Ce n'est pas la bonne direction. Fais plus attention."_s},
       u"N monte, S descend, E va vers la droite et O va vers la gauche."_s},
      {810, 225,
       [](const RepèresTracé& r) { return QPointF(450 * r.rx, 450 * r.ry); }, enFace,
       u"011221133112444442433"_s, u"O/N/N/O/O/S/S/O/O/N/E/E/E/E/E/N/E/S/S/"_s, u"04"_s,
       u"Tu as terminé le tracé inversé avec les lettres. C'est bien."_s,
       {kLettresClavier, kLettresSens, u"Appuie sur une des lettres N, S, E ou O."_s},
       {kDirectionPasBonne,
        u"Ce n'est pas la bonne direction. Ton tracé va dans le sens contraire de celui du modèle."_s,
        u"Ce n'est pas la bonne direction. Le nord devient le sud, l'est devient l'ouest, et "
        u"inversement."_s},
       u"Quand le modèle va vers l'est, appuie sur O. Quand il va vers le nord, appuie sur "
       u"S. Et inversement."_s},
      {1110, 225,
       [](const RepèresTracé& r) { return QPointF(r.W / 2 - 450 * r.rx, 450 * r.ry); },
       [](const RepèresTracé& r) { return QPointF(r.W - 450 * r.rx, r.T - 450 * r.rx); },
       u"02244342213"_s, u"O/N/N/E/N/O/O/S/E/"_s, u"04"_s,
       u"Tu as terminé le tracé tourné d'un quart de tour. C'est bien."_s,
       {kLettresClavier, kLettresSens, u"Appuie sur une des lettres N, S, E ou O."_s},
       {kDirectionPasBonne,
        u"Ce n'est pas la bonne direction. Compare ta première flèche avec celle du "
        u"modèle."_s,
        u"Ce n'est pas la bonne direction. Le tracé a tourné d'un quart de tour, dans le "
        u"sens des aiguilles d'une montre."_s},
       u"L'est devient le sud, le sud devient l'ouest, l'ouest devient le nord et le nord "
       u"devient l'est."_s},
      {540, 150,
       [](const RepèresTracé& r) { return QPointF(450 * r.rx, r.T - 450 * r.ry); },
       [](const RepèresTracé& r) { return QPointF(r.W / 2 + 450 * r.rx, 450 * r.rx); },
       u"0312133113331113444422222113344444333"_s,
       u"S/O/S/E/E/S/S/E/E/E/S/S/S/E/N/N/N/N/O/O/O/O/O/S/S/E/E/N/N/N/N/N/E/E/E/"_s, u"01"_s,
       u"Tu as terminé ce long tracé tourné d'un quart de tour. C'est bien."_s,
       {kLettresClavier, kLettresSens, u"Appuie sur une des lettres N, S, E ou O."_s},
       {kDirectionPasBonne,
        u"Ce n'est pas la bonne direction. Comme dans le jeu précédent, le tracé a tourné "
        u"d'un quart de tour."_s,
        u"Ce n'est pas la bonne direction. Quand le modèle monte, ton tracé va vers la "
        u"droite."_s},
       u"Quand le modèle va vers l'est, appuie sur S ; vers le sud, sur O ; vers l'ouest, "
       u"sur N ; vers le nord, sur E."_s},
      {810, 225,
       [](const RepèresTracé& r) { return QPointF(105 * r.rx, 420 * r.ry); }, àDroite,
       u"0115612778"_s, u"E/SE/NE/E/S/SO/SO/NO/"_s, u"01"_s,
       u"Tu as reproduit le tracé, même les flèches en biais. C'est bien."_s,
       {u"Il y a maintenant des flèches en biais. Pour elles, il faut appuyer sur 2 "
        u"lettres."_s,
        u"NE veut dire nord-est : en haut à droite. SE veut dire sud-est : en bas à "
        u"droite."_s,
        u"NO veut dire nord-ouest : en haut à gauche. SO veut dire sud-ouest : en bas à "
        u"gauche."_s},
       {kDirectionPasBonne,
        u"Ce n'est pas la bonne direction. Regarde bien le tracé de gauche."_s,
        u"Ce n'est pas la bonne direction. Fais plus attention."_s},
       u"Pour une flèche en biais, tape d'abord N ou S, puis E ou O : S puis E pour "
       u"descendre vers la droite, par exemple."_s},
      {600, 180,
       [](const RepèresTracé& r) { return QPointF(1050 * r.rx, 420 * r.ry); }, àDroite,
       u"01552277866664448"_s, u"SE/SE/S/S/SO/SO/NO/NE/NE/NE/NE/O/O/O/NO/"_s, u"01"_s,
       u"Tu as reproduit le tracé et toutes ses flèches en biais. C'est bien."_s,
       {kBiais, kBiaisSens, u"Tape d'abord N ou S, puis E ou O."_s},
       {kDirectionPasBonne,
        u"Ce n'est pas la bonne direction. Suis le tracé de gauche, une flèche après "
        u"l'autre."_s,
        u"Ce n'est pas la bonne direction. Fais plus attention."_s},
       u"Tape S puis E pour descendre vers la droite, N puis O pour monter vers la gauche."_s},
      {600, 180,
       [](const RepèresTracé& r) { return QPointF(r.W / 8, r.T - 660 * r.ry); }, àDroite,
       u"0375663337773666622773333"_s,
       u"SO/SE/NE/NE/N/N/N/SO/SO/SO/N/NE/NE/NE/NE/S/S/SO/SO/N/N/N/N/"_s, u"03"_s,
       u"Tu as reproduit ce long tracé. C'est bien."_s,
       {kBiais, kBiaisSens, u"Tape d'abord N ou S, puis E ou O."_s},
       {kDirectionPasBonne,
        u"Ce n'est pas la bonne direction. Regarde bien le tracé de gauche."_s,
        u"Ce n'est pas la bonne direction. Fais plus attention aux flèches en biais."_s},
       u"N monte, S descend, E va à droite, O va à gauche. Pour une flèche en biais, tape "
       u"d'abord N ou S, puis E ou O."_s},
      {600, 180,
       [](const RepèresTracé& r) { return QPointF(300 * r.rx, r.T / 2 - 210 * r.ry); },
       [](const RepèresTracé& r) { return QPointF(r.W - r.modèle.x(), r.T / 2); },
       u"0163561174661155433155"_s,
       u"SO/S/NO/SO/O/O/NE/E/SO/SO/O/O/NO/NO/E/S/S/O/NO/NO/"_s, u"04"_s,
       u"Tu as terminé le tracé inversé. Bravo !"_s,
       {kBiais, kBiaisSens, u"Tape d'abord N ou S, puis E ou O."_s},
       {kDirectionPasBonne,
        u"Ce n'est pas la bonne direction. Ton tracé va dans le sens contraire de celui du modèle."_s,
        u"Ce n'est pas la bonne direction. NE devient SO, SE devient NO, et inversement."_s},
       kAssezAidé},
      {600, 180,
       [](const RepèresTracé& r) { return QPointF(300 * r.rx, 300 * r.rx); },
       [](const RepèresTracé& r) { return QPointF(r.W - r.modèle.x(), r.T - 210 * r.ry); },
       u"0226226226622228784"_s, u"N/SO/N/N/SO/N/N/SO/SO/N/N/N/N/SE/NE/SE/E/"_s, u"03"_s,
       u"Tu as terminé le dernier tracé inversé. Bravo !"_s,
       {kBiais, kBiaisSens, u"Tape d'abord N ou S, puis E ou O."_s},
       {kDirectionPasBonne,
        u"Ce n'est pas la bonne direction. Ton tracé va dans le sens contraire de celui du modèle."_s,
        u"Ce n'est pas la bonne direction. Le nord devient le sud, NE devient SO, SE devient "
        u"NO, et inversement."_s},
       kAssezAidé},
  };
  // The position functions capture nothing, so a copied entry can call them at any time, provided
  // it is given a filled RepèresTracé.
  return épreuves;
}

// ---- Intrus -----------------------------------------------------------------

namespace {

// Builds the help of an odd-one-out riddle. The sentence goes on after the name of the cell with
// its own full stop, so the argument must come without one and with its article: "la case D" or
// "une des cases F".
QString cliqueSur(const QString& caseÀCliquer) {
  return u"Clique sur "_s + caseÀCliquer + u". J'espère que tu comprendras pourquoi."_s;
}

// Builds the fiche of an odd-one-out grid; the question stays empty because the grid poses it.
// trouvé is the end of a sentence, since the opening "Tu as compris qu'il fallait cliquer sur " is
// put before it here: it starts with a small letter and brings its own full stop, as in "le D, car
// c'est la seule lettre penchée." caseÀCliquer is worded apart because it names the cell without
// giving the reason.
FicheÉpreuve intrus(QString réponse, const QString& trouvé, QString piste1, QString piste2,
                    QString piste3, const QString& caseÀCliquer) {
  // réponse can be moved here, unlike in carré, because nothing reads it afterwards.
  return {{}, std::move(réponse), u"Tu as compris qu'il fallait cliquer sur "_s + trouvé,
          std::move(piste1), std::move(piste2), std::move(piste3), cliqueSur(caseÀCliquer)};
}

const QString kRegardeLettres = u"Regarde bien les lettres."_s;
// Goes with the three grids whose odd cell differs by its style. Their strings of cells show no
// difference that counts, so the riddle rests on the StyleIntrus value and the place given at the
// end of the entry.
const QString kLettreÉcriteAutrement =
    u"Il me semble qu'une lettre est écrite d'une façon différente de celle des autres."_s;
// For the grids where a letter stands for the name of a colour, such as R on red or V on green.
// There a change of colour number can change the answer, whereas in the grids that count letters
// the colours are a distraction.
const QString kRegardeCouleurs = u"Regarde bien les lettres et les couleurs des cases."_s;
const QString kRegardeChiffres = u"Regarde bien les chiffres."_s;
// For the five grids of digits, where the answer depends on how often a digit appears. Changing a
// single cell alters two counts at once, that of the digit removed and that of the digit put in.
const QString kCompteChiffres = u"Compte combien de fois chaque chiffre est écrit."_s;
const QString kCompteLettres = u"Compte combien de fois chaque lettre est écrite."_s;

} // namespace

// The number before the fiche goes with the form of the answer. With 1 the answer is the character
// in the cell, so a grid with two F can accept either of them, as its text says. With 2 it is the
// place of the cell, counted from 0 row by row, for grids where the same letter also stands in
// cells that are wrong: the G of the second row is at 1 × 3 + 2 = 5, and the red cell in the
// middle of the third row at 2 × 3 + 1 = 7.
const std::vector<ÉpreuveIntrus>& épreuvesIntrus() {
  // A cell takes three characters: what it shows, then its colour in two digits, so 08 needs its
  // leading zero. "R12" is an R on red, "111" the digit 1 on colour 11, and " 12" a cell without a
  // letter, used to fill the square when the counts fall one short. The first number is the side
  // of the square, so the string holds 3 × side × side characters: 12, 27 or 48 for sides 2, 3 and
  // 4. The place after a StyleIntrus counts from 0 as well: 3 is D and 7 is H.
  static const std::vector<ÉpreuveIntrus> épreuves{
      {3, u"A10B10C10D10E10F11G10H10I10"_s, 1,
       {{}, u"F"_s,
        u"Tu as compris qu'il fallait cliquer sur le F, car c'est la seule lettre bleue."_s,
        u"Regarde bien les couleurs des cases."_s,
        u"Il me semble qu'une case est d'une couleur différente de celle des autres."_s,
        u"Clique sur la case qui n'est pas verte."_s, cliqueSur(u"la case F"_s)}},
      {3, u"A11B11C11D11E11F11G11H11I11"_s, 1,
       intrus(u"D"_s, u"le D, car c'est la seule lettre penchée."_s, kRegardeLettres,
              kLettreÉcriteAutrement, u"Clique sur la lettre qui penche."_s, u"la case D"_s),
       StyleIntrus::Italique, 3},
      {3, u"A13B13C13D13E13F13G13H13I13"_s, 1,
       intrus(u"C"_s, u"le C, car c'est la seule lettre écrite en traits fins."_s,
              kRegardeLettres, kLettreÉcriteAutrement,
              u"Clique sur la lettre la plus fine."_s, u"la case C"_s),
       StyleIntrus::Maigre, 2},
      {4, u"A10B12C12D10E14F14G11H11I11J15K13L12M11N11O15P13"_s, 1,
       intrus(u"H"_s, u"le H, car c'est la seule lettre plus petite que les autres."_s,
              kRegardeLettres, kLettreÉcriteAutrement,
              u"Clique sur la plus petite lettre."_s, u"la case H"_s),
       StyleIntrus::PlusPetit, 7},
      {4, u"A11B11C12D10E14F11G11H12I12J15K14L12m11N15O15P13"_s, 1,
       intrus(u"m"_s, u"le m, car c'est la seule lettre minuscule."_s,
              u"Regarde bien la forme des lettres."_s,
              u"Il me semble qu'une lettre n'est pas écrite comme les autres."_s,
              u"Clique sur la seule lettre minuscule."_s, u"la case m"_s)},
      {3, u"A11B11C11D11E11F11F11G11H11"_s, 1,
       intrus(u"F"_s, u"un des deux F, car c'est la seule lettre écrite deux fois."_s,
              kRegardeLettres, u"Il me semble qu'une lettre est de trop."_s,
              u"Clique sur la lettre qui est écrite deux fois."_s, u"une des cases F"_s)},
      {4, u"A11B12C13D10E14F11G11H12I12J15K14L12M11A15N15O13"_s, 1,
       intrus(u"A"_s, u"un des deux A, car c'est la seule lettre écrite deux fois."_s,
              u"Regarde bien les lettres, pas les couleurs."_s,
              u"Il me semble qu'une lettre est écrite deux fois."_s,
              u"Cherche la lettre que tu vois deux fois : c'est la première de l'alphabet."_s,
              u"une des cases A"_s)},
      {4, u"A11A12A13A10A14A11A11A12A12A15B14A12A11A15A15A13"_s, 1,
       intrus(u"B"_s, u"le B, car c'est la seule lettre qui n'est pas un A."_s,
              u"Regarde bien les lettres, pas les couleurs."_s,
              u"Presque toutes les cases portent la même lettre."_s,
              u"Clique sur la case qui ne porte pas un A."_s, u"la case B"_s)},
      {4, u"A10B10C10D10F10G10H10I10J10K10L10M10O10P10Q10E10"_s, 1,
       intrus(u"E"_s, u"le E, car il n'est pas à sa place dans l'ordre de l'alphabet."_s,
              u"Regarde bien l'ordre des lettres."_s,
              u"Les lettres suivent l'ordre de l'alphabet, sauf une."_s,
              u"Clique sur la lettre qui devrait se trouver entre le D et le F."_s,
              u"la case E"_s)},
      {4, u"A10B11C12D13F14G15H12J10K14L15M11N10P11Q12R14S10"_s, 1,
       intrus(u"A"_s, u"le A, car c'est la seule voyelle."_s, kRegardeLettres,
              u"Toutes ces lettres sont des consonnes, sauf une."_s,
              u"Clique sur la seule voyelle."_s, u"la case A"_s)},
      {2, u"R12V10G08J15"_s, 1,
       intrus(u"J"_s,
              u"le J, car il devrait être sur du jaune, comme le R est sur du rouge, le V sur "
              u"du vert et le G sur du gris."_s,
              kRegardeCouleurs,
              u"Chaque lettre est la première lettre du nom d'une couleur."_s,
              u"R comme rouge, V comme vert, G comme gris... et J ?"_s, u"la case J"_s)},
      {3, u"R12V10G08R12V10G11R12V10G08"_s, 2,
       intrus(u"5"_s,
              u"le G de la deuxième ligne, car c'est le seul G qui n'est pas sur du gris."_s,
              kRegardeCouleurs,
              u"R comme rouge, V comme vert, G comme gris. Mais une case ne suit pas cette "
              u"règle."_s,
              u"Clique sur le G qui n'est pas sur du gris."_s,
              u"la case G de la deuxième ligne"_s)},
      {3, u"R10R11R08R14R15R11R10R12R13"_s, 2,
       intrus(u"7"_s,
              u"la case rouge, car c'est la seule dont la couleur commence par la lettre R, "
              u"comme rouge."_s,
              u"Toutes les cases portent la même lettre. Regarde bien leurs couleurs."_s,
              u"Il me semble qu'une seule couleur a un nom qui commence par R."_s,
              u"R comme rouge. Clique sur la case rouge."_s,
              u"la case rouge de la troisième ligne"_s)},
      {3, u"V11R13V14B08J15M11B15G13B12"_s, 2,
       intrus(u"6"_s,
              u"le B de la case blanche, car c'est la seule lettre qui commence le nom de la "
              u"couleur de sa case : B comme blanc."_s,
              kRegardeCouleurs,
              u"Une seule lettre est la première lettre du nom de la couleur de sa case."_s,
              u"B comme blanc... Cherche le bon B."_s,
              u"la case B de la troisième ligne, à gauche"_s)},
      {4, u"V10E10R10T10B11L11E11U11J14A14U14N14G08R08I08S08"_s, 1,
       intrus(u"E"_s,
              u"un E, car c'est la lettre qui manque pour écrire JAUNE sur la troisième "
              u"ligne."_s,
              u"Lis chaque ligne de gauche à droite."_s,
              u"Chaque ligne donne le nom de la couleur de ses cases, mais un nom n'est pas "
              u"complet."_s,
              u"Il manque une lettre pour écrire JAUNE. Clique sur cette lettre."_s,
              u"une case E"_s)},
      {3, u"111211211311311311411411411"_s, 1,
       intrus(u"4"_s,
              u"un 4, car chaque chiffre est écrit autant de fois que sa valeur, sauf le 4, "
              u"qui n'est écrit que 3 fois."_s,
              kRegardeChiffres, kCompteChiffres,
              u"Le 1 est écrit 1 fois, le 2 est écrit 2 fois, le 3 est écrit 3 fois... et le "
              u"4 ?"_s,
              u"une case 4"_s)},
      {4, u"110210210310310310410410410410410510510510510510"_s, 1,
       intrus(u"4"_s, u"un 4, car il est écrit 5 fois au lieu de 4."_s, kRegardeChiffres,
              kCompteChiffres,
              u"Chaque chiffre devrait être écrit autant de fois que sa valeur. Est-ce le cas "
              u"du 4 ?"_s,
              u"une case 4"_s)},
      {4, u"210410810310811811311811812812212412813413413813"_s, 1,
       intrus(u"3"_s, u"un 3, car il n'est écrit que 2 fois au lieu de 3."_s,
              kRegardeChiffres, kCompteChiffres,
              u"Le 2 est écrit 2 fois, le 4 est écrit 4 fois, le 8 est écrit 8 fois... et le "
              u"3 ?"_s,
              u"une case 3"_s)},
      {4, u"113114210214308311312315710712715713708714713711"_s, 1,
       intrus(u"2"_s,
              u"un 2, car chaque chiffre est écrit une fois de plus que sa valeur, sauf le 2, "
              u"qui n'est écrit que 2 fois."_s,
              kRegardeChiffres, kCompteChiffres,
              u"Le 1 est écrit 2 fois, le 3 est écrit 4 fois, le 7 est écrit 8 fois... et le "
              u"2 ?"_s,
              u"une case 2"_s)},
      {4, u"813214510414308811812515510412815813808314813511"_s, 1,
       intrus(u"4"_s,
              u"un 4, car chaque chiffre est écrit une fois de moins que sa valeur, sauf le 4, "
              u"qui n'est écrit que 2 fois."_s,
              kRegardeChiffres, kCompteChiffres,
              u"Le 2 est écrit 1 fois, le 3 est écrit 2 fois, le 5 est écrit 4 fois... et le "
              u"4 ?"_s,
              u"une case 4"_s)},
      {3, u"A12B12C12B12C12A12C12A12 12"_s, 1,
       intrus(u"B"_s,
              u"un B, car il n'est écrit que 2 fois, alors que le A et le C sont écrits 3 "
              u"fois."_s,
              kRegardeLettres, kCompteLettres,
              u"Le A et le C sont écrits 3 fois. Et le B ?"_s, u"une case B"_s)},
      {4, u"A10D10C10B10D11B11A11D11B14C14A14D14B13A13C13 13"_s, 1,
       intrus(u"C"_s,
              u"un C, car il n'est écrit que 3 fois, alors que le A, le B et le D sont écrits "
              u"4 fois."_s,
              kRegardeLettres, kCompteLettres,
              u"Le A, le B et le D sont écrits 4 fois. Et le C ?"_s, u"une case C"_s)},
      {4, u"A14H11D10F08C14B11G10C08E14D11A10 08B14G11H10F08"_s, 1,
       intrus(u"E"_s, u"le E, car c'est la seule lettre qui n'est écrite qu'une fois."_s,
              kRegardeLettres, kCompteLettres,
              u"Toutes les lettres sont écrites 2 fois, sauf une."_s, u"la case E"_s)},
      {4, u"L14J12X12J11G12X14G11L12J12L11J14B12G11X12B12B14"_s, 1,
       intrus(u"J"_s,
              u"un J, car c'est la seule lettre écrite 4 fois : les autres le sont 3 fois."_s,
              kRegardeLettres, kCompteLettres,
              u"Toutes les lettres sont écrites 3 fois, sauf une."_s, u"une case J"_s)},
      {4, u"U14U14D13D13T11T11T11Q15Q15Q15Q15C12C12C12C12C12"_s, 1,
       intrus(u"U"_s,
              u"un U : D comme deux est écrit 2 fois, T comme trois 3 fois, Q comme quatre 4 fois, "
              u"C comme cinq 5 fois, mais U comme un est écrit 2 fois."_s,
              kRegardeLettres,
              u"Compte combien de fois chaque lettre est écrite, et pense aux nombres."_s,
              u"D comme deux, T comme trois... et U ?"_s, u"une case U"_s)},
  };
  // When a grid is changed, its counts have to be taken again, as the hints quote them. In the
  // fourth grid of digits, 1 appears 2 times, 3 appears 4 times and 7 appears 8 times, one more
  // than their value, while 2 appears twice: 2 + 4 + 8 + 2 = 16 cells.
  return épreuves;
}

} // namespace pradune
