#include "competitions/teamgame/spieldatenfenster.h"

#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spielerzeilen.h"
#include "competitions/teamgame/spielspeicher.h"
#include "engine/ports.h"
#include "engine/presets/wurfvorwahl.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/startfolge.h"
#include "engine/slots/wettkampf.h"
#include "engine/windows/infoblock.h"
#include "engine/windows/kleinedialoge.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "foundation/clock.h"
#include "foundation/delphitime.h"
#include "foundation/helpers.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "frame/main/dienste.h"
#include "platform/firebird/fbfehler.h"

#include <QDropEvent>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QRegularExpression>
#include <QStyle>
#include <QTextEdit>
#include <QStyledItemDelegate>

const std::array<TSpielerSpalte, 9> SpielerSpalten = {{
    {"Name", 30}, {"Vorname", 30}, {"Passnr.", 10}, {"Gebdatum", 10}, {"Verein", 30},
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

// Player rows that take rows of either team dragged onto them.
class TSpielerTabelle : public QTableWidget {
public:
    TSpielerTabelle() : QTableWidget(10, static_cast<int>(SpielerSpalten.size()))
    {
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDragDropOverwriteMode(false);
    }
    // Source table, its row (0-9), target row (0-9); true when the player moved.
    std::function<bool(QTableWidget *, int, int)> Ablegen;

protected:
    void dragEnterEvent(QDragEnterEvent *e) override
    {
        if (dynamic_cast<TSpielerTabelle *>(e->source()))
            e->acceptProposedAction();
        else
            e->ignore();
    }
    void dragMoveEvent(QDragMoveEvent *e) override
    {
        if (dynamic_cast<TSpielerTabelle *>(e->source()) && rowAt(e->position().toPoint().y()) >= 0)
            e->acceptProposedAction();
        else
            e->ignore();
    }
    void dropEvent(QDropEvent *e) override
    {
        auto *quelle = dynamic_cast<TSpielerTabelle *>(e->source());
        const int ziel = rowAt(e->position().toPoint().y());
        if (quelle && ziel >= 0 && Ablegen && Ablegen(quelle, quelle->currentRow(), ziel)) {
            // Copy, so that the view does not clear the source cells itself.
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else {
            e->ignore();
        }
    }
};

QTableWidget *spielerTabelle()
{
    auto *t = new TSpielerTabelle;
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
    CWurf = auswahl(0, WurfvorwahlNamen(), false);
    CSpieler = auswahl(0, {"4", "5", "6"}, false);
    CProbe = auswahl(20, {"5 Wurf", "3 Minuten"}, true);
    CBahnen = auswahl(0, {}, false);
    if (TWettkDef *w = slot())
        BahnenFuellen(*w);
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
    LSpielleiter = new QLabel;
    LWettkStatus1 = new QLabel;
    f->addWidget(LSpielleiter, 14, 0, 1, 2);
    f->addWidget(LWettkStatus1, 14, 3);
    f->setRowStretch(15, 1);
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
    LWettkStatus2 = new QLabel;
    l2->addWidget(LWettkStatus2);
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
    auto titel = [](TWettkDef &w) { w.Bezeichnung = SpielTitel(w, AktWettkNr); };
    text(EKurzname, [titel](TWettkDef &w, const QString &t) { w.Kurzname = t; titel(w); });
    text(ESpielnr, [](TWettkDef &w, const QString &t) { w.Spielnummer = t; });
    text(ESpieltag, [](TWettkDef &w, const QString &t) { w.Spieltag = t; });
    text(EHeim, [titel](TWettkDef &w, const QString &t) { SpielMannschaft(w, 1).Name = t; titel(w); });
    text(EGast, [titel](TWettkDef &w, const QString &t) { SpielMannschaft(w, 2).Name = t; titel(w); });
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
    kombi(CWurf, [this](TWettkDef &w, const QString &t, int) { WurfvorwahlGewaehlt(w, t); });
    kombi(CSpieler, [](TWettkDef &w, const QString &, int i) { w.SpielerJeMannschaft = i + 4; });
    kombi(CProbe, [](TWettkDef &w, const QString &t, int) { w.Probe = t; });
    kombi(CBahnen, [this](TWettkDef &w, const QString &t, int) {
        if (!m_bahnenFuellen)
            BahnbereichSetzen(w, t);
    });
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
            QStringList z = MemoText->toPlainText().split(QLatin1Char('\n'));
            if (z.size() > 2) {   // the print text has two lines
                z = z.mid(0, 2);
                m_anzeigen = true;
                MemoText->setPlainText(z.join(QLatin1Char('\n')));
                MemoText->moveCursor(QTextCursor::End);
                m_anzeigen = false;
            }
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
            if (TWettkDef *w = slot(); w && SpielerRueckgaengig(*w)) {
                geaendert();
                SpieldatenAnzeigen();
            }
        });
        for (const auto &[titel, befehl] : befehle) {
            auto *a = new QAction(QString::fromUtf8(titel), g);
            g->addAction(a);
            connect(a, &QAction::triggered, this, [this, g, befehl = befehl] {
                TWettkDef *w = slot();
                if (w && g->currentRow() >= 0 && befehl(*w, (g == GridGast ? 10 : 0) + g->currentRow() + 1)) {
                    geaendert();
                    SpieldatenAnzeigen();
                }
            });
        }
    }
    for (QTableWidget *g : {GridHeim, GridGast})
        static_cast<TSpielerTabelle *>(g)->Ablegen = [this, g](QTableWidget *quelle, int von, int nach) {
            TWettkDef *w = slot();
            const int basisVon = quelle == GridGast ? 10 : 0;
            const int basisNach = g == GridGast ? 10 : 0;
            if (!w || von < 0 || !SpielerVerschieben(*w, basisVon + von + 1, basisNach + nach + 1))
                return false;
            geaendert();
            SpieldatenAnzeigen();
            return true;
        };
    for (QTableWidget *g : {GridHeim, GridGast})
        connect(g, &QTableWidget::currentCellChanged, this, [this, g](int r, int, int, int) {
            m_zeile = r < 0 ? 0 : (g == GridGast ? 10 : 0) + r + 1;
        });

    EKurzname->installEventFilter(this);
    EKurzname->setToolTip(QStringLiteral("eindeutiger Speichername"));

    PopupAktuell = new QMenu(this);
    auto eintrag = [this](const char *titel, auto handler) {
        QAction *a = PopupAktuell->addAction(QString::fromUtf8(titel));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto befehl = [](const char *name) { return [name] { BefehlAusfuehren(QString::fromLatin1(name)); }; };
    MDatenbank = eintrag("Wettkampf in Datenbank", [this] {
        if (SpieldatenListe().Tabelle && SpieldatenListe().Tabelle() == QLatin1String("SPIEL"))
            SpielSpeichern();
    });
    MSpeichern = eintrag("Wettkampf speichern...", [this] { DateiSpeichernClick(); });
    MWettkExport = eintrag("Wettkampf exportieren ...", befehl("MWettkExport"));
    PopupAktuell->addSeparator();
    MWettkStart = eintrag("Wettkampf Start      ", [this] { WettkStartClick(); });
    MWettkAbbrechen = eintrag("Wettkampf abbrechen", [this] { WettkAbbrechenClick(); });
    MWettkSchliessen = eintrag("Wettkampf schließen", [this] { WettkSchliessenClick(); });
    PopupAktuell->addSeparator();
    MSpielerkarte = eintrag("Spielerkarte...", befehl("MSpielerkarte"));
    MSpielerdaten = eintrag("Spielerdaten...", befehl("MSpielerdaten"));
    MWurfliste = eintrag("Wurfliste...", befehl("MWurfliste"));
    MSpielerinfo = eintrag("Spielerinfo...", [this] { SpielerinfoClick(); });
    MSpielerDatenbank = eintrag("Spieler in Datenbank", befehl("MSpielerDatenbank"));
    PopupAktuell->addSeparator();
    MSpielleiter = eintrag("Spielleiter...", [this] { SpielleiterZeigen(); });
    MSchiedsrichter = eintrag("Schiedsrichter...", [this] { SchiedsrichterZeigen(); });
    QAction *liste = ESchiedsrName->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    liste->setToolTip(QStringLiteral("Schiedsrichtername"));
    connect(liste, &QAction::triggered, this, [this] { SchiedsrichterZeigen(); });
    MWettkoptionen = eintrag("Wettkampfoptionen...", befehl("MWettkoptionen"));
    MFiltern = eintrag("Filterdialog ...", befehl("MFiltern"));
    MMannschaften = eintrag("Mannschaften", befehl("MMannschaften"));
    MMannschaften->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    MAlleWurflisten = eintrag("alle Wurflisten drucken", [] {});
    // Enabled by the first status refresh.
    for (QAction *a : {MWettkStart, MWettkAbbrechen, MWettkSchliessen})
        a->setEnabled(false);

    SpieldatenAnzeigen();
    KindFensterAnmelden(faSpieldaten, this);
}

void TSpieldaten::BahnbereichSetzen(TWettkDef &w, const QString &text)
{
    w.Bahnen = text.left(20);
    int von = 0, bis = 0;
    if (BahnbereichLesen(w.Bahnen, von, bis)) {
        w.ErsteBahnPlan = static_cast<quint8>(von);
        w.LetzteBahnPlan = static_cast<quint8>(bis);
    }
}

void TSpieldaten::BahnenFuellen(TWettkDef &w)
{
    QStringList bahnen;
    BahnlisteLaden(w.Wurfvorwahl, bahnen);
    const bool vorher = m_bahnenFuellen;
    m_bahnenFuellen = true;
    CBahnen->clear();
    CBahnen->addItems(bahnen);
    const int i = CBahnen->findText(w.Bahnen);
    CBahnen->setCurrentIndex(i >= 0 ? i : (bahnen.isEmpty() ? -1 : 0));
    m_bahnenFuellen = vorher;
}

void TSpieldaten::WurfvorwahlGewaehlt(TWettkDef &w, const QString &name)
{
    w.Wurfvorwahl = name.left(30);
    // No choice (a cleared form) is no missing preset.
    if (!w.Wurfvorwahl.isEmpty() && !WurfvorwahlLaden(w, w.Wurfvorwahl))
        HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Keine Wurfvorwahl vorhanden !")));
    BahnenFuellen(w);
    // A stored range the preset does not offer gives way to the preset's first one.
    if (CBahnen->currentIndex() >= 0)
        BahnbereichSetzen(w, CBahnen->currentText());
}

QString TSpieldaten::SpielleiterText(const TSpielleiterDef &s)
{
    if (s.Name.isEmpty())
        return {};
    return TextUebersetzen(QStringLiteral("Laufzeit"), QStringLiteral("Spielleiter ist")) + QLatin1Char(' ') + s.Vorname
           + QLatin1Char(' ') + s.Name;
}

void TSpieldaten::StatusAktualisieren()
{
    TWettkDef *w = slot();
    const bool zeile = m_zeile > 0;
    for (QAction *a : {MSpielerdaten, MWurfliste, MSpielerinfo, MSpielerDatenbank})
        a->setEnabled(zeile);
    if (!w) {
        for (QAction *a : {MWettkStart, MWettkAbbrechen, MWettkSchliessen})
            a->setEnabled(false);
        LWettkStatus1->clear();
        LWettkStatus2->clear();
        return;
    }
    const QString lz = QStringLiteral("Laufzeit");
    const QString start = TextUebersetzen(lz, QStringLiteral("Wettkampf Start")) + QStringLiteral("      ");
    bool startAn = false, export_ = false;
    QString caption = MWettkStart->text();
    switch (w->Status) {
    case TWettkStatus::Neu: startAn = export_ = true; caption = start; break;
    case TWettkStatus::Gestartet:
        startAn = export_ = true;
        caption = TextUebersetzen(lz, QStringLiteral("Wettkampf Stop")) + QStringLiteral("      ");
        break;
    case TWettkStatus::Gestoppt: startAn = export_ = true; caption = start; break;
    case TWettkStatus::Angehalten:
        startAn = export_ = true;
        caption = TextUebersetzen(lz, QStringLiteral("Wettkampf fortsetzen"));
        break;
    case TWettkStatus::Fertig: export_ = true; caption = start; break;
    default: break;   // starten, fortsetzen, beenden
    }
    MWettkStart->setEnabled(startAn);
    MWettkStart->setText(caption);
    MWettkExport->setEnabled(export_);
    MWettkAbbrechen->setEnabled(w->Status == TWettkStatus::Gestoppt);
    MWettkSchliessen->setEnabled(w->Status == TWettkStatus::Neu || w->Status == TWettkStatus::Fertig);
    const QString text = w->Status == TWettkStatus::Neu ? QString()
                                                        : TextUebersetzen(lz, WettkampfStatusText(w->Status));
    LWettkStatus1->setText(text);
    LWettkStatus2->setText(text);
    LSpielleiter->setText(SpielleiterText(w->Spielleiter));
    if (IKindRahmen *r = KindRahmen())
        r->HauptfensterAktualisieren();
}

bool TSpieldaten::eventFilter(QObject *o, QEvent *e)
{
    if (o == EKurzname && e->type() == QEvent::MouseButtonDblClick) {
        KurznameVorschlagen();
        return true;
    }
    return TKindFensterBasis::eventFilter(o, e);
}

QString TSpieldaten::ListeFiltern() const
{
    const std::pair<const char *, QString> felder[] = {
        {"KURZNAME", EKurzname->text()}, {"SPIELART", CSpielart->currentText()}, {"KLASSE", CKlasse->currentText()},
        {"GRUPPE", CGruppe->currentText()}, {"HEIM", EHeim->text()},          {"GAST", EGast->text()},
    };
    QString filter;
    for (const auto &[feld, wert] : felder)
        if (!wert.isEmpty())   // code 6: LIKE
            filter = FilterBedingungAnhaengen(filter, QString::fromLatin1(feld), 6, QStringLiteral("UND"), wert);
    return filter;
}

QString TSpieldaten::KurznameVorschlagen()
{
    if (!g_db || !slot())
        return {};
    const QString heim = EHeim->text();
    const QString basis = (heim.isEmpty() ? EGast->text() : heim + QLatin1Char('-') + EGast->text()).left(30);
    QString kandidat = basis;
    try {
        for (int n = 1; SpielDatensatznummer(*g_db, kandidat) != -1; ++n)
            kandidat = basis + QString::number(n);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Die Spiele konnten nicht gelesen werden."), e.Text());
        return {};
    }
    EKurzname->setText(kandidat);
    EKurzname->setFocus();
    return kandidat;
}

void TSpieldaten::SpielerinfoClick()
{
    TWettkDef *w = slot();
    if (!w || m_zeile < 1)
        return;
    const TSpielerDef &s = w->Spieler[m_zeile];
    TInfotext d(this);
    d.setWindowTitle(QStringLiteral("Spielerinfo am Ergebnisdrucker für Spieler ") + s.Vorname + QLatin1Char(' ') + s.Name);
    d.REInfotext->setPlainText(SpielerinfoLaden().join(QLatin1Char('\n')));
    if (ModalZeigen(&d) != QDialog::Accepted)
        return;
    const QStringList zeilen = d.REInfotext->toPlainText().split(QLatin1Char('\n'));
    if (!SpielerinfoSpeichern(zeilen))
        HinweisZeigen(QStringLiteral("Die Datei Spielerinfo.dat konnte nicht gespeichert werden."));
    if (s.Eingewechselt && !s.Fertig && s.Bahn > 0)
        for (const QByteArray &stueck : SpielerinfoStuecke(zeilen))
            EnginePorts().bahnbus->BahnSenden(s.Bahn, char(6) + stueck);
}

void TSpieldaten::SchiedsrichterZeigen()
{
    if (!slot())
        return;
    TSchiedsrichter d(this);
    d.DatenbankSetzen(g_db);
    d.ZielName = ESchiedsrName;
    d.ZielLandesverband = ESchiedsrLandesv;
    d.ZielNummer = ESchiedsrNr;
    d.AuswahlmodusSetzen(true);
    ModalZeigen(&d);
}

void TSpieldaten::SpielleiterZeigen()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    TSpielleiter d(this);
    d.DatenbankSetzen(g_db);
    d.AuswahlmodusSetzen(true);
    ModalZeigen(&d);
    LSpielleiter->setText(SpielleiterText(w->Spielleiter));
}

void TSpieldaten::WettkStartClick()
{
    if (slot())
        WettkampfStartStop(true);
}

void TSpieldaten::WettkAbbrechenClick()
{
    TWettkDef *w = slot();
    if (!w || FrageJaNein(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Wettkampf beenden ?"))) != mrJa)
        return;
    const auto &d = HauptfensterDienste();
    if (d.EndeAnfordern)
        d.EndeAnfordern(AktWettkNr);
    WettkampfStatusSetzen(w, TWettkStatus::Beenden);
    if (d.SpielEndeTimerStarten)
        d.SpielEndeTimerStarten();
}

void TSpieldaten::WettkSchliessenClick()
{
    if (slot())
        WettkampfSchliessen();
}

bool TSpieldaten::DateiSpeichernClick()
{
    return slot() && WettkampfSpeichern(true);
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
    QString *ziel[] = {&s.Name, &s.Vorname, &s.Passnr, &s.Gebdatum, &s.Verein};
    *ziel[c] = c == 3 && !t.isEmpty() ? GebdatumAusEingabe(t, Uhr::heute()) : t;
    if (c <= 1)
        SpielernameBilden(*w, s);
    if (grid->item(r, c)->text() != *ziel[c]) {   // show what is kept
        m_anzeigen = true;
        grid->item(r, c)->setText(*ziel[c]);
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
    const QString werte[] = {s.Name, s.Vorname, s.Passnr, s.Gebdatum, s.Verein, s.Ergebnis1.VolleText.text(),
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
    BahnenFuellen(*w);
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

bool TSpieldaten::SpielSpeichern()
{
    if (!g_db || !slot())
        return false;
    if (Seite() == 1)   // the field being edited hands its value over
        setFocus();
    try {
        if (!::SpielSpeichern(*g_db, AktWettkNr))
            return false;
        Geaendert = false;
        if (SpieldatenListe().Aktualisieren)
            SpieldatenListe().Aktualisieren();
        return true;
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Das Spiel konnte nicht gespeichert werden."), e.Text());
    } catch (const std::exception &e) {
        HinweisZeigen(QStringLiteral("Das Spiel konnte nicht gespeichert werden."), QString::fromUtf8(e.what()));
    }
    return false;
}

bool TSpieldaten::Speichern() { return SpielSpeichern(); }

void TSpieldaten::AnsichtZeigen(int seite)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    // Redisplaying fires change events; the slot keeps the changed flag it had.
    const quint8 geaendertVorher = w->Geaendert;
    TKindFensterBasis::AnsichtZeigen(seite);
    SpieldatenAnzeigen();
    w->Geaendert = geaendertVorher;
    StatusAktualisieren();
}

void TSpieldaten::ListeUebernehmen()
{
    TSpieldatenListe &l = SpieldatenListe();
    TWettkDef *w = slot();
    if (!w || !g_db || !l.Tabelle || !l.Gewaehlt)
        return;
    const QString tabelle = l.Tabelle();
    try {
        if (tabelle == QLatin1String("SPIEL")) {
            if (Seite() != 1 || w->Status != TWettkStatus::Neu)
                return;
            THinweisLaden frage(this);
            frage.ModusSetzen(THinweisLaden::Mannschaftsspiel);
            frage.CBEndstart->setEnabled(false);
            if (!WettkampfDateiDialoge().LadenBestaetigen || !WettkampfDateiDialoge().LadenBestaetigen(frage))
                return;
            const bool mit = frage.MitErgebnissen();
            const QSqlRecord zeile = l.Gewaehlt();
            const QString kurzname = zeile.value(QStringLiteral("KURZNAME")).toString();
            w->Art = TWettkArt::Mannschaftsspiel;
            w->SpielLaeuft = 0;
            w->Endstart2 = 0;
            SpieldatenLesen(*g_db, zeile, *w, mit);
            for (int i = 1; i <= w->Infozeilen.size(); ++i)
                w->Infozeilen[i].clear();
            InfoblockLaden(*g_db, QStringLiteral("Spiel"), kurzname, w->Infozeilen);
            SpielSpielerLesen(*g_db, kurzname, *w, mit);
        } else if (tabelle == QLatin1String("ADRESSEN")) {
            if (Seite() != 2 || m_zeile < 1)
                return;
            TSpielerDef &s = w->Spieler[m_zeile];
            const int nr = s.Nummer;
            AdresseNachSpieler(l.Gewaehlt(), s);
            s.Nummer = nr;
            w->Geaendert = 1;
            Geaendert = true;
            SpielerAnzeigen(m_zeile);
            return;
        } else {
            return;
        }
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Das Spiel konnte nicht geladen werden."), e.Text());
        return;
    } catch (const std::exception &e) {
        HinweisZeigen(QStringLiteral("Das Spiel konnte nicht geladen werden."), QString::fromUtf8(e.what()));
        return;
    }
    SpieldatenAnzeigen();
    w->Geaendert = 0;
    Geaendert = false;
    StatusAktualisieren();
}

void TSpieldaten::ChildBefehl(int code, int parameter)
{
    switch (code) {
    case cbNeuAnordnen:
        SpieldatenAnzeigen();
        break;
    case cbStatusAktualisieren:
        StatusAktualisieren();
        break;
    case cbDatensatzLaden:
        ListeUebernehmen();
        break;
    case cbDatensatzEntfernt: {
        TSpieldatenListe &l = SpieldatenListe();
        if (!g_db || !l.Tabelle || !l.Zeile || l.Tabelle() != QLatin1String("SPIEL"))
            return;
        const QString name = l.Zeile(parameter).value(QStringLiteral("KURZNAME")).toString();
        if (name.isEmpty())
            return;
        try {
            SpielSpielerLoeschen(*g_db, name);
            InfoblockLoeschen(*g_db, QStringLiteral("Spiel"), name);
        } catch (const TDatenbankFehler &e) {
            HinweisZeigen(QStringLiteral("Die Spieler des Spiels konnten nicht gelöscht werden."), e.Text());
        }
        break;
    }
    case cbDatensatzSpeichern:
        SpielSpeichern();
        break;
    case cbNeuerDatensatz: {
        TWettkDef *w = slot();
        if (!w || w->Status != TWettkStatus::Neu || w->SpielLaeuft || w->Endstart2)
            return;
        if (w->Geaendert) {
            const QString g = QStringLiteral("Hinweis");
            const int a = MeldungZeigen(TextUebersetzen(g, QStringLiteral("Wettkampf")) + QLatin1Char(' ') + w->Bezeichnung
                                        + QLatin1Char(' ') + TextUebersetzen(g, QStringLiteral("speichern ?")));
            if (a == mrAbbruch || a == mrAbbrechen)
                return;
            if (a == mrJa) {
                AnsichtZeigen(1);
                SpielSpeichern();
            }
        }
        SpieldatenLoeschen();
        Geaendert = false;
        w->Geaendert = 0;
        break;
    }
    case cbSpeichernSchliessen:
        if (!slot())
            return;
        AnsichtZeigen(1);
        if (SpielSpeichern())
            WettkampfSchliessen();
        break;
    default:
        TKindFensterBasis::ChildBefehl(code, parameter);
    }
}

QString GebdatumAusEingabe(const QString &text, const QDate &heute)
{
    static const QRegularExpression muster(
        QStringLiteral("^([012]?[1-9]|[123]0|31)\\.(0?[1-9]|1[012])\\.([123][0-9])?[0-9][0-9]$"));
    const QString t = text.trimmed();
    if (muster.match(t).hasMatch())
        return t;
    for (const char *format : {"d.M.yyyy", "d.M.yy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(format));
        if (d.isValid())
            return d.toString(QStringLiteral("dd.MM.yyyy"));
    }
    return heute.toString(QStringLiteral("dd.MM.yyyy"));
}

QString SpielTitel(TWettkDef &w, int slotNr)
{
    const QString heim = SpielMannschaft(w, 1).Name;
    const QString gast = SpielMannschaft(w, 2).Name;
    if (heim.isEmpty() && gast.isEmpty() && w.Kurzname.isEmpty())
        return QStringLiteral("Spiel ") + QString::number(slotNr);
    return heim + QStringLiteral(" - ") + gast;
}

TSpieldatenListe &SpieldatenListe()
{
    static TSpieldatenListe liste;
    return liste;
}

void SpieldatenDatenbankSetzen(TDatenbank *db) { g_db = db; }

void SpieldatenRegistrieren()
{
    KindFabrikRegistrieren(faSpieldaten, [] { return static_cast<TKindFenster *>(new TSpieldaten); });
    HauptfensterDienste().Kindarten |= faSpieldaten;
}
