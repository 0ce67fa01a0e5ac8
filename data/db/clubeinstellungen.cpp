/*
 * Fills the program-wide settings variables from the KONFIG rows of the club that has logged in.
 * ClubEinstellungenLaden goes through five sections, with one TLeser per section that fetches a
 * key through TDatenbank::KonfigLesen and converts the text into a string, number, truth value or
 * password. The targets are globals, so another club's settings take effect only when the load
 * runs again. The temporary folder is created last, once its path is known.
 */
#include "data/db/clubeinstellungen.h"
#include "foundation/dateischreiben.h"

#include "foundation/helpers.h"
#include "foundation/state.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"

#include <QDir>

// The comparison is exact and does not trim: "TRUE", "1" and " True" all count as false.
// KonfigText writes the "True" that is recognised here.
bool KonfigWahr(const QString &text)
{
    return text == QLatin1String("True") || text == QLatin1String("true");
}

namespace {

struct TLeser {
    TDatenbank &db;
    QString art;

    void text(const char *name, QString &ziel, const QString &vorgabe)
    {
        ziel = db.KonfigLesen(art, QString::fromLatin1(name), vorgabe);
    }
    // The variable's present value serves as the default, so a key without a row leaves it as it
    // was, be it a start value or one from an earlier login.
    void text(const char *name, QString &ziel) { text(name, ziel, ziel); }
    void zahl(const char *name, std::int32_t &ziel, std::int32_t vorgabe)
    {
        // The default travels as text and comes back through the same conversion. " 25 " gives 25,
        // while "abc", an empty text or a number beyond int falls back to `vorgabe`; no other
        // range is checked here.
        bool ok = false;
        const int n = db.KonfigLesen(art, QString::fromLatin1(name), QString::number(vorgabe)).trimmed().toInt(&ok);
        ziel = ok ? n : vorgabe;
    }
    void wahr(const char *name, bool &ziel, bool vorgabe)
    {
        ziel = KonfigWahr(db.KonfigLesen(art, QString::fromLatin1(name), KonfigText(vorgabe)));
    }
    // Passwords are stored in a veiled form and have no default of their own: a missing row hands
    // an empty text to KennwortEntschleiern.
    void kennwort(const char *name, QString &ziel)
    {
        ziel = KennwortEntschleiern(db.KonfigLesen(art, QString::fromLatin1(name), QString()));
    }
};

} // namespace

// Nothing is caught here: when a read raises, the variables set before it keep the new club's
// values and the later ones keep the old.
void ClubEinstellungenLaden(TDatenbank &db)
{
    TLeser a{db, QStringLiteral("Allgemein")};
    a.text("DatenDir", DatenDir);
    // This folder has no key of its own; it follows DatenDir and so must be set after that key has
    // been read.
    WettkampfdateiOrdner = DatenDir;
    a.text("ExportDir", ExportDir);
    a.text("ExportDatei", ExportDatei, QStringLiteral("Spielbericht"));
    a.text("TempDir", TempDir);
    a.text("FormularDir", FormularDir);

    TLeser v{db, QStringLiteral("Vorwahl")};
    v.wahr("Punktespiel", Punktespiel, false);
    v.wahr("VorwNullwurf", VorwNullwurf, false);
    v.text("VorwWurf", VorwWurf, QString());
    v.text("VorwGruppe", VorwGruppe, QString());
    v.text("VorwKlasse", VorwKlasse, QString());
    v.text("VorwProbe", VorwProbe, QStringLiteral("5 min."));
    v.zahl("VorwPause", VorwPause, 0);
    v.zahl("SpielerMax", SpielerMax, 100);
    v.zahl("MannschaftSpieler", MannschaftSpieler, 6);
    v.zahl("MannschaftSort", MannschaftSort, 1);
    v.text("PrinterSpielbericht", PrinterSpielbericht, QString());
    v.text("PrinterBrief", PrinterBrief, QString());
    v.text("PrinterFax", PrinterFax, QString());
    v.zahl("SchachtSpielbericht", SchachtSpielbericht, 0);
    v.zahl("SchachtBrief", SchachtBrief, 0);

    TLeser f{db, QStringLiteral("Formulare")};
    f.wahr("Wordapp", Wordapp, false);
    f.text("Briefvorlage", Briefvorlage, QString());
    f.text("Faxvorlage", Faxvorlage, QString());
    f.text("FormulargruppeMannsch", FormulargruppeMannsch, StandardFormulargruppe());
    f.text("FormularartMannsch", FormularartMannsch, QStringLiteral("Spielbericht"));
    f.text("FormulargruppeEinzel", FormulargruppeEinzel, StandardFormulargruppe());
    f.text("FormularartEinzel", FormularartEinzel, QStringLiteral("Ergebnisliste Summe"));
    f.text("FaxAn", FaxAn, QString());
    f.text("Drucktext1", Drucktext1, QString());
    f.text("Drucktext2", Drucktext2, QString());

    TLeser i{db, QStringLiteral("Internet")};
    i.text("FtpHost", FtpHost, QString());
    i.text("FtpPfad", FtpPfad, QString());
    i.zahl("FtpPort", FtpPort, 21);
    i.text("FtpBenutzer", FtpBenutzer);
    i.kennwort("FtpPasswort", FtpPasswort);
    i.text("MySQLHost", MySQLHost, QString());
    i.text("MySQLDatenbank", MySQLDatenbank, QString());
    i.text("MySQLBenutzer", MySQLBenutzer, QString());
    i.kennwort("MySQLPasswort", MySQLPasswort);
    i.text("WebUpdatePfad", WebUpdatePfad, QString());
    i.text("WebUpdateAdresse", WebUpdateAdresse, QString());
    i.zahl("WebUpdate", WebUpdate, 0);
    i.zahl("WebUpdateArt", WebUpdateArt, 1);
    i.zahl("WebberichtArt", WebberichtArt, 1);
    i.zahl("WebergebnisArt", WebergebnisArt, 1);
    i.zahl("WebspielArt", WebspielArt, 1);
    i.text("WebberichtPfad", WebberichtPfad, QString());
    i.text("WebberichtDatei", WebberichtDatei, QString());
    i.text("WebergebnisAdresse", WebergebnisAdresse, QString());
    i.text("WebergebnisListe", WebergebnisListe, QString());
    i.text("WebergebnisSeite", WebergebnisSeite, QString());
    i.text("WebspielAdresse", WebspielAdresse, QString());
    i.text("WebspielListe", WebspielListe, QString());
    i.zahl("LivetickerUpdate", LivetickerUpdate, 0);
    i.kennwort("LivetickerPasswort", LivetickerPasswort);

    TLeser e{db, QStringLiteral("email")};
    e.text("VorwEmailVon", VorwEmailVon, QString());
    e.text("VorwEmailAbsender", VorwEmailAbsender, QString());
    e.text("VorwEmailAn", VorwEmailAn, QString());
    e.text("VorwEmailBetreff", VorwEmailBetreff, QString());

    // An empty TempDir means that no folder is wanted, so nothing is created then.
    if (!TempDir.isEmpty() && !QDir(TempDir).exists())
        OrdnerAnlegen(TempDir);
}
