#pragma once
// The blocks of the syllable games: the syllable cutting (kind 11), the
// alphabetical order (14) and the mixed syllables (29). Each rule reads its
// block past its "$jeu" line and gives its faults, one a line; the texts a
// pupil reads in it go into `textes`.
#include "platform/files.h"

#include <QStringList>

namespace melkavi::validateur {

QStringList défautsCoupures(platform::TextFile& f, const QStringList& mots, QStringList& textes);
QStringList défautsOrdre(platform::TextFile& f, const QStringList& mots, QStringList& textes);
QStringList défautsSyllabesMélangées(platform::TextFile& f, const QStringList& mots, QStringList& textes);

} // namespace melkavi::validateur
