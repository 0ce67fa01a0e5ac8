/*
 * Builds the options page for the time server and the PC clock and ties its widgets to the stored
 * settings. The constructor creates the widgets in the struct passed in, Felder pairs the option
 * fields with their settings, and Aktivieren resets the result labels and the clock fields. The
 * buttons act at once, apart from the settings: one asks a server and gets its answer through a
 * callback, the other two pass a composed date and time to SystemzeitSetzen.
 */
#include "app/options/seiten/zeit.h"

#include <QPointer>

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "data/settings/ableitungen.h"
#include "data/settings/einstellungen.h"
#include "app/options/optionenaktionen.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>

using namespace seitenbau;

TSeiteZeit::TSeiteZeit(TZeitFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(12, QStringLiteral("PanelTime"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Timeserver");
    ui.ETimeHost = edit(f, "Host:", 30);
    ui.ETimePort = zahlEdit(f, "Port:", 5);
    ui.LTimeserverStandard = knopf(f, "Standard", "Standardport verwenden");
    ui.CBAktStart = check(f, "Rechnerzeit bei Programmstart aktualisieren");
    ui.CBZeitUpdate = check(f, "Rechnerzeit aktualisieren nach");
    ui.EZeitUpdate = zahlEdit(f, "Stunden", 4);
    ui.BtnTime = knopf(f, "Zeit aktualisieren", "Rechnerzeit mit dem Timeserver synchronisieren");
    f = gruppe(l, "Zeit und Datum");
    ui.LZeit = new QLabel;
    ui.LStatus = new QLabel;
    f->addRow(QStringLiteral("Tageszeit:"), ui.LZeit);
    f->addRow(ui.LStatus);
    ui.EZeit = new QTimeEdit;
    ui.EZeit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    f->addRow(QStringLiteral("Zeit:"), ui.EZeit);
    ui.BtnZeitEinstellen = knopf(f, "Einstellen", "eingetragene Zeit synchronisieren");
    ui.EDatum = new QDateEdit;
    ui.EDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    f->addRow(QStringLiteral("Datum:"), ui.EDatum);
    ui.BtnDatumEinstellen = knopf(f, "Einstellen", "Datum einstellen");
    l->addStretch();
    // Only fills in the port field; TimePort itself is not written here.
    connect(ui.LTimeserverStandard, &QPushButton::clicked, this, [this] { ui.ETimePort->setText(QStringLiteral("37")); });
    connect(ui.BtnTime, &QPushButton::clicked, this, [this] { BtnTimeClick(); });
    connect(ui.BtnZeitEinstellen, &QPushButton::clicked, this, [this] { BtnZeitEinstellenClick(); });
    connect(ui.BtnDatumEinstellen, &QPushButton::clicked, this, [this] {
        // The picked date is joined with the running clock, not with the time field: picking
        // 01.05. at 14:30 gives 01.05. 14:30.
        SystemzeitSetzen(QDateTime(ui.EDatum->date(), QTime::currentTime()));
    });
}

void TSeiteZeit::Felder(TFeldtabelle &t, TZeitFelder &ui, TOptionenWerte &w)
{
    // The conversion keeps the first 30 characters, the same number the constructor passes for the
    // host field.
    t.text(ui.ETimeHost, w.TimeHost, umgerechnet(TimeHost, [](const QString &t) { return t.left(30); }));
    t.zahl(ui.ETimePort, w.TimePort, TimePort);
    t.haken(ui.CBAktStart, w.AktStart, ZeitUpdateStart);
    t.haken(ui.CBZeitUpdate, w.ZeitUpdate, ZeitUpdate);
    // A value an older version stored beyond what can be set is shown bounded.
    t.zahl(ui.EZeitUpdate, w.ZeitUpdateInterv, umgerechnet([] { return std::clamp<i32>(ZeitUpdateInterv, 0, ZeitUpdateIntervMax); },
                       [](const QString &t) { ZeitUpdateInterv = t.trimmed().toInt(); }));
}

void TSeiteZeit::Aktivieren()
{
    ui.LZeit->clear();
    ui.LStatus->clear();
    // Felder does not list the time and date fields, so they get their values here and not from
    // the settings.
    ui.EZeit->setTime(QTime::currentTime());
    ui.EDatum->setDate(QDate::currentDate());
}

void TSeiteZeit::BtnTimeClick()
{
    // Stays off while a request runs, so a second click cannot start another one.
    ui.BtnTime->setEnabled(false);
    // the answer comes back later; the page may be closed by then
    const QPointer<QWidget> seite(this);
    // Uses what the fields hold now, so a host or port can be tried before it is saved.
    const bool gestartet = ZeitVomServerHolen(ui.ETimeHost->text(), ui.ETimePort->text(), [this, seite](bool gesetzt) {
        if (!seite)
            return;
        if (gesetzt) {
            ui.LStatus->clear();
            ui.LZeit->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        }
        // Done for either outcome; after a failure the labels keep what they showed.
        ui.BtnTime->setEnabled(true);
        ui.EZeit->setTime(QTime::currentTime());
    });
    // If nothing was started, the button is released here; the callback is the only other place
    // that does so.
    if (!gestartet)
        ui.BtnTime->setEnabled(true);
}

void TSeiteZeit::BtnZeitEinstellenClick()
{
    // The counterpart to the date button: today's date with the entered time.
    SystemzeitSetzen(QDateTime(QDate::currentDate(), ui.EZeit->time()));
}
