#include "competitions/teamgame/spieldatenfenster.h"

#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spielerzeilen.h"
#include "competitions/teamgame/spielspeicher.h"
#include "foundation/clock.h"
#include "foundation/delphitime.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "frame/main/dienste.h"
#include "platform/firebird/fbfehler.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStyledItemDelegate>

const std::array<TSpielerSpalte, 8> SpielerSpalten = {{
    {"Name", 30}, {"Vorname", 30}, {"Passnr.", 10}, {"Verein", 30},
    {"Volle", 0}, {"Abr.", 0}, {"Fehler", 0}, {"Total", 0},
}};

namespace {

TDatenbank *g_db = nullptr;

// Limits each editable player column to the width of its database column.
class TGrenzeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        QWidget *e = QStyledItemDelegate::createEditor(parent, o, i);
        if (auto *le = qobject_cast<QLineEdit *>(e))
            le->setMaxLength(SpielerSpalten[static_cast<std::size_t>(i.column())].Grenze);
        return e;
    }
};

QLineEdit *zeile(int grenze)
{
    auto *e = new QLineEdit;
    if (grenze > 0)
        e->setMaxLength(grenze);
    return e;
}

QComboBox *auswahl(int grenze, const QStringList &eintraege, bool editierbar)
{
    auto *c = new QComboBox;
    c->setEditable(editierbar);
    c->addItems(eintraege);
    if (editierbar && grenze > 0)
        c->lineEdit()->setMaxLength(grenze);
    return c;
}

QTableWidget *spielerTabelle()
{
    auto *t = new QTableWidget(10, static_cast<int>(SpielerSpalten.size()));
    QStringList titel;
    for (const auto &s : SpielerSpalten)
        titel << QString::fromUtf8(s.Titel);
    t->setHorizontalHeaderLabels(titel);
    QStringList nummern;
    for (int i = 1; i <= 10; ++i)
        nummern << (i <= 6 ? QString::number(i) : QStringLiteral("E%1").arg(i - 6));
    t->setVerticalHeaderLabels(nummern);
    t->setItemDelegate(new TGrenzeDelegate(t));
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->verticalHeader()->setDefaultSectionSize(24);
    t->setMinimumHeight(24 * 11 + 8);
    return t;
}

} // namespace

TSpieldaten::TSpieldaten(QWidget *parent) : TKindFensterBasis(faSpieldaten, parent)
{
    // Limits follow the columns of SPIEL the fields are saved to.
    EKurzname = zeile(30);
    ESpielnr = zeile(10);
    ESpieltag = zeile(0);
    EHeim = zeile(30);
    EGast = zeile(30);
    EHeimVereinsnr = zeile(10);
    EGastVereinsnr = zeile(10);
    ESchiedsrName = zeile(50);
    ESchiedsrNr = zeile(20);
    ESchiedsrLandesv = zeile(50);
    EHeimMannschaftsf = zeile(50);
    EGastMannschaftsf = zeile(50);
    CSpielart = auswahl(20, {"Punktspiel", "Pokalspiel", "Freundschaftsspiel"}, true);
    CKlasse = auswahl(50, {}, true);
    CGruppe = auswahl(20, {}, true);
    CWurf = auswahl(30, {"120 Wurf", "200 Wurf"}, true);
    CSpieler = auswahl(0, {"4", "5", "6"}, false);
    CProbe = auswahl(20, {"5 Wurf", "3 Minuten"}, true);
    CBahnen = auswahl(20, {"1-2", "1-4", "1-6"}, true);
    CBahnwahl = auswahl(0, {"", "1", "2"}, false);
    EDatum = new QDateEdit;
    EDatum->setCalendarPopup(true);
    EDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    MemoText = new QPlainTextEdit;
    MemoText->setMaximumHeight(48);
    CBWurfzeit = new QCheckBox(QStringLiteral("Wurfzeit einschalten"));
    CBUebertritt = new QCheckBox(QStringLiteral("Übertritt einschalten"));
    CBDurchl = new QCheckBox(QStringLiteral("Durchläufer einschalten"));
    CBPunktespiel = new QCheckBox(QStringLiteral("Spiel mit Punktestand"));
    GridHeim = spielerTabelle();
    GridGast = spielerTabelle();

    auto *s1 = new QWidget;
    auto *f = new QGridLayout(s1);
    auto feld = [f](int r, int c, const char *titel, QWidget *w) {
        f->addWidget(new QLabel(QString::fromUtf8(titel)), r, c * 2);
        f->addWidget(w, r, c * 2 + 1);
    };
    feld(0, 0, "Kurzname:", EKurzname);       feld(0, 1, "Spielnr.:", ESpielnr);
    feld(1, 0, "Spielart:", CSpielart);       feld(1, 1, "Datum:", EDatum);
    feld(2, 0, "Klasse:", CKlasse);           feld(2, 1, "Gruppe:", CGruppe);
    feld(3, 0, "Spieltag:", ESpieltag);
    feld(4, 0, "Heim:", EHeim);               feld(4, 1, "Vereinsnr.:", EHeimVereinsnr);
    feld(5, 0, "Gast:", EGast);               feld(5, 1, "Vereinsnr.:", EGastVereinsnr);
    feld(6, 0, "Schiedsrichter:", ESchiedsrName); feld(6, 1, "Nummer:", ESchiedsrNr);
    feld(7, 0, "Landesverb.:", ESchiedsrLandesv);
    feld(8, 0, "Drucktext:", MemoText);
    feld(9, 0, "Wurfvorwahl:", CWurf);        feld(9, 1, "Spieler:", CSpieler);
    feld(10, 0, "Probe:", CProbe);            feld(10, 1, "Bahnen:", CBahnen);
    feld(11, 0, "Bahnwahl:", CBahnwahl);
    f->addWidget(CBWurfzeit, 12, 1);
    f->addWidget(CBUebertritt, 12, 3);
    f->addWidget(CBDurchl, 13, 1);
    f->addWidget(CBPunktespiel, 13, 3);
    f->setRowStretch(14, 1);
    SeiteHinzufuegen(QStringLiteral("Mannschaftsspiel - Spieldaten"), QStringLiteral("Mannschaftsspiel"),
                     QStringLiteral("Spieldaten"), 1)->setWidget(s1);

    auto *s2 = new QWidget;
    auto *l2 = new QVBoxLayout(s2);
    auto team = [l2](const char *titel, QLineEdit *mf, QTableWidget *grid) {
        auto *g = new QGroupBox(QString::fromUtf8(titel));
        auto *v = new QVBoxLayout(g);
        auto *kopf = new QHBoxLayout;
        kopf->addWidget(new QLabel(QStringLiteral("Mannschaftsführer:")));
        kopf->addWidget(mf);
        v->addLayout(kopf);
        v->addWidget(grid);
        l2->addWidget(g);
    };
    team("Heim", EHeimMannschaftsf, GridHeim);
    team("Gast", EGastMannschaftsf, GridGast);
    SeiteHinzufuegen(QStringLiteral("Mannschaftsspiel - Mannschaften"), QStringLiteral("Mannschaftsspiel"),
                     QStringLiteral("Mannschaften"), 2)->setWidget(s2);

    auto text = [this](QLineEdit *e, auto setzen) {
        connect(e, &QLineEdit::textChanged, this, [this, setzen](const QString &t) {
            if (TWettkDef *w = slot(); w && !m_anzeigen) {
                setzen(*w, t);
                geaendert();
            }
        });
    };
    auto kombi = [this](QComboBox *c, auto setzen) {
        connect(c, &QComboBox::currentTextChanged, this, [this, c, setzen](const QString &t) {
            if (TWettkDef *w = slot(); w && !m_anzeigen) {
                setzen(*w, t, c->currentIndex());
                geaendert();
            }
        });
    };
    auto haken = [this](QCheckBox *c, auto setzen) {
        connect(c, &QCheckBox::toggled, this, [this, setzen](bool an) {
            if (TWettkDef *w = slot(); w && !m_anzeigen) {
                setzen(*w, an);
                geaendert();
            }
        });
    };
    text(EKurzname, [](TWettkDef &w, const QString &t) { w.Kurzname = t; });
    text(ESpielnr, [](TWettkDef &w, const QString &t) { w.Spielnummer = t; });
    text(ESpieltag, [](TWettkDef &w, const QString &t) { w.Spieltag = t; });
    text(EHeim, [](TWettkDef &w, const QString &t) { SpielMannschaft(w, 1).Name = t; });
    text(EGast, [](TWettkDef &w, const QString &t) { SpielMannschaft(w, 2).Name = t; });
    text(EHeimVereinsnr, [](TWettkDef &w, const QString &t) { SpielMannschaft(w, 1).Vereinsnr = t; });
    text(EGastVereinsnr, [](TWettkDef &w, const QString &t) { SpielMannschaft(w, 2).Vereinsnr = t; });
    text(ESchiedsrName, [](TWettkDef &w, const QString &t) { w.Schiedsrichter.VornameName = t; });
    text(ESchiedsrNr, [](TWettkDef &w, const QString &t) { w.Schiedsrichter.Nummer = t; });
    text(ESchiedsrLandesv, [](TWettkDef &w, const QString &t) { w.Schiedsrichter.Landesverband = t; });
    text(EHeimMannschaftsf, [](TWettkDef &w, const QString &t) { SpielMannschaft(w, 1).Mannschaftsfuehrer = t; });
    text(EGastMannschaftsf, [](TWettkDef &w, const QString &t) { SpielMannschaft(w, 2).Mannschaftsfuehrer = t; });
    kombi(CSpielart, [](TWettkDef &w, const QString &t, int) { w.Spielart.setText(t.left(20)); });
    kombi(CKlasse, [](TWettkDef &w, const QString &t, int) { w.Klasse = t; });
    kombi(CGruppe, [](TWettkDef &w, const QString &t, int) { w.Gruppe = t; });
    kombi(CWurf, [](TWettkDef &w, const QString &t, int) { w.Wurfvorwahl = t; });
    kombi(CSpieler, [](TWettkDef &w, const QString &, int i) { w.SpielerJeMannschaft = i + 4; });
    kombi(CProbe, [](TWettkDef &w, const QString &t, int) { w.Probe = t; });
    kombi(CBahnen, [](TWettkDef &w, const QString &t, int) { w.Bahnen = t; });
    kombi(CBahnwahl, [](TWettkDef &w, const QString &, int i) { w.Bahnwahl = qMax(i, 0); });
    haken(CBWurfzeit, [](TWettkDef &w, bool an) { w.MitWurfzeit = an; });
    haken(CBUebertritt, [](TWettkDef &w, bool an) { w.Uebertragung = an; });
    haken(CBDurchl, [](TWettkDef &w, bool an) { w.Durchlauf = an; });
    haken(CBPunktespiel, [](TWettkDef &w, bool an) { w.Satzpunkte = an; });
    connect(EDatum, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        if (TWettkDef *w = slot(); w && !m_anzeigen) {
            w->Datum = delphitime::fromDate(d);
            geaendert();
        }
    });
    connect(MemoText, &QPlainTextEdit::textChanged, this, [this] {
        if (TWettkDef *w = slot(); w && !m_anzeigen) {
            const QStringList z = MemoText->toPlainText().split(QLatin1Char('\n'));
            w->Text1.setText(z.value(0).left(80));
            w->Text2.setText(z.value(1).left(80));
            geaendert();
        }
    });
    for (QTableWidget *g : {GridHeim, GridGast}) {
        connect(g, &QTableWidget::cellChanged, this, [this, g](int r, int c) { zelleGeaendert(g, r, c); });
        // Row menu: the commands act on the row of the current cell.
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        const std::pair<const char *, bool (*)(TWettkDef &, int)> befehle[] = {
            {"Spieler ausschneiden", SpielerAusschneiden}, {"Spieler kopieren", SpielerKopieren},
            {"Spieler einfügen", SpielerEinfuegen},         {"Spieler löschen", SpielerZeileLoeschen},
            {"Spielerdaten einfügen", SpielerdatenEinfuegen}, {"Spielerdaten löschen", SpielerdatenLoeschen},
        };
        auto *rueck = new QAction(QStringLiteral("Rückgängig"), g);
        rueck->setShortcut(QKeySequence::Undo);
        g->addAction(rueck);
        connect(rueck, &QAction::triggered, this, [this] {
            if (TWettkDef *w = slot(); w && SpielerRueckgaengig(*w))
                SpieldatenAnzeigen();
        });
        for (const auto &[titel, befehl] : befehle) {
            auto *a = new QAction(QString::fromUtf8(titel), g);
            g->addAction(a);
            connect(a, &QAction::triggered, this, [this, g, befehl = befehl] {
                TWettkDef *w = slot();
                if (w && g->currentRow() >= 0 && befehl(*w, (g == GridGast ? 10 : 0) + g->currentRow() + 1)) {
                    Geaendert = true;
                    SpieldatenAnzeigen();
                }
            });
        }
    }
    SpieldatenAnzeigen();
    KindFensterAnmelden(faSpieldaten, this);
}

TSpieldaten::~TSpieldaten()
{
    if (KindFenster(faSpieldaten) == this)
        KindFensterAbmelden(faSpieldaten);
    // The dispatch must not keep pointers into a window that is gone.
    if (AktuellesFenster == static_cast<TKindFenster *>(this))
        AktuellesFenster = nullptr;
    if (Arbeitsseite && isAncestorOf(Arbeitsseite))
        Arbeitsseite = nullptr;
}

TWettkDef *TSpieldaten::slot() const
{
    TWettkDef *w = AktWettk();
    return w && w->Art == TWettkArt::Mannschaftsspiel ? w : nullptr;
}

void TSpieldaten::geaendert()
{
    Geaendert = true;
    if (TWettkDef *w = slot())
        w->Geaendert = 1;
}

void TSpieldaten::zelleGeaendert(QTableWidget *grid, int r, int c)
{
    TWettkDef *w = slot();
    if (!w || m_anzeigen || SpielerSpalten[static_cast<std::size_t>(c)].Grenze == 0)
        return;
    TSpielerDef &s = w->Spieler[(grid == GridGast ? 10 : 0) + r + 1];
    const QString t = grid->item(r, c)->text().left(SpielerSpalten[static_cast<std::size_t>(c)].Grenze);
    QString *ziel[] = {&s.Name, &s.Vorname, &s.Passnr, &s.Verein};
    *ziel[c] = t;
    if (grid->item(r, c)->text() != t) {   // show what is kept
        m_anzeigen = true;
        grid->item(r, c)->setText(t);
        m_anzeigen = false;
    }
    geaendert();
}

void TSpieldaten::SpielerAnzeigen(int k)
{
    TWettkDef *w = slot();
    if (!w || k < 1 || k > 20)
        return;
    const bool vorher = m_anzeigen;
    m_anzeigen = true;
    QTableWidget *g = k > 10 ? GridGast : GridHeim;
    const int r = (k - 1) % 10;
    const TSpielerDef &s = w->Spieler[k];
    const QString werte[] = {s.Name, s.Vorname, s.Passnr, s.Verein, s.Ergebnis1.VolleText.text(),
                             s.Ergebnis1.AbrText.text(), s.Ergebnis1.FehlerText.text(), s.Ergebnis1.TotalText.text()};
    for (int c = 0; c < static_cast<int>(SpielerSpalten.size()); ++c) {
        auto *item = new QTableWidgetItem(werte[c]);
        if (SpielerSpalten[static_cast<std::size_t>(c)].Grenze == 0) {
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        g->setItem(r, c, item);
    }
    m_anzeigen = vorher;
}

void TSpieldaten::SpieldatenAnzeigen()
{
    TWettkDef *w = slot();
    m_anzeigen = true;
    if (!w) {
        for (QLineEdit *e : findChildren<QLineEdit *>())
            e->clear();
        EDatum->setDate(QDate::currentDate());
        m_anzeigen = false;
        return;
    }
    TMannschaftDef &heim = SpielMannschaft(*w, 1);
    TMannschaftDef &gast = SpielMannschaft(*w, 2);
    EKurzname->setText(w->Kurzname);
    ESpielnr->setText(w->Spielnummer);
    ESpieltag->setText(w->Spieltag);
    EHeim->setText(heim.Name);
    EGast->setText(gast.Name);
    EHeimVereinsnr->setText(heim.Vereinsnr);
    EGastVereinsnr->setText(gast.Vereinsnr);
    ESchiedsrName->setText(w->Schiedsrichter.VornameName);
    ESchiedsrNr->setText(w->Schiedsrichter.Nummer);
    ESchiedsrLandesv->setText(w->Schiedsrichter.Landesverband);
    EHeimMannschaftsf->setText(heim.Mannschaftsfuehrer);
    EGastMannschaftsf->setText(gast.Mannschaftsfuehrer);
    CSpielart->setCurrentText(w->Spielart.text());
    CKlasse->setCurrentText(w->Klasse);
    CGruppe->setCurrentText(w->Gruppe);
    CWurf->setCurrentText(w->Wurfvorwahl);
    CSpieler->setCurrentIndex(w->SpielerJeMannschaft >= 4 ? w->SpielerJeMannschaft - 4 : -1);
    CProbe->setCurrentText(w->Probe);
    CBahnen->setCurrentText(w->Bahnen);
    CBahnwahl->setCurrentIndex(w->Bahnwahl);
    const QDate d = delphitime::toDate(w->Datum);
    EDatum->setDate(w->Datum != 0 && d.isValid() ? d : QDate::currentDate());
    MemoText->setPlainText(w->Text2.text().isEmpty() ? w->Text1.text() : w->Text1.text() + '\n' + w->Text2.text());
    CBWurfzeit->setChecked(w->MitWurfzeit);
    CBUebertritt->setChecked(w->Uebertragung);
    CBDurchl->setChecked(w->Durchlauf);
    CBPunktespiel->setChecked(w->Satzpunkte);
    for (int k = 1; k <= 20; ++k)
        SpielerAnzeigen(k);
    m_anzeigen = false;
}

void TSpieldaten::SpieldatenLoeschen()
{
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->clear();
    for (QComboBox *c : findChildren<QComboBox *>()) {
        if (c->isEditable())
            c->setCurrentText(QString());
        else
            c->setCurrentIndex(-1);
    }
    for (QCheckBox *c : findChildren<QCheckBox *>())
        c->setChecked(false);
    MemoText->clear();
    EDatum->setDate(Uhr::heute());
    for (QTableWidget *g : {GridHeim, GridGast})
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < static_cast<int>(SpielerSpalten.size()); ++c)
                if (SpielerSpalten[static_cast<std::size_t>(c)].Grenze > 0 && g->item(r, c))
                    g->item(r, c)->setText(QString());
}

bool TSpieldaten::Speichern()
{
    if (!g_db || !slot())
        return false;
    try {
        if (!SpielSpeichern(*g_db, AktWettkNr))
            return false;
        Geaendert = false;
        return true;
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Das Spiel konnte nicht gespeichert werden."), e.Text());
    } catch (const std::exception &e) {
        HinweisZeigen(QStringLiteral("Das Spiel konnte nicht gespeichert werden."), QString::fromUtf8(e.what()));
    }
    return false;
}

void TSpieldaten::ChildBefehl(int code, int parameter)
{
    switch (code) {
    case cbStatusAktualisieren:
    case cbNeuAnordnen:
        SpieldatenAnzeigen();
        break;
    case cbDatensatzSpeichern:
        Speichern();
        break;
    case cbNeuerDatensatz: {
        TWettkDef *w = slot();
        if (!w || w->Status != TWettkStatus::Neu)
            return;
        if (Geaendert) {
            const QString g = QStringLiteral("Hinweis");
            const int a = MeldungZeigen(TextUebersetzen(g, QStringLiteral("Wettkampf")) + QLatin1Char(' ') + w->Kurzname
                                        + QLatin1Char(' ') + TextUebersetzen(g, QStringLiteral("speichern ?")));
            if (a == mrAbbruch || a == mrAbbrechen)
                return;
            if (a == mrJa) {
                AnsichtZeigen(1);
                Speichern();
            }
        }
        SpieldatenLoeschen();
        Geaendert = false;
        w->Geaendert = 0;
        break;
    }
    default:
        TKindFensterBasis::ChildBefehl(code, parameter);
    }
}

void SpieldatenDatenbankSetzen(TDatenbank *db) { g_db = db; }

void SpieldatenRegistrieren()
{
    KindFabrikRegistrieren(faSpieldaten, [] { return static_cast<TKindFenster *>(new TSpieldaten); });
    HauptfensterDienste().Kindarten |= faSpieldaten;
}
