#pragma once
// "Site erstellen": the live website's template files from the folder "Internet" of the program
// folder and the files the program generates for the update mode, stored by FTP into the live
// website's folder. The database mode also stores the database and key files and asks the site
// to create its tables.
#include "comms/web/ftpklient.h"

#include <QList>
#include <QString>

struct TWettkDef;

namespace Sitebau {

enum class TVariante { SpielJavaScript, SpielMySQL, WettkJavaScript, WettkMySQL };

struct TVorlage {
    QString Datei;                   // in the template folder
    QString Name;                    // on the server
};

// The template files of a variant in upload order.
QList<TVorlage> Vorlagen(TVariante v);
// "Internet" in the program folder unless `ordner` is given.
QString Vorlagenordner(const QString &ordner = QString());

// "datenbank.inc": five lines, CR LF, Windows-1252; the values as PHP string contents.
QByteArray Datenbankdatei(const TWebAuftrag &a);
// "token.inc": the key the site's scripts demand of every post.
QByteArray Tokendatei(const QString &token);
// 32 hex digits from the system's random source; throws TWebFehler when it has none.
QString TokenZiehen();

// The key of the club's live site, kept scrambled in the club's settings row "Internet" /
// "WebToken" (in memory only while no database is open); empty before the first build.
QString Token();
// Throws TWebFehler when the row cannot be written.
void TokenSpeichern(const QString &token);

} // namespace Sitebau

class TSitebau {
public:
    explicit TSitebau(TFtpKlient &ftp) : m_ftp(ftp) {}

    // The template folder (tests); empty: the program folder's.
    QString Ordner;
    int TimeoutMs = 30000;

    // Stores the variant with the job's account into its folder; false when skipped (busy, no
    // account, no connection). The database variants draw a new key and keep it once stored.
    // `slot` gives the lanes and finished players of the competition's blank files. Throws TWebFehler.
    bool Erstellen(Sitebau::TVariante v, const TWettkDef *slot);

private:
    TFtpKlient &m_ftp;
    void tabellenAnlegen(const QString &adresse) const;
};
