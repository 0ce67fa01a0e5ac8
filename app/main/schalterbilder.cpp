/*
 * Resolves a tool button's name to a picture and prepares the icon theme those pictures come from.
 * A constant table pairs a button with a theme icon name and a resource file; both picture
 * functions go through the same table search, so an unknown name ends in an empty path or a null
 * icon rather than an error. Whether the theme or the resource supplies the picture is settled
 * when SchalterBild is called, so the theme set-up belongs before the first picture is fetched.
 */
#include "app/main/schalterbilder.h"

#include "foundation/ui/befehlsnamen.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <array>

namespace {

using namespace Befehl;

const std::array<TSchalterBildDef, 27> kBilder{{
    {BtnLogin, "system-users", "anmelden"},
    {BtnRegie, "preferences-system-windows", "regie"},
    {BtnWettkampfNeu, "document-new", "wettkampfneu"},
    {BtnTraining, "media-playlist-repeat", "training"},
    {BtnAdressen, "address-book-new", "adressen"},
    {BtnTermine, "appointment-new", "termine"},
    {BtnWettkampf, "document-properties", "wettkampf"},
    {BtnBahnen, "preferences-desktop-display", "bahnen"},
    {BtnSpielbericht, "x-office-document", "spielbericht"},
    {BtnErgebnisse, "trophy-gold", "ergebnisse"},
    {BtnSpielerkarte, "contact-new", "spielerkarte"},
    {BtnWettkStart, "media-playback-start", "start"},
    {BtnWettkStop, "media-playback-pause", "stop"},
    {BtnWettkAbbrechen, "media-playback-stop", "abbrechen"},
    {BtnZeitStart, "appointment-soon", "zeitstart"},
    {BtnZeitStop, "appointment-missed", "zeitstop"},
    {BtnSchliessen, "window-close", "schliessen"},
    {BtnNeu, "edit-clear", "neu"},
    {BtnDrucker, "document-print", "drucker"},
    {BtnVorschau, "document-print-preview", "vorschau"},
    {BtnFormular, "document-page-setup", "formular"},
    {BtnExport, "document-send", "export"},
    {BtnBrief, "mail-message-new", "brief"},
    {BtnNotizblock, "accessories-text-editor", "notizblock"},
    {BtnProgrammEnde, "application-exit", "programmende"},
    {BtnBanner, "view-fullscreen", "banner"},
    {BtnHilfe, "help-browser", "hilfe"},
}};

} // namespace

const TSchalterBildDef *SchalterBildDef(const QString &name)
{
    // The result points into the constant table, so it stays valid for the whole run and must not
    // be freed.
    for (const TSchalterBildDef &d : kBilder)
        if (name == QLatin1String(d.Name))
            return &d;
    return nullptr;
}

QString SchalterBildDatei(const QString &name)
{
    const TSchalterBildDef *d = SchalterBildDef(name);
    // The row of BtnNeu, for example, gives ":/schalter/neu.png".
    return d ? QStringLiteral(":/schalter/%1.png").arg(QString::fromLatin1(d->Datei)) : QString();
}

QIcon SchalterBild(const QString &name)
{
    const TSchalterBildDef *d = SchalterBildDef(name);
    if (!d)
        return {};
    // our own picture is read only when the theme has none (reading it costs more than the lookup)
    QIcon bild = QIcon::fromTheme(QString::fromLatin1(d->Thema));
    return bild.isNull() ? QIcon(SchalterBildDatei(name)) : bild;
}

void SymbolthemaEinrichten()
{
    // Some platforms (offscreen, a bare X server) search only the resources: the XDG icon
    // folders are added.
    QStringList pfade = QIcon::themeSearchPaths();
    // Entry 0 is the user's own data folder; a non-empty XDG_DATA_HOME replaces it below.
    QStringList daten{QDir::homePath() + QStringLiteral("/.local/share")};
    if (const QString home = qEnvironmentVariable("XDG_DATA_HOME"); !home.isEmpty())
        daten[0] = home;
    const QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    // Empty parts are dropped because "/a::/b" would otherwise add the folder "/icons" at the
    // root.
    daten += (dirs.isEmpty() ? QStringLiteral("/usr/local/share:/usr/share") : dirs).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QStringList neu{QDir::homePath() + QStringLiteral("/.icons")};
    for (const QString &d : daten)
        neu << d + QStringLiteral("/icons");
    // New folders go behind the present ones, so those keep precedence; missing folders and
    // duplicates are left out.
    for (const QString &p : neu)
        if (!pfade.contains(p) && QFileInfo(p).isDir())
            pfade << p;
    QIcon::setThemeSearchPaths(pfade);

    const QString thema = QIcon::themeName();
    if (thema.isEmpty() || thema == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
}
