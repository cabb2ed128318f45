"""The game blocks of the spelling course, called by melkavi_blocs.py: the
missing word to write (2) or to pick (3) and the cascade of words (5). Each
kind's block is drawn from a generator of its own, seeded with the module
number and the kind, so that adding a kind changes no other block.

What is computed: the words whose example sentence holds them exactly
(kinds 2 and 3); the cascade's chain of words sharing a letter, its grid,
and the letters given in advance until each row has one module word only
that fits it.
"""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'programs', 'melkavi', 'data')
KINDS = {2, 3, 5}
LABELS = {5: 'CASCADE'}
MOTS_A_ECRIRE = 5
COLONNES_MAX = 12
LIGNES = (5, 4, 3)


def lexique():
    """The example sentence of every lexicon word."""
    exemples = {}
    for n in (1, 2, 3, 4):
        with open(os.path.join(DATA, 'lexique%d.mlk' % n), encoding='utf-8') as f:
            lignes = f.read().split('\n')
        for i in range(1, len(lignes) - 3, 4):
            if lignes[i].startswith('$'):
                exemples[lignes[i][1:]] = lignes[i + 3][1:]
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


def bloc(s, kind, exemples):
    rng = random.Random(s.number * 100 + kind)
    if kind in (2, 3):
        return bloc_mots(s, rng, exemples)
    return bloc_cascade(s, rng)
