/*
 * Turns the class's one-line settings file into a ChoixProf and back, and reads the mark in the
 * system file. Reading goes through premièreLigne and ExtractionParam, writing through LigneParam
 * inside common::RéécritFichier. A file that cannot be read gives default choices, an empty
 * optional or 0, depending on the caller. RelèveRecord does both halves within one rewrite, so
 * that the record and the other fields come from the same state of the file.
 */
#include "choixprof.h"

#include "common/reecriture.h"

#include "platform/files.h"
#include "platform/path.h"

#include <cmath>

namespace ivrosa {
namespace {

// Halves go to the even neighbour in the default rounding mode: "2.5" gives 2 and "3.5" gives 4.
double valeurNumérique(const QString& champ) { return std::nearbyint(ValeurChamp(champ)); }

int16_t entier16(const QString& champ) { return Entier16(valeurNumérique(champ)); }

QString signé(long n) { return platform::numberText(double(n)); }

QString chemin(const QString& dossierClasse) {
  return platform::joinPath(dossierClasse, QString::fromLatin1(kFichierChoixProf));
}

QString premièreLigne(const QString& fichier) {
  platform::TextFile f(fichier, platform::TextFile::Mode::Input);
  return f.readItem();
}

} // namespace

// The longest numeric beginning counts: " -12.5 km" gives -12.5, "1.2.3" gives 1.2 and "1e5" gives
// 1. An empty field or a lone sign fails the conversion and gives 0.
double ValeurChamp(const QString& champ) {
  const QString t = champ.trimmed();
  qsizetype n = 0;
  if (n < t.size() && (t.at(n) == u'-' || t.at(n) == u'+'))
    ++n;
  bool point = false;
  while (n < t.size() && (t.at(n).isDigit() || (t.at(n) == u'.' && !point))) {
    point = point || t.at(n) == u'.';
    ++n;
  }
  bool ok = false;
  const double v = t.left(n).toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0;
}

int16_t Entier16(double valeur) {
  // NaN passes through std::clamp unchanged, and converting it to an integer is undefined, so it
  // is dealt with first.
  if (std::isnan(valeur))
    return 0;
  return int16_t(std::clamp(std::nearbyint(valeur), -32768.0, 32767.0));
}

void ExtractionParam(const QString& ligne, ChoixProf& c) {
  // The default line ends with its twelfth "/", so the split gives 13 pieces and 12 fields are
  // read. Fields 13 and 14 then keep the values the caller's object had.
  const QStringList champs = ligne.split(u'/');
  // The text after the last "/" is no field.
  for (qsizetype i = 0; i + 1 < champs.size() && i < 14; ++i) {
    const QString& t = champs.at(i);
    switch (i + 1) {
    case 1: c.ModeChoix = entier16(t); break;
    case 2: c.Champ2 = t; break;
    case 3: c.Champ3 = t; break;
    case 4: c.Champ4 = entier16(t); break;
    case 5: c.OpSurMesure = entier16(t); break;
    case 6: c.SansJeu = entier16(t); break;
    // The record is wider than the other numbers, so it is limited to the 32-bit range while still
    // a double, before the cast.
    case 7: c.Record = int32_t(std::clamp(valeurNumérique(t), -2147483648.0, 2147483647.0)); break;
    case 8: c.EtatSurMesure = entier16(t); break;
    case 9: c.Imposition = entier16(t); break;
    case 10: c.PremièreImposée = entier16(t); break;
    case 11: c.Champ11 = entier16(t); break;
    case 12: c.Champ12 = entier16(t); break;
    case 13: c.DernièreImposée = entier16(t); break;
    default: c.AccèsZozoduDiv = entier16(t); break;
    }
  }
}

QString LigneParam(const ChoixProf& c) {
  const QStringList champs{signé(c.ModeChoix),       c.Champ2,           c.Champ3,
                           signé(c.Champ4),          signé(c.OpSurMesure), signé(c.SansJeu),
                           signé(c.Record),          signé(c.EtatSurMesure), signé(c.Imposition),
                           signé(c.PremièreImposée), signé(c.Champ11),   signé(c.Champ12),
                           signé(c.DernièreImposée), signé(c.AccèsZozoduDiv)};
  // The closing "/" is needed: ExtractionParam drops what follows the last one and would lose the
  // fourteenth field.
  return champs.join(u'/') + u'/';
}

ChoixProf ChargeChoixProf(const QString& dossierClasse) {
  ChoixProf c;
  QString ligne;
  try {
    ligne = premièreLigne(chemin(dossierClasse));
  } catch (const platform::FileError&) {
    ligne = QString::fromLatin1(kLigneParDéfaut);
  }
  ExtractionParam(ligne, c);
  return c;
}

void SauveParam(const QString& dossierClasse, const ChoixProf& choix) {
  const QString ligne = LigneParam(choix);
  common::RéécritFichier(chemin(dossierClasse), [&ligne](platform::TextFile& f) { f.printLine(ligne); });
}

int32_t RelèveRecord(const QString& dossierClasse, int32_t total) {
  const QString fichier = chemin(dossierClasse);
  int32_t record = 0;
  common::RéécritFichier(fichier, [&](platform::TextFile& f) {
    // The file as it stands under the lock: another machine's record and
    // the teacher's latest choices are kept.
    ChoixProf c;
    // The read stays inside the rewrite; done before it, a record saved in between would be
    // overwritten.
    try {
      ExtractionParam(premièreLigne(fichier), c);
    } catch (const platform::FileError&) {
      ExtractionParam(QString::fromLatin1(kLigneParDéfaut), c);
    }
    // With 120 in the file, a total of 90 leaves 120 and a total of 150 replaces it.
    c.Record = std::max(c.Record, total);
    record = c.Record;
    f.printLine(LigneParam(c));
  });
  return record;
}

std::optional<int32_t> RecordDeLaClasse(const QString& dossierClasse) {
  try {
    ChoixProf c;
    ExtractionParam(premièreLigne(chemin(dossierClasse)), c);
    return c.Record;
  } catch (const platform::FileError&) {
    // Nothing, rather than 0, lets the caller tell an unreadable file from a record of 0.
    return std::nullopt;
  }
}

int LitMarqueSystème(const QString& fichier) {
  try {
    platform::TextFile f(fichier, platform::TextFile::Mode::Input);
    // The first two items are read only to reach the third.
    f.readItem();
    f.readItem();
    // Only the number 613 means anything; one no whole number holds means nothing.
    const double marque = f.readNumber();
    // The size is checked before the cast, as converting a double too large for an int is
    // undefined.
    return std::abs(marque) < 1e9 ? int(marque) : 0;
  } catch (const platform::FileError&) {
    return 0;
  }
}

} // namespace ivrosa
