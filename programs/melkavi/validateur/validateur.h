#pragma once
// The content validator of the spelling course: the files it ships, as the
// build puts them into the suite folder, against what their readers trust.
// The tests run it over the suite folder and over broken copies of it; the
// benchmarks time it, since every build runs it.
#include <QString>
#include <QStringList>

#include <map>
#include <set>

namespace melkavi::validateur {

// The modules that revise the modules of their group (their words, no text).
bool estRévision(int module);

// The two ways the course cuts a text into tokens. Each token ends at a
// separator, which it keeps (a full stop and a comma gain a blank); a
// separator right after another is dropped, and what follows the last
// separator makes no token.
enum class Découpe {
  // The recapitulation: apostrophe, full stop, blank, comma, colon,
  // semicolon, question and exclamation marks.
  Récapitulation,
  // The sentence games: the hyphen too, and a blank before a colon ends
  // its word as " :" (the colon dropped), so a sentence re-forms from
  // labels set side by side.
  Jeux,
};
QStringList découpePh(const QString& texte, Découpe façon = Découpe::Récapitulation);
// The word a token of the sentence games stands for, as a click judges it:
// its blanks and one ending ",", ".", ";", "?", "!" or "-" dropped (an
// apostrophe, a colon stay).
QString motDuJeton(const QString& jeton);

// What the rules of the whole course read of its files.
struct Relevé {
  struct Module {
    int16_t fichier = 0;                   // the module file that holds its section
    QStringList mots;                      // its words
    std::map<QString, int> étiquettes;     // its isolated exercises' label lines, by code
  };
  struct Entrée {
    int fichier = 0;   // 1 to 4
    int module = 0;    // where the word is studied
  };
  std::map<int, Module> modules;
  std::map<QString, Entrée> lexique;
  QString premiers[4], derniers[4];    // each lexicon file's first and last headwords
  std::set<qsizetype> longueurs[4];    // the lengths of each file's headwords
};

// The faults of the course as a whole, one line each: its 131 sections,
// the isolated exercises' modules that the MELKAVIISOL item counts, the
// lexicon's size, lengths and boundary words, the duel's fallback words.
QStringList défautsDuCours(const Relevé& relevé);
// What the rules of the whole course read of the files of `dossier`.
Relevé relève(const QString& dossier);

// Every fault of the files of `dossier`, one line each ("module 12: ..."),
// empty when they are sound. The blocks of the letter and word forms are
// checked (blocs.h); the other kinds' come with their forms.
QStringList défauts(const QString& dossier);
// The texts a pupil reads in those blocks (difficulties, hints).
QStringList textesDesBlocs(const QString& dossier);

} // namespace melkavi::validateur
