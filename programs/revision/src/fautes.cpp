/*
 * Keeps the class's error counts in two grids of the shared state, names and counts, and mirrors
 * them in one text file. Loading turns the file into a flat list of items, works out from its
 * length how many types it holds, extends it when that differs from the expected number, then
 * fills the grids. Recording reads the file again under a lock, finds or takes the pupil's slot,
 * adds the errors and rewrites the whole file. A name and its count share the same two indexes,
 * type then slot.
 */
#include "fautes.h"

#include "etat.h"

#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/textcodec.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace revision {
namespace {

using platform::FileError;
using platform::FileErrorKind;
using platform::TextFile;

// A slot is two items, a name and a count, so 30 slots make 60 items a type.
constexpr int kÉlémentsParType = 2 * kPlacesParType;
constexpr int kMaxFautes = std::numeric_limits<int16_t>::max();

QString fichier() { return dansLaClasse(QString::fromLatin1(kTtesFautes)); }
QString personne() { return QString::fromUtf8(kPersonne); }

// A count item that is no number is a damaged file, not a count of 0.
int16_t compte(const QString& élément) {
  bool ok = false;
  const int n = élément.trimmed().toInt(&ok);
  // Parsed as int first, so that 40000 is refused here instead of wrapping when narrowed to 16
  // bits.
  if (!ok || n < std::numeric_limits<int16_t>::min() || n > kMaxFautes)
    throw std::invalid_argument("a count of the statistics is no 16-bit number");
  return int16_t(n);
}

QStringList éléments(const QString& chemin) {
  TextFile f(chemin, TextFile::Mode::Input);
  QStringList liste;
  while (!f.eof())
    liste << f.readItem();
  return liste;
}

// The grids of a file's items; throws PastEnd when it is cut short.
void litGrilles(const QStringList& liste, GrilleNoms& noms, GrilleFautes& fautes) {
  // The grids are filled in place, so a throw leaves them partly overwritten.
  qsizetype i = 0;
  const auto suivant = [&]() -> const QString& {
    if (i >= liste.size())
      throw FileError(FileErrorKind::PastEnd, fichier());
    return liste[i++];
  };
  for (auto& type : noms)
    for (QString& nom : type)
      nom = suivant();
  // The separator is stepped over by its position; its text is not compared.
  suivant();
  for (auto& type : fautes)
    for (int16_t& n : type)
      n = compte(suivant());
}

QByteArray contenu(const GrilleNoms& noms, const GrilleFautes& fautes) {
  QString texte;
  for (const auto& type : noms)
    for (const QString& nom : type)
      texte += nom + QStringLiteral("\r\n");
  texte += QString::fromLatin1(kSéparateur) + QStringLiteral("\r\n");
  for (const auto& type : fautes)
    for (int16_t n : type)
      texte += QStringLiteral(" %1 \r\n").arg(n);
  return platform::toCp1252(texte);
}

// A free file, in memory and on disk.
void créeFichierLibre() {
  Etat& e = état();
  for (auto& type : e.ElvStat)
    type.fill(personne());
  for (auto& type : e.FautesStat)
    type.fill(0);
  SauveFautes();
}

bool proposeRemiseÀZéro() {
  const int réponse = platform::MsgBox(
      QString::fromUtf8("Le fichier des statistiques est inutilisable.\n"
                        "Le seul moyen de régler ce problème est de le remettre à zéro.\n"
                        "Souhaitez-vous le remettre à zéro ?\n"),
      platform::vbYesNo | platform::vbCritical, QStringLiteral("FICHIER INUTILISABLE"));
  if (réponse != platform::vbYes)
    return false;
  créeFichierLibre();
  return true;
}

} // namespace

// One item is taken off for the separator: 1021 items give 1020 / 60 - 1 = 16, and 961 give 15. A
// length other than 60 × types + 1 gives a fraction, which equals no whole number of types.
double NbTypesFichier(int nbÉléments) { return (nbÉléments - 1) / double(kÉlémentsParType) - 1; }

void AdapteFichierFautes(double nbTypesFichier) {
  // For 961 items the argument is 15: 16 - 15 = 1 type is missing, the loop below copies types 0
  // to 15, and one free type follows them.
  const int manquants = int(std::nearbyint(double(kNbTypes - 1) - nbTypesFichier));
  const QStringList liste = éléments(fichier());
  platform::FileLock verrou(fichier());
  QString texte;
  qsizetype i = 0;
  const auto copie = [&](int n) {
    for (int k = 0; k < n && i < liste.size(); ++k)
      texte += liste[i++] + QStringLiteral("\r\n");
  };
  int types = 0;
  for (int t = 0; t <= nbTypesFichier; ++t, ++types)
    copie(kPlacesParType);
  for (int t = 0; t < manquants; ++t)
    for (int s = 0; s < kPlacesParType; ++s)
      texte += personne() + QStringLiteral("\r\n");
  texte += QString::fromLatin1(kSéparateur) + QStringLiteral("\r\n");
  // Steps over the old separator, since a new one has just been written after the added names.
  ++i;
  for (int k = 0; k < types * kPlacesParType && i < liste.size(); ++k) {
    bool nombre = false;
    const int n = liste[i].toInt(&nombre);
    texte += (nombre ? QStringLiteral(" %1 ").arg(n) : liste[i]) + QStringLiteral("\r\n");
    ++i;
  }
  for (int t = 0; t < manquants; ++t)
    for (int s = 0; s < kPlacesParType; ++s)
      texte += QStringLiteral(" 0 \r\n");
  platform::replaceFile(fichier(), platform::toCp1252(texte));
}

bool ChargeFautes() {
  Etat& e = état();
  try {
    QStringList liste = éléments(fichier());
    const double types = NbTypesFichier(int(liste.size()));
    if (types != e.DerType) {
      AdapteFichierFautes(types);
      liste = éléments(fichier());
    }
    try {
      litGrilles(liste, e.ElvStat, e.FautesStat);
    } catch (const FileError& err) {
      if (err.kind() != FileErrorKind::PastEnd)
        throw;
      return proposeRemiseÀZéro();
    }
    return true;
  } catch (const FileError& err) {
    if (err.kind() == FileErrorKind::DiskNotReady)
      throw;
    if (err.kind() != FileErrorKind::NotFound)
      return false;
    // A FileError thrown by this write leaves ChargeFautes, because the handlers beside this one
    // do not cover it.
    créeFichierLibre();
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

void AjouteFautes() {
  Etat& e = état();
  e.PlaceElève = -1;
  try {
    // Held from the reading to the replacement, so that no other holder of the lock records in
    // between.
    platform::FileLock verrou(fichier(), true);
    // What the other machines of the class recorded since this one started.
    try {
      GrilleNoms noms;
      GrilleFautes fautes;
      litGrilles(éléments(fichier()), noms, fautes);
      // Assigned only after a complete read, so a file cut short cannot half-replace the grids.
      e.ElvStat = noms;
      e.FautesStat = fautes;
    } catch (const std::exception&) {
      // A file damaged or cut short: the grids of this program stand.
    }
    auto& noms = e.ElvStat[e.TypeEnCours];
    // Every slot is searched for the name before a free one is taken. In a single pass a free slot
    // 2 would win over the pupil's own slot 5, and the pupil would have two counts.
    for (int s = 0; s < kPlacesParType && e.PlaceElève < 0; ++s)
      if (noms[s] == e.NomElv)
        e.PlaceElève = int16_t(s);
    for (int s = 0; s < kPlacesParType && e.PlaceElève < 0; ++s)
      if (noms[s] == personne()) {
        e.PlaceElève = int16_t(s);
        noms[s] = e.NomElv;
      }
    if (e.PlaceElève < 0) {
      platform::MsgBox(
          QString::fromUtf8("Il y a déjà 30 élèves inscrits dans cette classe.\n\n"
                            "Impossible d'enregistrer tes erreurs. Tu as de la chance!!!\n\n"
                            "Mais tu peux quand même continuer à travailler."),
          platform::vbCritical, QStringLiteral("ATTENTION"));
      return;
    }
    int16_t& n = e.FautesStat[e.TypeEnCours][e.PlaceElève];
    // Summed as int: 32760 + 10 passes 32767 and is not recorded, while 32760 + 7 still is.
    if (int(n) + e.FautesExo > kMaxFautes)
      return;
    n = int16_t(n + e.FautesExo);
    // Written directly, because SauveFautes would take the lock that this block already holds.
    platform::replaceFile(fichier(), contenu(e.ElvStat, e.FautesStat));
  } catch (const FileError&) {
    // The next rewrite that succeeds stores the grids.
  }
}

void SauveFautes() {
  const Etat& e = état();
  platform::FileLock verrou(fichier(), true);
  platform::replaceFile(fichier(), contenu(e.ElvStat, e.FautesStat));
}

} // namespace revision
