/*
 * Keeps the rules for names and codes and does all the work on a pupil's files: registering,
 * changing the code, moving to another class. The valid-text tests and the key filters share the
 * same small character tests, so what a box lets through matches what is accepted later. File
 * names are all built from the pupil's name, which is why FichiersElève can find everything a
 * pupil owns, and both NomPris and DéplaceElève rely on it. Failures travel as FileError to the
 * caller, except in the clean-up and the folder checks.
 */
#include "inscription.h"

#include "depart0.h"

#include "common/drapeauxclasse.h"
#include "common/textroutines.h"
#include "platform/files.h"
#include "platform/path.h"

#include <QDir>
#include <algorithm>

namespace vantelo {

namespace {

using platform::FileError;
using platform::FileErrorKind;

constexpr int kRetourArrière = 8;

bool estChiffre(QChar c) { return c >= u'0' && c <= u'9'; }
bool estCapitale(QChar c) { return c >= u'A' && c <= u'Z'; }
bool estMinuscule(QChar c) { return c >= u'a' && c <= u'z'; }

template <class Permis>
bool formé(const QString& texte, int longueur, Permis permis) {
  // Empty text is refused explicitly, because all_of is true for an empty range.
  return !texte.isEmpty() && texte.size() <= longueur && std::all_of(texte.begin(), texte.end(), permis);
}

// Accented small letters (Windows-1252 codes) and the capital they stand for.
int capitaleSansAccent(int code) {
  // A code without an entry gives 0, which FiltreCodeConnexion takes as "leave the key alone";
  // 0xE0, for example, then goes on to FiltreNom and is dropped.
  switch (code) {
  case 0xE7: return 'C';
  case 0xE8: case 0xE9: case 0xEA: case 0xEB: return 'E';
  case 0xEE: case 0xEF: return 'I';
  case 0xF4: case 0xF5: case 0xF6: return 'O';
  case 0xFB: case 0xFC: return 'U';
  default: return 0;
  }
}

void effaceSansErreur(const QString& chemin) {
  try {
    platform::removeFile(chemin);
  } catch (const FileError&) {
    // What cannot be removed stays; the caller reports the first failure.
  }
}

using platform::joinPath;

} // namespace

// ---- names and codes ------------------------------------------------------

bool nomValable(const QString& nom) {
  return formé(nom, kLongueurNom, [](QChar c) { return estChiffre(c) || estCapitale(c); });
}

bool codeValable(const QString& code) {
  return formé(code, kLongueurCode, [](QChar c) { return estChiffre(c) || estCapitale(c); });
}

bool codeChangéValable(const QString& code) {
  return formé(code, kLongueurCode,
               [](QChar c) { return estChiffre(c) || estCapitale(c) || estMinuscule(c); });
}

void FiltreNom(int& KeyAscii) {
  // The distance between small letters and capitals is 32, so "m" (109) becomes "M" (77).
  const QChar c(KeyAscii);
  if (estMinuscule(c))
    KeyAscii -= 'a' - 'A';
  else if (KeyAscii != kRetourArrière && !estChiffre(c) && !estCapitale(c))
    KeyAscii = 0;
}

void FiltreCodeConnexion(int& KeyAscii) {
  // Accents go first: FiltreNom would drop 0xE9, but lets through the "E" that replaces it.
  if (const int capitale = capitaleSansAccent(KeyAscii))
    KeyAscii = capitale;
  FiltreNom(KeyAscii);
}

void FiltreCodeChangé(int& KeyAscii) {
  const QChar c(KeyAscii);
  if (KeyAscii != kRetourArrière && !estChiffre(c) && !estCapitale(c) && !estMinuscule(c))
    KeyAscii = 0;
}

// ---- the pupil's files ----------------------------------------------------

QString cheminFiche(const QString& dossier, const QString& nom) {
  return joinPath(dossier, nom + QStringLiteral(".rec"));
}

QString cheminRésultats(const QString& dossier, const QString& nom) {
  return joinPath(dossier, nom + QStringLiteral(".res"));
}

FicheElève LitFicheElève(const QString& chemin) {
  platform::TextFile f(chemin, platform::TextFile::Mode::Input);
  FicheElève fiche;
  fiche.nom = f.readItem();
  fiche.code = f.readItem();
  if (!f.eof())
    fiche.classe = f.readItem();
  return fiche;
}

void CréeRésultatsVides(const QString& chemin) {
  platform::FileLock verrou(chemin, true, module().AttenteVerrouMs);
}

bool InscritElève(const QString& dossier, const FicheElève& fiche) {
  const QString chemin = cheminFiche(dossier, fiche.nom);
  if (platform::fileExists(chemin))
    return false;
  // The results file comes before the record. If it cannot be created, no record exists yet and
  // the same name can be registered again.
  CréeRésultatsVides(cheminRésultats(dossier, fiche.nom));
  ÉcritFicheElève(chemin, fiche.nom, fiche.code, fiche.classe);
  return true;
}

void ChangeCodeElève(const QString& dossier, const QString& nom, const QString& code) {
  const QString chemin = cheminFiche(dossier, nom);
  // Starting values for a record that is missing or too short: the name asked for and the folder's
  // own class name.
  FicheElève fiche{nom, code, common::NomClasse(dossier)};
  try {
    const FicheElève ancienne = LitFicheElève(chemin);
    fiche.nom = ancienne.nom;
    fiche.classe = ancienne.classe;
  } catch (const FileError& e) {
    // Any other error means that the record may exist but could not be read; writing over it would
    // lose its name and class.
    if (e.kind() != FileErrorKind::NotFound && e.kind() != FileErrorKind::PastEnd)
      throw;
  }
  ÉcritFicheElève(chemin, fiche.nom, fiche.code, fiche.classe);
}

QStringList FichiersElève(const QString& dossier, const QString& nom) {
  QStringList fichiers;
  const QString début = nom + u'.';
  for (const QString& f : platform::listFiles(dossier, début + u'*')) {
    // "LEA.res" is kept for LEA, but "LEA.old.res" is not, since its extension holds a second dot.
    const QString extension = f.mid(début.size());
    if (f.startsWith(début, Qt::CaseInsensitive) && !extension.isEmpty() && !extension.contains(u'.'))
      fichiers << f;
  }
  return fichiers;
}

bool NomPris(const QString& dossier, const QString& nom) { return !FichiersElève(dossier, nom).isEmpty(); }

void DéplaceElève(const QString& source, const QString& cible, const QString& nom,
                  const QString& nouveauNom, const QString& classeCible) {
  const QString fiche = nom + QStringLiteral(".rec");
  const QStringList fichiers = FichiersElève(source, nom);
  QStringList autres;
  bool aUneFiche = false;
  for (const QString& f : fichiers) {
    if (f.compare(fiche, Qt::CaseInsensitive) == 0)
      aUneFiche = true;
    else
      autres << f;
  }
  // Swaps the name and keeps the rest: from LEA to LEO, "lea.res" becomes "LEO.res".
  const auto nomCible = [&](const QString& f) { return nouveauNom + f.mid(nom.size()); };
  // All targets are checked before the first copy, so a collision leaves the target folder
  // untouched.
  for (const QString& f : fichiers)
    if (platform::fileExists(joinPath(cible, nomCible(f))))
      throw FileError(FileErrorKind::Access, joinPath(cible, nomCible(f)), QStringLiteral("existe déjà"));

  QStringList copies;
  try {
    for (const QString& f : autres) {
      // Listed before the copy starts, so that a half-written file is removed too. The check above
      // makes sure that these names were free.
      copies << joinPath(cible, nomCible(f));
      platform::copyFile(joinPath(source, f), copies.last());
    }
    if (aUneFiche) {
      FicheElève lue = LitFicheElève(joinPath(source, fiche));
      copies << cheminFiche(cible, nouveauNom);
      ÉcritFicheElève(copies.last(), nouveauNom, lue.code, classeCible);
    }
  } catch (const FileError&) {
    for (const QString& c : copies)
      effaceSansErreur(c);
    throw;
  }
  // Reached only when every copy is in place. Without its record first, the old folder no longer
  // holds a registered pupil.
  if (aUneFiche)
    platform::removeFile(joinPath(source, fiche));
  for (const QString& f : autres)
    platform::removeFile(joinPath(source, f));
}

// ---- class folders ----------------------------------------------------------

int LitVerrouClasse(const QString& dossier) { return common::LitDrapeauClasse(dossier, common::kVerrouClasse); }

namespace {
QString cheminNormal(const QString& chemin) {
  try {
    return QDir::cleanPath(platform::nativePath(chemin));
  } catch (const FileError&) {
    return chemin;   // a drive that is not ready: the path as written
  }
}
} // namespace

bool mêmeDossier(const QString& a, const QString& b) {
  return cheminNormal(a).compare(cheminNormal(b), Qt::CaseInsensitive) == 0;
}

bool estUneClasse(const QString& dossier) {
  try {
    // The final "/" keeps out a neighbour whose name merely begins like the root: for a root
    // "D:/res", "D:/res2/CP" does not match.
    const QString racine = cheminNormal(module().RacineRésultats) + u'/';
    const QString d = cheminNormal(dossier);
    return d.startsWith(racine, Qt::CaseInsensitive) && d.size() > racine.size() &&
           platform::folderExists(dossier) && platform::listFolders(dossier).isEmpty();
  } catch (const FileError&) {
    return false;
  }
}

} // namespace vantelo
