#pragma once
// The blocks of the letter pyramid (23), the confetti letter groups (24),
// the sorting game (25) and the striped words (26): the limits their forms
// trust and the answers that follow from them. Each rule reads one block
// and gives its faults; the texts a pupil reads go into `textes`.
#include <QStringList>

namespace platform {
class TextFile;
}

namespace melkavi::validateur::memoire {

using Règle = QStringList (*)(platform::TextFile& bloc, const QStringList& motsModule, QStringList& textes);

QStringList pyramide(platform::TextFile& bloc, const QStringList& motsModule, QStringList& textes);
QStringList confetti(platform::TextFile& bloc, const QStringList& motsModule, QStringList& textes);
QStringList tri(platform::TextFile& bloc, const QStringList& motsModule, QStringList& textes);
QStringList rayures(platform::TextFile& bloc, const QStringList& motsModule, QStringList& textes);

} // namespace melkavi::validateur::memoire
