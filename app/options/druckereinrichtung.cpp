#include "app/options/druckereinrichtung.h"

#include "data/settings/register.h"
#include "foundation/dialoghook.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uebersetzung.h"
#include "platform/printer/rohdrucker.h"
#include "lanes/printers/wurfblattdrucker.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QSerialPortInfo>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString Sektion = QStringLiteral("Drucker");

QString T(const char *text) { return TextNachGruppe(QStringLiteral("Optionen"), QString::fromUtf8(text)); }

QList<QPair<int, QString>> nummernliste(int von, int bis, const char *vor = "")
{
    QList<QPair<int, QString>> l;
    for (int i = von; i <= bis; ++i)
        l.append({i, QString::fromUtf8(vor) + QString::number(i)});
    return l;
}

QList<QPair<int, QString>> schnittstellen()
{
    QList<QPair<int, QString>> l{{0, QStringLiteral("keine")}};
    const QStringList lpt = SchnittstellenNamen(QStringLiteral("LPT"), 1, 4), com = SchnittstellenNamen(QStringLiteral("COM"), 1, 4);
    for (int i = 1; i <= 4; ++i)
        l.append({i, lpt[i - 1]});
    for (int i = 1; i <= 4; ++i)
        l.append({4 + i, com[i - 1]});
    for (int i = 1; i <= 4; ++i)
        l.append({8 + i, QStringLiteral("USB %1").arg(i)});
    return l;
}

QList<QPair<int, QString>> baudraten()
{
    QList<QPair<int, QString>> l;
    for (int b : {1200, 2400, 4800, 9600, 19200, 38400, 57600})
        l.append({b, QString::number(b)});
    return l;
}

QString schluessel(const TDruckerFeld &f, int n)
{
    const QString m = QString::fromLatin1(f.Muster);
    return m.contains(QLatin1String("%1")) ? m.arg(n) : m;
}

// The start-up reader's default of a key, as the dialog's text.
QString vorgabe(const QString &key, EDruckerFeldArt art)
{
    const EinstellungsEintrag *e = EinstellungSuchen(Sektion, key);
    if (!e)
        return {};
    return art == EDruckerFeldArt::Text ? e->Vorgabe.Text : QString::number(e->Vorgabe.Zahl);
}

void feldLesen(const IniFile &ini, const TDruckerFeld &f, int n, TDruckerWerte &w)
{
    const QString key = schluessel(f, n);
    const QString def = vorgabe(key, f.Art);
    w[key] = f.Art == EDruckerFeldArt::Text ? ini.readString(Sektion, key, def)
                                            : QString::number(ini.readInt(Sektion, key, def.toInt()));
}

void feldSchreiben(IniFile &ini, const TDruckerFeld &f, int n, const TDruckerWerte &w)
{
    const QString key = schluessel(f, n);
    const auto it = w.find(key);
    if (it == w.end())
        return;
    if (f.Art == EDruckerFeldArt::Text)
        ini.writeString(Sektion, key, it->second);
    else if (f.Art == EDruckerFeldArt::Haken)
        ini.writeBool(Sektion, key, it->second.toInt() != 0);
    else
        ini.writeInt(Sektion, key, it->second.toInt());
}

// Control of a key and its value in both directions.
QWidget *feldBauen(const TDruckerFeld &f, const QStringList &angebot)
{
    switch (f.Art) {
    case EDruckerFeldArt::Auswahl: {
        auto *c = new QComboBox;
        for (const auto &[wert, text] : f.Werte)
            c->addItem(T(text.toUtf8().constData()), wert);
        return c;
    }
    case EDruckerFeldArt::Zahl:
    case EDruckerFeldArt::Hex: {
        auto *s = new QSpinBox;
        s->setRange(f.Von, f.Bis);
        if (f.Art == EDruckerFeldArt::Hex) {
            s->setDisplayIntegerBase(16);
            s->setPrefix(QStringLiteral("$"));
        }
        return s;
    }
    case EDruckerFeldArt::Haken:
        return new QCheckBox(T(f.Beschriftung));
    case EDruckerFeldArt::Text: {
        auto *c = new QComboBox;
        c->setEditable(true);
        c->addItems(angebot);
        return c;
    }
    }
    return nullptr;
}

void feldZeigen(QWidget *w, const QString &wert)
{
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->isEditable()) {
            c->setCurrentText(wert);
            return;
        }
        int i = c->findData(wert.toInt());
        if (i < 0) {   // a value of the file that the list lacks stays as it is
            c->addItem(wert, wert.toInt());
            i = c->count() - 1;
        }
        c->setCurrentIndex(i);
    } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
        s->setValue(wert.toInt());
    } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
        b->setChecked(wert.toInt() != 0);
    }
}

QString feldWert(const QWidget *w)
{
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->isEditable() ? c->currentText().trimmed() : QString::number(c->currentData().toInt());
    if (auto *s = qobject_cast<const QSpinBox *>(w))
        return QString::number(s->value());
    if (auto *b = qobject_cast<const QCheckBox *>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

// The values a caller hands to the next dialog built (the wizard's own).
TDruckerWerte *uebergebeneWerte = nullptr;

const TDruckerFeld WinDruckerFeld{"WinDrucker", "alle Drucker über die Druckerwarteschlange", EDruckerFeldArt::Haken};

} // namespace

const QList<TDruckerFeld> &DruckerFelder()
{
    using A = EDruckerFeldArt;
    static const QList<TDruckerFeld> f = {
        {"DrVorhanden%1", "Drucker vorhanden", A::Haken},
        {"Schnittstelle%1", "Schnittstelle:", A::Auswahl, 0, 0, schnittstellen()},
        {"DruckerName%1", "Druckerwarteschlange:", A::Text},
        {"UsbVendorId%1", "USB Hersteller-Kennung:", A::Hex, 0, 0xFFFF},
        {"UsbProductId%1", "USB Produkt-Kennung:", A::Hex, 0, 0xFFFF},
        {"DrBahnVon%1", "von Bahn:", A::Zahl, 0, 16},
        {"DrBahnBis%1", "bis Bahn (0 = letzte):", A::Zahl, 0, 16},
        {"ComBaud%1", "Baudrate:", A::Auswahl, 0, 0, baudraten()},
        {"ComDatenbit%1", "Datenbits:", A::Auswahl, 0, 0, nummernliste(5, 8)},
        {"ComStopbit%1", "Stoppbits:", A::Auswahl, 0, 0, nummernliste(1, 2)},
        {"ComParity%1", "Parität:", A::Auswahl, 0, 0,
         {{0, QStringLiteral("keine")}, {1, QStringLiteral("gerade")}, {2, QStringLiteral("ungerade")},
          {3, QStringLiteral("Mark")}, {4, QStringLiteral("Space")}}},
        {"ComMode%1", "Handshake:", A::Auswahl, 0, 0,
         {{0, QStringLiteral("kein")}, {1, QStringLiteral("Hardware (CTS)")}, {2, QStringLiteral("Hardware mit DSR")}}},
        {"DrTimer%1", "Takt (0 = alle Zeichen je Schritt):", A::Zahl, 0, 0xFFFF},
        {"LptMode%1", "Parallelport-Zugriff:", A::Auswahl, 0, 0,
         {{0, QStringLiteral("direkt")}, {1, QStringLiteral("über den Systemtreiber")}}},
        {"LptPort%1", "Portadresse:", A::Hex, 0, 0xFFFF},
        {"Emulation%1", "Emulation:", A::Auswahl, 0, 0, {{0, QStringLiteral("Epson LQ")}, {1, QStringLiteral("Epson FX 850")}}},
        {"DrAeGross%1", "Code für Ä:", A::Zahl, 0, 255},
        {"DrOeGross%1", "Code für Ö:", A::Zahl, 0, 255},
        {"DrUeGross%1", "Code für Ü:", A::Zahl, 0, 255},
        {"DrAeKlein%1", "Code für ä:", A::Zahl, 0, 255},
        {"DrOeKlein%1", "Code für ö:", A::Zahl, 0, 255},
        {"DrUeKlein%1", "Code für ü:", A::Zahl, 0, 255},
        {"DrSs%1", "Code für ß:", A::Zahl, 0, 255},
        {"StartFeed%1", "Vorschub vor dem Blatt (1/180 Zoll):", A::Zahl, -0xFFFF, 0xFFFF},
        {"EndFeed%1", "Vorschub nach dem Blatt (1/180 Zoll):", A::Zahl, -0xFFFF, 0xFFFF},
        {"PageLength%1", "Seitenlänge (1/360 Zoll, 0 = keine):", A::Zahl, 0, 0xFFFF},
        {"FormFeed%1", "Seitenvorschub am Blattende", A::Haken},
    };
    return f;
}

const QList<TDruckerFeld> &SchnittstellenFelder()
{
    static const QList<TDruckerFeld> f = {
        {"LptGeraet%1", "LPT%1:", EDruckerFeldArt::Text},
        {"ComGeraet%1", "COM%1:", EDruckerFeldArt::Text},
    };
    return f;
}

namespace {

// Every key of the section with its number (0 for the plain key).
template <typename F>
void jedesFeld(F f)
{
    f(WinDruckerFeld, 0);
    for (int n = 1; n <= 4; ++n)
        for (const QList<TDruckerFeld> *liste : {&DruckerFelder(), &SchnittstellenFelder()})
            for (const TDruckerFeld &feld : *liste)
                f(feld, n);
}

} // namespace

TDruckerWerte DruckerWerteLesen(const IniFile &ini)
{
    TDruckerWerte w;
    jedesFeld([&](const TDruckerFeld &f, int n) { feldLesen(ini, f, n, w); });
    return w;
}

void DruckerWerteSchreiben(IniFile &ini, const TDruckerWerte &werte)
{
    jedesFeld([&](const TDruckerFeld &f, int n) { feldSchreiben(ini, f, n, werte); });
}

TDruckerAngebot DruckerAngebotErmitteln()
{
    TDruckerAngebot a;
    for (const QSerialPortInfo &p : QSerialPortInfo::availablePorts())
        a.SeriellePorts << p.systemLocation();
    a.Parallelports = ParallelportListe();
    a.Warteschlangen = QPrinterInfo::availablePrinterNames();
    for (const TUsbDruckerInfo &u : UsbDruckerListe())
        a.UsbDrucker.append({QStringLiteral("%1 - %2:%3")
                                 .arg(u.Geraet)
                                 .arg(u.Vendor, 4, 16, QLatin1Char('0'))
                                 .arg(u.Produkt, 4, 16, QLatin1Char('0')),
                             {u.Vendor, u.Produkt}});
    return a;
}

TDruckerSeite::TDruckerSeite(int drucker, const TDruckerAngebot &angebot, QWidget *parent)
    : QWidget(parent), Drucker(drucker)
{
    auto *form = new QFormLayout(this);
    for (const TDruckerFeld &f : DruckerFelder()) {
        QWidget *w = feldBauen(f, QString::fromLatin1(f.Muster).startsWith(QLatin1String("DruckerName"))
                                      ? angebot.Warteschlangen : QStringList());
        w->setObjectName(QString::fromLatin1(f.Muster).remove(QLatin1String("%1")));
        Felder[QString::fromLatin1(f.Muster)] = w;
        if (f.Art == EDruckerFeldArt::Haken)
            form->addRow(w);
        else
            form->addRow(T(f.Beschriftung), w);
        if (QString::fromLatin1(f.Muster).startsWith(QLatin1String("DruckerName"))) {
            CUsbDrucker = new QComboBox;
            CUsbDrucker->setObjectName(QStringLiteral("CUsbDrucker"));
            CUsbDrucker->addItem(T("(keiner gewählt)"));
            for (const auto &[text, ids] : angebot.UsbDrucker)
                CUsbDrucker->addItem(text, QVariant::fromValue((int(ids.first) << 16) | ids.second));
            form->addRow(T("USB-Drucker:"), CUsbDrucker);
        }
    }
    connect(CUsbDrucker, &QComboBox::activated, this, [this] { CUsbDruckerChange(); });
}

void TDruckerSeite::CUsbDruckerChange()
{
    if (CUsbDrucker->currentIndex() <= 0)
        return;
    const int ids = CUsbDrucker->currentData().toInt();
    feldZeigen(Felder.at(QStringLiteral("UsbVendorId%1")), QString::number((ids >> 16) & 0xFFFF));
    feldZeigen(Felder.at(QStringLiteral("UsbProductId%1")), QString::number(ids & 0xFFFF));
}

void TDruckerSeite::Zeigen(const TDruckerWerte &w)
{
    for (const TDruckerFeld &f : DruckerFelder()) {
        const auto it = w.find(schluessel(f, Drucker));
        if (it != w.end())
            feldZeigen(Felder.at(QString::fromLatin1(f.Muster)), it->second);
    }
}

void TDruckerSeite::Lesen(TDruckerWerte &w) const
{
    for (const TDruckerFeld &f : DruckerFelder())
        w[schluessel(f, Drucker)] = feldWert(Felder.at(QString::fromLatin1(f.Muster)));
}

TDruckereinrichtung::TDruckereinrichtung(QWidget *parent) : QDialog(parent), m_werte(uebergebeneWerte)
{
    setObjectName(QStringLiteral("TDruckereinrichtung"));
    setWindowTitle(T("Druckereinrichtung"));
    const TDruckerAngebot angebot = DruckerAngebotErmitteln();
    auto *l = new QVBoxLayout(this);
    CBWinDrucker = new QCheckBox(T(WinDruckerFeld.Beschriftung));
    CBWinDrucker->setObjectName(QStringLiteral("CBWinDrucker"));
    l->addWidget(CBWinDrucker);
    Seiten = new QTabWidget;
    l->addWidget(Seiten);
    for (int n = 1; n <= 4; ++n) {
        auto *rahmen = new QScrollArea;
        rahmen->setWidgetResizable(true);
        Druckerseiten[static_cast<std::size_t>(n - 1)] = new TDruckerSeite(n, angebot);
        rahmen->setWidget(Druckerseiten[static_cast<std::size_t>(n - 1)]);
        Seiten->addTab(rahmen, T("Drucker") + QStringLiteral(" %1").arg(n));
    }
    auto *geraete = new QWidget;
    auto *form = new QFormLayout(geraete);
    for (const TDruckerFeld &f : SchnittstellenFelder()) {
        const bool lpt = QString::fromLatin1(f.Muster).startsWith(QLatin1String("Lpt"));
        for (int n = 1; n <= 4; ++n) {
            auto *c = static_cast<QComboBox *>(feldBauen(f, lpt ? angebot.Parallelports : angebot.SeriellePorts));
            c->setPlaceholderText(lpt ? QStringLiteral("/dev/parport%1").arg(n - 1) : QStringLiteral("/dev/ttyS%1").arg(n - 1));
            c->lineEdit()->setPlaceholderText(c->placeholderText());
            c->setObjectName(schluessel(f, n));
            Geraete[schluessel(f, n)] = c;
            form->addRow(QString::fromLatin1(f.Beschriftung).arg(n), c);
        }
    }
    Seiten->addTab(geraete, T("Schnittstellen"));
    auto *knoepfe = new QDialogButtonBox;
    QPushButton *ok = knoepfe->addButton(T("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BtnOk"));
    QPushButton *abbrechen = knoepfe->addButton(T("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("BtnAbbrechen"));
    l->addWidget(knoepfe);
    connect(ok, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TDruckereinrichtung::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TDruckereinrichtung::FormShow()
{
    const TDruckerWerte w = m_werte ? *m_werte : DruckerWerteLesen(IniFile(Einstellungsdatei));
    feldZeigen(CBWinDrucker, w.at(QString::fromLatin1(WinDruckerFeld.Muster)));
    for (TDruckerSeite *s : Druckerseiten)
        s->Zeigen(w);
    for (const auto &[key, c] : Geraete)
        feldZeigen(c, w.at(key));
}

void TDruckereinrichtung::BtnOkClick()
{
    TDruckerWerte w;
    w[QString::fromLatin1(WinDruckerFeld.Muster)] = feldWert(CBWinDrucker);
    for (const TDruckerSeite *s : Druckerseiten)
        s->Lesen(w);
    for (const auto &[key, c] : Geraete)
        w[key] = feldWert(c);
    if (m_werte) {
        for (const auto &[key, wert] : w)
            (*m_werte)[key] = wert;
        accept();
        return;
    }
    IniFile ini(Einstellungsdatei);
    DruckerWerteSchreiben(ini, w);
    if (!ini.save()) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Druckereinstellungen konnten nicht gespeichert werden !")),
                      Einstellungsdatei);
        return;
    }
    accept();
}

void DruckereinrichtungRegistrieren()
{
    DialogFabrikRegistrieren(TDialogArt::Druckereinrichtung, [] { return new TDruckereinrichtung(QApplication::activeWindow()); });
}

bool DruckereinrichtungMitWerten(TDruckerWerte &werte)
{
    struct Zuruecksetzen {
        ~Zuruecksetzen() { uebergebeneWerte = nullptr; }
    } z;
    uebergebeneWerte = &werte;
    return DruckereinrichtungStarten();
}
