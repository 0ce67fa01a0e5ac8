// The data import of a separated text file: any bytes as the file (its separator the first of
// ";", "," and TAB in the first line), read into the import's table and imported into a slot.
#include "fuzzziel.h"

#include "foundation/cp1252.h"
#include "import_hilfe.h"

FUZZ_ZIEL(import_text)
{
    const QString text = cp1252::decodeUtf8OrCp1252(QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)));
    QChar trenner = u';';
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r')
            break;
        if (c == u';' || c == u',' || c == u'\t') {
            trenner = c;
            break;
        }
    }
    TabelleImportieren(TextTabelleLesen(text, trenner), static_cast<std::uint8_t>(groesse));
    return 0;
}

FUZZ_SAAT(import_text)
{
    SaatSchreiben(ordner, QStringLiteral("wettkampf.csv"),
                  "Name;Vorname;Passnr;Gebdatum;Gruppe;Mannschaft;Nation;Verein;Verband;Startfolge;Volle;Abräumen;Fehler\r\n"
                  "Meier;Eva;123;01.02.1990;A;SKC 1;GER;SKC;DKBC;01-03;301;100;2\r\nKurz;Tom;;;;SKC 1;;;;02-04;;;\r\n"
                  ";;;;;KSV;AUT;;;;;;\r\n");
    SaatSchreiben(ordner, QStringLiteral("spiel.csv"),
                  "Heimmannschaft,SKC\nGastmannschaft,KSV\nSpieler 1,Meier,Eva,123,01.02.1990\nSpieler 17,x\n");
    SaatSchreiben(ordner, QStringLiteral("liste.txt"), "Name\tVorname\tOrt\nMüller\tHans\tBonn\nKurz\tTom\t\n");
    SaatSchreiben(ordner, QStringLiteral("breit.csv"), QByteArray(300, ';') + "\na\nb\n");
}
