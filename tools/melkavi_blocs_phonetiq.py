"""The blocks of the phonetic spelling (27) and of Kim's game of words (28),
called by melkavi_blocs.py.
Each block is drawn from a generator of its own, seeded with the module
number and the kind, so that adding a kind changes no other block.

A word's signs come from espeak-ng's French transcription (the caller
installs it when missing), mapped onto the codes of the form's table by
SIGNES below; the transcriptions that espeak-ng gets wrong for a pupil (the
"gn" heard as "nj", the "ui" as "yi", a word it reads as English) are mended
by the rules of `mende` or by hand in melkavi_phonetique.txt, which also
holds the words checked by ear. A word with a sound outside the table is
left out. Each code string stands between the brackets "0" and "9", as a
transcription is written.

Kim's game asks five questions of five module words each, one display kind
a question (five of the six, in a drawn order); the styles are drawn so
that exactly one shown word fits the question: one colour, one rectangle,
the biggest or smallest letters, the one slanted, underlined or struck
through, the one icon, the one length.
"""
import os
import random
import re
import subprocess
from melkavi_tables import table

HERE = os.path.dirname(os.path.abspath(__file__))
KINDS = {27, 28}
LABELS = {27: 'PHONETIC'}
MOTS_PHONETIQUE = 5
# The widest row of signs the instruction holds, in pixels of the sheet
# (its design width of 7815 twips).
LARGEUR_MAX = 521

# The sounds of the French school phonetic alphabet and their codes.
SIGNES = {
    'ɑ̃': 'a', 'ɔ̃': 'b', 'e': 'c', 'ə': 'd', 'ɛ': 'e', 'ɛ̃': 'f', 'u': 'g', 'y': 'h',
    's': 'i', 'z': 'j', 'k': 'k', 'ʒ': 'l', 'ɡ': 'm', 'o': 'n', 'ɔ': 'o', 'i': 'p',
    'a': 'q', 'ɑ': 'r', 'ø': 's', 'œ': 't', 'œ̃': 'u', 't': 'w', 'ɥ': 'x', 'b': 'y',
    'd': 'z', 'f': 'A', 'ʃ': 'B', 'v': 'C', 'l': 'D', 'ʁ': 'E', 'm': 'F', 'n': 'G',
    'ɲ': 'H', 'j': 'I', 'w': 'J',
}
LARGEURS = dict(zip('09abcdefghijklmnopqrstuvwxyzABCDEFGHIJ',
                    [21, 20, 28, 27, 28, 30, 23, 22, 30, 26, 26, 27, 26, 24, 27, 27, 27, 12, 28, 29,
                     28, 43, 44, 29, 19, 29, 29, 29, 17, 25, 32, 15, 26, 43, 29, 33, 18, 38]))


def corrections():
    """Hand-checked transcriptions: word, a tab, its sounds (or "-" for a
    word left out)."""
    return table('melkavi_phonetique.txt')


def mende(mot, ipa):
    ipa = re.sub('[ˈˌː]', '', ipa)
    if 'gn' in mot:
        ipa = ipa.replace('nj', 'ɲ')
    if 'ui' in mot or 'uy' in mot:
        ipa = ipa.replace('yi', 'ɥi')
    return ipa


def codes(ipa):
    """The code string of a transcription, None when a sound has no sign."""
    sortie = ''
    i = 0
    while i < len(ipa):
        deux = ipa[i:i + 2]
        if deux in SIGNES:
            sortie += SIGNES[deux]
            i += 2
        elif ipa[i] in SIGNES:
            sortie += SIGNES[ipa[i]]
            i += 1
        else:
            return None
    return '0' + sortie + '9'


def transcrits(mots):
    text = ''.join(w + '.\n' for w in mots)
    out = subprocess.run(['espeak-ng', '-v', 'fr', '-q', '--ipa'], input=text, capture_output=True,
                         text=True, check=True).stdout
    lignes = [l.strip() for l in out.split('\n') if l.strip()]
    return dict(zip(mots, lignes)) if len(lignes) == len(mots) else {}


def écrits(s):
    """The module's words that can be written in signs, with their codes."""
    faits = corrections()
    sons = transcrits([w for w in s.words if w not in faits])
    possibles = {}
    for w in s.words:
        ipa = faits.get(w) or mende(w, sons.get(w, '('))
        if ipa == '-' or ' ' in w or '-' in w:
            continue
        c = codes(ipa)
        if c and sum(LARGEURS[x] for x in c) <= LARGEUR_MAX:
            possibles[w] = c
    return possibles


# Colours the words of kinds 1 and 2 take, by standard colour number.
COULEURS = {12: 'rouge', 10: 'vert', 14: 'jaune', 15: 'blanc', 9: 'bleu', 13: 'rose'}
TAILLES = [10, 14, 18, 24, 30]
STYLES = {1: 'Écris le mot souligné.', 2: 'Écris le mot affiché en lettres penchées.',
          3: 'Écris le mot barré.'}
# The icons of image01.mlk by number.
ICONES = ["d'une flèche bleue", "d'un triangle vert", "d'un rond rouge", "d'une étoile jaune",
          "d'un carré bleu"]
KIM_QUESTIONS = 5
KIM_MOTS = 5


def question_kim(type_, mots, rng):
    """The question, the word it names and the style of each word."""
    n = len(mots)
    cible = rng.randrange(n)
    if type_ in (1, 2):
        valeurs = rng.sample(sorted(COULEURS), n)
        nom = COULEURS[valeurs[cible]]
        texte = ('Écris le mot qui était %s.' if type_ == 1 else 'Écris le mot affiché sur fond %s.') % nom
    elif type_ == 3:
        valeurs = rng.sample(TAILLES, n)
        grosses = rng.random() < 0.5
        cible = valeurs.index(max(valeurs) if grosses else min(valeurs))
        texte = 'Écris le mot affiché avec les plus %s lettres.' % ('grosses' if grosses else 'petites')
    elif type_ == 4:
        valeurs = [1, 2, 3] + [0] * (n - 3)
        rng.shuffle(valeurs)
        style = rng.choice([1, 2, 3])
        cible = valeurs.index(style)
        texte = STYLES[style]
    elif type_ == 5:
        valeurs = rng.sample(range(len(ICONES)), n)
        texte = 'Écris le mot précédé %s.' % ICONES[valeurs[cible]]
    else:
        valeurs = [0] * n
        longueurs = [len(m) for m in mots]
        uniques = [i for i in range(n) if longueurs.count(longueurs[i]) == 1]
        cible = rng.choice(uniques)
        texte = 'Écris le mot qui avait %d lettres.' % longueurs[cible]
    return texte, mots[cible], valeurs


def bloc_kim(s, rng):
    types = rng.sample(range(1, 7), KIM_QUESTIONS)
    simples = [w for w in s.words if ' ' not in w and len(w) <= 12]
    lignes = [str(KIM_QUESTIONS), str(KIM_MOTS)]
    for type_ in types:
        while True:
            mots = rng.sample(simples, KIM_MOTS)
            longueurs = [len(m) for m in mots]
            if type_ != 6 or any(longueurs.count(l) == 1 for l in longueurs):
                break
        texte, mot, valeurs = question_kim(type_, mots, rng)
        lignes += [str(type_), texte, mot] + ['%s,%d' % (m, v) for m, v in zip(mots, valeurs)]
    return lignes


def bloc(s, kind):
    rng = random.Random(s.number * 100 + kind)
    if kind == 28:
        return bloc_kim(s, rng)
    possibles = écrits(s)
    mots = rng.sample(sorted(possibles), min(MOTS_PHONETIQUE, len(possibles)))
    lignes = [str(len(mots))]
    for w in mots:
        lignes += [w, possibles[w]]
    return lignes
