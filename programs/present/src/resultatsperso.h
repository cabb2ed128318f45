#pragma once
// The pupil's record of teacher-made work "<pupil>.prr" (one line an
// exercise played, each field closed by "£": date, name, "Terminé" or
// "Inachevé", then the counts), and the teacher's results document of a
// pupil: the supplied series from the VAZIRUV item, the teacher-made
// exercises from that record.
#include <QString>
#include <QStringList>

#include <optional>

namespace present {

struct Module;

inline const QString kExtensionRésultPerso = QStringLiteral(".prr");
inline const QString kTerminé = QStringLiteral("Terminé");

// The fields of a line: each "£" closes one; text after the last is dropped.
QStringList champsPerso(const QString& ligne);

// The lines of the pupil's record; empty when the pupil has none.
QStringList lignesPerso(const QString& dossierClasse, const QString& élève);

// The record's line for the player's results line (its labels dropped):
// date, name, status, then right answers, sentences, helps, letters typed
// and letters to find; or, stopped, sentences done, sentences and right
// answers.
QString LignePrr(const QString& ligneRésultPerso);

// Adds the results line of an exercise played to the pupil's record, under
// its lock. Throws platform::FileError.
void ajouteLignePerso(const QString& dossierClasse, const QString& élève, const QString& ligne);

// True when the most recent line of the exercise `nom` (its name field,
// compared whole) says it was finished.
bool exerciceTerminé(const QStringList& lignes, const QString& nom);

// The supplied-series part of the document for a VAZIRUV item, from the
// series titles of the catalogue; nullopt for an item cut short, a title
// longer than 30 characters or a catalogue that cannot be read.
std::optional<QString> DocExFournis(const QString& item);
// The teacher-made part for the record's lines; nullopt for a finished
// line whose count of sentences is 0.
std::optional<QString> DocExCréés(const QStringList& lignes);

// The whole document of a pupil, dated `date`: its heading, then the parts
// that can be built. Each part that cannot is said in a box.
QString DocumentÉlève(const QString& dossierClasse, const QString& élève, const QString& date);

// The class's pupils, from its "*.res" files, then those with a "*.prr"
// file only, in lower case; none when the class holds no "*.res" file.
QStringList ÉlèvesAvecRésultats(const QString& dossierClasse);

// Resets the pupil's VAZIRUV item to "not done" and deletes the record of
// teacher-made work, and resets the item in memory when the pupil is the
// one signed in, so that no later save writes the old one back. False,
// with nothing deleted, when the results file cannot be rewritten.
bool SupprimeRésultats(const QString& dossierClasse, const QString& élève, Module& m);

} // namespace present
