/*
 * Looks words up in lexicon files split by first letter. cherche() turns the words into a set of
 * file numbers, so each file is read once however many words it serves, and keeps the entries
 * asked for.
 */
#include "common/lexique.h"

#include "platform/files.h"
#include "platform/path.h"

#include <set>

namespace common::lexique {

// An empty word, or a first character outside the four groups such as a capital, gives back
// précédent; "école" gives 2.
int numéroFichier(const QString& mot, int précédent) {
  if (mot.isEmpty())
    return précédent;
  const QChar c = mot.at(0);
  if ((c >= u'a' && c <= u'c') || c == u'â' || c == u'ç')
    return 1;
  if ((c >= u'd' && c <= u'i') || c == u'é' || c == u'ê' || c == u'î')
    return 2;
  if ((c >= u'j' && c <= u'p') || c == u'ô')
    return 3;
  if (c >= u'q' && c <= u'z')
    return 4;
  return précédent;
}

QString nomFichier(int numéro) { return QStringLiteral("lexique%1.mlk").arg(numéro); }

QList<Entrée> litFichier(const QString& chemin) {
  platform::TextFile f(chemin, platform::TextFile::Mode::Input);
  QList<Entrée> entrées;
  if (!f.eof())
    f.readLine();   // the file's name line
  while (!f.eof()) {
    const QString tête = f.readLine();
    if (!tête.startsWith(u'$'))
      continue;
    QString lignes[3];
    int lues = 0;
    while (lues < 3 && !f.eof())
      lignes[lues++] = f.readLine();
    // An entry cut short by the end of the file is dropped.
    if (lues < 3)
      break;
    // The head loses its "$", and the second and third lines their first character; the first line
    // is kept whole.
    entrées.append({tête.mid(1), lignes[0], lignes[1].mid(1), lignes[2].mid(1)});
  }
  return entrées;
}

QHash<QString, Entrée> cherche(const QStringList& mots, const QString& dossier) {
  std::set<int> fichiers;
  for (const QString& mot : mots)
    fichiers.insert(numéroFichier(mot));
  const QSet<QString> voulus(mots.begin(), mots.end());
  QHash<QString, Entrée> trouvés;
  for (int n : fichiers) {
    const QString chemin = dossier.isEmpty() ? nomFichier(n) : platform::joinPath(dossier, nomFichier(n));
    try {
      for (Entrée& e : litFichier(chemin))
        if (voulus.contains(e.mot) && !trouvés.contains(e.mot))
          trouvés.insert(e.mot, std::move(e));
    } catch (const platform::FileError&) {
      // A file that cannot be read holds none of the words.
    }
  }
  return trouvés;
}

// Cuts at the first colon only: "a : b : c" gives "b : c".
QString définitionSeule(const QString& définition) {
  const qsizetype deuxPoints = définition.indexOf(u':');
  return deuxPoints < 0 ? définition : définition.mid(deuxPoints + 1).trimmed();
}

} // namespace common::lexique
