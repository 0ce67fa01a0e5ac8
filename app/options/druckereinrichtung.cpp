/*
 * Edits the printer section through a map from key name to text, filled either from the settings
 * file or from a caller's map. Tables of key descriptions drive everything: the same entry decides
 * how a value is read, which control shows it and how it is written back. FormShow spreads the map
 * over the general check box, the four printer pages and the device page, and BtnOkClick collects
 * it again from there. Printer pages keep their controls by key pattern, such as "UsbVendorId%1",
 * and put in their printer number only when they access the map.
 */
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

// Captions are UTF-8 literals because of the umlauts, and are looked up in the translation group
// of the options.
QString T(const char *text) { return TextNachGruppe(QStringLiteral("Optionen"), QString::fromUtf8(text)); }

QList<QPair<int, QString>> nummernliste(int von, int bis, const char *vor = "")
{
    QList<QPair<int, QString>> l;
    // Both ends are included: 5 to 8 gives four entries, each carrying its own number as the
    // value.
    for (int i = von; i <= bis; ++i)
        l.append({i, QString::fromUtf8(vor) + QString::number(i)});
    return l;
}

QList<QPair<int, QString>> schnittstellen()
{
    // The numbers are what the settings store, so their order must not change: 0 is none, 1 to 4
    // LPT, 5 to 8 COM, 9 to 12 USB. COM2, for example, is 4 + 2 = 6. Both name lists must have
    // four entries, as they are indexed without a check.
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
    // The rate itself is the stored value, not its place in the list.
    for (int b : {1200, 2400, 4800, 9600, 19200, 38400, 57600})
        l.append({b, QString::number(b)});
    return l;
}

QString schluessel(const TDruckerSchluessel &f, int n)
{
    const QString m = QString::fromLatin1(f.Muster);
    // "UsbVendorId%1" with n = 2 becomes "UsbVendorId2"; a key without a placeholder, such as
    // "WinDrucker", is returned as it is.
    return m.contains(QLatin1String("%1")) ? m.arg(n) : m;
}

void feldLesen(const IniFile &ini, const TDruckerSchluessel &f, int n, TDruckerWerte &w)
{
    const QString key = schluessel(f, n);
    // Numbers and check boxes are kept as decimal text too, so one map serves all kinds. Only the
    // numeric kinds pass on a default from the table.
    w[key] = f.Art == EDruckerFeldArt::Text ? ini.readString(Sektion, key)
                                            : QString::number(ini.readInt(Sektion, key, static_cast<int>(f.Vorgabe)));
}

void feldSchreiben(IniFile &ini, const TDruckerSchluessel &f, int n, const TDruckerWerte &w)
{
    const QString key = schluessel(f, n);
    const auto it = w.find(key);
    // A key that the map lacks is skipped, which leaves its entry in the file alone.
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
QWidget *feldBauen(const TDruckerSchluessel &f, const QStringList &angebot)
{
    switch (f.Art) {
    case EDruckerFeldArt::Auswahl: {
        auto *c = new QComboBox;
        // The number goes along as item data, so translating the visible text does not change what
        // is stored.
        for (const auto &[wert, text] : DruckerAuswahl(f))
            c->addItem(T(text.toUtf8().constData()), wert);
        return c;
    }
    case EDruckerFeldArt::Zahl:
    case EDruckerFeldArt::Hex: {
        auto *s = new QSpinBox;
        // The range also acts on loaded values: setValue moves a number outside it to the nearer
        // limit, and OK then stores that limit.
        s->setRange(f.Von, f.Bis);
        if (f.Art == EDruckerFeldArt::Hex) {
            // Base 16 concerns the display only. A field showing $1b still returns 27, and 27 is
            // what gets stored.
            s->setDisplayIntegerBase(16);
            s->setPrefix(QStringLiteral("$"));
        }
        return s;
    }
    case EDruckerFeldArt::Haken:
        return new QCheckBox(T(f.Beschriftung));
    case EDruckerFeldArt::Text: {
        auto *c = new QComboBox;
        // The offers are suggestions; a device or queue that is not present now can still be typed
        // in.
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
        // Being editable is what tells a text field from a selection, since both are combo boxes.
        // feldWert uses the same test.
        if (c->isEditable()) {
            c->setCurrentText(wert);
            return;
        }
        int i = c->findData(wert.toInt());
        if (i < 0) {   // a value of the file that the list lacks stays as it is
            c->addItem(wert, wert.toInt());
            // A stored rate of 14400 joins the seven known rates as an eighth item, so i becomes 7
            // and feldWert returns 14400 again.
            i = c->count() - 1;
        }
        c->setCurrentIndex(i);
    } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
        s->setValue(wert.toInt());
    } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
        b->setChecked(wert.toInt() != 0);
    }
}

// Counterpart of feldZeigen: what it returns can be shown again by that function. Typed text loses
// blanks at both ends, and a widget of another kind gives an empty text.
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

// the plain key of the section; the registry fills its variable
const TDruckerSchluessel WinDruckerFeld{"WinDrucker", "alle Drucker über die Druckerwarteschlange", EDruckerFeldArt::Haken, 0, nullptr};

} // namespace

QList<QPair<int, QString>> DruckerAuswahl(const TDruckerSchluessel &k)
{
    // The start of the pattern picks the list, so all four printers share it. A key with no match
    // gets an empty list, and its combo box then holds just the stored value that feldZeigen adds.
    const QString m = QString::fromLatin1(k.Muster);
    if (m.startsWith(QLatin1String("Schnittstelle")))
        return schnittstellen();
    if (m.startsWith(QLatin1String("ComBaud")))
        return baudraten();
    if (m.startsWith(QLatin1String("ComDatenbit")))
        return nummernliste(5, 8);
    if (m.startsWith(QLatin1String("ComStopbit")))
        return nummernliste(1, 2);
    if (m.startsWith(QLatin1String("ComParity")))
        return {{0, QStringLiteral("keine")}, {1, QStringLiteral("gerade")}, {2, QStringLiteral("ungerade")},
                {3, QStringLiteral("Mark")}, {4, QStringLiteral("Space")}};
    if (m.startsWith(QLatin1String("ComMode")))
        return {{0, QStringLiteral("kein")}, {1, QStringLiteral("Hardware (CTS)")}, {2, QStringLiteral("Hardware mit DSR")}};
    if (m.startsWith(QLatin1String("LptMode")))
        return {{0, QStringLiteral("direkt")}, {1, QStringLiteral("über den Systemtreiber")}};
    if (m.startsWith(QLatin1String("Emulation")))
        return {{0, QStringLiteral("Epson LQ")}, {1, QStringLiteral("Epson FX 850")}};
    return {};
}

namespace {

// Every key of the section with its number (0 for the plain key).
template <typename F>
void jedesFeld(F f)
{
    // Reading and writing both go through this loop, so they cover the same keys. The number 0 is
    // unused here because this key has no placeholder.
    f(WinDruckerFeld, 0);
    for (int n = 1; n <= 4; ++n)
        for (const auto *liste : {&DruckerSchluessel(), &SchnittstellenSchluessel()})
            for (const TDruckerSchluessel &feld : *liste)
                f(feld, n);
}

} // namespace

TDruckerWerte DruckerWerteLesen(const IniFile &ini)
{
    // The result has an entry for every key of the section, which FormShow relies on when it looks
    // values up with at().
    TDruckerWerte w;
    jedesFeld([&](const TDruckerSchluessel &f, int n) { feldLesen(ini, f, n, w); });
    return w;
}

void DruckerWerteSchreiben(IniFile &ini, const TDruckerWerte &werte)
{
    // Changes only the IniFile object; the caller has to save it.
    jedesFeld([&](const TDruckerSchluessel &f, int n) { feldSchreiben(ini, f, n, werte); });
}

TDruckerAngebot DruckerAngebotErmitteln()
{
    TDruckerAngebot a;
    for (const QSerialPortInfo &p : QSerialPortInfo::availablePorts())
        a.SeriellePorts << p.systemLocation();
    a.Parallelports = ParallelportListe();
    a.Warteschlangen = QPrinterInfo::availablePrinterNames();
    // Both ids are padded to four hex digits, so 255 appears as 00ff, and the numbers themselves
    // travel beside the text.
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
    for (const TDruckerSchluessel &f : DruckerSchluessel()) {
        // Only the printer name field is offered the print queues; other text fields start with an
        // empty list.
        QWidget *w = feldBauen(f, QString::fromLatin1(f.Muster).startsWith(QLatin1String("DruckerName"))
                                      ? angebot.Warteschlangen : QStringList());
        // The names are the same on all four pages, so a search by object name has to start from
        // the page wanted.
        w->setObjectName(QString::fromLatin1(f.Muster).remove(QLatin1String("%1")));
        Felder[QString::fromLatin1(f.Muster)] = w;
        // A check box carries its own caption and needs no label in front.
        if (f.Art == EDruckerFeldArt::Haken)
            form->addRow(w);
        else
            form->addRow(T(f.Beschriftung), w);
        // The USB choice follows the printer name row. It is made only here, so the key table must
        // contain that key for the connect below to have an object.
        if (QString::fromLatin1(f.Muster).startsWith(QLatin1String("DruckerName"))) {
            CUsbDrucker = new QComboBox;
            CUsbDrucker->setObjectName(QStringLiteral("CUsbDrucker"));
            CUsbDrucker->addItem(T("(keiner gewählt)"));
            // Vendor in the upper 16 bits, product in the lower: 0x1234 and 0x5678 are stored as
            // 0x12345678.
            for (const auto &[text, ids] : angebot.UsbDrucker)
                CUsbDrucker->addItem(text, QVariant::fromValue((int(ids.first) << 16) | ids.second));
            form->addRow(T("USB-Drucker:"), CUsbDrucker);
        }
    }
    // The activated signal comes from a choice by the user, not from a change made in code.
    connect(CUsbDrucker, &QComboBox::activated, this, [this] { CUsbDruckerChange(); });
}

void TDruckerSeite::CUsbDruckerChange()
{
    // Entry 0 is "none chosen" and carries no ids, so the id fields keep their values.
    if (CUsbDrucker->currentIndex() <= 0)
        return;
    const int ids = CUsbDrucker->currentData().toInt();
    // Only the two id fields are stored; the USB list is a means of filling them and is not in
    // Felder. The mask drops the sign bits that the shift brings in for vendor ids from 0x8000 up.
    feldZeigen(Felder.at(QStringLiteral("UsbVendorId%1")), QString::number((ids >> 16) & 0xFFFF));
    feldZeigen(Felder.at(QStringLiteral("UsbProductId%1")), QString::number(ids & 0xFFFF));
}

void TDruckerSeite::Zeigen(const TDruckerWerte &w)
{
    for (const TDruckerSchluessel &f : DruckerSchluessel()) {
        const auto it = w.find(schluessel(f, Drucker));
        // A key that the map lacks leaves its control unchanged.
        if (it != w.end())
            feldZeigen(Felder.at(QString::fromLatin1(f.Muster)), it->second);
    }
}

void TDruckerSeite::Lesen(TDruckerWerte &w) const
{
    // Writes only this printer's keys, so the four pages can fill one map in turn.
    for (const TDruckerSchluessel &f : DruckerSchluessel())
        w[schluessel(f, Drucker)] = feldWert(Felder.at(QString::fromLatin1(f.Muster)));
}

// Takes over the pointer that is set at this moment; the later reset of uebergebeneWerte does not
// affect this dialog. The caller's map must live as long as the dialog uses it.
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
        // Printers count from 1, the array from 0. The scroll area becomes the owner of its page.
        Druckerseiten[static_cast<std::size_t>(n - 1)] = new TDruckerSeite(n, angebot);
        rahmen->setWidget(Druckerseiten[static_cast<std::size_t>(n - 1)]);
        Seiten->addTab(rahmen, T("Drucker") + QStringLiteral(" %1").arg(n));
    }
    auto *geraete = new QWidget;
    auto *form = new QFormLayout(geraete);
    for (const TDruckerSchluessel &f : SchnittstellenSchluessel()) {
        const bool lpt = QString::fromLatin1(f.Muster).startsWith(QLatin1String("Lpt"));
        for (int n = 1; n <= 4; ++n) {
            // The cast and the lineEdit call below need every key of this table to be of kind
            // Text, the one for which feldBauen makes an editable combo box.
            auto *c = static_cast<QComboBox *>(feldBauen(f, lpt ? angebot.Parallelports : angebot.SeriellePorts));
            // The device files count from 0, so interface 1 suggests /dev/ttyS0 or /dev/parport0.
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
    // The button calls BtnOkClick rather than accept, so that a failed save can leave the dialog
    // open.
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
    // A caller's map must hold the general key and all device keys, because at() throws on a
    // missing one. Keys of the printer pages may be absent.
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
    // With a caller's map the values are merged key by key, other entries in it stay, and the
    // return comes before the file is opened.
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
    // The parent is looked up each time a dialog is built, not once at registration.
    DialogFabrikRegistrieren(TDialogArt::Druckereinrichtung, [] { return new TDruckereinrichtung(QApplication::activeWindow()); });
}

bool DruckereinrichtungMitWerten(TDruckerWerte &werte)
{
    // The destructor clears the pointer on every way out, exceptions included. Otherwise the next
    // dialog opened from the options would edit this map instead of the file.
    struct Zuruecksetzen {
        ~Zuruecksetzen() { uebergebeneWerte = nullptr; }
    } z;
    // Has to be set before the start call, since the dialog reads the pointer in its constructor.
    uebergebeneWerte = &werte;
    return DruckereinrichtungStarten();
}
