#!/usr/bin/env python3
"""Writes the revision builder's demonstration revision "EssaiDeTout" with
its text "Lafoudr.rtx", and the library's "Mathématiques" revisions, one per
school level, into programs/revision/data/. Every result, position and cell
number is computed here so that no line can disagree with its items; the data
test reads every line back through the line module and recomputes them.

    python3 tools/revision_essai_maths.py
"""
import os
import sys

L = "£"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                    "programs", "revision", "data")


def nb(n):
    """The suite's number form: one blank before the digits."""
    if isinstance(n, float) and n.is_integer():
        n = int(n)
    texte = str(n)
    if texte.startswith("-"):
        return texte
    if texte.startswith("0."):
        return texte
    return " " + texte


def ligne(*champs):
    return "".join(str(c) + L for c in champs)


def k1(ordre, entrées):
    if ordre == "ordre alphabétique":
        attendus = sorted(entrées)
    else:
        attendus = sorted(entrées, key=float, reverse=ordre == "ordre décroissant")
    return ligne(" 1", ordre, nb(len(entrées)), *entrées, *attendus)


def k2(texte, fonction, groupes):
    champs = []
    for g in groupes:
        champs += [g, nb(texte.index(g))]
    return ligne("2", "Groupes de mots", texte, fonction, nb(len(groupes)), *champs)


def k3(phrase, nature, mots):
    jetons = phrase.split(" ")
    rangs = [nb(jetons.index(m)) for m in mots]
    return ligne("3", "Nature des mots", phrase, nature, nb(len(rangs)), *rangs)


def k4(texte, trous):
    champs = []
    for début, fin in trous:
        champs += [début, fin]
    assert texte.count("...") == len(trous)
    return ligne(" 4", "Terminaisons", texte, nb(len(trous)), *champs)


def résultat(v):
    return nb(v)


def k5_liste(opérations, aléatoire):
    champs = []
    for op in opérations:
        v = round(eval(op), 6)  # only digits and + - * / here, written by this script
        if isinstance(v, float) and v.is_integer():
            v = int(v)
        champs += [op, résultat(v)]
    return ligne(" 5", "Calcul Mental", nb(len(opérations)), *champs, nb(aléatoire))


def k5_modèle(termes, opérateur, nombre):
    modèle = f" {opérateur} ".join(f"{b} # {a}" for b, a in termes) + f" # {nombre}"
    return ligne(" 5", "Calcul Mental", modèle)


def k6(texte, choix, réponses):
    for r in réponses:
        texte = texte.replace("{}", "*" * len(r), 1)
    return ligne(" 6", "Réponses avec Q.C.M.", texte, nb(len(choix)), *choix,
                 nb(len(réponses)), *réponses)


def k7(texte, mots):
    champs = []
    for m in mots:
        champs += [m, str(texte.index(m) + 1)]
    return ligne(" 7", "Orthographe d'usage", texte, nb(0), nb(len(mots)), *champs)


def k8(séries):
    champs = []
    for mini, maxi, possible in séries:
        assert mini < possible < maxi
        champs += [str(mini), str(maxi), str(possible)]
    return ligne(" 8", "Encadrement", nb(0), nb(len(séries)), *champs)


def k9(type_exercice, question, données):
    champs = []
    for d, r in données:
        champs += [d, r]
    return ligne("9", type_exercice, question, nb(len(données)), *champs)


def k10(questions, intrus, affichage):
    champs = []
    for q, r in questions:
        champs += [q, r]
    return ligne(" 10", "Pêche aux réponses", nb(len(questions)), *champs,
                 nb(len(intrus)), *intrus, nb(affichage))


def k11(catégories, intrus, ordre=1):
    champs = []
    for nom, éléments in catégories:
        champs += [nom, nb(len(éléments)), *éléments]
    return ligne(" 11", "Tri", nb(len(catégories)), *champs, nb(len(intrus)), *intrus,
                 nb(ordre))


def k12(questions):
    champs = []
    for q, exactitude, r in questions:
        champs += [q, nb(exactitude), r]
    return ligne(" 12", "Ecriture au clavier", nb(len(questions)), *champs)


def en_chiffres(n):
    """A kind-12 question asking for the digits of n. From 1000 on, the
    digits are accepted run together and, as the class writes them, in
    groups of three parted by a blank ("12 500")."""
    question = f"Écris en chiffres : {en_lettres(n)}"
    if n < 1000:
        return (question, 0, str(n))
    return (question, 2, f"{n}/{n:,}/".replace(",", " "))


def k13(consigne, texte, remplacements):
    return ligne(" 13", "Remplacer", consigne, texte, *remplacements)


def k14(consigne, texte, catégories, éléments):
    champs = []
    for mot, cat in éléments:
        champs += [mot, cat, str(f" {texte} ".index(f" {mot} ") + 1)]
    return ligne(" 14", "Associer", consigne, texte, "1", nb(len(catégories)), *catégories,
                 nb(len(éléments)), *champs)


def k15(consigne, phrase, sélections):
    champs = []
    for s in sélections:
        champs += [s, str(phrase.index(s) + 1)]
    return ligne(" 15", "Sélectionner", consigne, phrase, nb(len(sélections)), *champs)


def k16_questions(colonnes, rangées, valeur, questions, consigne):
    """A table whose cell (column c, row r) holds valeur(c, r), with type-0
    questions each naming the column and row of its answer."""
    cellules = [str(valeur(c, r)) for c in colonnes for r in rangées]
    champs = []
    for q, c, r in questions:
        champs += [q, nb(colonnes.index(c) * len(rangées) + rangées.index(r))]
    return ligne(" 16", "Tableau", nb(len(colonnes)), *colonnes, nb(len(rangées)), *rangées,
                 nb(len(cellules)), *cellules, nb(0), nb(len(questions)), *champs, consigne)


def k17(fichier, questions):
    champs = []
    for q in questions:
        champs += [q[0], nb(q[1])]
        champs += q[2]
    return ligne(" 17", "Questions sur un texte", fichier, nb(len(questions)), *champs)


def écris(chemin, lignes):
    chemin = os.path.join(ROOT, chemin)
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    with open(chemin, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(nb(len(lignes)) + "\n")
        for l in lignes:
            f.write(l + "\n")


# ---- the demonstration revision -----------------------------------------------

FOUDRE = (
    "Pendant un orage, de gros nuages noirs couvrent le ciel. Dans ces nuages, "
    "des gouttes d'eau et des grains de glace se frottent les uns contre les autres "
    "et se chargent d'électricité. Quand la charge devient trop forte, une énorme "
    "étincelle jaillit : c'est la foudre. Elle peut aller d'un nuage à un autre ou "
    "descendre jusqu'au sol. Nous voyons d'abord une lumière très vive, l'éclair. "
    "L'air chauffé par la foudre se dilate d'un seul coup et produit un grand bruit, "
    "le tonnerre. La lumière va beaucoup plus vite que le son : c'est pourquoi nous "
    "voyons l'éclair avant d'entendre le tonnerre. Pour savoir à quelle distance se "
    "trouve l'orage, compte les secondes entre l'éclair et le tonnerre, puis divise "
    "ce nombre par trois : tu obtiens à peu près la distance en kilomètres. La foudre "
    "tombe souvent sur les endroits les plus hauts, comme les arbres isolés, les "
    "clochers ou le sommet des montagnes. Pendant un orage, il ne faut donc jamais "
    "s'abriter sous un arbre. Le plus sûr est de rester dans une maison ou dans une "
    "voiture fermée. Sur les toits des grands bâtiments, un paratonnerre attire la "
    "foudre et la conduit sans danger jusque dans la terre.")


def essai_de_tout():
    sel1 = "l'éclair"
    sel2 = "un paratonnerre"
    questions = [
        ("Comment s'appelle la lumière très vive que nous voyons ? Sélectionne-la dans le texte.",
         1, [sel1, nb(FOUDRE.index(sel1))]),
        ("Comment s'appelle le grand bruit produit par la foudre ?", 2, [nb(1), "le tonnerre"]),
        ("Que voit-on en premier pendant un orage ?", 3,
         [nb(3), "le tonnerre", "l'éclair", "la pluie", "l'éclair"]),
        ("Cite un endroit où la foudre tombe souvent.", 2,
         [nb(4), nb(4), "les arbres isolés", "les arbres", "les clochers",
          "le sommet des montagnes"]),
        ("Qu'est-ce qui attire la foudre sur le toit des grands bâtiments ? Sélectionne-le dans le texte.",
         1, [sel2, nb(FOUDRE.index(sel2))]),
    ]
    lignes = [
        k1("ordre alphabétique", ["nuage", "foudre", "pluie", "grêle", "vent"]),
        k2("Pendant l'orage, le petit chien se cache sous la table.", "groupe sujet",
           ["le petit chien"]),
        k3("Le ciel gris annonce un gros orage.", "adjectifs qualificatifs", ["gris", "gros"]),
        k4("Les nuages cach... le soleil et le vent souffl... fort.",
           [("cach", "ent"), ("souffl", "e")]),
        k5_liste(["12 + 8", "7 * 6", "50 - 15", "36 / 4"], 0),
        k6("Le {} gronde et la pluie {} sur les toits.",
           ["tonnerre", "tombe", "neige", "soleil"], ["tonnerre", "tombe"]),
        k7("Après l'orage, un bel arc-en-ciel brille dans le ciel.", ["orage", "brille"]),
        k8([(10, 20, 15), (99, 110, 105), (250, 300, 275)]),
        k9("Le pluriel", "Écris ces noms au pluriel.",
           [("un nuage", "des nuages"), ("un éclair", "des éclairs"), ("un orage", "des orages")]),
        k10([("Le bruit de l'orage", "le tonnerre"), ("La lumière de l'orage", "l'éclair"),
             ("L'eau qui tombe des nuages", "la pluie")], ["le soleil", "la neige"], 1),
        k11([("noms", ["orage", "nuage", "pluie"]), ("verbes", ["gronder", "briller", "tomber"])],
            ["très", "vite"]),
        k12([("Combien de jours y a-t-il dans une semaine ?", 0, "7"),
             ("Écris un mot de la même famille que « orage ».", 2, "orageux/orageuse/orageuses/"),
             ("Quel insecte fabrique le miel ?", 1, "abeille")]),
        k13("Mets les verbes au futur.", "Demain, il (pleut) et le vent (souffle) fort.",
            ["pleuvra", "soufflera"]),
        k14("Indique la nature de chaque mot souligné.", "Le vent violent secoue les arbres.",
            ["nom", "verbe", "adjectif"], [("vent", "nom"), ("violent", "adjectif"),
                                           ("secoue", "verbe")]),
        k15("Sélectionne les noms de la phrase.", "La pluie mouille le jardin.",
            ["pluie", "jardin"]),
        k16_questions(["double", "moitié"], ["10", "30", "50"],
                      lambda c, r: int(r) * 2 if c == "double" else int(r) // 2,
                      [("Le double de 30", "double", "30"), ("La moitié de 50", "moitié", "50"),
                       ("La moitié de 10", "moitié", "10")],
                      "Clique sur la case qui répond à la question."),
        k17("Lafoudr", questions),
    ]
    écris("EssaiDeTout.rvt", lignes)
    with open(os.path.join(ROOT, "Lafoudr.rtx"), "w", encoding="utf-8", newline="\r\n") as f:
        for n in range(1, len(questions) + 1):
            f.write(f"$QUESTION{n}$\n{FOUDRE}\n")


# ---- the "Mathématiques" revisions ----------------------------------------------

UNITÉS = ["zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf",
          "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept",
          "dix-huit", "dix-neuf"]
DIZAINES = {2: "vingt", 3: "trente", 4: "quarante", 5: "cinquante", 6: "soixante"}


def en_lettres(n):
    """A whole number below one million in French words, traditional spelling."""
    if n < 20:
        return UNITÉS[n]
    if n < 100:
        d, u = divmod(n, 10)
        if d in (7, 9):
            base = "soixante" if d == 7 else "quatre-vingt"
            reste = 10 + u
            if d == 7 and u == 1:
                return "soixante et onze"
            return base + "-" + UNITÉS[reste]
        base = "quatre-vingt" if d == 8 else DIZAINES[d]
        if u == 0:
            return base + ("s" if d == 8 else "")
        if u == 1 and d != 8:
            return base + " et un"
        return base + "-" + UNITÉS[u]
    if n < 1000:
        c, r = divmod(n, 100)
        tête = "cent" if c == 1 else UNITÉS[c] + " cent"
        if r == 0:
            return tête + ("s" if c > 1 else "")
        return tête + " " + en_lettres(r)
    m, r = divmod(n, 1000)
    # "mille" never varies, and "vingts" or "cents" lose their "s" before it.
    tête = en_lettres(m)
    if tête.endswith(("vingts", "cents")):
        tête = tête[:-1]
    tête = "mille" if m == 1 else tête + " mille"
    return tête if r == 0 else tête + " " + en_lettres(r)


NIVEAUX = {
    "CP": dict(
        ordre=["12", "5", "19", "8", "15"],
        liste=["3 + 4", "5 + 5", "9 - 3", "10 - 6", "6 + 2", "8 - 5"],
        modèle=([(1, 9), (1, 9)], "+", 8),
        encadre=[(5, 8, 6), (10, 13, 11), (17, 20, 19)],
        double=("Le double", "Écris le double de chaque nombre.", lambda n: 2 * n, [2, 3, 5, 4]),
        tri=([("plus petits que 10", ["3", "7", "9"]), ("plus grands que 10", ["12", "15", "18"])],
             ["10"]),
        lettres=[6, 13, 17, 20],
        table=(["+ 1", "+ 2"], ["3", "5", "7"], lambda c, r: int(r) + int(c[2:])),
    ),
    "CE1": dict(
        ordre=["45", "54", "38", "83", "60"],
        liste=["25 + 10", "40 + 17", "63 - 20", "8 * 2", "5 * 3", "100 - 50"],
        modèle=([(10, 30), (10, 50)], "+", 10),
        encadre=[(29, 35, 31), (48, 53, 50), (97, 102, 100)],
        double=("La moitié", "Écris la moitié de chaque nombre.", lambda n: n // 2,
                [10, 20, 8, 30, 100]),
        tri=([("plus petits que 50", ["12", "24", "36", "48"]),
              ("plus grands que 50", ["51", "67", "79", "93"])], ["50"]),
        lettres=[21, 34, 47, 70, 99],
        table=(["× 2", "× 5"], ["2", "4", "6"], lambda c, r: int(r) * int(c[2:])),
    ),
    "CE2": dict(
        ordre=["342", "324", "432", "243", "423", "234"],
        liste=["125 + 75", "300 - 120", "6 * 7", "8 * 9", "45 / 5", "250 + 250"],
        modèle=([(2, 9), (2, 9)], "*", 10),
        encadre=[(195, 210, 200), (498, 520, 500), (990, 1010, 1000)],
        double=("Le triple", "Écris le triple de chaque nombre.", lambda n: 3 * n,
                [4, 10, 20, 7, 100]),
        tri=([("multiples de 5", ["20", "40", "65", "100"]),
              ("multiples de 3", ["9", "21", "27", "33"])], ["16", "22"]),
        lettres=[180, 265, 404, 777, 1000],
        table=(["× 6", "× 7", "× 8"], ["3", "6", "9"], lambda c, r: int(r) * int(c[2:])),
    ),
    "CM1": dict(
        ordre=["1250", "1205", "1520", "1025", "2150", "1502"],
        liste=["2.5 + 1.5", "10 - 3.5", "25 * 4", "120 / 10", "0.5 + 0.25", "7 * 8"],
        modèle=([(100, 500), (10, 99)], "-", 10),
        encadre=[(2499, 2600, 2500), (9990, 10010, 10000), (14999, 15100, 15000)],
        double=("Multiplier par 10", "Multiplie chaque nombre par 10.", lambda n: 10 * n,
                [7, 45, 120, 306, 1000]),
        tri=([("multiples de 4", ["16", "28", "32", "44"]),
              ("multiples de 9", ["18", "27", "45", "81"])], ["25", "50"]),
        lettres=[1200, 3450, 8080, 12500, 70000],
        table=(["× 10", "× 100"], ["4", "25", "70"], lambda c, r: int(r) * int(c[2:])),
    ),
    "CM2": dict(
        ordre=["10050", "10500", "15000", "10005", "15500", "10550"],
        liste=["1.25 + 0.75", "4.5 * 2", "100 - 37.5", "150 / 6", "0.1 * 30", "12 * 12"],
        modèle=([("1.5", "9.5"), ("0.5", "5.5")], "+", 10),
        encadre=[(24990, 25010, 25000), (29999, 30001, 30000), (31990, 32010, 32000)],
        double=("Diviser par 10", "Divise chaque nombre par 10.", lambda n: n / 10,
                [50, 120, 7, 2500, 35]),
        tri=([("multiples de 25", ["75", "125", "225", "500"]),
              ("multiples de 6", ["42", "54", "72", "96"])], ["49", "130"]),
        lettres=[15080, 90000, 201300, 480000, 999999],
        table=(["× 0,5", "× 1,5"], ["2", "12", "30"],
               lambda c, r: int(r) * float(c[2:].replace(",", "."))),
    ),
}


def texte_nombre(v):
    """A result as the pupil types it, with a decimal comma."""
    if isinstance(v, float) and v.is_integer():
        v = int(v)
    return str(v).replace(".", ",")


def mathématiques(niveau, p):
    nom_op, consigne_op, op, données = p["double"]
    colonnes, rangées, valeur = p["table"]
    c0, c1 = colonnes[0], colonnes[-1]
    lignes = [
        k1("ordre croissant", p["ordre"]),
        k5_liste(p["liste"], 0),
        k5_modèle(*p["modèle"]),
        k8(p["encadre"]),
        k9(nom_op, consigne_op, [(str(n), nb(op(n)).strip()) for n in données]),
        k11(*p["tri"]),
        k12([en_chiffres(n) for n in p["lettres"]]),
        k16_questions(colonnes, rangées, lambda c, r: texte_nombre(valeur(c, r)),
                      [(f"{rangées[1]} {c0}", c0, rangées[1]),
                       (f"{rangées[2]} {c1}", c1, rangées[2]),
                       (f"{rangées[0]} {c1}", c1, rangées[0])],
                      "Clique sur la case qui donne le résultat."),
    ]
    chemin = os.path.join("Bibliothèque de révisions", niveau, "Mathématiques.rvt")
    écris(chemin, lignes)
    if niveau == "CM1":
        écris(os.path.join("résultats", "CM1", "Mathématiques.rvt"), lignes)


# ---- the "Questions de tout" revisions -----------------------------------------

def nom_de_texte(texte):
    """The text file's name as the editor makes it: the letters a to z and A
    to Z among the first characters of the text."""
    return "".join(c for c in texte[:12] if c.isascii() and c.isalpha())


def questions_sur(texte, questions):
    """A kind-17 line on `texte` and the file it needs; a question (q, 1, sel)
    is a selection found in the text, (q, 2, réponse) a typed answer to the
    letter, (q, 3, propositions, juste) a choice among proposals."""
    nom = nom_de_texte(texte)
    qs = []
    for q in questions:
        if q[1] == 1:
            qs.append((q[0], 1, [q[2], nb(texte.index(q[2]))]))
        elif q[1] == 2:
            qs.append((q[0], 2, [nb(1), q[2]]))
        else:
            qs.append((q[0], 3, [nb(len(q[2])), *q[2], q[3]]))
    fichier = "".join(f"$QUESTION{n}$\n{texte}\n" for n in range(1, len(qs) + 1))
    return k17(nom, qs), nom + ".rtx", fichier


TOUT = {
    "CP": dict(
        k9=("Les petits", "Écris le nom du petit de chaque animal.",
            [("la vache", "le veau"), ("la poule", "le poussin"), ("la chatte", "le chaton"),
             ("la chienne", "le chiot")]),
        k10=[("Il miaule.", "le chat"), ("Il aboie.", "le chien"), ("Elle caquette.", "la poule")],
        k10_intrus=["le poisson", "la tortue"],
        k11=[("fruits", ["pomme", "poire", "banane"]), ("légumes", ["carotte", "poireau", "navet"])],
        k11_intrus=["pain", "lait"],
        k12=[("Quel est le contraire de « grand » ?", 0, "petit"),
             ("Combien de pattes a une poule ?", 0, "2"),
             ("Quelle saison vient après l'hiver ?", 2, "le printemps/printemps/")],
        k16=(["couleur", "nombre de pattes"], ["araignée", "coccinelle", "escargot"],
             [["noire", "rouge", "grise"], ["8", "6", "0"]],
             [("Quelle est la couleur de la coccinelle ?", 0, 1),
              ("Combien de pattes a l'araignée ?", 1, 0)]),
        k11b=([("animaux de la ferme", ["vache", "cochon", "mouton"]),
               ("animaux sauvages", ["lion", "loup", "renard"])], ["table"]),
    ),
    "CE1": dict(
        k9=("Le contraire", "Écris le contraire de chaque mot.",
            [("chaud", "froid"), ("lent", "rapide"), ("jour", "nuit"), ("ouvrir", "fermer")]),
        k10=[("On y soigne les malades.", "l'hôpital"), ("On y achète le pain.", "la boulangerie"),
             ("On y emprunte des livres.", "la bibliothèque")],
        k10_intrus=["la piscine", "la gare"],
        k11=[("animaux qui volent", ["moineau", "abeille", "papillon"]),
             ("animaux qui nagent", ["truite", "dauphin", "requin"])],
        k11_intrus=["vache", "cheval"],
        k12=[("Combien y a-t-il de mois dans une année ?", 0, "12"),
             ("Quel est le premier jour de la semaine ?", 0, "lundi"),
             ("Cite un animal qui vit dans la mer.", 2, "le dauphin/la baleine/le requin/le poisson/"
              "dauphin/baleine/requin/poisson/")],
        k16=(["mois", "jour"], ["Noël", "la fête nationale", "le jour de l'An"],
             [["décembre", "juillet", "janvier"], ["25", "14", "1"]],
             [("En quel mois fête-t-on Noël ?", 0, 0),
              ("Quel jour de juillet est la fête nationale ?", 1, 1)]),
        k11b=([("noms", ["maison", "jardin", "école"]), ("verbes", ["courir", "manger", "lire"])],
              ["très"]),
    ),
    "CE2": dict(
        k9=("Le féminin", "Écris ces noms au féminin.",
            [("un boulanger", "une boulangère"), ("un lion", "une lionne"),
             ("un acteur", "une actrice"), ("un ami", "une amie")]),
        k10=[("Il répare les voitures.", "le garagiste"), ("Il soigne les dents.", "le dentiste"),
             ("Il distribue le courrier.", "le facteur")],
        k10_intrus=["le pilote", "le musicien"],
        k11=[("mammifères", ["chat", "baleine", "chauve-souris"]),
             ("oiseaux", ["pingouin", "aigle", "autruche"])],
        k11_intrus=["grenouille", "serpent"],
        k12=[("Quelle est la capitale de la France ?", 0, "Paris"),
             ("Combien de minutes y a-t-il dans une heure ?", 0, "60"),
             ("Que fabrique l'abeille ?", 1, "miel")],
        k16=(["continent", "langue"], ["Espagne", "Brésil", "Chine"],
             [["Europe", "Amérique", "Asie"], ["espagnol", "portugais", "chinois"]],
             [("Sur quel continent se trouve le Brésil ?", 0, 1),
              ("Quelle langue parle-t-on en Espagne ?", 1, 0)]),
        texte="L'écureuil roux vit dans les forêts et les parcs. Il a une longue queue touffue "
              "qui l'aide à garder l'équilibre quand il saute de branche en branche. En automne, "
              "il cache des noisettes et des glands dans la terre ou dans le creux des arbres. "
              "Pendant l'hiver, il dort beaucoup dans son nid, mais il se réveille pour manger "
              "ses réserves.",
        questions=[("Où vit l'écureuil roux ? Sélectionne la réponse dans le texte.", 1,
                    "dans les forêts et les parcs"),
                   ("Qu'est-ce qui aide l'écureuil à garder l'équilibre ?", 3,
                    ["ses griffes", "sa queue", "ses oreilles"], "sa queue"),
                   ("En quelle saison cache-t-il ses réserves ?", 2, "en automne"),
                   ("Comment s'appelle la maison de l'écureuil ?", 2, "son nid")],
    ),
    "CM1": dict(
        k9=("Les habitants", "Écris le nom des habitants de chaque pays.",
            [("la France", "les Français"), ("l'Italie", "les Italiens"),
             ("l'Allemagne", "les Allemands"), ("la Belgique", "les Belges")]),
        k10=[("Il mesure le temps.", "le chronomètre"), ("Il mesure la température.", "le thermomètre"),
             ("Elle indique le nord.", "la boussole")],
        k10_intrus=["la balance", "la règle"],
        k11=[("planètes", ["Mars", "Vénus", "Jupiter"]), ("étoiles", ["le Soleil", "Sirius"])],
        k11_intrus=["la Lune"],
        k12=[("Quel est le plus long fleuve de France ?", 0, "la Loire"),
             ("Combien y a-t-il de jours dans une année bissextile ?", 0, "366"),
             ("Quel gaz les plantes rejettent-elles le jour ?", 2, "oxygène/l'oxygène/de l'oxygène/")],
        k16=(["état", "température"], ["la glace", "l'eau du bain", "la vapeur"],
             [["solide", "liquide", "gazeux"], ["froide", "tiède", "chaude"]],
             [("Dans quel état est la vapeur ?", 0, 2), ("Dans quel état est la glace ?", 0, 0)]),
        texte="Le cycle de l'eau ne s'arrête jamais. Le soleil chauffe l'eau des océans, des lacs "
              "et des rivières. Cette eau s'évapore et monte dans l'air sous forme de vapeur. En "
              "altitude, l'air est plus froid : la vapeur se transforme en fines gouttelettes qui "
              "forment les nuages. Quand les gouttes deviennent trop lourdes, elles tombent en "
              "pluie, ou en neige s'il fait très froid. L'eau rejoint alors les rivières, qui la "
              "ramènent vers la mer.",
        questions=[("Qu'est-ce qui chauffe l'eau des océans ? Sélectionne la réponse dans le texte.",
                    1, "Le soleil"),
                   ("Que forment les fines gouttelettes ?", 3,
                    ["les nuages", "les rivières", "les océans"], "les nuages"),
                   ("Sous quelle forme l'eau tombe-t-elle s'il fait très froid ?", 2, "en neige"),
                   ("Où les rivières ramènent-elles l'eau ?", 2, "vers la mer")],
    ),
    "CM2": dict(
        k9=("Les synonymes", "Écris un synonyme de chaque mot.",
            [("content", "heureux"), ("commencer", "débuter"), ("bâtir", "construire"),
             ("effrayé", "apeuré")]),
        k10=[("Il écrit des livres.", "l'écrivain"), ("Il dessine les plans des maisons.", "l'architecte"),
             ("Il étudie les étoiles.", "l'astronome")],
        k10_intrus=["le boulanger", "le jardinier"],
        k11=[("organes", ["le cœur", "les poumons", "l'estomac"]),
             ("os", ["le fémur", "le crâne", "la rotule"])],
        k11_intrus=["le sang"],
        k12=[("En quelle année a commencé la Révolution française ?", 0, "1789"),
             ("Quel est le plus grand océan du monde ?", 2, "le Pacifique/Pacifique/l'océan Pacifique/"),
             ("Quel organe pompe le sang ?", 1, "cœur")],
        k16=(["capitale", "continent"], ["Italie", "Japon", "Canada"],
             [["Rome", "Tokyo", "Ottawa"], ["Europe", "Asie", "Amérique"]],
             [("Quelle est la capitale du Japon ?", 0, 1),
              ("Quelle est la capitale du Canada ?", 0, 2)]),
        texte="Les volcans sont des montagnes qui crachent parfois du feu. Sous la croûte de la "
              "Terre, les roches sont si chaudes qu'elles fondent et forment le magma. Quand la "
              "pression devient trop forte, le magma remonte par une cheminée et sort par le "
              "cratère : on l'appelle alors la lave. Certains volcans sont endormis depuis des "
              "siècles, d'autres entrent souvent en éruption. Les scientifiques qui les étudient "
              "s'appellent des volcanologues.",
        questions=[("Comment s'appelle la roche fondue sous la croûte terrestre ? Sélectionne-la "
                    "dans le texte.", 1, "le magma"),
                   ("Par où sort le magma ?", 3, ["le cratère", "la vallée", "le sommet enneigé"],
                    "le cratère"),
                   ("Comment appelle-t-on le magma sorti du volcan ?", 2, "la lave"),
                   ("Comment s'appellent les scientifiques qui étudient les volcans ?", 2,
                    "des volcanologues")],
    ),
}


def questions_de_tout(niveau, p):
    colonnes, rangées, colonnes_cellules, questions16 = p["k16"]
    cellules = {(c, r): colonnes_cellules[ic][ir] for ic, c in enumerate(colonnes)
                for ir, r in enumerate(rangées)}
    lignes = [
        k9(*p["k9"]),
        k10(p["k10"], p["k10_intrus"], 1),
        k11(p["k11"], p["k11_intrus"]),
        k12(p["k12"]),
        k16_questions(colonnes, rangées, lambda c, r: cellules[(c, r)],
                      [(q, colonnes[c], rangées[r]) for q, c, r in questions16],
                      "Clique sur la case qui répond à la question."),
    ]
    fichiers = {}
    if "texte" in p:
        ligne17, nom, contenu = questions_sur(p["texte"], p["questions"])
        lignes.append(ligne17)
        fichiers[nom] = contenu
    else:
        lignes.append(k11(*p["k11b"]))
    dossiers = [os.path.join("Bibliothèque de révisions", niveau)]
    if niveau == "CM1":
        dossiers.append(os.path.join("résultats", "CM1"))
    for dossier in dossiers:
        écris(os.path.join(dossier, "Questions de tout.rvt"), lignes)
        for nom, contenu in fichiers.items():
            with open(os.path.join(ROOT, dossier, nom), "w", encoding="utf-8", newline="\r\n") as f:
                f.write(contenu)


def main():
    essai_de_tout()
    for niveau, p in NIVEAUX.items():
        mathématiques(niveau, p)
    for niveau, p in TOUT.items():
        questions_de_tout(niveau, p)
    return 0


if __name__ == "__main__":
    sys.exit(main())
