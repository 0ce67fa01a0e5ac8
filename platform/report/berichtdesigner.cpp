/*
 * Edits a print form in a dialog: the project is drawn as stacked bands in a graphics scene, and
 * its properties are edited in fields beside it. The project in memory is the master; a field edit
 * or a drag writes into it, marks it as changed, and the fields or the scene are then filled from
 * it again. Filling the fields fires the same signals as typing, so a shared flag blocks the way
 * back while it runs. Band and object are selected by index, which ties each scene item to the
 * project state it was built from.
 */
#include "platform/report/berichtdesigner.h"

#include "foundation/dialoghook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The scene works in these units and the project in mm, so an A4 page 210 mm wide is 840 units
// across.
constexpr double Massstab = 4.0;   // scene units per mm
constexpr double Griff = 2.0;      // mm of the size handle at the bottom right

// The names are UTF-8 bytes with umlauts, so callers convert them with QString::fromUtf8.
const char *bandName(TBandArt a)
{
    switch (a) {
    case TBandArt::Kopf: return "Kopf";
    case TBandArt::Gruppenkopf: return "Gruppenkopf";
    case TBandArt::Daten: return "Daten";
    case TBandArt::Gruppenfuss: return "Gruppenfuß";
    case TBandArt::Fuss: return "Fuß";
    }
    return "";
}

// Page sizes in portrait, mm.
struct TSeitenformat {
    const char *Name;
    double Breite, Hoehe;
};
// The order matters: the page size box is filled from this table, and its index is used directly
// to look up a row here. The sides are portrait, the shorter one first, which seiteZeigen relies
// on when it compares.
const TSeitenformat Seitenformate[] = {{"A4", 210, 297}, {"A5", 148, 210}, {"A3", 297, 420}, {"Letter", 215.9, 279.4}};

// The field has no parent here; adding the row to the form layout hands it over. One decimal means
// a value such as 12.34 is shown and read back as 12.3.
QDoubleSpinBox *mmFeld(QFormLayout *f, const char *text, double max)
{
    auto *s = new QDoubleSpinBox;
    s->setRange(0, max);
    s->setDecimals(1);
    s->setSuffix(QStringLiteral(" mm"));
    f->addRow(QString::fromUtf8(text), s);
    return s;
}

// Lines and frames give an empty string, which szeneAufbauen takes as "no text item".
QString objektText(const TBerichtObjekt &o)
{
    switch (o.Art) {
    case TBerichtObjektArt::Feld: return QLatin1Char('[') + o.Inhalt + QLatin1Char(']');
    case TBerichtObjektArt::Bild: return QStringLiteral("Bild ") + o.Inhalt;
    case TBerichtObjektArt::Text: return o.Inhalt;
    default: return QString();
    }
}
} // namespace

// One object on the scene; dragging moves it, dragging its bottom right corner sizes it.
class TObjektItem : public QGraphicsRectItem {
public:
    // `r` is in scene units and the item stays at position (0, 0), so item and scene coordinates
    // agree until a drag moves it. The two indices hold only until the object list changes; the
    // items are therefore built anew after an insertion or deletion.
    TObjektItem(TBerichtDesigner &d, int band, int objekt, const QRectF &r)
        : QGraphicsRectItem(r), m_d(d), m_band(band), m_objekt(objekt)
    {
        setFlags(ItemIsSelectable | ItemIsMovable);
    }

protected:
    // Selecting here only refreshes the property fields. A rebuild of the scene at this point
    // would delete the item while it handles the event.
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override
    {
        m_d.Auswaehlen(m_band, m_objekt);
        const QRectF r = rect();
        // The distance is |dx| + |dy| in scene units and must be below 2 * 4 * 2 = 16: a press 10
        // left of and 5 above the corner (15) sizes, one 10 and 8 away (18) moves.
        m_groesse = (r.bottomRight() - e->pos()).manhattanLength() < Griff * Massstab * 2;
        m_start = e->scenePos();
        m_lage = m_d.m_projekt.Baender[m_band].Objekte[m_objekt].Lage;
        e->accept();
    }
    // Each step is worked out from the press position and the object's place at that time, not
    // from the previous step, so rounding and clamping don't add up over a drag. With 4 units per
    // mm, a mouse 20 units to the right gives 5 mm. Sizing keeps at least 1 mm of width but allows
    // height 0, which a horizontal line needs.
    void mouseMoveEvent(QGraphicsSceneMouseEvent *e) override
    {
        const QPointF d = (e->scenePos() - m_start) / Massstab;
        QRectF l = m_lage;
        if (m_groesse)
            l.setSize(QSizeF(std::max(1.0, l.width() + d.x()), std::max(0.0, l.height() + d.y())));
        else
            l.translate(d);
        // Passing false keeps the scene as it is, because a rebuild would delete this item in the
        // middle of its drag. The item moves itself instead, and its child line and text go with
        // it.
        m_d.LageSetzen(l, false);
        const double f = Massstab;
        setPos((l.x() - m_lage.x()) * f, (l.y() - m_lage.y()) * f);
        if (m_groesse)
            setRect(QRectF(rect().topLeft(), QSizeF(std::max(1.0, l.width() * f), std::max(1.0, l.height() * f))));
    }
    // The queued call captures the designer and not the item, since the item no longer exists once
    // the scene is cleared. With the designer as context object, Qt drops the call if the dialog
    // is destroyed first.
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *) override
    {
        // the scene is rebuilt after the drag, never under the item holding the mouse
        QMetaObject::invokeMethod(&m_d, [d = &m_d] { d->szeneAufbauen(); }, Qt::QueuedConnection);
    }

private:
    TBerichtDesigner &m_d;
    int m_band, m_objekt;
    bool m_groesse = false;
    QPointF m_start;
    QRectF m_lage;
};

// The signals are connected at the very end, once all fields exist. Filling the combo boxes and
// setting ranges therefore can't trigger a handler that reads a field not yet created.
TBerichtDesigner::TBerichtDesigner(const QList<QPair<QString, QString>> &namen, QWidget *parent) : QDialog(parent)
{
    resize(1100, 750);
    auto *haupt = new QHBoxLayout(this);
    auto *links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Variablen und Felder:")));
    LVariablen = new QListWidget;
    for (const auto &n : namen) {
        auto *i = new QListWidgetItem(n.first, LVariablen);
        i->setToolTip(QStringLiteral("Beispiel: ") + n.second);
    }
    links->addWidget(LVariablen);
    haupt->addLayout(links, 1);

    m_szene = new QGraphicsScene(this);
    m_ansicht = new QGraphicsView(m_szene);
    m_ansicht->setBackgroundBrush(Qt::lightGray);
    haupt->addWidget(m_ansicht, 3);

    auto *rechts = new QVBoxLayout;
    auto *knoepfe = new QHBoxLayout;
    const auto knopf = [&](const char *t) {
        auto *b = new QPushButton(QString::fromUtf8(t));
        knoepfe->addWidget(b);
        return b;
    };
    BtnText = knopf("Text");
    BtnFeld = knopf("Feld");
    BtnLinie = knopf("Linie");
    BtnRahmen = knopf("Rahmen");
    BtnBild = knopf("Bild");
    rechts->addLayout(knoepfe);
    auto *f = new QFormLayout;
    CBand = new QComboBox;
    f->addRow(QStringLiteral("Band:"), CBand);
    const auto spin = [&](const char *t, double max) { return mmFeld(f, t, max); };
    EBandhoehe = spin("Bandhöhe:", 2000);
    EInhalt = new QLineEdit;
    f->addRow(QStringLiteral("Inhalt:"), EInhalt);
    EX = spin("Links:", 2000);
    EY = spin("Oben:", 2000);
    EBreite = spin("Breite:", 2000);
    EHoehe = spin("Höhe:", 2000);
    EGroesse = new QDoubleSpinBox;
    EGroesse->setRange(1, 200);
    EGroesse->setSuffix(QStringLiteral(" pt"));
    f->addRow(QStringLiteral("Schriftgröße:"), EGroesse);
    CBFett = new QCheckBox(QStringLiteral("fett"));
    f->addRow(QString(), CBFett);
    CAusrichtung = new QComboBox;
    CAusrichtung->addItems({QStringLiteral("links"), QStringLiteral("zentriert"), QStringLiteral("rechts")});
    f->addRow(QStringLiteral("Ausrichtung:"), CAusrichtung);
    rechts->addLayout(f);

    // the page and, for labels, the sheet
    auto *seite = new QFormLayout;
    // Without keyboard tracking the value counts only when the entry is finished. Otherwise typing
    // 210 as a page width would first report 2, which SeiteSetzen refuses with a message.
    const auto mm = [&](const char *t, double max) {
        QDoubleSpinBox *s = mmFeld(seite, t, max);
        s->setKeyboardTracking(false);
        return s;
    };
    CSeitengroesse = new QComboBox;
    for (const TSeitenformat &s : Seitenformate)
        CSeitengroesse->addItem(QString::fromUtf8(s.Name));
    CSeitengroesse->addItem(QStringLiteral("benutzerdefiniert"));
    seite->addRow(QStringLiteral("Seitengröße:"), CSeitengroesse);
    ESeitenbreite = mm("Seitenbreite:", 2000);
    ESeitenhoehe = mm("Seitenhöhe:", 2000);
    CFormat = new QComboBox;
    CFormat->addItems({QStringLiteral("Hochformat"), QStringLiteral("Querformat")});
    seite->addRow(QStringLiteral("Ausrichtung der Seite:"), CFormat);
    ERandLinks = mm("Rand links:", 500);
    ERandOben = mm("Rand oben:", 500);
    ERandRechts = mm("Rand rechts:", 500);
    ERandUnten = mm("Rand unten:", 500);
    ESchriftart = new QFontComboBox;
    seite->addRow(QStringLiteral("Schriftart:"), ESchriftart);
    ESpalten = new QSpinBox;
    ESpalten->setRange(1, 50);
    seite->addRow(QStringLiteral("Etiketten nebeneinander:"), ESpalten);
    EZeilen = new QSpinBox;
    EZeilen->setRange(1, 100);
    seite->addRow(QStringLiteral("Etiketten untereinander:"), EZeilen);
    EEtikettBreite = mm("Etikettbreite:", 2000);
    EEtikettHoehe = mm("Etiketthöhe:", 2000);
    EAbstandX = mm("Abstand waagerecht:", 500);
    EAbstandY = mm("Abstand senkrecht:", 500);
    EGruppenfeld = new QLineEdit;
    EGruppenfeld->setToolTip(QStringLiteral("Feld, bei dessen Wechsel eine neue Gruppe beginnt"));
    seite->addRow(QStringLiteral("Gruppenfeld:"), EGruppenfeld);
    BtnGruppe = new QPushButton(QStringLiteral("Gruppenbänder einfügen"));
    seite->addRow(QString(), BtnGruppe);
    rechts->addLayout(seite);
    BtnLoeschen = new QPushButton(QStringLiteral("Objekt löschen"));
    rechts->addWidget(BtnLoeschen);
    rechts->addStretch();
    BtnSpeichern = new QPushButton(QStringLiteral("Speichern"));
    BtnSpeichernUnter = new QPushButton(QStringLiteral("Speichern unter..."));
    BtnSchliessen = new QPushButton(QStringLiteral("Schließen"));
    rechts->addWidget(BtnSpeichern);
    rechts->addWidget(BtnSpeichernUnter);
    rechts->addWidget(BtnSchliessen);
    haupt->addLayout(rechts, 1);

    connect(BtnText, &QPushButton::clicked, this, [this] { ObjektEinfuegen(TBerichtObjektArt::Text, QStringLiteral("Text")); });
    connect(BtnFeld, &QPushButton::clicked, this, [this] { VariableEinfuegen(); });
    connect(LVariablen, &QListWidget::itemDoubleClicked, this, [this] { VariableEinfuegen(); });
    connect(BtnLinie, &QPushButton::clicked, this, [this] { ObjektEinfuegen(TBerichtObjektArt::Linie); });
    connect(BtnRahmen, &QPushButton::clicked, this, [this] { ObjektEinfuegen(TBerichtObjektArt::Rahmen); });
    connect(BtnBild, &QPushButton::clicked, this, [this] { ObjektEinfuegen(TBerichtObjektArt::Bild); });
    connect(BtnLoeschen, &QPushButton::clicked, this, [this] { ObjektLoeschen(); });
    connect(BtnSpeichern, &QPushButton::clicked, this, [this] { Speichern(); });
    connect(BtnSpeichernUnter, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getSaveFileName(this, QStringLiteral("Speichern unter"), m_datei,
                                                       QStringLiteral("Formular (*.%1)").arg(QFileInfo(m_datei).suffix()));
        if (!d.isEmpty())
            SpeichernUnter(d);
    });
    // Goes through reject so that the question about unsaved changes is asked here too.
    connect(BtnSchliessen, &QPushButton::clicked, this, [this] { reject(); });
    // The list also changes its index while bandlisteFuellen and eigenschaftenZeigen fill it; only
    // a choice by the user may reach BandWaehlen, which drops the selected object.
    connect(CBand, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_fuellen)
            BandWaehlen(i);
    });
    for (QDoubleSpinBox *s : {EBandhoehe, EX, EY, EBreite, EHoehe, EGroesse})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { eigenschaftUebernehmen(); });
    connect(EInhalt, &QLineEdit::textEdited, this, [this] { eigenschaftUebernehmen(); });
    connect(CBFett, &QCheckBox::toggled, this, [this] { eigenschaftUebernehmen(); });
    connect(CAusrichtung, &QComboBox::currentIndexChanged, this, [this] { eigenschaftUebernehmen(); });
    for (QDoubleSpinBox *s : {ESeitenbreite, ESeitenhoehe, ERandLinks, ERandOben, ERandRechts, ERandUnten, EEtikettBreite,
                              EEtikettHoehe, EAbstandX, EAbstandY})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { seiteUebernehmen(); });
    for (QSpinBox *s : {ESpalten, EZeilen})
        connect(s, &QSpinBox::valueChanged, this, [this] { seiteUebernehmen(); });
    connect(CFormat, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_fuellen)
            QuerformatSetzen(i == 1);
    });
    // `activated` fires for a choice by the user and not for setCurrentIndex, so seiteZeigen can
    // set the entry without the guard flag being asked here.
    connect(CSeitengroesse, &QComboBox::activated, this, [this](int i) { SeitenformatWaehlen(i); });
    connect(ESchriftart, &QFontComboBox::currentFontChanged, this, [this] { seiteUebernehmen(); });
    connect(EGruppenfeld, &QLineEdit::textEdited, this, [this] { seiteUebernehmen(); });
    // A typed group field wins; with an empty field the variable marked in the list is used.
    connect(BtnGruppe, &QPushButton::clicked, this, [this] {
        const QListWidgetItem *i = LVariablen->currentItem();
        GruppenbaenderEinfuegen(EGruppenfeld->text().isEmpty() && i ? i->text() : EGruppenfeld->text());
    });
}

// All six values are checked together before one is stored, so a refusal leaves the project
// untouched and seiteZeigen puts the old values back into the fields. Some width must remain
// between the margins: on a 210 mm page, 110 left and 100 right are refused, as 210 >= 210.
void TBerichtDesigner::SeiteSetzen(double breite, double hoehe, double links, double oben, double rechts, double unten)
{
    if (breite < 10 || hoehe < 10 || links + rechts >= breite || oben + unten >= hoehe || links < 0 || oben < 0 ||
        rechts < 0 || unten < 0) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Ränder passen nicht auf die Seite !")));
        seiteZeigen();
        return;
    }
    m_projekt.Breite = breite;
    m_projekt.Hoehe = hoehe;
    m_projekt.RandLinks = links;
    m_projekt.RandOben = oben;
    m_projekt.RandRechts = rechts;
    m_projekt.RandUnten = unten;
    // a band never reaches past the page (the file would not load again)
    for (TBerichtBand &b : m_projekt.Baender)
        b.Hoehe = std::min(b.Hoehe, hoehe);
    m_geaendert = true;
    seiteZeigen();
    szeneAufbauen();
}

void TBerichtDesigner::SeitenformatWaehlen(int i)
{
    // The last entry, "benutzerdefiniert", has index 4, one past the table, and so changes
    // nothing.
    if (i < 0 || i >= static_cast<int>(std::size(Seitenformate)))
        return;
    const TSeitenformat &f = Seitenformate[i];
    // The current orientation is kept: A4 chosen for a landscape page gives 297 x 210.
    const bool quer = m_projekt.Querformat();
    SeiteSetzen(quer ? f.Hoehe : f.Breite, quer ? f.Breite : f.Hoehe, m_projekt.RandLinks, m_projekt.RandOben,
                m_projekt.RandRechts, m_projekt.RandUnten);
}

void TBerichtDesigner::QuerformatSetzen(bool quer)
{
    // The early return matters because the margins are swapped below; a second call with the same
    // orientation would otherwise turn them back.
    if (quer == m_projekt.Querformat())
        return;
    m_projekt.QuerformatSetzen(quer);
    // Left trades places with top and right with bottom: 20 left and 10 top become 10 left and 20
    // top.
    std::swap(m_projekt.RandLinks, m_projekt.RandOben);
    std::swap(m_projekt.RandRechts, m_projekt.RandUnten);
    m_geaendert = true;
    seiteZeigen();
    szeneAufbauen();
}

// The scene shows page and bands but no label sheet, so filling the fields is enough.
void TBerichtDesigner::BogenSetzen(const TEtikettenbogen &bogen)
{
    m_projekt.Bogen = bogen;
    m_geaendert = true;
    seiteZeigen();
}

// Works for list projects only and needs a field name that isn't blank. Header and footer get the
// same field; a band that already has a height keeps it, one without gets 6 mm.
void TBerichtDesigner::GruppenbaenderEinfuegen(const QString &feld)
{
    if (m_projekt.Projektart != ProjektListe || feld.trimmed().isEmpty())
        return;
    for (TBandArt a : {TBandArt::Gruppenkopf, TBandArt::Gruppenfuss}) {
        TBerichtBand &b = m_projekt.Band(a);
        b.Feld = feld.trimmed();
        if (b.Hoehe <= 0)
            b.Hoehe = 6;
    }
    m_geaendert = true;
    bandlisteFuellen();
    seiteZeigen();
    szeneAufbauen();
}

// Adding the first entry to the emptied box makes it current and reports index 0. Without the
// guard, BandWaehlen(0) would then replace m_band before it is restored below. The earlier state
// of the guard is put back, so a caller that is itself filling stays protected.
void TBerichtDesigner::bandlisteFuellen()
{
    const bool vorher = m_fuellen;
    m_fuellen = true;
    CBand->clear();
    for (const TBerichtBand &b : m_projekt.Baender)
        CBand->addItem(QString::fromUtf8(bandName(b.Art)));
    CBand->setCurrentIndex(m_band);
    m_fuellen = vorher;
}

// The guard must cover the whole run: the first setValue would otherwise call seiteUebernehmen,
// which reads all fields and would write the not yet refilled ones over the project.
void TBerichtDesigner::seiteZeigen()
{
    const bool vorher = m_fuellen;
    m_fuellen = true;
    int format = static_cast<int>(std::size(Seitenformate));
    for (int i = 0; i < static_cast<int>(std::size(Seitenformate)); ++i) {
        // Comparing the shorter and the longer side finds a format in both orientations: 297 x 210
        // becomes 210 and 297 and matches A4. Without a match, the index stays on
        // "benutzerdefiniert".
        const double b = std::min(m_projekt.Breite, m_projekt.Hoehe), h = std::max(m_projekt.Breite, m_projekt.Hoehe);
        if (qFuzzyCompare(b, Seitenformate[i].Breite) && qFuzzyCompare(h, Seitenformate[i].Hoehe))
            format = i;
    }
    CSeitengroesse->setCurrentIndex(format);
    ESeitenbreite->setValue(m_projekt.Breite);
    ESeitenhoehe->setValue(m_projekt.Hoehe);
    CFormat->setCurrentIndex(m_projekt.Querformat() ? 1 : 0);
    ERandLinks->setValue(m_projekt.RandLinks);
    ERandOben->setValue(m_projekt.RandOben);
    ERandRechts->setValue(m_projekt.RandRechts);
    ERandUnten->setValue(m_projekt.RandUnten);
    ESchriftart->setCurrentFont(QFont(m_projekt.Schriftart));
    const bool label = m_projekt.Projektart == ProjektLabel;
    for (QWidget *w : std::initializer_list<QWidget *>{ESpalten, EZeilen, EEtikettBreite, EEtikettHoehe, EAbstandX, EAbstandY})
        w->setEnabled(label);
    ESpalten->setValue(m_projekt.Bogen.Spalten);
    EZeilen->setValue(m_projekt.Bogen.Zeilen);
    EEtikettBreite->setValue(m_projekt.Bogen.Breite);
    EEtikettHoehe->setValue(m_projekt.Bogen.Hoehe);
    EAbstandX->setValue(m_projekt.Bogen.AbstandX);
    EAbstandY->setValue(m_projekt.Bogen.AbstandY);
    // as_const picks the overload that returns a pointer, which is tested because a project may
    // have no group header.
    const TBerichtBand *g = std::as_const(m_projekt).Band(TBandArt::Gruppenkopf);
    EGruppenfeld->setText(g ? g->Feld : QString());
    EGruppenfeld->setEnabled(m_projekt.Projektart == ProjektListe);
    BtnGruppe->setEnabled(m_projekt.Projektart == ProjektListe);
    m_fuellen = vorher;
}

// A changed page measure goes through the check in SeiteSetzen and ends the call there; font,
// sheet and group field are taken over only when the measures are unchanged. A group field typed
// while there are no group bands is stored nowhere and is lost from its field at the next
// seiteZeigen.
void TBerichtDesigner::seiteUebernehmen()
{
    if (m_fuellen)
        return;
    const double breite = ESeitenbreite->value(), hoehe = ESeitenhoehe->value();
    const double l = ERandLinks->value(), o = ERandOben->value(), r = ERandRechts->value(), u = ERandUnten->value();
    if (breite != m_projekt.Breite || hoehe != m_projekt.Hoehe || l != m_projekt.RandLinks || o != m_projekt.RandOben ||
        r != m_projekt.RandRechts || u != m_projekt.RandUnten) {
        SeiteSetzen(breite, hoehe, l, o, r, u);
        return;
    }
    m_projekt.Schriftart = ESchriftart->currentFont().family();
    m_projekt.Bogen = {ESpalten->value(), EZeilen->value(), EEtikettBreite->value(), EEtikettHoehe->value(),
                       EAbstandX->value(), EAbstandY->value()};
    for (TBerichtBand &b : m_projekt.Baender)
        if (b.Art == TBandArt::Gruppenkopf || b.Art == TBandArt::Gruppenfuss)
            b.Feld = EGruppenfeld->text().trimmed();
    m_geaendert = true;
}

// `projektart` counts only when the file doesn't exist; an empty project is then started, and no
// file is written before saving. After a failed load the selection and the fields aren't
// refreshed, and the caller gets false.
bool TBerichtDesigner::Oeffnen(const QString &datei, int projektart, const QString &titel)
{
    setWindowTitle(titel);
    m_datei = datei;
    if (QFileInfo::exists(datei)) {
        QString fehler;
        if (!BerichtLaden(datei, m_projekt, fehler)) {
            HinweisZeigen(fehler);
            return false;
        }
    } else {
        m_projekt = TBerichtProjekt::Leer(projektart);
    }
    // The selection is reset before the lists are filled, because bandlisteFuellen and
    // szeneAufbauen read it.
    m_band = 0;
    m_objekt = -1;
    bandlisteFuellen();
    seiteZeigen();
    m_geaendert = false;
    szeneAufbauen();
    eigenschaftenZeigen();
    return true;
}

// The change mark is cleared only after a successful write, so after a failure closing still asks.
bool TBerichtDesigner::Speichern()
{
    QString fehler;
    if (!BerichtSpeichern(m_datei, m_projekt, fehler)) {
        HinweisZeigen(fehler);
        return false;
    }
    m_geaendert = false;
    return true;
}

bool TBerichtDesigner::SpeichernUnter(const QString &datei)
{
    // Speichern writes to m_datei, so the new name has to be set first; if writing fails, the old
    // one comes back.
    const QString vorher = m_datei;
    m_datei = datei;
    if (Speichern())
        return true;
    m_datei = vorher;
    return false;
}

// Qt also comes here for Escape and for closing the window. A cancelled question or a failed save
// keeps the dialog open; answering no closes it and drops the changes.
void TBerichtDesigner::reject()
{
    if (m_geaendert) {
        const int a = FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Änderungen speichern ?")));
        if (a == mrAbbruch || a == mrAbbrechen)
            return;
        if (a == mrJa && !Speichern())
            return;
    }
    QDialog::reject();
}

// Result in mm. The 2 mm gap exists on the screen only: with bands of 20 and 6 mm, the third
// starts at 20 + 2 + 6 + 2 = 30 mm.
double TBerichtDesigner::bandOben(int band) const
{
    double y = 0;
    for (int i = 0; i < band && i < m_projekt.Baender.size(); ++i)
        y += m_projekt.Baender[i].Hoehe + 2;   // a gap shows where one band ends
    return y;
}

// The pointer leads into the object list and is good only until that list changes. Null means that
// no object is selected or that an index is out of range.
TBerichtObjekt *TBerichtDesigner::auswahl()
{
    if (m_band < 0 || m_band >= m_projekt.Baender.size())
        return nullptr;
    auto &obj = m_projekt.Baender[m_band].Objekte;
    return m_objekt >= 0 && m_objekt < obj.size() ? &obj[m_objekt] : nullptr;
}

// Clearing deletes all items, including the one under the mouse, so item event handlers must not
// call this directly.
void TBerichtDesigner::szeneAufbauen()
{
    m_szene->clear();
    const double b = m_projekt.Breite * Massstab;
    for (int i = 0; i < m_projekt.Baender.size(); ++i) {
        const TBerichtBand &band = m_projekt.Baender[i];
        const double oben = bandOben(i) * Massstab;
        auto *r = m_szene->addRect(0, oben, b, band.Hoehe * Massstab, QPen(i == m_band ? Qt::blue : Qt::darkGray),
                                   QBrush(Qt::white));
        r->setZValue(-1);
        auto *t = m_szene->addSimpleText(QString::fromUtf8(bandName(band.Art)));
        t->setBrush(Qt::gray);
        t->setPos(-t->boundingRect().width() - 4, oben);
        for (int k = 0; k < band.Objekte.size(); ++k) {
            const TBerichtObjekt &o = band.Objekte[k];
            // Objects lie relative to the left margin and the top of their band: x = 5 with a 10
            // mm margin gives 60 units. The minimum of one unit keeps a line of height 0 from
            // having an empty rectangle.
            const QRectF lage((o.Lage.x() + m_projekt.RandLinks) * Massstab, oben + o.Lage.y() * Massstab,
                              std::max(1.0, o.Lage.width() * Massstab), std::max(1.0, o.Lage.height() * Massstab));
            auto *item = new TObjektItem(*this, i, k, lage);
            item->setPen(QPen(i == m_band && k == m_objekt ? Qt::red : Qt::black, 0, Qt::DashLine));
            m_szene->addItem(item);
            // Line and text become children of the item. Since it sits at (0, 0), scene
            // coordinates suit them unchanged.
            if (o.Art == TBerichtObjektArt::Linie)
                m_szene->addLine(QLineF(lage.topLeft(), lage.bottomRight()))->setParentItem(item);
            const QString text = objektText(o);
            if (!text.isEmpty()) {
                auto *ti = new QGraphicsSimpleTextItem(text, item);
                QFont f = ti->font();
                f.setPointSizeF(o.Schriftgroesse * Massstab * 0.35);
                f.setBold(o.Fett);
                ti->setFont(f);
                ti->setPos(lage.topLeft());
            }
        }
    }
}

// Ends with the guard off whatever it was before, so it must not be called while another method is
// still filling fields.
void TBerichtDesigner::eigenschaftenZeigen()
{
    m_fuellen = true;
    CBand->setCurrentIndex(m_band);
    EBandhoehe->setValue(m_band < m_projekt.Baender.size() ? m_projekt.Baender[m_band].Hoehe : 0);
    const TBerichtObjekt *o = auswahl();
    for (QWidget *w : std::initializer_list<QWidget *>{EInhalt, EX, EY, EBreite, EHoehe, EGroesse, CBFett, CAusrichtung, BtnLoeschen})
        w->setEnabled(o != nullptr);
    if (o) {
        EInhalt->setText(o->Inhalt);
        EX->setValue(o->Lage.x());
        EY->setValue(o->Lage.y());
        EBreite->setValue(o->Lage.width());
        EHoehe->setValue(o->Lage.height());
        EGroesse->setValue(o->Schriftgroesse);
        CBFett->setChecked(o->Fett);
        CAusrichtung->setCurrentIndex(o->Ausrichtung);
    }
    m_fuellen = false;
}

// Reads all property fields at once. Without the guard, the first setValue for a newly selected
// object would write the previous object's remaining values into it.
void TBerichtDesigner::eigenschaftUebernehmen()
{
    if (m_fuellen || m_band >= m_projekt.Baender.size())
        return;
    m_projekt.Baender[m_band].Hoehe = EBandhoehe->value();
    if (TBerichtObjekt *o = auswahl()) {
        o->Inhalt = EInhalt->text();
        o->Lage = QRectF(EX->value(), EY->value(), EBreite->value(), EHoehe->value());
        o->Schriftgroesse = EGroesse->value();
        o->Fett = CBFett->isChecked();
        o->Ausrichtung = CAusrichtung->currentIndex();
    }
    m_geaendert = true;
    szeneAufbauen();
}

void TBerichtDesigner::BandWaehlen(int band)
{
    if (band < 0 || band >= m_projekt.Baender.size())
        return;
    m_band = band;
    // An object index has meaning only within its band, so changing the band drops it.
    m_objekt = -1;
    szeneAufbauen();
    eigenschaftenZeigen();
}

// Doesn't redraw, since a mouse press on an item calls it; the red frame follows with the next
// rebuild. An object index out of range selects the band alone.
void TBerichtDesigner::Auswaehlen(int band, int objekt)
{
    if (band < 0 || band >= m_projekt.Baender.size())
        return;
    m_band = band;
    m_objekt = objekt >= 0 && objekt < m_projekt.Baender[band].Objekte.size() ? objekt : -1;
    eigenschaftenZeigen();
}

void TBerichtDesigner::ObjektEinfuegen(TBerichtObjektArt art, const QString &inhalt)
{
    if (m_band < 0 || m_band >= m_projekt.Baender.size())
        return;
    TBerichtBand &b = m_projekt.Baender[m_band];
    TBerichtObjekt o;
    o.Art = art;
    o.Inhalt = inhalt;
    // Lines get height 0 and the full inner width. Other objects are 40 mm wide and as high as the
    // band, within 1 to 6 mm: a band of 4 gives 4, one of 20 gives 6, one of 0 gives 1.
    const double h = art == TBerichtObjektArt::Linie ? 0 : std::min(6.0, std::max(1.0, b.Hoehe));
    o.Lage = QRectF(0, 0, art == TBerichtObjektArt::Linie ? m_projekt.Innenbreite() : 40, h);
    b.Objekte.append(o);
    // Appended last, the new object has the highest index; it is selected before the redraw so
    // that it appears in red.
    m_objekt = static_cast<int>(b.Objekte.size()) - 1;
    m_geaendert = true;
    szeneAufbauen();
    eigenschaftenZeigen();
}

void TBerichtDesigner::VariableEinfuegen()
{
    if (const QListWidgetItem *i = LVariablen->currentItem())
        ObjektEinfuegen(TBerichtObjektArt::Feld, i->text());
}

void TBerichtDesigner::ObjektLoeschen()
{
    if (!auswahl())
        return;
    m_projekt.Baender[m_band].Objekte.removeAt(m_objekt);
    // Kept, the index would now point to the object that followed the deleted one.
    m_objekt = -1;
    m_geaendert = true;
    szeneAufbauen();
    eigenschaftenZeigen();
}

// A negative x is allowed down to minus the left margin, which is the edge of the page: with a 10
// mm margin, -15 becomes -10. There is no limit to the right or downwards.
void TBerichtDesigner::LageSetzen(const QRectF &lage, bool neuZeichnen)
{
    TBerichtObjekt *o = auswahl();
    if (!o)
        return;
    o->Lage = QRectF(std::max(-m_projekt.RandLinks, lage.x()), std::max(0.0, lage.y()), std::max(0.0, lage.width()),
                     std::max(0.0, lage.height()));
    m_geaendert = true;
    eigenschaftenZeigen();
    if (neuZeichnen)
        szeneAufbauen();
}
