"""The blocks of the letter pyramid (23), the confetti letter groups (24),
the sorting game (25) and the striped words (26), called by
melkavi_blocs.py. Each kind draws from a generator of its own, seeded with
the module number and the kind, so that adding a kind changes no other
block.

What is computed: module words that a pyramid, a row of cells or a large
print can hold; the confetti row, its erased cells and the groups that fill
them exactly, cut so that no group also fits another erased place when it
is offered; the classes of the sorting game from melkavi_tri.txt and
melkavi_natures.txt (checked by hand), by class when the module's words hold
two classes, by gender when they are nouns only. The hints and help lines
are sentences written here for children.
"""
import os
import random
import re

import melkavi_blocs_jeux as jeux
from melkavi_tables import table

HERE = os.path.dirname(os.path.abspath(__file__))
KINDS = {23, 24, 25, 26}
LABELS = {24: 'CONFETTI'}

MOT_SIMPLE = re.compile(r"^[a-zàâäçéèêëîïôöùûüœ]+$")
ORDINAUX = ['premier', 'deuxième', 'troisième', 'quatrième']


def simples(s, mini, maxi):
    return [w for w in s.words if MOT_SIMPLE.match(w) and mini <= len(w) <= maxi]


# ---- the letter pyramid ---------------------------------------------------------

def bloc_pyramide(s, rng):
    mots = rng.sample(simples(s, 3, 10), 5)
    return [str(len(mots))] + mots + ['1']


# ---- the striped words ----------------------------------------------------------

def bloc_rayures(s, rng):
    # Eleven letters in large print fill the screen's width.
    mots = rng.sample(simples(s, 4, 10), 5)
    return [str(len(mots))] + mots + ['6']


# ---- confetti -------------------------------------------------------------------

def groupe_ambigu(ligne, masque, groupes, i):
    """Would group i, when it is offered, also spell the row at another
    place whose cells are still erased (the same letters twice)?"""
    lettres, place = groupes[i]
    libres = list(masque)
    for l, p in groupes[:i]:
        for k, c in enumerate(l):
            if c != ' ':
                libres[p + k] = c
    for autre in range(len(libres) - len(lettres) + 1):
        if autre != place and all(c == ' ' or (libres[autre + k] == '*' and ligne[autre + k] == c)
                                  for k, c in enumerate(lettres)):
            return True
    return False


def bloc_confetti(s, rng):
    for _ in range(200):
        mots = rng.sample(simples(s, 3, 8), 3)
        ligne = '-'.join(mots)
        # Each word keeps its first letter; the rest is erased and cut into
        # groups of two or three letters, offered from left to right.
        masque = []
        groupes = []
        pos = 0
        for w in mots:
            masque.append(w[0])
            reste = w[1:]
            k = 0
            while k < len(reste):
                n = min(rng.choice((2, 3)), len(reste) - k)
                if len(reste) - k - n == 1:
                    n += 1
                groupes.append((reste[k:k + n], pos + 1 + k, mots.index(w)))
                k += n
            masque += ['*'] * len(reste)
            masque.append('-')
            pos += len(w) + 1
        masque = ''.join(masque[:-1])
        ordre = [(g, p) for g, p, _ in groupes]
        if any(groupe_ambigu(ligne, masque, ordre, i) for i in range(len(ordre))):
            continue
        corps = ['3'] + mots + [masque, str(len(groupes))]
        for g, p, mot in groupes:
            corps += ['%s,%d' % (g, p), 'Ces lettres vont dans le %s mot de la ligne.' % ORDINAUX[mot]]
        corps += ['1', str(max(len(g) for g, _, _ in groupes))]
        return corps
    raise SystemExit('module %d: no confetti row without a doubtful group' % s.number)


# ---- the sorting game -----------------------------------------------------------

CLASSES = {
    'n': ('Noms', 'Ce mot désigne une personne, un animal ou une chose : c\'est un nom.'),
    'v': ('Verbes', 'Ce mot dit ce que l\'on fait : c\'est un verbe à l\'infinitif.'),
    'adj': ('Adjectifs', 'Ce mot dit comment est quelqu\'un ou quelque chose : c\'est un adjectif.'),
    'adv': ('Adverbes', 'Ce mot précise un verbe et ne change jamais : c\'est un adverbe.'),
    'nm': ('Noms masculins', 'On dit « un » ou « le » devant ce nom : il est masculin.'),
    'nf': ('Noms féminins', 'On dit « une » ou « la » devant ce nom : il est féminin.'),
}
NATURES = {0: 'adj', 1: 'adv', 2: 'n', 3: 'v'}


def classes_tri():
    return table('melkavi_tri.txt')


def bloc_tri(s, rng):
    tri = classes_tri()
    natures = jeux.natures()
    par_classe = {}
    genres = {}
    for w in s.words:
        c = tri.get(w) or NATURES.get(natures.get(w))
        if c is None:
            continue
        if c in ('nm', 'nf'):
            genres.setdefault(c, []).append(w)
            c = 'n'
        par_classe.setdefault(c, []).append(w)
    if len(par_classe) < 2:
        par_classe = genres
    noms = [c for c in ('n', 'v', 'adj', 'adv', 'nm', 'nf') if c in par_classe]
    if len(noms) < 2:
        raise SystemExit('module %d: fewer than two classes to sort' % s.number)
    mots = []
    # One word of each class at least, eight words in all.
    for c in noms:
        mots.append((rng.choice(par_classe[c]), c))
    reste = [(w, c) for c in noms for w in par_classe[c] if (w, c) not in mots]
    mots += rng.sample(reste, min(8 - len(mots), len(reste)))
    rng.shuffle(mots)
    corps = [str(len(noms)), ','.join(CLASSES[c][0] for c in noms), str(len(mots))]
    for w, c in mots:
        corps += ['%s,%d' % (w, noms.index(c)), CLASSES[c][1]]
    return corps


def bloc(s, kind):
    rng = random.Random(s.number * 100 + kind)
    if kind == 23:
        return bloc_pyramide(s, rng)
    if kind == 24:
        return bloc_confetti(s, rng)
    if kind == 25:
        return bloc_tri(s, rng)
    return bloc_rayures(s, rng)
