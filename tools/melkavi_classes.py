#!/usr/bin/python3
"""Writing-time cross-check of the word classes written by hand for the
spelling course's games (not run by CI): each class of melkavi_tri.txt and
melkavi_natures.txt against the analyses of grammalecte's French lexicon
(python3-grammalecte, installed when missing). Prints the words whose class
the lexicon does not give; an author decides, since the lexicon lacks some
words and a class may be right in the module's sense only.

Usage: tools/melkavi_classes.py
"""
import subprocess
import sys

from melkavi_tables import table

try:
    import grammalecte
except ImportError:
    subprocess.run(['apt-get', 'install', '-y', '--no-install-recommends', 'python3-grammalecte'], check=True,
                   stdout=subprocess.DEVNULL)
    import grammalecte

# The marks of grammalecte's analyses each class needs, any one of them.
TRI = {'nm': (':N:m', ':N:e', ':N:A:m', ':N:A:e'), 'nf': (':N:f', ':N:e', ':N:A:f', ':N:A:e'),
       'v': (':Y',), 'adj': (':A',), 'adv': (':W',)}
NATURES = {'0': TRI['adj'], '1': TRI['adv'], '2': (':N',), '3': TRI['v']}
# A word of two classes: a noun also an adjective or a verb's form, and so on.
GROUPES = (':N', ':A', ':V', ':W')


def analyses(correcteur, mot):
    return ' '.join(correcteur.getMorph(mot))


def main():
    correcteur = grammalecte.GrammarChecker('fr').getSpellChecker()
    doutes = []
    for nom, marques in (('melkavi_tri.txt', TRI), ('melkavi_natures.txt', NATURES)):
        for mot, classe in table(nom).items():
            a = analyses(correcteur, mot)
            if not a:
                doutes.append('%s: %s unknown to the lexicon' % (nom, mot))
            elif classe == '8':
                if sum(g in a for g in GROUPES) < 2:
                    doutes.append('%s: %s given two classes, the lexicon has %s' % (nom, mot, a))
            elif not any(m in a for m in marques.get(classe, ())):
                doutes.append('%s: %s given %s, the lexicon has %s' % (nom, mot, classe, a))
    print('\n'.join(doutes) or 'every class confirmed')
    sys.exit(1 if doutes else 0)


if __name__ == '__main__':
    main()
