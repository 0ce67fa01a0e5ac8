#pragma once
// The live website's database mode: a team game's or competition's state posted as multipart forms to the
// site's scripts below the slot's web address, after the game name file for a full post.
#include "platform/net/formfelder.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
struct TWettkDef;
struct TMannschaftDef;


namespace Sitepost {

// "http://" in front unless the address holds it or begins with "https://".
QString MitSchema(const QString &adresse);
// MitSchema, and "/" at the end unless it has one.
QString BasisAdresse(const QString &adresse);
// The contents of a double-quoted string of the site's script language.
QString PhpText(const QString &wert);
// The nine result fields of a team under `stamm` ("Heim", "Gast"): Wurf … TotalMaP.
void TeamErgebnis(TFormfelder &f, const QString &stamm, const TMannschaftDef &m);
// A time of day in the long format of the system's locale.
QString Zeit(double t);
// "spielname.inc": UTF-8, CR LF between lines.
QByteArray Spielname(const TWettkDef &w);
// The fields of a team game's full post ("spielupdatealles.php") and update ("spielupdate.php").
TFormfelder SpielVoll(const TWettkDef &w);
TFormfelder SpielUpdate(const TWettkDef &w);
// An individual competition's full post ("wettkupdatealles.php") and update ("wettkupdate.php"):
// the update details only the starters on a lane or finished.
TFormfelder WettkVoll(const TWettkDef &w);
TFormfelder WettkUpdate(const TWettkDef &w);

} // namespace Sitepost

class TSitePost {
public:

    int TimeoutMs = 30000;
    // Folder of "spielname.inc": the temp folder unless set (the program folder may be read-only).
    QString Arbeitsordner;
    // Texts for the status bars.
    std::function<void(const QString &)> Status;

    // Writes "spielname.inc" and posts it; true when the reply holds "Upload Ok". Throws TWebFehler.
    bool SpielnameSenden(const TWettkDef &w, const QString &adresse);
    // Full or update post of a team game; false when nothing was posted. Throws TWebFehler.
    bool SpielMySQLSenden(const TWettkDef &w, bool voll);
    // The same for an individual competition.
    bool WettkMySQLSenden(const TWettkDef &w, bool voll);

    // A multipart post of plain fields and, with `dateifeld`, one file; the reply body. Throws TWebFehler.
    QByteArray posten(const QString &adresse, const TFormfelder &felder, const QString &dateifeld = QString(),
                      const QString &dateipfad = QString());

    // An URL-encoded form post; the reply body. Throws TWebFehler.
    QByteArray FormularPosten(const QString &adresse, const QByteArray &inhalt);

private:
    // Made at the first post, owned by the application.
    QPointer<QNetworkAccessManager> m_netz;
    QByteArray senden(const QString &adresse,
                      const std::function<QNetworkReply *(QNetworkAccessManager &, const QNetworkRequest &)> &anfragen);
    void melden(const QString &text) const;
    // `skript`: "spiel" or "wettk", followed by "update.php" or "updatealles.php".
    bool senden(const TWettkDef &w, bool voll, const QString &skript, TFormfelder felder);
};
