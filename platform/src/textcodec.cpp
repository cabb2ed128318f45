/*
 * Converts text to and from cp1252, one byte for each QChar, through a table for bytes 0x80 to
 * 0x9F and by plain number elsewhere. Every byte turns into a character and back into itself; a
 * character without a byte becomes a question mark, which toCp1252 reports through ok.
 */
#include "platform/textcodec.h"

#include <array>

namespace platform {
namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1. The five
// undefined bytes keep their own number so that every byte survives.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

std::optional<unsigned char> cp1252Byte(QChar c) {
  const char16_t u = c.unicode();
  // The euro sign, 0x20AC, is found in the table at index 0 and gives 0x80, while U+0080 itself is
  // in neither range nor table and has no byte.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
    return static_cast<unsigned char>(u);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == u)
      return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

QString fromCp1252(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    out.append(b >= 0x80 && b < 0xA0 ? QChar(kHigh[b - 0x80]) : QChar(b));
  }
  return out;
}

QByteArray toCp1252(const QString& text, bool* ok) {
  QByteArray out;
  out.reserve(text.size());
  bool allMapped = true;
  for (QChar c : text) {
    const auto b = cp1252Byte(c);
    allMapped = allMapped && b.has_value();
    out.append(static_cast<char>(b.value_or('?')));
  }
  if (ok)
    *ok = allMapped;
  return out;
}

int Asc(const QString& text) {
  return text.isEmpty() ? 0 : cp1252Byte(text.at(0)).value_or('?');
}

QString Chr(int code) {
  // Only the low byte counts: 321 gives A, as 65 does.
  return fromCp1252(QByteArray(1, static_cast<char>(code & 0xFF)));
}

} // namespace platform
