/*
 * Reads the data files and splits their sentence lines into what the exercise shows and compares.
 * Each file reader opens its file anew inside lit and reads forward only, to a key and then
 * through the counted lines or fixed groups after it, so no file position is shared between calls.
 * Keys are compared as read, while text for the screen goes through converti. A missing key, a bad
 * count or a platform failure leaves as DonnéesIllisibles. LitPhrase and DécoupeTexte work on text
 * already in memory.
 */
#include "donnees.h"

#include "module.h"

#include "common/textroutines.h"
#include "platform/files.h"

namespace present {
namespace {

// Takes its text by value, so the caller keeps the unconverted string that the key comparisons
// need.
QString converti(QString texte) {
  common::ascii_ansi(texte);
  return texte;
}

DonnéesIllisibles manque(const QString& fichier, const QString& quoi) {
  return DonnéesIllisibles(QStringLiteral("Le fichier « ") + fichier + QStringLiteral(" » ") + quoi +
                           QStringLiteral(".\n\nL'exercice ne peut pas continuer."));
}

// Runs a reading, a platform failure turned into the file's message.
template <class F>
auto lit(const QString& fichier, F&& lecture) {
  // Only platform::FileError is translated; a DonnéesIllisibles thrown inside a reading passes
  // through with its own, more exact message.
  try {
    return lecture();
  } catch (const platform::FileError& e) {
    if (e.kind() == platform::FileErrorKind::PastEnd)
      throw manque(fichier, QStringLiteral("s'arrête trop tôt"));
    throw manque(fichier, QStringLiteral("est introuvable ou illisible"));
  }
}

// Reads items until one equals `clé`; false at the end of the file.
bool cherche(platform::TextFile& f, const QString& clé) {
  // Leaves the file just after the key, so the caller's next read is the count or the first item
  // of the block.
  while (!f.eof())
    if (f.readItem() == clé)
      return true;
  return false;
}

int compte(platform::TextFile& f, const QString& fichier) {
  bool ok = false;
  const int n = f.readItem().toInt(&ok);
  // Zero is accepted and gives an empty list.
  if (!ok || n < 0)
    throw manque(fichier, QStringLiteral("contient un nombre abîmé"));
  return n;
}

// The titles are returned as read: ListeSéries converts them, LitTitreSérie does not.
QStringList titres(platform::TextFile& f, const QString& temps) {
  if (!cherche(f, temps))
    throw manque(kCatalogue, QStringLiteral("n'a pas le temps ") + temps);
  const int n = compte(f, kCatalogue);
  QStringList liste;
  for (int k = 0; k < n; ++k)
    liste << f.readLine();
  return liste;
}

bool estSéparateur(QChar c) { return QStringLiteral(". ,:;?!").contains(c); }

} // namespace

QStringList ListeSéries(const QString& temps) {
  return lit(kCatalogue, [&] {
    platform::TextFile f(kCatalogue, platform::TextFile::Mode::Input);
    QStringList liste;
    for (const QString& t : titres(f, temps))
      liste << converti(t);
    return liste;
  });
}

QString LitTitreSérie(const QString& temps, int k) {
  return lit(kCatalogue, [&] {
    platform::TextFile f(kCatalogue, platform::TextFile::Mode::Input);
    const QStringList liste = titres(f, temps);
    if (k < 1 || k > liste.size())
      throw manque(kCatalogue, QStringLiteral("n'a pas de série") + u' ' + QString::number(k) +
                                   QStringLiteral(" pour le temps ") + temps);
    return liste[k - 1];
  });
}

Série ChargeSérie(const QString& chemin, const QString& temps, int k) {
  return lit(kPhrases, [&] {
    platform::TextFile f(chemin, platform::TextFile::Mode::Input);
    const QString entête = temps + QString::number(k);
    if (!cherche(f, entête))
      throw manque(kPhrases, QStringLiteral("n'a pas la série ") + entête);
    Série s;
    const int r = compte(f, kPhrases);
    for (int i = 0; i < r; ++i)
      s.règles << converti(f.readLine());
    const int n = compte(f, kPhrases);
    // Kept as read because LitPhrase needs the raw verb as a key and converts the other fields
    // itself.
    for (int i = 0; i < n; ++i)
      s.phrases << f.readLine();
    return s;
  });
}

QStringList LitConjugaison(const QString& temps, const QString& verbe) {
  return lit(kConjugaisons, [&] {
    platform::TextFile f(kConjugaisons, platform::TextFile::Mode::Input);
    if (!cherche(f, temps))
      throw manque(kConjugaisons, QStringLiteral("n'a pas le temps ") + temps);
    // The verb must be found before the next tense's key.
    for (;;) {
      if (f.eof())
        throw manque(kConjugaisons, QStringLiteral("n'a pas le verbe ") + converti(verbe));
      const QString item = f.readItem();
      if (item == verbe)
        break;
      // Without this stop, a verb missing from this tense could be found in a later block, and the
      // forms of the wrong tense would be returned.
      if (numéroTemps(item) != 0)
        throw manque(kConjugaisons, QStringLiteral("n'a pas le verbe ") + converti(verbe));
    }
    QStringList formes;
    for (int i = 0; i < 6; ++i)
      formes << converti(f.readItem());
    return formes;
  });
}

QStringList VerbesÉtudiés() {
  return lit(kConjugaisons, [&] {
    platform::TextFile f(kConjugaisons, platform::TextFile::Mode::Input);
    // Skips the first block's tense key, which would otherwise be taken for a verb.
    f.readItem();
    QStringList verbes;
    while (!f.eof()) {
      const QString item = f.readItem();
      if (item == kTemps[1])
        break;
      verbes << converti(item);
      for (int i = 0; i < 6 && !f.eof(); ++i)
        f.readItem();
    }
    return verbes;
  });
}

LignePhrase LitPhrase(const QString& ligne, const QString& temps) {
  const QStringList champs = ligne.split(u'/');
  const DonnéesIllisibles abîmée(QStringLiteral("Une phrase du fichier « ") + kPhrases +
                                 QStringLiteral(" » est abîmée :\n") + ligne +
                                 QStringLiteral("\n\nL'exercice ne peut pas continuer."));
  // Four fields, each closed by a slash, split into five pieces, the last one empty.
  if (champs.size() < 5)
    throw abîmée;
  LignePhrase l;
  l.VerbeClé = champs[0];
  l.Verbe = converti(champs[0]);
  l.Phrase = converti(champs[1]);
  l.Réponse = converti(champs[2]);
  l.Codes = champs[3];
  const bool composé = temps == kPasséComposé;
  const int chiffres = composé ? 2 : 1;
  bool ok = false;
  l.NbPositions = l.Codes.left(chiffres).toInt(&ok);
  // There is one code for each letter and one for the place after the last. For the answer "ai"
  // the count must be 3 and the field at least 1 + 9 characters long; "3018016001" then gives
  // "018", "016" and "001".
  if (!ok || l.NbPositions != l.Réponse.size() + 1 || l.Phrase.count(u'$') != 1 ||
      l.Codes.size() < chiffres + 3 * l.NbPositions)
    throw abîmée;
  for (int k = 1; k <= l.NbPositions; ++k)
    l.TabCodes << l.Codes.mid(chiffres + 3 * (k - 1), 3);
  return l;
}

// "Tu $ faim." becomes "Tu ", an empty word, "$--- " and "faim. ". The empty word is added even
// though nothing stands before the "$", so a cut word gives two entries in every case.
QStringList DécoupeTexte(const QString& phrase) {
  QStringList mots;
  qsizetype début = 0;
  for (qsizetype i = 0; i < phrase.size(); ++i) {
    const QChar c = phrase.at(i);
    if (!estSéparateur(c))
      continue;
    const QString w = phrase.mid(début, i - début);
    début = i + 1;
    const qsizetype dollar = w.indexOf(u'$');
    if (dollar < 0) {
      mots << w;
    } else {
      mots << w.left(dollar);
      mots << w.mid(dollar) + QStringLiteral("---");
    }
    // After a cut, the separator goes to the second piece, behind the "---".
    mots.last() += c;
    if (c == u'.' || c == u',')
      mots.last() += u' ';
  }
  return mots;
}

} // namespace present
