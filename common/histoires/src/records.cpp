/*
 * Keeps a class's records in one text file of items: a heading, the class's best points for the
 * two games, then three items per pupil (name and both points). LitRecords makes the file or the
 * pupil's entry when it is missing, then reads everything back into a Records. SauveRecords
 * rewrites the whole file from what it holds at that moment, changing the pupil's points and the
 * class bests. AffRecords lays the same items out as a text table. All of them depend on names
 * standing at indices 3, 6, 9 and so on.
 */
#include "histoires/records.h"

#include "common/reecriture.h"
#include "platform/files.h"
#include "platform/path.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace histoires {
namespace {

QStringList items(const QString& chemin) {
  platform::TextFile f(chemin, platform::TextFile::Mode::Input);
  QStringList l;
  while (!f.eof())
    l.append(f.readItem());
  return l;
}

// A points item; one that no 16-bit value can hold is a damaged entry and
// counts as no points, so that the next record written is whole again.
int16_t nombre(const QString& item) {
  const double v = std::nearbyint(item.trimmed().toDouble());
  return v >= INT16_MIN && v <= INT16_MAX ? int16_t(v) : int16_t(0);
}
QString texte(int16_t n) { return platform::numberText(n); }

// The entry of the pupil's name among the name entries (3, 6, 9 ...).
qsizetype entréeÉlève(const QStringList& l, const QString& nom) {
  for (qsizetype k = 3; k < l.size(); k += 3)
    if (l[k] == nom)
      return k;
  return -1;
}

} // namespace

Records LitRecords(const QString& dossierClasse, const QString& nomÉlève) {
  const QString chemin = platform::joinPath(dossierClasse, QString::fromUtf8(kFichierRecords));
  Records r;
  if (!platform::fileExists(chemin)) {
    common::RéécritFichier(chemin, [&](platform::TextFile& f) {
      for (const QString& item : {QStringLiteral("RECORDS"), texte(0), texte(0), nomÉlève, texte(0), texte(0)})
        f.printLine(item);
    });
  } else {
    QStringList l = items(chemin);
    const qsizetype k = entréeÉlève(l, nomÉlève);
    if (k < 0 || k + 2 >= l.size()) {
      platform::FileLock verrou(chemin);
      platform::TextFile f(chemin, platform::TextFile::Mode::Append);
      f.printLine(nomÉlève);
      f.printLine(texte(0));
      f.printLine(texte(0));
      f.close();
    }
  }
  // Read again after the writing above, so that lstRec also holds an entry that was just added.
  r.lstRec = items(chemin);
  if (r.lstRec.size() > 2) {
    r.RecClasseTx = nombre(r.lstRec[1]);
    r.RecClasseTrav = nombre(r.lstRec[2]);
  }
  if (const qsizetype k = entréeÉlève(r.lstRec, nomÉlève); k > 0 && k + 2 < r.lstRec.size()) {
    r.PointsTx = nombre(r.lstRec[k + 1]);
    r.PointsTrav = nombre(r.lstRec[k + 2]);
  }
  return r;
}

void SauveRecords(const QString& dossierClasse, const QString& nomÉlève, const Records& r) {
  const QString chemin = platform::joinPath(dossierClasse, QString::fromUtf8(kFichierRecords));
  common::RéécritFichier(chemin, [&](platform::TextFile& f) {
    QStringList l;
    try {
      // The list comes from the file, not from r.lstRec, so entries other pupils gained since r
      // was read are kept.
      l = items(chemin);
    } catch (const platform::FileError&) {
    }
    while (l.size() < 3)
      l.append(l.isEmpty() ? QStringLiteral("RECORDS") : texte(0));
    // Every number as the writers write it, whatever blanks the file held.
    for (qsizetype k = 4; k + 1 < l.size(); k += 3) {
      l[k] = texte(nombre(l[k]));
      l[k + 1] = texte(nombre(l[k + 1]));
    }
    // A class best can only rise: with 12 in the file and 9 in r, 12 stays. The pupil's own points
    // below are replaced even by lower ones.
    l[1] = texte(std::max(nombre(l[1]), r.RecClasseTx));
    l[2] = texte(std::max(nombre(l[2]), r.RecClasseTrav));
    qsizetype k = entréeÉlève(l, nomÉlève);
    if (k < 0) {
      k = l.size();
      l << nomÉlève << QString() << QString();
    }
    while (l.size() < k + 3)
      l.append(QString());
    l[k + 1] = texte(r.PointsTx);
    l[k + 2] = texte(r.PointsTrav);
    for (const QString& item : l)
      f.printLine(item);
  });
}

QString AffRecords(const QString& fichier) {
  const QStringList l = items(fichier);
  if (l.size() < 3)
    throw platform::FileError(platform::FileErrorKind::PastEnd, fichier);
  const QString fl = QStringLiteral("\r\n");
  const auto quatre = [](const QString& item) {
    // Pads to four digits, 7 becoming 0007, which keeps the columns aligned under the class bests.
    return QStringLiteral("%1").arg(int(nombre(item)), 4, 10, QLatin1Char('0'));
  };
  QString t = QString(13, u' ') + QStringLiteral("R E C O R D S") + fl + fl +
              QStringLiteral("    RECONSTRUCTION          DIVOVAVEV") + fl + fl;
  t += QString(12, u' ') + quatre(l[1]) + QString(15, u' ') + quatre(l[2]) + fl + fl + QString(54, u'=') + fl + fl;
  for (qsizetype k = 3; k + 2 < l.size(); k += 3)
    t += l[k].left(10).leftJustified(12) + quatre(l[k + 1]) + QString(15, u' ') + quatre(l[k + 2]) + fl;
  return t;
}

} // namespace histoires
