#include "platform/report/berichtdesigner.h"

#include "foundation/dialoghook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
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
#include <QVBoxLayout>

namespace {
constexpr double Massstab = 4.0;   // scene units per mm
constexpr double Griff = 2.0;      // mm of the size handle at the bottom right

const char *bandName(TBandArt a)
{
    switch (a) {
    case TBandArt::Kopf: return "Kopf";
    case TBandArt::Daten: return "Daten";
    case TBandArt::Fuss: return "Fuß";
    }
    return "";
}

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
    TObjektItem(TBerichtDesigner &d, int band, int objekt, const QRectF &r)
        : QGraphicsRectItem(r), m_d(d), m_band(band), m_objekt(objekt)
    {
        setFlags(ItemIsSelectable | ItemIsMovable);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override
    {
        m_d.Auswaehlen(m_band, m_objekt);
        const QRectF r = rect();
        m_groesse = (r.bottomRight() - e->pos()).manhattanLength() < Griff * Massstab * 2;
        m_start = e->scenePos();
        m_lage = m_d.m_projekt.Baender[m_band].Objekte[m_objekt].Lage;
        e->accept();
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *e) override
    {
        const QPointF d = (e->scenePos() - m_start) / Massstab;
        QRectF l = m_lage;
        if (m_groesse)
            l.setSize(QSizeF(std::max(1.0, l.width() + d.x()), std::max(0.0, l.height() + d.y())));
        else
            l.translate(d);
        m_d.LageSetzen(l, false);
        const double f = Massstab;
        setPos((l.x() - m_lage.x()) * f, (l.y() - m_lage.y()) * f);
        if (m_groesse)
            setRect(QRectF(rect().topLeft(), QSizeF(std::max(1.0, l.width() * f), std::max(1.0, l.height() * f))));
    }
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
    const auto spin = [&](const char *t, double max) {
        auto *s = new QDoubleSpinBox;
        s->setRange(0, max);
        s->setDecimals(1);
        s->setSuffix(QStringLiteral(" mm"));
        f->addRow(QString::fromUtf8(t), s);
        return s;
    };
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
    connect(BtnSchliessen, &QPushButton::clicked, this, [this] { reject(); });
    connect(CBand, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_fuellen)
            BandWaehlen(i);
    });
    for (QDoubleSpinBox *s : {EBandhoehe, EX, EY, EBreite, EHoehe, EGroesse})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { eigenschaftUebernehmen(); });
    connect(EInhalt, &QLineEdit::textEdited, this, [this] { eigenschaftUebernehmen(); });
    connect(CBFett, &QCheckBox::toggled, this, [this] { eigenschaftUebernehmen(); });
    connect(CAusrichtung, &QComboBox::currentIndexChanged, this, [this] { eigenschaftUebernehmen(); });
}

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
    m_fuellen = true;
    CBand->clear();
    for (const TBerichtBand &b : m_projekt.Baender)
        CBand->addItem(QString::fromUtf8(bandName(b.Art)));
    m_fuellen = false;
    m_band = 0;
    m_objekt = -1;
    m_geaendert = false;
    szeneAufbauen();
    eigenschaftenZeigen();
    return true;
}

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
    const QString vorher = m_datei;
    m_datei = datei;
    if (Speichern())
        return true;
    m_datei = vorher;
    return false;
}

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

double TBerichtDesigner::bandOben(int band) const
{
    double y = 0;
    for (int i = 0; i < band && i < m_projekt.Baender.size(); ++i)
        y += m_projekt.Baender[i].Hoehe + 2;   // a gap shows where one band ends
    return y;
}

TBerichtObjekt *TBerichtDesigner::auswahl()
{
    if (m_band < 0 || m_band >= m_projekt.Baender.size())
        return nullptr;
    auto &obj = m_projekt.Baender[m_band].Objekte;
    return m_objekt >= 0 && m_objekt < obj.size() ? &obj[m_objekt] : nullptr;
}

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
            const QRectF lage((o.Lage.x() + m_projekt.Rand) * Massstab, oben + o.Lage.y() * Massstab,
                              std::max(1.0, o.Lage.width() * Massstab), std::max(1.0, o.Lage.height() * Massstab));
            auto *item = new TObjektItem(*this, i, k, lage);
            item->setPen(QPen(i == m_band && k == m_objekt ? Qt::red : Qt::black, 0, Qt::DashLine));
            m_szene->addItem(item);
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
    m_objekt = -1;
    szeneAufbauen();
    eigenschaftenZeigen();
}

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
    const double h = art == TBerichtObjektArt::Linie ? 0 : std::min(6.0, std::max(1.0, b.Hoehe));
    o.Lage = QRectF(0, 0, art == TBerichtObjektArt::Linie ? m_projekt.Breite - 2 * m_projekt.Rand : 40, h);
    b.Objekte.append(o);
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
    m_objekt = -1;
    m_geaendert = true;
    szeneAufbauen();
    eigenschaftenZeigen();
}

void TBerichtDesigner::LageSetzen(const QRectF &lage, bool neuZeichnen)
{
    TBerichtObjekt *o = auswahl();
    if (!o)
        return;
    o->Lage = QRectF(std::max(-m_projekt.Rand, lage.x()), std::max(0.0, lage.y()), std::max(0.0, lage.width()),
                     std::max(0.0, lage.height()));
    m_geaendert = true;
    eigenschaftenZeigen();
    if (neuZeichnen)
        szeneAufbauen();
}
