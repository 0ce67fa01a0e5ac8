#pragma once
// The relay's send log: rows of time, target, text and byte count, recorded while the log is
// switched on, with filter flags per target, saving, loading and a spreadsheet export.
#include "relay/verbindung.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVector>
#include <array>

struct TProtokollzeile {
    QString Zeit;
    int Ziel = -1;     // Zielnummer; 0 for a written line; -1 (empty) for a marker row
    QString Text;
    int Byte = -1;     // -1 (empty) for a marker row
};

class TSendeprotokoll : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TSendeprotokoll(QObject *parent = nullptr);

    // Recording is on when it was not stopped and the log window has been opened once.
    bool zeichnetAuf() const { return !m_gestoppt && m_modus; }
    bool gestoppt() const { return m_gestoppt; }
    void aufzeichnen(bool an) { m_gestoppt = !an; }
    void modusSetzen() { m_modus = true; }
    bool modus() const { return m_modus; }

    bool monitorFilter(int n) const { return n >= 1 && n <= MonitorAnzahl && m_monitor[n - 1]; }
    bool anzeigeFilter(int n) const { return n >= 1 && n <= AnzeigeAnzahl && m_anzeige[n - 1]; }
    void monitorFilterSetzen(int n, bool an);
    void anzeigeFilterSetzen(int n, bool an);

    // A row with the current time; nothing while recording is stopped.
    void ZeileEintragen(int ziel, const QString &text, int bytes);
    // A marker row (time and text only); nothing while recording is stopped.
    void MarkierungEintragen(const QString &text);
    void loeschen();

    const QVector<TProtokollzeile> &zeilen() const { return m_zeilen; }
    int anzahl() const { return m_zeilen.size(); }

    // Files: false with a German message in *fehler; loading leaves the rows as they were then.
    bool speichern(const QString &pfad, QString *fehler) const;
    bool laden(const QString &pfad, QString *fehler);
    // Spreadsheet (.xlsx) with the four columns; ".xlsx" is added to a name without it.
    bool exportieren(const QString &pfad, QString *fehler) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void geaendert();   // rows added, removed or replaced

private:
    void anhaengen(const TProtokollzeile &z);

    QVector<TProtokollzeile> m_zeilen;
    bool m_gestoppt = true;
    bool m_modus = false;
    std::array<bool, MonitorAnzahl> m_monitor;
    std::array<bool, AnzeigeAnzahl> m_anzeige;
};
