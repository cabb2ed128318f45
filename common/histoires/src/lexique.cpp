/*
 * Looks a word up in a file where each definition stands on the line after its word, retrying with
 * what follows each apostrophe: "l'arbre" is tried whole, then as "arbre".
 */
#include "histoires/lexique.h"

#include "platform/files.h"

namespace histoires {

std::optional<QString> définition(const QString& fichier, const QString& motLexique) {
  platform::TextFile f(fichier, platform::TextFile::Mode::Input);
  QStringList lignes;
  while (!f.eof())
    lignes.append(f.readLine());
  QString h = motLexique.trimmed();
  for (;;) {
    // Stops one line before the end, so that lignes[i + 1] exists.
    for (qsizetype i = 0; i + 1 < lignes.size(); ++i)
      if (lignes[i].mid(1).trimmed() == h)
        return lignes[i + 1];
    const qsizetype apostrophe = h.indexOf(u'\'');
    if (apostrophe < 0)
      return std::nullopt;
    h = h.mid(apostrophe + 1);
  }
}

} // namespace histoires
