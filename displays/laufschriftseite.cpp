/*
 * Page for editing, storing and showing tickers. Controls and the two colour fields hold the
 * state; Werte reads them into a TLaufschrift and WerteSetzen writes one back, and saving, loading
 * and showing go through this pair. Geaendert marks unsaved text and leads to a question before
 * another ticker is chosen, while m_laedt keeps the page's own text changes from counting as
 * edits. Vorbereiten has to run after construction to fill the name list and the first values.
 */
#include "displays/laufschriftseite.h"
#include "foundation/ui/helpers_ui.h"
#include "displays/werkzeugbilder.h"

#include "displays/fensterhilfe.h"
#include "displays/werbelisten.h"
#include "displays/werbeseiten.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"

#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// art selects the kind of stored pages the name list works on; it is passed to each load, save and
// delete.
TLaufschriftSeite::TLaufschriftSeite(QWidget *parent, int art) : QWidget(parent), Art(art)
{
    auto *haupt = new QVBoxLayout(this);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Laufschrift:"), this));
    CLaufschrift = new TNamenwahl(this);
    kopf->addWidget(CLaufschrift);
    BtnSpeichern = AnzeigeWerkzeug(this, TWerkzeugbild::Speichern, QStringLiteral("Laufschrift speichern"));
    BtnLoeschen = AnzeigeWerkzeug(this, TWerkzeugbild::Loeschen, QStringLiteral("Laufschrift löschen"));
    kopf->addWidget(BtnSpeichern);
    kopf->addWidget(BtnLoeschen);
    kopf->addStretch();
    haupt->addLayout(kopf);

    auto *leiste = new QHBoxLayout;
    CSchrift = new QComboBox(this);
    CSchrift->setEditable(true);
    CSchrift->addItems(QFontDatabase::families());
    CGroesse = new QComboBox(this);
    CGroesse->setEditable(true);
    CGroesse->lineEdit()->setMaxLength(3);
    for (int g : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 30, 36, 42, 54, 60})
        CGroesse->addItem(QString::number(g));
    BtnFett = AnzeigeWerkzeug(this, TWerkzeugbild::Fett, QStringLiteral("Fett"));
    BtnKursiv = AnzeigeWerkzeug(this, TWerkzeugbild::Kursiv, QStringLiteral("Kursiv"));
    BtnFett->setCheckable(true);
    BtnKursiv->setCheckable(true);
    BtnFarbe = AnzeigeWerkzeug(this, QStringLiteral("Textfarbe..."), QStringLiteral("Textfarbe..."));
    BtnHintergrund = AnzeigeWerkzeug(this, QStringLiteral("Hintergrundfarbe..."), QStringLiteral("Hintergrundfarbe..."));
    for (QWidget *w : {static_cast<QWidget *>(CSchrift), static_cast<QWidget *>(CGroesse), static_cast<QWidget *>(BtnFett),
                       static_cast<QWidget *>(BtnKursiv), static_cast<QWidget *>(BtnFarbe),
                       static_cast<QWidget *>(BtnHintergrund)})
        leiste->addWidget(w);
    leiste->addStretch();
    haupt->addLayout(leiste);
    Editor = new QPlainTextEdit(this);
    Editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    haupt->addWidget(Editor, 1);
    auto *unten = new QHBoxLayout;
    unten->addStretch();
    BtnAnzeigen = AnzeigeKnopf(this, QStringLiteral("Anzeigen"));
    BtnBeenden = AnzeigeKnopf(this, QStringLiteral("Beenden"));
    BtnHilfe = AnzeigeKnopf(this, QStringLiteral("Hilfe"));
    unten->addWidget(BtnAnzeigen);
    unten->addWidget(BtnBeenden);
    unten->addWidget(BtnHilfe);
    haupt->addLayout(unten);

    // Text set by the page itself also raises this signal, hence the m_laedt test.
    connect(Editor, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_laedt)
            Geaendert = true;
    });
    for (QComboBox *c : {CSchrift, CGroesse})
        connect(c, &QComboBox::currentTextChanged, this, [this] { schriftZeigen(); });
    for (QToolButton *b : {BtnFett, BtnKursiv})
        connect(b, &QToolButton::toggled, this, [this] { schriftZeigen(); });
    // Works on a copy, so a cancelled choice leaves the colour as it was. The connections below
    // capture the lambda by value because this local ends with the constructor.
    auto farbwahl = [this](qint32 &ziel) {
        qint32 f = ziel;
        if (EinzelfarbeWaehlen(f)) {
            ziel = f;
            schriftZeigen();
        }
    };
    connect(BtnFarbe, &QToolButton::clicked, this, [this, farbwahl] { farbwahl(Farbe); });
    connect(BtnHintergrund, &QToolButton::clicked, this, [this, farbwahl] { farbwahl(Hintergrund); });
    // The question saves under the name still in the box, so it has to come before another entry
    // is picked.
    CLaufschrift->VorDemOeffnen = [this] { AenderungSpeichernFragen(); };
    // activated comes only from the user's choice, so setting the name in LaufschriftWaehlen does
    // not call it again.
    connect(CLaufschrift, &QComboBox::activated, this, [this](int i) { LaufschriftWaehlen(CLaufschrift->itemText(i)); });
    connect(BtnSpeichern, &QToolButton::clicked, this, [this] { SpeichernClick(); });
    connect(BtnLoeschen, &QToolButton::clicked, this, [this] { LoeschenClick(); });
    connect(BtnAnzeigen, &QPushButton::clicked, this, [this] { AnzeigenClick(); });
    connect(BtnBeenden, &QPushButton::clicked, this, [this] { BeendenClick(); });
    connect(BtnHilfe, &QPushButton::clicked, this, [] {
        HilfedateiOeffnen(QStringLiteral("Hilfe_Laufschrift.pdf"));
    });
}

// Shows the look in the whole editor, as a ticker has one font and one colour pair. While the size
// box holds no positive number, the font's default size is used.
void TLaufschriftSeite::schriftZeigen()
{
    QFont f(CSchrift->currentText());
    bool ok = false;
    const int g = CGroesse->currentText().toInt(&ok);
    if (ok && g > 0)
        f.setPointSize(g);
    f.setBold(BtnFett->isChecked());
    f.setItalic(BtnKursiv->isChecked());
    Editor->setFont(f);
    // Colours hold red in the lowest byte: 255 gives "#ff0000", 16777215 gives "#ffffff".
    const auto farbe = [](qint32 w) { return QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF).name(); };
    Editor->setStyleSheet(QStringLiteral("QPlainTextEdit { color: %1; background-color: %2 }")
                              .arg(farbe(Farbe), farbe(Hintergrund)));
}

// Reloads the names and shows the first ticker. False means none is stored; then only the name box
// is emptied, and the caller decides about the editor.
bool TLaufschriftSeite::ersteLaden()
{
    CLaufschrift->clear();
    CLaufschrift->addItems(Werbelisten().SeitenNamenLaden(Art));
    if (CLaufschrift->count() > 0) {
        LaufschriftWaehlen(CLaufschrift->itemText(0));
        return true;
    }
    CLaufschrift->setEditText(QString());
    return false;
}

void TLaufschriftSeite::Vorbereiten()
{
    if (!ersteLaden()) {
        TLaufschrift l;
        // Without a stored ticker the look returns to the defaults, but text already in the editor
        // is kept.
        l.Zeilen = Werte().Zeilen;
        WerteSetzen(l);   // "Arial", 16
    }
    Geaendert = false;
}

// The size falls back on 16, the default of TLaufschrift, so the result can be stored or sent even
// with an unreadable size box.
TLaufschrift TLaufschriftSeite::Werte() const
{
    TLaufschrift l;
    l.Schrift = CSchrift->currentText();
    bool ok = false;
    const int g = CGroesse->currentText().toInt(&ok);
    l.Groesse = ok && g > 0 ? g : 16;
    l.Farbe = Farbe;
    l.Hintergrund = Hintergrund;
    l.Stil = static_cast<quint8>((BtnFett->isChecked() ? SchriftFett : 0) | (BtnKursiv->isChecked() ? SchriftKursiv : 0));
    const QString text = Editor->toPlainText();
    // Splitting an empty text would give one empty line; an empty editor has to give no lines.
    l.Zeilen = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    return l;
}

// Inverse of Werte. It leaves Geaendert alone; the callers reset it.
void TLaufschriftSeite::WerteSetzen(const TLaufschrift &l)
{
    m_laedt = true;
    Editor->setPlainText(l.Zeilen.join(QLatin1Char('\n')));
    CSchrift->setEditText(l.Schrift);
    CGroesse->setEditText(QString::number(l.Groesse));
    Farbe = l.Farbe;
    Hintergrund = l.Hintergrund;
    BtnFett->setChecked(l.Stil & SchriftFett);
    BtnKursiv->setChecked(l.Stil & SchriftKursiv);
    // Needed although the boxes trigger it too: the colours have no signal, and boxes already
    // holding the same value send none.
    schriftZeigen();
    m_laedt = false;
}

void TLaufschriftSeite::LaufschriftWaehlen(const QString &name)
{
    CLaufschrift->setCurrentText(name);
    TWerbeseite s;
    if (Werbelisten().SeiteLaden(Art, name, s))
        WerteSetzen(TextNachLaufschrift(s.Text));
    Geaendert = false;
}

void TLaufschriftSeite::SpeichernClick()
{
    const QString name = CLaufschrift->currentText().trimmed();
    if (name.isEmpty()) {
        HinweisZeigen(QStringLiteral("Bitte einen Namen für diese Werbung eintragen !"));
        CLaufschrift->setFocus();
        return;
    }
    // The comparison is exact and case-sensitive, so "Pause" and "pause" are two tickers and no
    // overwrite question is asked.
    const bool vorhanden = CLaufschrift->findText(name) >= 0;
    if (vorhanden && FrageJaNein(QStringLiteral("Vorhandene Konfiguration überschreiben !")) != mrJa)
        return;
    // ok stays false unless the save reports success; then the name is not added and the text
    // still counts as changed.
    bool ok = false;
    AnzeigeSicher([&] { ok = Werbelisten().SeiteSpeichern(Art, name, {LaufschriftNachText(Werte()), 0}); });
    if (!ok)
        return;
    if (!vorhanden) {
        CLaufschrift->addItem(name);
        CLaufschrift->setCurrentText(name);
    }
    Geaendert = false;
}

void TLaufschriftSeite::LoeschenClick()
{
    const QString name = CLaufschrift->currentText().trimmed();
    if (name.isEmpty() || FrageJaNein(QStringLiteral("Konfiguration für ") + name + QStringLiteral(" löschen ?")) != mrJa)
        return;
    AnzeigeSicher([&] { Werbelisten().SeiteLoeschen(Art, name); });
    // The first remaining ticker is shown. If none is left, the text is cleared under m_laedt so
    // that this does not count as an edit; the look stays.
    if (!ersteLaden()) {
        m_laedt = true;
        Editor->clear();
        m_laedt = false;
    }
}

// A set AnzeigenAktion replaces the info display's own command, so the page can serve another
// target; BeendenClick works the same way.
void TLaufschriftSeite::AnzeigenClick()
{
    if (AnzeigenAktion)
        AnzeigenAktion();
    else
        InfoLaufschriftAnzeigen(Werte(), WartenMs);
}

void TLaufschriftSeite::BeendenClick()
{
    if (BeendenAktion)
        BeendenAktion();
    else
        InfoLaufschriftBeenden();
}

// Without a name there is nothing to save under, so no question is asked and the mark stays. After
// the question it is cleared for either answer, so the same edit is not asked about twice.
void TLaufschriftSeite::AenderungSpeichernFragen()
{
    const QString name = CLaufschrift->currentText().trimmed();
    if (!Geaendert || name.isEmpty())
        return;
    if (FrageJaNein(QStringLiteral("Konfiguration für ") + name + QStringLiteral(" speichern ?")) == mrJa)
        AnzeigeSicher([&] { Werbelisten().SeiteSpeichern(Art, name, {LaufschriftNachText(Werte()), 0}); });
    Geaendert = false;
}
