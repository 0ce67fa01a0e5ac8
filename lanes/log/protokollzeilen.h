#pragma once
// Rows of the lane log and of the remote relay's grids, the lines of the recording file, the
// saved log in our own format (every column round-trips) and the tables for the exports.
#include "foundation/bahnnachricht.h"
#include "foundation/ui/datenexport.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <array>

struct TProtokollZeile {
    QTime Zeit;
    QString Text;              // log text; empty in the relay's grids
    int Byte = 0;              // data bytes; 0 for an event row
    QString Code;              // identifier and data bytes in hex
    QString Bezeichnung;       // hidden, left empty
    int Kennung = 0;           // hidden
    std::array<int, 8> Daten{}; // hidden
    int Marke = 0;             // relay: 1 = delivered (sent grid) / fetched
    bool operator==(const TProtokollZeile &) const = default;
};

// "CAN yyyy_mm_dd_hh_nn_ss.dat" for the moment.
QString ProtokollDateiname(const QDateTime &zeitpunkt);
// Identifier as four upper-case hex digits, a blank, then a blank and two hex digits per byte.
QString ProtokollCode(const TBahnNachricht &rahmen);
// One line of the recording file, CR LF at the end, Windows-1252.
QByteArray ProtokollDateizeile(const QString &text, const TBahnNachricht &rahmen, const QTime &zeit);
QByteArray ProtokollEreigniszeile(const QString &text);

TProtokollZeile ProtokollRahmenzeile(const QString &text, const TBahnNachricht &rahmen, const QTime &zeit);
TProtokollZeile ProtokollTextzeile(const QString &text, const QTime &zeit);

// Our own file of a saved log; false with a German reason when it cannot be written or read.
// Loading gives the rows only when the whole file is sound.
bool ProtokollSpeichern(const QList<TProtokollZeile> &zeilen, const QString &datei, QString &fehler);
bool ProtokollLaden(const QString &datei, QList<TProtokollZeile> &zeilen, QString &fehler);

// The log window's columns: "Zeit", "Text", "Byte", "Code" visible, the rest hidden. With
// `mitText` false (relay grids) the "Text" column is left out and the marker added.
TExportTabelle ProtokollTabelle(const QList<TProtokollZeile> &zeilen, bool mitText = true);
// The visible columns as tab-separated text lines, one row per line, CR LF, Windows-1252.
QByteArray ProtokollTextdatei(const QList<TProtokollZeile> &zeilen, bool mitText = true);
bool ProtokollXlsx(const QList<TProtokollZeile> &zeilen, const QString &datei, QString &fehler, bool mitText = true);
