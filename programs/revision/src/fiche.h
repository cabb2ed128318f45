#pragma once
// The pupil's work sheet FicheTravail: segments of one print code character
// ("1" heading to "6" exercise title), a text and "£"; its first pieces, and
// its printing. And the printing of a plain text of lines (the class
// statistics of one exercise type).
#include <QColor>
#include <QFont>
#include <QString>

namespace revision {

// What a segment's code sets, on screen and on paper; other codes keep the
// style in force.
struct StyleFiche {
  const char* police;
  double taille;
  bool gras, italique, souligné;
  int longueur;   // the piece length of a paragraph too wide for the page
  QColor couleur; // on screen
  QFont font() const;
};
// The style of the code "1" to "6"; nullptr for any other character.
const StyleFiche* styleDuCode(QChar code);

// "1    " + name + "  -  " + today's short date + "£".
QString PièceEnTête(const QString& nomElv);
// The run of "-" under the revision line: 100 × RapportX, halves to the even.
QString LigneTirets();
// A separator's text: dashes only. Wider than the page or the box, it shows
// as one line of the dashes that a line holds, the others dropped.
bool EstSéparateur(const QString& texte);
// "2  ZARURORA : " + name + "£", the score place of fifteen "X" + "£", and the
// dash line + "£".
QString LigneRévision(const QString& nom);

// Prints the work sheet as one document, each segment in its code's style,
// a paragraph wider than the page cut at its last break character within its
// code's piece length (at the piece length when it has none; a separator
// prints as one line of the piece length), then
// "Impression en cours ...". The X left of the score place become blanks in
// the caller's text. A document that fails is abandoned, never left open.
void ImprimeFiche(QString& fiche);
// The score table as the teacher edited it, in Courier New 14, each line
// after two blanks, a line wider than the page cut within 50 characters at
// its last break character; then "Impression en cours ...".
void ImprimeTableau(const QString& tableau);
// The break characters of the statistics' printing, and those of a
// revision's, which also breaks after the other punctuation marks.
inline constexpr char kCoupuresStatistiques[] = " .-,";
inline constexpr char kCoupuresRévision[] = " .-,!?;:";
// After "N'oubliez pas de brancher votre imprimante.", prints the lines
// (each ended by a carriage return) in Courier New 10, a line of 90
// characters or more in pieces cut after the last break character of each
// 90, then "Impression en cours...".
void ImprimeLignes(const QString& lignes, const char* coupures = kCoupuresStatistiques);

} // namespace revision
