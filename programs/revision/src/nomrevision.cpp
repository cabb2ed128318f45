/*
 * Checks a name typed for a new revision: it is tidied first, then tested for being empty, for
 * refused characters and for a clash with the class's existing names. The first test that fails
 * fills refus; an empty refus means the name is accepted.
 */
#include "nomrevision.h"

namespace revision {
namespace {

// The characters that no file name of the suite's folders can hold, and the
// field separators of the program's files.
const QString kInterdits = QStringLiteral("/\\,\u00a3<>:\"|?*");

} // namespace

bool CaractèreDeNomRefusé(QChar c) { return c.unicode() < 32 || c.unicode() == 127 || kInterdits.contains(c); }

NomProposé NomDeRévision(const QString& saisie, const QStringList& nomsDeLaClasse) {
  QString nom = saisie;
  // Makes a no-break space equal to a plain one, so two names that look alike also compare alike.
  nom.replace(QChar(0xa0), QLatin1Char(' '));
  nom = nom.trimmed();
  NomProposé r{nom, {}};
  if (nom.isEmpty()) {
    r.refus = QString::fromUtf8("Ecrivez d'abord le nom de la nouvelle révision.");
    return r;
  }
  if (nom == QLatin1String(".") || nom == QLatin1String("..") ||
      std::any_of(nom.begin(), nom.end(), CaractèreDeNomRefusé)) {
    r.refus = QString::fromUtf8("Ce nom ne peut pas servir de nom de révision.\n\n"
                                "Il ne doit contenir aucun des caractères  / \\ , \u00a3 < > : \" | ? *");
    return r;
  }
  // Case is ignored: "Verbes" is refused when "verbes" exists.
  for (const QString& existant : nomsDeLaClasse)
    if (existant.compare(nom, Qt::CaseInsensitive) == 0) {
      r.refus = QString::fromUtf8("Ce nom existe déjà.\n\nImpossible de l'utiliser à nouveau : "
                                  "cela détruirait la révision ainsi nommée.");
      return r;
    }
  return r;
}

} // namespace revision
