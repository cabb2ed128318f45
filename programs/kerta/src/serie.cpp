/*
 * Reads the catalogue, the exercise names and one series from their text files, and writes a
 * series back line for line in the order that chargeSérie reads it. Each text passes through the
 * accented-letter conversion as it comes in, and each count is checked against its bounds before
 * it drives a loop or an index. The catalogue and the names throw FichierKerta on any failure,
 * while chargeSérie catches its errors and answers with a Chargement.
 */
#include "serie.h"

#include "common/reecriture.h"
#include "common/textroutines.h"
#include "platform/files.h"

namespace kerta {
namespace {

using platform::TextFile;

QString texte(TextFile& f) {
  QString t = f.readItem();
  common::ascii_ansi(t);
  return t;
}

QString ligne(TextFile& f) {
  QString t = f.readLine();
  common::ascii_ansi(t);
  return t;
}

// A count read from a file, kept when it lies within its bounds.
int16_t compte(TextFile& f, int min, int max) {
  const double n = f.readNumber();
  // The range is tested first, then the truncated value must equal the number read: 2.5 truncates
  // to 2 and is refused.
  if (n < min || n > max || n != int(n))
    throw FichierKerta("compte hors limites");
  return int16_t(n);
}

FichierKerta fichierIllisible(const QString& nom) {
  return FichierKerta(QStringLiteral("Le fichier %1 est absent ou abîmé : KERTA ne peut pas continuer.")
                          .arg(nom)
                          .toStdString());
}

// Nothing is escaped, so a text must hold no double quote; commas are protected by the quotes.
void écritTexte(TextFile& f, const QString& t) { f.printLine(QLatin1Char('"') + t + QLatin1Char('"')); }

} // namespace

Catalogue litCatalogue() {
  try {
    TextFile f(kCatalogue, TextFile::Mode::Input);
    const int n = compte(f, 0, 1000);
    Catalogue c;
    for (int i = 0; i < n; ++i) {
      // The short name is trimmed because it later becomes a file name; the title is kept as read.
      c.NomCourtSérie << ligne(f).trimmed();
      c.TitreSérie << ligne(f);
      c.TypeCatalogue.push_back(f.readInteger16());
    }
    return c;
  } catch (const std::exception&) {
    throw fichierIllisible(kCatalogue);
  }
}

QStringList litNomsExercices() {
  try {
    TextFile f(kNomsExercices, TextFile::Mode::Input);
    const int n = compte(f, 0, 100);
    QStringList noms;
    for (int i = 0; i < n; ++i)
      noms << texte(f);
    return noms;
  } catch (const std::exception&) {
    throw fichierIllisible(kNomsExercices);
  }
}

Chargement chargeSérie(Module& m) {
  if (m.NomCourt.isEmpty())
    return Chargement::Absente;
  Série& s = m.série;
  // Emptied before reading, so that slots beyond the new counts keep no text of the series loaded
  // before.
  s = Série{};
  try {
    const QString fichier = m.NomCourt + QStringLiteral(".krt");
    // A name that is not a plain file name is reported as not found, so the caller gets Absente.
    if (!platform::isPlainFileName(fichier) || !platform::fileExists(fichier))
      throw platform::FileError(platform::FileErrorKind::NotFound, fichier);
    TextFile f(fichier, TextFile::Mode::Input);
    s.TypeSérie = compte(f, 0, 3);
    // The bounds 0 to 3 let 2 through, yet no series has that type.
    if (s.TypeSérie == 2)
      throw FichierKerta("type inconnu");
    const bool qds = s.TypeSérie == kQuestionsDeSens;
    s.NbPhrases = compte(f, 1, kMaxPhrases);
    for (int i = 1; i <= s.NbPhrases; ++i) {
      s.DébutPh[i] = texte(f);
      if (!qds)
        s.FinPh[i] = texte(f);
      // Slot 0 holds the word of the basic sentence and is not counted: a count of 2 reads three
      // words, a count of 0 still reads one. Questions start at 1, so a count of 2 reads two.
      const int PremièreVariante = qds ? 1 : 0;
      s.NbVariantes[i] = qds ? compte(f, 1, kMaxQuestions) : compte(f, 0, kMaxVariantes);
      for (int j = PremièreVariante; j <= s.NbVariantes[i]; ++j) {
        s.MotPh[i][j] = texte(f);
        if (qds)
          for (int k = 1; k <= kNbRéponses; ++k)
            s.RéponsesQds[i][j][k] = texte(f);
      }
      if (!qds) {
        s.NbIntrus[i] = compte(f, 0, kMaxIntrus);
        for (int k = 1; k <= s.NbIntrus[i]; ++k)
          s.IntrusPh[i][k] = texte(f);
      }
    }
    return Chargement::Chargée;
  } catch (const platform::FileError& e) {
    // Drops whatever was read before the failure, so no half-filled series stays in the module.
    s = Série{};
    m.NomCourt.clear();
    m.SérieChargée = 0;
    return e.kind() == platform::FileErrorKind::NotFound ? Chargement::Absente : Chargement::Abîmée;
  } catch (const FichierKerta&) {
    s = Série{};
    m.NomCourt.clear();
    m.SérieChargée = 0;
    return Chargement::Abîmée;
  }
}

void écritSérie(const QString& nomCourt, const Série& s) {
  common::RéécritFichier(nomCourt + QStringLiteral(".krt"), [&s](TextFile& f) {
    const bool qds = s.TypeSérie == kQuestionsDeSens;
    f.printNumber(s.TypeSérie);
    f.printNumber(s.NbPhrases);
    for (int i = 1; i <= s.NbPhrases; ++i) {
      écritTexte(f, s.DébutPh[i]);
      if (!qds)
        écritTexte(f, s.FinPh[i]);
      f.printNumber(s.NbVariantes[i]);
      for (int j = qds ? 1 : 0; j <= s.NbVariantes[i]; ++j) {
        écritTexte(f, s.MotPh[i][j]);
        if (qds)
          for (int k = 1; k <= kNbRéponses; ++k)
            écritTexte(f, s.RéponsesQds[i][j][k]);
      }
      if (!qds) {
        f.printNumber(s.NbIntrus[i]);
        for (int k = 1; k <= s.NbIntrus[i]; ++k)
          écritTexte(f, s.IntrusPh[i][k]);
      }
    }
  });
}

} // namespace kerta
