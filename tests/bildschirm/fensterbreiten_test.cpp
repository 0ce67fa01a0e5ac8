// Every window the main window's menus and navigation open, on a 1280 x 800 screen: no caption is
// wider than its control and no window is wider than the screen. The walk takes the windows the
// way the translation list collects them: the main window, every page of every registered child
// window kind, every option dialog, the long-lived windows of the start; then whatever else the
// commands of the menus and tool buttons open.
#include "main/allefenster_fixture.h"

#include "app/main/anzeigebefehle.h"
#include "app/main/menuekatalog.h"
#include "app/main/programmablauf.h"
#include "app/main/programmstart.h"
#include "app/setup/assistentlogik.h"
#include "foundation/ui/kindfenster.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/druckvorschau.h"
#include "support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QStyleOptionGroupBox>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <iostream>

namespace {

constexpr int Bildschirmbreite = 1280;
// what a title bar takes besides its text: the window icon and the three buttons
constexpr int Titelleistenrand = 120;

QString ohneKuerzel(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t;
}

QString name(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The captions of a laid-out window that its controls cut off, as "control "text" needs/has".
QStringList abgeschnitten(QWidget *fenster, int &geprueft)
{
    QStringList f;
    auto melden = [&](const QWidget *w, const QString &text, int braucht, int hat) {
        ++geprueft;
        if (braucht > hat)
            f << QStringLiteral("%1 \"%2\" %3/%4 px").arg(name(w), text).arg(braucht).arg(hat);
    };
    auto sichtbar = [fenster](const QWidget *w) { return w->isVisibleTo(fenster) && w->width() > 0; };
    for (QLabel *l : fenster->findChildren<QLabel *>()) {
        if (!sichtbar(l) || l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()) || l->hasScaledContents())
            continue;
        if (l->sizeHint().width() > l->width())
            melden(l, l->text(), l->sizeHint().width(), l->width());
    }
    for (QAbstractButton *b : fenster->findChildren<QAbstractButton *>()) {
        if (!sichtbar(b) || b->text().isEmpty())
            continue;
        int braucht = 0;
        auto *t = qobject_cast<QToolButton *>(b);
        if (t && t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull())
            continue;   // the text is not shown
        if (t || qobject_cast<QPushButton *>(b)) {
            // the text (and an icon beside it) inside the button's frame
            const bool bild = !b->icon().isNull() && (!t || t->toolButtonStyle() != Qt::ToolButtonTextOnly);
            braucht = b->fontMetrics().horizontalAdvance(ohneKuerzel(b->text())) + (bild ? b->iconSize().width() + 4 : 0) +
                      2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        } else {
            braucht = b->sizeHint().width();   // check and radio boxes: indicator and text
        }
        melden(b, b->text(), braucht, b->width());
    }
    for (QGroupBox *g : fenster->findChildren<QGroupBox *>()) {
        if (!sichtbar(g) || g->title().isEmpty())
            continue;
        const int braucht = g->fontMetrics().horizontalAdvance(ohneKuerzel(g->title())) + 16;
        melden(g, g->title(), braucht, g->width());
    }
    for (QComboBox *c : fenster->findChildren<QComboBox *>()) {
        if (!sichtbar(c) || c->isEditable())
            continue;
        // the text area: the box less its frame and drop-down arrow
        QStyleOptionComboBox o;
        o.initFrom(c);
        const int textbreite = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
        for (int i = 0; i < c->count(); ++i) {
            const int braucht = c->fontMetrics().horizontalAdvance(c->itemText(i));
            melden(c, c->itemText(i), braucht, textbreite);
        }
    }
    for (QHeaderView *h : fenster->findChildren<QHeaderView *>()) {
        if (!sichtbar(h) || h->orientation() != Qt::Horizontal || !h->model())
            continue;
        for (int s = 0; s < h->count(); ++s) {
            if (h->isSectionHidden(s) || h->sectionSize(s) == 0)
                continue;
            const QString text = h->model()->headerData(s, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            QStyleOptionHeader o;
            o.initFrom(h);
            o.text = text;
            o.section = s;
            o.fontMetrics = h->fontMetrics();
            const int braucht = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &o, QSize(), h).width();
            melden(h, text, braucht, h->sectionSize(s));
        }
    }
    // a top-level window's title beside the title bar's buttons
    if (fenster->isWindow() && !fenster->windowTitle().isEmpty()) {
        QFont titelschrift = QApplication::font();
        titelschrift.setBold(true);
        const int braucht = QFontMetrics(titelschrift).horizontalAdvance(fenster->windowTitle()) + Titelleistenrand;
        melden(fenster, fenster->windowTitle(), braucht, fenster->width());
    }
    return f;
}

// Lays the window out as shown and gives its width: the wider of its own and what its layout asks.
int breite(QWidget *w)
{
    QCoreApplication::processEvents();
    return std::max(w->width(), w->minimumSizeHint().width());
}

class FensterbreitenTest : public AlleFensterTest {
protected:
    // Checks one shown window and writes a line of the walk.
    void pruefen(QWidget *w, const QString &was)
    {
        const int b = breite(w);
        int geprueft = 0;
        const QStringList f = abgeschnitten(w, geprueft);
        std::cout << "  " << was.toStdString() << ": " << b << " px, " << geprueft << " Beschriftungen"
                  << (f.isEmpty() ? "" : ", abgeschnitten") << "\n";
        EXPECT_LE(b, Bildschirmbreite) << was.toStdString() << " is wider than the screen";
        EXPECT_EQ(f, QStringList()) << was.toStdString();
        // no hint ends in "mit" with nothing after it
        for (QWidget *k : w->findChildren<QWidget *>())
            EXPECT_FALSE(k->toolTip().trimmed().endsWith(QStringLiteral(" mit")))
                << was.toStdString() << ": " << name(k).toStdString() << " \"" << k->toolTip().toStdString() << "\"";
        // "Schließen" is spelled one way on every button
        for (QAbstractButton *k : w->findChildren<QAbstractButton *>()) {
            const QString t = ohneKuerzel(k->text());
            EXPECT_TRUE(t != QStringLiteral("Schliessen") && t != QStringLiteral("schließen"))
                << was.toStdString() << ": " << name(k).toStdString() << " \"" << t.toStdString() << "\"";
        }
        ++m_gegangen;
    }
    int m_gegangen = 0;
};

} // namespace

TEST_F(FensterbreitenTest, JedesFensterPasstAufDenBildschirmUndZeigtSeineBeschriftungenGanz)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().width(), Bildschirmbreite);
    ScriptedDialogs dialoge;
    const QFont schrift = QApplication::font();
    std::cout << "Fenster bei 1280 x 800 (" << QGuiApplication::platformName().toStdString() << ", "
              << QFontInfo(schrift).family().toStdString() << " " << QFontInfo(schrift).pointSize() << " pt):\n";
    Main->showMaximized();
    // on an X display without a window manager nothing maximizes: the window takes the screen
    const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
    if (!QTest::qWaitFor([&] { return Main->width() == bildschirm.width(); }, 200))
        Main->setGeometry(bildschirm);
    pruefen(Main, QStringLiteral("Main"));

    // a long status text stays inside the status bar instead of widening the window
    Main->PStatusBar->show();   // as with "Statusleiste" on
    const QString lang = QStringLiteral("Adressen - Anschrift - ").repeated(12);
    Main->StatusTextSetzen(lang);
    Main->LStatus2->setText(lang);
    Main->StatusBar->setText(lang);
    EXPECT_LE(breite(Main), Bildschirmbreite) << "long status text";
    EXPECT_LE(Main->PStatusBar->width(), Bildschirmbreite);
    Main->StatusTextSetzen(QString());
    Main->LStatus2->clear();
    Main->StatusBar->clear();

    // the club database as the set-up wizard leaves it: the slots' pick lists and presets
    TDatenbank &db = m_dbs->Db();
    ClubAnlegen(db);
    WurfvorwahlenAnlegen(db);
    BahnvorwahlenAnlegen(db);
    for (const char *liste : {"Gruppe", "Klasse", "Spielart", "Probe"})
        WerteAnlegen(db, QString::fromLatin1(liste), WerteVorgabe(QString::fromLatin1(liste)));
    const QString wurf = VorwWurf, probe = VorwProbe;
    VorwWurf = QStringLiteral("120 Wurf");
    VorwProbe = QStringLiteral("5 min.");

    for (TFensterArt art : Arten) {
        // a game, competition or training window shows its pages for a new slot, as its menu opens it
        const char *befehl = art == faWettkampfdaten ? "MWettkNeu"
                             : art == faSpieldaten   ? "MSpielNeu"
                             : art == faTraining     ? "BtnTraining"
                                                     : nullptr;
        if (befehl) {
            Main->Ausfuehren(QString::fromLatin1(befehl));
            ASSERT_NE(KindFenster(art), nullptr) << befehl << " opens no window";
        } else {
            FensterZeigen(art, 0);
        }
        auto *kind = dynamic_cast<TKindFensterBasis *>(KindFenster(art));
        ASSERT_NE(kind, nullptr) << static_cast<int>(art);
        // every page of the kind, shown in the main window's child area
        for (int seite = 1; seite <= kind->Seitenzahl(); ++seite) {
            kind->AnsichtZeigen(seite);
            ASSERT_EQ(kind->Seite(), seite) << kind->metaObject()->className();
            ASSERT_TRUE(Arbeitsseite && Arbeitsseite->isVisible()) << kind->metaObject()->className() << " " << seite;
            pruefen(Main, QStringLiteral("%1 Seite %2 (%3)")
                              .arg(QString::fromLatin1(kind->metaObject()->className()))
                              .arg(seite)
                              .arg(Main->LStatus1->text()));
        }
        delete kind;
        if (KindFenster(art))
            KindFensterAbmelden(art);
    }
    // a dialog with pages is checked on each of them
    QSet<QString> gesehen;   // kind and title of each dialog walked
    auto schluessel = [](const QWidget *w) {
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
    };
    auto seitenweise = [&](QWidget *d) {
        gesehen << schluessel(d);
        d->show();
        const QString titel = d->windowTitle().isEmpty() ? name(d) : d->windowTitle();
        pruefen(d, titel);
        for (QStackedWidget *st : d->findChildren<QStackedWidget *>()) {
            if (!st->isVisibleTo(d) || st->inherits("QTabWidget"))
                continue;
            for (int i = 1; i < st->count(); ++i) {
                st->setCurrentIndex(i);
                pruefen(d, QStringLiteral("%1 / %2").arg(titel, name(st->currentWidget())));
            }
        }
        for (QTabWidget *t : d->findChildren<QTabWidget *>())
            for (int i = 1; i < t->count(); ++i) {
                t->setCurrentIndex(i);
                pruefen(d, QStringLiteral("%1 / %2").arg(titel, t->tabText(i)));
            }
        d->hide();
    };
    DialogAusfuehrenSetzen([&](QDialog *d) {
        seitenweise(d);
        return 0;
    });
    for (TDialogArt art : {TDialogArt::Optionen, TDialogArt::Adressoptionen, TDialogArt::Anpassen, TDialogArt::Anmeldedaten,
                           TDialogArt::Spielerkarte, TDialogArt::CanTiming, TDialogArt::FtpConfig,
                           TDialogArt::Kalenderoptionen, TDialogArt::Druckereinrichtung})
        DialogZeigen(art, 1);

    // the long-lived windows the start makes after the main window's first paint,
    // and those before it (the info and login windows) beside the data module and the main
    // window the fixture made
    StandardStartobjekteRegistrieren();
    for (const char *da : {"TDatenbank", "TMain", "TTimerModul"})
        StartobjektRegistrieren(QString::fromLatin1(da), [] {});
    UntersystemeVerbinden();
    StartobjekteErzeugen([](int) {});
    ScriptedDialogs fragen;   // the start put its own boxes in place; a window's notice is answered
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == Main || w->inherits("QMenu") || !w->inherits("QDialog"))
            continue;
        seitenweise(w);
    }
    // the print preview the output menus open
    {
        TDruckvorschau vorschau;
        seitenweise(&vorschau);
    }

    // What the menus and tool buttons open, each command run once: every window of ours it shows
    // (modally through the hook, or left open) that the walk has not seen, on each of its pages.
    // Left out: what ends the program or the system, starts another program, a browser or the
    // database server, shows Qt's own file or print dialogs, starts the lanes, or only asks in a box.
    const QStringList auslassen = {
        "MWindowsBeenden", "MProgrammEnde", "BtnProgrammEnde", "MSchliessen", "BtnSchliessen", "MProgramm1",
        "MProgramm2", "MProgramm3", "MTeamViewer", "MHilfe", "MLayoutOnline", "BtnHilfe", "MDBKonsole",
        "MDBHerunterfahren", "MDBStarten", "MMainDBHerunterfahren", "MMainDBStarten", "MSetupDBHerunterfahren",
        "MSetupDBStarten", "MLaden", "MMainLaden", "MListeExportieren", "MClublogo", "MListeDrucken",
        "MListeDruckvorschau", "BtnWettkStart", "BtnWettkStop", "BtnWettkAbbrechen", "MTelefon"};
    auto neu = [&](QWidget *w) {
        const QString art = QString::fromLatin1(w->metaObject()->className());
        // Qt's own dialogs are not ours to check
        return !(art.startsWith(QLatin1Char('Q')) && art != QLatin1String("QDialog")) && !gesehen.contains(schluessel(w));
    };
    auto modal = [&](QDialog *d) {
        if (neu(d))
            seitenweise(d);
        return 0;
    };
    struct ModalZurueck {
        ~ModalZurueck() { ModalAusfuehrenSetzen(nullptr); }
    } modalZurueck;
    DialogAusfuehrenSetzen(modal);
    ModalAusfuehrenSetzen(modal);
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    QStringList befehle;
    for (const TMenueDef &m : Menues())
        for (const TMenueEintragDef &e : m.Eintraege)
            if (e.Name[0] != 'N' && !Untermenue(QString::fromLatin1(e.Name)))
                befehle << BefehlVon(e);
    for (const TMenueEintragDef &e : Werkzeugschalter())
        befehle << QString::fromLatin1(e.Name);
    befehle.removeDuplicates();
    const bool anzeigen[] = {MannschAnzeige, NamenAnzeige, GrossAnzeige, MonitorAnzeige, InfoAnzeige};
    for (const QString &b : befehle) {
        if (auslassen.contains(b))
            continue;
        // a display's set-up opens while the display is in use
        const bool konfig = KonfigurationSeite(b, TWettkArt::Keine) >= 0;
        MannschAnzeige = NamenAnzeige = GrossAnzeige = MonitorAnzeige = InfoAnzeige = konfig;
        QSet<QWidget *> offen;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                offen << w;
        Main->Ausfuehren(b);
        QCoreApplication::processEvents();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !offen.contains(w) && !w->inherits("QMenu") && w != Main) {
                if (neu(w))
                    seitenweise(w);
                w->hide();
            }
    }
    MannschAnzeige = anzeigen[0];
    NamenAnzeige = anzeigen[1];
    GrossAnzeige = anzeigen[2];
    MonitorAnzeige = anzeigen[3];
    InfoAnzeige = anzeigen[4];
    VorwWurf = wurf;
    VorwProbe = probe;

    std::cout << m_gegangen << " Fenster geprüft, keines breiter als der Bildschirm, keine Beschriftung abgeschnitten\n";
    EXPECT_GE(m_gegangen, 25);
}
