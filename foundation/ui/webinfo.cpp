/*
 * Builds the address and form data for a page number and shows that page in a browser that comes
 * from a separately loaded module. Each show event runs FormActivate, which asks WebinfoAnfrage
 * for the request, creates the browser if there is none yet and starts loading. Seite and Daten
 * must therefore be set before the window is shown. Closing passes through done, which empties the
 * browser but keeps it for the next showing.
 */
#include "foundation/ui/webinfo.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/webansicht.h"
#include "foundation/modul.h"

#include <QCoreApplication>
#include <QVBoxLayout>

TWebinfo *Webinfo = nullptr;

bool KundennummerVorhanden(const QString &nr)
{
    return !nr.isEmpty() && nr != u"00000";
}

namespace {
QUrl adresse(const QString &server, const char *pfad)
{
    // Trailing slashes go because the paths begin with one: "server//" and "/index.php" give
    // "server/index.php". An empty server gives an empty QUrl, which is invalid, and FormActivate
    // recognises the missing setting by that.
    QString s = server.trimmed();
    while (s.endsWith(u'/'))
        s.chop(1);
    if (s.isEmpty())
        return {};
    return QUrl(s + QLatin1String(pfad));
}

QByteArray formular(std::initializer_list<std::pair<const char *, QString>> felder)
{
    QByteArray b;
    for (const auto &f : felder) {
        if (!b.isEmpty())
            b += '&';
        b += f.first;
        b += '=';
        // Just the values are encoded, since the field names are plain literals. A value such as
        // "A&B" becomes "A%26B" and cannot be mistaken for the start of another field.
        b += QUrl::toPercentEncoding(f.second);
    }
    return b;
}
} // namespace

TWebAnfrage WebinfoAnfrage(int seite, const TWebinfoDaten &d)
{
    TWebAnfrage a;
    switch (seite) {
    case 1:
        a.Titel = QStringLiteral("Info");
        a.Adresse = adresse(d.ProduktServer, "/Sport/Infodaten/infodaten.php");
        break;
    case 2:
        a.Titel = QStringLiteral("Mannschaften");
        // Without a usable customer number there is nothing to post, so the login page is fetched
        // with a plain GET.
        if (KundennummerVorhanden(d.Kundennummer)) {
            a.Adresse = adresse(d.ProduktServer, "/Sport/Programm/Mannschaften/mannschaften.php");
            a.Post = true;
            a.Inhalt = formular({{"Kundennr", d.Kundennummer}, {"Datensatz", QStringLiteral("0")}});
        } else {
            a.Adresse = adresse(d.ProduktServer, "/Sport/Programm/Mannschaften/mannschaftlogin.html");
        }
        break;
    case 4:
        a.Titel = QStringLiteral("Liveticker");
        a.Adresse = adresse(d.TickerServer, "/index.php");
        a.Post = true;
        a.Inhalt = formular({{"Verband", d.Verband}, {"Land", d.Land}, {"Bezirk", d.Bezirk}, {"Club", d.Club},
                             {"Wettkampf", QStringLiteral("1")}});
        break;
    case 8:
        a.Titel = QStringLiteral("Liveticker Anmeldung");
        a.Adresse = adresse(d.TickerServer, "/Service/service.php");
        a.Post = true;
        a.Inhalt = formular({{"Verband", d.Verband}, {"Land", d.Land}, {"Bezirk", d.Bezirk}, {"Club", d.Club},
                             {"Passwort", d.Passwort}});
        break;
    default:
        a.Titel = QStringLiteral("Newsletter und Tipps");
        a.Adresse = adresse(d.ProduktServer, "/Sport/Newsletter/newsletter.php");
        break;
    }
    return a;
}

TWebinfo::TWebinfo(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tipps"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    resize(900, 650);
}

TWebinfo::~TWebinfo() = default;

IWebansichtModul *WebansichtModul(const QString &ordner, QString *fehler)
{
    // the module stays loaded: the browser's libraries are never unloaded while the program runs
    return ModulLaden<IWebansichtModul>(WebansichtModuldatei, WebansichtModulFabrik, fehler,
                                        ordner.isEmpty() ? QCoreApplication::applicationDirPath() : ordner);
}

bool TWebinfo::browserAnlegen()
{
    if (m_browser)
        return true;
    QString grund;
    IWebansichtModul *modul = WebansichtModul(QString(), &grund);
    if (!modul) {
        qWarning("Webansicht: %s", qPrintable(grund));
        HinweisZeigen(QStringLiteral("Die Webansicht kann nicht geladen werden !"),
                      QStringLiteral("Die Datei %1 fehlt im Programmordner oder ist beschädigt.")
                          .arg(WebansichtModuldatei));
        return false;
    }
    // The window owns the interface object through m_browser, and the module gets the window as
    // parent for its widget. A load may still report failure after the window was hidden; the
    // visibility test ignores such a late report.
    m_browser.reset(modul->Erzeugen(this, [this] {
        if (isVisible())
            reject();   // a failed navigation or the page's own close ends the window
    }));
    m_layout->addWidget(m_browser->Widget());
    return true;
}

void TWebinfo::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TWebinfo::FormActivate()
{
    const TWebAnfrage a = WebinfoAnfrage(Seite, Daten);
    setWindowTitle(a.Titel);
    if (!a.Adresse.isValid()) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Adresse der Seite ist nicht eingetragen !")),
                      a.Titel);
        // Queued because this runs inside showEvent: the window is closed once the event loop is
        // running, not in the middle of being shown.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);   // no server set
        return;
    }
    if (!browserAnlegen()) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    m_browser->Laden(a.Adresse, a.Post, a.Inhalt);
}

void TWebinfo::FormClose()
{
    if (!m_browser)
        return;
    m_browser->Leeren();   // nothing stays loaded or running
}

void TWebinfo::done(int r)
{
    // Accepting, rejecting and closing a QDialog all end in done, so the page is emptied here
    // whichever way the window goes.
    FormClose();
    QDialog::done(r);
}
