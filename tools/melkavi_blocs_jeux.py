"""The game blocks of the spelling course, called by melkavi_blocs.py: the
missing word to write (2) or to pick (3), the cascade of words (5), the
common word (21), which sentence (22), from sentence to sentence (30)
and the changed word (31). Each
kind's block is drawn from a generator of its own, seeded with the module
number and the kind, so that adding a kind changes no other block.

What is computed: the words whose example sentence holds them exactly
(kinds 2 and 3); the cascade's chain of words sharing a letter, its grid,
and the letters given in advance until each row has one module word only
that fits it; the look-alikes of the changed word, from the ways a pupil
misspells a word, where the game can show them as a word of their own;
the lexicon sentences that hold a module word, maybe agreed, for the
common word, whose class comes from melkavi_natures.txt (checked by hand);
for which sentence, a question from a word's definition, its sentence
among others that do not hold it; for the sentence chain, lexicon
sentences each sharing with the next a module word of a known class.
"""
import os
import random
import re
import subprocess
import sys
from melkavi_tables import table

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'programs', 'melkavi', 'data')
KINDS = {2, 3, 5, 13, 15, 16, 18, 21, 22, 30, 31}
LABELS = {5: 'CASCADE', 16: 'CHERCHE MOTS', 21: 'MOT COMMUN', 30: 'DE PH EN PH', 31: 'CORRECTO'}
MOTS_A_ECRIRE = 5
COLONNES_MAX = 12
LIGNES = (5, 4, 3)


# The module where each lexicon word is studied, as lexique() read it.
ÉTUDIÉ = {}


def lexique(définitions=None):
    """The example sentence of every lexicon word (and, into `définitions`,
    what its definition line says after its ":")."""
    exemples = {}
    for n in (1, 2, 3, 4):
        with open(os.path.join(DATA, 'lexique%d.mlk' % n), encoding='utf-8') as f:
            lignes = f.read().split('\n')
        for i in range(1, len(lignes) - 3, 4):
            if lignes[i].startswith('$'):
                exemples[lignes[i][1:]] = lignes[i + 3][1:]
                ÉTUDIÉ[lignes[i][1:]] = int(lignes[i + 1].rstrip('/'))
                if définitions is not None:
                    définitions[lignes[i][1:]] = lignes[i + 2].partition(':')[2].strip()
    return exemples


def bloc_mots(s, rng, exemples):
    """Kinds 2 and 3: words that stand, spelt exactly so, in their sentence."""
    possibles = [w for w in s.words if w in exemples.get(w, '')]
    mots = rng.sample(possibles, min(MOTS_A_ECRIRE, len(possibles)))
    return [str(len(mots))] + mots


def candidats(mots, longueur, connues):
    """The module words of that length with those letters at those places."""
    return [w for w in mots if len(w) == longueur and all(w[i] == l for i, l in connues.items())]


def chaîne(s, rng, lignes):
    """A chain of `lignes` words, each sharing a letter with the next, that
    fits in COLONNES_MAX columns: the words and their first columns."""
    mots = [w for w in s.words if 3 <= len(w) <= COLONNES_MAX and w.isalpha()]
    for _ in range(400):
        rangées = [rng.choice(mots)]
        débuts = [0]
        croix = []
        while len(rangées) < lignes:
            w = rangées[-1]
            choix = [(i, v, j) for v in mots if v not in rangées
                     for i in range(len(w)) for j in range(len(v)) if w[i] == v[j]]
            if not choix:
                break
            i, v, j = rng.choice(choix)
            croix.append(débuts[-1] + i)
            débuts.append(débuts[-1] + i - j)
            rangées.append(v)
        if len(rangées) < lignes:
            continue
        gauche = min(débuts)
        débuts = [d - gauche for d in débuts]
        croix = [c - gauche for c in croix]
        largeur = max(d + len(w) for d, w in zip(débuts, rangées))
        if largeur <= COLONNES_MAX:
            return rangées, débuts, croix, largeur
    return None


def bloc_cascade(s, rng):
    for lignes in LIGNES:
        trouvé = chaîne(s, rng, lignes)
        if trouvé:
            break
    rangées, débuts, croix, colonnes = trouvé
    données = []
    for r, w in enumerate(rangées):
        connues = {}
        if r > 0:   # the letter the arrow shows, found in the row above
            connues[croix[r - 1] - débuts[r]] = w[croix[r - 1] - débuts[r]]
        places = [i for i in range(len(w)) if i not in connues]
        rng.shuffle(places)
        while len(candidats(s.words, len(w), connues)) > 1:
            i = places.pop()
            connues[i] = w[i]
            données.append((w[i], r * colonnes + débuts[r] + i))
    masque = ''.join('?' * d + 'x' * len(w) + '?' * (colonnes - d - len(w)) for d, w in zip(débuts, rangées))
    corps = ['%d,%d' % (colonnes, len(rangées)), ','.join(rangées), ','.join(str(c) for c in croix),
             str(len(données))]
    corps += ['%s,%d' % d for d in données]
    return corps + [masque, '0']


# ---- the changed word (31) -------------------------------------------------------

SÉPARATEURS = ".' ,:;?!-"
# Misspellings a pupil makes: the same sound written otherwise, a double
# letter made single or a single one doubled, a silent end dropped, an
# accent lost or changed. Each is a pattern (where the letters make that
# sound) and what a pupil writes instead.
SONS = [('eau', 'au'), ('au', 'o'), ('ph', 'f'), ('ai(?![lnm])', 'è'), ('è', 'ai'), ('ê', 'è'), ('er$', 'é'),
        ('é$', 'er'), ('(?<![iéy])en(?=[^aeiouyéèên]|$)', 'an'), ('an(?=[^aeiouyéèên]|$)', 'en'),
        ('ain(?![aeiouyéèên])', 'in'), ('ein(?![aeiouyéèên])', 'in'), ('qu', 'k'), ('ç', 's'),
        ('ge', 'je'), ('gi', 'ji'), ('y', 'i'), ('(?<!s)c(?=[aouàâôûlrt])', 'k'), ('ll', 'l'), ('mm', 'm'),
        ('nn', 'n'), ('pp', 'p'), ('rr', 'r'), ('ss(?=[eiéèêy])', 'c'), ('tt', 't'), ('ff', 'f'), ('oi', 'oa')]
ACCENTS = {'é': 'e', 'è': 'é', 'ê': 'é', 'â': 'a', 'î': 'i', 'ô': 'o', 'û': 'u', 'à': 'a', 'ï': 'i'}
DOUBLES = 'lmnprst'
VOYELLES_J = 'aeiouéèêàâîôû'


def sosies(mot):
    """Look-alikes of a word: each a plausible misspelling of it."""
    vus = []
    for a, b in SONS:
        m = re.search(a, mot)
        if m:
            vus.append(mot[:m.start()] + b + mot[m.end():])
    for i, c in enumerate(mot):
        if c in ACCENTS:
            vus.append(mot[:i] + ACCENTS[c] + mot[i + 1:])
        if (c in DOUBLES and 0 < i < len(mot) - 1 and mot[i - 1] in VOYELLES_J and mot[i + 1] in VOYELLES_J):
            vus.append(mot[:i] + c + mot[i:])
    if mot[-1] in 'tdsx' and len(mot) > 3:
        vus.append(mot[:-1])
    return [v for v in dict.fromkeys(vus) if v != mot and v and not any(c in SÉPARATEURS for c in v)
            and not orthographe().isValid(v)]


_ORTHOGRAPHE = []


def orthographe():
    """Grammalecte's French spelling dictionary, classic and 1990 spellings and
    every inflected form: a look-alike it accepts ("tinte", "cloitre") is no
    misspelling (python3-grammalecte, installed when missing)."""
    if not _ORTHOGRAPHE:
        sys.path.append('/usr/lib/python3/dist-packages')
        try:
            import grammalecte.graphspell as graphspell
        except ImportError:
            subprocess.run(['apt-get', 'install', '-y', '--no-install-recommends', 'python3-grammalecte'],
                           check=True, stdout=subprocess.DEVNULL)
            import grammalecte.graphspell as graphspell
        _ORTHOGRAPHE.append(graphspell.SpellChecker('fr'))
    return _ORTHOGRAPHE[0]


def place_jouable(mot, phrase):
    """The word stands whole in its sentence, first of its letters, followed
    by a blank or a mark that leaves it a token of its own."""
    i = phrase.find(mot)
    if i < 0:
        return False
    avant = phrase[i - 1] if i > 0 else ' '
    après = phrase[i + len(mot):i + len(mot) + 2]
    return (avant in SÉPARATEURS and après[:1] in SÉPARATEURS and après[:1] not in ":'"
            and après != ' :' and après[:1] != '')


def bloc_correcto(s, rng, exemples):
    possibles = [w for w in s.words if w.isalpha() and place_jouable(w, exemples.get(w, '')) and sosies(w)]
    mots = rng.sample(possibles, min(MOTS_A_ECRIRE, len(possibles)))
    return [str(len(mots))] + ['%s,%s' % (w, rng.choice(sosies(w))) for w in mots]


# ---- the common word (21) --------------------------------------------------------

ITEMS_COMMUNS = 3
ACCORDS = ('', 'e', 's', 'es', 'x')


def minuscules_az(texte):
    return ''.join(chr(ord(c) + 32) if 'A' <= c <= 'Z' else c for c in texte)


def mots_de(phrase):
    """The words of a sentence as the sentence games cut it."""
    mot, mots = '', []
    for c in phrase:
        if c in SÉPARATEURS:
            if mot:
                mots.append(mot)
            mot = ''
        else:
            mot += c
    return mots


def phrases_avec(mot, exemples, nature=None):
    """The lexicon words whose sentence holds the word, maybe agreed: a noun
    in the plural only ("plane" is no form of "plan"), a verb as it stands."""
    accords = ('', 's', 'x') if nature == 2 else ('',) if nature == 3 else ACCORDS
    formes = {mot + a for a in accords}
    return sorted(w for w, p in exemples.items() if any(minuscules_az(m) in formes for m in mots_de(p)))


def natures():
    """The class of the words a teacher checked (0 adjective ... 8 word)."""
    return {mot: int(nature) for mot, nature in table('melkavi_natures.txt').items()}


def bloc_commun(s, rng, exemples, classes):
    possibles = [w for w in s.words if w.isalpha() and w == w.lower() and len(w) >= 3 and w in classes
                 and len(phrases_avec(w, exemples, classes[w])) >= 2]
    if not possibles:
        raise SystemExit('module %d: no word of its class in two sentences' % s.number)
    items = rng.sample(possibles, min(ITEMS_COMMUNS, len(possibles)))
    corps = []
    for w in items:
        phrases = phrases_avec(w, exemples, classes[w])
        if w in phrases:   # the word's own sentence first
            phrases.remove(w)
            phrases.insert(0, w)
        corps.append((w, phrases[:min(4, len(phrases))] if w in exemples else rng.sample(phrases, 2)))
    longest = max((len(p) for _, p in corps), default=1)
    lignes = [str(len(corps)), str(longest)]
    for w, phrases in corps:
        lignes += ['%s,%d,%d' % (w, classes[w], len(phrases))] + phrases
    return lignes



# ---- which sentence (22) ---------------------------------------------------------

QUESTIONS = 4
PHRASES = 4
TAILLE = 10
DÉLAI = 15000


def tient(phrase, mot):
    """The sentence holds the word, maybe agreed or with a capital, where a
    click finds it: a word before " :" makes one label with the colon."""
    formes = {mot + a for a in ACCORDS}
    return any(minuscules_az(m) in formes for m in mots_de(re.sub(r'(\S) :', r'\1§', phrase)))


def bloc_quelle(s, rng, exemples, définitions):
    possibles = [w for w in s.words if w.isalpha() and tient(exemples.get(w, ''), w)
                 and définitions.get(w, '').endswith('.')]
    mots = rng.sample(possibles, min(QUESTIONS, len(possibles)))
    lignes = [str(len(mots)), str(PHRASES)]
    for w in mots:
        autres = [v for v in s.words if v != w and v in exemples and not tient(exemples[v], w)]
        phrases = rng.sample(autres, PHRASES - 1)
        juste = rng.randrange(PHRASES)
        phrases.insert(juste, w)
        lignes += [w, 'Quelle phrase contient le mot qui veut dire : %s ?' % définitions[w][:-1], str(juste),
                   'Ce mot commence par la lettre %s.' % w[0]]
        lignes += ['%s,%d' % (v, TAILLE) for v in phrases]
    return lignes + [str(DÉLAI)]


# ---- from sentence to sentence (30) -----------------------------------------------

NOMS_NATURES = {0: 'adjectif', 1: 'adverbe', 2: 'nom', 3: 'verbe'}
CHAÎNE = (5, 4, 3, 2)
MAX_ERREURS = 3


def chaîne_de_phrases(s, rng, exemples, classes, longueur):
    """`longueur` lexicon sentences, each sharing with the next a module word
    of a known class that stands whole in both: the sentences and the words."""
    mots = [w for w in s.words if classes.get(w) in NOMS_NATURES]
    toutes = sorted(set(exemples.values()))
    avec = {w: [p for p in toutes if w in mots_de(p)] for w in mots}
    départs = [w for w in mots if len(avec[w]) >= 2]
    rng.shuffle(départs)
    for w0 in départs:
        phrases = [rng.choice(avec[w0])]
        partagés = []
        mot = w0
        while len(phrases) < longueur:
            if len(phrases) == longueur - 1:
                suites = [(p, None) for p in avec[mot] if p not in phrases]
            else:
                suites = [(p, m) for p in avec[mot] if p not in phrases for m in mots
                          if m != mot and m not in partagés and m in mots_de(p)]
            if not suites:
                break
            p, suivant = rng.choice(suites)
            phrases.append(p)
            partagés.append(mot)
            mot = suivant
        if len(phrases) == longueur:
            return phrases, partagés
    return None


def bloc_chaîne(s, rng, exemples, classes):
    for longueur in CHAÎNE:
        trouvé = chaîne_de_phrases(s, rng, exemples, classes, longueur)
        if trouvé:
            break
    else:
        raise SystemExit('module %d: no chain of sentences' % s.number)
    phrases, partagés = trouvé
    lignes = [str(len(phrases))]
    for i, p in enumerate(phrases + [phrases[-1]]):
        mot = partagés[min(i, len(partagés) - 1)]
        montrés = 0
        if 0 < i < len(phrases):   # the words before the shared one, two at most
            montrés = min(2, mots_de(p).index(partagés[i - 1]))
        lignes += [mot, p, str(montrés), NOMS_NATURES[classes[mot]]]
    return lignes + [str(MAX_ERREURS)]


# ---- the caterpillar (15) --------------------------------------------------------

CHENILLE_MOTS = 5
CHENILLE_LETTRES = 37   # the run keeps its boxes' width at the design size


def bloc_chenille(s, rng):
    """The longest chain (CHENILLE_MOTS words at most) of distinct module
    words, each ending with the letter the next begins with."""
    mots = [w for w in s.words if w.isalpha() and w == w.lower() and len(w) >= 3]
    rng.shuffle(mots)
    meilleure = []

    def prolonge(chaîne, lettres):
        nonlocal meilleure
        if len(chaîne) > len(meilleure):
            meilleure = list(chaîne)
        if len(chaîne) == CHENILLE_MOTS:
            return True
        for v in mots:
            if v not in chaîne and v[0] == chaîne[-1][-1] and lettres + len(v) - 1 <= CHENILLE_LETTRES:
                chaîne.append(v)
                if prolonge(chaîne, lettres + len(v) - 1):
                    return True
                chaîne.pop()
        return False

    for w in mots:
        if prolonge([w], len(w)):
            break
    if len(meilleure) < 2:
        raise SystemExit('module %d: no two words make a caterpillar' % s.number)
    return [str(len(meilleure))] + meilleure


# ---- the word search (16) --------------------------------------------------------

GRILLE_COLONNES, GRILLE_LIGNES = 12, 10
GRILLE_MOTS = 7


def bloc_grille(s, rng):
    """Words across or down inside the grid, crossings agreeing, no two from
    one cell in one direction."""
    mots = [w for w in s.words if w.isalpha() and w == w.lower() and 3 <= len(w) <= GRILLE_COLONNES]
    rng.shuffle(mots)
    lettres, placés = {}, []
    for w in mots:
        if len(placés) == GRILLE_MOTS:
            break
        essais = [(sens, r, q) for sens in (1, 2) for r in range(GRILLE_LIGNES) for q in range(GRILLE_COLONNES)]
        rng.shuffle(essais)
        for sens, r, q in essais:
            if (sens == 1 and q + len(w) > GRILLE_COLONNES) or (sens == 2 and r + len(w) > GRILLE_LIGNES):
                continue
            début = r * GRILLE_COLONNES + q
            if any(p[2] == début and p[1] == sens for p in placés):
                continue
            cases = [début + (j if sens == 1 else j * GRILLE_COLONNES) for j in range(len(w))]
            if all(lettres.get(c, w[j]) == w[j] for j, c in enumerate(cases)):
                for j, c in enumerate(cases):
                    lettres[c] = w[j]
                placés.append((w, sens, début))
                break
    return ['%d,%d' % (GRILLE_COLONNES, GRILLE_LIGNES), str(len(placés))] + ['%s,%d,%d' % p for p in placés]


# ---- the riddles (13) and from general to particular (18) ------------------------

def écrits_à_la_main(nom):
    """Module -> [(word, text, text)] from a file written by hand."""
    par_module = {}
    with open(os.path.join(HERE, nom), encoding='utf-8') as f:
        for ligne in f:
            ligne = ligne.rstrip('\n')
            if ligne and not ligne.startswith('#'):
                module, mot, a, b = ligne.split('\t')
                par_module.setdefault(int(module), []).append((mot, a, b))
    return par_module


def bloc_devinettes(s):
    items = écrits_à_la_main('melkavi_devinettes.txt')[s.number]
    lignes = [str(len(items))]
    for mot, énoncé, explication in items:
        lignes += [mot, énoncé, explication]
    return lignes


def bloc_généraux(s):
    items = écrits_à_la_main('melkavi_generaux.txt')[s.number]
    lignes = [str(len(items))]
    for mot, indice, aide in items:
        lignes += ['%s,%s' % (mot, indice), aide]
    return lignes


def de_son_niveau(s, exemples):
    """The sentences a module's games may show: those of words studied no later
    than the module, so that no pupil meets words of a later class; the first
    seventy modules, written together, share theirs."""
    return {w: p for w, p in exemples.items() if ÉTUDIÉ.get(w, 0) <= max(s.number, 70)}


def bloc(s, kind, exemples):
    rng = random.Random(s.number * 100 + kind)
    exemples = de_son_niveau(s, exemples)
    if kind in (2, 3):
        return bloc_mots(s, rng, exemples)
    if kind == 31:
        return bloc_correcto(s, rng, exemples)
    if kind == 21:
        return bloc_commun(s, rng, exemples, natures())
    if kind == 30:
        return bloc_chaîne(s, rng, exemples, natures())
    if kind == 15:
        return bloc_chenille(s, rng)
    if kind == 16:
        return bloc_grille(s, rng)
    if kind == 13:
        return bloc_devinettes(s)
    if kind == 18:
        return bloc_généraux(s)
    if kind == 22:
        définitions = {}
        return bloc_quelle(s, rng, de_son_niveau(s, lexique(définitions)), définitions)
    return bloc_cascade(s, rng)

