/*
 * Builds the main program's fixed-layout boxes (card question, display upload, progress, monitor
 * start, help) and a frameless popup, and owns their global instances. The constructors lay
 * everything out for 100 percent; colour, zoom and translation follow in Einrichten, which
 * BoxenAnlegen calls once all the boxes exist. THinweisBasis receives from each constructor the
 * result that the title bar's close returns. HinweiseAnlegen has to run before a caller uses one
 * of the pointers, and HinweiseFreigeben sets them back to null.
 */
#include "foundation/ui/hinweise_programm.h"
#include "foundation/ui/uiumgebung.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>

// ---------------------------------------------------------------- small boxes

THinweisKarte::THinweisKarte(QWidget *parent) : THinweisBasis(parent, mrAbbrechen)
{
    // Has to be set before Einrichten runs: it makes skalieren enlarge positions and sizes as well
    // as fonts, so the coordinates below stay values for 100 percent.
    m_festeGeometrie = true;
    setWindowTitle(QStringLiteral("Achtung !"));
    LText1 = new QLabel(QStringLiteral("Im Leser befindet sich keine Karte ! "), this);
    LText2 = new QLabel(QStringLiteral("Soll die Karte im Leser überschrieben werden ?"), this);
    BtnOk = knopf(QStringLiteral("Ok"), mrOk);
    BtnAbbrechen = knopf(QStringLiteral("Abbrechen"), mrAbbrechen);
    BtnOk->setDefault(true);
    // The wider line decides the width. From here on positions are read back from the widget
    // placed before: the second line from the first, the buttons from the second line, the height
    // from the button. The order of these calls therefore matters.
    const int w = HinweisOkBreite(100, qMax(textBreite(LText1), textBreite(LText2)));
    zentrieren(LText1, w, 16, 100);
    zentrieren(LText2, w, 16 + LText1->height() + 4, 100);
    knoepfeSetzen(w, LText2->y() + LText2->height() + 14, {BtnOk, BtnAbbrechen}, 100);
    setFixedSize(w, BtnOk->y() + KnopfH + 14);
}

// Both check boxes start unticked. The instance is reused and nothing here resets them, so a
// caller that wants a certain start state sets it before showing the box.
THinweisWerbung::THinweisWerbung(QWidget *parent) : THinweisBasis(parent, mrAbbrechen)
{
    m_festeGeometrie = true;
    setWindowTitle(QStringLiteral("Konfiguration auf Monitore laden ?"));
    CBWerbung = new QCheckBox(QStringLiteral("Werbedateien laden"), this);
    CBWerbung->setToolTip(QStringLiteral("Bilder und Video"));
    CBKonfiguration = new QCheckBox(QStringLiteral("Konfiguration laden"), this);
    CBKonfiguration->setToolTip(QStringLiteral("Anzeigeeinstellung, Schriftgröße, Farbe"));
    BtnOk = knopf(QStringLiteral("Ok"), mrOk);
    BtnAbbrechen = knopf(QStringLiteral("Abbrechen"), mrAbbrechen);
    BtnOk->setDefault(true);
    // titelBreite measures the window title, so the title must already be set. At the minimum of
    // 320 the check boxes run from x 40 to x 300 (40 + 320 - 60).
    const int w = qMax(320, titelBreite());
    CBWerbung->setGeometry(40, 16, w - 60, 22);
    CBKonfiguration->setGeometry(40, 42, w - 60, 22);
    knoepfeSetzen(w, 78, {BtnOk, BtnAbbrechen}, 100);
    setFixedSize(w, 78 + KnopfH + 14);
}

THinweisFortschritt::THinweisFortschritt(QWidget *parent) : THinweisBasis(parent, mrAbbrechen)
{
    m_festeGeometrie = true;
    setWindowTitle(QStringLiteral("Bearbeitung"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    LErledigt = new QLabel(QStringLiteral("0"), this);
    auto *von = new QLabel(QStringLiteral("von"), this);
    LGesamt = new QLabel(QStringLiteral("0"), this);
    auto *erledigt = new QLabel(QStringLiteral("erledigt"), this);
    Fortschritt = new QProgressBar(this);
    Fortschritt->setTextVisible(false);
    // Built by hand instead of through knopf because the click must also set m_abgebrochen. It
    // does so before done, so code that goes on after the box closes already sees the flag, which
    // then stays set until Zuruecksetzen.
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    connect(BtnAbbrechen, &QPushButton::pressed, this, [] { KlickSpielen(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] {
        m_abgebrochen = true;
        done(mrAbbrechen);
    });
    const int w = 340;
    LErledigt->setGeometry(40, 16, 60, 20);
    LErledigt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    von->setGeometry(108, 16, 40, 20);
    LGesamt->setGeometry(150, 16, 60, 20);
    erledigt->setGeometry(216, 16, 80, 20);
    Fortschritt->setGeometry(20, 44, w - 40, 18);
    knoepfeSetzen(w, 74, {BtnAbbrechen}, 100);
    setFixedSize(w, 74 + KnopfH + 14);
}

// The labels show the numbers as given, the bar a clamped copy. Setzen(3, 0) reads "3 von 0
// erledigt" while the bar gets the range 0 to 1 and the value 1.
void THinweisFortschritt::Setzen(int erledigt, int gesamt)
{
    LErledigt->setText(QString::number(erledigt));
    LGesamt->setText(QString::number(gesamt));
    // A range of 0 to 0 would turn QProgressBar into a busy indicator, hence the maximum of at
    // least 1. The range goes first because setValue ignores values outside it.
    Fortschritt->setRange(0, qMax(1, gesamt));
    Fortschritt->setValue(qBound(0, erledigt, qMax(1, gesamt)));
}

THinweisMonitor::THinweisMonitor(QWidget *parent) : THinweisBasis(parent, mrOk)
{
    m_festeGeometrie = true;
    setWindowTitle(QStringLiteral("Starte Monitore !"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const int w = 300;
    int y = 16;
    // The height follows from the labels: y moves down by each label's height plus 6, and the last
    // y plus 12 is the box height.
    for (const char *t : {"Bitte warten !", "Monitore werden gesucht", "und eingeschaltet !"}) {
        auto *l = new QLabel(QString::fromUtf8(t), this);
        zentrieren(l, w, y, 100);
        y += l->height() + 6;
    }
    setFixedSize(w, y + 12);
}

// Hides the box without going through done, so no result is set. Clicks on the text arrive here
// too, since a plain QLabel passes mouse presses on to its parent.
void THinweisMonitor::mousePressEvent(QMouseEvent *)
{
    hide();
}

THilfe::THilfe(QWidget *parent) : THinweisBasis(parent, mrOk)
{
    m_festeGeometrie = true;
    setWindowTitle(QStringLiteral("Hilfe"));
    Text = new QTextBrowser(this);
    Text->setOpenExternalLinks(false);
    BtnOk = knopf(QStringLiteral("Ok"), mrOk);
    BtnOk->setDefault(true);
    // The text view ends at y 370 (10 + 420 - 60) and the button follows at 380, which leaves 15
    // below it.
    const int w = 560, h = 420;
    Text->setGeometry(10, 10, w - 20, h - 60);
    knoepfeSetzen(w, h - 40, {BtnOk}, 100);
    setFixedSize(w, h);
}

// Replaces the base version without calling it, so colour, zoom and translation all have to be
// done here.
void THilfe::Einrichten()
{
    HintergrundSetzen(this, UiUmgebung().ColorHinweis);
    skalieren(UiUmgebung().DialogSize);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

// ---------------------------------------------------------------- TPopup

TPopup::TPopup(QWidget *parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    PanelSpieler = new QWidget(this);
    BtnSpielerinfo = new QPushButton(QStringLiteral("Spielerinfo"), PanelSpieler);
    BtnSpielerkarte = new QPushButton(QStringLiteral("Spielerkarte"), PanelSpieler);
    BtnSpielerinfo->setGeometry(4, 4, 100, 25);
    BtnSpielerkarte->setGeometry(4, 32, 100, 25);
    PanelSpieler->setGeometry(0, 0, 108, 61);

    PanelWaehlregeln = new QWidget(this);
    int y = 4;
    // Adds one label and edit row to the dialling panel and moves y on by 26. The four calls start
    // at y 4, 30, 56 and 82 and leave y at 108, from which the button row and the panel height are
    // derived.
    auto feld = [&](const char *text) {
        auto *l = new QLabel(QString::fromUtf8(text), PanelWaehlregeln);
        l->setGeometry(4, y + 3, 110, 20);
        auto *e = new QLineEdit(PanelWaehlregeln);
        e->setGeometry(118, y, 80, 22);
        y += 26;
        return e;
    };
    ELandesvorwahl = feld("Landesvorwahl:");
    EAmtskennziffer = feld("Amtskennziffer:");
    EOrtsvorwahl = feld("Ortsvorwahl:");
    ECallByCall = feld("Call by Call:");
    BtnUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), PanelWaehlregeln);
    BtnSchliessen = new QPushButton(QStringLiteral("Schließen"), PanelWaehlregeln);
    BtnUebernehmen->setGeometry(4, y + 4, 94, 25);
    BtnSchliessen->setGeometry(104, y + 4, 94, 25);
    PanelWaehlregeln->setGeometry(0, 61, 202, y + 33);
    // With y at 108 the lower panel is 141 high, and below the 61 of the player panel that makes a
    // window of 202 by 202.
    resize(202, 61 + y + 33);

    connect(BtnUebernehmen, &QPushButton::clicked, this, &TPopup::BtnUebernehmenClick);
    connect(BtnSchliessen, &QPushButton::clicked, this, &TPopup::BtnSchliessenClick);
}

// The flag is set before close, so it is valid as soon as the popup disappears. Closing only hides
// the widget, so Uebernommen() can still be read afterwards.
void TPopup::BtnUebernehmenClick()
{
    m_uebernommen = true;
    close();
}

void TPopup::BtnSchliessenClick()
{
    m_uebernommen = false;
    close();
}

// ---------------------------------------------------------------- instances

THinweisKarte *HinweisKarte = nullptr;
THinweisWerbung *HinweisWerbung = nullptr;
THinweisFortschritt *HinweisFortschritt = nullptr;
THinweisMonitor *HinweisMonitor = nullptr;
THilfe *Hilfe = nullptr;
TPopup *Popup = nullptr;

// May be called again: HinweisKarte stands for the whole set, and if it exists nothing is created
// twice. TPopup has no Einrichten and is therefore created outside BoxenAnlegen.
void HinweiseAnlegen()
{
    DialogeAnlegen();
    if (HinweisKarte)
        return;
    BoxenAnlegen(HinweisKarte, HinweisWerbung, HinweisFortschritt, HinweisMonitor, Hilfe);
    Popup = new TPopup;
}

// The pointers are null afterwards, so a second call deletes nothing and a later HinweiseAnlegen
// builds the boxes anew.
void HinweiseFreigeben()
{
    DialogeFreigeben();
    BoxenFreigeben(HinweisKarte, HinweisWerbung, HinweisFortschritt, HinweisMonitor, Hilfe, Popup);
}
