#pragma once
// The rules of the exercise editor apart from its form: the clean-ups of a
// text, the checks that every entry of a panel goes through, and what each
// kind makes of the teacher's text and selections before its line is
// written by the line module (lignes.h). Positions are counted on the text
// as it will be stored, where a line break of a box is two blanks.
#include "lignes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace revision {

// Every carriage return and line feed a blank: the text keeps its length,
// and a stored line holds no line break.
QString RemplaceRetours(const QString& texte);
// Each line feed a blank, each carriage return dropped: a line break of a
// box becomes one blank.
QString AplatitTexte(const QString& texte);

// The longest text an exercise may hold (the players' text boxes).
inline constexpr int kLongueurMaxTexte = 32767;
// The field separator of the lines, which no entry may hold.
bool EstSéparateur(QChar c);
// What refuses a panel's text at validation, or the empty text: "£" (pasted
// text does not pass through the key filter) and a text too long.
QString RefusDuTexte(const QString& texte);

// A mouse selection of a text box: its text and its start, counted from 0.
struct SélectionTexte {
  QString texte;
  int début = 0;
};
// The part of the selection after its leading blanks, without its trailing
// ones, with its place: the start plus the leading blanks.
struct MotChoisi {
  QString mot;
  int position = 0;
};
MotChoisi MotDeLaSélection(const SélectionTexte& s);

// Kind 2: the group of a selection, less one final ".", ",", ";", "?" or
// "!", at its 0-based position.
MotChoisi GroupeDeLaSélection(const SélectionTexte& s);
// The functions offered, as listed.
QStringList FonctionsGM();

// Kind 3: the words of the text as the pupil's player cuts them (its
// tokens, each shown without its blanks), so that a rank means the same
// word on both sides.
QStringList MotsDuTexteNM(const QString& texte);
// The word classes offered, as listed.
QStringList NaturesNM();

// Kind 4: the stems before each series of three points, or the refusal of
// the text (its box: text, title).
struct SériesTER {
  QStringList radicaux;
  QString refus, titre;
  bool accepté() const { return refus.isEmpty(); }
};
SériesTER ChercheSériesTER(const QString& texte);
// The text as the pupil will rebuild it: each series its ending, nothing
// for "RIEN".
QString TexteReconstitué(const LigneExercice4& l);

// Kind 6: a candidate is an occurrence of a possible answer at its 1-based
// position; occurrences of several answers at one place give one
// candidate, the longest answer (the earlier one at equal length).
struct CandidatQCM {
  int position = 0;
  QString mot;
};
QList<CandidatQCM> ChercheMotsQCM(const QString& texte, const QStringList& réponses);
// Each accepted word's characters become "*", in place.
QString TexteMasqué(const QString& texte, const QList<CandidatQCM>& acceptés);

// Kind 7: the chosen words sorted by position, a word that starts with an
// apostrophe losing it (its position one further).
QList<LigneExercice7::Mot> MotsRangésOU(QList<LigneExercice7::Mot> mots);

// Kind 1: words in French alphabetical order (a letter's accents and its
// capital after the letter itself); numbers by the value of their text,
// each written without blanks and with a "0" before a value below 1.
QStringList RangeMots(QStringList mots);
QStringList RangeNombres(const QStringList& entrées, bool croissant);

// Kind 8: a word as the bounds player compares it: in small letters, the
// accents of the small letters folded; words then compare by character
// codes.
QString MotSansAccents(const QString& mot);

} // namespace revision
