/*
 * Runs the setup wizard as a dialog whose pages lie in one QStackedWidget and are found through
 * m_seiten. FormActivate fills the controls with proposals when the dialog is shown, and the click
 * handlers then keep dependent controls in step. One set of fields serves several lanes or
 * printers, so their values live in m_tcp and m_drucker, and the CAN timing pair in m_takt0 and
 * m_takt1. EingabenLesen gathers controls and members into one TAssistentEingaben, from which
 * AssistentWeiter and AssistentZurueck choose the next page and AssistentAusfuehren carries out
 * the setup.
 */
#include "app/setup/assistent.h"
#include "foundation/inifile.h"

#include "foundation/datenwurzel.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "data/settings/canraten.h"
#include "platform/can/cantiming.h"
#include "data/settings/einstellungen.h"
#include "data/settings/ordner.h"
#include "app/setup/setupui.h"
#include "app/options/freigaberegeln.h"
#include "app/options/optionenaktionen.h"
#include "app/options/optionscommit.h"
#include "lanes/adapters/canstart.h"
#include "lanes/printers/wurfblattdrucker.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace setupui;
using S = TAssistentSeite;

// Starts null, and the constructor does not enter itself here, so test the pointer before use.
TAssistent *Assistent = nullptr;

namespace {

// Adds one page to the stack and hands back its form layout through `form`. The constructor reuses
// one variable for all pages, so the rows of a page must be added before the next call redirects
// it. An empty heading leaves the label out, and the stretch keeps the rows at the top.
QWidget *seite(QStackedWidget *stapel, const QString &ueberschrift, QFormLayout *&form)
{
    auto *w = new QWidget(stapel);
    auto *v = new QVBoxLayout(w);
    if (!ueberschrift.isEmpty()) {
        auto *l = new QLabel(ueberschrift, w);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        v->addWidget(l);
    }
    form = new QFormLayout;
    v->addLayout(form);
    v->addStretch(1);
    stapel->addWidget(w);
    return w;
}

// Two boxes of which at most one is checked: a press on either unchecks the other.
void exklusiv(QCheckBox *a, QCheckBox *b, const std::function<void(QCheckBox *)> &nachher)
{
    // `clicked` comes from the user only, not from setChecked, so the two handlers do not set each
    // other off. The same holds for code that sets these boxes: it has to keep the pair exclusive
    // itself. Unchecking a box leaves the other alone, so both can be off.
    QObject::connect(a, &QCheckBox::clicked, a, [=] {
        if (a->isChecked())
            b->setChecked(false);
        // Called after the partner box has changed, so `nachher` sees the final state of both.
        nachher(a);
    });
    QObject::connect(b, &QCheckBox::clicked, b, [=] {
        if (b->isChecked())
            a->setChecked(false);
        nachher(b);
    });
}

} // namespace

// Builds every page first and connects the handlers at the end, so filling the lists here reaches
// no handler that would use a control not yet created. The controls are made with the dialog as
// parent; adding them to a form moves them to that page.
TAssistent::TAssistent(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAssistent"));
    setWindowTitle(QStringLiteral("Assistent"));
    resize(636, 417);
    auto *haupt = new QVBoxLayout(this);
    auto *oben = new QHBoxLayout;
    haupt->addLayout(oben, 1);
    auto *seitenbild = new QLabel(this);
    seitenbild->setFixedWidth(120);
    seitenbild->setStyleSheet(QStringLiteral("background-color: #1f4e79;"));
    oben->addWidget(seitenbild);
    Panel = new QStackedWidget(this);
    Panel->setAutoFillBackground(true);
    Panel->setStyleSheet(QStringLiteral("QStackedWidget { background-color: white; }"));
    oben->addWidget(Panel, 1);
    auto *hotline = new QLabel(QStringLiteral("Hotline: siehe Lieferschein Ihres Distributors"), this);
    haupt->addWidget(hotline);
    auto *unten = new QHBoxLayout;
    haupt->addLayout(unten);
    BtnZurueck = knopf(this, QStringLiteral("Zurück"));
    BtnAbbrechen = knopf(this, QStringLiteral("Abbrechen"));
    BtnWeiter = knopf(this, QStringLiteral("Weiter"));
    BtnAusfuehren = knopf(this, QStringLiteral("Ausführen"));
    unten->addStretch(1);
    for (QPushButton *b : {BtnZurueck, BtnAbbrechen, BtnWeiter, BtnAusfuehren})
        unten->addWidget(b);
    BtnWeiter->setDefault(true);

    QFormLayout *f = nullptr;

    // 1. installation
    m_seiten[S::Installation] = seite(Panel, QStringLiteral("Assistent für die Programmeinrichtung und Datenbankinstallation"), f);
    MInstallation = new QPlainTextEdit(this);
    MInstallation->setReadOnly(true);
    MInstallation->setPlainText(QStringLiteral(
        "Dieser Assistent hilft Ihnen die grundlegenden Programmeinstellungen\nvorzunehmen.\n"
        "Die Einstellungen werden sowohl in der Datenbank als auch in einer\nInformationsdatei zum Programm gespeichert.\n"
        "Der Assistent erscheint einmalig nach einer Neuinstallation des Programms.\n\n"
        "Drücken Sie jetzt auf Weiter, um mit der Installation zu beginnen."));
    f->addRow(MInstallation);
    // The list index itself is the value of Distributor, read in FormActivate and returned by
    // EingabenLesen, so the order of the entries must not change.
    CDistributor = liste(this, {QStringLiteral("Kordanek"), QStringLiteral("Brandel")});
    f->addRow(QStringLiteral("Distributor:"), CDistributor);

    // 2. database
    m_seiten[S::Datenbank] = seite(Panel, QStringLiteral("Datenbank:"), f);
    CBDatenbank = box(this, QStringLiteral("Datenbank installieren"));
    CBLokaleDatenbank = box(this, QStringLiteral("lokale Datenbank"), QStringLiteral("die Datenbank befindet sich auf diesem PC"));
    CBServerDatenbank = box(this, QStringLiteral("Client-Server Datenbank"),
                            QStringLiteral("die Datenbank befindet sich auf einem anderen PC im Netzwerk"));
    EServer = feld(this, 20, QStringLiteral("Name des Datenbankrechners"));
    CProtokoll = liste(this, {QStringLiteral("NetBEUI"), QStringLiteral("SPX"), QStringLiteral("TCP")});
    EDatenbankpfad = feld(this, 100, QStringLiteral("Pfadangabe zur Datenbank"));
    BtnDatenbankpfad = knopf(this, QStringLiteral("..."), QStringLiteral("Datenbankpfad suchen"));
    CBTabellen = box(this, QStringLiteral("Tabellen erzeugen"), QStringLiteral("alle Datenbanktabellen und Schlüssel generieren"));
    EAdminKennwort = feld(this, 20, QStringLiteral("Kennwort des Administrators"));
    EAdminWiederholen = feld(this, 20, QStringLiteral("Kennwort wiederholen"));
    // Masked, because both are typed blind; BtnWeiterClick hands the two texts to
    // NeuesKennwortPruefen before the page can be left forwards.
    for (QLineEdit *e : {EAdminKennwort, EAdminWiederholen})
        e->setEchoMode(QLineEdit::Password);
    f->addRow(CBDatenbank);
    f->addRow(CBLokaleDatenbank);
    f->addRow(CBServerDatenbank);
    f->addRow(QStringLiteral("Server:"), EServer);
    f->addRow(QStringLiteral("Protokoll:"), CProtokoll);
    f->addRow(QStringLiteral("Datenbankpfad:"), mitKnopf(this, EDatenbankpfad, BtnDatenbankpfad));
    f->addRow(CBTabellen);
    f->addRow(QStringLiteral("Administratorkennwort:"), EAdminKennwort);
    f->addRow(QStringLiteral("wiederholen:"), EAdminWiederholen);

    // 3. club data
    m_seiten[S::Clubdaten] = seite(Panel, QString(), f);
    EName = feld(this, 30);
    EBahnanlage = feld(this, 30);
    EAnschrift = feld(this, 50, QStringLiteral("Anschrift für diese Bahnanlage"));
    EPlz = feld(this, 10);
    EOrt = feld(this, 30);
    ELand = feld(this, 30);
    EEmail = feld(this, 100);
    BtnEmail = knopf(this, QStringLiteral("eMail einrichten"), QStringLiteral("eMail-Konto im Programm einrichten"));
    f->addRow(QStringLiteral("Name:"), EName);
    f->addRow(QStringLiteral("Bahnanlage:"), EBahnanlage);
    f->addRow(QStringLiteral("Anschrift:"), EAnschrift);
    f->addRow(QStringLiteral("Plz:"), EPlz);
    f->addRow(QStringLiteral("Ort:"), EOrt);
    f->addRow(QStringLiteral("Land:"), ELand);
    f->addRow(QStringLiteral("eMail:"), EEmail);
    f->addRow(BtnEmail);

    // 4. folders
    m_seiten[S::Verzeichnis] = seite(Panel, QStringLiteral("Pfadangaben:"), f);
    CBProgrammverz = box(this, QStringLiteral("Daten im Programmverzeichnis"));
    CBUserverz = box(this, QStringLiteral("Daten im Userverzeichnis"));
    EDatenDir = feld(this);
    EExportDir = feld(this);
    ETempDir = feld(this);
    EFormularDir = feld(this);
    f->addRow(CBProgrammverz);
    f->addRow(CBUserverz);
    f->addRow(QStringLiteral("Daten:"), EDatenDir);
    f->addRow(QStringLiteral("Export:"), EExportDir);
    f->addRow(QStringLiteral("Temp:"), ETempDir);
    f->addRow(QStringLiteral("Formulare:"), EFormularDir);
    f->addRow(new QLabel(QStringLiteral("Bei Daten im Programmverzeichnis bitte auf die Freigabe des Verzeichnisses achten !"), this));

    // 5. lane control
    m_seiten[S::Bahnsteuerung] = seite(Panel, QStringLiteral("Bahnsteuerung einstellen:"), f);
    // The steps are uneven, so the lane count cannot be computed from the index: index 5 is 12
    // lanes, index 6 is already 16. EingabenLesen passes on the index, which ties its receiver to
    // this order.
    CBahnenAnzahl = liste(this, {QStringLiteral("2 Bahnen"), QStringLiteral("4 Bahnen"), QStringLiteral("6 Bahnen"),
                                 QStringLiteral("8 Bahnen"), QStringLiteral("10 Bahnen"), QStringLiteral("12 Bahnen"),
                                 QStringLiteral("16 Bahnen")});
    CPcVerbund = liste(this, nummeriert(QString(), 1, 8));
    CPcVerbund->setToolTip(QStringLiteral("Wieviele PC-Einheiten sind für die Bahnsteuerung vorhanden?"));
    CBahnsteuerung = liste(this, {QStringLiteral("ORBIT2200 - Brandel"), QStringLiteral("KX7100 - Morvak"),
                                  QStringLiteral("KX7100 - aktive Steuerung"), QStringLiteral("KX7102 - Varmix"),
                                  QStringLiteral("KX7102 - Varnet")});
    CPcEinheit = liste(this, nummeriert(QStringLiteral("Einheit "), 1, 8));
    CSektion = liste(this, {QStringLiteral("Classic"), QStringLiteral("Bohle"), QStringLiteral("Schere"), QStringLiteral("Gemischt")});
    CSektion->setToolTip(QStringLiteral("Zu welcher Sektion gehört die Anlage ?"));
    f->addRow(QStringLiteral("Anzahl der Bahnen:"), CBahnenAnzahl);
    f->addRow(QStringLiteral("verbundene PC:"), CPcVerbund);
    f->addRow(QStringLiteral("Bahnsteuerung:"), CBahnsteuerung);
    f->addRow(QStringLiteral("dieser PC ist:"), CPcEinheit);
    f->addRow(QStringLiteral("Sektion:"), CSektion);

    // 6. lane link
    m_seiten[S::Bahnverbindung] = seite(Panel, QStringLiteral("Bahnverbindung einrichten:"), f);
    CBCanBus = box(this, QStringLiteral("CAN-Bus verwenden"));
    CBLan = box(this, QStringLiteral("LAN mit TCP/IP verwenden"));
    f->addRow(CBCanBus);
    f->addRow(CBLan);

    // 7. CAN bus
    m_seiten[S::Canbus] = seite(Panel, QStringLiteral("CAN-Bus Verbindung einrichten."), f);
    // The index is the stored card kind CanBusKarte. "keine Karte" must stay first, since
    // CCanBusKarteChange and BtnSuchenClick take index 0 as no card.
    CCanBusKarte = liste(this, {QStringLiteral("keine Karte"), QStringLiteral("PCMCIA Karte (Ixxat V2)"),
                                QStringLiteral("USB Dongle (Ixxat V2)"), QStringLiteral("USB Dongle (Ixxat V3)"),
                                QStringLiteral("PCIExpress Karte (Peak)"), QStringLiteral("PCI Karte (Peak)"),
                                QStringLiteral("USB Dongle (Peak)"), QStringLiteral("USB Dongle (Lawicell)")});
    QStringList raten;
    // Filled from the rate table in its own order, because CanRateTiming is called with the list
    // index to find the timing pair.
    for (const TCanRate &r : CanRatenTabelle)
        raten << QString::fromLatin1(r.Text);
    CCanBusTakt = liste(this, raten);
    CCanBusEinheit = liste(this, nummeriert(QString(), 1, 4));
    CCanBusEinheit->setToolTip(QStringLiteral("die Kartennummer im PC"));
    CBCankarte = box(this, QStringLiteral("es ist nur eine CAN-Karte im PC"));
    BtnSuchen = knopf(this, QStringLiteral("Suchen"), QStringLiteral("mit den angegebenen Einstellungen die Karte überprüfen"));
    LCanBusState = new QLabel(QStringLiteral("Karte nicht gefunden !"), this);
    BtnTiming = knopf(this, QStringLiteral("Timing"), QStringLiteral("Timing Feinabstimmung"));
    f->addRow(QStringLiteral("CAN-Karte auswählen:"), CCanBusKarte);
    f->addRow(QStringLiteral("CAN Bustakt:"), CCanBusTakt);
    f->addRow(QStringLiteral("Einheit:"), CCanBusEinheit);
    f->addRow(CBCankarte);
    f->addRow(BtnSuchen, LCanBusState);
    f->addRow(BtnTiming);

    // 8. TCP
    m_seiten[S::Tcp] = seite(Panel, QStringLiteral("TCP/IP-Verbindung einrichten."), f);
    // One address and one port field serve all lanes. m_tcp keeps the values of each lane, and
    // m_bahnGezeigt says which of them the fields show.
    CBahn = liste(this, nummeriert(QStringLiteral("Bahn "), 1, 16));
    EAdresse = feld(this, 100);
    EPort = feld(this, 4);
    EPort->setValidator(ziffern(EPort, 4));
    f->addRow(QStringLiteral("Bahn:"), CBahn);
    f->addRow(QStringLiteral("Adresse:"), EAdresse);
    f->addRow(QStringLiteral("Port:"), EPort);

    // 9. printers
    m_seiten[S::Drucker] = seite(Panel, QStringLiteral("Drucker einrichten:"), f);
    CBDrWurfblatt = box(this, QStringLiteral("PC steuert Wurfblattdruck"), QStringLiteral("Werden die Wurfblattdrucker vom PC gesteuert ?"));
    CBDrZweiBahnen = box(this, QStringLiteral("Wurfblattdruck für jeweils 2 Bahnen"));
    CBDrZentral = box(this, QStringLiteral("zentraler Wurfblattdruck"), QStringLiteral("bis zu 6 bahnen auf einem Wurfblattdrucker"));
    CBDrSparmodus = box(this, QStringLiteral("bei 2 Bahnen Papier sparen"), QStringLiteral("2 Durchgänge für 2 Bahnen auf einem Wurfblatt"));
    CBDrKopf = box(this, QStringLiteral("Wurfblatt mit Kopf drucken"));
    CBDrFuss = box(this, QStringLiteral("Wurfblatt mit Fuß drucken"));
    CBDruckerstatus = box(this, QStringLiteral("Bahn sendet Druckerstatus"));
    CBDrEinschalten = box(this, QStringLiteral("PC kann Drucker einschalten"));
    BtnDruckerport = knopf(this, QStringLiteral("Druckerport"), QStringLiteral("Porteinstellungen für Wurfblattdrucker"));
    EPrinter = feld(this, 0, QStringLiteral("Vorwahl Drucker"));
    BtnPrinter = knopf(this, QStringLiteral("..."));
    for (QCheckBox *c : {CBDrWurfblatt, CBDrZweiBahnen, CBDrZentral, CBDrSparmodus, CBDrKopf, CBDrFuss, CBDruckerstatus,
                         CBDrEinschalten})
        f->addRow(c);
    f->addRow(BtnDruckerport);
    f->addRow(QStringLiteral("Spielbericht:"), mitKnopf(this, EPrinter, BtnPrinter));

    // 10. sheet printers
    m_seiten[S::Wurfblatt] = seite(Panel, QStringLiteral("Wurfblattdruck:"), f);
    CAnzahlDrucker = liste(this, nummeriert(QString(), 1, 4));
    CDrucker = liste(this, nummeriert(QStringLiteral("Drucker "), 1, 4));
    // The index is stored as the printer's Schnittstelle. "keine" has to stay first, as an index
    // above 0 is what unlocks the lane and mode fields.
    CSchnittstelle = liste(this, QStringList{QStringLiteral("keine")} + SchnittstellenNamen(QStringLiteral("LPT"), 1, 4)
                                     + SchnittstellenNamen(QStringLiteral("COM"), 1, 4));
    CDrBahnVon = liste(this, nummeriert(QStringLiteral("Bahn "), 1, 16));
    CDrBahnBis = liste(this, nummeriert(QStringLiteral("Bahn "), 1, 16));
    // The index is the stored Emulation, so a value of 2 selects the empty third entry.
    CEmulation = liste(this, {QStringLiteral("Epson LQ"), QStringLiteral("Epson FX 850"), QString()});
    BtnTest = knopf(this, QStringLiteral("Test"), QStringLiteral("Port überprüfen"));
    f->addRow(QStringLiteral("Anzahl Drucker:"), CAnzahlDrucker);
    f->addRow(new QLabel(QStringLiteral("Druckbereich"), this));
    f->addRow(QStringLiteral("Drucker:"), CDrucker);
    f->addRow(QStringLiteral("Schnittstelle:"), CSchnittstelle);
    f->addRow(QStringLiteral("druckt"), CDrBahnVon);
    f->addRow(QStringLiteral("bis"), CDrBahnBis);
    f->addRow(QStringLiteral("Modus:"), CEmulation);
    f->addRow(BtnTest);

    // 11. displays
    m_seiten[S::Anzeige] = seite(Panel, QStringLiteral("Die zusätzlichen Bahnanzeigen aktivieren."), f);
    CBMannschAnzeige = box(this, QStringLiteral("Mannschaftsanzeige"));
    CMannschAnzahl = liste(this, nummeriert(QString(), 0, 8));
    EMannschStellen = feld(this, 2);
    EMannschStellen->setValidator(ziffern(EMannschStellen, 2));
    CBNamenAnzeige = box(this, QStringLiteral("Namensanzeige"));
    ENamenStellen = feld(this, 2);
    ENamenStellen->setValidator(ziffern(ENamenStellen, 2));
    CBMonitorAnzeige = box(this, QStringLiteral("Monitoranzeige aktivieren"));
    CBInfoAnzeige = box(this, QStringLiteral("Infoanzeige aktivieren"));
    CBGrossAnzeige = box(this, QStringLiteral("Großanzeige durch Desktop Erweiterung aktivieren"));
    f->addRow(CBMannschAnzeige);
    f->addRow(QStringLiteral("Anzahl:"), CMannschAnzahl);
    f->addRow(QStringLiteral("Stellen:"), EMannschStellen);
    f->addRow(CBNamenAnzeige);
    f->addRow(QStringLiteral("Stellen:"), ENamenStellen);
    f->addRow(CBMonitorAnzeige);
    f->addRow(CBInfoAnzeige);
    f->addRow(CBGrossAnzeige);

    // 12. points display
    m_seiten[S::Punkteanzeige] = seite(Panel, QStringLiteral("Punkteanzeige einrichten:"), f);
    CBPunkteanzeige = box(this, QStringLiteral("Punktestand aktivieren"), QStringLiteral("Punkteauswertung nach NBC Vorgabe aktivieren"));
    CBSaPAnzeige = box(this, QStringLiteral("Satzpunkteanzeige"));
    CBSaPEigene = box(this, QStringLiteral("eigenständige Anzeige"));
    CBSaPWand = box(this, QStringLiteral("Satzpunkte in der Anzeigewand"));
    ESaPStellen = feld(this, 2);
    ESaPStellen->setValidator(ziffern(ESaPStellen, 2));
    CBMaPMannsch = box(this, QStringLiteral("MaPunkte in der Mannschaftsanzeige"));
    f->addRow(CBPunkteanzeige);
    f->addRow(CBSaPAnzeige);
    f->addRow(CBSaPEigene);
    f->addRow(CBSaPWand);
    f->addRow(QStringLiteral("Stellen:"), ESaPStellen);
    f->addRow(CBMaPMannsch);

    // 13. presets
    m_seiten[S::Vorwahl] = seite(Panel, QStringLiteral("Programm mit Standardvorwahl für Ihre Bahnanlage aktivieren."), f);
    CBWurfvorw = box(this, QStringLiteral("Wurfvorwahl"));
    CBGruppen = box(this, QStringLiteral("Spielergruppen"));
    CBKlassen = box(this, QStringLiteral("Spielklassen"));
    CBSpielarten = box(this, QStringLiteral("Spielarten"));
    CBProbe = box(this, QStringLiteral("Probeeinstellungen"));
    CBFormulare = box(this, QStringLiteral("Standardformulare"));
    for (QCheckBox *c : {CBWurfvorw, CBGruppen, CBKlassen, CBSpielarten, CBProbe, CBFormulare})
        f->addRow(c);

    // side page e-mail
    m_seiten[S::Email] = seite(Panel, QStringLiteral("eMail-Konto im Programm einrichten:"), f);
    EEmailHost = feld(this, 0, QStringLiteral("email-Server eintragen"));
    EEmailPort = feld(this, 5, QStringLiteral("Port für den email Server"));
    EEmailPort->setValidator(ziffern(EEmailPort, 5));
    // A flat push button, so it looks like plain text beside the port field but can still be
    // clicked.
    LEmailStandard = knopf(this, QStringLiteral("Standard"), QStringLiteral("Standardport verwenden"));
    LEmailStandard->setFlat(true);
    CBEmailAuthent = box(this, QStringLiteral("Postausgangsserver mit Authentifizierung"), QStringLiteral("Kennung erforderlich"));
    EEmailKontoname = feld(this);
    EEmailKennung = feld(this, 0, QStringLiteral("Passwort eintragen"));
    EEmailKennung->setEchoMode(QLineEdit::Password);
    EEmailVon = feld(this, 0, QStringLiteral("Versandnamen eintragen"));
    EEmailAbsender = feld(this, 0, QStringLiteral("eMail-Adresse des Absenders eintragen"));
    CBMapi = box(this, QStringLiteral("den Standardmailer verwenden"));
    CBEmailSSLVerschl = box(this, QStringLiteral("SSL Verschlüsselung"), QStringLiteral("SSL Verschlüsselung für die Übertragung"));
    f->addRow(QStringLiteral("Mail Server:"), EEmailHost);
    f->addRow(QStringLiteral("Port:"), mitKnopf(this, EEmailPort, LEmailStandard));
    f->addRow(CBEmailAuthent);
    f->addRow(QStringLiteral("Kontoname:"), EEmailKontoname);
    f->addRow(QStringLiteral("Kennwort:"), EEmailKennung);
    f->addRow(QStringLiteral("Name:"), EEmailVon);
    f->addRow(QStringLiteral("Absender:"), EEmailAbsender);
    f->addRow(CBMapi);
    f->addRow(CBEmailSSLVerschl);

    // side page CAN timing
    m_seiten[S::Cantakt] = seite(Panel, QStringLiteral("CAN-Bus Verbindung einrichten."), f);
    // These five lists work with indexes, not with the numbers they show: BtnTimingClick sets them
    // from a TCanTimingWahl and timingSpeichern reads them back. For samples, the entry "3" is
    // therefore passed as 1.
    CTeiler = liste(this, nummeriert(QString(), 1, 8));
    CSJW = liste(this, nummeriert(QString(), 1, 4));
    CTiming1 = liste(this, nummeriert(QString(), 1, 16));
    CTiming2 = liste(this, nummeriert(QString(), 1, 8));
    CSamples = liste(this, {QStringLiteral("1"), QStringLiteral("3")});
    f->addRow(QStringLiteral("Frequenzteiler:"), CTeiler);
    f->addRow(QStringLiteral("SJW:"), CSJW);
    f->addRow(QStringLiteral("Timing1:"), CTiming1);
    f->addRow(QStringLiteral("Timing2:"), CTiming2);
    f->addRow(QStringLiteral("Samples:"), CSamples);

    // handlers
    connect(BtnWeiter, &QPushButton::clicked, this, &TAssistent::BtnWeiterClick);
    connect(BtnZurueck, &QPushButton::clicked, this, &TAssistent::BtnZurueckClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnAusfuehren, &QPushButton::clicked, this, &TAssistent::BtnAusfuehrenClick);
    connect(BtnEmail, &QPushButton::clicked, this, &TAssistent::BtnEmailClick);
    connect(BtnTiming, &QPushButton::clicked, this, &TAssistent::BtnTimingClick);
    connect(BtnSuchen, &QPushButton::clicked, this, &TAssistent::BtnSuchenClick);
    connect(BtnDruckerport, &QPushButton::clicked, this, &TAssistent::BtnDruckerportClick);
    connect(BtnDatenbankpfad, &QPushButton::clicked, this, &TAssistent::EDatenbankpfadButtonClick);
    connect(BtnPrinter, &QPushButton::clicked, this, &TAssistent::EPrinterSpielberichtButtonClick);
    connect(LEmailStandard, &QPushButton::clicked, this, &TAssistent::EmailStandardClick);
    connect(CBDatenbank, &QCheckBox::clicked, this, &TAssistent::CBDatenbankClick);
    connect(CBTabellen, &QCheckBox::clicked, this, &TAssistent::CBDatenbankClick);
    // `exklusiv` settles the pair before DatenbankartClick runs, so that method can rely on the
    // state of CBServerDatenbank.
    exklusiv(CBLokaleDatenbank, CBServerDatenbank, [this](QCheckBox *c) { DatenbankartClick(c); });
    exklusiv(CBProgrammverz, CBUserverz, [this](QCheckBox *c) { VerzeichnisClick(c); });
    // No follow-up is needed here: no other control depends on the pair, and EingabenLesen reads
    // both boxes when a page change asks for them.
    exklusiv(CBCanBus, CBLan, [](QCheckBox *) {});
    WurfblattRegelnVerbinden(wurfblattBoxen(), {});
    AnzeigeRegelnVerbinden(anzeigeBoxen());
    // `activated` reports only a choice by the user. FormActivate can thus reset the list without
    // CPcVerbundChange clearing the unit.
    connect(CPcVerbund, &QComboBox::activated, this, &TAssistent::CPcVerbundChange);
    connect(CCanBusKarte, &QComboBox::currentIndexChanged, this, &TAssistent::CCanBusKarteChange);
    // Again only a choice by the user counts. Setting the stored rate in FormActivate leaves the
    // timing pair at 0 and 0, which EingabenLesen takes as "not chosen yet".
    connect(CCanBusTakt, &QComboBox::activated, this, &TAssistent::CCanBusTaktChange);
    // `toggled` also follows changes made by code. With a single card in the PC there is no unit
    // to choose, so the list is locked.
    connect(CBCankarte, &QCheckBox::toggled, this, [this](bool an) { CCanBusEinheit->setEnabled(!an); });
    connect(CBahn, &QComboBox::currentIndexChanged, this, &TAssistent::CBahnChange);
    // `textEdited` fires for typing but not for setText, so CBahnChange can show another lane
    // without the old text being written into the new lane's slot.
    connect(EAdresse, &QLineEdit::textEdited, this, [this](const QString &t) { m_tcp[m_bahnGezeigt].Adresse = t; });
    // An empty or unreadable text becomes port 0, which CBahnChange shows as an empty field again.
    connect(EPort, &QLineEdit::textEdited, this, [this](const QString &t) { m_tcp[m_bahnGezeigt].Port = t.toInt(); });
    connect(CAnzahlDrucker, &QComboBox::currentIndexChanged, this, &TAssistent::CAnzahlDruckerChange);
    connect(CDrucker, &QComboBox::currentIndexChanged, this, &TAssistent::CDruckerChange);
    connect(CSchnittstelle, &QComboBox::currentIndexChanged, this, &TAssistent::CSchnittstelleChange);
    // Writes the lane range and mode back to the printer now shown. The guard matters because
    // druckerFelderZeigen empties the lists with index -1 while filling; without it, -1 + 1 would
    // store lane 0 and lose the printer's range.
    auto druckerwert = [this] {
        if (m_fuellen)
            return;
        TAssistentEingaben::TDruckerWahl &d = m_drucker[m_druckerGezeigt];
        d.BahnVon = CDrBahnVon->currentIndex() + 1;
        d.BahnBis = CDrBahnBis->currentIndex() + 1;
        // A list without a selection returns -1, which is stored as mode 0.
        d.Emulation = std::max(CEmulation->currentIndex(), 0);
    };
    connect(CDrBahnVon, &QComboBox::currentIndexChanged, this, druckerwert);
    connect(CDrBahnBis, &QComboBox::currentIndexChanged, this, druckerwert);
    connect(CEmulation, &QComboBox::currentIndexChanged, this, druckerwert);
    connect(CBMapi, &QCheckBox::clicked, this, &TAssistent::EmailClick);
    connect(CBEmailAuthent, &QCheckBox::clicked, this, &TAssistent::EmailClick);
    connect(CBEmailSSLVerschl, &QCheckBox::clicked, this, &TAssistent::EmailClick);

    // Stays the last step, when every control exists and carries its text; a control added below
    // it would not be there for this call.
    FensterUebersetzen(this, QStringLiteral("Optionen"));
}

// Each showing runs through FormActivate before the dialog appears, so a reopened wizard starts on
// its first page again.
void TAssistent::showEvent(QShowEvent *e)
{
    FormActivate();
    QDialog::showEvent(e);
}

// Puts the wizard into its starting state. Since setChecked raises no `clicked` and
// setCurrentIndex raises no signal when the index stays the same, the dependent rules are called
// here by hand after the values are set. The club data and the e-mail texts are not touched and
// keep what was typed in an earlier showing.
void TAssistent::FormActivate()
{
    SeiteZeigen(S::Installation);
    // A stored value outside the list, such as -1 or 2 with two entries, falls back to the first
    // distributor.
    CDistributor->setCurrentIndex(Distributor >= 0 && Distributor < CDistributor->count() ? Distributor : 0);
    CBDatenbank->setChecked(false);
    CBLokaleDatenbank->setChecked(false);
    CBServerDatenbank->setChecked(false);
    CBTabellen->setChecked(false);
    // The boxes above were cleared without a click, so CBDatenbankClick has not run; this locks
    // what depends on "Datenbank installieren" until the user checks it.
    for (QWidget *w : std::initializer_list<QWidget *>{CBLokaleDatenbank, CBServerDatenbank, EServer, CProtokoll,
                                                      EDatenbankpfad, BtnDatenbankpfad, CBTabellen})
        w->setEnabled(false);
    // the standard presets are proposed; they take effect with "Tabellen erzeugen"
    for (QCheckBox *c : {CBWurfvorw, CBGruppen, CBKlassen, CBSpielarten, CBProbe, CBFormulare})
        c->setChecked(true);
    // the program folder may be read-only: the data folder is proposed
    CBProgrammverz->setChecked(false);
    CBUserverz->setChecked(true);
    // A data folder already set wins over the default one. m_basis must be known before
    // ordnerFuellen and before the database path further down, as both are built from it.
    m_basis = Datenordner.isEmpty() ? VarnixDatenordner() : Datenordner;
    ordnerFuellen();
    EmailClick();
    WurfblattRegelnAnwenden(wurfblattBoxen(), EWurfblattSchalter::DrWurfblatt, true);
    // Index 1 proposes 4 lanes here and "KX7100 - Morvak" in the next line.
    CBahnenAnzahl->setCurrentIndex(1);
    CBahnsteuerung->setCurrentIndex(1);
    CPcVerbund->setCurrentIndex(0);
    CPcEinheit->setCurrentIndex(0);
    // With one PC there is no unit to choose; CPcVerbundChange unlocks the list when more are
    // picked.
    CPcEinheit->setEnabled(false);
    CSektion->setCurrentIndex(0);
    // adapter, rate and unit as the settings hold them
    CCanBusKarte->setCurrentIndex(std::clamp(CanZustand.CanBusKarte, 0, CCanBusKarte->count() - 1));
    CCanBusTakt->setCurrentIndex(std::min<int>(CanZustand.CanBusTakt, CCanBusTakt->count() - 1));
    // Units count from 1, list entries from 0, and a value out of range is pulled to the nearest
    // entry. With four entries, a stored 3 gives index 2, 0 gives index 0 and 9 gives index 3.
    CCanBusEinheit->setCurrentIndex(std::clamp(CanBusEinheit, 1, CCanBusEinheit->count()) - 1);
    CCanBusEinheit->setEnabled(!CBCankarte->isChecked());
    // Needed even though the list is connected: when the stored card equals the current index no
    // signal comes, and the rate list and search button would keep their old state.
    CCanBusKarteChange();
    CBDrEinschalten->setChecked(DrEinschalten);
    // Large display works by extending the desktop, which takes a second screen, so with one
    // screen the check mark is removed.
    if (QGuiApplication::screens().size() < 2)
        CBGrossAnzeige->setChecked(false);
    AnzeigeRegelnAnwenden(anzeigeBoxen(), EAnzeigeSchalter::Punkteanzeige);
    // the databases lie in the data folder unless another place is chosen
    EDatenbankpfad->setText(PfadVerbinden(m_basis, QStringLiteral("Datenbank")));
    m_tcp = {};
    // the sheet printers start with their stored values: one printer, no port, all lanes
    m_fuellen = true;
    CAnzahlDrucker->setCurrentIndex(0);
    // Called directly because the list may already stand at index 0, in which case no signal would
    // lock the printer and lane lists.
    CAnzahlDruckerChange();
    CDrucker->setCurrentIndex(0);
    m_fuellen = false;
    // Runs after the lists are set, so whatever their signals wrote into m_drucker is replaced by
    // the stored values. A missing start becomes lane 1 and a missing end the last lane: 0 and 0
    // with BahnenAnzahl 6 turn into 1 to 6.
    for (int n = 1; n <= 4; ++n) {
        const TDruckerDef &d = DruckerDaten[n];
        m_drucker[n] = {std::max<int>(d.BahnVon, 1), d.BahnBis > 0 ? d.BahnBis : std::clamp<int>(BahnenAnzahl, 1, 16),
                        d.Schnittstelle, d.Emulation};
    }
    // The working copy for the port dialog. It goes into the result only once m_druckerport is
    // true, that is after the dialog has been confirmed.
    m_druckerwerte = DruckerWerteLesen(IniFile(Einstellungsdatei));
    m_druckerport = false;
    m_druckerGezeigt = 1;
    // Shows printer 1 from the values just loaded; the list already stands there and would send no
    // signal.
    CDruckerChange();
    m_bahnGezeigt = 1;
    CBahn->setCurrentIndex(0);
    CBahnChange();
    // 0 and 0 marks the pair as not chosen. EingabenLesen then takes the pair from the rate table.
    m_takt0 = m_takt1 = 0;
    // Passwords do not carry over from one showing to the next.
    EAdminKennwort->clear();
    EAdminWiederholen->clear();
}

// The one place that changes m_seite. It keeps the current page, the visible widget and the
// buttons in agreement, so go through it and do not switch Panel directly. Each page must have
// been entered in m_seiten by the constructor.
void TAssistent::SeiteZeigen(TAssistentSeite s)
{
    m_seite = s;
    Panel->setCurrentWidget(m_seiten.at(s));
    // The presets are written into newly created tables, so they can be chosen only with "Tabellen
    // erzeugen". This is decided at every visit, because the user can go back and change that box;
    // the check marks themselves stay as they are.
    if (s == S::Vorwahl)
        for (QCheckBox *c : {CBWurfvorw, CBGruppen, CBKlassen, CBSpielarten, CBProbe, CBFormulare})
            c->setEnabled(CBTabellen->isChecked());
    knoepfe();
}

void TAssistent::knoepfe()
{
    BtnZurueck->setEnabled(m_seite != S::Installation);
    BtnWeiter->setEnabled(m_seite != S::Vorwahl);
    BtnAusfuehren->setEnabled(m_seite == S::Vorwahl);
    // Return goes forward: "Weiter", on the last page "Ausführen"
    BtnWeiter->setDefault(BtnWeiter->isEnabled());
    // Exactly one of the two is the default button, since "Weiter" is disabled on the last page
    // alone, where "Ausführen" takes over.
    BtnAusfuehren->setDefault(!BtnWeiter->isEnabled());
    BtnZurueck->setDefault(false);
}

// Leaves the current page forwards. A rejected password stops the step with a message and puts the
// focus in the first password field; going back makes no such check.
void TAssistent::BtnWeiterClick()
{
    if (m_seite == S::Datenbank) {
        const QString fehler = NeuesKennwortPruefen(EAdminKennwort->text(), EAdminWiederholen->text());
        if (!fehler.isEmpty()) {
            HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), fehler));
            EAdminKennwort->setFocus();
            return;
        }
    }
    // Must come before EingabenLesen, which takes the timing from m_takt0 and m_takt1 and not from
    // the lists of this page.
    if (m_seite == S::Cantakt)
        timingSpeichern();
    // An empty result means there is no page to go to, and the current one stays.
    if (const auto n = AssistentWeiter(m_seite, EingabenLesen()))
        SeiteZeigen(*n);
}

// Going back from the timing page keeps the changes made there, just as going forwards does.
void TAssistent::BtnZurueckClick()
{
    if (m_seite == S::Cantakt)
        timingSpeichern();
    if (const auto n = AssistentZurueck(m_seite, EingabenLesen()))
        SeiteZeigen(*n);
}

// All pages are read at this moment, so a page the user never opened counts with the values
// proposed by FormActivate.
void TAssistent::BtnAusfuehrenClick()
{
    // a failed run has said why; the wizard stays open with every choice
    if (Datenbank && !AssistentAusfuehren(*Datenbank, EingabenLesen()))
        return;
    HinweisZeigenMitTitel(windowTitle(),
                          TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Programmeinrichtung ist abgeschlossen !")));
    accept();
}

// The e-mail page stands outside the numbered sequence and is reached by this button alone. Both
// direction buttons lead out of it, to the page that AssistentWeiter or AssistentZurueck names.
void TAssistent::BtnEmailClick()
{
    SeiteZeigen(S::Email);
    BtnZurueck->setEnabled(true);
    BtnWeiter->setEnabled(true);
}

// Splits the current register pair into the five list choices before the page opens.
// timingSpeichern is the way back, called when the page is left in either direction.
void TAssistent::BtnTimingClick()
{
    const TCanTimingWahl w = CanTimingAusRegistern(m_takt0, m_takt1);
    // The divider can be larger than the list offers. With eight entries the last index is 7, so a
    // value of 8 or more shows no selection.
    CTeiler->setCurrentIndex(w.Frequenzteiler < CTeiler->count() ? w.Frequenzteiler : -1);
    CSJW->setCurrentIndex(w.Sjw);
    CTiming1->setCurrentIndex(w.Timing1);
    CTiming2->setCurrentIndex(w.Timing2);
    CSamples->setCurrentIndex(w.Samples);
    SeiteZeigen(S::Cantakt);
    BtnZurueck->setEnabled(true);
    BtnWeiter->setEnabled(true);
}

// Joins the five choices into the register pair. A list without a selection returns -1 and is
// taken as 0, so no negative part reaches the conversion.
void TAssistent::timingSpeichern()
{
    const TCanTimingWahl w{std::max(CTeiler->currentIndex(), 0), std::max(CSJW->currentIndex(), 0),
                           std::max(CTiming1->currentIndex(), 0), std::max(CTiming2->currentIndex(), 0),
                           std::max(CSamples->currentIndex(), 0)};
    CanTimingNachRegistern(w, m_takt0, m_takt1);
}

// Tries the chosen card with the present rate and timing pair and shows the outcome beside the
// button.
void TAssistent::BtnSuchenClick()
{
    const int art = std::max(CCanBusKarte->currentIndex(), 0);
    const bool ok = CanKarteSuchen(art, CCanBusTakt->currentIndex(), m_takt0, m_takt1, StandardOptionenDienste());
    // Without a card the driver is closed, and the stored pair and the label stay as they were.
    // CCanBusKarteChange disables the button for this entry, so a click does not normally get
    // here.
    if (art == 0) {
        CanTreiberSchliessen();
        return;
    }
    CanZustand.CanBusTakt0 = m_takt0;
    CanZustand.CanBusTakt1 = m_takt1;
    // a kind without a driver on this system reports no text of its own
    LCanBusState->setText(!CanZustand.StatusText.isEmpty() ? CanZustand.StatusText
                          : ok                             ? QStringLiteral("CAN Karte Ok !")
                                                           : QStringLiteral("Karte nicht gefunden !"));
}

// Lets the user edit the copy in m_druckerwerte. Cancelling leaves flag and page as they are;
// confirming sets m_druckerport, so EingabenLesen passes the whole set on.
void TAssistent::BtnDruckerportClick()
{
    if (!DruckereinrichtungMitWerten(m_druckerwerte))
        return;
    m_druckerport = true;
    // the page shows the ports and lanes just set
    auto zahl = [this](const char *muster, int n) { return m_druckerwerte[QString::fromLatin1(muster).arg(n)].toInt(); };
    // Reads numbered keys such as "DrBahnVon1" to "DrBahnVon4". A value that is missing or no
    // number counts as 0 and gets the same defaults as in FormActivate: start at lane 1, end at
    // the last lane, so 8 with BahnenAnzahl 8.
    for (int n = 1; n <= 4; ++n) {
        const int bis = zahl("DrBahnBis%1", n);
        m_drucker[n] = {std::max(zahl("DrBahnVon%1", n), 1), bis > 0 ? bis : std::clamp<int>(BahnenAnzahl, 1, 16),
                        zahl("Schnittstelle%1", n), zahl("Emulation%1", n)};
    }
    // m_drucker has changed behind the controls, so the printer now shown is loaded again.
    CDruckerChange();
}

void TAssistent::EDatenbankpfadButtonClick()
{
    const QString start = EDatenbankpfad->text().isEmpty() ? DatenDir : EDatenbankpfad->text();
    const QString o = QFileDialog::getExistingDirectory(this, QStringLiteral("Pfad suchen"), start);
    // Cancelling the folder dialog returns an empty string, and the path in the field is kept.
    if (!o.isEmpty())
        EDatenbankpfad->setText(o);
}

void TAssistent::EPrinterSpielberichtButtonClick()
{
    QPrinterInfo info = QPrinterInfo::printerInfo(EPrinter->text());
    // An empty or unknown printer name finds nothing; the print dialog then starts with the
    // system's default printer.
    if (info.isNull())
        info = QPrinterInfo::defaultPrinter();
    QPrinter drucker(info);
    QPrintDialog d(&drucker, this);
    if (ModalZeigen(&d) == QDialog::Accepted) {
        EPrinter->setText(drucker.printerName());
        // Name and paper source are taken together and only on confirmation, so m_schacht belongs
        // to the printer named in the field.
        m_schacht = static_cast<int>(drucker.paperSource());
    }
}

// 25 is the standard port of SMTP.
void TAssistent::EmailStandardClick() { EEmailPort->setText(QStringLiteral("25")); }

// Switching the installation on proposes the local database; switching it off clears and locks the
// choices below it. The boxes are set by code here, which raises no `clicked`, so neither
// `exklusiv` nor DatenbankartClick runs and their work is repeated in this method.
void TAssistent::CBDatenbankClick()
{
    const bool an = CBDatenbank->isChecked();
    CBLokaleDatenbank->setEnabled(an);
    CBServerDatenbank->setEnabled(an);
    CBLokaleDatenbank->setChecked(an);
    if (!an) {
        CBServerDatenbank->setChecked(false);
        CBTabellen->setChecked(false);
    }
    if (CBLokaleDatenbank->isChecked()) {
        CBServerDatenbank->setChecked(false);
        CProtokoll->setCurrentIndex(-1);
    }
    EServer->setEnabled(CBServerDatenbank->isChecked());
    CProtokoll->setEnabled(CBServerDatenbank->isChecked());
    EDatenbankpfad->setEnabled(an);
    BtnDatenbankpfad->setEnabled(an);
    CBTabellen->setEnabled(an);
}

// Server name and protocol matter only for a database on another PC. They follow the server box,
// whichever of the two was pressed, and are locked as well when both are off.
void TAssistent::DatenbankartClick(QCheckBox *gewaehlt)
{
    EServer->setEnabled(CBServerDatenbank->isChecked());
    CProtokoll->setEnabled(CBServerDatenbank->isChecked());
    // A local database needs no network protocol, so an earlier choice is removed and does not end
    // up in the result.
    if (gewaehlt == CBLokaleDatenbank && CBLokaleDatenbank->isChecked())
        CProtokoll->setCurrentIndex(-1);
}

// Derives the four folders from m_basis and replaces anything typed into these fields. The
// database path is not among them: it is set in FormActivate and afterwards changed only by the
// user.
void TAssistent::ordnerFuellen()
{
    EDatenDir->setText(PfadVerbinden(m_basis, QStringLiteral("Daten")));
    EExportDir->setText(PfadVerbinden(m_basis, QStringLiteral("Export")));
    ETempDir->setText(PfadVerbinden(m_basis, QStringLiteral("Temp")));
    EFormularDir->setText(PfadVerbinden(m_basis, QStringLiteral("Formulare")));
}

void TAssistent::VerzeichnisClick(QCheckBox *gewaehlt)
{
    // Unchecking a box chooses no other place, so base folder and paths stay. Without this test,
    // unchecking the program folder would fill in its paths anew.
    if (!gewaehlt->isChecked())
        return;
    m_basis = gewaehlt == CBProgrammverz ? Programmordner : VarnixDatenordner();
    ordnerFuellen();
}

void TAssistent::CPcVerbundChange()
{
    CPcEinheit->setEnabled(CPcVerbund->currentIndex() > 0);
    // After a change the unit has to be picked again; until then EingabenLesen returns -1 for
    // PcEinheitIndex.
    CPcEinheit->setCurrentIndex(-1);
}

void TAssistent::CCanBusKarteChange()
{
    // Both "keine Karte" (0) and an empty selection (-1) count as no card and lock rate and
    // search.
    const bool karte = CCanBusKarte->currentIndex() > 0;
    CCanBusTakt->setEnabled(karte);
    BtnSuchen->setEnabled(karte);
}

// Picking a rate loads its pair from the rate table and thereby replaces a fine adjustment made on
// the timing page.
void TAssistent::CCanBusTaktChange() { CanRateTiming(CCanBusTakt->currentIndex(), m_takt0, m_takt1); }

void TAssistent::CBahnChange()
{
    // Lanes count from 1 as in m_tcp: index 4 shows lane 5. An empty selection (-1) gives 0 and is
    // raised to lane 1, so the typing handlers have a valid slot.
    m_bahnGezeigt = std::clamp(CBahn->currentIndex() + 1, 1, 16);
    EAdresse->setText(m_tcp[m_bahnGezeigt].Adresse);
    EPort->setText(m_tcp[m_bahnGezeigt].Port ? QString::number(m_tcp[m_bahnGezeigt].Port) : QString());
}

// Hands the boxes of the printer page to the shared sheet-printing rules, once to connect them and
// once to apply them in FormActivate. The fields are set by name, so the order inside
// TWurfblattBoxen does not matter.
TWurfblattBoxen TAssistent::wurfblattBoxen() const
{
    TWurfblattBoxen b;
    b.DrWurfblatt = CBDrWurfblatt;
    b.DrZweiBahnen = CBDrZweiBahnen;
    b.DrZentral = CBDrZentral;
    b.DrSparmodus = CBDrSparmodus;
    b.DrKopf = CBDrKopf;
    b.DrFuss = CBDrFuss;
    return b;
}

void TAssistent::CAnzahlDruckerChange()
{
    const bool mehrere = CAnzahlDrucker->currentIndex() > 0;
    for (QWidget *w : {static_cast<QWidget *>(CDrucker), static_cast<QWidget *>(CDrBahnVon), static_cast<QWidget *>(CDrBahnBis)})
        w->setEnabled(mehrere);
    // A single printer serves all lanes: with BahnenAnzahl 6 the range becomes index 0 to 5, lanes
    // 1 to 6. Switching to printer 1 comes first, so that the range set after it is stored in that
    // printer's slot.
    if (!mehrere && CAnzahlDrucker->currentIndex() == 0) {
        CDrucker->setCurrentIndex(0);
        CDrBahnVon->setCurrentIndex(0);
        CDrBahnBis->setCurrentIndex(std::clamp<int>(BahnenAnzahl, 1, 16) - 1);
    }
}

void TAssistent::CDruckerChange()
{
    // Changed before any list is touched, since the handlers write into the slot named by
    // m_druckerGezeigt.
    m_druckerGezeigt = std::clamp(CDrucker->currentIndex() + 1, 1, 4);
    // Setting the port list raises its signal. The flag tells CSchnittstelleChange that this is
    // only display, not a new choice to store.
    m_fuellen = true;
    CSchnittstelle->setCurrentIndex(m_drucker[m_druckerGezeigt].Schnittstelle);
    m_fuellen = false;
    // Called in any case, because two printers with the same port cause no signal, yet their lanes
    // and modes can differ.
    druckerFelderZeigen();
}

// A port chosen by the user is stored with the printer shown, then the dependent fields are
// rebuilt. Lanes and mode stay in m_drucker when the port is set to "keine": a range of 3 to 4
// disappears from the page and returns with the next port.
void TAssistent::CSchnittstelleChange()
{
    if (!m_fuellen)
        m_drucker[m_druckerGezeigt].Schnittstelle = std::max(CSchnittstelle->currentIndex(), 0);
    druckerFelderZeigen();
}

// Shows lanes and mode of the current printer, or empties them when it has no port. The lane lists
// also need more than one printer, as a single one prints all lanes. m_fuellen is raised
// throughout, so the list signals do not write the displayed values back.
void TAssistent::druckerFelderZeigen()
{
    const bool an = CSchnittstelle->currentIndex() > 0;
    const bool mehrere = CAnzahlDrucker->currentIndex() > 0;
    m_fuellen = true;
    CDrBahnVon->setEnabled(an && mehrere);
    CDrBahnBis->setEnabled(an && mehrere);
    CEmulation->setEnabled(an);
    BtnTest->setEnabled(an);
    if (an) {
        const TAssistentEingaben::TDruckerWahl &d = m_drucker[m_druckerGezeigt];
        // Lanes are stored from 1, list entries from 0: lane 3 is index 2.
        CDrBahnVon->setCurrentIndex(d.BahnVon - 1);
        CDrBahnBis->setCurrentIndex(d.BahnBis - 1);
        CEmulation->setCurrentIndex(d.Emulation);
    } else {
        CDrBahnVon->setCurrentIndex(-1);
        CDrBahnBis->setCurrentIndex(-1);
        CEmulation->setCurrentIndex(-1);
    }
    m_fuellen = false;
}

// Filled by position, so the order must match the fields of TAnzeigeBoxen. Many neighbours have
// the same type, and the compiler would accept two of them swapped.
TAnzeigeBoxen TAssistent::anzeigeBoxen() const
{
    return {CBMannschAnzeige, CBNamenAnzeige, CBPunkteanzeige, CBSaPAnzeige,  CBSaPEigene,   CBSaPWand,
            CBMaPMannsch,     CBGrossAnzeige, CMannschAnzahl,  EMannschStellen, ENamenStellen, ESaPStellen};
}

void TAssistent::EmailClick()
{
    const bool mapi = CBMapi->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{EEmailHost, EEmailPort, CBEmailSSLVerschl, CBEmailAuthent})
        w->setEnabled(!mapi);
    // The standard mailer uses its own account, so encryption and authentication are cleared as
    // well as locked. Switching it off again unlocks the boxes but does not bring the check marks
    // back.
    if (mapi) {
        CBEmailSSLVerschl->setChecked(false);
        CBEmailAuthent->setChecked(false);
    }
    // Read after the block above, which may just have cleared the box. Account name and password
    // can be entered only with authentication switched on.
    EEmailKontoname->setEnabled(CBEmailAuthent->isChecked() && !mapi);
    EEmailKennung->setEnabled(CBEmailAuthent->isChecked() && !mapi);
}

// Takes a snapshot without changing the dialog, so it can be called on any page; both direction
// buttons and "Ausführen" do so. Most lists deliver their bare index, which is -1 without a
// selection, and the receiver has to expect that.
TAssistentEingaben TAssistent::EingabenLesen() const
{
    TAssistentEingaben e;
    e.Distributor = CDistributor->currentIndex();
    e.DatenbankInstallieren = CBDatenbank->isChecked();
    e.LokaleDatenbank = CBLokaleDatenbank->isChecked();
    e.ServerDatenbank = CBServerDatenbank->isChecked();
    e.Server = EServer->text();
    e.Protokoll = listenText(CProtokoll);
    e.Datenbankpfad = EDatenbankpfad->text();
    e.TabellenErzeugen = CBTabellen->isChecked();
    // The repetition is not passed on; it serves only for the check in BtnWeiterClick.
    e.AdminKennwort = EAdminKennwort->text();
    e.Name = EName->text();
    e.Bahnanlage = EBahnanlage->text();
    e.Anschrift = EAnschrift->text();
    e.Plz = EPlz->text();
    e.Ort = EOrt->text();
    e.Land = ELand->text();
    e.Email = EEmail->text();
    e.DatenDir = EDatenDir->text();
    e.ExportDir = EExportDir->text();
    e.TempDir = ETempDir->text();
    e.FormularDir = EFormularDir->text();
    e.BahnenAnzahlIndex = CBahnenAnzahl->currentIndex();
    e.PcVerbundIndex = CPcVerbund->currentIndex();
    e.PcEinheitIndex = CPcEinheit->currentIndex();
    e.SteuerungIndex = CBahnsteuerung->currentIndex();
    e.Sektion = listenText(CSektion);
    e.CanBus = CBCanBus->isChecked();
    e.Lan = CBLan->isChecked();
    e.CanBusKarte = CCanBusKarte->currentIndex();
    // no rate chosen stores the first one, as the options then show it
    e.CanBusTakt = std::max(CCanBusTakt->currentIndex(), 0);
    // The pair as last set by a rate choice or by the timing page.
    e.CanBusTakt0 = m_takt0;
    e.CanBusTakt1 = m_takt1;
    // a rate never changed on the page still has its pair from the rate table
    if (e.CanBusTakt0 == 0 && e.CanBusTakt1 == 0)
        CanRateTiming(e.CanBusTakt, e.CanBusTakt0, e.CanBusTakt1);
    e.CanBusEinheit = listenText(CCanBusEinheit);
    // The whole table goes along, whichever lane is shown and whichever link is chosen.
    e.Tcp = m_tcp;
    e.DrWurfblatt = CBDrWurfblatt->isChecked();
    e.DrZweiBahnen = CBDrZweiBahnen->isChecked();
    e.DrZentral = CBDrZentral->isChecked();
    e.DrSparmodus = CBDrSparmodus->isChecked();
    e.DrKopf = CBDrKopf->isChecked();
    e.DrFuss = CBDrFuss->isChecked();
    e.DrStatus = CBDruckerstatus->isChecked();
    e.DrEinschalten = CBDrEinschalten->isChecked();
    e.Printer = EPrinter->text();
    e.Schacht = m_schacht;
    // -1 says that the PC controls no sheet printers. Otherwise the index is one less than their
    // number, so 0 means one printer.
    e.AnzahlDruckerIndex = e.DrWurfblatt ? CAnzahlDrucker->currentIndex() : -1;
    e.Drucker = m_drucker;
    // Without a confirmed port dialog Druckerport stays as constructed, and the values read at the
    // start are not passed on as if they had been changed.
    if (m_druckerport)
        e.Druckerport = m_druckerwerte;
    e.MannschAnzeige = CBMannschAnzeige->isChecked();
    e.MannschAnzahl = listenText(CMannschAnzahl);
    e.MannschStellen = EMannschStellen->text();
    e.NamenAnzeige = CBNamenAnzeige->isChecked();
    e.NamenStellen = ENamenStellen->text();
    e.MonitorAnzeige = CBMonitorAnzeige->isChecked();
    e.InfoAnzeige = CBInfoAnzeige->isChecked();
    e.GrossAnzeige = CBGrossAnzeige->isChecked();
    e.Punkteanzeige = CBPunkteanzeige->isChecked();
    e.SaPAnzeige = CBSaPAnzeige->isChecked();
    e.SaPEigene = CBSaPEigene->isChecked();
    e.SaPWand = CBSaPWand->isChecked();
    e.SaPStellen = ESaPStellen->text();
    e.MaPMannsch = CBMaPMannsch->isChecked();
    // The presets are read even while SeiteZeigen has them locked, so they can be true without
    // TabellenErzeugen; the two must be looked at together.
    e.Wurfvorwahl = CBWurfvorw->isChecked();
    e.Gruppen = CBGruppen->isChecked();
    e.Klassen = CBKlassen->isChecked();
    e.Spielarten = CBSpielarten->isChecked();
    e.Probe = CBProbe->isChecked();
    e.Formulare = CBFormulare->isChecked();
    e.Mapi = CBMapi->isChecked();
    e.EmailHost = EEmailHost->text();
    e.EmailPort = EEmailPort->text();
    e.EmailSSL = CBEmailSSLVerschl->isChecked();
    e.EmailAuthent = CBEmailAuthent->isChecked();
    e.EmailKontoname = EEmailKontoname->text();
    // The password as typed in plain text, so the returned object must not be logged or kept
    // longer than needed.
    e.EmailKennung = EEmailKennung->text();
    e.EmailVon = EEmailVon->text();
    e.EmailAbsender = EEmailAbsender->text();
    return e;
}
