"""The hand-written lists of the spelling course's block generators: one
word a line, a tab, its value; "#" opens a comment line."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def table(nom):
    """The words of tools/<nom> with their values, as texts."""
    valeurs = {}
    with open(os.path.join(HERE, nom), encoding='utf-8') as f:
        for ligne in f:
            ligne = ligne.rstrip('\n')
            if ligne and not ligne.startswith('#'):
                mot, _, valeur = ligne.partition('\t')
                valeurs[mot] = valeur
    return valeurs
