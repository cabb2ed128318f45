#!/usr/bin/env python3
"""Writing-time generator of the spelling course's letter and word blocks
(not run by CI): for every module of programs/melkavi/data/data0*.mlk whose
step list names them, it writes the blocks of the falling words (8), the
crossing words (9), the exploding word (20) and the seven letter-level
exercises (1, 4, 6, 7, 12, 17, 19) from the module's words. Blocks of other
kinds are kept as they stand. It is reproducible: each module draws from a
generator seeded with its number.

What is mechanical is computed here: equal-length words, crossword grids,
letter colours, letter positions, the missing letters. The letters not heard
are proposed from espeak-ng's French transcription (installed when missing)
and from the spelling rules below; the difficulties come from spelling
patterns a teacher names; the last letters' hints are written by hand in
melkavi_indices.txt (a word without one gets "La dernière lettre ne
s'entend pas." when that is so). An author reads the blocks before committing them.

Usage: tools/melkavi_blocs.py   (rewrites the data files in place)
"""
import os
import random
import re
import shutil
import subprocess
import sys

import melkavi_blocs_jeux as jeux
import melkavi_blocs_melkavi as mémoire
import melkavi_blocs_phonetiq as phonetiq
import melkavi_blocs_syllabes as syllabes
from melkavi_tables import table

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'programs', 'melkavi', 'data')
KINDS = {1, 4, 6, 7, 8, 9, 12, 17, 19, 20} | jeux.KINDS | syllabes.KINDS | mémoire.KINDS | phonetiq.KINDS
LABELS = {8: 'CHUTE MOTS', 20: 'MOT EXPLOSE', **jeux.LABELS, **mémoire.LABELS, **phonetiq.LABELS}
ALL_LABELS = {'CASCADE', 'CHERCHE MOTS', 'CONFETTI', 'CORRECTO', 'DE PH EN PH', 'MOT COMMUN',
              'PHONETIC', 'CHUTE MOTS', 'MOT EXPLOSE'}
CONSONNES = 'bcdfghjklmnpqrstvwxz'
VOYELLES = 'aeiouyàâäéèêëîïôöùûüœ'


# ---- the module files ---------------------------------------------------------

class Section:
    def __init__(self, lines, start):
        self.number = int(lines[start][6:])
        i = start + 6
        n = int(lines[i]); i += 1 + n
        n = int(lines[i]); i += 1 + n
        n = int(lines[i])
        self.words = [l.split(',')[0] for l in lines[i + 1:i + 1 + n]]
        i += 1 + n
        n = int(lines[i])
        self.steps = [int(x) for x in lines[i + 1:i + 1 + n]]
        i += 1 + n
        self.head = lines[start:i]
        end = i
        while end < len(lines) and not lines[end].startswith('$Modul'):
            end += 1
        self.blocks = {}   # step -> lines of the block, label line included
        body = lines[i:end]
        j = 0
        pending = []
        while j < len(body):
            if body[j].startswith('$jeu'):
                step = int(body[j][4:])
                k = j + 1
                while k < len(body) and not body[k].startswith('$jeu') and body[k] not in ALL_LABELS:
                    k += 1
                self.blocks[step] = pending + body[j:k]
                pending = []
                j = k
            else:
                if body[j] in ALL_LABELS:
                    pending = [body[j]]
                j += 1
        self.end = end

    def lines(self):
        out = list(self.head)
        for step in sorted(self.blocks):
            out += self.blocks[step]
        return out


def read_sections(path):
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    sections = []
    i = 0
    while i < len(lines):
        if lines[i].startswith('$Modul'):
            s = Section(lines, i)
            sections.append(s)
            i = s.end
        else:
            i += 1
    return sections


# ---- sounds ------------------------------------------------------------------

def transcriptions(words):
    if not shutil.which('espeak-ng'):
        subprocess.run(['apt-get', 'install', '-y', '--no-install-recommends', 'espeak-ng'], check=True,
                       stdout=subprocess.DEVNULL)
    text = ''.join(w + '.\n' for w in words)
    out = subprocess.run(['espeak-ng', '-v', 'fr', '-q', '--ipa'], input=text, capture_output=True,
                         text=True, check=True).stdout
    # stress and length marks dropped, and the "(en)" ... "(fr)" around a word read as English
    ipa = [re.sub('[ˈˌː]|\\([a-z]+\\)', '', l.strip()) for l in out.split('\n') if l.strip()]
    if len(ipa) != len(words):
        sys.exit('espeak-ng gave %d transcriptions for %d words' % (len(ipa), len(words)))
    return dict(zip(words, ipa))


# The sounds a last consonant may make when it is heard ("steward" ends in t, "zinc" in g).
SONS_FINALS = {'t': 't', 'd': 'dt', 's': 'sz', 'x': 'skz', 'p': 'p', 'z': 'z', 'g': 'ɡk', 'c': 'kɡ', 'r': 'ʁ'}
# Words whose letters inside are not all heard: left out of the silent-letter exercise.
LETTRES_MUETTES_DEDANS = re.compile('pt|mn|mpt|ps[^aeiouyéèê]|aon|oêl|gt|ct$|ent$|^geyser$')


def lettres_muettes(mot, ipa):
    """The mask of the letters not heard, or None when the word is not a sure case."""
    if LETTRES_MUETTES_DEDANS.search(mot) and not (mot.endswith('ent') and ipa.endswith('ɑ̃')):
        return None
    if not mot.isalpha():
        return None
    masque = ['0'] * len(mot)
    # h alone: at the start, after t or r, between vowels.
    for i, c in enumerate(mot):
        if c != 'h':
            continue
        avant = mot[i - 1] if i else ''
        if avant in ('c', 'p', 's', 'g'):
            continue
        masque[i] = '1'
    fin = len(mot)
    if mot.endswith('es') and len(mot) > 3:
        masque[-1] = masque[-2] = '1'
        fin -= 2
    elif mot.endswith('e') and len(mot) > 2:
        masque[-1] = '1'
        fin -= 1
    else:
        # final consonants not heard, at most two (pieds, temps, doigt)
        j = fin - 1
        muettes = 0
        while j > 0 and mot[j] in SONS_FINALS and muettes < 2:
            son = SONS_FINALS[mot[j]]
            if mot[j] == 'r' and not (mot.endswith('er') or mot.endswith('ier')):
                break
            if ipa and ipa[-1] in son:
                break
            masque[j] = '1'
            muettes += 1
            j -= 1
    if '1' not in masque:
        return None
    return ''.join(masque)


# ---- difficulties ------------------------------------------------------------

CIRCONFLEXES = 'âêîôû'


# Each module word's transcription, as main() had espeak-ng give it.
SONS = {}


def difficultés(mot, masque):
    """The difficulties a teacher names in the word, the main one first: each a
    (key, text for the word's own letters)."""
    d = []
    if 'ph' in mot:
        d.append(('ph', 'PH pour le son F'))
    for c in mot:
        if c in CIRCONFLEXES:
            d.append(('circ', "l'accent circonflexe sur le " + c.upper()))
            break
    if 'ç' in mot:
        d.append(('ç', 'la cédille sous le C'))
    m = re.search('([' + CONSONNES + '])\\1', mot)
    if m:
        d.append(('double', 'la double consonne ' + m.group(0).upper()))
    if mot.startswith('h'):
        d.append(('h', 'le H du début qui ne se prononce pas'))
    if re.search('(?<!s)tions?$', mot):   # "question", "combustion" say TION
        d.append(('tion', 'le T qui se prononce S dans TION'))
    if 'eau' in mot:
        d.append(('eau', 'EAU pour le son O'))
    if masque and not mot.endswith('e') and not mot.endswith('es') and masque.endswith('1'):
        d.append(('finale', 'la lettre muette ' + mot[-1].upper() + ' à la fin'))
    if 'qu' in mot and 'kw' not in SONS.get(mot, ''):   # "square", "aquarium" say KW
        d.append(('qu', 'QU pour le son K'))
    if 'y' in mot:
        d.append(('y', 'la lettre Y'))
    if re.search('m[bp]', mot):
        d.append(('mbp', 'le M devant B ou P'))
    if re.search('gu[eiéèy]', mot):
        d.append(('gu', 'le U après le G'))
    if re.search('sc[eiéèêy]', mot):
        d.append(('sc', 'SC pour le son S'))
    elif re.search('c[eiéèêy]', mot):
        d.append(('c', 'le C qui se prononce S'))
    if re.search('g[eiéèêy]', mot):
        d.append(('g', 'le G qui se prononce J'))
    # "ail", "eil", "aille", "eille", "ain", "ein" sound otherwise ("travail",
    # "abeille", "pain", "peinture")
    ai = re.search('([ae])i(?!l$|ls$|ll|[nm](?![aeiouyéèên]))', mot)
    if ai:
        d.append(('ai', ai.group(1).upper() + 'I pour le son È'))
    elif 'au' in mot and 'eau' not in mot:
        d.append(('au', 'AU pour le son O'))
    if 'è' in mot:
        d.append(('è', "l'accent grave sur le È"))
    if 'é' in mot:
        d.append(('é', "l'accent aigu sur le É"))
    return d


def fausses_difficultés(mot, vraies, rng, masque):
    """Texts of difficulties the word does not have, for the choices (a last
    letter called silent only where the word's last letter is surely heard)."""
    clés = {k for k, _ in vraies}
    lettres = [c for c in mot if c in CONSONNES and c not in 'hjkqvwxz']   # consonants found doubled
    propositions = []
    if 'double' not in clés and lettres:
        c = rng.choice(lettres)
        propositions.append('la double consonne ' + (c + c).upper())
    if 'circ' not in clés:
        v = [c for c in mot if c in 'aeiou']
        if v:
            propositions.append("l'accent circonflexe sur le " + {'a': 'Â', 'e': 'Ê', 'i': 'Î', 'o': 'Ô',
                                                                    'u': 'Û'}[rng.choice(v)])
    if 'ph' not in clés and 'f' in mot:
        propositions.append('PH pour le son F')
    if 'h' not in clés and not mot.startswith('h'):
        propositions.append('le H du début qui ne se prononce pas')
    if 'finale' not in clés and mot[-1] in CONSONNES and masque and masque[-1] == '0':
        propositions.append('la lettre muette ' + mot[-1].upper() + ' à la fin')
    if 'qu' not in clés and 'k' not in mot and 'c' in mot:
        propositions.append('QU pour le son K')
    if 'y' not in clés:
        propositions.append('la lettre Y')
    if 'eau' not in clés and 'o' in mot:
        propositions.append('EAU pour le son O')
    if 'ç' not in clés and 's' in mot:
        propositions.append('la cédille sous le C')
    rng.shuffle(propositions)
    return propositions


SÉRIES = {
    'double': 'une double consonne',
    'ph': 'PH pour le son F',
    'circ': 'un accent circonflexe',
    'h': 'un H au début qui ne se prononce pas',
    'finale': 'une consonne muette à la fin',
    'qu': 'QU pour le son K',
    'eau': 'EAU pour le son O',
    'ai': 'AI ou EI pour le son È',
    'mbp': 'un M devant B ou P',
    'é': 'un accent aigu',
    'è': 'un accent grave',
    'c': 'un C qui se prononce S',
    'g': 'un G qui se prononce J',
}


# ---- the blocks ---------------------------------------------------------------

def bloc_chute(s, rng):
    par_longueur = {}
    for w in s.words:
        if w.isalpha():
            par_longueur.setdefault(len(w), []).append(w)
    longueur = max(par_longueur, key=lambda n: (min(len(par_longueur[n]), 6), -abs(n - 6)))
    mots = par_longueur[longueur][:]
    rng.shuffle(mots)
    mots = mots[:6]
    return [str(longueur), str(len(mots))] + mots


def bloc_explose(s, rng):
    mots = [w for w in s.words if len(w) >= 3 and w.isalpha()]
    rng.shuffle(mots)
    mots = mots[:5]
    return [str(len(mots))] + mots + ['2' if s.number <= 30 else '1.5']


def largeur_croix(lignes):
    """The grid's columns: the vertical word stands right of the longest start."""
    colonne = max(p for _, _, p in lignes)
    return max(max(colonne - p + len(w) for _, w, p in lignes), colonne + 1)


def bloc_croix(s, rng):
    """One vertical word given in full; a missing word across each of its rows
    that it crosses at its own letter (never the missing word's first)."""
    mots = [w for w in s.words if w.isalpha() and 3 <= len(w) <= 9]
    verticaux = [w for w in mots if 4 <= len(w) <= 6]
    rng.shuffle(verticaux)
    meilleur = None
    for v in verticaux:
        pris = {v}
        lignes = []
        for r, lettre in enumerate(v):
            choix = [(w, p) for w in mots if w not in pris for p in range(1, len(w)) if w[p] == lettre]
            rng.shuffle(choix)
            if choix and (r % 2 == 0 or len(lignes) < 2):
                w, p = choix[0]
                pris.add(w)
                lignes.append((r, w, p))
        if len(lignes) >= 3 and largeur_croix(lignes[:5]) <= 15 and (meilleur is None or len(lignes) > len(meilleur[1])):
            meilleur = (v, lignes[:5])
        if meilleur and len(meilleur[1]) >= 4:
            break
    if meilleur is None:
        sys.exit('module %d: no crossword found' % s.number)
    v, lignes = meilleur
    colonne = max(p for _, _, p in lignes)
    largeur = largeur_croix(lignes)
    grille = [['.'] * largeur for _ in v]
    for r, lettre in enumerate(v):
        grille[r][colonne] = lettre
    items = []
    for chiffre, (r, w, p) in enumerate(lignes):
        départ = colonne - p
        for i in range(len(w)):
            if départ + i != colonne:
                grille[r][départ + i] = str(chiffre)
        items.append('%s,%d' % (w, chiffre))
    return [str(largeur), str(len(v)), str(len(items))] + items + [''.join(''.join(l) for l in grille)]


def bloc_couleurs(s, rng):
    compte = {}
    for w in s.words:
        for c in dict.fromkeys(w):
            if c.isalpha():
                compte[c] = compte.get(c, 0) + 1
    candidates = [c for c in sorted(compte, key=lambda c: -compte[c]) if c in 'erlstnaoiucm'][:4]
    lettres = candidates[:2]
    couleurs = [9, 12]
    mots = [w for w in s.words if w.isalpha() and any(c in w for c in lettres)
            and sum(c not in lettres for c in w) >= 2]
    rng.shuffle(mots)
    mots = mots[:5]
    return ['2'] + ['%s,%d' % (l, c) for l, c in zip(lettres, couleurs)] + [str(len(mots))] + mots


def bloc_manquantes(s, rng, masques):
    lignes = []
    mots = [w for w in s.words if w.isalpha() and len(w) >= 4]
    rng.shuffle(mots)
    for w in mots[:5]:
        difficiles = set()
        for i, c in enumerate(w):
            if c in 'àâäéèêëîïôöùûüçœ' or c == 'h':
                difficiles.add(i)
            if i and w[i - 1] == c and c in CONSONNES:
                difficiles.update({i - 1, i})
        masque = masques.get(w)
        if masque and not w.endswith('e'):
            difficiles.update(i for i, m in enumerate(masque) if m == '1')
        while len(difficiles) < max(1, len(w) // 4):
            difficiles.add(rng.randrange(len(w)))
        difficiles = set(sorted(difficiles)[: max(1, len(w) // 2)])
        forme = ''.join('_' if i in difficiles else c for i, c in enumerate(w))
        lignes.append('%s,%s' % (w, forme))
    return [str(len(lignes))] + lignes


def bloc_muettes(s, rng, masques):
    mots = [w for w in s.words if w in masques]
    # the words whose silent letter is not only a final e first
    mots.sort(key=lambda w: (masques[w].count('1') == 1 and w.endswith('e'), rng.random()))
    mots = mots[:5]
    return [str(len(mots))] + ['%s,%s' % (w, masques[w]) for w in mots]


MUETTE = "La dernière lettre ne s'entend pas."


def bloc_dernière(s, rng, indices, masques):
    """Words with a hint written by hand first, then words whose last letter is
    not heard, with that for a hint."""
    mots = [w for w in s.words if w in indices]
    rng.shuffle(mots)
    autres = [w for w in s.words if w not in indices and w.isalpha() and masques.get(w, '').endswith('1')]
    rng.shuffle(autres)
    mots = (mots + autres)[:5]
    lignes = [str(len(mots))]
    for w in mots:
        lignes += [w, indices.get(w, MUETTE)]
    return lignes


def bloc_quelle(s, rng):
    mots = [w for w in s.words if w.isalpha() and len(w) >= 4]
    rng.shuffle(mots)
    lignes = ['2' if s.number <= 30 else '1.5', '5']
    for w in mots[:5]:
        lignes.append('%s,%d' % (w, rng.randrange(2, len(w) + 1)))
    return lignes


def bloc_difficulté(s, rng, masques):
    lignes = []
    mots = [w for w in s.words if w.isalpha()]
    rng.shuffle(mots)
    for w in mots:
        vraies = difficultés(w, masques.get(w))
        if not vraies:
            continue
        fausses = fausses_difficultés(w, vraies, rng, masques.get(w))[:2]
        if len(fausses) < 2:
            continue
        choix = fausses + [vraies[0][1]]
        rng.shuffle(choix)
        lignes += [w, '3'] + choix + [str(choix.index(vraies[0][1]) + 1)]
        if len(lignes) >= 5 * 6:
            break
    return [str(len(lignes) // 6)] + lignes


def bloc_orthographe(s, rng, masques):
    mots = [w for w in s.words if w.isalpha()]
    clés = {w: {k for k, _ in difficultés(w, masques.get(w))} for w in mots}
    possibles = [k for k in SÉRIES if 2 <= sum(k in clés[w] for w in mots) and
                 sum(k not in clés[w] for w in mots) >= 3]
    rng.shuffle(possibles)
    séries = []
    for k in possibles[:2]:
        avec = [w for w in mots if k in clés[w]]
        sans = [w for w in mots if k not in clés[w]]
        rng.shuffle(avec)
        rng.shuffle(sans)
        série = [(w, 1) for w in avec[:3]] + [(w, 0) for w in sans[:6 - min(3, len(avec))]]
        rng.shuffle(série)
        séries.append([SÉRIES[k], str(len(série))] + ['%s,%d' % p for p in série])
    if not séries:
        sys.exit('module %d: no difficulty shared by two words' % s.number)
    return [str(len(séries))] + [l for série in séries for l in série]


def lit_indices():
    return table('melkavi_indices.txt')


def bloc(s, kind, rng, exemples, définitions, masques, indices):
    """The lines of one block, its label and "$jeu" line apart."""
    if kind in jeux.KINDS:
        return jeux.bloc(s, kind, exemples)
    if kind in syllabes.KINDS:
        return syllabes.bloc(s, kind, définitions)
    if kind in mémoire.KINDS:
        return mémoire.bloc(s, kind)
    if kind in phonetiq.KINDS:
        return phonetiq.bloc(s, kind)
    if kind == 8:
        return bloc_chute(s, rng)
    if kind == 20:
        return bloc_explose(s, rng)
    if kind == 9:
        return bloc_croix(s, rng)
    if kind == 6:
        return bloc_couleurs(s, rng)
    if kind == 4:
        return bloc_manquantes(s, rng, masques)
    if kind == 12:
        return bloc_muettes(s, rng, masques)
    if kind == 7:
        return bloc_dernière(s, rng, indices, masques)
    if kind == 17:
        return bloc_quelle(s, rng)
    if kind == 19:
        return bloc_difficulté(s, rng, masques)
    return bloc_orthographe(s, rng, masques)


def main():
    fichiers = [os.path.join(DATA, 'data%02d.mlk' % n) for n in (1, 2, 3, 4)]
    fichiers = [f for f in fichiers if os.path.exists(f)]
    toutes = {f: read_sections(f) for f in fichiers}
    mots = sorted({w for ss in toutes.values() for s in ss for w in s.words})
    sons = transcriptions(mots)
    # the transcriptions checked by ear hold for the silent letters too
    sons.update({w: ipa for w, ipa in phonetiq.corrections().items() if ipa != '-' and w in sons})
    SONS.update(sons)
    masques = {w: m for w in mots if (m := lettres_muettes(w, sons[w]))}
    indices = lit_indices()
    définitions = {}
    exemples = jeux.lexique(définitions)
    échecs = []
    for f, sections in toutes.items():
        with open(f, encoding='utf-8') as fh:
            lignes = fh.read().split('\n')
        début = next(i for i, l in enumerate(lignes) if l.startswith('$Modul'))
        sortie = lignes[:début]
        for s in sections:
            rng = random.Random(s.number)
            for étape, kind in enumerate(s.steps, 1):
                if kind not in KINDS:
                    continue
                try:
                    corps = bloc(s, kind, rng, exemples, définitions, masques, indices)
                except SystemExit as e:
                    échecs.append('module %d, kind %d: %s' % (s.number, kind, e))
                    continue
                étiquette = [LABELS[kind]] if kind in LABELS else []
                s.blocks[étape] = étiquette + ['$jeu%d' % étape] + corps
            sortie += s.lines()
        with open(f, 'w', encoding='utf-8') as fh:
            fh.write('\n'.join(sortie) + '\n')
    if échecs:
        sys.exit('\n'.join(échecs))


if __name__ == '__main__':
    main()
