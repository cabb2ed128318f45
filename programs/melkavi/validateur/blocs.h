#pragma once
// The exercise blocks of the letter and word forms, against the limits their
// forms trust and the answers that follow from them: the falling words'
// lengths, the crossword's runs and crossings, the silent-letter masks, the
// missing letters' forms, the letter asked within its word.
#include "common/modulesmlk.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace melkavi::validateur {

// The kinds whose blocks are checked here.
bool blocVérifié(int16_t kind);

// The faults of the blocks of the section `enTête` in `fichier`, one a
// line, `exemples` holding each lexicon word's example sentence; the texts a pupil reads in them (difficulties, hints) are added to
// `textes`.
QStringList défautsDesBlocs(const QString& fichier, const QString& enTête, const common::modules::Section& s,
                            const QHash<QString, QString>& exemples, QStringList& textes);

} // namespace melkavi::validateur
