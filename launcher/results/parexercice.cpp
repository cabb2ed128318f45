/*
 * Searches results files for one program's key and has the Visionneur decode the line after it.
 * The class walk and the pupil's walk share the search, the heading and the title line. Both work
 * on v.travail and reset BilansElève and TexteElève first, so what an earlier walk left in those
 * two is lost.
 */
#include "results/parexercice.h"

#include "results/cles.h"

#include "platform/files.h"
#include "platform/path.h"

namespace vantelo::resultats {
namespace {

// The place of the key's first line (accented spellings count as plain),
// -1 when no line holds it.
qsizetype ligneDeLaClé(const QStringList& lignes, const QString& clé) {
  // The lines are normalised here but clé is not, so the caller must pass it already in that form.
  for (qsizetype i = 0; i < lignes.size(); ++i)
    if (NormaliseClé(lignes[i]) == clé)
      return i;
  return -1;
}

QString titreÉlève(const QString& nom, const QString& date, const QString& fl) {
  return fl + QStringLiteral("    RESULTATS DE ") + nom + QStringLiteral(" ===== ") + date;
}

// Decodes the line after the key; true when a decoder made a block.
bool décodeAprès(Visionneur& v, const QStringList& lignes, qsizetype ligneClé,
                 const QString& nom, const QString& clé) {
  // A key on the last line has nothing after it to decode. It still counts as a block made, so the
  // pupil's walk takes BlocEx and not the old text.
  if (ligneClé + 1 < lignes.size())
    return v.AnalyseSection(nom, clé, lignes[ligneClé + 1]);
  v.SectionIllisible(clé);
  return true;
}

} // namespace

QString EnTêteExercice(const QString& clé, const QString& date, const QString& fl) {
  const QString égal(65, u'=');
  return fl + égal + fl + date + QStringLiteral("   ====== ") + clé + QStringLiteral(" ====== ") +
         clé + QStringLiteral(" ======") + fl + égal + fl;
}

IssueClasse RésultatsDeClasse(Visionneur& v, const QString& dossier, const QStringList& fichiers,
                              const QString& clé, const QString& date) {
  TravailRésultats& t = v.travail;
  // The heading waits in texteCourant, goes out with the first pupil found and is then emptied.
  // TexteElève still empty at the end therefore means that no file held the key.
  QString texteCourant = EnTêteExercice(clé, date, t.FinLigne);
  t.BilansElève = texteCourant;
  t.TexteElève.clear();
  for (const QString& nomFichier : fichiers) {
    QStringList lignes;
    try {
      lignes = LignesDuFichier(platform::joinPath(dossier, nomFichier));
    } catch (const platform::FileError& e) {
      if (e.kind() == platform::FileErrorKind::NotFound)
        continue;
      // A file that exists but cannot be read stops the whole walk.
      throw;
    }
    // Drops the dot and the three letters of the extension.
    const QString nom = nomFichier.chopped(4);
    t.BilansElève += nom.leftJustified(15, u' ');
    const qsizetype ligneClé = ligneDeLaClé(lignes, clé);
    if (ligneClé < 0) {
      t.BilansElève += QStringLiteral("      : n'a pas visité le logiciel") + t.FinLigne;
      continue;
    }
    t.TexteElève += texteCourant + titreÉlève(nom, date, t.FinLigne);
    texteCourant.clear();
    const qsizetype avant = t.BilansElève.size();
    décodeAprès(v, lignes, ligneClé, nom, clé);
    // A section without a summary still closes its pupil's profile line.
    if (t.BilansElève.size() == avant)
      t.BilansElève += t.FinLigne;
  }
  return t.TexteElève.isEmpty() ? IssueClasse::Personne : IssueClasse::Texte;
}

std::optional<QString> RésultatsDeLÉlève(Visionneur& v, const QString& fichier, const QString& nom,
                                         const QString& clé, const QString& date,
                                         const QString& texteAffiché) {
  TravailRésultats& t = v.travail;
  const QString enTête = EnTêteExercice(clé, date, t.FinLigne);
  t.BilansElève = enTête;
  t.TexteElève.clear();
  const QStringList lignes = LignesDuFichier(fichier);
  const qsizetype ligneClé = ligneDeLaClé(lignes, clé);
  if (ligneClé < 0)
    return std::nullopt;
  const bool décodée = décodeAprès(v, lignes, ligneClé, nom, clé);
  return enTête + titreÉlève(nom, date, t.FinLigne) + (décodée ? t.BlocEx : texteAffiché);
}

} // namespace vantelo::resultats
