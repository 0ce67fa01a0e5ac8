/*
 * Turns flags, numbers, dates and texts into the forms needed for display, fixed-width records,
 * filters, dialling and stored passwords, and back again where a reverse exists. The fixed-width
 * routines come in pairs: a char* form does the work in the caller's buffer, and a QByteArray or
 * QString form encodes to Windows-1252 where needed, allocates the room and calls it. Splitting,
 * number parsing and the column list build on one another in the same way. Nearly everything works
 * on its arguments alone; the exceptions are the passive wait, which remembers whether the
 * application has announced its end, and the short dialling form, which reads the telephone
 * settings.
 */
#include "foundation/helpers.h"
#include "foundation/prozessstart.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include "foundation/cp1252.h"
#include "foundation/germanformat.h"
#include "foundation/records.h"
#include "foundation/state.h"

namespace {

// Digits of a non-negative number, lowest last.
QByteArray ziffern(int zahl)
{
    // Negative values become 0 before formatting, so the result holds digits only and callers can
    // cut it from the left without meeting a sign.
    return QByteArray::number(std::max(zahl, 0));
}

// The digits right-aligned in exactly breite positions, the rest filled.
int zahlInBreite(char *ziel, int zahl, int breite, char fuellung)
{
    // Even without any width the terminator is written, so ziel needs at least one byte.
    if (breite < 1) {
        ziel[0] = 0;
        return 0;
    }
    const QByteArray z = ziffern(zahl);
    // n is the number of digits that fit. 7 in width 3 with '0' gives n = 1, two fill characters
    // and "007"; 12345 in width 3 gives n = 3, no fill and the last three digits "345".
    const int n = std::min<int>(static_cast<int>(z.size()), breite);
    std::memset(ziel, fuellung, static_cast<std::size_t>(breite - n));
    std::memcpy(ziel + (breite - n), z.constData() + (z.size() - n), static_cast<std::size_t>(n));
    ziel[breite] = 0;
    return breite;
}

// Runs one of the char* writers on a buffer of its own. The extra byte takes the terminator the
// writer adds, and the resize to the returned length takes it off again, so the array's size is
// the text's length.
QByteArray pufferForm(int breite, int (*f)(char *, int, int), int zahl)
{
    QByteArray b(std::max(breite, 0) + 1, 0);
    b.resize(f(b.data(), zahl, breite));
    return b;
}

// Two-letter writing of the umlauts, or nullptr.
const char *umlautErsatz(unsigned char c)
{
    // The cases are Windows-1252 codes. The parameter is unsigned because a plain char may be
    // signed, and a byte such as 0xC4 would then be negative and match no case.
    switch (c) {
    case 0xC4: return "AE";
    case 0xD6: return "OE";
    case 0xDC: return "UE";
    case 0xE4: return "ae";
    case 0xF6: return "oe";
    case 0xFC: return "ue";
    case 0xDF: return "ss";
    default: return nullptr;
    }
}

// Bytes von..bis with the umlauts written out, cut or blank-padded to breite, terminated.
// A replacement meeting the last free position writes its first letter only.
int umlauteInBreite(char *ziel, const char *von, const char *bis, int breite)
{
    // von..bis is half-open and needs no zero byte at bis, which lets the word splitter pass a
    // piece from the middle of a text. "Tür" in width 5 gives "Tuer" and one blank; in width 2 it
    // gives "Tu".
    int pos = 0;
    for (const char *p = von; p < bis && pos < breite; ++p) {
        if (const char *r = umlautErsatz(static_cast<unsigned char>(*p))) {
            ziel[pos++] = r[0];
            // The position is tested again between the two letters, otherwise the second one could
            // land on the terminator's byte and push the terminator past the buffer.
            if (pos < breite)
                ziel[pos++] = r[1];
        } else {
            ziel[pos++] = *p;
        }
    }
    while (pos < breite)
        ziel[pos++] = ' ';
    ziel[pos] = 0;
    return pos;
}

// Shared loop of both digit readers. With nurZiffern false a byte that is no digit still takes a
// decimal place: "12a" gives 12 * 10 + (97 - 48) = 169, while with true it gives 12.
quint16 ziffernWert(const char *text, bool nurZiffern)
{
    unsigned n = 0;
    for (const char *p = text; *p; ++p) {
        const unsigned c = static_cast<unsigned char>(*p);
        if (nurZiffern && (c < '0' || c > '9'))
            continue;
        // Bytes below '0' make the sum wrap in unsigned arithmetic, which is well defined. The
        // mask in each round gives the modulo 65536 result and keeps n * 10 well inside the range
        // of unsigned.
        n = (n * 10u + c - 48u) & 0xFFFFu;
    }
    return static_cast<quint16>(n);
}

} // namespace

// --- flags and texts

QString LeertextErsetzen(const QString &text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

bool TextNachBool(const QString &text)
{
    return text == QLatin1String("True") || text == QLatin1String("true");
}

bool VariantNachBool(const QVariant &wert, bool vorgabe)
{
    if (wert.isNull())
        return vorgabe;
    switch (wert.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        // Blanks are trimmed before both tests, so " True " and " 1 " count as true. toInt works
        // in base 10 here, and a text it cannot read, such as "0x1" or "1.5", gives false, not
        // vorgabe.
        const QString t = germanformat::trimBlanks(wert.toString());
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const int n = t.toInt(&ok);
        return ok && n != 0;
    }
    default:
        return wert.toBool();
    }
}

bool ZahlNachBool(int zahl) { return zahl != 0; }
bool ByteNachBool(quint8 zahl) { return zahl != 0; }
QString BoolNachText(bool wert) { return wert ? QStringLiteral("True") : QStringLiteral("False"); }
QString BoolNachJaNein(bool wert) { return wert ? QStringLiteral("Ja") : QStringLiteral("Nein"); }
// Tests for above 0, not for non-zero: -1 gives "Nein" here although ZahlNachBool(-1) is true.
QString ZahlNachJaNein(int zahl) { return BoolNachJaNein(zahl > 0); }
QString BoolNachTF(bool wert) { return wert ? QStringLiteral("T") : QStringLiteral("F"); }
QString BoolNachEinsNull(bool wert) { return wert ? QStringLiteral("1") : QStringLiteral("0"); }
QString BoolNachKreuz(bool wert) { return wert ? QStringLiteral("X") : QStringLiteral(" "); }
int BoolNachEinsZwei(bool wert) { return wert ? 1 : 2; }

// --- numbers and texts

quint16 ZiffernNachZahl(const char *text) { return ziffernWert(text, false); }
quint16 ZiffernNachZahl(const QByteArray &text) { return ziffernWert(text.constData(), false); }
// The encoded temporary lives until the end of the full expression, so its pointer stays valid
// throughout the call.
quint16 ZiffernNachZahl(const QString &text) { return ziffernWert(cp1252::encode(text).constData(), false); }
quint16 NurZiffernNachZahl(const char *text) { return ziffernWert(text, true); }
quint16 NurZiffernNachZahl(const QByteArray &text) { return ziffernWert(text.constData(), true); }
quint16 NurZiffernNachZahl(const QString &text) { return ziffernWert(cp1252::encode(text).constData(), true); }

int ZahlNachZiffern(char *ziel, quint16 zahl)
{
    const QByteArray z = zahl == 0 ? QByteArray() : QByteArray::number(zahl);
    // One byte more than the size is copied to bring the terminator along. That also holds for the
    // empty array used for 0, whose constData() points to a zero byte.
    std::memcpy(ziel, z.constData(), static_cast<std::size_t>(z.size()) + 1);
    return static_cast<int>(z.size());
}

QByteArray ZahlNachZiffern(quint16 zahl)
{
    // Five digits for the largest value, 65535, and the terminator.
    char b[6];
    return QByteArray(b, ZahlNachZiffern(b, zahl));
}

QString ZahlZweistellig(int zahl)
{
    return zahl >= 0 && zahl <= 99 ? ZahlMitNullen(zahl, 2) : QString();
}

QString ZahlDreistellig(int zahl)
{
    return zahl >= 1 && zahl <= 999 ? ZahlMitNullen(zahl, 3) : QString();
}

int ZahlRechtsbuendig(char *ziel, int zahl, int breite) { return zahlInBreite(ziel, zahl, breite, ' '); }
QByteArray ZahlRechtsbuendig(int zahl, int breite)
{
    return pufferForm(breite, static_cast<int (*)(char *, int, int)>(&ZahlRechtsbuendig), zahl);
}

int ZahlMitNullenPuffer(char *ziel, int zahl, int breite) { return zahlInBreite(ziel, zahl, breite, '0'); }
QByteArray ZahlMitNullenPuffer(int zahl, int breite)
{
    return pufferForm(breite, static_cast<int (*)(char *, int, int)>(&ZahlMitNullenPuffer), zahl);
}

int ZahlLinksbuendig(char *ziel, int zahl, int breite)
{
    const QByteArray z = ziffern(zahl);
    // Keeps the lowest digits like the right-aligned form, so 12345 in width 3 gives "345". As
    // nothing is filled up, the returned length varies and can be below breite; a breite of 0 or
    // less writes the terminator only.
    const int n = std::clamp<int>(static_cast<int>(z.size()), 0, std::max(breite, 0));
    std::memcpy(ziel, z.constData() + (z.size() - n), static_cast<std::size_t>(n));
    ziel[n] = 0;
    return n;
}

QByteArray ZahlLinksbuendig(int zahl, int breite)
{
    return pufferForm(breite, static_cast<int (*)(char *, int, int)>(&ZahlLinksbuendig), zahl);
}

// Never cuts, unlike the buffer forms: 1234 with breite 3 stays "1234".
QString ZahlMitNullen(int zahl, int breite)
{
    QString s = QString::number(zahl);
    if (s.size() < breite)
        s.prepend(QString(breite - s.size(), QLatin1Char('0')));
    return s;
}

// The message is kept twice: as UTF-8 in the base class for what(), and as a QString so that
// meldung() needs no decoding.
KonvertierungsFehler::KonvertierungsFehler(const QString &meldung)
    : std::runtime_error(meldung.toStdString()), m_meldung(meldung)
{
}

int VariantNachZahl(const QVariant &wert)
{
    return wert.isNull() ? 0 : wert.toInt();
}

QString VariantNachZahlText(const QVariant &wert)
{
    return QString::number(VariantNachZahl(wert));
}

// The strict counterpart of VariantNachZahl, where toInt() quietly turns an unreadable text into
// 0. Here the caller gets an exception that quotes the text as it was received.
int VariantTextNachZahl(const QVariant &wert)
{
    if (wert.isNull())
        return 0;
    const QString text = wert.toString();
    bool ok = false;
    const int n = germanformat::parseInteger(text, &ok);
    if (!ok)
        throw KonvertierungsFehler(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    return n;
}

// --- fixed-width buffers

int TextAuffuellen(char *ziel, const char *quelle, int breite)
{
    int pos = 0;
    // The width is tested before the source byte is read, so a source of breite bytes or more
    // needs no terminator within them. pos runs on into the padding loop: "ab" in width 4 gives
    // "ab" and two blanks.
    for (; pos < breite && quelle[pos]; ++pos)
        ziel[pos] = quelle[pos];
    for (; pos < breite; ++pos)
        ziel[pos] = ' ';
    ziel[pos] = 0;
    return pos;
}

QByteArray TextAuffuellen(const QString &text, int breite)
{
    QByteArray b(std::max(breite, 0) + 1, 0);
    b.resize(TextAuffuellen(b.data(), cp1252::encode(text).constData(), breite));
    return b;
}

int UmlauteErsetzen(char *ziel, const char *quelle, int breite)
{
    return umlauteInBreite(ziel, quelle, quelle + std::strlen(quelle), breite);
}

QByteArray UmlauteErsetzen(const QString &text, int breite)
{
    QByteArray b(std::max(breite, 0) + 1, 0);
    b.resize(UmlauteErsetzen(b.data(), cp1252::encode(text).constData(), breite));
    return b;
}

int TextKopieren(char *ziel, const char *quelle)
{
    const std::size_t n = std::strlen(quelle);
    std::memcpy(ziel, quelle, n + 1);
    return static_cast<int>(n);
}

int TextRechtsbuendig(char *ziel, const char *quelle, int breite)
{
    // Nothing at all is written in this case, not even a terminator.
    if (breite < 1)
        return 0;
    const int n = static_cast<int>(std::strlen(quelle));
    // A text that is too long loses its front: "12345" in width 3 gives "345". A shorter one is
    // pushed to the right: "ab" in width 4 gives two blanks and "ab".
    if (n >= breite) {
        std::memcpy(ziel, quelle + (n - breite), static_cast<std::size_t>(breite));
    } else {
        std::memset(ziel, ' ', static_cast<std::size_t>(breite - n));
        std::memcpy(ziel + (breite - n), quelle, static_cast<std::size_t>(n));
    }
    return breite;
}

QByteArray TextRechtsbuendig(const QString &text, int breite)
{
    QByteArray b(std::max(breite, 0), ' ');
    TextRechtsbuendig(b.data(), cp1252::encode(text).constData(), breite);
    return b;
}

int FuehrendeNullenEntfernen(char *ziel, const char *quelle)
{
    const char *p = quelle;
    // Blanks and zeros may be mixed at the front; from the first other character on zeros are kept
    // and only blanks are dropped. " 0 070 5" gives "705", and a text of zeros alone gives an
    // empty one. The result is never longer than the source.
    while (*p == ' ' || *p == '0')
        ++p;
    int n = 0;
    for (; *p; ++p)
        if (*p != ' ')
            ziel[n++] = *p;
    ziel[n] = 0;
    return n;
}

QByteArray FuehrendeNullenEntfernen(const QByteArray &text)
{
    QByteArray b(text.size() + 1, 0);
    b.resize(FuehrendeNullenEntfernen(b.data(), text.constData()));
    return b;
}

int WoerterAufteilen(const char *text, char *const *puffer, int anzahl, int breite)
{
    // The fixed limit holds even when the caller offers more buffers; further words are left
    // unread.
    const int grenze = std::min(anzahl, MaxWoerter);
    int n = 0;
    const char *p = text;
    while (n < grenze) {
        while (*p == ' ')
            ++p;
        // Tested after the blanks are skipped, so blanks at the end of the text or a text of
        // blanks alone produce no empty word.
        if (!*p)
            break;
        const char *anfang = p;
        while (*p && *p != ' ')
            ++p;
        umlauteInBreite(puffer[n++], anfang, p, breite);
    }
    return n;
}

QList<QByteArray> WoerterAufteilen(const QString &text, int breite)
{
    std::array<QByteArray, MaxWoerter> worte;
    std::array<char *, MaxWoerter> zeiger{};
    // The pointers refer to the arrays' own storage. They stay valid because worte has a fixed
    // size and its entries are not changed again before the results are copied.
    for (int i = 0; i < MaxWoerter; ++i) {
        worte[i] = QByteArray(std::max(breite, 0) + 1, 0);
        zeiger[i] = worte[i].data();
    }
    const int n = WoerterAufteilen(cp1252::encode(text).constData(), zeiger.data(), MaxWoerter, breite);
    QList<QByteArray> ergebnis;
    for (int i = 0; i < n; ++i)
        ergebnis.append(QByteArray(zeiger[i]));
    // Each word was copied up to its terminator, so it keeps its padding blanks and is breite
    // bytes long.
    return ergebnis;
}

// Meant to be called repeatedly on the same pointer, which walks through the path. A leading or
// doubled separator yields an empty element, so a result of 0 alone does not mean the end; that is
// reached when *lesen is the zero byte.
int PfadteilLesen(const char *&lesen, char *ziel)
{
    int n = 0;
    while (*lesen && *lesen != '/' && *lesen != '\\')
        ziel[n++] = *lesen++;
    ziel[n] = 0;
    if (*lesen)
        ++lesen;
    return n;
}

QString PfadteilLesen(const QString &pfad, int &position)
{
    // A position outside the text is moved to its nearest end. For "a/b" the calls give "a" with
    // position 2, then "b" with position 3, then an empty text with the position unchanged.
    const int start = std::clamp(position, 0, static_cast<int>(pfad.size()));
    int ende = start;
    while (ende < pfad.size() && pfad[ende] != QLatin1Char('/') && pfad[ende] != QLatin1Char('\\'))
        ++ende;
    position = ende < pfad.size() ? ende + 1 : ende;
    return pfad.mid(start, ende - start);
}

char UmlautCode(const TDruckerDef &drucker, char zeichen)
{
    int i = 0;
    switch (static_cast<unsigned char>(zeichen)) {
    case 0xC4: i = 1; break;   // Ä
    case 0xD6: i = 2; break;   // Ö
    case 0xDC: i = 3; break;   // Ü
    case 0xE4: i = 4; break;   // ä
    case 0xF6: i = 5; break;   // ö
    case 0xFC: i = 6; break;   // ü
    case 0xDF: i = 7; break;   // ß
    default: return zeichen;
    }
    // The index follows the order of the cases, 1 to 7, so the entries of Umlautcodes must be
    // filled in that same order.
    return static_cast<char>(drucker.Umlautcodes[i]);
}

int UmlautCodesAuffuellen(const TDruckerDef &drucker, char *ziel, const char *quelle, int breite)
{
    // Each source byte becomes exactly one printer byte, so columns stay aligned; the two-letter
    // replacement of UmlauteErsetzen can shift what follows.
    int pos = 0;
    for (; pos < breite && quelle[pos]; ++pos)
        ziel[pos] = UmlautCode(drucker, quelle[pos]);
    for (; pos < breite; ++pos)
        ziel[pos] = ' ';
    return std::max(breite, 0);
}

QByteArray UmlautCodesAuffuellen(const TDruckerDef &drucker, const QString &text, int breite)
{
    QByteArray b(std::max(breite, 0), ' ');
    UmlautCodesAuffuellen(drucker, b.data(), cp1252::encode(text).constData(), breite);
    return b;
}

int UmlautCodesKopieren(const TDruckerDef &drucker, char *ziel, const char *quelle)
{
    int n = 0;
    for (; quelle[n]; ++n)
        ziel[n] = UmlautCode(drucker, quelle[n]);
    ziel[n] = 0;
    return n;
}

QByteArray UmlautCodesKopieren(const TDruckerDef &drucker, const QString &text)
{
    const QByteArray q = cp1252::encode(text);
    QByteArray b(q.size() + 1, 0);
    b.resize(UmlautCodesKopieren(drucker, b.data(), q.constData()));
    return b;
}

// --- texts, lists and files

QString TextErsetzen(const QString &text, const QString &suche, const QString &ersatz)
{
    // An empty search text would be found at position 0, and the replacement would be put in front
    // of the text.
    if (text.isEmpty() || suche.isEmpty())
        return text;
    QString s = text;
    const qsizetype i = s.indexOf(suche);
    // Replacing by position changes this one occurrence; QString's replace by search text would
    // change all of them.
    if (i >= 0)
        s.replace(i, suche.size(), ersatz);
    return s;
}

namespace {

// The parts and how many of them count (an empty last part does not).
QStringList teileUndAnzahl(const QString &text, QChar trenner, int &gezaehlt)
{
    // split() returns at least one part even for an empty text, so last() is valid. "a,b," gives
    // three parts of which two count, "a,," also counts two, and an empty text gives one part and
    // counts none.
    const QStringList teile = text.split(trenner, Qt::KeepEmptyParts);
    gezaehlt = static_cast<int>(teile.size()) - (teile.last().isEmpty() ? 1 : 0);
    return teile;
}

int alsZahl(const QString &teil)
{
    return germanformat::parseInteger(teil);   // 0 when it is no number
}

} // namespace

int TextTeilen(const QString &text, QChar trenner, QString *teile, int anzahl)
{
    int gezaehlt = 0;
    const QStringList t = teileUndAnzahl(text, trenner, gezaehlt);
    // Entries of teile from n on keep their old content; the caller has to go by the returned
    // number.
    const int n = std::clamp(gezaehlt, 0, std::max(anzahl, 0));
    for (int i = 0; i < n; ++i)
        teile[i] = t[i];
    return n;
}

QStringList TextTeilen(const QString &text, QChar trenner)
{
    int gezaehlt = 0;
    return teileUndAnzahl(text, trenner, gezaehlt).mid(0, gezaehlt);
}

int ZahlenTeilen(const QString &text, QChar trenner, int *zahlen, int anzahl)
{
    int gezaehlt = 0;
    const QStringList t = teileUndAnzahl(text, trenner, gezaehlt);
    // Goes by all parts, not by the counted ones, so one more entry can be written than is
    // reported: "1,2," with room for five writes 1, 2, 0 and returns 2. Entries after that stay
    // untouched.
    const int geschrieben = std::min(static_cast<int>(t.size()), std::max(anzahl, 0));
    for (int i = 0; i < geschrieben; ++i)
        zahlen[i] = alsZahl(t[i]);
    return std::min(gezaehlt, geschrieben);
}

QList<int> ZahlenTeilen(const QString &text, QChar trenner)
{
    QList<int> ergebnis;
    // Goes through TextTeilen, so the uncounted last part is missing here altogether: "1,2," gives
    // two numbers.
    for (const QString &teil : TextTeilen(text, trenner))
        ergebnis.append(alsZahl(teil));
    return ergebnis;
}

QString DateinameOhneEndung(const QString &datei)
{
    // lastIndexOf gives -1 where a separator is missing; with neither present the name starts at
    // 0. The folder goes first so that a dot in a folder name is not taken for the extension.
    // "x.tar.gz" becomes "x.tar", ".abc" becomes empty.
    const qsizetype ordner = std::max(datei.lastIndexOf(QLatin1Char('/')), datei.lastIndexOf(QLatin1Char('\\')));
    QString name = datei.mid(ordner + 1);
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    if (punkt >= 0)
        name.truncate(punkt);
    return name;
}

void ProgrammStarten(const QString &datei, const QString &ordner, const QString &parameter, int)
{
    if (datei.isEmpty())
        return;
    QString pfad = datei;
    // A relative name is looked for in ordner first. If it is not there, the name stays as given
    // and is checked against the current directory of this process.
    if (QFileInfo(datei).isRelative() && !ordner.isEmpty() && QFileInfo::exists(QDir(ordner).filePath(datei)))
        pfad = QDir(ordner).filePath(datei);
    const QFileInfo info(pfad);

    if (!info.exists()) {
        const QUrl adresse(datei);
        // A scheme of one letter is a drive letter, as in "C:/x", and must not be opened as an
        // address.
        if (adresse.isValid() && adresse.scheme().size() > 1) {
            DesktopOeffnen(adresse);
            return;
        }
        // a program name on the search path
        if (!datei.contains(QLatin1Char('/')))
            pfad = QStandardPaths::findExecutable(datei);
        // findExecutable() returns an empty text when the search path has no such program; the
        // call then ends without a message.
        if (pfad.isEmpty())
            return;
    } else if (!info.isFile() || !info.isExecutable()) {
        DesktopOeffnen(QUrl::fromLocalFile(info.absoluteFilePath()));
        return;
    }
    // Without a given folder the program runs in the one it lies in.
    const QString arbeitsordner = ordner.isEmpty() ? QFileInfo(pfad).absolutePath() : ordner;
    // splitCommand() separates at spaces but keeps double-quoted pieces together: -a "b c" becomes
    // the two arguments -a and b c.
    ProgrammLosgeloestStarten(pfad, QProcess::splitCommand(parameter), arbeitsordner);
}

QString GridAnzeigeNachText(const TGridAnzeigeDef &grid)
{
    QStringList teile;
    // The grid arrays are used from index 1. A shown column of width 80 is written as 80, a hidden
    // one as -80; width 0 cannot carry a sign and reads back as hidden.
    for (int i = 1; i <= 21; ++i)
        teile.append(QString::number(grid.Sichtbar[i] ? grid.Breite[i] : -grid.Breite[i]));
    return teile.join(QLatin1Char(','));
}

void TextNachGridAnzeige(const QString &text, TGridAnzeigeDef &grid)
{
    // Zeros from the start, because ZahlenTeilen leaves entries without a number untouched.
    // "120,-80" shows column 1 with 120, hides column 2 with 80 and hides columns 3 to 21 with 0.
    int werte[21] = {};
    ZahlenTeilen(text, QLatin1Char(','), werte, 21);
    for (int i = 1; i <= 21; ++i) {
        const int w = werte[i - 1];
        grid.Sichtbar[i] = w > 0 ? 1 : 0;
        // INT_MIN has no positive counterpart in int, and negating it would overflow, so it
        // becomes INT_MAX.
        grid.Breite[i] = w > 0 ? w : (w == INT_MIN ? INT_MAX : -w);
    }
}

quint8 TextNachSchriftstil(const QString &text)
{
    quint8 stil = 0;
    // Looks for the word anywhere in the text and minds the case. The two tests are independent,
    // so "BoldItalic" sets both bits and gives 3.
    if (text.contains(QLatin1String("Bold")))
        stil |= 1;
    if (text.contains(QLatin1String("Italic")))
        stil |= 2;
    return stil;
}

QString SchriftstilNachText(quint8 stil)
{
    QString t;
    if (stil & 1)
        t += QLatin1String("Bold");
    if (stil & 2)
        t += QLatin1String("Italic");
    return t;
}

// --- weekdays, months and waits

QString WochentagName(const QDate &datum)
{
    static const char *const namen[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch",
                                        "Donnerstag", "Freitag", "Samstag"};
    // dayOfWeek() counts Monday 1 to Sunday 7. The remainder by 7 sends Sunday to 0, the first
    // name, and leaves the other days at their own index.
    return datum.isValid() ? QString::fromLatin1(namen[datum.dayOfWeek() % 7]) : QString();
}

int WochentagNummer(const QDate &datum)
{
    return datum.isValid() ? datum.dayOfWeek() : 0;
}

QString MonatName(int monat)
{
    static const char *const namen[] = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                                        "August", "September", "Oktober", "November", "Dezember"};
    // fromUtf8 is needed for the umlaut in the third name; the weekday names are plain ASCII and
    // get by with fromLatin1.
    return monat >= 1 && monat <= 12 ? QString::fromUtf8(namen[monat - 1]) : QString();
}

void WartenAktiv(quint16 ms)
{
    QElapsedTimer uhr;
    uhr.start();
    // elapsed() counts whole milliseconds, so "<=" goes on until the clock reads ms + 1 and the
    // wait is never shorter than ms. Events are handled within the loop, so a slow handler
    // lengthens the wait.
    while (uhr.elapsed() <= ms) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        else
            QThread::yieldCurrentThread();
    }
}

namespace {

// Set once the application has announced its end.
bool &programmEndet()
{
    static bool endet = false;
    return endet;
}

// Connects once per application object. The QPointer turns null when that object is destroyed, so
// a later one is recognised as new even at the same address, and the flag is cleared for it.
void endeBeobachten(QCoreApplication *app)
{
    static QPointer<QCoreApplication> beobachtet;
    if (beobachtet == app)
        return;
    beobachtet = app;
    programmEndet() = false;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { programmEndet() = true; });
}

} // namespace

void WartenPassiv(int ms)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        if (ms > 0)
            QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    // Comes before the early return, so even a call with ms 0 starts the watch for the
    // application's end.
    endeBeobachten(app);
    // Once aboutToQuit has been emitted, the connection made below would come too late to end the
    // loop early.
    if (ms <= 0 || programmEndet() || QCoreApplication::closingDown())
        return;
    QEventLoop schleife;
    QTimer zeit;
    zeit.setSingleShot(true);
    // Qt's default coarse timer may be off by a few percent of the interval.
    zeit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&zeit, &QTimer::timeout, &schleife, &QEventLoop::quit);
    // Whichever signal comes first ends the loop. Both connections belong to local objects and
    // vanish when the function returns.
    QObject::connect(app, &QCoreApplication::aboutToQuit, &schleife, &QEventLoop::quit);
    zeit.start(ms);
    // Returns at once as well when the application has been told to quit.
    schleife.exec();
}

// --- filter text, dialling number, passwords

QString FilterBedingungAnhaengen(const QString &filter, const QString &feld, int operatorCode,
                                 const QString &verknuepfung, const QString &wert)
{
    static const char *const operatoren[] = {"=", "!=", "<", "<=", ">", ">="};
    QString w = wert;
    w.replace(QLatin1Char('*'), QLatin1Char('%'));
    w.replace(QLatin1Char('?'), QLatin1Char('_'));
    // Doubling keeps a quote inside the value from ending the quoted text: a'b becomes a''b.
    w.replace(QLatin1String("'"), QLatin1String("''"));
    // Exact spelling only; "true" in small letters is treated as ordinary text and gets quotes.
    const bool wahrheitswert = w == QLatin1String("True") || w == QLatin1String("False");

    QString op;
    if (operatorCode >= 0 && operatorCode <= 5) {
        op = QLatin1String(operatoren[operatorCode]);
    } else if (operatorCode == 6) {
        // An unticked or empty check box filter means no restriction, so the filter comes back
        // unchanged. With code 6 the value "A*" leads to (FELD LIKE 'A%').
        if (w == QLatin1String("False") || w.isEmpty())
            return filter;
        op = w == QLatin1String("True") ? QStringLiteral("=") : QStringLiteral("LIKE");
    } else {
        return filter;
    }

    // All three values go into one arg() call, which fills the places in a single pass. With
    // chained calls a value "*1", by now "%1", would itself be taken for a place to fill.
    const QString bedingung = wahrheitswert
        ? QStringLiteral("(%1 %2 %3)").arg(feld, op, w)
        : QStringLiteral("(%1 %2 '%3')").arg(feld, op, w);
    if (filter.isEmpty())
        return bedingung;
    // Any verknuepfung other than "ODER" links with "and". For the first condition it has no
    // effect.
    return filter + (verknuepfung == QLatin1String("ODER") ? QLatin1String(" or ") : QLatin1String(" and "))
        + bedingung;
}

QString Waehlnummer(const QString &nummer, const QString &telLand, const QString &telAmt,
                    const QString &callByCall)
{
    QString s = nummer;
    // With an empty code the tests would match any "+" or any "00" in the number.
    if (!telLand.isEmpty()) {
        // The fixed cuts of 3 and 4 characters fit a two-digit country code at the start of the
        // number. With land "49", outside line "0" and call-by-call "99", "+4930-123" becomes
        // "030-123", then "030123", "0030123" and at last "990030123".
        if (s.contains(QLatin1Char('+') + telLand))
            s = QLatin1Char('0') + s.mid(3);
        if (s.contains(QLatin1String("00") + telLand))
            s = QLatin1Char('0') + s.mid(4);
    }
    s.remove(QLatin1Char('-'));
    // Prefixes are added after the hyphens are removed, so they are dialled just as they are set.
    // The outside line goes on first, which leaves call-by-call at the very front.
    if (!telAmt.isEmpty())
        s.prepend(telAmt);
    if (!callByCall.isEmpty())
        s.prepend(callByCall);
    return s;
}

QString Waehlnummer(const QString &nummer)
{
    return Waehlnummer(nummer, TelLand, TelAmt, CallByCall);
}

namespace {

// Two rings of characters: printable ASCII (with the blank) and the printable upper half of
// Windows-1252 without the no-break space and the soft hyphen. A character moves within its
// ring by a key that grows with its position; the key is never 0 within 20 positions.
constexpr char16_t WeichesTrennzeichen = 0x00AD;   // written where the ASCII ring gives a blank
constexpr int AsciiAnzahl = 0x7F - 0x20;           // 95

// Built on first use, in the order of the Windows-1252 bytes, not of the Unicode values. The array
// size must match the skip list: 128 bytes less the seven left out, five of them unassigned in
// Windows-1252. Texts already scrambled depend on this order and size.
const std::array<char16_t, 121> &obererRing()
{
    static const std::array<char16_t, 121> ring = [] {
        std::array<char16_t, 121> r{};
        int n = 0;
        for (int b = 0x80; b <= 0xFF; ++b) {
            if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D || b == 0xA0 || b == 0xAD)
                continue;
            r[static_cast<std::size_t>(n++)] = cp1252::decodeChar(static_cast<unsigned char>(b)).unicode();
        }
        return r;
    }();
    return ring;
}

int schluessel(int position, int ringGroesse)
{
    // Position 0 gives 31 in both rings; position 10 gives 101, which is 6 in the ASCII ring and
    // stays 101 in the upper one. Scrambling and restoring must use the same key, so a change here
    // makes stored passwords unreadable.
    return (31 + 7 * position) % ringGroesse;
}

int obererIndex(char16_t c)
{
    const auto &ring = obererRing();
    const auto it = std::find(ring.begin(), ring.end(), c);
    return it == ring.end() ? -1 : static_cast<int>(it - ring.begin());
}

QString verschieben(const QString &text, int richtung)
{
    QString ergebnis = text;
    const auto &oben = obererRing();
    const int obenAnzahl = static_cast<int>(oben.size());
    for (int i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (richtung < 0 && c == WeichesTrennzeichen)
            c = u' ';
        if (c >= 0x20 && c < 0x7F) {
            const int k = schluessel(i, AsciiAnzahl) * richtung;
            // C++ keeps the sign in a remainder, hence the added ring size and second remainder.
            // "A" at position 0 has index 33, moves to 64 and becomes "`"; restoring computes 64 -
            // 31 = 33. A blank being restored there gives -31, which becomes 64.
            const int neu = ((c - 0x20 + k) % AsciiAnzahl + AsciiAnzahl) % AsciiAnzahl;
            // Only scrambling replaces the blank: "`" at position 0 gives 64 + 31 = 95, so index
            // 0, and is written as the soft hyphen. When restoring, index 0 is a real blank of the
            // password.
            ergebnis[i] = (richtung > 0 && neu == 0) ? QChar(WeichesTrennzeichen) : QChar(char16_t(0x20 + neu));
        } else if (const int idx = obererIndex(c); idx >= 0) {
            const int k = schluessel(i, obenAnzahl) * richtung;
            ergebnis[i] = QChar(oben[static_cast<std::size_t>(((idx + k) % obenAnzahl + obenAnzahl) % obenAnzahl)]);
        }
    }
    return ergebnis;
}

} // namespace

QString KennwortVerschleiern(const QString &kennwort)
{
    return verschieben(kennwort, 1);
}

QString KennwortEntschleiern(const QString &text)
{
    return verschieben(text, -1);
}

bool KennwortZeichenPruefen(const QString &kennwort)
{
    // all_of() is true for an empty range, so the empty text has to be refused separately.
    if (kennwort.isEmpty())
        return false;
    // Compares against plain ASCII ranges because Qt's letter test would also accept umlauts and
    // other alphabets.
    return std::all_of(kennwort.begin(), kennwort.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-'
            || u == '.' || u == '_';
    });
}
