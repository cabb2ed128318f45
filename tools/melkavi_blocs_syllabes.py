"""The syllable blocks of the spelling course, called by melkavi_blocs.py:
the syllable cutting (11), the alphabetical order (14) and the mixed
syllables (29). Each kind's block is drawn from a generator of its own,
seeded with the module number and the kind, so that adding a kind changes
no other block. The syllables come from melkavi_syllabes.py, the school
cutter; its rules give the comment lines of the cutting.
"""
import random

import melkavi_syllabes as syllabes

KINDS = {11, 14, 29}
LABELS = {}
MOTS_A_COUPER = 5
LETTRES_MAX = 13          # the cutting's row of boxes stays inside the instruction
MOTS_A_RANGER = 5
ERREURS_ORDRE = 3
MOTS_MÉLANGÉS = 4          # the answer zone stays above the buttons up to six
SYLLABES_EN_TROP = 3
ERREURS_MÉLANGE = 2
# Which of a word's cuts its comment explains, the rarest rule first.
PRIORITÉ = [syllabes.DOUBLE, syllabes.UNIES, syllabes.GROUPE, syllabes.VOYELLES_SÉPARÉES,
            syllabes.DEUX, syllabes.E_MUET, syllabes.SEULE]
UNE_SYLLABE = "Ce mot n'a qu'une syllabe : on ne le coupe pas."


def coupables(s):
    return [w for w in s.words if w.isalpha() and len(w) <= LETTRES_MAX]


def bloc_coupe(s, rng):
    """Kind 11: a few words, their cuts as box positions (2p after letter p)
    in one slot count, a comment per word that explains one of its cuts."""
    mots = rng.sample(coupables(s), MOTS_A_COUPER)
    coupes = []
    commentaires = []
    numéros = []
    for mot in mots:
        parties, sortes = syllabes.coupe(mot)
        positions = []
        p = 0
        for partie in parties[:-1]:
            p += len(partie)
            positions.append(2 * p)
        coupes.append(positions)
        texte = next((syllabes.EXPLICATIONS[k] for k in PRIORITÉ if k in sortes), UNE_SYLLABE)
        if texte not in commentaires:
            commentaires.append(texte)
        numéros.append(commentaires.index(texte) + 1)
    places = max(len(c) for c in coupes) + 1
    lignes = [str(len(mots))] + ['%s,%d' % (m, len(c)) for m, c in zip(mots, coupes)] + [str(places)]
    lignes += [','.join(str(x) for x in c + [0] * (places - len(c))) for c in coupes]
    lignes += [str(len(commentaires))] + commentaires + [','.join(str(n) for n in numéros)]
    return lignes


def bloc_ordre(s, rng):
    """Kind 14: distinct module words, rotated in the list, and the errors
    allowed."""
    mots = rng.sample(s.words, MOTS_A_RANGER)
    return [str(len(mots)), ','.join(mots), str(ERREURS_ORDRE)]


def bloc_mélange(s, rng, définitions):
    """Kind 29: words of two to four syllables with their lexicon
    definitions, a few syllables of other module words, the places per
    group and the errors allowed."""
    possibles = [w for w in coupables(s) if 2 <= len(syllabes.syllabes(w)) <= 4 and définitions.get(w)]
    mots = rng.sample(possibles, MOTS_MÉLANGÉS)
    leurs = {x for m in mots for x in syllabes.syllabes(m)}
    autres = sorted({x for w in coupables(s) if w not in mots for x in syllabes.syllabes(w)} - leurs)
    en_trop = rng.sample(autres, SYLLABES_EN_TROP)
    lignes = [str(len(mots))]
    for m in mots:
        d = définitions[m]
        lignes += [''.join(x + '/' for x in syllabes.syllabes(m)), d[:1].upper() + d[1:]]
    lignes.append(''.join(x + '/' for x in en_trop))
    plus_long = max([len(syllabes.syllabes(m)) for m in mots] + [len(en_trop)])
    return lignes + [str(plus_long), str(ERREURS_MÉLANGE)]


def bloc(s, kind, définitions):
    rng = random.Random(s.number * 100 + kind)
    if kind == 11:
        return bloc_coupe(s, rng)
    if kind == 14:
        return bloc_ordre(s, rng)
    return bloc_mélange(s, rng, définitions)
