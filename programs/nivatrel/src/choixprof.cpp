/*
 * Converts between the one-line class file and ChoixNvt. Reading and writing both walk the list
 * that champs builds, so its order is the file's field order. Changes to settings, record or
 * series pass through réécrit, which reloads the line, lets a callback alter it and writes it
 * back, so fields the callback leaves alone come from the file and not from the caller's copy.
 */
#include "choixprof.h"

#include "common/textroutines.h"
#include "common/reecriture.h"
#include "platform/files.h"
#include "platform/path.h"

#include <cmath>
#include <limits>
#include <variant>

namespace nivatrel {
namespace {

QString fichier(const QString& dossierClasse) {
  return platform::joinPath(dossierClasse, QString::fromLatin1(kFichierChoixProf));
}


using Réglage = std::variant<int16_t*, float*, QString*>;

// The pointers lead into `c`, which must outlive the list. Each pointer's type also picks how the
// field is parsed and written.
std::vector<Réglage> champs(ChoixNvt& c) {
  return {&c.ParamPerso, &c.NCrédits,    &c.TLecture,   &c.ValMFaux,   &c.Entre2M,
          &c.TxEntier,   &c.PasMot,      &c.PasMot2,    &c.ModeTrav,   &c.NoNivImposé,
          &c.NivImposé,  &c.NoTxImposé,  &c.TxImposé,   &c.RecordClasse, &c.SérieRecord};
}

void remplit(const Réglage& réglage, const QString& texte) {
  if (auto* t = std::get_if<QString*>(&réglage)) {
    **t = texte;
  } else if (auto* r = std::get_if<float*>(&réglage)) {
    **r = float(common::valeurEnTête(texte));
  } else {
    // Rounding comes before the range test, so 32767.4 is kept as 32767 while 32768 leaves the
    // field unchanged; converting it unchecked would not give a dependable value.
    const double arrondi = std::nearbyint(common::valeurEnTête(texte));
    if (arrondi >= std::numeric_limits<int16_t>::min() && arrondi <= std::numeric_limits<int16_t>::max())
      *std::get<int16_t*>(réglage) = int16_t(arrondi);
  }
}

QString écrit(const Réglage& réglage) {
  if (auto* t = std::get_if<QString*>(&réglage))
    return **t;
  if (auto* r = std::get_if<float*>(&réglage))
    return platform::numberText(**r, 7);
  return platform::numberText(*std::get<int16_t*>(réglage));
}

// The line the file holds now; the defaults when it holds none.
ChoixNvt actuel(const QString& chemin) {
  ChoixNvt c;
  try {
    platform::TextFile f(chemin, platform::TextFile::Mode::Input);
    if (!f.eof())
      ExtractionParam(f.readItem(), c);
  } catch (const platform::FileError&) {
  }
  return c;
}

// Rewrites the file from what it holds now, changed by `change`.
ChoixNvt réécrit(const QString& dossierClasse, const std::function<void(ChoixNvt&)>& change) {
  const QString chemin = fichier(dossierClasse);
  ChoixNvt c;
  // The reload sits inside the callback so that `change` works on the line as it stands during the
  // rewrite, not on one read earlier.
  common::RéécritFichier(chemin, [&](platform::TextFile& f) {
    c = actuel(chemin);
    change(c);
    f.printLine(LigneParam(c));
  });
  return c;
}

} // namespace

QString ligneParDéfaut() { return QStringLiteral("0/").repeated(20); }

void ExtractionParam(const QString& ligne, ChoixNvt& choix) {
  const std::vector<Réglage> réglages = champs(choix);
  QStringList textes = ligne.split(u'/');
  // split returns at least one piece even for an empty line, so there is always one to remove.
  // "1/5/2" sets ParamPerso to 1 and NCrédits to 5, and drops the 2.
  textes.removeLast();   // text after the last "/" is no field
  for (std::size_t i = 0; i < réglages.size() && qsizetype(i) < textes.size(); ++i)
    remplit(réglages[i], textes[qsizetype(i)]);
}

QString LigneParam(const ChoixNvt& choix) {
  // champs needs a modifiable object, hence the copy. Its fifteen fields and the five reserved
  // ones make twenty.
  ChoixNvt c = choix;
  QString ligne;
  for (const Réglage& r : champs(c))
    ligne += écrit(r) + u'/';
  return ligne + QStringLiteral("0/").repeated(5);
}

ChoixNvt ChargeChoixProf(const QString& dossierClasse) {
  ChoixNvt c;
  try {
    platform::TextFile f(fichier(dossierClasse), platform::TextFile::Mode::Input);
    if (!f.eof())
      ExtractionParam(f.readItem(), c);
  } catch (const platform::FileError&) {
    c = {};
  }
  return c;
}

void CréeChoixProf(const QString& dossierClasse) {
  const QString chemin = fichier(dossierClasse);
  try {
    // The reader closes at the end of this block, before the same path is rewritten.
    if (platform::fileExists(chemin)) {
      platform::TextFile f(chemin, platform::TextFile::Mode::Input);
      if (!f.eof() && !f.readItem().isEmpty())
        return;
    }
    common::RéécritFichier(chemin, [](platform::TextFile& f) { f.printLine(ligneParDéfaut()); });
  } catch (const platform::FileError&) {
  }
}

bool SauveParam(const QString& dossierClasse, const ChoixNvt& choix) {
  try {
    réécrit(dossierClasse, [&choix](ChoixNvt& c) {
      const int16_t record = c.RecordClasse;
      const QString série = c.SérieRecord;
      // The whole-struct copy also overwrites the record and its series, so both are saved first
      // and put back after.
      c = choix;
      c.RecordClasse = record;
      c.SérieRecord = série;
    });
    return true;
  } catch (const platform::FileError&) {
    return false;
  }
}

int16_t SauveRecord(const QString& dossierClasse, int16_t points, const QString& série) {
  int16_t record = 0;
  // With 120 held in series "3", 150 points of series "3" return 150, but 150 of series "2" return
  // 120, since a reset came between. Equal points change nothing.
  réécrit(dossierClasse, [&](ChoixNvt& c) {
    if (c.SérieRecord == série && points > c.RecordClasse)
      c.RecordClasse = points;
    record = c.RecordClasse;
  });
  return record;
}

ChoixNvt RemiseÀZéroRecord(const QString& dossierClasse) {
  return réécrit(dossierClasse, [](ChoixNvt& c) {
    c.SérieRecord = sérieSuivante(c.SérieRecord);
    c.RecordClasse = 0;
  });
}

QString sérieSuivante(const QString& série) {
  // Only the first character counts, and an empty series is taken as "0", so it gives "1"; "9" and
  // anything that is not a digit give "0".
  const QChar s = série.isEmpty() ? QChar(u'0') : série.at(0);
  return s.unicode() + 1 > u'9' || s.unicode() < u'0' ? QStringLiteral("0") : QString(QChar(s.unicode() + 1));
}

QString titreModeTravail(const ChoixNvt& c) {
  switch (c.ModeTrav) {
  case 1:
    return c.NivImposé + QStringLiteral(" imposé");
  case 2:
    return QStringLiteral("Texte imposé : < ") + c.TxImposé + QStringLiteral(" >");
  default:
    return QStringLiteral("L'élève choisira son texte.");
  }
}

} // namespace nivatrel
