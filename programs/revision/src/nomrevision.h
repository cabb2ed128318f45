#pragma once
// The one check of every revision name the teacher types: the name becomes
// the file "<name>.rvt" of the class folder and a field of the pupils' work
// sheets and resume records, where "£", "/" and the no-break space separate
// fields and names.
#include <QString>
#include <QStringList>

namespace revision {

struct NomProposé {
  QString nom;    // trimmed, the no-break spaces turned into blanks
  QString refus;  // the box's text when the name cannot be used; empty otherwise
  bool accepté() const { return refus.isEmpty(); }
};

// A character that no revision name may hold: a control character, a path
// or field separator, a character a file name cannot hold.
bool CaractèreDeNomRefusé(QChar c);

// The name typed, checked against the names of the class's revisions
// (letter case aside: the files are found whatever their case).
NomProposé NomDeRévision(const QString& saisie, const QStringList& nomsDeLaClasse);

} // namespace revision
