#!/usr/bin/env python3
"""Writes the sheets of Ivrosa's lattice pictures (treillis1.ivr: 2, 3, 5;
treillis2.ivr: 2, 3, 5, 7): every product of powers of those primes below
100, in panels of the lattice of 2 and 3 times each product of the other
primes, neighbours joined as in the trainer's lattice of two numbers.

    tools/ivrosa_treillis.py programs/ivrosa/pictures
"""
import os
import sys

LARGEUR, HAUTEUR = 6855, 6495   # twips, as the trainer shows them


def puissances(p, limite=100):
    v, l = 1, []
    while v < limite:
        l.append(v)
        v *= p
    return l


def panneaux(autres):
    facteurs = [1]
    for p in autres:
        facteurs = sorted({f * q for f in facteurs for q in puissances(p)} - {0})
        facteurs = [f for f in facteurs if f < 100]
    return facteurs


def cadres(n):
    """The first panel over the top half, the others in rows of three below."""
    yield (0.02, 0.02, 0.96, 0.5)
    reste = n - 1
    lignes = (reste + 2) // 3
    for k in range(reste):
        ligne, colonne = divmod(k, 3)
        dans_ligne = min(3, reste - 3 * ligne)
        w = 0.96 / dans_ligne
        h = 0.44 / max(1, lignes)
        yield (0.02 + colonne * w, 0.54 + ligne * h, w, h)


def scène(autres):
    items = []
    facteurs = panneaux(autres)
    for facteur, (x, y, w, h) in zip(facteurs, cadres(len(facteurs))):
        cases = {(i, j): facteur * 2 ** i * 3 ** j for i in range(7) for j in range(5)
                 if facteur * 2 ** i * 3 ** j < 100}
        colonnes = max(i for i, _ in cases) + 1
        lignes = max(j for _, j in cases) + 1
        dx, dy = w / (colonnes + 0.5), (h - 0.05) / (lignes + 0.3)
        taille = min(0.05, 0.8 * dy, 0.55 * dx)

        def place(i, j):
            return x + dx * (i + 0.75), y + h - dy * (j + 0.6)

        items.append("rect #e8f6ff %.4f %.4f %.4f %.4f" % (x, y, w * 0.98, h * 0.96))
        for (i, j) in cases:
            for voisin in ((i + 1, j), (i, j + 1)):
                if voisin in cases:
                    (x1, y1), (x2, y2) = place(i, j), place(*voisin)
                    items.append("line #4a6fa5 0.004 %.4f %.4f %.4f %.4f" % (x1, y1, x2, y2))
        for (i, j), n in sorted(cases.items()):
            items.append("tag %d %.4f %.4f %.4f" % ((n,) + place(i, j) + (taille,)))
        if facteur > 1:
            items.append("tag x%d %.4f %.4f %.4f" % (facteur, x + w - 0.06, y + 0.035, 0.04))
    return ";".join(items)


def écrit(dossier, nom, premiers, autres):
    chemin = os.path.join(dossier, nom.replace(".ivr", ".sheet"))
    with open(chemin, "w", encoding="utf-8") as f:
        f.write("# %s, the lattice of the products of %s below 100 that the multiplication\n" % (nom, premiers))
        f.write("# trainer shows; written by tools/ivrosa_treillis.py: edit it there.\n")
        f.write("sheet %d %d\n" % (LARGEUR, HAUTEUR))
        f.write("cut 0 0 %d %d\n" % (LARGEUR, HAUTEUR))
        f.write('draw scene back=#ffffff items="%s"\n' % scène(autres))


if __name__ == "__main__":
    dossier = sys.argv[1]
    écrit(dossier, "treillis1.ivr", "2, 3 and 5", [5])
    écrit(dossier, "treillis2.ivr", "2, 3, 5 and 7", [5, 7])
