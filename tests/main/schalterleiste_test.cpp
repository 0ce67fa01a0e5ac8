// The menu bar on the banner stays readable in every state of a button; the tool buttons show
// pictures (from the icon theme or our own) and their captions as tool tips.
#include "app/main/schalterbilder.h"
#include "main_fixture.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <map>

namespace {

// The most frequent colour of a picture: the background behind a short text.
QColor hintergrundVon(const QImage &bild)
{
    // Counts how often each exact colour occurs. This works as long as the text covers fewer
    // pixels of one colour than the area behind it.
    std::map<QRgb, int> zahl;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ++zahl[bild.pixel(x, y)];
    QRgb beste = 0;
    int n = -1;
    // Starting from -1, the first colour is always taken. On a tie the one that comes first in the
    // map stays, because only a higher count replaces it.
    for (const auto &[farbe, k] : zahl)
        if (k > n) {
            beste = farbe;
            n = k;
        }
    return QColor::fromRgb(beste);
}

// The button as it is drawn on the banner.
QImage aufDemBanner(QToolButton *k)
{
    QWidget *banner = Main->PBanner;
    // Grabs the banner and not the button alone, so that whatever shows through from behind the
    // button is in the picture too.
    return banner->grab(QRect(k->mapTo(banner, QPoint(0, 0)), k->size())).toImage();
}

} // namespace

TEST_F(HauptfensterTest, MenueknoepfeBleibenLesbarAuchNachDemMenue)
{
    Main->resize(1100, 750);
    Main->show();
    // Showing and laying out happen through events; they must be handled before the buttons have
    // their final place and size.
    QCoreApplication::processEvents();
    int geprueft = 0;
    for (const TMenueleisteDef &b : Menueleiste()) {
        // An empty popup name marks a button without a menu, which is not checked here.
        if (!*b.Popup)
            continue;
        QToolButton *k = Main->Knoepfe[QString::fromLatin1(b.Name)];
        ASSERT_TRUE(k) << b.Name;
        // A disabled button is drawn differently, and the test is about the states of a usable
        // one.
        k->setEnabled(true);
        // the states a button goes through: at rest, under the mouse, pressed (its menu open),
        // and under the mouse again after the menu closed
        for (int zustand = 0; zustand < 3; ++zustand) {
            // No real mouse is involved, so the hover mark is set by hand. State 0 is at rest, 1
            // is hovered, 2 is hovered and pressed.
            k->setAttribute(Qt::WA_UnderMouse, zustand >= 1);
            k->setDown(zustand == 2);
            // Setting the attribute does not repaint the button by itself.
            k->update();
            QCoreApplication::processEvents();
            const QColor grund = hintergrundVon(aufDemBanner(k));
            // Lightness runs from 0 to 255, so below 128 is the darker half, against which white
            // text stands out.
            EXPECT_LT(grund.lightness(), 128) << b.Name << " state " << zustand << ": background " << grund.name().toStdString()
                                              << " behind white text";
        }
        k->setDown(false);
        k->setAttribute(Qt::WA_UnderMouse, false);
        ++geprueft;
    }
    // Guards against a loop that skips nearly everything and still passes.
    EXPECT_GE(geprueft, 10);

    // a menu really opened and closed leaves its button readable
    QToolButton *wettkampf = Main->Knoepfe[QStringLiteral("MBtnWettkampf")];
    wettkampf->setEnabled(true);
    // showMenu() returns only once the menu has closed. The closing must therefore be scheduled
    // beforehand, and it runs inside the menu's own event loop.
    QTimer::singleShot(50, [wettkampf] {
        if (QMenu *m = wettkampf->menu())
            m->close();
    });
    wettkampf->showMenu();
    QCoreApplication::processEvents();
    // After the menu closes, the mouse would usually still rest on the button, so that look is the
    // one checked.
    wettkampf->setAttribute(Qt::WA_UnderMouse, true);
    wettkampf->update();
    QCoreApplication::processEvents();
    EXPECT_LT(hintergrundVon(aufDemBanner(wettkampf)).lightness(), 128);
}

TEST_F(HauptfensterTest, BeschriftungenPassenZuLinuxUndSindRichtigGeschrieben)
{
    QAction *a = Main->Aktionen[QStringLiteral("MWindowsBeenden")];
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), QStringLiteral("System herunterfahren"));
    // Looks for the very same action object in the popup, so an entry that merely has the same
    // text would not do.
    EXPECT_TRUE(Main->Popups[QStringLiteral("PopupProgramm")]->actions().contains(a));
    EXPECT_EQ(Main->Knoepfe[QStringLiteral("BtnWettkampf")]->toolTip(), QStringLiteral("Wettkampfvorbereitung"));
    EXPECT_EQ(Main->Aktionen[QStringLiteral("MTipps")]->text(), QStringLiteral("Newsletter und Tipps..."));
}

TEST_F(HauptfensterTest, WerkzeugschalterZeigenBilderUndIhreBeschriftungAlsHinweis)
{
    for (const TMenueEintragDef &b : Werkzeugschalter()) {
        QToolButton *k = Main->Knoepfe[QString::fromLatin1(b.Name)];
        ASSERT_TRUE(k) << b.Name;
        EXPECT_FALSE(k->icon().isNull()) << b.Name;
        EXPECT_EQ(k->toolButtonStyle(), Qt::ToolButtonIconOnly) << b.Name;
        // the game-time buttons add their function key
        EXPECT_TRUE(k->toolTip().startsWith(QString::fromUtf8(b.Text))) << b.Name;
        // The style shows only the picture, but the caption stays set on the button.
        EXPECT_EQ(k->text(), QString::fromUtf8(b.Text)) << b.Name;
        EXPECT_FALSE(k->iconSize().isEmpty()) << b.Name;
    }
}

TEST(Schalterbilder, JederSchalterHatEinThemaUndEinEigenesBild)
{
    for (const TMenueEintragDef &b : Werkzeugschalter()) {
        const QString name = QString::fromLatin1(b.Name);
        const TSchalterBildDef *d = SchalterBildDef(name);
        // An unknown name gives a null pointer, so this has to stop the test before d is used.
        ASSERT_TRUE(d) << b.Name;
        EXPECT_TRUE(*d->Thema) << b.Name;
        const QPixmap eigenes(SchalterBildDatei(name));
        // A picture that is missing or cannot be read loads as a null pixmap.
        EXPECT_FALSE(eigenes.isNull()) << b.Name << ": " << SchalterBildDatei(name).toStdString();
        EXPECT_EQ(eigenes.size(), QSize(32, 32)) << b.Name;
    }
    EXPECT_EQ(SchalterBildDef(QStringLiteral("Unbekannt")), nullptr);
}

TEST(Schalterbilder, OhneThemaGiltDasEigeneBild)
{
    const QString vorher = QIcon::themeName();
    const QString vorherErsatz = QIcon::fallbackThemeName();
    QIcon::setThemeName(QStringLiteral("gibt-es-nicht"));
    // The fallback theme has to be replaced as well, otherwise Qt could still find a picture there
    // and our own would not be used.
    QIcon::setFallbackThemeName(QStringLiteral("gibt-es-auch-nicht"));
    const QIcon bild = SchalterBild(QStringLiteral("BtnDrucker"));
    // Put back before the first ASSERT, which would leave the test early and keep the invented
    // theme names for later tests.
    QIcon::setThemeName(vorher);
    QIcon::setFallbackThemeName(vorherErsatz);
    ASSERT_FALSE(bild.isNull());
    const QImage gezeigt = bild.pixmap(32, 32).toImage();
    // Images of different formats do not compare as equal even when they look the same, so our own
    // picture is converted first.
    const QImage eigenes = QImage(SchalterBildDatei(QStringLiteral("BtnDrucker"))).convertToFormat(gezeigt.format());
    EXPECT_EQ(gezeigt, eigenes);
}

TEST(Schalterbilder, OhneEigenesThemaDesDesktopsGiltAdwaita)
{
    const QString vorher = QIcon::themeName();
    // "hicolor" stands for a desktop without a theme of its own, the case in which Adwaita is set.
    QIcon::setThemeName(QStringLiteral("hicolor"));
    SymbolthemaEinrichten();
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("Adwaita"));
    // Debian's adwaita-icon-theme (scripts/setup) has a picture for every button
    for (const TMenueEintragDef &b : Werkzeugschalter())
        EXPECT_TRUE(QIcon::hasThemeIcon(QString::fromLatin1(SchalterBildDef(QString::fromLatin1(b.Name))->Thema))) << b.Name;
    // Only the name is compared here, so Breeze need not be installed.
    QIcon::setThemeName(QStringLiteral("Breeze"));
    SymbolthemaEinrichten();
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("Breeze")) << "a desktop's own theme stays";
    QIcon::setThemeName(vorher);
}
