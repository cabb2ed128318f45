#pragma once
// The teacher's deletions of pupils' work: the oldest sheets of one pupil,
// and the work files (<pupil>.rrp, <pupil>.rex) of all or some pupils of
// the class. The results file, the statistics and the revisions stay.
#include <QList>
#include <QString>
#include <QStringList>

namespace revision {

// The pupils of the class folder who have work sheets, in listing order.
QStringList ElèvesAvecRésultats();

// Deletes the k oldest sheets of the pupil's file when the selection over
// its entries (oldest first) is the k first ones, after the teacher's Yes;
// "Sélectionnez bien les plus anciens résultats." for any other selection.
// True when the file was rewritten.
bool SupprimeAnciensRésultats(const QString& fichierRrp, const QList<bool>& sélection);

// The warning of the frame "Effacer des résultats ...".
QString AvertissementEffacement();
// After the question naming the class, the work files of every pupil of the
// list; "Résultats détruits.". False on No.
bool EffaceTousLesRésultats(const QStringList& élèves);
// The work files of the selected pupils after the confirmation, each pupil
// whose sheets went told by name + " détruit". False when nothing was
// selected or the teacher answered No.
bool EffaceRésultatsChoisis(const QStringList& élèves, const QList<bool>& sélection);

} // namespace revision
