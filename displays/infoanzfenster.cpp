#include "displays/infoanzfenster.h"

#include "displays/anzeigefeld.h"
#include "displays/fensterhilfe.h"
#include "displays/infoanzeige.h"
#include "displays/laufschriftseite.h"
#include "displays/layouttafel.h"
#include "displays/monitoradresse.h"
#include "displays/monitoradressfenster.h"
#include "displays/werbeseiten.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char *const schriftTexte[] = {"Header:", "Spaltennamen:", "Spielernamen:", "Ergebnisse:", "Total:"};

} // namespace

TInfoanzFenster::TInfoanzFenster(QWidget *parent)
    : TAnzeigeSeitenDialog(parent, QStringLiteral("Infoanzeige"),
                           {QStringLiteral("Steuerung"), QStringLiteral("Werbung"), QStringLiteral("Text"),
                            QStringLiteral("Bild"), QStringLiteral("Laufschrift"), QStringLiteral("Layout Mannschaft"),
                            QStringLiteral("Layout Einzeltabelle")})
{
    // page 1
    auto *s1 = new QWidget(this);
    auto *l1 = new QVBoxLayout(s1);
    GAnzeige = new QGroupBox(QStringLiteral("Anzeige"), s1);
    auto *ga = new QGridLayout(GAnzeige);
    ga->addWidget(new QLabel(QStringLiteral("Display:"), GAnzeige), 0, 0);
    auto *felder = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        Displayfeld[static_cast<std::size_t>(i)] = AnzeigeKnopf(GAnzeige, QString::number(i + 1));
        Displayfeld[static_cast<std::size_t>(i)]->setFixedSize(36, 28);
        felder->addWidget(Displayfeld[static_cast<std::size_t>(i)]);
        connect(Displayfeld[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { DisplayKlick(i + 1); });
    }
    BtnInfoanzeige = AnzeigeKnopf(GAnzeige, QStringLiteral("Infoanzeige"), QStringLiteral("Einstellungen"));
    felder->addWidget(BtnInfoanzeige);
    felder->addStretch();
    ga->addLayout(felder, 0, 1, 1, 3);
    CBDisplaystatus = new QCheckBox(QStringLiteral("Displaystatus anzeigen"), GAnzeige);
    ga->addWidget(CBDisplaystatus, 1, 0, 1, 4);
    CBWechsel = new QCheckBox(QStringLiteral("Spiele wechseln automatisch"), GAnzeige);
    TBWechsel = WechselSpur(GAnzeige, 5000);
    ga->addWidget(CBWechsel, 2, 0);
    auto pfeile = [this](QWidget *eltern, QGridLayout *l, int zeile, int index, QSlider *bar) {
        Pfeile[static_cast<std::size_t>(index)] = AnzeigeWerkzeug(eltern, QStringLiteral("◀"), QString());
        Pfeile[static_cast<std::size_t>(index + 1)] = AnzeigeWerkzeug(eltern, QStringLiteral("▶"), QString());
        l->addWidget(Pfeile[static_cast<std::size_t>(index)], zeile, 1);
        l->addWidget(Pfeile[static_cast<std::size_t>(index + 1)], zeile, 3);
        connect(Pfeile[static_cast<std::size_t>(index)], &QToolButton::clicked, bar,
                [bar] { bar->setValue(bar->value() - 5000); });
        connect(Pfeile[static_cast<std::size_t>(index + 1)], &QToolButton::clicked, bar,
                [bar] { bar->setValue(bar->value() + 5000); });
    };
    ga->addWidget(TBWechsel, 2, 2);
    pfeile(GAnzeige, ga, 2, 0, TBWechsel);
    l1->addWidget(GAnzeige);

    GMannschaft = new QGroupBox(QStringLiteral("Mannschaftsspiel"), s1);
    auto *gm = new QGridLayout(GMannschaft);
    CBTafelWechsel = new QCheckBox(QStringLiteral("Wechsel Satztafel und Ergebnistafel"), GMannschaft);
    TBTafel = WechselSpur(GMannschaft, 5000);
    gm->addWidget(CBTafelWechsel, 0, 0);
    gm->addWidget(TBTafel, 0, 2);
    l1->addWidget(GMannschaft);

    GEinzel = new QGroupBox(QStringLiteral("Einzelwettbewerb"), s1);
    auto *ge = new QGridLayout(GEinzel);
    ge->addWidget(new QLabel(QStringLiteral("Sortierung"), GEinzel), 0, 0);
    CSortierung = new QComboBox(GEinzel);
    CSortierung->addItems({QStringLiteral("Rang"), QStringLiteral("Startnummer"), QStringLiteral("Name"),
                           QStringLiteral("Gruppe"), QStringLiteral("Mannschaft")});
    ge->addWidget(CSortierung, 0, 2);
    CBListeWechsel = new QCheckBox(QStringLiteral("Listenzeilen wechseln"), GEinzel);
    TBListe = WechselSpur(GEinzel, 5000);
    ge->addWidget(CBListeWechsel, 1, 0);
    ge->addWidget(TBListe, 1, 2);
    pfeile(GEinzel, ge, 1, 4, TBListe);
    // the arrows of the team game group move the list bar as well
    pfeile(GMannschaft, gm, 0, 2, TBListe);
    CBSpielbahnen = new QCheckBox(QStringLiteral("Spielbahnen anzeigen"), GEinzel);
    ge->addWidget(CBSpielbahnen, 2, 0);
    l1->addWidget(GEinzel);
    l1->addStretch();
    Seiten->addWidget(s1);

    // pages 2 to 5
    Werbung = new TWerbelistenSeite(WerbeartInfo, this);
    Text = new TTextSeite(SeitenartInfoText, false, this);
    Bild = new TBildSeite(SeitenartInfoBild, this);
    Laufschrift = new TLaufschriftSeite(this);
    for (QWidget *w : {static_cast<QWidget *>(Werbung), static_cast<QWidget *>(Text), static_cast<QWidget *>(Bild),
                       static_cast<QWidget *>(Laufschrift)})
        Seiten->addWidget(w);

    // page 6
    auto *s6 = new QWidget(this);
    auto *l6 = new QVBoxLayout(s6);
    GLayoutMannschaft = new QGroupBox(QStringLiteral("Layout Mannschaft"), s6);
    auto *g6 = new QGridLayout(GLayoutMannschaft);
    for (int i = 0; i < 5; ++i) {
        g6->addWidget(new QLabel(QString::fromUtf8(schriftTexte[i]), GLayoutMannschaft), i, 0);
        CSchrift[static_cast<std::size_t>(i)] = new QFontComboBox(GLayoutMannschaft);
        CGroesse[static_cast<std::size_t>(i)] = Schriftgroessen(GLayoutMannschaft);
        g6->addWidget(CSchrift[static_cast<std::size_t>(i)], i, 1);
        g6->addWidget(CGroesse[static_cast<std::size_t>(i)], i, 2);
    }
    l6->addWidget(GLayoutMannschaft);
    Tafeln[0] = LayoutTafelAnfuegen(s6, l6, QStringLiteral("Ergebnistafel:"), {QStringLiteral("Spieler"), QStringLiteral("Bahn"), QStringLiteral("Volle"), QStringLiteral("Abr"),
                                  QStringLiteral("Fehler"), QStringLiteral("Total")},
                                 {60, 30, 60, 60, 60, 60});
    Tafeln[1] = LayoutTafelAnfuegen(s6, l6, QStringLiteral("Satztafel:"), {QStringLiteral("Spieler"), QStringLiteral("Bahn"), QStringLiteral("Satz 1"), QStringLiteral("Satz 2"),
                                  QStringLiteral("Satz 3"), QStringLiteral("Satz 4"), QStringLiteral("Total"), QStringLiteral("SaP"),
                                  QStringLiteral("MaP")},
                                 {60, 0, 40, 40, 40, 40, 40, 0, 0});
    BtnStandard6 = AnzeigeKnopf(s6, QStringLiteral("Standard"));
    BtnFarbeinstellung = AnzeigeKnopf(s6, QStringLiteral("Farbeinstellung"));
    BtnAktualisieren6 = AnzeigeKnopf(s6, QStringLiteral("Aktualisieren"));
    BtnAnzeigefelder6 = AnzeigeKnopf(s6, QStringLiteral("Anzeigefelder"));
    l6->addLayout(Knopfzeile({BtnStandard6, BtnFarbeinstellung, BtnAktualisieren6, BtnAnzeigefelder6}));
    l6->addStretch();
    Seiten->addWidget(s6);

    // page 7
    auto *s7 = new QWidget(this);
    auto *l7 = new QVBoxLayout(s7);
    GLayoutEinzel = new QGroupBox(QStringLiteral("Layout Einzeltabelle"), s7);
    auto *g7 = new QGridLayout(GLayoutEinzel);
    CTabHeader = new QFontComboBox(GLayoutEinzel);
    CTab = new QFontComboBox(GLayoutEinzel);
    CTabHeaderGroesse = Schriftgroessen(GLayoutEinzel);
    CTabGroesse = Schriftgroessen(GLayoutEinzel);
    g7->addWidget(new QLabel(QStringLiteral("Header:"), GLayoutEinzel), 0, 0);
    g7->addWidget(CTabHeader, 0, 1);
    g7->addWidget(CTabHeaderGroesse, 0, 2);
    g7->addWidget(new QLabel(QStringLiteral("Tabelle:"), GLayoutEinzel), 1, 0);
    g7->addWidget(CTab, 1, 1);
    g7->addWidget(CTabGroesse, 1, 2);
    l7->addWidget(GLayoutEinzel);
    const QStringList satz{QStringLiteral("Satz 1"), QStringLiteral("Satz 2"), QStringLiteral("Satz 3"), QStringLiteral("Satz 4")};
    Tafeln[2] = LayoutTafelAnfuegen(s7, l7, QStringLiteral("Starter:"), QStringList{QStringLiteral("Bahn"), QStringLiteral("Name"), QStringLiteral("Gruppe"),
                                             QStringLiteral("Mannschaft"), QStringLiteral("Nation"), QStringLiteral("Wurf"),
                                             QStringLiteral("Satz")} +
                                     satz +
                                     QStringList{QStringLiteral("Volle"), QStringLiteral("Abr"), QStringLiteral("Fehler"),
                                                 QStringLiteral("Total"), QStringLiteral("SaP")},
                                 {60, 120, 100, 100, 100, 60, 0, 60, 60, 60, 60, 60, 60, 60, 60, 60});
    Tafeln[3] = LayoutTafelAnfuegen(s7, l7, QStringLiteral("Spielerergebnis:"), QStringList{QStringLiteral("Rang"), QStringLiteral("Name"), QStringLiteral("Gruppe"),
                                             QStringLiteral("Mannschaft"), QStringLiteral("Nation"), QStringLiteral("Startnr")} +
                                     satz +
                                     QStringList{QStringLiteral("Volle"), QStringLiteral("Abr"), QStringLiteral("Fehler"),
                                                 QStringLiteral("Total"), QStringLiteral("SaP")},
                                 {60, 120, 100, 100, 100, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60});
    Tafeln[4] = LayoutTafelAnfuegen(s7, l7, QStringLiteral("Mannschaftsergebnis:"), {QStringLiteral("Rang"), QStringLiteral("Mannschaft"), QStringLiteral("Gruppe"), QStringLiteral("Nation"),
                                  QStringLiteral("Wurf"), QStringLiteral("Volle"), QStringLiteral("Abr"), QStringLiteral("Fehler"),
                                  QStringLiteral("Total")},
                                 {60, 120, 120, 120, 60, 60, 60, 60, 60});
    BtnStandard7 = AnzeigeKnopf(s7, QStringLiteral("Standard"));
    BtnAktualisieren7 = AnzeigeKnopf(s7, QStringLiteral("Aktualisieren"));
    BtnAnzeigefelder7 = AnzeigeKnopf(s7, QStringLiteral("Anzeigefelder"));
    l7->addLayout(Knopfzeile({BtnStandard7, BtnAktualisieren7, BtnAnzeigefelder7}));
    l7->addStretch();
    Seiten->addWidget(s7);
    for (QWidget *s : {s6, s7}) {
        s->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(s, &QWidget::customContextMenuRequested, this, [this, s](const QPoint &p) {
            QMenu m(this);
            QAction *a = m.addAction(TextUebersetzen(QStringLiteral("Menue"), QStringLiteral("als Standard speichern")));
            if (m.exec(s->mapToGlobal(p)) == a)
                AlsStandardSpeichern();
        });
    }

    resize(960, 680);

    connect(Baum, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *k) {
        if (!k->isDisabled())
            SeiteZeigen(k->data(0, Qt::UserRole).toInt());
    });
    connect(CBWechsel, &QCheckBox::toggled, TBWechsel, &QWidget::setEnabled);
    connect(CBListeWechsel, &QCheckBox::toggled, TBListe, &QWidget::setEnabled);
    connect(CBTafelWechsel, &QCheckBox::toggled, TBTafel, &QWidget::setEnabled);
    connect(BtnInfoanzeige, &QPushButton::clicked, this, [this] { BtnInfoanzeigeClick(); });
    connect(BtnStandard6, &QPushButton::clicked, this, [this] { Standard6Click(); });
    connect(BtnStandard7, &QPushButton::clicked, this, [this] { Standard7Click(); });
    connect(BtnAktualisieren6, &QPushButton::clicked, this, [this] { AktualisierenClick(); });
    connect(BtnAktualisieren7, &QPushButton::clicked, this, [this] { AktualisierenClick(); });
    connect(BtnAnzeigefelder6, &QPushButton::clicked, this, [this] { AnzeigefeldZeigen(this, 3); });
    connect(BtnAnzeigefelder7, &QPushButton::clicked, this, [this] { AnzeigefeldZeigen(this, 3); });
    connect(BtnFarbeinstellung, &QPushButton::clicked, this, [] {
        if (!Farbe)
            return;
        Farbe->ModusSetzen(2);
        Farbe->BtnStandard->setVisible(true);
        ModalZeigen(Farbe);
    });
    for (int t = 0; t < 2; ++t)
        Tafeln[static_cast<std::size_t>(t)]->Geaendert = [this] { Manuell = true; };
    for (TLayoutTafel *t : Tafeln)
        t->Doppelklick = [this] {
            const bool an = !Tafeln[0]->BreitenModusAn();
            for (TLayoutTafel *x : Tafeln)
                x->BreitenModus(an);
        };
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    Werbung->AnzeigenAktion = [this] { WerbungAnzeigenClick(); };
    Text->AnzeigenAktion = [this] { InfoTextAnzeigen(*Text->Editor->document(), Text->Sekunden(), WartenMs); };
    Bild->AnzeigenAktion = [this] {
        if (!Bild->Bilddaten.isNull())
            InfoBildAnzeigen(Bild->Bilddaten, Bild->Sekunden(), WartenMs);
    };
}

bool TInfoanzFenster::SeiteOffen(int seite) const
{
    return seite >= 1 && seite <= 7 && !Baum->topLevelItem(seite - 1)->isDisabled();
}

void TInfoanzFenster::SeiteZeigen(int seite)
{
    if (!SeiteOffen(seite))
        return;
    Werbung->EditorSchliessen();
    Seiten->setCurrentIndex(seite - 1);
    Baum->setCurrentItem(Baum->topLevelItem(seite - 1));
    if (seite >= 6)
        m_letzteSeite = seite;
    if (seite == 3) {
        Text->SchriftAnwenden();
        Text->Geaendert = false;
    }
}

void TInfoanzFenster::LayoutSetzen(const TInfoWerte &w)
{
    for (int i = 0; i < 5; ++i)
        SchriftwahlSetzen(CSchrift[static_cast<std::size_t>(i)], CGroesse[static_cast<std::size_t>(i)],
                      w.Schriften[static_cast<std::size_t>(i)]);
    SchriftwahlSetzen(CTabHeader, CTabHeaderGroesse, w.TabHeader);
    SchriftwahlSetzen(CTab, CTabGroesse, w.Tab);
    for (int t = 0; t < 5; ++t)
        Tafeln[static_cast<std::size_t>(t)]->LookSetzen(w.Tafeln[static_cast<std::size_t>(t)]);
}

void TInfoanzFenster::Vorbereiten()
{
    HintergrundSetzen(this, ColorAnzeige);
    BtnOk->setFocus();
    Text->Editor->clear();
    Text->CSchrift->setCurrentFont(QFont(QStringLiteral("Arial")));
    Text->CGroesse->setEditText(QStringLiteral("10"));
    Text->Geaendert = false;
    Laufschrift->Geaendert = false;
    CBDisplaystatus->setChecked(InfoanzStatus);
    for (int i = 0; i < 7; ++i)
        Baum->topLevelItem(i)->setDisabled(false);
    std::array<bool, 4> maske{};
    if (Mannschaft) {
        // the team window's list, adverts flag, displays and four team fonts; the rest keeps its content
        const TAnzeigeDef &t = *Mannschaft;
        Werbung->Vorbereiten(t.Werbetext, t.Werbung != 0);
        NurMannschaftsgruppen(Baum, {GEinzel, GLayoutEinzel}, {GMannschaft, GLayoutMannschaft});
        const TAnzeigeDef &v = Infoanzeigevorgabe;
        const std::pair<int, std::pair<const TFontDef *, const TFontDef *>> schriften[] = {
            {InfoHeader, {&t.Kopf, &v.Kopf}}, {InfoSpieler, {&t.Spieler, &v.Spieler}},
            {InfoErgebnis, {&t.Ergebnis, &v.Ergebnis}}, {InfoTotal, {&t.Total, &v.Total}}};
        for (const auto &[i, f] : schriften)
            SchriftwahlSetzen(CSchrift[static_cast<std::size_t>(i)], CGroesse[static_cast<std::size_t>(i)],
                              MannschaftSchrift(*f.first, *f.second));
        maske = InfoWerteAusLayout(t).Ausgewaehlt;
    } else {
        const TWettkDef *slot = AktWettk();
        const TAnzeigeDef &d = slot ? slot->Infoanzeige : Infoanzeigevorgabe;
        const TInfoWerte w = InfoWerteAusLayout(d);
        Werbung->Vorbereiten(d.Werbetext, d.Werbung != 0);
        CSortierung->setCurrentIndex(std::clamp(w.Sortierung, 0, 4));
        Manuell = w.Manuell;
        const bool einzel = slot && slot->Art == TWettkArt::Einzelwettbewerb;
        GEinzel->setEnabled(!slot || einzel);
        GLayoutEinzel->setEnabled(!slot || einzel);
        GMannschaft->setEnabled(!slot || !einzel);
        GLayoutMannschaft->setEnabled(!slot || !einzel);
        if (slot)
            Baum->topLevelItem(einzel ? 5 : 6)->setDisabled(true);
        CBSpielbahnen->setChecked(w.Spielbahnen);
        LayoutSetzen(w);
        TBWechsel->setValue(w.WechselPosition);
        TBListe->setValue(w.ListePosition);
        CBListeWechsel->setChecked(w.ListeWechsel);
        maske = w.Ausgewaehlt;
    }
    for (TLayoutTafel *t : Tafeln)
        t->BreitenModus(false);
    TBWechsel->setEnabled(CBWechsel->isChecked());
    TBTafel->setEnabled(CBTafelWechsel->isChecked());
    Text->Kopiedatei = QDir(TempDir).filePath(QStringLiteral("Infoanzeige.txt"));
    Text->Vorbereiten();
    Bild->Vorbereiten();
    Laufschrift->Vorbereiten();
    DisplaysAnzeigen();
    TBListe->setEnabled(CBListeWechsel->isChecked());
    m_ausgewaehlt = {};
    for (int n = 1; n <= 4; ++n)
        if (m_vorhanden[static_cast<std::size_t>(n - 1)] && maske[static_cast<std::size_t>(n - 1)])
            m_ausgewaehlt[static_cast<std::size_t>(n - 1)] = true;
    for (int n = 1; n <= 4; ++n)
        Displayfeld[static_cast<std::size_t>(n - 1)]->setStyleSheet(
            QStringLiteral("background-color: %1").arg(Farbname(m_ausgewaehlt[static_cast<std::size_t>(n - 1)] ? 11893860 : 15721438)));
}

void TInfoanzFenster::DisplaysAnzeigen()
{
    for (int n = 1; n <= 4; ++n) {
        const bool da = !Monitoradressen().FeldLesen(AnzeigeartDisplay, n, QStringLiteral("ADRESSE")).isEmpty();
        Displayfeld[static_cast<std::size_t>(n - 1)]->setVisible(da);
        m_vorhanden[static_cast<std::size_t>(n - 1)] = da;
        if (!da)
            m_ausgewaehlt[static_cast<std::size_t>(n - 1)] = false;
    }
}

void TInfoanzFenster::DisplayKlick(int n)
{
    if (n < 1 || n > 4 || !m_vorhanden[static_cast<std::size_t>(n - 1)])
        return;
    bool &m = m_ausgewaehlt[static_cast<std::size_t>(n - 1)];
    m = !m;
    Displayfeld[static_cast<std::size_t>(n - 1)]->setStyleSheet(
        QStringLiteral("background-color: %1").arg(Farbname(m ? 11893860 : 15721438)));
}

TInfoWerte TInfoanzFenster::Werte() const
{
    TInfoWerte w;
    w.Displaystatus = CBDisplaystatus->isChecked();
    w.Wechsel = CBWechsel->isChecked();
    w.WechselPosition = TBWechsel->value();
    w.ListeWechsel = CBListeWechsel->isChecked();
    w.ListePosition = TBListe->value();
    w.Sortierung = CSortierung->currentIndex();
    w.Spielbahnen = CBSpielbahnen->isChecked();
    w.Manuell = Manuell;
    for (int i = 0; i < 5; ++i)
        w.Schriften[static_cast<std::size_t>(i)] = {CSchrift[static_cast<std::size_t>(i)]->currentText(),
                                                    CGroesse[static_cast<std::size_t>(i)]->currentText()};
    w.TabHeader = {CTabHeader->currentText(), CTabHeaderGroesse->currentText()};
    w.Tab = {CTab->currentText(), CTabGroesse->currentText()};
    for (int t = 0; t < 5; ++t)
        w.Tafeln[static_cast<std::size_t>(t)] = Tafeln[static_cast<std::size_t>(t)]->Look();
    w.Werbung = Werbung->Listenname();
    w.WerbungOn = Werbung->CBWerbungAnzeigen->isChecked();
    w.Ausgewaehlt = m_ausgewaehlt;
    return w;
}

void TInfoanzFenster::Standard6Click()
{
    TInfoWerte w = Werte();
    InfoStandardMannschaft(w);
    Manuell = false;
    LayoutSetzen(w);
}

void TInfoanzFenster::Standard7Click()
{
    TInfoWerte w = Werte();
    InfoStandardEinzel(w);
    LayoutSetzen(w);
}

void TInfoanzFenster::AlsStandardSpeichern()
{
    const TInfoWerte w = Werte();
    TAnzeigeDef &d = Infoanzeigevorgabe;
    QStringList schluessel;
    if (m_letzteSeite == 7) {
        for (int t = 3; t <= 5; ++t) {
            TGridAnzeigeDef &g = d.Tabelle(t);
            const TGridAnzeigeDef look = w.Tafeln[static_cast<std::size_t>(t - 1)];
            g.Sichtbar = look.Sichtbar;
            g.Breite = look.Breite;
            g.KopfSchrift.Name = w.TabHeader.Name;
            g.KopfSchrift.Groesse = InfoSchriftgroesse(w.TabHeader.Groesse, 10);
            g.ZellSchrift.Name = w.Tab.Name;
            g.ZellSchrift.Groesse = InfoSchriftgroesse(w.Tab.Groesse, 10);
        }
        schluessel = {QStringLiteral("InfoanzTabFontHeaderName"), QStringLiteral("InfoanzTabFontHeaderSize"),
                      QStringLiteral("InfoanzTabFontName"), QStringLiteral("InfoanzTabFontSize"),
                      QStringLiteral("InfoanzTabStarter"), QStringLiteral("InfoanzTabSpieler"), QStringLiteral("InfoanzTabMannschaft")};
    } else {
        static constexpr int vorgabe[] = {24, 12, 14, 18, 28};
        TFontDef *f[] = {&d.Kopf, &d.Spalte, &d.Spieler, &d.Ergebnis, &d.Total};
        const char *const stamm[] = {"Header", "Spalte", "Spieler", "Ergebnis", "Total"};
        for (int i = 0; i < 5; ++i) {
            f[i]->Name = w.Schriften[static_cast<std::size_t>(i)].Name;
            f[i]->Groesse = InfoSchriftgroesse(w.Schriften[static_cast<std::size_t>(i)].Groesse, vorgabe[i]);
            schluessel << QStringLiteral("Infoanz%1FontName").arg(QLatin1String(stamm[i]))
                       << QStringLiteral("Infoanz%1FontSize").arg(QLatin1String(stamm[i]));
        }
        for (int t = 1; t <= 2; ++t) {
            d.Tabelle(t).Sichtbar = w.Tafeln[static_cast<std::size_t>(t - 1)].Sichtbar;
            d.Tabelle(t).Breite = w.Tafeln[static_cast<std::size_t>(t - 1)].Breite;
        }
        schluessel << QStringLiteral("InfoanzTabErgtafel") << QStringLiteral("InfoanzTabSatztafel");
    }
    EinstellungenSchreiben(QStringLiteral("Anzeige"), schluessel);
}

void TInfoanzFenster::BtnInfoanzeigeClick()
{
    MonitoradresseZeigen(this, AnzeigeartDisplay);
    DisplaysAnzeigen();
}

void TInfoanzFenster::WerbungAnzeigenClick()
{
    TWettkDef *slot = AktWettk();
    if (!slot || Werbung->Listenname().isEmpty())
        return;
    slot->Infoanzeige.Werbung = Werbung->CBWerbungAnzeigen->isChecked() ? 1 : 0;
    slot->Infoanzeige.Werbetext = Werbung->Listenname();
}

void TInfoanzFenster::AktualisierenClick()
{
    const TInfoWerte w = Werte();
    for (int n = 1; n <= 4; ++n) {
        const TInfoanzeigeBelegungDef &b = InfoanzeigeBelegung[n];
        if (!b.Aktiv)
            continue;
        if (AktWettkNr == 0) {
            if (!AnzeigeEinstellungenSchreiben(n, w, WartenMs))
                return;
        } else if (b.Wettkampf1 == AktWettkNr || b.Wettkampf2 == AktWettkNr) {
            if (!AnzeigeEinstellungenSchreiben(n, w, WartenMs))
                return;
            Infoanz().AktualisierenSenden(AktWettkNr, 0);
        }
    }
}

void TInfoanzFenster::BtnOkClick()
{
    Werbung->AenderungSpeichernFragen();
    Text->AenderungSpeichernFragen();
    Laufschrift->AenderungSpeichernFragen();
    InfoOkVerteilen(Werte(), WartenMs, Mannschaft);
    accept();
}

void InfoanzeigeFensterFreigeben() { delete AnzeigeFenster<TInfoanzFenster>().data(); }

void InfoanzeigeFensterErstellen(QWidget *parent) { AnzeigeFensterErstellen<TInfoanzFenster>(parent); }

void InfoanzeigeZeigen(QWidget *parent, int seite)
{
    if (!InfoAnzeige)
        return;
    TInfoanzFenster *fenster = AnzeigeFensterErstellen<TInfoanzFenster>(parent);
    fenster->Vorbereiten();
    fenster->SeiteZeigen(fenster->SeiteOffen(seite) ? seite : 6);
    ModalZeigen(fenster);
}

bool InfoanzeigeMannschaftZeigen(QWidget *parent, TAnzeigeDef &team, int seite)
{
    return InfoAnzeige && AnzeigeFensterMannschaftZeigen<TInfoanzFenster>(parent, team, seite, 6);
}
