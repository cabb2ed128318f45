#!/usr/bin/env python3
"""Writes the conjugation program's data files from the short authored lists.

  verbes.txt   the 200 verbs (infinitive, "être" when the passé composé takes it)
  series.txt   the series: a header "@<TENSE> <n> <title>", rule lines "= ...",
               then one sentence a line, "<verb> <person 1-6> <sentence with _>"
               where "_" stands for the conjugated verb

It asks Debian's verbiste (french-conjugator) for every form and writes, in
programs/present/data/: verbconj.pre (six forms of each verb in five tenses),
systeme.pre (the series catalogue), datatout.pre (each sentence line with its
answer letters and the code of each letter, proposed by the rules below) and
ostrevi.pre (the find-the-tense sentences, drawn from the same sentences).
The output is committed; the build needs only it.

    python3 tools/conjugaison/genere.py
"""
import functools
import os
import subprocess
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
DONNÉES = os.path.join(ICI, '..', '..', 'programs', 'present', 'data')

TEMPS = ['PRESENT', 'FUTUR', 'IMPARFAIT', 'PASSE COMPOSE', 'PASSE SIMPLE']
PLACES = {'PRESENT': 30, 'FUTUR': 15, 'IMPARFAIT': 15, 'PASSE COMPOSE': 20, 'PASSE SIMPLE': 20}
VERBISTE = {'PRESENT': 'present', 'FUTUR': 'future', 'IMPARFAIT': 'imperfect', 'PASSE SIMPLE': 'past'}
# The find-the-tense game's tense letters.
LETTRES = {'PRESENT': 'A', 'FUTUR': 'B', 'PASSE COMPOSE': 'C', 'PASSE SIMPLE': 'D', 'IMPARFAIT': 'E'}


@functools.lru_cache(maxsize=None)
def conjugue(verbe, pronoms):
    """{verbiste tense: [forms]} of the indicative, and the past participle."""
    args = ['french-conjugator']
    if pronoms:
        args.append('--pronouns')
    sortie = subprocess.run(args, input=verbe + '\n', capture_output=True, text=True, check=True).stdout
    temps, courant = {}, None
    for ligne in sortie.splitlines():
        if ligne.startswith('- '):
            courant = ligne[2:].rstrip(':')
            temps[courant] = []
        elif ligne and ligne != '-' and courant:
            # Of two spellings ("paie, paye"), the first: no line holds a comma.
            temps[courant].append(ligne.split(', ')[0])
    if 'indicative present' not in temps:
        sys.exit('verbiste ne connaît pas le verbe « %s »' % verbe)
    return temps


def lit_verbes():
    verbes = []
    for ligne in open(os.path.join(ICI, 'verbes.txt'), encoding='utf-8'):
        ligne = ligne.strip()
        if ligne and not ligne.startswith('#'):
            mots = ligne.split()
            verbes.append((mots[0], len(mots) > 1 and mots[1] == 'être'))
    return verbes


def participe(verbe):
    return conjugue(verbe, False)['participle past'][0]


def formes(verbe, temps, être):
    """The six forms, with their pronouns, as the program shows them."""
    if temps != 'PASSE COMPOSE':
        return conjugue(verbe, True)['indicative ' + VERBISTE[temps]]
    aux = conjugue('être' if être else 'avoir', True)['indicative present']
    p = participe(verbe)
    return ['%s %s' % (aux[i], p + ('s' if être and i >= 3 else '')) for i in range(6)]


def forme_seule(verbe, temps, personne, être):
    """The form without its pronoun."""
    if temps != 'PASSE COMPOSE':
        return conjugue(verbe, False)['indicative ' + VERBISTE[temps]][personne - 1]
    aux = conjugue('être' if être else 'avoir', False)['indicative present'][personne - 1]
    return '%s %s' % (aux, participe(verbe) + ('s' if être and personne >= 4 else ''))


def radical(verbe):
    for fin in ('oir', 'er', 'ir', 're'):
        if verbe.endswith(fin):
            return verbe[:-len(fin)]
    return verbe


def coupe(verbe, temps, forme):
    """The letters shown before the answer box, and the answer: the form less
    what it shares with the verb's stem, one letter at least; a verb that
    doubles its consonant (appeler, jeter) shows the stem without it."""
    if temps == 'PASSE COMPOSE':
        return '', forme
    r = radical(verbe)
    if verbe.endswith(('eler', 'eter')):
        r = r[:-1]
    n = 0
    while n < min(len(r), len(forme) - 1) and r[n] == forme[n]:
        n += 1
    return forme[:n], forme[n:]


def groupe(verbe):
    if verbe.endswith('er') and verbe != 'aller':
        return 1
    if verbe.endswith('ir') and verbe in GROUPE2:
        return 2
    return 3


GROUPE2 = {'finir', 'choisir', 'grandir', 'grossir', 'maigrir', 'rougir', 'bâtir', 'remplir', 'réussir',
           'réfléchir', 'obéir', 'punir', 'applaudir', 'salir', 'guérir', 'agir', 'ralentir', 'nourrir',
           'fleurir', 'vieillir'}


def codes(verbe, temps, personne, réponse, être):
    """The code of each letter position, and of the position after the answer.

    The first letter answers Enter with "nothing written yet"; the position
    after the answer says the word is complete; the letters between get the
    help of the tense: a reminder of the tense, of the ending of the person,
    or of how the participle ends."""
    n = len(réponse)
    liste = []
    for i, lettre in enumerate(réponse):
        dernière = i == n - 1
        if temps == 'PASSE COMPOSE':
            blanc = réponse.index(' ')
            if i == 0:
                code = '597' if être else '593'
            elif i < blanc:
                code = '084' if être else '080'
            elif i == blanc:
                code = '081'
            elif i == blanc + 1:
                code = '595' if être else '594'
            elif dernière and lettre in 'itsu':
                code = {'i': '085', 't': '086', 's': '087', 'u': '088'}[lettre]
            else:
                code = '083'
        elif temps == 'PRESENT':
            code = code_présent(verbe, personne, réponse, i)
        elif temps == 'FUTUR':
            if personne == 1 and dernière and lettre == 'i' and i > 0:
                code = '575'
            else:
                code = '573' if i == 0 else '577'
        elif temps == 'IMPARFAIT':
            fin = len(réponse) - (4 if personne == 4 else 3 if personne == 5 else 0)
            if personne in (4, 5) and i == fin and lettre == 'i':
                code = '586' if verbe.endswith('ier') else '587'
            elif lettre == 'a' and réponse[i:i + 2] == 'ai':
                code = '582'
            else:
                code = '527' if i == 0 else '583'
        else:
            code = '605' if i == 0 else '606'
        liste.append(code)
    liste.append('000')
    return liste


def code_présent(verbe, personne, réponse, i):
    """The help of a letter of the present, by person, group and place."""
    n = len(réponse)
    lettre = réponse[i]
    dernière = i == n - 1
    g = groupe(verbe)
    indre = verbe.endswith('indre')
    if dernière and personne == 3:
        if lettre == 'e' and g == 1:
            return '510'
        if lettre == 'd':
            return '521'
        if lettre == 't':
            return '523' if indre else '516' if g == 2 else '517'
    if dernière and personne in (1, 2):
        if lettre == 's' and indre:
            return '559'
        if lettre == 'x':
            return '565' if personne == 1 else '507'
        if lettre == 's' and personne == 2:
            return '507'
        if lettre == 's':
            return '564' if g == 2 else '561'
        if lettre == 'e' and personne == 1 and g == 1:
            return '554'
    if lettre == 'd' and i == n - 2 and personne in (1, 2) and réponse.endswith('ds'):
        return '558'
    if personne == 4 and réponse.endswith('ons') and i == n - 3 and i > 0:
        return '528'
    if personne == 5 and réponse.endswith('ez') and i == n - 2:
        return '530'
    if personne == 6 and réponse.endswith('ent') and i == n - 3:
        return '501' if i == 0 else '555'
    return '527' if i == 0 else '512'


def lit_séries():
    séries, courante = [], None
    for numéro, ligne in enumerate(open(os.path.join(ICI, 'series.txt'), encoding='utf-8'), 1):
        ligne = ligne.rstrip('\n')
        if not ligne.strip() or ligne.startswith('#'):
            continue
        if ligne.startswith('@'):
            tête, titre = ligne[1:].split(' | ')
            if ',' in titre or len(titre) > 30:
                sys.exit('series.txt, ligne %d : un titre a 30 caractères au plus, sans virgule' % numéro)
            temps, n = tête.rsplit(' ', 1)
            courante = {'temps': temps, 'n': int(n), 'titre': titre, 'règles': [], 'phrases': []}
            séries.append(courante)
        elif ligne.startswith('= '):
            courante['règles'].append(ligne[2:])
        else:
            verbe, personne, phrase = ligne.split(' ', 2)
            if phrase.count('_') != 1:
                sys.exit('series.txt, ligne %d : un seul « _ » par phrase' % numéro)
            courante['phrases'].append((verbe, int(personne), phrase))
    return séries


def main():
    verbes = lit_verbes()
    être = {v: e for v, e in verbes}
    séries = lit_séries()
    sortie = lambda nom: open(os.path.join(DONNÉES, nom), 'w', encoding='utf-8', newline='\r\n')

    with sortie('verbconj.pre') as f:
        for temps in TEMPS:
            f.write(temps + '\n')
            for v, e in verbes:
                f.write(v + '\n')
                for forme in formes(v, temps, e):
                    f.write(forme + '\n')

    with sortie('systeme.pre') as f:
        f.write('Catalogue des séries de Dozozor\nUne ligne par titre\n')
        for temps in TEMPS:
            liste = sorted((s for s in séries if s['temps'] == temps), key=lambda s: s['n'])
            if [s['n'] for s in liste] != list(range(1, len(liste) + 1)) or len(liste) > PLACES[temps]:
                sys.exit('les séries de %s ne se suivent pas depuis 1' % temps)
            f.write('%s\n %d \n' % (temps, len(liste)))
            for s in liste:
                f.write(s['titre'] + '\n')

    ostrevi = {}
    with sortie('datatout.pre') as f:
        for s in séries:
            temps = s['temps']
            f.write('%s%d\n %d \n' % (temps, s['n'], len(s['règles'])))
            for r in s['règles']:
                f.write(r + '\n')
            f.write(' %d \n' % len(s['phrases']))
            for verbe, personne, phrase in s['phrases']:
                if verbe not in être:
                    sys.exit('« %s » n\'est pas dans verbes.txt' % verbe)
                forme = forme_seule(verbe, temps, personne, être[verbe])
                début, réponse = coupe(verbe, temps, forme)
                liste = codes(verbe, temps, personne, réponse, être[verbe])
                compte = ('%02d' if temps == 'PASSE COMPOSE' else '%d') % len(liste)
                # The letters after "$" give the box its width.
                trou = début + '$' + réponse.replace(' ', '-')
                f.write('%s/%s/%s/%s/\n' % (verbe, phrase.replace('_', trou), réponse, compte + ''.join(liste)))
                # A form another tense shares (il finit) cannot tell its tense.
                autres = {forme_seule(verbe, t, personne, être[verbe]) for t in TEMPS if t != temps}
                # After an elision ("J'_") the game cannot cut the verb out.
                if forme not in autres and phrase.split('_')[0][-1:] in ('', ' '):
                    ostrevi.setdefault(LETTRES[temps], []).append((verbe, phrase, forme, groupe(verbe)))

    # The find-the-tense sentences: for each tense, the verbs of the 1st
    # group and être and avoir are easy, the 2nd group medium, the 3rd hard.
    déjà = {}
    with sortie('ostrevi.pre') as f:
        for lettre in 'ABCDE':
            for niveau, groupes in (('A', {1}), ('B', {2}), ('C', {3})):
                if lettre == 'D' and niveau == 'A':
                    continue
                toutes = ostrevi.get(lettre, [])
                prises = déjà.setdefault(lettre, set())
                voulues = [i for i, p in enumerate(toutes) if i not in prises and
                           (p[3] in groupes or (niveau == 'A' and p[0] in ('être', 'avoir')))]
                # A level its verbs cannot fill takes the tense's other sentences.
                voulues += [i for i in range(len(toutes)) if i not in prises and i not in voulues]
                choisies = [toutes[i] for i in voulues[:20]]
                prises.update(voulues[:20])
                for verbe, phrase, forme, _ in choisies:
                    avant, après = phrase.split('_')
                    blanc = ' ' if après[:1] == ' ' else ''
                    f.write('%s%s%s/%s$ %s#%s%s\n' % (lettre, niveau, verbe, avant, après.lstrip(' '), forme, blanc))


if __name__ == '__main__':
    main()
