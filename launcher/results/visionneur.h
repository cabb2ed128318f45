#pragma once
// The reading of pupils' results files, apart from any window: the pupil's
// header and list of exercises begun, the walk over every section, the key
// dispatch, and the isolation of one section. The forms show what it
// leaves in its working state.
#include "results/decoders/registre.h"
#include "results/travail.h"

#include <QString>
#include <QStringList>

namespace vantelo::resultats {

// The line that opens every section of a results file.
inline const QString kMarqueSection = QStringLiteral("RESULT£");

// The results file of a pupil in a folder, or at the root of a drive
// ("a:", the floppy).
QString FichierÉlève(const QString& dossier, const QString& nom);

// The items of a results file, one a line as the suite's files are read
// (a comma also ends an item). Throws platform::FileError.
QStringList LignesDuFichier(const QString& fichier);

class Visionneur {
public:
  explicit Visionneur(const RegistreDécodeurs& registre = RegistreDécodeurs::suite());

  TravailRésultats travail;

  // Decodes one section with the decoder of its key: its block goes to the
  // end of TexteElève and into BlocEx. False when the key has no decoder,
  // which leaves everything as it was. An item that its decoder cannot
  // read gets the block and summary of an unreadable section instead. A
  // data file that the decoder needs and does not find throws
  // platform::FileError (NotFound).
  bool AnalyseSection(const QString& élève, const QString& clé, const QString& donnée);

  // A pupil chosen: a fresh working state, the header with the date of
  // the pupil's last work, and the list of the exercises begun, which open
  // TexteElève. Throws platform::FileError when the file is missing.
  void CommenceÉlève(const QString& nom, const QString& fichier);

  enum class Lecture {
    Lue,       // every section decoded
    Vide,      // the file holds nothing at all
    Coupée,    // the file ends inside a section; what comes before is decoded
  };
  // Decodes every section of the pupil's file into TexteElève, which also
  // becomes TexteComplet. Throws platform::FileError when the file, or a
  // data file that a decoder needs, is missing.
  Lecture LitRésultatsElève(const QString& nom, const QString& fichier);

  // Decodes again the first section listed under a display word; the text
  // to show is then IsolementÀAfficher(). A word found nowhere decodes
  // nothing. Throws platform::FileError as the walk does.
  void IsoleExercice(const QString& fichier, const QString& mot);
  QString IsolementÀAfficher() const;

  // Records a section that cannot be decoded (its item cannot be read, or
  // the file ends before it): a title, a summary and a block that say so.
  void SectionIllisible(const QString& clé);

private:
  const RegistreDécodeurs& registre_;
};

} // namespace vantelo::resultats
