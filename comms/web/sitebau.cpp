/*
 * Builds the live website for one of four variants and stores it by FTP, the templates first and
 * then the files generated for that variant. The JavaScript variants get blank script files; the
 * database variants get the database access and a fresh key, after which the site is asked to
 * create its tables. Generated content passes through temp files that last only as long as their
 * upload. The key is kept in the settings row while a database is open, with a copy in memory, and
 * TSitePost sends it along with its posts.
 */
#include "comms/web/sitebau.h"

#include "comms/web/livedateien.h"
#include "comms/web/sitepost.h"
#include "comms/web/webupload.h"
#include "data/db/datenbank.h"
#include "foundation/cp1252.h"
#include "foundation/datenbankfehler.h"
#include "foundation/helpers.h"
#include "foundation/kryptobibliothek.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "foundation/ui/sqlhilfe.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>
#include <vector>

namespace Sitebau {

namespace {

// For files that keep their name on the server; renamed templates are appended by Vorlagen as
// pairs of their own.
QList<TVorlage> namen(const QStringList &dateien)
{
    QList<TVorlage> l;
    for (const QString &d : dateien)
        l << TVorlage{d, d};
    return l;
}

const QStringList Kopf{QStringLiteral("Banner.png"), QStringLiteral("site.css"), QStringLiteral("style.css")};
const QStringList Bilder{QStringLiteral("SPNavFirst.gif"), QStringLiteral("SPNavLast.gif"), QStringLiteral("SPNavLeft.gif"),
                         QStringLiteral("SPNavRight.gif"), QStringLiteral("SPNavUp.gif")};
// The scripts' shared code and the server rule that keeps the ".inc" files from being served.
const QStringList Gemeinsam{QStringLiteral("gemeinsam.inc"), QStringLiteral(".htaccess")};

// `seiten` is one string of page names separated by single blanks. The data scripts of both kinds
// are stored, `eigene` first, but update scripts come only with `eigene`.
QStringList mysqlSkripte(const QStringList &eigene, const QStringList &andere, const QString &seiten)
{
    QStringList l = Kopf + Bilder;
    l << QStringLiteral("Spieler.gif") << QStringLiteral("erstellen.php") << QStringLiteral("loeschen.php");
    l << eigene << andere;
    for (const char *s : {"spielerdaten.php", "spieleraendern.php", "spielerloeschen.php", "verwalten.php"})
        l << QString::fromLatin1(s);
    l << seiten.split(QLatin1Char(' ')) << QStringLiteral("spielname.php");
    return l + Gemeinsam;
}

// The stem goes in front of each ending: "spiel" gives "spieldaten.php", "spieleinfuegen.php",
// "spielaendern.php" and "spielloeschen.php".
QStringList datenSkripte(const char *stamm)
{
    QStringList l;
    for (const char *s : {"daten.php", "einfuegen.php", "aendern.php", "loeschen.php"})
        l << QString::fromLatin1(stamm) + QString::fromLatin1(s);
    return l;
}

} // namespace

QList<TVorlage> Vorlagen(TVariante v)
{
    switch (v) {
    case TVariante::SpielJavaScript:
        // The "...java.php" templates lose that part on the server, so a page has the same name
        // there in the JavaScript and the database mode.
        return namen(Kopf + Bilder) << TVorlage{QStringLiteral("ergebnisspieljava.php"), QStringLiteral("ergebnisspiel.php")}
                                    << TVorlage{QStringLiteral("punktespieljava.php"), QStringLiteral("punktespiel.php")};
    case TVariante::SpielMySQL:
        return namen(mysqlSkripte(QStringList{QStringLiteral("spielupdate.php"), QStringLiteral("spielupdatealles.php")}
                                      + datenSkripte("spiel"),
                                  datenSkripte("wettk"), QStringLiteral("ergebnisspiel.php punktespiel.php")));
    case TVariante::WettkJavaScript:
        return namen(Kopf) << TVorlage{QStringLiteral("wettkampfjava.php"), QStringLiteral("wettkampf.php")};
    case TVariante::WettkMySQL:
        return namen(mysqlSkripte(QStringList{QStringLiteral("wettkupdate.php"), QStringLiteral("wettkupdatealles.php")}
                                      + datenSkripte("wettk"),
                                  datenSkripte("spiel"), QStringLiteral("wettkampf.php")));
    }
    return {};
}

QString Vorlagenordner(const QString &ordner)
{
    return ordner.isEmpty() ? QDir(Programmordner).filePath(QStringLiteral("Internet")) : ordner;
}

QByteArray Datenbankdatei(const TWebAuftrag &a)
{
    using Sitepost::PhpText;
    // PhpText keeps a quote or "$" in a password inside its PHP string. Each arg call fills its
    // places in one pass, so a value that itself holds "%2" is not replaced again.
    const QStringList zeilen{
        QStringLiteral("<?php"),
        QStringLiteral("$mysqllink=mysql_connect(\"%1\",\"%2\",\"%3\") or die (\"Serververbindung fehlgeschlagen !\");")
            .arg(PhpText(a.MySQLHost), PhpText(a.MySQLBenutzer), PhpText(a.MySQLPasswort)),
        QStringLiteral("mysql_set_charset(\"utf8\", $mysqllink);"),
        QStringLiteral("mysql_select_db(\"%1\",$mysqllink) or die (\"Datenbankverbindung fehlgeschlagen !\");")
            .arg(PhpText(a.MySQLDatenbank)),
        QStringLiteral("?>")};
    return cp1252::encode(zeilen.join(QStringLiteral("\r\n")));
}

QByteArray Tokendatei(const QString &token)
{
    return QStringLiteral("<?php\r\n$token=\"%1\";\r\n?>").arg(Sitepost::PhpText(token)).toLatin1();
}

QString TokenZiehen()
{
    unsigned char zufall[16];
    // The library must be loaded before its function table is used, hence the order of the two
    // tests. The 16 bytes become 32 digits, a byte of 10 giving "0a".
    if (!KryptoLaden() || KryptoFunktionen().rand_bytes(zufall, sizeof zufall) != 1)
        throw TWebFehler{QStringLiteral("Es steht kein Zufallsgenerator zur Verfügung.")};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(zufall), sizeof zufall).toHex());
}

namespace {
QString &ohneDatenbank()
{
    // Built at the first call and returned by reference, so that TokenSpeichern can assign to what
    // Token reads.
    static QString t;
    return t;
}
} // namespace

QString Token()
{
    // With a database open the row decides, even when it is empty. The copy in memory serves only
    // without a database or when reading the row fails.
    if (Datenbank)
        try {
            return KennwortEntschleiern(Datenbank->KonfigLesen(QStringLiteral("Internet"), QStringLiteral("WebToken"), QString()));
        } catch (const TDatenbankFehler &) {
        }
    return ohneDatenbank();
}

void TokenSpeichern(const QString &token)
{
    // Set before the row is written, so the new key is in memory even if there is no database or
    // the write throws.
    ohneDatenbank() = token;
    if (!Datenbank)
        return;
    try {
        Datenbank->KonfigSchreiben(QStringLiteral("Internet"), QStringLiteral("WebToken"), KennwortVerschleiern(token));
    } catch (const TDatenbankFehler &f) {
        // Callers of the web code catch TWebFehler, so the database error is passed on as one with
        // its text.
        throw TWebFehler{QString::fromUtf8(f.what())};
    }
}

} // namespace Sitebau

namespace {

// A file of the temp folder, removed when the store is done or has failed.
struct TTempdatei {
    QString Pfad;
    TTempdatei(const QString &name, const QByteArray &inhalt) : Pfad(QDir(Tempordner()).filePath(name))
    {
        UploaddateiSchreiben(Pfad, inhalt, true);   // it holds the site's key
    }
    ~TTempdatei() { QFile::remove(Pfad); }
};

QList<TFtpKlient::TDatei> vorlagenListe(Sitebau::TVariante v, const QString &ordner)
{
    QList<TFtpKlient::TDatei> l;
    for (const Sitebau::TVorlage &t : Sitebau::Vorlagen(v))
        l << TFtpKlient::TDatei{QDir(ordner).filePath(t.Datei), t.Name};
    return l;
}

} // namespace

void TSitebau::tabellenAnlegen(const QString &adresse) const
{
    QNetworkAccessManager netz;
    QNetworkRequest anfrage{QUrl(Sitepost::BasisAdresse(adresse) + QStringLiteral("erstellen.php"))};
    anfrage.setTransferTimeout(TimeoutMs);
    QNetworkReply *antwort = netz.get(anfrage);
    QEventLoop schleife;
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    // A reply that has already finished sends no further signal, and the loop would then wait
    // forever. The transfer timeout also ends in finished, which bounds the wait.
    if (!antwort->isFinished())
        schleife.exec();
    // the site's answer is not looked at
    delete antwort;
}

bool TSitebau::Erstellen(Sitebau::TVariante v, const TWettkDef *slot)
{
    using Sitebau::TVariante;
    // A copy, so the whole build keeps one account and folder even if the shared job changes
    // meanwhile; TSitePost, for one, overwrites its address.
    const TWebAuftrag a = WebAuftrag();
    if (FtpBeschaeftigt || !m_ftp.FtpVerbinden(a))
        return false;
    sqlhilfe::WarteCursor warten;
    // Disconnects on every way out from here on, exceptions included. It stands after the
    // connection test because a skipped build has nothing to disconnect.
    struct TTrennen {
        TFtpKlient &f;
        ~TTrennen() { f.FtpTrennen(); }
    } trennen{m_ftp};

    m_ftp.Speichern(a.Pfad, vorlagenListe(v, Sitebau::Vorlagenordner(Ordner)));
    const bool mysql = v == TVariante::SpielMySQL || v == TVariante::WettkMySQL;
    if (!mysql) {
        // The destructor of TTempdatei deletes the file, so the objects are held by pointer: a
        // growing vector moves the pointers and leaves the files alone. They must live until
        // Speichern below has read them.
        std::vector<std::unique_ptr<TTempdatei>> dateien;
        if (v == TVariante::SpielJavaScript) {
            dateien.push_back(std::make_unique<TTempdatei>(QStringLiteral("UpdateSpiel.js"), Livedateien::UpdateSpielLeer()));
        } else {
            // Without a slot the blank files are made from an empty one, so `slot` may be null.
            const TWettkDef &w = slot ? *slot : Livedateien::LeererSlot();
            dateien.push_back(std::make_unique<TTempdatei>(QStringLiteral("WriteDocument.js"), Livedateien::WriteDocument(w)));
            dateien.push_back(std::make_unique<TTempdatei>(QStringLiteral("UpdateStarter.js"), Livedateien::UpdateStarterLeer(w)));
            dateien.push_back(std::make_unique<TTempdatei>(QStringLiteral("UpdateTabelle.js"), Livedateien::UpdateTabelleLeer(w)));
        }
        QList<TFtpKlient::TDatei> liste;
        for (const auto &d : dateien)
            liste << TFtpKlient::TDatei{d->Pfad, QFileInfo(d->Pfad).fileName()};
        m_ftp.Speichern(a.Pfad, liste);
        return true;
    }
    {
        // The block ends the temp file's life right after its upload, so the database password
        // does not stay on disk for the rest of the build.
        const TTempdatei db(QStringLiteral("datenbank.inc"), Sitebau::Datenbankdatei(a));
        m_ftp.Speichern(a.Pfad, {{db.Pfad, QStringLiteral("datenbank.inc")}});
    }
    // The key is saved only after its file has been stored. If drawing or storing it throws, Token
    // still gives the previous key.
    const QString token = Sitebau::TokenZiehen();
    {
        const TTempdatei t(QStringLiteral("token.inc"), Sitebau::Tokendatei(token));
        m_ftp.Speichern(a.Pfad, {{t.Pfad, QStringLiteral("token.inc")}});
    }
    // the site now answers only this key
    Sitebau::TokenSpeichern(token);
    // Comes last because the script that creates the tables is run on the site and needs the files
    // stored above. Without an address the tables are not created here, and the build still counts
    // as done.
    if (!a.Adresse.isEmpty())
        tabellenAnlegen(a.Adresse);
    return true;
}
