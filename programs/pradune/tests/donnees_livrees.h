#pragma once
// The data tests read a shipped data file as the build ships it: its UTF-8
// source turned into Windows-1252 with CR LF line ends, in a folder of the
// test, read by the game's own readers.
#include "platform/textcodec.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pradune::test {

// Writes data/<nom> into `dossier` and returns its source text; a failure
// of the test when the source cannot be read or holds a character that
// Windows-1252 lacks.
inline QString livre(const QString& nom, const QTemporaryDir& dossier) {
  QFile source(QStringLiteral(TEST_SOURCE_DIR "/../data/") + nom);
  if (!source.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << nom.toStdString();
    return {};
  }
  const QString texte = QString::fromUtf8(source.readAll());
  bool ok = false;
  const QByteArray octets = platform::toCp1252(QString(texte).replace("\n", "\r\n"), &ok);
  EXPECT_TRUE(ok) << "a character of " << nom.toStdString() << " is not in Windows-1252";
  QFile copie(dossier.filePath(nom));
  EXPECT_TRUE(copie.open(QIODevice::WriteOnly) && copie.write(octets) == octets.size());
  return texte;
}

}  // namespace pradune::test
