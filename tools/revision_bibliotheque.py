#!/usr/bin/env python3
"""Writes the library's French revisions of the revision builder, one per
school level, and their question texts.

Each exercise is described here in plain French; the positions, ranks and
counts that its line needs are found in its text, so that no position is
ever counted by hand. The lines are written in the revision file's line
form (each field ended by the pound sign, counts in the suite's number
form), the file as the program's data files are kept (UTF-8, CRLF line
ends; the build converts them). The data test of the revision builder
reads every line back through the line module and plays it.

Usage: tools/revision_bibliotheque.py   (from the root of the tree)
"""
import os

L = "\u00a3"
DATA = os.path.join("programs", "revision", "data")
BIBLIOTHEQUE = os.path.join(DATA, "Biblioth\u00e8que de r\u00e9visions")
DEMO = os.path.join(DATA, "r\u00e9sultats", "CM1")


def nombre(n):
    return " %d" % n


def ligne(*champs):
    return "".join(str(c) + L for c in champs)


def position(texte, mot, fois=1):
    """The 0-based place of the `fois`-th whole occurrence of `mot`."""
    début = -1
    for _ in range(fois):
        début = texte.index(mot, début + 1)
        while (début > 0 and texte[début - 1].isalpha()) or (
                début + len(mot) < len(texte) and texte[début + len(mot)].isalpha()):
            début = texte.index(mot, début + 1)
    return début


# ---- the kinds -----------------------------------------------------------------

def ordre(entrées, sens="ordre alphab\u00e9tique"):
    attendus = sorted(entrées)
    return ligne(" 1", sens, nombre(len(entrées)), *entrées, *attendus)


def groupes(texte, fonction, *mots):
    champs = []
    for m in mots:
        champs += [m, nombre(position(texte, m))]
    return ligne("2", "Groupes de mots", texte, fonction, nombre(len(mots)), *champs)


def natures(phrase, nature, *mots):
    """The ranks of the chosen words among the sentence's blank-cut tokens."""
    jetons = phrase.split()
    rangs = []
    for m in mots:
        rang = next(i for i, j in enumerate(jetons) if j.strip(".,!?;:") == m and i not in rangs)
        rangs.append(rang)
    return ligne("3", "Nature des mots", phrase, nature, nombre(len(rangs)), *[nombre(r) for r in rangs])


def terminaisons(texte):
    """`texte` marks each ending as [start|ending]: the line shows "start..."."""
    trous, montré, reste = [], "", texte
    while "[" in reste:
        avant, _, reste = reste.partition("[")
        trou, _, reste = reste.partition("]")
        début, fin = trou.split("|")
        montré += avant + début + "..."
        trous += [début, fin or "RIEN"]
    montré += reste
    return ligne(" 4", "Terminaisons", montré, nombre(len(trous) // 2), *trous)


def qcm(texte, choix):
    """`texte` marks each answer as {answer}: the line shows as many stars."""
    réponses, étoilé, reste = [], "", texte
    while "{" in reste:
        avant, _, reste = reste.partition("{")
        réponse, _, reste = reste.partition("}")
        étoilé += avant + "*" * len(réponse)
        réponses.append(réponse)
    étoilé += reste
    return ligne(" 6", "R\u00e9ponses avec Q.C.M.", étoilé, nombre(len(choix)), *choix,
                 nombre(len(réponses)), *réponses)


def orthographe(texte, *mots):
    champs = []
    vus = {}
    for m in mots:
        vus[m] = vus.get(m, 0) + 1
        champs += [m, position(texte, m, vus[m]) + 1]
    return ligne(" 7", "Orthographe d'usage", texte, nombre(1), nombre(len(mots)), *champs)


def remplacer(consigne, texte, *remplacements):
    assert texte.count(")") == len(remplacements)
    return ligne(" 13", "Remplacer", consigne, texte, *remplacements)


def associer(consigne, texte, marquage, catégories, *éléments):
    champs = []
    for mot, catégorie in éléments:
        assert catégorie in catégories
        champs += [mot, catégorie, position(texte, mot) + 1]
    return ligne(" 14", "Associer", consigne, texte, marquage, nombre(len(catégories)), *catégories,
                 nombre(len(éléments)), *champs)


def sélectionner(consigne, phrase, *sélections):
    champs = []
    for s in sélections:
        champs += [s, position(phrase, s) + 1]
    return ligne(" 15", "S\u00e9lectionner", consigne, phrase, nombre(len(sélections)), *champs)


# Kind 17: each question is (question, mode, data); the text follows each
# question that shows it.
def sélection(question, attendu, texte):
    return [question, nombre(1), attendu, nombre(position(texte, attendu))]


def tapée(question, tolérance, *réponses):
    if tolérance == 4:
        return [question, nombre(2), nombre(4), nombre(len(réponses)), *réponses]
    return [question, nombre(2), nombre(tolérance), réponses[0]]


def propositions(question, attendu, *autres):
    proposées = sorted([attendu, *autres])
    return [question, nombre(3), nombre(len(proposées)), *proposées, attendu]


def questions(fichier, texte, *qs, vrac=None):
    champs = []
    for q in qs:
        champs += q
    if vrac:
        champs += [nombre(len(vrac)), *vrac]
    marqueurs = [1] if vrac else range(1, len(qs) + 1)
    rtx = "".join("$QUESTION%d$\r\n%s\r\n" % (n, texte) for n in marqueurs)
    return ligne(" 17", "Questions sur un texte", fichier, nombre(len(qs)), *champs), (fichier, rtx)


def vraclist(question, attendu):
    return [question, nombre(4), attendu]


# ---- the texts of the questions ------------------------------------------------

CABANE = (
    "Pendant les vacances, Lucas et sa cousine Emma construisent une cabane au fond du jardin de "
    "leur grand-p\u00e8re. Ils ram\u00e8nent des branches de la for\u00eat voisine, des planches du garage et une "
    "vieille couverture qui servira de toit. Grand-p\u00e8re leur pr\u00eate un marteau et une bo\u00eete de clous, "
    "mais il leur demande d'\u00eatre tr\u00e8s prudents. Le premier jour, le vent fait tomber un mur. Emma "
    "ne se d\u00e9courage pas : elle attache les planches avec une corde solide. Le soir, la cabane tient "
    "enfin debout. Les deux enfants y installent deux coussins, une lampe de poche et un panier de "
    "pommes. Ils d\u00e9cident d'y passer la nuit. Vers minuit, un bruit \u00e9trange les r\u00e9veille. Lucas "
    "allume sa lampe et aper\u00e7oit deux yeux brillants sous les feuilles. C'est un h\u00e9risson qui "
    "cherche les pommes tomb\u00e9es du panier ! Les enfants rient et lui laissent un morceau de pomme. Le "
    "lendemain matin, ils racontent leur aventure \u00e0 toute la famille."
)

PHARE = (
    "Sur une petite \u00eele de Bretagne se dresse un vieux phare blanc et rouge. Autrefois, un gardien "
    "vivait tout en haut de la tour. Chaque soir, il montait les cent vingt marches de l'escalier "
    "pour allumer la grande lampe. Sa lumi\u00e8re guidait les bateaux de p\u00eache et leur \u00e9vitait de se "
    "briser sur les rochers. Les nuits de temp\u00eate, le gardien ne dormait pas : il surveillait la "
    "lampe, nettoyait les vitres couvertes de sel et notait dans un cahier tout ce qu'il voyait sur "
    "la mer. Aujourd'hui, le phare fonctionne tout seul, gr\u00e2ce \u00e0 l'\u00e9lectricit\u00e9. Le gardien est "
    "parti, mais sa maison est devenue un petit mus\u00e9e. Les visiteurs y d\u00e9couvrent ses cartes, sa "
    "longue-vue et le fameux cahier. On peut y lire qu'une nuit d'hiver, il a aid\u00e9 trois p\u00eacheurs \u00e0 "
    "regagner le port. Les enfants de l'\u00eele connaissent tous cette histoire. Ils la racontent aux "
    "touristes qui arrivent chaque \u00e9t\u00e9 par le bateau du matin."
)

GRENIER = (
    "Un mercredi apr\u00e8s-midi, il pleuvait si fort que No\u00e9mie ne pouvait pas sortir. Sa grand-m\u00e8re "
    "lui proposa alors d'explorer le grenier de la maison. La fillette grimpa l'\u00e9chelle avec une "
    "lampe de poche. Sous le toit, tout \u00e9tait couvert de poussi\u00e8re : des valises, des cadres, une "
    "machine \u00e0 coudre et un vieux coffre en bois. No\u00e9mie souleva le couvercle du coffre. \u00c0 "
    "l'int\u00e9rieur, elle trouva des lettres attach\u00e9es par un ruban bleu, un appareil photo et un "
    "carnet de dessins. Sur la premi\u00e8re page, elle reconnut le village, la rivi\u00e8re et le moulin. "
    "Elle descendit aussit\u00f4t montrer sa d\u00e9couverte. Sa grand-m\u00e8re sourit : c'\u00e9tait son propre "
    "carnet, qu'elle avait rempli quand elle avait dix ans. Elle expliqua qu'\u00e0 cette \u00e9poque, il n'y "
    "avait pas de t\u00e9l\u00e9vision au village. Les enfants dessinaient, lisaient ou jouaient dehors. Ce "
    "soir-l\u00e0, elles regard\u00e8rent ensemble chaque dessin. No\u00e9mie d\u00e9cida de commencer, elle aussi, "
    "un carnet pour garder le souvenir de ses journ\u00e9es. Le lendemain, elle dessina le grenier."
)


# ---- the five revisions --------------------------------------------------------

def cp():
    return [
        ordre(["lune", "ami", "domino", "cane", "b\u00e9b\u00e9"]),
        natures("Le chat boit du lait.", "noms", "chat", "lait"),
        orthographe("Papa lit un livre \u00e0 L\u00e9o.", "lit", "livre"),
        sélectionner("S\u00e9lectionne les noms.", "Le lapin mange une carotte.", "lapin", "carotte"),
        ordre(["robe", "moto", "v\u00e9lo", "lit", "sac"]),
        natures("Tom court et L\u00e9a saute.", "verbes", "court", "saute"),
        orthographe("Le soleil brille. Il fait beau.", "soleil", "beau"),
        sélectionner("S\u00e9lectionne le verbe.", "Zo\u00e9 chante dans le jardin.", "chante"),
    ], []


def ce1():
    return [
        ordre(["girafe", "fourmi", "hibou", "z\u00e8bre", "lion"]),
        groupes("Le petit chien joue dans la cour.", " groupe sujet", "Le petit chien"),
        natures("La ma\u00eetresse lit une histoire aux enfants.", "noms", "ma\u00eetresse", "histoire", "enfants"),
        terminaisons("Les [chat|s] [mang|ent] des croquettes. Nous [jou|ons] dans la cour."),
        qcm("L\u00e9a {a} un v\u00e9lo rouge. Elle va {\u00e0} la piscine avec son fr\u00e8re qui {a} dix ans.",
            ["a", "\u00e0"]),
        orthographe("Le h\u00e9risson se cache sous les feuilles du jardin.", "h\u00e9risson", "feuilles"),
        associer("Classe chaque mot : nom ou verbe.", "Le loup court vers la for\u00eat", "1",
                 ["nom", "verbe"], ("loup", "nom"), ("court", "verbe"), ("for\u00eat", "nom")),
        sélectionner("S\u00e9lectionne les d\u00e9terminants.", "Un oiseau chante sur la branche.", "Un", "la"),
    ], []


def ce2():
    ligne17, texte = questions(
        "La cabane de Lucas et Emma", CABANE,
        sélection("Qui pr\u00eate un marteau aux enfants ?", "Grand-p\u00e8re", CABANE),
        tapée("Quel animal r\u00e9veille les enfants ?", 1, "h\u00e9risson"),
        propositions("Avec quoi Emma attache-t-elle les planches ?", "une corde", "des clous", "un ruban"))
    return [
        groupes("Chaque soir, mon grand fr\u00e8re prom\u00e8ne le chien.", " groupe sujet", "mon grand fr\u00e8re"),
        terminaisons("Demain, nous [ir|ons] \u00e0 la mer. Tu [chanter|as] avec tes cousins et vous "
                     "[prendr|ez] le train."),
        qcm("Les \u00e9l\u00e8ves {sont} dans la cour avec leur ma\u00eetre. Paul range {son} cartable.",
            ["son", "sont"]),
        remplacer("Mets les verbes entre parenth\u00e8ses \u00e0 l'imparfait.",
                  "Autrefois, les enfants (marchent) jusqu'\u00e0 l'\u00e9cole. Ils (portent) un gros cartable et "
                  "ils (sont) souvent fatigu\u00e9s.",
                  "marchaient", "portaient", "\u00e9taient"),
        associer("Classe chaque mot : nom ou adjectif.", "Un grand chien noir dort sur le tapis rouge", "2",
                 ["nom", "adjectif"], ("grand", "adjectif"), ("chien", "nom"), ("noir", "adjectif"),
                 ("tapis", "nom"), ("rouge", "adjectif")),
        sélectionner("S\u00e9lectionne les verbes conjugu\u00e9s.",
                     "Le vent souffle et les feuilles tombent des arbres.", "souffle", "tombent"),
        ligne17,
    ], [texte]


def cm1():
    ligne17, texte = questions(
        "Le phare de l'\u00eele", PHARE,
        sélection("Combien de marches le gardien montait-il chaque soir ?", "cent vingt", PHARE),
        tapée("Qu'est devenue la maison du gardien ?", 4, "un petit mus\u00e9e", "un mus\u00e9e", "un petit mus\u00e9e."),
        propositions("Comment le phare fonctionne-t-il aujourd'hui ?", "gr\u00e2ce \u00e0 l'\u00e9lectricit\u00e9",
                     "gr\u00e2ce au vent", "gr\u00e2ce au gardien"),
        tapée("Combien de p\u00eacheurs le gardien a-t-il aid\u00e9s ?", 2, "trois"))
    return [
        natures("Pendant les vacances, nous visitons un ch\u00e2teau et nous mangeons une glace.", "verbes",
                "visitons", "mangeons"),
        terminaisons("L'hiver dernier, nous [patin|ions] sur le lac gel\u00e9, les enfants [construis|aient] des "
                     "bonshommes de neige et tu [ven|ais] souvent avec nous."),
        qcm("L\u00e9o a oubli\u00e9 {ses} gants chez sa grand-m\u00e8re. Regarde {ces} oiseaux dans le ciel !",
            ["ces", "ses"]),
        orthographe("Le printemps arrive : les hirondelles reviennent et les bourgeons apparaissent sur les "
                    "branches.", "hirondelles", "bourgeons", "apparaissent"),
        remplacer("Remplace chaque groupe sujet entre parenth\u00e8ses par le pronom qui convient.",
                  "(Les oiseaux) construisent un nid. (Ma s\u0153ur) lit une bande dessin\u00e9e. "
                  "(Le facteur et moi) discutons.",
                  "Ils", "Elle", "Nous"),
        associer("Donne la nature de chaque mot.", "Le vieux marin raconte une histoire \u00e9tonnante", "2",
                 ["d\u00e9terminant", "nom", "adjectif", "verbe"], ("Le", "d\u00e9terminant"),
                 ("vieux", "adjectif"), ("marin", "nom"), ("raconte", "verbe"), ("une", "d\u00e9terminant"),
                 ("histoire", "nom"), ("\u00e9tonnante", "adjectif")),
        sélectionner("S\u00e9lectionne le compl\u00e9ment d'objet direct de chaque verbe.",
                     "Mon oncle r\u00e9pare la voiture et ma tante cueille des cerises.", "la voiture",
                     "des cerises"),
        ligne17,
    ], [texte]


def cm2():
    ligne17, texte = questions(
        "Le carnet du grenier", GRENIER,
        vraclist("Pourquoi No\u00e9mie ne pouvait-elle pas sortir ?", "il pleuvait"),
        vraclist("Qu'a-t-elle trouv\u00e9 dans le coffre, \u00e0 c\u00f4t\u00e9 des lettres ?", "un carnet de dessins"),
        vraclist("Qui avait rempli ce carnet ?", "sa grand-m\u00e8re"),
        vraclist("Qu'a-t-elle dessin\u00e9 le lendemain ?", "le grenier"),
        vrac=["il pleuvait", "un carnet de dessins", "sa grand-m\u00e8re", "le grenier", "il neigeait",
              "une machine \u00e0 coudre", "sa cousine", "le moulin"])
    return [
        groupes("Au lever du soleil, les p\u00eacheurs quittent le port.", " groupe C.C.T", "Au lever du soleil"),
        terminaisons("Le chevalier [entr|a] dans la salle, [salu|a] le roi et [s'assi|t] pr\u00e8s du feu."),
        qcm("Je ne sais pas {o\u00f9} tu habites : ici {ou} ailleurs ?", ["ou", "o\u00f9"]),
        orthographe("L'arch\u00e9ologue examine soigneusement les vestiges d'un ancien monument.",
                    "soigneusement", "vestiges", "monument"),
        remplacer("R\u00e9cris les verbes entre parenth\u00e8ses au futur simple.",
                  "L'an prochain, nous (partons) en classe de d\u00e9couverte. Vous (voyez) la montagne et les "
                  "guides vous (apprennent) \u00e0 skier.",
                  "partirons", "verrez", "apprendront"),
        associer("Classe chaque mot : pronom, verbe ou adverbe.", "Elle marche lentement mais nous avan\u00e7ons vite",
                 "1", ["pronom", "verbe", "adverbe"], ("Elle", "pronom"), ("marche", "verbe"),
                 ("lentement", "adverbe"), ("nous", "pronom"), ("avan\u00e7ons", "verbe"), ("vite", "adverbe")),
        ordre(["marron", "maison", "marin", "matin", "magie"]),
        ligne17,
    ], [texte]


def écris(chemin, contenu):
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    with open(chemin, "w", encoding="utf-8", newline="") as f:
        f.write(contenu)


def main():
    for niveau, faite in (("CP", cp), ("CE1", ce1), ("CE2", ce2), ("CM1", cm1), ("CM2", cm2)):
        lignes, textes = faite()
        assert 6 <= len(lignes) <= 10
        nom = "Fran\u00e7ais " + niveau
        rvt = nombre(len(lignes)) + " \r\n" + "".join(l + "\r\n" for l in lignes)
        dossiers = [os.path.join(BIBLIOTHEQUE, niveau)] + ([DEMO] if niveau == "CM1" else [])
        for dossier in dossiers:
            écris(os.path.join(dossier, nom + ".rvt"), rvt)
            for fichier, rtx in textes:
                écris(os.path.join(dossier, fichier + ".rtx"), rtx)


if __name__ == "__main__":
    main()
