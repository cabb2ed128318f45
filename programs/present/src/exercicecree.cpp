/*
 * Turns a teacher's exercise into lines of text and back, and handles its files in the class
 * folder. lignesExercice and lisExercice are the two halves of one format, so a change to the
 * number or order of a record's lines must be made in both. Writing goes through RéécritFichier;
 * reading first takes the whole file into lines, then gives up with nullopt at the first record
 * that does not fit. ChargeExercice joins the two, writing what it has just read to the copy.
 */
#include "exercicecree.h"

#include "common/reecriture.h"
#include "platform/files.h"
#include "platform/path.h"
#include "platform/textcodec.h"

#include <algorithm>

namespace present {

bool nomExerciceValide(const QString& nom) {
  static const QString kInterdits = QStringLiteral(":*?\"<>|,£");
  if (!platform::isPlainFileName(nom) || nom.contains(QStringLiteral("..")) || nom != nom.trimmed())
    return false;
  return std::none_of(nom.begin(), nom.end(), [](QChar c) { return kInterdits.contains(c); });
}

QStringList lignesExercice(const ExerciceCréé& ex) {
  QStringList lignes{ex.ConsigneGénérale};
  int numéro = 0;
  for (const PhraseExercice& p : ex.phrases) {
    // The number comes from the place in the vector, so the records are renumbered at each
    // writing.
    lignes << QStringLiteral("$Q") + QString::number(++numéro) << p.Temps << p.Infinitif << p.Phrase
           << p.BonneRéponse
           // A sentence begun but not written has no answer, so no place.
           << (p.BonneRéponse.isEmpty() ? QString() : QString::number(p.PosRéponse));
    // Writes one line per letter even when fewer helps exist, as value(i) gives an empty string
    // past the end. The reader counts on exactly that many lines.
    for (qsizetype i = 0; i < p.BonneRéponse.size(); ++i)
      lignes << p.AidesLettres.value(i);
    lignes << p.Conjugaison << p.Règle;
  }
  return lignes;
}

namespace {

// The items read as items: leading blanks dropped, cut at a comma.
QString item(const QString& ligne) { return platform::firstItem(platform::toCp1252(ligne)); }

// Every line of the file, an empty last one included (a rule left empty);
// nullopt when it cannot be read.
std::optional<QStringList> lignesDuFichier(const QString& chemin) {
  QByteArray octets;
  try {
    octets = platform::readAllBytes(chemin);
  } catch (const platform::FileError&) {
    return std::nullopt;
  }
  // Removes one line end only: "a\n\n" still gives "a" and an empty line, which keeps the empty
  // rule of a last record.
  if (octets.endsWith('\n'))
    octets.chop(1);
  QStringList lignes;
  if (octets.isEmpty())
    return lignes;
  for (QByteArray ligne : octets.split('\n')) {
    if (ligne.endsWith('\r'))
      ligne.chop(1);
    lignes << platform::fromCp1252(ligne);
  }
  return lignes;
}

} // namespace

std::optional<ExerciceCréé> lisExercice(const QString& chemin, const LimitesExercice& limites) {
  const auto lues = lignesDuFichier(chemin);
  if (!lues || lues->isEmpty())
    return std::nullopt;
  const QStringList& lignes = *lues;
  ExerciceCréé ex;
  ex.ConsigneGénérale = lignes.first();
  qsizetype i = 1;
  const auto reste = [&](qsizetype n) { return lignes.size() - i >= n; };
  while (i < lignes.size()) {
    // These six lines, from the header to the place, must be present before the answer's length
    // can be known.
    if (int(ex.phrases.size()) >= limites.maxPhrases || !reste(6))
      return std::nullopt;
    PhraseExercice p;
    p.Temps = item(lignes[i + 1]);
    p.Infinitif = item(lignes[i + 2]);
    p.Phrase = lignes[i + 3];
    p.BonneRéponse = item(lignes[i + 4]);
    bool ok = false;
    p.PosRéponse = item(lignes[i + 5]).toInt(&ok);
    i += 6;
    const qsizetype l = p.BonneRéponse.size();
    // The help lines, the conjugation and the rule must still follow: for "ai", 6 + 2 + 2 = 10
    // lines in the record. An empty place leaves ok false and refuses the whole file.
    if (!ok || p.PosRéponse < 0 || l > limites.maxLettres || !reste(l + 2))
      return std::nullopt;
    p.AidesLettres = lignes.mid(i, l);
    i += l;
    p.Conjugaison = item(lignes[i]);
    p.Règle = lignes[i + 1];
    i += 2;
    ex.phrases.push_back(std::move(p));
  }
  return ex;
}

namespace {

void écrisLignes(const QString& chemin, const QStringList& lignes) {
  common::RéécritFichier(chemin, [&](platform::TextFile& f) {
    for (const QString& l : lignes)
      f.printLine(l);
  });
}

} // namespace

void écrisExercice(const QString& chemin, const ExerciceCréé& ex) { écrisLignes(chemin, lignesExercice(ex)); }

void NettoieFichier(const QString& chemin) {
  const auto lues = lignesDuFichier(chemin);
  if (!lues)
    return;
  QStringList lignes;
  for (const QString& l : *lues)
    lignes << l.trimmed();
  qsizetype dernière = lignes.size() - 1;
  while (dernière >= 0 && lignes[dernière].isEmpty())
    --dernière;
  if (dernière < 1 || !lignes[dernière].startsWith(QStringLiteral("$Q")))
    return;
  écrisLignes(chemin, lignes.first(dernière));
}

std::optional<ExerciceCréé> ChargeExercice(const QString& dossierClasse, const QString& nom,
                                           const LimitesExercice& limites) {
  auto ex = lisExercice(cheminExercice(dossierClasse, nom), limites);
  // The copy is made from the exercise as parsed, so it has the layout of lignesExercice rather
  // than the file's own bytes.
  if (ex)
    écrisExercice(cheminExercice(dossierClasse, nom, kExtensionCopie), *ex);
  return ex;
}

QString cheminExercice(const QString& dossierClasse, const QString& nom, const QString& extension) {
  return platform::joinPath(dossierClasse, nom + extension);
}

QStringList exercicesDeLaClasse(const QString& dossierClasse) {
  QStringList noms;
  for (const QString& f : platform::listFiles(dossierClasse, u'*' + kExtensionExercice))
    noms << f.chopped(kExtensionExercice.size());
  return noms;
}

} // namespace present
