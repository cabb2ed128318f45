#pragma once
// The small files the teacher's forms write into a class folder or beside
// the launcher: each is replaced whole, under its lock when it exists (a
// missing one is simply created: nobody else can be writing it yet, and a
// lock would leave an empty file behind a process that dies), and never
// left half written.
#include "platform/path.h"

#include <QString>
#include <QStringList>

namespace vantelo::admin {

// Throws platform::FileError.
void RéécritLignes(const QString& fichier, const QStringList& lignes);
// One number in the suite's form: " 1 " and CR LF. Throws platform::FileError.
void RéécritNombre(const QString& fichier, int valeur);

using platform::joinPath;

} // namespace vantelo::admin
