#pragma once
// Small conversions between flags, numbers and texts, fixed-width buffers for the lane
// controls, displays and lane printers, text splitting, waits, weekday and month names, the
// display-grid column list, list-view filter texts, dialling numbers, font styles and the
// reversible scrambling of stored passwords. Window-free; linked by all five programs.
//
// Buffers are caller-owned char arrays of Windows-1252 bytes. "Terminated" means a zero byte
// follows the written characters, so such a buffer needs breite + 1 bytes.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <cstddef>
#include <stdexcept>
#include "foundation/array1.h"

struct TDruckerDef;
struct TGridAnzeigeDef;

// --- flags and texts

QString LeertextErsetzen(const QString &text);          // "" -> " "
bool TextNachBool(const QString &text);                  // "True" or "true" exactly
// Null (also a database NULL): the default. A bool is itself, a number is true when non-zero,
// a text when it reads "true" in any case or is a non-zero integer.
bool VariantNachBool(const QVariant &wert, bool vorgabe);
bool ZahlNachBool(int zahl);
bool ByteNachBool(quint8 zahl);
QString BoolNachText(bool wert);                         // "True" / "False"
QString BoolNachJaNein(bool wert);                       // "Ja" / "Nein"
QString ZahlNachJaNein(int zahl);                        // "Ja" above 0, else "Nein"
QString BoolNachTF(bool wert);                           // "T" / "F"
QString BoolNachEinsNull(bool wert);                     // "1" / "0"
QString BoolNachKreuz(bool wert);                        // "X" / " "
int BoolNachEinsZwei(bool wert);                         // 1 / 2 (on/off of lane commands)

// --- numbers and texts (16-bit arithmetic wraps modulo 65536)

// Every byte counts as a digit (code - 48), the last one as units.
quint16 ZiffernNachZahl(const char *text);
quint16 ZiffernNachZahl(const QByteArray &text);
quint16 ZiffernNachZahl(const QString &text);
// Only "0".."9" count; other bytes are skipped and take no decimal place.
quint16 NurZiffernNachZahl(const char *text);
quint16 NurZiffernNachZahl(const QByteArray &text);
quint16 NurZiffernNachZahl(const QString &text);
// Digits of the number, terminated (ziel: 6 bytes); 0 gives an empty text. Returns the length.
int ZahlNachZiffern(char *ziel, quint16 zahl);
QByteArray ZahlNachZiffern(quint16 zahl);

QString ZahlZweistellig(int zahl);     // 0..99 -> "00".."99", else ""
QString ZahlDreistellig(int zahl);     // 1..999 -> "001".."999", else "" (0 too)

// Exactly breite characters right-aligned, then terminated; 0 is written as "0"; only the
// lowest digits are kept when the number is wider. A negative number is written as 0.
// Returns breite (0 when breite < 1, then only the terminator is written).
int ZahlRechtsbuendig(char *ziel, int zahl, int breite);
QByteArray ZahlRechtsbuendig(int zahl, int breite);
// The same with leading "0" instead of blanks.
int ZahlMitNullenPuffer(char *ziel, int zahl, int breite);
QByteArray ZahlMitNullenPuffer(int zahl, int breite);
// Plain digits from the first position, at most breite of them (the lowest ones), terminated.
// A negative number is written as 0. Returns the number of digits written.
int ZahlLinksbuendig(char *ziel, int zahl, int breite);
QByteArray ZahlLinksbuendig(int zahl, int breite);
// Decimal text with "0" in front until it is breite long; the sign counts: (-5, 3) -> "0-5".
QString ZahlMitNullen(int zahl, int breite);

// Thrown where a text must be an integer and is not; what() holds the message in UTF-8.
class KonvertierungsFehler : public std::runtime_error {
public:
    explicit KonvertierungsFehler(const QString &meldung);
    const QString &meldung() const { return m_meldung; }

private:
    QString m_meldung;
};

int VariantNachZahl(const QVariant &wert);              // null -> 0
QString VariantNachZahlText(const QVariant &wert);      // null -> "0"
// Through the variant's text (decimal, "$"/"0x" hex, blanks around); null -> 0.
// Throws KonvertierungsFehler ("'abc' ist kein gültiger Integerwert") for any other text.
int VariantTextNachZahl(const QVariant &wert);

// --- fixed-width buffers

// Copies the text cut to breite or padded with blanks, terminated. Returns breite.
int TextAuffuellen(char *ziel, const char *quelle, int breite);
QByteArray TextAuffuellen(const QString &text, int breite);
// As TextAuffuellen, with Ä Ö Ü ä ö ü ß written as AE OE UE ae oe ue ss. A two-letter
// replacement that meets the last free position writes only its first letter.
int UmlauteErsetzen(char *ziel, const char *quelle, int breite);
QByteArray UmlauteErsetzen(const QString &text, int breite);
// Copies a terminated text (ziel must hold it); returns its length.
int TextKopieren(char *ziel, const char *quelle);
// Exactly breite characters, not terminated: blanks in front of a shorter text, the leftmost
// characters of a longer one dropped. Returns breite.
int TextRechtsbuendig(char *ziel, const char *quelle, int breite);
QByteArray TextRechtsbuendig(const QString &text, int breite);
// Skips leading blanks and "0", copies the rest without any blank, terminated.
// Returns the number of characters written.
int FuehrendeNullenEntfernen(char *ziel, const char *quelle);
QByteArray FuehrendeNullenEntfernen(const QByteArray &text);
// At most 16 blank-separated words (several blanks are one separator), each into its own
// buffer as UmlauteErsetzen writes it (breite + 1 bytes each; a longer word is cut). At most
// `anzahl` buffers are written. Returns the number of words written.
constexpr int MaxWoerter = 16;
int WoerterAufteilen(const char *text, char *const *puffer, int anzahl, int breite);
QList<QByteArray> WoerterAufteilen(const QString &text, int breite);
// Copies the path element at `lesen` up to "/", "\" or the end, terminated, and moves `lesen`
// past the separator (to the end when there is none). Returns the element's length.
int PfadteilLesen(const char *&lesen, char *ziel);
QString PfadteilLesen(const QString &pfad, int &position);

// The printer's own codes for Ä Ö Ü ä ö ü ß; any other byte unchanged.
char UmlautCode(const TDruckerDef &drucker, char zeichen);
// Up to breite characters with UmlautCode, blank-padded to breite, not terminated. Returns breite.
int UmlautCodesAuffuellen(const TDruckerDef &drucker, char *ziel, const char *quelle, int breite);
QByteArray UmlautCodesAuffuellen(const TDruckerDef &drucker, const QString &text, int breite);
// A terminated copy with UmlautCode; returns its length.
int UmlautCodesKopieren(const TDruckerDef &drucker, char *ziel, const char *quelle);
QByteArray UmlautCodesKopieren(const TDruckerDef &drucker, const QString &text);

// --- texts, lists and files

// The first occurrence replaced; an empty text or search text leaves the text as it is.
QString TextErsetzen(const QString &text, const QString &suche, const QString &ersatz);

// Parts between the separators; an empty last part is not counted ("a,b," -> 2, "" -> 0).
// At most `anzahl` parts are written (the rest is dropped); returns the number written.
int TextTeilen(const QString &text, QChar trenner, QString *teile, int anzahl);
QStringList TextTeilen(const QString &text, QChar trenner);
template <std::size_t N>
int TextTeilen(const QString &text, QChar trenner, Array1<QString, N> &teile)
{
    return TextTeilen(text, trenner, teile.data.data(), static_cast<int>(N));
}
// The same split into integers, 0 for a part that is no number; the last part is written even
// when it is empty and not counted (as 0, when the array has room for it).
int ZahlenTeilen(const QString &text, QChar trenner, int *zahlen, int anzahl);
QList<int> ZahlenTeilen(const QString &text, QChar trenner);
template <std::size_t N>
int ZahlenTeilen(const QString &text, QChar trenner, Array1<int, N> &zahlen)
{
    return ZahlenTeilen(text, trenner, zahlen.data.data(), static_cast<int>(N));
}

// File name without folder ("/" or "\") and without its last extension.
QString DateinameOhneEndung(const QString &datei);

// Opens a file, folder, address or program as the desktop does: an executable file is started
// with the parameters (split like a command line, no shell) in `ordner`; anything else goes to
// the desktop's default application. The show mode has no meaning here. The outcome is ignored.
void ProgrammStarten(const QString &datei, const QString &ordner, const QString &parameter,
                     int anzeigeart);

// The 21 column widths joined by ",", a hidden column's width negated.
QString GridAnzeigeNachText(const TGridAnzeigeDef &grid);
// The reverse: a value above 0 shows the column with that width, 0 or less hides it with the
// absolute value as width. Only the first 21 numbers count; a missing or unreadable number
// hides its column with width 0. The fonts stay as they are.
void TextNachGridAnzeige(const QString &text, TGridAnzeigeDef &grid);

quint8 TextNachSchriftstil(const QString &text);   // "Bold" -> 1, "Italic" -> 2, both -> 3
QString SchriftstilNachText(quint8 stil);          // "Bold", "Italic", "BoldItalic" or ""

// --- weekdays, months and waits

QString WochentagName(const QDate &datum);   // "Sonntag" .. "Samstag"; "" for an invalid date
int WochentagNummer(const QDate &datum);     // Monday 1 .. Sunday 7; 0 for an invalid date
QString MonatName(int monat);                // "Januar" .. "Dezember"; "" outside 1..12

// Busy wait of more than `ms` milliseconds on the monotonic clock, handling pending events.
// UI thread only: any event handler may run meanwhile.
void WartenAktiv(quint16 ms);
// Waits `ms` milliseconds in an event loop (events are handled, no busy looping); returns
// at once, or early, when the application is quitting. UI thread only.
void WartenPassiv(int ms);

// --- filter text, dialling number, passwords

// Appends the condition "(FELD op 'wert')" to a list view's filter text, "*" and "?" in the
// value becoming "%" and "_" and a quote doubled. Codes 0..5: = != < <= > >=; code 6 (check
// box columns): "False" or empty adds nothing, "True" gives "=", else "LIKE". The values
// "True" and "False" go without quotes. Linked with " and ", or " or " for verknuepfung "ODER".
// An unknown code adds nothing. This is the list views' filter syntax, never SQL.
QString FilterBedingungAnhaengen(const QString &filter, const QString &feld, int operatorCode,
                                 const QString &verknuepfung, const QString &wert);

// A stored phone number as the digits to dial: "+<land>" takes the first three characters
// off and puts "0" in front, "00<land>" the first four; every "-" is removed; then the outside
// line prefix and in front of it the call-by-call prefix. An empty country code changes no prefix.
QString Waehlnummer(const QString &nummer, const QString &telLand, const QString &telAmt,
                    const QString &callByCall);
// The same with the telephone settings TelLand, TelAmt and CallByCall.
QString Waehlnummer(const QString &nummer);

// Reversible, length-keeping scrambling of stored passwords, the same in every program.
// Each printable Windows-1252 character is shifted by a key that depends on its position,
// ASCII within ASCII and the upper half within the upper half; the result holds no blank and
// no control character. The soft hyphen (0xAD) stands in for a blank in the result, so it is
// the one printable character a password cannot keep. Other characters pass unchanged.
QString KennwortVerschleiern(const QString &kennwort);
QString KennwortEntschleiern(const QString &text);
// Not empty, only A-Z, a-z, 0-9, "-", "." and "_".
bool KennwortZeichenPruefen(const QString &kennwort);
