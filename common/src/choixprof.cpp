/*
 * Loads a class's teacher choices from one line of text and spreads its fields into the settings
 * that a ChoixProf table points to. ChargeChoixProf reads the line, or stores and uses the default
 * one, then hands it to ExtractionParam, which cuts it at "#" and "/" and passes the listed fields
 * to remplit.
 */
#include "common/choixprof.h"

#include "platform/files.h"
#include "platform/path.h"

#include <algorithm>
#include <cmath>

namespace common {
namespace {

// VB's Val: the leading number of the text; an empty or non-numeric text
// gives 0.
double valeur(const QString& champ) {
  const QString t = champ.trimmed();
  qsizetype fin = (t.startsWith(u'-') || t.startsWith(u'+')) ? 1 : 0;
  bool point = false;
  while (fin < t.size() && (t.at(fin).isDigit() || (t.at(fin) == u'.' && !point))) {
    point = point || t.at(fin) == u'.';
    ++fin;
  }
  bool ok = false;
  const double v = t.left(fin).toDouble(&ok);
  return ok ? v : 0;
}

void remplit(const ChampChoixProf& champ, const QString& texte) {
  // A field of exactly "0" leaves the setting as it was, unless the table marks it toujours.
  if (!champ.toujours && texte == QLatin1String("0"))
    return;
  if (auto* texte_ = std::get_if<QString*>(&champ.réglage)) {
    **texte_ = texte;
    return;
  }
  const double v = valeur(texte);
  // The value is rounded and clamped before the cast, since 40000 does not fit in an int16_t; it
  // becomes 32767.
  if (auto* entier = std::get_if<int16_t*>(&champ.réglage))
    **entier = int16_t(std::clamp(std::nearbyint(v), -32768.0, 32767.0));
  else
    *std::get<float*>(champ.réglage) = float(v);
}

// The text of half n: from the character after the n-th "#".
QString moitié(const QString& ligne, std::size_t n) {
  // For "3/1/#5/2/", n = 1 gives "5/2/", while n = 0 gives the whole line. A line with too few "#"
  // also comes back whole.
  qsizetype début = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const qsizetype dièse = ligne.indexOf(u'#', début);
    if (dièse < 0)
      return ligne;
    début = dièse + 1;
  }
  return ligne.mid(début);
}

} // namespace

void ExtractionParam(const QString& LigneChoixProf, const ChoixProf& choix) {
  for (std::size_t n = 0; n < choix.moitiés.size(); ++n) {
    QStringList champs = moitié(LigneChoixProf, n).split(u'/');
    champs.removeLast();   // text after the last "/" is no field
    for (const ChampChoixProf& champ : choix.moitiés[n].champs)
      if (champ.numéro < champs.size())
        remplit(champ, champs[champ.numéro]);
  }
}

QString ChargeChoixProf(const QString& dossierClasse, const ChoixProf& choix) {
  const QString fichier = platform::joinPath(dossierClasse, QStringLiteral("ChoixProf.") + choix.extension);
  QString ligne;
  try {
    if (platform::fileExists(fichier)) {
      platform::TextFile f(fichier, platform::TextFile::Mode::Input);
      if (!f.eof())
        ligne = f.readItem();
    }
    // An absent file and an empty first item both end here, and the default line is then written
    // to the file.
    if (ligne.isEmpty()) {
      ligne = choix.ligneParDéfaut;
      platform::FileLock verrou(fichier, true);
      platform::TextFile f(fichier, platform::TextFile::Mode::Output);
      f.printLine(ligne);
      f.close();
    }
  } catch (const platform::FileError&) {
    // A file error still leaves a usable line, so the settings are filled even when the folder
    // cannot be read or written.
    ligne = choix.ligneParDéfaut;
  }
  ExtractionParam(ligne, choix);
  return ligne;
}

} // namespace common
