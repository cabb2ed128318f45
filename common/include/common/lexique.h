#pragma once
// The spelling course's lexicon, "lexique1.mlk" to "lexique4.mlk" in the
// install folder, which the course, the revision builder, the duels and the
// text reconstitution read. A first line that nobody reads, then entries of
// four lines:
//
//   $maison
//   12/                          the module where the word is studied
//   £maison : bâtiment où l'on habite.
//   #Notre maison a un grand jardin.
//
// The file of a word goes by its first character.
#include <QHash>
#include <QString>
#include <QStringList>

namespace common::lexique {

// "lexique1.mlk" ... "lexique4.mlk" by the first character: "a"-"c", "â",
// "ç" give 1; "d"-"i", "é", "ê", "î" 2; "j"-"p", "ô" 3; "q"-"z" 4. Any other
// first character keeps `précédent` (the file of the word before it).
int numéroFichier(const QString& mot, int précédent = 1);
QString nomFichier(int numéro);

struct Entrée {
  QString mot;
  QString module;       // the second line, "12/"
  QString définition;   // the third line without its "£": "maison : bâtiment ..."
  QString exemple;      // the fourth line without its "#"
};

// Every entry of one lexicon file, in file order. A missing file throws
// platform::FileError; a last entry cut short is left out.
QList<Entrée> litFichier(const QString& chemin);

// The entries of the words, each file read once: a word that no file holds
// is missing from the answer.
QHash<QString, Entrée> cherche(const QStringList& mots, const QString& dossier = {});

// The definition proper: what follows the first ":" of a definition line,
// the whole line when it holds none.
QString définitionSeule(const QString& définition);

} // namespace common::lexique
