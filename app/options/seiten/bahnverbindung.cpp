/*
 * Ties the CAN adapter settings and the TCP addresses of 16 lanes to one options page. The bus
 * timing pair has no field of its own: it is kept in CanZustand.BTR0 and BTR1, which loading, the
 * rate box and the card search work with. One address edit and one port edit serve all lanes in
 * turn. ui.TcpBahn names the lane on show, typing writes to its entry in ui.TcpBahnen, and
 * CBahnChange switches to another one.
 */
#include "app/options/seiten/bahnverbindung.h"

#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/state.h"
#include "data/settings/canraten.h"
#include "data/settings/einstellungen.h"
#include "app/options/optionenaktionen.h"
#include "app/options/optionscommit.h"
#include "lanes/adapters/cantimingdialog.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace seitenbau;

TSeiteBahnverbindung::TSeiteBahnverbindung(TBahnverbindungFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(6, QStringLiteral("PanelBahnverbindung"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "CAN Bus");
    ui.CCanBusKarte = combo(f, "CAN Buskarte:", {QStringLiteral("keine Karte"), QStringLiteral("PCMCIA Karte (Ixxat V2)"),
                                                 QStringLiteral("USB Dongle (Ixxat V2)"), QStringLiteral("USB Dongle (Ixxat V3)"),
                                                 QStringLiteral("PCIExpress Karte (Peak)"), QStringLiteral("PCI Karte (Peak)"),
                                                 QStringLiteral("USB Dongle (Peak)"), QStringLiteral("USB Dongle (Lawicell)")});
    ui.CCanBusEinheit = combo(f, "Einheit:", nummern(1, 4), true);
    // The entries follow CanRatenTabelle, so the index that is stored and handed to CanRateTiming
    // follows the order of that table.
    QStringList raten;
    for (const TCanRate &r : CanRatenTabelle)
        raten << QString::fromLatin1(r.Text);
    ui.CCanBusTakt = combo(f, "CAN Bustakt:", raten);
    ui.BtnTiming = knopf(f, "Timing", "Timing Feinabstimmung");
    ui.BtnSuchen = knopf(f, "Suchen", "mit den angegebenen Einstellungen die Karte überprüfen");
    ui.LStateKarte = new QLabel;
    ui.LCanBusState = new QLabel;
    f->addRow(ui.LStateKarte);
    f->addRow(ui.LCanBusState);
    ui.ECanSendetimer = zahlEdit(f, "Sendetimer:", 4);
    ui.ECanEmpfangstimer = zahlEdit(f, "Empfangstimer:", 4);
    ui.CCanSendeart = combo(f, "Sendeart:", {QStringLiteral("single Message"), QStringLiteral("multiple Messages")});
    ui.CBCanTestmodus = check(f, "Testmodus");
    f = gruppe(l, "TCP/IP Verbindung");
    ui.CBTcpVerwenden = check(f, "LAN mit TCP/IP verwenden");
    ui.CBahn = combo(f, "Bahn:", nummern(1, 16, QStringLiteral("Bahn ")));
    ui.EAdresse = edit(f, "Adresse:");
    ui.EPort = zahlEdit(f, "Port:", 5);
    l->addStretch();
    connect(ui.CCanBusKarte, &QComboBox::currentIndexChanged, this, [this] { CCanBusKarteChange(); });
    // activated fires only for the user's choice. Loading a stored rate therefore does not replace
    // a fine-tuned timing pair with the values for that rate.
    connect(ui.CCanBusTakt, &QComboBox::activated, this, [this] { CCanBusTaktChange(); });
    connect(ui.BtnSuchen, &QPushButton::clicked, this, [this] { BtnSuchenClick(); });
    connect(ui.BtnTiming, &QPushButton::clicked, this, [this] { BtnTimingClick(); });
    connect(ui.CBTcpVerwenden, &QCheckBox::toggled, this, [this] { Freigeben(); });
    connect(ui.CBahn, &QComboBox::currentIndexChanged, this, [this] { CBahnChange(); });
    // Lane addresses are kept per lane as they are typed.
    connect(ui.EAdresse, &QLineEdit::textEdited, this, [this](const QString &t) { ui.TcpBahnen[ui.TcpBahn].Adresse = t; });
    // textEdited stays silent on setText, so filling the edits in CBahnChange writes nothing back.
    // Text that is no number, an empty field included, gives port 0.
    connect(ui.EPort, &QLineEdit::textEdited, this, [this](const QString &t) { ui.TcpBahnen[ui.TcpBahn].Port = t.toInt(); });
}

void TSeiteBahnverbindung::Felder(TFeldtabelle &t, TBahnverbindungFelder &ui, TOptionenWerte &w)
{
    t.index(ui.CCanBusKarte, w.CanBusKarte, CanZustand.CanBusKarte);
    t.auswahlZahl(ui.CCanBusEinheit, w.CanBusEinheit, CanBusEinheit, 1);
    t.index(ui.CCanBusTakt, w.CanBusTakt, CanZustand.CanBusTakt);
    // A fine-tuned pair stored earlier wins over the rate table.
    t.merken(w.Btr0, CanZustand.BTR0, CanZustand.CanBusTakt0);
    // The working value in CanZustand takes the place that a widget has in the other rows.
    t.merken(w.Btr1, CanZustand.BTR1, CanZustand.CanBusTakt1);
    // a timer interval: the digits of the text, none gives the default
    auto intervall = [](int vorgabe) {
        // The default is captured by value because the returned function is used after intervall
        // has ended. With a default of 10, "25" gives 25 and "0" gives 10.
        return [vorgabe](const QString &t) {
            const int n = NurZiffernNachZahl(t);
            return n > 0 ? n : vorgabe;
        };
    };
    t.zahl(ui.ECanSendetimer, w.Sendetimer, umgerechnet(CanSendetimer, intervall(10)));
    t.zahl(ui.ECanEmpfangstimer, w.Empfangstimer, umgerechnet(CanEmpfangstimer, intervall(50)));
    t.index(ui.CCanSendeart, w.Sendeart, CanSendeart);
    t.haken(ui.CBCanTestmodus, w.Testmodus, CanTestmodus);
    t.haken(ui.CBTcpVerwenden, w.TcpVerwenden, TcpBahnOn);
    // The row covers the whole array, so entries typed for lanes that are no longer on show are
    // stored too.
    t.merken(w.TcpBahnen, ui.TcpBahnen, TcpBahnen);
}

void TSeiteBahnverbindung::nachZeigen(const TOptionenWerte &)
{
    // The board name appears only while CAN is running, so a name left in CanZustand is not shown
    // for a stopped card.
    ui.LStateKarte->setText(m_rahmen.OptionenDienste().CanGestartet() ? CanZustand.BoardName : QString());
    ui.LCanBusState->setText(CanZustand.StatusText);
    // Selecting lane 1 sends no signal if it is selected already, so the edits are filled by the
    // direct call below.
    ui.CBahn->setCurrentIndex(0);
    CBahnChange();
}

void TSeiteBahnverbindung::Freigeben()
{
    const bool karte = ui.CCanBusKarte->currentIndex() != 0;
    // The element type is spelled out because the list mixes several widget classes.
    // CBCanTestmodus is not in it and does not depend on the chosen card.
    for (QWidget *x : std::initializer_list<QWidget *>{ui.CCanBusEinheit, ui.CCanBusTakt, ui.BtnSuchen, ui.BtnTiming,
                                                       ui.ECanSendetimer, ui.ECanEmpfangstimer, ui.CCanSendeart})
        x->setEnabled(karte);
    for (QWidget *x : std::initializer_list<QWidget *>{ui.CBahn, ui.EAdresse, ui.EPort})
        x->setEnabled(ui.CBTcpVerwenden->isChecked());
}

void TSeiteBahnverbindung::Uebersetzen()
{
    neuBeschriften(ui.CBahn, nummern(1, 16, T("Bahn") + QLatin1Char(' ')));
}

void TSeiteBahnverbindung::CCanBusKarteChange()
{
    // Index 0 is the entry for no card, for which an earlier bus state would be misleading.
    if (ui.CCanBusKarte->currentIndex() == 0)
        ui.LCanBusState->clear();
    Freigeben();
}

void TSeiteBahnverbindung::CCanBusTaktChange()
{
    // The pair for the chosen rate takes the place of the one in CanZustand, so an earlier fine
    // tuning is given up.
    CanRateTiming(ui.CCanBusTakt->currentIndex(), CanZustand.BTR0, CanZustand.BTR1);
}

void TSeiteBahnverbindung::BtnSuchenClick()
{
    const int karte = ui.CCanBusKarte->currentIndex();
    // Card and rate come from the boxes, so a choice can be tried before it is stored. The call is
    // made for index 0 as well, but then the labels stay as they are; for a real card they show
    // what CanZustand holds after the search.
    CanKarteSuchen(karte, ui.CCanBusTakt->currentIndex(), CanZustand.BTR0, CanZustand.BTR1, m_rahmen.OptionenDienste());
    if (karte == 0)
        return;
    ui.LStateKarte->setText(CanZustand.BoardName);
    ui.LCanBusState->setText(CanZustand.StatusText);
}

void TSeiteBahnverbindung::BtnTimingClick()
{
    CanTimingDialogZeigen();
}

void TSeiteBahnverbindung::CBahnChange()
{
    const int bahn = ui.CBahn->currentIndex() + 1;
    // Leaving early on no selection keeps TcpBahn on a valid lane, which the typing handlers rely
    // on as they use it unchecked.
    if (!Array1<TTcp, 16>::valid(bahn))
        return;
    ui.TcpBahn = bahn;
    ui.EAdresse->setText(ui.TcpBahnen[bahn].Adresse);
    ui.EPort->setText(QString::number(ui.TcpBahnen[bahn].Port));
}
