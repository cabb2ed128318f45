#pragma once
// One program's results for the pupils: every results file of a class for
// the teacher, with the class profile (one line per pupil), or the
// signed-in pupil's own file.
#include "results/visionneur.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vantelo::resultats {

// The heading of a program's results on the given day.
QString EnTêteExercice(const QString& clé, const QString& date, const QString& finLigne);

enum class IssueClasse {
  Texte,       // TexteElève holds the heading and the pupils' results
  Personne,    // no pupil's file holds the key
};
// The teacher's walk over the results files of a class folder, in the
// order given: every pupil whose file holds the key (on any line) gets a
// title line and the decoded block of the line after the key, in
// TexteElève; BilansElève becomes the heading and one line per pupil. A
// file removed since the folder was listed is left out.
IssueClasse RésultatsDeClasse(Visionneur& v, const QString& dossier, const QStringList& fichiers,
                              const QString& clé, const QString& date);

// The pupil's own walk. The text to show when the key is found: the
// heading, the pupil's title line and, when the key has a decoder, its
// block, else what the text box held (`texteAffiché`). Nothing when the
// file does not hold the key. Throws platform::FileError when the file is
// missing, or when a decoder misses its data file.
std::optional<QString> RésultatsDeLÉlève(Visionneur& v, const QString& fichier, const QString& nom,
                                         const QString& clé, const QString& date,
                                         const QString& texteAffiché);

} // namespace vantelo::resultats
