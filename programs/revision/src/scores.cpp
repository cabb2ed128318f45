/*
 * Turns the pupils' work sheets into the score table of one revision. ElèvesDeLaRévision reads
 * each pupil's .rrp file, one sheet per line, and EntréeÉlève condenses the newest matching sheet
 * into a single text entry. TableDesScores later takes that text apart again, so the two blanks
 * before the date, the ">" and the "/" act as field marks that both stages must agree on.
 */
#include "scores.h"

#include "choixprof.h"
#include "routines.h"
#include "fichierseleve.h"

#include "platform/files.h"
#include "platform/path.h"

#include <QLocale>

#include <cmath>

namespace revision {
namespace {

const QString kChampNom = QStringLiteral("ZARURORA : ");
const QString kCRLF = QStringLiteral("\r\n");
constexpr QChar kLivre(0xa3);

// The text after the dash of the first "  -  " up to the first "£".
QString dateDeLaFiche(const QString& fiche) {
  // The mark is five characters long but only three are skipped: the date keeps its two leading
  // blanks, by which colonneDuNom finds the end of the name.
  const int tiret = fiche.indexOf(QLatin1String("  -  "));
  if (tiret < 0)
    return {};
  const int début = tiret + 3;
  const int fin = fiche.indexOf(kLivre, début);
  return fiche.mid(début, fin < 0 ? -1 : fin - début);
}

// The text between the second "£" and the run of "X" that follows it.
QString scoreDeLaFiche(const QString& fiche) {
  const int premier = fiche.indexOf(kLivre);
  const int second = premier < 0 ? -1 : fiche.indexOf(kLivre, premier + 1);
  if (second < 0)
    return {};
  const int x = fiche.indexOf(QLatin1String("XXX"), second + 1);
  return fiche.mid(second + 1, x < 0 ? -1 : x - second - 1);
}

// A mark with at most two decimals, the regional separator, no separator
// for a whole mark; a zero mark reads 0.
QString écritNote(float note) {
  const float arrondie = std::round(note * 100.0f) / 100.0f;
  if (arrondie == 0.0f)
    return QStringLiteral("0");
  // Two fixed decimals guarantee a separator for the zeros to stop at: "20.00" becomes "20." and
  // then "20", its own zero kept; "15.50" becomes "15.5".
  QString texte = QLocale().toString(double(arrondie), 'f', 2);
  texte.remove(QLocale().groupSeparator());
  while (texte.endsWith(QLatin1Char('0')))
    texte.chop(1);
  if (texte.endsWith(QLocale().decimalPoint()))
    texte.chop(QLocale().decimalPoint().size());
  // A mark below one loses its leading zero: 0.5 reads ".5".
  if (texte.startsWith(QLatin1String("0")) && texte.size() > 1)
    texte.remove(0, 1);
  return texte;
}

QString colonneDuNom(const QString& entrée, int largeur) {
  const int p = entrée.indexOf(QLatin1String("  ")) + 1;  // 1-based; 0 when none
  if (p == 0)
    return entrée;
  // With "Léa  12 mai" and a width of 18, p is 4: "Léa " gets 14 more blanks. A longer name is cut
  // to 16 characters and "..", so both cases fill 18. The second blank stays in front of the date.
  if (p <= largeur)
    return entrée.left(p) + QString(largeur - p, QLatin1Char(' ')) + entrée.mid(p);
  return entrée.left(largeur - 2) + QStringLiteral("..") + entrée.mid(p);
}

// Forms 1 and 2: the row up to its ">", two blanks and the mark; the raw
// score stays when the total is 0 or missing.
QString ligneNotée(const QString& ligne, FormeScore forme) {
  const int g = ligne.indexOf(QLatin1Char('>'));
  // Searched from the ">" on, so that slashes in the date are not taken for the one in the score.
  const int s = g < 0 ? -1 : ligne.indexOf(QLatin1Char('/'), g);
  if (s < 0)
    return ligne;
  const int a = valeur(ligne.mid(g + 1, s - g - 1));
  const int b = valeur(ligne.mid(s + 1));
  if (b == 0)
    return ligne;
  // A score of 7/10 gives 7 * 20 / 10 = 14 out of 20, or 70 %.
  const int échelle = forme == FormeScore::SurVingt ? 20 : 100;
  const float note = float(a * échelle) / float(b);
  return ligne.left(g + 1) + QStringLiteral("  ") + écritNote(note) +
         (forme == FormeScore::SurVingt ? QStringLiteral(" / 20") : QStringLiteral(" %"));
}

} // namespace

QString NomsDeLaFiche(const QString& fiche) {
  const int champ = fiche.indexOf(kChampNom);
  if (champ < 0)
    return {};
  const int début = champ + kChampNom.size();
  const int fin = fiche.indexOf(kLivre, début);
  return fiche.mid(début, fin < 0 ? -1 : fin - début);
}

// Compares whole names: "Verbes" does not match a sheet that names only "Verbes 2".
bool FicheDeLaRévision(const QString& fiche, const QString& révision) {
  return NomsDeLaFiche(fiche).split(QChar(0xa0)).contains(révision);
}

QString EntréeÉlève(const QString& élève, const QStringList& fiches, const QString& révision) {
  // Walks from the end because the last sheet of the file counts as the newest.
  for (auto it = fiches.crbegin(); it != fiches.crend(); ++it)
    if (FicheDeLaRévision(*it, révision))
      return élève + dateDeLaFiche(*it) + QStringLiteral(" > ") + scoreDeLaFiche(*it);
  return {};
}

QStringList ElèvesDeLaRévision(const QString& cheminClasse, const QString& révision) {
  QStringList entrées;
  for (const QString& nom : platform::listFiles(cheminClasse, QStringLiteral("*.rrp"))) {
    // A file that cannot be read ends the whole listing with its exception; no partial list is
    // returned.
    const QString entrée = EntréeÉlève(
        nom.left(nom.size() - 4), LitLignes(platform::joinPath(cheminClasse, nom)), révision);
    if (!entrée.isEmpty())
      entrées << entrée;
  }
  return entrées;
}

QString TableDesScores(const QString& révision, const QString& date, const QStringList& entrées,
                       FormeScore forme, int largeurNom) {
  QString texte = révision + QStringLiteral("  Edité le ") + date + kCRLF + QString(30, QLatin1Char('=')) + kCRLF;
  for (const QString& entrée : entrées) {
    // The column is laid out before the mark is computed, since ligneNotée writes two blanks after
    // the ">" which colonneDuNom would take for the end of the name in an entry without a date.
    const QString ligne = colonneDuNom(entrée, largeurNom);
    texte += (forme == FormeScore::Bruts ? ligne : ligneNotée(ligne, forme)) + kCRLF;
  }
  return texte;
}

} // namespace revision
