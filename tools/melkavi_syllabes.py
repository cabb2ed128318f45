#!/usr/bin/env python3
"""The written syllables of a French word, cut as a pupil learns to cut
them at school (writing time only: the block generators call it, nothing at
build or test time runs it).

The rules, in the order a teacher gives them:
- a syllable holds one vowel sound: the vowels that make one sound stay
  together ("eau", "oi", "ou", "ai", "ien" ...), but a vowel with a
  diaeresis or an accented "é" or "è" after another vowel starts a syllable
  of its own ("po-è-te", "ré-cré-a-tion", "ma-ïs"), and "ée" at the end
  stays whole ("dic-tée");
- one consonant between two vowels goes with the vowel after it ("é-cole",
  "ca-hier"), and so does a "y" between two vowels ("cra-yon");
- two consonants between two vowels are separated ("par-tir"), double
  consonants too ("gom-me", "clas-se");
- "ch", "ph", "gn", "th", "qu" and "gu" before a vowel are one consonant
  ("ro-cher", "mon-ta-gne", "gui-ta-re"), and a consonant followed by "l" or
  "r" stays with it ("ta-bleau", "ca-bri") but "rl" and "lr";
- of three consonants, the last two go together when they make a group,
  otherwise the first two stay before the cut ("mons-tre", "obs-ti-né");
- a mute "e" at the end makes its own written syllable, as the school
  counts it ("é-co-le", "gom-me").

Each cut says which of these rules made it (`règles`), so that a game can
explain it. Run as a script, the module checks its table of cases, and
compares with typographic hyphenation (python3-pyphen) when it is installed.
"""
import sys

VOYELLES = 'aeiouyàâäéèêëîïôöùûüœæ'
# Vowels that begin a syllable of their own after another vowel.
HIATUS = 'ëïü'
CONSONNES_UNIES = ('ch', 'ph', 'gn', 'th')
LIQUIDES = 'lr'
# Consonants that stay with a following "l" or "r".
AVANT_LIQUIDE = 'bcdfgkptv'

# The kinds of cut, each with the sentence a game shows for it.
DOUBLE = 'double'
DEUX = 'deux'
SEULE = 'seule'
GROUPE = 'groupe'
UNIES = 'unies'
VOYELLES_SÉPARÉES = 'voyelles'
E_MUET = 'e muet'
EXPLICATIONS = {
    DOUBLE: 'On sépare deux consonnes doubles.',
    DEUX: 'On coupe entre deux consonnes qui se suivent.',
    SEULE: 'Une consonne seule entre deux voyelles va avec la voyelle qui la suit.',
    GROUPE: 'On ne sépare pas une consonne suivie de l ou de r.',
    UNIES: 'On ne sépare pas deux lettres qui font un seul son, comme dans chat, photo ou montagne.',
    VOYELLES_SÉPARÉES: 'Deux voyelles qui ne font pas un seul son sont dans deux syllabes.',
    E_MUET: 'Le e muet à la fin du mot forme une syllabe.',
}


def _unités(mot):
    """The word as units: (text, is a vowel), a digraph consonant being one
    unit, "qu" and "gu" before a vowel too."""
    unités = []
    i = 0
    m = mot.lower()
    while i < len(m):
        deux = m[i:i + 2]
        suivante = m[i + 2:i + 3]
        if deux in CONSONNES_UNIES:
            unités.append((mot[i:i + 2], False))
            i += 2
        elif deux in ('qu', 'gu') and suivante and suivante in VOYELLES:
            unités.append((mot[i:i + 2], False))
            i += 2
        else:
            c = m[i]
            voyelle = c in VOYELLES
            # "y" between two vowels sounds as a consonant: "cra-yon".
            if c == 'y' and 0 < i < len(m) - 1 and m[i - 1] in VOYELLES and m[i + 1] in VOYELLES:
                voyelle = False
            unités.append((mot[i], voyelle))
            i += 1
    return unités


def _groupe(a, b):
    """Two consonant units that stay together before a vowel."""
    a, b = a.lower(), b.lower()
    if b in LIQUIDES:
        return a in AVANT_LIQUIDE or a in ('ch', 'ph', 'th')
    return False


def _hiatus(avant, après, fin):
    """Two vowel letters that belong to two syllables."""
    if après in HIATUS:
        return True
    if avant in 'éè' and après in VOYELLES:
        # "ée" and "ées" at the end of the word make one syllable.
        return not (après == 'e' and fin)
    if après in 'éè' and avant in 'aoe':
        return True
    return False


def coupe(mot):
    """The syllables of `mot` and, for each cut, the kind of rule it follows:
    (syllables, kinds). A word that holds other than letters is not cut."""
    if not mot.isalpha():
        return [mot], []
    unités = _unités(mot)
    # The vowel runs, split where two vowels do not make one sound.
    noyaux = []   # (first unit, last unit) of each vowel sound
    i = 0
    while i < len(unités):
        if not unités[i][1]:
            i += 1
            continue
        début = i
        while i + 1 < len(unités) and unités[i + 1][1]:
            reste = ''.join(u for u, _ in unités[i + 2:]).lower()
            fin = reste in ('', 's')
            if _hiatus(unités[i][0].lower()[-1], unités[i + 1][0].lower()[0], fin):
                break
            # After a consonant and "l" or "r" that stay together, "i" is a
            # vowel of its own: "tri-an-gle", "cri-er" (but "car-rier").
            if unités[i][0].lower() == 'i' and i >= 2 and not unités[i - 1][1] and not unités[i - 2][1] \
                    and _groupe(unités[i - 2][0], unités[i - 1][0]):
                break
            i += 1
        noyaux.append((début, i))
        i += 1
    if len(noyaux) <= 1:
        return [mot], []
    coupures = []   # (unit index where a syllable starts, kind)
    for (_, fin), (début, _) in zip(noyaux, noyaux[1:]):
        consonnes = unités[fin + 1:début]
        n = len(consonnes)
        if n == 0:
            coupures.append((début, VOYELLES_SÉPARÉES))
        elif n == 1:
            sorte = UNIES if len(consonnes[0][0]) == 2 and consonnes[0][0].lower() in CONSONNES_UNIES else SEULE
            coupures.append((début - 1, sorte))
        elif n == 2 and _groupe(consonnes[0][0], consonnes[1][0]):
            coupures.append((début - 2, GROUPE))
        elif n == 2:
            a, b = consonnes[0][0].lower(), consonnes[1][0].lower()
            coupures.append((début - 1, DOUBLE if a == b else DEUX))
        elif _groupe(consonnes[-2][0], consonnes[-1][0]):
            coupures.append((début - 2, GROUPE))
        else:
            coupures.append((début - 1, DEUX))
    # The mute "e" at the end gives its cut its own kind.
    dernier = noyaux[-1]
    if dernier[0] == dernier[1] and unités[dernier[0]][0].lower() == 'e' and \
            all(not v for _, v in unités[dernier[1] + 1:]) and \
            ''.join(u for u, _ in unités[dernier[1] + 1:]).lower() in ('', 's'):
        coupures[-1] = (coupures[-1][0], coupures[-1][1] if coupures[-1][1] in (DOUBLE, UNIES, GROUPE) else E_MUET)
    syllabes = []
    précédent = 0
    for k, _ in coupures:
        syllabes.append(''.join(u for u, _ in unités[précédent:k]))
        précédent = k
    syllabes.append(''.join(u for u, _ in unités[précédent:]))
    return syllabes, [s for _, s in coupures]


def syllabes(mot):
    return coupe(mot)[0]


# The table of cases a teacher would cut on the board.
CAS = {
    'école': 'é-co-le',
    'élève': 'é-lè-ve',
    'gomme': 'gom-me',
    'classe': 'clas-se',
    'cahier': 'ca-hier',
    'crayon': 'cra-yon',
    'tableau': 'ta-bleau',
    'cartable': 'car-ta-ble',
    'récréation': 'ré-cré-a-tion',
    'dictée': 'dic-tée',
    'rentrée': 'ren-trée',
    'maîtresse': 'maî-tres-se',
    'rocher': 'ro-cher',
    'montagne': 'mon-ta-gne',
    'éléphant': 'é-lé-phant',
    'guitare': 'gui-ta-re',
    'cinquante': 'cin-quan-te',
    'poète': 'po-è-te',
    'maïs': 'ma-ïs',
    'monstre': 'mons-tre',
    'septembre': 'sep-tem-bre',
    'arbre': 'ar-bre',
    'bureau': 'bu-reau',
    'oiseau': 'oi-seau',
    'trousse': 'trous-se',
    'copain': 'co-pain',
    'chat': 'chat',
    'parler': 'par-ler',
    'feuille': 'feuil-le',
    'pupitre': 'pu-pi-tre',
    'théâtre': 'thé-â-tre',
    'sonnerie': 'son-ne-rie',
    'écriture': 'é-cri-tu-re',
    'triangle': 'tri-an-gle',
    'crier': 'cri-er',
    'carrier': 'car-rier',
    'prudent': 'pru-dent',
    'nation': 'na-tion',
    'exercice': 'e-xer-ci-ce',
    'arc-en-ciel': 'arc-en-ciel',
}


def _vérifie():
    fautes = 0
    for mot, attendu in CAS.items():
        obtenu = '-'.join(syllabes(mot))
        if obtenu != attendu:
            print('%s: %s, not %s' % (mot, obtenu, attendu))
            fautes += 1
        if ''.join(syllabes(mot)) != mot:
            print('%s: the syllables do not rebuild the word' % mot)
            fautes += 1
    try:
        import pyphen
    except ImportError:
        return fautes
    # Debian's pyphen reads hyphen-fr's patterns.
    # Typographic hyphenation never cuts a single letter off a word's ends:
    # every cut it makes elsewhere should be ours.
    dico = pyphen.Pyphen(lang='fr')
    for mot in CAS:
        nôtres = set()
        p = 0
        for s in syllabes(mot)[:-1]:
            p += len(s)
            nôtres.add(p)
        siennes = set(dico.positions(mot))
        if not siennes <= nôtres:
            print('%s: hyphenation cuts at %s, we cut at %s' % (mot, sorted(siennes), sorted(nôtres)))
    return fautes


if __name__ == '__main__':
    sys.exit(1 if _vérifie() else 0)
