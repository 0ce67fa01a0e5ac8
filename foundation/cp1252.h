#pragma once
// Windows-1252 codec: every file and wire text of the system goes through it.
#include <QByteArray>
#include <QString>

namespace cp1252 {

// Bytes to text; all 256 bytes map to a character (the five unassigned bytes to U+0081 etc.).
QString decode(const QByteArray &bytes);
QString decode(const char *data, qsizetype len);
// Text to bytes; a character without a code becomes '?'.
QByteArray encode(const QString &text);
// One character to its byte, or '?' when it has none.
char encodeChar(QChar c);
QChar decodeChar(unsigned char b);
// Reads a file's text: valid UTF-8 (with or without BOM) when it is, else Windows-1252.
// A leading UTF-8 BOM is dropped either way.
QString decodeUtf8OrCp1252(const QByteArray &bytes);

} // namespace cp1252
