/*
 * Converts DOS accented letters, takes the last part of a path and reads the number at the head of
 * a text.
 */
#include "common/textroutines.h"

#include "platform/textcodec.h"

#include <array>
#include <utility>

namespace common {

void ascii_ansi(QString& phrase) {
  // DOS code page 437/850 code, read as Windows-1252, and the same letter's
  // Windows-1252 code.
  static constexpr std::array<std::pair<int, int>, 14> kTable = {{
      {129, 252}, {130, 233}, {131, 226}, {132, 228}, {133, 224}, {135, 231}, {136, 234},
      {137, 235}, {138, 232}, {139, 239}, {140, 238}, {147, 244}, {150, 251}, {151, 249},
  }};
  // Each character is replaced by exactly one, so the length and the index stay valid: code 130
  // becomes 233, an é.
  for (qsizetype i = 0; i < phrase.size(); ++i) {
    const int code = platform::Asc(phrase.mid(i, 1));
    for (const auto& [dos, windows] : kTable)
      if (code == dos)
        phrase[i] = platform::Chr(windows).at(0);
  }
}

QString NomClasse(const QString& path) {
  // Without a backslash the whole text is the name; a path that ends in one gives an empty name.
  const qsizetype cut = path.lastIndexOf('\\');
  return cut < 0 ? path : path.mid(cut + 1);
}

double valeurEnTête(const QString& texte) {
  qsizetype début = 0;
  while (début < texte.size() && texte.at(début) == u' ')
    ++début;
  qsizetype fin = début;
  if (fin < texte.size() && (texte.at(fin) == u'-' || texte.at(fin) == u'+'))
    ++fin;
  bool point = false;
  while (fin < texte.size() && (texte.at(fin).isDigit() || (texte.at(fin) == u'.' && !point))) {
    point = point || texte.at(fin) == u'.';
    ++fin;
  }
  return texte.mid(début, fin - début).toDouble();
}

} // namespace common
