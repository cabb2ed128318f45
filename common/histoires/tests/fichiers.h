#pragma once
// Small story-text files for the tests, written as the suite writes its
// files (Windows-1252, CR LF).
#include "platform/files.h"

#include <QString>
#include <QStringList>

namespace histoires::test {

inline void écrit(const QString& chemin, const QStringList& lignes) {
  platform::TextFile f(chemin, platform::TextFile::Mode::Output);
  for (const QString& l : lignes)
    f.printLine(l);
  f.close();
}

inline QStringList litLignes(const QString& chemin) {
  platform::TextFile f(chemin, platform::TextFile::Mode::Input);
  QStringList l;
  while (!f.eof())
    l.append(f.readLine());
  return l;
}

// A text record: the text, its headwords, its presentation, then the
// reconstruction's values, the crossing words and the crossing's values.
inline QStringList texte(const QString& titre, const QString& jeu, const QString& lexique,
                         const QStringList& motsTrav, int nbATrouver = 0, int crédits = 10, int durée = 30,
                         int vitesse = 5) {
  QStringList l{QStringLiteral("£$") + titre, jeu, lexique, QStringLiteral("Présentation de ") + titre,
                " 0 ", " 2 ", QStringLiteral(" %1 ").arg(crédits), " 1 ", " 3 ",
                QStringLiteral(" %1 ").arg(motsTrav.size())};
  l += motsTrav;
  l += {QStringLiteral(" %1 ").arg(nbATrouver ? nbATrouver : motsTrav.size()), " 0 ", " 0 ",
        QStringLiteral(" %1 ").arg(vitesse), QStringLiteral(" %1 ").arg(durée)};
  return l;
}

// Two levels: level 1 holds "Le chat" and "Le loup", level 2 "La pie".
inline QStringList deuxNiveaux() {
  QStringList l{"$£#Niveau 1"};
  l += texte("Le chat", "Le chat dort sur le lit.", "le chat dormir sur le lit.", {"chat", "dort", "lit"});
  l += texte("Le loup", "Le loup court, le loup mange.", "le loup courir, le loup manger.",
             {"court", "mange"});
  l << "$£#Niveau 2";
  l += texte("La pie", "La pie vole haut.", "le pie voler haut.", {"pie", "vole", "haut"});
  return l;
}

} // namespace histoires::test
