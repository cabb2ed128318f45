#pragma once
// The spelling check of the texts the suite ships: every word must be one
// the French dictionary of hunspell knows. Words written in capitals (the
// answers of riddles, keys, titles) and one-letter words are not checked.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <set>

namespace testing_support {

inline QString hunspellProgram() { return QStandardPaths::findExecutable(QStringLiteral("hunspell")); }

// True when hunspell and its French dictionary are installed; a test skips
// its check otherwise.
inline bool frenchSpellingAvailable() {
  return !hunspellProgram().isEmpty() && QFile::exists(QStringLiteral("/usr/share/hunspell/fr_FR.dic"));
}

// The words of the texts that the dictionary does not know, each once, but
// for the exceptions (names, the program's own spellings), compared without
// regard to case.
inline QStringList misspeltFrenchWords(const QStringList& texts, const QStringList& exceptions = {}) {
  static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}'-]+"));
  static const QRegularExpression edges(QStringLiteral("^[-']+|[-']+$"));
  std::set<QString> words;
  for (const QString& text : texts)
    for (QString word : text.split(separators, Qt::SkipEmptyParts)) {
      word.remove(edges);
      if (word.size() < 2 || word == word.toUpper() ||
          exceptions.contains(word, Qt::CaseInsensitive))
        continue;
      words.insert(word);
    }
  QProcess hunspell;
  hunspell.start(hunspellProgram(), {"-d", "fr_FR", "-l", "-i", "UTF-8"});
  if (!hunspell.waitForStarted())
    return {QStringLiteral("<hunspell did not start>")};
  for (const QString& word : words)
    hunspell.write(word.toUtf8() + '\n');
  hunspell.closeWriteChannel();
  hunspell.waitForFinished();
  return QString::fromUtf8(hunspell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace testing_support
