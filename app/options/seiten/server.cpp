/*
 * Builds the form for protocol, server, database folder and console, and links its values to the
 * settings. The console and create buttons read the controls at the moment of the click, so they
 * work with what is typed there even before it is stored.
 */
#include "app/options/seiten/server.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/state.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "app/options/optionenaktionen.h"
#include "club/hilfetext.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace seitenbau;

TSeiteServer::TSeiteServer(TServerFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(20, QStringLiteral("PanelServer"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Server");
    ui.CProtokoll = combo(f, "Protokoll:", {QStringLiteral("Local"), QStringLiteral("NetBEUI"), QStringLiteral("SPX"), QStringLiteral("TCP")});
    ui.EServer = edit(f, "Server:");
    pfadHinweis(ui.EServer);
    f = gruppe(l, "Datenbanken");
    ui.EDatenbankpfad = edit(f, "Datenbankpfad:");
    pfadHinweis(ui.EDatenbankpfad);
    ui.EDBKonsole = edit(f, "Datenbankkonsole:");
    auto *konsole = knopf(f, "Konsole starten");
    ui.BtnDatenbankErstellen = knopf(f, "Erstellen", "Datenbank erstellen");
    auto *hilfe = knopf(f, "Hilfe", "Hilfe zur Datenbank");
    l->addStretch();
    connect(konsole, &QPushButton::clicked, this, [this] { KonsoleStarten(ui.EDBKonsole->text()); });
    connect(hilfe, &QPushButton::clicked, this, [this] { RtfHilfeZeigen(this, QStringLiteral("Hilfe_Datenbank.rtf")); });
    connect(ui.BtnDatenbankErstellen, &QPushButton::clicked, this, [this] { BtnDatenbankErstellenClick(); });
}

void TSeiteServer::Felder(TFeldtabelle &t, TServerFelder &ui, TOptionenWerte &w)
{
    t.auswahl(ui.CProtokoll, w.Protokoll, Protokoll);
    t.text(ui.EServer, w.Server, Server);
    // The conversion cuts one closing slash at most: "/data/" becomes "/data", while a lone "/"
    // stays because a path of one character is left as it is.
    t.text(ui.EDatenbankpfad, w.Datenbankpfad, umgerechnet(Datenbankpfad, [](QString pfad) {
               // without a closing slash
               if (pfad.size() > 1 && (pfad.endsWith(QLatin1Char('\\')) || pfad.endsWith(QLatin1Char('/'))))
                   pfad.chop(1);
               return pfad;
           }));
    t.text(ui.EDBKonsole, w.DBKonsole, DBKonsole);
}

void TSeiteServer::BtnDatenbankErstellenClick()
{
    // The global Datenbank may be null, and then the click has no effect. The values come from the
    // controls, not from the settings Protokoll, Server and Datenbankpfad.
    if (Datenbank)
        DatenbankErstellen(*Datenbank, ui.CProtokoll->currentText(), ui.EServer->text(), ui.EDatenbankpfad->text());
}
