/*
 * Reads, extends and rewrites the class's file of four-line records, going back to the disk at
 * each call and keeping nothing in memory. LitOpérations parses the records into values; the
 * replacing functions go through réécrit, which gives the whole list of lines to a callback and
 * prints it back only if the callback agrees. Records are located by line position, the name at k
 * and the parameters at k + 3, so edits must keep four lines per record.
 */
#include "operatio.h"

#include "choixprof.h"

#include "common/reecriture.h"

#include "platform/files.h"
#include "platform/path.h"

#include <QStringList>

namespace ivrosa {
namespace {

QString chemin(const QString& dossierClasse) {
  return platform::joinPath(dossierClasse, QString::fromLatin1(kFichierOpérations));
}

QString nombre(int16_t n) { return platform::numberText(n) + u' '; }

// The file's lines as they stand; none for a missing file.
QStringList lignes(const QString& fichier) {
  QStringList l;
  try {
    platform::TextFile f(fichier, platform::TextFile::Mode::Input);
    while (!f.eof())
      l << f.readLine();
  } catch (const platform::FileError& e) {
    if (e.kind() != platform::FileErrorKind::NotFound)
      throw;
  }
  return l;
}

// The file's lines as items: without the blanks around them.
QStringList items(const QString& fichier) {
  QStringList l;
  for (const QString& ligne : lignes(fichier))
    l << ligne.trimmed();
  return l;
}

// Rewrites the file with the lines that `change` makes of the file's
// lines, read under the lock; nothing is written when it returns false.
bool réécrit(const QString& dossierClasse, bool commeItems, const std::function<bool(QStringList&)>& change) {
  const QString fichier = chemin(dossierClasse);
  if (!platform::fileExists(fichier))
    return false;
  // The type is local to this function, so no other handler can name it and take it for a file
  // error. Thrown before the first printLine, it leaves the rewrite without a line printed.
  struct RienAChanger {};
  try {
    common::RéécritFichier(fichier, [&](platform::TextFile& f) {
      // Read inside the callback and not before it, so that the lines changed are the current ones
      // and not a copy another machine has since replaced.
      QStringList l = commeItems ? items(fichier) : lignes(fichier);
      if (!change(l))
        throw RienAChanger{};
      for (const QString& ligne : l)
        f.printLine(ligne);
    });
  } catch (const RienAChanger&) {
    return false;
  }
  return true;
}

// The line of the first record whose name is `nom`; -1 for none.
qsizetype ligneDuNom(const QStringList& l, const QString& nom, bool commeItems) {
  // Only whole records are looked at: with 10 lines, i takes 0 and 4, and the two lines left over
  // are passed by. The name is compared exactly, so it must come without outer blanks.
  for (qsizetype i = 0; i + 3 < l.size(); i += 4)
    if ((commeItems ? l.at(i) : l.at(i).trimmed()) == nom)
      return i;
  return -1;
}

} // namespace

std::vector<OpérationSurMesure> LitOpérations(const QString& dossierClasse) {
  std::vector<OpérationSurMesure> ops;
  try {
    platform::TextFile f(chemin(dossierClasse), platform::TextFile::Mode::Input);
    while (!f.eof()) {
      OpérationSurMesure op;
      op.nom = f.readItem();
      op.genre = Entier16(f.readNumber());
      op.nbOpérandes = Entier16(f.readNumber());
      op.paramètres = f.readLine();
      // Reached only after all four reads, so a read that throws drops the unfinished record while
      // those before it are still returned.
      ops.push_back(op);
    }
  } catch (const platform::FileError&) {
  }
  return ops;
}

QString NomEnregistré(QString nom) { return nom.replace(u',', u'.'); }

bool AjouteOpération(const QString& dossierClasse, const OpérationSurMesure& op) {
  const QString fichier = chemin(dossierClasse);
  // Taken before the names are read and held until the return. The file object is declared after
  // it and so is destroyed first, even when a write throws.
  platform::FileLock verrou(fichier, true);
  for (const OpérationSurMesure& autre : LitOpérations(dossierClasse))
    if (autre.nom == op.nom)
      return false;
  platform::TextFile f(fichier, platform::TextFile::Mode::Append);
  // The name is written as given, so the caller passes it through NomEnregistré first; a comma
  // left in would cut it at the next reading.
  f.printLine(op.nom);
  f.printLine(nombre(op.genre));
  f.printLine(nombre(op.nbOpérandes));
  f.printLine(op.paramètres);
  f.close();
  return true;
}

bool RemplaceComptage(const QString& dossierClasse, const QString& nom, const QString& ligne) {
  return réécrit(dossierClasse, false, [&](QStringList& l) {
    const qsizetype k = ligneDuNom(l, nom, false);
    if (k < 0)
      return false;
    l[k + 1] = platform::numberText(4);
    l[k + 2] = platform::numberText(0);
    l[k + 3] = ligne;
    return true;
  });
}

bool EnregistreCorrections(const QString& dossierClasse, const QString& nom, const QString& ligne) {
  return réécrit(dossierClasse, true, [&](QStringList& l) {
    const qsizetype k = ligneDuNom(l, nom, true);
    if (k < 0)
      return false;
    l[k + 3] = ligne;
    return true;
  });
}

bool CorrigeOpération(const QString& dossierClasse, int position, const OpérationSurMesure& op) {
  return réécrit(dossierClasse, true, [&](QStringList& l) {
    const qsizetype k = qsizetype(position) * 4;
    if (position < 0 || k + 3 >= l.size())
      return false;
    l[k] = op.nom;
    l[k + 1] = nombre(op.genre);
    l[k + 2] = nombre(op.nbOpérandes);
    l[k + 3] = op.paramètres;
    return true;
  });
}

} // namespace ivrosa
