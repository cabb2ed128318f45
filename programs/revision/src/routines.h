#pragma once
// The plain routines that every form of the revision builder calls: words and
// tokens of a text, the score caption, the revision file and the class list.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace revision {

// Appends the words of the text to mots after index n and raises n; the text
// is left trimmed. A word is a run of digits, ASCII letters, "-", "#", "%"
// and the small accented letters of French.
void ExtraitMots(QString& texte, QStringList& mots, int16_t& n);

// Cuts a sentence after each separator (' . blank , : ; ? !) into tokens 1 to
// n, each a word with the separator that ends it (a blank right before a
// colon travels with it as " :"); a separator right after another adds
// nothing, and what follows the last separator makes no token. Positions
// gets each token's 1-based start.
void DécoupePhrAvecPonc(const QString& texte, QStringList& mots, int16_t& n);
// The same walk, the word and its separator as two tokens, both at the
// word's start.
void DécoupePhrPoncSép(const QString& texte, QStringList& mots, int16_t& n);

// A sentence of the word-class exercises as the pupil's player shows it: a
// sentence that does not end with ".", "?" or "!" gets a full stop, so
// that its last word makes a token.
QString PhraseComplète(const QString& phrase);
// Its tokens 1 to n (DécoupePhrAvecPonc), index 0 unused.
QStringList JetonsDeLaPhrase(const QString& phrase);

QString EnlèveRetours(const QString& texte);
// The text without its leading and trailing blanks (blanks only: a no-break
// blank stays).
QString SansBlancs(const QString& texte);
// How many blanks the text begins with.
int BlancsEnTête(const QString& texte);

// LibelléScore: the pupil's name, "Exercice :" and the exercise's counts,
// "Révision :" and the revision's, on three lines.
void TexteScore();

// Parties and NbParties from the class folder's file RévEnCours + ".rvt" (or
// the merged revision built in memory). Nothing for an empty RévEnCours.
// Throws platform::FileError for a missing file (a name that is no plain
// file name counts as one), a first line that is no number, or fewer lines
// than it announces.
void ChargeRévision();
// The exercise lines of a revision file of the class. Throws as above.
QStringList LitRévision(const QString& nom);

// Every line of a text file, without their ends. Throws platform::FileError.
QStringList LitLignes(const QString& chemin);

// Classes and NbClasses: the folders of RacineRésultats, in listing order.
void ChercheClasses();

// The accents of the small letters folded ("é" to "e", "ç" to "c", ...),
// as words of the bounds exercises compare; capitals, digits and signs stay.
QString SansAccents(const QString& mot);

} // namespace revision
