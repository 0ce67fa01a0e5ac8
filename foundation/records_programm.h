#pragma once
// Program-wide records that are not part of a competition slot.
#include <array>
#include <QChar>
#include <QString>
#include <QtGlobal>
#include "foundation/array1.h"

// Addressee of a letter, fax or mail.
struct TAdresseDef {
    QString Adressnr;
    QString Text1;
    QString Anrede;
    QString Titel;
    QString Vorname;
    QString Name;
    QString Strasse;
    QString Postfach;
    QString Plz;
    QString Ort;
    QString Land;
    QString Tel;
    QString Mobil;
    QString Fax;
    QString Email;
    bool operator==(const TAdresseDef &) const = default;
};

// One club's master data, in the column order of table CLUB.
struct TClubDef {
    QString Nummer;
    QString Kurzname;
    QString Name1;
    QString Name2;
    QString Strasse;
    QString Plz;
    QString Ort;
    QString Postfach;
    QString Land;
    QString Bundesland;
    QString Verband;
    QString Tel;
    QString Fax;
    QString Email;
    QString Web;
    QString VorstAnrede;
    QString VorstVorname;
    QString VorstName;
    QString VorstStrasse;
    QString VorstPlz;
    QString VorstOrt;
    QString VorstTel;
    QString VorstMobil;
    QString VorstFax;
    QString VorstEmail;
    bool operator==(const TClubDef &) const = default;
};

// Member record: 15 texts with a flag byte after the second and after the fourth.
struct TMitgliedDef {
    QString Text1;
    QString Text2;
    quint8 Flag1 = 0;
    QString Text3;
    QString Text4;
    quint8 Flag2 = 0;
    QString Text5;
    QString Text6;
    QString Text7;
    QString Text8;
    QString Text9;
    QString Text10;
    QString Text11;
    QString Text12;
    QString Text13;
    QString Text14;
    QString Text15;
    bool operator==(const TMitgliedDef &) const = default;
};

// The column layout of one list.
// The child-area height of a window over the data list until a height is stored for its list.
inline constexpr qint32 ListenhoeheVorgabe = 480;

struct TGridDef {
    QString Name;
    qint32 Spaltenzahl = 0;
    Array1<qint32, 31> Wert;         // stored value per column
    Array1<qint32, 31> Breite;
    Array1<qint32, 31> Position;
    Array1<quint8, 31> Rechts;       // right-aligned
    Array1<QString, 31> Titel;       // column captions
    Array1<QString, 31> Feld;        // database field names
    quint8 FilterAktiv = 0;          // the filter set is applied
    qint32 Hoehe = 0;                // child-area height; 0 = none
    QString Filtersatz;              // name of the saved filter set
    Array1<quint8, 5> Reserve2;
    bool operator==(const TGridDef &) const = default;
};

// FTP connection options of the web upload (section Internet).
struct TFtpDef {
    qint32 Timeout = 0;              // ms
    quint8 Passiv = 0;
    quint8 Proxy = 0;
    qint32 ProxyTyp = 0;
    QString ProxyHost;
    qint32 ProxyPort = 0;
    QString ProxyBenutzer;
    QString ProxyPasswort;           // in clear in memory only; stored scrambled
    // The user allows plain FTP: without it a login is sent only over TLS.
    quint8 OhneTls = 0;
    bool operator==(const TFtpDef &) const = default;
};

// Settings and state of the CAN adapter.
struct TCanState {
    quint8 BTR0 = 0;                 // bus timing in use
    quint8 BTR1 = 0;
    qint32 AdapterInBetrieb = 0;     // adapter kind in use
    quint16 BoardAdresse = 0;
    quint8 BoardLinie = 0;
    qint32 CanBusKarte = 0;          // configured adapter kind 0-7
    quint8 CanBusTakt = 0;           // bit-rate index
    quint8 CanBusTakt0 = 0;
    quint8 CanBusTakt1 = 0;
    QString BoardName;
    QString StatusText;
    QString CanInterface = QStringLiteral("can0");   // system CAN interface of the adapter kinds 1-7
    bool operator==(const TCanState &) const = default;
};

// TCP link address of one lane (section Lan). Only stored and edited.
struct TTcp {
    QString Reserve;
    QString Adresse;
    qint32 Port = 0;
    bool operator==(const TTcp &) const = default;
};

// One lane printer ("Wurfblattdrucker").
struct TDruckerDef {
    static constexpr int VorspannGroesse = 101;
    static constexpr int PufferGroesse = 4096;

    QString Druckername;             // spooler printer name
    quint8 Belegt = 0;               // claimed by a game's lane block
    quint8 Vorhanden = 0;
    quint8 BahnVon = 0;
    quint8 BahnBis = 0;
    qint32 Schnittstelle = 0;        // 0 none, 1-4 parallel, 5-8 serial, 9-12 USB
    quint16 UsbVendorId = 0;
    quint16 UsbProductId = 0;
    quint16 ComBaud = 0;
    quint8 ComDatenbit = 0;
    quint8 ComStopbit = 0;
    quint8 ComParity = 0;
    quint8 ComMode = 0;
    quint8 LptMode = 0;
    quint16 LptPort = 0;
    quint16 DrTimer = 0;
    quint8 Emulation = 0;
    Array1<quint8, 7> Umlautcodes;   // bytes sent for Ä Ö Ü ä ö ü ß
    qint32 StartFeed = 0;
    qint32 EndFeed = 0;
    qint32 PageLength = 0;
    quint8 FormFeed = 0;
    // run-time state of the printer driver
    quint8 Zeile = 0;                // sheet line the paper stands at
    std::array<quint8, VorspannGroesse> Vorspann{};
    qint32 VorspannLesen = 0;        // next byte to send
    qint32 VorspannSchreiben = 0;    // next free byte
    std::array<quint8, PufferGroesse> Puffer{};
    qint32 PufferLesen = 0;
    qint32 PufferSchreiben = 0;
    bool operator==(const TDruckerDef &) const = default;
};

// The formats with which dates and numbers are converted program-wide.
struct TFormatvorgaben {
    QChar Dezimaltrenner;
    QChar Tausendertrenner;
    QChar Datumstrenner;
    QChar Zeittrenner;
    QString KurzesDatum;
    QString LangesDatum;
    QString Zeitformat;
    bool operator==(const TFormatvorgaben &) const = default;
};
