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

// How a file's bytes were read: Windows-1252, UTF-8 (with or without BOM), or plain ASCII
// (both at once; no byte above 0x7F).
enum class Kodierung { Ascii, Cp1252, Utf8, Utf8MitBom };
// The text of the bytes as decodeUtf8OrCp1252 gives it, and the encoding it found.
QString decodeUtf8OrCp1252(const QByteArray &bytes, Kodierung &kodierung);
// The bytes of the text in the encoding (Ascii as Cp1252); UTF-8 with a BOM for Utf8MitBom.
QByteArray encode(const QString &text, Kodierung kodierung);
// True when every character of the text has a Windows-1252 code.
bool darstellbar(const QString &text);

} // namespace cp1252
