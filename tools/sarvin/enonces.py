#!/usr/bin/env python3
"""Writes Sarvin's problem files, ENONCE0.srn to ENONCE19.srn (series A) and
ENONCE20.srn to ENONCE29.srn (series B), from the problems described in
contenu.py beside this file, and the description of the sheet of their help
pictures, figures.sheet, in the program's pictures folder.

Each problem is described once, in plain words: the statement shown while
the pupil chooses the data, the full statement with {1}, {2}... where its
numbers go, the drawing rule of each number, the candidate data and steps
with their kinds, the ways of solving and their calculations, and the
helps. This script places each number's "@" with room for its longest
text, adds the datum-not-a-step and absurd candidates, counts the moves,
chains the problems in the automatic order and writes the files in the
loader's layout. A problem with a help picture gets the picture's region
in both phases, after the text lines that stand in for it when the picture
cannot be shown. Run it from anywhere:

    python3 tools/sarvin/enonces.py programs/sarvin/data
"""
import math
import os
import re
import sys
import textwrap

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contenu import FIGURES, HAUTEUR_FIGURE, LARGEUR_FIGURE, MODULES, SERIE_B  # noqa: E402

LARGEUR = 64  # characters of a statement line
IMAGE_AIDE = 'figures.bmp'
# The help pictures stand on the sheet three a row, with a gap of two pixels
# so that no cut reads a pixel of its neighbour.
COLONNES, ECART = 3, 2
ABSURDES_DONNEES = [
    "l'âge du capitaine", "la couleur du ciel", "le nom du chat de la voisine",
    "la pointure du maître", "le numéro de la maison", "le nombre de nuages",
    "la taille de la girafe du zoo", "le prénom du boulanger",
]
ABSURDES_ETAPES = [
    "Multiplier l'âge du capitaine par deux", "Diviser la couleur du ciel par trois",
    "Additionner les lettres du prénom du boulanger", "Compter les nuages du ciel",
    "Soustraire la pointure du maître", "Multiplier les nuages par la girafe",
]


def texte_max(regle):
    """The length of the longest text a number of this rule can have (a blank first)."""
    if regle[0] == 'f':
        return 1 + len(nombre(regle[1]))
    _, chiffres, decimales, multiple, mini, maxi = regle
    return 1 + len(str(int(math.floor(maxi)))) + (1 + decimales if decimales > 0 else 0)


def regle_srn(regle):
    if regle[0] == 'f':
        return ' 20 , %s , 1 , 0 , 0 ' % nombre(regle[1])
    _, chiffres, decimales, multiple, mini, maxi = regle
    return ' %d , %d , %d , %s , %s ' % (chiffres, decimales, multiple, nombre(mini), nombre(maxi))


def nombre(v):
    t = ('%.6f' % v).rstrip('0').rstrip('.')
    return t


def coupe(ligne):
    return textwrap.wrap(ligne, LARGEUR, break_long_words=False, break_on_hyphens=False)


def place_nombres(enonce, regles):
    """The full statement's lines with an "@" and its room for each number."""
    vus = []

    def remplace(m):
        i = int(m.group(1))
        vus.append(i)
        return '@' + '\x01' * (texte_max(regles[i - 1]) - 1)

    lignes = []
    for paragraphe in enonce:
        paragraphe = re.sub(r' \{(\d+)\}', lambda m: '{%s}' % m.group(1), paragraphe)
        paragraphe = re.sub(r'\{(\d+)\}', remplace, paragraphe)
        # A number stays on the line of the word that follows it (its unit).
        paragraphe = re.sub(r'(@\x01*) ', '\\1\x02', paragraphe)
        lignes += [l.replace('\x01', ' ').replace('\x02', ' ') for l in coupe(paragraphe)]
    assert vus == list(range(1, len(regles) + 1)), (enonce, vus)
    return lignes


def champ(t):
    assert '"' not in t
    return '"%s"' % t


def probleme(code, p, suivant, rang, zone=None):
    sortie = [code + 'DEB']
    donn = []
    for paragraphe in p['donn']:
        donn += coupe(paragraphe)
    sortie.append(' %d ' % len(donn))
    sortie += donn
    donnees = [(t, 4) for t in p['utiles']] + [(p['demande'], 5)] + list(p.get('fausses', []))
    donnees.append((ABSURDES_DONNEES[rang % len(ABSURDES_DONNEES)], 9))
    regles = p['nombres']
    sortie.append(' %d , %d , %d ' % (len(donnees), len(p['utiles']), len(regles)))
    sortie += ['%s , %d ' % (champ(t), k) for t, k in donnees]
    enonce = place_nombres(p['enonce'], regles)
    sortie.append(' %d ' % len(enonce))
    sortie += enonce
    sortie += [regle_srn(r) for r in regles]
    etapes = list(p['etapes']) + list(p.get('mauvaises', []))
    etapes.append(('Trouver ' + p['utiles'][0], 5))
    etapes.append((ABSURDES_ETAPES[rang % len(ABSURDES_ETAPES)], 6))
    assert len(etapes) <= 15
    sortie.append(' %d ' % len(etapes))
    sortie += ['%s , %d ' % (champ(t), k) for t, k in etapes]
    facons = p['facons']
    longueur = len(facons[0]['etapes']) + 1
    sortie.append(' %d ' % len(facons))
    sortie.append(' , '.join(' %d' % (len(f['etapes']) + 1) for f in facons))
    for f in facons:
        assert len(f['etapes']) + 1 <= longueur
        places = f['etapes'] + [0] * (longueur - 1 - len(f['etapes']))
        sortie.append(' , '.join(' %d' % e for e in places + [0]))
    for f in facons:
        sortie.append(' %d ' % len(f['calculs']))
        for j, (libelle, genre, operandes) in enumerate(f['calculs']):
            refs = [19 + int(o[1:]) if isinstance(o, str) else o for o in operandes]
            sortie.append('%s , %d , %d , %d , %s' % (champ(libelle), 20 + j, genre, len(refs),
                                                     ' , '.join(' %d' % r for r in refs)))
    sortie.append(' %d , 0 ' % p.get('tableau', 0))
    sortie.append(' 0 ')
    plus_courte = min(len(f['etapes']) for f in facons)
    n1 = len(p['utiles']) + 2 * plus_courte
    sortie.append('%s , %d , %s , %d , %s , %d ' % (champ(suivant), n1, champ(code), n1 + 4, champ(code), n1 + 8))
    sortie.append(champ(IMAGE_AIDE if zone else ''))
    rubriques = []
    mots = p.get('mots', [])
    if mots:
        rubriques.append((1, mots))
    aide1 = ['Relis bien la question : on te demande %s.' % p['demande'],
             'Choisis seulement les données qui servent à le trouver.']
    rubriques.append((2, aide1))
    if zone:
        rubriques.append((4, len(aide1), zone))
    if mots and any('*' in l for l in p['enonce']):
        rubriques.append((5, mots))
    rubriques.append((6, p['conseil']))
    if zone:
        rubriques.append((8, len(p['conseil']), zone))
    sortie.append(' %d ' % len(rubriques))
    for rubrique in rubriques:
        sortie.append(' %d ' % rubrique[0])
        if rubrique[0] in (4, 8):
            sortie.append(' %d , %s ' % (rubrique[1], ' , '.join('%d' % v for v in rubrique[2])))
        else:
            sortie.append(' %d ' % len(rubrique[1]))
            sortie += rubrique[1]
    return sortie


def zones_figures():
    """The region in pixels of each help picture on the sheet, by series and code."""
    zones = {}
    rang = 0
    for serie in sorted(FIGURES):
        for code in sorted(FIGURES[serie]):
            x = (rang % COLONNES) * (LARGEUR_FIGURE + ECART)
            y = (rang // COLONNES) * (HAUTEUR_FIGURE + ECART)
            zones[serie, code] = (x, y, LARGEUR_FIGURE, HAUTEUR_FIGURE)
            rang += 1
    return zones


def item_scene(item):
    """One item of a figure, its pixels turned into fractions of the picture."""
    genre = item[0]
    l, h = LARGEUR_FIGURE, HAUTEUR_FIGURE
    cote = min(l, h)

    def f(v):
        return ('%.4f' % v).rstrip('0').rstrip('.')

    def points(valeurs):
        return [f(v / (l if i % 2 == 0 else h)) for i, v in enumerate(valeurs)]

    if genre in ('tag', 'emoji'):
        _, mot, x, y, taille = item
        assert ' ' not in mot and ';' not in mot
        return ' '.join([genre, mot, f(x / l), f(y / h), f(taille / cote)])
    if genre == 'line':
        return ' '.join(['line', item[1], f(item[2] / cote)] + points(item[3:]))
    return ' '.join([genre, item[1]] + points(item[2:]))


def feuille_figures(zones):
    """The sheet description of the help pictures."""
    colonnes = min(COLONNES, len(zones))
    lignes = (len(zones) + COLONNES - 1) // COLONNES
    sortie = ['# figures.bmp, the help pictures of Sarvin\'s perimeter and area problems,',
              '# written by tools/sarvin/enonces.py from tools/sarvin/contenu.py: edit them there.',
              '# One picture of %d x %d pixels a problem, which its problem help shows.'
              % (LARGEUR_FIGURE, HAUTEUR_FIGURE),
              '',
              'sheet %d %d' % (15 * (colonnes * (LARGEUR_FIGURE + ECART) - ECART),
                               15 * (lignes * (HAUTEUR_FIGURE + ECART) - ECART))]
    for (serie, code), (x, y, l, h) in sorted(zones.items(), key=lambda z: (z[1][1], z[1][0])):
        sortie += ['', '# Series %s, %s.' % (serie, code),
                   'cut %d %d %d %d' % (15 * x, 15 * y, 15 * l, 15 * h),
                   'draw scene back=#fffdf5 items="%s"' % ';'.join(item_scene(i) for i in FIGURES[serie][code])]
    return sortie


def ecrit(chemin, lignes):
    with open(chemin, 'w', encoding='utf-8', newline='') as f:
        f.write(''.join(l + '\r\n' for l in lignes))


def ecrit_serie(dossier, serie, modules, premier_fichier, zones):
    codes = [m['code'] for m in MODULES]
    for rang_module, module in enumerate(modules):
        assert module['code'] == codes[rang_module]
        assert len(module['problemes']) == 8, module['code']
        for moitie in range(2):
            lignes = []
            for k in range(moitie * 4, moitie * 4 + 4):
                code = '%s%d' % (module['code'], k + 1)
                # Series B takes other absurd candidates than series A.
                rang = rang_module * 8 + k + (3 if serie == 'B' else 0)
                if k < 7:
                    suivant = '%s%d' % (module['code'], k + 2)
                elif rang_module < 9:
                    suivant = codes[rang_module + 1] + '1'
                else:
                    suivant = 'FINI1'
                p = module['problemes'][k]
                zone = zones.get((serie, code))
                # The picture takes the lists' place: it fits under a statement of three lines.
                assert not zone or len(place_nombres(p['enonce'], p['nombres'])) <= 3, code
                lignes += probleme(code, p, suivant, rang, zone)
            ecrit(os.path.join(dossier, 'ENONCE%d.srn' % (premier_fichier + 2 * rang_module + moitie)), lignes)


def main(dossier):
    assert len(MODULES) == 10 and len(SERIE_B) == 5
    zones = zones_figures()
    ecrit_serie(dossier, 'A', MODULES, 0, zones)
    ecrit_serie(dossier, 'B', SERIE_B, 20, zones)
    ecrit(os.path.join(dossier, '..', 'pictures', 'figures.sheet'), feuille_figures(zones))


if __name__ == '__main__':
    main(sys.argv[1])
