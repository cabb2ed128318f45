#pragma once
// Windows-1252, the code page of every file and of Asc/Chr in the suite.
// Lossless for all 256 byte values: the five bytes the code page leaves
// undefined map to the C1 control characters of the same number.
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

QString fromCp1252(const QByteArray& bytes);
// Characters the code page lacks become '?'; *ok tells whether any did.
QByteArray toCp1252(const QString& text, bool* ok = nullptr);
// The byte of one character, or nothing when the code page lacks it.
std::optional<unsigned char> cp1252Byte(QChar c);

// VB's Asc and Chr in the code page: Asc("é") == 233, Chr(163) == "£".
int Asc(const QString& text);   // code of the first character; 0 for ""
QString Chr(int code);          // code & 0xFF

} // namespace platform
