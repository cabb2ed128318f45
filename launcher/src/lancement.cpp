/*
 * Starts a program of the suite for the signed-in pupil and logs it in the day's work.
 * LanceProgramme puts the record from MessageDépart on the clipboard, starts the program and only
 * then calls NoteTravailDuJour. Its result tells a launched program from an absent one and from
 * another failure; an error in the log does not change it.
 */
#include "lancement.h"

#include "depart0.h"

#include "common/programmes.h"
#include "common/records.h"
#include "common/textroutines.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/process.h"

#include <QStringList>

namespace vantelo {

// Copied by position, so index k means the same program here and in the common list.
const std::array<Nouveauté, kNbNouveautés> kNouveautés = [] {
  std::array<Nouveauté, kNbNouveautés> nouveautés{};
  for (std::size_t k = 0; k < nouveautés.size(); ++k) {
    const common::Programme& p = common::programmesNouveaux()[k];
    nouveautés[k] = {p.bouton.légende, p.bouton.couleur, p.exécutable, p.bouton.sousTitre};
  }
  return nouveautés;
}();

QString MessageDépart(const QString& NomElv, const QString& CodeSElv, const QString& DossierClasse) {
  const QChar sép = u'/';
  return QLatin1String(common::kSuiteWord) + sép + NomElv + sép + CodeSElv + QStringLiteral("/0/") +
         platform::suitePath(DossierClasse) + QStringLiteral("/bidon/bidon/");
}

namespace {

// An entry of the log: class, name, then one word per program, each
// followed by "\".
bool estLaLigneDe(const QString& ligne, const QString& classe, const QString& nom) {
  const QStringList champs = ligne.split(u'\\');
  return champs.size() >= 2 && champs[0] == classe && champs[1] == nom;
}

bool aDéjàLeMot(const QString& ligne, const QString& mot) {
  const QStringList champs = ligne.split(u'\\');
  return champs.mid(2).contains(mot);
}

} // namespace

void NoteTravailDuJour(const QString& DossierClasse, const QString& NomElv, const QString& mot) {
  const QString classe = common::NomClasse(DossierClasse);
  // Held from the reading to the rewriting, so that two launchers sharing the log do not lose each
  // other's entries.
  platform::FileLock verrou(kTravJour, true, module().AttenteVerrouMs);
  QStringList lignes;
  {
    platform::TextFile lu(kTravJour, platform::TextFile::Mode::Input);
    while (!lu.eof())
      lignes << lu.readLine();
  }
  if (lignes.isEmpty())
    lignes << platform::Clock::ShortDate();

  qsizetype trouvée = -1;
  for (qsizetype i = 1; i < lignes.size(); ++i)
    if (estLaLigneDe(lignes[i], classe, NomElv))
      trouvée = i;
  if (trouvée < 0) {
    lignes << classe + u'\\' + NomElv + u'\\' + mot + u'\\';
  } else {
    QString& ligne = lignes[trouvée];
    // Each word is noted once per entry: "CP\LEA\calcul\" stays as it is for "calcul" and becomes
    // "CP\LEA\calcul\lecture\" for "lecture".
    if (aDéjàLeMot(ligne, mot))
      return;
    if (!ligne.endsWith(u'\\'))
      ligne += u'\\';
    ligne += mot + u'\\';
  }
  platform::TextFile écrit(kTravJour, platform::TextFile::Mode::Output);
  for (const QString& ligne : lignes)
    écrit.printLine(ligne);
  écrit.close();
}

Départ LanceProgramme(const QString& mot) {
  // A word that is not a plain file name would start something outside the
  // suite folder.
  if (!platform::isPlainFileName(mot))
    return Départ::Absent;
  const Module& m = module();
  // The record must be on the clipboard before the program starts; if that fails, nothing is
  // started.
  if (!platform::Clipboard::SetText(MessageDépart(m.NomElv, m.CodeSElv, m.DossierClasse)))
    return Départ::Échec;
  const QString exe = mot + QStringLiteral(".exe");
  if (!platform::StartProgram(exe))
    return platform::programExists(exe) ? Départ::Échec : Départ::Absent;
  try {
    NoteTravailDuJour(m.DossierClasse, m.NomElv, mot);
  } catch (const platform::FileError&) {
    // The log only tells the teacher what was done today; the program runs.
  }
  return Départ::Lancé;
}

} // namespace vantelo
