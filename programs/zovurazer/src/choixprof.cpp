/*
 * Converts a class's one-line choices file to a ChoixTrav and back. Reading goes from
 * ChargeChoixProf to ExtractionParam, which cuts the line at each "/" and passes number fields to
 * nombre; saving goes from SauveParam through LigneParam. Both directions must keep the same field
 * order. File errors stop here: a failed load gives the default choices, a failed save gives
 * false.
 */
#include "choixprof.h"

#include "platform/files.h"
#include "platform/path.h"

#include <cmath>
#include <limits>

namespace zovurazer {
namespace {

QString fichier(const QString& dossierClasse) {
  return platform::joinPath(dossierClasse, QStringLiteral("ChoixProf.trv"));
}

// The number with which the text begins, rounded; 0 when there is none.
// A number that does not fit in 16 bits refuses the whole line.
int16_t nombre(const QString& champ) {
  // Only the leading sign, digits and points are kept: " 12s" gives 12, "abc" gives 0, and "1.2.3"
  // also gives 0 because the whole run is not a number.
  const QString t = champ.trimmed();
  int fin = 0;
  if (fin < t.size() && (t[fin] == u'-' || t[fin] == u'+'))
    ++fin;
  while (fin < t.size() && (t[fin].isDigit() || t[fin] == u'.'))
    ++fin;
  bool ok = false;
  const double v = t.left(fin).toDouble(&ok);
  if (!ok)
    return 0;
  const double arrondi = std::nearbyint(v);
  // 40000 exceeds 32767 and ends here. The error is a FileError so that ChargeChoixProf handles it
  // like an unreadable file.
  if (arrondi < std::numeric_limits<int16_t>::min() || arrondi > std::numeric_limits<int16_t>::max())
    throw platform::FileError(platform::FileErrorKind::Access, QStringLiteral("ChoixProf.trv"));
  return static_cast<int16_t>(arrondi);
}

QString signé(int n) { return n >= 0 ? QStringLiteral(" ") + QString::number(n) : QString::number(n); }

} // namespace

void ExtractionParam(const QString& ligne, ChoixTrav& c) {
  // The order of these pointers is the order of the fields in the line, and must match the list in
  // LigneParam.
  int16_t* nombres[] = {&c.ParamPersoTrav, &c.VitesseTrav, &c.DuréeJeu, &c.AffMotsTrav, &c.TxEntierTrav,
                        &c.Réservé,        &c.ModeTrav,    &c.NoNivImposé};
  // Starting at -1 makes the first field begin at 0: in " 1/ 5/" the first "/" is at 2, so the
  // field is the two characters " 1".
  int précédent = -1;
  int numéro = 1;
  // The loop stops after the eleventh field; the closing zeros are not read.
  for (int i = 0; i < ligne.size() && numéro <= 11; ++i) {
    if (ligne[i] != u'/')
      continue;
    const QString champ = ligne.mid(précédent + 1, i - précédent - 1);
    if (numéro <= 8)
      *nombres[numéro - 1] = nombre(champ);
    else if (numéro == 9)
      c.NivImposé = champ;
    else if (numéro == 10)
      c.NoTxImposé = nombre(champ);
    else
      c.TxImposé = champ;
    précédent = i;
    ++numéro;
  }
}

QString LigneParam(const ChoixTrav& c) {
  QString ligne;
  for (int n : {c.ParamPersoTrav, c.VitesseTrav, c.DuréeJeu, c.AffMotsTrav, c.TxEntierTrav, c.Réservé, c.ModeTrav,
                c.NoNivImposé})
    ligne += signé(n) + u'/';
  ligne += c.NivImposé + u'/' + signé(c.NoTxImposé) + u'/' + c.TxImposé + u'/';
  return ligne + QStringLiteral("0/").repeated(9);
}

ChoixTrav ChargeChoixProf(const QString& dossierClasse) {
  ChoixTrav choix;
  try {
    platform::TextFile entrée(fichier(dossierClasse), platform::TextFile::Mode::Input);
    const QString ligne = entrée.readItem();
    entrée.close();
    // An empty line takes the same way out as a missing file.
    if (ligne.isEmpty())
      throw platform::FileError(platform::FileErrorKind::PastEnd, fichier(dossierClasse));
    ExtractionParam(ligne, choix);
  } catch (const platform::FileError&) {
    choix = {};
    // The default line fills all eleven fields, so the level name and the text title become "0"
    // and not empty.
    ExtractionParam(QString::fromLatin1(kLigneParDéfaut), choix);
  }
  return choix;
}

bool SauveParam(const QString& dossierClasse, const ChoixTrav& choix) {
  try {
    const QString f = fichier(dossierClasse);
    // The lock is declared before the file, so it is released after the file is gone.
    platform::FileLock verrou(f, true);
    platform::TextFile sortie(f, platform::TextFile::Mode::Output);
    sortie.printLine(LigneParam(choix));
    sortie.close();
    return true;
  } catch (const platform::FileError&) {
    return false;
  }
}

QString titreModeTravail(const ChoixTrav& c) {
  switch (c.ModeTrav) {
  case 1:
    return c.NivImposé + QStringLiteral(" imposé");
  case 2:
    return QStringLiteral("Texte imposé : < ") + c.TxImposé + QStringLiteral(" >");
  default:
    // Only the three modes are ever written; anything else lets the pupil choose.
    return QStringLiteral("L'élève choisira son texte.");
  }
}

} // namespace zovurazer
