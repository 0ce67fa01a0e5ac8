// INI files and the Windows-1252 codec: any bytes as a settings file are read, one key is
// changed and one added, the file is saved and read again. Every key not written keeps its
// value (a save keeps the file's encoding); the codec gives every byte back as itself.
#include "fuzzziel.h"

#include "foundation/cp1252.h"
#include "foundation/inifile.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace {

QString datei() { return QDir(FuzzOrdner()).filePath(QStringLiteral("fuzz.inf")); }

void schreiben(const QByteArray &bytes)
{
    QFile f(datei());
    FUZZ_PRUEFEN(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_PRUEFEN(f.write(bytes) == bytes.size());
}

QByteArray ohneBom(const QByteArray &b) { return b.startsWith("\xEF\xBB\xBF") ? b.mid(3) : b; }

} // namespace

FUZZ_ZIEL(ini)
{
    const QByteArray bytes(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse));

    // the codec: all 256 bytes have a character and come back as themselves
    FUZZ_PRUEFEN(cp1252::encode(cp1252::decode(bytes)) == bytes);
    cp1252::Kodierung k;
    const QString text = cp1252::decodeUtf8OrCp1252(bytes, k);
    switch (k) {
    case cp1252::Kodierung::Utf8MitBom:
    case cp1252::Kodierung::Utf8:
    case cp1252::Kodierung::Ascii: FUZZ_PRUEFEN(cp1252::encode(text, k) == bytes); break;
    case cp1252::Kodierung::Cp1252: FUZZ_PRUEFEN(cp1252::encode(text, k) == ohneBom(bytes)); break;
    }

    schreiben(bytes);
    IniFile ini(datei());
    QHash<QPair<QString, QString>, QString> vorher;
    const QStringList sektionen = ini.sections();
    for (const QString &s : sektionen)
        for (const QString &schluessel : ini.keys(s))
            vorher.insert({s.toCaseFolded(), schluessel.toCaseFolded()}, ini.readString(s, schluessel));

    // one existing key changed, one new key with characters outside Windows-1252
    QPair<QString, QString> geaendert;
    if (!sektionen.isEmpty() && !ini.keys(sektionen.first()).isEmpty()) {
        const QString s = sektionen.first(), schluessel = ini.keys(s).first();
        ini.writeInt(s, schluessel, 4711);
        geaendert = {s.toCaseFolded(), schluessel.toCaseFolded()};
    }
    const QString neu = QString::fromUtf8("KS Łódź – Schützen €");
    ini.writeString(QStringLiteral("FuzzNeu"), QStringLiteral("Wert"), neu);
    FUZZ_PRUEFEN(ini.save());

    // A Windows-1252 file whose other bytes happen to form UTF-8 once the changed key is gone
    // reads as UTF-8 (the encoding is told by the bytes alone): nothing to compare then.
    QFile gespeichert(datei());
    FUZZ_PRUEFEN(gespeichert.open(QIODevice::ReadOnly));
    cp1252::Kodierung danach;
    cp1252::decodeUtf8OrCp1252(gespeichert.readAll(), danach);
    if (k == cp1252::Kodierung::Cp1252 && danach != cp1252::Kodierung::Cp1252)
        return 0;

    IniFile wieder(datei());
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
        if (it.key() == geaendert || it.key().first == QLatin1String("fuzzneu"))
            continue;
        FUZZ_PRUEFEN(wieder.readString(it.key().first, it.key().second) == it.value());
    }
    // the new key: whole, or with "?" for the characters that a Windows-1252 file cannot hold
    const QString gelesen = wieder.readString(QStringLiteral("FuzzNeu"), QStringLiteral("Wert"));
    if (!vorher.contains({QStringLiteral("fuzzneu"), QStringLiteral("wert")}))
        FUZZ_PRUEFEN(gelesen == neu || gelesen == cp1252::decode(cp1252::encode(neu)));
    return 0;
}

FUZZ_SAAT(ini)
{
    SaatSchreiben(ordner, QStringLiteral("ansi.inf"),
                  "; Einstellungen\r\n[Allgemein]\r\n  ReturnTaste = 0\r\nUnbekannt=Gr\xFC\xDF" "e\r\nkaputte Zeile\r\n"
                  "Sprache=Standard\r\n\r\n; Bahnen\r\n[Bahnsteuerung]\r\nBahnen=4\r\nFarbe=$1C\r\nHex=0x1F\r\n");
    SaatSchreiben(ordner, QStringLiteral("utf8bom.inf"), "\xEF\xBB\xBF[Anzeige]\nText=Gr\xC3\xBC\xC3\x9F" "e\r\nZahl=2");
    SaatSchreiben(ordner, QStringLiteral("utf8.inf"),
                  "[Club]\r\nName=KS \xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x80\x93 Sch\xC3\xBCtzen\r\nZahl=1\r\n");
    SaatSchreiben(ordner, QStringLiteral("start.inf"),
                  "[Programm]\r\nTimer=5\r\nDebugMode=1\r\nEigener=bleibt\r\n[Tcp]\r\nPort=0\r\nErlaubt=192.0.2.0/24\r\n"
                  "[allgemein]\r\nDoppelt=1\r\n[ALLGEMEIN]\r\ndoppelt=2\r\n");
}
