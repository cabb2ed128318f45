/*
 * Looks up one record in a text file by its "$" title line and rebuilds its paragraphs; each
 * failure ends in nullopt, with or without a message.
 */
#include "ameliores.h"

#include "platform/files.h"
#include "platform/messagebox.h"

namespace melkavi::fiches {

namespace {

std::optional<QString> absent() {
  platform::MsgBox(QStringLiteral("Ce texte n'existe pas."), platform::vbCritical, QStringLiteral("DESOLE"));
  return std::nullopt;
}

} // namespace

std::optional<QString> TexteAmélioré(const QString& titre) {
  QString joint;
  try {
    platform::TextFile f(QStringLiteral("txt_améliorés.mlk"), platform::TextFile::Mode::Input);
    const QString clé = u'$' + titre;
    bool trouvé = false;
    while (!trouvé && !f.eof())
      trouvé = f.readLine() == clé;
    if (!trouvé || f.eof())
      return absent();
    bool nombre = false;
    const int lignes = f.readLine().trimmed().toInt(&nombre);
    if (!nombre)
      return std::nullopt;
    for (int lues = 0; lues < lignes; ++lues) {
      if (f.eof())
        return absent();
      joint += f.readLine();
    }
  } catch (const platform::FileError&) {
    return std::nullopt;
  }
  QStringList paragraphes = joint.split(QStringLiteral("@@@"));
  // split gives at least one piece even for an empty text, so there is a last one to drop.
  // "Un@@@Deux@@@" splits into "Un", "Deux" and "", and the "" goes; a count of 0 gives an empty
  // text, not nullopt.
  paragraphes.removeLast();
  QString texte;
  for (const QString& p : paragraphes)
    texte += p + QStringLiteral("\r\n\r\n");
  return texte;
}

} // namespace melkavi::fiches
