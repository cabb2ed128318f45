#pragma once
// The rules of the table exercise's panel apart from its form: the size
// read from its lists, the numbering of the cells, the checks of "Tableau
// OK" and of "Terminé".
#include <QString>
#include <QStringList>

#include <cstdint>

namespace revision {

inline constexpr int kMinDimensionTA = 2;
inline constexpr int kMaxDimensionTA = 6;

// The number a size list's text begins with, rounded to the nearest whole
// number, halves to the even one; 0 when the text begins with no number.
int LitDimensionTA(const QString& texte);

// Cells are numbered column by column from 0: cell k lies in column
// k / rows and row k % rows.
inline int NuméroCaseTA(int colonne, int rangée, int nbLignes) { return colonne * nbLignes + rangée; }

// "Tableau OK": the message of the first empty name or cell (columns, then
// rows, then cells), or nothing. A blank counts as content.
QString RefusTableauTA(const QStringList& colonnes, const QStringList& rangées, const QStringList& cellules);

// What "Terminé" looks at in the type data.
struct ChoixTA {
  int16_t type = 0;              // 0 to 4
  bool toutesCases = true;       // type 2: "Toutes les cases" ticked
  bool exactes = true;           // type 3: "Réponses à la lettre près" ticked
  int questions = 0, réponses = 0;   // type 0: the two lists' lengths
  int choisies = 0;              // types 2 and 4: the cells chosen
  QStringList abréviations{};    // type 3 unticked
};
// "Terminé": the refusal, or the lead sentence of the instruction (empty
// for the types that have none).
struct TerminéTA {
  QString refus, tête;
  bool accepté() const { return refus.isEmpty(); }
};
TerminéTA VérifieTerminéTA(const ChoixTA& c);

} // namespace revision
