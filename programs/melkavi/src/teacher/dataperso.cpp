/*
 * Stores exercises in a text file of a class folder and reads them back, each record opened by a
 * "$£" title line. Writing turns a record into lines, encodes them as cp1252 and appends them
 * under a lock. Reading scans for the title mark, then hands the open file to litSuite, which
 * carries on just after the title and gives nullopt for a damaged record.
 */
#include "dataperso.h"

#include "platform/files.h"
#include "platform/path.h"
#include "platform/textcodec.h"

#include <QFile>

namespace melkavi {
namespace {

using platform::TextFile;

const QString kDébut = QStringLiteral("$£");
const QString kSéparateur = QString(20, u'-');

// The record that starts after its title line.
std::optional<ExercicePerso> litSuite(TextFile& f, const QString& titre) {
  try {
    ExercicePerso ex;
    ex.titre = titre;
    ex.masque = f.readItem();
    const int n = f.readInteger();
    // Checked before the count drives the loops, so a damaged number cannot start a long read; 0
    // or 21 rejects the record.
    if (n < 1 || n > kMaxMotsPerso)
      return std::nullopt;
    for (int i = 0; i < n; ++i)
      ex.mots.append({f.readItem(), {}, {}});
    for (MotPerso& m : ex.mots) {
      // The first character is dropped whatever it is: "£animal" gives "animal", and an empty line
      // gives an empty text.
      m.définition = f.readLine().mid(1);
      m.phrase = f.readLine().mid(1);
    }
    ex.erreurs = f.readItem();
    return ex;
  } catch (const platform::FileError&) {
    return std::nullopt;
  }
}

} // namespace

QString cheminDataPerso(const QString& dossierClasse) {
  return platform::joinPath(dossierClasse, QString::fromUtf8(kDataPerso));
}

QStringList lignesExercice(const ExercicePerso& ex) {
  QStringList l{kDébut + ex.titre, ex.masque, platform::numberText(double(ex.mots.size()))};
  for (const MotPerso& m : ex.mots)
    l << m.mot;
  for (const MotPerso& m : ex.mots)
    l << u'£' + m.définition << u'#' + m.phrase;
  l << ex.erreurs << kSéparateur;
  return l;
}

QStringList titresExercices(const QString& dossierClasse) {
  TextFile f(cheminDataPerso(dossierClasse), TextFile::Mode::Input);
  QStringList titres;
  while (!f.eof()) {
    const QString ligne = f.readLine();
    if (ligne.startsWith(kDébut))
      titres << ligne.mid(2);
  }
  return titres;
}

std::optional<ExercicePerso> chargeExercice(const QString& dossierClasse, const QString& titre) {
  try {
    TextFile f(cheminDataPerso(dossierClasse), TextFile::Mode::Input);
    // When two records share a title, the first in the file is the one returned.
    while (!f.eof())
      if (f.readLine() == kDébut + titre)
        return litSuite(f, titre);
  } catch (const platform::FileError&) {
  }
  return std::nullopt;
}

QList<ExercicePerso> litExercices(const QString& chemin) {
  QList<ExercicePerso> tous;
  TextFile f(chemin, TextFile::Mode::Input);
  while (!f.eof()) {
    const QString ligne = f.readLine();
    if (!ligne.startsWith(kDébut))
      continue;
    // A rejected record is left out, and the scan goes on from where litSuite stopped.
    if (auto ex = litSuite(f, ligne.mid(2)))
      tous << *ex;
  }
  return tous;
}

bool ajouteExercice(const QString& dossierClasse, const ExercicePerso& ex) {
  bool codé = false;
  // Encoding comes first, so text that cp1252 cannot hold is refused before the file is touched.
  const QByteArray octets = platform::toCp1252(lignesExercice(ex).join(QStringLiteral("\r\n")) + "\r\n", &codé);
  if (!codé || dossierClasse.isEmpty() || !platform::folderExists(dossierClasse))
    return false;
  const QString chemin = cheminDataPerso(dossierClasse);
  try {
    platform::FileLock verrou(chemin, true);
    QFile fichier(platform::nativePath(chemin));
    // Measured under the lock; a file that does not exist yet counts as 0.
    const qint64 avant = fichier.size();
    try {
      platform::appendToFile(chemin, octets);
      return true;
    } catch (const platform::FileError&) {
      // A write cut short (a full disk) leaves nothing of the record behind.
      if (fichier.size() > avant)
        fichier.resize(avant);
      return false;
    }
  } catch (const platform::FileError&) {
    return false;
  }
}

QString suiviPersoNeuf() { return QString(kMaxExercicesPerso, u'A'); }

} // namespace melkavi
