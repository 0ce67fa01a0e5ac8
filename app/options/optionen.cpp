#include "app/options/optionen.h"

#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/dialoghook.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/hinweise_programm.h"
#include "foundation/ui/info.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/international.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "data/db/datenbank.h"
#include "data/anmeldung.h"
#include "app/options/adressoptionen.h"
#include "app/options/ftpconfig.h"
#include "app/options/internettest.h"
#include "app/options/optionenaktionen.h"
#include "app/ports.h"
#include "app/options/optionscommit.h"
#include "app/options/smtpversand.h"
#include "data/settings/canraten.h"
#include "data/settings/einstellungen.h"
#include "club/faxadresse.h"
#include "engine/windows/wurfvorwahlfenster.h"
#include "lanes/adapters/cantimingdialog.h"
#include "platform/rtf/rtfleser.h"
#include "printing/druckanbindung.h"
#include "printing/variablenauswahl.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextBrowser>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int RolleSeite = Qt::UserRole;
constexpr int RolleGesperrt = Qt::UserRole + 1;

const char *const NichtVerfuegbar = "Auf diesem System nicht verfügbar; die Einstellungen bleiben erhalten.";

QString T(const char *text) { return TextNachGruppe(QStringLiteral("Optionen"), QString::fromUtf8(text)); }

QCheckBox *check(QFormLayout *f, const char *text)
{
    auto *c = new QCheckBox(QString::fromUtf8(text));
    f->addRow(c);
    return c;
}

QLineEdit *edit(QFormLayout *f, const char *label, int max = 0)
{
    auto *e = new QLineEdit;
    if (max > 0)
        e->setMaxLength(max);
    f->addRow(QString::fromUtf8(label), e);
    return e;
}

QLineEdit *zahlEdit(QFormLayout *f, const char *label, int stellen)
{
    QLineEdit *e = edit(f, label, stellen);
    e->setMaximumWidth(80);
    return e;
}

QLineEdit *kennwortEdit(QFormLayout *f, const char *label)
{
    QLineEdit *e = edit(f, label);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

QComboBox *combo(QFormLayout *f, const char *label, const QStringList &items, bool editierbar = false)
{
    auto *c = new QComboBox;
    c->addItems(items);
    c->setEditable(editierbar);
    f->addRow(QString::fromUtf8(label), c);
    return c;
}

QPushButton *knopf(QFormLayout *f, const char *text, const char *hinweis = nullptr)
{
    auto *b = new QPushButton(QString::fromUtf8(text));
    if (hinweis)
        b->setToolTip(QString::fromUtf8(hinweis));
    f->addRow(b);
    return b;
}

QFormLayout *gruppe(QVBoxLayout *l, const char *titel)
{
    auto *g = new QGroupBox(QString::fromUtf8(titel));
    auto *f = new QFormLayout(g);
    l->addWidget(g);
    return f;
}

QStringList nummern(int von, int bis, const QString &vor = QString())
{
    QStringList l;
    for (int i = von; i <= bis; ++i)
        l << vor + QString::number(i);
    return l;
}

void textWaehlen(QComboBox *c, const QString &text)
{
    c->setCurrentIndex(c->findText(text));
    if (c->isEditable() && c->currentIndex() < 0)
        c->setEditText(text);
}

void hinweisNichtVerfuegbar(QFormLayout *f)
{
    auto *l = new QLabel(QString::fromUtf8(NichtVerfuegbar));
    l->setWordWrap(true);
    f->addRow(l);
}

void dateiWaehlen(QWidget *eltern, QLineEdit *e, const QString &filter, const QString &start)
{
    const QString d = QFileDialog::getOpenFileName(eltern, QStringLiteral("Datei öffnen"),
                                                   e->text().isEmpty() ? start : e->text(), filter);
    if (!d.isEmpty())
        e->setText(d);
}

// The pick-list window for one list, its combo box refilled afterwards.
void werteBearbeiten(const QString &art, QComboBox *ziel)
{
    if (!Werte)
        return;
    Werte->Art = art;
    Werte->Liste = nullptr;
    Werte->ZielEdit = nullptr;
    Werte->ZielCombo = ziel;
    ModalZeigen(Werte);
    Werte->ZielCombo = nullptr;
}

void ordnerWaehlen(QWidget *eltern, QLineEdit *e, const QString &vorgabe)
{
    const QString start = e->text().isEmpty() ? vorgabe : e->text();
    const QString o = QFileDialog::getExistingDirectory(eltern, QStringLiteral("Pfad suchen"), start);
    if (!o.isEmpty())
        e->setText(o);
}

}  // namespace

bool VorlageBehalten(const QString &datei, bool word)
{
    const QString ext = QStringLiteral(".") + QFileInfo(datei).suffix().toUpper();
    return word ? (ext == QLatin1String(".DOT") || ext == QLatin1String(".DOC")) : ext == QLatin1String(".RVF");
}

QStringList SpaltenResetSchluessel(const QString &auswahl)
{
    struct R {
        const char *text, *prefix;
        int bis;
    };
    static const R tabelle[] = {{"Startertafel", "StarterSp", 13}, {"Ergebnistafel", "ErgebnisSp", 13},
                                {"Mannschaftsergebnis", "MannschaftsergSp", 7}, {"Termine", "TerminSp", 8},
                                {"Spielplan", "SpielplanSp", 5}};
    for (const R &r : tabelle)
        if (auswahl == QLatin1String(r.text))
            return nummern(0, r.bis, QString::fromLatin1(r.prefix));
    return {};
}

TOptionen::TOptionen(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Programmoptionen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto *haupt = new QVBoxLayout(this);
    auto *oben = new QHBoxLayout;
    TreeView = new QTreeWidget;
    TreeView->setHeaderHidden(true);
    TreeView->setRootIsDecorated(false);
    TreeView->setItemsExpandable(false);
    TreeView->setMaximumWidth(200);
    Panel = new QStackedWidget;
    oben->addWidget(TreeView);
    oben->addWidget(Panel, 1);
    haupt->addLayout(oben);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnOk->setToolTip(QStringLiteral("Änderungen speichern"));
    BtnOk->setDefault(true);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnAbbrechen);
    haupt->addLayout(knoepfe);

    baueSeiten();
    baueBaum();

    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { done(mrAbbrechen); });
    connect(TreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *k) { KnotenGewaehlt(k); });

    HintergrundSetzen(this, ColorOptionen);
    if (DialogSize > 100)
        FensterSkalieren(this, DialogSize);
    if (International)
        uebersetzen();
}

QWidget *TOptionen::seite(int nummer, const QString &titel)
{
    auto *w = new QWidget;
    w->setObjectName(titel);
    m_index[nummer] = Panel->addWidget(w);
    return w;
}

void TOptionen::baueBaum()
{
    struct K {
        int seite;
        const char *text;
    };
    auto gruppeKnoten = [this](const char *text, std::initializer_list<K> kinder) {
        auto *g = new QTreeWidgetItem(TreeView, {QString::fromUtf8(text)});
        g->setData(0, RolleSeite, 0);
        g->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
        for (const K &k : kinder) {
            auto *n = new QTreeWidgetItem(g, {QString::fromUtf8(k.text)});
            n->setData(0, RolleSeite, k.seite);
            n->setData(0, RolleGesperrt, false);
            n->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
        }
        g->setExpanded(true);
    };
    gruppeKnoten("Optionen", {{1, "Allgemein"}, {2, "Ansicht"}, {3, "Vorwahl"}, {4, "Anzeige"},
                              {5, "Bahnsteuerung"}, {6, "Bahnverbindung"}, {7, "Ergebnisdrucker"}, {8, "System"},
                              {9, "Programme"}, {10, "Formulare"}, {11, "Internet"}, {12, "Time"}, {13, "eMail"},
                              {16, "International"}});
    gruppeKnoten("Datenbank", {{20, "Server"}, {21, "Tabellen"}});
    gruppeKnoten("Admin", {{30, "Sicherheit"}});
}

void TOptionen::uebersetzen()
{
    FensterUebersetzen(this, QStringLiteral("Optionen"));
    QTreeWidgetItemIterator it(TreeView);
    for (; *it; ++it)
        (*it)->setText(0, TextNachGruppe(QStringLiteral("Optionen"), (*it)->text(0)));
    auto neu = [](QComboBox *c, const QStringList &items) {
        const int i = c->currentIndex();
        c->clear();
        c->addItems(items);
        c->setCurrentIndex(i);
    };
    QStringList bahnen;
    for (int n : BahnenAnzahlWerte)
        bahnen << QString::number(n) + QLatin1Char(' ') + T("Bahnen");
    neu(CBahnenAnzahl, bahnen);
    neu(CTextFormular, {T("Word verwenden"), T("Richtext verwenden")});
    neu(CBahn, nummern(1, 16, T("Bahn") + QLatin1Char(' ')));
    neu(CBahnenAnsicht, {QStringLiteral("4 ") + T("Bahnen"), QStringLiteral("6 ") + T("Bahnen")});
    neu(CSpielernamen, {T("Vorname") + QLatin1Char(' ') + T("Name"), T("Vorname") + QStringLiteral(", ") + T("Name"),
                        T("Name") + QStringLiteral(", ") + T("Vorname")});
    neu(CPcEinheit, nummern(1, 4, T("Einheit") + QLatin1Char(' ')));
    neu(CMannschSort, {T("nach Startnummer"), T("nach Rang")});
}

void TOptionen::baueSeiten()
{
    // ---- 1 Allgemein
    {
        auto *l = new QVBoxLayout(seite(1, QStringLiteral("PanelAllgemein")));
        QFormLayout *f = gruppe(l, "Verzeichnisse");
        EDatenDir = edit(f, "Daten:");
        EExportDir = edit(f, "Export:");
        ETempDir = edit(f, "Temp:");
        EFormularDir = edit(f, "Formulare:");
        auto *ordnerReihe = new QHBoxLayout;
        const std::pair<QLineEdit *, const QString *> ordner[] = {
            {EDatenDir, &DatenDir}, {EExportDir, &ExportDir}, {ETempDir, &TempDir}, {EFormularDir, &FormularDir}};
        for (const auto &[e, vorgabe] : ordner) {
            auto *b = new QPushButton(f->labelForField(e)->property("text").toString().chopped(1) + QStringLiteral("..."));
            b->setToolTip(QStringLiteral("Pfad suchen"));
            ordnerReihe->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, e = e, vorgabe = vorgabe] { ordnerWaehlen(this, e, *vorgabe); });
        }
        f->addRow(ordnerReihe);
        f = gruppe(l, "Programm");
        CBInfLoeschen = check(f, "vorhandene Programmdefinitionen löschen");
        CBInfLoeschen->setToolTip(QStringLiteral("Die Datei für die Programmeinstellungen wird neu geschrieben !"));
        CBReturnTaste = check(f, "mit Return-Taste zum nächsten Feld");
        CBInternational = check(f, "internationale Bezeichnungen verwenden");
        CBInternational->setToolTip(QStringLiteral("Übersetzungstabelle verwenden"));
        f = gruppe(l, "Bahndaten");
        EVorgabeLand = edit(f, "Land:");
        EVorgabeBezirk = edit(f, "Bezirk:", 50);
        EVorgabeClub = edit(f, "Club:", 30);
        EVorgabeClub->setReadOnly(true);
        EVorgabeOrt = edit(f, "Ort:");
        EVorgabeOrt->setReadOnly(true);
        EVorgabeBahnanlage = edit(f, "Bahnanlage:");
        EVorgabeBahnanlage->setReadOnly(true);
        l->addStretch();
    }
    // ---- 2 Ansicht
    {
        auto *l = new QVBoxLayout(seite(2, QStringLiteral("PanelAnsicht")));
        QFormLayout *f = gruppe(l, "Programm");
        CBVerschiebbar = check(f, "Hauptfenster verschiebbar");
        CBVerschiebbar->setToolTip(QStringLiteral("Bei einem Touchscreen sollte das Programmfenster nicht verschoben werden !"));
        CBHinweise = check(f, "Hinweise anzeigen");
        CBStatusleiste = check(f, "Statusleiste sichtbar");
        CBSchalter = check(f, "Schalterleiste sichtbar");
        CBSchalterUnten = check(f, "Schalterleiste unten");
        CBHintergrund = check(f, "Hintergrundbild sichtbar");
        CBahnenAnsicht = combo(f, "Bahnanzeige mit", {QStringLiteral("4 Bahnen"), QStringLiteral("6 Bahnen")});
        CSpielernamen = combo(f, "Spielernamen:", {QStringLiteral("Vorname Name"), QStringLiteral("Vorname, Name"),
                                                   QStringLiteral("Name, Vorname")});
        EStellen = zahlEdit(f, "Stellen für Nummern:", 2);
        ELogo = edit(f, "Logo:");
        connect(knopf(f, "Logo wählen..."), &QPushButton::clicked, this, [this] {
            dateiWaehlen(this, ELogo, QStringLiteral("Bitmap (*.bmp);;Jpeg-Grafik (*.jpg);;alle Dateien (*)"), Datenordner);
        });
        f = gruppe(l, "Farbeinstellungen");
        BtnFarbeProgramm = knopf(f, "Programm", "Farben im Hauptprogramm definieren");
        BtnFarbeGrossanzeige = knopf(f, "Großanzeige", "Farben der Anzeige definieren");
        CSpaltenReset = combo(f, "Spalten zurücksetzen:", {QStringLiteral("Startertafel"), QStringLiteral("Ergebnistafel"),
                                                           QStringLiteral("Mannschaftsergebnis"), QStringLiteral("Termine"),
                                                           QStringLiteral("Spielplan")});
        ESpaltenReset = knopf(f, "Zurücksetzen", "alle Spalten einblenden");
        l->addStretch();
        auto farbe = [this](int modus) {
            TFarbe d(this);
            d.Einrichten();
            d.ModusSetzen(modus);
            ModalZeigen(&d);
        };
        connect(BtnFarbeProgramm, &QPushButton::clicked, this, [farbe] { farbe(1); });
        connect(BtnFarbeGrossanzeige, &QPushButton::clicked, this, [farbe] { farbe(2); });
        connect(ESpaltenReset, &QPushButton::clicked, this, [this] { ESpaltenResetClick(); });
    }
    // ---- 3 Vorwahl
    {
        auto *l = new QVBoxLayout(seite(3, QStringLiteral("PanelVorwahl")));
        QFormLayout *f = gruppe(l, "Vorwahl");
        CWurfvorwahl = combo(f, "Wurfvorwahl:", {});
        BtnWurfvorwahl = knopf(f, "Wurfarten...", "Wurfarten bearbeiten");
        connect(BtnWurfvorwahl, &QPushButton::clicked, this, [this] {
            TWurfvorwahl d(this);
            d.Binden(CWurfvorwahl, nullptr);
            ModalZeigen(&d);
        });
        CGruppe = combo(f, "Gruppe:", {});
        CKlasse = combo(f, "Klasse:", {});
        CProbe = combo(f, "Probe:", {});
        CBPunktespiel = check(f, "Spiel mit Punktestand");
        CBNullwurf = check(f, "Nullwurf ab zweiter Verwarnung");
        auto *werteReihe = new QHBoxLayout;
        const std::pair<const char *, QComboBox *> listen[] = {
            {"Gruppe", CGruppe}, {"Klasse", CKlasse}, {"Probe", CProbe}};
        for (const auto &[art, ziel] : listen) {
            auto *b = new QPushButton(QString::fromLatin1(art) + QStringLiteral("n bearbeiten..."));
            werteReihe->addWidget(b);
            connect(b, &QPushButton::clicked, this, [a = art, z = ziel] { werteBearbeiten(QString::fromLatin1(a), z); });
        }
        f->addRow(werteReihe);
        f = gruppe(l, "Einzelwettbewerb");
        ESpielerMax = zahlEdit(f, "Anzahl Spieler:", 3);
        EPause = zahlEdit(f, "Pause (min.):", 3);
        EMannschSpieler = zahlEdit(f, "Mannschaft (Spieler):", 2);
        CMannschSort = combo(f, "Sortierung:", {QStringLiteral("nach Startnummer"), QStringLiteral("nach Rang")});
        f = gruppe(l, "Standarddrucker");
        const QStringList drucker = QPrinterInfo::availablePrinterNames();
        EPrinterSpielbericht = combo(f, "Spielbericht:", drucker, true);
        EPrinterBrief = combo(f, "Brief:", drucker, true);
        EPrinterFax = combo(f, "Fax:", drucker, true);
        auto *druckerReihe = new QHBoxLayout;
        const std::pair<QComboBox *, int *> wahl[] = {
            {EPrinterSpielbericht, &m_schachtSpielbericht}, {EPrinterBrief, &m_schachtBrief}, {EPrinterFax, nullptr}};
        for (const auto &[ziel, schacht] : wahl) {
            auto *b = new QPushButton(f->labelForField(ziel)->property("text").toString().chopped(1) + QStringLiteral("..."));
            b->setToolTip(QStringLiteral("Drucker einrichten"));
            druckerReihe->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, ziel = ziel, schacht = schacht] { druckerWaehlen(ziel, schacht); });
        }
        f->addRow(druckerReihe);
        l->addStretch();
        connect(ESpielerMax, &QLineEdit::textChanged, this, [this](const QString &t) {
            if (t.toInt() > 300)
                ESpielerMax->setText(QStringLiteral("300"));
        });
    }
    // ---- 4 Anzeige
    {
        auto *l = new QVBoxLayout(seite(4, QStringLiteral("PanelAnzeige")));
        QFormLayout *f = gruppe(l, "Bahnanzeige");
        CBMannschAnzeige = check(f, "Mannschaftsanzeige");
        CMannschAnzahl = combo(f, "Anzahl:", nummern(0, 8));
        EMannschStellen = zahlEdit(f, "Stellen:", 2);
        CBNamenAnzeige = check(f, "Namensanzeige");
        ENamenStellen = zahlEdit(f, "Stellen:", 2);
        CBPunkteanzeige = check(f, "Punktestand aktivieren");
        CBSaPAnzeige = check(f, "Satzpunkteanzeige");
        CBSaPEigene = check(f, "eigenständige Anzeige");
        ESaPStellen = zahlEdit(f, "Stellen:", 2);
        CBSaPWand = check(f, "Satzpunkte in der Anzeigewand");
        CBMaPMannsch = check(f, "MaPunkte in der Mannschaftsanzeige");
        f = gruppe(l, "andere Anzeigen");
        CBGrossAnzeige = check(f, "Großanzeige durch Desktop Erweiterung aktivieren");
        CBMonitorAnzeige = check(f, "Monitoranzeige aktivieren");
        CBInfoAnzeige = check(f, "Infoanzeige aktivieren");
        CBSatzergebnis = check(f, "Spielanzeige mit Satzergebnis");
        l->addStretch();
        for (QCheckBox *c : {CBMannschAnzeige, CBNamenAnzeige, CBPunkteanzeige, CBSaPAnzeige, CBSaPEigene})
            connect(c, &QCheckBox::toggled, this, [this] { enablingAnwenden(); });
        connect(CBPunkteanzeige, &QCheckBox::toggled, this, [this](bool an) {
            if (!an) {
                CBSaPAnzeige->setChecked(false);
                CBMaPMannsch->setChecked(false);
            }
        });
        connect(CBSaPAnzeige, &QCheckBox::toggled, this, [this](bool an) {
            if (!an) {
                CBSaPEigene->setChecked(false);
                CBSaPWand->setChecked(false);
            }
        });
        connect(CBSaPEigene, &QCheckBox::toggled, this, [this](bool an) { if (an) CBSaPWand->setChecked(false); });
        connect(CBSaPWand, &QCheckBox::toggled, this, [this](bool an) { if (an) CBSaPEigene->setChecked(false); });
        for (QLineEdit *e : {EMannschStellen, ENamenStellen, ESaPStellen})
            connect(e, &QLineEdit::editingFinished, this, [e] {
                if (e->text().toInt() > 30)
                    e->setText(QStringLiteral("30"));
            });
    }
    // ---- 5 Bahnsteuerung
    {
        auto *l = new QVBoxLayout(seite(5, QStringLiteral("PanelBahnsteuerung")));
        QFormLayout *f = gruppe(l, "Bahnsteuerung");
        QStringList bahnen;
        for (int n : BahnenAnzahlWerte)
            bahnen << QString::number(n) + QStringLiteral(" Bahnen");
        CBahnenAnzahl = combo(f, "Anzahl der Bahnen:", bahnen);
        CBahnsteuerung = combo(f, "Bahnsteuerung:", {QStringLiteral("ORBIT2200 - Brandel"), QStringLiteral("KX7100 - Morvak"),
                                                     QStringLiteral("KX7100 - aktive Steuerung"),
                                                     QStringLiteral("KX7102 - Varmix"), QStringLiteral("KX7102 - Varnet")});
        CPcVerbund = combo(f, "verbundene PC:", nummern(1, 4));
        CPcEinheit = combo(f, "dieser PC ist:", nummern(1, 4, QStringLiteral("Einheit ")));
        CSektion = combo(f, "Sektion:", {QStringLiteral("Classic"), QStringLiteral("Bohle"), QStringLiteral("Schere"),
                                         QStringLiteral("Gemischt")});
        CBahnart = combo(f, "Bahnart:", nummern(1, 16, QStringLiteral("Bahn ")));
        CBahnsektion = combo(f, "ist Sektion:", {QStringLiteral("Classic"), QStringLiteral("Bohle"), QStringLiteral("Schere")});
        CBWurfzeitBahn = check(f, "Bahn sendet Wurfzeit");
        CWurfzeit = combo(f, "Wurfzeit in Schritten von (Sekunden)", {QStringLiteral("6"), QStringLiteral("10")});
        CBWurfnrBahn = check(f, "Bahn sendet Wurfnummer");
        CBWurffehlerBahnw = check(f, "Bahnwechsel mit Wurffehler");
        CBAutomBahnw = check(f, "automatischer Bahnwechsel");
        EAutomBahnw = zahlEdit(f, "Bahnwechsel nach (Sekunden)", 2);
        ETimeoutSpielende = zahlEdit(f, "Timeout bei Spielende (Sekunden):", 2);
        CBAutotext = check(f, "automatische Texte im Spielbericht");
        CBWurfSichern = check(f, "Wurfdaten während des Wettkampfes sichern");
        l->addStretch();
        connect(CPcVerbund, &QComboBox::currentIndexChanged, this, [this] { CPcVerbundChange(); });
        connect(CSektion, &QComboBox::activated, this, [this] { CSektionChange(); });
        connect(CBahnart, &QComboBox::currentIndexChanged, this, [this] { CBahnartChange(); });
        connect(CBahnsektion, &QComboBox::activated, this, [this] { CBahnsektionChange(); });
        connect(CBAutomBahnw, &QCheckBox::toggled, EAutomBahnw, &QWidget::setEnabled);
    }
    // ---- 6 Bahnverbindung
    {
        auto *l = new QVBoxLayout(seite(6, QStringLiteral("PanelBahnverbindung")));
        QFormLayout *f = gruppe(l, "CAN Bus");
        CCanBusKarte = combo(f, "CAN Buskarte:", {QStringLiteral("keine Karte"), QStringLiteral("PCMCIA Karte (Ixxat V2)"),
                                                  QStringLiteral("USB Dongle (Ixxat V2)"), QStringLiteral("USB Dongle (Ixxat V3)"),
                                                  QStringLiteral("PCIExpress Karte (Peak)"), QStringLiteral("PCI Karte (Peak)"),
                                                  QStringLiteral("USB Dongle (Peak)"), QStringLiteral("USB Dongle (Lawicell)")});
        CCanBusEinheit = combo(f, "Einheit:", nummern(1, 4), true);
        QStringList raten;
        for (const TCanRate &r : CanRatenTabelle)
            raten << QString::fromLatin1(r.Text);
        CCanBusTakt = combo(f, "CAN Bustakt:", raten);
        BtnTiming = knopf(f, "Timing", "Timing Feinabstimmung");
        BtnSuchen = knopf(f, "Suchen", "mit den angegebenen Einstellungen die Karte überprüfen");
        LStateKarte = new QLabel;
        LCanBusState = new QLabel;
        f->addRow(LStateKarte);
        f->addRow(LCanBusState);
        ECanSendetimer = zahlEdit(f, "Sendetimer:", 4);
        ECanEmpfangstimer = zahlEdit(f, "Empfangstimer:", 4);
        CCanSendeart = combo(f, "Sendeart:", {QStringLiteral("single Message"), QStringLiteral("multiple Messages")});
        CBCanTestmodus = check(f, "Testmodus");
        f = gruppe(l, "TCP/IP Verbindung");
        CBTcpVerwenden = check(f, "LAN mit TCP/IP verwenden");
        CBahn = combo(f, "Bahn:", nummern(1, 16, QStringLiteral("Bahn ")));
        EAdresse = edit(f, "Adresse:");
        EPort = zahlEdit(f, "Port:", 5);
        l->addStretch();
        connect(CCanBusKarte, &QComboBox::currentIndexChanged, this, [this] { CCanBusKarteChange(); });
        connect(CCanBusTakt, &QComboBox::activated, this, [this] { CCanBusTaktChange(); });
        connect(BtnSuchen, &QPushButton::clicked, this, [this] { BtnSuchenClick(); });
        connect(BtnTiming, &QPushButton::clicked, this, [this] { BtnTimingClick(); });
        connect(CBTcpVerwenden, &QCheckBox::toggled, this, [this] { enablingAnwenden(); });
        connect(CBahn, &QComboBox::currentIndexChanged, this, [this] { CBahnChange(); });
        // Lane addresses are kept per lane as they are typed.
        connect(EAdresse, &QLineEdit::textEdited, this, [this](const QString &t) { m_tcpBahnen[m_tcpBahn].Adresse = t; });
        connect(EPort, &QLineEdit::textEdited, this, [this](const QString &t) { m_tcpBahnen[m_tcpBahn].Port = t.toInt(); });
    }
    // ---- 7 Ergebnisdrucker
    {
        auto *l = new QVBoxLayout(seite(7, QStringLiteral("PanelErgebnisdrucker")));
        QFormLayout *f = gruppe(l, "Wurfblattdruck");
        CBDruckerstatus = check(f, "Bahn sendet Druckerstatus");
        CBDrEinschalten = check(f, "PC kann Drucker einschalten");
        CBDrOn = check(f, "Bahndrucker starten");
        CBDrWurfblatt = check(f, "PC steuert Wurfblattdruck");
        CBDrZweiBahnen = check(f, "Wurfblattdruck für jeweils 2 Bahnen");
        CBDrZentral = check(f, "zentraler Wurfblattdruck");
        CBDrSparmodus = check(f, "bei 2 Bahnen Papier sparen");
        CBDrKopf = check(f, "Wurfblatt mit Kopf drucken");
        CBDrFuss = check(f, "Wurfblatt mit Fuß drucken");
        BtnDruckerport = knopf(f, "Druckerport", "Porteinstellungen für Wurfblattdrucker");
        BtnDruckerport->setEnabled(false);
        hinweisNichtVerfuegbar(f);
        f = gruppe(l, "Spielberichtsdruck");
        CBDrBahndrucker = check(f, "Spielberichtsdruck am Bahndrucker");
        CBDrGrafik = check(f, "Windows Grafikdruck");
        CKopien = combo(f, "Anzahl Kopien:", nummern(1, 8));
        MemoDrucktext = new QPlainTextEdit;
        f->addRow(QStringLiteral("Drucktext Bahndrucker:"), MemoDrucktext);
        l->addStretch();
        connect(CBDrEinschalten, &QCheckBox::toggled, this, [this](bool an) {
            if (!an)
                CBDrOn->setChecked(false);
            enablingAnwenden();
        });
        connect(CBDrWurfblatt, &QCheckBox::toggled, this, [this](bool an) {
            if (!an)
                for (QCheckBox *c : {CBDrZweiBahnen, CBDrZentral, CBDrSparmodus, CBDrKopf, CBDrFuss})
                    c->setChecked(false);
            enablingAnwenden();
        });
        connect(CBDrZweiBahnen, &QCheckBox::toggled, this, [this](bool an) {
            if (an)
                CBDrZentral->setChecked(false);
            enablingAnwenden();
        });
        connect(CBDrZentral, &QCheckBox::toggled, this, [this](bool an) {
            if (an)
                CBDrZweiBahnen->setChecked(false);
            else
                CBDrSparmodus->setChecked(false);
            enablingAnwenden();
        });
    }
    // ---- 8 System
    {
        auto *l = new QVBoxLayout(seite(8, QStringLiteral("PanelSystem")));
        QFormLayout *f = gruppe(l, "Chipkarte");
        CChipkarte = combo(f, "Chipkarte:", {QStringLiteral("keine Karte"), QStringLiteral("Towko Kartenzwerg 1"),
                                             QStringLiteral("Towko Kartenzwerg 2 "), QStringLiteral("Towko Kartenzwerg USB"),
                                             QStringLiteral("Towko Chipdrive")});
        CChipkartePort = combo(f, "Port:", {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                                            QStringLiteral("COM4"), QStringLiteral("USB")});
        f = gruppe(l, "iButton");
        CIButton = combo(f, "iButton:", {QStringLiteral("kein Anschluss"), QStringLiteral("Maxim")});
        CIButtonPort = combo(f, "Port:", {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                                          QStringLiteral("COM4"), QStringLiteral("USB"), QStringLiteral("MicroLan")});
        f = gruppe(l, "Sound");
        CBSoundAktiv = check(f, "Sound aktivieren");
        CBClickSoundAktiv = check(f, "Clicksound aktivieren");
        CBTastSoundAktiv = check(f, "Tastensound aktivieren");
        CBSound = new QListWidget;
        for (const char *s : {"modales Fenster öffnen", "modales Fenster schließen", "Hinweis anzeigen", "Frage anzeigen",
                              "Datenbank geändert", "Datenbank Hinweis", "Kalendererinnerung"}) {
            auto *i = new QListWidgetItem(QString::fromUtf8(s), CBSound);
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(Qt::Unchecked);
        }
        f->addRow(QStringLiteral("Sound bei:"), CBSound);
        ESounddatei = edit(f, "Sound:");
        auto *spielen = new QPushButton(QStringLiteral("Abspielen"));
        auto *soundWahl = new QPushButton(QStringLiteral("Sounddatei wählen..."));
        auto *soundReihe = new QHBoxLayout;
        soundReihe->addWidget(soundWahl);
        soundReihe->addWidget(spielen);
        f->addRow(soundReihe);
        connect(soundWahl, &QPushButton::clicked, this, [this] {
            dateiWaehlen(this, ESounddatei, QStringLiteral("Wave (*.wav);;Midi (*.mdi);;alle Dateien (*)"), QString());
        });
        f = gruppe(l, "Touchscreen");
        CBTouch = check(f, "Touch-Tastatur aktiv");
        CBDoppelclick = check(f, "Touch-Tastatur bei Doppelclick");
        TBDoppelclickSpeed = new QSlider(Qt::Horizontal);
        TBDoppelclickSpeed->setRange(300, 3000);
        TBDoppelclickSpeed->setPageStep(100);
        TBDoppelclickSpeed->setSingleStep(100);
        TBDoppelclickSpeed->setTickInterval(300);
        TBDoppelclickSpeed->setTickPosition(QSlider::TicksBelow);
        auto *langsamer = new QPushButton(QStringLiteral("-"));
        auto *schneller = new QPushButton(QStringLiteral("+"));
        auto *tempo = new QHBoxLayout;
        tempo->addWidget(langsamer);
        tempo->addWidget(TBDoppelclickSpeed, 1);
        tempo->addWidget(schneller);
        f->addRow(tempo);
        // Held down, the step buttons repeat every 200 ms.
        for (auto [b, schritt] : {std::pair{langsamer, -100}, std::pair{schneller, 100}}) {
            b->setAutoRepeat(true);
            b->setAutoRepeatDelay(200);
            b->setAutoRepeatInterval(200);
            connect(b, &QPushButton::clicked, this, [this, s = schritt] {
                TBDoppelclickSpeed->setValue(TBDoppelclickSpeed->value() + s);
            });
        }
        l->addStretch();
        connect(CChipkarte, &QComboBox::currentIndexChanged, this, [this] { enablingAnwenden(); });
        connect(CIButton, &QComboBox::currentIndexChanged, this, [this] { enablingAnwenden(); });
        connect(CBSound, &QListWidget::itemChanged, this, [this](QListWidgetItem *i) {
            CBSound->setCurrentItem(i);
            CBSoundClick();
        });
        connect(CBSound, &QListWidget::currentRowChanged, this, [this] { CBSoundClick(); });
        connect(ESounddatei, &QLineEdit::textChanged, this, [this] { ESounddateiChange(); });
        connect(spielen, &QPushButton::clicked, this, [this] {
            if (SoundAktiv && QFileInfo::exists(ESounddatei->text()))
                KlangSpielen(ESounddatei->text());
        });
        // Touch switches act at once when the box is left.
        connect(CBTouch, &QCheckBox::toggled, this, [](bool an) { TouchAktiv = an; });
        connect(CBDoppelclick, &QCheckBox::toggled, this, [](bool an) { TouchDoppelclick = an; });
    }
    // ---- 9 Programme
    {
        auto *l = new QVBoxLayout(seite(9, QStringLiteral("PanelProgramme")));
        QFormLayout *f = gruppe(l, "Programme");
        const char *namen[4] = {"Programm1:", "Programm2:", "Programm3:", "Bildbearbeitung:"};
        for (int i = 0; i < 4; ++i) {
            EProgramm[i] = edit(f, namen[i]);
            EProgrammName[i] = edit(f, "Programmtitel:", 100);
            connect(knopf(f, "Programm wählen..."), &QPushButton::clicked, this, [this, i] {
                dateiWaehlen(this, EProgramm[i], QStringLiteral("Programme (*)"), QString());
            });
        }
        l->addStretch();
    }
    // ---- 10 Formulare
    {
        auto *l = new QVBoxLayout(seite(10, QStringLiteral("PanelFormulare")));
        QFormLayout *f = gruppe(l, "Formulare");
        CTextFormular = combo(f, "Formular:", {QStringLiteral("Word verwenden"), QStringLiteral("Richtext verwenden")});
        EBriefvorlage = edit(f, "Briefvorlage:");
        EFaxvorlage = edit(f, "Faxvorlage:");
        EFax = edit(f, "Faxadresse:");
        EFaxAufklappen = EFax->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        EFaxAufklappen->setToolTip(QStringLiteral("Faxadressen"));
        connect(EFaxAufklappen, &QAction::triggered, this, [this] { EFaxInitPopup(); });
        auto *vorlagen = new QHBoxLayout;
        for (QLineEdit *e : {EBriefvorlage, EFaxvorlage}) {
            const QString name = f->labelForField(e)->property("text").toString().chopped(1);
            auto *b = new QPushButton(name + QStringLiteral("..."));
            vorlagen->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, e] {
                dateiWaehlen(this, e,
                             CTextFormular->currentIndex() == 0 ? QStringLiteral("Word Dokument (*.doc);;Word Vorlage (*.dot)")
                                                                : QStringLiteral("Rvf-Text (*.rvf)"),
                             QString());
            });
            auto *bearbeiten = new QPushButton(name + QStringLiteral(" bearbeiten..."));
            vorlagen->addWidget(bearbeiten);
            connect(bearbeiten, &QPushButton::clicked, this, [this, e] { EVorlageBearbeitenClick(e); });
        }
        f->addRow(vorlagen);
        f = gruppe(l, "Ergebnisformulare");
        EFormulargruppeMannsch = edit(f, "Formulargruppe (Mannschaftskegeln):");
        QStringList mannsch, einzel;
        for (const char *s : {"Spielbericht", "Spielerliste Mannschaft", "Ergebnisliste Mannschaft", "Wurfliste"})
            mannsch << TextNachGruppe(QStringLiteral("Laufzeit"), QString::fromUtf8(s));
        for (const char *s : {"Starterliste", "Bahnbelegung", "Ergebnisliste Vorstart", "Ergebnisliste Endstart",
                              "Ergebnisliste Summe", "Mannschaftsbericht", "Mannschaftsliste"})
            einzel << TextNachGruppe(QStringLiteral("Laufzeit"), QString::fromUtf8(s));
        CFormularartMannsch = combo(f, "Formularart (Mannschaftskegeln):", mannsch);
        BtnFormularMannsch = knopf(f, "Formular gestalten...", "Formular  bearbeiten");
        EFormulargruppeEinzel = edit(f, "Formulargruppe (Einzelkegeln):");
        CFormularartEinzel = combo(f, "Formularart (Einzelkegeln):", einzel);
        BtnFormularEinzel = knopf(f, "Formular gestalten...", "Formular  bearbeiten");
        EExportdatei = edit(f, "Exportdatei:");
        BtnExportdateiVariablen = knopf(f, "Platzhalter einfügen...", "Variablenauswahl");
        connect(BtnFormularMannsch, &QPushButton::clicked, this, [this] { EFormularMannschButtonClick(); });
        connect(BtnFormularEinzel, &QPushButton::clicked, this, [this] { EFormularEinzelButtonClick(); });
        connect(BtnExportdateiVariablen, &QPushButton::clicked, this, [this] { VariablenauswahlFuerEdit(EExportdatei); });
        l->addStretch();
        connect(CTextFormular, &QComboBox::activated, this, [this] { CTextFormularChange(); });
    }
    // ---- 11 Internet
    {
        auto *l = new QVBoxLayout(seite(11, QStringLiteral("PanelInternet")));
        QFormLayout *f = gruppe(l, "FTP Server");
        CBInternetVorhanden = check(f, "Internet vorhanden");
        EFtpHost = edit(f, "Host:");
        EFtpPort = zahlEdit(f, "Port:", 5);
        LFtpStandard = knopf(f, "Standard", "Standardport verwenden");
        EFtpKennung = edit(f, "Benutzer:");
        EFtpPasswort = kennwortEdit(f, "Passwort:");
        EFtpPfad = edit(f, "Pfad:");
        LFtpServer = knopf(f, "FTP Server", "FTP Server aufrufen");
        LFtpServer->setEnabled(Weboptionen.Installiert());
        f = gruppe(l, "MySQL Datenbank");
        EMySQLHost = edit(f, "Host:");
        EMySQLDatenbank = edit(f, "Datenbank:");
        EMySQLBenutzer = edit(f, "Benutzer:");
        EMySQLPasswort = kennwortEdit(f, "Passwort:");
        auto *test = new QHBoxLayout;
        LInternetTest = new QPushButton(QStringLiteral("Internet testen"));
        LInternetTestErg = new QLabel;
        test->addWidget(LInternetTest);
        test->addWidget(LInternetTestErg, 1);
        l->addLayout(test);
        l->addStretch();
        InternetTest = new TInternetTest(this);
        InternetTest->Fertig = [this](const TInternetTestErgebnis &e) {
            LInternetTestErg->setText(e.Text);
            LInternetTest->setEnabled(true);
            if (e.Erreichbar)
                Aktualisierung->InternetErreichbarSetzen();
            if (!e.Fehler.isEmpty())
                HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Der Internettest ist fehlgeschlagen:")),
                              e.Fehler);
        };
        connect(LInternetTest, &QPushButton::clicked, this, [this] { LInternetTestClick(); });
        connect(LFtpStandard, &QPushButton::clicked, this, [this] { EFtpPort->setText(QStringLiteral("21")); });
        connect(LFtpServer, &QPushButton::clicked, this, [this] {
            Weboptionen->FtpBrowser(EFtpHost->text(), ZahlOder(EFtpPort->text(), 21), EFtpKennung->text(),
                                    EFtpPasswort->text(), EFtpPfad->text());
        });
    }
    // ---- 12 Time
    {
        auto *l = new QVBoxLayout(seite(12, QStringLiteral("PanelTime")));
        QFormLayout *f = gruppe(l, "Timeserver");
        ETimeHost = edit(f, "Host:", 30);
        ETimePort = zahlEdit(f, "Port:", 5);
        LTimeserverStandard = knopf(f, "Standard", "Standardport verwenden");
        CBAktStart = check(f, "Rechnerzeit bei Programmstart aktualisieren");
        CBZeitUpdate = check(f, "Rechnerzeit aktualisieren nach");
        EZeitUpdate = zahlEdit(f, "Stunden", 4);
        BtnTime = knopf(f, "Zeit aktualisieren", "Rechnerzeit mit dem Timeserver synchronisieren");
        f = gruppe(l, "Zeit und Datum");
        LZeit = new QLabel;
        LStatus = new QLabel;
        f->addRow(QStringLiteral("Tageszeit:"), LZeit);
        f->addRow(LStatus);
        EZeit = new QTimeEdit;
        EZeit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        f->addRow(QStringLiteral("Zeit:"), EZeit);
        BtnZeitEinstellen = knopf(f, "Einstellen", "eingetragene Zeit synchronisieren");
        EDatum = new QDateEdit;
        EDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        f->addRow(QStringLiteral("Datum:"), EDatum);
        BtnDatumEinstellen = knopf(f, "Einstellen", "Datum einstellen");
        l->addStretch();
        connect(LTimeserverStandard, &QPushButton::clicked, this, [this] { ETimePort->setText(QStringLiteral("37")); });
        connect(BtnTime, &QPushButton::clicked, this, [this] { BtnTimeClick(); });
        connect(BtnZeitEinstellen, &QPushButton::clicked, this, [this] { BtnZeitEinstellenClick(); });
        connect(BtnDatumEinstellen, &QPushButton::clicked, this, [this] {
            SystemzeitSetzen(QDateTime(EDatum->date(), QTime::currentTime()));
        });
    }
    // ---- 13 eMail
    {
        auto *l = new QVBoxLayout(seite(13, QStringLiteral("PanelEmail")));
        QFormLayout *f = gruppe(l, "Mailer");
        CBDirekt = check(f, "Varnix Versand");
        CBDirektMapi = check(f, "Standardmailer");
        CBMapi = check(f, "Standardmailer mit Dialog");
        CBEmailSave = check(f, "Mail speichern");
        EEmailHost = edit(f, "Mail Server:");
        EEmailPort = zahlEdit(f, "Port:", 5);
        LEmailStandard = knopf(f, "Standard", "Standardport verwenden");
        CBEmailAuthent = check(f, "Postausgangsserver mit Authentifizierung");
        CBEmailSSLVerschl = check(f, "SSL Verschlüsselung");
        EEmailKontoname = edit(f, "Kontoname:");
        EEmailKennung = kennwortEdit(f, "Kennwort:");
        f = gruppe(l, "Mail");
        EEmailVon = edit(f, "Name:");
        EEmailAbsender = edit(f, "Absender:");
        EEmailAn = edit(f, "Adresse:");
        EEmailAn->setToolTip(QStringLiteral("email Adressliste"));
        QAction *aufklappen = EEmailAn->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        EmailAdressPopup = new QFrame(this, Qt::Popup);
        EmailAdressPopup->setFrameShape(QFrame::StyledPanel);
        auto *pl = new QVBoxLayout(EmailAdressPopup);
        EmailAdressListe = new QListWidget;
        BtnEmailUebernehmen = new QPushButton(QStringLiteral("Übernehmen"));
        pl->addWidget(EmailAdressListe);
        pl->addWidget(BtnEmailUebernehmen);
        connect(aufklappen, &QAction::triggered, this, [this] { EEmailAdresseInitPopup(); });
        connect(BtnEmailUebernehmen, &QPushButton::clicked, this, [this] { EmailAdresseUebernehmen(); });
        connect(EmailAdressListe, &QListWidget::itemDoubleClicked, this, [this] { EmailAdresseUebernehmen(); });
        EEmailBetreff = edit(f, "Standardbetreff:");
        BtnEmailBetreffVariablen = knopf(f, "Platzhalter einfügen...", "Variablenauswahl");
        connect(BtnEmailBetreffVariablen, &QPushButton::clicked, this, [this] { VariablenauswahlFuerEdit(EEmailBetreff); });
        BtnTestnachricht = knopf(f, "Testnachricht", "Nachricht mit den Einstellungen senden");
        l->addStretch();
        for (QCheckBox *c : {CBDirekt, CBDirektMapi, CBMapi})
            connect(c, &QCheckBox::clicked, this, [this, c] {
                for (QCheckBox *o : {CBDirekt, CBDirektMapi, CBMapi})
                    o->setChecked(o == c);
            });
        connect(LEmailStandard, &QPushButton::clicked, this, [this] { EEmailPort->setText(QStringLiteral("25")); });
        connect(CBEmailAuthent, &QCheckBox::toggled, this, [this] { enablingAnwenden(); });
        connect(BtnTestnachricht, &QPushButton::clicked, this, [this] { BtnTestnachrichtClick(); });
    }
    // ---- 14 telephone, 15 Bluetooth: kept settings of features this system does not have
    {
        auto *l = new QVBoxLayout(seite(14, QStringLiteral("PanelTelefon")));
        QFormLayout *f = gruppe(l, "Telefon mit TAPI");
        hinweisNichtVerfuegbar(f);
        CBTapiVerwenden = check(f, "TAPI verwenden");
        CTapiPort = combo(f, "TAPI Port:", {});
        CBAnrufMelden = check(f, "Anruf melden");
        CBPCTel = check(f, "PC als Telefon");
        CTelefonart = combo(f, "Telefonart:", {QStringLiteral("Tischtelefon"), QStringLiteral("Headset"), QStringLiteral("Lautsprecher")});
        CTelefonstatus = combo(f, "Telefonstatus:", {QStringLiteral("Aus"), QStringLiteral("Mikrofon"), QStringLiteral("Lautsprecher"),
                                                     QStringLiteral("Lautsprecher und Mikro")});
        TBVolume = new QSlider(Qt::Horizontal);
        TBGain = new QSlider(Qt::Horizontal);
        for (QSlider *s : {TBVolume, TBGain}) {
            s->setRange(0, 65535);
            s->setPageStep(5000);
        }
        f->addRow(QStringLiteral("Volume:"), TBVolume);
        f->addRow(QStringLiteral("Gain:"), TBGain);
        ETelLand = edit(f, "Land:");
        ETelOrt = edit(f, "Ort:");
        ETelAmt = edit(f, "Amt:");
        ECallByCall = edit(f, "Call by Call:");
        l->addStretch();
        auto *b = new QVBoxLayout(seite(15, QStringLiteral("PanelBluetooth")));
        f = gruppe(b, "Bluetooth");
        hinweisNichtVerfuegbar(f);
        CBBtVerwenden = check(f, "Bluetooth verwenden");
        b->addStretch();
    }
    // ---- 16 International
    {
        auto *l = new QVBoxLayout(seite(16, QStringLiteral("PanelInternational")));
        QFormLayout *f = gruppe(l, "Bahnanzeige");
        const QRegularExpression grossEins(QStringLiteral("[A-Z]?"));
        EZeichenHeim = zahlEdit(f, "Zeichen für Heim:", 1);
        EZeichenGast = zahlEdit(f, "Zeichen für Gast:", 1);
        EZeichenProbe = edit(f, "Probe:");
        EZeichenHeim->setValidator(new QRegularExpressionValidator(grossEins, EZeichenHeim));
        EZeichenGast->setValidator(new QRegularExpressionValidator(grossEins, EZeichenGast));
        EZeichenProbe->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Z]*")), EZeichenProbe));
        BtnUebersetzen = knopf(f, "Übersetzen");
        l->addStretch();
        auto vorgabe = [](QLineEdit *e, const char *v) {
            connect(e, &QLineEdit::editingFinished, e, [e, v] {
                if (e->text().isEmpty())
                    e->setText(QString::fromLatin1(v));
            });
        };
        vorgabe(EZeichenHeim, "H");
        vorgabe(EZeichenGast, "G");
        vorgabe(EZeichenProbe, "PROBE");
        connect(BtnUebersetzen, &QPushButton::clicked, this, [] {
            if (InternationalFenster && InternationalFenster->FormActivate())
                ModalZeigen(InternationalFenster);
        });
    }
    // ---- 20 Server
    {
        auto *l = new QVBoxLayout(seite(20, QStringLiteral("PanelServer")));
        QFormLayout *f = gruppe(l, "Server");
        CProtokoll = combo(f, "Protokoll:", {QStringLiteral("Local"), QStringLiteral("NetBEUI"), QStringLiteral("SPX"), QStringLiteral("TCP")});
        EServer = edit(f, "Server:");
        f = gruppe(l, "Datenbanken");
        EDatenbankpfad = edit(f, "Datenbankpfad:");
        EDBKonsole = edit(f, "Datenbankkonsole:");
        auto *konsole = knopf(f, "Konsole starten");
        BtnDatenbankErstellen = knopf(f, "Erstellen", "Datenbank erstellen");
        auto *hilfe = knopf(f, "Hilfe", "Hilfe zur Datenbank");
        l->addStretch();
        connect(konsole, &QPushButton::clicked, this, [this] {
            // The configured program itself, no shell in between.
            const QString programm = EDBKonsole->text().trimmed();
            if (!programm.isEmpty() && !QProcess::startDetached(programm, {}, QFileInfo(programm).absolutePath()))
                HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Programm konnte nicht gestartet werden:")), programm);
        });
        connect(hilfe, &QPushButton::clicked, this, [this] {
            const QString datei = QDir(Hilfeordner).filePath(QStringLiteral("Hilfe_Datenbank.rtf"));
            if (!QFileInfo::exists(datei))
                return;
            THilfe h(this);
            h.Einrichten();
            if (RtfDateiLesen(datei, *h.Text->document()).ok)
                ModalZeigen(&h);
        });
        connect(BtnDatenbankErstellen, &QPushButton::clicked, this, [this] { BtnDatenbankErstellenClick(); });
    }
    // ---- 21 Tabellen
    {
        auto *l = new QVBoxLayout(seite(21, QStringLiteral("PanelTabellen")));
        const QStringList listen = TabellenlistenNamen();
        auto *reihe = new QHBoxLayout;
        for (int i = 0; i < 4; ++i) {
            auto *s = new QVBoxLayout;
            s->addWidget(new QLabel(listen[i]));
            CBTabellen[i] = new QListWidget;
            s->addWidget(CBTabellen[i]);
            reihe->addLayout(s);
        }
        for (int g = 0; g < Tabellengruppen().size(); ++g) {
            auto *i = new QListWidgetItem(Tabellengruppen()[g].Text, CBTabellen[Tabellengruppen()[g].Liste - 1]);
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(Qt::Unchecked);
            i->setData(Qt::UserRole, g);
        }
        l->addLayout(reihe);
        auto *k = new QHBoxLayout;
        BtnTabellenErstellen = new QPushButton(QStringLiteral("Erstellen"));
        BtnTabellenErstellen->setToolTip(QStringLiteral("Tabellen erstellen"));
        BtnTabellenLoeschen = new QPushButton(QStringLiteral("Löschen"));
        BtnTabellenLoeschen->setToolTip(QStringLiteral("Tabellen löschen"));
        BtnWurflisteLeeren = new QPushButton(QStringLiteral("Wurfliste leeren"));
        BtnWurflisteLeeren->setToolTip(QStringLiteral("alle Daten der Wurfliste löschen"));
        k->addWidget(BtnTabellenErstellen);
        k->addWidget(BtnTabellenLoeschen);
        k->addWidget(BtnWurflisteLeeren);
        l->addLayout(k);
        connect(BtnTabellenErstellen, &QPushButton::clicked, this, [this] { BtnTabellenErstellenClick(); });
        connect(BtnTabellenLoeschen, &QPushButton::clicked, this, [this] { BtnTabellenLoeschenClick(); });
        connect(BtnWurflisteLeeren, &QPushButton::clicked, this, [this] { BtnWurflisteLeerenClick(); });
    }
    // ---- 30 Sicherheit
    {
        auto *l = new QVBoxLayout(seite(30, QStringLiteral("PanelSicherheit")));
        QFormLayout *f = gruppe(l, "Sicherheit");
        EPasswort = kennwortEdit(f, "Administratorkennwort:");
        EWiederholen = kennwortEdit(f, "wiederholen:");
        EPasswort->setMaxLength(10);
        EWiederholen->setMaxLength(10);
        EFrage = edit(f, "Gedächtnisfrage:", 50);
        EAntwort = kennwortEdit(f, "Antwort:");
        EAntwort->setMaxLength(30);
        BtnKennwortSpeichern = knopf(f, "Kennwort speichern", "Kennwort speichern");
        BtnKennwortLesen = knopf(f, "Kennwort lesen", "Kennwort lesen");
        LKennwort = new QLabel(QStringLiteral("Kennwort"));
        LPassHint = new QLabel(QStringLiteral("Passwörter stimmen nicht überein !"));
        f->addRow(LKennwort);
        f->addRow(LPassHint);
        l->addStretch();
        connect(BtnKennwortSpeichern, &QPushButton::clicked, this, [this] { BtnKennwortSpeichernClick(); });
        connect(BtnKennwortLesen, &QPushButton::clicked, this, [this] { BtnKennwortLesenClick(); });
    }
    // Password fields take any printable character.
    for (QLineEdit *e : {EFtpPasswort, EMySQLPasswort, EEmailKennung, EPasswort, EWiederholen})
        connect(e, &QLineEdit::editingFinished, this, [e] {
            if (!KennwortZeichenZulaessig(e->text())) {
                HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Passwort ist nicht korrekt !")));
                e->clear();
            }
        });
    for (QPushButton *b : findChildren<QPushButton *>())
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
    // Long paths can be read in the hint.
    for (QLineEdit *e : {EDatenbankpfad, EServer, EBriefvorlage, EFaxvorlage, EDatenDir, EExportDir, ETempDir,
                         EFormularDir, EProgramm[0], EProgramm[1], EProgramm[2], EProgramm[3], ELogo})
        connect(e, &QLineEdit::textChanged, e, [e](const QString &t) { e->setToolTip(t); });
}

void TOptionen::keyPressEvent(QKeyEvent *e)
{
    if (FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

// ---- pages and tree ---------------------------------------------------------------------

QTreeWidgetItem *TOptionen::Knoten(int seite) const
{
    QTreeWidgetItemIterator it(TreeView);
    for (; *it; ++it)
        if ((*it)->data(0, RolleSeite).toInt() == seite && seite != 0)
            return *it;
    return nullptr;
}

bool TOptionen::KnotenGesperrt(int seite) const
{
    QTreeWidgetItem *k = Knoten(seite);
    return k && k->data(0, RolleGesperrt).toBool();
}

void TOptionen::SeiteZeigen(int nummer)
{
    if (!m_index.contains(nummer))
        return;
    if (nummer == 30)
        LPassHint->hide();
    m_seite = nummer;
    SeiteMarkieren(nummer);
    Panel->setCurrentIndex(m_index.value(nummer));
}

void TOptionen::SeiteMarkieren(int nummer)
{
    if (QTreeWidgetItem *k = Knoten(nummer))
        TreeView->setCurrentItem(k);
}

void TOptionen::KnotenGewaehlt(QTreeWidgetItem *knoten)
{
    const int s = knoten ? knoten->data(0, RolleSeite).toInt() : 0;
    if (s != 0 && !knoten->data(0, RolleGesperrt).toBool())
        SeiteZeigen(s);
    else
        SeiteMarkieren(m_seite);   // group or locked node: the page shown stays
}

void TOptionen::sperrenSetzen()
{
    const bool admin = AngemeldeterBenutzer.Name.toUpper() == QLatin1String("ADMINISTRATOR");
    const bool slot = AktWettk() != nullptr;
    QTreeWidgetItemIterator it(TreeView);
    for (; *it; ++it) {
        const int s = (*it)->data(0, RolleSeite).toInt();
        if (s == 0)
            continue;
        bool gesperrt = false;
        if (!admin)
            gesperrt = s != m_seite;   // only the page the user was sent to
        if (slot && (s == 4 || s == 5 || s == 6))
            gesperrt = true;
        (*it)->setData(0, RolleGesperrt, gesperrt);
        (*it)->setIcon(0, style()->standardIcon(gesperrt ? QStyle::SP_MessageBoxCritical : QStyle::SP_FileIcon));
        (*it)->setForeground(0, gesperrt ? palette().brush(QPalette::Disabled, QPalette::Text) : palette().text());
    }
}

void TOptionen::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TOptionen::FormActivate()
{
    if (Aktiviert)
        return;
    Aktiviert = true;
    BtnOk->setEnabled(true);
    m_geladen = OptionenWerteLaden();
    WerteSetzen(m_geladen);
    CBInfLoeschen->setChecked(false);
    try {
        WurfvorwahlenLaden();
        if (Werte) {
            Werte->ComboBoxFuellen(QStringLiteral("Gruppe"), CGruppe);
            Werte->ComboBoxFuellen(QStringLiteral("Klasse"), CKlasse);
            Werte->ComboBoxFuellen(QStringLiteral("Probe"), CProbe);
        }
        textWaehlen(CWurfvorwahl, VorwWurf);
        textWaehlen(CGruppe, VorwGruppe);
        textWaehlen(CKlasse, VorwKlasse);
        textWaehlen(CProbe, VorwProbe);
        TabellenstatusAnzeigen();
    } catch (const std::exception &) {
        // the lists stay as they are
    }
    sperrenSetzen();
    LKennwort->hide();
    LZeit->clear();
    LStatus->clear();
    InternetTest->Abbrechen();
    LInternetTestErg->clear();
    LInternetTest->setEnabled(true);
    EZeit->setTime(QTime::currentTime());
    EDatum->setDate(QDate::currentDate());
}

void TOptionen::WurfvorwahlenLaden()
{
    CWurfvorwahl->clear();
    if (Datenbank)
        CWurfvorwahl->addItems(ClubdatenListe(*Datenbank, QStringLiteral("WURFVORW"),
                                              QStringLiteral("SELECT BEZEICHNUNG FROM WURFVORW ORDER BY BEZEICHNUNG")));
}

void TOptionen::WerteSetzen(const TOptionenWerte &w)
{
    EDatenDir->setText(w.DatenDir);
    EExportDir->setText(w.ExportDir);
    ETempDir->setText(w.TempDir);
    EFormularDir->setText(w.FormularDir);
    CBInfLoeschen->setChecked(w.InfLoeschen);
    CBReturnTaste->setChecked(w.ReturnTaste);
    CBInternational->setChecked(w.International);
    EVorgabeLand->setText(w.VorgabeLand);
    EVorgabeBezirk->setText(w.VorgabeBezirk);
    EVorgabeClub->setText(w.VorgabeClub);
    EVorgabeOrt->setText(AktClub.Ort);

    CBVerschiebbar->setChecked(w.Verschiebbar);
    CBHinweise->setChecked(w.Hinweise);
    CBStatusleiste->setChecked(w.Statusleiste);
    CBSchalter->setChecked(w.Schalter);
    CBSchalterUnten->setChecked(w.SchalterUnten);
    CBHintergrund->setChecked(w.Hintergrund);
    CBahnenAnsicht->setCurrentIndex(w.BahnenAnsichtIndex);
    CSpielernamen->setCurrentIndex(w.Spielernamen);
    EStellen->setText(w.Stellen);
    ELogo->setText(w.Logo);

    textWaehlen(CWurfvorwahl, w.VorwWurf);
    textWaehlen(CGruppe, w.VorwGruppe);
    textWaehlen(CKlasse, w.VorwKlasse);
    textWaehlen(CProbe, w.VorwProbe);
    CBPunktespiel->setChecked(w.Punktespiel);
    CBNullwurf->setChecked(w.Nullwurf);
    ESpielerMax->setText(w.SpielerMax);
    EPause->setText(w.Pause);
    EMannschSpieler->setText(w.MannschSpieler);
    CMannschSort->setCurrentIndex(w.MannschSort);
    textWaehlen(EPrinterSpielbericht, w.PrinterSpielbericht);
    textWaehlen(EPrinterBrief, w.PrinterBrief);
    textWaehlen(EPrinterFax, w.PrinterFax);
    m_schachtSpielbericht = w.SchachtSpielbericht;
    m_schachtBrief = w.SchachtBrief;

    CBMannschAnzeige->setChecked(w.MannschAnzeige);
    textWaehlen(CMannschAnzahl, w.MannschAnzahl);
    EMannschStellen->setText(w.MannschStellen);
    CBNamenAnzeige->setChecked(w.NamenAnzeige);
    ENamenStellen->setText(w.NamenStellen);
    CBPunkteanzeige->setChecked(w.Punkteanzeige);
    CBSaPAnzeige->setChecked(w.SaPAnzeige);
    CBSaPEigene->setChecked(w.SaPEigene);
    ESaPStellen->setText(w.SaPStellen);
    CBSaPWand->setChecked(w.SaPWand);
    CBMaPMannsch->setChecked(w.MaPMannsch);
    CBGrossAnzeige->setChecked(w.GrossAnzeige);
    CBMonitorAnzeige->setChecked(w.MonitorAnzeige);
    CBInfoAnzeige->setChecked(w.InfoAnzeige);
    CBSatzergebnis->setChecked(w.Satzanzeige);

    CBahnenAnzahl->setCurrentIndex(w.BahnenAnzahlIndex);
    CBahnsteuerung->setCurrentIndex(w.Steuerung);
    CPcVerbund->setCurrentIndex(w.PcVerbund);
    CPcEinheit->setCurrentIndex(w.PcEinheitIndex);
    textWaehlen(CSektion, w.Sektion);
    m_bahnSektionen = w.BahnSektionen;
    CBahnart->setCurrentIndex(0);
    CBahnartChange();
    CBWurfzeitBahn->setChecked(w.WurfzeitBahn);
    textWaehlen(CWurfzeit, w.Wurfzeit);
    CWurfzeit->setEnabled(w.WurfzeitBahn);
    CBWurfnrBahn->setChecked(w.WurfnrBahn);
    CBWurffehlerBahnw->setChecked(w.WurffehlerBahnw);
    CBAutomBahnw->setChecked(w.AutomBahnw);
    EAutomBahnw->setText(w.AutomBahnwZeit);
    ETimeoutSpielende->setText(w.TimeoutSpielende);
    CBAutotext->setChecked(w.Autotext);
    CBWurfSichern->setChecked(w.WurfSichern);

    CCanBusKarte->setCurrentIndex(w.CanBusKarte);
    CCanBusEinheit->setEditText(w.CanBusEinheit);
    CCanBusTakt->setCurrentIndex(w.CanBusTakt);
    CanZustand.BTR0 = w.Btr0;
    CanZustand.BTR1 = w.Btr1;
    LStateKarte->setText((Dienste ? *Dienste : StandardOptionenDienste()).CanGestartet() ? CanZustand.BoardName : QString());
    LCanBusState->setText(CanZustand.StatusText);
    ECanSendetimer->setText(w.Sendetimer);
    ECanEmpfangstimer->setText(w.Empfangstimer);
    CCanSendeart->setCurrentIndex(w.Sendeart);
    CBCanTestmodus->setChecked(w.Testmodus);
    CBTcpVerwenden->setChecked(w.TcpVerwenden);
    m_tcpBahnen = w.TcpBahnen;
    CBahn->setCurrentIndex(0);
    CBahnChange();

    CBDruckerstatus->setChecked(w.DrStatus);
    CBDrEinschalten->setChecked(w.DrEinschalten);
    CBDrOn->setChecked(w.DrOn);
    bool imEinsatz = WinDrucker;
    for (const TDruckerDef &d : DruckerDaten)
        imEinsatz = imEinsatz || d.Schnittstelle > 0;
    CBDrWurfblatt->setChecked(imEinsatz && w.DrWurfblatt);
    CBDrZweiBahnen->setChecked(imEinsatz && w.DrZweiBahnen);
    CBDrZentral->setChecked(imEinsatz && w.DrZentral && !w.DrZweiBahnen);
    CBDrSparmodus->setChecked(imEinsatz && w.DrSparmodus);
    CBDrKopf->setChecked(imEinsatz && w.DrKopf);
    CBDrFuss->setChecked(imEinsatz && w.DrFuss);
    CBDrWurfblatt->setProperty("imEinsatz", imEinsatz);
    CBDrBahndrucker->setChecked(w.DrBahndrucker);
    CBDrGrafik->setChecked(w.DrGrafik);
    textWaehlen(CKopien, w.Kopien);
    MemoDrucktext->setPlainText(w.Drucktext1 + QLatin1Char('\n') + w.Drucktext2);

    CChipkarte->setCurrentIndex(w.Chipkarte);
    CChipkartePort->setCurrentIndex(w.ChipkartePort);
    CIButton->setCurrentIndex(w.IButton);
    CIButtonPort->setCurrentIndex(w.IButtonPort);
    CBSoundAktiv->setChecked(w.SoundAktiv);
    CBClickSoundAktiv->setChecked(w.ClickSoundAktiv);
    CBTastSoundAktiv->setChecked(w.TastSoundAktiv);
    m_sounddateien = w.Sounddateien;
    {
        const QSignalBlocker sperre(CBSound);
        for (int i = 0; i < 7; ++i)
            CBSound->item(i)->setCheckState(m_sounddateien[static_cast<std::size_t>(i)].isEmpty() ? Qt::Unchecked : Qt::Checked);
    }
    CBSound->setCurrentRow(0);
    CBSoundClick();
    CBTouch->setChecked(w.Touch);
    CBDoppelclick->setChecked(w.Doppelclick);
    TBDoppelclickSpeed->setValue(w.DoppelclickSpeed);

    for (int i = 0; i < 4; ++i) {
        EProgramm[i]->setText(w.Programm[i + 1]);
        EProgrammName[i]->setText(w.ProgrammName[i + 1]);
    }

    CTextFormular->setCurrentIndex(w.Wordapp ? 0 : 1);
    EBriefvorlage->setText(w.Briefvorlage);
    EFaxvorlage->setText(w.Faxvorlage);
    EFax->setText(w.FaxAn);
    EFormulargruppeMannsch->setText(w.FormulargruppeMannsch);
    textWaehlen(CFormularartMannsch, w.FormularartMannsch);
    EFormulargruppeEinzel->setText(w.FormulargruppeEinzel);
    textWaehlen(CFormularartEinzel, w.FormularartEinzel);
    EExportdatei->setText(w.Exportdatei);

    CBInternetVorhanden->setChecked(w.InternetVorhanden);
    EFtpHost->setText(w.FtpHost);
    EFtpPort->setText(w.FtpPort);
    EFtpKennung->setText(w.FtpBenutzer);
    EFtpPasswort->setText(w.FtpPasswort);
    EFtpPfad->setText(w.FtpPfad);
    EMySQLHost->setText(w.MySQLHost);
    EMySQLDatenbank->setText(w.MySQLDatenbank);
    EMySQLBenutzer->setText(w.MySQLBenutzer);
    EMySQLPasswort->setText(w.MySQLPasswort);

    ETimeHost->setText(w.TimeHost);
    ETimePort->setText(w.TimePort);
    CBAktStart->setChecked(w.AktStart);
    CBZeitUpdate->setChecked(w.ZeitUpdate);
    EZeitUpdate->setText(w.ZeitUpdateInterv);

    CBDirekt->setChecked(w.EmailStandard == 0);
    CBDirektMapi->setChecked(w.EmailStandard == 1);
    CBMapi->setChecked(w.EmailStandard == 2);
    CBEmailSave->setChecked(w.EmailSave);
    EEmailHost->setText(w.EmailHost);
    EEmailPort->setText(w.EmailPort);
    CBEmailAuthent->setChecked(w.EmailAuthent);
    CBEmailSSLVerschl->setChecked(w.EmailSSL);
    EEmailKontoname->setText(w.EmailKontoname);
    EEmailKennung->setText(w.EmailKennung);
    EEmailVon->setText(w.EmailVon);
    EEmailAbsender->setText(w.EmailAbsender);
    EEmailAn->setText(w.EmailAn);
    EEmailBetreff->setText(w.EmailBetreff);

    CBTapiVerwenden->setChecked(w.TapiVerwenden);
    CTapiPort->clear();
    CTapiPort->addItem(QString::number(w.TapiPort));
    CBAnrufMelden->setChecked(w.AnrufMelden);
    CBPCTel->setChecked(w.PCTel);
    CTelefonart->setCurrentIndex(w.Telefonart);
    CTelefonstatus->setCurrentIndex(w.Telefonstatus);
    TBVolume->setValue(w.PhoneVolume);
    TBGain->setValue(w.PhoneGain);
    ETelLand->setText(w.TelLand);
    ETelOrt->setText(w.TelOrt);
    ETelAmt->setText(w.TelAmt);
    ECallByCall->setText(w.CallByCall);
    for (QWidget *x : std::initializer_list<QWidget *>{CBTapiVerwenden, CTapiPort, CBAnrufMelden, CBPCTel, CTelefonart,
                                                       CTelefonstatus, TBVolume, TBGain, CBBtVerwenden})
        x->setEnabled(false);
    CBBtVerwenden->setChecked(w.BtVerwenden);

    EZeichenHeim->setText(w.ZeichenHeim.left(1));
    EZeichenGast->setText(w.ZeichenGast.left(1));
    EZeichenProbe->setText(w.ZeichenProbe);

    textWaehlen(CProtokoll, w.Protokoll);
    EServer->setText(w.Server);
    EDatenbankpfad->setText(w.Datenbankpfad);
    EDBKonsole->setText(w.DBKonsole);
    enablingAnwenden();
}

TOptionenWerte TOptionen::WerteLesen() const
{
    TOptionenWerte w;
    w.DatenDir = EDatenDir->text();
    w.ExportDir = EExportDir->text();
    w.TempDir = ETempDir->text();
    w.FormularDir = EFormularDir->text();
    w.InfLoeschen = CBInfLoeschen->isChecked();
    w.ReturnTaste = CBReturnTaste->isChecked();
    w.International = CBInternational->isChecked();
    w.VorgabeLand = EVorgabeLand->text();
    w.VorgabeBezirk = EVorgabeBezirk->text();
    w.VorgabeClub = EVorgabeClub->text();

    w.Verschiebbar = CBVerschiebbar->isChecked();
    w.Hinweise = CBHinweise->isChecked();
    w.Statusleiste = CBStatusleiste->isChecked();
    w.Schalter = CBSchalter->isChecked();
    w.SchalterUnten = CBSchalterUnten->isChecked();
    w.Hintergrund = CBHintergrund->isChecked();
    w.BahnenAnsichtIndex = CBahnenAnsicht->currentIndex();
    w.Spielernamen = CSpielernamen->currentIndex();
    w.Stellen = EStellen->text();
    w.Logo = ELogo->text();

    w.VorwWurf = CWurfvorwahl->currentText();
    w.VorwGruppe = CGruppe->currentText();
    w.VorwKlasse = CKlasse->currentText();
    w.VorwProbe = CProbe->currentText();
    w.Punktespiel = CBPunktespiel->isChecked();
    w.Nullwurf = CBNullwurf->isChecked();
    w.SpielerMax = ESpielerMax->text();
    w.Pause = EPause->text();
    w.MannschSpieler = EMannschSpieler->text();
    w.MannschSort = CMannschSort->currentIndex();
    w.PrinterSpielbericht = EPrinterSpielbericht->currentText().left(20);
    w.PrinterBrief = EPrinterBrief->currentText().left(20);
    w.PrinterFax = EPrinterFax->currentText().left(20);
    w.SchachtSpielbericht = m_schachtSpielbericht;
    w.SchachtBrief = m_schachtBrief;

    w.MannschAnzeige = CBMannschAnzeige->isChecked();
    w.MannschAnzahl = CMannschAnzahl->currentText();
    w.MannschStellen = EMannschStellen->text();
    w.NamenAnzeige = CBNamenAnzeige->isChecked();
    w.NamenStellen = ENamenStellen->text();
    w.Punkteanzeige = CBPunkteanzeige->isChecked();
    w.SaPAnzeige = CBSaPAnzeige->isChecked();
    w.SaPEigene = CBSaPEigene->isChecked();
    w.SaPStellen = ESaPStellen->text();
    w.SaPWand = CBSaPWand->isChecked();
    w.MaPMannsch = CBMaPMannsch->isChecked();
    w.GrossAnzeige = CBGrossAnzeige->isChecked();
    w.MonitorAnzeige = CBMonitorAnzeige->isChecked();
    w.InfoAnzeige = CBInfoAnzeige->isChecked();
    w.Satzanzeige = CBSatzergebnis->isChecked();

    w.BahnenAnzahlIndex = CBahnenAnzahl->currentIndex();
    w.Steuerung = CBahnsteuerung->currentIndex();
    w.PcVerbund = CPcVerbund->currentIndex();
    w.PcEinheitIndex = CPcEinheit->currentIndex();
    w.Sektion = CSektion->currentText();
    w.BahnSektionen = m_bahnSektionen;
    w.WurfzeitBahn = CBWurfzeitBahn->isChecked();
    w.Wurfzeit = CWurfzeit->currentText();
    w.WurfnrBahn = CBWurfnrBahn->isChecked();
    w.WurffehlerBahnw = CBWurffehlerBahnw->isChecked();
    w.AutomBahnw = CBAutomBahnw->isChecked();
    w.AutomBahnwZeit = EAutomBahnw->text();
    w.TimeoutSpielende = ETimeoutSpielende->text();
    w.Autotext = CBAutotext->isChecked();
    w.WurfSichern = CBWurfSichern->isChecked();

    w.CanBusKarte = CCanBusKarte->currentIndex();
    w.CanBusEinheit = CCanBusEinheit->currentText();
    w.CanBusTakt = CCanBusTakt->currentIndex();
    w.Btr0 = CanZustand.BTR0;
    w.Btr1 = CanZustand.BTR1;
    w.Sendetimer = ECanSendetimer->text();
    w.Empfangstimer = ECanEmpfangstimer->text();
    w.Sendeart = CCanSendeart->currentIndex();
    w.Testmodus = CBCanTestmodus->isChecked();
    w.TcpVerwenden = CBTcpVerwenden->isChecked();
    w.TcpBahnen = m_tcpBahnen;

    w.DrStatus = CBDruckerstatus->isChecked();
    w.DrEinschalten = CBDrEinschalten->isChecked();
    w.DrOn = CBDrOn->isChecked();
    w.DrWurfblatt = CBDrWurfblatt->isChecked();
    w.DrZweiBahnen = CBDrZweiBahnen->isChecked();
    w.DrZentral = CBDrZentral->isChecked();
    w.DrSparmodus = CBDrSparmodus->isChecked();
    w.DrKopf = CBDrKopf->isChecked();
    w.DrFuss = CBDrFuss->isChecked();
    w.DrBahndrucker = CBDrBahndrucker->isChecked();
    w.DrGrafik = CBDrGrafik->isChecked();
    w.Kopien = CKopien->currentText();
    const QStringList zeilen = MemoDrucktext->toPlainText().split(QLatin1Char('\n'));
    w.Drucktext1 = zeilen.value(0);
    w.Drucktext2 = zeilen.value(1);

    w.Chipkarte = CChipkarte->currentIndex();
    w.ChipkartePort = CChipkartePort->currentIndex();
    w.IButton = CIButton->currentIndex();
    w.IButtonPort = CIButtonPort->currentIndex();
    w.SoundAktiv = CBSoundAktiv->isChecked();
    w.ClickSoundAktiv = CBClickSoundAktiv->isChecked();
    w.TastSoundAktiv = CBTastSoundAktiv->isChecked();
    w.Sounddateien = m_sounddateien;
    w.Touch = CBTouch->isChecked();
    w.Doppelclick = CBDoppelclick->isChecked();
    w.DoppelclickSpeed = TBDoppelclickSpeed->value();

    for (int i = 0; i < 4; ++i) {
        w.Programm[i + 1] = EProgramm[i]->text();
        w.ProgrammName[i + 1] = EProgrammName[i]->text();
    }

    w.Wordapp = CTextFormular->currentIndex() == 0;
    w.Briefvorlage = EBriefvorlage->text();
    w.Faxvorlage = EFaxvorlage->text();
    w.FaxAn = EFax->text();
    w.FormulargruppeMannsch = EFormulargruppeMannsch->text();
    w.FormularartMannsch = CFormularartMannsch->currentText();
    w.FormulargruppeEinzel = EFormulargruppeEinzel->text();
    w.FormularartEinzel = CFormularartEinzel->currentText();
    w.Exportdatei = EExportdatei->text();

    w.InternetVorhanden = CBInternetVorhanden->isChecked();
    w.FtpHost = EFtpHost->text();
    w.FtpPort = EFtpPort->text();
    w.FtpBenutzer = EFtpKennung->text();
    w.FtpPasswort = EFtpPasswort->text();
    w.FtpPfad = EFtpPfad->text();
    w.MySQLHost = EMySQLHost->text();
    w.MySQLDatenbank = EMySQLDatenbank->text();
    w.MySQLBenutzer = EMySQLBenutzer->text();
    w.MySQLPasswort = EMySQLPasswort->text();

    w.TimeHost = ETimeHost->text();
    w.TimePort = ETimePort->text();
    w.AktStart = CBAktStart->isChecked();
    w.ZeitUpdate = CBZeitUpdate->isChecked();
    w.ZeitUpdateInterv = EZeitUpdate->text();

    w.EmailStandard = CBDirekt->isChecked() ? 0 : CBDirektMapi->isChecked() ? 1 : CBMapi->isChecked() ? 2 : -1;
    w.EmailSave = CBEmailSave->isChecked();
    w.EmailHost = EEmailHost->text();
    w.EmailPort = EEmailPort->text();
    w.EmailAuthent = CBEmailAuthent->isChecked();
    w.EmailSSL = CBEmailSSLVerschl->isChecked();
    w.EmailKontoname = EEmailKontoname->text();
    w.EmailKennung = EEmailKennung->text();
    w.EmailVon = EEmailVon->text();
    w.EmailAbsender = EEmailAbsender->text();
    w.EmailAn = EEmailAn->text();
    w.EmailBetreff = EEmailBetreff->text();

    // The telephone and Bluetooth settings are kept as loaded.
    w.TapiVerwenden = m_geladen.TapiVerwenden;
    w.TapiPort = m_geladen.TapiPort;
    w.AnrufMelden = m_geladen.AnrufMelden;
    w.PCTel = m_geladen.PCTel;
    w.Telefonart = m_geladen.Telefonart;
    w.Telefonstatus = m_geladen.Telefonstatus;
    w.PhoneVolume = m_geladen.PhoneVolume;
    w.PhoneGain = m_geladen.PhoneGain;
    w.TelLand = ETelLand->text();
    w.TelOrt = ETelOrt->text();
    w.TelAmt = ETelAmt->text();
    w.CallByCall = ECallByCall->text();
    w.BtVerwenden = m_geladen.BtVerwenden;

    w.ZeichenHeim = EZeichenHeim->text();
    w.ZeichenGast = EZeichenGast->text();
    w.ZeichenProbe = EZeichenProbe->text();

    w.Protokoll = CProtokoll->currentText();
    w.Server = EServer->text();
    w.Datenbankpfad = EDatenbankpfad->text();
    w.DBKonsole = EDBKonsole->text();
    return w;
}

void TOptionen::enablingAnwenden()
{
    CMannschAnzahl->setEnabled(CBMannschAnzeige->isChecked());
    EMannschStellen->setEnabled(CBMannschAnzeige->isChecked());
    ENamenStellen->setEnabled(CBNamenAnzeige->isChecked());
    CBSaPAnzeige->setEnabled(CBPunkteanzeige->isChecked());
    CBMaPMannsch->setEnabled(CBPunkteanzeige->isChecked());
    CBSaPEigene->setEnabled(CBSaPAnzeige->isChecked());
    CBSaPWand->setEnabled(CBSaPAnzeige->isChecked());
    ESaPStellen->setEnabled(CBSaPEigene->isChecked());

    CPcEinheit->setEnabled(CPcVerbund->currentIndex() > 0);
    const bool gemischt = CSektion->currentText() == QLatin1String("Gemischt");
    CBahnart->setEnabled(gemischt);
    CBahnsektion->setEnabled(gemischt);
    EAutomBahnw->setEnabled(CBAutomBahnw->isChecked());

    const bool karte = CCanBusKarte->currentIndex() != 0;
    for (QWidget *x : std::initializer_list<QWidget *>{CCanBusEinheit, CCanBusTakt, BtnSuchen, BtnTiming, ECanSendetimer,
                                                       ECanEmpfangstimer, CCanSendeart})
        x->setEnabled(karte);
    for (QWidget *x : std::initializer_list<QWidget *>{CBahn, EAdresse, EPort})
        x->setEnabled(CBTcpVerwenden->isChecked());

    CBDrOn->setEnabled(CBDrEinschalten->isChecked());
    const bool imEinsatz = CBDrWurfblatt->property("imEinsatz").toBool();
    CBDrWurfblatt->setEnabled(imEinsatz);
    const bool wurfblatt = imEinsatz && CBDrWurfblatt->isChecked();
    for (QCheckBox *c : {CBDrZweiBahnen, CBDrZentral, CBDrKopf, CBDrFuss})
        c->setEnabled(wurfblatt);
    CBDrSparmodus->setEnabled(wurfblatt && CBDrZentral->isChecked());

    CChipkartePort->setEnabled(CChipkarte->currentIndex() > 0);
    CIButtonPort->setEnabled(CIButton->currentIndex() > 0);
    EEmailKontoname->setEnabled(CBEmailAuthent->isChecked());
    EEmailKennung->setEnabled(CBEmailAuthent->isChecked());
    CBGrossAnzeige->setEnabled(CBGrossAnzeige->isChecked() || QGuiApplication::screens().size() > 1);
}

// ---- handlers ----------------------------------------------------------------------------

void TOptionen::ESpaltenResetClick()
{
    const QStringList schluessel = SpaltenResetSchluessel(CSpaltenReset->currentText());
    if (schluessel.isEmpty())
        return;
    IniFile ini(Einstellungsdatei);
    for (const QString &k : schluessel)
        ini.deleteKey(QStringLiteral("Anpassen"), k);
    if (!ini.save())
        HinweisZeigen(QStringLiteral("Die Einstellungsdatei konnte nicht gespeichert werden:"), Einstellungsdatei);
}

void TOptionen::druckerWaehlen(QComboBox *ziel, int *schacht)
{
    QPrinter drucker;
    if (!ziel->currentText().isEmpty())
        drucker.setPrinterName(ziel->currentText());
    if (schacht)
        drucker.setPaperSource(static_cast<QPrinter::PaperSource>(*schacht));
    QPrintDialog d(&drucker, this);
    if (ModalZeigen(&d) != QDialog::Accepted)
        return;
    textWaehlen(ziel, drucker.printerName());
    if (schacht)
        *schacht = static_cast<int>(drucker.paperSource());
}

void TOptionen::CPcVerbundChange()
{
    if (CPcVerbund->currentIndex() <= 0)
        CPcEinheit->setCurrentIndex(0);
    enablingAnwenden();
}

void TOptionen::CSektionChange()
{
    const QString s = CSektion->currentText();
    if (s != QLatin1String("Gemischt"))
        m_bahnSektionen.fill(s);
    enablingAnwenden();
    CBahnart->setCurrentIndex(0);
    CBahnartChange();
}

void TOptionen::CBahnartChange()
{
    const int bahn = CBahnart->currentIndex() + 1;
    if (Array1<QString, 16>::valid(bahn))
        CBahnsektion->setCurrentIndex(CBahnsektion->findText(m_bahnSektionen[bahn]));
}

void TOptionen::CBahnsektionChange()
{
    const int bahn = CBahnart->currentIndex() + 1;
    if (Array1<QString, 16>::valid(bahn))
        m_bahnSektionen[bahn] = CBahnsektion->currentText();
}

void TOptionen::CCanBusKarteChange()
{
    if (CCanBusKarte->currentIndex() == 0)
        LCanBusState->clear();
    enablingAnwenden();
}

void TOptionen::CCanBusTaktChange()
{
    CanRateTiming(CCanBusTakt->currentIndex(), CanZustand.BTR0, CanZustand.BTR1);
}

void TOptionen::BtnSuchenClick()
{
    if (CanZustand.BTR0 == 0 && CanZustand.BTR1 == 0)
        CanRateTiming(CCanBusTakt->currentIndex(), CanZustand.BTR0, CanZustand.BTR1);
    CanZustand.AdapterInBetrieb = CCanBusKarte->currentIndex();
    IOptionenDienste &d = Dienste ? *Dienste : StandardOptionenDienste();
    if (CanZustand.AdapterInBetrieb == 0) {
        d.CanAktivSetzen(false);
        return;
    }
    const int vorher = CanZustand.CanBusKarte;
    CanZustand.CanBusKarte = CanZustand.AdapterInBetrieb;
    d.CanAdapterStarten();
    CanZustand.CanBusKarte = vorher;
    LStateKarte->setText(CanZustand.BoardName);
    LCanBusState->setText(CanZustand.StatusText);
}

void TOptionen::BtnTimingClick()
{
    TCanTiming d(QApplication::activeWindow());
    d.Btr0 = CanZustand.BTR0;
    d.Btr1 = CanZustand.BTR1;
    if (ModalZeigen(&d) == QDialog::Accepted) {
        CanZustand.BTR0 = d.Btr0;
        CanZustand.BTR1 = d.Btr1;
    }
}

void TOptionen::CBahnChange()
{
    const int bahn = CBahn->currentIndex() + 1;
    if (!Array1<TTcp, 16>::valid(bahn))
        return;
    m_tcpBahn = bahn;
    EAdresse->setText(m_tcpBahnen[bahn].Adresse);
    EPort->setText(QString::number(m_tcpBahnen[bahn].Port));
}

void TOptionen::CBSoundClick()
{
    const int i = CBSound->currentRow();
    if (i < 0 || i > 6)
        return;
    const QSignalBlocker sperre(ESounddatei);
    if (CBSound->item(i)->checkState() == Qt::Checked) {
        ESounddatei->setText(m_sounddateien[static_cast<std::size_t>(i)]);
    } else {
        ESounddatei->clear();
        m_sounddateien[static_cast<std::size_t>(i)].clear();   // un-ticking empties its file
    }
}

void TOptionen::ESounddateiChange()
{
    const int i = CBSound->currentRow();
    if (i >= 0 && i <= 6)
        m_sounddateien[static_cast<std::size_t>(i)] = ESounddatei->text();
}

void TOptionen::EVorlageBearbeitenClick(QLineEdit *feld)
{
    VorlageBearbeiten(feld, CTextFormular->currentIndex() == 0, false);
}

void TOptionen::EFormularMannschButtonClick()
{
    FormularGestalten(EFormulargruppeMannsch->text(), CFormularartMannsch->currentText(), this);
}

void TOptionen::EFormularEinzelButtonClick()
{
    FormularGestalten(EFormulargruppeEinzel->text(), CFormularartEinzel->currentText(), this);
}

void TOptionen::CTextFormularChange()
{
    const bool word = CTextFormular->currentIndex() == 0;
    for (QLineEdit *e : {EBriefvorlage, EFaxvorlage})
        if (!VorlageBehalten(e->text(), word))
            e->clear();
}

void TOptionen::BtnTimeClick()
{
    BtnTime->setEnabled(false);
    bool ok = false;
    const int port = ETimePort->text().trimmed().toInt(&ok);
    if (!ok) {
        HinweisZeigen(QStringLiteral("Der Port des Timeservers muss eine Zahl von 0 bis 65535 sein !"));
    } else {
        TimeHost = ETimeHost->text();
        TimePort = port;
        ZeitAbgleichen(TimeHost, TimePort);
        LStatus->clear();
        LZeit->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        ZeitUpdateValue = static_cast<double>(QDateTime(QDate(1899, 12, 30), QTime(0, 0)).msecsTo(QDateTime::currentDateTime())) / 86400000.0;
    }
    BtnTime->setEnabled(true);
    EZeit->setTime(QTime::currentTime());
}

void TOptionen::BtnZeitEinstellenClick()
{
    SystemzeitSetzen(QDateTime(QDate::currentDate(), EZeit->time()));
}

void TOptionen::BtnTestnachrichtClick()
{
    QString fehler;
    if (!TestnachrichtSenden(WerteLesen(), QString(), fehler))
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Testnachricht wurde nicht gesendet:")), fehler);
}

void TOptionen::LInternetTestClick()
{
    const QString kunde = InfoStatus->Status().Kunde;
    LInternetTestErg->clear();
    LInternetTest->setEnabled(false);
    InternetTest->Starten(Updateserver, kunde);
}

void TOptionen::EEmailAdresseInitPopup()
{
    EmailAdressListe->clear();
    if (Datenbank)
        EmailAdressListe->addItems(MailadressenNamen(*Datenbank));
    const QList<QListWidgetItem *> treffer = EmailAdressListe->findItems(EEmailAn->text(), Qt::MatchExactly);
    EmailAdressListe->setCurrentRow(treffer.isEmpty() ? 0 : EmailAdressListe->row(treffer.first()));
    BtnEmailUebernehmen->setEnabled(EmailAdressListe->count() > 0);
    EmailAdressPopup->resize(qMax(EEmailAn->width(), 200), 220);
    EmailAdressPopup->move(EEmailAn->mapToGlobal(QPoint(0, EEmailAn->height())));
    EmailAdressPopup->show();
}

void TOptionen::EFaxInitPopup()
{
    FaxAdresseAufklappen(EFax);
}

void TOptionen::EmailAdresseUebernehmen()
{
    if (QListWidgetItem *i = EmailAdressListe->currentItem())
        EEmailAn->setText(i->text());
    EmailAdressPopup->hide();
}

void TOptionen::TabellenstatusAnzeigen()
{
    if (!Datenbank)
        return;
    for (TVerbindung *v : {&Datenbank->DBClub, &Datenbank->DBClubdaten})
        if (!v->Verbunden()) {
            try {
                v->Verbinden(Datenbank->Einstellungen().Benutzer, Datenbank->Einstellungen().Kennwort);
            } catch (const std::exception &) {
                // not connected: its lists stay without state
            }
        }
    for (QListWidget *liste : CBTabellen)
        for (int i = 0; i < liste->count(); ++i) {
            QListWidgetItem *item = liste->item(i);
            const TTabellengruppe &g = Tabellengruppen()[item->data(Qt::UserRole).toInt()];
            item->setText(g.Text + QStringLiteral(" (") + GruppenStatusText(GruppenStatus(*Datenbank, g)) + QLatin1Char(')'));
        }
}

QList<int> TOptionen::GewaehlteGruppen() const
{
    QList<int> g;
    for (QListWidget *liste : CBTabellen)
        for (int i = 0; i < liste->count(); ++i)
            if (liste->item(i)->checkState() == Qt::Checked)
                g << liste->item(i)->data(Qt::UserRole).toInt();
    return g;
}

void TOptionen::BtnTabellenErstellenClick()
{
    if (!Datenbank)
        return;
    TabellenErstellen(*Datenbank, GewaehlteGruppen());
    TabellenstatusAnzeigen();
}

void TOptionen::BtnTabellenLoeschenClick()
{
    if (!Datenbank)
        return;
    TabellenLoeschen(*Datenbank, GewaehlteGruppen());
    TabellenstatusAnzeigen();
}

void TOptionen::BtnWurflisteLeerenClick()
{
    if (Datenbank)
        WurflisteLeerenFragen(*Datenbank);
}

void TOptionen::BtnDatenbankErstellenClick()
{
    if (Datenbank)
        DatenbankErstellen(*Datenbank, CProtokoll->currentText(), EServer->text(), EDatenbankpfad->text());
}

void TOptionen::BtnKennwortSpeichernClick()
{
    const QString fehler = AdminKennwortPruefen(EPasswort->text(), EWiederholen->text(), EFrage->text(), EAntwort->text());
    if (!fehler.isEmpty()) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), fehler));
        return;
    }
    AdminKennwortSpeichern(EPasswort->text(), EFrage->text(), EAntwort->text(), ServerKennwortAendern);
}

void TOptionen::BtnKennwortLesenClick()
{
    LKennwort->hide();
    QString frage;
    const bool richtig = SicherheitsantwortPruefen(EAntwort->text(), frage);
    EFrage->setText(frage);
    LKennwort->setVisible(richtig);
}

void TOptionen::BtnOkClick()
{
    const TOptionenWerte w = WerteLesen();
    const QList<TZahlFehler> fehler = OptionsCommit::Pruefen(w);
    if (!fehler.isEmpty())
        SeiteZeigen(fehler.first().Seite);
    BtnOk->setEnabled(false);
    OptionsCommit commit(Dienste ? *Dienste : StandardOptionenDienste());
    const bool zahlenGut = fehler.isEmpty();
    const bool ok = commit.Ausfuehren(w, m_geladen);
    if (!zahlenGut) {
        BtnOk->setEnabled(true);   // nothing applied: the dialog stays open
        return;
    }
    Q_UNUSED(ok);
    done(mrOk);
}

void TOptionen::done(int r)
{
    InternetTest->Abbrechen();
    LInternetTest->setEnabled(true);
    EmailAdressPopup->hide();
    QDialog::done(r);
    IOptionenDienste &d = Dienste ? *Dienste : StandardOptionenDienste();
    if (!d.BahnbetriebLaeuft())
        d.BahnbetriebStarten();
    Aktiviert = false;
}

// ---- opening -----------------------------------------------------------------------------

bool OptionenOeffnen(int seite)
{
    const bool admin = AngemeldeterBenutzer.Name.toUpper() == QLatin1String("ADMINISTRATOR");
    if (!admin && seite != 11 && seite != 12) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"),
                                     QStringLiteral("Die Programmoptionen kann nur der Administrator ändern !")));
        return false;
    }
    return OptionenDialogZeigen(seite);
}

void OptionenDialogeRegistrieren()
{
    DialogFabrikRegistrieren(
        TDialogArt::Optionen, [] { return new TOptionen; },
        [](QDialog *d, int seite) {
            if (auto *o = dynamic_cast<TOptionen *>(d))
                o->SeiteZeigen(seite);
        });
    DialogFabrikRegistrieren(TDialogArt::FtpConfig, [] { return new TFtpConfig; });
    BefehlRegistrieren(Befehl::MOptionen, [] { OptionenOeffnen(1); });
    DialogFabrikRegistrieren(TDialogArt::Adressoptionen, [] { return new TAdressoptionen; });
}
