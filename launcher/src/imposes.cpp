/*
 * Reads a class's list of imposed work and turns it into one pupil's mask and the programs it
 * marks. LitTravailImposé only collects the lines; CalculeTravailImposé works on them without
 * opening a file. When there are no lines or no mask for the pupil, the result is a mask of "A"
 * only and two empty lists.
 */
#include "imposes.h"

#include "lancement.h"

#include "platform/files.h"
#include "platform/path.h"

#include <algorithm>

namespace vantelo {

namespace {

QString masqueDeLÉlève(const QStringList& lignes, const QString& classe, const QString& nom) {
  const QString& première = lignes.first();
  if (première.toLower() == QLatin1String("$vide"))
    return {};
  if (première.toLower() == classe.toLower())
    return lignes.value(1);
  // The pupil form: the mask after the pupil's name; the last one wins.
  QString masque;
  // A name on the last line has no mask after it; value() then gives an empty string, which
  // imposes nothing.
  for (qsizetype i = 0; i < lignes.size(); ++i)
    if (lignes[i] == nom)
      masque = lignes.value(i + 1);
  return masque;
}

// Places count from 1 but mid() from 0. A place beyond the end of a short mask gives an empty
// string, so it is not imposed.
bool imposé(const QString& masque, int place) { return masque.mid(place - 1, 1) == QLatin1String("B"); }

} // namespace

QStringList LitTravailImposé(const QString& DossierClasse) {
  platform::TextFile f(platform::joinPath(DossierClasse, kTravailImposé), platform::TextFile::Mode::Input);
  QStringList lignes;
  while (!f.eof())
    lignes << f.readLine();
  return lignes;
}

TravailImposé CalculeTravailImposé(const QStringList& lignes, const QString& ClasseCourante,
                                   const QString& NomElv, int nbProgrammes) {
  TravailImposé t;
  t.masque = QString(kPremièreNouveauté - 1 + kNbNouveautés, u'A');
  if (lignes.isEmpty())
    return t;
  const QString masque = masqueDeLÉlève(lignes, ClasseCourante, NomElv);
  if (masque.isEmpty())
    return t;
  t.masque = masque;
  const int grille = std::clamp(nbProgrammes, 0, kPlacesGrille);
  for (int p = 1; p <= grille; ++p)
    if (imposé(masque, p))
      t.icônes << p - 1;
  // The newer programs keep their fixed places whatever the grid's length.
  for (int k = 0; k < kNbNouveautés; ++k)
    if (imposé(masque, kPremièreNouveauté + k))
      t.nouveautés << k;
  return t;
}

} // namespace vantelo
